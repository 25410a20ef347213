// One damaged photo through the JPEG scan, grading, rebuild pipeline and the fallback
// repair, as the batch job runs them, then rebuilt with itself as the sample (both sides
// of the sample rebuild and its decode check read the damaged bytes); its scan also read in
// pieces side by side.
#include "fuzz/fuzz_support.h"
#include "photo/engine/image_check.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/scan_check.h"
#include "photo/engine/temp_wiper.h"
#include "platform/work_base.h"

#include <QFileInfo>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::init();
    static const QString work = platform::workFolder(QStringLiteral("RepairedFiles"));
    const QString path = fuzzsupport::writeInput(QStringLiteral("photo.jpg"), data, size);
    if (path.isEmpty() || work.isEmpty())
        return 0;
    jpg_repair engine;
    engine.ResetState();
    engine.FreeAltSegmentList();
    gState.damagedFlag = 0;
    gState.embeddedImageFound = 0;
    gState.readTempImage = 0;
    gState.stopRequested = 0;
    gState.batchRunning = 1;
    gState.repairedFiles.clear();
    gState.workFolderPath = work;
    gState.selectedFilePath = path;
    gState.selectedFileName = QStringLiteral("/photo.jpg");
    engine.RepairFile(path);
    engine.RepairByDroppingAppSegment(path);
    engine.RebuildJpegFromSample(path, path);
    // The scan read in pieces side by side, as photos many times this size are read.
    const int64_t budget = imagecheck::pixelBudget(path);
    scancheck::decode(path, budget, 3);
    scancheck::copyPlainCut(path, work + QStringLiteral("/split-rows.jpg"), budget, 3);
    TempWiper().WipeTempFolder(QStringLiteral("RepairedFiles"));
    return 0;
}
