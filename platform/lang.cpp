/*
 * Converts between languages, their type numbers, their codes and their places in a flag order.
 * The code table is indexed by type number, so its entries must keep the order of the Lang
 * enumerators.
 */
#include "platform/lang.h"

namespace ui {

namespace {
const char* const kCodes[kLanguageCount] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
}

const FlagOrder kBrimlowFlagOrder{Lang::EN, Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::CN,
                                  Lang::KO, Lang::JA, Lang::HI, Lang::BR, Lang::DU};
const FlagOrder kQuorrinFlagOrder{Lang::EN, Lang::DE, Lang::FR, Lang::IT, Lang::ES, Lang::CN,
                                  Lang::JA, Lang::KO, Lang::HI, Lang::DU, Lang::BR};

QString langCode(Lang lang) {
    const int t = langType(lang);
    return t < 0 ? QString() : QString::fromLatin1(kCodes[t]);
}

Lang langFromType(int languageType) {
    return languageType >= 0 && languageType < kLanguageCount ? static_cast<Lang>(languageType) : Lang::None;
}

// None is number 11 in the enum; turning it into -1 lets langCode() catch it before it reads past
// the 11 codes.
int langType(Lang lang) { return lang == Lang::None ? -1 : static_cast<int>(lang); }

int flagIndex(Lang lang, const FlagOrder& order) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (order[i] == lang)
            return i;
    return -1;
}

}  // namespace ui
