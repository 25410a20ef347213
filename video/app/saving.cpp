// Saving the repaired videos, Back, minimise and exit.
#include "video/app/video_repair_win.h"

#include "video/app/results_rows.h"

#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_state.h"
#include "video/ui/close_application_dlg.h"
#include "video/ui/question_dlg.h"
#include "video/ui/repair_finish_dialog.h"
#include "video/ui/repair_success_dlg.h"
#include "video/ui/save_dlg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QProgressBar>
#include <QPushButton>
#include <QSet>
#include <QTreeWidgetItem>
#include <sys/statvfs.h>
#include <unistd.h>

using namespace resultsrows;

namespace {



bool isCompleted(const QTreeWidgetItem* row) { return rowState(row) == RowState::Repaired; }

// Whether files may be made in folder: its modes allow it and its file system is not
// mounted read-only (the super-user passes the first test everywhere).
bool folderTakesFiles(const QString& folder) {
    const QByteArray native = QFile::encodeName(folder);
    struct statvfs fs {};
    return ::access(native.constData(), W_OK) == 0 &&
           !(::statvfs(native.constData(), &fs) == 0 && (fs.f_flag & ST_RDONLY));
}

}  // namespace

void VideoRepairWin::ensureSaveDialog() {
    if (saveDialog)
        return;
    saveDialog = new SaveDlg(this);
    connect(saveDialog, &SaveDlg::CustomLocation, this, &VideoRepairWin::OnCustomLocation);
    connect(saveDialog, &SaveDlg::SavedMsg, this, &VideoRepairWin::OnSavedMsg);
    connect(&saveThread, &QSaveThread::FileSaveResult, this, [this](QString source, QString, bool saved) {
        (saved ? savedFiles : unsavedFiles) << source;
    });
}

// Shown modal without a nested event loop, so it can follow another dialog's button or
// a worker's signal.
void VideoRepairWin::showNotice(const QString& text, RepairSuccessDlg::Tone tone) {
    successDialog->setTone(tone);
    successDialog->form.label_2->clear();
    successDialog->form.label_2->setText(text);
    ui::centerWidgetOnRect(successDialog, geometry());
    successDialog->setWindowModality(Qt::ApplicationModal);
    successDialog->show();
    successDialog->raise();
}

void VideoRepairWin::OnClickedSaveButton() {
    if (workerBusy())
        return;
    helpTopicPreviewSave = true;
    resultsSaved = true;
    helpTopicAdvancedRepair = false;
    helpTopicRepair = false;
    helpTopicStart = false;
    helpTopicAddFiles = false;
    ensureSaveDialog();
    saveDialog->Reset();
    ui::centerWidgetOnRect(saveDialog, geometry());
    saveDialog->exec();
}

void VideoRepairWin::OnCustomLocation(QString folder) {
    if (workerBusy())
        return;
    const QString message = tr("Wait while repaired files are being saved.");
    ensureSaveDialog();
    saveDialog->close();
    restyleRows();

    // Only the repaired video of each ticked, completed row, once: never the other
    // contents of its folder.
    QStringList outputs;
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        if (isCompleted(row) && row->checkState(kResName) == Qt::Checked &&
            !outputs.contains(row->text(kResPath)))
            outputs << row->text(kResPath);
    }

    resultsTree->setEnabled(false);
    BackBtn->setEnabled(false);
    FileProgress->reset();
    FileProgress->show();
    FileNameLabl->setText(message);
    FileNameLabl->show();
    FileProgress->setMaximum(outputs.size());
    Select_All->setEnabled(false);
    savedFiles.clear();
    unsavedFiles.clear();
    saveFolder = folder;
    // Copies saved inside a folder the repair made are the user's: Back and exit, which
    // remove what the program made, must leave that folder.
    const QString chosen = QDir::cleanPath(QFileInfo(folder).absoluteFilePath());
    for (const QString& made : QVideoRepairThread::CreatedWorkFolders()) {
        const QString ours = QDir::cleanPath(QFileInfo(made).absoluteFilePath());
        if (chosen == ours || chosen.startsWith(ours + QLatin1Char('/')))
            QVideoRepairThread::KeepCreatedWorkFolder(made);
    }
    saveThread.StartProcess(outputs, folder);
}

void VideoRepairWin::OnProgressValue(unsigned int index) {
    FileProgress->setValue(int(index));
    saveBtn->setEnabled(false);
    qDebug() << "saving" << index << "of" << FileProgress->maximum();
}

void VideoRepairWin::OnProgressFinish() {
    const QSet<QString> failed(unsavedFiles.begin(), unsavedFiles.end());
    for (const QString& f : std::as_const(savedFiles))
        keptOutputs.insert(f);
    bool anyTicked = false;
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        CustomButton* link = i < rowButtons.size() ? rowButtons.at(i).button : nullptr;
        if (rowState(row) == RowState::AwaitingSample) {
            row->setForeground(kResStatus, QColor(QStringLiteral("blue")));
            row->setText(kResStatus, tr("Awaiting Action"));
        } else if (isCompleted(row)) {
            row->setForeground(kResStatus, QColor(QStringLiteral("black")));
            row->setText(kResStatus, tr("Completed"));
        }
        if (link && (rowState(row) == RowState::AwaitingSample || isCompleted(row)))
            showLink(link, Qt::blue);
        // A row whose video did not reach the folder stays ticked for another try.
        const bool keepTicked = isCompleted(row) && row->checkState(kResName) == Qt::Checked &&
                                failed.contains(row->text(kResPath));
        row->setCheckState(kResName, keepTicked ? Qt::Checked : Qt::Unchecked);
        anyTicked = anyTicked || keepTicked;
    }
    BackBtn->setEnabled(true);
    Select_All->setEnabled(true);
    // Select All tells the rows as they stand: those not saved stay ticked.
    int unticked = 0;
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i)
        unticked += resultsTree->topLevelItem(i)->checkState(kResName) == Qt::Unchecked ? 1 : 0;
    Select_All->setTristate(anyTicked && unticked > 0);
    Select_All->setCheckState(!anyTicked ? Qt::Unchecked : unticked > 0 ? Qt::PartiallyChecked : Qt::Checked);
    FileNameLabl->hide();
    FileProgress->hide();
    saveBtn->setEnabled(anyTicked);
    resultsTree->setEnabled(true);
    fitResultsColumns();

    if (unsavedFiles.isEmpty()) {
        showNotice(tr("The repaired videos were saved in %1.").arg(QDir::toNativeSeparators(saveFolder)));
        return;
    }
    // A folder nothing can be written to is the reason for every file: say that, not names.
    if (savedFiles.isEmpty() && !folderTakesFiles(saveFolder)) {
        showNotice(tr("The folder %1 is read-only. Choose another folder.").arg(QDir::toNativeSeparators(saveFolder)),
                   RepairSuccessDlg::Tone::Error);
        return;
    }
    // Name the files that were not saved: a name already in the folder is never replaced.
    QStringList names;
    for (const QString& f : std::as_const(unsavedFiles))
        names << QFileInfo(f).fileName();
    constexpr int kNamed = 4;
    QString list = QStringList(names.mid(0, kNamed)).join(QStringLiteral(", "));
    if (names.size() > kNamed)
        list += tr(" and %1 more").arg(names.size() - kNamed);
    showNotice(tr("%1 of %2 repaired files saved. Not saved (the folder already holds the name, or the copy "
                  "failed): %3")
                   .arg(savedFiles.size())
                   .arg(savedFiles.size() + unsavedFiles.size())
                   .arg(list),
               savedFiles.isEmpty() ? RepairSuccessDlg::Tone::Error : RepairSuccessDlg::Tone::Warning);
}

bool VideoRepairWin::unsavedOutputs() const {
    const QStringList created = repairThread.OwnWorkFolders();
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        const QString output = row->text(kResPath);
        if (isCompleted(row) && !keptOutputs.contains(output) &&
            created.contains(QDir::cleanPath(QFileInfo(output).absolutePath())))
            return true;
    }
    return false;
}

bool VideoRepairWin::awaitingAdvanceRepair() const {
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i)
        if (rowState(resultsTree->topLevelItem(i)) == RowState::AwaitingSample)
            return true;
    return false;
}

void VideoRepairWin::OnSavedMsg() {
    // The folders holding the results become the user's: no clean-up removes them.
    QStringList folders;
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        if (!isCompleted(row))
            continue;
        const QString folder = QFileInfo(row->text(kResPath)).absolutePath();
        QVideoRepairThread::KeepCreatedWorkFolder(folder);
        if (!folders.contains(folder))
            folders << folder;
    }
    UnhideRepairedFolders();
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i)
        resultsTree->topLevelItem(i)->setCheckState(kResName, Qt::Unchecked);
    Select_All->setCheckState(Qt::Unchecked);
    saveBtn->setEnabled(false);
    if (saveDialog)
        saveDialog->close();
    // The notice says where the videos are.
    for (QString& f : folders)
        f = QDir::toNativeSeparators(f);
    if (folders.size() == 1)
        showNotice(tr("The repaired videos are kept in %1.").arg(folders.first()));
    else if (folders.size() > 1)
        showNotice(tr("The repaired videos are kept in these folders:\n%1").arg(folders.join(QLatin1Char('\n'))));
    else
        showNotice(tr("There are no repaired videos to keep."), RepairSuccessDlg::Tone::Warning);
}

// Linux has no hidden attribute: the folders the repair makes are never hidden.
void VideoRepairWin::UnhideRepairedFolders() {}

void VideoRepairWin::OnBackBtnClicked() {
    if (workerBusy())
        return;
    helpTopicRepair = false;
    applySampleToAll = false;

    const bool pending = awaitingAdvanceRepair();
    questionDialog->form.label_2->setFont(ui::uiFont(10, QFont::DemiBold));
    ui::centerWidgetOnRect(questionDialog, geometry());
    const QString unsaved = unsavedWarning();
    if (pending && !unsaved.isEmpty()) {
        // Going back would delete videos: only Yes may do that.
        const auto answer = questionDialog->ask(
            unsaved + tr("Some videos still wait for Advance Repair.\nDo you want to go back anyway?"));
        if (answer != QuestionDlg::Answer::Yes)
            return;
    } else if (pending) {
        const auto answer =
            questionDialog->ask(tr("Do you want to run advance repair on the severely corrupted video before leaving "
                                   "this page?"));
        if (answer != QuestionDlg::Answer::No)
            return;
    } else {
        const auto answer = questionDialog->ask(
            unsaved + tr("This action will clear repair results.\nDo you want to go back to previous screen?"));
        if (answer != QuestionDlg::Answer::Yes)
            return;
        helpTopicRepair = true;
    }

    helpTopicPreviewSave = false;
    helpTopicAdvancedRepair = false;
    helpTopicStart = false;
    resultsShown = false;
    helpTopicAddFiles = true;
    for (QWidget* w : std::initializer_list<QWidget*>{frame_2, pushButton, ChnageLoc_Btn, Frame1_ListLabl_2,
                                                      MainString_labl, chnageLoc_Labl, BackBtn})
        w->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{AddFile_frame, AddFileBtn, fileListTree, RemoveBtn, RepairBtn,
                                                      SelectAllBtn})
        w->show();
    resultsTree->clear();
    rowButtons.clear();
    repairFiles.clear();
    repairResult = false;
    PercentLabl->setText(QStringLiteral("0%"));
    advanceRepairMode = false;

    // The results are gone from the window, and with them what this window's repairs wrote
    // and nobody kept, as the question said: never another window's videos, nor a folder
    // the user had or someone else wrote into.
    repairThread.RemoveOwnWork();
}

void VideoRepairWin::closeEvent(QCloseEvent* event) {
    if (exitDone || !closeDialog) {
        event->accept();
        return;
    }
    // Removing folders under a running copy or repair would delete what it reads.
    if (workerBusy()) {
        repairFinishDialog busy(this);
        busy.form.repairedLabl->setText(tr("Application Running! \nPlease halt the current process to Exit."));
        const QString info = ui::imagePath(uiScale, ui::kQuorrinFolders, QStringLiteral("Info.png"));
        if (!info.isEmpty())
            busy.form.label_2->setStyleSheet(QStringLiteral("border-image:url(%1);").arg(info));
        busy.exec();
        event->ignore();
        return;
    }
    const bool pending = resultsShown && awaitingAdvanceRepair();
    ui::centerWidgetOnRect(closeDialog, geometry());
    const QString unsaved = unsavedWarning();
    // No button (Escape) means stay, on either question.
    bool leave = false;
    if (pending && !unsaved.isEmpty())
        // Leaving would delete videos: only Yes may do that.
        leave = closeDialog->ask(unsaved + tr("Some videos still wait for Advance Repair.\nDo you want to exit "
                                              "anyway?")) == CloseApplicationDlg::Answer::Yes;
    else if (pending)
        leave = closeDialog->ask(unsaved + tr("Do you want to run advance repair on the severely corrupted files "
                                              "before exiting?")) == CloseApplicationDlg::Answer::No;
    else
        leave = closeDialog->ask(unsaved + tr("Are you sure you want to exit?")) == CloseApplicationDlg::Answer::Yes;
    if (!leave) {
        event->ignore();
        return;
    }

    leaveCleanly();
    DeleteChildDialogs();
    event->accept();
}

QString VideoRepairWin::unsavedWarning() const {
    // Leaving deletes what the program made: repaired videos not yet saved go with it.
    if (!resultsShown || !unsavedOutputs())
        return QString();
    return tr("Repaired videos have not been saved and will be deleted.") + QLatin1Char('\n');
}

void VideoRepairWin::leaveCleanly() {
    repairThread.RemoveOwnWork();
    if (playerProcess && playerProcess->state() != QProcess::NotRunning) {
        playerProcess->kill();
        playerProcess->waitForFinished(3000);
    }
    exitDone = true;
}

void VideoRepairWin::CloseProcess() { close(); }

void VideoRepairWin::MinimiseWin() { showMinimized(); }

void VideoRepairWin::OnClickedReferenceLinkBtn() {}
