/*
 * Gives each H.264 or HEVC picture an order number by rebuilding the full picture order count from
 * the few low bits its slice header carries. Parameter sets are first reduced to rules: the field
 * widths and flags needed to reach those bits. For HEVC the sequence set comes first, since it
 * yields fresh rules to which the picture sets are then added. next() expects one call per
 * picture, in decoding order, because each count builds on an earlier one. A header that can't be
 * followed gets the last number plus one.
 */
#include "video/mp4/picture_order.h"

#include "video/engine/avc_sps.h"
#include "video/engine/nal_bits.h"

#include <algorithm>
#include <array>

namespace {

using nalbits::Bits;

}  // namespace

AvcOrderRules readAvcOrderRules(const uint8_t* unit, size_t n) {
    AvcOrderRules r;
    AvcSps sps;
    if (!readAvcSps(unit, n, sps))
        return r;
    r.pocType = sps.pocType;
    r.separateColourPlane = sps.separateColourPlane;
    if (sps.pocType == 1)
        return r;  // type 1 is not followed
    r.log2MaxPocLsb = sps.log2MaxPocLsb;
    r.log2MaxFrameNum = sps.log2MaxFrameNum;
    // next() reads no field flags after frame_num, so only frame-only streams qualify. Type 2
    // carries no low bits, so their width matters for type 0 alone.
    r.usable = sps.frameMbsOnly && sps.log2MaxFrameNum <= 16 && (sps.pocType != 0 || sps.log2MaxPocLsb <= 16);
    return r;
}

int64_t AvcPictureOrder::next(const uint8_t* unit, size_t n) {
    const int64_t following = last_ + 1;
    if (!rules_.usable || rules_.pocType != 0 || n < 2) {
        last_ = following;
        return last_;
    }
    const bool idr = (unit[0] & 0x1F) == 5;
    const bool reference = (unit[0] & 0x60) != 0;
    Bits b(unit + 1, std::min<size_t>(n - 1, 64));
    b.ue();  // first_mb_in_slice
    b.ue();  // slice_type
    b.ue();  // pic_parameter_set_id
    if (rules_.separateColourPlane)
        b.u(2);
    b.u(rules_.log2MaxFrameNum);
    if (idr)
        b.ue();  // idr_pic_id
    const int64_t lsb = b.u(rules_.log2MaxPocLsb);
    // Nothing but last_ changes before this check, so a cut-off header leaves the anchor for later
    // pictures intact.
    if (!b.ok()) {
        last_ = following;
        return last_;
    }
    if (idr)
        prevMsb_ = prevLsb_ = 0;
    // The low bits wrap at max, and a jump of half the range or more downwards counts as a wrap.
    // With max 16, previous 14 and now 2, the drop of 12 adds 16 and gives 18; a following 15 is
    // 13 above 2, so it falls back to 15.
    const int64_t max = int64_t(1) << rules_.log2MaxPocLsb;
    int64_t msb = prevMsb_;
    if (lsb < prevLsb_ && prevLsb_ - lsb >= max / 2)
        msb += max;
    else if (lsb > prevLsb_ && lsb - prevLsb_ > max / 2)
        msb -= max;
    // Other pictures never refer to a non-reference picture, so it must not become the base for
    // the next count.
    if (reference) {
        prevMsb_ = msb;
        prevLsb_ = lsb;
    }
    last_ = msb + lsb;
    return last_;
}

HevcOrderRules readHevcOrderRules(const uint8_t* unit, size_t n) {
    HevcOrderRules r;
    if (n < 4 || ((unit[0] >> 1) & 0x3F) != 33)
        return r;
    Bits b(unit + 2, n - 2);
    b.u(4);  // sps_video_parameter_set_id
    const uint32_t subLayers = b.u(3);
    b.u(1);
    // profile_tier_level: the general part, then per sub-layer flags and fields.
    b.u(32);
    b.u(32);
    b.u(32);
    bool profile[8] = {}, level[8] = {};
    for (uint32_t i = 0; i < subLayers; ++i) {
        profile[i] = b.u(1) != 0;
        level[i] = b.u(1) != 0;
    }
    // Once there is a sub-layer, the flag pairs are padded to eight: with 2 sub-layers, 6 more
    // pairs are skipped. Without this every later field would be misread.
    if (subLayers > 0)
        for (uint32_t i = subLayers; i < 8; ++i)
            b.u(2);
    for (uint32_t i = 0; i < subLayers; ++i) {
        if (profile[i]) {
            b.u(32);
            b.u(32);
            b.u(24);
        }
        if (level[i])
            b.u(8);
    }
    b.ue();  // sps_seq_parameter_set_id
    if (b.ue() == 3)  // chroma_format_idc
        r.separateColourPlane = b.u(1) != 0;
    b.ue();  // width and height
    b.ue();
    if (b.u(1))  // conformance window
        for (int i = 0; i < 4; ++i)
            b.ue();
    b.ue();  // bit depths
    b.ue();
    r.log2MaxPocLsb = b.ue() + 4;
    r.usable = b.ok() && r.log2MaxPocLsb <= 16;
    return r;
}

void addHevcPictureSet(HevcOrderRules& rules, const uint8_t* unit, size_t n) {
    if (n < 3 || ((unit[0] >> 1) & 0x3F) != 34)
        return;
    Bits b(unit + 2, n - 2);
    const uint32_t id = b.ue();
    b.ue();  // pps_seq_parameter_set_id
    b.u(1);  // dependent_slice_segments_enabled_flag: never read in a picture's first segment
    const bool outputFlag = b.u(1) != 0;
    const uint32_t extraBits = b.u(3);
    // A truncated set changes nothing, and the limit keeps id inside the table; a repeated id
    // replaces the earlier entry.
    if (!b.ok() || id >= 64)
        return;
    rules.pictureSets[id] = {true, outputFlag, static_cast<uint8_t>(extraBits)};
}

int64_t HevcPictureOrder::next(const uint8_t* unit, size_t n) {
    auto following = [this] { return ++last_; };
    if (!rules_.usable || n < 3)
        return following();
    const int type = (unit[0] >> 1) & 0x3F;
    const int temporalId = (unit[1] & 0x07) - 1;
    const bool irap = type >= 16 && type <= 23;
    const bool idr = type == 19 || type == 20;
    Bits b(unit + 2, std::min<size_t>(n - 2, 64));
    b.u(1);  // first_slice_segment_in_pic_flag
    if (irap)
        b.u(1);  // no_output_of_prior_pics_flag
    const uint32_t ppsId = b.ue();
    // The picture set tells how many bits precede the low bits, so without it their position is
    // unknown. Falling back moves last_ but not prevTid0_.
    if (!b.ok() || ppsId >= 64 || !rules_.pictureSets[ppsId].known)
        return following();
    const HevcOrderRules::PictureSet& pps = rules_.pictureSets[ppsId];
    b.u(pps.extraSliceHeaderBits);
    b.ue();  // slice_type
    if (pps.outputFlagPresent)
        b.u(1);
    if (rules_.separateColourPlane)
        b.u(2);
    const int64_t lsb = idr ? 0 : b.u(rules_.log2MaxPocLsb);
    if (!b.ok())
        return following();
    // IDR and BLA pictures restart the count, and so does the picture a stream begins
    // with; a CRA picture later on continues it.
    int64_t msb = 0;
    if (!(idr || (type >= 16 && type <= 18) || !started_)) {
        const int64_t max = int64_t(1) << rules_.log2MaxPocLsb;
        // Splits the anchor into low and high parts: with max 16, 30 gives 14 and 16, so low bits
        // of 1 yield 33. Negative anchors work too: -3 gives 13 and -16.
        const int64_t prevLsb = prevTid0_ & (max - 1);
        const int64_t prevMsb = prevTid0_ - prevLsb;
        msb = prevMsb;
        if (lsb < prevLsb && prevLsb - lsb >= max / 2)
            msb += max;
        else if (lsb > prevLsb && lsb - prevLsb > max / 2)
            msb -= max;
    }
    started_ = true;
    last_ = msb + lsb;
    // Leading pictures (RADL, RASL) and sub-layer non-reference pictures never anchor the count.
    const bool subLayerNonReference = type <= 14 && type % 2 == 0;
    // Pictures of higher temporal layers may be dropped from a stream, so only layer 0 can serve
    // as anchor.
    if (temporalId == 0 && !(type >= 6 && type <= 9) && !subLayerNonReference)
        prevTid0_ = last_;
    return last_;
}
