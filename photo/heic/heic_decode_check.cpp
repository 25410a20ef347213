#include "photo/heic/heic_decode_check.h"

#include <QFile>
#include <atomic>
#include <cstdlib>
#include <libheif/heif.h>
#include <memory>

namespace heic {

namespace {
// Phone pictures are at most a few tens of megapixels; a damaged header may claim more.
constexpr int kMaxSide = 16384;
std::atomic<CheckDepth> depth{CheckDepth::Decode};

// Brightness steps across the tile edges against the steps one pixel either side of them,
// averaged over every edge pixel of the stored (untransformed) picture. Tiles of one photo
// in their places join like any two neighbouring pixels; tiles out of place do not. The
// allowance of a few levels keeps flat pictures (sky, a wall) from being judged by noise.
bool tilesJoin(const heif_image* image, int tileWidth, int tileHeight) {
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
    double across = 0, beside = 0;
    int64_t edges = 0;
    for (int x = tileWidth; x + 1 < width && x >= 2; x += tileWidth)
        for (int y = 0; y < height; ++y, ++edges) {
            across += std::abs(level(x - 1, y) - level(x, y));
            beside += (std::abs(level(x - 2, y) - level(x - 1, y)) + std::abs(level(x, y) - level(x + 1, y))) / 2.0;
        }
    for (int y = tileHeight; y + 1 < height && y >= 2; y += tileHeight)
        for (int x = 0; x < width; ++x, ++edges) {
            across += std::abs(level(x, y - 1) - level(x, y));
            beside += (std::abs(level(x, y - 2) - level(x, y - 1)) + std::abs(level(x, y) - level(x, y + 1))) / 2.0;
        }
    if (edges == 0)  // one tile: nothing can be out of place
        return true;
    return across / double(edges) <= 2.0 * beside / double(edges) + 6.0;
}

}  // namespace

void setCheckDepth(CheckDepth d) { depth = d; }

bool decodesPrimaryImage(const QString& path, int tileWidth, int tileHeight) {
    std::unique_ptr<heif_context, void (*)(heif_context*)> ctx(heif_context_alloc(), heif_context_free);
    if (!ctx)
        return false;
    heif_context_set_maximum_image_size_limit(ctx.get(), kMaxSide);
    const QByteArray name = QFile::encodeName(path);
    if (heif_context_read_from_file(ctx.get(), name.constData(), nullptr).code != heif_error_Ok)
        return false;
    heif_image_handle* handle = nullptr;
    if (heif_context_get_primary_image_handle(ctx.get(), &handle).code != heif_error_Ok || !handle)
        return false;
    std::unique_ptr<heif_image_handle, void (*)(const heif_image_handle*)> h(handle, heif_image_handle_release);
    if (depth == CheckDepth::OpenOnly)
        return true;
    const bool joinTiles = tileWidth > 0 && tileHeight > 0;
    std::unique_ptr<heif_decoding_options, void (*)(heif_decoding_options*)> options(heif_decoding_options_alloc(),
                                                                                     heif_decoding_options_free);
    if (!options)
        return false;
    // The tiles' edges are where the grid put them, before any turn the file asks for.
    options->ignore_transformations = joinTiles ? 1 : 0;
    heif_image* image = nullptr;
    const heif_error e =
        joinTiles ? heif_decode_image(handle, &image, heif_colorspace_RGB, heif_chroma_interleaved_RGB, options.get())
                  : heif_decode_image(handle, &image, heif_colorspace_undefined, heif_chroma_undefined, options.get());
    std::unique_ptr<heif_image, void (*)(const heif_image*)> decoded(image, heif_image_release);
    if (e.code != heif_error_Ok || !image)
        return false;
    return !joinTiles || tilesJoin(image, tileWidth, tileHeight);
}

}  // namespace heic
