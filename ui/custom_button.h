#pragma once
// The per-row button of a results list: reports a press of any mouse button, at the
// press, with the row id its creator wrote into ID.
#include <QPushButton>

class CustomButton : public QPushButton {
    Q_OBJECT
public:
    explicit CustomButton(QWidget* parent = nullptr);

    unsigned int ID = 0;

    // A link its row no longer offers stays hidden: a tree view shows every widget in view
    // again whenever it lays out its rows.
    void setRetired(bool retired) {
        retired_ = retired;
        setVisible(!retired);
    }
    void setVisible(bool visible) override { QPushButton::setVisible(visible && !retired_); }

signals:
    void MousePressed(unsigned int id);

protected:
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool retired_ = false;
};
