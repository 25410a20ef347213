#include "photo/heic/heic_decode_check.h"

#include "photo/state/global_state.h"
#include "photo/state/jpeg_limits.h"
#include "photo/heic/heic_scan.h"

#include "common/byte_reader.h"

#include <QFile>
#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <libheif/heif.h>
#include <memory>

namespace heic {

namespace {
// Mean difference in levels a thumbnail may have from its picture scaled down.
constexpr double kThumbnailDifference = 20.0;
std::atomic<CheckDepth> depth{CheckDepth::Decode};

// Whether the tile at grid place `place` is one of `broken`.
bool isBrokenTile(const std::vector<size_t>& broken, int64_t place) {
    return place >= 0 && std::find(broken.begin(), broken.end(), size_t(place)) != broken.end();
}

// Brightness steps across the tile edges against the steps one pixel either side of them,
// averaged over every edge pixel of the stored (untransformed) picture. Tiles of one photo
// in their places join like any two neighbouring pixels; tiles out of place do not. The
// allowance of a few levels keeps flat pictures (sky, a wall) from being judged by noise.
// Edges of the `broken` tiles are not weighed.
bool tilesJoin(const heif_image* image, int tileWidth, int tileHeight, const std::vector<size_t>& broken = {}) {
    int stride = 0;
    const uint8_t* p = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image, heif_channel_interleaved);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    if (!p || width <= 0 || height <= 0)
        return false;
    auto level = [&](int x, int y) {
        const uint8_t* q = p + int64_t(y) * stride + int64_t(x) * 3;
        return int(q[0]) + q[1] + q[2];
    };
    const int64_t columns = (width + tileWidth - 1) / tileWidth;
    auto brokenAt = [&](int x, int y) { return isBrokenTile(broken, int64_t(y / tileHeight) * columns + x / tileWidth); };
    double across = 0, beside = 0;
    int64_t edges = 0;
    bool leftOut = false;
    for (int x = tileWidth; x + 1 < width && x >= 2; x += tileWidth)
        for (int y = 0; y < height; ++y) {
            if (!broken.empty() && (brokenAt(x - 1, y) || brokenAt(x, y))) {
                leftOut = true;
                continue;
            }
            across += std::abs(level(x - 1, y) - level(x, y));
            beside += (std::abs(level(x - 2, y) - level(x - 1, y)) + std::abs(level(x, y) - level(x + 1, y))) / 2.0;
            ++edges;
        }
    for (int y = tileHeight; y + 1 < height && y >= 2; y += tileHeight)
        for (int x = 0; x < width; ++x) {
            if (!broken.empty() && (brokenAt(x, y - 1) || brokenAt(x, y))) {
                leftOut = true;
                continue;
            }
            across += std::abs(level(x, y - 1) - level(x, y));
            beside += (std::abs(level(x, y - 2) - level(x, y - 1)) + std::abs(level(x, y) - level(x, y + 1))) / 2.0;
            ++edges;
        }
    if (edges == 0)  // one tile: nothing can be out of place; only broken ones: nothing joins
        return !leftOut;
    return across / double(edges) <= 2.0 * beside / double(edges) + 6.0;
}

// The pixels either side of the seam where tile a meets tile b beside it (or below it): a's
// last two and b's first two across each line of the seam, given to `use` where all four lie
// in the picture (`level` gives -1 outside it).
template <typename Level, typename Use>
void acrossSeam(const Level& level, int a, int b, bool vertical, int tileWidth, int tileHeight, const Use& use) {
    const int side = vertical ? tileHeight : tileWidth;
    for (int i = 0; i < side; ++i) {
        const int u1 = vertical ? level(a, tileWidth - 2, i) : level(a, i, tileHeight - 2);
        const int u = vertical ? level(a, tileWidth - 1, i) : level(a, i, tileHeight - 1);
        const int v = vertical ? level(b, 0, i) : level(b, i, 0);
        const int v1 = vertical ? level(b, 1, i) : level(b, i, 1);
        if (u1 >= 0 && u >= 0 && v >= 0 && v1 >= 0)
            use(u1, u, v, v1);
    }
}

// The tiles of the stored picture, in reading order, laid out `columns` across: how much
// more the levels step across their seams than beside them (as tilesJoin weighs them; at
// most kJoinAllowance where they join), or a huge value where no seam lies in the picture.
// Pixels a tile lacks (the grid cropped it) are left out, and so are the seams of the tiles
// at the grid places `broken`.
constexpr double kJoinAllowance = 6.0;
double seamExcess(const heif_image* image, int tileWidth, int tileHeight, int columns,
                  const std::vector<size_t>& broken = {}) {
    constexpr double kNone = 1e9;
    int stride = 0;
    const uint8_t* p = heif_image_get_plane_readonly(image, heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image, heif_channel_interleaved);
    const int height = heif_image_get_height(image, heif_channel_interleaved);
    if (!p || width <= 0 || height <= 0 || tileWidth <= 2 || tileHeight <= 2 || columns < 1)
        return kNone;
    const int stored = (width + tileWidth - 1) / tileWidth;
    const int tiles = stored * ((height + tileHeight - 1) / tileHeight);
    auto level = [&](int tile, int x, int y) {
        const int px = (tile % stored) * tileWidth + x, py = (tile / stored) * tileHeight + y;
        if (px >= width || py >= height)
            return -1;
        const uint8_t* q = p + int64_t(py) * stride + int64_t(px) * 3;
        return int(q[0]) + q[1] + q[2];
    };
    double across = 0, beside = 0;
    int64_t edges = 0;
    // Tile a beside (or above) tile b.
    auto seam = [&](int a, int b, bool vertical) {
        if (isBrokenTile(broken, a) || isBrokenTile(broken, b))
            return;
        acrossSeam(level, a, b, vertical, tileWidth, tileHeight, [&](int u1, int u, int v, int v1) {
            across += std::abs(u - v);
            beside += (std::abs(u1 - u) + std::abs(v - v1)) / 2.0;
            ++edges;
        });
    };
    for (int t = 0; t < tiles; ++t) {
        if (t % columns + 1 < columns && t + 1 < tiles)
            seam(t, t + 1, true);
        if (t + columns < tiles)
            seam(t, t + columns, false);
    }
    return edges > 0 ? (across - 2.0 * beside) / double(edges) : kNone;
}

bool tilesJoinLaidOut(const heif_image* image, int tileWidth, int tileHeight, int columns,
                      const std::vector<size_t>& broken) {
    return seamExcess(image, tileWidth, tileHeight, columns, broken) <= kJoinAllowance;
}

}  // namespace

void setCheckDepth(CheckDepth d) { depth = d; }
CheckDepth checkDepth() { return depth; }

namespace {

using Context = std::unique_ptr<heif_context, void (*)(heif_context*)>;
using Handle = std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)>;
using Image = std::unique_ptr<heif_image, void (*)(const heif_image*)>;

// The file's primary image handle; null when libheif cannot read the file or find it.
Handle primaryHandle(const QString& path, Context& ctx) {
    Handle none(nullptr, heif_image_handle_release);
    if (!ctx)
        return none;
    heif_context_set_maximum_image_size_limit(ctx.get(), PhotoLimits::kHeicMaxSide);
    const QByteArray name = QFile::encodeName(path);
    if (heif_context_read_from_file(ctx.get(), name.constData(), nullptr).code != heif_error_Ok)
        return none;
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(ctx.get(), &handle).code != heif_error_Ok || !handle)
        return none;
    return Handle(handle, heif_image_handle_release);
}

// The stored picture (before any turn the file asks for) as interleaved RGB; null when it
// does not decode.
Image storedRgb(const heif_image_handle* handle) {
    Image none(nullptr, heif_image_release);
    std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options*)> options(heif_decoding_options_alloc(),
                                                                                     heif_decoding_options_free);
    if (!options)
        return none;
    // The tiles' edges are where the grid put them, before any turn the file asks for.
    options->ignore_transformations = 1;
    heif_image* image = nullptr;
    const heif_error e = heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB,
                                           options.get());
    Image decoded(image, heif_image_release);
    return e.code == heif_error_Ok && image ? std::move(decoded) : std::move(none);
}

// The primary picture's pixels as stored, null where it does not decode. The image holds
// its own pixels: the file's context goes when it is read.
Image primaryRgb(const QString& path) {
    Context ctx(heif_context_alloc(), heif_context_free);
    const Handle handle = primaryHandle(path, ctx);
    return handle ? storedRgb(handle.get()) : Image(nullptr, heif_image_release);
}

}  // namespace

bool decodesPrimaryImage(const QString& path, int tileWidth, int tileHeight) {
    Context ctx(heif_context_alloc(), heif_context_free);
    const Handle handle = primaryHandle(path, ctx);
    if (!handle)
        return false;
    if (depth == CheckDepth::OpenOnly)
        return true;
    if (tileWidth > 0 && tileHeight > 0) {
        const Image image = storedRgb(handle.get());
        return image && tilesJoin(image.get(), tileWidth, tileHeight);
    }
    heif_image* image = nullptr;
    const heif_error e =
        heif_decode_image(handle.get(), &image, heif_colorspace_undefined, heif_chroma_undefined, nullptr);
    const Image decoded(image, heif_image_release);
    return e.code == heif_error_Ok && image;
}

bool decodesInSampleGrid(const QString& path, int tileWidth, int tileHeight, const std::vector<size_t>& broken) {
    if (tileWidth <= 0 || tileHeight <= 0 || depth == CheckDepth::OpenOnly)
        return decodesPrimaryImage(path, tileWidth, tileHeight);
    const Image image = primaryRgb(path);
    if (!image)
        return false;
    if (tilesJoin(image.get(), tileWidth, tileHeight, broken))
        return true;
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    const int columns = (width + tileWidth - 1) / tileWidth;
    const int tiles = columns * ((height + tileHeight - 1) / tileHeight);
    // Every number of columns, the last row short or not: the grid of a cut photo keeps
    // its whole rows only. More tiles than a grid holds: no layouts worth weighing.
    if (tiles > PhotoLimits::kHeicTiles)
        return false;
    for (int other = 1; other <= tiles; ++other)
        if (stopped() || (other != columns && tilesJoinLaidOut(image.get(), tileWidth, tileHeight, other, broken)))
            return false;
    return true;
}

bool tilesTellGrid(const QString& path, int tileWidth, int tileHeight, int otherColumns,
                   const std::vector<size_t>& broken) {
    if (tileWidth <= 0 || tileHeight <= 0 || depth == CheckDepth::OpenOnly)
        return decodesPrimaryImage(path, tileWidth, tileHeight);
    const Image image = primaryRgb(path);
    if (!image)
        return false;
    const int columns = (heif_image_get_width(image.get(), heif_channel_interleaved) + tileWidth - 1) / tileWidth;
    if (otherColumns == columns || otherColumns < 1)
        return tilesJoin(image.get(), tileWidth, tileHeight, broken);
    const double own = seamExcess(image.get(), tileWidth, tileHeight, columns, broken);
    const double other = seamExcess(image.get(), tileWidth, tileHeight, otherColumns, broken);
    return other > kJoinAllowance && own + kJoinAllowance < other;
}

QSize primaryImageSize(const QString& path) {
    Context ctx(heif_context_alloc(), heif_context_free);
    const Handle handle = primaryHandle(path, ctx);
    if (!handle)
        return QSize();
    const QSize size(heif_image_handle_get_width(handle.get()), heif_image_handle_get_height(handle.get()));
    return size.width() > 0 && size.height() > 0 ? size : QSize();
}

bool shownQuarterTurned(const QString& path) {
    ByteReader f;
    return f.open(path) && shownQuarterTurned(f);
}

int bestTileShift(const QString& path, int tileWidth, int tileHeight) {
    Context ctx(heif_context_alloc(), heif_context_free);
    const Handle handle = primaryHandle(path, ctx);
    if (!handle || tileWidth <= 2 || tileHeight <= 2)
        return -1;
    const Image image = storedRgb(handle.get());
    if (!image)
        return -1;
    int stride = 0;
    const uint8_t* p = heif_image_get_plane_readonly(image.get(), heif_channel_interleaved, &stride);
    const int width = heif_image_get_width(image.get(), heif_channel_interleaved);
    const int height = heif_image_get_height(image.get(), heif_channel_interleaved);
    if (!p || width <= 0 || height <= 0)
        return -1;
    const int columns = (width + tileWidth - 1) / tileWidth, rows = (height + tileHeight - 1) / tileHeight;
    const int tiles = columns * rows;
    if (tiles < 2)
        return 0;
    // A pixel of the tile shown at `slot`, at (x, y) inside it; -1 outside the picture.
    auto level = [&](int slot, int x, int y) {
        const int px = (slot % columns) * tileWidth + x, py = (slot / columns) * tileHeight + y;
        if (px >= width || py >= height)
            return -1;
        const uint8_t* q = p + int64_t(py) * stride + int64_t(px) * 3;
        return int(q[0]) + q[1] + q[2];
    };
    int best = 0;
    double bestStep = 0;
    // Shifts by whole rows keep most seams as they are and cannot be told apart by them.
    // The orders makers write put one tile out of its place: the first one stored last,
    // or the last one first.
    for (const int k : {0, tiles - 1, 1}) {
        double excess = 0;
        int64_t edges = 0;
        // Content a beside content b: the step from a's last column (or row) to b's first,
        // beyond the steps just inside either of them.
        auto seam = [&](int a, int b, bool vertical) {
            acrossSeam(level, a, b, vertical, tileWidth, tileHeight, [&](int u1, int u, int v, int v1) {
                excess += std::abs(u - v) - (std::abs(u1 - u) + std::abs(v - v1)) / 2.0;
                ++edges;
            });
        };
        for (int s = 0; s < tiles; ++s) {
            const int here = (s + k) % tiles;
            if (s % columns + 1 < columns)
                seam(here, (s + 1 + k) % tiles, true);
            if (s + columns < tiles)
                seam(here, (s + columns + k) % tiles, false);
        }
        const double step = edges == 0 ? 0 : excess / double(edges);
        if (k == 0 || step < bestStep) {
            best = k;
            bestStep = step;
        }
    }
    return best;
}

bool thumbnailAgrees(const QString& path) {
    if (depth == CheckDepth::OpenOnly)
        return true;
    Context ctx(heif_context_alloc(), heif_context_free);
    const Handle handle = primaryHandle(path, ctx);
    if (!handle)
        return false;
    heif_item_id id = 0;
    if (heif_image_handle_get_list_of_thumbnail_IDs(handle.get(), &id, 1) != 1)
        return true;
    heif_image_handle* thumbHandle = nullptr;
    if (heif_image_handle_get_thumbnail(handle.get(), id, &thumbHandle).code != heif_error_Ok || !thumbHandle)
        return false;
    const Handle thumb(thumbHandle, heif_image_handle_release);
    // Both as shown: the turns the file asks for apply to each.
    auto shown = [](const heif_image_handle* h) {
        heif_image* image = nullptr;
        const heif_error e = heif_decode_image(h, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, nullptr);
        Image decoded(image, heif_image_release);
        return e.code == heif_error_Ok && image ? std::move(decoded) : Image(nullptr, heif_image_release);
    };
    const Image big = shown(handle.get()), small = shown(thumb.get());
    if (!big || !small)
        return false;
    int bigStride = 0, smallStride = 0;
    const uint8_t* b = heif_image_get_plane_readonly(big.get(), heif_channel_interleaved, &bigStride);
    const uint8_t* t = heif_image_get_plane_readonly(small.get(), heif_channel_interleaved, &smallStride);
    const int bw = heif_image_get_width(big.get(), heif_channel_interleaved);
    const int bh = heif_image_get_height(big.get(), heif_channel_interleaved);
    const int tw = heif_image_get_width(small.get(), heif_channel_interleaved);
    const int th = heif_image_get_height(small.get(), heif_channel_interleaved);
    if (!b || !t || bw <= 0 || bh <= 0 || tw <= 0 || th <= 0 || tw > bw || th > bh)
        return false;
    // Each thumbnail pixel against the mean of the block of the picture it stands for.
    double difference = 0;
    for (int y = 0; y < th; ++y) {
        const int y0 = int(int64_t(y) * bh / th), y1 = std::max(y0 + 1, int(int64_t(y + 1) * bh / th));
        for (int x = 0; x < tw; ++x) {
            const int x0 = int(int64_t(x) * bw / tw), x1 = std::max(x0 + 1, int(int64_t(x + 1) * bw / tw));
            for (int c = 0; c < 3; ++c) {
                int64_t sum = 0;
                for (int yy = y0; yy < y1; ++yy)
                    for (int xx = x0; xx < x1; ++xx)
                        sum += b[int64_t(yy) * bigStride + int64_t(xx) * 3 + c];
                const double mean = double(sum) / (double(y1 - y0) * (x1 - x0));
                difference += std::abs(mean - t[int64_t(y) * smallStride + int64_t(x) * 3 + c]);
            }
        }
    }
    // A thumbnail differs from its picture by its own coding, a few levels on average.
    return difference / (double(tw) * th * 3) <= kThumbnailDifference;
}

}  // namespace heic
