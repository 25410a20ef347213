// Each container repair through the whole per-file driver (scan, scan log, writing, output
// check) side by side with `ffmpeg -c copy` of the same damaged file: the plain tool a user
// would try first. Median of five, the two alternating, warm page cache; the clock and the
// processor time of each (the repair's own and its media tool's against ffmpeg's), and the
// page faults the repair took, which the machine's other work does not change.
// Usage: container_remux_bench [seconds of 1080p, default 120] [folder, default /tmp] [suffix ...]
// Suffixes: avi flv asf mts mkv mpg (default all). The source clips are made with ffmpeg once
// per folder and kept there, so later runs time the same files. With CONTAINER_REMUX_BENCH_KEEP
// set to a folder, the last repair of each suffix is copied there ("repaired.<suffix>"), so
// that the outputs of two builds can be compared byte for byte.
#include "common/heap_reuse.h"
#include "video/engine/video_repair_thread.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

extern char** environ;

namespace {

bool ffmpeg(const QStringList& args, int timeoutMs = 30 * 60 * 1000) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    p.setStandardInputFile(QProcess::nullDevice());
    p.start(QStringLiteral("ffmpeg"), QStringList{"-nostdin", "-v", "error", "-y"} + args);
    return p.waitForFinished(timeoutMs) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// The timed remux, started without copying this process: a fork marks every page of the
// repair's kept heap copy-on-write, and the next repair then takes a fault at its first write
// to each of them, a cost of the bench and not of the repair (Quorrin starts no program
// during a container repair). posix_spawn shares the memory until the exec.
bool timedRemux(const QStringList& args) {
    QList<QByteArray> bytes{"ffmpeg", "-nostdin", "-v", "error", "-y"};
    for (const QString& a : args)
        bytes << QFile::encodeName(a);
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    pid_t pid = 0;
    const int started = posix_spawnp(&pid, "ffmpeg", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Video and sound codecs each container carries in the field.
QStringList codecsFor(const QString& suffix) {
    if (suffix == QLatin1String("asf"))
        return {"-c:v", "wmv2", "-b:v", "16M", "-c:a", "wmav2"};
    if (suffix == QLatin1String("mpg"))
        return {"-c:v", "mpeg2video", "-b:v", "16M", "-c:a", "mp2", "-f", "vob"};
    if (suffix == QLatin1String("mts"))  // the cameras' 192-byte packets, as the rebuild reads them
        return {"-c:v", "libx264", "-preset", "ultrafast", "-b:v", "16M", "-c:a", "ac3", "-f", "mpegts",
                "-mpegts_m2ts_mode", "1"};
    return {"-c:v", "libx264", "-preset", "ultrafast", "-b:v", "16M", "-c:a", "aac"};
}

// An MTS source made before the bench asked for 192-byte packets is made again: the
// rebuild finds no packet in plain 188-byte ones and the run would time no repair.
bool isM2ts(const QString& path) {
    QFile f(path);
    const QByteArray head = f.open(QIODevice::ReadOnly) ? f.read(200) : QByteArray();
    return head.size() == 200 && head[4] == '\x47' && head[196] == '\x47';
}

QString makeSource(const QString& folder, const QString& suffix, int seconds) {
    const QString path = QStringLiteral("%1/source-%2s.%3").arg(folder).arg(seconds).arg(suffix);
    if (QFileInfo::exists(path) && (suffix != QLatin1String("mts") || isM2ts(path)))
        return path;
    QFile::remove(path);
    const QString duration = QString::number(seconds);
    const QStringList input{"-f", "lavfi", "-i", "testsrc2=size=1920x1080:rate=25:duration=" + duration,
                            "-f", "lavfi", "-i", "sine=frequency=440:sample_rate=48000:duration=" + duration};
    QStringList args = input + codecsFor(suffix);
    if (suffix == QLatin1String("flv"))
        args += {"-ar", "44100"};
    const QString part = QStringLiteral("%1/part.%2").arg(folder, suffix);
    args += part;
    if (!ffmpeg(args) || !QFile::rename(part, path))
        return {};
    return path;
}

// The user's damage: the transfer cut at 70 %.
QString cutCopy(const QString& source, const QString& folder) {
    const QString path = folder + QStringLiteral("/cut.") + QFileInfo(source).suffix();
    QFile::remove(path);
    if (!QFile::copy(source, path))
        return {};
    QFile f(path);
    return f.resize(f.size() * 7 / 10) ? path : QString();
}

// The page faults this process took so far.
long pageFaults() {
    rusage self{};
    getrusage(RUSAGE_SELF, &self);
    return self.ru_minflt + self.ru_majflt;
}

// Processor time so far of this process and of the children it waited for: on a busy
// machine the clock says more of the others than of the two compared.
std::pair<double, double> processorTime() {
    const auto seconds = [](const timeval& v) { return double(v.tv_sec) + double(v.tv_usec) / 1e6; };
    rusage self{}, children{};
    getrusage(RUSAGE_SELF, &self);
    getrusage(RUSAGE_CHILDREN, &children);
    return {seconds(self.ru_utime) + seconds(self.ru_stime), seconds(children.ru_utime) + seconds(children.ru_stime)};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
    heapreuse::keepFreedBlocks();  // as the programs do
    heapreuse::oneHeapForAllThreads();  // as Quorrin does
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 120;
    const QString folder = (argc > 2 ? QString::fromLocal8Bit(argv[2]) : QStringLiteral("/tmp")) +
                           QStringLiteral("/container_remux_bench");
    QStringList suffixes;
    for (int i = 3; i < argc; ++i)
        suffixes << QString::fromLocal8Bit(argv[i]);
    if (suffixes.isEmpty())
        suffixes = QStringList{"avi", "flv", "asf", "mts", "mkv", "mpg"};
    QDir().mkpath(folder);

    std::printf("%-5s %9s %10s %10s %7s %12s %12s %7s %14s\n", "", "cut MB", "repair s", "remux s", "ratio",
                "repair cpu s", "remux cpu s", "ratio", "repair faults");
    for (const QString& suffix : suffixes) {
        const QString source = makeSource(folder, suffix, seconds);
        const QString damaged = source.isEmpty() ? QString() : cutCopy(source, folder);
        if (damaged.isEmpty()) {
            std::fprintf(stderr, "%s: could not make the damaged file\n", qPrintable(suffix));
            return 1;
        }
        const QString remuxed = folder + QStringLiteral("/remux.") + suffix;
        std::vector<double> repair, remux, repairCpu, remuxCpu, faults;
        bool repaired = true;
        for (int run = 0; run < 6; ++run) {  // the first pair warms the cache and is not counted
            QVideoRepairThread thread;
            bool ok = false;
            QObject::connect(&thread, &QVideoRepairThread::WriteStatus,
                             [&ok](bool done, bool, QString, bool) { ok = ok || done; });
            QObject::connect(&thread, &QVideoRepairThread::WriteAVIFileStatus,
                             [&ok](bool done, QString) { ok = ok || done; });
            const auto start = processorTime();
            const long faultsBefore = pageFaults();
            QElapsedTimer t;
            t.start();
            thread.RepairFiles({damaged}, QString());
            const double a = double(t.nsecsElapsed()) / 1e9;
            const auto repairEnd = processorTime();
            const long repairFaults = pageFaults() - faultsBefore;
            repaired = repaired && ok;
            t.restart();
            if (!timedRemux({"-i", damaged, "-map", "0", "-c", "copy", remuxed}))
                std::fprintf(stderr, "%s: ffmpeg -c copy failed\n", qPrintable(suffix));
            const double b = double(t.nsecsElapsed()) / 1e9;
            const auto remuxEnd = processorTime();
            if (run > 0) {
                repair.push_back(a);
                remux.push_back(b);
                repairCpu.push_back(repairEnd.first - start.first + repairEnd.second - start.second);
                remuxCpu.push_back(remuxEnd.second - repairEnd.second);
                faults.push_back(double(repairFaults));
            }
        }
        const double r = median(repair), c = median(remux), rc = median(repairCpu), cc = median(remuxCpu);
        std::printf("%-5s %9.1f %10.3f %10.3f %6.2fx %12.3f %12.3f %6.2fx %14.0f%s\n", qPrintable(suffix),
                    double(QFileInfo(damaged).size()) / 1e6, r, c, r / c, rc, cc, rc / cc, median(faults),
                    repaired ? "" : "  (not repaired)");
        std::fflush(stdout);
        const QString keep = qEnvironmentVariable("CONTAINER_REMUX_BENCH_KEEP");
        if (!keep.isEmpty()) {
            const QString kept = keep + QStringLiteral("/repaired.") + suffix;
            QFile::remove(kept);
            QFile::copy(QFileInfo(damaged).path() + QStringLiteral("/Repaired/") + QFileInfo(damaged).fileName(), kept);
        }
        QFile::remove(remuxed);
        QFile::remove(damaged);
    }
    QVideoRepairThread::RemoveCreatedWorkFolders();
    return 0;
}
