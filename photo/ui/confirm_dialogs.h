#pragma once
// The three Yes/No confirmations of the main window: exit, back and stop. The exit and
// back dialogs leave the pressed button's object name in gState.clickedButtonName; the
// stop dialog's buttons are wired by the main window. The caller clears the answer
// before every exec(), so a dialog closed with Escape never counts as Yes.
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace Ui {
// The exit and back dialogs share one form shape.
struct YesNoForm {
    QFrame* frame = nullptr;
    QPushButton* NoBtn = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* YesBtn = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_3 = nullptr;
    void setupUi(QDialog* dialog, const char* formName);
};
struct CloseDlg : YesNoForm {
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
struct BackDlg : YesNoForm {
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
struct StopDialog {
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QPushButton* OkBtn = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;
    QPushButton* OkBtn_2 = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_3 = nullptr;
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
}  // namespace Ui

class CloseApplicationDlg : public QDialog, public Ui::CloseDlg {
    Q_OBJECT
public:
    explicit CloseApplicationDlg(QWidget* parent);
    void SetLayout();
    int baseWidth = 494;
    int baseHeight = 176;

public slots:
    void CloseApplication();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setTexts();
};

class BackApplicationDlg : public QDialog, public Ui::BackDlg {
    Q_OBJECT
public:
    explicit BackApplicationDlg(QWidget* parent);
    void SetLayout();
    int baseWidth = 494;
    int baseHeight = 176;

public slots:
    void CloseApplication();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setTexts();
};

class StopDlg : public QDialog, public Ui::StopDialog {
    Q_OBJECT
public:
    explicit StopDlg(QWidget* parent);
    void SetLayout();
    int baseWidth = 498;
    int baseHeight = 174;

public slots:
    void OnCancle();

protected:
    void changeEvent(QEvent* event) override;

private:
    void setTexts();
};
