/*
 * Checks the type conversions at and just beyond both ends of their range, then compares the two
 * flag orders using flags at which they differ.
 */
#include "platform/lang.h"

#include <array>
#include <gtest/gtest.h>

TEST(Lang, TypesCodesAndFlagOrders) {
    EXPECT_EQ(ui::langFromType(0), ui::Lang::EN);
    EXPECT_EQ(ui::langFromType(10), ui::Lang::HI);
    EXPECT_EQ(ui::langFromType(11), ui::Lang::None);
    EXPECT_EQ(ui::langFromType(-1), ui::Lang::None);
    // A second copy of the codes in type order, so a swapped entry in the real table fails here.
    const char* codes[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
    for (int t = 0; t < ui::kLanguageCount; ++t)
        EXPECT_EQ(ui::langCode(ui::langFromType(t)), QString(codes[t]));
    EXPECT_TRUE(ui::langCode(ui::Lang::None).isEmpty());

    // Flag 6 is Korean in Brimlow's order and Japanese in Quorrin's.
    std::array<int, 11> flags{};
    flags[6] = 1;
    EXPECT_EQ(ui::firstSetFlag(flags, ui::kBrimlowFlagOrder), ui::Lang::KO);
    EXPECT_EQ(ui::firstSetFlag(flags, ui::kQuorrinFlagOrder), ui::Lang::JA);
    // Flag 6 is still set, so two flags are now on. The search from the end meets 10 first, which
    // is Dutch in one order and Brazilian Portuguese in the other.
    flags[10] = 1;
    EXPECT_EQ(ui::lastSetFlag(flags, ui::kBrimlowFlagOrder), ui::Lang::DU);
    EXPECT_EQ(ui::lastSetFlag(flags, ui::kQuorrinFlagOrder), ui::Lang::BR);
    EXPECT_EQ(ui::firstSetFlag(std::array<int, 11>{}, ui::kBrimlowFlagOrder), ui::Lang::None);
    // Every language appears exactly once in each order, and flagIndex finds it there.
    for (const ui::FlagOrder* order : {&ui::kBrimlowFlagOrder, &ui::kQuorrinFlagOrder}) {
        // Eleven distinct entries without None can only be the eleven languages, so none is
        // missing or doubled.
        std::set<ui::Lang> seen(order->begin(), order->end());
        EXPECT_EQ(seen.size(), size_t(ui::kLanguageCount));
        EXPECT_EQ(seen.count(ui::Lang::None), 0u);
        for (int i = 0; i < ui::kLanguageCount; ++i)
            EXPECT_EQ(ui::flagIndex((*order)[size_t(i)], *order), i);
    }
    EXPECT_EQ(ui::flagIndex(ui::Lang::None, ui::kBrimlowFlagOrder), -1);
}
