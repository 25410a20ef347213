#pragma once
// A repair thread that ends asks every step to stop and leaves the request standing, as the
// program only ends its thread on the way out. In a test binary the next test's repair
// would then stop before it ran, so the test main takes the request back after each test.
#include "tests/support/test_state.h"
#include "video/engine/video_state.h"

namespace testsupport {

[[maybe_unused]] inline const bool kVideoStopReset = resetAfterEachTest([] { stopFlag = false; });

}  // namespace testsupport
