#include "update/update_check.h"

#include "update/update_link.h"

#include <QFile>
#include <QTimer>

namespace update {

UpdateCheck::UpdateCheck(QNetworkAccessManager* network, UpdateState& state, const UpdateProfile& profile,
                         QObject* parent)
    : QObject(parent), state_(state), profile_(profile), fetch_(network, this) {
    qRegisterMetaType<update::UpdateKind>();
    connect(&fetch_, &VersionFileFetch::finished, this,
            [this](bool ok, const QStringList& lines, const QString& error) {
                if (!ok) {
                    end(UpdateKind::None, error);
                    return;
                }
                end(applyVersionLines(state_, lines, installed_), QString());
            });
}

void UpdateCheck::start(const QString& link, const QString& installed, int timeoutMs) {
    beginCheck(state_);
    error_.clear();
    installed_ = installed;
    if (!initUpdatePaths(state_, profile_)) {
        end(UpdateKind::None, QStringLiteral("no private download folder"));
        return;
    }
    QFile::remove(state_.versionFilePath);
    if (parseVersion(installed).isNull()) {
        end(UpdateKind::None, QStringLiteral("no installed version"));
        return;
    }
    QUrl url;
    if (updateUrl(link, profile_.versionFileName, &url) != UrlVerdict::Ok) {
        end(UpdateKind::None, QStringLiteral("no usable update link"));
        return;
    }
    fetch_.start(url, state_.versionFilePath, timeoutMs);
}

void UpdateCheck::end(UpdateKind kind, const QString& error) {
    error_ = error;
    // Always after start() has returned, so a caller may connect either way round.
    QTimer::singleShot(0, this, [this, kind] { emit finished(kind); });
}

}  // namespace update
