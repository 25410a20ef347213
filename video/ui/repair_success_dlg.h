#pragma once
// The one-button notice after saving, and for a file that needs more or cannot be
// repaired; the caller writes the message into form.label_2 before each exec() and sets
// the tone whose picture fits it.
#include "ui_repair_success_dlg.h"

#include <QDialog>

class RepairSuccessDlg : public QDialog {
    Q_OBJECT
public:
    explicit RepairSuccessDlg(QWidget* parent = nullptr);

    void SetLayout();

    enum class Tone { Success, Warning, Error };
    void setTone(Tone tone);
    Tone tone() const { return tone_; }

    Ui_RefDialog form;

public slots:
    void OnOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();
    void setPictures();

    Tone tone_ = Tone::Success;
    int baseHeight_ = 174;
    int baseWidth_ = 498;
};
