#include "video/engine/indexed_counts.h"

#include "video/engine/avi_header_names.h"

MediaCounts aviIndexedCounts(const QString& path) {
    MediaCounts counts;
    const AviNamed n = readAviNamed(path);
    if (n.indexed > 0)
        counts.pictures = n.indexed;
    else if (n.header > 0)
        counts.pictures = n.header;
    // AAC sound: a chunk is a frame, which the index lists, or the header counts.
    if (n.sound.aac)
        counts.soundFrames = n.indexed > 0 ? n.indexedSound : n.sound.frames;
    return counts;
}
