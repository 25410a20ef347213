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
    return !stopFlag;
}

QString noBetterThanInput(const QString& output, const QString& input, const MediaCounts& written,
                          const MediaCounts& inputPlays) {
    ByteReader source;  // read-only
    if (source.open(input) && OutputSameAsInput(source, output))
        return QStringLiteral("the output is the damaged file itself, byte for byte");
    if (written.pictures >= 0 && inputPlays.pictures > written.pictures)
        return QStringLiteral("the output holds %1 pictures, the damaged file already plays %2")
            .arg(written.pictures)
            .arg(inputPlays.pictures);
    if (written.soundFrames >= 0 && inputPlays.soundFrames > written.soundFrames)
        return QStringLiteral("the output holds %1 sound frames, the damaged file already plays %2")
            .arg(written.soundFrames)
            .arg(inputPlays.soundFrames);
    return {};
}

bool CopyFileRange(ByteReader& source, OutputFile& target, uint64_t length, int64_t start) {
    if (start < 0)
        return false;
    const uint64_t available = std::min<uint64_t>(length, uint64_t(source.remaining(start)));
    return appendRange(source, start, available, target, [] { return stopFlag.load(); }) && available == length;
}
