#pragma once
// The one way the driver runs a container rebuild. For each file it hands the container a
// job record; each container's descriptor says what the shared steps do for it and adapts
// the job to its handler's own arguments. The descriptors live in the containers' files.
#include "common/byte_reader.h"
#include "video/engine/video_limits.h"
#include "video/engine/video_state.h"
#include "video/engine/video_suffixes.h"

#include <QString>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <utility>

class QVideoRepairThread;

// What a container rebuild takes for one file. The streams are the thread's own; the sample
// is there only when one serves the container and it opened.
struct ContainerJob {
    ByteReader& damaged;
    int64_t damagedSize = 0;
    QString damagedPath;
    QString fileName;
    QString workFolder;
    ByteReader* sample = nullptr;
    int64_t sampleSize = 0;
    QString samplePath{};         // a sample read by name (ASF's header objects), else empty
    bool hasAudio = false;        // AVI: an audio chunk id lies in the first tenth of the file
    bool startCodeFound = false;  // MPEG-PS: a video or audio PES start code lies in the file

    // The stream whose headers drive the rebuild: the sample when it opened, else the damaged file.
    ByteReader& headerSource() const { return sample ? *sample : damaged; }
    int64_t headerSourceSize() const { return sample ? sampleSize : damagedSize; }
};

// How a container takes its sample, and how the opening shows on the progress bar.
enum class SampleUse {
    None,
    HeaderByName,    // read by name in the damaged file's place
    StreamFirst,     // opened before the bar shows; its stage goes out as a progress value
    StreamWithName,  // opened after the bar, which shows again with the sample's name and range
    Stream,          // opened after the bar; its stage sets the range
};

// What the driver does for one container. Each container's file sets these by name.
struct ContainerRebuild {
    videosuffixes::RepairPath path = videosuffixes::RepairPath::Iso;
    SampleUse sample = SampleUse::None;
    bool QVideoRepairThread::*sampleOpen = nullptr;  // set when the sample stream opens
    bool reportsAfterStop = false;  // the result goes out even after a stop, once the rebuild ran
    bool aviStatus = false;         // the result goes out as WriteAVIFileStatus, not WriteStatus
    // The damaged file's own index (idx1) may survive to name what the recording held.
    bool indexNamesRecording = false;
    // The output is set against the damaged file as it stands (the same bytes, fewer pictures
    // or sound frames than it already plays): the rebuild tells what the file already plays.
    bool judgedAgainstInput = false;
    // Reads what the handler needs from the damaged file; false when stopped meanwhile.
    bool (*preScan)(QVideoRepairThread&, ContainerJob&) = nullptr;
    // Calls the container's handler, through the thread's `handlers` (which a test may
    // replace), with the arguments it takes.
    bool (*rebuild)(QVideoRepairThread&, const ContainerJob&) = nullptr;
};

extern const ContainerRebuild kAviRebuild;     // avi_rebuild.cpp
extern const ContainerRebuild kFlvRebuild;     // flv_rebuild.cpp
extern const ContainerRebuild kAsfRebuild;     // asf_rebuild.cpp
extern const ContainerRebuild kMtsRebuild;     // mts_rebuild.cpp
extern const ContainerRebuild kMkvRebuild;     // mkv_rebuild.cpp
extern const ContainerRebuild kMpegPsRebuild;  // mpeg_ps_rebuild.cpp

// Whether a sample can change the repair of a file that goes this way: the ISO media path
// and every rebuild that reads one. The FLV and transport-stream rebuilds take theirs from
// the damaged file alone, so a row of theirs is not sent to look for a sample.
bool sampleCanHelp(videosuffixes::RepairPath path);

// A handler slot that a test or a partial build left empty counts as "not repaired".
template <typename R, typename... Params, typename... Args>
R callHandler(const std::function<R(Params...)>& handler, Args&&... args) {
    if (!handler)
        return R();
    return handler(std::forward<Args>(args)...);
}

// First position below count whose four bytes satisfy match, or -1 (none, or stopped).
// Reads the window block by block so that a search over gigabytes costs a compare per
// position; the stop flag and onBlock (progress) are seen once per block.
template <typename Match, typename OnBlock>
int64_t findPosition(ByteReader& in, int64_t count, Match match, OnBlock onBlock) {
    for (int64_t start = 0; start < count && !stopFlag; start += VideoLimits::kChunk) {
        onBlock();
        const int64_t n = std::min(VideoLimits::kChunk, count - start);
        const uint8_t* w = in.window(start, static_cast<size_t>(n + 3));
        for (int64_t k = 0; k < n; ++k)
            if (match(w + k))
                return start + k;
    }
    return -1;
}
