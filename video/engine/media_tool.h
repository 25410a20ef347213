#pragma once
// The media tool (ffmpeg) as the video engine uses it: one runner for every call, and
// the steps the stream paths and the per-file driver end in (muxing raw H.264/HEVC
// with or without ADTS audio, or taking a stream cut's own container as the repair once
// it decodes; remuxing a file whose index is intact, remuxing an IMKH file to Matroska).
//
// The tool gets an argument list, never a command text, and every file as an absolute
// "file:" URL, so no file name can turn into an option or a protocol. The target is
// removed before the run (the tool would otherwise stop at its overwrite question), the
// run is waited for in slices that watch `stopFlag`, and a run counts only when the tool
// exits with 0 and leaves a non-empty output.
#include <QString>
#include <QStringList>
#include <cstdint>
#include <memory>
#include <vector>

class OutputFile;
class QProcess;
class QVideoRepairThread;
class VideoSampleFile;

struct MediaToolJob {
    QStringList arguments;     // the task's arguments, without the output
    QString outputPath;        // absolute; appended as the last argument
    QStringList inputPaths;    // the tool's inputs and the damaged file; none may be the output
    QString workingDirectory;  // the output's folder when empty
    int timeoutMs = 2 * 60 * 60 * 1000;
};

struct MediaToolResult {
    enum class Outcome { Done, ToolMissing, Refused, StartFailed, Failed, NoOutput, Stopped, TimedOut };
    Outcome outcome = Outcome::Failed;
    int exitCode = -1;
    QString diagnostics;  // what went wrong, with the end of the tool's error output
    bool ok() const { return outcome == Outcome::Done; }
};

// Runs the tool found by platform::mediaToolPath() on one job. On anything but success
// the partial output is removed, so a failed run leaves no file that looks repaired.
MediaToolResult runMediaTool(const MediaToolJob& job);

// Whether the tool decodes at least one video frame of the file: a repaired video that
// holds none (its first key picture was lost, or only sound survived) is no repair.
bool mediaToolDecodesVideo(const QString& path);

// The decode check of a stream cut's own container, begun while the cut goes on: once the
// first picture is complete, the very bytes the container gives it go, under the same
// codec description and written by the same writer, into a small file of their own, and
// the tool decodes that while the cut goes on. Its start-up and probing, most of a check's
// time, then overlap the cut instead of following it.
class FirstPictureCheck {
public:
    // stsd: the container's video 'stsd' box; folder: where the check's files go.
    FirstPictureCheck(std::vector<uint8_t> stsd, QString folder);
    ~FirstPictureCheck();  // ends a tool still running and removes the check's files
    FirstPictureCheck(const FirstPictureCheck&) = delete;
    FirstPictureCheck& operator=(const FirstPictureCheck&) = delete;

    // The first picture lies at [from, to) of the container at rawPath, written through out.
    void start(OutputFile& out, const QString& rawPath, int64_t from, int64_t to);
    // Waits for the tool (watching stopFlag); true when it decoded the picture.
    bool passed();

private:
    std::vector<uint8_t> stsd_;
    QString checkPath_;
    QString framePath_;
    std::unique_ptr<QProcess> tool_;
};

// Has the first picture of pictures checked as soon as it is complete (the check is kept in
// thread.stream until the mux step asks for its answer).
void watchFirstPicture(QVideoRepairThread& thread, OutputFile& video, VideoSampleFile& pictures,
                       const QString& rawPath);

// A path as the tool must see it: absolute and behind the "file:" protocol.
QString mediaToolFileArgument(const QString& path);

// The tool's muxer for a repaired file: the output keeps the damaged file's name, so
// the container is named outright instead of being guessed from an extension that may
// be odd or missing. HEVC cannot go into the 3GPP muxers and falls back to MP4.
QString mediaToolMuxerFor(const QString& fileName, bool hevc = false);

// Frame rate of the sample's video as an exact rational ("25", "30000/1001"), from its
// video sample count and its movie duration and time scale; empty when these give no
// usable rate, in which case the tool reads the stream's own timing.
QString sampleFrameRate(uint32_t sampleCount, uint32_t duration, uint32_t timescale);

// The steps. Each returns true when it left the repaired file in the work folder
// (workRootPath + "/Repaired") under the damaged file's name.
bool RemuxImkhFile(QVideoRepairThread& thread, const QString& path);
bool MuxH264WithAac(QVideoRepairThread& thread, const QString& videoPath, const QString& audioPath,
                    const QString& damagedPath, const QString& samplePath);
bool MuxH264Only(QVideoRepairThread& thread, const QString& videoPath, const QString& damagedPath,
                 const QString& samplePath);
bool MuxHevcWithAac(QVideoRepairThread& thread, const QString& videoPath, const QString& audioPath,
                    const QString& damagedPath, const QString& samplePath);
bool MuxHevcOnly(QVideoRepairThread& thread, const QString& videoPath, const QString& damagedPath,
                 const QString& samplePath);
bool FinalizeH264Output(QVideoRepairThread& thread, const QString& path);
bool FinalizeHevcOutput(QVideoRepairThread& thread, const QString& path);
