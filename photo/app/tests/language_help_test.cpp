// Switching the UI language and what follows it (texts, layout, settings, Quorrin's
// language), the More Tools launch, help pages, the support mail and the about box.
#include "tests/support/hang_guard.h"
#include "photo/app/language_help.h"
#include "photo/app/startup.h"
#include "photo/app/tests/window_fixture.h"
#include "photo/ui/about_dlg.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/dialog_geometry.h"
#include "photo/ui/window_columns.h"
#include "ui/my_tree_widget.h"
#include "platform/settings_store.h"
#include "platform/system_info.h"
#include "tests/support/gui_harness.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/scripted_file_picker.h"

#include <QAction>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>

using brimtest::makeWindow;
using testsupport::ModalAutoCloser;

namespace {

// Qt posts LanguageChange to the top-level widgets when a translator is installed or removed, and
// these tests run no event loop that would hand it on. The null receiver flushes that event type
// for all objects, so the retranslation is done when this returns. Without it, a check made right
// after a switch could still read the old texts.
void deliverLanguageChange() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
}

// Takes out every translator a switch may have installed, so tests start alike.
struct CleanLanguage {
    // Each test declares this ahead of its window. Locals are destroyed in reverse order, so the
    // window is gone before the destructor takes the translators out, and the clean-up does not
    // retranslate a window under test.
    CleanLanguage() {
        brimlow::setProcessValues();
        clear();
    }
    ~CleanLanguage() {
        clear();
        gState.uiScale = 1.0f;
    }
    // Qt finds a translator by its pointer, so this works because translators() hands back the
    // same pair that a switch installed. Removing one that is not installed just returns false,
    // which lets the loop run over all types without knowing which are in use.
    static void clear() {
        for (int t = 0; t < ui::kLanguageCount; ++t) {
            const auto pair = brimlow::translators(ui::langFromType(t));
            QCoreApplication::removeTranslator(pair.qtTranslator);
            QCoreApplication::removeTranslator(pair.programTranslator);
        }
        // Flushed once after the loop: widgets still alive then retranslate with all of these
        // translators gone, not halfway through.
        deliverLanguageChange();
    }
};

// Reads the stored number afresh at each call. The default of -1 lies outside the types, which
// clear() counts from 0, so a value that was not written cannot pass for a language.
int languageType(const QString& key) {
    return platform::openSettings(key)->value("LanguageType", -1).toInt();
}

// start, add files, repair, preview/save, advanced
void setHelpTopics(const std::array<int, 5>& topics) {
    // All five are written, zeros included, so a topic left on by making the window or by an
    // earlier click cannot decide which page opens.
    gState.helpTopicStart = topics[0];
    gState.helpTopicAddFiles = topics[1];
    gState.helpTopicRepair = topics[2];
    gState.helpTopicPreviewSave = topics[3];
    gState.helpTopicAdvancedRepair = topics[4];
}

// Returns null when nothing is ticked, so comparing the result with the expected entry also fails
// for a menu without a tick.
QAction* checkedAction(const QList<QAction*>& actions) {
    QAction* found = nullptr;
    for (QAction* a : actions)
        if (a->isChecked()) {
            // EXPECT does not stop the loop: with two ticks the failure is recorded and the later
            // entry is returned.
            EXPECT_EQ(found, nullptr) << "two entries checked";
            found = a;
        }
    return found;
}

}  // namespace

// Works in two stages. The real switch is checked first through the flags, the settings and the
// tick; then a tagging translator is laid over the German one, so that a text which is not asked
// for again shows up by its missing tag.
TEST(LanguageSwitch, GermanIsStoredCheckedAndRetranslatesTheWindow) {
    CleanLanguage clean;
    auto w = makeWindow(ui::Lang::EN);
    w->languageActions[1]->trigger();  // German
    int flags = 0;
    // The sum is 1 when a single flag is set; an old flag left standing beside the German one
    // would make it 2.
    for (int f : gState.languageFlags)
        flags += f;
    EXPECT_EQ(flags, 1);
    EXPECT_EQ(photoui::currentLanguage(), ui::Lang::DE);
    EXPECT_EQ(languageType(gState.settingsKey), 1);
    // The choice is also written under Quorrin's key, so both programs start in the same language.
    EXPECT_EQ(languageType(platform::kQuorrinKey), 1);
    EXPECT_EQ(checkedAction(w->languageActions), w->languageActions[1]);

    // Qt asks the translator installed last first, so this one answers before the German
    // catalogue. It marks what it returns with "[de]" and notes the lookups that its catalogue
    // cannot answer.
    testsupport::TagTranslator tagger(testsupport::Catalogue::Photo, "de");
    QCoreApplication::installTranslator(&tagger);
    deliverLanguageChange();
    auto& f = w->form();
    for (QString text : {f.AbutBtn->toolTip(), f.HelpBtn_2->toolTip(), f.UpdateBtn->toolTip(), f.BackBtn->toolTip(),
                         f.AddFilesBtnN->text(), f.StartRepairFilesBtnN->text(), f.StopRepairProcessBtn->text(),
                         w->moreToolsButton->toolTip(), gState.moreToolsActions[2]->text(),
                         gState.moreToolsActions[0]->text(), f.SaveRepairBtn->text(), w->languageButton->toolTip(),
                         w->languageButton2->toolTip(), w->resultsTree->headerItem()->text(3), f.label_7->text(),
                         f.label->text(), w->closeDialog->label_2->text()})
        EXPECT_TRUE(text.startsWith("[de]")) << text.toStdString();
    EXPECT_EQ(w->languageButton->toolTip(), "[de]Language");
    // Colours and weight are checked after the second retranslation, as setting the texts again
    // must not reset the look of the buttons and labels.
    EXPECT_EQ(f.AddFilesBtnN->palette().color(QPalette::Disabled, QPalette::ButtonText), QColor(Qt::black));
    EXPECT_EQ(f.SaveRepairBtn->palette().color(QPalette::Inactive, QPalette::ButtonText), QColor(Qt::white));
    EXPECT_EQ(f.label->font().weight(), QFont::Bold);
    // The menu's own entries follow the switch too.
    EXPECT_EQ(w->languageActions[1]->text(), "[de]German");
    EXPECT_EQ(w->languageActions[5]->text(), "[de]Chinese");
    // A text looked up under a wrong context would stay untranslated for the user without any
    // error; the list of misses brings that out.
    EXPECT_EQ(tagger.misses(), QStringList()) << "asked under a context the catalogue lacks";
    QCoreApplication::removeTranslator(&tagger);
}

TEST(LanguageSwitch, ChineseStartChecksChineseAndLeavesNoChineseTranslatorAfterASwitch) {
    CleanLanguage clean;
    // installStartTranslations takes no argument, so the language has to be in the flags before it
    // is called.
    brimtest::setLanguageFlag(ui::Lang::CN);
    brimlow::installStartTranslations();
    auto w = makeWindow(ui::Lang::CN);
    EXPECT_EQ(checkedAction(w->languageActions), w->languageActions[5]);
    w->languageActions[9]->trigger();  // Korean
    const auto cn = brimlow::translators(ui::Lang::CN);
    // removeTranslator returns true just for a translator that was installed, so false here proves
    // that the switch to Korean had already taken both Chinese ones out. If they stayed, a text
    // missing in Korean could come up in Chinese.
    EXPECT_FALSE(QCoreApplication::removeTranslator(cn.qtTranslator));
    EXPECT_FALSE(QCoreApplication::removeTranslator(cn.programTranslator));
    const auto ko = brimlow::translators(ui::Lang::KO);
    // The check itself takes the Korean program translator out. The tick asserted below does not
    // depend on it, as it follows the chosen entry.
    EXPECT_TRUE(QCoreApplication::removeTranslator(ko.programTranslator)) << "Korean is installed";
    EXPECT_EQ(checkedAction(w->languageActions), w->languageActions[9]);
    // Chinese is passed to Quorrin too.
    w->languageActions[5]->trigger();
    // What is stored is the language's type, not its place in the menu: Chinese is entry 5 but is
    // stored as 6. For German both numbers are 1, so that test alone would not show a mix-up.
    EXPECT_EQ(languageType(platform::kQuorrinKey), 6);
    EXPECT_EQ(checkedAction(w->languageActions), w->languageActions[5]);
}

// Every language of the program is in the menu; choosing it stores it, ticks it alone and
// shows the menu's own entries in it (real catalogues).
TEST(LanguageSwitch, EveryLanguageIsInTheMenuAndTheMenuSpeaksIt) {
    // The order is that of the menu, because one index serves both this table and languageActions.
    // The names are also the source texts by which the catalogue is searched.
    const std::pair<ui::Lang, const char*> entries[] = {
        {ui::Lang::EN, "English"}, {ui::Lang::DE, "German"},   {ui::Lang::FR, "French"},
        {ui::Lang::IT, "Italian"}, {ui::Lang::ES, "Spanish"},  {ui::Lang::CN, "Chinese"},
        {ui::Lang::JA, "Japanese"}, {ui::Lang::DU, "Dutch"},   {ui::Lang::BR, "Portuguese (Brazil)"},
        {ui::Lang::KO, "Korean"},  {ui::Lang::HI, "Hindi"}};
    CleanLanguage clean;
    auto w = makeWindow(ui::Lang::EN);
    // Has to stop the test on a difference: the loops below index languageActions by the table,
    // and a shorter menu would be read past its end.
    ASSERT_EQ(w->languageActions.size(), int(std::size(entries)));
    for (int i = 0; i < int(std::size(entries)); ++i) {
        const ui::Lang lang = entries[i].first;
        SCOPED_TRACE(ui::langCode(lang).toStdString());
        w->languageActions[i]->trigger();
        deliverLanguageChange();
        EXPECT_EQ(photoui::currentLanguage(), lang);
        EXPECT_EQ(languageType(gState.settingsKey), ui::langType(lang));
        EXPECT_EQ(checkedAction(w->languageActions), w->languageActions[i]);
        // All 11 entries are compared after each of the 11 switches, so an entry that keeps the
        // text of the language before is caught as well.
        for (int k = 0; k < int(std::size(entries)); ++k) {
            // English is the language of the source texts, so the name itself is expected; for the
            // others the expected text is read from the catalogue and not written into the test.
            const QString wanted = lang == ui::Lang::EN
                                       ? QString(entries[k].second)
                                       : testsupport::catalogueTranslation(testsupport::Catalogue::Photo,
                                                                           ui::langCode(lang), "BrowseRepairDlg",
                                                                           entries[k].second);
            EXPECT_EQ(w->languageActions[k]->text(), wanted) << entries[k].second;
        }
    }
}

// The second menu is built on request by CreateLanguageMenu2. Its button starts disabled, but
// triggering an action directly does not go through the button, so the switch can be tested all
// the same.
TEST(LanguageSwitch, SecondMenuIsRebuiltDisabledAndChecksItsOwnEntries) {
    CleanLanguage clean;
    auto w = makeWindow(ui::Lang::EN);
    w->CreateLanguageMenu2();
    QMenu* first = w->languageButton2->menu();
    ASSERT_EQ(w->languageActions2.size(), 11);
    EXPECT_FALSE(w->languageButton2->isEnabled());
    // A freshly built second menu has no tick, although the window is in English; a tick appears
    // once one of its own entries is chosen.
    EXPECT_EQ(checkedAction(w->languageActions2), nullptr);
    w->languageActions2[7]->trigger();  // Dutch
    EXPECT_EQ(photoui::currentLanguage(), ui::Lang::DU);
    EXPECT_EQ(checkedAction(w->languageActions2), w->languageActions2[7]);
    w->CreateLanguageMenu2();
    EXPECT_NE(w->languageButton2->menu(), first);
    // The tick is not carried over to the rebuilt menu, although Dutch was chosen just before.
    EXPECT_EQ(checkedAction(w->languageActions2), nullptr);
}

// Before files are added the file list has no columns, and a language change must not create them;
// the header of the results list follows the language from the start.
TEST(LanguageChange, FileListHeaderOnlyOnceFilesWereAdded) {
    // The leading space in the header texts is part of the source text, so the lookup fails if it
    // is dropped.
    const auto header = [](const char* code, const char* source) {
        return testsupport::catalogueTranslation(testsupport::Catalogue::Photo, code, "BrowseRepairDlg", source);
    };
    CleanLanguage clean;
    auto w = makeWindow(ui::Lang::EN);
    w->LoadFrenchLanguages();
    deliverLanguageChange();
    EXPECT_EQ(w->fileListTree->columnCount(), 0);
    EXPECT_EQ(w->resultsTree->headerItem()->text(0), header("FR", " File Name"));
    EXPECT_EQ(w->resultsTree->headerItem()->text(1), header("FR", " Type"));
    EXPECT_EQ(w->resultsTree->headerItem()->text(3), header("FR", " Resolution"));
    // Stands in for adding files. The switch goes on to Italian, because French headers would not
    // show whether this second change had filled them.
    w->fileListReady = true;
    w->LoadItalianLanguages();
    deliverLanguageChange();
    ASSERT_EQ(w->fileListTree->columnCount(), 9);
    EXPECT_EQ(w->fileListTree->headerItem()->text(2), header("IT", " Size (KB)"));
    EXPECT_EQ(w->fileListTree->headerItem()->text(8), header("IT", " Created Date"));
}

// The width is 110 at 96 dpi. At 120 dpi it is 110 * 120 / 96 = 137.5, with the fraction dropped:
// 137. At 72 dpi the column keeps the 50 set below, and the add button gets no style sheet.
TEST(LanguageChange, SizeColumnWidensForLongLanguagesAndStaysWide) {
    struct Case {
        int dpi;
        int wide;  // -1: never resized
        bool addSheet;
    } cases[] = {{96, 110, true}, {120, 137, true}, {72, -1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        CleanLanguage clean;
        auto w = makeWindow(ui::Lang::EN, c.dpi);
        // The list has no columns until files are added, so they are made by hand. The 50 is
        // narrower than both widened sizes, so it shows whether a resize took place.
        w->fileListTree->setColumnCount(9);
        w->fileListTree->header()->resizeSection(2, 50);
        w->LoadItalianLanguages();
        deliverLanguageChange();
        EXPECT_EQ(w->fileListTree->header()->sectionSize(2), c.wide < 0 ? 50 : c.wide);
        EXPECT_EQ(!w->addFileButton->styleSheet().isEmpty(), c.addSheet);
        // English needs no wide column, yet the width must stay: a switch widens the column but
        // does not narrow it again.
        w->LoadEnglishLanguages();
        deliverLanguageChange();
        EXPECT_EQ(w->fileListTree->header()->sectionSize(2), c.wide < 0 ? 50 : c.wide);
        EXPECT_EQ(w->size(), QSize(ui::S(850, gState.uiScale), ui::S(600, gState.uiScale)));
    }
}

// The two Select All boxes and Show Thumbnails show their whole word in every language
// and scale (real catalogues).
TEST(LanguageChange, CheckBoxWordsShowWholeInEveryLanguageAndScale) {
    for (int dpi : {96, 120, 144}) {
        // Must be in place before the window is made, so that the window is laid out for this dpi.
        ui::ScopedDpiOverride override(dpi);
        CleanLanguage clean;
        auto w = makeWindow(ui::Lang::EN, dpi);
        for (int i = 0; i < w->languageActions.size(); ++i) {
            w->languageActions[i]->trigger();
            deliverLanguageChange();
            SCOPED_TRACE(ui::langCode(photoui::currentLanguage()).toStdString() + " dpi " + std::to_string(dpi));
            for (QWidget* word : std::initializer_list<QWidget*>{w->form().label_2, w->form().SelectAll_labl,
                                                                 w->form().ShowLabl})
            {
                // sizeHint is the room the whole text asks for; if it is wider than the widget,
                // the end of the word is cut off.
                EXPECT_LE(word->sizeHint().width(), word->width()) << word->objectName().toStdString();
                // Where a word carries the size it was asked to have, its font must still have
                // that size. Without this check, a word made to fit by shrinking its font would
                // pass the width check above.
                const QVariant asked = word->property("askedPixelSize");
                if (asked.isValid()) {
                    EXPECT_EQ(word->font().pixelSize(), asked.toInt()) << word->objectName().toStdString() << " set smaller";
                }
            }
        }
    }
}

// A file of a few MB shows its own KB, and its dates read in the window's language, again
// in the new one after a switch.
TEST(LanguageChange, FileListSizeAndDatesAsTheUserReadsThem) {
    CleanLanguage clean;
    auto w = makeWindow(ui::Lang::DE);
    w->show();
    const QString dir = testsupport::scratchDir() + "/size-dates";
    QDir().mkpath(dir);
    const QString photo = dir + "/big.jpg";
    ASSERT_TRUE(testsupport::copyFile(testsupport::fixture("camera-jpeg/konica-q-m100.jpg"), photo));
    QFile grow(photo);
    // 3397 * 1024 is 3478528, two bytes less than this length, so the row must read 3397; rounding
    // up would give 3398. The size in the list comes from the file's length, so the bytes added at
    // the end do not matter.
    ASSERT_TRUE(grow.resize(3478530));
    testsupport::ScriptedFilePicker picker;
    picker.answer({photo});
    w->addFileButton->click();
    ASSERT_EQ(w->fileListTree->topLevelItemCount(), 1);
    QTreeWidgetItem* r = w->fileListTree->topLevelItem(0);
    EXPECT_EQ(r->text(brimlow::kFileSize), "3397");
    // Read after the resize, which itself changes the modification time.
    const QDateTime modified = QFileInfo(photo).lastModified();
    auto shown = [&](QLocale::Language l, QLocale::Country c) {
        // Builds the expected text from the same time with Qt's short format, so the test does not
        // depend on the time zone or on how a Qt release writes dates.
        return QLocale(l, c).toString(modified, QLocale::ShortFormat);
    };
    EXPECT_EQ(r->text(brimlow::kFileModified), shown(QLocale::German, QLocale::Germany));
    // Guards the check above: if German and US dates looked alike, a list that ignores the
    // language would pass.
    EXPECT_NE(r->text(brimlow::kFileModified), shown(QLocale::English, QLocale::UnitedStates));
    w->LoadFrenchLanguages();
    deliverLanguageChange();
    // The row is the one added under German: its date is written again at the switch, without the
    // file being added again.
    EXPECT_EQ(r->text(brimlow::kFileModified), shown(QLocale::French, QLocale::France));
    // Some file systems keep no creation time. Qt then gives an invalid birthTime, and the column
    // must be empty instead of showing another date.
    EXPECT_EQ(r->text(brimlow::kFileCreated).isEmpty(), !QFileInfo(photo).birthTime().isValid());
}

// Compares the style sheets of all child widgets before and after the switch, so a change to a
// widget the test does not know by name is found too.
TEST(LanguageChange, FrenchToItalianChangesOnlyTheAddFileImages) {
    CleanLanguage clean;
    auto w = makeWindow(ui::Lang::FR);
    QMap<QWidget*, QString> before;
    for (QWidget* child : w->findChildren<QWidget*>())
        before[child] = child->styleSheet();
    const QRect previewBefore = w->form().Preview_Label->geometry();
    w->LoadItalianLanguages();
    deliverLanguageChange();
    QStringList changed;
    for (QWidget* child : w->findChildren<QWidget*>())
        if (before.value(child) != child->styleSheet())
            changed << child->objectName();
    // A widget created during the switch counts as changed if it has a style sheet, because the
    // map gives an empty string for a widget it does not hold.
    EXPECT_EQ(changed.join(","), "addFileButton");
    EXPECT_TRUE(w->addFileButton->styleSheet().contains("Add fileIT.png"));
    EXPECT_EQ(w->form().Preview_Label->geometry(), previewBefore);
    EXPECT_EQ(w->form().Preview_Label->text(), "");
}

TEST(MoreTools, MenuOffersRepairVideoAndStartsQuorrinBesideUs) {
    CleanLanguage clean;
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    auto w = makeWindow(ui::Lang::EN, 120);
    QMenu* menu = w->moreToolsButton->menu();
    ASSERT_NE(menu, nullptr);
    QStringList entries;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            entries << a->text();
    EXPECT_EQ(entries, QStringList{"Repair Video"});
    EXPECT_TRUE(w->moreToolsButton->styleSheet().contains(":/images/120-DPI/img_MenuIcon.png"));
    EXPECT_FALSE(gState.moreToolsActions[2]->icon().isNull());

    int quits = 0;
    // The real action would end the test process, so it is replaced by a counter. The lambda holds
    // a reference to a local variable, which is why the quitting action is put back before the
    // test returns.
    brimlow::quitAfterLaunch() = [&] { ++quits; };
    // The sibling program is looked for in this folder, so a small script named quorrin can take
    // its place.
    gState.appDirPath = folder.path();
    const QString marker = folder.filePath("started");
    {
        QFile script(folder.filePath("quorrin"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
        // Closed before the launch: this writes the text out, and Linux refuses to run a file that
        // is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    gState.moreToolsActions[2]->trigger();
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(gState.launchedSibling[1], 1);
    // The launch does not wait for the program it starts, so the marker may come later. It proves
    // that the script really ran, which the counter and launchedSibling cannot show.
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(marker); }, testsupport::kHangGuardMs));
    // Set back to zero so that the check after the failed launch cannot be met or spoilt by what
    // this launch left.
    gState.launchedSibling = {0, 0, 0, 0};

    // Nothing to start: the user is told and Brimlow stays, still asking before it closes.
    QFile::remove(folder.filePath("quorrin"));
    w->show();
    {
        ModalAutoCloser closer(3000);
        closer.clickButton("OkBtn");
        w->LaunchVideoRepair();
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].text.contains("could not be started"));
    }
    // Still 1 from the first launch: a launch that fails must not quit, or the user would be left
    // with neither program.
    EXPECT_EQ(quits, 1);
    EXPECT_EQ(gState.launchedSibling, (std::array<int, 4>{0, 0, 0, 0}));
    {
        // After a successful launch the program quits; after a failed one closing must ask as
        // usual, and No keeps the window open.
        ModalAutoCloser closer(3000);
        closer.clickButton("NoBtn");
        w->close();
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].answered);
        EXPECT_TRUE(w->isVisible());
    }
    brimlow::quitAfterLaunch() = [] { QCoreApplication::quit(); };
    // appDirPath still names the temporary folder, which is deleted when the test returns, so the
    // process-wide values are set again.
    brimlow::setProcessValues();
}

TEST(Help, PageFollowsTopicPrecedenceAndLanguage) {
    CleanLanguage clean;
    auto settings = platform::openSettings(gState.settingsKey);
    settings->setValue("HelpBaseUrl", "https://help.example.test");
    settings->sync();
    const QString page = "https://help.example.test/help/brimlow-8-windows-standard-";
    // Two rows set two topics at once to fix the precedence: preview/save wins over advanced, and
    // add files wins over repair. The language part of the page name is not the program's own
    // code: JA gives jp, DU gives nl, BR gives pt, and Chinese gets the English page.
    struct Case {
        ui::Lang lang;
        std::array<int, 5> topics;  // start, add files, repair, preview/save, advanced
        QString expected;
    } cases[] = {
        {ui::Lang::EN, {1, 0, 0, 0, 0}, page + "en-about-brimlow.html"},
        {ui::Lang::EN, {0, 0, 0, 1, 1}, page + "en-previewing-and-saving-files.html"},
        {ui::Lang::JA, {0, 0, 0, 1, 0}, page + "jp-previewing-and-saving-files.html"},
        {ui::Lang::DU, {0, 1, 1, 0, 0}, page + "nl-adding-files-for-repair.html"},
        {ui::Lang::BR, {0, 0, 0, 0, 1}, page + "pt-performing-advanced-repair.html"},
        {ui::Lang::CN, {0, 0, 1, 0, 0}, page + "en-repairing-corrupt-files.html"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        auto w = makeWindow(c.lang);
        // Set after the window is made, so that making it cannot change the topics of the case.
        setHelpTopics(c.topics);
        testsupport::UrlRecorder urls;
        w->form().HelpBtn->click();
        ASSERT_EQ(urls.urls.size(), 1);
        EXPECT_EQ(urls.urls[0].toString(), c.expected);
        // No topic now: the page chosen last opens again.
        gState.helpTopicStart = gState.helpTopicAddFiles = gState.helpTopicRepair = 0;
        gState.helpTopicPreviewSave = gState.helpTopicAdvancedRepair = 0;
        w->form().HelpBtn_2->click();
        ASSERT_EQ(urls.urls.size(), 2);
        EXPECT_EQ(urls.urls[1].toString(), c.expected);
    }
    const QString guide = gState.appDirPath + "/Help/brimlow/index.html";
    {
        // A new window does not take over the page that an earlier window opened last, so with no
        // topic there is nothing to reopen and the installed guide is used.
        auto w = makeWindow(ui::Lang::EN);
        gState.helpTopicStart = 0;
        testsupport::UrlRecorder urls;
        w->OnHelp();
        ASSERT_EQ(urls.urls.size(), 1) << "no topic and no earlier page: the guide";
        EXPECT_EQ(urls.urls[0].toLocalFile(), guide);
    }
    // An address that is not a usable https site counts as none.
    for (const char* base : {"", "http://help.example.test", "javascript:alert(1)"}) {
        settings->setValue("HelpBaseUrl", base);
        settings->sync();
        auto w = makeWindow(ui::Lang::EN);
        testsupport::UrlRecorder urls;
        w->OnHelp();
        ASSERT_EQ(urls.urls.size(), 1) << base;
        EXPECT_EQ(urls.urls[0].toLocalFile(), guide) << base;
    }
    settings->remove("HelpBaseUrl");
}

// Here the topic picks a section of one local page: the file stays the same and the fragment
// changes. Preview/save wins over advanced, as it does for the pages on the web.
TEST(Help, WithoutAnAddressOpensTheInstalledGuideOrSaysItIsMissing) {
    CleanLanguage clean;
    platform::openSettings(gState.settingsKey)->remove("HelpBaseUrl");
    const QString guide = QCoreApplication::applicationDirPath() + "/Help/brimlow/index.html";
    QFile page(guide);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << "the build did not install " << guide.toStdString();
    const QByteArray html = page.readAll();
    struct Case {
        std::array<int, 5> topics;  // start, add files, repair, preview/save, advanced
        QString section;
    } cases[] = {{{1, 0, 0, 0, 0}, "about"},    {{0, 1, 0, 0, 0}, "adding-files"},
                 {{0, 0, 1, 0, 0}, "repairing"}, {{0, 0, 0, 1, 1}, "previews"},
                 {{0, 0, 0, 0, 1}, "advance-repair"}, {{0, 0, 0, 0, 0}, ""}};
    auto w = makeWindow(ui::Lang::DE);
    // One window serves all the cases. The last one has no topic and expects no fragment, although
    // the same window has just opened the advance-repair section: the last section is not reopened
    // the way a page on the web is.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section.toStdString());
        setHelpTopics(c.topics);
        testsupport::UrlRecorder urls;
        w->form().HelpBtn->click();
        ASSERT_EQ(urls.urls.size(), 1);
        EXPECT_EQ(urls.urls[0].toLocalFile(), guide);
        EXPECT_EQ(urls.urls[0].fragment(), c.section);
        if (!c.section.isEmpty()) {
            // A browser shows no error for an unknown section, it just stays at the top of the
            // page; so the id is looked up in the guide itself.
            EXPECT_TRUE(html.contains("id=\"" + c.section.toUtf8() + "\"")) << "the guide has no such section";
        }
    }
    // Not installed: the program's own message says so, and nothing opens.
    QTemporaryDir empty;
    // An empty folder has no guide, so this is the case of a program installed without it.
    gState.appDirPath = empty.path();
    testsupport::UrlRecorder urls;
    ModalAutoCloser closer(3000);
    closer.clickButton("OkBtn");
    w->form().HelpBtn_2->click();
    EXPECT_TRUE(urls.urls.isEmpty());
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].answered);
    EXPECT_EQ(closer.seen()[0].objectName, "MissingGuideMessage");
    EXPECT_TRUE(closer.seen()[0].text.contains("The user guide is not installed."));
}

// A desktop with no web browser (here the offscreen platform, which opens no URL at all):
// Help says so in the program's own message instead of doing nothing.
TEST(Help, WithNoWebBrowserSaysSo) {
    CleanLanguage clean;
    platform::openSettings(gState.settingsKey)->remove("HelpBaseUrl");
    gState.appDirPath = QCoreApplication::applicationDirPath();
    // If the guide were missing, Help would show the other message and the test would not reach
    // the attempt to open a page.
    ASSERT_TRUE(QFileInfo::exists(gState.appDirPath + "/Help/brimlow/index.html"));
    auto w = makeWindow(ui::Lang::EN);
    // No UrlRecorder exists yet, so the request goes to the platform and fails there. The recorder
    // made further down takes the second request and lets it succeed.
    ModalAutoCloser closer(3000);
    closer.clickButton("OkBtn");
    w->form().HelpBtn->click();
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].answered);
    EXPECT_EQ(closer.seen()[0].objectName, "NoBrowserMessage");
    EXPECT_TRUE(closer.seen()[0].text.contains("no web browser was found")) << closer.seen()[0].text.toStdString();
    // Where one opens the page, nothing more is said.
    testsupport::UrlRecorder urls;
    ModalAutoCloser none(1000);
    w->form().HelpBtn->click();
    EXPECT_EQ(urls.urls.size(), 1);
    EXPECT_TRUE(none.seen().empty());
}

TEST(SupportMail, OpensAnEmptyMail) {
    CleanLanguage clean;
    auto w = makeWindow(ui::Lang::EN);
    testsupport::UrlRecorder urls;
    w->onMailVantrelSupport();
    ASSERT_EQ(urls.urls.size(), 1);
    EXPECT_EQ(urls.urls[0].scheme(), "mailto");
    EXPECT_EQ(urls.urls[0].path(), "");
}

// The sizes are those for 96 dpi scaled with the fraction dropped: a width of 602 gives 752.5 and
// so 752 at 120 dpi, and 451.5 and so 451 at 72 dpi. At 72 dpi the box has no pictures, and its
// close button has no style sheet.
TEST(About, EachClickOpensACentredBoxScaledForTheScreen) {
    struct Case {
        int dpi;
        QSize size;
        QSize blank;
        bool pictures;
    } cases[] = {{96, {602, 368}, {31, 30}, true}, {120, {752, 460}, {38, 37}, true}, {72, {451, 276}, {23, 22}, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        CleanLanguage clean;
        auto w = makeWindow(ui::Lang::EN, c.dpi);
        w->move(40, 30);
        w->form().AbutBtn->click();
        // The window moves between the clicks to show that each box is centred on where the window
        // is when it is opened, and that the first box stays where it was.
        w->move(100, 80);
        w->form().AbutBtn_2->click();
        const auto boxes = w->findChildren<AboutDlg*>();
        ASSERT_EQ(boxes.size(), 2);
        const QPoint origins[] = {{40, 30}, {100, 80}};
        for (int i = 0; i < 2; ++i) {
            AboutDlg* box = boxes[i];
            EXPECT_TRUE(box->isVisible());
            EXPECT_EQ(box->size(), c.size);
            // At 96 dpi the window is 850x600 and the box 602x368, so the offset is (124, 116) and
            // the first box stands at (164, 146).
            EXPECT_EQ(box->pos(), origins[i] + QPoint((w->width() - box->width()) / 2,
                                                      (w->height() - box->height()) / 2));
            EXPECT_EQ(box->findChild<QLabel*>("blankTitle")->size(), c.blank);
            EXPECT_EQ(!box->LabelPixmap->pixmap(Qt::ReturnByValue).isNull(), c.pictures);
            EXPECT_EQ(box->CloseButton->styleSheet().isEmpty(), !c.pictures);
            // No caption shows without its value.
            const std::pair<const char*, const char*> rows[] = {
                {"label_7", "label_21"}, {"label_6", "label_17"}, {"label_19", "UserLabel"}, {"label_22", "OSLabel"}};
            // Hidden captions are skipped: a value the system does not give may be empty as long
            // as its caption is hidden too.
            for (const auto& [caption, value] : rows)
                if (box->findChild<QLabel*>(caption)->isVisible()) {
                    EXPECT_FALSE(box->findChild<QLabel*>(value)->text().isEmpty()) << caption;
                }
        }
        boxes[0]->CloseButton->click();
        EXPECT_FALSE(boxes[0]->isVisible());
        // Dragged by its title strip only.
        AboutDlg* box = boxes[1];
        const QPoint start = box->pos();
        // Pressed 5 pixels below the top edge and moved by (40, 30), so the box must move by just
        // that much.
        testsupport::drag(box, QPoint(ui::S(590, gState.uiScale), 5), QPoint(ui::S(590, gState.uiScale) + 40, 35));
        EXPECT_EQ(box->pos(), start + QPoint(40, 30));
        EXPECT_FALSE(gAboutDragActive);
        // The title strip is 30 units high before scaling; a point one pixel below it no longer
        // belongs to it.
        EXPECT_FALSE(box->IsInTitleBar(QPoint(10, ui::S(30, gState.uiScale) + 1)));
        // Starts at 60 units, well below the strip, so the box must stay where the first drag left
        // it.
        testsupport::drag(box, QPoint(10, ui::S(60, gState.uiScale)), QPoint(50, 120));
        EXPECT_EQ(box->pos(), start + QPoint(40, 30));
    }
}

// The second case has no language flag set and must fall back to the English link and licence.
TEST(About, SupportLinkAndLicenceFollowTheLanguage) {
    CleanLanguage clean;
    auto settings = platform::openSettings(gState.settingsKey);
    settings->setValue("DU/SupportName", "Hulp & steun");
    // The ampersand and the quotes are there for the escaping: put in raw, the first quote would
    // end the href early and the rest of the address would become part of the markup.
    settings->setValue("DU/SupportLink", "https://example.test/nl?a=1&b=\"2\"");
    settings->setValue("EN/SupportName", "Support");
    settings->setValue("EN/SupportLink", "https://example.test/en");
    settings->sync();
    struct Case {
        ui::Lang lang;
        QString name, link, licence;
    } cases[] = {{ui::Lang::DU, "Hulp & steun", "https://example.test/nl?a=1&b=\"2\"", "/Eula_DU.pdf"},
                 {ui::Lang::None, "Support", "https://example.test/en", "/Eula_EN.pdf"}};
    QTemporaryDir folder;
    gState.appDirPath = folder.path();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.licence.toStdString());
        // An empty file is enough, as the test needs it to be found and passed on, not read.
        QFile licence(folder.path() + c.licence);
        ASSERT_TRUE(licence.open(QIODevice::WriteOnly));
        licence.close();
        // The flag is set before the box is built, as its constructor gets no language.
        brimtest::setLanguageFlag(c.lang);
        gState.uiScale = 1.0f;
        AboutDlg box(nullptr);
        // Settings text is escaped: the label holds one anchor whatever they say.
        EXPECT_TRUE(box.SupportBtn->openExternalLinks());
        EXPECT_TRUE(box.SupportBtn->text().contains(QString("href=\"%1\"").arg(c.link.toHtmlEscaped())));
        EXPECT_TRUE(box.SupportBtn->text().contains(c.name.toHtmlEscaped()));
        testsupport::UrlRecorder urls;
        box.LicenseButton->click();
        ASSERT_EQ(urls.urls.size(), 1);
        EXPECT_TRUE(urls.urls[0].isLocalFile());
        EXPECT_TRUE(urls.urls[0].toLocalFile().endsWith(c.licence)) << urls.urls[0].toString().toStdString();
        // Without the document the box says so instead of opening nothing.
        licence.remove();
        ModalAutoCloser closer(3000);
        closer.clickButton("OkBtn");
        box.LicenseButton->click();
        EXPECT_EQ(urls.urls.size(), 1);
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_EQ(closer.seen()[0].objectName, "MissingLicenseMessage");
        EXPECT_TRUE(closer.seen()[0].text.contains("The user license is not installed."));
    }
    brimlow::setProcessValues();
    // Removing a group name takes out the name and the link stored below it, so later tests do not
    // see them.
    settings->remove("DU");
    settings->remove("EN");
}

TEST(About, LanguageChangeReadsTheSystemAgainAndRelaysTheBox) {
    CleanLanguage clean;
    int reads = 0;
    // Puts the number of the read into the host name, so the label tells which read it shows.
    platform::setSystemInfoSource([&] {
        ++reads;
        return platform::SystemInfo{"host-" + QString::number(reads), "Debian GNU/Linux 12", "6.1.0"};
    });
    auto settings = platform::openSettings(gState.settingsKey);
    settings->remove("CopyrightText");
    settings->sync();
    auto w = makeWindow(ui::Lang::EN);
    w->onAbtDlg();
    AboutDlg* box = w->findChild<AboutDlg*>();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(reads, 1);
    EXPECT_EQ(box->UserLabel->text(), "host-1");
    EXPECT_EQ(box->OSLabel->text(), "Debian GNU/Linux 12");
    EXPECT_EQ(box->VersionLabel->text(), "6.1.0");
    EXPECT_TRUE(box->label_12->text().contains("All rights reserved"));
    EXPECT_EQ(box->label_21->geometry(), QRect(115, 95, 266, 16));
    settings->setValue("CopyrightText", "Rights of the test");
    settings->sync();
    w->LoadHindiLanguages();
    deliverLanguageChange();
    // The number of reads a switch takes is left open. What counts is that the label shows the
    // latest one, so the expected name is built from the counter.
    EXPECT_GE(reads, 2);
    EXPECT_EQ(box->label_12->text(), "Rights of the test");
    EXPECT_EQ(box->UserLabel->text(), "host-" + QString::number(reads));
    // Hindi moves this value 30 pixels to the right, from 115 to 145, and makes it narrower, so
    // its right edge stays almost in place: 381 before, 382 now.
    EXPECT_EQ(box->label_21->geometry(), QRect(145, 95, 237, 16));
    EXPECT_EQ(box->label_19->geometry(), QRect(22, 135, 125, 16));
    EXPECT_EQ(box->CloseButton->geometry(), QRect(190, 281, 83, 26));
    w->LoadKoreanLanguages();
    deliverLanguageChange();
    // Going straight from Hindi to Korean shows that a layout is applied over another language's
    // layout and not just over the English one.
    EXPECT_EQ(box->label_12->geometry(), QRect(24, 37, 325, 20));
    EXPECT_EQ(box->label_18->geometry(), QRect(24, 15, 311, 25));
    EXPECT_EQ(box->SupportBtn->geometry(), QRect(24, 239, 300, 31));
    // The source refers to the local counter, so it must be taken out before the test returns.
    platform::setSystemInfoSource({});
    settings->remove("CopyrightText");
}
