#pragma once
// The built-in DQT segments of the template families (generated into
// dqt_templates_data.cpp by tools/gen_dqt_templates.py from data/*.dqt) and the one
// matcher that walks them. Each family class is this matcher over its own data.
#include <array>
#include <cstdint>
#include <functional>

namespace dqt {

using PairSegment = std::array<uint8_t, 134>;    // FF DB 00 84, id, 64 values, id, 64 values
using TripleSegment = std::array<uint8_t, 199>;  // FF DB 00 C5, then three id + 64 values

// How a two-table list is walked once the pair's prefixes had to be completed.
enum class FilledRule : uint8_t {
    Either,      // prefix 0 against table 0, else prefix 1 against table 1
    FirstEntry,  // the list's first segment, without comparing
};

struct Group {
    uint8_t first;  // first value of every table 0; 0: the family's only group, for any value
    const PairSegment* pairs;
    uint16_t pairCount;
    const TripleSegment* triples;
    uint16_t tripleCount;
    FilledRule filledRule;
    // Nonzero: a pair is taken only when prefix 1 begins with this value, and then by
    // either table, whether or not the prefixes were completed.
    uint8_t prefix1First;
    const uint8_t* keepsBoth;  // pair positions (from 0) that need both tables even when completed
    uint8_t keepsBothCount;
};

struct Family {
    const Group* groups;
    uint8_t groupCount;
};

extern const Family kStandardTables;
extern const Family kStandard02;
extern const Family kStandardHigher;
extern const Family kStandard345;
extern const Family kStandard6To18;

// One pass at compared length n (1..25) over the family's group for the first value of
// prefix 0. On a match dqtNoMatch becomes 0 and the buffer of gState.dqtSegmentLength's
// form holds the candidate; otherwise nothing changes.
void MatchFamily(const Family& family, int n);

// The group a first value selects; nullptr when the family has none for it.
const Group* GroupFor(const Family& family, uint8_t first);

// Every built-in segment of every family in a fixed order (each group's pairs, then its
// triples), given by its first id byte and its table count, until `take` answers non-null;
// that answer, or nullptr.
const uint8_t* FindInTemplates(const std::function<const uint8_t*(const uint8_t* firstId, int tables)>& take);

}  // namespace dqt
