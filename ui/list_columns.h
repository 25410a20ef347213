#pragma once
// The columns of the file list and of the results list: dates in the UI language's short
// form, and widths fitted to the texts as the view paints them.
#include "platform/lang.h"

#include <QDateTime>
#include <QFont>
#include <QModelIndex>
#include <QSize>
#include <QString>
#include <vector>

class QStyleOptionViewItem;
class QTreeView;
class QTreeWidget;
class QWidget;
class QTreeWidgetItem;

namespace ui {

// A file's date in the short form of the UI language; empty for an unknown date.
QString dateText(const QDateTime& when, ui::Lang lang);
// Writes a date cell and keeps the date itself, so a language switch can write it again.
void setDateCell(QTreeWidgetItem* row, int column, const QDateTime& when, ui::Lang lang);
// The date a date cell keeps; invalid when it keeps none.
QDateTime cellDate(const QTreeWidgetItem* row, int column);
// Writes every date cell of the columns again in the language's form.
void rewriteDates(QTreeWidget* tree, const std::vector<int>& columns, ui::Lang lang);

// The roles of a list's visible columns for the fit.
struct ListColumns {
    int name = -1;               // wraps in a MyTreeWidget, else elided in the middle; grows to its texts
                                 // when room is left
    int path = -1;               // shares what is left with the name, and wraps as it does
    std::vector<int> whole;      // texts never cut; headers whole too unless wholeName's path needs the room
    std::vector<int> dates;      // as wide as their texts; their font shrinks first when room is short
    int links = -1;              // a column of link buttons: as wide as the widest shown link
    // A name that fits in half the list shows whole and the path its start and end at least:
    // the list scrolls sideways rather than cut such a name.
    bool wholeName = false;
};

// A line of a cell's text wrapped to the cell: where it starts and how long it is in the
// text, where it stands below the first line's top and how high it is.
struct WrappedLine {
    int start = 0;
    int length = 0;
    qreal y = 0;
    qreal height = 0;
};
// A cell's text laid out in the width the style gives it in the option's rectangle, broken
// between words and, in a word longer than the line (a path), anywhere.
std::vector<WrappedLine> wrappedLines(const QStyleOptionViewItem& cell, const QWidget* view);

// The model index of a row's cell, a child row's too (a tree widget keeps its own private).
QModelIndex cellIndex(const QTreeWidget* tree, const QTreeWidgetItem* row, int column);
// The branch lines a view draws before a cell of its first column, at the cell's depth.
int branchIndent(const QTreeView* tree, const QModelIndex& cell);
// The size a view draws a cell's icon at: its own icon size, else the style's small icon
// (which grows with the screen's DPI).
QSize cellIconSize(const QTreeWidget* tree);
// Width a cell needs to show its text whole, measured as the view paints it (the item's
// own font, its check box and icon, the style's text margins).
int cellWidthNeeded(const QTreeWidget* tree, const QTreeWidgetItem* row, int column);
// Width a link button needs to show its whole text.
int linkWidthNeeded(const QWidget* link);
// Height a link button needs to show its text and its underline whole.
int linkHeightNeeded(const QWidget* link);
// The font a list's header section is painted in.
QFont headerPaintFont(const QTreeWidget* tree, int column);
// Width a header section needs, measured by the header itself (its style sheet included).
int headerWidthNeeded(const QTreeWidget* tree, int column);
// Fits the columns into the list's width: whole columns first; the dates shrink their font
// and headers (down to three quarters) so the name can show whole, up to two fifths of the
// list, and the path an eighth; of the rest the name takes up to that goal (never less than
// its start and extension), the path up to all it needs, then the name what it still lacks.
// With wholeName the name takes all it needs, the path its start and end and then the rest;
// the path takes all it needs too where shrinking the dates and then cutting the headers of
// the whole columns (their tooltips hold them) makes the room.
// In a MyTreeWidget the name and the path wrap rather than be cut: the name needs only a few
// letters' room, the two split theirs so the longest name and path take as few lines as they
// can, and where the grown rows bring a scroll bar the columns make room for it.
void fitListColumns(QTreeWidget* tree, const ListColumns& roles);

}  // namespace ui
