#pragma once
// Read-only access to a damaged input file.
//
// The engines were designed around "seek, zero the buffer, read": a read past the end
// of the file yields zeros instead of failing. ByteReader keeps that contract and puts a
// window buffer in front of the file so that byte-by-byte scans over multi-gigabyte
// camera files cost a memory access per byte, not a system call. The window reads ahead
// as far as a walk has shown it goes on: a hop to a head away from the window fetches a
// few kilobytes, a walk that keeps on past the window's end fetches twice as far each
// time (up to half the window, the other half keeping what it passed), and what the
// window holds already is not fetched again.
#include <QString>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

class ByteReader {
public:
    static constexpr size_t kDefaultWindow = 1 << 20;

    ByteReader() = default;
    explicit ByteReader(const QString& path, size_t windowSize = kDefaultWindow) { open(path, windowSize); }
    ~ByteReader() { close(); }
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;
    ByteReader(ByteReader&& other) noexcept { *this = std::move(other); }
    ByteReader& operator=(ByteReader&& other) noexcept;

    // Opens read-only (never creates or truncates). Returns false when the path cannot be read.
    bool open(const QString& path, size_t windowSize = kDefaultWindow);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    int descriptor() const { return fd_; }  // for copies inside the system (OutputFile::copyFrom)
    const QString& path() const { return path_; }
    int64_t size() const { return size_; }

    // Copies len bytes from pos into buf; bytes past EOF (or before 0) are zero.
    // Returns how many bytes came from the file.
    size_t readAt(int64_t pos, void* buf, size_t len);
    std::vector<uint8_t> bytesAt(int64_t pos, size_t len);

    // Pointer to len contiguous bytes starting at pos, zero past EOF; valid until the next
    // call on this reader. len must not exceed the window size.
    const uint8_t* window(int64_t pos, size_t len);

    uint8_t u8(int64_t pos) {
        if (pos >= winStart_ && pos < winStart_ + static_cast<int64_t>(winLen_))
            return buf_[static_cast<size_t>(pos - winStart_)];
        return slowByte(pos);
    }
    uint16_t u16be(int64_t pos) { const uint8_t* p = window(pos, 2); return uint16_t(p[0] << 8 | p[1]); }
    uint16_t u16le(int64_t pos) { const uint8_t* p = window(pos, 2); return uint16_t(p[1] << 8 | p[0]); }
    uint32_t u24be(int64_t pos) { const uint8_t* p = window(pos, 3); return uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2]; }
    uint32_t u32be(int64_t pos) { const uint8_t* p = window(pos, 4); return be32(p); }
    uint32_t u32le(int64_t pos) { const uint8_t* p = window(pos, 4); return uint32_t(p[3]) << 24 | uint32_t(p[2]) << 16 | uint32_t(p[1]) << 8 | p[0]; }
    uint64_t u64be(int64_t pos) { const uint8_t* p = window(pos, 8); return uint64_t(be32(p)) << 32 | be32(p + 4); }
    uint64_t u64le(int64_t pos) { return uint64_t(u32le(pos + 4)) << 32 | u32le(pos); }
    // True when the 4 bytes at pos equal the given four characters ("moov").
    bool fourccAt(int64_t pos, const char* cc) { return std::memcmp(window(pos, 4), cc, 4) == 0; }

    // Bytes remaining from pos to EOF (0 when pos is at or past it).
    int64_t remaining(int64_t pos) const { return pos >= size_ ? 0 : size_ - (pos < 0 ? 0 : pos); }

    // The first position whose bytes the file failed to give although its size at open
    // promised them (it shrank, or the card was pulled): from there on the reads were zeros
    // the file never held. INT64_MAX while every read was whole.
    int64_t lostFrom() const { return lostFrom_; }

    // Bytes taken from the file since it was opened, counting every time a byte is read
    // again: how many times a walk crossed the file, for the tests that count walks.
    uint64_t bytesFetched() const { return fetched_; }
    // The same, summed over every reader of the process since it started: a job that opens
    // its input more than once is counted whole.
    static uint64_t bytesFetchedByAll() { return allFetched_.load(std::memory_order_relaxed); }

private:
    static uint32_t be32(const uint8_t* p) { return uint32_t(p[0]) << 24 | uint32_t(p[1]) << 16 | uint32_t(p[2]) << 8 | p[3]; }
    static constexpr size_t kHopRead = 16 * 1024;  // what a hop fetches: a head and a little behind
    uint8_t slowByte(int64_t pos);
    // Makes the window start at pos and hold at least len bytes (len <= bufSize_).
    void fill(int64_t pos, size_t len);
    size_t readFile(int64_t pos, uint8_t* dst, size_t want);

    int fd_ = -1;
    QString path_;
    int64_t size_ = 0;
    void reserveWindow(size_t size);

    // Left uninitialised until a read fills it: a reader opened for a few header bytes
    // must not pay for clearing a window it never uses.
    std::unique_ptr<uint8_t[]> buf_;
    size_t bufSize_ = 0;
    int64_t winStart_ = 0;
    size_t winLen_ = 0;  // valid bytes in buf_, zero-extended past EOF up to bufSize_
    size_t ahead_ = kHopRead;  // how far the next fill reads
    int64_t lostFrom_ = INT64_MAX;
    uint64_t fetched_ = 0;
    static std::atomic<uint64_t> allFetched_;
};
