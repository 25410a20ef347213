// What the results rows, the notices and the exit question say about the files, and what
// every way out leaves behind: the real window offscreen driving the real engine on
// damaged copies of real encodes.
#include "platform/settings_store.h"
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/custom_button.h"
#include "platform/lang.h"
#include "ui/list_columns.h"
#include "ui/my_tree_widget.h"
#include "ui/scale.h"
#include "video/app/launch.h"
#include "video/app/start_up.h"
#include "video/app/tests/flow_helpers.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_state.h"
#include "video/ui/advance_repair_dlg.h"
#include "video/ui/close_application_dlg.h"
#include "video/ui/question_dlg.h"
#include "video/ui/repair_finish_dialog.h"
#include "video/ui/save_dlg.h"
#include "video/ui/stop_dlg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDateTime>
#include <QDir>
#include <QRegularExpression>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QImage>
#include <QLocale>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QStyledItemDelegate>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>
#include <cstdlib>
#include <vector>
#include <cstdlib>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

using testsupport::fileHash;
using testsupport::scratchDir;
using videoapptest::CleanState;
using videoapptest::ModalSteps;
using videoapptest::waitFor;

namespace {

// An AVI whose index was lost: the engine repairs it without a sample.
QString damagedAvi(const QString& dir, const QString& name) {
    const QString healthy = testsupport::media("divx_pcm_tiny.avi");
    const QString path = dir + QLatin1Char('/') + name;
    QDir().mkpath(dir);
    if (healthy.isEmpty() || !testsupport::copyFile(healthy, path) ||
        !testsupport::truncateFile(path, testsupport::readAll(healthy).lastIndexOf("idx1")))
        return QString();
    return path;
}

// An MP4 cut before its movie header: only a sample can help it.
QString headlessMp4(const QString& dir, const QString& name) {
    const QString healthy = testsupport::media("sp_h264_aac_a.mp4");
    const QString path = dir + QLatin1Char('/') + name;
    QDir().mkpath(dir);
    if (healthy.isEmpty() || !testsupport::copyFile(healthy, path) || !testsupport::truncateBeforeBox(path, "moov"))
        return QString();
    return path;
}

// The window in English at 96 DPI with the scripted chooser, results beside each source.
struct Window {
    explicit Window(int dpiValue = 96) : dpi(dpiValue) {
        const auto s = platform::openSettings(platform::kQuorrinKey);
        s->remove(QStringLiteral("LanguageType"));
        s->sync();
        QVideoRepairThread::SetDestinationPath(QString());
        w = std::make_unique<VideoRepairWin>();
        w->move(100, 40);
    }
    ~Window() {
        w->repairThread.wait(60000);
        w.reset();
        QVideoRepairThread::SetDestinationPath(QString());
        // A language chosen in the menu is stored for both programs and installs its catalogues.
        for (const QString& key : {platform::kQuorrinKey, platform::kBrimlowKey})
            platform::openSettings(key)->remove(QStringLiteral("LanguageType"));
        for (int i = 0; i < ui::kLanguageCount; ++i) {
            QCoreApplication::removeTranslator(&videoapp::qtTranslator(ui::Lang(i)));
            QCoreApplication::removeTranslator(&videoapp::programTranslator(ui::Lang(i)));
        }
    }
    VideoRepairWin* operator->() { return w.get(); }
    // As the user chooses it in the start page's menu.
    void switchTo(ui::Lang lang) {
        w->languageActions[static_cast<size_t>(lang)]->trigger();
        QCoreApplication::processEvents();
    }

    void add(const QStringList& paths) {
        picker.answer(paths);
        w->add_filebtn->click();
    }
    // Adds placeholder files of these names, presses Repair and lets the worker end at once,
    // so the test drives the rows' states by hand. Returns the files' paths.
    QStringList startDrivenRun(const QString& folder, const QStringList& names) {
        const QString dir = QDir::isAbsolutePath(folder) ? folder : scratchDir() + "/" + folder;
        QDir().mkpath(dir);
        QStringList files;
        for (const QString& name : names) {
            files << dir + "/" + name;
            testsupport::writeAll(files.last(), QByteArray(180000, '\0'));
        }
        add(files);
        QObject::disconnect(&w->repairThread, nullptr, w.get(), nullptr);
        w->RepairBtn->click();
        EXPECT_TRUE(w->repairThread.wait(60000));
        return files;
    }
    // Ends a hand-driven run, answering the end-of-run notice; returns what it said.
    QString finishDrivenRun() {
        QString said;
        ModalSteps steps;
        steps.on<repairFinishDialog>([&](repairFinishDialog* d) {
            said = d->form.repairedLabl->text();
            d->form.OkBtn->click();
        });
        w->OnRepairFinish();
        return said;
    }
    // Repair, answering the end-of-run notice; returns what the notice said.
    QString repair() {
        QString said;
        ModalSteps steps;
        steps.on<repairFinishDialog>([&](repairFinishDialog* d) {
            said = d->form.repairedLabl->text();
            d->form.OkBtn->click();
        });
        repairFinished = false;
        w->RepairBtn->click();
        EXPECT_TRUE(waitFor([] { return bool(repairFinished); }, 120000)) << "the run did not finish";
        EXPECT_TRUE(waitFor([&] { return steps.pending() == 0; }, 5000));
        return said;
    }
    QTreeWidgetItem* row(const QString& name) {
        for (int i = 0; i < w->resultsTree->topLevelItemCount(); ++i)
            if (w->resultsTree->topLevelItem(i)->text(0) == name)
                return w->resultsTree->topLevelItem(i);
        ADD_FAILURE() << "no row " << name.toStdString();
        return w->resultsTree->topLevelItem(0);
    }
    CustomButton* link(const QString& name) {
        return static_cast<CustomButton*>(w->resultsTree->itemWidget(row(name), 9));
    }
    // Advance Repair of the named row with the sample, through its dialogs; false when the
    // run did not end in time.
    bool advanceRepair(const QString& name, const QString& sample) {
        ModalSteps steps(120000);
        steps.on<AdvancedRepairDlg>([](AdvancedRepairDlg* d) { d->NextBtn->click(); });
        steps.on<ReferenceFileDlg>([&](ReferenceFileDlg* s) {
            picker.answer({sample});
            s->RefBrowse_Btn->click();
            s->RefRepairBtn->click();
        });
        steps.on<repairFinishDialog>([](repairFinishDialog* d) { d->form.OkBtn->click(); });
        link(name)->MousePressed(link(name)->ID);
        return waitFor([&] { return steps.pending() == 0 && !w->repairThread.isRunning(); }, 240000);
    }
    // Save "at the source location", as the save dialog's default does.
    void saveBesideSources() {
        ModalSteps steps;
        steps.on<SaveDlg>([](SaveDlg* d) {
            d->defaultLoc->click();
            d->Save->click();
        });
        w->saveBtn->click();
        EXPECT_EQ(steps.pending(), 0);
        EXPECT_TRUE(waitFor([&] { return w->successDialog->isVisible(); }, 3000));
        w->successDialog->close();
    }
    // Closes the window and answers the exit question with No; returns the question.
    QString exitQuestion() {
        QString asked;
        ModalSteps steps;
        steps.on<CloseApplicationDlg>([&](CloseApplicationDlg* d) {
            asked = d->form.label_2->text();
            d->form.NoBtn->click();
        });
        EXPECT_FALSE(w->close());
        return asked;
    }

    CleanState state;
    ui::ScopedDpiOverride dpi;
    testsupport::ScriptedFilePicker picker;
    std::unique_ptr<VideoRepairWin> w;
};

}  // namespace

TEST(RowStates, FilesNoRepairCanHelpSayWhyAndOfferNothing) {
    const QString dir = scratchDir() + "/refused";
    const QString avi = damagedAvi(dir, "holiday.avi");
    ASSERT_FALSE(avi.isEmpty());
    testsupport::writeAll(dir + "/notes.mp4", "Shopping list\n- milk\n- bread\n");
    testsupport::writeAll(dir + "/empty.mp4", QByteArray());
    ASSERT_EQ(::mkfifo(QFile::encodeName(dir + "/pipe.mp4").constData(), 0600), 0);

    Window w;
    w.add({dir + "/notes.mp4", avi, dir + "/empty.mp4", dir + "/pipe.mp4"});
    ASSERT_EQ(w->fileListTree->topLevelItemCount(), 4);
    EXPECT_EQ(w.repair(), " Repair process completed.");
    EXPECT_EQ(w->repairFiles, QStringList{avi}) << "the engine never gets a file it cannot repair";
    EXPECT_EQ(w.row("holiday.avi")->text(8), "Completed");

    struct Case {
        const char* name;
        const char* status;
        const char* reason;
    };
    const Case cases[] = {
        {"notes.mp4", "Not a Video", "This file is not a video, so it cannot be repaired."},
        {"empty.mp4", "Empty File", "This file is empty, so it cannot be repaired."},
        {"pipe.mp4", "Unreadable", "This file cannot be read, so it cannot be repaired."},
    };
    // Select All ticks only what can be saved.
    w->Select_All->click();
    w->Select_All->click();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QTreeWidgetItem* r = w.row(c.name);
        EXPECT_EQ(r->text(8), c.status);
        EXPECT_EQ(r->text(11), QString()) << "neither repaired nor waiting for Advance Repair";
        EXPECT_EQ(r->checkState(0), Qt::Unchecked);
        EXPECT_EQ(w->resultsTree->itemWidget(r, 9), nullptr) << "no Preview and no Advance Repair";

        QString said;
        RepairSuccessDlg::Tone tone = RepairSuccessDlg::Tone::Success;
        ModalSteps steps;
        steps.on<RepairSuccessDlg>([&](RepairSuccessDlg* d) {
            said = d->form.label_2->text();
            tone = d->tone();
            d->form.OkBtn->click();
        });
        emit w->resultsTree->itemClicked(r, 0);
        EXPECT_EQ(said, c.reason);
        EXPECT_EQ(tone, RepairSuccessDlg::Tone::Error);
        EXPECT_EQ(r->checkState(0), Qt::Unchecked);
    }
    EXPECT_EQ(w.row("holiday.avi")->checkState(0), Qt::Checked);
    EXPECT_TRUE(w->saveBtn->isEnabled());
}

// A video the repair could not write says so in its row and in the notice, with the folder
// and what to do, in place of waiting for a sample that would not help: a file where the
// "Repaired" folder belongs (the real engine), a source folder gone before the result.
TEST(RowStates, AVideoWithNowhereToGoSaysWhyAndWhere) {
    struct Case {
        const char* folder;
        bool realEngine;
        const char* why;
    };
    const Case cases[] = {
        {"file-in-the-way", true, "is not a folder. Move that file away or choose another folder."},
        {"folder-gone", false, "no longer exists. Choose another folder."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        Window w;
        QString notice;
        QString where;
        if (c.realEngine) {
            const QString dir = scratchDir() + "/" + c.folder;
            const QString avi = damagedAvi(dir, "holiday.avi");
            ASSERT_FALSE(avi.isEmpty());
            testsupport::writeAll(dir + "/Repaired", "not a folder");
            w.add({avi});
            notice = w.repair();
            where = dir + "/Repaired";
        } else {
            const QString dir = QFileInfo(w.startDrivenRun(c.folder, {"holiday.avi"}).value(0)).absolutePath();
            ASSERT_TRUE(QDir(dir).removeRecursively());
            w->OnWriteProcessingStatus("holiday.avi");
            w->OnWriteStatus(false, false, "holiday.avi", false);
            notice = w.finishDrivenRun();
            where = dir;
        }
        QTreeWidgetItem* r = w.row("holiday.avi");
        EXPECT_EQ(r->text(8), "Write Failed");
        const QString reason = r->toolTip(8);
        EXPECT_TRUE(reason.contains(where + " ") && reason.endsWith(c.why)) << reason.toStdString();
        EXPECT_EQ(notice, reason);
        EXPECT_EQ(r->text(11), QString()) << "no sample can help";
        EXPECT_EQ(r->checkState(0), Qt::Unchecked);
        EXPECT_FALSE(w.link("holiday.avi")->isVisible());
        EXPECT_FALSE(w->saveBtn->isEnabled());
        EXPECT_EQ(w->stringLabl_2->text(), "No video was repaired, so there is nothing to save.");

        QString said;
        ModalSteps steps;
        steps.on<RepairSuccessDlg>([&](RepairSuccessDlg* d) {
            said = d->form.label_2->text();
            d->form.OkBtn->click();
        });
        emit w->resultsTree->itemClicked(r, 0);
        EXPECT_EQ(said, reason);
    }
}

// A "Repaired" folder the user kept from an earlier save holds the first result; the
// rerun's result takes a fresh name beside it. The exit question names unsaved results.
TEST(RowStates, ARerunBesideAKeptRepairedFolderGetsAFreshNameAndExitNamesUnsavedResults) {
    const QString dir = scratchDir() + "/rerun";
    const QString avi = damagedAvi(dir, "holiday.avi");
    ASSERT_FALSE(avi.isEmpty());
    const QByteArray sourceHash = fileHash(avi);

    Window w;
    w.add({avi});
    w.repair();
    const QString first = dir + "/Repaired/holiday.avi";
    ASSERT_EQ(w.row("holiday.avi")->text(1), first);
    EXPECT_EQ(w.exitQuestion(),
              "Repaired videos have not been saved and will be deleted.\nAre you sure you want to exit?");
    w.saveBesideSources();
    EXPECT_EQ(w.exitQuestion(), "Are you sure you want to exit?");
    const QByteArray firstHash = fileHash(first);

    ModalSteps back;
    back.on<QuestionDlg>([](QuestionDlg* q) { q->findChild<QPushButton*>("YesBtn")->click(); });
    w->BackBtn->click();
    ASSERT_EQ(back.pending(), 0);
    w.repair();

    QTreeWidgetItem* r = w.row("holiday.avi");
    EXPECT_EQ(r->text(8), "Completed");
    EXPECT_EQ(r->text(11), "1");
    const QString second = dir + "/Repaired/holiday (2).avi";
    EXPECT_EQ(r->text(1), second);
    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(second, &errors)) << errors.toStdString();
    EXPECT_EQ(fileHash(first), firstHash) << "the kept result stays as it was";
    EXPECT_EQ(fileHash(avi), sourceHash);
    EXPECT_EQ(w.exitQuestion(), "Are you sure you want to exit?")
        << "the result stands in the user's own folder, which no exit touches";
}

TEST(RowStates, AWrongSampleIsSaidNotToHaveHelped) {
    const QString dir = scratchDir() + "/wrong-sample";
    const QString clip = headlessMp4(dir, "party.mp4");
    ASSERT_FALSE(clip.isEmpty());
    const QString wrong = testsupport::media("sp_hevc_aac_b.mp4");  // another camera, another codec
    ASSERT_FALSE(wrong.isEmpty());

    Window w;
    w.add({clip});
    w.repair();
    ASSERT_EQ(w.row("party.mp4")->text(8), "Awaiting Action");

    QString said;
    QString mark;
    ModalSteps steps(120000);
    steps.on<AdvancedRepairDlg>([](AdvancedRepairDlg* d) { d->NextBtn->click(); });
    steps.on<ReferenceFileDlg>([&](ReferenceFileDlg* s) {
        w.picker.answer({wrong});
        s->RefBrowse_Btn->click();
        s->RefRepairBtn->click();
    });
    steps.on<repairFinishDialog>([&](repairFinishDialog* d) {
        said = d->form.repairedLabl->text();
        mark = d->form.label_2->styleSheet();
        d->form.OkBtn->click();
    });
    w.link("party.mp4")->MousePressed(w.link("party.mp4")->ID);
    ASSERT_TRUE(waitFor([&] { return steps.pending() == 0 && !w->repairThread.isRunning(); }, 240000));
    EXPECT_EQ(said, "The sample did not help repair this video. Try another sample from the same camera.");
    EXPECT_TRUE(mark.contains("Warning.png")) << mark.toStdString();
    QTreeWidgetItem* r = w.row("party.mp4");
    EXPECT_EQ(r->text(8), "Awaiting Action");
    EXPECT_EQ(r->checkState(0), Qt::Unchecked);
    EXPECT_EQ(w.link("party.mp4")->text(), "Advance Repair");
    EXPECT_TRUE(w.link("party.mp4")->isEnabled());
    EXPECT_FALSE(w->saveBtn->isEnabled());
}

// A sample whose tables give no length of its pictures still brings the clip back, but
// the pace its pictures play at was guessed: the row carries the mark and says so. A
// sample that gives the length leaves no such line.
TEST(RowStates, AGuessedTimingIsMarked) {
    const QString dir = scratchDir() + "/timing";
    const QString clip = headlessMp4(dir, "beach.mp4");
    ASSERT_FALSE(clip.isEmpty());
    const QString timed = testsupport::media("sp_h264_aac_b.mp4");
    ASSERT_FALSE(timed.isEmpty());
    // The same sample with its video track's time-to-sample table turned into free space.
    const QString untimed = dir + "/untimed.mp4";
    QByteArray bytes = testsupport::readAll(timed);
    const int stts = bytes.indexOf("stts", bytes.indexOf("moov"));
    ASSERT_GT(stts, 0);
    bytes.replace(stts, 4, "free");
    ASSERT_TRUE(testsupport::writeAll(untimed, bytes));
    const QString line =
        "The timing of the pictures could not be read and was guessed: the video may play too fast or too slow.";
    for (const auto& [sample, guessed] : {std::pair{timed, false}, std::pair{untimed, true}}) {
        SCOPED_TRACE(sample.toStdString());
        Window w;
        w.add({clip});
        w.repair();
        ASSERT_EQ(w.row("beach.mp4")->text(8), "Awaiting Action");
        ASSERT_TRUE(w.advanceRepair("beach.mp4", sample));
        QTreeWidgetItem* r = w.row("beach.mp4");
        ASSERT_EQ(r->text(8), "Completed");
        EXPECT_EQ(r->toolTip(8).contains(line), guessed) << r->toolTip(8).toStdString();
        if (guessed) {
            EXPECT_FALSE(r->icon(0).isNull());
            EXPECT_TRUE(r->toolTip(0).endsWith(line));
        }
    }
}

// A repaired video whose check could not finish (out of time on a busy machine) is kept:
// the row is completed and its mark says it could not be checked.
TEST(RowStates, AnOutputThatCouldNotBeCheckedIsKeptAndSaysSo) {
    const QString dir = scratchDir() + "/unchecked";
    const QString avi = damagedAvi(dir, "garden.avi");
    ASSERT_FALSE(avi.isEmpty());
    Window w;
    w->repairThread.handlers.checks.Read = [](const QString&, const ReadPlaces&) {
        MediaReading r;
        r.read = MediaReading::Read::Unfinished;
        r.why = QStringLiteral("out of time");
        return r;
    };
    w.add({avi});
    w.repair();
    QTreeWidgetItem* r = w.row("garden.avi");
    ASSERT_EQ(r->text(8), "Completed");
    EXPECT_TRUE(QFileInfo::exists(dir + "/Repaired/garden.avi"));
    const QString line = "The repaired video could not be checked in time: it was kept as it was rebuilt.";
    EXPECT_TRUE(r->toolTip(8).contains(line)) << r->toolTip(8).toStdString();
    EXPECT_FALSE(r->icon(0).isNull());
}

// A browser's recording cut short states no length, so nothing tells how much of it went:
// the row is completed, and its mark says the end is missing. The whole recording is none.
TEST(RowStates, ACutWhoseLengthNothingTellsIsMarkedCut) {
    const QString dir = scratchDir() + "/cut-unknown";
    QDir().mkpath(dir);
    const QString source = testsupport::media("vp9_opus_live.webm");
    ASSERT_FALSE(source.isEmpty());
    const QString cut = dir + "/call.webm", whole = dir + "/talk.webm";
    ASSERT_TRUE(QFile::copy(source, cut));
    ASSERT_TRUE(QFile::copy(source, whole));
    QFile::setPermissions(cut, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(testsupport::truncateFile(cut, QFileInfo(source).size() * 7 / 10));
    Window w;
    w.add({cut, whole});
    w.repair();
    const QString line = "Cut short: the end of the recording is missing; how much cannot be told from the file.";
    QTreeWidgetItem* r = w.row("call.webm");
    ASSERT_EQ(r->text(8), "Completed");
    EXPECT_TRUE(r->toolTip(8).contains(line)) << r->toolTip(8).toStdString();
    EXPECT_TRUE(r->toolTip(0).endsWith(line)) << r->toolTip(0).toStdString();
    EXPECT_FALSE(r->icon(0).isNull());
    EXPECT_FALSE(w.row("talk.webm")->toolTip(8).contains(line));
}

// Of such a cut, what one track's clock tells the other lacks is the least it lost: the row
// says so, never a bare count that reads as the whole loss.
TEST(RowStates, ACutWhoseLengthNothingTellsCountsAtLeast) {
    const QString dir = scratchDir() + "/cut-at-least";
    QDir().mkpath(dir);
    const QString source = testsupport::media("h264_aac_no_duration.flv");
    ASSERT_FALSE(source.isEmpty());
    const QString cut = dir + "/live.flv";
    ASSERT_TRUE(QFile::copy(source, cut));
    QFile::setPermissions(cut, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(testsupport::truncateFile(cut, QFileInfo(source).size() * 7 / 10));
    Window w;
    w.add({cut});
    w.repair();
    QTreeWidgetItem* r = w.row("live.flv");
    ASSERT_EQ(r->text(8), "Completed");
    const QString tip = r->toolTip(8);
    EXPECT_TRUE(tip.contains("Cut short:")) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QRegularExpression("(Pictures|Sound frames) left out: at least \\d+\\n"))) << tip.toStdString();
    EXPECT_FALSE(tip.contains(QRegularExpression("left out: \\d"))) << tip.toStdString();
}

// A transport stream whose first 64 KiB were zeroed: nothing tells how much its head held,
// so the row says the beginning is missing and marks the least it lost, never "cut short".
TEST(RowStates, AHeadWhoseLengthNothingTellsIsMarkedAtLeast) {
    const QString dir = scratchDir() + "/head-at-least";
    QDir().mkpath(dir);
    const QString source = testsupport::media("h264_aac.ts");
    ASSERT_FALSE(source.isEmpty());
    const QString damaged = dir + "/clip.mts";
    ASSERT_TRUE(QFile::copy(source, damaged));
    QFile::setPermissions(damaged, QFile::ReadOwner | QFile::WriteOwner);
    ASSERT_TRUE(testsupport::zeroRange(damaged, 0, 64 * 1024));
    Window w;
    w.add({damaged});
    w.repair();
    QTreeWidgetItem* r = w.row("clip.mts");
    ASSERT_EQ(r->text(8), "Completed");
    const QString tip = r->toolTip(8);
    EXPECT_TRUE(tip.contains("The beginning of the recording is missing; how much cannot be told from the file."))
        << tip.toStdString();
    EXPECT_FALSE(tip.contains("Cut short:")) << tip.toStdString();
    EXPECT_TRUE(tip.contains(QRegularExpression("Pictures left out: at least \\d+"))) << tip.toStdString();
    EXPECT_FALSE(r->icon(0).isNull());
}

// A kept video says what a player sees changed in it, as a line of its own, which is no
// warning: an AVI that lost its index comes back with one, and the row tells it can be
// sought. The line goes with the row's language.
TEST(RowStates, AKeptRowSaysWhatChanged) {
    const QString dir = scratchDir() + "/changed";
    const QString avi = damagedAvi(dir, "harbour.avi");
    ASSERT_FALSE(avi.isEmpty());
    Window w;
    w.add({avi});
    w.repair();
    QTreeWidgetItem* r = w.row("harbour.avi");
    ASSERT_EQ(r->text(8), "Completed");
    const QString line = "Its index was rebuilt: it can be sought.";
    EXPECT_TRUE(r->toolTip(8).contains(line)) << r->toolTip(8).toStdString();
    EXPECT_TRUE(r->toolTip(0).endsWith(line)) << r->toolTip(0).toStdString();
    EXPECT_FALSE(r->toolTip(8).contains("Its length now reads as it plays.")) << "its header stated its length";
    testsupport::TagTranslator tag(testsupport::Catalogue::Video, QStringLiteral("de"));
    QCoreApplication::installTranslator(&tag);
    QEvent change(QEvent::LanguageChange);
    QApplication::sendEvent(w.w.get(), &change);
    EXPECT_TRUE(w.row("harbour.avi")->toolTip(8).contains("[de]" + line)) << w.row("harbour.avi")->toolTip(8).toStdString();
    EXPECT_EQ(tag.misses(), QStringList());
    QCoreApplication::removeTranslator(&tag);
}

// Leaving through More Tools is an exit: what the program made goes, after Back too, and
// unsaved results are named first.
TEST(RowStates, MoreToolsLeavesNothingBehind) {
    const QString dir = scratchDir() + "/more-tools";
    const QString avi = damagedAvi(dir, "holiday.avi");
    ASSERT_FALSE(avi.isEmpty());
    QTemporaryDir siblings;
    ASSERT_TRUE(siblings.isValid());
    testsupport::writeAll(siblings.filePath("brimlow"), "#!/bin/sh\nexit 0\n");
    QFile::setPermissions(siblings.filePath("brimlow"), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    videoapp::setSiblingFolder(siblings.path());
    photoRepairExe = QStringLiteral("Brimlow.exe");
    int quits = 0;
    const std::function<void()> realQuit = videoapp::quitAfterLaunch();
    videoapp::quitAfterLaunch() = [&] { ++quits; };

    Window w;
    w.add({avi});
    w.repair();
    ASSERT_TRUE(QFileInfo::exists(dir + "/Repaired/holiday.avi"));
    {
        // From the results, the unsaved result is named; No stays.
        QString asked;
        ModalSteps steps;
        steps.on<CloseApplicationDlg>([&](CloseApplicationDlg* d) {
            asked = d->form.label_2->text();
            d->form.NoBtn->click();
        });
        w->repairPhotoAction->trigger();
        EXPECT_EQ(asked, "Repaired videos have not been saved and will be deleted.\nAre you sure you want to exit?");
        EXPECT_EQ(quits, 0);
        EXPECT_TRUE(QFileInfo::exists(dir + "/Repaired/holiday.avi"));
    }
    ModalSteps back;
    back.on<QuestionDlg>([](QuestionDlg* q) { q->findChild<QPushButton*>("YesBtn")->click(); });
    w->BackBtn->click();
    ASSERT_EQ(back.pending(), 0);
    w->repairPhotoAction->trigger();
    EXPECT_EQ(quits, 1);
    EXPECT_FALSE(QFileInfo::exists(dir + "/Repaired")) << "the folder the program made went with it";
    EXPECT_TRUE(QFileInfo::exists(avi));

    videoapp::quitAfterLaunch() = realQuit;
    videoapp::setSiblingFolder(QString());
}

// At each scale users have: the results list shows every column whole (dates, status,
// links), the long name too, within a sideways scroll, the Save caption keeps a margin, and the longest exit
// question fits its form.
TEST(RowStates, ResultsAndTheExitQuestionFitAtEveryScale) {
    for (int dpi : {96, 120, 144}) {
        SCOPED_TRACE(dpi);
        Window w(dpi);
        const QStringList files = w.startDrivenRun(
            "fit", {"Birthday party.mp4", "Beach at sunset with the whole family, summer holiday.MOV", "Wedding speech.avi"});
        const bool repaired[] = {true, false, true};
        for (int i = 0; i < 3; ++i) {
            const QString name = QFileInfo(files[i]).fileName();
            w->OnWriteProcessingStatus(name);
            w->OnWriteStatus(repaired[i], false, name, false);
        }
        ModalSteps steps;
        steps.on<repairFinishDialog>([](repairFinishDialog* d) { d->form.OkBtn->click(); });
        w->OnRepairFinish();

        QTreeWidget* tree = w->resultsTree;
        int total = 0;
        for (int c = 0; c < tree->columnCount(); ++c)
            if (!tree->isColumnHidden(c))
                total += tree->columnWidth(c);
        QString widths;
        for (int c = 0; c < tree->columnCount(); ++c)
            if (!tree->isColumnHidden(c))
                widths += QString::number(tree->columnWidth(c)) + " ";
        w->show();
        QCoreApplication::processEvents();
        EXPECT_LE(total, tree->viewport()->width() + tree->horizontalScrollBar()->maximum())
            << "the list scrolls to every column: " << widths.toStdString();
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = tree->topLevelItem(i);
            for (int c : {6, 7, 8})
                EXPECT_LE(QFontMetrics(r->font(c)).horizontalAdvance(r->text(c)), tree->columnWidth(c))
                    << r->text(c).toStdString();
            const QWidget* link = tree->itemWidget(r, 9);
            ASSERT_NE(link, nullptr) << r->text(0).toStdString() << " " << r->text(8).toStdString();
            EXPECT_LE(link->width(), tree->columnWidth(9));
        }
        EXPECT_LT(QFontMetrics(w->saveBtn->font()).horizontalAdvance(w->saveBtn->text()) + 2 * dpi / 10,
                  w->saveBtn->width());

        CloseApplicationDlg exit;
        QLabel* q = exit.form.label_2;
        exit.setQuestion("Repaired videos have not been saved and will be deleted.\nDo you want to run advance "
                         "repair on the severely corrupted files before exiting?");
        EXPECT_LE(q->heightForWidth(q->width()), q->height());
        exit.setQuestion("Repaired videos have not been saved and will be deleted.\nSome videos still wait for "
                         "Advance Repair.\nDo you want to exit anyway?");
        EXPECT_LE(q->heightForWidth(q->width()), q->height());
        EXPECT_LE(q->geometry().right(), exit.width() - exit.form.label_5->x());
        EXPECT_LE(q->geometry().bottom(), exit.form.label_4->y());
    }
}

namespace {

// The columns of a painted row band that hold ink: pixels well apart from the band's
// background (taken at its left end), between from and to.
std::pair<int, int> inkSpan(const QImage& image, const QRect& band, int from, int to) {
    const QRgb background = image.pixel(band.left() + 1, band.center().y());
    int first = -1, last = -1;
    for (int x = std::max(from, 0); x < std::min(to, image.width()); ++x)
        for (int y = band.top(); y <= band.bottom(); ++y) {
            const QRgb p = image.pixel(x, y);
            if (std::abs(qRed(p) - qRed(background)) + std::abs(qGreen(p) - qGreen(background)) +
                    std::abs(qBlue(p) - qBlue(background)) > 150) {
                if (first < 0)
                    first = x;
                last = x;
                break;
            }
        }
    return {first, last};
}

// A finished run of two rows, "Birthday party.mp4" repaired and "Beach at sunset.MOV"
// awaiting a sample, with the window shown.
void finishRepairedAndWaitingRows(Window& w, const QString& folder) {
    w.startDrivenRun(folder, {"Birthday party.mp4", "Beach at sunset.MOV"});
    w->OnWriteProcessingStatus("Birthday party.mp4");
    w->OnWriteStatus(true, false, "Birthday party.mp4", false);
    w->OnWriteProcessingStatus("Beach at sunset.MOV");
    w->OnWriteStatus(false, false, "Beach at sunset.MOV", false);
    ModalSteps steps;
    steps.on<repairFinishDialog>([](repairFinishDialog* d) { d->form.OkBtn->click(); });
    w->OnRepairFinish();
    w->show();
    QCoreApplication::processEvents();
}

}  // namespace

// At 1.5 in scripts whose bold glyphs come from other faces, the status "Awaiting Action"
// is painted whole inside its column with room to spare before the Action link, and every
// link lies inside the list scrolled to its end. The text is measured as painted: the list is drawn without
// its links, once with the status column wide enough for any text and once as fitted.
TEST(ResultsList, BoldStatusAndLinksFitAtOneAndAHalfInEveryScript) {
    for (const ui::Lang lang : {ui::Lang::HI, ui::Lang::KO}) {
        SCOPED_TRACE(ui::langCode(lang).toStdString());
        Window w(144);
        w.switchTo(lang);
        finishRepairedAndWaitingRows(w, "bold-status");

        QTreeWidget* tree = w->resultsTree;
        QTreeWidgetItem* waiting = w.row("Beach at sunset.MOV");
        ASSERT_EQ(waiting->text(8), testsupport::catalogueTranslation(testsupport::Catalogue::Video,
                                                                      ui::langCode(lang), "VideoRepairWin",
                                                                      "Awaiting Action"));
        std::vector<QWidget*> links;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (QWidget* link = tree->itemWidget(tree->topLevelItem(i), 9))
                links.push_back(link);
        ASSERT_EQ(links.size(), 2u);
        for (QWidget* link : links)
            link->hide();
        // A list wider than its window scrolls sideways: each measure scrolls to its column.
        QScrollBar* sideways = tree->horizontalScrollBar();
        const QRect band = tree->visualItemRect(waiting);
        const int fitted = tree->columnWidth(8);
        const auto inkFrom = [&](int width) {
            tree->setColumnWidth(8, width);
            sideways->setValue(std::min(sideways->maximum(), tree->header()->sectionPosition(8)));
            QCoreApplication::processEvents();
            const int x = tree->header()->sectionViewportPosition(8);
            const std::pair<int, int> ink = inkSpan(tree->viewport()->grab().toImage(), band, x, x + width);
            return ink.first < 0 ? ink : std::make_pair(ink.first - x, ink.second - x);
        };
        const std::pair<int, int> whole = inkFrom(fitted + 400);
        const std::pair<int, int> shown = inkFrom(fitted);
        for (QWidget* link : links)
            link->show();
        ASSERT_GE(whole.first, 0) << "no status text painted";
        EXPECT_EQ(shown, whole) << "the status is painted whole, not elided";
        EXPECT_LT(whole.second, fitted - 1) << "the status keeps a margin before the Action column: ink to "
                                            << whole.second << " of " << fitted;

        sideways->setValue(sideways->maximum());
        QCoreApplication::processEvents();
        const int actionX = tree->header()->sectionViewportPosition(9);
        for (QWidget* link : links) {
            const QRect r(link->mapTo(tree->viewport(), QPoint(0, 0)), link->size());
            EXPECT_GE(r.left(), actionX);
            EXPECT_LT(r.right(), tree->viewport()->width() - 1) << "the link ends inside the list";
            const auto* button = static_cast<QPushButton*>(link);
            EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), r.width());
        }
    }
}

// In the scripts whose letters come from another face, at each scale the Preview and
// Advance Repair links and every other word of the results are painted whole, as the list
// paints them with more room; no column ends out of the list's reach.
TEST(ResultsList, LinksArePaintedWholeInEveryScriptAndScale) {
    const struct {
        ui::Lang lang;
        int dpi;
    } looks[] = {{ui::Lang::CN, 96}, {ui::Lang::CN, 120}, {ui::Lang::JA, 120}, {ui::Lang::HI, 144}};
    for (const auto& [lang, dpi] : looks) {
        SCOPED_TRACE(ui::langCode(lang).toStdString() + " " + std::to_string(dpi));
        Window w(dpi);
        w.switchTo(lang);
        finishRepairedAndWaitingRows(w, "links-whole");
        const auto* advance =
            qobject_cast<QPushButton*>(w->resultsTree->itemWidget(w.row("Beach at sunset.MOV"), 9));
        ASSERT_TRUE(advance && advance->isVisible());
        ASSERT_EQ(advance->text(), VideoRepairWin::tr("Advance Repair"));
        EXPECT_EQ(testsupport::cutTexts(w->resultsTree).join(", ").toStdString(), "");
        // Its underline too, below glyphs that reach lower than the first face's: the lowest
        // painted row of the link is a line under the whole word.
        const QImage face = const_cast<QPushButton*>(advance)->grab().toImage();
        const QColor ground = face.pixelColor(face.width() - 1, face.height() - 1);
        const auto ink = [&](int x, int y) {
            const QColor c = face.pixelColor(x, y);
            return std::abs(c.red() - ground.red()) + std::abs(c.green() - ground.green()) +
                       std::abs(c.blue() - ground.blue()) > 150;
        };
        int lowest = -1, inked = 0;
        for (int y = face.height() - 1; y >= 0 && lowest < 0; --y)
            for (int x = 0; x < face.width(); ++x)
                if (ink(x, y))
                    lowest = y, ++inked;
        EXPECT_GE(inked, (face.width() - 8) * 9 / 10) << "the lowest painted row, " << lowest << " of "
                                                      << face.height() << ", is no underline";
    }
}

// While the run goes on, each row's new status and its Preview link show whole: a status
// longer than "Queued" is not elided and no link runs past the list's edge (scrolled to it).
TEST(ResultsList, StatusesAndLinksShowWholeWhileTheRunGoes) {
    for (const ui::Lang lang : {ui::Lang::EN, ui::Lang::DE, ui::Lang::JA, ui::Lang::HI}) {
        for (const int dpi : {96, 144}) {
            SCOPED_TRACE(ui::langCode(lang).toStdString() + " dpi " + std::to_string(dpi));
            Window w(dpi);
            w.switchTo(lang);
            w.startDrivenRun("running-columns", {"Birthday party.mp4", "Beach at sunset.MOV", "Wedding speech.avi"});
            w->OnWriteProcessingStatus("Birthday party.mp4");
            w->OnWriteStatus(true, false, "Birthday party.mp4", false);
            w->OnWriteProcessingStatus("Beach at sunset.MOV");
            w->show();
            QCoreApplication::processEvents();

            QTreeWidget* tree = w->resultsTree;
            tree->horizontalScrollBar()->setValue(tree->horizontalScrollBar()->maximum());
            QCoreApplication::processEvents();
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                QTreeWidgetItem* row = tree->topLevelItem(i);
                EXPECT_EQ(testsupport::shownText(tree, row, 8).toStdString(), row->text(8).toStdString())
                    << "status of row " << i;
                const auto* link = static_cast<QPushButton*>(tree->itemWidget(row, 9));
                if (!link || link->isHidden() || link->text().isEmpty())  // a queued row's empty, flat button
                    continue;
                const QRect r(link->mapTo(tree->viewport(), QPoint(0, 0)), link->size());
                EXPECT_LT(r.right(), tree->viewport()->width()) << "the link of row " << i << " ends inside the list";
                EXPECT_LE(QFontMetrics(link->font()).horizontalAdvance(link->text()), r.width());
            }
        }
    }
}

// A repair that left pictures or sound out still reads "Completed"; the row tells what is
// missing, in pictures and sound frames and the time they would have played, in the
// tooltips of its name and status, and shows a warning mark before its name, in German
// too. The mark follows whole pictures and sound frames, not bytes: one sound frame left
// out earns it, a loss shorter than a tenth of a second reads "<0.1", and a loss of no known
// length gives no time; bytes that held no whole picture or frame (a cut picture's tail,
// stray bytes) do not, however many. A row that lost nothing, that came without counts, or
// whose repair failed looks as before; the name's tooltip always holds the whole name.
TEST(RowStates, ARowSaysWhatItsRepairLeftOut) {
    const char* const head = "Part of this video could not be recovered.";
    const char* const pictures = "Pictures left out: %1 (%2 s)";
    const char* const picturesUntimed = "Pictures left out: %1";
    const char* const sound = "Sound frames left out: %1 (%2 s)";
    const char* const soundLost = "Sound lost: the repaired video has no sound.";
    struct Line {
        const char* text;
        QStringList figures;
    };
    struct Case {
        const char* name;
        bool counted;
        quint64 pictureBytes, soundBytes, pictureCount, soundFrames, pictureMs, soundMs;
        bool repaired;
        std::vector<Line> lines;  // empty: no note
        bool soundLost = false;
    };
    const Case cases[] = {
        {"Cut short.mp4", true, 42000000, 3000, 36, 0, 1201, 0, true, {{pictures, {"36", "1.2"}}}},
        {"Both.mp4", true, 42000000, 20972, 36, 10, 1201, 213, true,
         {{pictures, {"36", "1.2"}}, {sound, {"10", "0.2"}}}},
        {"Crumbs.mp4", true, 10485, 10485, 0, 0, 0, 0, true, {}},
        {"Unplaced.mp4", true, 3000000, 3000000, 0, 0, 0, 0, true, {}},
        {"One frame.mp4", true, 0, 371, 0, 1, 0, 21, true, {{sound, {"1", "<0.1"}}}},
        {"Untimed.avi", true, 0, 0, 25, 0, 0, 0, true, {{picturesUntimed, {"25"}}}},
        {"Sound.mp4", true, 0, 2097152, 0, 500, 0, 10667, true, {{sound, {"500", "10.7"}}}},
        {"Whole.mp4", true, 0, 0, 0, 0, 0, 0, true, {}},
        {"Silent.avi", true, 0, 0, 3, 114, 200, 8000, true,
         {{pictures, {"3", "0.2"}}, {sound, {"114", "8.0"}}, {soundLost, {}}}, true},
        {"Mute.mkv", true, 0, 0, 0, 0, 0, 0, true, {{soundLost, {}}}, true},
        {"Failed.mp4", true, 5000000, 0, 90, 0, 3000, 0, false, {}},
        {"Holiday.avi", false, 0, 0, 0, 0, 0, 0, true, {}},  // right after a failed file's counts
    };
    struct Look {
        int dpi;
        ui::Lang language;
        const char* code;
    };
    for (const Look& look : {Look{96, ui::Lang::EN, "EN"}, Look{144, ui::Lang::EN, "EN"}, Look{96, ui::Lang::DE, "DE"},
                             Look{144, ui::Lang::DE, "DE"}}) {
        SCOPED_TRACE(std::string(look.code) + " at " + std::to_string(look.dpi));
        const bool english = look.language == ui::Lang::EN;
        const auto translated = [&](const char* source) {
            return !english
                       ? testsupport::catalogueTranslation(testsupport::Catalogue::Video, look.code, "VideoRepairWin",
                                                           source)
                       : QString::fromUtf8(source);
        };
        QStringList names;
        for (const Case& c : cases)
            names << c.name;
        Window w(look.dpi);
        if (!english)
            w.switchTo(look.language);
        w.startDrivenRun("left-out", names);
        for (const Case& c : cases) {
            w->OnWriteProcessingStatus(c.name);
            if (c.counted)
                w->OnWriteLeftOut(c.name, c.pictureBytes, c.soundBytes, c.pictureCount, c.soundFrames, c.pictureMs,
                                  c.soundMs, c.soundLost);
            w->OnWriteStatus(c.repaired, false, c.name, false);
        }
        ModalSteps steps;
        steps.on<repairFinishDialog>([](repairFinishDialog* d) { d->form.OkBtn->click(); });
        w->OnRepairFinish();

        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            QTreeWidgetItem* r = w.row(c.name);
            EXPECT_EQ(r->text(8), translated(c.repaired ? "Completed" : "Awaiting Action"));
            QStringList lines;
            for (const Line& line : c.lines) {
                QString text = translated(line.text);
                for (const QString& figure : line.figures)
                    text = text.arg(figure);
                lines << text;
            }
            const QString note = lines.isEmpty() ? QString() : (QStringList{translated(head)} + lines).join('\n');
            // A row without a video says why and what to try, though the worker told no reason.
            const QString said =
                c.repaired ? note
                           : translated("This video is severely damaged. Run advance repair option to repair it before saving.");
            EXPECT_EQ(r->toolTip(0), said.isEmpty() ? QString(c.name) : c.name + QString("\n") + said);
            EXPECT_EQ(r->toolTip(8), said);
            EXPECT_EQ(r->icon(0).isNull(), note.isEmpty()) << "the mark shows without hovering";
        }
        if (!english)
            continue;
        // A language switch says it in the new language.
        testsupport::TagTranslator tag(testsupport::Catalogue::Video, QStringLiteral("de"));
        QCoreApplication::installTranslator(&tag);
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(w.w.get(), &change);
        QTreeWidgetItem* r = w.row("Cut short.mp4");
        EXPECT_EQ(r->toolTip(8), QString("[de]") + head + "\n[de]" + QString(pictures).arg("36", "1.2"));
        EXPECT_EQ(r->toolTip(0), "Cut short.mp4\n" + r->toolTip(8));
        EXPECT_FALSE(r->icon(0).isNull());
        EXPECT_EQ(w.row("Whole.mp4")->toolTip(8), "");
        EXPECT_EQ(tag.misses(), QStringList());
        QCoreApplication::removeTranslator(&tag);
    }
}

// The real engine through Advance Repair: a recording cut off at 70 % comes back
// "Completed", and its media data's stated size, past the cut, tells what the cut took: the
// mark says so, in pictures.
TEST(RowStates, AnAdvanceRepairOfACutRecordingMarksWhatTheCutTook) {
    const QString dir = scratchDir() + "/cut-recording";
    QDir().mkpath(dir);
    const QString healthy = testsupport::media("sp_h264_aac_a.mp4");
    ASSERT_FALSE(healthy.isEmpty());
    const QString clip = dir + "/party.mp4";
    ASSERT_TRUE(testsupport::copyFile(healthy, clip));
    ASSERT_TRUE(testsupport::truncateFile(clip, QFileInfo(healthy).size() * 7 / 10));

    Window w;
    w.add({clip});
    w.repair();
    ASSERT_EQ(w.row("party.mp4")->text(8), "Awaiting Action");
    EXPECT_EQ(w.row("party.mp4")->toolTip(8),
              "This video is severely damaged. Run advance repair option to repair it before saving.");

    ASSERT_TRUE(w.advanceRepair("party.mp4", testsupport::media("sp_h264_aac_b.mp4")));
    QTreeWidgetItem* r = w.row("party.mp4");
    EXPECT_EQ(r->text(8), "Completed");
    EXPECT_TRUE(r->toolTip(8).startsWith("Part of this video could not be recovered.\nPictures left out: "))
        << r->toolTip(8).toStdString();
    EXPECT_EQ(r->toolTip(0), "party.mp4\n" + r->toolTip(8));
    EXPECT_FALSE(r->icon(0).isNull());
}

// The real engine and window: the mark counts what the user lost from every source the
// engine has. A clip whose index stands in front and whose end was cut off lacks the
// pictures and sound frames that index names past the cut; an AVI whose middle was zeroed
// lacks the pictures its index lists there. A whole clip without sound whose header states
// half its length lost nothing: it comes back telling its length right, without a mark.
TEST(RowStates, TheMarkCountsWhatTheUserLost) {
    enum class Damage { Cut70, MiddleZeroed, HalfLength };
    struct Case {
        const char* media;  // a recipe, or a fixture under "video/"
        const char* name;
        Damage damage;
        bool picturesLost, soundLost;
    };
    const Case cases[] = {
        {"sp_h264_faststart_a.mp4", "front.mp4", Damage::Cut70, true, true},
        {"video/mjpeg-pcm-100-0306.avi", "100_0306.avi", Damage::MiddleZeroed, true, false},
        {"h264_mkvmerge.mkv", "silent.mkv", Damage::HalfLength, false, false},
    };
    const QString dir = scratchDir() + "/lost";
    QDir().mkpath(dir);
    QStringList clips;
    for (const Case& c : cases) {
        const QString m = QString::fromLatin1(c.media);
        const QString healthy = m.startsWith("video/") ? testsupport::fixture(m) : testsupport::media(m);
        ASSERT_FALSE(healthy.isEmpty()) << c.media;
        clips << dir + "/" + c.name;
        ASSERT_TRUE(testsupport::copyFile(healthy, clips.last()));
        const qint64 size = QFileInfo(healthy).size();
        if (c.damage == Damage::Cut70) {
            ASSERT_TRUE(testsupport::truncateFile(clips.last(), size * 7 / 10));
        }
        if (c.damage == Damage::MiddleZeroed) {
            ASSERT_TRUE(testsupport::zeroRange(clips.last(), size / 2 - 32 * 1024, 64 * 1024));
        }
        if (c.damage == Damage::HalfLength) {
            // The Segment's Duration, a 4-byte float of milliseconds: 2000 for 4000.
            QByteArray bytes = testsupport::readAll(clips.last());
            const int at = bytes.indexOf(QByteArray("\x44\x89\x84\x45\x7A\x00\x00", 7));
            ASSERT_GT(at, 0);
            bytes.replace(at + 3, 4, QByteArray("\x44\xFA\x00\x00", 4));
            ASSERT_TRUE(testsupport::writeAll(clips.last(), bytes));
        }
    }
    Window w;
    w.add(clips);
    w.repair();
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.name);
        QTreeWidgetItem* r = w.row(c.name);
        ASSERT_EQ(r->text(8), "Completed");
        const QString m = QString::fromLatin1(c.media);
        const QString healthy = m.startsWith("video/") ? testsupport::fixture(m) : testsupport::media(m);
        const QString note = r->toolTip(8);
        if (!c.picturesLost && !c.soundLost) {
            EXPECT_EQ(note, "Its length now reads as it plays.");
            EXPECT_TRUE(r->icon(0).isNull()) << "what changed is no warning";
            continue;
        }
        EXPECT_FALSE(r->icon(0).isNull()) << "the mark and its tooltip go together";
        EXPECT_TRUE(note.startsWith("Part of this video could not be recovered.\n")) << note.toStdString();
        // The figures are those a player counts in the healthy clip and in the repair.
        const int pictures = testsupport::countPackets(healthy, "v") - testsupport::countPackets(r->text(1), "v");
        ASSERT_GT(pictures, 0);
        EXPECT_TRUE(note.contains(QString("Pictures left out: %1 (").arg(pictures))) << note.toStdString();
        if (c.soundLost) {
            const int frames = testsupport::countPackets(healthy, "a") - testsupport::countPackets(r->text(1), "a");
            ASSERT_GT(frames, 0);
            EXPECT_TRUE(note.contains(QString("Sound frames left out: %1 (").arg(frames))) << note.toStdString();
        }
    }
}

namespace {

using testsupport::shownHeader;
using testsupport::shownText;

QLocale localeFor(ui::Lang lang) {
    switch (lang) {
    case ui::Lang::DE: return QLocale(QLocale::German, QLocale::Germany);
    case ui::Lang::JA: return QLocale(QLocale::Japanese, QLocale::Japan);
    case ui::Lang::HI: return QLocale(QLocale::Hindi, QLocale::India);
    default: return QLocale(QLocale::English, QLocale::UnitedStates);
    }
}

// The results of three files (1.4 GB, 6 KB and a long name) as a run leaves them, without
// the engine reading 1.4 GB: the worker is stopped at once and the rows are driven.
struct BigAndSmall {
    explicit BigAndSmall(Window& w) {
        const QString dir = scratchDir() + "/readable";
        QDir().mkpath(dir);
        files = QStringList{dir + "/Family holiday at the lake house, second week, evening fireworks.mp4",
                            dir + "/GOPR0042.MP4", dir + "/tiny.mov"};
        QFile big(files[1]);
        EXPECT_TRUE(big.open(QIODevice::WriteOnly) && big.resize(qint64(1515000000)));  // sparse
        big.close();
        testsupport::writeAll(files[0], QByteArray(180000, '\x01'));
        testsupport::writeAll(files[2], QByteArray(6200, '\x01'));
        w.add(files);
        QObject::disconnect(&w->repairThread, nullptr, w.w.get(), nullptr);
        w->RepairBtn->click();
        stopFlag = true;
        EXPECT_TRUE(w->repairThread.wait(60000));
        stopFlag = false;
        for (const QString& f : files) {
            w->OnWriteProcessingStatus(QFileInfo(f).fileName());
            w->OnWriteStatus(true, false, QFileInfo(f).fileName(), false);
        }
        ModalSteps steps;
        steps.on<repairFinishDialog>([](repairFinishDialog* d) { d->form.OkBtn->click(); });
        w->OnRepairFinish();
        w->show();
        QCoreApplication::processEvents();
    }
    QStringList files;
};

// Every size and header whole, every name with its start and extension, the path given
// the rest, dates in the language's short form, no column past the list's edge, the full
// name and path in the tooltips, and the Save button within the list's width.
void expectReadable(Window& w, const QStringList& files, ui::Lang lang) {
    QTreeWidget* tree = w->resultsTree;
    int total = 0;
    for (int c = 0; c < tree->columnCount(); ++c) {
        if (tree->isColumnHidden(c))
            continue;
        total += tree->columnWidth(c);
        // The link column's header is the last one, stretched to the edge.
        if (c != 9) {
            EXPECT_EQ(shownHeader(tree, c), tree->headerItem()->text(c)) << "header " << c;
        }
    }
    EXPECT_LE(total, tree->viewport()->width() + tree->horizontalScrollBar()->maximum())
        << "the list scrolls to every column";
    for (const QString& f : files) {
        const QFileInfo info(f);
        SCOPED_TRACE(info.fileName().toStdString());
        QTreeWidgetItem* r = w.row(info.fileName());
        EXPECT_EQ(shownText(tree, r, 2), VideoRepairWin::FormatFileSize(info.size()));
        const QString name = shownText(tree, r, 0);
        EXPECT_TRUE(name.startsWith(info.fileName().left(3))) << name.toStdString();
        EXPECT_TRUE(name.endsWith("." + info.suffix())) << name.toStdString();
        EXPECT_GE(shownText(tree, r, 1).size(), 8) << "the path keeps room: " << shownText(tree, r, 1).toStdString();
        EXPECT_EQ(r->toolTip(0), info.fileName());
        EXPECT_EQ(r->toolTip(1), r->text(1));
        EXPECT_EQ(r->text(6), localeFor(lang).toString(info.lastModified(), QLocale::ShortFormat));
        for (int c : {6, 7, 8})
            EXPECT_EQ(shownText(tree, r, c), r->text(c)) << "column " << c;
    }
    EXPECT_EQ(shownText(tree, w.row(QFileInfo(files[1]).fileName()), 2), "1444.81");
    // The start page's list: a name is cut only while the dates have no room to spare.
    QTreeWidget* list = w->fileListTree;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        QTreeWidgetItem* r = list->topLevelItem(i);
        EXPECT_EQ(shownText(list, r, 2), r->text(2));
        if (shownText(list, r, 0) == r->text(0))
            continue;
        for (int c : {7, 8})
            EXPECT_LE(list->columnWidth(c), std::max(QFontMetrics(r->font(c)).horizontalAdvance(r->text(c)),
                                                     list->header()->fontMetrics().horizontalAdvance(
                                                         list->headerItem()->text(c))) +
                                                32)
                << "date column " << c << " holds room the name needs";
    }
    const QPoint listRight = tree->mapTo(w.w.get(), QPoint(tree->width(), 0));
    EXPECT_LE(w->saveBtn->mapTo(w.w.get(), QPoint(w->saveBtn->width(), 0)).x(), listRight.x());
}

}  // namespace

// Names, paths, sizes and dates of the results can be read at both scales, in languages of
// each script.
TEST(ResultsList, SizesHeadersAndNameEndsShowWholeAtEveryScale) {
    struct Look {
        int dpi;
        ui::Lang lang;
    };
    for (const Look look : {Look{96, ui::Lang::EN}, Look{144, ui::Lang::EN}, Look{96, ui::Lang::DE},
                            Look{144, ui::Lang::DE}, Look{96, ui::Lang::JA}, Look{144, ui::Lang::HI}}) {
        SCOPED_TRACE(std::to_string(look.dpi) + " " + ui::langCode(look.lang).toStdString());
        Window w(look.dpi);
        if (look.lang != ui::Lang::EN)
            w.switchTo(look.lang);
        BigAndSmall results(w);
        expectReadable(w, results.files, look.lang);
    }
}

// No header section paints a mark on its outermost rows: a text taller than its section
// would be cut there (the vowel signs of Hindi above, descenders below).
void expectHeadersUnclipped(QTreeWidget* tree) {
    QHeaderView* header = tree->header();
    const QImage image = header->grab().toImage();
    for (int c = 0; c < tree->columnCount(); ++c) {
        if (tree->isColumnHidden(c) || tree->headerItem()->text(c).trimmed().isEmpty())
            continue;
        const int x0 = header->sectionViewportPosition(c);
        int marks = 0;
        for (int y : {1, image.height() - 2})
            for (int x = x0 + 2; x < std::min(x0 + header->sectionSize(c) - 2, image.width()); ++x)
                marks += qGray(image.pixel(x, y)) < 110 ? 1 : 0;
        EXPECT_EQ(marks, 0) << "header " << c << " cut at its edge: " << tree->headerItem()->text(c).toStdString();
    }
}

// A window in each language at each scale, switched as a user switches it.
void inEveryLanguageAndScale(const std::function<void(Window&)>& look) {
    for (int type = 0; type < ui::kLanguageCount; ++type) {
        const ui::Lang lang = ui::langFromType(type);
        for (int dpi : {96, 120, 144}) {
            SCOPED_TRACE(ui::langCode(lang).toStdString() + " " + std::to_string(dpi));
            Window w(dpi);
            if (lang != ui::Lang::EN)
                w.switchTo(lang);
            look(w);
        }
    }
}

// One clip, as a user repairing it sees it: its whole name, its path's start and end (all of
// it in its tooltip), the other columns whole and within reach, and headers neither cut short nor clipped above or
// below, in every language at every scale; maximised, its whole path too.
TEST(ResultsList, OneClipShowsItsWholeNameAndPathInEveryLanguage) {
    const QString name = "Holiday at the lake with family 2024.mp4";  // 40 letters
    QTemporaryDir home(QDir::tempPath() + "/anna-XXXXXX");
    ASSERT_TRUE(home.isValid());
    inEveryLanguageAndScale([&](Window& w) {
        w.startDrivenRun(home.path() + "/Videos", {name});
        w->OnWriteProcessingStatus(name);
        w->OnWriteStatus(true, false, name, false);
        w.finishDrivenRun();
        w->show();
        QCoreApplication::processEvents();
        QTreeWidget* tree = w->resultsTree;
        QTreeWidgetItem* r = w.row(name);
        ASSERT_EQ(r->text(1), home.path() + "/Videos/Repaired/" + name);
        EXPECT_EQ(shownText(tree, r, 0), name);
        EXPECT_EQ(r->toolTip(0), name);
        EXPECT_EQ(r->toolTip(1), r->text(1));
        const QString path = shownText(tree, r, 1);
        EXPECT_TRUE(path.size() >= 10 && path.startsWith(r->text(1).left(5)) && path.endsWith(".mp4")) << path.toStdString();
        // Headers of the size and the status may be cut for the path, their tooltips whole.
        const auto expectOtherColumnsWhole = [&](bool headersMayCut) {
            int total = 0;
            for (int c = 0; c < tree->columnCount(); ++c)
                total += tree->isColumnHidden(c) ? 0 : tree->columnWidth(c);
            EXPECT_LE(total, tree->viewport()->width() + tree->horizontalScrollBar()->maximum())
                << "the list scrolls to its link";
            for (int c : {2, 6, 7, 8})
                EXPECT_EQ(shownText(tree, r, c), r->text(c)) << "column " << c;
            for (int c = 0; c < 9; ++c) {
                const QString header = tree->headerItem()->text(c);
                if (tree->isColumnHidden(c) || shownHeader(tree, c) == header)
                    continue;
                EXPECT_TRUE(headersMayCut && (c == 2 || c == 8)) << "header " << c << " cut";
                EXPECT_EQ(tree->headerItem()->toolTip(c), header.trimmed()) << "header " << c;
            }
            expectHeadersUnclipped(tree);
        };
        expectOtherColumnsWhole(false);
        expectHeadersUnclipped(w->fileListTree);

        // On a 1920x1080 screen the maximised window shows the name and its whole path with
        // every column in view, its chrome at the edges; again, it stands where it stood.
        ui::ScopedScreenAreaOverride screen(QRect(0, 0, 1920, 1040));
        const QRect stood = w->geometry();
        const auto right = [&](QWidget* x) { return x->mapTo(w.w.get(), QPoint(x->width(), x->height())); };
        const int closeGap = w->width() - right(w->closeBtn_2).x();
        ASSERT_TRUE(w->MaximiazeBtn_2->isVisibleTo(w.w.get()));
        w->MaximiazeBtn_2->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->geometry(), QRect(0, 0, 1920, 1040));
        EXPECT_EQ(shownText(tree, r, 0), name);
        EXPECT_EQ(shownText(tree, r, 1), r->text(1));
        EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0) << "every column in view";
        expectOtherColumnsWhole(true);
        const QRect link = tree->itemWidget(r, 9)->geometry();
        EXPECT_LE(link.x() + ui::linkWidthNeeded(tree->itemWidget(r, 9)), tree->viewport()->width());
        EXPECT_EQ(right(w->closeBtn_2).x(), 1920 - closeGap);
        EXPECT_LT(right(w->MiniMiseBtn2).x(), w->MaximiazeBtn_2->mapTo(w.w.get(), QPoint()).x() + 1);
        EXPECT_LE(right(w->saveBtn).x(), right(tree).x());
        EXPECT_GT(right(w->saveBtn).x(), right(tree).x() - tree->width() / 10) << "Save stays under the list's end";
        EXPECT_GT(w->saveBtn->mapTo(w.w.get(), QPoint()).y(), right(tree).y());
        EXPECT_LE(right(w->saveBtn).y(), 1040);
        w->MaximiazeBtn_2->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->geometry(), stood);
        EXPECT_EQ(tree->size(), ui::scaledRect(QRect(22, 170, 805, 265), uiScale).size());
    });
}

// A long name and its long path at the window's design size, in every language at every
// scale: every letter of both shows, wrapped inside its cell, in both lists; sizes, dates,
// statuses and links stay whole and in view, each link in the middle of its taller row.
TEST(ResultsList, ALongNameAndPathWrapWholeAtTheDesignSize) {
    const QString longName = "Beach at sunset with the family on our summer holiday.MOV";  // 57 letters
    const QString shortName = "GOPR0042.MP4";
    QTemporaryDir home(QDir::tempPath() + "/anna-XXXXXX");
    ASSERT_TRUE(home.isValid());
    const auto expectInView = [](QTreeWidget* tree, const std::vector<int>& columns) {
        EXPECT_EQ(tree->horizontalScrollBar()->maximum(), 0) << "every column in view";
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* r = tree->topLevelItem(i);
            SCOPED_TRACE(r->text(0).toStdString());
            for (int c : columns) {
                EXPECT_EQ(shownText(tree, r, c), r->text(c)) << "column " << c;
                EXPECT_LE(tree->header()->sectionViewportPosition(c) + tree->columnWidth(c), tree->viewport()->width())
                    << "column " << c;
            }
        }
        int rows = 0;
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            rows += tree->visualItemRect(tree->topLevelItem(i)).height();
        if (rows > tree->viewport()->height()) {
            EXPECT_GT(tree->verticalScrollBar()->maximum(), 0) << "rows below the list's foot are scrolled to";
        }
    };
    inEveryLanguageAndScale([&](Window& w) {
        w.startDrivenRun(home.path() + "/Videos/Summer 2024", {longName, shortName});
        w->show();
        QCoreApplication::processEvents();
        expectInView(w->fileListTree, {0, 1, 2, 7, 8});
        for (const QString& name : {longName, shortName}) {
            w->OnWriteProcessingStatus(name);
            w->OnWriteStatus(true, false, name, false);
        }
        w.finishDrivenRun();
        QCoreApplication::processEvents();
        QTreeWidget* tree = w->resultsTree;
        expectInView(tree, {0, 1, 2, 6, 7, 8});
        QTreeWidgetItem* r = w.row(longName);
        ASSERT_EQ(r->text(1), home.path() + "/Videos/Summer 2024/Repaired/" + longName) << "the path is kept whole";
        EXPECT_EQ(r->toolTip(1), r->text(1));
        const QRect row = tree->visualItemRect(r);
        EXPECT_GT(row.height(), tree->visualItemRect(w.row(shortName)).height()) << "the long name's row grew";
        QWidget* link = tree->itemWidget(r, 9);
        ASSERT_TRUE(link && link->isVisible());
        EXPECT_LE(link->x() + ui::linkWidthNeeded(link), tree->viewport()->width());
        EXPECT_NEAR(link->geometry().center().y(), row.center().y(), 1) << "the link stands in the row's middle";
    });
}

// A language switch on the results page writes the dates in the new language and fits the
// columns again; both language menus name the languages in it.
TEST(ResultsList, ALanguageSwitchKeepsTheColumnsFitted) {
    Window w(96);
    BigAndSmall results(w);
    expectReadable(w, results.files, ui::Lang::EN);
    w.switchTo(ui::Lang::DE);
    EXPECT_EQ(w->resultsTree->headerItem()->text(2),
              testsupport::catalogueTranslation(testsupport::Catalogue::Video, "DE", "VideoRepairWin", " Size (MB)"));
    expectReadable(w, results.files, ui::Lang::DE);
    const QString german =
        testsupport::catalogueTranslation(testsupport::Catalogue::Video, "DE", "VideoRepairWin", "German");
    ASSERT_NE(german, "German");
    EXPECT_EQ(w->languageActions[size_t(ui::Lang::DE)]->text(), german);
    EXPECT_EQ(w->languageActions2[size_t(ui::Lang::DE)]->text(), german);

    // Maximised, a switch lays the window out for its language at the screen's size again.
    ui::ScopedScreenAreaOverride screen(QRect(0, 0, 1920, 1040));
    QTreeWidget* tree = w->resultsTree;
    const int listMargin = w->width() - tree->mapTo(w.w.get(), QPoint(tree->width(), 0)).x();
    w->MaximiazeBtn_2->click();
    w.switchTo(ui::Lang::JA);
    EXPECT_EQ(w->size(), QSize(1920, 1040));
    EXPECT_EQ(tree->mapTo(w.w.get(), QPoint(tree->width(), 0)).x(), 1920 - listMargin);
    expectReadable(w, results.files, ui::Lang::JA);
    for (const QString& f : results.files)
        EXPECT_EQ(shownText(tree, w.row(QFileInfo(f).fileName()), 0), QFileInfo(f).fileName());
}

namespace {

// Two rows awaiting Advance Repair, then an Advance Repair of both (apply to all) in work
// on the first: the worker's results are driven by hand.
void advanceRepairOfTwo(Window& w) {
    const QString dir = scratchDir() + "/stop-advance";
    QDir().mkpath(dir);
    QStringList files{dir + "/a.mp4", dir + "/b.mp4"};
    for (const QString& f : files)
        testsupport::writeAll(f, QByteArray(180000, '\x01'));
    w.add(files);
    QObject::disconnect(&w->repairThread, nullptr, w.w.get(), nullptr);
    w->RepairBtn->click();
    stopFlag = true;
    ASSERT_TRUE(w->repairThread.wait(60000));
    stopFlag = false;
    for (const char* n : {"a.mp4", "b.mp4"}) {
        w->OnWriteProcessingStatus(n);
        w->OnWriteStatus(false, false, n, false);
    }
    ModalSteps steps;
    steps.on<repairFinishDialog>([](repairFinishDialog* d) { d->form.OkBtn->click(); });
    w->OnRepairFinish();
    ASSERT_EQ(w.row("a.mp4")->text(8), "Awaiting Action");
    // As the Advance Repair's start ticks the rows of its job.
    for (const char* n : {"a.mp4", "b.mp4"})
        w.row(n)->setCheckState(0, Qt::Checked);
    advanceRepairMode = true;
    busyFlag = true;
}

}  // namespace

// A stop question still open when the run ends closes before the completion notice, so the
// notice never hides it and nothing is left to answer.
TEST(StopQuestion, ClosesWhenTheRunEndsFirst) {
    Window w;
    advanceRepairOfTwo(w);
    bool stopShownUnderNotice = true;
    ModalSteps steps;
    steps.on<StopDlg>([&](StopDlg*) {
        // The run ends while the question waits for an answer.
        QTimer::singleShot(0, [&] {
            w->OnWriteStatus(true, false, "a.mp4", false);
            w->OnWriteStatus(true, false, "b.mp4", false);
            w->OnRepairFinish();
        });
    });
    steps.on<repairFinishDialog>([&](repairFinishDialog* d) {
        stopShownUnderNotice = w->stopDialog->isVisible();
        d->form.OkBtn->click();
    });
    w->OnStop();
    EXPECT_EQ(steps.pending(), 0);
    EXPECT_EQ(steps.unanswered(), 0);
    EXPECT_FALSE(stopShownUnderNotice);
    EXPECT_FALSE(w->stopDialog->isVisible());
    EXPECT_FALSE(stopFlag) << "nobody said Yes";
    EXPECT_EQ(w.row("a.mp4")->text(8), "Completed");
    EXPECT_EQ(w.row("b.mp4")->text(8), "Completed");
}

// While the media tool works, the question says the run stops after the current file: Yes
// lets that file finish with its result and stops before the next; the plain question stops
// at once, and a video the worker finished as the answer came is kept and shown, as that
// question says.
TEST(StopQuestion, YesDoesWhatTheQuestionSaid) {
    struct Case {
        bool toolRunning;
        const char* question;
        const char* first;  // status of the file in work, whose result comes after the answer
    };
    const Case cases[] = {
        {true, "This process will stop after processing the current file.", "Completed"},
        {false, "Do you want to stop the current process?", "Completed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.question);
        Window w;
        advanceRepairOfTwo(w);
        mediaToolRunning = c.toolRunning;
        QString asked;
        ModalSteps steps;
        steps.on<StopDlg>([&](StopDlg* d) {
            asked = d->form.label_2->text();
            d->form.OkBtn_2->click();
        });
        w->OnStop();
        mediaToolRunning = false;
        EXPECT_EQ(asked, c.question);
        // The worker ends the file in work, then sees the stop before the next.
        w->OnWriteStatus(true, false, "a.mp4", false);
        EXPECT_TRUE(stopFlag);
        w->OnWriteProcessingStatus("b.mp4");
        w->OnProcessAborted();
        EXPECT_EQ(w.row("a.mp4")->text(8), c.first);
        EXPECT_EQ(w.row("b.mp4")->text(8), "Awaiting Action");
        EXPECT_TRUE(w->saveBtn->isEnabled());
    }
}

// One video repaired and not saved beside one awaiting Advance Repair, in dir.
struct RepairedAndAwaiting {
    QString dir, avi, clip, output;
    bool ready = false;
};
RepairedAndAwaiting repairOneLeaveOneAwaiting(Window& w, const QString& dir) {
    RepairedAndAwaiting r{dir, damagedAvi(dir, "holiday.avi"), headlessMp4(dir, "party.mp4"),
                          dir + "/Repaired/holiday.avi"};
    if (r.avi.isEmpty() || r.clip.isEmpty())
        return r;
    w.add({r.avi, r.clip});
    w.repair();
    EXPECT_EQ(w.row("holiday.avi")->text(8), "Completed");
    EXPECT_EQ(w.row("party.mp4")->text(8), "Awaiting Action");
    r.ready = w.row("holiday.avi")->text(8) == "Completed" && w.row("party.mp4")->text(8) == "Awaiting Action" &&
              QFileInfo::exists(r.output);
    return r;
}

// Closing with unsaved repaired videos and videos awaiting Advance Repair asks whether to
// exit anyway: No stays and deletes nothing; only Yes exits and removes what the program made.
TEST(RowStates, ExitWithUnsavedAndAwaitingVideosLeavesOnlyOnYes) {
    Window w;
    const RepairedAndAwaiting run = repairOneLeaveOneAwaiting(w, scratchDir() + "/exit-both");
    ASSERT_TRUE(run.ready);
    const QString &dir = run.dir, &avi = run.avi, &output = run.output;

    EXPECT_EQ(w.exitQuestion(), "Repaired videos have not been saved and will be deleted.\nSome videos still wait for "
                                "Advance Repair.\nDo you want to exit anyway?");
    EXPECT_TRUE(QFileInfo::exists(output)) << "No deletes nothing";

    ModalSteps steps;
    steps.on<CloseApplicationDlg>([](CloseApplicationDlg* d) { d->form.YesBtn->click(); });
    EXPECT_TRUE(w->close());
    EXPECT_FALSE(QFileInfo::exists(dir + "/Repaired")) << "Yes leaves and removes what the program made";
    EXPECT_TRUE(QFileInfo::exists(avi));
}

// Back with unsaved repaired videos and videos awaiting Advance Repair asks whether to go
// back anyway: No (or closing the question) stays and deletes nothing; Yes goes back.
TEST(RowStates, BackWithUnsavedAndAwaitingVideosGoesBackOnlyOnYes) {
    Window w;
    const RepairedAndAwaiting run = repairOneLeaveOneAwaiting(w, scratchDir() + "/back-both");
    ASSERT_TRUE(run.ready);
    const QString &avi = run.avi, &clip = run.clip, &output = run.output;
    const QByteArray outputHash = fileHash(output);

    for (const char* answer : {"NoBtn", "Escape"}) {
        SCOPED_TRACE(answer);
        QString asked;
        ModalSteps steps;
        steps.on<QuestionDlg>([&](QuestionDlg* q) {
            asked = q->form.label_2->text();
            if (QString(answer) == "Escape")
                q->reject();
            else
                q->findChild<QPushButton*>(answer)->click();
        });
        w->BackBtn->click();
        ASSERT_EQ(steps.pending(), 0);
        EXPECT_EQ(asked, "Repaired videos have not been saved and will be deleted.\nSome videos still wait for "
                         "Advance Repair.\nDo you want to go back anyway?");
        EXPECT_EQ(w->resultsTree->topLevelItemCount(), 2) << "the results stay";
        EXPECT_FALSE(w->frame_2->isHidden());
        EXPECT_EQ(fileHash(output), outputHash) << "the unsaved result stays";
    }

    ModalSteps steps;
    steps.on<QuestionDlg>([](QuestionDlg* q) { q->findChild<QPushButton*>("YesBtn")->click(); });
    w->BackBtn->click();
    ASSERT_EQ(steps.pending(), 0);
    EXPECT_EQ(w->resultsTree->topLevelItemCount(), 0);
    EXPECT_FALSE(w->AddFile_frame->isHidden());
    EXPECT_TRUE(QFileInfo::exists(avi));
    EXPECT_TRUE(QFileInfo::exists(clip));
    // As the question said: the unsaved result goes with the folder the repair made.
    EXPECT_FALSE(QFileInfo::exists(output));
    EXPECT_FALSE(QFileInfo::exists(QFileInfo(output).absolutePath()));
}
