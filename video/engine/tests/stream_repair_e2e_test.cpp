// The whole repair of an MP4 whose index was lost, as a user runs it: damaged clip and a
// healthy sample of the same camera settings through the driver, the stream path and
// ffmpeg's mux, checked by decoding the result against what survived of the clip.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>
#include <QSignalSpy>
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <numeric>
#include <ostream>
#include <utility>
#include <vector>
#include <sys/resource.h>

using namespace testsupport;

namespace {

struct Outcome {
    bool reported = false;
    bool repaired = false;
    QString output;
    // What the repair said it could not place, and whether it said so just before the result.
    int leftOutReports = 0;
    bool leftOutBeforeStatus = false;
    quint64 pictureBytesLeftOut = 0;
    quint64 soundBytesLeftOut = 0;
    quint64 picturesLeftOut = 0;
    quint64 soundFramesLeftOut = 0;
    bool cutAmountUnknown = false;  // the counts are the least a cut took
};

// Decoder errors of one stream kind ("v" or "a"); the timestamp notes ffmpeg prints for raw
// streams with B-frames or a doubled first audio timestamp are about timing the mux derives.
std::string decodeErrors(const QString& path, const QString& kind) {
    return testsupport::decodeErrors(path, kind).toStdString();
}

// One repair with a sample through the driver, on the given thread (a new one when none);
// without one (an empty sample) as the plain repair.
Outcome repairWithSample(const QString& damaged, const QString& sample, QVideoRepairThread* thread = nullptr) {
    const QString dest = scratchDir();
    QVideoRepairThread::SetDestinationPath(dest);
    advanceRepairMode = !sample.isEmpty();
    QVideoRepairThread own;
    QVideoRepairThread& t = thread ? *thread : own;
    QSignalSpy status(&t, &QVideoRepairThread::WriteStatus);
    Outcome o;
    QStringList order;
    {
        QObject scope;  // the connections end with this repair, even on a shared thread
        QObject::connect(&t, &QVideoRepairThread::WriteLeftOut, &scope,
                         [&](QString, quint64 pictureBytes, quint64 soundBytes, quint64 pictures, quint64 frames) {
                             order << "left out";
                             o.pictureBytesLeftOut = pictureBytes;
                             o.soundBytesLeftOut = soundBytes;
                             o.picturesLeftOut = pictures;
                             o.soundFramesLeftOut = frames;
                         });
        QObject::connect(&t, &QVideoRepairThread::WriteStatus, &scope, [&] { order << "status"; });
        QObject::connect(&t, &QVideoRepairThread::CutAmountUnknown, &scope, [&] { o.cutAmountUnknown = true; });
        t.RepairFiles({damaged}, sample);
    }
    advanceRepairMode = false;
    QVideoRepairThread::SetDestinationPath(QString());
    o.leftOutReports = static_cast<int>(order.count("left out"));
    o.leftOutBeforeStatus = order == QStringList{"left out", "status"};
    o.reported = status.count() == 1;
    if (o.reported)
        o.repaired = status.at(0).at(0).toBool() || status.at(0).at(1).toBool();
    o.output = dest + "/Repaired/" + QFileInfo(damaged).fileName();
    return o;
}

QString existing(const QString& path) {
    EXPECT_TRUE(QFileInfo::exists(path)) << "missing fixture " << path.toStdString();
    return path;
}

struct Packet {
    int64_t pos = 0, size = 0;
    bool key = false;
    int64_t pts = 0;
    double time = 0;       // when it plays, in seconds
    double seconds = 0;    // how long it plays
    bool discard = false;  // the encoder's delay, which an edit list leaves out
};

// What one ffprobe run reads of a clip: the packets of its first picture and first sound
// stream in decode order, their durations and the picture stream's codec and rate. The
// large clips are read once per file instead of once per question.
struct Probe {
    std::vector<Packet> v, a;
    double seconds = -1;  // of the container
    double vSeconds = -1, aSeconds = -1;
    QString codec, frameRate;  // of the picture stream
    const std::vector<Packet>& packets(const char* kind) const { return kind[0] == 'a' ? a : v; }
};

Probe probe(const QString& path) {
    const MediaListing m = mediaListing(path);
    auto seconds = [](const QHash<QString, QString>& values) {
        bool ok = false;
        const double d = values.value("duration").toDouble(&ok);
        return ok ? d : -1.0;
    };
    Probe out;
    const int vIndex = m.firstOfKind("v"), aIndex = m.firstOfKind("a");
    for (const QHash<QString, QString>& st : m.streams) {
        const int index = st.value("index").toInt();
        if (index == vIndex) {
            out.vSeconds = seconds(st);
            out.codec = st.value("codec_name");
            out.frameRate = st.value("avg_frame_rate");
        } else if (index == aIndex) {
            out.aSeconds = seconds(st);
        }
    }
    out.seconds = seconds(m.format);
    for (const MediaPacket& p : m.packets) {
        if (p.stream < 0 || (p.stream != vIndex && p.stream != aIndex))
            continue;
        (p.stream == vIndex ? out.v : out.a)
            .push_back({p.pos, p.size, p.flags.startsWith('K'), p.pts.toLongLong(), p.ptsTime.toDouble(),
                        p.durationTime.toDouble(), p.flags.contains('D')});
    }
    return out;
}

// The probe of a generated clip or fixture, which no test changes: read once per run.
const Probe& healthyProbe(const QString& path) {
    static std::map<QString, Probe> probes;
    auto it = probes.find(path);
    if (it == probes.end())
        it = probes.emplace(path, probe(path)).first;
    return it->second;
}

// The sizes of packets, in decode order.
std::vector<int64_t> packetSizes(const std::vector<Packet>& packets) {
    std::vector<int64_t> sizes;
    for (const Packet& p : packets)
        sizes.push_back(p.size);
    return sizes;
}

// The last n bytes of a clip's first video packet.
QByteArray tailOfFirstPacket(const QString& path, const Probe& seen, int64_t n) {
    const std::vector<Packet>& packets = seen.v;
    QFile f(path);
    if (packets.empty() || packets[0].size < n || !f.open(QIODevice::ReadOnly) ||
        !f.seek(packets[0].pos + packets[0].size - n))
        return QByteArray();
    return f.read(n);
}

// How far ahead of the pictures the sound of a repair plays, in seconds: the first picture
// shown and the first sound heard are found in the original by their bytes (the first
// picture ends with the original's), and their times there are set against their times
// in the repair. NaN when either is not found.
double soundAhead(const QString& original, const Probe& originalSeen, const QString& repaired,
                  const Probe& repairedSeen) {
    struct Timed { double time; QByteArray bytes; };
    auto timed = [](const QString& path, const Probe& seen, const char* kind) {
        QFile f(path);
        std::vector<Timed> out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const Packet& p : seen.packets(kind))
            if (!p.discard && f.seek(p.pos))
                out.push_back({p.time, f.read(p.size)});
        return out;
    };
    double shift[2] = {std::nan(""), std::nan("")};
    const char* kinds[2] = {"v", "a"};
    for (int k = 0; k < 2; ++k) {
        const std::vector<Timed> out = timed(repaired, repairedSeen, kinds[k]);
        if (out.empty())
            return std::nan("");
        const Timed first = *std::min_element(out.begin(), out.end(), [](const Timed& a, const Timed& b) { return a.time < b.time; });
        for (const Timed& o : timed(original, originalSeen, kinds[k]))
            if (!o.bytes.isEmpty() && first.bytes.endsWith(o.bytes)) {
                shift[k] = o.time - first.time;
                break;
            }
    }
    return shift[1] - shift[0];
}

// Bytes of all packets of the first stream of the kind.
int64_t packetBytes(const Probe& seen, const char* kind) {
    const std::vector<int64_t> sizes = packetSizes(seen.packets(kind));
    return std::accumulate(sizes.begin(), sizes.end(), int64_t(0));
}

// The time stamp of the first sound packet: below 0 by the encoder's delay that an edit list
// leaves out.
QString firstSoundTime(const Probe& seen) {
    return seen.a.empty() ? QString() : QString::number(seen.a.front().pts);
}

// Where each of the first n pictures (decode order) is shown: its rank by time stamp.
std::vector<size_t> displayRanks(const std::vector<int64_t>& pts, size_t n) {
    std::vector<size_t> order(std::min(n, pts.size()));
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&pts](size_t a, size_t b) { return pts[a] < pts[b]; });
    std::vector<size_t> rank(order.size());
    for (size_t r = 0; r < order.size(); ++r)
        rank[order[r]] = r;
    return rank;
}

enum class Damage { CutBeforeMoov, CutAt70Percent, HeadZeroed };
const char* name(Damage d) {
    switch (d) {
    case Damage::CutBeforeMoov: return "cut before the moov";
    case Damage::CutAt70Percent: return "cut at 70 %";
    case Damage::HeadZeroed: return "first 4 KiB zeroed";
    }
    return "";
}

// A damaged copy of a healthy clip, and the frames a repair can bring back: those that lie
// whole in the intact bytes, from the first key picture there on, without the leading
// pictures of an open GOP that refer to pictures before it.
struct DamagedClip {
    QString path;
    int frames = 0;
    std::vector<int64_t> pts;  // of those frames, in decode order
    int soundFrames = 0;
    double seconds = 0;
    double soundSeconds = 0;  // of the sound that lies whole in the intact bytes
};

DamagedClip damage(const QString& healthy, Damage d, const QString& fileName) {
    DamagedClip c;
    c.path = scratchDir() + "/" + fileName;
    EXPECT_TRUE(copyFile(healthy, c.path));
    const int64_t size = QFileInfo(healthy).size();
    int64_t from = 0, to = size;
    switch (d) {
    case Damage::CutBeforeMoov:
        to = findTopLevelBox(healthy, "moov").offset;
        EXPECT_TRUE(truncateBeforeBox(c.path, "moov"));
        break;
    case Damage::CutAt70Percent:
        to = size * 7 / 10;
        EXPECT_TRUE(truncateFile(c.path, to));
        break;
    case Damage::HeadZeroed:
        from = 4096;
        EXPECT_TRUE(zeroRange(c.path, 0, from));
        break;
    }
    const Probe& seen = healthyProbe(healthy);
    const std::vector<Packet>& packets = seen.v;
    int64_t key = -1, keyPts = 0;
    double keyTime = 0;
    for (const Packet& p : packets)
        if (p.key && p.pos >= from && (key < 0 || p.pos < key)) {
            key = p.pos;
            keyPts = p.pts;
            keyTime = p.time;
        }
    for (const Packet& p : packets)
        if (key >= 0 && p.pos >= key && p.pos + p.size <= to && p.pts >= keyPts)
            c.pts.push_back(p.pts);
    c.frames = static_cast<int>(c.pts.size());
    const int all = static_cast<int>(packets.size());
    c.seconds = all ? seen.vSeconds * c.frames / all : 0;
    // Sound that lies whole in the intact bytes; where a camera writes it ahead of the
    // pictures, more of it survives a cut than of them. When the start is lost, the sound
    // before the first key picture goes with the pictures that cannot be shown: kept, it
    // would start with the key picture and play ahead of the pictures all through. The
    // sound of the key picture's place in the file that plays before it is shown goes too.
    const std::vector<Packet>& sound = seen.a;
    const int64_t soundFrom = from > 0 ? key : from;
    const double heardFrom = from > 0 ? keyTime : -1e9;
    for (const Packet& p : sound)
        if (key >= 0 && p.pos >= soundFrom && p.pos + p.size <= to && !p.discard) {
            ++c.soundFrames;
            c.soundSeconds += std::max(0.0, p.time + p.seconds - std::max(p.time, heardFrom));
        }
    c.seconds = std::max(c.seconds, c.soundSeconds);
    return c;
}

// What a user checks: repaired only with pictures to show; then nearly every frame that
// survived, pictures and sound that decode cleanly, and the length of what survived. What
// was read of the output goes to seen, for the caller's own checks.
void expectRepairedAsUserSees(const Outcome& o, const DamagedClip& c, bool sound, bool soundDuration = false,
                              Probe* seen = nullptr) {
    ASSERT_TRUE(o.reported);
    if (c.frames == 0) {
        EXPECT_FALSE(o.repaired) << "no key picture survived: nothing to show";
        EXPECT_FALSE(QFileInfo::exists(o.output));
        return;
    }
    ASSERT_TRUE(o.repaired);
    const Decoded pictures = decodeStream(o.output, "v");
    EXPECT_EQ(pictures.errors.toStdString(), "");
    const int frames = pictures.frames;
    EXPECT_GE(frames * 100, c.frames * 99) << frames << " of " << c.frames << " frames";
    EXPECT_LE(frames, c.frames);
    const Probe out = probe(o.output);
    EXPECT_NEAR(out.seconds, c.seconds, 1.0);
    // Shown in the order the original shows them (B-frames, open GOPs).
    std::vector<int64_t> pts;
    for (const Packet& p : out.v)
        pts.push_back(p.pts);
    EXPECT_EQ(displayRanks(pts, c.pts.size()), displayRanks(c.pts, pts.size()));
    if (sound && c.soundFrames > 0) {
        EXPECT_GT(out.a.size(), 0u) << "sound present";
        EXPECT_EQ(decodeErrors(o.output, "a"), "");
        // Every sound frame that survived, each once.
        if (soundDuration) {
            EXPECT_NEAR(out.aSeconds, c.soundSeconds, 0.05);
        }
    }
    if (seen)
        *seen = out;
}

// --- Clips from real encoders, long GOPs with and without B-frames, each with a 10 s
// sample made alike

struct EncoderClip {
    const char* damaged;
    const char* sample;
};
std::ostream& operator<<(std::ostream& os, const EncoderClip& c) { return os << c.damaged; }
std::ostream& operator<<(std::ostream& os, Damage d) { return os << name(d); }

const EncoderClip kEncoderClips[] = {
    {"sp_x264_cabac_a.mp4", "sp_x264_cabac_b.mp4"},  // GOP 250, 3 B-frames, CABAC, stereo AAC
    {"sp_x264_cavlc_a.mp4", "sp_x264_cavlc_b.mp4"},  // GOP 300, 2 B-frames, CAVLC, mono AAC at 44.1 kHz
    {"sp_x265_a.mp4", "sp_x265_b.mp4"},              // GOP 250, 4 B-frames
    {"sp_x264_mono48_a.mp4", "sp_x264_mono48_b.mp4"},  // mono AAC at 48 kHz, 96 kb/s
    {"sp_x264_hd20_a.mp4", "sp_x264_hd20_b.mp4"},    // 720p30 at 20 Mb/s, GOP 250, 3 B-frames, AAC 192 kb/s
    {"sp_x264_hd20m_a.mp4", "sp_x264_hd20m_b.mp4"},  // ... with mono AAC at 256 kb/s of noise bursts
    {"sp_x265_open_a.mp4", "sp_x265_open_b.mp4"},    // x265's defaults: open GOP 250, 4 B-frames
    {"sp_x265_nob_a.mp4", "sp_x265_nob_b.mp4"},      // GOP 250, no B-frames
    // MPEG-4 Visual goes through the frame scanner, which carries the sound too.
    {"sp_mpeg4_a.mp4", "sp_mpeg4_b.mp4"},            // MPEG-4 Visual, GOP 25, stereo AAC
    {"sp_mpeg4_a.3gp", "sp_mpeg4_b.3gp"},            // MPEG-4 Visual in 3GPP, GOP 15, mono AAC at 16 kHz
};
const Damage kDamages[] = {Damage::CutBeforeMoov, Damage::CutAt70Percent, Damage::HeadZeroed};

class LongGopRepair : public ::testing::TestWithParam<std::tuple<EncoderClip, Damage>> {};

TEST_P(LongGopRepair, BringsBackWhatSurvived) {
    const auto& [clip, d] = GetParam();
    const QString healthy = media(clip.damaged);
    const DamagedClip c = damage(healthy, d, "clip." + QFileInfo(healthy).suffix());
    const QString sample = media(clip.sample);
    const QByteArray sampleHash = fileHash(sample);
    const Outcome o = repairWithSample(c.path, sample);
    Probe out;
    expectRepairedAsUserSees(o, c, true, true, &out);
    EXPECT_EQ(fileHash(sample), sampleHash) << "the sample is never written";
    const Probe& original = healthyProbe(healthy);
    // The encoder's delay stays out of the sound, which starts with the pictures as it did,
    // where the stream path writes the file itself (H.264 and HEVC).
    const QString codec = o.repaired ? out.codec : QString();
    const bool cut = codec == "h264" || codec == "hevc";
    if (d != Damage::HeadZeroed && cut) {
        EXPECT_EQ(firstSoundTime(out), firstSoundTime(original));
    }
    // A lost start leaves out pictures and their sound: what remains plays together, to
    // within a sound frame.
    if (d == Damage::HeadZeroed && o.repaired) {
        EXPECT_NEAR(soundAhead(healthy, original, o.output, out), 0.0, 0.04);
    }
    // Only the index was lost: every picture and sound frame comes back whole, the
    // encoder's settings SEI and the last short sound frames included.
    if (d == Damage::CutBeforeMoov && cut) {
        std::vector<int64_t> pictures = packetSizes(out.v);
        const std::vector<int64_t> originalSizes = packetSizes(original.v);
        ASSERT_EQ(pictures.size(), originalSizes.size());
        // The first picture carries the sample's parameter sets ahead of its own units.
        EXPECT_EQ(tailOfFirstPacket(o.output, out, originalSizes[0]),
                  tailOfFirstPacket(healthy, original, originalSizes[0]));
        pictures[0] = originalSizes[0];
        EXPECT_EQ(pictures, originalSizes);
        EXPECT_EQ(packetSizes(out.a), packetSizes(original.a));
        EXPECT_EQ(o.pictureBytesLeftOut, 0u);
        EXPECT_EQ(o.soundBytesLeftOut, 0u);
        EXPECT_EQ(o.picturesLeftOut, 0u);
        EXPECT_EQ(o.soundFramesLeftOut, 0u);
    }
    // The stream path and the frame scanner's rebuild each say once what they left out.
    EXPECT_EQ(o.leftOutReports, o.repaired ? 1 : 0);
    EXPECT_EQ(o.leftOutBeforeStatus, o.repaired);
}

INSTANTIATE_TEST_SUITE_P(Encoders, LongGopRepair,
                         ::testing::Combine(::testing::ValuesIn(kEncoderClips), ::testing::ValuesIn(kDamages)));

// --- Real camera files: the sample is the first seconds of the healthy recording.

class CameraClipRepair : public ::testing::TestWithParam<std::tuple<const char*, Damage>> {};

TEST_P(CameraClipRepair, BringsBackWhatSurvived) {
    const auto& [file, d] = GetParam();
    const QString healthy = existing(fixture(file));
    const QString sample = firstSeconds(healthy, 4, {"-map", "0:v:0", "-map", "0:a:0"});
    ASSERT_FALSE(sample.isEmpty());
    const DamagedClip c = damage(healthy, d, QFileInfo(healthy).fileName());
    expectRepairedAsUserSees(repairWithSample(c.path, sample), c, true);
}

// A camera's own recording with its media data whole: no picture is said to be left out,
// and no more sound than is missing, give or take one frame whose end the cut misjudged;
// the timecode, metadata and telemetry the camera puts between the pictures (tens of
// kilobytes) are no sound. The recording itself stands in for another of the same camera,
// as a sample with all of the camera's tracks.
// Samples of other cameras for a clip cut at 70 %: a phone's mono sound is nothing like
// the clip's, and one of another picture size or codec describes its pictures wrongly:
// each is refused, and leaves no output, where the right sample brings the clip back.
TEST(StreamRepairEndToEnd, ASampleOfAnotherCameraIsRefused) {
    struct Case {
        const char* sample;
        bool repaired;
    };
    const Case cases[] = {
        {"sp_h264_aac_b.mp4", true},
        {"sp_other_phone_b.mp4", false},
        {"sp_other_vga_b.mp4", false},
        {"sp_hevc_aac_b.mp4", false},
    };
    const QString healthy = media("sp_h264_aac_a.mp4");
    ASSERT_FALSE(healthy.isEmpty());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.sample);
        const QString sample = media(c.sample);
        ASSERT_FALSE(sample.isEmpty());
        const DamagedClip d = damage(healthy, Damage::CutAt70Percent, "clip.mp4");
        const Outcome o = repairWithSample(d.path, sample);
        ASSERT_TRUE(o.reported);
        EXPECT_EQ(o.repaired, c.repaired);
        EXPECT_EQ(QFileInfo::exists(o.output), c.repaired) << "no output of a refused sample";
    }
}

// Samples of the action camera's recording with one setting changed. Where the damaged
// file still tells a stream's settings (its own index when only its head was lost, the
// pace of its sound frames to its pictures, sound between its pictures) a sample that
// differs there describes the recording wrongly and is refused, leaving no output; the
// camera's own recording as the sample brings each damaged clip back. A short cut is
// judged as well as a long one.
TEST(StreamRepairEndToEnd, ASampleOfAnotherSettingIsRefused) {
    enum class Cut { At70Percent, At40Percent, HeadZeroed };
    struct Case {
        Cut cut;
        const char* sample;  // a recipe; empty: the recording itself
        bool repaired;
    };
    const Case cases[] = {
        {Cut::At70Percent, "", true},
        {Cut::At70Percent, "sp_karma_44k_b.mp4", false},
        {Cut::At70Percent, "sp_karma_mono_b.mp4", false},
        {Cut::At70Percent, "sp_karma_silent_b.mp4", false},
        {Cut::At70Percent, "sp_karma_thermal_b.mp4", false},
        {Cut::At40Percent, "", true},
        {Cut::At40Percent, "sp_karma_44k_b.mp4", false},
        {Cut::At40Percent, "sp_karma_silent_b.mp4", false},
        {Cut::HeadZeroed, "", true},
        {Cut::HeadZeroed, "sp_karma_30fps_b.mp4", false},
        {Cut::HeadZeroed, "sp_karma_silent_b.mp4", false},
    };
    const QString healthy = existing(fixture("video/gopro-hero5-karma.mp4"));
    const int64_t size = QFileInfo(healthy).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.sample) + " for the cut " + std::to_string(int(c.cut)));
        const QString sample = *c.sample ? media(c.sample) : healthy;
        ASSERT_FALSE(sample.isEmpty());
        const QString damaged = scratchDir() + "/karma.mp4";
        ASSERT_TRUE(copyFile(healthy, damaged));
        switch (c.cut) {
        case Cut::At70Percent: ASSERT_TRUE(truncateFile(damaged, size * 7 / 10)); break;
        case Cut::At40Percent: ASSERT_TRUE(truncateFile(damaged, size * 4 / 10)); break;
        case Cut::HeadZeroed: ASSERT_TRUE(zeroRange(damaged, 0, 4096)); break;
        }
        const Outcome o = repairWithSample(damaged, sample);
        ASSERT_TRUE(o.reported);
        EXPECT_EQ(o.repaired, c.repaired);
        EXPECT_EQ(QFileInfo::exists(o.output), c.repaired) << "no output of a refused sample";
        if (c.repaired) {
            EXPECT_EQ(decodeErrors(o.output, "v"), "");
            EXPECT_EQ(decodeErrors(o.output, "a"), "");
        }
    }
}

// A sample taken with the sound off gives a recording with sound nothing to rebuild its
// sound from, whatever the sound's codec: the sample did not help. The same cut with a
// sample that has the sound shows the damage itself is repairable. The phone clip keeps
// its index in front, which a cut leaves: the repair without the sample stands there,
// with its sound.
TEST(StreamRepairEndToEnd, ASampleWithoutSoundIsRefusedForARecordingWithSound) {
    struct Case {
        const char* recording;  // a fixture ("video/...") or a recipe
        bool headZeroed;        // else cut at 70 %
        const char* sample;     // a recipe; empty: the recording itself
        bool repaired;
    };
    const Case cases[] = {
        {"sowt_clip.mov", false, "sowt_sample.mov", true},
        {"sowt_clip.mov", false, "sp_sowt_silent_b.mov", false},
        {"twos_clip.mov", false, "twos_sample.mov", true},
        {"twos_clip.mov", false, "sp_twos_silent_b.mov", false},
        {"video/sample.3gp", true, "", true},
        {"video/sample.3gp", true, "sp_amr_silent_b.3gp", false},
        {"video/sample.3gp", false, "", true},
        {"video/sample.3gp", false, "sp_amr_silent_b.3gp", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recording) + " with " + c.sample + (c.headZeroed ? ", head zeroed" : ", cut"));
        const QString healthy = QByteArray(c.recording).startsWith("video/") ? existing(fixture(c.recording))
                                                                              : media(c.recording);
        const QString sample = *c.sample ? media(c.sample) : healthy;
        ASSERT_FALSE(healthy.isEmpty());
        ASSERT_FALSE(sample.isEmpty());
        const QString damaged = scratchDir() + "/" + QFileInfo(healthy).fileName();
        ASSERT_TRUE(copyFile(healthy, damaged));
        if (c.headZeroed)
            ASSERT_TRUE(zeroRange(damaged, 0, 4096));
        else
            ASSERT_TRUE(truncateFile(damaged, QFileInfo(healthy).size() * 7 / 10));
        const Outcome o = repairWithSample(damaged, sample);
        ASSERT_TRUE(o.reported);
        EXPECT_EQ(o.repaired, c.repaired);
        EXPECT_EQ(QFileInfo::exists(o.output), c.repaired) << "no output of a refused sample";
        if (o.repaired) {
            EXPECT_GT(countPackets(o.output, "a"), 0) << "the sound stays";
        }
    }
}

TEST(StreamRepairEndToEnd, CameraMetadataIsNoLostSound) {
    for (const char* file : {"video/gopro-hero5-karma.mp4", "video/apple-iphone-6-with-gps.mov"}) {
        SCOPED_TRACE(file);
        const QString healthy = existing(fixture(file));
        const DamagedClip c = damage(healthy, Damage::CutBeforeMoov, QFileInfo(healthy).fileName());
        const Outcome o = repairWithSample(c.path, healthy);
        ASSERT_TRUE(o.repaired);
        EXPECT_TRUE(o.leftOutBeforeStatus);
        EXPECT_EQ(o.pictureBytesLeftOut, 0u);
        const int64_t missing = packetBytes(healthyProbe(healthy), "a") - packetBytes(probe(o.output), "a");
        constexpr int64_t kLargestFrame = 1536;  // stereo AAC
        EXPECT_LE(int64_t(o.soundBytesLeftOut), std::max<int64_t>(missing, 0) + kLargestFrame);
        EXPECT_EQ(o.picturesLeftOut, 0u);
        const int missingFrames = countFrames(healthy, "a") - countFrames(o.output, "a");
        EXPECT_LE(int64_t(o.soundFramesLeftOut), std::max(missingFrames, 0) + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixtures, CameraClipRepair,
                         ::testing::Combine(::testing::Values("video/gopro-hero5-karma.mp4",
                                                             "video/apple-iphone-6-with-gps.mov",
                                                             "video/with-gps.mp4"),
                                            ::testing::ValuesIn(kDamages)));

// --- Units framed by 1- or 2-byte lengths, as the avcC says: the cut and the container
// read them as the file frames them. The recording's own original is the sample.

struct LengthSize {
    const char* recipe;
    int bytes;
};
std::ostream& operator<<(std::ostream& os, const LengthSize& l) { return os << l.recipe << ", " << l.bytes << " bytes"; }

class NalLengthRepair : public ::testing::TestWithParam<std::tuple<LengthSize, Damage>> {};

TEST_P(NalLengthRepair, BringsBackWhatSurvived) {
    const auto& [lengths, d] = GetParam();
    const QString healthy = scratchDir() + QStringLiteral("/units%1.mp4").arg(lengths.bytes);
    ASSERT_TRUE(copyFile(media(lengths.recipe), healthy));
    ASSERT_TRUE(setNalLengthSize(healthy, lengths.bytes));
    ASSERT_EQ(decodeErrors(healthy, "v"), "");
    const DamagedClip c = damage(healthy, d, QStringLiteral("clip.mp4"));
    expectRepairedAsUserSees(repairWithSample(c.path, healthy), c, true);
}

// x265's units of a 320x240 picture need more than a byte.
const LengthSize kLengthSizes[] = {
    {"sp_h264_small_units_a.mp4", 1}, {"sp_h264_small_units_a.mp4", 2}, {"sp_hevc_aac_a.mp4", 2}};

INSTANTIATE_TEST_SUITE_P(LengthSizes, NalLengthRepair,
                         ::testing::Combine(::testing::ValuesIn(kLengthSizes),
                                            ::testing::Values(Damage::CutAt70Percent, Damage::HeadZeroed)));

// --- Samples and damage that the signatures alone could not cope with

TEST(StreamRepairEndToEnd, SampleWithItsVideoInOneChunk) {
    const DamagedClip c = damage(media("sp_x264_vonly_a.mp4"), Damage::CutBeforeMoov, QStringLiteral("clip.mp4"));
    const Outcome o = repairWithSample(c.path, media("sp_x264_one_chunk_b.mp4"));
    expectRepairedAsUserSees(o, c, false);
}

TEST(StreamRepairEndToEnd, LostFirstKeyPictureIsNoRepair) {
    const QString healthy = media("sp_one_key_a.mp4");
    const DamagedClip c = damage(healthy, Damage::CutBeforeMoov, QStringLiteral("clip.mp4"));
    const std::vector<Packet> packets = healthyProbe(healthy).v;
    ASSERT_FALSE(packets.empty());
    ASSERT_TRUE(packets[0].key);
    ASSERT_TRUE(zeroRange(c.path, packets[0].pos, packets[0].size));
    const Outcome o = repairWithSample(c.path, media("sp_h264_aac_b.mp4"));
    ASSERT_TRUE(o.reported);
    EXPECT_FALSE(o.repaired);
    EXPECT_FALSE(QFileInfo::exists(o.output));
}

// A sample that differs from the recording in its profile, or one of another camera,
// describes the damaged data wrongly: its pictures are noise to the decoder, so the
// sample did not help and no output stays.
TEST(StreamRepairEndToEnd, SampleWhosePicturesDoNotDecodeIsNoRepair) {
    struct Case {
        const char* damaged;
        const char* sample;
    };
    const Case cases[] = {
        {"sp_h264_444_a.mp4", "sp_h264_aac_b.mp4"},     // High 4:4:4 recording, High sample
        {"sp_h264_aac_a.mp4", "sp_rate_60_264_b.mp4"},  // another picture size and encoder settings
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.damaged);
        const DamagedClip c = damage(media(k.damaged), Damage::CutBeforeMoov, QStringLiteral("clip.mp4"));
        const Outcome o = repairWithSample(c.path, media(k.sample));
        ASSERT_TRUE(o.reported);
        EXPECT_FALSE(o.repaired);
        EXPECT_FALSE(QFileInfo::exists(o.output));
    }
}

// A card pulled during the repair: the damaged file gives out part-way through the cut.
// What it gave is repaired and decodes; what it no longer gave counts as left out, never
// as pictures of zeros.
TEST(StreamRepairEndToEnd, FileThatGivesOutDuringTheCut) {
    const DamagedClip c = damage(media("sp_x264_cabac_a.mp4"), Damage::CutBeforeMoov, QStringLiteral("pulled.mp4"));
    const int64_t size = QFileInfo(c.path).size();
    QVideoRepairThread thread;
    bool cutting = false, shrunk = false;
    QObject scope;
    QObject::connect(&thread, &QVideoRepairThread::SetProgressBarRange, &scope,
                     [&](unsigned long range) { cutting = range == static_cast<unsigned long>(size); });
    QObject::connect(&thread, &QVideoRepairThread::setProgressvalue, &scope, [&](unsigned long) {
        if (cutting && !shrunk)
            shrunk = truncateFile(c.path, size * 6 / 10);
    });
    const Outcome o = repairWithSample(c.path, media("sp_x264_cabac_b.mp4"), &thread);
    ASSERT_TRUE(shrunk);
    ASSERT_TRUE(o.repaired);
    EXPECT_EQ(decodeErrors(o.output, "v"), "");
    EXPECT_GT(countFrames(o.output, "v"), 0);
    EXPECT_LT(countFrames(o.output, "v"), c.frames);
    EXPECT_TRUE(o.leftOutBeforeStatus);
    EXPECT_GE(o.pictureBytesLeftOut + o.soundBytesLeftOut, quint64(size * 3 / 10));
    EXPECT_GE(o.picturesLeftOut, 1u);
}

// Without a sample the damaged file's own index is remuxed. One written ahead of its media
// data and cut keeps only the pictures and sound frames that lie whole in the file, and
// counts those the index names past the cut as lost; one
// whose media data was zeroed in part keeps the pictures that decode; one that points a
// third of its chunks into itself keeps the rest. Each says what it lacks.
TEST(StreamRepairEndToEnd, OwnIndexKeepsWhatLiesWholeInTheMediaData) {
    const DamagedClip cut = damage(media("sp_h264_faststart_a.mp4"), Damage::CutAt70Percent, QStringLiteral("cut.mp4"));
    const Outcome c = repairWithSample(cut.path, QString());
    ASSERT_TRUE(c.repaired);
    EXPECT_EQ(decodeErrors(c.output, "v"), "");
    EXPECT_EQ(decodeErrors(c.output, "a"), "");
    EXPECT_EQ(countFrames(c.output, "v"), cut.frames);
    EXPECT_TRUE(c.leftOutBeforeStatus);
    EXPECT_GT(c.pictureBytesLeftOut, 0u);
    // The index still names what the cut took: the user lost those pictures and frames.
    const QString whole = media("sp_h264_faststart_a.mp4");
    EXPECT_EQ(c.picturesLeftOut, quint64(countPackets(whole, "v") - countPackets(c.output, "v")));
    EXPECT_EQ(c.soundFramesLeftOut, quint64(countPackets(whole, "a") - countPackets(c.output, "a")));

    // A picture in the middle zeroed in part: it and those that refer to it, up to the
    // next key picture, stay out; the rest decodes without an error.
    const QString healthy = media("sp_h264_aac_a.mp4");
    const std::vector<Packet> pictures = healthyProbe(healthy).v;
    ASSERT_GE(pictures.size(), 60u);
    ASSERT_TRUE(pictures[25].key && pictures[50].key && !pictures[30].key);
    const QString zeroed = scratchDir() + "/zeroed.mp4";
    ASSERT_TRUE(copyFile(healthy, zeroed));
    ASSERT_TRUE(zeroRange(zeroed, pictures[30].pos + pictures[30].size / 2, 64));
    const Outcome z = repairWithSample(zeroed, QString());
    ASSERT_TRUE(z.repaired);
    const Decoded shown = decodeStream(z.output, "v");
    EXPECT_EQ(shown.errors, "");
    EXPECT_EQ(shown.frames, int(pictures.size()) - 20);
    EXPECT_EQ(countPackets(z.output, "a"), int(healthyProbe(healthy).a.size()));
    EXPECT_TRUE(z.leftOutBeforeStatus);
    int64_t droppedBytes = 0;
    for (size_t k = 30; k < 50; ++k)
        droppedBytes += pictures[k].size;
    EXPECT_EQ(z.pictureBytesLeftOut, quint64(droppedBytes));

    const QString pointing = scratchDir() + "/pointing.mp4";
    ASSERT_TRUE(copyFile(media("sp_h264_aac_a.mp4"), pointing));
    ASSERT_TRUE(pointChunksAtMovieBox(pointing, 0, 3));
    const Outcome p = repairWithSample(pointing, QString());
    ASSERT_TRUE(p.repaired);
    EXPECT_TRUE(p.leftOutBeforeStatus);
    EXPECT_GT(p.pictureBytesLeftOut, 0u);
    EXPECT_GT(p.picturesLeftOut, 0u);
    EXPECT_EQ(p.soundBytesLeftOut, 0u);
    EXPECT_EQ(p.soundFramesLeftOut, 0u);
}

// A moov whose own tables cannot be trusted (counts of 2^32-1, chunks that point into the
// moov itself) leads no remux to a picture: the frame scanner takes over. Its result is
// reported once and says what it could not place; without pictures that decode it is no
// repair, and nothing stays behind.
TEST(StreamRepairEndToEnd, HostileOwnIndexWithoutASample) {
    const QString healthy = media("sp_h264_aac_a.mp4");
    const auto hostileCounts = [](const QString& path) {
        QByteArray b = readAll(path);
        for (const auto& [table, countAt] : {std::pair<const char*, int>{"stsz", 12}, {"stco", 8}})
            for (int at = b.indexOf(table); at >= 0; at = b.indexOf(table, at + 4))
                qToBigEndian<quint32>(0xFFFFFFFFu, reinterpret_cast<uchar*>(b.data()) + at + countAt);
        return writeAll(path, b);
    };
    const auto keyPicturesZeroed = [&](const QString& path) {
        for (const Packet& p : healthyProbe(healthy).v)
            if (p.key && !zeroRange(path, p.pos, p.size))
                return false;
        return hostileCounts(path);
    };
    struct Case {
        const char* what;
        std::function<bool(const QString&)> damage;
        bool repaired;
    };
    const Case cases[] = {
        {"sample and chunk counts of 2^32-1", hostileCounts, true},
        {"every video chunk inside the moov", [](const QString& path) { return pointChunksAtMovieBox(path, 0, 1); },
         true},
        {"hostile counts, every key picture zeroed", keyPicturesZeroed, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = scratchDir() + "/hostile.mp4";
        ASSERT_TRUE(copyFile(healthy, path));
        ASSERT_TRUE(c.damage(path));
        const Outcome o = repairWithSample(path, QString());
        ASSERT_TRUE(o.reported);
        ASSERT_EQ(o.repaired, c.repaired);
        if (!o.repaired) {
            EXPECT_FALSE(QFileInfo::exists(o.output));
            EXPECT_EQ(o.leftOutReports, 0);
            continue;
        }
        EXPECT_GT(countFrames(o.output, "v"), 0);
        // The scanner reads each of this clip's sound frames by the sound's own syntax, so
        // none is cut short; the result still says what it left out, before its status.
        EXPECT_TRUE(o.leftOutBeforeStatus);
        EXPECT_EQ(o.soundBytesLeftOut, 0u);
    }
}

// x264's settings text in the first picture holds "fast_pskip=": with a size in front of
// "skip" it reads like a box, but inside media data it is none.
TEST(StreamRepairEndToEnd, EncoderTextThatReadsLikeABoxIsNoBox) {
    const DamagedClip c = damage(media("sp_h264_aac_a.mp4"), Damage::CutBeforeMoov, QStringLiteral("clip.mp4"));
    QByteArray bytes = readAll(c.path);
    const int at = bytes.indexOf("skip=");
    ASSERT_GT(at, 4);
    bytes.replace(at - 4, 4, QByteArray("\x00\x01\x00\x00", 4));
    ASSERT_TRUE(writeAll(c.path, bytes));
    expectRepairedAsUserSees(repairWithSample(c.path, media("sp_h264_aac_b.mp4")), c, true, true);
}

// A recording over 4 GiB: a sparse 4.5 GiB free box ahead of the media data puts every
// picture and sound frame beyond 32-bit offsets, and every one of them comes back. The
// file takes no room on disk and is removed at once.
TEST(StreamRepairEndToEnd, RecordingOverFourGiB) {
    const DamagedClip c = damage(media("sp_h264_aac_a.mp4"), Damage::CutBeforeMoov, QStringLiteral("big.mp4"));
    const QByteArray clip = readAll(c.path);
    const auto* b = reinterpret_cast<const uchar*>(clip.constData());
    const int ftyp = int(qFromBigEndian<quint32>(b));
    ASSERT_EQ(clip.mid(4, 4), "ftyp");
    const quint64 hole = (quint64(9) << 29) - 16;  // 4.5 GiB in all with the box's header
    {
        QFile big(c.path);
        ASSERT_TRUE(big.open(QIODevice::WriteOnly | QIODevice::Truncate));
        QByteArray header(16, '\0');
        qToBigEndian<quint32>(1, header.data());
        header.replace(4, 4, "free");
        qToBigEndian<quint64>(hole + 16, header.data() + 8);
        ASSERT_TRUE(big.write(clip.left(ftyp)) == ftyp && big.write(header) == 16);
        ASSERT_TRUE(big.seek(big.pos() + qint64(hole)));
        ASSERT_EQ(big.write(clip.mid(ftyp)), clip.size() - ftyp);
    }
    ASSERT_GT(QFileInfo(c.path).size(), qint64(4) << 30);
    const Outcome o = repairWithSample(c.path, media("sp_h264_aac_b.mp4"));
    QFile::remove(c.path);
    expectRepairedAsUserSees(o, c, true, true);
}

// The result says what could not be placed: nothing for a clip whose media data is
// whole, and for a clip cut through a picture that picture's surviving bytes, no more;
// the pictures and sound frames its media data box names past the cut are lost with it,
// as many as its bytes held at the least.
TEST(StreamRepairEndToEnd, SaysWhatItLeftOut) {
    const QString healthy = media("sp_h264_aac_a.mp4");
    const QString sample = media("sp_h264_aac_b.mp4");

    const DamagedClip whole = damage(healthy, Damage::CutBeforeMoov, QStringLiteral("whole.mp4"));
    const Outcome w = repairWithSample(whole.path, sample);
    ASSERT_TRUE(w.repaired);
    EXPECT_TRUE(w.leftOutBeforeStatus);
    EXPECT_EQ(w.pictureBytesLeftOut, 0u);
    EXPECT_EQ(w.soundBytesLeftOut, 0u);
    EXPECT_EQ(w.picturesLeftOut + w.soundFramesLeftOut, 0u);

    // A picture past the middle, large enough that half of it holds more than a header.
    const std::vector<Packet> packets = healthyProbe(healthy).v;
    auto cut = std::find_if(packets.begin() + static_cast<std::ptrdiff_t>(packets.size() / 2), packets.end(),
                            [](const Packet& p) { return p.size >= 2000; });
    ASSERT_NE(cut, packets.end());
    const QString cutPath = scratchDir() + "/cut.mp4";
    ASSERT_TRUE(copyFile(healthy, cutPath));
    ASSERT_TRUE(truncateFile(cutPath, cut->pos + cut->size / 2));
    const Outcome c = repairWithSample(cutPath, sample);
    ASSERT_TRUE(c.repaired);
    EXPECT_EQ(decodeErrors(c.output, "v"), "");
    EXPECT_TRUE(c.leftOutBeforeStatus);
    EXPECT_GT(c.pictureBytesLeftOut, 0u);
    EXPECT_LE(c.pictureBytesLeftOut, quint64(cut->size / 2));
    const int all = countPackets(healthy, "v");
    EXPECT_TRUE(c.cutAmountUnknown);
    EXPECT_GT(c.picturesLeftOut, 0u);
    EXPECT_LE(double(c.picturesLeftOut), all - countPackets(c.output, "v") + all / 10.0);
}

// A sample is judged by the pace the output would play at, its sound frames a second over
// its pictures a second, against the damaged data's sound frames and pictures over the
// span both cover. One of the same encoder and settings fits whatever the damage took
// (pictures zeroed in the middle, the end, nothing), and so does the recording itself;
// one whose pictures were re-timed to 60 a second, or whose sound runs at 44.1 kHz for a
// 48 kHz recording, is refused and leaves no output. A repair plays as many pictures as a
// plain remux of the same damaged file, at the recording's pace.
TEST(StreamRepairEndToEnd, ASampleIsJudgedByThePaceItGives) {
    enum class Hurt { None, MiddleZeroed, CutAt70Percent };
    struct Case {
        const char* clip;
        Hurt hurt;
        const char* sample;  // empty: the recording itself
        bool repaired;
    };
    const Case cases[] = {
        {"sp_ph_a.mp4", Hurt::None, "sp_ph_b.mp4", false},  // undamaged: plays as it is
        {"sp_ph_a.mp4", Hurt::MiddleZeroed, "sp_ph_b.mp4", true},
        {"sp_ph_a.mp4", Hurt::MiddleZeroed, "", true},
        {"sp_ph_a.mp4", Hurt::CutAt70Percent, "sp_ph_b.mp4", true},
        {"sp_ph_a.mp4", Hurt::CutAt70Percent, "sp_ph_60fps_b.mp4", false},
        {"sp_ph48_a.mp4", Hurt::CutAt70Percent, "sp_ph_b.mp4", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clip) + " hurt " + std::to_string(int(c.hurt)) + " with " + c.sample);
        const QString healthy = media(c.clip);
        const QString sample = *c.sample ? media(c.sample) : healthy;
        ASSERT_FALSE(healthy.isEmpty());
        ASSERT_FALSE(sample.isEmpty());
        const QString damaged = scratchDir() + "/clip.mp4";
        ASSERT_TRUE(copyFile(healthy, damaged));
        const int64_t size = QFileInfo(healthy).size();
        if (c.hurt == Hurt::MiddleZeroed) {
            ASSERT_TRUE(zeroRange(damaged, size / 2, 64 * 1024));
        } else if (c.hurt == Hurt::CutAt70Percent) {
            ASSERT_TRUE(truncateFile(damaged, size * 7 / 10));
        }
        const Outcome o = repairWithSample(damaged, sample);
        ASSERT_TRUE(o.reported);
        EXPECT_EQ(o.repaired, c.repaired);
        EXPECT_EQ(QFileInfo::exists(o.output), c.repaired) << "no output of a refused sample";
        if (!o.repaired)
            continue;
        const Decoded shown = decodeStream(o.output, "v");
        EXPECT_GE(shown.frames, remuxFrameCount(damaged, "v"));
        const Probe out = probe(o.output);
        EXPECT_NEAR(out.vSeconds, out.v.size() / 30.0, 0.1);
        EXPECT_NEAR(out.aSeconds, out.vSeconds, 0.3);
    }
}

// A sample's tables written to harm: pictures 2^32 - 1 ticks long, tables that list no
// sample, 31 parameter sets of 65,535 bytes, a description that claims 2^32 - 1 entries.
// None of their values reaches the output: a repair plays at the recording's pace with
// its sound, or the sample is refused at the first check that shows it does not fit and
// no output stays. Either way the tool's processor time stays a second or so.
TEST(StreamRepairEndToEnd, AHostileSamplesValuesNeverReachTheOutput) {
    const auto everyTable = [](QByteArray& b, const char* table, int at, quint32 value, bool allEntries = false) {
        for (int p = b.indexOf(table); p >= 0; p = b.indexOf(table, p + 4)) {
            const quint32 entries = qFromBigEndian<quint32>(reinterpret_cast<const uchar*>(b.constData()) + p + 8);
            for (quint32 k = 0; k < (allEntries ? entries : 1) && p + at + 8 * int(k) + 4 <= b.size(); ++k)
                qToBigEndian<quint32>(value, reinterpret_cast<uchar*>(b.data()) + p + at + 8 * int(k));
        }
    };
    struct Case {
        const char* what;
        std::function<void(QByteArray&)> harm;
    };
    const Case cases[] = {
        {"time-to-sample deltas of 2^32 - 1", [&](QByteArray& b) { everyTable(b, "stts", 16, 0xFFFFFFFFu, true); }},
        {"empty sample tables",
         [&](QByteArray& b) {
             for (const char* table : {"stts", "stsc", "stco", "stss", "ctts"})
                 everyTable(b, table, 8, 0);
             everyTable(b, "stsz", 12, 0);
         }},
        {"31 parameter sets of 65,535 bytes",
         [](QByteArray& b) {
             const int avcC = b.indexOf("avcC");
             b[avcC + 9] = char(0xE0 | 31);
             b[avcC + 10] = b[avcC + 11] = char(0xFF);
         }},
        {"a description of 2^32 - 1 entries", [&](QByteArray& b) { everyTable(b, "stsd", 8, 0xFFFFFFFFu); }},
    };
    const QString healthy = media("sp_ph_a.mp4");
    const QString good = media("sp_ph_b.mp4");
    ASSERT_FALSE(healthy.isEmpty());
    ASSERT_FALSE(good.isEmpty());
    const int64_t size = QFileInfo(healthy).size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QByteArray bytes = readAll(good);
        c.harm(bytes);
        const QString sample = scratchDir() + "/hostile.mp4";
        ASSERT_TRUE(writeAll(sample, bytes));
        const QString damaged = scratchDir() + "/clip.mp4";
        ASSERT_TRUE(copyFile(healthy, damaged));
        ASSERT_TRUE(truncateFile(damaged, size * 7 / 10));
        rusage before{}, after{};
        getrusage(RUSAGE_CHILDREN, &before);
        const Outcome o = repairWithSample(damaged, sample);
        getrusage(RUSAGE_CHILDREN, &after);
        const auto seconds = [](const rusage& r) {
            return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
        };
        // The judge reads a bounded sample of every output: a few seconds, never a runaway.
        EXPECT_LT(seconds(after) - seconds(before), 8.0) << "processor time of the tool";
        ASSERT_TRUE(o.reported);
        EXPECT_EQ(QFileInfo::exists(o.output), o.repaired);
        if (!o.repaired)
            continue;
        const Probe out = probe(o.output);
        EXPECT_NEAR(out.vSeconds, out.v.size() / 30.0, 0.1);
        EXPECT_NEAR(out.aSeconds, out.vSeconds, 0.3) << "the recording's sound stays";
        EXPECT_EQ(decodeErrors(o.output, "v"), "");
    }
}

// A cut file whose media data box still says how long the recording was: the repair with
// a sample says what the cut took, in pictures and sound frames as ffprobe counts them
// against the original: no more than a tenth of the recording over it, where the bytes
// past the cut are all that tell it (at the costliest pace of those before it: the least
// they held), else to within a tenth. The phone wrote its sound ahead of its pictures:
// the cut took pictures only.
TEST(StreamRepairEndToEnd, ACutFileSaysWhatTheCutTook) {
    struct Case {
        QString clip, sample;
    };
    const QString phone = existing(fixture("video/apple-iphone-6-with-gps.mov"));
    const Case cases[] = {
        {media("sp_ph_a.mp4"), media("sp_ph_b.mp4")},
        {phone, phone},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clip.toStdString());
        const QString damaged = scratchDir() + "/" + QFileInfo(c.clip).fileName();
        ASSERT_TRUE(copyFile(c.clip, damaged));
        ASSERT_TRUE(truncateFile(damaged, QFileInfo(c.clip).size() * 7 / 10));
        const Outcome o = repairWithSample(damaged, c.sample);
        ASSERT_TRUE(o.repaired);
        EXPECT_TRUE(o.leftOutBeforeStatus);
        const int allPictures = countPackets(c.clip, "v"), allFrames = countPackets(c.clip, "a");
        const int pictures = allPictures - countPackets(o.output, "v");
        const int frames = std::max(0, allFrames - countPackets(o.output, "a"));
        EXPECT_GT(pictures, allPictures / 5);
        EXPECT_GT(o.picturesLeftOut, 0u);
        if (o.cutAmountUnknown) {
            EXPECT_LE(double(o.picturesLeftOut), pictures + allPictures / 10.0);
            EXPECT_LE(double(o.soundFramesLeftOut), frames + allFrames / 10.0);
            continue;
        }
        EXPECT_NEAR(double(o.picturesLeftOut), pictures, allPictures / 10.0);
        EXPECT_NEAR(double(o.soundFramesLeftOut), frames, allFrames / 10.0);
    }
}

TEST(StreamRepairEndToEnd, HevcSampleUnderOneSecond) {
    const DamagedClip c = damage(media("sp_hevc_aac_a.mp4"), Damage::CutBeforeMoov, QStringLiteral("short.mp4"));
    expectRepairedAsUserSees(repairWithSample(c.path, media("sp_hevc_short_b.mp4")), c, true);
}

// One thread repairs clips of every common rate, H.264 and HEVC in turn: each output
// lasts as long as its own clip, whatever the file before it taught.
TEST(StreamRepairEndToEnd, EachFileKeepsItsOwnFrameRate) {
    // The last sample was cut from a longer recording without re-encoding: its pictures'
    // length, not its duration over their count, gives the rate.
    const char* const clips[] = {"sp_rate_50_265",     "sp_rate_29_97_264", "sp_rate_25_265", "sp_rate_23_976_264",
                                 "sp_rate_30_265",     "sp_rate_60_264",    "sp_rate_30_cut_264"};
    QVideoRepairThread thread;
    for (const char* clip : clips) {
        SCOPED_TRACE(clip);
        const QString healthy = media(QString(clip) + "_a.mp4");
        const DamagedClip c = damage(healthy, Damage::CutBeforeMoov, QString(clip) + ".mp4");
        const Outcome o = repairWithSample(c.path, media(QString(clip) + "_b.mp4"), &thread);
        ASSERT_TRUE(o.repaired);
        const Probe out = probe(o.output);
        const Probe& original = healthyProbe(healthy);
        EXPECT_NEAR(out.vSeconds, original.vSeconds, 0.2);
        EXPECT_EQ(out.frameRate, original.frameRate);
        // The mux of a raw stream with B-frames may leave out the last delayed pictures.
        EXPECT_GE(countFrames(o.output, "v"), countFrames(healthy, "v") - 2);
    }
}

}  // namespace



namespace {

// A flood of SEI messages or delimiters in front of every picture of a B-frame HEVC clip:
// each picture keeps its place in display order, its units with it, and the output plays
// without a timestamp running back, as the same clip without the flood does.
class UnitFloodRepair : public ::testing::TestWithParam<const char*> {};

TEST_P(UnitFloodRepair, PicturesKeepTheirOrder) {
    const QString plain = media("sp_x265_b.mp4");
    const DamagedClip c = damage(media(GetParam()), Damage::CutBeforeMoov, QStringLiteral("flood.mp4"));
    const Outcome o = repairWithSample(c.path, plain);
    ASSERT_TRUE(o.reported);
    ASSERT_TRUE(o.repaired);
    // Unfiltered: units in the wrong place show as the decoder's timestamp notes.
    const ToolResult played = runTool("ffmpeg", {"-v", "error", "-i", o.output, "-f", "null", "-"});
    EXPECT_EQ(played.err.toStdString(), "");
    const Probe out = probe(o.output), original = probe(plain);
    ASSERT_EQ(out.v.size(), original.v.size());
    std::vector<int64_t> shown, recorded;
    for (size_t i = 0; i < out.v.size(); ++i) {
        shown.push_back(out.v[i].pts);
        recorded.push_back(original.v[i].pts);
    }
    EXPECT_EQ(displayRanks(shown, shown.size()), displayRanks(recorded, recorded.size()));
}

INSTANTIATE_TEST_SUITE_P(Floods, UnitFloodRepair,
                         ::testing::Values("sp_x265_sei_flood_b.mp4", "sp_x265_aud_flood_b.mp4"));

}  // namespace

// A recording whose head was zeroed keeps its index at its end (moov behind the media
// data, as Core Media and ffmpeg write it), though no remux opens the file: that index
// alone brings back the pictures and sound that lie whole behind the zeros, as the
// recording's own original does as the sample.
TEST(StreamRepairEndToEnd, ZeroedHeadWithTheIndexAtTheEnd) {
    for (const QString& healthy : {media("sp_h264_aac_a.mp4"), fixture("video/apple-iphone-6-with-gps.mov")}) {
        const DamagedClip c = damage(healthy, Damage::HeadZeroed, "zeroed." + QFileInfo(healthy).suffix());
        for (const QString& sample : {QString(), healthy}) {
            SCOPED_TRACE((sample.isEmpty() ? "alone " : "own original ") + healthy.toStdString());
            expectRepairedAsUserSees(repairWithSample(c.path, sample), c, true);
        }
    }
}

// A recorder that reserves room for its index at the front writes the movie box there
// under the reserved space's own name ("free", as Android's does): its movie header tells
// it. Cut, the file keeps the pictures and sound its index names that lie whole.
TEST(StreamRepairEndToEnd, IndexInTheSpaceReservedAtTheFront) {
    const QString healthy = scratchDir() + "/reserved.mp4";
    QByteArray bytes = readAll(media("sp_h264_reserved_a.mp4"));
    const BoxSpan moov = findTopLevelBox(media("sp_h264_reserved_a.mp4"), "moov");
    ASSERT_GT(moov.offset, 0);
    bytes.replace(int(moov.offset) + 4, 4, "free");
    ASSERT_TRUE(writeAll(healthy, bytes));
    ASSERT_EQ(findTopLevelBox(healthy, "moov").offset, -1);
    const DamagedClip c = damage(healthy, Damage::CutAt70Percent, QStringLiteral("cut.mp4"));
    expectRepairedAsUserSees(repairWithSample(c.path, QString()), c, true);
}
