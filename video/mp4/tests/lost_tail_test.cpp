// What a cut or a zeroed stretch took, from a size a damaged box states: whatever that size,
// the estimate stays within what the kept bytes make believable, and within what a sample
// table can hold.
#include "video/engine/video_limits.h"
#include "video/mp4/lost_tail.h"

#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

TEST(LostTail, AStatedSizeGivesABoundedLoss) {
    losttail::Kept kept;
    kept.pictures = 50;
    kept.picturesWritten = 50;
    kept.pictureBytes = 50 * 2000.0;  // 2 kB a picture
    kept.soundFrames = 100;
    kept.soundBytes = 100 * 200.0;
    kept.pace = 2;
    kept.soundFramesASecond = 50;
    const int64_t keptBytes = int64_t(kept.pictureBytes + kept.soundBytes);
    const struct {
        const char* what;
        int64_t past;
    } rows[] = {{"4 GB", int64_t(0xFFFFFFFF)}, {"2^62", int64_t(1) << 62}, {"2^63-1", INT64_MAX}};
    // At most what bytes 99 times those kept hold, at the sizes of those written.
    const uint64_t mostPictures = uint64_t(99.0 * double(keptBytes) / 2000.0) + 1;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const losttail::Lost& lost : {losttail::inTail(kept, row.past), losttail::inSpan(kept, row.past)}) {
            EXPECT_GT(lost.pictures, 0u);
            EXPECT_LE(lost.pictures, mostPictures);
            EXPECT_LE(lost.soundFrames, VideoLimits::kMostSamples);
        }
    }
    // A believable size is taken as it is: 20 pictures' worth and their sound past the end.
    const losttail::Lost tail = losttail::inTail(kept, 20 * 2000 + 40 * 200);
    EXPECT_NEAR(double(tail.pictures), 20, 1);
}

// Sound of the recording up to the cut that the rebuild left out (a muxer's first frame
// ahead of the first picture) is counted where it stands, not once more past the end.
TEST(LostTail, SoundLeftOutAheadIsNotCountedAgainPastTheEnd) {
    losttail::Kept kept;
    kept.pictures = 50;
    kept.picturesWritten = 50;
    kept.pictureBytes = 50 * 2000.0;
    kept.soundFrames = 100;
    kept.soundBytes = 100 * 200.0;
    kept.pace = 2;
    kept.soundFramesASecond = 50;
    const int64_t past = 20 * 2000 + 40 * 200;  // 20 pictures and their sound
    EXPECT_EQ(losttail::inTail(kept, past).soundFrames, 40u);
    kept.soundFrames = 99;
    kept.soundBytes = 99 * 200.0;
    kept.soundLeftOut = 1;
    EXPECT_EQ(losttail::inTail(kept, past).soundFrames, 40u);
}

// A recording's seconds cost what its encoder spent on them: a tail counted at the kept
// part's costliest second gives the least it held, said to be so, never more than a tail
// of that cost held.
TEST(LostTail, ATailIsCountedAtTheCostliestSecondKept) {
    std::vector<uint32_t> sizes(50, 2000);
    for (size_t k = 0; k < sizes.size(); k += 25)
        sizes[k] = 12000;  // a key picture a second
    sizes[30] = 6000;      // a busier moment in the second second
    losttail::Kept kept;
    kept.pictures = 50;
    kept.picturesWritten = 50;
    for (const uint32_t size : sizes)
        kept.pictureBytes += size;
    losttail::noteHeaviestRun(kept, sizes, 25);
    EXPECT_EQ(kept.heaviestPictures, 25);
    EXPECT_EQ(kept.heaviestBytes, 12000 + 6000 + 23 * 2000);
    // 40 pictures, a key picture among every 25.
    const int64_t tail = 2 * 12000 + 38 * 2000;
    const losttail::Lost lost = losttail::inTail(kept, tail);
    EXPECT_TRUE(lost.least);
    EXPECT_GE(lost.pictures, 30u);
    EXPECT_LE(lost.pictures, 40u);
    // A run longer than the pictures written is all of them; a tail of a few bytes still
    // took the picture the cut went through.
    losttail::Kept few = kept;
    losttail::noteHeaviestRun(few, std::vector<uint32_t>(10, 2000), 25);
    EXPECT_EQ(few.heaviestPictures, 10);
    EXPECT_EQ(losttail::inTail(few, 100).pictures, 1u);
    // Without the costliest second, the average stands, as a measure.
    losttail::Kept plain;
    plain.pictures = plain.picturesWritten = 50;
    plain.pictureBytes = 50 * 2000.0;
    const losttail::Lost measured = losttail::inTail(plain, 20 * 2000);
    EXPECT_FALSE(measured.least);
    EXPECT_EQ(measured.pictures, 20u);
}
