// The first-quantizer-1 list: what its data must hold, and how it is matched.
#include "quantization_test_util.h"
#include "tests/support/dqt_forms.h"
#include "tests/support/media.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace qtest;

namespace {

// Checks the list for first value 1 in two halves: what its bytes hold, and which template an
// offer gets from it. Templates are numbered 1 to 97 over one group, pairs first and triples from
// 95 on, and templ() and templBytes() turn a number into a segment for both halves. The match
// cases run offer(), which resets the shared gState, and then compare the buffers by content. A
// repeat therefore cannot be told from its original there; the data tests record which templates
// repeat which.
const dqt::Family& kFamily = dqt::kStandardTables;

// Template number (1..97) -> segment bytes.
QByteArray templ(int number) {
    // A pair is 134 bytes, the marker plus 132, and a triple 199. The fixed 95 makes template 95
    // the triple at index 0 and holds only while there are 94 pairs, which CountsFormsAndIds
    // asserts.
    const dqt::Group& g = group(kFamily, 1);
    return number <= g.pairCount ? QByteArray(reinterpret_cast<const char*>(g.pairs[number - 1].data()), 134)
                                 : QByteArray(reinterpret_cast<const char*>(g.triples[number - 95].data()), 199);
}
const uint8_t* templBytes(int number) {
    const dqt::Group& g = group(kFamily, 1);
    return number <= g.pairCount ? g.pairs[number - 1].data() : g.triples[number - 95].data();
}

TEST(StandardTablesData, CountsFormsAndIds) {
    const dqt::Group& g = group(kFamily, 1);
    // Fatal, because the loop below indexes 94 pairs and 3 triples and could otherwise read past
    // the lists.
    ASSERT_EQ(g.pairCount, 94);
    ASSERT_EQ(g.tripleCount, 3);
    std::set<QByteArray> distinctPairs, distinctTriples;
    for (int n = 1; n <= 97; ++n) {
        const QByteArray s = templ(n);
        const bool pairForm = n <= 94;
        (pairForm ? distinctPairs : distinctTriples).insert(s);
        // The length bytes 0x84 and 0xC5 are 132 and 197: 2 plus 65 for each table. The explicit
        // size 4 is needed because the header contains a zero byte that would end a plain C
        // string.
        EXPECT_EQ(s.left(4), pairForm ? QByteArray("\xFF\xDB\x00\x84", 4) : QByteArray("\xFF\xDB\x00\xC5", 4)) << n;
        const int tables = pairForm ? 2 : 3;
        for (int t = 0; t < tables; ++t) {
            const int id = n == 23 ? 1 - t : t;
            EXPECT_EQ(int(uint8_t(s[4 + 65 * t])), id) << "template " << n << " table " << t;
            // JPEG allows no zero quantizer, and a zero here could also agree with the zeroed
            // prefix used for a missing table.
            EXPECT_FALSE(tableOf(templBytes(n), t).contains('\0')) << "template " << n;
        }
    }
    // The 94 pairs less the 33 copies listed in the repeats test leave 61.
    EXPECT_EQ(distinctPairs.size(), 61u);
    EXPECT_EQ(distinctTriples.size(), 3u);
}

TEST(StandardTablesData, FirstValues) {
    const std::map<int, int> t1First = {{14, 2}, {27, 2}, {57, 2}, {59, 2}, {71, 2}, {73, 2}, {91, 2}, {40, 3},
                                        {4, 4},  {12, 4}, {38, 4}, {44, 4}, {49, 4}, {50, 4}};
    for (int n = 1; n <= 97; ++n) {
        // Byte 5 is the first value of table 0 and byte 70 that of table 1. Template 40 starts
        // with 3 in both, so a two-table offer whose table 0 begins with 1 can agree with it only
        // through table 1.
        EXPECT_EQ(int(uint8_t(templ(n)[5])), n == 40 ? 3 : 1) << "T0 of template " << n;
        const auto it = t1First.find(n);
        EXPECT_EQ(int(uint8_t(templ(n)[70])), it == t1First.end() ? 1 : it->second) << "T1 of template " << n;
    }
}

TEST(StandardTablesData, RepeatsAreByteEqualToTheFirstOfTheirGroup) {
    const std::map<int, int> repeats = {{77, 1},  {49, 4},  {50, 4},  {15, 6},  {42, 6},  {39, 9},  {53, 13},
                                        {56, 13}, {70, 13}, {87, 13}, {88, 13}, {54, 16}, {92, 16}, {58, 17},
                                        {60, 17}, {20, 18}, {34, 33}, {43, 33}, {45, 33}, {47, 33}, {48, 33},
                                        {46, 37}, {44, 38}, {52, 51}, {59, 57}, {67, 62}, {69, 63}, {72, 63},
                                        {73, 71}, {80, 78}, {83, 78}, {86, 79}, {85, 81}};
    for (const auto& [copy, original] : repeats)
        EXPECT_EQ(templ(copy), templ(original)) << copy << " of " << original;
    // Template 6 is template 5 with T0's 16th value 1 instead of 2 and T1 shifted by one.
    const QByteArray t5 = templ(5), t6 = templ(6);
    EXPECT_EQ(int(t5[5 + 15]), 2);
    QByteArray expected0 = tableOf(templBytes(5), 0);
    expected0[15] = 1;
    EXPECT_EQ(tableOf(templBytes(6), 0), expected0);
    // QByteArray(1, 1) is a single byte of value 1; with the first 63 values of the old table it
    // makes 64 again, and the old last value drops out.
    EXPECT_EQ(tableOf(templBytes(6), 1), QByteArray(1, 1) + tableOf(templBytes(5), 1).left(63));
}

// Quality tables of the list against the ones cjpeg writes, and that no table tried
// before a quality table in the one-table order begins like it without being it.
TEST(StandardTablesData, QualityTablesAreCjpegsAndNothingEarlierShadowsThem) {
    // swapped marks template 23, which holds the chrominance table first, so its table 0 is
    // compared with cjpeg's second table.
    struct Quality { int templ, q; bool swapped; };
    const Quality qualities[] = {{1, 100, false}, {13, 99, false}, {24, 98, false}, {23, 98, true},
                                 {7, 97, false},  {16, 96, false}, {95, 100, false}};
    for (const Quality& c : qualities) {
        const std::vector<QByteArray> cj = testsupport::dqtTables(testsupport::cjpegAt(c.q));
        ASSERT_EQ(cj.size(), 2u) << "quality " << c.q;
        const uint8_t* s = templBytes(c.templ);
        EXPECT_EQ(tableOf(s, 0), cj[c.swapped ? 1 : 0]) << "template " << c.templ;
        EXPECT_EQ(tableOf(s, 1), cj[c.swapped ? 0 : 1]) << "template " << c.templ;
        if (c.templ >= 95) {
            EXPECT_EQ(tableOf(s, 2), cj[1]);
        }
    }
    // One-table trial order: templates 1..97, tables in segment order. Quality tables
    // may begin alike (quality 99's luminance table begins with 25 ones like quality
    // 100's); any other table must not begin like a quality table it is not.
    std::set<QByteArray> quality;
    for (const Quality& c : qualities)
        for (int t = 0; t < 2; ++t)
            quality.insert(tableOf(templBytes(c.templ), t));
    for (const Quality& c : qualities) {
        for (int t = 0; t < 2; ++t) {
            const QByteArray q = tableOf(templBytes(c.templ), t);
            for (int n = 1; n <= 97; ++n) {
                for (int u = 0; u < (n <= 94 ? 2 : 3); ++u) {
                    const QByteArray earlier = tableOf(templBytes(n), u);
                    // Only tables tried before the quality table count. For table 1 of template 7
                    // the last one compared is table 0 of template 7. The break leaves just the
                    // inner loop, and later templates break at once.
                    if (n > c.templ || (n == c.templ && u >= t))
                        break;
                    if (quality.count(earlier) == 0) {
                        // 25 is the length of an offered prefix. Beyond it there is nothing to
                        // compare, so an equal start would let the earlier table answer.
                        EXPECT_NE(earlier.left(25), q.left(25)) << "template " << n << " shadows template " << c.templ;
                    }
                }
            }
        }
    }
}

TEST(StandardTablesData, TemplateFourIsARealCamerasPair) {
    // One camera of the fixtures carries exactly these tables in its thumbnail.
    const QByteArray camera = testsupport::readAll(testsupport::fixture("camera-jpeg/canon-powershot-a720-is.jpg"));
    ASSERT_FALSE(camera.isEmpty()) << "fixture camera-jpeg/canon-powershot-a720-is.jpg missing";
    // Searches for the whole 134-byte segment with marker, length and ids, so equal values split
    // over two DQT segments would not pass.
    EXPECT_TRUE(camera.contains(templ(4)));
}

// --- Matching

struct MatchCase {
    const char* name;
    Offer offer;
    int expectedTemplate;  // 0: no match; negative: a match, but never that template
    int table;             // one-table form: the table whose values are taken
};

class StandardTablesMatch : public ::testing::TestWithParam<MatchCase> {};

TEST_P(StandardTablesMatch, TakesTheExpectedTemplate) {
    const MatchCase& c = GetParam();
    offer(c.offer);
    if (c.expectedTemplate == 0) {
        EXPECT_EQ(gState.dqtNoMatch, 1);
        EXPECT_TRUE(buffersUntouched());
        return;
    }
    ASSERT_EQ(gState.dqtNoMatch, 0);
    if (c.expectedTemplate < 0) {  // any template but this one
        // Only the two-table buffer is examined, so negative numbers suit form 132 alone.
        EXPECT_FALSE(twoTableIs(templBytes(-c.expectedTemplate)));
        return;
    }
    const uint8_t* s = templBytes(c.expectedTemplate);
    if (c.offer.form == 132)
        EXPECT_TRUE(twoTableIs(s)) << "got template " << pairTaken(kFamily, 1);
    else if (c.offer.form == 197)
        EXPECT_TRUE(threeTableIs(s));
    else
        EXPECT_TRUE(oneTableIs(s, c.table));
}

Prefix p(int templ, int t) { return prefixOf(templBytes(templ), t); }

// Braces fill Offer in order and what is left out keeps its default, so {132, a, b} has both
// filled flags at 0. OneTableChrominanceForTableZero offers table 1 of template 24 but expects
// template 23, which holds the same quality 98 table as its table 0 and comes earlier. The first
// template 19 case spoils one value of table 0, so table 1 alone must not select 19 even with the
// flag raised.
std::vector<MatchCase> matchCases() {
    return {
        {"PairQuality97", {132, p(7, 0), p(7, 1)}, 7, 0},
        {"PairQuality96NeverItsRepeats", {132, p(16, 0), p(16, 1)}, 16, 0},
        // No T1 of this list begins with 9, so not even one value of both tables agrees.
        {"PairTableZeroAloneWithoutFilledFlag", {132, p(22, 0), stranger(9)}, 0, 0},
        {"PairTableZeroAloneWithFilledFlag", {132, p(22, 0), stranger(9), {}, 1}, 22, 0},
        {"Template19NeedsBothEvenWhenFilled", {132, with(p(19, 0), 1, 250), p(19, 1), {}, 1}, -19, 0},
        {"Template19TakenWithBoth", {132, p(19, 0), p(19, 1), {}, 1}, 19, 0},
        {"Template40OnlyThroughItsTableOne", {132, stranger(1), p(40, 1), {}, 1}, 40, 0},
        {"Template23KeepsItsIds", {132, p(23, 0), p(23, 1)}, 23, 0},
        {"TripleAllOnes", {197, filled(1), filled(1), filled(1)}, 95, 0},
        {"TripleOneTableEnoughWhenFilled", {197, stranger(1), stranger(1), p(96, 2), 0, 1}, 96, 0},
        {"TripleNeedsAllThree", {197, p(96, 0), p(96, 1), stranger(9)}, 0, 0},
        // Template 23 holds its chrominance table first.
        {"OneTableChrominanceForTableZero", {67, p(24, 1), {}, {}, 0, 0, 1, 0}, 23, 0},
        {"OneTableSecondSegment", {67, p(7, 0), p(7, 1), {}, 0, 0, 2, 1}, 7, 1},
        {"OneTableThirdSegmentOnlyTriples", {67, p(96, 0), p(96, 1), p(96, 2), 0, 0, 3, 2}, 96, 1},
        {"OneTableThirdSegmentNeverPairs", {67, filled(1), filled(1), p(14, 1), 0, 0, 3, 2}, 0, 0},
        {"OneTableFourthSegment", {67, filled(1), filled(1), filled(1), 0, 0, 3, 3}, 0, 0},
        {"LengthOtherThanTheForms", {100, filled(1), filled(1), filled(1), 1, 1}, 0, 0},
    };
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardTablesMatch, ::testing::ValuesIn(matchCases()),
                         [](const ::testing::TestParamInfo<MatchCase>& i) { return std::string(i.param.name); });

}  // namespace
