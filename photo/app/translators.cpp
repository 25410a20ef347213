/*
 * Turns a UI language into its slot in process-wide arrays of translators and into the names and
 * folder of its catalogue files; loading and installing are left to the callers.
 */
#include "photo/app/translators.h"

#include "photo/state/global_state.h"

#include <QTranslator>

namespace brimlow {

TranslatorPair translators(ui::Lang lang) {
    // Built on the first call and kept until exit, so callers must not delete them.
    static QTranslator qt[ui::kLanguageCount];
    static QTranslator program[ui::kLanguageCount];
    const int i = ui::langType(lang);
    Q_ASSERT(i >= 0);
    return {&qt[i], &program[i]};
}

QString qtTranslationFile(ui::Lang lang) {
    // Indexed by langType: the entries must keep its order, and a new language needs one here.
    static const char* const names[] = {"qt_en", "qt_de", "qt_fr", "qt_it", "qt_es", "qt_ja",
                                        "qt_zh_CN", "qt_ko", "qt_du", "qt_br", "qt_hi"};
    const int i = ui::langType(lang);
    // A negative index, a language without a slot, gives a null string instead of reading before
    // the array.
    return i < 0 ? QString() : QLatin1String(names[i]);
}

QString programTranslationFile(ui::Lang lang) {
    return lang == ui::Lang::None ? QString() : QStringLiteral("LANG_") + ui::langCode(lang);
}

QString translationFolder(ui::Lang lang) {
    return gState.appDirPath + QStringLiteral("/PhotoTranslation/") + ui::langCode(lang);
}

}  // namespace brimlow
