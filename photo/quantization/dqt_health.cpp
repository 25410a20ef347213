#include "photo/quantization/dqt_health.h"

#include "photo/quantization/dqt_templates.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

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
constexpr double kMaxCoarserFactor = 6.0;
constexpr int kMaxCoarserSlack = 8;
constexpr double kSmoothTail = 0.35;
constexpr double kRoughnessFactor = 2.0;

// Mean step between neighbouring values, on a log scale so that a step from 1 to 2
// counts like one from 50 to 100.
double roughness(const std::vector<double>& logs) {
    if (logs.size() < 2)
        return 0;
    double sum = 0;
    for (size_t i = 0; i + 1 < logs.size(); ++i)
        sum += std::fabs(logs[i + 1] - logs[i]);
    return sum / double(logs.size() - 1);
}

bool isTemplateTable(const uint8_t* values) {
    return FindInTemplates([&](const uint8_t* firstId, int tables) -> const uint8_t* {
               for (int t = 0; t < tables; ++t)
                   if (std::memcmp(firstId + 1 + 65 * t, values, 64) == 0)
                       return firstId;
               return nullptr;
           }) != nullptr;
}

}  // namespace

bool ShapeBroken(const uint8_t* v) {
    std::vector<double> head, tail;
    int headMin = 256, headMax = 0, tailMin = 256, tailMax = 0;
    for (int i = 0; i < 64; ++i) {
        if (v[i] == 0)
            continue;
        (i < kShapeHead ? head : tail).push_back(std::log(double(v[i])));
        int& lo = i < kShapeHead ? headMin : tailMin;
        int& hi = i < kShapeHead ? headMax : tailMax;
        lo = std::min(lo, int(v[i]));
        hi = std::max(hi, int(v[i]));
    }
    if (head.empty() || tail.empty())
        return false;
    if (tailMin < headMin || tailMax > kMaxCoarserFactor * headMax + kMaxCoarserSlack)
        return true;
    return roughness(tail) > std::max(kSmoothTail, kRoughnessFactor * roughness(head));
}

bool TableLooksDamaged(const uint8_t* v) {
    return std::find(v, v + 64, 0) != v + 64 || ShapeBroken(v);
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
