#pragma once
// The program's translations: each UI language's pair of catalogues, Qt's own texts and the
// program's, in <application folder>/PhotoTranslation/<code>. Start-up installs the start
// language's pair; the window's language menus switch pairs.
#include "platform/lang.h"

#include <QString>

class QTranslator;

namespace brimlow {

// The two translators of a language: Qt's own texts and the program's.
struct TranslatorPair {
    QTranslator* qtTranslator;
    QTranslator* programTranslator;
};
// The pair of a language (never None); the same objects for the whole process.
TranslatorPair translators(ui::Lang lang);
// Qt's file and the program's file of a language: "qt_zh_CN" and "LANG_CN" for Chinese.
QString qtTranslationFile(ui::Lang lang);
QString programTranslationFile(ui::Lang lang);
// <application folder>/PhotoTranslation/<code>.
QString translationFolder(ui::Lang lang);

}  // namespace brimlow
