#include "video/engine/video_repair_thread.h"

#include "common/safe_files.h"
#include "video/engine/shared_paths.h"
#include "video/engine/worker_control.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QVideoRepairThread::QVideoRepairThread(QObject* parent) : QThread(parent) { stopFlag = false; }

QVideoRepairThread::~QVideoRepairThread() {
    stopAndJoinWorker(*this, waitCondition);
}

void QVideoRepairThread::StartProcess(QStringList files, int mode) {
    QMutexLocker lock(&mutex);
    fileList = std::move(files);
    runMode = static_cast<uint8_t>(mode);
    startOrStopWorker(*this, waitCondition);
}

void QVideoRepairThread::SetReferenceFile(QString path) {
    QMutexLocker lock(&sharedPathsMutex());
    referenceFilePath = std::move(path);
}

void QVideoRepairThread::SetDestinationPath(QString path) {
    QMutexLocker lock(&sharedPathsMutex());
    destinationPath = std::move(path);
}

QStringList QVideoRepairThread::CreatedWorkFolders() {
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    return record.folders;
}

void QVideoRepairThread::RemoveCreatedWorkFolders() {
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    // Something put in its place since (a link) is not ours to remove, and no link inside
    // is followed.
    for (const QString& folder : std::as_const(record.folders))
        safefiles::removeTreeNoFollow(folder);
    record.folders.clear();
}

void QVideoRepairThread::KeepCreatedWorkFolder(const QString& path) {
    const QString kept = QDir::cleanPath(QFileInfo(path).absoluteFilePath());
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    record.folders.erase(std::remove_if(record.folders.begin(), record.folders.end(),
                                        [&](const QString& f) {
                                            return QDir::cleanPath(QFileInfo(f).absoluteFilePath()) == kept;
                                        }),
                         record.folders.end());
}

void QVideoRepairThread::run() {
    QMutexLocker lock(&mutex);
    busyFlag = true;
    if (stopFlag) {
        emit ProcessAborted();
    } else {
        // The run works on copies: the GUI may change the originals meanwhile.
        const QStringList files = fileList;
        QString reference;
        {
            QMutexLocker pathsLock(&sharedPathsMutex());
            reference = referenceFilePath;
        }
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
