// One ISO media file through the driver's box walk and byte scans for the movie box and
// the two movie-header readers: as the damaged file (codec probe) and as the sample
// (sample parameters), and through the reader of a sample's tracks with the frames its
// sound tables list, and through the reader of its recording metadata and the writer that
// carries metadata into a file's movie box. The codec handlers are left out: they are the scanners' own
// business, and the stream paths run the media tool.
#include "fuzz/fuzz_support.h"
#include "video/engine/video_repair_thread.h"
#include "video/mp4/moov_probe.h"
#include "video/mp4/recording_metadata.h"
#include "video/mp4/sample_tracks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzsupport::init();
    const QString path = fuzzsupport::writeInput(QStringLiteral("clip.mp4"), data, size);
    if (path.isEmpty())
        return 0;
    for (const bool advance : {false, true}) {
        QVideoRepairThread t;
        t.handlers = VideoHandlers();
        t.handlers.iso.ProbeMovCodec = [](QVideoRepairThread& th) { ::ProbeMovCodec(th); };
        t.handlers.iso.ReadReferenceParameters = ::ReadReferenceParameters;
        advanceRepairMode = advance;
        stopFlag = false;
        t.RepairFiles({path}, advance ? path : QString());
        QVideoRepairThread::RemoveCreatedWorkFolders();
    }
    advanceRepairMode = false;
    stopFlag = false;
    ByteReader in(path);
    const sampletracks::Movie movie = sampletracks::readFile(in);
    for (const sampletracks::Track& track : movie.tracks)
        if (track.kind == sampletracks::Kind::Sound)
            sampletracks::soundFrameKeys(in, track, track.soundChannels());
    in.close();
    const recordingmeta::Metadata meta = recordingmeta::readOwn(path);
    recordingmeta::Metadata some = meta;
    if (some.empty())
        some.movieUserData = QByteArray::fromHex("0000000c7564746100000000");
    recordingmeta::carryInto(path, some);
    return 0;
}
