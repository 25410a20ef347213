/*
 * Shifts a menu from the spot Qt chose, once per show, because only then is that spot known.
 */
#include "ui/popup_menu.h"

PopupMenu::PopupMenu(QWidget* anchorWidget, bool alignRightEdge, QWidget* parent,
                     std::function<float()> scale, std::function<QWidget*()> mainWindow)
    : QMenu(parent), anchor(anchorWidget), alignRight(alignRightEdge), scale_(std::move(scale)),
      mainWindow_(std::move(mainWindow)) {
    setAttribute(Qt::WA_MouseTracking);
}

void PopupMenu::showEvent(QShowEvent*) {
    const QPoint p = pos();
    const float s = scale_ ? scale_() : 1.0f;
    const int y = int(12.0f * s + float(p.y()));
    if (!alignRight) {
        move(p.x(), y);
        return;
    }
    QWidget* main = mainWindow_ ? mainWindow_() : nullptr;
    // With no visible main window there is no edge to align to, so even the downward shift is left
    // out.
    if (!main || !main->isVisible())
        return;
    const int right = main->x() + main->width();
    const int x = int(float(right) - (18.0f * s + float(sizeHint().width())));
    move(x, y);
}
