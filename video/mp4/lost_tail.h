#pragma once
// What a cut took from the end of a recording whose media data box still names its whole
// length (the box's size runs past the end of the file), and what a zeroed stretch took:
// the media's share of lost bytes, as pictures and sound frames.
#include "common/byte_reader.h"


#include <cstdint>
#include <vector>

namespace losttail {

// How far real muxers' sound and picture tracks end apart at an end.
inline constexpr double kTrackEndSeconds = 0.05;

// Where the media data of an MP4-family file lies: the first mdat's payload behind the
// boxes a recorder puts ahead of it, else the whole file.
struct MediaData {
    int64_t start = 0;
    int64_t end = 0;
    bool complete = false;
    bool inBox = false;     // the data is an mdat's payload, where no other box can stand
    int64_t statedEnd = 0;  // where the box says it ends: past end when a cut took the rest
    bool movieAhead = false;  // a whole moov stands ahead of it, whose index names the length
    // The bytes of media data its box names past the end of the file: what a cut took.
    int64_t bytesPastTheEnd() const { return inBox ? (statedEnd > end ? statedEnd - end : 0) : 0; }
};
MediaData locateMediaData(ByteReader& in);

// What was kept of the recording, for the estimate.
struct Kept {
    double pictures = 0;         // pictures of the recording up to the cut, kept or left out
    uint64_t picturesWritten = 0;
    double pictureBytes = 0;     // of the pictures written
    uint64_t soundFrames = 0;    // written
    uint64_t soundLeftOut = 0;   // of the recording up to the cut, not written
    double soundBytes = 0;       // of the sound frames written
    double pace = 0;             // sound frames a picture; 0: not known
    double soundFramesASecond = 0;
    // The costliest second of the pictures written: its pictures and their bytes (0: not
    // known, and the tail is counted at the average).
    double heaviestPictures = 0;
    double heaviestBytes = 0;
};

struct Lost {
    uint64_t pictures = 0;
    uint64_t soundFrames = 0;
    bool least = false;  // the counts are the least the bytes held, not a measure of them
};

// Notes in kept the costliest run of `run` pictures among those written, of these sizes in
// the order they were written.
void noteHeaviestRun(Kept& kept, const std::vector<uint32_t>& sizes, double run);

// The bytes named past the end are pictures, and the sound that goes with them at the
// recording's pace, as far as the sound written falls short of the pictures (a phone writes
// its sound seconds ahead, so the cut may have taken none). A recording's bytes come at no
// steady pace (an encoder spends more on a busier stretch, which a cut may take): where the
// costliest second written is known, the bytes are counted at its pace, and the count is
// the least they held; else at the size of the pictures written.
Lost inTail(const Kept& kept, int64_t pastTheEnd);

// Media bytes lost inside the recording (a zeroed head): pictures and sound frames in the
// shares and at the sizes of those written.
Lost inSpan(const Kept& kept, int64_t bytes);

}  // namespace losttail
