// The H.264/HEVC repair with a sample, from the chain head to the hand-over to the media
// tool. The mux steps are replaced by fakes that record what they were given; the raw
// streams they would mux are checked as a user would, with Debian's ffmpeg.
#include "video/mp4/stream_path.h"
#include "common/byte_reader.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/sample_tracks.h"

#include "mp4_test_support.h"

#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "platform/app_paths.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <random>

using namespace testsupport;

namespace {

struct MuxCall {
    QString step, video, audio, damaged, sample;
};

// A repair thread left the way the per-file driver leaves it before it calls a stream
// handler, with the media-tool steps replaced by recorders.
struct Rig {
    std::unique_ptr<QVideoRepairThread> t = std::make_unique<QVideoRepairThread>();
    QString dir;
    QString damaged, sample;
    std::vector<MuxCall> calls;

    Rig(const QString& damagedPath, const QString& samplePath, bool sampleHasAudio, const QString& workRoot = scratchDir())
        : dir(workRoot), damaged(damagedPath), sample(samplePath) {
        stopFlag = false;
        advanceRepairMode = !samplePath.isEmpty();
        workRootPath = dir;
        t->workFolder = dir + "/Repaired";
        QDir().mkpath(t->workFolder);
        t->logFilePath = t->workFolder + "/logFile.txt";
        t->logHandle.create(t->logFilePath);
        t->fileName = QFileInfo(damaged).fileName();
        currentFilePath = damaged;
        currentReferencePath = samplePath;
        currentFileSize = QFileInfo(damaged).size();
        t->damagedFileSize = static_cast<uint64_t>(currentFileSize);
        outputFilePath = t->workFolder + "/" + t->fileName;
        pendingOutputPaths.clear();
        // What the sample reader leaves behind: the sound track announced, nothing else.
        audioTrackPresent = sampleHasAudio;
        audioChannelCount = audioSampleRate = 0;
        averageAudioSampleSize = 0;
        streamPathFailed = false;
        repairResult = true;
        auto withAudio = [this](const char* step) {
            return [this, step](QVideoRepairThread&, const QString& v, const QString& a, const QString& d, const QString& s) {
                calls.push_back({step, v, a, d, s});
                return true;
            };
        };
        auto videoOnly = [this](const char* step) {
            return [this, step](QVideoRepairThread&, const QString& v, const QString& d, const QString& s) {
                calls.push_back({step, v, {}, d, s});
                return true;
            };
        };
        auto finalize = [this](const char* step) {
            return [this, step](QVideoRepairThread&, const QString& d) {
                calls.push_back({step, {}, {}, d, {}});
                return true;
            };
        };
        t->handlers.tool.MuxH264WithAac = withAudio("MuxH264WithAac");
        t->handlers.tool.MuxHevcWithAac = withAudio("MuxHevcWithAac");
        t->handlers.tool.MuxH264Only = videoOnly("MuxH264Only");
        t->handlers.tool.MuxHevcOnly = videoOnly("MuxHevcOnly");
        t->handlers.tool.FinalizeH264Output = finalize("FinalizeH264Output");
        t->handlers.tool.FinalizeHevcOutput = finalize("FinalizeHevcOutput");
    }
    bool run(bool hevc) {
        return hevc ? RepairHevcWithReference(*t, damaged, sample) : RepairH264WithReference(*t, damaged, sample);
    }
    QString work(const char* name) const { return t->workFolder + "/" + name; }
};

// A copy of the named recipe with its index lost: cut just before the moov.
QString damagedCopy(const QString& source) {
    const QString path = scratchDir() + "/" + QFileInfo(source).fileName();
    EXPECT_TRUE(copyFile(source, path));
    EXPECT_TRUE(truncateBeforeBox(path, "moov"));
    return path;
}

QByteArray extradata(const QString& path) {
    const ToolResult r = runTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_streams", "-show_data", path});
    QByteArray bytes;
    const int at = r.out.indexOf("extradata=");
    const QStringList lines = r.out.mid(at).split('\n');
    static const QRegularExpression hexLine("^[0-9a-f]{8}: ((?:[0-9a-f]{2,4} ?)+)");
    for (const QString& line : lines.mid(1)) {
        const auto m = hexLine.match(line);
        if (!m.hasMatch())
            break;
        bytes.append(QByteArray::fromHex(m.captured(1).remove(' ').toLatin1()));
    }
    return bytes;
}

// Position and size of every packet of the first stream of the kind.
std::vector<std::pair<int64_t, int64_t>> packets(const QString& path, const char* kind) {
    const ToolResult r = runTool("ffprobe", {"-v", "error", "-select_streams", QString(kind) + ":0", "-show_entries",
                                             "packet=pos,size", "-of", "csv=p=0", path});
    std::vector<std::pair<int64_t, int64_t>> out;
    for (const QString& line : r.out.split('\n', Qt::SkipEmptyParts)) {
        const QStringList f = line.trimmed().split(',');
        if (f.size() >= 2 && !f[1].isEmpty())
            out.emplace_back(f[1].toLongLong(), f[0].toLongLong());  // csv order is size,pos
    }
    return out;
}

// NAL units of an Annex-B stream, split at its 4-byte start codes.
QList<QByteArray> annexBUnits(const QByteArray& stream, int max) {
    QList<QByteArray> units;
    const QByteArray sc("\0\0\0\1", 4);
    int at = stream.indexOf(sc);
    while (at >= 0 && units.size() < max) {
        const int next = stream.indexOf(sc, at + 4);
        units.append(stream.mid(at + 4, next < 0 ? -1 : next - at - 4));
        at = next;
    }
    return units;
}

// NAL units of the raw video file: the length-prefixed units of its mdat when it is a
// container, else the units of its start-code stream.
QList<QByteArray> rawUnits(const QString& path, int max) {
    const QByteArray file = readAll(path);
    if (file.mid(4, 4) != "ftyp")
        return annexBUnits(file, max);
    QList<QByteArray> units;
    const int mdat = file.indexOf("mdat");
    if (mdat < 4)
        return units;
    auto be = [&file](int at, int n) {
        uint64_t v = 0;
        for (int i = 0; i < n; ++i)
            v = v << 8 | uint8_t(file[at + i]);
        return v;
    };
    const uint64_t size32 = be(mdat - 4, 4);
    const int end = int(size32 == 1 ? mdat - 4 + int64_t(be(mdat + 4, 8)) : mdat - 4 + int64_t(size32));
    for (int at = mdat + (size32 == 1 ? 12 : 4); at + 4 <= end && units.size() < max;) {
        const int length = int(be(at, 4));
        units.append(file.mid(at + 4, length));
        at += 4 + length;
    }
    return units;
}

// Presentation times of the video packets, in decode order.
QStringList presentationTimes(const QString& path) {
    return runTool("ffprobe", {"-v", "error", "-select_streams", "v:0", "-show_entries", "packet=pts_time", "-of",
                               "csv=p=0", path})
        .out.split('\n', Qt::SkipEmptyParts);
}

// The distinct steps between the time stamps of successive sound packets.
QSet<qint64> soundSteps(const QString& path) {
    QSet<qint64> steps;
    bool first = true;
    qint64 last = 0;
    // The first time stamp is below 0 by the encoder's delay that the edit list leaves out.
    for (const QString& pts : runTool("ffprobe", {"-v", "error", "-select_streams", "a:0", "-show_entries", "packet=pts",
                                                  "-of", "csv=p=0", path})
                                  .out.split('\n', Qt::SkipEmptyParts)) {
        const qint64 now = pts.trimmed().section(',', 0, 0).toLongLong();
        if (!first)
            steps.insert(now - last);
        first = false;
        last = now;
    }
    return steps;
}

QByteArray records(const QString& path, int size, int index) { return readAll(path).mid(index * size, size); }

// Damaged clip (its moov is cut off) and the sample made with the same settings.
struct Clip { const char* damaged; const char* sample; bool hevc; bool audio; };
const Clip kClips[] = {
    {"sp_h264_aac_a.mp4", "sp_h264_aac_b.mp4", false, true},
    {"sp_h264_aud_a.mp4", "sp_h264_aud_b.mp4", false, true},  // access-unit delimiters
    {"sp_hevc_aac_a.mp4", "sp_hevc_aac_b.mp4", true, true},
    {"sp_h264_only_a.mp4", "sp_h264_only_b.mp4", false, false},
};

}  // namespace

// What the chain learns from the sample: parameter sets, video and audio signatures,
// the audio parameters; and the hand-over to the mux with both raw streams.
TEST(StreamPath, LearnsFromTheSample) {
    for (const Clip& c : kClips) {
        SCOPED_TRACE(c.sample);
        const QString sample = media(c.sample);
        const QByteArray sampleHash = fileHash(sample);
        Rig rig(damagedCopy(media(c.damaged)), sample, c.audio);
        ASSERT_TRUE(rig.run(c.hevc));

        // Parameter sets: the sample's own, from its avcC/hvcC, in order, nothing else before the frames.
        const QByteArray config = extradata(sample);
        const QList<int> kinds = c.hevc ? QList<int>{0x40, 0x42, 0x44} : QList<int>{0x67, 0x68};
        const QList<QByteArray> head = rawUnits(rig.work(c.hevc ? "video.hevc" : "video.h264"), kinds.size());
        ASSERT_EQ(head.size(), kinds.size());
        for (int i = 0; i < kinds.size(); ++i) {
            EXPECT_EQ(uint8_t(head[i][0]) & (c.hevc ? 0x7E : 0x1F), kinds[i] & (c.hevc ? 0x7E : 0x1F)) << i;
            EXPECT_TRUE(config.contains(head[i])) << "parameter set " << i << " is not the sample's";
        }

        // Video signatures: the first is the start of the sample's first unit; the list is distinct.
        const auto video = packets(sample, "v");
        ASSERT_FALSE(video.empty());
        QFile s(sample);
        ASSERT_TRUE(s.open(QIODevice::ReadOnly));
        s.seek(video[0].first + 4);
        const QByteArray firstUnit = s.read(4);
        EXPECT_EQ(records(rig.work("videotext.txt"), 4, 0), firstUnit);
        const QByteArray unique = readAll(rig.work("VideoUNIQUEfile.txt"));
        ASSERT_GT(unique.size(), 0);
        EXPECT_EQ(unique.size() % 4, 0);
        EXPECT_EQ(unique.left(4), firstUnit);
        QSet<QByteArray> distinct;
        for (int i = 0; i < unique.size() / 4; ++i)
            distinct.insert(unique.mid(4 * i, 4));
        EXPECT_EQ(distinct.size(), unique.size() / 4);

        ASSERT_EQ(rig.calls.size(), 1u);
        const MuxCall& call = rig.calls[0];
        EXPECT_EQ(call.damaged, rig.damaged);
        EXPECT_EQ(call.sample, sample);
        EXPECT_EQ(call.video, rig.work(c.hevc ? "video.hevc" : "video.h264"));
        if (c.audio) {
            EXPECT_EQ(call.step, c.hevc ? "MuxHevcWithAac" : "MuxH264WithAac");
            EXPECT_EQ(call.audio, rig.work("audio.aac"));
            EXPECT_EQ(audioChannelCount, streamValue(sample, "a", "channels").toInt());
            EXPECT_EQ(audioSampleRate, streamValue(sample, "a", "sample_rate").toInt());
            const auto audio = packets(sample, "a");
            int64_t sum = 0;
            for (const auto& p : audio)
                sum += p.second;
            EXPECT_EQ(averageAudioSampleSize, uint32_t(sum / int64_t(audio.size())));
            s.seek(audio[0].first);
            EXPECT_EQ(records(rig.work("audio.txt"), 3, 0), s.read(3));
            EXPECT_GT(QFileInfo(rig.work("AudioUNIQUEfile.txt")).size(), 0);
            EXPECT_FALSE(audioTrackPresent);  // cleared for the next file
        } else {
            EXPECT_EQ(call.step, "MuxH264Only");
            EXPECT_EQ(QFileInfo(rig.work("audio.txt")).size(), 0);
        }
        EXPECT_EQ(fileHash(sample), sampleHash);
        EXPECT_TRUE(pendingOutputPaths.contains(rig.work(QFileInfo(rig.damaged).fileName().toUtf8())));
    }
}

// The raw streams handed to the mux hold the damaged file's frames and sound.
TEST(StreamPath, ExtractsPlayableRawStreams) {
    for (const Clip& c : kClips) {
        SCOPED_TRACE(c.damaged);
        const QString source = media(c.damaged);
        Rig rig(damagedCopy(source), media(c.sample), c.audio);
        ASSERT_TRUE(rig.run(c.hevc));
        const QString video = rig.work(c.hevc ? "video.hevc" : "video.h264");
        QString errors;
        EXPECT_TRUE(decodesCleanly(video, &errors)) << errors.toStdString();
        const int want = countFrames(source, "v");
        const int got = countFrames(video, "v");
        EXPECT_GE(got * 100, want * 95) << got << " of " << want << " frames";
        // Both codecs come as a container whose pictures keep their order: B-frames are
        // shown when the source showed them.
        EXPECT_EQ(readAll(video).mid(4, 4), "ftyp");
        EXPECT_EQ(presentationTimes(video), presentationTimes(source).mid(0, got));
        if (c.audio) {
            // Sound ahead of the first key picture goes with the pictures that cannot be shown,
            // so a few frames may be missing; the sound must be there and last as long.
            // The container carries it, each frame 1024 samples after the one before.
            EXPECT_EQ(streamValue(video, "a", "codec_name"), "aac");
            EXPECT_GE(countFrames(video, "a") * 100, countPackets(source, "a") * 95);
            EXPECT_EQ(soundSteps(video), QSet<qint64>{1024});
            EXPECT_EQ(decodeErrors(video, "a"), "");
            EXPECT_NEAR(duration(video, "a"), duration(source, "a"), 1.0);
        }
    }
}

namespace {

// Position of the first occurrence of code at or after from.
int find(const QByteArray& b, const char* code, int from = 0) { return b.indexOf(QByteArray(code, 4), from); }

QString patchedCopy(const QString& source, const std::function<void(QByteArray&)>& patch) {
    QByteArray bytes = readAll(source);
    patch(bytes);
    const QString path = scratchDir() + "/" + QFileInfo(source).fileName();
    EXPECT_TRUE(writeAll(path, bytes));
    return path;
}

void put32(QByteArray& b, int at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + i] = char(v >> (24 - 8 * i));
}

}  // namespace

// Without a sample: a file whose chunk table still points at video goes to the final
// remux; anything else fails with the stream path's failure flags and no remux.
TEST(StreamPath, NormalModeChecksTheChunkTable) {
    const QString h264 = media("sp_h264_aac_a.mp4");
    auto videoStco = [](const QByteArray& b) { return find(b, "stco", find(b, "vmhd")); };
    struct Case {
        const char* what;
        QString file;
        bool hevc;
        bool stop;
        const char* expected;  // the remux step called, or nullptr for a failure
    };
    const Case cases[] = {
        {"intact H.264", h264, false, false, "FinalizeH264Output"},
        {"intact HEVC", media("sp_hevc_aac_a.mp4"), true, false, "FinalizeHevcOutput"},
        // A count far beyond its box is bounded by the box: the check neither loops for
        // billions of entries nor reads outside the table.
        {"entry count beyond the box", patchedCopy(h264, [&](QByteArray& b) { put32(b, videoStco(b) + 8, 0xFFFFFFFFu); }),
         false, false, "FinalizeH264Output"},
        {"first chunk is not a unit", patchedCopy(h264, [&](QByteArray& b) {
             const int table = videoStco(b);
             const uint32_t first = uint8_t(b[table + 12]) << 24 | uint8_t(b[table + 13]) << 16 |
                                    uint8_t(b[table + 14]) << 8 | uint8_t(b[table + 15]);
             b[int(first)] = char(0x7F);
         }),
         false, false, nullptr},
        // One chunk may hold every picture: it must begin with a unit.
        {"one-entry table", patchedCopy(h264, [&](QByteArray& b) { put32(b, videoStco(b) + 8, 1); }), false, false,
         "FinalizeH264Output"},
        {"one-entry table not at a unit", patchedCopy(h264, [&](QByteArray& b) {
             const int table = videoStco(b);
             put32(b, table + 8, 1);
             const uint32_t first = uint8_t(b[table + 12]) << 24 | uint8_t(b[table + 13]) << 16 |
                                    uint8_t(b[table + 14]) << 8 | uint8_t(b[table + 15]);
             b[int(first)] = char(0x7F);
         }),
         false, false, nullptr},
        {"index lost", damagedCopy(h264), false, false, nullptr},
        {"stop requested", h264, false, true, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Rig rig(c.file, QString(), false);
        stopFlag = c.stop;
        const bool ok = rig.run(c.hevc);
        stopFlag = false;
        if (c.expected) {
            EXPECT_TRUE(ok);
            ASSERT_EQ(rig.calls.size(), 1u);
            EXPECT_EQ(rig.calls[0].step, c.expected);
            EXPECT_EQ(rig.calls[0].damaged, c.file);
            EXPECT_EQ(audioTrackPresent, !c.hevc);  // H.264 keeps the sound in the remux
            EXPECT_FALSE(streamPathFailed);
        } else {
            EXPECT_FALSE(ok);
            EXPECT_TRUE(rig.calls.empty());
            EXPECT_TRUE(streamPathFailed);
            EXPECT_FALSE(repairResult);
        }
        EXPECT_TRUE(outputWritten);
        EXPECT_EQ(damagedFileName, QFileInfo(c.file).fileName());
    }
}

// A sample whose sound no ADTS header can describe: the video is still cut and muxed
// alone, and the file says its audio was dropped. The sample is only ever read.
TEST(StreamPath, UnframeableAudioIsDroppedNotMangled) {
    const QString sample = patchedCopy(media("sp_h264_aac_b.mp4"), [](QByteArray& b) {
        const int entry = find(b, "mp4a", find(b, "smhd"));
        b[entry + 20] = 0;
        b[entry + 21] = 8;  // eight channels in the sample entry ...
        auto skipLength = [&b](int at) {  // descriptor lengths may be written in up to four bytes
            while (uint8_t(b[at]) & 0x80)
                ++at;
            return at + 1;
        };
        const int decoderConfig = b.indexOf(char(0x04), find(b, "esds", entry) + 12);
        const int specificInfo = skipLength(decoderConfig + 1) + 13;
        ASSERT_EQ(b[specificInfo], char(0x05));
        const int asc = skipLength(specificInfo + 1);
        b[asc + 1] = char(uint8_t(b[asc + 1]) & ~0x78);  // ... and none in the AAC configuration
    });
    QFile::setPermissions(sample, QFile::ReadOwner);
    const QByteArray hash = fileHash(sample);
    Rig rig(damagedCopy(media("sp_h264_aac_a.mp4")), sample, true);
    ASSERT_TRUE(rig.run(false));
    ASSERT_EQ(rig.calls.size(), 1u);
    EXPECT_EQ(rig.calls[0].step, "MuxH264Only");
    EXPECT_TRUE(rig.t->stream.audioDropped);
    EXPECT_GT(rig.t->stream.audioBytesDropped, 189u * 200) << "the recording's sound counts as left out";
    EXPECT_GT(rig.t->stream.audioFramesDropped, 0u) << "... as whole frames a viewer misses";
    EXPECT_GE(countFrames(rig.work("video.h264")), 95);
    EXPECT_EQ(fileHash(sample), hash);
}

// Nothing in the damaged data matches: the video stream is the parameter sets alone and
// "audio.aac" the seven bytes that mark it empty. A stop during the scan ends it without a mux.
TEST(StreamPath, NoMatchAndStop) {
    const QString sample = media("sp_h264_aac_b.mp4");
    const QString junk = scratchDir() + "/junk.mp4";
    ASSERT_TRUE(writeAll(junk, garbage(300000, 7)));
    {
        Rig rig(junk, sample, true);
        ASSERT_TRUE(rig.run(false));
        EXPECT_EQ(readAll(rig.work("audio.aac")), QByteArray(7, char(0xFF)));
        EXPECT_EQ(rawUnits(rig.work("video.h264"), 10).size(), 2);
    }
    {
        Rig rig(damagedCopy(media("sp_h264_aac_a.mp4")), sample, true);
        QObject::connect(rig.t.get(), &QVideoRepairThread::setProgressvalue, rig.t.get(),
                         [](unsigned long) { stopFlag = true; }, Qt::DirectConnection);
        EXPECT_FALSE(rig.run(false));
        EXPECT_TRUE(rig.calls.empty());
        EXPECT_EQ(aacStream, nullptr);
        stopFlag = false;
    }
}

TEST(StreamPath, ShortHevcSample) {
    Rig rig(damagedCopy(media("sp_hevc_aac_a.mp4")), media("sp_hevc_short_b.mp4"), true);
    EXPECT_TRUE(rig.run(true));
    ASSERT_EQ(rig.calls.size(), 1u);
    EXPECT_GT(countFrames(rig.work("video.hevc")), 0);
}

// The driver and the stream path both ask which codec the file's index names: the second
// question reads nothing again, and a file replaced under the same name is read anew.
TEST(StreamPath, CodecOfTheIndexIsReadOnceAndFollowsAReplacedFile) {
    const QString path = scratchDir() + "/clip.mp4";
    const QByteArray mpeg4 = readAll(media("mpeg4_only.mp4"));
    const QByteArray h264 = readAll(media("h264_only.mp4"));
    ASSERT_NE(mpeg4.size(), h264.size());
    ASSERT_TRUE(writeAll(path, mpeg4));
    EXPECT_EQ(VideoCodecNotCut(path, QString()), QByteArray("mp4v"));
    const uint64_t before = ByteReader::bytesFetchedByAll();
    EXPECT_EQ(VideoCodecNotCut(path, QString()), QByteArray("mp4v"));
    EXPECT_EQ(ByteReader::bytesFetchedByAll(), before);
    ASSERT_TRUE(writeAll(path, h264));
    EXPECT_EQ(VideoCodecNotCut(path, QString()), QByteArray());
}

// A real camera file, its index lost, repaired with a sample cut from its own healthy copy.
TEST(StreamPath, GoProClip) {
    const QString healthy = fixture("video/gopro-hero5-karma.mp4");
    ASSERT_TRUE(QFileInfo::exists(healthy)) << "missing fixture " << healthy.toStdString();
    const QString sample = media("karma_first_4s.mp4");
    ASSERT_FALSE(sample.isEmpty());
    Rig rig(damagedCopy(healthy), sample, true);
    ASSERT_TRUE(rig.run(false));
    const QString video = rig.work("video.h264");
    QString errors;
    EXPECT_TRUE(decodesCleanly(video, &errors)) << errors.toStdString();
    const int frames = countFrames(video);
    std::printf("GoPro clip: %d of %d video frames, %d audio frames recovered\n", frames, countFrames(healthy),
                countFrames(rig.work("audio.aac"), "a"));
    RecordProperty("frames", frames);
    EXPECT_GT(frames, 0);
}

// Random damage to a real sample and a real damaged file never crashes, hangs or runs away.
// The media tool hidden from the program while it lives: the decode check that the cut
// starts beside a container would otherwise start the tool in every round, for a mux the
// fakes never run. Tests' own tools (ffprobe) are not run meanwhile.
class MediaToolHidden {
public:
    MediaToolHidden() : path_(qgetenv("PATH")) { qputenv("PATH", QByteArray("/nonexistent")); }
    ~MediaToolHidden() { qputenv("PATH", path_); }
    MediaToolHidden(const MediaToolHidden&) = delete;
    MediaToolHidden& operator=(const MediaToolHidden&) = delete;

private:
    QByteArray path_;
};

TEST(StreamPath, SurvivesRandomDamage) {
    const QByteArray sample = readAll(media("sp_h264_short_b.mp4"));
    const QByteArray damaged = readAll(media("sp_h264_aac_a.mp4")).left(32 * 1024);
    const int moov = find(sample, "moov") - 4;
    ASSERT_GT(moov, 0);
    {
        MediaToolHidden hidden;
        ASSERT_TRUE(platform::mediaToolPath().isEmpty());
    }
    std::mt19937 rng(12345);
    // Rounds with the sample walk its damaged index and cut the damaged data; without it
    // only the damaged file's top-level boxes are walked (it has no index left), so fewer
    // of those repeat that short path.
    constexpr int kRuns = 2000;
    const QString dir = scratchDir();
    const QString samplePath = dir + "/sample.mp4", damagedPath = dir + "/damaged.mp4";
    QElapsedTimer timer;
    timer.start();
    int rounds = 0;
    for (int i = 0; i < kRuns; ++i) {
        QByteArray s = sample, d = damaged;
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            // Mostly the index, where lengths and counts drive the walks.
            const int at = rng() % 4 ? moov + int(rng() % uint32_t(sample.size() - moov)) : int(rng() % uint32_t(sample.size()));
            s[at] = char(rng() % 3 ? rng() : (rng() % 2 ? 0xFF : 0x00));
            d[int(rng() % uint32_t(d.size()))] = char(rng());
        }
        const bool withSample = i % 4 != 0;
        if (!withSample && i % 20 != 0)
            continue;
        ++rounds;
        ASSERT_TRUE(writeAll(samplePath, s));
        ASSERT_TRUE(writeAll(damagedPath, d));
        Rig rig(damagedPath, withSample ? samplePath : QString(), i % 2, dir);
        {
            MediaToolHidden hidden;
            rig.run(i % 3 == 0);
        }
        EXPECT_LE(rig.calls.size(), 1u);
        EXPECT_EQ(aacStream, nullptr);
    }
    std::printf("%d damaged runs in %lld ms\n", rounds, static_cast<long long>(timer.elapsed()));
}

// Every path that learns from a sample reads its sound through one reader: the stream path
// (the rate and channels of its ADTS headers, the frame starts it cuts by) and the MPEG-4 and
// Motion-JPEG scanners (the configuration in the sound description the probe copied, and for
// MPEG-4 the frame starts). For one sample they all read the same, and what ffprobe reads.
TEST(SampleSound, EveryPathReadsTheSameSound) {
    struct Row {
        const char* sample;  // a recipe, or a fixture when it names a folder
        bool hevc;
    };
    const Row rows[] = {
        {"sp_h264_aac_b.mp4", false},                  // 48 kHz stereo
        {"sp_x264_cavlc_b.mp4", false},                // 44.1 kHz mono
        {"sp_h264_aac96k_b.mp4", false},               // 96 kHz: more than the entry's 16-bit rate holds
        {"sp_hevc_aac_b.mp4", true},
        {"mpeg4_aac_sample.3gp", false},               // 16 kHz mono in 3GPP
        {"mjpeg_aac_sample.mov", false},               // QuickTime
        {"video/apple-iphone-6-with-gps.mov", false},  // a version 1 entry, its esds inside 'wave'
        {"video/gopro-hero5-karma.mp4", false},        // timecode and telemetry tracks beside
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.sample);
        stopFlag = false;  // a repair thread's end stops its run
        const QString name = QString::fromLatin1(row.sample);
        const QString sample = name.contains('/') ? fixture(name) : media(name);
        ASSERT_FALSE(sample.isEmpty());
        ASSERT_EQ(streamValue(sample, "a", "profile"), "LC");
        const int rate = streamValue(sample, "a", "sample_rate").toInt();
        const int channels = streamValue(sample, "a", "channels").toInt();

        ByteReader in(sample);
        const sampletracks::Movie movie = sampletracks::readFile(in);
        const sampletracks::Track* sound = movie.first(sampletracks::Kind::Sound);
        ASSERT_NE(sound, nullptr);
        EXPECT_EQ(sound->entryType, "mp4a");
        EXPECT_EQ(sound->aac.objectType, 2);
        EXPECT_EQ(sound->aac.sampleRate, rate);
        EXPECT_EQ(sound->aac.channels, channels);
        EXPECT_TRUE(sound->aac.cutsAsLowComplexity());
        const std::vector<uint32_t> keys = sampletracks::soundFrameKeys(in, *sound, sound->aac.channels);
        EXPECT_FALSE(keys.empty());

        // The frame scanners: the sound description as the sample's probe copied it.
        {
            QVideoRepairThread t;
            mp4test::prepareFile(t, sample);
            ASSERT_TRUE(mp4test::readSample(t, sample));
            const sampletracks::AacConfig scanned = sampletracks::aacConfigOfDescription(t.mp4.soundStsdCopy);
            EXPECT_EQ(scanned.objectType, sound->aac.objectType);
            EXPECT_EQ(scanned.sampleRate, rate);
            EXPECT_EQ(scanned.channels, channels);
        }

        // The stream path, repairing the sample's own media data with the sample.
        Rig rig(damagedCopy(sample), sample, true);
        {
            const MediaToolHidden hidden;  // no mux runs: the cut's decode check has nothing to check
            rig.run(row.hevc);
        }
        EXPECT_EQ(audioSampleRate, rate);
        EXPECT_EQ(audioChannelCount, channels);
        EXPECT_EQ(rig.t->stream.audioFrameKeys, keys);
    }
}

// The configurations of the AAC family as ISO/IEC 14496-3 lays them out: escaped rates and
// object types, SBR or PS signalled ahead of the core whose blocks the frames hold, and the
// general audio config's flag of short (960-sample) frames.
TEST(SampleSound, ReadsEveryFormOfTheAudioConfig) {
    struct Case {
        const char* hex;
        int type, core, rate, channels, extension;
        bool cuttable;
        int frameLength = 1024;
    };
    const Case cases[] = {
        {"1210", 2, 2, 44100, 2, 0, true},
        {"1214", 2, 2, 44100, 2, 0, true, 960},
        {"1780562210", 2, 2, 44100, 2, 0, true},   // the rate escaped into 24 bits
        {"2B118800", 5, 2, 24000, 2, 48000, true},  // HE-AAC: SBR at twice the core's rate
        {"2B118A00", 5, 2, 24000, 2, 48000, true, 960},
        {"EB098800", 29, 2, 24000, 1, 48000, true}, // HE-AAC v2: parametric stereo from one channel
        {"F94640", 42, 42, 48000, 2, 0, false},     // an escaped object type: no LC blocks
        {"1688", 2, 2, 0, 1, 0, false},             // a reserved rate index
        {"12", 0, 0, 0, 0, 0, false},               // too short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.hex);
        const QByteArray b = QByteArray::fromHex(c.hex);
        const sampletracks::AacConfig a =
            sampletracks::parseAudioSpecificConfig(reinterpret_cast<const uint8_t*>(b.constData()), size_t(b.size()));
        EXPECT_EQ(a.objectType, c.type);
        EXPECT_EQ(a.coreObjectType, c.core);
        EXPECT_EQ(a.sampleRate, c.rate);
        EXPECT_EQ(a.channels, c.channels);
        EXPECT_EQ(a.extensionRate, c.extension);
        EXPECT_EQ(a.cutsAsLowComplexity(), c.cuttable);
        EXPECT_EQ(a.frameLength, c.frameLength);
    }
}
