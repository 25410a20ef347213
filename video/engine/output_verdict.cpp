#include "video/engine/output_verdict.h"

#include "video/engine/rebuilt_output.h"
#include "video/engine/seek_index.h"
#include "video/engine/stated_length.h"
#include "video/engine/video_limits.h"

#include "common/byte_reader.h"

#include <QFileInfo>
#include <QStringList>
#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Why an output holding `written` plays less than a damaged file that plays `inputPlays`
// (fewer pictures, or fewer sound frames); empty where it does not.
QString fewerThanInputPlays(const MediaCounts& written, const MediaCounts& inputPlays) {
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

QString noBetterThanInput(const QString& output, const QString& input, const MediaCounts& written,
                          const MediaCounts& inputPlays) {
    ByteReader source;  // read-only
    if (source.open(input) && OutputSameAsInput(source, output))
        return QStringLiteral("the output is the damaged file itself, byte for byte");
    return fewerThanInputPlays(written, inputPlays);
}

// The rebuild kept every picture and sound frame as it stood (it may have mended framing
// bytes): damage inside them comes out with them.
bool keptAsItStood(const QVideoRepairThread::LeftOut& rebuilt) {
    return rebuilt.counted && rebuilt.pictures == 0 && rebuilt.soundFrames == 0;
}

uint64_t shortOf(int64_t named, int64_t held) { return named > held && held >= 0 ? uint64_t(named - held) : 0; }

quint64 milliseconds(uint64_t count, double each) { return quint64(double(count) * each * 1000.0 + 0.5); }

// What one track of the output lacks: the units the recording held (-1: not known), those
// the output lacks and how long they play.
struct TrackLoss {
    int64_t recorded = -1;
    uint64_t units = 0;
    quint64 ms = 0;
    bool least = false;  // told by bytes alone: the least the cut took
};

// Against what the damaged file's index names (indexed), else the length its header states:
// what plays past the output's end (end: where its last packet ends; each: seconds a unit
// plays). Where neither tells of a loss, a cut the bytes its header states show (lostBytes:
// how long they played at the least, from cutFrom, where the later of the output's tracks
// ends: the cut took both at one place) still counts, as the least it took: the recording
// is the largest they tell. No sample table holds more units, whatever a damaged header
// says. held: the output's units (-1: not known, and nothing can be told).
// headStart: where the recording's first packet the output keeps stands on a time line
// that starts with the recording (0: not known): the units before it are lost at the head,
// beyond what its end lacks.
TrackLoss trackLoss(int64_t indexed, double statedSeconds, double lostBytes, double cutFrom, int64_t held, double each,
                    double start, double end, double headStart) {
    const double most = double(VideoLimits::kMostSamples);
    TrackLoss loss;
    if (held < 0)
        return loss;
    // The time the output's units span gives their pace finer than a packet's length,
    // which a container may round to its time unit, or not state at all.
    const double pace = end > start && held > 0 ? (end - start) / double(held) : each;
    // A stated length is rounded by its muxer and may hold a last unit's play time: only a
    // whole unit short of it is lost.
    // What a length tells by bytes is the least they held: whole units only.
    const auto pastTheEnd = [&](double seconds, double nearest) {
        const double lost = std::max(0.0, seconds - (end > 0 ? end : double(held) * each));
        const uint64_t units = uint64_t(std::min(std::floor(lost / pace + nearest + 1e-6), most));
        loss.units = units;
        loss.recorded = held + int64_t(units);
        loss.ms = units > 0 ? quint64(lost * 1000.0 + 0.5) : 0;
    };
    if (indexed >= 0) {
        loss.recorded = std::min<int64_t>(indexed, int64_t(most));
        loss.units = shortOf(loss.recorded, held);
        loss.ms = milliseconds(loss.units, each);
    } else if (statedSeconds > 0 && each > 0) {
        pastTheEnd(statedSeconds, 0);
    }
    if (loss.units == 0 && lostBytes > 0 && end > 0 && pace > 0) {
        pastTheEnd(std::max(end, cutFrom) + lostBytes, 0);
        loss.least = loss.units > 0;
    }
    // An index names the head too.
    const uint64_t head = indexed < 0 && headStart > 0 && pace > 0
                              ? uint64_t(std::min(std::floor(headStart / pace + 1e-6), most))
                              : 0;
    if (head > 0) {
        loss.recorded = std::max<int64_t>(loss.recorded, held) + int64_t(head);
        loss.units += head;
        loss.ms += quint64(headStart * 1000.0 + 0.5);
    }
    return loss;
}

// How long one unit holds the screen (or the speaker): its packets' own length, unless they
// state far less than the time they span (an AVI of dropped-picture chunks counts each
// picture in ten empty steps), where the span tells it. A hole in a track's time line makes
// its span longer, never its packets' lengths shorter: within half, the packets hold.
double playsEach(double each, int64_t units, double start, double end) {
    const double pace = units > 1 && end > start ? (end - start) / double(units) : 0;
    return pace > 0 && each < pace / 2 ? pace : each;
}

// How much of a recording's head the output lacks, in seconds, where its times show it: a
// container whose clock starts with the recording (not an MPEG program or transport stream,
// which start anywhere) and whose pictures and sound both begin late. One track alone may
// begin late by design (pictures shown after their reordering delay); both do only where
// the head was lost.
double headLost(const QString& output, const MediaCounts& held) {
    if (held.pictures <= 0 || held.soundFrames <= 0 || held.pictureSeconds <= 0 || held.soundFrameSeconds <= 0)
        return 0;
    // A muxer may start either track a step or two in (a priming frame, a rebuild's first
    // interleave): only a start further in than that is a lost head.
    constexpr double kStartSteps = 3;
    const double start = std::min(held.pictureStart, held.soundStart);
    if (start < kStartSteps * std::max(held.pictureSeconds, held.soundFrameSeconds))
        return 0;
    ByteReader in;  // read-only
    if (!in.open(output, 8) || in.size() < 8)
        return 0;
    const bool mpegStream = (in.u32be(0) == 0x000001BA) || in.u8(0) == 0x47 || in.u8(4) == 0x47;
    return mpegStream ? 0 : start;
}

// How long the bytes a cut file lacks of the size its header states played at the least
// (0: none lacking, or nothing to tell it by): at the pace of the kept part's costliest
// second where the file tells that, else of its average. A size is believed no further
// than that, nor beyond what no cut takes of what it leaves.
double secondsOfLostBytes(const StatedLength& stated, const QString& damaged, const MediaCounts& held) {
    const int64_t size = QFileInfo(damaged).size();
    // The kept bytes hold the time from the earlier track's start to the later one's end.
    const double start = held.soundEnd > 0 && held.pictureEnd > 0 ? std::min(held.pictureStart, held.soundStart)
                         : held.pictureEnd > 0                     ? held.pictureStart
                                                                   : held.soundStart;
    const double kept = std::max(held.pictureEnd, held.soundEnd) - start;
    if (stated.bytes <= size || size <= 0 || kept <= 0)
        return 0;
    const double lost = double(std::min(stated.bytes - size, VideoLimits::kLargestCutShare * size));
    return stated.bytesASecond > 0 ? lost / stated.bytesASecond : lost / double(size) * kept;
}

// Whether a track ending at end plays past a stated length by more than one of its units
// (each seconds; a muxer's rounding is less).
bool playsPast(double end, double stated, double each) {
    constexpr double kRounding = 0.0015;
    return stated > 0 && end > stated + std::max(each, 0.0) + kRounding;
}

// What one track of a cut output lacks by the other's clock: the units it would have played
// over the time the other runs on past its own last one.
struct RunOn {
    uint64_t pictures = 0, soundFrames = 0;
};

RunOn trackRunsOn(const MediaCounts& held) {
    RunOn r;
    if (held.pictures <= 0 || held.soundFrames <= 0 || held.pictureEnd <= 0 || held.soundEnd <= 0)
        return r;
    const double most = double(VideoLimits::kMostSamples);
    const auto units = [most](double span, double each) {
        return span > 0 && each > 0 ? uint64_t(std::min(std::floor(span / each + 1e-6), most)) : 0;
    };
    r.pictures = units(held.soundEnd - held.pictureEnd, held.pictureSeconds);
    r.soundFrames = units(held.pictureEnd - held.soundEnd, held.soundFrameSeconds);
    return r;
}

// The units a track's holes took: the time its packets span beyond what they play
// themselves, at their own length. A reordering delay costs a unit, and lengths a muxer
// rounds (sound frames of two sizes, among them) drift a unit in fifty: only more than that
// is a hole.
uint64_t unitsInHoles(int64_t held, double each, double start, double end) {
    if (held <= 0 || each <= 0 || end <= start)
        return 0;
    const double missing = std::floor((end - start) / each + 1e-6) - double(held);
    constexpr int64_t kDriftShare = 50;
    const double drift = double(std::max<int64_t>(1, held / kDriftShare));
    return missing > drift ? uint64_t(std::min(missing, double(VideoLimits::kMostSamples))) : 0;
}

}  // namespace

QString brokenTiming(const MediaReading& t) {
    if (!t.done())
        return {};
    const int64_t pictures = std::max<int64_t>(t.counts.pictures, 0), sounds = std::max<int64_t>(t.counts.soundFrames, 0);
    // A stray step at a damaged spot is met once; a pattern is met all along.
    const int64_t stray = std::max<int64_t>(2, (pictures + sounds) / 100);
    if (t.backwards > stray)
        return QStringLiteral("%1 packets go back in time").arg(t.backwards);
    // A frame a VP8/VP9/AV1 encoder keeps for reference only shares the time of the one shown.
    static const QStringList hiddenFrames = {QStringLiteral("vp8"), QStringLiteral("vp9"), QStringLiteral("av1")};
    if (t.repeats > stray && !hiddenFrames.contains(t.videoCodec))
        return QStringLiteral("%1 packets repeat the time before them").arg(t.repeats);
    const double span = t.end - t.start;
    // Faster than a thousand pictures a second no camera plays back.
    constexpr double kShortestPicture = 0.001;
    constexpr int64_t kPaceShownBy = 10;
    if (pictures >= kPaceShownBy && span < double(pictures) * kShortestPicture)
        return QStringLiteral("%1 pictures play in %2 s").arg(pictures).arg(span);
    // The length the container states against what its packets span, with room for a
    // rounding and for the sound running on past the pictures.
    constexpr double kSlackSeconds = 2;
    if (t.stated >= 0 && (t.stated * 2 + kSlackSeconds < span || t.stated > span * 2 + kSlackSeconds))
        return QStringLiteral("it states %1 s, its packets span %2 s").arg(t.stated).arg(span);
    return {};
}

namespace {

// The places read are where damage is likeliest: a third of their pictures decoding is a
// file that plays, with its damaged stretches.
bool picturesMostlyDecode(const MediaReading& r) {
    return r.picturesDecoded > 0 && r.picturesDecoded * 3 >= r.picturesRead;
}

// Why the places a player meets of a read output are no video: none of its pictures decode,
// most fail, or it complains more than it holds packets. Empty when they play.
QString placesFault(const MediaReading& r) {
    if (r.picturesRead > 0 && r.picturesDecoded == 0)
        return QStringLiteral("not one of the %1 pictures read decodes").arg(r.picturesRead);

    if (!picturesMostlyDecode(r) && r.picturesRead > 0)
        return QStringLiteral("%1 of %2 pictures read decode").arg(r.picturesDecoded).arg(r.picturesRead);
    // A damaged picture costs a complaint or two; more complaints than packets is a stream
    // that is mostly damage.
    const int64_t packets = r.picturesRead + r.soundsRead;
    if (packets > 0 && r.errorLines > packets)
        return QStringLiteral("%1 packets decode with %2 error lines").arg(packets).arg(r.errorLines);
    return {};
}

// How far a file's stated length is from what its packets span, counted from 0 or from its
// first packet (containers count it either way); none stated is as far as can be.
double statedOff(const MediaReading& r) {
    if (r.stated < 0)
        return std::numeric_limits<double>::infinity();
    return std::min(std::abs(r.stated - r.end), std::abs(r.stated - (r.end - r.start)));
}

// A unit of a file's pictures or sound, whichever is longer, with room for a muxer's
// rounding to its time unit.
double oneUnit(const MediaReading& r) {
    constexpr double kRounding = 0.0015;
    return std::max(r.counts.pictureSeconds, r.counts.soundFrameSeconds) + kRounding;
}

// What a player sees changed in the output against the damaged file as it stands
// (outputchange flags): seen, what decides that the output is kept (-1 where what the damaged
// file plays is not known, so nothing can be told); shown, those of them the output's own
// reading bears out, the only ones the user is told.
struct Changes {
    int seen = 0;
    int shown = 0;
    int64_t inputSound = -1;     // the sound frames the damaged file's listing holds (-1: not listed)
    int64_t inputPictures = -1;  // ... and its pictures
};

// held: what the output holds; indexed: what the damaged file's index names. unfinished:
// why a reading of the damaged file it asked for could not end, if one could not.
Changes whatChanged(const VerdictJob& job, const VideoHandlers::OutputChecks& checks, const MediaReading& out,
                    const MediaCounts& held, const MediaCounts& indexed, bool decodesBetter, QString* unfinished) {
    Changes result;
    const MediaReading in = job.inputListing ? job.inputListing() : MediaReading{};
    if (in.done()) {
        result.inputSound = in.counts.soundFrames;
        result.inputPictures = in.counts.pictures;
    }
    if (in.read == MediaReading::Read::Unfinished)
        *unfinished = QStringLiteral("the damaged file could not be listed beside it: ") + in.why;
    // What the damaged file plays: the rebuild's own count where it made one, else its
    // listing; one no player opens plays nothing.
    MediaCounts plays = job.inputPlays;
    const MediaCounts listed = in.done() ? in.counts
                               : in.read == MediaReading::Read::Unreadable ? MediaCounts{0, 0}
                                                                           : MediaCounts{};
    if (plays.pictures < 0)
        plays.pictures = listed.pictures;
    if (plays.soundFrames < 0)
        plays.soundFrames = listed.soundFrames;
    if (plays.pictures < 0 || held.pictures < 0) {
        result.seen = -1;
        return result;
    }
    int changes = 0;
    if (held.pictures > plays.pictures || (plays.soundFrames >= 0 && held.soundFrames > plays.soundFrames))
        changes |= outputchange::MorePlays;
    // More is told only of what the output was read to hold, track by track: a rebuild's own
    // count of what it wrote, or more pictures beside sound that is gone, is no more to hear.
    // Against the damaged file's own listing too, where it was listed: a rebuild's guess of
    // where a player stops in it is no measure.
    const int64_t picturesBefore = std::max(plays.pictures, listed.pictures);
    const int64_t soundBefore = std::max(plays.soundFrames, listed.soundFrames);
    if (out.done() && out.counts.pictures > picturesBefore)
        result.shown |= outputchange::MorePlays;
    if (out.done() && soundBefore >= 0 && out.counts.soundFrames > soundBefore)
        result.shown |= outputchange::MoreSound;
    const SeekIndex damagedIndex = seekIndexOf(job.damaged);
    // An MPEG program or transport stream states no length and seeks by bytes.
    if (!damagedIndex.byBytes) {
        if (in.done() && out.done() && statedOff(in) > oneUnit(in) && statedOff(out) <= oneUnit(out)) {
            changes |= outputchange::LengthSet;
            result.shown |= outputchange::LengthSet;
        }
        int64_t named = damagedIndex.pictures;
        if (job.isoMedia && named < 0)
            named = indexed.pictures;
        const bool damagedSeeks = damagedIndex.found && (named < 0 || named >= plays.pictures);
        if (!damagedSeeks) {
            const SeekIndex outIndex = seekIndexOf(job.output);
            if (outIndex.found && (outIndex.pictures < 0 || outIndex.pictures >= held.pictures)) {
                changes |= outputchange::IndexRebuilt;
                result.shown |= outputchange::IndexRebuilt;
            }
        }
    }
    // Damage out: the output decodes better where it complains, its reading meets less than
    // the damaged file's listing alone did, whole pictures or sound frames the rebuild
    // counted as taken out are gone from what the damaged file lists, or its times are mended.
    const bool fewerThanListed =
        held.pictures < plays.pictures || (held.soundFrames >= 0 && held.soundFrames < plays.soundFrames);
    const bool unitsOut =
        fewerThanListed && job.rebuilt.counted && (job.rebuilt.pictures > 0 || job.rebuilt.soundFrames > 0);
    // Times that ran back or stood still, mended, are damage mended too; so are a transport
    // stream's program tables, put back ahead of its first picture.
    const bool timingMended = !brokenTiming(in).isEmpty() && brokenTiming(out).isEmpty();
    const bool tablesMended =
        damagedIndex.byBytes && !damagedIndex.tablesFirst && seekIndexOf(job.output).tablesFirst;
    const bool quieter = in.done() && out.done() && in.errorLines > out.errorLines;
    if (decodesBetter || unitsOut || timingMended || tablesMended || quieter)
        changes |= outputchange::DamageOut;
    // Where nothing else shows a change but the rebuild took something out (or the output
    // holds fewer units than the damaged file lists), the damaged file is decoded over the
    // places the output was: only then, so that a repair that shows its change costs no
    // decode of the damaged file.
    const QVideoRepairThread::LeftOut& r = job.rebuilt;
    const bool tookOut =
        fewerThanListed ||
        (r.counted && (r.pictures > 0 || r.soundFrames > 0 || r.pictureBytes > 0 || r.soundBytes > 0));
    if (changes == 0 && tookOut && out.done() && out.errorLines == 0 && checks.Read && !stopFlag) {
        ReadPlaces same;
        same.spans = out.spans;
        same.onlyNamed = true;
        const MediaReading damaged = checks.Read(job.damaged, same);
        if (damaged.read == MediaReading::Read::Unfinished)
            *unfinished = QStringLiteral("the damaged file could not be read beside it: ") + damaged.why;
        if (!damaged.done()) {
            result.seen = -1;
            return result;
        }
        if (damaged.errorLines > 0 || damaged.picturesDecoded < out.picturesDecoded)
            changes |= outputchange::DamageOut;
    }
    // Damage is told as taken out only where the output was read over every place the rebuild
    // named (where it joined, skipped or stopped) and no decoder complained there: an output
    // that still holds damaged pictures, however fewer, may be kept, but not so described.
    const bool readsClean = out.done() && out.errorLines == 0 && (out.picturesRead > 0 || job.soundOnly);
    if ((changes & outputchange::DamageOut) && readsClean)
        result.shown |= outputchange::DamageOut;
    result.seen = changes;
    return result;
}

}  // namespace

bool readsBetter(const MediaReading& a, const MediaReading& b) {
    if (!a.done())
        return false;
    if (!b.done())
        return true;
    if (picturesMostlyDecode(a) != picturesMostlyDecode(b))
        return picturesMostlyDecode(a);
    if (a.counts.pictures != b.counts.pictures)
        return a.counts.pictures > b.counts.pictures;
    if (a.counts.soundFrames != b.counts.soundFrames)
        return a.counts.soundFrames > b.counts.soundFrames;
    return a.errorLines < b.errorLines;
}

OutputVerdict judgeOutput(const VerdictJob& job, const VideoHandlers::OutputChecks& checks) {
    OutputVerdict v;
    const auto refuse = [&v](NotRepairedWhy why, const QString& reason) {
        v.repair = false;
        v.why = why;
        v.reason = reason;
        return v;
    };
    if (job.judgedAgainstInput) {
        const QString same = noBetterThanInput(job.output, job.damaged, job.written, job.inputPlays);
        if (!same.isEmpty())
            return refuse(NotRepairedWhy::NoBetterThanInput, same);
    }
    // The output as written, as a player reads it; the rebuild's own figures where it was
    // not read to its end.
    const MediaReading out = checks.Read ? checks.Read(job.output, job.places) : MediaReading{};
    if (out.read == MediaReading::Read::Unfinished) {
        v.checked = false;
        v.reason = QStringLiteral("it could not be checked: ") + out.why;
    }
    if (out.read == MediaReading::Read::Unreadable && !job.soundOnly)
        return refuse(NotRepairedWhy::NoPictures,
                      QStringLiteral("no player opens it") + (out.why.isEmpty() ? QString() : QStringLiteral(": ") + out.why));
    const QString broken = brokenTiming(out);
    if (!broken.isEmpty())
        return refuse(NotRepairedWhy::DoesNotPlay, broken);
    MediaCounts held = out.done() ? out.counts : MediaCounts{};
    if (held.pictures < 0)
        held = job.written;
    held.pictureSeconds = playsEach(held.pictureSeconds, held.pictures, held.pictureStart, held.pictureEnd);
    held.soundFrameSeconds = playsEach(held.soundFrameSeconds, held.soundFrames, held.soundStart, held.soundEnd);
    v.held = held;
    MediaCounts indexed = job.indexNamesRecording && checks.CountIndexed
                              ? checks.CountIndexed(job.damaged, job.moovAt)
                              : MediaCounts{};
    // The file's own original as the sample names what its lost index did: what its media
    // data box states or its kept part shows is a guess beside that. A sample that reads as
    // it only as far as the damaged file goes names the least the recording held.
    bool leastFromSample = false;
    if (job.isoMedia && indexed.pictures < 0 && !job.sample.isEmpty() && checks.CountIndexed && checks.SameRecording) {
        const SampleKin kin = checks.SameRecording(job.damaged, job.sample);
        if (kin != SampleKin::Other) {
            indexed = checks.CountIndexed(job.sample, -1);
            leastFromSample = kin == SampleKin::SameStart && (indexed.pictures >= 0 || indexed.soundFrames >= 0);
        }
    }
    StatedLength stated = statedLength(job.damaged);
    // A length the output's own track plays past by more than a unit is none of this
    // recording's (a header written before the recording ended, or a damaged one).
    if (playsPast(held.pictureEnd, stated.pictureSeconds, held.pictureSeconds))
        stated.pictureSeconds = -1;
    if (playsPast(held.soundEnd, stated.soundSeconds, held.soundFrameSeconds))
        stated.soundSeconds = -1;
    // A length the rebuild counted the cut from itself: believed, the size it states tells
    // nothing more.
    if (stated.countedByRebuild) {
        if (stated.pictureSeconds > 0 && stated.soundSeconds > 0)
            stated.bytes = -1;
        stated.pictureSeconds = stated.soundSeconds = -1;
    }
    const double lostBytes = secondsOfLostBytes(stated, job.damaged, held);
    const double head = headLost(job.output, held);
    const double cutFrom = std::max(held.pictureEnd, held.soundEnd);
    const TrackLoss pictures = trackLoss(indexed.pictures, stated.pictureSeconds, lostBytes, cutFrom, held.pictures,
                                         held.pictureSeconds, held.pictureStart, held.pictureEnd, head);
    const TrackLoss sound = trackLoss(indexed.soundFrames, stated.soundSeconds, lostBytes, cutFrom, held.soundFrames,
                                      held.soundFrameSeconds, held.soundStart, held.soundEnd, head);

    // Every container file is a video; an MP4-family file may hold sound alone.
    const bool hadPictures = !job.isoMedia || pictures.recorded > 0 || job.inputPlays.pictures > 0 ||
                             job.rebuilt.pictures > 0;
    if (held.pictures == 0 && hadPictures)
        return refuse(NotRepairedWhy::NoPictures, QStringLiteral("the output holds no picture of a video that had pictures"));
    if (out.done() && !job.soundOnly) {
        const QString fault = placesFault(out);
        if (!fault.isEmpty())
            return refuse(out.picturesDecoded == 0 ? NotRepairedWhy::NoPictures : NotRepairedWhy::DoesNotPlay, fault);
        // A sample of another camera or profile makes noise of every picture: where no run
        // from a key picture decoded without a complaint, the key pictures alone are tried,
        // and not one of them does.
        if (out.picturesRead > 0 && out.cleanPlaces == 0 && checks.Read) {
            ReadPlaces keys;
            keys.keyPicturesOnly = true;
            const MediaReading k = checks.Read(job.output, keys);
            if (k.done() && k.keysTold && k.picturesRead > 0 && k.cleanPlaces == 0)
                return refuse(NotRepairedWhy::DoesNotPlay,
                              QStringLiteral("not one of its %1 key pictures decodes without a complaint")
                                  .arg(k.picturesRead));
        }
    }
    // Where the output complains, the damaged file is read over the same places: an output
    // that decodes no better there, from a rebuild that kept every unit as it stood, mended
    // nothing a player meets; one that decodes worse there is no repair whatever it did.
    bool decodesBetter = false;
    if (out.done() && out.errorLines > 0 && checks.Read && !stopFlag) {
        ReadPlaces same;
        same.spans = out.spans;
        same.onlyNamed = true;
        const MediaReading in = checks.Read(job.damaged, same);
        if (in.read == MediaReading::Read::Unfinished && !stopFlag) {
            v.checked = false;
            v.reason = QStringLiteral("the damaged file could not be read beside it: ") + in.why;
        } else if (in.done() && out.errorLines >= in.errorLines && out.picturesDecoded <= in.picturesDecoded &&
                   out.soundsDecoded <= in.soundsDecoded &&
                   (keptAsItStood(job.rebuilt) || out.errorLines > in.errorLines)) {
            return refuse(NotRepairedWhy::NoBetterThanInput,
                          QStringLiteral("over the same places the output decodes %1 pictures with %2 error lines, "
                                         "the damaged file %3 with %4")
                              .arg(out.picturesDecoded)
                              .arg(out.errorLines)
                              .arg(in.picturesDecoded)
                              .arg(in.errorLines));
        }
        decodesBetter = in.done() && (out.errorLines < in.errorLines || out.picturesDecoded > in.picturesDecoded ||
                                      out.soundsDecoded > in.soundsDecoded);
    }
    QString unfinished;
    const Changes seen = whatChanged(job, checks, out, held, indexed, decodesBetter, &unfinished);
    const int changes = seen.seen;
    // A container rebuild's output keeping no more than half the pictures the damaged file
    // lists is set against what the damaged file decodes, where its reading decodes every one:
    // holding fewer than that, it is no better than the file as it stands, whatever sound or
    // length it mended (the rebuild's own count of what the file plays may miss pictures a
    // player still finds).
    if (job.judgedAgainstInput && out.done() && !job.soundOnly && held.pictures >= 0 &&
        seen.inputPictures > held.pictures && seen.inputPictures >= 2 * held.pictures && checks.Read && !stopFlag) {
        const MediaReading whole = checks.Read(job.damaged, ReadPlaces{});
        if (whole.done() && whole.picturesRead >= whole.counts.pictures)
            if (const QString fewer = fewerThanInputPlays(held, {whole.picturesDecoded, -1});
                !fewer.isEmpty())
                return refuse(NotRepairedWhy::NoBetterThanInput, fewer);
    }
    // A reading that could not end tells nothing of what a player sees changed: the output
    // stands as the rebuild wrote it, not checked, and is never taken for no change.
    if (changes <= 0 && !unfinished.isEmpty() && v.checked) {
        v.checked = false;
        v.reason = unfinished;
    }
    if (changes == 0 && v.checked)
        return refuse(NotRepairedWhy::NoBetterThanInput,
                      QStringLiteral("nothing a player sees changed: as many pictures and sound frames play, "
                                     "as cleanly, as long as stated, as seekable"));
    v.changes = changes > 0 ? seen.shown : 0;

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
    // Damage inside the file, where no index names the recording: a rebuild that walks
    // packets counts the units it cut at the damage's edges, blind to those the damage held;
    // the output's time line shows them. Where the rebuild's count is half of that or more,
    // it read the times itself, and its count stands.
    const QVideoRepairThread::LeftOut& cutOut = job.rebuilt;
    const bool damagedInside = cutOut.counted && (cutOut.pictures > 0 || cutOut.soundFrames > 0 ||
                                                  cutOut.pictureBytes > 0 || cutOut.soundBytes > 0);
    if (damagedInside && indexed.pictures < 0) {
        const uint64_t inside = unitsInHoles(held.pictures, held.pictureSeconds, held.pictureStart, held.pictureEnd);
        if (inside > 2 * lacks.pictures) {
            v.pictureMs += milliseconds(inside - lacks.pictures, held.pictureSeconds);
            lacks.pictures = inside;
        }
    }
    if (damagedInside && indexed.soundFrames < 0) {
        const uint64_t inside = unitsInHoles(held.soundFrames, held.soundFrameSeconds, held.soundStart, held.soundEnd);
        if (inside > 2 * lacks.soundFrames) {
            v.soundMs += milliseconds(inside - lacks.soundFrames, held.soundFrameSeconds);
            lacks.soundFrames = inside;
        }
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
    // Sound the recording had, as its index or the damaged file itself shows, is lost from an
    // output read to hold none, whatever a header says.
    const bool recordedSound = indexed.soundFrames > 0 || seen.inputSound > 0;
    v.soundLost = held.soundFrames == 0 &&
                  ((out.done() && recordedSound) ||
                   (!soundless &&
                    (sound.recorded > 0 || stated.sound == 1 || lacks.soundFrames > 0 || lacks.soundBytes > 0)));
    if (v.soundLost && v.soundMs == 0 && stated.soundSeconds > 0)
        v.soundMs = quint64(stated.soundSeconds * 1000.0 + 0.5);
    // A cut file that states no length, no size and has no index: the one track that runs
    // on past the other tells what the other lacks, at its own pace; how much both lack past
    // the later one nothing tells, and the user is told its end is missing.
    const bool lengthTold = indexed.pictures >= 0 || indexed.soundFrames >= 0 || stated.pictureSeconds > 0 ||
                            stated.soundSeconds > 0 || lostBytes > 0;
    if (job.cut && !lengthTold) {
        const RunOn runOn = trackRunsOn(held);
        lacks.pictures += runOn.pictures;
        lacks.soundFrames += runOn.soundFrames;
        v.pictureMs += milliseconds(runOn.pictures, held.pictureSeconds);
        v.soundMs += milliseconds(runOn.soundFrames, held.soundFrameSeconds);
        v.cutAmountUnknown = true;
    }
    if (leastFromSample || pictures.least || sound.least)
        v.cutAmountUnknown = true;
    // A rebuild that tells only the least a lost head held says so.
    if (job.rebuilt.leastOnly)
        v.headAmountUnknown = true;
    // The rebuild's own count of a cut may be the least it took.
    if (job.rebuilt.amountUnknown && (lacks.pictures > 0 || lacks.soundFrames > 0))
        v.cutAmountUnknown = true;
    // Pictures the rebuild wrote that a player does not read (tagged with another codec, in a
    // stream of their own) are lacking, as far as nothing counted them already.
    if (out.done() && job.written.pictures > held.pictures && held.pictures >= 0 &&
        uint64_t(job.written.pictures - held.pictures) > lacks.pictures) {
        lacks.pictures = uint64_t(job.written.pictures - held.pictures);
        v.pictureMs = milliseconds(lacks.pictures, held.pictureSeconds);
    }
    v.lacks = lacks;
    v.marked = lacks.counted || lacks.pictures > 0 || lacks.soundFrames > 0 || v.soundLost;
    return v;
}
