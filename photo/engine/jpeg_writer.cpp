// The rebuilt JPEG writer: a fresh SOI, the source's intact metadata segments (Exif, ICC,
// XMP, Adobe), the segments a decoder needs in list order (with built-in DQT and DHT
// segments where the file's are recognised), a fresh EOI, the stray 0xFF bytes of the
// scan data mended back into stuffed zeros, and marker pairs inserted into the scan dropped.
#include "photo/engine/hoffmann.h"
#include "photo/engine/header_metadata.h"
#include "photo/engine/image_tail.h"
#include "common/copy_range.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/save_file.h"
#include "photo/quantization/dqt_health.h"
#include "photo/quantization/dqt_mend.h"
#include "photo/quantization/quantization.h"

#include <algorithm>
#include <set>
#include <cstring>
#include <vector>

using namespace jpegmarker;

namespace {

// The segments a decoder needs; what the header carries besides (the Adobe segment among
// it) is written from the source's intact segments before them.
bool kept(uint16_t m) {
    return m == DQT || m == SOF0 || m == SOF1 || m == SOF2 || m == DHT || m == SOS || m == DRI;
}

// Copies len bytes of the source from pos to the end of the output.
void copyRange(ByteReader& src, OutputFile& out, int64_t pos, int64_t len) {
    if (len > 0)
        appendRange(src, pos, uint64_t(len), out);
}


// The stray runs that fall inside a scan of `length` bytes from its SOS marker, in
// order and joined. Runs belong to whichever scan the list was filled from, so each
// 0xFF they cover is tested again against the bytes being copied.
std::vector<StrayOffsetNode> straysWithin(int64_t length) {
    std::vector<StrayOffsetNode> runs;
    for (const StrayOffsetNode& r : gState.strayOffsetList) {
        const int64_t from = std::max<int64_t>(r.offset, 1), to = std::min(r.offset + r.count, length);
        if (from < to)
            runs.push_back(StrayOffsetNode{from, to - from});
    }
    std::sort(runs.begin(), runs.end(), [](const auto& a, const auto& b) { return a.offset < b.offset; });
    std::vector<StrayOffsetNode> joined;
    for (const StrayOffsetNode& r : runs) {
        if (!joined.empty() && r.offset <= joined.back().offset + joined.back().count)
            joined.back().count = std::max(joined.back().count, r.offset + r.count - joined.back().offset);
        else
            joined.push_back(r);
    }
    return joined;
}

// Copies a scan from its SOS marker and mends its strays on the way: a stray 0xFF is
// the first byte of a stuffed zero whose 0x00 was damaged, so the byte after it becomes
// 0x00 again (FF 37 -> FF 00). Overwriting the 0xFF instead would drop eight bits of
// the stream there and shift everything after it. The mended byte is no 0xFF, so a
// run of 0xFF comes out as FF 00 FF 00 ...
// What a scan's marker pairs say about how it was damaged.
struct ScanMarkers {
    bool restartsExplained = false;  // the image defines a restart interval
    bool startsInserted = false;     // starts of image stand all through the data
};

// Marker pairs that nothing in a scan explains: restarts where the image sets no restart
// interval, and starts of image where they recur through the data. A transfer or a card
// inserts them whole; dropping both bytes gives the scan back as it was written. A lone
// start of image is a stuffed zero whose zero was damaged, and is mended as the others.
// Where one damaged byte explains a pair as well as an insertion, the pair is noted as
// doubtful and the rebuilt scan settles it on the reading its code decodes on under.
bool insertedMarker(uint8_t code, const ScanMarkers& m) {
    return (code == 0xD8 && m.startsInserted) || (!m.restartsExplained && code >= 0xD0 && code <= 0xD7);
}

// What the scan of `length` bytes from markerPos holds: starts of image (FF D8) again and
// again, more than one damaged stuffed zero would ever make, and a restart interval defined
// between its scans (a progressive file may define it there). known: the scanner's notes of
// the file, or null.
ScanMarkers readScanMarkers(ByteReader& src, int64_t markerPos, int64_t length, bool restartsExplained,
                            const DataEndIndex* known) {
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    constexpr int kRecurring = 3;
    ScanMarkers m{restartsExplained, false};
    // Both are marker pairs that end data: the scanner's list has them where it covers the scan.
    if (known && known->covers(src, markerPos, markerPos + length)) {
        int listedStarts = 0;
        const auto listed = known->between(markerPos, markerPos + length);
        for (const int64_t* e = listed.first; e != listed.second && !stopped(); ++e) {
            const uint8_t code = src.u8(*e + 1);
            m.startsInserted = m.startsInserted || (code == 0xD8 && ++listedStarts >= kRecurring);
            m.restartsExplained = m.restartsExplained || (code == 0xDD && src.u16be(*e + 2) == 4);
        }
        return m;
    }
    std::vector<uint8_t> buf(size_t(kPiece) + 4);
    int starts = 0;
    for (int64_t done = 0; done < length && !stopped(); done += kPiece) {
        const size_t n = size_t(std::min(kPiece, length - done));
        src.readAt(markerPos + done, buf.data(), n + 4);
        const uint8_t* const first = buf.data();
        for (const uint8_t* q = first; (q = static_cast<const uint8_t*>(std::memchr(q, 0xFF, n - size_t(q - first))));
             ++q) {
            m.startsInserted = m.startsInserted || (q[1] == 0xD8 && ++starts >= kRecurring);
            m.restartsExplained = m.restartsExplained || (q[1] == 0xDD && q[2] == 0 && q[3] == 4);
        }
    }
    return m;
}

// A pair that one damaged byte explains as well as an insertion does: a restart that no
// interval explains or a lone stray code, not one of a run of 0xFF bytes (fill, which
// nothing decodes) nor a start of image recurring all through the data.
bool doubtful(uint8_t code, uint8_t before, const ScanMarkers& m) {
    return code != 0xFF && before != 0xFF && !(code == 0xD8 && m.startsInserted);
}

// Writes n bytes of buf, without the inserted marker pairs. skipFirst: the first byte is
// the code of a pair whose 0xFF ended the last piece; it is set again for the next.
// mended: indexes in buf of the 0xFF of doubtful pairs mended into stuffed zeros; each of
// them, and each doubtful pair dropped, goes to doubts at its place in out.
bool writeWithoutInserted(OutputFile& out, const uint8_t* buf, size_t n, const ScanMarkers& markers, bool& skipFirst,
                          const std::vector<size_t>& mended, std::vector<scanrecovery::DoubtfulPair>& doubts) {
    size_t from = skipFirst ? 1 : 0, next = 0;
    skipFirst = false;
    auto write = [&](size_t to) {
        for (; next < mended.size() && mended[next] < to; ++next)
            if (mended[next] >= from)
                doubts.push_back({out.tell() + int64_t(mended[next] - from), false});
        return to <= from || out.write(buf + from, to - from);
    };
    for (size_t i = from; i < n; ++i) {
        // Scan data is all but free of them: the search skips to the next, but a run of them
        // (erased flash, mended into FF 00 pairs) is walked byte by byte.
        if (buf[i] != 0xFF && i + 1 < n && buf[i + 1] == 0xFF) {
            ++i;
        } else if (buf[i] != 0xFF) {
            const void* ff = std::memchr(buf + i, 0xFF, n - i);
            if (!ff)
                break;
            i = size_t(static_cast<const uint8_t*>(ff) - buf);
        }
        if (!insertedMarker(buf[i + 1], markers))
            continue;
        if (!write(i))
            return false;
        if (doubtful(buf[i + 1], i > 0 ? buf[i - 1] : 0, markers))
            doubts.push_back({out.tell(), true});
        skipFirst = i + 1 == n;
        from = ++i + 1;
    }
    return write(n);
}

bool copyScanMendingStrays(ByteReader& src, OutputFile& out, int64_t markerPos, int64_t length,
                           bool restartsExplained, const DataEndIndex* known,
                           std::vector<scanrecovery::DoubtfulPair>& doubts) {
    const ScanMarkers markers = readScanMarkers(src, markerPos, length, restartsExplained, known);
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    const std::vector<StrayOffsetNode> runs = straysWithin(length);
    std::vector<uint8_t> buf(size_t(kPiece) + 1);
    size_t run = 0;
    std::vector<size_t> mended;  // this piece's doubtful strays
    bool zeroFirst = false;  // the last piece ended on a stray 0xFF
    bool skipFirst = false;  // the last piece ended on an inserted marker's 0xFF
    // The scan's own marker segment is written as it stands.
    const int64_t header = std::min<int64_t>(length, 2 + int64_t(src.u16be(markerPos + 2)));
    for (int64_t done = 0; done < length; done += kPiece) {
        if (stopped())
            return false;
        const size_t n = size_t(std::min(kPiece, length - done));
        src.readAt(markerPos + done, buf.data(), n + 1);
        mended.clear();
        size_t i = 0;
        if (zeroFirst) {
            buf[0] = 0;
            zeroFirst = false;
            i = 1;
        }
        while (run < runs.size() && i < n) {
            const int64_t from = runs[run].offset - done, to = from + runs[run].count;  // this piece's indexes
            if (from >= int64_t(n))
                break;
            if (to <= int64_t(i)) {
                ++run;
                continue;
            }
            const size_t stop = size_t(std::min<int64_t>(to, int64_t(n)));
            for (i = std::max(i, size_t(std::max<int64_t>(from, 0))); i < stop; ++i) {
                if (buf[i] != 0xFF || !isStray(uint16_t(0xFF | buf[i + 1] << 8)) || done + int64_t(i) + 1 >= length ||
                    insertedMarker(buf[i + 1], markers))
                    continue;
                if (doubtful(buf[i + 1], i > 0 ? buf[i - 1] : 0, markers))
                    mended.push_back(i);
                if (i + 1 < n)
                    buf[i + 1] = 0;
                else
                    zeroFirst = true;
                ++i;  // the mended byte
            }
            if (to <= int64_t(n))
                ++run;
        }
        const size_t asItStands = done == 0 ? size_t(std::min<int64_t>(header, int64_t(n))) : 0;
        if (asItStands > 0 && !out.write(buf.data(), asItStands))
            return false;
        // The byte after the piece is not written here: a pair split by the piece's end is
        // dropped whole, its second byte at the next piece's start.
        if (done + int64_t(n) >= length)
            buf[n] = 0;
        // Indexes from where the data written next starts (the scan's own segment holds none).
        mended.erase(std::remove_if(mended.begin(), mended.end(), [&](size_t m) { return m < asItStands; }),
                     mended.end());
        for (size_t& m : mended)
            m -= asItStands;
        if (!writeWithoutInserted(out, buf.data() + asItStands, n - asItStands, markers, skipFirst, mended, doubts))
            return false;
    }
    return true;
}

// The first marker pair that ends data between `from` and `end - 1` and for which
// wanted(its position) holds; -1 when there is none. The scanner's notes of the file
// (known, or null) have them where they cover the stretch; otherwise the file is read a
// piece at a time and, scan data being all but free of 0xFF bytes, only those are looked at.
template <typename Wanted>
int64_t firstDataEndWhere(ByteReader& src, int64_t from, int64_t end, const DataEndIndex* known, Wanted wanted) {
    if (known && from < end - 1 && known->covers(src, from, end - 1)) {
        const auto listed = known->between(from, end - 1);
        for (const int64_t* e = listed.first; e != listed.second && !stopped(); ++e)
            if (wanted(*e))
                return *e;
        return -1;
    }
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    std::vector<uint8_t> buf(size_t(kPiece) + 1);
    for (int64_t p = from; p + 1 < end && !stopped(); p += kPiece) {
        const size_t n = size_t(std::min(kPiece, end - 1 - p));
        src.readAt(p, buf.data(), n + 1);
        const uint8_t* const first = buf.data();
        for (const uint8_t* q = first; (q = static_cast<const uint8_t*>(std::memchr(q, 0xFF, n - size_t(q - first))));
             ++q)
            if (DataEndIndex::endsData(q[1]) && wanted(p + (q - first)))
                return p + (q - first);
    }
    return -1;
}

// The next DHT segment that stands whole between `from` and `end`, followed by another
// marker: a table the file defines again before a later scan. -1 when there is none.
int64_t nextTableBetweenScans(ByteReader& src, int64_t from, int64_t end, const DataEndIndex* known) {
    return firstDataEndWhere(src, from, end, known, [&](int64_t at) {
        const int length = src.u16be(at + 2);
        const int64_t next = at + 2 + length;
        return src.u8(at + 1) == 0xC4 && length >= 19 && next + 1 < end && src.u8(next) == 0xFF;
    });
}

// Where header segments start again after a sequential scan that began at `from`, before
// `end`: a start of image, an application segment or a frame header whose length lands on
// the next marker. A file written twice, or whose header a card wrote again and again,
// holds them where its end of image should be; none stands inside one picture's data,
// where a damaged byte makes such a pair with a length that leads nowhere. `end` when none.
int64_t headerAgainAfterScan(ByteReader& src, int64_t from, int64_t end, const DataEndIndex* known) {
    auto markerAt = [&](int64_t q) { return src.u8(q) == 0xFF && DataEndIndex::endsData(src.u8(q + 1)); };
    const int64_t at = firstDataEndWhere(src, from, end, known, [&](int64_t at) {
        const uint8_t code = src.u8(at + 1);
        if (code == 0xD8)
            return markerAt(at + 2);
        const bool header = (code >= 0xE0 && code <= 0xEF) || code == 0xC0 || code == 0xC1 || code == 0xC2;
        const int64_t next = at + 2 + src.u16be(at + 2);
        return header && next > at + 3 && next + 1 < src.size() && markerAt(next);
    });
    return at < 0 ? end : at;
}

// One rebuild of an image's segments into out: the state its segments share.
class RebuiltJpegWriter {
public:
    RebuiltJpegWriter(SaveFile& self, OutputFile& out, ByteReader& src, bool restartsExplained,
                      const DataEndIndex* known)
        : self_(self), out_(out), src_(src), restartsExplained_(restartsExplained), known_(known) {}

    // A Huffman segment, its tables replaced by the built-in ones where they are recognised.
    void writeHuffman(const std::vector<uint8_t>& seg, int length) {
        if (gState.dhtSegmentCount == 1)
            Hoffmann::LocateTables(seg.data(), seg.size());
        const size_t prefixLen = length >= 27 ? 29 : length >= 25 ? size_t(length) + 2 : 21;
        std::array<uint8_t, Hoffmann::kPrefixSize> prefix{};
        std::copy_n(seg.begin(), std::min(prefixLen, seg.size()), prefix.begin());
        // Damaged counts shift every value after them, so no prefix can match; such a
        // table is recognised by its length and class alone.
        if (seg.size() < 21 || Hoffmann::CountsValid(seg.data(), seg.size())) {
            Hoffmann().MatchTables(prefix.data(), length);
        } else {
            // A table whose class and id byte went with its counts (a zeroed segment)
            // takes the first of its length's class that this image has not defined:
            // files that keep each table in a segment of its own define them in turn.
            self_.huffmanGuessed = true;
            std::vector<uint8_t> named = seg;
            named[4] = Hoffmann::UndefinedClassId(seg[4], length, huffmanDefined_);
            Hoffmann().MatchByClass(named.data(), length);
        }
        const auto& r = gState.dhtReplacement;
        Hoffmann::NoteDefined(r.length != 0 ? r.bytes.data() : seg.data(),
                              r.length != 0 ? size_t(r.length) : seg.size(), huffmanDefined_);
        if (r.length != 0)
            out_.write(r.bytes.data(), std::min<size_t>(size_t(r.length), seg.size()));
        else
            out_.write(seg.data(), seg.size());
    }

    // A quantization segment of one, two or three tables (L bytes from markerPos), mended
    // where values were lost.
    void writeQuantTables(const JpegSegmentNode& node, int64_t markerPos, int64_t L) {
        std::vector<uint8_t> seg = src_.bytesAt(markerPos, size_t(L));
        bool fromTemplate = false;
        // Tables whose first value is gone: the mend's guess is checked on the picture.
        std::vector<picturegrade::DcGuess> lostDc;
        bool lostWhole = false;
        for (size_t t = 4; t + 65 <= seg.size(); t += 65) {
            if (seg[t + 1] == 0)
                lostDc.push_back({out_.tell() + int64_t(t) + 1, seg[t] & 0x0F, false});
            lostWhole = lostWhole || dqt::IntactValues(seg.data() + t + 1).none();
        }
        if (dqt::SegmentNeedsTemplate(seg.data(), int(seg.size()))) {
            // The prefix matcher proposes a template; it is taken only when it agrees with
            // every intact value, and otherwise only the damaged values are replaced.
            Quantization().MatchTables();
            const auto& r = gState.dqtReplacement;
            const uint8_t* proposal = nullptr;
            if (gState.dqtNoMatch == 0)
                proposal = node.length == 67    ? r.oneTable.data() + 4
                           : node.length == 132 ? r.twoTable.data() + 4
                                                : r.threeTable.data() + 4;
            fromTemplate = dqt::MendSegment(seg.data(), int(seg.size()), proposal) == dqt::Mended::Template;
        }
        gState.dqtNoMatch = 1;  // a proposal is for this segment only
        if (node.length == 67)
            ++gState.dqtSingleTableCount;
        // A file of many one-table segments gets at most three from the templates.
        if (fromTemplate && node.length == 67 && ++dqtReplaced_ > 3)
            return;
        self_.tableLostWhole = self_.tableLostWhole || lostWhole;
        for (picturegrade::DcGuess& g : lostDc) {
            g.table = seg[size_t(g.offset - out_.tell()) - 1] & 0x0F;  // as mended
            g.fromTemplate = fromTemplate;
            self_.guessedDc.push_back(g);
        }
        out_.write(seg.data(), seg.size());
    }

    // The scans from the marker at markerPos, L bytes to the end of the image. A file that
    // defines tables again before a later scan has them in between, and a damaged one of
    // them is restored as one before the first scan is. An intact one stays as it is.
    void writeScans(int64_t markerPos, int64_t L) {
        const int64_t end = markerPos + L;
        for (int64_t from = markerPos; from < end && !stopped();) {
            // Past the scan's own marker; a table right behind another is found too.
            const int64_t table = nextTableBetweenScans(src_, from == markerPos ? from + 2 : from, end, known_);
            const int64_t upTo = table < 0 ? end : table;
            // The strays are those of the first scan this rebuild writes.
            if (!scanWritten_) {
                scanWritten_ = true;
                self_.sosOutputOffset = out_.tell();
                copyScanMendingStrays(src_, out_, from, upTo - from, restartsExplained_, known_, self_.doubtfulPairs);
            } else {
                copyRange(src_, out_, from, upTo - from);
            }
            if (table < 0)
                break;
            const int length = src_.u16be(table + 2);
            const std::vector<uint8_t> seg = src_.bytesAt(table, size_t(length) + 2);
            if (Hoffmann::CountsValid(seg.data(), seg.size())) {
                Hoffmann::NoteDefined(seg.data(), seg.size(), huffmanDefined_);
                out_.write(seg.data(), seg.size());
            } else {
                writeHuffman(seg, length);
            }
            from = table + 2 + length;
        }
    }

private:
    SaveFile& self_;
    OutputFile& out_;
    ByteReader& src_;
    // Restart markers belong in the scans only where a restart interval is defined.
    const bool restartsExplained_;
    const DataEndIndex* const known_;  // the scanner's notes of the file, or null
    int dqtReplaced_ = 0;
    bool scanWritten_ = false;
    std::set<uint8_t> huffmanDefined_;  // class/id bytes of the tables written so far
};

bool oneToThreeTables(const JpegSegmentNode& node) {
    return node.marker == DQT && (node.length == 67 || node.length == 132 || node.length == 197);
}

// Where the photo's first scan ends on its own end of image in the user's file (past its
// two bytes), so that what follows it is the file's own: -1 where the scan ran to the
// file's end or its header starts again before an end of image.
int64_t mainImageEnd(ByteReader& src, const std::deque<JpegSegmentNode>& list, size_t first, bool progressive,
                     const DataEndIndex* known) {
    for (size_t i = first; i + 1 < list.size(); ++i) {
        if (list[i].marker != SOS)
            continue;
        const int64_t end = list[i + 1].offset;
        if (list[i + 1].marker != EOI || end > src.size())
            return -1;
        const int64_t dataFrom = list[i].offset + list[i].length;
        if (!progressive && headerAgainAfterScan(src, dataFrom, end - 2, known) < end - 2)
            return -1;
        return end;
    }
    return -1;
}

void writeRebuilt(SaveFile& self, OutputFile& out, const std::deque<JpegSegmentNode>& list, size_t first,
                  const DataEndIndex* known, bool mainImage) {
    ByteReader src;
    const QString sourcePath = gState.readTempImage == 1 ? gState.tempImagePath : gState.selectedFilePath;
    // Reads here are whole segments and scans, mostly past any window: keep it small.
    if (!src.open(sourcePath, 4096))
        return;
    const int64_t fs = gState.fileSize;
    bool restartsExplained = false, progressive = false;
    for (size_t i = first; i < list.size() && list[i].marker != SOS; ++i) {
        restartsExplained = restartsExplained || list[i].marker == DRI;
        progressive = progressive || list[i].marker == SOF2;
    }
    self.scanRanToEnd = false;
    self.guessedDc.clear();
    self.doubtfulPairs.clear();
    self.tableLostWhole = false;
    self.huffmanGuessed = false;
    self.carried = imagetail::Plan();
    // What the user's file holds behind the photo goes with it, and its index with it.
    if (mainImage && gState.readTempImage != 1 && !stopped())
        self.carried = imagetail::plan(src, mainImageEnd(src, list, first, progressive, known),
                                       out.path() + QStringLiteral(".listed"));
    RebuiltJpegWriter writer(self, out, src, restartsExplained, known);

    out.write("\xFF\xD8", 2);
    // The photo's camera, date, orientation and colours: its header up to its scan. The main
    // image's header may have lost its first segments: it is read from the start. A list
    // may hold a thumbnail's scan too, inside the Exif block: the walk steps over it.
    int64_t lastScan = -1;
    for (size_t i = first; i < list.size(); ++i)
        lastScan = list[i].marker == SOS ? std::max(lastScan, list[i].offset - 2) : lastScan;
    if (lastScan >= 0)
        headermeta::write(src,
                          headermeta::intactSegments(src, first == 0 ? 0 : list[first].offset - 2, lastScan + 2,
                                                     self.carried.keepsIndex()),
                          out);
    for (size_t i = first; i < list.size(); ++i) {
        const JpegSegmentNode& node = list[i];
        const int64_t markerPos = node.offset - 2;
        int64_t L = node.length + 2;
        if (node.marker == SOS) {
            const bool ended = i + 1 < list.size() && list[i + 1].marker == EOI;
            L = ended ? list[i + 1].offset - node.offset : fs - node.offset;
            // The scanner closes a cut image with an end of image behind the file's end.
            self.scanRanToEnd = !ended || list[i + 1].offset > fs;
            // A sequential picture's scan ends where its header starts again.
            if (!progressive) {
                const int64_t dataFrom = markerPos + 2 + node.length;
                const int64_t header =
                    headerAgainAfterScan(src, dataFrom, std::min(markerPos + L, src.size()), known);
                if (header < markerPos + L) {
                    L = header - markerPos;
                    self.scanRanToEnd = false;
                }
            }
        }
        if (oneToThreeTables(node))
            gState.dqtSegmentLength = node.length;
        if (!kept(node.marker))
            continue;
        // Never copy more than the source holds from the marker on.
        L = std::clamp<int64_t>(L, 0, src.remaining(markerPos));
        if (L == 0)
            continue;

        if (oneToThreeTables(node))
            writer.writeQuantTables(node, markerPos, L);
        else if (node.marker == DHT)
            writer.writeHuffman(src.bytesAt(markerPos, size_t(L)), node.length);
        else if (node.marker == SOS)
            writer.writeScans(markerPos, L);
        else
            copyRange(src, out, markerPos, L);
    }
    out.write("\xFF\xD9", 2);
}

}  // namespace

void SaveFile::WriteRebuiltJpeg(OutputFile& out, int imageNumber) {
    const auto& list = gState.segmentList;
    writeRebuilt(*this, out, list, imageNumber == 1 ? std::min(jpg_repair::AfterFirstImage(list), embeddedFrom_) : 0,
                 dataEnds_, imageNumber == 0);
}

void SaveFile::WriteRebuiltJpegAlt(OutputFile& out, bool mainImage) {
    writeRebuilt(*this, out, gState.altSegmentList, 0, dataEnds_, mainImage);
}

void SaveFile::CopyRebuiltFile(OutputFile& out) {
    ByteReader src;
    if (!src.open(gState.rebuiltFilePath))
        return;
    out.seek(0);
    copyRange(src, out, 0, src.size());
}
