#include "ui/my_tree_widget.h"

#include <QKeyEvent>

MyTreeWidget::MyTreeWidget(QWidget* parent) : QTreeWidget(parent) {}

void MyTreeWidget::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Space) {
        event->ignore();
        return;
    }
    QTreeView::keyPressEvent(event);
}

void MyTreeWidget::contextMenuEvent(QContextMenuEvent*) {}
