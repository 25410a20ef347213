#include "mp4_test_support.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "video/mp4/avc_scanner.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"

#include <gtest/gtest.h>

using testsupport::media;

namespace {

// The healthy file with everything from its moov on cut off.
QString cutBeforeMoov(const QString& healthy) {
    const QString damaged = testsupport::scratchDir() + "/" + QFileInfo(healthy).fileName();
    testsupport::copyFile(healthy, damaged);
    testsupport::truncateBeforeBox(damaged, "moov");
    return damaged;
}

// The steps of the driver for a file without a moov: the sample's description, the
// scan, the rebuild. Returns the repaired file or an empty string.
QString scanAndRebuild(QVideoRepairThread& t, const QString& damaged, const QString& sample) {
    mp4test::prepareFile(t, damaged);
    mp4test::openSample(t, sample);
    if (!mp4test::placeOnMvhd(t, sample))
        return {};
    ReadReferenceParameters(t);
    ScanMdatSamples(t, damaged);
    t.logHandle.close();
    outputWritten = false;
    repairedVideoPaths.clear();
    if (!RebuildMoovFromLog(t, t.logFilePath))
        return {};
    return t.workFolder + "/" + t.fileName;
}

struct EndToEndCase {
    const char* recipe;
    bool delimiters;
};
std::ostream& operator<<(std::ostream& os, const EndToEndCase& c) { return os << c.recipe; }

class AvcScanEndToEnd : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(AvcScanEndToEnd, RepairedFilePlaysWithNearlyAllFrames) {
    const QString healthy = media(GetParam().recipe);
    const QString damaged = cutBeforeMoov(healthy);
    QVideoRepairThread t;
    const QString out = scanAndRebuild(t, damaged, healthy);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(t.mp4.delimiterMode, GetParam().delimiters);
    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(out, &errors)) << errors.toStdString();
    const int sourceFrames = testsupport::countFrames(healthy, "v");
    EXPECT_GE(testsupport::countFrames(out, "v") * 100, sourceFrames * 95);

    const QVector<LogFrame> logged = readLogFrames(t.logFilePath);
    QVector<LogFrame> video;
    int audio = 0;
    for (const LogFrame& f : logged)
        f.video ? video.append(f) : void(++audio);
    QVector<testsupport::OracleSample> oracle;
    for (const auto& s : testsupport::readMovie(healthy).samplesInFileOrder())
        if (s.video)
            oracle.append(s);
    if (qEnvironmentVariableIsSet("DUMP")) {
        QFile::remove("/tmp/avc_out.mp4"); QFile::copy(out, "/tmp/avc_out.mp4");
        for (const LogFrame& f : logged) std::cerr << (f.video ? "V " : "A ") << f.offset << " " << f.size << "\n";
        std::cerr << "--- oracle\n";
        for (const auto& s : testsupport::readMovie(healthy).samplesInFileOrder()) std::cerr << (s.video ? "V " : "A ") << s.offset << " " << s.size << "\n";
    }
    std::cerr << "video lines " << video.size() << " oracle " << oracle.size() << " audio lines " << audio << "\n";
    if (GetParam().delimiters) {
        ASSERT_EQ(video.size(), oracle.size());
        for (int i = 0; i < oracle.size(); ++i) {
            EXPECT_EQ(video[i].offset, oracle[i].offset) << "frame " << i;
            EXPECT_EQ(uint32_t(video[i].size), oracle[i].size) << "frame " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Media, AvcScanEndToEnd,
                         ::testing::Values(EndToEndCase{"h264_aud_aac.mp4", true},
                                           EndToEndCase{"h264_plain_aac.mp4", false}));

}  // namespace
