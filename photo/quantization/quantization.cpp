/*
 * Fills in the prefixes a damaged file lacks and then searches the template families for the
 * closest segment. MatchTables runs the completion first, because the first value of prefix 0
 * chooses the route, and then calls that route with shrinking lengths until a family clears
 * gState.dqtNoMatch. The family classes only hand their own data to dqt::MatchFamily, so results
 * travel through gState. The caller must set the form, the prefixes and dqtNoMatch = 1 beforehand,
 * and clear the prefix-filled flags, since nothing here resets them.
 */
#include "photo/quantization/quantization.h"

#include "photo/state/global_state.h"
#include "photo/quantization/dqt_templates.h"

#include <algorithm>

namespace {

using Prefix = std::array<uint8_t, 25>;

// Zero is no legal quantization value, so a zero in first place marks the whole prefix as absent,
// whatever the other 24 hold.
bool missing(const Prefix& p) { return p[0] == 0; }

// Both pair prefixes missing: the finest tables there are.
constexpr Prefix kAllOnes = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
// All three triple prefixes missing: a middle quality whose first value is 4.
constexpr Prefix kTripleDefault = {4, 1, 1, 1, 1, 1, 2, 1, 1, 1, 2, 2, 2, 2, 3, 5, 3, 3, 3, 3, 3, 6, 4, 5, 3};

// True when anything was completed.
bool completePair(std::array<Prefix, 3>& p) {
    if (missing(p[0]) && missing(p[1])) {
        p[0] = p[1] = kAllOnes;
    } else if (missing(p[0])) {
        p[0] = p[1];
    } else if (missing(p[1])) {
        p[1] = p[0];
    } else {
        return false;
    }
    return true;
}

// The order of the steps matters: prefix 0 is settled first, then a missing 1 copies 0 and a
// missing 2 copies 1. With only the third present, 0 takes it, 1 takes it from 0, and all three
// end equal; with 0 and 1 present, 2 gets the values of 1, not of 0. Returns false when nothing
// was missing.
bool completeTriple(std::array<Prefix, 3>& p) {
    if (!missing(p[0]) && !missing(p[1]) && !missing(p[2]))
        return false;
    if (missing(p[0])) {
        if (!missing(p[1])) {
            p[0] = p[1];
        } else if (!missing(p[2])) {
            p[0] = p[2];
        } else {
            p[0] = p[1] = p[2] = kTripleDefault;
            return true;
        }
    }
    if (missing(p[1]))
        p[1] = p[0];
    if (missing(p[2]))
        p[2] = p[1];
    return true;
}

struct Route {
    uint8_t first;
    void (*match)(int n);
};

// Gives the family classes one plain function signature, so that the route table can hold them
// side by side; the object lives for one call.
template <typename FamilyClass>
void matchWith(int n) {
    FamilyClass().MatchTables(n);
}

// First value of prefix 0 -> family. Values not listed (0, 14, 15, 17, 19, 22, ...) have
// none. The class names do not describe these sets; this table does.
const Route kRoutes[] = {
    {1, matchWith<Quantization_StandardTables>},
    {2, matchWith<Quantization_standard_02>},
    {3, matchWith<Quantization_standard_3_4_5>},
    {4, matchWith<Quantization_standard_3_4_5>},
    {5, matchWith<Quantization_standard_3_4_5>},
    {6, matchWith<Quantization_standard_6_8_9_10_12>},
    {7, matchWith<Quantization_standard_6_8_9_10_12>},
    {8, matchWith<Quantization_standard_6_8_9_10_12>},
    {9, matchWith<Quantization_standard_6_8_9_10_12>},
    {16, matchWith<Quantization_standard_6_8_9_10_12>},
    {18, matchWith<Quantization_standard_6_8_9_10_12>},
    {10, matchWith<Quantization_standard_15_21_50_others>},
    {11, matchWith<Quantization_standard_15_21_50_others>},
    {12, matchWith<Quantization_standard_15_21_50_others>},
    {13, matchWith<Quantization_standard_15_21_50_others>},
    {20, matchWith<Quantization_standard_15_21_50_others>},
    {21, matchWith<Quantization_standard_15_21_50_others>},
    {27, matchWith<Quantization_standard_15_21_50_others>},
    {32, matchWith<Quantization_standard_15_21_50_others>},
    {33, matchWith<Quantization_standard_15_21_50_others>},
    {43, matchWith<Quantization_standard_15_21_50_others>},
    {50, matchWith<Quantization_standard_15_21_50_others>},
    {80, matchWith<Quantization_standard_15_21_50_others>},
};

}  // namespace

void Quantization::CompletePrefixes() {
    GlobalState& s = gState;
    switch (s.dqtSegmentLength) {
    case 132:
        if (completePair(s.dqtPrefixes))
            s.dqtPairPrefixFilled = 1;
        break;
    case 197:
        if (completeTriple(s.dqtPrefixes))
            s.dqtTriplePrefixFilled = 1;
        break;
    case 67:
        // One table per segment: completed by how many the scanner saw, flags untouched.
        if (s.oneTableDqtCount == 2)
            completePair(s.dqtPrefixes);
        else if (s.oneTableDqtCount == 3)
            completeTriple(s.dqtPrefixes);
        break;
    default:
        break;
    }
}

const uint8_t* Quantization::MatchTables() {
    GlobalState& s = gState;
    CompletePrefixes();
    // Read after the completion: a prefix 0 that was missing would still be 0 before it and find
    // no route.
    const uint8_t g = s.dqtPrefixes[0][0];
    const Route* route = std::find_if(std::begin(kRoutes), std::end(kRoutes), [g](const Route& r) { return r.first == g; });
    if (route != std::end(kRoutes)) {
        // The longest agreement wins; a shorter one only when no candidate agreed longer.
        for (int n = 25; n >= 1 && s.dqtNoMatch == 1; --n)
            route->match(n);
    }
    // Without a match the one-table buffer is returned whatever the form is, so the caller has to
    // look at dqtNoMatch before using the pointer.
    if (s.dqtNoMatch != 0)
        return s.dqtReplacement.oneTable.data();
    switch (s.dqtSegmentLength) {
    case 132:
        return s.dqtReplacement.twoTable.data();
    case 197:
        return s.dqtReplacement.threeTable.data();
    default:
        return s.dqtReplacement.oneTable.data();
    }
}

void Quantization_StandardTables::MatchTables(int n) { dqt::MatchFamily(dqt::kStandardTables, n); }
void Quantization_standard_02::MatchTables(int n) { dqt::MatchFamily(dqt::kStandard02, n); }
void Quantization_standard_15_21_50_others::MatchTables(int n) { dqt::MatchFamily(dqt::kStandardHigher, n); }
void Quantization_standard_3_4_5::MatchTables(int n) { dqt::MatchFamily(dqt::kStandard345, n); }
void Quantization_standard_6_8_9_10_12::MatchTables(int n) { dqt::MatchFamily(dqt::kStandard6To18, n); }
