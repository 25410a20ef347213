// Phone and camera files through the real batch job: a HEIC row says "Repaired" only for
// a file that decodes (a cut file brings back its whole rows), each extracted RAW picture
// is labelled by its own decoded size, and files of one base name never overwrite each
// other's outputs.
#include "photo/app/batch_rows.h"
#include "photo/app/tests/batch_fixture.h"
#include "ui/custom_button.h"
#include "tests/support/run_tool.h"
#include "tests/support/scripted_file_picker.h"

#include <QImage>

using namespace brimtest;

namespace {

QString scratch(const char* name) {
    const QString dir = testsupport::scratchDir() + "/" + name;
    QDir().mkpath(dir);
    return dir;
}

// "name|kind|resolution" of every output row, with the resolution the file itself decodes
// to checked against the one the row shows.
QStringList outputRows(QTreeWidgetItem* item) {
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* c = item->child(i);
        const QImage image(gState.workFolderPath + "/" + c->text(0));
        EXPECT_FALSE(image.isNull()) << c->text(0).toStdString();
        EXPECT_EQ(c->text(3), QString("%1x%2").arg(image.width()).arg(image.height())) << c->text(0).toStdString();
        out << c->text(0) + "|" + c->text(1) + "|" + c->text(3);
    }
    return out;
}

// The payload of the first box of the type zeroed, its size and type kept.
void zeroPayload(QByteArray& b, const char* type) {
    const int at = b.indexOf(type);
    ASSERT_GE(at, 4) << type;
    const int size = int(uint8_t(b[at - 4])) << 24 | uint8_t(b[at - 3]) << 16 | uint8_t(b[at - 2]) << 8 | uint8_t(b[at - 1]);
    for (int i = at + 4; i < at - 4 + size && i < b.size(); ++i)
        b[i] = 0;
}

// The picture heif-convert makes of the file; null when it fails.
QImage heifPicture(const QString& heic) {
    const QString png = testsupport::scratchDir() + "/decoded.png";
    QFile::remove(png);
    if (testsupport::runTool("heif-convert", {heic, png}, 120000).exitCode != 0)
        return {};
    return QImage(png);
}

TEST(HeicBatch, RepairedOnlyWhenTheOutputDecodes) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("heic");
    const QByteArray phone = testsupport::readAll(testsupport::fixture("heic/apple-iphone-8-img-1034.heic"));
    ASSERT_FALSE(phone.isEmpty());
    QByteArray noProperties = phone, noGrid = phone;
    zeroPayload(noProperties, "iloc");
    zeroPayload(noProperties, "iprp");
    zeroPayload(noGrid, "iloc");
    zeroPayload(noGrid, "idat");
    const QString cutPath = dir + "/cut.heic", propsPath = dir + "/props.heic", gridPath = dir + "/grid.heic";
    ASSERT_TRUE(testsupport::writeAll(cutPath, phone.left(phone.size() * 9 / 10)));
    ASSERT_TRUE(testsupport::writeAll(propsPath, noProperties));
    ASSERT_TRUE(testsupport::writeAll(gridPath, noGrid));
    const RunResult r = runBatch(w.get(), {cutPath, propsPath, gridPath});
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 3);

    // Cut at 90 %: five whole rows of 512-pixel tiles survive, and the row says the rest
    // was lost, as a cut JPEG's does.
    QTreeWidgetItem* cut = row(w.get(), 0);
    EXPECT_EQ(cut->text(4), "5");
    ASSERT_EQ(cut->childCount(), 1);
    EXPECT_EQ(cut->child(0)->text(1), "Partly repaired");
    EXPECT_FALSE(cut->child(0)->icon(1).isNull()) << "the warning mark";
    EXPECT_EQ(cut->child(0)->toolTip(1), "464 rows of the photo could not be recovered.");
    const QImage picture = heifPicture(gState.workFolderPath + "/HEIC_Repaired/" + cut->child(0)->text(0));
    EXPECT_EQ(picture.size(), QSize(4032, 5 * 512));
    EXPECT_EQ(cut->child(0)->text(3), "4032x2560");

    // Properties or the grid description lost: the rebuilt header does not decode, so the
    // rows fail and nothing is left behind.
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(row(w.get(), i)->text(4), "2");
        EXPECT_EQ(row(w.get(), i)->childCount(), 0);
    }
    EXPECT_EQ(QDir(gState.workFolderPath + "/HEIC_Repaired").entryList(QDir::Files),
              QStringList({cut->child(0)->text(0)}));
}

// A stereo pair cut after its first eye shows that eye whole, but the photo lacks its
// second one: "Partly repaired", and the row says what it lacks. A single picture cut
// inside its thumbnail only is the whole photo: "Repaired", as the summary counts them.
TEST(HeicBatch, AnOutputLackingAPictureOfThePhotoIsPartlyRepaired) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("heic-pictures");
    const QByteArray pair = testsupport::readAll(testsupport::media("stereo-pair.heic"));
    const QByteArray single = testsupport::readAll(testsupport::media("heif_single.heic"));
    ASSERT_FALSE(pair.isEmpty());
    ASSERT_FALSE(single.isEmpty());
    const QStringList paths = {dir + "/pair.heic", dir + "/single.heic"};
    ASSERT_TRUE(testsupport::writeAll(paths[0], pair.left(pair.size() * 7 / 10)));
    ASSERT_TRUE(testsupport::writeAll(paths[1], single.left(single.size() * 9 / 10)));
    const RunResult r = runBatch(w.get(), paths);
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
    QTreeWidgetItem* cutPair = row(w.get(), 0);
    ASSERT_EQ(cutPair->childCount(), 1);
    EXPECT_EQ(cutPair->child(0)->text(1), "Partly repaired");
    EXPECT_FALSE(cutPair->child(0)->icon(1).isNull()) << "the warning mark";
    EXPECT_EQ(cutPair->child(0)->toolTip(1),
              "1 of the photo's other pictures (a second view, a depth or gain map) could not be recovered.");
    EXPECT_EQ(cutPair->child(0)->text(3), "640x480");
    QTreeWidgetItem* cutThumbnail = row(w.get(), 1);
    ASSERT_EQ(cutThumbnail->childCount(), 1);
    EXPECT_EQ(cutThumbnail->child(0)->text(1), "Repaired");
    EXPECT_TRUE(cutThumbnail->child(0)->toolTip(1).isEmpty());
    ASSERT_EQ(r.modals.size(), 1u);
    EXPECT_TRUE(r.modals[0].text.contains("Repaired: 1 of 2\nPartly repaired: 1")) << r.modals[0].text.toStdString();
}

// A cut phone photo whose irot shows it turned a quarter lost the right or left side of
// the picture as the user sees it: its note counts columns (the same cut unturned counts
// rows, as RepairedOnlyWhenTheOutputDecodes shows). The intact photo beside them is no
// repair.
TEST(HeicBatch, TheLostPartFollowsThePhotosTurn) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("heic-turned");
    const QByteArray phone = testsupport::readAll(testsupport::fixture("heic/apple-iphone-8-img-1034.heic"));
    ASSERT_FALSE(phone.isEmpty());
    const int irot = phone.indexOf("irot");
    ASSERT_GT(irot, 0);
    ASSERT_EQ(phone.indexOf("irot", irot + 1), -1) << "one turn, the primary picture's";
    QStringList paths{dir + "/whole.heic"};
    ASSERT_TRUE(testsupport::writeAll(paths[0], phone));
    // The angle byte (quarter turns anticlockwise) of the cut copies.
    const char angles[] = {1, 3};
    for (char angle : angles) {
        QByteArray b = phone.left(phone.size() * 9 / 10);
        b[irot + 4] = angle;
        paths << dir + QString("/turned%1.heic").arg(int(angle));
        ASSERT_TRUE(testsupport::writeAll(paths.last(), b));
    }
    const RunResult r = runBatch(w.get(), paths);
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 3);
    EXPECT_EQ(childTexts(row(w.get(), 0), 1), QStringList{"No damage found"});
    // Five whole rows of 512-pixel tiles survive of 3024: libheif shows 2560 columns of them.
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        QTreeWidgetItem* item = row(w.get(), i);
        ASSERT_EQ(item->childCount(), 1);
        EXPECT_EQ(item->child(0)->text(1), "Partly repaired");
        EXPECT_EQ(item->child(0)->toolTip(1), "464 columns of the photo could not be recovered.");
        EXPECT_EQ(item->child(0)->text(3), "2560x4032");
    }
    ASSERT_EQ(r.modals.size(), 1u);
    EXPECT_TRUE(r.modals[0].text.contains("Repaired: 0 of 3\nPartly repaired: 2\nNo damage found: 1"))
        << r.modals[0].text.toStdString();
}

// HEIF files of other makers and suffixes that libheif shows are taken as they are: a grid
// of another count (.heif), a single picture with its thumbnail (.hif), a phone's (.HEIC).
// Nothing was repaired: each row says no damage was found, and the run's summary counts
// none of them as a repair.
TEST(HeicBatch, FilesThatDecodeAreTakenWhateverTheirMaker) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("heif-makers");
    const QStringList paths = {copyOf("heic/hmd-nokia-8.3-5g-hdr.heif", dir, "nokia.heif"),
                               copyOf("heic/nokia-sample-cheers-1440x960.heic", dir, "camera.HIF"),
                               copyOf("heic/apple-iphone-11-pro-img-2927.heic", dir, "phone.HEIC")};
    // As a viewer shows them, width first.
    const QStringList sizes = {"4608x3456", "1440x960", "3024x4032"};
    const RunResult r = runBatch(w.get(), paths);
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 3);
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(paths[i].toStdString());
        QTreeWidgetItem* item = row(w.get(), i);
        EXPECT_EQ(item->text(4), "5");
        ASSERT_EQ(item->childCount(), 1);
        EXPECT_EQ(item->child(0)->text(0), QFileInfo(paths[i]).fileName());
        EXPECT_EQ(item->child(0)->text(1), "No damage found");
        EXPECT_EQ(item->child(0)->text(3), sizes[i]);
        EXPECT_EQ(testsupport::readAll(gState.workFolderPath + "/HEIC_Repaired/" + QFileInfo(paths[i]).fileName()),
                  testsupport::readAll(paths[i]));
        EXPECT_TRUE(item->child(0)->toolTip(0).isEmpty());
    }
    const BrowseRepairDlg::RunCounts counts = BrowseRepairDlg::countRows(w->resultsTree);
    EXPECT_EQ(counts.repaired, 0);
    EXPECT_EQ(counts.undamaged, 3);
    ASSERT_EQ(r.modals.size(), 1u);
    EXPECT_TRUE(r.modals[0].text.contains("Repair process completed.")) << r.modals[0].text.toStdString();
    EXPECT_TRUE(r.modals[0].text.contains("Repaired: 0 of 3\nNo damage found: 3")) << r.modals[0].text.toStdString();

}

// Phones whose first 4 KiB are zeroed (box heads, header and the start of the media data
// gone) still have their tiles: every one offers Advance Repair.
TEST(HeicBatch, HeadZeroedPhonesOfferAdvanceRepair) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("heic-head");
    const char* phones[] = {"heic/apple-iphone-8-img-1034.heic", "heic/apple-iphone-11-pro-img-2927.heic"};
    QStringList paths;
    for (const char* phone : phones)
        paths << headerZeroed(copyOf(phone, dir, QFileInfo(phone).fileName()));
    for (const QString& path : paths)
        EXPECT_EQ(brimlow::unrepairableReason(path, "HEIC"), QString()) << path.toStdString();
    const RunResult r = runBatch(w.get(), paths);
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(phones[i]);
        EXPECT_EQ(row(w.get(), i)->text(4), "2");
        auto* b = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(row(w.get(), i), 1));
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->text(), "Advance Repair");
        EXPECT_TRUE(b->isEnabled());
    }
}

// Runs the batch on copies of fixtures (fixture, name); each row must end repaired, and
// its output rows are returned.
QList<QStringList> rawRun(const char* folder, const QList<QPair<QString, QString>>& files) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch(folder);
    QStringList paths;
    for (const auto& f : files)
        paths << copyOf(f.first, dir, f.second);
    const RunResult r = runBatch(w.get(), paths);
    EXPECT_TRUE(r.ended);
    EXPECT_EQ(w->resultsTree->topLevelItemCount(), files.size());
    QList<QStringList> rows;
    for (int i = 0; i < w->resultsTree->topLevelItemCount(); ++i) {
        EXPECT_EQ(row(w.get(), i)->text(4), "5");
        rows << outputRows(row(w.get(), i));
    }
    return rows;
}

TEST(RawBatch, EachOutputIsLabelledByItsOwnSize) {
    // The largest picture first: a JPEG export named .nef gives its preview (425x640), then
    // its thumbnail (106x160); an Olympus photo named .pef the whole picture, then the
    // thumbnail.
    const QList<QStringList> rows = rawRun("raw-labels", {{"raw/nikon-d70s-jpeg-named-nef-1.nef", "d70s.nef"},
                                                          {"camera-jpeg/olympus-mju-760.jpg", "olympus.pef"}});
    EXPECT_EQ(rows, QList<QStringList>({{"d70s_1.jpg|Extracted|425x640", "d70s_2.jpg|Thumbnail|106x160"},
                                        {"olympus_1.jpeg|Extracted|3072x2304", "olympus_2.jpeg|Thumbnail|160x120"}}));
}

TEST(RawBatch, APreviewThatDoesNotDecodeIsNoRepair) {
    // The JPEG export named .dng: the search takes bytes that are no picture.
    auto w = makeWindow();
    w->show();
    const QString dng = copyOf("raw/nikon-d70s-jpeg-named-nef-1.nef", scratch("raw-undecodable"), "export.dng");
    const RunResult r = runBatch(w.get(), {dng});
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 1);
    EXPECT_EQ(row(w.get(), 0)->text(4), "3");
    EXPECT_EQ(row(w.get(), 0)->childCount(), 0);
}

TEST(RawBatch, FilesOfOneBaseNameKeepTheirOwnOutputs) {
    // The second file's thumbnail takes a name of its own; the first file's outputs are
    // still the pictures its row shows.
    const QList<QStringList> rows =
        rawRun("raw-names", {{"raw/nikon-d70s-jpeg-named-nef-1.nef", "x.NEF"}, {"raw/canon-powershot-s40.crw", "x.CRW"}});
    EXPECT_EQ(rows, QList<QStringList>({{"x_1.jpg|Extracted|425x640", "x_2.jpg|Thumbnail|106x160"},
                                        {"x_1(1).jpg|Extracted|160x120"}}));
}

// Names that share their start keep stems of their own; the smaller preview, listed
// "Thumbnail", is saved with the thumbnails, not among the photos.
TEST(RawBatch, OwnStemsAndThumbnailsSavedAsThumbnails) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("raw-stems");
    const char* nef = "raw/nikon-d70s-jpeg-named-nef-1.nef";
    const RunResult r = runBatch(w.get(), {copyOf(nef, dir, "a.trunc-70.nef"), copyOf(nef, dir, "a.zero-head.nef")});
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
    EXPECT_EQ(outputRows(row(w.get(), 0)),
              QStringList({"a.trunc-70_1.jpg|Extracted|425x640", "a.trunc-70_2.jpg|Thumbnail|106x160"}));
    EXPECT_EQ(outputRows(row(w.get(), 1)),
              QStringList({"a.zero-head_1.jpg|Extracted|425x640", "a.zero-head_2.jpg|Thumbnail|106x160"}));

    const QString dest = scratch("raw-stems-saved");
    testsupport::ScriptedFilePicker picker;
    picker.answer({dest});
    testsupport::ModalAutoCloser closer;
    closer.clickButton("OkBtn");  // the saving-finished dialog
    w->form().SaveRepairBtn->click();
    const QString R = dest + "/RepairedFiles";
    EXPECT_EQ(QDir(R).entryList(QDir::Files), QStringList({"a.trunc-70_1.jpg", "a.zero-head_1.jpg"}));
    EXPECT_EQ(QDir(R + "/Thumbnail Repaired").entryList(QDir::Files),
              QStringList({"a.trunc-70_2.jpg", "a.zero-head_2.jpg"}));
    EXPECT_EQ(testsupport::readAll(R + "/Thumbnail Repaired/a.zero-head_2.jpg"),
              testsupport::readAll(gState.workFolderPath + "/a.zero-head_2.jpg"));
}

}  // namespace
