// RAW ("IIU" header): IFD0's tag 46 names an Exif JPEG; its thumbnail is slot 2 and the next
// FF D8 FF DB JPEG after that thumbnail slot 1. Other files: the Exif JPEG search from 0.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {
constexpr uint16_t kEmbeddedJpeg = 46;
}

void jpg_repair::ExtractRawPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    Candidate a, b;
    if (f.has(0, {0x49, 0x49, 0x55, 0x00})) {
        const int64_t p = firstTagValue(f, 8, kEmbeddedJpeg);
        if (p != 0 && f.has(p, {0xFF, 0xD8, 0xFF, 0xE1})) {
            b = followOnScan(f, p);  // the first FF D8 FF DB inside the Exif JPEG: its thumbnail
            a = followOnScan(f, b.start + b.length);
        }
    } else {
        exifThumbnailSearch(f, 0, a, b);
    }
    writeCandidates(f, w, a, b, [&] { threeJpegFallback(f, w, {0xDB, 0xC4}); });
}
