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
#include <algorithm>
#include <cmath>
#include <QVector>
#include <cstdint>
#include <map>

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

// The times of a file as ffprobe reads them: the container's duration, each stream's
// (where it states one), and where each stream's last packet ends, on the file's time
// line and from its first packet (containers count a duration either way).
struct Timing {
    double format = -1, frame = 0;  // frame: one picture's time, from the picture rate
    double start = 0;               // the first packet's time
    std::map<int, double> streamDuration, lastEnd, streamStart;
    QString pictureRate, soundRate;
};

inline Timing timingOf(const QString& path) {
    Timing t;
    const testsupport::MediaListing m = testsupport::mediaListing(path);
    bool ok = false;
    t.format = m.format.value(QStringLiteral("duration")).toDouble(&ok);
    if (!ok)
        t.format = 0;
    for (const QHash<QString, QString>& st : m.streams) {
        const int index = st.value(QStringLiteral("index")).toInt();
        const double d = st.value(QStringLiteral("duration")).toDouble(&ok);
        if (ok)
            t.streamDuration[index] = d;
        if (st.value(QStringLiteral("codec_type")) == QLatin1String("video") && t.pictureRate.isEmpty()) {
            t.pictureRate = st.value(QStringLiteral("r_frame_rate"));
            const QStringList r = t.pictureRate.split(QLatin1Char('/'));
            if (r.size() == 2 && r[0].toDouble() > 0)
                t.frame = r[1].toDouble() / r[0].toDouble();
        }
        if (st.value(QStringLiteral("codec_type")) == QLatin1String("audio") && t.soundRate.isEmpty())
            t.soundRate = st.value(QStringLiteral("sample_rate"));
    }
    double first = 1e300;
    std::map<int, double> last;
    for (const testsupport::MediaPacket& p : m.packets) {
        const double pts = p.ptsTime.toDouble(&ok);
        if (!ok)
            continue;
        first = std::min(first, pts);
        last[p.stream] = std::max(last.count(p.stream) ? last[p.stream] : -1e300, pts + p.durationTime.toDouble());
        t.streamStart[p.stream] = std::min(t.streamStart.count(p.stream) ? t.streamStart[p.stream] : 1e300, pts);
    }
    t.lastEnd = last;
    t.start = last.empty() ? 0 : first;
    return t;
}

// Where the repaired file's header misleads a player, against the healthy original: a
// duration (the container's, or a stream's) more than one picture away from where that
// stream's last packet ends, beyond what the original itself shows; another picture or
// sound rate. Empty when the header tells the truth.
inline QString headerLies(const QString& repaired, const QString& original) {
    // The healthy original is read once for all the rows damaged from it.
    static std::map<QString, Timing> originals;
    if (!originals.count(original))
        originals[original] = timingOf(original);
    const Timing r = timingOf(repaired);
    const Timing& o = originals[original];
    const auto furthest = [](const Timing& t) {
        double end = 0;
        for (const auto& [index, e] : t.lastEnd)
            end = std::max(end, e);
        return end;
    };
    // How far a duration is from an end, counted from 0 or from the first packet (of the
    // file, or of the stream).
    const auto off = [](const Timing& t, double duration, double end, int index = -1) {
        const double start = index < 0 ? t.start : t.streamStart.at(index);
        return std::min(std::abs(duration - end), std::abs(duration - (end - start)));
    };
    // What the original's own header is off by: the encoder's sound delay, for one.
    double slack = off(o, o.format, furthest(o));
    for (const auto& [index, d] : o.streamDuration)
        if (o.lastEnd.count(index))
            slack = std::max(slack, off(o, d, o.lastEnd.at(index), index));
    const double allowed = slack + std::max(r.frame, 0.001) + 0.0015;
    QStringList lies;
    if (off(r, r.format, furthest(r)) > allowed)
        lies << QStringLiteral("duration %1 s, last packet ends at %2 s").arg(r.format).arg(furthest(r));
    for (const auto& [index, d] : r.streamDuration)
        if (r.lastEnd.count(index) && off(r, d, r.lastEnd.at(index), index) > allowed)
            lies << QStringLiteral("stream %1 lasts %2 s, its last packet ends at %3 s").arg(index).arg(d).arg(r.lastEnd.at(index));
    if (r.pictureRate != o.pictureRate)
        lies << QStringLiteral("picture rate %1, recorded at %2").arg(r.pictureRate, o.pictureRate);
    if (r.soundRate != o.soundRate)
        lies << QStringLiteral("sound rate %1, recorded at %2").arg(r.soundRate, o.soundRate);
    return lies.join(QStringLiteral("; "));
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
    quint64 pictureMsLeftOut = 0, soundMsLeftOut = 0;
    bool soundLost = false;  // the mark says the recording's sound is gone
    int timingGuessed = 0;  // "timing guessed" marks
    int notChecked = 0;     // "could not be checked" notes
    int cutAmountUnknown = 0;       // "cut, amount unknown" marks
    bool cutBeforeStatus = false;  // ... sent before the file's result
    int changes = 0;        // what a player sees changed (outputchange flags), where the driver said
    NotRepairedWhy notRepaired = NotRepairedWhy::None;  // the reason sent with a "not repaired"
    QString notRepairedCodec;                            // ... and the codec it names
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
                         [&](QString, quint64 pictureBytes, quint64 soundBytes, quint64 pictures, quint64 frames,
                             quint64 pictureMs, quint64 soundMs, bool soundLost) {
                             r.events << QStringLiteral("left out");
                             r.pictureBytesLeftOut = pictureBytes;
                             r.soundBytesLeftOut = soundBytes;
                             r.picturesLeftOut = pictures;
                             r.soundFramesLeftOut = frames;
                             r.pictureMsLeftOut = pictureMs;
                             r.soundMsLeftOut = soundMs;
                             r.soundLost = soundLost;
                         });
        QObject::connect(&t, &QVideoRepairThread::WriteStatus, [&](bool repaired, bool second, QString, bool) {
            r.events << QStringLiteral("status");
            r.repaired = repaired || second;
        });
        QObject::connect(&t, &QVideoRepairThread::TimingGuessed, [&](QString) { ++r.timingGuessed; });
        QObject::connect(&t, &QVideoRepairThread::NotChecked, [&](QString) { ++r.notChecked; });
        QObject::connect(&t, &QVideoRepairThread::CutAmountUnknown, [&](QString) {
            ++r.cutAmountUnknown;
            r.cutBeforeStatus = r.statusReports() == 0;
        });
        QObject::connect(&t, &QVideoRepairThread::WhatChanged, [&](QString, int changes) { r.changes = changes; });
        QObject::connect(&t, &QVideoRepairThread::NotRepairedReason,
                         [&](QString, int why, QString codec) {
                             r.notRepaired = NotRepairedWhy(why);
                             r.notRepairedCodec = codec;
                         });
        QObject::connect(&t, &QVideoRepairThread::WriteAVIFileStatus, [&](bool repaired, QString) {
            r.events << QStringLiteral("status");
            r.repaired = repaired;
        });
        t.RepairFiles({damaged}, sample);
    }
    stopFlag = false;  // the thread's end stops what it ran, not what the test reads next
    advanceRepairMode = false;
    QVideoRepairThread::SetDestinationPath(QString());
    return r;
}

}  // namespace realfiles
