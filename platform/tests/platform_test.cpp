#include "platform/app_paths.h"
#include "platform/settings_store.h"
#include "platform/work_base.h"
#include "tests/support/media.h"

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
    const QString base = platform::workBase();
    ASSERT_EQ(base, root + "/base");
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(base).constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);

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
    platform::setWorkBase(QString());
}
