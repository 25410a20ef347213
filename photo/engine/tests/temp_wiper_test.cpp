/*
 * Runs TempWiper on real folders and checks the disk afterwards. One test fills a work folder with
 * plain files, a hidden file and links to a scratch folder, wipes it by name and compares what is
 * left. The other aims wipes at places beyond the work base and expects the files there to keep
 * their content. Setup uses ASSERT, so no wipe runs on a half-built tree.
 */
#include "photo/engine/temp_wiper.h"
#include "platform/work_base.h"
#include "tests/support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <unistd.h>

using namespace testsupport;

namespace {

QStringList listedFiles(const QString& root) {
    QStringList out;
    QDir dir(root);
    for (const QFileInfo& e : dir.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System)) {
        // A link to a folder counts as an entry and is not entered; following it would list files
        // outside the root, or loop on a link to a parent.
        if (e.isDir() && !e.isSymLink())
            out += listedFiles(e.filePath());
        else
            out += e.filePath();
    }
    return out;
}

TEST(TempWiper, EmptiesTheTreeButLeavesFoldersHiddenFilesAndWhatLinksPointAt) {
    const QString work = platform::workFolder("RepairedFiles");
    ASSERT_FALSE(work.isEmpty());
    ASSERT_TRUE(QDir().mkpath(work + "/Thumbnail Repaired/deeper"));
    ASSERT_TRUE(writeAll(work + "/photo.jpg", "main"));
    ASSERT_TRUE(writeAll(work + "/Thumbnail Repaired/photo_[T1].jpg", "thumb"));
    ASSERT_TRUE(writeAll(work + "/Thumbnail Repaired/deeper/x.jpg", "x"));
    // The wiper leaves hidden files by design; this one would sit in every later test's
    // work folder of the run.
    const auto dropHidden = qScopeGuard([&work] { QFile::remove(work + "/.keep"); });
    ASSERT_TRUE(writeAll(work + "/.keep", "hidden"));

    const QString outside = scratchDir();
    ASSERT_TRUE(writeAll(outside + "/precious.jpg", "user data"));
    ASSERT_TRUE(QFile::link(outside, work + "/folder-link"));
    ASSERT_TRUE(QFile::link(outside + "/precious.jpg", work + "/Thumbnail Repaired/file-link.jpg"));
    // A hard link shares its data with precious.jpg, so a wipe that emptied the file before
    // removing it would show in the last check.
    ASSERT_EQ(::link(QFile::encodeName(outside + "/precious.jpg").constData(),
                     QFile::encodeName(work + "/hard-link.jpg").constData()), 0);

    TempWiper().WipeTempFolder("RepairedFiles");

    // listedFiles reports no folders, so the emptied one needs its own check.
    EXPECT_TRUE(QFileInfo(work + "/Thumbnail Repaired/deeper").isDir());
    EXPECT_EQ(listedFiles(work), QStringList{work + "/.keep"});
    EXPECT_EQ(readAll(work + "/.keep"), "hidden");
    EXPECT_EQ(readAll(outside + "/precious.jpg"), "user data");
}

TEST(TempWiper, TouchesNothingOutsideTheWorkBase) {
    const QString base = platform::workBase();
    const QString sibling = QFileInfo(base).absolutePath() + "/sibling";
    ASSERT_TRUE(QDir().mkpath(sibling));
    ASSERT_TRUE(writeAll(sibling + "/keep.jpg", "keep"));
    const QString elsewhere = scratchDir() + "/keep.jpg";
    ASSERT_TRUE(writeAll(elsewhere, "keep"));
    // A link inside the base to a folder outside it, named as a sub-path.
    const QString outside = scratchDir();
    ASSERT_TRUE(writeAll(outside + "/keep.jpg", "keep"));
    ASSERT_TRUE(QFile::link(outside, base + "/Vantrel-link"));

    TempWiper wiper;
    wiper.WipeTempFolder("");
    wiper.WipeTempFolder("../sibling");
    // The trailing slash makes the path resolve to the folder behind the link.
    wiper.WipeTempFolder("Vantrel-link/");
    wiper.WipeDir(QFileInfo(elsewhere).absolutePath());
    wiper.WipeFile(elsewhere);
    wiper.WipeFile(base + "/Vantrel-link/keep.jpg");

    EXPECT_EQ(readAll(sibling + "/keep.jpg"), "keep");
    EXPECT_EQ(readAll(elsewhere), "keep");
    EXPECT_EQ(readAll(outside + "/keep.jpg"), "keep");
    // Removes the link itself, not its target; the base outlives this test.
    QFile::remove(base + "/Vantrel-link");
}

}  // namespace
