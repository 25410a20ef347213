// The marker walk over a damaged JPEG and the list writers it feeds.
#include "photo/state/jpeg_limits.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/mpf_index.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

using namespace jpegmarker;

namespace {

using Header = std::array<uint8_t, jpg_repair::kHeaderBlockSize>;

// Entropy-coded data is walked in pieces a reader's window holds with one byte to spare.
constexpr int64_t kEntropyChunk = 16 * 1024;


Header headerAt(ByteReader& f, int64_t p) {
    Header h{};
    f.readAt(p, h.data(), h.size());
    return h;
}

uint16_t lengthOf(const Header& h) { return uint16_t(h[2] << 8 | h[3]); }

// First position in [p, end) holding 0xFF, or end. Byte scans skip ahead with this
// instead of stepping one position at a time.
int64_t nextFF(ByteReader& f, int64_t p, int64_t end) {
    while (p < end) {
        // A piece well inside the reader's window, so that a run of 0xFF bytes, which
        // calls here once per byte, is served from the window and not re-read each time.
        const size_t n = size_t(std::min<int64_t>(kEntropyChunk, end - p));
        const uint8_t* w = f.window(p, n);
        if (const void* hit = std::memchr(w, 0xFF, n))
            return p + (static_cast<const uint8_t*>(hit) - w);
        p += int64_t(n);
        if (stopped())
            return end;
    }
    return end;
}

// FirstAlt: the first scan's walk, recording into the alternate list.
enum class Walk { First, FirstAlt, Rescan, RescanAlt };

struct WalkFlags {
    int soiCount = 0;
    bool dqtMet = false, sof0Met = false, sof1Met = false, sof2Met = false, dhtMet = false;
    bool anySof() const { return sof0Met || sof1Met || sof2Met; }
};

class SegmentWalk {
public:
    SegmentWalk(jpg_repair& engine, ByteReader& file, Walk kind) : e_(engine), f_(file), kind_(kind) {}

    // The walk of the segments at top level and, after an accepted SOS, of the
    // entropy-coded data up to the end of the file.
    void run(int64_t start) {
        const int64_t fs = gState.fileSize;
        int64_t p = start;
        while (p < fs && !stopped()) {
            p = nextFF(f_, p, fs);
            if (p >= fs)
                break;
            const uint16_t w = f_.u16le(p);
            if (w == SOI) {
                ++flags_.soiCount;
                if (flags_.soiCount == 1 && p == 0) {
                    record(p, headerAt(f_, p));
                    // A multi-picture index stands among the segments that follow: it is
                    // read while they are in the reader's view.
                    if (kind_ == Walk::First)
                        listed_ = mpfindex::laterPictureStarts(f_);
                    p = 2;
                    continue;
                }
                if (flags_.soiCount == 1)  // a first SOI away from 0 counts as the second
                    flags_.soiCount = 2;
                if (flags_.soiCount == 2) {
                    e_.secondImageFound = 1;
                    record(p, headerAt(f_, p));
                    p = fs - 2;
                    continue;
                }
                break;
            }
            if (!isKnown(w)) {
                ++p;
                continue;
            }
            if (w == DQT) {
                e_.dqtSeen = 1;
                flags_.dqtMet = true;
                p = recordStep(p, headerAt(f_, p));
            } else if (w == DHT) {
                const Header h = headerAt(f_, p);
                const bool ok = lengthOf(h) <= PhotoLimits::kLongestDhtLength;
                e_.dhtLengthOk = ok ? 1 : 0;
                flags_.dhtMet = flags_.dhtMet || ok;
                p = recordStep(p, h);
            } else if (w == SOF0 || w == SOF1 || w == SOF2) {
                (w == SOF0 ? flags_.sof0Met : w == SOF1 ? flags_.sof1Met : flags_.sof2Met) = true;
                p = recordStep(p, headerAt(f_, p));
            } else if (w == SOS) {
                if (flags_.dqtMet && flags_.anySof() && flags_.dhtMet) {
                    const Header h = headerAt(f_, p);
                    record(p, h);
                    gState.scanDataStart = p;
                    p = entropyData(p + 2 + lengthOf(h));
                } else {
                    p += 2;
                }
            } else if (w == EOI) {
                if (!isFirst() || p + 2 >= fs) {
                    record(p, headerAt(f_, p));
                    break;
                }
                p += 2;
            } else {
                if (flags_.soiCount == 0)
                    break;
                const Header h = headerAt(f_, p);
                record(p, h);
                p += 2 + lengthOf(h);
            }
        }
    }

private:
    bool isFirst() const { return kind_ == Walk::First || kind_ == Walk::FirstAlt; }

    void record(int64_t p, const Header& h) {
        if (kind_ == Walk::RescanAlt || kind_ == Walk::FirstAlt)
            e_.RecordSegmentAlt(gState.altSegmentList, h.data(), p);
        else
            e_.RecordSegment(gState.segmentList, h.data(), p);
    }

    // DQT, DHT and SOF0-2 are kept once the walk has seen table or frame evidence;
    // before that they are taken for noise and the walk steps over the marker only. A
    // frame header is evidence in every walk: thumbnails that put it before their tables
    // would otherwise lose it.
    int64_t recordStep(int64_t p, const Header& h) {
        const bool evidence = e_.dhtLengthOk || e_.dqtSeen || flags_.anySof();
        if (!evidence)
            return p + 2;
        record(p, h);
        return p + 2 + lengthOf(h);
    }

    // Records every 0xFF that is not part of a stuffed zero or a marker as a stray, and
    // the first EOI as the image's end: a decoder stops there, and whatever follows
    // (padding, a camera's trailer) is not this image. Scan data cut off by the end of
    // the file is closed there, so a thumbnail's EOI further down the list is never
    // taken for the main image's. Returns where the top-level walk goes on.
    int64_t entropyData(int64_t p) {
        const int64_t fs = gState.fileSize;
        const int64_t base = gState.scanDataStart;
        while (p < fs) {
            if (stopped())
                return p;
            const size_t n = size_t(std::min<int64_t>(kEntropyChunk, fs - p));
            const uint8_t* w = f_.window(p, n + 1);  // one byte more: the follower of the last
            const uint8_t* end = w + n;
            for (const uint8_t* q = w; (q = static_cast<const uint8_t*>(std::memchr(q, 0xFF, size_t(end - q))));) {
                // A run of 0xFF bytes: each one followed by another 0xFF is a stray.
                const uint8_t* r = q;
                while (r + 1 < end && r[1] == 0xFF)
                    ++r;
                const int64_t at = p + (q - w);
                int64_t count = r - q;
                if (r[1] == 0xD9) {
                    e_.AppendStrayRun(gState.strayOffsetList, at - base, count);
                    const int64_t eoi = p + (r - w);
                    record(eoi, headerAt(f_, eoi));
                    return listedPictureFrom(eoi + 2);
                }
                if (r[1] == 0xD8) {
                    // A start of image that a header follows: the scan ended there without
                    // its end of image, and what follows (a header written again, the next
                    // file) is no part of this image. A start of image inside the data with
                    // none behind it was inserted, and the rebuild drops it.
                    const int64_t soi = p + (r - w);
                    const ptrdiff_t qAt = q - w, rAt = r - w;
                    if (isImageOpener(f_.u16le(soi + 2))) {
                        e_.AppendStrayRun(gState.strayOffsetList, at - base, count);
                        Header eoi{};
                        eoi[0] = 0xFF;
                        eoi[1] = 0xD9;
                        record(soi, eoi);
                        return fs;
                    }
                    // The read moved the reader's window.
                    w = f_.window(p, n + 1);
                    end = w + n;
                    q = w + qAt;
                    r = w + rAt;
                }
                if (isStray(uint16_t(0xFF | r[1] << 8)))
                    ++count;
                e_.AppendStrayRun(gState.strayOffsetList, at - base, count);
                q = r + 1;
            }
            p += int64_t(n);
        }
        if (p >= fs) {
            Header eoi{};
            eoi[0] = 0xFF;
            eoi[1] = 0xD9;
            record(fs, eoi);
        }
        return p;
    }

    // A picture a multi-picture index lists behind the file's own one is embedded in the
    // file as a thumbnail is: the walk goes on there, and it is met as the second image.
    // The file's size when the index lists none from `from` on.
    int64_t listedPictureFrom(int64_t from) {
        for (const int64_t at : listed_)
            if (at >= from && f_.u16le(at) == SOI && isImageOpener(f_.u16le(at + 2)))
                return at;
        return gState.fileSize;
    }

    jpg_repair& e_;
    ByteReader& f_;
    Walk kind_;
    WalkFlags flags_;
    std::vector<int64_t> listed_;  // where a multi-picture index says its pictures start
};

void clearScanFlags(jpg_repair& e) {
    e.dhtLengthOk = 0;
    e.dqtSeen = 0;
    e.secondImageFound = 0;
}

// Scan of a nested-image range: an SOI whose follower passes `opener` opens an image,
// the next EOI closes it. Every accepted start and every close is one event in `count`.
template <typename Opener>
void scanNestedImages(JpegSegmentNode& node, ByteReader& f, int64_t from, int64_t to, uint16_t& count,
                      bool setNestedFlag, Opener opener) {
    bool inside = false;
    size_t k = 0;
    const int64_t end = std::min(to, gState.fileSize) + 1;  // `to` is inclusive
    int64_t p = std::max<int64_t>(from, 0);
    while (p < end && !stopped()) {
        p = nextFF(f, p, end);
        if (p >= end)
            break;
        const uint16_t w = f.u16le(p);
        if (w == SOI && !inside) {
            if (k < PhotoLimits::kNestedEntries && opener(f, p)) {
                inside = true;
                node.nestedStart[k] = int32_t(p);
                ++count;
                if (setNestedFlag)
                    node.nestedFlag = 1;
            }
            p += 2;
        } else if (w == EOI && inside) {
            node.nestedLength[k] = int32_t(p - node.nestedStart[k] + 2);
            if (node.nestedLength[k] > 0)
                gState.embeddedImageFound = 1;
            ++k;
            ++count;
            inside = false;
            ++p;
        } else {
            ++p;
        }
    }
}

// What the last one-image walk of the many-images mode saw. Once inside an image the
// walk's path depends only on its position, so a later walk that steps onto a position
// the last one visited ends where that one ended. Without this, a file of many SOIs
// before a long stretch without EOI would be walked once per SOI.
struct OneImageWalk {
    int64_t start = -1;
    int64_t end = -1;  // the EOI it closed on, or the end of the file
    bool closed = false;
    std::vector<std::pair<int64_t, int64_t>> skipped;  // [from, to) stepped over by APP lengths
    bool complete = false;                             // finished, with every skip noted

    bool visited(int64_t p) const {
        if (!complete || p <= start + 1 || p > end)
            return false;
        auto it = std::upper_bound(skipped.begin(), skipped.end(), std::make_pair(p, INT64_MAX));
        return it == skipped.begin() || p >= std::prev(it)->second;
    }
};
// Set only while the first scan records the many-images mode's nodes.
OneImageWalk* gLastOneImageWalk = nullptr;

// Many-images mode: the node's own image only, from its SOI to the first EOI. The main
// list steps over APP1, APP2 and APP13 so that a thumbnail's EOI does not close it.
void scanOneImage(JpegSegmentNode& node, ByteReader& f, int64_t from, bool skipApps) {
    const int64_t fs = gState.fileSize;
    OneImageWalk* last = skipApps ? gLastOneImageWalk : nullptr;
    OneImageWalk walk;
    bool inside = false;
    int64_t p = from;
    auto close = [&](int64_t eoi) {
        node.nestedLength[0] = int32_t(eoi - node.nestedStart[0] + 2);
        if (node.nestedLength[0] > 0)
            gState.embeddedImageFound = 1;
        ++node.soiCount;
    };
    while (p < fs && !stopped()) {
        p = nextFF(f, p, fs);
        if (p >= fs)
            break;
        // Joined the last walk's path: its end is this one's.
        if (inside && last && last->visited(p)) {
            if (last->closed)
                close(last->end);
            return;
        }
        const uint16_t w = f.u16le(p);
        if (w == SOI && !inside && isImageOpener(f.u16le(p + 2))) {
            inside = true;
            node.nestedStart[0] = int32_t(p);
            ++node.soiCount;
            node.nestedFlag = 1;
            walk.start = p;
            walk.complete = true;
            p += 2;
        } else if (skipApps && (w == APP1 || w == APP2 || w == APP13)) {
            const int64_t to = p + 2 + f.u16be(p + 2);
            if (walk.skipped.size() < PhotoLimits::kMaxNotedSkips)
                walk.skipped.emplace_back(p + 1, to);
            else
                walk.complete = false;
            p = to;
        } else if (w == EOI && inside) {
            close(p);
            walk.end = p;
            walk.closed = true;
            if (last && walk.complete && !stopped())
                *last = std::move(walk);
            return;
        } else {
            ++p;
        }
    }
    walk.end = fs;
    if (last && walk.complete && inside && !stopped())
        *last = std::move(walk);
}

void readDqtPrefixes(JpegSegmentNode& node, ByteReader& f, int64_t markerOffset) {
    auto& prefixes = gState.dqtPrefixes;
    if (node.length == 132 || node.length == 197) {
        std::array<uint8_t, 160> seg{};
        f.readAt(markerOffset, seg.data(), seg.size());
        std::copy_n(seg.begin() + 5, 25, prefixes[0].begin());
        std::copy_n(seg.begin() + 70, 25, prefixes[1].begin());
        if (node.length == 197)
            std::copy_n(seg.begin() + 135, 25, prefixes[2].begin());
    } else if (node.length == 67) {
        const int n = ++gState.oneTableDqtCount;
        if (n >= 1 && n <= 3)
            f.readAt(markerOffset + 5, prefixes[size_t(n - 1)].data(), 25);
    }
}

// The shared body of RecordSegment and RecordSegmentAlt.
int recordNode(jpg_repair& e, std::deque<JpegSegmentNode>& list, const uint8_t* header, int64_t markerOffset,
               bool alt) {
    if (alt && gState.altRescanOfOriginal == 1)
        gState.fileSize = gState.savedFileSize;
    const bool appending = !list.empty();
    if (appending && !alt && gState.batchRunning.load() != 1)
        return 0;
    // Nested offsets are 32-bit: a file the scanners refuse is not recorded either.
    if (list.size() >= PhotoLimits::kMaxSegmentNodes || !PhotoLimits::sizeSupported(gState.fileSize))
        return 0;

    ByteReader& f = gState.currentFile;
    const int64_t fs = gState.fileSize;
    list.emplace_back();
    JpegSegmentNode& node = list.back();
    node.marker = uint16_t(header[0] | header[1] << 8);
    node.offset = markerOffset + 2;
    const uint16_t L = uint16_t(header[2] << 8 | header[3]);
    node.length = L < fs - markerOffset ? L : 0;

    const bool secondImage = e.secondImageFound != 0;
    const bool manyImages = gState.damagedFlag == 1;
    const uint16_t m = node.marker;

    if ((m == SOI && !secondImage && gState.damagedFlag == 0) ||
        (m == EOI && (appending || (!secondImage && gState.damagedFlag == 0)))) {
        node.length = 0;
        return 0;
    }
    auto bounded = [](ByteReader& r, int64_t p) { return isBoundedImageOpener(r.u16le(p + 2), r.u16be(p + 4)); };
    auto anyOpener = [](ByteReader& r, int64_t p) { return isImageOpener(r.u16le(p + 2)); };
    if (m == APP1 || m == APP2) {
        scanNestedImages(node, f, markerOffset, markerOffset + L, m == APP1 ? node.app1Count : node.app2Count,
                         false, bounded);
    } else if (m == APP13) {
        scanNestedImages(node, f, markerOffset, markerOffset + 2 + L, node.app13Count, false, bounded);
    } else if (m == SOI && manyImages) {
        scanOneImage(node, f, markerOffset, !alt);
    } else if (m == SOI && secondImage) {
        scanNestedImages(node, f, markerOffset, fs, node.soiCount, true, anyOpener);
    } else if (m == SOF0 || m == SOF1 || m == SOF2) {
        gState.sofThirdComponentTq = f.u8(markerOffset + 2 + 16);
    } else if (m == DQT) {
        readDqtPrefixes(node, f, markerOffset);
    } else if (m == DHT && e.dhtLengthOk == 1) {
        ++gState.dhtSegmentCount;
    }
    return 0;
}

}  // namespace

void jpg_repair::ScanJpegFile(QString name, ByteReader& file, int64_t start) {
    Q_UNUSED(name);
    gState.savedFileSize = gState.fileSize;
    dataEnds.clear();
    clearScanFlags(*this);
    gState.damagedFlag = 0;
    const int64_t fs = gState.fileSize;
    if (!PhotoLimits::sizeSupported(fs) || start < 0) {
        gState.damagedFlag = 1;
        return;
    }

    if (start < fs && !stopped()) {
        const bool noSoi = file.u16le(start) != SOI;
        if (noSoi || file.u16le(fs - 2) != EOI)
            gState.damagedFlag = 1;
        // Not a JPEG from here: nothing to record, and it stays marked as damaged.
        if (noSoi)
            return;
    }

    // Count image openings and closings: an SOI only outside an image, an EOI only inside
    // and only once a scan has begun in it. An FF D9 in maker data before the first scan
    // is no image's end, so it does not pair the main image early. An SOI right after
    // a closing EOI is looked at.
    int events = 0;
    bool inside = false, scanBegun = false;
    // This walk passes every 0xFF of the file: where data may end is noted for the steps after it.
    DataEndIndex& ends = dataEnds;
    ends.begin(file);
    int64_t p = start;
    for (; p < fs && !stopped();) {
        const size_t n = size_t(std::min<int64_t>(kEntropyChunk, fs - p));
        const uint8_t* w = file.window(p, n + 4);  // a marker and its follower past the piece
        size_t i = 0;
        while (i < n) {
            const void* hit = std::memchr(w + i, 0xFF, n - i);
            if (!hit)
                break;
            i = size_t(static_cast<const uint8_t*>(hit) - w);
            const uint8_t code = w[i + 1];
            if (DataEndIndex::endsData(code) && start == 0)
                ends.note(p + int64_t(i));
            if (code == 0xD8 && !inside && isImageOpener(uint16_t(w[i + 2] | w[i + 3] << 8))) {
                ++events;
                inside = true;
                scanBegun = false;
                i += 2;
            } else if (code == 0xD9 && inside && scanBegun) {
                ++events;
                inside = false;
                i += 2;
            } else {
                if (code == 0xDA && inside)
                    scanBegun = true;
                ++i;
            }
        }
        p += int64_t(std::max(i, n));
    }
    ends.walkedTo(start == 0 ? p : 0);

    const int pairs = events / 2;
    if (pairs > 2 || (gState.damagedFlag == 1 && pairs == 2)) {
        gState.damagedFlag = 1;
        OneImageWalk lastWalk;
        gLastOneImageWalk = &lastWalk;
        for (int64_t p = start; p < fs - 1 && !stopped();) {
            p = nextFF(file, p, fs - 1);
            if (p >= fs - 1)
                break;
            if (file.u16le(p) == SOI && isImageOpener(file.u16le(p + 2))) {
                RecordSegment(gState.segmentList, headerAt(file, p).data(), p);
                p += 3;
            } else {
                ++p;
            }
        }
        gLastOneImageWalk = nullptr;
        return;
    }
    gState.damagedFlag = 0;
    SegmentWalk(*this, file, Walk::First).run(start);
}

void jpg_repair::RescanSegments(QString name, ByteReader& file, int64_t start) {
    Q_UNUSED(name);
    clearScanFlags(*this);
    if (!PhotoLimits::sizeSupported(gState.fileSize) || start < 0)
        return;
    SegmentWalk(*this, file, Walk::Rescan).run(start);
}

void jpg_repair::ScanMainImageAlt(ByteReader& file) {
    clearScanFlags(*this);
    gState.oneTableDqtCount = 0;
    gState.dhtSegmentCount = 0;
    if (!PhotoLimits::sizeSupported(gState.fileSize) || file.u16le(0) != SOI)
        return;
    // The SOI at 0 is the main image's own, not one of many.
    const int damaged = gState.damagedFlag;
    gState.damagedFlag = 0;
    SegmentWalk(*this, file, Walk::FirstAlt).run(0);
    gState.damagedFlag = damaged;
}

void jpg_repair::RescanSegmentsAlt(QString name, ByteReader& file, int64_t start) {
    Q_UNUSED(name);
    clearScanFlags(*this);
    gState.oneTableDqtCount = 0;
    gState.dhtSegmentCount = 0;
    if (!PhotoLimits::sizeSupported(gState.fileSize) || start < 0)
        return;
    SegmentWalk(*this, file, Walk::RescanAlt).run(start);
}

int jpg_repair::RecordSegment(std::deque<JpegSegmentNode>& list, const uint8_t* header, int64_t markerOffset) {
    return recordNode(*this, list, header, markerOffset, false);
}

int jpg_repair::RecordSegmentAlt(std::deque<JpegSegmentNode>& list, const uint8_t* header, int64_t markerOffset) {
    return recordNode(*this, list, header, markerOffset, true);
}

int jpg_repair::AppendStrayOffset(std::deque<StrayOffsetNode>& list, int64_t offset) {
    return AppendStrayRun(list, offset, 1);
}

// Strays are kept as runs, and past the cap the last run grows to cover the rest, so a
// scan made of 0xFF (erased flash) costs one node. The writer tests every 0xFF of a run
// again, so a run that covers more than strays only costs that test.
int jpg_repair::AppendStrayRun(std::deque<StrayOffsetNode>& list, int64_t offset, int64_t count) {
    if (count <= 0)
        return 0;
    if (!list.empty()) {
        StrayOffsetNode& last = list.back();
        const bool joins = offset >= last.offset && offset <= last.offset + last.count;
        if (joins || list.size() >= PhotoLimits::kMaxStrayRuns) {
            const int64_t end = std::max(last.offset + last.count, offset + count);
            last.offset = std::min(last.offset, offset);
            last.count = end - last.offset;
            return 0;
        }
    }
    list.push_back(StrayOffsetNode{offset, count});
    return 0;
}
