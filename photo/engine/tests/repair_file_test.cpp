/*
 * Tests the per-file entry RepairFile and the fallback RepairByDroppingAppSegment, which writes a
 * new start-of-image marker, the metadata worth keeping and then the file's own bytes from a
 * chosen offset. Small helpers cut baseline.jpg into parts and put them together in other orders,
 * so the expected output is known to the byte. The entry is also checked for the state it leaves
 * in gState, since the next file of a batch starts from it. The last test feeds both paths
 * randomly damaged photos.
 */
#include "pipeline_test_util.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"

#include <random>

using namespace enginetest;
using testsupport::JpegBuilder;
using testsupport::media;
using testsupport::readAll;

namespace {

QStringList gDebugLines;
// Qt takes a plain function as message handler, so the lines go into a global. Messages of other
// types are dropped while it is installed.
void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text) {
    if (type == QtDebugMsg)
        gDebugLines << text;
}

using RepairFileEntry = PipelineRun;

TEST_F(RepairFileEntry, OnlyTheExactJpegSuffixesAreScannedAndEveryFileEndsClean) {
    const QByteArray photo = readAll(media("exif_thumb.jpg"));
    // The bytes are the same in each case, so the name alone decides. All-lower and all-upper
    // spellings are scanned, mixed ones are not.
    const std::pair<const char*, bool> cases[] = {
        {"a.jpg", true},  {"b.JPG", true},  {"c.jpeg", true}, {"d.JPEG", true}, {"e.Jpg", false},
        {"f.JPg", false}, {"g.jPEG", false}, {"h.cr2", false}, {"i.HEIC", false}, {"j.png", false},
    };
    for (const auto& [name, scanned] : cases) {
        SCOPED_TRACE(name);
        gState.repairedFiles.clear();
        repair(writeTemp(photo, name));
        // Two outputs are the main image and its thumbnail.
        EXPECT_EQ(gState.repairedFiles.size(), scanned ? 2 : 0);
        // The suffix is recorded as spelled, even for a file that is not scanned.
        EXPECT_EQ(gState.fileSuffix, QFileInfo(name).suffix());
        EXPECT_TRUE(gState.selectedFilePath.isEmpty());
        EXPECT_TRUE(gState.selectedFileName.isEmpty());
        EXPECT_TRUE(gState.mainOutputPath.isEmpty());
        EXPECT_TRUE(gState.tempImagePath.isEmpty());
        EXPECT_TRUE(gState.segmentList.empty());
        EXPECT_FALSE(gState.currentFile.isOpen());
        EXPECT_EQ(gState.readTempImage, 0);
        EXPECT_EQ(gState.embeddedImageFound, 0);
    }
    EXPECT_TRUE(jpg_repair::IsJpegSuffix("jpeg"));
    EXPECT_FALSE(jpg_repair::IsJpegSuffix("Jpeg"));
}

TEST_F(RepairFileEntry, AnUnreadableFileLogsErrorOnceAndLeavesNothing) {
    gDebugLines.clear();
    const auto previous = qInstallMessageHandler(collectDebug);
    repair(scratch() + "/gone.jpg");
    // The handler is process-wide, so the previous one goes back before the checks can print
    // anything.
    qInstallMessageHandler(previous);
    // Comparing the whole list shows that "error" came once and that no other debug line came with
    // it.
    EXPECT_EQ(gDebugLines, QStringList{"error"});
    EXPECT_TRUE(gState.repairedFiles.isEmpty());
    EXPECT_TRUE(gState.selectedFilePath.isEmpty());
    EXPECT_TRUE(workFiles().isEmpty());
}

// baseline.jpg's segments from its first DQT on, and where that starts.
QByteArray body() {
    const QByteArray clean = readAll(media("baseline.jpg"));
    return clean.mid(segmentOffset(clean, 0xDB));
}
// The same body with both quantization tables in one DQT segment.
QByteArray oneDqtBody() {
    const QByteArray b = body();
    // The offset search is given a start-of-image marker, which the body lacks, and the 2 takes
    // those two bytes off the result again.
    const int second = segmentOffset(QByteArray("\xFF\xD8") + b, 0xDB, 1) - 2;
    // Offset 4 skips the marker and the length, and 65 bytes are one table id and its 64 values.
    // Two such blocks share one header, so 138 bytes become 134.
    const QByteArray merged = JpegBuilder().segment(0xDB, b.mid(4, 65) + b.mid(second + 4, 65)).bytes();
    return merged + b.mid(second + 69);
}
// 18 bytes of payload and a 4-byte header make 22, the number the expected offsets below count
// with.
QByteArray junkApp1() { return JpegBuilder().segment(0xE1, testsupport::garbage(18, 7)).bytes(); }
// baseline.jpg with its Huffman tables moved in front of its quantization tables.
QByteArray dhtFirstBody() {
    const QByteArray clean = readAll(media("baseline.jpg"));
    const int dqt = segmentOffset(clean, 0xDB), dht = segmentOffset(clean, 0xC4),
              sos = segmentOffset(clean, 0xDA);
    // Relies on the order DQT, DHT, SOS in the source. Whatever lies between the first DQT and the
    // first DHT moves along with the quantization tables.
    return clean.mid(dht, sos - dht) + clean.mid(dqt, dht - dqt) + clean.mid(sos);
}

using DroppingAppSegment = PipelineRun;

TEST_F(DroppingAppSegment, KeepsTheBodyAfterTheDroppedSegment) {
    const QByteArray app0 = readAll(media("baseline.jpg")).mid(2, 18);
    QByteArray noApps = JpegBuilder().soi().segment(0xFE, QByteArray(14, 'x')).bytes();  // DQT at 20
    // Fills up to exactly 600 bytes: 20 before the table, 69 for it, a 4-byte header and 507 bytes
    // of comment. The merged DQT then starts at 600.
    noApps += body().left(69) + JpegBuilder().segment(0xFE, QByteArray(600 - 89 - 4, 'y')).bytes();
    struct Case {
        const char* what;
        QByteArray file;
        int from;  // where the output's copy starts, -1 when there is none
        QByteArray kept = {};  // the intact metadata before it, written ahead of the copy
    };
    const QByteArray note = JpegBuilder().segment(0xFE, "note").bytes();
    // Each offset adds up what comes before the copy. In the second case that is marker 2, junk
    // 22, note 8 and APP0 18, so the copy starts at 50. In the third, both comments are kept but
    // the earlier table at 20 is not.
    const Case cases[] = {
        {"junk APP1 before the tables", JpegBuilder().soi().raw(junkApp1()).raw(body()).bytes(), 2 + 22},
        {"APP1, then a comment, then APP0 before DHT",
         JpegBuilder().soi().raw(junkApp1()).raw(note).raw(app0).raw(dhtFirstBody()).bytes(), 2 + 22 + 8 + 18,
         note + app0},
        {"no application segment: the last DQT", noApps + oneDqtBody(), 600,
         noApps.mid(2, 18) + noApps.mid(20 + 69)},
        {"an application segment followed by nothing usable",
         JpegBuilder().soi().raw(junkApp1()).segment(0xFE, "note").raw(testsupport::garbage(300, 3)).bytes(), -1},
        {"no marker at all", testsupport::garbage(2000, 11).replace(char(0xFF), char(0x7F)), -1},
        // Written, then found to be no picture: it must not stay among the outputs.
        {"tables, then no frame or scan",
         JpegBuilder().soi().raw(junkApp1()).raw(body().left(69)).raw(testsupport::garbage(300, 5)).bytes(), -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Empties the work folder for each case. All of them use photo.jpg, so a leftover would
        // turn the next output into photo (2).jpg.
        SetUp();
        const QString path = writeTemp(c.file, "photo.jpg");
        const QByteArray hash = testsupport::fileHash(path);
        const bool kept = jpg_repair().RepairByDroppingAppSegment(path);
        EXPECT_EQ(kept, c.from >= 0);
        EXPECT_EQ(testsupport::fileHash(path), hash);
        if (c.from < 0) {
            EXPECT_TRUE(gState.repairedFiles.isEmpty());
            EXPECT_EQ(workFiles(), QStringList()) << "a failed second chance left a file";
            continue;
        }
        EXPECT_EQ(gState.repairedFiles, QStringList{"/photo.jpg"});
        // The output has to match byte for byte: a new start marker, the kept metadata, then the
        // input unchanged from the offset to its end.
        EXPECT_EQ(readAll(work + "/photo.jpg"), QByteArray("\xFF\xD8") + c.kept + c.file.mid(c.from));
        // Images in different pixel formats compare as unequal, so both are brought to one format
        // and only the picture counts.
        EXPECT_EQ(QImage(work + "/photo.jpg").convertToFormat(QImage::Format_RGB32),
                  QImage(media("baseline.jpg")).convertToFormat(QImage::Format_RGB32));
    }
}

TEST_F(DroppingAppSegment, LeavesAnEarlierInputsOutputAlone) {
    // Plain text instead of a picture, so any write to this file would show.
    ASSERT_TRUE(testsupport::writeAll(work + "/photo.jpg", "earlier result"));
    const QString path = writeTemp(JpegBuilder().soi().raw(junkApp1()).raw(body()).bytes(), "photo.jpg");
    EXPECT_TRUE(jpg_repair().RepairByDroppingAppSegment(path));
    EXPECT_EQ(gState.repairedFiles, QStringList{"/photo (2).jpg"});
    EXPECT_EQ(readAll(work + "/photo.jpg"), "earlier result");
    EXPECT_FALSE(QImage(work + "/photo (2).jpg").isNull());
}

// Random damage to a small real photo with a thumbnail must never crash, hang or blow
// up memory in the per-file entry or the fallback.
TEST_F(RepairFileEntry, SurvivesRandomDamage) {
    const QByteArray clean = readAll(media("tiny_exif_thumb.jpg"));
    ASSERT_GT(clean.size(), 100);
    // A fixed seed gives the same sequence on every run, so a failing round can be repeated.
    std::mt19937 rng(20261214);
    // A fixed count, not a time budget: a loaded machine must not turn a slow round into a failure.
    int done = 0;
    for (; done < 500; ++done) {
        QByteArray bytes = clean;
        // One kind of damage per round: random bytes, 0xFF bytes, inserted 0xFF or 0xD8 bytes, or
        // cuts. It is applied one to eight times.
        const int kind = int(rng() % 4);
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            // The size never reaches zero here, because a cut leaves at least 4 bytes: at = 2
            // still keeps four.
            const int at = int(rng() % uint32_t(bytes.size()));
            if (kind == 0)
                bytes[at] = char(rng());
            else if (kind == 1)
                bytes[at] = char(0xFF);
            else if (kind == 2)
                bytes.insert(at, char(rng() % 2 ? 0xFF : 0xD8));
            else
                bytes.truncate(std::max(at, 4));
        }
        const QString path = writeTemp(bytes, "fuzz.jpg");
        // Every round uses the same name, so outputs would pile up as numbered copies. The wipe
        // comes before the repair, as the files recorded in this round must still exist at the
        // check below.
        if (done % 64 == 0)
            TempWiper().WipeTempFolder("RepairedFiles");
        gState.repairedFiles.clear();
        repair(path);
        // Runs on the same file whatever the entry made of it. Both add to one list, so the loop
        // below checks the outputs of both.
        jpg_repair().RepairByDroppingAppSegment(path);
        for (const QString& name : gState.repairedFiles)
            ASSERT_TRUE(QFileInfo::exists(outputPath(name))) << name.toStdString();
    }
    // Reached only if every round passed, as a failed ASSERT leaves the test. The count goes into
    // the test report.
    RecordProperty("mutations", done);
}

}  // namespace
