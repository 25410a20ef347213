#include "common/copy_range.h"

#include <algorithm>

namespace {
constexpr uint64_t kBlock = 256 * 1024;  // well inside the reader's window
}

bool appendRange(ByteReader& in, int64_t pos, uint64_t length, OutputFile& out,
                 const std::function<bool()>& stopRequested) {
    while (length > 0) {
        if (stopRequested && stopRequested())
            return false;
        const size_t n = static_cast<size_t>(std::min(length, kBlock));
        if (!out.write(in.window(pos, n), n))
            return false;
        pos += static_cast<int64_t>(n);
        length -= n;
    }
    return out.ok();
}
