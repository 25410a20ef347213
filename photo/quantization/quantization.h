#pragma once
// Recognises a damaged file's DQT tables among the built-in encoder and camera quality
// settings and supplies a complete replacement segment. Stateless; one per segment.
#include <cstdint>

class Quantization {
public:
    Quantization() = default;
    ~Quantization() = default;

    // Matches the DQT segment of gState.dqtSegmentLength bytes described by
    // gState.dqtPrefixes. On a match the segment stands in gState.dqtReplacement and
    // gState.dqtNoMatch is 0; otherwise dqtNoMatch stays 1 and the file keeps its own.
    // Returns the buffer filled, or a default.
    const uint8_t* MatchTables();
};
