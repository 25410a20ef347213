// One damaged file of a container (CONTAINER_SUFFIX) through the driver and that
// container's rebuild, without and with itself as the sample.
#include "fuzz/fuzz_support.h"
#include "video/engine/seek_index.h"
#include "video/engine/video_repair_thread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::init();
    const QString path = fuzzsupport::writeInput(QStringLiteral("clip." CONTAINER_SUFFIX), data, size);
    if (path.isEmpty())
        return 0;
    // The verdict's look at whether a player can seek, on the damaged bytes themselves.
    (void)seekIndexOf(path);
    const VideoHandlers all = VideoHandlers::defaults();
    for (const bool advance : {false, true}) {
        QVideoRepairThread t;
        VideoHandlers& h = t.handlers;
        h = VideoHandlers();
        h.containers.RepairAvi = all.containers.RepairAvi;
        h.containers.RepairAviWithReference = all.containers.RepairAviWithReference;
        h.containers.RebuildFlv = all.containers.RebuildFlv;
        h.containers.ScanAsfHeader = all.containers.ScanAsfHeader;
        h.containers.RebuildAsf = all.containers.RebuildAsf;
        h.containers.RebuildMts = all.containers.RebuildMts;
        h.containers.RepairMkv = all.containers.RepairMkv;
        h.containers.RepairMpegPs = all.containers.RepairMpegPs;
        // What the damaged file's own index names, which an AVI whose head is lost finds
        // at its end.
        h.checks.CountIndexed = all.checks.CountIndexed;
        // checks.Read stays empty: decoding every output would cost most of each run; the
        // outputs are judged by their size alone.
        advanceRepairMode = advance;
        stopFlag = false;
        t.RepairFiles({path}, advance ? path : QString());
        QVideoRepairThread::RemoveCreatedWorkFolders();
    }
    advanceRepairMode = false;
    return 0;
}
