#pragma once
// Container rebuilders' test set-up, on top of RepairJob: the thread as the per-file
// driver leaves it, plus the MKV path's sample flag.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "video/engine/tests/repair_job.h"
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
    mtsRebuilt = false;
    RepairJob job(damagedPath, samplePath);
    // Hand the job's thread over: a thread made and dropped here would raise the stop flag.
    PreparedRepair r{std::move(job.thread), job.output};
    r.thread->mkvReferenceOpen = r.thread->referenceFile.isOpen();
    return r;
}

inline QString damagedCopy(const QString& source, const QString& name) { return RepairJob::damagedCopy(source, name); }

// Overwrites count random bytes at random places (same seed, same damage).
inline QByteArray mutate(QByteArray bytes, int count, uint32_t seed) {
    QRandomGenerator rng(seed);
    for (int i = 0; i < count && !bytes.isEmpty(); ++i)
        bytes[int(rng.bounded(uint32_t(bytes.size())))] = char(rng.bounded(256u));
    return bytes;
}

}  // namespace testsupport
