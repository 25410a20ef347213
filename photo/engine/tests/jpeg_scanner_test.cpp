/*
 * Checks what the scanner records for JPEG files that are built byte by byte, written by an
 * encoder, taken from cameras or damaged at random. A test writes a file to the scratch folder,
 * scans it, and compares the segment list, stray offsets and counters left in gState. That state
 * is global and outlives a test, so tests that scan twice reset the engine in between, and tests
 * that change a run flag put it back. Further tests cover the rescans, the reset, the low-level
 * read helpers, and the limits on file size, nested images, list length and bytes read.
 */
#include "engine_test_util.h"
#include "photo/state/jpeg_limits.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"

#include <QDir>
#include <QMap>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <functional>
#include <gtest/gtest.h>

using namespace enginetest;
using namespace jpegmarker;
using testsupport::JpegBuilder;
using testsupport::bytes;

namespace {

QByteArray filled(int size, int value) { return QByteArray(size, char(value)); }

// Minimal segment bodies: enough for the scanner, not meant to decode.
QByteArray app0() { return QByteArray("JFIF\0\1\1\0\0\1\0\1\0\0", 14); }
// One table: the id byte and 64 values of 1. With the two length bytes the segment length is 67,
// or 0x43.
QByteArray dqt(int id) { QByteArray b(65, char(1)); b[0] = char(id); return b; }
// A 16x16 frame with three components. The final 1 is the quantization table of the third
// component, which the scanner keeps in sofThirdComponentTq.
QByteArray sof0() { return bytes({8, 0, 16, 0, 16, 3, 1, 0x22, 0, 2, 0x11, 1, 3, 0x11, 1}); }
// One DC table: the class/id byte, 16 counts that add up to 12, then the 12 values 0 to 11. The
// counts must match the values for the segment to be filled exactly.
QByteArray dht() { return bytes({0, 0, 1, 5, 1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}); }
// Ten bytes, so the whole segment takes 14 with its marker and length. The expected stray offsets
// are written as 14 plus an index into the scan data for this reason.
QByteArray sos() { return bytes({3, 1, 0, 2, 0x11, 3, 0x11, 0, 0x3F, 0}); }

// A small image as a thumbnail inside APP1 would carry it.
QByteArray thumbnail() {
    return JpegBuilder().soi().segment(0xDB, dqt(0)).segment(0xC0, sof0()).segment(0xC4, dht())
        .segment(0xDA, sos()).raw(filled(40, 0x55)).eoi().bytes();
}
// The 20 zero bytes stand where the TIFF structure would be. No tag points to the thumbnail, so
// the scanner has to find it by its markers.
QByteArray exifApp1(const QByteArray& images) { return QByteArray("Exif\0\0", 6) + filled(20, 0) + images; }

// SOI, optional APP segments, tables, frame, scan, `data`, EOI.
JpegBuilder photo(const QByteArray& apps, const QByteArray& data = filled(64, 0x5A)) {
    // The EOI is left to the caller, so that a case can also test a photo whose end is missing or
    // add bytes behind it.
    JpegBuilder b;
    b.soi().raw(apps).segment(0xDB, dqt(0)).segment(0xC0, sof0()).segment(0xC4, dht()).segment(0xDA, sos()).raw(data);
    return b;
}
QByteArray app(uint8_t code, const QByteArray& payload) { return JpegBuilder().segment(code, payload).bytes(); }

// One built file and what its scan must leave behind. Stray offsets count from the SOS marker, and
// `more` may be null when the lists say enough.
struct ScanCase {
    const char* name;
    QByteArray file;
    std::vector<uint16_t> markers;
    int damagedFlag;
    std::vector<int64_t> strays;
    std::function<void(const QByteArray&)> more;  // further checks, given the file
};

// The parameter is an index into scanCases(), which builds the table anew on each call.
class ScannerCases : public ::testing::TestWithParam<int> {};

// The cases come in pairs around a limit where there is one. Two embedded images still walk
// normally but three do not, and a DHT of length 418 is kept where 419 is skipped. 418 is the size
// of the four typical tables in one segment: 2 + 29 + 179 + 29 + 179.
std::vector<ScanCase> scanCases() {
    const QByteArray normal = photo(app(0xE0, app0()) + app(0xE1, exifApp1(thumbnail()))).eoi().bytes();
    // The DQT claims 198 bytes but carries a 65-byte body. Three 8-bit tables would take 197, so
    // the length fits no whole number of them.
    const QByteArray badThumb = JpegBuilder().soi().segmentWithLength(0xDB, 198, dqt(0)).raw(filled(20, 1)).eoi().bytes();
    const QByteArray gap = filled(4, 0);
    const QByteArray twoThumbs = app(0xE1, exifApp1(thumbnail() + gap + thumbnail()));
    const QByteArray threeThumbs = app(0xE1, exifApp1(thumbnail() + gap + thumbnail() + gap + thumbnail()));
    // Stuffed zeros (index 1) and restart markers (4 and 7) are normal scan data. The strays are
    // the 0xFF at 10, 13 and 16. The one at 17 is not, because it forms a stuffed pair with the
    // 0x00 after it.
    const QByteArray strayData = bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56, 0xFF, 0xD7, 0x78, 0xFF, 0xD8,
                                        0x9A, 0xFF, 0x01, 0xBC, 0xFF, 0xFF, 0x00, 0xDE});
    // A camera's trailer behind the image: 0xFF bytes there are no strays of the image.
    const QByteArray trailer = bytes({0xFF, 0x01, 0x00, 0xFF, 0xFF, 0xFF, 0xD9, 0x00});
    return {
        {"NormalPhotoWithExifThumbnail", normal, {SOI, APP0, APP1, DQT, SOF0, DHT, SOS, EOI}, 0, {},
         [](const QByteArray& f) {
             // app1Count goes up by two for each nested image, so a single thumbnail gives 2 and a
             // pair gives 4.
             const JpegSegmentNode& app1 = gState.segmentList[2];
             EXPECT_EQ(app1.app1Count, 2);
             const int thumbAt = f.indexOf(thumbnail());
             EXPECT_EQ(app1.nestedStart[0], thumbAt);
             EXPECT_EQ(app1.nestedLength[0], thumbnail().size());
             EXPECT_EQ(gState.embeddedImageFound, 1);
         }},
        {"LeadingBytesNotSoi", QByteArray("xx") + normal, {}, 1, {}, nullptr},
        {"NestedDqtLength198IsNoImage", photo(app(0xE1, exifApp1(badThumb))).eoi().bytes(),
         {SOI, APP1, DQT, SOF0, DHT, SOS, EOI}, 0, {},
         [](const QByteArray&) { EXPECT_EQ(gState.segmentList[1].app1Count, 0); }},
        {"TwoEmbeddedImagesWalkNormally", photo(twoThumbs).eoi().bytes(), {SOI, APP1, DQT, SOF0, DHT, SOS, EOI}, 0, {},
         [](const QByteArray&) { EXPECT_EQ(gState.segmentList[1].app1Count, 4); }},
        {"TwoEmbeddedImagesInABadFrameAreMany", photo(twoThumbs).bytes(), {SOI, SOI, SOI}, 1, {}, nullptr},
        {"ThreeEmbeddedImagesAreMany", photo(threeThumbs).eoi().bytes(), {SOI, SOI, SOI, SOI}, 1, {},
         [](const QByteArray& f) {
             // The main image steps over its APP1 to its own EOI; each thumbnail is one image.
             EXPECT_EQ(gState.segmentList[0].nestedLength[0], f.size());
             // In a file of many images a node stands for a whole image, not a segment, and its
             // first nested entry holds that image's start and length.
             const int first = f.indexOf(thumbnail());
             EXPECT_EQ(gState.segmentList[1].nestedStart[0], first);
             EXPECT_EQ(gState.segmentList[1].nestedLength[0], thumbnail().size());
             EXPECT_EQ(gState.segmentList[1].soiCount, 2);
         }},
        {"ThreeEmbeddedImagesBackToBackAreMany",
         photo(app(0xE1, exifApp1(thumbnail() + thumbnail() + thumbnail()))).eoi().bytes(), {SOI, SOI, SOI, SOI}, 1,
         {}, nullptr},
        {"SecondSoiAtTopLevel", JpegBuilder().soi().segment(0xE0, app0()).raw(photo({}).bytes()).eoi().bytes(),
         {SOI, APP0, SOI, EOI}, 0, {},
         [](const QByteArray& f) {
             // The first SOI takes 2 bytes and the APP0 segment 18, so the second SOI lies at 20.
             // Its image is recorded as one span up to the EOI, and its own tables and scan get no
             // nodes.
             const JpegSegmentNode& second = gState.segmentList[2];
             EXPECT_EQ(second.nestedStart[0], 20);
             EXPECT_EQ(second.nestedLength[0], f.size() - 20);
             EXPECT_EQ(second.soiCount, 2);
             EXPECT_EQ(second.nestedFlag, 1);
         }},
        {"Dht418IsKept", JpegBuilder().soi().segment(0xDB, dqt(0)).segmentWithLength(0xC4, 418, filled(416, 0))
                             .segment(0xC0, sof0()).segment(0xDA, sos()).raw(filled(8, 1)).eoi().bytes(),
         {SOI, DQT, DHT, SOF0, SOS, EOI}, 0, {},
         [](const QByteArray&) { EXPECT_EQ(gState.dhtSegmentCount, 1); }},
        {"Dht419BeforeTablesIsSkipped", JpegBuilder().soi().segmentWithLength(0xC4, 419, filled(417, 0))
                                            .segment(0xDB, dqt(0)).segment(0xC0, sof0()).segment(0xC4, dht())
                                            .segment(0xDA, sos()).raw(filled(8, 1)).eoi().bytes(),
         {SOI, DQT, SOF0, DHT, SOS, EOI}, 0, {},
         [](const QByteArray&) { EXPECT_EQ(gState.dhtSegmentCount, 1); }},
        {"StrayBytesInScanData", photo({}, strayData).eoi().bytes(), {SOI, DQT, SOF0, DHT, SOS, EOI}, 0,
         {14 + 10, 14 + 13, 14 + 16}, nullptr},
        {"TheFirstEoiEndsTheImage", photo({}).eoi().raw(trailer).bytes(), {SOI, DQT, SOF0, DHT, SOS, EOI}, 0, {},
         [](const QByteArray& f) { EXPECT_EQ(gState.segmentList.back().offset, f.size() - 8); }},
        {"ScanCutByTheEndOfTheFileIsClosedThere", photo({}, bytes({0x11, 0xFF, 0xFF, 0xFF, 0x22})).bytes(),
         {SOI, DQT, SOF0, DHT, SOS, EOI}, 0, {14 + 1, 14 + 2, 14 + 3},
         [](const QByteArray& f) {
             // A node's offset points just past its two marker bytes. The EOI that closes a cut
             // scan is taken to lie at the end of the file, which puts its offset 2 beyond the
             // last byte.
             EXPECT_EQ(gState.segmentList.back().offset, f.size() + 2);
             EXPECT_EQ(gState.strayOffsetList.size(), 1u);  // one run
         }},
        {"SegmentLengthPastEof", JpegBuilder().soi().segment(0xDB, dqt(0)).segment(0xC0, sof0())
                                     .segmentWithLength(0xE1, 60000, filled(10, 0)).bytes(),
         {SOI, DQT, SOF0, APP1}, 0, {},
         [](const QByteArray&) { EXPECT_EQ(gState.segmentList.back().length, 0); }},
        {"TwoOneTableDqts", photo(app(0xDB, dqt(1))).eoi().bytes(), {SOI, DQT, DQT, SOF0, DHT, SOS, EOI}, 0, {},
         [](const QByteArray&) {
             EXPECT_EQ(gState.oneTableDqtCount, 2);
             // The table ids are 1 and 0 in file order. Both prefixes start with 1, so they hold
             // table values without the id byte.
             EXPECT_EQ(gState.dqtPrefixes[0][0], 1);
             EXPECT_EQ(gState.dqtPrefixes[1][0], 1);
             EXPECT_EQ(gState.sofThirdComponentTq, 1);
         }},
    };
}

}  // namespace

TEST_P(ScannerCases, RecordsWhatTheWalkAccepts) {
    const ScanCase c = scanCases()[size_t(GetParam())];
    SCOPED_TRACE(c.name);
    scanFile(writeTemp(c.file, "case.jpg"));
    EXPECT_EQ(markers(gState.segmentList), c.markers);
    EXPECT_EQ(gState.damagedFlag, c.damagedFlag);
    EXPECT_EQ(strays(), c.strays);
    // Runs last, while gState still holds the result of this scan.
    if (c.more)
        c.more(c.file);
}
// The upper bound is exclusive and comes from the table itself, so a new case runs without a
// change here.
INSTANTIATE_TEST_SUITE_P(BuiltFiles, ScannerCases, ::testing::Range(0, int(scanCases().size())),
                         [](const ::testing::TestParamInfo<int>& info) {
                             // The case name becomes part of the test name, so it must be unique
                             // and hold nothing but letters, digits and underscores.
                             return std::string(scanCases()[size_t(info.param)].name);
                         });

TEST(Scanner, AFrameHeaderBeforeTheTablesIsKeptByEveryWalk) {
    const QByteArray file = JpegBuilder().soi().segment(0xC0, sof0()).segment(0xDB, dqt(0)).segment(0xC4, dht())
                                .segment(0xDA, sos()).raw(filled(8, 1)).eoi().bytes();
    const QString path = writeTemp(file, "sof-first.jpg");
    // Thumbnails of some cameras are laid out this way; the rescan of a copied thumbnail
    // must not drop its frame.
    scanFile(path);
    EXPECT_EQ(markers(gState.segmentList), (std::vector<uint16_t>{SOI, SOF0, DQT, DHT, SOS, EOI}));
    resetEngine();
    openForScan(path);
    jpg_repair engine;
    engine.RescanSegments(path, gState.currentFile, 0);
    EXPECT_EQ(markers(gState.segmentList), (std::vector<uint16_t>{SOI, SOF0, DQT, DHT, SOS, EOI}));
    // The alternate rescan builds its own list and restarts the table counters.
    gState.dhtSegmentCount = 7;
    engine.RescanSegmentsAlt(path, gState.currentFile, 0);
    EXPECT_EQ(markers(gState.altSegmentList), (std::vector<uint16_t>{SOI, SOF0, DQT, DHT, SOS, EOI}));
    // One DHT was read. A counter that was not restarted would have gone from 7 to 8.
    EXPECT_EQ(gState.dhtSegmentCount, 1);
}

TEST(Scanner, OutsideABatchOnlyTheFirstNodeIsRecorded) {
    const QString path = writeTemp(photo({}).eoi().bytes(), "batch.jpg");
    resetEngine();
    gState.batchRunning = 0;
    openForScan(path);
    jpg_repair().ScanJpegFile(path, gState.currentFile, 0);
    EXPECT_EQ(markers(gState.segmentList), std::vector<uint16_t>{SOI});
    // Other scans rely on this flag being set, and nothing else in this test puts it back.
    gState.batchRunning = 1;
}

TEST(Scanner, StopRequestEndsTheScanAtOnce) {
    const QString path = writeTemp(photo({}).eoi().bytes(), "stop.jpg");
    resetEngine();
    openForScan(path);
    // Set before the scan begins, so not even the SOI node may be recorded.
    gState.stopRequested = 1;
    jpg_repair().ScanJpegFile(path, gState.currentFile, 0);
    gState.stopRequested = 0;
    EXPECT_TRUE(gState.segmentList.empty());
}

TEST(Scanner, FilesOf2GiBAreRefusedWithoutTruncatedPositions) {
    // A sparse file: 2 GiB of nothing behind a valid start.
    const QString path = writeTemp(photo({}).eoi().bytes(), "huge.jpg");
    // One byte over the limit. The int64_t operand makes the sum 64 bits wide whatever type the
    // constant has.
    ASSERT_TRUE(testsupport::truncateFile(path, PhotoLimits::kLargestFile + int64_t(1)));
    resetEngine();
    openForScan(path);
    // The full size must arrive in gState, so that the refusal below rests on the real value and
    // not on a wrapped one.
    EXPECT_EQ(gState.fileSize, PhotoLimits::kLargestFile + int64_t(1));
    jpg_repair().ScanJpegFile(path, gState.currentFile, 0);
    EXPECT_TRUE(gState.segmentList.empty());
    EXPECT_EQ(gState.damagedFlag, 1);
    QFile::remove(path);
}

TEST(Scanner, NestedImagesBeyond1024AreIgnored) {
    QByteArray many;
    // The smallest thing that counts as an image here is 10 bytes: SOI, a DQT marker with its
    // length, SOS and EOI. 1100 of them make 11000 bytes, which still fits in one APP1 segment.
    for (int i = 0; i < 1100; ++i)
        many += bytes({0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0xFF, 0xDA, 0xFF, 0xD9});
    const QString path = writeTemp(photo(app(0xE1, many)).eoi().bytes(), "nested.jpg");
    scanFile(path);
    ASSERT_GE(gState.segmentList.size(), 2u);
    // Too many images for the normal walk: the file counts as holding many images.
    EXPECT_EQ(gState.damagedFlag, 1);
    resetEngine();
    openForScan(path);
    jpg_repair engine;
    engine.RescanSegments(path, gState.currentFile, 0);
    ASSERT_GE(gState.segmentList.size(), 2u);
    // Two counts for each of the 1024 images kept; the other 76 are dropped. The last two starts
    // lie 10 bytes apart, one image length, so the final entry is a real one.
    EXPECT_EQ(gState.segmentList[1].app1Count, 2048);
    EXPECT_EQ(gState.segmentList[1].nestedStart[1023], gState.segmentList[1].nestedStart[1022] + 10);
}

TEST(EngineState, ResetClearsListsAndRestoresTheMatchState) {
    const QString path = writeTemp(photo({}, bytes({0xFF, 0x01})).eoi().bytes(), "reset.jpg");
    scanFile(path);
    ASSERT_FALSE(gState.segmentList.empty());
    ASSERT_FALSE(gState.strayOffsetList.empty());
    // These values differ from what a reset leaves, so the checks below can tell a field that was
    // restored from one that was never touched.
    gState.dqtNoMatch = 0;
    gState.dhtReplacement.length = 5;
    gState.dqtPrefixes[2][0] = 9;
    gState.altSegmentList.emplace_back();
    jpg_repair engine;
    EXPECT_EQ(engine.ResetState(), 0);
    EXPECT_TRUE(gState.segmentList.empty());
    EXPECT_TRUE(gState.strayOffsetList.empty());
    EXPECT_FALSE(gState.currentFile.isOpen());
    EXPECT_EQ(gState.dqtNoMatch, 1);
    EXPECT_EQ(gState.dhtReplacement.length, 0);
    EXPECT_EQ(gState.dqtPrefixes[0][0], 0);
    EXPECT_EQ(gState.dqtPrefixes[2][0], 9);  // the third table is kept
    // ResetState leaves the alternate list alone. Whoever fills it has to call FreeAltSegmentList
    // as well.
    EXPECT_EQ(gState.altSegmentList.size(), 1u);
    EXPECT_EQ(engine.ResetState(), 0);  // again, on empty lists and a closed file
    engine.FreeAltSegmentList();
    EXPECT_TRUE(gState.altSegmentList.empty());
    // A new list starts after the reset.
    const auto header = bytes({0xFF, 0xD8, 0, 0});
    engine.RecordSegment(gState.segmentList, reinterpret_cast<const uint8_t*>(header.constData()), 0);
    EXPECT_EQ(gState.segmentList.size(), 1u);
}

TEST(EngineState, SmallHelpers) {
    const uint8_t be[] = {0x12, 0x34};
    // The second argument picks the byte order: 1 reads the high byte first, 0 the low byte first.
    EXPECT_EQ(jpg_repair::ReadUInt16(be, 1), 0x1234);
    EXPECT_EQ(jpg_repair::ReadUInt16(be, 0), 0x3412);
    const QString path = writeTemp(QByteArray("abcd"), "small.bin");
    ByteReader f(path);
    EXPECT_EQ(jpg_repair::FileSize(f), 4);
    char buf[6];
    // Filled with 'x' so that a byte ReadAt leaves unwritten would show up in the comparison.
    std::memset(buf, 'x', sizeof buf);
    // Only two of the six bytes exist. The rest is zeroed and the result is still 1, so a caller
    // can't detect a short read from the return value.
    EXPECT_EQ(jpg_repair::ReadAt(f, 2, buf, 6), 1);
    EXPECT_EQ(QByteArray(buf, 6), QByteArray("cd\0\0\0\0", 6));
    EXPECT_EQ(jpg_repair::ReadAt(f, 100, buf, 6), 1);
    EXPECT_EQ(QByteArray(buf, 6), QByteArray(6, '\0'));
}

// cjpeg files: DQT and DHT segments one table each (two of each in colour), one scan
// for baseline files, everything after the first SOS taken as scan data.
TEST(Scanner, EncoderFilesGiveTheirSegmentLists) {
    // dhtCount covers the tables before the first SOS. The progressive file therefore shows 2, and
    // the markers of its later scans must not turn up as strays.
    struct Expect { const char* recipe; std::vector<uint16_t> markers; int dhtCount; };
    const std::vector<Expect> cases = {
        {"baseline.jpg", {SOI, APP0, DQT, DQT, SOF0, DHT, DHT, DHT, DHT, SOS, EOI}, 4},
        {"optimized.jpg", {SOI, APP0, DQT, DQT, SOF0, DHT, DHT, DHT, DHT, SOS, EOI}, 4},
        {"grayscale.jpg", {SOI, APP0, DQT, SOF0, DHT, DHT, SOS, EOI}, 2},
        {"progressive.jpg", {SOI, APP0, DQT, DQT, SOF2, DHT, DHT, SOS, EOI}, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.recipe);
        scanFile(testsupport::media(c.recipe));
        EXPECT_EQ(markers(gState.segmentList), c.markers);
        EXPECT_EQ(gState.damagedFlag, 0);
        EXPECT_EQ(gState.dhtSegmentCount, c.dhtCount);
        EXPECT_TRUE(gState.strayOffsetList.empty());
        // The file ends with its EOI, and the offset just past that marker equals the file size.
        EXPECT_EQ(gState.segmentList.back().offset, gState.fileSize);
    }
}

TEST(Scanner, CameraFilesScanAndShowTheirExifThumbnail) {
    const QDir dir(testsupport::fixture("camera-jpeg"));
    const QStringList files = dir.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty());
    // One exiftool run for the folder: name, thumbnail offset and length per line.
    const auto tool = testsupport::runTool(
        "exiftool", {"-n", "-T", "-ext", "jpg", "-FileName", "-ThumbnailOffset", "-ThumbnailLength", dir.path()});
    QMap<QString, QStringList> thumbs;
    for (const QString& line : tool.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList cols = line.split('\t');
        // exiftool prints "-" for a tag that a file lacks. Such files are still scanned below, but
        // without a thumbnail check.
        if (cols.size() == 3 && cols[1] != "-")
            thumbs[cols[0]] = cols.mid(1);
    }
    // With an empty map the loop would skip the thumbnail checks for all files and pass without
    // testing them.
    ASSERT_FALSE(thumbs.isEmpty());
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        scanFile(dir.filePath(name));
        ASSERT_FALSE(gState.segmentList.empty());
        EXPECT_EQ(gState.segmentList.front().marker, SOI);
        if (!thumbs.contains(name))
            continue;
        const int64_t thumbAt = thumbs[name][0].toLongLong();
        const int64_t thumbLength = thumbs[name][1].toLongLong();
        bool found = false;
        for (const auto& node : gState.segmentList)
            for (size_t k = 0; k < PhotoLimits::kNestedEntries && node.nestedStart[k] != 0; ++k)
                if (node.nestedStart[k] == thumbAt) {
                    found = true;
                    // The image runs to its EOI; the EXIF length may count padding after it.
                    EXPECT_LE(node.nestedLength[k], thumbLength);
                    // Up to 15 bytes of padding are accepted.
                    EXPECT_GT(node.nestedLength[k], thumbLength - 16);
                }
        EXPECT_TRUE(found) << "no nested image at " << thumbAt;
        EXPECT_EQ(gState.embeddedImageFound, 1);
    }
}

// Random damage to a real photo: the scan ends, in bounded time, with offsets inside the file.
TEST(Scanner, SurvivesRandomDamage) {
    const QByteArray clean = testsupport::readAll(testsupport::media("exif_thumb.jpg"));
    ASSERT_FALSE(clean.isEmpty());
    // A fixed seed gives the same 2000 mutations on each run, so the number in a failure message
    // is enough to repeat it.
    QRandomGenerator rng(20261214);
    const QString path = scratch() + "/fuzz.jpg";
    const QString outPath = scratch() + "/fuzz-out.jpg";
    // Besides plain image and scan markers, these include a DHT with the largest possible length
    // and an APP1 of length 1, which is less than its own length field takes.
    const QByteArray markersToPlant[] = {bytes({0xFF, 0xD8}), bytes({0xFF, 0xD9}), bytes({0xFF, 0xDA}),
                                         bytes({0xFF, 0xC4, 0xFF, 0xFF}), bytes({0xFF, 0xE1, 0x00, 0x01}),
                                         bytes({0xFF, 0xD8, 0xFF, 0xDB})};
    for (int i = 0; i < 2000; ++i) {
        QByteArray f = clean;
        const int edits = 1 + int(rng.bounded(12));
        for (int e = 0; e < edits; ++e) {
            const int at = int(rng.bounded(uint32_t(f.size())));
            switch (rng.bounded(4)) {
            case 0: f[at] = char(rng.bounded(256)); break;
            // Inserts without overwriting, which shifts the bytes behind it. The bound 6 must
            // equal the number of entries in markersToPlant.
            case 1: f.replace(at, 0, markersToPlant[rng.bounded(6)]); break;
            // At least two bytes stay, so the next edit still has a position to choose from.
            case 2: f.truncate(std::max(at, 2)); break;
            default: f[at] = char(0xFF); break;
            }
        }
        testsupport::writeAll(path, f);
        QElapsedTimer t;
        t.start();
        scanFile(path);
        for (const auto& node : gState.segmentList) {
            // Offsets point past the marker: 2 for an SOI at the start of the file, and size + 2
            // for an EOI assumed at its end.
            ASSERT_GE(node.offset, 2);
            ASSERT_LE(node.offset, f.size() + 2);
        }
        {
            OutputFile out(outPath);
            // The output is not compared with anything. The writer only has to cope with whatever
            // list the damage left, under both values of its second argument.
            SaveFile().WriteRebuiltJpeg(out, i % 2);
        }
        if (i % 4 == 0) {
            jpg_repair().RescanSegmentsAlt(path, gState.currentFile, 0);
            OutputFile out(outPath);
            SaveFile().WriteRebuiltJpegAlt(out);
            // The next scan's reset would not clear this list.
            jpg_repair().FreeAltSegmentList();
        }
        // A hang guard, far above a loaded machine's time for one small file, not a speed test.
        ASSERT_LT(t.elapsed(), 60000) << "mutation " << i;
    }
}

// Many images, then thousands of image starts that never end, before megabytes of 0xFF:
// each start's walk joins the one before it instead of crossing the 0xFF bytes again.
TEST(Scanner, ManyUnendedImagesAreWalkedOnce) {
    // Three complete images come first, so the file is treated as one of many images before the
    // unended starts are reached.
    QByteArray file = thumbnail() + thumbnail() + thumbnail();
    for (int i = 0; i < 4000; ++i)
        file += bytes({0xFF, 0xD8, 0xFF, 0xDB, 0x00, 0x43, 0x11, 0x22});
    // 8 MiB of 0xFF. Crossing it once for each of the 4000 starts would read about 32 GB, while
    // the limit below allows four times the file size.
    file += QByteArray(8 << 20, char(0xFF));
    const QString path = writeTemp(file, "unended.jpg");
    scanFile(path);
    // Counted, not timed: walking the 0xFF run once per start would read it thousands of
    // times over.
    EXPECT_LE(gState.currentFile.bytesFetched(), 4 * uint64_t(file.size()));
    EXPECT_EQ(gState.damagedFlag, 1);
    // One node for each image start: 3 complete thumbnails and 4000 unended ones. An image without
    // an EOI keeps its node but has length 0.
    ASSERT_EQ(gState.segmentList.size(), 4003u);
    EXPECT_EQ(gState.segmentList[2].nestedLength[0], thumbnail().size());
    for (size_t i = 3; i < gState.segmentList.size(); ++i)
        ASSERT_EQ(gState.segmentList[i].nestedLength[0], 0) << i;
    QFile::remove(path);
}

TEST(Scanner, AFileOfTinySegmentsCannotGrowTheListWithoutBound) {
    JpegBuilder b;
    b.soi().segment(0xDB, dqt(0));
    // An empty APP0 takes 4 bytes, so a file of about 24 KB offers more than 6000 segments.
    for (int i = 0; i < 6000; ++i)
        b.segment(0xE0, {});
    const QString path = writeTemp(b.eoi().bytes(), "tiny-segments.jpg");
    scanFile(path);
    // The list must stop exactly at the limit: the nodes found up to there are kept and the
    // remaining segments add none.
    EXPECT_EQ(gState.segmentList.size(), PhotoLimits::kMaxSegmentNodes);
}
