// Per-file driver of a repair run: prepares each file's work folder and scan log,
// chooses the repair path by the file's suffix, finds the movie box of ISO media files
// and hands the file to its handler. Every file that is handled to its end gets exactly
// one result signal, and "repaired" only when the output stands in the work folder.
#include "video/engine/container_rebuild.h"
#include "video/engine/video_limits.h"
#include "video/engine/media_header.h"
#include "video/engine/media_tool.h"
#include "video/engine/output_verdict.h"
#include "video/engine/shared_paths.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/video_suffixes.h"
#include "video/engine/work_file_names.h"

#include "common/free_name.h"
#include "common/iso_box.h"
#include "common/iso_step_over.h"
#include "common/safe_files.h"
#include "platform/app_paths.h"
#include "platform/work_base.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>
#include <future>
#include <iterator>
#include <system_error>
#include <utility>

namespace {

constexpr unsigned long kWalkRange = 50000;
constexpr unsigned long kSmallScanRange = 5000;

const QString kWorkFolderName = QStringLiteral("Repaired");

using videosuffixes::RepairPath;

const ContainerRebuild* containerRebuildFor(RepairPath path);

// The state of one file in work that only the driver needs.
struct FileRun {
    QString listEntry;           // files[i]
    QString samplePath;          // the sample in Advance Repair mode, else empty
    QString outputPath;          // workFolder + "/" + fileName
    // Where the output is kept: outputPath itself when "Repaired" is a folder this program
    // made; in a folder the user already had, the work happens under the private base and
    // only the finished output is moved in here, never replacing anything.
    QString finalPath;
    bool workFolderIsOurs = false;
    RepairPath path = RepairPath::Iso;
    bool advance = false;        // Advance Repair mode, as the run started
    bool imkh = false;
    bool moovFound = false;
    bool outputOurs = false;        // outputPath was cleared for this run to write
    bool reportedRepaired = false;  // the window was told this output is the repair
};

// Finds "moov" and its "mvhd" in one stream: the box walk, then byte scans. The reader
// of the movie header (ProbeMovCodec or ReadReferenceParameters) runs at "mvhd".
class MoovSearch {
public:
    MoovSearch(QVideoRepairThread& t, ByteReader& in, uint64_t size, std::function<void()> readMovie, bool testImkh,
               FileRun& run)
        : t_(t), in_(in), size_(size), readMovie_(std::move(readMovie)), testImkh_(testImkh), run_(run) {}

    // Walks the top-level boxes from the start. Returns with run.moovFound telling the result.
    void walkBoxes() {
        t_.scanPos = 4;
        while (!stopFlag) {
            const int64_t pos = static_cast<int64_t>(t_.scanPos);
            if (testImkh_ && in_.fourccAt(pos - 4, "IMKH")) {
                run_.imkh = true;
                run_.moovFound = true;
            }
            const bool renamedMoov =
                isBoxTypeIn(kMoovUnderOtherNames, in_.window(pos, 4)) && in_.fourccAt(pos + 8, "mvhd");
            const bool skipped = !renamedMoov && isBoxTypeIn(kMoovSearchSteppedOver, in_.window(pos, 4));
            if (skipped || in_.fourccAt(pos, "mdat")) {
                const IsoBox box = readBoxHeader(in_, pos - 4, static_cast<int64_t>(size_));
                if (skipped)
                    t_.skippedBoxSize = boundedBoxSize(in_, pos);
                else
                    t_.boxSize = box.ok() && !box.toEnd ? box.size : in_.u32be(pos - 4);
                // A box running to the end or past it leaves nothing to walk; a 64-bit size
                // must not wrap the position back into the file either.
                if (!box.ok() || box.toEnd || box.size > size_)
                    return;
                t_.scanPos += box.size;
            } else if (renamedMoov || in_.fourccAt(pos, "moov")) {
                run_.moovFound = true;
                t_.moovPos = t_.scanPos;
                t_.moovSize = boundedBoxSize(in_, pos);
                if (t_.moovSize == 0)
                    return;
                const uint64_t moovEnd = t_.moovPos + t_.moovSize;
                const uint64_t stepEnd = std::min<uint64_t>(moovEnd, size_);
                bool headerRead = false;
                for (; t_.scanPos < stepEnd && !stopFlag; ++t_.scanPos) {
                    if (in_.fourccAt(static_cast<int64_t>(t_.scanPos), "mvhd")) {
                        readMovie_();
                        emit t_.setProgressvalue(kWalkRange);
                        headerRead = true;
                        break;
                    }
                }
                if (!headerRead) {
                    t_.scanPos = moovEnd;
                } else if (t_.scanPos <= t_.moovPos) {
                    return;  // a reader that stepped back would send the walk round this moov forever
                }
            } else {
                return;
            }
        }
    }

    // One byte scan: index j from 0 to lastIndex, position start + j. Positions at or past
    // the end never match, so the scan ends there. Returns true when "mvhd" followed "moov".
    bool scan(uint64_t start, uint64_t lastIndex, unsigned long range, bool reportPositions, bool reportSuccess) {
        t_.scanPos = start;
        for (uint64_t j = 0; j <= lastIndex && !stopFlag && t_.scanPos < size_; ++j, ++t_.scanPos) {
            const int64_t pos = static_cast<int64_t>(t_.scanPos);
            const uint8_t* w = in_.window(pos, 4);
            // A movie header alone ahead of the real index describes nothing to repair by.
            if (std::memcmp(w, "moov", 4) == 0 && !(headerOnlyMovie(in_, pos) && moovFollows(pos, start + lastIndex))) {
                run_.moovFound = true;
                t_.moovPos = t_.scanPos;
                t_.moovSize = boundedBoxSize(in_, pos);
            } else if (run_.moovFound && std::memcmp(w, "mvhd", 4) == 0) {
                readMovie_();
                if (reportSuccess)
                    emit t_.setProgressvalue(range);
                return true;
            }
            if (reportPositions && j < range)
                t_.reportProgress(static_cast<unsigned long>(j));
        }
        return false;
    }

    // The whole search: the box walk, then the tail scan from tailStart (from 0, with the
    // short range, in a small file), then the head scan when the file is not small.
    bool find(uint64_t tailStart, uint64_t tailPositions, bool reportHeadSuccess) {
        walkBoxes();
        if (run_.moovFound)
            return true;
        const bool small = isSmall(size_);
        const unsigned long range = small ? kSmallScanRange : kWalkRange;
        t_.setStageRange(range);
        if (scan(small ? 0 : tailStart, tailPositions, range, true, true) || run_.moovFound)
            return true;
        if (!small && size_ > VideoLimits::kMoovSmallFile &&
            scan(0, VideoLimits::kMoovHeadPositions, range, false, reportHeadSuccess))
            return true;
        return run_.moovFound;
    }

private:
    static bool isSmall(uint64_t size) { return size < VideoLimits::kMoovSmallFile; }

    // Whether another "moov" lies after `pos` up to the scan's last position: the last one
    // there is looked for once per scan, from its end back.
    bool moovFollows(int64_t pos, uint64_t lastPos) {
        if (lastMoovScanEnd_ != lastPos) {
            lastMoovScanEnd_ = lastPos;
            lastMoov_ = -1;
            for (int64_t p = int64_t(std::min<uint64_t>(lastPos, size_ < 4 ? 0 : size_ - 4)); p > pos && !stopFlag; --p) {
                if (in_.fourccAt(p, "moov")) {
                    lastMoov_ = p;
                    break;
                }
            }
        }
        return lastMoov_ > pos;
    }

    QVideoRepairThread& t_;
    ByteReader& in_;
    uint64_t size_;
    std::function<void()> readMovie_;
    bool testImkh_;
    FileRun& run_;
    uint64_t lastMoovScanEnd_ = UINT64_MAX;
    int64_t lastMoov_ = -1;
};

bool holdsData(const QString& path) {
    const QFileInfo info(path);
    return info.isFile() && !info.isSymLink() && info.size() > 0;
}

// The last step of a repaired file: the output, made in the work folder, stands at its
// final place. Called only for a file about to be reported repaired.
bool outputStands(const FileRun& run) {
    if (!holdsData(run.outputPath))
        return false;
    if (run.finalPath == run.outputPath)
        return true;
    if (!safefiles::moveNoReplace(run.outputPath, run.finalPath) || !holdsData(run.finalPath))
        return false;
    for (QString& listed : repairedVideoPaths)
        if (listed == run.outputPath)
            listed = run.finalPath;
    return true;
}

// A name in the user's own "Repaired" that nothing holds yet: the name itself, else
// "name (2).ext", "name (3).ext", ... An earlier result the user kept there stays.
QString freeOutputName(const QString& path) {
    const QFileInfo fi(path);
    const QString stem = fi.path() + QLatin1Char('/') + fi.completeBaseName();
    const QString suffix = fi.suffix().isEmpty() ? QString() : QLatin1Char('.') + fi.suffix();
    const QString free = freename::FreeName(
        path, [&](int n) { return stem + QStringLiteral(" (%1)").arg(n) + suffix; }, 2, 10000);
    if (!free.isEmpty())
        return free;
    return path;  // refused later, as any taken name is
}

bool samePath(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

using Thread = QVideoRepairThread;

// A file is done: its fixed-name work files go. In the private stand-in for a user's
// folder, whatever this file left there goes too (an output that was not moved out).
void removeWorkFiles(const FileRun& run, const QString& folder) {
    if (!run.workFolderIsOurs) {
        repairedVideoPaths.removeAll(run.outputPath);  // an output that never reached the user's folder
        safefiles::removeTreeNoFollow(folder);
        return;
    }
    // The work files go when a file is done (the scan log is read back only within it); an
    // output this run made stays, whatever its name.
    for (const QString& path : workfiles::fixedIn(folder) + workfiles::besideOutput(run.outputPath))
        if (path != run.outputPath && !repairedVideoPaths.contains(path))
            safefiles::removeEntry(path);
}

// Whether the damaged file's pictures decode as it stands, read as a player opens it (its
// opening, end and key pictures): a file no repair came of that plays is told so, not left
// without a word.
bool playsAsItIs(const Thread& t, const QString& damaged) {
    // A FIFO or device was refused unread; opening it now would block the run.
    if (!t.handlers.checks.Read || stopFlag || !safefiles::isRegularFile(damaged))
        return false;
    const MediaReading r = t.handlers.checks.Read(damaged, ReadPlaces{});
    return r.done() && r.counts.pictures > 0 && r.picturesDecoded > 0;
}

// A file not repaired for a reason the user can be told hears it just before its result.
void tellWhyNotRepaired(Thread& t, const QString& damaged, bool repaired) {
    NotRepairedWhy why = std::exchange(t.notRepaired, NotRepairedWhy::None);
    if (repaired || stopFlag)
        return;
    if (why == NotRepairedWhy::None && t.stream.unsupportedCodec.isEmpty() && playsAsItIs(t, damaged))
        why = NotRepairedWhy::PlaysAsItIs;
    if (!t.stream.unsupportedCodec.isEmpty())
        emit t.NotRepairedReason(t.fileName, int(NotRepairedWhy::CodecNotTaken), t.stream.unsupportedCodec);
    else if (why != NotRepairedWhy::None)
        emit t.NotRepairedReason(t.fileName, int(why), QString());
}

void reportFile(Thread& t, FileRun& run, bool repaired) {
    tellWhyNotRepaired(t, run.listEntry, repaired);
    run.reportedRepaired = repaired;
    const ContainerRebuild* container = containerRebuildFor(run.path);
    if (container && container->aviStatus)
        emit t.WriteAVIFileStatus(repaired, t.fileName);
    else
        emit t.WriteStatus(repaired, false, t.fileName, false);
}

// The output goes to workFolder + "/" + fileName. That must never be the damaged file
// itself (a file repaired from inside a "Repaired" folder), nor a file the user already
// had in a folder this program did not make. An older output in our own folder goes, so
// that what stands there afterwards is this run's result.
bool outputMayBeWritten(const FileRun& run) {
    if (samePath(run.outputPath, run.listEntry) || samePath(run.finalPath, run.listEntry))
        return false;
    if (run.finalPath != run.outputPath) {
        const QFileInfo final(run.finalPath);
        if (final.exists() || final.isSymLink())
            return false;  // the user's own file (or a link) at the name stays as it is
    }
    // Below here the output path lies in a folder this program made: an older output (or
    // anything else but a folder) goes, without following it.
    return safefiles::removeEntry(run.outputPath);
}

// Opens the file's sample for the AVI, MKV and MPEG paths (read-only: a repair never
// writes to the sample). False without a sample or when it cannot be read.
bool openSample(Thread& t, const FileRun& run) {
    if (run.samplePath.isEmpty() || !t.referenceFile.open(run.samplePath))
        return false;
    t.referenceFileSize = static_cast<uint64_t>(t.referenceFile.size());
    return true;
}

unsigned long sampleStageValue(const Thread& t) {
    return t.referenceFileSize < VideoLimits::kMoovSmallFile ? kSmallScanRange : kWalkRange;
}

// The damaged file as it stands, listed (not decoded) on a worker thread while the output is
// read: what it plays, which the verdict sets the output against. Begun only once a rebuild
// wrote an output to judge, so that a file with none costs no listing. No future where
// nothing reads files or no thread is to be had: what the damaged file plays is then not
// known.
std::future<MediaReading> listDamaged(const Thread& t, const QString& path) {
    if (!t.handlers.checks.Read)
        return {};
    try {
        return std::async(std::launch::async, [read = t.handlers.checks.Read, path] {
            ReadPlaces list;
            list.listOnly = true;
            MediaReading r = read(path, list);
            // A file gone since the repair opened it (a card taken out) tells nothing of what
            // it played: not known, rather than nothing.
            if (r.read == MediaReading::Read::Unreadable && !QFileInfo::exists(path))
                return MediaReading{};
            return r;
        });
    } catch (const std::system_error&) {
        return {};
    }
}

// The one verdict on the file's output as written (c: its container; none for ISO media).
OutputVerdict judge(Thread& t, const FileRun& run, const QVideoRepairThread::LeftOut& rebuilt,
                    const ContainerRebuild* c, bool soundOnly = false) {
    std::future<MediaReading> listing = listDamaged(t, run.listEntry);
    VerdictJob job;
    job.output = run.outputPath;
    job.damaged = run.listEntry;
    job.isoMedia = c == nullptr;
    job.soundOnly = soundOnly;
    job.indexNamesRecording = !c || c->indexNamesRecording;
    job.moovAt = run.moovFound ? int64_t(t.moovPos) : -1;
    job.sample = run.advance ? run.samplePath : QString();
    job.judgedAgainstInput = c && c->judgedAgainstInput;
    job.cut = t.containerCut;
    job.rebuilt = rebuilt;
    job.written = t.containerWritten;
    job.inputPlays = t.containerInputPlays;
    job.places = t.outputPlaces;
    job.inputListing = [&listing] { return listing.valid() ? listing.get() : MediaReading{}; };
    return judgeOutput(job, t.handlers.checks);
}

// What the user lost goes just before the result of a repaired file.
void sendMark(Thread& t, const OutputVerdict& v) {
    if (v.marked)
        emit t.WriteLeftOut(t.fileName, v.lacks.pictureBytes, v.lacks.soundBytes, v.lacks.pictures,
                            v.lacks.soundFrames, v.pictureMs, v.soundMs, v.soundLost);
}

// The one place an output goes: the verdict found it no repair, and the row says why.
// True when it stands.
bool keepJudged(Thread& t, const FileRun& run, const OutputVerdict& v) {
    if (!v.checked)
        qDebug().noquote() << "kept unchecked:" << v.reason << run.outputPath;
    if (v.repair)
        return true;
    qDebug().noquote() << "not repaired:" << v.reason << run.outputPath;
    t.notRepaired = v.why;
    QFile::remove(run.outputPath);
    repairedVideoPaths.removeAll(run.outputPath);
    return false;
}

// What the user lost, and whether the output could be checked, go just before the result
// of a repaired file.
void sendNotes(Thread& t, const OutputVerdict& v) {
    sendMark(t, v);
    if (!v.checked)
        emit t.NotChecked(t.fileName);
    if (v.cutAmountUnknown)
        emit t.CutAmountUnknown(t.fileName, false);
    if (v.headAmountUnknown)
        emit t.CutAmountUnknown(t.fileName, true);
    if (v.changes != 0)
        emit t.WhatChanged(t.fileName, v.changes);
}

// --- Container rebuilds

void openContainerSample(Thread& t, const FileRun& run, const ContainerRebuild& c, ContainerJob& job) {
    if (!openSample(t, run))
        return;
    t.*c.sampleOpen = true;
    job.sample = &t.referenceFile;
    job.sampleSize = static_cast<int64_t>(t.referenceFileSize);
    switch (c.sample) {
    case SampleUse::StreamFirst: emit t.setProgressvalue(sampleStageValue(t)); break;
    case SampleUse::StreamWithName:
        emit t.ShowProgressBar();
        emit t.FileNamelabel(QFileInfo(run.samplePath).fileName());
        t.setStageRange(sampleStageValue(t));
        break;
    case SampleUse::Stream: t.setStageRange(sampleStageValue(t)); break;
    case SampleUse::None:
    case SampleUse::HeaderByName: break;
    }
}

// The container rebuilds, each found by the path its suffix routes to (ISO media is none).
const ContainerRebuild* const kContainerRebuilds[] = {&kAviRebuild, &kFlvRebuild, &kAsfRebuild,
                                                      &kMtsRebuild, &kMkvRebuild, &kMpegPsRebuild};

const ContainerRebuild* containerRebuildFor(RepairPath path) {
    const auto c = std::find_if(std::begin(kContainerRebuilds), std::end(kContainerRebuilds),
                                [path](const ContainerRebuild* r) { return r->path == path; });
    return c == std::end(kContainerRebuilds) ? nullptr : *c;
}

// The file's one result, once its streams are closed. ran: the handler was called.
void finishContainer(Thread& t, FileRun& run, const ContainerRebuild& c, bool wrote, bool ran) {
    t.logHandle.close();
    t.damagedFile.close();
    t.referenceFile.close();
    bool ready = !stopFlag && wrote && holdsData(run.outputPath);
    OutputVerdict verdict;
    if (ready)
        verdict = judge(t, run, t.containerLeftOut, &c);
    ready = ready && !stopFlag && keepJudged(t, run, verdict);
    if (stopFlag && !(c.reportsAfterStop && ran))
        return;  // stopped, during the check too: the output goes with the stopped file
    const bool repaired = ready && !stopFlag && outputStands(run);
    if (repaired)
        sendNotes(t, verdict);
    if (std::exchange(t.containerTimingGuessed, false) && repaired)
        emit t.TimingGuessed(t.fileName);
    reportFile(t, run, repaired);
}

void repairContainerFile(Thread& t, FileRun& run, const ContainerRebuild& c) {
    ContainerJob job{t.damagedFile, currentFileSize, run.listEntry, t.fileName, t.workFolder};
    if (c.sample == SampleUse::StreamFirst)
        openContainerSample(t, run, c, job);
    emit t.ShowProgressBar();
    emit t.FileNamelabel(t.fileName);
    if (c.sample == SampleUse::StreamWithName || c.sample == SampleUse::Stream)
        openContainerSample(t, run, c, job);
    else if (c.sample == SampleUse::HeaderByName)
        job.samplePath = run.samplePath;
    outputWritten = false;
    const bool goOn = !c.preScan || c.preScan(t, job);
    const bool ran = goOn && t.damagedFile.isOpen();
    const bool wrote = ran && c.rebuild(t, job);
    finishContainer(t, run, c, wrote, ran);
}

// --- ISO media

bool searchDamagedFile(Thread& t, FileRun& run) {
    if (!t.damagedFile.isOpen())
        return false;
    emit t.ShowProgressBar();
    emit t.FileNamelabel(t.fileName);
    t.setStageRange(kWalkRange);
    const uint64_t size = t.damagedFileSize;
    MoovSearch search(t, t.damagedFile, size, [&t] { callHandler(t.handlers.iso.ProbeMovCodec, t); }, true, run);
    const uint64_t tailStart = size < VideoLimits::kMoovTailWindow ? 0 : size - VideoLimits::kMoovTailWindow;
    return search.find(tailStart, VideoLimits::kMoovTailPositions, true);
}

bool searchSample(Thread& t, FileRun& run) {
    if (run.samplePath.isEmpty())
        return false;
    const QFileInfo sample(run.samplePath);
    currentReferencePath = sample.path() + QLatin1Char('/') + sample.fileName();
    if (!t.referenceFile.open(run.samplePath))
        return false;
    const uint64_t size = static_cast<uint64_t>(t.referenceFile.size());
    t.referenceFileSize = size;
    emit t.ShowProgressBar();
    emit t.FileNamelabel(sample.fileName());
    t.moovSize = 0;
    t.moovPos = 0;
    t.setStageRange(kWalkRange);
    MoovSearch search(t, t.referenceFile, size, [&t] { callHandler(t.handlers.iso.ReadReferenceParameters, t); }, false,
                      run);
    const uint64_t window =
        size <= VideoLimits::kMoovLargeSample ? VideoLimits::kMoovSampleTailWindow : VideoLimits::kMoovLargeSampleTailWindow;
    return search.find(size < window ? 0 : size - window, VideoLimits::kMoovSampleTailPositions, false);
}

// Codec handlers of the ISO path: the first row whose flags are all set and whose
// excluded flags are all clear runs. Combinations no row covers run no handler and the
// file is reported not repaired. ProRes and Motion-JPEG take either PCM form: their
// scanners log the PCM runs themselves, and the rebuild finishes sowt sound.
constexpr unsigned kMpeg4 = 1, kJpeg = 2, kProRes = 4, kHevc = 8, kTwos = 16, kSowt = 32, kAllCodecs = 63;
enum class CodecHandler { Mpeg4Scan, MjpegScan, ProResScan, Hevc, Twos, Sowt, H264 };
struct CodecRoute {
    unsigned set;
    unsigned clear;
    CodecHandler handler;
};
constexpr CodecRoute kCodecRoutes[] = {
    {kMpeg4, kAllCodecs & ~kMpeg4, CodecHandler::Mpeg4Scan},
    {kJpeg, kMpeg4 | kProRes | kHevc, CodecHandler::MjpegScan},
    {kProRes, kJpeg | kMpeg4 | kHevc, CodecHandler::ProResScan},
    // HEVC with PCM sound: the PCM scans know H.264 units only; the HEVC path keeps the
    // pictures and counts the sound it cannot carry.
    {kHevc, kMpeg4 | kJpeg | kProRes, CodecHandler::Hevc},
    {kTwos, kAllCodecs & ~kTwos, CodecHandler::Twos},
    {kSowt, kAllCodecs & ~kSowt, CodecHandler::Sowt},
    {0, kAllCodecs, CodecHandler::H264},
};

unsigned codecFlags(const Thread& t) {
    return (t.isMpeg4 ? kMpeg4 : 0u) | (t.isJpeg ? kJpeg : 0u) | (t.isProRes ? kProRes : 0u) |
           (t.isHevc ? kHevc : 0u) | (t.isTwos ? kTwos : 0u) | (t.isSowt ? kSowt : 0u);
}

// The first row of the table that takes these flags; null when none does.
const CodecRoute* routeFor(unsigned flags) {
    const auto route = std::find_if(std::begin(kCodecRoutes), std::end(kCodecRoutes), [flags](const CodecRoute& r) {
        return (flags & r.set) == r.set && (flags & r.clear) == 0;
    });
    return route == std::end(kCodecRoutes) ? nullptr : route;
}

// The H.264/HEVC stream paths, whose cut counts what it left out.
bool takesStreamPath(unsigned flags) {
    const CodecRoute* route = routeFor(flags);
    return route && (route->handler == CodecHandler::H264 || route->handler == CodecHandler::Hevc);
}

// Runs the codec's handler. ran tells whether any row matched.
bool runCodecHandler(Thread& t, const FileRun& run, unsigned flags, bool& ran) {
    const CodecRoute* route = routeFor(flags);
    ran = route != nullptr;
    if (!ran)
        return false;
    const VideoHandlers& h = t.handlers;
    switch (route->handler) {
    case CodecHandler::Mpeg4Scan: return callHandler(h.iso.ScanMpeg4Frames, t);
    case CodecHandler::MjpegScan: return callHandler(h.iso.ScanMjpegFrames, t);
    case CodecHandler::ProResScan: return callHandler(h.iso.ScanProResFrames, t);
    default: break;
    }
    // The stream handlers read the file through streams of their own.
    const QString sample = run.samplePath.isEmpty() ? QString() : currentReferencePath;
    // They cut H.264 and HEVC: a video of another codec (Sorenson, Cinepak, Animation) would
    // come out as a few stray pictures. The file's own surviving index names its samples
    // whatever the codec, and is kept as it stands; without it (or with a sample, whose
    // pass without one runs after) there is nothing to cut such a video by.
    const QByteArray other = callHandler(h.iso.VideoCodecNotCut, currentFilePath, sample);
    if (!other.isEmpty()) {
        t.damagedFile.close();
        const bool kept = run.samplePath.isEmpty() && callHandler(h.iso.RemuxOwnIndex, t, currentFilePath);
        t.damagedFile.open(run.listEntry);
        if (kept)
            return true;
        qWarning().noquote() << t.fileName << "not repaired: its video is" << other << "not H.264 or HEVC";
        t.stream.unsupportedCodec = QString::fromLatin1(other).trimmed();
        return false;
    }
    t.damagedFile.close();
    bool wrote = false;
    switch (route->handler) {
    case CodecHandler::Hevc: wrote = callHandler(h.iso.RepairHevcWithReference, t, currentFilePath, sample); break;
    case CodecHandler::Twos: wrote = callHandler(h.iso.RepairTwosWithReference, t, currentFilePath, sample); break;
    case CodecHandler::Sowt: wrote = callHandler(h.iso.RepairSowtWithReference, t, currentFilePath, sample); break;
    default: wrote = callHandler(h.iso.RepairH264WithReference, t, currentFilePath, sample); break;
    }
    t.damagedFile.open(run.listEntry);
    return wrote;
}

void resetFileState(Thread& t);

// What one pass of the ISO repair left: whether it found a movie box to work from, its
// output at run.outputPath (not yet moved to its place), and what the file's report needs.
struct IsoAttempt {
    bool found = false;
    bool ran = false;  // found, with the damaged file open: a handler was looked for
    bool repaired = false;
    unsigned flags = 0;
    bool streamCut = false;
    bool soundOnly = false;  // the remux kept the sound alone
    QVideoRepairThread::LeftOut cut;  // the stream cut's own count, with streamCut
    QVideoRepairThread::LeftOut leftOut;
    MediaCounts written;
    ReadPlaces places;
    bool timingGuessed = false;
    bool moovFound = false, imkh = false;
    uint64_t moovPos = 0;
    NotRepairedWhy notRepaired = NotRepairedWhy::None;
    QString unsupportedCodec;
};

// Trades what the file's report reads between the thread (and the file's run) and a pass:
// a pass takes its own along when it ends, and the one that stands puts its back.
void swapReport(Thread& t, FileRun& run, IsoAttempt& a) {
    std::swap(t.containerLeftOut, a.leftOut);
    std::swap(t.containerWritten, a.written);
    std::swap(t.outputPlaces, a.places);
    std::swap(run.moovFound, a.moovFound);
    std::swap(run.imkh, a.imkh);
    std::swap(t.moovPos, a.moovPos);
    std::swap(t.notRepaired, a.notRepaired);
    std::swap(t.stream.unsupportedCodec, a.unsupportedCodec);
}

// A fragmented file indexes itself fragment by fragment: no movie-box search, codec path or
// scan log takes part. True when the file was one, its pass then done.
bool fragmentedAttempt(Thread& t, FileRun& run, IsoAttempt& a) {
    bool fragmented = false;
    const bool wrote = callHandler(t.handlers.iso.RepairFragmented, t, run.listEntry,
                                   run.advance ? run.samplePath : QString(), fragmented);
    if (!fragmented)
        return false;
    a.found = a.ran = !stopFlag;
    a.repaired = wrote && !stopFlag && holdsData(run.outputPath);
    return true;
}

// One pass: the movie-box search (the sample's with run.advance, else the damaged file's),
// the codec's handler and the rebuild, and the checks of what it wrote.
void runAttempt(Thread& t, FileRun& run, IsoAttempt& a) {
    if (fragmentedAttempt(t, run, a))
        return;
    a.found = run.advance ? searchSample(t, run) : searchDamagedFile(t, run);
    if (stopFlag || !a.found)
        return;
    emit t.FileNamelabel(t.fileName);
    a.ran = t.damagedFile.isOpen();
    if (!a.ran)
        return;
    bool handlerRan = false;
    bool handlerWrote = false;
    const unsigned flags = codecFlags(t);
    a.flags = flags;
    if (run.imkh) {
        run.moovFound = false;
        handlerRan = true;
        handlerWrote = callHandler(t.handlers.iso.RemuxImkhFile, t, currentFilePath);
    } else if (t.mp4.movieImplausible) {
        // The movie box the repair would go by (the sample's, or the file's own without
        // one) describes no recording: what it gave would play for days or in an instant.
        qDebug().noquote() << t.fileName << "not repaired:" << (run.advance ? "the sample's" : "its own")
                           << "movie box states what no recording has";
        return;
    } else {
        handlerWrote = runCodecHandler(t, run, flags, handlerRan);
    }
    if (stopFlag)
        return;
    t.logHandle.close();
    const bool rebuilt = callHandler(t.handlers.iso.RebuildMoovFromLog, t, t.logFilePath);
    if (stopFlag)
        return;
    const bool streamFailed = streamPathFailed;
    streamPathFailed = false;
    // With the output already written by a stream path, the rebuild only records it.
    const bool rebuildDone = rebuilt || outputWritten;
    bool repaired = handlerRan && handlerWrote && !streamFailed && (run.imkh || rebuildDone) &&
                    holdsData(run.outputPath);
    // Whatever wrote the output, the recording's own date and place go with it.
    if (repaired && !run.imkh)
        callHandler(t.handlers.iso.CarryRecordingMetadata, t, currentFilePath, run.outputPath);
    // What was rebuilt from a scan whose handler refused the sample is no result.
    if (streamFailed && run.outputOurs) {
        repairedVideoPaths.removeAll(run.outputPath);
        safefiles::removeEntry(run.outputPath);
    }
    const bool streamRoute = !run.imkh && takesStreamPath(flags);
    a.repaired = repaired;
    a.soundOnly = streamRoute && t.stream.remuxSoundOnly;
    // The H.264/HEVC cut counts what it could not place (its head reset the counts); a
    // rebuild from the scan log counts what lies between the frames it carried.
    a.streamCut = streamRoute && t.stream.cutFinished;
    t.stream.cutFinished = false;
    if (a.streamCut) {
        a.cut.counted = true;
        a.cut.pictureBytes = t.stream.videoBytesDropped;
        a.cut.soundBytes = t.stream.audioBytesDropped;
        a.cut.pictures = t.stream.videoPicturesDropped;
        a.cut.soundFrames = t.stream.audioFramesDropped;
        a.cut.amountUnknown = t.stream.cutAmountUnknown;
    }
    const bool cutGuessed = std::exchange(t.stream.timingGuessed, false) && a.streamCut;
    a.timingGuessed = std::exchange(t.mp4.timingGuessed, false) || cutGuessed;
}

IsoAttempt attemptIso(Thread& t, FileRun& run) {
    IsoAttempt a;
    runAttempt(t, run, a);
    swapReport(t, run, a);
    return a;
}

// Whether the damaged file's own movie box stands where the walk of its top-level boxes
// finds it: then the repair without a sample can remux its surviving index.
bool ownIndexSurvives(Thread& t) {
    if (!t.damagedFile.isOpen())
        return false;
    // The walk notes what it met on the thread: what the pass before it left there stays.
    const uint64_t scanPos = t.scanPos, moovPos = t.moovPos, boxSize = t.boxSize;
    const uint32_t moovSize = t.moovSize, skippedBoxSize = t.skippedBoxSize;
    FileRun probe;
    MoovSearch search(t, t.damagedFile, t.damagedFileSize, [] {}, false, probe);
    search.walkBoxes();
    t.scanPos = scanPos;
    t.moovPos = moovPos;
    t.boxSize = boxSize;
    t.moovSize = moovSize;
    t.skippedBoxSize = skippedBoxSize;
    return probe.moovFound && !probe.imkh;
}

// The pass without a sample, into run.outputPath, from a clean slate as a run without one
// would start: the globals the sample's pass set are put back afterwards.
IsoAttempt attemptWithoutSample(Thread& t, const FileRun& run) {
    FileRun plain = run;
    plain.advance = false;
    plain.samplePath.clear();
    const bool advance = advanceRepairMode;
    advanceRepairMode = false;
    const QString reference = std::exchange(currentReferencePath, QString());
    resetFileState(t);
    t.referenceFile.close();
    t.damagedFile.close();
    t.damagedFile.open(run.listEntry);
    scanBudget = currentFileSize;
    is3gpFile = videosuffixes::is3gpSuffix(QFileInfo(run.listEntry).suffix());
    t.moovWriterLists.videoChunkRuns.clear();
    t.moovWriterLists.audioChunkRuns.clear();
    IsoAttempt a;
    if (t.logHandle.create(t.logFilePath))
        a = attemptIso(t, plain);
    advanceRepairMode = advance;
    currentReferencePath = reference;
    return a;
}

// A repair with a sample is never worse than the same repair without one: where the
// damaged file's own index survives, the repair without the sample runs too, and its
// output stands when the sample's gave none or plays worse (readsBetter). True when it
// stands (at run.outputPath, with its report's values in place); else the sample's output
// and report stand as they were.
bool builtInDoesBetter(Thread& t, FileRun& run, const IsoAttempt& withSample, IsoAttempt& builtIn) {
    if (!run.advance || stopFlag)
        return false;
    // The sample's pass may have left the sample's size where the damaged file's stood.
    const uint64_t sizeLeft = t.damagedFileSize;
    const int64_t currentLeft = currentFileSize;
    currentFileSize = std::max<int64_t>(QFileInfo(run.listEntry).size(), 0);
    t.damagedFileSize = uint64_t(currentFileSize);
    const auto putBack = [&] {
        t.damagedFileSize = sizeLeft;
        currentFileSize = currentLeft;
    };
    const QString aside = run.outputPath + QLatin1String(workfiles::kSetAsideSuffix);
    const bool sampleOutput = withSample.repaired && holdsData(run.outputPath);
    // Two outputs are weighed by what decodes; without that the user's choice stands.
    if (!ownIndexSurvives(t) ||
        (sampleOutput && (!t.handlers.checks.Read || !QFile::rename(run.outputPath, aside)))) {
        putBack();
        return false;
    }
    builtIn = attemptWithoutSample(t, run);
    bool better = builtIn.repaired && holdsData(run.outputPath) && !stopFlag;
    if (better && sampleOutput)
        better = readsBetter(t.handlers.checks.Read(run.outputPath, {}), t.handlers.checks.Read(aside, {}));
    repairedVideoPaths.removeAll(run.outputPath);
    if (better) {
        qDebug().noquote() << t.fileName << ": the repair without the sample keeps more, and stands";
        QFile::remove(aside);
        repairedVideoPaths.append(run.outputPath);
        return true;
    }
    QFile::remove(run.outputPath);
    if (sampleOutput && QFile::rename(aside, run.outputPath))
        repairedVideoPaths.append(run.outputPath);
    putBack();
    return false;
}

void repairIsoFile(Thread& t, FileRun& run) {
    IsoAttempt a = attemptIso(t, run);
    if (stopFlag)
        return;
    IsoAttempt builtIn;
    if (builtInDoesBetter(t, run, a, builtIn))
        a = builtIn;
    if (stopFlag)
        return;
    swapReport(t, run, a);
    if (!a.ran) {
        reportFile(t, run, false);
        return;
    }
    bool repaired = a.repaired;
    OutputVerdict verdict;
    if (repaired)
        verdict = judge(t, run, a.streamCut ? a.cut : t.containerLeftOut, nullptr, a.soundOnly);
    if (stopFlag)
        return;
    repaired = repaired && keepJudged(t, run, verdict) && outputStands(run);
    if (repaired)
        sendNotes(t, verdict);
    run.reportedRepaired = repaired;
    if (a.timingGuessed && repaired)
        emit t.TimingGuessed(t.fileName);
    tellWhyNotRepaired(t, run.listEntry, repaired);
    emit t.WriteStatus(repaired, false, t.fileName, !run.imkh && a.flags == 0);
    t.damagedFile.close();
    t.moovWriterLists.videoChunkRuns.clear();
    t.moovWriterLists.audioChunkRuns.clear();
}

// What a run knows before its first file.
struct RunInputs {
    QString destination;    // the folder the user chose, or empty: beside each file
    QString base;           // the private work base, or empty when there is none
    QString referencePath;  // the sample the run was given
    bool advance = false;
    bool sampleRefused = false;  // the sample is there but no regular file
};

// Clears what the last file left: its codec, its open samples and its handler's reports,
// which belong to the file they ran for.
void resetFileState(Thread& t) {
    t.isTwos = t.isJpeg = t.isProRes = t.isHevc = t.isSowt = t.isMpeg4 = false;
    t.aviReferenceOpen = t.mpegReferenceOpen = t.mkvReferenceOpen = false;
    streamPathFailed = mtsRebuilt = asfHeaderComplete = false;
    t.containerLeftOut = {};
    t.containerWritten = {};
    t.containerInputPlays = {};
    t.notRepaired = NotRepairedWhy::None;
    t.containerTimingGuessed = false;
    t.containerCut = false;
    t.outputPlaces = {};
    outputWritten = mediaToolPathUsed = false;
    audioTrackPresent = false;  // each file's probe (or its sample's) says it anew
    t.mp4.timingGuessed = t.stream.timingGuessed = false;
    t.mp4.movieImplausible = false;
    t.stream.remuxSoundOnly = false;
    t.stream.unsupportedCodec.clear();
}

// Every file reported not repaired, for a run refused as a whole.
void refuseEveryFile(Thread& t, const QStringList& files) {
    const int n = files.size();
    for (int i = 0; i < n && !stopFlag; ++i) {
        FileRun run;
        run.path = videosuffixes::repairPathFor(QFileInfo(files[i]).suffix());
        t.fileName = QFileInfo(files[i]).fileName();
        emit t.WriteProcessingStatus(t.fileName);
        reportFile(t, run, false);
        emit t.OverAllProgressValue(static_cast<unsigned int>(i + 1), static_cast<unsigned int>((i * 100 + 100) / n));
    }
}

// "Repaired" in the work root: made when missing and recorded as ours; a folder the user
// already had is used as it is (never hidden, never replaced); a link or a file in its
// place is refused, so no output lands somewhere the user did not choose.
// Only the thread that made it calls it ours: a second window treats it as the user's.
bool prepareWorkFolder(const Thread& t, const QString& root, bool& ours) {
    const QString dir = QDir::cleanPath(root + QLatin1Char('/') + kWorkFolderName);
    const QFileInfo fi(dir);
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    if (fi.isSymLink())
        return false;
    if (fi.exists()) {
        ours = std::any_of(record.folders.begin(), record.folders.end(), [&](const CreatedWorkFolderRecord::Entry& f) {
            return f.path == dir && (!f.owner || f.owner == &t);
        });
        return fi.isDir();
    }
    if (!QDir().mkdir(dir))
        return false;
    record.folders.append({dir, &t});
    ours = true;
    return true;
}

// An output written into a folder the thread made: what its clean-up may remove there.
void recordOutput(const Thread& t, const QString& path) {
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    record.outputs.append({path, &t});
}

// Sets the thread up for one listed file: its paths, its work folder and scan log names,
// its open stream and the values of the file in work. True when its work folder is ready.
bool beginFile(Thread& t, FileRun& run, const QString& listEntry, const RunInputs& in) {
    run.listEntry = listEntry;
    resetFileState(t);

    const QFileInfo info(run.listEntry);
    t.fileName = info.fileName();
    run.path = videosuffixes::repairPathFor(info.suffix());

    QString workRoot;
    if (!in.destination.isEmpty() && QFileInfo(in.destination).isDir()) {
        workRoot = in.destination;
    } else {
        t.sourcePath = run.listEntry;
        workRoot = info.absolutePath();
    }
    const bool inputRegular = safefiles::isRegularFile(run.listEntry);
    const bool inputsReadable = inputRegular && !in.sampleRefused;
    if (!inputsReadable)
        qDebug().noquote() << "not a regular file:" << (inputRegular ? in.referencePath : run.listEntry);
    bool workFolderReady = inputsReadable && prepareWorkFolder(t, workRoot, run.workFolderIsOurs);
    run.finalPath = workRoot + QLatin1Char('/') + kWorkFolderName + QLatin1Char('/') + t.fileName;
    if (workFolderReady && !run.workFolderIsOurs) {
        run.finalPath = freeOutputName(run.finalPath);
        if (QFileInfo(run.finalPath).fileName() != t.fileName)
            emit t.OutputPathChosen(run.listEntry, run.finalPath);
        // The user's own "Repaired": the work files go to the private base instead.
        workRoot = in.base;
        workFolderReady = !in.base.isEmpty() && !platform::workFolder(kWorkFolderName).isEmpty();
    }
    workRootPath = workRoot;

    if (inputsReadable)
        t.damagedFile.open(run.listEntry);
    t.workFolder = workRoot + QLatin1Char('/') + kWorkFolderName;
    t.logFilePath = workfiles::in(t.workFolder, workfiles::kScanLog);
    run.outputPath = t.workFolder + QLatin1Char('/') + t.fileName;
    if (run.workFolderIsOurs)
        run.finalPath = run.outputPath;
    run.advance = in.advance;
    run.samplePath = in.advance ? in.referencePath : QString();
    t.damagedFileSize = static_cast<uint64_t>(std::max<int64_t>(info.size(), 0));
    currentFileSize = info.size();
    scanBudget = currentFileSize;  // the probes and the frame scanners spend it
    currentFilePath = info.path() + QLatin1Char('/') + t.fileName;
    is3gpFile = videosuffixes::is3gpSuffix(info.suffix());
    emit t.WriteProcessingStatus(t.fileName);
    return workFolderReady;
}

// Runs the file's repair path, or reports it not repaired when no output may be written;
// closes the file's streams either way.
void repairFile(Thread& t, FileRun& run, bool workFolderReady) {
    if (!workFolderReady || !outputMayBeWritten(run) || !t.logHandle.create(t.logFilePath)) {
        t.logHandle.close();
        t.damagedFile.close();
        if (!stopFlag)
            reportFile(t, run, false);
        return;
    }
    run.outputOurs = true;
    if (run.workFolderIsOurs)
        recordOutput(t, run.outputPath);
    const ContainerRebuild* container = containerRebuildFor(run.path);
    if (container)
        repairContainerFile(t, run, *container);
    else
        repairIsoFile(t, run);
    t.logHandle.close();
    t.damagedFile.close();
    t.referenceFile.close();
}

// A stop leaves no half-written video where the user looks for repaired ones; an output
// the window was already told of is the file's result and stays. The work files go.
void endFile(Thread& t, const FileRun& run, bool workFolderReady) {
    if (stopFlag && run.outputOurs && !run.reportedRepaired) {
        repairedVideoPaths.removeAll(run.outputPath);
        safefiles::removeEntry(run.outputPath);
    }
    if (workFolderReady)
        removeWorkFiles(run, t.workFolder);
}

}  // namespace

void QVideoRepairThread::RepairFiles(QStringList files, QString referencePath) {
    RunInputs in;
    {
        QMutexLocker lock(&sharedPathsMutex());
        in.destination = destinationPath;
    }
    in.advance = advanceRepairMode;
    in.referencePath = referencePath;

    emit OverAllProgressValue(0, 0);
    damagedFile.close();
    referenceFile.close();
    stopFlag = false;
    resetFileState(*this);
    fileName.clear();
    const int n = files.size();
    if (in.advance)
        emit disableAddReferenceBtn();
    emit ShowOverAllProgressBar();
    emit OverAllProgressBarMax(static_cast<unsigned int>(n));

    // The temporary "Repaired" lives under this user's private base, which holds nothing
    // but this program's own work files. It is removed without following links; when a link
    // stands in its place the run is refused, every file reported not repaired.
    in.base = platform::workBase();
    const QString tempWork = in.base.isEmpty() ? QString() : in.base + QLatin1Char('/') + kWorkFolderName;
    if (!in.base.isEmpty() && !in.advance)
        workRootPath = in.base;
    if (!tempWork.isEmpty() && safefiles::isLink(tempWork)) {
        qDebug().noquote() << "repair refused: the work folder is a link:" << tempWork;
        refuseEveryFile(*this, files);
        return;
    }
    if (!tempWork.isEmpty() && !in.advance)
        safefiles::removeTreeNoFollow(tempWork);

    // Only regular files are read: a FIFO or device would block the run for good. (A sample
    // that is missing is left to each path: the containers go on without one.)
    in.sampleRefused = in.advance && !referencePath.isEmpty() && QFileInfo::exists(referencePath) &&
                       !safefiles::isRegularFile(referencePath);

    for (int i = 0; i < n && !stopFlag; ++i) {
        if (i > 0)
            waitWhileHeld();
        if (stopFlag)
            return;
        FileRun run;
        const bool workFolderReady = beginFile(*this, run, files[i], in);
        repairFile(*this, run, workFolderReady);
        endFile(*this, run, workFolderReady);
        if (stopFlag)
            return;
        if (n == 1)
            emit OverAllProgressValue(static_cast<unsigned int>(i), static_cast<unsigned int>(i * 100 / n));
        else
            emit OverAllProgressValue(static_cast<unsigned int>(i + 1), static_cast<unsigned int>((i * 100 + 100) / n));
    }
}

// The worker's body enters the driver here, so the thread's own file (its folder record,
// progress and hold) serves the driver and the handlers without calling back into them.
void QVideoRepairThread::run() {
    QMutexLocker lock(&mutex);
    busyFlag = true;
    if (stopFlag) {
        emit ProcessAborted();
    } else {
        // The run works on copies: the GUI may change the originals meanwhile.
        const QStringList files = fileList;
        QString reference;
        {
            QMutexLocker pathsLock(&sharedPathsMutex());
            reference = referenceFilePath;
        }
        RepairFiles(files, reference);
        RemoveOwnEmptyWorkFolders();  // a stopped run's folder is left with nothing in it
        if (stopFlag)
            emit ProcessAborted();
        else
            emit RepairFinish();
    }
    stopFlag = false;
    busyFlag = false;
}

bool sampleCanHelp(RepairPath path) {
    const ContainerRebuild* c = containerRebuildFor(path);
    return !c || c->sample != SampleUse::None;
}
