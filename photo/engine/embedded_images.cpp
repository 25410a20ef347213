// Whether an image's segment list holds what a rebuild needs, and the copy of one embedded
// image out of the user's file into a temporary file of its own.
#include "photo/state/jpeg_limits.h"
#include "common/copy_range.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/save_file.h"

#include <algorithm>
#include <vector>

using namespace jpegmarker;

namespace {

bool isApp(uint16_t m) { return (m & 0xFF) == 0xFF && code(m) >= 0xE0 && code(m) <= 0xEF; }
bool isTableOrFrame(uint16_t m) {
    return m == DQT || m == SOF0 || m == SOF1 || m == SOF2 || m == DHT || m == DRI || m == COM;
}

int grade(const std::deque<JpegSegmentNode>& list, size_t i) {
    bool dqt = false, frame = false, dht = false, soi = false;
    const size_t n = list.size();
    const int tq = gState.sofThirdComponentTq;
    while (i < n) {
        if (!soi && list[i].marker == SOI) {
            soi = true;
            ++i;
        }
        while (i < n && isApp(list[i].marker))
            ++i;
        for (; i < n && isTableOrFrame(list[i].marker); ++i) {
            const JpegSegmentNode& node = list[i];
            if (node.marker != COM && node.length == 0)
                return 0;
            // A frame whose third component uses table t needs t + 1 one-table segments.
            if (node.marker == DQT && node.length == 67 && tq <= 2 && gState.oneTableDqtCount != tq + 1)
                return 0;
            dqt = dqt || node.marker == DQT;
            dht = dht || node.marker == DHT;
            frame = frame || node.marker == SOF0 || node.marker == SOF1 || node.marker == SOF2;
        }
        if (dqt && frame && dht && i < n && list[i].marker == SOS)
            return 1;
        ++i;
    }
    return 0;
}

// Copies len bytes of the source from pos to the start of out; never past the source.
void copyImage(ByteReader& src, OutputFile& out, int64_t pos, int64_t len) {
    len = std::min<int64_t>(len, src.remaining(pos));
    out.seek(0);
    if (len > 0)
        appendRange(src, pos, uint64_t(len), out, [] { return gState.stopRequested != 0; });
}

bool hasEntry(const JpegSegmentNode& node, size_t index) {
    return node.nestedLength[index] > 0 && node.nestedStart[index] != 0;
}

}  // namespace

int SaveFile::CheckImageMarkers(int imageNumber) {
    const auto& list = gState.segmentList;
    return grade(list, imageNumber == 1 ? jpg_repair::AfterFirstImage(list) : 0);
}

int SaveFile::CheckImageMarkersAlt(int) {
    return grade(gState.altSegmentList, 0);
}

void SaveFile::CopyEmbeddedImage(OutputFile& out, int index) {
    if (index < 0 || size_t(index) >= PhotoLimits::kNestedEntries)
        return;
    const size_t k = size_t(index);
    const JpegSegmentNode* taken = nullptr;
    for (const JpegSegmentNode& node : gState.segmentList) {
        if (node.marker == APP1 && hasEntry(node, k) && app1Remaining > 0) {
            --app1Remaining;
        } else if (node.marker == APP2 && hasEntry(node, k) && app2Remaining > 0) {
            --app2Remaining;
        } else if (node.marker == APP13 && app13Remaining > 0) {
            --app13Remaining;
        } else if (node.marker == SOI && hasEntry(node, k) && node.nestedFlag == 1 && soiRemaining > 0) {
            --soiRemaining;
        } else {
            continue;
        }
        taken = &node;
        break;
    }
    if (!taken || taken->nestedLength[k] <= 0 || taken->nestedStart[k] <= 0)
        return;
    // The image is always taken from the user's file, whatever is being read meanwhile.
    ByteReader src;
    if (!src.open(gState.selectedFilePath, PhotoLimits::kChunk))
        return;
    copyImage(src, out, taken->nestedStart[k], taken->nestedLength[k]);
}

void SaveFile::CopyEmbeddedImageAlt(OutputFile& out, int index) {
    GlobalState& s = gState;
    s.altRescanOfOriginal = 0;
    s.currentFile.close();
    if (!s.currentFile.open(s.selectedFilePath, PhotoLimits::kChunk))
        return;
    ByteReader& src = s.currentFile;

    // Image `index` is the index-th node that holds an image. The head node is the file's
    // own image at offset 0, which never qualifies: counting plain nodes instead would
    // take the first nested image twice and never reach the last one.
    int64_t start = 1;  // without an image the scan below starts at offset 0
    int skip = std::max(index, 0);
    for (const JpegSegmentNode& node : s.segmentList) {
        if (node.marker != SOI || !hasEntry(node, 0) || node.nestedFlag != 1)
            continue;
        if (skip-- > 0)
            continue;
        if (soiRemaining > 0) {
            --soiRemaining;
            start = node.nestedStart[0];
            copyImage(src, out, start, node.nestedLength[0]);
        }
        break;
    }

    // Record that image's SOI in the alternate list, so that its rebuild starts there.
    jpg_repair engine;
    s.altRescanOfOriginal = 1;
    const int64_t end = std::min(s.savedFileSize, src.size());
    bool recorded = false;
    for (int64_t p = std::max<int64_t>(start - 1, 0); p < end; ++p) {
        if (p % int64_t(PhotoLimits::kChunk) == 0 && s.stopRequested != 0)
            break;
        if (src.u8(p) != 0xFF)
            continue;
        const uint16_t w = src.u16le(p);
        if (!recorded && w == SOI) {
            if (isImageOpener(src.u16le(p + 2))) {
                std::array<uint8_t, jpg_repair::kHeaderBlockSize> header{};
                src.readAt(p, header.data(), header.size());
                engine.RecordSegmentAlt(s.altSegmentList, header.data(), p);
                recorded = true;
                p += 2;
            }
        }
        if (recorded && src.u16le(p) == EOI)
            break;
    }
    s.altRescanOfOriginal = 0;
    s.currentFile.close();
}
