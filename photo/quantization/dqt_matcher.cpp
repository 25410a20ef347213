/*
 * Looks for a built-in template segment whose tables begin with the same n values as the file's
 * prefixes in gState, and copies the first one that fits into the replacement buffer for the
 * segment's form. MatchFamily picks the group by the first value of prefix 0, then walks its
 * pairs, triples or single tables according to dqtSegmentLength; a hit clears dqtNoMatch, and a
 * miss leaves the state alone. The list order decides between candidates that agree equally long,
 * so reordering template data can change results. FindInTemplates walks the same kind of data for
 * callers with their own test and does not touch gState.
 */
#include "photo/quantization/dqt_templates.h"

#include "photo/state/global_state.h"

#include <algorithm>
#include <cstring>

namespace dqt {

namespace {

constexpr int kValuesAt = 5;     // table values start after marker, length and id byte
constexpr int kTableStride = 65;  // id byte + 64 values

// Compares the first n values of prefix k with table t of a template. Table 0's values begin at
// byte 5, table 1's at 70 and table 2's at 135, so the id bytes take no part.
bool agrees(int k, const uint8_t* segment, int t, int n) {
    return std::memcmp(gState.dqtPrefixes[size_t(k)].data(), segment + kValuesAt + kTableStride * t, size_t(n)) == 0;
}

bool keepsBoth(const Group& g, int position) {
    return std::find(g.keepsBoth, g.keepsBoth + g.keepsBothCount, uint8_t(position)) != g.keepsBoth + g.keepsBothCount;
}

bool pairTaken(const Group& g, int position, const uint8_t* seg, int n) {
    if (g.prefix1First != 0)
        return gState.dqtPrefixes[1][0] == g.prefix1First && (agrees(0, seg, 0, n) || agrees(1, seg, 1, n));
    // A completed prefix may be a copy of the other table's, so asking for both tables could
    // reject the right pair; one agreeing table is enough here, except at positions in keepsBoth.
    if (gState.dqtPairPrefixFilled == 1 && !keepsBoth(g, position)) {
        if (g.filledRule == FilledRule::FirstEntry)
            return position == 0;
        return agrees(0, seg, 0, n) || agrees(1, seg, 1, n);
    }
    return agrees(0, seg, 0, n) && agrees(1, seg, 1, n);
}

bool tripleTaken(const uint8_t* seg, int n) {
    if (gState.dqtTriplePrefixFilled == 1)
        return agrees(0, seg, 0, n) || agrees(1, seg, 1, n) || agrees(2, seg, 2, n);
    return agrees(0, seg, 0, n) && agrees(1, seg, 1, n) && agrees(2, seg, 2, n);
}

// The 69 bytes that end with table t go to the one-table buffer; the writer puts the
// file's own marker, length and id in front of the values.
void takeTable(const uint8_t* seg, int t) {
    gState.dqtNoMatch = 0;
    // For t = 1 the copy starts at byte 65, which puts the values from byte 70 at offset 5 of the
    // buffer, the same place as for t = 0.
    std::copy_n(seg + kTableStride * t, gState.dqtReplacement.oneTable.size(), gState.dqtReplacement.oneTable.begin());
}

}  // namespace

const Group* GroupFor(const Family& family, uint8_t first) {
    for (int i = 0; i < family.groupCount; ++i) {
        const Group& g = family.groups[i];
        if (g.first == 0 || g.first == first)
            return &g;
    }
    return nullptr;
}

void MatchFamily(const Family& family, int n) {
    GlobalState& s = gState;
    const Group* g = GroupFor(family, s.dqtPrefixes[0][0]);
    // A prefix holds 25 values, so a larger n would read past its end.
    if (g == nullptr || n < 1 || n > 25)
        return;
    auto& out = s.dqtReplacement;

    if (s.dqtSegmentLength == 132) {
        for (int i = 0; i < g->pairCount; ++i) {
            if (pairTaken(*g, i, g->pairs[i].data(), n)) {
                s.dqtNoMatch = 0;
                out.twoTable = g->pairs[i];
                return;
            }
        }
    } else if (s.dqtSegmentLength == 197) {
        for (int i = 0; i < g->tripleCount; ++i) {
            if (tripleTaken(g->triples[i].data(), n)) {
                s.dqtNoMatch = 0;
                out.threeTable = g->triples[i];
                return;
            }
        }
    } else if (s.dqtSegmentLength == 67) {
        // The k-th one-table segment of the file stands for table k: pairs answer the
        // first two, triples the first three.
        const int k = s.dqtSingleTableCount;
        if (k < 0 || k > 2)
            return;
        for (int i = 0; k <= 1 && i < g->pairCount; ++i) {
            for (int t = 0; t < 2; ++t) {
                // k picks only the file's prefix; either table of the template may answer it.
                if (agrees(k, g->pairs[i].data(), t, n)) {
                    takeTable(g->pairs[i].data(), t);
                    return;
                }
            }
        }
        for (int i = 0; i < g->tripleCount; ++i) {
            for (int t = 0; t < 3; ++t) {
                if (agrees(k, g->triples[i].data(), t, n)) {
                    takeTable(g->triples[i].data(), t);
                    return;
                }
            }
        }
    }
}

const uint8_t* FindInTemplates(const std::function<const uint8_t*(const uint8_t* firstId, int tables)>& take) {
    for (const Family* f : {&kStandardTables, &kStandard02, &kStandardHigher, &kStandard345, &kStandard6To18}) {
        for (int gi = 0; gi < f->groupCount; ++gi) {
            const Group& g = f->groups[gi];
            for (int i = 0; i < g.pairCount; ++i)
                if (const uint8_t* hit = take(g.pairs[size_t(i)].data() + 4, 2))
                    return hit;
            for (int i = 0; i < g.tripleCount; ++i)
                if (const uint8_t* hit = take(g.triples[size_t(i)].data() + 4, 3))
                    return hit;
        }
    }
    return nullptr;
}

}  // namespace dqt
