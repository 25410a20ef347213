/*
 * Derives the program's paths from the executable's folder. The media tool is searched for again
 * at each call, and the prober is looked for beside whichever tool that search returned.
 */
#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace platform {

QString applicationFolder() {
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
    // Qt needs the application object to give the folder; without one, the link to the running
    // binary is resolved and its last part cut, so /opt/x/app gives /opt/x.
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(QLatin1Char('/'), 0, -2);
}

QString translationFolder(const QString& languageCode) {
    return applicationFolder() + QStringLiteral("/translations/") + languageCode;
}

QString mediaToolFolder() { return applicationFolder() + QStringLiteral("/Libmp4"); }

QString mediaToolPath() {
    const QFileInfo bundled(mediaToolFolder() + QStringLiteral("/ffmpeg"));
    if (bundled.isFile() && bundled.isExecutable())
        return bundled.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
}

QString mediaProbePath() {
    const QString tool = mediaToolPath();
    const QFileInfo beside(QFileInfo(tool).absolutePath() + QStringLiteral("/ffprobe"));
    // An empty tool path names no folder to look beside, so only PATH counts then.
    if (!tool.isEmpty() && beside.isFile() && beside.isExecutable())
        return beside.absoluteFilePath();
    return QStandardPaths::findExecutable(QStringLiteral("ffprobe"));
}

}  // namespace platform
