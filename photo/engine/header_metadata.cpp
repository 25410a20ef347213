#include "photo/engine/header_metadata.h"

#include "common/copy_range.h"

#include <algorithm>
#include <cstring>
#include <map>

namespace headermeta {

namespace {

constexpr uint8_t kApp1 = 0xE1, kApp2 = 0xE2;

bool isMetadata(uint8_t code) { return (code >= 0xE0 && code <= 0xEF) || code == 0xFE; }

// Marker codes followed by a length: frame headers, tables, restart interval, application
// and comment segments.
bool hasLength(uint8_t code) {
    return (code >= 0xC0 && code <= 0xCF && code != 0xC8) || code == 0xDB || code == 0xDD || code == 0xDC ||
           isMetadata(code);
}

bool startsWith(const std::vector<uint8_t>& seg, size_t at, const char* id, size_t n) {
    return seg.size() >= at + n && std::memcmp(seg.data() + at, id, n) == 0;
}

// The TIFF header of an Exif block and its first directory lie inside the block.
bool exifReads(const std::vector<uint8_t>& seg) {
    constexpr size_t kTiff = 10;  // FF E1, length, "Exif\0\0"
    if (seg.size() < kTiff + 8)
        return false;
    const uint8_t* t = seg.data() + kTiff;
    const bool little = std::memcmp(t, "II*\0", 4) == 0;
    if (!little && std::memcmp(t, "MM\0*", 4) != 0)
        return false;
    auto u16 = [&](size_t at) { return little ? unsigned(t[at] | t[at + 1] << 8) : unsigned(t[at] << 8 | t[at + 1]); };
    const uint64_t ifd = little ? uint64_t(u16(4)) | uint64_t(u16(6)) << 16 : uint64_t(u16(4)) << 16 | u16(6);
    const size_t tiffSize = seg.size() - kTiff;
    if (ifd < 8 || ifd + 2 > tiffSize)
        return false;
    const uint64_t entries = u16(size_t(ifd));
    return entries > 0 && ifd + 2 + 12 * entries <= tiffSize;
}

// A vendor's segment opens with its name (FLIR, HPSC, Meta, PrintIM...): a few printable
// letters. What is left of a damaged segment mostly does not.
bool named(const std::vector<uint8_t>& seg) {
    constexpr size_t kLeast = 3;
    size_t n = 4;
    while (n < seg.size() && n < 4 + 32 && seg[n] >= 0x20 && seg[n] < 0x7F)
        ++n;
    return n - 4 >= kLeast && (n == seg.size() || n - 4 >= 4 || seg[n] == 0);
}

// A comment is text.
bool readsAsText(const std::vector<uint8_t>& seg) {
    const size_t n = std::min<size_t>(seg.size(), 4 + 16);
    return n > 4 && std::all_of(seg.begin() + 4, seg.begin() + long(n), [](uint8_t b) {
               return (b >= 0x20 && b < 0x7F) || b == '\n' || b == '\r' || b == '\t' || b >= 0x80;
           });
}

struct Candidate {
    Span span;
    int iccPart = 0;   // 1-based chunk number of a colour profile
    int iccParts = 0;  // chunks the profile says it has
};

}  // namespace

std::vector<Span> intactSegments(ByteReader& src, int64_t from, int64_t headerEnd, bool withPictureIndex) {
    headerEnd = std::min(headerEnd, src.size());
    // Where a segment's length ends: on the next marker, fill bytes (FF FF ...) and a
    // standalone TEM allowed before it, or on a zeroed stretch (the tables behind it lost).
    enum class End { Elsewhere, Marker, Zeroes };
    // The last run of fill bytes measured, [fillFrom, fillLast]: a run of any length is legal,
    // and each segment whose length lands in it is answered without walking it again.
    int64_t fillFrom = -1, fillLast = -1;
    auto endAt = [&](int64_t next) {
        if (next > headerEnd || next + 1 >= src.size())
            return End::Elsewhere;
        if (src.u8(next) == 0xFF) {
            int64_t q = next;
            if (next >= fillFrom && next <= fillLast) {
                q = fillLast;
            } else {
                while (q + 2 < headerEnd && src.u8(q + 1) == 0xFF)
                    ++q;
                fillFrom = next;
                fillLast = q;
            }
            const uint8_t c = src.u8(q + 1);
            if (hasLength(c) || c == 0xDA || c == 0x01)
                return End::Marker;
            // Fill bytes, then the zeroed stretch of the tables they stood before.
            next = q + 1;
        }
        constexpr int64_t kZeroes = 8;
        for (int64_t q = next; q < std::min(next + kZeroes, headerEnd); ++q)
            if (src.u8(q) != 0)
                return End::Elsewhere;
        return End::Zeroes;
    };
    // A scan with its end of image close behind is an earlier picture's (a thumbnail whose
    // start was lost): the photo's own runs on past any header.
    int64_t eoi = -1;  // the last end of image found: scan pairs before it share it
    auto thumbnailScan = [&](int64_t p) {
        if (eoi > p)
            return true;
        const int64_t end = std::min(headerEnd, p + int64_t(64) * 1024);
        for (int64_t q = p + 2; q + 1 < end; ++q) {
            if (src.u8(q) == 0xFF && src.u8(q + 1) == 0xD9) {
                eoi = q;
                return true;
            }
        }
        return false;
    };
    std::vector<Candidate> found;
    for (int64_t p = std::max<int64_t>(from, 0); p + 4 <= headerEnd;) {
        if (src.u8(p) != 0xFF) {
            ++p;
            continue;
        }
        const uint8_t code = src.u8(p + 1);
        // The photo's scan ends its header; a pair that heads no scan is what is left of a
        // damaged segment.
        const int components = src.u8(p + 4);
        if (code == 0xDA && components >= 1 && components <= 4 && src.u16be(p + 2) == 6 + 2 * components &&
            !thumbnailScan(p))
            break;
        if (code == 0xD8 && p > from) {
            // A picture inside a header whose start was lost (an Exif thumbnail): its own
            // segments are not the photo's.
            int64_t q = p + 2;
            while (q + 1 < headerEnd && !(src.u8(q) == 0xFF && src.u8(q + 1) == 0xD9))
                ++q;
            p = q + 2;
            continue;
        }
        if (!hasLength(code)) {
            ++p;
            continue;
        }
        const int64_t next = p + 2 + src.u16be(p + 2);
        // A length that ends elsewhere is damaged, or was never a segment (a pair inside
        // what is left of a damaged one).
        const End end = src.u16be(p + 2) >= 2 ? endAt(next) : End::Elsewhere;
        if (end == End::Elsewhere) {
            ++p;
            continue;
        }
        bool keep = end == End::Marker;
        Candidate c{{p, next - p}};
        if (isMetadata(code)) {
            const std::vector<uint8_t> seg = src.bytesAt(p, size_t(next - p));
            // What a reader recognises: Exif whose directory reads, XMP, a whole profile's
            // chunk, a vendor's named block, a comment's text. Before zeroes that is all
            // that tells a segment from what is left of one.
            if (startsWith(seg, 4, "Exif\0", 5))
                keep = exifReads(seg);
            else if (code == kApp2 && startsWith(seg, 4, "MPF\0", 4))
                keep = keep && withPictureIndex;
            else if (code == kApp2 && startsWith(seg, 4, "ICC_PROFILE\0", 12)) {
                keep = seg.size() >= 18;
                c.iccPart = keep ? seg[16] : 0;
                c.iccParts = keep ? seg[17] : 0;
            } else if (code == 0xFE) {
                keep = keep || readsAsText(seg);
            } else {
                // An APP1 nobody named is what is left of a damaged Exif.
                keep = (keep && code != kApp1) || named(seg);
            }
            if (keep)
                found.push_back(c);
        }
        p = keep || end == End::Marker ? next : p + 1;
    }

    // A colour profile is kept only whole: its chunks numbered 1..n, each once.
    std::map<int, int> parts;
    int wanted = -1;
    bool whole = true;
    for (const Candidate& c : found) {
        if (c.iccParts == 0 && c.iccPart == 0)
            continue;
        whole = whole && c.iccPart >= 1 && c.iccPart <= c.iccParts && (wanted < 0 || wanted == c.iccParts) &&
                ++parts[c.iccPart] == 1;
        wanted = c.iccParts;
    }
    whole = whole && int(parts.size()) == wanted;
    std::vector<Candidate> profile;
    std::vector<Span> out;
    for (const Candidate& c : found) {
        if (c.iccParts == 0 && c.iccPart == 0)
            out.push_back(c.span);
        else if (whole)
            profile.push_back(c);
    }
    if (!profile.empty()) {
        // Readers join the chunks by their numbers; they are written in that order, where the
        // first chunk stood.
        std::stable_sort(profile.begin(), profile.end(), [](const Candidate& a, const Candidate& b) { return a.iccPart < b.iccPart; });
        const int64_t at = std::min_element(profile.begin(), profile.end(), [](const Candidate& a, const Candidate& b) {
                               return a.span.pos < b.span.pos;
                           })->span.pos;
        auto where = std::find_if(out.begin(), out.end(), [&](const Span& s) { return s.pos > at; });
        for (auto it = profile.rbegin(); it != profile.rend(); ++it)
            where = out.insert(where, it->span);
    }
    return out;
}

std::vector<uint8_t> survivingExif(ByteReader& src, int64_t segment, int64_t end) {
    constexpr int64_t kTiff = 10;
    if (segment < 0 || segment + 4 > src.size() || src.u8(segment + 1) != kApp1)
        return {};
    end = std::min({end, src.size(), segment + 2 + int64_t(src.u16be(segment + 2))});
    if (end - segment <= kTiff + 8)
        return {};
    std::vector<uint8_t> seg = src.bytesAt(segment, size_t(end - segment));
    if (!startsWith(seg, 4, "Exif\0", 5) || !exifReads(seg))
        return {};
    seg[2] = uint8_t((seg.size() - 2) >> 8);
    seg[3] = uint8_t(seg.size() - 2);
    uint8_t* t = seg.data() + kTiff;
    const bool little = t[0] == 'I';
    auto u16 = [&](size_t at) { return little ? unsigned(t[at] | t[at + 1] << 8) : unsigned(t[at] << 8 | t[at + 1]); };
    const size_t ifd = little ? size_t(u16(4)) | size_t(u16(6)) << 16 : size_t(u16(4)) << 16 | u16(6);
    const size_t link = ifd + 2 + 12 * size_t(u16(ifd));
    if (link + 4 <= seg.size() - kTiff)
        std::memset(t + link, 0, 4);
    return seg;
}

bool write(ByteReader& src, const std::vector<Span>& segments, OutputFile& out) {
    bool ok = true;
    for (const Span& s : segments)
        ok = appendRange(src, s.pos, uint64_t(s.size), out) && ok;
    return ok;
}

}  // namespace headermeta
