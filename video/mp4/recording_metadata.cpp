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
#include <cstring>
#include <vector>

namespace recordingmeta {
namespace {

// No camera writes metadata boxes this large; a larger one is damage, not a date.
constexpr int64_t kLargestMetadataBox = 4 << 20;
// An output's movie box is rewritten in memory: one of millions of samples still fits.
constexpr int64_t kLargestOutputMovie = 512 << 20;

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
};
OutputMovie outputMovie(ByteReader& in) {
    OutputMovie m;
    for (int64_t pos = 0; pos + 8 <= in.size();) {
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
            break;
        pos = box.end;
    }
    return m;
}

}  // namespace

Metadata read(ByteReader& in, int64_t moovTypePos) {
    Metadata m;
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
        }
        pos = box.end;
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
    QByteArray body;
    bool videoDone = m.videoUserData.isEmpty(), soundDone = m.soundUserData.isEmpty();
    for (const Span& s : children.boxes) {
        if ((s.type == fourcc("udta") && !m.movieUserData.isEmpty()) || (s.type == fourcc("meta") && !m.movieMeta.isEmpty()))
            continue;
        QByteArray box = boxBytes(old, s);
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
    body += m.movieUserData;
    body += m.movieMeta;
    QByteArray moov = boxHeader(uint32_t(body.size() + 8), fourcc("moov")) + body;
    const int64_t delta = int64_t(moov.size()) - int64_t(old.size());
    if (place.dataBehind && delta != 0 && !moveChunkOffsets(moov, 8, moov.size(), delta))
        return false;

    QFile out(outputPath);
    const int64_t fileSize = QFileInfo(outputPath).size();
    if (place.end == fileSize) {
        // The movie box closes the file, as a muxer writing its index last leaves it: it
        // is rewritten where it stands, and put back as it was where that fails (a full disk).
        if (!out.open(QIODevice::ReadWrite) || !out.seek(place.start))
            return false;
        if (out.write(moov) == moov.size() && out.resize(place.start + moov.size()) && out.flush())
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
    if (!copy(0, place.start) || save.write(moov) != moov.size() || !copy(place.end, fileSize)) {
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
