// The judging of a repaired output against a slow-to-decode file: a 4K stream of skipped
// blocks (a colour that never changes), some twenty thousand pictures in a few MB, in each
// container. Measured: the processor time of the verdict as the driver asks for it (the
// output read in process: every packet listed, its places decoded; the damaged file over the
// same places where the output complains), side by side with a plain
// `ffmpeg -v error -i F -f null -` of the same file, the whole decode.
// Usage: output_judge_bench [pictures, default 20000] [folder, default /tmp] [suffix ...]
// Suffixes: mkv flv avi (default all). The source is made with ffmpeg once per folder.
#include "video/engine/output_verdict.h"
#include "video/engine/video_repair_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <cstdio>
#include <sys/resource.h>

namespace {

bool ffmpeg(const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + args);
    return p.waitForFinished(60 * 60 * 1000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Processor time of this process (who = RUSAGE_SELF: the verdict reads in process) or of
// the children it waited for (RUSAGE_CHILDREN: the tool); on a busy machine the clock says
// more of the others.
double processorSeconds(int who) {
    rusage r{};
    getrusage(who, &r);
    const auto seconds = [](const timeval& v) { return double(v.tv_sec) + double(v.tv_usec) / 1e6; };
    return seconds(r.ru_utime) + seconds(r.ru_stime);
}

// A few seconds of 4K encoded once, then looped by copying to the pictures asked for.
QString makeSource(const QString& folder, int pictures, const QString& suffix) {
    const QString path = QStringLiteral("%1/skip-4k-%2.%3").arg(folder).arg(pictures).arg(suffix);
    if (QFileInfo::exists(path))
        return path;
    const QString seed = folder + QStringLiteral("/skip-4k-seed.mkv");
    constexpr int kSeedPictures = 500;
    if (!QFileInfo::exists(seed) &&
        !ffmpeg({"-f", "lavfi", "-i", "color=c=gray:s=3840x2160:r=30", "-frames:v", QString::number(kSeedPictures),
                 "-c:v", "libx264", "-preset", "ultrafast", "-x264-params", "keyint=1000", "-pix_fmt", "yuv420p", seed}))
        return {};
    const int loops = (pictures + kSeedPictures - 1) / kSeedPictures;
    QStringList copy = {"-stream_loop", QString::number(loops - 1), "-i", seed, "-c", "copy", "-frames:v",
                        QString::number(pictures)};
    if (suffix == QLatin1String("avi"))  // AVI carries H.264 as start-code units
        copy << "-bsf:v" << "h264_mp4toannexb";
    if (!ffmpeg(copy << path))
        return {};
    return path;
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int pictures = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20000;
    const QString folder =
        (argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp")) + QStringLiteral("/output_judge_bench");
    QStringList suffixes;
    for (int i = 3; i < argc; ++i)
        suffixes << QString::fromLocal8Bit(argv[i]);
    if (suffixes.isEmpty())
        suffixes = QStringList{"mkv", "flv", "avi"};
    QDir().mkpath(folder);

    std::printf("%-5s %8s %9s %13s %9s %14s %7s  %s\n", "", "MB", "pictures", "judge cpu s", "judge s",
                "ffmpeg cpu s", "ratio", "verdict");
    for (const QString& suffix : suffixes) {
        const QString output = makeSource(folder, pictures, suffix);
        // The damaged file the output was rebuilt from: the same units, so the same sample.
        const QString input = folder + QStringLiteral("/input.") + suffix;
        QFile::remove(input);
        if (output.isEmpty() || !QFile::copy(output, input)) {
            std::fprintf(stderr, "%s: could not make the source\n", qPrintable(suffix));
            return 1;
        }
        double cpu = processorSeconds(RUSAGE_SELF);
        QElapsedTimer clock;
        clock.start();
        VerdictJob job;
        job.output = output;
        job.damaged = input;
        const OutputVerdict v = judgeOutput(job, VideoHandlers::defaults().checks);
        const double judgeSeconds = double(clock.nsecsElapsed()) / 1e9;
        const double judgeCpu = processorSeconds(RUSAGE_SELF) - cpu;
        cpu = processorSeconds(RUSAGE_CHILDREN);
        if (!ffmpeg({"-i", output, "-f", "null", "-"}))
            std::fprintf(stderr, "%s: ffmpeg -f null failed\n", qPrintable(suffix));
        const double plainCpu = processorSeconds(RUSAGE_CHILDREN) - cpu;
        const QString verdict = !v.checked ? QStringLiteral("kept unchecked: ") + v.reason
                                : v.repair ? QStringLiteral("passes")
                                           : v.reason;
        std::printf("%-5s %8.2f %9lld %13.2f %9.2f %14.2f %6.1fx  %s\n", qPrintable(suffix),
                    double(QFileInfo(output).size()) / 1e6, static_cast<long long>(v.held.pictures), judgeCpu,
                    judgeSeconds, plainCpu, plainCpu / std::max(judgeCpu, 1e-3), qPrintable(verdict));
        std::fflush(stdout);
        QFile::remove(input);
    }
    return 0;
}
