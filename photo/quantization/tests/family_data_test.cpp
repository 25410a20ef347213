// What the lists of the four families for first values 2 to 80 must hold.
#include "quantization_test_util.h"
#include "tests/support/dqt_forms.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace qtest;

namespace {

// Holds the expected contents of the template groups in a table and checks the template data
// against it. One parameterized suite runs per group: the first test checks counts, ids, first
// values and which entries can be reached, the second compares entries with the tables cjpeg makes
// at a given quality. Positions count from 1, as entry() expects, while the arrays behind them
// count from 0. Because the matcher takes the first entry that agrees, the order of the lists is
// part of what is tested.
struct Ref {
    bool triple;
    int pos;  // from 1
};
struct QualityTables {
    Ref at;
    // For example, 3 means tables 0 and 1, 6 means tables 1 and 2, and 7 all three of a triple.
    int tables;  // bit t: table t follows the rule
    int quality;
    bool truncated = false;  // value = base x scale / 100, without the + 50
};
struct GroupFacts {
    const dqt::Family* family;
    int first;
    int pairs, triples;
    // The matcher compares at most 25 values and stops at the first hit, so when all tables must
    // agree, neither a repeat nor a shadow is chosen over the earlier entry it names.
    std::vector<std::pair<Ref, int>> repeats;  // entry -> the position it repeats
    std::vector<std::pair<Ref, int>> shadows;  // entry -> the position whose first 25 values (every table) it shares
    std::vector<QualityTables> quality;
};

const Ref P(int pos) { return {false, pos}; }
const Ref T(int pos) { return {true, pos}; }

// In the row for first value 2, P(19) shares its first 25 values per table with P(1). Both have
// the quality 95 chrominance table as table 1, so what sets them apart lies in table 0 after its
// 25th value.
const std::vector<GroupFacts>& facts() {
    static const std::vector<GroupFacts> f = {
        {&dqt::kStandard02, 2, 26, 1, {{P(6), 2}, {P(9), 1}, {P(20), 4}, {P(23), 4}, {P(24), 10}, {P(25), 18}},
         {{P(19), 1}}, {{P(1), 3, 95}, {P(4), 3, 94}, {P(10), 3, 93}, {P(16), 2, 95}, {P(19), 2, 95}, {T(1), 7, 93}}},
        {&dqt::kStandardHigher, 10, 9, 1, {}, {}, {{P(1), 3, 70}, {T(1), 7, 70}}},
        {&dqt::kStandardHigher, 11, 5, 2, {{T(2), 1}}, {}, {{P(1), 3, 65}, {T(1), 7, 67}}},
        {&dqt::kStandardHigher, 12, 2, 1, {}, {}, {{T(1), 7, 61}}},
        {&dqt::kStandardHigher, 13, 2, 0, {}, {}, {{P(1), 3, 60}, {P(2), 1, 60}}},
        {&dqt::kStandardHigher, 20, 2, 0, {}, {}, {{P(1), 2, 40}}},
        {&dqt::kStandardHigher, 21, 2, 0, {{P(2), 1}}, {}, {}},
        {&dqt::kStandardHigher, 27, 1, 0, {}, {}, {}},
        {&dqt::kStandardHigher, 32, 1, 0, {}, {}, {}},
        {&dqt::kStandardHigher, 33, 1, 0, {}, {}, {}},
        {&dqt::kStandardHigher, 43, 1, 0, {}, {}, {}},
        {&dqt::kStandardHigher, 50, 1, 0, {}, {}, {{P(1), 3, 16}}},
        {&dqt::kStandardHigher, 80, 1, 0, {}, {}, {{P(1), 3, 10}}},
        {&dqt::kStandard345, 3, 24, 3, {{P(2), 1}, {P(10), 1}, {P(7), 6}, {P(15), 13}}, {},
         {{P(1), 3, 90}, {T(1), 7, 92}, {T(2), 7, 91}}},
        {&dqt::kStandard345, 4, 34, 26, {{P(9), 8}, {P(11), 5}, {P(16), 15}, {P(28), 20}, {T(21), 1}},
         {{P(20), 19}, {P(22), 21}, {P(31), 30}, {T(18), 17}}, {{P(2), 3, 87}, {P(4), 3, 88}}},
        {&dqt::kStandard345, 5, 17, 0, {}, {{P(15), 14}}, {{P(1), 3, 85}, {P(10), 2, 93}}},
        {&dqt::kStandard6To18, 6, 13, 0, {}, {{P(7), 4}, {P(8), 5}},
         {{P(2), 2, 82}, {P(4), 3, 80}, {P(7), 2, 80}, {P(9), 2, 80}}},
        {&dqt::kStandard6To18, 7, 0, 2, {}, {}, {{T(1), 7, 77}, {T(2), 7, 78}}},
        {&dqt::kStandard6To18, 8, 15, 4, {}, {{T(3), 2}},
         {{P(1), 3, 75}, {P(3), 3, 75, true}, {T(2), 7, 76}, {T(3), 6, 76}, {T(4), 7, 75}}},
        {&dqt::kStandard6To18, 9, 14, 1, {}, {}, {{P(2), 3, 72}, {T(1), 7, 73}}},
        {&dqt::kStandard6To18, 16, 7, 0, {{P(6), 5}}, {}, {{P(5), 3, 50}}},
        {&dqt::kStandard6To18, 18, 3, 0, {}, {}, {{P(3), 3, 44}}},
    };
    return f;
}

const uint8_t* entry(const dqt::Group& g, Ref r) {
    return r.triple ? g.triples[r.pos - 1].data() : g.pairs[r.pos - 1].data();
}
// Four bytes of marker and length plus 65 per table: 4 + 2 x 65 = 134 and 4 + 3 x 65 = 199.
int width(Ref r) { return r.triple ? 199 : 134; }
int tableCount(Ref r) { return r.triple ? 3 : 2; }

template <typename List>
bool contains(const List& list, Ref r) {
    for (const auto& [ref, other] : list)
        if (ref.triple == r.triple && ref.pos == r.pos)
            return true;
    return false;
}

class FamilyData : public ::testing::TestWithParam<GroupFacts> {};

TEST_P(FamilyData, CountsFirstValuesRepeatsAndShadows) {
    const GroupFacts& f = GetParam();
    const dqt::Group* g = dqt::GroupFor(*f.family, uint8_t(f.first));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->pairCount, f.pairs);
    EXPECT_EQ(g->tripleCount, f.triples);
    std::vector<Ref> all;
    for (int i = 1; i <= g->pairCount; ++i)
        all.push_back(P(i));
    for (int i = 1; i <= g->tripleCount; ++i)
        all.push_back(T(i));
    for (Ref r : all) {
        const uint8_t* s = entry(*g, r);
        EXPECT_EQ(s[5], f.first) << (r.triple ? "triple " : "pair ") << r.pos;
        for (int t = 0; t < tableCount(r); ++t) {
            EXPECT_EQ(s[4 + 65 * t], t);
            EXPECT_FALSE(tableOf(s, t).contains('\0'));
        }
    }
    for (const auto& [r, original] : f.repeats)
        EXPECT_EQ(std::memcmp(entry(*g, r), entry(*g, {r.triple, original}), size_t(width(r))), 0) << r.pos;
    for (const auto& [r, original] : f.shadows) {
        const uint8_t* a = entry(*g, r);
        const uint8_t* b = entry(*g, {r.triple, original});
        for (int t = 0; t < tableCount(r); ++t)
            EXPECT_EQ(prefixOf(a, t), prefixOf(b, t)) << r.pos;
        // Entries equal in all bytes belong in repeats, so a shadow has to differ somewhere after
        // the compared values.
        EXPECT_NE(std::memcmp(a, b, size_t(width(r))), 0) << r.pos;
    }
    // Every other entry can be reached: it begins (in all its tables) unlike each earlier one.
    for (size_t i = 0; i < all.size(); ++i) {
        if (contains(f.repeats, all[i]) || contains(f.shadows, all[i]))
            continue;
        for (size_t j = 0; j < i; ++j) {
            // A two-table segment walks only pairs and a three-table segment only triples, so a
            // beginning shared across the two kinds does not matter here. An earlier repeat is
            // skipped because the entry it repeats is compared anyway.
            if (all[j].triple != all[i].triple || contains(f.repeats, all[j]))
                continue;
            bool alike = true;
            for (int t = 0; t < tableCount(all[i]); ++t)
                alike = alike && prefixOf(entry(*g, all[i]), t) == prefixOf(entry(*g, all[j]), t);
            EXPECT_FALSE(alike) << "position " << all[i].pos << " begins like " << all[j].pos;
        }
    }
}

TEST_P(FamilyData, QualityTablesAreCjpegsAndNothingEarlierShadowsThem) {
    const GroupFacts& f = GetParam();
    const dqt::Group* g = dqt::GroupFor(*f.family, uint8_t(f.first));
    ASSERT_NE(g, nullptr);
    std::set<QByteArray> qualityTables;
    for (const QualityTables& q : f.quality) {
        std::vector<QByteArray> cj = testsupport::dqtTables(testsupport::cjpegAt(q.truncated ? 50 : q.quality));
        ASSERT_EQ(cj.size(), 2u);
        // At quality 50 cjpeg writes the base tables themselves. A base value of 11 becomes (11 x
        // 50 + 50) / 100 = 6 at quality 75, but 11 / 2 = 5 here.
        if (q.truncated)  // quality 75 is half of the 100 % tables; without + 50, rounded down
            for (QByteArray& table : cj)
                for (char& v : table)
                    v = char(std::max(1, uint8_t(v) / 2));
        for (int t = 0; t < tableCount(q.at); ++t) {
            if (q.tables & (1 << t)) {
                const QByteArray have = tableOf(entry(*g, q.at), t);
                // cjpeg gives two tables, so table 2 of a triple is held against the chrominance
                // table just like table 1.
                EXPECT_EQ(have, cj[t == 0 ? 0 : 1]) << "position " << q.at.pos << " table " << t;
                qualityTables.insert(have);
            }
        }
    }
    // One-table trial order: pairs, then triples, tables in segment order.
    std::vector<QByteArray> order;
    for (int i = 0; i < g->pairCount; ++i)
        for (int t = 0; t < 2; ++t)
            order.push_back(tableOf(g->pairs[i].data(), t));
    for (int i = 0; i < g->tripleCount; ++i)
        for (int t = 0; t < 3; ++t)
            order.push_back(tableOf(g->triples[i].data(), t));
    // Walks the trial order up to the quality table itself. A table before it that is not a
    // quality table must differ within the first 25 values, or a one-table segment with the
    // quality table's prefix would be given that other table. Quality tables may begin alike among
    // themselves.
    for (const QByteArray& q : qualityTables) {
        for (const QByteArray& earlier : order) {
            if (earlier == q)
                break;
            if (qualityTables.count(earlier) == 0) {
                EXPECT_NE(earlier.left(25), q.left(25)) << "a table shadows a quality table of group " << f.first;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Groups, FamilyData, ::testing::ValuesIn(facts()),
                         [](const ::testing::TestParamInfo<GroupFacts>& i) {
                             // Test names must be unique, which holds as long as each first value
                             // has one row in facts().
                             return "Group" + std::to_string(i.param.first);
                         });

TEST(FamilyData, SpecialEntries) {
    // Group 32's table 1 begins with 34, so only its table 0 can complete its rule.
    EXPECT_EQ(pair(dqt::kStandardHigher, 32, 1)[70], 34);
    // First value 2, entry 22 begins its table 0 like entry 8 but not its table 1.
    EXPECT_EQ(prefixOf(pair(dqt::kStandard02, 2, 22), 0), prefixOf(pair(dqt::kStandard02, 2, 8), 0));
    EXPECT_NE(prefixOf(pair(dqt::kStandard02, 2, 22), 1), prefixOf(pair(dqt::kStandard02, 2, 8), 1));
    // Group 16's third pair begins its table 0 like the first.
    EXPECT_EQ(prefixOf(pair(dqt::kStandard6To18, 16, 3), 0), prefixOf(pair(dqt::kStandard6To18, 16, 1), 0));
    // No group for 14: the dispatcher sends it nowhere.
    EXPECT_EQ(dqt::GroupFor(dqt::kStandardHigher, 14), nullptr);
}

}  // namespace
