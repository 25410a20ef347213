#pragma once
// One update check without windows: fetch the program's version file from its base
// link, compare its first two lines with the installed version and record the result
// in the update state. The dialogs decide what to show from the state.
#include "update/transfer.h"
#include "update/update_state.h"
#include "update/version_compare.h"

#include <QObject>

class QNetworkAccessManager;

namespace update {

// Why a check ended without comparing versions; None when a version was compared.
// Insecure: an address the update will not fetch from (plain http to another host).
enum class CheckFailure { None, NoSource, Insecure, NotFound, Refused, TimedOut, BadAnswer, Other };

// The sentence that tells the user why the check could not be done (context
// "UpdateCheck"); empty for None.
QString checkFailureText(CheckFailure failure);

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    UpdateCheck(QNetworkAccessManager* network, UpdateState& state, const UpdateProfile& profile,
                QObject* parent = nullptr);
    // link: the language's base link; installed: the program's version. Always ends in
    // finished(), also when the link, the version or the download is unusable.
    void start(const QString& link, const QString& installed, int timeoutMs = kDefaultTimeoutMs);
    QString lastError() const { return error_; }
    // After finished(): None when a version file was read and compared, whatever it held.
    CheckFailure failure() const { return failure_; }

signals:
    void finished(update::UpdateKind kind);

private:
    void end(UpdateKind kind, CheckFailure failure, const QString& error);

    UpdateState& state_;
    UpdateProfile profile_;
    VersionFileFetch fetch_;
    QString installed_;
    QString error_;
    CheckFailure failure_ = CheckFailure::None;
};

}  // namespace update
