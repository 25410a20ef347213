#pragma once
// The update notice: names the version the check found and its kind; Update hands
// over to the installer download, Cancel removes the fetched version file.
#include <QDialog>
#include <QPointer>

class QLabel;
class QPushButton;
class QTextEdit;
#include "photo/update/download_app.h"
namespace ui {
class WindowDrag;
}

class Ui_ShowUpdateAvail {
public:
    QLabel* label = nullptr;
    QTextEdit* textEdit = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* UpdateButton = nullptr;
    QPushButton* CancelButton = nullptr;
    QLabel* label_4 = nullptr;
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class QShowUpdate : public QDialog, public Ui_ShowUpdateAvail {
    Q_OBJECT
public:
    explicit QShowUpdate(QWidget* parent = nullptr);

    void ShowUpdateText();
    void SetLayout();
    bool IsInTitleBar(const QPoint& pos) const;
    QDownloadApp* downloadDialog() const { return download_; }

public slots:
    void DownloadApp();
    void CancelDownload();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int baseWidth_ = 491;
    int baseHeight_ = 366;
    ui::WindowDrag* drag_ = nullptr;
    QPointer<QDownloadApp> download_;
};
