// Audio side of the sample: its AAC parameters (for the ADTS headers), the mean frame
// size (for frames cut too long) and the first three bytes of its audio chunks, by
// which the extraction recognises audio frames among the damaged data.
#include "common/output_file.h"
#include "common/safe_files.h"
#include "video/engine/adts.h"
#include "video/mp4/sample_walk.h"
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include <QDebug>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Length of an MPEG-4 descriptor (up to four 7-bit groups) at *pos, which moves past it.
uint32_t descriptorLength(ByteReader& in, int64_t* pos) {
    uint32_t length = 0;
    for (int i = 0; i < 4; ++i) {
        const uint8_t b = in.u8((*pos)++);
        length = length << 7 | (b & 0x7F);
        if (!(b & 0x80))
            break;
    }
    return length;
}

// The AAC configuration in the sample entry's "esds" is the real one: MP4 writers put
// the template value 2 in the entry's channel count, and its 16-bit rate field cannot
// hold 88200 or 96000 Hz.
void readAudioSpecificConfig(ByteReader& in, int64_t stsdPos) {
    const int64_t boxEnd = std::min<int64_t>(stsdPos - 4 + in.u32be(stsdPos - 4), in.size());
    const int64_t e = samplewalk::findCode(in, stsdPos, "esds");
    if (e < 0 || e + 4 > boxEnd)
        return;
    int64_t pos = e + 8;
    if (in.u8(pos++) != 0x03)
        return;
    descriptorLength(in, &pos);
    const uint8_t flags = in.u8(pos + 2);
    pos += 3;
    if (flags & 0x80)
        pos += 2;
    if (flags & 0x40)
        pos += 1 + in.u8(pos);
    if (flags & 0x20)
        pos += 2;
    if (in.u8(pos++) != 0x04)
        return;
    descriptorLength(in, &pos);
    pos += 13;
    if (in.u8(pos++) != 0x05 || descriptorLength(in, &pos) < 2 || pos + 2 > boxEnd)
        return;
    // audioObjectType(5) [+6 when 31], samplingFrequencyIndex(4) [+24 when 15], channelConfiguration(4)
    const uint64_t bits = in.u64be(pos);
    int used = 5;
    if ((bits >> 59) == 31)
        used += 6;
    const uint32_t index = static_cast<uint32_t>(bits >> (60 - used)) & 0xF;
    used += 4;
    int rate = 0;
    if (index == 15) {
        rate = static_cast<int>(bits >> (40 - used)) & 0xFFFFFF;
        used += 24;
    } else if (index < 13) {
        rate = aacSampleRates()[index];
    }
    const int channels = static_cast<int>(bits >> (60 - used)) & 0xF;
    if (rate > 0)
        audioSampleRate = rate;
    if (channels > 0)
        audioChannelCount = channels;
}

// Sound-track facts at p. Returns true when the walk of the sample ends here.
bool readSoundBox(ByteReader& in, OutputFile& list, int64_t p, samplewalk::TrackTables& tables, StreamPathState& s) {
    audioTrackPresent = true;
    const uint8_t* c = in.window(p, 4);
    auto is = [c](const char* code) { return std::memcmp(c, code, 4) == 0; };
    if (is("stsd")) {
        // The 16-bit channel count and the integer part of the 16.16 rate of the audio sample entry.
        audioChannelCount = in.u16be(p + 36);
        audioSampleRate = in.u16be(p + 44);
        readAudioSpecificConfig(in, p);
    } else if (is("elst") && s.soundEncoderDelay == 0) {
        const bool wide = in.u8(p + 4) == 1;
        const uint32_t entries = std::min<uint32_t>(in.u32be(p + 8), 4);
        for (uint32_t e = 0; e < entries && movieTimescale != 0; ++e) {
            const int64_t entry = p + 12 + int64_t(e) * (wide ? 20 : 12);
            const int64_t mediaTime = wide ? int64_t(in.u64be(entry + 8)) : int64_t(int32_t(in.u32be(entry + 4)));
            if (mediaTime != -1)
                break;
            s.soundLead += wide ? in.u64be(entry) : in.u32be(entry);
            s.soundLeadTimescale = movieTimescale;
        }
        const int64_t start = samplewalk::firstEditStart(in, p);
        // A start beyond a second of sound is no encoder's delay.
        if (start > 0 && start < 48000)
            s.soundEncoderDelay = static_cast<uint32_t>(start);
    } else if (is("stsc")) {
        tables.stsc = p;
    } else if (is("stsz")) {
        tables.stsz = p;
        const uint32_t constantSize = in.u32be(p + 8);
        const uint64_t n = samplewalk::boundedCount(in, p, p + 12, p + 16, 4);
        if (constantSize != 0 && in.u32be(p + 12) != 0) {
            averageAudioSampleSize = constantSize;
        } else if (n != 0) {
            uint64_t sum = 0;
            for (uint64_t k = 0; k < n; ++k)
                sum += in.u32be(p + 16 + static_cast<int64_t>(4 * k));
            averageAudioSampleSize = static_cast<uint32_t>(sum / n);
        }
    } else if (is("stco") || is("co64")) {
        // The first bytes of every sound frame, not only of each chunk's first: frames
        // whose start the list misses would stay joined to the frame before them.
        constexpr uint64_t kMaxFrames = 100000;
        ByteReader data(in.path(), samplewalk::kProbeWindow);
        std::vector<uint32_t> sizes;
        const uint64_t seen = samplewalk::forEachSample(in, tables, p, kMaxFrames, [&](uint64_t offset, uint32_t size) {
            if (stopFlag || size < 3)
                return;
            const uint8_t* start = data.window(static_cast<int64_t>(offset), AacFrameStart::kBytes);
            list.write(start, 3);
            const uint32_t key = AacFrameStart(audioChannelCount).key(start);
            if (key != AacFrameStart::kNone)
                s.audioFrameKeys.push_back(key);
            s.smallestAudioFrame = s.smallestAudioFrame ? std::min(s.smallestAudioFrame, size) : size;
            s.largestAudioFrame = std::max(s.largestAudioFrame, size);
            sizes.push_back(size);
        });
        s.sampleSoundFrames = sizes.size();
        if (!sizes.empty()) {
            std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 10), sizes.end());
            s.shortAudioFrame = sizes[sizes.size() / 10];
        }
        std::sort(s.audioFrameKeys.begin(), s.audioFrameKeys.end());
        s.audioFrameKeys.erase(std::unique(s.audioFrameKeys.begin(), s.audioFrameKeys.end()), s.audioFrameKeys.end());
        if (seen == 0) {  // no usable sample tables: the chunk starts, as far as they go
            const samplewalk::ChunkTable table = samplewalk::chunkTable(in, p);
            for (uint64_t k = 0; k + 1 < table.count && !stopFlag; ++k)
                list.write(data.window(static_cast<int64_t>(table.entry(in, k)), 3), 3);
        }
        return true;
    } else if (is("mdat")) {
        return true;
    }
    return false;
}

void walkSoundTrack(QVideoRepairThread& t, ByteReader& in, OutputFile& list) {
    if (!samplewalk::findMoov(t, in))
        return;
    StreamPathState& s = t.stream;
    samplewalk::TrackTables tables;
    for (int64_t p = static_cast<int64_t>(t.moovPos), end = in.size(); p < end; ++p) {
        if (stopFlag)
            return;
        t.scanPos = static_cast<uint64_t>(p);
        if (in.fourccAt(p, "trak")) {
            // Each track is taken by the media header inside it: a timecode or metadata
            // track between the two must not pass for either.
            const int kind = samplewalk::kindOfTrack(in, p);
            s.inVideoTrack = kind == 0;
            s.inSoundTrack = kind == 1;
            tables = {};
            continue;
        }
        if (s.inSoundTrack && readSoundBox(in, list, p, tables, s))
            return;
    }
}

// How the samples of the sample's other tracks begin (timecode, metadata, telemetry):
// between the pictures of the damaged file such data is no sound that was lost. A track
// whose samples begin in too many ways has nothing to recognise, and a start of four zero
// bytes would hide zeroed damage.
void learnOtherTrackStarts(QVideoRepairThread& t, ByteReader& in) {
    if (!samplewalk::findMoov(t, in))
        return;
    constexpr uint64_t kMaxSamples = 4096;
    constexpr size_t kMostStarts = 64;
    StreamPathState& s = t.stream;
    ByteReader data(in.path(), samplewalk::kProbeWindow);
    const int64_t end = std::min<int64_t>(int64_t(t.moovPos) - 4 + int64_t(t.moovSize), in.size());
    samplewalk::TrackTables tables;
    bool other = false;
    for (int64_t p = static_cast<int64_t>(t.moovPos); p < end && !stopFlag; ++p) {
        if (in.fourccAt(p, "trak")) {
            other = samplewalk::kindOfTrack(in, p) < 0;
            tables = {};
        } else if (!other) {
            continue;
        } else if (in.fourccAt(p, "stsc")) {
            tables.stsc = p;
        } else if (in.fourccAt(p, "stsz")) {
            tables.stsz = p;
        } else if (in.fourccAt(p, "stco") || in.fourccAt(p, "co64")) {
            std::vector<uint32_t> starts;
            samplewalk::forEachSample(in, tables, p, kMaxSamples, [&](uint64_t offset, uint32_t size) {
                if (size >= 4)
                    starts.push_back(data.u32be(static_cast<int64_t>(offset)));
            });
            std::sort(starts.begin(), starts.end());
            starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
            starts.erase(std::remove(starts.begin(), starts.end(), 0u), starts.end());
            if (starts.size() <= kMostStarts)
                s.otherTrackStarts.insert(s.otherTrackStarts.end(), starts.begin(), starts.end());
            other = false;
        }
    }
    std::sort(s.otherTrackStarts.begin(), s.otherTrackStarts.end());
    s.otherTrackStarts.erase(std::unique(s.otherTrackStarts.begin(), s.otherTrackStarts.end()),
                             s.otherTrackStarts.end());
}

bool collect(QVideoRepairThread& t, OutputFile* videoStream, const QString& videoTablePath,
             const QString& videoStreamPath, const QString& damagedPath, bool hevc) {
    outputWritten = true;
    mediaToolPathUsed = true;
    const QString folder = streamWorkFolder(t);
    const QString aacPath = folder + QStringLiteral("/audio.aac");
    const QString listPath = folder + QStringLiteral("/audio.txt");
    if (aacStream)
        std::fclose(aacStream);
    aacStream = safefiles::createNewStream(aacPath);
    const bool walk = hevc || audioTrackPresent;
    {
        ByteReader sample;  // read-only
        OutputFile list(listPath);
        if (sample.open(currentReferencePath, samplewalk::windowFor(currentReferencePath))) {
            t.damagedFileSize = static_cast<uint64_t>(sample.size());
            currentFileSize = sample.size();
            if (walk && list.isOpen() && !stopFlag)
                walkSoundTrack(t, sample, list);
            if (audioTrackPresent && !stopFlag)
                learnOtherTrackStarts(t, sample);
        }
    }
    // A rate or channel count no ADTS header can carry would give a stream no decoder
    // accepts: keep the video and leave the sound out.
    if (audioTrackPresent && !adtsParametersValid()) {
        qWarning().noquote() << "audio dropped from" << t.fileName << ": unsupported AAC rate" << audioSampleRate
                             << "Hz or" << audioChannelCount << "channels";
        t.stream.audioDropped = true;
        audioTrackPresent = false;
    }
    if (!audioTrackPresent) {
        const auto extract = hevc ? ExtractHevcStreams : ExtractH264Streams;
        return extract(t, videoStream, listPath, videoTablePath, videoStreamPath, aacPath, damagedPath);
    }
    const auto next = hevc ? BuildAudioUniqueTableHevc : BuildAudioUniqueTable;
    return next(t, videoStream, listPath, videoTablePath, videoStreamPath, aacPath, damagedPath);
}

}  // namespace

bool CollectAudioSignatures(QVideoRepairThread& t, OutputFile* videoStream, const QString& videoTablePath,
                            const QString& videoStreamPath, const QString& damagedPath) {
    return collect(t, videoStream, videoTablePath, videoStreamPath, damagedPath, false);
}

bool CollectAudioSignaturesHevc(QVideoRepairThread& t, OutputFile* videoStream, const QString& videoTablePath,
                                const QString& videoStreamPath, const QString& damagedPath) {
    return collect(t, videoStream, videoTablePath, videoStreamPath, damagedPath, true);
}
