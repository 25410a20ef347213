#include "ui/stretch.h"

#include <QAbstractScrollArea>
#include <QRect>
#include <QVariant>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

namespace ui {

namespace {

// The rectangle the layout gave a widget for the design size, and the one the stretch set.
constexpr const char* kDesignRect = "stretchDesignRect";
constexpr const char* kStretchedRect = "stretchStretchedRect";

// Where a widget stood at the design size: what the layout set last. A place or a size the
// stretch itself set stands for the design one it came from; one set since is the layout's.
QRect designRect(const QWidget* w) {
    QRect design = w->geometry();
    const QVariant stretched = w->property(kStretchedRect);
    if (!stretched.isValid())
        return design;
    const QRect set = stretched.toRect(), was = w->property(kDesignRect).toRect();
    if (w->pos() == set.topLeft())
        design.moveTopLeft(was.topLeft());
    if (w->size() == set.size())
        design.setSize(was.size());
    return design;
}

// Along one axis: a list or a widget spanning more than half the parent grows; one
// centred in it (within a sixteenth of its length) stays centred; one past the middle keeps
// its distance to the far edge.
void stretchAxis(int& start, int& length, int room, int extra, bool grows) {
    const int middle = 2 * start + length - room;  // twice the offset of its centre from the parent's
    if (grows || 2 * length > room)
        length += extra;
    else if (std::abs(middle) * 8 <= room)
        start += extra / 2;
    else if (middle > 0)
        start += extra;
}

void stretchChildren(QWidget* parent, const QSize& design, const QSize& now) {
    const int dx = std::max(0, now.width() - design.width()), dy = std::max(0, now.height() - design.height());
    for (QObject* child : parent->children()) {
        auto* w = qobject_cast<QWidget*>(child);
        if (!w || w->isWindow())
            continue;
        const QRect was = designRect(w);
        const bool list = qobject_cast<QAbstractScrollArea*>(w) != nullptr;
        int x = was.x(), y = was.y(), width = was.width(), height = was.height();
        stretchAxis(x, width, design.width(), dx, list);
        stretchAxis(y, height, design.height(), dy, list);
        const QRect target(x, y, width, height);
        w->setProperty(kDesignRect, was);
        w->setProperty(kStretchedRect, target);
        if (w->minimumSize() == w->maximumSize())
            w->setFixedSize(target.size());
        w->setGeometry(target);
        // A panel that fills its parent holds widgets laid out for its own design size.
        if (!list && was.size() == design)
            stretchChildren(w, was.size(), target.size());
    }
}

}  // namespace

void stretchLayout(QWidget* window, const QSize& design) { stretchChildren(window, design, window->size()); }

}  // namespace ui
