// Time of the first marker scan over a large photo, warm cache.
// Usage: jpeg_scan_bench [width, default 6000] [height, default 4000] [folder, default /tmp]
#include "photo/engine/jpg_repair.h"

#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <random>

// Writes a noise picture, has cjpeg turn it into a JPEG, then times ScanJpegFile on it five times
// and prints the best run. Each run takes a new engine, clears the state, opens the file and sets
// the global file size before the clock starts, so the clock covers the scan alone.
int main(int argc, char** argv) {
    const int width = argc > 1 ? std::atoi(argv[1]) : 6000;
    const int height = argc > 2 ? std::atoi(argv[2]) : 4000;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("/tmp");
    const QString ppm = folder + QStringLiteral("/jpeg_scan_bench.ppm");
    const QString jpg = folder + QStringLiteral("/jpeg_scan_bench.jpg");
    {
        // Noise, so the scan data is large and full of stuffed 0xFF bytes.
        QFile f(ppm);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        f.write(QStringLiteral("P6 %1 %2 255\n").arg(width).arg(height).toLatin1());
        // The fixed seed gives the same noise for the same width and height, so runs can be
        // compared.
        std::mt19937 rng(1);
        QByteArray row(width * 3, '\0');
        for (int y = 0; y < height; ++y) {
            for (auto& c : row)
                c = static_cast<char>(rng());
            f.write(row);
        }
    }
    if (QProcess::execute(QStringLiteral("cjpeg"), {"-quality", "95", "-outfile", jpg, ppm}) != 0)
        return 1;
    QFile::remove(ppm);

    // The scanner stops early unless a batch counts as running.
    gState.batchRunning = 1;
    double best = 1e9;
    for (int run = 0; run < 5; ++run) {
        jpg_repair engine;
        engine.ResetState();
        gState.currentFile.open(jpg);
        gState.fileSize = jpg_repair::FileSize(gState.currentFile);
        QElapsedTimer t;
        t.start();
        engine.ScanJpegFile(jpg, gState.currentFile, 0);
        // The fastest run is the one least disturbed by other work.
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    const double mib = gState.fileSize / 1048576.0;
    // 20 MiB scanned in 10 ms prints as 2000 MiB/s.
    std::printf("file %.1f MiB, %zu segments, best scan %.1f ms, %.0f MiB/s\n", mib, gState.segmentList.size(), best,
                mib / (best / 1000.0));
    QFile::remove(jpg);
    return 0;
}
