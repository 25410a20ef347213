// Where the reading of a rebuilt scan can be wrong without a fault: doubtful marker pairs
// settled on the reading the code decodes on, and the rows where flipped bits took it astray.
#include "photo/engine/scan_faults.h"

#include "photo/engine/scan_walk.h"
#include "photo/engine/libjpeg_glue.h"
#include "common/copy_range.h"
#include "common/output_file.h"
#include "photo/state/global_state.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <vector>

namespace scanrecovery {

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
        std::vector<ScanData::Marker> markers = r.scan.markers;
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
            for (ScanData::Marker& m : markers)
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

// How the mean step of a row of MCUs against the row above stands off those of the rows
// before and after it, summed over the components, for each window from f = 2 * across
// (scores[i] is f = 2 * across + i) to the last whose rows after it are read; and the score
// that stands out. Bits out of step from MCU f carry every block from f on by one amount:
// the steps of the row of MCUs from f then stand off the others by it.
template <typename Score>
struct RowStepScores {
    std::vector<Score> scores;
    double threshold = 0;
};

// Over the first n MCUs of levels (per MCU and component). The sums of the levels of the rows
// of MCUs starting at f - 2 rows, f - 1 row, f and f + 1 row move along with f: the mean step
// of a row against the row above is the difference of two such sums, and nothing but the
// scores grows with the picture.
template <typename Score, typename Level>
RowStepScores<Score> rowStepScores(const std::vector<Level>& levels, int64_t n, size_t comps, int64_t across) {
    RowStepScores<Score> r;
    if (n < 4 * across)
        return r;
    std::vector<std::array<int64_t, 4>> rows(comps);
    for (size_t c = 0; c < comps; ++c)
        for (size_t k = 0; k < 4; ++k)
            for (int64_t m = int64_t(k) * across; m < int64_t(k + 1) * across; ++m)
                rows[c][k] += levels[size_t(m) * comps + c];
    r.scores.reserve(size_t(n - 4 * across + 1));
    for (int64_t f = 2 * across; f + 2 * across <= n; ++f) {
        double score = 0;
        for (size_t c = 0; c < comps; ++c) {
            const std::array<int64_t, 4>& w = rows[c];
            const double above = double(w[1] - w[0]), here = double(w[2] - w[1]), below = double(w[3] - w[2]);
            score += std::abs(here - (above + below) / 2) / double(across);
        }
        r.scores.push_back(Score(score));
        if (f + 2 * across < n)
            for (size_t c = 0; c < comps; ++c)
                for (size_t k = 0; k < 4; ++k) {
                    const int64_t start = f - 2 * across + int64_t(k) * across;
                    rows[c][k] += levels[size_t(start + across) * comps + c] - levels[size_t(start) * comps + c];
                }
    }
    if (r.scores.empty())
        return r;
    std::vector<Score> sorted = r.scores;
    std::nth_element(sorted.begin(), sorted.begin() + ptrdiff_t(sorted.size() / 2), sorted.end());
    r.threshold = std::max(kMinStep, kStepOverNoise * double(sorted[sorted.size() / 2]));
    return r;
}

// The first MCU of a reading (levels of its first n MCUs, per MCU and component) from which
// the blocks' brightness steps against the row above over one whole row of blocks; -1 when
// none stands out.
template <typename Level>
int64_t firstAstrayMcu(const std::vector<Level>& levels, int64_t n, size_t comps, int64_t across) {
    const RowStepScores<double> r = rowStepScores<double>(levels, n, comps, across);
    if (r.scores.empty())
        return -1;
    const std::vector<double>& scores = r.scores;
    const double threshold = r.threshold;
    // The steps' median moves as their mean does: a step in most of the row's blocks, not an
    // edge of the picture that crosses a little of it. (A wide edge passes too: the mark then
    // starts above the damage.)
    std::vector<double> steps;
    auto median = [&](size_t c, int64_t from) {
        steps.clear();
        for (int64_t m = from; m < from + across; ++m)
            steps.push_back(double(levels[size_t(m) * comps + c] - levels[size_t(m - across) * comps + c]));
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
        const int64_t f = firstAstrayMcu(w.levels, w.read, r.code.parts.size(), r.code.across);
        rows.astray = f < 0 ? 0 : r.code.rowOf(f);
    }
    // Zeros that read as blocks repeating the one before take a few bits a block: a zeroed
    // stretch there reads as the blocks above carried down, and the code behind it is left
    // over at the picture's end. A photo's own flat areas code as such runs too, so only the
    // last counts, and the rows its data behind it codes are the ones shown wrong.
    if (!w.fits && w.fault < 0 && w.read == r.code.mcus && r.scan.zerosAreCode && r.scan.markers.empty()) {
        const std::vector<uint8_t>& d = r.scan.data;
        size_t runEnd = 0;
        for (size_t i = 0, zeros = 0; i < d.size(); ++i) {
            zeros = d[i] == 0 ? zeros + 1 : 0;
            if (zeros >= kDamageRun)
                runEnd = i + 1;
        }
        if (runEnd > 0) {
            const std::vector<uint8_t> behind(d.begin() + ptrdiff_t(runEnd), d.end());
            const Walk rest = walkScan(r.code, behind, {}, false, UINT64_MAX, false);
            rows.zeroed = r.code.rowOf(std::max<int64_t>(0, r.code.mcus - rest.read));
        }
    }
    return rows;
}

namespace {

// Blocks either side of a candidate that a shift is measured over, and those skipped next to
// it (the few blocks read while the code was out of step are noise).
constexpr int64_t kSideBlocks = 6;
constexpr int64_t kSkippedBlocks = 2;

// The first MCU of a clean reading from which every block is carried off by one amount: bits
// that put the code out of step and back without a fault leave each component's brightness
// off from there to the end. Its row of blocks steps against the row above, the block row
// below steps where the one above did not, and inside its own row the brightness jumps by
// that amount where the blocks went astray. An edge of the picture steps along rows too, but
// it does not jump inside a row by what its rows step: a horizon steps from a row's start, a
// slanted edge fades from one row into the next. -1 when no such MCU stands out.
int64_t firstShiftedMcu(const std::vector<int16_t>& levels, size_t count, size_t comps, int64_t across) {
    const int64_t n = int64_t(std::min(count, levels.size()) / comps);
    if (across < 2 * (kSideBlocks + kSkippedBlocks) + 2)
        return -1;
    auto at = [&](int64_t m, size_t c) { return double(levels[size_t(m) * comps + c]); };
    const RowStepScores<float> r = rowStepScores<float>(levels, n, comps, across);
    if (r.scores.empty())
        return -1;
    const std::vector<float>& scores = r.scores;
    const double threshold = r.threshold;
    std::vector<double> values;
    auto median = [&](auto value, int64_t from, int64_t count) {
        values.clear();
        for (int64_t m = from; m < from + count; ++m)
            values.push_back(value(m));
        std::nth_element(values.begin(), values.begin() + ptrdiff_t(values.size() / 2), values.end());
        return values[values.size() / 2];
    };
    // How far the blocks right of m lie from those left of it, within its row.
    auto jump = [&](size_t c, int64_t m) {
        const auto level = [&](int64_t k) { return at(k, c); };
        return median(level, m + kSkippedBlocks, kSideBlocks) -
               median(level, m - kSkippedBlocks - kSideBlocks, kSideBlocks);
    };
    int weighed = 0;
    for (size_t i = 0; i < scores.size() && weighed < kMaxWeighed; ++i) {
        if (scores[i] <= threshold)
            continue;
        ++weighed;
        // The window that steps most, within a row of the first that steps at all.
        size_t best = i;
        for (size_t k = i; k < std::min(scores.size(), i + size_t(across)); ++k)
            best = scores[k] > scores[best] ? k : best;
        const int64_t f = int64_t(best) + 2 * across, x = f % across;
        // Windows close behind it step for the same reason: the next to weigh lies a row on.
        i = best + size_t(across) - 1;
        if (x < kSideBlocks + kSkippedBlocks || x + kSideBlocks + kSkippedBlocks > across)
            continue;  // at a row's start or end no jump inside the row can show
        // The part of its row from f to the row's end and the part of the next row before f
        // both step by what the blocks jump by at f, against the rows above and below.
        const int64_t rowEnd = f - x + across, tail = rowEnd - f;
        double shift = 0, unexplained = 0;
        for (size_t c = 0; c < comps; ++c) {
            const auto step = [&](int64_t m) { return at(m, c) - at(m - across, c); };
            auto partStep = [&](int64_t from, int64_t count) {
                return median(step, from, count) -
                       (median(step, from - across, count) + median(step, from + across, count)) / 2;
            };
            const double a = partStep(f, tail), b = partStep(rowEnd, x);
            const double j = jump(c, f) - (jump(c, f - across) + jump(c, f + across)) / 2;
            shift += (std::abs(a) + std::abs(b)) / 2;
            unexplained += std::max(std::abs(a - b), std::abs(j - (a + b) / 2));
        }
        if (shift > threshold && unexplained * 3 < shift)
            return f;
    }
    return -1;
}

}  // namespace

int firstAstrayRow(const std::vector<int16_t>& levels, size_t count, size_t comps, int64_t across, int mcuHeight,
                   int height) {
    count = std::min(count, levels.size());
    if (comps == 0 || across <= 0 || count % (comps * size_t(across)) != 0)
        return -1;
    const int64_t f = firstShiftedMcu(levels, count, comps, across);
    // The row of blocks above blends into the first one astray where colour is sampled over
    // two rows.
    return f < 0 ? -1 : int(std::min<int64_t>(std::max<int64_t>(0, f / across - 1) * mcuHeight, height - 1));
}

namespace {

// A row of blocks is read out of step where its join to the row above (the blocks' spread
// about the row's own median step, summed over its components) is this many times the
// photo's median join, and at least kNoisyJoin (eight levels); the rows after it stay so
// while their join is over a kStillNoisy-th of that. (On the camera photos with flipped bits,
// rows read out of step joined 5 to 50 times worse than the photo's own; inside such a
// stretch some rows join only a third as badly as its worst.)
constexpr double kNoisyJoins = 3;
constexpr double kNoisyJoin = 64;
constexpr double kStillNoisy = 3;
// A row's step stands off the rows around it (their median) by an offset where it is this
// many times the photo's median such measure and at least kLeastOffset (two levels).
constexpr double kOffsetOverNoise = 4;
constexpr double kLeastOffset = 16;
// Rows either side a row's step is weighed against.
constexpr int64_t kAroundRows = 4;
// A row is not the photo's where its samples lie more than two levels off on average. The
// levels give an offset only to a whole sample level of a block's mean, so rows are counted
// from three: an offset of two may be one of 2.1.
constexpr double kOffError = 3;
// Blocks within three levels of black or white show no offset that takes them further.
constexpr double kHiddenMargin = 24;
// A row of blocks whose brightness is carried off by an unknown amount shows it where at least
// one block in this many is neither black nor white.
constexpr int64_t kShownShare = 4;
constexpr double kNeutral = 16;

constexpr double kLowest = -1024, kHighest = 1016;

// The mean absolute difference, in 8-bit samples over the colours shown, between blocks of these
// levels (colour as the frame codes it: three components are luma and two chroma).
double shownDifference(const std::array<double, 4>& a, const std::array<double, 4>& b, size_t comps) {
    auto shown = [](double v) { return std::clamp(v, kLowest, kHighest) / 8; };
    double sum = 0;
    if (comps == 3) {
        auto rgb = [&](const std::array<double, 4>& l) {
            return std::array<double, 3>{shown(l[0] + 1.402 * l[2]), shown(l[0] - 0.344136 * l[1] - 0.714136 * l[2]),
                                         shown(l[0] + 1.772 * l[1])};
        };
        const std::array<double, 3> x = rgb(a), y = rgb(b);
        for (size_t c = 0; c < 3; ++c)
            sum += std::abs(x[c] - y[c]);
        return sum / 3;
    }
    for (size_t c = 0; c < comps; ++c)
        sum += std::abs(shown(a[c]) - shown(b[c]));
    return sum / double(comps);
}

double medianOf(std::vector<double>& v) {
    if (v.empty())
        return 0;
    std::nth_element(v.begin(), v.begin() + ptrdiff_t(v.size() / 2), v.end());
    return v[v.size() / 2];
}

}  // namespace

std::vector<bool> rowsNotThePhotos(const std::vector<int16_t>& levels, size_t comps, int64_t across, int mcuHeight,
                                   int height, int unknownFrom, int astrayFrom) {
    std::vector<bool> off;
    if (comps == 0 || comps > 4 || across <= 0 || height <= 0 || mcuHeight <= 0 ||
        levels.size() % (comps * size_t(across)) != 0)
        return off;
    const int64_t rows = int64_t(levels.size() / comps) / across;
    off.assign(size_t(height), false);
    if (rows < 2)
        return off;
    auto at = [&](int64_t r, int64_t x, size_t c) { return double(levels[(size_t(r * across + x)) * comps + c]); };
    // Per row and component its median step against the row above, and per row its join.
    std::vector<double> step(size_t(rows) * comps, 0), join(size_t(rows), 0), scratch;
    for (int64_t r = 1; r < rows; ++r)
        for (size_t c = 0; c < comps; ++c) {
            scratch.clear();
            for (int64_t x = 0; x < across; ++x)
                scratch.push_back(at(r, x, c) - at(r - 1, x, c));
            const double m = medianOf(scratch);
            step[size_t(r) * comps + c] = m;
            double spread = 0;
            for (int64_t x = 0; x < across; ++x)
                spread += std::abs(at(r, x, c) - at(r - 1, x, c) - m);
            join[size_t(r)] += spread / double(across);
        }
    scratch.assign(join.begin() + 1, join.end());
    const double ownJoin = medianOf(scratch);
    const double high = std::max(kNoisyJoin, kNoisyJoins * ownJoin), low = high / kStillNoisy;
    std::vector<bool> noisy(size_t(rows), false);
    for (int64_t r = 1; r < rows; ++r)
        noisy[size_t(r)] = join[size_t(r)] > high || (noisy[size_t(r - 1)] && join[size_t(r)] > low);
    // Above the first row whose blocks stop joining the rows above, the code read in step: rows
    // that join badly there are the photo's own fine detail (though they run on into the
    // damage), and a step there is the photo's own edge.
    const int64_t astrayRow = astrayFrom < 0 ? 0 : std::min<int64_t>(rows, astrayFrom / mcuHeight);
    for (int64_t r = 0; r < astrayRow; ++r)
        noisy[size_t(r)] = false;
    // The photo's own step at a row: the median of the steps of the rows around it read in step.
    auto ownStep = [&](int64_t from, int64_t to, int64_t skip, size_t c) {
        scratch.clear();
        for (int64_t k = std::max<int64_t>(1, from); k < std::min(rows, to); ++k)
            if (k != skip && !noisy[size_t(k)])
                scratch.push_back(step[size_t(k) * comps + c]);
        return medianOf(scratch);
    };
    std::vector<double> offset(size_t(rows) * comps, 0), offBy(size_t(rows), 0);
    for (int64_t r = 1; r < rows; ++r)
        for (size_t c = 0; c < comps; ++c) {
            const double own = ownStep(r - kAroundRows, r + kAroundRows + 1, r, c);
            offset[size_t(r) * comps + c] = step[size_t(r) * comps + c] - own;
            offBy[size_t(r)] += std::abs(offset[size_t(r) * comps + c]);
        }
    scratch.assign(offBy.begin() + 1, offBy.end());
    const double least = std::max(kLeastOffset, kOffsetOverNoise * medianOf(scratch));
    std::array<double, 4> carried{};
    int64_t noisyFrom = -1, lastStep = -2;
    for (int64_t r = 1; r < rows; ++r) {
        if (noisy[size_t(r)]) {
            noisyFrom = noisyFrom < 0 ? r : noisyFrom;
        } else if (noisyFrom >= 0) {
            // Back in step: the offset it came back with is how far this row lies from the one
            // before the noise (and before the row it began in), less what the photo's own
            // steps give over them.
            const int64_t before = std::max<int64_t>(0, noisyFrom - 2);
            for (size_t c = 0; c < comps; ++c) {
                scratch.clear();
                for (int64_t x = 0; x < across; ++x)
                    scratch.push_back(at(r, x, c) - at(before, x, c));
                const double moved = medianOf(scratch);
                scratch.clear();
                for (int64_t k = std::max<int64_t>(1, before - 3); k <= before; ++k)
                    if (!noisy[size_t(k)])
                        scratch.push_back(step[size_t(k) * comps + c]);
                for (int64_t k = r + 1; k < std::min(rows, r + kAroundRows + 1); ++k)
                    if (!noisy[size_t(k)])
                        scratch.push_back(step[size_t(k) * comps + c]);
                carried[c] += moved - medianOf(scratch) * double(r - before);
            }
            noisyFrom = -1;
        } else if (offBy[size_t(r)] > least && r > lastStep + 1 && r + 1 >= astrayRow) {
            // Bits out of step from inside a row show in two rows: the step is taken once.
            for (size_t c = 0; c < comps; ++c)
                carried[c] += offset[size_t(r) * comps + c];
            lastStep = r;
        }
        double error = 0;
        for (int64_t x = 0; x < across && !noisy[size_t(r)]; ++x) {
            // Black or white shows no offset that takes it further.
            const double first = at(r, x, 0);
            if (first <= kLowest + kHiddenMargin || first >= kHighest - kHiddenMargin)
                continue;
            std::array<double, 4> shown{}, photo{};
            for (size_t c = 0; c < comps; ++c) {
                shown[c] = at(r, x, c);
                photo[c] = shown[c] - carried[c];
            }
            error += shownDifference(shown, photo, comps);
        }
        if (noisy[size_t(r)] || error / double(across) > kOffError) {
            // Its neighbours' pixel rows next to it blend into it where colour is sampled over
            // two rows; the code went out of step inside the row above the first read so.
            const int64_t first = noisy[size_t(r)] && !noisy[size_t(r - 1)] ? r - 1 : r;
            const int64_t from = std::max<int64_t>(0, first * mcuHeight - 1);
            const int64_t to = std::min<int64_t>(height, (r + 1) * int64_t(mcuHeight) + 1);
            for (int64_t y = from; y < to; ++y)
                off[size_t(y)] = true;
        }
    }
    // Past where the code is known to have gone astray the offset is whatever it read: a row
    // shows it unless black or white hides most of its blocks.
    for (int64_t r = unknownFrom < 0 ? rows : unknownFrom / mcuHeight; r < rows; ++r) {
        int64_t shown = 0;
        for (int64_t x = 0; x < across; ++x) {
            const double first = at(r, x, 0);
            bool hidden = first <= kLowest + kHiddenMargin || first >= kHighest - kHiddenMargin;
            // Black or white has no colour: an offset of it shows.
            for (size_t c = 1; c < comps && comps == 3 && hidden; ++c)
                hidden = std::abs(at(r, x, c)) <= kNeutral;
            shown += !hidden;
        }
        if (shown * kShownShare < across)
            continue;
        const int64_t to = std::min<int64_t>(height, (r + 1) * int64_t(mcuHeight));
        for (int64_t y = std::max<int64_t>(unknownFrom, r * int64_t(mcuHeight)); y < to; ++y)
            off[size_t(y)] = true;
    }
    return off;
}

}  // namespace scanrecovery
