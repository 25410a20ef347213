#include "photo/raw/preview_frame.h"

#include "common/free_name.h"
#include "common/output_file.h"
#include "photo/engine/image_check.h"
#include "photo/engine/scan_check.h"
#include "photo/state/global_state.h"
#include "photo/state/jpeg_limits.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <climits>
#include <cstring>
#include <set>

namespace rawpreview {

namespace {
// Scan step: small enough to poll the stop flag often, well inside the reader's window.
constexpr int64_t kChunk = int64_t(PhotoLimits::kChunk);
// Copy step of a preview: reads this large go straight from the file into the buffer,
// one copy fewer than through the reader's window (a preview is copied at disk speed).
constexpr int64_t kCopyBlock = 4 << 20;
}  // namespace

RawFile::RawFile(const QString& path) { in_.open(path); }

int64_t& RawFile::positionsVisited() {
    static thread_local int64_t count = 0;
    return count;
}

uint32_t RawFile::u16le(int64_t pos) { return fits(pos, 2) ? in_.u16le(pos) : 0; }
uint32_t RawFile::u32le(int64_t pos) { return fits(pos, 4) ? in_.u32le(pos) : 0; }
uint32_t RawFile::u16be(int64_t pos) { return fits(pos, 2) ? in_.u16be(pos) : 0; }
uint32_t RawFile::u32be(int64_t pos) { return fits(pos, 4) ? in_.u32be(pos) : 0; }
uint32_t RawFile::u16(int64_t pos) { return bigEndian ? u16be(pos) : u16le(pos); }
uint32_t RawFile::u32(int64_t pos) { return bigEndian ? u32be(pos) : u32le(pos); }

bool RawFile::has(int64_t pos, const uint8_t* bytes, size_t n) {
    if (!fits(pos, int64_t(n)))
        return false;
    return std::memcmp(in_.window(pos, n), bytes, n) == 0;
}

bool RawFile::tagIs(int64_t entryPos, uint16_t tag) {
    const uint32_t t = u16le(entryPos);
    if (t == tag)
        return true;
    return bothTagOrders && t == uint32_t(uint16_t(tag << 8 | tag >> 8));
}

bool RawFile::stopped() { return gState.stopRequested.load(std::memory_order_relaxed) != 0; }

int64_t RawFile::find(int64_t from, const uint8_t* pattern, size_t n, int64_t end) {
    if (end < 0 || end > size())
        end = size();
    if (from < 0)
        from = 0;
    const int64_t last = end - int64_t(n);  // last position a match may start at
    while (from <= last) {
        if (stopped())
            return -1;
        const int64_t span = std::min<int64_t>(kChunk, last - from + 1);
        const uint8_t* w = in_.window(from, size_t(span) + n - 1);
        const uint8_t* p = w;
        const uint8_t* const stop = w + span;
        while (p < stop) {
            p = static_cast<const uint8_t*>(std::memchr(p, pattern[0], size_t(stop - p)));
            if (!p)
                break;
            if (std::memcmp(p, pattern, n) == 0) {
                positionsVisited() += p - w + 1;
                return from + (p - w);
            }
            ++p;
        }
        positionsVisited() += span;
        from += span;
    }
    return -1;
}

int64_t RawFile::findLast(int64_t from, const uint8_t* pattern, size_t n) {
    if (from < 0)
        from = 0;
    int64_t hi = size() - int64_t(n);  // last position a match may start at
    while (hi >= from) {
        if (stopped())
            return -1;
        const int64_t lo = std::max(from, hi - kChunk + 1);
        const uint8_t* w = in_.window(lo, size_t(hi - lo) + n);
        for (int64_t i = hi - lo; i >= 0; --i) {
            if (w[i] == pattern[0] && std::memcmp(w + i, pattern, n) == 0) {
                positionsVisited() += hi - lo - i + 1;
                return lo + i;
            }
        }
        positionsVisited() += hi - lo + 1;
        hi = lo - 1;
    }
    return -1;
}

QString baseName(const QString& path) {
    // Only the extension goes: a.trunc-70.dng and a.zero-head.dng keep names of their own.
    // A name that is all extension (.NEF) keeps its letters.
    const QString name = QFileInfo(path).fileName();
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot < 0 ? name : name.left(dot);
    if (!QString(stem).remove(QLatin1Char('.')).isEmpty())
        return stem;
    const QStringList pieces = name.split(QLatin1Char('.'), Qt::SkipEmptyParts);
    return pieces.isEmpty() ? name : pieces.first();
}

PreviewWriter::PreviewWriter(RawFile& file, const QString& path, const QString& extension)
    : file_(file), stem_(baseName(path)), extension_(extension) {}

PreviewWriter::~PreviewWriter() { finish(); }

QString PreviewWriter::freeName(int n, const QString& folder) const {
    // Two inputs of a run with one base name (x.CR2 and x.NEF) must not overwrite each
    // other's outputs: the later one takes the next free "(k)". The list holds only this
    // file's outputs, so the work folder (emptied when the run starts) says what the
    // earlier files of the run wrote.
    const QString stem = stem_ + QStringLiteral("_%1").arg(n);
    return freename::FreeName(
        stem + extension_, [&](int k) { return stem + QStringLiteral("(%1)").arg(k) + extension_; }, 1, INT_MAX,
        [&](const QString& name) {
            return gState.repairedFiles.contains(name) || freename::PathTaken(folder + QLatin1Char('/') + name);
        });
}

bool PreviewWriter::write(int slot, int64_t start, int64_t length) {
    const int64_t size = file_.size();
    if (length <= 0 || length >= size || start < 0 || start >= size || length > size - start)
        return false;
    const QString folder = gState.workFolderPath;
    if (folder.isEmpty() || !QDir().mkpath(folder))
        return false;
    // Two slots that found the same picture (a thumbnail search that met the preview
    // itself) give one output: a copy would be listed as a second, smaller image.
    for (const Written& earlier : written_)
        if (sameBytes(earlier, start, length))
            return false;
    // Written under a hidden name until every preview of the file is known and ranked.
    const QString part = freename::FreeName(
        QStringLiteral(".%1.part").arg(stem_), [&](int k) { return QStringLiteral(".%1(%2).part").arg(stem_).arg(k); },
        1, INT_MAX, [&](const QString& name) { return freename::PathTaken(folder + QLatin1Char('/') + name); });
    if (part.isEmpty())
        return false;
    const QString path = folder + QLatin1Char('/') + part;
    {
        OutputFile out(path);
        if (!out.isOpen())
            return false;
        if (hasPrefix_)
            out.put8(prefix_);
        std::vector<uint8_t> buf(size_t(std::min<int64_t>(length, kCopyBlock)));
        for (int64_t done = 0; done < length && out.ok();) {
            const size_t n = size_t(std::min<int64_t>(length - done, kCopyBlock));
            file_.reader().readAt(start + done, buf.data(), n);
            out.write(buf.data(), n);
            done += int64_t(n);
        }
        if (!out.close()) {
            QFile::remove(path);
            return false;
        }
    }
    const scancheck::Result decoded = scancheck::decode(path, imagecheck::pixelBudget(path));
    if (!decoded.clean()) {
        QFile::remove(path);
        return false;
    }
    written_.push_back({start, length, slot, int64_t(decoded.frame.width) * decoded.frame.height, part});
    return true;
}

void PreviewWriter::finish() {
    int slot = 0;
    for (const Written& w : written_)
        slot = std::max(slot, w.slot);
    for (const Candidate& c : directoryJpegs(file_)) {
        if (RawFile::stopped())
            break;
        if (file_.startsJpeg(c.start) && write(slot + 1, c)) {
            written_.back().named = true;
            ++slot;
        }
    }
    const QString folder = gState.workFolderPath;
    // A picture a search found inside the bytes of a preview the directories name (the
    // thumbnail of that preview's own Exif, met first by a byte scan) is part of that
    // preview, not one more of the file.
    std::vector<Written> kept;
    for (const Written& w : written_) {
        const bool inside = std::any_of(written_.begin(), written_.end(), [&](const Written& o) {
            return o.named && o.start <= w.start && w.start + w.length <= o.start + o.length && o.length > w.length;
        });
        if (inside)
            QFile::remove(folder + QLatin1Char('/') + w.part);
        else
            kept.push_back(w);
    }
    written_ = std::move(kept);
    std::stable_sort(written_.begin(), written_.end(), [](const Written& a, const Written& b) {
        return a.area != b.area ? a.area > b.area : a.slot < b.slot;
    });
    int n = 0;
    for (const Written& w : written_) {
        const QString part = folder + QLatin1Char('/') + w.part;
        const QString name = freeName(n + 1, folder);
        if (name.isEmpty() || !QFile::rename(part, folder + QLatin1Char('/') + name)) {
            QFile::remove(part);
            continue;
        }
        ++n;
        gState.repairedFiles.append(name);
    }
    written_.clear();
}

bool PreviewWriter::sameBytes(const Written& earlier, int64_t start, int64_t length) {
    if (earlier.length != length)
        return false;
    if (earlier.start == start)
        return true;
    constexpr int64_t kBlock = 1 << 20;
    std::vector<uint8_t> a(size_t(std::min(length, kBlock))), b(a.size());
    for (int64_t done = 0; done < length; done += kBlock) {
        const size_t n = size_t(std::min(length - done, kBlock));
        file_.reader().readAt(earlier.start + done, a.data(), n);
        file_.reader().readAt(start + done, b.data(), n);
        if (std::memcmp(a.data(), b.data(), n) != 0)
            return false;
    }
    return true;
}

uint32_t ifdCount(RawFile& f, int64_t ifdPos, uint32_t bound) {
    const uint32_t n = f.u16(ifdPos);
    return n >= 1 && n <= bound ? n : 0;
}

Candidate findPair(RawFile& f, int64_t ifdPos, uint32_t count, PairRule rule, uint32_t fromEntry, int64_t base,
                   uint16_t startTag, uint16_t lengthTag) {
    Candidate c;
    for (uint32_t i = fromEntry; i < count; ++i) {
        if (RawFile::stopped())
            break;
        const int64_t e = entryPos(ifdPos, i);
        if (!f.tagIs(e, startTag))
            continue;
        c.start = base + entryValue(f, e);
        const bool paired = i + 1 < count && f.tagIs(e + 12, lengthTag);
        if (paired)
            c.length = entryValue(f, e + 12);
        if (paired || rule == PairRule::FirstStart)
            return c;
        ++i;  // resume after the entry that followed the lone start tag
    }
    c.length = 0;
    return c;
}

int64_t findEntry(RawFile& f, int64_t ifdPos, uint32_t count, uint16_t tag) {
    for (uint32_t i = 0; i < count; ++i) {
        if (RawFile::stopped())
            return -1;
        if (f.tagIs(entryPos(ifdPos, i), tag))
            return i;
    }
    return -1;
}

uint32_t firstTagValue(RawFile& f, int64_t ifdPos, uint16_t tag, uint32_t bound) {
    const uint32_t n = ifdCount(f, ifdPos, bound);
    const int64_t i = findEntry(f, ifdPos, n, tag);
    return i < 0 ? 0 : entryValue(f, entryPos(ifdPos, uint32_t(i)));
}

void orderFromHeader(RawFile& f) {
    f.bigEndian = f.has(0, {0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08});
    f.bothTagOrders = true;
}

std::vector<Candidate> directoryJpegs(RawFile& f) {
    // Bounds of the walk: a directory is read only where it lies wholly inside the file,
    // each once, and no more of them than a camera writes.
    constexpr int kMaxIfds = 64;
    constexpr uint32_t kMaxEntries = 1024;
    constexpr uint32_t kMaxSubIfds = 16;
    std::vector<Candidate> found;
    const bool ii = f.has(0, {0x49, 0x49}), mm = f.has(0, {0x4D, 0x4D});
    if (!ii && !mm)
        return found;
    f.bigEndian = mm;
    f.bothTagOrders = false;
    struct Dir {
        int64_t pos;
        bool makerNote;  // a maker note's own tags: 3 is the preview's length, 4 its start
        bool bigEndian;
        int64_t noteBase = 0;  // the maker note's first byte
    };
    std::vector<Dir> queue{{int64_t(f.u32(4)), false, mm}};
    std::set<int64_t> seen;
    for (size_t i = 0; i < queue.size() && int(seen.size()) < kMaxIfds && !RawFile::stopped(); ++i) {
        const Dir d = queue[i];
        if (d.pos <= 0 || !seen.insert(d.pos).second)
            continue;
        f.bigEndian = d.bigEndian;
        const uint32_t count = ifdCount(f, d.pos, kMaxEntries);
        if (count == 0 || entryPos(d.pos, count) + 4 > f.size())
            continue;
        uint32_t jpegStart = 0, jpegLength = 0, strip = 0, stripLength = 0, noteLength = 0, noteStart = 0;
        for (uint32_t k = 0; k < count; ++k) {
            const int64_t e = entryPos(d.pos, k);
            const uint32_t tag = f.u16(e), n = entryCount(f, e), v = entryValue(f, e);
            if (d.makerNote) {
                if (tag == 3)
                    noteLength = v;
                else if (tag == 4)
                    noteStart = v;
                continue;
            }
            switch (tag) {
            case 513: jpegStart = v; break;
            case 514: jpegLength = v; break;
            case 273: strip = n == 1 ? v : 0; break;
            case 279: stripLength = n == 1 ? v : 0; break;
            case 34665: queue.push_back({v, false, mm}); break;
            case 330:
                if (n == 1)
                    queue.push_back({v, false, mm});
                else
                    for (uint32_t s = 0; s < std::min(n, kMaxSubIfds); ++s)
                        queue.push_back({f.u32(int64_t(v) + 4 * s), false, mm});
                break;
            case 37500:
                // "AOC\0" (or, in later bodies, "PENTAX \0") and the maker note's own byte
                // order, then its directory.
                if (f.has(v, {'A', 'O', 'C', 0x00}))
                    queue.push_back({int64_t(v) + 6, true, f.has(int64_t(v) + 4, {0x4D, 0x4D}), int64_t(v)});
                else if (f.has(v, {'P', 'E', 'N', 'T', 'A', 'X', ' ', 0x00}))
                    queue.push_back({int64_t(v) + 10, true, f.has(int64_t(v) + 8, {0x4D, 0x4D}), int64_t(v)});
                break;
            default: break;
            }
        }
        // A maker note's offsets count from the start of the file in some bodies and from
        // the note's own start in others: the one that lands on a JPEG start is the preview.
        Candidate note{noteStart, noteLength};
        if (d.makerNote && noteStart != 0 && !f.startsJpeg(note.start) && f.startsJpeg(d.noteBase + noteStart))
            note.start = d.noteBase + noteStart;
        for (const Candidate c : {Candidate{jpegStart, jpegLength}, Candidate{strip, stripLength}, note})
            if (c.start != 0 && c.length != 0)
                found.push_back(c);
        if (!d.makerNote)
            queue.push_back({nextIfd(f, d.pos, count), false, mm});
    }
    return found;
}

int64_t findTiffHeader(RawFile& f, int64_t from) {
    static const uint8_t le[] = {0x49, 0x49, 0x2A, 0x00, 0x08, 0x00, 0x00, 0x00};
    static const uint8_t be[] = {0x4D, 0x4D, 0x00, 0x2A, 0x00, 0x00, 0x00, 0x08};
    for (int64_t p = f.find(from, {0x2A}); p >= 0; p = f.find(p + 1, {0x2A})) {
        // The 2A byte is the third (II) or fourth (MM) of a header.
        if (p - 2 >= from && f.has(p - 2, le, sizeof le)) {
            f.bigEndian = false;
            f.bothTagOrders = true;
            return p - 2;
        }
        if (p - 3 >= from && f.has(p - 3, be, sizeof be)) {
            f.bigEndian = true;
            f.bothTagOrders = true;
            return p - 3;
        }
    }
    return -1;
}

int64_t makerNotePosition(RawFile& f) {
    const uint32_t exif = firstTagValue(f, 8, 34665);
    return exif == 0 ? 0 : firstTagValue(f, exif, 37500);
}

int64_t findJpegStart(RawFile& f, int64_t from, const MarkerSet& second, StartTest test) {
    for (int64_t p = f.find(from, {0xFF, 0xD8}); p >= 0; p = f.find(p + 1, {0xFF, 0xD8})) {
        if (f.u8(p + 2) == 0xFF && std::find(second.begin(), second.end(), f.u8(p + 3)) != second.end() &&
            (!test || test(f, p)))
            return p;
    }
    return -1;
}

Candidate firstScannedJpeg(RawFile& f, int64_t from, const MarkerSet& second) {
    const int64_t p = findJpegStart(f, from, second);
    if (p < 0)
        return {};
    const int64_t q = f.findEoi(p + 4);
    if (q < 0)
        return {};
    return {p, q + 2 - p};
}

void threeJpegFallback(RawFile& f, PreviewWriter& w, const MarkerSet& second, StartTest test,
                       bool keepEndsNearFileEnd) {
    const int64_t size = f.size();
    int64_t starts[3] = {0, 0, 0}, ends[3] = {0, 0, 0};
    int startCount = 0, endCount = 0;
    int64_t p = 0;
    while (p < size) {
        p = findJpegStart(f, p, second, test);
        if (p < 0)
            break;
        if (startCount < 3)
            starts[startCount] = p;
        ++startCount;
        const int64_t q = f.findEoi(p + 4);
        if (q < 0)
            break;
        // An end in the last six bytes closes nothing: a cut file's tail is no image end.
        if ((keepEndsNearFileEnd || q + 6 < size) && endCount < 3)
            ends[endCount] = q + 2;
        ++endCount;
        p = q + 1;
    }
    if (startCount == 0 || endCount == 0)
        return;
    w.write(1, starts[0], ends[0] - starts[0]);
    const int64_t start2 = starts[2] != 0 ? starts[2] : starts[1];
    const int64_t end2 = ends[2] != 0 ? ends[2] : ends[1];
    w.write(2, start2, end2 - start2);
}

}  // namespace rawpreview

namespace rawpreview {

Candidate firstJpegBeforeTail(RawFile& f, const MarkerSet& second) {
    const int64_t s = findJpegStart(f, 0, second);
    if (s < 0 || s + 4 >= f.size())
        return {};
    const int64_t q = f.findEoi(s + 4);
    if (q < 0 || q + 6 >= f.size())
        return {};
    return {s, q + 2 - s};
}

Candidate followOnScan(RawFile& f, int64_t p, bool fromZero) {
    if ((p == 0 && !fromZero) || p >= f.size())
        return {};
    const int64_t s = f.find(p, {0xFF, 0xD8, 0xFF, 0xDB});
    return s < 0 ? Candidate{} : jpegFrom(f, s, s + 4);
}

void exifThumbnailSearch(RawFile& f, int64_t from, Candidate& a, Candidate& b) {
    for (int64_t p = f.find(from, {0xFF, 0xD8, 0xFF, 0xE1}); p >= 0; p = f.find(p, {0xFF, 0xD8, 0xFF, 0xE1})) {
        const int64_t s = f.find(p, {0xFF, 0xD8, 0xFF, 0xDB});
        const int64_t q = s < 0 ? -1 : f.findEoi(s + 4);
        if (q < 0)
            return;
        b = {s, q + 2 - s};
        a = followOnScan(f, q + 2);
        p = q + 2;  // on after the thumbnail
    }
}

}  // namespace rawpreview
