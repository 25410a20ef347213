// Plain TIFF members whose previews hang off IFD0, IFD1 or the first SubIFD through the
// 513/514 pair: ARW, and SR2, NRW and SRF, which differ from it only as the table says.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

constexpr uint32_t kIfdBound = 76;
constexpr uint16_t kSubIfds = 330;

enum class ArwHeader { Ifd0At8, MagicOnly };
enum class Source {
    None,
    Ifd0FirstStart,      // IFD0: the first 513, length from a 514 right after it
    Ifd0DirectPair,      // IFD0: the first 513 directly followed by 514
    Ifd0AfterSubIfds,    // IFD0 from the entry after its SubIFDs: the first 513 (+ 514)
    Ifd1DirectPair,      // IFD1: the first 513 directly followed by 514
    FirstSubIfdPair,     // the first SubIFD: the first 513 directly followed by 514
};

struct Member {
    ArwHeader header;
    Source slot1;
    Source slot2;
    MarkerSet fallbackMarkers;
    StartTest fallbackTest;
    bool singleSlot;
};

// A start FF D8 FF (DB|C4|DA) whose first segment is followed by a table segment.
bool tableAfterFirstSegment(RawFile& f, int64_t p) {
    if (p + 8 >= f.size())
        return false;
    const int64_t next = p + 4 + f.u16be(p + 4);
    return f.has(next, {0xFF, 0xDB}) || f.has(next, {0xFF, 0xC4});
}

const Member kArw{ArwHeader::Ifd0At8, Source::Ifd0FirstStart, Source::Ifd1DirectPair, {0xDB, 0xC4}, nullptr, false};
// SR2 files may state another IFD0 offset; IFD0 is still the one at 8.
const Member kSr2{ArwHeader::MagicOnly, Source::Ifd0DirectPair, Source::Ifd1DirectPair, {0xDB, 0xC4}, nullptr, false};
const Member kNrw{ArwHeader::Ifd0At8, Source::Ifd0AfterSubIfds, Source::FirstSubIfdPair, {0xDB, 0xC4, 0xDA},
                  tableAfterFirstSegment, false};
const Member kSrf{ArwHeader::Ifd0At8, Source::Ifd1DirectPair, Source::None, {0xDB, 0xC4}, nullptr, true};

void extract(const QString& path, const Member& m) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);

    const bool header = m.header == ArwHeader::Ifd0At8 ? f.has(0, {0x49, 0x49, 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00})
                                                    : f.has(0, {0x49, 0x49, 0x2A, 0x00});
    Candidate found[2];
    if (header) {
        constexpr int64_t ifd0 = 8;
        const uint32_t statedCount = f.u16(ifd0);
        const uint32_t n = ifdCount(f, ifd0, kIfdBound);
        // IFD1 is looked for even when IFD0 is too long to walk, but not after an empty IFD0.
        const int64_t ifd1 = statedCount != 0 ? nextIfd(f, ifd0, statedCount) : 0;
        const int64_t subIfdsEntry = m.slot1 == Source::Ifd0AfterSubIfds ? findEntry(f, ifd0, n, kSubIfds) : -1;

        auto search = [&](Source s) -> Candidate {
            switch (s) {
            case Source::None:
                return {};
            case Source::Ifd0FirstStart:
                return findPair(f, ifd0, n, PairRule::FirstStart);
            case Source::Ifd0DirectPair:
                return findPair(f, ifd0, n, PairRule::DirectPair);
            case Source::Ifd0AfterSubIfds:
                if (subIfdsEntry < 0)
                    return {};
                return findPair(f, ifd0, n, PairRule::FirstStart, uint32_t(subIfdsEntry + 1));
            case Source::Ifd1DirectPair:
                if (ifd1 == 0)
                    return {};
                return findPair(f, ifd1, ifdCount(f, ifd1, kIfdBound), PairRule::DirectPair);
            case Source::FirstSubIfdPair: {
                if (subIfdsEntry < 0)
                    return {};
                const int64_t sub = f.u32(entryValue(f, entryPos(ifd0, uint32_t(subIfdsEntry))));
                return findPair(f, sub, ifdCount(f, sub, kIfdBound), PairRule::DirectPair);
            }
            }
            return {};
        };
        found[0] = search(m.slot1);
        found[1] = search(m.slot2);
    }

    if (m.singleSlot) {
        const Candidate& a = found[0];
        if (a.start != 0 && f.startsJpeg(a.start)) {
            if (a.length != 0)
                w.write(1, a);
            return;
        }
        w.write(1, firstScannedJpeg(f, 0, m.fallbackMarkers));
        return;
    }
    writeCandidates(f, w, found[0], found[1], [&] { threeJpegFallback(f, w, m.fallbackMarkers, m.fallbackTest); });
}

}  // namespace

void jpg_repair::ExtractArwPreview(QString path) { extract(path, kArw); }
void jpg_repair::ExtractSr2Preview(QString path) { extract(path, kSr2); }
void jpg_repair::ExtractNrwPreview(QString path) { extract(path, kNrw); }
void jpg_repair::ExtractSrfPreview(QString path) { extract(path, kSrf); }
