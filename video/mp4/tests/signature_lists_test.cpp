/*
 * Runs BuildVideoUniqueTable on a file of 4-byte records and checks the list it writes and the
 * text it prints. The tests share reduce(), which prepares the input, captures standard output
 * around the call and reads the result back.
 */
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include "tests/support/builders.h"
#include "tests/support/media.h"

#include <QFileInfo>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

QByteArray record(uint32_t v) {
    QByteArray b;
    put_u32_be(b, v);
    return b;
}

struct Reduced {
    QByteArray list;
    std::string messages;
    // Asked separately because an empty list does not by itself show that the file was made.
    bool exists;
};

// A null input leaves the file unwritten, whereas an empty array writes one of zero bytes.
Reduced reduce(const QByteArray* input) {
    QVideoRepairThread t;
    t.workFolder = scratchDir() + "/Repaired";
    const QString in = streamWorkFolder(t) + "/videotext.txt";
    if (input) {
        EXPECT_TRUE(writeAll(in, *input));
    }
    testing::internal::CaptureStdout();
    const QString out = BuildVideoUniqueTable(t, in);
    const std::string messages = testing::internal::GetCapturedStdout();
    return {readAll(out), messages, QFileInfo::exists(out)};
}

}  // namespace

TEST(SignatureLists, DistinctRecordsInFirstSeenOrder) {
    const QByteArray a = record(0x65888400), b = record(0x419A2400), c = record(0x419A2401);  // c differs in its last byte
    struct Case { const char* what; QByteArray input; QByteArray expected; };
    const Case cases[] = {
        {"repeats dropped", a + b + a + c + b, a + b + c},
        {"short tail dropped", a + b + QByteArray(1, 'x'), a + b},
        {"empty", QByteArray(), QByteArray()},
    };
    for (const Case& k : cases) {
        const Reduced r = reduce(&k.input);
        EXPECT_EQ(r.list, k.expected) << k.what;
        EXPECT_EQ(r.messages, "") << k.what;
    }
}

TEST(SignatureLists, CappedAtTenThousand) {
    // The cap is 10000 records of 4 bytes, 40000 in all. With extra 0 the whole input is kept and
    // the message still appears, so reaching the cap is enough; with 5 the last 20 bytes are left
    // out.
    for (int extra : {0, 5}) {
        QByteArray input;
        for (uint32_t i = 0; i < 10000u + uint32_t(extra); ++i)
            input += record(i);
        const Reduced r = reduce(&input);
        EXPECT_EQ(r.list, input.left(40000)) << extra;
        EXPECT_EQ(r.messages, "Maximum unique sequences reached.\n") << extra;
    }
}

TEST(SignatureLists, MissingInputGivesAnEmptyList) {
    const Reduced r = reduce(nullptr);
    EXPECT_TRUE(r.exists);
    EXPECT_TRUE(r.list.isEmpty());
    EXPECT_EQ(r.messages, "Error opening file.\n");
}
