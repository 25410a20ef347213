// One damaged MP4 through the H.264/HEVC stream path with a healthy sample of the same
// codec: the sample walk, the signature lists and the cut of the damaged data into raw
// streams. The size's parity picks the codec; the mux is left out (it runs the media tool).
#include "fuzz/fuzz_support.h"
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::init();
    if (size == 0)
        return 0;
    const bool hevc = size & 1;
    const QString sample = QStringLiteral(CORVESSA_MEDIA_DIR) +
                           (hevc ? QStringLiteral("/sp_hevc_aac_b.mp4") : QStringLiteral("/sp_h264_aac_b.mp4"));
    if (!QFileInfo(sample).isFile()) {
        std::fprintf(stderr, "missing sample %s (run the tests of build/ once)\n", qPrintable(sample));
        std::abort();
    }
    const QString path = fuzzsupport::writeInput(QStringLiteral("clip.mp4"), data, size);
    if (path.isEmpty())
        return 0;
    QVideoRepairThread t;
    const auto muxed = [](QVideoRepairThread&, const QString&, const QString&, const QString&, const QString&) {
        return true;
    };
    const auto muxedVideo = [](QVideoRepairThread&, const QString&, const QString&, const QString&) { return true; };
    t.handlers.tool.MuxH264WithAac = muxed;
    t.handlers.tool.MuxHevcWithAac = muxed;
    t.handlers.tool.MuxH264Only = muxedVideo;
    t.handlers.tool.MuxHevcOnly = muxedVideo;
    stopFlag = false;
    advanceRepairMode = true;
    t.workFolder = fuzzsupport::scratch() + QStringLiteral("/Repaired");
    QDir().mkpath(t.workFolder);
    t.fileName = QFileInfo(path).fileName();
    currentFilePath = path;
    currentReferencePath = sample;
    audioTrackPresent = true;
    if (hevc)
        RepairHevcWithReference(t, path, sample);
    else
        RepairH264WithReference(t, path, sample);
    QDir(t.workFolder).removeRecursively();
    advanceRepairMode = false;
    return 0;
}
