#pragma once
// The deadline of a test's wait for an event. It only guards a hang: a wait that works ends
// at its event, so the guard is long enough for a machine under heavy load (a fresh clone's
// test run beside other builds), never a measure of speed.
namespace testsupport {
constexpr int kHangGuardMs = 300000;
}  // namespace testsupport
