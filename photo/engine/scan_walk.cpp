// The engine's own reading of a scan's code: its data out of the file, and a walk over its
// blocks MCU by MCU.
#include "photo/engine/scan_walk.h"

#include "photo/engine/libjpeg_glue.h"

#include <algorithm>
#include <cstring>

namespace scanrecovery {

using namespace jpegglue;

namespace {

// The scan data is read a piece at a time, well inside the reader's window so that a
// piece that starts anywhere in the window is served from it; room for at most
// kReservedData bytes of it is made at once.
constexpr int64_t kDataPiece = 4 * 1024;
constexpr int64_t kReservedData = int64_t(256) << 20;
constexpr size_t kScanWindow = 256 * 1024;

}  // namespace

void readScanData(ByteReader& in, int64_t from, ScanData& scan, const std::vector<int64_t>* wanted,
                  std::vector<uint64_t>* at) {
    const int64_t size = in.size();
    scan.rawStart = from;
    size_t same = 0, fill = 0;
    // A long run of one byte value that is damage is kept only to kKeptZeros bytes.
    auto push = [&](uint8_t v) {
        same = ((v == 0 && !scan.zerosAreCode) || v == 0xFF) && !scan.data.empty() && scan.data.back() == v ? same + 1 : 1;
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

bool zerosReadFlat(const jpeg_decompress_struct& cinfo) {
    if (cinfo.progressive_mode || cinfo.arith_code || cinfo.comps_in_scan < 1)
        return false;
    for (int i = 0; i < cinfo.comps_in_scan; ++i) {
        const jpeg_component_info* comp = cinfo.cur_comp_info[i];
        if (!comp || comp->dc_tbl_no < 0 || comp->dc_tbl_no >= NUM_HUFF_TBLS || comp->ac_tbl_no < 0 ||
            comp->ac_tbl_no >= NUM_HUFF_TBLS)
            return false;
        const JHUFF_TBL* dc = cinfo.dc_huff_tbl_ptrs[comp->dc_tbl_no];
        const JHUFF_TBL* ac = cinfo.ac_huff_tbl_ptrs[comp->ac_tbl_no];
        if (!dc || !ac || dc->huffval[0] != 0 || ac->huffval[0] != 0)
            return false;
    }
    return true;
}

bool recoverableFrame(const jpeg_decompress_struct& cinfo, int64_t maxPixels, int64_t fileSize) {
    return !cinfo.progressive_mode && !cinfo.arith_code && cinfo.data_precision == 8 &&
           int64_t(cinfo.image_width) * cinfo.image_height <=
               std::min(maxPixels, PhotoLimits::kRecoveryPixelsPerByte * fileSize + (int64_t(1) << 16)) &&
           cinfo.comps_in_scan == cinfo.num_components && cinfo.num_components <= 4;
}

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
        for (size_t k = 0; k < 64; ++k)
            part.limit[k] = coefficientLimit(part.quant[k]);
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

Walk walkScan(const ScanCode& code, const std::vector<uint8_t>& data, const std::vector<ScanData::Marker>& markers,
              bool keepLevels, uint64_t watch, bool stopAtImplausible) {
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
                if (w.implausible < 0) {
                    bool beyond = false;
                    for (size_t k = 0; k < 64; ++k)
                        beyond |= std::abs(int(block[k])) > part.limit[k];
                    if (beyond) {
                        w.implausible = m;
                        if (stopAtImplausible)
                            return w;
                    }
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

bool readForWalk(const QString& path, int64_t maxPixels, ScanRead& r, const std::vector<int64_t>* wanted,
                 std::vector<uint64_t>* at) {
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
    r.scan.zerosAreCode = zerosReadFlat(cinfo);
    readScanData(job.in(), job.position(), r.scan, wanted, at);
    return true;
}

double joinToAbove(const Walk& w, size_t comps, int64_t across, int64_t from) {
    const int64_t first = std::max(from, across), last = std::min(from + across, w.read);
    double sum = 0;
    for (int64_t m = first; m < last; ++m)
        for (size_t c = 0; c < comps; ++c)
            sum += std::abs(w.levels[size_t(m) * comps + c] - w.levels[size_t(m - across) * comps + c]);
    return last > first ? sum / double((last - first) * int64_t(comps)) : 0;
}

}  // namespace scanrecovery
