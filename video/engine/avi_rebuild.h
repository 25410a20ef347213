#pragma once
// AVI/DIVX rebuild: a fresh RIFF AVI in the work folder, with a new header list whose
// stream fields come from the damaged file or from the sample, every audio and video
// chunk still found in the damaged data, and a new idx1 index.
#include <cstdint>
#include "video/engine/rebuilt_output.h"

class ByteReader;
class OutputFile;
class QVideoRepairThread;

// Where the header scan found the stream fields, as byte offsets in the header source
// (the damaged file or the sample); sizes are the strf chunk sizes.
struct AviHeaderInfo {
    int64_t videoHandlerPos = 0;
    int64_t videoRatePos = 0;
    int64_t videoBufferPos = 0;
    int64_t videoFramePos = 0;
    uint32_t videoFormatSize = 0;
    int64_t videoFormatPos = 0;
    int64_t videoPictureSizePos = 0;
    int64_t videoFormatRestPos = 0;
    int64_t audioHandlerPos = 0;
    int64_t audioBufferPos = 0;
    uint32_t audioFormatSize = 0;
    int64_t audioFormatPos = 0;
    // Stream numbers in the source's header list, which name its data chunks ("00dc",
    // "01wb"): video first is the common order, audio first happens.
    int videoStream = 0;
    int audioStream = 1;
    // AAC LC sound as its AudioSpecificConfig in the audio format names it, whose frames
    // are judged by parsing them; 0 for any other sound.
    int aacChannels = 0;
    int aacRate = 0;
    // Plain PCM sound's block size (a sample of every channel); 0 for any other sound. A
    // cut file's last sound chunk keeps its whole blocks.
    uint32_t pcmBlockAlign = 0;
    // The video format's compression code (four characters, file order): which pictures
    // stand alone, for the index's key flags.
    char videoCodec[4] = {0, 0, 0, 0};
    // Bytes of the length before each H.264 unit where the format carries an avcC (a stream
    // remuxed from MP4 keeps that framing); 0 for units behind start codes.
    uint32_t avcLengthSize = 0;
    // The pace of the streams as the header source states it, for the empty picture chunks
    // the walk keeps: seconds a picture, and the sound's bytes a second (0 where unstated).
    double picturePeriod = 0;
    uint32_t soundBytesPerSecond = 0;
};

// Counters of the chunk scan.
struct AviChunkTotals {
    uint32_t audioChunkCount = 0;
    uint32_t videoChunkCount = 0;
    uint64_t audioByteTotal = 0;   // sum of size + 8 (+1 pad) over the audio chunks
    uint64_t audioDataBytes = 0;   // sum of the audio chunks' sizes: what the sound holds
    uint64_t moviSize = 4;         // the "movi" type code plus every accepted chunk
    uint32_t emptyPictureChunks = 0, emptySoundChunks = 0;  // accepted chunks without data
    // What the output lacks of the damaged data: chunks that do not decode, with the
    // stretches between chunks that hold none (pictures, unless they were sound chunks).
    uint64_t pictureBytesLeftOut = 0, soundBytesLeftOut = 0;
    uint64_t picturesLeftOut = 0, soundFramesLeftOut = 0;
    // The file ends inside a chunk (or in damage), not at a chunk's end or the index.
    bool torn = false;
};

// Rebuild from the damaged file's own headers. True when the repaired file was written.
bool RepairAvi(QVideoRepairThread& t, bool hasAudio);
// The same with the header fields taken from the sample (t.referenceFile), which is
// closed afterwards.
bool RepairAviWithReference(QVideoRepairThread& t, bool hasAudio);
// The chunk scan over t.damagedFile: writes "Index.avi" and one scan-log line per chunk.
// The chunk ids looked for follow the stream numbers of info; the index names them as the
// rebuilt header numbers the streams (video 0, audio 1). False when stopped or when the
// index work file could not be written.
bool IndexAviChunks(QVideoRepairThread& t, AviChunkTotals& totals, const AviHeaderInfo& info = AviHeaderInfo());
// Writes the output from the header source(s), the scan log and "Index.avi". Each of the
// four flags picks the header source of one group of fields: true = the damaged file.
bool RebuildAvi(QVideoRepairThread& t, const AviHeaderInfo& info, const AviChunkTotals& totals, bool hasAudio,
                bool videoFormatFromDamaged, bool videoHeaderFromDamaged, bool audioHeaderFromDamaged,
                bool audioFormatFromDamaged);
