#include "photo/engine/scan_check.h"

#include "common/output_file.h"
#include "photo/engine/decoder_log.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace scancheck {

namespace {

constexpr size_t kReadPiece = 64 * 1024;
constexpr int kLoggedWarnings = 3;  // per file: the first few say what went wrong

// libjpeg keeps a whole frame's coefficients where a scan is progressive and where the trim
// copies them. A damaged or hostile frame header may claim a frame that its bytes could never
// fill, so that memory is capped by the file's size; without a backing store, libjpeg stops
// with an error instead of allocating past the cap.
void capWholeFrameMemory(j_common_ptr cinfo, int64_t fileSize) {
    cinfo->mem->max_memory_to_use = long(wholeFrameBudget(fileSize));
}

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int warnings = 0;
    QString name;
    // The scan's data ended (the file's end, or its end-of-image marker) before its last
    // row: the rows above the one being read then are whole.
    bool endedEarly = false;
    bool endedInAllComponents = false;  // in a scan that holds every component
    JDIMENSION rowsBeforeEnd = 0;       // iMCU rows
};

bool endsTheData(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor)
        return false;
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
        return true;
    case JWRN_HIT_MARKER:
        return d->unread_marker == JPEG_EOI;
    case JWRN_MUST_RESYNC:
        return cinfo->err->msg_parm.i[0] == JPEG_EOI;
    default:
        return false;
    }
}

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
    if (!err->endedEarly && endsTheData(cinfo)) {
        const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        err->endedEarly = true;
        err->endedInAllComponents = d->comps_in_scan == d->num_components;
        err->rowsBeforeEnd = d->input_iMCU_row;
    }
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

void prepareErrors(ErrorManager& err, const QString& path) {
    jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.pub.output_message = logMessage;
    err.name = QFileInfo(path).fileName();
}

void attachSource(j_decompress_ptr cinfo, Source& src, ByteReader& in) {
    src.in = &in;
    src.buf.resize(kReadPiece);
    src.pub.init_source = initSource;
    src.pub.fill_input_buffer = fillInput;
    src.pub.skip_input_data = skipInput;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = termSource;
    src.pub.bytes_in_buffer = 0;
    src.pub.next_input_byte = nullptr;
    cinfo->src = &src.pub;
}

// The re-encoded file goes out through the engine's writer, a piece at a time.
struct Destination {
    jpeg_destination_mgr pub;
    OutputFile* out;
    std::vector<JOCTET> buf;
};

void initDestination(j_compress_ptr cinfo) {
    auto* dst = reinterpret_cast<Destination*>(cinfo->dest);
    dst->pub.next_output_byte = dst->buf.data();
    dst->pub.free_in_buffer = dst->buf.size();
}

boolean emptyOutput(j_compress_ptr cinfo) {
    auto* dst = reinterpret_cast<Destination*>(cinfo->dest);
    if (!dst->out->write(dst->buf.data(), dst->buf.size()))
        ERREXIT(cinfo, JERR_FILE_WRITE);
    initDestination(cinfo);
    return TRUE;
}

void termDestination(j_compress_ptr cinfo) {
    auto* dst = reinterpret_cast<Destination*>(cinfo->dest);
    if (!dst->out->write(dst->buf.data(), dst->buf.size() - dst->pub.free_in_buffer))
        ERREXIT(cinfo, JERR_FILE_WRITE);
}

void attachDestination(j_compress_ptr cinfo, Destination& dst, OutputFile& out) {
    dst.out = &out;
    dst.buf.resize(kReadPiece);
    dst.pub.init_destination = initDestination;
    dst.pub.empty_output_buffer = emptyOutput;
    dst.pub.term_destination = termDestination;
    cinfo->dest = &dst.pub;
}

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
    prepareErrors(err, path);
    cinfo.err = &err.pub;
    Source src;
    std::vector<JSAMPLE> row;
    // Every object the jump can pass over is made above this line.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        Result failed;
        failed.warnings = err.warnings;
        return failed;
    }
    jpeg_create_decompress(&cinfo);
    capWholeFrameMemory(reinterpret_cast<j_common_ptr>(&cinfo), in.size());
    attachSource(&cinfo, src, in);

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

std::optional<Coefficients> readCoefficients(const QString& path, int64_t maxPixels) {
    ByteReader in;
    if (!in.open(path, kReadPiece) || in.size() <= 0)
        return std::nullopt;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    prepareErrors(err, path);
    cinfo.err = &err.pub;
    Source src;
    Coefficients out;
    // Every object the jump can pass over is made above this line.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    capWholeFrameMemory(reinterpret_cast<j_common_ptr>(&cinfo), in.size());
    attachSource(&cinfo, src, in);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.progressive_mode ||
        int64_t(cinfo.image_width) * cinfo.image_height > maxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    out.read.frame.width = int(cinfo.image_width);
    out.read.frame.height = int(cinfo.image_height);
    out.read.frame.components = cinfo.num_components;
    jvirt_barray_ptr* arrays = jpeg_read_coefficients(&cinfo);
    for (int c = 0; c < cinfo.num_components; ++c) {
        const jpeg_component_info& info = cinfo.comp_info[c];
        if (c < 4)
            out.read.frame.sampling[size_t(c)] = uint8_t(info.h_samp_factor << 4 | info.v_samp_factor);
        Plane plane;
        plane.widthInBlocks = int(info.width_in_blocks);
        plane.heightInBlocks = int(info.height_in_blocks);
        plane.h = info.h_samp_factor;
        plane.v = info.v_samp_factor;
        plane.quantTable = info.quant_tbl_no;
        plane.blocks.resize(size_t(plane.widthInBlocks) * size_t(plane.heightInBlocks) * 64);
        for (JDIMENSION y = 0; y < info.height_in_blocks; ++y) {
            JBLOCKARRAY row = (*cinfo.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&cinfo), arrays[c], y, 1, FALSE);
            std::copy_n(&row[0][0][0], size_t(info.width_in_blocks) * 64,
                        plane.blocks.begin() + long(y) * plane.widthInBlocks * 64);
        }
        out.planes.push_back(std::move(plane));
    }
    for (int t = 0; t < 4; ++t)
        if (const JQUANT_TBL* q = cinfo.quant_tbl_ptrs[t])
            std::copy_n(q->quantval, 64, out.quant[size_t(t)].begin());
    jpeg_finish_decompress(&cinfo);
    jpeg_destroy_decompress(&cinfo);
    out.read.decoded = true;
    out.read.warnings = err.warnings;
    return out;
}

bool writeSurvivingRows(const QString& path, const QString& outPath, int64_t maxPixels) {
    ByteReader in;
    if (!in.open(path, kReadPiece) || in.size() <= 0)
        return false;
    jpeg_decompress_struct cinfo;
    jpeg_compress_struct dinfo;
    ErrorManager err;
    prepareErrors(err, path);
    cinfo.err = &err.pub;
    dinfo.err = &err.pub;
    Source src;
    Destination dst;
    OutputFile out;
    bool compressing = false;
    // Every object the jump can pass over is made above this line.
    if (setjmp(err.jump)) {
        if (compressing)
            jpeg_destroy_compress(&dinfo);
        jpeg_destroy_decompress(&cinfo);
        if (out.isOpen()) {
            out.close();
            QFile::remove(outPath);  // ours, and incomplete
        }
        return false;
    }
    jpeg_create_decompress(&cinfo);
    capWholeFrameMemory(reinterpret_cast<j_common_ptr>(&cinfo), in.size());
    attachSource(&cinfo, src, in);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        int64_t(cinfo.image_width) * cinfo.image_height > maxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&cinfo);
    // Only rows read in full are kept, and only where rows are what the scan gives in
    // order: a progressive or component-by-component file keeps its full height, the
    // missing data left flat.
    JDIMENSION height = cinfo.image_height;
    if (err.endedEarly && !cinfo.progressive_mode && err.endedInAllComponents)
        height = std::min<JDIMENSION>(height, err.rowsBeforeEnd * JDIMENSION(cinfo.max_v_samp_factor * DCTSIZE));
    if (!err.endedEarly || height == 0 || !out.open(outPath)) {
        jpeg_destroy_decompress(&cinfo);
        return false;
    }
    jpeg_create_compress(&dinfo);
    compressing = true;
    attachDestination(&dinfo, dst, out);
    jpeg_copy_critical_parameters(&cinfo, &dinfo);
    dinfo.image_height = height;
    jpeg_write_coefficients(&dinfo, coefficients);
    jpeg_finish_compress(&dinfo);
    jpeg_destroy_compress(&dinfo);
    jpeg_destroy_decompress(&cinfo);
    if (!out.close()) {
        QFile::remove(outPath);
        return false;
    }
    return true;
}

std::optional<Frame> frameOf(const uint8_t* p, size_t size) {
    if (size < 10 || p[0] != 0xFF || (p[1] != 0xC0 && p[1] != 0xC1 && p[1] != 0xC2) || p[4] != 8)
        return std::nullopt;
    Frame f;
    f.height = p[5] << 8 | p[6];
    f.width = p[7] << 8 | p[8];
    f.components = p[9];
    const int length = p[2] << 8 | p[3];
    if (length != 8 + 3 * f.components || f.components > 4 || size < size_t(length) + 2)
        return std::nullopt;
    for (int c = 0; c < f.components; ++c)
        f.sampling[size_t(c)] = p[10 + 3 * c + 1];
    if (!plausible(f))
        return std::nullopt;
    return f;
}

int64_t wholeFrameBudget(int64_t fileSize) {
    return std::max<int64_t>(int64_t(64) << 20, 64 * std::max<int64_t>(fileSize, 0));
}

bool wholeFrameFits(const QString& path) {
    ByteReader in;
    if (!in.open(path, kReadPiece) || in.size() <= 0)
        return false;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    prepareErrors(err, path);
    cinfo.err = &err.pub;
    Source src;
    // Every object the jump can pass over is made above this line.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return true;  // not a frame libjpeg reads: nothing for it to hold
    }
    jpeg_create_decompress(&cinfo);
    attachSource(&cinfo, src, in);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !jpeg_has_multiple_scans(&cinfo)) {
        jpeg_destroy_decompress(&cinfo);
        return true;
    }
    // Two bytes a coefficient, 64 a block, every block of every component.
    int64_t bytes = 0;
    for (int i = 0; i < cinfo.num_components; ++i) {
        const jpeg_component_info& c = cinfo.comp_info[i];
        const int64_t across = (int64_t(cinfo.image_width) * c.h_samp_factor + 8 * cinfo.max_h_samp_factor - 1) /
                               (8 * cinfo.max_h_samp_factor);
        const int64_t down = (int64_t(cinfo.image_height) * c.v_samp_factor + 8 * cinfo.max_v_samp_factor - 1) /
                             (8 * cinfo.max_v_samp_factor);
        bytes += across * down * 128;
    }
    jpeg_destroy_decompress(&cinfo);
    return bytes <= wholeFrameBudget(in.size());
}

std::optional<Frame> lastFrameHeader(ByteReader& in, int64_t before) {
    before = std::min(before, in.size());
    constexpr int64_t kPiece = 64 * 1024;
    std::vector<uint8_t> buf(size_t(kPiece) + 32);
    for (int64_t end = before; end > 0;) {
        const int64_t start = std::max<int64_t>(0, end - kPiece);
        const size_t len = size_t(end - start);
        in.readAt(start, buf.data(), len + 32);  // the longest header reaches past the piece
        for (size_t i = len; i-- > 0;)
            if (const auto f = frameOf(buf.data() + i, 32))
                return f;
        end = start;
    }
    return std::nullopt;
}

}  // namespace scancheck
