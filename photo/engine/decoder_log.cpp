#include "photo/engine/decoder_log.h"

#include "common/output_file.h"
#include "platform/work_base.h"

#include <QMutex>
#include <QMutexLocker>
#include <cstring>

namespace decoderlog {

namespace {

QMutex gMutex;
QString gPathOverride;
bool gStarted = false;  // this session's file exists
qint64 gWritten = 0;
QtMessageHandler gPrevious = nullptr;
bool gInstalled = false;

QString currentPath() {
    if (!gPathOverride.isEmpty())
        return gPathOverride;
    const QString base = platform::workBase();
    return base.isEmpty() ? QString() : base + QStringLiteral("/brimlow.log");
}

// Qt's image readers log under "qt.gui.imageio" and its subcategories ("...jpeg").
bool fromImageReader(const QMessageLogContext& context) {
    return context.category != nullptr && std::strncmp(context.category, "qt.gui.imageio", 14) == 0;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg && fromImageReader(context)) {
        write(message);
        return;
    }
    if (gPrevious)
        gPrevious(type, context, message);
    else
        qt_message_output(type, context, message);
}

}  // namespace

void write(const QString& line) {
    QMutexLocker lock(&gMutex);
    if (gWritten >= kMaxBytes)
        return;
    const QString file = currentPath();
    if (file.isEmpty())
        return;
    QByteArray bytes = line.toUtf8();
    bytes.replace('\n', ' ');
    bytes += '\n';
    if (gWritten + bytes.size() > kMaxBytes)
        bytes = QByteArrayLiteral("(log full)\n");
    OutputFile out(file, gStarted ? OutputFile::Mode::Append : OutputFile::Mode::Create);
    if (!out.isOpen())
        return;
    out.write(bytes);
    if (out.close()) {
        gStarted = true;
        gWritten += bytes.size();
    }
    if (bytes.startsWith("(log full)"))
        gWritten = kMaxBytes;
}

void install() {
    QMutexLocker lock(&gMutex);
    if (gInstalled)
        return;
    gInstalled = true;
    gPrevious = qInstallMessageHandler(handler);
}

QString path() {
    QMutexLocker lock(&gMutex);
    return currentPath();
}

void setPath(const QString& path) {
    QMutexLocker lock(&gMutex);
    gPathOverride = path;
    gStarted = false;
    gWritten = 0;
}

}  // namespace decoderlog
