#include "common/byte_reader.h"
#include "common/output_file.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/media_reader.h"
#include "video/engine/avi_rebuild.h"
#include "video/engine/media_tool.h"
#include "video/engine/tests/real_file_table.h"
#include "video/engine/tests/repair_job.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSignalSpy>
#include <algorithm>
#include <cstring>
#include <functional>
#include <gtest/gtest.h>
#include <random>

using namespace testsupport;

namespace {

uint32_t le32(const QByteArray& b, int pos) {
    auto u = [&](int i) { return uint32_t(uint8_t(b[pos + i])); };
    return u(0) | u(1) << 8 | u(2) << 16 | u(3) << 24;
}

struct Chunk {
    int offset;
    QByteArray id;
    uint32_t size;
};

// The data chunks of a healthy file's movi list, in file order.
std::vector<Chunk> moviChunks(const QByteArray& file) {
    std::vector<Chunk> chunks;
    const int movi = file.indexOf("movi");
    const int end = movi - 8 + 8 + int(le32(file, movi - 4));
    for (int p = movi + 4; p + 8 <= end && p + 8 <= file.size();) {
        const uint32_t size = le32(file, p + 4);
        chunks.push_back({p, file.mid(p, 4), size});
        p += 8 + int(size + (size & 1));
    }
    return chunks;
}

// The chunk of that id in the middle of the healthy file's movi list, of those there are.
Chunk middleChunk(const QByteArray& file, const char* id, size_t* count) {
    std::vector<Chunk> found;
    for (const Chunk& chunk : moviChunks(file))
        if (chunk.id == id)
            found.push_back(chunk);
    *count = found.size();
    return found.empty() ? Chunk{} : found[found.size() / 2];
}

int countChunks(const std::vector<Chunk>& chunks, const char* id) {
    return int(std::count_if(chunks.begin(), chunks.end(), [id](const Chunk& c) { return c.id == id; }));
}

bool repair(RepairJob& job, bool withSample) {
    const int64_t size = job.thread->damagedFile.size();
    const bool hasAudio = job.damagedHolds("01wb", size / 10);
    return withSample ? RepairAviWithReference(*job, hasAudio) : RepairAvi(*job, hasAudio);
}

QString damagedCopy(const QString& source) {
    const QString path = scratchDir() + QLatin1Char('/') + QFileInfo(source).fileName();
    EXPECT_TRUE(copyFile(source, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

struct AviCase {
    const char* name;
    bool ffmpegMade;  // else the camera MJPEG fixture
    bool withSample;
    std::function<void(const QString& path, const QByteArray& healthy)> damage;
};

}  // namespace

// A damaged AVI is rebuilt into a file that decodes and carries every intact chunk.
TEST(AviRebuild, RebuildsDamagedFilesThatDecode) {
    const std::vector<AviCase> cases = {
        {"index cut off", true, false,
         [](const QString& p, const QByteArray& b) { truncateFile(p, b.lastIndexOf("idx1")); }},
        {"garbage inside movi", true, false,
         [](const QString& p, const QByteArray& b) {
             const auto chunks = moviChunks(b);
             insertBytes(p, chunks[chunks.size() / 2].offset, garbage(3000, 7));
         }},
        {"header zeroed, sample given", true, true,
         [](const QString& p, const QByteArray& b) { zeroRange(p, 0, b.indexOf("movi") + 4); }},
        {"camera MJPEG, index removed", false, false,
         [](const QString& p, const QByteArray& b) {
             const int idx = b.lastIndexOf("idx1");
             removeRange(p, idx, 8 + le32(b, idx + 4));
         }},
    };
    for (const AviCase& c : cases) {
        SCOPED_TRACE(c.name);
        const QString healthy =
            c.ffmpegMade ? media("divx_pcm.avi") : fixture("video/mjpeg-pcm-100-0306.avi");
        const QByteArray bytes = readAll(healthy);
        const auto chunks = moviChunks(bytes);
        const QString damaged = damagedCopy(healthy);
        c.damage(damaged, bytes);
        const QByteArray damagedHash = fileHash(damaged);
        const QString sample = c.withSample ? media("divx_pcm_sample.avi") : QString();
        const QByteArray sampleHash = c.withSample ? fileHash(sample) : QByteArray();

        RepairJob job(damaged, sample);
        ASSERT_TRUE(repair(job, c.withSample));
        job.thread->damagedFile.close();

        QString errors;
        EXPECT_TRUE(decodesCleanly(job.output, &errors)) << errors.toStdString();
        EXPECT_EQ(countPackets(job.output, "v"), countChunks(chunks, "00dc"));
        const QByteArray out = readAll(job.output);
        EXPECT_EQ(le32(out, 48), uint32_t(countChunks(chunks, "00dc")));  // avih total frames
        EXPECT_EQ(streamValue(job.output, "a", "codec_name"), "pcm_s16le");
        EXPECT_TRUE(repairedVideoPaths.contains(job.output));
        EXPECT_FALSE(QFile::exists(job.thread->workFolder + "/Index.avi"));
        EXPECT_EQ(fileHash(damaged), damagedHash);
        if (c.withSample) {
            EXPECT_EQ(fileHash(sample), sampleHash);
            EXPECT_FALSE(job.thread->referenceFile.isOpen());
        }
    }
}

// Audio stream list first, through the driver: the header scan must go on to the video
// list, and the chunks, named "00wb" and "01dc" in such a file, are found and renamed for
// the rebuilt header (video stream 0, audio stream 1).
TEST(AviRebuild, AudioStreamListFirst) {
    const QString healthy = media("divx_pcm_audio_first.avi");
    const QByteArray bytes = readAll(healthy);
    const auto chunks = moviChunks(bytes);
    ASSERT_GT(countChunks(chunks, "00wb"), 0);
    const QString damaged = damagedCopy(healthy);
    ASSERT_TRUE(truncateFile(damaged, bytes.lastIndexOf("idx1")));

    stopFlag = false;
    repairedVideoPaths.clear();
    QStringList reports;
    {
        QVideoRepairThread t;
        QObject::connect(&t, &QVideoRepairThread::WriteAVIFileStatus,
                         [&reports](bool ok, QString name) { reports << name + (ok ? ":true" : ":false"); });
        t.StartProcess({damaged}, 0);
        ASSERT_TRUE(t.wait(120000)) << "the run did not end within two minutes";
    }
    stopFlag = false;
    EXPECT_EQ(reports, QStringList{QFileInfo(damaged).fileName() + ":true"});
    ASSERT_EQ(repairedVideoPaths.size(), 1);
    const QString out = repairedVideoPaths.front();
    QString errors;
    EXPECT_TRUE(decodesCleanly(out, &errors)) << errors.toStdString();
    EXPECT_EQ(countPackets(out, "v"), countChunks(chunks, "01dc"));
    EXPECT_EQ(countPackets(out, "a"), countChunks(chunks, "00wb"));
    EXPECT_NEAR(duration(out, "a"), duration(healthy, "a"), 0.05);
}

namespace {

void put32(QByteArray& b, int pos, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[pos + i] = char(v >> (8 * i));
}

QString writeDamaged(const QByteArray& bytes, const QString& name = "damaged.avi") {
    const QString path = scratchDir() + QLatin1Char('/') + name;
    EXPECT_TRUE(writeAll(path, bytes));
    return path;
}

}  // namespace

// Stream headers whose format chunks cannot be believed fail the file cleanly: no output,
// nothing listed.
TEST(AviRebuild, RejectsUnbelievableFormatChunks) {
    const QByteArray camera = readAll(fixture("video/mjpeg-pcm-100-0306.avi"));
    const int videoStrf = camera.indexOf("strf");
    const int audioStrf = camera.indexOf("strf", videoStrf + 4);
    struct Case {
        const char* name;
        QByteArray bytes;
    };
    std::vector<Case> cases;
    QByteArray b = camera;
    put32(b, videoStrf + 4, 0xFFFFFFF0u);  // would wrap the header sizes and read gigabytes
    cases.push_back({"video format size past the end", b});
    b = camera;
    put32(b, audioStrf + 4, 0x00100000u);
    cases.push_back({"audio format size past the end", b});
    b = camera;
    b.replace(audioStrf + 8 + int(le32(camera, audioStrf + 4)), 4, QByteArray("\x01\xF2\x03\x84", 4));
    cases.push_back({"no chunk id after the audio format", b});
    b = camera;
    put32(b, videoStrf + 4, 12);
    cases.push_back({"video format shorter than a bitmap header", b});
    // A stream list whose format chunk runs exactly to the end of the file: the zeros read
    // past the end are no chunk id.
    QByteArray tail = camera.mid(camera.indexOf("strlstrh"), videoStrf + 8 - camera.indexOf("strlstrh"));
    put32(tail, tail.size() - 4, 1000);
    tail.append(QByteArray(1000, '\x11'));
    cases.push_back({"format chunk ending at the end of the file", tail});

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RepairJob job(writeDamaged(c.bytes));
        const bool hasAudio = c.bytes.left(c.bytes.size() / 10).contains("01wb");
        EXPECT_FALSE(RepairAvi(*job, hasAudio));
        EXPECT_FALSE(QFile::exists(job.output));
        EXPECT_TRUE(repairedVideoPaths.isEmpty());
    }
}

// Sizes past what a 32-bit RIFF can hold end the rebuild before anything is written.
TEST(AviRebuild, RefusesRiffPastFourGigabytes) {
    RepairJob job(media("divx_pcm.avi"));
    AviHeaderInfo info;
    info.videoFormatSize = 40;
    AviChunkTotals totals;
    totals.videoChunkCount = 1000;
    totals.moviSize = 0xFFFFF000u;
    testsupport::writeAll(job.thread->workFolder + "/Index.avi", QByteArray(16000, '\0'));
    EXPECT_FALSE(RebuildAvi(*job, info, totals, false, true, true, true, true));
    EXPECT_FALSE(QFile::exists(job.output));
    EXPECT_FALSE(QFile::exists(job.thread->workFolder + "/Index.avi"));
    EXPECT_TRUE(repairedVideoPaths.isEmpty());
}

// The key flags of the index's pictures that hold data (an empty chunk repeats the one before).
QList<bool> pictureKeyFlags(const QByteArray& file) {
    QList<bool> flags;
    const int idx = file.lastIndexOf("idx1");
    for (uint32_t e = 0; idx > 0 && e < le32(file, idx + 4) / 16; ++e) {
        const int at = idx + 8 + int(e) * 16;
        if (file.mid(at, 4) == "00dc" && le32(file, at + 12) > 0)
            flags << (le32(file, at + 4) & 0x10);
    }
    return flags;
}

// The rebuilt index flags the pictures that stand alone, as the encoder's index did (the
// intra-coded MPEG-4 pictures, the IDR pictures of H.264, every MJPEG picture), and every
// sound chunk;
// the byte scans report progress at a rate the window can take.
TEST(AviRebuild, IndexFlagsTheKeyPicturesAndThrottlesProgress) {
    for (const char* name : {"divx_pcm.avi", "h264_aac.avi", "avc1_aac.avi", "mjpeg"}) {
        SCOPED_TRACE(name);
        const QString healthy = std::strcmp(name, "mjpeg") == 0 ? fixture("video/mjpeg-pcm-100-0306.avi") : media(name);
        const QByteArray original = readAll(healthy);
        // Without its index, the rebuild must find the key pictures in the chunks.
        const QString damaged = writeDamaged(original.left(original.lastIndexOf("idx1")), "flags.avi");
        RepairJob job(damaged);
        QSignalSpy progress(job.thread.get(), &QVideoRepairThread::setProgressvalue);
        ASSERT_TRUE(RepairAvi(*job, true));
        EXPECT_LT(progress.count(), 1000);  // against some 200,000 examined positions

        const QByteArray out = readAll(job.output);
        const int idx = out.lastIndexOf("idx1");
        ASSERT_GT(idx, 0);
        for (uint32_t e = 0; e < le32(out, idx + 4) / 16; ++e) {
            // Each entry points at its chunk, counted from the movi type code; sound is flagged.
            const int at = idx + 8 + int(e) * 16;
            EXPECT_EQ(out.mid(out.indexOf("movi") + int(le32(out, at + 8)), 4), out.mid(at, 4));
            if (out.mid(at, 4) == "01wb") {
                EXPECT_EQ(le32(out, at + 4), 0x10u);
            }
        }
        const QList<bool> flags = pictureKeyFlags(out);
        EXPECT_EQ(flags, pictureKeyFlags(original));
        EXPECT_GT(flags.count(false), std::strcmp(name, "mjpeg") == 0 ? -1 : 0);
    }
}

// Thousands of random mutations of a real file: no crash, no hang, no unbounded output.
TEST(AviRebuild, SurvivesRandomMutations) {
    const QByteArray healthy = readAll(media("divx_pcm_tiny.avi"));
    ASSERT_FALSE(healthy.isEmpty());
    std::mt19937 rng(20261214);
    const QString path = scratchDir() + "/mutated.avi";
    RepairJob job(media("divx_pcm_tiny.avi"));
    for (int round = 0; round < 2000; ++round) {
        QByteArray b = healthy;
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            const int pos = int(rng() % uint32_t(b.size()));
            switch (rng() % 4) {
            case 0: b[pos] = char(rng()); break;
            case 1: if (pos + 4 <= b.size()) put32(b, pos, rng()); break;  // a size field gone wild
            case 2: b.truncate(pos); break;
            default: b.insert(pos, garbage(int(rng() % 64), rng())); break;
            }
            if (b.isEmpty())
                b = healthy.left(1);
        }
        ASSERT_TRUE(writeAll(path, b));
        job.load(path, QString(), 64 * 1024);
        if (RepairAvi(*job, rng() % 2)) {
            EXPECT_LE(QFileInfo(job.output).size(), 4 * b.size() + 1024);
        }
    }
}

// Through the driver an AVI counts as repaired only when a picture of it decodes: chunks
// found by their ids may hold nothing a player can show, and such an output goes. The one
// kept is a cut file's, whose rebuild a player sees (its index back).
TEST(AviRebuild, ThroughTheDriverAnOutputWithoutAPictureIsNoRepair) {
    const QString source = fixture("video/mjpeg-pcm-100-0306.avi");
    ASSERT_FALSE(source.isEmpty());
    const QByteArray healthy = readAll(source);
    struct Case {
        const char* name;
        bool destroyFrames;  // every picture chunk's data zeroed, its header kept
        bool repaired;
    };
    for (const Case& c : {Case{"cut.avi", false, true}, Case{"frames-destroyed.avi", true, false}}) {
        SCOPED_TRACE(c.name);
        QByteArray bytes = healthy;
        int frames = 0;
        for (const Chunk& chunk : moviChunks(healthy)) {
            if (c.destroyFrames && chunk.id == "00dc") {
                bytes.replace(chunk.offset + 8, int(chunk.size), QByteArray(int(chunk.size), '\0'));
                ++frames;
            }
        }
        EXPECT_EQ(c.destroyFrames ? 41 : 0, frames);
        if (!c.destroyFrames)
            bytes.truncate(bytes.size() * 7 / 10);
        const QString damaged = scratchDir() + QLatin1Char('/') + QLatin1String(c.name);
        ASSERT_TRUE(writeAll(damaged, bytes));
        const realfiles::DriverRun r =
            realfiles::repairThroughDriver(damaged, QString(), scratchDir() + QStringLiteral("/dest"));
        EXPECT_EQ(1, r.statusReports());
        EXPECT_EQ(c.repaired, r.repaired);
        EXPECT_EQ(c.repaired, QFileInfo::exists(r.output));
        if (c.repaired) {
            EXPECT_EQ("", decodeErrors(r.output).toStdString());
        }
    }
}

// An AAC frame whose last bytes the damage overwrote (with zeros, or with anything) no
// longer parses to its own end: it is left out and counted, and the sound decodes
// without a word from the decoder, one frame shorter.
TEST(AviRebuild, SoundFrameTheDamageBrokeIsLeftOutAndCounted) {
    const QString source = media("h264_aac.avi");
    ASSERT_FALSE(source.isEmpty());
    const QByteArray healthy = readAll(source);
    size_t soundChunks = 0;
    const Chunk broken = middleChunk(healthy, "01wb", &soundChunks);
    ASSERT_GT(soundChunks, 100u);
    ASSERT_GT(broken.size, 24u);
    for (const char fill : {'\0', '\x55'}) {
        SCOPED_TRACE(int(fill));
        QByteArray bytes = healthy;
        bytes.replace(broken.offset + 8 + int(broken.size) - 12, 12, QByteArray(12, fill));
        const QString damaged = scratchDir() + QStringLiteral("/broken-sound.avi");
        ASSERT_TRUE(writeAll(damaged, bytes));
        const realfiles::DriverRun r =
            realfiles::repairThroughDriver(damaged, QString(), scratchDir() + QStringLiteral("/dest"));
        ASSERT_TRUE(r.repaired);
        EXPECT_EQ(1u, r.soundFramesLeftOut);
        EXPECT_EQ(uint64_t(broken.size) + 8 + (broken.size & 1), r.soundBytesLeftOut);
        EXPECT_EQ(0u, r.picturesLeftOut);
        EXPECT_EQ("", decodeErrors(r.output).toStdString());
        EXPECT_EQ(countPackets(r.output, "a"), countPackets(source, "a") - 1);
    }
}

// A picture is left out for a run of 64 zeros inside it, wherever the run lies (at the
// chunk's ends, across the places the search reads, across the reader's window), and kept
// for a run of 63.
TEST(AviRebuild, APictureWithSixtyFourZerosInARowIsLeftOut) {
    const QString source = media("h264_aac.avi");
    ASSERT_FALSE(source.isEmpty());
    const QByteArray healthy = readAll(source);
    size_t pictures = 0;
    const Chunk hit = middleChunk(healthy, "00dc", &pictures);
    ASSERT_GT(pictures, 10u);
    ASSERT_GT(hit.size, 400u);
    const QString damaged = scratchDir() + QStringLiteral("/zero-run.avi");
    for (const size_t window : {size_t(256), ByteReader::kDefaultWindow}) {
        for (const int at : {0, 1, 62, 63, 64, 65, 127, 200, int(hit.size) - 64}) {
            for (const int run : {63, 64}) {
                SCOPED_TRACE(QStringLiteral("window %1, %2 zeros at %3").arg(window).arg(run).arg(at).toStdString());
                QByteArray bytes = healthy;
                const int data = hit.offset + 8;
                bytes.replace(data + at, run, QByteArray(run, '\0'));
                // The run is exactly this long: the picture's own bytes beside it are no zeros.
                if (at > 0)
                    bytes[data + at - 1] = '\x55';
                if (at + run < int(hit.size))
                    bytes[data + at + run] = '\x55';
                ASSERT_TRUE(writeAll(damaged, bytes));
                RepairJob job(damaged);
                job.load(damaged, QString(), window);
                ASSERT_TRUE(repair(job, false));
                EXPECT_EQ(run == 64 ? 1u : 0u, job.thread->containerLeftOut.pictures);
            }
        }
    }
}

// What the rebuild counts of what it wrote is what a player reads of the output, so the
// driver need not read the output again: the pictures (an empty chunk is none) and their
// pace always, AAC frames and their length; sound a player cuts its own way is not counted.
TEST(AviRebuild, CountsWhatItWroteAsAPlayerReadsIt) {
    struct Case {
        const char* name;
        const char* recording;  // a recipe's file or a shared fixture ("video/…")
        bool soundCounted;
        std::function<void(const QString& path, const QByteArray& healthy)> damage;
        bool cut;
    };
    const auto cut = [](const QString& p, const QByteArray& b) { truncateFile(p, b.size() * 7 / 10); };
    const auto zeroed = [](const QString& p, const QByteArray& b) { zeroRange(p, b.size() / 2, 20000); };
    const std::vector<Case> cases = {
        {"H.264 and AAC, cut", "h264_aac.avi", true, cut, true},
        {"H.264 and AAC, zeroed in the middle", "h264_aac.avi", true, zeroed, false},
        {"avc1 H.264 remuxed from an MP4 and AAC, cut", "avc1_aac.avi", true, cut, true},
        {"avc1 H.264 remuxed from an MP4 and AAC, zeroed in the middle", "avc1_aac.avi", true, zeroed, false},
        {"empty chunks for skipped pictures, cut", "mpeg4_skipped_pictures.avi", true, cut, true},
        {"MPEG-4 and PCM, cut", "divx_pcm.avi", false, cut, true},
        {"camera MJPEG and PCM, cut", "video/mjpeg-pcm-100-0306.avi", false, cut, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.recording);
        const QString healthy = name.startsWith(QLatin1String("video/")) ? fixture(name) : media(name);
        ASSERT_FALSE(healthy.isEmpty());
        const QString damaged = damagedCopy(healthy);
        c.damage(damaged, readAll(healthy));
        RepairJob job(damaged);
        ASSERT_TRUE(repair(job, false));
        job.thread->damagedFile.close();
        const MediaCounts own = job.thread->containerWritten;
        const MediaCounts read = readMedia(job.output).counts;
        ASSERT_GT(read.pictures, 0);
        if (c.cut) {
            // A cut costs nothing before it: every picture the remux keeps but the torn last one.
            EXPECT_EQ("", decodeErrors(job.output).toStdString());
            const QString remux = scratchDir() + QStringLiteral("/remux-") + QFileInfo(damaged).fileName();
            ASSERT_EQ(0,
                      runTool("ffmpeg", {"-nostdin", "-v", "quiet", "-y", "-i", damaged, "-c", "copy", remux}).exitCode);
            EXPECT_GE(read.pictures + 1, countFrames(remux, "v"));
        }
        EXPECT_EQ(own.pictures, read.pictures);
        EXPECT_NEAR(own.pictureSeconds, read.pictureSeconds, 1e-9);
        ASSERT_GT(read.soundFrames, 0);
        if (c.soundCounted) {
            EXPECT_EQ(own.soundFrames, read.soundFrames);
            EXPECT_NEAR(own.soundFrameSeconds, read.soundFrameSeconds, 1e-9);
        } else {
            EXPECT_EQ(own.soundFrames, -1);
            EXPECT_EQ(own.soundFrameSeconds, 0);
        }
    }
}

namespace {

// The healthy file with every chunk of its movi list followed by `padding` zero bytes,
// and `emptyPictures` empty picture chunks after the first third of its chunks.
QByteArray rewrittenMovi(const QByteArray& healthy, int padding, int emptyPictures) {
    const std::vector<Chunk> chunks = moviChunks(healthy);
    const int movi = healthy.indexOf("movi");
    const int end = movi - 8 + 8 + int(le32(healthy, movi - 4));
    QByteArray body;
    for (size_t k = 0; k < chunks.size(); ++k) {
        if (k == chunks.size() / 3)
            for (int e = 0; e < emptyPictures; ++e)
                body.append("00dc\0\0\0\0", 8);
        const Chunk& c = chunks[k];
        body.append(healthy.mid(c.offset, 8 + int(c.size + (c.size & 1)))).append(QByteArray(padding, '\0'));
    }
    return healthy.left(movi + 4) + body + healthy.mid(end);
}

struct PastDamageRow {
    const char* name;
    const char* source;  // a recipe, or a fixture under video/
    std::function<bool(const QString& path, const QByteArray& healthy)> damage;
    bool wholeRecording;  // every picture and sound frame is still there and none is marked lost
    bool toTheEnd;        // the output plays as long as the remux of the damaged file
};

}  // namespace

// A rebuild goes on past what the damage took as a plain remux of the damaged file does, with
// the sound beside the pictures, and neither loses nor invents pictures where chunks stand
// apart: zero padding between chunks, a flood of empty picture chunks.
TEST(AviRebuild, GoesOnPastTheDamageWithTheSound) {
    const auto middleZeroed = [](const QString& p, const QByteArray& b) {
        return zeroRange(p, b.size() / 2 - 32 * 1024, 64 * 1024);
    };
    const auto headZeroed = [](const QString& p, const QByteArray&) { return zeroRange(p, 0, 64 * 1024); };
    const auto padded = [](const QString& p, const QByteArray& b) { return writeAll(p, rewrittenMovi(b, 64, 0)); };
    const auto flooded = [](const QString& p, const QByteArray& b) {
        return writeAll(p, rewrittenMovi(b, 0, 100000));
    };
    const std::vector<PastDamageRow> rows = {
        {"screen capture with PCM, 64 KiB zeroed in the middle", "zmbv_pcm.avi", middleZeroed, false, true},
        {"H.264 and AAC, head zeroed", "h264_aac.avi", headZeroed, false, false},
        {"camera MJPEG and PCM, 64 zero bytes after every chunk", "mjpeg-pcm-100-0306.avi", padded, true, true},
        {"camera MJPEG and PCM, 100,000 empty picture chunks", "mjpeg-pcm-100-0306.avi", flooded, true, true},
    };
    for (const PastDamageRow& row : rows) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.source);
        const QString original = name.startsWith("mjpeg") ? fixture("video/" + name) : media(name);
        ASSERT_FALSE(original.isEmpty());
        const QByteArray healthy = readAll(original);
        const QString damaged = scratchDir() + QStringLiteral("/damaged-") + name;
        ASSERT_TRUE(copyFile(original, damaged));
        ASSERT_TRUE(row.damage(damaged, healthy));
        const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, QString(), scratchDir() + "/dest");
        ASSERT_TRUE(r.repaired);
        EXPECT_EQ("", decodeErrors(r.output).toStdString());
        const int pictures = countFrames(r.output, "v"), sound = countFrames(r.output, "a");
        const int originalPictures = countFrames(original, "v"), originalSound = countFrames(original, "a");
        EXPECT_LE(pictures, originalPictures);
        EXPECT_LE(sound, originalSound);
        EXPECT_LE(duration(r.output), duration(original) + 0.1);
        const realfiles::SoundTracks remuxed = realfiles::remuxSoundTracks(damaged, scratchDir());
        EXPECT_GE(sound, remuxed.frames.value(0, 0));
        // The zeros took a tenth of the clip at most: the sound around them stays.
        EXPECT_GE(sound, originalSound * 8 / 10);
        if (row.toTheEnd) {
            const QString remux = scratchDir() + QStringLiteral("/remux-") + name;
            ASSERT_EQ(0, runTool("ffmpeg", {"-nostdin", "-v", "quiet", "-y", "-i", damaged, "-c", "copy", remux}).exitCode);
            EXPECT_GE(duration(r.output), duration(remux) - 0.2);
        }
        if (row.wholeRecording) {
            EXPECT_EQ(originalPictures, pictures);
            EXPECT_EQ(originalSound, sound);
            EXPECT_EQ(0u, r.picturesLeftOut);
            EXPECT_EQ(0u, r.soundFramesLeftOut);
        }
    }
}

// A file whose header list is gone gets stand-in stream lists from its chunks, built in
// memory: a work folder where no work file can be written under their old name costs
// nothing, and the rebuild, not another route, repairs it.
TEST(AviRebuild, AHeaderlessFileNeedsNoWorkFileForItsStandInHeader) {
    const QString original = media("h264_aac.avi");
    ASSERT_FALSE(original.isEmpty());
    const QString damaged = scratchDir() + QStringLiteral("/headless.avi");
    ASSERT_TRUE(copyFile(original, damaged));
    ASSERT_TRUE(zeroRange(damaged, 0, 64 * 1024));
    RepairJob job(damaged);
    ASSERT_TRUE(QDir().mkpath(job.thread->workFolder + QStringLiteral("/StreamLists.avih")));
    ASSERT_TRUE(RepairAvi(*job, true));
    EXPECT_EQ("", decodeErrors(job.output).toStdString());
    EXPECT_GT(countFrames(job.output, "v"), 0);
    EXPECT_GT(countFrames(job.output, "a"), 0);
}

// An AVI remuxed from an MP4 (avc1, its units behind lengths of 4, 2 or 1 bytes) whose
// header list, avcC and all, is gone: the key pictures carry their parameter sets behind
// those lengths, so the stand-in header finds them there and gives the stream an avcC of
// its own parameter sets. It decodes cleanly with its stated picture size and its sound.
TEST(AviRebuild, AHeaderlessAvc1FileFindsItsPicturesBehindLengths) {
    const QString mp4 = media("avc1_inband_small_units_aac.mp4");
    ASSERT_FALSE(mp4.isEmpty());
    for (const int lengthSize : {4, 2, 1}) {
        SCOPED_TRACE(lengthSize);
        const QString reframed = scratchDir() + QStringLiteral("/reframed.mp4");
        ASSERT_TRUE(copyFile(mp4, reframed));
        ASSERT_TRUE(lengthSize == 4 || setNalLengthSize(reframed, lengthSize));
        const QString original = scratchDir() + QStringLiteral("/avc1.avi");
        ASSERT_EQ(0, runTool("ffmpeg", {"-nostdin", "-v", "error", "-y", "-i", reframed, "-c", "copy", "-f", "avi", original})
                         .exitCode);
        ASSERT_EQ("avc1", streamValue(original, "v", "codec_tag_string").toStdString());
        const QString damaged = scratchDir() + QStringLiteral("/headless-avc1.avi");
        ASSERT_TRUE(copyFile(original, damaged));
        ASSERT_TRUE(zeroRange(damaged, 0, 32 * 1024));
        RepairJob job(damaged);
        ASSERT_TRUE(RepairAvi(*job, true));
        EXPECT_EQ("", decodeErrors(job.output).toStdString());
        EXPECT_EQ(320, streamValue(job.output, "v", "width").toInt());
        EXPECT_GE(countFrames(job.output, "v"), countFrames(original, "v") * 6 / 10);
        EXPECT_GT(countFrames(job.output, "a"), 0);
    }
}

namespace {

QByteArray le32Bytes(uint32_t v) {
    QByteArray b(4, '\0');
    for (int i = 0; i < 4; ++i)
        b[i] = char(v >> (8 * i));
    return b;
}
void addToLe32(QByteArray& b, int pos, int n) {
    const QByteArray v = le32Bytes(le32(b, pos) + uint32_t(n));
    b.replace(pos, 4, v);
}

// A chunk an editor writes for itself (Premiere's "Cr8r"), which no player reads.
QByteArray editorChunk() { return QByteArray("Cr8r") + le32Bytes(500) + QByteArray(500, 'x'); }

QByteArray listOf(const QByteArray& body) { return "LIST" + le32Bytes(uint32_t(body.size())) + body; }

// The children of the list whose type stands at `type` that carry one of the ids, whole.
QByteArray childrenOf(const QByteArray& b, int type, std::initializer_list<const char*> ids) {
    QByteArray kept;
    for (int p = type + 4, end = type + int(le32(b, type - 4)); p + 8 <= end;) {
        const uint32_t size = le32(b, p + 4);
        const QByteArray id = b.mid(p, 4);
        const QByteArray chunk = b.mid(p, 8 + int(size + (size & 1)));
        if (id == "LIST" && b.mid(p + 8, 4) == "strl")
            kept += listOf("strl" + childrenOf(b, p + 8, ids));
        else if (std::any_of(ids.begin(), ids.end(), [&id](const char* k) { return id == k; }))
            kept += chunk;
        p += chunk.size();
    }
    return kept;
}

// The file as Premiere lays it out: a header list of the stream headers and formats alone
// (nothing after the last format), its own chunk right behind it, then movi and idx1.
QByteArray premiereLayout(const QByteArray& b, const QByteArray& chunk) {
    const int movi = b.indexOf("movi");
    QByteArray out = "RIFF" + le32Bytes(0) + "AVI " + listOf("hdrl" + childrenOf(b, 20, {"avih", "strh", "strf"})) +
                     chunk + b.mid(movi - 8);
    out.replace(4, 4, le32Bytes(uint32_t(out.size() - 8)));
    return out;
}

// The chunk at the head of the movi list: the list, the file and the index offsets grow.
QByteArray withChunkInMovi(QByteArray b, const QByteArray& chunk) {
    const int movi = b.indexOf("movi");
    b.insert(movi + 4, chunk);
    addToLe32(b, movi - 4, chunk.size());
    addToLe32(b, 4, chunk.size());
    const int idx1 = b.lastIndexOf("idx1");
    for (int e = idx1 + 8; e + 16 <= idx1 + 8 + int(le32(b, idx1 + 4)); e += 16)
        addToLe32(b, e + 8, chunk.size());
    return b;
}

}  // namespace

// Chunks the container does not need (an editor's own behind the header list or in the
// movi list) are stepped over as JUNK is, and a one-second sound chunk larger than any
// picture is sound: undamaged, cut or holed, the rebuild keeps every picture and sound
// chunk that lies whole outside the damage, or says why it wrote nothing.
TEST(AviRebuild, ForeignChunksAndLongSoundChunks) {
    const QByteArray healthy = readAll(media("mjpeg_pcm_long_chunks.avi"));
    ASSERT_FALSE(healthy.isEmpty());
    struct Layout { const char* name; QByteArray bytes; };
    const Layout layouts[] = {{"plain", healthy},
                              {"premiere", premiereLayout(healthy, editorChunk())},
                              {"in-movi", withChunkInMovi(healthy, editorChunk())}};
    enum class Damage { None, Cut, CutShort, Hole };
    for (const Layout& l : layouts) {
        for (const Damage d : {Damage::None, Damage::Cut, Damage::CutShort, Damage::Hole}) {
            const char* damageName = d == Damage::None ? "undamaged" : d == Damage::Hole ? "holed" : d == Damage::Cut ? "cut" : "cut short";
            SCOPED_TRACE(std::string(l.name) + " " + damageName);
            const QString path = scratchDir() + QStringLiteral("/%1.avi").arg(l.name);
            ASSERT_TRUE(writeAll(path, l.bytes));
            ASSERT_EQ(decodeErrors(path).toStdString(), "");
            const int size = l.bytes.size();
            int from = size, to = size;  // the damaged bytes
            if (d == Damage::Cut || d == Damage::CutShort) {
                // Short, a sound chunk takes more than a quarter of what is left.
                from = size * (d == Damage::Cut ? 7 : 3) / 10;
                ASSERT_TRUE(truncateFile(path, from));
            } else if (d == Damage::Hole) {
                from = size / 2;
                to = from + 16 * 1024;
                ASSERT_TRUE(zeroRange(path, from, to - from));
            }
            int pictures = 0, soundChunks = 0;
            for (const Chunk& c : moviChunks(l.bytes))
                if (c.offset + 8 + int(c.size) <= from || c.offset >= to) {
                    pictures += c.id == "00dc";
                    soundChunks += c.id == "01wb";
                }
            const realfiles::DriverRun r = realfiles::repairThroughDriver(path, QString(), scratchDir() + "/dest");
            ASSERT_EQ(1, r.statusReports());
            if (!r.repaired) {
                // Not kept only where a player sees no change: the file plays as it stands,
                // every picture outside the damage with it (a hole in sound alone).
                EXPECT_EQ(r.notRepaired, NotRepairedWhy::NoBetterThanInput);
                EXPECT_NE(d, Damage::Cut) << "a cut file the remux keeps is repaired";
                EXPECT_EQ(decodeErrors(path).toStdString(), "");
                EXPECT_GE(countFrames(path, "v"), pictures);
                continue;
            }
            EXPECT_EQ(decodeErrors(r.output).toStdString(), "");
            EXPECT_EQ(countFrames(r.output, "v"), pictures);
            EXPECT_GE(countPackets(r.output, "a"), soundChunks);
            if (d == Damage::None) {
                EXPECT_EQ(r.picturesLeftOut, 0u);
                EXPECT_EQ(r.soundFramesLeftOut, 0u);
            }
        }
    }
}

// A picture that decodes counts, whatever it shows: black, a flat colour, a box on it, a
// fade from black, a DV still. Undamaged or cut, every whole picture comes back; undamaged,
// none is counted as lost.
TEST(AviRebuild, FlatPicturesArePictures) {
    for (const char* recipe : {"mjpeg_black_start.avi", "mjpeg_blue.avi", "mjpeg_blue_box.avi", "mjpeg_fade.avi",
                               "dv_still.avi"}) {
        const QByteArray healthy = readAll(media(recipe));
        ASSERT_FALSE(healthy.isEmpty()) << recipe;
        for (const bool cut : {false, true}) {
            SCOPED_TRACE(std::string(recipe) + (cut ? " cut" : " undamaged"));
            const QString path = scratchDir() + "/" + recipe;
            ASSERT_TRUE(writeAll(path, cut ? healthy.left(healthy.size() * 7 / 10) : healthy));
            int pictures = 0;
            for (const Chunk& c : moviChunks(healthy))
                pictures += c.id == "00dc" && (!cut || c.offset + 8 + int(c.size) <= healthy.size() * 7 / 10);
            const realfiles::DriverRun r = realfiles::repairThroughDriver(path, QString(), scratchDir() + "/dest");
            ASSERT_EQ(1, r.statusReports());
            if (!r.repaired) {
                EXPECT_FALSE(cut) << "a cut file is repaired";
                EXPECT_EQ(r.notRepaired, NotRepairedWhy::NoBetterThanInput);
                continue;
            }
            EXPECT_EQ(decodeErrors(r.output).toStdString(), "");
            EXPECT_EQ(countFrames(r.output, "v"), pictures);
            if (!cut) {
                EXPECT_EQ(r.picturesLeftOut, 0u);
            }
        }
    }
}

namespace {

// A chunk inserted before the movi chunk at `at` (an offset in the file), with every index
// that points past it moved on: idx1 (relative to movi or to the file), OpenDML's
// per-stream indexes (base offset and entries) and the super index that lists them, and the
// sizes of the lists around it.
QByteArray withChunkInserted(QByteArray b, int at, const QByteArray& chunk) {
    const int n = chunk.size();
    const auto setLe32 = [&b](int pos, uint32_t v) { b.replace(pos, 4, le32Bytes(v)); };
    const auto le64 = [&b](int pos) { return uint64_t(le32(b, pos)) | uint64_t(le32(b, pos + 4)) << 32; };
    const auto setLe64 = [&](int pos, uint64_t v) {
        setLe32(pos, uint32_t(v));
        setLe32(pos + 4, uint32_t(v >> 32));
    };
    const int movi = b.indexOf("movi");
    // Super indexes in the header list: their entries give where each per-stream index stands.
    for (int p = b.indexOf("indx"); p > 0 && p < movi; p = b.indexOf("indx", p + 4)) {
        const uint32_t entries = le32(b, p + 12);
        for (uint32_t e = 0; e < entries && p + 32 + int(e) * 16 + 8 <= b.size(); ++e) {
            const int q = p + 32 + int(e) * 16;
            if (le64(q) > uint64_t(at))
                setLe64(q, le64(q) + uint64_t(n));
        }
    }
    // Per-stream indexes in movi: a base offset and entries relative to it.
    for (const Chunk& c : moviChunks(b)) {
        if (!c.id.startsWith("ix"))
            continue;
        const uint64_t base = le64(c.offset + 20);
        const uint32_t entries = le32(b, c.offset + 12);
        for (uint32_t e = 0; e < entries; ++e) {
            const int q = c.offset + 32 + int(e) * 8;
            if (base + le32(b, q) > uint64_t(at))
                setLe32(q, le32(b, q) + uint32_t(n));
        }
    }
    const int idx1 = b.lastIndexOf("idx1");
    if (idx1 > movi) {
        const uint32_t entries = le32(b, idx1 + 4) / 16;
        const int first = idx1 + 8;
        const bool relative = b.mid(movi + int(le32(b, first + 8)), 4) == b.mid(first, 4);
        for (uint32_t e = 0; e < entries; ++e) {
            const int q = first + int(e) * 16 + 8;
            if (int64_t(le32(b, q)) + (relative ? movi : 0) >= at)
                setLe32(q, le32(b, q) + uint32_t(n));
        }
    }
    setLe32(movi - 4, le32(b, movi - 4) + uint32_t(n));
    setLe32(4, le32(b, 4) + uint32_t(n));
    b.insert(at, chunk);
    return b;
}

}  // namespace

// The CRC-32 of each packet of the first stream of the kind, counted: what a file holds of
// the pictures or sound frames, whole or not.
QMap<QString, int> packetHashes(const QString& path, const QString& kind) {
    const ToolResult r = runTool("ffprobe", {"-v", "error", "-select_streams", kind + ":0", "-show_data_hash", "CRC32",
                                             "-show_entries", "packet=data_hash", "-of", "csv=p=0", path});
    QMap<QString, int> hashes;
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        ++hashes[line.trimmed()];
    return hashes;
}

// Of the packets the remux keeps whole (as the original holds them), how many the output lacks.
int wholePacketsLacking(const QString& output, const QString& remux, const QString& original, const QString& kind) {
    const QMap<QString, int> ours = packetHashes(output, kind), theirs = packetHashes(remux, kind),
                             whole = packetHashes(original, kind);
    int lacking = 0;
    for (auto it = theirs.begin(); it != theirs.end(); ++it)
        if (whole.contains(it.key()))
            lacking += std::max(0, std::min(it.value(), whole[it.key()]) - ours.value(it.key()));
    return lacking;
}

// An AVI whose index survives while its movi list is damaged mid-file (zeroed, chunk
// headers broken, an editor's chunk in the middle): the rebuild keeps every whole picture
// and sound frame "ffmpeg -c copy" of the same damaged file keeps by following the index,
// finding a chunk whose header is broken where the index puts it. (Where a hole cuts into
// a picture, the remux keeps that broken picture, and H.264 decodes the pictures that
// lean on it: the rebuild leaves it out. A screen code's pictures between a hole and the
// next that stands alone would paint over what the hole took: the rebuild holds them as
// empty chunks, the remux keeps them.) An editor's chunk alone changes nothing a player
// sees: that file is not rebuilt, it plays as it is.
TEST(AviRebuild, KeepsTheWholeChunksTheIndexAndTheRemuxKeep) {
    using Damage = std::function<QByteArray(const QByteArray&)>;
    const Damage zeroed = [](QByteArray b) {
        b.replace(b.size() / 2, 64 * 1024, QByteArray(64 * 1024, '\0'));
        return b;
    };
    const Damage headers = [](QByteArray b) {
        const std::vector<Chunk> chunks = moviChunks(b);
        for (size_t k = chunks.size() / 2; k < chunks.size() / 2 + 6; ++k)
            b.replace(chunks[k].offset, 8, garbage(8, uint32_t(k)));
        return b;
    };
    const Damage foreign = [](const QByteArray& b) {
        const std::vector<Chunk> chunks = moviChunks(b);
        return withChunkInserted(b, chunks[chunks.size() / 2].offset, editorChunk());
    };
    struct Row { const char* source; const char* damage; const Damage& apply; bool heldBehindHole = false; };
    const Row rows[] = {
        {"h264_aac.avi", "zeroed", zeroed},   {"h264_aac.avi", "headers", headers},   {"h264_aac.avi", "foreign", foreign},
        {"avc1_aac.avi", "zeroed", zeroed},   {"avc1_aac.avi", "headers", headers},   {"avc1_aac.avi", "foreign", foreign},
        {"h264_mp3.avi", "zeroed", zeroed},   {"h264_mp3.avi", "headers", headers},
        {"zmbv_pcm.avi", "zeroed", zeroed, true}, {"zmbv_pcm.avi", "headers", headers},
        {"mjpeg-pcm-100-0306.avi", "zeroed", zeroed}, {"mjpeg-pcm-100-0306.avi", "headers", headers},
        {"mjpeg-pcm-100-0306.avi", "foreign", foreign},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.source) + " " + row.damage);
        const QString name = QString::fromLatin1(row.source);
        const QString original = name.startsWith("mjpeg") ? fixture("video/" + name) : media(name);
        ASSERT_FALSE(original.isEmpty());
        const QString damaged = scratchDir() + QStringLiteral("/indexed-") + name;
        ASSERT_TRUE(writeAll(damaged, row.apply(readAll(original))));
        const realfiles::DriverRun r = realfiles::repairThroughDriver(damaged, QString(), scratchDir() + "/dest");
        if (&row.apply == &foreign) {
            EXPECT_FALSE(r.repaired);
            EXPECT_EQ(NotRepairedWhy::NoBetterThanInput, r.notRepaired);
            EXPECT_EQ("", decodeErrors(damaged, "v").toStdString());
            continue;
        }
        ASSERT_TRUE(r.repaired);
        const QString remux = scratchDir() + QStringLiteral("/remux-") + name;
        ASSERT_EQ(0, runTool("ffmpeg", {"-nostdin", "-v", "quiet", "-y", "-i", damaged, "-c", "copy", remux}).exitCode);
        std::printf("| %-24s | %-8s | pictures %4d, remux %4d | sound %4d, remux %4d |\n", row.source, row.damage,
                    countFrames(r.output, "v"), countFrames(remux, "v"), realfiles::soundTracks(r.output).frames.value(0),
                    realfiles::soundTracks(remux).frames.value(0));
        if (!row.heldBehindHole) {
            EXPECT_EQ(0, wholePacketsLacking(r.output, remux, original, "v"));
        }
        EXPECT_EQ(0, wholePacketsLacking(r.output, remux, original, "a"));
        EXPECT_EQ("", decodeErrors(r.output, "a").toStdString());
    }
}
