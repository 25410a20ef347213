// The handler table of this build: one line per handler, so each container and codec
// path is wired in one place. Paths not built report the file as not repaired.
#include "video/engine/video_repair_thread.h"
#include "video/mp4/avc_scanner.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/moov_rebuild.h"

VideoHandlers VideoHandlers::defaults() {
    VideoHandlers h;
    auto notBuilt = [](auto&&...) { return false; };
    h.RepairAvi = notBuilt;
    h.RepairAviWithReference = notBuilt;
    h.RebuildFlv = notBuilt;
    h.ScanAsfHeader = [](QVideoRepairThread&, ByteReader&) {};
    h.RebuildAsf = notBuilt;
    h.RebuildMts = notBuilt;
    h.RepairMkv = notBuilt;
    h.RepairMpegPs = notBuilt;
    h.ProbeMovCodec = [](QVideoRepairThread& t) { ::ProbeMovCodec(t); };
    h.ReadReferenceParameters = ::ReadReferenceParameters;
    h.RemuxImkhFile = notBuilt;
    h.ScanMpeg4Frames = notBuilt;
    h.ScanMjpegFrames = notBuilt;
    h.ScanProResFrames = notBuilt;
    h.RepairHevcWithReference = notBuilt;
    h.RepairH264WithReference = notBuilt;
    h.RepairTwosWithReference = notBuilt;
    h.RepairSowtWithReference = notBuilt;
    h.RebuildMoovFromLog = ::RebuildMoovFromLog;
    h.MuxH264WithAac = notBuilt;
    h.MuxH264Only = notBuilt;
    h.MuxHevcWithAac = notBuilt;
    h.MuxHevcOnly = notBuilt;
    h.FinalizeH264Output = notBuilt;
    h.FinalizeHevcOutput = notBuilt;
    h.ScanMdatSamples = ::ScanMdatSamples;
    return h;
}
