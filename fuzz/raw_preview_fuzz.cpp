// One damaged camera file through the engine's dispatch under every RAW suffix, so each
// preview extractor meets every kind of input.
#include "fuzz/fuzz_support.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/temp_wiper.h"
#include "platform/work_base.h"

// Writes the same bytes once per suffix, points the shared gState at that copy and runs RepairFile
// on it, so only the file name differs between passes. The wipe comes once, after the last suffix.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const char* const kSuffixes[] = {"CR2", "CR3", "NRW", "ARW", "NEF", "SR2", "SRF", "TIFF", "TIF", "CRW",
                                            "PEF", "ORF", "RAF", "RW2", "DNG", "ERF", "MRW", "SRW", "RAW", "BAY"};
    fuzzsupport::init();
    static const QString work = platform::workFolder(QStringLiteral("RepairedFiles"));
    if (work.isEmpty())
        return 0;
    for (const char* suffix : kSuffixes) {
        const QString name = QStringLiteral("camera.") + QLatin1String(suffix);
        const QString path = fuzzsupport::writeInput(name, data, size);
        if (path.isEmpty())
            return 0;
        // gState outlives the pass, so a stop request or output list left by one suffix would
        // carry into the next.
        gState.stopRequested = 0;
        gState.readTempImage = 0;
        gState.repairedFiles.clear();
        gState.workFolderPath = work;
        gState.selectedFilePath = path;
        // Keeps a leading slash, as in "/camera.CR2", unlike the path above.
        gState.selectedFileName = QLatin1Char('/') + name;
        jpg_repair engine;
        engine.RepairFile(path);
    }
    TempWiper().WipeTempFolder(QStringLiteral("RepairedFiles"));
    return 0;
}
