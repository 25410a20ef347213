#pragma once
// Runs the main window's batch repair the way a user does: files chosen through the
// scripted chooser, Repair pressed, the completion message answered; every wait has a
// deadline. Inputs are copies of real camera files, damaged in the copy.
#include "photo/app/tests/window_fixture.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/my_tree_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>

namespace brimtest {

// A copy of a shared fixture, under name in dir (made if missing).
inline QString copyOf(const QString& fixture, const QString& dir, const QString& name) {
    const QString src = testsupport::fixture(fixture);
    QDir().mkpath(dir);
    const QString dst = dir + "/" + name;
    EXPECT_TRUE(testsupport::copyFile(src, dst)) << dst.toStdString();
    return dst;
}

// Damage the way the repair expects to meet it.
inline QString garbageInScan(const QString& path) {
    const QByteArray bytes = testsupport::readAll(path);
    const int sos = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
    testsupport::insertBytes(path, sos + (bytes.size() - sos) / 2, testsupport::garbage(64, 3));
    return path;
}
inline QString headerZeroed(const QString& path) {
    testsupport::zeroRange(path, 0, 4096);
    return path;
}

struct RunResult {
    bool ended = false;
    int completed = 0;
    int aborted = 0;
    std::vector<testsupport::ModalSeen> modals;
};

// Adds paths (already-listed ones are kept), presses Repair and waits until the run has
// ended and its completion message was closed with OK. onStart runs right after Repair.
inline RunResult runBatch(BrowseRepairDlg* w, const QStringList& paths, int deadlineMs = 120000,
                          const std::function<void()>& onStart = {}) {
    RunResult r;
    if (!paths.isEmpty()) {
        testsupport::ScriptedFilePicker picker;
        picker.answer(paths);
        w->AddFilesProcess();
    }
    QSignalSpy completed(&w->repairThread, &QRepairThread::ProcessCompleted);
    QSignalSpy aborted(&w->repairThread, &QRepairThread::AbortProcess);
    testsupport::ModalAutoCloser closer(deadlineMs);
    closer.clickButton("OkBtn");
    w->form().StartRepairFilesBtnN->click();
    if (onStart)
        onStart();
    r.ended = QTest::qWaitFor(
        [&] {
            return completed.count() + aborted.count() > 0 && closer.pending() == 0 &&
                   !QApplication::activeModalWidget();
        },
        deadlineMs);
    r.ended = w->repairThread.wait(5000) && r.ended;
    QTest::qWait(20);  // the slots queued behind the end
    r.completed = completed.count();
    r.aborted = aborted.count();
    r.modals = closer.seen();
    return r;
}

// Answers Advance Repair's introduction with Next and the sample dialog with the sample
// the picker gives (ticking "Apply to all" when asked), then Repair; each dialog once its
// exec() runs.
inline void answerSampleDialogs(testsupport::ModalAutoCloser& closer, bool applyToAll = false) {
    const auto later = testsupport::answerWhenModal;
    closer.act([later, applyToAll](QWidget* intro) {
        later(intro, [later, applyToAll](QWidget* intro) {
            intro->findChild<QPushButton*>("NextBtn")->click();
            later(gState.referenceFileDlg, [applyToAll](QWidget* ref) {
                ref->findChild<QPushButton*>("RefBrowse_Btn")->click();
                if (applyToAll)
                    ref->findChild<QCheckBox*>("refe_CheckBox")->click();
                ref->findChild<QPushButton*>("RefRepairBtn")->click();
            });
        });
    });
}

// One column of a results row's output rows.
inline QStringList childTexts(QTreeWidgetItem* row, int column) {
    QStringList out;
    for (int i = 0; i < row->childCount(); ++i)
        out << row->child(i)->text(column);
    return out;
}

// A results row's output row of a kind ("Repaired", "Thumbnail"), or nullptr.
inline QTreeWidgetItem* childOfKind(QTreeWidgetItem* item, const QString& kind) {
    for (int i = 0; i < item->childCount(); ++i)
        if (item->child(i)->text(1) == kind)
            return item->child(i);
    return nullptr;
}

inline QTreeWidgetItem* row(BrowseRepairDlg* w, int i) {
    return w->resultsTree->topLevelItem(i);
}

}  // namespace brimtest
