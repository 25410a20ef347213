// Rebuild of a damaged JPEG from a healthy sample of the same camera: the sample's
// tables, frame header and scan header, then the damaged file's entropy-coded data.
#include "common/byte_reader.h"
#include "common/output_file.h"
#include "photo/state/global_state.h"
#include "photo/engine/image_check.h"
#include "common/copy_range.h"
#include "photo/engine/jpeg_limits.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/scan_check.h"

#include <QDebug>
#include <QFile>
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
// Every APPn and COM is stepped over by its length: a table inside one (an EXIF
// thumbnail's) is not the sample's own.
bool isSkippedInSample(uint8_t code) { return (code >= 0xE0 && code <= 0xEF) || code == 0xFE; }

// True when the data from `from` on holds a restart marker (FF D0 to FF D7).
bool holdsRestartMarkers(ByteReader& in, int64_t from) {
    constexpr int64_t kPiece = 64 * 1024;
    std::vector<uint8_t> buf(size_t(kPiece) + 1);
    for (int64_t p = std::max<int64_t>(from, 0); p < in.size() && gState.stopRequested == 0; p += kPiece) {
        const size_t n = size_t(std::min(kPiece, in.size() - p));
        in.readAt(p, buf.data(), n + 1);
        for (size_t i = 0; i < n; ++i)
            if (buf[i] == 0xFF && buf[i + 1] >= 0xD0 && buf[i + 1] <= 0xD7)
                return true;
    }
    return false;
}

bool copyRange(ByteReader& in, int64_t from, int64_t length, OutputFile& out) {
    return length <= 0 || appendRange(in, from, uint64_t(length), out);
}

// Writes SOI and the sample's DQT, SOF0, DHT and SOS segments, walking the sample from
// the segment after its leading APP0/APP1/APP2. The sample's DRI is taken when the
// damaged data has restart markers: without it a decoder reads them as damage.
bool writeSampleHeader(ByteReader& sample, OutputFile& out, bool keepDri) {
    if (!out.put16be(0xFFD8))
        return false;
    const uint8_t* lead = sample.window(2, 2);
    if (lead[0] != 0xFF || lead[1] < 0xE0 || lead[1] > 0xE2)
        return true;  // nothing usable in the sample; the result will not load
    const int64_t size = sample.size();
    int64_t pos = int64_t(sample.u16be(4)) + 4;
    while (pos < size && gState.stopRequested == 0) {
        const uint8_t* m = sample.window(pos, 4);
        const uint8_t code = m[1];
        const int length = uint16_t(m[2] << 8) | m[3];
        if (m[0] == 0xFF && (isSkippedInSample(code) || (code == 0xDD && !keepDri))) {
            pos += 2 + length;
            continue;
        }
        // A length below 2 is no segment (and 0 would never move the walk on).
        if (m[0] == 0xFF && (isTakenFromSample(code) || code == 0xDD) && length >= 2) {
            if (!out.put8(0xFF) || !out.put8(code) || !copyRange(sample, pos + 2, length, out))
                return false;
            pos += 2 + length;
            if (code == 0xDA)
                break;
            continue;
        }
        ++pos;
    }
    return true;
}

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
    if (!jpeglimits::sizeSupported(sample.size()) || !jpeglimits::sizeSupported(damaged.size())) {
        qDebug() << "error: file too large";
        sample.close();
        damaged.close();
        return false;
    }

    bool written = false;
    // The damaged file's own frame header, where the damage left it, says what the
    // sample's must be.
    std::optional<scancheck::Frame> ownFrame;
    bool created = false;
    {
        OutputFile out(s.rebuiltFilePath);
        created = out.isOpen();
        // Without scan data (none found, a stop, or a scan marker in the last 14 bytes,
        // which leaves a negative length to copy) the output is a bare header that the
        // image loader still accepts as a grey picture: that is no repair.
        const int64_t scan = damaged.size() > 0 ? lastMarkerPair(damaged, 0xDA) : -1;
        const int64_t from = scan + kDamagedScanHeaderBytes;
        const bool keepDri = scan >= 0 && holdsRestartMarkers(damaged, from);
        if (scan > 0)
            ownFrame = scancheck::lastFrameHeader(damaged, scan);
        if (out.isOpen() && writeSampleHeader(sample, out, keepDri) && damaged.size() > 0 &&
            s.stopRequested == 0) {
            if (scan >= 0 && from < damaged.size())
                written = copyRange(damaged, from, damaged.size() - from, out);
        }
        written = out.close() && written;
    }
    sample.close();
    damaged.close();
    if (!written) {
        if (created)
            QFile::remove(s.rebuiltFilePath);  // ours, and incomplete
        return false;
    }

    // Noise from another camera's sample still loads as a picture: only a scan that
    // decodes to its end without a corrupt-data warning, in the frame the damaged file
    // itself declares, is the picture. The frame size comes from the sample's header; a
    // damaged one must not make the check decode gigabytes of grey.
    const scancheck::Result check = scancheck::decode(s.rebuiltFilePath, imagecheck::kMaxPixels);
    if (!check.clean() || (ownFrame && *ownFrame != check.frame)) {
        QFile::remove(s.rebuiltFilePath);  // ours, and no repair
        return false;
    }
    s.repairedFiles.append(s.selectedFileName);
    return true;
}
