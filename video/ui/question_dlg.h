#pragma once
// A Yes/No question in the look of the exit dialog, telling Yes, No and closing
// without an answer apart.
#include "ui_close_dlg.h"
#include "video/ui/dialog_frame.h"

#include <QDialog>

class QuestionDlg : public QDialog {
    Q_OBJECT
public:
    using Answer = videoui::Answer;

    explicit QuestionDlg(QWidget* parent = nullptr);

    void SetLayout();
    // Clears the label, writes the question, runs exec() and tells how it ended.
    Answer ask(const QString& question);

    Ui_CloseDlg form;

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();
    void answer(Answer a);

    Answer answer_ = Answer::Dismissed;
    int baseHeight_ = 176;
    int baseWidth_ = 494;
};
