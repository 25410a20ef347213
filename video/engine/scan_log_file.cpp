/*
 * Writes a log through one stdio stream and reads it back by path alone. Enciphered lines leave
 * through the plain-line writer, so both kinds share one error flag that stays false until the
 * next create(). Close before reading: lines may still sit in the stream's buffer.
 */
#include "video/engine/scan_log_file.h"

#include "common/safe_files.h"
#include "video/engine/log_cipher.h"

#include <QFile>

bool ScanLogFile::create(const QString& path) {
    close();
    path_ = path;
    f_ = safefiles::createNewStream(path);
    ok_ = f_ != nullptr;
    return ok_;
}

void ScanLogFile::close() {
    // fclose writes out what is still buffered, so a full disk may show only here: ok() is final
    // only after close().
    if (f_ && std::fclose(f_) != 0)
        ok_ = false;
    f_ = nullptr;
}

bool ScanLogFile::writePlainLine(const QString& text) {
    if (!f_)
        return ok_ = false;
    const QByteArray bytes = text.toUtf8() + "\r\n";
    if (std::fwrite(bytes.constData(), 1, size_t(bytes.size()), f_) != size_t(bytes.size()))
        ok_ = false;
    return ok_;
}

bool ScanLogFile::writeLine(const QString& plain) {
    if (!f_)
        return ok_ = false;
    // One cipher per log suffices: each line is enciphered on its own.
    static thread_local LogCipher cipher(LogCipher::engineKey());
    return writePlainLine(cipher.encryptText(plain));
}

QStringList readScanLogLines(const QString& path) {
    QStringList lines;
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return lines;
    LogCipher cipher(LogCipher::engineKey());
    while (!f.atEnd()) {
        const QByteArray raw = f.readLine().trimmed();
        if (raw.isEmpty())
            continue;
        // Characters outside the Base64 alphabet are skipped, so "FrameWidth = 1920" still yields
        // bytes, the first 0x16; the version byte must tell the kinds apart.
        const QByteArray cipherText = QByteArray::fromBase64(raw);
        if (cipherText.isEmpty() || uint8_t(cipherText[0]) != LogCipher::kVersion)
            continue;  // a clear line ("FrameWidth = ...") sits between the frame lines
        const QByteArray plain = cipher.decryptBytes(cipherText);
        if (cipher.lastErrorCode() == LogCipher::ErrorNoError && !plain.isEmpty())
            lines << QString::fromUtf8(plain);
    }
    return lines;
}
