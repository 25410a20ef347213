#pragma once
// The exit confirmation. The window clears form.label_2, writes its question and runs
// exec() (or simply ask()); closeDialogAnswer then holds "YesBtn", "NoBtn", or nothing
// when the dialog was closed without either button.
#include "ui_close_dlg.h"
#include "video/ui/dialog_frame.h"

#include <QDialog>

class CloseApplicationDlg : public QDialog {
    Q_OBJECT
public:
    using Answer = videoui::Answer;

    explicit CloseApplicationDlg(QWidget* parent = nullptr);

    void SetLayout();
    // Writes the question, fitted to the form.
    void setQuestion(const QString& question);
    // Writes the question, runs the dialog and tells how it ended.
    Answer ask(const QString& question);

    Ui_CloseDlg form;

public slots:
    void CloseApplication();
    void CloseApplication1();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void writeTexts(const QString& title);
    void setPictures();

    int baseHeight_ = 176;
    int baseWidth_ = 494;
};
