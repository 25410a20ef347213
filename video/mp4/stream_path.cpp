// Chain head of the H.264/HEVC stream paths: with a sample, write its parameter sets to
// the raw video file and learn the first bytes of its video units; without one, check
// that the damaged file's own chunk table still points at video and remux it.
#include "video/mp4/stream_path.h"
#include "video/engine/video_limits.h"
#include "video/engine/work_file_names.h"

#include "common/iso_box.h"
#include "common/output_file.h"
#include "video/engine/adts.h"
#include "video/engine/media_tool.h"
#include "video/mp4/movie_counts.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sample_walk.h"
#include "video/mp4/video_sample_file.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/media_header.h"
#include "common/nal_length.h"

#include <QDateTime>
#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <numeric>
#include <utility>
#include <vector>

namespace {

struct StreamCodec {
    bool hevc;
    const char* rawName;  // workfiles::kRawH264 / kRawHevc
};
constexpr StreamCodec kH264Stream{false, workfiles::kRawH264};
constexpr StreamCodec kHevcStream{true, workfiles::kRawHevc};

bool inList(uint8_t v, std::initializer_list<uint8_t> list) {
    for (uint8_t x : list)
        if (x == v)
            return true;
    return false;
}

// The header part of the unit-start test (h: the unit's first bytes): the NAL header kinds
// the extraction looks for. HEVC encoders with timing information (and tablets) begin every
// access unit with a prefix SEI (0x4E).
bool headerPasses(const uint8_t* h, bool hevc) {
    if (hevc)
        return inList(h[0], {0x01, 0x02, 0x06, 0x21, 0x25, 0x26, 0x27, 0x28, 0x40, 0x41, 0x42, 0x44, 0x46, 0x4E,
                             0x61, 0x65, 0x68}) ||
               (h[0] == 0x00 && h[1] == 0x01);
    return inList(h[0], {0x01, 0x06, 0x21, 0x25, 0x27, 0x28, 0x41, 0x61, 0x65, 0x68});
}

// A length-prefixed unit is expected at pos (4-byte lengths below 16 MiB), or an access
// unit delimiter.
bool unitStarts(ByteReader& in, int64_t pos, bool hevc, int lengthSize) {
    const uint8_t* x = in.window(pos, 6);
    const uint8_t* h = x + lengthSize;
    if ((lengthSize < 4 || x[0] == 0) && headerPasses(h, hevc))
        return true;
    return nallength::at(x, lengthSize) == 2 && h[0] == 0x09;
}

// The unit length size an avcC or hvcC box (its type at config) states: 1, 2 or 4 bytes;
// 0 for the 3 no decoder takes.
int unitLengthSizeOf(ByteReader& in, int64_t config, bool hevc) {
    const size_t record = hevc ? 22 : 5;  // through the byte that states it
    return nallength::statedSize(in.window(config + 4, record), record, hevc);
}

// The first unsigned Exp-Golomb value of the n bytes at b; UINT32_MAX when none fits.
uint32_t firstExpGolomb(const uint8_t* b, size_t n) {
    const size_t bits = n * 8;
    auto bitAt = [b](size_t i) { return uint32_t(b[i / 8] >> (7 - i % 8) & 1); };
    size_t zeros = 0;
    while (zeros < bits && bitAt(zeros) == 0)
        ++zeros;
    if (zeros > 16 || 2 * zeros + 1 > bits)
        return UINT32_MAX;
    uint32_t v = 0;
    for (size_t i = zeros + 1; i <= 2 * zeros; ++i)
        v = v << 1 | bitAt(i);
    return (uint32_t(1) << zeros) - 1 + v;
}

// NAL unit type of the header at h.
int unitType(const uint8_t* h, bool hevc) { return hevc ? (h[0] >> 1) & 0x3F : h[0] & 0x1F; }

// Records the id of the picture parameter set whose unit (header first) is at unit.
void notePictureParameterSet(const uint8_t* unit, bool hevc, StreamPathState& s) {
    const uint32_t id = firstExpGolomb(unit + (hevc ? 2 : 1), 6);
    if (id < s.pictureParameterSetIds.size())
        s.pictureParameterSetIds.set(id);
}

// A parameter set goes ahead of the first picture: behind a start code, or behind its
// length, framed as the stream's units are, when the raw video file is a container (whose
// codec description carries one too long for that framing).
void writeParameterSet(ByteReader& in, OutputFile& out, int64_t pos, uint16_t length, const StreamPathState& s) {
    static const uint8_t kStartCode[4] = {0, 0, 0, 1};
    if (s.videoPayloadStart >= 0) {
        const int n = s.unitLengthSize;
        if (n < 4 && length >> (8 * n) != 0)
            return;
        uint8_t prefix[4];
        for (int i = 0; i < n; ++i)
            prefix[i] = uint8_t(length >> (8 * (n - 1 - i)));
        out.write(prefix, size_t(n));
    } else {
        out.write(kStartCode, 4);
    }
    const std::vector<uint8_t> bytes = in.bytesAt(pos, length);
    out.write(bytes.data(), bytes.size());
}

// avcC: the first SPS and the first PPS.
void writeAvcParameterSets(ByteReader& in, OutputFile& out, int64_t a, StreamPathState& s) {
    const uint16_t spsLength = in.u16be(a + 10);
    writeParameterSet(in, out, a + 12, spsLength, s);
    const int64_t ppsLengthPos = a + 12 + spsLength + 1;
    writeParameterSet(in, out, ppsLengthPos + 2, in.u16be(ppsLengthPos), s);
    notePictureParameterSet(in.window(ppsLengthPos + 2, 8), false, s);
}

// hvcC: the first unit of the VPS, SPS and PPS arrays.
void writeHevcParameterSets(ByteReader& in, OutputFile& out, int64_t a, StreamPathState& s) {
    int64_t p = a + 27;
    const uint8_t* v = in.window(p, 3);
    if ((v[0] == 0xA0 || v[0] == 0x20) && v[1] == 0 && v[2] == 1) {
        const uint16_t len = in.u16be(a + 30);
        writeParameterSet(in, out, a + 32, len, s);
        p = a + 32 + len;
    }
    for (const int64_t end = in.size(); p < end; ++p) {
        if (stopFlag)
            return;
        const uint8_t* x = in.window(p, 3);
        const bool sps = (x[0] == 0xA1 && x[1] == 0 && (x[2] == 1 || x[2] == 2)) ||
                         (x[0] == 0x21 && x[1] == 0 && x[2] == 1);
        const bool pps = (x[0] == 0xA2 && x[1] == 0 && (x[2] == 1 || x[2] == 2)) ||
                         (x[0] == 0x22 && x[1] == 0 && x[2] == 1);
        if (sps || pps) {
            const uint16_t len = in.u16be(p + 3);
            writeParameterSet(in, out, p + 5, len, s);
            if (pps) {
                notePictureParameterSet(in.window(p + 5, 8), true, s);
                return;
            }
            p += 4 + len;  // the loop's step lands right after the SPS
        }
    }
}

// The picture order rules of an hvcC box (its type at config, the box ending at end): the
// first SPS and every PPS of its arrays.
HevcOrderRules hevcOrderRulesOf(ByteReader& in, int64_t config, int64_t end) {
    HevcOrderRules rules;
    if (config + 27 > end || unitLengthSizeOf(in, config, true) == 0)
        return rules;
    const uint8_t arrays = in.u8(config + 26);
    bool spsSeen = false;
    std::vector<std::vector<uint8_t>> pictureSets;
    int64_t p = config + 27;
    for (uint8_t k = 0; k < arrays && p + 3 <= end; ++k) {
        const int type = in.u8(p) & 0x3F;
        const uint16_t count = in.u16be(p + 1);
        p += 3;
        for (uint16_t i = 0; i < count && p + 2 <= end; ++i) {
            const uint16_t length = in.u16be(p);
            if (p + 2 + length > end)
                return HevcOrderRules{};
            const std::vector<uint8_t> unit = in.bytesAt(p + 2, std::min<uint16_t>(length, 256));
            if (type == 33 && !spsSeen) {
                rules = readHevcOrderRules(unit.data(), unit.size());
                spsSeen = true;
            } else if (type == 34) {
                pictureSets.push_back(unit);
            }
            p += 2 + length;
        }
    }
    for (const std::vector<uint8_t>& pps : pictureSets)
        addHevcPictureSet(rules, pps.data(), pps.size());
    return rules;
}

// A raw video file becomes a container when the sample's 'stsd' box can be carried over
// whole (it must hold the avcC or hvcC found at config) and its parameter sets tell how to
// read picture order (H.264: progressive frames). Anything else stays a start-code stream.
void startVideoContainer(QVideoRepairThread& t, ByteReader& in, OutputFile& video, int64_t box, int64_t config,
                         bool hevc) {
    StreamPathState& s = t.stream;
    // Carried over whole behind its own 8-byte header.
    const IsoBox stsd = readBoxHeader(in, box, in.size(), VideoLimits::kLargestDescription);
    if (!stsd.ok() || stsd.header != 8 || stsd.toEnd || stsd.cut || stsd.size < 16 + 8 ||
        config + (hevc ? 27 : 14) > stsd.end || video.tell() != 0)
        return;
    const uint32_t size = uint32_t(stsd.size);
    if (hevc) {
        s.hevcOrderRules = hevcOrderRulesOf(in, config, box + int64_t(size));
        if (!s.hevcOrderRules.usable)
            return;
    } else {
        const uint16_t spsLength = in.u16be(config + 10);
        const std::vector<uint8_t> sps = in.bytesAt(config + 12, std::min<uint16_t>(spsLength, 256));
        s.orderRules = readAvcOrderRules(sps.data(), sps.size());
        if (!s.orderRules.usable)
            return;
    }
    s.videoSampleDescription = in.bytesAt(box, size);
    s.videoPayloadStart = VideoSampleFile::begin(video, VideoSampleFile::brandFor(t.fileName, hevc));
    if (s.videoPayloadStart < 0) {
        s.videoSampleDescription.clear();
        return;
    }
}

// Learns the first bytes of the sample's video units from its chunk table at typePos.
void learnVideoSignatures(ByteReader& in, OutputFile& list, int64_t typePos, bool hevc, int lengthSize) {
    const samplewalk::ChunkTable table = samplewalk::chunkTable(in, typePos);
    ByteReader data(in.path(), VideoLimits::kProbeWindow);
    auto append = [&](uint64_t unit) { list.write(data.window(static_cast<int64_t>(unit) + lengthSize, 4), 4); };
    if (table.count == 1) {
        const uint64_t c = table.entry(in, 0);
        if (!hevc && c != 0 && unitStarts(data, static_cast<int64_t>(c), hevc, lengthSize))
            append(c);
        return;
    }
    const uint64_t end = static_cast<uint64_t>(in.size());
    for (uint64_t k = 0; k + 1 < table.count && !stopFlag; ++k) {
        const uint64_t c = table.entry(in, k);
        if (c == 0)
            continue;
        if (unitStarts(data, static_cast<int64_t>(c), hevc, lengthSize))
            append(c);
        if (k >= 2)
            continue;  // from the third chunk on only its first unit counts
        // The first two chunks are followed unit by unit, for as long as the next unit looks valid.
        for (uint64_t cur = c; cur < end && !stopFlag;) {
            const uint32_t length = nallength::at(data.window(static_cast<int64_t>(cur), 4), lengthSize);
            if (length == 0)
                break;
            append(cur);
            const uint64_t next = cur + uint64_t(lengthSize) + length;
            if (!unitStarts(data, static_cast<int64_t>(next), hevc, lengthSize))
                break;
            cur = next;
        }
    }
}

// What the sample's video samples hold: the unit types met and the largest unit, from
// every sample the tables describe (each walked by its length prefixes, within the sample).
void learnVideoProfile(ByteReader& in, const samplewalk::TrackTables& tables, int64_t typePos, bool hevc,
                       StreamPathState& s) {
    ByteReader data(in.path(), VideoLimits::kProbeWindow);
    const int n = s.unitLengthSize;
    std::array<uint32_t, 64> firstCounts{};
    samplewalk::forEachSample(in, tables, typePos, VideoLimits::kMostProfileSamples, [&](uint64_t offset, uint32_t size) {
        const uint64_t end = offset + size;
        for (uint64_t cur = offset; cur + uint64_t(n) + 1 <= end;) {
            const bool first = cur == offset;
            const uint32_t length = nallength::at(data.window(static_cast<int64_t>(cur), 4), n);
            if (length == 0 || cur + uint64_t(n) + length > end)
                break;
            const uint8_t* h = data.window(static_cast<int64_t>(cur) + n, 2);
            if (h[0] & 0x80)
                break;  // not a unit: the forbidden bit is set
            const int type = unitType(h, hevc);
            s.unitTypes[static_cast<size_t>(type)] = true;
            if (first)
                ++firstCounts[static_cast<size_t>(type)];
            if (type == (hevc ? 34 : 8))
                notePictureParameterSet(data.window(static_cast<int64_t>(cur) + n, 8), hevc, s);
            s.largestUnit = std::max(s.largestUnit, length);
            cur += uint64_t(n) + length;
        }
    });
    // A kind that begins one frame only (the SEI ahead of the first picture) is no kind
    // frames begin with.
    for (size_t type = 0; type < firstCounts.size(); ++type)
        s.firstUnitTypes[type] = firstCounts[type] >= 2;
}

// Pictures of varying lengths the pace check goes by, one length each: an hour at 30 a second.
constexpr uint64_t kMostVaryingPictures = 108000;

// Reads the sample's moov: parameter sets into the raw video file, signatures into the
// list, and the video's timing, from its first video track.
void scanSampleMoov(QVideoRepairThread& t, ByteReader& in, OutputFile& video, OutputFile& list, bool hevc) {
    StreamPathState& s = t.stream;
    const sampletracks::Movie movie = sampletracks::read(in, static_cast<int64_t>(t.moovPos));
    if (movie.timescale != 0) {
        movieTimescale = movie.timescale;
        movieDuration = static_cast<uint32_t>(std::min<uint64_t>(movie.duration, UINT32_MAX));
    }
    const sampletracks::Track* track = movie.first(sampletracks::Kind::Video);
    if (!track || stopFlag)
        return;
    if (track->elst)
        s.videoEditStart = samplewalk::firstEditStart(in, track->elst);
    if (track->tkhd)
        s.videoMatrix = samplewalk::trackMatrix(in, track->tkhd);
    if (track->mdhd) {
        s.videoTimescale = track->timescale;
        s.videoDuration = track->duration;
    }
    if (track->stsd) {
        const char* code = hevc ? "hvcC" : "avcC";
        int which = 0;
        const int64_t a = samplewalk::findEitherCode(in, track->stsd, code, code, &which, track->stsdEnd);
        if (a < 0)
            return;
        const int lengthSize = unitLengthSizeOf(in, a, hevc);
        if (lengthSize == 0)
            return;  // no decoder reads 3-byte lengths
        s.unitLengthSize = lengthSize;
        startVideoContainer(t, in, video, track->stsd - 4, a, hevc);
        if (hevc)
            writeHevcParameterSets(in, video, a, s);
        else
            writeAvcParameterSets(in, video, a, s);
    }
    if (track->stts) {
        s.videoSampleDelta = samplewalk::commonSampleDelta(in, track->stts);
        s.videoPictureLengths = samplewalk::varyingSampleDeltas(in, track->stts, kMostVaryingPictures);
    }
    if (track->stsz)
        videoSampleCount = in.u32be(track->stsz + 12);
    if (track->chunks) {
        learnVideoSignatures(in, list, track->chunks, hevc, s.unitLengthSize);
        learnVideoProfile(in, track->tables(), track->chunks, hevc, s);
    }
}

// What a track's sample description and tables say of its stream, as far as they can be read.
struct StreamFacts {
    bool present = false;
    QByteArray entryType;
    int profile = -1;  // the codec configuration's profile; -1: none read
    uint16_t width = 0, height = 0;
    double frameRate = 0;  // 0: not read
    int rate = 0, channels = 0;
};

StreamFacts factsOf(ByteReader& in, const sampletracks::Track* track) {
    StreamFacts f;
    if (!track || !track->stsd)
        return f;
    f.present = true;
    f.entryType = track->entryType;
    if (track->kind == sampletracks::Kind::Sound) {
        f.rate = track->soundRate();
        f.channels = track->soundChannels();
        return f;
    }
    if (track->stsd + 48 <= track->stsdEnd) {
        f.width = in.u16be(track->stsd + 44);
        f.height = in.u16be(track->stsd + 46);
    }
    int which = 0;
    const int64_t config = samplewalk::findEitherCode(in, track->stsd, "avcC", "hvcC", &which, track->stsdEnd);
    if (config >= 0 && config + 6 <= track->stsdEnd)
        f.profile = which == 0 ? in.u8(config + 5) : in.u8(config + 5) & 0x1F;
    const uint32_t delta = track->stts ? samplewalk::commonSampleDelta(in, track->stts) : 0;
    if (delta != 0 && track->timescale != 0)
        f.frameRate = double(track->timescale) / double(delta);
    return f;
}

// Sample entries of one codec under its two names (parameter sets in the description or
// in the stream).
QByteArray codecFamily(const QByteArray& entryType) {
    if (entryType == "avc3")
        return "avc1";
    if (entryType == "hev1")
        return "hvc1";
    return entryType;
}

// The damaged file's movie box where it survives: found by the walk of the top-level boxes
// or, where damage broke that walk, by its name near the end of the file, as cameras
// write it last.
sampletracks::Movie findSurvivingMovie(ByteReader& in) {
    const int64_t walked = samplewalk::locateMoov(in);
    if (walked >= 0)
        return sampletracks::read(in, walked);
    sampletracks::Movie movie;
    const auto holdsTracks = [&](int64_t at) {
        movie = sampletracks::read(in, at);
        return !movie.tracks.empty();
    };
    return samplewalk::moovByName(in, holdsTracks) >= 0 ? movie : sampletracks::Movie{};
}

// The same, kept for the two files last asked about while their size and time stay: the
// driver's codec question (of the damaged file, then the sample) and the sample's fit both
// ask it, and the search by name reads megabytes of the file's end.
sampletracks::Movie survivingMovie(ByteReader& in) {
    struct Kept {
        QString path;
        int64_t size = -1;
        QDateTime modified;
        sampletracks::Movie movie;
    };
    thread_local Kept kept[2];
    thread_local int next = 0;
    const QFileInfo info(in.path());
    const QDateTime modified = info.lastModified();
    for (const Kept& k : kept)
        if (k.size == in.size() && info.size() == in.size() && k.path == in.path() && k.modified == modified)
            return k.movie;
    sampletracks::Movie movie = findSurvivingMovie(in);
    if (!stopFlag) {
        kept[next] = {in.path(), in.size(), modified, movie};
        next = 1 - next;
    }
    return movie;
}

// The samples of every picture track but the first, where the damaged file's surviving
// index names them, or its own original does (or a take that reads as it as far as the
// damaged file goes: no span past there counts): the stream cut takes the first track's
// units alone (sampletracks order, as the sample's timing and parameter sets are read).
std::vector<std::pair<int64_t, int64_t>> otherPictureSpans(const QString& damagedPath, const QString& samplePath) {
    std::vector<std::pair<int64_t, int64_t>> spans;
    // An index's offsets are bounded by the damaged file: one that wraps past 2^63 would
    // otherwise hide the file's head from the cut.
    const uint64_t limit = uint64_t(std::max<qint64>(0, QFileInfo(damagedPath).size()));
    for (const QString& path : {damagedPath, samplePath}) {
        ByteReader in;  // read-only
        if (path.isEmpty() || !in.open(path, samplewalk::windowFor(path)))
            continue;
        const sampletracks::Movie movie = survivingMovie(in);
        if (movie.tracks.empty() || (path == samplePath && sampleKinOf(damagedPath, samplePath) == SampleKin::Other))
            continue;
        const sampletracks::Track* first = movie.first(sampletracks::Kind::Video);
        for (const sampletracks::Track& track : movie.tracks)
            if (track.kind == sampletracks::Kind::Video && &track != first)
                sampletracks::forEachSample(in, track, VideoLimits::kMostSamples, [&](uint64_t offset, uint32_t size) {
                    if (offset < limit)
                        spans.emplace_back(int64_t(offset), int64_t(offset + std::min<uint64_t>(size, limit - offset)));
                });
        break;
    }
    std::sort(spans.begin(), spans.end());
    std::vector<std::pair<int64_t, int64_t>> joined;
    for (const auto& s : spans)
        if (!joined.empty() && s.first <= joined.back().second)
            joined.back().second = std::max(joined.back().second, s.second);
        else
            joined.push_back(s);
    return joined;
}

// Whether the sample describes the streams the damaged file's surviving index names: the
// same codec and profile, picture size, frame rate, and the same sound, or sound at all.
// What the index does not tell is not held against the sample.
bool sampleFitsSurvivingIndex(const QString& damagedPath, ByteReader& sample, int64_t sampleMoov) {
    constexpr double kSameRate = 0.0005;  // 30 and 29.97 pictures a second differ by 0.1 %
    ByteReader damaged;  // read-only
    if (!damaged.open(damagedPath, samplewalk::windowFor(damagedPath)))
        return true;
    const sampletracks::Movie own = survivingMovie(damaged);
    if (own.tracks.empty())
        return true;
    const sampletracks::Movie other = sampletracks::read(sample, sampleMoov);
    for (const sampletracks::Kind kind : {sampletracks::Kind::Video, sampletracks::Kind::Sound}) {
        const StreamFacts a = factsOf(damaged, own.first(kind));
        const StreamFacts b = factsOf(sample, other.first(kind));
        if (!a.present)
            continue;
        if (!b.present || codecFamily(a.entryType) != codecFamily(b.entryType))
            return false;
        const auto differ = [](auto x, auto y) { return x != 0 && y != 0 && x != y; };
        if (differ(a.width, b.width) || differ(a.height, b.height) || differ(a.rate, b.rate) ||
            differ(a.channels, b.channels) || (a.profile >= 0 && b.profile >= 0 && a.profile != b.profile))
            return false;
        if (a.frameRate > 0 && b.frameRate > 0 && std::abs(a.frameRate / b.frameRate - 1) > kSameRate)
            return false;
    }
    return true;
}

bool repairWithSample(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath, const StreamCodec& codec) {
    outputFilePath = t.workFolder + QLatin1Char('/') + t.fileName;
    pendingOutputPaths.append(outputFilePath);

    const QString folder = streamWorkFolder(t);
    const QString rawPath = workfiles::in(folder, codec.rawName);
    const QString listPath = workfiles::in(folder, workfiles::kVideoList);
    OutputFile video;
    {
        ByteReader sample;  // read-only: the sample is never written
        const bool sampleOpen = sample.open(samplePath, samplewalk::windowFor(samplePath));
        if (sampleOpen) {
            t.damagedFileSize = static_cast<uint64_t>(sample.size());
            currentFileSize = sample.size();
        }
        video.open(rawPath);
        OutputFile list(listPath);
        if (sampleOpen && video.isOpen() && list.isOpen() && !stopFlag && samplewalk::findMoov(t, sample)) {
            if (!sampleFitsSurvivingIndex(damagedPath, sample, int64_t(t.moovPos))) {
                qDebug().noquote() << "stream path of" << t.fileName << ": the sample is of other streams than the file's own index names";
                streamPathFailed = true;
                return false;
            }
            scanSampleMoov(t, sample, video, list, codec.hevc);
        }
    }
    OutputFile* stream = video.isOpen() ? &video : nullptr;
    const QString table = BuildVideoUniqueTable(t, listPath);
    return codec.hevc ? CollectAudioSignaturesHevc(t, stream, table, rawPath, damagedPath)
                      : CollectAudioSignatures(t, stream, table, rawPath, damagedPath);
}

// The damaged file's own chunk table still points at video units: H.264 looks at the
// high length byte of every chunk but the last (at the whole unit start where lengths are
// shorter than 4 bytes), HEVC also at the unit's header.
bool chunkTablePasses(ByteReader& in, int64_t typePos, bool hevc, int lengthSize) {
    const samplewalk::ChunkTable table = samplewalk::chunkTable(in, typePos);
    ByteReader data(in.path(), VideoLimits::kProbeWindow);
    const uint64_t n = table.count;
    if (n == 0)
        return false;
    if (n == 1)  // one chunk holds every picture: it must begin with a unit
        return unitStarts(data, static_cast<int64_t>(table.entry(in, 0)), hevc, lengthSize);
    if (!hevc) {
        for (uint64_t k = 0; k + 1 < n; ++k) {
            const int64_t c = static_cast<int64_t>(table.entry(in, k));
            if (lengthSize == 4 ? data.u8(c) != 0 : !unitStarts(data, c, hevc, lengthSize))
                return false;
        }
        return true;
    }
    uint64_t attempts = 0, stuck = 1, k = 0;
    while (true) {
        if (stuck >= n)
            return false;
        if (++attempts >= n)
            return true;
        const uint8_t* x = data.window(static_cast<int64_t>(table.entry(in, k)), 6);
        if (lengthSize == 4 && x[0] != 0)
            return false;
        if (headerPasses(x + lengthSize, true)) {
            ++k;
            stuck = 1;
        } else {
            ++stuck;
        }
    }
}

// What of a track the damaged file's own index names lies whole in its media data. The
// remux keeps the samples before the first one that the end of a cut file goes through;
// samples outside the media data (an index pointing into itself or elsewhere) and those
// the end cuts or leaves out are what the repaired file lacks.
struct TrackCoverage {
    int64_t kept = -1;        // samples the remux keeps; -1: all of them
    uint64_t bytesLost = 0;   // bytes of the samples not lying whole in the media data
    uint64_t samplesLost = 0; // ... and how many of them the file held whole elsewhere
    // Samples the remux leaves out, as runs [first, end) of sample numbers from 0: the
    // pictures the damage zeroed part of, with those that follow them up to the next sync
    // sample, which refer to them; the AAC frames that do not parse as one whole frame.
    // (Sound frames may hold long runs of zeros of their own.)
    std::vector<std::pair<int64_t, int64_t>> dropped;
    int64_t samples = 0;  // samples the index names
};

// The sync samples of the track (numbers from 0, ascending) from its sync sample table
// inside [trakPos, trakEnd); empty when it has none, as every sample is then one.
std::vector<uint64_t> syncSamples(ByteReader& in, int64_t trakPos, int64_t trakEnd) {
    int which = 0;
    const int64_t stss = samplewalk::findEitherCode(in, trakPos, "stss", "stss", &which, trakEnd);
    std::vector<uint64_t> sync;
    if (stss < 0)
        return sync;
    const uint64_t count = std::min(samplewalk::boundedCount(in, stss, stss + 8, stss + 12, 4), VideoLimits::kMostSamples);
    for (uint64_t k = 0; k < count && !stopFlag; ++k)
        if (const uint32_t number = in.u32be(stss + 12 + static_cast<int64_t>(4 * k)))
            sync.push_back(number - 1);
    std::sort(sync.begin(), sync.end());
    return sync;
}

// Runs of pictures that cannot decode: each damaged one up to the next sync sample after
// it (or the end), merged. With no sync table every picture stands alone.
std::vector<std::pair<int64_t, int64_t>> droppedRuns(const std::vector<uint64_t>& damaged,
                                                     const std::vector<uint64_t>& sync, uint64_t samples) {
    std::vector<std::pair<int64_t, int64_t>> runs;
    for (const uint64_t d : damaged) {
        uint64_t end = d + 1;
        if (!sync.empty()) {
            const auto next = std::upper_bound(sync.begin(), sync.end(), d);
            end = next == sync.end() ? samples : *next;
        }
        if (!runs.empty() && int64_t(d) <= runs.back().second)
            runs.back().second = std::max(runs.back().second, int64_t(end));
        else
            runs.emplace_back(int64_t(d), int64_t(end));
    }
    return runs;
}

// aac: the sound track's frames, when they can be judged by parsing them (null: pictures,
// or sound that cannot be).
TrackCoverage trackCoverage(ByteReader& in, int64_t trakPos, const std::vector<std::pair<int64_t, int64_t>>& payloads,
                            bool pictures, const sampletracks::AacConfig* aac, uint64_t zeroedRun) {
    TrackCoverage c;
    const int64_t trakEnd = samplewalk::boxEndAt(in, trakPos);
    int which = 0;
    const int64_t chunks = samplewalk::findEitherCode(in, trakPos, "stco", "co64", &which, trakEnd);
    samplewalk::TrackTables tables;
    tables.stsc = std::max<int64_t>(samplewalk::findEitherCode(in, trakPos, "stsc", "stsc", &which, trakEnd), 0);
    tables.stsz = std::max<int64_t>(samplewalk::findEitherCode(in, trakPos, "stsz", "stsz", &which, trakEnd), 0);
    if (chunks < 0 || tables.stsz == 0)
        return c;
    const int64_t size = in.size();
    ByteReader data(in.path(), 64 * 1024);
    std::vector<uint64_t> damaged;
    std::vector<bool> counted;  // the sample's bytes are counted as lost already
    // Samples are read for damage up to twice the file's bytes: an index that names the
    // same bytes over and over costs no more.
    uint64_t readBudget = 2 * static_cast<uint64_t>(size);
    std::vector<uint8_t> frame;
    uint64_t sample = 0;
    samplewalk::forEachSample(in, tables, chunks, VideoLimits::kMostSamples, [&](uint64_t offset, uint32_t length) {
        const uint64_t end = offset + length;
        auto inPayload = [&](uint64_t from, uint64_t to) {
            return std::any_of(payloads.begin(), payloads.end(),
                               [&](const auto& p) { return from >= uint64_t(p.first) && to <= uint64_t(p.second); });
        };
        const bool whole = inPayload(offset, end);
        // Cut by the end: it begins in the media data (or where it ends) and does not end there.
        if (c.kept < 0 && end > uint64_t(size) && inPayload(offset, offset))
            c.kept = int64_t(sample);
        const bool lost = !whole || c.kept >= 0;
        if (lost) {
            c.bytesLost += length;
            if (c.kept < 0)
                ++c.samplesLost;  // those from the cut on went with the file's end
        }
        if (pictures || aac) {
            counted.push_back(lost);
            if (!lost && length <= readBudget) {
                readBudget -= length;
                if (pictures && samplewalk::zeroedBytes(data, offset, end, zeroedRun) > 0)
                    damaged.push_back(sample);
                if (aac) {
                    // Zeros are valid AAC bits: only a parse shows what the damage hit. No
                    // frame is longer than an ADTS header can name.
                    bool whole = length <= kMaxAdtsPayload;
                    if (whole) {
                        frame.resize(length);
                        data.readAt(int64_t(offset), frame.data(), frame.size());
                        whole = aacBlockLength(frame.data(), frame.size(), aac->channels, aac->sampleRate) != 0;
                    }
                    if (!whole)
                        damaged.push_back(sample);
                }
            }
        }
        ++sample;
    });
    c.samples = int64_t(sample);
    if (damaged.empty() || stopFlag)
        return c;
    // Every sound frame stands alone; a picture may be referred to up to the next sync one.
    c.dropped = droppedRuns(damaged, pictures ? syncSamples(in, trakPos, trakEnd) : std::vector<uint64_t>{}, sample);
    size_t run = 0;
    uint64_t k = 0;
    samplewalk::forEachSample(in, tables, chunks, sample, [&](uint64_t, uint32_t length) {
        while (run < c.dropped.size() && int64_t(k) >= c.dropped[run].second)
            ++run;
        if (run < c.dropped.size() && int64_t(k) >= c.dropped[run].first && !counted[size_t(k)]) {
            c.bytesLost += length;
            ++c.samplesLost;  // held whole, but zeroed in part or resting on one that was
        }
        ++k;
    });
    return c;
}

// A zero run inside a picture of a codec the stream paths do not cut that only damage
// makes: a disk sector's worth.
constexpr uint64_t kZeroedRunOfOtherCodecs = 512;

// How much of what the index names the remux can keep, track by track (the first video
// and the first sound track), into the counts the result reports. zeroedRun: the shortest
// run of zeros that is damage inside a picture.
void noteIndexCoverage(QVideoRepairThread& t, ByteReader& in, uint64_t zeroedRun = samplewalk::kShortestZeroedRun) {
    StreamPathState& s = t.stream;
    const std::vector<std::pair<int64_t, int64_t>> payloads = sampletracks::mediaPayloads(in);
    const int64_t moovEnd = std::min<int64_t>(int64_t(t.moovPos) - 4 + int64_t(t.moovSize), in.size());
    bool video = false, sound = false;
    bool noPicture = false;
    int64_t soundSamples = 0;
    const sampletracks::Movie movie = sampletracks::read(in, int64_t(t.moovPos));
    const sampletracks::Track* soundTrack = movie.first(sampletracks::Kind::Sound);
    const bool judgesAac = soundTrack && soundTrack->entryType == "mp4a" && soundTrack->aac.cutsAsLowComplexity();
    int which = 0;
    auto nextTrack = [&](int64_t from) { return samplewalk::findEitherCode(in, from, "trak", "trak", &which, moovEnd); };
    for (int64_t p = nextTrack(int64_t(t.moovPos)); p >= 0 && !stopFlag; p = nextTrack(p + 4)) {
        const int kind = samplewalk::kindOfTrack(in, p);
        if ((kind == 0 && video) || (kind == 1 && sound) || kind < 0)
            continue;
        const TrackCoverage c = trackCoverage(in, p, payloads, kind == 0,
                                              kind == 1 && judgesAac ? &soundTrack->aac : nullptr, zeroedRun);
        if (kind == 0) {
            video = true;
            noPicture = c.kept == 0 || (!c.dropped.empty() && c.dropped.front().first == 0 &&
                                        (c.kept >= 0 ? c.dropped.front().second >= c.kept
                                                     : c.dropped.front().second >= c.samples));
            s.remuxPictures = c.kept;
            s.remuxDroppedPictures = c.dropped;
            s.videoBytesDropped = c.bytesLost;
            s.videoPicturesDropped = c.samplesLost;
        } else {
            sound = true;
            s.remuxSoundFrames = c.kept;
            s.remuxDroppedSoundFrames = c.dropped;
            s.audioBytesDropped = c.bytesLost;
            s.audioFramesDropped = c.samplesLost;
            soundSamples = c.kept >= 0 ? c.kept : c.samples;
        }
    }
    s.cutFinished = video;
    const int64_t soundDropped = std::accumulate(
        s.remuxDroppedSoundFrames.begin(), s.remuxDroppedSoundFrames.end(), int64_t(0),
        [](int64_t n, const std::pair<int64_t, int64_t>& run) { return n + run.second - run.first; });
    s.remuxSoundOnly = noPicture && soundSamples > soundDropped;
}

// Whether the damaged file's own movie box is found by its name only: a zeroed head broke
// the walk to it, and no remux opens a file without its head.
bool ownIndexFoundByNameOnly(const QString& path) {
    ByteReader in;  // read-only
    return in.open(path, samplewalk::windowFor(path)) && samplewalk::locateMoov(in) < 0 &&
           samplewalk::moovByName(in) >= 0;
}

// Whether the boxes of a movie box's tree that name its tracks each state a size a remux
// can go by. One that cannot hold its own header (a 64-bit size of 8 on the movie header)
// ends the remux's reading of the index and keeps no track; a 64-bit size that runs past
// the box around it is no 64-bit size at all, and the remux reads its fields 8 bytes late.
// A 32-bit size that runs past is only bounded.
bool boxSizesHold(ByteReader& in, int64_t from, int64_t end, int depth) {
    constexpr int kDeepest = 6;  // moov, trak, mdia, minf, stbl and the tables in it
    constexpr int64_t kWideHeader = 16;
    for (int64_t pos = from; pos + 8 <= end && !stopFlag;) {
        const IsoBox box = readBoxHeader(in, pos, end);
        if (!box.ok() || (box.cut && box.header == kWideHeader))
            return false;
        const uint32_t type = in.u32be(box.typePos());
        const bool holdsBoxes = type == fourcc("trak") || type == fourcc("mdia") || type == fourcc("minf") ||
                                type == fourcc("stbl") || type == fourcc("edts");
        if (holdsBoxes && depth < kDeepest && !boxSizesHold(in, box.payload(), box.end, depth + 1))
            return false;
        pos = box.end;
    }
    return true;
}

bool ownMovieBoxReadsWhole(const QString& path) {
    ByteReader in;  // read-only
    if (!in.open(path, samplewalk::windowFor(path)))
        return true;
    const int64_t moov = samplewalk::locateMoov(in);
    if (moov < 0)
        return true;
    const IsoBox box = readBoxHeader(in, moov - 4, in.size());
    return !box.ok() || boxSizesHold(in, box.payload(), box.end, 0);
}

bool checkWithoutSample(QVideoRepairThread& t, const QString& damagedPath, const StreamCodec& codec) {
    // The surviving index then teaches the cut as a sample's would: the file is its own sample.
    if (ownIndexFoundByNameOnly(damagedPath) || !ownMovieBoxReadsWhole(damagedPath)) {
        const QString reference = std::exchange(currentReferencePath, damagedPath);
        const bool repaired = repairWithSample(t, damagedPath, damagedPath, codec);
        currentReferencePath = reference;
        return repaired;
    }
    t.stream.inSoundTrack = false;
    pendingOutputPaths.append(outputFilePath);
    bool passed = false;
    {
        ByteReader in;
        if (in.open(damagedPath, samplewalk::windowFor(damagedPath))) {
            t.damagedFileSize = static_cast<uint64_t>(in.size());
            currentFileSize = in.size();
            if (samplewalk::findMoov(t, in)) {
                StreamPathState& s = t.stream;
                int64_t videoTrack = -1;
                for (int64_t p = static_cast<int64_t>(t.moovPos), end = in.size(); p < end && !stopFlag; ++p) {
                    t.scanPos = static_cast<uint64_t>(p);
                    if (in.fourccAt(p, "trak")) {
                        const int64_t v = samplewalk::findCode(in, p, "vmhd");
                        if (v < 0)
                            break;
                        s.inVideoTrack = true;
                        s.inSoundTrack = false;
                        videoTrack = p = v;
                    } else if (s.inVideoTrack && (in.fourccAt(p, "stco") || in.fourccAt(p, "co64"))) {
                        // The track's own codec description says how long its length prefixes are.
                        const char* code = codec.hevc ? "hvcC" : "avcC";
                        int which = 0;
                        const int64_t config = samplewalk::findEitherCode(in, videoTrack, code, code, &which, p);
                        const int lengthSize = config >= 0 ? unitLengthSizeOf(in, config, codec.hevc) : 4;
                        passed = !stopFlag && lengthSize != 0 && chunkTablePasses(in, p, codec.hevc, lengthSize);
                        break;
                    }
                }
                if (passed)
                    noteIndexCoverage(t, in);
            }
        }
    }  // the damaged file is closed before the remux or the failure report
    if (!passed) {
        repairResult = false;
        streamPathFailed = true;
        return false;
    }
    if (!codec.hevc) {
        audioTrackPresent = true;
        return t.handlers.tool.FinalizeH264Output(t, damagedPath);
    }
    return t.handlers.tool.FinalizeHevcOutput(t, damagedPath);
}

}  // namespace

QByteArray VideoCodecNotCut(const QString& damagedPath, const QString& samplePath) {
    for (const QString& path : {damagedPath, samplePath}) {
        ByteReader in;  // read-only
        if (path.isEmpty() || !in.open(path, samplewalk::windowFor(path)))
            continue;
        const sampletracks::Movie movie = survivingMovie(in);
        const sampletracks::Track* video = movie.first(sampletracks::Kind::Video);
        if (!video || video->entryType.size() != 4)
            continue;
        const QByteArray family = codecFamily(video->entryType);
        return family == "avc1" || family == "hvc1" ? QByteArray() : video->entryType;
    }
    return {};
}

bool RemuxOwnIndex(QVideoRepairThread& t, const QString& damagedPath) {
    // No remux opens a file without its head, nor reads an index whose boxes mislead it.
    if (ownIndexFoundByNameOnly(damagedPath) || !ownMovieBoxReadsWhole(damagedPath))
        return false;
    t.stream = StreamPathState{};
    bool found = false;
    {
        ByteReader in;  // read-only, closed before the remux
        if (in.open(damagedPath, samplewalk::windowFor(damagedPath))) {
            t.damagedFileSize = static_cast<uint64_t>(in.size());
            currentFileSize = in.size();
            found = samplewalk::findMoov(t, in);
            if (found)
                noteIndexCoverage(t, in, kZeroedRunOfOtherCodecs);
        }
    }
    if (!found || stopFlag)
        return false;
    outputWritten = true;
    mediaToolPathUsed = true;
    damagedFileName = QFileInfo(damagedPath).fileName();
    return t.handlers.tool.FinalizeIndexedOutput(t, damagedPath);
}

namespace {

bool repairStream(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath, const StreamCodec& codec) {
    outputWritten = true;
    mediaToolPathUsed = true;
    damagedFileName = QFileInfo(damagedPath).fileName();
    t.stream = StreamPathState{};
    t.stream.otherPictureSpans = otherPictureSpans(damagedPath, advanceRepairMode ? samplePath : QString());
    // What one file's sample taught must never reach the next file's mux.
    movieTimescale = movieDuration = videoSampleCount = 0;
    audioChannelCount = audioSampleRate = 0;
    averageAudioSampleSize = 0;
    const bool ok = advanceRepairMode ? repairWithSample(t, damagedPath, samplePath, codec)
                                      : checkWithoutSample(t, damagedPath, codec);
    // The extraction closes "audio.aac"; a chain cut short must not leak it.
    if (aacStream) {
        std::fclose(aacStream);
        aacStream = nullptr;
    }
    return ok;
}

}  // namespace

bool RepairH264WithReference(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath) {
    return repairStream(t, damagedPath, samplePath, kH264Stream);
}

bool RepairHevcWithReference(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath) {
    return repairStream(t, damagedPath, samplePath, kHevcStream);
}
