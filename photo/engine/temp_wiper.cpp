#include "photo/engine/temp_wiper.h"

#include "platform/work_base.h"

#include <QDir>
#include <QFile>
#include <QStringList>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// True when path lies strictly below the work base and no folder on the way down from
// the base is a link, so nothing we do can land outside the base.
bool reachableInsideBase(const QString& path) {
    const QString base = platform::workBase();
    if (base.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir(base).absoluteFilePath(path));
    const QString prefix = QDir::cleanPath(base) + QLatin1Char('/');
    if (!clean.startsWith(prefix))
        return false;
    const QStringList parts = clean.mid(prefix.size()).split(QLatin1Char('/'), Qt::SkipEmptyParts);
    QString walked = QDir::cleanPath(base);
    for (int i = 0; i + 1 < parts.size(); ++i) {
        walked += QLatin1Char('/') + parts[i];
        struct stat st {};
        if (::lstat(QFile::encodeName(walked).constData(), &st) != 0)
            return true;  // nothing further down exists, so nothing can be touched
        if (S_ISLNK(st.st_mode) || !S_ISDIR(st.st_mode))
            return false;
    }
    return true;
}

void wipeTree(const QString& path) {
    // Without the trailing slash, or lstat would resolve a link to a folder.
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0)
        return;
    if (!S_ISDIR(st.st_mode)) {
        TempWiper().WipeFile(path);
        return;
    }
    // Hidden entries are not listed and so stay untouched.
    const QStringList names = QDir(path).entryList(QDir::Dirs | QDir::Files | QDir::Drives | QDir::NoDotAndDotDot,
                                                   QDir::NoSort);
    const QString prefix = path.endsWith(QLatin1Char('/')) ? path : path + QLatin1Char('/');
    for (const QString& name : names)
        wipeTree(prefix + name);
}

}  // namespace

void TempWiper::WipeTempFolder(QString name) {
    if (name.isEmpty())
        return;
    const QString base = platform::workBase();
    if (base.isEmpty())
        return;
    WipeDir(base + QLatin1Char('/') + name + QLatin1Char('/'));
}

int TempWiper::WipeDir(QString path) {
    if (reachableInsideBase(path))
        wipeTree(path);
    return 1;
}

int TempWiper::WipeFile(QString path) {
    if (!reachableInsideBase(path))
        return 1;
    const QByteArray native = QFile::encodeName(QDir::cleanPath(path));
    struct stat st {};
    if (::lstat(native.constData(), &st) != 0 || S_ISDIR(st.st_mode))
        return 1;
    if (S_ISREG(st.st_mode)) {
        // O_NOFOLLOW: a link swapped in after the check is refused, not truncated through.
        const int fd = ::open(native.constData(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd >= 0) {
            struct stat opened {};
            // A hard-linked file is only unlinked: cutting it would empty the other name too.
            if (::fstat(fd, &opened) == 0 && S_ISREG(opened.st_mode) && opened.st_nlink == 1)
                (void)::ftruncate(fd, 0);
            ::close(fd);
        }
    }
    ::unlink(native.constData());
    return 1;
}
