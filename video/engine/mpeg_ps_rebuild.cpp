// MPEG program-stream rebuild. The header search keeps a system header's fields and a
// whole sequence header from the header source; the rebuild puts them in front of the
// damaged file's data from its first group of pictures on.
#include "video/engine/mpeg_ps_rebuild.h"
#include "video/engine/video_limits.h"

#include "common/byte_reader.h"
#include "video/engine/container_rebuild.h"
#include "video/engine/ac3_audio.h"
#include "video/engine/mpeg_audio.h"
#include "video/engine/rebuilt_output.h"
#include "video/engine/video_repair_thread.h"

#include <algorithm>
#include <map>
#include <vector>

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

bool isPacketOrEnd(ByteReader& r, int64_t p);

// Length of the pack header at p: MPEG-2 packs are 14 bytes plus their stuffing, MPEG-1
// packs 12. Muxers write a stuffing length with no stuffing behind it, or either form over
// the other's packets: the length a packet (or the end code) follows is the one believed.
int64_t packHeaderLength(ByteReader& r, int64_t p) {
    const bool mpeg2 = (r.u8(p + 4) >> 6) == 1;
    const int64_t stated = mpeg2 ? 14 + (r.u8(p + 13) & 0x07) : 12;
    if (isPacketOrEnd(r, p + stated) || p + stated >= r.size())
        return stated;
    for (int64_t other = 12; other <= 21; ++other)
        if (isPacketOrEnd(r, p + other))
            return other;
    return stated;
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
        const int64_t end = std::min(p + VideoLimits::kPsLargestSequenceHeader, limit);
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
    for (int64_t q = g - 12; q >= std::max(from, g - VideoLimits::kPsLargestSequenceHeader); --q) {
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

// A pack, a PES packet or the program end code starts at p.
bool isPacketOrEnd(ByteReader& r, int64_t p) {
    return r.u24be(p) == 0x000001 && r.u8(p + 3) >= 0xB9;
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
        if (next <= r.size() - 4 && isPacketOrEnd(r, next))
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

// Packets after damage in the middle of a program stream. The copy keeps every packet
// but takes out, of each video, MPEG audio and AC-3 stream (a DVD's, in the private
// stream), the one unit the damage cut: the picture from its start code before the damage
// to the next picture, GOP or sequence header behind it, and the sound frame the damage
// cut up to the next frame that a second one follows. Passed on, their pieces decode as
// garbage.
class DamageEdit {
public:
    explicit DamageEdit(ByteReader& r) : r_(r) {}

    // Walks the packets from `from` (a pack header) to the end. False when no damage lies
    // between them: the range is then copied as it stands.
    bool walk(int64_t from) {
        const int64_t size = r_.size();
        for (int64_t q = from; q >= 0 && q + 4 <= size && !stopFlag;) {
            if (!isPacketOrEnd(r_, q)) {
                const int64_t resume = nextPack(q + 1);
                spans_.push_back({q, resume});
                q = resume;
                continue;
            }
            Item it{q, 0, 0, r_.u8(q + 3), 0};
            if (it.id == 0xBA) {
                it.end = it.payload = q + packHeaderLength(r_, q);
            } else if (it.id == 0xB9) {
                it.end = it.payload = q + 4;
            } else {
                it.end = q + 6 + r_.u16be(q + 4);
                it.payload = carriesUnits(it.id) ? payloadStart(q, it.end) : it.end;
                // AC-3 behind the private stream's substream head (its number, the frames
                // that start in the packet, where the first starts): the substream number
                // names the stream.
                const int64_t sub = it.id == kPrivateStream1 ? payloadStart(q, it.end) : it.end;
                if (sub + 4 <= it.end && isAc3(r_.u8(sub))) {
                    it.id = r_.u8(sub);
                    it.payload = sub + 4;
                }
            }
            if (it.end > size) {
                torn = true;
                break;  // cut by the end of the file: the rest is copied as it stands
            }
            if (items_.size() >= VideoLimits::kPsMostItems)
                return false;  // too many to hold: copied as it stands
            if (carriesUnits(it.id)) {
                int64_t& length = streamLength_[it.id];
                it.es = length;
                length += it.end - it.payload;
                byStream_[it.id].push_back(items_.size());
            }
            items_.push_back(it);
            if (it.end + 4 <= size && !isPacketOrEnd(r_, it.end)) {
                const int64_t resume = nextPack(it.end);
                // Bytes behind the last packet (the zeros of a file never closed, an end
                // code's stuffing) cut nothing that could be told: copied as they stand.
                if (resume >= size)
                    break;
                spans_.push_back({it.end, resume});  // this packet ran into the damage
                q = resume;
            } else {
                q = it.end;
            }
        }
        walkedTo_ = items_.empty() ? from : items_.back().end;
        if (!spans_.empty() && spans_.back().to > walkedTo_)
            walkedTo_ = spans_.back().to;
        if (walkedTo_ > size)
            walkedTo_ = size;
        return !spans_.empty() && !stopFlag;
    }

    // Writes the walked range with the cut units left out; the rest of the file behind
    // it as it stands.
    bool write(OutputFile& out, uint64_t& pictureBytes, uint64_t& soundBytes) {
        for (size_t k = 0; k < spans_.size(); ++k) {
            pictureBytes += uint64_t(spans_[k].to - spans_[k].from);
            for (const auto& entry : streamLength_)
                if (k < VideoLimits::kPsMostUnitCuts && !stopFlag)
                    cutUnitOf(entry.first, spans_[k]);
        }
        for (const Item& it : items_) {
            if (stopFlag)
                return false;
            const auto drops = drops_.find(it.id);
            if (drops == drops_.end() || it.payload == it.end) {
                if (!CopyFileRange(r_, out, uint64_t(it.end - it.pos), it.pos))
                    return false;
                continue;
            }
            // The payload's pieces outside the dropped units, in stream offsets.
            const int64_t esEnd = it.es + (it.end - it.payload);
            std::vector<std::pair<int64_t, int64_t>> keep{{it.es, esEnd}};
            for (const auto& d : drops->second) {
                // Most of a stream's drops lie elsewhere: they cost this packet nothing.
                if (d.second <= it.es || d.first >= esEnd)
                    continue;
                std::vector<std::pair<int64_t, int64_t>> next;
                for (const auto& k : keep) {
                    if (k.second <= d.first || k.first >= d.second) {
                        next.push_back(k);
                        continue;
                    }
                    if (k.first < d.first)
                        next.push_back({k.first, d.first});
                    if (k.second > d.second)
                        next.push_back({d.second, k.second});
                }
                keep.swap(next);
            }
            int64_t kept = 0;
            for (const auto& k : keep)
                kept += k.second - k.first;
            const int64_t dropped = (it.end - it.payload) - kept;
            (isVideo(it.id) ? pictureBytes : soundBytes) += uint64_t(dropped);
            if (dropped > 0 && joins.size() < size_t(VideoLimits::kReadMostPlaces))
                joins.push_back(out.tell());
            if (kept == 0)
                continue;
            std::vector<uint8_t> header = r_.bytesAt(it.pos, size_t(it.payload - it.pos));
            const int64_t length = int64_t(header.size()) - 6 + kept;
            header[4] = uint8_t(length >> 8);
            header[5] = uint8_t(length);
            if (!out.write(header.data(), header.size()))
                return false;
            for (const auto& k : keep)
                if (!CopyFileRange(r_, out, uint64_t(k.second - k.first), it.payload + (k.first - it.es)))
                    return false;
        }
        const int64_t size = r_.size();
        return walkedTo_ >= size || CopyFileRange(r_, out, uint64_t(size - walkedTo_), walkedTo_);
    }

    // Units the damage took: at least one picture per damaged stretch (its bytes held
    // pictures even where no cut unit could be told), and each sound frame cut out.
    std::vector<int64_t> joins;  // where the output leaves a cut unit out
    bool torn = false;           // the file ends inside a packet

    uint64_t picturesCut() const {
        uint64_t cut = 0;
        for (const auto& d : drops_)
            if (isVideo(d.first))
                cut += d.second.size();
        return std::max<uint64_t>(cut, spans_.size());
    }
    uint64_t soundFramesCut() const {
        uint64_t cut = 0;
        for (const auto& d : drops_)
            if (isAudio(d.first) || isAc3(d.first))
                cut += d.second.size();
        return cut;
    }

private:
    struct Item {
        int64_t pos, end, payload;
        uint8_t id;
        int64_t es;  // offset of the payload in its stream
    };
    struct Span {
        int64_t from, to;
    };

    static bool isVideo(uint8_t id) { return (id & 0xF0) == 0xE0; }
    static bool isAudio(uint8_t id) { return (id & 0xE0) == 0xC0; }
    static constexpr uint8_t kPrivateStream1 = 0xBD;
    static bool isAc3(uint8_t substream) { return substream >= 0x80 && substream <= 0x87; }
    static bool carriesUnits(uint8_t id) { return isVideo(id) || isAudio(id) || isAc3(id); }

    int64_t nextPack(int64_t from) {
        const int64_t p = findCode(r_, kPackCode, from, r_.size());
        return p < 0 ? r_.size() : p;
    }

    // Behind the MPEG-2 header, or MPEG-1's stuffing, buffer size and time stamps.
    int64_t payloadStart(int64_t q, int64_t end) {
        int64_t p = q + 6;
        if ((r_.u8(p) >> 6) == 2)
            return std::min(end, p + 3 + r_.u8(p + 2));
        for (int k = 0; k < 16 && r_.u8(p) == 0xFF; ++k)
            ++p;
        if ((r_.u8(p) >> 6) == 1)
            p += 2;
        const uint8_t flags = r_.u8(p) >> 4;
        p += flags == 2 ? 5 : flags == 3 ? 10 : 1;
        return std::min(end, p);
    }

    // Stream offset of file position `at` in stream id: behind the payload bytes before it.
    int64_t streamOffsetAt(uint8_t id, int64_t at) const {
        const std::vector<size_t>& list = byStream_.at(id);
        const auto after =
            std::lower_bound(list.begin(), list.end(), at, [this](size_t k, int64_t p) { return items_[k].pos < p; });
        if (after == list.begin())
            return 0;
        const Item& it = items_[*(after - 1)];
        return std::max<int64_t>(it.es + (std::min(it.end, at) - it.payload), 0);
    }

    // The stream's bytes [from, to) gathered from its packets.
    QByteArray streamBytes(uint8_t id, int64_t from, int64_t to) {
        QByteArray bytes;
        const std::vector<size_t>& list = byStream_.at(id);
        auto k = std::upper_bound(list.begin(), list.end(), from, [this](int64_t e, size_t i) { return e < items_[i].es; });
        if (k != list.begin())
            --k;
        for (; k != list.end() && items_[*k].es < to; ++k) {
            const Item& it = items_[*k];
            const int64_t a = std::max(from, it.es), b = std::min(to, it.es + (it.end - it.payload));
            if (a >= b)
                continue;
            const std::vector<uint8_t> piece = r_.bytesAt(it.payload + (a - it.es), size_t(b - a));
            bytes.append(reinterpret_cast<const char*>(piece.data()), int(piece.size()));
        }
        return bytes;
    }

    // Length of the MPEG audio or AC-3 frame whose header is at b[j], 0 when none stands there.
    static int64_t audioFrameLength(const QByteArray& b, int64_t j, bool ac3) {
        const uint8_t* h = reinterpret_cast<const uint8_t*>(b.constData()) + j;
        if (ac3) {
            Ac3Header a;
            return j + 7 <= b.size() && readAc3Header(h, a) ? a.length : 0;
        }
        MpegAudioHeader m;
        if (j + 4 > b.size() || !readMpegAudioHeader(h, m))
            return 0;
        return m.length;
    }
    // A frame that two more follow back to back (or the end of the bytes): sound data
    // holds stray sync words, three in a row it does not.
    static bool sureFrameAt(const QByteArray& b, int64_t j, bool ac3) {
        for (int k = 0; k < 3; ++k) {
            if (j >= b.size())
                return k > 0;
            const int64_t length = audioFrameLength(b, j, ac3);
            if (length == 0)
                return false;
            j += length;
        }
        return true;
    }

    // Records the unit of stream id that the span cut, as a range of stream offsets.
    void cutUnitOf(uint8_t id, const Span& s) {
        const int64_t cutAt = streamOffsetAt(id, s.from), resumeAt = streamOffsetAt(id, s.to);
        const int64_t base = std::max<int64_t>(0, cutAt - VideoLimits::kPsUnitSearch);
        const QByteArray b = streamBytes(id, base, std::min(streamLength_[id], resumeAt + VideoLimits::kPsUnitSearch));
        const int64_t cut = cutAt - base, resume = resumeAt - base;
        int64_t from = cut, to = b.size();
        if (isVideo(id)) {
            for (int64_t j = cut - 4; j >= 0; --j)
                if (b.at(int(j)) == 0 && b.at(int(j + 1)) == 0 && b.at(int(j + 2)) == 1 && b.at(int(j + 3)) == 0) {
                    from = j;
                    break;
                }
            for (int64_t j = resume; j + 4 <= b.size(); ++j) {
                const uint8_t code = uint8_t(b.at(int(j + 3)));
                if (b.at(int(j)) == 0 && b.at(int(j + 1)) == 0 && b.at(int(j + 2)) == 1 &&
                    (code == 0x00 || code == 0xB3 || code == 0xB8)) {
                    to = j;
                    break;
                }
            }
        } else {
            // The frame chain from a sure frame before the damage up to the one it cut; where
            // the chain breaks before it (damage inside the last packet), from the break,
            // unless a sure frame follows again.
            const bool ac3 = isAc3(id);
            bool anchored = false;
            for (int64_t j = 0; j < cut;) {
                if (!anchored && !sureFrameAt(b, j, ac3)) {
                    ++j;
                    continue;
                }
                anchored = true;
                const int64_t length = audioFrameLength(b, j, ac3);
                if (length > 0 && j + length <= cut) {
                    j += length;
                    continue;
                }
                from = j;
                if (length > 0)
                    break;  // the frame the damage cut
                anchored = false;
                ++j;
            }
            for (int64_t k = resume; k < b.size(); ++k)
                if (sureFrameAt(b, k, ac3)) {
                    to = k;
                    break;
                }
        }
        if (to > from)
            drops_[id].push_back({base + from, base + to});
    }

    ByteReader& r_;
    std::vector<Item> items_;
    std::vector<Span> spans_;
    std::map<uint8_t, int64_t> streamLength_;
    std::map<uint8_t, std::vector<size_t>> byStream_;  // the items of each stream
    std::map<uint8_t, std::vector<std::pair<int64_t, int64_t>>> drops_;
    int64_t walkedTo_ = 0;
};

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
        !out.write(headers.sequenceHeader))
        return output.abandon();
    // From the first pack behind the group of pictures on, damage in the middle takes the
    // units it cut along. Whatever stands before the first pack took at least one
    // picture's data with it.
    const int64_t headLeftOut = dataStart > packPos ? packPos : dataStart;
    const int64_t nextPackPos = findCode(d, kPackCode, g, size);
    DamageEdit edit(d);
    uint64_t pictureBytes = uint64_t(headLeftOut), soundBytes = 0;
    if (nextPackPos < 0 || !edit.walk(nextPackPos)) {
        if (stopFlag || !CopyFileRange(d, out, uint64_t(size - g), g))
            return output.abandon();
    } else if (!CopyFileRange(d, out, uint64_t(nextPackPos - g), g) || !edit.write(out, pictureBytes, soundBytes)) {
        return output.abandon();
    }
    for (const int64_t at : edit.joins)
        t.noteOutputByte(at);
    t.containerCut = edit.torn;
    t.containerLeftOut = {pictureBytes, soundBytes, true,
                          std::max<uint64_t>(picturesBefore(d, headLeftOut), headLeftOut > 0) + edit.picturesCut(),
                          edit.soundFramesCut()};
    if (!output.finish())
        return false;
    if (!OutputSameAsInput(d, t.workFolder + QLatin1Char('/') + t.fileName))
        return true;
    t.containerLeftOut = {};
    t.notRepaired = NotRepairedWhy::NoBetterThanInput;
    return output.abandon();
}

namespace {

bool findPesStartCode(QVideoRepairThread& t, ContainerJob& job) {
    t.mpegSearchLimit = static_cast<uint64_t>(std::max<int64_t>(job.damagedSize, 0));
    if (job.damaged.isOpen()) {
        const auto isPesStart = [](const uint8_t* b) {
            return b[0] == 0 && b[1] == 0 && b[2] == 1 && (b[3] == 0xE0 || b[3] == 0xC0);
        };
        job.startCodeFound =
            findPosition(job.damaged, static_cast<int64_t>(t.mpegSearchLimit), isPesStart, [] {}) >= 0;
    }
    return !stopFlag;
}

bool mpegPsRebuildJob(QVideoRepairThread& t, const ContainerJob& job) {
    return callHandler(t.handlers.containers.RepairMpegPs, t, job.startCodeFound, job.headerSource(),
                       job.headerSourceSize());
}

}  // namespace

const ContainerRebuild kMpegPsRebuild = [] {
    ContainerRebuild c;
    c.path = videosuffixes::RepairPath::Mpeg;
    c.sample = SampleUse::Stream;
    c.sampleOpen = &QVideoRepairThread::mpegReferenceOpen;
    c.aviStatus = true;
    c.preScan = findPesStartCode;
    c.rebuild = mpegPsRebuildJob;
    return c;
}();
