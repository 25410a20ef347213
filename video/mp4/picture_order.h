#pragma once
// The order in which H.264 and HEVC pictures are shown, from their slice headers: the
// stream path's container gives each picture its composition offset from it, so B-frames
// play in order without the media tool having to parse the stream.
#include <cstddef>
#include <cstdint>

// What a sequence parameter set says about reading picture order from a slice header.
struct AvcOrderRules {
    bool usable = false;  // progressive frames, picture order of type 0 or 2
    uint32_t pocType = 0;
    uint32_t log2MaxFrameNum = 0;
    uint32_t log2MaxPocLsb = 0;
    bool separateColourPlane = false;
};

// unit: the SPS unit, NAL header first.
AvcOrderRules readAvcOrderRules(const uint8_t* unit, size_t n);

// Picture order counts of the pictures in decode order; an IDR starts a new count.
class AvcPictureOrder {
public:
    explicit AvcPictureOrder(const AvcOrderRules& rules) : rules_(rules) {}
    // The count of the picture whose first slice (NAL header first) is unit. Without a
    // readable header, or when the stream has no reordering, the picture follows the one
    // before it.
    int64_t next(const uint8_t* unit, size_t n);

private:
    AvcOrderRules rules_;
    int64_t prevMsb_ = 0;
    int64_t prevLsb_ = 0;
    int64_t last_ = -1;
};

// What an HEVC sequence parameter set and its picture parameter sets say about reading
// picture order from the first slice of a picture.
struct HevcOrderRules {
    bool usable = false;
    uint32_t log2MaxPocLsb = 0;
    bool separateColourPlane = false;
    // Per picture parameter set id: the fields ahead of slice_pic_order_cnt_lsb.
    struct PictureSet {
        bool known = false;
        bool outputFlagPresent = false;
        uint8_t extraSliceHeaderBits = 0;
    };
    PictureSet pictureSets[64];
};

// sps and pps: the units, NAL header first. Each picture parameter set read adds to the rules.
HevcOrderRules readHevcOrderRules(const uint8_t* sps, size_t n);
void addHevcPictureSet(HevcOrderRules& rules, const uint8_t* pps, size_t n);

// Picture order counts of HEVC pictures in decode order; an IDR or BLA picture, and the
// first picture, start a new count.
class HevcPictureOrder {
public:
    explicit HevcPictureOrder(const HevcOrderRules& rules) : rules_(rules) {}
    // The count of the picture whose first slice segment (NAL header first) is unit; the
    // one after the last when the header cannot be read.
    int64_t next(const uint8_t* unit, size_t n);

private:
    HevcOrderRules rules_;
    int64_t prevTid0_ = 0;  // the count of the last picture of the lowest temporal layer that others refer to
    int64_t last_ = -1;
    bool started_ = false;
};
