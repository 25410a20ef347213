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
        ahead_ = other.ahead_;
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
    ahead_ = kHopRead;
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

size_t ByteReader::readFile(int64_t pos, uint8_t* dst, size_t want) {
    size_t got = 0;
    while (got < want) {
        ssize_t n = ::pread(fd_, dst + got, want - got, pos + static_cast<int64_t>(got));
        if (n <= 0)
            break;
        got += static_cast<size_t>(n);
    }
    fetched_ += got;
    allFetched_.fetch_add(got, std::memory_order_relaxed);
    if (got < want)
        lostFrom_ = std::min(lostFrom_, pos + static_cast<int64_t>(got));
    return got;
}

void ByteReader::fill(int64_t pos, size_t len) {
    if (fd_ < 0 || pos < 0 || pos >= size_) {
        // Nothing here comes from the file: the whole window reads as zero.
        winStart_ = pos;
        winLen_ = bufSize_;
        std::memset(buf_.get(), 0, bufSize_);
        return;
    }
    const int64_t window = static_cast<int64_t>(bufSize_);
    const int64_t heldEnd = std::min(winStart_ + static_cast<int64_t>(winLen_), size_);
    int64_t start = pos, end;
    if (winLen_ > 0 && pos >= winStart_ && pos <= heldEnd + static_cast<int64_t>(ahead_)) {
        // The walk goes on past the window's end: read further ahead each time, and keep
        // what lies behind the request (a walk may look back at the bytes it passed) as
        // far as the window holds it.
        ahead_ = std::max<size_t>(std::min(bufSize_ / 2, ahead_ * 2), 1);
        end = std::max(pos + static_cast<int64_t>(len), heldEnd + static_cast<int64_t>(ahead_));
        if (end <= winStart_ + window) {
            start = winStart_;  // room behind what it holds: nothing moves
        } else {
            start = std::min(pos, std::max(winStart_, end - window));
            end = std::min(end, start + window);
        }
    } else {
        // A hop elsewhere: only a head may be wanted there.
        ahead_ = std::min(bufSize_, kHopRead);
        end = pos + static_cast<int64_t>(std::max(len, ahead_));
    }
    size_t kept = 0;
    if (start >= winStart_ && start < heldEnd) {
        kept = static_cast<size_t>(heldEnd - start);
        if (start > winStart_)
            std::memmove(buf_.get(), buf_.get() + (start - winStart_), kept);
    }
    winStart_ = start;
    const int64_t readEnd = std::min(end, size_);
    size_t got = kept;
    if (readEnd > start + static_cast<int64_t>(kept))
        got += readFile(start + static_cast<int64_t>(kept), buf_.get() + kept,
                        static_cast<size_t>(readEnd - start) - kept);
    winLen_ = got;
    // At the end of the file (or where it failed to give its bytes) the window reads as
    // zeros to its full size.
    if (start + static_cast<int64_t>(got) < end) {
        std::memset(buf_.get() + got, 0, bufSize_ - got);
        winLen_ = bufSize_;
    }
}

uint8_t ByteReader::slowByte(int64_t pos) {
    if (pos < 0 || pos >= size_ || fd_ < 0)
        return 0;
    fill(pos, 1);
    return buf_[pos - winStart_];
}

const uint8_t* ByteReader::window(int64_t pos, size_t len) {
    if (!buf_)
        reserveWindow(64);
    if (len > bufSize_)
        reserveWindow(len);  // rare: a caller wants a bigger view than the window
    if (!(pos >= winStart_ && pos + static_cast<int64_t>(len) <= winStart_ + static_cast<int64_t>(winLen_)))
        fill(pos, len);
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
        fill(from, count);
        std::memcpy(target, buf_.get() + (from - winStart_), count);
        return count;
    }
    // A big read goes straight to the file, past what the window holds of its start.
    size_t held = 0;
    const int64_t winEnd = winStart_ + static_cast<int64_t>(winLen_);
    if (from >= winStart_ && from < winEnd) {
        held = static_cast<size_t>(std::min<int64_t>(winEnd, to) - from);
        std::memcpy(target, buf_.get() + (from - winStart_), held);
    }
    const size_t got = held + readFile(from + static_cast<int64_t>(held), target + held, count - held);
    std::memset(target + got, 0, count - got);  // a read error: zeros, as past the end
    return got;
}

std::vector<uint8_t> ByteReader::bytesAt(int64_t pos, size_t len) {
    std::vector<uint8_t> out(len);
    readAt(pos, out.data(), len);
    return out;
}
