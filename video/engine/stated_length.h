#pragma once
// How long a damaged file says its recording plays, from the header it still holds: what a
// repaired output is set against where no index names the pictures and sound frames.
#include <QString>
#include <cstdint>

class ByteReader;

// Seconds each track plays as the file states them (-1: not stated), and whether it names
// a sound track (-1: cannot tell, 0: none, 1: one). A Matroska, FLV or ASF file states one
// length for the whole recording, which both tracks take.
struct StatedLength {
    double pictureSeconds = -1;
    double soundSeconds = -1;
    int sound = -1;
    // How many bytes the header says the whole file holds (-1: not stated; a Matroska file's
    // Segment size is its rebuild's to count by). A cut file falls short of it; what it lacks
    // plays as long as the same bytes of its kept part.
    int64_t bytes = -1;
    // What the kept part's costliest second cost in bytes, where the file's own chunks tell
    // it (-1: they do not): a recording's bytes come at no steady pace, so the bytes a cut
    // took tell only the least time they held.
    double bytesASecond = -1;
    // The length is its rebuild's own to count a cut by (an FLV's, per stream): it tells only
    // whether it is believed, and a believed one leaves the size nothing to tell.
    bool countedByRebuild = false;
};

// AVI (frame count and stream lengths), Matroska/WebM (Duration, else the last time its
// Cues name where they stand in front of the clusters), FLV (the onMetaData duration, which
// its rebuild counts a cut from itself, the file size and the header's sound flag), ASF/WMV
// (play duration less the preroll).
// Nothing stated for other files. A stated length beyond any recording's is not believed.
StatedLength statedLength(const QString& path);

// The latest time a Matroska file's Cues name, in seconds (-1: none read). Only an index in
// front of the clusters, as a muxer that moves it there writes it, survives a cut; the
// recording ran at least to the last picture it names. Every walk is bounded by the file.
double lastCueSeconds(ByteReader& in, uint64_t timecodeScale);
