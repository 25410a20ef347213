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
    // A warning in place of the completion line, with the warning picture, until it is
    // set back to an empty text.
    void setWarning(const QString& text);

    Ui_repairFinishDialog form;

public slots:
    void OnOK();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();
    void setMark();

    QString warning_;

    int baseHeight_ = 174;
    int baseWidth_ = 498;
};
