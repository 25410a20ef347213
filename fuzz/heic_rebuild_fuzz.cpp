// One damaged HEIC through the batch job's steps (the check that takes a whole file, each
// tile read on its own, the analysis, the template rebuild and
// the tile copy, also when the analysis said no) and through the sample rebuild with the
// input as both the damaged file and the sample.
#include "fuzz/fuzz_support.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/temp_wiper.h"
#include "platform/work_base.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::init();
    static const QString work = platform::workFolder(QStringLiteral("RepairedFiles"));
    const QString path = fuzzsupport::writeInput(QStringLiteral("photo.heic"), data, size);
    if (path.isEmpty() || work.isEmpty())
        return 0;
    GlobalState& s = gState;
    s.stopRequested = 0;
    s.heicTileCount = 0;
    s.heicLayoutFlags.fill(0);
    s.heicBoxOrderA = s.heicBoxOrderB = 0;
    s.heicIinfOffset = s.heicSampleIinfOffset = 0;
    s.repairedFiles.clear();
    s.workFolderPath = work;
    {
        jpg_repair whole;
        whole.TakeWholeHeic(path);
    }
    {
        jpg_repair batch;
        batch.AnalyseHeic(path);
        batch.CopyHeicTiles(batch.RebuildHeicFromTemplate(path));
    }
    {
        jpg_repair prompt;
        prompt.CountSampleTiles(path);
        jpg_repair job;
        job.CopyHeicTiles(job.RebuildHeicFromSample(path, path));
    }
    s.heicSourceFile.close();
    s.heicOutputFile.close();
    TempWiper().WipeTempFolder(QStringLiteral("RepairedFiles"));
    return 0;
}
