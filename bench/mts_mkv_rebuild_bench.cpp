// Throughput of the MTS and MKV/WebM rebuilds over a long input, warm cache.
// Usage: mts_mkv_rebuild_bench <file.mts|file.mkv|file.webm> [copies, default 200] [folder, default /tmp]
//        [zero MB, default 0]
// The input is repeated `copies` times back to back, which keeps it a valid stream of
// packets (MTS) or a run of clusters (MKV) the scans must walk through. With zero MB, that
// much zero-filled damage sits in the middle, which the MTS scan must resync across.
#include "platform/work_base.h"
#include "video/engine/mkv_rebuild.h"
#include "video/engine/mts_rebuild.h"
#include "video/engine/video_repair_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <file.mts|file.mkv|file.webm> [copies] [folder]\n", argv[0]);
        return 2;
    }
    const QString source = QString::fromLocal8Bit(argv[1]);
    const int copies = argc > 2 ? std::atoi(argv[2]) : 200;
    const QString folder = argc > 3 ? QString::fromLocal8Bit(argv[3]) : QStringLiteral("/tmp");
    const int zeroMb = argc > 4 ? std::atoi(argv[4]) : 0;
    const QString suffix = QFileInfo(source).suffix().toLower();
    const QString input = folder + QStringLiteral("/mts_mkv_bench_in.") + suffix;
    const QString work = folder + QStringLiteral("/mts_mkv_bench_work");
    {
        QFile in(source), out(input);
        if (!in.open(QIODevice::ReadOnly) || !out.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        const QByteArray bytes = in.readAll();
        const QByteArray zeros(1 << 20, '\0');
        for (int i = 0; i < copies; ++i) {
            out.write(bytes);
            if (i == copies / 2)
                for (int k = 0; k < zeroMb; ++k)
                    out.write(zeros);
        }
    }
    QDir().mkpath(work);

    double best = 0;
    int64_t size = 0, written = 0;
    for (int run = 0; run < 3; ++run) {
        QVideoRepairThread t;
        t.workFolder = work;
        t.fileName = QStringLiteral("out.") + suffix;
        t.logFilePath = work + QStringLiteral("/logFile.txt");
        t.logHandle.create(t.logFilePath);
        t.damagedFile.open(input);
        size = t.damagedFile.size();
        QElapsedTimer timer;
        timer.start();
        const bool ok = suffix == QLatin1String("mts") ? RebuildMts(t) : RepairMkv(t, size, t.damagedFile);
        const double s = double(timer.nsecsElapsed()) / 1e9;
        if (!ok) {
            std::fprintf(stderr, "rebuild failed\n");
            return 1;
        }
        written = QFileInfo(work + QLatin1Char('/') + t.fileName).size();
        best = std::max(best, double(size) / s / 1e6);
    }
    std::printf("%s rebuild of %.1f MB (%.1f MB written): %.0f MB/s (best of 3, warm cache)\n",
                qPrintable(suffix), double(size) / 1e6, double(written) / 1e6, best);
    QFile::remove(input);
    QDir(work).removeRecursively();
    return 0;
}
