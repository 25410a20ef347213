#pragma once
// Frame scanners for the codecs whose frames carry their own markers: Motion-JPEG (with
// the AAC or PCM sound between frames), MPEG-4 Visual / H.263 (with the AMR or AAC sound
// between pictures) and ProRes (with the PCM runs or AAC frames between frames). Each walks
// the damaged file (damagedFile) from its first byte and writes one scan-log line per frame for
// RebuildMoovFromLog; from the sample only its sound description is used (and, for AAC
// ahead of MPEG-4 pictures, how its frames begin). Each returns true when it logged at
// least one video frame.
#include "common/byte_reader.h"
#include "common/iso_box.h"

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <utility>

class QVideoRepairThread;

bool ScanMjpegFrames(QVideoRepairThread& t);
bool ScanMpeg4Frames(QVideoRepairThread& t);
bool ScanProResFrames(QVideoRepairThread& t);

// Logs the AAC frames that follow each other from `from`, each as long as its own syntax
// says, up to `to` or the first bytes that are no whole frame; returns where they end.
uint64_t logAacFrames(QVideoRepairThread& t, ByteReader& in, uint64_t from, uint64_t to, std::pair<int, int> config);

// The position just after the box whose type field is at pos (size field at pos - 4, a
// 64-bit size after the type when it reads 1), or 0 when that size cannot be right: a
// box cut by the end of the file, one too small to hold its own header, or one whose
// size of 0 says only that it runs to the end.
inline uint64_t intactBoxEnd(ByteReader& in, uint64_t pos, uint64_t fileEnd) {
    if (pos < 4 || pos > uint64_t(INT64_MAX))
        return 0;
    const IsoBox box = readBoxHeader(in, int64_t(pos - 4), int64_t(std::min<uint64_t>(fileEnd, INT64_MAX)));
    return box.ok() && !box.toEnd && !box.cut ? uint64_t(box.end) : 0;
}
