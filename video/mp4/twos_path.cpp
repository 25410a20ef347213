// Big-endian PCM beside H.264 that carries an access-unit delimiter before every
// picture: the delimiter alone marks video, one log line per access unit. PCM runs are
// taken to be as long as the first one measured; metadata blocks are skipped by the
// sample size the healthy file's metadata track gives them.
#include "common/byte_reader.h"
#include "common/iso_box.h"
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/pcm_paths.h"
#include "video/mp4/scan_log.h"

#include <QFileInfo>
#include <algorithm>
#include <cstring>

namespace {

constexpr uint64_t kFirstPcmGuess = 90000;
constexpr uint32_t kDefaultMarkerBlock = 1024;

bool isDelimiter(const uint8_t* b) { return std::memcmp(b, "\0\0\0\x02\x09", 5) == 0; }

bool isMarker(const uint8_t* b) {
    return std::memcmp(b, "\x00\x1C\x01\x00", 4) == 0 || std::memcmp(b, "\x00\x08\x01\x00", 4) == 0 ||
           std::memcmp(b, "\x00\x60\x01\x00", 4) == 0 || std::memcmp(b, "\0\0\0\xB8kkad", 8) == 0;
}

// A further unit of the access unit in progress.
bool isTwosUnit(const uint8_t* b) {
    if (b[0] != 0)
        return false;
    switch (b[4]) {
    case 0x06: case 0x21: case 0x25: case 0x27: case 0x28: case 0x41: case 0x65: case 0x68: return true;
    case 0x01: return b[1] <= 1;
    default: return false;
    }
}

// The unit right after the first delimiter.
bool isFirstUnit(const uint8_t* b) {
    if (b[0] != 0)
        return false;
    switch (b[4]) {
    case 0x01: case 0x06: case 0x21: case 0x25: case 0x27: case 0x28: case 0x41: case 0x65: case 0x68: return true;
    default: return false;
    }
}

struct TwosScan {
    QVideoRepairThread& t;
    ByteReader& f;
    uint32_t markerBlockSize = 0;
    uint64_t end = 0;
    bool videoLogged = false;
    bool finished = false;  // the scan met the end of the file inside a block
    uint64_t auStart = 0;
    uint64_t auSize = 0;
    bool pcmSizeKnown = false;
    uint64_t pcmChunkSize = 0;
    uint64_t progressSum = 0;

    const uint8_t* at(uint64_t pos) { return f.window(int64_t(pos), 8); }

    void writePendingUnit() {
        if (!auStart || !auSize)
            return;
        writeFrameLine(t.logHandle, LogLineKind::Video, auStart, auSize);
        videoLogged = true;
        progressSum += auSize;
        t.reportProgress(static_cast<unsigned long>(progressSum));
        auStart = auSize = 0;
    }

    bool findFirstDelimiter() {
        for (uint64_t p = 4; p < end; ++p) {
            if ((p & 0xFFFF) == 0 && stopFlag)
                return false;
            if (isDelimiter(f.window(int64_t(p), 5)) && isFirstUnit(f.window(int64_t(p) + 6, 5))) {
                t.scanPos = p;
                return true;
            }
        }
        return false;
    }

    void videoBlock() {
        writePendingUnit();
        auStart = t.scanPos;
        auSize = 6;
        t.scanPos += 6;
        while (t.scanPos < end && !stopFlag) {
            const uint8_t* b = at(t.scanPos);
            if (isDelimiter(b)) {
                writePendingUnit();
                auStart = t.scanPos;
                auSize = 6;
                t.scanPos += 6;
                continue;
            }
            if (!isTwosUnit(b))
                return;
            const uint32_t length = f.u32be(int64_t(t.scanPos));
            if (length == 0 || t.scanPos + length > end) {
                finished = true;  // the access unit runs to the end of the file
                return;
            }
            auSize += uint64_t(length) + 4;
            t.scanPos += uint64_t(length) + 4;
        }
    }

    // Returns the step past the block that ended the run.
    uint64_t pcmRun() {
        writePendingUnit();
        const uint64_t start = t.scanPos;
        uint64_t length = pcmSizeKnown ? pcmChunkSize : kFirstPcmGuess;
        t.scanPos = start + length;
        if (t.scanPos > end) {
            finished = true;
            return 0;
        }
        bool atMoov = false;
        for (;;) {
            if (t.scanPos > end || stopFlag) {
                finished = true;
                return 0;
            }
            const uint8_t* b = at(t.scanPos);
            if (isMarker(b) || isDelimiter(b))
                break;
            if (std::memcmp(b, "moov", 4) == 0) {
                atMoov = true;
                break;
            }
            ++t.scanPos;
            if (!pcmSizeKnown)
                ++length;
        }
        pcmChunkSize = length;
        pcmSizeKnown = true;
        progressSum += length;
        t.reportProgress(static_cast<unsigned long>(progressSum));
        const uint64_t logged = atMoov ? length - 4 : length;
        if (length > 100)
            writeFrameLine(t.logHandle, LogLineKind::Audio, start, logged);
        // A marker or delimiter is taken up by the main loop; a moov is stepped over.
        return atMoov ? boxScanStep(f, int64_t(t.scanPos)) : 0;
    }

    void run() {
        while (t.scanPos < end && !stopFlag && !finished) {
            const uint8_t* b = at(t.scanPos);
            uint64_t step = 0;
            if (IsScanSkippedBox(b)) {
                step = boxScanStep(f, int64_t(t.scanPos));
            } else if (std::memcmp(b, "mdat", 4) == 0) {
                step = uint64_t(boxTypeToPayload(f, int64_t(t.scanPos)));
            } else if (isMarker(b)) {
                step = markerBlockSize ? markerBlockSize : kDefaultMarkerBlock;
            } else if (isDelimiter(b)) {
                videoBlock();
            } else if (videoLogged || (auStart && auSize)) {
                // A first video block of one access unit already shows where the media
                // data is: the PCM after it belongs to the file as much as later runs.
                step = pcmRun();
            } else {
                while (t.scanPos < end && !isDelimiter(f.window(int64_t(t.scanPos), 5))) {
                    if ((t.scanPos & 0xFFFF) == 0 && stopFlag)
                        return;
                    ++t.scanPos;
                }
            }
            t.scanPos += step;
        }
    }
};

}  // namespace

bool RepairTwosWithReference(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath) {
    t.mp4.soundPhase = false;
    const bool advance = advanceRepairMode && !samplePath.isEmpty();
    uint32_t markerBlockSize = 0;
    bool delimited = true;
    {
        ByteReader source;  // read-only: neither the sample nor the damaged file is written
        if (source.open(advance ? samplePath : damagedPath)) {
            scanBudget = source.size();
            bool sizeTaken = false;
            bool videoChunkSeen = false;
            WalkHealthyMoov(t, source, false, [&](uint64_t q, PcmTrackKind& kind) {
                if (kind == PcmTrackKind::Null && !sizeTaken && source.fourccAt(int64_t(q), "stsz")) {
                    markerBlockSize = source.u32be(int64_t(q) + 8);
                    sizeTaken = true;
                }
                const bool co64 = source.fourccAt(int64_t(q), "co64");
                if (kind == PcmTrackKind::Video && !videoChunkSeen && (co64 || source.fourccAt(int64_t(q), "stco")) &&
                    source.u32be(int64_t(q) + 8) > 0) {
                    const uint64_t first = co64 ? source.u64be(int64_t(q) + 12) : source.u32be(int64_t(q) + 12);
                    delimited = isDelimiter(source.window(int64_t(first), 5));
                    videoChunkSeen = true;
                }
            });
        }
    }
    // Pictures without a delimiter are found by the units the healthy file begins its
    // chunks with, as for little-endian sound: the PCM between them is taken as it lies.
    if (!delimited)
        return RepairSowtWithReference(t, damagedPath, samplePath);
    outputFilePath = streamWorkFolder(t) + QLatin1Char('/') + t.fileName;
    pendingOutputPaths.append(outputFilePath);
    streamRoot = workRootPath;
    return ScanPcmTwosSamples(t, damagedPath, markerBlockSize);
}

bool ScanPcmTwosSamples(QVideoRepairThread& t, const QString& damagedPath, uint32_t markerBlockSize) {
    outputWritten = false;
    ByteReader damaged;
    if (stopFlag || !damaged.open(damagedPath) || damaged.size() <= 0)
        return false;
    scanBudget = damaged.size();
    TwosScan scan{t, damaged, markerBlockSize};
    scan.end = uint64_t(damaged.size());
    if (!scan.findFirstDelimiter())
        return false;
    t.setStageRange(static_cast<unsigned long>(scan.end));
    scan.run();
    return scan.videoLogged && !stopFlag;
}
