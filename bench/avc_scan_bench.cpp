// Throughput of the AVC/AAC media-data scanner and of scan + moov rebuild over a 350 MB
// 1080p H.264/AAC file whose moov is cut off, warm cache, and the peak resident memory.
// Usage: avc_scan_bench <folder>   (the files are made there with ffmpeg once and kept)
#include "tests/support/mp4_oracle.h"
#include "tests/support/repair_thread.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/avc_scanner.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"
#include "video/mp4/scan_log.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>

namespace {

// Makes the healthy and damaged pair that measure() times, and returns at once when both names
// exist, without looking inside the files. Otherwise ffmpeg encodes the healthy file, readMovie()
// finds where its moov begins, and a copy is cut there. x264Params is the one encoding setting
// that differs between callers.
bool makeSource(const QString& healthy, const QString& damaged, const QString& x264Params) {
    if (QFile::exists(healthy) && QFile::exists(damaged))
        return true;
    std::printf("making %s with ffmpeg (once)...\n", qPrintable(healthy));
    std::fflush(stdout);
    QProcess ff;
    ff.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    ff.start("ffmpeg", {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i",
                        "testsrc2=size=1920x1080:rate=25:duration=88", "-f", "lavfi", "-i",
                        "sine=frequency=440:sample_rate=48000:duration=88", "-ac", "2", "-c:v", "libx264",
                        "-preset", "ultrafast", "-x264-params", x264Params, "-b:v", "40M", "-pix_fmt", "yuv420p",
                        "-bsf:v", "filter_units=remove_types=6", "-c:a", "aac", "-b:a", "96k", "-flags:a", "+bitexact", "-f",
                        "mp4", healthy});
    ff.closeWriteChannel();
    // The -1 waits without a time limit, since the encode may take longer than QProcess's default
    // of 30 seconds.
    if (!ff.waitForFinished(-1) || ff.exitCode() != 0)
        return false;
    const testsupport::OracleMovie movie = testsupport::readMovie(healthy);
    if (!movie.ok || movie.moovOffset < 0)
        return false;
    // QFile::copy does not overwrite, so a damaged file left without its healthy twin has to go
    // first.
    QFile::remove(damaged);
    if (!QFile::copy(healthy, damaged))
        return false;
    QFile cut(damaged);
    // ffmpeg writes the moov after the media data unless told otherwise, so a cut at its offset
    // takes the index away and leaves the frames whole.
    return cut.resize(movie.moovOffset);
}

// Starts a new peak: what came before (making the file, reading its tables) is not counted.
void resetPeakRss() {
    // On Linux, writing 5 here sets the peak back to what is resident now, not to zero, so memory
    // still held from before remains in later figures.
    QFile f("/proc/self/clear_refs");
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
}

// Reads the kernel's high-water mark: "VmHWM:   5120 kB" loses its six-character key, is trimmed
// to "5120 kB" and gives 5120. The result is -1 when the file or the line is missing.
long peakRssKiB() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

// Scans the file (and rebuilds it with its healthy twin as the sample) three times.
int measure(const QString& folder, const QString& name, const QString& x264Params) {
    const QString healthy = folder + "/" + name + "_source.mp4";
    const QString damaged = folder + "/" + name + ".mp4";
    if (!makeSource(healthy, damaged, x264Params)) {
        std::fprintf(stderr, "could not make the test file\n");
        return 1;
    }
    const testsupport::OracleMovie sample = testsupport::readMovie(healthy);
    {
        // Reads the file through in 4 MiB pieces so that the first run finds it in the page cache
        // like the later ones.
        QFile warm(damaged);
        warm.open(QIODevice::ReadOnly);
        while (!warm.read(1 << 22).isEmpty()) {
        }
    }
    const double mb = double(QFileInfo(damaged).size()) / 1e6;

    // Rates keep the highest of the three runs, and so do the peaks, so speed is the best case and
    // memory the worst.
    double bestScan = 0, bestBoth = 0;
    long scanPeak = 0, bothPeak = 0;
    int videoLines = 0;
    for (int run = 0; run < 3; ++run) {
        resetPeakRss();
        {
            QVideoRepairThread t;
            testsupport::prepareFile(t, damaged);
            QElapsedTimer clock;
            clock.start();
            ScanMdatSamples(t, damaged);
            const double s = double(clock.nsecsElapsed()) / 1e9;
            // The log is closed after the clock is read but before readLogFrames() opens it by
            // path.
            t.logHandle.close();
            bestScan = std::max(bestScan, mb / s);
            // Cleared in each run, so the printed count is that of the last scan and not the sum
            // of three.
            videoLines = 0;
            // Taken before the log is read back, which would otherwise add its own memory to the
            // scan's peak.
            scanPeak = std::max(scanPeak, peakRssKiB());
            for (const LogFrame& f : readLogFrames(t.logFilePath))
                videoLines += f.video;
        }
        resetPeakRss();
        {
            QVideoRepairThread t;
            testsupport::prepareFile(t, damaged);
            QElapsedTimer clock;
            clock.start();
            t.referenceFile.open(healthy);
            t.referenceFileSize = uint64_t(t.referenceFile.size());
            // Position and size of the sample's moov come from the tables read before timing, and
            // must be set before ReadReferenceParameters() uses them.
            t.scanPos = uint64_t(sample.mvhdTypeOffset);
            t.moovSize = sample.moovSize;
            ReadReferenceParameters(t);
            ScanMdatSamples(t, damaged);
            // Here closing belongs to the timed work, because the rebuild reads the log by its
            // path.
            t.logHandle.close();
            // This flag is not a member of t, so a new thread object does not clear it between
            // runs.
            outputWritten = false;
            const bool ok = RebuildMoovFromLog(t, t.logFilePath);
            const double s = double(clock.nsecsElapsed()) / 1e9;
            if (!ok) {
                std::fprintf(stderr, "rebuild failed\n");
                return 1;
            }
            bestBoth = std::max(bestBoth, mb / s);
            bothPeak = std::max(bothPeak, peakRssKiB());
            QFile::remove(t.workFolder + "/" + t.fileName);
        }
    }
    std::printf("%s: file %.0f MB, %d of %d video frames logged\n", qPrintable(name), mb, videoLines,
                sample.track("vide") ? int(sample.track("vide")->samples.size()) : 0);
    std::printf("scan: %.0f MB/s; scan + rebuild: %.0f MB/s (best of 3, warm cache)\n", bestScan, bestBoth);
    std::printf("peak resident memory: scan %ld KiB, scan + rebuild %ld KiB\n", scanPeak, bothPeak);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: avc_scan_bench <folder>\n");
        return 2;
    }
    const QString folder = QString::fromLocal8Bit(argv[1]);
    // Access unit delimiters, as most cameras write them; then the same without (plain mode).
    return measure(folder, "avc_scan_bench", "aud=1") | measure(folder, "avc_scan_bench_plain", "aud=0");
}
