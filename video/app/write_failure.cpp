/*
 * Names the reason a folder cannot take a file by asking about its kind, its write permission and
 * its free room in turn; the first that fails is the answer. The output's own folder is asked
 * first, its parent only when that one is gone.
 */
#include "video/app/write_failure.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cerrno>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

WriteFailure folderWriteFailure(const QString& path, qint64 sourceSize) {
    const QByteArray native = QFile::encodeName(path);
    struct stat entry {};
    if (::lstat(native.constData(), &entry) != 0)
        return WriteFailure::Gone;
    if (!S_ISDIR(entry.st_mode))
        return WriteFailure::NotFolder;  // a link in the folder's place is not followed
    if (::access(native.constData(), W_OK) != 0)
        return errno == ENOENT ? WriteFailure::Gone : WriteFailure::ReadOnly;
    struct statvfs room {};
    if (::statvfs(native.constData(), &room) != 0)
        return errno == ENOENT ? WriteFailure::Gone : WriteFailure::None;
    // f_bavail counts blocks of f_frsize bytes: 10 blocks of 4096 give 40960. A source size of 0
    // or less still asks for one byte, so a disk without a free block is Full.
    if (static_cast<qint64>(room.f_bavail) * static_cast<qint64>(room.f_frsize) < std::max<qint64>(sourceSize, 1))
        return WriteFailure::Full;
    return WriteFailure::None;
}

WriteFailure writeFailureFor(const QString& outputPath, qint64 sourceSize, QString* folder) {
    const QString repaired = QFileInfo(outputPath).absolutePath();
    *folder = repaired;
    const WriteFailure own = folderWriteFailure(repaired, sourceSize);
    if (own != WriteFailure::Gone)
        return own;
    *folder = QFileInfo(repaired).absolutePath();
    return folderWriteFailure(*folder, sourceSize);
}
