// Quorrin as a user runs it: the real window offscreen and the real engine on damaged
// copies of generated clips and camera files, every dialog answered as a user would, files
// chosen through the scripted chooser; then what is on disk, checked with ffmpeg.
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/scale.h"
#include "video/app/tests/flow_helpers.h"
#include "video/app/video_repair_win.h"
#include "video/ui/advance_repair_dlg.h"
#include "video/ui/question_dlg.h"
#include "video/ui/repair_finish_dialog.h"
#include "video/ui/repair_success_dlg.h"
#include "video/ui/save_dlg.h"
#include "video/ui/stop_dlg.h"

#include <QCheckBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QThread>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>
#include <atomic>
#include <map>
#include <memory>

using namespace testsupport;
using videoapptest::CleanState;
using videoapptest::ModalSteps;
using videoapptest::waitFor;

namespace {

// A run of these few small clips takes seconds; a dialog is answered as soon as its own
// loop runs, and one that no step expects is closed after a few seconds (and counted).
constexpr int kRunDeadlineMs = 5 * 60 * 1000;
constexpr int kDialogDeadlineMs = 5000;

QString makeFile(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    EXPECT_TRUE(writeAll(path, bytes)) << path.toStdString();
    return path;
}

// One input: where the damaged copy lives, the healthy file it came from, and what the
// results page must say of it.
struct Input {
    QString path;
    QString healthy;
    const char* afterRepair;  // status after the plain run
    QString sample;           // set for the rows that Advance Repair brings back
    bool mp4 = false;
};

struct Window {
    Window() : w(std::make_unique<VideoRepairWin>()) { w->move(100, 40); }
    VideoRepairWin* operator->() { return w.get(); }

    QTreeWidgetItem* row(const QString& source) {
        for (int i = 0; i < w->resultsTree->topLevelItemCount(); ++i)
            if (w->resultsTree->topLevelItem(i)->text(12) == source)
                return w->resultsTree->topLevelItem(i);
        ADD_FAILURE() << "no results row for " << source.toStdString();
        return nullptr;
    }
    CustomButton* link(const QString& source) {
        for (const RowButton& b : w->rowButtons)
            if (b.sourcePath == source)
                return b.button;
        return nullptr;
    }
    // Save is on exactly when a ticked row is Completed.
    void expectSaveFollowsTicks() {
        bool completedTicked = false;
        for (int i = 0; i < w->resultsTree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* r = w->resultsTree->topLevelItem(i);
            completedTicked |= r->checkState(0) == Qt::Checked && r->text(8) == "Completed";
        }
        EXPECT_EQ(w->saveBtn->isEnabled(), completedTicked);
    }

    // Add, Repair, and the finish notice answered; false when the run did not end in time.
    bool addAndRepair(ScriptedFilePicker& picker, const QStringList& files) {
        picker.answer(files);
        w->add_filebtn->click();
        EXPECT_EQ(w->fileListTree->topLevelItemCount(), files.size());
        bool finishSeen = false;
        ModalSteps steps(kDialogDeadlineMs);
        steps.on<repairFinishDialog>([&](repairFinishDialog* d) {
            finishSeen = true;
            d->findChild<QPushButton*>("OkBtn")->click();
        });
        w->RepairBtn->click();
        const bool ended = waitFor([&] { return finishSeen && repairFinished && !w->finishDialog->isVisible(); },
                                   kRunDeadlineMs);
        EXPECT_EQ(steps.unanswered(), 0);
        return ended;
    }

    // The row's Advance Repair link, Next, the sample through Browse with apply-to-all
    // left clear, Repair, and the finish notice.
    bool advanceRepair(ScriptedFilePicker& picker, const QString& source, const QString& sample) {
        CustomButton* l = link(source);
        if (!l) {
            ADD_FAILURE() << "no link for " << source.toStdString();
            return false;
        }
        EXPECT_EQ(l->text(), "Advance Repair");
        bool applyToAllClear = false, finishSeen = false;
        ModalSteps steps(kDialogDeadlineMs);
        steps.on<AdvancedRepairDlg>([](AdvancedRepairDlg* d) { d->NextBtn->click(); });
        steps.on<ReferenceFileDlg>([&](ReferenceFileDlg* s) {
            picker.answer({sample});
            s->RefBrowse_Btn->click();
            applyToAllClear = !s->refe_CheckBox->isChecked();
            s->RefRepairBtn->click();
        });
        steps.on<repairFinishDialog>([&](repairFinishDialog* d) {
            finishSeen = true;
            d->findChild<QPushButton*>("OkBtn")->click();
        });
        repairFinished = false;
        QTest::mouseClick(l, Qt::LeftButton);
        const bool ended = waitFor([&] { return finishSeen && !w->finishDialog->isVisible() && !busyFlag; },
                                   kRunDeadlineMs);
        EXPECT_TRUE(applyToAllClear);
        EXPECT_EQ(steps.unanswered(), 0);
        return ended;
    }

    // Save, to `folder` or (empty) where the results are; the notice's text.
    QString save(ScriptedFilePicker& picker, const QString& folder) {
        QString notice;
        ModalSteps steps(kDialogDeadlineMs);
        steps.on<SaveDlg>([&](SaveDlg* d) {
            if (!folder.isEmpty()) {
                d->customLoc->click();
                picker.answer({folder});
                d->LocBrowse_Btn->click();
            } else {
                EXPECT_TRUE(d->defaultLoc->isChecked());
            }
            d->Save->click();
        });
        steps.on<RepairSuccessDlg>([&](RepairSuccessDlg* m) {
            notice = m->findChild<QLabel*>("label_2")->text();
            m->findChild<QPushButton*>("OkBtn")->click();
        });
        w->saveBtn->click();
        EXPECT_TRUE(waitFor([&] { return steps.pending() == 0 && !w->saveThread.isRunning(); }, 60000))
            << "saving did not end";
        return notice;
    }

    // Closes the window answering the exit question, which must say `question`.
    bool exit(const QString& answer, const QString& question) {
        ModalAutoCloser closer(5000);
        closer.clickButton(answer);
        const bool closed = w->close();
        EXPECT_EQ(closer.pending(), 0);
        EXPECT_TRUE(!closer.seen().empty() && closer.seen()[0].text.contains(question));
        return closed;
    }

    CleanState state;
    ui::ScopedDpiOverride dpi{96};
    std::unique_ptr<VideoRepairWin> w;
};

// Completed at the end of the first run, so copied out by its Save.
bool saved(const Input& in) { return QString(in.afterRepair) == "Completed" || !in.sample.isEmpty(); }

void expectDecodes(const QString& path) {
    SCOPED_TRACE(path.toStdString());
    ASSERT_TRUE(QFileInfo::exists(path));
    EXPECT_EQ(decodeErrors(path).toStdString(), "");
}

}  // namespace

TEST(QuorrinEndToEnd, DamagedVideosRepairedSavedAndTheUsersFilesSpared) {
    // --- Inputs: damaged copies, samples, and files of the user's own beside them.
    const QString generated = media("sp_h264_aac_a.mp4");
    const QString generatedSample = media("sp_h264_aac_b.mp4");
    const QString divx = media("divx_pcm.avi");
    const QString karma = fixture("video/gopro-hero5-karma.mp4");
    const QString mjpeg = fixture("video/mjpeg-pcm-100-0306.avi");
    const QString mts = fixture("video/sony-ilce-7m3.mts");
    for (const QString& f : {generated, generatedSample, divx, karma, mjpeg, mts})
        ASSERT_TRUE(!f.isEmpty() && QFileInfo::exists(f)) << "missing input " << f.toStdString();

    const QString root = scratchDir() + "/e2e";
    const QString own = root + "/own", fresh = root + "/fresh", camera = root + "/camera";
    const QString samples = root + "/samples", chosen = root + "/chosen";
    QDir().mkpath(fresh);
    QDir().mkpath(camera);
    QDir().mkpath(chosen);
    QDir().mkpath(samples);
    const QString mine = makeFile(own + "/Repaired/mine.txt", "the user's notes");
    const QString decoy = makeFile(own + "/holiday.mp4.txt", "not a video");
    const QString mp4Sample = samples + "/same-settings.mp4";
    ASSERT_TRUE(copyFile(generatedSample, mp4Sample));
    const QString karmaSample = samples + "/karma-first-4s.mp4";
    ASSERT_TRUE(copyFile(media("karma_first_4s.mp4"), karmaSample));

    std::vector<Input> inputs = {
        {own + "/party.mp4", generated, "Awaiting Action", mp4Sample, true},
        {fresh + "/divx.avi", divx, "Completed", {}, false},
        {camera + "/karma.mp4", karma, "Awaiting Action", karmaSample, true},
        {camera + "/100_0306.avi", mjpeg, "Completed", {}, false},
        // The clip carries its parameter sets once, in its first picture, which lies in
        // the zeroed head: every packet survives but no picture can be shown, so the run
        // leaves it waiting (a transport stream has no sample to learn them from).
        {camera + "/00001.mts", mts, "Awaiting Action", {}, false},
    };
    for (const Input& in : inputs) {
        ASSERT_TRUE(copyFile(in.healthy, in.path));
        if (in.mp4) {
            ASSERT_TRUE(truncateBeforeBox(in.path, "moov"));
        } else if (in.path.endsWith(".avi")) {
            const int idx1 = readAll(in.healthy).lastIndexOf("idx1");
            ASSERT_GT(idx1, 0) << in.healthy.toStdString();
            ASSERT_TRUE(truncateFile(in.path, idx1));
        } else {
            ASSERT_TRUE(zeroRange(in.path, 0, 4096));
        }
    }
    std::map<QString, QByteArray> untouched;
    for (const QString& f : {mine, decoy, mp4Sample, karmaSample})
        untouched[f] = fileHash(f);
    for (const Input& in : inputs)
        untouched[in.path] = fileHash(in.path);
    auto expectUntouched = [&] {
        for (const auto& [path, hash] : untouched)
            EXPECT_EQ(fileHash(path), hash) << path.toStdString();
    };
    QStringList all;
    for (const Input& in : inputs)
        all << in.path;

    // --- First run: repair everything, bring the MP4s back with their samples, save
    // elsewhere, exit.
    {
        SCOPED_TRACE("first run");
        ScriptedFilePicker picker;
        Window w;
        ASSERT_TRUE(w.addAndRepair(picker, all)) << "the repair run did not end";
        for (const Input& in : inputs) {
            QTreeWidgetItem* r = w.row(in.path);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->text(8), in.afterRepair) << in.path.toStdString();
            const bool completed = QString(in.afterRepair) == "Completed";
            EXPECT_EQ(r->checkState(0), completed ? Qt::Checked : Qt::Unchecked) << in.path.toStdString();
            if (completed)
                expectDecodes(r->text(1));
            else
                EXPECT_FALSE(QFileInfo::exists(r->text(1))) << "no output for a row that waits";
        }
        w.expectSaveFollowsTicks();
        // Select All off and on: Save follows, and the rows waiting for a sample stay clear.
        w->Select_All->click();
        EXPECT_FALSE(w->saveBtn->isEnabled());
        w->Select_All->click();
        w.expectSaveFollowsTicks();
        EXPECT_TRUE(w->saveBtn->isEnabled());
        for (const Input& in : inputs)
            EXPECT_EQ(w.row(in.path)->checkState(0) == Qt::Checked, QString(in.afterRepair) == "Completed")
                << in.path.toStdString();

        for (const Input& in : inputs) {
            if (in.sample.isEmpty())
                continue;
            SCOPED_TRACE(in.path.toStdString());
            ASSERT_TRUE(w.advanceRepair(picker, in.path, in.sample)) << "Advance Repair did not end";
            QTreeWidgetItem* r = w.row(in.path);
            ASSERT_NE(r, nullptr);
            EXPECT_EQ(r->text(8), "Completed");
            EXPECT_EQ(r->checkState(0), Qt::Checked);
            const QString out = r->text(1);
            expectDecodes(out);
            const int frames = countFrames(out), expected = countFrames(in.healthy);
            EXPECT_GE(frames * 100, expected * 95) << frames << " of " << expected << " frames";
            w.expectSaveFollowsTicks();
        }
        EXPECT_EQ(w.row(inputs[0].path)->text(1), own + "/Repaired/party.mp4") << "into the user's own folder";

        const QString notice = w.save(picker, chosen);
        EXPECT_EQ(notice, "The repaired videos were saved in " + chosen + ".");
        for (const Input& in : inputs)
            if (saved(in))
                expectDecodes(chosen + "/" + QFileInfo(in.path).fileName());
        EXPECT_EQ(QDir(chosen).entryList(QDir::Files).size(), 4);
        // A row still waits: leaving means answering that no Advance Repair is wanted now.
        EXPECT_TRUE(w.exit("NoBtn", "severely corrupted files before exiting"));
    }
    EXPECT_FALSE(QFileInfo::exists(fresh + "/Repaired")) << "made by the repair, not kept";
    EXPECT_FALSE(QFileInfo::exists(camera + "/Repaired")) << "made by the repair, not kept";
    EXPECT_TRUE(QFileInfo::exists(own + "/Repaired/party.mp4")) << "moved into the user's folder";
    for (const Input& in : inputs)
        EXPECT_EQ(QFileInfo::exists(chosen + "/" + QFileInfo(in.path).fileName()), saved(in)) << in.path.toStdString();
    expectUntouched();

    // --- Second run: the files that need no sample, kept where they were repaired.
    QStringList plain;
    for (const Input& in : inputs)
        if (QString(in.afterRepair) == "Completed")
            plain << in.path;
    {
        SCOPED_TRACE("second run");
        ScriptedFilePicker picker;
        Window w;
        ASSERT_TRUE(w.addAndRepair(picker, plain)) << "the repair run did not end";
        for (const QString& p : plain)
            EXPECT_EQ(w.row(p)->text(8), "Completed") << p.toStdString();
        w.expectSaveFollowsTicks();
        const QString kept = w.save(picker, QString());
        EXPECT_TRUE(kept.startsWith("The repaired videos are kept in ")) << kept.toStdString();
        for (const QString& p : plain)
            EXPECT_TRUE(kept.contains(QFileInfo(p).absolutePath() + "/Repaired")) << kept.toStdString();
        EXPECT_TRUE(w.exit("YesBtn", "Are you sure you want to exit?"));
    }
    for (const QString& p : plain)
        expectDecodes(QFileInfo(p).absolutePath() + "/Repaired/" + QFileInfo(p).fileName());
    for (const Input& in : inputs)
        EXPECT_EQ(QFileInfo::exists(chosen + "/" + QFileInfo(in.path).fileName()), saved(in)) << in.path.toStdString();
    expectUntouched();
}

// Two copies of a clip, each cut at 70 %, in a folder of their own; empty when they
// could not be made.
QStringList twoCutVideos(const QString& folder) {
    const QString healthy = media("h264_aac_ffmpeg.mkv");
    const QString dir = scratchDir() + "/" + folder;
    QDir().mkpath(dir);
    QStringList files;
    for (const char* name : {"first.mkv", "second.mkv"}) {
        const QString file = dir + "/" + name;
        if (healthy.isEmpty() || !copyFile(healthy, file) || !truncateFile(file, QFileInfo(healthy).size() * 7 / 10))
            return {};
        files << file;
    }
    return files;
}

// Stop, made while the first of two cut videos is being checked in full: the user
// finds no video in "Repaired", the stopped row and the one that never ran say so, and
// neither points to a file.
TEST(QuorrinEndToEnd, StopLeavesNoVideoBehindAndTheRowsSaySo) {
    const QStringList files = twoCutVideos("stop");
    ASSERT_EQ(files.size(), 2);
    const QString dir = QFileInfo(files.first()).path();
    ScriptedFilePicker picker;
    Window w;
    // The stop lands as the user's Yes sets it, with the output complete, found to decode,
    // and not yet reported.
    qint64 sizeAtStop = -1;
    bool decodedAtStop = false;
    const auto check = w->repairThread.handlers.checks.Read;
    ASSERT_TRUE(check);
    w->repairThread.handlers.checks.Read = [&](const QString& path, const ReadPlaces& places) {
        if (places.listOnly)
            return check(path, places);  // the damaged file, listed while the rebuild runs
        const MediaReading read = check(path, places);
        if (sizeAtStop < 0) {
            sizeAtStop = QFileInfo(path).size();
            decodedAtStop = read.done() && read.picturesDecoded > 0;
            stopFlag = true;
        }
        return read;
    };
    picker.answer(files);
    w->add_filebtn->click();
    w->RepairBtn->click();
    ASSERT_TRUE(waitFor([&] { return w->stringLabl->text() == "Repair Process Stopped"; }, kRunDeadlineMs))
        << "the run did not end stopped";
    EXPECT_GT(sizeAtStop, 0) << "the output stood when Stop was answered";
    EXPECT_TRUE(decodedAtStop) << "a repair the stop came too late for, were it not stopped";
    EXPECT_FALSE(QFileInfo::exists(dir + "/Repaired")) << "the folder the run made, left empty, goes";
    const char* const expected[] = {"Stopped", "Not Repaired"};
    for (int i = 0; i < 2; ++i) {
        QTreeWidgetItem* r = w.row(files[i]);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->text(8), expected[i]);
        EXPECT_EQ(r->text(1), QString()) << "no path to a video that does not exist";
        EXPECT_EQ(r->checkState(0), Qt::Unchecked);
    }
    EXPECT_FALSE(w->saveBtn->isEnabled());
}

// Two windows repair the same file of one folder: the second puts its video beside the
// first's under another name. Back in the first, answered Yes to "will be deleted", deletes
// only the first's own video; the folder, holding the second's, stays.
TEST(QuorrinEndToEnd, BackInOneWindowKeepsAnotherWindowsVideos) {
    const QString healthy = media("h264_aac_ffmpeg.mkv");
    ASSERT_FALSE(healthy.isEmpty());
    const QString dir = scratchDir() + "/two-windows";
    QDir().mkpath(dir);
    const QString clip = dir + "/clip.mkv";
    ASSERT_TRUE(copyFile(healthy, clip));
    ASSERT_TRUE(truncateFile(clip, QFileInfo(healthy).size() * 7 / 10));

    ScriptedFilePicker picker;
    Window a;
    ASSERT_TRUE(a.addAndRepair(picker, {clip})) << "the first window's run did not end";
    ASSERT_EQ(a.row(clip)->text(8), "Completed");
    const QString first = a.row(clip)->text(1);
    EXPECT_EQ(first, dir + "/Repaired/clip.mkv");
    Window b;
    ASSERT_TRUE(b.addAndRepair(picker, {clip})) << "the second window's run did not end";
    ASSERT_EQ(b.row(clip)->text(8), "Completed");
    const QString second = b.row(clip)->text(1);
    EXPECT_EQ(second, dir + "/Repaired/clip (2).mkv");
    ASSERT_TRUE(QFileInfo::exists(first) && QFileInfo::exists(second));

    QString question;
    ModalSteps yes(kDialogDeadlineMs);
    yes.on<QuestionDlg>([&](QuestionDlg* q) {
        question = q->findChild<QLabel*>("label_2")->text();
        q->findChild<QPushButton*>("YesBtn")->click();
    });
    a->BackBtn->click();
    ASSERT_TRUE(waitFor([&] { return yes.pending() == 0; }, kDialogDeadlineMs)) << "Back asked nothing";
    EXPECT_TRUE(question.contains("will be deleted")) << question.toStdString();
    EXPECT_FALSE(QFileInfo::exists(first)) << "the first window's own video goes";
    expectDecodes(second);
    EXPECT_EQ(QDir(dir + "/Repaired").entryList(QDir::Files), QStringList{"clip (2).mkv"});
    EXPECT_EQ(b.row(clip)->text(8), "Completed");
    EXPECT_TRUE(readAll(clip).size() > 0);
}

// Stop asked while the first of two videos is in work: that video ends and keeps its
// result, and the second does not start while the question is open. No goes on and
// repairs both; Yes stops with the second never started.
TEST(QuorrinEndToEnd, NoNextVideoStartsWhileTheStopQuestionIsOpen) {
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        const QStringList files = twoCutVideos(yes ? "held-yes" : "held-no");
        ASSERT_EQ(files.size(), 2);
        const QString repaired = QFileInfo(files.first()).path() + "/Repaired/";
        ScriptedFilePicker picker;
        Window w;
        // The first file's check waits until the question is open, so the question comes
        // while that file is in work.
        std::atomic<bool> asked{false};
        const auto check = w->repairThread.handlers.checks.Read;
        ASSERT_TRUE(check);
        w->repairThread.handlers.checks.Read = [&](const QString& path, const ReadPlaces& places) {
            if (places.listOnly)
                return check(path, places);  // the damaged file, listed while the rebuild runs
            QElapsedTimer waited;
            waited.start();
            while (!asked && waited.elapsed() < 120000)
                QThread::msleep(10);
            return check(path, places);
        };
        // What the worker begins, told on its own thread as it begins it.
        std::atomic<bool> open{false};
        std::atomic<int> begunWhileOpen{0}, begun{0};
        QObject::connect(&w->repairThread, &QVideoRepairThread::WriteProcessingStatus, w.w.get(),
                         [&](const QString&) {
                             ++begun;
                             begunWhileOpen += open ? 1 : 0;
                         },
                         Qt::DirectConnection);
        picker.answer(files);
        w->add_filebtn->click();
        QString text, secondWhileAsked, firstWhileAsked;
        ModalSteps steps(150000);
        steps.on<StopDlg>([&](StopDlg* d) {
            text = d->form.label_6->text();
            open = true;
            asked = true;
            // The first video's result comes in while the question stays open; the second waits.
            waitFor([&] { return w.row(files[0])->text(8) == "Completed"; }, 120000);
            waitFor([&] { return w.row(files[1])->text(8) != "Queued"; }, 1500);
            firstWhileAsked = w.row(files[0])->text(8);
            secondWhileAsked = w.row(files[1])->text(8);
            open = false;
            (yes ? d->form.OkBtn_2 : d->form.OkBtn)->click();
        });
        bool finishSeen = false;
        steps.on<repairFinishDialog>([&](repairFinishDialog* d) {
            finishSeen = true;
            d->findChild<QPushButton*>("OkBtn")->click();
        });
        w->RepairBtn->click();
        ASSERT_TRUE(waitFor([&] { return w.row(files[0])->text(8) == "Processing"; }, kRunDeadlineMs));
        w->stopBtn->click();
        EXPECT_EQ(text, "You can't resume the process from this point. The videos repaired so far are kept.");
        EXPECT_EQ(firstWhileAsked, "Completed");
        EXPECT_EQ(secondWhileAsked, "Queued") << "the next video started while the question was open";
        if (!yes) {
            ASSERT_TRUE(waitFor([&] { return finishSeen && repairFinished; }, kRunDeadlineMs)) << "the run did not end";
            for (const QString& f : files) {
                EXPECT_EQ(w.row(f)->text(8), "Completed") << f.toStdString();
                expectDecodes(w.row(f)->text(1));
            }
            EXPECT_EQ(w->stringLabl->text(), "Repair Process Completed");
            EXPECT_EQ(w->PercentLabl->text(), "100%");
        } else {
            ASSERT_TRUE(waitFor([&] { return w->stringLabl->text() == "Repair Process Stopped"; }, kRunDeadlineMs))
                << "the run did not end stopped";
            EXPECT_EQ(w.row(files[0])->text(8), "Completed");
            expectDecodes(w.row(files[0])->text(1));
            EXPECT_EQ(w.row(files[1])->text(8), "Not Repaired");
            EXPECT_EQ(w.row(files[1])->text(1), QString());
            EXPECT_FALSE(QFileInfo::exists(repaired + "second.mkv")) << "the second video was repaired after Yes";
            EXPECT_EQ(begun, 1) << "the second video started after Yes";
        }
        EXPECT_EQ(begunWhileOpen, 0) << "a video started while the question was open";
        EXPECT_TRUE(w->repairThread.wait(60000));
    }
}
