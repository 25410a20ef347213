// NEF: the maker note carries its own TIFF header; its preview directory (tag 17) names the
// preview, and the first FF D8 FF DB JPEG after that preview is the larger one.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

// Maker-note layout: signature, then the embedded TIFF header that its offsets count from.
const uint8_t kNefSignature[] = {0x4E, 0x69, 0x6B, 0x6F, 0x6E};
constexpr int64_t kHeaderOffset = 10;   // embedded TIFF header, the base of the note's offsets
constexpr int64_t kNefNoteIfdOffset = 18;      // the note's own IFD
constexpr uint16_t kNefPreviewIfdTag = 17;

Candidate nefMakerNotePreview(RawFile& f) {
    const int64_t m = makerNotePosition(f);
    if (m == 0 || !f.has(m, kNefSignature, sizeof kNefSignature))
        return {};
    const int64_t base = m + kHeaderOffset;
    const uint32_t v = firstTagValue(f, m + kNefNoteIfdOffset, kNefPreviewIfdTag);
    if (v == 0)
        return {};
    const int64_t ifd = base + v;
    return findPair(f, ifd, ifdCount(f, ifd, 76), PairRule::DirectPair, 0, base);
}

}  // namespace

void jpg_repair::ExtractNefPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    orderFromHeader(f);
    PreviewWriter w(f, path);
    const Candidate b = nefMakerNotePreview(f);
    Candidate a;
    const int64_t after = b.start + b.length;
    if (after != 0 && after < f.size())
        a = signatureJpeg(f, after, {0xFF, 0xD8, 0xFF, 0xDB});
    writeCandidates(f, w, a, b, [&] { threeJpegFallback(f, w, {0xDB, 0xC4}); });
}
