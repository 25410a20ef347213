// Advance Repair: the sample-file request from a results row and the two sample jobs.
#include "photo/app/browse_repair_dlg.h"

#include "photo/app/batch_rows.h"
#include "photo/engine/jpg_repair.h"
#include "photo/heic/heic_decode_check.h"
#include "photo/state/global_state.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/style.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGraphicsView>
#include <QImageReader>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QTreeWidgetItem>

namespace {

using brimlow::RowStatus;
using brimlow::awaitsSample;
using brimlow::rowStatus;
using brimlow::setRowStatus;

QTreeWidgetItem* rowById(QTreeWidget* tree, int id) {
    const QString text = QString::number(id);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        if (row->text(brimlow::kResRowId) == text)
            return row;
    }
    return nullptr;
}

bool isThumbnailName(const QString& name) {
    for (const char* tag : {"_[T1]", "_[T2]", "_[T3]"})
        if (name.contains(QLatin1String(tag)))
            return true;
    return false;
}

// "width x height" of an image file, as the results tree shows resolutions.
QString resolutionText(const QString& path) {
    const QSize size = QImageReader(path).size();
    const int w = size.isValid() ? size.width() : 0;
    const int h = size.isValid() ? size.height() : 0;
    return brimlow::resolutionText(w, h);
}

// Why a sample that does not fit the photo was refused, for the row's tool tip; empty
// where the sample was not at fault.
QString misfitNote(jpg_repair::SampleMisfit misfit) {
    switch (misfit) {
    case jpg_repair::SampleMisfit::Size:
        return QCoreApplication::translate("BrowseRepairDlg",
                                           "The sample was not used: its picture size is not this photo's.");
    case jpg_repair::SampleMisfit::Tables:
        return QCoreApplication::translate(
            "BrowseRepairDlg", "The sample was not used: with its tables the photo does not read as one whole picture.");
    case jpg_repair::SampleMisfit::NoScan:
        return brimlow::noScanReason();
    case jpg_repair::SampleMisfit::None:
        break;
    }
    return QString();
}

}  // namespace

// The refused sample's reason on the result row's name and link; an empty note clears it.
void BrowseRepairDlg::showSampleRefusal(int id, const QString& note) {
    QMetaObject::invokeMethod(this, [this, id, note] {
        QTreeWidgetItem* row = rowById(resultsTree, id);
        if (!row)
            return;
        row->setToolTip(brimlow::kResName, note);
        if (QWidget* link = resultsTree->itemWidget(row, brimlow::kResType))
            link->setToolTip(note);
    }, Qt::QueuedConnection);
}

void BrowseRepairDlg::MakeSampleDialog() {
    auto* ref = new ReferenceFileDlg(this, QString());
    gState.referenceFileDlg = ref;
    connect(ref->RefRepairBtn, &QPushButton::clicked, this, &BrowseRepairDlg::ReferenceRepairProcess);
    connect(ref->refe_CheckBox, &QCheckBox::clicked, this, &BrowseRepairDlg::OnRefe_CheckBoxClicked);
}

void BrowseRepairDlg::OnClickAddReference(unsigned int id) {
    GlobalState& s = gState;
    s.stopRequested = 0;
    // A request starts without the sample of an earlier one.
    s.jpegSampleMode = 0;
    s.heicSampleMode = 0;
    s.applySampleToAll = 0;
    s.sampleFilePath.clear();
    graphicsView->hide();
    Preview_Label->clear();
    Preview_Label->show();
    ReferenceFileDlg* ref = s.referenceFileDlg;
    if (ref)
        ref->ResetSample();

    s.advanceRepairRowId = int(id);
    sampleTargetPaths.clear();
    sampleTargetRows.clear();
    s.fileSuffix.clear();
    // The pressed button's own row, never another row of the same name.
    QString path;
    if (QTreeWidgetItem* row = rowById(resultsTree, int(id)); row && awaitsSample(rowStatus(row))) {
        path = row->text(brimlow::kResSource);
        sampleTargetPaths << path;
        sampleTargetRows << int(id);
        s.fileSuffix = QFileInfo(path).suffix();
    }

    delete advancedRepairDlg;
    advancedRepairDlg = new AdvancedRepairDlg(this, QString(), ref);
    advancedRepairDlg->label->setFont(ui::uiFont(10, QFont::Bold));
    int tiles = 0;
    if (photoui::isHeicName(s.fileSuffix)) {
        // Also leaves the file's layout flags set for the HEIC sample rebuild.
        jpg_repair engine;
        tiles = engine.CountSampleTiles(path);
    }
    const QString text = photoui::advanceRepairText(s.fileSuffix, tiles);
    if (!text.isEmpty())
        advancedRepairDlg->label->setText(text);
    ui::centerWidgetOnRect(advancedRepairDlg, geometry());
    // Next ends the introduction with the sample dialog set up; it runs after, never
    // inside the introduction's modal loop.
    if (advancedRepairDlg->exec() == QDialog::Accepted && ref)
        ref->exec();
}

void BrowseRepairDlg::OnRefe_CheckBoxClicked() {
    const ReferenceFileDlg* ref = gState.referenceFileDlg;
    gState.applySampleToAll = ref && ref->refe_CheckBox->isChecked() ? 1 : 0;
}

void BrowseRepairDlg::ReferenceRepairProcess() {
    if (gState.jpegSampleMode != 0 && gState.applySampleToAll != 0) {
        // Every failed JPEG of the run; other kinds need their own sample.
        sampleTargetPaths.clear();
        sampleTargetRows.clear();
        for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
            QTreeWidgetItem* row = resultsTree->topLevelItem(i);
            const QString path = row->text(brimlow::kResSource);
            if (awaitsSample(rowStatus(row)) && photoui::isJpegName(QFileInfo(path).suffix())) {
                sampleTargetPaths << path;
                sampleTargetRows << row->text(brimlow::kResRowId).toInt();
            }
        }
    }
    // The request is handed over: the sample dialog's modal run ends here.
    if (gState.referenceFileDlg)
        gState.referenceFileDlg->close();
    StartRepairWorker();
}

// --- the jobs, on the repair worker. The targets were fixed on the GUI thread before the
// start; every change of a row is posted back to the GUI thread, in order with the signals.

namespace {

// The position of the row's button in rowButtons, or -1.
int buttonIndex(const QList<CustomButton*>& buttons, int id) {
    for (int i = 0; i < buttons.size(); ++i)
        if (buttons[i] && int(buttons[i]->ID) == id)
            return i;
    return -1;
}

// What every sample job tells the window first: the running texts, the results page and
// the progress widgets.
void announceSampleJob(BrowseRepairDlg* window) {
    emit window->ShowString();
    emit window->displayItem();
    emit window->EnableProgressBar();
    emit window->ShowProgress();
}

}  // namespace

void BrowseRepairDlg::RepairJpegWithSample() {
    GlobalState& s = gState;
    announceSampleJob(this);

    const QStringList paths = sampleTargetPaths;
    const QList<int> ids = sampleTargetRows;
    const QString sample = s.sampleFilePath;
    const QString work = s.workFolderPath;
    if (s.applySampleToAll != 0) {
        QMetaObject::invokeMethod(this, [this, ids] {
            for (int id : ids)
                if (QTreeWidgetItem* row = rowById(resultsTree, id))
                    setRowStatus(row, RowStatus::AwaitingSample);
        }, Qt::QueuedConnection);
    }
    const int total = paths.size();
    int made = 0, nothingLeft = 0;
    emit Showlabel();
    emit SetProgressBarValue(unsigned(total));

    for (int k = 1; k <= total; ++k) {
        const QString target = paths[k - 1];
        const int id = ids.value(k - 1, -1);
        sampleRepairSucceeded = false;
        QMetaObject::invokeMethod(this, [this, id] {
            if (QTreeWidgetItem* row = rowById(resultsTree, id))
                setRowStatus(row, RowStatus::SampleTried);
        }, Qt::QueuedConnection);

        jpg_repair engine;
        const bool ok = engine.RebuildJpegFromSample(sample, target);
        sampleRepairSucceeded = ok;
        if (!ok) {
            // The row says why the sample was refused; it keeps its link for another, unless
            // nothing of the photo is left for any sample to read.
            showSampleRefusal(id, misfitNote(engine.sampleMisfit));
            if (engine.sampleMisfit == jpg_repair::SampleMisfit::NoScan) {
                ++nothingLeft;
                QMetaObject::invokeMethod(this, [this, id] {
                    if (QTreeWidgetItem* row = rowById(resultsTree, id))
                        setRowStatus(row, RowStatus::NoOutput);
                    const int index = buttonIndex(rowButtons, id);
                    if (index >= 0)
                        emit showCustomButton(unsigned(index));
                }, Qt::QueuedConnection);
            }
            continue;
        }
        ++made;

        if (s.stopRequested != 0)
            break;
        const QString text = repairingText(k, total);
        const QString percent = QString::number(unsigned(100 * k) / unsigned(total)) + QStringLiteral(" %");
        emit ShowProgressLabel(text, percent);
        if (stopped())
            break;
        if (total == 1)
            emit SetOverAllProgress(1);
        else
            emit SetOverAllProgressOne(unsigned(k));

        const QString name = QFileInfo(target).fileName();
        QMetaObject::invokeMethod(this, [this, id] {
            const int index = buttonIndex(rowButtons, id);
            if (index >= 0)
                emit showCustomButton(unsigned(index));
        }, Qt::QueuedConnection);
        if (s.stopRequested != 0 || !photoui::isJpegName(QFileInfo(name).suffix()))
            continue;
        const bool thumbnail = isThumbnailName(name);
        const QString image = thumbnail ? work + QStringLiteral("/Thumbnail Repaired/") + name
                                        : work + QLatin1Char('/') + name;
        const QString resolution = resolutionText(image);
        const int lost = s.rowsLost.value(name);
        if (s.stopRequested != 0)
            continue;
        QMetaObject::invokeMethod(this, [this, id, name, resolution, thumbnail, lost] {
            QTreeWidgetItem* row = rowById(resultsTree, id);
            if (!row)
                return;
            auto* child = new QTreeWidgetItem(row);
            child->setCheckState(0, Qt::Checked);
            // An earlier sample's refusal goes from the row and its link.
            row->setToolTip(brimlow::kResName, QString());
            if (QWidget* link = resultsTree->itemWidget(row, brimlow::kResType))
                link->setToolTip(QString());
            if (thumbnail) {
                child->setText(brimlow::kResType, tr("Thumbnail"));
            } else {
                // A picture with rows lost is never labelled like a whole one.
                setRowStatus(row, RowStatus::Repaired);
                child->setText(brimlow::kResType, lost > 0 ? tr("Partly repaired") : tr("Repaired"));
                brimlow::setOutputKind(child, lost > 0 ? brimlow::OutputKind::MainPartly : brimlow::OutputKind::MainWhole);
                if (lost > 0) {
                    const QString note = brimlow::lostRowsNote(lost);
                    child->setIcon(brimlow::kResType, brimlow::lostRowsMark(gState.uiScale));
                    child->setToolTip(brimlow::kResName, note);
                    child->setToolTip(brimlow::kResType, note);
                }
                setRowStatus(child, RowStatus::Output);
            }
            child->setText(brimlow::kResName, QString(name).remove(QLatin1Char('/')));
            child->setText(brimlow::kResResolution, resolution);
            child->setIcon(brimlow::kResName, gState.fileIcons[0]);
            emit ExpandThumb(row);
            // The result carries the tick from now on.
            row->setData(0, Qt::CheckStateRole, QVariant());
        }, Qt::QueuedConnection);
    }
    // Another sample is no advice for photos that have nothing left to read.
    const bool noSampleHelps = made == 0 && nothingLeft == total;
    reportRunEnd(s.stopRequested != 0                 ? RunEnd::Stopped
                 : made == 0 && !noSampleHelps ? RunEnd::SampleDidNotHelp
                                               : RunEnd::Completed);
    emit CompletionMsgBox();
}

void BrowseRepairDlg::RepairHeicWithSample() {
    GlobalState& s = gState;
    announceSampleJob(this);

    const QString damaged = sampleTargetPaths.value(0);
    const int id = sampleTargetRows.value(0, -1);
    bool ok = false;
    QString name;  // the output's own name: another row's output may hold the file's
    jpg_repair engine;
    if (!damaged.isEmpty()) {
        name = engine.RebuildHeicFromSample(damaged, s.sampleFilePath);
        ok = !name.isEmpty() && engine.CopyHeicTiles(name);
        // Only a written file is a repair: the row otherwise keeps its link for another try.
        const QFileInfo output(s.workFolderPath + QStringLiteral("/HEIC_Repaired/") + name);
        ok = ok && output.isFile() && output.size() > 0;
    }
    // The row says why the sample was refused, as a JPEG row does (it keeps its link for
    // another); a repair clears an earlier sample's refusal.
    showSampleRefusal(id, ok ? QString() : misfitNote(engine.sampleMisfit));
    if (ok) {
        // Labelled as the batch labels a HEIC output: a cut file's is partly repaired.
        const QString output = brimlow::heicOutputPath(s.workFolderPath, name);
        const QSize size = heic::primaryImageSize(output);
        const int lost = s.rowsLost.value(name);
        const brimlow::OutputChild c =
            brimlow::labelOutputs(QStringLiteral("HEIC"), {{name, std::max(0, size.width()), std::max(0, size.height()),
                                                           lost, lost > 0 && heic::shownQuarterTurned(output),
                                                           false, s.picturesLost.value(name)}})
                .children.value(0);
        QMetaObject::invokeMethod(this, [this, id, c] {
            QTreeWidgetItem* row = rowById(resultsTree, id);
            if (!row)
                return;
            auto* child = new QTreeWidgetItem(row);
            setRowStatus(row, RowStatus::Repaired);
            child->setText(brimlow::kResName, c.name);
            child->setText(brimlow::kResType, c.kind);
            child->setText(brimlow::kResResolution, c.resolution);
            if (!c.lostNote.isEmpty()) {
                child->setIcon(brimlow::kResType, brimlow::lostRowsMark(gState.uiScale));
                child->setToolTip(brimlow::kResName, c.lostNote);
                child->setToolTip(brimlow::kResType, c.lostNote);
            }
            setRowStatus(child, RowStatus::Output);
            brimlow::setOutputKind(child, c.output);
            child->setIcon(brimlow::kResName, gState.fileIcons[1]);
            child->setCheckState(0, Qt::Checked);
            const int index = buttonIndex(rowButtons, id);
            if (index >= 0)
                emit showCustomButton(unsigned(index));
            emit ExpandThumb(row);
        }, Qt::QueuedConnection);
    }
    reportRunEnd(s.stopRequested != 0 ? RunEnd::Stopped : ok ? RunEnd::Completed : RunEnd::SampleDidNotHelp);
    emit CompletionMsgBox();
}
