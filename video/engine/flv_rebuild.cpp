// FLV rebuild.
#include "video/engine/flv_rebuild.h"
#include "video/engine/video_limits.h"

#include "common/byte_reader.h"
#include "common/copy_range.h"
#include "common/output_file.h"
#include "video/engine/adts.h"
#include "video/engine/container_rebuild.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

constexpr int64_t kTagHeader = 11;
constexpr uint64_t kFileHeader = 13;           // the FLV header and the first previous-tag size
constexpr int64_t kLargestTag = 0xFFFFFF + kTagHeader;  // a 24-bit data size and the tag header
constexpr uint8_t kAudioTag = 8, kVideoTag = 9, kScriptTag = 18;

// How much every previous-tag size of a file exceeds the tag it closes: 0 as the format
// has it, a few bytes for some muxers (one streaming program writes each 3 too large).
constexpr int64_t kTrailerSlack = 16;

// What the trailer of the tag at i says beyond its data size and header: 0 when it agrees,
// a small excess some muxers write, or -1 (no trailer within the file, or one far off).
// The trailer may lie megabytes ahead: it is read through its own small window so the
// byte scan keeps its place.
int64_t trailerExcess(ByteReader& scan, ByteReader& probe, int64_t i, int64_t fileSize) {
    const uint32_t d = scan.u24be(i + 1);
    const int64_t trailer = i + kTagHeader + d;
    if (trailer + 4 > fileSize)
        return -1;
    const int64_t excess = int64_t(probe.u32be(trailer)) - (int64_t(d) + kTagHeader);
    return excess >= 0 && excess <= kTrailerSlack ? excess : -1;
}

// Data size of the tag at i when its trailer agrees with it as this file's trailers do
// (excess: the file's own), else -1.
int64_t consistentDataSize(ByteReader& scan, ByteReader& probe, int64_t i, int64_t fileSize, int64_t excess = 0) {
    const int64_t e = trailerExcess(scan, probe, i, fileSize);
    return e >= 0 && (e == 0 || e == excess) ? int64_t(scan.u24be(i + 1)) : -1;
}

bool tagFollows(ByteReader& probe, int64_t next, int64_t fileSize) {
    if (next >= fileSize)
        return next == fileSize;
    const uint8_t type = probe.u8(next);
    return type == kAudioTag || type == kVideoTag || type == kScriptTag;
}

// The previous-tag size in front of the tag at i names a whole tag that ends there (with
// the file's trailer excess), or is the 0 that follows the file header.
bool tagPrecedes(ByteReader& probe, int64_t i, int64_t excess) {
    if (i < 4)
        return false;
    const int64_t p = int64_t(probe.u32be(i - 4));
    if (p == 0)
        return i == int64_t(kFileHeader);
    const int64_t start = i - 4 - (p - excess);
    if (start < 0 || p - excess < kTagHeader)
        return false;
    const uint8_t type = probe.u8(start);
    return (type == kAudioTag || type == kVideoTag || type == kScriptTag) &&
           int64_t(probe.u24be(start + 1)) + kTagHeader + excess == p;
}

// Where the chain of tags starts behind the file header, or -1 where no header stands.
int64_t chainStart(ByteReader& in, int64_t fileSize) {
    if (fileSize < int64_t(kFileHeader) || std::memcmp(in.window(0, 3), "FLV", 3) != 0)
        return -1;
    const int64_t header = in.u32be(5);
    return header >= 9 && header <= 64 ? header + 4 : int64_t(kFileHeader);
}

// The excess the trailers of the chain's first tags agree on (at least two of them, each
// walked to by its data size), else 0.
int64_t chainExcess(ByteReader& in, ByteReader& probe, int64_t fileSize) {
    int64_t p = chainStart(in, fileSize), excess = -1;
    int agreeing = 0;
    for (int k = 0; k < 8 && p >= 0 && p + kTagHeader <= fileSize; ++k) {
        const int64_t e = trailerExcess(in, probe, p, fileSize);
        if (e < 0 || (agreeing > 0 && e != excess))
            return 0;
        excess = e;
        ++agreeing;
        p += kTagHeader + in.u24be(p + 1) + 4;
    }
    return agreeing >= 2 ? excess : 0;
}

// The frames a tag carries as a player counts them: a set-up tag (AVC, HEVC or AAC
// sequence header) or an AVC end of sequence carries none.
bool carriesFrame(ByteReader& in, int64_t tag) {
    const uint8_t type = in.u8(tag), first = in.u8(tag + kTagHeader);
    if (in.u24be(tag + 1) < 2)
        return in.u24be(tag + 1) > 0 && !(type == kVideoTag && ((first & 0x0F) == 7 || (first & 0x0F) == 12));
    const uint8_t packet = in.u8(tag + kTagHeader + 1);
    if (type == kVideoTag)
        return !((first & 0x0F) == 7 || (first & 0x0F) == 12) || packet == 1;
    return (first >> 4) != 10 || packet == 1;
}

// How much later than its tag's time an AVC or HEVC picture is shown (its composition
// time offset, never negative here); 0 for other pictures.
uint32_t compositionOffset(ByteReader& in, int64_t tag) {
    const uint8_t codec = in.u8(tag + kTagHeader) & 0x0F;
    if ((codec != 7 && codec != 12) || in.u8(tag + kTagHeader + 1) != 1)
        return 0;
    const int32_t offset = int32_t(in.u24be(tag + kTagHeader + 2) << 8) >> 8;
    return offset > 0 ? uint32_t(offset) : 0;
}

// The times of one stream's kept frames, in ms: how many there are, the usual step
// between two that follow one another, and the holes between two that do not.
struct FlvStreamTimes {
    int64_t frames = 0;
    uint64_t bytes = 0;  // of the frames' tags, trailers included
    uint64_t keyBytes = 0;  // of those of key pictures
    int64_t keys = 0;
    // The pictures between key pictures from the second key picture on: what the recording
    // spends on one once its encoder's rate control has settled (it spends the first key
    // interval heavier).
    uint64_t settledBytes = 0;
    int64_t settled = 0;
    uint32_t last = 0;
    uint64_t gapsAtLast = 0;
    double steps = 0;
    int64_t stepCount = 0;
    std::vector<std::pair<uint32_t, uint32_t>> holes;

    void add(uint32_t time, uint64_t gapsNow) {
        if (frames > 0 && time > last) {
            if (gapsNow != gapsAtLast) {
                if (holes.size() < VideoLimits::kFlvMostHoles)
                    holes.emplace_back(last, time);
            } else {
                steps += time - last;
                ++stepCount;
            }
        }
        last = frames == 0 ? time : std::max(last, time);
        gapsAtLast = gapsNow;
        ++frames;
    }
    double step() const { return stepCount > 0 ? steps / double(stepCount) : 0; }
    // Where the last frame ends.
    double end() const { return frames > 0 ? last + step() : 0; }
    // The frames the holes and a cut of cutAway ms took; without a step to tell, a
    // hole took one (when anyHole says there was one).
    uint64_t lost(double cutAway, bool anyHole) const {
        const double s = step();
        if (s <= 0)
            return anyHole ? 1 : 0;
        uint64_t n = 0;
        for (const auto& [from, to] : holes)
            n += uint64_t(std::max<int64_t>(0, std::llround((to - from) / s) - 1));
        return n + uint64_t(std::llround(cutAway / s));
    }
};

bool keyFrameStart(uint8_t first) { return (first >= 16 && first <= 31) || (first >= 64 && first <= 127); }

// The longest a recording's times jump ahead between two frames of one stream that follow
// each other (a hole of damage between them included), in ms and in steps of the stream's
// pace: a jump further than both is no time the recording kept.
constexpr int64_t kLongestJump = 10000;
constexpr int64_t kLongestJumpSteps = 8;
// The step of a stream whose pace nothing tells: the common 25 pictures a second.
constexpr int64_t kGuessedStep = 40;

// Whether the tag at tag is an AAC sequence header: the sound's set-up a decoder needs
// before any of its frames, wherever it stands.
bool aacSetUp(ByteReader& in, int64_t tag) {
    return in.u8(tag) == kAudioTag && in.u24be(tag + 1) >= 4 && (in.u8(tag + kTagHeader) >> 4) == 10 &&
           in.u8(tag + kTagHeader + 1) == 0;
}

// The ms one AAC frame lasts by the AudioSpecificConfig of a set-up tag: 1,024 samples (960
// where the config says so) at the core sampling rate; 0 where the config names no rate.
double aacFrameMs(ByteReader& in, int64_t tag) {
    const uint32_t bits = in.u32be(tag + kTagHeader + 2);
    const auto field = [bits](int from, int count) { return (bits >> (32 - from - count)) & ((1u << count) - 1); };
    if (field(0, 5) == 31)
        return 0;  // an escaped object type: rare enough to leave to the frames' own times
    const uint32_t index = field(5, 4);
    if (index >= aacSampleRates().size())
        return 0;
    const int samples = field(13, 1) ? 960 : 1024;  // the frame-length flag behind the channels
    return samples * 1000.0 / aacSampleRates()[index];
}

// The times one stream's frames are written at: the file's own while they run on; where
// they run backwards, stand still or leap further than any hole, one step of the stream's
// pace behind the frame before. The pace is what the sound's set-up states, else the mean
// of the steps that ran on, else what the file's description states.
class FlvRunOn {
public:
    double pace = 0;        // ms, as stated
    bool paceExact = false;  // stated by the stream's own set-up: no step measures it better
    bool guessed = false;   // a time was placed with no pace known

    uint32_t place(uint32_t time) {
        if (!started_) {
            started_ = true;
            in_ = time;
            out_ = time;
            return time;
        }
        const int64_t jump = int64_t(time) - int64_t(in_);
        in_ = time;
        const double measured = steps_ > 0 ? stepSum_ / double(steps_) : 0;
        const double step = paceExact || measured <= 0 ? pace : measured;
        const double longest = std::max(double(kLongestJump), kLongestJumpSteps * step);
        if (jump > 0 && jump <= longest) {
            // A step near the pace (or the first) measures it; a hole's does not.
            if (jump <= kLongestJump / 10 && (step <= 0 || jump <= 2 * step)) {
                stepSum_ += double(jump);
                ++steps_;
            }
            out_ += double(jump);
        } else {
            guessed = guessed || step <= 0;
            out_ += step > 0 ? step : double(kGuessedStep);
        }
        out_ = std::min(out_, double(UINT32_MAX));
        return uint32_t(std::llround(out_));
    }

private:
    bool started_ = false;
    uint32_t in_ = 0;
    double out_ = 0;
    double stepSum_ = 0;
    int64_t steps_ = 0;
};

// One AMF0 value of a script tag, read within [pos, end) on a budget of values, so a
// script tag costs a bounded number of reads however large it claims to be.
class AmfWalk {
public:
    AmfWalk(ByteReader& in, int64_t end, FlvDescription& out) : in_(in), end_(end), out_(out) {}

    // The value at pos, with its type marker; where it ends, or -1 when it does not read
    // as one within the tag and the budget. A number named in the description is kept.
    int64_t value(int64_t pos, int name = -1, int depth = 0) {
        if (pos >= end_ || ++reads_ > VideoLimits::kFlvAmfValueBudget || depth > VideoLimits::kFlvAmfDepth)
            return -1;
        ++out_.valuesRead;
        const uint8_t type = in_.u8(pos++);
        switch (type) {
        case 0x00:  // number
            if (name >= kStatedDurationName && pos + 8 <= end_) {
                const uint64_t bits = in_.u64be(pos);
                std::memcpy(name == kStatedDurationName   ? &out_.statedDuration
                            : name == kStatedFileSizeName ? &out_.statedFileSize
                                                          : &out_.statedDataSize,
                            &bits, 8);
            } else if (name >= 0 && pos + 8 <= end_) {
                out_.values[size_t(name)] = QByteArray(reinterpret_cast<const char*>(in_.window(pos, 8)), 8);
                out_.found[size_t(name)] = true;
            }
            return within(pos + 8);
        case 0x01: return within(pos + 1);                       // boolean
        case 0x02: return within(pos + 2 + in_.u16be(pos));      // string
        case 0x05: case 0x06: return pos;                        // null, undefined
        case 0x07: return within(pos + 2);                       // reference
        case 0x0B: return within(pos + 10);                      // date
        case 0x0C: return within(pos + 4 + in_.u32be(pos));      // long string
        case 0x03: return entries(pos, depth);                   // object
        case 0x08: return entries(pos + 4, depth);               // ECMA array: a count, then entries
        case 0x0A: {                                             // strict array
            const uint32_t count = in_.u32be(pos);
            pos += 4;
            for (uint32_t k = 0; k < count && pos >= 0; ++k)
                pos = value(pos, -1, depth + 1);
            return pos;
        }
        default: return -1;
        }
    }

private:
    static constexpr int kStatedDurationName = 1000;
    static constexpr int kStatedFileSizeName = 1001;
    static constexpr int kStatedDataSizeName = 1002;
    int64_t within(int64_t pos) const { return pos <= end_ ? pos : -1; }

    // Named values up to the empty name and the object-end marker.
    int64_t entries(int64_t pos, int depth) {
        while (pos >= 0 && pos + 3 <= end_) {
            const uint16_t length = in_.u16be(pos);
            if (length == 0)
                return in_.u8(pos + 2) == 0x09 ? pos + 3 : -1;
            const int64_t nameAt = pos + 2;
            if (nameAt + length > end_)
                return -1;
            int named = -1;
            for (size_t n = 0; n < kFlvDescriptionNames.size() && depth == 0; ++n)
                if (std::strlen(kFlvDescriptionNames[n]) == length &&
                    std::memcmp(in_.window(nameAt, length), kFlvDescriptionNames[n], length) == 0)
                    named = int(n);
            if (depth == 0 && length == 8 && std::memcmp(in_.window(nameAt, length), "duration", 8) == 0)
                named = kStatedDurationName;
            if (depth == 0 && length == 8 && std::memcmp(in_.window(nameAt, length), "filesize", 8) == 0)
                named = kStatedFileSizeName;
            if (depth == 0 && length == 8 && std::memcmp(in_.window(nameAt, length), "datasize", 8) == 0)
                named = kStatedDataSizeName;
            pos = value(nameAt + length, named, depth + 1);
        }
        return -1;
    }

    ByteReader& in_;
    int64_t end_;
    FlvDescription& out_;
    uint32_t reads_ = 0;
};

void putName(OutputFile& out, const char* name) {
    const auto len = uint16_t(std::strlen(name));
    out.put16be(len);
    out.write(name, len);
    out.put8(0x00);  // AMF0 number
}

void putNumber(OutputFile& out, const char* name, double value) {
    uint64_t bits = 0;
    std::memcpy(&bits, &value, 8);
    putName(out, name);
    out.put64be(bits);
}

// The header (flags naming the kinds of tags that follow) and a script tag of the
// duration, the start and every described value found.
void writeHeaderAndScript(OutputFile& out, double duration, const FlvDescription& description, bool sound) {
    out.write("FLV\x01", 4);
    out.put8(sound ? 0x05 : 0x01);
    out.write("\x00\x00\x00\x09", 4);
    out.put32be(0);
    uint32_t entries = 2;
    uint32_t dataSize = 18 + (2 + 8 + 9) + (2 + 9 + 9) + 3;  // name, array head, two numbers, end
    for (size_t n = 0; n < kFlvDescriptionNames.size(); ++n) {
        if (!description.found[n])
            continue;
        ++entries;
        dataSize += 2 + uint32_t(std::strlen(kFlvDescriptionNames[n])) + 9;
    }
    out.put8(kScriptTag);
    out.put8(uint8_t(dataSize >> 16));
    out.put16be(uint16_t(dataSize));
    out.writeZeros(7);
    out.write("\x02\x00\x0a" "onMetaData" "\x08", 14);
    out.put32be(entries);
    putNumber(out, "duration", duration);
    putNumber(out, "starttime", 0.0);
    for (size_t n = 0; n < kFlvDescriptionNames.size(); ++n) {
        if (!description.found[n])
            continue;
        putName(out, kFlvDescriptionNames[n]);
        out.write(description.values[n]);
    }
    // The array ends with an empty name and the object-end marker, 00 00 09.
    out.write("\x00\x00\x09", 3);
    out.put32be(dataSize + kTagHeader);
}

}  // namespace

FlvDescription ReadFlvDescription(ByteReader& in, ByteReader& probe, int64_t fileSize, int64_t excess) {
    FlvDescription description;
    for (int64_t t = 0; t < VideoLimits::kFlvScriptSearch && !stopFlag; ++t) {
        if (in.u8(t) != kScriptTag)
            continue;
        const int64_t d = consistentDataSize(in, probe, t, fileSize, excess);
        if (d < 0)
            continue;
        description.scriptTags += 1;
        description.scriptBytes += uint64_t(d + kTagHeader) + 4;
        // The event name (a string), then its values; a later tag overwrites what an
        // earlier one gave.
        const int64_t data = t + kTagHeader, end = data + d;
        AmfWalk walk(in, end, description);
        if (in.u8(data) == 0x02)
            walk.value(data + 3 + in.u16be(data + 1));
        // A length no recording has (a negative, a NaN, years) is no statement.
        if (!(description.statedDuration > 0 && description.statedDuration < 1e7))
            description.statedDuration = -1;
        // What lies inside the tag is its data: the search goes on behind it.
        t = end + 3;
    }
    return description;
}

namespace {

// The tag scan of RebuildFlv: every tag of the chain from the first video key frame on goes
// into the scan log. The chain is walked by the tags' data sizes; their trailers only confirm
// a tag met off the chain (after damage), where the excess the file's trailers carry is
// allowed. What the scan met is counted on the way.
class FlvTagScan {
public:
    FlvTagScan(QVideoRepairThread& thread, ByteReader& in, ByteReader& trailers, int64_t fileSize)
        : excess(chainExcess(in, trailers, fileSize)), thread_(thread), in_(in), trailers_(trailers),
          fileSize_(fileSize), chainNext_(chainStart(in, fileSize)) {}

    void run() {
        for (int64_t i = 0, count = fileSize_; count > 0 && !stopFlag; ++i, --count) {
            const uint8_t type = in_.u8(i);
            const bool onChain = i == chainNext_;
            if (type != kAudioTag && type != kVideoTag && !(type == kScriptTag && onChain))
                continue;
            const int64_t next = i + kTagHeader + in_.u24be(i + 1) + 4;
            if (next > fileSize_ || !takes(i, onChain, next))
                continue;
            keep(i, type, onChain, next);
            // Resume at the start of the next tag.
            i = next - 1;
            count = fileSize_ - i;
        }
        // From the first tag kept to the time the last picture or sound is shown, to the
        // millisecond the tags give.
        duration = double(lastTime_ - firstTime_) / 1000.0;
    }

    int64_t excess;
    bool videoMet = false, soundLogged = false;
    int logged = 0;
    double duration = 0;
    uint64_t soundSkipped = 0;
    uint64_t picturesLost = 0, soundTagsSkipped = 0;
    FlvStreamTimes pictureTimes, soundTimes;  // as written
    FlvRunOn pictureLine, soundLine;
    uint32_t showDelay = 0;  // ms the first kept picture is shown after its time
    // The frames of the unbroken chain from the file header on, from its first key picture:
    // what the file plays as it is.
    int64_t chainPictures = 0, chainSound = 0;
    uint64_t gaps = 0;  // stretches off the chain met so far
    // The file ends past the last tag believed: in a tag cut off with it, or in damage.
    bool torn() const { return chainNext_ >= 0 && chainNext_ < fileSize_; }

private:
    // Whether the tag at i (ending at next) is believed.
    bool takes(int64_t i, bool onChain, int64_t next) {
        const int64_t e = trailerExcess(in_, trailers_, i, fileSize_);
        if (onChain)
            return e == 0 || e == excess || tagFollows(trailers_, next, fileSize_);
        if (e < 0 || in_.u24be(i + 8) != 0)
            return false;
        // Off the chain (after damage, or inside a tag's data) a header is believed only
        // when it reads as one whole: stream id 0, a trailer as the file writes them (or
        // one the tag behind it repeats), and a whole tag (or the file's header) before
        // it or another tag (or the end of the file) behind it.
        const bool usual = e == 0 || e == excess ||
                           (next + kTagHeader <= fileSize_ && trailerExcess(trailers_, trailers_, next, fileSize_) == e);
        const bool take = usual && (tagFollows(trailers_, next, fileSize_) || tagPrecedes(trailers_, i, e));
        if (take)
            excess = e;
        return take;
    }

    // A stretch off the chain of tags took at least the tag it went through, unless it is
    // one whole script tag.
    bool tagLost(int64_t from, int64_t to) {
        return from < to && !(in_.u8(from) == kScriptTag && from + kTagHeader + in_.u24be(from + 1) + 4 == to);
    }

    // A believed tag: logged from the first video key frame on, counted either way.
    void keep(int64_t i, uint8_t type, bool onChain, int64_t next) {
        const uint32_t tagSize = uint32_t(in_.u24be(i + 1) + kTagHeader);
        if (chainSeen_ && !onChain && tagLost(chainNext_, i)) {
            ++gaps;
            thread_.noteOutputPicture(int64_t(pictureTimes.frames));
        }
        chainWhole_ = chainWhole_ && onChain && gaps == 0;
        chainSeen_ = true;
        chainNext_ = next;
        if (type == kScriptTag)
            return;
        bool log = false;
        if (type == kVideoTag) {
            videoMet = true;
            log = videoLogged_ || keyFrameStart(in_.u8(i + kTagHeader));
        } else {
            // The sound's set-up goes out wherever it stands: without it the frames decode
            // at a rate a player guesses.
            log = videoLogged_ || aacSetUp(in_, i);
        }
        thread_.reportProgress(static_cast<unsigned long>(progress_));
        progress_ += tagSize;
        if (!log) {
            if (type == kAudioTag) {
                soundSkipped += tagSize + 4;  // sound before the first picture that can be shown
                soundTagsSkipped += carriesFrame(in_, i);
            } else {
                picturesLost += carriesFrame(in_, i);
            }
            return;
        }
        const bool frame = carriesFrame(in_, i);
        const uint32_t own = in_.u24be(i + 4) | uint32_t(in_.u8(i + 7)) << 24;
        FlvRunOn& line = type == kVideoTag ? pictureLine : soundLine;
        if (type == kAudioTag && !frame && aacSetUp(in_, i) && !line.paceExact) {
            line.pace = aacFrameMs(in_, i);
            line.paceExact = line.pace > 0;
        }
        // A set-up tag keeps its own time (clamped to the frames' line); frames run on.
        const uint32_t time = frame ? line.place(own) : std::min(own, timedSoFar_ ? lastTime_ : own);
        // The time goes into the log only where it is not the tag's own.
        thread_.logHandle.writeLine(time == own ? QStringLiteral("%1 %2").arg(i).arg(tagSize)
                                                : QStringLiteral("%1 %2 %3").arg(i).arg(tagSize).arg(time));
        // Frames ahead of the first key picture show nothing a player could: not counted.
        if (chainWhole_ && frame)
            ++(type == kVideoTag ? chainPictures : chainSound);
        if (frame) {
            (type == kVideoTag ? pictureTimes : soundTimes).add(time, gaps);
            (type == kVideoTag ? pictureTimes : soundTimes).bytes += tagSize + 4;
            if (type == kVideoTag && keyFrameStart(in_.u8(i + kTagHeader))) {
                pictureTimes.keyBytes += tagSize + 4;
                ++pictureTimes.keys;
            } else if (type == kVideoTag && pictureTimes.keys >= 2) {
                pictureTimes.settledBytes += tagSize + 4;
                ++pictureTimes.settled;
            }
            if (type == kVideoTag && pictureTimes.frames == 1)
                showDelay = compositionOffset(in_, i);
            firstTime_ = !timedSoFar_ ? time : std::min(firstTime_, time);
            lastTime_ = std::max(lastTime_, time + (type == kVideoTag ? compositionOffset(in_, i) : 0));
            timedSoFar_ = true;
        }
        ++logged;
        videoLogged_ = videoLogged_ || type == kVideoTag;
        soundLogged = soundLogged || type == kAudioTag;
    }

    QVideoRepairThread& thread_;
    ByteReader& in_;
    ByteReader& trailers_;
    int64_t fileSize_;
    int64_t chainNext_;        // where the next tag of the chain starts
    bool chainSeen_ = false;   // a tag was taken: chainNext_ follows one
    bool chainWhole_ = true;
    bool videoLogged_ = false;
    bool timedSoFar_ = false;                // a frame was logged: the times below hold
    uint32_t firstTime_ = 0, lastTime_ = 0;  // the earliest and the latest logged frame's
    uint64_t progress_ = 0;
};

// Copies the tags the scan log names from in behind what out holds; copiedBytes: what they
// took in the damaged file, trailers included. False when a copy failed or was stopped.
bool copyLoggedFlvTags(QVideoRepairThread& thread, ByteReader& in, OutputFile& out, int64_t excess, int64_t fileSize,
                       int& copied, uint64_t& copiedBytes) {
    // Tags that follow one another in the damaged file go out as one copy.
    SpanJoin tags(in, out, [] { return stopFlag.load(); });
    bool whole = true;
    for (const QString& line : readScanLogLines(thread.logFilePath)) {
        if (stopFlag)
            break;
        const QStringList fields = line.split(QLatin1Char(' '));
        bool posOk = false, sizeOk = false;
        const int64_t pos = fields.value(0).toLongLong(&posOk);
        const int64_t tagSize = fields.value(1).toLongLong(&sizeOk);
        // The log is ours, but its numbers still drive a read: keep them inside the file.
        if (!posOk || !sizeOk || pos < 0 || tagSize < kTagHeader || tagSize > kLargestTag || pos + tagSize + 4 > fileSize)
            continue;
        // A tag whose time the scan placed anew goes out with that time in its header.
        bool timeOk = false;
        const uint32_t time = fields.size() > 2 ? fields[2].toUInt(&timeOk) : 0;
        int64_t from = pos;
        if (timeOk) {
            if (!(tags.flush() && out.write(in.window(pos, 4), 4) && out.put8(uint8_t(time >> 16)) &&
                  out.put16be(uint16_t(time)) && out.put8(uint8_t(time >> 24)))) {
                whole = false;
                break;
            }
            from = pos + 8;
        }
        // Trailers that exceed their tags are written true: players check them.
        const bool trailerTrue = excess == 0;
        if (!tags.append(from, uint64_t(pos + tagSize - from + (trailerTrue ? 4 : 0))) ||
            (!trailerTrue && !(tags.flush() && out.put32be(uint32_t(tagSize))))) {
            whole = false;
            break;
        }
        ++copied;
        copiedBytes += uint64_t(tagSize + 4);
    }
    return tags.flush() && whole;
}

// What the written output holds and lacks, for the driver.
void reportFlvCounts(QVideoRepairThread& thread, const FlvTagScan& scan, const FlvDescription& description,
                     uint64_t copiedBytes, int64_t fileSize) {
    // The header and the script tags are written anew; everything else not copied was
    // damage or pictures that could not be shown, and sound ahead of them.
    const uint64_t kept = copiedBytes + scan.soundSkipped + kFileHeader + description.scriptBytes;
    const uint64_t rest = uint64_t(fileSize) > kept ? uint64_t(fileSize) - kept : 0;
    // Frames the holes took, by the times of the frames on either side, and those the
    // cut took, up to the length the file's own script tag states.
    const double stated = description.statedDuration * 1000.0;
    const FlvStreamTimes& pictureTimes = scan.pictureTimes;
    const FlvStreamTimes& soundTimes = scan.soundTimes;
    // A muxer states the time the last picture is shown to its end: the pictures' times plus
    // the delay their reordering puts between storing and showing (the latest shown picture
    // says nothing of a cut, as those shown before it were cut too). Where a cut took more
    // than the streams' ends differ by, each stream counts from where its own last frame
    // ends: the sound is stored behind the pictures it plays with, by that delay.
    const double picturesEnd = pictureTimes.frames > 0 ? pictureTimes.end() + scan.showDelay : 0;
    const double end = std::max(picturesEnd, soundTimes.end());
    const bool cut = stated - end >= pictureTimes.step() / 2;
    const auto cutAway = [stated](double from) { return stated > from ? stated - from : 0; };
    // A length no file of these bytes could hold counts no more than it could.
    const auto bounded = [&](uint64_t lost, const FlvStreamTimes& times) {
        const double most =
            copiedBytes > 0 ? double(times.frames) * VideoLimits::kLargestCutShare * double(fileSize) / double(copiedBytes) : 0;
        return std::min<uint64_t>(lost, uint64_t(most));
    };
    uint64_t soundLost = bounded(soundTimes.lost(cutAway(cut ? soundTimes.end() : end), false), soundTimes);
    uint64_t picturesLost = bounded(pictureTimes.lost(cutAway(cut ? picturesEnd : end), scan.gaps > 0), pictureTimes);
    // Where the script tag states the file's size too, the bytes the cut took tell how far
    // the recording ran on; the stated length tells only where its longer stream ends.
    const double statedSize = description.statedFileSize;
    const double pictureStep = pictureTimes.step(), soundStep = soundTimes.step();
    if (cut && statedSize > double(fileSize) && statedSize < 1e15 && pictureTimes.frames > 0 && pictureTimes.bytes > 0 &&
        pictureStep > 0) {
        const double cutBytes = std::min(statedSize - double(fileSize), double(VideoLimits::kLargestCutShare) * double(fileSize));
        const double soundBytes = soundTimes.frames > 0 ? double(soundTimes.bytes) / double(soundTimes.frames) : 0;
        const bool between = pictureTimes.frames > pictureTimes.keys && pictureTimes.bytes > pictureTimes.keyBytes;
        const double pictureBytes =
            between ? double(pictureTimes.bytes - pictureTimes.keyBytes) / double(pictureTimes.frames - pictureTimes.keys)
                    : double(pictureTimes.bytes) / double(pictureTimes.frames);
        // Where both streams ran on to one end at the pace their kept part spends bytes, the
        // cut bytes put that end here. Within a few pictures of the stated length, that is
        // the recording's end (an encoder's last reordered pictures may be shown past it, and
        // its sound may stop before them): neither stream counts past it.
        constexpr double kFewPictures = 4;
        const double settledBytes =
            pictureTimes.settled > 0 ? double(pictureTimes.settledBytes) / double(pictureTimes.settled) : pictureBytes;
        const double pictureRate = settledBytes / pictureStep;
        const double soundRate = soundStep > 0 ? soundBytes / soundStep : 0;
        const double commonEnd = (cutBytes + pictureRate * pictureTimes.end() + soundRate * soundTimes.end()) /
                                 (pictureRate + soundRate);
        if (stated - scan.showDelay - commonEnd <= kFewPictures * pictureStep) {
            const auto lostTo = [commonEnd](const FlvStreamTimes& times) {
                return commonEnd > times.end() ? commonEnd - times.end() : 0;
            };
            picturesLost = std::min(picturesLost, pictureTimes.lost(lostTo(pictureTimes), scan.gaps > 0));
            if (soundTimes.frames > 0)
                soundLost = std::min(soundLost, soundTimes.lost(lostTo(soundTimes), false));
        } else {
            // Far short of it: the pictures stopped before the sound, which the stated length
            // follows. The bytes the cut took hold the sound frames it took, at the kept ones'
            // size, and pictures at most at the kept pictures' size between key pictures (a
            // short clip's one key picture weighs many).
            const double soundCutBytes = double(soundLost) * soundBytes;
            const uint64_t byBytes = pictureTimes.lost(0, scan.gaps > 0) +
                                     uint64_t(std::llround(std::max(0.0, cutBytes - soundCutBytes) / pictureBytes));
            // Sound the stated size could not hold tells of a length that lies: no share then.
            if (soundCutBytes < cutBytes)
                picturesLost = std::min(picturesLost, byBytes);
        }
    }
    thread.containerLeftOut = {rest, scan.soundSkipped, true, scan.picturesLost + picturesLost,
                               scan.soundTagsSkipped + soundLost};
    thread.containerInputPlays = {scan.chainPictures, scan.chainSound, 0, 0};
    thread.containerWritten = {pictureTimes.frames, soundTimes.frames, pictureTimes.step() / 1000.0,
                               soundTimes.step() / 1000.0};
}

// The ms one picture lasts by the frame rate the file's description states; 0 where it
// states none or one no camera records at.
double statedPictureMs(const FlvDescription& description) {
    const size_t at = size_t(std::find_if(kFlvDescriptionNames.begin(), kFlvDescriptionNames.end(),
                                          [](const char* n) { return std::strcmp(n, "framerate") == 0; }) -
                             kFlvDescriptionNames.begin());
    if (!description.found[at])
        return 0;
    uint64_t bits = 0;
    for (const char b : description.values[at])
        bits = bits << 8 | uint8_t(b);
    double rate = 0;
    std::memcpy(&rate, &bits, 8);
    return rate >= 1 && rate <= 240 ? 1000.0 / rate : 0;
}

}  // namespace

bool RebuildFlv(QVideoRepairThread& thread, const QString& fileName) {
    ByteReader& in = thread.damagedFile;
    const int64_t fileSize = int64_t(thread.damagedFileSize);
    thread.setStageRange(static_cast<unsigned long>(fileSize));
    emit thread.FileNamelabel(fileName);
    ByteReader probe(in.path(), VideoLimits::kProbeWindow);
    ByteReader& trailers = probe.isOpen() ? probe : in;

    FlvTagScan scan(thread, in, trailers, fileSize);
    scan.pictureLine.pace = statedPictureMs(ReadFlvDescription(in, trailers, fileSize, scan.excess));
    scan.run();
    thread.logHandle.close();
    if (!scan.videoMet || scan.logged == 0 || fileSize <= VideoLimits::kFlvSmallestFile || stopFlag)
        return false;

    FlvDescription description = ReadFlvDescription(in, trailers, fileSize, scan.excess);
    // A stated length the kept tags play past by more than a picture is none of this
    // recording's: the cut is counted as if nothing were stated.
    const double keptEnd = std::max(scan.pictureTimes.end(), scan.soundTimes.end());
    if (description.statedDuration * 1000.0 + std::max(scan.pictureTimes.step(), 1.0) < keptEnd)
        description.statedDuration = -1;

    const QString outPath = thread.workFolder + QLatin1Char('/') + fileName;
    repairedVideoPaths.append(outPath);
    OutputFile out(outPath, OutputFile::Mode::Create);
    writeHeaderAndScript(out, scan.duration, description, scan.soundLogged);

    int copied = 0;
    uint64_t copiedBytes = 0;
    const bool whole = copyLoggedFlvTags(thread, in, out, scan.excess, fileSize, copied, copiedBytes);
    const bool written = out.close() && whole && copied > 0;
    if (written) {
        repairResult = true;
        thread.containerTimingGuessed = scan.pictureLine.guessed;
        // A duration the script tag states already counted the cut.
        thread.containerCut = scan.torn() && !(description.statedDuration > 0);
        reportFlvCounts(thread, scan, description, copiedBytes, fileSize);
    } else if (!stopFlag) {
        // Only a header and a script tag: nothing to play.
        QFile::remove(outPath);
        repairedVideoPaths.removeAll(outPath);
    }
    return written;
}

namespace {

bool flvRebuildJob(QVideoRepairThread& t, const ContainerJob& job) {
    return callHandler(t.handlers.containers.RebuildFlv, t, job.fileName);
}

}  // namespace

const ContainerRebuild kFlvRebuild = [] {
    ContainerRebuild c;
    c.path = videosuffixes::RepairPath::Flv;
    c.judgedAgainstInput = true;
    c.rebuild = flvRebuildJob;
    return c;
}();
