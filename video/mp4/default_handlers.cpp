// The handler table of this build: one line per handler, so each container and codec
// path is wired in one place and tests can replace any of them.
#include "video/engine/media_reader.h"
#include "video/engine/media_tool.h"
#include "platform/app_paths.h"
#include "video/engine/asf_rebuild.h"
#include "video/engine/avi_rebuild.h"
#include "video/engine/flv_rebuild.h"
#include "video/engine/indexed_counts.h"
#include "video/engine/mkv_rebuild.h"
#include "video/engine/mpeg_ps_rebuild.h"
#include "video/engine/mts_rebuild.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/avc_scanner.h"
#include "video/mp4/fragments.h"
#include "video/mp4/frame_scanners.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"
#include "video/mp4/movie_counts.h"
#include "video/mp4/pcm_paths.h"
#include "video/mp4/recording_metadata.h"
#include "video/mp4/stream_path.h"

// Builds a fresh handler table and returns it by value, so a caller that swaps an entry changes
// its own copy and the next call still starts from this set. Entries are grouped by the stage that
// calls them: whole containers, MP4 paths, output tools and result checks. Most are plain free
// functions; lambdas stand where a call needs adapting or two counters are joined.
VideoHandlers VideoHandlers::defaults() {
    VideoHandlers h;
    h.containers.RepairAvi = ::RepairAvi;
    h.containers.RepairAviWithReference = ::RepairAviWithReference;
    h.containers.RebuildFlv = ::RebuildFlv;
    h.containers.ScanAsfHeader = ::ScanAsfHeader;
    h.containers.RebuildAsf = ::RebuildAsf;
    h.containers.RebuildMts = ::RebuildMts;
    h.containers.RepairMkv = ::RepairMkv;
    h.containers.RepairMpegPs = ::RepairMpegPs;
    // The lambda returns nothing, so callers see the probe's outcome only through what it leaves
    // on the thread object.
    h.iso.ProbeMovCodec = [](QVideoRepairThread& t) { ::ProbeMovCodec(t); };
    h.iso.ReadReferenceParameters = ::ReadReferenceParameters;
    h.iso.RemuxImkhFile = ::RemuxImkhFile;
    h.iso.ScanMpeg4Frames = ::ScanMpeg4Frames;
    h.iso.ScanMjpegFrames = ::ScanMjpegFrames;
    h.iso.ScanProResFrames = ::ScanProResFrames;
    h.iso.VideoCodecNotCut = ::VideoCodecNotCut;
    h.iso.RemuxOwnIndex = ::RemuxOwnIndex;
    // A false return has two meanings, told apart by the last argument: it stays false for a file
    // that is not fragmented, and is true when fragments were recognised but no output was
    // finished.
    h.iso.RepairFragmented = ::RepairFragmented;
    h.iso.RepairHevcWithReference = ::RepairHevcWithReference;
    h.iso.RepairH264WithReference = ::RepairH264WithReference;
    h.iso.RepairTwosWithReference = ::RepairTwosWithReference;
    h.iso.RepairSowtWithReference = ::RepairSowtWithReference;
    h.iso.RebuildMoovFromLog = ::RebuildMoovFromLog;
    h.iso.CarryRecordingMetadata = ::CarryRecordingMetadata;
    h.tool.MuxH264WithAac = ::MuxH264WithAac;
    h.tool.MuxH264Only = ::MuxH264Only;
    h.tool.MuxHevcWithAac = ::MuxHevcWithAac;
    h.tool.MuxHevcOnly = ::MuxHevcOnly;
    h.tool.FinalizeH264Output = ::FinalizeH264Output;
    h.tool.FinalizeHevcOutput = ::FinalizeHevcOutput;
    h.tool.FinalizeIndexedOutput = ::FinalizeIndexedOutput;
    // Sits with the tools, not the MP4 handlers, so replacing the iso group leaves this scan in
    // place.
    h.tool.ScanMdatSamples = ::ScanMdatSamples;
    h.checks.CountIndexed = [](const QString& path, int64_t moovTypePos) {
        const MediaCounts avi = aviIndexedCounts(path);
        // A negative picture count means the AVI reader had no answer, and only then is the movie
        // index read at moovTypePos. Zero counts as an answer: an AVI result with 0 pictures is
        // returned as it is.
        return avi.pictures >= 0 ? avi : movieIndexedCounts(path, moovTypePos);
    };
    h.checks.SameRecording = sampleKinOf;
    h.checks.Read = [](const QString& path, const ReadPlaces& places) { return readMedia(path, places); };
    return h;
}
