#pragma once
// The order in which H.264 pictures are shown, from their slice headers: the stream
// path's container gives each picture its composition offset from it, so B-frames play
// in order without the media tool having to parse the stream.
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
