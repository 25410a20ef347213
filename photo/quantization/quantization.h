#pragma once
// Recognises a damaged file's DQT tables among the built-in encoder and camera quality
// settings and supplies a complete replacement segment. Stateless; one per segment.
//
// Everything goes through gState: dqtSegmentLength (the form: 67, 132 or 197),
// dqtPrefixes (the first 25 values of the file's tables 0, 1, 2), the prefix-filled
// flags and dqtSingleTableCount in, dqtNoMatch and dqtReplacement out.
#include <cstdint>

class Quantization {
public:
    Quantization() = default;
    virtual ~Quantization() = default;

    // Completes missing prefixes, then asks the family of the first value of prefix 0
    // for compared lengths 25 down to 1. On a match the segment stands in
    // gState.dqtReplacement and gState.dqtNoMatch is 0; otherwise dqtNoMatch stays 1 and
    // the file keeps its own. Returns the buffer of the form, or the one-table buffer.
    const uint8_t* MatchTables();

    // The prefix completion alone (the first step of MatchTables).
    static void CompletePrefixes();
};

// The template families, one per range of first values (the dispatcher's routing table
// says which). Each MatchTables(n) is one pass of the shared matcher at compared length n.
class Quantization_StandardTables {
public:
    Quantization_StandardTables() = default;
    virtual ~Quantization_StandardTables() = default;
    void MatchTables(int n);
};

class Quantization_standard_02 {
public:
    Quantization_standard_02() = default;
    virtual ~Quantization_standard_02() = default;
    void MatchTables(int n);
};

class Quantization_standard_15_21_50_others {
public:
    Quantization_standard_15_21_50_others() = default;
    virtual ~Quantization_standard_15_21_50_others() = default;
    void MatchTables(int n);
};

class Quantization_standard_3_4_5 {
public:
    Quantization_standard_3_4_5() = default;
    virtual ~Quantization_standard_3_4_5() = default;
    void MatchTables(int n);
};

class Quantization_standard_6_8_9_10_12 {
public:
    Quantization_standard_6_8_9_10_12() = default;
    virtual ~Quantization_standard_6_8_9_10_12() = default;
    void MatchTables(int n);
};
