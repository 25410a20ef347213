// The Advance Repair introduction, the sample dialog and the save-location dialog:
// sizes and tables per language and scale, the sample hand-over, Learn More and the
// save choices, on real widgets offscreen.
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/installed_docs.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_suffixes.h"
#include "video/ui/advance_repair_dlg.h"
#include "video/ui/save_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <gtest/gtest.h>
#include <memory>

namespace {

// The introduction reads the language from the settings, the other two take the flags.
struct StoredLanguage {
    // Sets the language in both the settings and the flags, so it has to be in place before a
    // dialog is built. sync writes the value out for code that opens the settings on its own.
    explicit StoredLanguage(ui::Lang lang) {
        const auto s = platform::openSettings(platform::kQuorrinKey);
        s->setValue("LanguageType", ui::langType(lang));
        s->sync();
        videoapp::setLanguageFlags(ui::langType(lang));
    }
    // Removes the key instead of restoring an earlier value and sets the flags to 0, so the next
    // test starts from the default even when an ASSERT leaves this one early.
    ~StoredLanguage() {
        const auto s = platform::openSettings(platform::kQuorrinKey);
        s->remove("LanguageType");
        s->sync();
        videoapp::setLanguageFlags(0);
    }
};

QRect geometryOf(QWidget* w) { return QRect(w->pos(), w->size()); }

}  // namespace

TEST(AdvanceSaveDialogs, SizesFollowTheScaleAndEveryPictureExists) {
    StoredLanguage en(ui::Lang::EN);
    struct Case {
        int dpi;
        QSize intro, sample, save;
    };
    // Each size is the 96 dpi size times dpi / 96, cut down to whole pixels: 494 x 177 at 120 dpi
    // is 617.5 x 221.25, expected as 617 x 221, and at 144 dpi the height 265.5 is expected as
    // 265.
    const Case cases[] = {{96, {510, 275}, {514, 232}, {494, 177}},
                          {120, {637, 343}, {642, 290}, {617, 221}},
                          {144, {765, 412}, {771, 348}, {741, 265}},
                          {192, {1020, 550}, {1028, 464}, {988, 354}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dpi);
        ui::ScopedDpiOverride o(c.dpi);
        // The record of requested pictures is emptied for each scale, so a missing picture is
        // reported under the scale that asked for it.
        ui::clearRequestedPictures();
        ReferenceFileDlg sample;
        AdvancedRepairDlg intro(nullptr, "/videos/a.mp4", &sample);
        SaveDlg save;
        EXPECT_EQ(intro.size(), c.intro);
        EXPECT_EQ(sample.size(), c.sample);
        EXPECT_EQ(save.size(), c.save);
        // Runs the Next step before the pictures are checked, so that whatever it requests is
        // covered too.
        intro.OnclickedNextDialog();
        // An empty record would have no missing pictures either, so the next check means something
        // only if this one holds.
        EXPECT_FALSE(ui::requestedPictures().isEmpty());
        EXPECT_EQ(ui::missingPictures(ui::requestedPictures()), QStringList());
        if (c.dpi >= 144) {
            EXPECT_TRUE(intro.NextBtn->styleSheet().contains(":/images/144-DPI/next.png"));
        }
        EXPECT_EQ(advanceRepairFile, "/videos/a.mp4");
    }
}

TEST(AdvanceSaveDialogs, LayoutTablesPerLanguageAndScale) {
    struct Link {
        ui::Lang lang;
        int dpi;
        QPoint table;  // the table's place; an unlisted scale takes the next lower one
        bool coversWords;
    };
    // The link sits at the table's place unless, in the language's own translation and our
    // fonts, that place would cover words: then it goes down onto the explanation's empty
    // line, keeping the table's x and staying inside the explanation. English wraps its
    // third paragraph in our font, as do Chinese at the larger scales and German at 1.5.
    const Link links[] = {{ui::Lang::DE, 144, {121, 225}, true},   {ui::Lang::CN, 96, {83, 145}, false},
                          {ui::Lang::CN, 120, {103, 181}, true},   {ui::Lang::CN, 144, {124, 217}, true},
                          {ui::Lang::HI, 120, {506, 177}, false},  {ui::Lang::EN, 96, {240, 130}, true},
                          {ui::Lang::EN, 192, {410, 256}, true}};
    for (const auto& l : links) {
        SCOPED_TRACE(ui::langCode(l.lang).toStdString() + " " + std::to_string(l.dpi));
        QTranslator catalogue;
        if (l.lang != ui::Lang::EN) {
            const QString qm = QCoreApplication::applicationDirPath() + "/VideoTranslation/" + ui::langCode(l.lang) +
                               "/LANG_" + ui::langCode(l.lang) + ".qm";
            // A catalogue that does not load ends the test here; going on would measure English
            // words under another language's name.
            ASSERT_TRUE(catalogue.load(qm)) << qm.toStdString();
            QCoreApplication::installTranslator(&catalogue);
        }
        StoredLanguage lang(l.lang);
        ui::ScopedDpiOverride o(l.dpi);
        AdvancedRepairDlg intro(nullptr, QString(), nullptr);
        // The words were fetched while the dialog was built, so the catalogue can go before the
        // checks. For English none was installed and the call does nothing.
        QCoreApplication::removeTranslator(&catalogue);
        if (!l.coversWords) {
            EXPECT_EQ(intro.LearnMoreLink->pos(), l.table);
            continue;
        }
        // A link moved off the words keeps the table's x, lies lower and ends above the
        // explanation's bottom edge: English at 96 dpi must have x 240 and a y greater than 130.
        EXPECT_EQ(intro.LearnMoreLink->x(), l.table.x());
        EXPECT_GT(intro.LearnMoreLink->y(), l.table.y());
        EXPECT_LT(intro.LearnMoreLink->geometry().bottom(), intro.label->geometry().bottom());
    }
    {
        StoredLanguage it(ui::Lang::IT);
        ui::ScopedDpiOverride o(96);
        ReferenceFileDlg d;
        // Both buttons are at y 190 here, while in the ES block below RefRepairBtn alone is at
        // 193, which shows that the places follow the language.
        EXPECT_EQ(d.RefRepairBtn->y(), 190);
        EXPECT_EQ(d.cancle->y(), 190);
    }
    {
        StoredLanguage es(ui::Lang::ES);
        ui::ScopedDpiOverride o(96);
        ReferenceFileDlg d;
        EXPECT_EQ(d.RefRepairBtn->y(), 193);
        EXPECT_EQ(d.cancle->y(), 190);
    }
    {
        StoredLanguage du(ui::Lang::DU);
        ui::ScopedDpiOverride o(144);
        SaveDlg d;
        // setupUi puts the box at x 110, which would be 165 at this scale, so 150 shows the table
        // at work. The width is 261 x 1.5 = 391.5, cut to 391.
        EXPECT_EQ(geometryOf(d.RefPath_Edit), QRect(150, 150, 391, 37));
        EXPECT_EQ(d.customLoc->geometry(), QRect(135, 105, 450, 33));
    }
    {
        // A language code outside the list lays out in English.
        const auto s = platform::openSettings(platform::kQuorrinKey);
        // Written straight to the settings, without the flags, because the introduction reads its
        // language from there.
        s->setValue("LanguageType", 42);
        s->sync();
        ui::ScopedDpiOverride o(96);
        AdvancedRepairDlg intro(nullptr, QString(), nullptr);
        EXPECT_EQ(geometryOf(intro.label), QRect(110, 55, 391, 170));
        s->remove("LanguageType");
        videoapp::setLanguageFlags(0);
    }
}

TEST(AdvanceSaveDialogs, BelowOneScaleShowsPlainButtons) {
    StoredLanguage en(ui::Lang::EN);
    // 72 dpi is a scale of 0.75. Below 1 the style sheets must name no picture, and the buttons
    // are known by their captions alone.
    ui::ScopedDpiOverride o(72);
    ReferenceFileDlg sample;
    AdvancedRepairDlg intro(nullptr, QString(), &sample);
    SaveDlg save;
    for (QWidget* w : std::initializer_list<QWidget*>{intro.NextBtn, intro.cancle, intro.label_2, sample.RefBrowse_Btn,
                                                      save.Save, save.LocBrowse_Btn})
        EXPECT_FALSE(w->styleSheet().contains("url(")) << w->objectName().toStdString();
    EXPECT_EQ(intro.NextBtn->text(), "Next");
    intro.OnclickedNextDialog();
    EXPECT_FALSE(sample.RefRepairBtn->styleSheet().contains("url("));
    EXPECT_EQ(sample.RefRepairBtn->text(), "Repair");
}

TEST(AdvanceSaveDialogs, SampleBrowseHandsOverTheLastChosenFile) {
    StoredLanguage en(ui::Lang::EN);
    ui::ScopedDpiOverride o(96);
    testsupport::ScriptedFilePicker picker;
    ReferenceFileDlg d;
    QStringList handed;
    d.sampleChosen = [&](const QString& p) { handed << p; };
    // This variable outlives the dialog, so a path left by an earlier test is cleared first.
    chosenSamplePath.clear();

    // Answers are queued before the clicks that use them, one for each opening of the chooser, in
    // order.
    picker.cancel();
    d.RefBrowse_Btn->click();
    EXPECT_FALSE(d.RefRepairBtn->isEnabled());
    EXPECT_FALSE(d.refe_CheckBox->isEnabled());
    EXPECT_TRUE(d.RefPath_Edit->toPlainText().isEmpty());
    EXPECT_TRUE(handed.isEmpty());

    picker.answer({"/v/first.MP4"});
    picker.answer({"/v/second.mov"});
    d.RefBrowse_Btn->click();
    d.RefBrowse_Btn->click();
    EXPECT_EQ(handed, QStringList({"/v/first.MP4", "/v/second.mov"}));
    EXPECT_EQ(d.RefPath_Edit->toPlainText(), "/v/second.mov");
    EXPECT_EQ(chosenSamplePath, "/v/second.mov");
    EXPECT_TRUE(d.RefRepairBtn->isEnabled());
    EXPECT_TRUE(d.refe_CheckBox->isEnabled());
    // The chooser offers every suffix the repair takes, in both cases, each its own pattern.
    ASSERT_EQ(picker.filters.size(), 3);
    const QString filter = picker.filters[0];
    // Takes the patterns from between the brackets: "Video (*.MOV *.mov)" becomes "*.MOV *.mov)",
    // loses its last character and splits into *.MOV and *.mov. Comparing whole entries catches
    // two patterns run together.
    const QStringList offered = filter.mid(filter.indexOf('(') + 1).chopped(1).split(' ');
    for (const QString& s : videosuffixes::suffixSpellings())
        EXPECT_TRUE(offered.contains("*." + s)) << s.toStdString();

    // Cancel keeps the sample; only the apply-to-all choice is dropped.
    applySampleToAll = true;
    d.cancle->click();
    EXPECT_FALSE(applySampleToAll);
    EXPECT_EQ(chosenSamplePath, "/v/second.mov");
}

// A long sample path or save folder shows on its box's one line with its start and its
// end, elided between, and whole in the tooltip, in every language at every scale; the
// choosers say what they are for, in the language's catalogue.
TEST(AdvanceSaveDialogs, ChosenPathsShowTheirStartAndEnd) {
    const QString sample = "/media/user/CAMERA CARD/DCIM/100MEDIA/orig/flir-thermal-walkthrough-recording-cut.mp4";
    const QString folder = "/home/user/Videos/Family holidays/2026 summer at the lake house/Repaired videos";
    // Twelve characters at each end prove that the cut lies between them. The width is measured in
    // the box's own font, so a text that would run past the edge fails.
    const auto expectShown = [](QTextEdit* box, const QString& path) {
        const QString shown = box->toPlainText();
        EXPECT_TRUE(shown.startsWith(path.left(12)) && shown.endsWith(path.right(12)) && shown.contains(QChar(0x2026)))
            << shown.toStdString();
        EXPECT_LE(QFontMetrics(box->font()).horizontalAdvance(shown), box->contentsRect().width());
        EXPECT_EQ(box->toolTip(), path);
    };
    for (int type = 0; type < ui::kLanguageCount; ++type) {
        const ui::Lang lang = ui::langFromType(type);
        StoredLanguage l(lang);
        for (int dpi : {96, 120, 144}) {
            SCOPED_TRACE(ui::langCode(lang).toStdString() + " " + std::to_string(dpi));
            ui::ScopedDpiOverride o(dpi);
            testsupport::ScriptedFilePicker picker;
            // The first answer goes to the sample dialog's chooser and the second to the save
            // dialog's, so the order of the clicks below matters.
            picker.answer({sample});
            picker.answer({folder});
            ReferenceFileDlg d;
            d.show();
            d.RefBrowse_Btn->click();
            expectShown(d.RefPath_Edit, sample);
            SaveDlg save;
            save.show();
            // LocBrowse_Btn is disabled until the custom location is chosen, and click() on a
            // disabled button does nothing.
            save.customLoc->click();
            save.LocBrowse_Btn->click();
            expectShown(save.RefPath_Edit, folder);
        }
    }
    // The translator tags what it translates, so a caption without the tag did not go through the
    // catalogue. Cancelling the chooser is enough, because its caption and filter are recorded
    // anyway.
    testsupport::TagTranslator tag(testsupport::Catalogue::Video, QStringLiteral("ja"));
    QCoreApplication::installTranslator(&tag);
    testsupport::ScriptedFilePicker picker;
    picker.cancel();
    ReferenceFileDlg d;
    d.RefBrowse_Btn->click();
    QCoreApplication::removeTranslator(&tag);
    ASSERT_EQ(picker.captions.size(), 1);
    EXPECT_EQ(picker.captions[0], "[ja]Choose a Sample Video");
    EXPECT_TRUE(picker.filters[0].startsWith("[ja]Video (*.MOV *.mov")) << picker.filters[0].toStdString();
}

TEST(AdvanceSaveDialogs, LearnMoreOpensOnlyTheLanguagesOwnLink) {
    StoredLanguage ko(ui::Lang::KO);
    ui::ScopedDpiOverride o(96);
    testsupport::UrlRecorder urls;
    const auto s = platform::openSettings(platform::kQuorrinKey);
    // An English link is stored on purpose: without it the test could not tell that the KO
    // introduction passes it over.
    s->setValue("EN/Learn_more", "https://example.org/en");
    s->sync();
    AdvancedRepairDlg intro(nullptr, QString(), nullptr);
    // No link of its own language: not the English page but the installed guide's section.
    intro.LearnMoreLink->click();
    ASSERT_EQ(urls.urls.size(), 1);
    EXPECT_EQ(urls.urls[0].toLocalFile(), QCoreApplication::applicationDirPath() + "/Help/quorrin/index.html");
    EXPECT_EQ(urls.urls[0].fragment(), "advance-repair");
    EXPECT_TRUE(QFileInfo(urls.urls[0].toLocalFile()).isFile()) << "the build did not install the guide";
    // The link is looked up at the click, so the dialog already built picks up the new value. The
    // space has to arrive as a space in the path.
    s->setValue("KO/Learn_more", "https://example.org/ko page");
    s->sync();
    intro.LearnMoreLink->click();
    ASSERT_EQ(urls.urls.size(), 2);
    EXPECT_EQ(urls.urls[1].host(), "example.org");
    EXPECT_EQ(urls.urls[1].path(), "/ko page");
    s->remove("EN/Learn_more");
    s->remove("KO/Learn_more");
    s->sync();
    // No guide installed: the program's message says so, and nothing opens.
    QTemporaryDir empty;
    ui::setDocumentFolder(empty.path());
    testsupport::ModalAutoCloser closer(3000);
    // Set up before the click, because the message is modal and the click does not return until
    // the message is closed.
    closer.clickButton("OkBtn");
    intro.LearnMoreLink->click();
    ui::setDocumentFolder(QString());
    EXPECT_EQ(urls.urls.size(), 2);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].text.contains("The user guide is not installed."));
}

TEST(AdvanceSaveDialogs, SaveChoicesFollowTheStateTable) {
    StoredLanguage en(ui::Lang::EN);
    ui::ScopedDpiOverride o(96);
    testsupport::ScriptedFilePicker picker;
    SaveDlg d;
    // Both spies count from here to the end of the test, so the sizes expected below are running
    // totals.
    QSignalSpy custom(&d, &SaveDlg::CustomLocation);
    QSignalSpy saved(&d, &SaveDlg::SavedMsg);
    struct State {
        bool browse;
        QString path;
        bool save;
    };
    // Compares the three things that a choice changes. The trace names the step, since a failure
    // in here has the same line whichever step caused it.
    auto expect = [&](const State& s, const char* where) {
        SCOPED_TRACE(where);
        EXPECT_EQ(d.LocBrowse_Btn->isEnabled(), s.browse);
        EXPECT_EQ(d.RefPath_Edit->toPlainText(), s.path);
        EXPECT_EQ(d.Save->isEnabled(), s.save);
    };
    d.Reset();
    expect({false, "", true}, "reset");
    d.customLoc->click();
    expect({true, "", false}, "custom");
    picker.cancel();
    d.LocBrowse_Btn->click();
    expect({true, "", false}, "browse cancelled");
    picker.answer({"/dest"});
    d.LocBrowse_Btn->click();
    expect({true, "/dest", true}, "folder chosen");
    // The button is already checked, so this click changes no radio state, yet it still has to
    // empty the path and disable Save.
    d.customLoc->click();
    expect({true, "", false}, "custom again forgets the folder");
    picker.answer({"/dest2"});
    d.LocBrowse_Btn->click();
    d.Save->click();
    ASSERT_EQ(custom.size(), 1);
    EXPECT_EQ(custom[0][0].toString(), "/dest2");
    d.defaultLoc->click();
    expect({false, "", true}, "back to the source location");
    // customFolder still holds /dest2 at this point, but the checked radio button decides, so only
    // SavedMsg is sent and custom stays at 1.
    d.Save->click();
    EXPECT_EQ(saved.size(), 1);
    EXPECT_EQ(custom.size(), 1);

    // Save at once after a reset announces only the source location.
    d.Reset();
    d.Save->click();
    EXPECT_EQ(saved.size(), 2);
    EXPECT_EQ(custom.size(), 1);
}

// A taskbar shows every dialog's title: each says what it is for, never the form's
// placeholder.
TEST(AdvanceSaveDialogs, TitlesSayWhatTheDialogIsFor) {
    ReferenceFileDlg sample(nullptr, QString());
    AdvancedRepairDlg intro(nullptr, QStringLiteral("/videos/a.mp4"), &sample);
    SaveDlg save(nullptr);
    // No catalogue is installed in this test, so the titles are compared with the source texts.
    EXPECT_EQ(sample.windowTitle(), "Advance Repair");
    EXPECT_EQ(intro.windowTitle(), "Advance Repair");
    EXPECT_EQ(save.windowTitle(), "Save Repaired Files");
}
