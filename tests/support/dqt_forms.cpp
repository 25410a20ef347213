/*
 * Makes JPEGs with cjpeg and reads or rewrites their quantization tables as raw bytes, without
 * decoding a picture. dqtSegments walks the header's markers, and dqtTables, withTablesZeroed and
 * mergeDqtSegments work from the offsets and bytes it collects. allDqtBytes searches the whole
 * file instead, so it also finds tables in embedded images that the walk steps over. cjpegAt runs
 * cjpeg once, or twice for three tables, because the first run supplies the base tables for the
 * second.
 */
#include "tests/support/dqt_forms.h"

#include "photo/quantization/dqt_standard.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"

#include <QFile>
#include <gtest/gtest.h>

namespace testsupport {

namespace {

// Big-endian, so 00 43 gives 67. The casts keep bytes above 0x7F from sign-extending where char is
// signed; p + 1 must lie inside b.
int u16(const QByteArray& b, int p) { return uint8_t(b[p]) << 8 | uint8_t(b[p + 1]); }

// cjpeg's -qtables reads natural (row-by-row) order.
QString naturalOrder(const QByteArray& zigzag) {
    int natural[64];
    for (int k = 0; k < 64; ++k)
        natural[dqt::kZigZag[size_t(k)]] = uint8_t(zigzag[k]);
    QString out;
    for (int i = 0; i < 64; ++i)
        out += QString::number(natural[i]) + (i % 8 == 7 ? "\n" : " ");
    return out;
}

QByteArray runCjpeg(const QStringList& args) {
    const QString source = media(QStringLiteral("dqt_source.ppm"));
    if (source.isEmpty())
        return {};
    const QString out = scratchDir() + QStringLiteral("/out.jpg");
    const ToolResult r = runTool(QStringLiteral("cjpeg"), args + QStringList{"-outfile", out, source}, 60 * 1000);
    if (r.exitCode != 0) {
        ADD_FAILURE() << "cjpeg " << args.join(' ').toStdString() << " failed: " << r.err.toStdString();
        return {};
    }
    return readAll(out);
}

}  // namespace

std::vector<DqtSegment> dqtSegments(const QByteArray& jpeg) {
    std::vector<DqtSegment> out;
    // Starts after the two-byte SOI marker.
    int p = 2;
    while (p + 4 <= jpeg.size() && uint8_t(jpeg[p]) == 0xFF && uint8_t(jpeg[p + 1]) != 0xDA) {
        const int length = u16(jpeg, p + 2);
        if (uint8_t(jpeg[p + 1]) == 0xDB)
            out.push_back({p, jpeg.mid(p, length + 2)});
        // The length counts its own two bytes but not the marker's, hence the extra 2: a one-table
        // segment has length 67 and takes 69 bytes.
        p += 2 + length;
    }
    return out;
}

std::vector<QByteArray> dqtTables(const QByteArray& jpeg) {
    std::vector<QByteArray> out;
    for (const DqtSegment& s : dqtSegments(jpeg))
        for (int q = 4; q + 65 <= s.bytes.size(); q += 65)
            out.push_back(s.bytes.mid(q + 1, 64));
    return out;
}

QByteArray withTablesZeroed(QByteArray jpeg) {
    // Each replacement has the size of what it replaces, so the offsets collected before the loop
    // stay valid.
    for (const DqtSegment& s : dqtSegments(jpeg))
        for (int q = 4; q + 65 <= s.bytes.size(); q += 65)
            jpeg.replace(s.offset + q + 1, 64, QByteArray(64, '\0'));
    return jpeg;
}

QByteArray allDqtBytes(const QByteArray& jpeg) {
    QByteArray out;
    for (int p = jpeg.indexOf("\xFF\xDB"); p >= 0 && p + 4 <= jpeg.size(); p = jpeg.indexOf("\xFF\xDB", p + 2)) {
        const int length = u16(jpeg, p + 2);
        // Each table takes 65 bytes, an id and 64 values, so valid lengths are 67, 132, 197 and so
        // on.
        if (length % 65 != 2 || length < 67 || p + 2 + length > jpeg.size())
            continue;
        // 8-bit tables with ids 0..3 only: an FF DB inside compressed data is no segment.
        bool plausible = true;
        for (int q = p + 4; q < p + 2 + length; q += 65)
            plausible = plausible && uint8_t(jpeg[q]) <= 3;
        if (plausible)
            out += jpeg.mid(p, length + 2);
    }
    return out;
}

QByteArray mergeDqtSegments(const QByteArray& jpeg, int count) {
    const std::vector<DqtSegment> segs = dqtSegments(jpeg);
    if (int(segs.size()) < count)
        return {};
    QByteArray body;
    for (int i = 0; i < count; ++i) {
        // 69 bytes means exactly one 8-bit table, and the offsets must be 69 apart because the
        // replacement below overwrites one unbroken span.
        if (segs[size_t(i)].bytes.size() != 69 || (i > 0 && segs[size_t(i)].offset != segs[size_t(i - 1)].offset + 69))
            return {};
        body += segs[size_t(i)].bytes.mid(4);
    }
    QByteArray merged("\xFF\xDB", 2);
    // For two tables the body is 130 bytes and the length 132, stored as 00 84; the file shrinks
    // by 4 bytes.
    merged.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xFF)).append(body);
    QByteArray out = jpeg;
    out.replace(segs[0].offset, 69 * count, merged);
    return out;
}

QByteArray cjpegAt(int quality, int tables, bool merged) {
    // Baseline: 8-bit tables, limited to 255 as the quality rule is, at every quality.
    QStringList args{"-baseline", "-quality", QString::number(quality)};
    if (tables == 3) {
        // The standard tables at 100 % (quality 50), written out for -qtables with the
        // chrominance table twice; cjpeg scales them for the quality.
        const std::vector<QByteArray> base = dqtTables(runCjpeg({"-quality", "50"}));
        if (base.size() != 2)
            return {};
        const QString file = scratchDir() + QStringLiteral("/tables.txt");
        writeAll(file, (naturalOrder(base[0]) + naturalOrder(base[1]) + naturalOrder(base[1])).toLatin1());
        args += {"-qtables", file, "-qslots", "0,1,2"};
    }
    const QByteArray jpeg = runCjpeg(args);
    // A failed run stays empty rather than going to the merge.
    return merged && !jpeg.isEmpty() ? mergeDqtSegments(jpeg, tables) : jpeg;
}

}  // namespace testsupport
