#include "photo/engine/scan_check.h"

#include "photo/engine/decoder_log.h"

#include <QFileInfo>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace scancheck {

namespace {

constexpr size_t kReadPiece = 64 * 1024;
constexpr int kLoggedWarnings = 3;  // per file: the first few say what went wrong

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int warnings = 0;
    QString name;
};

void logMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    decoderlog::write(err->name + QStringLiteral(": ") + QString::fromLocal8Bit(text));
}

[[noreturn]] void onError(j_common_ptr cinfo) {
    logMessage(cinfo);
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    if (level >= 0)
        return;  // trace output
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    if (err->warnings++ < kLoggedWarnings)
        logMessage(cinfo);
}

// The file is read through the engine's reader, a piece at a time.
struct Source {
    jpeg_source_mgr pub;
    ByteReader* in;
    int64_t pos = 0;
    std::vector<JOCTET> buf;
};

void initSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr cinfo) {
    auto* src = reinterpret_cast<Source*>(cinfo->src);
    const int64_t n = std::min<int64_t>(int64_t(src->buf.size()), src->in->remaining(src->pos));
    if (n <= 0) {
        // As libjpeg's own readers do: the data ended early, which is a warning, and a
        // fake end of image lets the decoder finish.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->buf[0] = 0xFF;
        src->buf[1] = JPEG_EOI;
        src->pub.next_input_byte = src->buf.data();
        src->pub.bytes_in_buffer = 2;
        return TRUE;
    }
    src->in->readAt(src->pos, src->buf.data(), size_t(n));
    src->pos += n;
    src->pub.next_input_byte = src->buf.data();
    src->pub.bytes_in_buffer = size_t(n);
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    auto* src = reinterpret_cast<Source*>(cinfo->src);
    if (count <= 0)
        return;
    if (size_t(count) <= src->pub.bytes_in_buffer) {
        src->pub.next_input_byte += count;
        src->pub.bytes_in_buffer -= size_t(count);
        return;
    }
    src->pos += count - long(src->pub.bytes_in_buffer);
    src->pub.bytes_in_buffer = 0;
}

void termSource(j_decompress_ptr) {}

bool plausible(const Frame& f) {
    if (f.width <= 0 || f.height <= 0 || (f.components != 1 && f.components != 3 && f.components != 4))
        return false;
    for (int i = 0; i < f.components; ++i) {
        const int h = f.sampling[size_t(i)] >> 4, v = f.sampling[size_t(i)] & 15;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return false;
    }
    return true;
}

}  // namespace

Result decode(const QString& path, int64_t maxPixels) {
    Result result;
    ByteReader in;
    if (!in.open(path, kReadPiece) || in.size() <= 0)
        return result;

    jpeg_decompress_struct cinfo;
    ErrorManager err;
    err.name = QFileInfo(path).fileName();
    cinfo.err = jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.pub.output_message = logMessage;
    Source src;
    src.in = &in;
    src.buf.resize(kReadPiece);
    std::vector<JSAMPLE> row;
    // Every object the jump can pass over is made above this line.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        Result failed;
        failed.warnings = err.warnings;
        return failed;
    }
    jpeg_create_decompress(&cinfo);
    src.pub.init_source = initSource;
    src.pub.fill_input_buffer = fillInput;
    src.pub.skip_input_data = skipInput;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = termSource;
    src.pub.bytes_in_buffer = 0;
    src.pub.next_input_byte = nullptr;
    cinfo.src = &src.pub;

    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&cinfo);
        return result;
    }
    result.frame.width = int(cinfo.image_width);
    result.frame.height = int(cinfo.image_height);
    result.frame.components = cinfo.num_components;
    for (int i = 0; i < cinfo.num_components && i < 4; ++i)
        result.frame.sampling[size_t(i)] =
            uint8_t(cinfo.comp_info[i].h_samp_factor << 4 | cinfo.comp_info[i].v_samp_factor);
    if (int64_t(cinfo.image_width) * cinfo.image_height > maxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return result;
    }
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    cinfo.do_block_smoothing = FALSE;
    jpeg_start_decompress(&cinfo);
    row.resize(size_t(cinfo.output_width) * size_t(cinfo.output_components));
    JSAMPROW rows[1] = {row.data()};
    while (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, rows, 1);
    // Reads on to the end of image: data left over in the scan is a warning too.
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    result.decoded = true;
    result.warnings = err.warnings;
    return result;
}

std::optional<Frame> lastFrameHeader(ByteReader& in, int64_t before) {
    before = std::min(before, in.size());
    constexpr int64_t kPiece = 64 * 1024;
    std::vector<uint8_t> buf(size_t(kPiece) + 32);
    for (int64_t end = before; end > 0;) {
        const int64_t start = std::max<int64_t>(0, end - kPiece);
        const size_t len = size_t(end - start);
        in.readAt(start, buf.data(), len + 32);  // the longest header reaches past the piece
        for (size_t i = len; i-- > 0;) {
            const uint8_t* p = buf.data() + i;
            if (p[0] != 0xFF || (p[1] != 0xC0 && p[1] != 0xC1 && p[1] != 0xC2) || p[4] != 8)
                continue;
            Frame f;
            f.height = p[5] << 8 | p[6];
            f.width = p[7] << 8 | p[8];
            f.components = p[9];
            const int length = p[2] << 8 | p[3];
            if (length != 8 + 3 * f.components || f.components > 4)
                continue;
            for (int c = 0; c < f.components; ++c)
                f.sampling[size_t(c)] = p[10 + 3 * c + 1];
            if (plausible(f))
                return f;
        }
        end = start;
    }
    return std::nullopt;
}

}  // namespace scancheck
