// The save thread copies results to the chosen folder and reports each file.
#include "video/engine/save_thread.h"

#include "tests/support/media.h"

#include <QDir>
#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Runs the save thread on small scratch files and checks both the copies on disk and the signals
// sent along the way. Each scenario uses a new SaveRun, whose spies are attached before the start,
// so the recorded lists hold that run alone. The thread is declared first because the spies'
// initialisers take its address.
struct SaveRun {
    QSaveThread thread;
    QSignalSpy progress{&thread, &QSaveThread::ProgressValue};
    QSignalSpy finished{&thread, &QSaveThread::ProgressFinish};
    QSignalSpy results{&thread, &QSaveThread::FileSaveResult};

    void run(const QStringList& files, const QString& destination) {
        thread.StartProcess(files, destination);
        ASSERT_TRUE(finished.wait(30000));
        // The finish signal comes from a thread that may still be running; waiting for its end
        // lets the spies be read and the QThread be destroyed. A failed ASSERT leaves only this
        // function, so the caller's checks still run.
        ASSERT_TRUE(thread.wait(30000));
    }
    QList<bool> saved() const {
        QList<bool> out;
        for (const auto& r : results)
            out << r.at(2).toBool();
        return out;
    }
    QList<unsigned> indices() const {
        QList<unsigned> out;
        for (const auto& p : progress)
            out << p.at(0).toUInt();
        return out;
    }
};

QString makeFile(const QString& folder, const QString& name, const QByteArray& bytes) {
    QDir().mkpath(folder);
    const QString path = folder + "/" + name;
    // EXPECT, since ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(writeAll(path, bytes));
    return path;
}

TEST(SaveThread, CopiesEachFileAndReportsIt) {
    const QString work = scratchDir();
    const QString dest = scratchDir();
    const QString a = makeFile(work, "a.mp4", "first video");
    const QString b = makeFile(work, "b.avi", "second video");
    SaveRun s;
    s.run({a, b}, dest);
    EXPECT_EQ(readAll(dest + "/a.mp4"), QByteArray("first video"));
    EXPECT_EQ(readAll(dest + "/b.avi"), QByteArray("second video"));
    EXPECT_EQ(s.indices(), (QList<unsigned>{0, 1}));
    EXPECT_EQ(s.saved(), (QList<bool>{true, true}));
    EXPECT_EQ(s.results.at(1).at(1).toString(), dest + "/b.avi");
    EXPECT_EQ(s.finished.size(), 1);
}

TEST(SaveThread, FailedCopiesAreReportedAndTheRunGoesOn) {
    const QString dest = scratchDir();
    // Separate scratch folders keep the equal names apart until both files meet in dest.
    const QString a1 = makeFile(scratchDir(), "same.mp4", "from the first folder");
    const QString a2 = makeFile(scratchDir(), "same.mp4", "from the second folder");
    const QString notAFolder = makeFile(scratchDir(), "plain.txt", "x");
    const QString missing = scratchDir() + "/missing.mp4";
    {
        // Two files of one name: the second fails and the first stays.
        SaveRun s;
        s.run({a1, a2, missing}, dest);
        EXPECT_EQ(readAll(dest + "/same.mp4"), QByteArray("from the first folder"));
        EXPECT_EQ(s.saved(), (QList<bool>{true, false, false}));
        EXPECT_EQ(s.indices(), (QList<unsigned>{0, 1, 2}));
    }
    {
        // A destination that cannot take files.
        SaveRun s;
        // The parent is a plain file, so no folder can exist there; a1 itself is readable, which
        // leaves the destination as the cause.
        s.run({a1}, notAFolder + "/sub");
        EXPECT_EQ(s.saved(), QList<bool>{false});
        EXPECT_EQ(s.finished.size(), 1);
    }
    {
        SaveRun s;
        // An empty list must still signal the finish, or run would time out.
        s.run({}, dest);
        EXPECT_TRUE(s.progress.isEmpty());
        EXPECT_TRUE(s.results.isEmpty());
        EXPECT_EQ(s.finished.size(), 1);
    }
}

}  // namespace
