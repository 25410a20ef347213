// Prefix completion, routing by the first value and the longest-agreement-first loop.
#include "quantization_test_util.h"

#include <gtest/gtest.h>

using namespace qtest;

namespace {

// Checks prefix completion on its own, then the whole search through the buffers and flags it
// leaves in gState. The completion cases set gState by hand and call CompletePrefixes; the
// dispatcher tests go through offer and then read dqtNoMatch and the replacement buffers. The
// constant here repeats the default of quantization.cpp, where it is local to the file, so both
// have to change together.
const Prefix kTripleDefault = {4, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2, 3, 5, 3, 3, 3, 3, 3, 6, 4, 5, 3};

struct CompletionCase {
    const char* name;
    int form;
    int oneTableCount;
    bool has0, has1, has2;
    // Expected source of each prefix after completion: 0, 1, 2 = the original prefix of
    // that table, 'o' = all ones, 'd' = the triple default, '-' = still missing.
    const char* expected;
    int pairFlag, tripleFlag;
};

class Completion : public ::testing::TestWithParam<CompletionCase> {};

TEST_P(Completion, FillsMissingPrefixesFromPresentOnes) {
    const CompletionCase& c = GetParam();
    const Prefix original[3] = {stranger(1), stranger(2), stranger(3)};
    GlobalState& s = gState;
    s.dqtSegmentLength = c.form;
    s.oneTableDqtCount = c.oneTableCount;
    s.dqtPrefixes = {c.has0 ? original[0] : Prefix{}, c.has1 ? original[1] : Prefix{}, c.has2 ? original[2] : Prefix{}};
    // CompletePrefixes sets these flags but does not clear them, so a 1 left by an earlier case
    // would spoil the check below.
    s.dqtPairPrefixFilled = s.dqtTriplePrefixFilled = 0;
    Quantization::CompletePrefixes();
    for (int k = 0; k < 3; ++k) {
        const char e = c.expected[k];
        // A digit is turned into an index, so '2' expects the prefix table 2 started with; '-'
        // expects 25 zeros, the missing state.
        const Prefix want = e == 'o' ? filled(1) : e == 'd' ? kTripleDefault : e == '-' ? Prefix{} : original[e - '0'];
        EXPECT_EQ(s.dqtPrefixes[size_t(k)], want) << "prefix " << k;
    }
    EXPECT_EQ(s.dqtPairPrefixFilled, c.pairFlag);
    EXPECT_EQ(s.dqtTriplePrefixFilled, c.tripleFlag);
}

// In PairFirstMissing the third prefix is present and stays as it was, since a pair completes only
// the first two: hence 112. TripleThirdFromSecond gives 011, which shows that the third copies its
// neighbour and not the first. For one-table segments only the counts 2 and 3 complete anything.
INSTANTIATE_TEST_SUITE_P(
    Forms, Completion,
    ::testing::Values(
        CompletionCase{"PairNothingMissing", 132, 0, true, true, false, "01-", 0, 0},
        CompletionCase{"PairSecondMissing", 132, 0, true, false, false, "00-", 1, 0},
        CompletionCase{"PairFirstMissing", 132, 0, false, true, true, "112", 1, 0},
        CompletionCase{"PairBothMissing", 132, 0, false, false, false, "oo-", 1, 0},
        CompletionCase{"TripleNothingMissing", 197, 0, true, true, true, "012", 0, 0},
        CompletionCase{"TripleOnlyThird", 197, 0, false, false, true, "222", 0, 1},
        CompletionCase{"TripleFirstFromSecond", 197, 0, false, true, true, "112", 0, 1},
        CompletionCase{"TripleThirdFromSecond", 197, 0, true, true, false, "011", 0, 1},
        CompletionCase{"TripleAllMissing", 197, 0, false, false, false, "ddd", 0, 1},
        CompletionCase{"OneTableNoneRecorded", 67, 0, true, false, false, "0--", 0, 0},
        CompletionCase{"OneTableOneRecorded", 67, 1, true, false, false, "0--", 0, 0},
        CompletionCase{"OneTableTwoRecorded", 67, 2, true, false, false, "00-", 0, 0},
        CompletionCase{"OneTableThreeRecorded", 67, 3, false, true, false, "111", 0, 0},
        CompletionCase{"OneTableFourRecorded", 67, 4, true, false, false, "0--", 0, 0},
        CompletionCase{"OtherLength", 100, 0, false, false, false, "---", 0, 0}),
    [](const ::testing::TestParamInfo<CompletionCase>& i) { return std::string(i.param.name); });

// Completion turns both prefixes into 25 ones, which the first pair for first value 1 meets at
// full length.
TEST(Dispatcher, BothPairPrefixesMissingGiveTheAllOnesTemplate) {
    offer({132, missingPrefix(), missingPrefix()});
    EXPECT_EQ(gState.dqtNoMatch, 0);
    EXPECT_EQ(gState.dqtPairPrefixFilled, 1);
    EXPECT_TRUE(twoTableIs(pair(dqt::kStandardTables, 1, 1)));
    EXPECT_EQ(tableOf(gState.dqtReplacement.twoTable.data(), 0), QByteArray(64, 1));
}

TEST(Dispatcher, FirstValuesWithoutAFamilyKeepTheFilesSegment) {
    for (uint8_t g : {14, 15, 17, 19, 22}) {
        for (int form : {67, 132, 197}) {
            offer({form, filled(g), filled(g), filled(g), 1, 1, 2, 0});
            EXPECT_EQ(gState.dqtNoMatch, 1) << "g " << int(g) << " form " << form;
            EXPECT_TRUE(buffersUntouched());
        }
    }
    // A lone one-table segment whose table is missing is not completed: g stays 0.
    offer({67, missingPrefix(), {}, {}, 0, 0, 1, 0});
    EXPECT_EQ(gState.dqtNoMatch, 1);
    EXPECT_TRUE(buffersUntouched());
}

TEST(Dispatcher, LengthsOtherThanTheThreeFormsAreNeverMatched) {
    // First value 1 does have a route, so it is the form alone that stops the match.
    offer({100, filled(1), filled(1), filled(1), 1, 1});
    EXPECT_EQ(gState.dqtNoMatch, 1);
    EXPECT_TRUE(buffersUntouched());
}

// Neither prefix is completed here, so both tables must agree at the compared length. At 25 the
// first pair fails on table 1 and the thirteenth passes, although it comes later in the list.
TEST(Dispatcher, LongerAgreementBeatsAnEarlierCandidate) {
    // Quality 99: table 0 begins with 25 ones like template 1, table 1 agrees with
    // template 1's for its first 10 values only. Template 13 agrees over all 25.
    const uint8_t* q99 = pair(dqt::kStandardTables, 1, 13);
    const uint8_t* ones = pair(dqt::kStandardTables, 1, 1);
    ASSERT_EQ(prefixOf(q99, 0), prefixOf(ones, 0));
    ASSERT_EQ(std::memcmp(prefixOf(q99, 1).data(), prefixOf(ones, 1).data(), 10), 0);
    offer({132, prefixOf(q99, 0), prefixOf(q99, 1)});
    EXPECT_EQ(gState.dqtNoMatch, 0);
    EXPECT_EQ(pairTaken(dqt::kStandardTables, 1), 13);

    // With the 11th value of table 1 unlike any candidate, the earlier agreement over
    // ten values is what is left.
    Prefix p1 = prefixOf(q99, 1);
    // Index 10 takes part in every length from 11 up, so those passes fail; at 10 both pairs agree
    // and the earlier one is taken.
    p1[10] = 250;
    offer({132, prefixOf(q99, 0), p1});
    EXPECT_EQ(pairTaken(dqt::kStandardTables, 1), 1);
}

}  // namespace
