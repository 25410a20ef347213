#include "photo/engine/scan_recovery.h"

#include "photo/engine/huffman_code.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/libjpeg_glue.h"

#include <QFile>
#include "common/copy_range.h"
#include "common/output_file.h"
#include "photo/state/global_state.h"
#include <algorithm>
#include <array>
#include <cstring>
#include <vector>

#include <jerror.h>

namespace scanrecovery {

using namespace jpegglue;

namespace {

// A run of this many zero bytes is no entropy-coded data: 256 zero bits decode only as a
// block of identical coefficients, which no camera writes; 256 one bits are no code at
// all. Zeroed, erased or overwritten spans read as such runs.
constexpr size_t kDamageRun = 32;
constexpr size_t kKeptZeros = 1024;
// The scan data is read a piece at a time, well inside the reader's window so that a
// piece that starts anywhere in the window is served from it; room for at most
// kReservedData bytes of it is made at once.
constexpr int64_t kDataPiece = 4 * 1024;
constexpr int64_t kReservedData = int64_t(256) << 20;
constexpr size_t kScanWindow = 256 * 1024;

using huffcode::kMaxDc;
using huffcode::kMinDc;

// The scan's data with its stuffed zeros taken out, read a bit at a time. Reads past the
// end give one bits, as the padding before a marker does; the position then says so.
struct BitReader {
    const uint8_t* data = nullptr;
    uint64_t bytes = 0;
    uint64_t pos = 0;  // in bits
    uint64_t end = 0;  // in bits: where this stretch of data ends

    uint32_t peek16() const {
        const uint64_t at = pos >> 3;
        uint32_t v = 0;
        for (uint64_t i = 0; i < 4; ++i)
            v = v << 8 | (at + i < end / 8 && at + i < bytes ? data[at + i] : 0xFFu);
        return (v << (pos & 7)) >> 16;
    }
    int symbol(const huffcode::Table& h) {
        int len = 0;
        const int v = h.decode(peek16(), len);
        if (v >= 0)
            pos += uint64_t(len);
        return v;
    }
    int value(int size) {
        if (size == 0)
            return 0;
        const int v = int(peek16() >> (16 - size));
        pos += uint64_t(size);
        return v < (1 << (size - 1)) ? v - (1 << size) + 1 : v;
    }
    bool overran() const { return pos > end; }
    // Only the padding of one bits is left before the end.
    bool atPaddedEnd() const {
        if (pos > end || end - pos >= 8)
            return false;
        const int left = int(end - pos);
        return left == 0 || (peek16() >> (16 - left)) == (1u << left) - 1;
    }
};

struct Component {
    int index = 0;  // in the frame
    int h = 1, v = 1;
    huffcode::Table dc, ac;
    int widthInBlocks = 0, heightInBlocks = 0;  // of the coefficient array
    std::vector<JBLOCKROW> rows;
    // Per block: 0 lost, 1 decoded, 2 decoded after a resync (its DC not yet placed).
    std::vector<uint8_t> state;
};

enum : uint8_t { kLost = 0, kDecoded = 1, kResynced = 2 };

struct Scan {
    std::vector<Component> comps;  // in scan order
    bool interleaved = false;
    int mcusAcross = 0, mcusDown = 0;
    int64_t mcuCount = 0;
    // Long damaged spans are kept only to kKeptZeros bytes: what matters is where they are.
    std::vector<uint8_t> data;
    struct Marker {
        uint64_t at;    // byte position in data
        int64_t rawAt;  // and in the file
        int number;
    };
    std::vector<Marker> markers;
    int64_t rawStart = 0, rawEnd = 0;  // the data's span in the file

    // One MCU: blocks in scan order. `mark` set stores its blocks under that state.
    bool decodeMcu(BitReader& in, std::array<int, 4>& pred, int64_t mcu, uint8_t mark) {
        const int mx = int(mcu % mcusAcross), my = int(mcu / mcusAcross);
        for (size_t c = 0; c < comps.size(); ++c) {
            Component& comp = comps[c];
            const int bw = interleaved ? comp.h : 1, bh = interleaved ? comp.v : 1;
            for (int by = 0; by < bh; ++by)
                for (int bx = 0; bx < bw; ++bx) {
                    const int x = mx * bw + bx, y = my * bh + by;
                    JCOEF* out = nullptr;
                    if (mark != kLost && x < comp.widthInBlocks && y < comp.heightInBlocks) {
                        out = comp.rows[size_t(y)][x];
                        comp.state[size_t(y) * size_t(comp.widthInBlocks) + size_t(x)] = mark;
                    }
                    if (!huffcode::readBlock(in, comp.dc, comp.ac, pred[c], out))
                        return false;
                }
        }
        return !in.overran();
    }

    // Decodes from `from` on, at most `limit` MCUs, stopping at an error or where only
    // the padding is left; the start of every MCU read is kept in starts.
    struct Run {
        std::vector<uint64_t> starts;  // of the MCUs decoded without error
        bool error = false;
        bool paddedEnd = false;
    };
    Run trial(uint64_t from, uint64_t end, int64_t limit, uint64_t& budget) {
        Run r;
        BitReader in{data.data(), data.size(), from, end};
        std::array<int, 4> pred{};
        for (int64_t n = 0; n < limit; ++n) {
            if (in.atPaddedEnd()) {
                r.paddedEnd = true;
                break;
            }
            const uint64_t start = in.pos;
            if (!decodeMcu(in, pred, 0, kLost)) {
                r.error = true;
                break;
            }
            r.starts.push_back(start);
            const uint64_t used = in.pos - start;
            budget = budget > used ? budget - used : 0;
            if (budget == 0) {
                r.error = true;
                break;
            }
        }
        if (!r.error && !r.paddedEnd)
            r.paddedEnd = in.atPaddedEnd();
        r.starts.push_back(in.pos);  // where the last one ended
        return r;
    }

    // Decodes `count` MCUs from bit `from` into the arrays as MCUs first, first + 1, ...
    void store(uint64_t from, uint64_t end, int64_t first, int64_t count, uint8_t mark) {
        BitReader in{data.data(), data.size(), from, end};
        std::array<int, 4> pred{};
        for (int64_t n = 0; n < count && first + n < mcuCount; ++n)
            if (!decodeMcu(in, pred, first + n, mark))
                return;
    }

    // The first run of zero or 0xFF bytes long enough to be damage in [from, to), as byte
    // offsets.
    bool damageIn(uint64_t from, uint64_t to, uint64_t& runStart, uint64_t& runEnd) const {
        to = std::min<uint64_t>(to, data.size());
        for (uint64_t i = from; i < to; ++i) {
            const uint8_t v = data[i];
            if (v != 0 && v != 0xFF)
                continue;
            uint64_t j = i;
            while (j < to && data[j] == v)
                ++j;
            if (j - i >= kDamageRun) {
                runStart = i;
                runEnd = j;
                return true;
            }
            i = j;
        }
        return false;
    }

    // The MCUs of a run from the start of a stretch that end before the damage: all of
    // them when the stretch decoded to its padded end undamaged.
    int64_t goodPrefix(const Run& r, uint64_t stretchStart, uint64_t stretchEnd, int64_t expected) const {
        uint64_t a = 0, b = 0;
        const bool damaged = damageIn(stretchStart / 8, (stretchEnd + 7) / 8, a, b);
        const int64_t decoded = int64_t(r.starts.size()) - 1;
        if (!damaged && !r.error && r.paddedEnd && decoded == expected)
            return decoded;
        if (damaged) {
            int64_t n = 0;
            while (n < decoded && r.starts[size_t(n) + 1] <= a * 8)
                ++n;
            return n;
        }
        // Damage that is not zeros shows only where the code breaks, a little after it.
        return r.error ? std::max<int64_t>(0, decoded - 2) : 0;
    }

    // Intervals between restart markers, each placed at its own position: the marker
    // numbers count modulo 8, and the bytes of a stretch whose markers the damage took
    // say how many intervals it held.
    bool placeIntervals(int64_t interval, uint64_t& budget) {
        const size_t segments = markers.size() + 1;
        auto segStart = [&](size_t j) { return j == 0 ? uint64_t(0) : markers[j - 1].at; };
        auto segEnd = [&](size_t j) { return j < markers.size() ? markers[j].at : uint64_t(data.size()); };
        // Lengths in the file, where a damaged span counts in full.
        std::vector<uint64_t> lengths;
        for (size_t j = 0; j + 1 < segments; ++j)
            lengths.push_back(uint64_t(markers[j].rawAt - (j == 0 ? rawStart : markers[j - 1].rawAt)));
        uint64_t typical = 1;
        if (!lengths.empty()) {
            std::vector<uint64_t> sorted = lengths;
            std::nth_element(sorted.begin(), sorted.begin() + ptrdiff_t(sorted.size() / 2), sorted.end());
            typical = std::max<uint64_t>(1, sorted[sorted.size() / 2]);
        }
        const int64_t intervals = (mcuCount + interval - 1) / interval;
        std::vector<int64_t> index(segments, 0);
        std::vector<bool> gap(segments, false);
        for (size_t j = 1; j < segments; ++j) {
            // RSTn ends interval i with i % 8 == n: the next one is i + 1.
            const int64_t residue = (markers[j - 1].number + 1) & 7;
            const int64_t smallest = ((residue - index[j - 1] - 1) % 8 + 8) % 8 + 1;
            const double estimate = std::max(1.0, double(lengths[j - 1]) / double(typical));
            const int64_t eights = std::max<int64_t>(0, int64_t((estimate - double(smallest)) / 8.0 + 0.5));
            index[j] = index[j - 1] + smallest + 8 * eights;
            gap[j] = index[j] != index[j - 1] + 1;
        }
        // Bytes only estimate a long loss. When the scan is whole to its end, the intervals
        // after the last loss are counted back from the last one instead, exactly.
        size_t lastGap = 0;
        for (size_t j = 1; j < segments; ++j)
            if (gap[j])
                lastGap = j;
        if (lastGap > 0) {
            const int64_t from = intervals - int64_t(segments - lastGap);
            const int64_t residue = (markers[lastGap - 1].number + 1) & 7;
            const int64_t last = intervals - 1;
            const Run tail = trial(segStart(segments - 1) * 8, segEnd(segments - 1) * 8,
                                   mcuCount - last * interval, budget);
            if (from > index[lastGap - 1] && (from & 7) == residue && !tail.error && tail.paddedEnd &&
                int64_t(tail.starts.size()) - 1 == mcuCount - last * interval)
                for (size_t j = lastGap; j < segments; ++j)
                    index[j] = from + int64_t(j - lastGap);
        }
        bool any = false;
        for (size_t j = 0; j < segments && index[j] < intervals; ++j) {
            const int64_t first = index[j] * interval;
            const int64_t expected = std::min<int64_t>(interval, mcuCount - first);
            const Run r = trial(segStart(j) * 8, segEnd(j) * 8, expected, budget);
            const int64_t good = goodPrefix(r, segStart(j) * 8, segEnd(j) * 8, expected);
            if (good > 0) {
                store(segStart(j) * 8, segEnd(j) * 8, first, good, kDecoded);
                any = true;
            }
        }
        return any;
    }

    // Only a scan with data after its damage can give anything back: a marker after it, or
    // without markers, more than a few bytes after the last damaged span. Damage that is
    // not zeros shows only in decoding, unless a decode found the scan only cut short.
    bool anythingAfterDamage(bool onlyCut) const {
        uint64_t a = 0, b = 0;
        if (!damageIn(0, data.size(), a, b))
            return !onlyCut;
        if (!markers.empty())
            return std::any_of(markers.begin(), markers.end(), [&](const Marker& m) { return m.at > a; });
        uint64_t end = b, s = 0, e = 0;
        while (damageIn(end, data.size(), s, e))
            end = e;
        return data.size() - end >= kDamageRun;
    }

    // Without markers: what decodes before the damage, then the MCUs from the point after
    // it where the code is back in step, placed by counting back from the end of the scan.
    bool resync(uint64_t& budget) {
        const uint64_t endBits = uint64_t(data.size()) * 8;
        const Run head = trial(0, endBits, mcuCount, budget);
        const int64_t decoded = int64_t(head.starts.size()) - 1;
        uint64_t a = 0, b = 0;
        const bool zeros = damageIn(0, data.size(), a, b);
        if (!zeros && !head.error)
            return false;  // whole, or only cut short
        const int64_t good = goodPrefix(head, 0, endBits, mcuCount);
        uint64_t after = 0;  // first byte after the damage
        if (zeros) {
            // Past the last damaged span: the data between spans cannot be placed.
            uint64_t s = b, e = b;
            after = b;
            while (damageIn(after, data.size(), s, e))
                after = e;
        }
        if (head.error)
            after = std::max<uint64_t>(after, head.starts[size_t(decoded)] / 8 + 1);
        if (good > 0)
            store(0, endBits, 0, good, kDecoded);

        // Two starting points that both decode to the padded end of the scan: where their
        // MCUs begin at the same bits, the code is in step, and stays so to the end.
        std::vector<Run> found;
        const uint64_t from = after * 8;
        for (uint64_t p = from; p < endBits && p < from + PhotoLimits::kResyncSearchBits && found.size() < 2 && budget > 0; ++p) {
            Run r = trial(p, endBits, mcuCount - good, budget);
            if (!r.error && r.paddedEnd && r.starts.size() > 1)
                found.push_back(std::move(r));
        }
        if (found.size() < 2)
            return good > 0;
        const std::vector<uint64_t>& s1 = found[0].starts;
        const std::vector<uint64_t>& s2 = found[1].starts;
        // Both lists end with the end of the last MCU; count the MCUs they share.
        size_t shared = 0;
        while (shared + 1 < s1.size() && shared + 1 < s2.size() &&
               s1[s1.size() - 2 - shared] == s2[s2.size() - 2 - shared])
            ++shared;
        if (shared == 0 || int64_t(shared) > mcuCount - good)
            return good > 0;
        const int64_t first = mcuCount - int64_t(shared);
        store(s1[s1.size() - 1 - shared], endBits, first, int64_t(shared), kResynced);
        return true;
    }

    // A lost block keeps the brightness of the one above it; the blocks after a resync
    // learn their brightness from the blocks above their first row.
    void placeBrightness() {
        for (Component& c : comps) {
            const size_t w = size_t(c.widthInBlocks);
            auto at = [&](size_t x, size_t y) -> JCOEF* { return c.rows[y][x]; };
            std::vector<int> offsets;
            for (size_t y = 0; y < size_t(c.heightInBlocks); ++y)
                for (size_t x = 0; x < w; ++x) {
                    const uint8_t st = c.state[y * w + x];
                    const uint8_t above = y > 0 ? c.state[(y - 1) * w + x] : uint8_t(kLost);
                    if (st == kLost) {
                        JCOEF dc = 0;
                        if (y > 0)
                            dc = at(x, y - 1)[0];
                        else if (x > 0)
                            dc = at(x - 1, y)[0];
                        std::memset(at(x, y), 0, sizeof(JBLOCK));
                        at(x, y)[0] = dc;
                    } else if (st == kResynced && y > 0 && above != kResynced && offsets.size() < w) {
                        offsets.push_back(at(x, y - 1)[0] - at(x, y)[0]);
                    }
                }
            int offset = 0;
            if (!offsets.empty()) {
                std::nth_element(offsets.begin(), offsets.begin() + ptrdiff_t(offsets.size() / 2), offsets.end());
                offset = offsets[offsets.size() / 2];
            }
            for (size_t i = 0; i < c.state.size(); ++i)
                if (c.state[i] == kResynced) {
                    JCOEF* b = at(i % w, i / w);
                    b[0] = JCOEF(std::clamp(b[0] + offset, kMinDc, kMaxDc));
                }
        }
    }
};

// Pixel rows that hold a block of any component that is lost, or whose brightness is a
// guess from the rows above it (decoded after a resync): a guess is no recovery.
int lostRows(const Scan& scan, int height, int maxV, const std::vector<int>& realWidths,
             const std::vector<int>& realHeights) {
    std::vector<uint8_t> lost(size_t(height), 0);
    for (size_t ci = 0; ci < scan.comps.size(); ++ci) {
        const Component& c = scan.comps[ci];
        const size_t w = size_t(c.widthInBlocks);
        for (int y = 0; y < realHeights[ci]; ++y) {
            bool any = false;
            for (int x = 0; x < realWidths[ci] && !any; ++x)
                any = c.state[size_t(y) * w + size_t(x)] != kDecoded;
            if (!any)
                continue;
            const int top = y * 8 * maxV / c.v, bottom = std::min(height, (y + 1) * 8 * maxV / c.v);
            for (int r = std::max(0, top); r < bottom; ++r)
                lost[size_t(r)] = 1;
        }
    }
    return int(std::count(lost.begin(), lost.end(), uint8_t(1)));
}

// The entropy-coded data from `from` to the first marker that is not a restart. A long
// run of fill bytes (0xFF, erased flash) is damage like a run of zeros, and is kept as one.
// The file offsets `wanted` (ascending), when given, get where their byte lands in the data
// in `at`: the data's size when the walk reached them.
void readScanData(ByteReader& in, int64_t from, Scan& scan, const std::vector<int64_t>* wanted = nullptr,
                  std::vector<uint64_t>* at = nullptr) {
    const int64_t size = in.size();
    scan.rawStart = from;
    size_t same = 0, fill = 0;
    // A long run of one byte value that is damage is kept only to kKeptZeros bytes.
    auto push = [&](uint8_t v) {
        same = (v == 0 || v == 0xFF) && !scan.data.empty() && scan.data.back() == v ? same + 1 : 1;
        if (same <= kKeptZeros)
            scan.data.push_back(v);
    };
    auto endFill = [&] {
        for (size_t i = 0; fill >= kDamageRun && i < std::min(fill, kKeptZeros); ++i)
            push(0);
        fill = 0;
    };
    // The data is most of the file: room for it is made once, not grown a byte at a time.
    scan.data.reserve(size_t(std::clamp<int64_t>(size - from, 0, kReservedData)));
    int64_t p = from;
    size_t next = 0;  // of wanted
    while (p < size) {
        for (; wanted && next < wanted->size() && (*wanted)[next] <= p; ++next)
            at->push_back(uint64_t(scan.data.size()));
        const int64_t upTo = wanted && next < wanted->size() ? (*wanted)[next] : size;
        // Bytes other than 0xFF go in a stretch at a time, straight from the reader's window.
        const int64_t n = std::min<int64_t>(std::min(size, upTo) - p, kDataPiece);
        const uint8_t* w = in.window(p, size_t(n));
        if (w[0] != 0xFF) {
            endFill();
            const void* ff = std::memchr(w, 0xFF, size_t(n));
            const int64_t plain = ff ? static_cast<const uint8_t*>(ff) - w : n;
            for (int64_t i = 0; i < plain; ++i)
                push(w[i]);
            p += plain;
            continue;
        }
        const uint8_t next = p + 1 < size ? in.u8(p + 1) : 0;
        if (next == 0xFF) {
            ++fill;
            ++p;
            continue;
        }
        endFill();
        if (p + 1 >= size)
            break;
        if (next == 0x00) {
            push(0xFF);
            p += 2;
        } else if (next >= 0xD0 && next <= 0xD7) {
            scan.markers.push_back({uint64_t(scan.data.size()), p, next - 0xD0});
            p += 2;
        } else {
            break;
        }
    }
    endFill();
    scan.rawEnd = p;
}

// Only a sequential, Huffman-coded 8-bit frame with every component in its one scan is
// rebuilt here, and none larger than the budget or than the file's bytes could hold.
bool recoverableFrame(const jpeg_decompress_struct& cinfo, int64_t maxPixels, int64_t fileSize) {
    return !cinfo.progressive_mode && !cinfo.arith_code && cinfo.data_precision == 8 &&
           int64_t(cinfo.image_width) * cinfo.image_height <=
               std::min(maxPixels, PhotoLimits::kRecoveryPixelsPerByte * fileSize + (int64_t(1) << 16)) &&
           cinfo.comps_in_scan == cinfo.num_components && cinfo.num_components <= 4;
}

// The first scan's components in its order, with their Huffman table numbers, as its
// header gave them (before libjpeg reads on).
struct ScanSelectors {
    std::array<int, 4> order{}, dc{}, ac{};
};

ScanSelectors scanSelectorsOf(const jpeg_decompress_struct& cinfo) {
    ScanSelectors s;
    for (int i = 0; i < cinfo.comps_in_scan; ++i) {
        s.order[size_t(i)] = cinfo.cur_comp_info[i]->component_index;
        s.dc[size_t(i)] = cinfo.cur_comp_info[i]->dc_tbl_no;
        s.ac[size_t(i)] = cinfo.cur_comp_info[i]->ac_tbl_no;
    }
    return s;
}

// The scan's components in scan order over libjpeg's coefficient arrays, with their
// Huffman tables, and the MCU grid. The real widths and heights in blocks of each
// component (without the MCUs' padding) go to realWidths and realHeights.
bool prepareComponents(jpeg_decompress_struct& cinfo, jvirt_barray_ptr* arrays, const ScanSelectors& sel,
                       Scan& scan, std::vector<int>& realWidths, std::vector<int>& realHeights) {
    const std::array<int, 4>& scanOrder = sel.order;
    const std::array<int, 4>& dcTable = sel.dc;
    const std::array<int, 4>& acTable = sel.ac;
    scan.interleaved = cinfo.num_components > 1;
    for (int i = 0; i < cinfo.num_components; ++i) {
        const jpeg_component_info& info = cinfo.comp_info[scanOrder[size_t(i)]];
        Component c;
        c.index = scanOrder[size_t(i)];
        c.h = info.h_samp_factor;
        c.v = info.v_samp_factor;
        const int t1 = dcTable[size_t(i)], t2 = acTable[size_t(i)];
        if (!huffcode::build(c.dc, cinfo.dc_huff_tbl_ptrs, t1) || !huffcode::build(c.ac, cinfo.ac_huff_tbl_ptrs, t2))
            return false;
        c.widthInBlocks = int(info.width_in_blocks);
        c.heightInBlocks = int(info.height_in_blocks);
        if (scan.interleaved) {
            // The arrays hold whole MCUs, the blocks past the picture's edge included.
            c.widthInBlocks = (c.widthInBlocks + c.h - 1) / c.h * c.h;
            c.heightInBlocks = (c.heightInBlocks + c.v - 1) / c.v * c.v;
        }
        realWidths.push_back(int(info.width_in_blocks));
        realHeights.push_back(int(info.height_in_blocks));
        for (int y = 0; y < c.heightInBlocks; ++y)
            c.rows.push_back((*cinfo.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&cinfo),
                                                              arrays[c.index], JDIMENSION(y), 1, TRUE)[0]);
        c.state.assign(size_t(c.widthInBlocks) * size_t(c.heightInBlocks), kLost);
        scan.comps.push_back(std::move(c));
    }
    if (scan.interleaved) {
        scan.mcusAcross = int((cinfo.image_width + JDIMENSION(8 * cinfo.max_h_samp_factor) - 1) /
                              JDIMENSION(8 * cinfo.max_h_samp_factor));
        scan.mcusDown = int((cinfo.image_height + JDIMENSION(8 * cinfo.max_v_samp_factor) - 1) /
                            JDIMENSION(8 * cinfo.max_v_samp_factor));
    } else {
        scan.mcusAcross = realWidths[0];
        scan.mcusDown = realHeights[0];
    }
    scan.mcuCount = int64_t(scan.mcusAcross) * scan.mcusDown;
    return scan.mcuCount > 0;
}

// Whether enough after the first lost MCU came back, in scan order, to be worth a picture of
// its own: a cut scan has nothing after its loss, and has its own rebuild. Where less than a
// fifth of what follows came back, the brightness carried down from the blocks above fills
// nearly all of it, streaks that show less of the photo than the file's own reading does
// (on the camera files, those that came back below that share were the only ones worse
// than that reading; the next fewest came back a quarter, and were better).
bool placedAfterLoss(const Scan& scan) {
    int64_t firstLost = -1, knownAfter = 0;
    for (int64_t m = 0; m < scan.mcuCount; ++m) {
        const int mx = int(m % scan.mcusAcross), my = int(m / scan.mcusAcross);
        const Component& c = scan.comps[0];
        const int x = scan.interleaved ? mx * c.h : mx, y = scan.interleaved ? my * c.v : my;
        const bool known = c.state[size_t(y) * size_t(c.widthInBlocks) + size_t(x)] != kLost;
        if (!known && firstLost < 0)
            firstLost = m;
        if (known && firstLost >= 0)
            ++knownAfter;
    }
    return firstLost >= 0 && knownAfter > 0 && knownAfter * 5 >= scan.mcuCount - firstLost;
}

// The largest coefficient, times its table value, that the transform of 8-bit samples
// gives (the DC of a block at either end of the range, or its strongest pattern).
constexpr int kTransformRange = 1024;

// What a walk over a frame's code needs: each component's tables, table values and
// sampling in scan order, and the MCU grid.
struct ScanCode {
    struct Part {
        huffcode::Table dc, ac;
        int h = 1, v = 1;
        std::array<uint16_t, 64> quant{};
    };
    std::vector<Part> parts;
    int64_t across = 1, mcus = 0, interval = 0;
    int64_t mcuHeight = 8, height = 1;
    int rowOf(int64_t mcu) const { return int(std::min(mcu / across * mcuHeight, height - 1)); }
};

// The code of the frame whose header cinfo has read; false for one the walks do not read.
bool scanCodeOf(const jpeg_decompress_struct& cinfo, int64_t maxPixels, int64_t fileSize, ScanCode& code) {
    if (!recoverableFrame(cinfo, maxPixels, fileSize))
        return false;
    for (int i = 0; i < cinfo.comps_in_scan; ++i) {
        const jpeg_component_info& c = *cinfo.cur_comp_info[i];
        ScanCode::Part part;
        const JQUANT_TBL* q =
            c.quant_tbl_no >= 0 && c.quant_tbl_no < NUM_QUANT_TBLS ? cinfo.quant_tbl_ptrs[c.quant_tbl_no] : nullptr;
        if (!q || !huffcode::build(part.dc, cinfo.dc_huff_tbl_ptrs, c.dc_tbl_no) ||
            !huffcode::build(part.ac, cinfo.ac_huff_tbl_ptrs, c.ac_tbl_no))
            return false;
        std::copy_n(q->quantval, 64, part.quant.begin());
        part.h = cinfo.comps_in_scan > 1 ? c.h_samp_factor : 1;
        part.v = cinfo.comps_in_scan > 1 ? c.v_samp_factor : 1;
        code.parts.push_back(part);
    }
    const bool interleaved = cinfo.comps_in_scan > 1;
    const int64_t mcuWidth = interleaved ? 8 * cinfo.max_h_samp_factor : 8;
    code.mcuHeight = interleaved ? 8 * cinfo.max_v_samp_factor : 8;
    code.height = std::max<int64_t>(1, cinfo.image_height);
    code.across = (int64_t(cinfo.image_width) + mcuWidth - 1) / mcuWidth;
    code.mcus = code.across * ((code.height + code.mcuHeight - 1) / code.mcuHeight);
    code.interval = cinfo.restart_interval > 0 ? cinfo.restart_interval : code.mcus;
    return code.mcus > 0;
}

// One reading of a scan's data, MCU by MCU, each restart interval from its own marker.
struct Walk {
    int64_t read = 0;          // MCUs read without a fault
    int64_t implausible = -1;  // the first MCU with a fault or a block no encoder writes
    int64_t fault = -1;        // the first MCU whose code breaks (a code no table holds, a block too long)
    bool overran = false;      // that fault is the data's end
    bool fits = false;         // every MCU read, and nothing but padding after the last
    // Per MCU read and component, when asked for: its first block's DC times its table
    // value (the block's brightness, eight times its level).
    std::vector<int32_t> levels;
    int64_t watched = 0;  // the MCU that holds the bit the walk was asked to watch
};

Walk walkScan(const ScanCode& code, const std::vector<uint8_t>& data, const std::vector<Scan::Marker>& markers,
              bool keepLevels, uint64_t watch = UINT64_MAX, bool stopAtImplausible = true) {
    Walk w;
    const size_t comps = code.parts.size();
    if (keepLevels)
        w.levels.reserve(size_t(code.mcus) * comps);
    std::array<JCOEF, 64> block{};
    BitReader bits{data.data(), data.size(), 0, uint64_t(data.size()) * 8};
    std::array<int, 4> pred{};
    for (int64_t m = 0; m < code.mcus; ++m) {
        if (m > 0 && m % code.interval == 0) {
            const size_t k = size_t(m / code.interval - 1);
            if (k >= markers.size())
                return w;  // fewer intervals than the frame: the decode's warnings speak for them
            bits.pos = uint64_t(markers[k].at) * 8;
            pred = {};
        }
        w.watched = bits.pos <= watch ? m : w.watched;
        for (size_t c = 0; c < comps; ++c) {
            const ScanCode::Part& part = code.parts[c];
            for (int b = 0; b < part.h * part.v; ++b) {
                if (!huffcode::readBlock(bits, part.dc, part.ac, pred[c], block.data())) {
                    w.implausible = w.implausible < 0 ? m : w.implausible;
                    w.fault = m;
                    w.overran = bits.overran();
                    return w;
                }
                for (size_t k = 0; k < 64 && w.implausible < 0; ++k)
                    if (std::abs(int(block[k]) * int(part.quant[k])) > kTransformRange + int(part.quant[k])) {
                        w.implausible = m;
                        if (stopAtImplausible)
                            return w;
                    }
                if (keepLevels && b == 0)
                    w.levels.push_back(int32_t(block[0]) * part.quant[0]);
            }
        }
        w.read = m + 1;
    }
    w.fits = w.implausible < 0 && bits.atPaddedEnd();
    return w;
}

// A frame's header and scan data read for a walk.
struct ScanRead {
    ScanCode code;
    Scan scan;
};

// Reads the header and scan data of the JPEG at path; wanted/at as readScanData takes them.
bool readForWalk(const QString& path, int64_t maxPixels, ScanRead& r, const std::vector<int64_t>* wanted = nullptr,
                 std::vector<uint64_t>* at = nullptr) {
    // The data is read once, a piece at a time: a wide window fetches little of it twice.
    Job job(path, kScanWindow);
    if (!job.opened())
        return false;
    jpeg_decompress_struct& cinfo = job.cinfo;
    // Every object the jump can pass over is made above this line.
    if (setjmp(job.err.jump))
        return false;
    job.start();
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !scanCodeOf(cinfo, maxPixels, job.in().size(), r.code))
        return false;
    readScanData(job.in(), job.position(), r.scan, wanted, at);
    return true;
}

// How far, on average per block, the brightness of the MCUs [from, from + the row's MCUs)
// lies from that of the MCUs above them, over every component: a reading gone astray
// carries its blocks off the row above. 0 where there is no row above to join.
double joinToAbove(const Walk& w, size_t comps, int64_t across, int64_t from) {
    const int64_t first = std::max(from, across), last = std::min(from + across, w.read);
    double sum = 0;
    for (int64_t m = first; m < last; ++m)
        for (size_t c = 0; c < comps; ++c)
            sum += std::abs(w.levels[size_t(m) * comps + c] - w.levels[size_t(m - across) * comps + c]);
    return last > first ? sum / double((last - first) * int64_t(comps)) : 0;
}

}  // namespace

namespace {

// The most doubtful pairs weighed one by one: each costs two walks over the scan.
constexpr size_t kMaxDoubtful = 8;
// Rows of MCUs after a doubtful pair within which a break under both readings ends the data.
constexpr int64_t kBreakRows = 4;

// Ranks readings of a scan: a reading whose count fits its data, then the one read further
// without a fault, then the one whose blocks after the pair join the row above better.
struct Reading {
    bool fits = false;
    int64_t plausible = 0;
    int64_t fault = -1;   // the first MCU whose code breaks
    int64_t pairMcu = 0;  // the MCU the pair stands in
    double join = 0;
    bool betterThan(const Reading& o) const {
        if (fits != o.fits)
            return fits;
        if (plausible != o.plausible)
            return plausible > o.plausible;
        // A reading out of step carries its blocks off by far more than one level.
        return join + 8 < o.join * 0.75;
    }
};

// Writes the JPEG at path again: the pairs of `sorted` marked in `turned` read the other way,
// and, where endAt is not -1, its data ended there by an end of image.
bool rewriteWith(const QString& path, const std::vector<DoubtfulPair>& sorted, const std::vector<bool>& turned,
                 int64_t endAt) {
    ByteReader src;
    const QString settled = path + QStringLiteral(".settled");
    if (!src.open(path) || endAt > src.size())
        return false;
    OutputFile out(settled);
    bool ok = out.isOpen();
    int64_t pos = 0;
    for (size_t i = 0; i < sorted.size() && ok; ++i) {
        if (!turned[i])
            continue;
        ok = appendRange(src, pos, uint64_t(sorted[i].offset - pos), out) &&
             (sorted[i].dropped ? out.write("\xFF\x00", 2) : true);
        pos = sorted[i].offset + (sorted[i].dropped ? 0 : 2);
    }
    if (endAt >= 0)
        ok = ok && appendRange(src, 0, uint64_t(endAt), out) && out.write("\xFF\xD9", 2);
    else
        ok = ok && appendRange(src, pos, uint64_t(std::max<int64_t>(0, src.size() - pos)), out);
    ok = ok && out.close();
    src.close();
    if (!ok || ::rename(QFile::encodeName(settled).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(settled);
        return false;
    }
    return true;
}

}  // namespace

int settleDoubtfulPairs(const QString& path, const std::vector<DoubtfulPair>& pairs, int64_t maxPixels,
                        int64_t* breakAt) {
    if (pairs.empty() || pairs.size() > kMaxDoubtful)
        return 0;
    std::vector<DoubtfulPair> sorted = pairs;
    std::sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    std::vector<int64_t> offsets;
    for (const DoubtfulPair& d : sorted)
        offsets.push_back(d.offset);
    ScanRead r;
    std::vector<uint64_t> at;
    if (!readForWalk(path, maxPixels, r, &offsets, &at) || at.size() != sorted.size())
        return 0;
    const size_t comps = r.code.parts.size();
    // The data with the pairs in `turned` read the other way: a dropped pair gives its 0xFF
    // back as a data byte, a mended one loses it.
    std::vector<bool> turned(sorted.size(), false);
    auto reading = [&](size_t focus) {
        std::vector<uint8_t> data;
        data.reserve(r.scan.data.size() + sorted.size());
        std::vector<Scan::Marker> markers = r.scan.markers;
        uint64_t from = 0, focusAt = 0;
        for (size_t i = 0; i < sorted.size(); ++i) {
            const uint64_t a = std::min<uint64_t>(at[i], r.scan.data.size());
            data.insert(data.end(), r.scan.data.begin() + ptrdiff_t(from), r.scan.data.begin() + ptrdiff_t(a));
            from = a;
            if (i == focus)
                focusAt = data.size();
            if (!turned[i])
                continue;
            const int64_t shift = sorted[i].dropped ? 1 : -1;
            if (sorted[i].dropped)
                data.push_back(0xFF);
            else if (from < r.scan.data.size())
                ++from;
            for (Scan::Marker& m : markers)
                m.at = m.at > a ? uint64_t(int64_t(m.at) + shift) : m.at;
        }
        data.insert(data.end(), r.scan.data.begin() + ptrdiff_t(from), r.scan.data.end());
        const Walk w = walkScan(r.code, data, markers, true, focusAt * 8, false);
        Reading res;
        res.fits = w.fits;
        res.plausible = w.implausible < 0 ? w.read : w.implausible;
        res.fault = w.fault;
        res.pairMcu = w.watched;
        res.join = w.read > 0 ? joinToAbove(w, comps, r.code.across, w.watched) : 0;
        return res;
    };
    const int64_t across = r.code.across;
    int count = 0;
    int64_t moved = 0;  // by the pairs turned so far
    for (size_t i = 0; i < sorted.size() && !stopped(); ++i) {
        const Reading asWritten = reading(i);
        turned[i] = true;
        const Reading other = reading(i);
        turned[i] = other.betterThan(asWritten);
        // The code breaks close behind the pair, read either way (a card's failing cells lie
        // together): what follows it is no longer the photo under either reading. (Blocks
        // out of range alone are no break: the code may still be in step after them.)
        auto breaksThere = [&](const Reading& x) {
            return x.fault >= x.pairMcu - across && x.fault <= x.pairMcu + kBreakRows * across;
        };
        if (breaksThere(asWritten) && breaksThere(other)) {
            turned[i] = false;
            if (breakAt)
                *breakAt = sorted[i].offset + moved;
            break;
        }
        count += turned[i] ? 1 : 0;
        moved += turned[i] ? (sorted[i].dropped ? 2 : -2) : 0;
    }
    return count > 0 && rewriteWith(path, sorted, turned, -1) ? count : 0;
}

bool endDataAt(const QString& path, int64_t offset) { return rewriteWith(path, {}, {}, offset); }

namespace {

// A step over one whole row of blocks counts only this many times over the median of all
// such measures, and only as one of at least kMinStep (a level and a half).
constexpr double kStepOverNoise = 6;
constexpr double kMinStep = 12;
// Windows whose mean steps are weighed by their median at most.
constexpr int kMaxWeighed = 4096;

// The first MCU of the walk's reading from which the blocks' brightness steps against the
// row above over one whole row of blocks; -1 when none stands out.
int64_t firstAstrayMcu(const Walk& w, size_t comps, int64_t across) {
    const int64_t n = w.read;
    if (n < 4 * across)
        return -1;
    // Per component, prefix sums of the MCUs' steps against the MCU above.
    std::vector<std::vector<double>> sums(comps, std::vector<double>(size_t(n) + 1, 0));
    for (size_t c = 0; c < comps; ++c)
        for (int64_t m = 0; m < n; ++m)
            sums[c][size_t(m) + 1] = sums[c][size_t(m)] + (m >= across ? double(w.levels[size_t(m) * comps + c] -
                                                                               w.levels[size_t(m - across) * comps + c])
                                                                        : 0.0);
    auto mean = [&](size_t c, int64_t from) { return (sums[c][size_t(from + across)] - sums[c][size_t(from)]) / double(across); };
    // Bits out of step from MCU f carry every block from f on by the same amount: the steps of
    // the row of MCUs from f stand off those of the rows before and after by it.
    std::vector<double> scores;
    for (int64_t f = 2 * across; f + 2 * across <= n; ++f) {
        double score = 0;
        for (size_t c = 0; c < comps; ++c)
            score += std::abs(mean(c, f) - (mean(c, f - across) + mean(c, f + across)) / 2);
        scores.push_back(score);
    }
    if (scores.empty())
        return -1;
    std::vector<double> sorted = scores;
    std::nth_element(sorted.begin(), sorted.begin() + ptrdiff_t(sorted.size() / 2), sorted.end());
    const double threshold = std::max(kMinStep, kStepOverNoise * sorted[sorted.size() / 2]);
    // The steps' median moves as their mean does: a step in most of the row's blocks, not an
    // edge of the picture that crosses a little of it. (A wide edge passes too: the mark then
    // starts above the damage.)
    std::vector<double> steps;
    auto median = [&](size_t c, int64_t from) {
        steps.clear();
        for (int64_t m = from; m < from + across; ++m)
            steps.push_back(double(w.levels[size_t(m) * comps + c] - w.levels[size_t(m - across) * comps + c]));
        std::nth_element(steps.begin(), steps.begin() + ptrdiff_t(steps.size() / 2), steps.end());
        return steps[steps.size() / 2];
    };
    int weighed = 0;
    for (size_t i = 0; i < scores.size() && weighed < kMaxWeighed; ++i) {
        if (scores[i] <= threshold)
            continue;
        ++weighed;
        const int64_t f = int64_t(i) + 2 * across;
        double shift = 0;
        for (size_t c = 0; c < comps; ++c)
            shift += std::abs(median(c, f) - (median(c, f - across) + median(c, f + across)) / 2);
        // The row of blocks above blends into the first one astray where colour is sampled
        // over two rows, and the step may show a little after the bits that went astray.
        if (shift > threshold)
            return f - across;
    }
    return -1;
}

}  // namespace

FaultRows faultRows(const QString& path, int64_t maxPixels) {
    FaultRows rows;
    ScanRead r;
    if (!readForWalk(path, maxPixels, r))
        return rows;
    const Walk w = walkScan(r.code, r.scan.data, r.scan.markers, true);
    // A fault at the data's end is a cut, which the decode sees.
    if (w.implausible >= 0 && !w.overran)
        rows.implausible = r.code.rowOf(w.implausible);
    // The code reads to the last block and the data ends with it, or it faults before the
    // data's end: a reading out of step ends neither way, it is placed elsewhere.
    if (!w.fits && rows.implausible < 0) {
        const int64_t f = firstAstrayMcu(w, r.code.parts.size(), r.code.across);
        rows.astray = f < 0 ? 0 : r.code.rowOf(f);
    }
    return rows;
}

Outcome recover(const QString& path, const QString& outPath, int64_t maxPixels, bool onlyCut) {
    Outcome outcome;
    Job job(path);
    if (!job.opened())
        return outcome;
    ByteReader& in = job.in();
    jpeg_decompress_struct& cinfo = job.cinfo;
    jpeg_compress_struct& dinfo = job.dinfo;
    Scan scan;
    // Every object the jump can pass over is made above this line.
    if (setjmp(job.err.jump))
        return Outcome();
    job.start();
    keepHeaderSegments(&cinfo);
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK || !recoverableFrame(cinfo, maxPixels, in.size()))
        return Outcome();
    const ScanSelectors selectors = scanSelectorsOf(cinfo);
    readScanData(in, job.position(), scan);
    if (!scan.anythingAfterDamage(onlyCut))
        return Outcome();
    // libjpeg's own reading gives the coefficient arrays (and fills in missing tables).
    jvirt_barray_ptr* arrays = jpeg_read_coefficients(&cinfo);
    std::vector<int> realWidths, realHeights;
    if (!arrays || !prepareComponents(cinfo, arrays, selectors, scan, realWidths, realHeights))
        return Outcome();

    uint64_t budget = PhotoLimits::kResyncBudgetFactor * uint64_t(scan.data.size()) * 8 + (1u << 20);
    const bool placed = cinfo.restart_interval > 0 ? scan.placeIntervals(int64_t(cinfo.restart_interval), budget)
                                                   : scan.resync(budget);
    // Worth a file only when enough after the first lost MCU came back.
    if (!placed || !placedAfterLoss(scan) || !job.startOutput(outPath))
        return Outcome();

    scan.placeBrightness();
    outcome.lostRows = lostRows(scan, int(cinfo.image_height), cinfo.max_v_samp_factor, realWidths, realHeights);

    jpeg_copy_critical_parameters(&cinfo, &dinfo);
    dinfo.optimize_coding = TRUE;
    jpeg_write_coefficients(&dinfo, arrays);
    writeKeptSegments(&cinfo, &dinfo);
    jpeg_finish_compress(&dinfo);
    if (!job.closeOutput()) {
        QFile::remove(outPath);
        return Outcome();
    }
    outcome.written = true;
    return outcome;
}

}  // namespace scanrecovery
