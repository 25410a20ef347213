#include "platform/app_paths.h"
#include "platform/settings_store.h"
#include "platform/work_base.h"
#include "tests/support/media.h"
#include "tests/support/other_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

TEST(SettingsStore, EachRegistryKeyIsItsOwnProgramsStore) {
    auto brimlow = platform::openSettings(platform::kBrimlowKey);
    brimlow->setValue("LanguageType", 3);
    brimlow->sync();
    auto quorrin = platform::openSettings(platform::kQuorrinKey);
    EXPECT_FALSE(quorrin->contains("LanguageType"));
    // Quorrin naming Brimlow's key gets Brimlow's store.
    EXPECT_EQ(platform::openSettings(platform::kBrimlowKey)->value("LanguageType").toInt(), 3);
    EXPECT_TRUE(platform::settingsFilePath(platform::kBrimlowKey).endsWith("/Brimlow.ini"));
    EXPECT_TRUE(platform::settingsFilePath(platform::kBrimlowKey).startsWith(platform::settingsRoot()));
}

TEST(AppPaths, MediaToolPrefersTheBundledCopy) {
    const QString bundled = platform::mediaToolFolder() + "/ffmpeg";
    ASSERT_FALSE(QFile::exists(bundled)) << "test expects no bundled tool beside the test binary";
    EXPECT_EQ(platform::mediaToolPath(), QStandardPaths::findExecutable("ffmpeg"));
    ASSERT_TRUE(QDir().mkpath(platform::mediaToolFolder()));
    ASSERT_TRUE(testsupport::writeAll(bundled, "#!/bin/sh\n"));
    QFile::setPermissions(bundled, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    EXPECT_EQ(platform::mediaToolPath(), QFileInfo(bundled).absoluteFilePath());
    QDir(platform::mediaToolFolder()).removeRecursively();
    EXPECT_EQ(platform::translationFolder("DE"), platform::applicationFolder() + "/translations/DE");
}

TEST(WorkBase, IsPrivateAndRefusesLinksAndForeignFolders) {
    const QString root = testsupport::scratchDir();
    platform::setWorkBase(root + "/base");
    ASSERT_EQ(platform::userBase(), root + "/base");
    // This instance's folder, one level below the user's base.
    const QString base = platform::workBase();
    ASSERT_EQ(QFileInfo(base).absolutePath(), root + "/base");
    struct stat st {};
    for (const QString& folder : {root + "/base", base}) {
        ASSERT_EQ(::stat(QFile::encodeName(folder).constData(), &st), 0);
        EXPECT_EQ(st.st_mode & 0777, 0700u);
    }

    const QString folder = platform::workFolder("RepairedFiles");
    EXPECT_EQ(folder, base + "/RepairedFiles");
    EXPECT_TRUE(QFileInfo(folder).isDir());

    // A link planted where a work folder should be is refused, never followed.
    const QString outside = testsupport::scratchDir();
    ASSERT_TRUE(QFile::link(outside, base + "/Vantrel"));
    QString error;
    EXPECT_TRUE(platform::workFolder("Vantrel", &error).isEmpty());
    EXPECT_FALSE(error.isEmpty());

    // An existing base with loose permissions is tightened.
    ::chmod(QFile::encodeName(base).constData(), 0755);
    EXPECT_EQ(platform::workBase(), base);
    ::stat(QFile::encodeName(base).constData(), &st);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

    // A base that is itself a link is refused.
    platform::setWorkBase(root + "/linkbase");
    ASSERT_TRUE(QFile::link(outside, root + "/linkbase"));
    EXPECT_TRUE(platform::workBase().isEmpty());
    platform::setWorkBase(root + "/base");
    EXPECT_EQ(platform::workBase(), base);
}

TEST(WorkBase, RefusesAFolderOwnedBySomeoneElse) {
    if (::geteuid() != 0)
        GTEST_SKIP() << "needs root to hand a folder to another user";
    const QString root = testsupport::scratchDir();
    ASSERT_TRUE(QDir().mkpath(root + "/foreign"));
    ASSERT_EQ(::chown(QFile::encodeName(root + "/foreign").constData(), 65534, 65534), 0);
    platform::setWorkBase(root + "/foreign");
    QString error;
    EXPECT_TRUE(platform::workBase(&error).isEmpty());
    EXPECT_TRUE(error.contains("another user"));
    EXPECT_TRUE(platform::userFolder("updatetmp").isEmpty());
    platform::setWorkBase(QString());
}

// Two instances on one base (Brimlow started from two sessions, or beside Quorrin) work in
// folders of their own; what one that is gone left behind goes at the next start, a
// running one's never.
TEST(WorkBase, EachInstanceHasItsOwnFolderAndLeftOnesGoAtTheNextStart) {
    const QString root = testsupport::scratchDir();
    const QString base = root + "/shared";
    platform::setWorkBase(base);
    const QString mine = platform::workFolder("RepairedFiles");
    ASSERT_FALSE(mine.isEmpty());
    ASSERT_TRUE(testsupport::writeAll(mine + "/IMG_0001.jpg", "mine"));

    // Folders that no running instance holds: one without a lock, one a crash left.
    const QString unheld = base + "/instance-1-0badf00d";
    ASSERT_TRUE(QDir().mkpath(unheld + "/Repaired/deep"));
    ASSERT_TRUE(testsupport::writeAll(unheld + "/Repaired/deep/a.mp4", "left"));
    // Nothing else below the base is an instance's, and no link is followed.
    const QString outside = testsupport::scratchDir();
    ASSERT_TRUE(testsupport::writeAll(outside + "/precious.jpg", "user data"));
    ASSERT_TRUE(QFile::link(outside, base + "/instance-2-0000beef"));
    ASSERT_TRUE(QFile::link(outside, unheld + "/Repaired/link"));
    ASSERT_TRUE(QDir().mkpath(base + "/updatetmp/Brimlow"));
    ASSERT_TRUE(testsupport::writeAll(base + "/updatetmp/Brimlow/Brimlow.exe", "installer"));

    QString crashed;
    {
        testsupport::OtherInstance other(base);
        ASSERT_FALSE(other.folder().isEmpty()) << "other_instance did not start beside the test binary";
        crashed = other.folder();
        EXPECT_NE(crashed, platform::workBase());
        EXPECT_EQ(QFileInfo(crashed).absolutePath(), base);
        // Its start cleared the unheld folder, and left ours, which this process holds.
        EXPECT_FALSE(QFileInfo::exists(unheld));
        EXPECT_EQ(testsupport::readAll(mine + "/IMG_0001.jpg"), "mine");
        ASSERT_TRUE(QDir().mkpath(crashed + "/RepairedFiles"));
        ASSERT_TRUE(testsupport::writeAll(crashed + "/RepairedFiles/IMG_0001.jpg", "theirs"));
        // Cleared while it runs: nothing of it goes.
        EXPECT_EQ(platform::removeLeftInstances(), 0);
        EXPECT_EQ(testsupport::readAll(crashed + "/RepairedFiles/IMG_0001.jpg"), "theirs");
        other.crash();
        EXPECT_TRUE(QFileInfo::exists(crashed + ".lock"));
    }

    QString ended;
    {
        testsupport::OtherInstance next(base);
        ASSERT_FALSE(next.folder().isEmpty());
        ended = next.folder();
        EXPECT_FALSE(QFileInfo::exists(crashed));
        EXPECT_FALSE(QFileInfo::exists(crashed + ".lock"));
        EXPECT_EQ(testsupport::readAll(mine + "/IMG_0001.jpg"), "mine");
        EXPECT_EQ(testsupport::readAll(outside + "/precious.jpg"), "user data");
        EXPECT_TRUE(QFileInfo(base + "/instance-2-0000beef").isSymLink());
        EXPECT_EQ(testsupport::readAll(base + "/updatetmp/Brimlow/Brimlow.exe"), "installer");
    }
    // One that ended the ordinary way goes the same.
    EXPECT_EQ(platform::removeLeftInstances(), 1);
    EXPECT_FALSE(QFileInfo::exists(ended));
    EXPECT_EQ(testsupport::readAll(mine + "/IMG_0001.jpg"), "mine");
}
