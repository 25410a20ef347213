// The handler table of this build: one line per handler, so each container and codec
// path is wired in one place and tests can replace any of them.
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
#include "video/mp4/frame_scanners.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"
#include "video/mp4/movie_counts.h"
#include "video/mp4/pcm_paths.h"
#include "video/mp4/stream_path.h"

VideoHandlers VideoHandlers::defaults() {
    VideoHandlers h;
    h.RepairAvi = ::RepairAvi;
    h.RepairAviWithReference = ::RepairAviWithReference;
    h.RebuildFlv = ::RebuildFlv;
    h.ScanAsfHeader = ::ScanAsfHeader;
    h.RebuildAsf = ::RebuildAsf;
    h.RebuildMts = ::RebuildMts;
    h.RepairMkv = ::RepairMkv;
    h.RepairMpegPs = ::RepairMpegPs;
    h.ProbeMovCodec = [](QVideoRepairThread& t) { ::ProbeMovCodec(t); };
    h.ReadReferenceParameters = ::ReadReferenceParameters;
    h.RemuxImkhFile = ::RemuxImkhFile;
    h.ScanMpeg4Frames = ::ScanMpeg4Frames;
    h.ScanMjpegFrames = ::ScanMjpegFrames;
    h.ScanProResFrames = ::ScanProResFrames;
    h.RepairHevcWithReference = ::RepairHevcWithReference;
    h.RepairH264WithReference = ::RepairH264WithReference;
    h.RepairTwosWithReference = ::RepairTwosWithReference;
    h.RepairSowtWithReference = ::RepairSowtWithReference;
    h.RebuildMoovFromLog = ::RebuildMoovFromLog;
    h.MuxH264WithAac = ::MuxH264WithAac;
    h.MuxH264Only = ::MuxH264Only;
    h.MuxHevcWithAac = ::MuxHevcWithAac;
    h.MuxHevcOnly = ::MuxHevcOnly;
    h.FinalizeH264Output = ::FinalizeH264Output;
    h.FinalizeHevcOutput = ::FinalizeHevcOutput;
    h.ScanMdatSamples = ::ScanMdatSamples;
    h.OutputDecodes = [](const QString& path) {
        return platform::mediaToolPath().isEmpty() || mediaToolDecodesVideo(path);
    };
    h.BeginOutputCheck = [](const QString& folder) {
        return platform::mediaToolPath().isEmpty() ? nullptr : std::make_shared<EarlyDecodeCheck>(folder, true);
    };
    h.CountIndexed = [](const QString& path) {
        const MediaCounts avi = aviIndexedCounts(path);
        return avi.pictures >= 0 ? avi : movieIndexedCounts(path);
    };
    h.CountOutput = [](const QString& path) {
        return platform::mediaToolPath().isEmpty() ? MediaCounts{} : mediaToolCountPackets(path);
    };
    h.TallyDecode = [](const QString& path) {
        return platform::mediaToolPath().isEmpty() ? DecodeTally{} : mediaToolDecodeTally(path);
    };
    return h;
}
