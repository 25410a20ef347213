// FLV rebuild.
#include "video/engine/flv_rebuild.h"

#include "common/byte_reader.h"
#include "common/copy_range.h"
#include "common/output_file.h"
#include "video/engine/container_rebuild.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int64_t kSmallestFile = 15000;       // files of this size or less are not rebuilt
constexpr int64_t kScriptSearchSpan = 15000;   // a surviving script tag sits at the start
constexpr int64_t kTagHeader = 11;
constexpr uint64_t kFileHeader = 13;           // the FLV header and the first previous-tag size
constexpr int64_t kLargestTag = 0xFFFFFF + kTagHeader;  // a 24-bit data size and the tag header
constexpr uint8_t kAudioTag = 8, kVideoTag = 9, kScriptTag = 18;
constexpr int64_t kFlvProbeWindow = 4096;

// Data size of the tag at i when its trailing previous-tag size agrees with it, else -1.
// The trailer may lie megabytes ahead: it is read through its own small window so the
// byte scan keeps its place.
int64_t consistentDataSize(ByteReader& scan, ByteReader& probe, int64_t i, int64_t fileSize) {
    const uint32_t d = scan.u24be(i + 1);
    const int64_t trailer = i + kTagHeader + d;
    if (trailer + 4 > fileSize)
        return -1;
    return probe.u32be(trailer) == d + kTagHeader ? int64_t(d) : -1;
}

bool tagFollows(ByteReader& probe, int64_t next, int64_t fileSize) {
    if (next >= fileSize)
        return next == fileSize;
    const uint8_t type = probe.u8(next);
    return type == kAudioTag || type == kVideoTag || type == kScriptTag;
}

// The previous-tag size in front of the tag at i names a whole tag that ends there, or
// is the 0 that follows the file header.
bool tagPrecedes(ByteReader& probe, int64_t i) {
    if (i < 4)
        return false;
    const uint32_t p = probe.u32be(i - 4);
    if (p == 0)
        return i == int64_t(kFileHeader);
    const int64_t start = i - 4 - int64_t(p);
    if (start < 0 || p < kTagHeader)
        return false;
    const uint8_t type = probe.u8(start);
    return (type == kAudioTag || type == kVideoTag || type == kScriptTag) && probe.u24be(start + 1) + kTagHeader == p;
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

bool keyFrameStart(uint8_t first) { return (first >= 16 && first <= 31) || (first >= 64 && first <= 127); }

// One AMF0 value of a script tag, read within [pos, end) on a budget of values, so a
// script tag costs a bounded number of reads however large it claims to be.
class AmfWalk {
public:
    AmfWalk(ByteReader& in, int64_t end, FlvDescription& out) : in_(in), end_(end), out_(out) {}

    // The value at pos, with its type marker; where it ends, or -1 when it does not read
    // as one within the tag and the budget. A number named in the description is kept.
    int64_t value(int64_t pos, int name = -1, int depth = 0) {
        if (pos >= end_ || ++reads_ > kAmfValueBudget || depth > kAmfDepth)
            return -1;
        ++out_.valuesRead;
        const uint8_t type = in_.u8(pos++);
        switch (type) {
        case 0x00:  // number
            if (name >= 0 && pos + 8 <= end_) {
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
    static constexpr uint32_t kAmfValueBudget = 4096;
    static constexpr int kAmfDepth = 16;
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

FlvDescription ReadFlvDescription(ByteReader& in, ByteReader& probe, int64_t fileSize) {
    FlvDescription description;
    for (int64_t t = 0; t < kScriptSearchSpan && !stopFlag; ++t) {
        if (in.u8(t) != kScriptTag)
            continue;
        const int64_t d = consistentDataSize(in, probe, t, fileSize);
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
        // What lies inside the tag is its data: the search goes on behind it.
        t = end + 3;
    }
    return description;
}

bool RebuildFlv(QVideoRepairThread& thread, const QString& fileName) {
    ByteReader& in = thread.damagedFile;
    const int64_t fileSize = int64_t(thread.damagedFileSize);
    thread.setStageRange(static_cast<unsigned long>(fileSize));
    emit thread.FileNamelabel(fileName);
    ByteReader probe(in.path(), kFlvProbeWindow);
    ByteReader& trailers = probe.isOpen() ? probe : in;

    // Tag scan: log every consistent tag from the first video key frame on.
    bool videoMet = false, videoLogged = false, soundLogged = false;
    int logged = 0;
    uint32_t firstTime = 0, lastTime = 0;  // the earliest and the latest logged tag's
    uint64_t progress = 0, soundSkipped = 0;
    uint64_t picturesLost = 0, soundTagsSkipped = 0;
    // A stretch off the chain of tags took at least the tag it went through, unless it is
    // one whole script tag.
    const auto tagLost = [&](int64_t from, int64_t to) {
        return from < to && !(in.u8(from) == kScriptTag && from + kTagHeader + in.u24be(from + 1) + 4 == to);
    };
    int64_t chainNext = -1;  // where the tag after the last logged one starts
    for (int64_t i = 0, count = fileSize; count > 0 && !stopFlag; ++i, --count) {
        const uint8_t type = in.u8(i);
        if (type != kAudioTag && type != kVideoTag)
            continue;
        const int64_t d = consistentDataSize(in, trailers, i, fileSize);
        if (d < 0)
            continue;
        const uint32_t tagSize = uint32_t(d + kTagHeader);
        // Off the chain of tags (after damage, or inside a tag's data) a header is believed
        // only when it reads as one whole: stream id 0, and a whole tag (or the file's
        // header) before it or another tag (or the end of the file) behind it.
        if (i != chainNext && !(in.u24be(i + 8) == 0 && (tagFollows(trailers, i + tagSize + 4, fileSize) ||
                                                         tagPrecedes(trailers, i))))
            continue;
        bool log = false;
        if (type == kVideoTag) {
            videoMet = true;
            log = videoLogged || keyFrameStart(in.u8(i + kTagHeader));
        } else {
            log = videoLogged;
        }
        thread.reportProgress(static_cast<unsigned long>(progress));
        progress += tagSize;
        if (!log) {
            if (type == kAudioTag) {
                soundSkipped += tagSize + 4;  // sound before the first picture that can be shown
                ++soundTagsSkipped;
            } else {
                ++picturesLost;
            }
            continue;
        }
        if (chainNext >= 0 && tagLost(chainNext, i))
            ++picturesLost;
        thread.logHandle.writeLine(QStringLiteral("%1 %2").arg(i).arg(tagSize));
        chainNext = i + tagSize + 4;
        const uint32_t time = in.u24be(i + 4) | uint32_t(in.u8(i + 7)) << 24;
        firstTime = logged == 0 ? time : std::min(firstTime, time);
        lastTime = std::max(lastTime, time + (type == kVideoTag ? compositionOffset(in, i) : 0));
        ++logged;
        videoLogged = videoLogged || type == kVideoTag;
        soundLogged = soundLogged || type == kAudioTag;
        // Resume at the start of the next tag.
        i += tagSize + 3;
        count -= tagSize + 3;
    }
    // From the first tag kept to the time the last picture or sound is shown, to the
    // millisecond the tags give.
    const double duration = double(lastTime - firstTime) / 1000.0;
    thread.logHandle.close();
    if (!videoMet || logged == 0 || fileSize <= kSmallestFile || stopFlag)
        return false;

    const FlvDescription description = ReadFlvDescription(in, trailers, fileSize);

    const QString outPath = thread.workFolder + QLatin1Char('/') + fileName;
    repairedVideoPaths.append(outPath);
    OutputFile out(outPath, OutputFile::Mode::Create);
    writeHeaderAndScript(out, duration, description, soundLogged);

    int copied = 0;
    uint64_t copiedBytes = 0;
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
        if (!tags.append(pos, uint64_t(tagSize + 4))) {
            whole = false;
            break;
        }
        ++copied;
        copiedBytes += uint64_t(tagSize + 4);
    }
    whole = tags.flush() && whole;
    const bool written = out.close() && whole && copied > 0;
    if (written) {
        repairResult = true;
        // The header and the script tags are written anew; everything else not copied was
        // damage or pictures that could not be shown, and sound ahead of them.
        const uint64_t kept = copiedBytes + soundSkipped + kFileHeader + description.scriptBytes;
        const uint64_t rest = uint64_t(fileSize) > kept ? uint64_t(fileSize) - kept : 0;
        thread.containerLeftOut = {rest, soundSkipped, true, picturesLost, soundTagsSkipped};
    } else if (!stopFlag) {
        // Only a header and a script tag: nothing to play.
        QFile::remove(outPath);
        repairedVideoPaths.removeAll(outPath);
    }
    return written;
}

namespace {

bool flvRebuildJob(QVideoRepairThread& t, const ContainerJob& job) {
    return callHandler(t.handlers.RebuildFlv, t, job.fileName);
}

}  // namespace

const ContainerRebuild kFlvRebuild = {
    videosuffixes::RepairPath::Flv, SampleUse::None, nullptr, true, false, nullptr, flvRebuildJob};
