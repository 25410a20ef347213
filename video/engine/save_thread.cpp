#include "video/engine/save_thread.h"

#include "video/engine/worker_control.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>

QSaveThread::QSaveThread(QObject* parent) : QThread(parent) { stopFlag = false; }

QSaveThread::~QSaveThread() {
    stopAndJoinWorker(*this, waitCondition);
}

void QSaveThread::StartProcess(QStringList files, QString folder) {
    QMutexLocker lock(&mutex);
    fileList = std::move(files);
    destination = std::move(folder);
    qDebug() << fileList;
    startOrStopWorker(*this, waitCondition);
}

void QSaveThread::run() {
    QMutexLocker lock(&mutex);
    for (int i = 0; i < fileList.size(); ++i) {
        const QString source = fileList.at(i);
        qDebug() << source;
        emit ProgressValue(static_cast<unsigned int>(i));
        const QString target = destination + QLatin1Char('/') + QFileInfo(source).fileName();
        // QFile::copy never replaces an existing target, so a second file of the same
        // name fails here and the first one stays.
        const bool saved = QFile::copy(source, target);
        emit FileSaveResult(source, target, saved);
    }
    emit ProgressFinish();
}
