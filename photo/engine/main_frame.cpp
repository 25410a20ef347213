// Which picture of a file is its main one: the frame headers a walk over its markers finds,
// the scan each leads to, and the checks that a rebuilt file starts with that picture.
#include "photo/engine/scan_check.h"

#include "photo/engine/libjpeg_glue.h"
#include "photo/engine/mpf_index.h"
#include "photo/state/global_state.h"
#include "photo/state/jpeg_limits.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace scancheck {

using namespace jpegglue;

namespace {

bool plausible(const Frame& f) {
    if (f.width <= 0 || f.height <= 0 || (f.components != 1 && f.components != 3 && f.components != 4))
        return false;
    for (int i = 0; i < f.components; ++i) {
        const int h = f.sampling[size_t(i)] >> 4, v = f.sampling[size_t(i)] & 15;
        if (h < 1 || h > 4 || v < 1 || v > 4)
            return false;
    }
    return true;
}

// The first position from `from` on where a marker for which ends(code) holds stands, or
// the file's last byte when none does. The scan is most of a file: it is searched a piece
// at a time for its 0xFF bytes, not a byte at a time.
template <typename Ends>
int64_t endOfData(ByteReader& in, int64_t from, Ends ends) {
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    const int64_t size = in.size();
    int64_t q = from;
    while (q + 1 < size) {
        const int64_t n = std::min(size - q, kPiece);
        const uint8_t* w = in.window(q, size_t(n));
        const uint8_t* last = w + n - 1;  // the bytes before it have their follower in view
        for (const uint8_t* p = w; p < last; ++p) {
            p = static_cast<const uint8_t*>(std::memchr(p, 0xFF, size_t(last - p)));
            if (!p)
                break;
            if (ends(p[1]))
                return q + (p - w);
        }
        q += n - 1;
    }
    return q;
}

}  // namespace

std::optional<Frame> frameOf(const uint8_t* p, size_t size) {
    if (size < 10 || p[0] != 0xFF || (p[1] != 0xC0 && p[1] != 0xC1 && p[1] != 0xC2) || p[4] != 8)
        return std::nullopt;
    Frame f;
    f.height = p[5] << 8 | p[6];
    f.width = p[7] << 8 | p[8];
    f.components = p[9];
    const int length = p[2] << 8 | p[3];
    if (length != 8 + 3 * f.components || f.components > 4 || size < size_t(length) + 2)
        return std::nullopt;
    for (int c = 0; c < f.components; ++c)
        f.sampling[size_t(c)] = p[10 + 3 * c + 1];
    if (!plausible(f))
        return std::nullopt;
    return f;
}

std::optional<Frame> lastFrameHeader(ByteReader& in, int64_t before) {
    before = std::min(before, in.size());
    constexpr int64_t kPiece = int64_t(PhotoLimits::kChunk);
    std::vector<uint8_t> buf(size_t(kPiece) + 32);
    for (int64_t end = before; end > 0;) {
        const int64_t start = std::max<int64_t>(0, end - kPiece);
        const size_t len = size_t(end - start);
        in.readAt(start, buf.data(), len + 32);  // the longest header reaches past the piece
        for (size_t i = len; i-- > 0;)
            if (const auto f = frameOf(buf.data() + i, 32))
                return f;
        end = start;
    }
    return std::nullopt;
}

namespace {

// endOfData for mainFrame's walk, answered from the scanner's list of the file's data
// ends (when given) where it covers the stretch.
int64_t endOfScanData(ByteReader& in, int64_t from, const DataEndIndex* known) {
    const int64_t size = in.size();
    const int64_t last = from < size - 1 ? size - 1 : from;  // endOfData's answer when none ends it
    if (known && known->covers(in, from, last)) {
        const auto listed = known->between(from, last);
        return listed.first != listed.second ? *listed.first : last;
    }
    return endOfData(in, from, DataEndIndex::endsData);
}

// Where the first picture that a multi-picture index lists after the file's own one
// begins; the file's size when there is no readable index.
int64_t secondaryPicturesStart(ByteReader& in) {
    const std::vector<int64_t> starts = mpfindex::laterPictureStarts(in);
    return starts.empty() ? in.size() : starts.front();
}

}  // namespace

namespace {

// What may start a segment, or stand where a segment's length leads.
bool segmentCodeOf(uint8_t code) { return code >= 0xC0 && code != 0xFF && (code < 0xD0 || code > 0xD8); }

// mainFrame's walk over the file's markers, and what they tell of its pictures.
class MainFrameWalk {
public:
    // Nothing a multi-picture index lists after the file's own picture is that picture,
    // whatever its size and sampling: a gain map or a second eye is often the same.
    MainFrameWalk(ByteReader& in, const DataEndIndex* known)
        : in_(in), known_(known), size_(secondaryPicturesStart(in)) {}

    // False when the run was asked to stop.
    bool run() {
        // To the file's last two bytes: its end of image closes the photo.
        while (p_ + 2 <= size_) {
            if ((p_ & 0xFFFFF) == 0 && gState.stopRequested != 0)
                return false;
            const uint8_t* m = in_.window(p_, 5);
            // Read before the reader's window moves on.
            const uint8_t code = m[1];
            const int length = m[2] << 8 | m[3];
            const int components = m[4];
            if (m[0] != 0xFF || !(segmentCodeOf(code) || code == 0xD9 || code == 0xD8)) {
                step();
            } else if (code == 0xD8) {
                if (!startOfImage())
                    break;
            } else if (code == 0xD9) {
                endOfImage();
            } else if (code == 0xDA) {
                scan(length, components);
            } else {
                segment(code, length);
            }
        }
        return true;
    }

    std::optional<Frame> best;
    int64_t bestStart = -1, bestScan = -1;
    // Where the application segment the file ends in starts (an Exif block cut in its
    // thumbnail), and the start of image of the last picture nested there.
    int64_t cutSegment = -1, cutPicture = -1;
    // A scan that is not the cut picture's: a segment length damaged in a small file may run
    // past its end as a cut does, and a sample may still rebuild the photo of that scan.
    bool otherScan = false;

private:
    void step() {
        chained_ = false;
        ++p_;
    }

    // False when it begins another picture after the file's own one ended.
    bool startOfImage() {
        // Maker data may hold FF D8 with no image behind it.
        const bool opens = in_.u8(p_ + 2) == 0xFF && segmentCodeOf(in_.u8(p_ + 3));
        if (p_ > 0 && closed_ && opens)
            return false;
        if (cutSegment >= 0 && opens && !insideCutSegment_) {
            insideCutSegment_ = true;
            cutPicture = p_;
        }
        soiSinceClose_ = soiSinceClose_ || (p_ > 0 && opens);
        p_ += 2;
        return true;
    }

    void endOfImage() {
        closed_ = scanChained_ || lastScan_ > 0xFFFF || (open_ && openChained_ && openScan_ >= 0);
        if (openScan_ >= 0 || lastScan_ > 0) {
            closedScan_ = open_ ? openScan_ : -1;
            soiSinceClose_ = false;
        }
        open_.reset();
        insideCutSegment_ = false;
        run_ = -1;
        p_ += 2;
    }

    void scan(int length, int components) {
        if (components < 1 || components > 4 || length != 6 + 2 * components) {
            step();
            return;
        }
        if (!open_)
            nestedBefore();
        const int64_t next = p_ + 2 + length;
        const int64_t q = endOfScanData(in_, next, known_);
        scanChained_ = chained_;
        lastScan_ = q - next;
        if (open_ && openScan_ < 0)
            openScan_ = p_;
        const bool nestedInCut = open_ && openInCutSegment_;
        otherScan = otherScan || !nestedInCut;
        if (nestedInCut) {
            // A preview or thumbnail that the cut took with the segment it was nested in.
        } else if (q - next > longest_) {
            longest_ = q - next;
            best = open_;
            bestStart = openStart_;
            bestScan = open_ ? openScan_ : -1;
        }
        run_ = -1;
        p_ = q;
    }

    void segment(uint8_t code, int length) {
        const int64_t next = p_ + 2 + length;
        const bool landed = length >= 2 && next <= size_ && markerAt(next);
        const bool header = code == 0xDB || code == 0xC4 || code == 0xDD || (code >= 0xC0 && code <= 0xC2);
        // An application segment that runs past the file's end: the cut fell inside it, and a
        // picture that starts in it is one nested there, never the photo.
        if (length >= 2 && next > in_.size() && ((code >= 0xE0 && code <= 0xEF) || code == 0xFE))
            cutSegment = cutSegment < 0 ? p_ : cutSegment;
        if (!header)
            run_ = -1;
        else if (run_ < 0)
            run_ = p_;
        // A well-formed frame header counts even where the damage took what follows it
        // (zeroed tables): its own length and components already vouch for it.
        if (code >= 0xC0 && code <= 0xC2) {
            if (const auto f = frameOf(in_.window(p_, 32), 32)) {
                nestedBefore();
                open_ = f;
                openInCutSegment_ = insideCutSegment_;
                openStart_ = run_;
                openScan_ = -1;
                openChained_ = chained_;
            }
        }
        if (!landed) {
            run_ = -1;
            step();
            return;
        }
        p_ = next;
    }

    bool markerAt(int64_t q) {
        return q + 1 >= size_ || (in_.u8(q) == 0xFF && (segmentCodeOf(in_.u8(q + 1)) || in_.u8(q + 1) == 0xD8));
    }

    // A frame or scan that follows the close of a picture with no start of image between
    // belongs to the picture that one was nested in: it was a thumbnail, never the photo.
    void nestedBefore() {
        // After the file's own picture closed, what follows is another picture (or its
        // header written again), never the photo's thumbnail.
        if (closedScan_ < 0 || soiSinceClose_ || closed_)
            return;
        if (bestScan == closedScan_) {
            best.reset();
            longest_ = -1;
        }
        closedScan_ = -1;
    }

    ByteReader& in_;
    const DataEndIndex* const known_;
    const int64_t size_;
    int64_t p_ = 0;
    std::optional<Frame> open_;
    int64_t longest_ = -1;
    // Where the run of header segments holding the open frame began, and the current run;
    // the open frame's first scan.
    int64_t openStart_ = -1, run_ = -1, openScan_ = -1;
    // An end of image closes the file's own image when its frame or the scan before it was
    // reached from the file's start by whole segments, or the scan is longer than any
    // segment can hold (no thumbnail inside one); a start of image after that begins
    // another picture.
    bool chained_ = true, scanChained_ = false, closed_ = false, openChained_ = false;
    int64_t lastScan_ = 0;
    // The first scan of the picture an end of image closed last, and whether a start of
    // image came since.
    int64_t closedScan_ = -1;
    bool soiSinceClose_ = false;
    // A start of image inside the cut segment opened a picture no end of image closed yet;
    // the open frame is that picture's.
    bool insideCutSegment_ = false, openInCutSegment_ = false;
};

}  // namespace

std::optional<Frame> mainFrame(ByteReader& in, int64_t* headerStart, int64_t* firstScan, const DataEndIndex* known,
                               HeaderCut* cut) {
    MainFrameWalk walk(in, known);
    if (cut)
        *cut = HeaderCut();
    if (!walk.run())
        return std::nullopt;
    if (cut && !walk.best && walk.cutSegment >= 0 && !walk.otherScan)
        *cut = HeaderCut{walk.cutSegment, walk.cutPicture};
    if (headerStart)
        *headerStart = walk.best ? walk.bestStart : -1;
    if (firstScan)
        *firstScan = walk.best ? walk.bestScan : -1;
    return walk.best;
}

bool startsWithScan(const QString& path, ByteReader& source, int64_t scan) {
    ByteReader out;
    if (scan < 0 || !out.open(path, kReadPiece))
        return false;
    for (int64_t p = 2; p + 4 <= out.size() && out.u8(p) == 0xFF;) {
        const uint8_t code = out.u8(p + 1);
        if (code == 0xD9)
            break;
        if (code != 0xDA) {
            p += 2 + out.u16be(p + 2);
            continue;
        }
        // The scan's own segment, then its first coded bytes: a byte after a 0xFF may be a
        // stray the rebuild mended, and a marker pair inserted into the scan one it dropped.
        const int64_t header = 2 + out.u16be(p + 2);
        if (header < 2 + 6 + 2 || p + header > out.size() || scan + header > source.size())
            return false;
        for (int64_t i = 0; i < header; ++i)
            if (out.u8(p + i) != source.u8(scan + i))
                return false;
        int64_t i = p + header, j = scan + header;
        for (int compared = 0; compared < 64 && i < out.size() && j < source.size(); ++compared, ++i, ++j) {
            while (j + 1 < source.size() && source.u8(j) == 0xFF && source.u8(j + 1) >= 0xD0 &&
                   source.u8(j + 1) <= 0xD8 && out.u8(i) != 0xFF)
                j += 2;
            if (out.u8(i) != source.u8(j) && !(j > scan && source.u8(j - 1) == 0xFF))
                return false;
        }
        return true;
    }
    return false;
}

std::optional<Frame> firstFrame(const QString& path) {
    ByteReader out;
    if (!out.open(path, kReadPiece))
        return std::nullopt;
    for (int64_t p = 2; p + 4 <= out.size() && out.u8(p) == 0xFF;) {
        const uint8_t code = out.u8(p + 1);
        if (code >= 0xC0 && code <= 0xC2)
            return frameOf(out.window(p, 32), 32);
        if (code == 0xDA || code == 0xD9)
            break;
        p += 2 + out.u16be(p + 2);
    }
    return std::nullopt;
}

bool quantTablesWhole(const QString& path) {
    ByteReader in;
    if (!in.open(path, kReadPiece))
        return false;
    for (int64_t p = 2; p + 4 <= in.size() && in.u8(p) == 0xFF;) {
        const uint8_t code = in.u8(p + 1);
        if (code == 0xDA || code == 0xD9)
            break;
        const int64_t end = p + 2 + in.u16be(p + 2);
        // Each table: its precision and id, then 64 values of one byte or two.
        for (int64_t t = p + 4; code == 0xDB && t < end;) {
            const bool wide = (in.u8(t) >> 4) != 0;
            for (int i = 0; i < 64; ++i)
                if ((wide ? in.u16be(t + 1 + 2 * i) : in.u8(t + 1 + i)) == 0)
                    return false;
            t += wide ? 129 : 65;
        }
        p = end;
    }
    return true;
}

}  // namespace scancheck
