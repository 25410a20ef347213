// Throughput of a forward byte-by-byte scan through ByteReader, warm cache.
// Usage: byte_scan_bench [size MiB, default 256] [folder, default /tmp]
#include "common/byte_reader.h"

#include "random_file.h"

#include <QElapsedTimer>
#include <algorithm>
#include <QFile>
#include <cstdio>

int main(int argc, char** argv) {
    const int64_t mib = argc > 1 ? std::atoll(argv[1]) : 256;
    const QString folder = argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp");
    const QString path = folder + QStringLiteral("/byte_scan_bench.bin");
    if (!writeRandomFile(path, mib))
        return 1;
    ByteReader warm(path);
    uint64_t sink = 0;
    for (int64_t p = 0; p < warm.size(); p += 4096)
        sink += warm.u8(p);  // bring the file into the page cache

    double best = 0;
    for (int run = 0; run < 3; ++run) {
        ByteReader r(path);
        QElapsedTimer t;
        t.start();
        const int64_t n = r.size();
        uint64_t count = 0;
        for (int64_t p = 0; p < n; ++p)
            count += r.u8(p) == 0xFF;  // what the JPEG and start-code scanners do per byte
        const double s = static_cast<double>(t.nsecsElapsed()) / 1e9;
        sink += count;
        best = std::max(best, static_cast<double>(n) / s / 1e6);
    }
    std::printf("forward byte scan over %lld MiB: %.0f MB/s (best of 3, warm cache) [%llu]\n",
                static_cast<long long>(mib), best, static_cast<unsigned long long>(sink));
    QFile::remove(path);
    return 0;
}
