// One damaged file of a container (CONTAINER_SUFFIX) through the driver and that
// container's rebuild, without and with itself as the sample.
#include "fuzz/fuzz_support.h"
#include "video/engine/video_repair_thread.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::init();
    const QString path = fuzzsupport::writeInput(QStringLiteral("clip." CONTAINER_SUFFIX), data, size);
    if (path.isEmpty())
        return 0;
    const VideoHandlers all = VideoHandlers::defaults();
    for (const bool advance : {false, true}) {
        QVideoRepairThread t;
        VideoHandlers& h = t.handlers;
        h = VideoHandlers();
        h.RepairAvi = all.RepairAvi;
        h.RepairAviWithReference = all.RepairAviWithReference;
        h.RebuildFlv = all.RebuildFlv;
        h.ScanAsfHeader = all.ScanAsfHeader;
        h.RebuildAsf = all.RebuildAsf;
        h.RebuildMts = all.RebuildMts;
        h.RepairMkv = all.RepairMkv;
        h.RepairMpegPs = all.RepairMpegPs;
        // OutputDecodes stays empty: the media tool is not started for every input (it
        // would cost most of each run); the outputs are judged by their size alone.
        advanceRepairMode = advance;
        stopFlag = false;
        t.RepairFiles({path}, advance ? path : QString());
        QVideoRepairThread::RemoveCreatedWorkFolders();
    }
    advanceRepairMode = false;
    return 0;
}
