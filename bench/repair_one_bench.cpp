// One repair of one damaged video through the whole per-file driver, as the program runs it
// (rebuild, verdict, output in <folder>/Repaired), and nothing else: a whole process to time
// from outside beside `ffmpeg -c copy` of the same damaged file. Prints the result line.
// Usage: repair_one_bench <damaged> <folder> [sample]
#include "video/engine/video_repair_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <cstdio>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 3) {
        std::fprintf(stderr, "usage: repair_one_bench <damaged> <folder> [sample]\n");
        return 2;
    }
    const QString damaged = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    const QString folder = QString::fromLocal8Bit(argv[2]);
    const QString sample = argc > 3 ? QFileInfo(QString::fromLocal8Bit(argv[3])).absoluteFilePath() : QString();
    QDir().mkpath(folder);
    // Each run starts clean: an output left by the run before is not this run's.
    QDir(folder + QStringLiteral("/Repaired")).removeRecursively();
    QVideoRepairThread::SetDestinationPath(folder);
    advanceRepairMode = !sample.isEmpty();
    bool repaired = false;
    QString kept;
    {
        QVideoRepairThread thread;
        QObject::connect(&thread, &QVideoRepairThread::WriteStatus,
                         [&](bool r, bool second, QString, bool) { repaired = r || second; });
        QObject::connect(&thread, &QVideoRepairThread::WriteAVIFileStatus, [&](bool r, QString) { repaired = r; });
        QObject::connect(&thread, &QVideoRepairThread::NotChecked, [&](QString) { kept = QStringLiteral(" unchecked"); });
        thread.RepairFiles({damaged}, sample);
    }
    std::printf("%s: %s%s\n", qPrintable(QFileInfo(damaged).fileName()), repaired ? "repaired" : "not repaired",
                qPrintable(kept));
    return repaired ? 0 : 1;
}
