// Per-file repair driver.
#include "video/engine/video_repair_thread.h"

void QVideoRepairThread::RepairFiles(QStringList files, QString referencePath) {
    Q_UNUSED(files);
    Q_UNUSED(referencePath);
}
