/*
 * Turns a language number into at most one set flag, and reads the flags back as the layout
 * language, English when none is set.
 */
#include "video/app_state/app_state.h"

namespace videoapp {

void setLanguageFlags(int languageType) {
    languageFlags.fill(false);
    const int index = ui::flagIndex(ui::langFromType(languageType), ui::kQuorrinFlagOrder);
    if (index >= 0)
        languageFlags[index] = true;
}

ui::Lang layoutLanguage() {
    const ui::Lang lang = ui::lastSetFlag(languageFlags, ui::kQuorrinFlagOrder);
    return lang == ui::Lang::None ? ui::Lang::EN : lang;
}

}  // namespace videoapp
