#pragma once
// The More Tools menu: opens 12 * scale pixels below where Qt would put it and, when
// aligned right, with its right edge 18 * scale pixels inside the main window's.
#include <QMenu>
#include <functional>

class PopupMenu : public QMenu {
    Q_OBJECT
public:
    // scale and mainWindow read the program's own process-wide values at show time.
    PopupMenu(QWidget* anchor, bool alignRight, QWidget* parent, std::function<float()> scale,
              std::function<QWidget*()> mainWindow);

    QWidget* anchor = nullptr;  // not owned
    bool alignRight = false;

protected:
    void showEvent(QShowEvent* event) override;

private:
    std::function<float()> scale_;
    std::function<QWidget*()> mainWindow_;
};
