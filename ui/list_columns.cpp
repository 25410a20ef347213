#include "ui/list_columns.h"

#include "ui/my_tree_widget.h"

#include <QAbstractButton>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QHeaderView>
#include <QLocale>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOption>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTextOption>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <algorithm>
#include <cmath>

namespace ui {

namespace {

// Where a date cell keeps its date.
constexpr int kDateRole = Qt::UserRole + 7;
// ... and the font the date cell had before the fit shrank it.
constexpr int kAskedFontRole = Qt::UserRole + 8;

QLocale localeOf(ui::Lang lang) {
    switch (lang) {
    case ui::Lang::DE: return QLocale(QLocale::German, QLocale::Germany);
    case ui::Lang::FR: return QLocale(QLocale::French, QLocale::France);
    case ui::Lang::IT: return QLocale(QLocale::Italian, QLocale::Italy);
    case ui::Lang::ES: return QLocale(QLocale::Spanish, QLocale::Spain);
    case ui::Lang::JA: return QLocale(QLocale::Japanese, QLocale::Japan);
    case ui::Lang::CN: return QLocale(QLocale::Chinese, QLocale::SimplifiedChineseScript, QLocale::China);
    case ui::Lang::KO: return QLocale(QLocale::Korean, QLocale::SouthKorea);
    case ui::Lang::DU: return QLocale(QLocale::Dutch, QLocale::Netherlands);
    case ui::Lang::BR: return QLocale(QLocale::Portuguese, QLocale::Brazil);
    case ui::Lang::HI: return QLocale(QLocale::Hindi, QLocale::India);
    case ui::Lang::EN:
    case ui::Lang::None: break;
    }
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

// Only to fill a view item's option as the view's own delegate does.
struct OptionProbe : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

// Every row, the children of a tree's rows too.
std::vector<const QTreeWidgetItem*> allRows(const QTreeWidget* tree) {
    std::vector<const QTreeWidgetItem*> rows;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        rows.push_back(tree->topLevelItem(i));
        for (size_t j = rows.size() - 1; j < rows.size(); ++j)
            for (int k = 0; k < rows[j]->childCount(); ++k)
                rows.push_back(rows[j]->child(k));
    }
    return rows;
}

// The height the rows take as the view lays them out, wrapped texts included.
int laidOutRowsHeight(const QTreeWidget* tree) {
    int height = tree->header()->isHidden() ? 0 : tree->header()->sizeHint().height();
    for (const QTreeWidgetItem* row : allRows(tree))
        height += tree->visualRect(cellIndex(tree, row, 0)).height();
    return height;
}

int visibleWidth(const QTreeWidget* tree, bool scrollBar) {
    int width = tree->width() - 2 * tree->frameWidth();
    int rowsHeight = tree->header()->isHidden() ? 0 : tree->header()->sizeHint().height();
    const int rowHeight = std::max(QFontMetrics(tree->font()).height() + 4,
                                   tree->topLevelItemCount() ? tree->topLevelItem(0)->sizeHint(0).height() : 0);
    // The rows a user sees: a tree's children count while their row is open.
    for (const QTreeWidgetItem* row : allRows(tree)) {
        bool shown = !row->isHidden();
        for (const QTreeWidgetItem* up = row->parent(); up && shown; up = up->parent())
            shown = up->isExpanded() && !up->isHidden();
        rowsHeight += shown ? rowHeight : 0;
    }
    if (scrollBar || tree->verticalScrollBar()->isVisible() || rowsHeight > tree->height() - 2 * tree->frameWidth())
        width -= tree->verticalScrollBar()->sizeHint().width();
    return width;
}

int widestCell(const QTreeWidget* tree, int column) {
    int need = 0;
    for (const QTreeWidgetItem* row : allRows(tree))
        need = std::max(need, cellWidthNeeded(tree, row, column));
    return need;
}

// What a name needs so that its first letters, the ellipsis and its extension show: the
// middle elision keeps as much of the end as of the start.
int nameStartAndEnd(const QTreeWidget* tree, const QTreeWidgetItem* row, int column) {
    const QString name = row->text(column);
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString tail = dot > 0 ? name.mid(dot) : name.right(4);
    const int whole = cellWidthNeeded(tree, row, column);
    if (name.size() <= tail.size() + 5)
        return whole;
    const QFont font = row->data(column, Qt::FontRole).isValid() ? row->font(column) : tree->font();
    const QFontMetrics fm(font);
    const int ends = 2 * std::max(fm.horizontalAdvance(name.left(4)), fm.horizontalAdvance(tail)) +
                     fm.horizontalAdvance(QChar(0x2026));
    return std::min(whole, whole - fm.horizontalAdvance(name) + ends + 2);
}

// A name that wraps needs no room for its start and extension side by side: a few letters
// beside its check box and icon, or all of a shorter name.
int wrappedNameLeast(const QTreeWidget* tree, const QTreeWidgetItem* row, int column) {
    const QFontMetrics fm(row->data(column, Qt::FontRole).isValid() ? row->font(column) : tree->font());
    const int whole = cellWidthNeeded(tree, row, column);
    return std::min(whole, whole - fm.horizontalAdvance(row->text(column)) + 6 * fm.averageCharWidth());
}

// The width a column of whole texts needs with its header cut to its first letters: its
// texts are never cut.
int wholeColumnLeast(const QTreeWidget* tree, int column) {
    const QString text = tree->headerItem()->text(column);
    const QFontMetrics fm(headerPaintFont(tree, column));
    const QString start = text.trimmed().left(3) + QChar(0x2026);
    const int header = headerWidthNeeded(tree, column) - fm.horizontalAdvance(text) + fm.horizontalAdvance(start);
    return std::min(std::max(header, widestCell(tree, column)), tree->columnWidth(column));
}

// What the whole columns can give by cutting their headers.
int wholeHeadersSpare(const QTreeWidget* tree, const std::vector<int>& columns) {
    int spare = 0;
    for (int column : columns)
        spare += tree->columnWidth(column) - wholeColumnLeast(tree, column);
    return spare;
}

// Takes up to cut pixels from the whole columns' headers, in their order; a cut header's
// tooltip holds its text. Returns what was taken.
int cutWholeHeaders(QTreeWidget* tree, const std::vector<int>& columns, int cut) {
    int taken = 0;
    for (int column : columns) {
        const int give = std::min(cut - taken, tree->columnWidth(column) - wholeColumnLeast(tree, column));
        if (give <= 0)
            continue;
        tree->setColumnWidth(column, tree->columnWidth(column) - give);
        tree->headerItem()->setToolTip(column, tree->headerItem()->text(column).trimmed());
        taken += give;
    }
    return taken;
}

}  // namespace

QString dateText(const QDateTime& when, ui::Lang lang) {
    return when.isValid() ? localeOf(lang).toString(when, QLocale::ShortFormat) : QString();
}

void setDateCell(QTreeWidgetItem* row, int column, const QDateTime& when, ui::Lang lang) {
    row->setData(column, kDateRole, when);
    row->setText(column, dateText(when, lang));
}

QDateTime cellDate(const QTreeWidgetItem* row, int column) { return row->data(column, kDateRole).toDateTime(); }

void rewriteDates(QTreeWidget* tree, const std::vector<int>& columns, ui::Lang lang) {
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* row = tree->topLevelItem(i);
        for (int column : columns) {
            const QVariant when = row->data(column, kDateRole);
            if (when.isValid())
                row->setText(column, dateText(when.toDateTime(), lang));
        }
    }
}

std::vector<WrappedLine> wrappedLines(const QStyleOptionViewItem& cell, const QWidget* view) {
    QStyle* style = view->style();
    // As the style lays a single line out: its text rectangle less the focus frame's margin.
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1;
    const int width = style->subElementRect(QStyle::SE_ItemViewItemText, &cell, view).width() - 2 * margin;
    if (width <= 0)
        return {};
    // Lists repaint and measure their rows often: a text that fits (most do) is one line
    // without a layout.
    const QFontMetricsF metrics(cell.font);
    if (metrics.horizontalAdvance(cell.text) <= width)
        return {{0, int(cell.text.size()), 0, metrics.height()}};
    // A name or path breaks where its parts meet (after a folder's slash, an underscore or a
    // dash, before the suffix's dot) rather than inside a part: an invisible break chance
    // is laid out there, and positions are counted in the cell's own text.
    const QChar breakChance(0x200B);
    QString text;
    std::vector<int> source;  // index in the cell's text of each character laid out, and its end
    const QString& own = cell.text;
    for (int i = 0; i < own.size(); ++i) {
        const QChar c = own[i];
        const bool inWord = i > 0 && i + 1 < own.size() && !own[i - 1].isSpace() && !own[i + 1].isSpace();
        if (inWord && c == QLatin1Char('.')) {
            text += breakChance;
            source.push_back(i);
        }
        text += c;
        source.push_back(i);
        if (inWord && (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char('_') || c == QLatin1Char('-'))) {
            text += breakChance;
            source.push_back(i + 1);
        }
    }
    source.push_back(own.size());
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(cell.direction);
    QTextLayout layout(text, cell.font);
    layout.setTextOption(option);
    std::vector<WrappedLine> lines;
    qreal y = 0;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        line.setPosition(QPointF(0, y));
        const int start = source[line.textStart()], end = source[line.textStart() + line.textLength()];
        lines.push_back({start, end - start, y, line.height()});
        y += line.height();
    }
    layout.endLayout();
    return lines;
}

int branchIndent(const QTreeView* tree, const QModelIndex& cell) {
    if (tree->header()->visualIndex(cell.column()) != 0)
        return 0;
    int depth = tree->rootIsDecorated() ? 1 : 0;
    for (QModelIndex up = cell.parent(); up.isValid(); up = up.parent())
        ++depth;
    return depth * tree->indentation();
}

QModelIndex cellIndex(const QTreeWidget* tree, const QTreeWidgetItem* row, int column) {
    const QTreeWidgetItem* parent = row->parent();
    if (!parent)
        return tree->model()->index(tree->indexOfTopLevelItem(const_cast<QTreeWidgetItem*>(row)), column);
    return tree->model()->index(parent->indexOfChild(const_cast<QTreeWidgetItem*>(row)), column,
                                cellIndex(tree, parent, 0));
}

QSize cellIconSize(const QTreeWidget* tree) {
    if (tree->iconSize().isValid())
        return tree->iconSize();
    const int side = tree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, tree);
    return QSize(side, side);
}

namespace {

// A cell's option as the view fills it, its rectangle as wide as given.
QStyleOptionViewItem cellOption(const QTreeWidget* tree, const QTreeWidgetItem* row, int column, int width) {
    const QModelIndex cell = cellIndex(tree, row, column);
    QStyleOptionViewItem option;
    option.initFrom(tree);
    option.font = tree->font();
    option.fontMetrics = QFontMetrics(option.font);
    option.decorationSize = cellIconSize(tree);
    option.showDecorationSelected = true;
    option.widget = tree;
    OptionProbe().initStyleOption(&option, cell);
    option.rect = QRect(0, 0, width, std::max(option.fontMetrics.height(), row->sizeHint(column).height()));
    return option;
}

int branchIndent(const QTreeWidget* tree, const QTreeWidgetItem* row, int column) {
    return ui::branchIndent(tree, cellIndex(tree, row, column));
}

// The lines a cell's text takes wrapped in a column of the width.
int cellLines(const QTreeWidget* tree, const QTreeWidgetItem* row, int column, int width) {
    const int cell = width - branchIndent(tree, row, column);
    return cell > 0 ? std::max<int>(1, wrappedLines(cellOption(tree, row, column, cell), tree).size()) : 1000;
}

}  // namespace

int cellWidthNeeded(const QTreeWidget* tree, const QTreeWidgetItem* row, int column) {
    QStyleOptionViewItem option = cellOption(tree, row, column, 100000);
    const QString text = option.text;
    QStyle* style = tree->style();
    const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &option, tree);
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    // Bold glyphs, and those of scripts the first face lacks, may reach past their advance.
    const QFontMetrics metrics(option.font);
    const int painted = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
    // The first column of a tree starts after the branch lines of the row's depth.
    const int indent = branchIndent(tree, row, column);
    // The painter lays text out with its own rounding: one pixel more never cuts it.
    return indent + textRect.left() + painted + 2 * margin + 2;
}

int linkWidthNeeded(const QWidget* link) {
    const auto* button = qobject_cast<const QAbstractButton*>(link);
    if (!button)
        return link->width();
    // A flat link button paints its text a few pixels in from its left edge; what lies past
    // its text is empty, and a view sizes a button to its column, so its width says nothing.
    // It is measured in the font it is painted in (a style sheet's lands on it when it is
    // polished), and as a cell is: bold glyphs and those of scripts the first face lacks
    // may reach past their advance.
    button->ensurePolished();
    const QFontMetrics metrics(button->font());
    const QString text = button->text();
    const int painted = std::max(metrics.horizontalAdvance(text), metrics.boundingRect(text).right() + 1);
    return painted + 8;
}

int linkHeightNeeded(const QWidget* link) {
    const auto* button = qobject_cast<const QAbstractButton*>(link);
    if (!button)
        return link->height();
    // The line as laid out, in every face its text falls back to: glyphs of a script the
    // first face lacks (and their underline) sit lower than its own metrics say.
    button->ensurePolished();
    QTextLayout layout(button->text(), button->font());
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    if (!line.isValid())
        return link->height();
    return int(std::ceil(line.ascent() + line.descent())) + 4;
}

QFont headerPaintFont(const QTreeWidget* tree, int column) {
    // A section's own font wins over the header's; a style sheet's weight for the sections
    // is painted on that font (though the style measures it on the application's).
    static const QRegularExpression boldRule(
        QStringLiteral("QHeaderView::section\\s*\\{[^}]*font-weight\\s*:\\s*(bold|[6-9]00)"));
    const QVariant own = tree->headerItem()->data(column, Qt::FontRole);
    QFont font = own.isValid() ? own.value<QFont>() : tree->header()->font();
    for (const QWidget* w = tree->header(); w; w = w->parentWidget())
        if (boldRule.match(w->styleSheet()).hasMatch())
            font.setBold(true);
    return font;
}

int headerWidthNeeded(const QTreeWidget* tree, int column) {
    // As the header paints the section: the style's box around the text in the font it is
    // painted in, not the bold one the header's size hint assumes.
    const QHeaderView* header = tree->header();
    QStyleOptionHeader option;
    option.initFrom(header);
    option.section = column;
    option.orientation = Qt::Horizontal;
    option.textAlignment = header->defaultAlignment();
    // A section's own font (a shrunk date header's) measures its text, as the header does.
    const QVariant own = tree->headerItem()->data(column, Qt::FontRole);
    option.fontMetrics = own.isValid() ? QFontMetrics(own.value<QFont>()) : header->fontMetrics();
    option.text = tree->headerItem()->text(column);
    QStyle* style = header->style();
    const int measured = style->sizeFromContents(QStyle::CT_HeaderSection, &option, QSize(), header).width();
    // The label's rectangle inside a section: what the section's box takes from any width.
    option.rect = QRect(0, 0, 1000, header->height());
    const int box = option.rect.width() - style->subElementRect(QStyle::SE_HeaderLabel, &option, header).width();
    const int painted = box + QFontMetrics(headerPaintFont(tree, column)).horizontalAdvance(option.text);
    return std::max(measured + 2, painted + 1);
}

namespace {

// One fit's measures: what a column needs whole, and the list's room.
struct ColumnFit {
    QTreeWidget* tree;
    const ListColumns& roles;
    int room = 0;
    bool wraps = false;
    int need(int column) const { return std::max(headerWidthNeeded(tree, column), widestCell(tree, column)); }
};

// The columns that always show whole, and the links; returns their width.
int fitFixedColumns(const ColumnFit& fit) {
    QTreeWidget* tree = fit.tree;
    const ListColumns& roles = fit.roles;
    int fixed = 0;
    // Widths are summed as set, never read back: the header stretches its last section.
    for (int column : roles.whole) {
        const int width = fit.need(column);
        tree->setColumnWidth(column, width);
        tree->headerItem()->setToolTip(column, QString());
        fixed += width;
    }
    if (roles.links >= 0) {
        // A link ends the cells' margin short of the next column or the list's edge.
        const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
        int links = fit.need(roles.links);
        for (const QTreeWidgetItem* row : allRows(tree))
            if (const QWidget* link = tree->itemWidget(const_cast<QTreeWidgetItem*>(row), roles.links))
                if (!link->isHidden())
                    links = std::max(links, linkWidthNeeded(link) + margin);
        tree->setColumnWidth(roles.links, links);
        fixed += links;
    }
    return fixed;
}

// What the name and the path need and aim for.
struct NamePathGoals {
    int nameLeast = 0, nameWhole = 0, nameGoal = 0;
    int pathLeast = 0, pathWhole = 0, pathGoal = 0;
    bool whole = false;  // the name shows whole
};

NamePathGoals namePathGoals(const ColumnFit& fit) {
    QTreeWidget* tree = fit.tree;
    const ListColumns& roles = fit.roles;
    NamePathGoals g;
    if (roles.name >= 0) {
        g.nameLeast = headerWidthNeeded(tree, roles.name);
        for (const QTreeWidgetItem* row : allRows(tree))
            g.nameLeast = std::max(g.nameLeast, fit.wraps ? wrappedNameLeast(tree, row, roles.name)
                                                          : nameStartAndEnd(tree, row, roles.name));
        g.nameWhole = std::max(g.nameLeast, fit.need(roles.name));
    }
    if (roles.path >= 0) {
        g.pathLeast = headerWidthNeeded(tree, roles.path);
        g.pathWhole = std::max(g.pathLeast, fit.need(roles.path));
    }
    // What the name and the path should show before the dates keep their full size: the
    // whole name, up to two fifths of the list, and a path whose start and end a user can
    // still tell apart (an eighth of the list, or all of it); its tooltip holds the rest.
    // A name that can show whole in half the list does; a longer one is cut as in any list,
    // for a scroll would not show it whole either.
    const int room = fit.room;
    g.whole = roles.wholeName && roles.name >= 0 && g.nameWhole <= room / 2;
    g.nameGoal = roles.name >= 0 ? (g.whole ? g.nameWhole : std::min(g.nameWhole, std::max(g.nameLeast, room * 2 / 5)))
                                 : 0;
    g.pathGoal = roles.path >= 0 ? std::min(g.pathWhole, std::max(g.pathLeast, room / 8)) : 0;
    return g;
}

// Keeps the fonts the dates and the headers were asked to show in, before any shrinking.
void rememberAskedFonts(QTreeWidget* tree, const ListColumns& roles) {
    const QTreeWidgetItem* first = tree->topLevelItem(0);
    if (!first->data(roles.dates.front(), kAskedFontRole).isValid())
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int column : roles.dates) {
                QTreeWidgetItem* row = tree->topLevelItem(i);
                const QVariant own = row->data(column, Qt::FontRole);
                row->setData(column, kAskedFontRole, own.isValid() ? own : QVariant(tree->font()));
            }
    QTreeWidgetItem* headerRow = tree->headerItem();
    for (int column = 0; column < tree->columnCount(); ++column)
        if (!headerRow->data(column, kAskedFontRole).isValid()) {
            const QVariant own = headerRow->data(column, Qt::FontRole);
            headerRow->setData(column, kAskedFontRole, own.isValid() ? own : QVariant(tree->header()->font()));
        }
}

// The dates give first: their font shrinks, never below three quarters. Returns their width;
// fixed loses what the whole columns' headers gave up for a whole path.
int fitDateColumns(const ColumnFit& fit, const NamePathGoals& g, int& fixed) {
    QTreeWidget* tree = fit.tree;
    const ListColumns& roles = fit.roles;
    int dates = 0;
    if (roles.dates.empty() || tree->topLevelItemCount() == 0) {
        for (int column : roles.dates) {
            const int width = headerWidthNeeded(tree, column);
            tree->setColumnWidth(column, width);
            dates += width;
        }
        return dates;
    }
    rememberAskedFonts(tree, roles);
    const QFont asked = tree->topLevelItem(0)->data(roles.dates.front(), kAskedFontRole).value<QFont>();
    const int askedPx = QFontInfo(asked).pixelSize();
    // Their headers keep the font of every other header while the cells' shrinking and
    // the name and path at their least leave the room; only where they cannot do all the
    // headers shrink alike (a heading in a smaller face than its neighbours looks like a
    // fault, but one that kept the column wide would push others out of the list).
    QTreeWidgetItem* headerRow = tree->headerItem();
    int dateRoom = fit.room - fixed - g.nameGoal - g.pathGoal;
    QFont font = asked;
    const auto datesNeed = [&](const QFont& f, bool headersToo = true) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            for (int column : roles.dates)
                tree->topLevelItem(i)->setFont(column, f);
        const auto shrunk = [&](QFont h) {
            if (headersToo)
                h.setPixelSize(std::max(1, QFontInfo(h).pixelSize() * f.pixelSize() / std::max(askedPx, 1)));
            return h;
        };
        for (int column = 0; column < tree->columnCount(); ++column)
            headerRow->setData(column, Qt::FontRole, shrunk(headerRow->data(column, kAskedFontRole).value<QFont>()));
        int sum = 0;
        for (int column : roles.dates)
            sum += fit.need(column);
        return sum;
    };
    // A name shown whole gets its whole path too where the dates' font and then the
    // headers of the whole columns (cut, their tooltips holding them) can make the room.
    int headersCut = 0;
    if (g.whole && g.pathWhole > g.pathGoal) {
        const int withPath = fit.room - fixed - g.nameGoal - g.pathWhole;
        font.setPixelSize((askedPx * 3 + 3) / 4);
        const int shortfall = datesNeed(font) - withPath;
        if (shortfall <= wholeHeadersSpare(tree, roles.whole)) {
            dateRoom = withPath;
            headersCut = std::max(shortfall, 0);
        }
    }
    // A smaller face that no longer narrows the columns (their whole headers hold them)
    // only makes the dates harder to read.
    font.setPixelSize(askedPx);
    int px = askedPx - 1;
    for (int need = datesNeed(font, false); need > dateRoom && px * 4 >= askedPx * 3; --px) {
        QFont smaller = font;
        smaller.setPixelSize(px);
        const int smallerNeed = datesNeed(smaller, false);
        if (smallerNeed >= need)
            break;
        font = smaller;
        need = smallerNeed;
    }
    // Past their room, whole-sized headers still do while the name and the path can keep
    // their least (they wrap, or show their start and end).
    const int leastBeside = g.nameLeast + g.pathLeast;
    if (datesNeed(font, false) > std::max(dateRoom, fit.room - fixed - leastBeside)) {
        font.setPixelSize(askedPx);
        for (px = askedPx - 1; datesNeed(font) > dateRoom && px * 4 >= askedPx * 3; --px)
            font.setPixelSize(px);
        // The whole columns' headers shrank alike: their columns need that much less.
        if (font.pixelSize() < askedPx)
            fixed = fitFixedColumns(fit);
    }
    fixed -= cutWholeHeaders(tree, roles.whole, headersCut);
    for (int column : roles.dates) {
        const int width = fit.need(column);
        tree->setColumnWidth(column, width);
        dates += width;
    }
    return dates;
}

// Where name and path both wrap, moves their split to lay the longest name and path out in
// as few lines as it can, as near the given split as that allows.
void balanceWrappedLines(const ColumnFit& fit, const NamePathGoals& g, int& name, int& path) {
    QTreeWidget* tree = fit.tree;
    const ListColumns& roles = fit.roles;
    const auto widest = [&](int column) {
        const QTreeWidgetItem* widestRow = nullptr;
        int most = -1;
        for (const QTreeWidgetItem* row : allRows(tree))
            if (const int w = cellWidthNeeded(tree, row, column); w > most)
                most = w, widestRow = row;
        return widestRow;
    };
    const QTreeWidgetItem* longName = widest(roles.name);
    const QTreeWidgetItem* longPath = widest(roles.path);
    const int low = g.nameLeast;
    const int total = name + path;
    const int high = std::min(g.nameWhole, total - g.pathLeast);
    if (!longName || !longPath || low >= high)
        return;
    const auto lines = [&](int n) {
        return std::max(cellLines(tree, longName, roles.name, n), cellLines(tree, longPath, roles.path, total - n));
    };
    int best = name, fewest = lines(name);
    const int step = std::max(4, (high - low) / 48);
    for (int n = low; n <= high; n += step)
        if (const int l = lines(n); l < fewest || (l == fewest && std::abs(n - name) < std::abs(best - name)))
            best = n, fewest = l;
    name = best;
    path = total - name;
}

// The name shows at least its start and extension and the path its header. Of what is
// left the name takes up to its goal (leaving the path its share), the path up to all
// it needs, the name what it still lacks, and the path the rest. Returns their width.
int fitNameAndPath(const ColumnFit& fit, const NamePathGoals& g, int rest) {
    QTreeWidget* tree = fit.tree;
    const ListColumns& roles = fit.roles;
    int name = g.nameLeast;
    if (roles.name >= 0) {
        if (g.whole) {
            name = g.nameGoal;
        } else {
            name = std::min(g.nameGoal, std::max(g.nameLeast, rest - g.pathGoal));
            name = std::max(name,
                            std::min(g.nameWhole, rest - std::max(g.pathLeast, std::min(g.pathWhole, rest - name))));
        }
    }
    int path = std::max(g.whole ? g.pathGoal : g.pathLeast, rest - name);
    if (fit.wraps && roles.name >= 0 && roles.path >= 0 && g.nameWhole + g.pathWhole > rest)
        balanceWrappedLines(fit, g, name, path);
    if (roles.name >= 0)
        tree->setColumnWidth(roles.name, name);
    if (roles.path >= 0)
        tree->setColumnWidth(roles.path, path);
    return name + (roles.path >= 0 ? path : 0);
}

// Where even the least of every column is wider than the list, a stretched last section
// would be squeezed to what is left and cut its header: the list scrolls sideways instead.
void stretchOrScroll(QTreeWidget* tree, int total, int room) {
    QHeaderView* header = tree->header();
    const char* const stretchKey = "fitStretchesLastSection";
    if (!header->property(stretchKey).isValid())
        header->setProperty(stretchKey, header->stretchLastSection());
    header->setStretchLastSection(header->property(stretchKey).toBool() && total <= room);
}

// The fit in the list's width, less a vertical scroll bar's where one shows or is asked for.
void fitColumns(QTreeWidget* tree, const ListColumns& roles, bool scrollBar) {
    const ColumnFit fit{tree, roles, visibleWidth(tree, scrollBar), qobject_cast<MyTreeWidget*>(tree) != nullptr};
    // The whole columns are measured in the headers' own fonts, not ones a last fit shrank.
    QTreeWidgetItem* headerRow = tree->headerItem();
    for (int column = 0; column < tree->columnCount(); ++column)
        if (const QVariant asked = headerRow->data(column, kAskedFontRole); asked.isValid())
            headerRow->setData(column, Qt::FontRole, asked);
    int fixed = fitFixedColumns(fit);
    const NamePathGoals goals = namePathGoals(fit);
    const int dates = fitDateColumns(fit, goals, fixed);
    const int namePath = fitNameAndPath(fit, goals, std::max(fit.room - fixed - dates, 0));
    stretchOrScroll(tree, fixed + dates + namePath, fit.room);
}

}  // namespace

void fitListColumns(QTreeWidget* tree, const ListColumns& roles) {
    // A name or path too long for its column takes more lines of its row rather than be cut.
    auto* wrapping = qobject_cast<MyTreeWidget*>(tree);
    if (wrapping) {
        std::vector<int> wrapped;
        for (int column : {roles.name, roles.path})
            if (column >= 0)
                wrapped.push_back(column);
        wrapping->setWrappedColumns(wrapped);
    }
    fitColumns(tree, roles, false);
    // Rows grown by their wrapped texts may reach past the list's height: the scroll bar that
    // then shows takes its width from the columns, not from the last column's end.
    const bool roomLeftForScrollBar = visibleWidth(tree, false) == visibleWidth(tree, true);
    if (wrapping && !roomLeftForScrollBar && laidOutRowsHeight(tree) > tree->height() - 2 * tree->frameWidth())
        fitColumns(tree, roles, true);
}

}  // namespace ui
