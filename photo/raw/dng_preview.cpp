// DNG: four searches chosen by the first eight bytes, for the many writers of the format.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

const uint8_t kLittleEndian[] = {0x49, 0x49, 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00};
const uint8_t kBigEndian[] = {0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08};
const uint8_t kBigEndianAt18[] = {0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x12};

constexpr uint16_t kPrivateData = 50740;
constexpr uint16_t kDngPreviewIfdTag = 17;
constexpr int64_t kHeaderWindow = 50;  // an embedded TIFF header must start this close to P

// A little-endian file's preview is the first APP14 JPEG; else the first table-led JPEG,
// unless its end lies in the last six bytes.
void littleEndianMode(RawFile& f, PreviewWriter& w) {
    const Candidate c = signatureJpeg(f, 0, {0xFF, 0xD8, 0xFF, 0xEE});
    if (c.start != 0 && f.startsJpeg(c.start)) {
        if (c.length != 0)
            w.write(1, c);
        return;
    }
    const int64_t p = findJpegStart(f, 0, {0xDB, 0xEE, 0xC4});
    if (p < 0 || p + 4 >= f.size())
        return;
    const int64_t q = f.findEoi(p + 4);
    if (q >= 0 && q + 6 < f.size())
        w.write(1, p, q + 2 - p);
}

// The camera's maker note, kept in the DNG private data, with its own TIFF header.
void bigEndianMode(RawFile& f, PreviewWriter& w) {
    f.bigEndian = true;
    f.bothTagOrders = true;
    Candidate a, b;
    const int64_t p = firstTagValue(f, 8, kPrivateData);
    const int64_t end = p + kHeaderWindow - 1 + int64_t(sizeof kLittleEndian);
    const int64_t le = f.find(p, kLittleEndian, sizeof kLittleEndian, end);
    const int64_t be = f.find(p, kBigEndian, sizeof kBigEndian, end);
    const int64_t t = le < 0 ? be : be < 0 ? le : std::min(le, be);
    if (t >= 0) {
        f.bigEndian = t == be;
        const uint32_t v = firstTagValue(f, t + 8, kDngPreviewIfdTag);
        if (v != 0) {
            const int64_t ifd = t + v;
            b = findPair(f, ifd, ifdCount(f, ifd, 76), PairRule::FirstStart, 0, t);
        }
    }
    const int64_t after = b.start + b.length;
    if (after != 0 && after < f.size())
        a = signatureJpeg(f, after, {0xFF, 0xD8, 0xFF, 0xEE});
    writeCandidates(f, w, a, b, [&] { threeJpegFallback(f, w, {0xE0, 0xDB, 0xC4, 0xEE}); });
}

// A JFIF image right after the end of candidate A becomes candidate B.
Candidate followOn(RawFile& f, int64_t q) {
    if (q + 2 < f.size() && f.has(q + 2, {0xFF, 0xD8, 0xFF, 0xE0}))
        return jpegFrom(f, q + 2, q + 6);
    return {};
}

void scanAt18(RawFile& f, Candidate& a, Candidate& b) {
    int64_t p = f.find(0, {0xFF, 0xD8, 0xFF});
    while (p >= 0 && !f.has(p + 3, {0xE0}) && !f.has(p + 3, {0xDB}))
        p = f.find(p + 1, {0xFF, 0xD8, 0xFF});
    if (p < 0)
        return;
    const int64_t q = f.findEoi(p + 4);
    a = {p, q < 0 ? 0 : q + 2 - p};
    if (q >= 0)
        b = followOn(f, q);
}

// Big-endian files whose IFD0 is at 18, and JPEGs named .dng.
void offset18Mode(RawFile& f, PreviewWriter& w) {
    f.bigEndian = true;
    f.bothTagOrders = true;
    Candidate a, b;
    constexpr int64_t ifd0 = 18;
    const uint32_t n = ifdCount(f, ifd0, 76);
    int64_t v = 0;
    for (uint32_t i = 0; i < n && !RawFile::stopped(); ++i) {
        const int64_t e = entryPos(ifd0, i);
        // The private-data tag in either order, StripOffsets (273) only as big-endian bytes.
        if (f.tagIs(e, kPrivateData) || f.has(e, {0x01, 0x11})) {
            v = entryValue(f, e);
            break;
        }
    }
    int64_t q = -1;
    if (v != 0 && v < f.size() && f.startsJpeg(v)) {
        const bool jfif = f.has(v + 2, {0xFF, 0xE0});
        if (!jfif || v + 4 < f.size())
            q = f.findEoi(jfif ? v + 4 : v);
    }
    if (q >= 0) {
        a = {v, q + 2 - v};
        b = followOn(f, q);
    } else {
        scanAt18(f, a, b);
    }
    writeCandidates(f, w, a, b, [&] { threeJpegFallback(f, w, {0xE0, 0xDB, 0xC4}); });
}

void plainScanMode(RawFile& f, PreviewWriter& w) {
    int64_t p = f.find(0, {0xFF, 0xD8, 0xFF});
    while (p >= 0 && !f.has(p + 3, {0xE0}) && !f.has(p + 3, {0xDB}) && !f.has(p + 3, {0xEE}))
        p = f.find(p + 1, {0xFF, 0xD8, 0xFF});
    if (p < 0 || p + 4 >= f.size())
        return;
    const int64_t q = f.findEoi(p + 4);
    if (q >= 0)
        w.write(1, p, q + 2 - p);
}

}  // namespace

void jpg_repair::ExtractDngPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    if (f.has(0, kLittleEndian, sizeof kLittleEndian))
        littleEndianMode(f, w);
    else if (f.has(0, kBigEndian, sizeof kBigEndian))
        bigEndianMode(f, w);
    else if (f.has(0, kBigEndianAt18, sizeof kBigEndianAt18) || f.startsJpeg(0))
        offset18Mode(f, w);
    else
        plainScanMode(f, w);
}
