// MPEG program-stream rebuild. The header search keeps a system header's fields and a
// whole sequence header from the header source; the rebuild puts them in front of the
// damaged file's data from its first group of pictures on.
#include "video/engine/mpeg_ps_rebuild.h"

#include "common/byte_reader.h"
#include "video/engine/rebuilt_output.h"
#include "video/engine/video_repair_thread.h"

#include <algorithm>

namespace {

constexpr uint32_t kPictureCode = 0x00000100;
constexpr uint32_t kPackCode = 0x000001BA;
constexpr uint32_t kSystemHeaderCode = 0x000001BB;
constexpr uint32_t kSequenceHeaderCode = 0x000001B3;
constexpr uint32_t kGopCode = 0x000001B8;
constexpr uint32_t kUserDataCode = 0x000001B2;
constexpr uint32_t kExtensionCode = 0x000001B5;

constexpr unsigned long kSearchRange = 500000;
constexpr unsigned long kSearchValue = 400000;
// A sequence header with both matrices is 140 bytes; its extensions add a few dozen.
constexpr int64_t kMaxSequenceHeader = 512;

// System header for a file whose pack header has none: the kept rate and bound fields,
// then a video entry (E0, buffer scale 1, 46 KiB) and an audio entry (C0, scale 0, 4 KiB).
constexpr uint8_t kSystemHeaderHead[] = {0x00, 0x00, 0x01, 0xBB, 0x00, 0x0C};
constexpr uint8_t kSystemHeaderStreams[] = {0xE0, 0xE0, 0x2E, 0xC0, 0xC0, 0x20};
// Sequence header tail for an elementary stream: aspect 1 (high nibble; the frame rate
// code goes in the low one), bit rate 0x3FFFF, marker, VBV size 0, no matrices.
constexpr uint8_t kSequenceTail[] = {0x10, 0xFF, 0xFF, 0xE0, 0x00};
constexpr char kUserDataText[] = "MPEG stream encoded by UCB Encoder (mpeg_encode) v1.5b on Tue Oct  9 12:23:31 2001\n.";
static_assert(sizeof(kUserDataText) - 1 == 84, "user data text is 84 bytes");

// First position in [from, to) holding the 4-byte code; -1 when none or on a stop.
int64_t findCode(ByteReader& r, uint32_t code, int64_t from, int64_t to) {
    to = std::min(to, r.size());
    for (int64_t p = std::max<int64_t>(from, 0); p < to && !stopFlag; ++p)
        if (r.u32be(p) == code)
            return p;
    return -1;
}

// Pictures that begin in [0, end): those a head the copy leaves out surely held.
uint64_t picturesBefore(ByteReader& r, int64_t end) {
    uint64_t n = 0;
    for (int64_t p = findCode(r, kPictureCode, 0, end); p >= 0; p = findCode(r, kPictureCode, p + 4, end))
        ++n;
    return n;
}

// Length of the pack header at p: MPEG-2 packs are 14 bytes plus their stuffing,
// MPEG-1 packs 12.
int64_t packHeaderLength(ByteReader& r, int64_t p) {
    if ((r.u8(p + 4) >> 6) == 1)
        return 14 + (r.u8(p + 13) & 0x07);
    return 12;
}

// Length of the sequence header at p as its own flags describe it: 12 bytes, a 64-byte
// matrix for each load flag, then any extensions (MPEG-2's sequence extension) up to
// the next other start code. -1 when it runs past the limit.
int64_t sequenceHeaderLength(ByteReader& r, int64_t p, int64_t limit) {
    int64_t len = 12;
    const uint8_t flags = r.u8(p + 11);
    bool nonIntra = flags & 0x01;
    if (flags & 0x02) {
        len += 64;
        nonIntra = r.u8(p + 11 + 64) & 0x01;
    }
    if (nonIntra)
        len += 64;
    while (r.u32be(p + len) == kExtensionCode) {
        int64_t q = p + len + 4;
        const int64_t end = std::min(p + kMaxSequenceHeader, limit);
        while (q <= end && r.u24be(q) != 0x000001)
            ++q;
        if (q > end)
            return -1;
        len = q - p;
    }
    return p + len <= limit ? len : -1;
}

bool isGop(ByteReader& r, int64_t p) { return r.u32be(p) == kGopCode; }

// Frame rate code of the sequence header at p: 1 (23.976) to 8 (60), 0 when not valid.
uint8_t frameRateCodeAt(ByteReader& r, int64_t p) {
    const uint8_t code = r.u8(p + 7) & 0x0F;
    return code >= 1 && code <= 8 ? code : 0;
}

// A sequence header is believed when a GOP, user data or an extension follows it (or a
// GOP after one stuffing byte).
bool sequenceHeaderFollowed(ByteReader& r, int64_t end) {
    const uint32_t code = r.u32be(end);
    return code == kGopCode || code == kUserDataCode || code == kExtensionCode || isGop(r, end + 1);
}

// Length of the damaged file's own sequence header that ends right before the GOP at g,
// searched back no further than from; 0 when there is none.
int64_t sequenceHeaderBefore(ByteReader& r, int64_t from, int64_t g) {
    for (int64_t q = g - 12; q >= std::max(from, g - kMaxSequenceHeader); --q) {
        if (r.u32be(q) != kSequenceHeaderCode)
            continue;
        const int64_t len = sequenceHeaderLength(r, q, g);
        if (len > 0 && q + len == g)
            return len;
    }
    return 0;
}

bool isPacketStart(ByteReader& r, int64_t p) {
    return r.u24be(p) == 0x000001 && (r.u8(p + 3) >= 0xBA);
}

// The first whole PES packet before `before` that the next pack, packet or end code
// follows: packets a muxer wrote without a pack header of their own, behind damage that
// took the pack header they belonged to. -1 when there is none.
int64_t firstLoosePacket(ByteReader& r, int64_t before) {
    for (int64_t p = 0; p + 6 <= before && !stopFlag; ++p) {
        if (r.u24be(p) != 0x000001)
            continue;
        const uint8_t id = r.u8(p + 3);
        if (id < 0xBD)
            continue;
        const int64_t next = p + 6 + r.u16be(p + 4);
        if (next <= r.size() - 4 && r.u24be(next) == 0x000001 && r.u8(next + 3) >= 0xB9)
            return p;
    }
    return -1;
}

// True when a video PES packet starts in [from, to): the GOP at `to` then sits in one.
bool videoPacketBefore(ByteReader& r, int64_t from, int64_t to) {
    for (int64_t p = from; p + 4 <= to && !stopFlag; ++p)
        if (r.u24be(p) == 0x000001 && (r.u8(p + 3) & 0xF0) == 0xE0)
            return true;
    return false;
}

// A PES header for the first video packet when its own was lost with the damaged
// headers: it carries the new sequence header and the data from the GOP up to the next
// pack or packet. Empty when that run is too long for one packet.
QByteArray videoPacketHeader(ByteReader& r, int64_t gop, int sequenceSize, bool mpeg2) {
    int64_t end = gop + 4;
    const int64_t limit = std::min(r.size(), gop + 0x10000);
    while (end < limit && !isPacketStart(r, end))
        ++end;
    const QByteArray flags = mpeg2 ? QByteArray("\x80\x00\x00", 3) : QByteArray("\x0F", 1);
    const int64_t length = flags.size() + sequenceSize + (end - gop);
    if (length > 0xFFFF)
        return {};
    QByteArray h("\x00\x00\x01\xE0", 4);
    h.append(char(length >> 8)).append(char(length & 0xFF)).append(flags);
    return h;
}

}  // namespace

bool RepairMpegPs(QVideoRepairThread& t, bool hasPes, ByteReader& source, int64_t sourceSize) {
    t.setStageRange(kSearchRange);
    const int64_t damagedSize = t.damagedFile.size();
    const int64_t z = std::min(sourceSize, source.size());
    MpegHeaderSet headers;

    if (!hasPes) {
        const int64_t p = findCode(source, kSequenceHeaderCode, 0, z / 8);
        if (p < 0)
            return false;
        const std::vector<uint8_t> size = source.bytesAt(p + 4, 3);
        headers.pictureSize = QByteArray(reinterpret_cast<const char*>(size.data()), 3);
        // The picture rate: from a sequence header that survived in the damaged data (a
        // stream repeats it at its groups of pictures), else from the header source.
        uint8_t rate = 0;
        ByteReader& d = t.damagedFile;
        for (int64_t q = findCode(d, kSequenceHeaderCode, 0, damagedSize); q >= 0 && rate == 0;
             q = findCode(d, kSequenceHeaderCode, q + 1, damagedSize)) {
            const int64_t len = sequenceHeaderLength(d, q, damagedSize);
            if (len > 0 && sequenceHeaderFollowed(d, q + len))
                rate = frameRateCodeAt(d, q);
        }
        if (rate == 0)
            rate = frameRateCodeAt(source, p);
        if (rate != 0)
            headers.frameRateCode = rate;
        if (stopFlag)
            return false;
        return RebuildMpegPs(t, headers, false);
    }

    bool systemHeaderUsable = false;
    const int64_t systemLimit = std::min(damagedSize / 8, z);
    bool systemHeaderMet = false;
    for (int64_t p = 0; p < systemLimit && !stopFlag; ++p) {
        if ((p & 0xFFFF) == 0)  // a constant value: no need to ask the throttle at every byte
            t.reportProgress(kSearchValue);
        if (source.u32be(p) != kSystemHeaderCode)
            continue;
        systemHeaderMet = true;
        const uint16_t entry = source.u16be(p + 12);
        systemHeaderUsable = entry == 0xC0C0 || entry == 0xE0E0 || entry == 0xB9E0;
        if (systemHeaderUsable) {
            const std::vector<uint8_t> fields = source.bytesAt(p + 6, 6);
            headers.systemHeaderFields = QByteArray(reinterpret_cast<const char*>(fields.data()), 6);
        }
        break;
    }

    // The damaged file as its own source may have lost its head with the first sequence
    // header; a stream repeats it at its groups of pictures, so the whole file is searched.
    const bool ownSource = &source == &t.damagedFile;
    const int64_t sequenceLimit = ownSource ? z : z / 8;
    for (int64_t p = findCode(source, kSequenceHeaderCode, 0, sequenceLimit); p >= 0;
         p = findCode(source, kSequenceHeaderCode, p + 1, sequenceLimit)) {
        const int64_t len = sequenceHeaderLength(source, p, z);
        if (len > 0 && sequenceHeaderFollowed(source, p + len)) {
            const std::vector<uint8_t> bytes = source.bytesAt(p, static_cast<size_t>(len));
            headers.sequenceHeader = QByteArray(reinterpret_cast<const char*>(bytes.data()), int(len));
            break;
        }
    }
    // A damaged file that lost its only system header with its head still plays from its
    // packs: it goes on without one. A sample without one is no program stream.
    const bool ownHeadLost = !systemHeaderMet && ownSource;
    if (stopFlag || !(systemHeaderUsable || ownHeadLost) || headers.sequenceHeader.isEmpty())
        return false;
    return RebuildMpegPs(t, headers, true);
}

bool RebuildMpegPs(QVideoRepairThread& t, const MpegHeaderSet& headers, bool hasPes) {
    ByteReader& d = t.damagedFile;
    const int64_t size = d.size();

    if (!hasPes) {
        const int64_t g = findCode(d, kGopCode, 0, size / 2);
        if (g < 0 || headers.pictureSize.size() != 3)
            return false;
        RebuiltOutput output(t);
        OutputFile& out = output.file;
        const uint8_t startCode[] = {0x00, 0x00, 0x01, 0xB3};
        const uint8_t userData[] = {0x00, 0x00, 0x01, 0xB2};
        uint8_t tail[sizeof kSequenceTail];
        std::copy(std::begin(kSequenceTail), std::end(kSequenceTail), tail);
        tail[0] |= headers.frameRateCode & 0x0F;
        if (!output.isOpen() || !out.write(startCode, 4) || !out.write(headers.pictureSize) ||
            !out.write(tail, sizeof tail) || !out.write(userData, 4) ||
            !out.write(kUserDataText, sizeof kUserDataText - 1) || !CopyFileRange(d, out, uint64_t(size - g), g))
            return output.abandon();
        // What stands before the first group of pictures cannot be shown without it.
        t.containerLeftOut = {uint64_t(g), 0, true, picturesBefore(d, g), 0};
        return output.finish();
    }

    const int64_t packPos = std::max<int64_t>(findCode(d, kPackCode, 0, size), 0);
    const int64_t packLen = packHeaderLength(d, packPos);
    // Whole packets before the first pack header are kept too, behind a copy of it.
    const int64_t loose = packPos > 0 ? firstLoosePacket(d, packPos) : -1;
    const int64_t dataStart = loose >= 0 ? loose : packPos + packLen;
    // Without a GOP after the pack header nothing anchors the copy.
    const int64_t g = findCode(d, kGopCode, dataStart, size);
    if (g < 0 || headers.sequenceHeader.isEmpty())
        return false;
    const int64_t ownSequence = sequenceHeaderBefore(d, dataStart, g);
    const bool hasSystemHeader =
        d.u32be(dataStart) == kSystemHeaderCode || d.u32be(dataStart + 1) == kSystemHeaderCode;

    RebuiltOutput output(t);
    OutputFile& out = output.file;
    if (!output.isOpen() || !CopyFileRange(d, out, uint64_t(packLen), packPos))
        return output.abandon();
    if (!hasSystemHeader && headers.systemHeaderFields.size() == 6 &&
        (!out.write(kSystemHeaderHead, sizeof kSystemHeaderHead) || !out.write(headers.systemHeaderFields) ||
         !out.write(kSystemHeaderStreams, sizeof kSystemHeaderStreams)))
        return output.abandon();
    const int64_t copyLength = g - dataStart - ownSequence;
    const QByteArray packetHeader = videoPacketBefore(d, dataStart, dataStart + copyLength)
                                        ? QByteArray()
                                        : videoPacketHeader(d, g, int(headers.sequenceHeader.size()), packLen >= 14);
    if (!CopyFileRange(d, out, uint64_t(copyLength), dataStart) || !out.write(packetHeader) ||
        !out.write(headers.sequenceHeader) ||
        !CopyFileRange(d, out, uint64_t(size - g), g))
        return output.abandon();
    // Whatever stands before the first pack took at least one picture's data with it.
    const int64_t leftOut = dataStart > packPos ? packPos : dataStart;
    t.containerLeftOut = {uint64_t(leftOut), 0, true, std::max<uint64_t>(picturesBefore(d, leftOut), leftOut > 0),
                          0};
    return output.finish();
}
