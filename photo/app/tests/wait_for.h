#pragma once
// Runs the event loop until a condition holds, for at most a deadline.
#include <QElapsedTimer>
#include <QTest>
#include <functional>

namespace brimtest {

inline bool waitFor(const std::function<bool()>& pred, int ms) {
    return QTest::qWaitFor(pred, ms);
}

}  // namespace brimtest
