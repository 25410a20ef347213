#pragma once
// The start and stop protocol the video program's two worker threads share: a start
// request while a run is still going stops it instead of queueing a second one, and
// destroying a worker stops its run and waits for it.
#include "video/engine/video_state.h"

#include <QThread>
#include <QWaitCondition>

inline void startOrStopWorker(QThread& thread, QWaitCondition& wake) {
    if (thread.isRunning()) {
        stopFlag = true;
        wake.wakeOne();
    } else {
        thread.start(QThread::LowPriority);
    }
}

inline void stopAndJoinWorker(QThread& thread, QWaitCondition& wake) {
    stopFlag = true;
    wake.wakeOne();
    thread.wait();
}
