#include "video/engine/output_verdict.h"

#include "video/engine/rebuilt_output.h"
#include "video/engine/stated_length.h"
#include "video/engine/video_limits.h"

#include "common/byte_reader.h"

#include <algorithm>
#include <cmath>

namespace {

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

uint64_t shortOf(int64_t named, int64_t held) { return named > held && held >= 0 ? uint64_t(named - held) : 0; }

quint64 milliseconds(uint64_t count, double each) { return quint64(double(count) * each * 1000.0 + 0.5); }

// What one track of the output lacks: the units the recording held (-1: not known), those
// the output lacks and how long they play.
struct TrackLoss {
    int64_t recorded = -1;
    uint64_t units = 0;
    quint64 ms = 0;
};

// Against what the damaged file's index names (indexed), else the length its header states:
// what plays past the output's end (end: where its last packet ends; each: seconds a unit
// plays). No sample table holds more units, whatever a damaged header says. held: the
// output's units (-1: not known, and nothing can be told).
TrackLoss trackLoss(int64_t indexed, double statedSeconds, int64_t held, double each, double start, double end) {
    const double most = double(VideoLimits::kMostSamples);
    TrackLoss loss;
    if (held < 0)
        return loss;
    if (indexed >= 0) {
        loss.recorded = std::min<int64_t>(indexed, int64_t(most));
        loss.units = shortOf(loss.recorded, held);
        loss.ms = milliseconds(loss.units, each);
    } else if (statedSeconds > 0 && each > 0) {
        // The time the output's units span gives their pace finer than a packet's length,
        // which a container may round to its time unit, or not state at all.
        const double pace = end > start && held > 0 ? (end - start) / double(held) : each;
        const double lost = std::max(0.0, statedSeconds - (end > 0 ? end : double(held) * each));
        // A stated length is rounded by its muxer and may hold a last unit's play time: only
        // a whole unit short of it is lost.
        loss.units = uint64_t(std::min(std::floor(lost / pace + 1e-6), most));
        loss.recorded = held + int64_t(loss.units);
        loss.ms = loss.units > 0 ? quint64(lost * 1000.0 + 0.5) : 0;
    }
    return loss;
}

}  // namespace

OutputVerdict judgeOutput(const VerdictJob& job, const VideoHandlers::OutputChecks& checks) {
    OutputVerdict v;
    if (job.judgedAgainstInput) {
        v.reason = noBetterThanInput(job.output, job.damaged, job.written, job.inputPlays);
        if (!v.reason.isEmpty()) {
            v.repair = false;
            v.why = NotRepairedWhy::NoBetterThanInput;
            return v;
        }
    }
    // The output as written; the rebuild's own figures where the media tool cannot tell.
    MediaCounts held = checks.CountOutput ? checks.CountOutput(job.output) : MediaCounts{};
    if (held.pictures < 0)
        held = job.written;
    v.held = held;
    const MediaCounts indexed = job.indexNamesRecording && checks.CountIndexed
                                    ? checks.CountIndexed(job.damaged, job.moovAt)
                                    : MediaCounts{};
    const StatedLength stated = statedLength(job.damaged);
    const TrackLoss pictures =
        trackLoss(indexed.pictures, stated.pictureSeconds, held.pictures, held.pictureSeconds, held.pictureStart,
                  held.pictureEnd);
    const TrackLoss sound = trackLoss(indexed.soundFrames, stated.soundSeconds, held.soundFrames,
                                      held.soundFrameSeconds, held.soundStart, held.soundEnd);

    // Every container file is a video; an MP4-family file may hold sound alone.
    const bool hadPictures = !job.isoMedia || pictures.recorded > 0 || job.inputPlays.pictures > 0 ||
                             job.rebuilt.pictures > 0;
    if (held.pictures == 0 && hadPictures) {
        v.repair = false;
        v.why = NotRepairedWhy::NoPictures;
        v.reason = QStringLiteral("the output holds no picture of a video that had pictures");
        return v;
    }

    // What the output lacks: against the recording, where it is known, the damaged pictures
    // kept in place included; else what the rebuild counted it left out.
    QVideoRepairThread::LeftOut lacks = job.rebuilt;
    v.pictureMs = milliseconds(lacks.pictures, held.pictureSeconds);
    v.soundMs = milliseconds(lacks.soundFrames, held.soundFrameSeconds);
    // A stated length sees only what its end lacks: what the rebuild counted inside stands
    // where it is more.
    // A container rebuild that dropped a damaged picture's bytes may hold its place with an
    // empty one (the last whole picture stays on screen): the output's count has it, the
    // rebuild knows it lost it, and the recording bounds it. Pictures kept damaged, with
    // their bytes, are no loss.
    const auto placeHeld = [&](uint64_t counted, uint64_t droppedBytes, int64_t recorded) {
        return job.isoMedia || recorded < 0 || droppedBytes == 0 ? uint64_t(0)
                                                                  : std::min<uint64_t>(counted, uint64_t(recorded));
    };
    if (pictures.recorded >= 0 && (indexed.pictures >= 0 || pictures.units >= lacks.pictures)) {
        const uint64_t held = placeHeld(lacks.pictures, lacks.pictureBytes, indexed.pictures);
        lacks.pictures = std::max<uint64_t>(pictures.units, held);
        v.pictureMs = held > pictures.units ? milliseconds(held, v.held.pictureSeconds) : pictures.ms;
    }
    if (sound.recorded >= 0 && (indexed.soundFrames >= 0 || sound.units >= lacks.soundFrames)) {
        const uint64_t held = placeHeld(lacks.soundFrames, lacks.soundBytes, indexed.soundFrames);
        lacks.soundFrames = std::max<uint64_t>(sound.units, held);
        v.soundMs = held > sound.units ? milliseconds(held, v.held.soundFrameSeconds) : sound.ms;
    }
    // A video whose index or header names no sound track lost no sound, whatever bytes
    // between its pictures looked like; nor one that nothing tells of, but ISO media, whose
    // lost movie box leaves its sound unknown.
    const bool soundless = indexed.soundFrames == 0 || stated.sound == 0 ||
                           (sound.recorded < 0 && stated.sound < 0 && !job.isoMedia);
    if (held.soundFrames == 0 && soundless) {
        lacks.soundFrames = 0;
        lacks.soundBytes = 0;
        v.soundMs = 0;
    }
    v.soundLost = held.soundFrames == 0 && !soundless &&
                  (sound.recorded > 0 || stated.sound == 1 || lacks.soundFrames > 0 || lacks.soundBytes > 0);
    v.lacks = lacks;
    if (v.soundLost && v.soundMs == 0 && stated.soundSeconds > 0)
        v.soundMs = quint64(stated.soundSeconds * 1000.0 + 0.5);
    v.marked = lacks.counted || lacks.pictures > 0 || lacks.soundFrames > 0 || v.soundLost;
    return v;
}
