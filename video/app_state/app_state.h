#pragma once
// Quorrin's process-wide values that its windows and dialogs share (the engine's own
// values live in video/engine/video_state.h). Written and read on the GUI thread only.
#include "ui/lang.h"

#include <QString>
#include <array>

// Registry path of the program's settings; every settings object of the program is
// opened on it (platform::openSettings).
inline QString settingsKey;
// The UI scale: logical DPI / 96, snapped up to 1.25 or 1.5 between steps.
inline float uiScale = 1.0f;
// One flag per UI language in ui::kQuorrinFlagOrder; at most one is set, none when
// "LanguageType" is outside 0..10.
inline std::array<bool, ui::kLanguageCount> languageFlags{};

// Clears every flag and sets the one of the language (none for Lang::None).
void setLanguageFlag(ui::Lang lang);
// The language whose flag is set, or Lang::None.
ui::Lang currentLanguage();
