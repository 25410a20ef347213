#pragma once
// Puts a repair thread in the state the per-file driver leaves it in before it calls a
// moov probe, a frame scanner or the rebuild.
#include "tests/support/media.h"
#include "tests/support/mp4_oracle.h"
#include "tests/support/repair_thread.h"
#include "tests/support/video_stop_reset.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"
#include "video/mp4/scan_log.h"

#include <QDir>
#include <QFileInfo>

namespace mp4test {

using testsupport::prepareFile;

// Where the driver's box walk leaves a healthy file: scanPos on "mvhd", moovSize set.
inline bool placeOnMvhd(QVideoRepairThread& t, const QString& path) {
    const testsupport::OracleMovie movie = testsupport::readMovie(path);
    if (!movie.ok || movie.mvhdTypeOffset < 0)
        return false;
    t.scanPos = uint64_t(movie.mvhdTypeOffset);
    t.moovSize = movie.moovSize;
    t.moovPos = uint64_t(movie.moovOffset + 4);
    return true;
}

inline void openSample(QVideoRepairThread& t, const QString& sample) {
    t.referenceFile.open(sample);
    t.referenceFileSize = uint64_t(t.referenceFile.size());
    currentReferencePath = sample;
}

// Reads the sample's description as the driver has it read: sample open, on its "mvhd".
inline bool readSample(QVideoRepairThread& t, const QString& sample) {
    openSample(t, sample);
    if (!placeOnMvhd(t, sample))
        return false;
    ReadReferenceParameters(t);
    return true;
}

// Closes the scan log and rebuilds from it; the repaired file's path, or empty.
inline QString rebuildFromLog(QVideoRepairThread& t) {
    t.logHandle.close();
    outputWritten = false;
    repairedVideoPaths.clear();
    if (!RebuildMoovFromLog(t, t.logFilePath))
        return {};
    return t.workFolder + "/" + t.fileName;
}

// The scan log a perfect scanner would write for a healthy file: every sample of its
// video and sound track, in file order, from the file's own tables.
inline int writeOracleLog(const QString& healthy, ScanLogFile& log) {
    int lines = 0;
    for (const testsupport::OracleSample& s : testsupport::readMovie(healthy).samplesInFileOrder()) {
        writeFrameLine(log, s.video ? LogLineKind::Video : LogLineKind::Audio, s.offset, s.size);
        ++lines;
    }
    return lines;
}

}  // namespace mp4test
