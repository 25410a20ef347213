#include "video/engine/media_tool.h"
#include "video/engine/media_reader.h"
#include "video/engine/video_limits.h"
#include "video/engine/work_file_names.h"

#include "platform/app_paths.h"
#include "platform/work_base.h"
#include "video/engine/media_header.h"
#include "video/engine/video_repair_thread.h"

#include <QDebug>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <numeric>
#include <vector>
#include <csignal>
#include <sys/prctl.h>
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

// A tool ends with the thread that started it: a run would otherwise outlive this program
// once it is killed or crashes.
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
    const QString program = platform::mediaToolPath();
    if (program.isEmpty())
        return finish(Outcome::ToolMissing, QStringLiteral("ffmpeg not found"));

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

    const QStringList arguments = kCommonArguments + job.arguments + QStringList{mediaToolFileArgument(job.outputPath)};
    qDebug().noquote() << "media tool:" << program << arguments.join(QLatin1Char(' '));

    ToolProcess tool;
    tool.setProgram(program);
    tool.setArguments(arguments);
    tool.setWorkingDirectory(job.workingDirectory.isEmpty() ? output.absolutePath() : job.workingDirectory);
    tool.setStandardInputFile(QProcess::nullDevice());
    tool.setStandardOutputFile(QProcess::nullDevice());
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

// The last check of this thread read pictures and decoded none of them: what describes
// them does not fit them.
thread_local bool lastCheckMisfit = false;

}  // namespace

bool mediaToolDecodesVideo(const QString& path) {
    lastCheckMisfit = false;
    // Its key pictures: a sample of the wrong camera or profile makes noise of every one, and
    // a stretch the damage broke still leaves the others.
    ReadPlaces keys;
    keys.keyPicturesOnly = true;
    const MediaReading r = readMedia(path, keys);
    if (!r.done())
        return r.read == MediaReading::Read::Unfinished && !stopFlag;  // not known: the verdict says so
    lastCheckMisfit = r.picturesRead > 0 && r.picturesDecoded == 0;
    return r.cleanPlaces > 0;
}

bool mediaToolLastCheckMisfit() { return lastCheckMisfit; }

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
        // No mux ran to prove it: the output itself must give a picture.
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
    const MediaReading r = readMedia(output);
    if (r.read == MediaReading::Read::Unfinished)
        return !stopFlag;  // not known: the verdict says so of the output
    return r.done() && r.soundsDecoded > 0 && r.errorLines == 0;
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

bool FinalizeIndexedOutput(QVideoRepairThread& thread, const QString& path) {
    return remuxWithIndexInFront(thread, {path, false, true, false});
}
