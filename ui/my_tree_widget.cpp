#include "ui/my_tree_widget.h"

#include "ui/list_columns.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPointer>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>
#include <QTransform>
#include <QtMath>
#include <algorithm>

namespace {

// The style centres a cell's line box, which the fallback face of a script may make deeper
// than the style font's. Devanagari's face adds depth below only (room for vowel signs under
// the letters, which most words lack), so centring lifts its text, whose letters already
// stand high in their face (the headline sits above Latin capitals): such text goes down by
// the depth added below beyond any added above. Latin, CJK and Hangul lines (no such
// surplus) are painted by the style untouched.
class ScriptCentringDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        if (paintWrapped(painter, opt, index))
            return;
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
        // A cell of one line in a row grown by another's wrapped text is painted as in a row of
        // its own height, in the middle of the row, where the row's links stand too.
        QStyleOptionViewItem cell = option;
        const auto* tree = qobject_cast<const MyTreeWidget*>(widget);
        const int own = tree && !tree->wrappedColumns().empty() ? QStyledItemDelegate::sizeHint(option, index).height()
                                                                 : option.rect.height();
        if (option.rect.height() > own + 1) {
            QStyleOptionViewItem ground = opt;
            ground.text.clear();
            ground.features &= ~(QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration);
            ground.state &= ~QStyle::State_HasFocus;
            style->drawControl(QStyle::CE_ItemViewItem, &ground, painter, widget);
            cell.rect.setTop(option.rect.top() + (option.rect.height() - own) / 2);
            cell.rect.setHeight(own);
            opt.rect = cell.rect;
        }
        const int down = opt.text.isEmpty() ? 0 : cachedSurplusDepth(opt.text, opt.font);
        if (down <= 0) {
            QStyledItemDelegate::paint(painter, cell, index);
            return;
        }
        QStyleOptionViewItem bare = opt;
        bare.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, widget);
        // The text alone: the check mark and icon drawn again lie outside the clip, and the
        // focus frame is already there.
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, widget) & opt.rect;
        opt.state &= ~QStyle::State_HasFocus;
        painter->save();
        painter->setClipRect(textRect, Qt::IntersectClip);
        painter->setTransform(QTransform::fromTranslate(0, down), true);
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, widget);
        painter->restore();
    }

    // A row of wrapped text is as high as its lines. A widget's cell asks for that height too:
    // the view holds a row's height to its widgets' greatest, a link's fixed one.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override {
        QSize hint = QStyledItemDelegate::sizeHint(option, index);
        const auto* tree = qobject_cast<const MyTreeWidget*>(option.widget ? option.widget : parent());
        if (!tree || !(tree->wrapsColumn(index.column()) || tree->indexWidget(index)))
            return hint;
        for (int column : tree->wrappedColumns()) {
            const QModelIndex cell = index.sibling(index.row(), column);
            QStyleOptionViewItem opt = option;
            opt.widget = tree;
            initStyleOption(&opt, cell);
            const QSize own = QStyledItemDelegate::sizeHint(option, cell);
            // The cell as the view will place it: the first column starts after the branch lines.
            opt.rect = QRect(0, 0, tree->columnWidth(column) - ui::branchIndent(tree, cell), own.height());
            const std::vector<ui::WrappedLine> lines = ui::wrappedLines(opt, tree);
            if (lines.size() < 2)
                continue;
            // The row keeps the margins a single line has.
            const int text = qCeil(lines.back().y + lines.back().height);
            hint.setHeight(std::max(hint.height(), text + std::max(2, own.height() - qCeil(lines[0].height))));
        }
        return hint;
    }

    // A widget lower than its row (a link of fixed height) stands in the middle of the row's
    // height, as the cell's text does in a taller row.
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const override {
        QStyledItemDelegate::updateEditorGeometry(editor, option, index);
        QRect place = editor->geometry();
        if (place.height() < option.rect.height()) {
            place.moveTop(option.rect.top() + (option.rect.height() - place.height()) / 2);
            editor->setGeometry(place);
        }
    }

private:
    // The list, where the cell's column wraps.
    const MyTreeWidget* wrappingView(const QStyleOptionViewItem& option, const QModelIndex& index) const {
        const auto* tree = qobject_cast<const MyTreeWidget*>(option.widget ? option.widget : parent());
        return tree && tree->wrapsColumn(index.column()) ? tree : nullptr;
    }

    // A text of more than one line in a wrapping column: the cell without its text, then each
    // line painted by the style in a band of its own, so selection and style sheet colours hold.
    bool paintWrapped(QPainter* painter, const QStyleOptionViewItem& opt, const QModelIndex& index) const {
        const MyTreeWidget* tree = wrappingView(opt, index);
        if (!tree || opt.text.isEmpty())
            return false;
        const std::vector<ui::WrappedLine> lines = ui::wrappedLines(opt, tree);
        if (lines.size() < 2)
            return false;
        QStyle* style = tree->style();
        QStyleOptionViewItem bare = opt;
        bare.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &bare, painter, tree);
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, tree) & opt.rect;
        // The style's text rectangle is one line high: the lines stand in the cell's height.
        const int height = qCeil(lines.back().y + lines.back().height);
        int top = opt.rect.top();
        if (opt.displayAlignment & Qt::AlignVCenter)
            top += (opt.rect.height() - height) / 2;
        else if (opt.displayAlignment & Qt::AlignBottom)
            top += opt.rect.height() - height;
        // Each line alone in the text's place: the style clips it to its band, and the check
        // box and icon are drawn once, with the cell.
        QStyleOptionViewItem line = opt;
        line.state &= ~QStyle::State_HasFocus;
        line.features &= ~(QStyleOptionViewItem::HasCheckIndicator | QStyleOptionViewItem::HasDecoration);
        line.icon = QIcon();
        for (const ui::WrappedLine& l : lines) {
            line.text = opt.text.mid(l.start, l.length).trimmed();
            line.rect = QRect(textRect.left(), top + qFloor(l.y), textRect.width(), qCeil(l.height));
            style->drawControl(QStyle::CE_ItemViewItem, &line, painter, tree);
        }
        return true;
    }

    // A list repaints its rows often (on every change during a run); laying each text out
    // again for its depth each time costs more than the painting.
    int cachedSurplusDepth(const QString& text, const QFont& font) const {
        const QString key = font.key() + QLatin1Char('\n') + text;
        const auto known = depths_.constFind(key);
        if (known != depths_.cend())
            return *known;
        if (depths_.size() >= kMaxCachedDepths)
            depths_.clear();
        const int depth = surplusDepth(text, font);
        depths_.insert(key, depth);
        return depth;
    }
    static constexpr int kMaxCachedDepths = 4096;
    mutable QHash<QString, int> depths_;

    static int surplusDepth(const QString& text, const QFont& font) {
        QTextLayout layout(text, font);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        layout.endLayout();
        if (!line.isValid())
            return 0;
        const QFontMetricsF own(font);
        const qreal below = line.descent() - own.descent();
        const qreal above = line.ascent() - own.ascent();
        return qRound(below - qMax<qreal>(0, above));
    }
};

}  // namespace

MyTreeWidget::MyTreeWidget(QWidget* parent) : QTreeWidget(parent) {
    setItemDelegate(new ScriptCentringDelegate(this));
    // A wrapping column's rows take the height its new width asks for.
    connect(header(), &QHeaderView::sectionResized, this, [this](int column, int, int) {
        if (wrapsColumn(column))
            scheduleDelayedItemsLayout();
    });
}

void MyTreeWidget::holdStill(bool hold) {
    if (hold == held_)
        return;
    held_ = hold;
    // Letting go repaints the list once, its widgets with it.
    setUpdatesEnabled(!hold);
    if (!hold && placementDue_) {
        placementDue_ = false;
        updateEditorGeometries();
    }
}

void MyTreeWidget::updateEditorGeometries() {
    // Every row added places every row's widget again: while held, once at the end will do.
    if (held_) {
        placementDue_ = true;
        return;
    }
    // The view shows every row's widget again as it lays the rows out (and hides those of rows
    // out of its tree); a link the program hid (a row with nothing to open) stays hidden.
    static const char* const kHiddenByView = "hiddenByView";
    std::vector<QPointer<QWidget>> hiddenByProgram;
    const QList<QWidget*> widgets = viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* w : widgets)
        if (w->isHidden() && !w->property(kHiddenByView).toBool())
            hiddenByProgram.emplace_back(w);
    QTreeWidget::updateEditorGeometries();
    for (QWidget* w : widgets)
        w->setProperty(kHiddenByView, w->isHidden());
    for (const QPointer<QWidget>& w : hiddenByProgram)
        if (w)
            w->hide();
}

void MyTreeWidget::setWrappedColumns(const std::vector<int>& columns) {
    // Laid out again even where the columns are the same: a text may have changed (a path
    // cleared, a name written anew), and the view keeps a row's height until it lays it out.
    wrapped_ = columns;
    scheduleDelayedItemsLayout();
}

const std::vector<int>& MyTreeWidget::wrappedColumns() const { return wrapped_; }

bool MyTreeWidget::wrapsColumn(int column) const {
    return std::find(wrapped_.begin(), wrapped_.end(), column) != wrapped_.end();
}

void MyTreeWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void MyTreeWidget::contextMenuEvent(QContextMenuEvent*) {}

QString MyTreeWidget::cellToolTip(const QModelIndex& index) const {
    QTreeWidgetItem* row = itemFromIndex(index);
    if (!row)
        return QString();
    const QString own = row->toolTip(index.column());
    // The need counts the branch lines before a first column, as its width does.
    if (ui::cellWidthNeeded(this, row, index.column()) <= columnWidth(index.column()))
        return own;
    const QString whole = row->text(index.column());
    return own.isEmpty() ? whole : whole + QLatin1Char('\n') + own;
}

bool MyTreeWidget::viewportEvent(QEvent* event) {
    if (event->type() != QEvent::ToolTip)
        return QTreeWidget::viewportEvent(event);
    auto* help = static_cast<QHelpEvent*>(event);
    const QModelIndex index = indexAt(help->pos());
    const QString tip = cellToolTip(index);
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport(), visualRect(index));
    return true;
}
