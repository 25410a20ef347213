#include "common/copy_range.h"
#include "tests/support/media.h"

#include <QFile>
#include <gtest/gtest.h>
#include <atomic>
#include <chrono>
#include <future>
#include <random>

using testsupport::scratchDir;

namespace {

QByteArray randomBytes(int n) {
    std::mt19937 rng(7);
    QByteArray data(n, '\0');
    for (auto& c : data)
        c = static_cast<char>(rng());
    return data;
}

QString makeSource(const QByteArray& bytes) {
    const QString path = scratchDir() + "/source.bin";
    EXPECT_TRUE(testsupport::writeAll(path, bytes));
    return path;
}

}  // namespace

// A stop asked while spans still wait in the queue ends the copy there: finish() returns
// without writing them, and the copier says where the output stops holding what was queued.
TEST(SpanCopier, StopLeavesQueuedSpansUnwritten) {
    const QByteArray data = randomBytes(1 << 20);
    const QString source = makeSource(data);
    const QString path = scratchDir() + "/out.bin";
    OutputFile out(path);
    std::promise<void> queued;
    std::shared_future<void> allQueued = queued.get_future().share();
    std::atomic<int> asked{0};
    // The worker's first question waits until every span is queued, so the stop comes
    // while they all wait; a test that waits has a deadline.
    auto stop = [&] {
        ++asked;
        return allQueued.wait_for(std::chrono::seconds(20)) == std::future_status::ready;
    };
    constexpr int kSpans = 64;
    constexpr int kSpan = 4096;
    {
        SpanCopier copier(source, out, stop);
        for (int k = 0; k < kSpans; ++k)
            copier.copy(int64_t(k) * 2 * kSpan, kSpan);  // apart, so none are joined
        EXPECT_EQ(copier.position(), int64_t(kSpans) * kSpan);
        queued.set_value();
        copier.finish();
        EXPECT_EQ(copier.brokenAt(), 0);
    }
    EXPECT_GE(asked.load(), 1);
    EXPECT_TRUE(out.close());
    EXPECT_EQ(QFile(path).size(), 0);
}

// Without a stop every span goes out in order, joined where they follow one another.
TEST(SpanCopier, WritesEverySpanInOrder) {
    const QByteArray data = randomBytes(1 << 20);
    const QString source = makeSource(data);
    const QString path = scratchDir() + "/out.bin";
    OutputFile out(path);
    out.write(QByteArray("head"));
    QByteArray expected("head");
    {
        SpanCopier copier(source, out, [] { return false; });
        const std::pair<int, int> spans[] = {{100, 10}, {110, 300000}, {500000, 7}, {0, 70000}, {900000, 148576}};
        for (const auto& [from, n] : spans) {
            copier.copy(from, uint64_t(n));
            expected += data.mid(from, n);
        }
        copier.finish();
        EXPECT_EQ(copier.brokenAt(), -1);
    }
    EXPECT_TRUE(out.close());
    EXPECT_EQ(testsupport::readAll(path), expected);
}

// A span far longer than a piece of the system copy sees the stop between its pieces.
TEST(AppendSpan, LongSpanStopsBetweenPieces) {
    const QString source = scratchDir() + "/sparse.bin";
    {
        QFile f(source);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly) && f.resize(64 << 20));
    }
    ByteReader in(source);
    OutputFile out(scratchDir() + "/out.bin");
    int asked = 0;
    const uint64_t copied = appendSpan(in, 0, 64 << 20, out, 256 * 1024, [&] { return ++asked > 1; });
    EXPECT_GT(copied, 0u);
    EXPECT_LT(copied, uint64_t(64) << 20);
    EXPECT_EQ(out.tell(), int64_t(copied));
}

// A file that shrinks after it was opened (a card pulled during the repair): only the
// bytes it still gave are written, never zeros in place of the rest, and the reader and
// the copier say where they ran out. Spans through the system copy and through the window.
TEST(AppendSpan, FileThatShrinksGivesOnlyItsBytes) {
    const QByteArray data = randomBytes(1 << 20);
    for (const int span : {1000, 300000}) {
        SCOPED_TRACE(span);
        const QString source = makeSource(data);
        ByteReader in(source);
        const QString path = scratchDir() + "/out.bin";
        OutputFile out(path);
        ASSERT_TRUE(QFile::resize(source, 600000));
        const int64_t from = 600000 - span / 2;
        EXPECT_EQ(appendSpan(in, from, uint64_t(span), out, 4096), uint64_t(span / 2));
        EXPECT_EQ(in.lostFrom(), 600000);
        ASSERT_TRUE(out.close());
        EXPECT_EQ(testsupport::readAll(path), data.mid(int(from), span / 2));

        ASSERT_TRUE(testsupport::writeAll(source, data));
        OutputFile out2(path);
        SpanCopier copier(source, out2, [] { return false; });
        ASSERT_TRUE(QFile::resize(source, 600000));
        copier.copy(0, 1000);
        copier.copy(from, uint64_t(span));
        copier.copy(700000, 10);  // after the break: never written
        copier.finish();
        EXPECT_EQ(copier.brokenAt(), 1000 + span / 2);
        ASSERT_TRUE(out2.close());
        EXPECT_EQ(QFile(path).size(), 1000 + span / 2);
    }
}

// Spans that follow one another in the input reach the output as one copy (the stop is
// asked once per copy), in the order given.
TEST(SpanJoin, CopiesSpansThatFollowOneAnotherAsOne) {
    const QByteArray data = randomBytes(1 << 20);
    ByteReader in(makeSource(data));
    const QString path = scratchDir() + "/out.bin";
    OutputFile out(path);
    int asked = 0;
    SpanJoin join(in, out, [&asked] { return ++asked < 0; });
    QByteArray expected;
    std::vector<std::pair<int, int>> spans;
    for (int k = 0; k < 1000; ++k)
        spans.emplace_back(k * 100, 100);
    spans.insert(spans.end(), {{500000, 7}, {0, 70000}, {700000, 10}});
    for (const auto& [from, n] : spans) {
        EXPECT_TRUE(join.append(from, uint64_t(n)));
        expected += data.mid(from, n);
    }
    EXPECT_TRUE(join.flush());
    EXPECT_EQ(asked, 4);
    EXPECT_TRUE(out.close());
    EXPECT_EQ(testsupport::readAll(path), expected);
}
