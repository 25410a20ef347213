#pragma once
// The file list and results tree: Space does nothing (rows are ticked with the mouse
// only) and there is no context menu.
#include <QTreeWidget>

class MyTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyTreeWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
