#pragma once
// Brimlow's start-up: the process-wide values, the UI language from the settings and
// its translators, the single-instance lock, then the main window and the event loop.
#include "photo/app/translators.h"
#include "platform/lang.h"

#include <QString>

class QApplication;
class QLockFile;

namespace brimlow {

// Sibling names, launched flags, application folder and settings key.
void setProcessValues();
// Reads "LanguageType" (missing or not a number: 0) and sets the language flags: all
// clear, then the flag of that language; a value outside 0..10 sets none.
ui::Lang readStartLanguage();
// Loads and installs the pair of the flagged language (none when no flag is set); a
// missing file is installed all the same and translates nothing. Returns the language.
ui::Lang installStartTranslations();

// The lock that keeps a second Brimlow from starting. It lives in the user's runtime
// folder; a lock left by a process that no longer runs is stale and taken over.
QString singleInstanceLockPath();
void setSingleInstanceLockPath(const QString& path);  // tests; empty restores the default

// Everything after the application object exists: returns the event loop's exit code,
// or 0 after telling the user that another Brimlow runs. exec = false builds and shows
// the window and returns 0 without running the loop (tests).
int runBrimlow(QApplication& app, bool exec = true);

}  // namespace brimlow
