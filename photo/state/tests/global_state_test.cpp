/*
 * Checks the defaults of the shared gState, not of a fresh record, so a test that changed these
 * members earlier in the same process would make it fail.
 */
#include "photo/state/global_state.h"

#include <gtest/gtest.h>

TEST(GlobalState, StartsEmptyWithOnlyTheDqtNoMatchFlagSet) {
    EXPECT_TRUE(gState.workFolderPath.isEmpty());
    EXPECT_TRUE(gState.selectedFilePath.isEmpty());
    EXPECT_TRUE(gState.sampleFilePath.isEmpty());
    EXPECT_EQ(gState.stopRequested.load(), 0);
    EXPECT_EQ(gState.helpTopicStart, 0);
    EXPECT_EQ(gState.invalidFileCount, 0);
    EXPECT_TRUE(gState.segmentList.empty());
    EXPECT_FALSE(gState.currentFile.isOpen());
    EXPECT_EQ(gState.dqtNoMatch, 1);
    for (int flag : gState.languageFlags)
        EXPECT_EQ(flag, 0);
    EXPECT_EQ(gState.dhtReplacement.length, 0);
}
