#pragma once
// Quorrin's start-up: the process-wide values, the start language's translations,
// the single-instance lock and the main window.
#include "platform/lang.h"
#include "video/app/translators.h"

#include <QString>
#include <memory>

class QLockFile;
class VideoRepairWin;

namespace videoapp {

// The language whose translations start-up installs: the set flag, tested German,
// French, Italian, Spanish, Chinese, Japanese, Korean, English, Dutch, Brazil; Hindi
// when none of those is set.
ui::Lang startLanguage();

// The lock that keeps a second Quorrin from starting. A lock left by a process that
// ended without releasing it (killed, crashed) does not count.
std::unique_ptr<QLockFile> takeSingleInstanceLock();

// Sets the values start-up gives the program (settings key, player, sibling names,
// media-tool folder) and the language flags from "LanguageType".
void setStartValues();

// Routine diagnostics (media-tool command lines and output, save progress) go to this
// run's log, created new at path; warnings and worse go to stderr as well. Without a
// usable file everything stays on stderr. "quorrin.log" in the private work base at
// start-up.
void installRunLog(const QString& path);

// Builds, places and shows the main window, at a smaller scale step when the screen's
// free area cannot hold it at the scale of its DPI.
VideoRepairWin* openMainWindow();

// The whole start-up; the QApplication must exist. Returns the exit code.
int run();

}  // namespace videoapp
