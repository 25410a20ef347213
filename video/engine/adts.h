#pragma once
// ADTS headers for the AAC frames the stream paths cut out of damaged data, so that the
// media tool can read "audio.aac" as a plain ADTS stream (ISO/IEC 13818-7 / 14496-3,
// no CRC, AAC LC).
#include <QString>
#include <cstddef>
#include <cstdint>
#include <array>
#include <map>

// Sampling rate (Hz) -> 4-bit sampling_frequency_index as "0"/"1" text; the 13 defined rates.
// The 13 sampling rates an AAC stream can name by index, in index order.
const std::array<int, 13>& aacSampleRates();
const std::map<int, QString>& aacSampleRateBits();

// Largest frame payload whose header length (n + 7) still fits the 13-bit field.
constexpr uint32_t kMaxAdtsPayload = 8184;

// True when audioSampleRate and audioChannelCount can be carried by an ADTS header.
bool adtsParametersValid();

// Builds the header for a frame of n bytes into adtsHeaderBytes from audioSampleRate
// and audioChannelCount. Returns false (and leaves adtsHeaderBytes alone) when those
// parameters cannot be expressed or n is above kMaxAdtsPayload.
bool BuildAdtsHeader(uint32_t n);

// Base-2 digits of value, most significant first, zero-padded on the left to width; never cut.
QString ToBinaryString(int64_t value, int width);
// "0"/"1" text -> upper-case hex digits, a blank after every second digit except at the end.
QString BuildBitStringHexMap(const QString& bits);

// Where an AAC frame (a raw data block of AAC LC) can begin: its first element (after at
// most one fill element) is the one the channel layout starts with (a single channel for
// mono, a channel pair for stereo), with instance tag 0, and its stream info keeps the
// rules (reserved bit clear, no more scale-factor bands than a window has, no prediction).
// key() packs that layout without the gain, so frames can be compared with the sample's;
// kNone where no frame can begin.
class AacFrameStart {
public:
    static constexpr uint32_t kNone = 0xFFFFFFFFu;
    // What key() reads at most: a fill element of up to 269 bytes and the element behind it.
    static constexpr size_t kBytes = 288;
    explicit AacFrameStart(int channels) : channels_(channels) {}
    // b: at least kBytes readable bytes.
    uint32_t key(const uint8_t* b) const;

private:
    int channels_;
};

// The length in bytes of the AAC LC raw data block at b: its elements, in the order the
// channel configuration (1 to 7) lays them out, with data and fill elements between them,
// parse element by element, spectral data included, to the END element within n bytes.
// 0 when they do not: the bytes are no whole frame, or more than one. sampleRate picks
// the scale-factor bands (one of aacSampleRates()).
size_t aacBlockLength(const uint8_t* b, size_t n, int channelConfiguration, int sampleRate);
