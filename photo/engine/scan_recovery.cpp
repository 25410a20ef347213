#include "photo/engine/scan_recovery.h"

#include "photo/engine/scan_walk.h"
#include "photo/engine/huffman_code.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/libjpeg_glue.h"

#include <QFile>
#include "common/copy_range.h"
#include "common/output_file.h"
#include "photo/state/global_state.h"
#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <vector>

#include <jerror.h>

namespace scanrecovery {

using namespace jpegglue;

namespace {

using huffcode::kMaxDc;
using huffcode::kMinDc;

// The farthest, in blocks each side, a lost block's brightness is evened out along its row.
// Measured on the camera files with 64 KiB holes at four places: 4 to 16 blocks gain about
// the same in all over a column's own brightness.
constexpr int kMaxReach = 8;
// Blocks after a resync that bound how far their brightness may be carried: at least this
// many, all but the darkest and brightest 1 / kTailShare of them. On the camera files with
// 64 KiB holes at four places the bound brought 28 of the 156 nearer the original (by up to
// 8 dB, one from below the file's own reading) and none further from it.
constexpr size_t kLeastBlocksBounding = 64;
constexpr size_t kTailShare = 2000;
// How far, in levels, the brightness of the blocks after a loss may be off, as far as the
// columns' offsets over it and the photo's slope above it tell, for them to count as placed;
// and how many columns it takes.
constexpr double kSureLevels = 4;
constexpr size_t kLeastAgreeing = 16;
// How far, in levels, a column's brightness may run on over the loss, as its slope above it
// tells, for it to count as flat there.
constexpr double kFlatLevels = 1;
// How closely the flat columns' offsets must settle it: within the two levels a row may be off
// and still be the photo's. (Where they agree more loosely, as on a camera file with an 8 KiB
// hole whose blocks after it were placed wrong, they vouch for nothing.)
constexpr double kFlatSureLevels = 2;
// Block rows above a loss over which the photo's slope is taken.
constexpr size_t kSlopeRows = 4;

struct Component {
    int index = 0;  // in the frame
    int h = 1, v = 1;
    huffcode::Table dc, ac;
    int widthInBlocks = 0, heightInBlocks = 0;  // of the coefficient array
    int dcQuant = 0;                            // its table's first value; 0 where unknown
    std::vector<JBLOCKROW> rows;
    // Per block: 0 lost, 1 decoded, 2 decoded after a resync (its DC not yet placed), 3 as
    // libjpeg read it (damaged, counted lost, kept where it stands).
    std::vector<uint8_t> state;
    // The blocks after a resync were given their brightness by an offset the columns agree
    // on: they are the photo's blocks, not a guess.
    bool brightnessSure = false;
};

enum : uint8_t { kLost = 0, kDecoded = 1, kResynced = 2, kAsRead = 3 };

struct Scan : ScanData {
    std::vector<Component> comps;  // in scan order
    bool interleaved = false;
    int mcusAcross = 0, mcusDown = 0;
    int64_t mcuCount = 0;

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
                    // After a resync the predictor is off by what the loss took: a block's value
                    // is only its place relative to the others until the offset is known, and
                    // held to the range of a real brightness it would lose that place.
                    if (out && mark == kResynced)
                        out[0] = JCOEF(std::clamp(pred[c], -32768, 32767));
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

    // Marks `count` MCUs from `first` on without decoding them.
    void mark(int64_t first, int64_t count, uint8_t state) {
        for (int64_t m = first; m < first + count && m < mcuCount; ++m) {
            const int mx = int(m % mcusAcross), my = int(m / mcusAcross);
            for (Component& comp : comps) {
                const int bw = interleaved ? comp.h : 1, bh = interleaved ? comp.v : 1;
                for (int by = 0; by < bh; ++by)
                    for (int bx = 0; bx < bw; ++bx) {
                        const int x = mx * bw + bx, y = my * bh + by;
                        if (x < comp.widthInBlocks && y < comp.heightInBlocks)
                            comp.state[size_t(y) * size_t(comp.widthInBlocks) + size_t(x)] = state;
                    }
            }
        }
    }

    // The first run of zero or 0xFF bytes long enough to be damage in [from, to), as byte
    // offsets.
    bool damageIn(uint64_t from, uint64_t to, uint64_t& runStart, uint64_t& runEnd) const {
        to = std::min<uint64_t>(to, data.size());
        for (uint64_t i = from; i < to; ++i) {
            const uint8_t v = data[i];
            if ((v != 0 || zerosAreCode) && v != 0xFF)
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
        bool gapBefore = false;
        for (size_t j = 0; j < segments && index[j] < intervals; ++j) {
            gapBefore = gapBefore || gap[j];
            const int64_t first = index[j] * interval;
            const int64_t expected = std::min<int64_t>(interval, mcuCount - first);
            const Run r = trial(segStart(j) * 8, segEnd(j) * 8, expected, budget);
            const int64_t good = goodPrefix(r, segStart(j) * 8, segEnd(j) * 8, expected);
            if (good > 0) {
                store(segStart(j) * 8, segEnd(j) * 8, first, good, kDecoded);
                any = true;
            }
            // Flipped bits inside an interval whose markers all stand in sequence: libjpeg
            // read it at its own place, and its reading past the damage (it reads a bad code
            // as a zero and goes on) is mostly the photo where a block carried from the rows
            // around it is not. Kept as it read them, those blocks still count lost.
            uint64_t zeroFrom = 0, zeroTo = 0;
            if (good < expected && !gapBefore && !damageIn(segStart(j), segEnd(j), zeroFrom, zeroTo))
                mark(first + good, expected - good, kAsRead);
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

    // The offset nearest `offset` that leaves every block decoded after a resync within 0..255,
    // give or take the rounding of its table's first value: no 8-bit picture has a block whose
    // average lies further out. Over a long loss the brightness of the rows above says little
    // of the rows after it (a photo darkens towards its shaded ground, or brightens towards its
    // sky), and a photo's brightest and darkest blocks after the loss bound how far it may be
    // carried. The offset as given where the blocks allow none, or the table is not known.
    int withinLevels(const Component& c, int offset) const {
        if (c.dcQuant <= 0)
            return offset;
        // Where the code fell back into step it may have read the first blocks wrong: the
        // first row of MCUs after the resync bounds nothing.
        const size_t w = size_t(c.widthInBlocks);
        size_t first = 0;
        while (first < c.state.size() && c.state[first] != kResynced)
            ++first;
        const size_t from = (first / w + size_t(interleaved ? c.v : 1)) * w;
        std::vector<int> dcs;
        for (size_t i = from; i < c.state.size(); ++i)
            if (c.state[i] == kResynced)
                dcs.push_back(c.rows[i / w][i % w][0]);
        if (dcs.size() < kLeastBlocksBounding)
            return offset;
        // All but the darkest and brightest few, which damage the code read past may give.
        const size_t tail = dcs.size() / kTailShare;
        std::nth_element(dcs.begin(), dcs.begin() + ptrdiff_t(tail), dcs.end());
        const int lowest = dcs[tail];
        std::nth_element(dcs.begin(), dcs.end() - 1 - ptrdiff_t(tail), dcs.end());
        const int highest = dcs[dcs.size() - 1 - tail];
        // A block's average is 128 + dc * dcQuant / 8 levels.
        const double margin = c.dcQuant / 16.0 + 1;
        const int least = int(std::ceil((-margin - 128) * 8 / c.dcQuant)) - lowest;
        const int most = int(std::floor((127 + margin) * 8 / c.dcQuant)) - highest;
        return least > most ? offset : std::clamp(offset, least, most);
    }

    // The standard error, in levels, of the median of offsets (reordered).
    static double medianError(const Component& c, std::vector<int>& offsets) {
        const size_t quarter = offsets.size() / 4;
        std::nth_element(offsets.begin(), offsets.begin() + ptrdiff_t(quarter), offsets.end());
        const int low = offsets[quarter];
        std::nth_element(offsets.begin(), offsets.end() - 1 - ptrdiff_t(quarter), offsets.end());
        const int high = offsets[offsets.size() - 1 - quarter];
        const double spread = double(high - low) / 1.349;  // of a normal spread, from its quartiles
        return 1.253 * spread / std::sqrt(double(offsets.size())) * c.dcQuant / 8.0;
    }

    // Whether the columns' offsets settle the brightness of the blocks after the resync. Each
    // column's offset is the true one less how its photo changed over the loss. The median of
    // them strays from the true one by its standard error (1.25 times their spread over the
    // root of their number, the spread taken from their middle half, which the few columns the
    // loss changed much leave alone) and by how the photo as a whole changed over the loss,
    // which its slope just above the loss, carried over it, tells (a sky darkening down the
    // frame). Within kSureLevels, a row whose brightness is off by that is well above 30 dB.
    //
    // Over a long loss the columns' own changes spread their offsets wide, and a slope above
    // it need not go on below. The columns that were flat as they came to the loss (flat) change
    // least over it: where enough of them agree closely, and on an offset within a level of the
    // one taken, that offset is the photo's.
    static bool offsetAgreed(const Component& c, std::vector<int> offsets, std::vector<double> drifts,
                             std::vector<int> flat, int offset) {
        if (c.dcQuant <= 0 || offsets.size() < kLeastAgreeing || drifts.size() < kLeastAgreeing)
            return false;
        std::nth_element(drifts.begin(), drifts.begin() + ptrdiff_t(drifts.size() / 2), drifts.end());
        const double drift = std::abs(drifts[drifts.size() / 2]) * c.dcQuant / 8.0;
        if (2 * medianError(c, offsets) + drift <= kSureLevels)
            return true;
        if (flat.size() < kLeastAgreeing || 2 * medianError(c, flat) > kFlatSureLevels)
            return false;
        std::nth_element(flat.begin(), flat.begin() + ptrdiff_t(flat.size() / 2), flat.end());
        return std::abs(flat[flat.size() / 2] - offset) * c.dcQuant / 8.0 <= kFlatLevels;
    }

    // The blocks after a resync learn their brightness from the nearest blocks above them
    // that decoded; a lost block then takes its brightness from the known blocks above and
    // below it in its column, in proportion to how near each lies. (Carried down alone over
    // a long loss, one row's brightness runs as streaks to where the photo went on and jumps
    // there: further from the photo than the file's own reading.)
    void placeBrightness() {
        for (Component& c : comps) {
            const size_t w = size_t(c.widthInBlocks), h = size_t(c.heightInBlocks);
            auto at = [&](size_t x, size_t y) -> JCOEF* { return c.rows[y][x]; };
            auto state = [&](size_t x, size_t y) { return c.state[y * w + x]; };
            std::vector<int> offsets;
            std::vector<double> drifts;
            std::vector<int> flat;
            for (size_t x = 0; x < w; ++x) {
                bool known = false;
                size_t lastY = 0;  // the last block decoded above
                for (size_t y = 0; y < h; ++y) {
                    if (state(x, y) == kDecoded) {
                        known = true;
                        lastY = y;
                    } else if (state(x, y) == kResynced) {
                        if (known && y > 0 && state(x, y - 1) != kResynced) {
                            offsets.push_back(at(x, lastY)[0] - at(x, y)[0]);
                            // How the photo's brightness went on above the loss, carried over it.
                            if (lastY >= kSlopeRows && state(x, lastY - kSlopeRows) == kDecoded) {
                                drifts.push_back(double(at(x, lastY)[0] - at(x, lastY - kSlopeRows)[0]) /
                                                 kSlopeRows * double(y - lastY));
                                if (std::abs(drifts.back()) * c.dcQuant / 8.0 <= kFlatLevels)
                                    flat.push_back(offsets.back());
                            }
                        }
                        break;
                    }
                }
            }
            int offset = 0;
            if (!offsets.empty()) {
                std::nth_element(offsets.begin(), offsets.begin() + ptrdiff_t(offsets.size() / 2), offsets.end());
                offset = offsets[offsets.size() / 2];
            }
            c.brightnessSure = offsetAgreed(c, offsets, drifts, flat, offset);
            const int bounded = withinLevels(c, offset);
            c.brightnessSure = c.brightnessSure && bounded == offset;
            offset = bounded;
            for (size_t i = 0; i < c.state.size(); ++i)
                if (c.state[i] == kResynced) {
                    JCOEF* b = at(i % w, i / w);
                    b[0] = JCOEF(std::clamp(b[0] + offset, kMinDc, kMaxDc));
                }
            // Each lost block's distance, in blocks, to the nearest known block of its column.
            std::vector<int> reach(c.state.size(), 0);
            for (size_t x = 0; x < w; ++x)
                for (size_t y = 0; y < h;) {
                    if (state(x, y) != kLost) {
                        ++y;
                        continue;
                    }
                    size_t end = y;
                    while (end < h && state(x, end) == kLost)
                        ++end;
                    const bool above = y > 0, below = end < h;
                    const int top = above ? at(x, y - 1)[0] : below ? at(x, end)[0] : x > 0 ? at(x - 1, y)[0] : 0;
                    const int bottom = below ? at(x, end)[0] : top;
                    const int span = int(end - y) + 1;
                    for (size_t k = y; k < end; ++k) {
                        const int step = int(k - y) + 1;
                        std::memset(at(x, k), 0, sizeof(JBLOCK));
                        at(x, k)[0] = JCOEF((top * (span - step) + bottom * step) / span);
                        reach[k * w + x] = below ? std::min(step, span - step) : step;
                    }
                    y = end;
                }
            // Far from the known rows, one column's brightness says little about the blocks
            // below it: the lost blocks take the mean of the lost blocks around them in their
            // row, over as many blocks each side as they lie from what is known.
            std::vector<int64_t> sum(w + 1), count(w + 1);
            std::vector<JCOEF> smoothed(w);
            for (size_t y = 0; y < h; ++y) {
                for (size_t x = 0; x < w; ++x) {
                    const bool lost = state(x, y) == kLost;
                    sum[x + 1] = sum[x] + (lost ? at(x, y)[0] : 0);
                    count[x + 1] = count[x] + (lost ? 1 : 0);
                }
                if (count[w] == 0)
                    continue;
                for (size_t x = 0; x < w; ++x) {
                    if (state(x, y) != kLost)
                        continue;
                    const size_t r = size_t(std::min(reach[y * w + x], kMaxReach));
                    const size_t a = x >= r ? x - r : 0, b = std::min(w, x + r + 1);
                    smoothed[x] = JCOEF((sum[b] - sum[a]) / std::max<int64_t>(1, count[b] - count[a]));
                }
                for (size_t x = 0; x < w; ++x)
                    if (state(x, y) == kLost)
                        at(x, y)[0] = smoothed[x];
            }
        }
    }
};

// Pixel rows that hold a block of any component that is lost, or whose brightness is a
// guess from the rows above it that the columns do not agree on: a guess is no recovery.
int lostRows(const Scan& scan, int height, int maxV, const std::vector<int>& realWidths,
             const std::vector<int>& realHeights) {
    std::vector<uint8_t> lost(size_t(height), 0);
    for (size_t ci = 0; ci < scan.comps.size(); ++ci) {
        const Component& c = scan.comps[ci];
        const size_t w = size_t(c.widthInBlocks);
        for (int y = 0; y < realHeights[ci]; ++y) {
            bool any = false;
            for (int x = 0; x < realWidths[ci] && !any; ++x) {
                const uint8_t state = c.state[size_t(y) * w + size_t(x)];
                any = state == kLost || state == kAsRead || (state == kResynced && !c.brightnessSure);
            }
            if (!any)
                continue;
            const int top = y * 8 * maxV / c.v, bottom = std::min(height, (y + 1) * 8 * maxV / c.v);
            for (int r = std::max(0, top); r < bottom; ++r)
                lost[size_t(r)] = 1;
        }
    }
    return int(std::count(lost.begin(), lost.end(), uint8_t(1)));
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
        c.dcQuant = info.quant_table ? int(info.quant_table->quantval[0]) : 0;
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
        const uint8_t state = c.state[size_t(y) * size_t(c.widthInBlocks) + size_t(x)];
        const bool known = state == kDecoded || state == kResynced;
        if (!known && firstLost < 0)
            firstLost = m;
        if (known && firstLost >= 0)
            ++knownAfter;
    }
    return firstLost >= 0 && knownAfter > 0 && knownAfter * 5 >= scan.mcuCount - firstLost;
}

}  // namespace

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
    scan.zerosAreCode = zerosReadFlat(cinfo);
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
