/*
 * Centres widgets, masks windows and turns mouse events into window moves. A WindowDrag is a child
 * of the window it filters, so it is deleted with it. eventFilter sends presses, moves and
 * releases to stripEvent or wholeWindowEvent by mode; a press stores the cursor's offset from the
 * frame's corner, and the moves subtract it again. The strip mode keeps its state behind flag_,
 * which windows may share, while the whole-window modes use pressSeen_ and dragging_.
 */
#include "ui/chrome.h"

#include "ui/scale.h"

#include <QBitmap>
#include <QMouseEvent>
#include <QPainter>
#include <QWidget>

namespace ui {

void centerWidgetOnRect(QWidget* widget, const QRect& rect) {
    // A widget larger than rect hangs over it on both sides: width 300 on a rect at x 100 with
    // width 200 gives 100 + (-100) / 2 = 50.
    const int x = rect.x() + (rect.width() - widget->width()) / 2;
    const int y = rect.y() + (rect.height() - widget->height()) / 2;
    widget->move(x, y);
}

void setFullWindowMask(QWidget* window) {
    QBitmap mask(window->width(), window->height());
    // A new bitmap starts with undefined pixels, so it is cleared before drawing.
    mask.fill(Qt::color0);
    QPainter painter(&mask);
    painter.setBrush(Qt::black);  // color1 on a bitmap
    painter.drawRect(0, 0, window->width(), window->height());
    painter.end();
    window->setMask(mask);
}

WindowDrag::WindowDrag(QWidget* window, Mode mode) : QObject(window), window_(window), mode_(mode) {
    window->installEventFilter(this);
}

WindowDrag* WindowDrag::titleStrip(QWidget* window, int stripWidth, bool* activeFlag,
                                   std::function<float()> scale, bool passToBase) {
    auto* drag = new WindowDrag(window, Mode::TitleStrip);
    drag->stripWidth_ = stripWidth;
    // stripEvent and dragging() dereference flag_ unchecked, so it must not stay null; a caller's
    // flag must outlive this object.
    drag->flag_ = activeFlag ? activeFlag : &drag->dragging_;  // no family: the window's own flag
    drag->scale_ = std::move(scale);
    drag->passToBase_ = passToBase;
    return drag;
}

WindowDrag* WindowDrag::wholeWindow(QWidget* window, bool handleRelease) {
    return new WindowDrag(window, handleRelease ? Mode::WholeWindow : Mode::WholeWindowNoRelease);
}

QRect WindowDrag::titleStrip() const {
    const float s = scale_ ? scale_() : 1.0f;
    return QRect(0, 0, S(stripWidth_, s), S(30, s));
}

bool WindowDrag::isInTitleBar(const QPoint& local) const { return titleStrip().contains(local, false); }

bool WindowDrag::eventFilter(QObject* watched, QEvent* event) {
    if (watched != window_)
        return false;
    switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::MouseButtonRelease:
        return mode_ == Mode::TitleStrip ? stripEvent(event) : wholeWindowEvent(event);
    default:
        return false;
    }
}

bool WindowDrag::stripEvent(QEvent* event) {
    auto* e = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        // A left press outside the strip, or while held, leaves the flag cleared, even one another
        // window had set, so the moves after it drag nothing.
        if (e->button() == Qt::LeftButton) {
            *flag_ = false;
            if (isInTitleBar(e->pos()) && !held_) {
                *flag_ = true;
                // With the frame at (200, 100) and the cursor at (250, 110) the offset is (50,
                // 10); a move to (300, 150) then puts the window at (250, 140).
                dragOffset_ = e->globalPos() - window_->frameGeometry().topLeft();
            }
        }
        break;
    case QEvent::MouseMove:
        if (*flag_ && (e->buttons() & Qt::LeftButton)) {
            window_->move(e->globalPos() - dragOffset_);
            e->accept();
            return !passToBase_;
        }
        break;
    default:  // any release ends the drag
        *flag_ = false;
        break;
    }
    return !passToBase_;
}

bool WindowDrag::wholeWindowEvent(QEvent* event) {
    auto* e = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
    case QEvent::MouseButtonPress:
        if (e->button() == Qt::LeftButton) {
            dragging_ = mode_ == Mode::WholeWindow;
            pressSeen_ = true;
            dragOffset_ = e->globalPos() - window_->frameGeometry().topLeft();
            e->accept();
        }
        return true;
    case QEvent::MouseMove:
        // Moves that a pressed button lets through once the cursor leaves it belong to
        // no drag: only a press that reached the window starts one.
        if (pressSeen_ && (e->buttons() & Qt::LeftButton)) {
            window_->move(e->globalPos() - dragOffset_);
            e->accept();
        }
        return true;
    default:
        // Cleared before the early return below, or a later move could drag the window by an old
        // offset.
        if (e->button() == Qt::LeftButton)
            pressSeen_ = false;
        if (mode_ == Mode::WholeWindowNoRelease)
            return false;
        if (e->button() == Qt::LeftButton && dragging_) {
            // The place the last move reached, also where the platform draws a frame.
            window_->move(e->globalPos() - dragOffset_);
            dragging_ = false;
        }
        return true;
    }
}

}  // namespace ui
