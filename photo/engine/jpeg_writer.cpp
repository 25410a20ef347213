// The rebuilt JPEG writer: a fresh SOI, the segments a decoder needs in list order
// (with built-in DQT and DHT segments where the file's are recognised), a fresh EOI, and
// the stray 0xFF bytes of the scan data turned into 0x00.
#include "photo/engine/hoffmann.h"
#include "common/copy_range.h"
#include "photo/engine/jpeg_limits.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/save_file.h"
#include "photo/quantization/dqt_health.h"
#include "photo/quantization/quantization.h"

#include <algorithm>
#include <vector>

using namespace jpegmarker;

namespace {

bool kept(uint16_t m) { return m == DQT || m == SOF0 || m == SOF1 || m == SOF2 || m == DHT || m == SOS || m == DRI; }

// Copies len bytes of the source from pos to the end of the output.
void copyRange(ByteReader& src, OutputFile& out, int64_t pos, int64_t len) {
    if (len > 0)
        appendRange(src, pos, uint64_t(len), out);
}

// Only a segment with a damaged table is offered to the templates: an intact table of a
// camera in no list would otherwise be replaced by one that merely begins like it.
bool dqtDamaged(ByteReader& src, int64_t pos, int64_t len) {
    const std::vector<uint8_t> seg = src.bytesAt(pos, size_t(len));
    return dqt::SegmentNeedsTemplate(seg.data(), int(seg.size()));
}

// What the stray patch needs of the first scan this call wrote.
struct CopiedScan {
    bool written = false;
    int64_t sourcePos = 0;  // the SOS marker in the source
    int64_t outputPos = 0;  // the SOS marker in the output
    int64_t length = 0;     // bytes copied from the SOS marker on
};

// A stray recorded for this scan lies inside the copied data and is still, in the
// source, a 0xFF that no decoder accepts. Offsets from another image's scan (or past
// its EOI) fail one of the two and are left alone.
bool isStrayOfScan(ByteReader& src, const CopiedScan& scan, int64_t offset) {
    if (offset <= 0 || offset >= scan.length)
        return false;
    return isStray(src.u16le(scan.sourcePos + offset));
}

void writeRebuilt(SaveFile& self, OutputFile& out, const std::deque<JpegSegmentNode>& list, size_t first) {
    ByteReader src;
    const QString sourcePath = gState.readTempImage == 1 ? gState.tempImagePath : gState.selectedFilePath;
    // Reads here are whole segments and scans, mostly past any window: keep it small.
    if (!src.open(sourcePath, 4096))
        return;
    const int64_t fs = gState.fileSize;
    int dqtReplaced = 0;
    CopiedScan scan;

    out.write("\xFF\xD8", 2);
    for (size_t i = first; i < list.size(); ++i) {
        const JpegSegmentNode& node = list[i];
        const int64_t markerPos = node.offset - 2;
        int64_t L = node.length + 2;
        if (node.marker == SOS)
            L = (i + 1 < list.size() && list[i + 1].marker == EOI) ? list[i + 1].offset - node.offset
                                                                    : fs - node.offset;
        if (node.marker == DQT && (node.length == 67 || node.length == 132 || node.length == 197))
            gState.dqtSegmentLength = node.length;
        if (!kept(node.marker))
            continue;
        // Never copy more than the source holds from the marker on.
        L = std::clamp<int64_t>(L, 0, src.remaining(markerPos));
        if (L == 0)
            continue;

        if (node.marker == DQT && node.length == 67) {
            if (dqtDamaged(src, markerPos, L))
                Quantization().MatchTables();
            ++gState.dqtSingleTableCount;
            if (gState.dqtNoMatch == 0) {
                if (++dqtReplaced <= 3) {
                    auto seg = gState.dqtReplacement.oneTable;
                    // Only the values come from the template: marker and length are the
                    // file's, and the table keeps the id the file gave it (the frame refers to it).
                    for (int b = 0; b < 4; ++b)
                        seg[size_t(b)] = src.u8(markerPos + b);
                    seg[4] = uint8_t((seg[4] & 0xF0) | (src.u8(markerPos + 4) & 0x0F));
                    out.write(seg.data(), seg.size());
                }
                gState.dqtNoMatch = 1;
            } else {
                copyRange(src, out, markerPos, L);
            }
        } else if (node.marker == DQT && (node.length == 132 || node.length == 197)) {
            if (dqtDamaged(src, markerPos, L))
                Quantization().MatchTables();
            if (gState.dqtNoMatch == 0) {
                const auto& r = gState.dqtReplacement;
                if (node.length == 132)
                    out.write(r.twoTable.data(), r.twoTable.size());
                else
                    out.write(r.threeTable.data(), r.threeTable.size());
                ++dqtReplaced;
                gState.dqtNoMatch = 1;
            } else {
                copyRange(src, out, markerPos, L);
            }
        } else if (node.marker == DHT) {
            const std::vector<uint8_t> seg = src.bytesAt(markerPos, size_t(L));
            if (gState.dhtSegmentCount == 1)
                Hoffmann::LocateTables(seg.data(), seg.size());
            const int length = node.length;
            const size_t prefixLen = length >= 27 ? 29 : length >= 25 ? size_t(length) + 2 : 21;
            std::array<uint8_t, Hoffmann::kPrefixSize> prefix{};
            std::copy_n(seg.begin(), std::min(prefixLen, seg.size()), prefix.begin());
            Hoffmann().MatchTables(prefix.data(), length);
            const auto& r = gState.dhtReplacement;
            if (r.length != 0)
                out.write(r.bytes.data(), std::min<size_t>(size_t(r.length), seg.size()));
            else
                out.write(seg.data(), seg.size());
        } else if (node.marker == SOS) {
            if (!scan.written) {
                scan = {true, markerPos, out.tell(), L};
                self.sosOutputOffset = scan.outputPos;
            }
            copyRange(src, out, markerPos, L);
        } else {
            copyRange(src, out, markerPos, L);
        }
    }
    out.write("\xFF\xD9", 2);

    if (!scan.written)
        return;
    const uint8_t zero = 0;
    for (const StrayOffsetNode& stray : gState.strayOffsetList)
        if (isStrayOfScan(src, scan, stray.offset))
            out.writeAt(scan.outputPos + stray.offset, &zero, 1);
}

}  // namespace

void SaveFile::WriteRebuiltJpeg(OutputFile& out, int imageNumber) {
    const auto& list = gState.segmentList;
    writeRebuilt(*this, out, list, imageNumber == 1 ? jpg_repair::AfterFirstImage(list) : 0);
}

void SaveFile::WriteRebuiltJpegAlt(OutputFile& out) {
    writeRebuilt(*this, out, gState.altSegmentList, 0);
}

void SaveFile::CopyRebuiltFile(OutputFile& out) {
    ByteReader src;
    if (!src.open(gState.rebuiltFilePath))
        return;
    out.seek(0);
    copyRange(src, out, 0, src.size());
}
