#pragma once
// The notice at the end of every repair run. Dragged from anywhere; its mask always
// covers the whole window.
#include "ui_repair_finish_dialog.h"

#include <QDialog>

class repairFinishDialog : public QDialog {
    Q_OBJECT
public:
    explicit repairFinishDialog(QWidget* parent = nullptr);

    void SetLayout();

    Ui_repairFinishDialog form;

public slots:
    void OnOK();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();

    int baseHeight_ = 174;
    int baseWidth_ = 498;
};
