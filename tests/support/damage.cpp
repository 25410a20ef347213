#include "tests/support/damage.h"

#include <QFile>
#include <QtEndian>
#include <random>

namespace testsupport {

bool copyFile(const QString& src, const QString& dst) {
    QFile::remove(dst);
    if (!QFile::copy(src, dst))
        return false;
    return QFile::setPermissions(dst, QFile::ReadOwner | QFile::WriteOwner);
}

bool truncateFile(const QString& path, int64_t newSize) { return QFile::resize(path, newSize); }

bool zeroRange(const QString& path, int64_t offset, int64_t length) {
    QFile f(path);
    if (!f.open(QIODevice::ReadWrite) || !f.seek(offset))
        return false;
    const QByteArray zeros(static_cast<int>(length), '\0');
    return f.write(zeros) == zeros.size();
}

bool pointChunksAtMovieBox(const QString& path, int first, int step) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return false;
    QByteArray b = f.readAll();
    f.close();
    const int moov = b.indexOf("moov") - 4;
    const int trak = b.lastIndexOf("trak", b.indexOf("vmhd"));
    const int stco = b.indexOf("stco", trak);
    if (moov < 0 || trak < 0 || stco < 0 || step <= 0)
        return false;
    auto* p = reinterpret_cast<uchar*>(b.data());
    const int chunks = int(qFromBigEndian<quint32>(p + stco + 8));
    for (int k = first; k < chunks; k += step)
        qToBigEndian<quint32>(quint32(moov + 8), p + stco + 12 + 4 * k);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return f.write(b) == b.size();
}

static bool rewrite(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

static QByteArray slurp(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool insertBytes(const QString& path, int64_t offset, const QByteArray& bytes) {
    QByteArray all = slurp(path);
    if (offset > all.size())
        return false;
    all.insert(static_cast<int>(offset), bytes);
    return rewrite(path, all);
}

bool removeRange(const QString& path, int64_t offset, int64_t length) {
    QByteArray all = slurp(path);
    if (offset + length > all.size())
        return false;
    all.remove(static_cast<int>(offset), static_cast<int>(length));
    return rewrite(path, all);
}

BoxSpan findTopLevelBox(const QString& path, const char* fourcc) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    const int64_t end = f.size();
    int64_t pos = 0;
    while (pos + 8 <= end) {
        f.seek(pos);
        const QByteArray h = f.read(16);
        auto u32 = [&](int i) {
            return uint32_t(uint8_t(h[i])) << 24 | uint32_t(uint8_t(h[i + 1])) << 16 | uint32_t(uint8_t(h[i + 2])) << 8 |
                   uint8_t(h[i + 3]);
        };
        int64_t size = u32(0);
        if (size == 1 && h.size() >= 16)
            size = int64_t(u32(8)) << 32 | u32(12);
        else if (size == 0)
            size = end - pos;
        if (h.mid(4, 4) == QByteArray(fourcc, 4))
            return {pos, size};
        if (size < 8)
            return {};
        pos += size;
    }
    return {};
}

bool cutTopLevelBox(const QString& path, const char* fourcc) {
    const BoxSpan box = findTopLevelBox(path, fourcc);
    return box.offset >= 0 && removeRange(path, box.offset, box.size);
}

bool truncateBeforeBox(const QString& path, const char* fourcc) {
    const BoxSpan box = findTopLevelBox(path, fourcc);
    return box.offset >= 0 && truncateFile(path, box.offset);
}

QByteArray garbage(int size, uint32_t seed) {
    std::mt19937 rng(seed);
    QByteArray out(size, '\0');
    for (int i = 0; i < size; ++i)
        out[i] = static_cast<char>(rng() & 0xFF);
    return out;
}

}  // namespace testsupport
