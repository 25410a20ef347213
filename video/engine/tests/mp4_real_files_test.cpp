// Real phone and camera recordings in the MP4 family, damaged the ways cards and
// transfers damage them, repaired through the driver with and without a sample, and
// judged as a user's player would: what decodes, against what survived of the clip and
// against what a plain remux of the same damaged file keeps.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "video/engine/video_repair_thread.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdio>
#include <ostream>
#include <vector>

using namespace testsupport;

namespace {

realfiles::DriverRun repair(const QString& damaged, const QString& sample) {
    return realfiles::repairThroughDriver(damaged, sample, scratchDir());
}

struct Packet {
    int64_t pos = 0, size = 0;
    bool key = false;
};

// The packets of the first picture stream and of the first sound stream, from one listing.
struct Packets {
    std::vector<Packet> video, sound;
};

Packets packets(const QString& path) {
    const MediaListing m = mediaListing(path);
    const int videoIndex = m.firstOfKind("v"), soundIndex = m.firstOfKind("a");
    Packets out;
    for (const MediaPacket& p : m.packets) {
        if (p.stream < 0)
            continue;
        if (p.stream == videoIndex)
            out.video.push_back(Packet{p.pos, p.size, p.flags.startsWith('K')});
        else if (p.stream == soundIndex)
            out.sound.push_back(Packet{p.pos, p.size, p.flags.startsWith('K')});
    }
    return out;
}

// The display rotation ffprobe reads from the first video stream; 0 when it shows none.
int rotation(const QString& path) { return displayRotation(path); }

// A ffprobe rate ("30000/1001") as a number; 0 when it gives none.
double rate(const QString& fraction) {
    const double num = fraction.section('/', 0, 0).toDouble(), den = fraction.section('/', 1, 1).toDouble();
    return den > 0 ? num / den : 0;
}

// Where the last picture ends, in seconds: its time and its length.
double lastPictureEnd(const QString& path) {
    const MediaListing m = mediaListing(path);
    const int video = m.firstOfKind("v");
    double end = 0;
    for (const MediaPacket& p : m.packets)
        if (p.stream == video && video >= 0)
            end = std::max(end, p.ptsTime.toDouble() + p.durationTime.toDouble());
    return end;
}

using realfiles::Damage;
const char* name(Damage d) { return realfiles::damageName(d); }

// A damaged copy and what of it a decoder can still show: the pictures whose bytes are
// all intact, from the first intact key picture after any damage on.
struct DamagedClip {
    QString path;
    int frames = 0;       // pictures that survived whole and decodable
    int soundFrames = 0;  // sound frames that lie whole in the intact bytes
};

DamagedClip damage(const QString& healthy, Damage d) {
    DamagedClip c;
    c.path = scratchDir() + "/" + QFileInfo(healthy).fileName();
    EXPECT_TRUE(copyFile(healthy, c.path));
    const int64_t size = QFileInfo(healthy).size();
    // 64 KiB, as a dead flash page would take; less of a clip too small to lose that much.
    const int64_t span = std::min<int64_t>(64 * 1024, size / 8);
    const realfiles::Lost lost = realfiles::lostBytes(size, d, span);
    const int64_t lostFrom = lost.from, lostTo = lost.to;
    EXPECT_TRUE(realfiles::applyDamage(c.path, size, d, span));
    const auto intact = [&](const Packet& p) { return p.pos + p.size <= lostFrom || p.pos >= lostTo; };
    bool decodable = false;
    const Packets listed = packets(healthy);
    for (const Packet& p : listed.video) {
        decodable = intact(p) && (decodable || p.key);
        c.frames += decodable;
    }
    for (const Packet& p : listed.sound)
        c.soundFrames += intact(p);
    return c;
}

enum class Sample { None, FirstSeconds, Itself };
const char* name(Sample k) {
    switch (k) {
    case Sample::None: return "no sample";
    case Sample::FirstSeconds: return "its first 2 s as sample";
    case Sample::Itself: return "itself as sample";
    }
    return "";
}

// A clip by its row's name: a fixture, or a recipe when it names no folder.
QString clip(const char* name) {
    const QString file = QString::fromLatin1(name);
    return file.contains('/') ? fixture(file) : media(file);
}

// The sample a row repairs with; none: an empty path.
QString sampleOf(const QString& healthy, Sample k) {
    switch (k) {
    case Sample::None: return QString();
    case Sample::FirstSeconds: return testsupport::firstSeconds(healthy);
    case Sample::Itself: return healthy;
    }
    return QString();
}

// One row: a clip (a fixture, or a recipe when it names no folder), its damage, the
// sample, and what the repair honestly brings: whether it reports the file repaired and
// whether everything in it decodes without an error line.
struct Row {
    const char* file;
    Damage damage;
    Sample sample;
    bool repaired;
    bool clean;
    // Not repaired because the damaged file already plays as the rebuild would: a player
    // would see no change.
    bool asItStands = false;
};
std::ostream& operator<<(std::ostream& os, const Row& r) {
    return os << r.file << ", " << name(r.damage) << ", " << name(r.sample);
}

constexpr Damage kCut = Damage::Cut70, kHead = Damage::HeadZeroed, kMiddle = Damage::MiddleZeroed;
constexpr Sample kNone = Sample::None, kFirst = Sample::FirstSeconds, kItself = Sample::Itself;

// Without a sample only a file whose own index survives is repaired: a cut takes the
// index at the end of these recordings with it. A zeroed head takes the file type and
// media data headers, so no remux opens the file, but the index at its end is found by
// its name and teaches the cut of the media data as a sample's would (the phone clip
// keeps its index in front, where the zeroed head takes it).
// With 64 KiB zeroed in the middle the pictures whose bytes were zeroed, and those that
// refer to them up to the next key picture, are left out of the remux of a surviving
// index (no sample), whose pictures then decode cleanly where a plain remux shows them
// with blocks; the AAC frames the damage broke, which the plain remux keeps and the
// decoder stumbles on, are left out and counted too. The sample's cut keeps the pictures
// by their surviving lengths, and a player shows them with blocks and says so, as it does
// for a plain remux of the same file. Those rows are not clean.
// The ffmpeg cut of the 3GPP clip fails (AMR in a 3GPP muxer), so the clip is its own sample.
const Row kRows[] = {
    {"video/portrait-4k60-rotate-90.mp4", kCut, kNone, false, true},
    {"video/portrait-4k60-rotate-90.mp4", kCut, kFirst, true, true},
    // The first 64 KiB hold the only key picture of this 18-picture clip: nothing decodes.
    {"video/portrait-4k60-rotate-90.mp4", kHead, kNone, false, true},
    {"video/portrait-4k60-rotate-90.mp4", kHead, kFirst, false, true},
    // Its index survives, with every picture in one chunk: the remux keeps the 9 pictures
    // ahead of the zeroed bytes and leaves out those the damage hit and those that refer
    // to them, where a plain remux keeps all 17 and 8 of them decode only as errors. The
    // sample's cut brings the clip back.
    {"video/portrait-4k60-rotate-90.mp4", kMiddle, kNone, true, true},
    {"video/portrait-4k60-rotate-90.mp4", kMiddle, kFirst, true, false},
    {"video/sample.3gp", kCut, kNone, true, true},
    {"video/sample.3gp", kCut, kItself, true, true},
    {"video/sample.3gp", kHead, kNone, false, true},
    {"video/sample.3gp", kHead, kItself, true, true},
    {"video/sample.3gp", kMiddle, kNone, true, false},
    {"video/sample.3gp", kMiddle, kItself, true, false},
    {"video/gopro-hero5-karma.mp4", kCut, kNone, false, true},
    {"video/gopro-hero5-karma.mp4", kCut, kFirst, true, true},
    {"video/gopro-hero5-karma.mp4", kHead, kNone, true, true},
    {"video/gopro-hero5-karma.mp4", kHead, kFirst, true, true},
    {"video/gopro-hero5-karma.mp4", kHead, kItself, true, true},
    {"video/gopro-hero5-karma.mp4", kMiddle, kNone, true, true},
    {"video/gopro-hero5-karma.mp4", kMiddle, kFirst, true, false},
    {"video/apple-iphone-6-with-gps.mov", kCut, kNone, false, true},
    {"video/apple-iphone-6-with-gps.mov", kCut, kFirst, true, true},
    {"video/apple-iphone-6-with-gps.mov", kHead, kNone, false, true},
    {"video/apple-iphone-6-with-gps.mov", kHead, kFirst, true, true},
    {"video/apple-iphone-6-with-gps.mov", kMiddle, kNone, true, true},
    {"video/apple-iphone-6-with-gps.mov", kMiddle, kFirst, true, false},
    // Three 1080p pictures, one key picture: a cut keeps it, zeroing the head or the
    // middle takes it (the plain remux keeps two pictures that decode only as errors, and
    // the repair's cut of them with a sample is no picture a player shows: not repaired).
    // Its surviving index keeps the intact sound alone, with or without a sample, and sound
    // alone is no repair of a video: not repaired.
    {"video/with-gps.mp4", kCut, kNone, false, true},
    {"video/with-gps.mp4", kCut, kFirst, true, true},
    {"video/with-gps.mp4", kHead, kNone, false, true},
    {"video/with-gps.mp4", kHead, kFirst, false, true},
    {"video/with-gps.mp4", kMiddle, kNone, false, true},
    {"video/with-gps.mp4", kMiddle, kFirst, false, true},
    {"sp_hevc_aac_a.mp4", kCut, kNone, false, true},
    {"sp_hevc_aac_a.mp4", kCut, kFirst, true, true},
    {"sp_hevc_aac_a.mp4", kHead, kNone, true, true},
    {"sp_hevc_aac_a.mp4", kHead, kFirst, true, true},
    {"sp_hevc_aac_a.mp4", kHead, kItself, true, true},
    {"sp_hevc_aac_a.mp4", kMiddle, kNone, true, true},
    {"sp_hevc_aac_a.mp4", kMiddle, kFirst, true, false},
    // A phone's ten-second HEVC clip, its index at the end: with 64 KiB of its middle
    // zeroed the index survives, and no sample is needed.
    {"hevc_aac_phone.mov", kMiddle, kNone, true, true},
    // MPEG-4 Visual with AAC in 3GPP: without a sample the frames are known by the file's
    // own index, and its sound stays.
    {"sp_mpeg4_a.3gp", kMiddle, kNone, true, false},
    // A phone's H.263 clip that held its first picture seven picture lengths long: the
    // rebuilt one plays at the rate it was recorded at, not at that first picture's. With
    // its head zeroed it starts at an inter picture, as the remux does ("first frame is no
    // keyframe").
    {"h263_aac_phone.3gp", kCut, kItself, true, true},
    {"h263_aac_phone.3gp", kHead, kItself, true, false},
    {"h263_aac_phone.3gp", kMiddle, kItself, true, false},
    // H.264 with LPCM sound, little- and big-endian, a second of sound per chunk, its own
    // original as the sample: the sound stays. The zeroed head takes the only key picture,
    // and the sound alone is no repair. As ffmpeg lays such a file out, each picture in a
    // chunk of its own between sound chunks, every picture and all the sound stay too.
    // Zeroed in the middle, where only sound lies, the damaged file plays as it is, its
    // index whole: nothing to keep.
    {"sowt_clip.mov", kCut, kItself, true, true},
    {"sowt_clip.mov", kHead, kItself, false, true},
    {"sowt_clip.mov", kMiddle, kItself, false, true, true},
    {"twos_clip.mov", kCut, kItself, true, true},
    {"twos_clip.mov", kHead, kItself, false, true},
    {"twos_clip.mov", kMiddle, kItself, false, true, true},
    {"sowt_interleaved.mov", kCut, kItself, true, true},
    {"sowt_interleaved.mov", kHead, kItself, true, true},
    {"sowt_interleaved.mov", kMiddle, kItself, true, true},
    {"twos_interleaved.mov", kCut, kItself, true, true},
    {"twos_interleaved.mov", kHead, kItself, true, true},
    {"twos_interleaved.mov", kMiddle, kItself, true, true},
};

class RealFileRepair : public ::testing::TestWithParam<Row> {};

TEST_P(RealFileRepair, KeepsWhatSurvivedAsAPlayerShowsIt) {
    const Row& row = GetParam();
    const QString healthy = clip(row.file);
    ASSERT_FALSE(healthy.isEmpty());
    const DamagedClip c = damage(healthy, row.damage);
    const QString sample = sampleOf(healthy, row.sample);
    ASSERT_EQ(sample.isEmpty(), row.sample == Sample::None);
    const QByteArray sampleHash = sample.isEmpty() ? QByteArray() : fileHash(sample);
    const int remuxed = remuxFrameCount(c.path);
    const realfiles::DriverRun o = repair(c.path, sample);
    // The row's figures beside the plain remux's: pictures kept, the remux's, those that
    // survived, decoder error lines and bytes said to be left out.
    const Decoded shown = o.repaired ? decodeStream(o.output, QString()) : Decoded{};
    const int kept = o.repaired ? shown.frames : 0;
    const QString errors = shown.errors;
    std::printf("| %-36s | %-27s | %-24s | %-8s | %3d | %3d | %3d | %3d | %8llu |\n", row.file, name(row.damage),
                name(row.sample), o.repaired ? "repaired" : "not", kept, remuxed, c.frames,
                realfiles::lineCount(errors),
                static_cast<unsigned long long>(o.pictureBytesLeftOut + o.soundBytesLeftOut));
    ASSERT_EQ(o.statusReports(), 1);
    ASSERT_EQ(o.repaired, row.repaired);
    if (!sample.isEmpty()) {
        EXPECT_EQ(fileHash(sample), sampleHash) << "the sample is never written";
    }
    if (!o.repaired) {
        EXPECT_FALSE(QFileInfo::exists(o.output));
        if (row.asItStands) {
            EXPECT_EQ(o.notRepaired, NotRepairedWhy::NoBetterThanInput);
            EXPECT_EQ(decodeErrors(c.path).toStdString(), "") << "the damaged file plays cleanly as it is";
            return;
        }
        // Nothing a player could show survived where the plain remux keeps frames.
        if (remuxed > 0) {
            EXPECT_EQ(c.frames, 0) << "a remux keeps " << remuxed;
        }
        return;
    }
    if (countPackets(o.output, "v") <= 0) {  // the sound alone, every picture counted as lost
        EXPECT_EQ(decodeErrors(o.output).toStdString(), "");
        EXPECT_GT(countPackets(o.output, "a"), 0);
        EXPECT_EQ(o.picturesLeftOut, quint64(countPackets(healthy, "v")));
        return;
    }
    const int frames = kept;
    EXPECT_GE(frames, 1);
    // Of the remux only the pictures that survived whole decode as they should.
    EXPECT_GE(frames, row.clean ? std::min(remuxed, c.frames) : remuxed) << "the plain remux keeps more";
    if (row.clean) {
        // A clean decode of everything answers for the pictures alone.
        EXPECT_EQ((errors.isEmpty() ? QString() : decodeErrors(o.output, "v")).toStdString(), "");
        // Every picture after the first key picture that survived, and none that cannot
        // decode; the last one too where it runs to the end of a file that kept its length.
        EXPECT_EQ(frames, c.frames);
        EXPECT_EQ(errors.toStdString(), "");
    }
    if (c.soundFrames > 0) {
        EXPECT_GT(countPackets(o.output, "a"), 0) << "the sound stays";
        EXPECT_EQ(streamValue(o.output, "a", "sample_rate"), streamValue(healthy, "a", "sample_rate"));
        // Every sound frame a plain remux keeps that decodes, the repair keeps too.
        const realfiles::SoundTracks sound = realfiles::soundTracks(o.output);
        const realfiles::SoundTracks remuxSound = realfiles::remuxSoundTracks(c.path, scratchDir());
        ASSERT_EQ(sound.frames.size(), 1);
        EXPECT_GE(sound.frames[0], remuxSound.frames.value(0)) << "decoded sound frames";
        // Without a sample the file's own index names every sound frame: those missing
        // are counted as left out (with any the original's edit list never plays), as
        // decoded frames and as the sound's length in the repair's frames: a 3GP's AMR
        // packets hold several 20 ms frames, the repair's one, and decode as one.
        if (row.sample == Sample::None && row.clean) {
            const int decoded = realfiles::soundTracks(healthy).frames.value(0) - sound.frames[0];
            const int packets = countPackets(o.output, "a");
            const double each = packets > 0 ? duration(o.output, "a") / packets : 0;
            const int byLength = each > 0 ? int((duration(healthy, "a") - duration(o.output, "a")) / each) : 0;
            EXPECT_GE(o.soundFramesLeftOut, quint64(std::max({decoded, byLength, 0})));
        }
    }
    // The headers tell the truth: the pictures play at the rate they were recorded at, and
    // the clip and its picture track last as long as the pictures written.
    const double recorded = rate(streamValue(healthy, "v", "r_frame_rate"));
    const double played = rate(streamValue(o.output, "v", "r_frame_rate"));
    EXPECT_NEAR(played, recorded, recorded * 0.1) << "frames a second";
    const double frame = played > 0 ? 1 / played : 0;
    const double end = lastPictureEnd(o.output);
    const double start = streamValue(o.output, "v", "start_time").toDouble();
    EXPECT_NEAR(duration(o.output, "v"), end - start, frame * 1.01) << "picture track";
    const double soundEnd = streamValue(o.output, "a", "start_time").toDouble() + std::max(0.0, duration(o.output, "a"));
    EXPECT_NEAR(duration(o.output), std::max(end, soundEnd), frame * 1.01) << "clip";
    EXPECT_EQ(rotation(o.output), rotation(healthy)) << "the clip plays the way up it was recorded";
}

INSTANTIATE_TEST_SUITE_P(Fixtures, RealFileRepair, ::testing::ValuesIn(kRows));

// A sample cut by a plain remux ("-c copy -t 2") keeps only the video and the sound: the
// camera's timecode and telemetry samples between the pictures are no sound that was
// lost. Only the index is lost here, and every sound frame comes back.
TEST(RealFileRepairNotes, TracksTheSampleLacksAreNoLostSound) {
    const QString healthy = fixture("video/gopro-hero5-karma.mp4");
    const QString damaged = scratchDir() + "/GOPR0001.mp4";
    ASSERT_TRUE(copyFile(healthy, damaged));
    ASSERT_TRUE(truncateBeforeBox(damaged, "moov"));
    const QString sample = media("karma_first_2s.mp4");
    ASSERT_FALSE(sample.isEmpty());
    const realfiles::DriverRun o = repair(damaged, sample);
    ASSERT_TRUE(o.repaired);
    EXPECT_EQ(o.leftOutReports(), 1);
    EXPECT_EQ(countPackets(o.output, "a"), countPackets(healthy, "a"));
    constexpr quint64 kLargestFrame = 1536;  // stereo AAC
    EXPECT_LE(o.soundBytesLeftOut, kLargestFrame);
    EXPECT_EQ(o.pictureBytesLeftOut, 0u);
    EXPECT_EQ(o.picturesLeftOut + o.soundFramesLeftOut, 0u) << "nothing a viewer misses";
}

// A phone's 3GPP clip with AMR sound whose head was lost: its only intra picture for
// three seconds is gone, the sound of those seconds survives in its own chunks. The sound
// stays, the first picture shown waits for its place in it, and the pictures ahead of it
// are counted as lost.
TEST(RealFileRepairNotes, PhoneClipKeepsItsSoundWhenItsHeadIsLost) {
    const QString healthy = fixture("video/sample.3gp");
    const DamagedClip c = damage(healthy, Damage::HeadZeroed);
    const realfiles::DriverRun o = repair(c.path, healthy);
    ASSERT_TRUE(o.repaired);
    EXPECT_EQ(decodeErrors(o.output).toStdString(), "");
    EXPECT_EQ(countFrames(o.output, "v"), c.frames);
    // The pictures the scanner found ahead of the intra picture and left out count one
    // each: the mark names every picture a player misses, less those the zeroed bytes hold.
    const int64_t zeroedTo = QFileInfo(healthy).size() / 8;
    int inZeros = 0;
    for (const Packet& p : packets(healthy).video)
        inZeros += p.pos < zeroedTo;
    const int missed = countPackets(healthy, "v") - c.frames;
    EXPECT_GE(o.picturesLeftOut, quint64(missed - inZeros));
    EXPECT_LE(o.picturesLeftOut, quint64(missed + 2));
    // The sound the zeros held is told by their share of the bytes (20 ms AMR frames).
    const double soundLost = (duration(healthy, "a") - duration(o.output, "a")) / 0.02;
    EXPECT_NEAR(double(o.soundFramesLeftOut), soundLost, soundLost / 2);
    EXPECT_NEAR(duration(o.output, "a"), c.soundFrames * 0.1, 0.15);  // five 20 ms frames a packet
    // In the recording the intra picture comes 2 s after the first sound that survived.
    const double lead = streamValue(o.output, "v", "start_time").toDouble() -
                        streamValue(o.output, "a", "start_time").toDouble();
    EXPECT_NEAR(lead, 2.0, 0.1);
}

// What each damage took, as the mark counts it against ffprobe's count of the original:
// exactly where the file's own index survived, else by the media data box's size past the
// end of a cut, or by the zeroed bytes' share of a head at the rate of what survived.
// An older phone's H.263 clip stores its AMR sound a frame a sample: its silence holds
// zeros that read as a picture start, and a picture's last bytes now and then begin a
// frame of another AMR mode. Neither may cut a picture, so everything decodes (only the
// H.263 pictures ahead of the first intra one warn, as in the remux). The action camera's
// head holds its first key picture, larger than the pictures that follow.
struct LossRow {
    const char* file;
    Damage damage;
    Sample sample;
    double tolerance;  // of the true count; 0: exact
};
std::ostream& operator<<(std::ostream& os, const LossRow& r) {
    return os << r.file << ", " << name(r.damage) << ", " << name(r.sample);
}
class ClipLoss : public ::testing::TestWithParam<LossRow> {};

TEST_P(ClipLoss, EveryPictureDecodesAndTheMarkCountsTheLoss) {
    const LossRow& row = GetParam();
    const QString healthy = clip(row.file);
    ASSERT_FALSE(healthy.isEmpty());
    const DamagedClip c = damage(healthy, row.damage);
    const QString sample = sampleOf(healthy, row.sample);
    ASSERT_EQ(sample.isEmpty(), row.sample == Sample::None);
    const realfiles::DriverRun o = repair(c.path, sample);
    ASSERT_TRUE(o.repaired);
    QString errors = decodeErrors(o.output);
    errors.remove(QRegularExpression(QStringLiteral("[^\\n]*first frame is no keyframe\\n?")));
    EXPECT_EQ(errors.toStdString(), "");
    const int pictures = countPackets(healthy, "v") - countPackets(o.output, "v");
    const int sound = countPackets(healthy, "a") - countPackets(o.output, "a");
    ASSERT_GT(pictures, 5);
    ASSERT_GT(sound, 10);
    EXPECT_NEAR(double(o.picturesLeftOut), pictures, row.tolerance * pictures);
    EXPECT_NEAR(double(o.soundFramesLeftOut), sound, row.tolerance * sound);
}

INSTANTIATE_TEST_SUITE_P(Rows, ClipLoss,
                         ::testing::Values(LossRow{"h263_amr.3gp", kCut, kItself, 0.15},
                                           LossRow{"h263_amr.3gp", kHead, kNone, 0},
                                           LossRow{"h263_amr.3gp", kHead, kItself, 0},
                                           LossRow{"h263_amr_faststart.3gp", kCut, kNone, 0},
                                           LossRow{"h263_amr_faststart.3gp", kHead, kItself, 0.15},
                                           LossRow{"video/gopro-hero5-karma.mp4", kHead, kFirst, 0.5}));

// An MPEG-4 Visual clip with AAC cut at 70 %, its sample the first two seconds of the
// recording: the sound frames between the pictures begin in more ways than two seconds of
// the sample show. Every frame that survived whole comes back as sound (the one ahead of
// the first picture has none to go with), and none stays on the end of a picture.
TEST(RealFileRepairNotes, Mpeg4ClipKeepsItsSoundWithAShortSample) {
    const QString healthy = media("sp_mpeg4_a.mp4");
    ASSERT_FALSE(healthy.isEmpty());
    const DamagedClip c = damage(healthy, Damage::Cut70);
    const QString sample = testsupport::firstSeconds(healthy);
    ASSERT_FALSE(sample.isEmpty());
    const realfiles::DriverRun o = repair(c.path, sample);
    ASSERT_TRUE(o.repaired);
    EXPECT_EQ(decodeErrors(o.output).toStdString(), "");
    EXPECT_GE(countFrames(o.output, "v"), c.frames - 1) << "of " << c.frames;
    ASSERT_GT(c.soundFrames, 100);
    EXPECT_GE(countPackets(o.output, "a"), c.soundFrames - 1) << "of " << c.soundFrames;
    EXPECT_LE(countPackets(o.output, "a"), c.soundFrames);
}

// A camera whose sound starts after its pictures (an empty edit ahead of its sound): the
// repair keeps that start, so the sound plays where it did, neither early nor twice late.
TEST(RealFileRepairNotes, SoundKeepsTheSamplesLateStart) {
    const QString healthy = media("sp_sound_late_a.mp4");
    const QString damaged = scratchDir() + "/late.mp4";
    ASSERT_TRUE(copyFile(healthy, damaged));
    ASSERT_TRUE(truncateBeforeBox(damaged, "moov"));
    const realfiles::DriverRun o = repair(damaged, media("sp_sound_late_b.mp4"));
    ASSERT_TRUE(o.repaired);
    const double start = streamValue(healthy, "a", "start_time").toDouble();
    ASSERT_GT(start, 0.1);
    EXPECT_NEAR(streamValue(o.output, "a", "start_time").toDouble(), start, 0.03);
    EXPECT_NEAR(streamValue(o.output, "v", "start_time").toDouble(), streamValue(healthy, "v", "start_time").toDouble(),
                0.01);
}

}  // namespace

namespace {

// The phone clip's sample tables all claiming 2^32 - 1 entries, and no sample: whatever
// the repair lists as repaired decodes without an error line, pictures and sound alike.
TEST(RealFileRepairNotes, TablesClaimingEveryEntryGiveNoBrokenOutput) {
    QByteArray bytes = readAll(fixture("video/apple-iphone-6-with-gps.mov"));
    ASSERT_FALSE(bytes.isEmpty());
    struct Table { const char* type; int countAt; };
    for (const Table& t : {Table{"stsz", 12}, Table{"stco", 8}, Table{"stts", 8}})
        for (int at = bytes.indexOf(t.type); at >= 0; at = bytes.indexOf(t.type, at + 1))
            bytes.replace(at + t.countAt, 4, QByteArray(4, '\xFF'));
    const QString damaged = scratchDir() + "/IMG_0001.mov";
    ASSERT_TRUE(writeAll(damaged, bytes));
    const realfiles::DriverRun o = repair(damaged, QString());
    ASSERT_EQ(o.statusReports(), 1);
    std::printf("tables claiming every entry: %s, %d pictures, %d sound frames\n", o.repaired ? "repaired" : "not",
                o.repaired ? countFrames(o.output, "v") : 0, o.repaired ? countFrames(o.output, "a") : 0);
    if (!o.repaired) {
        EXPECT_FALSE(QFileInfo::exists(o.output));
        return;
    }
    EXPECT_EQ(realfiles::soundTracks(o.output).errors.toStdString(), "");
    EXPECT_EQ(decodeErrors(o.output).toStdString(), "");
}

}  // namespace
