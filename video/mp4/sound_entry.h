#pragma once
// Where the fields of a QuickTime/ISO sound sample entry lie, counted from the entry's
// first byte (its size field). Versions 0 and 1 state channels and sample size in 16-bit
// fields; version 2 in 32-bit fields further on, with the format's flags behind them.
namespace soundentry {

// The first entry of an 'stsd' box: behind the box header, version and flags, entry count.
constexpr int kFirstEntry = 16;

constexpr int kVersion = 16;     // 16 bits
constexpr int kChannels = 24;    // 16 bits, versions 0 and 1
constexpr int kSampleSize = 26;  // 16 bits: bits per sample, versions 0 and 1
constexpr int kSampleRate = 32;  // 16.16 fixed point; its integer part first

// Version 2: each a 32-bit field.
constexpr int kV2Version = 2;
constexpr int kV2Channels = 48;
constexpr int kV2BitsPerChannel = 56;
constexpr int kV2FormatFlags = 60;

}  // namespace soundentry
