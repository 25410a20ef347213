// The two Languages menus, switching the UI language, and what the window rewrites
// when the language changes.
#include "video/app/video_repair_win.h"

#include "platform/settings_store.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "ui/list_columns.h"
#include "video/app/results_rows.h"
#include "video/app/translators.h"
#include "video/app_state/app_state.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTreeWidgetItemIterator>
#include <initializer_list>

using namespace resultsrows;

namespace {

using ui::Lang;


// The folder rule of the language buttons' pictures; each sheet has its own files.
QString languageButtonSheet(bool secondButton) {
    // The folder chosen for the current scale selects the sheet; file names differ from folder to
    // folder, so the path cannot be put together from the folder name alone.
    const QString folder = ui::imageScaleFolder(uiScale, ui::kQuorrinFolders);
    // A QPushButton with a menu draws a small arrow; this rule hides it and ends each of the
    // sheets below.
    const QString tail = QStringLiteral("QPushButton::menu-indicator{image:none;}");
    if (folder == ui::kQuorrinFolders.at100)
        return secondButton
                   ? QStringLiteral("QPushButton:enabled {border-image: url(:/images/96-DPI/Lang- Flag 1.bmp);}"
                                    "QPushButton:disabled { border-image: url(:/images/96-DPI/Lang- Flag disable.bmp);}") +
                         tail
                   : QStringLiteral("QPushButton:enabled {border-image: url(:/images/96-DPI/Lang- FlagNormal.bmp);}"
                                    "QPushButton:hover { border-image: url(:/images/96-DPI/Lang- Flag 1.bmp);}"
                                    "QPushButton:disabled { border-image: url(:/images/96-DPI/Lang- Flag disable.bmp);}") +
                         tail;
    // Both buttons share the enabled and disabled pictures here, and only the first gets a hover
    // rule. That rule has to stand after the enabled one: both match a hovered button with equal
    // weight, and in a Qt style sheet the later rule then wins.
    if (folder == ui::kQuorrinFolders.at125)
        return QStringLiteral("QPushButton:enabled {border-image: url(:/images/125-DPI/Lang- Flag 125 hot.bmp);}") +
               (secondButton ? QString()
                             : QStringLiteral("QPushButton:hover { border-image: url(:/images/125-DPI/Lang- Flag hover.bmp);}")) +
               QStringLiteral("QPushButton:disabled { border-image: url(:/images/125-DPI/Lang- Flag disable.bmp);}") + tail;
    // As at the other scales, the second button has no hover picture: its enabled picture is the
    // one the first button shows on hover.
    if (folder == ui::kQuorrinFolders.at150)
        return (secondButton
                    ? QStringLiteral("QPushButton:enabled {border-image: url(:/images/144-DPI/Lang- Flag 150 hot.bmp);}")
                    : QStringLiteral("QPushButton:enabled {border-image: url(:/images/144-DPI/Lang- Flag N.bmp);}"
                                     "QPushButton:hover { border-image: url(:/images/144-DPI/Lang- Flag 150 hot.bmp);}")) +
               QStringLiteral("QPushButton:disabled { border-image: url(:/images/144-DPI/Lang- Flag disable 150 hot.bmp);}") +
               tail;
    // For a folder that is none of the three, an empty sheet leaves the button in its plain style.
    return QString();
}

// Gives the untranslated menu text of a language. The numeric value of lang is the index, so the
// table must keep the order of the enum, and Lang::None must not be passed. QT_TRANSLATE_NOOP only
// marks the texts for the catalogue; the callers run them through tr(), which lets changeEvent
// translate the same entries again later.
const char* entryText(Lang lang) {
    static const char* const texts[] = {
        QT_TRANSLATE_NOOP("VideoRepairWin", "English"),  QT_TRANSLATE_NOOP("VideoRepairWin", "German"),
        QT_TRANSLATE_NOOP("VideoRepairWin", "French"),   QT_TRANSLATE_NOOP("VideoRepairWin", "Italian"),
        QT_TRANSLATE_NOOP("VideoRepairWin", "Spanish"),  QT_TRANSLATE_NOOP("VideoRepairWin", "Japanese"),
        QT_TRANSLATE_NOOP("VideoRepairWin", "Chinese"),  QT_TRANSLATE_NOOP("VideoRepairWin", "Korean"),
        QT_TRANSLATE_NOOP("VideoRepairWin", "Dutch"),    QT_TRANSLATE_NOOP("VideoRepairWin", "Portuguese (Brazil)"),
        QT_TRANSLATE_NOOP("VideoRepairWin", "Hindi")};
    return texts[static_cast<int>(lang)];
}

// Creating the actions, renaming them and removing old translators all walk this list. A new
// language has to be added here, in entryText, in both handler tables and in both menu orders, and
// the action arrays of 11 slots have to grow with it.
constexpr Lang kAllLanguages[] = {Lang::EN, Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::JA,
                                  Lang::CN, Lang::KO, Lang::DU, Lang::BR, Lang::HI};

// The set flag's language; None when no flag is set.
Lang currentLanguage() { return ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder); }

}  // namespace

// Builds the first menu in a fixed order: actions, menu, connections, and last the saved language
// and its tick. Nothing from an earlier call is freed here, unlike in CreateLanguageMenu2.
void VideoRepairWin::CreateLanguageMenu() {
    languageButton->setToolTip(tr("Languages"));
    ui::applyRect(languageButton, QRect(70, 40, 20, 20), uiScale);
    languageButton->setStyleSheet(languageButtonSheet(false));
    for (Lang l : kAllLanguages) {
        auto* action = new QAction(tr(entryText(l)), this);
        action->setCheckable(true);
        // Stored by language value, not by place in the menu, so the order shown to the user can
        // change without touching the handlers.
        languageActions[static_cast<int>(l)] = action;
    }
    languageMenu = new QMenu(this);
    // Every language the program has a catalogue for, Chinese too.
    for (Lang l : {Lang::EN, Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::JA, Lang::CN, Lang::KO, Lang::HI, Lang::DU,
                   Lang::BR})
        languageMenu->addAction(languageActions[static_cast<int>(l)]);
    languageButton->setMenu(languageMenu);
    using Slot = void (VideoRepairWin::*)();
    // Entry i serves languageActions[i], so this table must follow the numeric order of Lang. A
    // swapped pair would compile and then load the wrong language.
    const Slot handlers[] = {&VideoRepairWin::LoadEnglishLanguages,  &VideoRepairWin::LoadGermanLanguages,
                          &VideoRepairWin::LoadFrenchLanguages,   &VideoRepairWin::LoadItalianLanguages,
                          &VideoRepairWin::LoadSpanishLanguages,  &VideoRepairWin::LoadJapaneseLanguages,
                          &VideoRepairWin::LoadChineseLanguages,  &VideoRepairWin::LoadKoreanLanguages,
                          &VideoRepairWin::LoadDutchLanguages,    &VideoRepairWin::LoadBrazilLanguages,
                          &VideoRepairWin::LoadHindiLanguages};
    // The triggered signal comes from a user's choice and not from setChecked, so ticking an entry
    // in markLanguageMenu never starts a language switch.
    for (int i = 0; i < ui::kLanguageCount; ++i)
        connect(languageActions[i], &QAction::triggered, this, handlers[i]);
    // A missing setting reads as 0. The flags must be set before the menu is marked, because
    // markLanguageMenu finds the language through them.
    const auto settings = platform::openSettings(settingsStoreKey());
    videoapp::setLanguageFlags(settings->value(QStringLiteral("LanguageType")).toInt());
    markLanguageMenu(languageActions);
}

// Can be called again and again: each call throws away the earlier menu and its actions and builds
// new ones with the texts of the language in use. The steps otherwise match CreateLanguageMenu,
// with the second button, its own action array and the handlers ending in 2.
void VideoRepairWin::CreateLanguageMenu2() {
    languageButton2->setToolTip(tr("Languages"));
    ui::applyRect(languageButton2, QRect(96, 40, 20, 20), uiScale);
    languageButton2->setEnabled(false);
    languageButton2->setStyleSheet(languageButtonSheet(true));
    // The previous run's menu and actions go; the new ones carry today's texts.
    delete languageMenu2;
    // Taken by reference so that the array slot itself becomes null; markLanguageMenu and
    // changeEvent both test the slots for null. Deleting an action also drops its connections, so
    // no old handler fires twice.
    for (QAction*& a : languageActions2) {
        delete a;
        a = nullptr;
    }
    for (Lang l : kAllLanguages) {
        auto* action = new QAction(tr(entryText(l)), this);
        action->setCheckable(true);
        languageActions2[static_cast<int>(l)] = action;
    }
    languageMenu2 = new QMenu(this);
    // Compared with the first menu, Hindi and Japanese have changed places. Only the display
    // differs, since the actions are still found by language value.
    for (Lang l : {Lang::EN, Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::HI, Lang::CN, Lang::KO, Lang::JA, Lang::DU,
                   Lang::BR})
        languageMenu2->addAction(languageActions2[static_cast<int>(l)]);
    languageButton2->setMenu(languageMenu2);
    languageButton2->show();
    // Showing the button does not enable it. It is still off when this method returns, and other
    // code has to turn it on.
    languageButton2->setEnabled(false);
    using Slot = void (VideoRepairWin::*)();
    // The same index rule as in the first menu, but these handlers make switchLanguage move the
    // tick in the second menu.
    const Slot handlers[] = {&VideoRepairWin::LoadEnglishLanguages2, &VideoRepairWin::LoadGermanLanguages2,
                          &VideoRepairWin::LoadFrenchLanguages2,  &VideoRepairWin::LoadItalianLanguages2,
                          &VideoRepairWin::LoadSpanishLanguages2, &VideoRepairWin::LoadJapaneseLanguages2,
                          &VideoRepairWin::LoadChineseLanguages2, &VideoRepairWin::LoadKoreanLanguages2,
                          &VideoRepairWin::LoadDutchLanguages2,   &VideoRepairWin::LoadBrazilLanguages2,
                          &VideoRepairWin::LoadHindiLanguages2};
    for (int i = 0; i < ui::kLanguageCount; ++i)
        connect(languageActions2[i], &QAction::triggered, this, handlers[i]);
    // The new actions all start unticked, so the stored language is read again and marked on them.
    const auto settings = platform::openSettings(settingsStoreKey());
    videoapp::setLanguageFlags(settings->value(QStringLiteral("LanguageType")).toInt());
    markLanguageMenu(languageActions2);
}

// Clears every tick and then sets one. The actions stand in no exclusive group, and a click
// toggles a checkable action by itself: choosing German while German is ticked would untick it,
// and this pass, reached through switchLanguage, puts the tick back.
void VideoRepairWin::markLanguageMenu(const std::array<QAction*, 11>& actions) {
    for (QAction* a : actions)
        if (a)
            a->setChecked(false);
    const Lang lang = currentLanguage();
    // With no language flag set, English gets the tick, so the index never comes from Lang::None.
    QAction* mark = actions[static_cast<int>(lang == Lang::None ? Lang::EN : lang)];
    if (mark)
        mark->setChecked(true);
}

// Works from the language flags, not from a parameter, so setLanguageFlags must have run before.
// Only the first menu's actions are marked; CheckLanguageMenu2 does the same for the second.
void VideoRepairWin::CheckLanguageMenu() {
    fillLayout(videoapp::layoutLanguage());
    markLanguageMenu(languageActions);
}

void VideoRepairWin::CheckLanguageMenu2() {
    fillLayout(videoapp::layoutLanguage());
    markLanguageMenu(languageActions2);
}

// Writes the same number under the same value name as switchLanguage does for this program, but in
// a second settings store.
void VideoRepairWin::SetLanguageInSiblingProducts(int languageType) {
    platform::openSettings(platform::kBrimlowKey)->setValue(QStringLiteral("LanguageType"), languageType);
}

// The common path of all the menu handlers. The flags change first because the tick and the layout
// are taken from them; then the choice is stored, the menu marked and the translators exchanged.
// Changing translators makes Qt send LanguageChange events, and changeEvent answers them by
// rewriting the window's texts, by which time flags and settings already name the new language.
void VideoRepairWin::switchLanguage(Lang lang, bool secondMenu) {
    const int code = ui::langType(lang);
    videoapp::setLanguageFlags(code);
    {
        // The inner block ends this settings object before the second store is written.
        const auto settings = platform::openSettings(settingsStoreKey());
        settings->setValue(QStringLiteral("LanguageType"), code);
    }
    SetLanguageInSiblingProducts(code);
    if (secondMenu)
        CheckLanguageMenu2();
    else
        CheckLanguageMenu();
    // There is no record of which language was loaded before, so all the others are removed;
    // removing a translator that is not installed does nothing. One left in place would still
    // supply its texts wherever the new catalogue has none.
    for (Lang other : kAllLanguages) {
        if (other == lang)
            continue;
        // Each language has two translators, one for Qt's own texts and one for the program's, and
        // they have to go together or standard dialogs would stay in the old language.
        QCoreApplication::removeTranslator(&videoapp::qtTranslator(other));
        QCoreApplication::removeTranslator(&videoapp::programTranslator(other));
    }
    videoapp::installTranslations(lang);
}

// The handler tables need slots without arguments, so each language has its own one-line slot. The
// false selects the first menu for the new tick.
void VideoRepairWin::LoadEnglishLanguages() { switchLanguage(Lang::EN, false); }
void VideoRepairWin::LoadGermanLanguages() { switchLanguage(Lang::DE, false); }
void VideoRepairWin::LoadFrenchLanguages() { switchLanguage(Lang::FR, false); }
void VideoRepairWin::LoadItalianLanguages() { switchLanguage(Lang::IT, false); }
void VideoRepairWin::LoadSpanishLanguages() { switchLanguage(Lang::ES, false); }
void VideoRepairWin::LoadChineseLanguages() { switchLanguage(Lang::CN, false); }
void VideoRepairWin::LoadJapaneseLanguages() { switchLanguage(Lang::JA, false); }
void VideoRepairWin::LoadKoreanLanguages() { switchLanguage(Lang::KO, false); }
void VideoRepairWin::LoadDutchLanguages() { switchLanguage(Lang::DU, false); }
void VideoRepairWin::LoadBrazilLanguages() { switchLanguage(Lang::BR, false); }
void VideoRepairWin::LoadHindiLanguages() { switchLanguage(Lang::HI, false); }
// The same slots for the second menu: true sends the tick to languageActions2.
void VideoRepairWin::LoadEnglishLanguages2() { switchLanguage(Lang::EN, true); }
void VideoRepairWin::LoadGermanLanguages2() { switchLanguage(Lang::DE, true); }
void VideoRepairWin::LoadFrenchLanguages2() { switchLanguage(Lang::FR, true); }
void VideoRepairWin::LoadItalianLanguages2() { switchLanguage(Lang::IT, true); }
void VideoRepairWin::LoadSpanishLanguages2() { switchLanguage(Lang::ES, true); }
void VideoRepairWin::LoadChineseLanguages2() { switchLanguage(Lang::CN, true); }
void VideoRepairWin::LoadJapaneseLanguages2() { switchLanguage(Lang::JA, true); }
void VideoRepairWin::LoadKoreanLanguages2() { switchLanguage(Lang::KO, true); }
void VideoRepairWin::LoadDutchLanguages2() { switchLanguage(Lang::DU, true); }
void VideoRepairWin::LoadBrazilLanguages2() { switchLanguage(Lang::BR, true); }
void VideoRepairWin::LoadHindiLanguages2() { switchLanguage(Lang::HI, true); }

namespace {

// Works on a copy, so the base palette's other roles are kept; QPalette::All covers the active,
// inactive and disabled states at once.
QPalette textPalette(const QPalette& base, Qt::GlobalColor colour) {
    QPalette p = base;
    p.setBrush(QPalette::All, QPalette::ButtonText, QBrush(colour));
    return p;
}

// Column titles of the results list as source texts, in column order. The leading spaces belong to
// the catalogue key: "  Path" has two here and " Path" one in fileHeaders, so they are two
// separate entries, and a trimmed space would lose the translation. The last column has no title.
const QStringList& resultHeaders() {
    static const QStringList h{QT_TRANSLATE_NOOP("VideoRepairWin", " File Name"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "  Path"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Size (MB)"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "FileID"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "ParentID"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "TemporaryPath"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Modified Date"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Created Date"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Status"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Action"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Action2"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "Repairing status"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "Source Path"),
                               QString()};
    return h;
}

// The column order differs from the results list, so the two lists cannot stand in for each other.
// Counted from 0, the modified date is column 7 here and column 6 there, because Status comes
// before TemporaryPath.
const QStringList& fileHeaders() {
    static const QStringList h{QT_TRANSLATE_NOOP("VideoRepairWin", " File Name"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Path"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Size (MB)"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "FileID"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "ParentID"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "Status"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", "TemporaryPath"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Modified Date"),
                               QT_TRANSLATE_NOOP("VideoRepairWin", " Created Date")};
    return h;
}

// The static lists keep the source texts and the lookup happens on each call, so the result
// follows the language installed at that moment. An empty title passes through without a lookup.
QStringList translated(const QStringList& sources) {
    QStringList out;
    for (const QString& s : sources)
        out << (s.isEmpty() ? s : VideoRepairWin::tr(s.toUtf8().constData()));
    return out;
}


}  // namespace

// Rewrites each row from its stored state and not from the text on show, which may be in any
// language. Rows and link buttons are paired by position: the n-th item visited belongs to
// rowButtons[n], so both must keep the same order, and a child item would shift the count because
// the iterator visits children too.
void VideoRepairWin::retranslateResultRows() {
    const QFont fontK = ui::uiFont(10, QFont::Bold);
    QFont fontN = ui::uiFont(10);
    fontN.setUnderline(true);
    int i = 0;
    for (QTreeWidgetItemIterator it(resultsTree); *it; ++it, ++i) {
        QTreeWidgetItem* item = *it;
        // With fewer buttons than rows the remaining rows get no link, and only their status text
        // is renewed.
        CustomButton* button = i < rowButtons.size() ? rowButtons[i].button : nullptr;
        const RowState state = rowState(item);
        if (state == RowState::Repaired) {
            item->setTextAlignment(kResStatus, Qt::AlignVCenter);
            item->setText(kResStatus, statusText(state));
            if (button) {
                button->setFont(fontK);
                button->setText(tr("Preview"));
                // The link is fitted after font and text are set, since both decide its width.
                fitLinkToText(button);
            }
        }
        if (state == RowState::AwaitingSample) {
            // restyleRows greys these rows when a sample run starts; here they get back the blue
            // status and the blue, underlined link.
            item->setForeground(kResStatus, QColor(QStringLiteral("blue")));
            item->setTextAlignment(kResStatus, Qt::AlignTop);
            item->setText(kResStatus, statusText(state));
            if (button) {
                button->setStyleSheet(QStringLiteral("text-align: top left;"));
                button->setText(tr("Advance Repair"));
                button->setPalette(textPalette(button->palette(), Qt::blue));
                button->setFont(fontN);
                fitLinkToText(button);  // measured in the font it shows
                button->show();
                button->setEnabled(true);
            }
        }
        // These two run for every row, whatever its state. For a stopped or not started row the
        // block below writes the status text after them, so that text is the one that stays.
        showLeftOut(item);
        showWriteFailure(item);
        if (state == RowState::Stopped || state == RowState::NotStarted) {
            item->setForeground(kResStatus, QColor(QStringLiteral("red")));
            item->setText(kResStatus, statusText(state));
            if (button) {
                // Such a row has neither a repaired video to preview nor a wait for a sample, so
                // its link is emptied and switched off.
                button->setText(QString());
                button->setEnabled(false);
            }
        }
    }
    // Dates are not catalogue texts, so tr() cannot reach them and they need a pass of their own.
    ui::rewriteDates(resultsTree, {kResModified, kResCreated}, videoapp::layoutLanguage());
}

void VideoRepairWin::changeEvent(QEvent* event) {
    if (event->type() != QEvent::LanguageChange)
        return;
    // The generated code puts the form's own texts back, so everything set by hand has to follow
    // it or would be overwritten.
    retranslateUi(this);
    BackBtn->setToolTip(tr("Back"));
    AbutBtn_1->setToolTip(tr("About"));
    AbutBtn_2->setToolTip(tr("About"));
    HelpBtn_1->setToolTip(tr("Help"));
    HelpBtn_2->setToolTip(tr("Help"));
    RemoveBtn->setToolTip(tr("Remove"));
    AddFileBtn->setToolTip(tr("Add"));
    UpdateBtn_2->setToolTip(tr("Update"));
    UpdateBtn_1->setToolTip(tr("Update"));
    languageButton->setToolTip(tr("Language"));
    languageButton2->setToolTip(tr("Language"));
    // Both menus name the languages in the language now shown.
    for (Lang l : kAllLanguages)
        for (QAction* a : {languageActions[static_cast<int>(l)], languageActions2[static_cast<int>(l)]})
            if (a)
                a->setText(tr(entryText(l)));

    const QFont fontK = ui::uiFont(10, QFont::Bold);
    // Made from the Add Videos button's palette and given below to Save, Stop and Repair as well,
    // so those three take over all its colours and not just the white text.
    const QPalette white = textPalette(pushButton->palette(), Qt::white);
    pushButton->setPalette(white);
    pushButton->setFont(fontK);
    pushButton->setText(tr("Add Videos"));
    moreToolsButton->setToolTip(tr("More Tools"));
    // Only the first of the four actions is tested, so they must be created together.
    if (recoverDataAction) {
        recoverDataAction->setText(tr("Recover Data"));
        monitorDriveAction->setText(tr("Monitor Drive"));
        repairPhotoAction->setText(tr("Repair Photo"));
        recoverPhotoAction->setText(tr("Recover Photo"));
    }
    for (QPushButton* b : {saveBtn, stopBtn, RepairBtn}) {
        b->setFont(fontK);
        b->setPalette(white);
    }
    saveBtn->setText(tr("Save Repaired Files"));
    stopBtn->setText(tr("Stop"));
    RepairBtn->setText(tr("Repair"));

    // The repair page says what the worker is doing now; a pending stop request alone
    // would call a run that still works "completed".
    const bool running = repairThread.isRunning() && !repairFinished;
    // The advance mode counts only while a run is going on. The wording repeats what
    // OnRepairRefrenceFile sets, and both places must stay alike or a language switch during a run
    // would change the message.
    if (running && advanceRepairMode) {
        stringLabl->setText(tr("Advance Repair Running"));
        stringLabl_2->setText(tr("Please wait while the 'Advance Repair' process is running."));
    } else if (running) {
        stringLabl->setText(tr("Repairing selected videos"));
        stringLabl_2->setText(tr("This may take a while, depending on the number of videos and their file size. "
                                 "Please wait while the process is completed."));
    } else {
        writeEndHeading();
    }

    label_5->setText(tr("Add Your Corrupt Videos to Repair"));
    label_5->setFont(ui::uiFont(14, QFont::Bold));
    label_6->setText(tr("Repair Your Videos"));
    label_6->setFont(ui::uiFont(12, QFont::Bold));
    label_7->setText(tr("Click 'Repair' button to fix corrupted videos. This may take a while depending on the "
                        "number of videos and their size"));


    // The rectangle is in unscaled design units; scaledRect converts it for the current uiScale.
    resultsTree->setGeometry(ui::scaledRect(QRect(22, 170, 805, 265), uiScale));
    resultsTree->setHeaderLabels(translated(resultHeaders()));
    retranslateResultRows();

    // With no folder for this scale the button keeps the style sheet it already has.
    const QString folder = ui::imageScaleFolder(uiScale, ui::kQuorrinFolders);
    if (!folder.isEmpty())
        pushButton->setStyleSheet(ui::pictureStyle(
            QStringLiteral("QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/%1/Repair.png)}")
                .arg(folder)));
    add_filebtn->setStyleSheet(ui::pictureStyle(addFileStyle()));

    // Before the file list is prepared, its headers and dates are left alone here; the same flag
    // guards the column fitting further down.
    if (fileListPrepared) {
        fileListTree->setHeaderLabels(translated(fileHeaders()));
        ui::rewriteDates(fileListTree, {kFileModified, kFileCreated}, videoapp::layoutLanguage());
    }
    if (resultsShown) {
        resultsTree->setHeaderLabels(translated(resultHeaders()));
        fileListTree->setHeaderLabels(translated(fileHeaders()));
    }
    // Has to come after the texts are replaced and before the columns are fitted to their new
    // widths.
    SetLayout();
    // Dates, headers, texts and links changed width: the columns are fitted again.
    if (fileListPrepared)
        fitFileListColumns();
    // An empty results list is not fitted.
    if (resultsTree->topLevelItemCount() > 0)
        fitResultsColumns();
    QWidget::changeEvent(event);
}
