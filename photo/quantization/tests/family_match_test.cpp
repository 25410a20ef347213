// Matching in the families for first values 2 to 80, through the dispatcher (or one
// family pass at a fixed compared length where the case is about one length).
#include "quantization_test_util.h"

#include <gtest/gtest.h>

using namespace qtest;

namespace {

// Feeds offers to the matchers of several DQT families and checks which candidate segment ends up
// in the replacement buffers. Each Case pairs an Offer with an Expect that names a segment by
// family, group and position, and the expected bytes are read back from the family's own data. An
// offer goes either through the dispatcher or, when onlyLength is set, straight into one family
// pass. Both ways work on the shared gState, so the replacement and the no-match flag are reset
// before a run and examined after it.
const dqt::Family& F02 = dqt::kStandard02;
const dqt::Family& FHi = dqt::kStandardHigher;
const dqt::Family& F345 = dqt::kStandard345;
const dqt::Family& F618 = dqt::kStandard6To18;

// group and pos are handed to pair() or triple(), so pos counts from 1 and the group must exist in
// the family. triple tells which list holds the candidate, not which form was offered: a one-table
// case of group 12 expects values from a triple.
struct Expect {
    const dqt::Family* family = nullptr;  // nullptr: no match
    int group = 0;
    bool triple = false;
    int pos = 0;
    int table = 0;  // one-table form: the table whose values are taken
};
Expect none() { return {}; }
Expect pairAt(const dqt::Family& f, int g, int pos, int table = 0) { return {&f, g, false, pos, table}; }
Expect tripleAt(const dqt::Family& f, int g, int pos, int table = 0) { return {&f, g, true, pos, table}; }

struct Case {
    const char* name;
    Offer offer;
    Expect expect;
    int onlyLength = 0;  // nonzero: one family pass at this compared length
    // Called whenever onlyLength is nonzero, so the two are set together. The lambdas in the case
    // list capture nothing and therefore convert to this plain function pointer.
    void (*pass)(int n) = nullptr;
};

// In these three helpers pos counts candidates from 1 while t counts tables from 0. The 25 values
// start at byte 5 + 65 * t, which for t = 1 is byte 70, just past the second table's id.
Prefix P2(int pos, int t) { return prefixOf(pair(F02, 2, pos), t); }
Prefix PP(const dqt::Family& f, int g, int pos, int t) { return prefixOf(pair(f, g, pos), t); }
Prefix PT(const dqt::Family& f, int g, int pos, int t) { return prefixOf(triple(f, g, pos), t); }

class FamilyMatch : public ::testing::TestWithParam<Case> {};

TEST_P(FamilyMatch, TakesTheExpectedCandidate) {
    const Case& c = GetParam();
    if (c.onlyLength == 0) {
        offer(c.offer);
    } else {
        // Inputs as the dispatcher leaves them, then one pass of the family.
        GlobalState& s = gState;
        s.dqtReplacement = DqtReplacement{};
        // A match is read as 0 below, so the flag must start at 1; a 0 left by an earlier case
        // would look like a match.
        s.dqtNoMatch = 1;
        s.dqtSegmentLength = c.offer.form;
        s.dqtPrefixes = {c.offer.p0, c.offer.p1, c.offer.p2};
        s.dqtPairPrefixFilled = c.offer.pairFilled;
        s.dqtTriplePrefixFilled = c.offer.tripleFilled;
        s.dqtSingleTableCount = c.offer.ordinal;
        c.pass(c.onlyLength);
    }
    const Expect& e = c.expect;
    if (e.family == nullptr) {
        // Flag and buffers are checked together, so a candidate copied without clearing the flag
        // fails as well.
        EXPECT_EQ(gState.dqtNoMatch, 1);
        EXPECT_TRUE(buffersUntouched());
        return;
    }
    ASSERT_EQ(gState.dqtNoMatch, 0);
    const uint8_t* seg = e.triple ? triple(*e.family, uint8_t(e.group), e.pos) : pair(*e.family, uint8_t(e.group), e.pos);
    // 132 is 2 length bytes plus two tables of 65 bytes, and 197 is the same with three. What
    // remains is treated as the one-table form, 67.
    if (c.offer.form == 132) {
        EXPECT_TRUE(twoTableIs(seg)) << "got pair " << pairTaken(*e.family, uint8_t(e.group));
    } else if (c.offer.form == 197) {
        EXPECT_TRUE(threeTableIs(seg));
    } else {
        // The compared run is 69 bytes from seg + 65 * table. For table 1 it covers bytes 65 to
        // 133: the last four values of table 0, then the id and the 64 values of table 1.
        EXPECT_TRUE(oneTableIs(seg, e.table));
    }
}

// stranger(v) puts 251 after its first value, so a case built on it tests agreement in that first
// value alone. G3TableOneDiffersAtThatLength sets the value at index 4 of table 1 to 250: a
// compare of 25 values sees it, one of 4 values would not, hence the fixed length.
std::vector<Case> cases() {
    // Aggregate order matters: after the form come three prefixes, then the pair flag, the triple
    // flag, the segment count and the ordinal. An empty third prefix is 25 zeros.
    auto pairOffer = [](Prefix a, Prefix b, int filledFlag = 0) { return Offer{132, a, b, {}, filledFlag}; };
    auto tripleOffer = [](Prefix a, Prefix b, Prefix c, int filledFlag = 0) { return Offer{197, a, b, c, 0, filledFlag}; };
    // k counts from 0, so a count of 2 with k = 1 offers the second of two recorded segments.
    auto oneTable = [](Prefix a, Prefix b, Prefix c, int count, int k) { return Offer{67, a, b, c, 0, 0, count, k}; };
    return {
        // Routing by the first value of prefix 0.
        {"Route1", pairOffer(filled(1), filled(1)), pairAt(dqt::kStandardTables, 1, 1)},
        {"Route2", pairOffer(P2(2, 0), P2(2, 1)), pairAt(F02, 2, 2)},
        {"Route4", pairOffer(stranger(4), stranger(4), 1), pairAt(F345, 4, 1)},
        {"Route7", tripleOffer(PT(F618, 7, 1, 0), PT(F618, 7, 1, 1), PT(F618, 7, 1, 2)), tripleAt(F618, 7, 1)},
        {"Route33", pairOffer(stranger(33), stranger(9), 1), pairAt(FHi, 33, 1)},
        {"Route80", pairOffer(stranger(80), stranger(9), 1), pairAt(FHi, 80, 1)},
        {"Route0", oneTable({}, {}, {}, 1, 0), none()},
        {"Route14", pairOffer(filled(14), filled(14), 1), none()},
        {"Route15", pairOffer(filled(15), filled(15), 1), none()},
        {"TripleAllMissingGoesToGroup4", tripleOffer({}, {}, {}), tripleAt(F345, 4, 1)},

        // First value 2.
        {"F02Quality95NeverItsRepeatOrEntry19", pairOffer(P2(1, 0), P2(1, 1)), pairAt(F02, 2, 1)},
        {"F02Entry8NeedsBothSoEntry22Answers", pairOffer(P2(8, 0), stranger(9), 1), pairAt(F02, 2, 22)},
        {"F02FilledThroughTableOne", pairOffer(stranger(2), P2(1, 1), 1), pairAt(F02, 2, 1)},
        {"F02OneTableSecond", oneTable(P2(2, 0), P2(2, 1), {}, 2, 1), pairAt(F02, 2, 2, 1)},
        {"F02TripleNeedsAllThree", tripleOffer(PT(F02, 2, 1, 0), PT(F02, 2, 1, 1), stranger(9)), none()},
        {"F02LengthOneTakesFirstTableOneStart", pairOffer(stranger(2), with(stranger(3), 0, 3)), pairAt(F02, 2, 2)},

        // Higher first values.
        {"G33FilledTakesItsEntryAtOnce", pairOffer(stranger(33), stranger(9), 1), pairAt(FHi, 33, 1), 25,
         [](int n) { Quantization_standard_15_21_50_others().MatchTables(n); }},
        {"G33UnfilledNeedsBoth", pairOffer(PP(FHi, 33, 1, 0), stranger(9)), none()},
        {"G32TableZeroAndOneStartingWith33", pairOffer(PP(FHi, 32, 1, 0), stranger(33)), pairAt(FHi, 32, 1)},
        {"G32SameWhenFilled", pairOffer(PP(FHi, 32, 1, 0), stranger(33), 1), pairAt(FHi, 32, 1)},
        {"G32NeverWithoutThe33", pairOffer(PP(FHi, 32, 1, 0), PP(FHi, 32, 1, 1), 1), none()},
        {"G10Quality70", pairOffer(PP(FHi, 10, 1, 0), PP(FHi, 10, 1, 1)), pairAt(FHi, 10, 1)},
        {"G10SecondFollowedWhereItDiffers", pairOffer(PP(FHi, 10, 2, 0), PP(FHi, 10, 2, 1)), pairAt(FHi, 10, 2)},
        {"G10FilledThroughTableOne", pairOffer(stranger(10), PP(FHi, 10, 2, 1), 1), pairAt(FHi, 10, 2)},
        {"G13HasNoTriples", tripleOffer(filled(13), filled(13), filled(13), 1), none()},
        {"G12ThirdSegmentFromTheTriple", oneTable(PT(FHi, 12, 1, 0), PT(FHi, 12, 1, 1), PT(FHi, 12, 1, 2), 3, 2),
         tripleAt(FHi, 12, 1, 1)},
        {"G21ThirdSegmentNothing", oneTable(PP(FHi, 21, 1, 0), PP(FHi, 21, 1, 1), PP(FHi, 21, 1, 1), 3, 2), none()},

        // First values 3 to 5.
        {"G3Quality90NeverItsCopies", pairOffer(PP(F345, 3, 1, 0), PP(F345, 3, 1, 1)), pairAt(F345, 3, 1)},
        {"G3TableOneDiffersAtThatLength", pairOffer(PP(F345, 3, 1, 0), with(PP(F345, 3, 1, 1), 4, 250)), none(), 25,
         [](int n) { Quantization_standard_3_4_5().MatchTables(n); }},
        {"G3OneTableChrominance", oneTable(PP(F345, 3, 1, 0), PP(F345, 3, 1, 1), {}, 2, 1), pairAt(F345, 3, 1, 1)},
        {"G5ThirdSegmentNothing", oneTable(filled(5), filled(5), filled(5), 3, 2), none()},
        {"G4FourthSegmentNothing", oneTable(filled(4), filled(4), filled(4), 3, 3), none()},
        {"G5HasNoTriples", tripleOffer(filled(5), filled(5), filled(5), 1), none()},
        {"G4FilledTripleThroughTableTwo", tripleOffer(stranger(4), stranger(4), PT(F345, 4, 5, 2), 1),
         tripleAt(F345, 4, 5)},
        {"G4LengthOneTakesTheFirstPair", oneTable(stranger(4), {}, {}, 1, 0), pairAt(F345, 4, 1, 0), 1,
         [](int n) { Quantization_standard_3_4_5().MatchTables(n); }},

        // First values 6 to 9, 16 and 18.
        {"G8FilledTakesQuality75", pairOffer(stranger(8), stranger(9), 1), pairAt(F618, 8, 1)},
        {"G16FilledByTableZero", pairOffer(PP(F618, 16, 3, 0), stranger(16), 1), pairAt(F618, 16, 1)},
        {"G6Quality80AlsoForPosition7", pairOffer(PP(F618, 6, 7, 0), PP(F618, 6, 7, 1)), pairAt(F618, 6, 4)},
        {"G7HasNoPairs", pairOffer(filled(7), filled(7), 1), none()},
        {"G8Quality75Triple", tripleOffer(PT(F618, 8, 4, 0), PT(F618, 8, 4, 1), PT(F618, 8, 4, 2)), tripleAt(F618, 8, 4)},
        {"G7FilledTripleThroughTableTwo", tripleOffer(stranger(7), stranger(7), PT(F618, 7, 2, 2), 1),
         tripleAt(F618, 7, 2)},
        {"G6HasNoTriples", tripleOffer(filled(6), filled(6), filled(6), 1), none()},
        {"G16HasNoTriples", tripleOffer(filled(16), filled(16), filled(16), 1), none()},
        {"G8OneTableChrominance", oneTable(PP(F618, 8, 1, 0), PP(F618, 8, 1, 1), {}, 2, 1), pairAt(F618, 8, 1, 1)},
        {"G9ThirdSegmentQuality73", oneTable(filled(9), filled(9), PT(F618, 9, 1, 2), 3, 2), tripleAt(F618, 9, 1, 1)},
        {"G6ThirdSegmentNothing", oneTable(filled(6), filled(6), filled(6), 3, 2), none()},
        {"G7LengthOneTakesQuality77", oneTable(stranger(7), {}, {}, 1, 0), tripleAt(F618, 7, 1, 0), 1,
         [](int n) { Quantization_standard_6_8_9_10_12().MatchTables(n); }},
    };
}

// GoogleTest needs these names to be unique and made of letters, digits and underscores, so a new
// case must keep to that.
INSTANTIATE_TEST_SUITE_P(Cases, FamilyMatch, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace
