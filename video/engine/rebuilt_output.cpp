#include "video/engine/rebuilt_output.h"

#include "video/engine/video_repair_thread.h"

#include "common/copy_range.h"

#include <QFile>
#include <algorithm>

RebuiltOutput::RebuiltOutput(const QVideoRepairThread& t) : path_(t.workFolder + QLatin1Char('/') + t.fileName) {
    created_ = file.open(path_);
    if (created_)
        repairedVideoPaths.append(path_);
}

bool RebuiltOutput::finish() {
    if (!file.isOpen())
        return false;
    return file.close() || abandon();
}

bool RebuiltOutput::abandon() {
    file.close();
    if (created_ && !stopFlag) {
        QFile::remove(path_);
        repairedVideoPaths.removeAll(path_);
    }
    return false;
}

bool CopyFileRange(ByteReader& source, OutputFile& target, uint64_t length, int64_t start) {
    if (start < 0)
        return false;
    const uint64_t available = std::min<uint64_t>(length, uint64_t(source.remaining(start)));
    return appendRange(source, start, available, target, [] { return stopFlag.load(); }) && available == length;
}
