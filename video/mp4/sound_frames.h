#pragma once
// Sound the stream paths carry besides AAC: IMA4 ADPCM, MPEG audio (MP3) and AC-3. Their
// frames lie in the media data as the sample's sound entry describes them: IMA4 in packets
// of 64 samples, 34 bytes a channel, with nothing that marks where one begins; MPEG audio
// and AC-3 behind sync words whose headers give each frame's length. A frame of the
// damaged file is one of the recording's when the fields its whole stream shares (rate,
// layer, channel layout) are the sample's first frame's.
#include <QByteArray>
#include <cstddef>
#include <cstdint>

namespace soundframes {

enum class Codec { Aac, Ima4, MpegAudio, Ac3 };

struct Format {
    Codec codec = Codec::Aac;
    int channels = 0;         // IMA4: the entry's; the others: their first frame's
    int rate = 0;             // samples a second
    uint32_t frameSamples = 1024;
    uint32_t header = 0;      // the sample's first frame's header (MPEG audio, AC-3)
    bool usable() const;      // a codec other than AAC with what its frames need
};

// The codec a sound sample entry names: "ima4"; ".mp3", "ms\0U" or "mp4a" whose decoder
// config names MPEG-1/2 audio (object types 0x69, 0x6B); "ac-3". Aac for anything else.
// stsd: the whole 'stsd' box.
Codec codecOf(const QByteArray& entryType, const uint8_t* stsd, size_t n);

// The format of the stream whose first frame begins at first (n bytes readable; the
// frame's whole header, 8 bytes, for MPEG audio and AC-3). channels: the sample entry's.
// Unusable when the frame's header does not read as the codec's.
Format formatOf(Codec codec, int channels, const uint8_t* first, size_t n);

// The length of a frame of the format at b, within n bytes: 0 when none begins there or it
// does not end within them.
uint32_t frameLength(const Format& f, const uint8_t* b, size_t n);

}  // namespace soundframes
