// The sound of a damaged file, in every container a rebuild writes: each row is cut or
// zeroed as a card or a transfer does it, repaired through the real driver and set against
// `ffmpeg -c copy` of the same damaged file. The repair keeps at least the remux's sound
// frames, as sound a player decodes (not a data stream), and that sound decodes without a
// word where the remux's does.
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <cctype>
#include <cstdio>
#include <numeric>

using namespace testsupport;

namespace {

using realfiles::Damage;

// The clip `name` ("<video>-<sound>.<suffix>", tests/support/recipes/sound_kept.sh), made
// once for every test process; the shared camera fixture goes by its own name.
QString clip(const QString& name) {
    if (name.startsWith(QLatin1String("video/")))
        return fixture(name);
    return media(QStringLiteral("sound-") + name);
}

int total(const realfiles::SoundTracks& t) { return std::accumulate(t.frames.begin(), t.frames.end(), 0); }

struct Row {
    const char* clip;
    Damage damage;
    bool tablesLost = false;  // every PAT and PMT packet zeroed too: nothing names the streams
};

// Zeroes the transport packets (192 bytes) on the PAT's and the PMT's PIDs.
bool zeroTables(const QString& path) {
    QByteArray bytes = readAll(path);
    for (int p = 4; p + 188 <= bytes.size(); p += 192) {
        const int pid = (uchar(bytes[p + 1]) & 0x1F) << 8 | uchar(bytes[p + 2]);
        if (uchar(bytes[p]) == 0x47 && (pid == 0 || pid == 0x100))
            bytes.replace(p - 4, 192, QByteArray(192, '\0'));
    }
    return writeAll(path, bytes);
}

class SoundKept : public ::testing::TestWithParam<Row> {};

TEST_P(SoundKept, KeepsTheRemuxsSoundAsSound) {
    const Row& row = GetParam();
    const QString source = clip(QString::fromLatin1(row.clip));
    ASSERT_FALSE(source.isEmpty());
    const QFileInfo info(source);
    const QString damaged = QDir(scratchDir()).filePath(QStringLiteral("%1-%2").arg(int(row.damage)).arg(info.fileName()));
    QFile::remove(damaged);
    ASSERT_TRUE(QFile::copy(source, damaged));
    QFile(damaged).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
    // An eighth of the clip: the head's tables and first pictures, or a stretch of the middle.
    ASSERT_TRUE(realfiles::applyDamage(damaged, info.size(), row.damage, info.size() / 8 / 4096 * 4096));
    ASSERT_TRUE(!row.tablesLost || zeroTables(damaged));

    // The remux's sound, less the frames it keeps broken (a cut's last one): the better of
    // a remux into the file's own container (Blu-ray's for a transport stream, so LPCM goes
    // too) and one into NUT (AAC out of an AVI stays whole there).
    int remux = 0;
    for (const QString& suffix : {info.suffix() == QLatin1String("mts") ? QStringLiteral("m2ts") : info.suffix(),
                                 QStringLiteral("nut")}) {
        const QString remuxed = QDir(scratchDir()).filePath(QStringLiteral("remux-") + info.completeBaseName() + '.' + suffix);
        runTool(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "quiet", "-y", "-i", damaged, "-map", "0:a", "-c", "copy", remuxed});
        remux = std::max(remux, total(realfiles::soundTracks(remuxed)) - realfiles::lineCount(decodeErrors(remuxed, "a")));
    }
    // With no table left, ffmpeg cannot tell Blu-ray LPCM: the repair must still keep it.
    ASSERT_TRUE(remux > 0 || row.tablesLost) << "the damage left the remux no sound to set the repair against";
    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, QString(), QDir(scratchDir()).filePath(QStringLiteral("dest")));
    // A file the rebuild would give back as it stands keeps its sound where it is.
    ASSERT_TRUE(r.repaired || r.notRepaired == NotRepairedWhy::NoBetterThanInput);
    const QString output = r.repaired ? r.output : damaged;
    const realfiles::SoundTracks got = realfiles::soundTracks(output);
    std::printf("| %-23s | %-27s | %-8s | sound %4d / %4d |\n", row.clip, realfiles::damageName(row.damage),
                r.repaired ? "repaired" : "as it is", total(got), remux);
    EXPECT_GE(total(got), std::max(remux, 1));
    // The sound decodes clean, unless the remux of the same file keeps the same broken frame.
    const QString whole = QDir(scratchDir()).filePath(QStringLiteral("whole-") + info.fileName());
    runTool(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "quiet", "-y", "-i", damaged, "-c", "copy", whole});
    const QString errors = decodeErrors(output, QStringLiteral("a"));
    EXPECT_LE(realfiles::lineCount(errors), realfiles::lineCount(decodeErrors(whole, QStringLiteral("a"))))
        << errors.left(300).toStdString();
}

// clang-format off
const Row kRows[] = {
    {"h264-aac-192.mts", Damage::Cut70}, {"h264-aac-192.mts", Damage::HeadZeroed}, {"h264-aac-192.mts", Damage::MiddleZeroed},
    {"h264-aac-188.mts", Damage::Cut70}, {"h264-aac-188.mts", Damage::HeadZeroed}, {"h264-aac-188.mts", Damage::MiddleZeroed},
    {"h264-ac3-192.mts", Damage::Cut70}, {"h264-mp2-188.mts", Damage::HeadZeroed},
    // No table survives: the sound's own bytes name its coding.
    {"h264-aac-192.mts", Damage::HeadZeroed, true}, {"h264-mp2-192.mts", Damage::HeadZeroed, true},
    {"h264-lpcm-192.mts", Damage::HeadZeroed, true}, {"h264-lpcm-192.mts", Damage::Cut70},
    {"h264-lpcm-192.mts", Damage::MiddleZeroed},
    {"video/sony-ilce-7m3.mts", Damage::Cut70}, {"video/sony-ilce-7m3.mts", Damage::MiddleZeroed},
    {"h264-aac.avi", Damage::Cut70}, {"h264-aac.avi", Damage::MiddleZeroed},
    {"h264-mp3.avi", Damage::MiddleZeroed}, {"h264-ac3.avi", Damage::MiddleZeroed},
    {"h264-aac.flv", Damage::Cut70}, {"h264-aac.flv", Damage::MiddleZeroed},
    {"h264-mp3.flv", Damage::MiddleZeroed},
    {"h264-aac.asf", Damage::Cut70}, {"h264-aac.asf", Damage::MiddleZeroed},
    {"wmv2-wmav2.asf", Damage::MiddleZeroed},
    {"h264-aac.mkv", Damage::Cut70}, {"h264-aac.mkv", Damage::MiddleZeroed},
    {"h264-ac3.mkv", Damage::MiddleZeroed},
    {"mpeg2-mp2.mpg", Damage::Cut70}, {"mpeg2-mp2.mpg", Damage::HeadZeroed}, {"mpeg2-mp2.mpg", Damage::MiddleZeroed},
    {"mpeg2-ac3.mpg", Damage::MiddleZeroed},
};
// clang-format on

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    const char* damage[] = {"Cut70", "HeadZeroed", "MiddleZeroed"};
    std::string name = QFileInfo(QString::fromLatin1(info.param.clip)).fileName().toStdString();
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return name + "_" + damage[int(info.param.damage)] + (info.param.tablesLost ? "_NoTables" : "");
}

INSTANTIATE_TEST_SUITE_P(Containers, SoundKept, ::testing::ValuesIn(kRows), rowName);

}  // namespace
