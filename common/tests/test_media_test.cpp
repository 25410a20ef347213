// The shared media recipes work on this machine: each encoder the tests rely on is
// installed and gives a file that decodes or loads cleanly.
#include "tests/support/media.h"
#include "tests/support/run_tool.h"

#include <QImage>
#include <gtest/gtest.h>

class SharedRecipe : public ::testing::TestWithParam<const char*> {};

TEST_P(SharedRecipe, MakesMediaThatDecodes) {
    const QString path = testsupport::media(GetParam());
    ASSERT_FALSE(path.isEmpty());
    if (path.endsWith(".jpg")) {
        EXPECT_FALSE(QImage(path).isNull());
    } else if (path.endsWith(".heic")) {
        const QString png = testsupport::scratchDir() + "/still.png";
        EXPECT_EQ(testsupport::runTool("heif-convert", {path, png}).exitCode, 0);
        EXPECT_EQ(QImage(png).width(), 512);
    } else {
        QString errors;
        EXPECT_TRUE(testsupport::decodesCleanly(path, &errors)) << errors.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Encoders, SharedRecipe,
                         ::testing::Values("baseline.jpg", "progressive.jpg", "exif_thumb.jpg",
                                           "h264_aac_25fps.mp4", "hevc_aac.mp4", "h264_pcm_s16le.mov",
                                           "mjpeg.mov", "mpeg4_aac.3gp", "prores_pcm.mov", "still.heic"));
