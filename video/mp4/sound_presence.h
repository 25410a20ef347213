#pragma once
// Whether bytes the scans could not place hold sound: asked when the sample has no sound
// track, so that a recording with sound is not rebuilt silent from it. Each test wants
// enough of a run that chance in picture data or zeros left by damage does not pass.
#include <cstddef>
#include <cstdint>

namespace soundpresence {

// 16-bit PCM in either byte order, mono or stereo: successive samples of a channel lie
// close together, as sound does and compressed data does not.
bool pcmAt(const uint8_t* b, size_t n);

// AMR frames (narrow- or wideband, as 3GP files store them, a header byte each) that
// follow one another from b: how many in the longest such run within n bytes of one band.
int amrFramesFrom(const uint8_t* b, size_t n);

// AMR frames of one mode that end exactly at b + n, walking back: how many.
int amrFramesBefore(const uint8_t* b, size_t n);

}  // namespace soundpresence
