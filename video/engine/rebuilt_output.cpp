#include "video/engine/rebuilt_output.h"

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

namespace {

bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kBlock = 1 << 20;
    while (!fa.atEnd()) {
        const QByteArray x = fa.read(kBlock), y = fb.read(kBlock);
        if (x != y || x.isEmpty())
            return false;
    }
    return fb.atEnd();
}

}  // namespace

QString noBetterThanInput(const QString& output, const QString& input, const MediaCounts& written,
                          const MediaCounts& inputPlays) {
    if (sameBytes(output, input))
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
