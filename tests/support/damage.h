#pragma once
// Damage a copy of a healthy file the way real failures do: cut transfers (truncate),
// dead sectors (zero a range), lost index boxes (cut a box), garbage written in.
#include <QByteArray>
#include <QString>
#include <cstdint>

namespace testsupport {

// Copies src to dst (replacing dst); returns false on failure.
bool copyFile(const QString& src, const QString& dst);
bool truncateFile(const QString& path, int64_t newSize);
bool zeroRange(const QString& path, int64_t offset, int64_t length);
// Points the video track's chunks first, first + step, ... at the movie box: an index that
// points into itself, whose pictures there are noise to the decoder.
bool pointChunksAtMovieBox(const QString& path, int first, int step);
bool insertBytes(const QString& path, int64_t offset, const QByteArray& bytes);
bool removeRange(const QString& path, int64_t offset, int64_t length);
// Position and size of the first top-level ISO box of the given type; -1 when absent.
struct BoxSpan { int64_t offset = -1; int64_t size = 0; };
BoxSpan findTopLevelBox(const QString& path, const char* fourcc);
// Removes the first top-level box of that type ("moov"); false when there is none.
bool cutTopLevelBox(const QString& path, const char* fourcc);
// Truncates just before the first top-level box of that type.
bool truncateBeforeBox(const QString& path, const char* fourcc);
// Rewrites an H.264 or HEVC MP4 (moov at the end, one video track with avcC or hvcC) to
// frame its units with `bytes`-long lengths (1 or 2), as some encoders write them: each
// video sample's length prefixes, the codec description's length size, the sample sizes,
// the chunk offsets and the mdat size. False when a unit does not fit the new length or
// the file is another shape.
bool setNalLengthSize(const QString& path, int bytes);
// Deterministic garbage.
QByteArray garbage(int size, uint32_t seed);

}  // namespace testsupport
