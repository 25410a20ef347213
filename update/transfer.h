#pragma once
// The update's two transfers, asynchronous through QNetworkAccessManager with a transfer
// timeout: the small version file, and the installer, which is streamed to a temporary
// name, checked (status, declared length, minimum size, SHA-256 from "<URL>.sha256")
// and only then put in place under its own name, executable by this user alone.
#include <QCryptographicHash>
#include <QFile>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;

namespace update {

constexpr qint64 kVersionFileLimit = 64 * 1024;
constexpr qint64 kHashFileLimit = 4 * 1024;
constexpr qint64 kInstallerLimit = qint64(2) * 1024 * 1024 * 1024;
constexpr int kDefaultTimeoutMs = 30000;

// Why a version-file fetch failed, in the terms the user is told.
enum class FetchFailure { None, NotFound, Refused, TimedOut, BadAnswer, Other };

// Fetches the version file into targetPath (replacing any earlier one) and reports its
// first two lines, trimmed. A file below 4 bytes counts as no file: it is deleted and
// its folder emptied.
class VersionFileFetch : public QObject {
    Q_OBJECT
public:
    explicit VersionFileFetch(QNetworkAccessManager* network, QObject* parent = nullptr);
    ~VersionFileFetch() override;
    void start(const QUrl& url, const QString& targetPath, int timeoutMs = kDefaultTimeoutMs);
    // After finished(false, ...): what went wrong.
    FetchFailure failure() const { return failure_; }

signals:
    void finished(bool ok, const QStringList& lines, const QString& error);

private:
    void onFinished();
    void fail(const QString& error);

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QString target_;
    QByteArray body_;
    FetchFailure failure_ = FetchFailure::None;
};

class InstallerDownload : public QObject {
    Q_OBJECT
public:
    explicit InstallerDownload(QNetworkAccessManager* network, QObject* parent = nullptr);
    // Aborts a running transfer and removes what it wrote.
    ~InstallerDownload() override;
    // targetPath's folder must exist (the private download folder).
    void start(const QUrl& installerUrl, const QString& targetPath, qint64 minSize,
               int timeoutMs = kDefaultTimeoutMs);
    qint64 bytesReceived() const { return received_; }
    QString partialPath() const { return target_ + QStringLiteral(".part"); }
    // After failed(): true when the whole file arrived but its checksum was missing or
    // did not match (the user is told something else than for a broken transfer).
    bool checksumFailed() const { return checksumFailed_; }

signals:
    void started();
    void progress(qint64 bytes);
    void failed(const QString& reason);
    void finished(const QString& installerPath);

private:
    void onReadyRead();
    void onInstallerFinished();
    void onHashFinished();
    void fail(const QString& reason);
    void abortReply();

    QNetworkAccessManager* network_;
    QPointer<QNetworkReply> reply_;
    QUrl url_;
    QString target_;
    qint64 minSize_ = 0;
    int timeoutMs_ = kDefaultTimeoutMs;
    qint64 received_ = 0;
    QFile part_;
    QCryptographicHash hash_{QCryptographicHash::Sha256};
    QByteArray hashText_;
    bool done_ = false;
    bool checksumFailed_ = false;
};

// Starts the installer detached; false when it could not be started.
bool launchInstaller(const QString& path);

}  // namespace update
