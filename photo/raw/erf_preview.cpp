// ERF: the maker note's tag 640 holds the preview with its first byte altered; the output
// gets FF in its place. Without that entry the file is scanned for the altered start EE D8.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

const uint8_t kErfSignature[] = {0x45, 0x50, 0x53, 0x4F, 0x4E, 0x00, 0x01, 0x00};
constexpr int64_t kErfIfdOffset = 8;
constexpr uint16_t kPreviewTag = 640;

// The preview as stored: S (value + 1, the byte after the altered one) and its length.
Candidate erfMakerNotePreview(RawFile& f) {
    const int64_t m = makerNotePosition(f);
    if (m == 0 || !f.has(m, kErfSignature, sizeof kErfSignature))
        return {};
    const int64_t ifd = m + kErfIfdOffset;
    const int64_t i = findEntry(f, ifd, ifdCount(f, ifd, 76), kPreviewTag);
    if (i < 0)
        return {};
    const int64_t e = entryPos(ifd, uint32_t(i));
    return {int64_t(entryValue(f, e)) + 1, entryCount(f, e)};
}

}  // namespace

void jpg_repair::ExtractErfPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    orderFromHeader(f);
    PreviewWriter w(f, path);
    w.setPrefix(0xFF);

    // S is one byte into the stored JPEG, so what follows the missing FF is D8 FF, as in the
    // scan below; only that way does FF + the stored bytes make a JPEG.
    const Candidate note = erfMakerNotePreview(f);
    if (note.start != 0 && f.has(note.start, {0xD8, 0xFF})) {
        if (note.length != 0)
            w.write(1, note);
        return;
    }
    for (int64_t p = f.find(0, {0xEE, 0xD8}); p >= 0; p = f.find(p + 1, {0xEE, 0xD8})) {
        if (!f.has(p + 2, {0xFF, 0xDB}) && !f.has(p + 2, {0xFF, 0xC4}))
            continue;
        if (p + 4 >= f.size())
            return;
        const int64_t q = f.findEoi(p + 4);
        if (q >= 0)
            w.write(1, p + 1, q + 2 - (p + 1));
        return;
    }
}
