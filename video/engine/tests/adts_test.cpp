/*
 * Checks the ADTS header builder, the parser that measures a raw AAC block, and the Huffman
 * codebook decoder under that parser. The builder takes its rate and channel count from globals
 * and leaves its result in a global byte array, so each test sets those globals before it builds.
 * The parser is held against real encodes, whose ADTS lengths tell where each block ends, and then
 * against random bytes. The decoder's table lookup is compared with its tree walk, in both the
 * entry found and the bits consumed.
 */
#include "video/engine/adts.h"
#include "video/engine/aac_books.h"
#include "video/engine/video_state.h"
#include "tests/support/media.h"

#include <QByteArray>

#include <gtest/gtest.h>
#include <vector>

namespace {
// Copies the seven shared bytes, so a header kept by a test survives the next build. As ints they
// print as numbers when a comparison fails.
std::vector<int> header() { return {adtsHeaderBytes, adtsHeaderBytes + 7}; }
}  // namespace

TEST(Adts, HeaderVectors) {
    struct Case { int rate, channels; uint32_t n; std::vector<int> bytes; };
    // The 13-bit length counts the 7 header bytes too. For n=371 it is 378, split 00, 00101111 and
    // 010 over bytes 3 to 5, which gives 80 2F 5F. 8184 + 7 = 8191 sets all 13 bits, the most the
    // field holds. Seven channels (111) straddle bytes 2 and 3: the 1 ending 0x41 and the 11
    // opening 0xC0.
    const Case cases[] = {
        {48000, 2, 371, {0xFF, 0xF1, 0x4C, 0x80, 0x2F, 0x5F, 0xFC}},
        {44100, 2, 0, {0xFF, 0xF1, 0x50, 0x80, 0x00, 0xFF, 0xFC}},
        {44100, 1, 8184, {0xFF, 0xF1, 0x50, 0x43, 0xFF, 0xFF, 0xFC}},
        {7350, 0, 10, {0xFF, 0xF1, 0x70, 0x00, 0x02, 0x3F, 0xFC}},  // channel_configuration 000
        {96000, 7, 100, {0xFF, 0xF1, 0x41, 0xC0, 0x0D, 0x7F, 0xFC}},
    };
    for (const Case& c : cases) {
        audioSampleRate = c.rate;
        audioChannelCount = c.channels;
        ASSERT_TRUE(BuildAdtsHeader(c.n)) << c.rate;
        EXPECT_EQ(header(), c.bytes) << c.rate << " Hz " << c.channels << " ch n=" << c.n;
    }
}

TEST(Adts, FrameSizeChangesOnlyTheLengthBytes) {
    audioSampleRate = 48000;
    audioChannelCount = 2;
    ASSERT_TRUE(BuildAdtsHeader(100));
    const std::vector<int> a = header();
    ASSERT_TRUE(BuildAdtsHeader(5000));
    const std::vector<int> b = header();
    // Rate and channels stay the same, so only bytes 3 to 5 may differ: length 107 gives 80 0D 7F,
    // length 5007 gives 82 71 FF.
    for (int i : {0, 1, 2, 6})
        EXPECT_EQ(a[i], b[i]) << i;
    EXPECT_NE(std::vector<int>(a.begin() + 3, a.begin() + 6), std::vector<int>(b.begin() + 3, b.begin() + 6));
}

TEST(Adts, ParametersNoHeaderCanCarryAreRefused) {
    audioSampleRate = 48000;
    audioChannelCount = 2;
    ASSERT_TRUE(BuildAdtsHeader(10));
    // A valid header has to stand in the array first, or the comparison after each refusal would
    // prove nothing.
    const std::vector<int> before = header();
    for (auto [rate, channels] : {std::pair{12345, 2}, {48000, 8}, {0, 2}, {48000, -1}}) {
        audioSampleRate = rate;
        audioChannelCount = channels;
        EXPECT_FALSE(adtsParametersValid()) << rate << " " << channels;
        EXPECT_FALSE(BuildAdtsHeader(10));
        EXPECT_EQ(header(), before);  // nothing malformed is left behind
    }
    // Valid parameters are restored so that the size alone can cause the next refusal.
    audioSampleRate = 48000;
    audioChannelCount = 2;
    EXPECT_FALSE(BuildAdtsHeader(kMaxAdtsPayload + 1));
    EXPECT_EQ(aacSampleRateBits().size(), 13u);
    EXPECT_EQ(aacSampleRateBits().at(96000), "0000");
    EXPECT_EQ(aacSampleRateBits().at(7350), "1100");
}

TEST(Adts, BitTextHelpers) {
    EXPECT_EQ(ToBinaryString(5, 3), "101");
    EXPECT_EQ(ToBinaryString(0, 3), "000");
    EXPECT_EQ(ToBinaryString(9, 3), "1001");  // never cut
    // A negative value gives as many zeros as the width asks for, not a two's complement pattern.
    EXPECT_EQ(ToBinaryString(-4, 2), "00");
    EXPECT_EQ(BuildBitStringHexMap("00010010"), "12");
    // Each group of four bits becomes one hex digit, with a space between pairs, so twelve bits
    // end in a lone digit.
    EXPECT_EQ(BuildBitStringHexMap("101011110001"), "AF 1");
    EXPECT_EQ(BuildBitStringHexMap(QString(56, QLatin1Char('1'))), "FF FF FF FF FF FF FF");
}

// --- The raw-data-block parser on real encodes

namespace {

// The raw data blocks of an ADTS stream (header without CRC).
std::vector<QByteArray> adtsFrames(const QByteArray& s) {
    std::vector<QByteArray> frames;
    for (int p = 0; p + 7 <= s.size();) {
        const auto* b = reinterpret_cast<const uint8_t*>(s.constData() + p);
        // The length spans the last two bits of byte 3, all of byte 4 and the top three bits of
        // byte 5, and it includes the header.
        const int length = (b[3] & 3) << 11 | b[4] << 3 | b[5] >> 5;
        // The mask tests the low sync bits and the two layer bits and ignores the rest of the
        // byte. A length under 7 could not even cover the header, and 0 would keep the loop in
        // place forever. The first bad header ends the walk, and the frames found so far are
        // returned.
        if (b[0] != 0xFF || (b[1] & 0xF6) != 0xF0 || length < 7 || p + length > s.size())
            break;
        frames.push_back(s.mid(p + 7, length - 7));
        p += length;
    }
    return frames;
}

size_t blockLength(const QByteArray& b, int channels, int rate) {
    return aacBlockLength(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()), channels, rate);
}

}  // namespace

TEST(AacBlock, EveryFrameOfRealEncodesParsesToItsOwnEnd) {
    struct Case { const char* recipe; int rate, channels; };
    const Case cases[] = {{"sp_aac_44100_1_256k.aac", 44100, 1}, {"sp_aac_48000_2_96k.aac", 48000, 2},
                          {"sp_aac_44100_2_192k.aac", 44100, 2}, {"sp_aac_48000_1_128k.aac", 48000, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.recipe);
        const std::vector<QByteArray> frames = adtsFrames(testsupport::readAll(testsupport::media(c.recipe)));
        // Without a minimum, an unreadable or badly split file would pass with nothing checked.
        ASSERT_GT(frames.size(), 100u);
        const AacFrameStart start(c.channels);
        int whole = 0, joined = 0, cut = 0, otherLayout = 0, begins = 0;
        // The last frame has no successor to be joined with, so it is left out here and in the
        // expected count n.
        for (size_t i = 0; i + 1 < frames.size(); ++i) {
            const QByteArray& f = frames[i];
            whole += blockLength(f, c.channels, c.rate) == size_t(f.size());
            // Two frames back to back: the first ends where it ends, never with the second.
            joined += blockLength(f + frames[i + 1], c.channels, c.rate) == size_t(f.size());
            cut += blockLength(f.left(f.size() - 1), c.channels, c.rate) == 0;
            // 3 - channels swaps mono and stereo; a block must not parse under the other layout.
            otherLayout += blockLength(f, 3 - c.channels, c.rate) == 0;
            // Every frame begins as a frame, short windows and their grouping included.
            const QByteArray padded = f + QByteArray(int(AacFrameStart::kBytes), '\0');
            // The zeros appended above guarantee at least kBytes readable bytes even for a very
            // short frame.
            begins += start.key(reinterpret_cast<const uint8_t*>(padded.constData())) != AacFrameStart::kNone;
        }
        const int n = int(frames.size()) - 1;
        EXPECT_EQ(whole, n);
        EXPECT_EQ(joined, n);
        EXPECT_EQ(cut, n);
        EXPECT_EQ(otherLayout, n);
        EXPECT_EQ(begins, n);
    }
}

TEST(AacBlock, RandomBytesAndEdgesNeverParseOrOverrun) {
    // The fixed seed makes every run see the same bytes, so a failure can be repeated.
    uint32_t seed = 12345;
    std::vector<uint8_t> bytes(4096);
    int accepted = 0;
    for (int round = 0; round < 2000; ++round) {
        for (uint8_t& b : bytes)
            b = uint8_t((seed = seed * 1103515245u + 12345u) >> 16);
        // n runs from 0 to 4095, so empty input can occur as well.
        const size_t n = (seed >> 8) % bytes.size();
        // Only the first n bytes are handed over: a read past them would be caught by ASan.
        std::vector<uint8_t> exact(bytes.begin(), bytes.begin() + std::ptrdiff_t(n));
        const size_t length = aacBlockLength(exact.data(), exact.size(), 1 + int(round % 2), 48000);
        EXPECT_LE(length, n);
        accepted += length > 0;
    }
    EXPECT_LT(accepted, 40);  // a stray parse is rare; the callers' other checks carry the rest
    EXPECT_EQ(aacBlockLength(nullptr, 0, 2, 48000), 0u);
    // The top three bits, 111, are the END element's id.
    const uint8_t end[] = {0xE0};  // END alone: no channel element for the layout
    EXPECT_EQ(aacBlockLength(end, 1, 2, 48000), 0u);
    // An unlisted rate and a channel count of zero must give 0 whatever the bytes hold.
    EXPECT_EQ(aacBlockLength(bytes.data(), bytes.size(), 2, 12345), 0u);
    EXPECT_EQ(aacBlockLength(bytes.data(), bytes.size(), 0, 48000), 0u);
}

// --- The codebooks' table lookup against the plain walk down the tree

namespace {

// Bits written most significant first into a byte buffer.
struct BitWriter {
    std::vector<uint8_t> bytes;
    size_t bits = 0;
    // Only the low n bits of value are used, and n = 0 writes nothing. In an empty writer put(5,
    // 3) leaves the single byte 0xA0.
    void put(uint32_t value, int n) {
        for (int i = n - 1; i >= 0; --i, ++bits) {
            if (bits % 8 == 0)
                bytes.push_back(0);
            bytes.back() |= uint8_t((value >> i & 1) << (7 - bits % 8));
        }
    }
};

}  // namespace

TEST(AacBook, EveryCodewordAtEveryBitOffsetDecodesToItsEntry) {
    uint32_t seed = 99;
    auto random = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    for (int b = 0; b <= 11; ++b) {
        const aac::Book& book = aac::book(b);
        for (size_t e = 0; e < book.size(); ++e) {
            const aac::Code& code = book.codes()[e];
            SCOPED_TRACE(testing::Message() << "book " << b << " entry " << e);
            for (int offset = 0; offset < 8; ++offset) {
                // Behind the codeword: more bits, or the end of the bytes right there.
                for (int tail : {0, 80}) {
                    BitWriter w;
                    w.put(random(), offset);
                    w.put(code.code, code.length);
                    const size_t end = w.bits;
                    for (int i = 0; i < tail; i += 16)
                        w.put(random(), 16);
                    const size_t whole = tail ? w.bytes.size() : w.bits / 8;  // a partial last byte is cut
                    // A codeword ending inside a byte still needs that byte: 3 offset bits and a
                    // 4-bit codeword end at bit 7, so whole is 0 and n becomes 1.
                    const size_t n = end <= whole * 8 ? whole : w.bytes.size();
                    aac::BlockBits byTable(w.bytes.data(), n), byTree(w.bytes.data(), n);
                    byTable.skip(size_t(offset));
                    byTree.skip(size_t(offset));
                    // Comparing addresses pins the exact entry in the book, not just an equal
                    // code.
                    EXPECT_EQ(book.decode(byTable), &code);
                    EXPECT_EQ(book.walk(byTree), &code);
                    EXPECT_EQ(byTable.used(), end);
                    EXPECT_EQ(byTree.used(), end);
                }
                // One bit short: no codeword, and the reader has failed.
                BitWriter cut;
                cut.put(0, offset);
                // Dropping the last bit leaves a proper prefix, which in a prefix-free code is
                // never a codeword itself.
                cut.put(code.code >> 1, code.length - 1);
                // The reader's end is set in bytes, so the cut is exact only on a byte boundary;
                // elsewhere the zero bits filling the last byte could complete a codeword.
                if (cut.bits % 8 == 0) {
                    aac::BlockBits bits(cut.bytes.data(), cut.bytes.size());
                    bits.skip(size_t(offset));
                    EXPECT_EQ(book.decode(bits), nullptr);
                    EXPECT_FALSE(bits.ok());
                }
            }
        }
    }
}

TEST(AacBook, RandomBitsReadAndDecodeAsBitByBit) {
    uint32_t seed = 7;
    auto random = [&] { return (seed = seed * 1103515245u + 12345u) >> 16; };
    std::vector<uint8_t> bytes(64);
    for (int round = 0; round < 4000; ++round) {
        for (uint8_t& v : bytes)
            v = uint8_t(random());
        const size_t n = random() % 24;  // short buffers: every read meets the end
        // The start may equal 8 * n, where the reader stands at the very end and the first read of
        // any width above 0 must fail.
        const size_t start = random() % (8 * n + 1);
        // Field reads of every width against single bits.
        aac::BlockBits fields(bytes.data(), n), single(bytes.data(), n);
        fields.skip(start);
        single.skip(start);
        while (fields.ok()) {
            // Widths run from 0 to 32, both ends included.
            const int width = int(random() % 33);
            uint32_t expected = 0;
            for (int i = 0; i < width; ++i)
                expected = expected << 1 | single.read(1);
            const uint32_t got = fields.read(width);
            ASSERT_EQ(fields.ok(), single.ok()) << "round " << round;
            if (single.ok()) {
                ASSERT_EQ(got, expected) << "round " << round << " width " << width;
            }
            // Checked after a failing read too: both readers must report the same position once
            // the bits have run out.
            ASSERT_EQ(fields.used(), single.used());
        }
        // Codewords one after another until the bits end, in every book.
        const int b = round % 12;
        aac::BlockBits byTable(bytes.data(), n), byTree(bytes.data(), n);
        for (;;) {
            const aac::Code* a = aac::book(b).decode(byTable);
            const aac::Code* c = aac::book(b).walk(byTree);
            // Also holds at the end, where both must return null on the same codeword.
            ASSERT_EQ(a, c) << "round " << round << " book " << b;
            if (!a)
                break;
            ASSERT_EQ(byTable.used(), byTree.used());
        }
        // Null must have come from running out of bits, so the reader has to report failure.
        EXPECT_FALSE(byTable.ok());
    }
}
