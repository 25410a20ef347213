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
#include <vector>

class QVideoRepairThread;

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
    QString errorText;    // the end of what the tool said on its error output, on success too
    int errorLines = 0;   // every line the tool said there (errors only: each one a complaint)
    bool ok() const { return outcome == Outcome::Done; }
};

// Runs the tool found by platform::mediaToolPath() on one job. On anything but success
// the partial output is removed, so a failed run leaves no file that looks repaired.
MediaToolResult runMediaTool(const MediaToolJob& job);

// Whether a player gets pictures out of the file: one of its key pictures at least decodes
// without a complaint (read in process; how well the rest plays is the verdict's question). A repaired video that holds no picture (its first key picture
// was lost, or only sound survived) or whose pictures are noise to the decoder (a sample of
// another camera or profile) is no repair. Yes when the reading could not finish: the
// verdict says so of the output.
bool mediaToolDecodesVideo(const QString& path);
// Whether the last mediaToolDecodesVideo of this thread said no because not one picture it
// gave the decoder came out: what describes them is unreadable (a hostile sample's parameter
// sets), and another way through the same sample makes no better.
bool mediaToolLastCheckMisfit();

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
bool FinalizeIndexedOutput(QVideoRepairThread& thread, const QString& path);
