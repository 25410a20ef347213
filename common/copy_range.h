#pragma once
// Appends ranges of a read-only input to an output file, a window at a time. Bytes past
// the input's end read as zero, as every reader of damaged files expects; callers that
// must not go past the end bound the length first.
#include "common/byte_reader.h"
#include "common/output_file.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// False when a write failed or stopRequested() said so before the range was done.
bool appendRange(ByteReader& in, int64_t pos, uint64_t length, OutputFile& out,
                 const std::function<bool()>& stopRequested = {});

// Appends count bytes of in from pos to out: inside the system where the span is large
// and the file systems allow it (its bytes need not pass through the program), else
// through the reader's window, block bytes at a time. A long span goes in pieces, and
// stopRequested() is asked before each. Returns how many bytes reached out: fewer than
// count after a stop, a failed write, or a file that gave fewer bytes than it held when it
// was opened (nothing the file did not give is written).
uint64_t appendSpan(ByteReader& in, int64_t pos, uint64_t count, OutputFile& out, size_t block,
                    const std::function<bool()>& stopRequested = {});

// Appends spans of one input to an output in the order given, spans that follow one
// another in the input as one, so that long stretches go through appendSpan whole. The
// caller writes to the output only after flush(), and bounds the spans to the input.
class SpanJoin {
public:
    SpanJoin(ByteReader& in, OutputFile& out, std::function<bool()> stopRequested = {})
        : in_(in), out_(out), stopRequested_(std::move(stopRequested)) {}
    // Copies what was gathered first when this span does not follow it. False when that
    // copy fell short.
    bool append(int64_t pos, uint64_t count);
    // Copies what was gathered. False when any span did not reach the output whole.
    bool flush();

private:
    ByteReader& in_;
    OutputFile& out_;
    std::function<bool()> stopRequested_;
    int64_t from_ = 0;
    uint64_t count_ = 0;
};

// Copies spans of a file to the end of an output on a thread of its own, in the order
// given, so a scan reads on while the system writes. Spans that follow one another in the
// source are copied as one. Only this thread writes the output until finish() returns.
// A stop leaves the spans still queued unwritten, and so does a span that could not be
// copied whole: brokenAt() then tells where the output stops holding what was queued.
class SpanCopier {
public:
    SpanCopier(const QString& source, OutputFile& out, std::function<bool()> stopRequested);
    ~SpanCopier() { finish(); }
    SpanCopier(const SpanCopier&) = delete;
    SpanCopier& operator=(const SpanCopier&) = delete;

    // Where the next span lands in the output (as though every span queued is written).
    int64_t position() const { return position_; }
    void copy(int64_t from, uint64_t count);
    // Waits until every span is written, or the copy stopped or broke.
    void finish();
    // The output position from which the queued bytes are missing (a stop, a short read, a
    // failed write); -1 while every span went out whole. Valid after finish().
    int64_t brokenAt() const { return brokenAt_; }

private:
    static constexpr size_t kWindow = 512 * 1024;
    static constexpr size_t kMostWaiting = 4096;
    void work();

    ByteReader in_;
    OutputFile& out_;
    std::function<bool()> stopRequested_;
    int64_t position_;
    int64_t brokenAt_ = -1;
    std::mutex mutex_;
    std::condition_variable ready_;
    std::condition_variable room_;
    std::deque<std::pair<int64_t, uint64_t>> spans_;
    bool done_ = false;
    bool quit_ = false;  // the worker gave up: further spans are not queued
    std::thread worker_;
};
