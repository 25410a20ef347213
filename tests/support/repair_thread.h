#pragma once
// Puts a repair thread where the per-file driver has it before its first MP4 step, for
// the tests and speed programs that call a probe, a scanner or the rebuild directly.
#include "tests/support/media.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/video_suffixes.h"

#include <QDir>
#include <QFileInfo>

namespace testsupport {

// Opens the damaged file, creates the work folder and the scan log.
inline void prepareFile(QVideoRepairThread& t, const QString& damaged) {
    const QString root = scratchDir();
    workRootPath = root;
    t.workFolder = root + "/Repaired";
    QDir().mkpath(t.workFolder);
    t.logFilePath = t.workFolder + "/logFile.txt";
    t.logHandle.create(t.logFilePath);
    t.fileName = QFileInfo(damaged).fileName();
    currentFilePath = damaged;
    t.damagedFile.open(damaged);
    t.damagedFileSize = uint64_t(t.damagedFile.size());
    currentFileSize = t.damagedFile.size();
    scanBudget = currentFileSize;
    is3gpFile = videosuffixes::is3gpSuffix(QFileInfo(damaged).suffix());
    moovProbed = false;
    audioTrackPresent = false;
}

}  // namespace testsupport
