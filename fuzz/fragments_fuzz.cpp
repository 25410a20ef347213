// One fragmented MP4 through the fragment reader, the counts of what its fragments list,
// and the repair that writes the samples it read (the file its own sample, as a user may
// give it).
#include "fuzz/fuzz_support.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/video_state.h"
#include "video/mp4/fragments.h"

#include <QDir>
#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::init();
    const QString path = fuzzsupport::writeInput(QStringLiteral("clip.mp4"), data, size);
    if (path.isEmpty())
        return 0;
    {
        ByteReader in(path);
        fragments::read(in);
        fragments::listedCounts(in);
    }
    for (const bool withSample : {false, true}) {
        QVideoRepairThread t;
        t.workFolder = fuzzsupport::scratch() + QStringLiteral("/Repaired");
        t.fileName = QStringLiteral("out.mp4");
        QDir().mkpath(t.workFolder);
        stopFlag = false;
        bool fragmented = false;
        RepairFragmented(t, path, withSample ? path : QString(), fragmented);
        QFile::remove(t.workFolder + QLatin1Char('/') + t.fileName);
    }
    return 0;
}
