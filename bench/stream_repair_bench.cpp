// Throughput of the H.264/AAC repair with a sample: a 140 s 1080p30 clip at 20 Mb/s (about
// 350 MB) recorded as phones do (a key picture every 250 frames, B-frames, stereo AAC) cut
// just before its moov, and a 10 s clip of the same encoder and settings as the sample. Times the scan and extraction (warm
// cache), then the whole repair with ffmpeg's mux and decode check, against ffmpeg's own
// remux ("-c copy") of the uncut clip and a plain copy in the same run (median of 5, taking
// turns), with the processor time and page touches of the media tool in each, and reports
// the peak memory of this process and what ffmpeg says decoding the repaired file.
// Usage: stream_repair_bench [folder, default /tmp] [seconds, default 140]
#include "common/byte_reader.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <sys/resource.h>

namespace {

bool encode(const QString& out, int seconds, int64_t bitrate) {
    if (QFileInfo(out).size() > 0)
        return true;
    const QString rate = QString::number(bitrate);
    const auto r = testsupport::runTool(
        "ffmpeg", {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                   QString("testsrc2=size=1920x1080:rate=30:duration=%1").arg(seconds), "-f", "lavfi", "-i",
                   QString("sine=frequency=440:sample_rate=48000:duration=%1").arg(seconds), "-c:v", "libx264",
                   "-preset", "ultrafast", "-g", "250", "-bf", "3", "-x264-params", "b-adapt=0:scenecut=0", "-b:v", rate, "-minrate",
                   rate, "-maxrate", rate, "-bufsize", rate, "-pix_fmt", "yuv420p", "-c:a", "aac", "-ac", "2", "-b:a",
                   "128k", "-f", "mp4", out});
    if (r.exitCode != 0)
        std::fprintf(stderr, "%s\n", qPrintable(r.err));
    return r.exitCode == 0;
}

double runOnce(const QString& folder, const QString& damaged, const QString& sample, bool withMux, int* frames) {
    QVideoRepairThread t;
    stopFlag = false;
    advanceRepairMode = true;
    workRootPath = folder;
    t.workFolder = folder + "/Repaired";
    // A user's run writes new files: the previous run's output must not be truncated in the
    // timed part (the remux below writes a fresh file too).
    QDir(t.workFolder).removeRecursively();
    QDir().mkpath(t.workFolder);
    t.fileName = QFileInfo(damaged).fileName();
    currentFilePath = damaged;
    currentReferencePath = sample;
    audioTrackPresent = true;  // as the sample reader leaves it
    const QString muxed = t.workFolder + "/" + t.fileName;
    if (!withMux)  // the real mux step otherwise: the handler table's default
        t.handlers.tool.MuxH264WithAac = [](QVideoRepairThread&, const QString&, const QString&, const QString&,
                                       const QString&) { return true; };
    QElapsedTimer timer;
    timer.start();
    RepairH264WithReference(t, damaged, sample);
    const double seconds = static_cast<double>(timer.nsecsElapsed()) / 1e9;
    if (frames)
        *frames = testsupport::countPackets(withMux ? muxed : t.workFolder + "/video.h264", "v");
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const int seconds = argc > 2 ? std::atoi(argv[2]) : 140;
    const QString dir = folder + "/stream_repair_bench";
    QDir().mkpath(dir);
    const int64_t bitrate = 20'000'000;
    const QString healthy = dir + "/healthy-1080p30.mp4", sample = dir + "/sample-1080p30.mp4",
                  damaged = dir + "/damaged-1080p30.mp4";
    if (!encode(healthy, seconds, bitrate) || !encode(sample, 10, bitrate))
        return 1;
    if (QFileInfo(damaged).size() == 0 &&
        !(testsupport::copyFile(healthy, damaged) && testsupport::truncateBeforeBox(damaged, "moov")))
        return 1;
    const double mb = static_cast<double>(QFileInfo(damaged).size()) / 1e6;
    for (const QString& path : {damaged, sample}) {  // warm the page cache
        ByteReader warm(path);
        uint64_t sink = 0;
        for (int64_t p = 0; p < warm.size(); p += 4096)
            sink += warm.u8(p);
        if (sink == 1)
            std::printf(" ");
    }

    int sourceFrames = testsupport::countPackets(healthy, "v");
    int frames = 0;
    double best = 1e9;
    for (int i = 0; i < 3; ++i)
        best = std::min(best, runOnce(dir, damaged, sample, false, i == 0 ? &frames : nullptr));
    std::printf("scan + extraction: %.0f MB in %.3f s = %.0f MB/s (best of 3, warm cache); %d of %d frames\n", mb, best,
                mb / best, frames, sourceFrames);
    // ffmpeg's own remux of the uncut clip is the yardstick of the whole repair, a plain copy
    // of the damaged file the floor: the three take turns, so a busy machine slows each alike.
    constexpr int kRounds = 5;
    std::vector<double> remux, copy, withMux, remuxTool, repairTool;
    std::vector<long> remuxTouches, repairTouches;
    // What the media tool costs, as the processor time and first page touches of the
    // children each step waited for: steadier than the clock on a busy machine.
    const auto children = [] {
        rusage r{};
        getrusage(RUSAGE_CHILDREN, &r);
        const auto seconds = [](const timeval& v) { return double(v.tv_sec) + double(v.tv_usec) / 1e6; };
        return std::make_pair(seconds(r.ru_utime) + seconds(r.ru_stime), r.ru_minflt);
    };
    for (int i = 0; i < kRounds; ++i) {
        const QString remuxed = dir + "/remux.mp4", copied = dir + "/copy.mp4";
        QFile::remove(remuxed);
        auto before = children();
        QElapsedTimer timer;
        timer.start();
        testsupport::runTool("ffmpeg", {"-nostdin", "-v", "error", "-y", "-i", healthy, "-c", "copy", remuxed});
        remux.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        auto after = children();
        remuxTool.push_back(after.first - before.first);
        remuxTouches.push_back(after.second - before.second);
        QFile::remove(remuxed);
        QFile::remove(copied);
        timer.restart();
        QFile::copy(damaged, copied);
        copy.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e9);
        QFile::remove(copied);
        before = children();
        withMux.push_back(runOnce(dir, damaged, sample, true, i == 0 ? &frames : nullptr));
        after = children();
        repairTool.push_back(after.first - before.first);
        repairTouches.push_back(after.second - before.second);
    }
    const auto median = [](auto v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("whole repair (mux and check included): %.0f MB in %.3f s = %.0f MB/s (median of %d); %d frames in "
                "the muxed file\n",
                mb, median(withMux), mb / median(withMux), kRounds, frames);
    std::printf("ffmpeg -c copy of the uncut clip: %.3f s; plain copy of the damaged file: %.3f s; repair / remux = "
                "%.2f (medians, taking turns)\n",
                median(remux), median(copy), median(withMux) / median(remux));
    std::printf("media tool processor time: %.2f s and %ld page touches in the repair (its decode check), %.2f s and "
                "%ld in ffmpeg -c copy (medians)\n",
                median(repairTool), median(repairTouches), median(remuxTool), median(remuxTouches));
    // Every line ffmpeg prints decoding the repair, the null muxer's timestamp notes included:
    // a sound frame given the time of the one before shows up there.
    const auto decoded = testsupport::runTool("ffmpeg", {"-nostdin", "-v", "error", "-i", dir + "/Repaired/" +
                                                         QFileInfo(damaged).fileName(), "-f", "null", "-"});
    const QStringList lines = decoded.err.split('\n', Qt::SkipEmptyParts);
    const int timestampLines = static_cast<int>(lines.filter("non monotonically increasing dts").size());
    std::printf("decoding the repaired file: %d lines from ffmpeg (%d of them repeated timestamps), exit %d; "
                "%d sound frames\n",
                static_cast<int>(lines.size()), timestampLines, decoded.exitCode,
                testsupport::countPackets(dir + "/Repaired/" + QFileInfo(damaged).fileName(), "a"));
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    std::printf("peak RSS of the repair process: %.1f MB\n", static_cast<double>(self.ru_maxrss) / 1024.0);
    return 0;
}
