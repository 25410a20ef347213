// The sound of MP4/MOV/3GP files through the real driver: every sound codec comes back
// decodable or is counted as left out, the counts match what a player counts, and what a
// surviving index shows whole is kept, each judged against a plain remux of the same file.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdlib>
#include <ostream>

using namespace testsupport;

namespace {

realfiles::DriverRun repairSound(const QString& damaged, const QString& sample = QString()) {
    return realfiles::repairThroughDriver(damaged, sample, scratchDir() + "/out");
}

QString soundCopy(const QString& healthy, const QString& name) {
    const QString path = scratchDir() + "/" + name;
    EXPECT_TRUE(copyFile(healthy, path));
    return path;
}

// Packets of the file's streams of a kind; 0 when it has none.
int streamPackets(const QString& path, const char* kind) { return std::max(0, countPackets(path, kind)); }

// What a plain remux keeps of the damaged file's sound, in decoded frames.
int remuxSound(const QString& damaged) { return realfiles::remuxSoundTracks(damaged, scratchDir()).frames.value(0); }

// Whole, no sample (not kept: nothing to mend); cut at 70 %; or its movie box gone (the file ends with its media data,
// as a recording stopped before the camera wrote its index). The damaged ones get the
// healthy original as the sample.
enum class Damage { None, Cut, MoovGone };
struct CodecRow {
    const char* recipe;
    Damage damage;
    bool framed = true;  // cut into the codec's own frames, a loss counted in them; PCM is not
};
std::ostream& operator<<(std::ostream& os, const CodecRow& r) {
    static const char* const kDamage[] = {"whole, no sample", "cut, itself as sample", "moov gone, itself as sample"};
    return os << r.recipe << ", " << kDamage[int(r.damage)];
}

// With a sample the cut carries AAC, PCM (the phone's "lpcm" read as the PCM it is), IMA4,
// MP3 and AC-3, each framed by its own codec. Without a sample the surviving index is
// remuxed with whatever sound it names.
const CodecRow kCodecRows[] = {
    {"snd_lpcm.mov", Damage::None},     {"snd_lpcm.mov", Damage::Cut, false},
    {"snd_ima4.mov", Damage::None},     {"snd_ima4.mov", Damage::Cut},
    {"snd_ima4.mov", Damage::MoovGone}, {"snd_ima4_stereo.mov", Damage::Cut},
    {"snd_mp3.mov", Damage::Cut},       {"snd_mp3.mov", Damage::MoovGone},
    {"snd_mp3.mp4", Damage::Cut},       {"snd_ac3.mov", Damage::Cut},
    {"snd_ac3.mp4", Damage::Cut},       {"snd_ac3.mp4", Damage::MoovGone},
};

class SoundCodecRepair : public ::testing::TestWithParam<CodecRow> {};

TEST_P(SoundCodecRepair, SoundIsCarriedAndCounted) {
    const CodecRow& row = GetParam();
    const QString healthy = media(row.recipe);
    ASSERT_FALSE(healthy.isEmpty());
    const QString damaged = soundCopy(healthy, QString::fromLatin1(row.recipe));
    if (row.damage == Damage::Cut) {
        ASSERT_TRUE(truncateFile(damaged, QFileInfo(healthy).size() * 7 / 10));
    } else if (row.damage == Damage::MoovGone) {
        ASSERT_TRUE(truncateBeforeBox(damaged, "moov"));
    }
    const bool withSample = row.damage != Damage::None;
    const int remuxed = remuxSound(damaged);
    const realfiles::DriverRun o = repairSound(damaged, withSample ? healthy : QString());
    ASSERT_EQ(o.statusReports(), 1);
    if (row.damage == Damage::None) {
        // Whole, its remux changes nothing a player sees: the file plays, sound and all, as
        // it is, and nothing is kept.
        EXPECT_FALSE(o.repaired);
        EXPECT_EQ(o.notRepaired, NotRepairedWhy::NoBetterThanInput);
        EXPECT_EQ(remuxed, countPackets(healthy, "a"));
        return;
    }
    ASSERT_TRUE(o.repaired);
    const int recorded = countPackets(healthy, "a");
    const int kept = streamPackets(o.output, "a");
    EXPECT_EQ(decodeErrors(o.output).toStdString(), "");
    EXPECT_GE(kept, remuxed);
    EXPECT_EQ(streamValue(o.output, "a", "codec_name"), streamValue(healthy, "a", "codec_name"));
    EXPECT_EQ(streamValue(o.output, "a", "sample_rate"), streamValue(healthy, "a", "sample_rate"));
    EXPECT_EQ(streamValue(o.output, "a", "channels"), streamValue(healthy, "a", "channels"));
    // The sound lasts as long as the pictures that were kept, give or take a packet.
    EXPECT_NEAR(duration(o.output, "a"), duration(o.output, "v"), 0.1);
    if (row.damage != Damage::Cut) {
        // Nothing of the media data was lost: every frame, none counted as left out.
        EXPECT_EQ(kept, recorded);
        EXPECT_EQ(o.soundFramesLeftOut, 0u);
    } else if (row.framed) {
        EXPECT_GE(kept, recorded / 2);
        // A cut's loss is counted in the sound's own frames, the tail its media data names.
        EXPECT_NEAR(double(kept + o.soundFramesLeftOut), recorded, recorded * 0.1 + 2) << kept << " kept";
    }
    // Counted in a player's packets, never in PCM samples.
    EXPECT_LE(o.soundFramesLeftOut, quint64(recorded));
}

INSTANTIATE_TEST_SUITE_P(Recipes, SoundCodecRepair, ::testing::ValuesIn(kCodecRows));

// A 2004-style 3GPP clip (MPEG-4 Visual, AMR-NB in samples of five 20 ms frames), its own
// original as the sample, damaged as users' files are: every output's sound decodes, and
// the mark counts what is gone in AMR frames of 20 ms and in pictures, never more than the
// clip held. A zeroed head reads as fill, not as lost media: its count stays short.
struct AmrRow {
    realfiles::Damage damage;
    bool countsEveryLoss;
};
std::ostream& operator<<(std::ostream& os, const AmrRow& r) { return os << realfiles::damageName(r.damage); }

class AmrClipRepair : public ::testing::TestWithParam<AmrRow> {};

TEST_P(AmrClipRepair, SoundDecodesAndIsCountedInFrames) {
    const AmrRow& row = GetParam();
    const QString healthy = fixture("video/sample.3gp");
    ASSERT_FALSE(healthy.isEmpty());
    const QString damaged = soundCopy(healthy, "sample.3gp");
    const int64_t size = QFileInfo(healthy).size();
    ASSERT_TRUE(realfiles::applyDamage(damaged, size, row.damage, std::min<int64_t>(64 * 1024, size / 8)));
    const realfiles::DriverRun o = repairSound(damaged, healthy);
    ASSERT_EQ(o.statusReports(), 1);
    ASSERT_TRUE(o.repaired);
    EXPECT_EQ(decodeErrors(o.output, "a").toStdString(), "");
    EXPECT_GT(countFrames(o.output, "a"), 0);
    constexpr double kFrame = 0.02;
    constexpr double kFramesInASample = 5;  // the index's last sample may hold fewer
    const double recorded = duration(healthy, "a") / kFrame;
    const double counted = duration(o.output, "a") / kFrame + double(o.soundFramesLeftOut);
    EXPECT_LE(counted, recorded + kFramesInASample);
    const int pictures = countPackets(healthy, "v");
    EXPECT_LE(streamPackets(o.output, "v") + int(o.picturesLeftOut), pictures);
    if (row.countsEveryLoss) {
        EXPECT_GE(counted, recorded - kFramesInASample);
        EXPECT_EQ(streamPackets(o.output, "v") + int(o.picturesLeftOut), pictures);
    }
}

INSTANTIATE_TEST_SUITE_P(Fixture, AmrClipRepair,
                         ::testing::Values(AmrRow{realfiles::Damage::Cut70, true},
                                           AmrRow{realfiles::Damage::HeadZeroed, false},
                                           AmrRow{realfiles::Damage::MiddleZeroed, true}));

// A phone's clip whose sound tables survived while other values of its index lie: the sound
// is kept whole and nothing is counted as lost, or, where the output lacks it, every sound
// frame a player counts in the original is. Its edit list ends the sound 2 frames before
// its tables do, so a player counts 173 of 175.
struct LieRow {
    const char* what;
    const char* box;
    int at;          // offset from the type field; -1: the box's size field
    bool eachEntry;  // stts: every entry's delta
    bool mayRefuse;  // timing no recording has: "not repaired" is an honest answer too
};
std::ostream& operator<<(std::ostream& os, const LieRow& r) { return os << r.what; }

const LieRow kLieRows[] = {
    {"nothing", nullptr, 0, false, false},
    {"every edit list claims 2^32-1 entries", "elst", 8, false, false},
    {"the movie header's size runs past the movie", "mvhd", -1, false, false},
    {"the picture track's deltas are 2^32-16", "stts", 0, true, true},
};

class LyingIndexRepair : public ::testing::TestWithParam<LieRow> {};

TEST_P(LyingIndexRepair, SoundIsKeptOrCounted) {
    const LieRow& row = GetParam();
    QByteArray bytes = readAll(fixture("video/apple-iphone-6-with-gps.mov"));
    ASSERT_FALSE(bytes.isEmpty());
    const auto put32 = [&](int at, uint32_t v) {
        for (int k = 0; k < 4; ++k)
            bytes[at + k] = char(v >> (24 - 8 * k));
    };
    const auto get32 = [&](int at) {
        return uint32_t(uint8_t(bytes[at])) << 24 | uint32_t(uint8_t(bytes[at + 1])) << 16 |
               uint32_t(uint8_t(bytes[at + 2])) << 8 | uint8_t(bytes[at + 3]);
    };
    if (row.box && row.eachEntry) {
        // The video track's stts: the first after its "vmhd".
        const int p = bytes.indexOf("stts", bytes.indexOf("vmhd"));
        ASSERT_GT(p, 0);
        for (uint32_t k = 0, n = get32(p + 8); k < n; ++k)
            put32(p + 16 + int(8 * k), 0xFFFFFFF0u);
    } else if (row.box) {
        for (int p = bytes.indexOf(row.box); p > 0; p = bytes.indexOf(row.box, p + 1))
            put32(row.at < 0 ? p - 4 : p + row.at, row.at < 0 ? 0x7FFFFFF0u : 0xFFFFFFFFu);
    }
    const QString damaged = scratchDir() + "/IMG_0002.MOV";
    ASSERT_TRUE(writeAll(damaged, bytes));
    const realfiles::DriverRun o = repairSound(damaged);
    ASSERT_EQ(o.statusReports(), 1);
    if (!o.repaired && (row.mayRefuse || o.notRepaired == NotRepairedWhy::NoBetterThanInput)) {
        EXPECT_FALSE(QFileInfo::exists(o.output));
        // Not kept where a player reads the file as it stands, past the lie: its sound is
        // all there.
        if (o.notRepaired == NotRepairedWhy::NoBetterThanInput) {
            EXPECT_EQ(countPackets(damaged, "a"), 173);
        }
        return;
    }
    ASSERT_TRUE(o.repaired);
    const int played = countPackets(fixture("video/apple-iphone-6-with-gps.mov"), "a");
    ASSERT_EQ(played, 173);
    const int kept = streamPackets(o.output, "a");
    EXPECT_GE(kept, remuxSound(damaged));
    if (kept == played)
        EXPECT_EQ(o.soundFramesLeftOut, 0u);
    else
        EXPECT_EQ(o.soundFramesLeftOut, quint64(played - kept)) << kept << " kept";
}

INSTANTIATE_TEST_SUITE_P(Fixture, LyingIndexRepair, ::testing::ValuesIn(kLieRows));

// An index that survived, 64 KiB zeroed inside the only key picture: no picture decodes
// (each refers to it). The sound alone is no repair of a video that had pictures: the row
// says the repaired video held none.
TEST(Mp4SoundNotes, AVideoWhoseOnlyKeyPictureIsHitIsNotRepaired) {
    const QString healthy = media("snd_one_key.mp4");
    ASSERT_FALSE(healthy.isEmpty());
    const QString damaged = soundCopy(healthy, "one_key.mp4");
    const ToolResult list = runTool("ffprobe", {"-v", "error", "-select_streams", "v", "-show_entries",
                                                "packet=pos,flags", "-of", "csv=p=0", healthy});
    const QString first = list.out.section('\n', 0, 0);
    ASSERT_TRUE(first.contains('K')) << first.toStdString();
    const int64_t key = first.section(',', 0, 0).toLongLong();
    ASSERT_TRUE(zeroRange(damaged, key + 10000, 64 * 1024));
    const realfiles::DriverRun o = repairSound(damaged);
    ASSERT_EQ(o.statusReports(), 1);
    EXPECT_FALSE(o.repaired);
    EXPECT_EQ(o.notRepaired, NotRepairedWhy::NoPictures);
    EXPECT_FALSE(QFileInfo::exists(o.output)) << "nothing that looks repaired is left";
}

// HEVC whose access units all begin with a prefix SEI is cut and kept like any other, with
// and without a sample: what a hole in the middle broke is taken out, what lies ahead kept.
TEST(Mp4SoundNotes, HevcUnitsBeginningWithAnSeiAreTaken) {
    const QString healthy = media("snd_hevc_sei.mov");
    ASSERT_FALSE(healthy.isEmpty());
    const QString holed = soundCopy(healthy, "sei.mov");
    ASSERT_TRUE(zeroRange(holed, QFileInfo(healthy).size() / 2, 4096));
    const realfiles::DriverRun whole = repairSound(holed);
    ASSERT_TRUE(whole.repaired);
    EXPECT_GE(countFrames(whole.output, "v"), countPackets(healthy, "v") / 2 - 2) << "every picture ahead of the hole";
    EXPECT_EQ(decodeErrors(whole.output).toStdString(), "");
    const QString cut = soundCopy(healthy, "sei_cut.mov");
    ASSERT_TRUE(truncateFile(cut, QFileInfo(healthy).size() * 7 / 10));
    const realfiles::DriverRun withSample = repairSound(cut, healthy);
    ASSERT_TRUE(withSample.repaired);
    EXPECT_GE(countFrames(withSample.output, "v"), countPackets(healthy, "v") / 2);
    EXPECT_EQ(decodeErrors(withSample.output).toStdString(), "");
}

// A video the stream paths cannot cut (Cinepak) whose own index no remux can read (its
// head zeroed) is refused by its codec's name, not cut as H.264 into a few pictures and
// called repaired. Whole, its index is remuxed as it stands, which changes nothing a
// player sees: nothing is kept, and the row says the file plays as it is.
TEST(Mp4SoundNotes, AVideoCodecNotTakenIsRefused) {
    const QString healthy = media("snd_cinepak.mov");
    ASSERT_FALSE(healthy.isEmpty());
    const QString headless = soundCopy(healthy, "cinepak.mov");
    ASSERT_TRUE(zeroRange(headless, 0, 4096));
    const realfiles::DriverRun o = repairSound(headless);
    ASSERT_EQ(o.statusReports(), 1);
    EXPECT_FALSE(o.repaired);
    EXPECT_EQ(o.notRepaired, NotRepairedWhy::CodecNotTaken);
    EXPECT_EQ(o.notRepairedCodec.toStdString(), "cvid");
    EXPECT_FALSE(QFileInfo::exists(o.output));
    const realfiles::DriverRun whole = repairSound(soundCopy(healthy, "cinepak whole.mov"));
    ASSERT_EQ(whole.statusReports(), 1);
    EXPECT_FALSE(whole.repaired);
    EXPECT_EQ(whole.notRepaired, NotRepairedWhy::NoBetterThanInput);
    EXPECT_FALSE(QFileInfo::exists(whole.output));
}

// The first sound stream of a file decoded to 16-bit mono PCM; empty when it has none.
QByteArray monoPcm(const QString& path) {
    const QString pcm = scratchDir() + "/" + QFileInfo(path).completeBaseName() + "-sound.pcm";
    QFile::remove(pcm);
    runTool("ffmpeg", {"-v", "error", "-y", "-i", path, "-map", "0:a:0", "-f", "s16le", "-ac", "1", pcm});
    QFile f(pcm);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Blocks of the output's sound that are not the recording's own: found neither in the
// original's sound nor in what a player plays of the damaged file (a zeroed stretch its
// index names is the file's own too).
int foreignSoundBlocks(const QByteArray& output, const QByteArray& original, const QByteArray& damaged) {
    constexpr int kBlock = 2048;
    int foreign = 0;
    for (int at = 0; at + kBlock <= output.size(); at += kBlock) {
        const QByteArray block = output.mid(at, kBlock);
        foreign += !original.contains(block) && !damaged.contains(block);
    }
    return foreign;
}

// Motion JPEG with PCM sound: JPEG frames carry no length, so bytes between two frames are
// sound only where the file's own index says so. Where it survived (its head or middle
// zeroed) the sound it names comes back, nearly all that a remux keeps; where it did not
// (cut) the sound is left out. Whatever comes back is the recording's own, never picture bytes.
struct PcmRow {
    realfiles::Damage damage;
    bool withSample;
    bool indexSurvives;
    // The zeros begin where a sound chunk in the middle begins: the frames they reach lose
    // their start of image, and what is left of them lies between two frames' ends.
    bool fromASoundChunk = false;
};
std::ostream& operator<<(std::ostream& os, const PcmRow& r) {
    return os << (r.fromASoundChunk ? "64 KiB zeroed from a sound chunk on" : realfiles::damageName(r.damage))
              << (r.withSample ? ", with a sample" : "");
}

// Where the sound packet nearest the middle of the file begins.
int64_t middleSoundChunk(const QString& path) {
    const ToolResult r = runTool("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "packet=pos",
                                             "-of", "csv=p=0", path});
    const QStringList positions = r.out.split('\n', Qt::SkipEmptyParts);
    const int64_t middle = QFileInfo(path).size() / 2;
    int64_t best = -1;
    for (const QString& p : positions)
        if (best < 0 || std::abs(p.trimmed().toLongLong() - middle) < std::abs(best - middle))
            best = p.trimmed().toLongLong();
    return best;
}

class MjpegPcmRepair : public ::testing::TestWithParam<PcmRow> {};

TEST_P(MjpegPcmRepair, SoundIsTheRecordingsOwnOrLeftOut) {
    const PcmRow& row = GetParam();
    const QString healthy = media("mjpeg_pcm.mov");
    ASSERT_FALSE(healthy.isEmpty());
    const QString damaged = soundCopy(healthy, "mjpeg_pcm.mov");
    if (row.fromASoundChunk) {
        const int64_t chunk = middleSoundChunk(healthy);
        ASSERT_GT(chunk, 0);
        ASSERT_TRUE(zeroRange(damaged, chunk, realfiles::kSpan));
    } else {
        ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(healthy).size(), row.damage));
    }
    const realfiles::DriverRun o = repairSound(damaged, row.withSample ? media("mjpeg_pcm_sample.mov") : QString());
    ASSERT_EQ(o.statusReports(), 1);
    if (!o.repaired)
        return;
    const QByteArray sound = monoPcm(o.output);
    EXPECT_EQ(foreignSoundBlocks(sound, monoPcm(healthy), monoPcm(damaged)), 0) << sound.size() / 2 << " samples";
    const int kept = streamPackets(o.output, "a");
    if (row.indexSurvives) {
        EXPECT_GE(kept * 10, remuxSound(damaged) * 9) << kept << " packets";
    } else {
        EXPECT_EQ(kept, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Recipe, MjpegPcmRepair,
                         ::testing::Values(PcmRow{realfiles::Damage::HeadZeroed, false, true},
                                           PcmRow{realfiles::Damage::MiddleZeroed, false, true},
                                           PcmRow{realfiles::Damage::MiddleZeroed, true, true},
                                           PcmRow{realfiles::Damage::MiddleZeroed, true, true, true},
                                           PcmRow{realfiles::Damage::Cut70, true, false}));

// An older phone's H.263 clip with AMR-NB sound, damaged as users' files are: every sound
// packet of the output is a whole AMR frame of the recording (a length the storage format
// gives its frame type), and no more pictures come back than the clip holds.
class H263AmrRepair : public ::testing::TestWithParam<realfiles::Damage> {};

TEST_P(H263AmrRepair, SoundIsWholeAmrFrames) {
    const QString healthy = media("h263_amr.3gp");
    ASSERT_FALSE(healthy.isEmpty());
    const QString damaged = soundCopy(healthy, "h263_amr.3gp");
    ASSERT_TRUE(realfiles::applyDamage(damaged, QFileInfo(healthy).size(), GetParam()));
    const realfiles::DriverRun o = repairSound(damaged, healthy);
    ASSERT_EQ(o.statusReports(), 1);
    ASSERT_TRUE(o.repaired);
    const ToolResult sizes =
        runTool("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "packet=size", "-of", "csv=p=0",
                            o.output});
    const QStringList packets = sizes.out.split('\n', Qt::SkipEmptyParts);
    EXPECT_GE(packets.size() * 2, countPackets(healthy, "a")) << "sound kept";
    // Narrowband frame lengths by type, header included: speech modes, silence, no data.
    const QStringList frameLengths = {"13", "14", "16", "18", "20", "21", "27", "32", "6", "1"};
    for (const QString& size : packets)
        ASSERT_TRUE(frameLengths.contains(size.trimmed())) << size.toStdString() << " bytes";
    EXPECT_EQ(decodeErrors(o.output, "a").toStdString(), "");
    EXPECT_LE(streamPackets(o.output, "v"), countPackets(healthy, "v"));
}

INSTANTIATE_TEST_SUITE_P(Recipe, H263AmrRepair,
                         ::testing::Values(realfiles::Damage::Cut70, realfiles::Damage::HeadZeroed,
                                           realfiles::Damage::MiddleZeroed),
                         [](const ::testing::TestParamInfo<realfiles::Damage>& i) { return std::to_string(int(i.param)); });

// A file of nothing but H.263 start codes whose picture type names no source format holds
// no picture, with a sample that says H.263 and AMR: no repair, no output.
TEST(Mp4SoundNotes, StartCodesWithoutAPictureHeaderAreNoRepair) {
    const QString damaged = scratchDir() + "/codes.3gp";
    QByteArray codes;
    for (int i = 0; i < 64 * 1024; ++i)
        codes.append("\0\0\x80\x02", 4);
    ASSERT_TRUE(writeAll(damaged, codes));
    const realfiles::DriverRun o = repairSound(damaged, media("h263_amr.3gp"));
    ASSERT_EQ(o.statusReports(), 1);
    EXPECT_FALSE(o.repaired);
    EXPECT_FALSE(QFileInfo::exists(o.output));
}

}  // namespace
