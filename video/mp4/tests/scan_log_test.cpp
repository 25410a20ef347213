/*
 * Writes frame lines to a scan log, reads them back as frames and checks the line format and
 * parser on single strings. Video and sound lines come back as frames, while size lines and zero
 * lines are passed over. Each log object lives in an inner scope, so it is destroyed before its
 * file is read.
 */
#include "mp4_test_support.h"

#include <gtest/gtest.h>

TEST(ScanLog, FrameLinesRoundTripInFullSixtyFourBits) {
    const QString path = testsupport::scratchDir() + "/logFile.txt";
    {
        ScanLogFile log;
        ASSERT_TRUE(log.create(path));
        writeFrameSizeLines(log, 1920, 1080);
        writeFrameLine(log, LogLineKind::Video, 1234, 567);
        writeFrameLine(log, LogLineKind::Zero, 10, 20);
        // Cut to 32 bits, this offset would come back as 0x23456789, so the later check on
        // frames[1] catches narrowing in the writer or the reader.
        writeFrameLine(log, LogLineKind::Audio, 0x1'2345'6789ULL, 371);        // past 4 GiB
        writeFrameLine(log, LogLineKind::Video, 5, 0x8000'0000ULL);            // size past 2^31
    }
    const QByteArray raw = testsupport::readAll(path);
    EXPECT_TRUE(raw.startsWith("FrameWidth = 1920\r\nFrameHeight = 1080\r\n"));
    // Two size lines and four frame lines make six; the equal count of bare line feeds below shows
    // that each one follows a carriage return.
    EXPECT_EQ(raw.count("\r\n"), 6);
    EXPECT_EQ(raw.count('\n'), 6);

    const QVector<LogFrame> frames = readLogFrames(path);
    ASSERT_EQ(frames.size(), 3);  // size lines and the zero line count for nothing
    EXPECT_TRUE(frames[0].video);
    EXPECT_EQ(frames[0].offset, 1234u);
    EXPECT_EQ(frames[0].size, 567);
    EXPECT_FALSE(frames[1].video);
    EXPECT_EQ(frames[1].offset, 0x1'2345'6789ULL);
    EXPECT_EQ(frames[2].size, 0) << "a size above 2^31 - 1 reads as 0";
}

TEST(ScanLog, LineTextAndParsing) {
    EXPECT_EQ(frameLineText(LogLineKind::Video, 1234, 567), "AVC(Vide) at = 1234 Size = 567");
    EXPECT_EQ(frameLineText(LogLineKind::Audio, 0, 9), "AAC(soun) at = 0 Size = 9");
    EXPECT_EQ(frameLineText(LogLineKind::Zero, 7, 8), "Zero(Zero) at = 7 Size = 8");
    struct Case { const char* text; bool parses; bool video; uint64_t offset; int32_t size; };
    // Unreadable numbers still parse, as zeros, but a tag in the wrong case, a zero line or a
    // missing size is refused.
    const Case cases[] = {
        {"AVC(Vide) at = 1234 Size = 567", true, true, 1234, 567},
        {"AAC(soun) at = 99 Size = 1", true, false, 99, 1},
        {"AVC(Vide) at = x Size = y", true, true, 0, 0},
        {"avc(vide) at = 1 Size = 2", false, false, 0, 0},
        {"Zero(Zero) at = 1 Size = 2", false, false, 0, 0},
        {"AVC(Vide) at = 1", false, false, 0, 0},
        {"", false, false, 0, 0},
    };
    for (const Case& c : cases) {
        LogFrame f;
        ASSERT_EQ(parseFrameLine(c.text, &f), c.parses) << c.text;
        if (c.parses) {
            EXPECT_EQ(f.video, c.video) << c.text;
            EXPECT_EQ(f.offset, c.offset) << c.text;
            EXPECT_EQ(f.size, c.size) << c.text;
        }
    }
}

TEST(ScanLog, OracleLogListsEverySampleOfAHealthyFile) {
    const QString healthy = testsupport::media("h264_aac_25fps.mp4");
    const QString path = testsupport::scratchDir() + "/logFile.txt";
    int written = 0;
    {
        ScanLogFile log;
        ASSERT_TRUE(log.create(path));
        written = mp4test::writeOracleLog(healthy, log);
    }
    const QVector<LogFrame> frames = readLogFrames(path);
    EXPECT_EQ(frames.size(), written);
    int video = 0;
    for (const LogFrame& f : frames)
        video += f.video;
    EXPECT_EQ(video, 100);  // 4 s at 25 fps
    // Strictly rising offsets mean that video and sound are listed together in file order, with no
    // sample twice.
    for (int i = 1; i < frames.size(); ++i)
        EXPECT_GT(frames[i].offset, frames[i - 1].offset);
}
