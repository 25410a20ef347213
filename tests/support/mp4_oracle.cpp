/*
 * Walks the box tree of an ISO media file held whole in memory and works out where its samples
 * lie. readMovie finds moov, then goes down each trak to its sample tables and joins three of
 * them: sizes, chunk offsets and samples per chunk. Box positions are absolute file offsets
 * throughout, so a field is read at its box's start plus a fixed distance. A file that cannot be
 * opened or has no moov comes back with ok false.
 */
#include "tests/support/mp4_oracle.h"

#include <QFile>
#include <algorithm>

namespace testsupport {
namespace {

struct Reader {
    QByteArray d;
    uint32_t u32(int64_t p) const {
        // A read past either end gives 0 rather than failing, so a cut-off table yields zeros.
        if (p < 0 || p + 4 > d.size())
            return 0;
        return uint32_t(uint8_t(d[int(p)])) << 24 | uint32_t(uint8_t(d[int(p + 1)])) << 16 |
               uint32_t(uint8_t(d[int(p + 2)])) << 8 | uint8_t(d[int(p + 3)]);
    }
    uint64_t u64(int64_t p) const { return uint64_t(u32(p)) << 32 | u32(p + 4); }
    QByteArray type(int64_t p) const { return d.mid(int(p + 4), 4); }
};

// Children of a box: (offset of child, size, type).
struct Box { int64_t at; int64_t size; QByteArray type; int64_t header; };

// Lists the boxes lying side by side in [start, end). A 32-bit size of 1 means the real size
// follows the type as 64 bits, making the header 16 bytes; a size of 0 means the box runs to the
// end.
QVector<Box> children(const Reader& r, int64_t start, int64_t end) {
    QVector<Box> out;
    int64_t p = start;
    while (p + 8 <= end) {
        int64_t size = r.u32(p);
        int64_t header = 8;
        if (size == 1) {
            size = int64_t(r.u64(p + 8));
            header = 16;
        } else if (size == 0) {
            size = end - p;
        }
        // Stops at the first box that is smaller than its header or overruns its parent, keeping
        // those before it. This also ensures that p moves forward on each round.
        if (size < header || p + size > end)
            break;
        out.append({p, size, r.type(p), header});
        p += size;
    }
    return out;
}

// The result points into boxes, so the caller has to keep that vector alive and unchanged while
// using it.
const Box* find(const QVector<Box>& boxes, const char* type) {
    for (const Box& b : boxes)
        if (b.type == QByteArray(type, 4))
            return &b;
    return nullptr;
}

QVector<Box> inside(const Reader& r, const Box& b) { return children(r, b.at + b.header, b.at + b.size); }

}  // namespace

const OracleTrack* OracleMovie::track(const char* handler) const {
    for (const OracleTrack& t : tracks)
        if (t.handler == QByteArray(handler, 4))
            return &t;
    return nullptr;
}

QVector<OracleSample> OracleMovie::samplesInFileOrder() const {
    QVector<OracleSample> all;
    if (const OracleTrack* v = track("vide"))
        all += v->samples;
    if (const OracleTrack* s = track("soun"))
        all += s->samples;
    // Stable, so a video sample stays ahead of a sound sample at the same offset.
    std::stable_sort(all.begin(), all.end(), [](const OracleSample& a, const OracleSample& b) { return a.offset < b.offset; });
    return all;
}

OracleMovie readMovie(const QString& path) {
    OracleMovie m;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return m;
    Reader r{f.readAll()};
    const QVector<Box> top = children(r, 0, r.d.size());
    const Box* moov = find(top, "moov");
    if (!moov)
        return m;
    m.moovOffset = moov->at;
    m.moovSize = uint32_t(moov->size);
    const QVector<Box> moovKids = inside(r, *moov);
    if (const Box* mvhd = find(moovKids, "mvhd"))
        m.mvhdTypeOffset = mvhd->at + 4;
    for (const Box& trak : moovKids) {
        if (trak.type != "trak")
            continue;
        OracleTrack t;
        const QVector<Box> trakKids = inside(r, trak);
        if (const Box* tkhd = find(trakKids, "tkhd")) {
            const bool v1 = uint8_t(r.d[int(tkhd->at + 8)]) == 1;
            // Version 1 has 64-bit times and duration, which moves the later fields 12 bytes on.
            // Width and height are 16.16 fixed point: 0x07800000 >> 16 is 1920.
            const int64_t wh = tkhd->at + 8 + (v1 ? 88 : 76);
            t.width = r.u32(wh) >> 16;
            t.height = r.u32(wh + 4) >> 16;
        }
        const Box* mdia = find(trakKids, "mdia");
        if (!mdia)
            continue;
        const QVector<Box> mdiaKids = inside(r, *mdia);
        if (const Box* mdhd = find(mdiaKids, "mdhd")) {
            const bool v1 = uint8_t(r.d[int(mdhd->at + 8)]) == 1;
            t.timescale = r.u32(mdhd->at + 8 + (v1 ? 20 : 12));
        }
        if (const Box* hdlr = find(mdiaKids, "hdlr"))
            t.handler = r.d.mid(int(hdlr->at + 16), 4);
        const Box* minf = find(mdiaKids, "minf");
        // Held here: stbl points into it.
        const QVector<Box> minfKids = minf ? inside(r, *minf) : QVector<Box>();
        const Box* stbl = find(minfKids, "stbl");
        // A track without sample tables is still listed, with no samples, whereas one without mdia
        // is left out.
        if (!stbl) {
            m.tracks.append(t);
            continue;
        }
        const QVector<Box> st = inside(r, *stbl);
        QVector<uint32_t> sizes;
        uint32_t fixedSize = 0;
        if (const Box* stsd = find(st, "stsd")) {
            t.stsdSize = uint32_t(stsd->size);
            // The first sample entry starts 16 bytes in, after the box header, version and entry
            // count; type() skips that entry's own size field.
            t.codec = r.type(stsd->at + 16);
        }
        if (const Box* stsz = find(st, "stsz")) {
            const uint32_t fixed = r.u32(stsz->at + 12), n = r.u32(stsz->at + 16);
            fixedSize = fixed;
            // A nonzero common size stands for all n samples, and no table of sizes follows it.
            for (uint32_t i = 0; i < n; ++i)
                sizes.append(fixed ? fixed : r.u32(stsz->at + 20 + 4 * int64_t(i)));
        }
        QVector<uint64_t> chunks;
        if (const Box* stco = find(st, "stco")) {
            const uint32_t n = r.u32(stco->at + 12);
            for (uint32_t i = 0; i < n; ++i)
                chunks.append(r.u32(stco->at + 16 + 4 * int64_t(i)));
        } else if (const Box* co64 = find(st, "co64")) {
            const uint32_t n = r.u32(co64->at + 12);
            for (uint32_t i = 0; i < n; ++i)
                chunks.append(r.u64(co64->at + 16 + 8 * int64_t(i)));
        }
        struct Run { uint32_t firstChunk, perChunk; };
        QVector<Run> runs;
        if (const Box* stsc = find(st, "stsc")) {
            const uint32_t n = r.u32(stsc->at + 12);
            for (uint32_t i = 0; i < n; ++i)
                runs.append({r.u32(stsc->at + 16 + 12 * int64_t(i)), r.u32(stsc->at + 20 + 12 * int64_t(i))});
        }
        int sample = 0;
        // Places samples chunk by chunk until the chunks or the sizes run out.
        for (int c = 0; c < chunks.size() && sample < sizes.size(); ++c) {
            uint32_t per = 0;
            // Chunks count from 1 and a run holds until the next one starts, so the last match
            // wins. With runs {1, 3} and {4, 1}, chunks 1 to 3 hold three samples each and chunk 4
            // onwards holds one.
            for (const Run& run : runs)
                if (run.firstChunk <= uint32_t(c + 1))
                    per = run.perChunk;
            uint64_t pos = chunks[c];
            if (fixedSize && t.handler == "soun") {
                // PCM: a scanner logs a chunk's run of sample frames as one line.
                const uint32_t n = std::min<uint32_t>(per, uint32_t(sizes.size() - sample));
                // With 1024 sample frames of 4 bytes in a chunk, this adds one entry of 4096
                // bytes.
                t.samples.append({false, pos, n * fixedSize});
                sample += int(n);
                continue;
            }
            // Samples lie back to back in a chunk: one at 1000 with sizes 200 and 300 gives
            // offsets 1000 and 1200.
            for (uint32_t k = 0; k < per && sample < sizes.size(); ++k, ++sample) {
                t.samples.append({t.handler == "vide", pos, sizes[sample]});
                pos += sizes[sample];
            }
        }
        m.tracks.append(t);
    }
    m.ok = true;
    return m;
}

}  // namespace testsupport
