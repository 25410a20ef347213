// CR2 preview extraction against exiftool and a plain copy of the same bytes, warm cache.
// A 400 MB CR2 laid out as cameras write it: IFD0 with the strip preview, IFD1 with a small
// thumbnail, the preview near the start and raw data after it.
// Usage: raw_extract_bench [folder, default /tmp]
#include "photo/engine/jpg_repair.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <cstdio>
#include <random>

namespace {

void put16(QByteArray& b, uint16_t v) { b.append(char(v & 0xFF)).append(char(v >> 8)); }
void put32(QByteArray& b, uint32_t v) { put16(b, uint16_t(v)); put16(b, uint16_t(v >> 16)); }
void entry(QByteArray& b, uint16_t tag, uint32_t value) { put16(b, tag); put16(b, 4); put32(b, 1); put32(b, value); }

// A testsrc2 picture as a camera-style JPEG: cjpeg's JFIF segment dropped, DQT first.
QByteArray cameraJpeg(const QString& folder, const QString& filter, const QString& quality) {
    const QString ppm = folder + "/raw_extract_bench.ppm", jpg = folder + "/raw_extract_bench.jpg";
    if (QProcess::execute("ffmpeg", {"-nostdin", "-v", "error", "-y", "-f", "lavfi", "-i", filter, "-frames:v", "1",
                                     ppm}) != 0 ||
        QProcess::execute("cjpeg", {"-quality", quality, "-outfile", jpg, ppm}) != 0)
        return {};
    QFile f(jpg);
    f.open(QIODevice::ReadOnly);
    const QByteArray j = f.readAll();
    QFile::remove(ppm);
    QFile::remove(jpg);
    if (j.size() < 6)
        return {};
    return QByteArray("\xFF\xD8", 2) + j.mid(4 + ((uint8_t(j[4]) << 8) | uint8_t(j[5])));
}

QByteArray readFile(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Best of several runs; `before` (untimed) removes the last run's output, so every run
// writes a new file as a user's first extraction does.
template <typename B, typename F>
double bestOf(int runs, B before, F f) {
    double best = 1e18;
    for (int i = 0; i < runs; ++i) {
        before();
        QElapsedTimer t;
        t.start();
        f();
        best = std::min(best, t.nsecsElapsed() / 1e6);
    }
    return best;
}

}  // namespace

int main(int argc, char** argv) {
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("/tmp");
    const QString cr2 = folder + "/raw_extract_bench.CR2";
    // Noise on the test picture makes the preview a real 15 MB-class JPEG.
    const QByteArray stripped =
        cameraJpeg(folder, "testsrc2=size=6000x4000:rate=1:duration=1,noise=alls=40:allf=t", "95");
    const QByteArray thumb = cameraJpeg(folder, "testsrc2=size=160x120:rate=1:duration=1", "75");
    if (stripped.isEmpty() || thumb.isEmpty())
        return 1;

    const uint32_t ifd0 = 16, ifd1 = ifd0 + 2 + 3 * 12 + 4, thumbPos = 1024, data = 65536;
    QByteArray head("II\x2A\x00", 4);
    put32(head, ifd0);
    head.append("CR\x02\x00\x00\x00\x00\x00", 8);
    put16(head, 3);
    entry(head, 256, 6000);
    entry(head, 273, data);
    entry(head, 279, uint32_t(stripped.size()));
    put32(head, ifd1);
    put16(head, 2);
    entry(head, 513, thumbPos);
    entry(head, 514, uint32_t(thumb.size()));
    put32(head, 0);
    head.append(QByteArray(int(thumbPos) - head.size(), '\0'));
    head.append(thumb);
    head.append(QByteArray(int(data) - head.size(), '\0'));
    {
        QFile f(cr2);
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        f.write(head);
        f.write(stripped);
        std::mt19937 rng(1);
        QByteArray chunk(1 << 20, '\0');
        for (auto& c : chunk)
            c = char(rng() | 1);
        while (f.size() < 400LL * 1000 * 1000)
            f.write(chunk);
    }

    const QString work = folder + "/raw_extract_bench_work";
    QDir(work).removeRecursively();
    gState.workFolderPath = work;
    const double ours = bestOf(5, [&] { QDir(work).removeRecursively(); }, [&] {
        gState.repairedFiles.clear();
        jpg_repair engine;
        engine.ExtractCr2Preview(cr2);
    });
    const bool same = readFile(work + "/raw_extract_bench_1.jpg") == stripped;

    const QString exifOut = folder + "/raw_extract_bench_exiftool.jpg";
    const double exif = bestOf(3, [&] { QFile::remove(exifOut); }, [&] {
        QProcess p;
        p.setStandardOutputFile(exifOut);
        p.start("exiftool", {"-b", "-PreviewImage", cr2});
        p.waitForFinished(-1);
    });
    const bool exifSame = readFile(exifOut) == stripped;

    // The floor: read the preview's bytes and write them, as plain I/O.
    const QString copyOut = folder + "/raw_extract_bench_copy.jpg";
    const double copy = bestOf(5, [&] { QFile::remove(copyOut); }, [&] {
        {
            QFile in(cr2), out(copyOut);
            in.open(QIODevice::ReadOnly);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            in.seek(data);
            qint64 left = stripped.size();
            QByteArray buf(1 << 18, '\0');
            while (left > 0) {
                const qint64 n = in.read(buf.data(), std::min<qint64>(left, buf.size()));
                if (n <= 0)
                    break;
                out.write(buf.constData(), n);
                left -= n;
            }
        }
    });

    std::printf("CR2 %.0f MB, preview %.1f MB (identical: ours %s, exiftool %s)\n", QFile(cr2).size() / 1e6,
                stripped.size() / 1e6, same ? "yes" : "NO", exifSame ? "yes" : "NO");
    std::printf("ExtractCr2Preview %.1f ms, exiftool -b -PreviewImage %.1f ms, plain copy %.1f ms\n", ours, exif, copy);
    std::printf("ours / exiftool = %.2f, ours / copy = %.2f\n", ours / exif, ours / copy);
    QFile::remove(cr2);
    QFile::remove(exifOut);
    QFile::remove(copyOut);
    QDir(work).removeRecursively();
    return 0;
}
