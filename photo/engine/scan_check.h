#pragma once
// The strict proof of a JPEG rebuilt around tables it did not carry: libjpeg decodes the
// whole scan, and every corrupt-data warning it gives counts against the picture. A
// sample from another camera gives noise that Qt still "loads"; its scan, read with the
// wrong tables or frame, ends early, runs over, or hits codes no table holds.
//
// One file a job: the proof and its guards in scan_check.cpp, the rows a cut photo keeps
// (copyPlainCut, writeSurvivingRows) in cut_rows.cpp, the search for the main picture and
// the checks that a rebuild starts with it in main_frame.cpp.
#include "common/byte_reader.h"
#include "photo/engine/data_end_index.h"

#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace scancheck {

// What a frame header fixes about the scan: size, components and their sampling.
struct Frame {
    int width = 0;
    int height = 0;
    int components = 0;
    std::array<uint8_t, 4> sampling{};  // H << 4 | V per component
    bool operator==(const Frame& o) const {
        return width == o.width && height == o.height && components == o.components && sampling == o.sampling;
    }
    bool operator!=(const Frame& o) const { return !(*this == o); }
};

struct Result {
    bool decoded = false;  // libjpeg read the header and the scan to its end without an error
    int warnings = 0;      // corrupt-data warnings on the way
    // Rows of a sequential scan that decoded before its first warning or a zeroed stretch
    // of its data, which decodes without one (all of them when there was neither; 0 for
    // a progressive scan that warned).
    int rowsBeforeDamage = 0;
    // It decoded, and nothing was wrong before the file ended inside its data: it was
    // only cut short. (A damage that the code reads past ends at the end of image instead.)
    bool onlyCut = false;
    // It decoded, and nothing was wrong before its data ended, at the file's end or at an end
    // of image: onlyCut, or damage read past into the end of image.
    bool cleanToEnd = false;
    // A zeroed stretch of a sequential scan's data came before any warning: what is wrong
    // is a hole in the data, not the tables it was read with.
    bool holeFirst = false;
    Frame frame;
    // How the blocks of a sequential scan read as a decoder shows them: per MCU in scan order
    // and per component, its first block's brightness (eight times its level above mid-grey,
    // as far as 8-bit samples show it), mcusAcross to a row of MCUs of mcuHeight pixel rows.
    // Empty for a progressive file, one of several scans, a frame of more MCUs than any
    // camera writes, or one that did not decode.
    std::vector<int16_t> levels;
    int64_t mcusAcross = 0;
    int mcuHeight = 8;
    // For a file of one scan, the first pixel row of the first row of MCUs holding a
    // coefficient no encoder of 8-bit samples writes (beyond what the transform can give under
    // its table): flipped bits the code read as other blocks without a fault. -1 where there
    // is none.
    int firstImplausibleRow = -1;
    // For a sequential scan with restart markers that decoded without a warning, its rows in
    // intervals whose code does not read in step up to their markers (bits read as data that
    // the encoder never wrote: a stuffed pair a transfer inserted), which a decoder passes
    // without a warning. The first such pixel row, -1 for none, and how many rows.
    int firstRowOutOfStep = -1;
    int rowsOutOfStep = 0;
    // The scan sets a restart interval: a decoder reading out of step is back in step, and
    // its brightness with it, at the next marker. Without one, a brightness carried off stays
    // off to the scan's end.
    bool restarts = false;
    bool clean() const { return decoded && warnings == 0; }
};

// Decodes the file at path (an eighth of the size: every entropy-coded bit is still
// read). A frame of more than maxPixels is refused before anything is allocated for it.
// The decoder's messages go to the run log, never to the terminal. A healthy scan is read
// in `pieces` side by side (0: as many as pay on this machine; 1: libjpeg alone) with the
// same answer.
Result decode(const QString& path, int64_t maxPixels, int pieces = 0);

// One component's quantized coefficients as the scan holds them (tables not applied):
// 64 per block in natural (row by row) order, blocks row by row.
struct Plane {
    int widthInBlocks = 0;
    int heightInBlocks = 0;
    int h = 1, v = 1;    // sampling factors
    int quantTable = 0;  // the table id the frame gives the component
    std::vector<int16_t> blocks;
    const int16_t* block(int x, int y) const { return blocks.data() + (size_t(y) * size_t(widthInBlocks) + size_t(x)) * 64; }
};

// The tables of a file, natural order; an id the file does not define is all zero.
using QuantTables = std::array<std::array<uint16_t, 64>, 4>;

struct Coefficients {
    Result read;  // how the scan read: to its end, and with how many warnings
    std::vector<Plane> planes;
    QuantTables quant{};
};

// Reads the scan of the baseline JPEG at path into its coefficients, without the
// transform: what grading a guessed header needs. None when the header does not read or
// the frame exceeds maxPixels.
std::optional<Coefficients> readCoefficients(const QString& path, int64_t maxPixels);

// A scan that ends before its last row (a cut file) leaves a picture that every viewer
// warns about. When the scan of the JPEG at path does, its rows that were read in full
// are written to outPath, re-encoded from their coefficients (no loss) with a proper end,
// and the answer is true. False, and nothing written, when the scan is whole, nothing
// survives, or the file cannot be read. keptRows, when given, receives the rows written
// whole: a progressive or component-by-component file keeps its full height, and only
// the rows above where its data ended hold all of it that came before the end.
bool writeSurvivingRows(const QString& path, const QString& outPath, int64_t maxPixels, int* keptRows = nullptr);

// The rows a trim to `kept` whole rows leaves lost: those it cut off and, where a zeroed
// stretch came first, every row from it down (the code after it decodes, but from wherever
// it fell back into step: those rows are not the photo's).
inline int rowsLostAfterTrim(const Result& check, int kept) {
    const int whole = check.holeFirst ? std::min(kept, check.rowsBeforeDamage) : kept;
    return std::max(0, check.frame.height - whole);
}

// A photo whose sequential scan was only cut short, with no stretch in it that may be
// damage, keeps its whole rows as they are coded: they are copied to outPath after one walk
// over the code, and no decode is needed to judge it. The photo's height and the rows kept;
// none, and nothing written, for any other photo (a decode then judges it). The walk goes in
// `pieces` as decode takes them.
struct CutRows {
    int height = 0;
    int kept = 0;
};
std::optional<CutRows> copyPlainCut(const QString& path, const QString& outPath, int64_t maxPixels, int pieces = 0);

// The frame a whole frame header segment (from its 0xFF, size bytes) declares, when it is
// well formed (8-bit, its length fits its components) and plausible.
std::optional<Frame> frameOf(const uint8_t* segment, size_t size);
// Memory libjpeg may take for a whole frame's coefficients (a progressive decode, the trim)
// of a file of this size: 64 MiB, or 64 bytes per byte of a larger file. Real photos stay
// far below it; a header claiming a frame its bytes could never fill does not.
int64_t wholeFrameBudget(int64_t fileSize);
// False when the JPEG at path is progressive and its frame's coefficients would take more
// than wholeFrameBudget, or it holds more than PhotoLimits::kMaxScans scans: a decoder
// holding them all, or passing over them all, is not started. Baseline files decode a row
// at a time and always fit.
bool wholeFrameFits(const QString& path);

// The last well-formed frame header (SOF0, SOF1 or SOF2) that starts before `before`;
// none when the damage took it.
std::optional<Frame> lastFrameHeader(ByteReader& in, int64_t before);

// The frame of a file's main picture: the well-formed frame header that leads, with no
// end of image between them, to the longest scan of the file's own image. An EXIF
// thumbnail's scan is short and closed by its own end of image; a phone's second picture,
// or the next photo of a carved file, starts after the file's own image has ended. So
// neither stands in for a main picture that lost its header: then the answer is none.
// Segments are stepped over by their lengths only where the length lands on the next
// marker, so a damaged or zeroed header is walked byte by byte. headerStart, when given,
// receives where the run of table and frame segments holding that frame header begins
// (-1 with no frame), firstScan where that frame's first scan segment starts. A picture
// nested in an application segment, or listed by a multi-picture index after the file's
// own, is never the answer. known, when given, is the scanner's notes of where data may end
// in the file: where they cover a scan, its end is taken from them instead of the file.
// A picture that starts inside an application segment the file ends in (an Exif block cut in
// its preview) is nested there, whole or not. cut, when given, says where the file ends
// inside such a segment when there is no main picture: the cut came before the photo's
// scan, and no sample brings back what it took.
struct HeaderCut {
    int64_t segment = -1;  // the application segment the file ends in; -1: no such cut
    int64_t preview = -1;  // the start of image of the last picture nested there, or -1
    bool cut() const { return segment >= 0; }
};
std::optional<Frame> mainFrame(ByteReader& in, int64_t* headerStart = nullptr, int64_t* firstScan = nullptr,
                               const DataEndIndex* known = nullptr, HeaderCut* cut = nullptr);
// True when the first scan of the JPEG at path is the scan that starts at `scan` in source:
// its segment and first coded bytes are those. Pictures of one size and sampling (a
// phone's gain map, the next photo of a burst) are told apart by it.
bool startsWithScan(const QString& path, ByteReader& source, int64_t scan);
// False when a quantization table that the header of the JPEG at path defines before its
// scan holds a zero: no encoder writes one, and a decoder wipes whatever it scales, so
// the picture shown is not the photo. Also false when the file cannot be read.
bool quantTablesWhole(const QString& path);
// The frame the first frame header of the JPEG at path declares, its segments walked from
// the start by their lengths: the picture a decoder shows of it.
std::optional<Frame> firstFrame(const QString& path);

}  // namespace scancheck
