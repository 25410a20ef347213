#pragma once
// The raw video file of the stream paths, written as an ISO media file of its own: the
// units keep their 4-byte length prefixes and go back to back into one mdat, pictures
// are counted as they are written, and a small moov (one video track, the sample's own
// codec description) follows at the end. The media tool then copies the pictures as they
// stand instead of parsing a start-code stream to find where each one begins, which was
// most of the mux's time on long files.
#include <cstdint>
#include <vector>

class OutputFile;

class VideoSampleFile {
public:
    // File type box and the header of a 64-bit mdat, whose size finish() fills in.
    // Returns the offset of the mdat's payload, or -1 when the write failed.
    static int64_t begin(OutputFile& out);

    // A picture begins at the output offset pos (everything written from the mdat's
    // payload up to the first picture belongs to the first one). sync: a decoder can
    // start there, and its picture order restarts. order: its picture order count, which
    // sets its composition offset.
    void pictureStarts(int64_t pos, bool sync, int64_t order);
    uint64_t pictures() const { return starts_.size(); }

    // Ends the last picture at end (the current end of the file), patches the mdat size
    // and appends the moov. stsd: the sample's whole video 'stsd' box; timescale and
    // delta: the tick rate and the length of one picture in ticks.
    bool finish(OutputFile& out, int64_t payloadStart, const std::vector<uint8_t>& stsd, uint32_t timescale,
                uint32_t delta);

    // The width and height of the first visual entry of an 'stsd' box, 0 when it has none.
    static uint16_t entryWidth(const std::vector<uint8_t>& stsd);
    static uint16_t entryHeight(const std::vector<uint8_t>& stsd);

private:
    // Offsets only: sizes are the distance to the next start. 16 bytes a picture keep a
    // two-hour recording at 60 frames a second under 7 MB.
    std::vector<int64_t> starts_;
    std::vector<uint32_t> sync_;  // 1-based picture numbers
    std::vector<int64_t> order_;
};
