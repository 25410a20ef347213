/*
 * Emits ID on a mouse press, once the base button has handled it.
 */
#include "ui/custom_button.h"

CustomButton::CustomButton(QWidget* parent) : QPushButton(parent) {
    setAttribute(Qt::WA_MouseTracking);
    setFlat(true);
}

void CustomButton::mousePressEvent(QMouseEvent* event) {
    QPushButton::mousePressEvent(event);
    emit MousePressed(ID);
}
