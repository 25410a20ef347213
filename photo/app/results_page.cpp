// The results page: preview, thumbnail toggle, select-all, Back and the completion message.
#include "photo/app/batch_rows.h"
#include "photo/app/browse_repair_dlg.h"
#include "photo/engine/temp_wiper.h"
#include "photo/state/global_state.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/dialog_geometry.h"
#include "photo/ui/message_dialog.h"
#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QFileInfo>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QTreeWidgetItemIterator>
#include <memory>

using brimlow::RowStatus;

namespace {

// Shows the placeholder of the family; a scale or language without one keeps the old picture.
void showPlaceholder(QLabel* label, brimlow::Placeholder family) {
    const QString path = brimlow::placeholderPath(family, gState.uiScale, photoui::currentLanguage());
    if (!path.isEmpty())
        label->setPixmap(ui::picture(path));
}

}  // namespace

// Swaps the file list in frame for the results in frame2 as a run starts. OnCompletionMsgBox later
// ends the running state begun here (painting, Stop button), and OnClickedBackBtn brings the file
// list back.
void BrowseRepairDlg::DisplaySavedItems() {
    gState.resultsPageShown = 1;
    startRunPainting();
    frame->hide();
    Preview_Label->show();
    frame2->show();
    SaveRepairBtn->hide();
    StopRepairProcessBtn->show();
    StopRepairProcessBtn->setEnabled(true);
}

// Folds or unfolds the clicked row, works out again whether Save may be pressed, and shows the
// row's picture. The first two happen even when there is no work folder to load a picture from.
void BrowseRepairDlg::OnItemClicked(QTreeWidgetItem* item, int) {
    if (!item)
        return;
    item->setExpanded(!item->isExpanded());
    if (brimlow::rowStatus(item) == RowStatus::Failed)
        SaveRepairBtn->setEnabled(true);
    const int ticked = refreshSelectAll();
    // A row without a tick box holds an invalid variant as its check state. If no row has a box
    // there is nothing to choose from, and Save is enabled without a tick.
    bool tickable = false;
    for (QTreeWidgetItemIterator it(resultsTree); *it && !tickable; ++it)
        tickable = (*it)->data(0, Qt::CheckStateRole).isValid();
    SaveRepairBtn->setEnabled(ticked > 0 || !tickable);

    const QString work = gState.workFolderPath;
    if (work.isEmpty())
        return;
    const QString name = item->text(brimlow::kResName);
    // Thumbnails lie in a subfolder of the work folder and are told apart by their name alone;
    // other outputs lie in the folder itself.
    const QString path = brimlow::isThumbnailName(name, Qt::CaseInsensitive)
                             ? work + QStringLiteral("/Thumbnail Repaired/") + name
                             : work + QLatin1Char('/') + name;
    const QString type = QFileInfo(name).completeSuffix().toUpper();
    // Only output rows are pictures; the header check keeps a lying size from being decoded.
    const QImage image = brimlow::rowStatus(item) == RowStatus::Output ? brimlow::loadOutputImage(path) : QImage();
    if (image.isNull()) {
        showPlaceholder(Preview_Label, brimlow::isHeifSuffix(type) ? brimlow::Placeholder::NotSupported
                                                                      : brimlow::Placeholder::NoPreview);
        Preview_Label->show();
        // Over the preview, under the tree: the two overlap where the tree's scroll bar is.
        Preview_Label->stackUnder(resultsTree);
        return;
    }
    const QPixmap pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB16));
    const int w = image.width();
    const int h = image.height();
    const float s = gState.uiScale;
    const int viewW = ui::S(420, s);
    const int viewH = ui::S(310, s);
    graphicsView->setFixedSize(viewW, viewH);
    // The old scene is deleted only after the view has the new one. Scenes are children of the
    // view, so without that delete each click would leave one behind until the view itself is
    // gone.
    QGraphicsScene* old = graphicsView->scene();
    auto* scene = new QGraphicsScene(graphicsView);
    Preview_Label->hide();
    QRectF fit;
    // A large photo is first reduced to the box: 4000 x 3000 at scale 1 becomes 413 x 310 and is
    // then fitted by its own bounds. A small one, say 160 x 120, keeps its size and fit is the
    // whole box, so fitInView does not blow it up to fill the view.
    if (w >= 420 || h >= 310) {
        scene->addPixmap(pixmap.scaled(viewW, viewH, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        fit = scene->itemsBoundingRect();
    } else {
        scene->addPixmap(pixmap.scaled(w, h, Qt::KeepAspectRatio, Qt::SmoothTransformation));
        fit = QRectF(0, 0, 420 * double(s), 310 * double(s));
    }
    graphicsView->setScene(scene);
    delete old;
    // Shown first: a hidden view keeps its old viewport size and would fit to that.
    graphicsView->show();
    // The photo keeps its shape: a portrait one stands in the landscape box, never stretched.
    graphicsView->fitInView(fit, Qt::KeepAspectRatio);
}

// Sets the select-all box from the rows and returns the number of ticked outputs, by which
// OnItemClicked enables Save. A ticked Stopped row counts for the box but not for the result: two
// outputs and one Stopped row, all ticked, show a full tick and return 2.
int BrowseRepairDlg::refreshSelectAll() {
    // Only rows with a tick box count: a file row never has one, whatever its status.
    int tickable = 0, ticked = 0, outputs = 0;
    for (QTreeWidgetItemIterator it(resultsTree); *it; ++it) {
        const RowStatus status = brimlow::rowStatus(*it);
        if (!(*it)->data(0, Qt::CheckStateRole).isValid() ||
            (status != RowStatus::Output && status != RowStatus::Stopped))
            continue;
        const bool checked = (*it)->checkState(0) == Qt::Checked;
        ++tickable;
        ticked += checked;
        outputs += checked && status == RowStatus::Output;
    }
    // The third state shows a mixed choice: 1 of 3 ticked is partial, 3 of 3 checked, 0 of 3
    // unchecked. With no tickable row at all, 0 equals 0 and the box is checked.
    checkBox1_2->setTristate(true);
    if (ticked > 0 && ticked < tickable)
        checkBox1_2->setCheckState(Qt::PartiallyChecked);
    else if (ticked == tickable)
        checkBox1_2->setCheckState(Qt::Checked);
    else
        checkBox1_2->setCheckState(Qt::Unchecked);
    return outputs;
}

// Changes only which rows are visible. Hidden rows stay in the tree with their ticks, and
// refreshSelectAll still counts them.
void BrowseRepairDlg::OnThumbnailHideChkBox(bool checked) {
    if (checked) {
        ShowLabl->setEnabled(true);
        for (QTreeWidgetItemIterator it(resultsTree); *it; ++it)
            if (!(*it)->text(brimlow::kResResolution).isEmpty())
                (*it)->setHidden(false);
        return;
    }
    ShowLabl->show();
    ShowLabl->setEnabled(true);
    for (QTreeWidgetItemIterator it(resultsTree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        if (row->childCount() == 0)
            continue;
        // A repaired file keeps its first output in sight. Under a file of another status the
        // first output is hidden here, but the test for fewer than two children brings it back
        // when it is the only child.
        const RowStatus s = brimlow::rowStatus(row);
        QTreeWidgetItem* first = row->child(0);
        if (s == RowStatus::Repaired)
            first->setHidden(false);
        else if (brimlow::rowStatus(first) == RowStatus::Output)
            first->setHidden(true);
        if (row->childCount() < 2) {
            first->setHidden(false);
            continue;
        }
        // The further outputs (thumbnails, smaller previews) hide; the first stays.
        for (int k = 1; k < row->childCount() && k < 5; ++k) {
            QTreeWidgetItem* child = row->child(k);
            if (brimlow::rowStatus(child) == RowStatus::Output)
                child->setHidden(true);
            else if (s == RowStatus::Repaired)
                child->setHidden(false);
        }
    }
}

// Gives the rows the state of the select-all box and takes the tick box away from those that
// cannot be chosen.
void BrowseRepairDlg::OnSaveCheckBoxbtnClicked(bool checked) {
    gState.applySampleToAll = 0;
    // With the third state off, the user's clicks go only between checked and unchecked;
    // refreshSelectAll turns it on again.
    if (checkBox1_2->isTristate())
        checkBox1_2->setTristate(false);
    bool saveable = false;
    for (QTreeWidgetItemIterator it(resultsTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const RowStatus status = brimlow::rowStatus(item);
        // A file row itself is never saved: only its outputs are.
        if (!item->parent() || status == RowStatus::Failed || status == RowStatus::Repaired ||
            status == RowStatus::AwaitingSample)
            item->setData(0, Qt::CheckStateRole, QVariant());
        else
            item->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
        // The empty QVariant above removes the tick box altogether instead of unticking it.
        // checkState then reads as unchecked, so such rows do not make Save available, and neither
        // do ticked Stopped rows.
        saveable = saveable || (item->checkState(0) == Qt::Checked && status != RowStatus::Stopped);
    }
    SaveRepairBtn->setEnabled(saveable);
}

// Unless the answer is Yes, it returns before the results or the page have been touched. After a
// Yes it drops what the run left behind and restores the file list page.
void BrowseRepairDlg::OnClickedBackBtn() {
    // Cleared before every showing: only a Yes pressed in this showing goes back.
    gState.clickedButtonName.clear();
    ui::centerWidgetOnRect(backDialog, geometry());
    backDialog->exec();
    if (gState.clickedButtonName != QLatin1String("YesBtn")) {
        backDialog->close();
        return;
    }
    GlobalState& s = gState;
    // Adding files becomes the one topic set among the five. helpTopicStart has to be 0, because
    // OnHelp tests it first and would open its page instead.
    s.helpTopicAddFiles = 1;
    s.heicSampleMode = 0;
    s.helpTopicStart = 0;
    s.helpTopicRepair = 0;
    s.helpTopicPreviewSave = 0;
    s.helpTopicAdvancedRepair = 0;
    Preview_Label->clear();
    rowButtons.clear();  // the buttons belong to the tree and go with its rows
    s.jpegSampleMode = 0;
    hasSelectableResults = false;
    // Deletes the rows together with their buttons, so rowButtons had to be emptied first:
    // ShowRowOutcome walks that list and would read dead pointers.
    resultsTree->clear();
    graphicsView->hide();
    frame2->hide();
    label_7->setText(QString());
    s.repairedFiles.clear();
    s.rowsLost.clear();
    s.picturesLost.clear();
    checkBox1->setEnabled(true);
    label_2->setEnabled(true);
    AddFilesBtnN->show();
    RemovFileBtnN->show();
    RemovFileBtnN->setEnabled(true);
    StartRepairFilesBtnN->show();
    StartRepairFilesBtnN->setEnabled(true);
    s.resultsPageShown = 0;
    frame->show();
    UpdateBtn->setEnabled(true);
    s.invalidFileCount = 0;
    // Comes last, when the rows and the preview that refer to files in the work folder are gone.
    if (!s.workFolderPath.isEmpty())
        TempWiper().WipeTempFolder(s.workFolderName);
}

// Counts top-level rows only, one for each file; outputs are their children. Partly repaired and
// undamaged files also have the status Repaired, so their tests must come before the plain one. A
// file lands in at most one group, and some statuses in none, so the groups can add up to less
// than files.
BrowseRepairDlg::RunCounts BrowseRepairDlg::countRows(QTreeWidget* tree) {
    RunCounts c;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        const RowStatus status = brimlow::rowStatus(tree->topLevelItem(i));
        ++c.files;
        if (status == RowStatus::Repaired && brimlow::onlyPartlyRepaired(tree->topLevelItem(i)))
            ++c.partly;
        else if (status == RowStatus::Repaired && brimlow::foundUndamaged(tree->topLevelItem(i)))
            ++c.undamaged;
        else if (status == RowStatus::Repaired)
            ++c.repaired;
        else if (brimlow::awaitsSample(status))
            ++c.needSample;
        else if (status == RowStatus::NoOutput)
            ++c.failed;
    }
    return c;
}

// Builds the message without showing it. The caller owns the result; OnCompletionMsgBox holds it
// in a unique_ptr.
repairFinishDialog* BrowseRepairDlg::MakeCompletionMessage(QWidget* parent, RunEnd end, const QString& summary,
                                                         const RunCounts& counts) {
    auto* message = new repairFinishDialog(parent);
    QString text;
    QString picture;  // the tick of the form unless the run fell short
    // A file found undamaged is no repair, nor a shortfall.
    const int done = counts.repaired + counts.undamaged;
    // With 5 files, 3 repaired, 1 undamaged and 1 partly give done 4, and 4 + 1 is 5, so the text
    // below speaks of repairs in part. If the fifth failed instead, 4 falls short of 5 and the
    // text says that some could not be repaired.
    const bool allRepaired = counts.files > 0 && done == counts.files;
    switch (end) {
    case RunEnd::Stopped:
        message->label_8->setText(tr("Repair Stopped"));
        text = tr("Repair process stopped.\n\nFiles that were not processed are marked 'Aborted'.");
        picture = QStringLiteral("info.png");
        break;
    case RunEnd::SampleDidNotHelp:
        message->label_8->setText(tr("Advance Repair"));
        text = tr("No repaired photo could be made with this sample file.\n\n"
                  "Try another photo taken with the same camera.");
        picture = QStringLiteral("info.png");
        break;
    case RunEnd::Completed:
        if (allRepaired || counts.files == 0) {
            text = tr("Repair process completed.\n\nThumbnails are listed as 'filename_Tx' if available.\n"
                      "Thumbnails are small sized images of large JPEGs.");
        } else if (done + counts.partly == counts.files) {
            // Every photo gave a picture, but damage took part of some of them.
            message->label_8->setText(tr("Repair Incomplete"));
            text = tr("Some photos could be repaired only in part: damage took part of the picture.");
            picture = QStringLiteral("Warning.png");
        } else if (done + counts.partly > 0) {
            message->label_8->setText(tr("Repair Incomplete"));
            text = tr("Some photos could not be repaired.");
            picture = QStringLiteral("Warning.png");
        } else if (counts.needSample > 0) {
            message->label_8->setText(tr("Repair Incomplete"));
            text = tr("No photo could be repaired yet. Click 'Advance Repair' on a photo's row to repair it "
                      "with a sample photo from the same camera.");
            picture = QStringLiteral("Warning.png");
        } else {
            message->label_8->setText(tr("Repair Failed"));
            text = tr("No photo could be repaired.");
            picture = QStringLiteral("Error.png");
        }
        break;
    }
    const QString folder = photoui::scaleFolderPrefix();
    if (!picture.isEmpty() && !folder.isEmpty())
        message->label_2->setPixmap(ui::picture(folder + picture));
    // The counts are left out for an empty run and for a sample that did not help. The line for
    // repaired files appears even at 0 and counts full repairs only; the other groups appear only
    // when above 0.
    if (counts.files > 0 && end != RunEnd::SampleDidNotHelp) {
        QStringList lines{tr("Repaired: %1 of %2").arg(counts.repaired).arg(counts.files)};
        if (counts.partly > 0)
            lines << tr("Partly repaired: %1").arg(counts.partly);
        if (counts.undamaged > 0)
            lines << tr("No damage found: %1").arg(counts.undamaged);
        if (counts.needSample > 0)
            lines << tr("Need Advance Repair: %1").arg(counts.needSample);
        if (counts.failed > 0)
            lines << tr("Failed: %1").arg(counts.failed);
        text += QStringLiteral("\n\n") + lines.join(QLatin1Char('\n'));
    }
    // The run's counts of invalid files and absent thumbnails, under the message.
    if (!summary.isEmpty())
        text += QStringLiteral("\n") + summary;
    message->repairedLabl->setText(text);
    message->fitMessage();
    return message;
}

// Hands the assignment to the GUI side instead of writing runEnd here, because finishedHeading and
// OnCompletionMsgBox read it there. It has to be posted before the completion message for that
// message to show this run's end.
void BrowseRepairDlg::reportRunEnd(RunEnd end) {
    postToGui([this, end] { runEnd = end; });
}

QString BrowseRepairDlg::finishedHeading() const {
    switch (runEnd) {
    case RunEnd::Stopped:
        return tr("Repair process stopped.");
    case RunEnd::SampleDidNotHelp:
        return tr("The sample file did not help.");
    case RunEnd::Completed:
        break;
    }
    return tr("Repair process completed.");
}

void BrowseRepairDlg::ShowRowOutcome(QTreeWidgetItem* item) {
    // Only file rows carry a button. An empty cell converts to 0, so a row without the mark leaves
    // here.
    if (item->text(brimlow::kResFileRow).toUInt() != 1)
        return;
    const unsigned id = item->text(brimlow::kResRowId).toUInt();
    CustomButton* button = nullptr;
    for (CustomButton* b : rowButtons)
        if (b->ID == id)
            button = b;
    if (!button)
        return;
    QFont underlined = ui::uiFont(10);
    underlined.setUnderline(true);
    // A red word the user cannot press; the tool tip, when there is one, says why.
    auto showWord = [&](const QString& word, const QString& tip) {
        button->setText(QString());
        button->setFont(underlined);
        button->setStyleSheet(QStringLiteral("text-align: left;"));
        brimlow::setButtonTextColour(button, Qt::red);
        button->setText(word);
        button->setToolTip(tip);
        button->show();
        button->setEnabled(false);
    };
    const RowStatus status = brimlow::rowStatus(item);
    if (brimlow::awaitsSample(status)) {
        button->setText(QString());
        button->setStyleSheet(QStringLiteral("Text-align:left;background:transparent"));
        button->setText(tr("Advance Repair"));
        button->setFont(underlined);
        // After the sheet, which would otherwise repolish the colour away.
        brimlow::setButtonTextColour(button, Qt::blue);
        button->show();
        button->setEnabled(true);
    } else if (status == RowStatus::Repaired || status == RowStatus::Output) {
        button->setText(QString());
        button->hide();
        button->setEnabled(false);
    } else if (status == RowStatus::NoOutput) {
        // A folder that took no file is no fault of the photo: the word says which it was.
        const bool writeFailed = !runWriteFailure.isEmpty() && item->toolTip(brimlow::kResName) == runWriteFailure;
        showWord(writeFailed ? tr("Not written") : tr("Failed"), item->toolTip(brimlow::kResName));
    } else if (status == RowStatus::Stopped) {
        showWord(tr("Aborted"), QString());
    }
}

void BrowseRepairDlg::OnCompletionMsgBox() {
    // Stands before the early return, so the painting begun in DisplaySavedItems is ended even
    // when the window is no longer visible.
    endRunPainting();
    // The run is over: a stop question still open would ask about nothing.
    if (stopDialog && stopDialog->isVisible())
        stopDialog->close();
    // A run stopped by closing the window still reports its end; nobody is left to tell.
    if (!isVisible())
        return;
    bool previewable = false;
    for (QTreeWidgetItemIterator it(resultsTree); *it && !previewable; ++it)
        previewable = brimlow::isEngineSuffix(QFileInfo((*it)->text(brimlow::kResSource)).suffix().toUpper());
    showPlaceholder(Preview_Label, previewable ? brimlow::Placeholder::ClickToPreview
                                               : brimlow::Placeholder::NotSupported);
    label->setText(finishedHeading());
    label_7->setText(
        tr("Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to preview it. "));
    ui::fitText(label_7);

    {
        // exec() blocks until the message is closed, so the controls below come to life only after
        // that. The unique_ptr deletes the dialog at the end of the block instead of leaving it to
        // its parent window.
        std::unique_ptr<repairFinishDialog> message(
            MakeCompletionMessage(this, runEnd,
                                  runWriteFailure.isEmpty() ? runSummary : runSummary + QLatin1Char('\n') + runWriteFailure,
                                  countRows(resultsTree)));
        ui::centerWidgetOnRect(message.get(), geometry());
        message->exec();
    }

    SelectAll_labl->setEnabled(true);
    checkBox1_2->setEnabled(true);
    checkBox1_2->setCheckState(Qt::Checked);
    for (QWidget* w : std::initializer_list<QWidget*>{progressBar, label_RepairFileName, Percnt_Label,
                                                      StopRepairProcessBtn})
        w->hide();
    resultsTree->setEnabled(true);
    SaveRepairBtn->show();
    for (QWidget* w : std::initializer_list<QWidget*>{BackBtn, ShowLabl, ThumbChkbx, UpdateBtn, UpdateBtn_2})
        w->setEnabled(true);
    gState.jpegSampleMode = 0;
    // Together with the next two lines this makes previewing and saving the topic OnHelp finds,
    // unless helpTopicStart is set.
    gState.helpTopicPreviewSave = 1;
    gState.helpTopicRepair = 0;
    gState.helpTopicAddFiles = 0;

    bool anyOutput = false;
    // The loop does not stop at the first output, since ShowRowOutcome has to set up the button of
    // each file row.
    for (QTreeWidgetItemIterator it(resultsTree); *it; ++it) {
        anyOutput = anyOutput || brimlow::rowStatus(*it) == RowStatus::Output;
        ShowRowOutcome(*it);
    }
    SaveRepairBtn->setEnabled(anyOutput);
    fitListColumns(false);  // the run left the file list as it was
}
