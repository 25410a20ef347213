// The file list, the repair run, its progress and the results.
#include "video/app/video_repair_win.h"

#include "ui/list_columns.h"
#include "video/app/results_rows.h"
#include "video/app/write_failure.h"
#include "video/engine/container_rebuild.h"
#include "video/engine/video_suffixes.h"

#include "common/safe_files.h"
#include "platform/settings_store.h"
#include "ui/custom_button.h"
#include "ui/file_picker.h"
#include "platform/lang.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_state.h"
#include "video/ui/message_dlg.h"
#include "video/ui/repair_finish_dialog.h"
#include "video/ui/repair_success_dlg.h"
#include "video/ui/stop_dlg.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileIconProvider>
#include <QFileInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QSet>
#include <QStringList>
#include <QTreeWidgetItem>
#include <algorithm>
#include <initializer_list>
#include <cmath>
#include <cerrno>
#include <cstdint>
#include <utility>
#include <unistd.h>

using namespace resultsrows;

namespace {

// Files no repair can help, refused before the run; each has a row state of its own.
enum class Refusal { None, NotVideo, Empty, Unreadable };
RowState refusedState(Refusal r) {
    switch (r) {
    case Refusal::NotVideo: return RowState::NotVideo;
    case Refusal::Empty: return RowState::Empty;
    case Refusal::Unreadable: return RowState::Unreadable;
    case Refusal::None: break;
    }
    return RowState::None;
}
Refusal refusalOf(const QTreeWidgetItem* row) {
    switch (rowState(row)) {
    case RowState::NotVideo: return Refusal::NotVideo;
    case RowState::Empty: return Refusal::Empty;
    case RowState::Unreadable: return Refusal::Unreadable;
    default: return Refusal::None;
    }
}

// Only a regular file with bytes that are not plain text can be a damaged video: every
// container writes binary sizes and codes near its start, and so does every stream.
Refusal refusalFor(const QString& path) {
    if (!safefiles::isRegularFile(path))
        return Refusal::Unreadable;
    int64_t size = 0;
    const int fd = safefiles::openRegularForReading(path, &size);
    if (fd < 0)
        return Refusal::Unreadable;
    QByteArray head(static_cast<int>(std::min<int64_t>(size, 65536)), '\0');
    qint64 got = 0;
    while (got < head.size()) {
        const ssize_t n = ::read(fd, head.data() + got, static_cast<size_t>(head.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0) {
            if (n < 0)
                got = -1;
            break;
        }
        got += n;
    }
    ::close(fd);
    if (got < 0)
        return Refusal::Unreadable;
    if (got == 0)
        return Refusal::Empty;
    for (qint64 i = 0; i < got; ++i) {
        const auto c = static_cast<unsigned char>(head.at(static_cast<int>(i)));
        if (c < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f')
            return Refusal::None;
    }
    return Refusal::NotVideo;
}

QString refusalStatus(Refusal r) {
    switch (r) {
    case Refusal::NotVideo: return VideoRepairWin::tr("Not a Video");
    case Refusal::Empty: return VideoRepairWin::tr("Empty File");
    case Refusal::Unreadable: return VideoRepairWin::tr("Unreadable");
    case Refusal::None: break;
    }
    return QString();
}

QString refusalReason(Refusal r) {
    switch (r) {
    case Refusal::NotVideo: return VideoRepairWin::tr("This file is not a video, so it cannot be repaired.");
    case Refusal::Empty: return VideoRepairWin::tr("This file is empty, so it cannot be repaired.");
    case Refusal::Unreadable: return VideoRepairWin::tr("This file cannot be read, so it cannot be repaired.");
    case Refusal::None: break;
    }
    return QString();
}

// Where a row that could not be written keeps the reason and the folder (status cell).
constexpr int kWriteFailureRole = Qt::UserRole + 4;
constexpr int kWriteFolderRole = Qt::UserRole + 5;

QString writeFailureReason(WriteFailure f, const QString& folder) {
    const QString where = QDir::toNativeSeparators(folder);
    switch (f) {
    case WriteFailure::ReadOnly:
        return VideoRepairWin::tr("The repaired video could not be written: the folder %1 is read-only. Choose "
                                  "another folder for the repaired videos.")
            .arg(where);
    case WriteFailure::Full:
        return VideoRepairWin::tr("The repaired video could not be written: the disk that holds %1 is full. Free "
                                  "some space or choose another folder.")
            .arg(where);
    case WriteFailure::Gone:
        return VideoRepairWin::tr("The repaired video could not be written: the folder %1 no longer exists. Choose "
                                  "another folder.")
            .arg(where);
    case WriteFailure::NotFolder:
        return VideoRepairWin::tr("The repaired video could not be written: %1 is not a folder. Move that file "
                                  "away or choose another folder.")
            .arg(where);
    case WriteFailure::None: break;
    }
    return QString();
}

WriteFailure writeFailureOf(const QTreeWidgetItem* row) {
    return static_cast<WriteFailure>(row->data(kResStatus, kWriteFailureRole).toInt());
}

QString writeFailureReason(const QTreeWidgetItem* row) {
    return writeFailureReason(writeFailureOf(row), row->data(kResStatus, kWriteFolderRole).toString());
}

// Where a repaired row keeps the whole pictures and sound frames its video lacks, and how
// long they would have played (ms; 0: not known) (status cell).
constexpr int kPictureCountRole = Qt::UserRole;
constexpr int kSoundFrameCountRole = Qt::UserRole + 1;
constexpr int kPictureTimeRole = Qt::UserRole + 2;
constexpr int kSoundTimeRole = Qt::UserRole + 3;
constexpr int kSoundLostRole = Qt::UserRole + 11;  // the recording's sound is missing from the output
// ... and whether the pace of its pictures had to be guessed.
constexpr int kTimingGuessedRole = Qt::UserRole + 6;
// ... and whether its check could not finish (it was kept as it was written).
constexpr int kNotCheckedRole = Qt::UserRole + 12;
// ... and whether it was cut where nothing told how much of its end is missing.
constexpr int kCutAmountUnknownRole = Qt::UserRole + 13;
// ... or of its head.
constexpr int kHeadAmountUnknownRole = Qt::UserRole + 16;
// ... and what a player sees changed in it (outputchange flags).
constexpr int kWhatChangedRole = Qt::UserRole + 15;
// Why a row was not repaired (a NotRepairedWhy; none: 0), and the video codec that was the
// reason (status cell).
constexpr int kNotRepairedWhyRole = Qt::UserRole + 9;
constexpr int kNotRepairedCodecRole = Qt::UserRole + 10;

// Why a row ended without a video, and what the user can still try: every such row says
// both, where the worker could tell why and where it could not.
QString notRepairedReason(const QTreeWidgetItem* row) {
    // A sample cannot help a file whose rebuild reads none: its row is not sent for one.
    const bool sampleHelps =
        sampleCanHelp(videosuffixes::repairPathFor(QFileInfo(row->text(kResName)).suffix()));
    const QString withASample =
        sampleHelps ? QLatin1Char('\n') +
                          VideoRepairWin::tr("Try Advance Repair with a sample: a healthy video recorded by the same "
                                             "camera with the same settings.")
                    : QString();
    switch (static_cast<NotRepairedWhy>(row->data(kResStatus, kNotRepairedWhyRole).toInt())) {
    case NotRepairedWhy::NoBetterThanInput:
        return VideoRepairWin::tr("The repaired video was no better than the damaged file, so it was not kept.") +
               QLatin1Char('\n') + VideoRepairWin::tr("The damaged file still plays as it is: open it in your video player.");
    case NotRepairedWhy::NoPictures:
        return VideoRepairWin::tr("The repaired video held no pictures, so it was not kept.") + withASample;
    case NotRepairedWhy::DoesNotPlay:
        return VideoRepairWin::tr("The repaired video did not play as a video should, so it was not kept.") +
               withASample;
    case NotRepairedWhy::PlaysAsItIs:
        return VideoRepairWin::tr("The damaged file still plays as it is: open it in your video player.");
    case NotRepairedWhy::CodecNotTaken:
        return VideoRepairWin::tr("This video's picture format (%1) is not one this program can repair.")
            .arg(row->data(kResStatus, kNotRepairedCodecRole).toString());
    case NotRepairedWhy::None: break;
    }
    return VideoRepairWin::tr("This video is severely damaged. Run advance repair option to repair it before saving.");
}

// What a player sees changed in a kept video, a line for each change; empty: none told.
QString whatChangedText(int changes) {
    QStringList lines;
    if (changes & outputchange::IndexRebuilt)
        lines << VideoRepairWin::tr("Its index was rebuilt: it can be sought.");
    if (changes & outputchange::LengthSet)
        lines << VideoRepairWin::tr("Its length now reads as it plays.");
    if (changes & outputchange::DamageOut)
        lines << VideoRepairWin::tr("Damaged pictures were taken out.");
    // Each track is told only where more of it was read in the output.
    const bool morePictures = changes & outputchange::MorePlays, moreSound = changes & outputchange::MoreSound;
    if (morePictures && moreSound)
        lines << VideoRepairWin::tr("More pictures and sound play than before.");
    else if (morePictures)
        lines << VideoRepairWin::tr("More pictures play than before.");
    else if (moreSound)
        lines << VideoRepairWin::tr("More sound plays than before.");
    return lines.join(QLatin1Char('\n'));
}

// Tenths of a second; a loss shorter than that still reads as one, not as nothing.
QString leftOutSeconds(quint64 ms) {
    return ms < 50 ? QStringLiteral("<0.1") : QString::number(double(ms) / 1000.0, 'f', 1);
}

// The user counts a loss in pictures and sound frames and in the time they would have
// played, not in bytes. Each line is a whole sentence, so no language glues fragments.
// Only a whole picture or sound frame left out is worth a mark: the cut tail of one
// picture or a few stray bytes between frames is nothing a viewer notices.
// Sound the output lacks altogether is said as such, whatever the pictures did. Of a cut
// whose amount nothing tells, the counts are the least it lost, and say so: a bare figure
// reads as the whole loss.
QString leftOutNote(quint64 pictures, quint64 soundFrames, quint64 pictureMs, quint64 soundMs, bool soundLost,
                    bool atLeast) {
    if (pictures == 0 && soundFrames == 0 && !soundLost)
        return QString();
    QStringList lines{VideoRepairWin::tr("Part of this video could not be recovered.")};
    if (atLeast) {
        if (pictures > 0)
            lines << VideoRepairWin::tr("Pictures left out: at least %1").arg(pictures);
        if (soundFrames > 0)
            lines << VideoRepairWin::tr("Sound frames left out: at least %1").arg(soundFrames);
    } else if (pictures > 0)
        lines << (pictureMs > 0 ? VideoRepairWin::tr("Pictures left out: %1 (%2 s)")
                                      .arg(pictures)
                                      .arg(leftOutSeconds(pictureMs))
                                : VideoRepairWin::tr("Pictures left out: %1").arg(pictures));
    if (soundFrames > 0 && !atLeast)
        lines << (soundMs > 0 ? VideoRepairWin::tr("Sound frames left out: %1 (%2 s)")
                                    .arg(soundFrames)
                                    .arg(leftOutSeconds(soundMs))
                              : VideoRepairWin::tr("Sound frames left out: %1").arg(soundFrames));
    if (soundLost)
        lines << VideoRepairWin::tr("Sound lost: the repaired video has no sound.");
    return lines.join(QLatin1Char('\n'));
}

constexpr int kSizeAlignment = Qt::AlignRight | Qt::AlignHCenter | Qt::AlignVCenter;  // 134

QString addFileFilter() { return VideoRepairWin::tr("Video (%1)").arg(videosuffixes::suffixPatterns()); }


QString canonicalOrSelf(const QString& path) {
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? path : c;
}

// A header section tall enough for the tallest of the scripts' faces: the vowel signs of
// Hindi reach far above the Latin letters the drawn height was made for.
int headerHeight(float scale) {
    int tallest = 0;
    for (const QString& family : ui::kUiFontFamilies) {
        QFont f = ui::uiFont(10, QFont::DemiBold);
        f.setFamilies({family});
        tallest = std::max(tallest, QFontMetrics(f).height());
    }
    return std::max(ui::S(20, scale), tallest + 6);  // the margins, and room for marks past the ascent
}

// Header, check boxes, scroll bars and selection of both lists, from the scale's folder.
QString treeStyleSheet(float scale) {
    const QString folder = ui::imageScaleFolder(scale, ui::kQuorrinFolders);
    if (folder.isEmpty())
        return QString();
    const QString f = QStringLiteral(":/images/") + folder + QLatin1Char('/');
    QString s;
    s += QStringLiteral("QHeaderView::down-arrow{image: url(%1img_down_arrow.png);}"
                        "QHeaderView::up-arrow{image: url(%1img_up_arrow.png);}"
                        "QHeaderView::section{border: none;margin: 1px;background-color: rgb(185,185,185);"
                        "color: black;height: %2px;}")
             .arg(f)
             .arg(headerHeight(scale));
    s += QStringLiteral("QTreeView::indicator:checked{image: url(%1img_SelectCheckBox.png);}"
                        "QTreeView::indicator:unchecked{image: url(%1img_UnSelectCheckBox.png);}"
                        "QTreeView::indicator:indeterminate{image: url(%1img_PartiallyCheckBox.png);}")
             .arg(f);
    s += QStringLiteral("QScrollBar:vertical{width: 16px;border-image: url(%1Track.png);margin: 16px 0 16px 0;}"
                        "QScrollBar:horizontal{height: 16px;border-image: url(%1Track.png);margin: 0 16px 0 16px;}"
                        "QScrollBar::handle{border-image: url(%1Handle.png);}"
                        "QScrollBar::handle:hover{border-image: url(%1HandleHover.png);}"
                        "QScrollBar::handle:pressed{border-image: url(%1HandlePressed.png);}"
                        "QScrollBar::sub-line:vertical{height: 16px;subcontrol-position: top;"
                        "subcontrol-origin: margin;border-image: url(%1ArrowUp.png);}"
                        "QScrollBar::sub-line:vertical:hover{border-image: url(%1ArrowUpHover.png);}"
                        "QScrollBar::sub-line:vertical:pressed{border-image: url(%1ArrowUpPressed.png);}"
                        "QScrollBar::add-line:vertical{height: 16px;subcontrol-position: bottom;"
                        "subcontrol-origin: margin;border-image: url(%1ArrowDown.png);}"
                        "QScrollBar::add-line:vertical:hover{border-image: url(%1ArrowDownHover.png);}"
                        "QScrollBar::add-line:vertical:pressed{border-image: url(%1ArrowDownPressed.png);}"
                        "QScrollBar::sub-line:horizontal{width: 16px;subcontrol-position: left;"
                        "subcontrol-origin: margin;border-image: url(%1ArrowLeft.png);}"
                        "QScrollBar::sub-line:horizontal:hover{border-image: url(%1ArrowLeftHover.png);}"
                        "QScrollBar::sub-line:horizontal:pressed{border-image: url(%1ArrowLeftPressed.png);}"
                        "QScrollBar::add-line:horizontal{width: 16px;subcontrol-position: right;"
                        "subcontrol-origin: margin;border-image: url(%1ArrowRight.png);}"
                        "QScrollBar::add-line:horizontal:hover{border-image: url(%1ArrowRightHover.png);}"
                        "QScrollBar::add-line:horizontal:pressed{border-image: url(%1ArrowRightPressed.png);}"
                        "QScrollBar::add-page, QScrollBar::sub-page{background: none;}")
             .arg(f + QStringLiteral("ScrollBar/"));
    s += QStringLiteral("QTreeView::item:pressed, QTreeView::item:selected{background-color: #3399ff;}");
    return s;
}

// Column widths (96-DPI units) per UI language.
struct FileListWidths {
    int name, path, size, dates;
};
FileListWidths fileListWidths(ui::Lang lang) {
    switch (lang) {
    case ui::Lang::DU: return {180, 150, 100, 130};
    case ui::Lang::BR: return {180, 130, 123, 130};
    case ui::Lang::DE: return {160, 130, 110, 130};
    case ui::Lang::FR:
    case ui::Lang::ES: return {160, 150, 90, 130};
    case ui::Lang::IT: return {160, 150, 130, 130};
    case ui::Lang::KO: return {160, 150, 70, 140};
    default: return {180, 150, 70, 130};  // EN, CN, JA, HI
    }
}

struct ResultsWidths {
    int name, path, size, modified, created, status, action;
};
ResultsWidths resultsWidths(ui::Lang lang) {
    switch (lang) {
    case ui::Lang::DE: return {120, 100, 80, 110, 110, 120, 100};
    case ui::Lang::ES: return {120, 100, 80, 125, 110, 120, 110};
    case ui::Lang::FR: return {120, 100, 70, 125, 110, 130, 100};
    case ui::Lang::IT: return {120, 70, 120, 110, 110, 120, 110};
    case ui::Lang::CN: return {130, 100, 80, 120, 120, 100, 110};
    case ui::Lang::JA:
    case ui::Lang::KO: return {130, 100, 80, 120, 120, 110, 110};
    case ui::Lang::BR: return {120, 100, 110, 120, 120, 110, 110};
    default: return {120, 100, 80, 120, 120, 110, 110};  // EN, DU, HI
    }
}

Qt::CheckState selectAllState(int rows, int unchecked) {
    if (unchecked == rows && rows > 0)
        return Qt::Unchecked;
    if (unchecked == 0)
        return Qt::Checked;
    return Qt::PartiallyChecked;
}

int uncheckedRows(const QTreeWidget* tree) {
    int n = 0;
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->checkState(kFileName) == Qt::Unchecked)
            ++n;
    return n;
}

void setLinkText(QPushButton* b, const QString& text) {
    b->setText(text);
    fitLinkToText(b);
}

void centreOver(QWidget* dialog, const QWidget* window) {
    dialog->move(window->x() + (window->width() - dialog->width()) / 2,
                 window->y() + (window->height() - dialog->height()) / 2);
}

}  // namespace

void VideoRepairWin::fitResultsColumns() {
    // A list placed anew at its design width takes the window's first.
    stretchToWindow();
    ui::ListColumns roles;
    roles.name = kResName;
    roles.path = kResPath;
    roles.whole = {kResSize, kResStatus};
    roles.dates = {kResModified, kResCreated};
    roles.links = kResAction;
    roles.wholeName = true;
    // A row is at least as tall as its link, which may have grown for its script.
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        if (const QWidget* link = resultsTree->itemWidget(row, kResAction)) {
            const QSize hint = row->sizeHint(kResAction);
            if (link->height() > hint.height())
                row->setSizeHint(kResAction, QSize(hint.width(), link->height()));
        }
    }
    ui::fitListColumns(resultsTree, roles);
}

void VideoRepairWin::fitFileListColumns() {
    stretchToWindow();
    ui::ListColumns roles;
    roles.name = kFileName;
    roles.path = kFilePath;
    roles.whole = {kFileSize};
    roles.dates = {kFileModified, kFileCreated};
    ui::fitListColumns(fileListTree, roles);
}

QString VideoRepairWin::FormatFileSize(qint64 bytes) {
    const double mib = static_cast<double>(std::max<qint64>(bytes, 0)) / 1048576.0;
    // Eight significant digits, then at most two decimals, truncated: 6,200 bytes read
    // "0.00", not "0" like an empty file. The exponent form of very small or very large
    // values never reaches the column.
    QString text = QStringLiteral("%1").arg(mib, 0, 'g', 8);
    if (text.contains(QLatin1Char('e')))
        text = mib < 1 ? QStringLiteral("0.00") : QString::number(std::floor(mib * 100) / 100, 'f', 2);
    const int point = text.indexOf(QLatin1Char('.'));
    if (point >= 0)
        text.truncate(point + 3);
    return text;
}

QString VideoRepairWin::ExpectedOutputPath(const QString& source, const QString& root) {
    const QString name = QFileInfo(source).fileName();
    if (!root.isEmpty() && QFileInfo(root).isDir())
        return root + QStringLiteral("/Repaired/") + name;
    QString folder = QFileInfo(source).absolutePath();
    if (folder.endsWith(QLatin1Char('/')))
        folder.chop(1);  // a source in "/" must not give "//Repaired"
    return folder + QStringLiteral("/Repaired/") + name;
}

void VideoRepairWin::StartRepairRun(const QStringList& files, int mode) {
    runSources = files;
    runPosition = -1;
    pendingLeftOut.reset();
    stopAfterCurrentFile = false;
    repairThread.StartProcess(files, mode);
}

// ---------------------------------------------------------------- file list

void VideoRepairWin::OnAddMOVFile() {
    const QStringList chosen =
        ui::filePicker().openFiles(this, tr("Add File"), QDir::homePath(), addFileFilter());
    if (chosen.isEmpty())
        return;
    if (!fileListPrepared)
        prepareFileList();
    addFileRows(chosen);
    showFileListControls();
}

// The file list as the first added file finds it: its columns, look and widths.
void VideoRepairWin::prepareFileList() {
    add_filebtn->hide();
    fileListTree->show();
    fileListPrepared = true;
    helpTopicStart = false;
    helpTopicAddFiles = true;
    fileListTree->setGeometry(ui::scaledRect(QRect(22, 200, 805, 245), uiScale));
    fileListTree->setColumnCount(kFileColumnCount);
    fileListTree->setHeaderLabels({tr(" File Name"), tr(" Path"), tr(" Size (MB)"), tr("FileID"), tr("ParentID"),
                                   tr("Status"), tr("TemporaryPath"), tr(" Modified Date"), tr(" Created Date")});
    fileListTree->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    fileListTree->setAutoFillBackground(true);
    fileListTree->setAlternatingRowColors(true);
    fileListTree->setTextElideMode(Qt::ElideMiddle);
    fileListTree->setFocusPolicy(Qt::NoFocus);
    fileListTree->setRootIsDecorated(false);
    fileListTree->setStyleSheet(ui::pictureStyle(treeStyleSheet(uiScale)));
    for (int c : {kFileId, kFileParentId, kFileStatus, kFileTemporaryPath})
        fileListTree->hideColumn(c);
    const FileListWidths w = fileListWidths(videoapp::layoutLanguage());
    fileListTree->setColumnWidth(kFileName, ui::S(w.name, uiScale));
    fileListTree->setColumnWidth(kFilePath, ui::S(w.path, uiScale));
    fileListTree->setColumnWidth(kFileSize, ui::S(w.size, uiScale));
    fileListTree->setColumnWidth(kFileModified, ui::S(w.dates, uiScale));
    fileListTree->setColumnWidth(kFileCreated, ui::S(w.dates, uiScale));
    fileListTree->setFont(ui::uiFont(10));
}

// A row per chosen video; a file already listed is skipped with a word, and a suffix the
// program does not take silently.
void VideoRepairWin::addFileRows(const QStringList& chosen) {
    const QFont rowFont = ui::uiFont(10);
    const QSize rowHint(ui::S(20, uiScale), ui::S(20, uiScale));
    fileListTree->setIconSize(QSize(ui::S(16, uiScale), ui::S(16, uiScale)));
    QFileIconProvider icons;

    for (const QString& path : chosen) {
        QCoreApplication::processEvents();
        // One file, one row. Names differing only in letter case are two files here.
        const QString key = canonicalOrSelf(path);
        bool duplicate = false;
        for (int i = 0; i < fileListTree->topLevelItemCount() && !duplicate; ++i)
            duplicate = canonicalOrSelf(fileListTree->topLevelItem(i)->text(kFilePath)) == key;
        if (duplicate) {
            messageDialog->form.label_2->setText(tr("Files already added to list will be skipped."));
            centreOver(messageDialog, this);
            messageDialog->exec();
            continue;
        }
        const QFileInfo info(path);
        if (!videosuffixes::isListedSpelling(info.suffix()))
            continue;

        auto* row = new QTreeWidgetItem(fileListTree);
        row->setText(kFileName, info.fileName());
        row->setIcon(kFileName, icons.icon(info));
        row->setCheckState(kFileName, Qt::Checked);
        row->setText(kFilePath, path);
        row->setToolTip(kFileName, info.fileName());
        row->setToolTip(kFilePath, path);
        row->setText(kFileSize, FormatFileSize(info.size()));
        row->setTextAlignment(kFileSize, kSizeAlignment);
        row->setText(kFileId, QString::number(static_cast<unsigned int>(fileIdCounter)));
        row->setText(kFileParentId, QStringLiteral("1"));
        row->setText(kFileStatus, QString::number(info.size()));
        row->setText(kFileTemporaryPath, path);
        ui::setDateCell(row, kFileModified, info.lastModified(), videoapp::layoutLanguage());
        ui::setDateCell(row, kFileCreated, info.birthTime(), videoapp::layoutLanguage());
        for (int c : {kFileName, kFileSize, kFileId, kFileParentId, kFileStatus, kFileTemporaryPath})
            row->setSizeHint(c, rowHint);
        for (int c = kFileName; c <= kFileTemporaryPath; ++c)
            row->setFont(c, rowFont);
        ++fileIdCounter;
    }
}

// The list page's buttons and texts once the list holds files.
void VideoRepairWin::showFileListControls() {
    fitFileListColumns();
    const int rows = fileListTree->topLevelItemCount();
    const int unchecked = uncheckedRows(fileListTree);
    if (rows - unchecked > 0)
        RepairBtn->setEnabled(true);

    MainString_labl->setText(tr("Repaired files will be saved at the source file location."));
    chnageLoc_Labl->setText(tr("To change location"));
    AddFileBtn->show();
    RemoveBtn->show();
    RemoveBtn->setEnabled(true);
    label_6->show();
    label_7->setWordWrap(true);  // the hint is longer than its line in the wider fonts
    label_7->show();
    RepairBtn->show();
    pushButton->hide();
    label_5->hide();
    ui::applyRect(Frame1_ListLabl_2, QRect(22, 210, 141, 20), uiScale);
    Frame1_ListLabl_2->setText(tr("List of video files"));
    Frame1_ListLabl_2->hide();

    ui::applyRect(SelectAllBtn, QRect(22, 180, 150, 20), uiScale);
    SelectAllBtn->show();
    SelectAllBtn->setTristate(true);
    SelectAllBtn->setEnabled(true);
    SelectAllBtn->setCheckState(selectAllState(rows, unchecked));
}

void VideoRepairWin::OnItemClicked(QTreeWidgetItem*, int) {
    if (busyFlag)
        return;
    const int rows = fileListTree->topLevelItemCount();
    const int unchecked = uncheckedRows(fileListTree);
    const bool anyChecked = rows - unchecked > 0;
    RepairBtn->setEnabled(anyChecked);
    RemoveBtn->setEnabled(anyChecked);
    SelectAllBtn->setTristate(true);
    SelectAllBtn->setCheckState(selectAllState(rows, unchecked));
}

void VideoRepairWin::OnCheckBoxbtnClicked(bool checked) {
    SelectAllBtn->setTristate(false);
    SelectAllBtn->setChecked(checked);
    for (int i = 0; i < fileListTree->topLevelItemCount(); ++i)
        fileListTree->topLevelItem(i)->setCheckState(kFileName, checked ? Qt::Checked : Qt::Unchecked);
    RepairBtn->setEnabled(checked);
    RemoveBtn->setEnabled(checked);
}

void VideoRepairWin::OnRemoveMOVFile() {
    for (int i = 0; i < fileListTree->topLevelItemCount();) {
        QTreeWidgetItem* row = fileListTree->topLevelItem(i);
        if (row->checkState(kFileName) == Qt::Checked) {
            delete fileListTree->takeTopLevelItem(i);
            continue;  // the next row now has this index
        }
        for (int c = 0; c < row->childCount();) {
            if (row->child(c)->checkState(kFileName) == Qt::Checked)
                delete row->takeChild(c);
            else
                ++c;
        }
        ++i;
    }
    const int rows = fileListTree->topLevelItemCount();
    const bool anyChecked = rows - uncheckedRows(fileListTree) > 0;
    if (rows == 0) {
        RemoveBtn->setEnabled(false);
        RepairBtn->setEnabled(false);
        SelectAllBtn->setCheckState(Qt::Unchecked);
        SelectAllBtn->setEnabled(false);
    } else if (anyChecked) {
        SelectAllBtn->setCheckState(Qt::Checked);
        SelectAllBtn->setEnabled(true);
    }
    RepairBtn->setEnabled(anyChecked);
}

void VideoRepairWin::ChangeDestPath() {
    // A cancelled chooser returns to the default: beside each source file.
    QVideoRepairThread::SetDestinationPath(
        ui::filePicker().pickFolder(nullptr, tr("Choose Location"), QDir::homePath()));
}

// ---------------------------------------------------------------- repair run

void VideoRepairWin::OnRepairMOVFiles() {
    // A run in work is never replaced: the worker would take a second start as a stop.
    if (repairThread.isRunning())
        return;
    {
        const auto settings = platform::openSettings(settingsStoreKey());
        videoapp::setLanguageFlags(settings->value(QStringLiteral("LanguageType")).toInt());
    }
    const ui::Lang lang = videoapp::layoutLanguage();
    stopFlag = false;
    resultsShown = true;
    helpTopicRepair = true;
    helpTopicStart = false;
    helpTopicAddFiles = false;

    showRepairPage();
    prepareResultsTree(lang);
    const QStringList leftOut = listRunRows(lang);
    fitResultsColumns();
    PreviewBtn->hide();
    saveBtn->hide();
    resultsTree->setEnabled(false);
    if (!leftOut.isEmpty()) {
        messageDialog->form.label_2->setText(
            tr("These files were left out: a file of the same name is repaired into the same folder.") +
            QLatin1Char('\n') + leftOut.join(QLatin1Char('\n')));
        centreOver(messageDialog, this);
        messageDialog->exec();
    }
    StartRepairRun(repairFiles, 0);
}

void VideoRepairWin::showRepairPage() {
    AddFile_frame->hide();
    frame_2->show();
    BackBtn->show();
    BackBtn->setEnabled(false);
    // Every run gets this page's language menu afresh; the side toolbar shows its button.
    CreateLanguageMenu2();
    if (AbutBtn_2->isHidden()) {
        languageButton2->hide();
        languageButton2->setEnabled(false);
    }
    UpdateBtn_1->setEnabled(false);
    UpdateBtn_2->setEnabled(false);
    repairFiles.clear();
    for (QWidget* w : {static_cast<QWidget*>(ChnageLoc_Btn_2), static_cast<QWidget*>(chnageLoc_Labl_2),
                       static_cast<QWidget*>(MainString_labl_2), static_cast<QWidget*>(referenceLinkBtn),
                       static_cast<QWidget*>(Frame2_ListLabl)})
        w->hide();
    Select_All->setCheckState(Qt::Checked);
    Select_All->setEnabled(false);
    stringLabl->setText(tr("Repairing selected videos"));
    stringLabl_2->setText(tr("This may take a while, depending on the number of videos and their file size. Please "
                             "wait while the process is completed."));
}

void VideoRepairWin::prepareResultsTree(ui::Lang lang) {
    resultsTree->clear();
    rowButtons.clear();
    keptOutputs.clear();
    advanceJob.clear();
    resultsTree->show();
    connect(resultsTree, &QTreeWidget::itemDoubleClicked, this, &VideoRepairWin::OnDoubleClicked,
            Qt::UniqueConnection);
    resultsTree->setColumnCount(kResColumnCount);
    resultsTree->setHeaderLabels({tr(" File Name"), tr("  Path"), tr(" Size (MB)"), tr("FileID"), tr("ParentID"),
                                  tr("TemporaryPath"), tr(" Modified Date"), tr(" Created Date"), tr(" Status"),
                                  tr(" Action"), tr(" Action2"), tr("Repairing status"), tr("Source Path"),
                                  QString()});
    ui::applyRect(resultsTree, QRect(22, 170, 805, 265), uiScale);
    resultsTree->setMinimumSize(0, 0);
    resultsTree->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    resultsTree->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    resultsTree->setAutoFillBackground(true);
    resultsTree->setAlternatingRowColors(true);
    resultsTree->setTextElideMode(Qt::ElideMiddle);
    resultsTree->setRootIsDecorated(false);
    if (lang == ui::Lang::ES)
        resultsTree->header()->setFont(ui::uiFont(8, QFont::DemiBold));
    for (int c : {kResFileId, kResParentId, kResTemporaryPath, kResProgress, kResRepaired, kResSource, kResQueue})
        resultsTree->hideColumn(c);
    const ResultsWidths w = resultsWidths(lang);
    const std::pair<int, int> widths[] = {{kResName, w.name},         {kResPath, w.path},     {kResSize, w.size},
                                          {kResModified, w.modified}, {kResCreated, w.created},
                                          {kResStatus, w.status},     {kResAction, w.action}};
    for (const auto& [column, width] : widths)
        resultsTree->setColumnWidth(column, ui::S(width, uiScale));
    resultsTree->setStyleSheet(ui::pictureStyle(treeStyleSheet(uiScale)));
    resultsTree->setFont(ui::uiFont(10, QFont::DemiBold));
    resultsTree->setIconSize(QSize(ui::S(16, uiScale), ui::S(16, uiScale)));  // a row's warning mark
}

QStringList VideoRepairWin::listRunRows(ui::Lang lang) {
    const QString root = destinationPath;
    QSet<QString> outputs;
    QStringList leftOut;
    for (int i = 0; i < fileListTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* source = fileListTree->topLevelItem(i);
        if (source->checkState(kFileName) != Qt::Checked)
            continue;
        const QString sourcePath = source->text(kFilePath);
        const QString expected = ExpectedOutputPath(sourcePath, root);
        // Two files repaired to one name would overwrite each other's output.
        if (outputs.contains(expected)) {
            leftOut << sourcePath;
            continue;
        }
        outputs.insert(expected);
        addRunRow(source, static_cast<unsigned int>(i), expected, lang);
    }
    return leftOut;
}

void VideoRepairWin::addRunRow(const QTreeWidgetItem* source, unsigned int id, const QString& expected,
                               ui::Lang lang) {
    const QFont rowFont = ui::uiFont(10);
    const QSize rowHint(ui::S(20, uiScale), ui::S(20, uiScale));
    const QString sourcePath = source->text(kFilePath);
    auto* row = new QTreeWidgetItem(resultsTree);
    row->setCheckState(kResName, Qt::Checked);
    row->setText(kResName, source->text(kFileName));
    row->setData(kResPath, kOutputPathRole, expected);
    row->setToolTip(kResName, source->text(kFileName));
    row->setText(kResSource, sourcePath);
    row->setText(kResSize, source->text(kFileSize));
    row->setTextAlignment(kResSize, kSizeAlignment);
    ui::setDateCell(row, kResModified, ui::cellDate(source, kFileModified), lang);
    ui::setDateCell(row, kResCreated, ui::cellDate(source, kFileCreated), lang);
    const Refusal refusal = refusalFor(sourcePath);
    if (refusal == Refusal::None) {
        setRowState(row, RowState::Queued);
        row->setText(kResStatus, statusText(RowState::Queued));
    } else {
        // Nothing to repair, save or Advance Repair: the row only says why.
        row->setCheckState(kResName, Qt::Unchecked);
        setRowState(row, refusedState(refusal));
        row->setForeground(kResStatus, QColor(Qt::red));
        row->setFont(kResStatus, ui::uiFont(10, QFont::DemiBold));
        row->setText(kResStatus, statusText(refusedState(refusal)));
    }

    // A refused row has no link: nothing to preview and nothing Advance Repair could do.
    CustomButton* button = nullptr;
    if (refusal == Refusal::None) {
        button = new CustomButton(resultsTree);
        button->setMouseTracking(true);
        button->setFlat(true);
        button->setFixedSize(ui::S(lang == ui::Lang::EN ? 110 : 180, uiScale), ui::S(20, uiScale));
        button->setCursor(Qt::PointingHandCursor);
        button->ID = id;
        button->setEnabled(false);  // links wait for the end of the run
        resultsTree->setItemWidget(row, kResAction, button);
        connect(button, &CustomButton::MousePressed, this, &VideoRepairWin::OnClickPreviewBtn);
        repairFiles.append(sourcePath);
    }
    rowButtons.append(RowButton{id, sourcePath, button});
    for (int c : {kResName, kResPath, kResSize, kResFileId, kResModified, kResCreated, kResStatus, kResAction})
        row->setSizeHint(c, rowHint);
    for (int c : {kResName, kResPath, kResSize, kResFileId, kResModified, kResCreated})
        row->setFont(c, rowFont);
}

void VideoRepairWin::OnRepairItemClicked(QTreeWidgetItem* item, int) {
    if (!item)
        return;
    const Refusal refusal = refusalOf(item);
    if (refusal != Refusal::None || writeFailureOf(item) != WriteFailure::None) {
        item->setCheckState(kResName, Qt::Unchecked);
        successDialog->form.label_2->setFont(ui::uiFont(10, QFont::DemiBold));
        successDialog->form.label_2->setText(refusal != Refusal::None ? refusalReason(refusal)
                                                                      : writeFailureReason(item));
        successDialog->setTone(RepairSuccessDlg::Tone::Error);
        centreOver(successDialog, this);
        successDialog->exec();
        successDialog->close();
        successDialog->setTone(RepairSuccessDlg::Tone::Success);
    } else if (rowState(item) == RowState::AwaitingSample) {
        repairResult = false;
        item->setCheckState(kResName, Qt::Unchecked);
        saveBtn->show();
        saveBtn->setEnabled(false);
        successDialog->form.label_2->clear();
        successDialog->form.label_2->setFont(ui::uiFont(10, QFont::DemiBold));
        // A reason the worker gave is what the user needs to know; else, what may still help.
        successDialog->form.label_2->setText(notRepairedReason(item));
        successDialog->setTone(RepairSuccessDlg::Tone::Warning);
        centreOver(successDialog, this);
        successDialog->exec();
        successDialog->close();
        successDialog->setTone(RepairSuccessDlg::Tone::Success);
    }
    const int rows = resultsTree->topLevelItemCount();
    const int unchecked = uncheckedRows(resultsTree);
    saveBtn->setEnabled(rows - unchecked > 0);
    Select_All->setTristate(true);
    Select_All->setCheckState(selectAllState(rows, unchecked));
    // A row the run has not finished with leaves nothing to save yet.
    switch (rowState(item)) {
    case RowState::Queued:
    case RowState::Processing:
    case RowState::AwaitingSample:
    case RowState::Stopped:
    case RowState::NotStarted: saveBtn->setEnabled(false); break;
    default: break;
    }
}

void VideoRepairWin::OnStop() {
    centreOver(stopDialog, this);
    // Yes does what the words shown say, even when the tool step has ended meanwhile.
    stopAsked = mediaToolRunning ? StopAsked::AfterCurrentFile : StopAsked::Now;
    if (stopAsked == StopAsked::AfterCurrentFile) {
        stopDialog->form.label_2->setText(tr("This process will stop after processing the current file."));
        stopDialog->form.label_6->setText(tr("Do you want to stop the process?"));
    } else {
        stopDialog->form.label_2->setText(tr("Do you want to stop the current process?"));
        // A file that ends before the answer keeps its result, as do those before it.
        stopDialog->form.label_6->setText(
            tr("You can't resume the process from this point. The videos repaired so far are kept."));
    }
    connect(stopDialog->form.OkBtn_2, &QPushButton::clicked, this, &VideoRepairWin::OnStopProcess,
            Qt::UniqueConnection);
    connect(stopDialog->form.OkBtn, &QPushButton::clicked, this, &VideoRepairWin::OnRunProcess,
            Qt::UniqueConnection);
    // No next video starts while the question is open: the run waits for the answer.
    repairThread.HoldBeforeNextFile(true);
    stopDialog->exec();
    repairThread.HoldBeforeNextFile(false);
}

void VideoRepairWin::OnStopProcess() {
    if (stopAsked == StopAsked::AfterCurrentFile) {
        // The file in work keeps its result; the stop is made once that result is in.
        stopAfterCurrentFile = true;
    } else {
        stopFlag = true;
        advanceRepairMode = false;
    }
    stopAsked = StopAsked::None;
    stopDialog->accept();  // hides it and ends its exec()
}

void VideoRepairWin::OnRunProcess() {
    stopAsked = StopAsked::None;
    stopDialog->reject();
}

void VideoRepairWin::closeStopQuestion() {
    stopAfterCurrentFile = false;
    stopAsked = StopAsked::None;
    // A run that ended leaves nothing to stop: an open question goes before the notice.
    if (stopDialog && stopDialog->isVisible())
        stopDialog->reject();
}

// ---------------------------------------------------------------- progress

void VideoRepairWin::OnShowProgressBar() {
    FileProgress->show();
    stopBtn->show();
    PercentLabl->show();
    for (QWidget* w : {static_cast<QWidget*>(PreviewBtn), static_cast<QWidget*>(MainString_labl_2),
                       static_cast<QWidget*>(chnageLoc_Labl_2), static_cast<QWidget*>(ChnageLoc_Btn_2),
                       static_cast<QWidget*>(saveBtn)})
        w->hide();
    BackBtn->setEnabled(false);
}

void VideoRepairWin::OnSetProgressBarRange(unsigned long maximum) {
    FileProgress->reset();
    FileProgress->setMaximum(static_cast<int>(maximum));
    if (busyFlag)
        Select_All->setEnabled(false);
}

void VideoRepairWin::OnsetProgressvalue(unsigned long value) {
    FileProgress->setValue(static_cast<int>(value));
    // The overall percent moves within a file too, as far as the file's stage has come: a
    // long video would show 0% for all its work otherwise. It stays below the file's end.
    const int files = overAllProgess_2->maximum(), done = overAllProgess_2->value(), stage = FileProgress->maximum();
    if (files <= 0 || stage <= 0 || done < 0 || done >= files)
        return;
    const qint64 within = qint64(std::min<unsigned long>(value, unsigned(stage))) * 100 / stage;
    const int percent = int((qint64(done) * 100 + within) / files);
    const int nextEnd = (done + 1) * 100 / files;
    shownPercent = std::max(shownPercent, std::min(percent, nextEnd - 1));
    PercentLabl->setText(QString::number(shownPercent) + QLatin1Char('%'));
}

void VideoRepairWin::OnShowOverAllProgressBar() {
    OverAllProgessLabl->show();
    overAllProgess_2->show();
    PercentLabl->show();
}

void VideoRepairWin::OnOverAllProgressBarMax(unsigned int files) {
    overAllProgess_2->reset();
    overAllProgess_2->setMaximum(static_cast<int>(files));
    overAllProgess_2->setValue(0);
    shownPercent = 0;  // a new run starts from nothing
    PercentLabl->setText(QStringLiteral("0%"));
}

void VideoRepairWin::OnOverAllProgressValue(unsigned int done, unsigned int percent) {
    overAllProgess_2->setValue(static_cast<int>(done));
    shownPercent = std::max(shownPercent, static_cast<int>(percent));
    PercentLabl->setText(QString::number(shownPercent) + QLatin1Char('%'));
}

void VideoRepairWin::OnFileNameLabel(QString name) {
    FileNameLabl->show();
    const QString text = tr("Repairing ") + name;
    const QFontMetrics metrics(FileNameLabl->font());
    if (FileNameLabl->width() < metrics.horizontalAdvance(text)) {
        FileNameLabl->setToolTip(text);
        FileNameLabl->setText(metrics.elidedText(text, Qt::ElideMiddle, FileNameLabl->width()));
    } else {
        FileNameLabl->setToolTip(QString());
        FileNameLabl->setText(text);
    }
    const bool overall = !advanceRepairMode;
    overAllProgess_2->setVisible(overall);
    OverAllProgessLabl->setVisible(overall);
    PercentLabl->setVisible(overall);
}

void VideoRepairWin::OnWriteProcessingStatus(QString) {
    if (stopFlag)
        return;
    ++runPosition;
    const QString current = runSources.value(runPosition);
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        if (rowState(row) != RowState::Queued)
            continue;
        if (!current.isEmpty() && row->text(kResSource) != current)
            continue;
        row->setForeground(kResStatus, QColor(Qt::gray));
        setRowState(row, RowState::Processing);
        row->setText(kResStatus, statusText(RowState::Processing));
        if (i < rowButtons.size() && rowButtons[i].button)
            rowButtons[i].button->hide();
        // The columns were fitted to "Queued": each new status gets its room.
        fitResultsColumns();
        break;
    }
}

// The row a result belongs to: the file the worker is on, with the name the result
// carries; without a recorded run, the first row of that name that waits for a result.
static QTreeWidgetItem* resultRow(QTreeWidget* tree, const QStringList& sources, int position,
                                  const QString& name, int* index) {
    const QString current = sources.value(position);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        if (row->text(kResName) != name)
            continue;
        if (!current.isEmpty() && row->text(kResSource) != current)
            continue;
        if (awaitsResult(rowState(row))) {
            *index = i;
            return row;
        }
    }
    return nullptr;
}

void VideoRepairWin::showLeftOut(QTreeWidgetItem* row) {
    const bool repaired = rowState(row) == RowState::Repaired;
    QString note = repaired ? leftOutNote(row->data(kResStatus, kPictureCountRole).toULongLong(),
                                          row->data(kResStatus, kSoundFrameCountRole).toULongLong(),
                                          row->data(kResStatus, kPictureTimeRole).toULongLong(),
                                          row->data(kResStatus, kSoundTimeRole).toULongLong(),
                                          row->data(kResStatus, kSoundLostRole).toBool(),
                                          row->data(kResStatus, kCutAmountUnknownRole).toBool() ||
                                              row->data(kResStatus, kHeadAmountUnknownRole).toBool())
                            : QString();
    // What changed is no warning: it is told after what was lost, without the mark.
    const QString changed = repaired ? whatChangedText(row->data(kResStatus, kWhatChangedRole).toInt()) : QString();
    QString said = note.isEmpty() ? changed : changed.isEmpty() ? note : note + QLatin1Char('\n') + changed;
    const auto warn = [&](const QString& line) {
        note = note.isEmpty() ? line : note + QLatin1Char('\n') + line;
        said = said.isEmpty() ? line : said + QLatin1Char('\n') + line;
    };
    if (repaired && row->data(kResStatus, kTimingGuessedRole).toBool())
        warn(tr("The timing of the pictures could not be read and was guessed: the video may play too fast or too slow."));
    if (repaired && row->data(kResStatus, kNotCheckedRole).toBool())
        warn(tr("The repaired video could not be checked in time: it was kept as it was rebuilt."));
    if (repaired && row->data(kResStatus, kCutAmountUnknownRole).toBool())
        warn(tr("Cut short: the end of the recording is missing; how much cannot be told from the file."));
    if (repaired && row->data(kResStatus, kHeadAmountUnknownRole).toBool())
        warn(tr("The beginning of the recording is missing; how much cannot be told from the file."));
    // A row not repaired says why where the worker could tell; it has no video to mark.
    if (said.isEmpty() && rowState(row) == RowState::AwaitingSample)
        said = notRepairedReason(row);
    // The name's tooltip always holds the whole name, which the column may elide.
    const QString name = row->text(kResName);
    row->setToolTip(kResName, said.isEmpty() ? name : name + QLatin1Char('\n') + said);
    row->setToolTip(kResStatus, said);
    QIcon mark;
    if (!note.isEmpty()) {
        QString path = ui::imagePath(uiScale, ui::kQuorrinFolders, QStringLiteral("Warning.png"));
        if (path.isEmpty())  // a scale between the picture steps still gets its mark
            path = QStringLiteral(":/images/") + ui::kQuorrinFolders.at100 + QStringLiteral("/Warning.png");
        mark = QIcon(ui::picture(path));
    }
    row->setIcon(kResName, mark);
}

void VideoRepairWin::OnWriteLeftOut(QString name, quint64, quint64, quint64 pictures, quint64 soundFrames,
                                    quint64 pictureMs, quint64 soundMs, bool soundLost) {
    pendingLeftOut = LeftOut{name, pictures, soundFrames, pictureMs, soundMs, soundLost};
}

void VideoRepairWin::OnTimingGuessed(QString name) { pendingTimingGuessed = name; }

void VideoRepairWin::OnNotChecked(QString name) { pendingNotChecked = name; }

void VideoRepairWin::OnCutAmountUnknown(QString name, bool atHead) {
    (atHead ? pendingHeadAmountUnknown : pendingCutAmountUnknown) = name;
}
void VideoRepairWin::OnWhatChanged(QString name, int changes) {
    pendingChangedName = name;
    pendingChanges = changes;
}

void VideoRepairWin::OnNotRepairedReason(QString name, int why, QString codec) {
    pendingNotRepaired = NotRepairedNote{name, why, codec};
}

void VideoRepairWin::OnWriteStatus(bool repaired, bool secondFlag, QString name, bool) {
    // What the worker said the file lacks belongs to this result only.
    const std::optional<LeftOut> leftOut = std::exchange(pendingLeftOut, std::nullopt);
    const bool timingGuessed = std::exchange(pendingTimingGuessed, QString()) == name;
    const bool notChecked = std::exchange(pendingNotChecked, QString()) == name;
    const bool cutAmountUnknown = std::exchange(pendingCutAmountUnknown, QString()) == name;
    const bool headAmountUnknown = std::exchange(pendingHeadAmountUnknown, QString()) == name;
    const int changes = std::exchange(pendingChangedName, QString()) == name ? std::exchange(pendingChanges, 0) : 0;
    const std::optional<NotRepairedNote> notRepaired = std::exchange(pendingNotRepaired, std::nullopt);
    // A video finished as the stop came is kept, as the stop question says: its row shows it.
    if (stopFlag && !(repaired || secondFlag))
        return;
    if (stopAfterCurrentFile) {
        // The stop the user asked for after this file: its result counts, nothing follows it.
        stopAfterCurrentFile = false;
        stopFlag = true;
        advanceRepairMode = false;
    }
    int i = -1;
    QTreeWidgetItem* row = resultRow(resultsTree, runSources, runPosition, name, &i);
    if (!row)
        return;
    CustomButton* link = i < rowButtons.size() ? rowButtons[i].button : nullptr;
    const bool ok = repaired || secondFlag;
    const auto noteLeftOut = [&] {
        const bool ours = leftOut && leftOut->name == name;
        row->setData(kResStatus, kPictureCountRole, ours ? leftOut->pictures : quint64(0));
        row->setData(kResStatus, kSoundFrameCountRole, ours ? leftOut->soundFrames : quint64(0));
        row->setData(kResStatus, kPictureTimeRole, ours ? leftOut->pictureMs : quint64(0));
        row->setData(kResStatus, kSoundTimeRole, ours ? leftOut->soundMs : quint64(0));
        row->setData(kResStatus, kSoundLostRole, ours && leftOut->soundLost);
        row->setData(kResStatus, kTimingGuessedRole, timingGuessed);
        row->setData(kResStatus, kNotCheckedRole, notChecked);
        row->setData(kResStatus, kCutAmountUnknownRole, cutAmountUnknown);
        row->setData(kResStatus, kHeadAmountUnknownRole, headAmountUnknown);
        row->setData(kResStatus, kWhatChangedRole, changes);
        row->setData(kResStatus, kNotRepairedWhyRole, 0);
        showLeftOut(row);
    };
    QString unwrittenFolder;
    const WriteFailure failure = ok ? WriteFailure::None
                                    : writeFailureFor(outputPath(row), QFileInfo(row->text(kResSource)).size(),
                                                      &unwrittenFolder);
    if (failure != WriteFailure::None) {
        // No sample can help a video that had nowhere to go: the row says where and why.
        row->setData(kResStatus, kWriteFailureRole, static_cast<int>(failure));
        row->setData(kResStatus, kWriteFolderRole, unwrittenFolder);
        setRowState(row, RowState::Unwritten);
        row->setCheckState(kResName, Qt::Unchecked);
        showWriteFailure(row);
        if (link) {
            link->setText(QString());
            link->hide();
        }
        fitResultsColumns();
        return;
    }
    if (!awaitsResult(rowState(row))) {
        // A file that waited for a sample, outside a processing row.
        if (!ok)
            return;
        row->setTextAlignment(kResStatus, Qt::AlignVCenter);
        row->setText(kResStatus, statusText(RowState::Repaired));
        setRowState(row, RowState::Repaired);
        noteLeftOut();
        if (link) {
            link->setText(QString());
            link->hide();
        }
        fitResultsColumns();
        return;
    }
    // Links stay disabled until the run ends.
    if (ok) {
        row->setTextAlignment(kResStatus, Qt::AlignVCenter);
        row->setForeground(kResStatus, QColor(Qt::gray));
        row->setText(kResStatus, statusText(RowState::Repaired));
        setRowState(row, RowState::Repaired);
        noteLeftOut();
        if (link) {
            link->setFont(linkFont());
            link->setStyleSheet(QStringLiteral("text-align:left;"));
            setLinkText(link, tr("Preview"));
            setCaption(link, Qt::gray);
            link->show();
        }
    } else {
        row->setForeground(kResStatus, QColor(Qt::gray));
        row->setTextAlignment(kResStatus, Qt::AlignTop);
        row->setText(kResStatus, statusText(RowState::AwaitingSample));
        setRowState(row, RowState::AwaitingSample);
        row->setCheckState(kResName, Qt::Unchecked);
        // Only this result's reason counts: an earlier run's is no longer true.
        const bool ours = notRepaired && notRepaired->name == name;
        row->setData(kResStatus, kNotRepairedWhyRole, ours ? notRepaired->why : 0);
        row->setData(kResStatus, kNotRepairedCodecRole, ours ? notRepaired->codec : QString());
        showLeftOut(row);
        if (link) {
            link->setStyleSheet(QStringLiteral("text-align: top left;"));
            link->setFont(linkFont());
            setLinkText(link, tr("Advance Repair"));
            setCaption(link, Qt::gray);
            link->show();
        }
    }
    fitResultsColumns();
}

void VideoRepairWin::showWriteFailure(QTreeWidgetItem* row) {
    if (writeFailureOf(row) == WriteFailure::None)
        return;
    row->setForeground(kResStatus, QColor(Qt::red));
    row->setTextAlignment(kResStatus, Qt::AlignVCenter);
    row->setText(kResStatus, tr("Write Failed"));
    row->setToolTip(kResStatus, writeFailureReason(row));
}

void VideoRepairWin::OnWriteAVIFileStatus(bool repaired, QString name) {
    OnWriteStatus(repaired, false, name, false);
}

void VideoRepairWin::OnOutputPathChosen(QString source, QString output) {
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        if (row->text(kResSource) == source)
            setOutputPath(row, output);
    }
}

void VideoRepairWin::OndisableAddReferenceBtn() { resultsTree->setEnabled(false); }

void VideoRepairWin::OnSelectAllClicked(bool checked) {
    Select_All->setTristate(false);
    Select_All->setChecked(checked);
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        if (checked) {
            if (rowState(row) == RowState::Repaired) {
                row->setCheckState(kResName, Qt::Checked);
                saveBtn->setEnabled(true);
            }
        } else if (row->checkState(kResName) == Qt::Checked) {
            row->setCheckState(kResName, Qt::Unchecked);
        }
    }
    if (!checked)
        saveBtn->setEnabled(false);
}

// ---------------------------------------------------------------- end of a run

void VideoRepairWin::OnRepairFinish() {
    closeStopQuestion();
    repairThread.wait();  // the worker has sent its last signal; let it end before anything restarts it
    runSources.clear();
    runPosition = -1;
    for (QWidget* w : {static_cast<QWidget*>(FileProgress), static_cast<QWidget*>(overAllProgess_2),
                       static_cast<QWidget*>(stopBtn), static_cast<QWidget*>(OverAllProgessLabl),
                       static_cast<QWidget*>(FileNameLabl)})
        w->hide();
    BackBtn->show();
    BackBtn->setEnabled(true);
    repairFinished = true;
    runStopped = false;
    busyFlag = false;
    languageButton2->setEnabled(false);
    // A finished run has done all its files (a lone file's last count is still 0).
    overAllProgess_2->setValue(overAllProgess_2->maximum());
    shownPercent = 100;
    PercentLabl->setText(QStringLiteral("100%"));

    showFinishedRows();

    // The rows show their final states before the notice covers part of them.
    writeEndHeading();
    finishDialog->setWarning(finishWarning());
    advanceJob.clear();
    centreOver(finishDialog, this);
    finishDialog->exec();
    finishDialog->setWarning(QString());
    stopDialog->hide();
}

// The results as a finished run leaves them: each row's final state and link, the select
// box and the save button.
void VideoRepairWin::showFinishedRows() {
    PreviewBtn->hide();
    Select_All->setCheckState(Qt::Checked);
    Select_All->setEnabled(true);
    UpdateBtn_1->setEnabled(true);
    UpdateBtn_2->setEnabled(true);
    saveBtn->show();
    PercentLabl->hide();
    resultsTree->setEnabled(true);
    referenceLinkBtn->setFocusPolicy(Qt::NoFocus);

    const QFont statusFont = ui::uiFont(10, QFont::DemiBold);
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        CustomButton* link = i < rowButtons.size() ? rowButtons[i].button : nullptr;
        const RowState state = rowState(row);
        if (state == RowState::AwaitingSample) {
            setRowState(row, state);  // no path to a video that does not exist
            row->setForeground(kResStatus, QColor(Qt::blue));
            row->setFont(kResStatus, statusFont);
            row->setText(kResStatus, statusText(state));
            helpTopicAdvancedRepair = true;
            if (link)
                showLink(link, Qt::blue);
        } else if (state == RowState::Repaired) {
            if (link)
                showLink(link, Qt::blue);
            row->setForeground(kResStatus, QColor(Qt::black));
            row->setText(kResStatus, statusText(state));
        }
    }

    const int rows = resultsTree->topLevelItemCount();
    const int unchecked = uncheckedRows(resultsTree);
    const int checked = rows - unchecked;
    Select_All->setTristate(false);
    if (unchecked == 0 || checked > 0)
        Select_All->setCheckState(Qt::Checked);
    else
        Select_All->setCheckState(Qt::Unchecked);
    saveBtn->setEnabled(checked > 0);
    BackBtn->setEnabled(true);
    fitResultsColumns();
}

// What the finish notice says beyond the run's end: writes that failed first, with their
// folder; then nothing repaired, or an Advance Repair that did not help.
QString VideoRepairWin::finishWarning() const {
    // An Advance Repair whose files still wait was no help: the run did end, but say so.
    int notHelped = 0;
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        if (advanceJob.contains(row->text(kResSource)) && rowState(row) != RowState::Repaired)
            ++notHelped;
    }
    int unwritten = 0, repairedRows = 0;
    QString firstUnwritten;
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        repairedRows += rowState(row) == RowState::Repaired ? 1 : 0;
        if (writeFailureOf(row) == WriteFailure::None)
            continue;
        if (unwritten++ == 0)
            firstUnwritten = writeFailureReason(row);
    }
    if (unwritten == 1)
        return firstUnwritten;
    if (unwritten > 1)
        return tr("%1 repaired videos could not be written.").arg(unwritten) + QLatin1Char('\n') + firstUnwritten;
    if (notHelped == 0 && repairedRows == 0)
        return tr("No video was repaired.");
    if (notHelped == 0)
        return QString();
    if (advanceJob.size() == 1)
        return tr("The sample did not help repair this video. Try another sample from the same camera.");
    return tr("The sample did not help repair %1 of the %2 videos. Try another sample from the same camera.")
        .arg(notHelped)
        .arg(advanceJob.size());
}

QString VideoRepairWin::statusText(RowState state) {
    switch (state) {
    case RowState::Queued: return tr("Queued");
    case RowState::Processing: return tr("Processing");
    case RowState::Repaired: return tr("Completed");
    case RowState::AwaitingSample: return tr("Awaiting Action");
    // A row the stop ended: the one in work was stopped, the ones after it never ran.
    case RowState::Stopped: return tr("Stopped");
    case RowState::NotStarted: return tr("Not Repaired");
    case RowState::NotVideo: return refusalStatus(Refusal::NotVideo);
    case RowState::Empty: return refusalStatus(Refusal::Empty);
    case RowState::Unreadable: return refusalStatus(Refusal::Unreadable);
    case RowState::Unwritten:
    case RowState::None: break;
    }
    return QString();
}

void VideoRepairWin::OnProcessAborted() {
    closeStopQuestion();
    repairThread.quit();
    repairThread.wait();
    runSources.clear();
    runPosition = -1;
    resultsTree->setEnabled(true);
    for (QWidget* w : {static_cast<QWidget*>(FileProgress), static_cast<QWidget*>(stopBtn),
                       static_cast<QWidget*>(referenceLinkBtn), static_cast<QWidget*>(PreviewBtn),
                       static_cast<QWidget*>(overAllProgess_2), static_cast<QWidget*>(FileNameLabl),
                       static_cast<QWidget*>(OverAllProgessLabl), static_cast<QWidget*>(PercentLabl)})
        w->hide();
    languageButton2->setEnabled(false);
    Select_All->show();
    Select_All->setTristate(false);
    Select_All->setCheckState(Qt::Checked);
    Select_All->setEnabled(true);
    UpdateBtn_1->setEnabled(true);
    UpdateBtn_2->setEnabled(true);
    applySampleToAll = false;
    saveBtn->show();
    PreviewBtn->setEnabled(false);
    BackBtn->setEnabled(true);
    chosenSamplePath.clear();
    advanceJob.clear();
    repairThread.SetReferenceFile(QString());
    // Nothing is deleted here: completed rows keep their outputs, and what the stopped
    // file left goes with the work folders this program made.

    bool completed = false;
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = resultsTree->topLevelItem(i);
        CustomButton* link = i < rowButtons.size() ? rowButtons[i].button : nullptr;
        const RowState state = rowState(row);
        if (state == RowState::Queued || state == RowState::Processing || state == RowState::Stopped ||
            state == RowState::NotStarted) {
            const RowState stopped = state == RowState::Processing || state == RowState::Stopped
                                         ? RowState::Stopped
                                         : RowState::NotStarted;
            row->setForeground(kResStatus, QColor(Qt::red));
            setRowState(row, stopped);
            row->setText(kResStatus, statusText(stopped));
            // The worker removed what it had begun: no repaired video stands anywhere, and
            // the state shows no path.
            row->setCheckState(kResName, Qt::Unchecked);
            if (link) {
                // Nothing to preview or repair: the file never reached a result.
                link->setText(QString());
                link->hide();
            }
            continue;
        }
        if (state == RowState::AwaitingSample) {
            // An Advance Repair that was stopped ticked its row; it has nothing to save.
            setRowState(row, state);
            row->setCheckState(kResName, Qt::Unchecked);
            row->setForeground(kResStatus, QColor(Qt::blue));
            row->setTextAlignment(kResStatus, Qt::AlignTop);
            row->setText(kResStatus, statusText(state));
            if (link) {
                showLink(link, Qt::blue);
                setLinkText(link, tr("Advance Repair"));
            }
        } else if (state == RowState::Repaired) {
            if (link)
                showLink(link, Qt::blue);
            row->setForeground(kResStatus, QColor(Qt::black));
            row->setText(kResStatus, statusText(state));
            completed = true;
        }
    }
    const int ticked = resultsTree->topLevelItemCount() - uncheckedRows(resultsTree);
    Select_All->setCheckState(ticked > 0 ? Qt::Checked : Qt::Unchecked);
    saveBtn->setEnabled(completed && ticked > 0);
    advanceRepairMode = false;
    runStopped = true;
    writeEndHeading();
    fitResultsColumns();
}

void VideoRepairWin::writeEndHeading() {
    int repaired = 0;
    for (int i = 0; i < resultsTree->topLevelItemCount(); ++i)
        repaired += rowState(resultsTree->topLevelItem(i)) == RowState::Repaired ? 1 : 0;
    const QString saveHint = tr("Click on the 'Save Repaired Files' to save all your repaired videos. Click the "
                                "'Preview' under Action column to preview repaired videos. ");
    if (runStopped) {
        stringLabl->setText(tr("Repair Process Stopped"));
        stringLabl_2->setText(repaired > 0 ? saveHint
                                           : tr("The process was stopped. There are no repaired videos to save."));
    } else if (repaired == 0) {
        stringLabl->setText(tr("Repair Failed"));
        stringLabl_2->setText(tr("No video was repaired, so there is nothing to save."));
    } else {
        stringLabl->setText(tr("Repair Process Completed"));
        stringLabl_2->setText(saveHint);
    }
}
