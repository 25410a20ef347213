#pragma once
// MOV files with uncompressed PCM sound beside H.264 video. Their media data carries no
// framing for the sound, so the PCM is whatever lies between the runs of video units.
//
// Little-endian ("sowt"): the video chunks' first units are learned from a healthy
// file's chunk table, the distinct signatures steer a scan of the damaged file that
// logs every unit, every PCM chunk and every run of zero bytes. After the rebuild the
// output is checked and, when its video lasts at least twice as long as its sound,
// replayed at double speed.
//
// Big-endian ("twos"): where the video carries an access-unit delimiter before every
// picture, it alone marks it; one line per access unit, PCM chunks all of the first
// one's length, metadata blocks skipped by the size the healthy file gives them. Video
// without delimiters is scanned as the little-endian form is.
//
// The little-endian scan logs whole pictures, from a key picture on: a picture whose
// bytes were zeroed, and those after it up to the next key picture, are left out. A
// picture of one unit between two sound chunks is known by the sound chunk lengths of
// the healthy file.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class ByteReader;
class QVideoRepairThread;

// Box types the top-level walks step over, and the ones the scans step over inside the
// media data.
bool IsWalkedOverBox(const uint8_t* type, bool thumSkipped = true);
bool IsScanSkippedBox(const uint8_t* type);

// The kind of the track a position of the moov belongs to, by its media header.
enum class PcmTrackKind { None, Video, Sound, Null, Generic };
// The first media header ("vmhd", "smhd", "nmhd", "gmhd") at or after from, below end:
// its position and kind, or end when there is none.
uint64_t FindMediaHeader(ByteReader& file, uint64_t from, uint64_t end, PcmTrackKind* kind);
// Walks a healthy file's top-level boxes and, in its moov, every position, calling
// visit(typePosition, kind) with the kind of the track in work; visit may clear the
// kind. Sets mp4.soundPhase as the last track leaves it. thumSkipped: a "thum" box is
// stepped over (else it ends the walk). True when a video track was met.
bool WalkHealthyMoov(QVideoRepairThread& t, ByteReader& file, bool thumSkipped,
                     const std::function<void(uint64_t, PcmTrackKind&)>& visit);

// Handlers: true when the scan logged at least one video frame for the rebuild.
bool RepairSowtWithReference(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath);
bool RepairTwosWithReference(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath);

// The scan steps, each on the damaged file; uniqueTablePath is "VideoUNIQUEfile.txt".
// Both signature files are deleted when the scan ends.
// soundChunkLengths: the healthy file's usual sound chunk lengths, which may stand
// between two pictures of one unit each.
bool ScanSamplesWithZeroRuns(QVideoRepairThread& t, const QString& damagedPath, const QString& uniqueTablePath,
                             const std::vector<uint64_t>& soundChunkLengths = {});
// markerBlockSize: the healthy file's metadata sample size, 0 when it has none.
bool ScanPcmTwosSamples(QVideoRepairThread& t, const QString& damagedPath, uint32_t markerBlockSize);

// Whole seconds of a file's video and sound track (mdhd duration / time scale); a
// track that is missing or has no time scale stays unset.
struct OutputDurations {
    std::optional<uint64_t> videoSeconds;
    std::optional<uint64_t> soundSeconds;
};
OutputDurations CheckOutputAtoms(const QString& path);

// The end of a sowt rebuild: splits the repaired file in the work folder into video and
// sound, and when the video lasts at least twice the sound, re-joins the sound with the
// video at double speed in its place. The repaired file is replaced only by a result
// that ffmpeg finished and that has both tracks; the work files are removed either way.
void FinishSowtOutput(QVideoRepairThread& t);
