#include "photo/engine/repair_thread.h"

#include "photo/engine/decoder_log.h"
#include "photo/state/global_state.h"

// Proving and previewing damaged photos makes the decoders talk; that goes to the run log.
QRepairThread::QRepairThread(QObject* parent) : QThread(parent) { decoderlog::install(); }

QRepairThread::~QRepairThread() {
    // A job still running would otherwise keep its owner waiting for the whole batch.
    if (isRunning())
        gState.stopRequested = 1;
    condition_.wakeOne();
    wait();
}

void QRepairThread::StartOrWake() {
    QMutexLocker lock(&mutex_);
    if (isRunning())
        condition_.wakeOne();
    else
        start(QThread::LowPriority);
}

void QRepairThread::run() {
    QMutexLocker lock(&mutex_);
    if (owner_) {
        if (gState.jpegSampleMode != 0)
            owner_->RepairJpegWithSample();
        else if (gState.heicSampleMode != 0)
            owner_->RepairHeicWithSample();
        else
            owner_->RepairProcess();
    }
    if (gState.stopRequested != 0) {
        lock.unlock();
        quit();
        emit AbortProcess();
        return;
    }
    emit ProcessCompleted();
}
