#pragma once
// MPEG-1/MPEG-2 program-stream rebuild: the damaged file's first pack header, a system
// header when it lacks one, the sequence header of the header source (the sample, or
// the damaged file itself), then everything from the first group of pictures on. A file
// without PES packets gets a fixed sequence header with the source's picture size.
#include <QByteArray>
#include <QString>
#include <cstdint>

class ByteReader;
class QVideoRepairThread;

// What the header search keeps for the rebuild.
struct MpegHeaderSet {
    QByteArray systemHeaderFields;  // the 6 bytes after the system header's length field
    QByteArray sequenceHeader;      // start code, matrices and extensions, up to the GOP
    QByteArray pictureSize;         // the 3 size bytes of a sequence header (no-PES path)
    uint8_t frameRateCode = 5;      // no-PES path: from a surviving sequence header, else the source's
};

// hasPes: the damaged file holds audio or video PES start codes. source is the header
// source and sourceSize its size. True when the repaired file was written.
bool RepairMpegPs(QVideoRepairThread& t, bool hasPes, ByteReader& source, int64_t sourceSize);
// Writes the output from t.damagedFile and the kept headers.
bool RebuildMpegPs(QVideoRepairThread& t, const MpegHeaderSet& headers, bool hasPes);
