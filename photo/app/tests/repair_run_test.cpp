// The file list and the batch run on the real engine: adding, ticking and removing files,
// results rows, statuses and outputs, labelling, stopping, and the work folder.
#include "photo/app/batch_rows.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/app/tests/batch_fixture.h"
#include "photo/engine/jpg_repair.h"
#include "platform/work_base.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"

#include <QCheckBox>
#include <QImage>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

using namespace brimtest;

namespace {

const char* const kIxus = "camera-jpeg/canon-digital-ixus.jpg";      // 640x480, 160x120 thumbnail
const char* const kKonica = "camera-jpeg/konica-q-m100.jpg";         // 576x436
const char* const kRicoh = "camera-jpeg/ricoh-rdc-5300.jpg";         // 896x600
const char* const kSamsung = "camera-jpeg/samsung-gt-i9000-galaxy-s.jpg";  // 640x480

QString scratch(const char* name) {
    const QString dir = testsupport::scratchDir() + "/" + name;
    QDir().mkpath(dir);
    return dir;
}

}  // namespace

TEST(FileList, SizeTextIsWholeUnitsInKB) {
    const std::pair<qint64, const char*> cases[] = {
        {1023, "0"}, {1048575, "1023"}, {1572864, "1024"}, {3221225472LL, "3145728"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(BrowseRepairDlg::FormatSizeKB(bytes), text) << bytes;
}

TEST(FileList, DuplicatesHeifAndFoldersAddNoRow) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("adding");
    const QString photo = copyOf(kKonica, dir, "a.jpg");
    const QString heif = copyOf(kKonica, dir, "b.heif");
    QDir().mkpath(dir + "/folder.jpg");
    testsupport::ScriptedFilePicker picker;
    picker.answer({photo, dir + "/./a.jpg", heif, dir + "/folder.jpg"});
    testsupport::ModalAutoCloser closer(5000);
    closer.clickButton("OkBtn");
    w->form().AddFilesBtnN->click();
    ASSERT_EQ(w->fileListTree->topLevelItemCount(), 1);
    QTreeWidgetItem* r = w->fileListTree->topLevelItem(0);
    EXPECT_EQ(r->text(0), "a.jpg");
    EXPECT_EQ(r->text(1), photo);
    EXPECT_EQ(r->text(2), "75");  // 77,702 bytes
    EXPECT_EQ(r->text(5), "77702");
    EXPECT_EQ(r->checkState(0), Qt::Checked);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].text.contains("Already added files"));
    EXPECT_TRUE(closer.seen()[0].text.contains("a.jpg\nFile name already added to list."));
    EXPECT_EQ(picker.filters.value(0).count("*."), 48);
    EXPECT_TRUE(w->form().StartRepairFilesBtnN->isEnabled());
    EXPECT_EQ(w->form().checkBox1->checkState(), Qt::Checked);
    EXPECT_TRUE(w->addFileButton->isHidden());

    // Cancelling once rows exist changes nothing.
    w->form().AddFilesBtnN->click();
    EXPECT_EQ(w->fileListTree->topLevelItemCount(), 1);
    EXPECT_TRUE(w->addFileButton->isHidden());
}

TEST(FileList, TicksDriveSelectAllRepairAndRemove) {
    auto w = makeWindow();
    w->show();
    auto& f = w->form();
    const QString dir = scratch("ticks");
    testsupport::ScriptedFilePicker picker;
    picker.answer({copyOf(kKonica, dir, "1.jpg"), copyOf(kKonica, dir, "2.jpg"), copyOf(kKonica, dir, "3.jpg")});
    w->AddFilesProcess();
    auto click = [&](int i, Qt::CheckState st) {
        QTreeWidgetItem* r = w->fileListTree->topLevelItem(i);
        r->setCheckState(0, st);
        emit w->fileListTree->itemClicked(r, 0);
    };
    f.checkBox1->click();  // untick all
    EXPECT_EQ(f.checkBox1->checkState(), Qt::Unchecked);
    EXPECT_FALSE(f.StartRepairFilesBtnN->isEnabled());
    click(1, Qt::Checked);
    EXPECT_EQ(f.checkBox1->checkState(), Qt::PartiallyChecked);
    EXPECT_TRUE(f.StartRepairFilesBtnN->isEnabled());
    EXPECT_TRUE(f.RemovFileBtnN->isEnabled());
    click(1, Qt::Unchecked);  // the last ticked row
    EXPECT_EQ(f.checkBox1->checkState(), Qt::Unchecked);
    EXPECT_FALSE(f.StartRepairFilesBtnN->isEnabled());
    EXPECT_FALSE(f.RemovFileBtnN->isEnabled());

    click(0, Qt::Checked);
    f.RemovFileBtnN->click();
    ASSERT_EQ(w->fileListTree->topLevelItemCount(), 2);
    EXPECT_EQ(w->fileListTree->topLevelItem(0)->text(0), "2.jpg");
    f.checkBox1->click();
    EXPECT_EQ(f.checkBox1->checkState(), Qt::Checked);
    f.RemovFileBtnN->click();
    EXPECT_EQ(w->fileListTree->topLevelItemCount(), 0);
    EXPECT_FALSE(f.checkBox1->isEnabled());
    EXPECT_FALSE(f.RemovFileBtnN->isEnabled());
    EXPECT_FALSE(f.StartRepairFilesBtnN->isEnabled());
    // Space in the list ticks nothing.
    picker.answer({copyOf(kKonica, dir, "4.jpg")});
    w->AddFilesProcess();
    w->fileListTree->setCurrentItem(w->fileListTree->topLevelItem(0));
    QTest::keyClick(w->fileListTree, Qt::Key_Space);
    EXPECT_EQ(w->fileListTree->topLevelItem(0)->checkState(0), Qt::Checked);
}

TEST(BatchLabels, OutputsBecomeChildRowsAsTheEngineNamedThem) {
    using brimlow::OutputImage;
    auto kinds = [](const brimlow::RowListing& l) {
        QStringList out;
        for (const auto& c : l.children)
            out << c.name + "|" + c.kind + "|" + c.resolution + "|" + c.status;
        return out;
    };
    // Thumbnails first: listed last first.
    const QStringList order = brimlow::listingOrder({"/a_[T1].jpg", "/a_[T2].jpg", "/a.jpg"});
    EXPECT_EQ(order, QStringList({"/a.jpg", "/a_[T2].jpg", "/a_[T1].jpg"}));
    EXPECT_EQ(brimlow::listingOrder({"/a.jpg", "/a_[T1].jpg"}), QStringList({"/a.jpg", "/a_[T1].jpg"}));

    const auto jpeg = brimlow::labelOutputs(
        "JPG", {{"/a.jpg", 4000, 3000}, {"/a_[T1].jpg", 160, 120}, {"/a_[T4].jpg", 10, 10}});
    EXPECT_TRUE(jpeg.repaired);
    EXPECT_EQ(kinds(jpeg), QStringList({"a.jpg|Repaired|3000x4000|4", "a_[T1].jpg|Thumbnail|120x160|4"}));

    struct Case {
        QList<OutputImage> outputs;
        QStringList expected;
    } cases[] = {
        {{{"/p.jpg", 1620, 1080}, {"/t.jpg", 160, 120}},
         {"p.jpg|Extracted|1080x1620|4", "t.jpg|Thumbnail|120x160|4"}},
        // Each output keeps its own size; the larger one is the extracted picture.
        {{{"/t.jpg", 160, 120}, {"/p.jpg", 1620, 1080}},
         {"t.jpg|Thumbnail|120x160|4", "p.jpg|Extracted|1080x1620|4"}},
        {{{"/a.jpg", 800, 600}, {"/b.jpg", 800, 600}},
         {"a.jpg|Extracted|600x800|4", "b.jpg|Extracted|600x800|4"}},
        {{{"/t.jpg", 160, 120}, {"/p.jpg", 1620, 1080}, {"/m.jpg", 800, 600}},
         {"t.jpg|Thumbnail|120x160|4", "p.jpg|Extracted|1080x1620|4", "m.jpg|Thumbnail|600x800|4"}},
    };
    for (const Case& c : cases) {
        const auto raw = brimlow::labelOutputs("CR3", c.outputs);
        EXPECT_TRUE(raw.repaired);
        EXPECT_FALSE(raw.undecodable);
        EXPECT_EQ(kinds(raw), c.expected);
    }
    // A preview that does not decode is not listed; with no other, the row found nothing.
    const auto broken = brimlow::labelOutputs("NEF", {{"/x_1.jpg", 0, 0}, {"/x_2.jpg", 160, 120}});
    EXPECT_EQ(kinds(broken), QStringList({"x_2.jpg|Extracted|120x160|4"}));
    const auto none = brimlow::labelOutputs("NEF", {{"/x_1.jpg", 0, 0}});
    EXPECT_FALSE(none.repaired);
    EXPECT_TRUE(none.undecodable);
    EXPECT_TRUE(none.children.isEmpty());
    const auto heic = brimlow::labelOutputs("HEIC", {{"/h.heic", 0, 0}});
    EXPECT_EQ(kinds(heic), QStringList({"h.heic|Repaired||4"}));
}

TEST(BatchRun, RealDamagedFilesEndWithTheirStatusesAndOutputs) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("batch");
    const QString scan = garbageInScan(copyOf(kRicoh, dir, "scan.jpg"));
    const QString thumb = garbageInScan(copyOf(kIxus, dir, "thumb.jpg"));
    const QString zeroed = headerZeroed(copyOf(kKonica, dir, "zeroed.jpg"));
    const QString raw = copyOf("raw/exiftool-nikon-d70-stub.nef", dir, "stub.nef");
    const QString heic = copyOf("heic/malformed-meta-size-overflow.heic", dir, "bad.heic");
    const QString cr3 = copyOf("raw/canon-eos-r6-pruned.cr3", dir, "r6.cr3");
    const QByteArray before = testsupport::fileHash(scan);
    const RunResult r = runBatch(w.get(), {scan, thumb, zeroed, raw, heic, cr3});
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.completed, 1);
    EXPECT_EQ(r.aborted, 0);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 6);
    EXPECT_EQ(testsupport::fileHash(scan), before);  // the user's file is never written

    QTreeWidgetItem* scanRow = row(w.get(), 0);
    EXPECT_EQ(scanRow->text(4), "5");
    ASSERT_GE(scanRow->childCount(), 1);
    EXPECT_EQ(scanRow->child(0)->text(1), "Repaired");
    EXPECT_EQ(scanRow->child(0)->text(3), "600x896");  // height first
    const QImage out(gState.workFolderPath + "/" + scanRow->child(0)->text(0));
    EXPECT_EQ(out.size(), QSize(896, 600));

    QTreeWidgetItem* thumbRow = row(w.get(), 1);
    EXPECT_EQ(thumbRow->text(4), "5");
    EXPECT_TRUE(childTexts(thumbRow, 1).contains("Repaired"));
    EXPECT_TRUE(childTexts(thumbRow, 1).contains("Thumbnail")) << childTexts(thumbRow, 0).join(",").toStdString();

    QTreeWidgetItem* zeroRow = row(w.get(), 2);
    EXPECT_EQ(zeroRow->text(4), "2");
    auto* zeroButton = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(zeroRow, 1));
    ASSERT_NE(zeroButton, nullptr);
    EXPECT_EQ(zeroButton->text(), "Advance Repair");
    EXPECT_TRUE(zeroButton->isEnabled());

    EXPECT_EQ(row(w.get(), 3)->text(4), "3");
    EXPECT_EQ(row(w.get(), 3)->childCount(), 0);
    EXPECT_EQ(row(w.get(), 4)->text(4), "2");
    // The camera's preview and its thumbnail: "Extracted" names the larger one.
    QTreeWidgetItem* rawRow = row(w.get(), 5);
    EXPECT_EQ(rawRow->text(4), "5");
    EXPECT_EQ(childTexts(rawRow, 1), QStringList({"Extracted", "Thumbnail"}));
    EXPECT_EQ(childTexts(rawRow, 3), QStringList({"1080x1620", "120x160"}));

    // Repaired rows lose their boxes; output rows end ticked for saving.
    EXPECT_FALSE(scanRow->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(scanRow->child(0)->checkState(0), Qt::Checked);
    EXPECT_FALSE(qobject_cast<CustomButton*>(w->resultsTree->itemWidget(scanRow, 1))->isVisible());
}

TEST(BatchRun, TwoFilesOfOneNameKeepTheirOwnOutputs) {
    auto w = makeWindow();
    w->show();
    const QString a = garbageInScan(copyOf(kRicoh, scratch("same/a"), "photo.jpg"));
    const QString b = garbageInScan(copyOf(kSamsung, scratch("same/b"), "photo.jpg"));
    const RunResult r = runBatch(w.get(), {a, b});
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
    QStringList outputs;
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(row(w.get(), i)->text(4), "5");
        outputs << row(w.get(), i)->child(0)->text(0);
    }
    EXPECT_NE(outputs[0], outputs[1]);
    EXPECT_EQ(QImage(gState.workFolderPath + "/" + outputs[0]).size(), QSize(896, 600));
    EXPECT_EQ(QImage(gState.workFolderPath + "/" + outputs[1]).size(), QSize(640, 480));
}

TEST(BatchRun, StopAsTheSecondFileStartsKeepsTheFirst) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("stop");
    QStringList files;
    for (int i = 0; i < 4; ++i)
        files << garbageInScan(copyOf(kRicoh, dir, QString("%1.jpg").arg(i)));
    files[0] = headerZeroed(files[0]);
    // The worker reaches the second file: the stop lands while the engine has it.
    QObject::connect(w.get(), &BrowseRepairDlg::SetOverAllProgressOne, w.get(),
                     [](unsigned n) {
                         if (n == 2)
                             gState.stopRequested = 1;
                     },
                     Qt::DirectConnection);
    QSignalSpy switched(&w->repairThread, &QRepairThread::ProcessCompleted);
    const RunResult r = runBatch(w.get(), files);
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(r.aborted, 1);
    EXPECT_EQ(r.completed, 0);
    EXPECT_EQ(row(w.get(), 0)->text(4), "6");  // failed, still offered Advance Repair
    auto* first = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(row(w.get(), 0), 1));
    EXPECT_EQ(first->text(), "Advance Repair");
    for (int i = 1; i < 4; ++i) {
        EXPECT_EQ(row(w.get(), i)->text(4), "1") << i;
        auto* b = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(row(w.get(), i), 1));
        EXPECT_EQ(b->text(), "Aborted");
        EXPECT_FALSE(b->isEnabled());
    }
    EXPECT_FALSE(w->form().SaveRepairBtn->isEnabled());
    EXPECT_TRUE(w->form().BackBtn->isEnabled());
    gState.stopRequested = 0;
}

TEST(BatchRun, RowsGetIdsFromTenThousandAndEachRunEndsOnce) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("ids");
    QStringList files;
    for (int i = 0; i < 5; ++i)
        files << copyOf(kKonica, dir, QString("%1.jpg").arg(i));
    testsupport::ScriptedFilePicker picker;
    picker.answer(files);
    w->AddFilesProcess();
    for (int i : {1, 3})
        w->fileListTree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    int switches = 0;
    QObject::connect(&w->repairThread, &QRepairThread::ProcessCompleted, w.get(), [&] { ++switches; });
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        const RunResult r = runBatch(w.get(), {});
        ASSERT_TRUE(r.ended);
        ASSERT_EQ(w->resultsTree->topLevelItemCount(), 3);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(row(w.get(), i)->text(5), QString::number(10000 + i));
            EXPECT_EQ(row(w.get(), i)->text(6), "1");
        }
        EXPECT_EQ(row(w.get(), 1)->text(2), files[2]);
        EXPECT_EQ(switches, run + 1);
        EXPECT_TRUE(w->form().SaveRepairBtn->isVisible());
        EXPECT_TRUE(w->form().progressBar->isHidden());
        testsupport::ModalAutoCloser back(5000);
        back.clickButton("YesBtn");
        w->form().BackBtn->click();
        EXPECT_EQ(w->resultsTree->topLevelItemCount(), 0);
    }
}

TEST(BatchRun, ALinkInPlaceOfTheWorkFolderIsRefused) {
    QTemporaryDir base;
    QTemporaryDir elsewhere;
    platform::setWorkBase(base.path() + "/work");
    QDir().mkpath(base.path() + "/work");
    QFile::setPermissions(base.path() + "/work", QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::link(elsewhere.path(), base.path() + "/work/RepairedFiles"));
    auto w = makeWindow();
    w->show();
    const QString photo = garbageInScan(copyOf(kKonica, scratch("link"), "a.jpg"));
    const RunResult r = runBatch(w.get(), {photo});
    platform::setWorkBase(testsupport::scratchDir() + "/restored-work");
    ASSERT_TRUE(r.ended);
    EXPECT_TRUE(QDir(elsewhere.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    EXPECT_NE(row(w.get(), 0)->text(4), "5");
}

TEST(BatchRun, RowButtonsTakeTheLanguagesWidthAtEveryScale) {
    struct Case {
        ui::Lang lang;
        int dpi;
        QSize made, styled;
    } cases[] = {
        {ui::Lang::DE, 96, {180, 20}, {180, 20}},
        {ui::Lang::DE, 100, {225, 25}, {225, 25}},
        {ui::Lang::DU, 96, {110, 20}, {180, 20}},
        {ui::Lang::EN, 144, {165, 30}, {165, 30}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ui::langCode(c.lang).toStdString() + " " + std::to_string(c.dpi));
        auto w = makeWindow(c.lang, c.dpi);
        w->show();
        const QString failed = headerZeroed(copyOf(kKonica, scratch("widths"), "a.jpg"));
        QSize made;
        const RunResult r = runBatch(w.get(), {failed}, 60000, [&] { made = w->rowButtons.value(0)->size(); });
        ASSERT_TRUE(r.ended);
        EXPECT_EQ(made, c.made);
        EXPECT_EQ(row(w.get(), 0)->text(4), "2");
        EXPECT_EQ(w->rowButtons[0]->size(), c.styled);
    }
}

TEST(BatchRun, StopDialogAsksBeforeStopping) {
    auto w = makeWindow();
    gState.stopRequested = 0;
    w->stopDialog->show();
    w->stopDialog->findChild<QPushButton*>("OkBtn")->click();  // go on
    EXPECT_EQ(gState.stopRequested, 0);
    EXPECT_FALSE(w->stopDialog->isVisible());
    w->stopDialog->show();
    w->stopDialog->findChild<QPushButton*>("OkBtn_2")->click();
    EXPECT_EQ(gState.stopRequested, 1);
    EXPECT_FALSE(w->stopDialog->isVisible());
    gState.stopRequested = 0;
}
