// The last step of a sowt rebuild. Such files often come back with video that lasts
// twice as long as their sound (the camera wrote its pictures at double rate); the
// repaired file is then replayed at double speed and re-joined with its sound.
#include "common/byte_reader.h"
#include "common/iso_box.h"
#include "video/engine/media_tool.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/media_header.h"
#include "video/mp4/pcm_paths.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstring>

namespace {

// Whole seconds of the mdhd at or after from (below end), or nothing when
// there is none (before an "mdat", when stopAtMdat) or its time scale is 0.
std::optional<uint64_t> trackSeconds(ByteReader& f, uint64_t from, uint64_t end, bool stopAtMdat) {
    for (uint64_t p = from; p < end && !stopFlag; ++p) {
        const uint8_t* b = f.window(int64_t(p), 4);
        if (stopAtMdat && std::memcmp(b, "mdat", 4) == 0)
            return std::nullopt;
        if (std::memcmp(b, "mdhd", 4) != 0)
            continue;
        const MediaHeaderTimes times = readMediaHeaderTimes(f, int64_t(p));
        if (times.timescale == 0)
            return std::nullopt;
        return times.duration / times.timescale;
    }
    return std::nullopt;
}

void scanTracks(ByteReader& f, uint64_t from, uint64_t end, OutputDurations& d) {
    for (uint64_t q = from; q < end && !stopFlag; ++q) {
        if (!f.fourccAt(int64_t(q), "trak"))
            continue;
        PcmTrackKind kind = PcmTrackKind::None;
        const uint64_t h = FindMediaHeader(f, q + 4, end, &kind);
        if (h >= end)
            return;  // no media header further on, so no later track has one either
        if (kind == PcmTrackKind::Video) {
            if (auto s = trackSeconds(f, q, end, false))
                d.videoSeconds = s;
        } else if (kind == PcmTrackKind::Sound) {
            if (auto s = trackSeconds(f, q, end, true))
                d.soundSeconds = s;
        }
        q = h + 3;
    }
}

// Runs one ffmpeg step on files of the work folder.
bool runStep(const QStringList& arguments, const QStringList& inputs, const QString& output) {
    MediaToolJob job;
    job.arguments = arguments;
    job.inputPaths = inputs;
    job.outputPath = output;
    const MediaToolResult result = runMediaTool(job);
    return result.ok();
}

}  // namespace

OutputDurations CheckOutputAtoms(const QString& path) {
    outputWritten = false;
    OutputDurations d;
    ByteReader f;
    if (!f.open(path))
        return d;
    const uint64_t end = uint64_t(f.size());
    uint64_t p = 4;
    while (p < end && !stopFlag) {
        const uint8_t* type = f.window(int64_t(p), 4);
        if (std::memcmp(type, "moov", 4) == 0) {
            scanTracks(f, p, end, d);
            break;
        }
        const bool mdat = std::memcmp(type, "mdat", 4) == 0;
        if (!mdat && !IsWalkedOverBox(type))
            break;
        const IsoBox box = readBoxHeader(f, int64_t(p) - 4, int64_t(end));
        if (!box.ok() || box.toEnd)
            break;
        p = uint64_t(box.end) + 4;
    }
    return d;
}

void FinishSowtOutput(QVideoRepairThread& t) {
    outputWritten = false;
    t.isSowt = false;
    const QString folder = t.workFolder;
    const QString repaired = folder + QLatin1Char('/') + t.fileName;
    const QString videoOnly = folder + QStringLiteral("/output_video.mov");
    const QString soundOnly = folder + QStringLiteral("/output_audio.mov");
    const QString doubled = folder + QStringLiteral("/ModifiedFile.mov");
    // The re-joined file goes to a name of its own first: the repaired file is replaced
    // only by a result that is known to be whole.
    const QString joined = folder + QStringLiteral("/JoinedFile.mov");
    qDebug().noquote() << "sowt output:" << repaired;
    const QString in = mediaToolFileArgument(repaired);

    const bool split =
        runStep({QStringLiteral("-i"), in, QStringLiteral("-c:v"), QStringLiteral("copy"), QStringLiteral("-an")},
                {repaired}, videoOnly) &&
        runStep({QStringLiteral("-i"), in, QStringLiteral("-vn"), QStringLiteral("-c:a"), QStringLiteral("copy")},
                {repaired}, soundOnly);
    const OutputDurations d = CheckOutputAtoms(repaired);
    // Only video at least twice as long as its sound is replayed faster; sound longer
    // than its video is left as it is.
    const bool speedUp = split && d.videoSeconds && d.soundSeconds && *d.soundSeconds > 0 &&
                         *d.videoSeconds >= 2 * *d.soundSeconds;
    if (speedUp) {
        const bool done =
            runStep({QStringLiteral("-i"), mediaToolFileArgument(videoOnly), QStringLiteral("-filter:v"),
                     QStringLiteral("setpts=PTS/2"), QStringLiteral("-c:a"), QStringLiteral("copy"),
                     QStringLiteral("-preset"), QStringLiteral("ultrafast")},
                    {videoOnly, repaired}, doubled) &&
            runStep({QStringLiteral("-i"), mediaToolFileArgument(doubled), QStringLiteral("-i"),
                     mediaToolFileArgument(soundOnly), QStringLiteral("-c"), QStringLiteral("copy"),
                     QStringLiteral("-f"), mediaToolMuxerFor(t.fileName)},
                    {doubled, soundOnly, repaired}, joined);
        if (done) {
            const OutputDurations j = CheckOutputAtoms(joined);
            if (j.videoSeconds && j.soundSeconds &&
                std::rename(QFile::encodeName(joined).constData(), QFile::encodeName(repaired).constData()) == 0)
                qDebug().noquote() << "sowt output: video played at double speed";
        }
        QFile::remove(joined);
        QFile::remove(doubled);
    }
    QFile::remove(soundOnly);
    QFile::remove(videoOnly);
}
