// Forms real recorders write that a rebuild must carry whole: screen-capture AVIs with tiny
// "no change" chunks and zero-filled pictures, an OpenDML index chunk among the data, and
// program streams with either pack-header form. Each row goes through the real driver and
// is set against `ffmpeg -c copy` of the same file: pictures identical to the original,
// sound frames, and pictures and sound that end together.
#include "tests/support/media.h"
#include "tests/support/run_tool.h"
#include "real_file_table.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>
#include <cstdio>

using namespace testsupport;

namespace {

// Rewrites an ffmpeg AVI's movi list and idx1: "short" gives every 4-byte video chunk
// (msvideo1's all-skip picture) as the 2 bytes that say it all, every seventh as an empty
// chunk; "ix" puts a standard OpenDML index chunk after the tenth chunk.
const char* const kAviRewrite = R"(
import struct, sys
src, dst, mode = sys.argv[1:4]
d = open(src, 'rb').read()
movi = d.find(b'movi') - 8
head = d[:movi]
end = movi + 8 + struct.unpack('<I', d[movi+4:movi+8])[0]
p, chunks = movi + 12, []
while p + 8 <= end:
    n = struct.unpack('<I', d[p+4:p+8])[0]
    chunks.append((d[p:p+4], d[p+8:p+8+n]))
    p += 8 + n + (n & 1)
out, idx, k = bytearray(b'movi'), bytearray(), 0
for i, (cid, data) in enumerate(chunks):
    if mode == 'short' and cid[2:] == b'dc' and len(data) == 4:
        k += 1
        data = b'' if k % 7 == 0 else data[:2]
    if mode == 'ix' and i == 10:
        body = struct.pack('<HBBI4sQI', 2, 0, 1, 1, b'00dc', movi + 8, 0) + struct.pack('<II', len(out) + 48, 0)
        out += b'ix00' + struct.pack('<I', len(body)) + body
    idx += cid + struct.pack('<III', 0x10 if len(data) > 4 or cid[2:] == b'wb' else 0, len(out), len(data))
    out += cid + struct.pack('<I', len(data)) + data + (b'\0' if len(data) & 1 else b'')
body = head + b'LIST' + struct.pack('<I', len(out)) + out + b'idx1' + struct.pack('<I', len(idx)) + idx
open(dst, 'wb').write(body[:4] + struct.pack('<I', len(body) - 8) + body[8:])
)";

// Rewrites a program stream's pack headers: "mpeg2flag" marks MPEG-1 packs with the MPEG-2
// form's flag bits, "mpeg2pack" writes them in the MPEG-2 form (both over MPEG-1 packets,
// as some muxers write them); "stuffing" has every MPEG-2 pack without stuffing claim
// seven bytes of it.
const char* const kPackRewrite = R"(
import struct, sys
src, dst, mode = sys.argv[1:4]
d = open(src, 'rb').read()
out = bytearray(); p = 0
while p + 4 <= len(d):
    if d[p:p+3] != b'\0\0\1':
        out += d[p:]; break
    c = d[p+3]
    if c == 0xBA:
        if d[p+4] >> 6 == 1:
            n = 14 + (d[p+13] & 7)
            h = bytearray(d[p:p+n])
            if mode == 'stuffing' and n == 14:
                h[13] |= 7
            out += h; p += n; continue
        b = d[p:p+12]
        if mode == 'mpeg2flag':
            out += bytes([0, 0, 1, 0xBA, b[4] & 0x3F | 0x40]) + b[5:]
        elif mode == 'mpeg2pack':
            s = ((b[4] >> 1) & 7) << 30 | (b[5] << 7 | b[6] >> 1) << 15 | (b[7] << 7 | b[8] >> 1)
            mux = (b[9] & 0x7F) << 15 | b[10] << 7 | b[11] >> 1
            h = bytes([0, 0, 1, 0xBA, 0x44 | (s >> 30 & 7) << 3 | (s >> 28 & 3), s >> 20 & 0xFF,
                       (s >> 15 & 0x1F) << 3 | 4 | (s >> 13 & 3), s >> 5 & 0xFF, (s & 0x1F) << 3 | 4, 1]) + \
                struct.pack('>I', mux << 2 | 3)[1:] + bytes([0xF8])
            out += h
        else:
            out += b
        p += 12; continue
    if c == 0xB9:
        out += d[p:p+4]; p += 4; continue
    n = 6 + struct.unpack('>H', d[p+4:p+6])[0]
    out += d[p:p+n]; p += n
open(dst, 'wb').write(out)
)";

bool ffmpeg(const QStringList& args) {
    return runTool(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-nostdin"), QStringLiteral("-v"),
                                                         QStringLiteral("error"), QStringLiteral("-y")} + args)
               .exitCode == 0;
}

bool rewrite(const char* script, const QString& from, const QString& to, const char* mode) {
    return runTool(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script), from, to,
                                                QString::fromLatin1(mode)})
               .exitCode == 0;
}
bool aviRewrite(const QString& from, const QString& to, const char* mode) { return rewrite(kAviRewrite, from, to, mode); }

// The originals, made once per run.
QString original(const QString& name) {
    static QMap<QString, QString> made;
    if (made.contains(name))
        return made[name];
    const QString dir = scratchDir();
    const QString path = QDir(dir).filePath(QStringLiteral("orig-") + name);
    const QString tone = QStringLiteral("sine=d=6:r=22050");
    bool ok = false;
    if (name == QLatin1String("msvideo1.avi")) {
        // A screen capture: two new pictures a second, the rest all-skip pictures.
        const QString plain = QDir(dir).filePath(QStringLiteral("msvideo1-plain.avi"));
        ok = ffmpeg({"-f", "lavfi", "-i", "testsrc=s=64x48:r=2:d=6,fps=10", "-f", "lavfi", "-i", tone, "-c:v",
                     "msvideo1", "-c:a", "pcm_s16le", "-shortest", plain}) &&
             aviRewrite(plain, path, "short");
    } else if (name == QLatin1String("rawvideo.avi")) {
        // Uncompressed pictures with black margins: long runs of zero bytes in every one.
        ok = ffmpeg({"-f", "lavfi", "-i", "testsrc=s=96x64:r=10:d=5,pad=160:64:0:0:black", "-f", "lavfi", "-i", tone,
                     "-c:v", "rawvideo", "-pix_fmt", "bgr24", "-c:a", "pcm_s16le", "-shortest", path});
    } else if (name == QLatin1String("h264-ix00.avi")) {
        const QString plain = QDir(dir).filePath(QStringLiteral("h264-plain.avi"));
        ok = ffmpeg({"-i", fixture(QStringLiteral("video/bbb-480x270-h264-aac.flv")), "-t", "4", "-c", "copy",
                     "-bsf:v", "h264_mp4toannexb", plain}) &&
             aviRewrite(plain, path, "ix");
    } else if (name == QLatin1String("no-channel.avi")) {
        const QString plain = original(QStringLiteral("msvideo1.avi"));
        QByteArray bytes = readAll(plain);
        const int format = bytes.indexOf("strf", bytes.indexOf("auds"));
        ok = !plain.isEmpty() && format > 0;
        if (ok) {
            bytes[format + 10] = 0;  // nChannels
            bytes[format + 11] = 0;
            ok = writeAll(path, bytes);
        }
    } else if (name == QLatin1String("three-ac3.mts")) {
        ok = QFile::copy(media(QStringLiteral("h264_3ac3.m2ts")), path);
    } else if (name == QLatin1String("lego-mpeg2flag.mpg")) {
        ok = rewrite(kPackRewrite, fixture(QStringLiteral("video/lego-robot-mpeg1-mp2.mpg")), path, "mpeg2flag");
    } else if (name == QLatin1String("mpeg2-stuffing.mpg")) {
        ok = rewrite(kPackRewrite, fixture(QStringLiteral("video/sample-mpeg2-ps.mpg")), path, "stuffing");
    }
    if (!ok)
        ADD_FAILURE() << "could not make " << name.toStdString();
    return made[name] = ok ? path : QString();
}

// The pictures of a file that are pictures of the original, each original picture matched once.
int identicalPictures(const QString& path, const QString& originalPath) {
    const auto hashes = [](const QString& p) {
        QMap<QString, int> h;
        const ToolResult r = runTool(QStringLiteral("ffmpeg"), {"-nostdin", "-v", "quiet", "-i", p, "-map", "0:v:0",
                                                                "-f", "framemd5", "-"});
        for (const QString& line : r.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            if (!line.startsWith(QLatin1Char('#')))
                ++h[line.section(QLatin1Char(','), 5).trimmed()];
        return h;
    };
    // The originals are read once for all their rows.
    static QMap<QString, QMap<QString, int>> originals;
    if (!originals.contains(originalPath))
        originals[originalPath] = hashes(originalPath);
    const QMap<QString, int>& own = originals[originalPath];
    const QMap<QString, int> got = hashes(path);
    int n = 0;
    for (auto it = got.begin(); it != got.end(); ++it)
        n += std::min(it.value(), own.value(it.key()));
    return n;
}

// What a player reads of a file: identical pictures, sound frames, and how far apart the
// ends of its picture and sound streams lie.
struct Held {
    int pictures = 0, soundFrames = 0;
    double drift = 0;
};
Held heldBy(const QString& path, const QString& originalPath) {
    Held h;
    if (!QFileInfo::exists(path))
        return h;
    h.pictures = identicalPictures(path, originalPath);
    h.soundFrames = realfiles::soundTracks(path).frames.value(0);
    const realfiles::Timing t = realfiles::timingOf(path);
    if (t.lastEnd.size() == 2)
        h.drift = std::abs(t.lastEnd.begin()->second - t.lastEnd.rbegin()->second);
    return h;
}

enum class Hurt { None, Cut70, MiddleZeroed };

struct Row {
    const char* name;
    Hurt hurt;
    int span;  // bytes zeroed in the middle
    // A delta code whose hole took a picture: the output ends after the last whole one,
    // with its sound, where the remux paints later pictures over the wrong ones. (A hole
    // that held only sound, as the file's own index shows, costs no picture.)
    bool endsAtHole = false;
    // No repair, and nothing stays in Repaired: an intact recording's rebuild changes
    // nothing a player sees (a program stream comes back byte for byte as it was); an AVI
    // whose sound has no channel plays nowhere, before or after.
    bool noRepair = false;
};

class ContainerFidelity : public ::testing::TestWithParam<Row> {};

TEST_P(ContainerFidelity, KeepsWhatARemuxKeepsWithPicturesAndSoundTogether) {
    const Row& row = GetParam();
    const QString source = original(QString::fromLatin1(row.name));
    ASSERT_FALSE(source.isEmpty());
    const QFileInfo info(source);
    const QString damaged =
        QDir(scratchDir()).filePath(QStringLiteral("%1-%2-%3").arg(int(row.hurt)).arg(row.span).arg(row.name));
    QFile::remove(damaged);
    ASSERT_TRUE(QFile::copy(source, damaged));
    if (row.hurt != Hurt::None) {
        ASSERT_TRUE(realfiles::applyDamage(damaged, info.size(),
                                           row.hurt == Hurt::Cut70 ? realfiles::Damage::Cut70
                                                                   : realfiles::Damage::MiddleZeroed,
                                           row.span));
    }
    const QString remux = QDir(scratchDir()).filePath(QStringLiteral("remux-") + QFileInfo(damaged).fileName());
    ASSERT_TRUE(ffmpeg({"-i", damaged, "-c", "copy", remux}) || row.hurt != Hurt::None);

    const realfiles::DriverRun r =
        realfiles::repairThroughDriver(damaged, QString(), QDir(scratchDir()).filePath(QStringLiteral("dest")));
    const Held got = r.repaired ? heldBy(r.output, source) : Held{};
    const Held peer = heldBy(remux, source);
    std::printf("| %-14s | %d | %-8s | pictures %4d / %4d | sound %5d / %5d | drift %.2f / %.2f s | left out %llu+%llu |\n",
                row.name, int(row.hurt), r.repaired ? "repaired" : "not", got.pictures, peer.pictures, got.soundFrames,
                peer.soundFrames, got.drift, peer.drift, static_cast<unsigned long long>(r.picturesLeftOut),
                static_cast<unsigned long long>(r.soundFramesLeftOut));
    ASSERT_EQ(1, r.statusReports());
    if (row.noRepair) {
        EXPECT_FALSE(r.repaired);
        EXPECT_FALSE(QFileInfo::exists(r.output)) << "an output that is no repair stays in Repaired";
        EXPECT_EQ(0, r.leftOutReports());
        return;
    }
    ASSERT_TRUE(r.repaired);
    if (row.endsAtHole) {
        EXPECT_GT(got.pictures, 0);
        EXPECT_GT(r.picturesLeftOut, 0u) << "the pictures behind the hole are counted";
    } else {
        EXPECT_GE(got.pictures, peer.pictures);
        EXPECT_GE(got.soundFrames, peer.soundFrames);
    }
    EXPECT_LE(got.drift, std::max(0.5, peer.drift + 0.1)) << "pictures and sound drift apart";
    // The MPEG-2 recording holds damaged pictures of its own, and a cut picture stays in a
    // remux as in the repair.
    static QMap<QString, int> sourceErrors;
    if (!sourceErrors.contains(source))
        sourceErrors[source] = realfiles::lineCount(decodeErrors(source));
    const int ownErrors = std::max(sourceErrors[source],
                                   QFileInfo::exists(remux) ? realfiles::lineCount(decodeErrors(remux)) : 0);
    const QString errors = decodeErrors(r.output);
    EXPECT_LE(realfiles::lineCount(errors), ownErrors) << errors.left(300).toStdString();
    // A cut transport stream states no length of its own: what the cut went through is
    // counted, so that the row carries a mark.
    if (row.hurt == Hurt::Cut70 && info.suffix() == QLatin1String("mts")) {
        EXPECT_GT(r.picturesLeftOut + r.soundFramesLeftOut, 0u);
    }
    if (row.hurt == Hurt::None) {
        EXPECT_EQ(0u, r.picturesLeftOut + r.soundFramesLeftOut) << "an intact recording lost nothing";
    }
}

// clang-format off
const Row kRows[] = {
    {"msvideo1.avi", Hurt::None, 0, false, true},
    {"msvideo1.avi", Hurt::Cut70, 0},
    // A hole the damaged file's own index already steps over: it plays as the rebuild would.
    {"msvideo1.avi", Hurt::MiddleZeroed, 2048, false, true},
    {"msvideo1.avi", Hurt::MiddleZeroed, 16384, true},
    {"rawvideo.avi", Hurt::None, 0, false, true},
    {"rawvideo.avi", Hurt::Cut70, 0},
    {"rawvideo.avi", Hurt::MiddleZeroed, 65536, false, true},
    {"h264-ix00.avi", Hurt::None, 0, false, true},
    {"h264-ix00.avi", Hurt::Cut70, 0},
    {"lego-mpeg2flag.mpg", Hurt::None, 0, false, true},
    {"lego-mpeg2flag.mpg", Hurt::MiddleZeroed, 65536},
    {"mpeg2-stuffing.mpg", Hurt::None, 0, false, true},
    {"mpeg2-stuffing.mpg", Hurt::MiddleZeroed, 65536},
    {"no-channel.avi", Hurt::None, 0, false, true},
    {"three-ac3.mts", Hurt::None, 0, false, true},
    {"three-ac3.mts", Hurt::Cut70, 0},
};
// clang-format on

std::string rowName(const ::testing::TestParamInfo<Row>& info) {
    const char* hurt[] = {"Intact", "Cut70", "ZeroMiddle"};
    std::string name = QFileInfo(QString::fromLatin1(info.param.name)).completeBaseName().toStdString();
    name.erase(std::remove(name.begin(), name.end(), '-'), name.end());
    return name + "_" + hurt[int(info.param.hurt)] + (info.param.endsAtHole ? "_PictureLost" : "");
}

INSTANTIATE_TEST_SUITE_P(Recorders, ContainerFidelity, ::testing::ValuesIn(kRows), rowName);

}  // namespace
