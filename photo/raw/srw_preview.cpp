// SRW: directories only say where to start; the previews are the next two JPEGs there.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

// The first JPEG (an FF D8 from `from`, ended by the first FF D9 after its start + 2) and the
// first FF D8 FF DB JPEG after its end.
void twoInARow(RawFile& f, int64_t firstStart, Candidate& first, Candidate& second, bool needEnd) {
    first = jpegFrom(f, firstStart, firstStart + 2);
    const int64_t after = first.start + first.length;
    if (needEnd && first.length == 0)
        return;
    if (after != 0 && after < f.size())
        second = signatureJpeg(f, after, {0xFF, 0xD8, 0xFF, 0xDB});
}

// From x0: past the first FF D8 FF DB JPEG's start, the next FF D8 and the JPEG after it.
void pairSearch(RawFile& f, int64_t x0, Candidate& first, Candidate& second) {
    const int64_t x = f.find(x0, {0xFF, 0xD8, 0xFF, 0xDB});
    if (x < 0)
        return;
    const int64_t start = f.find(x + 4, {0xFF, 0xD8});
    if (start >= 0)
        twoInARow(f, start, first, second, true);
}

}  // namespace

void jpg_repair::ExtractSrwPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    Candidate first, second;  // slot 2 and slot 1
    if (f.has(0, {0x4D, 0x4D, 0x00, 0x2A})) {
        f.bigEndian = true;
        const int64_t ifd1 = ifd1Offset(f);
        if (ifd1 != 0 && ifd1 + 2 < f.size()) {
            const uint32_t c = ifd1 + 4 < f.size() ? f.u16(ifd1) : 0;
            if (c >= 1 && c <= 76) {
                // IFD1's entries are not read: its previews follow it.
                const int64_t start = f.find(ifd1 + 2, {0xFF, 0xD8});
                if (start >= 0)
                    twoInARow(f, start, first, second, false);
            } else {
                pairSearch(f, ifd1 + 2, first, second);
            }
        }
    } else {
        pairSearch(f, 0, first, second);
    }
    writeCandidates(f, w, second, first, [&] { threeJpegFallback(f, w, {0xDB, 0xC4}); });
}
