#include "photo/heic/heic_tile_check.h"

#include "photo/engine/thread_start.h"
#include "photo/heic/heic_decode_check.h"
#include "photo/heic/heic_items.h"
#include "photo/state/global_state.h"
#include "photo/state/jpeg_limits.h"

#include "common/byte_reader.h"
#include "common/nal_length.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <libde265/de265.h>
#include <memory>
#include <new>
#include <thread>

namespace heic {

namespace {

// Bytes taken from the end of a picture's last slice for its second reading.
constexpr size_t kEndCut = 3;
// Pictures decoded at once.
constexpr size_t kDecodeThreads = 4;
// Decoder steps one picture may take; a picture takes a handful.
constexpr int kDecodeSteps = 4096;
// Picture memory the decodes at once may take. A picture's parameter sets may claim up to
// 16384 samples a side whatever its bytes hold (768 MiB of planes), and several are decoded
// at once: a picture beyond its share is not read.
constexpr int64_t kPlaneBudget = int64_t(512) << 20;
// What a picture's coded size may exceed the size its item states by: its parameter sets
// code whole blocks, cropped to the stated size.
constexpr int kCodedMargin = 64;

// The largest picture a decode takes: its coded size, and the bytes of its planes.
struct PictureBound {
    int width = PhotoLimits::kHeicMaxSide, height = PhotoLimits::kHeicMaxSide;
    int64_t bytes = kPlaneBudget;
};

// The bound for item `id`: the size its ispe states (else `width` by `height` where given),
// and a share of the budget.
PictureBound boundFor(ByteReader& f, const Box& meta, uint32_t id, int width, int height, size_t shares) {
    PictureBound b;
    const int64_t ispe = id <= INT32_MAX ? ispeOf(f, meta.payload(), int(id)) : -1;
    if (ispe >= 0 && f.remaining(ispe) >= 16) {
        width = int(std::min<uint32_t>(f.u32be(ispe + 8), uint32_t(PhotoLimits::kHeicMaxSide)));
        height = int(std::min<uint32_t>(f.u32be(ispe + 12), uint32_t(PhotoLimits::kHeicMaxSide)));
    }
    if (width > 0 && height > 0) {
        b.width = std::min(b.width, width + kCodedMargin);
        b.height = std::min(b.height, height + kCodedMargin);
    }
    b.bytes = kPlaneBudget / int64_t(std::max<size_t>(shares, 1));
    return b;
}

// Whether a sequence parameter set (a NAL unit of type 33) states a picture within `bound`:
// its size and, by its chroma format, the memory libde265 takes for it (its planes, two
// bytes a sample, the block data it keeps beside them, about two bytes a sample, and the
// copy of the brightness kept here) before any of it is taken. libde265 sizes its block
// data by the parameter sets whatever the planes' memory answers, so a picture is weighed
// here. False as well when the set does not read to its size.
bool spsWithin(const uint8_t* nal, size_t length, const PictureBound& bound) {
    std::vector<uint8_t> rbsp;
    for (size_t i = 2, zeros = 0; i < length && rbsp.size() < 256; ++i) {
        if (zeros >= 2 && nal[i] == 3) {
            zeros = 0;
            continue;
        }
        rbsp.push_back(nal[i]);
        zeros = nal[i] == 0 ? zeros + 1 : 0;
    }
    size_t bit = 0;
    bool ran = false;  // past the set's end
    auto u = [&](int n) {
        uint32_t v = 0;
        for (int i = 0; i < n; ++i, ++bit) {
            if (bit / 8 >= rbsp.size()) {
                ran = true;
                return uint32_t(0);
            }
            v = v << 1 | ((rbsp[bit / 8] >> (7 - bit % 8)) & 1);
        }
        return v;
    };
    auto ue = [&] {
        int zeros = 0;
        while (!ran && u(1) == 0)
            if (++zeros > 31) {
                ran = true;
                return uint32_t(0);
            }
        return (uint32_t(1) << zeros) - 1 + u(zeros);
    };
    u(4);  // video parameter set
    const uint32_t subLayers = u(3);
    u(1);
    u(88 + 8);  // general profile, tier and level
    std::vector<bool> profile(subLayers), level(subLayers);
    for (uint32_t i = 0; i < subLayers; ++i) {
        profile[i] = u(1) != 0;
        level[i] = u(1) != 0;
    }
    if (subLayers > 0)
        u(2 * int(8 - subLayers));
    for (uint32_t i = 0; i < subLayers; ++i) {
        if (profile[i])
            u(88);
        if (level[i])
            u(8);
    }
    ue();  // its own ID
    const uint32_t chroma = ue();
    if (chroma == 3)
        u(1);
    const uint32_t width = ue(), height = ue();
    if (ran || chroma > 3 || width == 0 || height == 0 || width > uint32_t(bound.width) ||
        height > uint32_t(bound.height))
        return false;
    // Planes in quarters of the brightness plane: 4:0:0, 4:2:0, 4:2:2, 4:4:4.
    constexpr int64_t kQuarters[4] = {4, 6, 8, 12};
    const int64_t perSample = 2 * kQuarters[chroma] / 4 + 2 + 2;
    return int64_t(width) * int64_t(height) * perSample <= bound.bytes;
}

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
    uint8_t head[22];
    if (f.readAt(payload, head, sizeof head) != sizeof head)
        return false;
    ps.lengthSize = nallength::statedSize(head, sizeof head, true);
    if (ps.lengthSize == 0)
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
            int64_t(b.size() + x.length) > PhotoLimits::kHeicLargestPicture)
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
    bool refused = false;  // its coded size is beyond its bound: not read
    std::vector<uint8_t> samples;  // the brightness plane, row by row
    int width = 0, height = 0, bytes = 1, shift = 0;
    // The brightness at (x, y), on an 8-bit scale.
    int level(int x, int y) const {
        const size_t at = (size_t(y) * size_t(width) + size_t(x)) * size_t(bytes);
        return bytes == 1 ? samples[at] : (samples[at] | samples[at + 1] << 8) >> shift;
    }
};

constexpr size_t kPlanePadding = 64;  // libde265's own planes end with a few spare bytes

// The memory a decode hands libde265: what fills it, and the brightness plane's stride in
// samples (a row of a deeper picture takes two bytes a sample).
struct PlaneMemory {
    uint8_t fill = 0;
    int lumaStride = 0;
    PictureBound bound;
    bool refused = false;  // a picture beyond the bound was asked for
};

// Picture memory handed to libde265 zeroed (or filled with the memory's byte): the blocks
// of a picture its slice never reached are left as the memory was, and the borders of the
// tiles are compared, so a picture must be the same for the same bytes whatever the memory
// held before. No side beyond a photo's.
int zeroedPlanes(de265_decoder_context*, de265_image_spec* spec, de265_image* img, void* userdata) {
    PlaneMemory* memory = static_cast<PlaneMemory*>(userdata);
    const int alignment = std::max(16, spec->alignment);
    const bool mono = spec->format == de265_image_format_mono8;
    const int xShift = spec->format == de265_image_format_YUV420P8 || spec->format == de265_image_format_YUV422P8;
    const int yShift = spec->format == de265_image_format_YUV420P8;
    const int planes = mono ? 1 : 3;
    // Two bytes a sample whatever the depth: the depth is not part of what is asked for.
    auto planeBytes = [&](int c, int& stride, int& height) {
        const int width = c == 0 ? spec->width : (spec->width + xShift) >> xShift;
        height = c == 0 ? spec->height : (spec->height + yShift) >> yShift;
        stride = (width + alignment - 1) / alignment * alignment;
        return int64_t(stride) * 2 * height + int64_t(kPlanePadding);
    };
    // The whole picture's memory weighed before any of it is taken: the parameter sets
    // state the size, not the bytes of the picture.
    if (spec->width <= 0 || spec->height <= 0 || spec->width > memory->bound.width ||
        spec->height > memory->bound.height) {
        memory->refused = true;
        return 0;
    }
    int64_t total = 0;
    for (int c = 0; c < planes; ++c) {
        int stride = 0, height = 0;
        total += planeBytes(c, stride, height);
    }
    if (total > memory->bound.bytes) {
        memory->refused = true;
        return 0;
    }
    for (int c = 0; c < planes; ++c) {
        int stride = 0, height = 0;
        const size_t size = size_t(planeBytes(c, stride, height));
        void* plane = std::aligned_alloc(size_t(alignment), (size + size_t(alignment) - 1) / size_t(alignment) * size_t(alignment));
        if (!plane) {
            memory->refused = true;
            return 0;
        }
        std::memset(plane, memory->fill, size);
        // libde265 takes the stride in bytes: a deeper picture's rows given in samples would
        // overlap, each written over half of the one before.
        const int bytes = std::clamp((de265_get_bits_per_pixel(img, c) + 7) / 8, 1, 2);
        de265_set_image_plane(img, c, plane, stride * bytes, nullptr);
        if (c == 0)
            memory->lumaStride = stride;
    }
    return 1;
}

void releasePlanes(de265_decoder_context*, de265_image* img, void*) {
    for (int c = 0; c < 3; ++c) {
        int stride = 0;
        std::free(const_cast<uint8_t*>(de265_get_image_plane(img, c, &stride)));
    }
}

// The picture libde265 makes of the parameter sets and the units, the last slice shortened
// by `cut` bytes before its final one that is not padding (which holds the slice's stop
// bit), in memory filled with `fill`.
Picture decodePicture(const ParameterSets& ps, const std::vector<uint8_t>& b, const std::vector<Unit>& units, size_t cut,
                      const PictureBound& bound, uint8_t fill = 0) {
    Picture picture;
    std::unique_ptr<de265_decoder_context, void (*)(de265_decoder_context*)> ctx(
        de265_new_decoder(), [](de265_decoder_context* c) { de265_free_decoder(c); });
    if (!ctx)
        return picture;
    static de265_image_allocation zeroed{zeroedPlanes, releasePlanes};
    PlaneMemory memory{fill, 0, bound, false};
    de265_set_image_allocation_functions(ctx.get(), &zeroed, &memory);
    // libde265's sample offset filter reads memory of its own that it never wrote, so a
    // damaged picture could read whole in one run and hurt in the next. The borders compared
    // need no such filtering.
    de265_set_parameter_bool(ctx.get(), DE265_DECODER_PARAM_DISABLE_SAO, 1);
    // A sequence parameter set, in the configuration or among the picture's units, that
    // states more than the bound is not handed to the decoder: the picture is not read.
    auto claimsTooMuch = [&](const uint8_t* data, size_t length) {
        if (length < 2 || ((data[0] >> 1) & 0x3F) != 33 || spsWithin(data, length, bound))
            return false;
        picture.refused = true;
        return true;
    };
    for (const std::vector<uint8_t>& u : ps.units)
        if (claimsTooMuch(u.data(), u.size()) || de265_push_NAL(ctx.get(), u.data(), int(u.size()), 0, nullptr) != DE265_OK)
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
            // An encoder may pad a slice after its stop bit with zero words (escaped as
            // 00 00 03): the cut is taken from where the slice's own data ends.
            size_t end = length;
            while (end > 8 && (data[end - 1] == 0 || (data[end - 1] == 3 && data[end - 2] == 0 && data[end - 3] == 0)))
                --end;
            if (end < cut + 8)
                return picture;
            shortened.assign(data, data + end - 1 - cut);
            shortened.push_back(data[end - 1]);
            data = shortened.data();
            length = shortened.size();
        }
        if (claimsTooMuch(data, length) || de265_push_NAL(ctx.get(), data, int(length), 0, nullptr) != DE265_OK)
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
    picture.refused = memory.refused;
    if (!image || memory.refused)
        return picture;
    picture.decoded = true;
    const int bits = de265_get_bits_per_pixel(image, 0);
    int answered = 0;
    const uint8_t* plane = de265_get_image_plane(image, 0, &answered);
    const int width = de265_get_image_width(image, 0), height = de265_get_image_height(image, 0);
    const int bytes = (bits + 7) / 8;
    const int64_t stride = int64_t(memory.lumaStride) * bytes;
    if (!plane || width <= 0 || height <= 0 || bytes < 1 || bytes > 2 || memory.lumaStride < width)
        return picture;
    picture.width = width;
    picture.height = height;
    picture.bytes = bytes;
    picture.shift = std::max(0, bits - 8);
    for (int y = 0; y < height; ++y)
        picture.samples.insert(picture.samples.end(), plane + int64_t(y) * stride,
                               plane + int64_t(y) * stride + int64_t(width) * bytes);
    return picture;
}

// A coded picture as its item stores it, read from the file before it is decoded.
struct Stored {
    bool read = false;  // its configuration and units were found, filling its extents
    bool skipped = false;  // not read: the pictures before it took all the bytes a file can fill
    PictureBound bound;
    ParameterSets ps;
    std::vector<uint8_t> bytes;
    std::vector<Unit> units;
};

Stored storedPicture(ByteReader& f, const Box& meta, const Iloc& loc, uint32_t id) {
    Stored p;
    const auto item = std::find_if(loc.items.begin(), loc.items.end(), [id](const Item& i) { return i.id == id; });
    const int64_t configuration = id <= INT32_MAX ? propertyOf(f, meta.payload(), int(id), "hvcC") : -1;
    if (item == loc.items.end() || configuration < 0 || !readConfiguration(f, configuration, p.ps))
        return p;
    p.bytes = itemBytes(f, *item);
    p.read = !p.bytes.empty() && splitUnits(p.bytes, p.ps.lengthSize, p.units);
    return p;
}

enum class Reading : char { Hurt, Whole, Unread };

// Whether a stored picture decodes whole; `shown` receives its picture when it decodes. A
// picture beyond its bound, or one there was no memory for, is not read.
Reading decodesWhole(const Stored& p, Picture& shown) {
    shown = decodePicture(p.ps, p.bytes, p.units, 0, p.bound);
    if (shown.refused) {
        shown = Picture();
        return Reading::Unread;
    }
    if (!shown.decoded || shown.warned)
        return Reading::Hurt;
    // The same slice without its last bytes must run out of data: the decoder of a whole
    // slice reads to its last bytes before the slice's end flag, and wants more when they
    // are gone. One that found an end flag before them read flipped bits or a hole as a
    // picture, and the end it found is not the item's. (Pixels are not compared: blocks a
    // damaged slice never reached hold whatever the decoder's memory held.)
    const Picture cut = decodePicture(p.ps, p.bytes, p.units, kEndCut, p.bound);
    if (cut.refused)
        return Reading::Unread;
    return cut.warned || !cut.decoded ? Reading::Whole : Reading::Hurt;
}

// A border of two tiles steps when the brightness changes across it far more than just
// inside either tile. Neighbouring tiles of one photo join like any two pixel columns; a
// tile the damage reached does not join any of its neighbours.
constexpr double kStepRatio = 3.0;
constexpr double kStepLevels = 4.0;

bool steps(const Picture& a, const Picture& b, bool sideBySide) {
    const int n = sideBySide ? std::min(a.height, b.height) : std::min(a.width, b.width);
    if (n <= 0 || a.width < 2 || a.height < 2 || b.width < 2 || b.height < 2)
        return false;
    double across = 0, beside = 0;
    for (int i = 0; i < n; ++i) {
        const int u1 = sideBySide ? a.level(a.width - 2, i) : a.level(i, a.height - 2);
        const int u = sideBySide ? a.level(a.width - 1, i) : a.level(i, a.height - 1);
        const int v = sideBySide ? b.level(0, i) : b.level(i, 0);
        const int v1 = sideBySide ? b.level(1, i) : b.level(i, 1);
        across += std::abs(u - v);
        beside += (std::abs(u1 - u) + std::abs(v - v1)) / 2.0;
    }
    across /= n;
    beside /= n;
    return across > kStepRatio * (beside + 1.0) && across > beside + kStepLevels;
}

// The tiles (by grid place) that step against most of their neighbours, of those not
// `known` to be hurt: a border with a hurt tile tells nothing of the tile beside it. The
// tile that steps against the most is blamed first, so that a whole tile beside one or two
// hurt ones is not blamed for their borders.
std::vector<size_t> tilesNotJoining(const std::vector<Picture>& shown, std::vector<bool> known, int columns) {
    struct Seam {
        size_t a, b;
        bool steps;
    };
    std::vector<Seam> seams;
    for (size_t k = 0; k < shown.size(); ++k) {
        for (const bool sideBySide : {true, false}) {
            const size_t next = sideBySide ? k + 1 : k + size_t(columns);
            if (next >= shown.size() || (sideBySide && (k + 1) % size_t(columns) == 0) || !shown[k].decoded ||
                !shown[next].decoded)
                continue;
            seams.push_back({k, next, steps(shown[k], shown[next], sideBySide)});
        }
    }
    std::vector<size_t> out;
    for (;;) {
        std::vector<int> borders(shown.size(), 0), stepping(shown.size(), 0);
        for (const Seam& s : seams) {
            if (known[s.a] || known[s.b])
                continue;
            ++borders[s.a];
            ++borders[s.b];
            stepping[s.a] += s.steps;
            stepping[s.b] += s.steps;
        }
        size_t worst = shown.size();
        for (size_t k = 0; k < shown.size(); ++k) {
            // Two hurt neighbours make a corner tile step on both its borders: three are
            // asked for.
            if (stepping[k] < 3 || stepping[k] * 2 <= borders[k])
                continue;
            // The larger share of borders stepping, then the more of them.
            if (worst == shown.size() || int64_t(stepping[k]) * borders[worst] > int64_t(stepping[worst]) * borders[k] ||
                (int64_t(stepping[k]) * borders[worst] == int64_t(stepping[worst]) * borders[k] &&
                 stepping[k] > stepping[worst]))
                worst = k;
        }
        if (worst == shown.size())
            return out;
        known[worst] = true;
        out.push_back(worst);
    }
}

// The w by h samples of a picture from (x, y), as a picture of their own.
Picture strip(const Picture& p, int x, int y, int w, int h) {
    Picture out;
    out.decoded = p.decoded;
    out.width = w;
    out.height = h;
    out.bytes = p.bytes;
    out.shift = p.shift;
    const size_t row = size_t(w) * size_t(p.bytes);
    for (int r = y; r < y + h; ++r) {
        const auto from = p.samples.begin() + std::ptrdiff_t((size_t(r) * size_t(p.width) + size_t(x)) * size_t(p.bytes));
        out.samples.insert(out.samples.end(), from, from + std::ptrdiff_t(row));
    }
    return out;
}

// The first band of `side` rows from the top of a picture, of the `bands` checked, that
// holds a block which does not join its neighbours there, as a tile the damage reached does
// not join its neighbours: flipped bits leave the decoder reading on through what no longer
// means what the encoder wrote, from the block they reached on. `bands` when none does.
int firstBandNotJoining(const Picture& p, int side, int bands) {
    const int columns = (p.width + side - 1) / side;
    bands = std::min(bands, p.height / side);
    if (columns < 1 || bands < 1)
        return std::max(bands, 0);
    std::vector<Picture> blocks;
    for (int r = 0; r < bands; ++r)
        for (int c = 0; c < columns; ++c)
            blocks.push_back(strip(p, c * side, r * side, std::min(side, p.width - c * side), side));
    int first = bands;
    for (const size_t k : tilesNotJoining(blocks, std::vector<bool>(blocks.size()), columns))
        first = std::min(first, int(k / size_t(columns)));
    return first;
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
    health.tiled = isGrid;
    const size_t threads = std::min<size_t>({kDecodeThreads, tiles.size(),
                                             std::max(1u, std::thread::hardware_concurrency())});
    // The file is read in one thread; the pictures, each a decoder of its own, are decoded
    // in several (as libheif decodes a grid's tiles). The pictures' bytes together are no
    // more than the file holds: items that share bytes are not read again.
    std::vector<Stored> stored(tiles.size());
    std::vector<Reading> reading(tiles.size(), Reading::Unread);
    int64_t storedBytes = 0;
    try {
        for (size_t k = 0; k < tiles.size(); ++k) {
            if (stopped()) {
                health.read = false;
                return health;
            }
            if (storedBytes >= f.size()) {
                stored[k].skipped = true;
                continue;
            }
            stored[k] = storedPicture(f, meta, loc, tiles[k]);
            stored[k].bound = boundFor(f, meta, tiles[k], isGrid ? tileWidth : 0, isGrid ? tileHeight : 0, threads);
            storedBytes += int64_t(stored[k].bytes.size());
            stored[k].skipped = storedBytes > f.size();
            if (stored[k].skipped) {
                stored[k] = Stored();
                stored[k].skipped = true;
            }
        }
    } catch (const std::bad_alloc&) {
        health.read = false;
        return health;
    }
    std::vector<Picture> shown(tiles.size());
    std::atomic<size_t> next{0};
    auto work = [&] {
        for (size_t k = next++; k < tiles.size() && !stopped(); k = next++) {
            if (stored[k].skipped)
                continue;
            try {
                reading[k] = !stored[k].read                         ? Reading::Hurt
                             : checkDepth() == CheckDepth::OpenOnly ? Reading::Whole
                                                                     : decodesWhole(stored[k], shown[k]);
            } catch (const std::bad_alloc&) {
                shown[k] = Picture();
                reading[k] = Reading::Unread;  // no memory for it: not read, the others go on
            }
        }
    };
    // Room for every thread before the first starts; a thread the system refuses leaves
    // its share to the threads that started and to this one.
    std::vector<std::thread> pool;
    try {
        pool.reserve(threads);
    } catch (const std::bad_alloc&) {
    }
    for (size_t t = 1; t < threads && pool.capacity() >= threads; ++t)
        if (!threadstart::start(pool, work))
            break;
    work();
    for (std::thread& t : pool)
        t.join();
    if (stopped()) {
        health.read = false;
        return health;
    }
    for (size_t k = 0; k < tiles.size(); ++k) {
        if (reading[k] == Reading::Hurt && isGrid)
            health.broken.push_back(k);
        if (reading[k] == Reading::Hurt)
            health.hurt.push_back(tiles[k]);
        else if (reading[k] == Reading::Unread)
            health.unread.push_back(tiles[k]);
    }
    if (isGrid && grid.columns > 0) {
        std::vector<bool> known(tiles.size());
        for (size_t k = 0; k < tiles.size(); ++k)
            known[k] = reading[k] != Reading::Whole;
        for (const size_t k : tilesNotJoining(shown, known, grid.columns))
            health.hurt.push_back(tiles[k]);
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

int rowsBeforeCut(ByteReader& f, const Box& meta, uint32_t id, const std::vector<uint8_t>& bytes, int& height) {
    height = 0;
    ParameterSets ps;
    std::vector<Unit> units;
    const int64_t configuration = id <= INT32_MAX ? propertyOf(f, meta.payload(), int(id), "hvcC") : -1;
    if (configuration < 0 || int64_t(bytes.size()) > PhotoLimits::kHeicLargestPicture || !readConfiguration(f, configuration, ps) ||
        !splitUnits(bytes, ps.lengthSize, units))
        return 0;
    // What the data left decodes to, against the same data without its last bytes decoded in
    // memory of another fill: blocks decoded from bytes before those are alike in both, and
    // no block either left undecoded is.
    constexpr size_t kLastBytes = 64;
    const PictureBound bound = boundFor(f, meta, id, 0, 0, 1);
    const Picture all = decodePicture(ps, bytes, units, 0, bound, 0x00);
    const Picture less = decodePicture(ps, bytes, units, kLastBytes, bound, 0xFF);
    if (!all.decoded || !less.decoded || all.width != less.width || all.height != less.height || all.width <= 0)
        return 0;
    height = all.height;
    const size_t row = size_t(all.width) * size_t(all.bytes);
    int same = 0;
    while (same < all.height && std::memcmp(&all.samples[size_t(same) * row], &less.samples[size_t(same) * row], row) == 0)
        ++same;
    // The filters that smooth block edges reach a few rows above the first block that
    // differs, and a viewer's colour a row more: those rows are not counted.
    constexpr int kFilterReach = 8;
    // Blocks are decoded in an order of their own inside a block row, so the row of blocks
    // the first difference lies in is not counted (64 rows: the largest block).
    constexpr int kLargestBlock = 64;
    int bands = same / kLargestBlock;
    // Flipped bits before the cut read alike in both decodes. Where the decoder found the
    // slice's end before the data's (its last bytes changed no block it decoded), it read
    // what no longer meant what the encoder wrote up to that end: the band of blocks it
    // decoded last is not counted.
    const Picture filled = decodePicture(ps, bytes, units, 0, bound, 0xFF);
    if (filled.decoded && filled.samples.size() == all.samples.size() && less.samples.size() == all.samples.size()) {
        bool lastBytesRead = false;
        size_t undecoded = all.samples.size();
        for (size_t i = 0; i < all.samples.size(); ++i) {
            if (all.samples[i] != filled.samples[i])
                undecoded = std::min(undecoded, i);
            else if (all.samples[i] != less.samples[i])
                lastBytesRead = true;
        }
        if (!lastBytesRead && undecoded < all.samples.size()) {
            // The first sample left undecoded begins a row: the last block decoded ends the
            // row above it.
            const int lastRow = int(undecoded / row) - (undecoded % row == 0 ? 1 : 0);
            bands = std::min(bands, std::max(0, lastRow) / kLargestBlock);
        }
    }
    // Where flipped bits show in the rows kept (blocks that do not join their neighbours, as
    // the tile check finds of tiles), the rows stop above them.
    bands = firstBandNotJoining(all, kLargestBlock, bands);
    return std::max(0, bands * kLargestBlock - kFilterReach);
}

TileHealth checkTiles(const QString& path) {
    ByteReader f;
    if (!f.open(path) || f.size() <= 0)
        return {};
    return checkTiles(f);
}

}  // namespace heic
