#pragma once
// Sets up a QVideoRepairThread the way the per-file driver leaves it before it calls a
// container rebuilder: damaged file (and sample) open read-only, work folder and empty
// scan log created, file name, path and size recorded, run flags cleared.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <memory>

namespace testsupport {

struct PreparedRepair {
    std::unique_ptr<QVideoRepairThread> thread = std::make_unique<QVideoRepairThread>();
    QString outputPath;
};

inline PreparedRepair prepareRepair(const QString& damagedPath, const QString& samplePath = QString()) {
    PreparedRepair r;
    QVideoRepairThread& t = *r.thread;
    stopFlag = false;
    mtsRebuilt = false;
    repairedVideoPaths.clear();
    const QFileInfo info(damagedPath);
    workRootPath = scratchDir();
    t.workFolder = workRootPath + QStringLiteral("/Repaired");
    QDir().mkpath(t.workFolder);
    t.logFilePath = t.workFolder + QStringLiteral("/logFile.txt");
    t.logHandle.create(t.logFilePath);
    t.damagedFile.open(damagedPath);
    t.fileName = info.fileName();
    currentFilePath = info.path() + QLatin1Char('/') + info.fileName();
    currentFileSize = info.size();
    t.damagedFileSize = uint64_t(info.size());
    if (!samplePath.isEmpty() && t.referenceFile.open(samplePath)) {
        t.mkvReferenceOpen = true;
        t.referenceFileSize = uint64_t(t.referenceFile.size());
    }
    r.outputPath = t.workFolder + QLatin1Char('/') + t.fileName;
    return r;
}

// A copy of a healthy file in its own scratch folder, ready to be damaged.
inline QString damagedCopy(const QString& source, const QString& name) {
    const QString path = scratchDir() + QLatin1Char('/') + name;
    return copyFile(source, path) ? path : QString();
}

// Overwrites count random bytes at random places (same seed, same damage).
inline QByteArray mutate(QByteArray bytes, int count, uint32_t seed) {
    QRandomGenerator rng(seed);
    for (int i = 0; i < count && !bytes.isEmpty(); ++i)
        bytes[int(rng.bounded(uint32_t(bytes.size())))] = char(rng.bounded(256u));
    return bytes;
}

}  // namespace testsupport
