// "Repaired" only for a picture that is right: the real window and engine on camera photos
// damaged the ways a repair can get wrong unseen (another camera's sample, a damaged
// quantization table, a cut scan), judged as a viewer would judge them (djpeg).
#include "photo/app/tests/batch_fixture.h"
#include "photo/app/batch_rows.h"
#include "photo/app/tests/wait_for.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "platform/settings_store.h"
#include "platform/work_base.h"
#include "tests/support/builders.h"
#include "tests/support/dqt_forms.h"
#include "tests/support/run_tool.h"
#include "ui/custom_button.h"

#include <QCheckBox>
#include <QTemporaryDir>
#include <QTimer>
#include <cmath>

using namespace testsupport;
using brimtest::row;
using brimtest::childOfKind;
using testsupport::dqtSegments;

namespace {

constexpr int kRunDeadlineMs = 240000;

// djpeg's exit code and pixels (PNM) of a file.
struct Decode {
    int status = -1;
    QString said;
    QByteArray pixels;
};
Decode djpeg(const QString& path) {
    const QString out = scratchDir() + "/window-decoded.pnm";
    QFile::remove(out);
    const ToolResult r = runTool("djpeg", {"-pnm", "-outfile", out, path}, 60000);
    return {r.exitCode, r.err, readAll(out)};
}

double psnr(const QByteArray& a, const QByteArray& b) {
    if (a.isEmpty() || a.size() != b.size())
        return -1;
    int at = 0;
    for (int lines = 0; lines < 3; ++lines)
        at = a.indexOf('\n', at) + 1;
    double sum = 0;
    for (int i = at; i < a.size(); ++i) {
        const double d = double(uint8_t(a[i])) - double(uint8_t(b[i]));
        sum += d * d;
    }
    return sum == 0 ? 99.0 : 10 * std::log10(255.0 * 255.0 * double(a.size() - at) / sum);
}

// The whole header, up to the last scan, zeroed: only a sample rebuilds it.
QString headerZeroed(const QString& path) {
    EXPECT_TRUE(zeroRange(path, 0, readAll(path).lastIndexOf(QByteArray("\xFF\xDA", 2))));
    return path;
}

class RepairedMeansRight : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(root.isValid());
        platform::setWorkBase(root.path() + "/work");
        platform::setSettingsRoot(root.path() + "/settings");
        in = root.path() + "/in";
        w = brimtest::makeWindow();
        w->show();
    }
    void TearDown() override {
        w.reset();
        platform::setWorkBase(scratchDir() + "/work");
        platform::setSettingsRoot(scratchDir() + "/settings");
    }
    QTemporaryDir root;
    QString in;
    std::unique_ptr<BrowseRepairDlg> w;
};

}  // namespace

// One iPhone original as the sample for the zero-head photos of three cameras, applied to
// all: only the iPhone's own photo comes back; the others keep their rows as they were.
TEST_F(RepairedMeansRight, ASampleAppliedToAllRepairsOnlyItsOwnCamerasPhotos) {
    const QStringList inputs = {
        headerZeroed(brimtest::copyOf("camera-jpeg/apple-iphone-5s.jpg", in, "phone.jpg")),
        headerZeroed(brimtest::copyOf("camera-jpeg/canon-digital-ixus.jpg", in, "canon.jpg")),
        headerZeroed(brimtest::copyOf("camera-jpeg/samsung-gt-i9000-galaxy-s.jpg", in, "galaxy.jpg")),
    };
    const QString sample = brimtest::copyOf("camera-jpeg/apple-iphone-5s.jpg", in + "/sample", "original.jpg");
    const brimtest::RunResult run = brimtest::runBatch(w.get(), inputs, kRunDeadlineMs);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(row(w.get(), i)->text(4), "2") << "the batch alone repaired " << inputs[i].toStdString();

    testsupport::ScriptedFilePicker picker;
    picker.answer({sample});
    {
        ModalAutoCloser closer(60000);
        brimtest::answerSampleDialogs(closer, true);
        closer.clickButton("OkBtn");  // the job's completion message
        QSignalSpy done(&w->repairThread, &QRepairThread::ProcessCompleted);
        auto* link = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(row(w.get(), 1), 1));
        ASSERT_NE(link, nullptr);
        mousePress(link, QPoint(4, 4));
        mouseRelease(link, QPoint(4, 4));
        ASSERT_TRUE(brimtest::waitFor([&] { return done.count() == 1 && closer.pending() == 0; }, 120000));
        ASSERT_TRUE(w->repairThread.wait(5000));
        QTest::qWait(20);  // the row changes queued behind the end
    }

    QTreeWidgetItem* phone = row(w.get(), 0);
    EXPECT_EQ(phone->text(4), "5");
    ASSERT_EQ(phone->childCount(), 1);
    EXPECT_EQ(phone->child(0)->text(1), "Repaired");
    EXPECT_EQ(phone->child(0)->checkState(0), Qt::Checked);
    const QString work = gState.workFolderPath;
    const Decode rebuilt = djpeg(work + "/phone.jpg");
    EXPECT_EQ(rebuilt.status, 0) << rebuilt.said.toStdString();
    EXPECT_EQ(rebuilt.pixels, djpeg(sample).pixels);

    for (int i : {1, 2}) {
        QTreeWidgetItem* r = row(w.get(), i);
        SCOPED_TRACE(r->text(0).toStdString());
        EXPECT_EQ(r->childCount(), 0);
        EXPECT_TRUE(QStringList({"2", "6", "7"}).contains(r->text(4))) << r->text(4).toStdString();
        EXPECT_FALSE(r->data(0, Qt::CheckStateRole).toInt() == Qt::Checked) << "ticked for saving";
        auto* link = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(r, 1));
        ASSERT_NE(link, nullptr);
        EXPECT_EQ(link->text(), "Advance Repair");
        EXPECT_FALSE(QFileInfo::exists(work + "/" + r->text(0))) << "an output was left for it";
    }
}

// A damaged quantization table and a cut scan through the batch: each row says Repaired
// and its output is a picture no further from the photo than the damaged file was, and
// it decodes without a warning where the damage left a whole table.
TEST_F(RepairedMeansRight, DamagedTablesAndCutScansComeBackAsPicturesAViewerAccepts) {
    const QString dqtFirst = brimtest::copyOf("camera-jpeg/nikon-d70.jpg", in, "dqt-first.jpg");
    const QString dqtTail = brimtest::copyOf("camera-jpeg/samsung-gt-i9000-galaxy-s.jpg", in, "dqt-tail.jpg");
    const QString cut = brimtest::copyOf("camera-jpeg/kodak-dx4900-zoom.jpg", in, "cut.jpg");
    const QMap<QString, QString> originals = {
        {"dqt-first.jpg", fixture("camera-jpeg/nikon-d70.jpg")},
        {"dqt-tail.jpg", fixture("camera-jpeg/samsung-gt-i9000-galaxy-s.jpg")},
        {"cut.jpg", fixture("camera-jpeg/kodak-dx4900-zoom.jpg")},
    };
    // The main image's luminance table loses its first value; its chrominance table's
    // values 26 to 64 are scrambled (where a template once made the picture worse).
    {
        const auto lum = dqtSegments(readAll(dqtFirst));
        ASSERT_FALSE(lum.empty());
        QByteArray b = readAll(dqtFirst);
        b[lum[0].offset + 5] = 0;
        ASSERT_TRUE(writeAll(dqtFirst, b));

        QByteArray t = readAll(dqtTail);
        const auto tables = dqtSegments(t);
        ASSERT_FALSE(tables.empty());
        // Table 1 follows table 0 in the same segment or opens the next one.
        const int chroma = tables[0].bytes.size() >= 4 + 2 * 65 ? tables[0].offset + 4 + 65 : tables.at(1).offset + 4;
        QByteArray junk = garbage(39, 64);
        for (char& c : junk)
            c = char(std::max(1, int(uint8_t(c))));
        t.replace(chroma + 1 + 25, 39, junk);
        ASSERT_TRUE(writeAll(dqtTail, t));

        const QByteArray c = readAll(cut);
        ASSERT_TRUE(writeAll(cut, c.left(c.size() * 8 / 10)));
    }
    QMap<QString, double> damagedPsnr;
    for (const QString& path : {dqtFirst, dqtTail, cut})
        damagedPsnr[QFileInfo(path).fileName()] =
            psnr(djpeg(path).pixels, djpeg(originals.value(QFileInfo(path).fileName())).pixels);

    const brimtest::RunResult run = brimtest::runBatch(w.get(), {dqtFirst, dqtTail, cut}, kRunDeadlineMs);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 3);
    const QString work = gState.workFolderPath;
    for (int i = 0; i < 3; ++i) {
        QTreeWidgetItem* r = row(w.get(), i);
        const QString name = r->text(0);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(r->text(4), "5");
        // The cut photo lost its last rows: it is no whole picture, and says so.
        QTreeWidgetItem* repaired = childOfKind(r, name == "cut.jpg" ? "Partly repaired" : "Repaired");
        ASSERT_NE(repaired, nullptr);
        EXPECT_EQ(repaired->toolTip(1).isEmpty(), name != "cut.jpg");
        const Decode out = djpeg(work + "/" + name);
        EXPECT_EQ(out.status, 0) << out.said.toStdString();
        EXPECT_EQ(out.said, "");
        const Decode original = djpeg(originals.value(name));
        if (name == "cut.jpg") {
            // Whole rows only: the picture is as wide, shorter, and its top is the photo's.
            const QStringList size = repaired->text(3).split('x');  // width first
            const QSize full = QImage(originals.value(name)).size();
            EXPECT_EQ(size.value(0).toInt(), full.width());
            EXPECT_LT(size.value(1).toInt(), full.height());
            EXPECT_GT(size.value(1).toInt(), full.height() / 2);
        } else {
            EXPECT_GE(psnr(out.pixels, original.pixels), damagedPsnr.value(name));
            EXPECT_EQ(repaired->text(3), QString("%1x%2").arg(QImage(originals.value(name)).width())
                                             .arg(QImage(originals.value(name)).height()));
        }
    }
}

// A photo with a span zeroed in the middle of its scan comes back with every row the
// damage left, and its row says how many it could not bring back, with the warning mark
// Quorrin's partial videos carry; a whole photo in the same run stays plainly Repaired.
TEST_F(RepairedMeansRight, APhotoDamagedMidScanSaysHowManyRowsItLost) {
    const QString zeroed = brimtest::copyOf("camera-jpeg/nikon-coolpix-e950.jpg", in, "zeroed.jpg");
    const QString whole = brimtest::copyOf("camera-jpeg/canon-digital-ixus.jpg", in, "whole.jpg");
    QByteArray b = readAll(zeroed);
    b.replace(b.size() / 2, 16 * 1024, QByteArray(16 * 1024, '\0'));
    ASSERT_TRUE(writeAll(zeroed, b));
    ASSERT_EQ(djpeg(zeroed).status, 2);

    const brimtest::RunResult run = brimtest::runBatch(w.get(), {zeroed, whole}, kRunDeadlineMs);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);

    QTreeWidgetItem* damagedRow = row(w.get(), 0);
    EXPECT_EQ(damagedRow->text(4), "5");
    QTreeWidgetItem* partial = childOfKind(damagedRow, "Partly repaired");
    ASSERT_NE(partial, nullptr);
    EXPECT_EQ(childOfKind(damagedRow, "Repaired"), nullptr);
    EXPECT_FALSE(partial->icon(1).isNull()) << "no warning mark";
    const QString tip = partial->toolTip(1);
    EXPECT_EQ(partial->toolTip(0), tip);
    const int lost = tip.section(' ', 0, 0).toInt();
    EXPECT_EQ(tip, QString("%1 rows of the photo could not be recovered.").arg(lost));
    EXPECT_GT(lost, 0);
    EXPECT_LT(lost, 600 / 2);  // the rows after the damage came back from the next marker
    const Decode out = djpeg(gState.workFolderPath + "/zeroed.jpg");
    EXPECT_EQ(out.status, 0) << out.said.toStdString();

    QTreeWidgetItem* wholeRow = row(w.get(), 1);
    EXPECT_EQ(wholeRow->text(4), "5");
    QTreeWidgetItem* repaired = childOfKind(wholeRow, "Repaired");
    ASSERT_NE(repaired, nullptr);
    EXPECT_TRUE(repaired->icon(1).isNull());
    EXPECT_TRUE(repaired->toolTip(1).isEmpty());
}

// Headers lost to damage through the batch: a photo whose EXIF thumbnail decodes before
// it is Repaired only as itself, with the thumbnail beside it; a phone photo that lost
// its whole header is not Repaired as its second picture but lists it as a thumbnail and
// offers Advance Repair; a photo whose four Huffman segments were zeroed is Repaired
// pixel for pixel.
TEST_F(RepairedMeansRight, ALostHeaderIsRepairedOnlyAsThePhotoItself) {
    auto zeroed = [](const QString& path, int from, int length) {
        EXPECT_TRUE(zeroRange(path, from, length));
        return path;
    };
    const QString canon = zeroed(brimtest::copyOf("camera-jpeg/canon-powershot-s40.jpg", in, "canon.jpg"), 2, 2048);
    QDir().mkpath(in);
    const QString phone = in + "/phone.jpg";
    ASSERT_TRUE(writeAll(phone, withSecondPicture(readAll(fixture("camera-jpeg/samsung-sm-j327t1.jpg")),
                                                  readAll(media("second_picture.jpg")))));
    {
        // Everything before the photo's own scan, its thumbnail and tables with it.
        const QByteArray b = readAll(phone);
        int at = 2;
        while (uint8_t(b[at + 1]) != 0xDA)
            at += 2 + (uint8_t(b[at + 2]) << 8 | uint8_t(b[at + 3]));
        zeroed(phone, 2, at - 2);
    }
    const QString fuji = brimtest::copyOf("camera-jpeg/fujifilm-dx-10.jpg", in, "fuji.jpg");
    {
        QByteArray b = readAll(fuji);
        for (int at = b.indexOf("\xFF\xC4"); at > 0 && at < b.indexOf("\xFF\xDA"); at = b.indexOf("\xFF\xC4", at + 2)) {
            const int length = uint8_t(b[at + 2]) << 8 | uint8_t(b[at + 3]);
            b.replace(at + 4, length - 2, QByteArray(length - 2, '\0'));
        }
        ASSERT_TRUE(writeAll(fuji, b));
    }
    const brimtest::RunResult run = brimtest::runBatch(w.get(), {canon, phone, fuji}, kRunDeadlineMs);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 3);
    const QString work = gState.workFolderPath;

    QTreeWidgetItem* canonRow = row(w.get(), 0);
    EXPECT_EQ(canonRow->text(4), "5");
    QTreeWidgetItem* photo = childOfKind(canonRow, "Repaired");
    ASSERT_NE(photo, nullptr);
    EXPECT_EQ(photo->text(3), "2272x1704");
    EXPECT_EQ(djpeg(work + "/canon.jpg").pixels, djpeg(fixture("camera-jpeg/canon-powershot-s40.jpg")).pixels);
    QTreeWidgetItem* thumbnail = childOfKind(canonRow, "Thumbnail");
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->text(3), "160x120");

    QTreeWidgetItem* phoneRow = row(w.get(), 1);
    EXPECT_EQ(phoneRow->text(4), "2");
    EXPECT_EQ(childOfKind(phoneRow, "Repaired"), nullptr);
    EXPECT_FALSE(QFileInfo::exists(work + "/phone.jpg"));
    // Its second picture, whole after the photo, is listed as what it is.
    QTreeWidgetItem* second = childOfKind(phoneRow, "Thumbnail");
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->text(3), "644x484");
    auto* link = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(phoneRow, 1));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "Advance Repair");

    QTreeWidgetItem* fujiRow = row(w.get(), 2);
    EXPECT_EQ(fujiRow->text(4), "5");
    ASSERT_NE(childOfKind(fujiRow, "Repaired"), nullptr);
    const Decode out = djpeg(work + "/fuji.jpg");
    EXPECT_EQ(out.status, 0) << out.said.toStdString();
    EXPECT_EQ(out.pixels, djpeg(fixture("camera-jpeg/fujifilm-dx-10.jpg")).pixels);
}

// Every value of the photo's quantization tables lost, and no sample: the row says the
// photo could not be rebuilt and offers Advance Repair, with the EXIF thumbnail listed as
// what it is; no picture of another brightness stands under the photo's name.
TEST_F(RepairedMeansRight, TablesLostWholeLeaveThePhotoToAdvanceRepair) {
    const QString canon = brimtest::copyOf("camera-jpeg/canon-powershot-s40.jpg", in, "canon.jpg");
    ASSERT_TRUE(writeAll(canon, withTablesZeroed(readAll(canon))));
    const brimtest::RunResult run = brimtest::runBatch(w.get(), {canon}, kRunDeadlineMs);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 1);
    QTreeWidgetItem* r = row(w.get(), 0);
    EXPECT_EQ(r->text(4), "2");
    EXPECT_EQ(childOfKind(r, "Repaired"), nullptr);
    EXPECT_EQ(childOfKind(r, "Partly repaired"), nullptr);
    EXPECT_FALSE(QFileInfo::exists(gState.workFolderPath + "/canon.jpg"));
    QTreeWidgetItem* thumbnail = childOfKind(r, "Thumbnail");
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->text(3), "160x120");
    auto* link = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(r, 1));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "Advance Repair");
}

// A photo cut inside its Exif block, in the preview nested there, before any byte of its
// scan: the preview is listed as a thumbnail with the photo's Exif, nothing is listed as
// the photo, and the row says no photo could be recovered without offering Advance Repair
// (no sample brings back a scan the file no longer holds).
TEST_F(RepairedMeansRight, APhotoCutInsideItsExifListsOnlyItsPreview) {
    const QString cut = brimtest::copyOf("camera-jpeg/htc-tytn-ii.jpg", in, "cut.jpg");
    const QByteArray b = readAll(cut);
    const int preview = b.indexOf(QByteArray("\xFF\xD8\xFF", 3), 2);
    ASSERT_GT(preview, 0);
    ASSERT_TRUE(truncateFile(cut, (preview + b.indexOf("\xFF\xD9", preview)) / 2));
    const brimtest::RunResult run = brimtest::runBatch(w.get(), {cut}, kRunDeadlineMs);
    ASSERT_TRUE(run.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 1);
    QTreeWidgetItem* r = row(w.get(), 0);
    EXPECT_EQ(r->text(4), "3");
    EXPECT_EQ(r->toolTip(0), brimlow::noScanReason());
    EXPECT_EQ(childOfKind(r, "Repaired"), nullptr);
    EXPECT_EQ(childOfKind(r, "Partly repaired"), nullptr);
    auto* link = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(r, 1));
    EXPECT_TRUE(!link || link->text() != "Advance Repair" || !link->isVisible()) << "Advance Repair offered";
    QTreeWidgetItem* thumbnail = childOfKind(r, "Thumbnail");
    ASSERT_NE(thumbnail, nullptr);
    EXPECT_EQ(thumbnail->text(3).section('x', 0, 0), "320");
}
