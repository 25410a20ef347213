/*
 * Alters media files on disk so that tests can feed broken or unusual input to a reader. The
 * simple helpers cut, zero, insert or remove bytes, and the box helpers first find a top-level box
 * and then pass its span to them. The two larger functions load the whole file, patch tables
 * inside the movie box in memory, and write the result back at the end. All of them change the
 * file they are given, so a test that wants to keep its source should work on a copy.
 */
#include "tests/support/damage.h"
#include "tests/support/mp4_oracle.h"

#include <QFile>
#include <QtEndian>
#include <algorithm>
#include <random>
#include <vector>

namespace testsupport {

// QFile::copy refuses to overwrite, hence the removal first. It also carries over the source's
// permissions, so a read-only sample would give a copy that the other helpers could not modify.
bool copyFile(const QString& src, const QString& dst) {
    QFile::remove(dst);
    if (!QFile::copy(src, dst))
        return false;
    return QFile::setPermissions(dst, QFile::ReadOwner | QFile::WriteOwner);
}

// A size beyond the current end makes the file longer instead.
bool truncateFile(const QString& path, int64_t newSize) { return QFile::resize(path, newSize); }

bool zeroRange(const QString& path, int64_t offset, int64_t length) {
    QFile f(path);
    // ReadWrite keeps the existing content, whereas WriteOnly alone would empty the file on
    // opening.
    if (!f.open(QIODevice::ReadWrite) || !f.seek(offset))
        return false;
    const QByteArray zeros(static_cast<int>(length), '\0');
    return f.write(zeros) == zeros.size();
}

bool pointChunksAtMovieBox(const QString& path, int first, int step) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray b = f.readAll();
    f.close();
    // The type code follows a 4-byte size, so this is the start of the box. A failed search gives
    // -5, which the check below catches.
    const int moov = b.indexOf("moov") - 4;
    // The video track is recognised by its vmhd box, and the nearest "trak" before that is the one
    // containing it.
    const int trak = b.lastIndexOf("trak", b.indexOf("vmhd"));
    const int stco = b.indexOf("stco", trak);
    if (moov < 0 || trak < 0 || stco < 0 || step <= 0)
        return false;
    auto* p = reinterpret_cast<uchar*>(b.data());
    const int chunks = int(qFromBigEndian<quint32>(p + stco + 8));
    // From the type code, the count is 8 bytes on and the entries start at 12. With first 1, step
    // 2 and five chunks, entries 1 and 3 are redirected to the first byte after the movie box's
    // header.
    for (int k = first; k < chunks; k += step)
        qToBigEndian<quint32>(quint32(moov + 8), p + stco + 12 + 4 * k);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(b) == b.size();
}

static bool rewrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// An unreadable file gives an empty array, the same as an empty file.
static QByteArray slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// An offset equal to the file size appends. Box sizes and chunk offsets stored in the file are not
// adjusted to the shift.
bool insertBytes(const QString& path, int64_t offset, const QByteArray& bytes) {
    QByteArray all = slurp(path);
    if (offset > all.size())
        return false;
    all.insert(static_cast<int>(offset), bytes);
    return rewrite(path, all);
}

bool removeRange(const QString& path, int64_t offset, int64_t length) {
    QByteArray all = slurp(path);
    // A range that runs past the end is refused as a whole, leaving the file untouched.
    if (offset + length > all.size())
        return false;
    all.remove(static_cast<int>(offset), static_cast<int>(length));
    return rewrite(path, all);
}

BoxSpan findTopLevelBox(const QString& path, const char* fourcc) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const int64_t end = f.size();
    int64_t pos = 0;
    while (pos + 8 <= end) {
        f.seek(pos);
        // Sixteen bytes cover the long header form. Near the end of the file fewer may arrive,
        // which is why the size is checked before the 64-bit field is read.
        const QByteArray h = f.read(16);
        auto u32 = [&](int i) {
            return uint32_t(uint8_t(h[i])) << 24 | uint32_t(uint8_t(h[i + 1])) << 16 | uint32_t(uint8_t(h[i + 2])) << 8 |
                   uint8_t(h[i + 3]);
        };
        // A size of 1 means that the real size follows as 64 bits, and 0 means that the box
        // reaches to the end of the file.
        int64_t size = u32(0);
        if (size == 1 && h.size() >= 16)
            size = int64_t(u32(8)) << 32 | u32(12);
        else if (size == 0)
            size = end - pos;
        // Tested before the size is judged, so a box with a nonsensical size is still found, and
        // its span is returned as stated.
        if (h.mid(4, 4) == QByteArray(fourcc, 4))
            return {pos, size};
        // A box cannot be smaller than its header, and a size of 0 or less would keep the walk
        // from advancing.
        if (size < 8)
            return {};
        pos += size;
    }
    return {};
}

bool cutTopLevelBox(const QString& path, const char* fourcc) {
    const BoxSpan box = findTopLevelBox(path, fourcc);
    return box.offset >= 0 && removeRange(path, box.offset, box.size);
}

bool truncateBeforeBox(const QString& path, const char* fourcc) {
    const BoxSpan box = findTopLevelBox(path, fourcc);
    return box.offset >= 0 && truncateFile(path, box.offset);
}

// Turns the 4-byte length before each video unit into one of 1 or 2 bytes, then corrects the sizes
// and offsets that depend on it. Work is done in memory, so a refused file stays unchanged. The
// media data must come before the movie box.
bool setNalLengthSize(const QString& path, int bytes) {
    const OracleMovie movie = readMovie(path);
    const OracleTrack* video = movie.track("vide");
    const BoxSpan mdat = findTopLevelBox(path, "mdat");
    QByteArray b = slurp(path);
    if (!movie.ok || !video || (bytes != 1 && bytes != 2) || mdat.offset < 0 || movie.moovOffset < mdat.offset)
        return false;
    // Points into b, so b must keep its length while p is in use. The shorter file is assembled
    // separately in out.
    auto* p = reinterpret_cast<uchar*>(b.data());
    const int moov = int(movie.moovOffset), moovEnd = moov + int(movie.moovSize);
    const int trak = b.lastIndexOf("trak", b.indexOf("vmhd", moov));
    // The length size sits in the low bits of avcC's fifth byte, of hvcC's 22nd.
    const int avc = b.indexOf("avcC", trak), hevc = b.indexOf("hvcC", trak);
    const int lengthByte = avc >= 0 ? avc + 8 : hevc >= 0 ? hevc + 25 : -1;
    const int stsz = b.indexOf("stsz", trak);
    // Proceeds only if lengths are 4 bytes now (low bits 3) and stsz lists a size per sample, with
    // a count that agrees with the samples read.
    if (trak < moov || lengthByte < 0 || stsz < 0 || stsz + 16 > moovEnd || (p[lengthByte] & 3) != 3 ||
        qFromBigEndian<quint32>(p + stsz + 8) != 0 || int(qFromBigEndian<quint32>(p + stsz + 12)) != video->samples.size())
        return false;
    // The field stores the length size minus one, so 0xFF becomes 0xFD for two bytes.
    p[lengthByte] = uchar((p[lengthByte] & 0xFC) | (bytes - 1));

    // Each video sample with its units reframed, in file order.
    struct Reframed {
        int64_t offset, size;
        QByteArray data;
    };
    std::vector<Reframed> samples;
    for (int k = 0; k < video->samples.size(); ++k) {
        const OracleSample& s = video->samples[k];
        QByteArray data;
        for (int64_t at = int64_t(s.offset), end = at + s.size; at < end;) {
            const uint32_t length = at + 4 <= end ? qFromBigEndian<quint32>(p + at) : 0;
            // Fails on a truncated or empty unit, one that overruns its sample, or one whose
            // length does not fit: over 255 for one byte, over 65535 for two.
            if (length == 0 || at + 4 + length > end || length >> (8 * bytes) != 0)
                return false;
            if (bytes == 2)
                data.append(char(length >> 8));
            data.append(char(length & 0xFF));
            data.append(b.mid(int(at + 4), int(length)));
            at += 4 + length;
        }
        // A sample with units of 100 and 200 bytes goes from 308 to 304 with 2-byte lengths.
        qToBigEndian<quint32>(quint32(data.size()), p + stsz + 16 + 4 * k);
        samples.push_back({int64_t(s.offset), int64_t(s.size), data});
    }
    std::sort(samples.begin(), samples.end(), [](const Reframed& x, const Reframed& y) { return x.offset < y.offset; });
    // Where a byte of the old media data lands: behind what the samples before it gave up.
    auto moved = [&samples](int64_t old) {
        // If a 308-byte sample at 1000 shrinks to 304, offset 1000 stays and 1308 becomes 1304.
        int64_t shrink = 0;
        for (const Reframed& s : samples)
            if (s.offset < old)
                shrink += s.size - s.data.size();
        return old - shrink;
    };
    // Covers the tables of every track, because other tracks' chunks shift too when they lie
    // behind shortened video samples.
    for (const char* table : {"stco", "co64"}) {
        // The second letter tells the two apart: "co64" has 64-bit entries, "stco" 32-bit ones.
        const bool wide = table[1] == 'o';
        for (int at = b.indexOf(table, moov); at >= 0 && at < moovEnd; at = b.indexOf(table, at + 4)) {
            const quint32 count = qFromBigEndian<quint32>(p + at + 8);
            for (quint32 i = 0; i < count && at + 12 + (i + 1) * (wide ? 8 : 4) <= quint32(moovEnd); ++i) {
                uchar* e = p + at + 12 + i * (wide ? 8 : 4);
                if (wide)
                    qToBigEndian<quint64>(quint64(moved(int64_t(qFromBigEndian<quint64>(e)))), e);
                else
                    qToBigEndian<quint32>(quint32(moved(int64_t(qFromBigEndian<quint32>(e)))), e);
            }
        }
    }
    const int64_t newMdat = moved(mdat.offset + mdat.size) - mdat.offset;
    if (qFromBigEndian<quint32>(p + mdat.offset) == 1)
        qToBigEndian<quint64>(quint64(newMdat), p + mdat.offset + 8);
    else
        qToBigEndian<quint32>(quint32(newMdat), p + mdat.offset);

    QByteArray out;
    int64_t cursor = 0;
    // Copies the bytes between samples unchanged and swaps in the reframed data, which needs the
    // samples in file order. Every patch to b has to be done by now, as the movie box is copied
    // from it last.
    for (const Reframed& s : samples) {
        out.append(b.mid(int(cursor), int(s.offset - cursor)));
        out.append(s.data);
        cursor = s.offset + s.size;
    }
    out.append(b.mid(int(cursor)));
    return rewrite(path, out);
}

// The standard fixes the output of mt19937 for a given seed, so a failing case can be repeated
// exactly.
QByteArray garbage(int size, uint32_t seed) {
    std::mt19937 rng(seed);
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>(rng() & 0xFF);
    return out;
}

}  // namespace testsupport
