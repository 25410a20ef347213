#include "common/byte_reader.h"

#include "common/safe_files.h"

#include <QFile>
#include <algorithm>
#include <fcntl.h>
#include <unistd.h>

std::atomic<uint64_t> ByteReader::allFetched_{0};

void ByteReader::reserveWindow(size_t size) {
    if (size != bufSize_ || !buf_)
        buf_.reset(new uint8_t[size]);
    bufSize_ = size;
    winLen_ = 0;
}

ByteReader& ByteReader::operator=(ByteReader&& other) noexcept {
    if (this != &other) {
        close();
        fd_ = other.fd_;
        path_ = std::move(other.path_);
        size_ = other.size_;
        buf_ = std::move(other.buf_);
        bufSize_ = other.bufSize_;
        winStart_ = other.winStart_;
        winLen_ = other.winLen_;
        lostFrom_ = other.lostFrom_;
        fetched_ = other.fetched_;
        other.fd_ = -1;
        other.size_ = 0;
        other.winLen_ = 0;
        other.bufSize_ = 0;
    }
    return *this;
}

bool ByteReader::open(const QString& path, size_t windowSize) {
    close();
    // A FIFO or device named like a media file is refused without blocking.
    int64_t size = 0;
    const int fd = safefiles::openRegularForReading(path, &size);
    if (fd < 0)
        return false;
    fd_ = fd;
    path_ = path;
    size_ = size;
    // A small file needs no bigger window than itself (plus room for reads just past its
    // end); a bigger view is still served, by growing the window on demand.
    const uint64_t fits = uint64_t(size_) + 4096;
    reserveWindow(std::max<size_t>(std::min<uint64_t>(windowSize, fits), 64));
    winStart_ = 0;
    lostFrom_ = INT64_MAX;
    fetched_ = 0;
    return true;
}

void ByteReader::close() {
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
    size_ = 0;
    winStart_ = 0;
    winLen_ = 0;
}

void ByteReader::fill(int64_t pos) {
    // The window always covers bufSize_ positions; what lies past EOF reads as zero.
    winStart_ = pos;
    winLen_ = bufSize_;
    size_t got = 0;
    if (fd_ >= 0 && pos >= 0 && pos < size_) {
        const size_t want = static_cast<size_t>(std::min<int64_t>(int64_t(bufSize_), size_ - pos));
        while (got < want) {
            ssize_t n = ::pread(fd_, buf_.get() + got, want - got, pos + static_cast<int64_t>(got));
            if (n <= 0)
                break;
            got += static_cast<size_t>(n);
        }
        if (got < want)
            lostFrom_ = std::min(lostFrom_, pos + static_cast<int64_t>(got));
        fetched_ += got;
        allFetched_.fetch_add(got, std::memory_order_relaxed);
    }
    std::memset(buf_.get() + got, 0, bufSize_ - got);
}

uint8_t ByteReader::slowByte(int64_t pos) {
    if (pos < 0 || pos >= size_ || fd_ < 0)
        return 0;
    fill(pos);
    return buf_[0];
}

const uint8_t* ByteReader::window(int64_t pos, size_t len) {
    if (!buf_)
        reserveWindow(64);
    if (len > bufSize_)
        reserveWindow(len);  // rare: a caller wants a bigger view than the window
    if (!(pos >= winStart_ && pos + static_cast<int64_t>(len) <= winStart_ + static_cast<int64_t>(winLen_)))
        fill(pos);
    return buf_.get() + (pos - winStart_);
}

size_t ByteReader::readAt(int64_t pos, void* out, size_t len) {
    if (len == 0)
        return 0;  // out may be null then (an empty vector's data())
    auto* dst = static_cast<uint8_t*>(out);
    int64_t start = pos, end = pos + static_cast<int64_t>(len);
    int64_t from = std::max<int64_t>(start, 0), to = std::min<int64_t>(end, size_);
    if (fd_ < 0 || from >= to) {
        std::memset(dst, 0, len);
        return 0;
    }
    // Only what the file cannot give is zeroed: the copies of a whole file go through here.
    std::memset(dst, 0, static_cast<size_t>(from - start));
    std::memset(dst + (to - start), 0, static_cast<size_t>(end - to));
    const size_t count = static_cast<size_t>(to - from);
    uint8_t* target = dst + (from - start);
    // Served from the window when it is there already; big reads go straight to the file.
    if (from >= winStart_ && to <= winStart_ + static_cast<int64_t>(winLen_)) {
        std::memcpy(target, buf_.get() + (from - winStart_), count);
        return count;
    }
    if (count < bufSize_ / 2) {
        fill(from);
        std::memcpy(target, buf_.get(), count);
        return count;
    }
    size_t got = 0;
    while (got < count) {
        ssize_t n = ::pread(fd_, target + got, count - got, from + static_cast<int64_t>(got));
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    fetched_ += got;
    allFetched_.fetch_add(got, std::memory_order_relaxed);
    std::memset(target + got, 0, count - got);  // a read error: zeros, as past the end
    if (got < count)
        lostFrom_ = std::min(lostFrom_, from + static_cast<int64_t>(got));
    return got;
}

std::vector<uint8_t> ByteReader::bytesAt(int64_t pos, size_t len) {
    std::vector<uint8_t> out(len);
    readAt(pos, out.data(), len);
    return out;
}
