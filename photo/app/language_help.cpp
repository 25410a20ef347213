// Language switching, More Tools launches, help, support mail and the about box.
#include "photo/app/language_help.h"

#include "photo/app/browse_repair_dlg.h"
#include "photo/app/button_caption.h"
#include "photo/app/translators.h"
#include "photo/state/global_state.h"
#include "photo/ui/about_dlg.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/dialog_geometry.h"
#include "photo/ui/message_dialog.h"
#include "photo/ui/window_columns.h"
#include "platform/settings_store.h"
#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "ui/installed_docs.h"
#include "ui/list_columns.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/popup_menu.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QEvent>
#include <QFileInfo>
#include <QHeaderView>
#include <QMenu>
#include <QProcess>
#include <QTranslator>
#include <QUrl>

namespace brimlow {

QString siblingExecutable(const QString& windowsName) {
    return QFileInfo(windowsName).completeBaseName().toLower();
}

// Returns a reference to the one static function object, so assigning to the result replaces what
// launchSibling calls after a successful start.
std::function<void()>& quitAfterLaunch() {
    static std::function<void()> quit = [] { QCoreApplication::quit(); };
    return quit;
}

// Reads the setting afresh on each call, so a changed address takes effect at the next Help. An
// unset value gives an invalid QUrl and so an empty result, which sends OnHelp to the installed
// guide.
QString helpBaseUrl() {
    const auto settings = platform::openSettings(gState.settingsKey);
    const QString base = settings->value(QStringLiteral("HelpBaseUrl")).toString().trimmed();
    const QUrl url(base, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    // OnHelp appends a path that begins with a slash, so one trailing slash is cut here to avoid a
    // double one.
    return base.endsWith(QLatin1Char('/')) ? base.chopped(1) : base;
}

// These codes become part of page names and differ from the enum names in places: JA gives "jp",
// DU "nl" and BR "pt". The default also takes Lang::None, so a page name can be built with no
// language flagged.
QString helpPageCode(ui::Lang lang) {
    switch (lang) {
    case ui::Lang::DE: return QStringLiteral("de");
    case ui::Lang::FR: return QStringLiteral("fr");
    case ui::Lang::IT: return QStringLiteral("it");
    case ui::Lang::ES: return QStringLiteral("es");
    case ui::Lang::JA: return QStringLiteral("jp");
    case ui::Lang::DU: return QStringLiteral("nl");
    case ui::Lang::BR: return QStringLiteral("pt");
    case ui::Lang::HI: return QStringLiteral("hi");
    case ui::Lang::KO: return QStringLiteral("ko");
    default: return QStringLiteral("en");
    }
}

}  // namespace brimlow

namespace {

// The menus' entries, in menu order.
constexpr ui::Lang kMenuLanguages[] = {ui::Lang::EN, ui::Lang::DE, ui::Lang::FR, ui::Lang::IT,
                                       ui::Lang::ES, ui::Lang::CN, ui::Lang::JA, ui::Lang::DU,
                                       ui::Lang::BR, ui::Lang::KO, ui::Lang::HI};
// Sizes the name table and both slot tables, which are tied together by index: entry 3 is Italian
// in all of them. A new language must therefore go into all four lists at the same place. A short
// slot list fails to compile, but a short name list would leave null names at its end.
constexpr int kMenuCount = int(sizeof kMenuLanguages / sizeof kMenuLanguages[0]);
// The entries' names, in menu order, translated whenever the language changes.
const char* const kMenuNames[kMenuCount] = {
    QT_TRANSLATE_NOOP("BrowseRepairDlg", "English"),  QT_TRANSLATE_NOOP("BrowseRepairDlg", "German"),
    QT_TRANSLATE_NOOP("BrowseRepairDlg", "French"),   QT_TRANSLATE_NOOP("BrowseRepairDlg", "Italian"),
    QT_TRANSLATE_NOOP("BrowseRepairDlg", "Spanish"),  QT_TRANSLATE_NOOP("BrowseRepairDlg", "Chinese"),
    QT_TRANSLATE_NOOP("BrowseRepairDlg", "Japanese"), QT_TRANSLATE_NOOP("BrowseRepairDlg", "Dutch"),
    QT_TRANSLATE_NOOP("BrowseRepairDlg", "Portuguese (Brazil)"), QT_TRANSLATE_NOOP("BrowseRepairDlg", "Korean"),
    QT_TRANSLATE_NOOP("BrowseRepairDlg", "Hindi")};

ui::Lang flaggedLanguage() {
    return ui::firstSetFlag(gState.languageFlags, ui::kBrimlowFlagOrder);
}

void setCaption(QPushButton* button, const QString& text, Qt::GlobalColor colour) {
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::ButtonText, QBrush(colour, Qt::SolidPattern));
    button->setPalette(palette);
    button->setFont(captionFont());
    button->setText(text);
}

}  // namespace

// --- language menus and switching

namespace {
using LanguageSlot = void (BrowseRepairDlg::*)();

// A menu of the entries in menu order, texts in the language current now, each
// checkable and unchecked, triggering its slot.
QMenu* languageMenu(BrowseRepairDlg* w, QList<QAction*>& actions, const LanguageSlot (&menuSlots)[kMenuCount]) {
    // The window owns the menu and the menu owns its actions, so deleting a menu also deletes the
    // actions made here. The list only borrows the pointers.
    auto* menu = new QMenu(w);
    actions.clear();
    for (int i = 0; i < kMenuCount; ++i) {
        auto* action = new QAction(BrowseRepairDlg::tr(kMenuNames[i]), menu);
        // A click toggles the tick of a checkable action before its slot runs. checkMenu then
        // clears all ticks and sets one, so choosing the current language again does not leave it
        // unticked.
        action->setCheckable(true);
        action->setChecked(false);
        menu->addAction(action);
        QObject::connect(action, &QAction::triggered, w, menuSlots[i]);
        actions.append(action);
    }
    return menu;
}
}  // namespace

void BrowseRepairDlg::CreateLanguageMenu() {
    const float s = gState.uiScale;
    languageButton->setToolTip(tr("Languages"));
    ui::applyRect(languageButton, QRect(70, 40, 20, 20), s);
    languageButton->show();
    static const LanguageSlot menuSlots[] = {
        &BrowseRepairDlg::LoadEnglishLanguages, &BrowseRepairDlg::LoadGermanLanguages,
        &BrowseRepairDlg::LoadFrenchLanguages,  &BrowseRepairDlg::LoadItalianLanguages,
        &BrowseRepairDlg::LoadSpanishLanguages, &BrowseRepairDlg::LoadChineseLanguages,
        &BrowseRepairDlg::LoadJapaneseLanguages,
        &BrowseRepairDlg::LoadDutchLanguages,   &BrowseRepairDlg::LoadBrazilLanguages,
        &BrowseRepairDlg::LoadKoreanLanguages,  &BrowseRepairDlg::LoadHindiLanguages};
    // setMenu does not take ownership, so the menu lives on as a child of the window.
    languageButton->setMenu(languageMenu(this, languageActions, menuSlots));
}

void BrowseRepairDlg::CreateLanguageMenu2() {
    const float s = gState.uiScale;
    languageButton2->setToolTip(tr("Languages"));
    ui::applyRect(languageButton2, QRect(96, 40, 20, 20), s);
    languageButton2->setEnabled(false);
    languageButton2->show();
    static const LanguageSlot menuSlots[] = {
        &BrowseRepairDlg::LoadEnglishLanguages2, &BrowseRepairDlg::LoadGermanLanguages2,
        &BrowseRepairDlg::LoadFrenchLanguages2,  &BrowseRepairDlg::LoadItalianLanguages2,
        &BrowseRepairDlg::LoadSpanishLanguages2, &BrowseRepairDlg::LoadChineseLanguages2,
        &BrowseRepairDlg::LoadJapaneseLanguages2,
        &BrowseRepairDlg::LoadDutchLanguages2,   &BrowseRepairDlg::LoadBrazilLanguages2,
        &BrowseRepairDlg::LoadKoreanLanguages2,  &BrowseRepairDlg::LoadHindiLanguages2};
    languageButton2->setStyleSheet(ui::pictureStyle(brimlow::languageButtonStyleSheet(s)));
    // The menu of the previous run is never opened again.
    QMenu* old = languageButton2->menu();
    // The new menu refills languageActions2 before the old one is deleted, so the list no longer
    // holds the old actions when they die. On the first call old is null and the delete does
    // nothing.
    languageButton2->setMenu(languageMenu(this, languageActions2, menuSlots));
    delete old;
    languageButton2->show();
    languageButton2->setEnabled(false);
}

// Gives the row in the menu, which need not match the enum's own numbering: Korean gives 9 and
// Hindi 10.
int brimlow::languageMenuIndex(ui::Lang lang) {
    for (int i = 0; i < kMenuCount; ++i)
        if (kMenuLanguages[i] == lang)
            return i;
    return 0;
}

namespace {
// Reads the language from the flags instead of taking it as a parameter, so the flags must be up
// to date before either Check method is called. Besides moving the tick, it applies the language's
// own geometry to the window.
void checkMenu(BrowseRepairDlg* w, const QList<QAction*>& actions) {
    for (QAction* a : actions)
        a->setChecked(false);
    switch (flaggedLanguage()) {
    case ui::Lang::EN: w->SetEnglishGeometry(); break;
    case ui::Lang::DE: w->SetGermanGeometry(); break;
    case ui::Lang::FR: w->SetFrenchGeometry(); break;
    case ui::Lang::IT: w->SetItalianGeometry(); break;
    case ui::Lang::ES: w->SetSpanishGeometry(); break;
    case ui::Lang::JA: w->SetJapaneseGeometry(); break;
    case ui::Lang::CN: w->SetChineseGeometry(); break;
    case ui::Lang::KO: w->SetKoreanGeometry(); break;
    case ui::Lang::DU: w->SetDutchGeometry(); break;
    case ui::Lang::BR: w->SetBrazilGeometry(); break;
    case ui::Lang::HI: w->SetHindiGeometry(); break;
    case ui::Lang::None: break;
    }
    // With no language flagged, the switch above changes no geometry, yet index 0 ticks English.
    // The size test covers a list that is still empty because its menu has not been created.
    const int index = brimlow::languageMenuIndex(flaggedLanguage());
    if (index < actions.size())
        actions[index]->setChecked(true);
}
}  // namespace

void BrowseRepairDlg::CheckLanguageMenu() {
    checkMenu(this, languageActions);
}

void BrowseRepairDlg::CheckLanguageMenu2() {
    checkMenu(this, languageActions2);
}

void BrowseRepairDlg::SetLanguageInSiblingProducts(int languageType) {
    const auto settings = platform::openSettings(platform::kQuorrinKey);
    settings->setValue(QStringLiteral("LanguageType"), uint(languageType));
}

// The language slots all end here. The order matters: flags first, because checkMenu and
// changeEvent read the language from them; then the settings and the tick; then the translators;
// and last the event that makes the windows fetch their texts again. secondMenu only picks which
// menu's tick moves.
void BrowseRepairDlg::switchLanguage(ui::Lang lang, bool secondMenu) {
    // flaggedLanguage takes the first flag that is set, so an old flag left standing could win
    // over the new one.
    gState.languageFlags.fill(0);
    gState.languageFlags[size_t(ui::flagIndex(lang, ui::kBrimlowFlagOrder))] = 1;
    {
        const auto settings = platform::openSettings(gState.settingsKey);
        settings->setValue(QStringLiteral("LanguageType"), ui::langType(lang));
    }
    // Quorrin follows every choice, Chinese included.
    SetLanguageInSiblingProducts(ui::langType(lang));
    if (secondMenu)
        CheckLanguageMenu2();
    else
        CheckLanguageMenu();
    // Qt searches all installed translators, so one left from the previous language would supply
    // its texts wherever the new catalogue has none. Removing a translator that is not installed
    // has no effect.
    for (int type = 0; type < ui::kLanguageCount; ++type) {
        const ui::Lang other = ui::langFromType(type);
        if (other == lang)
            continue;
        const brimlow::TranslatorPair pair = brimlow::translators(other);
        QCoreApplication::removeTranslator(pair.qtTranslator);
        QCoreApplication::removeTranslator(pair.programTranslator);
    }
    // A missing file leaves its translator empty; it is installed all the same.
    const QString folder = brimlow::translationFolder(lang);
    const brimlow::TranslatorPair pair = brimlow::translators(lang);
    pair.qtTranslator->load(brimlow::qtTranslationFile(lang), folder);
    QCoreApplication::installTranslator(pair.qtTranslator);
    pair.programTranslator->load(brimlow::programTranslationFile(lang), folder);
    // Qt asks the translator installed last first, so the program's texts take precedence over
    // Qt's own.
    QCoreApplication::installTranslator(pair.programTranslator);
    // Qt announces a language change only for a translator that holds texts, and our
    // catalogues may hold none: announce it ourselves, so the windows always take the
    // new language's layout and pictures.
    QEvent change(QEvent::LanguageChange);
    // sendEvent delivers at once and does not take ownership, so an event on the stack will do;
    // postEvent would need one made with new.
    QCoreApplication::sendEvent(QCoreApplication::instance(), &change);
}

// languageMenu connects through pointers to members without parameters, so each language needs its
// own slot for each menu. The slots without the suffix 2 move the tick in the first menu.
void BrowseRepairDlg::LoadEnglishLanguages() { switchLanguage(ui::Lang::EN, false); }
void BrowseRepairDlg::LoadGermanLanguages() { switchLanguage(ui::Lang::DE, false); }
void BrowseRepairDlg::LoadFrenchLanguages() { switchLanguage(ui::Lang::FR, false); }
void BrowseRepairDlg::LoadItalianLanguages() { switchLanguage(ui::Lang::IT, false); }
void BrowseRepairDlg::LoadSpanishLanguages() { switchLanguage(ui::Lang::ES, false); }
void BrowseRepairDlg::LoadChineseLanguages() { switchLanguage(ui::Lang::CN, false); }
void BrowseRepairDlg::LoadJapaneseLanguages() { switchLanguage(ui::Lang::JA, false); }
void BrowseRepairDlg::LoadKoreanLanguages() { switchLanguage(ui::Lang::KO, false); }
void BrowseRepairDlg::LoadDutchLanguages() { switchLanguage(ui::Lang::DU, false); }
void BrowseRepairDlg::LoadHindiLanguages() { switchLanguage(ui::Lang::HI, false); }
void BrowseRepairDlg::LoadBrazilLanguages() { switchLanguage(ui::Lang::BR, false); }
void BrowseRepairDlg::LoadEnglishLanguages2() { switchLanguage(ui::Lang::EN, true); }
void BrowseRepairDlg::LoadGermanLanguages2() { switchLanguage(ui::Lang::DE, true); }
void BrowseRepairDlg::LoadFrenchLanguages2() { switchLanguage(ui::Lang::FR, true); }
void BrowseRepairDlg::LoadItalianLanguages2() { switchLanguage(ui::Lang::IT, true); }
void BrowseRepairDlg::LoadSpanishLanguages2() { switchLanguage(ui::Lang::ES, true); }
void BrowseRepairDlg::LoadChineseLanguages2() { switchLanguage(ui::Lang::CN, true); }
void BrowseRepairDlg::LoadJapaneseLanguages2() { switchLanguage(ui::Lang::JA, true); }
void BrowseRepairDlg::LoadKoreanLanguages2() { switchLanguage(ui::Lang::KO, true); }
void BrowseRepairDlg::LoadDutchLanguages2() { switchLanguage(ui::Lang::DU, true); }
void BrowseRepairDlg::LoadHindiLanguages2() { switchLanguage(ui::Lang::HI, true); }
void BrowseRepairDlg::LoadBrazilLanguages2() { switchLanguage(ui::Lang::BR, true); }

// --- retranslation

void BrowseRepairDlg::setToolbarTips() {
    AbutBtn->setToolTip(tr("About"));
    AbutBtn_2->setToolTip(tr("About"));
    HelpBtn->setToolTip(tr("Help"));
    HelpBtn_2->setToolTip(tr("Help"));
    UpdateBtn->setToolTip(tr("Update"));
    UpdateBtn_2->setToolTip(tr("Update"));
    BackBtn->setToolTip(tr("Back"));
}

// Sets the texts again that were put in from code, since tr() gives the language current at the
// moment of the call. It can run more than once, so each step must bear repeating, and some steps
// test whether their menu or list is there yet.
void BrowseRepairDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // Comes first, because it sets the form's own texts again and would overwrite the captions
        // given below.
        retranslateUi(this);
        Preview_Label->clear();
        setToolbarTips();
        setCaption(AddFilesBtnN, tr("Add"), Qt::black);
        setCaption(RemovFileBtnN, tr("Remove"), Qt::black);
        setCaption(StartRepairFilesBtnN, tr("Repair"), Qt::white);
        setCaption(StopRepairProcessBtn, tr("Stop"), Qt::white);
        moreToolsButton->setToolTip(tr("More Tools"));
        const auto& actions = gState.moreToolsActions;
        // Must stay in the slot order of gState.moreToolsActions: index 2 is Repair Video here and
        // in CreateMoreToolsMenu. A slot becomes null once its action is destroyed, hence the test
        // in the loop.
        const char* captions[] = {QT_TR_NOOP("Monitor Drive"), QT_TR_NOOP("Recover Data"), QT_TR_NOOP("Repair Video"),
                                  QT_TR_NOOP("Recover Photo")};
        for (size_t i = 0; i < actions.size(); ++i)
            if (actions[i])
                actions[i]->setText(tr(captions[i]));
        setCaption(SaveRepairBtn, tr("Save Repaired Files"), Qt::white);
        languageButton->setToolTip(tr("Language"));
        languageButton2->setToolTip(tr("Language"));
        for (const QList<QAction*>* actions : {&languageActions, &languageActions2})
            for (int i = 0; i < actions->size() && i < kMenuCount; ++i)
                (*actions)[i]->setText(tr(kMenuNames[i]));
        ui::rewriteDates(fileListTree, {brimlow::kFileModified, brimlow::kFileCreated}, photoui::currentLanguage());
        // setHeaderLabels also widens a tree that has fewer than nine columns, so it waits until
        // the list has been set up.
        if (fileListReady)
            fileListTree->setHeaderLabels({tr(" File Name"), tr(" Path"), tr(" Size (KB)"), tr("FileID"),
                                           tr("ParentID"), tr("Status"), tr("TemporaryPath"), tr(" Modified Date"),
                                           tr(" Created Date")});
        // The empty labels keep the columns in step: without the one at index 2, " Resolution"
        // would move from index 3 to index 2.
        resultsTree->setHeaderLabels({tr(" File Name"), tr(" Type"), QString(), tr(" Resolution"), QString()});
        label_7->setText(tr("Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to "
                            "preview it. "));
        ui::fitText(label_7);
        label->setFont(captionFont());
        label->setText(finishedHeading());
        closeDialog->label_2->setText(tr("Are you sure you want to exit?"));
        SetAddFileButtonStyle();
        const ui::Lang lang = flaggedLanguage();
        // These languages get a size column of 110 units before scaling, provided there is a
        // picture folder for the scale. English, German, French and Korean are not resized by this
        // step.
        const bool wideSize = lang == ui::Lang::IT || lang == ui::Lang::ES || lang == ui::Lang::JA ||
                              lang == ui::Lang::CN || lang == ui::Lang::DU || lang == ui::Lang::BR ||
                              lang == ui::Lang::HI;
        if (wideSize && !ui::imageScaleFolder(gState.uiScale, ui::kBrimlowFolders).isEmpty())
            fileListTree->header()->resizeSection(brimlow::kFileSize, ui::S(110, gState.uiScale));
        SetLayout();
        fitListColumns();
    }
    QDialog::changeEvent(event);
}

// --- More Tools

void BrowseRepairDlg::CreateMoreToolsMenu() {
    const float s = gState.uiScale;
    moreToolsButton->setToolTip(tr("More Tools"));
    // An empty folder means there are no pictures for this scale: the button then loses its style
    // sheet and the actions get no icons.
    const QString folder = ui::imageScaleFolder(s, ui::kBrimlowFolders);
    if (folder.isEmpty()) {
        moreToolsButton->setStyleSheet(QString());
    } else {
        moreToolsButton->setStyleSheet(ui::pictureStyle(
            QStringLiteral("QPushButton{border-image: url(:/images/%1/img_MenuIcon.png)}QPushButton:hover { "
                           "border-image: url(:/images/%1/img_MenuIconHover.png);}QPushButton::menu-indicator{ "
                           "image:none;}")
                .arg(folder)));
    }
    // slot is the index in gState.moreToolsActions, the order changeEvent relies on. text stays in
    // the source language until tr(e.text); QT_TR_NOOP only marks it for the translation tools.
    struct Entry {
        size_t slot;
        const char* text;
        const char* icon;
    };
    // Made in this order; stored in the order Monitor Drive, Recover Data, Repair Video, Recover Photo.
    const Entry entries[] = {{1, QT_TR_NOOP("Recover Data"), "Recover-Drive.png"},
                             {3, QT_TR_NOOP("Recover Photo"), "Recover-Photo.png"},
                             {2, QT_TR_NOOP("Repair Video"), "Video-Repair.png"},
                             {0, QT_TR_NOOP("Monitor Drive"), "moniter-drive.png"}};
    for (const Entry& e : entries) {
        auto* action = new QAction(tr(e.text), this);
        action->setFont(ui::uiFont(9));
        if (!folder.isEmpty())
            action->setIcon(QIcon(ui::picture(QStringLiteral(":/images/%1/%2").arg(folder, QLatin1String(e.icon)))));
        // A new window stores its actions over those of an earlier one. The handler below
        // therefore clears the slot only if it still holds the very action being destroyed;
        // otherwise the end of the old window would wipe the new window's entry.
        gState.moreToolsActions[e.slot] = action;
        // The record must never point at the actions of a window that is gone.
        connect(action, &QObject::destroyed, [slot = e.slot, action] {
            if (gState.moreToolsActions[slot] == action)
                gState.moreToolsActions[slot] = nullptr;
        });
    }
    auto* menu = new PopupMenu(moreToolsButton, true, this, [] { return gState.uiScale; },
                               [] { return static_cast<QWidget*>(gMainWindow); });
    gState.moreToolsMenu = menu;
    connect(menu, &QObject::destroyed, [menu] {
        if (gState.moreToolsMenu == menu)
            gState.moreToolsMenu = nullptr;
    });
    menu->addSeparator();
    menu->addAction(gState.moreToolsActions[2]);
    moreToolsButton->setMenu(menu);
}

// Starts the sibling from Brimlow's own folder, which also becomes its working folder, and then
// ends Brimlow. flag is an index into gState.launchedSibling, not a slot of the More Tools menu:
// video repair is flag 1 but slot 2.
void BrowseRepairDlg::launchSibling(size_t flag, const QString& exe) {
    const QString folder = gState.appDirPath;
    // "Quorrin.exe" becomes "quorrin" inside the folder. An empty folder would make this a path in
    // the file system's root, so the test below looks at the folder before trying to start
    // anything.
    const QString program = folder + QLatin1Char('/') + brimlow::siblingExecutable(exe);
    // Only a program that really started may end Brimlow: a failed start leaves the user
    // where they were, and closing still asks.
    if (folder.isEmpty() || !QProcess::startDetached(program, QStringList(), folder)) {
        repairFinishDialog::inform(this, geometry(), tr("Brimlow"), tr("The program could not be started."));
        return;
    }
    // Set before the quit, so the flag is already there for whatever runs while the program
    // closes. Being detached, the sibling lives on after that.
    gState.launchedSibling[flag] = 1;
    brimlow::quitAfterLaunch()();
}

void BrowseRepairDlg::LaunchDriveMonitor() { launchSibling(0, gState.driveMonitorExe); }
void BrowseRepairDlg::LaunchVideoRepair() { launchSibling(1, gState.videoRepairExe); }
void BrowseRepairDlg::LaunchDataRecovery() { launchSibling(2, gState.dataRecoveryExe); }
void BrowseRepairDlg::LaunchPhotoRecovery() { launchSibling(3, gState.photoRecoveryExe); }

// --- help, mail, about

void BrowseRepairDlg::OnHelp() {
    struct Topic {
        int flag;
        const char* name;     // the page on a configured help site
        const char* section;  // the section of the installed guide
    };
    // The order is the priority, as the loop takes the first flag that is set: with both
    // helpTopicStart and helpTopicRepair set, the "about" page opens. Code that selects a later
    // topic must clear the earlier ones.
    const Topic topics[] = {{gState.helpTopicStart, "about-brimlow", "about"},
                            {gState.helpTopicAddFiles, "adding-files-for-repair", "adding-files"},
                            {gState.helpTopicRepair, "repairing-corrupt-files", "repairing"},
                            {gState.helpTopicPreviewSave, "previewing-and-saving-files", "previews"},
                            {gState.helpTopicAdvancedRepair, "performing-advanced-repair", "advance-repair"}};
    const Topic* topic = nullptr;
    for (const Topic& t : topics)
        if (t.flag) {
            topic = &t;
            break;
        }
    // A configured help site wins; with no topic, the page opened last opens again.
    const QString base = brimlow::helpBaseUrl();
    // The page name joins language and topic: German with the repair topic ends in
    // "de-repairing-corrupt-files.html". With no topic and no page opened before, helpPageUrl is
    // empty and control falls through to the installed guide.
    if (!base.isEmpty()) {
        if (topic)
            helpPageUrl = base + QStringLiteral("/help/brimlow-8-windows-standard-") +
                          brimlow::helpPageCode(flaggedLanguage()) + QLatin1Char('-') + QLatin1String(topic->name) +
                          QStringLiteral(".html");
        if (!helpPageUrl.isEmpty()) {
            openHelpPage(QUrl(helpPageUrl, QUrl::TolerantMode));
            return;
        }
    }
    const QUrl guide = ui::guideUrl(gState.appDirPath, QStringLiteral("brimlow"),
                                    topic ? QLatin1String(topic->section) : QString());
    if (guide.isEmpty()) {
        repairFinishDialog::inform(this, geometry(), tr("Brimlow"), ui::missingGuideText(),
                                   QStringLiteral("MissingGuideMessage"));
        return;
    }
    openHelpPage(guide);
}

// Used for both the help site and the installed guide. A true result from openUrl means only that
// the desktop accepted the request, not that the page loaded.
void BrowseRepairDlg::openHelpPage(const QUrl& url) {
    // A desktop with no web browser opens nothing: Help says so rather than stay silent.
    if (!QDesktopServices::openUrl(url))
        repairFinishDialog::inform(this, geometry(), tr("Brimlow"), ui::noBrowserText(),
                                   QStringLiteral("NoBrowserMessage"));
}

void BrowseRepairDlg::onMailVantrelSupport() {
    QDesktopServices::openUrl(QUrl(QStringLiteral("mailto:") + gState.supportMailAddress, QUrl::TolerantMode));
}

// show() returns at once, so the dialog is made on the heap with the window as its parent; on the
// stack it would vanish at the end of this slot.
void BrowseRepairDlg::onAbtDlg() {
    auto* about = new AboutDlg(this);
    ui::centerWidgetOnRect(about, geometry());
    about->show();
}
