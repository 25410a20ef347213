#pragma once
// The installer download: fetches the installer named by the language's update link,
// shows time and bytes every 50 ms, and starts the installer only when its SHA-256
// matches the published one; then the program ends so the installer can replace it.
#include "update/transfer.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QNetworkAccessManager>

class QLabel;
class QProgressBar;
class QPushButton;
class QTimer;
namespace ui {
class WindowDrag;
}

class Ui_DownloadUpdate {
public:
    QLabel* ThirdPageImageLabel = nullptr;
    QProgressBar* ExeDownLoadProgressBar = nullptr;
    QLabel* InfoLabel = nullptr;
    QLabel* TransferRateLabel = nullptr;
    QLabel* TimeElapsedLabel = nullptr;
    QLabel* DownLoadProgressLabel = nullptr;
    QLabel* DownLoadLabel = nullptr;
    QLabel* label = nullptr;
    QLabel* RestartLabel = nullptr;
    QPushButton* OkButton = nullptr;
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class QDownloadApp : public QDialog, public Ui_DownloadUpdate {
    Q_OBJECT
public:
    enum class Stage { Preparing, LinkError, Transferring, Failed, Finished };

    explicit QDownloadApp(QWidget* parent = nullptr);
    // Aborts a running transfer and removes what it wrote.
    ~QDownloadApp() override;

    void SetLayout();
    Stage stage() const { return stage_; }
    qint64 minFileSize() const { return minFileSize_; }

public slots:
    void OnDownloadStart();
    void OnDownloadFailed();
    void OnDownloadFinish(const QString& strDownloadPath);
    void OnTimerLoadSlot();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void doDownload();
    void showLinkError(const QString& urlText, const QString& reason);
    void showLinkError();
    void blankProgress();
    void onTransferFailed();
    void endWithMessage(const QString& text);

    QElapsedTimer elapsedTimer;
    qint64 minFileSize_ = 0;
    QTimer* pollTimer = nullptr;
    int baseWidth_ = 491;
    int baseHeight_ = 367;
    Stage stage_ = Stage::Preparing;
    QString linkErrorUrl_;
    QString linkErrorReason_;
    ui::WindowDrag* drag_ = nullptr;
    // The transfer is declared after its network so it is torn down first.
    QNetworkAccessManager network_;
    update::InstallerDownload download_{&network_};
};
