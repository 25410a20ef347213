#pragma once
// Quantization-table helpers for tests: the DQT segments of a JPEG, and JPEGs made by
// cjpeg in each DQT form (one table per segment as cjpeg writes them, or merged into
// one two- or three-table segment as many cameras write them).
#include <QByteArray>
#include <QString>
#include <vector>

namespace testsupport {

struct DqtSegment {
    int offset = 0;  // of the FF DB marker
    QByteArray bytes;  // marker to the end of the segment
};

// DQT segments of the first image's header (before its first SOS), in file order.
std::vector<DqtSegment> dqtSegments(const QByteArray& jpeg);
// Their tables' 64 values each, in file order.
std::vector<QByteArray> dqtTables(const QByteArray& jpeg);
// The file with every value of those tables zeroed, their segments and ids kept.
QByteArray withTablesZeroed(QByteArray jpeg);
// The DQT segments of every image in the file (thumbnails included), concatenated in file order.
QByteArray allDqtBytes(const QByteArray& jpeg);
// The file with its first `count` one-table DQT segments (adjacent, as cjpeg writes them)
// merged into one segment of `count` tables at the first one's place.
QByteArray mergeDqtSegments(const QByteArray& jpeg, int count);

// A cjpeg file of a small test picture at the quality: one table per DQT segment
// (tables = 2), or three tables (luminance, chrominance, chrominance through -qtables and
// -qslots 0,1,2). Merged into one segment when merged is set. Empty (and a test failure) when
// cjpeg fails.
QByteArray cjpegAt(int quality, int tables = 2, bool merged = false);

}  // namespace testsupport
