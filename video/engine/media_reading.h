#pragma once
// What a video file holds as a player reads it: the records the in-process reader fills
// (media_reader.h) and the verdict reads. Nothing here decides whether a file is a repair.
#include <QString>
#include <cstdint>
#include <utility>
#include <vector>

// How many pictures and sound frames a video holds, as far as can be told (-1: not known;
// 0 sound frames: it has no sound track), and how long one of each plays on average, in
// seconds (0: not known).
struct MediaCounts {
    int64_t pictures = -1;
    int64_t soundFrames = -1;
    double pictureSeconds = 0;
    double soundFrameSeconds = 0;
    // Where each track's first packet starts and its last one ends on the file's time line,
    // in seconds (end 0: not known).
    double pictureStart = 0, pictureEnd = 0;
    double soundStart = 0, soundEnd = 0;
};

// Where a file can be wrong, beyond its opening and its end: where a rebuild joined, skipped,
// resynced, mended a time or stopped. Each list is bounded by its producer and again by the
// reader (VideoLimits::kReadMostPlaces).
struct ReadPlaces {
    std::vector<int64_t> bytes;     // positions in the file: the picture read at or after each
    std::vector<int64_t> pictures;  // pictures by their number in reading order, from 0
    // Stretches of the time line, in seconds: those another reading decoded, read here again
    // so two files are set side by side over the same places.
    std::vector<std::pair<double, double>> spans;
    // Only the places named: no opening, end, key pictures or times the listing finds odd.
    bool onlyNamed = false;
    // Key pictures alone, in reading order, until one decodes without a complaint: whether
    // the pictures fit their decoder at all. No listing: the counts stay unknown.
    bool keyPicturesOnly = false;
    // Every packet listed, none decoded: what a file holds, at the cost of a demux.
    bool listOnly = false;
};

struct MediaReading {
    // NotRead: nobody read it. Unreadable: the reader opens nothing a player could (no
    // container it knows, no stream). Unfinished: the reading could not end (out of time,
    // stopped, no decoder for its pictures, the library failed): nothing is known of it.
    enum class Read { NotRead, Done, Unreadable, Unfinished };
    Read read = Read::NotRead;
    QString why;  // what kept an unfinished reading from its end

    // --- Every packet, listed once
    MediaCounts counts;  // the first picture and sound streams; AMR in its 20 ms frames
    QString videoCodec;
    int width = 0, height = 0;  // as the stream states it
    int64_t backwards = 0;      // packets whose decoding time lies before the one before them
    int64_t repeats = 0;        // ... or equals it
    double start = 0, end = 0;  // seconds: the first time listed, where the last packet ends
    double stated = -1;         // the length the container states, -1 when it states none

    // --- The places decoded
    std::vector<std::pair<double, double>> spans;  // the stretches decoded, in seconds
    int64_t picturesRead = 0, picturesDecoded = 0;  // pictures given to the decoder, pictures out
    int64_t soundsRead = 0, soundsDecoded = 0;
    int64_t pixels = 0;      // width x height of every picture decoded, each at its own size
    int64_t errorLines = 0;  // complaints of the reading's demuxer and decoders, and failed decodes
    int64_t cleanPlaces = 0;  // places whose pictures decoded without a complaint
    bool keysTold = false;    // the container says where its key pictures are, believably

    bool done() const { return read == Read::Done; }
};
