// The repair of a fragmented MP4: its surviving fragments' samples written out as a plain
// MP4 with one index, the movie box's track descriptions copied into it.
#include "common/byte_reader.h"
#include "common/iso_box.h"
#include "common/iso_box_writer.h"
#include "common/output_file.h"
#include "video/engine/adts.h"
#include "video/engine/rebuilt_output.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/video_state.h"
#include "video/mp4/fragments.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sample_walk.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using fragments::Sample;

// One track of the output: the movie box's description and the samples kept.
struct FragmentTrack {
    const sampletracks::Track* source = nullptr;
    const fragments::TrackFragments* fragments = nullptr;
    std::vector<Sample> kept;
    uint64_t leftOut = 0;
    uint64_t leftOutBytes = 0;
    uint64_t firstDts = 0;
    uint64_t duration = 0;  // in its media time scale, from its first kept sample
};

uint32_t trackIdOf(ByteReader& in, const sampletracks::Track& t) {
    if (t.tkhd <= 0)
        return 0;
    const int64_t payload = t.tkhd + 4;
    return in.u32be(payload + (in.u8(payload) == 1 ? 20 : 12));
}

// Whether a sample reads as pictures in length-prefixed units: the units' lengths fill it exactly.
bool readsAsUnits(ByteReader& in, const Sample& s) {
    int64_t p = s.offset;
    const int64_t end = s.offset + s.size;
    int units = 0;
    while (p + 4 < end && units < 64) {
        const uint32_t n = in.u32be(p);
        if (n == 0 || n > uint64_t(end - p - 4))
            return false;
        p += 4 + n;
        ++units;
    }
    return p == end && units > 0;
}

// Pairs each fragment track with the movie box's track: by its track_ID, else by kind (a
// track whose samples read as picture units goes with the first video track left).
std::vector<FragmentTrack> pairTracks(ByteReader& movieIn, const sampletracks::Movie& movie, ByteReader& in,
                                      const fragments::Layout& layout) {
    std::vector<FragmentTrack> out;
    std::vector<bool> used(movie.tracks.size(), false);
    std::vector<const fragments::TrackFragments*> unmatched;
    for (const auto& [id, frags] : layout.tracks) {
        size_t i = 0;
        while (i < movie.tracks.size() && trackIdOf(movieIn, movie.tracks[i]) != id)
            ++i;
        if (i < movie.tracks.size() && !used[i]) {
            used[i] = true;
            out.push_back({&movie.tracks[i], &frags, {}, 0, 0, 0, 0});
        } else {
            unmatched.push_back(&frags);
        }
    }
    for (const fragments::TrackFragments* frags : unmatched) {
        if (frags->samples.empty())
            continue;
        const bool pictures = readsAsUnits(in, frags->samples.front());
        for (size_t i = 0; i < movie.tracks.size(); ++i) {
            const sampletracks::Kind kind = movie.tracks[i].kind;
            if (used[i] || (pictures ? kind != sampletracks::Kind::Video : kind != sampletracks::Kind::Sound))
                continue;
            used[i] = true;
            out.push_back({&movie.tracks[i], frags, {}, 0, 0, 0, 0});
            break;
        }
    }
    return out;
}

// Keeps the samples whose bytes are whole; a picture the damage hit takes those that rest
// on it along, up to the next key picture, and so does a lost fragment. Counts what went,
// the fragments lost whole by the time they took.
void keepWhole(ByteReader& in, FragmentTrack& t, bool headLost) {
    const sampletracks::Track& src = *t.source;
    const bool pictures = src.kind == sampletracks::Kind::Video;
    const bool aac = src.kind == sampletracks::Kind::Sound && src.aac.cutsAsLowComplexity();
    const fragments::TrackFragments& f = *t.fragments;
    std::vector<uint8_t> frame;
    bool dropping = false;
    uint64_t expected = 0;
    uint32_t pace = 0;
    for (size_t k = 0; k < f.spans.size() && !stopFlag; ++k) {
        const fragments::Span& span = f.spans[k];
        if (span.count > 0 && f.samples[span.first].duration > 0)
            pace = f.samples[span.first].duration;
        if (span.start > expected && (k > 0 || headLost) && pace > 0) {
            t.leftOut += uint64_t(std::llround(double(span.start - expected) / pace));
            dropping = pictures;
        }
        expected = span.end;
        for (size_t i = span.first; i < span.first + span.count; ++i) {
            const Sample& s = f.samples[i];
            bool damaged = false;
            if (pictures) {
                damaged = samplewalk::zeroedBytes(in, uint64_t(s.offset), uint64_t(s.offset) + s.size) > 0;
            } else if (aac && s.size <= kMaxAdtsPayload) {
                frame.resize(s.size);
                in.readAt(s.offset, frame.data(), frame.size());
                damaged = aacBlockLength(frame.data(), frame.size(), src.aac.channels, src.aac.sampleRate) == 0;
            }
            if (damaged)
                dropping = pictures;
            else if (dropping && s.sync)
                dropping = false;
            if (damaged || dropping) {
                ++t.leftOut;
                t.leftOutBytes += s.size;
                continue;
            }
            t.kept.push_back(s);
        }
    }
    t.leftOut += f.cutSamples;
    t.leftOutBytes += f.cutBytes;
}

// --- Writing

void patch32(std::vector<uint8_t>& b, size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
        b[at + size_t(i)] = uint8_t(v >> (24 - 8 * i));
}

void patch64(std::vector<uint8_t>& b, size_t at, uint64_t v) {
    patch32(b, at, uint32_t(v >> 32));
    patch32(b, at + 4, uint32_t(v));
}

void copyBox(ByteReader& in, const IsoBox& box, BoxBuffer& out) {
    const std::vector<uint8_t> bytes = in.bytesAt(box.start, size_t(box.end - box.start));
    out.raw(bytes.data(), bytes.size());
}

// Copies a movie, track or media header, its duration set; its creation and change times
// cleared where the header is not the file's own. timesAt: where the version-0 times stand
// after version and flags (always 0); durationAt: the duration's offset there in version
// 0 and in version 1.
void copyHeader(ByteReader& in, const IsoBox& box, BoxBuffer& out, uint64_t duration, bool own, size_t durationV0,
                size_t durationV1) {
    const size_t at = out.bytes.size() + size_t(box.header);
    copyBox(in, box, out);
    const bool v1 = box.end > box.payload() && out.bytes[at] == 1;
    if (box.end - box.payload() < int64_t(v1 ? durationV1 + 8 : durationV0 + 4))
        return;
    if (!own) {
        if (v1)
            patch64(out.bytes, at + 4, 0), patch64(out.bytes, at + 12, 0);
        else
            patch32(out.bytes, at + 4, 0), patch32(out.bytes, at + 8, 0);
    }
    if (v1)
        patch64(out.bytes, at + durationV1, duration);
    else
        patch32(out.bytes, at + durationV0, uint32_t(std::min<uint64_t>(duration, UINT32_MAX)));
}

struct MovieClock {
    uint32_t timescale = 1000;
    double start = 0;  // seconds: the earliest kept sample of any track
};

uint64_t toMovie(uint64_t v, uint32_t from, uint32_t to) {
    return from == 0 ? 0 : uint64_t(std::llround(double(v) * to / from));
}

// The sample tables of the kept samples, each its own chunk at the offsets given.
void writeTables(const FragmentTrack& t, const std::vector<uint64_t>& offsets, BoxBuffer& b) {
    const std::vector<Sample>& s = t.kept;
    std::vector<std::pair<uint32_t, uint32_t>> stts;
    for (size_t i = 0; i < s.size(); ++i) {
        const uint64_t d = i + 1 < s.size() ? s[i + 1].dts - s[i].dts : s[i].duration;
        const uint32_t delta = uint32_t(std::min<uint64_t>(d, UINT32_MAX));
        if (!stts.empty() && stts.back().second == delta)
            ++stts.back().first;
        else
            stts.emplace_back(1, delta);
    }
    OpenBox box = b.beginFullBox("stts", 0, 0);
    b.u32(uint32_t(stts.size()));
    for (const auto& [count, delta] : stts)
        b.u32(count), b.u32(delta);
    b.endBox(box);
    const bool anyCts = std::any_of(s.begin(), s.end(), [](const Sample& x) { return x.ctsOffset != 0; });
    if (anyCts) {
        const bool negative = std::any_of(s.begin(), s.end(), [](const Sample& x) { return x.ctsOffset < 0; });
        std::vector<std::pair<uint32_t, int32_t>> ctts;
        for (const Sample& x : s) {
            if (!ctts.empty() && ctts.back().second == x.ctsOffset)
                ++ctts.back().first;
            else
                ctts.emplace_back(1, x.ctsOffset);
        }
        box = b.beginFullBox("ctts", negative ? 1 : 0, 0);
        b.u32(uint32_t(ctts.size()));
        for (const auto& [count, offset] : ctts)
            b.u32(count), b.u32(uint32_t(offset));
        b.endBox(box);
    }
    if (t.source->kind == sampletracks::Kind::Video &&
        !std::all_of(s.begin(), s.end(), [](const Sample& x) { return x.sync; })) {
        box = b.beginFullBox("stss", 0, 0);
        b.u32(uint32_t(std::count_if(s.begin(), s.end(), [](const Sample& x) { return x.sync; })));
        for (size_t i = 0; i < s.size(); ++i)
            if (s[i].sync)
                b.u32(uint32_t(i + 1));
        b.endBox(box);
    }
    box = b.beginFullBox("stsc", 0, 0);
    b.u32(1), b.u32(1), b.u32(1), b.u32(1);
    b.endBox(box);
    box = b.beginFullBox("stsz", 0, 0);
    b.u32(0), b.u32(uint32_t(s.size()));
    for (const Sample& x : s)
        b.u32(x.size);
    b.endBox(box);
    const bool wide = !offsets.empty() && offsets.back() > UINT32_MAX;
    box = b.beginFullBox(wide ? "co64" : "stco", 0, 0);
    b.u32(uint32_t(offsets.size()));
    for (uint64_t o : offsets)
        wide ? b.u64(o) : b.u32(uint32_t(o));
    b.endBox(box);
}

// An edit list where the track starts later than the movie, or its first picture is
// shown later than it is decoded.
void writeEdits(const FragmentTrack& t, const MovieClock& clock, BoxBuffer& b) {
    const uint32_t scale = t.source->timescale;
    const double late = double(t.firstDts) / scale - clock.start;
    const uint64_t empty = late > 0 ? uint64_t(std::llround(late * clock.timescale)) : 0;
    const int32_t shown = t.kept.front().ctsOffset;
    if (empty == 0 && shown == 0)
        return;
    const OpenBox edts = b.beginBox("edts");
    const OpenBox elst = b.beginFullBox("elst", 0, 0);
    b.u32(empty > 0 ? 2 : 1);
    if (empty > 0)
        b.u32(uint32_t(std::min<uint64_t>(empty, UINT32_MAX))), b.u32(UINT32_MAX), b.u32(0x10000);
    b.u32(uint32_t(std::min<uint64_t>(toMovie(t.duration, scale, clock.timescale), UINT32_MAX)));
    b.u32(uint32_t(std::max(shown, 0)));
    b.u32(0x10000);
    b.endBox(elst);
    b.endBox(edts);
}

void writeTrak(ByteReader& in, const FragmentTrack& t, const std::vector<uint64_t>& offsets, const MovieClock& clock,
               bool own, BoxBuffer& b) {
    const IsoBox trak = readBoxHeader(in, t.source->trak - 4, t.source->end);
    const OpenBox trakBox = b.beginBox("trak");
    const uint64_t movieDuration = toMovie(t.duration, t.source->timescale, clock.timescale);
    sampletracks::forEachBox(in, trak.payload(), trak.end, [&](int64_t typePos, int64_t end, int64_t) {
        const IsoBox box = readBoxHeader(in, typePos - 4, end);
        const uint32_t type = in.u32be(typePos);
        if (type == fourcc("tkhd")) {
            copyHeader(in, box, b, movieDuration, own, 20, 28);
            writeEdits(t, clock, b);
        } else if (type == fourcc("mdia")) {
            const OpenBox mdia = b.beginBox("mdia");
            sampletracks::forEachBox(in, box.payload(), box.end, [&](int64_t mPos, int64_t mEnd, int64_t) {
                const IsoBox m = readBoxHeader(in, mPos - 4, mEnd);
                if (in.u32be(mPos) == fourcc("mdhd")) {
                    copyHeader(in, m, b, t.duration, own, 16, 24);
                } else if (in.u32be(mPos) == fourcc("minf")) {
                    const OpenBox minf = b.beginBox("minf");
                    sampletracks::forEachBox(in, m.payload(), m.end, [&](int64_t sPos, int64_t sEnd, int64_t) {
                        const IsoBox s = readBoxHeader(in, sPos - 4, sEnd);
                        if (in.u32be(sPos) != fourcc("stbl")) {
                            copyBox(in, s, b);
                            return;
                        }
                        const OpenBox stbl = b.beginBox("stbl");
                        const IsoBox stsd = readBoxHeader(in, t.source->stsd - 4, s.end);
                        if (stsd.ok())
                            copyBox(in, stsd, b);
                        writeTables(t, offsets, b);
                        b.endBox(stbl);
                    });
                    b.endBox(minf);
                } else {
                    copyBox(in, m, b);
                }
            });
            b.endBox(mdia);
        } else if (type != fourcc("edts") && (own || (type != fourcc("udta") && type != fourcc("meta")))) {
            copyBox(in, box, b);
        }
    });
    b.endBox(trakBox);
}

bool writeOutput(QVideoRepairThread& t, ByteReader& in, ByteReader& movieIn, int64_t moov, bool own,
                 std::vector<FragmentTrack>& tracks, const sampletracks::Movie& movie) {
    // Samples go out in the order the file held them, so tracks stay interleaved.
    struct Ref {
        int64_t offset;
        size_t track, index;
    };
    std::vector<Ref> order;
    for (size_t k = 0; k < tracks.size(); ++k)
        for (size_t i = 0; i < tracks[k].kept.size(); ++i)
            order.push_back({tracks[k].kept[i].offset, k, i});
    std::sort(order.begin(), order.end(), [](const Ref& a, const Ref& b) { return a.offset < b.offset; });
    std::vector<std::vector<uint64_t>> offsets(tracks.size());
    for (size_t k = 0; k < tracks.size(); ++k)
        offsets[k].resize(tracks[k].kept.size());

    RebuiltOutput out(t);
    if (!out.isOpen())
        return false;
    BoxBuffer head;
    const OpenBox ftyp = head.beginBox("ftyp");
    head.raw("isom", 4);
    head.u32(0x200);
    head.raw("isomiso2avc1mp41", 16);
    head.endBox(ftyp);
    out.file.write(head.bytes.data(), head.bytes.size());
    const OpenBox mdat = beginBox(out.file, "mdat", true);
    t.setStageRange(static_cast<unsigned long>(order.size()));
    for (size_t n = 0; n < order.size() && !stopFlag && out.file.ok(); ++n) {
        const Ref& r = order[n];
        const Sample& s = tracks[r.track].kept[r.index];
        offsets[r.track][r.index] = uint64_t(out.file.tell());
        if (!CopyFileRange(in, out.file, s.size, s.offset))
            return out.abandon();
        if ((n & 255) == 0)
            t.reportProgress(static_cast<unsigned long>(n));
    }
    if (stopFlag || !endBox(out.file, mdat))
        return out.abandon();

    MovieClock clock;
    clock.timescale = movie.timescale > 0 ? movie.timescale : 1000;
    clock.start = HUGE_VAL;
    for (const FragmentTrack& ft : tracks)
        clock.start = std::min(clock.start, double(ft.firstDts) / ft.source->timescale);
    uint64_t movieDuration = 0;
    for (const FragmentTrack& ft : tracks) {
        const double end = double(ft.firstDts + ft.duration) / ft.source->timescale - clock.start;
        movieDuration = std::max<uint64_t>(movieDuration, uint64_t(std::llround(end * clock.timescale)));
    }
    BoxBuffer b;
    const IsoBox moovBox = readBoxHeader(movieIn, moov, movieIn.size());
    const OpenBox moovOut = b.beginBox("moov");
    sampletracks::forEachBox(movieIn, moovBox.payload(), moovBox.end, [&](int64_t typePos, int64_t end, int64_t) {
        const IsoBox box = readBoxHeader(movieIn, typePos - 4, end);
        const uint32_t type = movieIn.u32be(typePos);
        if (type == fourcc("mvhd")) {
            copyHeader(movieIn, box, b, movieDuration, own, 16, 24);
            for (size_t k = 0; k < tracks.size(); ++k)
                writeTrak(movieIn, tracks[k], offsets[k], clock, own, b);
        } else if (own && type != fourcc("trak") && type != fourcc("mvex")) {
            copyBox(movieIn, box, b);
        }
    });
    b.endBox(moovOut);
    out.file.write(b.bytes.data(), b.bytes.size());
    if (stopFlag)
        return out.abandon();
    return out.finish();
}

// The movie box that describes the tracks: the file's own, else the sample's.
struct MovieSource {
    ByteReader sample;
    int64_t moov = -1;  // its size field
    bool own = false;
};

}  // namespace

bool RepairFragmented(QVideoRepairThread& t, const QString& damagedPath, const QString& samplePath, bool& fragmented) {
    fragmented = false;
    ByteReader in;  // read-only
    if (!in.open(damagedPath, samplewalk::windowFor(damagedPath)) || !fragments::isFragmented(in))
        return false;
    fragmented = true;
    t.damagedFileSize = static_cast<uint64_t>(in.size());
    currentFileSize = in.size();
    fragments::Layout layout = fragments::read(in);
    MovieSource source;
    ByteReader* movieIn = &in;
    if (layout.moov >= 0) {
        source.moov = layout.moov;
        source.own = true;
    } else if (!samplePath.isEmpty() && source.sample.open(samplePath, samplewalk::windowFor(samplePath))) {
        const int64_t moov = samplewalk::locateMoov(source.sample);
        if (moov >= 4) {
            source.moov = moov - 4;
            movieIn = &source.sample;
            // The sample's defaults fill in what the fragments leave to the movie box.
            const auto defaults = fragments::readTrex(source.sample, source.moov, source.sample.size());
            if (!defaults.empty()) {
                fragments::Layout withDefaults = fragments::read(in, defaults);
                if (withDefaults.moofs >= layout.moofs)
                    layout = std::move(withDefaults);
            }
        }
    }
    if (source.moov < 0 || layout.moofs == 0 || stopFlag) {
        qDebug().noquote() << t.fileName << "fragmented, not repaired:"
                           << (layout.moofs == 0 ? "no fragment survives" : "no movie box describes its tracks");
        return false;
    }
    const sampletracks::Movie movie = sampletracks::read(*movieIn, source.moov + 4);
    std::vector<FragmentTrack> tracks = pairTracks(*movieIn, movie, in, layout);
    // Damage before the first fragment read may have taken fragments of the recording's start.
    const bool headLost = layout.damagedBytes > 0 && (layout.moov < 0 || layout.moovEnd < 0);
    QVideoRepairThread::LeftOut left;
    left.counted = true;
    left.pictureBytes = layout.damagedBytes;
    bool cutNamed = false;  // a fragment's runs name samples past the file's end
    for (FragmentTrack& ft : tracks) {
        cutNamed = cutNamed || ft.fragments->cutSamples > 0;
        keepWhole(in, ft, headLost);
        const bool pictures = ft.source->kind == sampletracks::Kind::Video;
        (pictures ? left.pictures : left.soundFrames) += ft.leftOut;
        (pictures ? left.pictureBytes : left.soundBytes) += ft.leftOutBytes;
    }
    tracks.erase(std::remove_if(tracks.begin(), tracks.end(),
                                [](const FragmentTrack& ft) { return ft.kept.empty() || ft.source->timescale == 0; }),
                 tracks.end());
    for (FragmentTrack& ft : tracks) {
        ft.firstDts = ft.kept.front().dts;
        ft.duration = ft.kept.back().dts + ft.kept.back().duration - ft.firstDts;
    }
    if (tracks.empty() || stopFlag)
        return false;
    outputWritten = true;
    if (!writeOutput(t, in, *movieIn, source.moov, source.own, tracks, movie))
        return false;
    // A fragment the file's end runs through: how much of the recording went past it no
    // fragment tells, so the count is the least it lost. Where that fragment's own runs
    // named what the cut took of it, the count holds the time the tracks' ends part by: the
    // output's one track running on past the other tells nothing more.
    left.amountUnknown = layout.cut;
    t.containerLeftOut = left;
    t.containerCut = layout.cut && !cutNamed;
    qDebug().noquote() << t.fileName << "fragmented:" << layout.moofs << "fragments read," << left.pictures
                       << "pictures and" << left.soundFrames << "sound frames left out";
    return true;
}
