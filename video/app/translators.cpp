/*
 * Ties each UI language to its two translation files and keeps the translators they are loaded
 * into, in two arrays that share the file table's index. Installing a language looks up its row,
 * builds the folder path from it, then loads and installs both halves in the order the row asks
 * for.
 */
#include "video/app/translators.h"

#include "platform/app_paths.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <array>

namespace videoapp {

namespace {

// In ui::Lang order. Qt's catalogues are copied beside ours under the program's own codes
// (Dutch "qt_du", Brazilian Portuguese "qt_br"); Qt has none for Hindi.
const std::array<TranslatorFiles, ui::kLanguageCount> kFiles{{
    {ui::Lang::EN, "EN", "qt_en", "LANG_EN", true},
    {ui::Lang::DE, "DE", "qt_de", "LANG_DE", false},
    {ui::Lang::FR, "FR", "qt_fr", "LANG_FR", false},
    {ui::Lang::IT, "IT", "qt_it", "LANG_IT", false},
    {ui::Lang::ES, "ES", "qt_es", "LANG_ES", false},
    {ui::Lang::JA, "JA", "qt_ja", "LANG_JA", false},
    {ui::Lang::CN, "CN", "qt_zh_CN", "LANG_CN", false},
    {ui::Lang::KO, "KO", "qt_ko", "LANG_KO", false},
    {ui::Lang::DU, "DU", "qt_du", "LANG_DU", true},
    {ui::Lang::BR, "BR", "qt_br", "LANG_BR", true},
    {ui::Lang::HI, "HI", nullptr, "LANG_HI", true},
}};

// Built at the first call and kept until the process ends, because Qt holds a bare pointer to each
// installed translator.
std::array<QTranslator, ui::kLanguageCount>& qtHalves() {
    static std::array<QTranslator, ui::kLanguageCount> t;
    return t;
}
std::array<QTranslator, ui::kLanguageCount>& programHalves() {
    static std::array<QTranslator, ui::kLanguageCount> t;
    return t;
}

// None has no row of its own and shares Hindi's, 10. Other values serve directly as the index, DE
// giving 1, so they must lie in 0 to 10.
int index(ui::Lang lang) { return lang == ui::Lang::None ? static_cast<int>(ui::Lang::HI) : static_cast<int>(lang); }

}  // namespace

const TranslatorFiles& translatorFiles(ui::Lang lang) { return kFiles[index(lang)]; }

QTranslator& qtTranslator(ui::Lang lang) { return qtHalves()[index(lang)]; }
QTranslator& programTranslator(ui::Lang lang) { return programHalves()[index(lang)]; }

void installTranslations(ui::Lang lang) {
    const TranslatorFiles& f = translatorFiles(lang);
    const QString folder =
        platform::applicationFolder() + QStringLiteral("/VideoTranslation/") + QString::fromLatin1(f.folder);
    auto loadProgram = [&] {
        QTranslator& t = programTranslator(lang);
        t.load(QString::fromLatin1(f.programFile), folder);
        QCoreApplication::installTranslator(&t);
    };
    auto loadQt = [&] {
        if (!f.qtFile)
            return;
        QTranslator& t = qtTranslator(lang);
        const QString name = QString::fromLatin1(f.qtFile);
        if (!t.load(name, folder))
            t.load(name, QLibraryInfo::location(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&t);
    };
    // Qt asks the translator installed last first. For EN the program's file goes in first, so
    // Qt's catalogue is asked before it; for DE the program's texts win.
    if (f.programFirst) {
        loadProgram();
        loadQt();
    } else {
        loadQt();
        loadProgram();
    }
}

}  // namespace videoapp
