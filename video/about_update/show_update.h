#pragma once
// Quorrin's update notice: the found version, Update (opens the download) and Cancel.
// Frameless with a drawn title band; dragged by the band; Escape does nothing.
#include <QDialog>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
class QTextEdit;

struct Ui_ShowUpdateAvail {
    QFrame* frame;
    QFrame* CentralFrame;
    QPushButton* CancelButton;
    QPushButton* UpdateButton;
    QTextEdit* textEdit;
    QLabel* label;
    QLabel* label_4;
    QLabel* label_2;
    QLabel* label_3;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class QShowUpdate : public QDialog, public Ui_ShowUpdateAvail {
    Q_OBJECT
public:
    explicit QShowUpdate(QWidget* parent = nullptr);

    void SetLayout();
    // The download dialog Update opened, if any.
    QDialog* downloadDialog() const { return download_; }

public slots:
    void DownloadApp();
    void CancelDownload();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void ShowUpdateText();
    void SetStyle();
    void SetButtonStyles();

    QGridLayout* titleBarLayout = nullptr;
    QLabel* titleLabel = nullptr;
    QDialog* download_ = nullptr;
};
