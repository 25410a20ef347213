// libheif and libde265 are opened when the first HEIC needs them, not when the program
// starts: loading them pulls in their encoders and builds libde265's tables, a few
// milliseconds that every JPEG repair would pay for nothing. Each function the HEIC code
// calls stands here under its own name and hands on to the library's own on first use; a
// call the list lacks shows at link time as an undefined reference.
#include <QtGlobal>

#include <dlfcn.h>
#include <libde265/de265.h>
#include <libheif/heif.h>

namespace {

// The libraries' run-time names: the major versions whose headers this is built against.
constexpr const char* kHeif = "libheif.so.1";
constexpr const char* kDe265 = "libde265.so.0";

void* openLibrary(const char* name) {
    void* handle = dlopen(name, RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        qFatal("%s could not be loaded: %s", name, dlerror());
    return handle;
}

void* heifLibrary() {
    static void* const handle = openLibrary(kHeif);
    return handle;
}

// Only after libheif, as when both were loaded at start: libheif's set-up starts libde265
// for the program's life, so the tiles read on their own read under the set-up they had.
void* de265Library() {
    static void* const handle = (heifLibrary(), openLibrary(kDe265));
    return handle;
}

void* symbolIn(void* library, const char* name) {
    void* const found = dlsym(library, name);
    if (!found)
        qFatal("no %s in the library: %s", name, dlerror());
    return found;
}

}  // namespace

#define FORWARD_TO_LIBRARY(lib, ret, name, params, args)                              \
    extern "C" ret name params {                                                      \
        static const auto real = reinterpret_cast<decltype(&name)>(symbolIn(lib(), #name)); \
        return real args;                                                             \
    }

FORWARD_TO_LIBRARY(heifLibrary, heif_context*, heif_context_alloc, (), ())
FORWARD_TO_LIBRARY(heifLibrary, void, heif_context_free, (heif_context * c), (c))
FORWARD_TO_LIBRARY(heifLibrary, heif_error, heif_context_get_primary_image_handle, (heif_context * c, heif_image_handle** h),
        (c, h))
FORWARD_TO_LIBRARY(heifLibrary, heif_error, heif_context_read_from_file,
        (heif_context * c, const char* file, const heif_reading_options* o), (c, file, o))
FORWARD_TO_LIBRARY(heifLibrary, void, heif_context_set_maximum_image_size_limit, (heif_context * c, int width), (c, width))
FORWARD_TO_LIBRARY(heifLibrary, heif_error, heif_decode_image,
        (const heif_image_handle* h, heif_image** out, heif_colorspace s, heif_chroma c,
         const heif_decoding_options* o),
        (h, out, s, c, o))
FORWARD_TO_LIBRARY(heifLibrary, heif_decoding_options*, heif_decoding_options_alloc, (), ())
FORWARD_TO_LIBRARY(heifLibrary, void, heif_decoding_options_free, (heif_decoding_options * o), (o))
FORWARD_TO_LIBRARY(heifLibrary, int, heif_image_get_width, (const heif_image* i, heif_channel c), (i, c))
FORWARD_TO_LIBRARY(heifLibrary, int, heif_image_get_height, (const heif_image* i, heif_channel c), (i, c))
FORWARD_TO_LIBRARY(heifLibrary, const uint8_t*, heif_image_get_plane_readonly, (const heif_image* i, heif_channel c, int* stride),
        (i, c, stride))
FORWARD_TO_LIBRARY(heifLibrary, void, heif_image_release, (const heif_image* i), (i))
FORWARD_TO_LIBRARY(heifLibrary, int, heif_image_handle_get_width, (const heif_image_handle* h), (h))
FORWARD_TO_LIBRARY(heifLibrary, int, heif_image_handle_get_height, (const heif_image_handle* h), (h))
FORWARD_TO_LIBRARY(heifLibrary, int, heif_image_handle_get_list_of_thumbnail_IDs,
        (const heif_image_handle* h, heif_item_id* ids, int count), (h, ids, count))
FORWARD_TO_LIBRARY(heifLibrary, heif_error, heif_image_handle_get_thumbnail,
        (const heif_image_handle* h, heif_item_id id, heif_image_handle** out), (h, id, out))
FORWARD_TO_LIBRARY(heifLibrary, void, heif_image_handle_release, (const heif_image_handle* h), (h))

FORWARD_TO_LIBRARY(de265Library, de265_decoder_context*, de265_new_decoder, (), ())
FORWARD_TO_LIBRARY(de265Library, de265_error, de265_free_decoder, (de265_decoder_context * c), (c))
FORWARD_TO_LIBRARY(de265Library, de265_error, de265_push_NAL,
        (de265_decoder_context * c, const void* data, int length, de265_PTS pts, void* user), (c, data, length, pts, user))
FORWARD_TO_LIBRARY(de265Library, de265_error, de265_flush_data, (de265_decoder_context * c), (c))
FORWARD_TO_LIBRARY(de265Library, de265_error, de265_decode, (de265_decoder_context * c, int* more), (c, more))
FORWARD_TO_LIBRARY(de265Library, const de265_image*, de265_get_next_picture, (de265_decoder_context * c), (c))
FORWARD_TO_LIBRARY(de265Library, de265_error, de265_get_warning, (de265_decoder_context * c), (c))
FORWARD_TO_LIBRARY(de265Library, int, de265_get_bits_per_pixel, (const de265_image* i, int channel), (i, channel))
FORWARD_TO_LIBRARY(de265Library, int, de265_get_image_width, (const de265_image* i, int channel), (i, channel))
FORWARD_TO_LIBRARY(de265Library, int, de265_get_image_height, (const de265_image* i, int channel), (i, channel))
FORWARD_TO_LIBRARY(de265Library, const uint8_t*, de265_get_image_plane, (const de265_image* i, int channel, int* stride),
        (i, channel, stride))
FORWARD_TO_LIBRARY(de265Library, void, de265_set_image_allocation_functions,
        (de265_decoder_context * c, de265_image_allocation* a, void* user), (c, a, user))
FORWARD_TO_LIBRARY(de265Library, void, de265_set_image_plane, (de265_image * i, int channel, void* mem, int stride, void* user),
        (i, channel, mem, stride, user))
FORWARD_TO_LIBRARY(de265Library, void, de265_set_parameter_bool, (de265_decoder_context * c, de265_param p, int value),
        (c, p, value))

#undef FORWARD_TO_LIBRARY
