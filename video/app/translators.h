#pragma once
// The program's translations: each UI language's pair of catalogues, Qt's own texts and the
// program's, loaded from <app>/VideoTranslation/<folder>. Start-up installs the start
// language's pair; the window's language menus switch pairs.
#include "platform/lang.h"

class QTranslator;

namespace videoapp {

// One UI language's pair of translation files in <app>/VideoTranslation/<folder>.
struct TranslatorFiles {
    ui::Lang lang;
    const char* folder;       // "EN", "DE", ...
    const char* qtFile;       // Qt's own catalogue of the language, nullptr when Qt has none
    const char* programFile;  // "LANG_EN", ...
    bool programFirst;        // installed before Qt's half
};
const TranslatorFiles& translatorFiles(ui::Lang lang);

// The program's 22 translators, a pair per language, alive for the whole process.
QTranslator& qtTranslator(ui::Lang lang);
QTranslator& programTranslator(ui::Lang lang);
// Loads and installs the language's pair (a file that is missing leaves its half
// empty). Qt's half is looked for in the language's folder, then in Qt's own.
void installTranslations(ui::Lang lang);

}  // namespace videoapp
