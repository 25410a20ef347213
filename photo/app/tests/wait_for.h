#pragma once
// Runs the event loop until a condition holds, for at most a deadline.
#include <QElapsedTimer>
#include <QTest>
#include <functional>

namespace brimtest {

inline bool waitFor(const std::function<bool()>& pred, int ms) {
    QElapsedTimer t;
    t.start();
    while (!pred()) {
        if (t.elapsed() > ms)
            return false;
        QTest::qWait(10);
    }
    return true;
}

}  // namespace brimtest
