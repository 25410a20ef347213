#pragma once
// The input of the scan benchmarks: a file of fixed pseudo-random bytes, so runs compare.
#include <QFile>
#include <QString>
#include <cstdint>
#include <random>
#include <vector>

// Writes mib MiB; noZeros keeps every byte non-zero (no start codes, no zero fill).
inline bool writeRandomFile(const QString& path, int64_t mib, bool noZeros = false) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    std::mt19937 rng(1);
    std::vector<char> chunk(1 << 20);
    for (auto& c : chunk)
        c = static_cast<char>(noZeros ? rng() | 1 : rng());
    for (int64_t i = 0; i < mib; ++i)
        if (f.write(chunk.data(), static_cast<qint64>(chunk.size())) != static_cast<qint64>(chunk.size()))
            return false;
    return true;
}
