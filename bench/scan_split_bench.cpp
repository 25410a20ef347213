// The proof decode of each camera JPEG in the fixtures, libjpeg alone against the scan read in
// pieces side by side, in one process: best wall time of each over the runs.
// Usage: scan_split_bench [folder of JPEGs, default the fixtures' camera-jpeg] [runs, default 9]
#include "photo/engine/scan_check.h"
#include "tests/support/media.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QString folder =
        argc > 1 ? QString::fromLocal8Bit(argv[1]) : testsupport::fixture(QStringLiteral("camera-jpeg"));
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 9;
    const QStringList files = QDir(folder).entryList({"*.jpg", "*.JPG", "*.jpeg"}, QDir::Files, QDir::Name);
    std::printf("%-44s | %8s | %8s %8s %8s | ms, best of %d\n", "file", "libjpeg", "2", "4", "auto", runs);
    for (const QString& name : files) {
        const QString path = QDir(folder).filePath(name);
        auto best = [&](int pieces) {
            double ms = 1e99;
            for (int r = 0; r < runs; ++r) {
                QElapsedTimer t;
                t.start();
                scancheck::decode(path, int64_t(1) << 28, pieces);
                ms = std::min(ms, t.nsecsElapsed() / 1e6);
            }
            return ms;
        };
        std::printf("%-44s | %8.2f | %8.2f %8.2f %8.2f\n", qPrintable(name), best(1), best(2), best(4), best(0));
    }
    return 0;
}
