#include "common/byte_reader.h"
#include "common/output_file.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "video/engine/avi_rebuild.h"
#include "video/engine/tests/repair_job.h"

#include <QFile>
#include <QFileInfo>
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
