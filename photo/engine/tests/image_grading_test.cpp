/*
 * Checks which segment lists count as enough for a rebuild and how embedded thumbnails are copied
 * out. The grading tests run no scan: they put hand-made nodes and the table counters into gState
 * and read the grade, 1 or 0, from SaveFile. The copy test scans a real file first and then takes
 * its thumbnails one at a time through counters in SaveFile. The last test sends the same file
 * through the whole repair and looks at the output folder.
 */
#include "pipeline_test_util.h"
#include "tests/support/builders.h"

using namespace enginetest;
using namespace jpegmarker;
using testsupport::media;
using testsupport::readAll;

namespace {

struct Seg {
    uint16_t marker;
    uint16_t length;
};

std::deque<JpegSegmentNode> nodes(std::initializer_list<Seg> segs) {
    std::deque<JpegSegmentNode> out;
    for (const Seg& s : segs) {
        out.emplace_back();
        out.back().marker = s.marker;
        out.back().length = s.length;
    }
    return out;
}

// Lengths count the two length bytes: 67 is one 8-bit quantization table (2 + 65), 132 is two (2 +
// 2 * 65). The entries ending in 0 carry length 0, which spoils a DQT but not a comment.
const Seg kSoi{SOI, 0}, kEoi{EOI, 0}, kApp0{APP0, 16}, kApp1{APP1, 900}, kDqt{DQT, 67}, kDqt2{DQT, 132},
    kSof{SOF0, 17}, kDht{DHT, 31}, kSos{SOS, 12}, kCom0{COM, 0}, kDqt0{DQT, 0};

TEST(ImageGrading, GradesTheMarkersARebuildNeeds) {
    struct Case {
        const char* what;
        std::deque<JpegSegmentNode> list;
        int oneTableDqts;
        int expected;
    };
    const Case cases[] = {
        {"clean baseline", nodes({kSoi, kApp0, kApp1, kDqt, kDqt, kSof, kDht, kDht, kDht, kDht, kSos, kEoi}), 2, 1},
        {"no Huffman tables", nodes({kSoi, kApp0, kApp1, kDqt, kDqt, kSof, kSos, kEoi}), 2, 0},
        {"DQT of length 0", nodes({kSoi, kDqt0, kDqt, kSof, kDht, kSos, kEoi}), 2, 0},
        {"three one-table DQTs for two tables", nodes({kSoi, kDqt, kDqt, kDqt, kSof, kDht, kSos}), 3, 0},
        {"SOS before the tables is passed over", nodes({kSoi, kSos, kDqt2, kSof, kDht, kSos, kEoi}), 0, 1},
        {"empty comment inside the tables", nodes({kSoi, kDqt2, kCom0, kSof, kDht, kSos}), 0, 1},
        {"no scan", nodes({kSoi, kDqt2, kSof, kDht, kEoi}), 0, 0},
        {"tables on both sides of an APP segment", nodes({kSoi, kDqt2, kSof, kApp1, kDht, kSos}), 0, 1},
        {"empty list", {}, 0, 0},
    };
    // No scan fills these fields here. With the third component on table 1, two one-table DQTs
    // pass and three fail.
    gState.sofThirdComponentTq = 1;
    for (const Case& c : cases) {
        // Both graders get the same list, so they must agree on each case.
        gState.segmentList = c.list;
        gState.altSegmentList = c.list;
        gState.oneTableDqtCount = c.oneTableDqts;
        EXPECT_EQ(SaveFile().CheckImageMarkers(0), c.expected) << c.what;
        EXPECT_EQ(SaveFile().CheckImageMarkersAlt(0), c.expected) << c.what;
    }
    gState.segmentList.clear();
    gState.altSegmentList.clear();
}

TEST(ImageGrading, ImageOneIsTheImageAfterTheFirstCompleteOne) {
    gState.sofThirdComponentTq = 1;
    gState.oneTableDqtCount = 0;
    SaveFile save;
    // Only the second image lacks its DHT, so the head grades 1 and image 1 grades 0.
    gState.segmentList = nodes({kSoi, kDqt2, kSof, kDht, kSos, kEoi, kSoi, kDqt2, kSof, kSos, kEoi});
    EXPECT_EQ(save.CheckImageMarkers(0), 1);
    EXPECT_EQ(save.CheckImageMarkers(1), 0);
    EXPECT_EQ(save.CheckImageMarkers(2), 1);  // any other number grades from the head
    gState.segmentList = nodes({kSoi, kDqt2, kSof, kSos, kEoi, kSoi, kDqt2, kSof, kDht, kSos, kEoi});
    EXPECT_EQ(save.CheckImageMarkers(0), 1);  // the walk goes on into the second image
    EXPECT_EQ(save.CheckImageMarkers(1), 1);
    gState.segmentList = nodes({kSoi, kDqt2, kSof, kDht, kSos});
    EXPECT_EQ(save.CheckImageMarkers(1), 0);  // no complete first image: nothing to grade
    gState.segmentList.clear();
}

// A main image with a thumbnail in APP1 and another in APP2.
QByteArray twoCarriers() {
    const QByteArray main = readAll(media("baseline.jpg"));
    // The builder writes the SOI itself, so the main photo goes in from its third byte.
    return testsupport::JpegBuilder()
        .soi()
        .segment(0xE1, QByteArray("Exif\0\0", 6) + readAll(media("thumb_a.jpg")))
        .segment(0xE2, QByteArray("XMPL\0", 5) + readAll(media("thumb_b.jpg")))
        .raw(main.mid(2))
        .bytes();
}

TEST(EmbeddedImageCopy, TakesTheApp1ImageFirstAndTheApp2ImageNext) {
    scanFile(writeTemp(twoCarriers(), "two-carriers.jpg"));
    gState.currentFile.close();
    SaveFile save;
    // One image is allowed per carrier. The first copy uses up the APP1 count, the second the APP2
    // count, and the third finds both at 0 and writes nothing.
    save.app1Remaining = 1;
    save.app2Remaining = 1;
    const QString a = scratch() + "/copy-a.jpg", b = scratch() + "/copy-b.jpg", c = scratch() + "/copy-c.jpg";
    for (const QString& out : {a, b, c}) {
        OutputFile file(out);
        save.CopyEmbeddedImage(file, 0);
    }
    EXPECT_EQ(readAll(a), readAll(media("thumb_a.jpg")));
    EXPECT_EQ(readAll(b), readAll(media("thumb_b.jpg")));
    EXPECT_TRUE(readAll(c).isEmpty());  // both carriers used up
    EXPECT_EQ(save.app1Remaining, 0);
    EXPECT_EQ(save.app2Remaining, 0);
}

using TwoCarrierPipeline = PipelineRun;

TEST_F(TwoCarrierPipeline, GivesBothThumbnailsInTheirSlots) {
    repair(writeTemp(twoCarriers(), "carriers.jpg"));
    // The list gives thumbnails by bare name, although they lie in the "Thumbnail Repaired"
    // subfolder. The sizes below show which carrier filled which slot.
    EXPECT_EQ(gState.repairedFiles, QStringList({"/carriers.jpg", "/carriers_[T1].jpg", "/carriers_[T2].jpg"}));
    EXPECT_EQ(QImage(work + "/carriers.jpg").size(), QSize(320, 240));
    EXPECT_EQ(QImage(work + "/Thumbnail Repaired/carriers_[T1].jpg").size(), QSize(40, 30));
    EXPECT_EQ(QImage(work + "/Thumbnail Repaired/carriers_[T2].jpg").size(), QSize(56, 40));
}

}  // namespace
