// Files of writers the common tests do not meet, damaged as cards and transfers damage
// them, through the real driver: HEVC in AVI with sound of other format tags (and a sound
// format of odd size, which RIFF pads), and transport streams of 192-byte packets, of
// 204-byte ones (a broadcast recorder's parity behind each packet) and with stray sync
// bytes ahead of the first packet. The output keeps at least the pictures and sound frames
// "ffmpeg -c copy" keeps of the same damaged file, and decodes with no more errors.
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>

using namespace testsupport;

namespace {

using realfiles::Damage;

enum class Layout { HevcAacAvi, HevcAc3Avi, HevcAacOddFormatAvi, M2ts192, Ts204, TsStraySyncAhead };

uint32_t le32At(const QByteArray& b, int at) {
    return uint32_t(uint8_t(b[at])) | uint32_t(uint8_t(b[at + 1])) << 8 | uint32_t(uint8_t(b[at + 2])) << 16 |
           uint32_t(uint8_t(b[at + 3])) << 24;
}
void putLe(QByteArray& b, int at, uint32_t v, int bytes) {
    for (int k = 0; k < bytes; ++k)
        b[at + k] = char(v >> (8 * k));
}

QString rewritten(const QString& source, const QString& name, const std::function<bool(QByteArray&)>& change) {
    QByteArray bytes = readAll(source);
    const QString out = QDir(scratchDir()).filePath(name);
    return !bytes.isEmpty() && change(bytes) && writeAll(out, bytes) ? out : QString();
}

// The AAC format grown by three bytes of extra data to an odd size, with RIFF's pad byte
// behind it; the JUNK chunk that follows gives up the room, so nothing else moves.
bool oddSoundFormat(QByteArray& f) {
    const int strf = f.indexOf("strf", f.indexOf("auds"));
    if (strf < 0)
        return false;
    const uint32_t size = le32At(f, strf + 4);
    const int junk = strf + 8 + int(size);
    if (size & 1 || f.mid(junk, 4) != "JUNK" || le32At(f, junk + 4) < 8)
        return false;
    const uint32_t junkSize = le32At(f, junk + 4);
    QByteArray format = f.mid(strf + 8, int(size));
    putLe(format, 16, (uint8_t(format[16]) | uint8_t(format[17]) << 8) + 3, 2);  // cbSize
    format.append(3, '\0').append('\0');                                 // extra bytes, pad
    QByteArray chunk = QByteArray("strf") + QByteArray(4, '\0') + format + QByteArray("JUNK") + QByteArray(4, '\0');
    putLe(chunk, 4, size + 3, 4);
    putLe(chunk, 8 + format.size() + 4, junkSize - 4, 4);
    chunk.append(f.mid(junk + 8, int(junkSize) - 4));
    f.replace(strf, 8 + int(size) + 8 + int(junkSize), chunk);
    return true;
}

// Each 188-byte packet followed by 16 bytes standing in for its parity (not zeros: real
// parity holds 0x47 here and there).
bool parityPackets(QByteArray& f) {
    if (f.size() % 188 != 0)
        return false;
    QByteArray out;
    for (int i = 0; i < f.size() / 188; ++i) {
        out.append(f.mid(i * 188, 188));
        for (int k = 0; k < 16; ++k)
            out.append(char((i * 37 + k * 11) & 0xFF));
    }
    f = out;
    return true;
}

// A recorder's header ahead of the first packet whose bytes hold 0x47 sixteen times at a
// 192-byte spacing, as null packets with arrival times would.
bool straySyncAhead(QByteArray& f) {
    QByteArray head;
    for (int i = 0; i < 16; ++i)
        head.append(QByteArray("\x47\x1F\xFF\x10", 4)).append(188, '\xFF');
    f.prepend(head);
    return true;
}

QString original(Layout l) {
    switch (l) {
    case Layout::HevcAacAvi: return media(QStringLiteral("hevc_aac.avi"));
    case Layout::HevcAc3Avi: return media(QStringLiteral("hevc_ac3.avi"));
    case Layout::HevcAacOddFormatAvi:
        return rewritten(media(QStringLiteral("hevc_aac.avi")), QStringLiteral("hevc_aac_odd.avi"), oddSoundFormat);
    case Layout::M2ts192: return media(QStringLiteral("h264_aac.m2ts"));
    case Layout::Ts204: return rewritten(media(QStringLiteral("h264_aac.ts")), QStringLiteral("h264_aac_204.mts"), parityPackets);
    case Layout::TsStraySyncAhead:
        return rewritten(media(QStringLiteral("h264_aac.ts")), QStringLiteral("h264_aac_stray.mts"), straySyncAhead);
    }
    return {};
}

const char* layoutName(Layout l) {
    static const char* const names[] = {"HevcAacAvi", "HevcAc3Avi", "HevcAacOddFormatAvi",
                                        "M2ts192",    "Ts204",      "TsStraySyncAhead"};
    return names[int(l)];
}

// Pictures and sound frames as packets of the first stream of each kind (a transport
// stream's program lists its streams once more).
struct Counts {
    int pictures = 0, sound = 0;
};
Counts countsOf(const QString& path) {
    const ToolResult r = runTool(QStringLiteral("ffprobe"),
                                 {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-count_packets"),
                                  QStringLiteral("-show_entries"), QStringLiteral("stream=codec_type,nb_read_packets"),
                                  QStringLiteral("-of"), QStringLiteral("csv=p=0"), path});
    Counts c{-1, -1};
    for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
        const QStringList f = line.split(QLatin1Char(','));
        if (f.value(0) == QLatin1String("video") && c.pictures < 0)
            c.pictures = f.value(1).toInt();
        else if (f.value(0) == QLatin1String("audio") && c.sound < 0)
            c.sound = f.value(1).toInt();
    }
    return {std::max(c.pictures, 0), std::max(c.sound, 0)};
}

struct Row {
    Layout layout;
    Damage damage;
    bool repaired;      // false: the damaged file plays as well as the rebuild would, and the row says so
    int remuxBroken;    // pictures the remux keeps that the damage broke (see the table)
    int soundBroken;    // sound frames likewise
    int packetSize;     // a transport stream's output packets; 0 for AVI
};

class WriterLayouts : public ::testing::TestWithParam<Row> {};

TEST_P(WriterLayouts, KeepWhatARemuxKeepsWithNoMoreDecodeErrors) {
    const Row& row = GetParam();
    const QString source = original(row.layout);
    ASSERT_FALSE(source.isEmpty()) << "not made: " << layoutName(row.layout);
    const QFileInfo info(source);
    const QString suffix = info.suffix() == QLatin1String("avi") ? QStringLiteral("avi") : QStringLiteral("mts");
    const QString damaged = QDir(scratchDir()).filePath(QStringLiteral("%1-%2.%3").arg(QLatin1String(layoutName(row.layout))).arg(int(row.damage)).arg(suffix));
    QFile::remove(damaged);
    ASSERT_TRUE(copyFile(source, damaged));
    ASSERT_TRUE(realfiles::applyDamage(damaged, info.size(), row.damage));

    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, QString(), QDir(scratchDir()).filePath(QStringLiteral("layouts")));
    const QString remux = QDir(scratchDir()).filePath(QStringLiteral("remux-") + QFileInfo(damaged).fileName());
    QFile::remove(remux);
    runTool(QStringLiteral("ffmpeg"), {QStringLiteral("-nostdin"), QStringLiteral("-v"), QStringLiteral("quiet"),
                                       QStringLiteral("-y"), QStringLiteral("-i"), damaged, QStringLiteral("-map"),
                                       QStringLiteral("0"), QStringLiteral("-c"), QStringLiteral("copy"), remux});
    const Counts kept = countsOf(remux), out = r.repaired ? countsOf(r.output) : Counts{};
    const int remuxErrors = realfiles::lineCount(decodeErrors(remux));
    const int outErrors = r.repaired ? realfiles::lineCount(decodeErrors(r.output)) : -1;
    std::printf("| %-20s | %-27s | %-8s | pictures %4d/%4d | sound %4d/%4d | error lines %3d/%3d |\n",
                layoutName(row.layout), realfiles::damageName(row.damage), r.repaired ? "repaired" : "not",
                out.pictures, kept.pictures, out.sound, kept.sound, outErrors, remuxErrors);

    ASSERT_EQ(1, r.statusReports());
    ASSERT_GT(kept.pictures, 0);
    ASSERT_GT(kept.sound, 0);
    ASSERT_EQ(row.repaired, r.repaired);
    if (!r.repaired) {
        EXPECT_EQ(NotRepairedWhy::NoBetterThanInput, r.notRepaired) << "the row says why";
        EXPECT_FALSE(QFileInfo::exists(r.output));
        return;
    }
    EXPECT_GE(out.pictures + row.remuxBroken, kept.pictures);
    EXPECT_GE(out.sound + row.soundBroken, kept.sound) << "sound the file holds was dropped";
    EXPECT_FALSE(r.soundLost);
    EXPECT_LE(outErrors, remuxErrors) << decodeErrors(r.output).left(400).toStdString();
    if (row.packetSize > 0) {
        const QByteArray head = readAll(r.output).left(4 * row.packetSize);
        const int lead = row.packetSize == 192 ? 4 : 0;
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(0x47, uint8_t(head.at(lead + k * row.packetSize))) << "packet " << k;
    }
}

// What the remux keeps more, and why:
// - A cut ends inside a picture: the remux passes the piece on and shows it as one picture
//   more, broken; the repair leaves it out. A zeroed stretch cuts one the same way.
// - AAC in AVI zeroed in the middle: the remux keeps the sound frame the damage ran
//   through; the repair checks each frame and leaves it out.
// - A transport stream's sound unit that the cut or the zeroed stretch ran through keeps
//   its whole frames; the remux passes on the broken one too.
// - The 188-byte stream zeroed in the middle (behind stray sync bytes or not) loses the
//   picture the damage split, and the pictures that refer to it decode with more complaints
//   than the damaged file's: no repair, and the row says why.
// - A 204-byte stream comes out as plain 188-byte packets: their parity no longer fits
//   packets the rebuild changes, and players read the packets without it.
// clang-format off
const Row kRows[] = {
    {Layout::HevcAacAvi, Damage::Cut70, true, 1, 0, 0},
    {Layout::HevcAacAvi, Damage::MiddleZeroed, true, 1, 1, 0},
    {Layout::HevcAc3Avi, Damage::Cut70, true, 1, 1, 0},
    {Layout::HevcAc3Avi, Damage::MiddleZeroed, true, 1, 0, 0},
    {Layout::HevcAacOddFormatAvi, Damage::Cut70, true, 1, 0, 0},
    {Layout::HevcAacOddFormatAvi, Damage::MiddleZeroed, true, 1, 1, 0},
    {Layout::M2ts192, Damage::Cut70, true, 1, 1, 192},
    {Layout::M2ts192, Damage::MiddleZeroed, true, 1, 1, 192},
    {Layout::Ts204, Damage::Cut70, true, 1, 1, 188},
    {Layout::Ts204, Damage::MiddleZeroed, true, 1, 1, 188},
    {Layout::TsStraySyncAhead, Damage::Cut70, true, 1, 1, 188},
    {Layout::TsStraySyncAhead, Damage::MiddleZeroed, false, 0, 0, 188},
};
// clang-format on

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    const char* damage[] = {"Cut70", "ZeroHead", "ZeroMiddle"};
    return std::string(layoutName(info.param.layout)) + "_" + damage[int(info.param.damage)];
}

INSTANTIATE_TEST_SUITE_P(Files, WriterLayouts, ::testing::ValuesIn(kRows), rowName);

}  // namespace
