/*
 * Turns the little that survives of a phone picture's header into a guess at its item table. One
 * part matches the bytes at a position against known tile starts. The other goes from a tile count
 * to a row of the layout table, sets that row's flag in an array the caller owns, and later uses
 * the flag with the box order and the iinf entry count to pick a template. The flags must be set
 * before a template is asked for, since without one the choice comes back with itemCount 0.
 */
#include "photo/heic/heic_layouts.h"

#include "common/byte_reader.h"

#include <algorithm>
#include <vector>

namespace heic {

// A signature's number is its place here plus one, so reordering renumbers them. A new one with
// another first byte also needs adding to the early reject in signatureAt, or it is never matched.
const uint8_t kTileSignatures[kSignatureCount][4] = {
    {0x28, 0x01, 0xAF, 0x84},  // IDR_N_LP, first slice segment of the picture
    {0x28, 0x01, 0xAF, 0x80},
    {0x28, 0x01, 0xAE, 0xE0},
    {0x26, 0x01, 0xAF, 0xB0},  // IDR_W_RADL
    {0x26, 0x01, 0xAF, 0xE0},
};

int signatureAt(ByteReader& f, int64_t pos, int firstSignature) {
    const uint8_t b0 = f.u8(pos);
    if (b0 != 0x28 && b0 != 0x26)  // cheap reject: the scans call this for every byte
        return 0;
    const uint8_t* p = f.window(pos, 4);
    // Skipped signatures keep their numbers: a start at 2 passes over the first entry, yet a match
    // on the second still returns 2.
    for (int i = firstSignature - 1; i < kSignatureCount; ++i) {
        if (p[0] == kTileSignatures[i][0] && p[1] == kTileSignatures[i][1] && p[2] == kTileSignatures[i][2] &&
            p[3] == kTileSignatures[i][3])
            return i + 1;
    }
    return 0;
}

// The index is the flag number that alsoFlag and the template rows refer to, so rows cannot move
// alone. Order A rows list the tiles themselves (48), order B rows the item count with the grid
// (49 for 48 tiles).
const std::array<CameraLayout, kLayoutCount> kCameraLayouts = {{
    {"standard_selfie", {6, 35}, -1, BoxOrder::A},
    {"standard", {48, 0}, -1, BoxOrder::A},
    {"square_Iphone_OR_selfieThreeRatioFour_Android", {36, 0}, 9, BoxOrder::A},
    {"square_selfieIphone_OR_FullPhotoAndroid", {25, 0}, 12, BoxOrder::A},
    {"nine_ratio_Sixteen", {40, 0}, -1, BoxOrder::A},
    {"selfie_nine_ratio_Sixteen", {28, 0}, -1, BoxOrder::A},
    {"Three_RatioFour", {49, 71}, -1, BoxOrder::B},
    {"one_Ratio_one", {37, 50}, -1, BoxOrder::B},
    {"Nine_Ratio_Sixteen", {41, 61}, -1, BoxOrder::B},
    {"selfie_Three_Ratio_Four", {31, 0}, -1, BoxOrder::B},
    {"selfie_one_ratio_one", {26, 0}, -1, BoxOrder::B},
    {"selfie_Nine_ratio_Sixteen", {29, 0}, -1, BoxOrder::B},
    {"FullPhoto", {33, 51}, -1, BoxOrder::B},
    {"FullPhoto_selfie", {22, 0}, -1, BoxOrder::B},
    {"High_MP_Camera", {267, 433}, -1, BoxOrder::B},
    {"selfie_four_ratio_five", {43, 0}, -1, BoxOrder::B},
}};

namespace {

int rowForCount(int count) {
    // Zero marks an unused slot in tileCounts, so a count of 0 would otherwise match a row.
    if (count <= 0)
        return -1;
    for (int i = 0; i < kLayoutCount; ++i) {
        for (int c : kCameraLayouts[i].tileCounts) {
            if (c == count)
                return i;
        }
    }
    return -1;
}

struct EntryCount {
    int e;  // accepted iinf entry count
    int c;  // item count it gives
};

// Where the number of tile entries comes from: the row, the tiles found, or the accepted entry
// count less 3.
enum class TileEntries { Fixed, TileCount, ItemsBelowGrid };

struct TemplateRow {
    int flag;
    BoxOrder order;
    std::vector<EntryCount> accepted;
    TileEntries rule;
    int fixedEntries;
};

const std::vector<TemplateRow>& templateRows() {
    static const std::vector<TemplateRow> rows = {
        {1, BoxOrder::A, {{51, 49}, {52, 49}, {53, 49}, {54, 49}, {55, 49}}, TileEntries::Fixed, 48},
        {4, BoxOrder::A, {{43, 41}, {44, 41}, {45, 41}}, TileEntries::Fixed, 40},
        {5, BoxOrder::A, {{31, 29}, {33, 29}}, TileEntries::Fixed, 28},
        {0, BoxOrder::A, {{38, 36}, {39, 36}, {40, 36}, {52, 36}, {9, 7}}, TileEntries::TileCount, 0},
        {2, BoxOrder::A, {{39, 37}, {40, 37}, {41, 37}}, TileEntries::Fixed, 36},
        {3, BoxOrder::A, {{28, 26}, {30, 26}}, TileEntries::Fixed, 25},
        // E - 3 tile entries: every item below the grid.
        {6, BoxOrder::B, {{51, 49}, {73, 71}}, TileEntries::ItemsBelowGrid, 0},
        {9, BoxOrder::B, {{33, 31}, {38, 36}}, TileEntries::ItemsBelowGrid, 0},
        {7, BoxOrder::B, {{39, 37}, {52, 50}}, TileEntries::ItemsBelowGrid, 0},
        {10, BoxOrder::B, {{28, 26}}, TileEntries::Fixed, 25},
        {8, BoxOrder::B, {{43, 41}, {63, 61}}, TileEntries::ItemsBelowGrid, 0},
        {11, BoxOrder::B, {{31, 29}}, TileEntries::Fixed, 28},
        {12, BoxOrder::B, {{27, 25}, {35, 33}, {53, 51}}, TileEntries::ItemsBelowGrid, 0},
        {13, BoxOrder::B, {{24, 22}}, TileEntries::Fixed, 21},
        {14, BoxOrder::B, {{269, 267}, {435, 433}}, TileEntries::ItemsBelowGrid, 0},
        {15, BoxOrder::B, {{45, 43}}, TileEntries::Fixed, 42},
    };
    return rows;
}

// When several flags are set for one order, the first row in table order wins.
const TemplateRow* rowFor(BoxOrder order, const std::array<int, kLayoutCount>& flags) {
    for (const TemplateRow& row : templateRows()) {
        if (row.order == order && flags[static_cast<size_t>(row.flag)] == 1)
            return &row;
    }
    return nullptr;
}

}  // namespace

void selectLayouts(int count, std::array<int, kLayoutCount>& flags) {
    const int row = rowForCount(count);
    if (row < 0)
        return;
    flags[static_cast<size_t>(row)] = 1;
    // Counts 36 and 25 occur in both box orders: 36 sets flag 2 for order A and flag 9 for order
    // B, and the order asked for later decides between them.
    if (kCameraLayouts[row].alsoFlag >= 0)
        flags[static_cast<size_t>(kCameraLayouts[row].alsoFlag)] = 1;
}

QString layoutNameForCount(int count) {
    const int row = rowForCount(count);
    return row < 0 ? QString() : QString::fromLatin1(kCameraLayouts[row].name);
}

int entriesThatFit(int64_t boxSize) {
    // The 16 bytes are the box header, version and flags, and a 32-bit count. A box of 1000 bytes
    // gives 984 / 21 = 46 entries.
    const int64_t fit = boxSize > 16 ? (boxSize - 16) / kSmallestItemEntry : 0;
    return int(std::min<int64_t>(fit, int64_t(PhotoLimits::kHeicItems)));
}

bool hasTemplate(BoxOrder order, const std::array<int, kLayoutCount>& flags) {
    return rowFor(order, flags) != nullptr;
}

TemplateChoice chooseTemplate(BoxOrder order, const std::array<int, kLayoutCount>& flags, int entryCount,
                              int tileCount, int maxEntries) {
    const TemplateRow* row = rowFor(order, flags);
    if (!row)
        return {};
    // Phones add items after the pictures (Exif, XMP, depth, more thumbnails), so a count
    // above the row's takes the nearest one below it: those items are not tiles, and the
    // header keeps only the tiles and the grid. The count is a hint bounded by the file.
    const EntryCount* nearest = nullptr;
    for (const EntryCount& ec : row->accepted) {
        if (ec.e == entryCount) {
            nearest = &ec;
            break;
        }
        // With maxEntries left at 0, a positive count must match exactly. The lists are not all
        // sorted (9 stands after 52), so the largest count below is sought: 60 takes 52, not 9.
        if (ec.e < entryCount && entryCount <= maxEntries && (!nearest || ec.e > nearest->e))
            nearest = &ec;
    }
    if (nearest) {
        const EntryCount& ec = *nearest;
        TemplateChoice choice;
        choice.itemCount = ec.c;
        switch (row->rule) {
        case TileEntries::Fixed: choice.tileEntries = row->fixedEntries; break;
        case TileEntries::TileCount: choice.tileEntries = tileCount; break;
        // Uses the accepted count, not the file's: 45 entries on the row {39, 37} give 36 tiles,
        // just below grid item 37, where 45 - 3 would run past it.
        case TileEntries::ItemsBelowGrid: choice.tileEntries = ec.e - 3; break;
        }
        if (choice.tileEntries > PhotoLimits::kHeicTiles)
            choice.tileEntries = PhotoLimits::kHeicTiles;
        return choice;
    }
    return {};
}

}  // namespace heic
