#pragma once
// Working state of the H.264/HEVC stream paths for the file in work: where the walks of
// the sample stand and what they learned. Owned by the repair thread (`stream`); the
// chain head resets it per file.
#include <cstdint>

struct StreamPathState {
    bool inVideoTrack = false;    // the moov scan is inside a track whose media header is "vmhd"
    bool inSoundTrack = false;    // ... whose media header is "smhd"
    // The sample's audio cannot be framed as ADTS (rate outside the 13 AAC rates or more
    // than 7 channels): the file was muxed without its sound.
    bool audioDropped = false;
};
