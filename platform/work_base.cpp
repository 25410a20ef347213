#include "platform/work_base.h"

#include "common/safe_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QMutex>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <cerrno>
#include <map>
#include <memory>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {
QMutex baseMutex;
QString baseOverride;

// An instance's folder and, beside it, the lock file that says it is in use:
// "instance-<pid>-<8 hex digits>" and the same name with ".lock" added.
const QLatin1String kLockSuffix(".lock");

bool entryExists(const QString& path) {
    struct stat st {};
    return ::lstat(QFile::encodeName(path).constData(), &st) == 0;
}

struct Instance {
    QString folder;
    std::unique_ptr<QLockFile> lock;
    Instance() = default;
    Instance(Instance&&) = default;
    Instance& operator=(Instance&&) = default;
    ~Instance() {
        // A base removed under us (a test's temporary folder) left no lock file to remove:
        // QLockFile would only warn, and the process is ending.
        if (lock && !entryExists(folder + kLockSuffix))
            (void)lock.release();
    }
};

QMutex instanceMutex;
// This process's instance under each base it used, held until the process ends.
std::map<QString, Instance>& instances() {
    static std::map<QString, Instance> held;
    return held;
}

void setError(QString* error, const QString& text) {
    if (error)
        *error = text;
}

bool isInstanceName(const QString& name) {
    static const QRegularExpression pattern(QStringLiteral("^instance-[0-9]+-[0-9a-f]{8}$"));
    return pattern.match(name).hasMatch();
}

// A lock that no running process holds is taken at once: the lock file of an instance
// that crashed names a process that is gone (age alone never makes a lock stale, as an
// instance may run for days).
std::unique_ptr<QLockFile> takeLock(const QString& path) {
    auto lock = std::make_unique<QLockFile>(path);
    lock->setStaleLockTime(0);
    return lock->tryLock(0) ? std::move(lock) : nullptr;
}

// Called with instanceMutex held; ours are the folder names this process holds there.
int removeLeftInstancesIn(const QString& base) {
    QSet<QString> ours;
    for (const auto& [heldBase, instance] : instances())
        if (heldBase == base)
            ours.insert(QFileInfo(instance.folder).fileName());
    QSet<QString> names;
    const QStringList entries =
        QDir(base).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
    for (QString name : entries) {
        if (name.endsWith(kLockSuffix))
            name.chop(kLockSuffix.size());
        if (isInstanceName(name) && !ours.contains(name))
            names.insert(name);
    }
    int removed = 0;
    for (const QString& name : std::as_const(names)) {
        const QString folder = base + QLatin1Char('/') + name;
        // Held while the folder goes, so no one else clears it at the same time; a live
        // instance's is never taken.
        const std::unique_ptr<QLockFile> lock = takeLock(folder + kLockSuffix);
        if (!lock)
            continue;
        // A link in an instance folder's place was not made by us: neither it nor what it
        // points to is removed.
        if (safefiles::removeTreeNoFollow(folder) && !entryExists(folder))
            ++removed;
    }
    return removed;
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

// A named private folder directly below base; empty when base is (its error already set).
static QString privateFolderIn(const QString& base, const QString& name, QString* error) {
    if (base.isEmpty())
        return {};
    const QString dir = base + QLatin1Char('/') + name;
    return ensurePrivateFolder(dir, error) ? dir : QString();
}

void setWorkBase(const QString& folder) {
    QMutexLocker lock(&baseMutex);
    baseOverride = folder;
}

QString userBase(QString* error) {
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

QString userFolder(const QString& name, QString* error) { return privateFolderIn(userBase(error), name, error); }

QString workBase(QString* error) {
    const QString base = userBase(error);
    if (base.isEmpty())
        return {};
    QMutexLocker lock(&instanceMutex);
    auto it = instances().find(base);
    if (it == instances().end()) {
        removeLeftInstancesIn(base);
        Instance made;
        for (int attempt = 0; attempt < 8 && !made.lock; ++attempt) {
            made.folder = base + QStringLiteral("/instance-%1-%2")
                                     .arg(QCoreApplication::applicationPid())
                                     .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
            // The lock comes first: a folder without a held lock beside it is free to clear.
            if (!entryExists(made.folder))
                made.lock = takeLock(made.folder + kLockSuffix);
        }
        if (!made.lock) {
            setError(error, QStringLiteral("cannot lock a work folder in %1").arg(base));
            return {};
        }
        it = instances().emplace(base, std::move(made)).first;
    } else if (!entryExists(it->second.folder + kLockSuffix)) {
        // Someone removed the base under us (a test's temporary folder): take the lock again.
        // The name stands again first, so that letting go of the old lock has a file to remove.
        QFile(it->second.folder + kLockSuffix).open(QIODevice::WriteOnly);
        it->second.lock->unlock();
        if (!it->second.lock->tryLock(0)) {
            setError(error, QStringLiteral("cannot lock %1").arg(it->second.folder));
            return {};
        }
    }
    return ensurePrivateFolder(it->second.folder, error) ? it->second.folder : QString();
}

QString workFolder(const QString& name, QString* error) { return privateFolderIn(workBase(error), name, error); }

int removeLeftInstances() {
    const QString base = userBase();
    if (base.isEmpty())
        return 0;
    QMutexLocker lock(&instanceMutex);
    return removeLeftInstancesIn(base);
}

}  // namespace platform
