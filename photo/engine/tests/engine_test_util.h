#pragma once
// Drives the engine the way the batch job does: one file opened as gState.currentFile,
// its size in gState.fileSize, the lists empty before the scan.
#include "photo/engine/jpg_repair.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/save_file.h"
#include "tests/support/media.h"

#include <QByteArray>
#include <QImage>
#include <QString>
#include <algorithm>
#include <cmath>
#include <vector>

namespace enginetest {

// Peak signal-to-noise ratio of two pictures' 8-bit samples: `rows` rows of rowBytes
// samples, row y at rowA(y) and rowB(y). 99 when they are identical.
template <typename RowA, typename RowB>
double psnrOfRows(int64_t rows, size_t rowBytes, RowA rowA, RowB rowB) {
    double sum = 0;
    for (int64_t y = 0; y < rows; ++y) {
        const uint8_t *p = rowA(y), *q = rowB(y);
        for (size_t x = 0; x < rowBytes; ++x)
            sum += (double(p[x]) - q[x]) * (double(p[x]) - q[x]);
    }
    const double mse = sum / (double(rows) * double(rowBytes));
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// psnrOfRows of picture a against the original b, both RGB888: over b's top rows where a
// is a cut photo's whole rows (topRows), else only at b's own size. 0 when a is no such
// picture.
inline double psnr(const QImage& a, const QImage& b, bool topRows = false) {
    if (a.isNull() || a.width() != b.width() || a.height() > b.height() || (!topRows && a.height() != b.height()))
        return 0;
    return psnrOfRows(a.height(), size_t(a.width()) * 3, [&](int64_t y) { return a.constScanLine(int(y)); },
                      [&](int64_t y) { return b.constScanLine(int(y)); });
}

// `count` bits flipped from the scan's middle on (past the file's first half at least), as a
// card's failing cells flip them: spread over the rest of the file by a fixed stride.
inline QByteArray flipBits(QByteArray b, int count) {
    const int from = std::max(int(b.indexOf("\xFF\xDA")), int(b.size() / 2)), span = int(b.size()) - from - 64;
    for (int i = 0; i < count; ++i) {
        const int at = from + int(uint32_t(i) * 2654435761u % uint32_t(span));
        b[at] = char(uint8_t(b[at]) ^ (1 << (i % 8)));
    }
    return b;
}

inline void resetEngine() {
    jpg_repair engine;
    engine.ResetState();
    engine.FreeAltSegmentList();
    gState.damagedFlag = 0;
    gState.embeddedImageFound = 0;
    gState.readTempImage = 0;
    gState.altRescanOfOriginal = 0;
    gState.stopRequested = 0;
    gState.batchRunning = 1;
    gState.dqtPrefixes = {};
}

inline void openForScan(const QString& path) {
    gState.currentFile.open(path, 64 * 1024);  // small files: a small window
    gState.fileSize = jpg_repair::FileSize(gState.currentFile);
    gState.selectedFilePath = path;
}

// Fresh state, then ScanJpegFile over the file.
inline void scanFile(const QString& path) {
    resetEngine();
    openForScan(path);
    jpg_repair engine;
    engine.ScanJpegFile(path, gState.currentFile, 0);
}

// One scratch folder for the whole test binary.
inline const QString& scratch() {
    static const QString dir = testsupport::scratchDir();
    return dir;
}

inline QString writeTemp(const QByteArray& bytes, const QString& name) {
    const QString path = scratch() + "/" + name;
    testsupport::writeAll(path, bytes);
    return path;
}

inline std::vector<uint16_t> markers(const std::deque<JpegSegmentNode>& list) {
    std::vector<uint16_t> out;
    for (const auto& n : list)
        out.push_back(n.marker);
    return out;
}

// Every position the stray runs cover, in list order.
inline std::vector<int64_t> strays() {
    std::vector<int64_t> out;
    for (const auto& s : gState.strayOffsetList)
        for (int64_t k = 0; k < s.count; ++k)
            out.push_back(s.offset + k);
    return out;
}

// Scans `path` and writes the main image into `outPath` as the pipeline does.
inline QByteArray rebuild(const QString& path, const QString& outPath) {
    scanFile(path);
    {
        OutputFile out(outPath);
        SaveFile save;
        save.WriteRebuiltJpeg(out, 0);
    }
    return testsupport::readAll(outPath);
}

// Offset of the first segment with this marker code before the scan, or -1.
inline int segmentOffset(const QByteArray& jpeg, uint8_t wanted, int nth = 0) {
    int p = 2;
    while (p + 4 <= jpeg.size()) {
        const uint8_t code = uint8_t(jpeg[p + 1]);
        if (code == wanted && nth-- == 0)
            return p;
        if (code == 0xDA)
            return -1;
        p += ((uint8_t(jpeg[p + 2]) << 8) | uint8_t(jpeg[p + 3])) + 2;
    }
    return -1;
}

}  // namespace enginetest
