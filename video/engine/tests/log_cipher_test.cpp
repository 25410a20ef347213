#include "video/engine/log_cipher.h"

#include <QSet>
#include <gtest/gtest.h>

namespace {
constexpr uint64_t kKey = 0x0123456789ABCDEFULL;

LogCipher fixedSalt(uint8_t salt) {
    LogCipher c(kKey);
    c.setSaltSource([salt] { return salt; });
    return c;
}
}  // namespace

TEST(LogCipher, RoundTripsLinesAndSaltsEachOne) {
    LogCipher c(LogCipher::engineKey());
    for (const QString& line : {QStringLiteral("AVC(Vide) at = 123456789012 Size = 4321"),
                                QStringLiteral("Zero(Zero) at = 0 Size = 0"), QString::fromUtf8("ÄÖÜ 日本"),
                                QString(500, QLatin1Char('x'))}) {
        const QString a = c.encryptText(line);
        EXPECT_EQ(c.decryptText(a), line);
        EXPECT_EQ(c.lastErrorCode(), LogCipher::ErrorNoError);
    }
    // Two encryptions of one line differ unless the salts collide; over 8 tries some must differ.
    QSet<QString> texts;
    for (int i = 0; i < 8; ++i)
        texts.insert(c.encryptText("same line"));
    EXPECT_GT(texts.size(), 1);
}

TEST(LogCipher, Crc16IsTheX25Checksum) {
    EXPECT_EQ(LogCipher::crc16("123456789"), 0x906E);
    EXPECT_EQ(LogCipher::crc16(QByteArray()), 0x0000);
}

TEST(LogCipher, GoldenVectorWithInjectedSalt) {
    // "AB" uncompressed with checksum: body = salt, crc(hi, lo), 'A', 'B', then the chain.
    LogCipher c = fixedSalt(0x5A);
    const QByteArray cipher = c.encryptBytes("AB");
    const uint16_t crc = LogCipher::crc16("AB");
    const uint8_t body[5] = {0x5A, uint8_t(crc >> 8), uint8_t(crc), 'A', 'B'};
    QByteArray expected("\x03\x02", 2);
    uint8_t chain = 0;
    for (int i = 0; i < 5; ++i) {
        const uint8_t c8 = body[i] ^ uint8_t(kKey >> (8 * i)) ^ chain;
        expected.append(char(c8));
        chain = c8;
    }
    EXPECT_EQ(cipher.toHex(), expected.toHex());
    // Pinned text, so a change of framing, key order or checksum shows.
    EXPECT_EQ(fixedSalt(0x00).encryptText("AVC"), QStringLiteral("AwLvTzryw8U="));
}

TEST(LogCipher, EmptyLineGivesEightCharacters) {
    LogCipher c(kKey);
    const QString text = c.encryptText(QString());
    EXPECT_EQ(text.size(), 8);
    EXPECT_TRUE(c.decryptText(text).isEmpty());
    EXPECT_EQ(c.lastErrorCode(), LogCipher::ErrorNoError);
}

TEST(LogCipher, LengthFollowsTheStoredForm) {
    // Incompressible short line: L + 5 cipher bytes, 4 * ceil((L + 5) / 3) characters.
    LogCipher c(kKey);
    const QString line = QStringLiteral("AAC(soun) at = 77 Size = 371");
    EXPECT_EQ(c.encryptText(line).size(), 4 * ((line.size() + 5 + 2) / 3));
}

TEST(LogCipher, ToleratesLineBreaksAndSpaces) {
    LogCipher c(kKey);
    const QString text = c.encryptText("frame line");
    EXPECT_EQ(c.decryptText(text + "\r\n"), "frame line");
    QString spaced = text;
    spaced.insert(4, "  ");
    EXPECT_EQ(c.decryptText(spaced), "frame line");
}

TEST(LogCipher, RejectsWhatIsNotACipherText) {
    LogCipher c(kKey);
    // Plain lines give the version error.
    EXPECT_TRUE(c.decryptText("FrameWidth = 1920").isEmpty());
    EXPECT_EQ(c.lastErrorCode(), LogCipher::ErrorUnknownVersion);

    // Too short: silent, error left as it was.
    EXPECT_TRUE(c.decryptBytes(QByteArray("\x03\x02", 2)).isEmpty());
    EXPECT_EQ(c.lastErrorCode(), LogCipher::ErrorUnknownVersion);

    // Version byte 2 or 4 with an otherwise valid body.
    const QByteArray cipher = c.encryptBytes("payload");
    for (char version : {'\x02', '\x04'}) {
        QByteArray wrong = cipher;
        wrong[0] = version;
        EXPECT_TRUE(c.decryptBytes(wrong).isEmpty());
        EXPECT_EQ(c.lastErrorCode(), LogCipher::ErrorUnknownVersion);
    }
}

TEST(LogCipher, TamperingFailsTheChecksum) {
    LogCipher c(kKey);
    c.setCompressionMode(LogCipher::CompressionNever);
    const QByteArray cipher = c.encryptBytes("AVC(Vide) at = 1 Size = 2");
    for (int i = 2; i < cipher.size(); ++i) {
        QByteArray t = cipher;
        t[i] = char(t[i] ^ 0x10);
        EXPECT_TRUE(c.decryptBytes(t).isEmpty()) << i;
        if (i > 2) {  // the salt byte's change reaches the first checksum byte
            EXPECT_EQ(c.lastErrorCode(), LogCipher::ErrorIntegrityFailed) << i;
        }
    }
}

TEST(LogCipher, ChecksumWinsWhenBothIntegrityFlagsAreSet) {
    LogCipher c = fixedSalt(1);
    QByteArray cipher = c.encryptBytes("xyz");
    cipher[1] = char(0x06);  // flags claim checksum and digest; only the checksum is read
    EXPECT_EQ(c.decryptBytes(cipher), QByteArray("xyz"));
}

TEST(LogCipher, HashModeAndCompressionRoundTrip) {
    LogCipher c(kKey);
    c.setIntegrityMode(LogCipher::ProtectionHash);
    c.setCompressionMode(LogCipher::CompressionAlways);
    const QByteArray cipher = c.encryptBytes("hash me");
    EXPECT_EQ(uint8_t(cipher[1]), LogCipher::FlagHash | LogCipher::FlagCompression);
    EXPECT_EQ(c.decryptBytes(cipher), QByteArray("hash me"));
    // Auto mode compresses what shrinks.
    LogCipher autoMode(kKey);
    const QByteArray big = autoMode.encryptBytes(QByteArray(400, 'a'));
    EXPECT_TRUE(uint8_t(big[1]) & LogCipher::FlagCompression);
    EXPECT_LT(big.size(), 100);
    EXPECT_EQ(autoMode.decryptBytes(big), QByteArray(400, 'a'));
}

TEST(LogCipher, KeyByteOrderMatters) {
    LogCipher a = fixedSalt(9);
    LogCipher swapped(0xEFCDAB8967452301ULL);
    swapped.setSaltSource([] { return uint8_t(9); });
    EXPECT_NE(a.encryptBytes("line"), swapped.encryptBytes("line"));
    EXPECT_TRUE(swapped.decryptBytes(a.encryptBytes("line")).isEmpty());
}

TEST(LogCipher, AutomaticModeCompressesOnlyLongLines) {
    // A frame line stays as it is even where deflate would win a few bytes; a long one is packed.
    LogCipher c = fixedSalt(0x11);
    const QByteArray shortLine(100, 'x');
    const QByteArray longLine(500, 'x');
    EXPECT_EQ(uint8_t(c.encryptBytes(shortLine)[1]), LogCipher::FlagChecksum);
    const QByteArray packed = c.encryptBytes(longLine);
    EXPECT_EQ(uint8_t(packed[1]), LogCipher::FlagChecksum | LogCipher::FlagCompression);
    EXPECT_LT(packed.size(), longLine.size());
    EXPECT_EQ(c.decryptBytes(packed), longLine);
}
