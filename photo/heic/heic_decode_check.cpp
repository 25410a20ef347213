#include "photo/heic/heic_decode_check.h"

#include <QFile>
#include <atomic>
#include <libheif/heif.h>
#include <memory>

namespace heic {

namespace {
// Phone pictures are at most a few tens of megapixels; a damaged header may claim more.
constexpr int kMaxSide = 16384;
std::atomic<CheckDepth> depth{CheckDepth::Decode};
}  // namespace

void setCheckDepth(CheckDepth d) { depth = d; }

bool decodesPrimaryImage(const QString& path) {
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
    heif_image* image = nullptr;
    const heif_error e = heif_decode_image(handle, &image, heif_colorspace_undefined, heif_chroma_undefined, nullptr);
    if (image)
        heif_image_release(image);
    return e.code == heif_error_Ok && image != nullptr;
}

}  // namespace heic
