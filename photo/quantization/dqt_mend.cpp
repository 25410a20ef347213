#include "photo/quantization/dqt_mend.h"

#include "photo/quantization/dqt_templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace dqt {

namespace {

constexpr int kHead = 25;
constexpr int kStride = 65;  // id byte + 64 values
constexpr int kMaxTables = 3;
// Fewer intact values than this say too little to pick a template by.
constexpr int kMinIntactForTemplate = 20;
// The shape of real tables (see dqt_health.cpp, where it was measured).
constexpr double kMaxCoarserFactor = 6.0;
constexpr int kMaxCoarserSlack = 8;
constexpr double kSmoothTail = 0.35;
constexpr double kRoughnessFactor = 2.0;

// The example tables of the JPEG standard (Annex K), row by row.
constexpr std::array<uint8_t, 64> kLuminance = {
    16, 11, 10, 16, 24,  40,  51,  61,  12, 12, 14, 19, 26,  58,  60,  55,  14, 13, 16, 24, 40,  57,
    69, 56, 14, 17, 22,  29,  51,  87,  80, 62, 18, 22, 37,  56,  68,  109, 103, 77, 24, 35, 55, 64,
    81, 104, 113, 92, 49, 64, 78,  87,  103, 121, 120, 101, 72, 92, 95,  98,  112, 100, 103, 99};
constexpr std::array<uint8_t, 64> kChrominance = {
    17, 18, 24, 47, 99, 99, 99, 99, 18, 21, 26, 66, 99, 99, 99, 99, 24, 26, 56, 99, 99, 99,
    99, 99, 47, 66, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99,
    99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99, 99};
// Stored position -> row-by-row position: the zig-zag order of a DQT segment.
constexpr std::array<uint8_t, 64> kZigZag = {
    0,  1,  8,  16, 9,  2,  3,  10, 17, 24, 32, 25, 18, 11, 4,  5,  12, 19, 26, 33, 40, 48,
    41, 34, 27, 20, 13, 6,  7,  14, 21, 28, 35, 42, 49, 56, 57, 50, 43, 36, 29, 22, 15, 23,
    30, 37, 44, 51, 58, 59, 52, 45, 38, 31, 39, 46, 53, 60, 61, 54, 47, 55, 62, 63};

// Mean step between neighbouring values on a log scale, over the values given.
double roughness(const std::vector<double>& logs) {
    if (logs.size() < 2)
        return 0;
    double sum = 0;
    for (size_t i = 0; i + 1 < logs.size(); ++i)
        sum += std::fabs(logs[i + 1] - logs[i]);
    return sum / double(logs.size() - 1);
}

bool tailBroken(const uint8_t* v) {
    std::vector<double> head, tail;
    int headMin = 256, headMax = 0, tailMin = 256, tailMax = 0;
    for (int i = 0; i < 64; ++i) {
        if (v[i] == 0)
            continue;
        (i < kHead ? head : tail).push_back(std::log(double(v[i])));
        int& lo = i < kHead ? headMin : tailMin;
        int& hi = i < kHead ? headMax : tailMax;
        lo = std::min(lo, int(v[i]));
        hi = std::max(hi, int(v[i]));
    }
    if (head.empty() || tail.empty())
        return false;
    if (tailMin < headMin || tailMax > kMaxCoarserFactor * headMax + kMaxCoarserSlack)
        return true;
    return roughness(tail) > std::max(kSmoothTail, kRoughnessFactor * roughness(head));
}

struct Table {
    uint8_t* values;  // 64, in the segment
    std::bitset<64> intact;
};

bool agrees(const Table& t, const uint8_t* candidate) {
    for (int i = 0; i < 64; ++i)
        if (t.intact[size_t(i)] && t.values[i] != candidate[i])
            return false;
    return true;
}

// proposal's tables (id byte first, 65 bytes apart) agree with every table's intact values.
bool allAgree(const Table* tables, int count, const uint8_t* proposal) {
    for (int t = 0; t < count; ++t)
        if (!agrees(tables[t], proposal + kStride * t + 1))
            return false;
    return true;
}

// The first built-in table set of the segment's form that agrees with every intact
// value: a pair or a triple segment for as many tables, any single table for one.
const uint8_t* findAgreeing(const Table* tables, int count) {
    // A template segment of `size` tables (its first id byte): the whole of it, or one table.
    auto match = [&](const uint8_t* segment, int size) -> const uint8_t* {
        if (count == size && allAgree(tables, size, segment))
            return segment;
        for (int t = 0; count == 1 && t < size; ++t)
            if (allAgree(tables, 1, segment + kStride * t))
                return segment + kStride * t;
        return nullptr;
    };
    for (const Family* f : {&kStandardTables, &kStandard02, &kStandardHigher, &kStandard345, &kStandard6To18}) {
        for (int gi = 0; gi < f->groupCount; ++gi) {
            const Group& g = f->groups[gi];
            for (int i = 0; i < g.pairCount; ++i)
                if (const uint8_t* hit = match(g.pairs[size_t(i)].data() + 4, 2))
                    return hit;
            for (int i = 0; i < g.tripleCount; ++i)
                if (const uint8_t* hit = match(g.triples[size_t(i)].data() + 4, 3))
                    return hit;
        }
    }
    return nullptr;
}

// The standard table (luminance or chrominance, stored in zig-zag or, as some cameras
// do, in row order) that fits the intact values best, scaled to them.
void estimateDamaged(Table& t) {
    std::vector<int> known;
    for (int i = 0; i < 64; ++i)
        if (t.intact[size_t(i)])
            known.push_back(i);
    double bestError = INFINITY, bestScale = 1;
    const uint8_t* best = nullptr;
    bool bestZigZag = true;
    for (const auto* reference : {&kLuminance, &kChrominance}) {
        for (bool zigzag : {true, false}) {
            auto at = [&](int i) { return double((*reference)[zigzag ? kZigZag[size_t(i)] : size_t(i)]); };
            // On a log scale the best scale is the median ratio, which a few odd values do not move.
            std::vector<double> ratios;
            for (int i : known)
                ratios.push_back(std::log(t.values[i] / at(i)));
            double logScale = 0;
            if (!ratios.empty()) {
                std::nth_element(ratios.begin(), ratios.begin() + long(ratios.size() / 2), ratios.end());
                logScale = ratios[ratios.size() / 2];
            }
            double error = 0;
            for (int i : known)
                error += std::fabs(std::log(t.values[i] / at(i)) - logScale);
            if (error < bestError) {
                bestError = error;
                bestScale = std::exp(logScale);
                best = reference->data();
                bestZigZag = zigzag;
            }
        }
    }
    for (int i = 0; i < 64; ++i) {
        if (t.intact[size_t(i)])
            continue;
        const double standard = best[bestZigZag ? kZigZag[size_t(i)] : size_t(i)];
        t.values[i] = uint8_t(std::clamp(std::lround(standard * bestScale), 1L, 255L));
    }
}

}  // namespace

std::bitset<64> IntactValues(const uint8_t* v) {
    std::bitset<64> intact;
    const bool tailDamaged = tailBroken(v);
    for (int i = 0; i < 64; ++i)
        intact[size_t(i)] = v[i] != 0 && !(tailDamaged && i >= kHead);
    return intact;
}

Mended MendSegment(uint8_t* seg, int size, const uint8_t* proposal) {
    if (size < 4 + kStride)
        return Mended::Nothing;
    const int count = std::min(kMaxTables, (size - 4) / kStride);
    Table tables[kMaxTables];
    bool damaged = false, enough = true;
    for (int t = 0; t < count; ++t) {
        tables[t].values = seg + 4 + kStride * t + 1;
        tables[t].intact = IntactValues(tables[t].values);
        damaged = damaged || !tables[t].intact.all();
        enough = enough && int(tables[t].intact.count()) >= kMinIntactForTemplate;
    }
    if (!damaged)
        return Mended::Nothing;
    // A table id that no frame can refer to was damaged too: the tables are numbered in order.
    for (int t = 0; t < count; ++t) {
        uint8_t& id = seg[4 + kStride * t];
        if ((id & 0xF0) != 0 || (id & 0x0F) > 3)
            id = uint8_t(t);
    }
    const uint8_t* pick = nullptr;
    if (enough)
        pick = proposal && allAgree(tables, count, proposal) ? proposal : findAgreeing(tables, count);
    if (pick) {
        for (int t = 0; t < count; ++t)
            std::copy_n(pick + kStride * t + 1, 64, tables[t].values);
        return Mended::Template;
    }
    for (int t = 0; t < count; ++t)
        if (!tables[t].intact.all())
            estimateDamaged(tables[t]);
    return Mended::Estimated;
}

}  // namespace dqt
