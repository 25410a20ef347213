#pragma once
// Reads the first bytes of an H.264/HEVC unit as its headers are coded.
#include <array>
#include <cstddef>
#include <cstdint>

namespace nalbits {

// Exp-Golomb reader over the first bytes of a unit, emulation prevention bytes removed.
class Bits {
public:
    Bits(const uint8_t* b, size_t n) {
        int zeros = 0;
        for (size_t i = 0; i < n && size_ < buf_.size(); ++i) {
            if (zeros >= 2 && b[i] == 3) {
                zeros = 0;
                continue;
            }
            zeros = b[i] == 0 ? zeros + 1 : 0;
            buf_[size_++] = b[i];
        }
    }
    bool ok() const { return ok_; }
    uint32_t u(uint32_t n) {
        uint32_t v = 0;
        for (uint32_t i = 0; i < n; ++i)
            v = v << 1 | bit();
        return ok_ ? v : 0;
    }
    uint32_t ue() {
        uint32_t zeros = 0;
        while (ok_ && bit() == 0)
            if (++zeros > 31)
                ok_ = false;
        const uint32_t rest = u(zeros);
        return ok_ ? (uint32_t(1) << zeros) - 1 + rest : 0;
    }
    int32_t se() {
        const uint32_t k = ue();
        return k & 1 ? int32_t((k + 1) / 2) : -int32_t(k / 2);
    }

private:
    uint32_t bit() {
        if (pos_ >= size_ * 8) {
            ok_ = false;
            return 1;
        }
        const uint32_t v = buf_[pos_ >> 3] >> (7 - (pos_ & 7)) & 1;
        ++pos_;
        return v;
    }
    std::array<uint8_t, 256> buf_{};
    size_t size_ = 0;
    size_t pos_ = 0;
    bool ok_ = true;
};

}  // namespace nalbits
