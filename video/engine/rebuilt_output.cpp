#include "video/engine/rebuilt_output.h"

#include "video/engine/video_repair_thread.h"

#include <QFile>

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
