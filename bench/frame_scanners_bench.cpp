// Throughput of the three frame scanners over data that holds no frame, where each of
// them reads byte by byte from start to end (their worst case), warm cache.
// Usage: frame_scanners_bench [size MiB, default 128] [folder, default /tmp]
#include "video/engine/video_repair_thread.h"
#include "video/mp4/frame_scanners.h"

#include <QCoreApplication>
#include "random_file.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int64_t mib = argc > 1 ? std::atoll(argv[1]) : 128;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp");
    const QString path = folder + QStringLiteral("/frame_scanners_bench.bin");
    const QString logPath = folder + QStringLiteral("/frame_scanners_bench.log");
    if (!writeRandomFile(path, mib, true))
        return 1;
    const struct {
        const char* name;
        bool (*scan)(QVideoRepairThread&);
    } scanners[] = {{"Motion-JPEG", ScanMjpegFrames}, {"MPEG-4", ScanMpeg4Frames}, {"ProRes", ScanProResFrames}};
    for (const auto& s : scanners) {
        double best = 0;
        for (int run = 0; run < 3; ++run) {
            QVideoRepairThread t;
            t.damagedFile.open(path);
            t.damagedFileSize = static_cast<uint64_t>(t.damagedFile.size());
            scanBudget = t.damagedFile.size();
            t.logHandle.create(logPath);
            QElapsedTimer timer;
            timer.start();
            s.scan(t);
            const double secs = static_cast<double>(timer.nsecsElapsed()) / 1e9;
            best = std::max(best, static_cast<double>(t.damagedFileSize) / secs / 1e6);
        }
        std::printf("%-12s scan over %lld MiB without frames: %.0f MB/s (best of 3, warm cache)\n", s.name,
                    static_cast<long long>(mib), best);
    }
    QFile::remove(path);
    QFile::remove(logPath);
    return 0;
}
