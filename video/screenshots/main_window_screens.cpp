// Quorrin's main window: the start page and the repair page.
#include "platform/settings_store.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"
#include "video/screenshots/screens.h"

namespace {

// The window reads its language from the settings, as it does at start-up.
VideoRepairWin* window() {
    const ui::Lang lang = ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder);
    platform::openSettings(settingsKey)->setValue(QStringLiteral("LanguageType"), ui::langType(lang));
    return new VideoRepairWin;
}

}  // namespace

void addMainWindowScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add("main-start", [] { return window(); });
    catalogue.add("main-repair", [] {
        VideoRepairWin* w = window();
        w->AddFile_frame->hide();
        w->frame_2->show();
        return w;
    });
}
