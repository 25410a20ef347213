// Time of the repair driver's own searches, with handlers that do nothing: the
// movie-box search that finds nothing in a large ISO file (box walk, tail scan, head
// scan) and the AVI audio-chunk search over the first tenth of a file, plus how many
// progress signals each one sends.
// Usage: driver_search_bench [size GiB of the sparse ISO file, default 8] [folder, default /tmp]
#include "video/engine/video_repair_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <cstdio>

namespace {

struct Measure {
    double seconds = 0;
    int progressSignals = 0;
};

Measure runOnce(const QString& path) {
    QVideoRepairThread thread;
    VideoHandlers& h = thread.handlers;
    h.containers.RepairAvi = [](QVideoRepairThread&, bool) { return false; };
    h.iso.RebuildMoovFromLog = [](QVideoRepairThread&, const QString&) { return false; };
    Measure m;
    QObject::connect(&thread, &QVideoRepairThread::setProgressvalue, [&m](unsigned long) { ++m.progressSignals; });
    QElapsedTimer t;
    t.start();
    thread.RepairFiles({path}, QString());
    m.seconds = static_cast<double>(t.nsecsElapsed()) / 1e9;
    return m;
}

bool makeSparse(const QString& path, qint64 size) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.resize(size);
}

// Written data, so the search reads the page cache rather than the kernel's zero pages.
bool makeFilled(const QString& path, qint64 size) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray chunk(1 << 20, '\0');
    for (int i = 0; i < chunk.size(); ++i)
        chunk[i] = static_cast<char>((i * 131) >> 3);
    for (qint64 done = 0; done < size; done += chunk.size())
        if (f.write(chunk) != chunk.size())
            return false;
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const qint64 gib = argc > 1 ? std::atoll(argv[1]) : 8;
    const QString folder = (argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp")) +
                           QStringLiteral("/driver_search_bench");
    QDir().mkpath(folder);
    const QString iso = folder + QStringLiteral("/nothing.mp4");
    const QString avi = folder + QStringLiteral("/zeros.avi");
    if (!makeSparse(iso, gib << 30) || !makeFilled(avi, qint64(1) << 30))
        return 1;
    const Measure a = runOnce(iso);
    std::printf("ISO search, %lld GiB, no movie box: %.3f s, %d progress signals\n", static_cast<long long>(gib),
                a.seconds, a.progressSignals);
    runOnce(avi);  // warm the page cache
    const Measure b = runOnce(avi);
    std::printf("AVI audio-chunk search, 1 GiB written file (107374182 positions, warm cache): %.3f s, %d progress signals\n", b.seconds,
                b.progressSignals);
    QDir(folder).removeRecursively();
    return 0;
}
