#pragma once
// Quorrin's installer download: fetches the installer named by the language's update
// link, shows progress and elapsed time, checks it (size and SHA-256, in the update
// core), starts it and quits. On any failure the reason stays in the dialog, whose OK
// button (and Escape) then closes it.
#include <QDialog>
#include <QElapsedTimer>
#include <QTimer>
#include <functional>

class QFrame;
class QGridLayout;
class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QPushButton;

namespace update {
class InstallerDownload;
}

struct Ui_DownloadUpdate {
    QFrame* frame;
    QFrame* CentralFrame;
    QLabel* label;
    QLabel* InfoLabel;
    QLabel* DownLoadLabel;
    QProgressBar* ExeDownLoadProgressBar;
    QLabel* TimeElapsedLabel;
    QLabel* RestartLabel;
    QPushButton* OkButton;
    QLabel* DownLoadProgressLabel;
    QLabel* ThirdPageImageLabel;
    QLabel* TransferRateLabel;
    QLabel* label_2;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class QDownloadApp : public QDialog, public Ui_DownloadUpdate {
    Q_OBJECT
public:
    // Starts the download at once.
    explicit QDownloadApp(QWidget* parent = nullptr);
    ~QDownloadApp() override;

    void SetLayout();

    // Seams: how a verified installer is started (true when it started) and how the
    // program then ends. Tests record both instead.
    static std::function<bool(const QString&)>& installerLauncher();
    static std::function<void()>& applicationQuit();
    // Transfer timeout of the dialogs made from now on.
    static void setTimeoutMs(int ms);

public slots:
    void OnDownloadStart();
    void OnDownloadFailed(const QString& reason);
    void OnDownloadFinish(const QString& installerPath);
    void OnTimerLoadSlot();

protected:
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void doDownload();
    void showError(const QString& text);
    void SetStyle();
    void SetButtonStyles();

    QGridLayout* titleBarLayout = nullptr;
    QLabel* titleLabel = nullptr;
    QNetworkAccessManager* network_;
    update::InstallerDownload* download_;
    QElapsedTimer elapsedTimer_;
    QTimer pollTimer_;
    qint64 expectedBytes_ = 0;
    bool failed_ = false;
    QString urlText_;
};
