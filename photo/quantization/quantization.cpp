#include "photo/quantization/quantization.h"

#include "photo/app/global_state.h"
#include "photo/quantization/dqt_templates.h"

#include <algorithm>

namespace {

using Prefix = std::array<uint8_t, 25>;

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

// First value of prefix 0 -> family. Values not listed have none.
const Route kRoutes[] = {
    {1, [](int n) { Quantization_StandardTables().MatchTables(n); }},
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
    const uint8_t g = s.dqtPrefixes[0][0];
    const Route* route = std::find_if(std::begin(kRoutes), std::end(kRoutes), [g](const Route& r) { return r.first == g; });
    if (route != std::end(kRoutes)) {
        // The longest agreement wins; a shorter one only when no candidate agreed longer.
        for (int n = 25; n >= 1 && s.dqtNoMatch == 1; --n)
            route->match(n);
    }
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
