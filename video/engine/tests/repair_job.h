#pragma once
// A damaged file set up for a container rebuilder the way the per-file driver leaves
// it: damaged file and sample open, work folder made, scan log created, names and sizes set.
#include "tests/support/media.h"
#include "video/engine/video_repair_thread.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

namespace testsupport {

struct RepairJob {
    std::unique_ptr<QVideoRepairThread> thread = std::make_unique<QVideoRepairThread>();
    QString output;  // where the repaired file must appear

    RepairJob(const QString& damagedPath, const QString& samplePath = QString()) {
        QVideoRepairThread& t = *thread;
        workRootPath = scratchDir();
        t.workFolder = workRootPath + QStringLiteral("/Repaired");
        QDir().mkpath(t.workFolder);
        t.logFilePath = t.workFolder + QStringLiteral("/logFile.txt");
        load(damagedPath, samplePath);
    }
    // Sets up the next file in the same work folder, as the driver does per file.
    void load(const QString& damagedPath, const QString& samplePath = QString(),
              size_t window = ByteReader::kDefaultWindow) {
        QVideoRepairThread& t = *thread;
        stopFlag = false;
        repairedVideoPaths.clear();
        const QFileInfo info(damagedPath);
        t.logHandle.create(t.logFilePath);
        t.damagedFile.open(damagedPath, window);
        t.fileName = info.fileName();
        currentFilePath = info.path() + QLatin1Char('/') + info.fileName();
        currentFileSize = info.size();
        t.damagedFileSize = uint64_t(info.size());
        t.referenceFile.close();
        if (!samplePath.isEmpty() && t.referenceFile.open(samplePath))
            t.referenceFileSize = uint64_t(t.referenceFile.size());
        output = t.workFolder + QLatin1Char('/') + t.fileName;
        QFile::remove(output);
    }
    QVideoRepairThread& operator*() { return *thread; }

    // A copy of a healthy file in its own scratch folder, ready to be damaged.
    static QString damagedCopy(const QString& source, const QString& name) {
        const QString path = scratchDir() + QLatin1Char('/') + name;
        QFile::remove(path);
        if (!QFile::copy(source, path))
            return {};
        QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
        return path;
    }

    // The driver's look for a 4-byte code in the first `limit` bytes of the damaged file.
    bool damagedHolds(const QByteArray& code, int64_t limit) const {
        return readAll(thread->damagedFile.path()).left(int(limit)).contains(code);
    }
};

}  // namespace testsupport
