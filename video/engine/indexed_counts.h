#pragma once
// What a damaged AVI file's own header and index still name: the pictures the user
// recorded, which a rebuild's output is set against to count what was lost.
#include "video/engine/video_repair_thread.h"

#include <QString>

// The pictures its index (idx1) lists, empty chunks left out; AAC sound frames (a chunk a
// frame) it lists, else those its sound header counts; where the header is lost, the blocks
// of uncompressed sound it lists too. Other sound is not told (its chunks are no frames a
// player counts).
// Unknown for a file that is no AVI or names none.
MediaCounts aviIndexedCounts(const QString& path);
