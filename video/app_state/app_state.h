#pragma once
// Process-wide values of Quorrin's windows: one of each for the whole program, used on
// the GUI thread only. The engine's values live in video/engine/video_state.h.

#include "platform/lang.h"
#include "platform/settings_store.h"

#include <QString>
#include <QStringList>
#include <array>

// Registry path of the program's settings ("HKEY_LOCAL_MACHINE\\...\\Quorrin"), set by
// start-up; every settings object of the program is opened on it (platform::openSettings).
inline QString settingsKey;
// The key every settings object is opened on: start-up's, or the program's own where a
// window or dialog is shown before start-up ran.
inline QString settingsStoreKey() { return settingsKey.isEmpty() ? platform::kQuorrinKey : settingsKey; }
// The UI scale: written by every dialog constructor and by layouts that measure it.
inline float uiScale = 1.0f;
// One flag per UI language, in ui::kQuorrinFlagOrder.
inline std::array<bool, ui::kLanguageCount> languageFlags{};
// Shared by the title-band drags of the update dialogs.
inline bool titleDragActive = false;
// Object name of the button that last ended the exit dialog ("YesBtn", "NoBtn"); the
// dialog empties it each time it is shown.
inline QString closeDialogAnswer;

class QWidget;
// The main window, for the placement of its menus and dialogs.
inline QWidget* mainWindowPointer = nullptr;
// Preview player (the first of mpv, ffplay, mplayer on PATH) and its kind.
inline QString playerPath;
inline int playerKind = 0;
// Sibling programs of the More Tools menu, by their Windows names (mapped to the
// executables beside ours when started).
inline QString dataRecoveryExe;
inline QString driveMonitorExe;
inline QString photoRepairExe;
inline QString photoRecoveryExe;
// Where the user is in the work flow, for the Help button's topic.
inline bool helpTopicStart = false;
inline bool helpTopicAddFiles = false;
inline bool helpTopicPreviewSave = false;
inline bool helpTopicAdvancedRepair = false;
inline bool helpTopicRepair = false;
// The help page Help opened last; Help opens it again when no topic is set.
inline QString helpLink;
// Run and results state of the main window.
inline bool repairFinished = false;
inline bool resultsShown = false;   // the results page was reached by a repair run
inline bool resultsSaved = false;   // the user kept or copied the repaired files
inline QString chosenSamplePath;    // the last sample the sample dialog accepted
inline bool applySampleToAll = false;
inline QStringList sameFormatFiles;
inline QString advanceRepairFile;

namespace videoapp {

// Clears every flag and sets the one "LanguageType" names (none outside 0..10).
void setLanguageFlags(int languageType);
// The language whose layout tables apply: the last flag set in the flag order, English
// when none is set.
ui::Lang layoutLanguage();

}  // namespace videoapp
