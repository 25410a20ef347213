#pragma once
// Set-up of the tests that repair HEIC files: a clean engine state and the phone files.
#include "photo/engine/jpg_repair.h"
#include "tests/support/media.h"

#include <QDir>
#include <QFileInfo>
#include <QString>
#include <gtest/gtest.h>

namespace heictest {

inline void resetHeicState() {
    GlobalState& s = gState;
    s.stopRequested = 0;
    s.heicTileCount = 0;
    s.heicLayoutFlags.fill(0);
    s.heicBoxOrderA = 0;
    s.heicBoxOrderB = 0;
    s.heicIinfOffset = 0;
    s.heicSampleIinfOffset = 0;
    s.heicSourceFile.close();
    s.heicOutputFile.close();
    s.repairedFiles.clear();
    s.rowsLost.clear();
    s.picturesLost.clear();
}

// A test that repairs into a work folder of its own, emptied before each test, with the
// engine's state clean before and after.
class HeicWorkFolderTest : public ::testing::Test {
protected:
    void SetUp() override {
        resetHeicState();
        gState.workFolderPath = testsupport::scratchDir() + QStringLiteral("/RepairedFiles");
        QDir(gState.workFolderPath).removeRecursively();
        QDir().mkpath(gState.workFolderPath);
    }
    void TearDown() override { resetHeicState(); }
    QString outputDir() const { return gState.workFolderPath + QStringLiteral("/HEIC_Repaired"); }
};

// A phone file of the shared fixtures; fails the test at once, with its name, when absent.
inline QString phoneFile(const char* name) {
    const QString path = testsupport::fixture(QStringLiteral("heic/") + QLatin1String(name));
    EXPECT_TRUE(QFileInfo(path).isFile()) << "missing fixture " << path.toStdString();
    return path;
}

// Flags that are set, as their numbers.
inline std::vector<int> setFlags() {
    std::vector<int> out;
    for (int i = 0; i < 16; ++i)
        if (gState.heicLayoutFlags[size_t(i)] == 1)
            out.push_back(i);
    return out;
}

constexpr const char* kIphone8 = "apple-iphone-8-img-1034.heic";
constexpr const char* kIphone11 = "apple-iphone-11-pro-img-2927.heic";
constexpr const char* kMdatFirst = "samsung-sm-g975f-mdat-first.heic";
constexpr const char* kMalformed[] = {"malformed-meta-size-overflow.heic", "malformed-zero-size-zero-type-box.heic"};

}  // namespace heictest
