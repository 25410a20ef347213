/*
 * Downloads the version file and the installer, and starts the installer once it is in place.
 * VersionFileFetch needs one request: start() sends it, the body is gathered in memory, and
 * onFinished() judges the answer before writing the file. InstallerDownload sends two in a row
 * through the same reply_: the installer goes chunk by chunk into the .part file and the hash,
 * then the checksum file is fetched and compared before the rename. Both can report failure from
 * inside start(), so their signals must be connected before it is called.
 */
#include "update/transfer.h"

#include "update/update_link.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QTextStream>

namespace update {

namespace {

// The timeout counts time without any bytes moving, not the whole transfer, so a slow but steady
// installer download is not cut off.
QNetworkRequest request(const QUrl& url, int timeoutMs) {
    QNetworkRequest r(url);
    r.setTransferTimeout(timeoutMs);
    // Redirects are not followed: a redirect could leave https or the expected host.
    r.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    return r;
}

// Gives 0 when no HTTP answer arrived at all, because the attribute is then an invalid QVariant.
// Callers rely on that to tell a connection failure from a server's refusal.
int status(QNetworkReply* reply) { return reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt(); }

// Failure reasons follow a translated prefix in both programs' update dialogs, so they are
// translated too, in the one context both programs' catalogues hold.
QString describe(QNetworkReply* reply) {
    const int code = status(reply);
    // Qt ends a transfer that hits its timeout by aborting it, which can show as
    // OperationCanceledError, so both codes are told as a timeout.
    if (reply->error() == QNetworkReply::OperationCanceledError || reply->error() == QNetworkReply::TimeoutError)
        return QCoreApplication::translate("UpdateTransfer", "the transfer timed out");
    // An unfollowed redirect carries no network error, so its code is what names the problem: a
    // 302 reads "the server answered 302".
    if (code != 0 && code != 200)
        return QCoreApplication::translate("UpdateTransfer", "the server answered %1").arg(code);
    return reply->errorString();
}

// A small body is collected into `into` as it arrives: at most one byte past limit, so
// that an oversize body shows, and the transfer ends as soon as it does.
void collectCapped(QObject* owner, QNetworkReply* reply, QByteArray& into, qint64 limit) {
    // The reference to `into` stays valid because it is a member of owner, and owner as context
    // drops the connection when it is destroyed. With a limit of 65536 and 65000 bytes held, at
    // most 537 are read, which gives 65537 and triggers the abort.
    QObject::connect(reply, &QNetworkReply::readyRead, owner, [reply, &into, limit] {
        into += reply->read(limit + 1 - into.size());
        if (into.size() > limit)
            reply->abort();
    });
}

// What is left in a finished reply, under the same cap.
void collectRest(QNetworkReply* reply, QByteArray& into, qint64 limit) {
    // An aborted reply is already closed and must not be read again.
    if (reply->isOpen() && into.size() <= limit)
        into += reply->read(limit + 1 - into.size());
}

FetchFailure fetchFailure(QNetworkReply* reply, qint64 bodySize) {
    // Size comes before the error code: the abort in collectCapped() leaves OperationCanceledError
    // behind, and the switch would call that a timeout.
    if (bodySize > kVersionFileLimit)
        return FetchFailure::BadAnswer;
    switch (reply->error()) {
    case QNetworkReply::NoError: break;
    case QNetworkReply::HostNotFoundError: return FetchFailure::NotFound;
    case QNetworkReply::ConnectionRefusedError: return FetchFailure::Refused;
    case QNetworkReply::OperationCanceledError:
    case QNetworkReply::TimeoutError: return FetchFailure::TimedOut;
    // A 404 has a status and counts as a bad answer; a failed TLS handshake has none and ends as
    // Other.
    default: return status(reply) != 0 ? FetchFailure::BadAnswer : FetchFailure::Other;
    }
    // A redirect is not followed: its target is unknown, so it is no answer either.
    if (status(reply) != 200 || bodySize < 4)
        return FetchFailure::BadAnswer;
    return FetchFailure::None;
}

// Deletes the contents but keeps the folder. A link to a directory is removed as a link, so
// nothing outside the folder is touched through it.
void emptyFolder(const QString& folder) {
    QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot)) {
        if (entry.isDir() && !entry.isSymLink())
            QDir(entry.filePath()).removeRecursively();
        else
            QFile::remove(entry.filePath());
    }
}

}  // namespace

VersionFileFetch::VersionFileFetch(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), network_(network) {}

VersionFileFetch::~VersionFileFetch() {
    if (reply_) {
        // abort() emits finished(), which would run onFinished() on an object being destroyed, so
        // the connection is cut first.
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
    }
}

// One fetch at a time: reply_, body_ and target_ describe a single transfer.
void VersionFileFetch::start(const QUrl& url, const QString& targetPath, int timeoutMs) {
    target_ = targetPath;
    body_.clear();
    failure_ = FetchFailure::None;
    // Removed before the URL check, so a refused URL does not leave an older version file behind
    // to be read as new.
    QFile::remove(target_);
    if (checkUrl(url) != UrlVerdict::Ok) {
        fail(QCoreApplication::translate("UpdateTransfer", "refused URL %1").arg(url.toString()));
        return;
    }
    reply_ = network_->get(request(url, timeoutMs));
    collectCapped(this, reply_, body_, kVersionFileLimit);
    connect(reply_, &QNetworkReply::finished, this, &VersionFileFetch::onFinished);
}

void VersionFileFetch::onFinished() {
    QNetworkReply* reply = reply_;
    // Cleared before anything is emitted, so a slot on finished() finds no running reply. The
    // local pointer stays usable because deleteLater() waits for the event loop.
    reply_ = nullptr;
    reply->deleteLater();
    collectRest(reply, body_, kVersionFileLimit);
    // Set before any fail() below, which keeps a reason already found and fills in Other only
    // where there is none, as when the file cannot be written.
    failure_ = fetchFailure(reply, body_.size());

    if (body_.size() > kVersionFileLimit) {
        fail(QCoreApplication::translate("UpdateTransfer", "the version file is too large"));
        return;
    }
    if (reply->error() != QNetworkReply::NoError || status(reply) != 200) {
        fail(describe(reply));
        return;
    }
    if (body_.size() < 4) {
        // The whole folder goes, including an installer kept beside the version file.
        emptyFolder(QFileInfo(target_).absolutePath());
        fail(QCoreApplication::translate("UpdateTransfer", "the version file is empty"));
        return;
    }
    QFile file(target_);
    if (!file.open(QIODevice::WriteOnly) || file.write(body_) != body_.size()) {
        file.remove();
        fail(QCoreApplication::translate("UpdateTransfer", "cannot write %1").arg(target_));
        return;
    }
    file.close();
    QStringList lines;
    QTextStream in(body_);
    // A file with a single line gives a list of one, so receivers must not index the second line
    // unchecked.
    while (!in.atEnd() && lines.size() < 2)
        lines.append(in.readLine().trimmed());
    emit finished(true, lines, QString());
}

void VersionFileFetch::fail(const QString& error) {
    if (failure_ == FetchFailure::None)
        failure_ = FetchFailure::Other;
    emit finished(false, {}, error);
}

InstallerDownload::InstallerDownload(QNetworkAccessManager* network, QObject* parent)
    : QObject(parent), network_(network) {}

InstallerDownload::~InstallerDownload() {
    abortReply();
    if (part_.isOpen())
        part_.close();
    // Without a target, partialPath() would be a bare ".part" in the working directory. A finished
    // installer survives, since it no longer has the partial name.
    if (!target_.isEmpty())
        QFile::remove(partialPath());
}

void InstallerDownload::abortReply() {
    if (reply_) {
        // Cut before the abort, or its finished() signal would re-enter onInstallerFinished() or
        // onHashFinished().
        reply_->disconnect(this);
        reply_->abort();
        reply_->deleteLater();
        reply_ = nullptr;
    }
}

void InstallerDownload::start(const QUrl& installerUrl, const QString& targetPath, qint64 minSize, int timeoutMs) {
    url_ = installerUrl;
    target_ = targetPath;
    minSize_ = minSize;
    timeoutMs_ = timeoutMs;
    received_ = 0;
    // Must be cleared before the first possible fail(), which does nothing while done_ is set.
    done_ = false;
    checksumFailed_ = false;
    hash_.reset();
    hashText_.clear();
    // A file left from an earlier run must never pass for this download.
    QFile::remove(target_);
    // NewOnly below refuses to open a name that exists, so a leftover partial file would block the
    // download.
    QFile::remove(partialPath());
    if (checkUrl(url_) != UrlVerdict::Ok) {
        fail(QCoreApplication::translate("UpdateTransfer", "refused URL %1").arg(url_.toString()));
        return;
    }
    part_.setFileName(partialPath());
    if (!part_.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
        fail(QCoreApplication::translate("UpdateTransfer", "cannot write %1").arg(partialPath()));
        return;
    }
    part_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    reply_ = network_->get(request(url_, timeoutMs_));
    connect(reply_, &QNetworkReply::readyRead, this, &InstallerDownload::onReadyRead);
    connect(reply_, &QNetworkReply::finished, this, &InstallerDownload::onInstallerFinished);
    emit started();
}

// Runs for arriving data and once more from onInstallerFinished() for the remainder.
void InstallerDownload::onReadyRead() {
    if (!reply_->isOpen())
        return;
    const QByteArray chunk = reply_->readAll();
    if (chunk.isEmpty())
        return;
    // Tested before writing: exactly 2147483648 bytes still pass, one more fails.
    if (received_ + chunk.size() > kInstallerLimit) {
        fail(QCoreApplication::translate("UpdateTransfer", "the installer is larger than 2 GiB"));
        return;
    }
    if (part_.write(chunk) != chunk.size()) {
        fail(QCoreApplication::translate("UpdateTransfer", "cannot write %1").arg(partialPath()));
        return;
    }
    // Hash and count advance only after a full write, so both describe what was handed to the
    // file.
    hash_.addData(chunk);
    received_ += chunk.size();
    emit progress(received_);
}

void InstallerDownload::onInstallerFinished() {
    if (!reply_)
        return;
    onReadyRead();
    // The last read can itself fail, and fail() has then already dropped reply_ and reported.
    if (done_)
        return;
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    if (reply->error() != QNetworkReply::NoError || status(reply) != 200) {
        fail(describe(reply));
        return;
    }
    bool declared = false;
    const qint64 length = reply->header(QNetworkRequest::ContentLengthHeader).toLongLong(&declared);
    // Without a Content-Length header the conversion leaves declared false and only the minimum
    // size below applies.
    if (declared && length != received_) {
        fail(QCoreApplication::translate("UpdateTransfer", "partial download: %1 of %2 bytes")
                 .arg(received_)
                 .arg(length));
        return;
    }
    if (received_ < minSize_) {
        fail(QCoreApplication::translate("UpdateTransfer", "partial download: %1 bytes, at least %2 expected")
                 .arg(received_)
                 .arg(minSize_));
        return;
    }
    // Closing flushes the buffered bytes before the file is renamed.
    part_.close();
    QUrl hashUrl(url_.toString() + QStringLiteral(".sha256"));
    reply_ = network_->get(request(hashUrl, timeoutMs_));
    collectCapped(this, reply_, hashText_, kHashFileLimit);
    connect(reply_, &QNetworkReply::finished, this, &InstallerDownload::onHashFinished);
}

// The installer has arrived in full by now, so a missing or wrong checksum is flagged separately
// from a broken transfer.
void InstallerDownload::onHashFinished() {
    QNetworkReply* reply = reply_;
    reply_ = nullptr;
    reply->deleteLater();
    collectRest(reply, hashText_, kHashFileLimit);
    if (reply->error() != QNetworkReply::NoError || status(reply) != 200 || hashText_.size() > kHashFileLimit) {
        checksumFailed_ = true;
        fail(QCoreApplication::translate("UpdateTransfer", "no checksum for the installer: %1").arg(describe(reply)));
        return;
    }
    // "<hex>" or "<hex>  <file name>", as sha256sum writes it.
    const QByteArray expected = hashText_.trimmed().split(' ').value(0).split('\t').value(0).toLower();
    const QByteArray actual = hash_.result().toHex();
    // SHA-256 is 32 bytes, hence 64 hex digits. toHex() writes lower case, which is why the
    // expected text is lowered too.
    if (expected.size() != 64 || expected != actual) {
        checksumFailed_ = true;
        fail(QCoreApplication::translate("UpdateTransfer", "the installer's checksum does not match"));
        return;
    }
    // QFile::rename() does not overwrite; start() has cleared the target name.
    if (!QFile::rename(partialPath(), target_)) {
        fail(QCoreApplication::translate("UpdateTransfer", "cannot move the installer into place"));
        return;
    }
    // launchInstaller() turns down a file without the execute permission.
    QFile::setPermissions(target_, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Set before the signal, so a later fail() cannot delete the finished installer.
    done_ = true;
    emit finished(target_);
}

// The first failure ends the download: done_ blocks further ones, and both file names are cleared
// before failed() is emitted.
void InstallerDownload::fail(const QString& reason) {
    if (done_)
        return;
    done_ = true;
    abortReply();
    if (part_.isOpen())
        part_.close();
    QFile::remove(partialPath());
    QFile::remove(target_);
    emit failed(reason);
}

bool launchInstaller(const QString& path) {
    const QFileInfo info(path);
    if (!info.isFile() || !info.isExecutable())
        return false;
    // Runs in the installer's own folder; true means that the process started, not that the
    // installation succeeded.
    return QProcess::startDetached(info.absoluteFilePath(), {}, info.absolutePath());
}

}  // namespace update
