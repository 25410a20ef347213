#pragma once
// What an AVI's data chunks show of their streams when the header list is gone: the chunk
// ids, an H.264 picture size from the sequence parameter set the key pictures carry, the
// sound's kind from its frames, and the picture pace from the sound beside the pictures.
// The result is a stand-in header list the AVI rebuild reads its stream fields from.
#include <QByteArray>
#include <cstdint>

class ByteReader;

struct AviStreamShape {
    // Stream lists in file order as the header scan reads them: "strl", "strh", 56, the
    // stream header, "strf", its size and the format. The video list stands at 0.
    QByteArray lists;
    int64_t soundListAt = -1;  // where the sound's list begins, -1 when no sound was recognised
    int videoStream = 0;       // the stream numbers the chunk ids carry ("00dc", "01wb")
    int audioStream = 1;
    bool timingGuessed = false;  // neither the sound nor the stream's own timing gave the pace
};

// Reads the chunks from `from` on. False when no H.264 picture stream with its parameter
// sets shows there (nothing else can be shown without a header).
bool shapeAviFromChunks(ByteReader& d, int64_t from, AviStreamShape& shape);
