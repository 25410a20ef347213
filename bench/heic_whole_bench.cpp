// The check a healthy HEIC gets before it reads "No damage found": libheif's decode of the
// photo (what the check did alone before), against the whole check, which also reads each
// tile on its own (a decode, and a second of its last slice cut short) and the tiles'
// joins. Median of 5 per phone file of the shared fixtures.
// Usage: heic_whole_bench
#include "photo/heic/heic_decode_check.h"
#include "photo/heic/heic_tile_check.h"
#include "tests/support/media.h"

#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

double medianMs(const std::function<void()>& run) {
    std::vector<double> times;
    for (int i = 0; i < 5; ++i) {
        QElapsedTimer t;
        t.start();
        run();
        times.push_back(double(t.nsecsElapsed()) / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[2];
}

}  // namespace

int main() {
    const char* files[] = {"apple-iphone-8-img-1034.heic", "apple-iphone-11-pro-img-2927.heic",
                           "samsung-sm-g975f-mdat-first.heic", "hmd-nokia-8.3-5g-hdr.heif",
                           "nokia-sample-cheers-1440x960.heic"};
    std::printf("%-36s %10s %10s %10s %6s\n", "file", "libheif ms", "tiles ms", "whole ms", "ratio");
    for (const char* name : files) {
        const QString path = testsupport::fixture(QStringLiteral("heic/") + QLatin1String(name));
        const double decode = medianMs([&] { heic::decodesPrimaryImage(path); });
        const double tiles = medianMs([&] { heic::checkTiles(path); });
        std::printf("%-36s %10.0f %10.0f %10.0f %6.2f\n", name, decode, tiles, decode + tiles, (decode + tiles) / decode);
    }
    return 0;
}
