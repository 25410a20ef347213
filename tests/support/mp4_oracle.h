#pragma once
// An independent reading of a healthy ISO media file's box tree, for checking what the
// engine finds: each track's codec, time scale, sample description and, from its own
// sample tables (stsz, stsc, stco/co64), where every sample lies. From that the tests
// write "oracle" scan logs: what a perfect frame scanner would have logged.
#include <QByteArray>
#include <QString>
#include <QVector>
#include <cstdint>

namespace testsupport {

struct OracleSample {
    bool video = true;
    uint64_t offset = 0;
    uint32_t size = 0;
};

struct OracleTrack {
    QByteArray handler;       // "vide", "soun", ...
    QByteArray codec;         // first sample entry's type: "avc1", "mp4a", "sowt", ...
    uint32_t timescale = 0;
    uint32_t width = 0;       // tkhd integer width/height
    uint32_t height = 0;
    uint32_t stsdSize = 0;
    QVector<OracleSample> samples;  // in decode order
};

struct OracleMovie {
    bool ok = false;
    int64_t moovOffset = -1;   // offset of the moov box (its size field)
    uint32_t moovSize = 0;
    int64_t mvhdTypeOffset = -1;  // offset of the "mvhd" type field
    QVector<OracleTrack> tracks;

    const OracleTrack* track(const char* handler) const;
    // Video and sound samples of the first video and sound track, in file order.
    QVector<OracleSample> samplesInFileOrder() const;
};

OracleMovie readMovie(const QString& path);

}  // namespace testsupport
