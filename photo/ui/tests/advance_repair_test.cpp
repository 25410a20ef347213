/*
 * Tests the text, layout and behaviour of the two dialogs that lead into a repair with a sample
 * file. The dialogs take suffix, scale and language from the global gState and write their answers
 * back to it, so these fields are set before the action that reads them. The intro dialog holds a
 * pointer to the sample dialog and prepares it when Next is clicked. Browsing in the sample dialog
 * then stores the path and raises the mode that belongs to the current suffix, and cancelling
 * takes that back.
 */
#include "photo/state/global_state.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "tests/support/gui_harness.h"
#include "tests/support/scripted_file_picker.h"
#include "platform/lang.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

// Clears the whole array first so that at most one language is set. A language without a slot in
// the flag order gives a negative index, and then no flag is set.
void setLanguage(ui::Lang lang) {
    gState.languageFlags.fill(0);
    const int i = ui::flagIndex(lang, ui::kBrimlowFlagOrder);
    if (i >= 0)
        gState.languageFlags[i] = 1;
}

// Resets on construction only and puts nothing back on destruction, so a test that changes the
// scale or language needs another one at its end to leave the defaults behind.
struct Fresh {
    Fresh() {
        gState.uiScale = 1.0f;
        setLanguage(ui::Lang::EN);
        gState.jpegSampleMode = 0;
        gState.heicSampleMode = 0;
        gState.applySampleToAll = 0;
        gState.helpTopicAdvancedRepair = 0;
    }
};

}  // namespace

TEST(AdvanceRepairText, SuffixInAnyCaseAndTheLayoutNameForHeic) {
    const QString jpeg = photoui::advanceRepairText("JPG", 0);
    EXPECT_TRUE(jpeg.contains("severely damaged JPEG"));
    // Case must not matter, and jpg and jpeg must give the very same text, not just a similar one.
    for (const char* s : {"jpg", "Jpg", "jpeg", "JPEG"})
        EXPECT_EQ(photoui::advanceRepairText(s, 0), jpeg) << s;
    // Layout 48 has words for the user, as the loop below shows, so the empty text here comes from
    // the suffix alone.
    EXPECT_TRUE(photoui::advanceRepairText("png", 48).isEmpty());
    // Layout 48 has words and 47 has none, so the pair covers the sentence with and without the
    // quoted name. The second call also shows that HEIF is worded as HEIC.
    const QString named = photoui::advanceRepairText("heic", 48);
    const QString unnamed = photoui::advanceRepairText("HEIF", 47);
    EXPECT_TRUE(named.contains("sample HEIC image ('standard photo') of the same format. The sample"))
        << named.toStdString();
    // The layout is named as a user knows it, never by the table's own name.
    for (int n : {6, 22, 25, 26, 28, 29, 31, 33, 36, 37, 40, 41, 43, 48, 49, 267}) {
        const QString words = photoui::heicLayoutWords(n);
        EXPECT_FALSE(words.isEmpty()) << n;
        EXPECT_FALSE(words.contains('_')) << words.toStdString();
        EXPECT_TRUE(photoui::advanceRepairText("HEIC", n).contains("('" + words + "')")) << n;
    }
    EXPECT_TRUE(photoui::heicLayoutWords(47).isEmpty());
    EXPECT_TRUE(unnamed.contains("sample HEIC image of the same format. The sample")) << unnamed.toStdString();
    // Sentences are spaced as written: none runs into the next, no blank before a break or
    // doubled, no blank just inside a quote.
    for (const QString& text : {jpeg, named, unnamed}) {
        EXPECT_FALSE(text.contains(QRegularExpression("[.,][A-Za-z]"))) << text.toStdString();
        // Three alternatives: a blank before a line break, two blanks in a row, and a quote mark
        // with a blank on both sides.
        EXPECT_FALSE(text.contains(QRegularExpression(" \\n|  | ' "))) << text.toStdString();
    }
    // Several numbers can share one name, as 6 and 35 do, so a name cannot be mapped back to its
    // number. Both 0 and 434, the number right after the named 433, give an empty name.
    const std::pair<int, const char*> names[] = {
        {6, "standard_selfie"}, {35, "standard_selfie"}, {22, "FullPhoto_selfie"}, {51, "FullPhoto"},
        {61, "Nine_Ratio_Sixteen"}, {71, "Three_RatioFour"}, {433, "High_MP_Camera"}, {0, ""}, {434, ""},
    };
    for (const auto& [n, name] : names)
        EXPECT_EQ(photoui::heicLayoutName(n), QString(name)) << n;
}

TEST(AdvanceRepairLayout, RectsByLanguageAndScale) {
    // Sizes are scaled and the fraction is dropped: the intro is 502 by 275 at 1.0 and 753 by 412
    // at 1.5, where 275 * 1.5 is 412.5. Language changes single rectangles but not the dialog:
    // label_2 of the sample dialog at 1.25 is 501 wide in German and 438 in English, both in 642
    // by 290.
    struct Case {
        bool intro;
        ui::Lang lang;
        float scale;
        const char* widget;
        QRect rect;
        QSize size;
    } cases[] = {
        {true, ui::Lang::DE, 1.5f, "label", {210, 45, 517, 270}, {753, 412}},
        {true, ui::Lang::ES, 1.0f, "label", {140, 30, 345, 190}, {502, 275}},
        {true, ui::Lang::EN, 1.0f, "label_2", {20, 50, 104, 99}, {502, 275}},
        {false, ui::Lang::DE, 1.25f, "label_2", {68, 175, 501, 33}, {642, 290}},
        {false, ui::Lang::EN, 1.25f, "label_2", {68, 175, 438, 33}, {642, 290}},
        {false, ui::Lang::EN, 1.0f, "refe_CheckBox", {30, 140, 20, 27}, {514, 232}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.intro ? "intro " : "sample ") + ui::langCode(c.lang).toStdString() + " " + c.widget);
        // Scale and language have to be in place before the constructors run, since the geometry
        // is read right after them with no event in between.
        Fresh fresh;
        gState.uiScale = c.scale;
        setLanguage(c.lang);
        // Built first because the intro dialog takes its address. As the earlier local it is also
        // destroyed last, so that pointer stays valid.
        ReferenceFileDlg ref(nullptr, "");
        AdvancedRepairDlg intro(nullptr, "", &ref);
        QDialog* d = c.intro ? static_cast<QDialog*>(&intro) : &ref;
        EXPECT_EQ(d->size(), c.size);
        EXPECT_EQ(d->findChild<QWidget*>(c.widget)->geometry(), c.rect);
    }
    // Leaves scale 1.0 and English for the next test, whatever the last row of the table has set.
    Fresh reset;
}

TEST(AdvanceRepairDialogs, NextSetsUpTheSampleDialogForTheSuffix) {
    struct Case {
        const char* suffix;
        bool boxShown;
        QString prompt;
    } cases[] = {{"Jpg", true, "Add a sample JPEG:"}, {"heic", false, "Add a sample HEIC :"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        Fresh fresh;
        gState.fileSuffix = c.suffix;
        ReferenceFileDlg ref(nullptr, "");
        // Both controls are switched on by hand so that the later checks prove that Next disabled
        // them, instead of finding them in their initial state.
        ref.refe_CheckBox->setEnabled(true);
        ref.RefRepairBtn->setEnabled(true);
        AdvancedRepairDlg intro(nullptr, "", &ref);
        intro.show();
        intro.NextBtn->click();
        EXPECT_FALSE(intro.isVisible());
        EXPECT_EQ(intro.result(), QDialog::Accepted) << "the caller runs the sample dialog on Accepted";
        // isHidden is asked because the sample dialog is not on screen yet, and isVisible would be
        // false for its children in either case.
        EXPECT_EQ(!ref.refe_CheckBox->isHidden(), c.boxShown);
        EXPECT_FALSE(ref.refe_CheckBox->isEnabled());
        EXPECT_FALSE(ref.RefRepairBtn->isEnabled());
        EXPECT_EQ(ref.label->text(), c.prompt);
        EXPECT_EQ(gState.helpTopicAdvancedRepair, 1);
        ref.show();
        ref.cancle->click();
        EXPECT_FALSE(ref.isVisible());
        EXPECT_EQ(gState.helpTopicAdvancedRepair, 1) << "cancel in the sample dialog keeps the topic";
    }
    Fresh fresh;
    // Starts at 1 so that the 0 at the end can only come from the intro's own cancel button, which
    // drops the topic where the sample dialog's cancel keeps it.
    gState.helpTopicAdvancedRepair = 1;
    ReferenceFileDlg ref(nullptr, "");
    AdvancedRepairDlg intro(nullptr, "", &ref);
    ModalAutoCloser closer;
    // Queued before exec, which blocks in its own event loop until something closes the dialog.
    closer.clickButton("cancle");
    intro.exec();
    EXPECT_EQ(gState.helpTopicAdvancedRepair, 0);
}

// A long sample path keeps its file name in view in every scale and language that
// narrows the field; the whole path is in the tool tip.
TEST(AdvanceRepairDialogs, ALongSamplePathShowsItsFileName) {
    const QString path = "/home/user/Pictures/Phone samples from the trip/apple-iphone-11-pro-img-2927.jpg";
    for (ui::Lang lang : {ui::Lang::EN, ui::Lang::JA, ui::Lang::DE})
        for (float scale : {1.0f, 1.5f}) {
            SCOPED_TRACE(ui::langCode(lang).toStdString() + " " + std::to_string(scale));
            Fresh fresh;
            gState.uiScale = scale;
            setLanguage(lang);
            ScriptedFilePicker picker;
            ReferenceFileDlg ref(nullptr, "");
            gState.fileSuffix = "JPG";
            picker.answer({path});
            // The file is chosen before the dialog is first shown, so the shortening must already
            // suit the width that the field has on screen.
            ref.RefBrowse_Btn->click();
            ref.show();
            const QString shown = ref.RefPath_Edit->toPlainText();
            EXPECT_TRUE(shown.endsWith("img-2927.jpg")) << shown.toStdString();
            // Start and end both survive, so whatever is left out has to come from the middle of
            // the path.
            EXPECT_TRUE(shown.startsWith("/home")) << shown.toStdString();
            // Measured against the viewport, the area the text is drawn in, because the widget's
            // outer width can include a frame.
            EXPECT_LE(ref.RefPath_Edit->fontMetrics().horizontalAdvance(shown),
                      ref.RefPath_Edit->viewport()->width())
                << shown.toStdString();
            EXPECT_EQ(ref.RefPath_Edit->toolTip(), path);
            EXPECT_EQ(gState.sampleFilePath, path);
        }
}

TEST(AdvanceRepairDialogs, BrowseSetsTheModeOfTheSuffixOnlyWhenAFileWasChosen) {
    Fresh fresh;
    ScriptedFilePicker picker;
    ReferenceFileDlg ref(nullptr, "");
    gState.fileSuffix = "JPG";
    // Box and state both start out set so that choosing a new sample has something to clear. The
    // box stays enabled but has to be ticked again for each sample.
    ref.refe_CheckBox->setEnabled(true);
    ref.refe_CheckBox->setChecked(true);
    gState.applySampleToAll = 1;
    picker.answer({"/photos/sample.jpg"});
    ref.RefBrowse_Btn->click();
    EXPECT_EQ(ref.RefPath_Edit->toPlainText(), "/photos/sample.jpg");
    EXPECT_EQ(gState.sampleFilePath, "/photos/sample.jpg");
    EXPECT_TRUE(ref.RefRepairBtn->isEnabled());
    EXPECT_TRUE(ref.refe_CheckBox->isEnabled());
    EXPECT_EQ(gState.applySampleToAll, 0);
    EXPECT_FALSE(ref.refe_CheckBox->isChecked()) << "the box agrees with the state";
    EXPECT_EQ(gState.jpegSampleMode.load(), 1);
    EXPECT_EQ(gState.heicSampleMode.load(), 0);
    EXPECT_TRUE(picker.filters.last().contains("*.jpg"));

    // Cancelled chooser: path field unchanged, nothing to repair, no mode.
    gState.jpegSampleMode = 0;
    picker.cancel();
    ref.RefBrowse_Btn->click();
    EXPECT_EQ(ref.RefPath_Edit->toPlainText(), "/photos/sample.jpg");
    // The field keeps the earlier path for display only: the stored path is empty and the repair
    // button is off.
    EXPECT_TRUE(gState.sampleFilePath.isEmpty());
    EXPECT_FALSE(ref.RefRepairBtn->isEnabled());
    EXPECT_EQ(gState.jpegSampleMode.load(), 0);

    gState.fileSuffix = "Heif";
    picker.answer({"/photos/sample.heic"});
    ref.RefBrowse_Btn->click();
    EXPECT_EQ(gState.heicSampleMode.load(), 1);
    // The JPEG mode was set to 0 by hand before the cancelled chooser, so this shows that a HEIF
    // sample does not raise it.
    EXPECT_EQ(gState.jpegSampleMode.load(), 0);
    EXPECT_TRUE(picker.filters.last().contains("*.HEIC"));

    ref.OnCancle();
    EXPECT_EQ(gState.heicSampleMode.load(), 0) << "a cancelled request leaves no job";
    EXPECT_FALSE(ref.RefRepairBtn->isEnabled());
}
