/*
 * Turns a registry key into an INI file path and opens it: the key's last part names the file, and
 * the folder is the override or else the user's configuration folder. A mutex guards the override,
 * as threads may read it while another sets it.
 */
#include "platform/settings_store.h"

#include <QDir>
#include <QMutex>
#include <QStandardPaths>

namespace platform {
namespace {
QMutex rootMutex;
QString rootOverride;

QString applicationOfKey(const QString& registryKey) {
    QString key = registryKey;
    // Both kinds of slash separate and empty parts are dropped, so A/B/ gives B.
    key.replace(QLatin1Char('/'), QLatin1Char('\\'));
    const QStringList parts = key.split(QLatin1Char('\\'), Qt::SkipEmptyParts);
    return parts.isEmpty() ? QStringLiteral("Default") : parts.last();
}
}  // namespace

QString settingsRoot() {
    QMutexLocker lock(&rootMutex);
    // An empty override counts as none, so setting an empty path restores the default.
    if (!rootOverride.isEmpty())
        return rootOverride;
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QLatin1Char('/') + kOrganisation;
}

void setSettingsRoot(const QString& folder) {
    QMutexLocker lock(&rootMutex);
    rootOverride = folder;
}

QString settingsFilePath(const QString& registryKey) {
    return settingsRoot() + QLatin1Char('/') + applicationOfKey(registryKey) + QStringLiteral(".ini");
}

std::unique_ptr<QSettings> openSettings(const QString& registryKey) {
    QDir().mkpath(settingsRoot());
    return std::make_unique<QSettings>(settingsFilePath(registryKey), QSettings::IniFormat);
}

}  // namespace platform
