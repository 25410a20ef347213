/*
 * Sends bytes through one buffered C stream while two shared fields follow it: a failure flag that
 * stays down until the next open, and a counted position. Writes advance the position, seeks set
 * it, and patches or failures drop it to -1, after which tell() asks the stream. Calls that work
 * on the descriptor itself, such as copyFrom and truncate, flush the stream first and seek it
 * afterwards, so that both agree on where the next byte goes.
 */
#include "common/output_file.h"

#include "common/byte_reader.h"
#include "common/safe_files.h"

#include <QFile>
#include <fcntl.h>
#include <unistd.h>

namespace {
constexpr size_t kBufferSize = 1 << 20;
}

bool OutputFile::open(const QString& path, Mode mode) {
    // The result of an earlier file is overwritten further down, so a caller reusing the object
    // has to take it from its own close() first.
    close();
    if (mode == Mode::Create) {
        f_ = safefiles::createNewStream(path);
    } else {
        // The engine reopens only files it made: never through a link, never a non-file.
        const int flags = mode == Mode::ReadWrite ? O_RDWR : O_WRONLY | O_APPEND | O_CREAT;
        const int fd = safefiles::openRegular(path, flags | O_NOFOLLOW);
        if (fd >= 0) {
            f_ = ::fdopen(fd, mode == Mode::ReadWrite ? "rb+" : "ab");
            if (!f_)
                ::close(fd);
        }
    }
    path_ = path;
    ok_ = f_ != nullptr;
    append_ = mode == Mode::Append;
    pos_ = f_ && !append_ ? 0 : -1;
    if (f_) {
        if (!buffer_)
            buffer_.reset(new char[kBufferSize]);
        // Has to come before the first read or write on the stream. The buffer must outlive the
        // stream, so it is kept across reopens and freed only after the destructor has closed the
        // file.
        std::setvbuf(f_, buffer_.get(), _IOFBF, kBufferSize);
    }
    return ok_;
}

bool OutputFile::close() {
    // A second close, such as the destructor's after an explicit one, repeats the earlier result.
    if (!f_)
        return ok_;
    if (std::fclose(f_) != 0)
        ok_ = false;
    f_ = nullptr;
    pos_ = -1;
    return ok_;
}

bool OutputFile::write(const void* data, size_t len) {
    if (!f_) {
        ok_ = false;
        return false;
    }
    if (len && std::fwrite(data, 1, len, f_) != len)
        ok_ = false;
    pos_ = ok_ && pos_ >= 0 && !append_ ? pos_ + static_cast<int64_t>(len) : -1;
    return ok_;
}

bool OutputFile::put16be(uint16_t v) {
    const uint8_t b[2] = {uint8_t(v >> 8), uint8_t(v)};
    return write(b, 2);
}
bool OutputFile::put32be(uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return write(b, 4);
}
bool OutputFile::put64be(uint64_t v) { return put32be(uint32_t(v >> 32)) && put32be(uint32_t(v)); }
bool OutputFile::put16le(uint16_t v) {
    const uint8_t b[2] = {uint8_t(v), uint8_t(v >> 8)};
    return write(b, 2);
}
bool OutputFile::put32le(uint32_t v) {
    const uint8_t b[4] = {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)};
    return write(b, 4);
}

bool OutputFile::writeZeros(uint64_t count) {
    // Goes out in blocks: a count of 10000 becomes 4096, 4096 and 1808. A failed write clears ok_,
    // which ends the loop.
    static const char zeros[4096] = {};
    while (count && ok_) {
        const size_t n = count < sizeof zeros ? size_t(count) : sizeof zeros;
        write(zeros, n);
        count -= n;
    }
    return ok_;
}

uint64_t OutputFile::copyFrom(const ByteReader& in, int64_t pos, uint64_t count) {
    if (!f_ || !ok_ || append_ || !in.isOpen() || pos < 0 || count == 0)
        return 0;
    const int64_t start = tell();
    // What the stream holds goes first; the stream then continues behind the copy.
    if (start < 0 || std::fflush(f_) != 0)
        return 0;
    // The kernel advances both offsets itself and leaves the descriptors' own positions alone,
    // hence the seek below: after 4 bytes of header and 200000 copied, the stream continues at
    // 200004.
    loff_t from = pos, to = start;
    uint64_t copied = 0;
    while (copied < count) {
        const ssize_t n = ::copy_file_range(in.descriptor(), &from, ::fileno(f_), &to, count - copied, 0);
        if (n <= 0)
            break;
        copied += static_cast<uint64_t>(n);
    }
    if (copied > 0 && !seek(start + static_cast<int64_t>(copied)))
        return 0;  // the stream is lost; ok() tells
    return copied;
}

bool OutputFile::seek(int64_t pos) {
    if (!f_ || fseeko(f_, pos, SEEK_SET) != 0)
        ok_ = false;
    pos_ = ok_ && !append_ ? pos : -1;
    return ok_;
}

bool OutputFile::truncate(int64_t size) {
    // Bytes still buffered would otherwise be written after the cut. ftruncate does not move the
    // stream, so it is sought to the new end.
    if (!f_ || append_ || size < 0 || std::fflush(f_) != 0 || ::ftruncate(::fileno(f_), size) != 0)
        return ok_ = false;
    return seek(size);
}

int64_t OutputFile::tell() const {
    if (!f_)
        return -1;
    if (pos_ >= 0)
        return pos_;
    const int64_t pos = ftello(f_);
    if (!append_)
        pos_ = pos;
    return pos;
}

bool OutputFile::writeAt(int64_t pos, const void* data, size_t len) {
    if (!f_)
        return ok_ = false;
    const int64_t here = tell();
    // The stream goes back to the end of the file, not to here, so a caller that was writing in
    // the middle must seek again.
    const bool done = seek(pos) && write(data, len) && (fseeko(f_, 0, SEEK_END) == 0 || (ok_ = false)) && here >= 0;
    pos_ = -1;  // the end, which the stream knows
    return done;
}

bool OutputFile::patch32be(int64_t pos, uint32_t v) {
    const uint8_t b[4] = {uint8_t(v >> 24), uint8_t(v >> 16), uint8_t(v >> 8), uint8_t(v)};
    return writeAt(pos, b, 4);
}

bool OutputFile::patch64be(int64_t pos, uint64_t v) {
    uint8_t b[8];
    for (int i = 0; i < 8; ++i)
        b[i] = uint8_t(v >> (56 - 8 * i));
    return writeAt(pos, b, 8);
}
