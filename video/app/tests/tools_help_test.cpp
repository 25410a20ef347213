// Quorrin's main window: the Languages menus and a switch, what a language change
// rewrites, the side-toolbar slide, the More Tools launch and Help, on real widgets.
#include "tests/support/hang_guard.h"
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "ui/custom_button.h"
#include "ui/installed_docs.h"
#include "ui/my_tree_widget.h"
#include "ui/popup_menu.h"
#include "ui/scale.h"
#include "video/about_update/about_dlg.h"
#include "video/app/launch.h"
#include "video/app/start_up.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"
#include "video/ui/advance_repair_dlg.h"

#include <QAction>
#include <QDesktopServices>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <iterator>
#include <memory>

namespace {

// An invalid value removes the entry instead of writing it, so a test can put the window in front
// of settings that hold no language at all.
void storeLanguage(const QString& key, const QVariant& value) {
    const auto s = platform::openSettings(key);
    if (value.isValid())
        s->setValue(QStringLiteral("LanguageType"), value);
    else
        s->remove(QStringLiteral("LanguageType"));
}

QVariant storedLanguage(const QString& key) {
    return platform::openSettings(key)->value(QStringLiteral("LanguageType"));
}

// Builds the main window under a chosen scale and stored language, and undoes the process-wide
// traces afterwards. The language is written before the window is made, so that construction
// already finds it.
struct Window {
    explicit Window(int dpi, const QVariant& languageType = QVariant()) : dpiOverride(dpi) {
        storeLanguage(platform::kQuorrinKey, languageType);
        win = std::make_unique<VideoRepairWin>();
    }
    ~Window() {
        // The window goes first, while its scale override is still in force and before the
        // translators are taken out, so it never has to react to the clean-up below.
        win.reset();
        storeLanguage(platform::kQuorrinKey, QVariant());
        storeLanguage(platform::kBrimlowKey, QVariant());
        // Installed translators belong to the application, not to the window. One left behind
        // would translate the texts that the next test expects in English.
        for (int i = 0; i < ui::kLanguageCount; ++i) {
            QCoreApplication::removeTranslator(&videoapp::qtTranslator(ui::Lang(i)));
            QCoreApplication::removeTranslator(&videoapp::programTranslator(ui::Lang(i)));
        }
    }
    VideoRepairWin* operator->() { return win.get(); }
    // Declared before win, so the scale is already overridden when the constructor body creates
    // the window.
    ui::ScopedDpiOverride dpiOverride;
    std::unique_ptr<VideoRepairWin> win;
};

// The enum value is the array index (DE is 1, as the stored code is), so lang has to be one of the
// eleven real languages and not None.
QAction* action(const std::array<QAction*, 11>& actions, ui::Lang lang) { return actions[static_cast<int>(lang)]; }

// Null entries are passed over. The tests expect 1, which catches both a lost mark and an old mark
// left beside the new one.
int markedCount(const std::array<QAction*, 11>& actions) {
    int n = 0;
    for (QAction* a : actions)
        n += a && a->isChecked();
    return n;
}

// Sends the event directly, so the window has handled it by the time this returns. No translator
// is installed, which lets a test look at the rewriting of texts, pictures and columns on its own.
void languageChange(QWidget* w) {
    QEvent e(QEvent::LanguageChange);
    QApplication::sendEvent(w, &e);
}

}  // namespace

// The codes run from 0 to 10 for the eleven entries, so 11 is the first one past the end. Both
// menus then mark English.
TEST(Languages, MenusListTheirEntriesAndMarkTheStoredLanguage) {
    Window w(96, 11);  // a code outside the table
    w->CreateLanguageMenu2();
    ASSERT_NE(w->languageButton->menu(), nullptr);
    ASSERT_NE(w->languageButton2->menu(), nullptr);
    QStringList first;
    for (QAction* a : w->languageButton->menu()->actions())
        first << a->text();
    EXPECT_EQ(first, QStringList({"English", "German", "French", "Italian", "Spanish", "Japanese", "Chinese", "Korean",
                                  "Hindi", "Dutch", "Portuguese (Brazil)"}));
    EXPECT_EQ(w->languageButton2->menu()->actions().size(), 11);
    EXPECT_TRUE(action(w->languageActions, ui::Lang::EN)->isChecked());
    EXPECT_TRUE(action(w->languageActions2, ui::Lang::EN)->isChecked());
    EXPECT_EQ(markedCount(w->languageActions), 1);
    // The English mark is only the menu's fallback: no language flag is set for an unknown code.
    // Code that reads the flags has to cope with None, as the default case in helpPageAddress()
    // does.
    EXPECT_EQ(ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder), ui::Lang::None);
    EXPECT_FALSE(w->languageButton2->isEnabled());
    EXPECT_EQ(w->languageButton->toolTip(), QStringLiteral("Languages"));

    // A second run's menu replaces the first one's actions.
    QPointer<QAction> old = action(w->languageActions2, ui::Lang::DE);
    w->CreateLanguageMenu2();
    // QPointer turns null when its object is destroyed, so this proves the old action was deleted
    // and not merely taken out of the menu.
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(w->languageButton2->menu()->actions().size(), 11);
}

// Follows one choice through everything it touches: the stored code of both programs, the loaded
// catalogue, the flags, the marks, and the texts and pictures of the window.
TEST(Languages, GermanFromTheFirstMenuSwitchesBothProgramsAndRetranslates) {
    Window w(96, 0);
    w->CreateLanguageMenu2();
    testsupport::TagTranslator tag(testsupport::Catalogue::Video, QStringLiteral("de"));
    // Installed before the switch on purpose. Qt asks the translator installed last first, so the
    // German catalogue that the trigger adds comes ahead of this one.
    QCoreApplication::installTranslator(&tag);
    action(w->languageActions, ui::Lang::DE)->trigger();
    // Qt posts the language change to top-level widgets when a translator is installed, so the
    // queue has to run before the texts are checked.
    QCoreApplication::processEvents();
    // German is code 1, and it is written under both programs' keys, so the sibling program finds
    // the same language.
    EXPECT_EQ(storedLanguage(platform::kQuorrinKey).toInt(), 1);
    EXPECT_EQ(storedLanguage(platform::kBrimlowKey).toInt(), 1);
    EXPECT_TRUE(videoapp::programTranslator(ui::Lang::DE).filePath().endsWith("VideoTranslation/DE/LANG_DE.qm"));
    EXPECT_EQ(ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder), ui::Lang::DE);
    EXPECT_TRUE(action(w->languageActions, ui::Lang::DE)->isChecked());
    EXPECT_EQ(markedCount(w->languageActions), 1);
    EXPECT_TRUE(action(w->languageActions2, ui::Lang::EN)->isChecked()) << "the other menu keeps its mark";
    // The German catalogue the switch installs answers first; the tag translator hears only
    // what it lacks.
    const auto german = [](const char* source) {
        // The expected text comes from the catalogue itself and not from a literal, so a reworded
        // translation does not break the test.
        return testsupport::catalogueTranslation(testsupport::Catalogue::Video, "DE", "VideoRepairWin", source);
    };
    EXPECT_EQ(w->pushButton->text(), german("Add Videos"));
    EXPECT_EQ(w->languageButton->toolTip(), german("Language"));
    EXPECT_TRUE(w->add_filebtn->styleSheet().contains(":/images/96-DPI/Add fileGR.png"));
    EXPECT_EQ(tag.misses(), QStringList()) << "asked under a context the catalogue lacks";
    QCoreApplication::removeTranslator(&tag);
}

TEST(Languages, RealCatalogueTranslatesTheWindow) {
    // The built LANG_XX.qm against its .ts: the window shows what the translators wrote.
    for (const char* code : {"JA", "DE"}) {
        SCOPED_TRACE(code);
        const QString add = testsupport::catalogueTranslation(testsupport::Catalogue::Video, code, "VideoRepairWin",
                                                              "Add Videos");
        const QString language = testsupport::catalogueTranslation(testsupport::Catalogue::Video, code,
                                                                   "VideoRepairWin", "Language");
        // An empty answer means the entry has no translation yet. GTEST_SKIP leaves the whole
        // test, not just this turn of the loop.
        if (add.isEmpty() || language.isEmpty())
            GTEST_SKIP() << code << " is not translated yet";
        // A new window for each language: the previous one's destructor has removed its
        // translators, so Japanese texts cannot leak into the German turn.
        Window w(96, 0);
        // code is a plain char pointer. Wrapping one side in QString makes the comparison look at
        // the characters and not at the addresses.
        action(w->languageActions, code == QString("JA") ? ui::Lang::JA : ui::Lang::DE)->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(w->pushButton->text(), add);
        EXPECT_EQ(w->languageButton->toolTip(), language);
    }
}

TEST(Languages, ChoosingAgainThenSwitchingAwayLeavesNoOldTranslations) {
    Window w(96, 0);
    // This text is looked up in a context of Qt's own catalogue, so it shows the state of the Qt
    // translator and not that of the program's.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    action(w->languageActions, ui::Lang::DE)->trigger();
    const QString german = cancel();
    // Without this check the last expectation would prove nothing: if German also gave \"Cancel\",
    // the text would look restored even with the old translator still in place.
    ASSERT_NE(german, QStringLiteral("Cancel")) << "Qt's German catalogue is missing";
    action(w->languageActions, ui::Lang::DE)->trigger();
    // Triggering a checkable action can toggle it, so a second choice of the same language might
    // clear its mark. It has to stay set.
    EXPECT_TRUE(action(w->languageActions, ui::Lang::DE)->isChecked());
    action(w->languageActions, ui::Lang::EN)->trigger();
    // The source text can only come back once the German Qt translator no longer answers.
    EXPECT_EQ(cancel(), QStringLiteral("Cancel"));
}

// A scale of 72 has no picture folder, so the buttons get no style and the actions no icon, while
// 96 and 144 have both. Monitor Drive is checked too, because its action is created even though
// the menu does not offer it.
TEST(Languages, ButtonsAndToolsFollowTheScaleFolder) {
    struct Case {
        int dpi;
        bool styled;
    };
    for (const Case c : {Case{72, false}, Case{96, true}, Case{144, true}}) {
        Window w(c.dpi, 0);
        SCOPED_TRACE(c.dpi);
        EXPECT_EQ(!w->languageButton->styleSheet().isEmpty(), c.styled);
        EXPECT_EQ(!w->moreToolsButton->styleSheet().isEmpty(), c.styled);
        EXPECT_EQ(!w->repairPhotoAction->icon().isNull(), c.styled);
        EXPECT_EQ(!w->monitorDriveAction->icon().isNull(), c.styled);
    }
}

TEST(LanguageChange, RowsShowTheirStateAndTheRepairTextsFollowTheRun) {
    Window w(96, 0);
    // Column 13 is the highest one written below, so the tree needs 14 columns.
    w->resultsTree->setColumnCount(14);
    struct Row {
        const char* result;
        const char* aborted;
        const char* progress;
    };
    // The four rows cover the four states. Result \"1\" is a finished repair and \"0\" one that
    // needs the advanced repair. The last two have no result and differ only in progress: \"0\"
    // reads Not Repaired and \"1\" reads Stopped.
    const Row rows[] = {{"1", "4", "2"}, {"0", "4", "2"}, {"", "-1", "0"}, {"", "-1", "1"}};
    for (const Row& r : rows) {
        auto* item = new QTreeWidgetItem(w->resultsTree);
        item->setText(10, QString::fromLatin1(r.progress));
        item->setText(11, QString::fromLatin1(r.result));
        item->setText(13, QString::fromLatin1(r.aborted));
        auto* button = new CustomButton(w->resultsTree);
        // Starts disabled, so the enabled button of row 1 further down must be the work of the
        // language change.
        button->setEnabled(false);
        // Row buttons are appended in the order of the tree items, so index i means the same row
        // in both lists.
        w->rowButtons.append({unsigned(w->rowButtons.size()), QString(), button});
    }
    stopFlag = true;  // a pending stop must not make a finished run read "running"
    languageChange(w.win.get());
    // The flag is a global, so it has to be put back or later tests would start with a stop
    // pending.
    stopFlag = false;
    QTreeWidget* t = w->resultsTree;
    EXPECT_EQ(t->topLevelItem(0)->text(8), QStringLiteral("Completed"));
    EXPECT_EQ(w->rowButtons[0].button->text(), QStringLiteral("Preview"));
    EXPECT_EQ(t->topLevelItem(1)->text(8), QStringLiteral("Awaiting Action"));
    EXPECT_EQ(t->topLevelItem(1)->foreground(8).color(), QColor("blue"));
    EXPECT_EQ(w->rowButtons[1].button->text(), QStringLiteral("Advance Repair"));
    EXPECT_TRUE(w->rowButtons[1].button->isEnabled());
    const QPushButton* link = w->rowButtons[1].button;
    EXPECT_LE(QFontMetrics(link->font()).horizontalAdvance(link->text()), link->width()) << "the link shows whole";
    for (int i : {2, 3}) {
        SCOPED_TRACE(i);
        EXPECT_EQ(t->topLevelItem(i)->text(8), i == 2 ? QStringLiteral("Not Repaired") : QStringLiteral("Stopped"));
        EXPECT_EQ(t->topLevelItem(i)->foreground(8).color(), QColor("red"));
        // Rows without a result have nothing to open, so their button stays empty and disabled.
        EXPECT_TRUE(w->rowButtons[i].button->text().isEmpty());
        EXPECT_FALSE(w->rowButtons[i].button->isEnabled());
    }
    EXPECT_EQ(w->stringLabl->text(), QStringLiteral("Repair Process Completed"));
    EXPECT_EQ(t->headerItem()->text(1), QStringLiteral("  Path"));
    // The columns are fitted again for the new texts, not put back to fixed widths.
    for (int c : {0, 1, 2, 6, 7, 8})
        EXPECT_LE(t->header()->fontMetrics().horizontalAdvance(t->headerItem()->text(c)), t->header()->sectionSize(c))
            << c;
}

// Each block has its own window, which is destroyed before the next one sets another scale and
// language. Code 1 gives pictures ending in GR and code 5 gives JN, taken from the folder of the
// scale.
TEST(LanguageChange, PicturesAndColumnsFollowLanguageAndScale) {
    {
        Window w(96, 1);
        w->fileListTree->setColumnCount(9);
        languageChange(w.win.get());
        EXPECT_TRUE(w->add_filebtn->styleSheet().contains(":/images/96-DPI/Add fileGR.png"));
        EXPECT_TRUE(w->add_filebtn->styleSheet().contains(":/images/96-DPI/Add filepressGR.png"));
        QHeaderView* h = w->fileListTree->header();
        EXPECT_LE(h->fontMetrics().horizontalAdvance(w->fileListTree->headerItem()->text(2)), h->sectionSize(2));
    }
    {
        Window w(144, 5);
        languageChange(w.win.get());
        EXPECT_TRUE(w->add_filebtn->styleSheet().contains(":/images/144-DPI/Add fileJN.png"));
    }
    {
        Window w(120, 0);
        w->resultsTree->setColumnCount(14);
        w->fileListTree->setColumnCount(9);
        // An arbitrary width that a fitting would change, so finding 77 again afterwards shows
        // that the empty list was left alone.
        w->resultsTree->header()->resizeSection(0, 77);
        languageChange(w.win.get());
        QHeaderView* h = w->fileListTree->header();
        EXPECT_LE(h->fontMetrics().horizontalAdvance(w->fileListTree->headerItem()->text(0)), h->sectionSize(0));
        EXPECT_EQ(w->resultsTree->header()->sectionSize(0), 77) << "an empty results list is not fitted";
    }
    {
        Window w(72, 0);
        // At 72 there is no picture folder, so the style the button already has must survive the
        // language change.
        const QString before = w->pushButton->styleSheet();
        languageChange(w.win.get());
        EXPECT_TRUE(w->add_filebtn->styleSheet().isEmpty());
        EXPECT_EQ(w->pushButton->styleSheet(), before);
    }
}

TEST(SideToolbar, SlideShowsAndHidesOneWidgetPerThresholdAndStops) {
    Window w(96, 0);
    // Construction unfolded the repair page's toolbar; its language button stays disabled.
    for (int tick = 0; tick < 22; ++tick)
        w->OnToolBarTimerSlot2();
    // isHidden() reads the widget's own flag, so the answer holds even when the window itself is
    // not on the screen.
    EXPECT_FALSE(w->languageButton2->isHidden());
    EXPECT_FALSE(w->languageButton2->isEnabled());
    EXPECT_TRUE(w->UpdateBtn_2->isEnabled());

    // Ticks count from 1, and the check runs after each of them, so a widget that changes one tick
    // early or late is caught.
    auto run = [&](int ticks, std::function<void(int)> after) {
        for (int tick = 1; tick <= ticks; ++tick) {
            w->OnToolBarTimerSlot();
            after(tick);
        }
    };
    w->MenuBtn_1->click();  // fold
    ASSERT_FALSE(w->MenuBtn_1->isChecked());
    ASSERT_TRUE(w->toolBarTimer && w->toolBarTimer->isActive());
    run(22, [&](int tick) {
        // Folding works from the far end: the last separator goes at 0.3 (tick 6), the update
        // button at 0.4 (tick 8) and the first separator at 1.0 (tick 20). The timer stops at 1.1
        // (tick 22).
        EXPECT_EQ(w->SeperateLbl_5->isHidden(), tick >= 6) << tick;
        EXPECT_EQ(w->UpdateBtn_1->isHidden(), tick >= 8) << tick;
        EXPECT_EQ(w->SeperateLbl_1->isHidden(), tick >= 20) << tick;
        EXPECT_EQ(w->toolBarTimer->isActive(), tick < 22) << tick;
    });

    w->MenuBtn_1->click();  // unfold
    run(22, [&](int tick) {
        // Unfolding uses the other set of thresholds: 0.1 is tick 2, 0.2 is tick 4 and 0.8 is tick
        // 16.
        EXPECT_EQ(w->SeperateLbl_1->isHidden(), tick < 2) << tick;
        EXPECT_EQ(w->languageButton->isHidden(), tick < 4) << tick;
        EXPECT_EQ(w->SeperateLbl_5->isHidden(), tick < 16) << tick;
    });
    EXPECT_TRUE(w->languageButton->isEnabled());

    // A click in the middle of a fold starts again from 0 in the other direction.
    w->MenuBtn_1->click();
    // Eight ticks reach 0.4, enough to hide the update button, while the first separator would
    // only go at 1.0.
    run(8, [](int) {});
    ASSERT_TRUE(w->UpdateBtn_1->isHidden());
    w->MenuBtn_1->click();
    EXPECT_EQ(w->slidePosition, 0.0f);
    // The update button returns at 0.7, which is tick 14 counted from the restart. The first
    // separator was never hidden, so it stays visible throughout.
    run(22, [&](int tick) {
        EXPECT_EQ(w->UpdateBtn_1->isHidden(), tick < 14) << tick;
        EXPECT_FALSE(w->SeperateLbl_1->isHidden()) << tick;
    });
}

// Swaps the quit and message hooks for recorders, then tries the launch twice: once with no
// program in the folder and once with a small script in its place.
TEST(MoreTools, OffersRepairPhotoAndQuitsOnlyWhenItStarted) {
    Window w(96, 0);
    ASSERT_EQ(w->moreToolsMenu->actions().size(), 1);
    EXPECT_EQ(w->moreToolsMenu->actions().first(), w->repairPhotoAction);
    EXPECT_EQ(w->moreToolsButton->menu(), w->moreToolsMenu);

    photoRepairExe = QStringLiteral("Brimlow.exe");  // as start-up names it
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString marker = folder.filePath(QStringLiteral("started"));
    videoapp::setSiblingFolder(folder.path());
    int quits = 0;
    const std::function<void()> realQuit = videoapp::quitAfterLaunch();
    // The recorder refers to a local variable, so the real action is put back before the test
    // ends. A real quit would also disturb the event loops of later tests.
    videoapp::quitAfterLaunch() = [&] { ++quits; };

    // Absent: a message, and the window stays.
    QStringList messages;
    const auto realMessage = videoapp::launchFailureMessage();
    videoapp::launchFailureMessage() = [&](const QString& text) { messages << text; };
    w->repairPhotoAction->trigger();
    EXPECT_EQ(messages.size(), 1);
    EXPECT_EQ(quits, 0);
    videoapp::launchFailureMessage() = realMessage;

    // The lower-case name without its ending is what siblingProgramPath() makes of
    // \"Brimlow.exe\".
    QFile script(folder.filePath(QStringLiteral("brimlow")));
    ASSERT_TRUE(script.open(QIODevice::WriteOnly));
    script.write(QStringLiteral("#!/bin/sh\ntouch '%1'\n").arg(marker).toUtf8());
    script.close();
    // startSibling() refuses a file that is not executable, so the script needs the owner's
    // execute right.
    script.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    w->repairPhotoAction->trigger();
    EXPECT_EQ(quits, 1);
    QElapsedTimer clock;
    clock.start();
    // A detached start returns before the script has done its work, so the marker is polled for,
    // up to the hang guard's limit.
    while (!QFile::exists(marker) && clock.elapsed() < testsupport::kHangGuardMs)
        QTest::qWait(20);
    EXPECT_TRUE(QFile::exists(marker)) << "the sibling did not run";

    videoapp::quitAfterLaunch() = realQuit;
    // Clears the override, so siblingFolder() answers with the application folder again.
    videoapp::setSiblingFolder(QString());
}

TEST(Help, OpensThePageOfTheTopicAndLanguage) {
    platform::openSettings(platform::kQuorrinKey)
        ->setValue(QStringLiteral("HelpUrlBase"), QStringLiteral("https://help.example.test/"));
    testsupport::UrlRecorder urls;
    // The page opened last is a global and outlives its window. It has to be empty for the first
    // click below to reach the installed guide.
    helpLink.clear();
    // Earlier tests in this process may have left a topic set.
    helpTopicAddFiles = helpTopicPreviewSave = helpTopicAdvancedRepair = helpTopicRepair = false;
    const QString prefix = QStringLiteral("https://help.example.test/help/quorrin-6-windows-standard-");
    {
        Window w(96, 1);
        ASSERT_TRUE(helpTopicStart);
        // No topic and no page opened before: the installed guide.
        helpTopicStart = false;
        w->HelpBtn_1->click();
        ASSERT_EQ(urls.urls.size(), 1);
        // The site is configured, but with no topic there is no address to build and no earlier
        // page to repeat, so a local file opens.
        EXPECT_TRUE(urls.urls.last().isLocalFile());
        urls.urls.clear();
        helpTopicStart = true;
        w->HelpBtn_1->click();
        ASSERT_EQ(urls.urls.size(), 1);
        EXPECT_EQ(urls.urls.last().toString(), prefix + "de-about-quorrin.html");

        // The start topic is asked first in currentHelpTopic(), so it must be cleared before
        // another flag can take effect.
        helpTopicStart = false;
        helpTopicPreviewSave = true;
        w->HelpBtn_2->click();
        EXPECT_EQ(urls.urls.last().toString(), prefix + "de-previewing-and-saving-files.html");
        // Save, then Cancel: no topic, the page opened last again.
        helpTopicPreviewSave = false;
        w->HelpBtn_1->click();
        EXPECT_EQ(urls.urls.last().toString(), prefix + "de-previewing-and-saving-files.html");
    }
    {
        // Code 6 is Chinese, for which the help site has no pages, so the address falls back to
        // en. The start topic was cleared above, so the \"about\" page also shows that a new
        // window sets it again.
        Window w(96, 6);
        w->HelpBtn_1->click();
        EXPECT_EQ(urls.urls.last().toString(), prefix + "en-about-quorrin.html");
    }
    platform::openSettings(platform::kQuorrinKey)->remove(QStringLiteral("HelpUrlBase"));
    helpLink.clear();
}

TEST(Help, WithoutAnAddressOpensTheInstalledGuideOrSaysItIsMissing) {
    platform::openSettings(platform::kQuorrinKey)->remove(QStringLiteral("HelpUrlBase"));
    helpLink.clear();
    const QString guide = QCoreApplication::applicationDirPath() + "/Help/quorrin/index.html";
    QFile page(guide);
    ASSERT_TRUE(page.open(QIODevice::ReadOnly)) << "the build did not install " << guide.toStdString();
    const QByteArray html = page.readAll();
    // The order matters: the topic numbers in the cases below are indexes into this array.
    bool* const topics[] = {&helpTopicStart, &helpTopicAddFiles, &helpTopicPreviewSave, &helpTopicAdvancedRepair,
                            &helpTopicRepair};
    const struct {
        int topic;  // index into topics, -1: none
        const char* section;
    } cases[] = {{0, "about"}, {1, "adding-files"}, {2, "previews"}, {3, "advance-repair"}, {4, "repairing"},
                 {-1, ""}};
    Window w(96, 0);
    testsupport::UrlRecorder urls;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.section);
        // Sets exactly one flag and clears the others. With -1 no index matches, so all five are
        // off and the address has no fragment.
        for (int i = 0; i < 5; ++i)
            *topics[i] = i == c.topic;
        w->HelpBtn_1->click();
        ASSERT_FALSE(urls.urls.isEmpty());
        EXPECT_EQ(urls.urls.last().toLocalFile(), guide);
        EXPECT_EQ(urls.urls.last().fragment(), QString(c.section));
        if (*c.section) {
            // A right fragment is no use if the page lacks the anchor, so the installed file
            // itself is searched for the id.
            EXPECT_TRUE(html.contains(QByteArray("id=\"") + c.section + "\"")) << "the guide has no such section";
        }
    }
    EXPECT_EQ(urls.urls.size(), int(std::size(cases)));
    // Not installed: the program's message says so, and nothing opens.
    QTemporaryDir empty;
    // An empty folder stands in for a missing installation. The closer has to be set up before the
    // click, because the click does not return until the message is answered.
    ui::setDocumentFolder(empty.path());
    testsupport::ModalAutoCloser closer(3000);
    closer.clickButton("OkBtn");
    w->HelpBtn_2->click();
    ui::setDocumentFolder(QString());
    // Still one address for each of the six cases, so the last click opened nothing.
    EXPECT_EQ(urls.urls.size(), int(std::size(cases)));
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].answered);
    EXPECT_TRUE(closer.seen()[0].text.contains("The user guide is not installed."));
    // The last case left all topic flags off. They are globals, so the start topic is set again
    // for the tests that follow.
    helpTopicStart = true;
    helpTopicAddFiles = helpTopicPreviewSave = helpTopicAdvancedRepair = helpTopicRepair = false;
}

// With no web browser (a handler that cannot take the page), Help and Learn More say so in
// the program's own message, for a configured address and for the installed guide alike.
TEST(Help, WithNoBrowserHelpAndLearnMoreSaySo) {
    QObject noBrowser;
    // The object has no such slot, so Qt's call to it fails and openUrl() returns false without
    // asking the desktop. Both schemes are needed: https for the configured pages and file for the
    // guide.
    for (const char* scheme : {"https", "file"})
        QDesktopServices::setUrlHandler(scheme, &noBrowser, "noSuchSlot");
    const auto s = platform::openSettings(platform::kQuorrinKey);
    helpLink.clear();
    Window w(96, 6);
    AdvancedRepairDlg intro(nullptr, QString(), nullptr);
    const struct {
        const char* what;
        bool configured;
        std::function<void()> click;
    } cases[] = {{"help, installed guide", false, [&] { w->HelpBtn_1->click(); }},
                 {"help, configured site", true, [&] { w->HelpBtn_1->click(); }},
                 {"learn more, installed guide", false, [&] { intro.LearnMoreLink->click(); }},
                 {"learn more, configured page", true, [&] { intro.LearnMoreLink->click(); }}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case sets or removes both entries, so none depends on what the one before it left.
        if (c.configured) {
            s->setValue(QStringLiteral("HelpUrlBase"), QStringLiteral("https://help.example.test/"));
            s->setValue(QStringLiteral("EN/Learn_more"), QStringLiteral("https://example.org/en"));
        } else {
            s->remove(QStringLiteral("HelpUrlBase"));
            s->remove(QStringLiteral("EN/Learn_more"));
        }
        s->sync();
        testsupport::ModalAutoCloser closer(3000);
        closer.clickButton("OkBtn");
        c.click();
        ASSERT_EQ(closer.seen().size(), 1u) << "nothing said the page did not open";
        EXPECT_TRUE(closer.seen()[0].answered);
        EXPECT_TRUE(closer.seen()[0].text.contains("The page could not be opened: no web browser was found."))
            << closer.seen()[0].text.toStdString();
    }
    s->remove(QStringLiteral("HelpUrlBase"));
    s->remove(QStringLiteral("EN/Learn_more"));
    s->sync();
    helpLink.clear();
    // Handlers are registered for the whole process, so leaving them would make pages fail to open
    // in later tests.
    for (const char* scheme : {"https", "file"})
        QDesktopServices::unsetUrlHandler(scheme);
}

TEST(About, ShowsTheBoxCentredOverTheWindow) {
    // A quit asked for by an earlier test outside the application's loop makes every
    // later local loop return at once; one pass of the application's loop clears it.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    Window w(96, 0);
    w->aboutBox = new AboutDlg(w.win.get());
    w->move(-300, 40);  // half off the screen: the box still centres on the window
    QPoint seenAt;
    testsupport::ModalAutoCloser closer(5000);
    // Runs while the click below is still inside the box's own loop, the moment when its position
    // can be read. Closing the box lets the click return.
    closer.act([&](QWidget* modal) {
        seenAt = modal->pos();
        modal->close();
    });
    w->AbutBtn_1->click();
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen().front().answered);
    // The window is 850 by 600 and the box 602 by 368, so the box is expected at -300 + 124 = -176
    // and 40 + 116 = 156. The negative x shows it is not pushed back onto the screen.
    EXPECT_EQ(seenAt, QPoint(-300 + (850 - 602) / 2, 40 + (600 - 368) / 2));
}
