// Time of a full AVI rebuild (header scan, chunk scan with scan log, writing), warm cache.
// Usage: avi_rebuild_bench [damaged.avi]; without a file it makes a ~150 MB AVI with ffmpeg in /tmp.
#include "video/engine/avi_rebuild.h"
#include "video/engine/video_repair_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>

// Times RepairAvi() alone, three times on the same input, each with a new QVideoRepairThread whose
// folder, log and input are set up before the clock starts. Exit code 1 means ffmpeg could not
// make the input, 2 that a rebuild failed.
int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    // Holds the generated AVI, the log and the work folder, and is deleted with its contents when
    // main returns.
    QTemporaryDir dir;
    QString path = argc > 1 ? QString::fromLocal8Bit(argv[1]) : dir.path() + QStringLiteral("/bench.avi");
    if (argc <= 1) {
        const int rc = QProcess::execute(QStringLiteral("ffmpeg"),
            {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc2=size=640x480:rate=25:duration=60",
             "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=60", "-c:v", "mpeg4", "-vtag",
             "DIVX", "-q:v", "1", "-c:a", "pcm_s16le", path});
        if (rc != 0)
            return 1;
    }
    // A start value far above a real run's seconds, so the first run replaces it.
    double best = 1e9;
    for (int run = 0; run < 3; ++run) {
        QVideoRepairThread t;
        t.workFolder = dir.path() + QStringLiteral("/Repaired");
        // The folder must exist before the log can be created in it.
        QDir().mkpath(t.workFolder);
        t.logFilePath = t.workFolder + QStringLiteral("/logFile.txt");
        t.logHandle.create(t.logFilePath);
        t.damagedFile.open(path);
        t.fileName = QStringLiteral("out.avi");
        QElapsedTimer timer;
        timer.start();
        const bool ok = RepairAvi(t, true);
        best = std::min(best, double(timer.nsecsElapsed()) / 1e9);
        if (!ok)
            return 2;
    }
    const double mb = double(QFileInfo(path).size()) / 1e6;
    std::printf("AVI rebuild of %.0f MB: %.2f s, %.0f MB/s (best of 3, warm cache)\n", mb, best, mb / best);
    return 0;
}
