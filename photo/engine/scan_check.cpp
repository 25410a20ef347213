// The strict proof of a rebuilt JPEG: libjpeg decodes its whole scan and counts every
// corrupt-data warning; and the guards that keep a decode from taking on more than the file
// could hold.
#include "photo/engine/scan_check.h"

#include "photo/engine/libjpeg_glue.h"
#include "photo/state/jpeg_limits.h"

#include <algorithm>
#include <csetjmp>
#include <cstring>
#include <vector>

#include <jpeglib.h>

namespace scancheck {

using namespace jpegglue;

namespace {

// A run of this many zero bytes is no entropy-coded data a camera writes (its codes for
// the most common symbols are not all zeros): an erased or overwritten stretch.
constexpr int kZeroRun = 32;

// Where the first such run in the scan data from `from` to its end marker begins; -1
// when there is none. One pass: each piece is searched for the data's end first, then for
// zeros up to it.
int64_t zeroRunIn(ByteReader& in, int64_t from) {
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    const int64_t size = in.size();
    int64_t run = 0;  // zeros just before the place looked at
    for (int64_t q = from; q + 1 < size; ) {
        const int64_t n = std::min(size - q, kPiece);
        const uint8_t* w = in.window(q, size_t(n));
        const uint8_t* last = w + n - 1;  // the bytes before it have their follower in view
        const uint8_t* stop = last;
        for (const uint8_t* p = w; p < last; ++p) {
            p = static_cast<const uint8_t*>(std::memchr(p, 0xFF, size_t(last - p)));
            if (!p)
                break;
            if (DataEndIndex::endsData(p[1])) {
                stop = p;
                break;
            }
        }
        for (const uint8_t* z = w; z < stop;) {
            if (*z != 0) {
                run = 0;
                z = static_cast<const uint8_t*>(std::memchr(z, 0, size_t(stop - z)));
                if (!z)
                    break;
            }
            while (z < stop && *z == 0 && run < kZeroRun) {
                ++z;
                ++run;
            }
            if (run == kZeroRun)
                return q + (z - w) - kZeroRun;
        }
        if (stop < last)
            return -1;  // the data ended in this piece
        q += n - 1;
    }
    return -1;
}

}  // namespace

Result decode(const QString& path, int64_t maxPixels) {
    Result result;
    Job job(path);
    if (!job.opened())
        return result;
    jpeg_decompress_struct& cinfo = job.cinfo;
    const ErrorManager& err = job.err;
    std::vector<JSAMPLE> row;
    // Every object the jump can pass over is made above this line.
    if (setjmp(job.err.jump)) {
        Result failed;
        failed.warnings = err.warnings;
        return failed;
    }
    job.start();

    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return result;
    result.frame.width = int(cinfo.image_width);
    result.frame.height = int(cinfo.image_height);
    result.frame.components = cinfo.num_components;
    for (int i = 0; i < cinfo.num_components && i < 4; ++i)
        result.frame.sampling[size_t(i)] =
            uint8_t(cinfo.comp_info[i].h_samp_factor << 4 | cinfo.comp_info[i].v_samp_factor);
    if (int64_t(cinfo.image_width) * cinfo.image_height > maxPixels)
        return result;
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    cinfo.do_block_smoothing = FALSE;
    jpeg_start_decompress(&cinfo);
    row.resize(size_t(cinfo.output_width) * size_t(cinfo.output_components));
    JSAMPROW rows[1] = {row.data()};
    // Zero bytes decode as blocks without a single warning, so a zeroed stretch of the scan
    // shows in no warning until the code after it breaks, far below: the rows from the one
    // whose code reached the stretch are damaged whatever libjpeg says.
    const int64_t hole = cinfo.progressive_mode ? -1 : zeroRunIn(job.in(), job.position());
    JDIMENSION holeRow = cinfo.image_height;  // in iMCU rows when a hole was reached
    const JDIMENSION group = JDIMENSION(cinfo.max_v_samp_factor * cinfo.min_DCT_scaled_size);
    if (hole >= 0 && group > 0) {
        while (cinfo.output_scanline + group < cinfo.output_height) {
            jpeg_skip_scanlines(&cinfo, group);
            if (job.position() > hole) {
                holeRow = cinfo.output_scanline / group - 1;
                result.holeFirst = err.warnings == 0;
                break;
            }
        }
    }
    // Rows skipped are still entropy-decoded, with every warning, but not transformed.
    // Not the last: libjpeg takes a skip to the end as the end, without reading the scan.
    if (cinfo.output_scanline + 1 < cinfo.output_height)
        jpeg_skip_scanlines(&cinfo, cinfo.output_height - 1 - cinfo.output_scanline);
    while (cinfo.output_scanline < cinfo.output_height)
        jpeg_read_scanlines(&cinfo, rows, 1);
    // Reads on to the end of image: data left over in the scan is a warning too.
    jpeg_finish_decompress(&cinfo);
    result.decoded = true;
    result.warnings = err.warnings;
    result.onlyCut = err.cutBeforeAnyFault;
    result.cleanToEnd = err.endBeforeAnyFault;
    const JDIMENSION rowPixels = JDIMENSION(cinfo.max_v_samp_factor * DCTSIZE);
    if (err.warnings == 0)
        result.rowsBeforeDamage = int(std::min<JDIMENSION>(cinfo.image_height, holeRow * rowPixels));
    else if (!cinfo.progressive_mode)
        result.rowsBeforeDamage = int(std::min<JDIMENSION>(
            cinfo.image_height, std::min(err.firstWarningRow, holeRow) * rowPixels));
    return result;
}

std::optional<Coefficients> readCoefficients(const QString& path, int64_t maxPixels) {
    Job job(path);
    if (!job.opened())
        return std::nullopt;
    jpeg_decompress_struct& cinfo = job.cinfo;
    Coefficients out;
    // Every object the jump can pass over is made above this line.
    if (setjmp(job.err.jump))
        return std::nullopt;
    job.start();
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.progressive_mode ||
        int64_t(cinfo.image_width) * cinfo.image_height > maxPixels)
        return std::nullopt;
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
    out.read.decoded = true;
    out.read.warnings = job.err.warnings;
    return out;
}

int64_t wholeFrameBudget(int64_t fileSize) { return jpegglue::wholeFrameBudget(fileSize); }

bool wholeFrameFits(const QString& path) {
    Job job(path);
    if (!job.opened())
        return false;
    ByteReader& in = job.in();
    jpeg_decompress_struct& cinfo = job.cinfo;
    // Every object the jump can pass over is made above this line.
    if (setjmp(job.err.jump))
        return true;  // not a frame libjpeg reads: nothing for it to hold
    // Only the header is read: the cap on whole-frame memory changes nothing here.
    job.start();
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !jpeg_has_multiple_scans(&cinfo))
        return true;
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
    if (bytes > wholeFrameBudget(in.size()))
        return false;
    // A scan marker cannot stand inside coded data, so every FF DA is one more scan.
    int scans = 0;
    std::vector<uint8_t> buf(kReadPiece + 1);
    for (int64_t p = 0; p < in.size() && scans <= PhotoLimits::kMaxScans; p += int64_t(kReadPiece)) {
        const size_t n = size_t(std::min<int64_t>(int64_t(kReadPiece), in.size() - p));
        in.readAt(p, buf.data(), n + 1);
        for (size_t i = 0; i < n; ++i)
            scans += buf[i] == 0xFF && buf[i + 1] == 0xDA;
    }
    return scans <= PhotoLimits::kMaxScans;
}

}  // namespace scancheck
