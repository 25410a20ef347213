#pragma once
// Builds the main window for a language and a screen DPI, as start-up would.
#include "photo/app/browse_repair_dlg.h"
#include "photo/state/global_state.h"
#include "platform/lang.h"
#include "ui/scale.h"

#include <memory>

namespace brimtest {

inline void setLanguageFlag(ui::Lang lang) {
    gState.languageFlags.fill(0);
    const int i = ui::flagIndex(lang, ui::kBrimlowFlagOrder);
    if (i >= 0)
        gState.languageFlags[size_t(i)] = 1;
}

inline std::unique_ptr<BrowseRepairDlg> makeWindow(ui::Lang lang = ui::Lang::EN, int dpi = 96) {
    setLanguageFlag(lang);
    ui::ScopedDpiOverride override(dpi);
    return std::make_unique<BrowseRepairDlg>(nullptr);
}

}  // namespace brimtest
