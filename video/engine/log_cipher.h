#pragma once
// Line cipher of the scan logs. Each line carries a salt byte, a CRC-16 of its payload,
// an optional zlib-compressed payload and an XOR chain under eight key bytes, framed as
// version 3 + flags and written as Base64 text.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class LogCipher {
public:
    enum CompressionMode { CompressionAuto = 0, CompressionAlways = 1, CompressionNever = 2 };
    enum IntegrityMode { ProtectionNone = 0, ProtectionChecksum = 1, ProtectionHash = 2 };
    enum Error { ErrorNoError = 0, ErrorNoKeySet = 1, ErrorUnknownVersion = 2, ErrorIntegrityFailed = 3 };

    enum Flag : uint8_t { FlagCompression = 0x01, FlagChecksum = 0x02, FlagHash = 0x04 };
    static constexpr uint8_t kVersion = 0x03;
    // Shorter lines (every frame line of a scan log) are stored as they are in the automatic
    // mode: zlib's framing eats what deflate could save on them, and a compressor set up per
    // line costed more than the rest of a container rebuild.
    static constexpr int kShortestCompressed = 128;

    explicit LogCipher(uint64_t key);

    // The key every writer and reader of the engine's logs uses. It comes from the
    // program's settings ("ScanLogKey"); the value there defaults to the built-in one.
    static uint64_t engineKey();
    static constexpr uint64_t kDefaultEngineKey = 0x3A7C91E45B0D26F8ULL;

    QString encryptText(const QString& plain);
    QByteArray encryptBytes(const QByteArray& plain);
    QString decryptText(const QString& cipherText);
    QByteArray decryptBytes(const QByteArray& cipher);

    void setCompressionMode(CompressionMode mode) { compressionMode = mode; }
    void setIntegrityMode(IntegrityMode mode) { integrityMode = mode; }
    Error lastErrorCode() const { return static_cast<Error>(lastError); }
    // Tests inject the salt to get repeatable cipher texts.
    void setSaltSource(std::function<uint8_t()> source) { saltSource = std::move(source); }

    // The X.25 CRC-16 that the checksum flag stores (qChecksum's ISO 3309 form).
    static uint16_t crc16(const QByteArray& data);

private:
    void spreadKey();

    uint64_t key;
    std::vector<uint8_t> keyBytes;
    int compressionMode = CompressionAuto;
    int integrityMode = ProtectionChecksum;
    int lastError = ErrorNoError;
    std::function<uint8_t()> saltSource;
    uint32_t saltState;
};
