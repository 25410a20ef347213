#include "photo/engine/image_tail.h"

#include "common/copy_range.h"
#include "common/output_file.h"
#include "photo/engine/image_check.h"
#include "photo/engine/mpf_index.h"
#include "photo/engine/scan_check.h"
#include "photo/state/global_state.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace imagetail {

namespace {

// A marker pair that opens a header: a file written again from its start, or its header
// written again and again after its end.
bool opensHeader(ByteReader& src, int64_t at) {
    if (src.remaining(at) < 2 || src.u8(at) != 0xFF)
        return false;
    const uint8_t code = src.u8(at + 1);
    return code == 0xD8 || (code >= 0xE0 && code <= 0xEF) || code == 0xDB || code == 0xC4 ||
           (code >= 0xC0 && code <= 0xC2) || code == 0xFE;
}

bool decodesWhole(ByteReader& src, int64_t from, int64_t to, const QString& scratch) {
    if (src.u16be(from) != 0xFFD8)
        return false;
    bool written = false;
    {
        OutputFile out(scratch);
        written = out.isOpen() && appendRange(src, from, uint64_t(to - from), out) && out.close();
    }
    // A zeroed stretch decodes without a warning: it counts against the picture all the same.
    const scancheck::Result r = written ? scancheck::decode(scratch, imagecheck::pixelBudget(scratch)) : scancheck::Result();
    const bool whole = r.clean() && r.rowsBeforeDamage >= r.frame.height && r.firstImplausibleRow < 0;
    QFile::remove(scratch);
    return whole;
}

}  // namespace

Plan plan(ByteReader& src, int64_t imageEnd, const QString& scratch) {
    Plan result;
    const int64_t size = src.size();
    if (imageEnd <= 0 || imageEnd > size)
        return result;
    const mpfindex::Index index = mpfindex::read(src);
    result.sourceBase = index.base;
    struct Listed {
        int64_t from, to;
    };
    std::vector<Listed> listed;
    for (const mpfindex::Entry& e : index.entries) {
        if (e.offset == 0)
            continue;  // the photo itself
        const int64_t from = index.base + int64_t(e.offset), to = from + int64_t(e.size);
        // Past the file's end, or inside the photo, the picture is not in the file to carry.
        if (e.size == 0 || from < imageEnd || to > size) {
            ++result.lostPictures;
            continue;
        }
        listed.push_back({from, to});
    }
    std::sort(listed.begin(), listed.end(), [](const Listed& a, const Listed& b) { return a.from < b.from; });

    int64_t at = imageEnd;
    // The bytes between pictures go where they do not start a header again; a header that
    // starts again right behind the photo ends what belongs to it, unless a picture follows.
    auto gap = [&](int64_t to) {
        if (to > at && !opensHeader(src, at))
            result.pieces.push_back({at, to, false});
    };
    for (const Listed& l : listed) {
        if (gState.stopRequested != 0)
            break;
        if (l.from < at) {  // overlaps the last one: the index is damaged there
            ++result.lostPictures;
            continue;
        }
        gap(l.from);
        if (decodesWhole(src, l.from, l.to, scratch))
            result.pieces.push_back({l.from, l.to, true});
        else
            ++result.lostPictures;
        at = l.to;
    }
    gap(size);
    return result;
}

bool append(const QString& path, ByteReader& src, const Plan& plan) {
    if (plan.pieces.empty() && plan.lostPictures == 0)
        return true;
    mpfindex::Index index;
    int64_t photoLength = 0;
    {
        ByteReader photo;
        if (!photo.open(path, 4096))
            return false;
        photoLength = photo.size();
        index = mpfindex::read(photo);
    }
    OutputFile out(path, OutputFile::Mode::ReadWrite);
    if (!out.isOpen() || !out.seek(photoLength))
        return false;
    // Where each carried picture now starts, by where it started in the source.
    std::vector<std::pair<int64_t, int64_t>> moved;
    for (const Piece& p : plan.pieces) {
        if (p.listed)
            moved.emplace_back(p.from, out.tell());
        if (!appendRange(src, p.from, uint64_t(p.to - p.from), out))
            return false;
    }
    auto put32 = [&](int64_t at, uint32_t v) {
        uint8_t b[4];
        for (int k = 0; k < 4; ++k)
            b[index.little ? k : 3 - k] = uint8_t(v >> (8 * k));
        return out.writeAt(at, b, 4);
    };
    bool ok = true;
    for (const mpfindex::Entry& e : index.entries) {
        uint32_t size = 0, offset = 0;
        if (e.offset == 0) {
            size = uint32_t(std::min<int64_t>(photoLength, UINT32_MAX));
        } else {
            const int64_t from = plan.sourceBase + int64_t(e.offset);
            const auto it = std::find_if(moved.begin(), moved.end(), [&](const auto& m) { return m.first == from; });
            if (it != moved.end() && it->second - index.base <= int64_t(UINT32_MAX)) {
                size = e.size;
                offset = uint32_t(it->second - index.base);
            }
        }
        ok = put32(e.sizeField, size) && put32(e.offsetField, offset) && ok;
    }
    return out.close() && ok;
}

}  // namespace imagetail
