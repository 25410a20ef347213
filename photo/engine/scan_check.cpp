#include "photo/engine/scan_check.h"

#include "common/copy_range.h"
#include "common/output_file.h"
#include "photo/engine/huffman_code.h"
#include "photo/engine/jpeg_limits.h"
#include "photo/engine/libjpeg_glue.h"
#include "photo/state/global_state.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <jerror.h>

namespace scancheck {

using namespace jpegglue;

namespace {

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

// The first position from `from` on where a marker for which ends(code) holds stands, or
// the file's last byte when none does. The scan is most of a file: it is searched a piece
// at a time for its 0xFF bytes, not a byte at a time.
template <typename Ends>
int64_t endOfData(ByteReader& in, int64_t from, Ends ends) {
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    const int64_t size = in.size();
    int64_t q = from;
    while (q + 1 < size) {
        const int64_t n = std::min(size - q, kPiece);
        const uint8_t* w = in.window(q, size_t(n));
        const uint8_t* last = w + n - 1;  // the bytes before it have their follower in view
        for (const uint8_t* p = w; p < last; ++p) {
            p = static_cast<const uint8_t*>(std::memchr(p, 0xFF, size_t(last - p)));
            if (!p)
                break;
            if (ends(p[1]))
                return q + (p - w);
        }
        q += n - 1;
    }
    return q;
}

// The scan's bits straight from the file, stuffed zeros taken out as they are read, with
// where each byte stood, so that a place in the code maps back to the file. Where the data
// ends (a marker or the file's end) zero bits follow, as in libjpeg; overran() then says
// that a read took some of them.
class FileBits {
public:
    FileBits(ByteReader& in, int64_t from) : in_(in), next_(from) {}

    int symbol(const huffcode::Table& t) {
        fill();
        int length = 0;
        const int v = t.decode(uint32_t(acc_ >> (bits_ - 16)) & 0xFFFF, length);
        if (v >= 0)
            bits_ -= length;
        return v;
    }
    int value(int size) {
        if (size == 0)
            return 0;
        fill();
        bits_ -= size;
        const int v = int(acc_ >> bits_) & ((1 << size) - 1);
        return v < (1 << (size - 1)) ? v - (1 << size) + 1 : v;
    }
    bool overran() const { return fake_ > bits_; }
    // The data ended, and fewer than 16 of its bits are left: a code may be cut.
    bool nearEnd() const { return ended_ && bits_ - fake_ < 16; }
    // The code the data ended at: a marker's, or -1 for the file's end (0 while it goes on).
    int endCode() {
        while (!ended_)
            load();
        return endCode_;
    }

    // Before the first block of a restart interval: the rest of the byte is padding, and
    // RSTn must follow the data at once. False when it does not.
    bool restart(int n) {
        bits_ -= bits_ % 8;
        if (bits_ > fake_ || endCode() != 0xD0 + n)
            return false;
        acc_ = 0;
        bits_ = fake_ = 0;
        ended_ = false;
        endCode_ = 0;
        next_ = markerEnd_;
        return true;
    }

    // Where the code read so far ends: the whole bytes before it are [.., end), and the
    // `used` high bits of `partial`, when used > 0, are the rest of it.
    struct Cut {
        int64_t end = 0;
        int used = 0;
        uint8_t partial = 0;
    };
    Cut cut() const {
        const int unread = bits_ - fake_;  // bits of the data not read yet
        const uint64_t back = uint64_t((unread + 7) / 8);
        const Byte& b = ring_[(loaded_ - back) % kRing];
        if (unread % 8 == 0)
            return {back == 0 ? ring_[(loaded_ - 1) % kRing].end : b.start, 0, 0};
        return {b.start, 8 - unread % 8, b.value};
    }

private:
    struct Byte {
        int64_t start = 0, end = 0;  // in the file, a stuffed zero and fill bytes included
        uint8_t value = 0;
    };
    static constexpr uint64_t kRing = 16;  // more than the bytes the buffer holds

    void fill() {
        while (bits_ <= 56)
            load();
    }
    void load() {
        uint8_t v = 0;
        if (!ended_) {
            const int64_t size = in_.size();
            const int64_t at = next_;
            if (at >= size) {
                ended_ = true;
                endCode_ = -1;
            } else if ((v = in_.u8(at)) != 0xFF) {
                next_ = at + 1;
            } else {
                int64_t q = at + 1;
                while (q < size && in_.u8(q) == 0xFF)
                    ++q;
                if (q >= size) {
                    ended_ = true;
                    endCode_ = -1;
                } else if (in_.u8(q) == 0x00) {
                    next_ = q + 1;
                } else {
                    ended_ = true;
                    endCode_ = in_.u8(q);
                    markerEnd_ = q + 1;
                }
            }
            if (!ended_)
                ring_[loaded_++ % kRing] = {at, next_, v};
            else
                v = 0;
        }
        if (ended_)
            fake_ += 8;
        acc_ = acc_ << 8 | v;
        bits_ += 8;
    }

    ByteReader& in_;
    int64_t next_;
    uint64_t acc_ = 0;
    int bits_ = 0;  // unread bits at the bottom of acc_
    int fake_ = 0;  // of them, the zeros after the data's end
    bool ended_ = false;
    int endCode_ = 0;
    int64_t markerEnd_ = 0;
    std::array<Byte, kRing> ring_{};
    uint64_t loaded_ = 0;
};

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

// What a walk of a cut scan found: the rows to keep and where their code ends.
struct WholeRows {
    enum { Unsure, Whole, Cut } kind = Unsure;
    JDIMENSION height = 0;
    FileBits::Cut end;
};

// Decodes the sequential Huffman-coded scan (holding every component) that starts at
// dataStart, its decoder started, up to where its data ends, counting the rows whose code lies whole in the
// data. Unsure when the code breaks before its end, or ends at anything but the end of
// image or of the file: what libjpeg then reads is no plain cut.
WholeRows wholeRows(ByteReader& in, const jpeg_decompress_struct& cinfo, int64_t dataStart) {
    WholeRows r;
    struct Comp {
        huffcode::Table dc, ac;
        int blocks = 1;  // in an MCU
    };
    std::vector<Comp> comps(size_t(cinfo.comps_in_scan));
    for (int i = 0; i < cinfo.comps_in_scan; ++i) {
        const jpeg_component_info* c = cinfo.cur_comp_info[i];
        Comp& comp = comps[size_t(i)];
        if (!huffcode::build(comp.dc, cinfo.dc_huff_tbl_ptrs, c->dc_tbl_no) ||
            !huffcode::build(comp.ac, cinfo.ac_huff_tbl_ptrs, c->ac_tbl_no))
            return r;
        comp.blocks = c->MCU_blocks;
    }
    // MCUs of one row of the frame's blocks as libjpeg counts rows (max_v_samp_factor * 8
    // pixels: a scan of one component has a block row of it per sampling step), and of the
    // whole scan.
    const int64_t rowPixels = int64_t(cinfo.max_v_samp_factor) * DCTSIZE;
    const int64_t perRow =
        int64_t(cinfo.MCUs_per_row) * (cinfo.comps_in_scan > 1 ? 1 : cinfo.cur_comp_info[0]->v_samp_factor);
    const int64_t total = int64_t(cinfo.MCUs_per_row) * cinfo.MCU_rows_in_scan;
    if (perRow <= 0 || total <= 0)
        return r;
    const int64_t interval = cinfo.restart_interval;
    FileBits bits(in, dataStart);
    std::array<int, 4> pred{};
    int64_t whole = 0;  // MCUs read in full
    FileBits::Cut rowEnd;
    bool ended = false;
    for (int64_t m = 0; m < total && !ended; ++m) {
        if (interval > 0 && m > 0 && m % interval == 0) {
            if (!bits.restart(int((m / interval - 1) % 8))) {
                const int code = bits.endCode();
                if (bits.overran() || (code != -1 && code != JPEG_EOI))
                    return r;
                break;  // the data ended with the interval before
            }
            pred = {};
        }
        for (size_t c = 0; c < comps.size() && !ended; ++c)
            for (int b = 0; b < comps[c].blocks && !ended; ++b)
                if (!huffcode::readBlock(bits, comps[c].dc, comps[c].ac, pred[c], nullptr)) {
                    if (!bits.overran() && !bits.nearEnd())
                        return r;
                    ended = true;
                }
        if (ended || bits.overran())
            break;
        whole = m + 1;
        if (whole % perRow == 0)
            rowEnd = bits.cut();
    }
    if (whole == total) {
        r.kind = WholeRows::Whole;
        return r;
    }
    const int code = bits.endCode();
    if (code != -1 && code != JPEG_EOI)
        return r;
    r.kind = WholeRows::Cut;
    r.height = JDIMENSION(std::min<int64_t>(whole / perRow * rowPixels, cinfo.image_height));
    r.end = rowEnd;
    return r;
}

// Where the frame header of the file's first frame stands, when its segments lead from
// the start by their lengths to the scan whose data begins at dataStart; -1 otherwise.
int64_t frameHeaderBefore(ByteReader& in, int64_t dataStart) {
    if (in.u16be(0) != 0xFFD8)
        return -1;
    int64_t frame = -1;
    for (int64_t p = 2; p + 4 <= dataStart;) {
        if (in.u8(p) != 0xFF)
            return -1;
        const uint8_t code = in.u8(p + 1);
        if (code == 0xFF) {
            ++p;  // fill
            continue;
        }
        if ((code >= 0xD0 && code <= 0xD9) || code == 0x01 || code == 0x00)
            return -1;
        const int64_t next = p + 2 + in.u16be(p + 2);
        if (code == 0xC0 || code == 0xC1) {
            if (frame >= 0)
                return -1;
            frame = p;
        }
        if (code == 0xDA)
            return next == dataStart ? frame : -1;
        p = next;
    }
    return -1;
}

// Writes the file's header with the frame's height set to `height`, its scan's code up to
// the end of the rows kept (the last byte filled up with one bits) and an end of image.
bool writeCutCopy(ByteReader& in, OutputFile& out, int64_t frame, JDIMENSION height, const FileBits::Cut& end) {
    const uint8_t h[2] = {uint8_t(height >> 8), uint8_t(height)};
    const int64_t heightAt = frame + 5;
    if (appendSpan(in, 0, uint64_t(heightAt), out, kReadPiece) != uint64_t(heightAt) || !out.write(h, 2))
        return false;
    const uint64_t rest = uint64_t(end.end - heightAt - 2);
    if (appendSpan(in, heightAt + 2, rest, out, kReadPiece) != rest)
        return false;
    if (end.used > 0) {
        const uint8_t last = uint8_t(end.partial | (0xFF >> end.used));
        const uint8_t tail[2] = {last, 0x00};
        if (!out.write(tail, last == 0xFF ? 2 : 1))
            return false;
    }
    return out.write("\xFF\xD9", 2);
}

// Whether the coded data from `from` to where it ends holds a run that may be damage, not
// code: zero bytes, stuffed 0xFF bytes or fill bytes, half as many in a row as the recovery
// takes for damage, so that nothing it would work on passes for a plain cut.
bool holdsDamageLikeRun(ByteReader& in, int64_t from) {
    constexpr int kRun = 16;
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    const int64_t size = in.size();
    int zeros = 0, stuffed = 0, fill = 0;
    for (int64_t q = from; q < size;) {
        const int64_t n = std::min(size - q, kPiece);
        const uint8_t* w = in.window(q, size_t(n));
        int64_t i = 0;
        for (; i < n; ++i) {
            const uint8_t b = w[i];
            if (b != 0xFF) {
                zeros = b == 0 ? zeros + 1 : 0;
                stuffed = fill = 0;
                if (zeros >= kRun)
                    return true;
                continue;
            }
            // Read before the window moves on.
            const uint8_t next = i + 1 < n ? w[i + 1] : (q + i + 1 < size ? in.u8(q + i + 1) : 0);
            zeros = 0;
            if (next == 0x00) {
                ++stuffed;
                fill = 0;
                ++i;
            } else if (next == 0xFF) {
                ++fill;
                stuffed = 0;
            } else if (DataEndIndex::endsData(next)) {
                return false;
            } else {
                stuffed = fill = 0;  // a restart marker
                ++i;
            }
            if (stuffed >= kRun || fill >= kRun)
                return true;
        }
        q += i;
    }
    return false;
}

// A sequential scan cut short keeps its whole rows as they are coded: a copy of the file
// up to where their code ends holds a piece of the file at a time, where a re-encoding
// holds the whole frame's coefficients. None when the copy cannot tell what a decoder
// would read (the code breaks before its end, damaged segments, warnings in the header)
// or, with plainOnly, when a run in the data may be damage: the caller then re-encodes
// what libjpeg reads.
std::optional<bool> copyWholeRows(const QString& path, const QString& outPath, int64_t maxPixels, int* keptRows,
                                  bool plainOnly = false, int* height = nullptr) {
    ByteReader in;
    if (!in.open(path, kReadPiece) || in.size() <= 0)
        return std::nullopt;
    jpeg_decompress_struct cinfo;
    ErrorManager err;
    prepareErrors(err, path);
    cinfo.err = &err.pub;
    Source src;
    // Every object the jump can pass over is made above this line.
    if (setjmp(err.jump)) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    jpeg_create_decompress(&cinfo);
    capWholeFrameMemory(reinterpret_cast<j_common_ptr>(&cinfo), in.size());
    attachSource(&cinfo, src, in);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.progressive_mode || cinfo.arith_code ||
        cinfo.data_precision != 8 || cinfo.comps_in_scan != cinfo.num_components ||
        int64_t(cinfo.image_width) * cinfo.image_height > maxPixels) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    const int64_t dataStart = src.position();
    const int64_t frame = frameHeaderBefore(in, dataStart);
    if (frame < 0 || in.u16be(frame + 5) != cinfo.image_height || (plainOnly && holdsDamageLikeRun(in, dataStart))) {
        jpeg_destroy_decompress(&cinfo);
        return std::nullopt;
    }
    // libjpeg's own checks of the tables and the frame's layout, as the copy carries them;
    // nothing of the scan is read yet.
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&cinfo);
    const WholeRows rows = err.warnings == 0 ? wholeRows(in, cinfo, dataStart) : WholeRows();
    if (height)
        *height = int(cinfo.image_height);
    jpeg_destroy_decompress(&cinfo);
    if (rows.kind == WholeRows::Unsure)
        return std::nullopt;
    if (rows.kind == WholeRows::Whole || rows.height == 0)
        return false;
    OutputFile out;
    if (!out.open(outPath))
        return false;
    const bool written = writeCutCopy(in, out, frame, rows.height, rows.end);
    if (!out.close() || !written) {
        QFile::remove(outPath);  // ours, and incomplete
        return false;
    }
    if (keptRows)
        *keptRows = int(rows.height);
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
    // Zero bytes decode as blocks without a single warning, so a zeroed stretch of the scan
    // shows in no warning until the code after it breaks, far below: the rows from the one
    // whose code reached the stretch are damaged whatever libjpeg says.
    const int64_t hole = cinfo.progressive_mode ? -1 : zeroRunIn(in, src.position());
    JDIMENSION holeRow = cinfo.image_height;  // in iMCU rows when a hole was reached
    const JDIMENSION group = JDIMENSION(cinfo.max_v_samp_factor * cinfo.min_DCT_scaled_size);
    if (hole >= 0 && group > 0) {
        while (cinfo.output_scanline + group < cinfo.output_height) {
            jpeg_skip_scanlines(&cinfo, group);
            if (src.position() > hole) {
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
    jpeg_destroy_decompress(&cinfo);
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

std::optional<CutRows> copyPlainCut(const QString& path, const QString& outPath, int64_t maxPixels) {
    CutRows cut;
    const std::optional<bool> copied = copyWholeRows(path, outPath, maxPixels, &cut.kept, true, &cut.height);
    if (!copied || !*copied)
        return std::nullopt;
    return cut;
}

bool writeSurvivingRows(const QString& path, const QString& outPath, int64_t maxPixels, int* keptRows) {
    if (const std::optional<bool> copied = copyWholeRows(path, outPath, maxPixels, keptRows))
        return *copied;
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
    keepHeaderSegments(&cinfo);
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
    const JDIMENSION wholeBefore =
        std::min<JDIMENSION>(height, err.rowsBeforeEnd * JDIMENSION(cinfo.max_v_samp_factor * DCTSIZE));
    if (err.endedEarly && !cinfo.progressive_mode && err.endedInAllComponents)
        height = wholeBefore;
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
    writeKeptSegments(&cinfo, &dinfo);
    jpeg_finish_compress(&dinfo);
    jpeg_destroy_compress(&dinfo);
    jpeg_destroy_decompress(&cinfo);
    // Stray bytes may have decoded as coefficients larger than the code holds, which
    // libjpeg writes as a broken scan: the rows are kept only where they decode.
    if (!out.close() || !decode(outPath, maxPixels).clean()) {
        QFile::remove(outPath);
        return false;
    }
    // The rows below where the data ended lack the scan being read and every one after
    // it: the lower part of a cut progressive photo is blocky, not whole.
    if (keptRows)
        *keptRows = int(std::min(height, wholeBefore));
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

int64_t wholeFrameBudget(int64_t fileSize) { return jpegglue::wholeFrameBudget(fileSize); }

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

std::optional<Frame> lastFrameHeader(ByteReader& in, int64_t before) {
    before = std::min(before, in.size());
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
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

namespace {

// endOfData for mainFrame's walk, answered from the scanner's list of the file's data
// ends where it covers the stretch.
int64_t endOfScanData(ByteReader& in, int64_t from) {
    const DataEndIndex& known = gState.dataEnds;
    const int64_t size = in.size();
    const int64_t last = from < size - 1 ? size - 1 : from;  // endOfData's answer when none ends it
    if (known.covers(in, from, last)) {
        const auto listed = known.between(from, last);
        return listed.first != listed.second ? *listed.first : last;
    }
    return endOfData(in, from, DataEndIndex::endsData);
}

// Where the first picture that a multi-picture index (APP2 "MPF") lists after the file's
// own one begins; the file's size when there is no readable index. The index stands among
// the segments that lead the file, so only those are walked, by their lengths.
int64_t secondaryPicturesStart(ByteReader& in) {
    const int64_t size = in.size();
    int64_t first = size;
    for (int64_t p = 2; p + 4 <= size && in.u8(p) == 0xFF;) {
        const uint8_t code = in.u8(p + 1);
        const int length = in.u16be(p + 2);
        if (code < 0xE0 || code > 0xEF || length < 2)
            break;
        const int64_t end = p + 2 + length;
        if (code == 0xE2 && length >= 16 && in.u32be(p + 4) == 0x4D504600u) {
            // A TIFF structure whose offsets count from its byte-order mark.
            const int64_t base = p + 8;
            const bool little = in.u16be(base) == 0x4949;
            auto u16 = [&](int64_t q) { return q + 2 <= end ? (little ? in.u16le(q) : in.u16be(q)) : 0; };
            auto u32 = [&](int64_t q) -> uint32_t { return q + 4 <= end ? (little ? in.u32le(q) : in.u32be(q)) : 0; };
            const int64_t ifd = base + u32(base + 4);
            const int entries = u16(ifd);
            for (int i = 0; i < entries && ifd + 2 + 12 * (i + 1) <= end; ++i) {
                const int64_t e = ifd + 2 + 12 * i;
                if (u16(e) != 0xB002)
                    continue;
                const int64_t list = base + u32(e + 8);
                const uint32_t count = u32(e + 4) / 16;
                for (uint32_t k = 0; k < count && list + 16 * (k + 1) <= end; ++k) {
                    const uint32_t offset = u32(list + 16 * k + 8);
                    // The file's own picture is listed at offset 0.
                    if (offset != 0 && base + int64_t(offset) < first && base + int64_t(offset) > end)
                        first = base + int64_t(offset);
                }
            }
            break;
        }
        p = end;
    }
    return first;
}

}  // namespace

namespace {

// What may start a segment, or stand where a segment's length leads.
bool segmentCodeOf(uint8_t code) { return code >= 0xC0 && code != 0xFF && (code < 0xD0 || code > 0xD8); }

// mainFrame's walk over the file's markers, and what they tell of its pictures.
class MainFrameWalk {
public:
    // Nothing a multi-picture index lists after the file's own picture is that picture,
    // whatever its size and sampling: a gain map or a second eye is often the same.
    explicit MainFrameWalk(ByteReader& in) : in_(in), size_(secondaryPicturesStart(in)) {}

    // False when the run was asked to stop.
    bool run() {
        // To the file's last two bytes: its end of image closes the photo.
        while (p_ + 2 <= size_) {
            if ((p_ & 0xFFFFF) == 0 && gState.stopRequested != 0)
                return false;
            const uint8_t* m = in_.window(p_, 5);
            // Read before the reader's window moves on.
            const uint8_t code = m[1];
            const int length = m[2] << 8 | m[3];
            const int components = m[4];
            if (m[0] != 0xFF || !(segmentCodeOf(code) || code == 0xD9 || code == 0xD8)) {
                step();
            } else if (code == 0xD8) {
                if (!startOfImage())
                    break;
            } else if (code == 0xD9) {
                endOfImage();
            } else if (code == 0xDA) {
                scan(length, components);
            } else {
                segment(code, length);
            }
        }
        return true;
    }

    std::optional<Frame> best;
    int64_t bestStart = -1, bestScan = -1;

private:
    void step() {
        chained_ = false;
        ++p_;
    }

    // False when it begins another picture after the file's own one ended.
    bool startOfImage() {
        // Maker data may hold FF D8 with no image behind it.
        const bool opens = in_.u8(p_ + 2) == 0xFF && segmentCodeOf(in_.u8(p_ + 3));
        if (p_ > 0 && closed_ && opens)
            return false;
        soiSinceClose_ = soiSinceClose_ || (p_ > 0 && opens);
        p_ += 2;
        return true;
    }

    void endOfImage() {
        closed_ = scanChained_ || lastScan_ > 0xFFFF || (open_ && openChained_ && openScan_ >= 0);
        if (openScan_ >= 0 || lastScan_ > 0) {
            closedScan_ = open_ ? openScan_ : -1;
            soiSinceClose_ = false;
        }
        open_.reset();
        run_ = -1;
        p_ += 2;
    }

    void scan(int length, int components) {
        if (components < 1 || components > 4 || length != 6 + 2 * components) {
            step();
            return;
        }
        if (!open_)
            nestedBefore();
        const int64_t next = p_ + 2 + length;
        const int64_t q = endOfScanData(in_, next);
        scanChained_ = chained_;
        lastScan_ = q - next;
        if (open_ && openScan_ < 0)
            openScan_ = p_;
        if (q - next > longest_) {
            longest_ = q - next;
            best = open_;
            bestStart = openStart_;
            bestScan = open_ ? openScan_ : -1;
        }
        run_ = -1;
        p_ = q;
    }

    void segment(uint8_t code, int length) {
        const int64_t next = p_ + 2 + length;
        const bool landed = length >= 2 && next <= size_ && markerAt(next);
        const bool header = code == 0xDB || code == 0xC4 || code == 0xDD || (code >= 0xC0 && code <= 0xC2);
        if (!header)
            run_ = -1;
        else if (run_ < 0)
            run_ = p_;
        // A well-formed frame header counts even where the damage took what follows it
        // (zeroed tables): its own length and components already vouch for it.
        if (code >= 0xC0 && code <= 0xC2) {
            if (const auto f = frameOf(in_.window(p_, 32), 32)) {
                nestedBefore();
                open_ = f;
                openStart_ = run_;
                openScan_ = -1;
                openChained_ = chained_;
            }
        }
        if (!landed) {
            run_ = -1;
            step();
            return;
        }
        p_ = next;
    }

    bool markerAt(int64_t q) {
        return q + 1 >= size_ || (in_.u8(q) == 0xFF && (segmentCodeOf(in_.u8(q + 1)) || in_.u8(q + 1) == 0xD8));
    }

    // A frame or scan that follows the close of a picture with no start of image between
    // belongs to the picture that one was nested in: it was a thumbnail, never the photo.
    void nestedBefore() {
        // After the file's own picture closed, what follows is another picture (or its
        // header written again), never the photo's thumbnail.
        if (closedScan_ < 0 || soiSinceClose_ || closed_)
            return;
        if (bestScan == closedScan_) {
            best.reset();
            longest_ = -1;
        }
        closedScan_ = -1;
    }

    ByteReader& in_;
    const int64_t size_;
    int64_t p_ = 0;
    std::optional<Frame> open_;
    int64_t longest_ = -1;
    // Where the run of header segments holding the open frame began, and the current run;
    // the open frame's first scan.
    int64_t openStart_ = -1, run_ = -1, openScan_ = -1;
    // An end of image closes the file's own image when its frame or the scan before it was
    // reached from the file's start by whole segments, or the scan is longer than any
    // segment can hold (no thumbnail inside one); a start of image after that begins
    // another picture.
    bool chained_ = true, scanChained_ = false, closed_ = false, openChained_ = false;
    int64_t lastScan_ = 0;
    // The first scan of the picture an end of image closed last, and whether a start of
    // image came since.
    int64_t closedScan_ = -1;
    bool soiSinceClose_ = false;
};

}  // namespace

std::optional<Frame> mainFrame(ByteReader& in, int64_t* headerStart, int64_t* firstScan) {
    MainFrameWalk walk(in);
    if (!walk.run())
        return std::nullopt;
    if (headerStart)
        *headerStart = walk.best ? walk.bestStart : -1;
    if (firstScan)
        *firstScan = walk.best ? walk.bestScan : -1;
    return walk.best;
}

bool startsWithScan(const QString& path, ByteReader& source, int64_t scan) {
    ByteReader out;
    if (scan < 0 || !out.open(path, kReadPiece))
        return false;
    for (int64_t p = 2; p + 4 <= out.size() && out.u8(p) == 0xFF;) {
        const uint8_t code = out.u8(p + 1);
        if (code == 0xD9)
            break;
        if (code != 0xDA) {
            p += 2 + out.u16be(p + 2);
            continue;
        }
        // The scan's own segment, then its first coded bytes: a byte after a 0xFF may be a
        // stray the rebuild mended, and a marker pair inserted into the scan one it dropped.
        const int64_t header = 2 + out.u16be(p + 2);
        if (header < 2 + 6 + 2 || p + header > out.size() || scan + header > source.size())
            return false;
        for (int64_t i = 0; i < header; ++i)
            if (out.u8(p + i) != source.u8(scan + i))
                return false;
        int64_t i = p + header, j = scan + header;
        for (int compared = 0; compared < 64 && i < out.size() && j < source.size(); ++compared, ++i, ++j) {
            while (j + 1 < source.size() && source.u8(j) == 0xFF && source.u8(j + 1) >= 0xD0 &&
                   source.u8(j + 1) <= 0xD8 && out.u8(i) != 0xFF)
                j += 2;
            if (out.u8(i) != source.u8(j) && !(j > scan && source.u8(j - 1) == 0xFF))
                return false;
        }
        return true;
    }
    return false;
}

std::optional<Frame> firstFrame(const QString& path) {
    ByteReader out;
    if (!out.open(path, kReadPiece))
        return std::nullopt;
    for (int64_t p = 2; p + 4 <= out.size() && out.u8(p) == 0xFF;) {
        const uint8_t code = out.u8(p + 1);
        if (code >= 0xC0 && code <= 0xC2)
            return frameOf(out.window(p, 32), 32);
        if (code == 0xDA || code == 0xD9)
            break;
        p += 2 + out.u16be(p + 2);
    }
    return std::nullopt;
}

bool quantTablesWhole(const QString& path) {
    ByteReader in;
    if (!in.open(path, kReadPiece))
        return false;
    for (int64_t p = 2; p + 4 <= in.size() && in.u8(p) == 0xFF;) {
        const uint8_t code = in.u8(p + 1);
        if (code == 0xDA || code == 0xD9)
            break;
        const int64_t end = p + 2 + in.u16be(p + 2);
        // Each table: its precision and id, then 64 values of one byte or two.
        for (int64_t t = p + 4; code == 0xDB && t < end;) {
            const bool wide = (in.u8(t) >> 4) != 0;
            for (int i = 0; i < 64; ++i)
                if ((wide ? in.u16be(t + 1 + 2 * i) : in.u8(t + 1 + i)) == 0)
                    return false;
            t += wide ? 129 : 65;
        }
        p = end;
    }
    return true;
}

}  // namespace scancheck
