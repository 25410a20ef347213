// The photo engine's repair of each camera JPEG in the fixtures against djpeg's decode
// of the same file, timed in one run, and the engine's peak memory above the process's
// idle Qt baseline. Also the worst stray case: a scan overwritten by 64 MiB of 0xFF.
// ratio: repair / djpeg's run; ratio2: repair / djpeg less its start-up on an 8x8 picture;
// the CPU columns compare user + system time, which a busy machine disturbs less.
// Then each photo cut at 80 % (a transfer that broke off), repaired against djpeg's decode
// of the same cut file.
// Usage: jpeg_repair_bench [folder of JPEGs, default the fixtures' camera-jpeg] [runs, default 3]
//        jpeg_repair_bench FILE: repairs that one file once and ends, so that a timer of whole
//        processes can run it side by side with `djpeg -outfile /dev/null FILE` (targets: at
//        most 0.6 x djpeg for a healthy photo, 0.75 x for a cut one).
// Targets: repair <= 0.3 x djpeg in total, for the whole photos and for the cut ones;
// peak <= 32 MB above the baseline.
#include "common/heap_reuse.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/temp_wiper.h"
#include "platform/work_base.h"
#include "tests/support/media.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sys/resource.h>
#include <fstream>
#include <string>
#include <vector>

namespace {

// VmRSS or VmHWM of this process, in KiB.
long statusKiB(const char* key) {
    std::ifstream f("/proc/self/status");
    std::string line;
    while (std::getline(f, line))
        if (line.rfind(key, 0) == 0)
            return std::stol(line.substr(std::strlen(key) + 1));
    return -1;
}
// Sets the peak back to what is resident now.
void resetPeak() { std::ofstream("/proc/self/clear_refs") << "5"; }

// CPU time (user + system) of this process or of its waited-for children, in ms.
double cpuMs(int who) {
    rusage u{};
    getrusage(who, &u);
    return (u.ru_utime.tv_sec + u.ru_stime.tv_sec) * 1e3 + (u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e3;
}

struct Timing {
    double wall = 1e99, cpu = 1e99;
};
// Best wall time and best CPU time over the runs; `who` says whose CPU time counts.
Timing bestOf(int runs, const std::function<void()>& body, int who = RUSAGE_SELF) {
    Timing best;
    for (int r = 0; r < runs; ++r) {
        const double cpu0 = cpuMs(who);
        QElapsedTimer t;
        t.start();
        body();
        best.wall = std::min(best.wall, t.nsecsElapsed() / 1e6);
        best.cpu = std::min(best.cpu, cpuMs(who) - cpu0);
    }
    return best;
}

void repairOnce(const QString& path, const QString& work) {
    TempWiper().WipeTempFolder(QStringLiteral("RepairedFiles"));
    gState.repairedFiles.clear();
    gState.invalidFileCount = 0;
    gState.outputImageCount = 0;
    gState.workFolderPath = work;
    gState.selectedFilePath = path;
    gState.selectedFileName = QLatin1Char('/') + QFileInfo(path).fileName();
    jpg_repair().RepairFile(path);
}

}  // namespace

int main(int argc, char** argv) {
    heapreuse::keepFreedBlocks();  // as the programs do
    QCoreApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : testsupport::fixture(QStringLiteral("camera-jpeg"));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 3;
    if (QFileInfo(folder).isFile()) {
        const QString work = platform::workFolder(QStringLiteral("RepairedFiles"));
        if (work.isEmpty())
            return 1;
        gState.batchRunning = 1;
        repairOnce(folder, work);
        const int outputs = gState.repairedFiles.size();
        TempWiper().WipeTempFolder(QStringLiteral("RepairedFiles"));
        return outputs > 0 ? 0 : 1;
    }
    const QStringList files = QDir(folder).entryList({"*.jpg", "*.JPG", "*.jpeg"}, QDir::Files, QDir::Name);
    if (files.isEmpty()) {
        std::fprintf(stderr, "no JPEG files in %s\n", qPrintable(folder));
        return 1;
    }
    const QString work = platform::workFolder(QStringLiteral("RepairedFiles"));
    if (work.isEmpty())
        return 1;
    gState.batchRunning = 1;

    // The idle baseline: Qt up and its JPEG reader loaded, as in the program before a run.
    QImage(QDir(folder).filePath(files.first())).isNull();
    const long baseline = statusKiB("VmRSS:");
    resetPeak();

    auto djpeg = [](const QString& path) {
        QProcess::execute(QStringLiteral("djpeg"), {QStringLiteral("-outfile"), QStringLiteral("/dev/null"), path});
    };
    // djpeg's start-up, timed on an 8x8 picture, so that its decode can be told apart.
    const QString tiny = platform::workBase() + QStringLiteral("/jpeg_repair_bench_tiny.jpg");
    QImage(8, 8, QImage::Format_RGB32).save(tiny, "JPEG");
    const double startup = bestOf(5, [&] { djpeg(tiny); }).wall;
    QFile::remove(tiny);

    std::printf("%-30s %5s | %8s %8s %8s %6s %6s | %7s %7s %6s | %s\n", "file", "MiB", "repair", "djpeg", "decode",
                "ratio", "ratio2", "repair", "djpeg", "ratio", "outputs");
    std::printf("%-36s | %-40s | %-22s |\n", "", "wall ms", "CPU ms");
    double totalRepair = 0, totalDjpeg = 0, cpuRepair = 0, cpuDjpeg = 0;
    std::vector<double> ratios, ratios2, cpuRatios;  // per file, for the medians
    for (const QString& name : files) {
        const QString path = QDir(folder).filePath(name);
        const Timing repair = bestOf(runs, [&] { repairOnce(path, work); });
        const int outputs = gState.repairedFiles.size();
        const Timing whole = bestOf(runs, [&] { djpeg(path); }, RUSAGE_CHILDREN);
        const double decode = std::max(whole.wall - startup, 0.1);
        totalRepair += repair.wall;
        totalDjpeg += whole.wall;
        cpuRepair += repair.cpu;
        cpuDjpeg += whole.cpu;
        ratios.push_back(repair.wall / whole.wall);
        ratios2.push_back(repair.wall / decode);
        cpuRatios.push_back(repair.cpu / std::max(whole.cpu, 0.1));
        std::printf("%-30s %5.2f | %8.1f %8.1f %8.1f %6.2f %6.2f | %7.1f %7.1f %6.2f | %d\n", qPrintable(name),
                    QFileInfo(path).size() / 1048576.0, repair.wall, whole.wall, decode, repair.wall / whole.wall,
                    repair.wall / decode, repair.cpu, whole.cpu, repair.cpu / std::max(whole.cpu, 0.1), outputs);
    }
    auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        const size_t n = v.size();
        return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
    };
    std::printf("median per file: ratio %.2f, ratio2 %.2f, CPU ratio %.2f\n", median(ratios), median(ratios2),
                median(cpuRatios));
    const long peak = statusKiB("VmHWM:");
    const double totalDecode = totalDjpeg - startup * files.size();
    std::printf("total: repair %.1f ms, djpeg %.1f ms, ratio %.2f (target <= 0.3)\n", totalRepair, totalDjpeg,
                totalRepair / totalDjpeg);
    std::printf("       djpeg less its start-up of %.1f ms per run: %.1f ms, ratio2 %.2f\n", startup, totalDecode,
                totalRepair / totalDecode);
    std::printf("CPU:   repair %.1f ms, djpeg %.1f ms, ratio %.2f\n", cpuRepair, cpuDjpeg, cpuRepair / cpuDjpeg);
    std::printf("memory: idle baseline %.1f MB, peak %.1f MB, above baseline %.1f MB (target <= 32)\n",
                baseline / 1024.0, peak / 1024.0, (peak - baseline) / 1024.0);

    // Each photo cut at 80 %.
    const QString cut = platform::workBase() + QStringLiteral("/jpeg_repair_bench_cut.jpg");
    double cutRepair = 0, cutDjpeg = 0, cutCpuRepair = 0, cutCpuDjpeg = 0;
    std::vector<double> cutRatios;
    for (const QString& name : files) {
        QFile src(QDir(folder).filePath(name));
        QFile dst(cut);
        if (!src.open(QIODevice::ReadOnly) || !dst.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        dst.write(src.read(src.size() * 8 / 10));
        dst.close();
        const Timing repair = bestOf(runs, [&] { repairOnce(cut, work); });
        const Timing whole = bestOf(runs, [&] { djpeg(cut); }, RUSAGE_CHILDREN);
        cutRepair += repair.wall;
        cutDjpeg += whole.wall;
        cutCpuRepair += repair.cpu;
        cutCpuDjpeg += whole.cpu;
        cutRatios.push_back(repair.wall / whole.wall);
    }
    QFile::remove(cut);
    std::printf("cut at 80 %%: repair %.1f ms, djpeg %.1f ms, ratio %.2f (target <= 0.3), median per file %.2f\n",
                cutRepair, cutDjpeg, cutRepair / cutDjpeg, median(cutRatios));
    std::printf("       djpeg less its start-up: ratio2 %.2f; CPU: repair %.1f ms, djpeg %.1f ms, ratio %.2f\n",
                cutRepair / (cutDjpeg - startup * files.size()), cutCpuRepair, cutCpuDjpeg, cutCpuRepair / cutCpuDjpeg);

    // A photo whose scan was overwritten by 64 MiB of 0xFF (erased flash).
    const QString erased = platform::workBase() + QStringLiteral("/jpeg_repair_bench_erased.jpg");
    {
        QFile src(QDir(folder).filePath(files.first()));
        QFile dst(erased);
        if (!src.open(QIODevice::ReadOnly) || !dst.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return 1;
        const QByteArray head = src.read(64 * 1024);
        dst.write(head);
        const QByteArray ff(1 << 20, char(0xFF));
        for (int i = 0; i < 64; ++i)
            dst.write(ff);
        dst.write("\xFF\xD9", 2);
    }
    resetPeak();
    const long before = statusKiB("VmRSS:");
    const double erasedMs = bestOf(1, [&] { repairOnce(erased, work); }).wall;
    std::printf("64 MiB of 0xFF in the scan: repair %.0f ms, peak %.1f MB above the resident size before it\n",
                erasedMs, (statusKiB("VmHWM:") - before) / 1024.0);
    QFile::remove(erased);
    TempWiper().WipeTempFolder(QStringLiteral("RepairedFiles"));
    return 0;
}
