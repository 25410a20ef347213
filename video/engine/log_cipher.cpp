/*
 * Turns log text into Base64 cipher lines and back under one 64-bit key. On the way out,
 * encryptBytes compresses the payload where that pays, puts a check value and then a salt byte
 * before it, and chains the result by XOR. On the way back, decryptBytes undoes these steps in
 * reverse order, led by the flags byte of the line and not by the modes set on the object, so a
 * reader needs just the same key.
 */
#include "video/engine/log_cipher.h"

#include "platform/settings_store.h"

#include <QCryptographicHash>
#include <QDateTime>
#include <QDebug>
#include <QMutex>

LogCipher::LogCipher(uint64_t k) : key(k) {
    // Reseeded per object from the clock, as each scan step makes its own cipher.
    saltState = static_cast<uint32_t>(QDateTime::currentMSecsSinceEpoch() & 0xFFFF) | 1u;
    spreadKey();
}

// The setting is read once per process and the cached value handed out afterwards; the lock keeps
// threads that call at once from loading it twice.
uint64_t LogCipher::engineKey() {
    static QMutex mutex;
    static bool loaded = false;
    static uint64_t value = kDefaultEngineKey;
    QMutexLocker lock(&mutex);
    if (!loaded) {
        auto settings = platform::openSettings(platform::kQuorrinKey);
        bool ok = false;
        const QString text = settings->value(QStringLiteral("ScanLogKey")).toString();
        // Hexadecimal text. Absent or malformed text leaves ok false, so the default stays in
        // force and is written back to the settings.
        const uint64_t fromSettings = text.toULongLong(&ok, 16);
        if (ok)
            value = fromSettings;
        else
            settings->setValue(QStringLiteral("ScanLogKey"), QString::number(kDefaultEngineKey, 16));
        loaded = true;
    }
    return value;
}

// Lowest byte first: a key of 0x0102030405060708 spreads to 08 07 06 05 04 03 02 01. The order is
// part of the line format.
void LogCipher::spreadKey() {
    keyBytes.clear();
    keyBytes.resize(8);
    for (int j = 0; j < 8; ++j)
        keyBytes[j] = static_cast<uint8_t>((key >> (8 * j)) & 0xFF);
}

// Works from the low bit up, so 0x8408 is the polynomial 0x1021 with its bits reversed. Empty data
// gives 0, the inverse of the untouched start value.
uint16_t LogCipher::crc16(const QByteArray& data) {
    uint16_t crc = 0xFFFF;
    for (char ch : data) {
        crc ^= static_cast<uint8_t>(ch);
        for (int b = 0; b < 8; ++b)
            crc = (crc & 1) ? static_cast<uint16_t>((crc >> 1) ^ 0x8408) : static_cast<uint16_t>(crc >> 1);
    }
    return static_cast<uint16_t>(~crc);
}

QString LogCipher::encryptText(const QString& plain) {
    return QString::fromLatin1(encryptBytes(plain.toUtf8()).toBase64());
}

QString LogCipher::decryptText(const QString& cipherText) {
    // Base64 decoding in Qt skips characters outside the alphabet (line breaks, spaces).
    const QByteArray plain = decryptBytes(QByteArray::fromBase64(cipherText.toLatin1()));
    return QString::fromUtf8(plain.constData(), plain.size());
}

QByteArray LogCipher::encryptBytes(const QByteArray& plain) {
    if (keyBytes.empty()) {
        qWarning().noquote() << "No key set.";
        lastError = ErrorNoKeySet;
        return {};
    }
    uint8_t flags = 0;
    QByteArray payload = plain;
    if (compressionMode == CompressionAlways) {
        payload = qCompress(plain, 9);
        flags |= FlagCompression;
    } else if (compressionMode == CompressionAuto && plain.size() >= kShortestCompressed) {
        const QByteArray compressed = qCompress(plain, 9);
        // A tie keeps the plain payload, which spares the reader the inflating.
        if (compressed.size() < plain.size()) {
            payload = compressed;
            flags |= FlagCompression;
        }
    }

    QByteArray integrity;
    if (integrityMode == ProtectionChecksum) {
        flags |= FlagChecksum;
        // Taken over the payload as stored, after compression, so that decryptBytes can check it
        // before it inflates anything.
        const uint16_t crc = crc16(payload);
        integrity.append(static_cast<char>(crc >> 8)).append(static_cast<char>(crc & 0xFF));
    } else if (integrityMode == ProtectionHash) {
        flags |= FlagHash;
        integrity = QCryptographicHash::hash(payload, QCryptographicHash::Sha1);
    }

    uint8_t salt;
    if (saltSource) {
        salt = saltSource();
    } else {
        saltState = saltState * 1103515245u + 12345u;  // any cheap generator serves a salt
        // The low bits of such a generator repeat in short cycles, so a higher byte is taken.
        salt = static_cast<uint8_t>(saltState >> 16);
    }

    QByteArray body;
    body.reserve(1 + integrity.size() + payload.size());
    // The salt goes first because the chain carries it into each byte after it: equal lines differ
    // under different salts.
    body.append(static_cast<char>(salt)).append(integrity).append(payload);

    QByteArray out;
    out.reserve(body.size() + 2);
    out.append(static_cast<char>(kVersion)).append(static_cast<char>(flags));
    uint8_t chain = 0;
    for (int i = 0; i < body.size(); ++i) {
        // With key bytes 01 02, body bytes 10 20 (hex) become 10^01 = 11, then 20^02^11 = 33.
        // Version and flags stay outside the chain, readable before decoding.
        const uint8_t c = static_cast<uint8_t>(body[i]) ^ keyBytes[i % 8] ^ chain;
        out.append(static_cast<char>(c));
        chain = c;
    }
    lastError = ErrorNoError;
    return out;
}

QByteArray LogCipher::decryptBytes(const QByteArray& cipher) {
    if (keyBytes.empty()) {
        qWarning().noquote() << "No key set.";
        lastError = ErrorNoKeySet;
        return {};
    }
    if (cipher.size() < 3)
        return {};
    if (static_cast<uint8_t>(cipher[0]) != kVersion) {
        lastError = ErrorUnknownVersion;
        qWarning().noquote() << "Invalid version or not a cyphertext.";
        return {};
    }
    const uint8_t flags = static_cast<uint8_t>(cipher[1]);
    QByteArray body(cipher.size() - 2, Qt::Uninitialized);
    uint8_t chain = 0;
    for (int i = 0; i < body.size(); ++i) {
        const uint8_t c = static_cast<uint8_t>(cipher[i + 2]);
        body[i] = static_cast<char>(c ^ keyBytes[i % 8] ^ chain);
        // The chain follows the cipher byte, not the decoded one, so one damaged byte spoils only
        // its own place and the next.
        chain = c;
    }
    QByteArray rest = body.mid(1);  // drop the salt

    // encryptBytes sets at most one of the two integrity flags; the checksum would win if both
    // were there.
    if (flags & FlagChecksum) {
        if (rest.size() < 2) {
            lastError = ErrorIntegrityFailed;
            return {};
        }
        const uint16_t stored = static_cast<uint16_t>(static_cast<uint8_t>(rest[0]) << 8 | static_cast<uint8_t>(rest[1]));
        rest.remove(0, 2);
        if (crc16(rest) != stored) {
            lastError = ErrorIntegrityFailed;
            return {};
        }
    } else if (flags & FlagHash) {
        // 20 bytes is the length of a SHA-1 digest.
        if (rest.size() < 20) {
            lastError = ErrorIntegrityFailed;
            return {};
        }
        const QByteArray stored = rest.left(20);
        rest.remove(0, 20);
        if (QCryptographicHash::hash(rest, QCryptographicHash::Sha1) != stored) {
            lastError = ErrorIntegrityFailed;
            return {};
        }
    }
    if (flags & FlagCompression)
        rest = qUncompress(rest);
    lastError = ErrorNoError;
    return rest;
}
