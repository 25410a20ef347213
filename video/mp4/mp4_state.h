#pragma once
// Working state of the MP4/MOV rebuild for the file in work: what the moov probes
// learn (time scales, frame size, sample descriptions), the scanners' frame state and
// the moov writer's tables. Owned by the repair thread (`mp4`), reset per file.
#include <cstdint>

struct Mp4State {
};
