#pragma once
// The stop confirmation. The main window writes the question (form.label_2) and the
// warning (form.label_6), connects OkBtn_2 ("Yes") and OkBtn ("No") to its own slots
// and runs exec().
#include "ui_stop_dialog.h"

#include <QDialog>

class StopDlg : public QDialog {
    Q_OBJECT
public:
    explicit StopDlg(QWidget* parent = nullptr);

    // Measures the scale again before placing the widgets.
    void SetLayout();

    Ui_StopDialog form;

public slots:
    void OnCancle();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();

    int baseHeight_ = 174;
    int baseWidth_ = 498;
};
