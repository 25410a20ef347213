/*
 * Sets up one process-wide Qt environment for the fuzz targets and turns each input into a file
 * the engines can open; init() must run before the other two functions, which use its scratch
 * path.
 */
#include "fuzz/fuzz_support.h"

#include "common/safe_files.h"
#include "platform/work_base.h"

#include <QGuiApplication>
#include <QFile>
#include <QTemporaryDir>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>

namespace fuzzsupport {
namespace {
QTemporaryDir* folder = nullptr;
QString scratchPath;
}  // namespace

void init() {
    if (folder)
        return;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // QGuiApplication keeps references to these, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char* argv[] = {name, nullptr};
    static QGuiApplication app(argc, argv);
    folder = new QTemporaryDir();
    scratchPath = folder->path() + QStringLiteral("/in");
    platform::setWorkBase(folder->path() + QStringLiteral("/work"));
    mkdir(QFile::encodeName(scratchPath).constData(), 0700);
    // Registered after app is built, so the folder is removed before the application is destroyed.
    std::atexit([] { delete folder; });
}

const QString& scratch() { return scratchPath; }

QString writeInput(const QString& name, const uint8_t* data, size_t size) {
    const QString path = scratchPath + QLatin1Char('/') + name;
    const int fd = safefiles::createNewFile(path);
    if (fd < 0)
        return {};
    size_t done = 0;
    // write() may take only part of the data; an empty input skips the loop and still gives a
    // path.
    while (done < size) {
        const ssize_t n = ::write(fd, data + done, size - done);
        if (n <= 0)
            break;
        done += size_t(n);
    }
    ::close(fd);
    return done == size ? path : QString();
}

}  // namespace fuzzsupport
