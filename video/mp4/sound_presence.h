#pragma once
// Whether bytes the scans could not place hold sound: asked when the sample has no sound
// track, so that a recording with sound is not rebuilt silent from it. Each test wants
// enough of a run that chance in picture data or zeros left by damage does not pass.
#include <cstddef>
#include <cstdint>

namespace soundpresence {

// AMR frames as 3GP files store them: a header byte (frame type in bits 6..3, the quality
// bit in bit 2) and the frame's bits, the last byte padded with zeros. Frame types run
// 0..15 in both bands; the speech modes, the silence descriptor and "no data" are frames.
constexpr int kAmrFrameTypes = 16;
constexpr int kAmrNoData = 15;
constexpr uint8_t amrHeader(int type) { return uint8_t(type << 3 | 0x04); }
// The frame's length in bytes, header included; 0 for a type no frame of the band has.
uint32_t amrFrameBytes(int type, bool wideband);
// The zero bits that pad the frame's last byte.
int amrPaddingBits(int type, bool wideband);
// The type of the band's silence descriptor; the types below it are its speech modes.
constexpr int amrSilenceType(bool wideband) { return wideband ? 9 : 8; }

// 16-bit PCM in either byte order, mono or stereo: successive samples of a channel lie
// close together, as sound does and compressed data does not.
bool pcmAt(const uint8_t* b, size_t n);

// AMR frames (narrow- or wideband, as 3GP files store them, a header byte each) that
// follow one another from b: how many in the longest such run within n bytes of one band.
int amrFramesFrom(const uint8_t* b, size_t n);

// AMR frames of one mode that end exactly at b + n, walking back: how many.
int amrFramesBefore(const uint8_t* b, size_t n);

}  // namespace soundpresence
