/*
 * Creates, opens, moves and removes files through POSIX calls, checking what an entry is before
 * acting on it. Opening checks the type on the descriptor, so the file checked is the file used;
 * removal looks at the entry itself with lstat or fstatat, so a link is seen as a link. Creation
 * relies on O_EXCL, which makes the check for an existing name and the creation one step. Failures
 * come back as -1, null or false, and descriptors opened on the way are closed first.
 */
#include "common/safe_files.h"

#include <QFile>
#include <cerrno>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace safefiles {
namespace {

QByteArray native(const QString& path) { return QFile::encodeName(path); }

// A trailing slash would make lstat and O_NOFOLLOW resolve a link to a folder.
QByteArray nativeNoSlash(const QString& path) {
    QByteArray n = native(path);
    // Stops at one character, so the root stays "/" while "a//" becomes "a".
    while (n.size() > 1 && n.endsWith('/'))
        n.chop(1);
    return n;
}

// Empties the folder open at fd; every entry is looked at without following it.
bool removeChildren(int fd) {
    // A successful fdopendir takes over fd, and the failure branch closes it, so callers hand fd
    // over for good and must not close it themselves.
    DIR* dir = ::fdopendir(fd);
    if (!dir) {
        ::close(fd);
        return false;
    }
    bool ok = true;
    while (dirent* e = ::readdir(dir)) {
        const char* name = e->d_name;
        if (std::strcmp(name, ".") == 0 || std::strcmp(name, "..") == 0)
            continue;
        struct stat st {};
        if (::fstatat(fd, name, &st, AT_SYMLINK_NOFOLLOW) != 0) {
            // One entry that fails does not stop the rest: as much as possible is removed, and the
            // result is still false.
            ok = false;
            continue;
        }
        if (S_ISDIR(st.st_mode)) {
            // O_NOFOLLOW again, because the entry may have been replaced by a link since fstatat
            // looked. The child must be emptied before AT_REMOVEDIR can succeed, and one
            // descriptor stays open per level of depth.
            const int child = ::openat(fd, name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
            if (child < 0 || !removeChildren(child) || ::unlinkat(fd, name, AT_REMOVEDIR) != 0)
                ok = false;
        } else if (::unlinkat(fd, name, 0) != 0) {
            ok = false;
        }
    }
    ::closedir(dir);  // closes fd
    return ok;
}

}  // namespace

bool isRegularFile(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::stat(native(path).constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool isLink(const QString& path) {
    struct stat st {};
    return !path.isEmpty() && ::lstat(nativeNoSlash(path).constData(), &st) == 0 && S_ISLNK(st.st_mode);
}

int openRegularForReading(const QString& path, int64_t* size) { return openRegular(path, O_RDONLY, size); }

int openRegular(const QString& path, int flags, int64_t* size) {
    if (path.isEmpty())
        return -1;
    // O_NOCTTY keeps a terminal opened by mistake from becoming the process's controlling
    // terminal.
    const int fd = ::open(native(path).constData(), flags | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0666);
    if (fd < 0)
        return -1;
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return -1;
    }
    // Only the non-blocking bit is cleared; other status flags, such as O_APPEND, stay as the
    // caller asked.
    const int status = ::fcntl(fd, F_GETFL);
    if (status >= 0)
        ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK);
    if (size)
        *size = st.st_size;
    return fd;
}

int createNewFile(const QString& path, bool replace) {
    if (path.isEmpty())
        return -1;
    const QByteArray n = native(path);
    constexpr int kFlags = O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC;
    int fd = ::open(n.constData(), kFlags, 0666);
    if (fd < 0 && errno == EEXIST && replace) {
        // Tried once: if another entry takes the name between unlink and the second open, O_EXCL
        // makes that open fail too. A folder is left alone and the result stays -1.
        struct stat st {};
        if (::lstat(n.constData(), &st) == 0 && !S_ISDIR(st.st_mode) && ::unlink(n.constData()) == 0)
            fd = ::open(n.constData(), kFlags, 0666);
    }
    return fd;
}

std::FILE* createNewStream(const QString& path, bool replace) {
    const int fd = createNewFile(path, replace);
    if (fd < 0)
        return nullptr;
    std::FILE* f = ::fdopen(fd, "wb+");
    if (!f)
        ::close(fd);
    return f;
}

bool removeEntry(const QString& path) {
    const QByteArray n = nativeNoSlash(path);
    struct stat st {};
    // A name that was already free counts as removed; other errors, such as a folder that cannot
    // be searched, do not.
    if (::lstat(n.constData(), &st) != 0)
        return errno == ENOENT;
    if (S_ISDIR(st.st_mode))
        return false;
    return ::unlink(n.constData()) == 0 || errno == ENOENT;
}

bool moveNoReplace(const QString& from, const QString& to) {
    const QByteArray src = native(from), dst = native(to);
    struct stat st {};
    if (::lstat(src.constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    // link fails when anything stands at the new name, which gives the no-replace rule without a
    // separate check. Only EXDEV (another file system) and EPERM (such as one without hard links)
    // lead on to the copy.
    if (::link(src.constData(), dst.constData()) == 0)
        return ::unlink(src.constData()) == 0 || errno == ENOENT;
    if (errno != EXDEV && errno != EPERM)
        return false;
    const int in = ::open(src.constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (in < 0)
        return false;
    const int out = createNewFile(to, false);
    bool ok = out >= 0;
    static thread_local char buf[1 << 16];
    while (ok) {
        const ssize_t n = ::read(in, buf, sizeof buf);
        if (n == 0)
            break;
        if (n < 0) {
            // An interrupted read is tried again; any other error ends the loop with ok false.
            ok = errno == EINTR;
            continue;
        }
        // A write may take less than it was given: of 65536 bytes it may accept 40000, and the
        // next round sends the other 25536.
        for (ssize_t done = 0; ok && done < n;) {
            const ssize_t w = ::write(out, buf + done, size_t(n - done));
            ok = w > 0 || (w < 0 && errno == EINTR);
            done += w > 0 ? w : 0;
        }
    }
    ::close(in);
    // A negative out means the new name was never ours, so whatever stands there must not be
    // unlinked. Some file systems report a write error only at close, so its result counts before
    // the source is removed.
    if (out >= 0) {
        if (::close(out) != 0)
            ok = false;
        if (!ok)
            ::unlink(dst.constData());  // our own incomplete copy
    }
    return ok && ::unlink(src.constData()) == 0;
}

bool removeTreeNoFollow(const QString& dir) {
    const QByteArray n = nativeNoSlash(dir);
    struct stat st {};
    if (::lstat(n.constData(), &st) != 0)
        return errno == ENOENT;
    if (!S_ISDIR(st.st_mode))
        return false;  // a link (or anything else) at the top is not a folder of ours
    const int fd = ::open(n.constData(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    // Inode and device together identify a folder. If another one was put at the name between
    // lstat and open, they differ and nothing is deleted.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0 || opened.st_ino != st.st_ino || opened.st_dev != st.st_dev) {
        ::close(fd);
        return false;
    }
    const bool emptied = removeChildren(fd);
    return emptied && ::rmdir(n.constData()) == 0;
}

}  // namespace safefiles
