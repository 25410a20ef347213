/*
 * Runs the whole save step on real folders and checks what reaches the destination. The fixture
 * lets the engine repair two photos, lists the outputs as ticked rows in a tree and hands that
 * tree to saveToDestination, which copies the matching files out of the work folder. Its prompts
 * open inside that call, so the answers must be queued before it starts. The outcome is read from
 * the returned report, from the counters in gState, from the ticks left in the tree and from the
 * files on disk.
 */
#include "photo/state/global_state.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/temp_wiper.h"
#include "photo/ui/already_exist_file_dlg.h"
#include "photo/ui/folder_exist.h"
#include "photo/ui/save_prompt_dialogs.h"
#include "platform/work_base.h"
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <sys/stat.h>

using namespace testsupport;

namespace {

// The content does not matter to the caller, only that something exists at the path.
bool touch(const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    return writeAll(path, "x");
}

// A work folder filled by the real engine from two camera photos (main images and their
// EXIF thumbnails), and a results tree whose rows name those outputs.
class SaveRun : public ::testing::Test {
protected:
    void SetUp() override {
        work = platform::workFolder("RepairedFiles");
        ASSERT_FALSE(work.isEmpty());
        // The work folder has the same name in every test, so what an earlier one left there must
        // go before the folder is made again and filled.
        TempWiper().WipeTempFolder("RepairedFiles");
        QDir().mkpath(work);
        gState.workFolderPath = work;
        gState.workFolderName = "RepairedFiles";
        gState.repairedFiles.clear();
        gState.copyNameCounter = 0;
        gState.stopRequested = 0;
        gState.batchRunning = 1;
        jpg_repair().ResetState();
        gState.uiScale = 1.0f;
        const QString in = scratchDir();
        for (const char* f : {"camera-jpeg/canon-digital-ixus.jpg", "camera-jpeg/nikon-coolpix-e950.jpg"}) {
            const QString src = fixture(f);
            ASSERT_FALSE(src.isEmpty());
            const QString path = in + "/" + QFileInfo(src).fileName();
            // The engine gets a copy, so the shared fixture stays as it is.
            ASSERT_TRUE(copyFile(src, path));
            gState.selectedFilePath = path;
            gState.selectedFileName = "/" + QFileInfo(path).fileName();
            jpg_repair().RepairFile(path);
        }
        gState.batchRunning = 0;
        // The loop variable is a copy, so remove does not change the stored list. It drops the
        // first character of each entry and leaves the bare name that the rows and paths use.
        for (QString name : gState.repairedFiles)
            names << name.remove(0, 1);
        // Three is the least that includes a thumbnail beside the two main images. Later tests
        // also index the first two names without a check.
        ASSERT_GE(names.size(), 3) << "main images and thumbnails";
        gState.outputImageCount = uint16_t(names.size());
        dest = scratchDir();
        tickAll();
    }
    void TearDown() override {
        // The prompts are held in global pointers that outlive a save. Deleting them and setting
        // the pointers to null makes sure the next test meets neither an old dialog nor a dangling
        // pointer.
        delete gFolderExistDlg;
        gFolderExistDlg = nullptr;
        delete gAlreadyExistFileDlg;
        gAlreadyExistFileDlg = nullptr;
    }
    // Builds the rows anew, because a save unticks what it has copied and a second save would find
    // nothing to do. The tree owns its items, so clear deletes the old ones and any extra rows a
    // test has added.
    void tickAll() {
        tree.clear();
        for (const QString& n : names)
            tick(new QTreeWidgetItem(&tree, QStringList{n}));
    }
    static QTreeWidgetItem* tick(QTreeWidgetItem* item) {
        item->setCheckState(0, Qt::Checked);
        return item;
    }
    // Thumbnails are told by "_[T" in the name and lie in a subfolder. HEIC results, which have a
    // folder of their own, are not covered by this or by placed().
    QString source(const QString& name) const {
        return name.contains("_[T") ? work + "/Thumbnail Repaired/" + name : work + "/" + name;
    }
    static QString placed(const QString& root, const QString& name) {
        return name.contains("_[T") ? root + "/Thumbnail Repaired/" + name : root + "/" + name;
    }
    photoui::SaveReport save(ModalAutoCloser& closer) {
        auto report = photoui::saveToDestination(nullptr, dest, &tree, &selectAll);
        // An answer still queued means that the save asked fewer questions than the test expected.
        EXPECT_EQ(closer.pending(), 0) << "an expected prompt did not show";
        return report;
    }
    // For saves that must not ask anything: a prompt that shows all the same is recorded in seen()
    // and fails the test.
    photoui::SaveReport save() {
        ModalAutoCloser none;
        auto report = save(none);
        EXPECT_TRUE(none.seen().empty()) << "no prompt expected";
        return report;
    }
    int ticked() {
        int n = 0;
        // The iterator also visits child rows, which a loop over the top-level items would miss.
        for (QTreeWidgetItemIterator it(&tree); *it; ++it)
            n += (*it)->checkState(0) == Qt::Checked;
        return n;
    }

    QString work, dest;
    QStringList names;
    QTreeWidget tree;
    QCheckBox selectAll;
};

TEST_F(SaveRun, FreshDestinationGetsByteEqualCopiesInTheWorkLayout) {
    // Rows that are not saved: a RAW source (its ticked child is), a hidden row.
    QTreeWidgetItem* raw = tick(new QTreeWidgetItem(&tree, QStringList{"shot.cr2"}));
    // Both extra rows get a real file in the work folder, so hidden.jpg can be missing from the
    // destination only because its row is hidden.
    ASSERT_TRUE(copyFile(source(names[0]), work + "/shot_1.jpg"));
    tick(new QTreeWidgetItem(raw, QStringList{"shot_1.jpg"}));
    ASSERT_TRUE(copyFile(source(names[0]), work + "/hidden.jpg"));
    tick(new QTreeWidgetItem(&tree, QStringList{"hidden.jpg"}))->setHidden(true);
    selectAll.setCheckState(Qt::Checked);

    const auto report = save();
    const QString R = dest + "/RepairedFiles";
    EXPECT_FALSE(report.cancelled);
    EXPECT_TRUE(report.notSaved.isEmpty()) << report.notSaved.join(", ").toStdString();
    EXPECT_EQ(report.finishedPath, R);
    // The extra one is shot_1.jpg, the ticked child under the RAW row.
    EXPECT_EQ(gState.savedFileCount, names.size() + 1);
    for (const QString& n : names)
        EXPECT_EQ(fileHash(placed(R, n)), fileHash(source(n))) << n.toStdString();
    EXPECT_TRUE(QFileInfo::exists(R + "/shot_1.jpg"));
    EXPECT_FALSE(QFileInfo::exists(R + "/shot.cr2"));
    EXPECT_FALSE(QFileInfo::exists(R + "/hidden.jpg"));
    EXPECT_TRUE(QFileInfo(R + "/Thumbnail Repaired").isDir());
    // No HEIC file was saved, so its folder must not appear as an empty one.
    EXPECT_FALSE(QFileInfo::exists(R + "/HEIC_Repaired"));
    EXPECT_EQ(ticked(), 0);
    EXPECT_EQ(selectAll.checkState(), Qt::Unchecked);
}

TEST_F(SaveRun, NothingTickedCopiesNothing) {
    for (QTreeWidgetItemIterator it(&tree); *it; ++it)
        (*it)->setCheckState(0, Qt::Unchecked);
    const auto report = save();
    EXPECT_EQ(gState.savedFileCount, 0);
    // An empty selection is not a failure, so nothing is listed as not saved.
    EXPECT_TRUE(report.notSaved.isEmpty());
}

TEST_F(SaveRun, HeicResultsGoToTheirOwnFolder) {
    const QString heic = fixture("heic/apple-iphone-8-img-1034.heic");
    ASSERT_FALSE(heic.isEmpty());
    QDir().mkpath(work + "/HEIC_Repaired");
    ASSERT_TRUE(copyFile(heic, work + "/HEIC_Repaired/IMG_1034.heic"));
    // The row holds only the file name, so the save has to find the HEIC subfolder from the name
    // on both sides.
    tick(new QTreeWidgetItem(&tree, QStringList{"IMG_1034.heic"}));
    save();
    EXPECT_EQ(fileHash(dest + "/RepairedFiles/HEIC_Repaired/IMG_1034.heic"), fileHash(heic));
}

TEST_F(SaveRun, SecondSaveRenamesTheFolderToTheProposal) {
    save();
    QDir().mkpath(dest + "/Copy(1)_RepairedFiles");  // a folder of the first proposal's name
    tickAll();
    QString proposal;
    ModalAutoCloser closer;
    // The proposal is read while the prompt is open, just before the click that accepts it.
    closer.act([&](QWidget* w) {
        proposal = w->findChild<QLineEdit*>("RenameToText")->text();
        w->findChild<QAbstractButton*>("RenameBtn")->click();
    });
    const auto report = save(closer);
    // "RepairedFiles" exists from the first save and Copy(1) was made by hand, so 2 is the first
    // free number.
    EXPECT_EQ(proposal, "Copy(2)_RepairedFiles");
    EXPECT_EQ(report.finishedPath, dest + "/Copy(2)_RepairedFiles");
    // After a rename the files sit one level deeper: the Copy(2) folder is the finished path and
    // holds a "RepairedFiles" folder with the usual layout.
    for (const QString& n : names)
        EXPECT_EQ(fileHash(placed(dest + "/Copy(2)_RepairedFiles/RepairedFiles", n)), fileHash(source(n)));
    EXPECT_EQ(gState.savedFileCount, names.size());
}

TEST_F(SaveRun, FolderCancelLeavesRowsTicked) {
    save();
    tickAll();
    ModalAutoCloser closer;
    closer.clickButton("CancelBtn");
    const auto report = save(closer);
    EXPECT_TRUE(report.cancelled);
    // Nothing is unticked on cancel, so the same selection can be saved again at once.
    EXPECT_EQ(ticked(), names.size());
}

TEST_F(SaveRun, FileAnswersAfterFolderOverwrite) {
    save();
    const QString R = dest + "/RepairedFiles";
    const int n = names.size();
    // Filled up with skips to one answer per file. With four names this gives skip, overwrite,
    // skip, skip: one file saved, three skipped, and only names[1] replaced.
    QStringList skipOverwrite{"SkipBtn", "OverwriteBtn"};
    QVector<bool> secondOnly(n, false);
    secondOnly[1] = true;
    while (skipOverwrite.size() < n)
        skipOverwrite << "SkipBtn";
    struct Case {
        const char* title;
        // An empty string stands for Escape. In the last row it leaves the first file as not
        // saved, and Skip all then settles the other n - 1 as skipped.
        QStringList answers;            // one per prompt shown
        QVector<bool> replaced;          // per name: replaced by the source
        int saved;
        bool copiesMade;                // "Copy(n)_" files beside the old ones
        int notSaved;
        int skipped;                    // as the report gives them for the finishing words
    } cases[] = {
        {"skip, overwrite, skip ...", skipOverwrite, secondOnly, 1, false, 0, n - 1},
        {"overwrite all", {"OverwriteAllBtn"}, QVector<bool>(n, true), n, false, 0, 0},
        {"rename all", {"RenameAllBtn"}, QVector<bool>(n, false), n, true, 0, 0},
        {"skip all", {"SkipAllBtn"}, QVector<bool>(n, false), 0, false, 0, n},
        {"escape", {"", "SkipAllBtn"}, QVector<bool>(n, false), 0, false, 1, n - 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        // Every target is set back to "old", so different content after the save proves that the
        // file was replaced in this case.
        for (const QString& n : names)
            ASSERT_TRUE(writeAll(placed(R, n), "old"));
        tickAll();
        ModalAutoCloser closer;
        // The first prompt is about the folder. Overwriting it keeps the files inside, which is
        // why a prompt for each existing file can follow.
        closer.clickButton("OverwriteBtn");
        for (const QString& a : c.answers)
            a.isEmpty() ? closer.pressEscape() : closer.clickButton(a);
        const auto report = save(closer);
        // One folder prompt plus the file prompts: Overwrite all gives 2 in total, however many
        // names there are.
        EXPECT_EQ(int(closer.seen().size()), 1 + c.answers.size()) << "no further prompt after an All answer";
        for (int i = 0; i < n; ++i) {
            // Hides the count n inside the loop body only. The loop condition still uses the
            // number.
            const QString n = names[i];
            EXPECT_EQ(readAll(placed(R, n)) != "old", c.replaced[i]) << n.toStdString();
        }
        EXPECT_EQ(gState.savedFileCount, c.saved);
        EXPECT_EQ(report.notSaved.size(), c.notSaved);
        EXPECT_EQ(report.skipped, c.skipped);
        const QStringList copies = QDir(R).entryList({"Copy(*"}) + QDir(R + "/Thumbnail Repaired").entryList({"Copy(*"});
        EXPECT_EQ(!copies.isEmpty(), c.copiesMade);
        // The list does not say which folder a copy came from, so both are tried, and remove just
        // returns false where there is none. A copy left behind would upset the next case's check
        // for copies.
        for (const QString& f : copies) {
            QFile::remove(R + "/" + f);
            QFile::remove(R + "/Thumbnail Repaired/" + f);
        }
    }
}

TEST_F(SaveRun, FailedCopiesAreNamedAndNeverCostTheOldFile) {
    // A destination where the output folder cannot be made (a file holds its name; a
    // read-only folder would not stop a test run as root): nothing counted.
    const QString blocked = dest + "/blocked";
    ASSERT_TRUE(touch(blocked + "/RepairedFiles"));
    const QString keep = dest;
    // save() takes its target from this member, so it is switched for one call and then put back.
    dest = blocked;
    auto report = save();
    EXPECT_EQ(gState.savedFileCount, 0);
    EXPECT_EQ(report.notSaved.size(), names.size());
    dest = keep;
    tickAll();

    // Overwrite whose source vanished: the old file stays.
    save();
    const QString R = dest + "/RepairedFiles";
    ASSERT_TRUE(writeAll(placed(R, names[0]), "old"));
    // With the source gone the copy must fail, although the user has agreed to overwrite.
    ASSERT_TRUE(QFile::remove(source(names[0])));
    tickAll();
    ModalAutoCloser closer;
    closer.clickButton("OverwriteBtn");
    closer.clickButton("OverwriteAllBtn");
    report = save(closer);
    // The old file may go only once its replacement has been copied. Deleting it first would lose
    // it here.
    EXPECT_EQ(readAll(placed(R, names[0])), "old");
    EXPECT_EQ(report.notSaved, QStringList{names[0]});
    // One failed file does not stop the run: the others are still copied and counted.
    EXPECT_EQ(gState.savedFileCount, names.size() - 1);
}

}  // namespace
