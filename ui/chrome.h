#pragma once
// What every frameless window shares: centring over another window, the full-window
// mask, and moving the window by dragging it. A drag is an event filter on the window,
// so a window needs only one call in its constructor; presses that a child accepts
// (buttons, edits, check boxes) never reach it, presses on labels and panels do.
#include <QObject>
#include <QPoint>
#include <QRect>
#include <functional>

class QMouseEvent;
class QWidget;

namespace ui {

// Moves the widget so that it is centred on rect (integer halves, truncated).
void centerWidgetOnRect(QWidget* widget, const QRect& rect);

// A 1-bit mask covering the whole window; call it from the window's resizeEvent.
void setFullWindowMask(QWidget* window);

class WindowDrag : public QObject {
    Q_OBJECT
public:
    // Drag from the strip QRect(0, 0, S(stripWidth), S(30)) only. activeFlag is the
    // process-wide flag the window family shares (a press in any of them may set or
    // clear it; nullptr keeps a flag of this window's own); passToBase lets the
    // window's own handlers see the events afterwards.
    static WindowDrag* titleStrip(QWidget* window, int stripWidth, bool* activeFlag,
                                  std::function<float()> scale, bool passToBase);
    // Drag from anywhere in the window. With handleRelease the left release makes the
    // final corrective move and ends the drag; without it the release is left to the
    // window (and there is no dragging state at all).
    static WindowDrag* wholeWindow(QWidget* window, bool handleRelease);

    QPoint dragOffset() const { return dragOffset_; }
    bool dragging() const { return mode_ == Mode::TitleStrip ? *flag_ : dragging_; }
    // True when a window-local point lies in the title strip, edges included.
    bool isInTitleBar(const QPoint& local) const;
    QRect titleStrip() const;
    // A window that fills the screen stays put: while held, the title strip starts no drag.
    void setHeld(bool held) { held_ = held; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Mode { TitleStrip, WholeWindow, WholeWindowNoRelease };
    WindowDrag(QWidget* window, Mode mode);
    bool stripEvent(QEvent* event);
    bool wholeWindowEvent(QEvent* event);

    QWidget* window_;
    Mode mode_;
    int stripWidth_ = 0;
    bool* flag_ = nullptr;
    std::function<float()> scale_;
    bool passToBase_ = true;
    bool dragging_ = false;
    bool pressSeen_ = false;  // a left press reached the window and no release yet
    bool held_ = false;
    QPoint dragOffset_;
};

}  // namespace ui
