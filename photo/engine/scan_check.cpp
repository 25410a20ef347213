// The strict proof of a rebuilt JPEG: libjpeg decodes its whole scan and counts every
// corrupt-data warning; and the guards that keep a decode from taking on more than the file
// could hold.
#include "photo/engine/scan_check.h"

#include "photo/engine/libjpeg_glue.h"
#include "photo/engine/scan_pairs.h"
#include "photo/engine/scan_split.h"
#include "photo/engine/scan_walk.h"
#include "photo/state/jpeg_limits.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <vector>

#include <jpeglib.h>
// The inverse transform's entry: each block's coefficients pass it as the scan is decoded.
#include <jpegint.h>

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
    int run = 0;  // zeros just before the place looked at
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
        if (const uint8_t* end = scansplit::zeroRunEnd(w, stop, kZeroRun, run))
            return q + (end - w) - kZeroRun;
        if (stop < last)
            return -1;  // the data ended in this piece
        q += n - 1;
    }
    return -1;
}

// The most MCUs whose levels a decode keeps: 512 megapixels with colour sampled over four
// pixels, 128 with every pixel's own.
constexpr int64_t kMaxWeighedMcus = int64_t(1) << 21;

// Watches every block on its way into the inverse transform, where libjpeg has just decoded
// it: the first iMCU row holding a coefficient no encoder of 8-bit samples writes. Per
// component, the largest magnitude each coefficient may have under its table.
struct BlockWatch {
    std::array<inverse_DCT_method_ptr, MAX_COMPONENTS> transform{};
    // Eight coefficients compared at once: a block costs eight vector comparisons.
    using Lanes = int16_t __attribute__((vector_size(16)));
    std::array<std::array<Lanes, DCTSIZE2 / 8>, MAX_COMPONENTS> above{}, below{};
    int64_t implausibleRow = -1;
};

void watchBlock(j_decompress_ptr cinfo, jpeg_component_info* comp, JCOEFPTR coef, JSAMPARRAY out, JDIMENSION col) {
    BlockWatch& w = *static_cast<BlockWatch*>(cinfo->client_data);
    const size_t ci = size_t(comp->component_index);
    if (w.implausibleRow < 0) {
        BlockWatch::Lanes beyond{};
        for (size_t k = 0; k < DCTSIZE2 / 8; ++k) {
            BlockWatch::Lanes lanes;
            std::memcpy(&lanes, coef + k * 8, sizeof lanes);
            beyond |= (lanes > w.above[ci][k]) | (lanes < w.below[ci][k]);
        }
        uint64_t any[2];
        std::memcpy(any, &beyond, sizeof any);
        if ((any[0] | any[1]) != 0)
            w.implausibleRow = int64_t(cinfo->output_iMCU_row);
    }
    w.transform[ci](cinfo, comp, coef, out, col);
}

// Puts the watch between libjpeg's decoding of each block and its transform, for the output
// pass jpeg_start_decompress set up.
void watchBlocks(jpeg_decompress_struct& cinfo, BlockWatch& w) {
    cinfo.client_data = &w;
    for (int ci = 0; ci < cinfo.num_components && ci < MAX_COMPONENTS; ++ci) {
        const jpeg_component_info& comp = cinfo.comp_info[ci];
        for (int k = 0; k < DCTSIZE2; ++k) {
            const int q = comp.quant_table ? comp.quant_table->quantval[k] : 0;
            const int16_t limit = scanrecovery::coefficientLimit(q);
            w.above[size_t(ci)][size_t(k / 8)][k % 8] = limit;
            w.below[size_t(ci)][size_t(k / 8)][k % 8] = int16_t(-limit);
        }
        w.transform[size_t(ci)] = cinfo.idct->inverse_DCT[ci];
        cinfo.idct->inverse_DCT[ci] = watchBlock;
    }
}

}  // namespace

Result decode(const QString& path, int64_t maxPixels, int pieces) {
    Result result;
    Job job(path);
    if (!job.opened())
        return result;
    jpeg_decompress_struct& cinfo = job.cinfo;
    const ErrorManager& err = job.err;
    std::vector<JSAMPLE> row;
    BlockWatch watch;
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
    result.restarts = cinfo.restart_interval > 0;
    if (int64_t(cinfo.image_width) * cinfo.image_height > maxPixels)
        return result;
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.dct_method = JDCT_IFAST;
    cinfo.do_fancy_upsampling = FALSE;
    cinfo.do_block_smoothing = FALSE;
    // The blocks' own values, without a colour conversion: at an eighth of the size each
    // sample is a block's brightness, which is all the rows' joins are judged on.
    cinfo.out_color_space = cinfo.jpeg_color_space;
    jpeg_start_decompress(&cinfo);
    row.resize(size_t(cinfo.output_width) * size_t(cinfo.output_components));
    JSAMPROW rows[1] = {row.data()};
    const int64_t from = job.position();
    JDIMENSION holeRow = cinfo.image_height;  // in iMCU rows when a hole was reached
    const JDIMENSION block = JDIMENSION(std::max(1, cinfo.min_DCT_scaled_size));
    const JDIMENSION group = JDIMENSION(cinfo.max_v_samp_factor) * block;
    const bool interleaved = cinfo.comps_in_scan > 1;
    const JDIMENSION mcuSpan = interleaved ? JDIMENSION(cinfo.max_h_samp_factor) * block : block;
    const JDIMENSION mcuRows = interleaved ? group : block;
    const size_t comps = size_t(cinfo.output_components);
    // Only a scan of every component at once holds its blocks in the order of its MCUs. The
    // levels of a frame beyond what any camera writes are not kept: the rows' joins are
    // weighed for photos, and a damaged header's claim must not cost their memory.
    const int64_t mcus = int64_t((cinfo.output_width + mcuSpan - 1) / mcuSpan) *
                         int64_t((cinfo.output_height + mcuRows - 1) / mcuRows);
    const bool oneScan = !jpeg_has_multiple_scans(&cinfo);
    // Zero runs are sought only where zero bits would read as anything but flat blocks.
    const int zeroRun = scanrecovery::zerosReadFlat(cinfo) ? 0 : kZeroRun;
    const bool byMcu = oneScan && mcus <= kMaxWeighedMcus;
    if (oneScan)
        watchBlocks(cinfo, watch);
    if (byMcu) {
        result.mcusAcross = int64_t((cinfo.output_width + mcuSpan - 1) / mcuSpan);
        result.mcuHeight = int(mcuRows / block) * DCTSIZE;
        // A healthy scan is read on every core: where the pieces' walks vouch for every block
        // (and find no zeroed stretch, as below), their answer is this decode's, and the
        // decode is not run.
        const int split = pieces > 0 ? pieces : scansplit::piecesFor(job.in().size() - from);
        if (err.warnings == 0 && split > 1)
            if (std::optional<std::vector<int16_t>> levels =
                    scansplit::levelsInPieces(job.in(), from, cinfo, split, zeroRun)) {
                result.decoded = true;
                result.rowsBeforeDamage = int(cinfo.image_height);
                result.levels = std::move(*levels);
                return result;
            }
        result.levels.reserve(size_t(result.mcusAcross) * comps *
                              size_t((cinfo.output_height + mcuRows - 1) / mcuRows));
    }
    // Zero bytes decode as blocks without a single warning, so a zeroed stretch of the scan
    // shows in no warning until the code after it breaks, far below: the rows from the one
    // whose code reached the stretch are damaged whatever libjpeg says.
    const int64_t hole = cinfo.progressive_mode || zeroRun == 0 ? -1 : zeroRunIn(job.in(), from);
    // Every row is read: an eighth of the size costs little beyond the entropy decoding a
    // skip does as well, and gives each block's brightness.
    bool holeFound = false;
    while (cinfo.output_scanline < cinfo.output_height) {
        const JDIMENSION y = cinfo.output_scanline;
        jpeg_read_scanlines(&cinfo, rows, 1);
        if (byMcu && y % mcuRows == 0)
            for (int64_t mx = 0; mx < result.mcusAcross; ++mx)
                for (size_t c = 0; c < comps; ++c)
                    result.levels.push_back(int16_t((int(row[size_t(mx) * mcuSpan * comps + c]) - 128) * 8));
        if (hole >= 0 && !holeFound && group > 0 && cinfo.output_scanline % group == 0 &&
            cinfo.output_scanline < cinfo.output_height && job.position() > hole) {
            holeRow = cinfo.output_scanline / group - 1;
            result.holeFirst = err.warnings == 0;
            holeFound = true;
        }
    }
    // Reads on to the end of image: data left over in the scan is a warning too.
    jpeg_finish_decompress(&cinfo);
    result.decoded = true;
    result.warnings = err.warnings;
    result.onlyCut = err.cutBeforeAnyFault;
    result.cleanToEnd = err.endBeforeAnyFault;
    const JDIMENSION rowPixels = JDIMENSION(cinfo.max_v_samp_factor * DCTSIZE);
    if (watch.implausibleRow >= 0)
        result.firstImplausibleRow = int(std::min<int64_t>(cinfo.image_height - 1, watch.implausibleRow * rowPixels));
    // The decoder drops what an interval's code leaves before its marker, and reads on in step
    // from there: an interval that read bits the encoder never wrote shows in no warning. The
    // pieces' walks see to it where they vouch for a scan; a decode that stands alone walks
    // the code again, only for a scan with restart markers that it found clean.
    if (err.warnings == 0 && oneScan && cinfo.restart_interval > 0 && !cinfo.progressive_mode) {
        const std::vector<bool> off = scanrecovery::rowsOutOfStep(path, maxPixels);
        const auto first = std::find(off.begin(), off.end(), true);
        if (first != off.end()) {
            result.firstRowOutOfStep = int(first - off.begin());
            result.rowsOutOfStep = int(std::count(first, off.end(), true));
        }
    }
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
