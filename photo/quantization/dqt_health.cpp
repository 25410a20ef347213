#include "photo/quantization/dqt_health.h"

#include "photo/quantization/dqt_templates.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dqt {

namespace {

// The shape every real table has, measured on the tables of the camera fixtures (phones
// and cameras of many makers, some storing their tables in row order), cjpeg at every
// quality and the test media: values 26 to 64 (the high frequencies) are never finer than
// the finest of the first 25, at most about six times coarser than their coarsest, and
// change from one value to the next smoothly (a mean log step of at most 0.31 in every
// table measured, or at most twice the step of the first 25 in the few tables that are
// rough throughout). Garbage breaks one of these in more than 99 of 100 tables; a real
// table breaks none.
constexpr int kHead = 25;
constexpr double kMaxCoarserFactor = 6.0;
constexpr int kMaxCoarserSlack = 8;
constexpr double kSmoothTail = 0.35;
constexpr double kRoughnessFactor = 2.0;

// Mean step between neighbouring values, on a log scale so that a step from 1 to 2
// counts like one from 50 to 100.
double roughness(const uint8_t* v, int count) {
    double sum = 0;
    for (int i = 0; i + 1 < count; ++i)
        sum += std::fabs(std::log(double(v[i + 1])) - std::log(double(v[i])));
    return sum / (count - 1);
}

bool isTemplateTable(const uint8_t* values) {
    for (const Family* f : {&kStandardTables, &kStandard02, &kStandardHigher, &kStandard345, &kStandard6To18}) {
        for (int gi = 0; gi < f->groupCount; ++gi) {
            const Group& g = f->groups[gi];
            for (int i = 0; i < g.pairCount; ++i)
                for (int t = 0; t < 2; ++t)
                    if (std::memcmp(g.pairs[i].data() + 5 + 65 * t, values, 64) == 0)
                        return true;
            for (int i = 0; i < g.tripleCount; ++i)
                for (int t = 0; t < 3; ++t)
                    if (std::memcmp(g.triples[i].data() + 5 + 65 * t, values, 64) == 0)
                        return true;
        }
    }
    return false;
}

}  // namespace

bool TableLooksDamaged(const uint8_t* v) {
    if (std::find(v, v + 64, 0) != v + 64)
        return true;
    const auto [headMin, headMax] = std::minmax_element(v, v + kHead);
    const auto [tailMin, tailMax] = std::minmax_element(v + kHead, v + 64);
    if (*tailMin < *headMin || *tailMax > kMaxCoarserFactor * *headMax + kMaxCoarserSlack)
        return true;
    return roughness(v + kHead, 64 - kHead) > std::max(kSmoothTail, kRoughnessFactor * roughness(v, kHead));
}

bool SegmentNeedsTemplate(const uint8_t* segment, int size) {
    if (size < 4)
        return true;
    const int length = segment[2] << 8 | segment[3];
    const int tables = (length - 2) / 65;
    if (size < length + 2 || tables < 1)
        return true;
    for (int t = 0; t < tables; ++t) {
        const uint8_t* values = segment + 5 + 65 * t;
        if (TableLooksDamaged(values) && !isTemplateTable(values))
            return true;
    }
    return false;
}

}  // namespace dqt
