#pragma once
// The reading of a video file in this process, with the libraries ffmpeg is built from: one
// listing of every packet of the whole file, then a decode of the places where it can be
// wrong (its opening, its end, each key picture, the places named, and where its times go
// back), from the key picture before each place to a little past it; a stretch the listing
// has passed may be decoded while it goes on. The decode's budget is the pixels actually
// decoded; a wall-clock limit and stopFlag end it, and a reading so ended says it is
// unfinished. Complaints are counted as `ffmpeg -v error` prints them: each line
// the reading's demuxer and decoders log at error level or worse.
#include "video/engine/media_reading.h"

#include <QString>
#include <cstdint>

struct ReadBudget {
    int64_t pixels;   // pictures decoded, width x height each
    int wallMs;       // past this the reading is unfinished
    int threads = 0;  // decoder threads; 0: one for each core, up to a handful, as the machine allows
};
ReadBudget defaultReadBudget();

MediaReading readMedia(const QString& path, const ReadPlaces& places = {});
MediaReading readMedia(const QString& path, const ReadPlaces& places, const ReadBudget& budget);
