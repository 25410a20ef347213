#pragma once
// UI languages in the order of the "LanguageType" setting. Each program keeps its
// language flags in its own order; the order tables below map a flag index to a
// language, so nothing indexes flags by "LanguageType".
#include <QString>
#include <array>

namespace ui {

enum class Lang { EN, DE, FR, IT, ES, JA, CN, KO, DU, BR, HI, None };

constexpr int kLanguageCount = 11;

// "EN", "DE", ... (the translation folders, help pages and per-language settings);
// empty for None.
QString langCode(Lang lang);
// A "LanguageType" value; None outside 0..10.
Lang langFromType(int languageType);
// The "LanguageType" value of a language; -1 for None.
int langType(Lang lang);

using FlagOrder = std::array<Lang, kLanguageCount>;
// Brimlow: English, German, French, Italian, Spanish, Chinese, Korean, Japanese,
// Hindi, Brazilian Portuguese, Dutch.
extern const FlagOrder kBrimlowFlagOrder;
// Quorrin: English, German, French, Italian, Spanish, Chinese, Japanese, Korean,
// Hindi, Dutch, Brazilian Portuguese.
extern const FlagOrder kQuorrinFlagOrder;

// Index of a language in a flag order; -1 for None.
int flagIndex(Lang lang, const FlagOrder& order);
// The language of the first set flag in the order's sequence, or None.
template <typename Flags>
Lang firstSetFlag(const Flags& flags, const FlagOrder& order) {
    for (int i = 0; i < kLanguageCount; ++i)
        if (flags[i])
            return order[i];
    return Lang::None;
}
// The language of the last set flag (a layout that writes every set flag's table in
// turn ends with the last), or None.
template <typename Flags>
Lang lastSetFlag(const Flags& flags, const FlagOrder& order) {
    for (int i = kLanguageCount - 1; i >= 0; --i)
        if (flags[i])
            return order[i];
    return Lang::None;
}

}  // namespace ui
