// The Save button: destination chooser, copies, the not-saved message and the finishing dialog.
#include "photo/app/batch_rows.h"
#include "photo/app/tests/window_fixture.h"
#include "photo/ui/folder_exist.h"
#include "photo/ui/already_exist_file_dlg.h"
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"

#include <QCheckBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidgetItem>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Gives each save test a new window, a work folder to copy from and a destination to copy to. File
// choosers are answered by the script in picker, modal dialogs by a closer that the test makes
// itself.
class WindowSave : public ::testing::Test {
protected:
    void SetUp() override {
        window = brimtest::makeWindow();
        work = scratchDir() + "/RepairedFiles";
        ASSERT_TRUE(QDir().mkpath(work));
        // gState is shared by the whole program, so the folder and the counters are set afresh, or
        // one test's saves would count in the next.
        gState.workFolderPath = work;
        gState.workFolderName = "RepairedFiles";
        gState.copyNameCounter = 0;
        gState.savedFileCount = 0;
        gState.outputImageCount = 2;
        // This has to be a different folder from the one that holds work, since the cancel test
        // expects it to be empty.
        dest = scratchDir();
        window->form().SaveRepairBtn->show();
        // No run has finished here to enable Save, and click() on a disabled button does nothing.
        window->form().SaveRepairBtn->setEnabled(true);
    }
    void TearDown() override {
        window.reset();
        // The two prompts are held in globals and outlast the window. Setting them to null keeps
        // the next test from using a deleted dialog; where a prompt was not made, delete on null
        // does nothing.
        delete gFolderExistDlg;
        gFolderExistDlg = nullptr;
        delete gAlreadyExistFileDlg;
        gAlreadyExistFileDlg = nullptr;
    }
    // A ticked results row; with a source, its output lies in the work folder.
    QTreeWidgetItem* output(const QString& name, const QString& source) {
        // An empty source gives a row whose file is absent from the work folder, which is how a
        // test plays a vanished output.
        if (!source.isEmpty()) {
            EXPECT_TRUE(copyFile(source, work + "/" + name));
        }
        auto* row = new QTreeWidgetItem(window->resultsTree, QStringList{name});
        row->setCheckState(0, Qt::Checked);
        return row;
    }

    std::unique_ptr<BrowseRepairDlg> window;
    QString work, dest;
    // Being a member, it is in place before SetUp builds the window, and TearDown ends the window
    // before it goes.
    ScriptedFilePicker picker;
};

}  // namespace

TEST_F(WindowSave, CancelledChooserChangesNothing) {
    QTreeWidgetItem* row = output("a.jpg", fixture("camera-jpeg/canon-digital-ixus.jpg"));
    // Chooser and dialog answers are set up before the click, which returns only when the save is
    // over.
    picker.cancel();
    ModalAutoCloser closer(1000);
    window->form().SaveRepairBtn->click();
    // One caption means that the chooser opened once and was not offered again after the cancel.
    EXPECT_EQ(picker.captions, QStringList{"Select Folder"});
    EXPECT_TRUE(closer.seen().empty());
    EXPECT_EQ(row->checkState(0), Qt::Checked);
    EXPECT_TRUE(window->form().SaveRepairBtn->isEnabled());
    EXPECT_TRUE(QDir(dest).entryList(QDir::NoDotAndDotDot | QDir::AllEntries).isEmpty());
}

TEST_F(WindowSave, SavedFilesEndInTheFinishingDialogAndSaveIsDisabled) {
    const QString photo = fixture("camera-jpeg/canon-digital-ixus.jpg");
    QTreeWidgetItem* row = output("a.jpg", photo);
    picker.answer({dest});
    ModalAutoCloser closer;
    QString shownPath;
    closer.act([&](QWidget* w) {
        // The path is read while the dialog is open, from the global text that goes with it. The
        // OK click then lets the save return.
        shownPath = gState.dialogText;
        w->findChild<QPushButton*>("OkBtn")->click();
    });
    window->form().SaveRepairBtn->click();
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].objectName, "SavingFinishDlg");
    // The work folder's name is added to the chosen folder, so the files do not lie loose in it.
    EXPECT_EQ(shownPath, dest + "/RepairedFiles");
    // Equal hashes show that the output was copied byte for byte, not encoded again.
    EXPECT_EQ(fileHash(dest + "/RepairedFiles/a.jpg"), fileHash(photo));
    EXPECT_TRUE(QFileInfo(dest + "/RepairedFiles/Thumbnail Repaired").isDir());
    EXPECT_EQ(gState.savedFileCount, 1);
    // A saved row loses its tick. With nothing left ticked Save is disabled, yet it stays on the
    // page.
    EXPECT_EQ(row->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(window->form().SaveRepairBtn->isEnabled());
    EXPECT_FALSE(window->form().SaveRepairBtn->isHidden());
}

// Skip All at the file-exists prompt still ends the save with a word: how many were saved
// and how many skipped.
TEST_F(WindowSave, SkipAllSaysHowManyWereSavedAndSkipped) {
    const QString photo = fixture("camera-jpeg/canon-digital-ixus.jpg");
    output("a.jpg", photo);
    output("b.jpg", photo);
    ASSERT_TRUE(QDir().mkpath(dest + "/RepairedFiles"));
    // The old contents differ from the photo, so a file replaced by mistake would show up below.
    ASSERT_TRUE(writeAll(dest + "/RepairedFiles/a.jpg", "old"));
    ASSERT_TRUE(writeAll(dest + "/RepairedFiles/b.jpg", "old"));
    picker.answer({dest});
    ModalAutoCloser closer;
    // The answers are used in order: Overwrite for the existing folder, Skip All for a.jpg, then
    // the finishing dialog. Skip All covers b.jpg as well, so there are three dialogs and not
    // four.
    closer.clickButton("OverwriteBtn").clickButton("SkipAllBtn");
    QString words, heading;
    QImage picture;
    closer.act([&](QWidget* w) {
        words = w->findChild<QLabel*>("label_5")->text();
        heading = w->findChild<QLabel*>("label_8")->text();
        picture = w->findChild<QLabel*>("label_2")->pixmap(Qt::ReturnByValue).toImage();
        w->findChild<QPushButton*>("OkBtn")->click();
    });
    window->form().SaveRepairBtn->click();
    ASSERT_EQ(closer.seen().size(), 3u);
    EXPECT_EQ(closer.seen()[2].objectName, "SavingFinishDlg");
    EXPECT_EQ(words, "0 saved, 2 skipped.");
    // Nothing was saved: no "complete", and the sign, not the tick.
    EXPECT_TRUE(heading.contains("Nothing Saved")) << heading.toStdString();
    EXPECT_EQ(picture, ui::picture(":/images/96-DPI/info.png").toImage());
    // Overwrite at the folder prompt does not settle the files inside, which are asked about
    // separately and here left alone.
    EXPECT_EQ(readAll(dest + "/RepairedFiles/a.jpg"), "old");
    // Not saved: both stay ticked, ready for another folder.
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(window->resultsTree->topLevelItem(i)->checkState(0), Qt::Checked) << i;
}

// Outputs that vanished from the work folder are named; the finishing dialog follows only
// when something was saved.
TEST_F(WindowSave, UnsavedFilesAreNamedBeforeTheFinishingDialog) {
    const QString photo = fixture("camera-jpeg/canon-digital-ixus.jpg");
    struct Case {
        bool oneSaved;
        std::vector<QString> modals;
    } cases[] = {{true, {"NotSavedMessage", "SavingFinishDlg"}}, {false, {"NotSavedMessage"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oneSaved);
        // The rows of the first case would otherwise be saved again in the second, and a new
        // destination avoids the question about an existing folder.
        window->resultsTree->clear();
        dest = scratchDir();
        if (c.oneSaved)
            output("kept.jpg", photo);
        output("gone.jpg", QString());
        picker.answer({dest});
        ModalAutoCloser closer;
        QString message;
        QImage picture;
        closer.act([&](QWidget* w) {
            message = w->findChild<QLabel*>("repairedLabl")->text();
            picture = w->findChild<QLabel*>("label_2")->pixmap(Qt::ReturnByValue).toImage();
            w->findChild<QPushButton*>("OkBtn")->click();
        });
        // Meant for the finishing dialog, which opens second and just in the first case; in the
        // other it stays unused.
        closer.clickButton("OkBtn");
        // Called directly, so the button state left by the first case plays no part.
        window->SaveImage();
        // ASSERT, because the loop below indexes the dialogs seen by the expected list.
        ASSERT_EQ(closer.seen().size(), c.modals.size());
        for (size_t i = 0; i < c.modals.size(); ++i)
            EXPECT_EQ(closer.seen()[i].objectName, c.modals[i]);
        EXPECT_TRUE(message.contains("could not be saved")) << message.toStdString();
        EXPECT_TRUE(message.contains("gone.jpg"));
        EXPECT_FALSE(message.contains("kept.jpg"));
        EXPECT_EQ(picture, ui::picture(":/images/96-DPI/Error.png").toImage()) << "a failure shows no tick";
        EXPECT_FALSE(QFileInfo::exists(dest + "/RepairedFiles/gone.jpg"));
    }
}

// A folder that takes no file (a file stands where it should be) is named with the reason,
// and the rows it did not take stay ticked with Save ready for another folder.
TEST_F(WindowSave, AFolderThatTakesNoFileIsNamedAndTheRowsStayTicked) {
    const QString photo = fixture("camera-jpeg/canon-digital-ixus.jpg");
    QTreeWidgetItem* row = output("a.jpg", photo);
    brimlow::setRowStatus(row, brimlow::RowStatus::Output);
    // A plain file takes the name the folder needs, so the folder cannot be made whatever the
    // user's rights are.
    ASSERT_TRUE(writeAll(dest + "/RepairedFiles", "a file"));
    picker.answer({dest});
    ModalAutoCloser closer;
    QString message;
    closer.act([&](QWidget* w) {
        message = w->findChild<QLabel*>("repairedLabl")->text();
        w->findChild<QPushButton*>("OkBtn")->click();
    });
    window->SaveImage();
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(closer.seen()[0].objectName, "NotSavedMessage");
    EXPECT_TRUE(message.contains("a.jpg")) << message.toStdString();
    EXPECT_TRUE(message.contains("The folder " + dest + "/RepairedFiles is gone or cannot be made."))
        << message.toStdString();
    // The tick has to survive the failure, for it is what the second save below picks the row by.
    EXPECT_EQ(row->checkState(0), Qt::Checked);
    EXPECT_TRUE(window->form().SaveRepairBtn->isEnabled());
    EXPECT_EQ(readAll(dest + "/RepairedFiles"), "a file");

    // Another folder takes it.
    const QString other = scratchDir();
    picker.answer({other});
    // The first closer has used up its one action, so the second save gets its own.
    ModalAutoCloser again;
    again.clickButton("OkBtn");
    window->SaveImage();
    ASSERT_EQ(again.seen().size(), 1u);
    EXPECT_EQ(again.seen()[0].objectName, "SavingFinishDlg");
    // The failed attempt must have left the output in the work folder, or there would be nothing
    // to copy now.
    EXPECT_EQ(fileHash(other + "/RepairedFiles/a.jpg"), fileHash(photo));
    EXPECT_EQ(row->checkState(0), Qt::Unchecked);
    EXPECT_FALSE(window->form().SaveRepairBtn->isEnabled());
}
