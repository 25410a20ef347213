// The file list, the repair run's control on the GUI thread and the batch job.
#include "photo/app/batch_rows.h"
#include "photo/app/browse_repair_dlg.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/photo_suffixes.h"
#include "photo/engine/temp_wiper.h"
#include "photo/heic/heic_decode_check.h"
#include "photo/state/global_state.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/dialog_geometry.h"
#include "photo/ui/message_dialog.h"
#include "photo/ui/save_prompt_dialogs.h"
#include "platform/work_base.h"
#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "ui/file_picker.h"
#include "ui/list_columns.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QDebug>
#include <QFileIconProvider>
#include <QFileInfo>
#include <algorithm>
#include <memory>
#include <QHeaderView>
#include <QTimer>
#include <QTreeWidgetItemIterator>

using brimlow::RowStatus;

namespace {

bool languageIs(std::initializer_list<ui::Lang> langs) {
    const ui::Lang current = photoui::currentLanguage();
    for (ui::Lang l : langs)
        if (l == current)
            return true;
    return false;
}

// The Advance Repair link's width: wider for the languages whose words are longer.
QSize rowButtonSize(bool dutchIsWide) {
    // Dutch counts as wide only when the caller asks. OnSaveWindow passes false for a link that
    // has no text yet, and OnsetCustomButton passes true once the words go on, so in Dutch a row
    // starts at 110 and grows to 180, both before scaling.
    const bool wide = languageIs({ui::Lang::DE, ui::Lang::FR, ui::Lang::IT, ui::Lang::ES, ui::Lang::CN}) ||
                      (dutchIsWide && languageIs({ui::Lang::DU}));
    const float s = gState.uiScale;
    return QSize(ui::S(wide ? 180 : 110, s), ui::S(20, s));
}

void setCaption(QPushButton* button, const QColor& colour, const QString& text) {
    brimlow::setButtonTextColour(button, colour);
    button->setFont(ui::uiFont(10, QFont::Bold));
    button->setText(text);
}

// The file's own path, so two spellings of one file count as one.
QString canonicalPath(const QString& path) {
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a path that doesn't exist. The cleaned absolute path then
    // stands in, so a file that has gone from disk is still compared by its spelling and doesn't
    // match another vanished file through two empty strings.
    return canonical.isEmpty() ? QDir::cleanPath(info.absoluteFilePath()) : canonical;
}

}  // namespace

// --- File list

QString BrowseRepairDlg::FormatSizeKB(qint64 size) {
    return brimlow::formatSizeKB(size);
}

// The caller owns the dialog. IsFileAlreadyAdded holds it in a unique_ptr, so it goes as soon as
// it is closed instead of piling up under its parent until the window ends.
repairFinishDialog* BrowseRepairDlg::MakeDuplicateMessage(QWidget* parent, const QString& path) {
    auto* message = new repairFinishDialog(parent);
    message->label_8->setText(tr("Already added files"));
    message->repairedLabl->setText(QFileInfo(path).fileName() + QStringLiteral("\n") +
                                   tr("File name already added to list."));
    const QString info = photoui::scaleFolderPrefix();
    if (!info.isEmpty())
        message->label_2->setPixmap(ui::picture(info + QStringLiteral("info.png")));
    return message;
}

// More than a test: on a match it also tells the user, and it returns only once that modal message
// is closed. Each row's path is resolved afresh on the file system, so adding 100 files to an
// empty list makes 0 + 1 + ... + 99 = 4950 row comparisons.
bool BrowseRepairDlg::IsFileAlreadyAdded(const QString& path) {
    // Same file, not same letters: on this system case matters, and a link or "." in a
    // path must not let one photo in twice.
    const QString wanted = canonicalPath(path);
    for (int i = 0; i < fileListTree->topLevelItemCount(); ++i) {
        if (canonicalPath(fileListTree->topLevelItem(i)->text(brimlow::kFilePath)) != wanted)
            continue;
        std::unique_ptr<repairFinishDialog> message(MakeDuplicateMessage(this, path));
        ui::centerWidgetOnRect(message.get(), geometry());
        message->exec();
        return true;
    }
    return false;
}

void BrowseRepairDlg::AddFilesProcess() {
    chosenFiles = ui::filePicker().openFiles(this, tr("Select Images"), QString(),
                                             tr("Images") + photosuffix::filterPatterns());
    gState.helpTopicStart = 0;
    setCaption(AddFilesBtnN, Qt::black, tr("Add"));
    setCaption(RemovFileBtnN, Qt::black, tr("Remove"));
    setCaption(StartRepairFilesBtnN, Qt::white, tr("Repair"));

    // The picker gave nothing. With no rows yet, the page goes back to its empty look, with the
    // large Add button and no Remove or Repair. With rows in the list, only the captions set above
    // have changed.
    if (chosenFiles.isEmpty()) {
        if (fileRowCount == 0) {
            RemovFileBtnN->setEnabled(false);
            RemovFileBtnN->hide();
            Add_FilesmainString->show();
            addFileButton->show();
            StartRepairFilesBtnN->hide();
            StartRepairFilesBtnN->setEnabled(false);
            label_2->setEnabled(false);
        }
        return;
    }
    addFileButton->hide();
    StartRepairFilesBtnN->setEnabled(false);

    const float s = gState.uiScale;
    if (!fileListReady)
        prepareFileList();
    // This has to follow prepareFileList, which sets the size column to 70; in the other order the
    // wider 110 would be overwritten on the first add.
    if (languageIs({ui::Lang::IT, ui::Lang::ES, ui::Lang::CN, ui::Lang::DU, ui::Lang::HI, ui::Lang::BR}))
        fileListTree->setColumnWidth(brimlow::kFileSize, ui::S(110, s));

    // The loop below runs the event loop, so clicks are delivered while it works. A second entry
    // into AddFilesProcess would assign chosenFiles while it is being walked. showFileListControls
    // enables the button again.
    AddFilesBtnN->setEnabled(false);
    QFileIconProvider icons;
    // Rows go in one at a time and each path is tested against the rows before it, so a file
    // picked twice in one selection, say directly and through a link, is caught as well.
    for (const QString& path : chosenFiles) {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        if (!IsFileAlreadyAdded(path))
            addFileRow(path, icons);
    }

    showFileListControls();
    gState.helpTopicAddFiles = 1;
    fitListColumns();
}

// Done once, on the first add that picks a file: fileListReady keeps later adds from resetting the
// widths, and it also tells fitListColumns that the file list has its columns.
void BrowseRepairDlg::prepareFileList() {
    const float s = gState.uiScale;
    fileListReady = true;
    gState.helpTopicAddFiles = 1;
    gState.helpTopicStart = 0;
    fileListTree->setColumnCount(brimlow::kFileColumnCount);
    fileListTree->setHeaderLabels({tr(" File Name"), tr(" Path"), tr(" Size (KB)"), tr("FileID"), tr("ParentID"),
                                   tr("Status"), tr("TemporaryPath"), tr(" Modified Date"), tr(" Created Date")});
    ui::applyRect(fileListTree, QRect(22, 250, 805, 252), s);
    fileListTree->setHeaderHidden(false);
    fileListTree->setFrameStyle(QFrame::Sunken | QFrame::StyledPanel);
    fileListTree->setAutoFillBackground(true);
    fileListTree->setAlternatingRowColors(true);
    fileListTree->setTextElideMode(Qt::ElideMiddle);
    fileListTree->setFont(ui::uiFont(10));
    fileListTree->setStyleSheet(ui::pictureStyle(brimlow::treeStyleSheet(s)));
    // These columns carry values for the code, such as the row's number and its size in bytes.
    // addFileRow fills them as text, and they stay hidden from the user.
    for (int c = brimlow::kFileId; c <= brimlow::kFileSource; ++c)
        fileListTree->setColumnHidden(c, true);
    fileListTree->setColumnWidth(brimlow::kFileName, ui::S(150, s));
    fileListTree->setColumnWidth(brimlow::kFilePath, ui::S(150, s));
    fileListTree->setColumnWidth(brimlow::kFileSize, ui::S(70, s));
    fileListTree->setColumnWidth(brimlow::kFileModified, ui::S(165, s));
    fileListTree->setColumnWidth(brimlow::kFileCreated, ui::S(165, s));
    fileListTree->setIconSize(QSize(ui::S(16, s), ui::S(16, s)));
}

// Files with a suffix the list doesn't take, and folders, are passed over without a message. Both
// counters move only at the end, so a refused path uses up no number.
void BrowseRepairDlg::addFileRow(const QString& path, const QFileIconProvider& icons) {
    const QFileInfo info(path);
    gState.fileSuffix = info.suffix();
    const QString upper = gState.fileSuffix.toUpper();
    if (!brimlow::isListableSuffix(upper) || info.isDir())
        return;
    const float s = gState.uiScale;
    const QFont rowFont = ui::uiFont(10);
    const QSize hint(ui::S(20, s), ui::S(20, s));
    // Giving the tree as parent puts the row at the end of the list at once and makes the tree its
    // owner.
    auto* row = new QTreeWidgetItem(fileListTree);
    const QIcon icon = icons.icon(info);
    using namespace brimlow;
    row->setText(kFileName, info.fileName());
    row->setIcon(kFileName, icon);
    row->setCheckState(kFileName, Qt::Checked);
    row->setText(kFilePath, path);
    // The size is kept twice: rounded for reading here, and as the exact byte count in the hidden
    // kFileBytes column.
    row->setText(kFileSize, FormatSizeKB(info.size()));
    row->setTextAlignment(kFileSize, Qt::AlignRight | Qt::AlignVCenter);
    row->setText(kFileId, QString::number(nextFileId));
    row->setText(kFileParent, QStringLiteral("1"));
    row->setText(kFileBytes, QString::number(info.size()));
    row->setText(kFileSource, path);
    // Kept as dates, so a change of language writes them again in its form.
    ui::setDateCell(row, kFileModified, info.lastModified(), photoui::currentLanguage());
    ui::setDateCell(row, kFileCreated, info.birthTime(), photoui::currentLanguage());
    for (int c : {kFileName, kFileSize, kFileId, kFileParent, kFileBytes, kFileSource})
        row->setSizeHint(c, hint);
    for (int c = kFileName; c <= kFileSource; ++c)
        row->setFont(c, rowFont);
    // The icon is kept by kind for the results page. listRowOutputs gives its output rows slot 1
    // for a HEIF source, slot 0 for a JPEG and slot 2 for the rest, so the worker needs no icon
    // lookup of its own.
    if (photosuffix::is(upper, photosuffix::Kind::Jpeg))
        gState.fileIcons[0] = icon;
    if (brimlow::isHeifSuffix(upper))
        gState.fileIcons[1] = icon;
    else
        gState.fileIcons[2] = icon;
    ++nextFileId;
    ++fileRowCount;
}

void BrowseRepairDlg::showFileListControls() {
    AddFilesBtnN->show();
    AddFilesBtnN->setEnabled(true);
    Add_FilesmainString->hide();
    addFileButton->hide();
    RemovFileBtnN->show();
    RemovFileBtnN->setEnabled(true);
    StartRepairFilesBtnN->show();
    StartRepairFilesBtnN->setEnabled(true);
    label_2->show();
    label_2->setEnabled(true);
    checkBox1->show();
    checkBox1->setEnabled(true);

    // New rows come in ticked, but older ones may have been unticked, so the box over the list is
    // worked out from all the rows. With 3 rows and 2 ticked, neither count equals the total and
    // the box shows the partial state; with none ticked, Repair is switched off again.
    int total = 0, checked = 0, unchecked = 0;
    for (int i = 0; i < fileListTree->topLevelItemCount(); ++i) {
        ++total;
        const Qt::CheckState st = fileListTree->topLevelItem(i)->checkState(0);
        checked += st == Qt::Checked;
        unchecked += st == Qt::Unchecked;
    }
    if (total != 0) {
        if (checked == total) {
            checkBox1->setCheckState(Qt::Checked);
        } else if (unchecked == total) {
            checkBox1->setCheckState(Qt::Unchecked);
            StartRepairFilesBtnN->setEnabled(false);
        } else {
            checkBox1->setTristate(true);
            checkBox1->setCheckState(Qt::PartiallyChecked);
        }
    }
}

// Widens the links before it fits the results, so that the type column is fitted with the links at
// their final width. Only visible buttons whose least and greatest width agree, as setFixedSize
// leaves them, are touched, and they only grow. The flag lets a caller leave the file list alone.
void BrowseRepairDlg::fitListColumns(bool fileListToo) {
    if (fileListReady && fileListToo) {
        ui::ListColumns files;
        files.name = brimlow::kFileName;
        files.path = brimlow::kFilePath;
        files.whole = {brimlow::kFileSize};
        files.dates = {brimlow::kFileModified, brimlow::kFileCreated};
        ui::fitListColumns(fileListTree, files);
    }
    // A row's link is never shorter than its word.
    for (CustomButton* b : rowButtons)
        if (!b->isHidden() && b->minimumWidth() == b->maximumWidth())
            b->setFixedWidth(std::max(b->width(), ui::linkWidthNeeded(b)));
    // The type column holds the row's link or its output's kind.
    ui::ListColumns results;
    results.name = brimlow::kResName;
    results.links = brimlow::kResType;
    results.whole = {brimlow::kResResolution};
    ui::fitListColumns(resultsTree, results);
}

void BrowseRepairDlg::OnCheckBoxbtnClicked(bool checked) {
    // After a click on the box the rows are all on or all off, so the partial state is taken away
    // here. OnRepairItemClicked brings it back when single rows are ticked.
    checkBox1->setTristate(false);
    for (int i = 0; i < fileListTree->topLevelItemCount(); ++i)
        fileListTree->topLevelItem(i)->setCheckState(0, checked ? Qt::Checked : Qt::Unchecked);
    StartRepairFilesBtnN->setEnabled(checked);
    if (!checked)
        RemovFileBtnN->setEnabled(false);
}

void BrowseRepairDlg::OnRepairItemClicked(QTreeWidgetItem* item, int) {
    RemovFileBtnN->setEnabled(true);
    int c = 0, u = 0;
    if (item && item->checkState(0) != Qt::PartiallyChecked) {
        for (int i = 0; i < fileListTree->topLevelItemCount(); ++i) {
            if (fileListTree->topLevelItem(i)->checkState(0) == Qt::Checked)
                ++c;
            else
                ++u;
        }
    }
    checkBox1->setTristate(true);
    // The second test only says that u is above zero. With 5 rows and 2 ticked, c is 2 and u is 3,
    // so the box is partial; with all 5 ticked, u is 0 and the next branch takes it; with none
    // ticked, the last branch turns both Repair and Remove off.
    if (c > 0 && c < c + u) {
        checkBox1->setCheckState(Qt::PartiallyChecked);
        StartRepairFilesBtnN->setEnabled(true);
    } else if (u == 0) {
        checkBox1->setCheckState(Qt::Checked);
        StartRepairFilesBtnN->setEnabled(true);
    } else {
        checkBox1->setCheckState(Qt::Unchecked);
        StartRepairFilesBtnN->setEnabled(false);
        RemovFileBtnN->setEnabled(false);
    }
}

void BrowseRepairDlg::RemoveFrmListProcess() {
    for (int i = 0; i < fileListTree->topLevelItemCount();) {
        QTreeWidgetItem* row = fileListTree->topLevelItem(i);
        if (row->checkState(0) == Qt::Checked) {
            // takeTopLevelItem only detaches the row and hands it over, so it must be deleted
            // here. The index stays put because the next row moves into its place: with B ticked
            // in A, B, C, index 1 holds C after the removal and is looked at next.
            delete fileListTree->takeTopLevelItem(i);
            checkBox1->setCheckState(Qt::Unchecked);
            continue;
        }
        for (int k = 0; k < row->childCount();) {
            if (row->child(k)->checkState(0) == Qt::Checked)
                delete row->takeChild(k);
            else
                ++k;
        }
        checkBox1->setCheckState(Qt::Unchecked);
        ++i;
    }
    const int remaining = fileListTree->topLevelItemCount();
    bool anyChecked = false;
    for (int i = 0; i < remaining; ++i)
        anyChecked = anyChecked || fileListTree->topLevelItem(i)->checkState(0) == Qt::Checked;
    if (remaining == 0) {
        checkBox1->setCheckState(Qt::Unchecked);
        checkBox1->setEnabled(false);
        RemovFileBtnN->setEnabled(false);
        label_2->setEnabled(false);
        StartRepairFilesBtnN->setEnabled(false);
    }
    // The ticked rows have just been taken out, so Repair goes off until the user ticks something
    // that is left.
    if (!anyChecked)
        StartRepairFilesBtnN->setEnabled(false);
    fitListColumns();
}

// --- Starting, stopping and ending a run

void BrowseRepairDlg::OnSaveWindow() {
    // Builds the results page and starts the run. Each ticked file gets a row and a link that
    // share a number counted from 10000; OnAbortProcess finds a row's link by that number. The job
    // instead uses the link's position, so rowButtons must be empty on entry: batchRows is cleared
    // here, rowButtons is not.
    nextRowId = 10000;
    gState.resultsPageShown = 1;
    CreateLanguageMenu2();
    const float s = gState.uiScale;
    const QFont font = ui::uiFont(10);
    const QSize hint(ui::S(20, s), ui::S(20, s));
    resultsRowCount = 0;
    batchRows.clear();
    runSummary.clear();
    runWriteFailure.clear();
    for (int i = 0; i < fileListTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* file = fileListTree->topLevelItem(i);
        if (file->checkState(0) != Qt::Checked)
            continue;
        auto* row = new QTreeWidgetItem(resultsTree);
        using namespace brimlow;
        row->setText(kResName, file->text(kFileName));
        row->setText(kResSource, file->text(kFilePath));
        row->setCheckState(kResName, Qt::Checked);
        row->setSizeHint(kResRowId, hint);
        auto* button = new CustomButton(resultsTree);
        button->setMouseTracking(true);
        button->setFlat(true);
        button->setFixedSize(rowButtonSize(false));
        button->setCursor(Qt::PointingHandCursor);
        // The tree takes ownership of the button and deletes it along with its row. rowButtons
        // keeps bare pointers, so whoever removes rows from the tree has to drop their entries
        // there too.
        resultsTree->setItemWidget(row, kResType, button);
        row->setText(kResRowId, QString::number(nextRowId));
        // The mark of a file row. Output rows added later don't carry it, which is how
        // OnAbortProcess tells the two apart.
        row->setText(kResFileRow, QStringLiteral("1"));
        button->ID = unsigned(nextRowId);
        ++nextRowId;
        rowButtons.append(button);
        connect(button, &CustomButton::MousePressed, this, &BrowseRepairDlg::OnClickAddReference);
        for (int c = kResName; c <= kResResolution; ++c) {
            row->setSizeHint(c, hint);
            row->setFont(c, font);
        }
        // The worker takes names and paths from this copy because it may not read widgets. The
        // item pointer goes along only to be handed back to the GUI thread in a posted change.
        batchRows.append({row, row->text(kResName), row->text(kResSource), true});
        ++resultsRowCount;
    }
    ShowLabl->show();
    SelectAll_labl->setEnabled(false);
    checkBox1_2->setEnabled(false);
    UpdateBtn_2->setEnabled(false);
    ThumbChkbx->setCheckState(Qt::Checked);
    ThumbChkbx->setEnabled(false);
    resultsTree->setEnabled(false);
    // Must come last: it starts the worker, which reads batchRows and resultsRowCount without a
    // lock, so both have to be complete by now.
    RepairFilesProcess();
}

void BrowseRepairDlg::RepairFilesProcess() {
    AddFilesBtnN->hide();
    RemovFileBtnN->hide();
    StartRepairFilesBtnN->hide();
    BackBtn->setEnabled(false);
    for (QWidget* w : std::initializer_list<QWidget*>{AbutBtn_2, HelpBtn_2, SeperateLbl_2, UpdateBtn_2, SeperateLbl_6,
                                                      SeperateLbl_7, SeperateLbl_8})
        w->show();
    label_7->setText(tr("This may take a while, depending on the number of photos and their file size. Please wait "
                        "while the process is completed."));
    ui::fitText(label_7);  // two lines at most in its rectangle
    label->setFont(ui::uiFont(10, QFont::Bold));
    label->setText(tr("Repairing selected photos"));
    StartRepairWorker();
}

void BrowseRepairDlg::StartRepairWorker() {
    repairThread.SetOwner(this);
    // A run that has reported its end may still be returning from run(); a wake would
    // then be lost, so let it end and start afresh.
    if (repairThread.isRunning())
        repairThread.wait();
    repairThread.StartOrWake();
}

// The way for the worker to change widgets. The change is queued and runs on the GUI thread in the
// order it was posted, after the worker has moved on, so it must capture values and never
// references to the caller's locals. Later steps rely on that order, for example the sweep after a
// stop.
void BrowseRepairDlg::postToGui(std::function<void()> change) {
    QMetaObject::invokeMethod(
        this,
        [this, change = std::move(change)] {
            // During a run, each change holds the tree's painting again until the next tick of
            // runPaintTimer. Many rows arriving together are thus painted once per tick and not
            // once each.
            if (runPaintTimer && runPaintTimer->isActive())
                resultsTree->holdStill(true);
            change();
        },
        Qt::QueuedConnection);
}

void BrowseRepairDlg::startRunPainting() {
    if (!runPaintTimer) {
        runPaintTimer = new QTimer(this);
        // Let go for a turn of the event loop at least, so what came in is painted.
        connect(runPaintTimer, &QTimer::timeout, this, [this] { resultsTree->holdStill(false); });
    }
    runPaintTimer->start(kRunPaintMs);
}

void BrowseRepairDlg::endRunPainting() {
    // With the timer stopped, postToGui no longer holds the tree, so changes still in the queue
    // can't freeze it again after the release below, when no tick would come to let it go.
    if (runPaintTimer)
        runPaintTimer->stop();
    resultsTree->holdStill(false);
}

// exec returns after either answer, as OnStopProcess and OnRunProcess both close the dialog, and
// only then is the pause lifted. Closing the dialog any other way counts as carrying on, since
// stopRequested is left alone.
void BrowseRepairDlg::StopProcess() {
    ui::centerWidgetOnRect(stopDialog, geometry());
    // The run holds while the question is open: a photo finished behind it would be one the
    // user meant to stop before.
    gState.pauseRequested = 1;
    stopDialog->exec();
    gState.pauseRequested = 0;
}

void BrowseRepairDlg::OnStopProcess() {
    // Raised before the dialog closes, so the request is already there when StopProcess lifts the
    // pause and the worker can't begin another photo in between.
    gState.stopRequested = 1;
    stopDialog->close();
}

void BrowseRepairDlg::OnRunProcess() {
    stopDialog->close();
}

void BrowseRepairDlg::SwitchToOriginalState() {
    endRunPainting();
    resultsTree->setEnabled(true);
    progressBar->hide();
    label_RepairFileName->hide();
    Percnt_Label->hide();
    SaveRepairBtn->show();
    StopRepairProcessBtn->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{BackBtn, AbutBtn_2, HelpBtn_2, UpdateBtn_2})
        w->setEnabled(true);
}

// Brings the page and the shared state back to rest once the worker has left the job. It frees the
// controls, walks the results to settle statuses and links, offers saving if there is any output,
// and then clears the per-run values so that the next run doesn't inherit them.
void BrowseRepairDlg::OnAbortProcess() {
    GlobalState& s = gState;
    s.applySampleToAll = 0;
    SwitchToOriginalState();
    // Looks a link up by its number and not by position. A row without a number reads as 0, which
    // matches no link because the numbers start at 10000, and the answer is then null.
    auto buttonOf = [this](QTreeWidgetItem* row) -> CustomButton* {
        const unsigned id = row->text(brimlow::kResRowId).toUInt();
        for (CustomButton* b : rowButtons)
            if (b->ID == id)
                return b;
        return nullptr;
    };
    bool anyOutput = false;
    for (QTreeWidgetItemIterator it(resultsTree); *it; ++it) {
        QTreeWidgetItem* item = *it;
        const RowStatus status = brimlow::rowStatus(item);
        // Asked before the file-row test below, because output rows are children without that mark
        // and would otherwise be skipped uncounted.
        anyOutput = anyOutput || status == RowStatus::Output;
        if (item->text(brimlow::kResFileRow) != QLatin1String("1"))
            continue;
        if (brimlow::awaitsSample(status)) {
            if (buttonOf(item))
                brimlow::setRowStatus(item, RowStatus::AwaitingSample);
        } else if (status == RowStatus::Repaired || status == RowStatus::Output) {
            if (CustomButton* b = buttonOf(item)) {
                // A file that gave a result needs no Advance Repair, so its link is put out of
                // use.
                b->setRetired(true);
                b->setEnabled(false);
            }
        }
    }
    // Save is offered when the stopped run left anything to save.
    SaveRepairBtn->setEnabled(anyOutput);
    if (repairThread.isRunning())
        qDebug() << "Thread still Running";
    if (s.outputImageCount != 0 && s.resultsPageShown == 0 && (s.invalidFileCount != 0 || s.absentThumbnailCount != 0))
        emit msgShow(countSummary(s.invalidFileCount, s.absentThumbnailCount, true));
    checkBox1_2->setEnabled(true);
    label_2->setEnabled(true);
    SelectAll_labl->setEnabled(true);
    ShowLabl->setEnabled(true);

    s.batchRunning = 0;
    s.overwriteFile = s.renameFile = s.skipFile = 0;
    s.overwriteAllFiles = s.renameAllFiles = s.skipAllFiles = 0;
    s.cancelFolder = s.renameFolder = 0;
    s.fileSize = 0;
    // The worker has returned from the job: the engine's per-file state is ours to reset.
    jpg_repair().ResetState();
    s.readTempImage = 0;
    s.selectedFileName.clear();
    s.selectedFilePath.clear();
    s.mainOutputPath.clear();
    s.tempImagePath.clear();
    s.rebuiltFilePath.clear();
}

// Builds the message from the counts that aren't zero, one to a line. For 2 invalid files and 1
// absent thumbnail, a finished run gives a line break, "2 Invalid Files", a line break and "1
// Thumbnail Absent"; a stopped run gives the same without the leading break. With both counts zero
// only a line break is left, so callers test the counts first.
QString BrowseRepairDlg::countSummary(int invalidFiles, int absentThumbnails, bool stopped) {
    QStringList lines;
    if (invalidFiles != 0)
        lines << (invalidFiles == 1 && !stopped ? tr("%1 Invalid File") : tr("%1 Invalid Files")).arg(invalidFiles);
    if (absentThumbnails != 0)
        lines << (absentThumbnails == 1 || stopped ? tr("%1 Thumbnail Absent") : tr("%1 Thumbnails Absent"))
                     .arg(absentThumbnails);
    const QString text = lines.join(QLatin1Char('\n'));
    return stopped && invalidFiles != 0 ? text : QLatin1Char('\n') + text;
}

QString BrowseRepairDlg::repairingText(int file, int total) {
    return tr("Repairing file %1 of %2").arg(file).arg(total);
}

// --- What the job asks of the widgets

void BrowseRepairDlg::OnsetCustomButton(unsigned int n) {
    // Counts from 1, while OnshowCustomButton counts from 0: for the first row the job sends 1
    // here and 0 there, and both reach rowButtons[0]. Zero has to be refused because n is
    // unsigned, and n - 1 would wrap round to a huge number.
    if (n < 1 || n > unsigned(rowButtons.size()))
        return;
    CustomButton* b = rowButtons[int(n - 1)];
    QFont font = ui::uiFont(10);
    font.setUnderline(true);
    b->setFont(font);
    b->setFixedSize(rowButtonSize(true));
    b->setStyleSheet(QStringLiteral("Text-align:left;background:transparent"));
    // After the sheet, which would otherwise repolish the colour away.
    brimlow::setButtonTextColour(b, gState.batchRunning == 1 ? Qt::gray : Qt::blue);
    b->setText(tr("Advance Repair"));
    b->setRetired(false);
    // This enables the link itself, but during a run resultsTree is disabled and its buttons with
    // it. The grey link therefore can't be pressed until SwitchToOriginalState enables the tree.
    b->setEnabled(true);
}

void BrowseRepairDlg::OnshowCustomButton(unsigned int n) {
    // Takes the link away from a row that needs none: the text is emptied and the button retired
    // and disabled. The index counts from 0 here.
    if (n >= unsigned(rowButtons.size()))
        return;
    CustomButton* b = rowButtons[int(n)];
    b->setText(QString());
    b->setRetired(true);
    b->setEnabled(false);
}

void BrowseRepairDlg::OnShowProgresslabel(QString name, QString text) {
    label_RepairFileName->setText(name);
    Percnt_Label->setText(text);
}

void BrowseRepairDlg::OnShowlabel() {
    const QFont font = ui::uiFont(10, QFont::Bold);
    for (QLabel* l : {label_RepairFileName, Percnt_Label}) {
        l->show();
        l->setFont(font);
        l->setText(QString());
    }
    setCaption(StopRepairProcessBtn, Qt::white, tr("Stop"));
    setCaption(SaveRepairBtn, Qt::white, tr("Save Repaired Files"));
}

void BrowseRepairDlg::OnShowProgress() {
    label_RepairFileName->hide();
    Percnt_Label->hide();
    for (QWidget* w : std::initializer_list<QWidget*>{resultsTree, ShowLabl, ThumbChkbx, SelectAll_labl, checkBox1_2,
                                                      UpdateBtn, UpdateBtn_2})
        w->setEnabled(false);
}

void BrowseRepairDlg::OnSetProgressBarValue(unsigned int value) {
    progressBar->reset();
    progressBar->setValue(0);
    // The value that comes in is the end of the range, the number of files in the run, and not a
    // position. The position is set by the two slots below.
    progressBar->setRange(0, int(value));
}

void BrowseRepairDlg::OnSetOverAllProgress(unsigned int value) {
    progressBar->setValue(int(value));
}

void BrowseRepairDlg::OnSetOverAllProgressOne(unsigned int value) {
    progressBar->setValue(int(value));
}

void BrowseRepairDlg::OnEnableProgressBar() {
    progressBar->show();
    BackBtn->setEnabled(false);
}

void BrowseRepairDlg::OnExpandThumb(QTreeWidgetItem* item) {
    if (item)
        item->setExpanded(true);
    // A fit measures every row: once per row, a long run spends its time there and the
    // window stalls. During a run the rows that came in a short while share one fit; the
    // run's end fits them all again. A run leaves the file list as it was: only the
    // results are fitted.
    if (gState.batchRunning != 1) {
        fitListColumns(false);
    } else if (!columnFitPending) {
        columnFitPending = true;
        QTimer::singleShot(kRunColumnFitMs, this, [this] {
            columnFitPending = false;
            fitListColumns(false);
        });
    }
}

void BrowseRepairDlg::OnSetCheckBoxEnabled() {
    checkBox1_2->setCheckState(Qt::Checked);
    // hasSelectableResults is set by the change RepairProcess posts at its end. The job asks for
    // this slot once at the start and once after that change, and the second call is the one that
    // sees the run's result.
    checkBox1_2->setEnabled(hasSelectableResults);
}

void BrowseRepairDlg::OnShowThumblabl() {
    ShowLabl->setEnabled(true);
}

void BrowseRepairDlg::OnThumbChbox() {
    ThumbChkbx->setEnabled(true);
}

void BrowseRepairDlg::OnSelectAllLable() {
    SelectAll_labl->setEnabled(true);
}

void BrowseRepairDlg::OnShowString() {
    label_7->setText(tr("This may take a while, depending on the number of photos and their file size. Please wait "
                        "while the process is completed."));
    ui::fitText(label_7);  // two lines at most in its rectangle
    label->setFont(ui::uiFont(10, QFont::Bold));
    label->setText(tr("Repairing selected photos"));
    SaveRepairBtn->hide();
    StopRepairProcessBtn->show();
    StopRepairProcessBtn->setEnabled(true);
    if (gState.referenceFileDlg)
        gState.referenceFileDlg->close();
}

// --- The batch job (worker thread)

void BrowseRepairDlg::RepairProcess() {
    // Runs on the worker thread and so reaches the widgets only through signals and postToGui. It
    // resets the shared state, prepares the work folder, takes the rows in order until they end or
    // a stop comes, then settles statuses and tick boxes and reports how the run ended.
    GlobalState& s = gState;
    s.batchRunning = 0;
    s.overwriteFile = s.renameFile = s.skipFile = 0;
    s.overwriteAllFiles = s.renameAllFiles = s.skipAllFiles = 0;
    s.cancelFolder = s.renameFolder = 0;
    s.stopRequested = 0;
    s.fileSize = 0;
    s.resultsPageShown = 1;
    s.outputImageCount = 0;
    s.helpTopicRepair = 1;
    s.helpTopicAddFiles = 0;
    emit Showlabel();
    s.thumbnailNamingMode = 2;
    unsigned count = 0;
    const unsigned total = unsigned(resultsRowCount);
    // The job walks a copy of its own, so a change to batchRows on the GUI thread can't move the
    // rows under the loop.
    const QList<BatchRow> rows = batchRows;
    emit SetProgressBarValue(total);
    emit displayItem();
    emit Showlabel();
    emit SetCheckBoxEnabled();

    // Private and ours: a link or someone else's folder in its place is refused, and the
    // engine then writes nothing.
    s.workFolderName = QStringLiteral("RepairedFiles");
    s.workFolderPath = platform::workFolder(s.workFolderName);
    // Once per run and before the first row. The outputs of all rows are read from this one
    // folder, so a wipe between rows would take away what earlier rows had made.
    if (!s.workFolderPath.isEmpty())
        TempWiper().WipeTempFolder(s.workFolderName);
    s.batchRunning = 1;

    bool marking = false;
    for (int p = 0; p < rows.size() && !marking; ++p) {
        if (stopped()) {
            stopAtRow(rows[p].item);
            marking = true;
        } else if (rows[p].checked && s.batchRunning == 1) {
            // p is the row's place and finds its link; count is the number of files begun, counted
            // from 1, and is what the user sees. False from repairBatchRow means the run was
            // stopped, not that the photo failed, so a failed photo doesn't end the batch.
            marking = !repairBatchRow(p, rows[p], ++count, total);
        }
    }

    if (marking) {
        // From the first stopped item on, nothing after it counts as processed.
        postToGui([this] {
            // stopAtRow posted its mark before this sweep was posted, so the first stopped row is
            // already marked when the walk begins. The walk takes children too: stopped at row 3
            // of 5, it marks rows 3, 4 and 5 and any outputs already listed under row 3.
            bool from = false;
            for (QTreeWidgetItemIterator it(resultsTree); *it; ++it) {
                from = from || brimlow::rowStatus(*it) == RowStatus::Stopped;
                if (from)
                    brimlow::setRowStatus(*it, RowStatus::Stopped);
            }
        });
    }

    s.dhtReplacement.length = 0;
    if (s.invalidFileCount != 0 || s.absentThumbnailCount != 0)
        emit msgShow(countSummary(s.invalidFileCount, s.absentThumbnailCount, false));
    postToGui([this] {
        for (QTreeWidgetItemIterator it(resultsTree); *it; ++it) {
            QTreeWidgetItem* item = *it;
            const RowStatus status = brimlow::rowStatus(item);
            if (status == RowStatus::Repaired || status == RowStatus::Failed) {
                item->setText(brimlow::kResType, QString());
                item->setText(brimlow::kResResolution, QString());
                // An empty value, unlike Unchecked, takes the tick box away altogether. File rows
                // lose theirs because what gets saved are the output rows below them.
                item->setData(0, Qt::CheckStateRole, QVariant());
                hasSelectableResults = true;
            } else if (!item->parent()) {
                // A file row that was stopped or gave nothing has nothing to save.
                item->setData(0, Qt::CheckStateRole, QVariant());
            } else {
                // The output rows end ticked for saving.
                item->setCheckState(0, Qt::Checked);
            }
        }
    });
    // Sent after the change above was posted, so with queued delivery the slots find the ticks and
    // hasSelectableResults already settled.
    emit ShowThumblabl();
    emit SetCheckBoxEnabled();
    emit ThumbChbox();
    emit SelectAllLable();
    reportRunEnd(marking ? RunEnd::Stopped : RunEnd::Completed);
    emit CompletionMsgBox();
    s.batchRunning = 0;
}

// Marks the row and lowers batchRunning, but doesn't end the loop itself. Callers must also return
// false or set marking, or the sweep over the later rows is left out.
void BrowseRepairDlg::stopAtRow(QTreeWidgetItem* item) {
    postToGui([item] { brimlow::setRowStatus(item, RowStatus::Stopped); });
    gState.batchRunning = 0;
}

bool BrowseRepairDlg::repairBatchRow(int p, const BatchRow& row, unsigned count, unsigned total) {
    GlobalState& s = gState;
    QTreeWidgetItem* item = row.item;
    emit EnableProgressBar();
    const QString path = row.path;
    const QFileInfo info(path);
    s.selectedFilePath = path;
    s.selectedFileName = QLatin1Char('/') + info.fileName();
    s.fileSuffix = info.suffix();
    const QString S = s.fileSuffix.toUpper();
    const QString text = repairingText(int(count), int(total));
    // Whole-number division: of 3 files the first shows 33 %, the second 66 % and the third 100 %.
    // The label and bar are set as a file begins, so the last file is at 100 % while it is still
    // being worked on. A total of zero is kept away from the division.
    const QString percent =
        total == 0 ? QString() : QString::number(count * 100 / total) + QLatin1Char(' ') + QLatin1Char('%');
    emit ShowProgressLabel(text, percent);
    if (stopped()) {
        // Not processed: marked like every row after it, so none of them stays ticked.
        stopAtRow(item);
        return false;
    }
    if (total == 1)
        emit SetOverAllProgress(total);
    else
        emit SetOverAllProgressOne(count);

    // These belong to one row. listRowOutputs reads them after the engines have run, so anything
    // left from the row before would be listed under this one.
    s.repairedFiles.clear();
    s.rowsLost.clear();
    s.picturesLost.clear();
    // A file no repair can use gets no engine run and no Advance Repair link.
    if (const QString reason = brimlow::unrepairableReason(path, S); !reason.isEmpty()) {
        // The row is settled without an engine run, and the batch goes on. Since setCustomButton
        // is sent only for failed rows, the reason in the tooltip is all the user gets here.
        postToGui([item, reason] {
            brimlow::setRowStatus(item, RowStatus::NoOutput);
            item->setToolTip(brimlow::kResName, reason);
        });
        return true;
    }
    bool failed = false, undamaged = false, notChecked = false, noPhoto = false;
    // runRowEngines looks for a stop only after its first engine. If a later step failed while a
    // stop was asked for, the row counts as stopped and not as failed, so it isn't offered an
    // Advance Repair.
    if (runRowEngines(path, S, failed, undamaged, notChecked, noPhoto) || (failed && s.stopRequested)) {
        stopAtRow(item);
        return false;
    }
    if (failed) {
        postToGui([item] { brimlow::setRowStatus(item, RowStatus::Failed); });
        emit setCustomButton(unsigned(p + 1));
    }
    if (!listRowOutputs(p, row, failed, undamaged, notChecked, noPhoto)) {
        stopAtRow(item);
        return false;
    }
    return true;
}

// Returns true only when a stop was seen after the first engine; how the repair went comes back in
// the four flags. The outputs themselves are left in the shared state for listRowOutputs. The ways
// of repair are tried in turn, the later ones only for the kinds of file they suit.
bool BrowseRepairDlg::runRowEngines(const QString& path, const QString& upperSuffix, bool& failed,
                                    bool& undamaged, bool& notChecked,
                                    bool& noPhoto) {
    GlobalState& s = gState;
    jpg_repair engine;
    if (brimlow::isEngineSuffix(upperSuffix))
        engine.RepairFile(path);
    if (s.stopRequested)
        return true;
    // Tries the cheapest answer first. If the file can be taken whole, the analysis and the
    // rebuild are skipped; otherwise the analysis must give something other than 0 before a file
    // is rebuilt from the template and the tiles are copied in. One failing step fails the whole
    // attempt.
    auto rebuildHeic = [&] {
        // A file libheif shows needs no rebuild, whoever made it, and is no repair. A
        // rebuild that does not decode leaves no file: the row fails.
        const bool taken = engine.TakeWholeHeic(path);
        undamaged = taken && engine.heicTakenWhole;
        notChecked = taken && engine.heicNotChecked;
        return taken ||
               (engine.AnalyseHeic(path) != 0 && engine.CopyHeicTiles(engine.RebuildHeicFromTemplate(path)));
    };
    const bool heif = brimlow::isHeifSuffix(upperSuffix);
    if (heif && !rebuildHeic())
        failed = true;
    // The first pass counted the file as invalid, so a second way is tried, and its verdict is the
    // one that stands: a HEIF file that failed above is no longer failed if this attempt succeeds.
    if (s.invalidFileCount == 1) {
        if (photosuffix::is(upperSuffix, photosuffix::Kind::Jpeg)) {
            if (!engine.RepairByDroppingAppSegment(path)) {
                // A JPEG cut off before its scan isn't reported as failed, because failed would
                // give it an Advance Repair link. noPhoto makes listRowOutputs mark the row as
                // having no output and give that reason.
                noPhoto = engine.cutBeforeScan;
                failed = !noPhoto;
            }
        } else if (heif) {
            failed = !rebuildHeic();
        }
    }
    // Back to zero for the next file, as the test for 1 above is meant for a single file and would
    // miss a count that had grown to 2.
    s.invalidFileCount = 0;
    return false;
}

// Turns what the engines left for one row into child rows, and settles the row's status. It
// returns false only if a stop came while the outputs were being read; those read before it are
// still listed.
bool BrowseRepairDlg::listRowOutputs(int p, const BatchRow& row, bool failed, bool undamaged, bool notChecked,
                                     bool noPhoto) {
    GlobalState& s = gState;
    QTreeWidgetItem* item = row.item;
    auto setStatus = [this](QTreeWidgetItem* target, RowStatus status) {
        postToGui([target, status] { brimlow::setRowStatus(target, status); });
    };
    RowStatus status = failed ? RowStatus::Failed : RowStatus::None;
    const QStringList order = brimlow::withoutCopiesOfMain(s.workFolderPath, QFileInfo(row.name).suffix().toUpper(),
                                                           brimlow::listingOrder(s.repairedFiles));
    // Nothing made: a work folder that takes no file is the cause, not the photo.
    const QString writeFailure =
        order.isEmpty() ? photoui::writeFailureReason(s.workFolderPath.isEmpty()
                                                          ? platform::workBase() + QLatin1Char('/') + s.workFolderName
                                                          : s.workFolderPath)
                        : QString();
    if (!writeFailure.isEmpty())
        postToGui([this, item, writeFailure] {
            // Kept for the whole run, so if several rows meet a write failure the last one's
            // reason stands. OnSaveWindow empties it for the next run.
            runWriteFailure = writeFailure;
            item->setToolTip(brimlow::kResName, writeFailure);
        });
    // A failed row keeps its status, and with it its link. For the others a write failure is named
    // first, then a missing scan, then the general reason, so a full or locked folder isn't blamed
    // on the photo. Setting status here also keeps the undecodable case below from marking the row
    // a second time.
    if ((order.isEmpty() || noPhoto) && status == RowStatus::None) {
        status = RowStatus::NoOutput;
        const QString reason = !writeFailure.isEmpty() ? writeFailure
                               : noPhoto               ? brimlow::noScanReason()
                                                       : brimlow::noOutputReason();
        postToGui([item, status, reason] {
            brimlow::setRowStatus(item, status);
            item->setToolTip(brimlow::kResName, reason);
        });
    }

    // Each output is proved a picture once, and never decoded whole for its size.
    const QString rowSuffix = QFileInfo(row.name).suffix().toUpper();
    const bool engineJpeg = photosuffix::is(rowSuffix, photosuffix::Kind::Jpeg);
    const bool heifRow = brimlow::isHeifSuffix(rowSuffix);
    QList<brimlow::OutputImage> images;
    bool stopSeen = false;
    for (const QString& name : order) {
        // Asked again for each output, because reading sizes can mean decoding pictures, and a
        // stop shouldn't have to wait for the whole list.
        if (s.stopRequested) {
            stopSeen = true;
            break;
        }
        const QString output = brimlow::outputImagePath(s.workFolderPath, rowSuffix, name);
        // The engine decoded each JPEG it wrote once already, and libheif each HEIC; their
        // headers give the size. Other outputs are decoded here, small, as nothing else proved them.
        const QSize size = heifRow      ? heic::primaryImageSize(brimlow::heicOutputPath(s.workFolderPath, name))
                           : engineJpeg ? brimlow::outputHeaderSize(output)
                                        : brimlow::outputImageSize(output);
        const int lost = s.rowsLost.value(name);
        // A size that couldn't be read is -1 by -1 in Qt and goes in as 0 by 0. The quarter turn
        // is looked up only when rows were lost, which spares opening the file again for a whole
        // picture.
        images.append({name, std::max(0, size.width()), std::max(0, size.height()), lost,
                       heifRow && lost > 0 && heic::shownQuarterTurned(brimlow::heicOutputPath(s.workFolderPath, name)),
                       heifRow && undamaged, s.picturesLost.value(name), heifRow && notChecked});
    }
    const brimlow::RowListing listing = brimlow::labelOutputs(rowSuffix, images);
    if (listing.undecodable && status == RowStatus::None && !stopSeen)
        setStatus(item, RowStatus::NoOutput);
    // Sent after repairBatchRow has reported a failure, so a row that failed at first but does
    // have a repaired output ends as Repaired, and the link it was just given is taken away again.
    if (listing.repaired && !stopSeen) {
        setStatus(item, RowStatus::Repaired);
        emit showCustomButton(unsigned(p));
    }
    if (!listing.children.isEmpty()) {
        const int icon = brimlow::isHeifSuffix(rowSuffix) ? 1 : engineJpeg ? 0 : 2;
        // A copy for the posted change, which may run after this method has returned and listing
        // is gone.
        const QList<brimlow::OutputChild> children = listing.children;
        postToGui([item, children, icon] {
            for (const brimlow::OutputChild& c : children) {
                auto* child = new QTreeWidgetItem(item);
                child->setText(brimlow::kResName, c.name);
                child->setText(brimlow::kResType, c.kind);
                child->setText(brimlow::kResResolution, c.resolution);
                brimlow::setRowStatus(child, c.status);
                brimlow::setOutputKind(child, c.output);
                if (c.thumbnail)
                    photoui::markThumbnailRow(child);
                // Unticked while the run goes on. The change at the end of RepairProcess ticks the
                // output rows for saving.
                child->setCheckState(0, Qt::Unchecked);
                child->setIcon(brimlow::kResName, gState.fileIcons[size_t(icon)]);
                if (!c.lostNote.isEmpty()) {
                    child->setIcon(brimlow::kResType, brimlow::lostRowsMark(gState.uiScale));
                    child->setToolTip(brimlow::kResName, c.lostNote);
                    child->setToolTip(brimlow::kResType, c.lostNote);
                }
            }
        });
    }
    // Sent after the children were posted, so that with queued delivery the row already has them
    // when it is opened and its columns are fitted.
    if (!images.isEmpty())
        emit ExpandThumb(item);
    // A file row that has been worked through loses its tick box, since only its outputs can be
    // chosen for saving.
    postToGui([item] { item->setData(0, Qt::CheckStateRole, QVariant()); });
    return !stopSeen;
}
