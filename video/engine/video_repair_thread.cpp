#include "video/engine/video_repair_thread.h"

QVideoRepairThread::QVideoRepairThread(QObject* parent) : QThread(parent) { stopFlag = false; }

QVideoRepairThread::~QVideoRepairThread() {
    stopFlag = true;
    waitCondition.wakeOne();
    wait();
}

void QVideoRepairThread::StartProcess(QStringList files, int mode) {
    QMutexLocker lock(&mutex);
    fileList = std::move(files);
    runMode = static_cast<uint8_t>(mode);
    if (isRunning()) {
        stopFlag = true;
        waitCondition.wakeOne();
    } else {
        start(QThread::LowPriority);
    }
}

void QVideoRepairThread::SetReferenceFile(QString path) { referenceFilePath = std::move(path); }

void QVideoRepairThread::run() {
    QMutexLocker lock(&mutex);
    busyFlag = true;
    if (stopFlag) {
        emit ProcessAborted();
    } else {
        // The run works on copies: the GUI may change the originals meanwhile.
        const QStringList files = fileList;
        const QString reference = referenceFilePath;
        RepairFiles(files, reference);
        if (stopFlag)
            emit ProcessAborted();
        else
            emit RepairFinish();
    }
    stopFlag = false;
    busyFlag = false;
}

void QVideoRepairThread::setStageRange(unsigned long range) {
    progress.reset(range);
    emit SetProgressBarRange(range);
}

void QVideoRepairThread::reportProgress(unsigned long value) {
    if (progress.shouldReport(value))
        emit setProgressvalue(value);
}
