#pragma once
// The one writer type of the engines: a buffered output file that closes itself.
// Every write is checked; ok() tells whether everything written so far reached the file.
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <memory>

class ByteReader;

class OutputFile {
public:
    // Create makes a new file: an older entry at the name is unlinked, never truncated or
    // followed (see safe_files.h). ReadWrite needs an existing regular file.
    enum class Mode { Create, ReadWrite, Append };

    OutputFile() = default;
    explicit OutputFile(const QString& path, Mode mode = Mode::Create) { open(path, mode); }
    ~OutputFile() { close(); }
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    bool open(const QString& path, Mode mode = Mode::Create);
    // Flushes and closes; returns false when any write or the close failed.
    bool close();
    bool isOpen() const { return f_ != nullptr; }
    bool ok() const { return ok_; }
    const QString& path() const { return path_; }

    bool write(const void* data, size_t len);
    bool write(const QByteArray& bytes) { return write(bytes.constData(), static_cast<size_t>(bytes.size())); }
    bool put8(uint8_t v) { return write(&v, 1); }
    bool put16be(uint16_t v);
    bool put32be(uint32_t v);
    bool put64be(uint64_t v);
    bool put16le(uint16_t v);
    bool put32le(uint32_t v);
    bool writeZeros(uint64_t count);
    // Copies count bytes of in from pos to the end of this file inside the system, without
    // passing them through the program, where the file systems allow it (same file system,
    // a kernel that can). Returns how many bytes it copied: the caller copies the rest its
    // own way (other file systems, a read error, the end of in).
    uint64_t copyFrom(const ByteReader& in, int64_t pos, uint64_t count);

    bool seek(int64_t pos);
    int64_t tell() const;
    // Cuts the file to size bytes and goes on writing there.
    bool truncate(int64_t size);
    // Writes at pos and returns to the end of the file, for patching sizes written earlier.
    bool writeAt(int64_t pos, const void* data, size_t len);
    bool patch32be(int64_t pos, uint32_t v);
    bool patch64be(int64_t pos, uint64_t v);

private:
    std::FILE* f_ = nullptr;
    // The stream's buffer is ours: the C library sizes one of its own by the file system's
    // block (4 KB), whatever size it is asked for, and a stream of small writes would then
    // cost the system a call every 4 KB.
    std::unique_ptr<char[]> buffer_;
    QString path_;
    bool ok_ = true;
    // Where the next write lands, -1 when not known: the stream would ask the system on
    // every tell(), and the engines ask once per picture and sound frame.
    // Appends land at the end wherever the stream stands, so they are never counted.
    mutable int64_t pos_ = -1;
    bool append_ = false;
};
