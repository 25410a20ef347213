/*
 * Turns the box tree of one movie into plain track records, then uses those records to judge the
 * movie and to walk its samples. read() walks the moov and, for each trak, first notes the
 * positions of its boxes and then decodes the few facts that depend on them, so the positions must
 * be in place before the facts are read. The payloads of the top-level media data boxes are
 * collected once per movie and copied into each track. The sample walk tests offsets against that
 * copy, and samplesInMediaData and soundFrameKeys both rest on this walk.
 */
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sound_entry.h"
#include "video/engine/video_limits.h"

#include "video/engine/aac_books.h"
#include "video/engine/adts.h"
#include "video/engine/video_state.h"
#include "video/engine/media_header.h"
#include "video/mp4/mp4_state.h"
#include "common/iso_box.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace sampletracks {

namespace {

// Five bits hold types up to 30; the value 31 is an escape, with six more bits counted from 32. So
// 11111 001010 reads as 32 + 10 = 42.
int objectType(aac::BlockBits& bits) {
    const int type = int(bits.read(5));
    return type == 31 ? 32 + int(bits.read(6)) : type;
}

// Index 15 means the rate itself follows in 24 bits. Indexes 13 and 14 name no rate and give 0,
// which also keeps the lookup inside the 13-entry table.
int samplingFrequency(aac::BlockBits& bits) {
    const uint32_t index = bits.read(4);
    if (index == 15)
        return int(bits.read(24));
    return index < 13 ? aacSampleRates()[index] : 0;
}

// Length of an MPEG-4 descriptor (up to four 7-bit groups) at b[*at], which moves past it.
size_t descriptorLength(const uint8_t* b, size_t n, size_t* at) {
    // Each byte adds seven bits, and its top bit says whether another follows: 80 80 80 22 gives
    // 0x22, or 34, and moves the position by four. Reading stops at n, so a cut length gives what
    // was read so far.
    size_t length = 0;
    for (int i = 0; i < 4 && *at < n; ++i) {
        const uint8_t v = b[(*at)++];
        length = length << 7 | (v & 0x7F);
        if (!(v & 0x80))
            break;
    }
    return length;
}


bool isCode(ByteReader& in, int64_t typePos, const char* code) { return in.fourccAt(typePos, code); }

// Zero can stand for "not found" because a type field has its box's four size bytes ahead of it
// and so never lies at position 0. Where a box is repeated, the first one counts.
void keepFirst(int64_t& field, int64_t typePos) {
    if (field == 0)
        field = typePos;
}

// The boxes of one track, down through its edit, media, media information and sample tables.
void readTrackBoxes(ByteReader& in, Track& track, int64_t from, int64_t end, int depth) {
    forEachMovieBox(in, from, end, [&](int64_t type, int64_t after, int64_t children) {
        if (isCode(in, type, "edts") || isCode(in, type, "mdia") || isCode(in, type, "minf") ||
            isCode(in, type, "stbl")) {
            // The sample tables lie at depth 3 (mdia, minf, stbl), so this limit leaves them in
            // reach while it bounds the recursion when damaged data nests containers in each
            // other.
            if (depth < 4)
                readTrackBoxes(in, track, children, after, depth + 1);
        } else if (isCode(in, type, "vmhd") || isCode(in, type, "smhd")) {
            // The first media header decides the kind; a later one of the other sort does not
            // change it.
            if (track.kind == Kind::Other)
                track.kind = isCode(in, type, "vmhd") ? Kind::Video : Kind::Sound;
        } else if (isCode(in, type, "tkhd")) {
            keepFirst(track.tkhd, type);
        } else if (isCode(in, type, "elst")) {
            keepFirst(track.elst, type);
        } else if (isCode(in, type, "mdhd")) {
            keepFirst(track.mdhd, type);
        } else if (isCode(in, type, "hdlr")) {
            keepFirst(track.hdlr, type);
        } else if (isCode(in, type, "stsd")) {
            // The end has to be taken before keepFirst fills stsd, or this test would fail and
            // stsdEnd would stay 0. Both then describe the same, first box.
            if (track.stsd == 0)
                track.stsdEnd = after;
            keepFirst(track.stsd, type);
        } else if (isCode(in, type, "stts")) {
            keepFirst(track.stts, type);
        } else if (isCode(in, type, "stss")) {
            keepFirst(track.stss, type);
        } else if (isCode(in, type, "stsc")) {
            keepFirst(track.stsc, type);
        } else if (isCode(in, type, "stsz")) {
            keepFirst(track.stsz, type);
        } else if (isCode(in, type, "stco") || isCode(in, type, "co64")) {
            // Both table types share one field; the type at the stored position still tells 32-bit
            // offsets from 64-bit ones.
            keepFirst(track.chunks, type);
        }
    });
}

// What the track's header boxes and first sample entry say.
void readTrackFacts(ByteReader& in, Track& track) {
    // Needs the positions and the kind that readTrackBoxes has set. A missing box leaves its facts
    // at their defaults, so a timescale of 0 can mean that no media header was found.
    if (track.mdhd) {
        const MediaHeaderTimes media = readMediaHeaderTimes(in, track.mdhd);
        track.timescale = media.timescale;
        track.duration = media.duration;
    }
    if (track.hdlr)
        track.handler = in.u32be(track.hdlr + 12);  // after the full-box header and pre_defined
    if (track.stsd == 0)
        return;
    // The stsd's full-box header and entry count, then the first entry's size and type.
    track.entryType = QByteArray(reinterpret_cast<const char*>(in.window(track.stsd + 16, 4)), 4);
    if (track.kind != Kind::Sound)
        return;
    // The first entry begins 12 bytes after the stsd's type field.
    const int64_t entry = track.stsd - 4 + soundentry::kFirstEntry;
    track.entryChannels = in.u16be(entry + soundentry::kChannels);
    track.entryRate = in.u16be(entry + soundentry::kSampleRate);
    // Positions point at type fields, so the box itself starts four bytes earlier. The upper bound
    // keeps a damaged size from pulling a huge block into memory; beyond it the track keeps an
    // empty AAC config.
    const int64_t size = track.stsdEnd - (track.stsd - 4);
    if (size > 0 && size <= int64_t(VideoLimits::kLargestDescription)) {
        const std::vector<uint8_t> box = in.bytesAt(track.stsd - 4, size_t(size));
        track.aac = aacConfigOfDescription(box.data(), box.size());
    }
}

}  // namespace

// The walk stops at the first top-level box whose size cannot be, so media data behind it is not
// listed.
std::vector<std::pair<int64_t, int64_t>> mediaPayloads(ByteReader& in) {
    std::vector<std::pair<int64_t, int64_t>> payloads;
    forEachBox(in, 0, in.size(), [&](int64_t type, int64_t after, int64_t children) {
        if (in.fourccAt(type, "mdat"))
            payloads.emplace_back(children, after);
    });
    return payloads;
}

int64_t nextMovieBox(ByteReader& in, int64_t from, int64_t end) {
    static constexpr uint32_t kMovieBoxes[] = {
        fourcc("mvhd"), fourcc("trak"), fourcc("udta"), fourcc("meta"), fourcc("iods"), fourcc("tkhd"),
        fourcc("tref"), fourcc("edts"), fourcc("elst"), fourcc("mdia"), fourcc("mdhd"), fourcc("hdlr"),
        fourcc("minf"), fourcc("vmhd"), fourcc("smhd"), fourcc("gmhd"), fourcc("nmhd"), fourcc("dinf"),
        fourcc("stbl"), fourcc("stsd"), fourcc("stts"), fourcc("ctts"), fourcc("stss"), fourcc("stsc"),
        fourcc("stsz"), fourcc("stz2"), fourcc("stco"), fourcc("co64"), fourcc("sdtp"), fourcc("sgpd"),
        fourcc("sbgp"), fourcc("stps"),
    };
    // Tries each byte position, since a broken size says nothing about where the next box starts.
    // The type is compared first, and a header is parsed only on a match.
    for (int64_t pos = std::max<int64_t>(from, 0); pos + 8 <= end && !stopFlag; ++pos) {
        const uint32_t type = in.u32be(pos + 4);
        if (std::find(std::begin(kMovieBoxes), std::end(kMovieBoxes), type) == std::end(kMovieBoxes))
            continue;
        const IsoBox box = readBoxHeader(in, pos, end);
        // A size of 0 or one running past the parent is refused here, because a name found by
        // chance in other data would otherwise pass as a box and swallow the rest.
        if (box.ok() && !box.cut && !box.toEnd)
            return pos;
    }
    return -1;
}

int64_t movieBoxEnd(ByteReader& in, int64_t typePos, int64_t parentEnd, int64_t* children) {
    constexpr int64_t kWideHeader = 16;
    const IsoBox box = readBoxHeader(in, typePos - 4, parentEnd);
    // A box with an ordinary 32-bit size that runs past its parent is still accepted. When 0 is
    // returned, *children is left untouched, so the caller has to set it.
    if (!box.ok() || (box.cut && box.header == kWideHeader))
        return 0;
    *children = box.payload();
    return box.end;
}

int64_t boxEnd(ByteReader& in, int64_t typePos, int64_t parentEnd, int64_t* children) {
    const IsoBox box = readBoxHeader(in, typePos - 4, parentEnd);
    if (!box.ok())
        return 0;
    *children = box.payload();
    return box.end;
}

bool AacConfig::cutsAsLowComplexity() const {
    const auto& rates = aacSampleRates();
    // The core type is tested, so an SBR or PS signal around an LC core passes. A rate written out
    // in 24 bits passes too, when it equals one of the indexed ones.
    return coreObjectType == 2 && channels >= 1 && channels <= 7 &&
           std::find(rates.begin(), rates.end(), sampleRate) != rates.end();
}

AacConfig parseAudioSpecificConfig(const uint8_t* b, size_t n) {
    AacConfig c;
    // The type, rate index and channels take 13 bits, so fewer than two bytes cannot hold a
    // config. As an example, 12 10 reads as type 2, index 4 (44100 Hz) and 2 channels.
    if (!b || n < 2)
        return c;
    aac::BlockBits bits(b, n);
    c.objectType = objectType(bits);
    c.coreObjectType = c.objectType;
    c.sampleRate = samplingFrequency(bits);
    c.channels = int(bits.read(4));
    // The rate read before this is the core's. With type 5, index 7, 2 channels, index 4 and type
    // 2, sampleRate becomes 22050, extensionRate 44100 and coreObjectType 2.
    if (c.objectType == 5 || c.objectType == 29) {  // explicit SBR: the output rate, then the core
        c.extensionRate = samplingFrequency(bits);
        c.coreObjectType = objectType(bits);
    }
    // A config that failed part way is dropped whole, so that callers see objectType 0 and not a
    // mix of read and missing fields.
    if (!bits.ok())
        return AacConfig{};
    // The general audio config's first bit, where the config goes on that far: its short
    // frames (960 samples) time each block other than the usual 1024.
    static constexpr int kGeneralAudio[] = {1, 2, 3, 4, 6, 7, 17, 19, 20, 21, 23};
    const bool general = std::find(std::begin(kGeneralAudio), std::end(kGeneralAudio), c.coreObjectType) !=
                         std::end(kGeneralAudio);
    // The bit count is checked first because a config may end right before this flag; then the
    // default of 1024 stands.
    if (general && bits.used() < n * 8 && bits.read(1) != 0)
        c.frameLength = 960;
    return c;
}

AacConfig aacConfigOfDescription(const uint8_t* stsd, size_t n) {
    // The esds sits in the entry, or in a QuickTime 'wave' box inside it.
    constexpr size_t kEntryStart = 16;
    // The search begins behind the stsd's 8-byte header and its 8 bytes of version and entry
    // count, which also keeps e - 4 inside the buffer. Going byte by byte finds the name at either
    // nesting level.
    size_t e = kEntryStart;
    for (; e + 4 <= n && std::memcmp(stsd + e, "esds", 4) != 0; ++e) {
    }
    if (e + 4 > n)
        return {};
    // The size field just ahead of the name gives the box's end, capped at the buffer. Every later
    // step is checked against this end.
    const size_t end = std::min(n, e - 4 + (size_t(stsd[e - 4]) << 24 | size_t(stsd[e - 3]) << 16 |
                                            size_t(stsd[e - 2]) << 8 | stsd[e - 1]));
    size_t at = e + 8;  // after the full-box header
    if (at >= end || stsd[at++] != 0x03)
        return {};
    // Only the move past the length matters here; the ES descriptor's own length is not used as a
    // bound.
    descriptorLength(stsd, end, &at);
    if (at + 3 > end)
        return {};
    const uint8_t flags = stsd[at + 2];
    at += 3;
    // The optional fields follow in this fixed order, and each shifts the next. The position may
    // run past the end here; the test before the next tag catches that.
    if (flags & 0x80)
        at += 2;  // the stream it depends on
    if ((flags & 0x40) && at < end)
        at += 1 + stsd[at];  // a URL
    if (flags & 0x20)
        at += 2;  // the OCR stream
    if (at >= end || stsd[at++] != 0x04)
        return {};
    descriptorLength(stsd, end, &at);
    // That is 1 + 1 + 3 + 4 + 4 bytes.
    at += 13;  // object type, stream type, buffer size, maximum and average bit rate
    if (at >= end || stsd[at++] != 0x05)
        return {};
    const size_t length = descriptorLength(stsd, end, &at);
    if (at >= end)
        return {};
    // A stated length that exceeds the box is cut to what is there; a length under two bytes gives
    // an empty config.
    return parseAudioSpecificConfig(stsd + at, std::min(length, end - at));
}

AacConfig aacConfigOfDescription(const QByteArray& stsd) {
    return aacConfigOfDescription(reinterpret_cast<const uint8_t*>(stsd.constData()), size_t(stsd.size()));
}

AacConfig cuttableAac(const QByteArray& stsd) {
    if (sampleEntryType(stsd) != "mp4a")
        return {};
    const AacConfig config = aacConfigOfDescription(stsd);
    return config.cutsAsLowComplexity() ? config : AacConfig{};
}

const Track* Movie::first(Kind kind) const {
    const auto hit = std::find_if(tracks.begin(), tracks.end(), [kind](const Track& t) { return t.kind == kind; });
    // The pointer refers into this movie's own vector, so it is valid only as long as the movie
    // lives and its tracks are not changed.
    return hit == tracks.end() ? nullptr : &*hit;
}

Movie read(ByteReader& in, int64_t moovTypePos) {
    Movie movie;
    if (moovTypePos < 4 || moovTypePos + 4 > in.size())
        return movie;
    // Set before the size is checked: a moov with an unusable size comes back with its position
    // but without tracks, so a known position does not promise any.
    movie.moov = moovTypePos;
    int64_t children = 0;
    const int64_t end = boxEnd(in, moovTypePos, in.size(), &children);
    if (end == 0)
        return movie;
    // A movie header is as long as its version says: a size that claims more would hide
    // every track behind it, so the walk goes on where the header ends when a track lies there.
    if (children + 12 <= end && isCode(in, children + 4, "mvhd")) {
        // Version 1 stores wider times, hence 120 bytes against 108. If a version 0 header claims
        // 8000 bytes and a trak starts 108 bytes in, the walk resumes at 108. The times are read
        // here because the walk below then no longer meets the header.
        const int64_t fixed = in.u8(children + 8) == 1 ? 120 : 108;
        if (int64_t(in.u32be(children)) != fixed && children + fixed + 8 <= end &&
            isCode(in, children + fixed + 4, "trak")) {
            const MediaHeaderTimes times = readMediaHeaderTimes(in, children + 4);
            movie.timescale = times.timescale;
            movie.duration = times.duration;
            children += fixed;
        }
    }
    const std::vector<std::pair<int64_t, int64_t>> mediaData = mediaPayloads(in);
    forEachMovieBox(in, children, end, [&](int64_t type, int64_t after, int64_t trakChildren) {
        // A header that gave a time scale is not overwritten by a later one.
        if (isCode(in, type, "mvhd") && movie.timescale == 0) {
            const MediaHeaderTimes times = readMediaHeaderTimes(in, type);
            movie.timescale = times.timescale;
            movie.duration = times.duration;
        } else if (isCode(in, type, "trak") && movie.tracks.size() < VideoLimits::kMostTracks) {
            Track track;
            track.trak = type;
            track.end = after;
            readTrackBoxes(in, track, trakChildren, after, 0);
            readTrackFacts(in, track);
            track.mediaData = mediaData;
            movie.tracks.push_back(std::move(track));
        }
    });
    return movie;
}

Movie readFile(ByteReader& in, int64_t foundMoov) {
    int64_t moov = samplewalk::locateMoov(in);
    // The position handed in is used only if "moov" really stands there, and only after the
    // top-level walk found none.
    if (moov < 0 && foundMoov >= 4 && in.fourccAt(foundMoov, "moov"))
        moov = foundMoov;
    return moov < 0 ? Movie{} : read(in, moov);
}

bool timingPlausible(ByteReader& in, const Movie& movie) {
    bool anyTrack = false;
    for (const Track& track : movie.tracks) {
        if (track.kind == Kind::Other)
            continue;
        anyTrack = true;
        if (track.timescale == 0)
            return false;
        if (track.stts == 0)
            continue;
        // The entry count sits behind the type and the version and flags, 8 bytes in; the entries
        // of 8 bytes each start at 12.
        const uint64_t entries = samplewalk::boundedCount(in, track.stts, track.stts + 8, track.stts + 12, 8);
        const uint64_t delta = samplewalk::commonSampleDelta(in, track.stts);
        if (entries != 0 && delta == 0)
            return false;  // every sample lasts nothing
        if (delta > VideoLimits::kLongestPicture * track.timescale)
            return false;
        // Multiplying avoids the rounding of a division: a time scale of 90000 with a delta of
        // 3000 means 30 pictures a second, and fails only if 90000 exceeds the limit times 3000.
        if (track.kind == Kind::Video && delta != 0 && track.timescale > VideoLimits::kHighestFrameRate * delta)
            return false;
    }
    // Tracks of other kinds alone do not require a movie time scale.
    return !anyTrack || movie.timescale != 0;
}

bool samplesInMediaData(ByteReader& in, const Movie& movie) {
    constexpr uint64_t kSamplesLooked = 64;
    for (const Track& track : movie.tracks) {
        if (track.kind == Kind::Other)
            continue;
        uint64_t inMedia = 0;
        const uint64_t listed = forEachSample(in, track, kSamplesLooked, [&](uint64_t, uint32_t) { ++inMedia; });
        // The count includes samples outside the media data while the visits do not, and the
        // difference is what this test uses. A track that lists nothing passes, and one sample in
        // place is enough.
        if (listed != 0 && inMedia == 0)
            return false;
    }
    return true;
}

uint64_t forEachSample(ByteReader& in, const Track& track, uint64_t maxSamples,
                       const std::function<void(uint64_t offset, uint32_t size)>& visit) {
    if (track.chunks == 0)
        return 0;
    const auto inMedia = [&](uint64_t offset, uint32_t size) {
        const uint64_t end = offset + size;
        // The second test catches wrap-around: a 64-bit offset 16 below the top with a size of 32
        // gives an end of 16, which would pass the first test.
        if (end > uint64_t(in.size()) || end < offset)
            return false;
        // The sample has to fit within a single payload; one that spans two boxes is refused.
        return track.mediaData.empty() ||
               std::any_of(track.mediaData.begin(), track.mediaData.end(), [&](const std::pair<int64_t, int64_t>& d) {
                   return offset >= uint64_t(d.first) && end <= uint64_t(d.second);
               });
    };
    return samplewalk::forEachSample(in, track.tables(), track.chunks, maxSamples,
                                     [&](uint64_t offset, uint32_t size) {
                                         if (inMedia(offset, size))
                                             visit(offset, size);
                                     });
}

std::vector<uint32_t> soundFrameKeys(ByteReader& in, const Track& track, int channels,
                                     const std::function<void(uint64_t offset, uint32_t size, const uint8_t* start)>& each,
                                     uint64_t* listed) {
    std::vector<uint32_t> keys;
    // Frame bytes come through a reader of their own, while the tables are walked through the
    // other one. It is local, so a start pointer given to each must not be kept after the call.
    ByteReader data(in.path(), VideoLimits::kProbeWindow);
    const AacFrameStart frameStart(channels);
    const uint64_t seen = forEachSample(in, track, VideoLimits::kMostSoundFrames, [&](uint64_t offset, uint32_t size) {
        // A stop request only skips the work for the remaining samples; they still count in
        // *listed, as do samples outside the media data, which never reach each.
        if (stopFlag)
            return;
        const uint8_t* start = size >= 3 ? data.window(int64_t(offset), AacFrameStart::kBytes) : nullptr;
        if (start) {
            const uint32_t key = frameStart.key(start);
            if (key != AacFrameStart::kNone)
                keys.push_back(key);
        }
        if (each)
            each(offset, size, start);
    });
    if (listed)
        *listed = seen;
    // Sorting has to come first, since unique removes only neighbouring repeats.
    std::sort(keys.begin(), keys.end());
    keys.erase(std::unique(keys.begin(), keys.end()), keys.end());
    return keys;
}

}  // namespace sampletracks
