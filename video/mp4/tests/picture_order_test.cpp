// Reading HEVC picture order from parameter sets and slice headers of damaged data.
#include "video/mp4/picture_order.h"

#include <gtest/gtest.h>
#include <array>
#include <random>

namespace {

// Random parameter sets and slice headers never make the readers read out of bounds,
// and the counts stay within what the lengths of the fields allow.
TEST(HevcPictureOrder, RandomBytesNeverLeadFar) {
    std::mt19937 random(57);
    std::array<uint8_t, 96> sps{}, pps{}, slice{};
    auto fill = [&random](std::array<uint8_t, 96>& b) {
        for (uint8_t& x : b)
            x = static_cast<uint8_t>(random());
    };
    for (int round = 0; round < 20000; ++round) {
        fill(sps);
        fill(pps);
        sps[0] = 33 << 1;
        sps[1] = 1;
        pps[0] = 34 << 1;
        pps[1] = 1;
        const size_t spsLength = random() % sps.size(), ppsLength = random() % pps.size();
        HevcOrderRules rules = readHevcOrderRules(sps.data(), spsLength);
        addHevcPictureSet(rules, pps.data(), ppsLength);
        if (rules.usable) {
            ASSERT_LE(rules.log2MaxPocLsb, 16u);
        }
        HevcPictureOrder order(rules);
        for (int picture = 0; picture < 8; ++picture) {
            fill(slice);
            slice[0] &= 0x7E;
            const int64_t count = order.next(slice.data(), random() % slice.size());
            ASSERT_LT(std::llabs(count), int64_t(1) << 20);
        }
    }
}

}  // namespace
