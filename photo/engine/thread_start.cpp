/*
 * Holds the countdown by which tests make thread starts fail, and counts the refusals.
 */
#include "photo/engine/thread_start.h"

#include <atomic>

namespace threadstart {

namespace {
std::atomic<int> toRefuse{0};
std::atomic<int> refused{0};
}  // namespace

bool refusedForTest() {
    // A failed exchange reloads left, so racing callers never share one refusal.
    for (int left = toRefuse.load(); left > 0;)
        if (toRefuse.compare_exchange_weak(left, left - 1)) {
            ++refused;
            return true;
        }
    return false;
}

void refuseStarts(int count) {
    toRefuse = count;
    refused = 0;
}

int refusals() { return refused; }

}  // namespace threadstart
