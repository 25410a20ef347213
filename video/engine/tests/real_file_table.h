#pragma once
// What the tables of real recordings share: the three damages cards and transfers do, a
// sample cut from the healthy recording as a user would cut one, and one repair through
// the real driver with what it reported, in the order it reported it.
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QVector>
#include <cstdint>

namespace realfiles {

enum class Damage { Cut70, HeadZeroed, MiddleZeroed };
constexpr int64_t kSpan = 64 * 1024;  // a dead flash page's worth

inline const char* damageName(Damage d) {
    switch (d) {
    case Damage::Cut70: return "cut at 70 %";
    case Damage::HeadZeroed: return "first 64 KiB zeroed";
    case Damage::MiddleZeroed: return "64 KiB zeroed in the middle";
    }
    return "";
}

// Lines of a decoder's error text.
inline int lineCount(const QString& text) { return text.isEmpty() ? 0 : text.count(QLatin1Char('\n')) + 1; }

// The bytes [from, to) the damage takes of a file of `size`.
struct Lost {
    int64_t from = 0, to = 0;
};
inline Lost lostBytes(int64_t size, Damage d, int64_t span = kSpan) {
    switch (d) {
    case Damage::Cut70: return {size * 7 / 10, size};
    case Damage::HeadZeroed: return {0, span};
    case Damage::MiddleZeroed: return {size / 2 - span / 2, size / 2 - span / 2 + span};
    }
    return {};
}

// Damages the file at path, `size` bytes long; false when it could not.
inline bool applyDamage(const QString& path, int64_t size, Damage d, int64_t span = kSpan) {
    const Lost lost = lostBytes(size, d, span);
    return d == Damage::Cut70 ? testsupport::truncateFile(path, lost.from)
                              : testsupport::zeroRange(path, lost.from, lost.to - lost.from);
}

// The healthy recording's first two seconds, cut without re-encoding, at path; false when
// ffmpeg could not make it.
inline bool cutFirstSeconds(const QString& healthy, const QString& path) {
    QFile::remove(path);
    testsupport::runTool(QStringLiteral("ffmpeg"),
                         {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("error"),
                          QStringLiteral("-y"), QStringLiteral("-i"), healthy, QStringLiteral("-c"),
                          QStringLiteral("copy"), QStringLiteral("-t"), QStringLiteral("2"), path});
    return QFileInfo(path).size() > 0;
}

// Every sound track of a file decoded: its frames, in stream order, and what the decoder
// said about any of them.
struct SoundTracks {
    QVector<int> frames;
    QString errors;
};
inline SoundTracks soundTracks(const QString& path) {
    const testsupport::ToolResult r = testsupport::runTool(
        QStringLiteral("ffprobe"), {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_frames"),
                                    QStringLiteral("-select_streams"), QStringLiteral("a"), QStringLiteral("-show_entries"),
                                    QStringLiteral("stream=index,nb_read_frames"), QStringLiteral("-of"),
                                    QStringLiteral("csv=p=0"), path});
    SoundTracks tracks;
    QStringList lines = r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    lines.removeDuplicates();  // a transport stream's program lists its streams once more
    for (const QString& line : lines)
        tracks.frames.append(line.trimmed().section(QLatin1Char(','), 1, 1).toInt());
    tracks.errors = r.err.trimmed();
    return tracks;
}
// What "ffmpeg -map 0:a -c copy" keeps of every sound track of a damaged file.
inline SoundTracks remuxSoundTracks(const QString& damaged, const QString& scratch) {
    const QFileInfo info(damaged);
    const QString out = QDir(scratch).filePath(QStringLiteral("remux-sound-") + info.completeBaseName() +
                                               QLatin1Char('.') + info.suffix());
    QFile::remove(out);
    testsupport::runTool(QStringLiteral("ffmpeg"),
                         {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"), QStringLiteral("-y"),
                          QStringLiteral("-i"), damaged, QStringLiteral("-map"), QStringLiteral("0:a"),
                          QStringLiteral("-c"), QStringLiteral("copy"), out});
    SoundTracks tracks = QFileInfo::exists(out) ? soundTracks(out) : SoundTracks{};
    QFile::remove(out);
    return tracks;
}

struct DriverRun {
    QStringList events;  // "left out" and "status", as the driver sent them
    bool repaired = false;
    quint64 pictureBytesLeftOut = 0, soundBytesLeftOut = 0;
    quint64 picturesLeftOut = 0, soundFramesLeftOut = 0;
    QString output;
    int statusReports() const { return int(events.count(QStringLiteral("status"))); }
    int leftOutReports() const { return int(events.count(QStringLiteral("left out"))); }
    // What was left out came just before the one result.
    bool leftOutFirst() const { return events == QStringList{QStringLiteral("left out"), QStringLiteral("status")}; }
};

// One repair of `damaged` through the driver into dest/Repaired, with the sample (an
// Advance Repair) when one is given.
inline DriverRun repairThroughDriver(const QString& damaged, const QString& sample, const QString& dest) {
    QDir().mkpath(dest);
    DriverRun r;
    r.output = dest + QStringLiteral("/Repaired/") + QFileInfo(damaged).fileName();
    QFile::remove(r.output);
    QVideoRepairThread::SetDestinationPath(dest);
    advanceRepairMode = !sample.isEmpty();
    {
        QVideoRepairThread t;
        QObject::connect(&t, &QVideoRepairThread::WriteLeftOut,
                         [&](QString, quint64 pictureBytes, quint64 soundBytes, quint64 pictures, quint64 frames) {
                             r.events << QStringLiteral("left out");
                             r.pictureBytesLeftOut = pictureBytes;
                             r.soundBytesLeftOut = soundBytes;
                             r.picturesLeftOut = pictures;
                             r.soundFramesLeftOut = frames;
                         });
        QObject::connect(&t, &QVideoRepairThread::WriteStatus, [&](bool repaired, bool second, QString, bool) {
            r.events << QStringLiteral("status");
            r.repaired = repaired || second;
        });
        QObject::connect(&t, &QVideoRepairThread::WriteAVIFileStatus, [&](bool repaired, QString) {
            r.events << QStringLiteral("status");
            r.repaired = repaired;
        });
        t.RepairFiles({damaged}, sample);
    }
    advanceRepairMode = false;
    QVideoRepairThread::SetDestinationPath(QString());
    return r;
}

}  // namespace realfiles
