#include "common/byte_reader.h"
#include "common/output_file.h"
#include "common/progress_throttle.h"
#include "tests/support/media.h"

#include <QCoreApplication>
#include <QFile>
#include <gtest/gtest.h>
#include <random>

using testsupport::scratchDir;

namespace {
QString makeFile(const QByteArray& bytes) {
    const QString path = scratchDir() + "/data.bin";
    EXPECT_TRUE(testsupport::writeAll(path, bytes));
    return path;
}
}  // namespace

TEST(ByteReader, ReadsPastEndAsZerosAndReportsWhatCameFromTheFile) {
    ByteReader r(makeFile(QByteArray("\x12\x34\x56\x78\x9A", 5)), 64);
    ASSERT_TRUE(r.isOpen());
    EXPECT_EQ(r.size(), 5);
    EXPECT_EQ(r.u16be(0), 0x1234);
    EXPECT_EQ(r.u16le(0), 0x3412);
    EXPECT_EQ(r.u32be(1), 0x3456789Au);
    EXPECT_EQ(r.u32be(3), 0x789A0000u);  // straddles EOF
    EXPECT_EQ(r.u8(5), 0);
    EXPECT_EQ(r.u8(-1), 0);
    uint8_t buf[8];
    std::memset(buf, 0xEE, sizeof buf);
    EXPECT_EQ(r.readAt(3, buf, 8), 2u);
    EXPECT_EQ(buf[0], 0x78);
    EXPECT_EQ(buf[1], 0x9A);
    for (int i = 2; i < 8; ++i)
        EXPECT_EQ(buf[i], 0) << i;
    EXPECT_EQ(r.readAt(1000, buf, 8), 0u);
    EXPECT_EQ(buf[0], 0);
}

TEST(ByteReader, WindowedAccessMatchesTheFileEverywhere) {
    // Window smaller than the file, reads of every size at random places, crossing
    // window edges and EOF: all must equal the file's bytes (zero past it).
    std::mt19937 rng(7);
    QByteArray data(10000, '\0');
    for (auto& c : data)
        c = static_cast<char>(rng());
    ByteReader r(makeFile(data), 256);
    for (int i = 0; i < 3000; ++i) {
        const int64_t pos = int64_t(rng() % 10400) - 100;
        const size_t len = rng() % 700;
        // readAt into a dirty buffer: what lies outside the file must be written as zeros.
        std::vector<uint8_t> got(len, 0xEE);
        if (i % 2)
            got = r.bytesAt(pos, len);
        else
            r.readAt(pos, got.data(), len);
        for (size_t k = 0; k < len; ++k) {
            const int64_t p = pos + int64_t(k);
            const uint8_t want = (p >= 0 && p < data.size()) ? uint8_t(data[int(p)]) : 0;
            ASSERT_EQ(got[k], want) << "pos " << p;
        }
        if (pos >= 0) {
            ASSERT_EQ(r.u8(pos), pos < data.size() ? uint8_t(data[int(pos)]) : 0);
        }
        // A view that straddles what the window holds keeps agreeing with the file.
        const size_t view = pos >= 0 ? len % 257 : 0;
        const uint8_t* w = r.window(pos, view);
        for (size_t k = 0; k < view; ++k) {
            const int64_t p = pos + int64_t(k);
            ASSERT_EQ(w[k], (p >= 0 && p < data.size()) ? uint8_t(data[int(p)]) : 0) << "view at " << p;
        }
    }
}

// The walks of the rebuilds: from head to head, to a cluster's end and back to its first
// block, or a packet at a time while looking back at one passed. Each byte of the file is
// fetched about once, and every view holds the file's bytes.
TEST(ByteReader, WalksThatHopAndLookBackFetchEachByteAboutOnce) {
    std::mt19937 rng(11);
    QByteArray data(4 << 20, '\0');
    for (auto& c : data)
        c = static_cast<char>(rng());
    const QString path = makeFile(data);
    const auto at = [&](int64_t p) { return p < data.size() ? uint8_t(data[int(p)]) : uint8_t(0); };
    const auto same = [&](ByteReader& r, int64_t p, size_t len) {
        const uint8_t* w = r.window(p, len);
        for (size_t k = 0; k < len; ++k)
            if (w[k] != at(p + int64_t(k)))
                return false;
        return true;
    };
    {
        ByteReader r(path);
        const int64_t cluster = 1100 * 1000;
        for (int64_t c = 0; c < data.size(); c += cluster) {
            ASSERT_EQ(r.u8(c), at(c));
            ASSERT_EQ(r.u8(c + cluster), at(c + cluster));  // the end checked first
            for (int64_t p = c + 40; p < c + cluster; p += 17000)
                ASSERT_TRUE(same(r, p, 12)) << p;
        }
        EXPECT_LE(r.bytesFetched(), uint64_t(data.size()) * 13 / 10);
    }
    {
        ByteReader r(path);
        for (int64_t p = 0; p + 188 <= data.size(); p += 188) {
            ASSERT_TRUE(same(r, p, 188)) << p;
            if (p >= 16384) {
                ASSERT_EQ(r.u8(p - 16384), at(p - 16384));
            }
        }
        EXPECT_LE(r.bytesFetched(), uint64_t(data.size()) * 11 / 10);
    }
}

TEST(ByteReader, OpensReadOnlyAndRefusesMissingOrFolders) {
    const QString path = makeFile("abc");
    QFile::setPermissions(path, QFile::ReadOwner);
    ByteReader r;
    EXPECT_TRUE(r.open(path));
    EXPECT_FALSE(ByteReader().open(path + ".missing"));
    EXPECT_FALSE(ByteReader().open(scratchDir()));
}

namespace {
// The write calls this process made so far, as the system counts them.
int64_t writeCalls() {
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : io.readAll().split('\n'))
        if (line.startsWith("syscw:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
}  // namespace

// A stream of small writes (transport packets) reaches the system in large pieces, and whole.
TEST(OutputFile, SmallWritesReachTheSystemInLargePieces) {
    const QString path = scratchDir() + "/packets.bin";
    QByteArray packet(188, 'G');
    const int64_t before = writeCalls();
    ASSERT_GE(before, 0);
    {
        OutputFile out(path);
        for (int i = 0; i < 8000; ++i)
            ASSERT_TRUE(out.write(packet));
        EXPECT_TRUE(out.close());
    }
    EXPECT_LE(writeCalls() - before, 10);
    EXPECT_EQ(testsupport::readAll(path), packet.repeated(8000));
}

TEST(OutputFile, WritesPatchesAndReportsFailure) {
    const QString path = scratchDir() + "/out.bin";
    {
        OutputFile out(path);
        ASSERT_TRUE(out.isOpen());
        EXPECT_EQ(out.tell(), 0);
        out.put32be(0);
        out.write(QByteArray("mdat"));
        out.put16le(0x0102);
        EXPECT_EQ(out.tell(), 10);
        out.patch32be(0, 10);
        EXPECT_EQ(out.tell(), 10);  // a patch returns to the end
        out.put8(0xFF);
        EXPECT_EQ(out.tell(), 11);
        EXPECT_TRUE(out.close());
    }
    EXPECT_EQ(testsupport::readAll(path), QByteArray("\0\0\0\x0Amdat\x02\x01\xFF", 11));
    {
        // Reopened: read-write starts at 0 and follows seeks; appends land at the end.
        OutputFile rw(path, OutputFile::Mode::ReadWrite);
        EXPECT_EQ(rw.tell(), 0);
        EXPECT_TRUE(rw.seek(4));
        rw.write(QByteArray("MD"));
        EXPECT_EQ(rw.tell(), 6);
        EXPECT_TRUE(rw.close());
        OutputFile append(path, OutputFile::Mode::Append);
        append.tell();
        append.put16be(0x0304);
        EXPECT_EQ(append.tell(), 13);
    }
    EXPECT_EQ(testsupport::readAll(path), QByteArray("\0\0\0\x0AMDat\x02\x01\xFF\x03\x04", 13));

    OutputFile bad(scratchDir() + "/no/such/folder/x.bin");
    EXPECT_FALSE(bad.isOpen());
    EXPECT_FALSE(bad.write("x", 1));
    EXPECT_FALSE(bad.ok());
}

TEST(OutputFile, CopiesFromAReaderInsideTheSystemAndWritesOnBehindIt) {
    std::mt19937 rng(3);
    QByteArray data(300000, '\0');
    for (auto& c : data)
        c = static_cast<char>(rng());
    // Beside the output, and on another file system where there is one (the copy may then
    // be refused: what it reports copied is what the file holds).
    const QString shm = QStringLiteral("/dev/shm/corvessa-copy-%1.bin").arg(QCoreApplication::applicationPid());
    const bool haveShm = testsupport::writeAll(shm, data);
    const QStringList sources = haveShm ? QStringList{makeFile(data), shm} : QStringList{makeFile(data)};
    for (const QString& source : sources) {
        SCOPED_TRACE(source.toStdString());
        ByteReader in(source);
        const QString path = scratchDir() + "/copy.bin";
        OutputFile out(path);
        out.write(QByteArray("head"));
        const uint64_t copied = out.copyFrom(in, 1000, 200000);
        EXPECT_TRUE(copied == 200000 || (copied == 0 && source == shm)) << copied;
        EXPECT_EQ(out.tell(), 4 + int64_t(copied));
        out.write(QByteArray("tail"));
        // Past the end of the reader: only what is there.
        const uint64_t last = out.copyFrom(in, data.size() - 10, 100);
        EXPECT_LE(last, 10u);
        EXPECT_TRUE(out.close());
        EXPECT_EQ(testsupport::readAll(path), "head" + data.mid(1000, int(copied)) + "tail" + data.right(10).left(int(last)));
        OutputFile append(path, OutputFile::Mode::Append);
        EXPECT_EQ(append.copyFrom(in, 0, 100000), 0u);  // an append lands at the end: the caller writes it
    }
    QFile::remove(shm);
}

TEST(ProgressThrottle, ReportsOnPercentChangeOnly) {
    ProgressThrottle t(1'000'000, 1'000'000);
    int reports = 0;
    for (uint64_t v = 0; v <= 1'000'000; ++v)
        reports += t.shouldReport(v);
    EXPECT_EQ(reports, 101);
}
