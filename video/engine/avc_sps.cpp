/*
 * Parses an H.264 sequence parameter set front to back into an AvcSps. Most fields have variable
 * length, so unwanted ones are still read to reach the next. readAvcSps takes everything up to
 * frame_mbs_only_flag and fails if that does not read. It then passes the same bit reader to
 * readSize, which goes on to readTiming if a VUI follows; trouble there leaves the size unset or
 * the timing 0 without failing the call.
 */
#include "video/engine/avc_sps.h"

#include "video/engine/nal_bits.h"

#include <algorithm>

namespace {

using nalbits::Bits;

constexpr uint32_t kHighProfiles[] = {100, 110, 122, 244, 44, 83, 86, 118, 128, 138, 139, 134, 135};
// The most cycle entries picture-order type 1 may list.
constexpr uint32_t kMostPocCycle = 255;

void skipScalingList(Bits& b, int size) {
    int32_t last = 8, next = 8;
    for (int j = 0; j < size && b.ok(); ++j) {
        // Once next is 0 the remaining entries take no bits, so another read here would shift
        // every later field. With last at 8, a delta of -8 gives (8 - 8 + 256) % 256 = 0.
        if (next != 0)
            next = (last + b.se() + 256) % 256;
        last = next == 0 ? last : next;
    }
}

// The VUI's timing, read past its earlier fields.
void readTiming(Bits& b, AvcSps& sps) {
    if (b.u(1) && b.u(8) == 255)  // aspect ratio, extended SAR
        b.u(32);
    if (b.u(1))  // overscan info
        b.u(1);
    if (b.u(1)) {  // video signal type
        b.u(4);
        if (b.u(1))
            b.u(24);
    }
    if (b.u(1)) {  // chroma location
        b.ue();
        b.ue();
    }
    if (b.u(1)) {
        const uint32_t units = b.u(32), scale = b.u(32);
        if (b.ok() && units > 0 && scale > 0) {
            sps.tickUnits = units;
            sps.timeScale = scale;
        }
    }
}

// The size fields behind frame_mbs_only_flag, cropping applied.
void readSize(Bits& b, AvcSps& sps) {
    if (!sps.frameMbsOnly)
        b.u(1);  // mb_adaptive_frame_field_flag
    b.u(1);      // direct_8x8_inference_flag
    uint32_t crop[4] = {0, 0, 0, 0};
    if (b.u(1))
        for (uint32_t& c : crop)
            c = b.ue();
    if (!b.ok())
        return;
    const uint32_t chroma = sps.chromaFormat;
    const uint32_t fieldRows = sps.frameMbsOnly ? 1 : 2;
    const uint32_t cropX = chroma == 1 || chroma == 2 ? 2 : 1;
    // Crop offsets count in chroma steps, doubled vertically when fields are possible. For 4:2:0
    // with 34 map units, fieldRows 2 and a bottom crop of 2: 34 * 16 * 2 - 4 * 2 = 1080.
    const uint32_t cropY = (chroma == 1 ? 2 : 1) * fieldRows;
    const int64_t width = int64_t(sps.widthMbs) * 16 - int64_t(cropX) * (int64_t(crop[0]) + crop[1]);
    const int64_t height =
        int64_t(sps.heightMapUnits) * 16 * fieldRows - int64_t(cropY) * (int64_t(crop[2]) + crop[3]);
    if (width <= 0 || height <= 0 || width > UINT32_MAX || height > UINT32_MAX)
        return;
    sps.width = uint32_t(width);
    sps.height = uint32_t(height);
    sps.sizeRead = true;
    if (b.u(1))
        readTiming(b, sps);
    // A VUI that breaks off loses its timing, while the size stored above stays valid.
    if (!b.ok())
        sps.tickUnits = sps.timeScale = 0;
}

}  // namespace

bool readAvcSps(const uint8_t* unit, size_t n, AvcSps& sps) {
    sps = AvcSps();
    if (n < 4 || (unit[0] & 0x1F) != 7)
        return false;
    Bits b(unit + 1, n - 1);
    sps.profile = b.u(8);
    b.u(16);  // constraint flags, level
    b.ue();   // seq_parameter_set_id
    // Other profiles carry none of these fields, so chromaFormat keeps its default of 1.
    if (std::find(std::begin(kHighProfiles), std::end(kHighProfiles), sps.profile) != std::end(kHighProfiles)) {
        sps.chromaFormat = b.ue();
        if (sps.chromaFormat > 3)
            return false;
        if (sps.chromaFormat == 3)
            sps.separateColourPlane = b.u(1) != 0;
        b.ue();  // bit depths
        b.ue();
        b.u(1);
        if (b.u(1))  // scaling matrices
            for (int i = 0; i < (sps.chromaFormat == 3 ? 12 : 8) && b.ok(); ++i)
                if (b.u(1))
                    skipScalingList(b, i < 6 ? 16 : 64);
    }
    sps.log2MaxFrameNum = b.ue() + 4;
    sps.pocType = b.ue();
    if (sps.pocType == 0) {
        sps.log2MaxPocLsb = b.ue() + 4;
    } else if (sps.pocType == 1) {
        b.u(1);  // delta_pic_order_always_zero_flag
        b.se();  // offset_for_non_ref_pic
        b.se();  // offset_for_top_to_bottom_field
        const uint32_t cycle = b.ue();
        // Rejects a damaged count before it drives the loop.
        if (cycle > kMostPocCycle)
            return false;
        for (uint32_t i = 0; i < cycle && b.ok(); ++i)
            b.se();
    } else if (sps.pocType != 2) {
        return false;
    }
    b.ue();  // max_num_ref_frames
    b.u(1);  // gaps_in_frame_num_value_allowed_flag
    sps.widthMbs = b.ue() + 1;
    sps.heightMapUnits = b.ue() + 1;
    sps.frameMbsOnly = b.u(1) != 0;
    sps.orderRead = b.ok();
    if (!sps.orderRead)
        return false;
    // The outcome is not returned: callers must check sizeRead before using width and height.
    readSize(b, sps);
    return true;
}
