// Signature lists reduced to their distinct records, in the order first met and capped,
// before the damaged data is cut: the extraction compares every position against them.
// The stream paths' work folder, where every list is written, is made here too.
#include "common/byte_reader.h"
#include "video/engine/video_limits.h"
#include "video/engine/work_file_names.h"
#include "common/output_file.h"
#include "video/mp4/sample_walk.h"
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include <QDir>
#include <QFileInfo>
#include <cstdio>
#include <cstring>
#include <unordered_set>

namespace {

// Copies the distinct records of inPath (recordSize bytes each) to outPath. The
// messages go to standard output, as the tools around this engine expect.
void reduceList(const QString& inPath, const QString& outPath, int recordSize) {
    ByteReader in;
    OutputFile out;
    const bool inOpen = QFileInfo(inPath).isFile() && in.open(inPath, samplewalk::windowFor(inPath));
    const bool outOpen = out.open(outPath);
    if (!inOpen || !outOpen) {
        std::fputs("Error opening file.\n", stdout);
        return;
    }
    std::unordered_set<uint32_t> seen;
    const int64_t records = in.size() / recordSize;  // a short last record is dropped
    for (int64_t i = 0; i < records; ++i) {
        const uint8_t* r = in.window(i * recordSize, static_cast<size_t>(recordSize));
        uint32_t key = 0;
        for (int j = 0; j < recordSize; ++j)
            key = key << 8 | r[j];
        if (!seen.insert(key).second)
            continue;
        out.write(r, static_cast<size_t>(recordSize));
        if (static_cast<int>(seen.size()) == VideoLimits::kMostSignatures) {
            std::fputs("Maximum unique sequences reached.\n", stdout);
            break;
        }
    }
    std::fflush(stdout);
}

QString videoTablePath(QVideoRepairThread& t) { return workfiles::in(streamWorkFolder(t), workfiles::kVideoSignatures); }

}  // namespace

QString streamWorkFolder(QVideoRepairThread& t) {
    if (t.workFolder.isEmpty())
        t.workFolder = workRootPath + QStringLiteral("/Repaired");
    QDir().mkpath(t.workFolder);
    return t.workFolder;
}

QString BuildVideoUniqueTable(QVideoRepairThread& t, const QString& videoListPath) {
    const QString table = videoTablePath(t);
    reduceList(videoListPath, table, 4);
    return table;
}

bool BuildAudioUniqueTable(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioListPath,
                           const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
                           const QString& damagedPath) {
    const QString table = workfiles::in(streamWorkFolder(t), workfiles::kSoundSignatures);
    reduceList(audioListPath, table, 3);
    return ExtractH264Streams(t, videoStream, table, videoTablePath, videoStreamPath, aacPath, damagedPath);
}

bool BuildAudioUniqueTableHevc(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioListPath,
                               const QString& videoTablePath, const QString& videoStreamPath,
                               const QString& aacPath, const QString& damagedPath) {
    const QString table = workfiles::in(streamWorkFolder(t), workfiles::kSoundSignatures);
    reduceList(audioListPath, table, 3);
    return ExtractHevcStreams(t, videoStream, table, videoTablePath, videoStreamPath, aacPath, damagedPath);
}
