#pragma once
// The raw video file of the stream paths, written as an ISO media file of its own: the
// units keep their 4-byte length prefixes and go back to back into one mdat, pictures
// are counted as they are written, and a small moov (the video track with the sample's own
// codec description, and the AAC sound track when the sound went in too) follows at the
// end. With its sound inside, the file is the repair as it stands and the media tool only
// checks it; without, the tool copies the pictures as they stand instead of parsing a
// start-code stream to find where each one begins.
#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

class BoxBuffer;
class OutputFile;

class VideoSampleFile {
public:
    // File type box and the header of a 64-bit mdat, whose size finish() fills in.
    // Returns the offset of the mdat's payload, or -1 when the write failed.
    // brand: the major brand, four characters ("isom", "qt  ", ...).
    static int64_t begin(OutputFile& out, const char* brand = "isom");
    // The file type brand that suits a repaired file of this name: the file keeps the
    // damaged file's name, and QuickTime and 3GPP names get their own brand (3GPP none
    // for HEVC, which no 3GPP brand carries).
    static const char* brandFor(const QString& fileName, bool hevc = false);

    // A picture begins at the output offset pos (everything written from the mdat's
    // payload up to the first picture belongs to the first one). sync: a decoder can
    // start there, and its picture order restarts. order: its picture order count, which
    // sets its composition offset.
    void pictureStarts(int64_t pos, bool sync, int64_t order);
    uint64_t pictures() const { return starts_.size(); }
    // The sizes of the pictures written, each but the last (whose end the file's end
    // tells), in the order they were written.
    std::vector<uint32_t> sizesBeforeTheLast() const;

    // The sound goes into the file as AAC (LC) of this rate and channel configuration, the
    // parameters its ADTS headers would carry. False, and no sound track, when AAC cannot
    // name them.
    bool carrySound(uint32_t rate, uint32_t channelConfiguration);
    // The sound goes in as the sample's own sound description has it (its 'stsd' box, whose
    // first entry alone is kept), frameSamples samples of rate a frame: IMA4, MPEG audio,
    // AC-3. False, and no sound track, when the box holds no entry.
    bool carrySoundAs(const std::vector<uint8_t>& stsd, uint32_t rate, uint32_t frameSamples);
    bool carriesSound() const { return !soundDescription_.empty(); }
    // The first samples of the sound are the encoder's delay, which an edit list leaves out
    // so the sound starts with the pictures as in the recording.
    void soundDelay(uint32_t samples) { soundDelay_ = samples; }
    // The recording's sound starts after its pictures by duration ticks of timescale (its
    // sample's empty sound edit): an empty edit keeps it silent that long.
    void soundLead(uint64_t duration, uint32_t timescale) {
        soundLead_ = duration;
        soundLeadTimescale_ = timescale;
    }
    // The recording's start was lost: the sound kept begins where the first key picture is
    // decoded, which the recording showed decodeLead ticks later (its encoder's reorder
    // delay, as the sample's edit list tells; -1: unknown, the pictures' own delay stands
    // for it) and later still by the leadingLeftOut pictures shown before it. The edit
    // list leaves that much sound out, so sound and pictures start together.
    void soundFromKeyDecode(int64_t decodeLead, uint32_t leadingLeftOut) {
        soundFromKeyDecode_ = true;
        decodeLead_ = decodeLead;
        leadingLeftOut_ = leadingLeftOut;
    }
    // The video track's display matrix (36 bytes, as a track header holds it): a phone
    // clip recorded upright plays upright. Anything else keeps the identity.
    void displayMatrix(const std::vector<uint8_t>& matrix) {
        if (matrix.size() == 36)
            matrix_ = matrix;
    }
    // A sound frame of size bytes (no ADTS header) was written at the output offset pos.
    // It ends the picture before it: a sample's bytes lie together.
    void soundFrame(int64_t pos, uint32_t size);
    uint64_t soundFrames() const { return soundStarts_.size(); }

    // The output holds what was queued for it only up to writtenEnd (queuedEnd: where it
    // would have ended): pictures and sound frames not whole by then are dropped. Returns
    // where the last one kept ends, the end the file is to be cut back to.
    int64_t keepWhole(int64_t payloadStart, int64_t writtenEnd, int64_t queuedEnd);

    // Ends the last picture at end (the current end of the file), patches the mdat size
    // and appends the moov. stsd: the sample's whole video 'stsd' box; timescale and
    // delta: the tick rate and the length of one picture in ticks.
    bool finish(OutputFile& out, int64_t payloadStart, const std::vector<uint8_t>& stsd, uint32_t timescale,
                uint32_t delta);

    // The width and height of the first visual entry of an 'stsd' box, 0 when it has none.
    static uint16_t entryWidth(const std::vector<uint8_t>& stsd);
    static uint16_t entryHeight(const std::vector<uint8_t>& stsd);

private:
    // Where picture i ends: at the next picture or sound frame, or at end after the last.
    // j is the first sound frame not before picture i, carried along as i grows.
    int64_t pictureEnd(size_t i, size_t& j, int64_t end) const;
    // The steps of finish(): each picture's size up to end; each picture's display position
    // and how far decode order runs ahead of it; the two tracks; the sound description
    // with the bit rates of the frames written.
    std::vector<uint32_t> pictureSizes(int64_t end) const;
    int64_t displayOrder(std::vector<uint32_t>& shown) const;
    void pictureTrack(BoxBuffer& b, const std::vector<uint8_t>& stsd, int64_t end, uint32_t timescale, uint32_t delta,
                      const std::vector<uint32_t>& shown, int64_t delay) const;
    void soundTrack(BoxBuffer& b, uint32_t timescale, uint32_t delta, int64_t pictureDelay, uint64_t leadInMovie) const;
    std::vector<uint8_t> soundDescriptionWithRates(uint64_t soundDuration) const;

    // Offsets only: sizes are the distance to the next start. 16 bytes a picture keep a
    // two-hour recording at 60 frames a second under 7 MB.
    std::vector<int64_t> starts_;
    std::vector<uint32_t> sync_;  // 1-based picture numbers
    std::vector<int64_t> order_;
    // 12 bytes a sound frame: about 4 MB for two hours at 48 kHz.
    std::vector<int64_t> soundStarts_;
    std::vector<uint32_t> soundSizes_;
    std::vector<uint8_t> soundDescription_;  // the sound track's whole 'stsd' box
    uint32_t soundRate_ = 0;
    uint32_t frameSamples_ = 1024;
    bool aacDescription_ = true;  // the description is ours: its bit rates are filled in
    uint32_t soundDelay_ = 0;
    uint64_t soundLead_ = 0;
    uint32_t soundLeadTimescale_ = 0;
    bool soundFromKeyDecode_ = false;
    int64_t decodeLead_ = -1;
    uint32_t leadingLeftOut_ = 0;
    std::vector<uint8_t> matrix_;  // empty: the identity
};
