// Quorrin's file list, repair run, progress and results, on the real window offscreen:
// files come through the scripted chooser, dialogs are answered by the auto-closer, and
// the last tests run the real engine on damaged videos made by real encoders.
#include "platform/settings_store.h"
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/scale.h"
#include "video/app/video_repair_win.h"
#include "video/app/write_failure.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_state.h"
#include "video/ui/stop_dlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFontMetrics>
#include <QFileInfo>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <QTimer>
#include <QPointer>
#include <QAbstractButton>
#include <gtest/gtest.h>
#include <atomic>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using testsupport::ModalAutoCloser;

namespace {

// Writes a file of `size` zero bytes and returns its path, making the folder first so that callers
// may name one that does not exist yet. The length passes through an int, so sizes must stay below
// 2 GiB; the largest used here is 1572864 bytes.
QString makeFile(const QString& dir, const QString& name, qint64 size = 1000) {
    QDir().mkpath(dir);
    const QString path = dir + QLatin1Char('/') + name;
    testsupport::writeAll(path, QByteArray(int(size), '\0'));  // binary, as every video is
    return path;
}

// Answers the next modal by clicking the button a moment after the dialog was found,
// so that the click lands in the dialog's own event loop.
void clickSoon(ModalAutoCloser& closer, const QString& button) {
    closer.act([button](QWidget* modal) {
        // The dialog may be closed and destroyed within the 50 ms before the timer fires. The
        // QPointer then reads null and the click is dropped instead of reaching a deleted widget.
        QPointer<QWidget> m(modal);
        QTimer::singleShot(50, [m, button] {
            if (m)
                if (auto* b = m->findChild<QAbstractButton*>(button))
                    b->click();
        });
    });
}

// A window at 96 DPI in English with the scripted chooser, and no results folder.
struct RunWindow {
    RunWindow() {
        // The stored language must be gone, and written out by sync(), before the window is built,
        // or a setting left by another test could change the English texts compared below.
        const auto s = platform::openSettings(platform::kQuorrinKey);
        s->remove(QStringLiteral("LanguageType"));
        s->sync();
        // The destination and the two flags are shared by the whole process, not held by the
        // window, so each RunWindow puts them back to a known state both before it builds the
        // window and after the run.
        QVideoRepairThread::SetDestinationPath(QString());
        stopFlag = false;
        mediaToolRunning = false;
        win = std::make_unique<VideoRepairWin>();
    }
    ~RunWindow() {
        // The worker has to end before the window goes, since the thread is reached through it and
        // its signals go to it. Waiting first also keeps a late worker from seeing the flags
        // change below. With no run started, wait() returns at once.
        win->repairThread.wait(60000);
        QVideoRepairThread::SetDestinationPath(QString());
        stopFlag = false;
        mediaToolRunning = false;
    }
    // With this, `w->` reaches the window's own widgets and slots while `w.` reaches the helpers
    // of this struct.
    VideoRepairWin* operator->() { return win.get(); }

    // Adds the paths with the "Add" button; answers `messages` message boxes with OK.
    std::vector<testsupport::ModalSeen> add(const QStringList& paths, int messages = 0) {
        ModalAutoCloser closer(3000);
        // One answer is queued for each message box expected, and before the click, because a
        // modal box holds up the click until something closes it.
        for (int i = 0; i < messages; ++i)
            clickSoon(closer, QStringLiteral("OkBtn"));
        // The chooser opens inside the click, so its answer must be ready beforehand. An empty
        // list adds nothing but still records the caption and filter, which some tests use just to
        // read the filter.
        picker.answer(paths);
        // click() works on a hidden button as long as it is enabled, so add() can be called again
        // after the first files have replaced this button with the list.
        win->add_filebtn->click();
        return closer.seen();
    }
    // Clicks Repair and waits for the run's end, the finish notice answered with OK by
    // `closer`; false when the hang guard (two minutes) ran out first.
    bool repairToEnd(ModalAutoCloser& closer) {
        clickSoon(closer, QStringLiteral("OkBtn"));
        win->RepairBtn->click();
        QElapsedTimer clock;
        clock.start();
        // Events must be processed here because signals queued from the worker thread reach the
        // window only through this thread's event loop. `repairFinished` has to be false on entry,
        // or the loop ends before the run has done anything; tests that use this helper set it
        // back to false afterwards.
        while (!repairFinished && clock.elapsed() < 120000)
            QApplication::processEvents(QEventLoop::AllEvents, 50);
        return repairFinished;
    }
    // Starts the run with the worker's signals kept from the window, so the test sends
    // them itself; returns when the worker has ended.
    std::vector<testsupport::ModalSeen> repairDetached(int messages = 0) {
        // The disconnect comes before the click so that not even the first signal of the worker
        // gets through. The rows then stay as the click left them, and a test can call the
        // window's slots in an order of its own choosing.
        QObject::disconnect(&win->repairThread, nullptr, win.get(), nullptr);
        ModalAutoCloser closer(3000);
        for (int i = 0; i < messages; ++i)
            clickSoon(closer, QStringLiteral("OkBtn"));
        win->RepairBtn->click();
        // This is an EXPECT because the ASSERT macros return without a value and so do not compile
        // in a function that returns a vector.
        EXPECT_TRUE(win->repairThread.wait(60000)) << "the worker did not end within a minute";
        return closer.seen();
    }
    // Plays the worker's end of run by calling the window's slot directly. The notice it shows is
    // modal, so its answer is queued first. A failed ASSERT in here leaves only this helper, not
    // the test that called it.
    void finish() {
        ModalAutoCloser closer(3000);
        clickSoon(closer, QStringLiteral("OkBtn"));
        win->OnRepairFinish();
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].answered);
    }
    QTreeWidgetItem* result(int i) { return win->resultsTree->topLevelItem(i); }

    // Member order matters: the DPI override and the picker are in place before the constructor
    // body builds the window, and as members are destroyed in reverse, the window goes before
    // them.
    ui::ScopedDpiOverride dpi{96};
    testsupport::ScriptedFilePicker picker;
    std::unique_ptr<VideoRepairWin> win;
};

}  // namespace

TEST(FileList, SizeTextIsMebibytesTruncatedToTwoDecimals) {
    // The digits are cut, not rounded: 1234567 / 1048576 is 1.177 and gives "1.17", and 6200
    // bytes, about 0.0059, give "0.00" rather than "0.01". A value that is exact within two
    // decimals drops its trailing zeros, so 1572864 gives "1.5" and 1048576 gives "1", while 100
    // bytes more gives "1.00". The last case shows that sizes beyond 32 bits come out in full,
    // without an exponent.
    const std::pair<qint64, const char*> cases[] = {
        {0, "0"}, {100, "0.00"}, {6200, "0.00"}, {1048576 + 100, "1.00"}, {1048576, "1"}, {1572864, "1.5"}, {1234567, "1.17"}, {5 * 1048576, "5"},
        {1048576 + 10486, "1.01"}, {1048576 * 3 - 1, "2.99"}, {1099511627776LL * 3, "3145728"}};
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(VideoRepairWin::FormatFileSize(bytes), QString::fromLatin1(text)) << bytes;
}

TEST(FileList, AddsAcceptedSuffixesOnceAndSaysSoForADuplicate) {
    RunWindow w;
    const QString dir = testsupport::scratchDir();
    const QString a = makeFile(dir, "a.mts", 1572864);
    const QString b = makeFile(dir, "b.MTS");
    const QString c = makeFile(dir, "c.Mov");
    const QString d = makeFile(dir, "d.mP4");
    // The suffixes Mov and mP4 are in neither all-lower nor all-upper case, and these two files
    // are dropped without a message. Only a duplicate raises a box, as the next call shows.
    EXPECT_TRUE(w.add({a, b, c, d}).empty());
    // Again, once through another spelling of the same path.
    const auto seen = w.add({dir + "/../" + QFileInfo(dir).fileName() + "/a.mts"}, 1);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_TRUE(seen[0].answered);
    EXPECT_TRUE(seen[0].text.contains("Files already added to list will be skipped.")) << seen[0].text.toStdString();

    ASSERT_EQ(w.picker.captions.size(), 2);
    EXPECT_EQ(w.picker.captions[0], QStringLiteral("Add File"));
    const QString filter = w.picker.filters[0];
    EXPECT_TRUE(filter.startsWith("Video (*.MOV *.mov ")) << filter.toStdString();
    // The patterns are counted by their "*." prefix. No mixed-case spelling is among them, which
    // agrees with c.Mov being left out of the list below.
    EXPECT_EQ(filter.count("*."), 33);
    EXPECT_FALSE(filter.contains("*.Mov"));
    // The filter's name is in the user's language.
    {
        // The window already exists when this translator is installed, so the tag can appear only
        // if the filter's text is translated at the moment the chooser opens.
        testsupport::TagTranslator tag(testsupport::Catalogue::Video, QStringLiteral("ja"));
        QCoreApplication::installTranslator(&tag);
        w.add({});
        QCoreApplication::removeTranslator(&tag);
        ASSERT_EQ(w.picker.filters.size(), 3);
        EXPECT_TRUE(w.picker.filters[2].startsWith("[ja]Video (*.MOV")) << w.picker.filters[2].toStdString();
    }

    MyTreeWidget* list = w->fileListTree;
    ASSERT_EQ(list->topLevelItemCount(), 2);
    // isVisibleTo asks whether the widget would show if the window did, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(w->add_filebtn->isVisibleTo(w.win.get()));
    EXPECT_TRUE(list->isVisibleTo(w.win.get()));
    const QTreeWidgetItem* first = list->topLevelItem(0);
    EXPECT_EQ(first->text(0), "a.mts");
    EXPECT_EQ(first->text(1), a);
    // Column 2 holds the size as shown to the user, 1572864 / 1048576 = 1.5, and hidden column 5
    // holds the same size as plain bytes.
    EXPECT_EQ(first->text(2), "1.5");
    EXPECT_EQ(first->text(3), "2");
    EXPECT_EQ(first->text(5), "1572864");
    EXPECT_EQ(first->checkState(0), Qt::Checked);
    EXPECT_EQ(list->topLevelItem(1)->text(0), "b.MTS");
    EXPECT_EQ(list->topLevelItem(1)->text(3), "3");
    // These columns carry data for the code, such as the row's id in column 3, and must stay out
    // of the user's sight.
    for (int hidden : {3, 4, 5, 6})
        EXPECT_TRUE(list->isColumnHidden(hidden)) << hidden;
    EXPECT_TRUE(w->RepairBtn->isEnabled());
    EXPECT_TRUE(w->RemoveBtn->isEnabled());
    EXPECT_EQ(w->SelectAllBtn->checkState(), Qt::Checked);
    // The counter holds the next id to give out. The two rows took 2 and 3, so it stands at 4:
    // neither the rejected suffixes, nor the duplicate, nor the empty answer used one up.
    EXPECT_EQ(w->fileIdCounter, 4);
}

// Every file the Add chooser offers is listed, whatever spelling of its suffix it shows.
TEST(FileList, ListsEveryFileTheChooserOffers) {
    RunWindow w;
    w.add({});
    ASSERT_EQ(w.picker.filters.size(), 1);
    const QString filter = w.picker.filters[0];
    // The patterns are read out of the filter itself, between its first and last parenthesis, so a
    // suffix later added to the chooser is tested here without a change to this test.
    const int open = filter.indexOf('('), close = filter.lastIndexOf(')');
    ASSERT_TRUE(open > 0 && close > open) << filter.toStdString();
    const QStringList patterns = filter.mid(open + 1, close - open - 1).split(' ', Qt::SkipEmptyParts);
    ASSERT_GE(patterns.size(), 32);
    const QString dir = testsupport::scratchDir();
    QStringList files;
    for (int i = 0; i < patterns.size(); ++i) {
        ASSERT_TRUE(patterns[i].startsWith("*.")) << patterns[i].toStdString();
        // mid(2) drops the "*." of the pattern, so "*.MOV" at index 0 becomes "clip 0.MOV". The
        // index keeps names that differ only in the case of their suffix from being one file on a
        // file system that ignores case.
        files << makeFile(dir, QStringLiteral("clip %1.").arg(i) + patterns[i].mid(2));
    }
    EXPECT_TRUE(w.add(files).empty());
    EXPECT_EQ(w->fileListTree->topLevelItemCount(), patterns.size());
}

TEST(FileList, RowClicksSetSelectAllAndTheButtons) {
    RunWindow w;
    w->OnItemClicked(nullptr, 0);  // an empty list counts as all checked
    EXPECT_EQ(w->SelectAllBtn->checkState(), Qt::Checked);
    EXPECT_FALSE(w->RepairBtn->isEnabled());
    const QString dir = testsupport::scratchDir();
    w.add({makeFile(dir, "1.mp4"), makeFile(dir, "2.mp4"), makeFile(dir, "3.mp4")});
    // `unchecked` is how many rows, counted from the top, lose their tick; the other two fields
    // are what Select All and both buttons must then show.
    struct Case {
        int unchecked;
        Qt::CheckState selectAll;
        bool buttons;
    };
    // One unticked row of three leaves Select All partly checked and the buttons on, because two
    // rows can still be worked on. Three unticked rows turn the buttons off.
    const Case cases[] = {{0, Qt::Checked, true}, {3, Qt::Unchecked, false}, {1, Qt::PartiallyChecked, true}};
    for (const Case& c : cases) {
        for (int i = 0; i < 3; ++i)
            w->fileListTree->topLevelItem(i)->setCheckState(0, i < c.unchecked ? Qt::Unchecked : Qt::Checked);
        // Changing a check state from code does not emit itemClicked, so the signal is sent by
        // hand to make the window look at the rows again.
        emit w->fileListTree->itemClicked(w->fileListTree->topLevelItem(0), 0);
        EXPECT_EQ(w->SelectAllBtn->checkState(), c.selectAll) << c.unchecked;
        EXPECT_EQ(w->RepairBtn->isEnabled(), c.buttons) << c.unchecked;
        EXPECT_EQ(w->RemoveBtn->isEnabled(), c.buttons) << c.unchecked;
    }
    // Select All, from partly checked: every row checked.
    w->SelectAllBtn->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(w->fileListTree->topLevelItem(i)->checkState(0), Qt::Checked) << i;
    EXPECT_TRUE(w->RepairBtn->isEnabled());
    // Clicks are ignored while a run works.
    w->fileListTree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    // Row 0 was just unticked, so a click that was acted on would turn Select All to partly
    // checked. That it still reads Checked afterwards shows that the click was ignored.
    busyFlag = true;
    emit w->fileListTree->itemClicked(w->fileListTree->topLevelItem(0), 0);
    // The flag is shared by the process, so it is cleared right after the click and not left set
    // for later tests.
    busyFlag = false;
    EXPECT_EQ(w->SelectAllBtn->checkState(), Qt::Checked);
}

TEST(FileList, RemovingEverythingThenAddingAgainKeepsIdsRising) {
    RunWindow w;
    const QString dir = testsupport::scratchDir();
    w.add({makeFile(dir, "1.avi"), makeFile(dir, "2.avi")});
    // Remove takes the ticked rows, so unticking row 0 is what saves 1.avi. The one row then left
    // is unticked, and for that reason Repair goes off.
    w->fileListTree->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    w->RemoveBtn->click();
    ASSERT_EQ(w->fileListTree->topLevelItemCount(), 1);
    EXPECT_EQ(w->fileListTree->topLevelItem(0)->text(0), "1.avi");
    EXPECT_FALSE(w->RepairBtn->isEnabled());

    w->fileListTree->topLevelItem(0)->setCheckState(0, Qt::Checked);
    w->RemoveBtn->click();
    EXPECT_EQ(w->fileListTree->topLevelItemCount(), 0);
    // The emptied list stays in view, but Select All is unchecked and disabled until a file is
    // added again.
    EXPECT_TRUE(w->fileListTree->isVisibleTo(w.win.get()));
    EXPECT_EQ(w->SelectAllBtn->checkState(), Qt::Unchecked);
    EXPECT_FALSE(w->SelectAllBtn->isEnabled());
    EXPECT_FALSE(w->RepairBtn->isEnabled());
    EXPECT_FALSE(w->RemoveBtn->isEnabled());

    w.add({makeFile(dir, "3.avi")});
    // The first two files had ids 2 and 3. The new one gets 4 even though the list was empty, so
    // an id is not used again within one window.
    EXPECT_EQ(w->fileListTree->topLevelItem(0)->text(3), "4");
    EXPECT_TRUE(w->SelectAllBtn->isEnabled());
}

TEST(RepairRun, ExpectedOutputPath) {
    const QString loc = testsupport::scratchDir();
    // x.mp4 is not created: the path is worked out from the names alone, and only the chosen
    // location has to exist. A location that is missing or empty falls back to the source's own
    // folder.
    const QString src = testsupport::scratchDir() + "/x.mp4";
    EXPECT_EQ(VideoRepairWin::ExpectedOutputPath(src, loc), loc + "/Repaired/x.mp4");
    EXPECT_EQ(VideoRepairWin::ExpectedOutputPath(src, loc + "/gone"),
              QFileInfo(src).absolutePath() + "/Repaired/x.mp4");
    EXPECT_EQ(VideoRepairWin::ExpectedOutputPath(src, QString()), QFileInfo(src).absolutePath() + "/Repaired/x.mp4");
    // The folder of a file at the root is "/" itself, so simply joining the parts would give
    // "//Repaired/x.mp4".
    EXPECT_EQ(VideoRepairWin::ExpectedOutputPath("/x.mp4", QString()), "/Repaired/x.mp4");
}

TEST(RepairRun, CheckedRowsBecomeQueuedResultsWithFileListIndexes) {
    RunWindow w;
    const QString dir = testsupport::scratchDir();
    w.add({makeFile(dir, "0.mts"), makeFile(dir, "1.mts"), makeFile(dir, "2.mts"), makeFile(dir, "3.mts")});
    // Unticking the two middle rows makes the place in the file list differ from the place in the
    // results: result row 1 stands for file 3. With the last rows unticked, a mix-up of the two
    // indexes would go unseen.
    for (int i : {1, 2})
        w->fileListTree->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(w.repairDetached().empty());

    EXPECT_FALSE(w->AddFile_frame->isVisibleTo(w.win.get()));
    EXPECT_TRUE(w->frame_2->isVisibleTo(w.win.get()));
    EXPECT_FALSE(w->BackBtn->isEnabled());
    EXPECT_FALSE(w->resultsTree->isEnabled());
    EXPECT_EQ(w->stringLabl->text(), "Repairing selected videos");
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
    ASSERT_EQ(w->rowButtons.size(), 2);
    const unsigned int ids[] = {0, 3};
    for (int r = 0; r < 2; ++r) {
        const QString source = dir + QStringLiteral("/%1.mts").arg(ids[r]);
        // The row's record, its button and hidden column 12 must all point at the same source, as
        // the id is an index into the file list and not the number of the result row.
        EXPECT_EQ(w->rowButtons[r].id, ids[r]);
        EXPECT_EQ(w->rowButtons[r].button->ID, ids[r]);
        EXPECT_EQ(w->rowButtons[r].sourcePath, source);
        EXPECT_EQ(w->resultsTree->itemWidget(w.result(r), 9), w->rowButtons[r].button);
        // The output path is filled in when the row is queued, before any video exists there. A
        // stop has to take it back for rows that produced nothing.
        EXPECT_EQ(w.result(r)->text(1), dir + QStringLiteral("/Repaired/%1.mts").arg(ids[r]));
        EXPECT_EQ(w.result(r)->text(8), "Queued");
        EXPECT_EQ(w.result(r)->text(10), "0");
        EXPECT_EQ(w.result(r)->text(12), source);
        // Hidden column 13 follows the row's state: "4" while queued, "5" while processing, and
        // "-1" once a stop has left it unrepaired.
        EXPECT_EQ(w.result(r)->text(13), "4");
    }
    EXPECT_EQ(w->repairFiles, QStringList({dir + "/0.mts", dir + "/3.mts"}));
    for (int hidden : {3, 4, 5, 10, 11, 12, 13})
        EXPECT_TRUE(w->resultsTree->isColumnHidden(hidden)) << hidden;
}

TEST(RepairRun, ResultsGiveCompletedAndAwaitingRowsWithTheirLinks) {
    RunWindow w;
    const QString dir = testsupport::scratchDir();
    w.add({makeFile(dir, "a.mp4"), makeFile(dir, "b.avi")});
    w.repairDetached();
    w->OnOverAllProgressBarMax(2);
    w->OnWriteProcessingStatus("a.mp4");
    EXPECT_EQ(w.result(0)->text(8), "Processing");
    EXPECT_EQ(w.result(0)->text(13), "5");
    EXPECT_EQ(w.result(1)->text(8), "Queued");
    EXPECT_TRUE(w->rowButtons[0].button->isHidden());
    // The first argument tells whether the file was repaired: true ends as "Completed", and false
    // as "Awaiting Action".
    w->OnWriteStatus(true, false, "a.mp4", false);
    w->OnOverAllProgressValue(1, 50);
    w->OnWriteProcessingStatus("b.avi");
    // At 64 characters the name is too long for the label, so the shown text is shortened with an
    // ellipsis (U+2026) to fit the width, and the tooltip keeps the whole of it.
    const QString longName = QString(60, QLatin1Char('n')) + ".avi";
    w->OnFileNameLabel(longName);
    EXPECT_EQ(w->FileNameLabl->toolTip(), "Repairing " + longName);
    EXPECT_TRUE(w->FileNameLabl->text().contains(QChar(0x2026))) << w->FileNameLabl->text().toStdString();
    EXPECT_LE(QFontMetrics(w->FileNameLabl->font()).horizontalAdvance(w->FileNameLabl->text()),
              w->FileNameLabl->width());
    w->OnWriteAVIFileStatus(false, "b.avi");
    // The count includes the file that was not repaired, so the bar reaches 2 and 100% although
    // only one video came out.
    w->OnOverAllProgressValue(2, 100);
    EXPECT_EQ(w->overAllProgess_2->value(), 2);
    EXPECT_EQ(w->PercentLabl->text(), "100%");
    // Links wait for the end of the run.
    EXPECT_FALSE(w->rowButtons[1].button->isEnabled());
    w.finish();

    QTreeWidgetItem* done = w.result(0);
    QTreeWidgetItem* waiting = w.result(1);
    EXPECT_EQ(done->text(8), "Completed");
    EXPECT_EQ(done->text(10), "2");
    // Column 11 is "1" on the row with a video to save and "0" on the one without.
    EXPECT_EQ(done->text(11), "1");
    EXPECT_EQ(done->checkState(0), Qt::Checked);
    EXPECT_EQ(w->rowButtons[0].button->text(), "Preview");
    EXPECT_EQ(waiting->text(8), "Awaiting Action");
    EXPECT_EQ(waiting->text(11), "0");
    EXPECT_EQ(waiting->checkState(0), Qt::Unchecked);
    EXPECT_EQ(waiting->foreground(8).color(), QColor(Qt::blue));
    EXPECT_EQ(w->rowButtons[1].button->text(), "Advance Repair");
    for (const RowButton& b : w->rowButtons) {
        EXPECT_FALSE(b.button->isHidden());
        EXPECT_TRUE(b.button->isEnabled());
    }
    // The waiting row is unticked, yet Select All reads Checked after the run, because that row
    // does not count against it here.
    EXPECT_EQ(w->Select_All->checkState(), Qt::Checked);
    EXPECT_TRUE(w->saveBtn->isEnabled());
    EXPECT_TRUE(w->BackBtn->isEnabled());
    EXPECT_TRUE(w->resultsTree->isEnabled());
    EXPECT_EQ(w->stringLabl->text(), "Repair Process Completed");
    EXPECT_TRUE(repairFinished);

    // Select All on the results never ticks a file that needs a sample.
    w->Select_All->click();
    // Select All was checked, so the first click clears it and leaves nothing to save. The second
    // click ticks the completed row again and passes over the waiting one.
    EXPECT_FALSE(w->saveBtn->isEnabled());
    w->Select_All->click();
    EXPECT_EQ(done->checkState(0), Qt::Checked);
    EXPECT_EQ(waiting->checkState(0), Qt::Unchecked);
    EXPECT_TRUE(w->saveBtn->isEnabled());

    // Clicking the waiting row explains why it cannot be saved.
    ModalAutoCloser closer(3000);
    clickSoon(closer, "OkBtn");
    emit w->resultsTree->itemClicked(waiting, 0);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].text.contains("This video is severely damaged."));
    EXPECT_EQ(w->Select_All->checkState(), Qt::PartiallyChecked);
    EXPECT_FALSE(w->saveBtn->isEnabled());  // the clicked row was not finished by the run
}

TEST(RepairRun, StopLeavesCompletedRowsAndMarksTheRestUnrepaired) {
    struct Case {
        int completedBeforeStop;
        bool saveEnabled;
        const char* rows[2];  // the first two rows' statuses after the stop
    };
    // In the first case 1.mov is done and 2.mov is in work when the stop comes. In the second
    // 1.mov is in work and 2.mov still queued, so they end as "Stopped" and "Not Repaired".
    for (const Case c : {Case{1, true, {"Completed", "Completed"}}, Case{0, false, {"Stopped", "Not Repaired"}}}) {
        SCOPED_TRACE(c.completedBeforeStop);
        RunWindow w;
        const QString dir = testsupport::scratchDir();
        w.add({makeFile(dir, "1.mov"), makeFile(dir, "2.mov"), makeFile(dir, "3.mov")});
        w.repairDetached();
        w->OnWriteProcessingStatus("1.mov");
        if (c.completedBeforeStop) {
            w->OnWriteStatus(true, false, "1.mov", false);
            w->OnWriteProcessingStatus("2.mov");
        }
        // The stop is asked for first and OnProcessAborted follows later, as a worker needs time
        // to end. What arrives between the two calls is what this test is about.
        w->OnStopProcess();
        EXPECT_TRUE(stopFlag);
        // The file in work that the worker finished as the stop came stands: its row shows
        // it (as the stop question says). A file that is not in work changes nothing.
        w->OnWriteStatus(true, false, "2.mov", false);
        // A row an Advance Repair ticked as it started has nothing to save either.
        w.result(2)->setText(11, "0");
        w.result(2)->setCheckState(0, Qt::Checked);
        w->OnProcessAborted();
        EXPECT_EQ(w->stringLabl->text(), "Repair Process Stopped");
        // The second line starts with this text just when no row was completed, so when there is
        // nothing to save.
        EXPECT_EQ(w->stringLabl_2->text().startsWith("The process was stopped."), !c.saveEnabled)
            << w->stringLabl_2->text().toStdString();
        EXPECT_EQ(w->Select_All->checkState(), c.saveEnabled ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(w.result(2)->text(8), "Awaiting Action");
        EXPECT_EQ(w.result(2)->checkState(0), Qt::Unchecked);
        EXPECT_TRUE(w.result(2)->text(1).isEmpty()) << "no path to a video that does not exist";
        for (int r = 0; r < 2; ++r) {
            const bool completed = QLatin1String(c.rows[r]) == QLatin1String("Completed");
            EXPECT_EQ(w.result(r)->text(8), c.rows[r]) << r;
            EXPECT_EQ(w.result(r)->text(1).isEmpty(), !completed) << "a path only to a video that stands";
            if (!completed) {
                EXPECT_EQ(w.result(r)->foreground(8).color(), QColor(Qt::red)) << r;
                EXPECT_EQ(w.result(r)->checkState(0), Qt::Unchecked) << r;
                EXPECT_EQ(w.result(r)->text(13), "-1") << r;
                EXPECT_TRUE(w->rowButtons[r].button->isHidden()) << r;
            }
        }
        EXPECT_FALSE(w->saveBtn->isHidden());
        EXPECT_EQ(w->saveBtn->isEnabled(), c.saveEnabled);
        EXPECT_TRUE(w->BackBtn->isEnabled());
        EXPECT_TRUE(w->stopBtn->isHidden());
    }
}

// The overall percent moves within a file as its stage goes on, never back, and reaches a
// file's end only with the file's own count.
TEST(RepairRun, OverallPercentMovesWithinAFile) {
    RunWindow w;
    // For "files", "range" and "value" only `a` is used. For "done", `a` is the number of files
    // finished and `b` the overall percent sent with it.
    struct Step {
        const char* signal;  // "files", "done", "range" or "value"
        unsigned long a, b;
        const char* shown;
    };
    // With one file, 50 of 200 is 25%. The value 20 would be 10% and is held at 25%, and 200 of
    // 200 is held at 99% because the file has not been counted as done. A late "done" of 0 does
    // not pull the figure back either.
    const std::vector<Step> one = {{"files", 1, 0, "0%"},  {"done", 0, 0, "0%"},   {"range", 200, 0, "0%"},
                                   {"value", 50, 0, "25%"}, {"value", 20, 0, "25%"}, {"value", 200, 0, "99%"},
                                   {"done", 0, 0, "99%"}};
    // With two files each is worth 50%: 50 of 100 gives 25%, and after the first file 5 of 10
    // gives 50 + 25 = 75%.
    const std::vector<Step> two = {{"files", 2, 0, "0%"},  {"range", 100, 0, "0%"}, {"value", 50, 0, "25%"},
                                   {"done", 1, 50, "50%"}, {"range", 10, 0, "50%"}, {"value", 5, 0, "75%"},
                                   {"done", 2, 100, "100%"}};
    // Both sequences run on the same window, so the second also shows that a new "files" signal
    // takes the percent from 99% back to 0%.
    for (const auto* steps : {&one, &two}) {
        for (const Step& st : *steps) {
            // As a std::string the name is compared by its text; two const char pointers would be
            // compared by address.
            const std::string what = st.signal;
            if (what == "files")
                w->OnOverAllProgressBarMax(unsigned(st.a));
            else if (what == "done")
                w->OnOverAllProgressValue(unsigned(st.a), unsigned(st.b));
            else if (what == "range")
                w->OnSetProgressBarRange(st.a);
            else
                w->OnsetProgressvalue(st.a);
            EXPECT_EQ(w->PercentLabl->text(), st.shown) << what << " " << st.a;
        }
    }
}

TEST(RepairRun, StopDialogTextsAndAnswers) {
    RunWindow w;
    struct Case {
        bool mediaTool;
        const char* answer;
        const char* text;
        bool stops;
    };
    // OkBtn leaves `stopFlag` alone in both forms of the dialog; only OkBtn_2 on the question sets
    // it. While a media tool runs, the dialog gives a notice in place of the question.
    const Case cases[] = {
        {true, "OkBtn", "This process will stop after processing the current file.", false},
        {false, "OkBtn", "Do you want to stop the current process?", false},
        {false, "OkBtn_2", "Do you want to stop the current process?", true},
    };
    for (const Case& c : cases) {
        // Both flags are set for each case, since they outlive the dialog and would otherwise
        // carry over from the case before.
        stopFlag = false;
        mediaToolRunning = c.mediaTool;
        ModalAutoCloser closer(3000);
        clickSoon(closer, QString::fromLatin1(c.answer));
        w->stopBtn->click();
        ASSERT_EQ(closer.seen().size(), 1u) << c.answer;
        EXPECT_TRUE(closer.seen()[0].answered);
        EXPECT_TRUE(closer.seen()[0].text.contains(QString::fromLatin1(c.text))) << closer.seen()[0].text.toStdString();
        EXPECT_EQ(bool(stopFlag), c.stops) << c.answer;
        EXPECT_FALSE(w->stopDialog->isVisible());
    }
}

TEST(RepairRun, FilesOfOneNameEachGetTheirOwnResultOrAreLeftOut) {
    {
        SCOPED_TRACE("beside each source");
        RunWindow w;
        const QString one = makeFile(testsupport::scratchDir(), "clip.mp4");
        const QString two = makeFile(testsupport::scratchDir(), "clip.mp4");
        w.add({one, two});
        w.repairDetached();
        ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
        // The worker's signals carry just the file name, so the two rows can be told apart only by
        // order: the first signal must take the first queued row and the next one the second.
        // Opposite results, false and then true, show if they are swapped.
        w->OnWriteProcessingStatus("clip.mp4");
        w->OnWriteStatus(false, false, "clip.mp4", false);
        w->OnWriteProcessingStatus("clip.mp4");
        w->OnWriteStatus(true, false, "clip.mp4", false);
        EXPECT_EQ(w.result(0)->text(8), "Awaiting Action");
        EXPECT_EQ(w.result(0)->text(12), one);
        EXPECT_EQ(w.result(1)->text(8), "Completed");
        EXPECT_EQ(w.result(1)->text(12), two);
    }
    {
        SCOPED_TRACE("one chosen location");
        RunWindow w;
        const QString location = testsupport::scratchDir();
        const QString one = makeFile(testsupport::scratchDir(), "clip.mp4");
        const QString two = makeFile(testsupport::scratchDir(), "clip.mp4");
        // With one location both files would be written to the same Repaired/clip.mp4, so the
        // second is left out of the run and a box names its full path.
        w.add({one, two});
        w.picker.answer({location});
        w->ChangeDestPath();
        EXPECT_EQ(w.picker.captions.last(), "Choose Location");
        const auto seen = w.repairDetached(1);
        ASSERT_EQ(seen.size(), 1u);
        EXPECT_TRUE(seen[0].text.contains(two)) << seen[0].text.toStdString();
        ASSERT_EQ(w->resultsTree->topLevelItemCount(), 1);
        EXPECT_EQ(w.result(0)->text(1), location + "/Repaired/clip.mp4");
        EXPECT_EQ(w->repairFiles, QStringList{one});
        // A cancelled chooser goes back to "beside the source".
        w->ChangeDestPath();
        EXPECT_TRUE(destinationPath.isEmpty());
    }
}

// The real engine: an AVI whose index was lost and an MP4 cut before its movie header
// (no sample), through the window's own connections to the worker.
TEST(RepairRun, RealEngineRepairsTheAviAndLeavesTheMp4Waiting) {
    const QString avi = testsupport::media("divx_pcm_tiny.avi");
    const QString mp4 = testsupport::media("h264_plain_aac.mp4");
    ASSERT_FALSE(avi.isEmpty());
    ASSERT_FALSE(mp4.isEmpty());
    struct Case {
        bool withMp4;
        // Number of files the overall bar must have counted at the end, including the MP4 that is
        // left waiting.
        int overall;
        const char* percent;
    };
    for (const Case c : {Case{false, 1, "100%"}, Case{true, 2, "100%"}}) {
        SCOPED_TRACE(c.withMp4 ? "two files" : "one file");
        const QString dir = testsupport::scratchDir();
        const QString damagedAvi = dir + "/holiday.avi";
        const QString damagedMp4 = dir + "/party.mp4";
        ASSERT_TRUE(testsupport::copyFile(avi, damagedAvi));
        // The index follows the video data in this file, so the last "idx1" is searched for; the
        // same four bytes could turn up by chance earlier in the data.
        ASSERT_TRUE(testsupport::truncateFile(damagedAvi, testsupport::readAll(avi).lastIndexOf("idx1")));
        ASSERT_TRUE(testsupport::copyFile(mp4, damagedMp4));
        ASSERT_TRUE(testsupport::truncateBeforeBox(damagedMp4, "moov"));
        // The hash is taken after the damage and before the run, so that comparing it later shows
        // the repair left the source file as it was.
        const QByteArray aviHash = testsupport::fileHash(damagedAvi);

        RunWindow w;
        w.add(c.withMp4 ? QStringList{damagedAvi, damagedMp4} : QStringList{damagedAvi});
        ModalAutoCloser closer(5000);
        ASSERT_TRUE(w.repairToEnd(closer)) << "the run did not finish within two minutes";
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].answered);

        QTreeWidgetItem* aviRow = w.result(0);
        EXPECT_EQ(aviRow->text(8), "Completed");
        EXPECT_EQ(w->rowButtons[0].button->text(), "Preview");
        const QString output = aviRow->text(1);
        EXPECT_EQ(output, dir + "/Repaired/holiday.avi");
        QString errors;
        EXPECT_TRUE(testsupport::decodesCleanly(output, &errors)) << errors.toStdString();
        // A file without a single frame could also decode without errors, so the frames are
        // counted as well.
        EXPECT_GT(testsupport::countFrames(output), 0);
        EXPECT_EQ(testsupport::fileHash(damagedAvi), aviHash);
        if (c.withMp4) {
            EXPECT_EQ(w.result(1)->text(8), "Awaiting Action");
            EXPECT_EQ(w->rowButtons[1].button->text(), "Advance Repair");
        }
        EXPECT_EQ(w->overAllProgess_2->value(), c.overall);
        EXPECT_EQ(w->PercentLabl->text(), QString::fromLatin1(c.percent));
        EXPECT_TRUE(w->saveBtn->isEnabled());
        EXPECT_FALSE(busyFlag);
        // RunWindow does not reset this flag. Left true, it would end the wait of the next
        // repairToEnd at once.
        repairFinished = false;
    }
}

// Files the real engine does not repair for a reason a user can act on say it on their
// row: a program stream cut at its end, whose rebuild is the file itself byte for byte,
// and a QuickTime clip whose pictures are Cinepak, its head zeroed so that no remux reads
// its index. Nothing of them stays in Repaired.
TEST(RepairRun, RowsNotRepairedSayWhy) {
    const QString mpeg = testsupport::fixture("video/lego-robot-mpeg1-mp2.mpg");
    const QString cinepak = testsupport::media("snd_cinepak.mov");
    ASSERT_FALSE(mpeg.isEmpty());
    ASSERT_FALSE(cinepak.isEmpty());
    const QString dir = testsupport::scratchDir();
    const QString cutMpeg = dir + "/robot.mpg";
    const QString oldMovie = dir + "/old movie.mov";
    ASSERT_TRUE(testsupport::copyFile(mpeg, cutMpeg));
    // Keeps the first 70 percent of the file. The multiplication comes first because 7 / 10 alone
    // is 0 in whole numbers.
    ASSERT_TRUE(testsupport::truncateFile(cutMpeg, QFileInfo(mpeg).size() * 7 / 10));
    ASSERT_TRUE(testsupport::copyFile(cinepak, oldMovie));
    ASSERT_TRUE(testsupport::zeroRange(oldMovie, 0, 4096));
    // Zeros under a video's name: nothing tells why no video came of it, and its row still
    // says what to try.
    const QString zeroed = dir + "/lost.avi";
    ASSERT_TRUE(testsupport::writeAll(zeroed, QByteArray(64 * 1024, '\0')));
    // An H.264 FLV whose head took its set-up tag: none of its pictures decodes, and its
    // rebuild reads no sample, so its row does not send the user to look for one.
    const QString flv = testsupport::media("verdict_clip.flv");
    ASSERT_FALSE(flv.isEmpty());
    const QString headless = dir + "/party.flv";
    ASSERT_TRUE(testsupport::copyFile(flv, headless));
    ASSERT_TRUE(testsupport::zeroRange(headless, 0, 64 * 1024));

    RunWindow w;
    w.add({cutMpeg, oldMovie, zeroed, headless});
    ModalAutoCloser closer(5000);
    ASSERT_TRUE(w.repairToEnd(closer)) << "the run did not finish within two minutes";
    repairFinished = false;

    // The rows stand in the order in which the files were added, and the loop checks each name
    // before it compares the reason.
    const struct {
        const char* name;
        QString reason;
    } rows[] = {
        {"robot.mpg", "The repaired video was no better than the damaged file, so it was not kept.\n"
                      "The damaged file still plays as it is: open it in your video player."},
        {"old movie.mov", "This video's picture format (cvid) is not one this program can repair."},
        {"lost.avi", "This video is severely damaged. Run advance repair option to repair it before saving."},
        {"party.flv", "The repaired video held no pictures, so it was not kept."},
    };
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(rows[i].name);
        QTreeWidgetItem* row = w.result(i);
        ASSERT_EQ(row->text(0), rows[i].name);
        EXPECT_EQ(row->text(8), "Awaiting Action");
        EXPECT_EQ(row->toolTip(8), rows[i].reason);
        // The name column's tooltip is the file name, a line break and then the same reason as on
        // the status column.
        EXPECT_EQ(row->toolTip(0), QString::fromLatin1(rows[i].name) + "\n" + rows[i].reason);
        EXPECT_FALSE(QFileInfo::exists(dir + "/Repaired/" + rows[i].name));
    }
    // The row's own notice says the same when the user clicks it.
    ModalAutoCloser notice(5000);
    clickSoon(notice, "OkBtn");
    w->OnRepairItemClicked(w.result(1), 0);
    ASSERT_EQ(notice.seen().size(), 1u);
    EXPECT_EQ(w->successDialog->form.label_2->text(), rows[1].reason);
}

// The worker removes the empty Repaired folder it made as its run ends, while the window
// asks why the video had nowhere to go: that folder's going is no failure.
TEST(RepairRun, ARepairedFolderRemovedWhileTheWindowLooksIsNoWriteFailure) {
    const QString root = testsupport::scratchDir();
    const QString repaired = root + "/Repaired";
    // Atomic because the test's thread writes it while the worker thread reads it.
    std::atomic<bool> done{false};
    std::thread worker([&] {
        while (!done) {
            QDir().mkdir(repaired);
            QDir().rmdir(repaired);
        }
    });
    int failures = 0;
    QString folder;
    // The loop ends at the first failure, so `folder` still names the one that was complained
    // about. Many rounds are needed because the folder must vanish in the middle of a look for the
    // test to mean anything.
    for (int i = 0; i < 20000 && failures == 0; ++i)
        failures += writeFailureFor(repaired + "/clip.mp4", 1, &folder) != WriteFailure::None;
    // The thread is stopped and joined before any check, because destroying a std::thread that is
    // still joinable ends the whole program.
    done = true;
    worker.join();
    EXPECT_EQ(failures, 0) << "last said of " << folder.toStdString();

    // What stands in the folder's place is still said.
    QDir().rmdir(repaired);
    ASSERT_TRUE(testsupport::writeAll(repaired, "not a folder"));
    EXPECT_EQ(writeFailureFor(repaired + "/clip.mp4", 1, &folder), WriteFailure::NotFolder);
    EXPECT_EQ(folder, repaired);
    // Here the folder above Repaired is missing too, and that is reported as Gone. A missing
    // Repaired whose parent exists, as in the loop above, is no failure.
    EXPECT_EQ(writeFailureFor(root + "/gone/Repaired/clip.mp4", 1, &folder), WriteFailure::Gone);
}
