#pragma once
// The results rows' columns and the look of their status texts and link buttons, shared
// by the window's feature files.
#include "ui/list_columns.h"
#include "ui/style.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace resultsrows {

// Columns of the file list; kFileId to kFileTemporaryPath are hidden.
enum FileColumn {
    kFileName = 0,  // file name and check box
    kFilePath = 1,  // the damaged file
    kFileSize = 2,  // in MB
    kFileId = 3,
    kFileParentId = 4,       // "1"
    kFileStatus = 5,         // the size in bytes
    kFileTemporaryPath = 6,  // the damaged file again
    kFileModified = 7,
    kFileCreated = 8,
    kFileColumnCount = 9,
};

// Columns of the results list; 10, 11 and 13 hold the row's state (RowState) as digit texts,
// 3 to 5 and 10 to 13 are hidden.
enum ResultColumn {
    kResName = 0,        // file name and check box
    kResPath = 1,        // where the repaired video is
    kResSize = 2,
    kResFileId = 3,
    kResParentId = 4,
    kResTemporaryPath = 5,
    kResModified = 6,
    kResCreated = 7,
    kResStatus = 8,
    kResAction = 9,
    kResProgress = 10,   // "0" queued, "1" being processed, "2" completed by the first run, "3" refused
    kResRepaired = 11,   // "1" repaired, "0" waits for Advance Repair
    kResSource = 12,
    kResQueue = 13,      // "4" queued, "5" processing started, "-1" aborted, or a refusal
    kResColumnCount = 14,
};
// Both lists keep the check box in their first column.
static_assert(int(kFileName) == int(kResName), "the check box column");

// A results row's state. The tree keeps it in the hidden columns 10, 11 and 13 as the digit
// texts noted here; only rowState and setRowState read and write them there.
enum class RowState {
    None,            // no state written
    Queued,          // "0", "", "4"
    Processing,      // "1", "", "5"
    Repaired,        // "2", "1", "5": may be previewed and saved
    AwaitingSample,  // "1", "0", "5": only Advance Repair with a sample may help
    Unwritten,       // "2", "", "5": the repaired video had nowhere to go
    Stopped,         // "1", "", "-1": the stop ended it in work
    NotStarted,      // "0", "", "-1": the stop came before it
    NotVideo,        // "3", "", "-2": refused before the run
    Empty,           // "3", "", "-3"
    Unreadable,      // "3", "", "-4"
};

namespace detail {
struct StateDigits {
    RowState state;
    const char* progress;
    const char* repaired;
    const char* queue;
};
// The digits setRowState writes for each state; rowState reads the refusals here too.
constexpr StateDigits kStateDigits[] = {
    {RowState::NotVideo, "3", "", "-2"},      {RowState::Empty, "3", "", "-3"},
    {RowState::Unreadable, "3", "", "-4"},    {RowState::Repaired, "2", "1", "5"},
    {RowState::AwaitingSample, "1", "0", "5"}, {RowState::Stopped, "1", "", "-1"},
    {RowState::NotStarted, "0", "", "-1"},    {RowState::Unwritten, "2", "", "5"},
    {RowState::Processing, "1", "", "5"},     {RowState::Queued, "0", "", "4"},
};
}  // namespace detail

// The row's state from its digits: what it was repaired to counts first, then a stop, then
// where the run is.
inline RowState rowState(const QTreeWidgetItem* row) {
    const QString progress = row->text(kResProgress), repaired = row->text(kResRepaired);
    const QString queue = row->text(kResQueue);
    if (progress == QLatin1String("3")) {
        for (const auto& d : detail::kStateDigits)
            if (queue == QLatin1String(d.queue))
                return d.state;
        return RowState::None;
    }
    if (repaired == QLatin1String("1"))
        return RowState::Repaired;
    if (repaired == QLatin1String("0"))
        return RowState::AwaitingSample;
    if (queue == QLatin1String("-1"))
        return progress == QLatin1String("1") ? RowState::Stopped : RowState::NotStarted;
    if (progress == QLatin1String("2"))
        return RowState::Unwritten;
    if (progress == QLatin1String("1"))
        return RowState::Processing;
    return progress == QLatin1String("0") ? RowState::Queued : RowState::None;
}

// Where the row's repaired video goes (kResPath); the cell shows it only while a video
// stands there or may still come.
constexpr int kOutputPathRole = Qt::UserRole;

inline QString outputPath(const QTreeWidgetItem* row) { return row->data(kResPath, kOutputPathRole).toString(); }

inline bool mayHoldOutput(RowState state) {
    return state == RowState::Queued || state == RowState::Processing || state == RowState::Repaired ||
           state == RowState::Unwritten;
}

inline void setRowState(QTreeWidgetItem* row, RowState state) {
    // A row waiting for a sample, stopped or refused has no video: no path to a file that
    // does not exist.
    if (!row->data(kResPath, kOutputPathRole).isValid() && !row->text(kResPath).isEmpty())
        row->setData(kResPath, kOutputPathRole, row->text(kResPath));  // a row written without the role
    const QString shown = mayHoldOutput(state) ? outputPath(row) : QString();
    row->setText(kResPath, shown);
    row->setToolTip(kResPath, shown);
    for (const auto& d : detail::kStateDigits)
        if (d.state == state) {
            row->setText(kResProgress, QLatin1String(d.progress));
            row->setText(kResRepaired, QLatin1String(d.repaired));
            row->setText(kResQueue, QLatin1String(d.queue));
            return;
        }
    for (int column : {kResProgress, kResRepaired, kResQueue})
        row->setText(column, QString());
}

// The row's output path, shown as its state allows.
inline void setOutputPath(QTreeWidgetItem* row, const QString& path) {
    row->setData(kResPath, kOutputPathRole, path);
    setRowState(row, rowState(row));
}

// The rows the worker may still report a result for: in work, or waiting for a sample.
inline bool awaitsResult(RowState state) { return state == RowState::Processing || state == RowState::AwaitingSample; }

inline QFont linkFont() {
    QFont f = ui::uiFont(10, QFont::DemiBold);
    f.setUnderline(true);
    return f;
}

inline void setCaption(QPushButton* b, const QColor& colour) {
    QPalette p = b->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, QBrush(colour, Qt::SolidPattern));
    b->setPalette(p);
}

// A link the user may press, in the link font.
inline void showLink(QPushButton* b, const QColor& colour) {
    setCaption(b, colour);
    b->setFont(linkFont());
    b->show();
    b->setEnabled(true);
}

// A link as wide as its text: a wider button would take the list's room, a narrower one
// would cut it. It grows taller only for a script whose glyphs and underline reach below
// its design height.
inline void fitLinkToText(QPushButton* b) {
    b->setFixedWidth(ui::linkWidthNeeded(b));
    if (const int high = ui::linkHeightNeeded(b); high > b->height())
        b->setFixedHeight(high);
}

}  // namespace resultsrows
