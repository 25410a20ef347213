// Audio side of the sample: its AAC parameters (for the ADTS headers), the mean frame
// size (for frames cut too long) and the first three bytes of its audio chunks, by
// which the extraction recognises audio frames among the damaged data.
#include "common/output_file.h"
#include "video/engine/video_limits.h"
#include "video/engine/work_file_names.h"
#include "common/safe_files.h"
#include "video/engine/adts.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sample_walk.h"
#include "video/mp4/sound_frames.h"
#include "video/mp4/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include <QDebug>
#include <QFile>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// Sound-track facts of the sample: its AAC parameters, edit list, frame sizes and the first
// bytes of every frame.
void readSoundTrack(ByteReader& in, OutputFile& list, const sampletracks::Track& track, StreamPathState& s) {
    audioTrackPresent = true;
    if (track.stsd) {
        audioChannelCount = track.soundChannels();
        audioSampleRate = track.soundRate();
    }
    if (track.elst) {
        const int64_t p = track.elst;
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
    }
    if (track.stsz) {
        const int64_t p = track.stsz;
        const uint32_t constantSize = in.u32be(p + 8);
        const uint64_t n = samplewalk::boundedCount(in, p, p + 12, p + 16, 4);
        if (constantSize != 0 && in.u32be(p + 12) != 0) {
            // PCM lists every sample: a player reads it in packets of 1024, and sound left
            // out is counted in those.
            constexpr uint32_t kPcmPacket = 1024;
            const bool pcm = constantSize <= 8 && track.aac.objectType == 0;
            averageAudioSampleSize = pcm ? constantSize * kPcmPacket : constantSize;
        } else if (n != 0) {
            uint64_t sum = 0;
            for (uint64_t k = 0; k < n; ++k)
                sum += in.u32be(p + 16 + static_cast<int64_t>(4 * k));
            averageAudioSampleSize = static_cast<uint32_t>(sum / n);
        }
    }
    if (track.chunks == 0)
        return;
    // The first bytes of every sound frame, not only of each chunk's first: frames whose
    // start the list misses would stay joined to the frame before them.
    std::vector<uint32_t> sizes;
    uint64_t seen = 0;
    s.audioFrameKeys = sampletracks::soundFrameKeys(
        in, track, audioChannelCount,
        [&](uint64_t, uint32_t size, const uint8_t* start) {
            if (!start)
                return;
            list.write(start, 3);
            s.smallestAudioFrame = s.smallestAudioFrame ? std::min(s.smallestAudioFrame, size) : size;
            s.largestAudioFrame = std::max(s.largestAudioFrame, size);
            sizes.push_back(size);
        },
        &seen);
    s.sampleSoundFrames = sizes.size();
    if (!sizes.empty()) {
        std::nth_element(sizes.begin(), sizes.begin() + static_cast<std::ptrdiff_t>(sizes.size() / 10), sizes.end());
        s.shortAudioFrame = sizes[sizes.size() / 10];
    }
    if (seen == 0) {  // no usable sample tables: the chunk starts, as far as they go
        ByteReader data(in.path(), VideoLimits::kProbeWindow);
        const samplewalk::ChunkTable table = samplewalk::chunkTable(in, track.chunks);
        for (uint64_t k = 0; k + 1 < table.count && !stopFlag; ++k)
            list.write(data.window(static_cast<int64_t>(table.entry(in, k)), 3), 3);
    }
}

// How the samples of the sample's other tracks begin (timecode, metadata, telemetry):
// between the pictures of the damaged file such data is no sound that was lost. A track
// whose samples begin in too many ways has nothing to recognise, and a start of four zero
// bytes would hide zeroed damage.
void learnOtherTrackStarts(ByteReader& in, const sampletracks::Movie& movie, StreamPathState& s) {
    ByteReader data(in.path(), VideoLimits::kProbeWindow);
    for (const sampletracks::Track& track : movie.tracks) {
        if (stopFlag)
            return;
        if (track.kind != sampletracks::Kind::Other)
            continue;
        std::vector<uint32_t> starts;
        sampletracks::forEachSample(in, track, VideoLimits::kMostStartSamples, [&](uint64_t offset, uint32_t size) {
            if (size >= 4)
                starts.push_back(data.u32be(static_cast<int64_t>(offset)));
        });
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        starts.erase(std::remove(starts.begin(), starts.end(), 0u), starts.end());
        if (starts.size() <= VideoLimits::kMostTrackStarts)
            s.otherTrackStarts.insert(s.otherTrackStarts.end(), starts.begin(), starts.end());
    }
    std::sort(s.otherTrackStarts.begin(), s.otherTrackStarts.end());
    s.otherTrackStarts.erase(std::unique(s.otherTrackStarts.begin(), s.otherTrackStarts.end()),
                             s.otherTrackStarts.end());
}

// The sample's sound when its entry names IMA4, MPEG audio or AC-3: its format, read from
// its first frame, and its sound description. False for any other sound, or when the first
// frame does not read as its entry says.
bool learnOtherSound(ByteReader& in, const sampletracks::Track& track, StreamPathState& s) {
    const int64_t box = track.stsd - 4;
    if (!track.stsd || track.stsdEnd - box < 16 + 8 || track.stsdEnd - box > int64_t(VideoLimits::kLargestDescription))
        return false;
    const std::vector<uint8_t> description = in.bytesAt(box, static_cast<size_t>(track.stsdEnd - box));
    // The first entry must lie inside the box: it is what the output's sound track names.
    const uint32_t entry = in.u32be(box + 16);
    if (description.size() < 16 + 8 || entry < 16 || entry > description.size() - 16)
        return false;
    const soundframes::Codec codec = soundframes::codecOf(track.entryType, description.data(), description.size());
    if (codec == soundframes::Codec::Aac)
        return false;
    std::vector<uint8_t> first;
    ByteReader data(in.path(), VideoLimits::kProbeWindow);
    sampletracks::forEachSample(in, track, 1, [&](uint64_t offset, uint32_t size) {
        first = data.bytesAt(static_cast<int64_t>(offset), std::min<uint32_t>(size, 8));
    });
    soundframes::Format format = soundframes::formatOf(codec, track.entryChannels, first.data(), first.size());
    if (codec == soundframes::Codec::Ima4)
        format.rate = track.soundRate();
    if (!format.usable())
        return false;
    s.soundFormat = format;
    s.soundDescription = description;
    return true;
}

bool collect(QVideoRepairThread& t, OutputFile* videoStream, const QString& videoTablePath,
             const QString& videoStreamPath, const QString& damagedPath, bool hevc) {
    outputWritten = true;
    mediaToolPathUsed = true;
    const QString folder = streamWorkFolder(t);
    const QString aacPath = workfiles::in(folder, workfiles::kAdtsSound);
    const QString listPath = workfiles::in(folder, workfiles::kSoundList);
    if (aacStream)
        std::fclose(aacStream);
    aacStream = safefiles::createNewStream(aacPath);
    const bool walk = hevc || audioTrackPresent;
    bool soundIsAac = true;  // no sound track read: the sample's probe decides
    bool otherSound = false;  // IMA4, MPEG audio or AC-3, framed by its own codec
    QString soundEntry;
    {
        ByteReader sample;  // read-only
        OutputFile list(listPath);
        if (sample.open(currentReferencePath, samplewalk::windowFor(currentReferencePath))) {
            t.damagedFileSize = static_cast<uint64_t>(sample.size());
            currentFileSize = sample.size();
            const sampletracks::Movie movie =
                (walk || audioTrackPresent) && !stopFlag && samplewalk::findMoov(t, sample)
                    ? sampletracks::read(sample, static_cast<int64_t>(t.moovPos))
                    : sampletracks::Movie{};
            const sampletracks::Track* sound = movie.first(sampletracks::Kind::Sound);
            if (sound) {
                soundEntry = QString::fromLatin1(sound->entryType);
                soundIsAac = sound->entryType == "mp4a" && sound->aac.objectType != 0;
                if (!soundIsAac && learnOtherSound(sample, *sound, t.stream))
                    otherSound = true;
            }
            if (walk && list.isOpen() && !stopFlag && sound)
                readSoundTrack(sample, list, *sound, t.stream);
            if (audioTrackPresent && !stopFlag)
                learnOtherTrackStarts(sample, movie, t.stream);
        }
    }
    // AAC is framed by its syntax, IMA4, MPEG audio and AC-3 by their own codec; other sound
    // (PCM, AMR) is left out and counted, as is AAC of a rate or channel count no ADTS
    // header can carry.
    if (audioTrackPresent && otherSound) {
        audioSampleRate = t.stream.soundFormat.rate;
        audioChannelCount = t.stream.soundFormat.channels;
    } else if (audioTrackPresent && !soundIsAac) {
        qWarning().noquote() << "audio dropped from" << t.fileName << ": its sound is" << soundEntry
                             << "not AAC";
        t.stream.audioDropped = true;
        audioTrackPresent = false;
    } else if (audioTrackPresent && !adtsParametersValid()) {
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
