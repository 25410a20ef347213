// A photo cut inside its scan (an interrupted copy or card write) comes back as its whole
// rows with a proper end: a picture that decodes without a single corrupt-data warning.
#include "pipeline_test_util.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "photo/engine/image_check.h"
#include "photo/engine/scan_check.h"

#include <csignal>
#include <cstdio>
#include <functional>
#include <optional>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace enginetest;
using testsupport::readAll;

namespace {

struct Ppm {
    int width = 0, height = 0, channels = 0;
    QByteArray samples;
    // Bytes of the first rows.
    QByteArray rows(int n) const { return samples.left(n * width * channels); }
};

// djpeg's decode; its exit code and what it said go to status and messages.
Ppm djpeg(const QString& path, int* status = nullptr, QString* messages = nullptr) {
    const QString out = testsupport::scratchDir() + "/cut-decoded.pnm";
    const testsupport::ToolResult r = testsupport::runTool("djpeg", {"-pnm", "-outfile", out, path}, 60 * 1000);
    if (status)
        *status = r.exitCode;
    if (messages)
        *messages = r.err;
    Ppm p;
    const QByteArray b = readAll(out);
    const QList<QByteArray> head = b.left(64).split('\n');
    if (head.size() < 3)
        return p;
    p.channels = head[0] == "P6" ? 3 : 1;
    const QList<QByteArray> size = head[1].split(' ');
    p.width = size.value(0).toInt();
    p.height = size.value(1).toInt();
    p.samples = b.mid(head[0].size() + head[1].size() + head[2].size() + 3);
    return p;
}

class CutScan : public PipelineRun {};

TEST_F(CutScan, ACutPhotoKeepsItsWholeRowsAndEndsProperly) {
    struct Case {
        QString path;
        bool rowsKept;  // a sequential scan: rows are cut off; progressive keeps its height
    };
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    const Case cases[] = {
        {cameras + "canon-eos-1000d.jpg", true},
        {cameras + "kodak-dx4900-zoom.jpg", true},
        {cameras + "apple-iphone-5s.jpg", true},       // restart markers
        {cameras + "nikon-coolpix-e950.jpg", true},    // restart markers, APP13 and APP14
        {cameras + "olympus-c720uz.jpg", true},        // restart markers every 4 blocks
        {testsupport::media("progressive.jpg"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        SetUp();
        const QByteArray clean = readAll(c.path);
        ASSERT_FALSE(clean.isEmpty()) << "missing " << c.path.toStdString();
        const Ppm original = djpeg(c.path);
        const QString cut = writeTemp(clean.left(clean.size() * 8 / 10), "cut.jpg");
        int status = 0;
        djpeg(cut, &status);
        ASSERT_EQ(status, 2) << "the cut did not fall inside the scan";

        repair(cut);
        ASSERT_FALSE(gState.repairedFiles.isEmpty());
        const QString out = outputPath(gState.repairedFiles.first());
        ASSERT_EQ(gState.repairedFiles.first(), "/cut.jpg");
        QString said;
        const Ppm repaired = djpeg(out, &status, &said);
        EXPECT_EQ(status, 0) << said.toStdString();
        EXPECT_EQ(said, "");
        EXPECT_EQ(repaired.width, original.width);
        if (c.rowsKept) {
            EXPECT_LT(repaired.height, original.height);
            EXPECT_GT(repaired.height, original.height / 2);
            // Every row above the last block row decodes exactly as before the cut (the
            // last one's colours blend with the row below it, which is gone).
            const int same = std::max(0, repaired.height - 16);
            EXPECT_TRUE(repaired.rows(same) == original.rows(same));
        } else {
            EXPECT_EQ(repaired.height, original.height);
        }
    }
}

// Cut anywhere, with damage on top: the rebuild never crashes or hangs, and what it
// records is a picture.
TEST_F(CutScan, RandomCutsAndDamageNeverBreakTheRebuild) {
    const QByteArray clean = readAll(testsupport::media("baseline.jpg"));
    ASSERT_FALSE(clean.isEmpty());
    uint32_t seed = 59;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    for (int round = 0; round < 300; ++round) {
        SetUp();
        QByteArray damaged = clean.left(int(next() % uint32_t(clean.size())));
        for (int hits = int(next() % 4); hits > 0 && !damaged.isEmpty(); --hits)
            damaged[int(next() % uint32_t(damaged.size()))] = char(next() >> 24);
        repair(writeTemp(damaged, "random-cut.jpg"));
        for (const QString& name : gState.repairedFiles)
            EXPECT_FALSE(QImage(outputPath(name)).isNull()) << "round " << round << ": " << name.toStdString();
    }
}

}  // namespace

namespace {

// How far above the caller's resident memory the work's peak went, in MiB, run in a child
// process so that the figure is the work's own; none when the child did not finish in a
// minute (it is killed).
std::optional<long> peakGrowthMiB(const std::function<void()>& work) {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2)
            resident = 0;
        std::fclose(f);
    }
    const long residentKiB = resident * (sysconf(_SC_PAGESIZE) / 1024);
    const pid_t child = fork();
    if (child == 0) {
        work();
        _exit(0);
    }
    rusage usage{};
    int status = 0;
    for (int i = 0; i < 600; ++i) {
        if (wait4(child, &status, WNOHANG, &usage) == child)
            return (usage.ru_maxrss - residentKiB) / 1024;
        usleep(100 * 1000);
    }
    kill(child, SIGKILL);
    wait4(child, &status, 0, &usage);
    return std::nullopt;
}

// A copy of a real JPEG whose frame header claims width x height instead.
QByteArray claimingFrame(const QByteArray& jpeg, int width, int height) {
    QByteArray b = jpeg;
    for (const char* sof : {"\xFF\xC0", "\xFF\xC2"}) {
        const int at = b.indexOf(QByteArray(sof, 2));
        if (at < 0)
            continue;
        b[at + 5] = char(height >> 8), b[at + 6] = char(height);
        b[at + 7] = char(width >> 8), b[at + 8] = char(width);
    }
    return b;
}

}  // namespace

// A small file whose frame claims far more than its bytes could fill (65500x4096 and 16384
// square) must not make the trim or the load check hold a whole frame of coefficients:
// gigabytes, and tens of seconds. Real photos of the same kind still trim and load.
TEST_F(CutScan, AFrameItsBytesCannotFillCostsNoWholeFrameOfMemory) {
    const QByteArray baseline = readAll(testsupport::media("baseline.jpg"));
    const QByteArray progressive = readAll(testsupport::media("progressive.jpg"));
    ASSERT_FALSE(baseline.isEmpty() || progressive.isEmpty());

    const QString rows = testsupport::scratchDir() + "/claims.rows";
    const QString realCut = writeTemp(baseline.left(baseline.size() * 8 / 10), "real-cut.jpg");
    EXPECT_TRUE(scancheck::writeSurvivingRows(realCut, rows, imagecheck::kMaxPixels));
    QFile::remove(rows);

    for (const QSize claim : {QSize(65500, 4096), QSize(16384, 16384)}) {
        SCOPED_TRACE(claim.width());
        const QByteArray hostile = claimingFrame(baseline, claim.width(), claim.height());
        const QString cut = writeTemp(hostile.left(hostile.size() * 8 / 10), "claims-cut.jpg");
        const auto growth = peakGrowthMiB([&] { scancheck::writeSurvivingRows(cut, rows, imagecheck::kMaxPixels); });
        ASSERT_TRUE(growth) << "the trim did not finish";
        EXPECT_LT(*growth, 96) << "MiB for a file of " << hostile.size() * 8 / 10 << " bytes";
        EXPECT_FALSE(QFile::exists(rows));

        const QString big = writeTemp(claimingFrame(progressive, claim.width(), claim.height()), "claims.jpg");
        EXPECT_FALSE(scancheck::wholeFrameFits(big));
        EXPECT_FALSE(imagecheck::loads(big));
    }
    const QString real = writeTemp(progressive, "real.jpg");
    EXPECT_TRUE(scancheck::wholeFrameFits(real));
    EXPECT_TRUE(imagecheck::loadsForItsSize(real));
    const QString camera = testsupport::fixture("camera-jpeg/canon-eos-20d-1.jpg");
    EXPECT_TRUE(scancheck::wholeFrameFits(camera));
}
