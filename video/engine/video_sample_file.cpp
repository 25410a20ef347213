/*
 * Frames length-prefixed pictures as an MP4 whose index is written last. begin() puts the fixed
 * header down and returns the payload offset, which the caller keeps and hands to finish(). In
 * between, pictureStarts() records offset, sync flag and picture order in parallel vectors, in
 * decode order. finish() turns those into sample tables, built in memory by Boxes and appended
 * with one write. Nothing clears the vectors, so one object serves one output file.
 */
#include "video/engine/video_sample_file.h"

#include "common/output_file.h"

#include <algorithm>
#include <cstring>

namespace {

// Pictures lie back to back, so only every 32nd needs a chunk offset of its own; a reader finds
// the others by adding up sizes.
constexpr uint32_t kPicturesPerChunk = 32;

// Builds boxes into one buffer; open() returns where a box begins, close() fills in its size.
class Boxes {
public:
    std::vector<uint8_t> bytes;

    // The size stays zero until close(), because the contents are not yet known.
    size_t open(const char* type) {
        const size_t at = bytes.size();
        u32(0);
        raw(type, 4);
        return at;
    }
    size_t openFull(const char* type, uint8_t version, uint32_t flags) {
        const size_t at = open(type);
        u32(uint32_t(version) << 24 | (flags & 0xFFFFFF));
        return at;
    }
    // Counts everything from at to the current end of the buffer, so a box must be closed after
    // its children and before its next sibling is opened. The size includes the box's own header.
    void close(size_t at) {
        const uint32_t size = static_cast<uint32_t>(bytes.size() - at);
        for (int i = 0; i < 4; ++i)
            bytes[at + i] = uint8_t(size >> (24 - 8 * i));
    }
    void raw(const void* p, size_t n) {
        const auto* b = static_cast<const uint8_t*>(p);
        bytes.insert(bytes.end(), b, b + n);
    }
    void u16(uint16_t v) {
        bytes.push_back(uint8_t(v >> 8));
        bytes.push_back(uint8_t(v));
    }
    void u32(uint32_t v) {
        for (int i = 0; i < 4; ++i)
            bytes.push_back(uint8_t(v >> (24 - 8 * i)));
    }
    void u64(uint64_t v) {
        u32(uint32_t(v >> 32));
        u32(uint32_t(v));
    }
    void zeros(size_t n) { bytes.insert(bytes.end(), n, 0); }
    void matrix() {
        // Identity matrix: the first two columns are 16.16 fixed point, the last is 2.30, hence
        // 0x40000000 for 1.0.
        static const uint32_t kUnity[9] = {0x00010000, 0, 0, 0, 0x00010000, 0, 0, 0, 0x40000000};
        for (uint32_t v : kUnity)
            u32(v);
    }
};

// Reads a big-endian 16-bit field at an offset counted from the start of the stsd box; a box too
// short to hold it gives 0.
uint16_t entryField(const std::vector<uint8_t>& stsd, size_t at) {
    // stsd header (16 bytes), then the entry: box header, 6 reserved, data reference
    // index, 16 bytes of pre-defined and reserved fields, width, height.
    if (stsd.size() < at + 2 || stsd.size() < 16 + 8)
        return 0;
    return uint16_t(stsd[at] << 8 | stsd[at + 1]);
}

}  // namespace

int64_t VideoSampleFile::begin(OutputFile& out) {
    static const uint8_t kHeader[] = {
        0, 0, 0, 0x1C, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm',
        'i', 's', 'o', '2', 'm', 'p', '4', '1',
        0, 0, 0, 1, 'm', 'd', 'a', 't', 0, 0, 0, 0, 0, 0, 0, 0,  // 64-bit size, filled in at the end
    };
    // Taken before the write, so the result also holds when the output does not begin at offset 0.
    // The header is 28 + 16 = 44 bytes, so from offset 0 the payload starts at 44.
    const int64_t at = out.tell();
    if (at < 0 || !out.write(kHeader, sizeof kHeader))
        return -1;
    return at + static_cast<int64_t>(sizeof kHeader);
}

// Calls must come in decode order with rising positions, since finish() takes each size as the
// difference of neighbouring starts.
void VideoSampleFile::pictureStarts(int64_t pos, bool sync, int64_t order) {
    starts_.push_back(pos);
    order_.push_back(order);
    // Tested after the push, so the size is already the 1-based number that stss needs: the first
    // picture gives 1.
    if (sync)
        sync_.push_back(static_cast<uint32_t>(starts_.size()));
}

// Past the 16-byte stsd header come 8 + 6 + 2 + 16 = 32 bytes of the entry, so the width is at 48
// and the height at 50.
uint16_t VideoSampleFile::entryWidth(const std::vector<uint8_t>& stsd) { return entryField(stsd, 16 + 32); }
uint16_t VideoSampleFile::entryHeight(const std::vector<uint8_t>& stsd) { return entryField(stsd, 16 + 34); }

bool VideoSampleFile::finish(OutputFile& out, int64_t payloadStart, const std::vector<uint8_t>& stsd,
                             uint32_t timescale, uint32_t delta) {
    const int64_t end = out.tell();
    // Also turns away the -1 of a failed begin(). The 16 is the mdat header in front of the
    // payload, which the next step reaches back into.
    if (end < payloadStart || payloadStart < 16 || timescale == 0 || delta == 0)
        return false;
    // The mdat size counts its header and sits in the header's last 8 bytes. With the payload at
    // 44 and the end at 1044, 1016 is written at offset 36. The seek makes the moov follow the
    // payload, not the patched field.
    if (!out.patch64be(payloadStart - 8, static_cast<uint64_t>(end - (payloadStart - 16))) || !out.seek(end))
        return false;
    // The first picture also holds what came before it (the parameter sets).
    if (!starts_.empty())
        starts_.front() = payloadStart;
    const uint32_t count = static_cast<uint32_t>(starts_.size());
    const uint64_t duration = uint64_t(count) * delta;
    const uint32_t width = entryWidth(stsd), height = entryHeight(stsd);

    // Display position of every picture: its rank by picture order among the pictures
    // from its sync picture to the next; decode order runs ahead of it by at most
    // `delay` pictures, which the edit list takes off again.
    std::vector<uint32_t> shown(count);
    int64_t delay = 0;
    // Without any sync picture the loop runs once, with all pictures as one group, and leaves
    // through the break below.
    for (size_t k = 0; k < sync_.size() || (sync_.empty() && count != 0); ++k) {
        const uint32_t from = sync_.empty() ? 0 : sync_[k] - 1;
        const uint32_t to = k + 1 < sync_.size() ? sync_[k + 1] - 1 : count;
        std::vector<uint32_t> rank(to - from);
        for (uint32_t i = 0; i < rank.size(); ++i)
            rank[i] = from + i;
        // Stable, so pictures of equal order keep their decode order.
        std::stable_sort(rank.begin(), rank.end(), [this](uint32_t a, uint32_t b) { return order_[a] < order_[b]; });
        for (uint32_t r = 0; r < rank.size(); ++r) {
            // Orders 0, 4, 2 in decode order give shown 0, 2, 1. The third picture is decoded at 2
            // but shown at 1, so delay becomes 1.
            shown[rank[r]] = from + r;
            delay = std::max<int64_t>(delay, int64_t(rank[r]) - int64_t(from + r));
        }
        if (sync_.empty())
            break;
    }

    Boxes b;
    const size_t moov = b.open("moov");
    {
        const size_t mvhd = b.openFull("mvhd", 1, 0);
        b.u64(0);
        b.u64(0);
        // The movie and the media share one timescale, so the same duration goes into mvhd, tkhd,
        // elst and mdhd without conversion.
        b.u32(timescale);
        b.u64(duration);
        b.u32(0x00010000);  // rate 1.0
        b.u16(0x0100);      // volume 1.0
        b.zeros(10);
        b.matrix();
        b.zeros(24);
        b.u32(2);  // next track id
        b.close(mvhd);
    }
    const size_t trak = b.open("trak");
    {
        const size_t tkhd = b.openFull("tkhd", 1, 3);  // enabled, in the movie
        b.u64(0);
        b.u64(0);
        b.u32(1);  // track id
        b.u32(0);
        b.u64(duration);
        b.zeros(8);
        b.u16(0);  // layer
        b.u16(0);  // alternate group
        b.u16(0);  // volume: none for video
        b.u16(0);
        b.matrix();
        // Track width and height are 16.16 fixed point: 1920 becomes 0x07800000.
        b.u32(uint32_t(width) << 16);
        b.u32(uint32_t(height) << 16);
        b.close(tkhd);
        if (delay > 0) {
            const size_t edts = b.open("edts");
            const size_t elst = b.openFull("elst", 1, 0);
            b.u32(1);
            b.u64(duration);
            // Media time at which the presentation starts. The composition offsets below are all
            // raised by delay, and starting this far in brings the first picture back to time 0.
            b.u64(static_cast<uint64_t>(delay) * delta);
            b.u32(0x00010000);
            b.close(elst);
            b.close(edts);
        }
    }
    const size_t mdia = b.open("mdia");
    {
        const size_t mdhd = b.openFull("mdhd", 1, 0);
        b.u64(0);
        b.u64(0);
        b.u32(timescale);
        b.u64(duration);
        b.u16(0x55C4);  // "und"
        b.u16(0);
        b.close(mdhd);
        const size_t hdlr = b.openFull("hdlr", 0, 0);
        b.u32(0);
        b.raw("vide", 4);
        b.zeros(12);
        b.raw("VideoHandler", 13);  // with its terminating zero
        b.close(hdlr);
    }
    const size_t minf = b.open("minf");
    {
        const size_t vmhd = b.openFull("vmhd", 0, 1);
        b.zeros(8);
        b.close(vmhd);
        const size_t dinf = b.open("dinf");
        const size_t dref = b.openFull("dref", 0, 0);
        b.u32(1);
        const size_t url = b.openFull("url ", 0, 1);  // the media is in this file
        b.close(url);
        b.close(dref);
        b.close(dinf);
    }
    const size_t stbl = b.open("stbl");
    // Copied whole with its own box header, so it needs no open() or close().
    b.raw(stsd.data(), stsd.size());
    {
        const size_t stts = b.openFull("stts", 0, 0);
        // One run covers all pictures, as each lasts delta ticks; an empty track has no run.
        b.u32(count ? 1 : 0);
        if (count) {
            b.u32(count);
            b.u32(delta);
        }
        b.close(stts);
        if (delay > 0) {
            std::vector<std::pair<uint32_t, uint32_t>> runs;  // count, offset
            for (uint32_t i = 0; i < count; ++i) {
                // For a picture ranked above, delay is at least i - shown[i], so the offset is not
                // negative, as the unsigned version 0 table requires. Shown 0, 2, 1 with delay 1
                // gives offsets of 1, 2 and 0 times delta.
                const uint32_t offset = static_cast<uint32_t>((int64_t(shown[i]) + delay - i) * delta);
                if (!runs.empty() && runs.back().second == offset)
                    ++runs.back().first;
                else
                    runs.emplace_back(1, offset);
            }
            const size_t ctts = b.openFull("ctts", 0, 0);
            b.u32(static_cast<uint32_t>(runs.size()));
            for (const auto& [n, offset] : runs) {
                b.u32(n);
                b.u32(offset);
            }
            b.close(ctts);
        }
        if (sync_.size() < count) {  // without the box every picture is a sync picture
            const size_t stss = b.openFull("stss", 0, 0);
            b.u32(static_cast<uint32_t>(sync_.size()));
            for (uint32_t n : sync_)
                b.u32(n);
            b.close(stss);
        }
        const size_t stsz = b.openFull("stsz", 0, 0);
        // A constant size of 0 tells the reader that a table of single sizes follows.
        b.u32(0);
        b.u32(count);
        for (uint32_t i = 0; i < count; ++i)
            b.u32(static_cast<uint32_t>((i + 1 < count ? starts_[i + 1] : end) - starts_[i]));
        b.close(stsz);
        // Rounded up, so a partly filled chunk counts: 70 pictures make 3 chunks, the last holding
        // 6.
        const uint32_t chunks = (count + kPicturesPerChunk - 1) / kPicturesPerChunk;
        const uint32_t last = count - (chunks ? (chunks - 1) * kPicturesPerChunk : 0);
        const size_t stsc = b.openFull("stsc", 0, 0);
        // An stsc entry holds until the next one's first chunk, so a second is needed only for a
        // shorter last chunk. 70 pictures give (1, 32) and (3, 6); 64 give just (1, 32).
        b.u32(chunks == 0 ? 0 : (last == kPicturesPerChunk || chunks == 1 ? 1 : 2));
        if (chunks != 0) {
            b.u32(1);
            b.u32(chunks == 1 ? last : kPicturesPerChunk);
            b.u32(1);
            if (chunks > 1 && last != kPicturesPerChunk) {
                b.u32(chunks);
                b.u32(last);
                b.u32(1);
            }
        }
        b.close(stsc);
        // 64-bit offsets, as the payload may run past 4 GB. Chunk c starts with picture c * 32,
        // counted from 0.
        const size_t co64 = b.openFull("co64", 0, 0);
        b.u32(chunks);
        for (uint32_t c = 0; c < chunks; ++c)
            b.u64(static_cast<uint64_t>(starts_[size_t(c) * kPicturesPerChunk]));
        b.close(co64);
    }
    b.close(stbl);
    b.close(minf);
    b.close(mdia);
    b.close(trak);
    b.close(moov);
    return out.write(b.bytes.data(), b.bytes.size()) && out.ok();
}
