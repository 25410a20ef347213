#pragma once
// Sets up the engine's DQT state the way the scanner and the writer leave it before an
// offer, and reads the families' data back.
#include "photo/state/global_state.h"
#include "photo/quantization/dqt_templates.h"
#include "photo/quantization/quantization.h"

#include <QByteArray>
#include <array>
#include <cstring>
#include <vector>

namespace qtest {

using Prefix = std::array<uint8_t, 25>;

inline Prefix prefixOf(const uint8_t* segment, int table) {
    Prefix p{};
    std::memcpy(p.data(), segment + 5 + 65 * table, 25);
    return p;
}
inline QByteArray tableOf(const uint8_t* segment, int table) {
    return QByteArray(reinterpret_cast<const char*>(segment) + 5 + 65 * table, 64);
}
inline Prefix filled(uint8_t v) { Prefix p; p.fill(v); return p; }
inline Prefix missingPrefix() { return Prefix{}; }
// A prefix no table shares: first value `first`, then values no table holds after it.
inline Prefix stranger(uint8_t first) { Prefix p = filled(251); p[0] = first; return p; }
// The prefix with value i set to v.
inline Prefix with(Prefix p, int i, uint8_t v) { p[size_t(i)] = v; return p; }

struct Offer {
    int form = 132;
    Prefix p0{}, p1{}, p2{};
    int pairFilled = 0;
    int tripleFilled = 0;
    int oneTableCount = 0;  // one-table segments the scanner recorded
    int ordinal = 0;        // of the one-table segment offered
};

// Runs the dispatcher on a fresh state with the offer's inputs.
inline void offer(const Offer& o) {
    GlobalState& s = gState;
    s.dqtReplacement = DqtReplacement{};
    s.dqtNoMatch = 1;
    s.dqtSegmentLength = o.form;
    s.dqtPrefixes = {o.p0, o.p1, o.p2};
    s.dqtPairPrefixFilled = o.pairFilled;
    s.dqtTriplePrefixFilled = o.tripleFilled;
    s.oneTableDqtCount = o.oneTableCount;
    s.dqtSingleTableCount = o.ordinal;
    Quantization().MatchTables();
}

inline const dqt::Group& group(const dqt::Family& f, uint8_t first) { return *dqt::GroupFor(f, first); }
inline const uint8_t* pair(const dqt::Family& f, uint8_t first, int position) {
    return group(f, first).pairs[position - 1].data();
}
inline const uint8_t* triple(const dqt::Family& f, uint8_t first, int position) {
    return group(f, first).triples[position - 1].data();
}

inline bool twoTableIs(const uint8_t* seg) { return std::memcmp(gState.dqtReplacement.twoTable.data(), seg, 134) == 0; }
inline bool threeTableIs(const uint8_t* seg) {
    return std::memcmp(gState.dqtReplacement.threeTable.data(), seg, 199) == 0;
}
// The one-table buffer holds the 69 candidate bytes that end with table t.
inline bool oneTableIs(const uint8_t* seg, int t) {
    return std::memcmp(gState.dqtReplacement.oneTable.data(), seg + 65 * t, 69) == 0;
}
inline bool buffersUntouched() {
    const DqtReplacement none{};
    return gState.dqtReplacement.oneTable == none.oneTable && gState.dqtReplacement.twoTable == none.twoTable &&
           gState.dqtReplacement.threeTable == none.threeTable;
}

// Position (from 1) of the pair the two-table buffer holds in group `first`; 0 if none.
inline int pairTaken(const dqt::Family& f, uint8_t first) {
    const dqt::Group& g = group(f, first);
    for (int i = 0; i < g.pairCount; ++i)
        if (twoTableIs(g.pairs[i].data()))
            return i + 1;
    return 0;
}

}  // namespace qtest
