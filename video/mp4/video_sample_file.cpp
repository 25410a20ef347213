#include "video/mp4/video_sample_file.h"

#include "common/iso_box_writer.h"
#include "common/output_file.h"
#include "video/engine/adts.h"

#include <QFileInfo>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace {

constexpr uint32_t kPicturesPerChunk = 32;
constexpr uint32_t kSoundFramesPerChunk = 64;
constexpr uint32_t kAacFrameSamples = 1024;

// The sample's 'stsd' box with its first entry alone, the one every picture names, and a
// count that says so: whatever other entries or count the sample's box claims (2^32 - 1 of
// them in a hostile one) stay out of the output. As it stands when its first entry does not
// lie inside it.
std::vector<uint8_t> firstEntryOnly(const std::vector<uint8_t>& stsd) {
    constexpr size_t kHeader = 16;
    if (stsd.size() < kHeader + 8)
        return stsd;
    const auto be32 = [&](size_t at) {
        return uint32_t(stsd[at]) << 24 | uint32_t(stsd[at + 1]) << 16 | uint32_t(stsd[at + 2]) << 8 | stsd[at + 3];
    };
    const uint32_t entry = be32(kHeader);
    if (entry < 8 || entry > stsd.size() - kHeader)
        return stsd;
    std::vector<uint8_t> out(stsd.begin(), stsd.begin() + std::ptrdiff_t(kHeader + entry));
    const uint32_t size = uint32_t(out.size());
    const uint8_t header[] = {uint8_t(size >> 24), uint8_t(size >> 16), uint8_t(size >> 8), uint8_t(size)};
    std::copy(std::begin(header), std::end(header), out.begin());
    out[12] = out[13] = out[14] = 0;
    out[15] = 1;
    return out;
}

uint16_t entryField(const std::vector<uint8_t>& stsd, size_t at) {
    // stsd header (16 bytes), then the entry: box header, 6 reserved, data reference
    // index, 16 bytes of pre-defined and reserved fields, width, height.
    if (stsd.size() < at + 2 || stsd.size() < 16 + 8)
        return 0;
    return uint16_t(stsd[at] << 8 | stsd[at + 1]);
}

}  // namespace

int64_t VideoSampleFile::begin(OutputFile& out, const char* brand) {
    uint8_t header[] = {
        0, 0, 0, 0x1C, 'f', 't', 'y', 'p', 'i', 's', 'o', 'm', 0, 0, 2, 0, 'i', 's', 'o', 'm',
        'i', 's', 'o', '2', 'm', 'p', '4', '1',
    };
    if (brand && std::strlen(brand) == 4 && std::memcmp(brand, "isom", 4) != 0) {
        std::memcpy(header + 8, brand, 4);
        std::memcpy(header + 24, brand, 4);  // in place of mp41: the brand is also compatible
    }
    if (out.tell() < 0 || !out.write(header, sizeof header))
        return -1;
    // The media data's size is filled in at the end, in 64 bits.
    const OpenBox mdat = beginBox(out, "mdat", true);
    return mdat.start < 0 ? -1 : mdat.start + 16;
}

const char* VideoSampleFile::brandFor(const QString& fileName, bool hevc) {
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("mov") || suffix == QLatin1String("qt"))
        return "qt  ";
    if (hevc)
        return "isom";
    if (suffix == QLatin1String("3gp"))
        return "3gp6";  // the first 3GPP release with H.264
    if (suffix == QLatin1String("3g2"))
        return "3g2a";
    return "isom";
}

void VideoSampleFile::pictureStarts(int64_t pos, bool sync, int64_t order) {
    starts_.push_back(pos);
    order_.push_back(order);
    if (sync)
        sync_.push_back(static_cast<uint32_t>(starts_.size()));
}

bool VideoSampleFile::carrySound(uint32_t rate, uint32_t channelConfiguration) {
    soundDescription_.clear();
    const auto& rates = aacSampleRates();
    const auto found = std::find(rates.begin(), rates.end(), static_cast<int>(rate));
    // Configuration 0 means a program config element, which an ADTS stream would carry in-band.
    if (found == rates.end() || channelConfiguration < 1 || channelConfiguration > 7)
        return false;
    const uint32_t index = static_cast<uint32_t>(found - rates.begin());
    // AudioSpecificConfig: AAC LC (2), frequency index, channel configuration, then the
    // GA config's three flags (1024-sample frames, no core coder, no extension).
    const uint16_t config = uint16_t(2u << 11 | index << 7 | channelConfiguration << 3);
    const uint16_t channels = uint16_t(channelConfiguration == 7 ? 8 : channelConfiguration);

    BoxBuffer b;
    const OpenBox stsd = b.beginFullBox("stsd", 0, 0);
    b.u32(1);
    const OpenBox entry = b.beginBox("mp4a");
    b.zeros(6);
    b.u16(1);  // data reference index
    b.zeros(8);
    b.u16(channels);
    b.u16(16);  // sample size
    b.u16(0);
    b.u16(0);
    b.u32(rate <= 0xFFFF ? rate << 16 : 0);  // 16.16; the higher rates live in the config alone
    const OpenBox esds = b.beginFullBox("esds", 0, 0);
    // ES descriptor (3) holding the decoder config (4) with the AudioSpecificConfig (5),
    // and the SL config (6). Rates and buffer size are filled in by finish().
    static const uint8_t kDescriptors[] = {
        0x03, 25, 0, 2, 0,                        // ES_ID 2, no flags
        0x04, 17, 0x40, 0x15, 0, 0, 0,            // MPEG-4 audio, audio stream; bufferSizeDB
        0, 0, 0, 0, 0, 0, 0, 0,                   // max and average bit rate
        0x05, 2, 0, 0,                            // AudioSpecificConfig
        0x06, 1, 2,
    };
    b.raw(kDescriptors, sizeof kDescriptors);
    b.bytes[b.bytes.size() - 5] = uint8_t(config >> 8);
    b.bytes[b.bytes.size() - 4] = uint8_t(config);
    b.endBox(esds);
    b.endBox(entry);
    b.endBox(stsd);
    soundDescription_ = std::move(b.bytes);
    soundRate_ = rate;
    frameSamples_ = kAacFrameSamples;
    aacDescription_ = true;
    return true;
}

bool VideoSampleFile::carrySoundAs(const std::vector<uint8_t>& stsd, uint32_t rate, uint32_t frameSamples) {
    soundDescription_.clear();
    constexpr size_t kEntry = 16, kReference = kEntry + 14;
    if (stsd.size() < kReference + 2 || rate == 0 || frameSamples == 0)
        return false;
    const size_t entry = size_t(stsd[kEntry]) << 24 | size_t(stsd[kEntry + 1]) << 16 | size_t(stsd[kEntry + 2]) << 8 |
                         stsd[kEntry + 3];
    if (entry < kReference + 2 - kEntry || entry > stsd.size() - kEntry)
        return false;
    std::vector<uint8_t> description = firstEntryOnly(stsd);
    // Its samples lie in this file, the one data reference the track names.
    description[kReference] = 0;
    description[kReference + 1] = 1;
    soundDescription_ = std::move(description);
    soundRate_ = rate;
    frameSamples_ = frameSamples;
    aacDescription_ = false;
    return true;
}

void VideoSampleFile::soundFrame(int64_t pos, uint32_t size) {
    soundStarts_.push_back(pos);
    soundSizes_.push_back(size);
}

int64_t VideoSampleFile::pictureEnd(size_t i, size_t& j, int64_t end) const {
    // A picture ends where the next picture or sound frame begins.
    while (j < soundStarts_.size() && soundStarts_[j] < starts_[i])
        ++j;
    int64_t next = i + 1 < starts_.size() ? starts_[i + 1] : end;
    if (j < soundStarts_.size())
        next = std::min(next, soundStarts_[j]);
    return next;
}

int64_t VideoSampleFile::keepWhole(int64_t payloadStart, int64_t writtenEnd, int64_t queuedEnd) {
    int64_t end = payloadStart;
    size_t pictures = 0;
    for (size_t i = 0, j = 0; i < starts_.size(); ++i) {
        const int64_t next = pictureEnd(i, j, queuedEnd);
        if (next > writtenEnd)
            break;
        pictures = i + 1;
        end = std::max(end, next);
    }
    starts_.resize(pictures);
    order_.resize(pictures);
    sync_.erase(std::remove_if(sync_.begin(), sync_.end(), [pictures](uint32_t n) { return n > pictures; }), sync_.end());
    size_t sounds = 0;
    for (; sounds < soundStarts_.size() && soundStarts_[sounds] + int64_t(soundSizes_[sounds]) <= writtenEnd; ++sounds)
        end = std::max(end, soundStarts_[sounds] + int64_t(soundSizes_[sounds]));
    soundStarts_.resize(sounds);
    soundSizes_.resize(sounds);
    return end;
}

uint16_t VideoSampleFile::entryWidth(const std::vector<uint8_t>& stsd) { return entryField(stsd, 16 + 32); }
uint16_t VideoSampleFile::entryHeight(const std::vector<uint8_t>& stsd) { return entryField(stsd, 16 + 34); }

namespace {

// Chunk tables of a track whose samples lie in the file at offset(i), size(i) bytes each:
// a chunk is a run of adjacent samples, at most perChunk long.
template <class Offset, class Size>
void chunkTables(BoxBuffer& b, uint32_t count, uint32_t perChunk, Offset offset, Size size) {
    std::vector<uint64_t> chunks;
    std::vector<std::pair<uint32_t, uint32_t>> runs;  // first chunk (1-based), samples per chunk
    uint32_t inChunk = 0;
    auto closeChunk = [&] {
        if (inChunk == 0)
            return;
        if (runs.empty() || runs.back().second != inChunk)
            runs.emplace_back(static_cast<uint32_t>(chunks.size()), inChunk);
        inChunk = 0;
    };
    for (uint32_t i = 0; i < count; ++i) {
        const bool adjacent = i > 0 && uint64_t(offset(i - 1)) + size(i - 1) == uint64_t(offset(i));
        if (!adjacent || inChunk == perChunk) {
            closeChunk();
            chunks.push_back(static_cast<uint64_t>(offset(i)));
        }
        ++inChunk;
    }
    closeChunk();
    const OpenBox stsc = b.beginFullBox("stsc", 0, 0);
    b.u32(static_cast<uint32_t>(runs.size()));
    for (const auto& [first, n] : runs) {
        b.u32(first);
        b.u32(n);
        b.u32(1);
    }
    b.endBox(stsc);
    const OpenBox co64 = b.beginFullBox("co64", 0, 0);
    b.u32(static_cast<uint32_t>(chunks.size()));
    for (uint64_t c : chunks)
        b.u64(c);
    b.endBox(co64);
}

// The size and chunk tables of a track whose sample i lies at offset(i), sizes[i] bytes.
template <class Offset>
void sampleTables(BoxBuffer& b, const std::vector<uint32_t>& sizes, uint32_t perChunk, Offset offset) {
    const uint32_t count = static_cast<uint32_t>(sizes.size());
    const OpenBox stsz = b.beginFullBox("stsz", 0, 0);
    b.u32(0);
    b.u32(count);
    for (uint32_t size : sizes)
        b.u32(size);
    b.endBox(stsz);
    chunkTables(b, count, perChunk, offset, [&sizes](uint32_t i) { return sizes[i]; });
}

void dataInformation(BoxBuffer& b) {
    const OpenBox dinf = b.beginBox("dinf");
    const OpenBox dref = b.beginFullBox("dref", 0, 0);
    b.u32(1);
    const OpenBox url = b.beginFullBox("url ", 0, 1);  // the media is in this file
    b.endBox(url);
    b.endBox(dref);
    b.endBox(dinf);
}

void mediaHeader(BoxBuffer& b, uint32_t timescale, uint64_t duration, const char* handler, const char* name) {
    const OpenBox mdhd = b.beginFullBox("mdhd", 1, 0);
    b.u64(0);
    b.u64(0);
    b.u32(timescale);
    b.u64(duration);
    b.u16(0x55C4);  // "und"
    b.u16(0);
    b.endBox(mdhd);
    const OpenBox hdlr = b.beginFullBox("hdlr", 0, 0);
    b.u32(0);
    b.raw(handler, 4);
    b.zeros(12);
    b.raw(name, std::strlen(name) + 1);  // with its terminating zero
    b.endBox(hdlr);
}

void trackHeader(BoxBuffer& b, uint32_t id, uint64_t duration, uint16_t volume, uint16_t width, uint16_t height,
                 const std::vector<uint8_t>& matrix = {}) {
    const OpenBox tkhd = b.beginFullBox("tkhd", 1, 3);  // enabled, in the movie
    b.u64(0);
    b.u64(0);
    b.u32(id);
    b.u32(0);
    b.u64(duration);
    b.zeros(8);
    b.u16(0);  // layer
    b.u16(0);  // alternate group
    b.u16(volume);
    b.u16(0);
    if (matrix.size() == 36)
        b.raw(matrix.data(), matrix.size());
    else
        b.raw(kUnityMatrix, sizeof kUnityMatrix);
    b.u32(uint32_t(width) << 16);
    b.u32(uint32_t(height) << 16);
    b.endBox(tkhd);
}

// The movie header: its length in ticks of timescale and the next free track number.
void movieHeader(BoxBuffer& b, uint32_t timescale, uint64_t duration, uint32_t nextTrack) {
    const OpenBox mvhd = b.beginFullBox("mvhd", 1, 0);
    b.u64(0);
    b.u64(0);
    b.u32(timescale);
    b.u64(duration);
    b.u32(0x00010000);  // rate 1.0
    b.u16(0x0100);      // volume 1.0
    b.zeros(10);
    b.raw(kUnityMatrix, sizeof kUnityMatrix);
    b.zeros(24);
    b.u32(nextTrack);
    b.endBox(mvhd);
}

// One edit of a track: duration in the movie's ticks, from mediaTime in the track's
// (UINT64_MAX: an empty edit, silence).
struct Edit {
    uint64_t duration;
    uint64_t mediaTime;
};

void editList(BoxBuffer& b, std::initializer_list<Edit> edits) {
    const OpenBox edts = b.beginBox("edts");
    const OpenBox elst = b.beginFullBox("elst", 1, 0);
    b.u32(static_cast<uint32_t>(edits.size()));
    for (const Edit& e : edits) {
        b.u64(e.duration);
        b.u64(e.mediaTime);
        b.u32(0x00010000);
    }
    b.endBox(elst);
    b.endBox(edts);
}

// count samples of delta ticks each.
void timeToSample(BoxBuffer& b, uint32_t count, uint32_t delta) {
    const OpenBox stts = b.beginFullBox("stts", 0, 0);
    b.u32(count ? 1 : 0);
    if (count) {
        b.u32(count);
        b.u32(delta);
    }
    b.endBox(stts);
}

// Composition offsets: picture i is shown delay + shown[i] - i pictures after it is decoded.
void compositionOffsets(BoxBuffer& b, const std::vector<uint32_t>& shown, int64_t delay, uint32_t delta) {
    std::vector<std::pair<uint32_t, uint32_t>> runs;  // count, offset
    for (uint32_t i = 0; i < shown.size(); ++i) {
        const uint32_t offset = static_cast<uint32_t>((int64_t(shown[i]) + delay - i) * delta);
        if (!runs.empty() && runs.back().second == offset)
            ++runs.back().first;
        else
            runs.emplace_back(1, offset);
    }
    const OpenBox ctts = b.beginFullBox("ctts", 0, 0);
    b.u32(static_cast<uint32_t>(runs.size()));
    for (const auto& [n, offset] : runs) {
        b.u32(n);
        b.u32(offset);
    }
    b.endBox(ctts);
}

}  // namespace

std::vector<uint32_t> VideoSampleFile::sizesBeforeTheLast() const {
    if (starts_.empty())
        return {};
    std::vector<uint32_t> sizes = pictureSizes(starts_.back());
    sizes.pop_back();
    return sizes;
}

std::vector<uint32_t> VideoSampleFile::pictureSizes(int64_t end) const {
    std::vector<uint32_t> sizes(starts_.size());
    for (size_t i = 0, j = 0; i < sizes.size(); ++i)
        sizes[i] = static_cast<uint32_t>(pictureEnd(i, j, end) - starts_[i]);
    return sizes;
}

int64_t VideoSampleFile::displayOrder(std::vector<uint32_t>& shown) const {
    // Display position of every picture: its rank by picture order among the pictures
    // from its sync picture to the next; decode order runs ahead of it by at most the
    // returned number of pictures, which the edit list takes off again.
    const uint32_t count = static_cast<uint32_t>(starts_.size());
    shown.assign(count, 0);
    int64_t delay = 0;
    for (size_t k = 0; k < sync_.size() || (sync_.empty() && count != 0); ++k) {
        const uint32_t from = sync_.empty() ? 0 : sync_[k] - 1;
        const uint32_t to = k + 1 < sync_.size() ? sync_[k + 1] - 1 : count;
        std::vector<uint32_t> rank(to - from);
        for (uint32_t i = 0; i < rank.size(); ++i)
            rank[i] = from + i;
        std::stable_sort(rank.begin(), rank.end(), [this](uint32_t a, uint32_t b) { return order_[a] < order_[b]; });
        for (uint32_t r = 0; r < rank.size(); ++r) {
            shown[rank[r]] = from + r;
            delay = std::max<int64_t>(delay, int64_t(rank[r]) - int64_t(from + r));
        }
        if (sync_.empty())
            break;
    }
    return delay;
}

void VideoSampleFile::pictureTrack(BoxBuffer& b, const std::vector<uint8_t>& stsd, int64_t end, uint32_t timescale,
                                   uint32_t delta, const std::vector<uint32_t>& shown, int64_t delay) const {
    const uint32_t count = static_cast<uint32_t>(starts_.size());
    const uint64_t duration = uint64_t(count) * delta;
    const OpenBox trak = b.beginBox("trak");
    trackHeader(b, 1, duration, 0, entryWidth(stsd), entryHeight(stsd), matrix_);
    if (delay > 0)
        editList(b, {{duration, static_cast<uint64_t>(delay) * delta}});
    const OpenBox mdia = b.beginBox("mdia");
    mediaHeader(b, timescale, duration, "vide", "VideoHandler");
    const OpenBox minf = b.beginBox("minf");
    const OpenBox vmhd = b.beginFullBox("vmhd", 0, 1);
    b.zeros(8);
    b.endBox(vmhd);
    dataInformation(b);
    const OpenBox stbl = b.beginBox("stbl");
    const std::vector<uint8_t> description = firstEntryOnly(stsd);
    b.raw(description.data(), description.size());
    timeToSample(b, count, delta);
    if (delay > 0)
        compositionOffsets(b, shown, delay, delta);
    if (sync_.size() < count) {  // without the box every picture is a sync picture
        const OpenBox stss = b.beginFullBox("stss", 0, 0);
        b.u32(static_cast<uint32_t>(sync_.size()));
        for (uint32_t n : sync_)
            b.u32(n);
        b.endBox(stss);
    }
    sampleTables(b, pictureSizes(end), kPicturesPerChunk, [this](uint32_t i) { return starts_[i]; });
    b.endBox(stbl);
    b.endBox(minf);
    b.endBox(mdia);
    b.endBox(trak);
}

std::vector<uint8_t> VideoSampleFile::soundDescriptionWithRates(uint64_t soundDuration) const {
    // The decoder config's buffer size and bit rates, from the frames themselves.
    uint64_t total = 0;
    uint32_t largest = 0;
    for (uint32_t n : soundSizes_) {
        total += n;
        largest = std::max(largest, n);
    }
    std::vector<uint8_t> description = soundDescription_;
    if (!aacDescription_)
        return description;  // the sample's own, as its encoder wrote it
    // bufferSizeDB, max and average bit rate: ahead of the config and SL descriptors (7 bytes)
    const size_t rates = description.size() - 18;
    const uint64_t average = total * 8 * soundRate_ / soundDuration;
    const uint64_t peak = uint64_t(largest) * 8 * soundRate_ / frameSamples_;
    const uint32_t fields[3] = {std::min<uint32_t>(largest, 0xFFFFFF), static_cast<uint32_t>(std::min<uint64_t>(peak, UINT32_MAX)),
                                static_cast<uint32_t>(std::min<uint64_t>(average, UINT32_MAX))};
    description[rates] = uint8_t(fields[0] >> 16);
    description[rates + 1] = uint8_t(fields[0] >> 8);
    description[rates + 2] = uint8_t(fields[0]);
    for (int f = 1; f < 3; ++f)
        for (int i = 0; i < 4; ++i)
            description[rates + 3 + 4 * (f - 1) + i] = uint8_t(fields[f] >> (24 - 8 * i));
    return description;
}

void VideoSampleFile::soundTrack(BoxBuffer& b, uint32_t timescale, uint32_t delta, int64_t pictureDelay,
                                 uint64_t leadInMovie) const {
    const uint32_t soundCount = static_cast<uint32_t>(soundStarts_.size());
    const uint64_t soundDuration = uint64_t(soundCount) * frameSamples_;
    const OpenBox trak = b.beginBox("trak");
    uint64_t wanted = soundDelay_;
    if (soundFromKeyDecode_ && timescale != 0) {
        const uint64_t lead = decodeLead_ >= 0 ? uint64_t(decodeLead_) : uint64_t(pictureDelay) * delta;
        wanted = (lead + uint64_t(leadingLeftOut_) * delta) * soundRate_ / timescale;
    }
    const uint64_t trim = wanted < soundDuration ? wanted : 0;
    const uint64_t shownInMovie = soundRate_ ? (soundDuration - trim) * timescale / soundRate_ : 0;
    trackHeader(b, 2, leadInMovie + shownInMovie, 0x0100, 0, 0);
    if (leadInMovie > 0)
        editList(b, {{leadInMovie, UINT64_MAX}, {shownInMovie, trim}});
    else if (trim > 0)
        editList(b, {{shownInMovie, trim}});
    const OpenBox mdia = b.beginBox("mdia");
    mediaHeader(b, soundRate_, soundDuration, "soun", "SoundHandler");
    const OpenBox minf = b.beginBox("minf");
    const OpenBox smhd = b.beginFullBox("smhd", 0, 0);
    b.u32(0);  // balance, reserved
    b.endBox(smhd);
    dataInformation(b);
    const OpenBox stbl = b.beginBox("stbl");
    const std::vector<uint8_t> description = soundDescriptionWithRates(soundDuration);
    b.raw(description.data(), description.size());
    timeToSample(b, soundCount, frameSamples_);
    sampleTables(b, soundSizes_, kSoundFramesPerChunk, [this](uint32_t i) { return soundStarts_[i]; });
    b.endBox(stbl);
    b.endBox(minf);
    b.endBox(mdia);
    b.endBox(trak);
}

bool VideoSampleFile::finish(OutputFile& out, int64_t payloadStart, const std::vector<uint8_t>& stsd,
                             uint32_t timescale, uint32_t delta) {
    const int64_t end = out.tell();
    if (end < payloadStart || payloadStart < 16 || timescale == 0 || delta == 0)
        return false;
    if (!endBox(out, {payloadStart - 16, true}) || !out.seek(end))
        return false;
    // The first picture also holds what came before it (the parameter sets), unless sound
    // lies between them; the sample description carries the parameter sets anyway.
    if (!starts_.empty() && (soundStarts_.empty() || soundStarts_.front() > starts_.front()))
        starts_.front() = payloadStart;
    const uint32_t count = static_cast<uint32_t>(starts_.size());
    const uint64_t duration = uint64_t(count) * delta;
    const uint32_t soundCount = carriesSound() ? static_cast<uint32_t>(soundStarts_.size()) : 0;
    const uint64_t soundInMovie = soundRate_ ? uint64_t(soundCount) * frameSamples_ * timescale / soundRate_ : 0;
    // The recording's own silence ahead of its sound, where its start survived; a lost
    // start sets the sound against the first key picture instead.
    const uint64_t soundLeadInMovie =
        soundCount && !soundFromKeyDecode_ && soundLeadTimescale_ ? soundLead_ * timescale / soundLeadTimescale_ : 0;
    std::vector<uint32_t> shown;
    const int64_t delay = displayOrder(shown);

    BoxBuffer b;
    const OpenBox moov = b.beginBox("moov");
    movieHeader(b, timescale, std::max(duration, soundLeadInMovie + soundInMovie), soundCount ? 3 : 2);
    pictureTrack(b, stsd, end, timescale, delta, shown, delay);
    if (soundCount)
        soundTrack(b, timescale, delta, delay, soundLeadInMovie);
    return b.endBox(moov) && out.write(b.bytes.data(), b.bytes.size()) && out.ok();
}
