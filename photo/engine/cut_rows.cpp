// The rows of a photo cut short that were read in full: copied as they are coded where
// that is certain, re-encoded from libjpeg's coefficients otherwise.
#include "photo/engine/scan_check.h"

#include "common/copy_range.h"
#include "common/output_file.h"
#include "photo/engine/huffman_code.h"
#include "photo/engine/libjpeg_glue.h"
#include "photo/engine/scan_split.h"
#include "photo/state/jpeg_limits.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstring>
#include <optional>
#include <vector>

#include <jpeglib.h>

namespace scancheck {

using namespace jpegglue;

namespace {

// Codes and values read from the bits held in acc_ (bits_ of them unread), each holder
// refilling them its own way: the file's reader, and its copy held in registers for a block.
template <class Holder>
class CodeReading {
public:
    int symbol(const huffcode::Table& t) {
        Holder& h = static_cast<Holder&>(*this);
        h.fill();
        int length = 0;
        const int v = t.decode(uint32_t(h.acc_ >> (h.bits_ - 16)) & 0xFFFF, length);
        if (v >= 0)
            h.bits_ -= length;
        return v;
    }
    int value(int size) {
        if (size == 0)
            return 0;
        Holder& h = static_cast<Holder&>(*this);
        // A code is read with at least 32 bits at hand: its value is among them.
        if (h.bits_ < size)
            h.fill();
        h.bits_ -= size;
        const int v = int(h.acc_ >> h.bits_) & ((1 << size) - 1);
        return v < (1 << (size - 1)) ? v - (1 << size) + 1 : v;
    }
    void skip(int size) {
        Holder& h = static_cast<Holder&>(*this);
        if (h.bits_ < size)
            h.fill();
        h.bits_ -= size;
    }
};

// The scan's bits straight from the file, stuffed zeros taken out as they are read, with
// where each byte stood, so that a place in the code maps back to the file. Where the data
// ends (a marker or the file's end) zero bits follow, as in libjpeg; overran() then says
// that a read took some of them.
class FileBits : public CodeReading<FileBits> {
    friend class CodeReading<FileBits>;

public:
    FileBits(ByteReader& in, int64_t from) : in_(in), next_(from) {}

    // The same reading with the bits held in registers for as long as it lives (a block, say):
    // the reader's own count is written back around a refill, which alone changes the rest,
    // and at the end.
    class InRegisters : public CodeReading<InRegisters> {
        friend class CodeReading<InRegisters>;

    public:
        explicit InRegisters(FileBits& owner) : owner_(owner), acc_(owner.acc_), bits_(owner.bits_) {}
        ~InRegisters() { owner_.bits_ = bits_; }
        InRegisters(const InRegisters&) = delete;
        InRegisters& operator=(const InRegisters&) = delete;

        // The entry of a look-up by the next kLookBits bits, none of them taken.
        template <typename Look>
        uint16_t peek(const Look& look) {
            fill();
            return look[uint32_t(acc_ >> (bits_ - huffcode::Table::kLookBits)) & (look.size() - 1)];
        }

    private:
        void fill() {
            if (bits_ >= 32)
                return;
            owner_.bits_ = bits_;
            owner_.refill();
            acc_ = owner_.acc_;
            bits_ = owner_.bits_;
        }
        FileBits& owner_;
        uint64_t acc_;
        int bits_;
    };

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
    Cut cut() {
        const int unread = bits_ - fake_;  // bits of the data not read yet
        const uint64_t back = uint64_t((unread + 7) / 8);
        if (back == 0)
            return {next_, 0, 0};  // the last byte read ends where the next would begin
        const int64_t start = startOf(loaded_ - back);
        if (unread % 8 == 0)
            return {start, 0, 0};
        return {start, 8 - unread % 8, in_.u8(start)};  // a stuffed byte's value is its 0xFF
    }

private:
    // The bytes read from `first` on begin at `start` and follow one another in the file, up
    // to the next run: a new run begins only after a stuffed zero, fill bytes or a restart.
    struct Run {
        uint64_t first = 0;
        int64_t start = 0;
    };
    static constexpr uint64_t kRing = 16;  // runs of at least a byte each: more than the buffer holds

    // The next byte read begins at `at` in the file.
    void mark(int64_t at) {
        if (runs_ > 0) {
            const Run& last = ring_[(runs_ - 1) % kRing];
            if (last.start + int64_t(loaded_ - last.first) == at)
                return;
        }
        ring_[runs_++ % kRing] = {loaded_, at};
    }
    int64_t startOf(uint64_t index) const {
        for (uint64_t r = runs_; r-- > 0 && r + kRing >= runs_;) {
            const Run& run = ring_[r % kRing];
            if (run.first <= index)
                return run.start + int64_t(index - run.first);
        }
        return next_;  // not reached: the ring holds more bytes than the buffer
    }

    // Keeps at least 32 bits at hand, a code and its value: refilled a few bytes at a time,
    // straight from the reader's window up to the first 0xFF (a stuffed zero or a marker is
    // taken byte by byte).
    void fill() {
        if (bits_ < 32)
            refill();
    }
    // Out of the way of the decoding loop, which then keeps the bits in registers.
    __attribute__((noinline)) void refill() {
        const int64_t take = std::min<int64_t>((64 - bits_) / 8, in_.size() - next_);
        if (!ended_ && in_.size() - next_ >= 8) {
            // Eight bytes at once, the first highest, taken up to the first 0xFF among them.
            uint64_t w;
            std::memcpy(&w, in_.window(next_, 8), 8);
            w = __builtin_bswap64(w);
            constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7FULL;
            const uint64_t x = ~w;                             // a 0xFF byte is zero here
            const uint64_t ff = ~(((x & kLow7) + kLow7) | x | kLow7);  // its top bit set
            const int plain = std::min<int>(ff ? __builtin_clzll(ff) / 8 : 8, int(take));
            if (plain > 0) {
                mark(next_);
                acc_ = plain == 8 ? w : acc_ << (8 * plain) | w >> (64 - 8 * plain);
                loaded_ += uint64_t(plain);
                next_ += plain;
                bits_ += 8 * plain;
            }
        } else if (!ended_ && take > 0) {
            const uint8_t* p = in_.window(next_, size_t(take));
            int64_t plain = 0;
            while (plain < take && p[plain] != 0xFF)
                ++plain;
            if (plain > 0)
                mark(next_);
            for (int64_t i = 0; i < plain; ++i)
                acc_ = acc_ << 8 | p[i];
            loaded_ += uint64_t(plain);
            next_ += plain;
            bits_ += int(8 * plain);
        }
        while (bits_ < 32)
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
            if (!ended_) {
                mark(at);
                ++loaded_;
            } else {
                v = 0;
            }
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
    std::array<Run, kRing> ring_{};
    uint64_t runs_ = 0;
    uint64_t loaded_ = 0;  // bytes of data read, a stuffed byte counted once
};

// An AC table for skipping: per prefix of its look-up whose code is that short, the bits its
// code and value take together and how far along the block it moves (an end of block moves
// to the end); 0 where the table's own reading decides.
struct SkipTable {
    static constexpr uint16_t kEnd = 0x8000;
    std::array<uint16_t, 1 << huffcode::Table::kLookBits> look{};

    explicit SkipTable(const huffcode::Table& ac) {
        for (uint32_t prefix = 0; prefix < look.size(); ++prefix) {
            int length = 0;
            const int rs = ac.decode(prefix << (16 - huffcode::Table::kLookBits), length);
            if (rs < 0 || length > huffcode::Table::kLookBits)
                continue;
            int at = 0;
            const int size = huffcode::acValueSize(rs, at);
            if (size == huffcode::kEndOfBlock)
                look[prefix] = uint16_t(kEnd | length);
            else if (size >= 0)
                look[prefix] = uint16_t((at + 1) << 5 | (length + size));
        }
    }
};

// One block of the scan read as huffcode::readBlock reads it, its coefficients skipped: a
// code the skip table knows is passed over with its value in one step; any other, and one
// that would run past the block, is read by the table itself, faults and all.
bool skipBlock(FileBits& bits, const huffcode::Table& dc, const huffcode::Table& ac, const SkipTable& skip, int& pred) {
    FileBits::InRegisters held(bits);
    const int s = held.symbol(dc);
    if (s < 0 || s > 11)
        return false;
    pred = std::clamp(pred + held.value(s), -65536, 65536);
    for (int k = 1; k < 64;) {
        const uint16_t e = held.peek(skip.look);
        const int advance = e >> 5 & 31;
        if (e & SkipTable::kEnd) {
            held.skip(e & 31);
            break;
        }
        if (e != 0 && k + advance <= 64) {
            held.skip(e & 31);
            k += advance;
            continue;
        }
        const int rs = held.symbol(ac);
        if (rs < 0)
            return false;
        const int size = huffcode::acValueSize(rs, k);
        if (size == huffcode::kEndOfBlock)
            break;
        if (size < 0)
            return false;
        held.skip(size);
        ++k;
    }
    return true;
}

// Runs of zero bytes, stuffed bytes or fill bytes this long are taken for damage, not code.
constexpr int kDamageLikeRun = 16;
bool holdsDamageLikeRun(ByteReader& in, int64_t from);

// What a walk of a cut scan found: the rows to keep and where their code ends.
struct WholeRows {
    enum { Unsure, Whole, Cut } kind = Unsure;
    JDIMENSION height = 0;
    FileBits::Cut end;
};

// Decodes the sequential Huffman-coded scan (holding every component) that starts at
// dataStart, its decoder started, up to where its data ends, counting the rows whose code lies whole in the
// data. Unsure when the code breaks before its end, or ends at anything but the end of
// image or of the file: what libjpeg then reads is no plain cut; with plainOnly, also when
// a run in the data may be damage. Read in `pieces` as decode takes them.
WholeRows wholeRows(ByteReader& in, const jpeg_decompress_struct& cinfo, int64_t dataStart, int pieces,
                    bool plainOnly) {
    WholeRows r;
    struct Comp {
        huffcode::Table dc, ac;
        std::optional<SkipTable> skip;
        int blocks = 1;  // in an MCU
    };
    std::vector<Comp> comps(size_t(cinfo.comps_in_scan));
    for (int i = 0; i < cinfo.comps_in_scan; ++i) {
        const jpeg_component_info* c = cinfo.cur_comp_info[i];
        Comp& comp = comps[size_t(i)];
        if (!huffcode::build(comp.dc, cinfo.dc_huff_tbl_ptrs, c->dc_tbl_no) ||
            !huffcode::build(comp.ac, cinfo.ac_huff_tbl_ptrs, c->ac_tbl_no))
            return r;
        comp.skip.emplace(comp.ac);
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
    // On every core where the pieces' walks read the code to its end; alone otherwise.
    if (pieces != 1) {
        const int split = pieces > 0 ? pieces : scansplit::piecesFor(in.size() - dataStart);
        if (const std::optional<scansplit::CutCode> code =
                scansplit::wholeRowsInPieces(in, dataStart, cinfo, perRow, split, plainOnly ? kDamageLikeRun : 0)) {
            r.kind = code->whole ? WholeRows::Whole : WholeRows::Cut;
            r.height = JDIMENSION(std::min<int64_t>(code->rows * rowPixels, cinfo.image_height));
            r.end = {code->end, code->used, uint8_t(code->used > 0 ? in.u8(code->end) : 0)};
            return r;
        }
    }
    if (plainOnly && holdsDamageLikeRun(in, dataStart))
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
                if (!skipBlock(bits, comps[c].dc, comps[c].ac, *comps[c].skip, pred[c])) {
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
    constexpr int kRun = kDamageLikeRun;
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    const int64_t size = in.size();
    int zeros = 0, stuffed = 0, fill = 0;
    for (int64_t q = from; q < size;) {
        const int64_t n = std::min(size - q, kPiece);
        const uint8_t* w = in.window(q, size_t(n));
        int64_t i = 0;
        for (; i < n; ++i) {
            // Eight bytes without a zero or a 0xFF among them end every run and start none.
            if (i + 8 <= n) {
                uint64_t word;
                std::memcpy(&word, w + i, 8);
                constexpr uint64_t kOnes = 0x0101010101010101ULL, kTops = 0x8080808080808080ULL;
                const uint64_t zero = (word - kOnes) & ~word & kTops, ff = (~word - kOnes) & word & kTops;
                if ((zero | ff) == 0) {
                    zeros = stuffed = fill = 0;
                    i += 7;
                    continue;
                }
            }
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
                                  bool plainOnly = false, int* height = nullptr, int pieces = 0) {
    Job job(path);
    if (!job.opened())
        return std::nullopt;
    ByteReader& in = job.in();
    jpeg_decompress_struct& cinfo = job.cinfo;
    // Every object the jump can pass over is made above this line.
    if (setjmp(job.err.jump))
        return std::nullopt;
    job.start();
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || cinfo.progressive_mode || cinfo.arith_code ||
        cinfo.data_precision != 8 || cinfo.comps_in_scan != cinfo.num_components ||
        int64_t(cinfo.image_width) * cinfo.image_height > maxPixels)
        return std::nullopt;
    const int64_t dataStart = job.position();
    const int64_t frame = frameHeaderBefore(in, dataStart);
    if (frame < 0 || in.u16be(frame + 5) != cinfo.image_height)
        return std::nullopt;
    // libjpeg's own checks of the tables and the frame's layout, as the copy carries them;
    // nothing of the scan is read yet.
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.do_fancy_upsampling = FALSE;
    jpeg_start_decompress(&cinfo);
    const WholeRows rows = job.err.warnings == 0 ? wholeRows(in, cinfo, dataStart, pieces, plainOnly) : WholeRows();
    if (height)
        *height = int(cinfo.image_height);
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

std::optional<CutRows> copyPlainCut(const QString& path, const QString& outPath, int64_t maxPixels, int pieces) {
    CutRows cut;
    const std::optional<bool> copied = copyWholeRows(path, outPath, maxPixels, &cut.kept, true, &cut.height, pieces);
    if (!copied || !*copied)
        return std::nullopt;
    return cut;
}

bool writeSurvivingRows(const QString& path, const QString& outPath, int64_t maxPixels, int* keptRows) {
    if (const std::optional<bool> copied = copyWholeRows(path, outPath, maxPixels, keptRows))
        return *copied;
    Job job(path);
    if (!job.opened())
        return false;
    jpeg_decompress_struct& cinfo = job.cinfo;
    jpeg_compress_struct& dinfo = job.dinfo;
    const ErrorManager& err = job.err;
    // Every object the jump can pass over is made above this line.
    if (setjmp(job.err.jump))
        return false;
    job.start();
    keepHeaderSegments(&cinfo);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK ||
        int64_t(cinfo.image_width) * cinfo.image_height > maxPixels)
        return false;
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&cinfo);
    // Only rows read in full are kept, and only where rows are what the scan gives in
    // order: a progressive or component-by-component file keeps its full height, the
    // missing data left flat.
    JDIMENSION height = cinfo.image_height;
    const JDIMENSION wholeBefore =
        std::min<JDIMENSION>(height, err.rowsBeforeEnd * JDIMENSION(cinfo.max_v_samp_factor * DCTSIZE));
    if (err.endedEarly && !cinfo.progressive_mode && err.endedInAllComponents)
        height = wholeBefore;
    if (!err.endedEarly || height == 0 || !job.startOutput(outPath))
        return false;
    jpeg_copy_critical_parameters(&cinfo, &dinfo);
    dinfo.image_height = height;
    jpeg_write_coefficients(&dinfo, coefficients);
    writeKeptSegments(&cinfo, &dinfo);
    jpeg_finish_compress(&dinfo);
    // Stray bytes may have decoded as coefficients larger than the code holds, which
    // libjpeg writes as a broken scan: the rows are kept only where they decode.
    if (!job.closeOutput() || !decode(outPath, maxPixels).clean()) {
        QFile::remove(outPath);
        return false;
    }
    // The rows below where the data ended lack the scan being read and every one after
    // it: the lower part of a cut progressive photo is blocky, not whole.
    if (keptRows)
        *keptRows = int(std::min(height, wholeBefore));
    return true;
}

}  // namespace scancheck
