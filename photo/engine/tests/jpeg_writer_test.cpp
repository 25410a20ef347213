#include "engine_test_util.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"

#include <QImage>
#include <gtest/gtest.h>

using namespace enginetest;
using testsupport::JpegBuilder;
using testsupport::bytes;

namespace {

QImage pixels(const QByteArray& jpeg) {
    QImage img;
    img.loadFromData(jpeg, "JPEG");
    return img.convertToFormat(QImage::Format_RGB32);
}

int sosOffset(const QByteArray& jpeg) { return segmentOffset(jpeg, 0xDA); }

// A scan-data position whose byte is 0x00 and whose neighbours keep an 0xFF planted
// there a stray (not a stuffed zero, not a marker), from `from` on.
int strayablePosition(const QByteArray& jpeg, int from) {
    for (int i = std::max(from, sosOffset(jpeg) + 20); i + 1 < jpeg.size() - 2; ++i) {
        const uint8_t prev = uint8_t(jpeg[i - 1]), next = uint8_t(jpeg[i + 1]);
        if (jpeg[i] == 0 && prev != 0xFF && next >= 0x01 && next <= 0xBF)
            return i;
    }
    return -1;
}

QString outPath(const char* name) { return scratch() + "/" + name; }

}  // namespace

// Their metadata (JFIF, Exif with its thumbnail, comments) is kept as it stands.
TEST(RebuiltJpeg, CleanEncoderFilesComeBackByteForByte) {
    const QByteArray withComment = [] {
        QByteArray f = testsupport::readAll(testsupport::media("exif_thumb.jpg"));
        return f.insert(2, JpegBuilder().segment(0xFE, "made for a test").bytes());
    }();
    const std::vector<std::pair<const char*, QByteArray>> files = {
        {"baseline", testsupport::readAll(testsupport::media("baseline.jpg"))},
        {"optimized", testsupport::readAll(testsupport::media("optimized.jpg"))},
        {"progressive", testsupport::readAll(testsupport::media("progressive.jpg"))},
        {"grayscale", testsupport::readAll(testsupport::media("grayscale.jpg"))},
        {"exif-thumbnail-and-comment", withComment},
    };
    for (const auto& [name, source] : files) {
        SCOPED_TRACE(name);
        ASSERT_FALSE(source.isEmpty());
        const QByteArray out = rebuild(writeTemp(source, "clean.jpg"), outPath("clean-out.jpg"));
        EXPECT_EQ(out, source);
        EXPECT_FALSE(pixels(out).isNull());
    }
}

TEST(RebuiltJpeg, DamagedTypicalAcTableIsReplacedAndThePicturesMatch) {
    const QByteArray clean = testsupport::readAll(testsupport::media("baseline.jpg"));
    QByteArray damaged = clean;
    const int ac0 = segmentOffset(clean, 0xC4, 1);  // cjpeg: DC 0, AC 0, DC 1, AC 1
    ASSERT_GT(ac0, 0);
    ASSERT_EQ(uint8_t(clean[ac0 + 4]), 0x10);
    for (int i = ac0 + 30; i < ac0 + 150; i += 3)
        damaged[i] = char(uint8_t(damaged[i]) ^ 0x21);
    ASSERT_NE(pixels(damaged), pixels(clean));

    const QByteArray out = rebuild(writeTemp(damaged, "dht-damaged.jpg"), outPath("dht-out.jpg"));
    const QImage repaired = pixels(out);
    ASSERT_FALSE(repaired.isNull());
    EXPECT_EQ(repaired, pixels(clean));
    EXPECT_TRUE(testsupport::decodesCleanly(outPath("dht-out.jpg")));
}

// Damaged stuffed zeros (FF 00 turned into FF 37, FF FF ...) come back as FF 00, so the
// bit stream after them is where it was.
TEST(RebuiltJpeg, StraysAreMendedBackIntoStuffedZeros) {
    const QByteArray clean = testsupport::readAll(testsupport::media("baseline.jpg"));
    QByteArray damaged = clean;
    std::vector<int64_t> expected;
    const uint8_t followers[] = {0x37, 0xFF, 0x01, 0xD8};
    for (int at = sosOffset(clean) + 14, k = 0; k < 4; ++at) {
        at = clean.indexOf(bytes({0xFF, 0x00}), at);
        ASSERT_GT(at, 0);
        if (uint8_t(clean[at + 2]) == 0xFF)
            continue;  // keep each damage a lone stray
        damaged[at + 1] = char(followers[k]);
        expected.push_back(at - sosOffset(clean));
        // FF FF x: the second 0xFF is a stray of its own unless x makes it a marker.
        if (followers[k++] == 0xFF && jpegmarker::isStray(uint16_t(0xFF | uint8_t(clean[at + 2]) << 8)))
            expected.push_back(at + 1 - sosOffset(clean));
        at += 300;
    }
    const QString damagedPath = writeTemp(damaged, "stray.jpg");
    ASSERT_FALSE(testsupport::decodesCleanly(damagedPath));

    const QByteArray out = rebuild(damagedPath, outPath("stray-out.jpg"));
    EXPECT_EQ(strays(), expected);
    EXPECT_EQ(out, clean);
    EXPECT_TRUE(testsupport::decodesCleanly(outPath("stray-out.jpg")));
}

// The main image's strays stay in the list while its thumbnail is rebuilt; they belong
// to another scan and must not land in the thumbnail's data.
TEST(RebuiltJpeg, ThumbnailIsNotTouchedByTheMainImagesStrays) {
    const QByteArray thumb = testsupport::readAll(testsupport::media("grayscale.jpg"));
    const QByteArray main = testsupport::readAll(testsupport::media("baseline.jpg"));
    // A stray in the main image whose offset falls on a non-zero byte of the thumbnail's scan.
    int at = -1;
    for (int from = 0; at < 0 || thumb[sosOffset(thumb) + (at - sosOffset(main))] == 0; from = at + 1) {
        at = strayablePosition(main, from);
        ASSERT_GT(at, 0);
    }
    QByteArray damagedMain = main;
    damagedMain[at] = char(0xFF);
    scanFile(writeTemp(damagedMain, "main.jpg"));
    ASSERT_EQ(gState.strayOffsetList.size(), 1u);

    const QString thumbPath = writeTemp(thumb, "thumb.jpg");
    gState.tempImagePath = thumbPath;
    gState.readTempImage = 1;
    openForScan(thumbPath);
    jpg_repair().RescanSegmentsAlt(thumbPath, gState.currentFile, 0);
    // And one from far past the thumbnail's EOI.
    gState.strayOffsetList.push_back(StrayOffsetNode{int64_t(main.size())});
    {
        OutputFile out(outPath("thumb-out.jpg"));
        SaveFile().WriteRebuiltJpegAlt(out);
    }
    gState.readTempImage = 0;
    EXPECT_EQ(testsupport::readAll(outPath("thumb-out.jpg")), thumb);
}

TEST(RebuiltJpeg, OversizedAndInconsistentDhtSegmentsAreCopiedAsTheyStand) {
    QByteArray bigTable(2998, char(0x7F));
    bigTable[0] = 0x10;
    QByteArray wildCounts(98, char(0xFF));  // counts far past the segment
    wildCounts[0] = 0x00;
    const QByteArray file = JpegBuilder().soi()
                                .segment(0xDB, QByteArray(65, char(1)))
                                .segment(0xC0, bytes({8, 0, 8, 0, 8, 1, 1, 0x11, 0}))
                                .segment(0xC4, bigTable)
                                .segment(0xC4, wildCounts)
                                .segment(0xDA, bytes({1, 1, 0, 0, 0x3F, 0}))
                                .raw(QByteArray(32, char(0x33)))
                                .eoi()
                                .bytes();
    const QByteArray out = rebuild(writeTemp(file, "big-dht.jpg"), outPath("big-dht-out.jpg"));
    EXPECT_EQ(gState.dhtSegmentCount, 1);
    EXPECT_EQ(gState.dhtTableOffsets[0], -1);
    EXPECT_EQ(out, file);
}

TEST(RebuiltJpeg, OneTableDqtSegmentsKeepTheirTableIds) {
    const QByteArray clean = testsupport::readAll(testsupport::media("baseline.jpg"));
    // Table 1 defined before table 0: the rebuilt file must still define both.
    const int dqt0 = segmentOffset(clean, 0xDB, 0), dqt1 = segmentOffset(clean, 0xDB, 1);
    ASSERT_EQ(dqt1, dqt0 + 69);
    QByteArray swapped = clean;
    swapped.replace(dqt0, 138, clean.mid(dqt1, 69) + clean.mid(dqt0, 69));
    const QString path = writeTemp(swapped, "dqt-order.jpg");

    // Kept as they stand when nothing matches.
    EXPECT_EQ(rebuild(path, outPath("dqt-out.jpg")), swapped);

    // A matched first segment: the replacement (a template carries table id 0) takes the
    // id of the segment it replaces, else table 1 would never be defined.
    scanFile(path);
    QByteArray replacement = clean.mid(dqt1, 69);
    replacement[4] = 0;
    std::copy_n(replacement.constData(), 69, reinterpret_cast<char*>(gState.dqtReplacement.oneTable.data()));
    gState.dqtNoMatch = 0;
    {
        OutputFile out(outPath("dqt-replaced.jpg"));
        SaveFile().WriteRebuiltJpeg(out, 0);
    }
    EXPECT_EQ(gState.dqtNoMatch, 1);
    EXPECT_EQ(gState.dqtSingleTableCount, 2);
    const QByteArray out = testsupport::readAll(outPath("dqt-replaced.jpg"));
    EXPECT_EQ(out, swapped);
    EXPECT_TRUE(testsupport::decodesCleanly(outPath("dqt-replaced.jpg")));
    EXPECT_EQ(pixels(out), pixels(clean));
}

TEST(RebuiltJpeg, ListAndSourceEdges) {
    const QByteArray clean = testsupport::readAll(testsupport::media("baseline.jpg"));
    const QString path = writeTemp(clean, "edges.jpg");

    // Image 1 of a file holding one image: nothing but the fresh markers.
    scanFile(path);
    {
        OutputFile out(outPath("edge1.jpg"));
        SaveFile().WriteRebuiltJpeg(out, 1);
    }
    EXPECT_EQ(testsupport::readAll(outPath("edge1.jpg")), bytes({0xFF, 0xD8, 0xFF, 0xD9}));

    // A scan that runs to the end without EOI is kept whole and closed.
    const QByteArray cut = clean.left(clean.size() - 500);
    const QByteArray out = rebuild(writeTemp(cut, "cut.jpg"), outPath("cut-out.jpg"));
    EXPECT_EQ(out, cut + bytes({0xFF, 0xD9}));

    // A source that cannot be opened yields nothing.
    scanFile(path);
    gState.selectedFilePath = scratch() + "/missing.jpg";
    {
        OutputFile o(outPath("none.jpg"));
        SaveFile().WriteRebuiltJpeg(o, 0);
    }
    EXPECT_TRUE(testsupport::readAll(outPath("none.jpg")).isEmpty());
}

TEST(RebuiltJpeg, CopyRebuiltFileCopiesWholeFromTheStart) {
    QByteArray data;
    for (int i = 0; i < 200000; ++i)
        data.append(char(i * 7));
    gState.rebuiltFilePath = writeTemp(data, "rebuilt.bin");
    {
        OutputFile out(outPath("copy.bin"));
        SaveFile().CopyRebuiltFile(out);
    }
    EXPECT_EQ(testsupport::readAll(outPath("copy.bin")), data);
    gState.rebuiltFilePath = scratch() + "/absent.bin";
    {
        OutputFile out(outPath("copy2.bin"));
        SaveFile().CopyRebuiltFile(out);
    }
    EXPECT_TRUE(testsupport::readAll(outPath("copy2.bin")).isEmpty());
}
