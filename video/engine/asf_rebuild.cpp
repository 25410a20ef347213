// ASF/WMV rebuild.
#include "video/engine/asf_rebuild.h"
#include "video/engine/video_limits.h"

#include "common/byte_reader.h"
#include "common/output_file.h"
#include "video/engine/container_rebuild.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace {

enum AsfGuid {
    HeaderObject,
    DataObject,
    FilePropertiesObject,
    StreamPropertiesObject,
    HeaderExtensionObject,
    CodecListObject,
    ContentDescriptionObject,
    ExtendedContentDescriptionObject,
    VideoMedia,
    AudioMedia,
    Reserved1,
    AsfGuidCount
};

// The standard's object GUIDs as they stand in a file: the first three fields
// little-endian, the last eight bytes in order.
constexpr uint8_t kAsfGuids[AsfGuidCount][16] = {
    // 75B22630-668E-11CF-A6D9-00AA0062CE6C
    {0x30, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11, 0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C},
    // 75B22636-668E-11CF-A6D9-00AA0062CE6C
    {0x36, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11, 0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C},
    // 8CABDCA1-A947-11CF-8EE4-00C00C205365
    {0xA1, 0xDC, 0xAB, 0x8C, 0x47, 0xA9, 0xCF, 0x11, 0x8E, 0xE4, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65},
    // B7DC0791-A9B7-11CF-8EE6-00C00C205365
    {0x91, 0x07, 0xDC, 0xB7, 0xB7, 0xA9, 0xCF, 0x11, 0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65},
    // 5FBF03B5-A92E-11CF-8EE3-00C00C205365
    {0xB5, 0x03, 0xBF, 0x5F, 0x2E, 0xA9, 0xCF, 0x11, 0x8E, 0xE3, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65},
    // 86D15240-311D-11D0-A3A4-00A0C90348F6
    {0x40, 0x52, 0xD1, 0x86, 0x1D, 0x31, 0xD0, 0x11, 0xA3, 0xA4, 0x00, 0xA0, 0xC9, 0x03, 0x48, 0xF6},
    // 75B22633-668E-11CF-A6D9-00AA0062CE6C
    {0x33, 0x26, 0xB2, 0x75, 0x8E, 0x66, 0xCF, 0x11, 0xA6, 0xD9, 0x00, 0xAA, 0x00, 0x62, 0xCE, 0x6C},
    // D2D0A440-E307-11D2-97F0-00A0C95EA850
    {0x40, 0xA4, 0xD0, 0xD2, 0x07, 0xE3, 0xD2, 0x11, 0x97, 0xF0, 0x00, 0xA0, 0xC9, 0x5E, 0xA8, 0x50},
    // BC19EFC0-5B4D-11CF-A8FD-00805F5C442B
    {0xC0, 0xEF, 0x19, 0xBC, 0x4D, 0x5B, 0xCF, 0x11, 0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B},
    // F8699E40-5B4D-11CF-A8FD-00805F5C442B
    {0x40, 0x9E, 0x69, 0xF8, 0x4D, 0x5B, 0xCF, 0x11, 0xA8, 0xFD, 0x00, 0x80, 0x5F, 0x5C, 0x44, 0x2B},
    // ABD3D211-A9BA-11CF-8EE6-00C00C205365
    {0x11, 0xD2, 0xD3, 0xAB, 0xBA, 0xA9, 0xCF, 0x11, 0x8E, 0xE6, 0x00, 0xC0, 0x0C, 0x20, 0x53, 0x65},
};

// Fixed parts of the objects the rebuild copies; a smaller size field is damage.
constexpr int64_t kObjectHeader = 24;          // GUID and 64-bit size
constexpr int64_t kFilePropertiesSize = 104;
constexpr int64_t kStreamPropertiesMin = 78;
constexpr int64_t kCodecListMin = 44;
constexpr int64_t kContentDescriptionMin = 34;
constexpr int64_t kExtendedContentMin = 26;
constexpr int64_t kDataTailSize = 26;
constexpr int64_t kDataObjectHeader = kObjectHeader + kDataTailSize;
constexpr int64_t kHeaderExtensionSize = 46;
// Fields of the File Properties Object
constexpr int64_t kFileSizeOffset = 40;
constexpr int64_t kPacketCountOffset = 56;
constexpr int64_t kPlayDurationOffset = 64;
constexpr int64_t kPrerollOffset = 80;
constexpr int64_t kFlagsOffset = 88;
constexpr uint32_t kBroadcastFlag = 0x01;  // size, durations and packet count are unset
constexpr int64_t kMinPacketSizeOffset = 92;
constexpr int64_t kMaxPacketSizeOffset = 96;

bool guidAt(const uint8_t* bytes, AsfGuid g) { return std::memcmp(bytes, kAsfGuids[g], 16) == 0; }

void appendGuid(QByteArray& b, AsfGuid g) { b.append(reinterpret_cast<const char*>(kAsfGuids[g]), 16); }

void appendLe(QByteArray& b, uint64_t v, int bytes) {
    for (int i = 0; i < bytes; ++i)
        b.append(static_cast<char>(v >> (8 * i)));
}

uint32_t le32(const QByteArray& b, int pos) {
    return uint32_t(uint8_t(b[pos])) | uint32_t(uint8_t(b[pos + 1])) << 8 | uint32_t(uint8_t(b[pos + 2])) << 16 |
           uint32_t(uint8_t(b[pos + 3])) << 24;
}

uint64_t le64(const QByteArray& b, int pos) { return uint64_t(le32(b, pos + 4)) << 32 | le32(b, pos); }

// The whole object at p when its size field is plausible for its kind and it lies
// inside the stream; empty otherwise.
QByteArray copyObject(ByteReader& in, int64_t p, int64_t minSize) {
    const uint64_t size = in.u64le(p + 16);
    if (size < uint64_t(minSize) || size > uint64_t(VideoLimits::kAsfLargestObject) || int64_t(size) > in.remaining(p))
        return {};
    QByteArray copy(int(size), '\0');
    in.readAt(p, copy.data(), size_t(size));
    return copy;
}

bool sanePacketSize(const QByteArray& fileProperties) {
    const uint32_t minSize = le32(fileProperties, kMinPacketSizeOffset);
    const uint32_t maxSize = le32(fileProperties, kMaxPacketSizeOffset);
    return minSize == maxSize && maxSize >= VideoLimits::kAsfSmallestPacket && maxSize <= VideoLimits::kAsfLargestPacket;
}

// Bytes of a length field of the packet header by its 2-bit type: none, byte, word, dword.
int fieldBytes(uint8_t type) { return type == 3 ? 4 : type; }

// Send time of a packet that starts 82 00 00: it follows the length-type and property
// flags and the packet length, sequence and padding fields that the flags announce.
uint32_t packetSendTime(const QByteArray& packet) {
    const uint8_t flags = uint8_t(packet[3]);
    const int at = 5 + fieldBytes((flags >> 5) & 3) + fieldBytes((flags >> 1) & 3) + fieldBytes((flags >> 3) & 3);
    return le32(packet, at);
}

bool packetStartByte(uint8_t b) { return b == 0x01 || b == 0x02 || b == 0x82; }

// The payloads of a packet that starts 82 00 00, in order, as far as they lie whole in
// its first avail bytes: visit(start, headerEnd, data, length, replicatedAt, replicated,
// offset) for each. Where the header parts lie is kept for a rewrite. False when the
// header makes no sense.
struct PacketWalk {
    int64_t lengthFlags = 0, propertyFlags = 0;
    int sequenceBytes = 0;
    int64_t sequenceAt = 0, timesAt = 0;
    bool multiple = false;

    template <class Visit>
    bool walk(const QByteArray& packet, int64_t avail, int64_t packetSize, Visit visit) {
        int64_t at = 3;
        auto field = [&](int bytes) -> int64_t {
            if (at + bytes > avail)
                return -1;
            uint64_t v = 0;
            for (int i = bytes - 1; i >= 0; --i)
                v = v << 8 | uint8_t(packet[int(at + i)]);
            at += bytes;
            return int64_t(v);
        };
        lengthFlags = field(1);
        propertyFlags = field(1);
        if (lengthFlags < 0 || (lengthFlags & 0x80) || ((propertyFlags >> 6) & 3) != 1)
            return false;
        sequenceBytes = fieldBytes((lengthFlags >> 1) & 3);
        const int64_t packetLength = field(fieldBytes((lengthFlags >> 5) & 3));
        sequenceAt = at;
        const int64_t sequence = field(sequenceBytes);
        const int64_t padding = field(fieldBytes((lengthFlags >> 3) & 3));
        timesAt = at;
        if (packetLength < 0 || sequence < 0 || padding < 0 || field(4) < 0 || field(2) < 0)
            return false;
        multiple = lengthFlags & 1;
        const int64_t payloadFlags = multiple ? field(1) : 1;
        if (payloadFlags < 0)
            return false;
        const int count = int(payloadFlags & 0x3F);
        const int lengthBytes = fieldBytes(uint8_t(payloadFlags >> 6) & 3);
        const int objectBytes = fieldBytes((propertyFlags >> 4) & 3);
        const int offsetBytes = fieldBytes((propertyFlags >> 2) & 3);
        const int replicatedBytes = fieldBytes(propertyFlags & 3);
        for (int k = 0; k < count; ++k) {
            const int64_t start = at;
            const int64_t stream = field(1), object = field(objectBytes), offset = field(offsetBytes);
            const int64_t replicated = field(replicatedBytes);
            if (stream < 0 || object < 0 || offset < 0 || replicated < 0 || at + replicated > avail)
                break;
            const int64_t replicatedAt = at;
            at += replicated;
            const int64_t headerEnd = at;
            const int64_t length = multiple ? field(lengthBytes) : (packetLength ? packetLength : packetSize) - at - padding;
            if (length < 0 || at + length > avail)
                break;  // the payload runs into the lost tail
            visit(start, headerEnd, at, length, replicatedAt, replicated, offset);
            at += length;
        }
        return true;
    }
};

// How far a payload's presentation time may lie from its packet's send time beyond the
// preroll: a muxer sends what it shows shortly before. A time outside is no time of this
// file (flags that lie make the walk read one out of payload data).
constexpr uint32_t kPresentationSlack = 10000;

// The latest time (ms) a payload of a whole packet is shown at: the presentation time of
// its replicated data, or of a compressed payload's offset field, where it lies within
// the preroll and the slack of the packet's send time; 0 when none says.
uint32_t latestPresentation(const QByteArray& packet, int64_t packetSize, uint32_t sendTime, uint64_t preroll) {
    uint32_t latest = 0;
    const uint64_t highest = uint64_t(sendTime) + preroll + kPresentationSlack;
    const auto take = [&](uint32_t shown) {
        if (shown <= highest && uint64_t(shown) + kPresentationSlack >= sendTime)
            latest = std::max(latest, shown);
    };
    PacketWalk().walk(packet, packet.size(), packetSize,
                      [&](int64_t, int64_t, int64_t, int64_t, int64_t replicatedAt, int64_t replicated, int64_t offset) {
                          if (replicated >= 8)
                              take(le32(packet, int(replicatedAt + 4)));
                          else if (replicated == 1)
                              take(uint32_t(offset));
                      });
    return latest;
}

// The start of a packet that the end of the file cut (it begins 82 00 00): its payloads
// that still lie whole in it and complete their media object (a compressed payload holds
// whole objects) are rewritten as one packet of packetSize, padded; the rest of the
// pictures it began are lost with the tail. Empty when none is kept or the header makes
// no sense. keptBytes gets the payload bytes kept.
QByteArray salvageCutPacket(const QByteArray& cut, int64_t packetSize, uint64_t& keptBytes) {
    keptBytes = 0;
    QByteArray payloads;
    int kept = 0;
    PacketWalk w;
    const bool read = w.walk(cut, cut.size(), packetSize,
                             [&](int64_t start, int64_t headerEnd, int64_t at, int64_t length, int64_t replicatedAt,
                                 int64_t replicated, int64_t offset) {
                                 const bool whole = replicated == 1 ||
                                                    (replicated >= 8 &&
                                                     uint64_t(offset + length) == le32(cut, int(replicatedAt)));
                                 if (!whole)
                                     return;
                                 payloads.append(cut.mid(int(start), int(headerEnd - start)));
                                 appendLe(payloads, uint64_t(length), 2);
                                 payloads.append(cut.mid(int(at), int(length)));
                                 keptBytes += uint64_t(length);
                                 ++kept;
                             });
    if (!read || kept == 0)
        return {};
    // Several payloads with word lengths, a word of padding, no packet length: the
    // packet is as long as every other one.
    QByteArray packet = cut.left(3);
    packet.append(char(0x01 | (w.lengthFlags & 0x06) | 0x10));
    packet.append(char(w.propertyFlags));
    packet.append(cut.mid(int(w.sequenceAt), w.sequenceBytes));
    const int paddingAt = packet.size();
    appendLe(packet, 0, 2);
    packet.append(cut.mid(int(w.timesAt), 6));
    packet.append(char(0x80 | kept));
    packet.append(payloads);
    if (packet.size() > packetSize)
        return {};
    const int64_t fill = packetSize - packet.size();
    // The padding length is a word: a packet larger than that can hold is not rebuilt.
    if (fill > 0xFFFF)
        return {};
    packet[paddingAt] = char(fill);
    packet[paddingAt + 1] = char(fill >> 8);
    packet.append(QByteArray(int(fill), '\0'));
    return packet;
}

// The media objects (pictures, sound packets) of one stream in the packets written: how
// many begin there, and the presentation times of the first and the latest.
struct AsfObjects {
    int stream = -1;  // its stream number; -1: the file has no such stream
    int64_t count = 0;
    uint32_t first = 0, last = 0;
    // Holes the damage made in the stream: the latest time shown before each and the first
    // after it. A hole's packets carry pictures and sound mixed, and a picture may span
    // several, so only the times tell how many objects it held.
    bool inHole = false;
    uint32_t holeFrom = 0;
    std::vector<std::pair<uint32_t, uint32_t>> holes;
    // ms from one object to the next, over the steps no hole took (the objects a hole took
    // would stretch it), and where the last one ends.
    double step() const {
        uint64_t spanned = 0;
        for (const auto& [from, to] : holes)
            spanned += to - from;
        const int64_t steps = count - 1 - int64_t(holes.size());
        if (last <= first || steps <= 0 || spanned >= uint64_t(last - first))
            return count > 1 && last > first ? double(last - first) / double(count - 1) : 0;
        return double(uint64_t(last - first) - spanned) / double(steps);
    }
    double end() const { return count > 0 ? last + step() : 0; }
    void holeBegins() {
        if (count > 0 && !inHole) {
            inHole = true;
            holeFrom = last;
        }
    }
    void counted(uint32_t shown) {
        if (inHole && shown > holeFrom)
            holes.emplace_back(holeFrom, shown);
        inHole = false;
    }
    // The objects the holes took, at the stream's pace; -1 where the pace is unknown.
    int64_t lostInHoles() const {
        const double s = step();
        if (s <= 0)
            return holes.empty() ? 0 : -1;
        int64_t lost = 0;
        for (const auto& [from, to] : holes)
            lost += std::max<int64_t>(0, std::llround(double(to - from) / s) - 1);
        return lost;
    }
};

int streamNumber(const QByteArray& streamProperties) {
    constexpr int kFlagsAt = 72;  // GUID, size, two type GUIDs, time offset, two lengths
    return streamProperties.size() >= kFlagsAt + 2 ? uint8_t(streamProperties[kFlagsAt]) & 0x7F : -1;
}

// Counts the objects that begin in a whole packet: a payload at offset 0 of its object
// with its presentation time, or a compressed payload (whole objects, counted as one).
// Times outside the packet's send time and the preroll are left out of the span, as for
// the play duration.
void countObjects(const QByteArray& packet, int64_t packetSize, uint64_t preroll, AsfObjects& video, AsfObjects& sound) {
    const uint32_t sent = packetSendTime(packet);
    PacketWalk().walk(packet, packet.size(), packetSize,
                      [&](int64_t start, int64_t, int64_t, int64_t, int64_t replicatedAt, int64_t replicated,
                          int64_t offset) {
                          const int stream = uint8_t(packet[int(start)]) & 0x7F;
                          AsfObjects* o = stream == video.stream ? &video : stream == sound.stream ? &sound : nullptr;
                          if (!o || (replicated >= 8 && offset != 0) || (replicated != 1 && replicated < 8))
                              return;
                          const uint32_t shown = replicated == 1 ? uint32_t(offset) : le32(packet, int(replicatedAt + 4));
                          if (shown > uint64_t(sent) + preroll + kPresentationSlack ||
                              uint64_t(shown) + kPresentationSlack < sent)
                              return;
                          o->counted(shown);
                          o->first = o->count == 0 ? shown : std::min(o->first, shown);
                          o->last = o->count == 0 ? shown : std::max(o->last, shown);
                          ++o->count;
                      });
}

// The header object written for a set, with an empty Data Object head behind it (its size and
// packet count are patched once the packets are written); filePropertiesAt: where the File
// Properties Object starts in it; headerSize: the header object's own size.
QByteArray buildAsfHeader(const AsfHeaderSet& set, int& filePropertiesAt, int64_t& headerSize) {
    const QByteArray* optional[] = {&set.extendedContentDescription, &set.audioStreamProperties,
                                    &set.contentDescription};
    uint32_t objectCount = 4;  // file properties, header extension, video stream properties, codec list
    for (const QByteArray* o : optional)
        objectCount += o->isEmpty() ? 0 : 1;
    objectCount += set.otherStreamCount;

    QByteArray header;
    appendGuid(header, HeaderObject);
    appendLe(header, 0, 8);  // header object size, set below
    appendLe(header, objectCount, 4);
    header.append('\x01').append('\x02');
    filePropertiesAt = header.size();
    header.append(set.fileProperties);
    appendGuid(header, HeaderExtensionObject);
    appendLe(header, kHeaderExtensionSize, 8);
    appendGuid(header, Reserved1);
    appendLe(header, 0, 2);
    appendLe(header, 0, 4);
    header.append(set.extendedContentDescription);
    header.append(set.videoStreamProperties);
    header.append(set.audioStreamProperties);
    header.append(set.otherStreamProperties);
    header.append(set.codecList);
    header.append(set.contentDescription);
    headerSize = header.size();
    for (int i = 0; i < 8; ++i)
        header[16 + i] = static_cast<char>(uint64_t(headerSize) >> (8 * i));
    appendGuid(header, DataObject);
    appendLe(header, 0, 8);  // data object size, patched after the walk
    header.append(set.dataObjectTail);
    return header;
}

// The packet walk of RebuildAsf: every data packet still found in the damaged file goes out,
// and what it carries is timed and counted on the way.
class AsfPacketCopy {
public:
    AsfPacketCopy(QVideoRepairThread& thread, OutputFile& out, const AsfHeaderSet& set, uint64_t preroll)
        : thread_(thread), out_(out), packetSize_(set.maxPacketSize), preroll_(preroll),
          packet_(int(packetSize_), '\0') {
        video.stream = streamNumber(set.videoStreamProperties);
        sound.stream = streamNumber(set.audioStreamProperties);
    }

    void run() {
        ByteReader& in = thread_.damagedFile;
        const int64_t fileSize = int64_t(thread_.damagedFileSize);
        for (int64_t p = 0; p < fileSize && !stopFlag; ++p) {
            if (in.u8(p) != 0x82 || in.u8(p + 1) != 0 || in.u8(p + 2) != 0)
                continue;
            thread_.reportProgress(static_cast<unsigned long>(p));
            const int64_t next = p + packetSize_;
            // A packet cut by the end of the file would be zero-filled, and its zeros read as
            // payloads of a stream 0 that does not exist; no complete packet can follow. What
            // it still holds whole is kept in a packet of its own.
            if (next > fileSize) {
                keepCutPacket(in, p, fileSize);
                break;
            }
            // A packet that starts where the last accepted one ended continues the chain and
            // needs no look-ahead: the one before a run of garbage or the index is intact too.
            const bool chained = packetBytes > 0 && p == chainEnd_;
            const bool confirmed = next >= fileSize || packetStartByte(in.u8(next));
            if (!chained && !confirmed) {
                ++p;  // go on at p + 2
                continue;
            }
            in.readAt(p, packet_.data(), size_t(packetSize_));
            // A chained packet that nothing follows may have run into the damage: its
            // payloads must read as streams of the file (zeros read as stream 0, none).
            if (!confirmed && !payloadsWhole(packet_)) {
                if (chained && keepZeroedPacket(next))
                    p = next - 2;
                else
                    ++p;
                continue;
            }
            if (chainEnd_ >= 0 && p > chainEnd_) {
                gapBytes += uint64_t(p - chainEnd_);  // damage between two packets
                packetsLost += uint64_t(p - chainEnd_) / uint64_t(packetSize_);
                video.holeBegins();
                sound.holeBegins();
                thread_.noteOutputByte(out_.tell());
            }
            out_.write(packet_);
            packetBytes += uint64_t(packetSize_);
            takeTimes(packet_);
            chainEnd_ = next;
            p = next - 2;  // the next position examined is the packet's last byte
        }
    }

    uint64_t packetBytes = 0;
    uint32_t lastSendTime = 0;
    uint32_t lastShown = 0;  // the latest presentation time of a payload written
    AsfObjects video, sound;
    uint64_t gapBytes = 0, cutBytes = 0;
    bool torn = false;  // the file ends inside a packet
    uint64_t packetsLost = 0;  // whole packets damage took, each with a piece of a picture or sound frame

private:
    bool payloadsWhole(const QByteArray& packet) const {
        bool whole = true;
        const bool read = PacketWalk().walk(packet, packet.size(), packetSize_,
                                            [&](int64_t start, int64_t, int64_t, int64_t, int64_t, int64_t, int64_t) {
                                                whole = whole && (uint8_t(packet[int(start)]) & 0x7F) != 0;
                                            });
        return read && whole;
    }

    // A packet's times count when its send time goes on from the last one's (a hole in
    // the file skips a few seconds at most); one far off is damage, and its payloads'
    // times are read against it.
    void takeTimes(const QByteArray& written) {
        const uint32_t sent = packetSendTime(written);
        if (sendTimeSeen_ && (uint64_t(sent) + kPresentationSlack < lastSendTime ||
                              uint64_t(sent) > uint64_t(lastSendTime) + VideoLimits::kAsfLargestSendStep))
            return;
        sendTimeSeen_ = true;
        lastSendTime = std::max(lastSendTime, sent);
        lastShown = std::max(lastShown, latestPresentation(written, packetSize_, sent, preroll_));
        countObjects(written, packetSize_, preroll_, video, sound);
    }

    // The packet at p that the end of the file cut.
    void keepCutPacket(ByteReader& in, int64_t p, int64_t fileSize) {
        cutBytes = uint64_t(fileSize - p);
        torn = true;
        // Only a packet that continues the chain: nothing behind it can confirm it.
        if (packetBytes == 0 || p != chainEnd_)
            return;
        QByteArray cut(int(fileSize - p), '\0');
        in.readAt(p, cut.data(), size_t(cut.size()));
        uint64_t kept = 0;
        const QByteArray rewritten = salvageCutPacket(cut, packetSize_, kept);
        if (rewritten.isEmpty())
            return;
        out_.write(rewritten);
        packetBytes += uint64_t(packetSize_);
        takeTimes(rewritten);
        cutBytes -= kept;
    }

    // The packet in packet_, which continues the chain, ran into zeroed damage: the objects
    // its payloads complete before the zeros are kept as for a cut packet (the sound frames
    // a hole's first packet still holds).
    bool keepZeroedPacket(int64_t next) {
        int64_t zeros = packetSize_;
        while (zeros > 0 && packet_[int(zeros - 1)] == '\0')
            --zeros;
        if (zeros == packetSize_)
            return false;
        uint64_t kept = 0;
        const QByteArray rewritten = salvageCutPacket(packet_.left(int(zeros)), packetSize_, kept);
        if (rewritten.isEmpty())
            return false;
        out_.write(rewritten);
        packetBytes += uint64_t(packetSize_);
        takeTimes(rewritten);
        gapBytes += uint64_t(packetSize_) - kept;
        ++packetsLost;
        video.holeBegins();
        sound.holeBegins();
        chainEnd_ = next;
        return true;
    }

    QVideoRepairThread& thread_;
    OutputFile& out_;
    int64_t packetSize_;
    uint64_t preroll_;
    QByteArray packet_;
    bool sendTimeSeen_ = false;
    int64_t chainEnd_ = -1;
};

// What the written output holds and lacks, for the driver. The pictures holes took go by the
// times either side of each; where the pace is unknown, by the whole packets lost, each with
// a piece of at least one picture or sound frame.
void reportAsfCounts(QVideoRepairThread& thread, const AsfPacketCopy& copy, uint64_t statedEnd, uint64_t preroll,
                     bool headerOwn) {
    const AsfObjects& video = copy.video;
    const AsfObjects& sound = copy.sound;
    uint64_t picturesCut = 0, soundCut = 0;
    if (headerOwn && statedEnd > preroll && statedEnd < uint64_t(UINT32_MAX)) {
        const double cutAway = double(statedEnd - preroll) - (std::max(video.end(), sound.end()) - double(preroll));
        if (cutAway > 0 && video.step() > 0)
            picturesCut = uint64_t(std::llround(cutAway / video.step()));
        if (cutAway > 0 && sound.step() > 0)
            soundCut = uint64_t(std::llround(cutAway / sound.step()));
    }
    const int64_t picturesInHoles = video.lostInHoles();
    const uint64_t holes = picturesInHoles >= 0 ? uint64_t(picturesInHoles) : copy.packetsLost;
    thread.containerLeftOut = {copy.gapBytes + copy.cutBytes, 0, true, holes + picturesCut, soundCut};
    thread.containerCut = copy.torn;
    thread.containerWritten = {video.count, sound.stream >= 0 ? sound.count : 0, video.step() / 1000.0,
                               sound.step() / 1000.0};
}

// ASF numbers its streams 1 to 127.
constexpr uint32_t kMostOtherStreams = 125;

// Whether the set holds a stream of that number already (a header copy met twice).
bool declaresStream(const AsfHeaderSet& set, int number) {
    if (number == streamNumber(set.videoStreamProperties) || number == streamNumber(set.audioStreamProperties))
        return true;
    for (int at = 0; at + kObjectHeader <= set.otherStreamProperties.size();) {
        const QByteArray object = set.otherStreamProperties.mid(at, int(le64(set.otherStreamProperties, at + 16)));
        if (object.size() < kObjectHeader)
            break;
        if (streamNumber(object) == number)
            return true;
        at += object.size();
    }
    return false;
}

}  // namespace

void ScanAsfHeader(QVideoRepairThread& thread, ByteReader& stream) {
    AsfHeaderSet& set = thread.asfHeaders;
    set.clear();
    asfHeaderComplete = false;
    // Past the end of the stream every read is zero and no GUID can match.
    const int64_t end = std::min(VideoLimits::kAsfHeaderSearch, stream.size());
    for (int64_t p = 0; p < end && !stopFlag; ++p) {
        const uint8_t* g = stream.window(p, 16);
        QByteArray copy;
        if (guidAt(g, DataObject)) {
            set.dataObjectFound = true;
            set.dataObjectTail = QByteArray(int(kDataTailSize), '\0');
            stream.readAt(p + kObjectHeader, set.dataObjectTail.data(), size_t(kDataTailSize));
        } else if (guidAt(g, FilePropertiesObject)) {
            copy = copyObject(stream, p, kFilePropertiesSize);
            // A packet length of 0 or one that differs from the minimum cannot drive the packet walk.
            if (!copy.isEmpty() && sanePacketSize(copy)) {
                set.fileProperties = copy;
                set.maxPacketSize = le32(copy, kMaxPacketSizeOffset);
            } else {
                copy.clear();
            }
        } else if (guidAt(g, ExtendedContentDescriptionObject)) {
            copy = copyObject(stream, p, kExtendedContentMin);
            if (!copy.isEmpty())
                set.extendedContentDescription = copy;
        } else if (guidAt(g, StreamPropertiesObject)) {
            const uint8_t* type = stream.window(p + kObjectHeader, 16);
            QByteArray* slot = nullptr;
            if (guidAt(type, VideoMedia) && set.videoStreamProperties.isEmpty())
                slot = &set.videoStreamProperties;
            else if (guidAt(type, AudioMedia) && set.audioStreamProperties.isEmpty())
                slot = &set.audioStreamProperties;
            copy = copyObject(stream, p, kStreamPropertiesMin);
            if (slot) {
                *slot = copy;
            } else if (!copy.isEmpty() && set.otherStreamCount < kMostOtherStreams &&
                       !declaresStream(set, streamNumber(copy))) {
                // Every further stream the header declares: its packets stay in the file.
                set.otherStreamProperties.append(copy);
                ++set.otherStreamCount;
            }
        } else if (guidAt(g, CodecListObject)) {
            copy = copyObject(stream, p, kCodecListMin);
            if (!copy.isEmpty())
                set.codecList = copy;
        } else if (guidAt(g, ContentDescriptionObject) && set.contentDescription.isEmpty()) {
            copy = copyObject(stream, p, kContentDescriptionMin);
            set.contentDescription = copy;
        }
        if (set.complete()) {
            asfHeaderComplete = true;
            repairResult = true;
            return;
        }
        // Resume at the copied object's last byte (the loop adds one more), so its body is
        // not searched for GUIDs and the next object is still met.
        if (!copy.isEmpty())
            p += copy.size() - 2;
    }
}

bool RebuildAsf(QVideoRepairThread& thread, const QString& workFolder) {
    AsfHeaderSet& set = thread.asfHeaders;
    // This path writes no scan log.
    thread.logHandle.close();
    if (!set.complete() || !sanePacketSize(set.fileProperties)) {
        set.clear();
        return false;
    }

    const QString outPath = workFolder + QLatin1Char('/') + thread.fileName;
    repairedVideoPaths.append(outPath);
    OutputFile out(outPath, OutputFile::Mode::Create);
    int filePropertiesAt = 0;
    int64_t headerSize = 0;
    out.write(buildAsfHeader(set, filePropertiesAt, headerSize));

    const int64_t fileSize = int64_t(thread.damagedFileSize);
    const int64_t packetSize = set.maxPacketSize;
    thread.setStageRange(fileSize >= 0x6400000 ? 0x6400000 : 5000000);
    // Players take the preroll off the play duration; without it a clip comes out the
    // preroll (seconds) short, or with no duration at all. Presentation times count the
    // preroll in already; a packet is sent before what it carries is shown.
    uint64_t preroll = le64(set.fileProperties, kPrerollOffset);
    if (preroll > UINT32_MAX)
        preroll = 0;
    AsfPacketCopy copy(thread, out, set, preroll);
    copy.run();
    const uint64_t packetBytes = copy.packetBytes;

    const uint64_t playEnd = std::max<uint64_t>(uint64_t(copy.lastSendTime) + preroll, copy.lastShown);
    auto patchLe = [&out](int64_t pos, uint64_t value) {
        QByteArray bytes;
        appendLe(bytes, value, 8);
        out.writeAt(pos, bytes.constData(), 8);
    };
    // A player counts the play duration from where each stream's first object is shown: an
    // output whose head was lost (every stream begins late) states the time it plays from
    // the latest of them on, so that no stream seems to run past its last object.
    uint64_t earliest = UINT64_MAX, latest = 0;
    for (const AsfObjects* o : {&copy.video, &copy.sound}) {
        if (o->stream >= 0 && o->count > 0) {
            earliest = std::min<uint64_t>(earliest, o->first);
            latest = std::max<uint64_t>(latest, o->first);
        }
    }
    const uint64_t lateStart = earliest != UINT64_MAX && earliest > preroll ? std::min(latest - preroll, playEnd) : 0;
    patchLe(filePropertiesAt + kPlayDurationOffset, (playEnd - lateStart) * 10000);
    patchLe(headerSize + 16, uint64_t(kDataObjectHeader) + packetBytes);
    // Sizes and counts copied from a sample describe the sample; players distrust a play
    // duration whose file size does not match, so they describe this file instead.
    const uint64_t packets = packetBytes / uint64_t(packetSize);
    // The length the damaged file's own header states (a sample's says nothing of it),
    // play duration less preroll, against where the kept objects end: what a cut took.
    const uint32_t flags = le32(set.fileProperties, kFlagsOffset);
    const bool broadcast = flags & kBroadcastFlag;
    const uint64_t statedEnd = broadcast ? 0 : le64(set.fileProperties, kPlayDurationOffset) / 10000;
    const bool headerOwn = !set.fromSample;
    // The output is a file whose size and length are now written: a broadcast's flag would
    // tell a player to disbelieve them.
    if (broadcast) {
        QByteArray cleared;
        appendLe(cleared, flags & ~kBroadcastFlag, 4);
        out.writeAt(filePropertiesAt + kFlagsOffset, cleared.constData(), 4);
    }
    patchLe(filePropertiesAt + kFileSizeOffset, uint64_t(headerSize + kDataObjectHeader) + packetBytes);
    patchLe(filePropertiesAt + kPacketCountOffset, packets);
    patchLe(headerSize + kObjectHeader + 16, packets);  // Total Data Packets after the File ID
    const bool written = out.close() && packetBytes > 0;
    set.clear();
    if (written) {
        reportAsfCounts(thread, copy, statedEnd, preroll, headerOwn);
    } else {
        // A header without packets plays nothing: no output rather than an empty one.
        QFile::remove(outPath);
        repairedVideoPaths.removeAll(outPath);
    }
    return written;
}

namespace {

bool asfRebuildJob(QVideoRepairThread& t, const ContainerJob& job) {
    // With a sample the header objects come from the sample, read in the damaged file's place.
    if (!job.samplePath.isEmpty()) {
        job.damaged.close();
        job.damaged.open(job.samplePath);
    }
    callHandler(t.handlers.containers.ScanAsfHeader, t, job.damaged);
    t.asfHeaders.fromSample = !job.samplePath.isEmpty();
    job.damaged.close();
    job.damaged.open(job.damagedPath);
    return std::exchange(asfHeaderComplete, false) && job.damaged.isOpen() && !stopFlag &&
           callHandler(t.handlers.containers.RebuildAsf, t, job.workFolder);
}

}  // namespace

const ContainerRebuild kAsfRebuild = [] {
    ContainerRebuild c;
    c.path = videosuffixes::RepairPath::Asf;
    c.sample = SampleUse::HeaderByName;
    c.judgedAgainstInput = true;
    c.rebuild = asfRebuildJob;
    return c;
}();
