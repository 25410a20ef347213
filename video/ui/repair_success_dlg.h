#pragma once
// The one-button notice after saving (and for a severely damaged file); the caller
// writes the message into form.label_2 before each exec().
#include "ui_repair_success_dlg.h"

#include <QDialog>

class RepairSuccessDlg : public QDialog {
    Q_OBJECT
public:
    explicit RepairSuccessDlg(QWidget* parent = nullptr);

    void SetLayout();

    Ui_RefDialog form;

public slots:
    void OnOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();
    void setPictures();

    int baseHeight_ = 174;
    int baseWidth_ = 498;
};
