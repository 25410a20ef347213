#include "video/engine/mkv_rebuild.h"
#include "video/engine/rebuilt_output.h"

#include "common/output_file.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kSegmentId = 0x18538067;
constexpr uint32_t kInfoId = 0x1549A966;
constexpr uint32_t kTracksId = 0x1654AE6B;
constexpr uint32_t kClusterId = 0x1F43B675;
constexpr uint32_t kCuesId = 0x1C53BB6B;
constexpr uint32_t kTagsId = 0x1254C367;
constexpr uint8_t kVoidId = 0xEC;
constexpr uint8_t kTimecodeId = 0xE7;
constexpr uint8_t kCrc32Id = 0xBF;
constexpr uint16_t kDurationId = 0x4489;

// Limits of this path, together.
constexpr int64_t kHeaderScanPositions = 100000;  // the header elements sit near the start

// The fixed head of every output: the SeekHead and the Void behind it fill the first 229
// bytes of the Segment's content, so Segment Information always starts at 229.
constexpr int64_t kSeekHeadAndVoid = 229;
constexpr int64_t kTracksBase = 248;  // 229 + Info header (12) + Duration (7)
constexpr uint8_t kEbmlHeader[] = {
    0x1A, 0x45, 0xDF, 0xA3, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x1F,  // EBML, size 31
    0x42, 0x86, 0x81, 0x01,                          // EBMLVersion 1
    0x42, 0xF7, 0x81, 0x01,                          // EBMLReadVersion 1
    0x42, 0xF2, 0x81, 0x04,                          // EBMLMaxIDLength 4
    0x42, 0xF3, 0x81, 0x08,                          // EBMLMaxSizeLength 8
    0x42, 0x82, 0x84, 'w', 'e', 'b', 'm',            // DocType
    0x42, 0x87, 0x81, 0x02,                          // DocTypeVersion 2
    0x42, 0x85, 0x81, 0x02,                          // DocTypeReadVersion 2
};
static_assert(sizeof kEbmlHeader == 43);
constexpr uint8_t kSeekHeadStart[] = {
    0x11, 0x4D, 0x9B, 0x74, 0x40, 0x1D,                          // SeekHead, size 29
    0x4D, 0xBB, 0x8B, 0x53, 0xAB, 0x84, 0x15, 0x49, 0xA9, 0x66,  // Seek: Segment Information
    0x53, 0xAC, 0x81, 0xE5,                                      //   at 229
    0x4D, 0xBB, 0x8C, 0x53, 0xAB, 0x84, 0x16, 0x54, 0xAE, 0x6B,  // Seek: Tracks
    0x53, 0xAC, 0x82,                                            //   at (2 bytes follow)
};
static_assert(sizeof kSeekHeadStart + 2 == 35);
constexpr uint8_t kVoidHead[] = {0xEC, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0xB9};
constexpr int kVoidData = 0xB9;
static_assert(sizeof kVoidHead + kVoidData + sizeof kSeekHeadStart + 2 == kSeekHeadAndVoid);

// Children a Cluster may hold, by their ID: Timecode, Position, PrevSize, SimpleBlock,
// BlockGroup, EncryptedBlock, SilentTracks, CRC-32, Void.
constexpr uint32_t kClusterChildren[] = {0xE7, 0xA7, 0xAB, 0xA3, 0xA0, 0xAF, 0x5854, 0xBF, 0xEC};

bool isFollower(ByteReader& in, int64_t end, int64_t size, bool afterTracks) {
    // What follows must be real bytes of the source: zeros read past its end are not.
    if (end < size && in.u8(end) == kVoidId)
        return true;
    if (end + 4 > size)
        return false;
    const uint32_t id = in.u32be(end);
    if (id == kSegmentId || id == kTracksId || id == kClusterId || id == kInfoId || id == 0)
        return true;
    return afterTracks && (id == kCuesId || id == kTagsId);
}

// Length of an EBML variable-size number from its first byte: the position of the
// first set bit (1 to 8), 0 for a zero byte.
int vintLength(uint8_t first) {
    for (int n = 1; n <= 8; ++n)
        if (first & (0x80 >> (n - 1)))
            return n;
    return 0;
}

// Where an element whose size is known ends, or -1 when that lies past the source's end.
int64_t elementEnd(int64_t dataStart, const EbmlSize& s, int64_t size) {
    if (s.unknown || s.value > uint64_t(size) || dataStart + int64_t(s.value) > size)
        return -1;
    return dataStart + int64_t(s.value);
}

// Where a cluster's whole children end, walking from pos but never past limit: the end
// of an open-ended cluster (live streams), or the proof that a known size is filled. The
// walk stops at anything that is not a cluster child, such as the next cluster.
int64_t openClusterEnd(ByteReader& in, int64_t pos, int64_t limit) {
    while (pos < limit && !stopFlag) {
        const int idLength = vintLength(in.u8(pos));
        if (idLength == 0 || idLength > 2)
            break;
        const uint32_t id = idLength == 1 ? in.u8(pos) : in.u16be(pos);
        if (std::find(std::begin(kClusterChildren), std::end(kClusterChildren), id) == std::end(kClusterChildren))
            break;
        const EbmlSize s = ReadEbmlSize(pos + idLength, in);
        const int64_t end = elementEnd(pos + idLength + s.length, s, limit);
        if (end < 0)
            break;
        pos = end;
    }
    return pos;
}

// An 8-byte EBML size: marker byte 01, then the value in the remaining 56 bits.
void putEbmlSize8(OutputFile& out, uint64_t value) {
    out.put8(0x01);
    for (int shift = 48; shift >= 0; shift -= 8)
        out.put8(uint8_t(value >> shift));
}

// A range of the source in the order the EBML reads give it (a negative length is damage).
bool copyRange(ByteReader& in, int64_t pos, int64_t length, OutputFile& out) {
    return length >= 0 && CopyFileRange(in, out, uint64_t(length), pos);
}

// The Duration inside an accepted Segment Information's data; false when it has none.
bool takeDuration(ByteReader& in, MkvLayout& layout, int64_t dataStart, int64_t end, int64_t& c) {
    for (c = dataStart; c + 1 < end && !stopFlag; ++c) {
        if (in.u16be(c) != kDurationId)
            continue;
        const uint8_t sizeByte = in.u8(c + 2);
        if (sizeByte == 0x84)
            layout.floatSize = 4;
        else if (sizeByte == 0x88)
            layout.floatSize = 8;
        const int64_t durationEnd = c + 3 + layout.floatSize;
        if (durationEnd > end)
            continue;
        layout.infoDataStart = dataStart;
        layout.durationOffset = c - dataStart;
        layout.durationEnd = durationEnd;
        layout.infoRemainder = end - durationEnd;
        return true;
    }
    return false;
}

void scanHeader(ByteReader& in, int64_t size, MkvLayout& layout) {
    // A header source smaller than the search window (a short sample, a header excerpt)
    // is searched to its end.
    const int64_t positions = std::min(kHeaderScanPositions, size);
    for (int64_t p = 0; p < positions && !stopFlag && !(layout.infoTaken && layout.tracksTaken); ++p) {
        const uint32_t id = in.u32be(p);
        if (id != kInfoId && id != kTracksId)
            continue;
        // A SeekID inside the SeekHead names the element without being it.
        if (p >= 3 && in.u24be(p - 3) == 0x53AB84)
            continue;
        const EbmlSize s = ReadEbmlSize(p + 4, in);
        const int64_t dataStart = p + 4 + s.length;
        const int64_t end = elementEnd(dataStart, s, size);
        if (end < 0 || !isFollower(in, end, size, id == kTracksId))
            continue;
        if (id == kInfoId && !layout.infoTaken) {
            int64_t c = 0;
            if (!takeDuration(in, layout, dataStart, end, c))
                continue;
            layout.segmentContentSize += uint64_t(layout.infoRemainder + 19 + layout.durationOffset);
            layout.infoTaken = true;
            p = c;
        } else if (id == kTracksId && !layout.tracksTaken) {
            layout.tracksPosition = p;
            layout.tracksSize = end - p;
            layout.segmentContentSize += uint64_t(layout.tracksSize);
            layout.tracksTaken = true;
        }
    }
}

}  // namespace

uint32_t PickByte(const uint8_t* bytes, int n) {
    uint32_t v = 0;
    for (int i = 0; i < n && i < 4; ++i)
        v = v << 8 | bytes[i];
    return v;
}

EbmlSize ReadEbmlSize(int64_t pos, ByteReader& stream) {
    const uint8_t* b = stream.window(pos, 8);
    EbmlSize s;
    s.length = b[0] ? vintLength(b[0]) : 8;
    const uint8_t marker = uint8_t(0x80 >> (s.length - 1));
    uint64_t value = b[0] & uint8_t(marker - 1);
    bool allOnes = value == uint64_t(marker - 1);
    for (int i = 1; i < s.length; ++i) {
        value = value << 8 | b[i];
        allOnes = allOnes && b[i] == 0xFF;
    }
    s.value = value;
    s.unknown = allOnes && b[0] != 0;
    return s;
}

void ScanMkvBlocks(QVideoRepairThread& t, MkvLayout& layout) {
    ByteReader& in = t.damagedFile;
    const int64_t size = in.size();
    t.setStageRange(static_cast<unsigned long>(size));
    uint64_t copied = 0;
    for (int64_t p = 0; p < size && !stopFlag; ++p) {
        if (in.u32be(p) != kClusterId)
            continue;
        // A SeekPosition behind the ID: a SeekID inside the SeekHead, not a cluster.
        const uint32_t after = in.u24be(p + 4);
        if (after == 0x53AC82 || after == 0x53AC83)
            continue;
        const EbmlSize s = ReadEbmlSize(p + 4, in);
        const int64_t dataStart = p + 4 + s.length;
        // Muxers put a CRC-32 and sometimes a Void in front of the timecode.
        int64_t tc = dataStart;
        if (in.u8(tc) == kCrc32Id && in.u8(tc + 1) == 0x84)
            tc += 6;
        if (in.u8(tc) == kVoidId) {
            const EbmlSize v = ReadEbmlSize(tc + 1, in);
            const int64_t voidEnd = elementEnd(tc + 1 + v.length, v, size);
            if (voidEnd < 0)
                continue;
            tc = voidEnd;
        }
        if (in.u8(tc) != kTimecodeId)
            continue;
        int64_t end;
        if (s.unknown) {
            end = openClusterEnd(in, dataStart, size);
        } else {
            end = elementEnd(dataStart, s, size);
            if (end < 0)
                continue;
            // The size is believed when a known element follows, or when the cluster's own
            // children fill it exactly: a cluster before a gap, before Tags or at the end
            // of the file is as whole as any other.
            const bool follower = (end < size && in.u8(end) == kVoidId) ||
                                  (end + 4 <= size && (in.u32be(end) == kClusterId || in.u32be(end) == kCuesId));
            if (!follower && openClusterEnd(in, dataStart, end) != end)
                continue;
        }
        const EbmlSize ts = ReadEbmlSize(tc + 1, in);
        const int64_t tcData = tc + 1 + ts.length;
        if (ts.unknown || tcData + int64_t(ts.value) > end)
            continue;
        const uint32_t timecode = PickByte(in.window(tcData, 4), int(std::min<uint64_t>(ts.value, 4)));
        if (layout.clusterCount == 0)
            layout.firstTimecode = timecode;
        layout.lastTimecode = timecode;
        const int64_t clusterSize = end - p;
        t.logHandle.writeLine(QStringLiteral("%1 %2").arg(p).arg(clusterSize));
        // An open-ended cluster is written with its size (8 bytes): players refuse one of
        // unknown size inside a Segment of known size.
        layout.segmentContentSize += uint64_t(s.unknown ? 12 + end - dataStart : clusterSize);
        t.reportProgress(static_cast<unsigned long>(copied));
        copied += uint64_t(clusterSize);
        ++layout.clusterCount;
        p = end - 1;
    }
    if (layout.clusterCount) {
        const int64_t value = 10 * int64_t(layout.clusterCount) + int64_t(layout.lastTimecode) -
                              int64_t(layout.firstTimecode);
        layout.durationValue = uint32_t(std::clamp<int64_t>(value, 0, UINT32_MAX));
    }
}

bool RebuildMkv(QVideoRepairThread& t, MkvLayout& layout, ByteReader& headerSource) {
    layout.segmentContentSize += uint64_t(kSeekHeadAndVoid);
    const QString outputPath = t.workFolder + QLatin1Char('/') + t.fileName;
    OutputFile out(outputPath);
    if (!out.isOpen())
        return false;

    out.write(kEbmlHeader, sizeof kEbmlHeader);
    // Eight size bytes, so a segment of 4 GiB or more keeps its true size.
    out.put32be(kSegmentId);
    putEbmlSize8(out, layout.segmentContentSize);
    out.write(kSeekHeadStart, sizeof kSeekHeadStart);
    out.put16be(uint16_t(kTracksBase + layout.durationOffset + layout.infoRemainder));
    out.write(kVoidHead, sizeof kVoidHead);
    out.writeZeros(kVoidData);

    out.put32be(kInfoId);
    out.put32be(0x01000000);
    out.put32be(uint32_t(layout.durationOffset + 7 + layout.infoRemainder));
    copyRange(headerSource, layout.infoDataStart, layout.durationOffset, out);
    out.put16be(kDurationId);
    out.put8(0x84);
    const float duration = float(layout.durationValue);
    uint32_t bits;
    std::memcpy(&bits, &duration, 4);
    out.put32be(bits);
    copyRange(headerSource, layout.durationEnd, layout.infoRemainder, out);
    copyRange(headerSource, layout.tracksPosition, layout.tracksSize, out);

    t.logHandle.close();
    ByteReader& in = t.damagedFile;
    uint32_t clustersWritten = 0;
    for (const QString& line : readScanLogLines(t.logFilePath)) {
        if (stopFlag)
            break;
        const QStringList fields = line.split(QLatin1Char(' '));
        bool posOk = false, sizeOk = false;
        const int64_t pos = fields.value(0).toLongLong(&posOk);
        const int64_t length = fields.value(1).toLongLong(&sizeOk);
        if (fields.size() != 2 || !posOk || !sizeOk || pos < 0 || length <= 0 || length > in.remaining(pos))
            continue;
        const EbmlSize s = ReadEbmlSize(pos + 4, in);
        bool copied;
        if (in.u32be(pos) == kClusterId && s.unknown && 4 + s.length <= length) {
            out.put32be(kClusterId);
            putEbmlSize8(out, uint64_t(length - 4 - s.length));
            copied = copyRange(in, pos + 4 + s.length, length - 4 - s.length, out);
        } else {
            copied = copyRange(in, pos, length, out);
        }
        clustersWritten += copied;
    }
    const bool written = out.close();
    layout = MkvLayout{};
    t.mkvReferenceOpen = false;
    if (!written || clustersWritten == 0 || stopFlag) {
        if (!stopFlag)
            QFile::remove(outputPath);
        return false;
    }
    repairedVideoPaths.append(outputPath);
    return true;
}

bool RepairMkv(QVideoRepairThread& t, int64_t size, ByteReader& stream) {
    if (!t.damagedFile.isOpen() || !stream.isOpen()) {
        t.logHandle.close();
        return false;
    }
    MkvLayout layout;
    scanHeader(stream, std::min(size, stream.size()), layout);
    if (stopFlag || !layout.infoTaken || !layout.tracksTaken) {
        t.logHandle.close();
        return false;
    }
    ScanMkvBlocks(t, layout);
    if (stopFlag || layout.clusterCount == 0) {
        // Header elements alone play nothing.
        t.logHandle.close();
        return false;
    }
    return RebuildMkv(t, layout, stream);
}
