/*
 * Moves byte ranges from a ByteReader to an OutputFile, on the caller's thread or on a worker.
 * Spans queued by copy() pass under one mutex to work(), which hands each to appendSpan(); that
 * tries copyFrom() first and falls back to the reader's window. Neighbouring spans are merged
 * beforehand, so more data comes in runs long enough for copyFrom().
 */
#include "common/copy_range.h"

#include <algorithm>

namespace {
constexpr uint64_t kBlock = 256 * 1024;  // well inside the reader's window
// A system copy goes in pieces of this size, so a stop waits for one piece at most.
constexpr uint64_t kSystemPiece = 8 << 20;
constexpr uint64_t kSystemCopy = 64 * 1024;  // smaller spans go through the window
}  // namespace

bool appendRange(ByteReader& in, int64_t pos, uint64_t length, OutputFile& out,
                 const std::function<bool()>& stopRequested) {
    while (length > 0) {
        if (stopRequested && stopRequested())
            return false;
        const size_t n = static_cast<size_t>(std::min(length, kBlock));
        if (!out.write(in.window(pos, n), n))
            return false;
        pos += static_cast<int64_t>(n);
        length -= n;
    }
    return out.ok();
}

uint64_t appendSpan(ByteReader& in, int64_t pos, uint64_t count, OutputFile& out, size_t block,
                    const std::function<bool()>& stopRequested) {
    uint64_t done = 0;
    const auto stopped = [&] { return stopRequested && stopRequested(); };
    if (count >= kSystemCopy) {
        while (done < count && !stopped()) {
            const uint64_t piece = std::min(count - done, kSystemPiece);
            const uint64_t copied = out.copyFrom(in, pos + static_cast<int64_t>(done), piece);
            done += copied;
            if (copied < piece)
                break;  // another file system, or the file ended: the window goes on
        }
    }
    // A block of 0 would give n = 0 on every pass, and the loop would not end by itself.
    block = std::max<size_t>(block, 1);
    while (done < count && out.ok() && !stopped()) {
        const int64_t at = pos + static_cast<int64_t>(done);
        size_t n = static_cast<size_t>(std::min<uint64_t>(count - done, block));
        // Fetched before lostFrom() is asked, since this very read may be the one that falls
        // short.
        const uint8_t* bytes = in.window(at, n);
        // Zeros the file never held are not written.
        const int64_t lost = in.lostFrom();
        // With at = 1000, n = 500 and lost = 1200, 200 bytes are written and the loop ends.
        const bool cut = lost < at + static_cast<int64_t>(n);
        if (cut)
            n = static_cast<size_t>(std::max<int64_t>(lost - at, 0));
        if (n > 0 && !out.write(bytes, n))
            break;
        done += n;
        if (cut)
            break;
    }
    // After a failed write the count is 0 even if earlier pieces went out, so work() then puts
    // brokenAt_ at the span's start.
    return out.ok() ? done : 0;
}

bool SpanJoin::append(int64_t pos, uint64_t count) {
    if (count_ > 0 && from_ + static_cast<int64_t>(count_) == pos) {
        count_ += count;
        return true;
    }
    // The new span is kept even when this flush fell short; only the returned false tells of the
    // loss.
    const bool copied = flush();
    from_ = pos;
    count_ = count;
    return copied;
}

bool SpanJoin::flush() {
    const uint64_t count = count_;
    // Cleared before the copy, so a span that failed is not tried again by the next flush.
    count_ = 0;
    return count == 0 || appendSpan(in_, from_, count, out_, kBlock, stopRequested_) == count;
}

SpanCopier::SpanCopier(const QString& source, OutputFile& out, std::function<bool()> stopRequested)
    : in_(source, kWindow), out_(out), stopRequested_(std::move(stopRequested)), position_(out.tell()) {
    // Started in the body, once position_ has taken out.tell() and every member work() uses is
    // built.
    worker_ = std::thread([this] { work(); });
}

void SpanCopier::copy(int64_t from, uint64_t count) {
    std::unique_lock<std::mutex> lock(mutex_);
    room_.wait(lock, [this] { return spans_.size() < kMostWaiting || quit_; });
    if (!quit_) {
        // The worker pops spans under this same lock, so one still in the deque has not been
        // started and can grow.
        if (!spans_.empty() && spans_.back().first + int64_t(spans_.back().second) == from)
            spans_.back().second += count;
        else
            spans_.emplace_back(from, count);
    }
    position_ += int64_t(count);
    ready_.notify_one();
}

void SpanCopier::finish() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        done_ = true;
    }
    ready_.notify_one();
    if (worker_.joinable())
        worker_.join();
}

void SpanCopier::work() {
    int64_t written = out_.tell();
    for (;;) {
        std::pair<int64_t, uint64_t> span;
        {
            std::unique_lock<std::mutex> lock(mutex_);
            // done_ alone does not end the worker: it returns only once the queue is empty too.
            ready_.wait(lock, [this] { return !spans_.empty() || done_; });
            if (spans_.empty())
                return;
            span = spans_.front();
            spans_.pop_front();
        }
        room_.notify_one();
        const uint64_t copied = appendSpan(in_, span.first, span.second, out_, kWindow / 2, stopRequested_);
        if (copied < span.second) {
            // Stopped, or the source or the output failed: nothing after this is written,
            // so the scan is not held up by a queue that can no longer drain.
            std::lock_guard<std::mutex> lock(mutex_);
            // With written = 1000 and 300 of 800 bytes copied, this is 1300.
            brokenAt_ = written + static_cast<int64_t>(copied);
            quit_ = true;
            spans_.clear();
            room_.notify_all();
            return;
        }
        written += static_cast<int64_t>(copied);
    }
}
