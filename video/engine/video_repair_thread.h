#pragma once
// Quorrin's repair worker. A run takes a list of damaged videos and drives each one
// through the rebuilder of its container or through the ISO media path (Repair
// Files). The rebuilders, stream paths, moov readers, scanners and the moov writer
// live in their own files (avi_rebuild.cpp, mkv_rebuild.cpp, ...) and reach the file in
// work through this object; the driver calls them through one table, `handlers`, so
// each can be replaced in tests. Results reach the window only through the signals.
#include "common/byte_reader.h"
#include "common/progress_throttle.h"
#include "video/engine/asf_rebuild.h"
#include "video/engine/media_reading.h"
#include "video/engine/scan_log_file.h"
#include "video/mp4/stream_path_state.h"
#include "video/engine/video_state.h"
#include "video/mp4/mp4_state.h"

#include <QByteArray>
#include <QList>
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>
#include <cstdint>
#include <functional>
#include <memory>

class QVideoRepairThread;

// Why a file was not repaired, where the user can be told (the other failures say nothing
// more than that nothing could be saved). Carried as an int by NotRepairedReason.
// How a sample stands to the damaged file it was given for, as far as the bytes the damage
// left tell.
enum class SampleKin {
    Other,        // another recording
    OwnOriginal,  // the damaged file's own original: its index names the recording
    // The same bytes as far as the damaged file goes, but the damaged file's media data box
    // states more: its own original with that size damaged, or a shorter take of the same
    // source and settings. Its index names the least the recording held.
    SameStart,
};

enum class NotRepairedWhy : int {
    None = 0,
    NoBetterThanInput = 1,  // the rebuilt video mended nothing, so it was not kept
    CodecNotTaken = 2,      // the video's picture format is not one the repair cuts
    NoPictures = 3,         // the rebuilt video held no picture of a video that had pictures
    DoesNotPlay = 4,        // its times go back, or its pictures mostly fail to decode
    PlaysAsItIs = 5,        // no repair was made, and the damaged file's pictures decode as it stands
};

// What a player sees changed in a kept video against the damaged file as it stood: bit flags,
// carried as an int by WhatChanged.
namespace outputchange {
enum : int {
    MorePlays = 1,     // more pictures play, as read in the output
    DamageOut = 2,     // damaged pictures were taken out or mended: the output decodes clean where the damage was
    LengthSet = 4,     // the length it states is what it plays
    IndexRebuilt = 8,  // its own index lets a player seek where the damaged file's did not
    MoreSound = 16,    // more sound frames play, as read in the output
};
}

// The handlers the driver dispatches to. Each returns true when it believes it wrote
// the repaired file; the driver still checks that the file exists and holds data
// before it reports success, and it sends every file's one result signal itself.
struct VideoHandlers {
    using Thread = QVideoRepairThread;
    struct Containers {
        std::function<bool(Thread&, bool hasAudio)> RepairAvi;
        std::function<bool(Thread&, bool hasAudio)> RepairAviWithReference;
        std::function<bool(Thread&, const QString& fileName)> RebuildFlv;
        std::function<void(Thread&, ByteReader& stream)> ScanAsfHeader;  // sets asfHeaderComplete
        std::function<bool(Thread&, const QString& workFolder)> RebuildAsf;
        std::function<bool(Thread&)> RebuildMts;                          // sets mtsRebuilt
        std::function<bool(Thread&, int64_t size, ByteReader& stream)> RepairMkv;
        std::function<bool(Thread&, bool startCodeFound, ByteReader& stream, int64_t size)> RepairMpegPs;
    };
    // ISO media path: moov readers (set the codec flags), remux, codec handlers, moov writer.
    // A codec handler returns true when its part succeeded: a stream path's output stands
    // in the work folder, or a scanner's frames are in the scan log for RebuildMoovFromLog.
    struct IsoMedia {
        std::function<void(Thread&)> ProbeMovCodec;
        std::function<void(Thread&)> ReadReferenceParameters;
        std::function<bool(Thread&, const QString& path)> RemuxImkhFile;
        std::function<bool(Thread&)> ScanMpeg4Frames;
        std::function<bool(Thread&)> ScanMjpegFrames;
        std::function<bool(Thread&)> ScanProResFrames;
        // The video codec the file's surviving index (or, without one, the sample's) names when
        // the stream paths below do not cut it (neither H.264 nor HEVC): the file is refused for
        // it. Empty when they cut it or no index says; an empty slot refuses nothing.
        std::function<QByteArray(const QString& path, const QString& samplePath)> VideoCodecNotCut;
        // Such a video kept by the file's own surviving index; false where it has none to remux.
        std::function<bool(Thread&, const QString& path)> RemuxOwnIndex;
        // A fragmented file kept from its own fragments (the sample's movie box describing the
        // tracks where its own is gone); *fragmented: whether it was one, else nothing was done.
        std::function<bool(Thread&, const QString& path, const QString& samplePath, bool& fragmented)> RepairFragmented;
        std::function<bool(Thread&, const QString& path, const QString& samplePath)> RepairHevcWithReference;
        std::function<bool(Thread&, const QString& path, const QString& samplePath)> RepairH264WithReference;
        std::function<bool(Thread&, const QString& path, const QString& samplePath)> RepairTwosWithReference;
        std::function<bool(Thread&, const QString& path, const QString& samplePath)> RepairSowtWithReference;
        std::function<bool(Thread&, const QString& logFilePath)> RebuildMoovFromLog;
        // The damaged file's own date, place and camera carried into its repaired output;
        // false where it has none left or the output holds no movie box.
        std::function<bool(Thread&, const QString& path, const QString& outputPath)> CarryRecordingMetadata;
    };
    // Media-tool steps the stream paths end in, and the frame scanner they fall back to
    struct MediaToolSteps {
        std::function<bool(Thread&, const QString& videoPath, const QString& audioPath, const QString& damagedPath,
                           const QString& samplePath)> MuxH264WithAac;
        std::function<bool(Thread&, const QString& videoPath, const QString& damagedPath, const QString& samplePath)>
            MuxH264Only;
        std::function<bool(Thread&, const QString& videoPath, const QString& audioPath, const QString& damagedPath,
                           const QString& samplePath)> MuxHevcWithAac;
        std::function<bool(Thread&, const QString& videoPath, const QString& damagedPath, const QString& samplePath)>
            MuxHevcOnly;
        std::function<bool(Thread&, const QString& path)> FinalizeH264Output;
        std::function<bool(Thread&, const QString& path)> FinalizeHevcOutput;
        // The remux of a file by its own index, whatever its codecs, sound and all.
        std::function<bool(Thread&, const QString& path)> FinalizeIndexedOutput;
        std::function<bool(Thread&, const QString& damagedPath)> ScanMdatSamples;
    };
    struct OutputChecks {
        // What the damaged file's own surviving index names (a movie box, an AVI index): what
        // the user recorded. moovTypePos: where the driver's search found the movie box behind
        // a head the box walk cannot cross (-1: not found). Empty: not known.
        std::function<MediaCounts(const QString& damagedPath, int64_t moovTypePos)> CountIndexed;
        // Whether the sample is the damaged file's own original, whose index then names
        // the recording the damaged file's lost one did, or reads as one only as far as the
        // damaged file goes: its index names the least the recording held. Empty: never told.
        std::function<SampleKin(const QString& damagedPath, const QString& samplePath)> SameRecording;
        // What a file holds as a player reads it: every packet listed, and a decode of its
        // opening, its end and the places named. The verdict reads the output, and the
        // damaged file over the same places. Empty: nothing is read, the output stands as
        // its rebuild wrote it.
        std::function<MediaReading(const QString& path, const ReadPlaces& places)> Read;
    };
    Containers containers;
    IsoMedia iso;
    MediaToolSteps tool;
    OutputChecks checks;

    // The handlers of this build (default_handlers.cpp). A handler that does not exist
    // yet reports the file as not repaired.
    static VideoHandlers defaults();
};

class QVideoRepairThread : public QThread {
    Q_OBJECT
public:
    explicit QVideoRepairThread(QObject* parent = nullptr);
    ~QVideoRepairThread() override;

    void StartProcess(QStringList files, int mode);
    void SetReferenceFile(QString path);
    // The window sets the results folder through this, so that a run starting on the
    // worker never reads the string while the GUI thread writes it.
    static void SetDestinationPath(QString path);

    // The "Repaired" folders this program made in a user's folders during its runs. A
    // folder the user already had is never listed, so clean-up removes only these.
    static QStringList CreatedWorkFolders();
    // Removes what the repair threads wrote into those folders (outputs, work files), and
    // each folder that is empty then; what others put there stays, and so does its folder.
    static void RemoveCreatedWorkFolders();
    // The same for this thread's runs only: another window's videos in a folder this one
    // made are not this window's to delete.
    QStringList OwnWorkFolders() const;
    void RemoveOwnWork();
    // A folder this thread made that holds nothing (a stopped run's) goes at once.
    void RemoveOwnEmptyWorkFolders();
    // The user kept the results in this folder: it leaves the record and is theirs from
    // now on, so no clean-up removes it.
    static void KeepCreatedWorkFolder(const QString& path);

    // While the window asks whether to stop, no next file starts: the one in work ends and
    // the run waits for the answer (or a stop).
    void HoldBeforeNextFile(bool hold);
    void waitWhileHeld();

    // The per-file driver; run() calls it with copies of the list and the sample path.
    void RepairFiles(QStringList files, QString referencePath);

    // Progress of the stage in work: sets the bar's range, then reports values no more
    // often than the window can show them.
    void setStageRange(unsigned long range);
    void reportProgress(unsigned long value);

    // --- The file in work (members the handlers share)
    ByteReader damagedFile;           // opened read-only; closed between files
    ByteReader referenceFile;         // the sample, read-only, while a path needs it
    ScanLogFile logHandle;            // the scan log of the file in work
    uint64_t scanPos = 0;
    uint64_t damagedFileSize = 0;
    uint64_t boxSize = 0;
    uint32_t moovSize = 0;
    uint32_t skippedBoxSize = 0;
    uint64_t moovPos = 0;
    uint64_t referenceFileSize = 0;
    QString workFolder;               // workRootPath + "/Repaired"
    QString logFilePath;              // workFolder + "/logFile.txt"
    QString sourcePath;
    QString fileName;                 // name of the damaged file = name of the repaired file
    bool isTwos = false;
    bool isJpeg = false;
    bool isProRes = false;
    uint8_t runMode = 0;
    bool isHevc = false;
    bool isSowt = false;
    bool isMpeg4 = false;
    bool aviReferenceOpen = false;
    bool mpegReferenceOpen = false;
    bool mkvReferenceOpen = false;
    uint64_t mpegSearchLimit = 0;
    struct MoovWriterLists {
        QList<uint32_t> videoChunkRuns;
        QList<uint32_t> audioChunkRuns;
    } moovWriterLists;
    Mp4State mp4;                     // MP4/MOV rebuild working state
    StreamPathState stream;           // H.264/HEVC stream path working state
    AsfHeaderSet asfHeaders;          // filled by ScanAsfHeader, used by the RebuildAsf that follows
    // What a container rebuild could not carry into its output, in bytes of the damaged
    // file: damage and cut-off units, with the pictures when nothing says they were sound;
    // and in pictures and sound frames the file held whole, at least as many as surely went
    // (damage that data follows takes at least one; the piece a cut file ends in is none).
    // The driver clears it per file and reports it with a repaired result.
    struct LeftOut {
        uint64_t pictureBytes = 0;
        uint64_t soundBytes = 0;
        bool counted = false;  // the rebuild ran to its end and counted
        uint64_t pictures = 0;
        uint64_t soundFrames = 0;
        // The counts are the least a lost head held: how much it held nothing tells.
        bool leastOnly = false;
        // A cut took an amount nothing tells: the counts are the least it took.
        bool amountUnknown = false;
    } containerLeftOut;
    // What a container rebuild wrote, as a player reads it, where the rebuild knows it
    // exactly (it wrote the index itself): -1 and 0 where it does not. The driver clears it
    // per file and sets it against what the damaged file names.
    MediaCounts containerWritten;
    // What the damaged file already plays as it stands, as far as the rebuild could tell
    // (its whole run of units from the start): an output with less is no repair. Cleared
    // per file.
    MediaCounts containerInputPlays;
    // Why the file in work is not repaired, where a rebuild could tell (its output was no
    // better than the damaged file). Cleared per file; the driver sends it with the result.
    NotRepairedWhy notRepaired = NotRepairedWhy::None;
    // A container rebuild had to guess the pictures' pace (the header that stated it was
    // lost and nothing else told it). Cleared per file.
    bool containerTimingGuessed = false;
    // The damaged file ends inside a unit (a cluster, tag or chunk cut off with the file):
    // the rebuild dropped a torn tail, so the recording ran on past the output's end.
    // Cleared per file.
    bool containerCut = false;
    // Where the rebuild of the file in work joined, skipped, resynced or stopped, in its
    // output: the verdict decodes there. Cleared per file.
    ReadPlaces outputPlaces;
    // The output's picture of that number follows such a place (bounded: the verdict takes
    // no more than VideoLimits::kReadMostPlaces).
    void noteOutputPicture(int64_t picture);
    // ... or the picture at or after that byte of the output.
    void noteOutputByte(int64_t pos);

    VideoHandlers handlers = VideoHandlers::defaults();

signals:
    void RepairFinish();
    void disableAddReferenceBtn();
    void ProcessAborted();
    void FileNamelabel(QString name);
    void WriteStatus(bool repaired, bool secondFlag, QString name, bool streamPathReport);
    // What a repaired file lacks: bytes of pictures and of sound that could not be placed,
    // how many whole pictures and sound frames they held (all 0: nothing), and how long
    // those would have played, in ms (0: not known); soundLost: the recording's sound track
    // is missing or empty in the output. Sent just before the file's WriteStatus, where the
    // output lacks anything or its rebuild counted; otherwise nothing is sent.
    void WriteLeftOut(QString name, quint64 pictureBytes, quint64 soundBytes, quint64 pictures, quint64 soundFrames,
                      quint64 pictureMs, quint64 soundMs, bool soundLost);
    // The repaired file's pictures play at a pace that could not be read from any
    // time-to-sample table but was guessed. Sent just before the file's WriteStatus.
    void TimingGuessed(QString name);
    // The repaired file is kept, but its check could not finish (out of time, no decoder,
    // the library failed). Sent just before the file's WriteStatus.
    void NotChecked(QString name);
    // The repaired file is kept, but the damaged file was cut (atHead: lost its head) and
    // nothing in it tells how much of the recording's end (head) is missing: its marks are
    // the least it lacks. Sent just before the file's WriteStatus, once for each end.
    void CutAmountUnknown(QString name, bool atHead);
    // What a player sees changed in the repaired file (outputchange flags). Sent just before
    // the file's WriteStatus, where the output is kept and anything is known to have changed.
    void WhatChanged(QString name, int changes);
    // Why the file was not repaired (a NotRepairedWhy), and the video codec's name where that
    // is the reason. Sent just before the file's not-repaired result, only with a reason.
    void NotRepairedReason(QString name, int why, QString codec);
    void ShowProgressBar();
    void SetProgressBarRange(unsigned long maximum);
    void setProgressvalue(unsigned long value);
    void ShowOverAllProgressBar();
    void OverAllProgressBarMax(unsigned int files);
    void OverAllProgressValue(unsigned int done, unsigned int percent);
    void WriteProcessingStatus(QString name);
    void WriteAVIFileStatus(bool repaired, QString name);
    // The output of source takes another name in the user's own "Repaired", which already
    // holds one of its name; sent before the file's result.
    void OutputPathChosen(QString source, QString output);

protected:
    void run() override;

private:
    QMutex mutex;
    QWaitCondition waitCondition;
    QStringList fileList;
    ProgressThrottle progress;
    QMutex holdMutex;
    QWaitCondition holdChanged;
    bool held = false;
};
