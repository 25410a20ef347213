#include "mp4_test_support.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"
#include "video/mp4/avc_scan_support.h"
#include "video/mp4/avc_scanner.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"

#include <QFile>
#include <gtest/gtest.h>
#include <random>

using testsupport::media;

namespace {

// ---------------------------------------------------------------- helpers

struct Line {
    bool video;
    uint64_t offset;
    int64_t size;
    bool operator==(const Line& o) const { return video == o.video && offset == o.offset && size == o.size; }
    bool operator!=(const Line& o) const { return !(*this == o); }
};
std::ostream& operator<<(std::ostream& os, const Line& l) {
    return os << (l.video ? "V(" : "A(") << l.offset << ", " << l.size << ")";
}

std::vector<Line> loggedLines(const QString& logPath) {
    std::vector<Line> lines;
    for (const LogFrame& f : readLogFrames(logPath))
        lines.push_back({f.video, f.offset, f.size});
    return lines;
}

void expectLines(const std::vector<Line>& got, const std::vector<Line>& want) {
    EXPECT_EQ(got.size(), want.size());
    for (size_t i = 0; i < std::min(got.size(), want.size()); ++i)
        EXPECT_EQ(got[i], want[i]) << "line " << i;
}

// The healthy file with everything from its moov on cut off.
QString cutBeforeMoov(const QString& healthy) {
    const QString damaged = testsupport::scratchDir() + "/" + QFileInfo(healthy).fileName();
    testsupport::copyFile(healthy, damaged);
    testsupport::truncateBeforeBox(damaged, "moov");
    return damaged;
}

// The driver's steps for a file without a moov: the sample's description, the scan,
// the rebuild. Returns the repaired file or an empty string.
QString scanAndRebuild(QVideoRepairThread& t, const QString& damaged, const QString& sample) {
    mp4test::prepareFile(t, damaged);
    mp4test::openSample(t, sample);
    if (!mp4test::placeOnMvhd(t, sample))
        return {};
    ReadReferenceParameters(t);
    ScanMdatSamples(t, damaged);
    return mp4test::rebuildFromLog(t);
}

bool videoDecodesCleanly(const QString& path, QString* errors) {
    const auto r = testsupport::runTool("ffmpeg", {"-nostdin", "-v", "error", "-i", path, "-map", "0:v", "-f", "null", "-"});
    *errors = r.err;
    return r.exitCode == 0 && r.err.trimmed().isEmpty();
}

// Builds a byte stream of NAL units, audio frames and the like, remembering where each
// piece starts. Filler bytes (AA) match no pattern of the scanners.
class Stream {
public:
    uint64_t pos() const { return uint64_t(bytes.size()); }
    uint64_t nal(uint8_t header, uint32_t payload, uint32_t declared = UINT32_MAX) {
        const uint64_t at = pos();
        be32(declared == UINT32_MAX ? payload + 1 : declared);
        bytes.append(char(header));
        bytes.append(QByteArray(int(payload), char(0xAA)));
        return at;
    }
    uint64_t delimiter() {
        const uint64_t at = pos();
        bytes.append(QByteArray("\x00\x00\x00\x02\x09\xF0", 6));
        return at;
    }
    uint64_t marker() {
        const uint64_t at = pos();
        bytes.append(reinterpret_cast<const char*>(avcscan::kSeiMarker.data()), int(avcscan::kSeiMarker.size()));
        return at;
    }
    // A raw AAC frame whose first bytes are in every mode's tables.
    uint64_t audio(int size) {
        const uint64_t at = pos();
        bytes.append(QByteArray("\x21\x1A\x8F", 3));
        bytes.append(QByteArray(size - 3, char(0xAA)));
        return at;
    }
    uint64_t record() {
        const uint64_t at = pos();
        bytes.append("GP");
        bytes.append(QByteArray(14, char(0xAA)));
        return at;
    }
    uint64_t filler(int n, char c = char(0xAA)) {
        const uint64_t at = pos();
        bytes.append(QByteArray(n, c));
        return at;
    }
    uint64_t box(const char* type, QByteArray payload) {
        const uint64_t at = pos();
        be32(uint32_t(payload.size() + 8));
        bytes.append(type, 4);
        bytes.append(payload);
        return at;
    }
    void be32(uint32_t v) {
        for (int s = 24; s >= 0; s -= 8)
            bytes.append(char(v >> s));
    }
    QByteArray bytes;
};

struct ScanOutcome {
    std::vector<Line> lines;
    bool delimiterMode = false;
};

ScanOutcome scanFile(const QString& path, bool stopAtFirstLine = false) {
    QVideoRepairThread t;
    mp4test::prepareFile(t, path);
    if (stopAtFirstLine)
        QObject::connect(&t, &QVideoRepairThread::setProgressvalue, [] { stopFlag = true; });
    ScanMdatSamples(t, path);
    t.logHandle.close();
    return {loggedLines(t.logFilePath), t.mp4.delimiterMode};
}

ScanOutcome scanBytes(const QByteArray& bytes) {
    const QString path = testsupport::scratchDir() + "/stream.mp4";
    testsupport::writeAll(path, bytes);
    return scanFile(path);
}

// ---------------------------------------------------------------- tables

TEST(AvcScanTables, HoldEveryEntryOfTheDesignTables) {
    EXPECT_EQ(DelimiterAudioStarts.size(), 65u);
    EXPECT_EQ(PlainAudioStarts.size(), 145u);
    EXPECT_EQ(MarkerAudioStarts.size(), 69u);
    EXPECT_EQ(DelimiterAudioStartsPairs.size(), 1u);
    EXPECT_EQ(PlainAudioStartsPairs.size(), 0u);
    EXPECT_EQ(MarkerAudioStartsPairs.size(), 1u);

    struct Case {
        std::array<uint8_t, 3> bytes;
        bool delimiter, plain, marker;
    };
    const Case cases[] = {
        {{0x21, 0x4E, 0x00}, true, false, false},   // the delimiter table's pair
        {{0x27, 0x4E, 0x99}, false, false, true},   // the marker table's pair
        {{0x21, 0x0C, 0x53}, false, true, true},    // marker table; plain by its rule
        {{0x00, 0xD0, 0x40}, false, true, false},   // only in the plain table
        {{0x21, 0x7A, 0x8F}, false, true, false},
        {{0x01, 0x77, 0xD5}, true, true, true},     // first and third byte rule
        {{0x01, 0x77, 0x20}, false, true, false},   // plain rule only
        {{0x20, 0x00, 0x0C}, true, true, true},
        {{0x21, 0x00, 0xCF}, false, true, false},
        {{0x21, 0x1A, 0x8F}, true, true, true},
        {{0x22, 0x1A, 0x8F}, false, false, false},
        {{0x00, 0x00, 0x00}, false, false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(avcscan::delimiterAudioStart()(c.bytes.data()), c.delimiter) << int(c.bytes[1]);
        EXPECT_EQ(avcscan::plainAudioStart()(c.bytes.data()), c.plain) << int(c.bytes[1]);
        EXPECT_EQ(avcscan::markerAudioStart()(c.bytes.data()), c.marker) << int(c.bytes[1]);
    }
}

// ---------------------------------------------------------------- end to end

// The media data of a healthy clip, its moov cut off, with the SEI marker (framed as its
// units are) in front of every access unit, as some cameras write it; and the lines the
// scan must log for it: every access unit, and every sound frame after the first one, small
// ones and the last one included (the sample's AAC reads each whole).
struct MarkedClip {
    QString path;
    std::vector<Line> lines;
};
MarkedClip markEveryAccessUnit(const QString& healthy, const avcscan::UnitFraming& framing) {
    const QByteArray source = testsupport::readAll(healthy);
    const auto samples = testsupport::readMovie(healthy).samplesInFileOrder();
    MarkedClip clip{testsupport::scratchDir() + "/marked.mp4", {}};
    if (samples.isEmpty())
        return clip;
    QByteArray bytes = source.left(int(samples.front().offset));
    const QByteArray marker(reinterpret_cast<const char*>(framing.marker()), int(framing.markerSize()));
    for (const auto& sample : samples) {
        if (sample.video) {
            clip.lines.push_back({true, uint64_t(bytes.size()), int64_t(sample.size) + marker.size()});
            bytes.append(marker);
        } else if (!clip.lines.empty()) {  // the scan starts on the first marker
            clip.lines.push_back({false, uint64_t(bytes.size()), sample.size});
        }
        bytes.append(source.mid(int(sample.offset), int(sample.size)));
    }
    testsupport::writeAll(clip.path, bytes);
    return clip;
}

// Each mode of the scan over a cut clip (the marker one with the SEI marker in front of
// every access unit), with sound whose frames the start tables know and with sound whose
// frames they lack: the repaired clip plays cleanly with nearly all its pictures and sound.
enum class ScanMode { Delimiters, Plain, Marker };
const char* const kModeNames[] = {"delimiters", "plain", "marker"};

struct EndToEndCase {
    const char* recipe;
    ScanMode mode;
};
std::ostream& operator<<(std::ostream& os, const EndToEndCase& c) {
    return os << c.recipe << ", " << kModeNames[int(c.mode)];
}

class AvcScanEndToEnd : public ::testing::TestWithParam<EndToEndCase> {};

TEST_P(AvcScanEndToEnd, RepairedFilePlaysWithNearlyAllFrames) {
    const EndToEndCase c = GetParam();
    const QString healthy = media(c.recipe);
    const MarkedClip marked =
        c.mode == ScanMode::Marker ? markEveryAccessUnit(healthy, avcscan::UnitFraming(4)) : MarkedClip{};
    const QString damaged = c.mode == ScanMode::Marker ? marked.path : cutBeforeMoov(healthy);
    const QByteArray before = testsupport::fileHash(damaged);
    QVideoRepairThread t;
    const QString out = scanAndRebuild(t, damaged, healthy);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(testsupport::fileHash(damaged), before);
    EXPECT_EQ(t.mp4.delimiterMode, c.mode == ScanMode::Delimiters);

    QString errors;
    EXPECT_TRUE(testsupport::decodesCleanly(out, &errors)) << errors.toStdString();
    const int sourceFrames = testsupport::countFrames(healthy, "v");
    EXPECT_GE(testsupport::countFrames(out, "v") * 100, sourceFrames * 95);
    EXPECT_GT(testsupport::countPackets(out, "a"), testsupport::countPackets(healthy, "a") * 9 / 10);

    if (c.mode == ScanMode::Marker) {
        expectLines(loggedLines(t.logFilePath), marked.lines);
        EXPECT_EQ(testsupport::countFrames(out, "v"), sourceFrames);
        return;
    }
    std::vector<Line> video;
    int soundLines = 0;
    for (const Line& l : loggedLines(t.logFilePath)) {
        if (l.video)
            video.push_back(l);
        else
            ++soundLines;
    }
    std::vector<Line> oracle;
    int soundFrames = 0;
    for (const auto& s : testsupport::readMovie(healthy).samplesInFileOrder()) {
        if (s.video)
            oracle.push_back({true, s.offset, s.size});
        else
            ++soundFrames;
    }
    // Every access unit, the last one included: it lies whole in the file. (The plain mode
    // logs runs of units, not access units.)
    if (c.mode == ScanMode::Delimiters)
        expectLines(video, oracle);
    // Every sound frame but those ahead of the first picture, whatever bytes it begins with.
    EXPECT_GE(soundLines, soundFrames - 3);
    EXPECT_LE(soundLines, soundFrames);
}

INSTANTIATE_TEST_SUITE_P(Media, AvcScanEndToEnd,
                         ::testing::Values(EndToEndCase{"h264_aud_aac.mp4", ScanMode::Delimiters},
                                           EndToEndCase{"h264_aud_aac_1500hz.mp4", ScanMode::Delimiters},
                                           EndToEndCase{"h264_plain_aac.mp4", ScanMode::Plain},
                                           EndToEndCase{"h264_plain_aac_1500hz.mp4", ScanMode::Plain},
                                           EndToEndCase{"h264_plain_aac.mp4", ScanMode::Marker},
                                           EndToEndCase{"h264_plain_aac_1500hz.mp4", ScanMode::Marker}));

// Units framed by 1-, 2- or 4-byte lengths, as the avcC says, in each mode of the scan:
// the scan logs every access unit whole and the rebuilt clip plays every picture.
struct LengthSizeCase {
    ScanMode mode;
    int lengthSize;
    const char* recipe;
};
std::ostream& operator<<(std::ostream& os, const LengthSizeCase& c) {
    return os << kModeNames[int(c.mode)] << ", " << c.lengthSize << "-byte lengths";
}

class AvcScanLengthSizes : public ::testing::TestWithParam<LengthSizeCase> {};

TEST_P(AvcScanLengthSizes, RebuiltClipPlaysThePictures) {
    const LengthSizeCase c = GetParam();
    const bool delimiters = c.mode == ScanMode::Delimiters;
    const QString healthy = testsupport::scratchDir() + QStringLiteral("/units%1.mp4").arg(c.lengthSize);
    ASSERT_TRUE(testsupport::copyFile(media(c.recipe), healthy));
    if (c.lengthSize != 4) {
        ASSERT_TRUE(testsupport::setNalLengthSize(healthy, c.lengthSize));
    }
    QString errors;
    ASSERT_TRUE(videoDecodesCleanly(healthy, &errors)) << errors.toStdString();

    std::vector<Line> oracle;
    for (const auto& s : testsupport::readMovie(healthy).samplesInFileOrder())
        if (s.video)
            oracle.push_back({true, s.offset, s.size});
    QString damaged = testsupport::scratchDir() + "/cut.mp4";
    if (c.mode == ScanMode::Marker) {
        const MarkedClip clip = markEveryAccessUnit(healthy, avcscan::UnitFraming(c.lengthSize));
        damaged = clip.path;
        oracle.clear();
        for (const Line& l : clip.lines)
            if (l.video)
                oracle.push_back(l);
    } else {
        ASSERT_TRUE(testsupport::copyFile(healthy, damaged));
        ASSERT_TRUE(testsupport::truncateBeforeBox(damaged, "moov"));
    }

    QVideoRepairThread t;
    const QString out = scanAndRebuild(t, damaged, healthy);
    ASSERT_FALSE(out.isEmpty());
    EXPECT_EQ(t.mp4.delimiterMode, delimiters);
    EXPECT_TRUE(videoDecodesCleanly(out, &errors)) << errors.toStdString();
    const int pictures = testsupport::countFrames(healthy, "v");
    std::vector<Line> video;
    for (const Line& l : loggedLines(t.logFilePath))
        if (l.video)
            video.push_back(l);
    expectLines(video, oracle);
    EXPECT_EQ(testsupport::countFrames(out, "v"), pictures);
}

// Units of at most 250 bytes fit 1-byte lengths. The plain tables measure a picture as a
// run of units above 500 bytes, so their rows take pictures of one unit each.
const LengthSizeCase kLengthSizeCases[] = {
    {ScanMode::Delimiters, 1, "h264_aud_small_units_aac.mp4"},
    {ScanMode::Delimiters, 2, "h264_aud_small_units_aac.mp4"},
    {ScanMode::Delimiters, 4, "h264_aud_small_units_aac.mp4"},
    {ScanMode::Plain, 2, "h264_plain_aac.mp4"},
    {ScanMode::Plain, 4, "h264_plain_aac.mp4"},
    {ScanMode::Marker, 1, "h264_plain_small_units_aac.mp4"},
    {ScanMode::Marker, 2, "h264_plain_small_units_aac.mp4"},
    {ScanMode::Marker, 4, "h264_plain_small_units_aac.mp4"},
};
INSTANTIATE_TEST_SUITE_P(Framing, AvcScanLengthSizes, ::testing::ValuesIn(kLengthSizeCases));

}  // namespace

namespace {

// ---------------------------------------------------------------- scanning rules

// One stream per rule of the three modes, with the lines it must give.
struct RuleCase {
    const char* name;
    std::function<std::vector<Line>(Stream&)> build;  // fills the stream, returns the expected lines
    bool delimiterMode;
};
std::ostream& operator<<(std::ostream& os, const RuleCase& c) { return os << c.name; }

class AvcScanRules : public ::testing::TestWithParam<RuleCase> {};

TEST_P(AvcScanRules, LogsTheExpectedFrames) {
    Stream s;
    const std::vector<Line> expected = GetParam().build(s);
    const ScanOutcome outcome = scanBytes(s.bytes);
    EXPECT_EQ(outcome.delimiterMode, GetParam().delimiterMode);
    expectLines(outcome.lines, expected);
}

const RuleCase kRuleCases[] = {
    {"DelimiterUnitsAndAudio",
     [](Stream& s) {
         const uint64_t au1 = s.delimiter();
         s.nal(0x65, 299);
         const uint64_t a1 = s.audio(200);
         const uint64_t au2 = s.delimiter();
         s.nal(0x41, 399);
         s.nal(0x01, 99);
         const uint64_t a2 = s.audio(150);
         s.audio(80);  // 100 bytes or less: measured, not logged
         const uint64_t au3 = s.delimiter();
         s.nal(0x41, 99);
         return std::vector<Line>{{true, au1, 310}, {false, a1, 200}, {true, au2, 514},
                                  {false, a2, 150}, {true, au3, 110}};
     },
     true},
    {"DelimiterSkipsUnknownBytesToTheNextDelimiter",
     [](Stream& s) {
         const uint64_t au1 = s.delimiter();
         s.nal(0x65, 99);
         s.filler(50);
         const uint64_t au2 = s.delimiter();
         s.nal(0x41, 99);
         return std::vector<Line>{{true, au1, 110}, {true, au2, 110}};
     },
     true},
    {"DelimiterAudioBeforeTheFirstUnitIsNotLogged",
     [](Stream& s) {
         s.audio(200);
         const uint64_t au1 = s.delimiter();
         s.nal(0x65, 99);
         const uint64_t a = s.audio(200);
         const uint64_t au2 = s.delimiter();
         s.nal(0x41, 99);
         return std::vector<Line>{{true, au1, 110}, {false, a, 200}, {true, au2, 110}};
     },
     true},
    {"DelimiterRecordsBelongToNoFrame",
     [](Stream& s) {
         const uint64_t au1 = s.delimiter();
         s.nal(0x65, 99);
         s.record();
         s.nal(0x41, 59);
         const uint64_t a1 = s.audio(150);
         s.record();
         const uint64_t a2 = s.audio(120);
         const uint64_t au2 = s.delimiter();
         s.nal(0x41, 39);
         return std::vector<Line>{{true, au1, 6 + 104 + 64}, {false, a1, 150}, {false, a2, 120}, {true, au2, 50}};
     },
     true},
    {"DelimiterMoovClosingTheFileEndsTheScan",
     [](Stream& s) {
         const uint64_t au1 = s.delimiter();
         s.nal(0x65, 99);
         const uint64_t a1 = s.audio(200);
         const uint64_t au2 = s.delimiter();
         s.nal(0x41, 99);
         const uint64_t a2 = s.audio(150);
         Stream mvhd;
         mvhd.box("mvhd", QByteArray(100, '\0'));
         s.box("moov", mvhd.bytes);
         return std::vector<Line>{{true, au1, 110}, {false, a1, 200}, {true, au2, 110}, {false, a2, 150}};
     },
     true},
    {"DelimiterZeroLengthTakesTheRestUnlogged",
     [](Stream& s) {
         const uint64_t au1 = s.delimiter();
         s.nal(0x65, 99);
         s.delimiter();
         s.nal(0x41, 99, 0);
         s.nal(0x41, 99);
         return std::vector<Line>{{true, au1, 110}};
     },
     true},
    {"DelimiterUnitCutByTheEndIsNotLogged",
     [](Stream& s) {
         const uint64_t au1 = s.delimiter();
         s.nal(0x65, 99);
         s.delimiter();
         s.nal(0x41, 99, 400);
         return std::vector<Line>{{true, au1, 110}};
     },
     true},
    {"DelimiterFollowedByAPlainOnlyHeaderIsPlainMode",
     [](Stream& s) {
         s.delimiter();
         s.nal(0x61, 599);
         s.nal(0x41, 599);
         return std::vector<Line>{{true, 6, 604}, {true, 610, 604}};
     },
     false},
    {"PlainRunsAboveFiveHundredBytes",
     [](Stream& s) {
         const uint64_t n1 = s.nal(0x65, 599);
         const uint64_t n2 = s.nal(0x41, 299);
         s.nal(0x41, 299);
         const uint64_t a = s.audio(200);
         const uint64_t n4 = s.nal(0x41, 99);
         s.nal(0x01, 99);
         const uint64_t a2 = s.audio(60);  // no minimum size in plain mode
         const uint64_t n6 = s.nal(0x41, 99);
         s.nal(0x41, 99);
         return std::vector<Line>{{true, n1, 604}, {true, n2, 608}, {false, a, 200},
                                  {true, n4, 208}, {false, a2, 60},  {true, n6, 208}};
     },
     false},
    {"PlainAudioBeforeTheFirstRunIsNotLoggedAndRecordsAreSkipped",
     [](Stream& s) {
         s.audio(200);
         const uint64_t n1 = s.nal(0x65, 599);
         s.nal(0x41, 599);  // refused: a record follows
         // A record whose bytes would read as a unit reaching the next one if it were scanned.
         s.bytes.append(QByteArray("GP\x00\x00\x00\x0A\x65", 7));
         s.filler(9);
         const uint64_t n2 = s.nal(0x41, 599);
         const uint64_t a = s.audio(150);
         s.record();  // inside an audio frame it is frame data
         s.filler(20);
         const uint64_t n3 = s.nal(0x41, 599);
         s.nal(0x41, 99);
         return std::vector<Line>{{true, n1, 604}, {true, n2, 604}, {false, a, 186}, {true, n3, 604},
                                  {true, n3 + 604, 104}};
     },
     false},
    {"PlainUnitFollowedByUnknownBytesIsRefused",
     [](Stream& s) {
         const uint64_t n1 = s.nal(0x65, 599);
         s.nal(0x41, 599);
         s.filler(40);
         const uint64_t n3 = s.nal(0x41, 599);
         s.nal(0x41, 599);
         return std::vector<Line>{{true, n1, 604}, {true, n3, 604}, {true, n3 + 604, 604}};
     },
     false},
    {"PlainSkipsBoxesAndEndsAtAClosingMoov",
     [](Stream& s) {
         s.box("ftyp", QByteArray("isom\0\0\0\0isomavc1", 16));
         s.box("free", QByteArray(64, '\x21'));  // skipped whole, whatever it holds
         s.box("mdat", {});
         const uint64_t n1 = s.nal(0x65, 599);
         const uint64_t a = s.audio(150);
         const uint64_t n2 = s.nal(0x41, 599);
         const uint64_t a2 = s.audio(150);
         Stream mvhd;
         mvhd.box("mvhd", QByteArray(100, '\0'));
         s.box("moov", mvhd.bytes);
         return std::vector<Line>{{true, n1, 604}, {false, a, 150}, {true, n2, 604}, {false, a2, 150}};
     },
     false},
    {"MarkerUnitsAndAudio",
     [](Stream& s) {
         s.filler(64);
         const uint64_t m1 = s.marker();
         s.nal(0x65, 99);
         const uint64_t a1 = s.audio(200);
         const uint64_t m2 = s.marker();
         s.nal(0x41, 99);
         s.audio(50);  // 100 bytes or less: not logged
         s.filler(30);
         const uint64_t m3 = s.marker();
         s.nal(0x41, 99);
         return std::vector<Line>{{true, m1, 129}, {false, a1, 200}, {true, m2, 129}, {true, m3, 129}};
     },
     false},
    {"MarkerAudioBeforeTheFirstUnitIsLogged",
     [](Stream& s) {
         s.filler(64);
         const uint64_t m1 = s.marker();
         const uint64_t a1 = s.audio(200);
         const uint64_t a2 = s.audio(300);
         const uint64_t m2 = s.marker();
         s.nal(0x65, 99);
         s.record();  // neither unit nor audio: on to the next marker
         s.marker();
         s.nal(0x41, 99, 0);
         return std::vector<Line>{{true, m1, 25}, {false, a1, 200}, {false, a2, 300}, {true, m2, 129}};
     },
     false},
};

INSTANTIATE_TEST_SUITE_P(Streams, AvcScanRules, ::testing::ValuesIn(kRuleCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// ---------------------------------------------------------------- mode choice, limits

// Delimiters are looked for in the first 3,145,728 bytes, the marker in the first
// 2,097,152; what lies further on leaves the file in plain mode.
TEST(AvcScanModes, SearchSpansEndWhereTheyShould) {
    struct Case {
        uint64_t at;
        bool marker;  // else a delimiter
        bool found;
    };
    const Case cases[] = {{3145727, false, true}, {3145728, false, false},
                          {2097151, true, true},  {2097152, true, false}};
    for (const Case& c : cases) {
        Stream s;
        s.filler(int(c.at), '\0');
        const uint64_t first = c.marker ? s.marker() : s.delimiter();
        s.nal(0x65, 99);
        const uint64_t second = c.marker ? s.marker() : s.delimiter();
        s.nal(0x41, 99);
        const ScanOutcome outcome = scanBytes(s.bytes);
        EXPECT_EQ(outcome.delimiterMode, !c.marker && c.found) << c.at;
        const int64_t unit = c.marker ? 129 : 110;
        if (c.found) {
            // Each unit on its own line, from its marker or delimiter.
            expectLines(outcome.lines, {{true, first, unit}, {true, second, unit}});
        } else {
            // Plain mode sees runs of units instead: both units in one line.
            ASSERT_FALSE(outcome.lines.empty()) << c.at;
            EXPECT_NE(outcome.lines.front(), (Line{true, first, unit})) << c.at;
        }
    }
}

// Offsets past 4 GiB are logged in full: a sparse file whose free box jumps the scan
// past the 4 GiB mark.
TEST(AvcScanModes, OffsetsPastFourGibAreLoggedInFull) {
    const QString path = testsupport::scratchDir() + "/big.mp4";
    const uint64_t freeSize = 0xFFFFFFF0ull;
    uint64_t freeStart = 0;
    {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        Stream head;
        head.box("ftyp", QByteArray("isom\0\0\0\0isomavc1", 16));
        freeStart = head.pos();
        head.be32(uint32_t(freeSize));
        head.bytes.append("free");
        f.write(head.bytes);
        ASSERT_TRUE(f.resize(qint64(head.pos() - 8 + freeSize)));
        ASSERT_TRUE(f.seek(f.size()));
        Stream tail;
        tail.box("mdat", {});
        tail.nal(0x65, 599);
        tail.nal(0x41, 599);
        f.write(tail.bytes);
    }
    const ScanOutcome outcome = scanFile(path);
    const uint64_t first = freeStart + freeSize + 8;
    ASSERT_GT(first, 0x100000000ull);
    expectLines(outcome.lines, {{true, first, 604}, {true, first + 604, 604}});
    QFile::remove(path);
}

TEST(AvcScanModes, StopFlagEndsTheScanAtTheNextStep) {
    for (const char* recipe : {"h264_aud_aac.mp4", "h264_plain_aac.mp4"}) {
        const QString damaged = cutBeforeMoov(media(recipe));
        const size_t full = scanFile(damaged).lines.size();
        const ScanOutcome stopped = scanFile(damaged, true);
        stopFlag = false;
        EXPECT_GT(full, 20u) << recipe;
        EXPECT_LE(stopped.lines.size(), 1u) << recipe;
    }
}

TEST(AvcScanModes, UnreadableFileLogsNothing) {
    QVideoRepairThread t;
    mp4test::prepareFile(t, testsupport::scratchDir() + "/missing.mp4");
    EXPECT_FALSE(ScanMdatSamples(t, testsupport::scratchDir() + "/missing.mp4"));
    t.logHandle.close();
    EXPECT_TRUE(loggedLines(t.logFilePath).empty());
}

// ---------------------------------------------------------------- robustness

// Thousands of random mutations of real media data in each mode, with units framed by 4-,
// 2- and 1-byte lengths: the scan never crashes or hangs, and every line it logs lies
// inside the file.
TEST(AvcScanRobustness, MutatedStreamsAreScannedSafely) {
    std::vector<QByteArray> bases;
    for (const char* recipe : {"h264_aud_aac.mp4", "h264_plain_aac.mp4"})
        bases.push_back(testsupport::readAll(cutBeforeMoov(media(recipe))).left(12000));
    // The sample descriptions (video, sound) that frame the units with shorter lengths.
    std::vector<std::pair<QByteArray, QByteArray>> descriptions(bases.size());
    const std::pair<const char*, int> reframed[] = {
        {"h264_plain_aac.mp4", 2}, {"h264_aud_small_units_aac.mp4", 1}, {"h264_plain_small_units_aac.mp4", 1}};
    for (const auto& [recipe, lengthSize] : reframed) {
        const QString healthy = testsupport::scratchDir() + "/reframed.mp4";
        ASSERT_TRUE(testsupport::copyFile(media(recipe), healthy));
        ASSERT_TRUE(testsupport::setNalLengthSize(healthy, lengthSize));
        QVideoRepairThread probe;
        mp4test::prepareFile(probe, healthy);
        ASSERT_TRUE(mp4test::readSample(probe, healthy));
        ASSERT_EQ(avcscan::unitLengthSizeIn(probe.mp4.videoStsdCopy), lengthSize);
        bases.push_back(testsupport::readAll(cutBeforeMoov(healthy)).left(12000));
        descriptions.emplace_back(probe.mp4.videoStsdCopy, probe.mp4.soundStsdCopy);
    }
    {
        Stream s;
        s.filler(40);
        for (int i = 0; i < 20; ++i) {
            s.marker();
            s.nal(0x41, 150 + 7 * i);
            s.audio(120 + 11 * i);
        }
        Stream mvhd;
        mvhd.box("mvhd", QByteArray(100, '\0'));
        s.box("moov", mvhd.bytes);
        bases.push_back(s.bytes);
        descriptions.emplace_back();
    }
    std::mt19937 rng(20261214);
    const QString path = testsupport::scratchDir() + "/fuzz.mp4";
    const char* patterns[] = {"moov", "mvhd", "GP", "free", "ftyp", "\x00\x00\x00\x02\x09", "\x21\x1A\x8F"};
    for (int round = 0; round < 500 * int(bases.size()); ++round) {
        const size_t base = size_t(round) % bases.size();
        QByteArray bytes = bases[base];
        const int edits = 1 + int(rng() % 8);
        for (int e = 0; e < edits; ++e) {
            const int at = int(rng() % uint32_t(bytes.size()));
            switch (rng() % 5) {
            case 0: bytes[at] = char(rng()); break;
            case 1: {  // a wild length field
                const uint32_t v = rng() % 3 == 0 ? 0 : uint32_t(rng());
                for (int k = 0; k < 4 && at + k < bytes.size(); ++k)
                    bytes[at + k] = char(v >> (24 - 8 * k));
                break;
            }
            case 2: bytes.insert(at, patterns[rng() % std::size(patterns)]); break;
            case 3: bytes.remove(at, std::min(int(rng() % 64), bytes.size() - 1)); break;  // never all of it
            default: bytes.truncate(std::max(1, at)); break;
            }
        }
        testsupport::writeAll(path, bytes);
        QVideoRepairThread t;
        mp4test::prepareFile(t, path);
        std::tie(t.mp4.videoStsdCopy, t.mp4.soundStsdCopy) = descriptions[base];
        scanBudget = int64_t(rng() % 3 == 0 ? rng() % uint32_t(bytes.size()) : uint32_t(bytes.size()));
        ScanMdatSamples(t, path);
        t.logHandle.close();
        for (const Line& l : loggedLines(t.logFilePath)) {
            ASSERT_LE(l.offset + uint64_t(std::max<int64_t>(l.size, 0)), uint64_t(bytes.size())) << "round " << round;
        }
    }
}

}  // namespace
