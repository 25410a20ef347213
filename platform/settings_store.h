#pragma once
// Stand-in for the registry key each program reads its settings from: an INI file per
// program under the user's configuration folder. Callers keep naming the registry key;
// the key's last component picks the program ("...\Corvessa\Brimlow" -> Brimlow).
#include <QSettings>
#include <QString>
#include <memory>

namespace platform {

inline const QString kOrganisation = QStringLiteral("Corvessa");
inline const QString kBrimlowKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Corvessa\\Brimlow");
inline const QString kQuorrinKey = QStringLiteral("HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Corvessa\\Quorrin");

// The settings of the program the registry key names.
std::unique_ptr<QSettings> openSettings(const QString& registryKey);
// Path of the INI file behind a registry key.
QString settingsFilePath(const QString& registryKey);
// Folder that holds the INI files; tests point it at a temporary folder.
QString settingsRoot();
void setSettingsRoot(const QString& folder);

}  // namespace platform
