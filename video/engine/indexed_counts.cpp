#include "video/engine/indexed_counts.h"

#include "video/engine/avi_header_names.h"

MediaCounts aviIndexedCounts(const QString& path) {
    MediaCounts counts;
    const AviNamed n = readAviNamed(path);
    // The header's total counts chunks, empty ones too (a picture dropped in capture): it
    // states a length (stated_length.h), not what the pictures were.
    if (n.indexed > 0)
        counts.pictures = n.indexed;
    // AAC sound: a chunk is a frame, which the index lists, or the header counts. Where the
    // header is lost, the index's blocks of uncompressed sound, or its chunks of one MPEG
    // audio frame each, are what a player reads too.
    if (n.sound.aac)
        counts.soundFrames = n.indexed > 0 ? n.indexedSound : n.sound.frames;
    else if ((n.soundInBlocks || n.soundInFrames) && n.indexed > 0)
        counts.soundFrames = n.indexedSound;
    return counts;
}
