#include "photo/heic/heic_tile_check.h"

#include "photo/heic/heic_decode_check.h"
#include "photo/heic/heic_items.h"
#include "photo/state/global_state.h"
#include "photo/state/jpeg_limits.h"

#include "common/byte_reader.h"

#include <algorithm>
#include <libde265/de265.h>
#include <memory>

namespace heic {

namespace {

// A coded picture larger than this is no phone's tile nor photo: it is not read into memory.
constexpr int64_t kLargestPicture = 64 * 1024 * 1024;
// Bytes taken from the end of a picture's last slice for its second reading. The arithmetic
// decoder of a whole slice reads its last bytes to decode its last blocks; one that stopped
// early never reached them.
constexpr size_t kEndCut = 3;
// Decoder steps one picture may take; a picture takes a handful.
constexpr int kDecodeSteps = 4096;

struct ParameterSets {
    int lengthSize = 4;
    std::vector<std::vector<uint8_t>> units;
};

// The decoder configuration at the hvcC type field `type`: the NAL length size the pictures
// use and the parameter sets they need.
bool readConfiguration(ByteReader& f, int64_t type, ParameterSets& ps) {
    const int64_t start = type - 4;
    const int64_t size = f.u32be(start);
    if (size < 31 || f.remaining(start) < size)
        return false;
    const int64_t end = start + size;
    const int64_t payload = type + 4;
    ps.lengthSize = (f.u8(payload + 21) & 3) + 1;
    if (ps.lengthSize == 3)
        return false;
    const int arrays = f.u8(payload + 22);
    int64_t p = payload + 23;
    for (int a = 0; a < arrays; ++a) {
        if (p + 3 > end)
            return false;
        const int count = f.u16be(p + 1);
        p += 3;
        for (int k = 0; k < count; ++k) {
            if (p + 2 > end)
                return false;
            const int64_t length = f.u16be(p);
            if (length < 2 || p + 2 + length > end)
                return false;
            ps.units.push_back(f.bytesAt(p + 2, size_t(length)));
            p += 2 + length;
        }
    }
    return !ps.units.empty();
}

// The item's bytes, its extents in the file joined; empty when one is not in the file.
std::vector<uint8_t> itemBytes(ByteReader& f, const Item& item) {
    std::vector<uint8_t> b;
    if (item.method != 0 || item.extents.empty())
        return b;
    const uint64_t size = uint64_t(f.size());
    for (const Extent& x : item.extents) {
        const uint64_t at = item.base + x.offset;
        if (at < item.base || at >= size || x.length == 0 || x.length > size - at ||
            int64_t(b.size() + x.length) > kLargestPicture)
            return {};
        const std::vector<uint8_t> part = f.bytesAt(int64_t(at), size_t(x.length));
        b.insert(b.end(), part.begin(), part.end());
    }
    return b;
}

struct Unit {
    size_t at = 0, length = 0;
};

// The NAL units of a picture's bytes, when their lengths fill them exactly and each holds
// no byte run an encoder escapes (00 00 00, 00 00 01, 00 00 02): a hole of zeros in the
// file, or a length that moved.
bool splitUnits(const std::vector<uint8_t>& b, int lengthSize, std::vector<Unit>& units) {
    for (size_t p = 0; p < b.size();) {
        if (b.size() - p < size_t(lengthSize))
            return false;
        size_t length = 0;
        for (int i = 0; i < lengthSize; ++i)
            length = length << 8 | b[p + size_t(i)];
        p += size_t(lengthSize);
        if (length < 2 || length > b.size() - p || (b[p] & 0x80) != 0)
            return false;
        for (size_t q = p + 2; q < p + length; ++q)
            if (b[q] <= 2 && b[q - 1] == 0 && b[q - 2] == 0)
                return false;
        units.push_back({p, length});
        p += length;
    }
    return !units.empty();
}

struct Picture {
    bool decoded = false, warned = false;
    std::vector<uint8_t> samples;
};

// The picture libde265 makes of the parameter sets and the units, the last slice shortened
// by `cut` bytes before its final one (which holds the slice's stop bit).
Picture decode(const ParameterSets& ps, const std::vector<uint8_t>& b, const std::vector<Unit>& units, size_t cut) {
    Picture picture;
    std::unique_ptr<de265_decoder_context, void (*)(de265_decoder_context*)> ctx(
        de265_new_decoder(), [](de265_decoder_context* c) { de265_free_decoder(c); });
    if (!ctx)
        return picture;
    for (const std::vector<uint8_t>& u : ps.units)
        if (de265_push_NAL(ctx.get(), u.data(), int(u.size()), 0, nullptr) != DE265_OK)
            return picture;
    size_t lastSlice = units.size();
    for (size_t i = 0; i < units.size(); ++i)
        if ((b[units[i].at] >> 1) < 32)
            lastSlice = i;
    std::vector<uint8_t> shortened;
    for (size_t i = 0; i < units.size(); ++i) {
        const uint8_t* data = &b[units[i].at];
        size_t length = units[i].length;
        if (i == lastSlice && cut > 0) {
            if (length < cut + 8)
                return picture;
            shortened.assign(data, data + length - 1 - cut);
            shortened.push_back(data[length - 1]);
            data = shortened.data();
            length = shortened.size();
        }
        if (de265_push_NAL(ctx.get(), data, int(length), 0, nullptr) != DE265_OK)
            return picture;
    }
    de265_flush_data(ctx.get());
    const de265_image* image = nullptr;
    int more = 1;
    for (int step = 0; more && step < kDecodeSteps && !image; ++step) {
        const de265_error e = de265_decode(ctx.get(), &more);
        image = de265_get_next_picture(ctx.get());
        if (e != DE265_OK && e != DE265_ERROR_WAITING_FOR_INPUT_DATA)
            break;
    }
    if (!image)
        image = de265_get_next_picture(ctx.get());
    for (de265_error w = de265_get_warning(ctx.get()); w != DE265_OK; w = de265_get_warning(ctx.get()))
        picture.warned = true;
    if (!image)
        return picture;
    picture.decoded = true;
    const int bytes = (de265_get_bits_per_pixel(image, 0) + 7) / 8;
    for (int c = 0; c < 3; ++c) {
        int stride = 0;
        const uint8_t* plane = de265_get_image_plane(image, c, &stride);
        const int width = de265_get_image_width(image, c), height = de265_get_image_height(image, c);
        if (!plane || width <= 0 || height <= 0 || stride < width * bytes)
            continue;
        for (int y = 0; y < height; ++y)
            picture.samples.insert(picture.samples.end(), plane + int64_t(y) * stride,
                                   plane + int64_t(y) * stride + int64_t(width) * bytes);
    }
    return picture;
}

// Whether the coded picture `id` is whole.
bool pictureWhole(ByteReader& f, const Box& meta, const Iloc& loc, uint32_t id) {
    const auto item = std::find_if(loc.items.begin(), loc.items.end(), [id](const Item& i) { return i.id == id; });
    const int64_t configuration = id <= INT32_MAX ? propertyOf(f, meta.payload(), int(id), "hvcC") : -1;
    ParameterSets ps;
    if (item == loc.items.end() || configuration < 0 || !readConfiguration(f, configuration, ps))
        return false;
    const std::vector<uint8_t> b = itemBytes(f, *item);
    std::vector<Unit> units;
    if (b.empty() || !splitUnits(b, ps.lengthSize, units))
        return false;
    if (checkDepth() == CheckDepth::OpenOnly)
        return true;
    const Picture whole = decode(ps, b, units, 0);
    if (!whole.decoded || whole.warned)
        return false;
    // The same slice without its last bytes must read otherwise: a decoder that stopped
    // before them read flipped bits or a hole as a picture, and the end it found is not
    // the item's.
    const Picture cut = decode(ps, b, units, kEndCut);
    return cut.warned || !cut.decoded || cut.samples != whole.samples;
}

}  // namespace

TileHealth checkTiles(ByteReader& f) {
    TileHealth health;
    const Box meta = childBox(f, 0, f.size(), "meta");
    if (!meta.found())
        return health;
    const Box ilocBox = childBox(f, meta.payload() + 4, meta.end(), "iloc");
    Iloc loc;
    if (!ilocBox.found() || !readIloc(f, ilocBox, loc))
        return health;
    int tileWidth = 0, tileHeight = 0;
    std::vector<uint32_t> tiles;
    const uint32_t primary = primaryItem(f, meta, tileWidth, tileHeight, tiles);
    if (primary == 0)
        return health;
    Grid grid;
    const bool isGrid = !tiles.empty() && tileHeight > 0 && fileGrid(f, grid);
    if (!isGrid)
        tiles.assign(1, primary);
    if (tiles.size() > size_t(PhotoLimits::kHeicTiles))
        return health;
    health.read = true;
    for (const uint32_t id : tiles) {
        if (stopped()) {
            health.read = false;
            return health;
        }
        ++health.pictures;
        if (!pictureWhole(f, meta, loc, id))
            health.hurt.push_back(id);
    }
    if (health.hurt.empty())
        return health;
    if (isGrid) {
        health.lostRows = rowsTaken(tiles, health.hurt, grid.columns, tileHeight, grid.height);
    } else {
        const int64_t ispe = ispeOf(f, meta.payload(), int(std::min<uint32_t>(primary, INT32_MAX)));
        const uint32_t height = ispe >= 0 && f.remaining(ispe) >= 16 ? f.u32be(ispe + 12) : 0;
        health.lostRows = int(std::clamp<uint32_t>(height, 1, uint32_t(PhotoLimits::kHeicMaxSide)));
    }
    return health;
}

TileHealth checkTiles(const QString& path) {
    ByteReader f;
    if (!f.open(path) || f.size() <= 0)
        return {};
    return checkTiles(f);
}

}  // namespace heic
