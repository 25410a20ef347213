#pragma once
// Decides when a byte-wise scan should report progress: when the reported value's
// percentage of the range changes, or at most every 50 ms. A scan of a multi-GB file
// must not queue millions of queued signals on the GUI thread.
#include <QElapsedTimer>
#include <cstdint>

class ProgressThrottle {
public:
    explicit ProgressThrottle(uint64_t range = 100, qint64 intervalMs = 50) : intervalMs_(intervalMs) { reset(range); }

    void reset(uint64_t range) {
        range_ = range ? range : 1;
        lastPercent_ = -1;
        timer_.start();
    }
    // True when value should be reported now.
    bool shouldReport(uint64_t value) {
        const int percent = static_cast<int>(value >= range_ ? 100 : value * 100 / range_);
        if (percent != lastPercent_ || timer_.elapsed() >= intervalMs_) {
            lastPercent_ = percent;
            timer_.restart();
            return true;
        }
        return false;
    }

private:
    uint64_t range_ = 1;
    int lastPercent_ = -1;
    qint64 intervalMs_;
    QElapsedTimer timer_;
};
