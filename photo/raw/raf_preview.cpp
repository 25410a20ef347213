// RAF: the "FUJIFILM" header names its JPEG (slot 1); that JPEG's Exif IFD1 names the
// thumbnail (slot 2), found by a byte search of IFD1's entries for the 513 tag.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

const uint8_t kRafSignature[] = {'F', 'U', 'J', 'I', 'F', 'I', 'L', 'M'};
constexpr int64_t kJpegStart = 84, kJpegLength = 88;  // from the signature, big-endian

Candidate headerJpeg(RawFile& f) {
    const int64_t x = f.find(0, kRafSignature, sizeof kRafSignature);
    if (x < 0)
        return {};
    return {f.u32be(x + kJpegStart), x + 92 < f.size() ? f.u32be(x + kJpegLength) : 0};
}

Candidate exifThumbnail(RawFile& f) {
    const int64_t t = findTiffHeader(f, 0);
    if (t < 0 || t + 4 >= f.size())
        return {};
    const uint32_t c0 = f.u16(t + 8);
    const int64_t j = f.u32(c0 == 0 ? t + 8 : t + 10 + 12 * int64_t(c0));
    const int64_t ifd1 = t + j;
    const uint32_t c1 = f.u16(ifd1);
    if (c1 == 0 || c1 > 76)
        return {};
    // Tag 513 in either order, looked for at every byte of IFD1's entries.
    const int64_t end = ifd1 + 2 + 12 * int64_t(c1);
    int64_t p = f.find(ifd1 + 2, {0x01, 0x02}, end + 1);
    const int64_t p2 = f.find(ifd1 + 2, {0x02, 0x01}, end + 1);
    if (p < 0 || (p2 >= 0 && p2 < p))
        p = p2;
    if (p < 0)
        return {};
    const int64_t length = f.has(p + 12, {0x02, 0x02}) && p + 24 < f.size() ? f.u32(p + 20) : 0;
    return {t + f.u32(p + 8), length};
}

}  // namespace

void jpg_repair::ExtractRafPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    const Candidate thumb = exifThumbnail(f);
    const Candidate header = headerJpeg(f);
    writeCandidates(f, w, header, thumb, [&] { threeJpegFallback(f, w, {0xDB, 0xC4}); });
}
