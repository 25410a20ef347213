#pragma once
// What a damaged ISO media file's own movie box still names: the pictures and sound
// frames the user recorded, which a repaired output is set against to count what was lost.
#include "video/engine/video_repair_thread.h"

#include <QString>

// From the sample tables of its first video and first sound track; no sound track: 0
// sound frames. Sound stored as fixed-size samples (PCM) is not told, nor anything of a
// file whose movie box cannot be found. moovTypePos: where a search found the movie box's
// type field, for a file whose zeroed head the box walk cannot cross (-1: none).
MediaCounts movieIndexedCounts(const QString& path, int64_t moovTypePos = -1);

// Whether the sample is the damaged file's own original: the middles of its pictures, as
// its index places them, and the heads of its top-level boxes stand at the same places in
// the damaged file wherever the damage left bytes there. A picture's middle is coded data no
// other recording repeats; its head is headers every recording of the camera shares. A take
// of the same source and settings repeats the pictures both hold, but its media data box
// states another size: where the damaged file's ends before the sample's (and not before the
// bytes it kept), the sample's index names pictures its recording never held (Other); where
// it states more, or a box head differs otherwise, its index names the least (SameStart).
SampleKin sampleKinOf(const QString& damagedPath, const QString& samplePath);
