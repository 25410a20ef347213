#include "photo/quantization/dqt_mend.h"

#include "photo/quantization/dqt_health.h"
#include "photo/quantization/dqt_standard.h"
#include "photo/quantization/dqt_templates.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace dqt {

namespace {

constexpr int kStride = 65;  // id byte + 64 values
constexpr int kMaxTables = 3;
// Fewer intact values than this say too little to pick a template by.
constexpr int kMinIntactForTemplate = 20;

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
    return FindInTemplates([&](const uint8_t* segment, int size) -> const uint8_t* {
        if (count == size && allAgree(tables, size, segment))
            return segment;
        for (int t = 0; count == 1 && t < size; ++t)
            if (allAgree(tables, 1, segment + kStride * t))
                return segment + kStride * t;
        return nullptr;
    });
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
    const bool tailDamaged = ShapeBroken(v);
    for (int i = 0; i < 64; ++i)
        intact[size_t(i)] = v[i] != 0 && !(tailDamaged && i >= kShapeHead);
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
