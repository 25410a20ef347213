#include "ui/my_tree_widget.h"

#include "ui/list_columns.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QToolTip>
#include <QTransform>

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
        const int down = opt.text.isEmpty() ? 0 : cachedSurplusDepth(opt.text, opt.font);
        if (down <= 0) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QWidget* widget = opt.widget;
        QStyle* style = widget ? widget->style() : QApplication::style();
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

private:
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
