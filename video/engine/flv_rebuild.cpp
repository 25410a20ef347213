// FLV rebuild.
#include "video/engine/flv_rebuild.h"

#include "common/byte_reader.h"
#include "common/output_file.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <array>
#include <cstring>

namespace {

constexpr int64_t kSmallestFile = 15000;       // files of this size or less are not rebuilt
constexpr int64_t kScriptSearchSpan = 15000;   // a surviving script tag sits at the start
constexpr int64_t kTagHeader = 11;
constexpr uint64_t kFileHeader = 13;           // the FLV header and the first previous-tag size
constexpr int64_t kLargestTag = 0xFFFFFF + kTagHeader;  // a 24-bit data size and the tag header
constexpr int64_t kNameSearchFrom = 45;        // past the script tag header and "onMetaData"
constexpr uint8_t kAudioTag = 8, kVideoTag = 9, kScriptTag = 18;
constexpr int64_t kProbeWindow = 4096;

// The stream description, in the order the new script tag carries it.
constexpr std::array<const char*, 7> kDescriptionNames = {
    "width", "height", "videodatarate", "framerate", "videocodecid", "audiodatarate", "audiocodecid"};

using Description = std::array<QByteArray, kDescriptionNames.size()>;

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

bool keyFrameStart(uint8_t first) { return (first >= 16 && first <= 31) || (first >= 64 && first <= 127); }

// Copies the values the damaged file's own script tags still carry. A later consistent
// script tag overwrites what an earlier one gave.
// scriptBytes: what the script tags found take in the file, trailers included.
bool readDescription(ByteReader& in, ByteReader& probe, int64_t fileSize, Description& out, uint64_t& scriptBytes) {
    bool found = false;
    for (int64_t t = 0; t < kScriptSearchSpan && !stopFlag; ++t) {
        if (in.u8(t) != kScriptTag)
            continue;
        const int64_t d = consistentDataSize(in, probe, t, fileSize);
        if (d < 0)
            continue;
        found = true;
        const int64_t span = d + kTagHeader;
        scriptBytes += uint64_t(span) + 4;
        for (size_t n = 0; n < kDescriptionNames.size(); ++n) {
            const char* name = kDescriptionNames[n];
            const size_t len = std::strlen(name);
            for (int64_t q = t + kNameSearchFrom; q < t + kNameSearchFrom + span && !stopFlag; ++q) {
                if (in.u8(q) != uint8_t(name[0]) || std::memcmp(in.window(q, len), name, len) != 0)
                    continue;
                QByteArray value(8, '\0');
                // The value follows the one-byte AMF0 type marker.
                in.readAt(q + int64_t(len) + 1, value.data(), 8);
                out[n] = value;
                break;
            }
        }
    }
    return found;
}

void putName(OutputFile& out, const char* name) {
    const auto len = uint16_t(std::strlen(name));
    out.put16be(len);
    out.write(name, len);
    out.put8(0x00);  // AMF0 number
}

void writeHeaderAndScript(OutputFile& out, double duration, const Description* description) {
    out.write("FLV\x01\x05\x00\x00\x00\x09", 9);
    out.put32be(0);
    // The array ends with an empty name and the object-end marker, 00 00 09; a fourth
    // byte before them reads as a name and a number and breaks the tag for players.
    const uint32_t dataSize = description ? 207 : 60;
    out.put8(kScriptTag);
    out.put8(uint8_t(dataSize >> 16));
    out.put16be(uint16_t(dataSize));
    out.writeZeros(7);
    out.write("\x02\x00\x0a" "onMetaData" "\x08\x00\x00\x00\x0f", 18);
    uint64_t bits = 0;
    std::memcpy(&bits, &duration, 8);
    putName(out, "duration");
    out.put64be(bits);
    putName(out, "starttime");
    out.put64be(0);
    if (description) {
        for (size_t n = 0; n < kDescriptionNames.size(); ++n) {
            putName(out, kDescriptionNames[n]);
            out.write((*description)[n]);
        }
    }
    out.write("\x00\x00\x09", 3);
    out.put32be(dataSize + kTagHeader);
}

}  // namespace

bool RebuildFlv(QVideoRepairThread& thread, const QString& fileName) {
    ByteReader& in = thread.damagedFile;
    const int64_t fileSize = int64_t(thread.damagedFileSize);
    thread.setStageRange(static_cast<unsigned long>(fileSize));
    emit thread.FileNamelabel(fileName);
    ByteReader probe(in.path(), kProbeWindow);
    ByteReader& trailers = probe.isOpen() ? probe : in;

    // Tag scan: log every consistent tag from the first video key frame on.
    bool videoMet = false, videoLogged = false;
    int logged = 0;
    uint32_t firstTime = 0, lastTime = 0;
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
        if (logged == 0)
            firstTime = time;
        lastTime = time;
        ++logged;
        videoLogged = videoLogged || type == kVideoTag;
        // Resume at the start of the next tag.
        i += tagSize + 3;
        count -= tagSize + 3;
    }
    const double duration = lastTime > firstTime ? double((lastTime - firstTime) / 1000) : 0.0;
    thread.logHandle.close();
    if (!videoMet || logged == 0 || fileSize <= kSmallestFile || stopFlag)
        return false;

    Description description;
    uint64_t scriptBytes = 0;
    const bool described = readDescription(in, trailers, fileSize, description, scriptBytes);

    const QString outPath = thread.workFolder + QLatin1Char('/') + fileName;
    repairedVideoPaths.append(outPath);
    OutputFile out(outPath, OutputFile::Mode::Create);
    writeHeaderAndScript(out, duration, described ? &description : nullptr);

    int copied = 0;
    uint64_t copiedBytes = 0;
    QByteArray tag;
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
        tag.resize(int(tagSize + 4));
        in.readAt(pos, tag.data(), size_t(tag.size()));
        out.write(tag);
        ++copied;
        copiedBytes += uint64_t(tag.size());
    }
    const bool written = out.close() && copied > 0;
    if (written) {
        repairResult = true;
        // The header and the script tags are written anew; everything else not copied was
        // damage or pictures that could not be shown, and sound ahead of them.
        const uint64_t kept = copiedBytes + soundSkipped + kFileHeader + scriptBytes;
        const uint64_t rest = uint64_t(fileSize) > kept ? uint64_t(fileSize) - kept : 0;
        thread.containerLeftOut = {rest, soundSkipped, true, picturesLost, soundTagsSkipped};
    } else if (!stopFlag) {
        // Only a header and a script tag: nothing to play.
        QFile::remove(outPath);
        repairedVideoPaths.removeAll(outPath);
    }
    return written;
}
