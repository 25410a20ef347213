#pragma once
// What a damaged AVI file's own header and index still name: the pictures the user
// recorded, which a rebuild's output is set against to count what was lost.
#include "video/engine/video_repair_thread.h"

#include <QString>

// The pictures its index (idx1) lists, else those its header counts (the OpenDML total
// where there is one); AAC sound frames likewise (a chunk a frame). Other sound is not
// told (its chunks are no frames a player counts).
// Unknown for a file that is no AVI or names none.
MediaCounts aviIndexedCounts(const QString& path);
