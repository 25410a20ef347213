/*
 * Runs QRepairThread against fake job bodies and checks which job ran and which signal ended the
 * run. The mode and stop flags live in the shared gState, so they are set before a run starts.
 * Each test then wakes the thread and waits for it, either by an explicit wait or through its
 * destructor, before reading the results.
 */
#include "photo/state/global_state.h"
#include "photo/engine/repair_thread.h"

#include <QSignalSpy>
#include <QStringList>
#include <atomic>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Stand-in job bodies of the main window: they record which ran and can act as a user
// pressing Stop mid-run.
class FakeJobs : public PhotoRepairJobs {
public:
    QStringList ran;
    std::function<void()> during;
    void RepairProcess() override { record("batch"); }
    void RepairJpegWithSample() override { record("jpeg sample"); }
    void RepairHeicWithSample() override { record("heic sample"); }

private:
    void record(const char* job) {
        ran += job;
        // Calling an empty std::function throws, so a test that sets no hook skips it.
        if (during)
            during();
    }
};

class RepairThread : public ::testing::Test {
protected:
    void SetUp() override {
        gState.stopRequested = 0;
        gState.jpegSampleMode = 0;
        gState.heicSampleMode = 0;
        thread.SetOwner(&jobs);
    }
    void TearDown() override {
        gState.stopRequested = 0;
        gState.jpegSampleMode = 0;
        gState.heicSampleMode = 0;
    }
    void runOnce() {
        thread.StartOrWake();
        // A failed assertion here leaves only this helper; the test body carries on.
        ASSERT_TRUE(thread.wait(10000));
    }
    // Declared before the thread so that it is destroyed after it: the thread holds a pointer to
    // it.
    FakeJobs jobs;
    QRepairThread thread;
    QSignalSpy completed{&thread, &QRepairThread::ProcessCompleted};
    QSignalSpy aborted{&thread, &QRepairThread::AbortProcess};
};

TEST_F(RepairThread, RunsTheJobOfTheModeAndCompletesOncePerRun) {
    struct Case { int jpeg; int heic; const char* job; };
    // With both flags set, the JPEG sample job wins over the HEIC one.
    const Case cases[] = {{0, 0, "batch"}, {1, 0, "jpeg sample"}, {0, 1, "heic sample"}, {1, 1, "jpeg sample"}};
    int runs = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.job);
        gState.jpegSampleMode = c.jpeg;
        gState.heicSampleMode = c.heic;
        jobs.ran.clear();
        runOnce();
        ++runs;
        EXPECT_EQ(jobs.ran, QStringList{c.job});
        EXPECT_EQ(completed.count(), runs);
        EXPECT_EQ(aborted.count(), 0);
    }
}

TEST_F(RepairThread, StopEndsTheRunWithAbort) {
    jobs.during = [] { gState.stopRequested = 1; };
    runOnce();
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(completed.count(), 0);

    // Already stopped when the run starts: the body returns at once, still an abort.
    jobs.during = nullptr;
    runOnce();
    // The list is not cleared between runs, so 2 means the body was entered on the stopped run
    // too.
    EXPECT_EQ(jobs.ran.size(), 2);
    EXPECT_EQ(aborted.count(), 2);
    EXPECT_EQ(completed.count(), 0);

    gState.stopRequested = 0;
    runOnce();
    EXPECT_EQ(completed.count(), 1);
    EXPECT_EQ(aborted.count(), 2);
}

TEST(RepairThreadLifetime, DestroyingTheThreadWaitsForTheRunningJob) {
    gState.stopRequested = 0;
    gState.jpegSampleMode = 0;
    gState.heicSampleMode = 0;
    std::atomic<bool> started{false}, finished{false};
    FakeJobs jobs;
    jobs.during = [&] {
        started = true;
        QThread::msleep(200);
        finished = true;
    };
    auto thread = std::make_unique<QRepairThread>();
    thread->SetOwner(&jobs);
    thread->StartOrWake();
    // Without this wait the destructor could come before the job had begun, and the check would
    // prove nothing.
    while (!started)
        QThread::msleep(1);
    // The job still has most of its 200 ms to sleep, so finished is true only if destruction
    // blocks until it ends.
    thread.reset();
    EXPECT_TRUE(finished);
}

}  // namespace
