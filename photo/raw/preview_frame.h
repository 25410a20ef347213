#pragma once
// What every RAW preview extractor shares: field reads that treat a field reaching past
// the end of the file as 0, TIFF directory walks, JPEG start/end scans, the two-candidate
// slot decision with its byte-scan fallbacks, and the writer that names and lists outputs.
//
// Positions are 64-bit so scans run to the true end of files past 4 GiB; the 32-bit fields
// of the formats can still only point into the first 4 GiB.
#include "common/byte_reader.h"

#include <QString>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace rawpreview {

// A preview as a search found it: where its FF D8 is and how long the file says it is.
struct Candidate {
    int64_t start = 0;
    int64_t length = 0;
    bool empty() const { return start == 0 && length == 0; }
};

class RawFile {
public:
    explicit RawFile(const QString& path);
    bool isOpen() const { return in_.isOpen(); }
    int64_t size() const { return in_.size(); }
    ByteReader& reader() { return in_; }

    // Field byte order: false reads little-endian, true big-endian ("MM").
    bool bigEndian = false;
    // Whether tags also match in their byte-reversed form (members that accept "MM").
    bool bothTagOrders = false;

    // Positions the extractors on this thread have examined (each field or byte test one,
    // each scanned byte one): how a hostile header's cost is measured, since every length
    // read from the file must leave the work bounded by the file's size.
    static int64_t& positionsVisited();

    // Fields in the current order; 0 unless the whole field lies inside the file.
    uint32_t u16(int64_t pos);
    uint32_t u32(int64_t pos);
    uint32_t u16le(int64_t pos);
    uint32_t u32le(int64_t pos);
    uint32_t u16be(int64_t pos);
    uint32_t u32be(int64_t pos);
    uint8_t u8(int64_t pos) { return fits(pos, 1) ? in_.u8(pos) : 0; }
    // True when the bytes at pos are exactly these (and inside the file).
    bool has(int64_t pos, std::initializer_list<uint8_t> bytes) { return has(pos, bytes.begin(), bytes.size()); }
    bool has(int64_t pos, const uint8_t* bytes, size_t n);
    bool startsJpeg(int64_t pos) { return has(pos, {0xFF, 0xD8}); }
    bool tagIs(int64_t entryPos, uint16_t tag);

    // The user's stop request.
    static bool stopped();
    // First position >= from (and < end, -1 = the file's end) where the pattern starts;
    // -1 when there is none or the stop flag was raised.
    int64_t find(int64_t from, const uint8_t* pattern, size_t n, int64_t end = -1);
    int64_t find(int64_t from, std::initializer_list<uint8_t> pattern, int64_t end = -1) {
        return find(from, pattern.begin(), pattern.size(), end);
    }
    // Position of the first FF D9 at or after from, -1 when none.
    int64_t findEoi(int64_t from) { return find(from, {0xFF, 0xD9}); }
    // Last position >= from where the pattern starts, -1 when none or stopped.
    int64_t findLast(int64_t from, const uint8_t* pattern, size_t n);

private:
    // Whether n bytes at pos lie inside the file; counts one visited position.
    bool fits(int64_t pos, int64_t n) {
        ++positionsVisited();
        return pos >= 0 && pos + n <= size();
    }

    ByteReader in_;
};

// File name without folder, split at "." with empty pieces dropped: the first piece.
QString baseName(const QString& path);

// Writes previews into the work folder. Only a whole preview that decodes cleanly is kept:
// one that runs past the end of the file, or that a viewer could not show without
// complaint, is no picture. When the writer goes out of scope (the extractor's end), the
// previews the file's directories name besides are added, and every kept preview is named
// and listed by its size, the largest first: <stem>_1, <stem>_2, ...
class PreviewWriter {
public:
    PreviewWriter(RawFile& file, const QString& path, const QString& extension = QStringLiteral(".jpg"));
    ~PreviewWriter();
    PreviewWriter(const PreviewWriter&) = delete;
    PreviewWriter& operator=(const PreviewWriter&) = delete;
    // A stem other than the base name (for the members that name outputs differently).
    void setStem(const QString& stem) { stem_ = stem; }
    // A byte written before the preview's own bytes (for previews stored without their FF).
    void setPrefix(uint8_t byte) { prefix_ = byte; hasPrefix_ = true; }

    // Keeps the preview of slot n from start with the given length: nothing when the length
    // is 0 or not below the file size, or the preview does not lie wholly inside the file,
    // or it does not decode cleanly. True when it was kept; nothing is kept for bytes equal
    // to a preview this writer already kept. Among previews of one size, the lower slot
    // comes first.
    bool write(int slot, int64_t start, int64_t length);
    bool write(int slot, const Candidate& c) { return write(slot, c.start, c.length); }

private:
    // "<stem>_<n><ext>", or its next free "(k)" spelling; empty when every one is taken.
    QString freeName(int n, const QString& folder) const;
    // Adds the directories' previews, then names and lists every kept one.
    void finish();

    struct Written {
        int64_t start;
        int64_t length;
        int slot = 0;
        int64_t area = 0;  // decoded pixels
        QString part;      // where it waits for its name
        bool named = false;  // the file's directories name it
    };
    // Whether the range holds the same bytes as an earlier output.
    bool sameBytes(const Written& earlier, int64_t start, int64_t length);

    RawFile& file_;
    QString stem_;
    QString extension_;
    uint8_t prefix_ = 0;
    bool hasPrefix_ = false;
    std::vector<Written> written_;  // this file's kept previews so far
};

// --- TIFF directories

// Entry count of the IFD at pos when it is 1..bound, else 0 (the IFD is not walked).
uint32_t ifdCount(RawFile& f, int64_t ifdPos, uint32_t bound);
inline int64_t entryPos(int64_t ifdPos, uint32_t index) { return ifdPos + 2 + 12 * int64_t(index); }
// The next-IFD offset after `count` entries.
inline uint32_t nextIfd(RawFile& f, int64_t ifdPos, uint32_t count) { return f.u32(entryPos(ifdPos, count)); }
// IFD1's offset (from the header) in the TIFF structure whose header is at tiff: the
// next-IFD field of IFD0, which follows the 8-byte header.
inline uint32_t ifd1Offset(RawFile& f, int64_t tiff = 0) { return nextIfd(f, tiff + 8, f.u16(tiff + 8)); }
inline uint32_t entryCount(RawFile& f, int64_t entry) { return f.u32(entry + 4); }
inline uint32_t entryValue(RawFile& f, int64_t entry) { return f.u32(entry + 8); }

enum class PairRule {
    // The first start tag ends the walk; its length comes from a length tag right after it.
    FirstStart,
    // Only a start tag directly followed by the length tag ends the walk; after a lone start
    // tag the walk resumes past the entry that follows it, keeping the last start seen.
    DirectPair,
};
// Start/length pair in the IFD at ifdPos, walking entries from `fromEntry` on. A start is
// base + the entry's value (base: the embedded TIFF header that maker-note offsets count from).
Candidate findPair(RawFile& f, int64_t ifdPos, uint32_t count, PairRule rule, uint32_t fromEntry = 0,
                   int64_t base = 0, uint16_t startTag = 513, uint16_t lengthTag = 514);
// Index of the first entry with the tag, or -1.
int64_t findEntry(RawFile& f, int64_t ifdPos, uint32_t count, uint16_t tag);
// Value of the first entry with the tag in the IFD at ifdPos (count 1..bound), else 0.
uint32_t firstTagValue(RawFile& f, int64_t ifdPos, uint16_t tag, uint32_t bound = 76);

// Byte order from the 8-byte header "MM", 42, IFD0 at 8 (big-endian); anything else reads
// little-endian. Tags then match in either order.
void orderFromHeader(RawFile& f);
// IFD0 at 8 -> Exif IFD (34665) -> MakerNote (37500): the maker note's position, 0 when the
// chain breaks (an entry missing or a count outside 1..76).
int64_t makerNotePosition(RawFile& f);

// Every JPEG the TIFF directories of the file name (513/514 pairs and single strips, in the
// IFD chain, its SubIFDs, the Exif IFD and a Pentax-style maker note's preview tags), for
// a file that starts with a TIFF header; candidates are not checked here.
std::vector<Candidate> directoryJpegs(RawFile& f);

// First position >= from of an 8-byte TIFF header ("II", 42, IFD0 at 8, or the same in
// "MM"), -1 when none; sets the file's byte order from it and lets tags match both orders.
int64_t findTiffHeader(RawFile& f, int64_t from);

// --- Byte scans

// Second markers a scanned JPEG start must have right after FF D8.
using MarkerSet = std::vector<uint8_t>;
// Extra test on a scanned start (the segment-length check some members add).
using StartTest = bool (*)(RawFile&, int64_t start);

// First position >= from holding FF D8 FF m with m in the set (and passing the test), or -1.
int64_t findJpegStart(RawFile& f, int64_t from, const MarkerSet& second, StartTest test = nullptr);
// The first scanned JPEG: its start and the length up to its first FF D9 (empty when none).
Candidate firstScannedJpeg(RawFile& f, int64_t from, const MarkerSet& second);
// A JPEG at start whose length runs to just after the first FF D9 from eoiFrom (0 without one).
inline Candidate jpegFrom(RawFile& f, int64_t start, int64_t eoiFrom) {
    const int64_t q = f.findEoi(eoiFrom);
    return {start, q < 0 ? 0 : q + 2 - start};
}
// The first position >= from holding the 4-byte signature, as a JPEG up to its first FF D9
// after the signature; empty when there is no such position.
inline Candidate signatureJpeg(RawFile& f, int64_t from, std::initializer_list<uint8_t> signature) {
    const int64_t p = f.find(from, signature);
    return p < 0 ? Candidate{} : jpegFrom(f, p, p + 4);
}

// Up to three scanned JPEGs, the first into slot 1 and the third (else the second) into
// slot 2; an FF D9 within the last six bytes of the file closes nothing.
// keepEndsNearFileEnd: every end counts, however close to the end of the file.
void threeJpegFallback(RawFile& f, PreviewWriter& w, const MarkerSet& second, StartTest test = nullptr,
                       bool keepEndsNearFileEnd = false);
// The first scanned JPEG, taken only when at least four bytes of the file follow its FF D9.
Candidate firstJpegBeforeTail(RawFile& f, const MarkerSet& second);

// The first FF D8 FF DB JPEG from P (from 0 only when allowed), its length up to its first
// FF D9 (0 without one); empty when there is no start.
Candidate followOnScan(RawFile& f, int64_t p, bool fromZero = false);
// Exif JPEGs (FF D8 FF E1) from `from` on: each one's first FF D8 FF DB JPEG (its
// thumbnail) as B and the follow-on JPEG after it as A; a later Exif JPEG replaces them.
void exifThumbnailSearch(RawFile& f, int64_t from, Candidate& a, Candidate& b);

// The slot decision of the two-candidate members: a candidate whose start is not FF D8 is
// dropped; A feeds slot 1 and B slot 2; with both dropped the fallback runs.
template <typename Fallback>
void writeCandidates(RawFile& f, PreviewWriter& w, Candidate a, Candidate b, Fallback fallback) {
    if (!f.startsJpeg(a.start))
        a = {};
    if (!f.startsJpeg(b.start))
        b = {};
    if (!a.empty()) {
        if (a.length != 0)
            w.write(1, a);
        if (b.length != 0)
            w.write(2, b);
    } else if (!b.empty()) {
        if (b.length != 0)
            w.write(2, b);
    } else {
        fallback();
    }
}

}  // namespace rawpreview
