// Quorrin's main window: the start page, the menus of both pages, and the about box (the
// repair page is shown in its real states by the run screens).
#include "platform/settings_store.h"
#include "video/about_update/about_dlg.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"
#include "video/screenshots/screens.h"

#include "ui/popup_menu.h"

#include <QMenu>

namespace {

// The window reads its language from the settings, as it does at start-up.
VideoRepairWin* window() {
    const ui::Lang lang = ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder);
    platform::openSettings(settingsKey)->setValue(QStringLiteral("LanguageType"), ui::langType(lang));
    return new VideoRepairWin;
}

// A menu on its own, as it pops up; its window goes with it.
QWidget* menuOf(VideoRepairWin* w, QMenu* menu) {
    menu->setParent(nullptr, Qt::Popup);
    QObject::connect(menu, &QObject::destroyed, [w] { delete w; });
    return menu;
}

}  // namespace

void addMainWindowScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add("main-start", [] { return window(); });
    catalogue.add("main-language-menu", [] {
        VideoRepairWin* w = window();
        return menuOf(w, w->languageMenu);
    });
    catalogue.add("main-repair-language-menu", [] {
        VideoRepairWin* w = window();
        w->CreateLanguageMenu2();
        return menuOf(w, w->languageMenu2);
    });
    catalogue.add("main-more-tools-menu", [] {
        VideoRepairWin* w = window();
        return menuOf(w, w->moreToolsMenu);
    });
    catalogue.add("about", [] { return new AboutDlg; });
}
