#include "video/app_state/app_state.h"

void setLanguageFlag(ui::Lang lang) {
    languageFlags.fill(false);
    const int i = ui::flagIndex(lang, ui::kQuorrinFlagOrder);
    if (i >= 0)
        languageFlags[i] = true;
}

ui::Lang currentLanguage() { return ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder); }
