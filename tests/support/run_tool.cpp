#include "tests/support/run_tool.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>

#include "tests/support/media.h"

namespace testsupport {

ToolResult runTool(const QString& program, const QStringList& args, int timeoutMs) {
    QProcess p;
    p.start(program, args);
    p.closeWriteChannel();
    ToolResult r;
    if (!p.waitForFinished(timeoutMs)) {
        p.kill();
        p.waitForFinished();
        r.err = QStringLiteral("timed out");
        return r;
    }
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

bool decodesCleanly(const QString& path, QString* errors) {
    const ToolResult r = runTool(QStringLiteral("ffmpeg"),
                                 {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                                  QStringLiteral("-i"), path, QStringLiteral("-f"), QStringLiteral("null"),
                                  QStringLiteral("-")});
    if (errors)
        *errors = r.err;
    return r.exitCode == 0 && r.err.trimmed().isEmpty();
}

static QString decodeErrorsOf(const ToolResult& r) {
    QStringList errors;
    for (const QString& line : r.err.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.contains(QLatin1String("non monotonically increasing dts")))
            errors << line;
    if (r.exitCode != 0)
        errors << QStringLiteral("exit code %1").arg(r.exitCode);
    return errors.join(QLatin1Char('\n'));
}

static ToolResult decodeToNull(const QString& path, const QString& kind, const QStringList& extra = {}) {
    QStringList args{QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"), path};
    if (!kind.isEmpty())
        args << QStringLiteral("-map") << QStringLiteral("0:") + kind + QStringLiteral(":0?");
    args << extra << QStringLiteral("-f") << QStringLiteral("null") << QStringLiteral("-");
    return runTool(QStringLiteral("ffmpeg"), args);
}

QString decodeErrors(const QString& path, const QString& kind) {
    return decodeErrorsOf(decodeToNull(path, kind));
}

Decoded decodeStream(const QString& path, const QString& kind) {
    // The null muxer passes every decoded picture through (no frame is dropped or doubled
    // for timing), so the count ffmpeg reports at the end is what the decoder gave.
    const ToolResult r = decodeToNull(path, kind,
                                      {QStringLiteral("-nostats"), QStringLiteral("-progress"), QStringLiteral("pipe:1")});
    Decoded d;
    d.errors = decodeErrorsOf(r);
    const QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (auto it = lines.crbegin(); it != lines.crend(); ++it)
        if (it->startsWith(QLatin1String("frame="))) {
            bool ok = false;
            const int n = it->mid(6).trimmed().toInt(&ok);
            if (ok && kind != QLatin1String("a"))
                d.frames = n;
            break;
        }
    return d;
}

static QString probeEntry(const QString& path, const QString& kind, const QStringList& extra, const QString& entry) {
    QStringList args{QStringLiteral("-v"), QStringLiteral("error")};
    args << extra;
    if (!kind.isEmpty())
        args << QStringLiteral("-select_streams") << kind + QStringLiteral(":0");
    args << QStringLiteral("-show_entries") << entry << QStringLiteral("-of")
         << QStringLiteral("default=noprint_wrappers=1:nokey=1") << path;
    const ToolResult r = runTool(QStringLiteral("ffprobe"), args);
    return r.exitCode == 0 ? r.out.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed() : QString();
}

int countFrames(const QString& path, const QString& kind) {
    bool ok = false;
    const int n = probeEntry(path, kind, {QStringLiteral("-count_frames")}, QStringLiteral("stream=nb_read_frames"))
                      .toInt(&ok);
    return ok ? n : -1;
}

int countPackets(const QString& path, const QString& kind) {
    bool ok = false;
    const int n = probeEntry(path, kind, {QStringLiteral("-count_packets")}, QStringLiteral("stream=nb_read_packets"))
                      .toInt(&ok);
    return ok ? n : -1;
}

double duration(const QString& path, const QString& kind) {
    bool ok = false;
    const QString entry = kind.isEmpty() ? QStringLiteral("format=duration") : QStringLiteral("stream=duration");
    const double d = probeEntry(path, kind, {}, entry).toDouble(&ok);
    return ok ? d : -1.0;
}

QString streamValue(const QString& path, const QString& kind, const QString& key) {
    return probeEntry(path, kind, {}, QStringLiteral("stream=") + key);
}

int remuxFrameCount(const QString& damaged, const QString& kind) {
    const QFileInfo info(damaged);
    const QString out = QDir(scratchDir()).filePath(QStringLiteral("remux-") + info.completeBaseName() +
                                                    QStringLiteral(".") + info.suffix());
    QFile::remove(out);
    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                       QStringLiteral("-y"), QStringLiteral("-i"), damaged, QStringLiteral("-c"),
                                       QStringLiteral("copy"), out});
    const int n = QFileInfo::exists(out) ? countFrames(out, kind) : 0;
    QFile::remove(out);
    return n < 0 ? 0 : n;
}

}  // namespace testsupport
