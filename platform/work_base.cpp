#include "platform/work_base.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QStandardPaths>
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
QMutex baseMutex;
QString baseOverride;

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}
}  // namespace

bool ensurePrivateFolder(const QString& dir, QString* error) {
    const QByteArray native = QFile::encodeName(dir);
    if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST) {
        setError(error, QStringLiteral("cannot create %1").arg(dir));
        return false;
    }
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0) {
        setError(error, QStringLiteral("cannot inspect %1").arg(dir));
        return false;
    }
    if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode)) {
        setError(error, QStringLiteral("%1 is not a real folder").arg(dir));
        return false;
    }
    if (st.st_uid != ::geteuid()) {
        setError(error, QStringLiteral("%1 belongs to another user").arg(dir));
        return false;
    }
    if ((st.st_mode & 0777) != 0700 && ::chmod(native.constData(), 0700) != 0) {
        setError(error, QStringLiteral("cannot make %1 private").arg(dir));
        return false;
    }
    return true;
}

void setWorkBase(const QString& folder) {
    QMutexLocker lock(&baseMutex);
    baseOverride = folder;
}

QString workBase(QString* error) {
    QString base;
    {
        QMutexLocker lock(&baseMutex);
        base = baseOverride;
    }
    if (base.isEmpty()) {
        const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
        QDir().mkpath(cache);
        const QString org = cache + QStringLiteral("/Corvessa");
        if (!ensurePrivateFolder(org, error))
            return {};
        base = org + QStringLiteral("/work");
    } else {
        QDir().mkpath(QFileInfo(base).absolutePath());
    }
    if (!ensurePrivateFolder(base, error))
        return {};
    return base;
}

QString workFolder(const QString& name, QString* error) {
    const QString base = workBase(error);
    if (base.isEmpty())
        return {};
    const QString dir = base + QLatin1Char('/') + name;
    return ensurePrivateFolder(dir, error) ? dir : QString();
}

}  // namespace platform
