#pragma once
// Frame lines of the scan log: what a scanner found ("AVC(Vide) at = <offset> Size =
// <size>" for any video frame, "AAC(soun) ..." for any audio frame or PCM run,
// "Zero(Zero) ..." for a zero run) and the clear size lines of a sample.
#include "video/engine/scan_log_file.h"

#include <QVector>
#include <cstdint>

enum class LogLineKind { Video, Audio, Zero };

// The plain text of one frame line. Offsets are written in full 64 bits.
QString frameLineText(LogLineKind kind, uint64_t offset, uint64_t size);
bool writeFrameLine(ScanLogFile& log, LogLineKind kind, uint64_t offset, uint64_t size);
// The clear "FrameWidth = " / "FrameHeight = " lines a sample probe leaves.
bool writeFrameSizeLines(ScanLogFile& log, uint32_t width, uint32_t height);

struct LogFrame {
    bool video = true;     // false: audio
    uint64_t offset = 0;
    int32_t size = 0;      // a size that does not fit a signed 32-bit number reads as 0
};

// Parses one deciphered line; false for anything that is not a video or audio line
// (zero lines, size lines, empty text, short lines).
bool parseFrameLine(const QString& plain, LogFrame* frame);
// Every video and audio line of a closed log, in log order.
QVector<LogFrame> readLogFrames(const QString& logPath);
