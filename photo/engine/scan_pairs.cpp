// Inserted stuffed pairs taken out of a scan: the engine's own walk over the scan's code finds
// where it goes out of step, and the pair before that point whose removal reads on in step
// furthest is taken out.
#include "photo/engine/scan_pairs.h"

#include "photo/engine/scan_faults.h"
#include "photo/engine/scan_walk.h"
#include "common/byte_reader.h"
#include "common/copy_range.h"
#include "common/output_file.h"
#include "photo/state/global_state.h"

#include <QFile>
#include <algorithm>
#include <array>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace scanrecovery {

namespace {

// Pairs tried before each place the code breaks, nearest first, back to where it was last
// known in step at most.
constexpr size_t kPairCandidates = 192;
constexpr uint64_t kPairSearchBack = 32 * 1024;
// Pairs taken out of one scan at most; each costs up to kPairCandidates short walks.
constexpr int kMaxPairFixes = 64;
// How far past the break a trial reads at least, and the room left behind that for the last
// MCU read.
constexpr uint64_t kPairLookAhead = 8 * 1024;
constexpr uint64_t kPairMcuRoom = 2 * 1024;
// MCUs between the states the walk keeps to start a trial from.
constexpr int64_t kPairStateEvery = 4;

struct PairState {
    uint64_t pos = 0;  // in bits
    int64_t mcu = 0;
    std::array<int, 4> pred{};
};

enum class PairStop { Fault, Horizon, Done };

// Reads MCUs of data from s on, each restart marker checked where it falls due: only padding
// before it, and its number the one due. Stops at the first MCU out of step (a code no table
// holds, a block past its 64 coefficients, a DC or coefficient no 8-bit photo gives, a marker
// out of place or order), leaving s at its start and faultBits where the bits broke; at an MCU
// that starts at or past horizonBits; or with every MCU read, when only padding may follow.
// levels gets each MCU's brightness per component, as the walks over a scan keep it; detail,
// when given, grows by every AC coefficient times its table value.
PairStop walkInStep(const ScanCode& code, const std::vector<uint8_t>& data, const std::vector<ScanData::Marker>& markers,
                    uint64_t horizonBits, PairState& s, uint64_t& faultBits, std::vector<int32_t>& levels,
                    std::vector<PairState>* saved, int64_t* detail = nullptr) {
    BitReader bits{data.data(), data.size(), s.pos, uint64_t(data.size()) * 8};
    std::array<int16_t, 64> block{};
    std::array<int, 4> pred = s.pred;
    const size_t comps = code.parts.size();
    while (s.mcu < code.mcus) {
        if (bits.pos >= horizonBits)
            return PairStop::Horizon;
        if (saved && s.mcu % kPairStateEvery == 0)
            saved->push_back(s);
        const int64_t m = s.mcu;
        const size_t read = levels.size();
        if (m > 0 && m % code.interval == 0) {
            const size_t k = size_t(m / code.interval - 1);
            BitReader pad = bits;
            pad.end = k < markers.size() ? markers[k].at * 8 : 0;
            if (k >= markers.size() || markers[k].number != int(k % 8) || !pad.atPaddedEnd()) {
                // What put the interval out of step may lie anywhere up to its marker.
                faultBits = std::max(bits.pos, k < markers.size() ? markers[k].at * 8 : 0);
                return PairStop::Fault;
            }
            bits.pos = markers[k].at * 8;
            pred = {};
        }
        for (size_t c = 0; c < comps; ++c) {
            const ScanCode::Part& part = code.parts[c];
            for (int b = 0; b < part.h * part.v; ++b) {
                bool inStep = huffcode::readBlock(bits, part.dc, part.ac, pred[c], block.data()) &&
                              pred[c] >= huffcode::kMinDc && pred[c] <= huffcode::kMaxDc && !bits.overran();
                for (size_t k = 0; k < 64 && inStep; ++k)
                    inStep = std::abs(int(block[k])) <= part.limit[k];
                for (size_t k = 1; detail && inStep && k < 64; ++k)
                    *detail += std::abs(int(block[k])) * part.quant[k];
                if (!inStep) {
                    levels.resize(read);
                    faultBits = bits.pos;
                    return PairStop::Fault;
                }
                if (b == 0)
                    levels.push_back(int32_t(block[0]) * part.quant[0]);
            }
        }
        s.mcu = m + 1;
        s.pos = bits.pos;
        s.pred = pred;
    }
    if (bits.atPaddedEnd())
        return PairStop::Done;
    faultBits = bits.pos;
    return PairStop::Fault;
}

// A trial's reach: a reading that ends the scan whole beats one still in step at its horizon,
// which beats one that broke (the later, the better); in step alike, the one whose blocks
// join the rows above them better and carry less detail wins: blocks read out of step jump
// in brightness and are full of strong patterns no photo has.
struct PairTrial {
    PairStop stop = PairStop::Fault;
    uint64_t reach = 0;  // where it broke, in the bits of the data as it was
    int64_t cost = 0;
    bool betterThan(const PairTrial& o) const {
        if (stop != o.stop)
            return stop == PairStop::Done || (stop == PairStop::Horizon && o.stop == PairStop::Fault);
        if (stop == PairStop::Fault && reach != o.reach)
            return reach > o.reach;
        return cost < o.cost;
    }
};

// The file offset of each 0xFF the scan's data holds (each the start of a stuffed pair), in
// data order. False when the data is not the file's bytes one for one (fill bytes, runs kept
// short), where no place in it can be named in the file.
bool pairOffsets(ByteReader& in, const ScanData& scan, std::vector<int64_t>& offsets) {
    uint64_t idx = 0;
    for (int64_t p = scan.rawStart; p < scan.rawEnd;) {
        if (in.u8(p) != 0xFF) {
            ++idx;
            ++p;
            continue;
        }
        const uint8_t next = in.u8(p + 1);
        if (next == 0x00) {
            if (idx >= scan.data.size() || scan.data[idx] != 0xFF)
                return false;
            offsets.push_back(p);
            ++idx;
        } else if (next < 0xD0 || next > 0xD7) {
            return false;
        }
        p += 2;
    }
    return idx == scan.data.size();
}

bool writeWithout(const QString& path, const std::vector<int64_t>& dropped) {
    ByteReader src;
    const QString written = path + QStringLiteral(".unstuffed");
    if (!src.open(path))
        return false;
    for (const int64_t at : dropped)
        if (src.u8(at) != 0xFF || src.u8(at + 1) != 0x00)
            return false;
    OutputFile out(written);
    bool ok = out.isOpen();
    int64_t pos = 0;
    for (size_t i = 0; i < dropped.size() && ok; ++i) {
        ok = appendRange(src, pos, uint64_t(dropped[i] - pos), out);
        pos = dropped[i] + 2;
    }
    ok = ok && appendRange(src, pos, uint64_t(std::max<int64_t>(0, src.size() - pos)), out) && out.close();
    src.close();
    if (!ok || ::rename(QFile::encodeName(written).constData(), QFile::encodeName(path).constData()) != 0) {
        QFile::remove(written);
        return false;
    }
    return true;
}

}  // namespace

std::vector<int64_t> dropInsertedPairs(const QString& path, int64_t maxPixels) {
    ScanRead r;
    if (!readForWalk(path, maxPixels, r) || r.code.parts.empty() || r.code.parts.size() > 4)
        return {};
    const ScanCode& code = r.code;
    const size_t comps = code.parts.size();
    const int64_t across = code.across;
    std::vector<uint8_t>& data = r.scan.data;
    std::vector<ScanData::Marker>& markers = r.scan.markers;
    std::vector<PairState> saved;
    std::vector<int32_t> levels;
    levels.reserve(size_t(code.mcus) * comps);
    PairState s;
    uint64_t faultBits = 0;
    PairStop stop = walkInStep(code, data, markers, UINT64_MAX, s, faultBits, levels, &saved);
    // The first MCU from which the blocks read so far are carried off in brightness: bits
    // that put the code out of step and back without a fault. -1 where none stands out.
    auto astrayMcu = [&] {
        const size_t rows = size_t(s.mcu / across);
        std::vector<int16_t> l(rows * size_t(across) * comps);
        for (size_t i = 0; i < l.size(); ++i)
            l[i] = int16_t(std::clamp<int32_t>(levels[i], INT16_MIN, INT16_MAX));
        const int row = firstAstrayRow(l, l.size(), comps, across, int(code.mcuHeight), int(code.height));
        return row < 0 ? int64_t(-1) : int64_t(row / code.mcuHeight) * across;
    };
    int64_t astray = astrayMcu();
    if (stop == PairStop::Done && astray < 0)
        return {};
    std::vector<int64_t> offsets;  // of each 0xFF in data, as it stands
    {
        ByteReader in;
        if (!in.open(path) || !pairOffsets(in, r.scan, offsets))
            return {};
    }
    std::vector<uint64_t> ffAt;  // where each of offsets stands in data
    ffAt.reserve(offsets.size());
    for (uint64_t i = 0; i < data.size(); ++i)
        if (data[i] == 0xFF)
            ffAt.push_back(i);
    if (ffAt.size() != offsets.size())
        return {};
    // Where MCU m starts, as near as the kept states say (the last kept at or before it).
    auto stateAt = [&](int64_t m) {
        auto it = std::upper_bound(saved.begin(), saved.end(), m,
                                   [](int64_t v, const PairState& st) { return v < st.mcu; });
        return it == saved.begin() ? saved.front() : *(it - 1);
    };
    const uint64_t rowBytes = data.size() / uint64_t(std::max<int64_t>(1, code.mcus / across)) + 1;

    std::vector<int64_t> dropped;
    uint64_t keptFrom = 0;  // data before this byte was read in step, or mended
    std::vector<uint8_t> trial;
    std::vector<ScanData::Marker> trialMarkers;
    std::vector<int32_t> trialLevels;
    for (int fixes = 0; (stop != PairStop::Done || astray >= 0) && fixes < kMaxPairFixes && !stopped(); ++fixes) {
        // A reading that went astray without a fault is placed by its blocks: the pair lies
        // within a row or two before the row they step at. One that broke lies before the
        // break, back to where the code was last known in step.
        const bool silent = astray >= 0;
        const uint64_t upTo = silent ? stateAt(std::min(s.mcu, astray + 2 * across)).pos : faultBits;
        const uint64_t from =
            silent ? stateAt(std::max<int64_t>(0, astray - 2 * across)).pos / 8
                   : std::max(keptFrom, upTo / 8 > kPairSearchBack ? upTo / 8 - kPairSearchBack : 0);
        auto last = std::upper_bound(ffAt.begin(), ffAt.end(), upTo / 8 + 1);
        auto first = std::lower_bound(ffAt.begin(), last, std::max(from, keptFrom));
        if (last - first > ptrdiff_t(kPairCandidates))
            first = last - ptrdiff_t(kPairCandidates);
        if (first == last)
            return {};
        // The trials start from the last state kept before the earliest pair tried, and read
        // on far enough for the rows after the pair to show whether the blocks join up.
        size_t at = saved.size();
        while (at > 0 && saved[at - 1].pos > *first * 8)
            --at;
        if (at == 0)
            return {};
        const PairState start = saved[at - 1];
        const uint64_t base = start.pos / 8;
        const uint64_t reach = upTo / 8 + std::max(kPairLookAhead, 2 * rowBytes);
        const uint64_t end = std::min<uint64_t>(data.size(), reach + kPairMcuRoom + 1);
        const uint64_t horizon = end == data.size() ? UINT64_MAX : (reach - base) * 8;
        // Each trial, and the reading as it is (c == UINT64_MAX), ranked on how far it reads
        // in step, then on how its blocks join the rows above them.
        auto tryWithout = [&](uint64_t c) {
            trial.assign(data.begin() + ptrdiff_t(base), data.begin() + ptrdiff_t(end));
            if (c != UINT64_MAX)
                trial.erase(trial.begin() + ptrdiff_t(c - base));
            trialMarkers.clear();
            for (const ScanData::Marker& m : markers) {
                ScanData::Marker t = m;
                // Markers before the trial's start are past; their count keeps the numbering.
                t.at = m.at < base ? 0 : m.at - base - (c != UINT64_MAX && m.at > c ? 1 : 0);
                trialMarkers.push_back(t);
            }
            PairState t = start;
            t.pos -= base * 8;
            trialLevels.clear();
            uint64_t broke = 0;
            PairTrial tried;
            tried.stop = walkInStep(code, trial, trialMarkers, horizon, t, broke, trialLevels, nullptr, &tried.cost);
            tried.reach = broke + base * 8 + (c != UINT64_MAX ? 8 : 0);
            const int64_t read = int64_t(trialLevels.size() / comps);
            for (int64_t k = 0; k < read; ++k) {
                const int64_t m = start.mcu + k;
                if (m < across)
                    continue;
                for (size_t ch = 0; ch < comps; ++ch) {
                    const int64_t above = m - across;
                    const int32_t a = above >= start.mcu ? trialLevels[size_t(above - start.mcu) * comps + ch]
                                                         : levels[size_t(above) * comps + ch];
                    tried.cost += std::abs(trialLevels[size_t(k) * comps + ch] - a);
                }
            }
            return tried;
        };
        const PairTrial asItIs = tryWithout(UINT64_MAX);
        PairTrial best = asItIs;
        auto bestAt = last;
        std::vector<PairTrial> trials;
        for (auto it = last; it != first;) {
            const uint64_t c = *--it;
            if (c < base || (c == base && start.pos % 8 != 0))
                continue;
            trials.push_back(tryWithout(c));
            if (trials.back().betterThan(best)) {
                best = trials.back();
                bestAt = it;
            }
        }
        // Two pairs whose removal reads on alike (each reads on in step, or both break at one
        // place) read the bits between them differently, and nothing here tells which is the
        // photo's: the scan is left as it was.
        int alike = 0;
        for (const PairTrial& t : trials)
            alike += t.stop == best.stop && (best.stop != PairStop::Fault || t.reach == best.reach) ? 1 : 0;
        if (alike > 1)
            return {};
        // Taken out only where the code then reads on in step past where it broke, or its
        // blocks join up where they did not.
        if (bestAt == last || (!silent && best.stop == PairStop::Fault && best.reach <= faultBits + 8))
            return {};
        const uint64_t c = *bestAt;
        const size_t k = size_t(bestAt - ffAt.begin());
        dropped.push_back(offsets[k]);
        offsets.erase(offsets.begin() + ptrdiff_t(k));
        ffAt.erase(ffAt.begin() + ptrdiff_t(k));
        for (size_t i = k; i < ffAt.size(); ++i)
            --ffAt[i];
        data.erase(data.begin() + ptrdiff_t(c));
        for (ScanData::Marker& m : markers)
            m.at -= m.at > c ? 1 : 0;
        keptFrom = std::max(keptFrom, c);
        // Read again from the trials' start: what lies before it stands as it was.
        saved.resize(at - 1);
        s = start;
        levels.resize(size_t(start.mcu) * comps);
        stop = walkInStep(code, data, markers, UINT64_MAX, s, faultBits, levels, &saved);
        astray = astrayMcu();
    }
    if (stop != PairStop::Done || astray >= 0 || dropped.empty())
        return {};
    {
        // The scan as it will be written reads whole.
        PairState whole;
        std::vector<int32_t> l;
        if (walkInStep(code, data, markers, UINT64_MAX, whole, faultBits, l, nullptr) != PairStop::Done)
            return {};
    }
    std::sort(dropped.begin(), dropped.end());
    return writeWithout(path, dropped) ? dropped : std::vector<int64_t>();
}

std::vector<bool> rowsOutOfStep(const QString& path, int64_t maxPixels) {
    ScanRead r;
    if (!readForWalk(path, maxPixels, r) || r.code.parts.empty() || r.code.parts.size() > 4)
        return {};
    const ScanCode& code = r.code;
    const std::vector<ScanData::Marker>& markers = r.scan.markers;
    std::vector<bool> off(size_t(code.height), false);
    auto mark = [&](int64_t from, int64_t to) {  // MCUs [from, to)
        const int64_t first = from / code.across * code.mcuHeight;
        const int64_t last = std::min(code.height, ((to - 1) / code.across + 1) * code.mcuHeight);
        for (int64_t y = first; y < last; ++y)
            off[size_t(y)] = true;
    };
    PairState s;
    std::vector<int32_t> levels;
    uint64_t faultBits = 0;
    // Each walk reads on from an interval's start to the first one out of step; the next
    // reads on from the marker that closes it. Each interval is read once.
    for (int64_t from = 0;
         walkInStep(code, r.scan.data, markers, UINT64_MAX, s, faultBits, levels, nullptr) != PairStop::Done;
         from = s.mcu) {
        levels.clear();
        // Stopped at an interval's first MCU: the marker before it did not follow the code of
        // the interval it closes, or the MCU itself broke.
        int64_t interval = s.mcu / code.interval;
        if (s.mcu == code.mcus) {
            interval = (code.mcus - 1) / code.interval;
        } else if (s.mcu > 0 && s.mcu % code.interval == 0) {
            const size_t k = size_t(interval - 1);
            BitReader pad{r.scan.data.data(), r.scan.data.size(), s.pos, k < markers.size() ? markers[k].at * 8 : 0};
            if (k >= markers.size() || markers[k].number != int(k % 8) || !pad.atPaddedEnd())
                --interval;
        }
        const int64_t first = interval * code.interval;
        const int64_t next = std::min(code.mcus, first + code.interval);
        const size_t closing = size_t(interval);
        if (next >= code.mcus || closing >= markers.size() || next <= from) {
            mark(first, code.mcus);  // no marker to read on from
            break;
        }
        mark(first, next);
        s = PairState();
        s.mcu = next;
        s.pos = markers[closing].at * 8;
    }
    if (std::find(off.begin(), off.end(), true) == off.end())
        off.clear();
    return off;
}

}  // namespace scanrecovery
