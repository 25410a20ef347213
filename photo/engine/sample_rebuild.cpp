// Rebuild of a damaged JPEG from a healthy sample of the same camera: the damaged file's
// own frame header, tables, restart interval and scan header wherever they survived, the
// sample's for what it lost, then the damaged file's entropy-coded data. What comes from
// the sample is a guess, kept only when the scan then reads as one photo.
#include "common/byte_reader.h"
#include "common/output_file.h"
#include "photo/engine/header_metadata.h"
#include "photo/state/global_state.h"
#include "photo/engine/image_check.h"
#include "common/copy_range.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/hoffmann.h"
#include "photo/engine/image_grading.h"
#include "photo/engine/scan_check.h"
#include "photo/engine/scan_pairs.h"
#include "photo/engine/scan_recovery.h"
#include "photo/quantization/dqt_health.h"
#include "photo/quantization/dqt_mend.h"
#include "photo/quantization/dqt_standard.h"
#include "platform/work_base.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include <cstdio>
#include <jpeglib.h>

namespace {

// The damaged file's own scan header of a three-component image: marker, length 12,
// component count, three selectors with their table bytes, Ss, Se, Ah/Al.
constexpr int64_t kDamagedScanHeaderBytes = 14;

bool isTakenFromSample(uint8_t code) {
    return code == 0xDB || code == 0xC0 || code == 0xC4 || code == 0xDA;  // DQT, SOF0, DHT, SOS
}
// Every APPn and COM is stepped over by its length: a table inside one (an EXIF
// thumbnail's) is not the sample's own.
bool isSkippedInSample(uint8_t code) { return (code >= 0xE0 && code <= 0xEF) || code == 0xFE; }

// True when the data from `from` on holds a restart marker (FF D0 to FF D7).
bool holdsRestartMarkers(ByteReader& in, int64_t from) {
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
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

// Whether the file begins with a run of zeros long enough to be no coded data: a zeroed
// head rather than a file of another kind.
bool zeroedHead(ByteReader& in) {
    constexpr int64_t kLeast = 256;
    if (in.size() < kLeast)
        return false;
    const uint8_t* b = in.window(0, size_t(kLeast));
    return std::all_of(b, b + kLeast, [](uint8_t v) { return v == 0; });
}

bool copyRange(ByteReader& in, int64_t from, int64_t length, OutputFile& out) {
    return length <= 0 || appendRange(in, from, uint64_t(length), out);
}

using Bytes = std::vector<uint8_t>;

bool isSegmentCode(uint8_t code) {
    return code == 0xDB || code == 0xC0 || code == 0xC1 || code == 0xC2 || code == 0xC4 || code == 0xDD ||
           isSkippedInSample(code);
}

// The header segments of the sample, from its 0xFF, in the sample's order: DQT, SOF0,
// DHT, DRI and the SOS that ends the walk. The walk starts at the segment after the
// sample's leading APP0/APP1/APP2; without one nothing is taken.
std::vector<Bytes> sampleSegments(ByteReader& sample) {
    std::vector<Bytes> segments;
    const uint8_t* lead = sample.window(2, 2);
    if (lead[0] != 0xFF || lead[1] < 0xE0 || lead[1] > 0xE2)
        return segments;
    const int64_t size = sample.size();
    int64_t pos = int64_t(sample.u16be(4)) + 4;
    while (pos < size && gState.stopRequested == 0) {
        const uint8_t* m = sample.window(pos, 4);
        const uint8_t code = m[1];
        const int length = uint16_t(m[2] << 8) | m[3];
        if (m[0] == 0xFF && isSkippedInSample(code)) {
            pos += 2 + length;
            continue;
        }
        // A length below 2 is no segment (and 0 would never move the walk on).
        if (m[0] == 0xFF && (isTakenFromSample(code) || code == 0xDD) && length >= 2) {
            segments.push_back(sample.bytesAt(pos, size_t(length) + 2));
            pos += 2 + length;
            if (code == 0xDA)
                break;
            continue;
        }
        ++pos;
    }
    return segments;
}

// Reads a little- or big-endian EXIF TIFF block; every read outside it gives 0.
struct Tiff {
    const Bytes& t;
    bool le = t.size() >= 8 && t[0] == 'I' && t[1] == 'I';
    bool valid() const { return t.size() >= 8 && (le || (t[0] == 'M' && t[1] == 'M')); }
    unsigned u16(size_t at) const {
        return at + 2 > t.size() || at + 2 < at ? 0u : le ? unsigned(t[at] | t[at + 1] << 8) : unsigned(t[at] << 8 | t[at + 1]);
    }
    uint32_t u32(size_t at) const {
        return le ? uint32_t(u16(at) | u16(at + 2) << 16) : uint32_t(u16(at) << 16 | u16(at + 2));
    }
    // Calls entry(tag, type, count, where its value lies) for each entry of the directory at ifd.
    template <typename Entry>
    void forEach(size_t ifd, Entry entry) const {
        for (unsigned i = 0, count = u16(ifd); i < count && ifd + 2 + 12 * (i + 1) <= t.size(); ++i) {
            const size_t e = ifd + 2 + 12 * i;
            const size_t length = u32(e + 4);
            entry(u16(e), u16(e + 2), length, length <= 4 ? e + 8 : size_t(u32(e + 8)));
        }
    }
    size_t nextDirectory(size_t ifd) const { return u32(ifd + 2 + 12 * size_t(u16(ifd))); }
};

// The Make and Model text of the first directory of an EXIF TIFF block.
QByteArray cameraInTiff(const Bytes& block) {
    const Tiff tiff{block};
    if (!tiff.valid())
        return {};
    QByteArray make, model;
    tiff.forEach(tiff.u32(4), [&](unsigned tag, unsigned type, size_t length, size_t at) {
        if ((tag != 0x010F && tag != 0x0110) || type != 2 || at >= block.size() || length > block.size() - at)
            return;
        QByteArray text(reinterpret_cast<const char*>(block.data() + at), int(length));
        text.truncate(text.indexOf('\0') < 0 ? text.size() : text.indexOf('\0'));
        (tag == 0x010F ? make : model) = text.trimmed();
    });
    return model.isEmpty() ? QByteArray() : make + '\n' + model;
}

// An EXIF thumbnail is 160x120 and a phone's up to 512x384; no EXIF block holds more.
constexpr int64_t kMaxThumbnailPixels = 1024 * 1024;

// The JPEG thumbnail that the second directory of an EXIF TIFF block points at; empty
// where there is none.
QByteArray thumbnailInTiff(const Bytes& block) {
    const Tiff tiff{block};
    if (!tiff.valid())
        return {};
    const size_t second = tiff.nextDirectory(tiff.u32(4));
    if (second == 0 || second >= block.size())
        return {};
    size_t offset = 0, length = 0;
    tiff.forEach(second, [&](unsigned tag, unsigned, size_t, size_t at) {
        if (tag == 0x0201)
            offset = tiff.u32(at);
        else if (tag == 0x0202)
            length = tiff.u32(at);
    });
    if (offset == 0 || length == 0 || offset >= block.size() || length > block.size() - offset)
        return {};
    return QByteArray(reinterpret_cast<const char*>(block.data() + offset), int(length));
}

// The thumbnail's picture, where libjpeg reads it to its end without a warning: one that
// the damage reached as well would misjudge the rebuild. It is checked from a file of our
// own in the work folder, removed at once.
QImage wholeThumbnail(const QByteArray& jpeg, const QString& folder) {
    if (jpeg.isEmpty())
        return {};
    QTemporaryFile file(folder + QStringLiteral("/thumbnail-XXXXXX.jpg"));
    if (!file.open() || file.write(jpeg) != jpeg.size() || !file.flush() ||
        !scancheck::decode(file.fileName(), kMaxThumbnailPixels).clean())
        return {};
    return QImage::fromData(jpeg, "JPEG");
}

// The EXIF TIFF block of a file's leading APP segments; empty where there is none or the
// damage took it.
Bytes exifOf(ByteReader& in) {
    int64_t pos = 2;
    for (int steps = 0; steps < 16 && pos + 4 <= in.size(); ++steps) {
        const uint8_t* m = in.window(pos, 4);
        const int length = m[2] << 8 | m[3];
        if (m[0] != 0xFF || !isSkippedInSample(m[1]) || length < 2)
            break;
        if (m[1] == 0xE1) {
            const Bytes seg = in.bytesAt(pos + 4, size_t(length) - 2);
            if (seg.size() > 14 && std::equal(seg.begin(), seg.begin() + 6, "Exif\0\0"))
                return Bytes(seg.begin() + 6, seg.end());
        }
        pos += 2 + length;
    }
    return {};
}

// What the damaged file still holds of its own header: only what is well formed counts.
struct OwnHeader {
    Bytes frame;                      // SOF segment
    std::map<int, Bytes> quant;       // table id -> its 64 values (8-bit tables only)
    std::map<int, Bytes> huffman;     // class/id byte -> the table (class/id, counts, values)
    Bytes restart;                    // DRI segment
    Bytes scan;                       // SOS segment at the last scan marker
};

// The Huffman tables of a DHT segment that a decoder accepts, up to the first that is not.
void takeHuffmanTables(const Bytes& seg, std::map<int, Bytes>& out) {
    size_t pos = 4;
    while (pos + 17 <= seg.size()) {
        size_t values = 0;
        for (size_t i = 1; i <= 16; ++i)
            values += seg[pos + i];
        const size_t length = 17 + values;
        if (pos + length > seg.size())
            return;
        Bytes one = {0xFF, 0xC4, uint8_t((length + 2) >> 8), uint8_t(length + 2)};
        one.insert(one.end(), seg.begin() + long(pos), seg.begin() + long(pos + length));
        if (!Hoffmann::CountsValid(one.data(), one.size()))
            return;
        out[seg[pos]] = Bytes(one.begin() + 4, one.end());
        pos += length;
    }
}

// Quantization tables of a DQT segment, intact or not; a damaged one is mended later.
void takeQuantTables(const Bytes& seg, std::map<int, Bytes>& out) {
    for (size_t pos = 4; pos + 65 <= seg.size(); pos += 65) {
        if ((seg[pos] >> 4) != 0)
            return;  // 16-bit tables: the camera's own or garbage, never mended here
        out[seg[pos] & 0x0F] = Bytes(seg.begin() + long(pos) + 1, seg.begin() + long(pos) + 65);
    }
}

void takeSegment(const Bytes& seg, OwnHeader& own) {
    const uint8_t code = seg[1];
    if (code == 0xDB)
        takeQuantTables(seg, own.quant);
    else if (code == 0xC4)
        takeHuffmanTables(seg, own.huffman);
    else if (code == 0xDD && seg.size() == 6)
        own.restart = seg;
    else if ((code == 0xC0 || code == 0xC1 || code == 0xC2) && scancheck::frameOf(seg.data(), seg.size()))
        own.frame = seg;
}

// A chain of segments from `pos` that ends exactly at the scan marker: the main image's
// own header (a thumbnail's tables chain to the thumbnail's scan instead).
bool chainsToScan(ByteReader& in, int64_t pos, int64_t scan) {
    for (int steps = 0; pos < scan && steps < 256; ++steps) {
        const uint8_t* m = in.window(pos, 4);
        const int length = m[2] << 8 | m[3];
        if (m[0] != 0xFF || !isSegmentCode(m[1]) || length < 2)
            return false;
        pos += 2 + length;
    }
    return pos == scan;
}

OwnHeader ownHeader(ByteReader& in, int64_t scan) {
    OwnHeader own;
    auto take = [&](int64_t from, int64_t to) {
        for (int64_t pos = from; pos < to;) {
            const int length = in.u16be(pos + 2);
            if (isTakenFromSample(in.u8(pos + 1)) || in.u8(pos + 1) == 0xDD || in.u8(pos + 1) == 0xC1 ||
                in.u8(pos + 1) == 0xC2)
                takeSegment(in.bytesAt(pos, size_t(length) + 2), own);
            pos += 2 + length;
        }
    };
    // From the start by the segments' lengths, as far as they hold...
    int64_t pos = 2;
    for (int steps = 0; pos + 4 <= scan && steps < 256; ++steps) {
        const uint8_t* m = in.window(pos, 4);
        const int length = m[2] << 8 | m[3];
        if (m[0] != 0xFF || !isSegmentCode(m[1]) || length < 2 || pos + 2 + length > scan)
            break;
        pos += 2 + length;
    }
    take(2, pos);
    // ...and the segments behind the damage that still lead to the scan.
    if (pos != scan) {
        for (int64_t p = std::max(pos, scan - PhotoLimits::kHeaderSearch); p + 4 <= scan; ++p) {
            if (in.u8(p) == 0xFF && isSegmentCode(in.u8(p + 1)) && chainsToScan(in, p, scan)) {
                take(p, scan);
                break;
            }
        }
    }
    const int length = in.u16be(scan + 2);
    const int components = in.u8(scan + 4);
    if (components >= 1 && components <= 4 && length == 6 + 2 * components)
        own.scan = in.bytesAt(scan, size_t(length) + 2);
    return own;
}

// The 64 values of quantization table `id`: the damaged file's own where they are intact;
// the sample's where the file lost them, or where they agree with every value it kept;
// otherwise the file's table mended as the plain repair mends it.
// `guessed` is set when they are not the file's own, `blind` when they are the sample's
// with no value of the file's own left to confirm them; `mendedDc` when the file lost the
// first value and the mend had to guess it (1: from a built-in table, 0: estimated).
Bytes quantValues(const OwnHeader& own, int id, const uint8_t* sampleValues, bool& guessed, bool& blind,
                  int& mendedDc) {
    const auto it = own.quant.find(id);
    guessed = true;
    blind = false;
    mendedDc = -1;
    if (it == own.quant.end()) {
        blind = true;
        return Bytes(sampleValues, sampleValues + 64);
    }
    Bytes seg = {0xFF, 0xDB, 0x00, 0x43, uint8_t(id)};
    seg.insert(seg.end(), it->second.begin(), it->second.end());
    if (!dqt::SegmentNeedsTemplate(seg.data(), int(seg.size()))) {
        guessed = false;
        return it->second;
    }
    const std::bitset<64> intact = dqt::IntactValues(it->second.data());
    bool agrees = true;
    for (size_t i = 0; i < 64; ++i)
        agrees = agrees && (!intact[i] || it->second[i] == sampleValues[i]);
    if (intact.none() || agrees) {
        blind = intact.none();
        return Bytes(sampleValues, sampleValues + 64);
    }
    const bool template_ = dqt::MendSegment(seg.data(), int(seg.size()), nullptr) == dqt::Mended::Template;
    if (it->second[0] == 0)
        mendedDc = template_ ? 1 : 0;
    return Bytes(seg.begin() + 5, seg.end());
}

bool sameComponents(const Bytes& frame, const Bytes& scan) {
    // A header whose count of components its bytes do not hold matches nothing.
    if (frame.size() < 10 || scan.size() < 5 || frame.size() < 10 + 3 * size_t(frame[9]) ||
        scan.size() < 5 + 2 * size_t(scan[4]))
        return false;
    for (int i = 0; i < scan[4]; ++i) {
        bool found = false;
        for (int c = 0; c < frame[9]; ++c)
            found = found || frame[10 + 3 * size_t(c)] == scan[5 + 2 * size_t(i)];
        if (!found)
            return false;
    }
    return true;
}

void append(Bytes& out, const Bytes& b) { out.insert(out.end(), b.begin(), b.end()); }

// The rebuilt header, from SOI to the scan header: the sample's segments in the sample's
// order, each carrying the damaged file's own tables and frame where it kept them.
// `frame`, when given, is the frame header to try in place of a lost one. `guessed` is
// set when a quantization table is not the file's own, `blind` when one is the sample's
// with nothing of the file's own to confirm it; `lostDc` lists the first values that a
// mend had to guess, as they stand in the header; `huffmanTaken` is set when a Huffman
// table is the sample's.
Bytes rebuiltHeader(const std::vector<Bytes>& sample, const OwnHeader& own, bool keepDri, const Bytes* frame,
                    bool& guessed, bool& blind, bool& huffmanTaken, std::vector<picturegrade::DcGuess>& lostDc) {
    guessed = false;
    blind = false;
    huffmanTaken = false;
    lostDc.clear();
    Bytes out = {0xFF, 0xD8};
    Bytes sampleRestart, sampleScan, chosenFrame;
    std::set<int> quantDone, huffmanDone;
    for (const Bytes& seg : sample) {
        const uint8_t code = seg[1];
        if (code == 0xDB) {
            Bytes mine(seg.begin(), seg.begin() + 4);
            size_t pos = 4;
            for (; pos + 65 <= seg.size() && (seg[pos] >> 4) == 0; pos += 65) {
                const int id = seg[pos] & 0x0F;
                mine.push_back(seg[pos]);
                bool notOwn = false, unconfirmed = false;
                int mendedDc = -1;
                const int64_t at = int64_t(out.size() + mine.size());
                append(mine, quantValues(own, id, seg.data() + pos + 1, notOwn, unconfirmed, mendedDc));
                if (mendedDc >= 0)
                    lostDc.push_back({at, id, mendedDc == 1});
                guessed = guessed || notOwn;
                blind = blind || unconfirmed;
                quantDone.insert(id);
            }
            mine.insert(mine.end(), seg.begin() + long(pos), seg.end());
            append(out, mine);
        } else if (code == 0xC0) {
            chosenFrame = frame ? *frame : !own.frame.empty() ? own.frame : seg;
            append(out, chosenFrame);
        } else if (code == 0xC4) {
            Bytes mine(seg.begin(), seg.begin() + 4);
            size_t pos = 4;
            while (pos + 17 <= seg.size()) {
                size_t length = 17;
                for (size_t i = 1; i <= 16; ++i)
                    length += seg[pos + i];
                const auto it = own.huffman.find(seg[pos]);
                if (it != own.huffman.end()) {
                    append(mine, it->second);
                } else {
                    mine.insert(mine.end(), seg.begin() + long(pos), seg.begin() + long(std::min(pos + length, seg.size())));
                    huffmanTaken = true;
                }
                huffmanDone.insert(seg[pos]);
                pos += length;
            }
            const size_t length = mine.size() - 2;
            mine[2] = uint8_t(length >> 8);
            mine[3] = uint8_t(length);
            append(out, mine);
        } else if (code == 0xDD) {
            sampleRestart = seg;
        } else if (code == 0xDA) {
            sampleScan = seg;
        }
    }
    // Tables of the damaged file that the sample does not have.
    for (const auto& [id, values] : own.quant) {
        Bytes seg = {0xFF, 0xDB, 0x00, 0x43, uint8_t(id)};
        append(seg, values);
        if (!quantDone.count(id) && !dqt::SegmentNeedsTemplate(seg.data(), int(seg.size())))
            append(out, seg);
    }
    for (const auto& [id, table] : own.huffman) {
        if (huffmanDone.count(id))
            continue;
        append(out, Bytes{0xFF, 0xC4, uint8_t((table.size() + 2) >> 8), uint8_t(table.size() + 2)});
        append(out, table);
    }
    if (chosenFrame.empty() && (frame || !own.frame.empty())) {
        chosenFrame = frame ? *frame : own.frame;
        append(out, chosenFrame);
    }
    // The restart interval the damaged data was written with; the sample's only when the
    // data has restart markers, which a decoder would otherwise read as damage.
    if (!own.restart.empty())
        append(out, own.restart);
    else if (keepDri)
        append(out, sampleRestart);
    append(out, !own.scan.empty() && sameComponents(chosenFrame, own.scan) ? own.scan : sampleScan);
    return out;
}

// The rebuilt file: the header's start of image, the damaged file's own intact metadata
// (camera, date, orientation and colours are the photo's, never the sample's), the rest of
// the header, then the damaged file's data from `from` to its end.
bool writeRebuilt(const QString& path, const Bytes& header, ByteReader& damaged, int64_t from) {
    OutputFile out(path);
    if (!out.isOpen() || header.size() < 2)
        return false;
    const bool ok = out.write(header.data(), 2) &&
                     headermeta::write(damaged, headermeta::intactSegments(damaged, 0, from), out) &&
                     out.write(header.data() + 2, header.size() - 2) &&
                     copyRange(damaged, from, damaged.size() - from, out);
    return out.close() && ok && gState.stopRequested == 0;
}

// The frame turned a quarter: width and height swapped, and each component's sampling
// with them. A portrait sample for a landscape photo of the same camera, or the reverse.
Bytes turned(Bytes frame) {
    std::swap(frame[5], frame[7]);
    std::swap(frame[6], frame[8]);
    for (size_t c = 0; c < frame[9]; ++c) {
        uint8_t& hv = frame[11 + 3 * c];
        hv = uint8_t((hv & 0x0F) << 4 | hv >> 4);
    }
    return frame;
}

// How a rebuilt file whose scan data is damaged is made whole, as the plain repair makes
// it: every block after a hole put back in place, or a cut scan's whole rows kept.
struct ScanMend {
    bool ok = false;
    int lostRows = 0;
};

// Mends the rebuilt file at path in place. With the photo's own tables and frame
// (`ownHeader`) the plain repair's every step serves, down to keeping a picture that only
// loads. Tables from the sample must prove themselves: only a scan that read cleanly up
// to its cut or to a zeroed stretch is mended, and nothing that merely loads is kept.
ScanMend mendScan(const QString& path, bool ownHeader, const scancheck::Result* decoded = nullptr) {
    const int64_t budget = imagecheck::pixelBudget(path);
    scancheck::Result check = decoded ? *decoded : scancheck::decode(path, budget);
    if (check.clean())
        return {true, 0};
    // Inserted stuffed pairs are taken out only where the whole scan then reads in step.
    if (!scanrecovery::dropInsertedPairs(path, budget).empty()) {
        check = scancheck::decode(path, budget);
        if (check.clean())
            return {true, 0};
    }
    const bool onlyCut = check.onlyCut || check.cleanToEnd;
    if (!ownHeader && !onlyCut && !check.holeFirst)
        return {};
    const QString mended = path + QStringLiteral(".mended");
    int lost = 0, kept = 0;
    const scanrecovery::Outcome r = scanrecovery::recover(path, mended, budget, onlyCut);
    if (r.written) {
        lost = r.lostRows;
    } else if (scancheck::writeSurvivingRows(path, mended, budget, &kept)) {
        lost = scancheck::rowsLostAfterTrim(check, kept);
    } else {
        QFile::remove(mended);
        if (ownHeader && imagecheck::loadsForItsSize(path))
            return {true, std::max(1, check.frame.height - check.rowsBeforeDamage)};
        return {};
    }
    if (!QFile::remove(path) || !QFile::rename(mended, path)) {
        QFile::remove(mended);
        return {};
    }
    return {true, lost};
}

// Whether the sample's scan data begins as the damaged file's from `from` does: the sample
// is the photo itself (an earlier copy of it), and its header is the photo's own. Coded
// data of another photo never repeats a few kilobytes of it.
bool sameScanData(ByteReader& sample, ByteReader& damaged, int64_t from) {
    constexpr int64_t kCompared = 64 * 1024, kLeast = 4 * 1024;
    const int64_t scan = lastMarkerPair(sample, 0xDA);
    if (scan < 0 || from < 0)
        return false;
    const int64_t start = scan + 2 + sample.u16be(scan + 2);
    const int64_t n = std::min({kCompared, sample.size() - start, damaged.size() - from});
    if (n < kLeast)
        return false;
    std::vector<uint8_t> a(size_t(n) + 1), b(size_t(n) + 1);
    sample.readAt(start, a.data(), size_t(n));
    damaged.readAt(from, b.data(), size_t(n));
    return std::equal(a.begin(), a.begin() + n, b.begin());
}

bool samePath(const QString& a, const QString& b) {
    const QString ca = QFileInfo(a).canonicalFilePath();
    return !ca.isEmpty() && ca == QFileInfo(b).canonicalFilePath();
}

// What the damaged file and its sample say before any rebuild is tried.
struct SampleFacts {
    int64_t scan = -1;                 // the damaged file's last scan marker
    bool headless = false;             // none: its zeroed head took the header whole
    OwnHeader own;                     // what survived of the damaged file's header
    int64_t from = 0;                  // where its scan data begins
    bool keepDri = false;              // its data holds restart markers
    std::vector<Bytes> segments;       // the sample's header segments
    bool otherCamera = false;          // both name their camera, and the names differ
    bool sameCamera = false;           // both name their camera, and the names agree
    QImage ownThumbnail;               // the photo's own thumbnail, where it kept one
    bool sampleIsThePhoto = false;     // the sample is an earlier copy of the photo
};

SampleFacts readSampleFacts(ByteReader& sample, ByteReader& damaged, const QString& workFolder) {
    SampleFacts f;
    f.scan = damaged.size() > 0 ? lastMarkerPair(damaged, 0xDA) : -1;
    f.own = f.scan > 0 ? ownHeader(damaged, f.scan) : OwnHeader{};
    // The damaged file's own scan header, where it is whole, says where its data begins;
    // otherwise that of a three-component image (marker, length 12, count, three
    // selectors with their table bytes, Ss, Se, Ah/Al) is skipped.
    f.from = f.scan + (f.own.scan.empty() ? kDamagedScanHeaderBytes : int64_t(f.own.scan.size()));
    // Zeros from the first byte over the whole header took the first rows of the scan too:
    // the zeros stay in front of what survives, a stretch the scan mend places the rows
    // after by.
    f.headless = f.scan < 0 && zeroedHead(damaged);
    if (f.headless)
        f.from = 0;
    f.keepDri = (f.scan >= 0 || f.headless) && holdsRestartMarkers(damaged, f.from);
    f.segments = sampleSegments(sample);
    // Another camera's tables that happen to be this photo's and those that scale its
    // detail up or down read alike to the grade: the blocks join up and nothing clips. So
    // where both files still name their camera and the names differ, the sample's tables
    // do not stand in for tables the photo lost whole.
    const Bytes ownExif = exifOf(damaged);
    const QByteArray sampleCamera = cameraInTiff(exifOf(sample)), ownCamera = cameraInTiff(ownExif);
    f.otherCamera = !sampleCamera.isEmpty() && !ownCamera.isEmpty() && sampleCamera != ownCamera;
    f.sameCamera = !sampleCamera.isEmpty() && sampleCamera == ownCamera;
    // The same camera's tables of another quality setting scale the photo's detail finer or
    // coarser while every edge still lines up; the photo's own thumbnail, where it kept
    // one, shows how bright and colourful it is.
    f.ownThumbnail = wholeThumbnail(thumbnailInTiff(ownExif), workFolder);
    // The photo's own earlier copy as its sample: its tables and frame are no guess, and
    // nothing a grade measures may refuse them.
    f.sampleIsThePhoto = f.scan >= 0 && sameScanData(sample, damaged, f.from);
    return f;
}

// Where the damaged file lost its frame header, the sample's is a guess, and so is its
// turn by a quarter: each is tried and the one whose scan reads as one photo is kept. An
// empty frame stands for the file's own, or none (the rebuild then fails).
std::vector<Bytes> sampleFrameCandidates(const SampleFacts& f) {
    std::vector<Bytes> frames;
    if (f.own.frame.empty()) {
        for (const Bytes& seg : f.segments) {
            if (seg[1] == 0xC0 && scancheck::frameOf(seg.data(), seg.size())) {
                frames.push_back(seg);
                const Bytes quarter = turned(seg);
                if (quarter != seg && !f.sampleIsThePhoto)
                    frames.push_back(quarter);
                break;
            }
        }
    }
    if (frames.empty())
        frames.push_back(Bytes());
    return frames;
}

// The photo's own frame, where the sample's (or its turn) says the same: a frame header
// whose size the damage changed reads past its scan as damage does.
bool ownFrameMatchesSample(const SampleFacts& f) {
    const auto mine = scancheck::frameOf(f.own.frame.data(), f.own.frame.size());
    if (!mine)
        return false;
    bool confirmed = false;
    for (const Bytes& seg : f.segments) {
        if (seg[1] != 0xC0 || !scancheck::frameOf(seg.data(), seg.size()))
            continue;
        const Bytes quarter = turned(seg);
        confirmed = confirmed || scancheck::frameOf(seg.data(), seg.size()) == mine ||
                    scancheck::frameOf(quarter.data(), quarter.size()) == mine;
    }
    return confirmed;
}

// The photo keeps its own frame, and the sample's is of another size, turned or not.
bool sampleOfAnotherSize(const SampleFacts& f) {
    const auto mine = scancheck::frameOf(f.own.frame.data(), f.own.frame.size());
    if (!mine)
        return false;
    for (const Bytes& seg : f.segments) {
        const auto theirs = seg[1] == 0xC0 ? scancheck::frameOf(seg.data(), seg.size()) : std::nullopt;
        if (theirs && (theirs->width != mine->width || theirs->height != mine->height) &&
            (theirs->width != mine->height || theirs->height != mine->width))
            return true;
    }
    return false;
}

// The coefficients without the top `pixelRows` rows of the picture.
void dropTopRows(scancheck::Coefficients& c, int pixelRows) {
    int maxV = 1;
    for (const scancheck::Plane& p : c.planes)
        maxV = std::max(maxV, p.v);
    for (scancheck::Plane& p : c.planes) {
        const int rows = std::min(p.heightInBlocks, (pixelRows * p.v + 8 * maxV - 1) / (8 * maxV));
        if (rows <= 0 || rows >= p.heightInBlocks)
            continue;
        p.blocks.erase(p.blocks.begin(), p.blocks.begin() + ptrdiff_t(rows) * p.widthInBlocks * 64);
        p.heightInBlocks -= rows;
    }
}

// The header with its frame's height set to `height`; empty when it holds no frame.
Bytes withFrameHeight(Bytes header, int height) {
    for (size_t p = 2; p + 9 <= header.size() && header[p] == 0xFF;) {
        if (header[p + 1] == 0xC0 || header[p + 1] == 0xC1 || header[p + 1] == 0xC2) {
            header[p + 5] = uint8_t(height >> 8);
            header[p + 6] = uint8_t(height);
            return header;
        }
        p += 2 + size_t(header[p + 2] << 8 | header[p + 3]);
    }
    return {};
}

// Whether the photo is shorter than the sample's frame: its data read cleanly up to its own
// end of image with rows of the frame left, and it reads again without a single warning as
// a picture of just the rows it held. Damage read past into the end of image does not end
// on a row's last block.
bool shorterThanFrame(const scancheck::Result& check, const Bytes& header, ByteReader& damaged, int64_t from,
                      const QString& path) {
    if (!check.decoded || check.warnings == 0 || !check.cleanToEnd || check.onlyCut || check.holeFirst ||
        check.rowsBeforeDamage <= 0 || check.rowsBeforeDamage >= check.frame.height)
        return false;
    const Bytes shorter = withFrameHeight(header, check.rowsBeforeDamage);
    const QString trial = path + QStringLiteral(".rows");
    const bool fits = !shorter.empty() && writeRebuilt(trial, shorter, damaged, from) &&
                      scancheck::decode(trial, imagecheck::pixelBudget(trial)).clean();
    QFile::remove(trial);  // ours
    return fits;
}

// The standard table of a role (luminance or chrominance) scaled to `quality` as cjpeg and
// the built-in templates scale it, value `i` in natural order.
uint16_t standardValue(bool luminance, int quality, size_t i) {
    // libjpeg's own scaling: the tables it writes at that quality.
    const int scale = jpeg_quality_scaling(quality);
    const int base = luminance ? dqt::kLuminance[i] : dqt::kChrominance[i];
    return uint16_t(std::clamp((base * scale + 50) / 100, 1, 255));
}

// The tables of `c`'s planes replaced by the standard ones at `quality`: the first plane's
// table is the luminance's, every other the chrominance's.
scancheck::QuantTables standardTables(const scancheck::Coefficients& c, int quality) {
    scancheck::QuantTables t = c.quant;
    const int luma = c.planes.empty() ? 0 : c.planes[0].quantTable & 3;
    for (const scancheck::Plane& p : c.planes)
        for (size_t i = 0; i < 64; ++i)
            t[size_t(p.quantTable & 3)][i] = standardValue((p.quantTable & 3) == luma, quality, i);
    return t;
}

// The quality whose standard tables every table the planes use is; 0 for a camera's own.
int standardQuality(const scancheck::Coefficients& c) {
    for (int q = 1; q <= 100 && !c.planes.empty(); ++q)
        if (standardTables(c, q) == c.quant)
            return q;
    return 0;
}

// Qualities either side of a sample's own that another setting of its encoder may have
// used: the same camera set a few steps finer or coarser.
constexpr int kNearbyQualities = 5;
// Measured on cjpeg photos of camera pictures at 78 with samples of 76 to 83 and on the
// fixtures' standard-table cameras: where the photo's own quality stands out it joins 1.7 to
// 7 % better than the sample's, by 1.6 to 4.5 times the usual step from one quality to the
// next, and those steps stay under 1.6 % of the sample's. Drawn pictures with edges on the
// block grid step by 2 to 6 % from one quality to the next and do not always join best with
// their own: there no quality is told, and the sample's tables face the grade as before.
constexpr double kJoinsClearlyBetter = 0.99;
constexpr double kDipOverNoise = 1.5;
constexpr double kMaxJoinNoise = 0.02;

// Blown highlights and crushed shadows are blocks without detail whose pixels all sit at
// 255 (or 0), and many of them share the plane's brightest (darkest) DC value. Only the
// photo's own DC step decodes that value back to white (black): a coarser one puts blocks
// without detail past 255, which no pixels give, and a finer one dims them, which fits only
// where the photo's brightest flat area happened to sit there.
struct ClippedFlats {
    size_t plane = 0;
    int dc = 0;       // the DC value they share
    int extreme = 0;  // the plane's brightest (darkest) flat block's
    int64_t blocks = 0;
    bool white = true;
};

// Measured on cjpeg photos of the 39 camera fixtures at 78: clipped areas gather 4 to
// 23,000 blocks on one value, or on two next to each other where a camera's white rounds
// either way; past them lie at most half as many, and each value further inward holds under
// half as many. A camera's white decodes to 252.3 to 255, its black to 0 to 3; a step finer
// or coarser moves them by 127 / step levels (18 at quality 78).
constexpr int64_t kMinClippedBlocks = 4;
constexpr int kClippedShoulder = 2;
constexpr int kClippedInward = 6;
constexpr double kClipSlack = 3;

std::vector<ClippedFlats> clippedFlats(const scancheck::Coefficients& c) {
    std::vector<ClippedFlats> found;
    for (size_t k = 0; k < c.planes.size(); ++k) {
        const std::vector<int16_t>& b = c.planes[k].blocks;
        std::map<int, int64_t> flat;
        for (size_t i = 0; i + 64 <= b.size(); i += 64)
            if (std::all_of(b.begin() + ptrdiff_t(i) + 1, b.begin() + ptrdiff_t(i) + 64, [](int16_t v) { return v == 0; }))
                ++flat[b[i]];
        if (flat.empty())
            continue;
        const auto count = [&flat](int dc) {
            const auto it = flat.find(dc);
            return it == flat.end() ? int64_t(0) : it->second;
        };
        for (const int inward : {-1, 1}) {
            const int extreme = inward < 0 ? flat.rbegin()->first : flat.begin()->first;
            int peak = extreme;
            for (int d = 1; d <= kClippedShoulder; ++d)
                if (count(extreme + inward * d) > count(peak))
                    peak = extreme + inward * d;
            int64_t beyond = 0;
            for (int dc = extreme; dc != peak; dc += inward)
                beyond += count(dc);
            bool clear = count(peak) >= kMinClippedBlocks && 2 * beyond <= count(peak) &&
                         count(peak + inward) <= count(peak);
            for (int d = 2; d <= kClippedInward && clear; ++d)
                clear = 2 * count(peak + inward * d) <= count(peak);
            if (clear)
                found.push_back({k, peak, extreme, count(peak), inward < 0});
        }
    }
    return found;
}

// Whether a DC step of `step` decodes the shared value to white (black), as the photo's
// own table does, and no block without detail past white (black).
bool decodesClipped(const ClippedFlats& f, int step) {
    const auto level = [step](int dc) { return 128 + dc * step / 8.0; };
    const double rounding = step / 16.0 + 0.5;
    return f.white ? level(f.dc) >= 255 - kClipSlack && level(f.extreme) <= 255 + rounding
                   : level(f.dc) <= kClipSlack && level(f.extreme) >= -rounding;
}

// The qualities whose standard tables decode the photo's clipped areas to white or black,
// within twice the reach the join alone is trusted with (a clipped area fixes the DC step);
// empty where none tells. An area no quality decodes so is a flat area of the picture's
// own, and one that disagrees with an area of more blocks is taken for one too.
std::vector<int> clippedQualities(const scancheck::Coefficients& c, int own) {
    const int from = std::max(1, own - 2 * kNearbyQualities), to = std::min(100, own + 2 * kNearbyQualities);
    std::vector<ClippedFlats> areas = clippedFlats(c);
    std::stable_sort(areas.begin(), areas.end(),
                     [](const ClippedFlats& a, const ClippedFlats& b) { return a.blocks > b.blocks; });
    std::vector<int> qualities;
    for (const ClippedFlats& f : areas) {
        const bool luminance = (c.planes[f.plane].quantTable & 3) == (c.planes[0].quantTable & 3);
        std::vector<int> fits;
        for (int q = from; q <= to; ++q)
            if (decodesClipped(f, standardValue(luminance, q, 0)) &&
                (qualities.empty() || std::find(qualities.begin(), qualities.end(), q) != qualities.end()))
                fits.push_back(q);
        if (!fits.empty())
            qualities = fits;
    }
    return qualities;
}

// Where the photo's tables are the sample's, and those are the standard tables at some
// quality, the nearby quality whose tables the blocks join clearly best with; 0 where the
// sample's own join best. A sample of the same model at another quality setting scales
// the detail finer or coarser, which no edge or colour shows, but each quality rounds the
// tables its own way: the photo's own rounding is the one its blocks join up with. Where
// clipped highlights or shadows tell the DC step, only the qualities of that step are
// weighed, and a sample of another step is never the photo's.
int betterStandardQuality(const scancheck::Coefficients& c) {
    const int own = standardQuality(c);
    if (own == 0)
        return 0;
    const auto joinAt = [&c, own](int q) { return picturegrade::roughness(c, q == own ? c.quant : standardTables(c, q)); };
    const std::vector<int> clipped = clippedQualities(c, own);
    const auto clipFits = [&clipped](int q) {
        return clipped.empty() || std::find(clipped.begin(), clipped.end(), q) != clipped.end();
    };
    if (!clipFits(own)) {
        int best = 0;
        double bestJoin = 0;
        for (const int q : clipped)
            if (const double join = joinAt(q); best == 0 || join < bestJoin)
                best = q, bestJoin = join;
        return best;
    }
    const int from = std::max(1, own - kNearbyQualities), to = std::min(100, own + kNearbyQualities);
    std::vector<double> join;
    for (int q = from; q <= to; ++q)
        join.push_back(joinAt(q));
    const double sampleJoin = join[size_t(own - from)];
    std::vector<double> steps;
    for (size_t i = 0; i + 1 < join.size(); ++i)
        steps.push_back(std::fabs(join[i + 1] - join[i]));
    std::nth_element(steps.begin(), steps.begin() + ptrdiff_t(steps.size() / 2), steps.end());
    const double noise = steps.empty() ? 0 : steps[steps.size() / 2];
    size_t best = size_t(own - from);
    for (size_t i = 0; i < join.size(); ++i)
        if (clipFits(from + int(i)) && join[i] < join[best])
            best = i;
    if (join[best] >= sampleJoin * kJoinsClearlyBetter || noise > kMaxJoinNoise * sampleJoin ||
        sampleJoin - join[best] < kDipOverNoise * noise)
        return 0;
    return from + int(best);
}

// Whether the scan's tables are the standard ones of a quality its blocks join better with
// than with any nearby one, its clipped highlights or shadows agreeing: the photo's own
// setting, told by its own rounding, where the limits measured on cameras' finer tables
// would refuse it.
bool ownQualityJoinsBest(const scancheck::Coefficients& c) {
    const int own = standardQuality(c);
    if (own == 0)
        return false;
    const std::vector<int> clipped = clippedQualities(c, own);
    if (!clipped.empty() && std::find(clipped.begin(), clipped.end(), own) == clipped.end())
        return false;
    const double join = picturegrade::roughness(c, c.quant);
    for (int q = std::max(1, own - kNearbyQualities); q <= std::min(100, own + kNearbyQualities); ++q)
        if (q != own && picturegrade::roughness(c, standardTables(c, q)) <= join)
            return false;
    return true;
}

// The sample's header segments with its tables set to the standard ones at `quality`: the
// table of id `lumaTable` the luminance's, every other the chrominance's.
std::vector<Bytes> withStandardTables(std::vector<Bytes> segments, int quality, int lumaTable) {
    for (Bytes& seg : segments) {
        if (seg[1] != 0xDB)
            continue;
        for (size_t pos = 4; pos + 65 <= seg.size() && (seg[pos] >> 4) == 0; pos += 65)
            for (size_t k = 0; k < 64; ++k)
                seg[pos + 1 + k] = uint8_t(standardValue((seg[pos] & 0x0F) == lumaTable, quality, dqt::kZigZag[k]));
    }
    return segments;
}

// A frame the photo's blocks join worse with than a camera photo's (coarse tables do) is
// still the photo's where its turn scores this many times worse. Measured on cjpeg photos of
// the 39 camera fixtures at 78: the right frame scores 1.9 to 40 times better than its turn,
// 14 times and more where it scores over the plain limit.
constexpr double kTurnShearsApart = 8;

// The header kept of the sample rebuilds tried: the one graded best.
struct SampleRebuildChoice {
    Bytes header;
    std::vector<picturegrade::DcGuess> lostDc;
    double score = 0;
    bool own = false;  // the photo's own frame and tables
    int lostRows = 0;
    // Why none was kept, where a candidate was refused for the sample's own sake.
    jpg_repair::SampleMisfit misfit = jpg_repair::SampleMisfit::None;
};

// Writes each candidate rebuild to `path` and keeps the header of the best one; an empty
// header when none reads as the photo.
SampleRebuildChoice bestSampleRebuild(const SampleFacts& f, ByteReader& damaged, const QString& path) {
    using Misfit = jpg_repair::SampleMisfit;
    GlobalState& s = gState;
    const std::vector<Bytes> frames = sampleFrameCandidates(f);
    const bool ownFrameConfirmed = ownFrameMatchesSample(f);
    SampleRebuildChoice best;
    std::vector<picturegrade::DcGuess> lostDc;
    // Each frame with the sample's tables; where those are shown not to be the photo's, again
    // with the ones its blocks join best with.
    struct Candidate {
        Bytes frame;
        std::vector<Bytes> segments;
        bool requalified = false;
        // Tried again once every frame was graded: rougher than a camera's photo, it is
        // the photo's frame only where its turn shears the rows far apart.
        bool againstTurn = false;
    };
    std::vector<Candidate> candidates;
    for (const Bytes& frame : frames)
        candidates.push_back({frame, f.segments, false, false});
    // Each frame's score with the sample's tables, as first graded.
    std::map<Bytes, double> frameScores;
    // Whether a frame of the sample's was graded, and whether one read without its rows
    // shearing apart: where none did, the sample's size is not the photo's, whatever its
    // tables did besides.
    bool sampleFrameGraded = false, sampleFrameHeld = false;
    for (size_t k = 0; k < candidates.size(); ++k) {
        if (s.stopRequested != 0)
            break;
        const Bytes frame = candidates[k].frame;
        const std::vector<Bytes> segments = candidates[k].segments;
        const bool requalified = candidates[k].requalified;
        // The photo's own frame where the sample's confirms it, or a frame its turn shows.
        bool frameKnown = frame.empty() && ownFrameConfirmed;
        if (candidates[k].againstTurn) {
            const auto mine = frameScores.find(frame), turn = frameScores.find(turned(frame));
            frameKnown = mine != frameScores.end() && turn != frameScores.end() &&
                         turn->second >= kTurnShearsApart * mine->second;
            if (!frameKnown)
                continue;
        }
        bool guessed = false, blind = false, huffmanTaken = false;
        const Bytes header = rebuiltHeader(segments, f.own, f.keepDri, frame.empty() ? nullptr : &frame, guessed,
                                           blind, huffmanTaken, lostDc);
        if (blind && f.otherCamera) {
            best.misfit = Misfit::Tables;
            continue;
        }
        if (!writeRebuilt(path, header, damaged, f.from))
            break;
        picturegrade::settleGuessedDc(path, lostDc);
        // A frame from the sample is the photo's only where the photo's data fills it.
        std::optional<scancheck::Result> check;
        if (!frame.empty()) {
            check = scancheck::decode(path, imagecheck::pixelBudget(path));
            if (shorterThanFrame(*check, header, damaged, f.from, path)) {
                best.misfit = Misfit::Size;
                continue;
            }
        }
        // Noise from another camera's sample still loads as a picture: only a scan that
        // decodes to its end without a corrupt-data warning can be the picture, and where
        // the frame or tables are guessed, only one that reads as a photo; tables of
        // another quality also wash it out or blow it out, and are refused too. A damaged
        // frame size must not make the check decode gigabytes of grey. Damage in the scan
        // data is mended first, as the plain repair mends it: with the photo's own header
        // the sample can make it no worse than the plain repair.
        const bool ownHeader = frame.empty() && ownFrameConfirmed && !guessed && !huffmanTaken;
        const ScanMend mend = mendScan(path, ownHeader, check ? &*check : nullptr);
        if (!mend.ok)
            continue;
        auto read = scancheck::readCoefficients(path, imagecheck::pixelBudget(path));
        // The rows a zeroed head took show as flat blocks: only the rows after them are
        // the photo to judge the sample's tables by.
        if (read && f.headless)
            dropTopRows(*read, mend.lostRows);
        if (!ownHeader && (!read || !read->read.clean()))
            continue;
        if (guessed && !requalified && !f.sampleIsThePhoto && read) {
            if (const int quality = betterStandardQuality(*read)) {
                best.misfit = best.misfit == Misfit::None ? Misfit::Tables : best.misfit;
                candidates.push_back(
                    {frame, withStandardTables(f.segments, quality, read->planes[0].quantTable & 3), true});
                continue;
            }
        }
        double score = 0;
        if ((!frame.empty() || guessed) && !f.sampleIsThePhoto) {
            const picturegrade::Grade g = picturegrade::grade(*read, read->quant);
            if (!frame.empty()) {
                frameScores.emplace(frame, g.score());
                sampleFrameGraded = true;
                sampleFrameHeld = sampleFrameHeld || !g.sheared();
            }
            // The photo's own tables, where taken ones are the sample's own setting, its
            // blocks join best with it and the photo keeps a camera photo's reach. Weighed
            // only where the limits measured on cameras' finer tables would refuse them; a
            // setting the join chose instead may sit on a dip every picture shows, and faces
            // those limits as before.
            std::optional<bool> ownTables;
            const auto tablesKnown = [&] {
                if (!ownTables)
                    ownTables = !guessed || (!requalified && picturegrade::reachesAsOwnTables(g) &&
                                             ownQualityJoinsBest(*read));
                return *ownTables;
            };
            if (!g.onePhoto() && !g.onePhoto(frameKnown && tablesKnown())) {
                if (!frame.empty() && !frameKnown && g.onePhoto(true) && frames.size() > 1 && tablesKnown())
                    candidates.push_back({frame, segments, requalified, true});
                if (best.misfit == Misfit::None)
                    best.misfit = guessed ? Misfit::Tables : !frame.empty() ? Misfit::Size : Misfit::None;
                continue;
            }
            if (guessed) {
                // Where the photo's own thumbnail survived it decides; else only a blind guess
                // must not leave the photo grey.
                const bool fits = (picturegrade::takenTablesFit(*read, read->quant, g) ||
                                   (tablesKnown() && picturegrade::takenTablesFit(*read, read->quant, g, true))) &&
                                  (f.ownThumbnail.isNull() ? !blind || picturegrade::blindTablesFit(g)
                                                           : picturegrade::agreesWithThumbnail(path, f.ownThumbnail));
                if (!fits) {
                    best.misfit = best.misfit == Misfit::None ? Misfit::Tables : best.misfit;
                    continue;
                }
            }
            score = g.score();
        }
        if (best.header.empty() || score < best.score)
            best = {header, lostDc, score, ownHeader, mend.lostRows, Misfit::None};
    }
    if (best.header.empty() && sampleFrameGraded && !sampleFrameHeld)
        best.misfit = Misfit::Size;
    return best;
}

}  // namespace

namespace {

// The plain repair of the damaged file, run aside in a private folder of its own: where it
// gives the whole photo (listed, no row lost, decoding without a fault), that photo is moved
// to dest. A sample whose tables differ from the file's own surviving ones must not leave
// the user with less than the repair without it. The run's state is left as it was.
bool wholePlainRepair(const QString& damagedPath, const QString& dest) {
    GlobalState& s = gState;
    const QString folder = platform::workFolder(QStringLiteral("Vantrel-plain"));
    if (folder.isEmpty() || stopped())
        return false;
    const QString name = QLatin1Char('/') + QFileInfo(damagedPath).fileName();
    const QString savedWork = s.workFolderPath, savedPath = s.selectedFilePath, savedName = s.selectedFileName,
                  savedSuffix = s.fileSuffix;
    const QStringList savedFiles = s.repairedFiles;
    const QMap<QString, int> savedRows = s.rowsLost, savedPictures = s.picturesLost;
    const int savedInvalid = s.invalidFileCount;
    const uint16_t savedCount = s.outputImageCount;
    s.workFolderPath = folder;
    s.selectedFilePath = damagedPath;
    s.selectedFileName = name;
    s.repairedFiles.clear();
    s.rowsLost.clear();
    s.invalidFileCount = 0;
    // A file of the batch: it starts from the state the batch job gives each file.
    const int savedBatch = s.batchRunning.load();
    s.batchRunning = 1;
    {
        jpg_repair fresh;
        fresh.ResetState();
        fresh.FreeAltSegmentList();
    }
    s.damagedFlag = 0;
    s.embeddedImageFound = 0;
    s.readTempImage = 0;
    s.altRescanOfOriginal = 0;
    jpg_repair().RepairFile(damagedPath);
    s.batchRunning = savedBatch;
    const QString made = folder + name;
    bool whole = s.repairedFiles.contains(name) && s.rowsLost.value(name) == 0 && QFileInfo(made).isFile();
    if (whole) {
        const scancheck::Result r = scancheck::decode(made, imagecheck::pixelBudget(made));
        whole = r.clean() && r.rowsBeforeDamage >= r.frame.height && r.firstImplausibleRow < 0 &&
                (QFile::remove(dest) || !QFileInfo::exists(dest)) && QFile::rename(made, dest);
    }
    QDir(folder).removeRecursively();  // ours
    s.workFolderPath = savedWork;
    s.selectedFilePath = savedPath;
    s.selectedFileName = savedName;
    s.fileSuffix = savedSuffix;
    s.repairedFiles = savedFiles;
    s.rowsLost = savedRows;
    s.picturesLost = savedPictures;
    s.invalidFileCount = savedInvalid;
    s.outputImageCount = savedCount;
    return whole;
}

}  // namespace

bool jpg_repair::RebuildJpegFromSample(QString samplePath, QString damagedPath) {
    GlobalState& s = gState;
    sampleMisfit = SampleMisfit::None;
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
    if (!PhotoLimits::sizeSupported(sample.size()) || !PhotoLimits::sizeSupported(damaged.size())) {
        qDebug() << "error: file too large";
        sample.close();
        damaged.close();
        return false;
    }
    // No sample brings back a scan the file does not hold; a picture nested in its header
    // would otherwise come out under the photo's name.
    if (CutBeforeScanData(damaged)) {
        sampleMisfit = SampleMisfit::NoScan;
        sample.close();
        damaged.close();
        return false;
    }
    const SampleFacts facts = readSampleFacts(sample, damaged, s.workFolderPath);
    sample.close();

    // Without scan data (none found, a stop, or a scan marker in the last 14 bytes, which
    // leaves a negative length to copy) the output would be a bare header that the image
    // loader still accepts as a grey picture: that is no repair. A sample with nothing
    // to take is no help either.
    const bool usable = !facts.segments.empty() && (facts.scan >= 0 || facts.headless) && facts.from < damaged.size();
    // A photo that kept its frame takes the tables of a photo of another size only where
    // both name the same camera: nameless, another camera's tables can still grade as a
    // photo (the blocks join, nothing clips) while every shade is off.
    const bool foreignSize = sampleOfAnotherSize(facts) && !facts.sameCamera;
    const SampleRebuildChoice best =
        usable && !foreignSize ? bestSampleRebuild(facts, damaged, s.rebuiltFilePath) : SampleRebuildChoice();
    // The last candidate written may not be the one kept.
    const bool written = !best.header.empty() && s.stopRequested == 0 &&
                         writeRebuilt(s.rebuiltFilePath, best.header, damaged, facts.from) &&
                         picturegrade::settleGuessedDc(s.rebuiltFilePath, best.lostDc) &&
                         mendScan(s.rebuiltFilePath, best.own).ok;
    damaged.close();
    if (!written) {
        sampleMisfit = best.header.empty() && s.stopRequested == 0 ? best.misfit : SampleMisfit::None;
        // A sample of another size refused for whatever its tables did: its size is the
        // reason the user can act on, and one it always leaves unsaid otherwise.
        if (best.header.empty() && s.stopRequested == 0 && usable && sampleOfAnotherSize(facts))
            sampleMisfit = SampleMisfit::Size;
        QFile::remove(s.rebuiltFilePath);  // ours, and incomplete, or no repair
        const QString rebuilt = s.rebuiltFilePath, name = s.selectedFileName;
        if (!wholePlainRepair(damagedPath, rebuilt))
            return false;
        sampleMisfit = SampleMisfit::None;
        s.rebuiltFilePath = rebuilt;
        s.selectedFileName = name;
        s.repairedFiles.append(name);
        s.rowsLost.remove(name);
        return true;
    }
    s.repairedFiles.append(s.selectedFileName);
    if (best.lostRows > 0)
        s.rowsLost.insert(s.selectedFileName, best.lostRows);
    else
        s.rowsLost.remove(s.selectedFileName);
    return true;
}

