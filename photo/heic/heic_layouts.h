#pragma once
// What the HEIC repair knows of phone pictures: the tile signatures, the camera layouts a
// tile count names and the header templates per layout and box order. The limits of the
// walks over damaged files are the photo engine's (PhotoLimits).
#include "photo/state/jpeg_limits.h"

#include <QString>
#include <array>
#include <cstdint>

class ByteReader;

namespace heic {

constexpr int kLayoutCount = 16;

enum class BoxOrder { A, B };

// The first four bytes of a tile's NAL unit, in the order they are compared.
constexpr int kSignatureCount = 5;
extern const uint8_t kTileSignatures[kSignatureCount][4];
// 1-based number of the signature at pos, 0 when none; `firstSignature` skips the
// earlier ones (the unit copy of box order B starts at 2).
int signatureAt(ByteReader& f, int64_t pos, int firstSignature = 1);

struct CameraLayout {
    const char* name;
    std::array<int, 2> tileCounts;  // 0 = unused
    int alsoFlag;                   // -1 = none
    BoxOrder order;                 // the box order whose templates use it
};
extern const std::array<CameraLayout, kLayoutCount> kCameraLayouts;

// Sets the flag(s) whose row lists `count`; every other flag is left as it is.
void selectLayouts(int count, std::array<int, kLayoutCount>& flags);
// The name the Advance Repair prompt shows for a tile count; empty when it names none.
QString layoutNameForCount(int count);

// One header template: which iinf entry counts E it accepts, the item count C each gives
// and how many tile entries the item locations get.
struct TemplateChoice {
    int itemCount = 0;    // C: also the grid item's ID
    int tileEntries = 0;  // n: tiles are items 1..n
};
// The template for the order and the set layout flag, or itemCount 0 when there is none
// (no row, or E is below every count the row accepts). An E above the row's counts, up to
// `maxEntries` (what the iinf box can hold), takes the nearest count below it. T is the
// tile count found.
TemplateChoice chooseTemplate(BoxOrder order, const std::array<int, kLayoutCount>& flags, int entryCount,
                              int tileCount, int maxEntries = 0);
// The item entries an iinf box of `boxSize` bytes can hold: each takes at least
// kSmallestItemEntry bytes (a version 2 infe with an empty name), and a file holds at most
// PhotoLimits::kHeicItems items.
constexpr int kSmallestItemEntry = 21;
int entriesThatFit(int64_t boxSize);
// True when some set flag has a template row for the order, whatever E.
bool hasTemplate(BoxOrder order, const std::array<int, kLayoutCount>& flags);

}  // namespace heic
