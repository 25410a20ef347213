// TIFF: the thumbnail an image editor keeps among its image resources, else the first JPEG.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

constexpr uint16_t kExifIfd = 34665;
constexpr uint16_t kImageResources = 34377;
// Resource: "8BIM", ID 1033 or 1036, an empty name, size, a 28-byte header, then the JPEG.
const uint8_t kResource[] = {0x38, 0x42, 0x49, 0x4D};
constexpr int64_t kThumbnailOffset = 40;
const uint8_t kEoi[] = {0xFF, 0xD9};

Candidate resourceThumbnail(RawFile& f) {
    const int64_t ifd0 = f.u32(4);
    const uint32_t n = ifdCount(f, ifd0, 76);
    int64_t p = 0;
    for (uint32_t i = 0; i < n && !RawFile::stopped(); ++i) {
        const int64_t e = entryPos(ifd0, i);
        if (f.tagIs(e, kExifIfd) || f.tagIs(e, kImageResources)) {
            p = entryValue(f, e);
            break;
        }
    }
    if (p >= f.size())
        return {};
    for (int64_t r = f.find(p, kResource, sizeof kResource); r >= 0; r = f.find(r + 1, kResource, sizeof kResource)) {
        if (!f.has(r + 4, {0x04, 0x09}) && !f.has(r + 4, {0x04, 0x0C}))
            continue;
        const int64_t s = r + kThumbnailOffset;
        if (!f.startsJpeg(s))
            return {};
        // Kept as it always was: the thumbnail runs to the last FF D9 of the file; it still
        // decodes, with the bytes after its own end ignored.
        const int64_t q = f.findLast(s, kEoi, sizeof kEoi);
        return {s, q < 0 ? 0 : q + 2 - s};
    }
    return {};
}

}  // namespace

void jpg_repair::ExtractTiffPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    f.bigEndian = f.has(0, {0x4D, 0x4D, 0x00, 0x2A});
    f.bothTagOrders = true;
    PreviewWriter w(f, path);
    const Candidate thumb = resourceThumbnail(f);
    if (thumb.start != 0 && f.startsJpeg(thumb.start)) {
        if (thumb.length != 0)
            w.write(1, thumb);
        return;
    }
    w.write(1, firstScannedJpeg(f, 0, {0xDB, 0xC4}));
}
