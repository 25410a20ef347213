/*
 * Drives SaveFile against real files in a scratch folder and checks which path each result is
 * given. The two sides talk through the global gState: a test sets the folders and the current
 * file name there, SaveFile calls the prompts when a name or folder is taken, the scripted answer
 * raises flags in gState, and SaveFile acts on them. An empty path means that the file is skipped.
 * Because gState outlives a single test, the fixture resets the flags, counter and paths before
 * each of its tests.
 */
#include "photo/state/global_state.h"
#include "photo/engine/save_file.h"
#include "tests/support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <deque>
#include <functional>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Answers the prompts from a script, as the user would press the buttons; a prompt with
// no scripted answer is closed from its title bar.
class ScriptedPrompts : public SavePrompts {
public:
    // Used front to back, one entry per prompt. A null entry uses up its turn without raising a
    // flag, which is how a dismissed prompt is placed between answered ones.
    std::deque<std::function<void()>> fileAnswers;
    std::function<void()> folderAnswer;
    QStringList askedFiles;
    int foldersAsked = 0;

    void AskFolderExists() override {
        ++foldersAsked;
        if (folderAnswer)
            folderAnswer();
    }
    void AskFileExists() override {
        // Recorded at the moment of asking, because a rename changes existingFileName afterwards.
        askedFiles += gState.existingFileName;
        if (fileAnswers.empty())
            return;
        // Moved out before the pop, which destroys the queue's element, so the callable is still
        // alive when it runs.
        auto answer = std::move(fileAnswers.front());
        fileAnswers.pop_front();
        // Calling an empty std::function would throw.
        if (answer)
            answer();
    }
};

const auto Overwrite = [] { gState.overwriteFile = 1; };
// The "all" flag alone must settle the file being asked about as well as later ones; SkipAll below
// raises both flags.
const auto OverwriteAll = [] { gState.overwriteAllFiles = 1; };
const auto RenameAll = [] { gState.renameAllFiles = 1; };
const auto Skip = [] { gState.skipFile = 1; };
const auto SkipAll = [] { gState.skipAllFiles = 1; gState.skipFile = 1; };
// The name is captured by value, since the answer runs long after the argument is gone.
std::function<void()> RenameTo(const QString& name) {
    return [name] { gState.renameToName = name; gState.renameFile = 1; };
}

class SavePaths : public ::testing::Test {
protected:
    void SetUp() override {
        GlobalState& s = gState;
        s.overwriteFile = s.renameFile = s.skipFile = 0;
        s.overwriteAllFiles = s.renameAllFiles = s.skipAllFiles = 0;
        s.cancelFolder = s.renameFolder = s.overwriteFolder = 0;
        s.copyNameCounter = 0;
        s.fileSuffix = "jpg";
        s.destinationFolder = scratchDir();
        s.outputFolderName = "RepairedFiles";
        // Ends in a slash because file names are appended to it directly.
        s.saveFolderPath = s.destinationFolder + "/RepairedFiles/";
        // mkpath makes the parents too, so this also creates the save folder itself.
        QDir().mkpath(s.saveFolderPath + "Thumbnail Repaired");
        save.SetPrompts(&prompts);
    }
    // Puts a file in the save folder and asks where a result of that name goes.
    QString existing(const QString& name) {
        // EXPECT rather than ASSERT, which can't be used in a function that returns a value.
        EXPECT_TRUE(writeAll(SaveFile::TargetFolder(name) + name, "saved earlier"));
        return SaveFile::TargetFolder(name) + name;
    }
    QString resolve(const QString& name) {
        gState.existingFileName = name;
        return save.ResolveOutputPath(SaveFile::TargetFolder(name) + name);
    }
    // Declared before save, which is given its address, so it is destroyed after it.
    ScriptedPrompts prompts;
    SaveFile save;
};

TEST_F(SavePaths, FreeTargetIsKeptWithoutAsking) {
    EXPECT_EQ(resolve("photo.jpg"), gState.saveFolderPath + "photo.jpg");
    EXPECT_TRUE(prompts.askedFiles.isEmpty());
}

TEST_F(SavePaths, RenameAllCountsOnPastTakenCopyNames) {
    existing("photo.jpg");
    existing("Copy(1)_photo.jpg");
    // A dangling link is no free name either: copying onto it would write where it points.
    QFile::link(gState.saveFolderPath + "nowhere", gState.saveFolderPath + "Copy(2)_photo.jpg");
    existing("other.jpg");
    prompts.fileAnswers = {RenameAll};

    EXPECT_EQ(resolve("photo.jpg"), gState.saveFolderPath + "Copy(3)_photo.jpg");
    EXPECT_EQ(gState.existingFileName, "Copy(3)_photo.jpg");
    // The counter runs on across files: Copy(1)_other.jpg is free, yet the number after 3 is
    // taken.
    EXPECT_EQ(resolve("other.jpg"), gState.saveFolderPath + "Copy(4)_other.jpg");
    // RenameAll applies to taken names only, so a free one stays as it is.
    EXPECT_EQ(resolve("new.jpg"), gState.saveFolderPath + "new.jpg");
    EXPECT_EQ(prompts.askedFiles, QStringList{"photo.jpg"});
}

TEST_F(SavePaths, SkipDismissAndSkipAllNeverOverwrite) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "d.jpg"})
        existing(name);
    // Three answers for four taken names: d.jpg has to be settled by SkipAll without a prompt.
    prompts.fileAnswers = {Skip, nullptr, SkipAll};

    EXPECT_EQ(resolve("a.jpg"), "");
    EXPECT_EQ(resolve("b.jpg"), "") << "a prompt closed without an answer skips the file";
    EXPECT_EQ(resolve("c.jpg"), "");
    EXPECT_EQ(resolve("d.jpg"), "");
    EXPECT_EQ(resolve("e.jpg"), gState.saveFolderPath + "e.jpg");
    EXPECT_EQ(prompts.askedFiles, (QStringList{"a.jpg", "b.jpg", "c.jpg"}));
    EXPECT_EQ(readAll(gState.saveFolderPath + "b.jpg"), "saved earlier");
}

TEST_F(SavePaths, EachFileGetsItsOwnAnswer) {
    for (const char* name : {"a.jpg", "b.jpg", "c.jpg", "taken.jpg"})
        existing(name);
    // Rename to a taken name is asked about again; the answer for a.jpg must not leak into b.jpg.
    prompts.fileAnswers = {RenameTo("taken.jpg"), RenameTo("free.jpg"), Overwrite, OverwriteAll};

    // Uses two answers: taken.jpg exists, so it is asked about in turn, and free.jpg ends the
    // loop.
    EXPECT_EQ(resolve("a.jpg"), gState.saveFolderPath + "free.jpg");
    EXPECT_EQ(gState.existingFileName, "free.jpg");
    EXPECT_EQ(resolve("b.jpg"), gState.saveFolderPath + "b.jpg");
    EXPECT_EQ(resolve("c.jpg"), gState.saveFolderPath + "c.jpg");
    // OverwriteAll, given for c.jpg, covers this one, so the script is already empty and no fifth
    // prompt appears.
    EXPECT_EQ(resolve("taken.jpg"), gState.saveFolderPath + "taken.jpg");
    EXPECT_EQ(prompts.askedFiles, (QStringList{"a.jpg", "taken.jpg", "b.jpg", "c.jpg"}));
}

TEST_F(SavePaths, ResultsGoToTheirFolders) {
    struct Case { const char* name; const char* suffix; const char* folder; };
    const Case cases[] = {
        {"photo.jpg", "jpg", ""},
        {"photo_[T1].jpg", "jpg", "Thumbnail Repaired/"},
        {"photo_[t1].jpg", "jpg", "Thumbnail Repaired/"},
        {"photo_[T2].jpeg", "jpeg", "Thumbnail Repaired/"},
        {"photo_[T7].Jpeg", "Jpeg", "Thumbnail Repaired/"},
        {"image.heic", "heic", "HEIC_Repaired/"},
        {"image.HEIC", "HEIC", "HEIC_Repaired/"},
    };
    QDir().mkpath(gState.saveFolderPath + "HEIC_Repaired");
    // One answer per case, since the flag is cleared in each round and every case has to ask
    // again.
    prompts.fileAnswers.assign(std::size(cases), RenameAll);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        gState.fileSuffix = c.suffix;
        const QString folder = gState.saveFolderPath + c.folder;
        EXPECT_EQ(SaveFile::TargetFolder(c.name), folder);
        existing(c.name);
        gState.renameAllFiles = 0;
        const QString path = resolve(c.name);
        EXPECT_EQ(QFileInfo(path).path() + "/", folder);
        // Only the prefix is checked, because the copy number carries on from case to case.
        EXPECT_TRUE(QFileInfo(path).fileName().startsWith("Copy("));
        EXPECT_FALSE(QFileInfo::exists(path));
    }
}

TEST_F(SavePaths, OutputFolderDecisions) {
    GlobalState& s = gState;
    const QString folder = s.destinationFolder + "/RepairedFiles";
    const QString kept = folder + "/kept.jpg";
    ASSERT_TRUE(writeAll(kept, "kept"));
    // A copy, as the later answers change saveFolderPath.
    const QString original = s.saveFolderPath;

    prompts.folderAnswer = [] { gState.cancelFolder = 1; };
    EXPECT_TRUE(save.EnsureOutputFolder(folder));
    // Cancelling still returns true; it leaves the save folder as it was.
    EXPECT_EQ(s.saveFolderPath, original);

    prompts.folderAnswer = [] { gState.overwriteFolder = 1; };
    EXPECT_TRUE(save.EnsureOutputFolder(folder));
    // cleanPath drops a trailing slash, so the comparison doesn't depend on one.
    EXPECT_EQ(QDir::cleanPath(s.saveFolderPath), QDir::cleanPath(folder));
    // Overwriting a folder means using it as it stands: its contents survive.
    EXPECT_EQ(readAll(kept), "kept");

    // The test doesn't clear the flags of the two earlier answers, so the rename must take effect
    // whatever they left behind.
    prompts.folderAnswer = [] { gState.renameFolder = 1; gState.outputFolderName = "Second"; };
    EXPECT_TRUE(save.EnsureOutputFolder(folder));
    EXPECT_TRUE(QFileInfo(s.destinationFolder + "/Second").isDir());
    EXPECT_EQ(QDir::cleanPath(s.saveFolderPath), QDir::cleanPath(s.destinationFolder + "/Second"));
    EXPECT_EQ(prompts.foldersAsked, 3);

    // A folder that is not there yet is made without asking.
    EXPECT_TRUE(save.EnsureOutputFolder(s.destinationFolder + "/Fresh"));
    EXPECT_TRUE(QFileInfo(s.destinationFolder + "/Fresh").isDir());
    EXPECT_EQ(prompts.foldersAsked, 3);
}

TEST_F(SavePaths, NonLatinDestinationWorksEndToEnd) {
    GlobalState& s = gState;
    s.destinationFolder = scratchDir() + QString::fromUtf8("/写真の保存");
    s.outputFolderName = QString::fromUtf8("修復済み");
    s.saveFolderPath = s.destinationFolder + "/" + s.outputFolderName + "/";
    // The test makes neither the destination nor the folder inside it, so both levels are left to
    // this call.
    ASSERT_TRUE(save.EnsureOutputFolder(s.saveFolderPath));
    ASSERT_TRUE(QFileInfo(s.saveFolderPath).isDir());

    const QString name = QString::fromUtf8("夏休み.jpg");
    existing(name);
    prompts.fileAnswers = {RenameAll};
    const QString path = resolve(name);
    EXPECT_EQ(path, s.saveFolderPath + QString::fromUtf8("Copy(1)_夏休み.jpg"));
    // QFile::copy refuses an existing target, so success shows that the path is both free and
    // usable on disk.
    EXPECT_TRUE(QFile::copy(media("baseline.jpg"), path));
    EXPECT_TRUE(QFileInfo(path).isFile());
}

TEST(ResultList, RecordsOnlyWhatExists) {
    // This test doesn't use the fixture, so it empties the shared list itself.
    gState.repairedFiles.clear();
    const QString dir = scratchDir();
    ASSERT_TRUE(writeAll(dir + "/photo.jpg", "x"));
    SaveFile save;
    save.AppendResult(dir + "/photo.jpg", "/photo.jpg");
    save.AppendResult(dir + "/missing.jpg", "/missing.jpg");
    save.AppendResult("", "/empty.jpg");
    // The first argument is looked up on disk and the second is recorded as given, so one file can
    // be listed twice under different labels.
    save.AppendResult(dir + "/photo.jpg", "/photo.jpg    (Invalid File)");
    EXPECT_EQ(gState.repairedFiles, (QStringList{"/photo.jpg", "/photo.jpg    (Invalid File)"}));
}

}  // namespace
