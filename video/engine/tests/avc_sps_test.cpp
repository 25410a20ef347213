// The one H.264 parameter-set reader against the units a real encoder writes: scaling
// lists, cropping, interlaced coding, other chroma layouts and the picture-order types.
#include "video/engine/avc_sps.h"

#include "tests/support/media.h"
#include "tests/support/run_tool.h"

#include <QByteArray>
#include <QDir>
#include <QStringList>
#include <gtest/gtest.h>
#include <vector>

using namespace testsupport;

namespace {

// The first sequence parameter set of a two-picture libx264 encode of a test picture,
// from its NAL header up to the next start code; empty when ffmpeg could not make it.
QByteArray encodedSps(const QString& name, const QString& size, const QStringList& options) {
    const QString path = QDir(scratchDir()).filePath(name + QStringLiteral(".h264"));
    const ToolResult r = runTool(QStringLiteral("ffmpeg"),
                                 QStringList{"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                                             "testsrc2=size=" + size + ":rate=25:duration=0.08", "-c:v", "libx264",
                                             "-threads", "1"} +
                                     options + QStringList{"-f", "h264", path});
    if (r.exitCode != 0)
        return {};
    const QByteArray stream = readAll(path);
    for (int p = stream.indexOf(QByteArray("\0\0\1", 3)); p >= 0; p = stream.indexOf(QByteArray("\0\0\1", 3), p + 3)) {
        if ((stream[p + 3] & 0x1F) != 7)
            continue;
        const int end = stream.indexOf(QByteArray("\0\0\1", 3), p + 3);
        return stream.mid(p + 3, end < 0 ? -1 : end - p - 3);
    }
    return {};
}

// Exp-Golomb writer for the one unit no encoder here writes (picture-order type 1).
struct BitWriter {
    std::vector<uint8_t> bytes;
    int used = 8;
    void bit(uint32_t b) {
        if (used == 8) {
            bytes.push_back(0);
            used = 0;
        }
        bytes.back() |= uint8_t((b & 1) << (7 - used++));
    }
    void u(uint32_t v, int n) {
        for (int i = n - 1; i >= 0; --i)
            bit(v >> i);
    }
    void ue(uint32_t v) {
        const uint32_t x = v + 1;
        int n = 0;
        while ((x >> (n + 1)) != 0)
            ++n;
        u(0, n);
        u(x, n + 1);
    }
    void se(int32_t v) { ue(v > 0 ? uint32_t(2 * v - 1) : uint32_t(-2 * v)); }
};

// Baseline profile, picture-order type 1 with a three-entry cycle, 176x144, no VUI.
QByteArray orderTypeOneSps() {
    BitWriter w;
    w.u(0x67, 8);  // NAL header: SPS
    w.u(66, 8);    // Baseline
    w.u(0, 8);
    w.u(30, 8);
    w.ue(0);       // id
    w.ue(0);       // log2_max_frame_num - 4
    w.ue(1);       // picture-order type 1
    w.u(0, 1);
    w.se(-2);
    w.se(1);
    w.ue(3);
    w.se(2);
    w.se(-4);
    w.se(6);
    w.ue(1);       // max_num_ref_frames
    w.u(0, 1);
    w.ue(10);      // 11 x 9 macroblocks
    w.ue(8);
    w.u(1, 1);     // frames only
    w.u(1, 1);
    w.u(0, 1);     // no cropping
    w.u(0, 1);     // no VUI
    w.u(1, 1);     // stop bit
    return QByteArray(reinterpret_cast<const char*>(w.bytes.data()), int(w.bytes.size()));
}

struct SpsRow {
    const char* name;
    const char* size;
    QStringList options;
    uint32_t width, height, pocType;
    bool frameMbsOnly;
    uint32_t chroma;
};

TEST(AvcSps, ReadsWhatARealEncoderWrote) {
    // Quantiser matrices of 64 different values: every scaling list is coded in full.
    QStringList ramp;
    for (int v = 0; v < 64; ++v)
        ramp << QString::number(8 + v);
    const QString matrix = ramp.join(QLatin1Char(','));
    const std::vector<SpsRow> rows = {
        {"B-pictures: picture-order type 0", "320x240", {}, 320, 240, 0, true, 1},
        {"no B-pictures: picture-order type 2", "320x240", {"-x264-params", "bframes=0"}, 320, 240, 2, true, 1},
        {"cropped to 200x90", "200x90", {}, 200, 90, 0, true, 1},
        {"interlaced", "320x240", {"-x264-params", "interlaced=1"}, 320, 240, 0, false, 1},
        {"interlaced and cropped", "200x92", {"-x264-params", "interlaced=1"}, 200, 92, 0, false, 1},
        {"scaling lists in full", "320x240", {"-x264-params", "cqm8=" + matrix + ":cqm4=" + ramp.mid(0, 16).join(',')},
         320, 240, 0, true, 1},
        {"4:4:4 cropped, no B-pictures", "202x90", {"-pix_fmt", "yuv444p", "-x264-params", "bframes=0"}, 202, 90, 2,
         true, 3},
        {"4:2:2 interlaced", "320x240", {"-pix_fmt", "yuv422p", "-x264-params", "interlaced=1"}, 320, 240, 0, false, 2},
    };
    for (const SpsRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QByteArray unit = encodedSps(QString::fromLatin1(row.name).replace(' ', '_').remove(':'),
                                           QString::fromLatin1(row.size), row.options);
        ASSERT_FALSE(unit.isEmpty()) << "ffmpeg made no parameter set";
        AvcSps sps;
        ASSERT_TRUE(readAvcSps(reinterpret_cast<const uint8_t*>(unit.constData()), size_t(unit.size()), sps));
        EXPECT_TRUE(sps.sizeRead);
        EXPECT_EQ(sps.width, row.width);
        EXPECT_EQ(sps.height, row.height);
        EXPECT_EQ(sps.pocType, row.pocType);
        EXPECT_EQ(sps.frameMbsOnly, row.frameMbsOnly);
        EXPECT_EQ(sps.chromaFormat, row.chroma);
        // libx264 states its timing: two ticks a picture at 25 pictures a second.
        EXPECT_EQ(uint64_t(sps.timeScale), uint64_t(sps.tickUnits) * 50);
        EXPECT_GT(sps.tickUnits, 0u);
    }
    SCOPED_TRACE("picture-order type 1");
    const QByteArray unit = orderTypeOneSps();
    AvcSps sps;
    ASSERT_TRUE(readAvcSps(reinterpret_cast<const uint8_t*>(unit.constData()), size_t(unit.size()), sps));
    EXPECT_EQ(sps.pocType, 1u);
    EXPECT_TRUE(sps.sizeRead);
    EXPECT_EQ(sps.width, 176u);
    EXPECT_EQ(sps.height, 144u);
    EXPECT_EQ(sps.tickUnits, 0u);
}

// A unit cut anywhere, or not an SPS at all, is refused or read within its bytes.
TEST(AvcSps, CutOrForeignUnitsAreRefused) {
    const QByteArray unit = orderTypeOneSps();
    AvcSps sps;
    for (int n = 0; n < 4; ++n)
        EXPECT_FALSE(readAvcSps(reinterpret_cast<const uint8_t*>(unit.constData()), size_t(n), sps)) << n;
    QByteArray picture = unit;
    picture[0] = char(0x65);  // an IDR slice's header
    EXPECT_FALSE(readAvcSps(reinterpret_cast<const uint8_t*>(picture.constData()), size_t(picture.size()), sps));
    for (int n = 4; n < unit.size(); ++n) {
        if (readAvcSps(reinterpret_cast<const uint8_t*>(unit.constData()), size_t(n), sps)) {
            EXPECT_FALSE(sps.sizeRead && sps.width != 176u) << n;
        }
    }
}

}  // namespace
