#pragma once
// Working state of the H.264/HEVC stream paths for the file in work: parameter sets,
// frame and audio signatures learned from the sample. Owned by the repair thread
// (`stream`), reset per file.
#include <cstdint>

struct StreamPathState {
};
