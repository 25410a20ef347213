#include "common/byte_reader.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/mpeg_ps_rebuild.h"
#include "video/engine/tests/repair_job.h"

#include <QFile>
#include <QFileInfo>
#include <functional>
#include <random>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

const QByteArray kPack("\x00\x00\x01\xBA", 4);
const QByteArray kSystemHeader("\x00\x00\x01\xBB", 4);
const QByteArray kSequenceHeader("\x00\x00\x01\xB3", 4);
const QByteArray kGop("\x00\x00\x01\xB8", 4);

int packLength(const QByteArray& b, int p) { return (uint8_t(b[p + 4]) >> 6) == 1 ? 14 + (b[p + 13] & 7) : 12; }

QString damagedCopy(const QString& source, const QString& name) {
    const QString path = scratchDir() + QLatin1Char('/') + name;
    EXPECT_TRUE(copyFile(source, path));
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return path;
}

bool repair(RepairJob& job) {
    QVideoRepairThread& t = *job;
    const QByteArray bytes = readAll(t.damagedFile.path());
    const bool hasPes = bytes.contains(QByteArray("\x00\x00\x01\xE0", 4)) || bytes.contains(QByteArray("\x00\x00\x01\xC0", 4));
    ByteReader& source = t.referenceFile.isOpen() ? t.referenceFile : t.damagedFile;
    return RepairMpegPs(t, hasPes, source, source.size());
}

}  // namespace

// The headers between the first pack header and the first GOP are lost (system header,
// the first video packet's header, sequence header); the sample supplies them again.
TEST(MpegPsRebuild, RebuildsZeroedHeadersFromSample) {
    for (const char* kind : {"mpeg1", "mpeg2"}) {
        SCOPED_TRACE(kind);
        const QString healthy = media(QString("%1_ps.mpg").arg(kind));
        const QString sample = media(QString("%1_ps_sample.mpg").arg(kind));
        const QByteArray bytes = readAll(healthy);
        const int dataStart = packLength(bytes, 0);
        const int gop = bytes.indexOf(kGop);
        const QString damaged = damagedCopy(healthy, "zeroed.mpg");
        ASSERT_TRUE(zeroRange(damaged, dataStart, gop - dataStart));
        const QByteArray damagedHash = fileHash(damaged);

        RepairJob job(damaged, sample);
        ASSERT_TRUE(repair(job));
        QString errors;
        EXPECT_TRUE(decodesCleanly(job.output, &errors)) << errors.toStdString();
        const int frames = countFrames(healthy);
        EXPECT_EQ(countFrames(job.output), frames);
        EXPECT_LT(countFrames(damaged), frames);  // the repair, not the decoder, brought them back
        // The damaged file's whole pack header (14 bytes in MPEG-2), then a system header.
        const QByteArray out = readAll(job.output);
        EXPECT_EQ(out.left(dataStart), bytes.left(dataStart));
        EXPECT_EQ(out.mid(dataStart, 4), kSystemHeader);
        EXPECT_EQ(fileHash(damaged), damagedHash);
        EXPECT_TRUE(repairedVideoPaths.contains(job.output));
    }
}

// Only the sequence header's fields are destroyed: the sample's header takes its place
// byte for byte (MPEG-2 with its sequence extension), so every packet keeps its length.
TEST(MpegPsRebuild, ReplacesDamagedSequenceHeaderInPlace) {
    for (const char* kind : {"mpeg1", "mpeg2"}) {
        SCOPED_TRACE(kind);
        const QString healthy = media(QString("%1_ps.mpg").arg(kind));
        const QByteArray bytes = readAll(healthy);
        const int seq = bytes.indexOf(kSequenceHeader);
        const int gop = bytes.indexOf(kGop);
        const QString damaged = damagedCopy(healthy, "fields.mpg");
        ASSERT_TRUE(zeroRange(damaged, seq + 4, 8));  // picture size, rates, buffer size

        RepairJob job(damaged, media(QString("%1_ps_sample.mpg").arg(kind)));
        ASSERT_TRUE(repair(job));
        QString errors;
        EXPECT_TRUE(decodesCleanly(job.output, &errors)) << errors.toStdString();
        EXPECT_EQ(countFrames(job.output), countFrames(healthy));
        EXPECT_EQ(readAll(job.output).size(), bytes.size());
        EXPECT_EQ(readAll(job.output).mid(seq, gop - seq), bytes.mid(seq, gop - seq));
    }
}

// A sample whose sequence header loads both quantiser matrices gives all 140 bytes of it
// (and its extension), not a cut-off 76.
TEST(MpegPsRebuild, KeepsSequenceHeaderWithBothMatricesWhole) {
    const QString healthy = media("mpeg2_ps.mpg");
    const QByteArray bytes = readAll(healthy);
    const QByteArray sample = readAll(media("mpeg2_ps_matrices.mpg"));
    const int sampleSeq = sample.indexOf(kSequenceHeader);
    const QByteArray whole = sample.mid(sampleSeq, sample.indexOf(kGop) - sampleSeq);
    ASSERT_EQ(whole.size(), 140 + 10);
    const QString damaged = damagedCopy(healthy, "matrices.mpg");
    const int dataStart = packLength(bytes, 0);
    ASSERT_TRUE(zeroRange(damaged, dataStart, bytes.indexOf(kGop) - dataStart));

    RepairJob job(damaged, media("mpeg2_ps_matrices.mpg"));
    ASSERT_TRUE(repair(job));
    const QByteArray out = readAll(job.output);
    EXPECT_EQ(out.indexOf(whole) + whole.size(), out.indexOf(kGop));
    QString errors;
    EXPECT_TRUE(decodesCleanly(job.output, &errors)) << errors.toStdString();
}

// An elementary stream (no PES packets) whose sequence header is lost gets the fixed
// header with the sample's picture size and the user-data text.
TEST(MpegPsRebuild, ElementaryStreamGetsFixedSequenceHeader) {
    const QString healthy = media("mpeg1_es.mpg");
    const QByteArray bytes = readAll(healthy);
    const int gop = bytes.indexOf(kGop);
    const QString damaged = damagedCopy(healthy, "elementary.mpg");
    ASSERT_TRUE(zeroRange(damaged, 0, gop));

    RepairJob job(damaged, media("mpeg1_ps_sample.mpg"));
    ASSERT_TRUE(repair(job));
    const QByteArray out = readAll(job.output);
    EXPECT_EQ(out.left(12), QByteArray("\x00\x00\x01\xB3\x0A\x00\x78\x15\xFF\xFF\xE0\x00", 12));
    EXPECT_EQ(out.mid(12, 4), QByteArray("\x00\x00\x01\xB2", 4));
    EXPECT_EQ(out.mid(16, 84),
              QByteArray("MPEG stream encoded by UCB Encoder (mpeg_encode) v1.5b on Tue Oct  9 12:23:31 2001\n."));
    EXPECT_EQ(out.mid(100), bytes.mid(gop));
    QString errors;
    EXPECT_TRUE(decodesCleanly(job.output, &errors)) << errors.toStdString();
    EXPECT_EQ(countFrames(job.output), countFrames(healthy));
}

// The fixed header carries the stream's own picture rate: from a sequence header that
// survived further on, or, with every one lost, from the sample.
TEST(MpegPsRebuild, ElementaryStreamKeepsItsPictureRate) {
    struct Case {
        const char* recipe;
        bool allHeadersLost;
        uint8_t rateCode;
        const char* rate;  // as ffprobe gives it
    };
    const Case cases[] = {
        {"mpeg1_es_24p.mpg", false, 1, "24000/1001"},
        {"mpeg1_es_25fps.mpg", false, 3, "25/1"},
        {"mpeg1_es_60fps.mpg", false, 8, "60/1"},
        {"mpeg1_es_60fps.mpg", true, 3, "25/1"},  // the 25 fps sample's rate
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.recipe) + (c.allHeadersLost ? ", every header lost" : ""));
        const QString healthy = media(c.recipe);
        QByteArray bytes = readAll(healthy);
        bytes.replace(0, bytes.indexOf(kGop), QByteArray(bytes.indexOf(kGop), '\0'));
        if (c.allHeadersLost)
            bytes.replace(kSequenceHeader, QByteArray(4, '\0'));
        const QString damaged = scratchDir() + "/rate.mpg";
        ASSERT_TRUE(writeAll(damaged, bytes));

        RepairJob job(damaged, media("mpeg1_ps_sample.mpg"));
        ASSERT_TRUE(repair(job));
        EXPECT_EQ(uint8_t(readAll(job.output)[7]), 0x10 | c.rateCode);
        EXPECT_EQ(streamValue(job.output, "v", "r_frame_rate"), c.rate);
        QString errors;
        EXPECT_TRUE(decodesCleanly(job.output, &errors)) << errors.toStdString();
        if (!c.allHeadersLost) {
            EXPECT_NEAR(duration(job.output, "v"), duration(healthy, "v"), 0.1);
        }
    }
}

// Without the headers or an anchor the file is not repaired and no output is left.
TEST(MpegPsRebuild, FailsWithoutHeadersOrGop) {
    struct Case {
        const char* name;
        QString damagedSource;
        QString sample;
        std::function<void(const QString&)> damage;
    };
    const std::vector<Case> cases = {
        {"sample without system header", media("mpeg1_ps.mpg"), media("mpeg1_es.mpg"), [](const QString&) {}},
        {"no GOP after the pack header", media("mpeg1_ps.mpg"), QString(),
         [](const QString& p) {
             QByteArray b = readAll(p);
             b.replace(kGop, QByteArray("\x00\x00\x01\xB7", 4));
             writeAll(p, b);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString damaged = damagedCopy(c.damagedSource, "failing.mpg");
        c.damage(damaged);
        RepairJob job(damaged, c.sample);
        EXPECT_FALSE(repair(job));
        EXPECT_FALSE(QFile::exists(job.output));
        EXPECT_TRUE(repairedVideoPaths.isEmpty());
    }
}

// Thousands of random mutations of real program streams, as damaged file and as sample:
// no crash, no hang, no unbounded output.
TEST(MpegPsRebuild, SurvivesRandomMutations) {
    const QByteArray healthy = readAll(media("mpeg1_ps_tiny.mpg"));
    const QByteArray mpeg2 = readAll(media("mpeg2_ps_sample.mpg")).left(int(healthy.size()));
    // Real recordings' heads as well: packets without pack headers, MPEG-2 sound and stuffing.
    const QByteArray recorded[] = {readAll(fixture("video/lego-robot-mpeg1-mp2.mpg")).left(int(healthy.size())),
                                   readAll(fixture("video/sample-mpeg2-ps.mpg")).left(int(healthy.size()))};
    ASSERT_FALSE(healthy.isEmpty());
    ASSERT_FALSE(recorded[0].isEmpty() || recorded[1].isEmpty());
    std::mt19937 rng(1214);
    const QString path = scratchDir() + "/mutated.mpg";
    const QString samplePath = scratchDir() + "/sample.mpg";
    RepairJob job(media("mpeg1_ps_tiny.mpg"));
    for (int round = 0; round < 2000; ++round) {
        QByteArray b = round % 4 == 0 ? mpeg2 : round % 4 == 1 ? healthy : recorded[round % 4 - 2];
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            const int pos = int(rng() % uint32_t(b.size()));
            switch (rng() % 4) {
            case 0: b[pos] = char(rng()); break;
            case 1: b.replace(pos, 4, QByteArray("\x00\x00\x01", 3).append(char(0xB0 + rng() % 16))); break;
            case 2: b.truncate(pos); break;
            default: b.insert(pos, garbage(int(rng() % 64), rng())); break;
            }
            if (b.isEmpty())
                b = healthy.left(1);
        }
        ASSERT_TRUE(writeAll(path, b));
        const bool withSample = rng() % 2;
        if (withSample) {
            ASSERT_TRUE(writeAll(samplePath, b.mid(int(rng() % uint32_t(b.size())))));
        }
        job.load(path, withSample ? samplePath : QString(), 64 * 1024);
        ByteReader& source = withSample ? job.thread->referenceFile : job.thread->damagedFile;
        if (RepairMpegPs(*job, rng() % 4 != 0, source, source.size())) {
            EXPECT_LE(QFileInfo(job.output).size(), b.size() + 1024);
        }
    }
}

// Damage between the packets takes out, of each stream, the one unit it cut (a DVD's AC-3
// frame in its private stream too): what comes back decodes cleanly and keeps every picture
// a remux keeps but the broken one. Zeros behind the last whole packet (a file never
// closed) cut nothing: the copy is the file.
TEST(MpegPsRebuild, DamageInTheMiddleTakesOnlyTheUnitsItCut) {
    struct Case {
        const char* name;
        bool zeroTail;  // else 16 KiB zeroed in the middle
    };
    for (const char* kind : {"mpeg1_ps", "mpeg2_ps", "mpeg2_ac3_vob"}) {
        const QString healthy = media(QString("%1.mpg").arg(kind));
        ASSERT_FALSE(healthy.isEmpty());
        const int frames = countFrames(healthy);
        const int64_t size = QFileInfo(healthy).size();
        for (const Case& c : {Case{"zero tail", true}, Case{"zeroed middle", false}}) {
            SCOPED_TRACE(std::string(kind) + ", " + c.name);
            const QString damaged = damagedCopy(healthy, "middle.mpg");
            if (c.zeroTail) {
                ASSERT_TRUE(insertBytes(damaged, size, QByteArray(64 * 1024, '\0')));
            } else {
                ASSERT_TRUE(zeroRange(damaged, size / 2, 16 * 1024));
            }
            RepairJob job(damaged);
            if (c.zeroTail) {
                // Copied as it stands, the file itself: nothing mended, no repair.
                EXPECT_FALSE(repair(job));
                EXPECT_FALSE(QFileInfo::exists(job.output));
                continue;
            }
            ASSERT_TRUE(repair(job));
            QString errors;
            EXPECT_TRUE(decodesCleanly(job.output, &errors)) << errors.toStdString();
            const int kept = countFrames(job.output);
            if (c.zeroTail) {
                EXPECT_EQ(kept, frames);
            } else {
                EXPECT_LT(kept, frames);
                EXPECT_GE(kept, remuxFrameCount(damaged) - 1);
                EXPECT_GT(job.thread->containerLeftOut.pictureBytes, 16u * 1024);
            }
        }
    }
}
