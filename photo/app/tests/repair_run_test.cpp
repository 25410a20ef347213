// The file list and the batch run on the real engine: adding, ticking and removing files,
// results rows, statuses and outputs, labelling, stopping, and the work folder.
#include "common/byte_reader.h"
#include "photo/app/batch_rows.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/message_dialog.h"
#include "photo/ui/save_prompt_dialogs.h"
#include "photo/ui/saving_finish_dlg.h"
#include "photo/app/tests/batch_fixture.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/photo_suffixes.h"
#include "platform/work_base.h"
#include "tests/support/other_instance.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"

#include <QCheckBox>
#include <QImage>
#include <QProcess>
#include <QProgressBar>
#include <QScrollBar>
#include <QPushButton>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>
#include <QFontMetrics>
#include <QHeaderView>
#include <QTreeWidgetItemIterator>
#include <QLabel>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QTranslator>
#include <atomic>
#include <sys/stat.h>

using namespace brimtest;
using brimlow::RowStatus;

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
    const std::pair<qint64, const char*> cases[] = {{1023, "0"},          {1048575, "1023"},
                                                    {1572864, "1536"},    {3478530, "3397"},
                                                    {3221225472LL, "3145728"}, {3222274047LL, "3146751"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(BrowseRepairDlg::FormatSizeKB(bytes), text) << bytes;
}

TEST(FileList, DuplicatesAndFoldersAddNoRow) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("adding");
    const QString photo = copyOf(kKonica, dir, "a.jpg");
    // HEIF files under the format's other names are listed like HEIC files.
    const QString heif = copyOf("heic/nokia-sample-cheers-1440x960.heic", dir, "b.heif");
    const QString hif = copyOf("heic/nokia-sample-cheers-1440x960.heic", dir, "c.HIF");
    QDir().mkpath(dir + "/folder.jpg");
    testsupport::ScriptedFilePicker picker;
    picker.answer({photo, dir + "/./a.jpg", heif, hif, dir + "/folder.jpg"});
    testsupport::ModalAutoCloser closer(5000);
    closer.clickButton("OkBtn");
    w->form().AddFilesBtnN->click();
    ASSERT_EQ(w->fileListTree->topLevelItemCount(), 3);
    EXPECT_EQ(w->fileListTree->topLevelItem(1)->text(0), "b.heif");
    EXPECT_EQ(w->fileListTree->topLevelItem(2)->text(0), "c.HIF");
    QTreeWidgetItem* r = w->fileListTree->topLevelItem(0);
    EXPECT_EQ(r->text(0), "a.jpg");
    EXPECT_EQ(r->text(1), photo);
    EXPECT_EQ(r->text(2), "75");  // 77,702 bytes
    EXPECT_EQ(r->text(5), "77702");
    EXPECT_EQ(r->checkState(0), Qt::Checked);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].text.contains("Already added files"));
    EXPECT_TRUE(closer.seen()[0].text.contains("a.jpg\nFile name already added to list."));
    // The chooser offers every suffix the list takes, as cameras and phones write it.
    const QStringList offered = picker.filters.value(0).section('(', 1).chopped(1).split(' ');
    EXPECT_EQ(offered.size(), 2 * int(photosuffix::all().size()));
    for (const photosuffix::Entry& e : photosuffix::all()) {
        const QString upper = QLatin1String(e.upper);
        EXPECT_TRUE(offered.contains("*." + upper)) << e.upper;
        EXPECT_TRUE(offered.contains("*." + upper.toLower())) << e.upper;
    }
    EXPECT_TRUE(w->form().StartRepairFilesBtnN->isEnabled());
    EXPECT_EQ(w->form().checkBox1->checkState(), Qt::Checked);
    EXPECT_TRUE(w->addFileButton->isHidden());

    // Cancelling once rows exist changes nothing.
    w->form().AddFilesBtnN->click();
    EXPECT_EQ(w->fileListTree->topLevelItemCount(), 3);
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
    // Remove is on screen beside Add, where a user can press it.
    EXPECT_TRUE(f.RemovFileBtnN->isVisible());
    EXPECT_EQ(f.RemovFileBtnN->text().toStdString(), "Remove");
    EXPECT_EQ(f.RemovFileBtnN->y(), f.AddFilesBtnN->y());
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
            out << c.name + "|" + c.kind + "|" + c.resolution + "|" + brimlow::statusText(c.status);
        return out;
    };
    // Thumbnails first: listed last first.
    const QStringList order = brimlow::listingOrder({"/a_[T1].jpg", "/a_[T2].jpg", "/a.jpg"});
    EXPECT_EQ(order, QStringList({"/a.jpg", "/a_[T2].jpg", "/a_[T1].jpg"}));
    EXPECT_EQ(brimlow::listingOrder({"/a.jpg", "/a_[T1].jpg"}), QStringList({"/a.jpg", "/a_[T1].jpg"}));

    const auto jpeg = brimlow::labelOutputs(
        "JPG", {{"/a.jpg", 4000, 3000}, {"/a_[T1].jpg", 160, 120}, {"/a_[T4].jpg", 10, 10}});
    EXPECT_TRUE(jpeg.repaired);
    EXPECT_EQ(kinds(jpeg), QStringList({"a.jpg|Repaired|4000x3000|4", "a_[T1].jpg|Thumbnail|160x120|4"}));

    struct Case {
        QList<OutputImage> outputs;
        QStringList expected;
    } cases[] = {
        {{{"/p.jpg", 1620, 1080}, {"/t.jpg", 160, 120}},
         {"p.jpg|Extracted|1620x1080|4", "t.jpg|Thumbnail|160x120|4"}},
        // Each output keeps its own size; the larger one is the extracted picture.
        {{{"/t.jpg", 160, 120}, {"/p.jpg", 1620, 1080}},
         {"t.jpg|Thumbnail|160x120|4", "p.jpg|Extracted|1620x1080|4"}},
        {{{"/a.jpg", 800, 600}, {"/b.jpg", 800, 600}},
         {"a.jpg|Extracted|800x600|4", "b.jpg|Extracted|800x600|4"}},
        {{{"/t.jpg", 160, 120}, {"/p.jpg", 1620, 1080}, {"/m.jpg", 800, 600}},
         {"t.jpg|Thumbnail|160x120|4", "p.jpg|Extracted|1620x1080|4", "m.jpg|Thumbnail|800x600|4"}},
    };
    for (const Case& c : cases) {
        const auto raw = brimlow::labelOutputs("CR3", c.outputs);
        EXPECT_TRUE(raw.repaired);
        EXPECT_FALSE(raw.undecodable);
        EXPECT_EQ(kinds(raw), c.expected);
    }
    // A preview that does not decode is not listed; with no other, the row found nothing.
    const auto broken = brimlow::labelOutputs("NEF", {{"/x_1.jpg", 0, 0}, {"/x_2.jpg", 160, 120}});
    EXPECT_EQ(kinds(broken), QStringList({"x_2.jpg|Extracted|160x120|4"}));
    const auto none = brimlow::labelOutputs("NEF", {{"/x_1.jpg", 0, 0}});
    EXPECT_FALSE(none.repaired);
    EXPECT_TRUE(none.undecodable);
    EXPECT_TRUE(none.children.isEmpty());
    const auto heic = brimlow::labelOutputs("HEIC", {{"/h.heic", 0, 0}});
    EXPECT_EQ(kinds(heic), QStringList({"h.heic|Repaired||4"}));
    // A HEIC taken as it was reads "No damage found" only when its tiles were read whole;
    // one the check could not read says so, and is never called undamaged.
    const auto whole = brimlow::labelOutputs("HEIC", {{"/h.heic", 64, 64, 0, false, true}});
    EXPECT_EQ(kinds(whole), QStringList({"h.heic|No damage found|64x64|4"}));
    EXPECT_TRUE(whole.children.value(0).lostNote.isEmpty());
    const auto unread = brimlow::labelOutputs("HEIC", {{"/h.heic", 64, 64, 0, false, false, 0, true}});
    EXPECT_EQ(kinds(unread), QStringList({"h.heic|Repaired|64x64|4"}));
    EXPECT_EQ(unread.children.value(0).output, brimlow::OutputKind::MainWhole);
    EXPECT_EQ(unread.children.value(0).lostNote, "The photo could not be checked for damage: it was kept as it was.");
}

TEST(BatchLabels, PhotoDataIsFoundAnywhereEvenAcrossReadWindows) {
    const QString dir = scratch("photo-data");
    const int64_t step = int64_t(ByteReader::kDefaultWindow) - 8;  // the scan's stride
    auto at = [](int64_t size, int64_t pos, const QByteArray& bytes) {
        QByteArray b(int(size), '\0');
        b.replace(int(pos), bytes.size(), bytes);
        return b;
    };
    const struct {
        const char* name;
        QByteArray bytes;
        bool photo;
    } cases[] = {
        {"one.jpg", QByteArray("\xFF", 1), false},
        {"fills.jpg", QByteArray(5000, '\xFF'), false},
        {"text.nef", QByteArray("II*").repeated(100), false},
        {"tiff.nef", QByteArray("II*\0", 4) + QByteArray(100, 'x'), true},
        {"stuffed.jpg", at(3 * step, step - 1, QByteArray("\xFF\x00", 2)), true},
        {"end.jpg", at(2 * step + 7, 2 * step + 5, QByteArray("\xFF\xD9", 2)), true},
        {"box.heic", at(2 * step, step - 2, "mdat"), true},
        // Every box head gone, a tile's first bytes left (a phone's IDR slice).
        {"tiles.heic", at(2 * step, step - 2, QByteArray("\x26\x01\xAF\xB0", 4)), true},
        {"jpeg.heic", QByteArray("\xFF\xD8\xFF\xE0", 4).repeated(10), false},
    };
    for (const auto& c : cases) {
        const QString path = dir + "/" + c.name;
        ASSERT_TRUE(testsupport::writeAll(path, c.bytes));
        const QString reason = brimlow::unrepairableReason(path, QFileInfo(path).suffix().toUpper());
        EXPECT_EQ(reason.isEmpty(), c.photo) << c.name << " " << reason.toStdString();
    }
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
    // The finish box counts the rows as they ended, and does not call this a success.
    ASSERT_EQ(r.modals.size(), 1u);
    EXPECT_TRUE(r.modals[0].text.contains("Repair Incomplete")) << r.modals[0].text.toStdString();
    EXPECT_TRUE(r.modals[0].text.contains("Repaired: 1 of 6\nPartly repaired: 2\nNeed Advance Repair: 2\nFailed: 1"))
        << r.modals[0].text.toStdString();

    QTreeWidgetItem* scanRow = row(w.get(), 0);
    EXPECT_EQ(scanRow->text(4), "5");
    ASSERT_GE(scanRow->childCount(), 1);
    // Garbage in the middle of the scan costs rows: the picture is not whole, and says so.
    EXPECT_EQ(scanRow->child(0)->text(1), "Partly repaired");
    EXPECT_EQ(scanRow->child(0)->text(3), "896x600");  // width first
    const QImage out(gState.workFolderPath + "/" + scanRow->child(0)->text(0));
    EXPECT_EQ(out.size(), QSize(896, 600));

    QTreeWidgetItem* thumbRow = row(w.get(), 1);
    EXPECT_EQ(thumbRow->text(4), "5");
    EXPECT_TRUE(childTexts(thumbRow, 1).contains("Partly repaired"));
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
    EXPECT_EQ(childTexts(rawRow, 3), QStringList({"1620x1080", "160x120"}));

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
    // The stop lands as the second file's progress text goes out (before the engine takes
    // it) or while the engine has it: either way that file and the rest are aborted.
    for (bool inEngine : {true, false}) {
        SCOPED_TRACE(inEngine ? "in the engine" : "at the progress text");
        auto w = makeWindow();
        w->show();
        const QString dir = scratch(inEngine ? "stop-engine" : "stop-text");
        QStringList files;
        for (int i = 0; i < 4; ++i)
            files << garbageInScan(copyOf(kRicoh, dir, QString("%1.jpg").arg(i)));
        // Zeroed up to its scan: no header of its own is left to rebuild it from.
        ASSERT_TRUE(testsupport::zeroRange(files[0], 0, testsupport::readAll(files[0]).lastIndexOf(QByteArray("\xFF\xDA", 2))));
        if (inEngine) {
            QObject::connect(w.get(), &BrowseRepairDlg::SetOverAllProgressOne, w.get(),
                             [](unsigned n) {
                                 if (n == 2)
                                     gState.stopRequested = 1;
                             },
                             Qt::DirectConnection);
        } else {
            QObject::connect(w.get(), &BrowseRepairDlg::ShowProgressLabel, w.get(),
                             [](const QString& text) {
                                 if (text.startsWith("Repairing file 2 "))
                                     gState.stopRequested = 1;
                             },
                             Qt::DirectConnection);
        }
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
        // The page and its message say the run was stopped; no aborted row is offered for saving.
        EXPECT_EQ(w->form().label->text().toStdString(), "Repair process stopped.");
        ASSERT_FALSE(r.modals.empty());
        EXPECT_TRUE(r.modals[0].text.contains("Repair Stopped")) << r.modals[0].text.toStdString();
        for (int i = 0; i < 4; ++i)
            EXPECT_FALSE(row(w.get(), i)->data(0, Qt::CheckStateRole).isValid()) << i;
        gState.stopRequested = 0;
    }
}

// The stop question holds the run while it is open: no photo is finished behind it and no
// next one starts. "No" lets the run go on to its normal end; "Yes" stops it there, the
// photos after the one in work never repaired.
TEST(BatchRun, TheStopQuestionHoldsTheRunUntilAnswered) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        auto w = makeWindow();
        w->show();
        const QString dir = scratch(yes ? "stop-question-yes" : "stop-question-no");
        QStringList files;
        for (int i = 0; i < 4; ++i)
            files << garbageInScan(copyOf(kRicoh, dir, QString("%1.jpg").arg(i)));
        testsupport::ScriptedFilePicker picker;
        picker.answer(files);
        w->AddFilesProcess();
        // The worker holds at the first file until the question is open, so it is asked mid-run.
        std::atomic<bool> questionOpen{false};
        std::atomic<int> progress{0};
        QObject::connect(w.get(), &BrowseRepairDlg::SetOverAllProgressOne, w.get(),
                         [&](unsigned n) {
                             progress = int(n);
                             QElapsedTimer t;
                             t.start();
                             while (!questionOpen && t.elapsed() < 20000)
                                 QThread::msleep(5);
                         },
                         Qt::DirectConnection);
        QSignalSpy completed(&w->repairThread, &QRepairThread::ProcessCompleted);
        QSignalSpy aborted(&w->repairThread, &QRepairThread::AbortProcess);
        // Answers by hand: the auto-closer would take the open question for the next modal.
        int progressAtOpen = -1, progressAtAnswer = -1, doneAtAnswer = -1;
        bool messageAnswered = false;
        QElapsedTimer open;
        QTimer poll;
        auto doneRows = [&] {
            int done = 0;
            for (int i = 0; i < w->resultsTree->topLevelItemCount(); ++i)
                done += !row(w.get(), i)->text(brimlow::kResStatus).isEmpty();
            return done;
        };
        QObject::connect(&poll, &QTimer::timeout, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal == w->stopDialog && !open.isValid()) {
                questionOpen = true;
                open.start();
                progressAtOpen = progress;
            } else if (modal == w->stopDialog && open.elapsed() > 1500) {
                progressAtAnswer = progress;
                doneAtAnswer = doneRows();
                w->stopDialog->findChild<QPushButton*>(yes ? "OkBtn_2" : "OkBtn")->click();
            } else if (modal && modal != w->stopDialog) {
                if (auto* ok = modal->findChild<QPushButton*>("OkBtn")) {
                    ok->click();
                    messageAnswered = true;
                }
            }
        });
        poll.start(10);
        w->form().StartRepairFilesBtnN->click();
        ASSERT_TRUE(QTest::qWaitFor([&] { return w->form().StopRepairProcessBtn->isVisible(); }, 20000));
        // Asked once the worker holds in the first photo: on a busy machine the button shows
        // before the worker has begun, and a question asked then comes before any progress.
        ASSERT_TRUE(QTest::qWaitFor([&] { return progress >= 1; }, 20000));
        w->form().StopRepairProcessBtn->click();  // returns once the question is gone
        ASSERT_TRUE(QTest::qWaitFor(
            [&] {
                return completed.count() + aborted.count() == 1 && messageAnswered && !QApplication::activeModalWidget();
            },
            60000));
        ASSERT_TRUE(w->repairThread.wait(5000));
        EXPECT_EQ(progressAtOpen, 1);
        EXPECT_EQ(progressAtAnswer, 1) << "the run went on behind the question";
        EXPECT_EQ(doneAtAnswer, 0);
        EXPECT_EQ(gState.pauseRequested, 0);
        if (!yes) {
            EXPECT_EQ(completed.count(), 1);
            EXPECT_EQ(gState.stopRequested, 0);
            EXPECT_EQ(w->form().label->text().toStdString(), "Repair process completed.");
            for (int i = 0; i < 4; ++i)
                EXPECT_EQ(row(w.get(), i)->text(brimlow::kResStatus), "5") << i;
        } else {
            EXPECT_EQ(aborted.count(), 1);
            EXPECT_EQ(progress, 1) << "a photo after the first started after Yes";
            EXPECT_EQ(w->form().label->text().toStdString(), "Repair process stopped.");
            for (int i = 1; i < 4; ++i) {
                EXPECT_EQ(row(w.get(), i)->text(brimlow::kResStatus), "1") << i;
                EXPECT_EQ(row(w.get(), i)->childCount(), 0) << "photo " << i << " has outputs";
            }
            gState.stopRequested = 0;
        }
    }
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
    ASSERT_TRUE(QFile::link(elsewhere.path(), platform::workBase() + "/RepairedFiles"));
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

TEST(BatchRun, FilesNoRepairCanUseSayWhyWithoutLinkOrTick) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("unusable");
    const QString fifo = dir + "/pipe.jpg";
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString dangling = dir + "/gone.jpg";
    QFile::remove(dangling);
    ASSERT_TRUE(QFile::link(dir + "/nothing-here.jpg", dangling));
    const QString empty = dir + "/empty.jpg";
    QFile(empty).open(QIODevice::WriteOnly | QIODevice::Truncate);
    const QString text = dir + "/notes.jpg";
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QByteArray("shopping list\n").repeated(200));
    }
    const QString heicText = dir + "/notes.heic";
    QFile::remove(heicText);
    ASSERT_TRUE(QFile::copy(text, heicText));
    const QString good = garbageInScan(copyOf(kKonica, dir, "good.jpg"));

    testing::internal::CaptureStderr();
    const RunResult r = runBatch(w.get(), {fifo, dangling, empty, text, heicText, good});
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(QString::fromStdString(errors).indexOf("error", 0, Qt::CaseInsensitive), -1) << errors;
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 6);
    const QString reasons[] = {"The file cannot be read.", "The file cannot be read.", "The file is empty.",
                               "The file does not contain a photo.", "The file does not contain a photo."};
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        QTreeWidgetItem* r = row(w.get(), i);
        EXPECT_EQ(r->text(4), "3");
        EXPECT_EQ(r->childCount(), 0);
        EXPECT_EQ(r->toolTip(0).toStdString(), reasons[i].toStdString());
        EXPECT_FALSE(r->data(0, Qt::CheckStateRole).isValid());
        auto* b = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(r, 1));
        EXPECT_EQ(b->text().toStdString(), "Failed");
        EXPECT_EQ(b->toolTip().toStdString(), reasons[i].toStdString());
        EXPECT_FALSE(b->isEnabled());
        EXPECT_TRUE(b->isVisible());
    }
    EXPECT_EQ(row(w.get(), 5)->text(4), "5");
    ASSERT_EQ(r.modals.size(), 1u);
    EXPECT_TRUE(r.modals[0].text.contains("Some photos could not be repaired.")) << r.modals[0].text.toStdString();
    EXPECT_TRUE(r.modals[0].text.contains("Repaired: 0 of 6\nPartly repaired: 1\nFailed: 5"))
        << r.modals[0].text.toStdString();
    // Select-all ticks outputs only, never a file row.
    w->form().checkBox1_2->click();
    w->form().checkBox1_2->click();
    EXPECT_FALSE(row(w.get(), 0)->data(0, Qt::CheckStateRole).isValid());
    EXPECT_EQ(row(w.get(), 5)->child(0)->checkState(0), Qt::Checked);
}

// A run where nothing was repaired says so: every file failed, or every file needs a sample
// (JPEG and HEIC phones with their first 4 KiB zeroed, where the tiles are still there).
TEST(BatchRun, FinishBoxSaysWhatHappenedWhenNothingWasRepaired) {
    const QString dir = scratch("nothing-repaired");
    const QString notes = dir + "/notes.jpg";
    ASSERT_TRUE(testsupport::writeAll(notes, QByteArray("shopping list\n").repeated(200)));
    const QString empty = dir + "/empty.jpg";
    ASSERT_TRUE(testsupport::writeAll(empty, QByteArray()));
    const struct {
        const char* what;
        QStringList paths;
        const char* title;
        const char* counts;
        bool save = false;  // something to save
    } cases[] = {
        {"all failed", {notes, empty}, "Repair Failed", "Repaired: 0 of 2\nFailed: 2"},
        {"all need a sample",
         {headerZeroed(copyOf(kKonica, dir, "zeroed.jpg")),
          headerZeroed(copyOf("heic/apple-iphone-8-img-1034.heic", dir, "iphone8.heic")),
          headerZeroed(copyOf("heic/apple-iphone-11-pro-img-2927.heic", dir, "iphone11.heic"))},
         "Repair Incomplete", "Repaired: 0 of 3\nNeed Advance Repair: 3"},
        // Every photo cut: each gives a picture with rows lost, and none is whole.
        {"all partly repaired",
         {garbageInScan(copyOf(kRicoh, dir, "cut1.jpg")), garbageInScan(copyOf(kIxus, dir, "cut2.jpg"))},
         "Repair Incomplete", "Repaired: 0 of 2\nPartly repaired: 2", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = makeWindow();
        w->show();
        const RunResult r = runBatch(w.get(), c.paths);
        ASSERT_TRUE(r.ended);
        ASSERT_EQ(r.modals.size(), 1u);
        const std::string text = r.modals[0].text.toStdString();
        EXPECT_TRUE(r.modals[0].text.contains(c.title)) << text;
        EXPECT_TRUE(r.modals[0].text.contains(c.counts)) << text;
        EXPECT_FALSE(r.modals[0].text.contains("completed")) << text;
        EXPECT_EQ(w->form().SaveRepairBtn->isEnabled(), c.save);
    }
}

// Another running instance (a second session's Brimlow) works in a folder of its own: a run
// here of a photo of the same name, and closing, neither take nor empty its files.
TEST(BatchRun, AnotherInstancesWorkFilesAreNeitherTakenNorEmptied) {
    testsupport::OtherInstance other(platform::userBase());
    ASSERT_FALSE(other.folder().isEmpty()) << "other_instance did not start beside the test binary";
    const QString theirs = other.folder() + "/RepairedFiles";
    ASSERT_TRUE(QDir().mkpath(theirs + "/Thumbnail Repaired"));
    const QStringList names = {"/IMG_0001.jpg", "/Thumbnail Repaired/IMG_0001.jpg"};
    for (const QString& name : names)
        ASSERT_TRUE(testsupport::writeAll(theirs + name, "theirs"));
    auto w = makeWindow();
    w->show();
    // A photo with a second one after it: a repaired photo and its thumbnail.
    const QByteArray photo = testsupport::readAll(testsupport::fixture("camera-jpeg/olympus-mju-760.jpg"));
    ASSERT_FALSE(photo.isEmpty());
    const QString path = scratch("other-instance") + "/IMG_0001.jpg";
    ASSERT_TRUE(testsupport::writeAll(path, photo + photo));
    const RunResult r = runBatch(w.get(), {path});
    ASSERT_TRUE(r.ended);
    EXPECT_NE(gState.workFolderPath, theirs);
    QTreeWidgetItem* main = childOfKind(row(w.get(), 0), "Repaired");
    ASSERT_NE(main, nullptr);
    EXPECT_FALSE(QImage(gState.workFolderPath + "/" + main->text(0)).isNull());
    EXPECT_EQ(childTexts(row(w.get(), 0), 1), QStringList({"Repaired", "Thumbnail"}));
    w->RemoveWorkFolders();
    for (const QString& name : names)
        EXPECT_EQ(testsupport::readAll(theirs + name), "theirs") << name.toStdString();
}

// A work folder that takes no file (here a file stands in its place) fails every photo;
// each row and the finish box say it was the folder, naming it, not the photo.
TEST(BatchRun, AWorkFolderThatTakesNoFileIsNamedInTheRowsAndTheMessage) {
    const QString previousBase = platform::userBase();
    platform::setWorkBase(scratch("unwritable-base"));
    const QString folder = platform::workBase() + "/RepairedFiles";
    QDir(folder).removeRecursively();
    ASSERT_TRUE(testsupport::writeAll(folder, "not a folder"));
    const QString photo = copyOf(kIxus, scratch("unwritable"), "whole.jpg");
    auto w = makeWindow();
    w->show();
    const RunResult r = runBatch(w.get(), {photo});
    platform::setWorkBase(previousBase);
    ASSERT_TRUE(r.ended);
    const QString reason = "The folder " + folder + " is gone or cannot be made. Choose another folder.";
    QTreeWidgetItem* item = row(w.get(), 0);
    EXPECT_EQ(item->text(4), "3");
    EXPECT_EQ(item->toolTip(0), reason);
    auto* b = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(item, 1));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text(), "Not written");
    EXPECT_EQ(b->toolTip(), reason);
    ASSERT_EQ(r.modals.size(), 1u);
    EXPECT_TRUE(r.modals[0].text.contains(reason)) << r.modals[0].text.toStdString();
    EXPECT_EQ(testsupport::readAll(folder), "not a folder");
}

// Some cameras (an Olympus in the user tests) store the whole picture a second time after
// the first: the engine's copies of it are byte for byte the repaired photo and are never
// listed, as thumbnails or otherwise, nor left for a save; the real thumbnail still is.
TEST(BatchRun, ACopyOfTheMainPictureIsNoThumbnail) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("olympus");
    const char* cameras[] = {"camera-jpeg/olympus-mju-760.jpg", "camera-jpeg/olympus-c720uz.jpg"};
    QStringList paths;
    for (const char* camera : cameras) {
        const QByteArray photo = testsupport::readAll(testsupport::fixture(camera));
        ASSERT_FALSE(photo.isEmpty()) << camera;
        paths << dir + "/" + QFileInfo(camera).fileName();
        ASSERT_TRUE(testsupport::writeAll(paths.last(), photo + photo));
    }
    const RunResult r = runBatch(w.get(), paths);
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(cameras[i]);
        QTreeWidgetItem* item = row(w.get(), i);
        EXPECT_EQ(item->text(4), "5");
        QTreeWidgetItem* main = childOfKind(item, "Repaired");
        ASSERT_NE(main, nullptr);
        const QByteArray mainBytes = testsupport::readAll(gState.workFolderPath + "/" + main->text(0));
        ASSERT_FALSE(mainBytes.isEmpty());
        EXPECT_EQ(childTexts(item, 1), QStringList({"Repaired", "Thumbnail"}));
        EXPECT_EQ(item->child(1)->text(3), "160x120");
        // Nor is a copy left in the work folder for a save to pick up.
        for (const QString& name : QDir(gState.workFolderPath + "/Thumbnail Repaired").entryList(QDir::Files))
            EXPECT_NE(testsupport::readAll(gState.workFolderPath + "/Thumbnail Repaired/" + name), mainBytes)
                << name.toStdString();
    }
}

// A language's catalogue as the build puts it beside the program.
QString catalogueFile(const QString& code) {
    return QCoreApplication::applicationDirPath() + QString("/PhotoTranslation/%1/LANG_%1.qm").arg(code);
}

// The progress text and the run's counts are whole sentences of the catalogue, so a
// language can put the numbers where its grammar wants them. A stopped run keeps the
// wording it has always had ("Files", "Thumbnail" whatever the count).
TEST(RunTexts, ProgressAndCountsAreWholeSentencesInEveryLanguage) {
    const struct {
        int invalid, absent;
        bool stopped;
        const char* english;
        const char* german;
    } cases[] = {
        {1, 0, false, "\n1 Invalid File", "\n1 ungültige Datei"},
        {2, 1, false, "\n2 Invalid Files\n1 Thumbnail Absent", "\n2 ungültige Dateien\n1 Miniaturansicht fehlt"},
        {0, 3, false, "\n3 Thumbnails Absent", "\n3 Miniaturansichten fehlen"},
        {1, 2, true, "1 Invalid Files\n2 Thumbnail Absent", "1 ungültige Dateien\n2 Miniaturansicht fehlt"},
        {0, 1, true, "\n1 Thumbnail Absent", "\n1 Miniaturansicht fehlt"},
    };
    for (bool german : {false, true}) {
        QTranslator catalogue;
        if (german) {
            ASSERT_TRUE(catalogue.load(catalogueFile("DE")));
            QCoreApplication::installTranslator(&catalogue);
        }
        EXPECT_EQ(BrowseRepairDlg::repairingText(2, 13).toStdString(),
                  german ? "Reparatur läuft: Datei 2 von 13" : "Repairing file 2 of 13");
        for (const auto& c : cases)
            EXPECT_EQ(BrowseRepairDlg::countSummary(c.invalid, c.absent, c.stopped).toStdString(),
                      german ? c.german : c.english)
                << c.invalid << " " << c.absent << " " << c.stopped;
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST(RunTexts, AGermanRunShowsItsProgressAndCountsInGerman) {
    QTranslator catalogue;
    ASSERT_TRUE(catalogue.load(catalogueFile("DE")));
    QCoreApplication::installTranslator(&catalogue);
    auto w = makeWindow(ui::Lang::DE);
    w->show();
    QStringList progress;
    QObject::connect(w.get(), &BrowseRepairDlg::ShowProgressLabel, w.get(),
                     [&](const QString& text) { progress << text; });
    const QString dir = scratch("german");
    // The count of absent thumbnails lives as long as the process; one is left over here.
    gState.absentThumbnailCount = 1;
    const RunResult r = runBatch(w.get(), {garbageInScan(copyOf(kKonica, dir, "a.jpg")),
                                           garbageInScan(copyOf(kIxus, dir, "b.jpg"))});
    gState.absentThumbnailCount = 0;
    QCoreApplication::removeTranslator(&catalogue);
    ASSERT_TRUE(r.ended);
    EXPECT_EQ(progress, QStringList({"Reparatur läuft: Datei 1 von 2", "Reparatur läuft: Datei 2 von 2"}));
    EXPECT_EQ(w->form().label_RepairFileName->text(), "Reparatur läuft: Datei 2 von 2");
    ASSERT_EQ(r.modals.size(), 1u);
    EXPECT_TRUE(r.modals[0].text.contains("\n1 Miniaturansicht fehlt")) << r.modals[0].text.toStdString();
}

namespace {

// Every header whole, no column past the list's edge, and each row's cells as a user reads
// them: every letter of the names (wrapped where they are long), the other columns whole and
// in view.
void expectReadableList(QTreeWidget* tree, int nameColumn, const std::vector<int>& wholeColumns) {
    // As the list settles: a scroll bar that rows grown by wrapping bring narrows its last column.
    QCoreApplication::processEvents();
    int total = 0;
    for (int c = 0; c < tree->columnCount(); ++c) {
        if (tree->isColumnHidden(c))
            continue;
        total += tree->columnWidth(c);
        EXPECT_EQ(testsupport::shownHeader(tree, c), tree->headerItem()->text(c)) << "header " << c;
    }
    EXPECT_GE(tree->viewport()->width() + tree->horizontalScrollBar()->maximum(), total)
        << "nothing hides past the list's edge";
    // As painted: no text or link the list paints with more room paints otherwise.
    EXPECT_EQ(testsupport::cutTexts(tree).join(", ").toStdString(), "");
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* r = *it;
        const QString name = r->text(nameColumn);
        SCOPED_TRACE(name.toStdString());
        EXPECT_EQ(testsupport::shownText(tree, r, nameColumn), name);
        for (int c : wholeColumns) {
            EXPECT_EQ(testsupport::shownText(tree, r, c), r->text(c)) << "column " << c;
            EXPECT_LE(tree->header()->sectionViewportPosition(c) + tree->columnWidth(c), tree->viewport()->width())
                << "column " << c << " in view";
        }
        // A row's link shows its whole word, inside its column.
        if (auto* link = qobject_cast<QPushButton*>(tree->itemWidget(r, 1)); link && link->isVisible()) {
            EXPECT_LE(QFontMetrics(link->font()).horizontalAdvance(link->text()), link->width() - 4)
                << link->text().toStdString();
            const int wordEnd = link->x() + 4 + QFontMetrics(link->font()).horizontalAdvance(link->text());
            EXPECT_LE(wordEnd, tree->header()->sectionViewportPosition(1) + tree->columnWidth(1))
                << link->text().toStdString();
        }
    }
}

// A file row of the results as a run leaves it, with its link, and open on its outputs'
// rows when it has outputs (a photo's with its warning mark when rows were lost).
QTreeWidgetItem* addResultRow(BrowseRepairDlg* w, const QString& name, RowStatus status,
                              const QList<brimlow::OutputImage>& outputs = {}) {
    auto* item = new QTreeWidgetItem(w->resultsTree, QStringList{name});
    brimlow::setRowStatus(item, status);
    item->setText(5, QString::number(10000 + w->rowButtons.size()));
    item->setText(6, "1");
    auto* b = new CustomButton(w->resultsTree);
    b->ID = item->text(5).toUInt();
    b->setFlat(true);
    w->resultsTree->setItemWidget(item, 1, b);
    w->rowButtons.append(b);
    if (outputs.isEmpty())
        return item;
    for (const brimlow::OutputChild& c : brimlow::labelOutputs("JPG", outputs).children) {
        auto* child = new QTreeWidgetItem(item, QStringList{c.name, c.kind, QString(), c.resolution});
        brimlow::setRowStatus(child, c.status);
        child->setCheckState(0, Qt::Checked);
        if (!c.lostNote.isEmpty())
            child->setIcon(1, brimlow::lostRowsMark(gState.uiScale));
    }
    item->setExpanded(true);
    return item;
}

}  // namespace

// Long names, sizes, dates, kinds and links of both lists can be read at each scale in
// languages of each script: before the run on the file list, after it on the results.
TEST(ListColumns, BothListsShowWhatAUserReadsAtEveryScale) {
    const struct {
        ui::Lang lang;
        int dpi;
    } looks[] = {{ui::Lang::EN, 96},  {ui::Lang::EN, 144}, {ui::Lang::DE, 96},  {ui::Lang::CN, 120},
                 {ui::Lang::HI, 144}, {ui::Lang::ES, 96},  {ui::Lang::IT, 144}, {ui::Lang::FR, 120}};
    for (const auto& look : looks) {
        const QString code = ui::langCode(look.lang);
        SCOPED_TRACE(code.toStdString() + " " + std::to_string(look.dpi));
        QTranslator catalogue;
        if (look.lang != ui::Lang::EN) {
            ASSERT_TRUE(catalogue.load(catalogueFile(code)));
            QCoreApplication::installTranslator(&catalogue);
        }
        auto w = makeWindow(look.lang, look.dpi);
        w->show();
        const QString dir = scratch(qPrintable("columns-" + code));
        const QString text = dir + "/notes.jpg";
        testsupport::writeAll(text, QByteArray("shopping list\n").repeated(200));
        testsupport::ScriptedFilePicker picker;
        picker.answer({copyOf(kIxus, dir, "Family holiday at the lake house, second week, evening fireworks.jpg"),
                       headerZeroed(copyOf(kKonica, dir, "DSC_1001.JPG")), text});
        w->AddFilesProcess();
        QCoreApplication::processEvents();
        expectReadableList(w->fileListTree, 0, {1, 2, 7, 8});
        const RunResult r = runBatch(w.get(), {});
        ASSERT_TRUE(r.ended);
        ASSERT_GT(row(w.get(), 0)->childCount(), 1) << "a repaired photo and its thumbnail";
        expectReadableList(w->resultsTree, 0, {1, 3});
        QCoreApplication::removeTranslator(&catalogue);
    }
}

// The results list's words whole in every language at every scale: a partly repaired photo
// (with its warning mark) and its thumbnail, a camera's resolution, the rows' links.
TEST(ListColumns, ResultsWordsShowWholeInEveryLanguageAndScale) {
    for (int t = 0; t < ui::kLanguageCount; ++t) {
        const ui::Lang lang = ui::langFromType(t);
        const QString code = ui::langCode(lang);
        for (int dpi : {96, 120, 144}) {
            SCOPED_TRACE(code.toStdString() + " " + std::to_string(dpi));
            QTranslator catalogue;
            if (lang != ui::Lang::EN) {
                ASSERT_TRUE(catalogue.load(catalogueFile(code)));
                QCoreApplication::installTranslator(&catalogue);
            }
            auto w = makeWindow(lang, dpi);
            ui::ScopedDpiOverride sameDpi(dpi);  // fonts made after the window's start too
            w->show();
            w->form().frame->hide();
            w->form().frame2->show();
            const struct {
                const char* name;
                RowStatus status;
            } files[] = {{"IMG_20240817_181502.jpg", RowStatus::Repaired},
                         {"Beach at sunset with the family on our summer holiday.jpg", RowStatus::Failed},
                         {"notes.jpg", RowStatus::NoOutput},
                         {"IMG_20240817_181505.jpg", RowStatus::NoOutput},  // its folder took no file
                         {"IMG_20240817_181504.jpg", RowStatus::Stopped}};
            w->runWriteFailure = photoui::writeFailureReason("/media/card/DCIM/RepairedFiles");
            for (const auto& f : files) {
                QTreeWidgetItem* item =
                    f.status == RowStatus::Repaired
                        ? addResultRow(w.get(), f.name, f.status,
                                       {{f.name, 3264, 2448, 40}, {"IMG_20240817_181502_[T1].jpg", 160, 120, 0}})
                        : addResultRow(w.get(), f.name, f.status);
                if (QString(f.name) == "IMG_20240817_181505.jpg")
                    item->setToolTip(0, w->runWriteFailure);
                w->ShowRowOutcome(item);
            }
            ASSERT_EQ(qobject_cast<CustomButton*>(w->resultsTree->itemWidget(row(w.get(), 3), 1))->text(),
                      BrowseRepairDlg::tr("Not written"));
            w->fitListColumns();
            ASSERT_EQ(row(w.get(), 0)->child(0)->text(1), BrowseRepairDlg::tr("Partly repaired"));
            expectReadableList(w->resultsTree, 0, {1, 3});
            QCoreApplication::removeTranslator(&catalogue);
        }
    }
}

// A 144-DPI screen too small for the window at its own scale gets it at a smaller step, while
// the style still sizes check boxes, icons and branch steps for the screen: a dozen phone
// photos, partly repaired at 4032x3024 with their thumbnails, among rows whose links show,
// still show every column whole and in view. Qt takes the screen's DPI once, at start, so
// the table runs in a copy of this test on a 144-DPI screen.
TEST(ListColumns, ResultsFitAWindowDrawnForASmallerStepThanItsScreen) {
    if (QGuiApplication::primaryScreen()->logicalDotsPerInchX() != 144) {
        QProcess copy;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_FONT_DPI", "144");
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(),
                   {"--gtest_filter=ListColumns.ResultsFitAWindowDrawnForASmallerStepThanItsScreen"});
        ASSERT_TRUE(copy.waitForFinished(5 * 60 * 1000)) << "the copy on a 144-DPI screen did not end";
        const QString out = QString::fromLocal8Bit(copy.readAll());
        EXPECT_EQ(copy.exitCode(), 0) << out.toStdString();
        EXPECT_TRUE(out.contains("[  PASSED  ] 1 test")) << out.toStdString();
        return;
    }
    const struct {
        QRect area;
        float scale;
    } screens[] = {{QRect(0, 0, 1366, 768), 1.25f}, {QRect(0, 40, 1366, 728), 1.0f}};
    for (const auto& screen : screens) {
        for (const ui::Lang lang : {ui::Lang::HI, ui::Lang::EN}) {
            const QString code = ui::langCode(lang);
            SCOPED_TRACE(code.toStdString() + " at " + std::to_string(screen.scale));
            QTranslator catalogue;
            if (lang != ui::Lang::EN) {
                ASSERT_TRUE(catalogue.load(catalogueFile(code)));
                QCoreApplication::installTranslator(&catalogue);
            }
            ui::ScopedDpiOverride onScreen(144);
            ui::ScopedScreenAreaOverride area(screen.area);
            ui::fitDpiToScreen(QSize(850, 600));  // as the program starts
            ASSERT_FLOAT_EQ(ui::measureUiScale(), screen.scale);
            auto w = makeWindow(lang, ui::screenDpi());
            w->show();
            w->form().frame->hide();
            w->form().frame2->show();
            for (int k = 0; k < 12; ++k) {
                const QString name = QString("IMG_20231224_1530%1.jpg").arg(12 + k);
                const RowStatus status = k % 4 == 1 ? RowStatus::Failed : k % 4 == 3 ? RowStatus::Stopped : RowStatus::Repaired;
                QTreeWidgetItem* item =
                    status == RowStatus::Repaired
                        ? addResultRow(w.get(), name, status,
                                       {{name, 4032, 3024, 40}, {QString(name).replace(".jpg", "_[T1].jpg"), 160, 120, 0}})
                        : addResultRow(w.get(), name, status);
                w->ShowRowOutcome(item);
            }
            w->fitListColumns();
            ASSERT_EQ(row(w.get(), 0)->child(0)->text(1), BrowseRepairDlg::tr("Partly repaired"));
            ASSERT_TRUE(w->resultsTree->verticalScrollBar()->isVisible()) << "a list longer than its height";
            expectReadableList(w->resultsTree, 0, {1, 3});
            QCoreApplication::removeTranslator(&catalogue);
        }
    }
}

// The finish and save boxes' new words show whole above their button bar in every language
// at every scale: a run of partly repaired photos, a folder that took no file, nothing saved.
TEST(MessageWords, FinishAndSaveBoxesShowTheirWholeMessage) {
    const QString folder = "/media/card/DCIM/RepairedFiles";
    for (int t = 0; t < ui::kLanguageCount; ++t) {
        const ui::Lang lang = ui::langFromType(t);
        const QString code = ui::langCode(lang);
        QTranslator catalogue;
        if (lang != ui::Lang::EN) {
            ASSERT_TRUE(catalogue.load(catalogueFile(code)));
            QCoreApplication::installTranslator(&catalogue);
        }
        setLanguageFlag(lang);
        for (int dpi : {96, 120, 144}) {
            SCOPED_TRACE(code.toStdString() + " " + std::to_string(dpi));
            ui::ScopedDpiOverride override(dpi);
            gState.uiScale = ui::measureUiScale();
            const QString reason = photoui::writeFailureReason(folder);
            std::unique_ptr<repairFinishDialog> boxes[] = {
                std::unique_ptr<repairFinishDialog>(BrowseRepairDlg::MakeCompletionMessage(
                    nullptr, BrowseRepairDlg::RunEnd::Completed, "\n" + reason, {0, 0, 0, 216, 216})),
                std::unique_ptr<repairFinishDialog>(BrowseRepairDlg::MakeNotSavedMessage(
                    nullptr, {"IMG_0001.jpg", "IMG_0002.jpg", "IMG_0003.jpg", "IMG_0004.jpg"}, reason))};
            for (const auto& d : boxes) {
                EXPECT_TRUE(d->repairedLabl->text().contains(reason));
                EXPECT_LE(d->repairedLabl->geometry().bottom(), d->lower_barlabel->y());
                EXPECT_LE(d->repairedLabl->heightForWidth(d->repairedLabl->width()), d->repairedLabl->height())
                    << d->repairedLabl->text().toStdString();
            }
            SavingFinishDlg nothing(nullptr, folder);
            nothing.setCounts(0, 17);
            for (const char* name : {"label_8", "label_5"}) {
                auto* l = nothing.findChild<QLabel*>(name);
                EXPECT_LE(l->sizeHint().width(), l->width()) << name << " " << l->text().toStdString();
            }
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
    setLanguageFlag(ui::Lang::EN);
    gState.uiScale = 1.0f;
}
