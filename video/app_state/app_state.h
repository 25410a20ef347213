#pragma once
// Process-wide values of Quorrin's windows: one of each for the whole program, used on
// the GUI thread only. The engine's values live in video/engine/video_state.h.
//
// Other parts of the program have called some of these by other names; they are the
// same values: clickedButtonName -> closeDialogAnswer.
#include "ui/lang.h"

#include <QString>
#include <array>

// Registry path of the program's settings ("HKEY_LOCAL_MACHINE\\...\\Quorrin"), set by
// start-up; every settings object of the program is opened on it (platform::openSettings).
inline QString settingsKey;
// The UI scale: written by every dialog constructor and by layouts that measure it.
inline float uiScale = 1.0f;
// One flag per UI language, in ui::kQuorrinFlagOrder.
inline std::array<bool, ui::kLanguageCount> languageFlags{};
// Shared by the title-band drags of the update dialogs.
inline bool titleDragActive = false;
// Object name of the button that last ended the exit dialog ("YesBtn", "NoBtn"); the
// dialog empties it each time it is shown.
inline QString closeDialogAnswer;

namespace videoapp {

// Clears every flag and sets the one "LanguageType" names (none outside 0..10).
void setLanguageFlags(int languageType);
// The language whose layout tables apply: the last flag set in the flag order, English
// when none is set.
ui::Lang layoutLanguage();
// Measures the screen's scale, writes it to uiScale and returns it.
float measureUiScale();

}  // namespace videoapp
