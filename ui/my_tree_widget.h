#pragma once
// The file list and results tree: Space does nothing (rows are ticked with the mouse
// only), there is no context menu, and text of every script sits in the middle of its row.
#include <QTreeWidget>

class MyTreeWidget : public QTreeWidget {
    Q_OBJECT
public:
    explicit MyTreeWidget(QWidget* parent = nullptr);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
};
