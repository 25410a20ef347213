// MRW: the first TIFF structure in the file leads through Exif to a maker-note directory
// with the preview's start (0x88) and length (0x89). The preview's first byte is not
// trusted: the output is FF followed by the preview from its second byte on.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

#include <QFileInfo>

using namespace rawpreview;

namespace {

constexpr uint16_t kPreviewStart = 0x0088, kPreviewLength = 0x0089;

Candidate mrwMakerNotePreview(RawFile& f) {
    const int64_t t = findTiffHeader(f, 0);
    if (t < 0)
        return {};
    const uint32_t e = firstTagValue(f, t + 8, 34665);
    if (e == 0)
        return {};
    const uint32_t m = firstTagValue(f, t + e, 37500);
    if (m == 0)
        return {};
    const int64_t note = t + m;
    return findPair(f, note, ifdCount(f, note, 76), PairRule::DirectPair, 0, t + 1, kPreviewStart, kPreviewLength);
}

// The stored preview from its second byte: D8 then the next marker.
bool startsAfterFirstByte(RawFile& f, int64_t pos) {
    return f.has(pos, {0xD8, 0xFF, 0xDB}) || f.has(pos, {0xD8, 0xFF, 0xC4});
}

}  // namespace

void jpg_repair::ExtractMrwPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    w.setStem(QFileInfo(path).fileName());
    w.setPrefix(0xFF);
    const Candidate c = mrwMakerNotePreview(f);
    if (c.start != 0 && f.has(c.start, {0xD8, 0xFF})) {
        if (c.length != 0)
            w.write(1, c);
        return;
    }
    int64_t p = f.find(0, {0xD8, 0xFF});
    while (p >= 0 && !startsAfterFirstByte(f, p))
        p = f.find(p + 1, {0xD8, 0xFF});
    if (p < 0 || p + 3 >= f.size())
        return;
    const int64_t q = f.findEoi(p + 3);
    if (q >= 0)
        w.write(1, p, q + 2 - p);
}
