// PEF: the large preview from fixed positions of the "AOC" maker note (slot 1), IFD1's
// thumbnail (slot 2); outputs end in ".jpeg".
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

const uint8_t kPefSignature[] = {'A', 'O', 'C', 0x00};

// Where a tag-3 entry may sit in the maker note, and where that layout keeps the preview's
// length and start; a later row that also holds tag 3 wins over the first.
struct NoteLayout {
    int64_t tag, length, start;
};
constexpr NoteLayout kFirst{32, 40, 52};
constexpr NoteLayout kSecond{64, 72, 84};
constexpr NoteLayout kAlternative{44, 52, 64};

Candidate pefMakerNotePreview(RawFile& f) {
    const int64_t m = makerNotePosition(f);
    if (m == 0 || !f.has(m, kPefSignature, sizeof kPefSignature))
        return {};
    auto at = [&](const NoteLayout& l) { return Candidate{f.u32(m + l.start), f.u32(m + l.length)}; };
    if (f.has(m + kFirst.tag, {0x00, 0x03}))
        return f.has(m + kSecond.tag, {0x00, 0x03}) ? at(kSecond) : at(kFirst);
    if (f.has(m + kAlternative.tag, {0x00, 0x03}))
        return at(kAlternative);
    return {};
}

// A scanned start whose first segment, by its length, is followed by SOF0 or DQT. JPEG
// segment lengths are big-endian whatever the file's order.
bool segmentLeadsToTable(RawFile& f, int64_t start) {
    const int64_t next = start + 4 + f.u16be(start + 4);
    return f.has(next, {0xFF, 0xC0}) || f.has(next, {0xFF, 0xDB});
}

}  // namespace

void jpg_repair::ExtractPefPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    orderFromHeader(f);
    PreviewWriter w(f, path, QStringLiteral(".jpeg"));
    const Candidate a = pefMakerNotePreview(f);
    const int64_t ifd1 = ifd1Offset(f);
    const Candidate b = ifd1 == 0 ? Candidate{} : findPair(f, ifd1, ifdCount(f, ifd1, 76), PairRule::FirstStart);
    writeCandidates(f, w, a, b, [&] { threeJpegFallback(f, w, {0xDB, 0xC4}, segmentLeadsToTable, true); });
}
