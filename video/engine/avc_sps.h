#pragma once
// What an H.264 sequence parameter set says: the fields the picture-order reader and the
// picture-size reader need, read once by one parser.
#include <cstddef>
#include <cstdint>

struct AvcSps {
    uint32_t profile = 0;
    uint32_t chromaFormat = 1;
    bool separateColourPlane = false;
    uint32_t log2MaxFrameNum = 0;
    uint32_t pocType = 0;
    uint32_t log2MaxPocLsb = 0;  // picture-order type 0 only
    bool frameMbsOnly = true;
    // True when every field up to frame_mbs_only_flag read.
    bool orderRead = false;
    // True when the picture size (cropping applied) read too; width and height are then set.
    bool sizeRead = false;
    uint32_t widthMbs = 0, heightMapUnits = 0;
    uint32_t width = 0, height = 0;
    // The VUI's timing; 0 when it states none or does not read.
    uint32_t tickUnits = 0, timeScale = 0;
};

// unit: the SPS unit, NAL header first, n bytes of it (the first 256 are read). False when
// it is no SPS or its fields up to frame_mbs_only_flag do not read.
bool readAvcSps(const uint8_t* unit, size_t n, AvcSps& sps);
