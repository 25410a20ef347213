// Inserted stuffed pairs taken out of a scan, on the file itself: a photo that reads whole is
// never touched, and random damage never crashes the walk, nor leaves a rewritten file that
// does not decode clean.
#include "engine_test_util.h"
#include "photo/engine/scan_check.h"
#include "photo/engine/scan_pairs.h"
#include "tests/support/media.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

using namespace enginetest;
using testsupport::readAll;

namespace {

constexpr int64_t kBudget = int64_t(1) << 26;

TEST(InsertedPairs, RandomDamageNeverBreaksTheWalk) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    const QString files[] = {cameras + "nikon-coolpix-e950.jpg", cameras + "canon-digital-ixus.jpg",
                             cameras + "konica-q-m100.jpg"};
    uint32_t seed = 11;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    int rewritten = 0;
    for (const QString& path : files) {
        const QByteArray clean = readAll(path);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << path.toStdString();
        // Whole, it is left as it was.
        const QString untouched = writeTemp(clean, "whole.jpg");
        EXPECT_TRUE(scanrecovery::dropInsertedPairs(untouched, kBudget).empty());
        EXPECT_TRUE(readAll(untouched) == clean);
        const int data = clean.lastIndexOf("\xFF\xDA") + 14;
        for (int round = 0; round < 30; ++round) {
            SCOPED_TRACE(path.toStdString() + " round " + std::to_string(round));
            QByteArray damaged = clean;
            for (int pairs = 1 + int(next() % 4); pairs > 0; --pairs) {
                int at = data + int(next() % uint32_t(clean.size() - data - 2));
                while (uint8_t(damaged[at - 1]) == 0xFF)
                    ++at;
                damaged.insert(at, QByteArray("\xFF\x00", 2));
            }
            // Now and then other damage besides: stray bytes, fill, a marker pair, a cut.
            for (int hits = int(next() % 3) - 1; hits > 0; --hits)
                damaged[int(next() % uint32_t(damaged.size()))] = char(next() >> 24);
            if (next() % 5 == 0)
                damaged.insert(data + int(next() % uint32_t(clean.size() - data)), QByteArray("\xFF\xFF\xFF\xD3", 4));
            if (next() % 6 == 0)
                damaged.truncate(data + int(next() % uint32_t(damaged.size() - data)));
            const QString in = writeTemp(damaged, "mutated.jpg");
            const std::vector<int64_t> dropped = scanrecovery::dropInsertedPairs(in, kBudget);
            EXPECT_FALSE(QFileInfo::exists(in + ".unstuffed"));
            if (dropped.empty()) {
                EXPECT_TRUE(readAll(in) == damaged);
                continue;
            }
            ++rewritten;
            EXPECT_EQ(QFileInfo(in).size(), damaged.size() - 2 * int64_t(dropped.size()));
            EXPECT_TRUE(scancheck::decode(in, kBudget).clean());
        }
    }
    EXPECT_GT(rewritten, 5) << "no pair was ever taken out";
}

}  // namespace
