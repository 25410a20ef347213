// The engine's proof of a picture skips the transform of the rows it does not show, but
// not their data: on damaged real photos it says what a full decode of the file says.
#include "engine_test_util.h"
#include "photo/engine/libjpeg_glue.h"
#include "photo/engine/scan_check.h"
#include "tests/support/run_tool.h"

#include <QFile>
#include <gtest/gtest.h>

#include <jpeglib.h>

namespace {

using namespace enginetest;
using namespace jpegglue;

// libjpeg's plain decode of every row at full size, with the engine's error handling.
scancheck::Result fullDecode(const QString& path) {
    scancheck::Result result;
    Job job(path);
    if (!job.opened())
        return result;
    jpeg_decompress_struct& cinfo = job.cinfo;
    const ErrorManager& err = job.err;
    std::vector<JSAMPLE> row;
    if (setjmp(job.err.jump)) {
        scancheck::Result failed;
        failed.warnings = err.warnings;
        return failed;
    }
    job.start();
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return result;
    jpeg_start_decompress(&cinfo);
    row.resize(size_t(cinfo.output_width) * size_t(cinfo.output_components));
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, rows, 1);
    jpeg_finish_decompress(&cinfo);
    result.decoded = true;
    result.warnings = err.warnings;
    result.frame.width = int(cinfo.image_width);
    result.frame.height = int(cinfo.image_height);
    result.rowsBeforeDamage =
        err.warnings == 0 ? int(cinfo.image_height)
        : cinfo.progressive_mode
            ? 0
            : int(std::min<JDIMENSION>(cinfo.image_height,
                                       err.firstWarningRow * JDIMENSION(cinfo.max_v_samp_factor * DCTSIZE)));
    return result;
}

TEST(ScanCheck, ReadsDamageAsAFullDecodeDoes) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    const QString restarts = cameras + "nikon-coolpix-e950.jpg";  // restart interval 100, 1x1
    QStringList photos = {restarts, cameras + "canon-digital-ixus.jpg",  // 2x1
                          cameras + "kodak-dc3400-zoom.jpg"};            // 2x2
    const QString progressive = scratch() + "/progressive.jpg";
    ASSERT_EQ(testsupport::runTool("jpegtran", {"-progressive", "-outfile", progressive, photos[1]}).exitCode, 0);
    photos << progressive;

    struct Damage {
        const char* name;
        double at, span;  // of the file's size
        char fill;        // 'n' noise, 'b' one flipped bit
        bool cut;         // the file ends at `at`, or at 80 % after a span
        int onlyCut;      // what the check says of it: 0 or 1, -1 where either may be right
        bool closed = false;  // the cut closed by an end of image, as the rebuild closes it
        int cleanToEnd = -1;  // what the check says of it, as onlyCut
    };
    const Damage damages[] = {
        {"healthy", 0, 0, 0, false, 0, false, 0},
        {"cut at 60 %", 0.6, 0, 0, true, 1, false, 1},
        {"cut at 60 %, closed", 0.6, 0, 0, true, 0, true, 1},
        {"cut at 97 %", 0.97, 0, 0, true, 1},
        {"zeros at 50 %", 0.5, 0.02, '\0', false, 0},
        {"0xFF at 50 %", 0.5, 0.02, '\xFF', false, 0},
        {"noise at 70 %", 0.7, 0.01, 'n', false, 0},
        {"a bit at 40 %", 0.4, 0, 'b', false, 0},
        {"noise at 45 %, cut at 80 %", 0.45, 0.01, 'n', true, -1},
    };
    uint32_t seed = 11;
    for (const QString& photo : photos) {
        const QByteArray clean = testsupport::readAll(photo);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << photo.toStdString();
        for (const Damage& d : damages) {
            SCOPED_TRACE(photo.toStdString() + ": " + d.name);
            QByteArray bytes = clean;
            const int at = int(d.at * clean.size());
            const int span = std::max(1, int(d.span * clean.size()));
            if (d.fill == 'b')
                bytes[at] = char(bytes[at] ^ 0x10);
            else if (d.span > 0)
                for (int i = at; i < at + span; ++i)
                    bytes[i] = d.fill == 'n' ? char((seed = seed * 1664525u + 1013904223u) >> 24) : d.fill;
            if (d.cut)
                bytes.truncate(d.span > 0 ? int(0.8 * clean.size()) : at);
            if (d.closed)
                bytes += "\xFF\xD9";
            const QString path = writeTemp(bytes, "damaged.jpg");

            const scancheck::Result check = scancheck::decode(path, int64_t(1) << 26);
            const scancheck::Result full = fullDecode(path);
            EXPECT_EQ(check.decoded, full.decoded);
            EXPECT_EQ(check.warnings, full.warnings);
            if (d.fill == '\0' && d.span > 0) {
                // Zeros decode without a warning: the rows from where the code reached them
                // are damaged, long before libjpeg warns.
                EXPECT_LE(check.rowsBeforeDamage, full.rowsBeforeDamage);
                EXPECT_LE(check.rowsBeforeDamage, full.frame.height * 0.65);
            } else {
                EXPECT_EQ(check.rowsBeforeDamage, full.rowsBeforeDamage);
            }
            EXPECT_EQ(check.frame.width, full.frame.width);
            EXPECT_EQ(check.frame.height, full.frame.height);
            // A file whose code runs past damage into its end of image is not a cut one.
            if (d.onlyCut >= 0) {
                EXPECT_EQ(check.onlyCut, d.onlyCut == 1);
            }
            if (d.cleanToEnd >= 0) {
                EXPECT_EQ(check.cleanToEnd, d.cleanToEnd == 1);
            }
            if (QString(d.name) == "healthy") {
                EXPECT_TRUE(check.clean());
            }
        }
    }
}

}  // namespace
