#pragma once
// The photo program's repair worker: runs one of the main window's job bodies per start
// and tells the window whether the run completed or was stopped.
#include "photo/engine/save_file.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

// The job bodies the worker runs; the main window implements them. Called on the worker
// thread; each returns when its work is done or stopRequested is set.
class PhotoRepairJobs {
public:
    virtual ~PhotoRepairJobs() = default;
    virtual void RepairProcess() = 0;
    virtual void RepairJpegWithSample() = 0;
    virtual void RepairHeicWithSample() = 0;
};

class QRepairThread : public QThread {
    Q_OBJECT
public:
    explicit QRepairThread(QObject* parent = nullptr);
    // Asks a running job body to stop and waits for it to return.
    ~QRepairThread() override;

    // Set by the main window before every start.
    void SetOwner(PhotoRepairJobs* owner) { owner_ = owner; }
    PhotoRepairJobs* Owner() const { return owner_; }

    // Starts the thread at low priority, or only wakes it when it is still running.
    void StartOrWake();

signals:
    void InitPrgBar();
    void ClosePrgBar();
    void StepPrgValue();
    void SetProgressRange(unsigned long range);
    void SetProgressValue(unsigned long value);
    void SetStopButton(bool enabled);
    void ImageShow(int row);
    // Exactly one of these two ends every run. Connect each once (when the window is built,
    // or with Qt::UniqueConnection): every extra connection runs the slot once more per run.
    void ProcessCompleted();
    void AbortProcess();

protected:
    void run() override;

private:
    QMutex mutex_;
    QWaitCondition condition_;
    PhotoRepairJobs* owner_ = nullptr;
    SaveFile saveFile_;
};
