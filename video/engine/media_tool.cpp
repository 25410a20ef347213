#include "video/engine/media_tool.h"
#include "video/engine/video_limits.h"
#include "video/engine/work_file_names.h"

#include "platform/app_paths.h"
#include "platform/work_base.h"
#include "common/byte_reader.h"
#include "common/iso_box.h"
#include "video/engine/media_header.h"
#include "video/engine/video_repair_thread.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <limits>
#include <map>
#include <fcntl.h>
#include <numeric>
#include <vector>
#include <csignal>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Outcome = MediaToolResult::Outcome;

constexpr int kWaitSliceMs = 100;
// A raw stream or a remux of this size or less holds nothing worth keeping; the frame
// scanner of the damaged file gets the job instead.
constexpr qint64 kSmallestUsableFile = 1024;

// Options every run gets: no banner or progress chatter, no reading of stdin (it would
// take keys from it), errors only, and never an overwrite question.
const QStringList kCommonArguments = {QStringLiteral("-hide_banner"), QStringLiteral("-nostdin"),
                                      QStringLiteral("-nostats"),     QStringLiteral("-loglevel"),
                                      QStringLiteral("error"),        QStringLiteral("-n")};

// The tool's decoders take fresh buffers for every picture, and on a virtual machine the
// first touch of each small page costs more than the decode of a key picture. Large pages
// for the tool's heap, where its big buffers then come from, cut those touches to a fifth.
void setToolEnvironment(QProcess& tool) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    const QString tunables = environment.value(QStringLiteral("GLIBC_TUNABLES"));
    if (!tunables.contains(QLatin1String("glibc.malloc.")))
        environment.insert(QStringLiteral("GLIBC_TUNABLES"),
                           (tunables.isEmpty() ? QString() : tunables + QLatin1Char(':')) +
                               QStringLiteral("glibc.malloc.hugetlb=1:glibc.malloc.mmap_threshold=33554432"));
    tool.setProcessEnvironment(environment);
}

// A tool ends with the thread that started it: a check still waiting on its pipes for a
// writer would otherwise wait for good once this program is killed or crashes.
class ToolProcess : public QProcess {
public:
    ToolProcess() : parent_(getpid()) {}

protected:
    void setupChildProcess() override {
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (getppid() != parent_)  // the parent died before the tie was made
            _exit(1);
    }

private:
    pid_t parent_;
};

QString canonicalTarget(const QFileInfo& output) {
    return output.dir().canonicalPath() + QLatin1Char('/') + output.fileName();
}

}  // namespace

QString mediaToolFileArgument(const QString& path) {
    return QStringLiteral("file:") + QFileInfo(path).absoluteFilePath();
}

MediaToolResult runMediaTool(const MediaToolJob& job) {
    MediaToolResult result;
    auto finish = [&result](Outcome outcome, const QString& why) {
        result.outcome = outcome;
        result.diagnostics = why;
        if (outcome != Outcome::Done)
            qDebug().noquote() << "media tool:" << why;
        return result;
    };
    if (stopFlag)
        return finish(Outcome::Stopped, QStringLiteral("stopped before the run"));
    const QString program = job.probe ? platform::mediaProbePath() : platform::mediaToolPath();
    if (program.isEmpty())
        return finish(Outcome::ToolMissing, job.probe ? QStringLiteral("ffprobe not found") : QStringLiteral("ffmpeg not found"));

    const QFileInfo output(job.outputPath);
    if (job.outputPath.isEmpty() || !output.isAbsolute() || !output.dir().exists() || output.isDir())
        return finish(Outcome::Refused, QStringLiteral("no usable output path: ") + job.outputPath);
    // The target is removed before the run; were it one of the inputs, that would
    // destroy the very file being repaired.
    const QString target = canonicalTarget(output);
    for (const QString& input : job.inputPaths) {
        const QFileInfo in(input);
        if ((in.exists() && in.canonicalFilePath() == target) || in.absoluteFilePath() == output.absoluteFilePath())
            return finish(Outcome::Refused, QStringLiteral("output would replace an input: ") + input);
    }
    if ((output.exists() || output.isSymLink()) && !QFile::remove(output.absoluteFilePath()))
        return finish(Outcome::Refused, QStringLiteral("cannot remove the old output: ") + job.outputPath);

    QStringList arguments;
    if (job.probe)
        arguments << QStringLiteral("-hide_banner") << QStringLiteral("-loglevel") << QStringLiteral("error")
                  << QStringLiteral("-o") << mediaToolFileArgument(job.outputPath) << job.arguments;
    else
        arguments << kCommonArguments << job.arguments << mediaToolFileArgument(job.outputPath);
    qDebug().noquote() << "media tool:" << program << arguments.join(QLatin1Char(' '));

    ToolProcess tool;
    tool.setProgram(program);
    tool.setArguments(arguments);
    tool.setWorkingDirectory(job.workingDirectory.isEmpty() ? output.absolutePath() : job.workingDirectory);
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setStandardOutputFile(QProcess::nullDevice());
    setToolEnvironment(tool);
    tool.start();

    auto removePartialOutput = [&output] { QFile::remove(output.absoluteFilePath()); };
    if (!tool.waitForStarted(VideoLimits::kToolStartTimeoutMs)) {
        removePartialOutput();
        return finish(Outcome::StartFailed, QStringLiteral("cannot start ") + program + QStringLiteral(": ") +
                                                tool.errorString());
    }

    QByteArray errors;
    auto collectErrors = [&] {
        const QByteArray said = tool.readAllStandardError();
        result.errorLines += said.count('\n');
        errors += said;
        if (errors.size() > VideoLimits::kToolDiagnosticsTail)
            errors.remove(0, errors.size() - VideoLimits::kToolDiagnosticsTail);
    };
    auto stopTool = [&] {
        tool.kill();
        tool.waitForFinished(VideoLimits::kToolKillTimeoutMs);
        removePartialOutput();
    };
    QElapsedTimer clock;
    clock.start();
    while (tool.state() != QProcess::NotRunning && !tool.waitForFinished(kWaitSliceMs)) {
        collectErrors();
        if (stopFlag) {
            stopTool();
            return finish(Outcome::Stopped, QStringLiteral("stopped; ffmpeg ended"));
        }
        if (clock.elapsed() > job.timeoutMs) {
            stopTool();
            return finish(Outcome::TimedOut, QStringLiteral("ffmpeg took too long and was ended"));
        }
    }
    collectErrors();
    result.exitCode = tool.exitCode();
    const QString toolSaid = QString::fromLocal8Bit(errors).trimmed();
    result.errorText = toolSaid;
    if (tool.exitStatus() != QProcess::NormalExit || tool.exitCode() != 0) {
        removePartialOutput();
        return finish(Outcome::Failed, QStringLiteral("ffmpeg failed (exit %1): %2").arg(tool.exitCode()).arg(toolSaid));
    }
    if (QFileInfo(output.absoluteFilePath()).size() <= 0) {
        removePartialOutput();
        return finish(Outcome::NoOutput, QStringLiteral("ffmpeg wrote no output: ") + toolSaid);
    }
    return finish(Outcome::Done, QString());
}

namespace {

// A file as it stood when it was looked at: a new file at the name, or new contents,
// differ in one of these.
struct FileVersion {
    dev_t dev = 0;
    ino_t ino = 0;
    off_t size = -1;
    timespec mtime{};
    timespec ctime{};

    static FileVersion of(const QString& path) {
        FileVersion v;
        struct stat st {};
        if (::stat(QFile::encodeName(path).constData(), &st) == 0 && S_ISREG(st.st_mode))
            v = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, st.st_ctim};
        return v;
    }
    bool operator==(const FileVersion& o) const {
        return dev == o.dev && ino == o.ino && size == o.size && mtime.tv_sec == o.mtime.tv_sec &&
               mtime.tv_nsec == o.mtime.tv_nsec && ctime.tv_sec == o.ctime.tv_sec && ctime.tv_nsec == o.ctime.tv_nsec;
    }
};

// The file last shown to hold a decodable picture, as it stood then. The tool run checks
// its output and the driver checks it again before reporting: the same file, unchanged,
// is decoded once.
thread_local QString provenPath;
thread_local FileVersion provenVersion;
// ... and the file an early check last heard the tool give up on, as it stood.
thread_local QString unreadPath;
thread_local FileVersion unreadVersion;

// One frame, scaled down to a few bytes, as evidence. One thread throughout: for a single
// frame, starting pools of frame threads on a large picture costs more than the frame
// (about a second on 1080p), and the filter and encoder pools (one thread per core each)
// cost tens of milliseconds more on a busy machine.
// The arguments after the input's. A key picture found by a seek plays before the place
// sought: its time is below the output's start, and only passed through as it stands is it
// written at all.
QStringList oneFrameArguments() {
    return {QStringLiteral("-map"),    QStringLiteral("0:v:0"),       QStringLiteral("-frames:v"),
            QStringLiteral("1"),       QStringLiteral("-vf"),         QStringLiteral("scale=16:16"),
            QStringLiteral("-pix_fmt"), QStringLiteral("gray"),       QStringLiteral("-filter_threads"),
            QStringLiteral("1"),       QStringLiteral("-threads"),    QStringLiteral("1"),
            QStringLiteral("-fps_mode"), QStringLiteral("passthrough"),
            QStringLiteral("-f"),      QStringLiteral("rawvideo")};
}

// How long the movie of an ISO media file lasts, in seconds, from its movie header; 0
// when it has none that says.
double movieSeconds(const QString& path) {
    ByteReader in(path, 64 * 1024);
    const int64_t size = in.size();
    for (int64_t pos = 0; pos + 8 <= size;) {
        const IsoBox box = readBoxHeader(in, pos, size);
        if (in.fourccAt(pos + 4, "moov")) {
            if (!in.fourccAt(pos + 12, "mvhd"))
                return 0;
            const MediaHeaderTimes t = readMediaHeaderTimes(in, pos + 12);
            return t.timescale ? double(t.duration) / t.timescale : 0;
        }
        if (!box.ok() || box.toEnd || box.cut)
            return 0;
        pos = box.end;
    }
    return 0;
}

// Where the pictures are tried: the key picture at the start, which shows whether the
// codec description fits the pictures (a sample of the wrong camera or profile makes noise
// of every one), and the last key picture, which shows the pictures are found to the end;
// both in one run, each through a decoder of its own. When the run complains, each place
// is tried on its own, and a recording whose damage broke a stretch still counts by a
// place whose key picture decodes cleanly.
constexpr int kCheckPlaces = 2;

// Where place k of a movie of that many seconds lies: the start, then just before the end,
// where a seek finds the last key picture.
double checkPlace(double seconds, int k) { return k == 0 ? 0 : seconds * 0.99; }

// The last check of this thread heard the tool give up on the file at every place it tried:
// what describes the pictures is unreadable, not a stretch the damage broke.
thread_local bool lastCheckMisfit = false;

// Whether the decoder complained of picture data: its lines name the decoder ("[h264 @
// 0x...]"). A sample that holds the encoder's notes and parameter sets but no picture
// ("missing picture", "no frame!") shows nothing, and nothing wrong.
bool decoderComplained(const QString& toolSaid) {
    static const QRegularExpression decoder(
        QStringLiteral("^\\[(?:h264|hevc) @ 0x[0-9a-f]+\\] (?!missing picture in access unit|no frame!)"),
        QRegularExpression::MultilineOption);
    return decoder.match(toolSaid).hasMatch();
}

// One run that decodes the key picture at or before each of the places (seconds) into a
// tiny frame file of its own; true when every place gave its picture without a complaint.
// failed: the tool gave up on the file (its description or its first units unreadable),
// not merely a complaint of a picture or a place without one.
bool keyPicturesDecode(const QString& path, const std::vector<double>& places, bool* failed = nullptr) {
    const QFileInfo file(path);
    MediaToolJob job;
    job.inputPaths << file.absoluteFilePath();
    for (const double at : places) {
        // Only key pictures are read: the pictures between need those before them, and a
        // wrong codec description shows at a key picture first. Past the start, no probe
        // of the file's first pictures, whose complaints would be heard at every place.
        job.arguments << QStringLiteral("-threads") << QStringLiteral("1") << QStringLiteral("-discard:v")
                      << QStringLiteral("nokey");
        if (at > 0)
            job.arguments << QStringLiteral("-probesize") << QStringLiteral("32") << QStringLiteral("-analyzeduration")
                          << QStringLiteral("0") << QStringLiteral("-noaccurate_seek") << QStringLiteral("-ss")
                          << QString::number(at, 'f', 3);
        job.arguments << QStringLiteral("-i") << mediaToolFileArgument(path);
    }
    QStringList frames;
    for (size_t k = 0; k < places.size(); ++k) {
        QStringList picture = oneFrameArguments();
        picture[1] = QStringLiteral("%1:v:0").arg(k);
        job.arguments << picture;
        frames << file.absolutePath() + QLatin1Char('/') + file.fileName() + QStringLiteral(".frame%1").arg(k);
        if (k + 1 < places.size())
            job.arguments << mediaToolFileArgument(frames.back());
    }
    job.outputPath = frames.back();  // the tool names its last output itself
    job.timeoutMs = VideoLimits::kToolProbeTimeoutMs;
    const MediaToolResult run = runMediaTool(job);
    bool pictures = true;
    for (const QString& frame : frames) {
        pictures = pictures && QFileInfo(frame).size() > 0;
        QFile::remove(frame);
    }
    const bool complained = run.ok() && decoderComplained(run.errorText);
    if (complained)
        qDebug().noquote() << "media tool: key pictures of" << path << "give decoder errors:" << run.errorText.left(300);
    if (failed)
        *failed = run.outcome == Outcome::Failed;
    return run.ok() && pictures && !complained;
}

}  // namespace

namespace {

// The pictures and sound frames of a frame list the tool wrote (framecrc: one line a packet,
// "stream, dts, pts, duration, size, crc", after "#tb", "#media_type" and "#codec_id" lines
// for each stream), and how long one of each plays; unknown when the list cannot be read.
// AMR counts in its 20 ms frames, as a damaged file's index is counted, however many of
// them a packet holds (a phone's 3GPP file stores several to a sample).
MediaCounts readFrameList(const QString& path) {
    MediaCounts counts;
    QFile list(path);
    if (!list.open(QIODevice::ReadOnly))
        return counts;
    struct Stream {
        bool video = false, sound = false, amr = false;
        double timeBase = 0;
        int64_t packets = 0, duration = 0, firstPts = 0, lastEnd = 0;
    };
    std::vector<Stream> streams(2);
    static const QRegularExpression header(QStringLiteral("^#(tb|media_type|codec_id) (\\d+): (\\S+)"));
    while (!list.atEnd()) {
        const QString line = QString::fromLatin1(list.readLine()).trimmed();
        const QRegularExpressionMatch m = header.match(line);
        if (m.hasMatch()) {
            const size_t k = m.captured(2).toUInt();
            if (k >= streams.size())
                continue;
            if (m.captured(1) == QLatin1String("tb")) {
                const QStringList f = m.captured(3).split(QLatin1Char('/'));
                const double den = f.value(1).toDouble();
                streams[k].timeBase = den > 0 ? f.value(0).toDouble() / den : 0;
            } else if (m.captured(1) == QLatin1String("codec_id")) {
                streams[k].amr = m.captured(3).startsWith(QLatin1String("amr_"));
            } else {
                streams[k].video = m.captured(3) == QLatin1String("video");
                streams[k].sound = m.captured(3) == QLatin1String("audio");
            }
            continue;
        }
        const QStringList f = line.split(QLatin1Char(','));
        const size_t k = f.value(0).trimmed().toUInt();
        if (line.startsWith(QLatin1Char('#')) || f.size() < 5 || k >= streams.size())
            continue;
        Stream& st = streams[k];
        const int64_t pts = f[2].trimmed().toLongLong(), duration = f[3].trimmed().toLongLong();
        if (st.packets++ == 0)
            st.firstPts = pts;
        st.duration += duration;
        st.lastEnd = std::max(st.lastEnd, pts + duration);
    }
    counts.pictures = counts.soundFrames = 0;
    for (const Stream& st : streams) {
        // The packets' own lengths, else the span their times cover.
        const int64_t span = st.duration > 0 ? st.duration : st.lastEnd - st.firstPts;
        const double each = st.packets > 0 && span > 0 ? double(span) * st.timeBase / double(st.packets) : 0;
        // A last packet that states no length plays one packet's time.
        const double end = st.packets > 0 ? double(st.lastEnd) * st.timeBase + (st.duration > 0 ? 0 : each) : 0;
        const double start = double(st.firstPts) * st.timeBase;
        if (st.video) {
            counts.pictures = st.packets;
            counts.pictureSeconds = each;
            counts.pictureStart = start;
            counts.pictureEnd = end;
        } else if (st.sound && st.amr && span > 0) {
            constexpr double kAmrFrameSeconds = 0.02;
            counts.soundFrames = int64_t(double(span) * st.timeBase / kAmrFrameSeconds + 0.5);
            counts.soundFrameSeconds = kAmrFrameSeconds;
            counts.soundStart = start;
            counts.soundEnd = end;
        } else if (st.sound) {
            counts.soundFrames = st.packets;
            counts.soundFrameSeconds = each;
            counts.soundStart = start;
            counts.soundEnd = end;
        }
    }
    return counts;
}

// A run of the tool over the first video and sound streams of path into a frame list in a
// private folder of its own (never beside a video in a user's folder); codec: the
// arguments that say what goes into the list; before: the input's own options.
MediaToolResult runFrameList(const QString& path, const QStringList& codec, MediaCounts& counts,
                             const QStringList& before = {}, int timeoutMs = VideoLimits::kToolProbeTimeoutMs) {
    const QString base = platform::workBase();
    QTemporaryDir dir((base.isEmpty() ? QDir::tempPath() : base) + QStringLiteral("/count-XXXXXX"));
    if (!dir.isValid())
        return {};
    MediaToolJob job;
    job.inputPaths << QFileInfo(path).absoluteFilePath();
    job.arguments << before << QStringLiteral("-i") << mediaToolFileArgument(path) << QStringLiteral("-map")
                  << QStringLiteral("0:v:0?") << QStringLiteral("-map") << QStringLiteral("0:a:0?") << codec
                  << QStringLiteral("-f") << QStringLiteral("framecrc");
    job.outputPath = dir.path() + QStringLiteral("/packets.txt");
    job.timeoutMs = timeoutMs;
    const MediaToolResult run = runMediaTool(job);
    if (run.ok())
        counts = readFrameList(job.outputPath);
    return run;
}

// The packets of one stream as listed: times in seconds, NaN where the file gives none.
struct ListedStream {
    QString type, codec;
    int width = 0, height = 0;
    std::vector<double> pts, dts, duration;
};

double listedSeconds(const QString& value) {
    bool ok = false;
    const double v = value.toDouble(&ok);
    return ok && std::isfinite(v) ? v : std::numeric_limits<double>::quiet_NaN();
}

// Reads the prober's compact listing ("packet|stream_index=0|pts_time=...", then "stream|..."
// and "format|..." lines) into the timing of the stream of each kind with the most packets
// (a cover picture is a video stream of one packet).
PacketTiming readTimingListing(const QString& listing) {
    PacketTiming timing;
    QFile file(listing);
    if (!file.open(QIODevice::ReadOnly))
        return timing;
    std::map<int, ListedStream> streams;
    int64_t packets = 0;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().trimmed().split('|');
        QHash<QByteArray, QString> value;
        for (int k = 1; k < fields.size(); ++k) {
            const int eq = fields[k].indexOf('=');
            if (eq > 0)
                value.insert(fields[k].left(eq), QString::fromLatin1(fields[k].mid(eq + 1)));
        }
        if (fields[0] == "packet") {
            ListedStream& st = streams[value.value("stream_index").toInt()];
            st.pts.push_back(listedSeconds(value.value("pts_time")));
            st.dts.push_back(listedSeconds(value.value("dts_time")));
            st.duration.push_back(listedSeconds(value.value("duration_time")));
            ++packets;
        } else if (fields[0] == "stream") {
            ListedStream& st = streams[value.value("index").toInt()];
            st.type = value.value("codec_type");
            st.codec = value.value("codec_name");
            st.width = value.value("width").toInt();
            st.height = value.value("height").toInt();
        } else if (fields[0] == "format") {
            const double stated = listedSeconds(value.value("duration"));
            timing.stated = std::isnan(stated) ? -1 : stated;
        }
    }
    const auto most = [&](const char* type) {
        const ListedStream* best = nullptr;
        for (const auto& entry : streams)
            if (entry.second.type == QLatin1String(type) && (!best || entry.second.pts.size() > best->pts.size()))
                best = &entry.second;
        return best;
    };
    const ListedStream* video = most("video");
    const ListedStream* sound = most("audio");
    timing.read = PacketTiming::Read::Done;
    timing.whole = packets < VideoLimits::kJudgeListedPackets;
    timing.start = std::numeric_limits<double>::infinity();
    timing.end = -timing.start;
    for (const ListedStream* st : {video, sound}) {
        if (!st)
            continue;
        double last = std::numeric_limits<double>::quiet_NaN();
        for (size_t k = 0; k < st->pts.size(); ++k) {
            const double dts = st->dts[k], pts = std::isnan(st->pts[k]) ? dts : st->pts[k];
            if (!std::isnan(dts) && !std::isnan(last)) {
                timing.backwards += dts < last;
                timing.repeats += dts == last;
            }
            if (!std::isnan(dts))
                last = dts;
            if (std::isnan(pts))
                continue;
            timing.start = std::min(timing.start, std::isnan(dts) ? pts : std::min(pts, dts));
            timing.end = std::max(timing.end, pts + (std::isnan(st->duration[k]) ? 0 : st->duration[k]));
        }
    }
    if (timing.end < timing.start)
        timing.start = timing.end = 0;
    if (video) {
        timing.videoCodec = video->codec;
        timing.width = video->width;
        timing.height = video->height;
        timing.pictures = int64_t(video->pts.size());
        timing.pictureTimes = video->pts;
    }
    if (sound) {
        timing.sounds = int64_t(sound->pts.size());
        timing.soundTimes = sound->pts;
    }
    return timing;
}

// The last listing and the last sample decode of this thread, of the file as it stood: the
// judging of one output asks for each more than once.
thread_local QString listedPath;
thread_local FileVersion listedVersion;
thread_local PacketTiming listedTiming;
thread_local QString talliedPath;
thread_local FileVersion talliedVersion;
thread_local DecodeTally talliedSample;

// Pictures of that size the sample decodes: the pixel budget's worth, within bounds.
int64_t samplePictures(int width, int height) {
    const int64_t pixels = int64_t(std::max(width, 16)) * std::max(height, 16);
    return std::clamp<int64_t>(VideoLimits::kJudgeSamplePixels / pixels, VideoLimits::kJudgeFewestPictures,
                               VideoLimits::kJudgeMostPictures);
}

}  // namespace

MediaCounts mediaToolCountPackets(const QString& path) {
    MediaCounts counts;
    // The file's own time line (-copyts): where a track ends is set against the length the
    // damaged file states from its start.
    runFrameList(path, {QStringLiteral("-c"), QStringLiteral("copy")}, counts, {QStringLiteral("-copyts")});
    return counts;
}

PacketTiming mediaToolReadTiming(const QString& path) {
    const QFileInfo file(path);
    const FileVersion version = FileVersion::of(file.absoluteFilePath());
    if (version.size <= 0)
        return {};
    if (file.absoluteFilePath() == listedPath && version == listedVersion)
        return listedTiming;
    const QString base = platform::workBase();
    QTemporaryDir dir((base.isEmpty() ? QDir::tempPath() : base) + QStringLiteral("/timing-XXXXXX"));
    if (!dir.isValid())
        return {};
    MediaToolJob job;
    job.probe = true;
    job.inputPaths << file.absoluteFilePath();
    job.arguments << QStringLiteral("-read_intervals") << QStringLiteral("%+#%1").arg(VideoLimits::kJudgeListedPackets)
                  << QStringLiteral("-show_entries")
                  << QStringLiteral("packet=stream_index,pts_time,dts_time,duration_time:"
                                    "stream=index,codec_name,codec_type,width,height:format=duration")
                  << QStringLiteral("-of") << QStringLiteral("compact") << mediaToolFileArgument(path);
    job.outputPath = dir.path() + QStringLiteral("/timing.txt");
    job.timeoutMs = VideoLimits::kJudgeTimeoutMs;
    const MediaToolResult run = runMediaTool(job);
    PacketTiming timing;
    if (run.outcome == Outcome::TimedOut)
        timing.read = PacketTiming::Read::TimedOut;
    else if (run.ok())
        timing = readTimingListing(job.outputPath);
    if (timing.read != PacketTiming::Read::Unknown && FileVersion::of(file.absoluteFilePath()) == version) {
        listedPath = file.absoluteFilePath();
        listedVersion = version;
        listedTiming = timing;
    }
    return timing;
}

QString brokenTiming(const PacketTiming& t) {
    if (t.read != PacketTiming::Read::Done)
        return {};
    // A stray step at a damaged spot is met once; a pattern is met all along.
    const int64_t stray = std::max<int64_t>(2, (t.pictures + t.sounds) / 100);
    if (t.backwards > stray)
        return QStringLiteral("%1 packets go back in time").arg(t.backwards);
    // A frame a VP8/VP9/AV1 encoder keeps for reference only shares the time of the one shown.
    static const QStringList hiddenFrames = {QStringLiteral("vp8"), QStringLiteral("vp9"), QStringLiteral("av1")};
    if (t.repeats > stray && !hiddenFrames.contains(t.videoCodec))
        return QStringLiteral("%1 packets repeat the time before them").arg(t.repeats);
    const double span = t.end - t.start;
    // Faster than a thousand pictures a second no camera plays back.
    constexpr double kShortestPicture = 0.001;
    constexpr int64_t kPaceShownBy = 10;
    if (t.pictures >= kPaceShownBy && span < double(t.pictures) * kShortestPicture)
        return QStringLiteral("%1 pictures play in %2 s").arg(t.pictures).arg(span);
    // The length the container states against what its packets span, with room for a
    // rounding and for the sound running on past the pictures.
    constexpr double kSlackSeconds = 2;
    if (t.stated >= 0 && (t.stated * 2 + kSlackSeconds < span || (t.whole && t.stated > span * 2 + kSlackSeconds)))
        return QStringLiteral("it states %1 s, its packets span %2 s").arg(t.stated).arg(span);
    return {};
}

DecodeTally mediaToolDecodeTally(const QString& path) {
    const QFileInfo file(path);
    const FileVersion version = FileVersion::of(file.absoluteFilePath());
    if (file.absoluteFilePath() == talliedPath && version == talliedVersion && version.size > 0)
        return talliedSample;
    DecodeTally tally;
    const PacketTiming timing = mediaToolReadTiming(path);
    if (timing.read == PacketTiming::Read::TimedOut) {
        tally.timedOut = true;
        return tally;
    }
    // The opening pictures, and the sound beside them: the reading stops at the last of
    // them, once they are decoded or, for a stream whose pictures mostly fail, once their
    // time is read (where the times can be trusted).
    const int64_t pictures = samplePictures(timing.width, timing.height);
    // One decoding thread: a pool of them costs more in its buffers than a few pictures.
    QStringList before = {QStringLiteral("-threads"), QStringLiteral("1")};
    QStringList codec = {QStringLiteral("-fps_mode"), QStringLiteral("passthrough"), QStringLiteral("-c:v"),
                         QStringLiteral("wrapped_avframe"), QStringLiteral("-c:a"), QStringLiteral("pcm_s16le"),
                         QStringLiteral("-frames:v"), QString::number(pictures)};
    double sampleEnd = std::numeric_limits<double>::infinity();
    if (timing.read == PacketTiming::Read::Done && timing.pictures > pictures) {
        sampleEnd = -sampleEnd;
        for (int64_t k = 0; k < pictures; ++k)
            if (!std::isnan(timing.pictureTimes[size_t(k)]))
                sampleEnd = std::max(sampleEnd, timing.pictureTimes[size_t(k)]);
        if (brokenTiming(timing).isEmpty() && sampleEnd > timing.start)
            before << QStringLiteral("-t") << QString::number(sampleEnd - timing.start + 1, 'f', 3);
    }
    if (timing.read == PacketTiming::Read::Done && (timing.whole || timing.pictures > pictures)) {
        tally.sampledPictures = std::min(pictures, timing.pictures);
        tally.sampledSounds = std::count_if(timing.soundTimes.begin(), timing.soundTimes.end(),
                                            [&](double at) { return !(at > sampleEnd); });
    }
    const MediaToolResult run = runFrameList(path, codec, tally.decoded, before, VideoLimits::kJudgeTimeoutMs);
    tally.timedOut = run.outcome == Outcome::TimedOut;
    if (run.ok() && tally.decoded.pictures >= 0)
        tally.errorLines = run.errorLines;
    if (!tally.timedOut && run.outcome != Outcome::Stopped && FileVersion::of(file.absoluteFilePath()) == version) {
        talliedPath = file.absoluteFilePath();
        talliedVersion = version;
        talliedSample = tally;
    }
    return tally;
}

QString mediaToolOutputFault(const QString& path) {
    if (platform::mediaToolPath().isEmpty() || platform::mediaProbePath().isEmpty())
        return {};
    const PacketTiming timing = mediaToolReadTiming(path);
    if (timing.read == PacketTiming::Read::TimedOut)
        return QStringLiteral("its timing could not be read in time");
    const QString broken = brokenTiming(timing);
    if (!broken.isEmpty())
        return broken;
    const DecodeTally tally = mediaToolDecodeTally(path);
    if (tally.timedOut)
        return QStringLiteral("its sample could not be decoded in time");
    if (tally.errorLines < 0 || tally.sampledPictures < 0)
        return {};
    if (tally.decoded.pictures * 2 < tally.sampledPictures)
        return QStringLiteral("%1 of its first %2 pictures decode").arg(tally.decoded.pictures).arg(tally.sampledPictures);
    // A damaged picture costs a complaint or two; more complaints than packets is a stream
    // that is mostly damage.
    const int64_t packets = tally.sampledPictures + std::max<int64_t>(tally.sampledSounds, 0);
    if (packets > 0 && tally.errorLines > packets)
        return QStringLiteral("its first %1 packets decode with %2 error lines").arg(packets).arg(tally.errorLines);
    return {};
}

bool mediaToolLastCheckMisfit() { return lastCheckMisfit; }

bool mediaToolDecodesVideo(const QString& path) {
    lastCheckMisfit = false;
    const QFileInfo file(path);
    const FileVersion version = FileVersion::of(file.absoluteFilePath());
    if (version.size <= 0)
        return false;
    if (file.absoluteFilePath() == provenPath && version == provenVersion)
        return true;
    const double seconds = movieSeconds(file.absoluteFilePath());
    std::vector<double> places{0};
    for (int k = 1; k < kCheckPlaces && seconds > 0; ++k)
        places.push_back(checkPlace(seconds, k));
    // The check begun early already read every place of this very file and the tool gave
    // up on it: only the places on their own are left to try.
    const bool gaveUp = file.absoluteFilePath() == unreadPath && version == unreadVersion;
    bool failed = gaveUp;
    bool decodes = !gaveUp && keyPicturesDecode(path, places, &failed);
    bool everyPlace = failed;
    for (size_t k = 0; k < places.size() && (places.size() > 1 || gaveUp) && !decodes && !stopFlag; ++k) {
        decodes = keyPicturesDecode(path, {places[k]}, &failed);
        everyPlace = everyPlace && failed;
    }
    lastCheckMisfit = !decodes && everyPlace;
    if (decodes) {
        provenPath = file.absoluteFilePath();
        provenVersion = version;
    }
    return decodes;
}

EarlyDecodeCheck::EarlyDecodeCheck(const QString& folder, bool startOnly) {
    const QString program = platform::mediaToolPath();
    const int places = startOnly ? 1 : kCheckPlaces;
    for (int k = 0; k < places; ++k) {
        pipePaths_ << folder + QStringLiteral("/decode-check%1.list").arg(k);
        framePaths_ << folder + QStringLiteral("/decode-check%1.frame").arg(k);
        QFile::remove(pipePaths_.back());
        QFile::remove(framePaths_.back());
    }
    if (program.isEmpty() || stopFlag)
        return;
    for (const QString& pipe : pipePaths_)
        if (::mkfifo(QFile::encodeName(pipe).constData(), 0600) != 0)
            return;
    // The same run as the check of a finished file, each place read through a list of its
    // own: the concat demuxer reads its whole list before it opens the file the list names,
    // so the file is probed only once it is complete, and it is seekable, unlike the pipe.
    // The tool opens its inputs one after the other, each once the list before was read.
    QStringList arguments = kCommonArguments;
    for (int k = 0; k < places; ++k) {
        arguments << QStringLiteral("-threads") << QStringLiteral("1") << QStringLiteral("-discard:v")
                  << QStringLiteral("nokey");
        if (k > 0)
            arguments << QStringLiteral("-probesize") << QStringLiteral("32") << QStringLiteral("-analyzeduration")
                      << QStringLiteral("0");
        arguments << QStringLiteral("-f") << QStringLiteral("concat") << QStringLiteral("-safe") << QStringLiteral("0")
                  << QStringLiteral("-i") << mediaToolFileArgument(pipePaths_[k]);
    }
    for (int k = 0; k < places; ++k) {
        QStringList picture = oneFrameArguments();
        picture[1] = QStringLiteral("%1:v:0").arg(k);
        arguments << picture << mediaToolFileArgument(framePaths_[k]);
    }
    tool_ = std::make_unique<ToolProcess>();
    tool_->setProgram(program);
    tool_->setArguments(arguments);
    tool_->setStandardInputFile(QProcess::nullDevice());
    tool_->setStandardOutputFile(QProcess::nullDevice());
    setToolEnvironment(*tool_);
    tool_->start();
}

EarlyDecodeCheck::~EarlyDecodeCheck() {
    if (tool_ && tool_->state() != QProcess::NotRunning) {
        tool_->kill();
        tool_->waitForFinished(VideoLimits::kToolKillTimeoutMs);
    }
    for (const QString& path : pipePaths_ + framePaths_)
        QFile::remove(path);
}

bool EarlyDecodeCheck::decodes(const QString& path) {
    const auto tool = std::move(tool_);
    const QFileInfo file(path);
    const QString name = file.absoluteFilePath();
    // The list is read line by line: a name that spans lines cannot be given.
    if (!tool || !tool->waitForStarted(VideoLimits::kToolStartTimeoutMs) || name.contains(QLatin1Char('\n')) ||
        name.contains(QLatin1Char('\r')))
        return false;
    const FileVersion version = FileVersion::of(name);
    if (version.size <= 0)
        return false;
    const double seconds = movieSeconds(name);
    // Quoted as the list wants it: inside single quotes, a quote is closed, escaped, reopened.
    QString quoted = mediaToolFileArgument(name);
    quoted.replace(QLatin1String("'"), QLatin1String("'\\''"));
    QElapsedTimer clock;
    clock.start();
    for (int k = 0; k < pipePaths_.size(); ++k) {
        // A tool not yet at its open() of the pipe makes a non-blocking open fail; one that
        // died never gets there, so the wait has a deadline.
        int fd = -1;
        while ((fd = ::open(QFile::encodeName(pipePaths_[k]).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC)) < 0 &&
               errno == ENXIO && tool->state() != QProcess::NotRunning && clock.elapsed() < VideoLimits::kToolStartTimeoutMs &&
               !stopFlag)
            tool->waitForFinished(5);
        if (fd < 0) {
            // The tool gave up on the file before it asked for the next place.
            if (tool->state() == QProcess::NotRunning && (tool->exitStatus() != QProcess::NormalExit || tool->exitCode() != 0) &&
                FileVersion::of(name) == version) {
                unreadPath = name;
                unreadVersion = version;
            }
            return false;
        }
        QByteArray list = "ffconcat version 1.0\nfile '" + QFile::encodeName(quoted) + "'\n";
        // Past the start, as in the check of a finished file: no probe of the first pictures.
        // Without a movie length every input reads the start.
        if (k > 0 && seconds > 0)
            list += "option probesize 32\noption analyzeduration 0\ninpoint " +
                    QByteArray::number(checkPlace(seconds, k), 'f', 3) + '\n';
        const bool written = ::write(fd, list.constData(), size_t(list.size())) == list.size();
        ::close(fd);
        if (!written)
            return false;
        clock.restart();
    }
    clock.restart();
    while (tool->state() != QProcess::NotRunning && !tool->waitForFinished(kWaitSliceMs)) {
        if (stopFlag || clock.elapsed() > VideoLimits::kToolProbeTimeoutMs)
            return false;  // the destructor ends it
    }
    bool pictures = tool->exitStatus() == QProcess::NormalExit && tool->exitCode() == 0;
    for (const QString& frame : framePaths_)
        pictures = pictures && QFileInfo(frame).size() > 0;
    const QString toolSaid = QString::fromLocal8Bit(tool->readAllStandardError());
    const bool failed = tool->exitStatus() != QProcess::NormalExit || tool->exitCode() != 0;
    if (!pictures || decoderComplained(toolSaid) || !(FileVersion::of(name) == version)) {
        if (failed && FileVersion::of(name) == version) {
            unreadPath = name;
            unreadVersion = version;
        }
        return false;
    }
    // The file as it stands is proved: the check of the finished output answers from this.
    provenPath = name;
    provenVersion = version;
    return true;
}

QString mediaToolMuxerFor(const QString& fileName, bool hevc) {
    struct Muxer {
        const char* suffix;
        const char* name;
        bool carriesHevc;
    };
    static const Muxer kMuxers[] = {
        {"mov", "mov", true}, {"qt", "mov", true}, {"3gp", "3gp", false}, {"3g2", "3g2", false},
    };
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    for (const Muxer& m : kMuxers)
        if (suffix == QLatin1String(m.suffix) && (m.carriesHevc || !hevc))
            return QString::fromLatin1(m.name);
    return QStringLiteral("mp4");
}

QString sampleFrameRate(uint32_t sampleCount, uint32_t duration, uint32_t timescale) {
    if (sampleCount == 0 || duration == 0 || timescale == 0)
        return {};
    // frames per second = sampleCount / (duration / timescale), kept exact in 64 bits.
    uint64_t num = uint64_t(sampleCount) * timescale;
    uint64_t den = duration;
    if (num > VideoLimits::kHighestFrameRate * den)
        return {};
    const uint64_t divisor = std::gcd(num, den);
    num /= divisor;
    den /= divisor;
    return den == 1 ? QString::number(num) : QString::number(num) + QLatin1Char('/') + QString::number(den);
}

// --- The steps

namespace {

enum class MuxCodec { H264, Hevc };

// "Repaired" under workRootPath; empty when there is none to use. The driver normally
// made it already (it may sit on a stick whose modes cannot change, so an existing
// folder is taken as it is); one made here is private. A link is never followed.
QString prepareWorkFolder(QVideoRepairThread& thread) {
    if (workRootPath.isEmpty())
        return {};
    const QString folder = QDir(workRootPath).absolutePath() + QStringLiteral("/Repaired");
    const QFileInfo info(folder);
    QString error;
    const bool usable = (info.exists() || info.isSymLink()) ? info.isDir() && !info.isSymLink()
                                                             : platform::ensurePrivateFolder(folder, &error);
    if (!usable) {
        qDebug().noquote() << "media tool: no usable work folder:" << folder << error;
        return {};
    }
    thread.workFolder = folder;
    return folder;
}

// The repaired file keeps the damaged file's name, and only its name: nothing may
// steer the output out of the work folder.
QString outputPathIn(const QString& folder, const QString& preferredName, const QString& damagedPath) {
    QString name = QFileInfo(preferredName).fileName();
    if (name.isEmpty())
        name = QFileInfo(damagedPath).fileName();
    if (folder.isEmpty() || name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return {};
    return folder + QLatin1Char('/') + name;
}

void deleteStreamWorkFiles(const QString& folder) {
    if (folder.isEmpty())
        return;
    // The stream paths' work files, the raw video of either codec among them.
    for (const char* name : workfiles::kStreamWork)
        QFile::remove(workfiles::in(folder, name));
}

bool scanDamagedFile(QVideoRepairThread& thread, const QString& damagedPath, const QString& leftover) {
    if (stopFlag)
        return false;
    // The scanner's rebuild writes the file; what the tool left must not pass for it.
    if (!leftover.isEmpty())
        QFile::remove(leftover);
    thread.stream.cutFinished = false;  // the cut's counts do not describe the scanner's output
    thread.containerWritten = {};
    return thread.handlers.tool.ScanMdatSamples && thread.handlers.tool.ScanMdatSamples(thread, damagedPath);
}

// The scanner's rebuild writes to the same output; where the tool was refused that
// output (no work folder, or it would replace an input), so is the scanner.
bool canFallBack(const QString& output, const MediaToolResult& run) {
    return !output.isEmpty() && run.outcome != Outcome::Refused;
}

// Holds mediaToolRunning for the life of a mux, up to the deletion of its work files.
class MediaToolRunningScope {
public:
    MediaToolRunningScope() { mediaToolRunning = true; }
    ~MediaToolRunningScope() { release(); }
    void release() { mediaToolRunning = false; }
};

struct MuxRequest {
    MuxCodec codec;
    QString videoPath;
    QString audioPath;  // empty: video only
    QString damagedPath;
    bool scanWhenVideoIsSmall;
};

// A tool run whose output is no repair (a header, or sound without a single decodable
// picture) counts as failed, and its output goes. True when the tool could not read its
// pictures wherever they were tried: the sample does not fit them.
bool rejectUnusableOutput(MediaToolResult& run, const QString& output) {
    if (!run.ok())
        return false;
    if (QFileInfo(output).size() > kSmallestUsableFile && mediaToolDecodesVideo(output))
        return false;
    const bool misfit = QFileInfo(output).size() > kSmallestUsableFile && mediaToolLastCheckMisfit();
    QFile::remove(output);
    run.outcome = Outcome::NoOutput;
    run.diagnostics = QStringLiteral("no decodable video in ") + output;
    qDebug().noquote() << "media tool:" << run.diagnostics;
    return misfit;
}

// Whether the file begins with a file type box: the stream path wrote its video into a
// container of its own.
bool startsWithFileType(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) && f.read(8).mid(4) == QByteArrayLiteral("ftyp");
}

// A raw video file that is a container with everything the repair keeps (its sound, or
// no sound was asked for) is the repaired file as it stands: it takes the output's name.
// False, with nothing moved, when it cannot; the tool's mux is then the way.
bool takeContainerAsOutput(const QVideoRepairThread& thread, const MuxRequest& request, const QString& output) {
    if (output.isEmpty() || !startsWithFileType(request.videoPath) ||
        (!request.audioPath.isEmpty() && !thread.stream.soundInVideoFile))
        return false;
    const QFileInfo target(output);
    const QString canonical = canonicalTarget(target);
    for (const QString& input : {request.videoPath, request.damagedPath}) {
        const QFileInfo in(input);
        if ((in.exists() && in.canonicalFilePath() == canonical) || in.absoluteFilePath() == target.absoluteFilePath())
            return false;
    }
    if ((target.exists() || target.isSymLink()) && !QFile::remove(target.absoluteFilePath()))
        return false;
    if (!QFile::rename(request.videoPath, target.absoluteFilePath()))
        return false;
    // Work files are private; the repaired file gets the modes the tool gives its outputs.
    QFile::setPermissions(target.absoluteFilePath(), QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser |
                                                          QFile::WriteUser | QFile::ReadGroup | QFile::ReadOther);
    qDebug().noquote() << "media tool: the stream cut's own file is the repair:" << output;
    return true;
}

bool muxRawStreams(QVideoRepairThread& thread, const MuxRequest& request) {
    MediaToolRunningScope running;
    outputWritten = true;
    mediaToolPathUsed = true;
    const qint64 videoSize = QFileInfo(request.videoPath).size();
    const bool hevc = request.codec == MuxCodec::Hevc;

    const QString folder = prepareWorkFolder(thread);
    const QString output = outputPathIn(folder, thread.fileName, request.damagedPath);
    MediaToolResult mux;
    bool misfit = false;
    if (takeContainerAsOutput(thread, request, output)) {
        mux.outcome = Outcome::Done;
        mux.exitCode = 0;
        // No mux ran to prove it: the output itself must give a picture. The check begun
        // with the cut answers first; without its yes, the usual check decides.
        if (const std::shared_ptr<EarlyDecodeCheck> early = std::move(thread.stream.outputCheck))
            early->decodes(output);
        misfit = rejectUnusableOutput(mux, output);
    } else if (!output.isEmpty()) {
        MediaToolJob job;
        job.outputPath = output;
        job.workingDirectory = folder;
        job.inputPaths << request.videoPath << request.damagedPath;
        // The video track's own timing first, the length of its pictures before its duration
        // over their count: the movie's duration also covers a longer sound track.
        // A raw video file that is a container already carries its pictures' timing.
        if (!startsWithFileType(request.videoPath)) {
            const StreamPathState& s = thread.stream;
            QString rate;
            if (s.videoTimescale != 0 && s.videoSampleDelta != 0)
                rate = sampleFrameRate(1, s.videoSampleDelta, s.videoTimescale);
            if (rate.isEmpty() && s.videoTimescale != 0 && s.videoDuration != 0 && s.videoDuration <= UINT32_MAX)
                rate = sampleFrameRate(videoSampleCount, static_cast<uint32_t>(s.videoDuration), s.videoTimescale);
            if (rate.isEmpty())
                rate = sampleFrameRate(videoSampleCount, movieDuration, movieTimescale);
            if (!rate.isEmpty())
                job.arguments << QStringLiteral("-r") << rate;
            job.arguments << QStringLiteral("-f") << (hevc ? QStringLiteral("hevc") : QStringLiteral("h264"));
        } else {
            job.arguments << QStringLiteral("-f") << QStringLiteral("mov");
        }
        job.arguments << QStringLiteral("-i") << mediaToolFileArgument(request.videoPath);
        // An empty sound stream (no audio frame survived) would make the tool refuse the
        // whole mux; the video alone is still the repair.
        if (!request.audioPath.isEmpty() && QFileInfo(request.audioPath).size() > 7) {
            job.inputPaths << request.audioPath;
            job.arguments << QStringLiteral("-f") << QStringLiteral("aac") << QStringLiteral("-i")
                          << mediaToolFileArgument(request.audioPath) << QStringLiteral("-map")
                          << QStringLiteral("0:v:0") << QStringLiteral("-map") << QStringLiteral("1:a:0")
                          << QStringLiteral("-bsf:a") << QStringLiteral("aac_adtstoasc") << QStringLiteral("-c:a")
                          << QStringLiteral("copy");
        }
        job.arguments << QStringLiteral("-c:v") << QStringLiteral("copy") << QStringLiteral("-f")
                      << mediaToolMuxerFor(output, hevc);
        mux = runMediaTool(job);
        misfit = rejectUnusableOutput(mux, output);
    }
    deleteStreamWorkFiles(folder);
    running.release();

    // Pictures the tool could not read anywhere were described by the sample: the frame
    // scanner, cutting by the same sample, makes no better.
    if (misfit) {
        qDebug().noquote() << "media tool: the sample does not fit the pictures of" << request.damagedPath;
        return false;
    }
    if (request.scanWhenVideoIsSmall && (videoSize <= kSmallestUsableFile || !mux.ok()) && canFallBack(output, mux))
        return scanDamagedFile(thread, request.damagedPath, mux.ok() ? output : QString());
    return mux.ok();
}

struct FinalizeRequest {
    QString path;
    bool hevc;
    bool copyAudio;
    bool scanWhenOutputIsSmall;
};

// The media tool's expression that drops the remux's pictures by their number (n, from 0):
// the runs the damage made undecodable and, when the end of a cut file goes through a
// picture (kept: those before it; -1: none), everything from there on. Empty when
// there are no runs; past VideoLimits::kToolMostDroppedRuns the rest of the file goes with the last one, so the
// argument stays short.
QString droppedExpression(const std::vector<std::pair<int64_t, int64_t>>& runs, int64_t kept) {
    if (runs.empty())
        return {};
    QStringList terms;
    const auto term = [](int64_t first, int64_t end) {
        // Commas inside a filter's options are escaped for the tool's option parser.
        return end < 0 ? QStringLiteral("gte(n\\,%1)").arg(first)
                       : QStringLiteral("between(n\\,%1\\,%2)").arg(first).arg(end - 1);
    };
    for (size_t k = 0; k < runs.size(); ++k) {
        const auto& [first, end] = runs[k];
        if (kept >= 0 && first >= kept)
            break;
        if (k + 1 == VideoLimits::kToolMostDroppedRuns) {
            terms << term(first, -1);
            return terms.join(QLatin1Char('+'));
        }
        terms << term(first, end);
    }
    if (kept >= 0)
        terms << term(kept, -1);
    return terms.join(QLatin1Char('+'));
}

// Whether the file's first sound track decodes without an error line: a remux of sound
// alone must hold sound a player plays.
bool soundDecodes(const QString& output) {
    MediaToolJob job;
    job.inputPaths << output;
    job.arguments << QStringLiteral("-i") << mediaToolFileArgument(output) << QStringLiteral("-map")
                  << QStringLiteral("0:a:0") << QStringLiteral("-f") << QStringLiteral("wav");
    job.outputPath = output + QStringLiteral(".sound.wav");
    job.timeoutMs = VideoLimits::kToolProbeTimeoutMs;
    const MediaToolResult run = runMediaTool(job);
    QFile::remove(job.outputPath);
    return run.ok() && run.errorText.trimmed().isEmpty();
}

bool remuxWithIndexInFront(QVideoRepairThread& thread, const FinalizeRequest& request) {
    outputWritten = true;
    mediaToolPathUsed = true;
    const QString folder = prepareWorkFolder(thread);
    const QString output = outputPathIn(folder, damagedFileName, request.path);
    MediaToolResult remux;
    if (!output.isEmpty()) {
        MediaToolJob job;
        job.outputPath = output;
        job.workingDirectory = folder;
        job.inputPaths << request.path;
        const StreamPathState& s = thread.stream;
        const bool soundOnly = s.remuxSoundOnly && request.copyAudio;
        job.arguments << QStringLiteral("-i") << mediaToolFileArgument(request.path);
        if (soundOnly)
            job.arguments << QStringLiteral("-map") << QStringLiteral("0:a:0");
        else
            job.arguments << QStringLiteral("-c:v") << QStringLiteral("copy");
        if (request.copyAudio)
            job.arguments << QStringLiteral("-c:a") << QStringLiteral("copy");
        // A picture or sound frame that the end of a cut file goes through does not decode,
        // nor does one the damage zeroed part of, or one that refers to it.
        const QString pictures = droppedExpression(s.remuxDroppedPictures, s.remuxPictures);
        if (soundOnly)
            ;  // no picture to drop
        else if (!pictures.isEmpty())
            job.arguments << QStringLiteral("-bsf:v") << QStringLiteral("noise=drop=") + pictures;
        else if (s.remuxPictures >= 0)
            job.arguments << QStringLiteral("-frames:v") << QString::number(s.remuxPictures);
        const QString soundFrames = droppedExpression(s.remuxDroppedSoundFrames, s.remuxSoundFrames);
        if (request.copyAudio && !soundFrames.isEmpty())
            job.arguments << QStringLiteral("-bsf:a") << QStringLiteral("noise=drop=") + soundFrames;
        else if (request.copyAudio && s.remuxSoundFrames >= 0)
            job.arguments << QStringLiteral("-frames:a") << QString::number(s.remuxSoundFrames);
        job.arguments << QStringLiteral("-movflags") << QStringLiteral("faststart") << QStringLiteral("-f")
                      << mediaToolMuxerFor(output, request.hevc);
        remux = runMediaTool(job);
        // Sound alone, the pictures counted as left out, is more than nothing.
        if (soundOnly && remux.ok() && !soundDecodes(output)) {
            QFile::remove(output);
            remux.outcome = Outcome::NoOutput;
        } else if (!soundOnly) {
            rejectUnusableOutput(remux, output);
        }
    }
    // Only the sound-only remux itself is spared the picture check: a scanner's output in
    // its place is judged as any other.
    thread.stream.remuxSoundOnly = thread.stream.remuxSoundOnly && request.copyAudio && remux.ok();
    if (!request.scanWhenOutputIsSmall)
        return remux.ok();
    audioTrackPresent = false;
    if (!remux.ok() && canFallBack(output, remux))
        return scanDamagedFile(thread, request.path, remux.ok() ? output : QString());
    return remux.ok();
}

}  // namespace

bool RemuxImkhFile(QVideoRepairThread& thread, const QString& path) {
    const qint64 size = QFileInfo(path).size();
    currentFileSize = size;
    thread.damagedFileSize = uint64_t(size);
    thread.setStageRange(static_cast<unsigned long>(size));
    outputWritten = true;
    mediaToolPathUsed = true;
    const QString folder = prepareWorkFolder(thread);
    const QString output = outputPathIn(folder, thread.fileName, path);
    if (output.isEmpty())
        return false;
    thread.reportProgress(static_cast<unsigned long>(size / 2));
    // Matroska is named outright, so the remux goes straight to the final name instead
    // of through a ".mkv" name that is renamed afterwards.
    MediaToolJob job;
    job.outputPath = output;
    job.workingDirectory = folder;
    job.inputPaths << path;
    job.arguments << QStringLiteral("-r") << QStringLiteral("25") << QStringLiteral("-i") << mediaToolFileArgument(path)
                  << QStringLiteral("-map") << QStringLiteral("0") << QStringLiteral("-c") << QStringLiteral("copy")
                  << QStringLiteral("-f") << QStringLiteral("matroska");
    return runMediaTool(job).ok();
}

bool MuxH264WithAac(QVideoRepairThread& thread, const QString& videoPath, const QString& audioPath,
                    const QString& damagedPath, const QString& /*samplePath*/) {
    return muxRawStreams(thread, {MuxCodec::H264, videoPath, audioPath, damagedPath, true});
}

bool MuxH264Only(QVideoRepairThread& thread, const QString& videoPath, const QString& damagedPath,
                 const QString& /*samplePath*/) {
    return muxRawStreams(thread, {MuxCodec::H264, videoPath, QString(), damagedPath, false});
}

bool MuxHevcWithAac(QVideoRepairThread& thread, const QString& videoPath, const QString& audioPath,
                    const QString& damagedPath, const QString& /*samplePath*/) {
    return muxRawStreams(thread, {MuxCodec::Hevc, videoPath, audioPath, damagedPath, false});
}

bool MuxHevcOnly(QVideoRepairThread& thread, const QString& videoPath, const QString& damagedPath,
                 const QString& /*samplePath*/) {
    return muxRawStreams(thread, {MuxCodec::Hevc, videoPath, QString(), damagedPath, false});
}

bool FinalizeH264Output(QVideoRepairThread& thread, const QString& path) {
    return remuxWithIndexInFront(thread, {path, false, true, true});
}

bool FinalizeHevcOutput(QVideoRepairThread& thread, const QString& path) {
    return remuxWithIndexInFront(thread, {path, true, audioTrackPresent, false});
}
