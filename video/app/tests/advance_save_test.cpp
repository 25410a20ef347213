// The results page's Advance Repair, preview, saving, Back and exit, on the real window
// offscreen: dialogs answered by the auto-closer, choosers by a script, the preview player
// a small script that records its arguments, folders and files real.
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/custom_button.h"
#include "ui/list_columns.h"
#include "ui/my_tree_widget.h"
#include "ui/scale.h"
#include "video/app/tests/flow_helpers.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"
#include "video/engine/shared_paths.h"
#include "video/engine/video_state.h"
#include "video/ui/advance_repair_dlg.h"
#include "video/ui/close_application_dlg.h"
#include "video/ui/question_dlg.h"
#include "video/ui/save_dlg.h"

#include <QCheckBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QPointer>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <memory>

using testsupport::ModalAutoCloser;
using testsupport::fileHash;
using testsupport::readAll;
using testsupport::scratchDir;
using testsupport::writeAll;
using videoapptest::CleanState;
using videoapptest::ModalSteps;
using videoapptest::waitFor;

namespace {

// One results row for addRows. The outcome string goes unchanged into column 11 and also picks the
// texts of columns 8 and 10; ticked defaults to false, so {"/v/a.mp4", "1"} is a completed,
// unticked row.
struct Row {
    QString source;
    QString outcome;  // "1" completed, "0" awaiting, "" neither
    bool ticked = false;
};

// The results rows as a finished run leaves them.
void addRows(VideoRepairWin& w, const std::vector<Row>& rows) {
    w.resultsTree->setColumnCount(14);
    for (const Row& r : rows) {
        // The count is read before the item exists: building a QTreeWidgetItem with the tree as
        // its parent appends it at once, so reading it afterwards would give an index one too
        // high.
        const int i = w.resultsTree->topLevelItemCount();
        auto* item = new QTreeWidgetItem(w.resultsTree);
        const QFileInfo fi(r.source);
        item->setText(0, fi.fileName());
        item->setCheckState(0, r.ticked ? Qt::Checked : Qt::Unchecked);
        // The output path is derived, not looked up: source "/v/a.mp4" gives "/v/Repaired/a.mp4".
        // The preview tests expect the player to get this path, and the save tests create their
        // repaired files at it.
        item->setText(1, fi.absolutePath() + "/Repaired/" + fi.fileName());
        item->setText(8, r.outcome == "1" ? "Completed" : r.outcome == "0" ? "Awaiting Action" : "Aborted");
        item->setText(10, r.outcome == "1" ? "2" : "1");
        item->setText(11, r.outcome);
        item->setText(12, r.source);
        auto* link = new CustomButton(w.resultsTree);
        // Row 0 gets ID 5, row 1 gets 6 and row 2 gets 7, so OnClickPreviewBtn(6) in the tests
        // means the second row. Code that took the ID for a row index would hit the wrong row or
        // none.
        link->ID = unsigned(i) + 5;  // the file-list row: not the results row
        // The item must already be in the tree here. The tree takes ownership of the button, so
        // the pointer kept in rowButtons is good only as long as the tree keeps the widget.
        w.resultsTree->setItemWidget(item, 9, link);
        w.rowButtons.append({link->ID, r.source, link});
    }
    // This is program-wide state, not part of the window; the Back test reads it afterwards to see
    // whether the results page was left.
    resultsShown = true;
}

// A main window with the surroundings it needs. The arrow reaches the window's members directly,
// while functions that take the window itself get *w.w.
struct Win {
    // The window is moved off the origin so that a dialog centred without adding the window's own
    // position would land somewhere else and fail the centring check.
    Win() : dpi(96), w(std::make_unique<VideoRepairWin>()) { w->move(100, 40); }
    VideoRepairWin* operator->() { return w.get(); }
    // The end-of-run notices belong to the run's own tests; here a run ends quietly.
    void quietRunEnd() {
        // With nullptr as the last argument every slot of the window is cut from the signal, while
        // other signals and receivers stay connected. Call this before the run starts; the test
        // then has to watch repairThread.isRunning() itself, as no dialog marks the end.
        QObject::disconnect(&w->repairThread, &QVideoRepairThread::RepairFinish, w.get(), nullptr);
        QObject::disconnect(&w->repairThread, &QVideoRepairThread::ProcessAborted, w.get(), nullptr);
    }
    // The order of these members matters: they are built from top to bottom and destroyed in
    // reverse, so the window is created after the state and the DPI override and is gone before
    // either of them ends.
    CleanState state;
    ui::ScopedDpiOverride dpi;
    std::unique_ptr<VideoRepairWin> w;
};

// A player stand-in: writes its arguments, one a line, beside itself, then stays open
// for as many seconds as its name says after a dash ("mpv-30"), like a player window.
QString fakePlayer(const QString& name, int openSeconds = 0) {
    // Each name gets a folder of its own, so the file can be called exactly "mpv" or "mplayer" and
    // the argument files of different players do not mix.
    const QString dir = scratchDir() + "/bin-" + name;
    QDir().mkpath(dir);
    const QString path = dir + "/" + name;
    // The arguments go to "$0.args.new" first and are then renamed, so a test polling for ".args"
    // cannot read a half-written list. exec puts sleep in the place of the shell, so killing the
    // player's process ends the sleep as well. openSeconds fills %1; with 0 the player ends at
    // once.
    writeAll(path, QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$@\" > \"$0.args.new\"\nmv \"$0.args.new\" \"$0.args\"\n"
                                  "exec sleep %1\n")
                       .arg(openSeconds)
                       .toUtf8());
    // The file is started as a program through its "#!" line, which needs the execute permission;
    // the permissions it already has are kept.
    QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::ExeOwner);
    return path;
}

// The arguments the player started last wrote (once it has ended, unless it stays open).
QStringList playerArguments(VideoRepairWin& w, const QString& player, bool staysOpen = false) {
    // The file alone is not enough for a player that should end: its process must have stopped
    // too, unless staysOpen is set. Callers delete the old ".args" before the next start, or the
    // previous run's list would be read again. On a timeout the returned marker matches no
    // expected list, so the comparison fails with a readable text.
    if (!waitFor([&] { return w.playerProcess && (staysOpen || w.playerProcess->state() == QProcess::NotRunning) &&
                              QFileInfo::exists(player + ".args"); },
                 5000))
        return {"<player never ran>"};
    return QString::fromUtf8(readAll(player + ".args")).split('\n', Qt::SkipEmptyParts);
}

// Creates the parent folders first, as writing the file does not, and returns the path so that a
// call can stand inside a row list. The default bytes are no video, which is enough where a test
// only looks at which files are chosen.
QString makeFile(const QString& path, const QByteArray& bytes = "junk") {
    QDir().mkpath(QFileInfo(path).absolutePath());
    writeAll(path, bytes);
    return path;
}

}  // namespace

TEST(AdvanceRepairAndPreview, PreviewAndDoubleClickPlayTheRepairedOutput) {
    Win w;
    addRows(*w.w, {{"/v/a.mp4", "1"}, {"/v/b.mp4", ""}, {"/v/c.mp4", "0"}});
    // Built by hand because addRows would turn the name into an absolute path. This row needs a
    // relative output that begins with a dash, and having no link button it is played by
    // double-click only.
    auto* odd = new QTreeWidgetItem(w->resultsTree);
    odd->setText(0, "-x.mp4");
    odd->setText(1, "-x.mp4");
    odd->setText(11, "1");
    struct Case {
        const char* player;
        QStringList a, odd;
    };
    // A bare "-x.mp4" would be read by a player as an option, so "./" is expected in front of it.
    // An absolute path such as "/v/Repaired/a.mp4" needs no such prefix and must arrive unchanged.
    const Case cases[] = {{"mpv", {"/v/Repaired/a.mp4"}, {"./-x.mp4"}},
                          {"mplayer", {"-nofs", "1", "/v/Repaired/a.mp4"}, {"-nofs", "1", "./-x.mp4"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.player);
        playerPath = fakePlayer(c.player);
        QFile::remove(playerPath + ".args");
        w->OnClickPreviewBtn(5);
        EXPECT_EQ(playerArguments(*w.w, playerPath), c.a);
        // Any cell of the row, the file name too, plays the repaired output, never the source.
        for (int column : {0, 1, 2, 8}) {
            QFile::remove(playerPath + ".args");
            w->OnDoubleClicked(w->resultsTree->topLevelItem(0), column);
            EXPECT_EQ(playerArguments(*w.w, playerPath), c.a) << column;
        }
        QFile::remove(playerPath + ".args");
        w->OnDoubleClicked(odd, 0);
        EXPECT_EQ(playerArguments(*w.w, playerPath), c.odd);
        QFile::remove(playerPath + ".args");
        // Rows without a repaired output start nothing: neither repaired nor waiting, and
        // waiting (double-click; its link opens Advance Repair instead).
        w->OnClickPreviewBtn(6);
        w->OnDoubleClicked(w->resultsTree->topLevelItem(1), 0);
        w->OnDoubleClicked(w->resultsTree->topLevelItem(2), 0);
        // Starting a process takes time, so a check made at once would pass even if a player had
        // been started; the wait gives a wrong start time to leave its file.
        QTest::qWait(200);
        EXPECT_FALSE(QFileInfo::exists(playerPath + ".args"));
    }
}

TEST(AdvanceRepairAndPreview, ASecondPreviewReplacesTheOpenPlayerAndAMissingOneIsTold) {
    Win w;
    addRows(*w.w, {{"/v/a.mp4", "1"}, {"/v/b.mp4", "1"}});
    // Thirty seconds keeps the first player open well past the second click, so the second preview
    // meets a running process. That is also why the arguments are read with staysOpen set.
    playerPath = fakePlayer("mpv-open", 30);
    w->OnClickPreviewBtn(5);
    EXPECT_EQ(playerArguments(*w.w, playerPath, true), QStringList{"/v/Repaired/a.mp4"});
    // Without this the wait after the second click would be satisfied at once by the first
    // player's list.
    QFile::remove(playerPath + ".args");
    w->OnClickPreviewBtn(6);
    EXPECT_EQ(playerArguments(*w.w, playerPath, true), QStringList{"/v/Repaired/b.mp4"});
    w->playerProcess->kill();
    w->playerProcess->waitForFinished(3000);

    struct Case {
        QString player;
        const char* says;
    };
    // Two different failures: an empty path is what setStartValues leaves when no player is on
    // PATH, while the second case has a path that names no file, so the start itself fails.
    const Case cases[] = {{QString(), "No video player was found to preview the video."},
                          {scratchDir() + "/no-such-player", "The video player could not be started."}};
    for (const auto& c : cases) {
        playerPath = c.player;
        w->OnClickPreviewBtn(5);
        // The click returns while the notice is still open, so no closer is set up for it; the
        // test waits for the dialog, reads it and closes it itself.
        ASSERT_TRUE(waitFor([&] { return w->successDialog->isVisible(); }, 3000)) << c.says;
        EXPECT_EQ(w->successDialog->form.label_2->text(), QString::fromLatin1(c.says));
        EXPECT_NE(w->successDialog->tone(), RepairSuccessDlg::Tone::Success);
        w->successDialog->close();
    }
}

TEST(AdvanceRepairAndPreview, AwaitingRowOpensTheIntroductionCentredWithAFreshSampleDialog) {
    Win w;
    testsupport::ScriptedFilePicker picker;
    addRows(*w.w, {{"/v/a.mp4", "1"}, {"/v/c.mov", "0"}});
    const QRect win = w->geometry();
    // The second round is the real check: the first leaves a chosen sample and a ticked box
    // behind, and the second must find both gone.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        QPoint introAt;
        bool sampleWasReset = false;
        ModalSteps closer;
        closer.on<AdvancedRepairDlg>([&](AdvancedRepairDlg* intro) {
            introAt = intro->pos();
            ReferenceFileDlg* s = intro->sampleDialog();
            // Read before Next is clicked, so this is the state in which the sample dialog is
            // about to be shown. The box and the repair button must be disabled as long as no
            // sample is chosen.
            sampleWasReset = s->RefPath_Edit->toPlainText().isEmpty() && !s->refe_CheckBox->isChecked() &&
                             !s->refe_CheckBox->isEnabled() && !s->RefRepairBtn->isEnabled();
            intro->NextBtn->click();
        });
        closer.on<ReferenceFileDlg>([&](ReferenceFileDlg* s) {
            // The script's answer has to be in place before Browse asks for a file. The box is
            // clicked only after that, because click() does nothing on a disabled button and the
            // box is enabled by a chosen sample.
            picker.answer({"/s/sample.mov"});
            s->RefBrowse_Btn->click();
            s->refe_CheckBox->click();
            s->cancle->click();
        });
        // The answers are registered before this click because it returns only once both dialogs
        // are closed; the checks below can therefore follow without waiting.
        w->OnClickPreviewBtn(6);
        EXPECT_EQ(closer.pending(), 0);
        EXPECT_TRUE(sampleWasReset);
        // The offset is half of the space left beside a dialog of 510 by 275. For a window 1000
        // wide at x 100 that would be 100 + (1000 - 510) / 2 = 345.
        EXPECT_EQ(introAt, QPoint(win.x() + (win.width() - 510) / 2, win.y() + (win.height() - 275) / 2));
        EXPECT_EQ(advanceRepairFile, "/v/c.mov");
        EXPECT_FALSE(applySampleToAll) << "Cancel drops the apply-to-all choice";
        EXPECT_FALSE(w->repairThread.isRunning());
    }
    // While a run is busy, no request opens (a dialog would wait here for its deadline).
    busyFlag = true;
    // No step is registered, so a dialog that did open would be counted as unanswered.
    ModalSteps none(100);
    w->OnClickPreviewBtn(6);
    EXPECT_EQ(none.unanswered(), 0) << "a request opened while the run was busy";
}

// Three files wait and one is completed. Suffixes are compared without regard to case, so "X.MP4"
// takes a.mp4 and b.Mp4, and "X.MOV" takes c.mov; d.mp4 has the right suffix but is left out
// because it is not waiting.
TEST(AdvanceRepairAndPreview, ApplyToAllTakesTheSuffixOfTheSampleChosenLast) {
    Win w;
    testsupport::ScriptedFilePicker picker;
    const QString dir = scratchDir() + "/same-format";
    const QString a = makeFile(dir + "/a.mp4"), b = makeFile(dir + "/b.Mp4"), c = makeFile(dir + "/c.mov");
    addRows(*w.w, {{a, "0"}, {b, "0"}, {c, "0"}, {makeFile(dir + "/d.mp4"), "1"}});
    w.quietRunEnd();
    ModalSteps closer;
    closer.on<AdvancedRepairDlg>([](AdvancedRepairDlg* d) { d->NextBtn->click(); });
    closer.on<ReferenceFileDlg>([&](ReferenceFileDlg* s) {
        picker.answer({dir + "/X.MOV"});
        s->RefBrowse_Btn->click();
        s->refe_CheckBox->click();
        // The list is already filled when the box is ticked, before the repair button is clicked,
        // so it can be checked here between the two choices of a sample.
        EXPECT_EQ(sameFormatFiles, QStringList{c});
        // A second sample after the box was ticked decides the job.
        picker.answer({dir + "/X.MP4"});
        // The box is not clicked again, so the new choice alone must rebuild the list. A list
        // built only on ticking would still hold c.mov.
        s->RefBrowse_Btn->click();
        s->RefRepairBtn->click();
    });
    w->OnClickPreviewBtn(7);  // the row of c.mov
    EXPECT_EQ(closer.pending(), 0);
    // The row that was clicked does not decide the job: c.mov opened the request, yet it is
    // neither in the list nor ticked, because the last sample is an MP4.
    EXPECT_EQ(sameFormatFiles, QStringList({a, b}));
    EXPECT_EQ(w->resultsTree->topLevelItem(0)->checkState(0), Qt::Checked);
    EXPECT_EQ(w->resultsTree->topLevelItem(2)->checkState(0), Qt::Unchecked);
    // The inputs are junk bytes and the sample files are not created by the test, so all that is
    // asked of this run is that it ends.
    EXPECT_TRUE(waitFor([&] { return !w->repairThread.isRunning(); }, 60000)) << "the run never ended";
    {
        // The path is shared with other threads and is read under its mutex. The block lets go of
        // the lock before the next request, whose code may need the same mutex.
        QMutexLocker lock(&sharedPathsMutex());
        EXPECT_EQ(referenceFilePath, dir + "/X.MP4");
    }

    // The box set and no waiting file of the sample's suffix: no run.
    ModalSteps again;
    again.on<AdvancedRepairDlg>([](AdvancedRepairDlg* d) { d->NextBtn->click(); });
    again.on<ReferenceFileDlg>([&](ReferenceFileDlg* s) {
        picker.answer({dir + "/Y.avi"});
        s->RefBrowse_Btn->click();
        s->refe_CheckBox->click();
        s->RefRepairBtn->click();
    });
    w->OnClickPreviewBtn(7);
    EXPECT_EQ(again.pending(), 0);
    EXPECT_TRUE(sameFormatFiles.isEmpty());
    EXPECT_FALSE(w->repairThread.isRunning());

    // A busy worker is never started a second time.
    busyFlag = true;
    // The mode is cleared before the direct call so that the check after it shows whether the
    // refused start changed it. Calling the slot itself leaves the dialogs out, so the busy flag
    // is tested at this point too.
    advanceRepairMode = false;
    applySampleToAll = false;
    advanceRepairFile = a;
    w->OnRepairRefrenceFile();
    EXPECT_FALSE(w->repairThread.isRunning());
    EXPECT_FALSE(advanceRepairMode);
}

// Saves the ticked rows to dest through the Save dialog's own folder choice and returns
// the notice that ends the save; a null string when the save did not end in time.
QString saveToChosenFolder(Win& w, testsupport::ScriptedFilePicker& picker, const QString& dest) {
    QString notice;
    ModalSteps closer;
    closer.on<SaveDlg>([&](SaveDlg* d) {
        d->customLoc->click();
        picker.answer({dest});
        d->LocBrowse_Btn->click();
        d->Save->click();
    });
    // The notice is matched as a plain QDialog and its parts are found by object name, so the
    // helper does not depend on the notice's class.
    closer.on<QDialog>([&](QDialog* m) {
        notice = m->findChild<QLabel*>("label_2")->text();
        m->findChild<QPushButton*>("OkBtn")->click();
    });
    w->OnClickedSaveButton();
    // Copying goes on in saveThread after the click has returned, so both the answered notice and
    // the end of the thread are awaited. The steps write to local variables by reference, which is
    // why the function must not return before this wait.
    if (!waitFor([&] { return closer.pending() == 0 && !w->saveThread.isRunning(); }, 10000))
        return QString();
    // Null is kept for a save that did not end; a notice whose label gave a null text is changed
    // to a non-null one, so callers can tell the two apart.
    return notice.isNull() ? QStringLiteral("") : notice;
}

// Each file stands for one rule: a is ticked and free to copy, b is ticked but its name is taken
// in the destination, c is not ticked, and logFile.txt lies beside the outputs without having a
// row.
TEST(SavingAndExit, CustomSaveCopiesOnlyTickedOutputsAndNamesWhatWasNotSaved) {
    Win w;
    testsupport::ScriptedFilePicker picker;
    const QString root = scratchDir();
    const QString src = root + "/save-src";
    const QString dest = root + "/save-dest";
    for (const char* n : {"a.mp4", "b.mp4", "c.mp4", "logFile.txt"})
        makeFile(src + "/Repaired/" + n, QByteArray("repaired ") + n);
    makeFile(dest + "/b.mp4", "the user's own b");
    addRows(*w.w, {{src + "/a.mp4", "1", true}, {src + "/b.mp4", "1", true}, {src + "/c.mp4", "1", false}});
    const QString notice = saveToChosenFolder(w, picker, dest);
    ASSERT_FALSE(notice.isNull()) << "the save did not end with its notice";
    EXPECT_EQ(readAll(dest + "/a.mp4"), QByteArray("repaired a.mp4"));
    EXPECT_EQ(readAll(dest + "/b.mp4"), QByteArray("the user's own b"));
    EXPECT_EQ(QDir(dest).entryList(QDir::Files), QStringList({"a.mp4", "b.mp4"}));
    // The total counts ticked rows, not all rows: a and b make 2, and only a was copied. c appears
    // in neither number.
    EXPECT_TRUE(notice.contains("1 of 2")) << notice.toStdString();
    EXPECT_TRUE(notice.contains("b.mp4")) << notice.toStdString();
    EXPECT_FALSE(notice.contains("successfully"));
    EXPECT_EQ(w->resultsTree->topLevelItem(0)->checkState(0), Qt::Unchecked);
    EXPECT_EQ(w->resultsTree->topLevelItem(1)->checkState(0), Qt::Checked) << "not saved: stays ticked";
    EXPECT_EQ(w->Select_All->checkState(), Qt::PartiallyChecked) << "Select All tells the rows as they stand";
    EXPECT_TRUE(w->saveBtn->isEnabled());
    // The progress range is the number of ticked files as well, so it is 2 although three rows
    // exist and one copy was made.
    EXPECT_EQ(w->FileProgress->maximum(), 2);
    // The links the save restyled are as wide as their words.
    for (const auto& row : w->rowButtons)
        EXPECT_EQ(row.button->width(), ui::linkWidthNeeded(row.button));
}

// A save of none of the ticked videos leaves them ticked, and Select All says so.
TEST(SavingAndExit, ASaveOfNoneLeavesSelectAllTicked) {
    Win w;
    testsupport::ScriptedFilePicker picker;
    const QString root = scratchDir();
    const QString src = root + "/none-src";
    const QString dest = root + "/none-dest";
    for (const char* n : {"a.mp4", "b.mp4"}) {
        makeFile(src + "/Repaired/" + n, QByteArray("repaired ") + n);
        // Both names are taken in the destination, so each copy is refused and the count is 0 of
        // 2.
        makeFile(dest + "/" + n, "the user's own");
    }
    addRows(*w.w, {{src + "/a.mp4", "1", true}, {src + "/b.mp4", "1", true}});
    const QString notice = saveToChosenFolder(w, picker, dest);
    ASSERT_FALSE(notice.isNull()) << "the save did not end with its notice";
    EXPECT_TRUE(notice.contains("0 of 2")) << notice.toStdString();
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(w->resultsTree->topLevelItem(i)->checkState(0), Qt::Checked);
    // Fully checked rather than partial, since both rows kept their ticks.
    EXPECT_EQ(w->Select_All->checkState(), Qt::Checked);
    EXPECT_TRUE(w->saveBtn->isEnabled());
}

// A save into a folder nothing may be written to (not even by the super-user the tests may
// run as) says why, not only which files were not saved.
TEST(SavingAndExit, ASaveToAFolderThatTakesNoFilesSaysItIsReadOnly) {
    Win w;
    testsupport::ScriptedFilePicker picker;
    const QString src = scratchDir() + "/readonly-src";
    const QString dest = QStringLiteral("/proc/self");
    // Stops the test here on a system without this folder, where the notice checked below could
    // not be expected.
    ASSERT_TRUE(QFileInfo(dest).isDir());
    for (const char* n : {"a.mp4", "b.mp4"})
        makeFile(src + "/Repaired/" + n, QByteArray("repaired ") + n);
    addRows(*w.w, {{src + "/a.mp4", "1", true}, {src + "/b.mp4", "1", true}});
    const QString notice = saveToChosenFolder(w, picker, dest);
    ASSERT_FALSE(notice.isNull()) << "the save did not end with its notice";
    // /proc/self is a symbolic link to the folder of the running process; the notice must name the
    // folder as it was chosen, not the target of the link.
    EXPECT_EQ(notice, "The folder /proc/self is read-only. Choose another folder.");
    EXPECT_EQ(w->resultsTree->topLevelItem(0)->checkState(0), Qt::Checked) << "not saved: stays ticked";
}

// Videos saved into a folder inside the "Repaired" folder the repair made are the user's:
// Back, which removes what the program made, leaves them and that folder.
TEST(SavingAndExit, CopiesSavedInsideTheProgramsFolderSurviveBack) {
    Win w;
    testsupport::ScriptedFilePicker picker;
    const QString src = scratchDir() + "/inside";
    const QString made = src + "/Repaired";
    makeFile(made + "/a.mp4", "repaired a");
    const QString dest = made + "/keep these";
    QDir().mkpath(dest);
    {
        // Enters the folder in the record as if a repair had made it; otherwise Back would have no
        // reason to remove it and the test would prove nothing. The lock ends with the block,
        // before window code that may need it.
        CreatedWorkFolderRecord& r = createdWorkFolderRecord();
        QMutexLocker lock(&r.mutex);
        r.folders.append({made, nullptr});
    }
    addRows(*w.w, {{src + "/a.mp4", "1", true}});
    const QString notice = saveToChosenFolder(w, picker, dest);
    EXPECT_EQ(notice, "The repaired videos were saved in " + dest + ".");
    ModalAutoCloser yes(5000);
    yes.clickButton("YesBtn");
    w->OnBackBtnClicked();
    EXPECT_EQ(readAll(dest + "/a.mp4"), QByteArray("repaired a"));
}

// Both folders and both outputs are recorded as made by the program; the one difference is that a
// ticked row of "keep" is saved in place. After exit that folder must still be there and "other"
// must be gone.
TEST(SavingAndExit, KeptFoldersSurviveExitAndOnlyTheProgramsOwnAreRemoved) {
    Win w;
    const QString root = scratchDir();
    const QString kept = root + "/keep/Repaired";
    const QString other = root + "/other/Repaired";
    makeFile(kept + "/a.mp4", "repaired a");
    makeFile(other + "/x.mp4", "repaired x");
    {
        CreatedWorkFolderRecord& r = createdWorkFolderRecord();
        QMutexLocker lock(&r.mutex);
        r.folders << CreatedWorkFolderRecord::Entry{kept, nullptr} << CreatedWorkFolderRecord::Entry{other, nullptr};
        r.outputs << CreatedWorkFolderRecord::Entry{kept + "/a.mp4", nullptr}
                  << CreatedWorkFolderRecord::Entry{other + "/x.mp4", nullptr};
    }
    addRows(*w.w, {{root + "/keep/a.mp4", "1", true}});
    QString notice;
    ModalSteps closer;
    // Save is clicked without choosing a custom folder, so nothing is copied elsewhere and the
    // outputs stay in the "Repaired" folder they are in.
    closer.on<SaveDlg>([](SaveDlg* d) { d->Save->click(); });
    closer.on<QDialog>([&](QDialog* m) {
        notice = m->findChild<QLabel*>("label_2")->text();
        m->findChild<QPushButton*>("OkBtn")->click();
    });
    w->OnClickedSaveButton();
    ASSERT_TRUE(waitFor([&] { return closer.pending() == 0; }, 5000));
    EXPECT_EQ(notice, "The repaired videos are kept in " + kept + ".") << "the notice says where";
    // A later click on the custom choice, cancelled, takes nothing back.
    ModalSteps cancelled;
    cancelled.on<SaveDlg>([](SaveDlg* d) {
        d->customLoc->click();
        d->cancle->click();
    });
    w->OnClickedSaveButton();
    EXPECT_EQ(cancelled.pending(), 0);
    ModalAutoCloser exitYes(5000);
    exitYes.clickButton("YesBtn");
    resultsShown = false;
    EXPECT_TRUE(w->close());
    EXPECT_EQ(readAll(kept + "/a.mp4"), QByteArray("repaired a"));
    EXPECT_FALSE(QFileInfo::exists(other));
}

TEST(SavingAndExit, ExitAsksAndOnlyItsButtonsDecide) {
    struct Case {
        const char* what;
        bool pending;
        const char* answer;  // button, or "Escape"
        bool closes;
    };
    // The same button means opposite things in the two questions. Without waiting files Yes
    // confirms the exit; with a waiting file the question is about dealing with it before exiting,
    // so Yes stays and No closes. Escape stays in both.
    const Case cases[] = {{"plain yes", false, "YesBtn", true},         {"plain no", false, "NoBtn", false},
                          {"plain escape", false, "Escape", false},     {"pending no", true, "NoBtn", true},
                          {"pending yes", true, "YesBtn", false},       {"pending escape", true, "Escape", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Win w;
        if (c.pending)
            addRows(*w.w, {{"/v/a.mp4", "1"}, {"/v/b.mp4", "0"}});
        {
            // An earlier Yes must not decide a later question.
            ModalAutoCloser first(3000);
            // This answers the same dialog object that close() uses later, leaving a Yes behind.
            // The Escape cases depend on it most, as they click no button that would replace the
            // old answer. The block ends this closer before the next one starts.
            first.clickButton("YesBtn");
            w->closeDialog->ask("Earlier?");
        }
        ModalAutoCloser closer(3000);
        if (QString(c.answer) == "Escape")
            closer.pressEscape();
        else
            closer.clickButton(c.answer);
        // QWidget::close() returns false when the close event is refused, which makes it a direct
        // test of the decision.
        EXPECT_EQ(w->close(), c.closes);
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].text.contains(c.pending ? "severely corrupted files before exiting"
                                                             : "Are you sure you want to exit?"));
    }
}

TEST(SavingAndExit, CloseWhileRepairingOrSavingShowsTheBusyMessageAndStays) {
    for (const char* busy : {"repairing", "saving"}) {
        SCOPED_TRACE(busy);
        Win w;
        const QString root = scratchDir();
        if (QString(busy) == "repairing") {
            // The flag alone stands for a running repair, with no worker started; the saving case
            // below uses a real thread instead.
            busyFlag = true;
        } else {
            // A copy long enough to be running still when the close arrives.
            const QString big = root + "/Repaired/big.mp4";
            QDir().mkpath(root + "/Repaired");
            QFile f(big);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // 256 << 20 is 268,435,456 bytes, or 256 MiB. resize() sets that length without the
            // test having to write the data.
            ASSERT_TRUE(f.resize(256 << 20));
            f.close();
            QDir().mkpath(root + "/dest");
            // All connections from the save thread to the window are cut, so the end of this copy
            // brings up no notice that the closer would count as a second dialog.
            QObject::disconnect(&w->saveThread, nullptr, w.w.get(), nullptr);
            w->saveThread.StartProcess({big}, root + "/dest");
        }
        ModalAutoCloser closer(3000);
        closer.clickButton("OkBtn");
        EXPECT_FALSE(w->close());
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].text.contains("Application Running!"));
        EXPECT_TRUE(closer.seen()[0].answered);
        busyFlag = false;
        // The thread belongs to the window, and destroying a QThread that still runs ends the
        // program, so the copy must finish before this round's window goes out of scope.
        EXPECT_TRUE(waitFor([&] { return !w->saveThread.isRunning(); }, 60000));
    }
}

TEST(SavingAndExit, BackAsksAndReturnsToTheFileListOnlyWhenTold) {
    struct Case {
        const char* what;
        bool pending;
        const char* answer;
        bool back;
    };
    // As on exit, the meaning of the buttons turns round: with a waiting file No goes back and Yes
    // stays, and without one Yes goes back and No stays.
    const Case cases[] = {{"pending no", true, "NoBtn", true},      {"pending yes", true, "YesBtn", false},
                          {"pending escape", true, "Escape", false}, {"plain yes", false, "YesBtn", true},
                          {"plain no", false, "NoBtn", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Win w;
        addRows(*w.w, {{"/v/a.mp4", "1"}, {"/v/b.mp4", c.pending ? "0" : "1"}});
        // addRows fills the tree but does not switch pages, so the results page is set up by hand;
        // without this the two isHidden() checks would not start from a known state.
        w->frame_2->show();
        w->AddFile_frame->hide();
        ModalAutoCloser closer(3000);
        if (QString(c.answer) == "Escape")
            closer.pressEscape();
        else
            closer.clickButton(c.answer);
        w->OnBackBtnClicked();
        EXPECT_EQ(closer.pending(), 0);
        // isHidden() reads the widget's own state, so it tells the pages apart even while the
        // window itself is not shown, when isVisible() would be false for both.
        EXPECT_EQ(w->frame_2->isHidden(), c.back);
        EXPECT_EQ(w->AddFile_frame->isHidden(), !c.back);
        EXPECT_EQ(w->resultsTree->topLevelItemCount(), c.back ? 0 : 2);
        EXPECT_EQ(resultsShown, !c.back);
    }
}

// The whole Advance Repair with the real engine on a clip cut before its movie box, then
// Back and exit: the user's folder, a decoy and the inputs stay as they were; only the
// folders the repair made go.
TEST(SavingAndExit, RealAdvanceRepairThenBackAndExitSpareTheUsersFiles) {
    // The two folders differ in one point: "own" has a "Repaired" folder before the repair, while
    // "fresh" gets one from it. Exit may remove only the second, and the digest of the whole tree
    // shows whether anything else changed.
    Win w;
    testsupport::ScriptedFilePicker picker;
    const QString healthy = testsupport::media("sp_h264_aac_a.mp4");
    const QString sampleSource = testsupport::media("sp_h264_aac_b.mp4");
    ASSERT_FALSE(healthy.isEmpty());
    ASSERT_FALSE(sampleSource.isEmpty());
    const QString root = scratchDir() + "/real";
    const QString own = root + "/own", fresh = root + "/fresh";
    const QString mine = makeFile(own + "/Repaired/mine.txt", "the user's notes");
    const QString decoy = makeFile(own + "/decoy.mp4.txt", "not a video");
    const QString a = own + "/clip.mp4", b = fresh + "/clip2.mp4";
    QDir().mkpath(fresh);
    for (const QString& p : {a, b}) {
        ASSERT_TRUE(testsupport::copyFile(healthy, p));
        // The moov box holds the tables that locate and describe the frames, so a file cut before
        // it cannot be played as it stands and has to be repaired with the help of the sample.
        ASSERT_TRUE(testsupport::truncateBeforeBox(p, "moov"));
    }
    const QString sample = root + "/sample/sample.mp4";
    QDir().mkpath(QFileInfo(sample).absolutePath());
    ASSERT_TRUE(testsupport::copyFile(sampleSource, sample));
    // Taken once all inputs are in place and before the run, as the state that Back and exit must
    // restore.
    const QByteArray before = testsupport::folderDigest(root);
    const QByteArray sampleHash = fileHash(sample), aHash = fileHash(a), bHash = fileHash(b);
    addRows(*w.w, {{a, "0"}, {b, "0"}});
    w.quietRunEnd();

    ModalSteps closer;
    closer.on<AdvancedRepairDlg>([](AdvancedRepairDlg* d) { d->NextBtn->click(); });
    closer.on<QDialog>([&](QDialog* m) {
        picker.answer({sample});
        m->findChild<QPushButton*>("RefBrowse_Btn")->click();
        m->findChild<QCheckBox*>("refe_CheckBox")->click();
        m->findChild<QPushButton*>("RefRepairBtn")->click();
    });
    // ID 5 opens the request for the first row only; the ticked box brings in the second clip, as
    // both have the sample's suffix.
    w->OnClickPreviewBtn(5);
    ASSERT_EQ(closer.pending(), 0);
    ASSERT_TRUE(waitFor([&] { return !w->repairThread.isRunning(); }, 300000)) << "the repair never ended";

    const int expected = testsupport::countFrames(healthy);
    for (const QString& out : {own + "/Repaired/clip.mp4", fresh + "/Repaired/clip2.mp4"}) {
        SCOPED_TRACE(out.toStdString());
        ASSERT_TRUE(QFileInfo::exists(out));
        EXPECT_EQ(testsupport::decodeErrors(out), QString());
        // At least 95 per cent of the frames must be there, compared in whole numbers. If 300 are
        // expected the limit is 28500, so 285 frames pass and 284, giving 28400, do not.
        EXPECT_GE(testsupport::countFrames(out) * 100, expected * 95);
    }
    EXPECT_EQ(fileHash(sample), sampleHash);
    EXPECT_EQ(fileHash(a), aHash);
    EXPECT_EQ(fileHash(b), bHash);
    // The record decides what may be removed later: the folder made by the repair is in it, and
    // the one that was there before is not, even though an output was put into it.
    EXPECT_TRUE(QVideoRepairThread::CreatedWorkFolders().contains(fresh + "/Repaired"));
    EXPECT_FALSE(QVideoRepairThread::CreatedWorkFolders().contains(own + "/Repaired"));

    // Back, answering that no Advance Repair is wanted now, then exit.
    ModalAutoCloser back(3000);
    back.clickButton("NoBtn");
    w->OnBackBtnClicked();
    ASSERT_EQ(back.pending(), 0);
    ModalAutoCloser exit(3000);
    exit.clickButton("YesBtn");
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(QFileInfo::exists(fresh + "/Repaired"));
    EXPECT_EQ(readAll(mine), QByteArray("the user's notes"));
    EXPECT_EQ(readAll(decoy), QByteArray("not a video"));
    EXPECT_EQ(fileHash(sample), sampleHash);
    EXPECT_EQ(fileHash(a), aHash);
    EXPECT_EQ(fileHash(b), bHash);
    // Own's "Repaired" was the user's: the output moved into it stays; nothing else changed.
    EXPECT_TRUE(QFileInfo::exists(own + "/Repaired/clip.mp4"));
    // The kept output is the one expected difference from the start, so it is removed by hand
    // before the digests are compared; any other file left, lost or changed would still show.
    QFile::remove(own + "/Repaired/clip.mp4");
    EXPECT_EQ(testsupport::folderDigest(root), before);
}
