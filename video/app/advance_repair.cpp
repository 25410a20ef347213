// Advance Repair with a sample file, and the preview of a repaired video.
#include "video/app/video_repair_win.h"

#include "video/app/results_rows.h"

#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_state.h"
#include "video/ui/advance_repair_dlg.h"
#include "video/ui/repair_success_dlg.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidgetItem>

using namespace resultsrows;

namespace {


bool isMplayer(const QString& program) {
    return QFileInfo(program).fileName().startsWith(QLatin1String("mplayer"));
}

// The player reads a leading "-" as an option; a name like that is handed over as a
// relative path instead, so a file can never switch on a player option.
QString asPlayerFile(const QString& text) {
    return text.startsWith(QLatin1Char('-')) ? QStringLiteral("./") + text : text;
}


}  // namespace

bool VideoRepairWin::workerBusy() { return busyFlag || repairThread.isRunning() || saveThread.isRunning(); }

void VideoRepairWin::ensureAdvanceRepairDialogs() {
    if (referenceFileDialog)
        return;
    referenceFileDialog = new ReferenceFileDlg(this, QString());
    // The window's own worker takes the sample (under its lock); a run keeps the copy it
    // took when it started.
    referenceFileDialog->sampleChosen = [this](const QString& path) { repairThread.SetReferenceFile(path); };
    connect(referenceFileDialog->RefRepairBtn, &QPushButton::clicked, this, &VideoRepairWin::OnRepairRefrenceFile);
    connect(referenceFileDialog->refe_CheckBox, &QCheckBox::clicked, this, &VideoRepairWin::OnRefe_CheckBoxClicked);
}

// Same-format rows: waiting rows whose source suffix is the sample's, in any letter case.
static QStringList sameFormatRows(MyTreeWidget* tree, const QString& sample) {
    QStringList files;
    if (!tree || sample.isEmpty())
        return files;
    const QString suffix = QFileInfo(sample).suffix().toLower();
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = tree->topLevelItem(i);
        if (rowState(row) == RowState::AwaitingSample &&
            QFileInfo(row->text(kResSource)).suffix().toLower() == suffix)
            files << row->text(kResSource);
    }
    return files;
}

void VideoRepairWin::OnRefe_CheckBoxClicked() {
    applySampleToAll = referenceFileDialog && referenceFileDialog->refe_CheckBox->isChecked();
    sameFormatFiles = sameFormatRows(resultsTree, chosenSamplePath);
}

void VideoRepairWin::restyleRows() {
    const QFont statusFont = ui::uiFont(10, QFont::DemiBold);
    for (int i = 0; i < resultsTree->topLevelItemCount() && !stopFlag; ++i) {
        QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        CustomButton* link = i < rowButtons.size() ? rowButtons.at(i).button : nullptr;
        const RowState state = rowState(row);
        if (state != RowState::Repaired && state != RowState::AwaitingSample)
            continue;
        const bool done = state == RowState::Repaired;
        row->setTextAlignment(kResStatus, Qt::AlignVCenter);
        row->setForeground(kResStatus, QColor(QStringLiteral("gray")));
        row->setFont(kResStatus, statusFont);
        row->setText(kResStatus, statusText(state));
        if (!done) {
            setRowState(row, state);
            row->setCheckState(kResName, Qt::Unchecked);
        }
        if (link) {
            link->setStyleSheet(done ? QStringLiteral("text-align:left;") : QStringLiteral("text-align: left;"));
            setCaption(link, Qt::gray);
            link->setFont(linkFont());
            link->setText(done ? tr("Preview") : tr("Advance Repair"));
            fitLinkToText(link);
            link->show();
        }
    }
    fitResultsColumns();
}

void VideoRepairWin::OnRepairRefrenceFile() {
    // A second start would stop the run in progress instead of queueing.
    if (workerBusy())
        return;
    stopFlag = false;
    advanceRepairMode = true;
    languageButton2->setEnabled(false);
    UpdateBtn_2->setEnabled(false);
    PercentLabl->setText(QStringLiteral("0%"));
    const bool fromSampleDialog = referenceFileDialog && referenceFileDialog->isVisible();
    if (referenceFileDialog)
        referenceFileDialog->hide();

    // Built now, from the sample chosen last: a Browse after the box was ticked counts.
    QStringList job;
    if (applySampleToAll) {
        sameFormatFiles = sameFormatRows(resultsTree, chosenSamplePath);
        job = sameFormatFiles;
    } else if (!advanceRepairFile.isEmpty()) {
        job << advanceRepairFile;
    }

    restyleRows();
    if (advanceRepairMode) {
        stringLabl->setText(tr("Advance Repair Running"));
        stringLabl_2->setText(tr("Please wait while the 'Advance Repair' process is running."));
    }
    if (job.isEmpty()) {
        // The finish notice is modal: it follows the sample dialog's own modal run.
        if (fromSampleDialog)
            finishAfterSampleDialog = true;
        else
            OnRepairFinish();
        return;
    }
    for (const QString& file : std::as_const(job)) {
        const QString name = QFileInfo(file).fileName();
        for (int i = 0; i < resultsTree->topLevelItemCount(); ++i)
            if (resultsTree->topLevelItem(i)->text(kResName) == name)
                resultsTree->topLevelItem(i)->setCheckState(kResName, Qt::Checked);
    }
    // No Advance Repair link may start a second request while this one runs; the end of
    // the run enables the links again.
    for (const RowButton& r : std::as_const(rowButtons))
        if (r.button)
            r.button->setEnabled(false);
    advanceJob = job;
    StartRepairRun(job, 1);
}

void VideoRepairWin::startPlayer(const QStringList& arguments) {
    if (playerPath.isEmpty()) {
        showNotice(tr("No video player was found to preview the video."), RepairSuccessDlg::Tone::Warning);
        return;
    }
    if (!playerProcess) {
        playerProcess = new QProcess(this);
        // Nobody reads the player's chatter; a full pipe must never stall it.
        playerProcess->setStandardOutputFile(QProcess::nullDevice());
        playerProcess->setStandardErrorFile(QProcess::nullDevice());
    }
    // One player at a time: a new preview replaces the one still open.
    if (playerProcess->state() != QProcess::NotRunning) {
        playerProcess->kill();
        playerProcess->waitForFinished(3000);
    }
    playerProcess->start(playerPath, arguments, QIODevice::ReadWrite);
    if (!playerProcess->waitForStarted(3000))
        showNotice(tr("The video player could not be started."), RepairSuccessDlg::Tone::Error);
}

void VideoRepairWin::PlayFile(QString file) {
    const QString f = asPlayerFile(file);
    startPlayer(isMplayer(playerPath) ? QStringList{QStringLiteral("-nofs"), QStringLiteral("1"), f} : QStringList{f});
}

// The row's repaired video, as its Preview link plays it; a row without one has nothing
// to preview.
void VideoRepairWin::OnDoubleClicked(QTreeWidgetItem* item, int) {
    if (!item || rowState(item) != RowState::Repaired || workerBusy())
        return;
    PlayFile(item->text(kResPath));
}

void VideoRepairWin::OnClickPreviewBtn(unsigned int id) {
    helpTopicPreviewSave = true;
    helpTopicAdvancedRepair = false;
    helpTopicRepair = false;
    helpTopicStart = false;
    helpTopicAddFiles = false;
    repairFiles.clear();
    for (int i = 0; i < rowButtons.size() && i < resultsTree->topLevelItemCount(); ++i) {
        if (rowButtons.at(i).id != id)
            continue;
        const QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        if (rowState(row) == RowState::Repaired)
            PlayFile(row->text(kResPath));
        else if (rowState(row) == RowState::AwaitingSample)
            repairFiles << rowButtons.at(i).sourcePath;
    }
    if (repairFiles.isEmpty() || repairFiles.first().isEmpty() || workerBusy())
        return;
    ensureAdvanceRepairDialogs();
    referenceFileDialog->ResetSample();
    delete advancedRepairDialog;
    advancedRepairDialog = new AdvancedRepairDlg(this, repairFiles.first(), referenceFileDialog);
    ui::centerWidgetOnRect(advancedRepairDialog, geometry());
    advancedRepairDialog->exec();
    // The sample dialog runs once the introduction's own modal run has ended.
    if (!advancedRepairDialog->nextChosen())
        return;
    finishAfterSampleDialog = false;
    referenceFileDialog->exec();
    if (finishAfterSampleDialog) {
        finishAfterSampleDialog = false;
        OnRepairFinish();
    }
}
