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

class UpdateCheck : public QObject {
    Q_OBJECT
public:
    UpdateCheck(QNetworkAccessManager* network, UpdateState& state, const UpdateProfile& profile,
                QObject* parent = nullptr);
    // link: the language's base link; installed: the "Version" setting. Always ends in
    // finished(), also when the link, the version or the download is unusable.
    void start(const QString& link, const QString& installed, int timeoutMs = kDefaultTimeoutMs);
    QString lastError() const { return error_; }

signals:
    void finished(update::UpdateKind kind);

private:
    void end(UpdateKind kind, const QString& error);

    UpdateState& state_;
    UpdateProfile profile_;
    VersionFileFetch fetch_;
    QString installed_;
    QString error_;
};

}  // namespace update
