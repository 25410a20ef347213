#pragma once
// The scan log of the file in work ("logFile.txt"): one enciphered line per frame,
// each the Base64 text of LogCipher followed by CRLF; plain lines may sit between them.
// Created new for each file (an older one is unlinked, never truncated or followed), written by the scanners and
// rebuilders, read back by the rebuild steps.
#include <QString>
#include <QStringList>
#include <cstdio>

class ScanLogFile {
public:
    ScanLogFile() = default;
    ~ScanLogFile() { close(); }
    ScanLogFile(const ScanLogFile&) = delete;
    ScanLogFile& operator=(const ScanLogFile&) = delete;

    // Creates the log anew. False when the file cannot be made.
    bool create(const QString& path);
    void close();
    bool isOpen() const { return f_ != nullptr; }
    const QString& path() const { return path_; }

    // One enciphered line (the plain text without line break).
    bool writeLine(const QString& plain);
    // One plain line, written as it stands followed by CRLF ("FrameWidth = 1920").
    bool writePlainLine(const QString& text);
    bool ok() const { return ok_; }

private:
    std::FILE* f_ = nullptr;
    QString path_;
    bool ok_ = true;
};

// Reads a closed log back: every line that deciphers, in file order; plain lines and
// lines that fail their checksum are skipped.
QStringList readScanLogLines(const QString& path);
