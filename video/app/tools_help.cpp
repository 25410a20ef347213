// The side toolbars' slide, the More Tools menu, the other programs it starts, and Help.
#include "video/app/video_repair_win.h"

#include "platform/app_paths.h"
#include "platform/settings_store.h"
#include "ui/chrome.h"
#include "ui/installed_docs.h"
#include "ui/pictures.h"
#include "ui/popup_menu.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app/launch.h"
#include "video/app_state/app_state.h"
#include "video/ui/close_application_dlg.h"
#include "video/ui/message_dlg.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <QUrl>

namespace videoapp {

namespace {
// A function-local static is created on first use, so it is ready no matter which file's start-up
// code asks for it.
QString& siblingFolderOverride() {
    static QString folder;
    return folder;
}
}  // namespace

// An empty override means none is set, so the sibling programs are looked for beside this one.
QString siblingFolder() {
    return siblingFolderOverride().isEmpty() ? platform::applicationFolder() : siblingFolderOverride();
}

void setSiblingFolder(const QString& folder) { siblingFolderOverride() = folder; }

// Lower-casing comes first, so an ending written .EXE is found as well. \"Brimlow.exe\" becomes
// \"brimlow\", and a name without the ending is only lower-cased.
QString siblingProgramPath(const QString& windowsName) {
    QString name = windowsName.toLower();
    if (name.endsWith(QLatin1String(".exe")))
        name.chop(4);
    return siblingFolder() + QLatin1Char('/') + name;
}

// True means the process was started, not that it did its work: a detached program is not waited
// for. A missing file, a folder or a file without execute rights gives false before any start is
// tried.
bool startSibling(const QString& windowsName) {
    const QString program = siblingProgramPath(windowsName);
    const QFileInfo info(program);
    if (!info.isFile() || !info.isExecutable())
        return false;
    return QProcess::startDetached(program, QStringList());
}

// Returns a reference, so the action can be replaced as well as run. Running it takes two pairs of
// brackets: the first fetches the function and the second calls it.
std::function<void()>& quitAfterLaunch() {
    static std::function<void()> quit = [] { QCoreApplication::quit(); };
    return quit;
}

std::function<void(const QString&)>& launchFailureMessage() {
    static std::function<void(const QString&)> show = [](const QString& text) { MessageDlg::inform(text); };
    return show;
}

}  // namespace videoapp

namespace {

// One widget and the slide positions at which it changes. In every row of the table the two
// positions add up to 1.1 (0.1 with 1.0, 0.8 with 0.3), so folding hides the widgets in the
// reverse of the order in which unfolding shows them.
struct SlideRow {
    QWidget* widget;
    float shownAt;
    float hiddenAt;
    int enable;  // on showing: -1 leave, 0 disable, 1 enable
};

}  // namespace

void VideoRepairWin::startSlide(bool repairPage) {
    slidePosition = 0.0f;
    // Both pages share one timer and one position, so a new slide ends whichever was running.
    // Deleting the timer also drops its connection, so no old tick can reach the other page's
    // slot.
    delete toolBarTimer;
    toolBarTimer = new QTimer;
    toolBarTimer->start(slideInterval);
    if (repairPage)
        connect(toolBarTimer, &QTimer::timeout, this, &VideoRepairWin::OnToolBarTimerSlot2);
    else
        connect(toolBarTimer, &QTimer::timeout, this, &VideoRepairWin::OnToolBarTimerSlot);
}

void VideoRepairWin::OnMenuProduct() { startSlide(false); }
void VideoRepairWin::OnSecondMenuProduct() { startSlide(true); }

// Both buttons are checked first, since checked means unfold. The second start replaces the first
// one's timer, so it is the repair page that slides out.
void VideoRepairWin::CreateToolBarTimers() {
    MenuBtn_1->setChecked(true);
    startSlide(false);
    MenuBtn_2->setChecked(true);
    startSlide(true);
}

void VideoRepairWin::slideTick(QPushButton* menuButton, bool repairPage) {
    // Repeated float additions drift, so a sum near 0.3 need not equal 0.3f. Rounding to six
    // digits and reading the text back gives exactly the float of the table's literal, which the
    // == tests below depend on.
    slidePosition = slidePosition + slideStep;
    // Thresholds are met exactly once the sum is rounded to what a person would write.
    const float rounded = QString::number(double(slidePosition), 'g', 6).toFloat();
    // The button's state is the direction. A click changes it and restarts the slide from 0, so a
    // fold cut short turns into a full unfold.
    const bool unfold = menuButton->isChecked();
    const SlideRow rows[] = {
        {repairPage ? SeperateLbl_2 : SeperateLbl_1, 0.1f, 1.0f, -1},
        {repairPage ? languageButton2 : languageButton, 0.2f, 0.9f, repairPage ? 0 : 1},
        {repairPage ? SeperateLbl_6 : SeperateLbl_3, 0.3f, 0.8f, -1},
        {repairPage ? AbutBtn_2 : AbutBtn_1, 0.4f, 0.7f, -1},
        {repairPage ? HelpBtn_2 : HelpBtn_1, 0.5f, 0.6f, -1},
        {repairPage ? SeperateLbl_7 : SeperateLbl_4, 0.6f, 0.5f, -1},
        {repairPage ? UpdateBtn_2 : UpdateBtn_1, 0.7f, 0.4f, 1},
        {repairPage ? SeperateLbl_8 : SeperateLbl_5, 0.8f, 0.3f, -1},
    };
    // The positions within each direction are all different, so a tick changes at most one widget.
    // At 0.3 an unfold shows the third row and a fold hides the last one.
    for (const SlideRow& row : rows) {
        if (unfold && rounded == row.shownAt) {
            row.widget->show();
            if (row.enable >= 0)
                row.widget->setEnabled(row.enable == 1);
            break;
        }
        if (!unfold && rounded == row.hiddenAt) {
            row.widget->hide();
            break;
        }
    }
    // 1.1 lies beyond the last threshold of 1.0, so every row has had its turn. The timer is only
    // stopped here; the next startSlide() deletes it.
    if (slidePosition >= 1.1f && toolBarTimer)
        toolBarTimer->stop();
}

void VideoRepairWin::OnToolBarTimerSlot() { slideTick(MenuBtn_1, false); }
void VideoRepairWin::OnToolBarTimerSlot2() { slideTick(MenuBtn_2, true); }

void VideoRepairWin::CreateMoreToolsMenu() {
    moreToolsButton->setToolTip(tr("More Tools"));
    // Empty when the scale has no picture folder. The button then gets an empty style and the
    // actions no icon, instead of paths that lead nowhere.
    const QString folder = ui::imageScaleFolder(uiScale, ui::kQuorrinFolders);
    moreToolsButton->setStyleSheet(
        folder.isEmpty() ? QString()
                         : ui::pictureStyle(QStringLiteral("QPushButton{border-image: url(:/images/%1/img_MenuIcon.png)}"
                                                           "QPushButton:hover { border-image: url(:/images/%1/"
                                                           "img_MenuIconHover.png);}QPushButton::menu-indicator{ "
                                                           "image:none;}")
                                                .arg(folder)));
    // member points at the window's own pointer, so the loop can store each new action in its
    // field.
    struct Tool {
        QAction** member;
        const char* text;
        const char* icon;
        void (VideoRepairWin::*slot)();
    };
    // QT_TR_NOOP only marks the texts for the translators. The translation happens in tr() inside
    // the loop, with the language in force at that moment.
    const Tool tools[] = {
        {&monitorDriveAction, QT_TR_NOOP("Monitor Drive"), "Moniter-drive.png", &VideoRepairWin::LaunchDriveMonitor},
        {&recoverDataAction, QT_TR_NOOP("Recover Data"), "Recover-Drive.png", &VideoRepairWin::LaunchDataRecovery},
        {&repairPhotoAction, QT_TR_NOOP("Repair Photo"), "photo-repair.png", &VideoRepairWin::LaunchPhotoRepair},
        {&recoverPhotoAction, QT_TR_NOOP("Recover Photo"), "Recover-Photo.png", &VideoRepairWin::LaunchPhotoRecovery},
    };
    for (const Tool& t : tools) {
        auto* action = new QAction(this);
        *t.member = action;
        action->setText(tr(t.text));
        action->setFont(ui::uiFont(9));
        if (!folder.isEmpty())
            action->setIcon(QIcon(ui::picture(
                ui::imagePath(uiScale, ui::kQuorrinFolders, QString::fromLatin1(t.icon)))));
        connect(action, &QAction::triggered, this, t.slot);
    }
    // Scale and main window are passed as functions, so the menu can ask for their present values
    // instead of keeping those from its creation.
    moreToolsMenu = new PopupMenu(moreToolsButton, true, this, [] { return uiScale; },
                                  [] { return mainWindowPointer; });
    // All four actions exist as members, but the menu offers just this one.
    moreToolsMenu->addAction(repairPhotoAction);
    moreToolsButton->setMenu(moreToolsMenu);
}

// The checks come in order of what could be lost: a running worker first, then unsaved videos,
// then the start itself. The window is left only after all three have passed.
void VideoRepairWin::launchSibling(const QString& windowsName) {
    // Leaving this way is an exit: never under a running worker (Exit says why), and
    // unsaved repaired videos are named before they go.
    if (workerBusy()) {
        close();
        return;
    }
    // An empty warning means nothing is unsaved, so the launch goes on without a question.
    const QString unsaved = unsavedWarning();
    if (!unsaved.isEmpty()) {
        ui::centerWidgetOnRect(closeDialog, geometry());
        // Any answer but Yes keeps the window, and the other program has not been started yet.
        if (closeDialog->ask(unsaved + tr("Are you sure you want to exit?")) != CloseApplicationDlg::Answer::Yes)
            return;
    }
    // Quitting only makes sense once the other program is up; otherwise the user would
    // lose this window for nothing.
    if (!videoapp::startSibling(windowsName)) {
        videoapp::launchFailureMessage()(tr("The program could not be started."));
        return;
    }
    // Comes after the successful start, because there is no way back from here: the window's
    // clean-up runs and then the application quits.
    leaveCleanly();
    videoapp::quitAfterLaunch()();
}

// The program name is read at the click, so a name assigned after the window was built still
// counts.
void VideoRepairWin::LaunchDataRecovery() { launchSibling(dataRecoveryExe); }
void VideoRepairWin::LaunchDriveMonitor() { launchSibling(driveMonitorExe); }
void VideoRepairWin::LaunchPhotoRepair() { launchSibling(photoRepairExe); }
void VideoRepairWin::LaunchPhotoRecovery() { launchSibling(photoRecoveryExe); }

namespace {
struct HelpTopic {
    const char* page;     // on a configured help site
    const char* section;  // of the installed guide
};

// The topic the window is showing; none before any is flagged.
const HelpTopic* currentHelpTopic() {
    // Static, because the caller gets a pointer to one of these and uses it after the function has
    // returned.
    static const HelpTopic start{"about-quorrin", "about"}, addFiles{"adding-files-for-repair", "adding-files"},
        previewSave{"previewing-and-saving-files", "previews"},
        advanced{"performing-advanced-repair", "advance-repair"}, repair{"repairing-corrupt-files", "repairing"};
    // If several flags are set, the first in this order wins, so the start topic hides all the
    // others until it is cleared.
    return helpTopicStart            ? &start
           : helpTopicAddFiles       ? &addFiles
           : helpTopicPreviewSave    ? &previewSave
           : helpTopicAdvancedRepair ? &advanced
           : helpTopicRepair         ? &repair
                                     : nullptr;
}
}  // namespace

namespace {
// Read from the settings on each call, so a changed address takes effect at the next click.
// Without the entry the result is empty, which callers take as no help site.
QString helpBase() {
    return platform::openSettings(settingsStoreKey())
        ->value(QStringLiteral("HelpUrlBase"))
        .toString();
}
}  // namespace

// Empty when there is no topic or no configured site; OpenHelp() then leaves the last page as it
// was.
QString VideoRepairWin::helpPageAddress() {
    const HelpTopic* topic = currentHelpTopic();
    const QString base = helpBase();
    if (!topic || base.isEmpty())
        return QString();
    QString code;
    switch (ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder)) {
    case ui::Lang::DE: code = QStringLiteral("de"); break;
    case ui::Lang::FR: code = QStringLiteral("fr"); break;
    case ui::Lang::IT: code = QStringLiteral("it"); break;
    case ui::Lang::ES: code = QStringLiteral("es"); break;
    // These codes are the ones in the site's page names, not always the usual language codes:
    // Japanese is jp and not ja. Languages without a case, and no flag at all, get the English
    // pages.
    case ui::Lang::JA: code = QStringLiteral("jp"); break;
    case ui::Lang::KO: code = QStringLiteral("ko"); break;
    case ui::Lang::HI: code = QStringLiteral("hi"); break;
    case ui::Lang::BR: code = QStringLiteral("pt"); break;
    case ui::Lang::DU: code = QStringLiteral("nl"); break;
    default: code = QStringLiteral("en"); break;
    }
    QString root = base;
    // With or without closing slashes in the setting, the result has just one before \"help\".
    // German with the start topic gives the base followed by
    // /help/quorrin-6-windows-standard-de-about-quorrin.html.
    while (root.endsWith(QLatin1Char('/')))
        root.chop(1);
    return root + QStringLiteral("/help/quorrin-6-windows-standard-%1-%2.html").arg(code, QLatin1String(topic->page));
}

void VideoRepairWin::OpenHelp() {
    const QString page = helpPageAddress();
    // Only a real address replaces the stored one, which is what keeps the last page available
    // when no topic is flagged.
    if (!page.isEmpty())
        helpLink = page;
    // A configured help site wins; with no topic, the page opened last opens again.
    if (!helpLink.isEmpty() && !helpBase().isEmpty()) {
        MessageDlg::openPage(QUrl(helpLink, QUrl::TolerantMode));
        return;
    }
    const HelpTopic* topic = currentHelpTopic();
    // The guide is one page with sections, so the topic becomes its fragment. Without a topic the
    // page opens at its top.
    const QUrl guide = ui::guideUrl(ui::documentFolder(), QStringLiteral("quorrin"),
                                    topic ? QLatin1String(topic->section) : QString());
    // An empty address means the guide is not installed, so the user gets a message instead of a
    // click that does nothing.
    if (guide.isEmpty()) {
        MessageDlg::inform(ui::missingGuideText());
        return;
    }
    MessageDlg::openPage(guide);
}
