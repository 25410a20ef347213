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

class QProcess;
class QVideoRepairThread;
struct MediaCounts;
struct DecodeTally;

struct MediaToolJob {
    QStringList arguments;     // the task's arguments, without the output
    QString outputPath;        // absolute; appended as the last argument
    QStringList inputPaths;    // the tool's inputs and the damaged file; none may be the output
    QString workingDirectory;  // the output's folder when empty
    int timeoutMs = 2 * 60 * 60 * 1000;
    bool probe = false;        // the tool's prober runs instead, writing its listing to outputPath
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

// Whether the tool decodes the file's pictures: its key pictures at the start and at places
// spread over the file, where not every place may give decoder errors. A repaired video
// that holds no picture (its first key picture was lost, or only sound survived) or whose
// pictures are noise to the decoder (a sample of another camera or profile) is no repair.
bool mediaToolDecodesVideo(const QString& path);
// Whether the last mediaToolDecodesVideo of this thread said no because the tool gave up
// on the file at every place it tried: what describes its pictures is unreadable (a
// hostile sample's parameter sets), and another way through the same sample makes no better.
bool mediaToolLastCheckMisfit();

// The pictures and sound frames of the file's first video and sound streams, as a player
// reads them, and how long one of each plays on average; unknown (-1) when the tool could
// not read the file. A file without a sound stream holds 0 sound frames.
MediaCounts mediaToolCountPackets(const QString& path);

// The timestamps of a file's first picture stream and first sound stream as a player reads
// them, from one listing of at most VideoLimits::kJudgeListedPackets packets.
struct PacketTiming {
    enum class Read { Unknown, Done, TimedOut };
    Read read = Read::Unknown;  // Unknown: no tool, or a file it cannot list
    bool whole = false;         // the listing reached the end of the file
    QString videoCodec;
    int width = 0, height = 0;
    int64_t pictures = 0, sounds = 0;  // packets listed
    int64_t backwards = 0;  // packets whose decoding time lies before the one before them in their stream
    int64_t repeats = 0;    // ... or equals it
    double start = 0;       // seconds: the first time listed
    double end = 0;         // where the last packet listed ends
    double stated = -1;     // the length the container states, -1 when it states none
    std::vector<double> pictureTimes, soundTimes;  // each packet's time, in the order read (NaN: none)
};
PacketTiming mediaToolReadTiming(const QString& path);

// Why a player meets broken timing in a file so listed (its times go back, or repeat where
// its codec never repeats one, or its length is far from what its pictures span); empty when
// nothing is wrong or the listing is not known.
QString brokenTiming(const PacketTiming& timing);

// What a player meets in a bounded sample of the file, its opening pictures (as many as
// VideoLimits::kJudgeSamplePixels allow for their size) and the sound beside them: those of
// its first video and sound streams that decode, and the lines the decoders and the reader
// complain in (`ffmpeg -v error`). Unknown (errorLines -1) when the tool could not read the
// file; timedOut when it ran out of time, which tells nothing of the file.
DecodeTally mediaToolDecodeTally(const QString& path);

// Why an output is no repair as a player meets it: its timing is broken, or the pictures
// and sound of its sample mostly fail to decode, or a check ran out of time. Empty when the
// output passes or there is no tool to ask.
QString mediaToolOutputFault(const QString& path);

// The same check for a file that does not exist yet, started early: the tool loads and
// sets itself up (most of a check's time) while the stream cut runs, then waits on pipes
// for the lists naming the file and its places to decode. Only the probing and the key
// pictures remain once the file is complete.
class EarlyDecodeCheck {
public:
    // folder: a private work folder, where the pipes and frames go. startOnly: the key picture
    // at the start alone, as the check of a finished file reads a video without a movie
    // header's length to spread places over (every container but ISO media).
    explicit EarlyDecodeCheck(const QString& folder, bool startOnly = false);
    ~EarlyDecodeCheck();                               // ends a tool still waiting and removes its files
    EarlyDecodeCheck(const EarlyDecodeCheck&) = delete;
    EarlyDecodeCheck& operator=(const EarlyDecodeCheck&) = delete;
    // Once: true when the key pictures of path decoded without a complaint at every place;
    // mediaToolDecodesVideo then answers yes for the file while it stays unchanged. False
    // also when it could not tell: only a yes is an answer, and mediaToolDecodesVideo still
    // judges the file.
    bool decodes(const QString& path);

private:
    QStringList pipePaths_;
    QStringList framePaths_;
    std::unique_ptr<QProcess> tool_;
};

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
