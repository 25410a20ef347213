#pragma once
// Starting a helper thread that the system may refuse. A thread that cannot start (no
// thread or memory to be had, std::system_error or std::bad_alloc) must never end the
// program: the caller does the work itself, or leaves it not read.
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

namespace threadstart {

// Whether this start is one a test asked to be refused (see refuseStarts).
bool refusedForTest();

// Starts `task` on a thread appended to `threads`; false, nothing started, when the system
// refuses. `threads` must have room reserved beforehand: a thread left unjoined by an
// allocation failing after it started would end the program.
template <typename Task>
bool start(std::vector<std::thread>& threads, Task&& task) {
    try {
        if (refusedForTest())
            throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
        threads.emplace_back(std::forward<Task>(task));
        return true;
    } catch (const std::system_error&) {
        return false;
    } catch (const std::bad_alloc&) {
        return false;
    }
}

// For tests: the next `count` starts are refused as a system out of threads refuses them
// (0 ends it); refusals() tells how many were refused since.
void refuseStarts(int count);
int refusals();

}  // namespace threadstart
