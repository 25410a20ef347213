#include "video/mp4/recording_metadata.h"

#include "common/byte_reader.h"
#include "common/iso_box.h"
#include "video/engine/video_state.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sample_walk.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <algorithm>
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

namespace recordingmeta {
namespace {

// No camera writes metadata boxes this large; a larger one is damage, not a date.
constexpr int64_t kLargestMetadataBox = 4 << 20;
// An output's movie box is rewritten in memory: one of millions of samples still fits.
constexpr int64_t kLargestOutputMovie = 512 << 20;
// Timed-metadata tracks past these are hostile tables, not a phone's: such a track is left out.
constexpr size_t kMostTimedTracks = 8;
constexpr uint64_t kMostTimedSamples = 1 << 20;
constexpr int64_t kMostTimedBytes = 64 << 20;
constexpr int64_t kLargestTimedTrack = 48 << 20;  // a million samples' tables
// A zero run this long across a sample's edge is a lost sector, not the zeros of a value.
constexpr int64_t kTimedDamageRun = 256;

uint32_t be32(const char* p) {
    const auto* u = reinterpret_cast<const uint8_t*>(p);
    return uint32_t(u[0]) << 24 | uint32_t(u[1]) << 16 | uint32_t(u[2]) << 8 | u[3];
}
uint64_t be64(const char* p) { return uint64_t(be32(p)) << 32 | be32(p + 4); }
void putBe32(char* p, uint32_t v) {
    for (int k = 0; k < 4; ++k)
        p[k] = char(v >> (24 - 8 * k));
}
void putBe64(char* p, uint64_t v) {
    putBe32(p, uint32_t(v >> 32));
    putBe32(p + 4, uint32_t(v));
}

// One box inside a byte buffer: where it starts and ends, and its type.
struct Span {
    int64_t start = 0, end = 0;
    uint32_t type = 0;
};

// The boxes from `from` to `end` of a buffer, each with an 8-byte header stating a size
// that fits. ok is false where one does not: a tree the damage broke. A QuickTime user
// data box may close with a 32-bit zero.
struct Children {
    std::vector<Span> boxes;
    bool ok = true;
};
Children childrenOf(const QByteArray& b, int64_t from, int64_t end) {
    Children c;
    int64_t pos = from;
    while (pos + 8 <= end) {
        const uint32_t size = be32(b.constData() + pos);
        if (size < 8 || int64_t(size) > end - pos) {
            c.ok = size == 0 && end - pos == 4;
            return c;
        }
        c.boxes.push_back({pos, pos + size, be32(b.constData() + pos + 4)});
        pos += size;
    }
    c.ok = pos == end || (end - pos == 4 && be32(b.constData() + pos) == 0);
    return c;
}

QByteArray boxBytes(const QByteArray& b, const Span& s) { return b.mid(int(s.start), int(s.end - s.start)); }

// Whether a metadata box's tree reads whole: a QuickTime one ("hdlr" first) or an ISO
// full box, its children, and the items of its list.
bool metaReadsWhole(const QByteArray& meta) {
    const int64_t size = meta.size();
    int64_t first = 8;
    if (size >= 16 && be32(meta.constData() + 12) == fourcc("hdlr"))
        first = 8;
    else if (size >= 20 && be32(meta.constData() + 16) == fourcc("hdlr"))
        first = 12;
    else
        return false;
    const Children c = childrenOf(meta, first, size);
    if (!c.ok)
        return false;
    return std::all_of(c.boxes.begin(), c.boxes.end(), [&](const Span& s) {
        return s.type != fourcc("ilst") || childrenOf(meta, s.start + 8, s.end).ok;
    });
}

bool userDataReadsWhole(const QByteArray& udta) {
    if (udta.size() < 8)
        return false;
    const Children c = childrenOf(udta, 8, udta.size());
    // A muxer may keep its metadata box inside the user data.
    return c.ok && std::all_of(c.boxes.begin(), c.boxes.end(), [&](const Span& s) {
        return s.type != fourcc("meta") || metaReadsWhole(boxBytes(udta, s));
    });
}

// The whole box at `box` (read through the file), or empty where it is no box this keeps.
QByteArray wholeBox(ByteReader& in, const IsoBox& box) {
    if (!box.ok() || box.cut || box.toEnd || box.header != 8 || int64_t(box.size) > kLargestMetadataBox)
        return {};
    QByteArray bytes(int(box.size), '\0');
    if (in.readAt(box.start, bytes.data(), size_t(bytes.size())) != size_t(bytes.size()))
        return {};
    return bytes;
}

// The handler type ("vide", "soun", "meta"...) of a track in a buffer; 0 when none reads.
uint32_t handlerOf(const QByteArray& b, const Span& trak) {
    for (const Span& s : childrenOf(b, trak.start + 8, trak.end).boxes) {
        if (s.type != fourcc("mdia"))
            continue;
        for (const Span& h : childrenOf(b, s.start + 8, s.end).boxes)
            if (h.type == fourcc("hdlr") && h.end - h.start >= 20)
                return be32(b.constData() + h.start + 16);
    }
    return 0;
}

// The handler type a media box's own "hdlr" names, read through the file; 0: none.
uint32_t handlerIn(ByteReader& in, const IsoBox& mdia) {
    for (int64_t p = mdia.payload(); p + 8 <= mdia.end;) {
        const IsoBox child = readBoxHeader(in, p, mdia.end);
        if (!child.ok() || child.toEnd)
            return 0;
        if (in.u32be(child.typePos()) == fourcc("hdlr") && child.end - child.payload() >= 12)
            return in.u32be(child.payload() + 8);
        p = child.end;
    }
    return 0;
}

QByteArray boxHeader(uint32_t size, uint32_t type) {
    QByteArray h(8, '\0');
    putBe32(h.data(), size);
    putBe32(h.data() + 4, type);
    return h;
}

Span timedChild(const QByteArray& b, const Span& parent, uint32_t type, int64_t skip = 8) {
    if (parent.start < 0)
        return {-1, -1, 0};
    for (const Span& s : childrenOf(b, parent.start + skip, parent.end).boxes)
        if (s.type == type)
            return s;
    return {-1, -1, 0};
}

// Whether a sample is damage: wholly zero, or reached by a zero run as long as a lost sector
// across its first or last byte.
bool timedSampleDamaged(ByteReader& in, int64_t at, const QByteArray& sample) {
    if (sample.isEmpty())
        return false;
    if (std::all_of(sample.begin(), sample.end(), [](char c) { return c == 0; }))
        return true;
    const auto runAround = [&in](int64_t pos) {
        if (in.u8(pos) != 0)
            return int64_t(0);
        int64_t a = pos, z = pos + 1;
        while (a > 0 && pos - a < kTimedDamageRun && in.u8(a - 1) == 0)
            --a;
        while (z < in.size() && z - pos < kTimedDamageRun && in.u8(z) == 0)
            ++z;
        return z - a;
    };
    return runAround(at) >= kTimedDamageRun || runAround(at + sample.size() - 1) >= kTimedDamageRun;
}

// A timed-metadata track ("meta" handler, "mebx" entry) of the file with the samples its own
// tables place inside the file and the damage left whole. False where it is none, its tables
// do not read, or it would take more than budget bytes.
bool readTimedTrack(ByteReader& in, const IsoBox& box, int64_t budget, TimedTrack& t) {
    if (!box.ok() || box.cut || box.toEnd || box.header != 8 || int64_t(box.size) > kLargestTimedTrack)
        return false;
    t.trak = QByteArray(int(box.size), '\0');
    if (in.readAt(box.start, t.trak.data(), size_t(t.trak.size())) != size_t(t.trak.size()))
        return false;
    const QByteArray& b = t.trak;
    const Span trak{0, b.size(), fourcc("trak")};
    if (handlerOf(b, trak) != fourcc("meta") || timedChild(b, trak, fourcc("tkhd")).start < 0)
        return false;
    const Span mdia = timedChild(b, trak, fourcc("mdia"));
    const Span mdhd = timedChild(b, mdia, fourcc("mdhd"));
    const Span stbl = timedChild(b, timedChild(b, mdia, fourcc("minf")), fourcc("stbl"));
    const Span stsd = timedChild(b, stbl, fourcc("stsd"));
    const Span stts = timedChild(b, stbl, fourcc("stts"));
    const Span stsc = timedChild(b, stbl, fourcc("stsc"));
    const Span stsz = timedChild(b, stbl, fourcc("stsz"));
    Span stco = timedChild(b, stbl, fourcc("stco"));
    const int width = stco.start < 0 ? 8 : 4;
    if (stco.start < 0)
        stco = timedChild(b, stbl, fourcc("co64"));
    if (mdhd.end - mdhd.start < 32 || stsd.end - stsd.start < 24 || be32(b.constData() + stsd.start + 20) != fourcc("mebx") ||
        stts.end - stts.start < 16 || stsc.end - stsc.start < 16 || stsz.end - stsz.start < 20 || stco.end - stco.start < 16)
        return false;
    const bool wideMdhd = b.at(int(mdhd.start + 8)) == 1;
    if (wideMdhd && mdhd.end - mdhd.start < 44)
        return false;
    t.mediaTimescale = be32(b.constData() + mdhd.start + (wideMdhd ? 28 : 20));
    const auto u32 = [&b](int64_t at) { return be32(b.constData() + at); };
    const uint32_t fixedSize = u32(stsz.start + 12);
    const uint64_t n = u32(stsz.start + 16);
    if (t.mediaTimescale == 0 || n == 0 || n > kMostTimedSamples ||
        (fixedSize == 0 && uint64_t(stsz.end - stsz.start - 20) / 4 < n))
        return false;
    const auto sizeOf = [&](uint64_t i) { return fixedSize != 0 ? fixedSize : u32(stsz.start + 20 + int64_t(i) * 4); };

    std::vector<uint64_t> time(n), duration(n);
    uint64_t filled = 0, clock = 0;
    const uint64_t sttsCount = std::min<uint64_t>(u32(stts.start + 12), uint64_t(stts.end - stts.start - 16) / 8);
    for (uint64_t e = 0; e < sttsCount && filled < n; ++e) {
        const uint64_t count = u32(stts.start + 16 + int64_t(e) * 8), delta = u32(stts.start + 20 + int64_t(e) * 8);
        for (uint64_t k = 0; k < count && filled < n; ++k, ++filled, clock += delta) {
            time[filled] = clock;
            duration[filled] = delta;
        }
    }
    std::vector<int64_t> offset(n);
    uint64_t placed = 0;
    const uint64_t chunks = std::min<uint64_t>(u32(stco.start + 12), uint64_t(stco.end - stco.start - 16) / width);
    const uint64_t stscCount = std::min<uint64_t>(u32(stsc.start + 12), uint64_t(stsc.end - stsc.start - 16) / 12);
    for (uint64_t e = 0; e < stscCount && placed < n; ++e) {
        const int64_t entry = stsc.start + 16 + int64_t(e) * 12;
        const uint64_t first = u32(entry), perChunk = u32(entry + 4);
        const uint64_t next = std::min<uint64_t>(e + 1 < stscCount ? u32(entry + 12) : chunks + 1, chunks + 1);
        if (first < 1 || (e + 1 < stscCount && u32(entry + 12) <= first))
            return false;
        for (uint64_t chunk = first; chunk < next && placed < n; ++chunk) {
            const char* at = b.constData() + stco.start + 16 + int64_t(chunk - 1) * width;
            int64_t pos = width == 8 ? int64_t(std::min<uint64_t>(be64(at), uint64_t(INT64_MAX) >> 1)) : int64_t(be32(at));
            for (uint64_t k = 0; k < perChunk && placed < n; ++k, ++placed) {
                offset[placed] = pos;
                pos += sizeOf(placed);
            }
        }
    }
    if (filled < n || placed < n)
        return false;

    std::vector<uint64_t> keptTime;
    for (uint64_t i = 0; i < n && !stopFlag; ++i) {
        const uint32_t size = sizeOf(i);
        if (offset[i] + int64_t(size) > in.size())
            continue;  // past the end: lost
        if (int64_t(t.samples.size()) + int64_t(size) > budget)
            return false;
        QByteArray sample(int(size), '\0');
        if (in.readAt(offset[i], sample.data(), size) != size || timedSampleDamaged(in, offset[i], sample))
            continue;
        t.samples += sample;
        t.sizes.push_back(size);
        keptTime.push_back(time[i]);
    }
    if (keptTime.empty() || stopFlag)
        return false;
    // Each kept sample keeps its time: a lost one's time goes to the kept one ahead of it.
    const uint64_t end = time[n - 1] + duration[n - 1];
    t.leadingGap = keptTime.front();
    for (size_t j = 0; j < keptTime.size(); ++j) {
        const uint64_t lasts = (j + 1 < keptTime.size() ? keptTime[j + 1] : end) - keptTime[j];
        if (lasts > UINT32_MAX)
            return false;
        t.durations.push_back(uint32_t(lasts));
    }
    return true;
}

uint64_t rescaled(uint64_t v, uint32_t from, uint32_t to) {
    return from == 0 ? v : v / from * to + (v % from * to + from / 2) / from;
}

// The edit of a carried timed track: nothing shown for the time its lost first samples took,
// then its media, which starts at its first kept sample.
QByteArray timedEdits(uint64_t gap, uint64_t length) {
    const bool wide = length > UINT32_MAX;
    const int entries = gap > 0 ? 2 : 1;
    const int entrySize = wide ? 20 : 12;
    QByteArray elst = boxHeader(uint32_t(16 + entries * entrySize), fourcc("elst"));
    elst += QByteArray(8, '\0');
    elst[8] = char(wide ? 1 : 0);
    putBe32(elst.data() + 12, uint32_t(entries));
    const auto entry = [&](uint64_t duration, int64_t mediaTime) {
        QByteArray e(entrySize, '\0');
        if (wide) {
            putBe64(e.data(), duration);
            putBe64(e.data() + 8, uint64_t(mediaTime));
        } else {
            putBe32(e.data(), uint32_t(duration));
            putBe32(e.data() + 4, uint32_t(mediaTime));
        }
        putBe32(e.data() + entrySize - 4, 0x00010000);  // rate 1
        return e;
    };
    if (gap > 0)
        elst += entry(gap, -1);
    elst += entry(length > gap ? length - gap : 0, 0);
    return boxHeader(uint32_t(8 + elst.size()), fourcc("edts")) + elst;
}

// The sample table of a carried timed track: its sample entry, then its kept samples as one
// chunk at dataAt.
QByteArray timedSampleTable(const TimedTrack& t, const QByteArray& stsd, int64_t dataAt, bool wide) {
    QByteArray stts;
    uint32_t runs = 0;
    for (size_t i = 0; i < t.durations.size();) {
        size_t j = i;
        while (j < t.durations.size() && t.durations[j] == t.durations[i])
            ++j;
        QByteArray run(8, '\0');
        putBe32(run.data(), uint32_t(j - i));
        putBe32(run.data() + 4, t.durations[i]);
        stts += run;
        ++runs;
        i = j;
    }
    const auto fullBox = [](uint32_t type, const QByteArray& payload) {
        return boxHeader(uint32_t(12 + payload.size()), type) + QByteArray(4, '\0') + payload;
    };
    QByteArray count(4, '\0');
    putBe32(count.data(), runs);
    QByteArray stsc(16, '\0');
    putBe32(stsc.data(), 1);
    putBe32(stsc.data() + 4, 1);
    putBe32(stsc.data() + 8, uint32_t(t.sizes.size()));
    putBe32(stsc.data() + 12, 1);
    QByteArray stsz(8 + 4 * int(t.sizes.size()), '\0');
    putBe32(stsz.data() + 4, uint32_t(t.sizes.size()));
    for (size_t i = 0; i < t.sizes.size(); ++i)
        putBe32(stsz.data() + 8 + 4 * int(i), t.sizes[i]);
    QByteArray stco(wide ? 12 : 8, '\0');
    putBe32(stco.data(), 1);
    wide ? putBe64(stco.data() + 4, uint64_t(dataAt)) : putBe32(stco.data() + 4, uint32_t(dataAt));
    const QByteArray body = stsd + fullBox(fourcc("stts"), count + stts) + fullBox(fourcc("stsc"), stsc) +
                            fullBox(fourcc("stsz"), stsz) + fullBox(wide ? fourcc("co64") : fourcc("stco"), stco);
    return boxHeader(uint32_t(8 + body.size()), fourcc("stbl")) + body;
}

// A box of the buffer with its children passed through edit (which returns what stands for each).
template <typename Edit>
QByteArray timedRebuilt(const QByteArray& b, const Span& box, Edit edit) {
    QByteArray body;
    for (const Span& s : childrenOf(b, box.start + 8, box.end).boxes)
        body += edit(s);
    return boxHeader(uint32_t(8 + body.size()), box.type) + body;
}

// A timed track for the output: number id, describing track videoId (none: 0), its samples at
// dataAt, its durations in the output's movie timescale.
QByteArray timedTrackBox(const TimedTrack& t, uint32_t id, uint32_t videoId, uint32_t movieTimescale, int64_t dataAt,
                         bool wide) {
    const QByteArray& b = t.trak;
    uint64_t mediaLength = t.leadingGap;
    for (const uint32_t d : t.durations)
        mediaLength += d;
    const uint64_t length = rescaled(mediaLength, t.mediaTimescale, movieTimescale);
    const uint64_t gap = rescaled(t.leadingGap, t.mediaTimescale, movieTimescale);
    const auto keep = [&b](const Span& s) { return boxBytes(b, s); };
    return timedRebuilt(b, Span{0, b.size(), fourcc("trak")}, [&](const Span& s) -> QByteArray {
        if (s.type == fourcc("edts"))
            return {};  // written anew after the header
        if (s.type == fourcc("tkhd")) {
            QByteArray tkhd = boxBytes(b, s);
            const bool v1 = tkhd.at(8) == 1;
            if (tkhd.size() >= (v1 ? 44 : 32)) {
                putBe32(tkhd.data() + (v1 ? 28 : 20), id);
                if (v1)
                    putBe64(tkhd.data() + 36, length);
                else
                    putBe32(tkhd.data() + 28, uint32_t(std::min<uint64_t>(length, UINT32_MAX)));
            }
            return tkhd + timedEdits(gap, length);
        }
        if (s.type == fourcc("tref")) {
            if (videoId == 0)
                return {};
            // Every reference names the picture track: the recording's own numbers are not the output's.
            return timedRebuilt(b, s, [&](const Span& r) {
                QByteArray ref = boxBytes(b, r);
                for (int at = 8; at + 4 <= ref.size(); at += 4)
                    putBe32(ref.data() + at, videoId);
                return ref;
            });
        }
        if (s.type != fourcc("mdia"))
            return keep(s);
        return timedRebuilt(b, s, [&](const Span& mdiaChild) {
            if (mdiaChild.type != fourcc("minf"))
                return keep(mdiaChild);
            return timedRebuilt(b, mdiaChild, [&](const Span& minfChild) {
                if (minfChild.type != fourcc("stbl"))
                    return keep(minfChild);
                return timedSampleTable(t, boxBytes(b, timedChild(b, minfChild, fourcc("stsd"))), dataAt, wide);
            });
        });
    });
}

// A track with its user data replaced by `udta`.
QByteArray trackWith(const QByteArray& b, const Span& trak, const QByteArray& udta) {
    QByteArray body;
    for (const Span& s : childrenOf(b, trak.start + 8, trak.end).boxes)
        if (s.type != fourcc("udta"))
            body += boxBytes(b, s);
    body += udta;
    return boxHeader(uint32_t(body.size() + 8), fourcc("trak")) + body;
}

// Moves every chunk offset of a movie box (in a buffer) by delta. False where one would
// leave its table's range.
bool moveChunkOffsets(QByteArray& b, int64_t from, int64_t end, int64_t delta, int depth = 0) {
    const Children c = childrenOf(b, from, end);
    for (const Span& s : c.boxes) {
        const bool holds =
            s.type == fourcc("trak") || s.type == fourcc("mdia") || s.type == fourcc("minf") || s.type == fourcc("stbl");
        if (holds && depth < 4 && !moveChunkOffsets(b, s.start + 8, s.end, delta, depth + 1))
            return false;
        if ((s.type != fourcc("stco") && s.type != fourcc("co64")) || s.end - s.start < 16)
            continue;
        const int width = s.type == fourcc("co64") ? 8 : 4;
        const uint64_t count = std::min<uint64_t>(be32(b.constData() + s.start + 12), uint64_t(s.end - s.start - 16) / width);
        char* p = b.data() + s.start + 16;
        for (uint64_t k = 0; k < count; ++k, p += width) {
            const int64_t moved = (width == 8 ? int64_t(be64(p)) : int64_t(be32(p))) + delta;
            if (moved < 0 || (width == 4 && moved > int64_t(UINT32_MAX)))
                return false;
            width == 8 ? putBe64(p, uint64_t(moved)) : putBe32(p, uint32_t(moved));
        }
    }
    return true;
}

// The output's top-level movie box and whether media data lies behind it.
struct OutputMovie {
    int64_t start = -1, end = 0;
    bool dataBehind = false;
    bool tidy = false;  // its boxes end where the file does: a box appended after them reads
};
OutputMovie outputMovie(ByteReader& in) {
    OutputMovie m;
    int64_t pos = 0;
    while (pos + 8 <= in.size()) {
        const IsoBox box = readBoxHeader(in, pos, in.size());
        if (!box.ok())
            break;
        const uint32_t type = in.u32be(box.typePos());
        if (type == fourcc("moov")) {
            if (m.start >= 0 || box.header != 8 || box.cut || box.toEnd)
                return {};  // two movie boxes, or one this cannot rewrite
            m.start = box.start;
            m.end = box.end;
        } else if (type == fourcc("mdat") && m.start >= 0) {
            m.dataBehind = true;
        }
        if (box.toEnd || box.cut)
            return m;
        pos = box.end;
    }
    m.tidy = pos == in.size();
    return m;
}

}  // namespace

Metadata read(ByteReader& in, int64_t moovTypePos) {
    Metadata m;
    uint32_t movieTimescale = 0;
    std::vector<IsoBox> timed;
    const IsoBox moov = readBoxHeader(in, moovTypePos - 4, in.size());
    if (!moov.ok())
        return m;
    for (int64_t pos = moov.payload(); pos + 8 <= moov.end && !stopFlag;) {
        const IsoBox box = readBoxHeader(in, pos, moov.end);
        if (!box.ok() || box.toEnd || box.cut)
            break;
        const uint32_t type = in.u32be(box.typePos());
        if (type == fourcc("udta") && m.movieUserData.isEmpty()) {
            const QByteArray udta = wholeBox(in, box);
            if (userDataReadsWhole(udta))
                m.movieUserData = udta;
        } else if (type == fourcc("meta") && m.movieMeta.isEmpty()) {
            const QByteArray meta = wholeBox(in, box);
            if (metaReadsWhole(meta))
                m.movieMeta = meta;
        } else if (type == fourcc("mvhd") && box.end - box.payload() >= 20) {
            const bool wide = in.u8(box.payload()) == 1;
            m.created = wide ? in.u64be(box.payload() + 4) : in.u32be(box.payload() + 4);
            m.modified = wide ? in.u64be(box.payload() + 12) : in.u32be(box.payload() + 8);
            m.timesKnown = m.created != 0 || m.modified != 0;
            if (box.end - box.payload() >= (wide ? 24 : 16))
                movieTimescale = in.u32be(box.payload() + (wide ? 20 : 12));
        } else if (type == fourcc("trak")) {
            QByteArray udta;
            uint32_t handler = 0;
            for (int64_t p = box.payload(); p + 8 <= box.end;) {
                const IsoBox child = readBoxHeader(in, p, box.end);
                if (!child.ok() || child.toEnd || child.cut)
                    break;
                const uint32_t childType = in.u32be(child.typePos());
                if (childType == fourcc("udta") && udta.isEmpty())
                    udta = wholeBox(in, child);
                else if (childType == fourcc("mdia"))
                    handler = handlerIn(in, child);
                p = child.end;
            }
            QByteArray& slot = handler == fourcc("vide") ? m.videoUserData : m.soundUserData;
            if ((handler == fourcc("vide") || handler == fourcc("soun")) && slot.isEmpty() && userDataReadsWhole(udta))
                slot = udta;
            if (handler == fourcc("meta") && timed.size() < kMostTimedTracks)
                timed.push_back(box);
        }
        pos = box.end;
    }
    int64_t budget = kMostTimedBytes;
    for (size_t k = 0; k < timed.size() && movieTimescale != 0 && !stopFlag; ++k) {
        TimedTrack t;
        t.movieTimescale = movieTimescale;
        if (!readTimedTrack(in, timed[k], budget, t))
            continue;
        budget -= t.samples.size();
        m.timedTracks.push_back(std::move(t));
    }
    return m;
}

Metadata readOwn(const QString& path) {
    ByteReader in;  // read-only
    if (!in.open(path, samplewalk::windowFor(path)))
        return {};
    int64_t moov = samplewalk::locateMoov(in);
    if (moov < 0)
        moov = samplewalk::moovByName(in, [&in](int64_t at) { return !sampletracks::read(in, at).tracks.empty(); });
    return moov < 0 ? Metadata{} : read(in, moov);
}

bool carryInto(const QString& outputPath, const Metadata& m) {
    if (m.empty())
        return false;
    OutputMovie place;
    QByteArray old;
    {
        ByteReader in;
        if (!in.open(outputPath, samplewalk::windowFor(outputPath)))
            return false;
        place = outputMovie(in);
        if (place.start < 0 || place.end - place.start > kLargestOutputMovie)
            return false;
        old.resize(int(place.end - place.start));
        if (in.readAt(place.start, old.data(), size_t(old.size())) != size_t(old.size()))
            return false;
    }
    const Children children = childrenOf(old, 8, old.size());
    if (!children.ok)
        return false;
    // Timed tracks join an output that has none yet, under numbers no track of it uses.
    uint32_t movieTimescale = 0, videoId = 0, lastId = 0;
    bool timedThere = false;
    for (const Span& s : children.boxes) {
        if (s.type == fourcc("mvhd") && s.end - s.start >= 108) {
            const bool v1 = old.at(int(s.start + 8)) == 1;
            movieTimescale = be32(old.constData() + s.start + (v1 ? 28 : 20));
            const uint32_t next = be32(old.constData() + s.end - 4);  // 0 or all ones: not stated
            if (next != 0 && next != UINT32_MAX)
                lastId = std::max(lastId, next - 1);
        } else if (s.type == fourcc("trak")) {
            const Span tkhd = timedChild(old, s, fourcc("tkhd"));
            const bool v1 = tkhd.start >= 0 && old.at(int(tkhd.start + 8)) == 1;
            const uint32_t id = tkhd.end - tkhd.start >= 32 ? be32(old.constData() + tkhd.start + (v1 ? 28 : 20)) : 0;
            lastId = std::max(lastId, id);
            const uint32_t handler = handlerOf(old, s);
            if (handler == fourcc("vide") && videoId == 0)
                videoId = id;
            timedThere = timedThere || handler == fourcc("meta");
        }
    }
    const bool carryTimed = !m.timedTracks.empty() && place.tidy && !timedThere && movieTimescale != 0 &&
                            lastId < UINT32_MAX - kMostTimedTracks - 1;
    QByteArray body;
    bool videoDone = m.videoUserData.isEmpty(), soundDone = m.soundUserData.isEmpty();
    for (const Span& s : children.boxes) {
        if ((s.type == fourcc("udta") && !m.movieUserData.isEmpty()) || (s.type == fourcc("meta") && !m.movieMeta.isEmpty()))
            continue;
        QByteArray box = boxBytes(old, s);
        if (s.type == fourcc("mvhd") && carryTimed && box.size() >= 108)
            putBe32(box.data() + box.size() - 4, lastId + 1 + uint32_t(m.timedTracks.size()));
        if (s.type == fourcc("mvhd") && m.timesKnown && box.size() >= 28) {
            if (box.at(8) == 1) {
                putBe64(box.data() + 12, m.created);
                putBe64(box.data() + 20, m.modified);
            } else if (m.created <= UINT32_MAX && m.modified <= UINT32_MAX) {
                putBe32(box.data() + 12, uint32_t(m.created));
                putBe32(box.data() + 16, uint32_t(m.modified));
            }
        } else if (s.type == fourcc("trak")) {
            const uint32_t handler = handlerOf(old, s);
            if (handler == fourcc("vide") && !videoDone) {
                box = trackWith(old, s, m.videoUserData);
                videoDone = true;
            } else if (handler == fourcc("soun") && !soundDone) {
                box = trackWith(old, s, m.soundUserData);
                soundDone = true;
            }
        }
        body += box;
    }
    const QByteArray tail = m.movieUserData + m.movieMeta;

    // The timed tracks' samples go into a media data box of their own at the file's end. The
    // tables' size does not hang on where that lands, so the box is laid out before it is written.
    const int64_t fileSize = QFileInfo(outputPath).size();
    QByteArray timedData;
    for (const TimedTrack& t : m.timedTracks)
        timedData += carryTimed ? t.samples : QByteArray();
    const auto timedTracks = [&](int64_t dataAt, bool wide) {
        QByteArray traks;
        uint32_t id = lastId;
        for (size_t k = 0; carryTimed && k < m.timedTracks.size(); ++k) {
            traks += timedTrackBox(m.timedTracks[k], ++id, videoId, movieTimescale, dataAt, wide);
            dataAt += m.timedTracks[k].samples.size();
        }
        return traks;
    };
    const auto dataStart = [&](int64_t moovSize) {
        return (place.end == fileSize ? place.start + moovSize : fileSize + moovSize - int64_t(old.size())) + 8;
    };
    bool wide = false;
    int64_t moovSize = 8 + body.size() + timedTracks(0, false).size() + tail.size();
    if (dataStart(moovSize) + timedData.size() > int64_t(UINT32_MAX)) {
        wide = true;
        moovSize = 8 + body.size() + timedTracks(0, true).size() + tail.size();
    }
    const int64_t delta = moovSize - int64_t(old.size());
    if (place.dataBehind && delta != 0 && !moveChunkOffsets(body, 0, body.size(), delta))
        return false;
    const QByteArray moov = boxHeader(uint32_t(moovSize), fourcc("moov")) + body +
                            timedTracks(dataStart(moovSize), wide) + tail;
    const QByteArray timedBox = timedData.isEmpty() ? QByteArray()
                                                    : boxHeader(uint32_t(8 + timedData.size()), fourcc("mdat")) + timedData;

    QFile out(outputPath);
    if (place.end == fileSize) {
        // The movie box closes the file, as a muxer writing its index last leaves it: it
        // is rewritten where it stands, and put back as it was where that fails (a full disk).
        if (!out.open(QIODevice::ReadWrite) || !out.seek(place.start))
            return false;
        if (out.write(moov) == moov.size() && out.write(timedBox) == timedBox.size() &&
            out.resize(place.start + moov.size() + timedBox.size()) && out.flush())
            return true;
        out.unsetError();
        if (out.seek(place.start))
            out.write(old);
        out.resize(fileSize);
        return false;
    }
    if (!out.open(QIODevice::ReadOnly))
        return false;
    QSaveFile save(outputPath);
    if (!save.open(QIODevice::WriteOnly))
        return false;
    const auto copy = [&](int64_t from, int64_t to) {
        if (!out.seek(from))
            return false;
        for (int64_t pos = from; pos < to && !stopFlag;) {
            const QByteArray chunk = out.read(std::min<int64_t>(to - pos, 4 << 20));
            if (chunk.isEmpty() || save.write(chunk) != chunk.size())
                return false;
            pos += chunk.size();
        }
        return !stopFlag;
    };
    if (!copy(0, place.start) || save.write(moov) != moov.size() || !copy(place.end, fileSize) ||
        save.write(timedBox) != timedBox.size()) {
        save.cancelWriting();
        return false;
    }
    return save.commit();
}

}  // namespace recordingmeta

bool CarryRecordingMetadata(QVideoRepairThread& /*t*/, const QString& damagedPath, const QString& outputPath) {
    const recordingmeta::Metadata m = recordingmeta::readOwn(damagedPath);
    if (m.empty())
        return false;
    const bool carried = recordingmeta::carryInto(outputPath, m);
    qDebug().noquote() << "recording metadata" << (carried ? "carried into" : "not carried into") << outputPath;
    return carried;
}
