#include "photo/engine/decoder_log.h"

#include "common/output_file.h"
#include "photo/state/jpeg_limits.h"
#include "platform/work_base.h"

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <cstdio>
#include <cstring>

#include <jpeglib.h>

namespace decoderlog {

namespace {

QMutex gMutex;
QString gPathOverride;
bool gStarted = false;  // this session's file exists
qint64 gWritten = 0;
QtMessageHandler gPrevious = nullptr;

QString currentPath() {
    if (!gPathOverride.isEmpty())
        return gPathOverride;
    const QString base = platform::workBase();
    return base.isEmpty() ? QString() : base + QStringLiteral("/brimlow.log");
}

// libjpeg's own message texts, each up to its first parameter: Qt's JPEG reader passes
// them on as plain warnings, without a category of their own.
const QStringList& libjpegTexts() {
    static const QStringList texts = [] {
        QStringList out;
        jpeg_error_mgr err;
        jpeg_std_error(&err);
        for (int code = 1; code <= err.last_jpeg_message; ++code) {
            const QString text = QString::fromLatin1(err.jpeg_message_table[code]).section(QLatin1Char('%'), 0, 0);
            // A short head such as "Bogus " could begin anyone's message.
            if (text.size() >= 12)
                out << text;
        }
        return out;
    }();
    return texts;
}

// Qt's image readers log under "qt.gui.imageio" and its subcategories; its JPEG reader
// hands on libjpeg's texts.
bool fromImageReader(const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && std::strncmp(context.category, "qt.gui.imageio", 14) == 0)
        return true;
    for (const QString& text : libjpegTexts())
        if (message.startsWith(text))
            return true;
    return false;
}

void handler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (type != QtFatalMsg && fromImageReader(context, message)) {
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
    if (gWritten >= PhotoLimits::kLogBytes)
        return;
    const QString file = currentPath();
    if (file.isEmpty())
        return;
    static const QByteArray full = QByteArrayLiteral("(log full)\n");
    QByteArray bytes = line.toUtf8();
    bytes.replace('\n', ' ');
    bytes += '\n';
    if (gWritten + bytes.size() + full.size() > PhotoLimits::kLogBytes)
        bytes = full;
    OutputFile out(file, gStarted ? OutputFile::Mode::Append : OutputFile::Mode::Create);
    if (!out.isOpen())
        return;
    out.write(bytes);
    if (out.close()) {
        gStarted = true;
        gWritten += bytes.size();
    }
    if (bytes == full)
        gWritten = PhotoLimits::kLogBytes;
}

void install() {
    QMutexLocker lock(&gMutex);
    // Again after someone else's handler came in: theirs gets what is not the decoders'.
    const QtMessageHandler previous = qInstallMessageHandler(handler);
    if (previous != handler)
        gPrevious = previous;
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
