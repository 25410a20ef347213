#include "tests/support/run_tool.h"

#include <QCryptographicHash>
#include <QDataStream>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QMutex>
#include <QProcess>
#include <QUuid>

#include <sys/stat.h>
#include <algorithm>
#include <optional>
#include <vector>

#include "tests/support/media.h"

namespace testsupport {

namespace {

// What identifies a file's present contents: a file written again after a probe has a
// later change time, so its values are read anew.
QString fileState(const QString& path) {
    struct stat st {};
    if (::stat(QFile::encodeName(path).constData(), &st) != 0 || !S_ISREG(st.st_mode))
        return QString();
    return QStringLiteral("%1:%2:%3:%4.%5")
        .arg(st.st_dev)
        .arg(st.st_ino)
        .arg(st.st_size)
        .arg(st.st_ctim.tv_sec)
        .arg(st.st_ctim.tv_nsec);
}

bool inFolder(const QString& path, const QString& folder) {
    return !folder.isEmpty() && path.startsWith(folder + QLatin1Char('/'));
}

// Where the answer of a query (ffprobe, or an ffmpeg decode to nothing) about files that
// never change, the shared fixtures and the generated media, is kept; empty for any other
// run. Every test process that asks the same of the same file then starts the tool once
// between them: its start-up alone, loading some two hundred libraries, takes a seventh
// of a second, more than many of the answers.
// A query: ffprobe, or an ffmpeg decode to nothing; its answer depends on its files alone.
bool isQuery(const QString& program, const QStringList& args) {
    const bool decodeToNothing = program == QLatin1String("ffmpeg") && args.size() >= 3 &&
                                 args.mid(args.size() - 3) == QStringList{"-f", "null", "-"};
    return program == QLatin1String("ffprobe") || decodeToNothing;
}

QString answerFile(const QString& program, const QStringList& args) {
    if (!isQuery(program, args))
        return {};
    static const QString fixtures = QFileInfo(QStringLiteral(CORVESSA_FIXTURES_DIR)).canonicalFilePath();
    static const QString media = QFileInfo(QStringLiteral(CORVESSA_MEDIA_DIR)).canonicalFilePath();
    QCryptographicHash key(QCryptographicHash::Sha256);
    key.addData(program.toUtf8());
    bool anyFile = false;
    for (const QString& a : args) {
        key.addData(QByteArray(1, '\0') + a.toUtf8());
        if (!a.startsWith(QLatin1Char('/')))
            continue;
        const QFileInfo f(a);
        const QString real = f.canonicalFilePath();
        if (!f.isFile() || (!inFolder(real, fixtures) && !inFolder(real, media)))
            return {};
        // A file made again under the same name is another file.
        key.addData(QByteArray::number(f.size()) + ' ' + QByteArray::number(f.lastModified().toMSecsSinceEpoch()));
        anyFile = true;
    }
    if (!anyFile || media.isEmpty())
        return {};
    return media + QStringLiteral("/tool-answers/") + QString::fromLatin1(key.result().toHex());
}

std::optional<ToolResult> keptAnswer(const QString& path) {
    QFile f(path);
    if (path.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QDataStream in(&f);
    ToolResult r;
    in >> r.exitCode >> r.out >> r.err;
    if (in.status() != QDataStream::Ok)
        return std::nullopt;
    return r;
}

void keepAnswer(const QString& path, const ToolResult& r) {
    if (path.isEmpty() || r.err == QLatin1String("timed out"))
        return;
    QDir().mkpath(QFileInfo(path).path());
    // Written under a name of its own, then renamed into place: a reader never sees half.
    const QString part = path + QLatin1Char('.') + QUuid::createUuid().toString(QUuid::Id128);
    QFile f(part);
    if (!f.open(QIODevice::WriteOnly))
        return;
    QDataStream out(&f);
    out << r.exitCode << r.out << r.err;
    f.close();
    if (out.status() != QDataStream::Ok || !QFile::rename(part, path))
        QFile::remove(part);
}

ToolResult runProcess(const QString& program, const QStringList& args, int timeoutMs) {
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

}  // namespace

// The same query of the same file within one test process (a test asks the packet count
// of its output twice, say) is answered from memory. The key holds each file's identity
// and its change time to the nanosecond, so a file written again is asked afresh.
QString memoryKey(const QString& program, const QStringList& args) {
    if (!isQuery(program, args))
        return {};
    QString key = program;
    bool anyFile = false;
    for (const QString& a : args) {
        key += QChar(0x1F) + a;
        if (!a.startsWith(QLatin1Char('/')))
            continue;
        // A file yet to be written, or a device, has no state that says it is unchanged.
        const QString state = fileState(a);
        if (state.isEmpty())
            return {};
        key += QChar(0x1F) + state;
        anyFile = true;
    }
    return anyFile ? key : QString();
}

ToolResult runTool(const QString& program, const QStringList& args, int timeoutMs) {
    static QMutex mutex;
    static QHash<QString, ToolResult> answered;
    const QString inMemory = memoryKey(program, args);
    if (!inMemory.isEmpty()) {
        QMutexLocker lock(&mutex);
        if (const auto it = answered.constFind(inMemory); it != answered.constEnd())
            return *it;
    }
    const QString kept = answerFile(program, args);
    std::optional<ToolResult> answer = keptAnswer(kept);
    if (!answer) {
        answer = runProcess(program, args, timeoutMs);
        keepAnswer(kept, *answer);
    }
    if (!inMemory.isEmpty() && answer->err != QLatin1String("timed out")) {
        QMutexLocker lock(&mutex);
        answered.insert(inMemory, *answer);
    }
    return *answer;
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

static QString firstLine(const QString& text) {
    return text.trimmed().section(QLatin1Char('\n'), 0, 0).trimmed();
}

// A test asks several values of the same file, and on a large clip each run decodes pictures
// to find the streams' parameters: the listing is read once per file state and kept for the
// test's process.
struct ProbedFile {
    QString state;
    MediaListing listing;
};

// A flat value as ffprobe prints it: strings quoted, with \ escapes.
static QString flatValue(const QString& value) {
    if (value.size() < 2 || !value.startsWith(QLatin1Char('"')) || !value.endsWith(QLatin1Char('"')))
        return value;
    QString plain;
    for (int i = 1; i + 1 < value.size(); ++i) {
        QChar c = value[i];
        if (c == QLatin1Char('\\') && i + 2 < value.size()) {
            c = value[++i];
            if (c == QLatin1Char('n'))
                c = QLatin1Char('\n');
        }
        plain += c;
    }
    return plain;
}

// "streams.stream.N.rest" or "packets.packet.N.rest": N, with rest; -1 when the name is not one.
static int listedItem(const QString& name, const QString& prefix, QString* rest) {
    if (!name.startsWith(prefix))
        return -1;
    const QString tail = name.mid(prefix.size());
    bool ok = false;
    const int index = tail.section(QLatin1Char('.'), 0, 0).toInt(&ok);
    if (!ok || index < 0)
        return -1;
    *rest = tail.section(QLatin1Char('.'), 1);
    return index;
}

static MediaListing listingOf(const ToolResult& r) {
    MediaListing m;
    m.read = r.exitCode == 0;
    if (!m.read)
        return m;
    const QString streamPrefix = QStringLiteral("streams.stream."), packetPrefix = QStringLiteral("packets.packet.");
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const int eq = line.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        const QString name = line.left(eq);
        const QString value = flatValue(line.mid(eq + 1));
        QString rest;
        if (name.startsWith(QLatin1String("format."))) {
            m.format.insert(name.mid(7), value);
        } else if (const int s = listedItem(name, streamPrefix, &rest); s >= 0) {
            if (s > 1000)
                continue;
            if (m.streams.size() <= size_t(s))
                m.streams.resize(s + 1);
            m.streams[s].insert(rest, value);
        } else if (const int p = listedItem(name, packetPrefix, &rest); p >= 0) {
            // Packets are listed in order, each whole before the next.
            if (size_t(p) != m.packets.size() && size_t(p) + 1 != m.packets.size())
                continue;
            if (size_t(p) == m.packets.size())
                m.packets.emplace_back();
            MediaPacket& packet = m.packets.back();
            if (rest == QLatin1String("stream_index"))
                packet.stream = value.toInt();
            else if (rest == QLatin1String("pts"))
                packet.pts = value;
            else if (rest == QLatin1String("pts_time"))
                packet.ptsTime = value;
            else if (rest == QLatin1String("duration_time"))
                packet.durationTime = value;
            else if (rest == QLatin1String("pos"))
                packet.pos = value.toLongLong();
            else if (rest == QLatin1String("size"))
                packet.size = value.toLongLong();
            else if (rest == QLatin1String("flags"))
                packet.flags = value;
        }
    }
    return m;
}

// ffprobe's codec type of a stream kind ("v", "a", "s"); empty for any other.
static QString codecType(const QString& kind) {
    static const QHash<QString, QString> kTypes{{QStringLiteral("v"), QStringLiteral("video")},
                                                {QStringLiteral("a"), QStringLiteral("audio")},
                                                {QStringLiteral("s"), QStringLiteral("subtitle")}};
    return kTypes.value(kind);
}

// The values of the first stream of the kind (none: the first stream); null when there is none.
static const QHash<QString, QString>* firstStream(const MediaListing& m, const QString& kind) {
    for (const QHash<QString, QString>& stream : m.streams)
        if (kind.isEmpty() || stream.value(QStringLiteral("codec_type")) == codecType(kind))
            return &stream;
    return nullptr;
}

int MediaListing::firstOfKind(const QString& kind) const {
    const QHash<QString, QString>* stream = firstStream(*this, kind);
    return stream ? stream->value(QStringLiteral("index"), QString::number(stream - streams.data())).toInt() : -1;
}

MediaListing mediaListing(const QString& path) {
    static QMutex lock;
    static QHash<QString, ProbedFile> files;
    const QString state = fileState(path);
    if (state.isEmpty())
        return {};
    const QMutexLocker held(&lock);
    const auto known = files.constFind(path);
    if (known != files.constEnd() && known->state == state)
        return known->listing;
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
                                  QStringLiteral("stream:format=duration:packet=stream_index,pts,pts_time,duration_time,"
                                                 "pos,size,flags"),
                                  QStringLiteral("-of"), QStringLiteral("flat"), path});
    ProbedFile f{state, listingOf(r)};
    files.insert(path, f);
    return f.listing;
}

// The first line ffprobe prints for one entry ("stream=width", "format=duration") of the
// first stream of the kind ("v", "a"; none: the first stream).
static QString probeEntry(const QString& path, const QString& kind, const QStringList& extra, const QString& entry) {
    const bool plainValue = extra.isEmpty() && !entry.contains(QLatin1Char(',')) && !entry.contains(QLatin1Char(':')) &&
                            (kind.isEmpty() || !codecType(kind).isEmpty());
    if (plainValue && entry.startsWith(QLatin1String("format="))) {
        if (const MediaListing m = mediaListing(path); m.read)
            return firstLine(m.format.value(entry.mid(7)));
    }
    if (plainValue && entry.startsWith(QLatin1String("stream="))) {
        if (const MediaListing m = mediaListing(path); m.read) {
            const QHash<QString, QString>* stream = firstStream(m, kind);
            return stream ? firstLine(stream->value(entry.mid(7))) : QString();
        }
    }
    QStringList args{QStringLiteral("-v"), QStringLiteral("error")};
    args << extra;
    if (!kind.isEmpty())
        args << QStringLiteral("-select_streams") << kind + QStringLiteral(":0");
    args << QStringLiteral("-show_entries") << entry << QStringLiteral("-of")
         << QStringLiteral("default=noprint_wrappers=1:nokey=1") << path;
    const ToolResult r = runTool(QStringLiteral("ffprobe"), args);
    return r.exitCode == 0 ? firstLine(r.out) : QString();
}

int countFrames(const QString& path, const QString& kind) {
    bool ok = false;
    const int n = probeEntry(path, kind, {QStringLiteral("-count_frames")}, QStringLiteral("stream=nb_read_frames"))
                      .toInt(&ok);
    return ok ? n : -1;
}

int countPackets(const QString& path, const QString& kind) {
    const MediaListing m = mediaListing(path);
    const int stream = m.firstOfKind(kind);
    if (!m.read || stream < 0)
        return -1;
    return int(std::count_if(m.packets.begin(), m.packets.end(),
                             [stream](const MediaPacket& p) { return p.stream == stream; }));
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

int displayRotation(const QString& path) {
    const MediaListing m = mediaListing(path);
    for (const QHash<QString, QString>& stream : m.streams) {
        if (stream.value(QStringLiteral("codec_type")) != QLatin1String("video"))
            continue;
        for (int i = 0; i < 64; ++i) {
            const QString key = QStringLiteral("side_data_list.side_data.%1.rotation").arg(i);
            if (stream.contains(key))
                return stream.value(key).toInt();
        }
        return 0;
    }
    return 0;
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
