#pragma once
// The per-row button of a results list: reports a press of any mouse button, at the
// press, with the row id its creator wrote into ID.
#include <QPushButton>

class CustomButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomButton(QWidget* parent = nullptr);

    unsigned int ID = 0;

signals:
    void MousePressed(unsigned int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};
