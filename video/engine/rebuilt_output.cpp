/*
 * Ties the output on disk to its entry in the shared list of repaired paths: both appear when the
 * file opens, and both go when a rebuild is abandoned without a stop. Two helpers work beside it,
 * a chunked comparison with the source and a range copy, and both watch stopFlag.
 */
#include "video/engine/rebuilt_output.h"
#include "video/engine/video_limits.h"

#include "video/engine/video_repair_thread.h"

#include "common/copy_range.h"

#include <QFile>
#include <algorithm>

RebuiltOutput::RebuiltOutput(const QVideoRepairThread& t) : path_(t.workFolder + QLatin1Char('/') + t.fileName) {
    created_ = file.open(path_);
    if (created_)
        repairedVideoPaths.append(path_);
}

bool RebuiltOutput::finish() {
    if (!file.isOpen())
        return false;
    return file.close() || abandon();
}

bool RebuiltOutput::abandon() {
    file.close();
    // When the open failed, whatever stands at that path was not made here and is left alone.
    if (created_ && !stopFlag) {
        QFile::remove(path_);
        repairedVideoPaths.removeAll(path_);
    }
    return false;
}

bool OutputSameAsInput(ByteReader& source, const QString& outputPath) {
    ByteReader written;
    if (!written.open(outputPath) || written.size() != source.size())
        return false;
    for (int64_t p = 0; p < source.size() && !stopFlag; p += VideoLimits::kChunk) {
        const size_t n = size_t(std::min(VideoLimits::kChunk, source.size() - p));
        const std::vector<uint8_t> a = source.bytesAt(p, n), b = written.bytesAt(p, n);
        if (a != b)
            return false;
    }
    // A stop can leave chunks uncompared, so the answer is then "not the same".
    return !stopFlag;
}

bool CopyFileRange(ByteReader& source, OutputFile& target, uint64_t length, int64_t start) {
    if (start < 0)
        return false;
    // With 100 bytes asked for and 60 left, at most 60 are appended and the result is false, since
    // available differs from length.
    const uint64_t available = std::min<uint64_t>(length, uint64_t(source.remaining(start)));
    const auto stop = [] { return stopFlag.load(); };
    // Copied inside the system where it can be (the bytes need not pass through here); what
    // the file no longer gives is then written as the window reads it, zeros, as before.
    const uint64_t copied = appendSpan(source, start, available, target, 256 * 1024, stop);
    return (copied == available ||
            (target.ok() && appendRange(source, start + int64_t(copied), available - copied, target, stop))) &&
           available == length;
}
