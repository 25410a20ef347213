/*
 * Tests the dialogs shown while repaired images are saved: the prompt for a folder that exists,
 * the prompt for a file that exists and the closing message. They take names, paths, scale and
 * language from gState, and the prompts leave their answers there as flags and names, so the tests
 * look at gState after exec. The fixtures create real files and folders, because the proposed
 * "Copy(n)_" names depend on what is on disk. Answers are queued in a ModalAutoCloser before exec,
 * which blocks until the dialog is closed.
 */
#include "photo/state/global_state.h"
#include "photo/engine/jpg_repair.h"
#include "photo/ui/already_exist_file_dlg.h"
#include "photo/ui/folder_exist.h"
#include "photo/ui/save_prompt_dialogs.h"
#include "photo/ui/saving_finish_dlg.h"
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"
#include "platform/lang.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <memory>

using namespace testsupport;

namespace {

// Leaves one flag set, or none for a language that the flag order does not list.
void setLanguage(ui::Lang lang) {
    gState.languageFlags.fill(0);
    const int i = ui::flagIndex(lang, ui::kBrimlowFlagOrder);
    if (i >= 0)
        gState.languageFlags[i] = 1;
}

// A missing widget is reported by name and gives a null rectangle, so a wrong name fails the test
// without a crash.
QRect geometryOf(QWidget* dialog, const char* name) {
    auto* w = dialog->findChild<QWidget*>(QLatin1String(name));
    EXPECT_TRUE(w) << name;
    return w ? w->geometry() : QRect();
}

// Makes missing parent folders first, so a path inside "Thumbnail Repaired" needs no setup of its
// own. The result has to be checked, since a file that was not written would make a later proposal
// look wrong.
bool touch(const QString& path, const QByteArray& bytes = "x") {
    QDir().mkpath(QFileInfo(path).path());
    return writeAll(path, bytes);
}

// Sets scale and language for one block. The destructor puts back 1.0 and English, not the values
// found before, so an inner guard would undo an outer one. Declare it ahead of the dialog, so that
// the dialog is destroyed first.
struct Scale {
    Scale(float s, ui::Lang lang = ui::Lang::EN) {
        gState.uiScale = s;
        setLanguage(lang);
    }
    ~Scale() {
        gState.uiScale = 1.0f;
        setLanguage(ui::Lang::EN);
    }
};

}  // namespace

TEST(SaveDialogsLayout, SizesAndRowsByLanguageAndScale) {
    struct Case {
        const char* dialog;
        ui::Lang lang;
        float scale;
        QSize size;
        const char* widget;
        QRect rect;
    };
    // The file prompt is 476 by 259 at 1.0, 595 by 323 at 1.25 and 714 by 388 at 1.5: 259 * 1.25
    // is 323.75 and 259 * 1.5 is 388.5, both with the fraction dropped. Language moves and widens
    // single widgets but leaves the dialog size alone, as the rows at scale 1.0 show.
    const Case cases[] = {
        {"file", ui::Lang::EN, 1.25f, {595, 323}, "RenameFileText", {183, 106, 388, 31}},
        {"file", ui::Lang::DE, 1.5f, {714, 388}, "SkipAllBtn", {510, 285, 195, 40}},
        {"file", ui::Lang::IT, 1.0f, {476, 259}, "OverwriteAllBtn", {200, 190, 120, 27}},
        {"file", ui::Lang::HI, 1.0f, {476, 259}, "SkipAllBtn", {340, 190, 120, 27}},
        {"file", ui::Lang::KO, 1.0f, {476, 259}, "RenameFileText", {143, 85, 311, 25}},
        {"folder", ui::Lang::EN, 1.25f, {625, 265}, "label_2", {50, 50, 113, 25}},
        {"folder", ui::Lang::JA, 1.5f, {750, 318}, "label_4", {30, 120, 213, 30}},
        {"folder", ui::Lang::FR, 1.0f, {500, 212}, "label_4", {20, 80, 115, 20}},
        {"folder", ui::Lang::ES, 1.0f, {500, 212}, "label_4", {20, 80, 115, 20}},
        {"folder", ui::Lang::ES, 1.0f, {500, 212}, "FolderNameTxt", {167, 40, 295, 25}},
        {"finish", ui::Lang::BR, 1.0f, {498, 174}, "label_5", {135, 60, 241, 31}},
        {"finish", ui::Lang::EN, 1.5f, {747, 261}, "label_5", {225, 90, 361, 46}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.dialog) + " " + ui::langCode(c.lang).toStdString() + " " +
                     std::to_string(c.scale) + " " + c.widget);
        Scale scale(c.scale, c.lang);
        std::unique_ptr<QDialog> d;
        // Wrapping one side in QByteArray makes == compare the text. Two plain char pointers would
        // be compared by address.
        if (QByteArray(c.dialog) == "file")
            d.reset(new AlreadyExistFileDlg(nullptr));
        else if (QByteArray(c.dialog) == "folder")
            d.reset(new FolderExist());
        else
            d.reset(new SavingFinishDlg(nullptr, "/tmp"));
        EXPECT_EQ(d->size(), c.size);
        EXPECT_EQ(geometryOf(d.get(), c.widget), c.rect);
    }
}

// "Click here" starts the sentence "to open containing folder.": same size, same baseline,
// the sentence right after it and inside the box.
static void expectLinkInItsSentence(QDialog* d) {
    auto* link = d->findChild<QPushButton*>("ViewSavedFiles");
    auto* text = d->findChild<QLabel*>("label_4");
    const QFontMetrics linkMetrics(link->font());
    const QFontMetrics textMetrics(text->font());
    // QFontInfo reports the font that is really used, so the sizes can be compared even if one
    // font was set in points and the other in pixels.
    EXPECT_EQ(QFontInfo(link->font()).pixelSize(), QFontInfo(text->font()).pixelSize());
    // The button's text is taken as centred in its height, the label's as starting at its top. For
    // example, a button at y 60 with height 31, font height 15 and ascent 12 has its baseline at
    // 60 + 8 + 12 = 80, so a label with the same font must sit at y 68.
    const int linkBaseline = link->y() + (link->height() - linkMetrics.height()) / 2 + linkMetrics.ascent();
    EXPECT_EQ(linkBaseline, text->y() + textMetrics.ascent());
    EXPECT_GE(link->width(), linkMetrics.horizontalAdvance(link->text()));
    // right() is x + width - 1, so the label may start in the very next pixel column but must not
    // overlap the link.
    EXPECT_GT(text->x(), link->geometry().right());
    EXPECT_LE(text->geometry().right(), d->width());
    // If the sentence wraps, the label must be high enough for all of its lines.
    EXPECT_GE(text->height(), text->heightForWidth(text->width()));
}

TEST(SaveDialogsLayout, ClickHereLinkSitsInItsSentence) {
    for (ui::Lang lang : {ui::Lang::EN, ui::Lang::DE, ui::Lang::KO, ui::Lang::JA})
        for (float s : {1.0f, 1.5f}) {
            SCOPED_TRACE(ui::langCode(lang).toStdString() + " " + std::to_string(s));
            Scale scale(s, lang);
            SavingFinishDlg dlg(nullptr, "/tmp");
            expectLinkInItsSentence(&dlg);
        }
}

TEST(SaveDialogsLayout, LanguageChangeRetranslatesAndRelays) {
    Scale scale(1.0f);
    SavingFinishDlg dlg(nullptr, "/tmp");
    TagTranslator tags(testsupport::Catalogue::Photo, "ja");
    // Set before the translator is installed, because the events it triggers make the dialog read
    // the flags again for its layout.
    setLanguage(ui::Lang::JA);
    QApplication::installTranslator(&tags);
    QApplication::processEvents();
    // The dialog was built in English and not touched since, so the language change event must
    // have laid it out again.
    EXPECT_EQ(geometryOf(&dlg, "ViewSavedFiles").x(), 145);
    // The tag makes the link's text four characters longer, so the link must still be wide enough
    // and the sentence must stay clear of it.
    expectLinkInItsSentence(&dlg);
    EXPECT_EQ(dlg.findChild<QLabel*>("label_5")->text(), "[ja]Image(s) saved successfully.");
    EXPECT_EQ(dlg.findChild<QPushButton*>("ViewSavedFiles")->text(), "[ja]Click here");
    EXPECT_EQ(tags.misses(), QStringList()) << "asked under a context the catalogue lacks";
    QApplication::removeTranslator(&tags);
}

// Every test starts with a "RepairedFiles" folder already in the destination, which is the clash
// the prompt is there to settle.
class FolderPrompt : public ::testing::Test {
protected:
    void SetUp() override {
        dest = scratchDir();
        gState.workFolderPath = dest + "/no-such-work";  // the proposal must not depend on it
        gState.destinationFolder = dest;
        gState.outputFolderName = "RepairedFiles";
        QDir().mkpath(dest + "/RepairedFiles");
    }
    QString dest;
};

TEST_F(FolderPrompt, ProposesTheFirstNameWithNothingAtItsPath) {
    {
        // The copy's prefix is a word of the user's language.
        TagTranslator tags(testsupport::Catalogue::Photo, "de");
        QApplication::installTranslator(&tags);
        FolderExist dlg;
        // The tag stands in front of "Copy" and not in front of the folder name, which is the
        // user's own and is not translated.
        EXPECT_EQ(dlg.RenameToText->text(), "[de]Copy(1)_RepairedFiles");
        QApplication::removeTranslator(&tags);
    }
    {
        FolderExist dlg;
        EXPECT_EQ(dlg.FolderNameTxt->text(), "RepairedFiles");
        EXPECT_EQ(dlg.RenameToText->text(), "Copy(1)_RepairedFiles");
    }
    QDir().mkpath(dest + "/Copy(1)_RepairedFiles");
    ASSERT_TRUE(touch(dest + "/Copy(2)_RepairedFiles"));  // a file takes the name as well
    FolderExist dlg;
    // Copy(1) is taken by a folder and Copy(2) by a file, so the first number with nothing at its
    // path is 3.
    EXPECT_EQ(dlg.RenameToText->text(), "Copy(3)_RepairedFiles");
}

TEST_F(FolderPrompt, EachButtonRecordsItsAnswerAndEscapeNone) {
    struct Case {
        const char* button;
        int rename, overwrite, cancel;
        const char* folderName;
    } cases[] = {
        {"RenameBtn", 1, 0, 0, "Copy(1)_RepairedFiles"},
        {"OverwriteBtn", 0, 1, 0, "RepairedFiles"},
        {"CancelBtn", 0, 0, 1, "RepairedFiles"},
        {nullptr, 0, 0, 0, "RepairedFiles"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Escape");
        // The rename row leaves "Copy(1)_RepairedFiles" in this field, so it is put back for each
        // row. renameFolder and cancelFolder are not reset here: the overwrite row expects
        // renameFolder back at 0 and the Escape row expects cancelFolder back at 0, so the dialog
        // has to clear them itself.
        gState.outputFolderName = "RepairedFiles";
        gState.overwriteFolder = 0;
        FolderExist dlg;
        ModalAutoCloser closer;
        if (c.button)
            closer.clickButton(c.button);
        else
            closer.pressEscape();
        dlg.exec();
        ASSERT_TRUE(closer.seen().at(0).answered);
        EXPECT_EQ(gState.renameFolder, c.rename);
        EXPECT_EQ(gState.overwriteFolder, c.overwrite);
        EXPECT_EQ(gState.cancelFolder, c.cancel);
        // Only Rename changes the output name. The other answers leave the name that was asked
        // about.
        EXPECT_EQ(gState.outputFolderName, c.folderName);
    }
}

class FilePrompt : public ::testing::Test {
protected:
    void SetUp() override {
        // The trailing slash is needed, because the tests append file names straight to this path.
        save = scratchDir() + "/";
        gState.saveFolderPath = save;
        gState.copyNameCounter = 0;
        gState.outputImageCount = 2;
    }
    // Returns the proposed name without showing the prompt. Name and suffix must be set before
    // InitFileNames, which reads them and fills both fields. When the name is taken, the call also
    // moves copyNameCounter on, so the result depends on earlier calls.
    QString proposalFor(const QString& name, const QString& suffix) {
        gState.existingFileName = name;
        gState.fileSuffix = suffix;
        AlreadyExistFileDlg dlg;
        dlg.InitFileNames();
        EXPECT_EQ(dlg.ui->FileNameText->text(), name);
        return dlg.ui->RenameFileText->text();
    }
    QString save;
};

// The name and suffix pick the folder: thumbnails with [T1] or [t1] belong in "Thumbnail
// Repaired", heic files in "HEIC_Repaired" and the rest directly in the save folder.
TEST_F(FilePrompt, LooksTheNameUpInTheFolderOfItsKind) {
    struct Case {
        const char* existing;
        const char* name;
        const char* suffix;
    } cases[] = {
        {"Thumbnail Repaired/IMG_0001_[T1].jpg", "IMG_0001_[T1].jpg", "jpg"},
        {"Thumbnail Repaired/IMG_0001_[t1].jpg", "IMG_0001_[t1].jpg", "jpg"},
        {"HEIC_Repaired/IMG_0002.heic", "IMG_0002.heic", "heic"},
        {"IMG_0003.jpg", "IMG_0003.jpg", "jpg"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.existing);
        // The case before has left the counter at 1, and without the reset this one would propose
        // Copy(2).
        gState.copyNameCounter = 0;
        EXPECT_EQ(proposalFor(c.name, c.suffix), c.name) << "nothing there yet";
        // The file is put only into the folder of its kind, so the changed proposal below proves
        // that the lookup went there.
        ASSERT_TRUE(touch(save + c.existing));
        EXPECT_EQ(proposalFor(c.name, c.suffix), QString("Copy(1)_") + c.name);
    }
}

TEST_F(FilePrompt, CounterRunsOnAndSkipsTakenProposals) {
    ASSERT_TRUE(touch(save + "a.jpg"));
    ASSERT_TRUE(touch(save + "b.jpg"));
    // The counter is shared by all files of a save and not kept per name: from 4, a.jpg gets 5 and
    // b.jpg then gets 6, although no Copy(5)_b.jpg exists.
    gState.copyNameCounter = 4;
    EXPECT_EQ(proposalFor("a.jpg", "jpg"), "Copy(5)_a.jpg");
    EXPECT_EQ(gState.copyNameCounter, 5);
    EXPECT_EQ(proposalFor("b.jpg", "jpg"), "Copy(6)_b.jpg");

    // Back to 4, but number 5 is now taken on disk for a.jpg, so the proposal moves on to 6.
    gState.copyNameCounter = 4;
    ASSERT_TRUE(touch(save + "Copy(5)_a.jpg"));
    EXPECT_EQ(proposalFor("a.jpg", "jpg"), "Copy(6)_a.jpg");
}

TEST_F(FilePrompt, AllButtonsOnlyWithSeveralOutputsAndEachRecordsItsAnswer) {
    ASSERT_TRUE(touch(save + "a.jpg"));
    gState.existingFileName = "a.jpg";
    gState.fileSuffix = "jpg";
    for (int count : {1, 2}) {
        gState.outputImageCount = uint16_t(count);
        AlreadyExistFileDlg dlg;
        dlg.InitFileNames();
        // The dialog has to be on screen, because isVisible is false for every child of a hidden
        // window.
        dlg.show();
        for (const char* name : {"RenameBtn", "OverwriteBtn", "SkipBtn"})
            EXPECT_TRUE(dlg.findChild<QPushButton*>(name)->isVisible()) << name;
        for (const char* name : {"RenameAllBtn", "OverwriteAllBtn", "SkipAllBtn"})
            EXPECT_EQ(dlg.findChild<QPushButton*>(name)->isVisible(), count > 1) << name << " " << count;
    }
    struct Case {
        const char* button;
        // Skip all raises the plain skip flag as well, while Overwrite all and Rename all leave
        // their single flags at 0. Code that reads the answers must therefore test the All flags
        // too.
        std::array<int, 6> flags;  // overwrite, rename, skip, overwriteAll, renameAll, skipAll
    } cases[] = {
        {"RenameBtn", {0, 1, 0, 0, 0, 0}},     {"OverwriteBtn", {1, 0, 0, 0, 0, 0}},
        {"SkipBtn", {0, 0, 1, 0, 0, 0}},       {"RenameAllBtn", {0, 0, 0, 0, 1, 0}},
        {"OverwriteAllBtn", {0, 0, 0, 1, 0, 0}}, {"SkipAllBtn", {0, 0, 1, 0, 0, 1}},
        {nullptr, {0, 0, 0, 0, 0, 0}},
    };
    // The loop above ended with a count of 2, so the All buttons are on show for the rows that
    // click them.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button ? c.button : "Escape");
        gState.copyNameCounter = 0;
        // Cleared for each row, or the name from the first row would still be there when the
        // others expect an empty one.
        gState.renameToName.clear();
        AlreadyExistFileDlg dlg;
        dlg.InitFileNames();
        ModalAutoCloser closer;
        if (c.button)
            closer.clickButton(c.button);
        else
            closer.pressEscape();
        dlg.exec();
        ASSERT_TRUE(closer.seen().at(0).answered);
        const std::array<int, 6> flags{gState.overwriteFile,     gState.renameFile,     gState.skipFile,
                                       gState.overwriteAllFiles, gState.renameAllFiles, gState.skipAllFiles};
        EXPECT_EQ(flags, c.flags);
        // Only a single Rename records a name. Rename all sets its flag and leaves this empty.
        EXPECT_EQ(gState.renameToName, c.flags[1] ? "Copy(1)_a.jpg" : "");
    }
}

TEST(SavingFinish, LinkOpensTheFolderEachTimeOkRestartsTheNumbering) {
    gState.uiScale = 1.0f;
    UrlRecorder urls;
    // Any number but 0 would do: it lets the test tell a kept counter from a restarted one.
    gState.copyNameCounter = 7;
    {
        SavingFinishDlg dlg(nullptr, "/tmp/dest dir/RepairedFiles");
        EXPECT_EQ(gState.dialogText, "/tmp/dest dir/RepairedFiles");
        ModalAutoCloser closer;
        // Three answers for one showing: the link must leave the dialog open so that the second
        // click and the Escape still find it.
        closer.clickButton("ViewSavedFiles").clickButton("ViewSavedFiles").pressEscape();
        dlg.exec();
        ASSERT_EQ(closer.seen().size(), 3u) << "still open after the link";
        EXPECT_EQ(gState.copyNameCounter, 7) << "Escape keeps the counter";
    }
    ASSERT_EQ(urls.urls.size(), 2);
    // The path has a blank in it, so it must be turned into a file URL and not parsed as URL text.
    for (const QUrl& url : urls.urls)
        EXPECT_EQ(url, QUrl::fromLocalFile("/tmp/dest dir/RepairedFiles"));
    SavingFinishDlg dlg(nullptr, "/tmp");
    ModalAutoCloser closer;
    closer.clickButton("OkBtn");
    dlg.exec();
    // The counter was still 7 when this dialog opened. OK sets it to 0, so the next save numbers
    // its copies from 1 again.
    EXPECT_EQ(gState.copyNameCounter, 0);
}
