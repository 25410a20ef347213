// Rebuild of a damaged JPEG from a healthy sample of the same camera: the sample's
// tables, frame header and scan header, then the damaged file's entropy-coded data.
#include "common/byte_reader.h"
#include "common/output_file.h"
#include "photo/app/global_state.h"
#include "photo/engine/image_check.h"
#include "common/copy_range.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

// The damaged file's own scan header of a three-component image: marker, length 12,
// component count, three selectors with their table bytes, Ss, Se, Ah/Al.
constexpr int64_t kDamagedScanHeaderBytes = 14;
// Only the sample's header is walked byte by byte; bulk reads bypass the window.
constexpr size_t kReadWindow = 1 << 16;

bool isTakenFromSample(uint8_t code) {
    return code == 0xDB || code == 0xC0 || code == 0xC4 || code == 0xDA;  // DQT, SOF0, DHT, SOS
}
bool isSkippedInSample(uint8_t code) {
    switch (code) {
    case 0xE0: case 0xE2: case 0xE4: case 0xE5: case 0xEB:  // APP0, APP2, APP4, APP5, APP11
    case 0xFE: case 0xDD:                                   // COM, DRI
        return true;
    default:
        return false;
    }
}

bool copyRange(ByteReader& in, int64_t from, int64_t length, OutputFile& out) {
    return length <= 0 || appendRange(in, from, uint64_t(length), out);
}

// Writes SOI and the sample's DQT, SOF0, DHT and SOS segments, walking the sample from
// the segment after its leading APP0/APP1/APP2.
bool writeSampleHeader(ByteReader& sample, OutputFile& out) {
    if (!out.put16be(0xFFD8))
        return false;
    const uint8_t* lead = sample.window(2, 2);
    if (lead[0] != 0xFF || lead[1] < 0xE0 || lead[1] > 0xE2)
        return true;  // nothing usable in the sample; the result will not load
    const int64_t size = sample.size();
    int64_t pos = int64_t(sample.u16be(4)) + 4;
    while (pos < size && gState.stopRequested == 0) {
        const uint8_t* m = sample.window(pos, 4);
        if (m[0] == 0xFF && isSkippedInSample(m[1])) {
            pos += 2 + (uint16_t(m[2] << 8) | m[3]);
            continue;
        }
        if (m[0] == 0xFF && isTakenFromSample(m[1])) {
            const uint8_t code = m[1];
            const int length = uint16_t(m[2] << 8) | m[3];
            // A length below 2 is no segment (and 0 would never move the walk on).
            if (length >= 2) {
                if (!out.put8(0xFF) || !out.put8(code) || !copyRange(sample, pos + 2, length, out))
                    return false;
                pos += 2 + length;
                if (code == 0xDA)
                    break;
                continue;
            }
        }
        ++pos;
    }
    return true;
}

// Offset of the last FF DA pair at or after offset 1, or -1.

bool samePath(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

}  // namespace

bool jpg_repair::RebuildJpegFromSample(QString samplePath, QString damagedPath) {
    GlobalState& s = gState;
    const QString name = QFileInfo(damagedPath).fileName();
    s.selectedFileName = name;
    s.rebuiltFilePath = s.workFolderPath + QLatin1Char('/') + name;
    if (s.workFolderPath.isEmpty() || name.isEmpty()) {
        qDebug() << "error: no work folder for the sample rebuild";
        return false;
    }
    // The output goes to the work folder; never onto one of the inputs.
    if (samePath(s.rebuiltFilePath, damagedPath) || samePath(s.rebuiltFilePath, samplePath))
        return false;

    ByteReader sample;
    if (!sample.open(samplePath, kReadWindow) || !s.currentFile.open(damagedPath, kReadWindow)) {
        qDebug() << "error";
        s.currentFile.close();
        return false;
    }
    ByteReader& damaged = s.currentFile;

    bool written = false;
    {
        OutputFile out(s.rebuiltFilePath);
        // Without scan data (none found, a stop, or a scan marker in the last 14 bytes,
        // which leaves a negative length to copy) the output is a bare header that the
        // image loader still accepts as a grey picture: that is no repair.
        if (out.isOpen() && writeSampleHeader(sample, out) && damaged.size() > 0 && s.stopRequested == 0) {
            const int64_t scan = lastMarkerPair(damaged, 0xDA);
            const int64_t from = scan + kDamagedScanHeaderBytes;
            if (scan >= 0 && from < damaged.size())
                written = copyRange(damaged, from, damaged.size() - from, out);
        }
        written = out.close() && written;
    }
    sample.close();
    damaged.close();
    if (!written)
        return false;

    // The frame size comes from the sample's header; a damaged one must not make the
    // verification decode gigabytes of grey.
    if (!imagecheck::loads(s.rebuiltFilePath))
        return false;
    s.repairedFiles.append(s.selectedFileName);
    return true;
}
