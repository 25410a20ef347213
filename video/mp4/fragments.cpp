/*
 * Turns a fragmented MP4 into one list of samples per track, each with its byte position, size and
 * decode time. read() walks the top-level boxes and, where the chain breaks, searches byte by byte
 * for the next fragment or movie box. Each candidate goes through readMoof() and readTraf() into a
 * scratch MoofRead, and only a fragment that holds in full and continues the sequence reaches the
 * Layout, through takeMoof(). Defaults from the movie box must be known before the fragments that
 * lean on them, so readTrex() runs as soon as that box is met. isFragmented() and listedCounts()
 * answer narrower questions with the same readers.
 */
#include "video/mp4/fragments.h"

#include "common/iso_box.h"
#include "common/iso_box_writer.h"
#include "common/output_file.h"
#include "video/engine/adts.h"
#include "video/engine/rebuilt_output.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/video_state.h"
#include "video/mp4/sample_tracks.h"
#include "video/mp4/sample_walk.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <set>

namespace fragments {

namespace {

// A sample stated larger than 256 MiB makes its whole fragment fail, as a sign that the bytes are
// no real index.
constexpr uint32_t kMostSampleSize = 256u << 20;
constexpr uint32_t kMostTrunSamples = 1u << 20;
// A fragment's sequence number runs on from the last one read: a jump further than this
// past the fragments a damaged stretch could have held is no fragment of this file.
constexpr uint32_t kSequenceJump = 1u << 16;
// Where a fragment is looked for to tell a file whose movie box is gone.
constexpr int64_t kFragmentSearchWindow = int64_t(16) << 20;

// Decides whether the walk may step over a box by its stated size. A type outside this list counts
// as damage even when its header reads well, since random bytes often form a plausible size.
bool topLevelType(uint32_t type) {
    for (uint32_t known : {fourcc("ftyp"), fourcc("styp"), fourcc("moov"), fourcc("moof"), fourcc("mdat"),
                           fourcc("sidx"), fourcc("ssix"), fourcc("mfra"), fourcc("free"), fourcc("skip"),
                           fourcc("uuid"), fourcc("emsg"), fourcc("prft"), fourcc("meta"), fourcc("wide"),
                           fourcc("pdin"), fourcc("udta")})
        if (type == known)
            return true;
    return false;
}

// The payload of a full box: its version and flags read, the fields after them.
struct FullBox {
    int64_t pos = 0;  // the first field after version and flags
    int64_t end = 0;
    uint8_t version = 0;
    uint32_t flags = 0;
};

// Checks no length: with a payload under 4 bytes, pos ends up past end. Callers therefore compare
// pos plus the bytes they need with end before they use a field.
FullBox fullBox(ByteReader& in, const IsoBox& box) {
    FullBox f;
    const int64_t p = box.payload();
    f.version = in.u8(p);
    f.flags = in.u24be(p + 1);
    f.pos = p + 4;
    f.end = box.end;
    return f;
}

// One fragment read into samples per track, taken only when all of it holds.
struct MoofRead {
    uint32_t sequence = 0;
    struct Run {
        uint32_t trackId = 0;
        // Kept apart from the time itself because 0 is a valid decode time, the usual one of a
        // first fragment.
        bool hasTfdt = false;
        uint64_t tfdt = 0;
        std::vector<Sample> samples;
        // Samples listed here whose bytes run past the file's end, and the sum of their sizes.
        // They are counted but never put in samples.
        uint64_t cut = 0, cutBytes = 0;
    };
    std::vector<Run> runs;
};

// Reads one track's part of a fragment. nextBase goes in as the place where the data of the track
// part before it ended and comes out as the end of this one's, so parts must be read in file
// order. On false, run may be half filled and has to be thrown away.
bool readTraf(ByteReader& in, const IsoBox& traf, int64_t moofStart, int64_t& nextBase,
              const std::map<uint32_t, TrackDefaults>& defaults, uint64_t budget, MoofRead::Run& run) {
    TrackDefaults d;
    bool haveTfhd = false;
    int64_t base = 0;
    // -1 until a trun has been read. From then on it is the byte after the last listed sample,
    // where a trun without an offset of its own carries on.
    int64_t dataEnd = -1;
    for (int64_t pos = traf.payload(); pos + 8 <= traf.end;) {
        const IsoBox box = readBoxHeader(in, pos, traf.end);
        if (!box.ok() || box.cut)
            return false;
        const uint32_t type = in.u32be(box.typePos());
        const FullBox f = fullBox(in, box);
        if (type == fourcc("tfhd")) {
            if (haveTfhd || f.pos + 4 > f.end)
                return false;
            haveTfhd = true;
            run.trackId = in.u32be(f.pos);
            if (run.trackId == 0)
                return false;
            // With no defaults at all any track number is accepted, as there is nothing to check
            // it against. Once some are known, a number outside them marks the bytes as damaged.
            const auto known = defaults.find(run.trackId);
            if (known != defaults.end())
                d = known->second;
            else if (!defaults.empty())
                return false;  // a track the movie box does not name
            int64_t p = f.pos + 4;
            // The optional fields stand in the order of their flag bits, so the length follows
            // from the flags: 0x20028 gives 4 + 4 + 4 = 12 bytes, for the track number, the
            // default size of 4 under bit 8 and the one under 0x20.
            const int64_t need = 4 + ((f.flags & 1) ? 8 : 0) + ((f.flags & 2) ? 4 : 0) + ((f.flags & 8) ? 4 : 0) +
                                 ((f.flags & 0x10) ? 4 : 0) + ((f.flags & 0x20) ? 4 : 0);
            if (f.pos + need > f.end)
                return false;
            // Flag 0x20000 counts data offsets from the fragment's own start. Without it they
            // count from the end of the previous track's data, which for the first track is also
            // the fragment's start. An explicit base, read next, overrides both.
            base = (f.flags & 0x20000) ? moofStart : nextBase;
            if (f.flags & 1) {
                const uint64_t b = in.u64be(p);
                // Half the range is the limit so that offsets and sizes can still be added to the
                // base.
                if (b > uint64_t(INT64_MAX / 2))
                    return false;
                base = int64_t(b);
                p += 8;
            }
            if (f.flags & 2) {
                d.descriptionIndex = in.u32be(p);
                p += 4;
            }
            if (f.flags & 8) {
                d.duration = in.u32be(p);
                p += 4;
            }
            if (f.flags & 0x10) {
                d.size = in.u32be(p);
                p += 4;
            }
            if (f.flags & 0x20)
                d.flags = in.u32be(p);
        } else if (type == fourcc("tfdt")) {
            if (!haveTfhd || f.pos + (f.version == 1 ? 8 : 4) > f.end)
                return false;
            run.hasTfdt = true;
            run.tfdt = f.version == 1 ? in.u64be(f.pos) : in.u32be(f.pos);
        } else if (type == fourcc("trun")) {
            if (!haveTfhd || f.pos + 4 > f.end)
                return false;
            const uint32_t count = in.u32be(f.pos);
            int64_t p = f.pos + 4;
            int64_t offset = dataEnd >= 0 ? dataEnd : base;
            if (f.flags & 1) {
                // The offset is signed: 0xFFFFFFF8 means 8 bytes before the base.
                offset = base + int32_t(in.u32be(p));
                p += 4;
            }
            uint32_t firstFlags = d.flags;
            const bool hasFirst = f.flags & 4;
            if (hasFirst) {
                firstFlags = in.u32be(p);
                p += 4;
            }
            // Bytes each sample takes in the table. Flags 0x301 give 4 + 4 = 8, so 10 samples need
            // 80 bytes up to the box's end.
            const int entry = ((f.flags & 0x100) ? 4 : 0) + ((f.flags & 0x200) ? 4 : 0) + ((f.flags & 0x400) ? 4 : 0) +
                              ((f.flags & 0x800) ? 4 : 0);
            // Checked before the loop, so that the loop can read its entries without testing each
            // one. When entry is 0 the samples take no bytes in the box and its length says
            // nothing about count; only the two sample limits hold it then.
            if (p > f.end || count > kMostTrunSamples || run.samples.size() + count > budget ||
                (entry > 0 && uint64_t(count) * uint64_t(entry) > uint64_t(f.end - p)))
                return false;
            // Media data lies behind the fragment that indexes it, in every layout writers use.
            if (offset < moofStart)
                return false;
            for (uint32_t i = 0; i < count; ++i) {
                Sample s;
                s.duration = d.duration;
                s.size = d.size;
                uint32_t flags = i == 0 && hasFirst ? firstFlags : d.flags;
                if (f.flags & 0x100) {
                    s.duration = in.u32be(p);
                    p += 4;
                }
                if (f.flags & 0x200) {
                    s.size = in.u32be(p);
                    p += 4;
                }
                if (f.flags & 0x400) {
                    // The field is read even where the first sample's special flags win over it.
                    // Leaving it unread would shift every later field by 4 bytes.
                    const uint32_t own = in.u32be(p);
                    p += 4;
                    if (!(i == 0 && hasFirst))
                        flags = own;
                }
                if (f.flags & 0x800) {
                    const uint32_t c = in.u32be(p);
                    p += 4;
                    // Version 0 holds an unsigned offset, clamped to what the signed field can
                    // take. Version 1 is signed: 0xFFFFFFFF is -1.
                    s.ctsOffset = f.version == 0 ? int32_t(std::min<uint32_t>(c, INT32_MAX)) : int32_t(c);
                }
                if (s.size == 0 || s.size > kMostSampleSize)
                    return false;
                // Bit 0x10000 says the sample is not a sync sample: 0x01010000 is a dependent
                // picture, 0x02000000 a key picture.
                s.sync = !(flags & 0x10000);
                s.offset = offset;
                // Moved on before the test for the file's end, so a cut sample still pushes the
                // next one to its right place. Sizes are never 0 here, so after the first cut
                // sample of a trun the rest of that trun is cut too.
                offset += s.size;
                if (s.offset + int64_t(s.size) > in.size()) {
                    ++run.cut;
                    run.cutBytes += s.size;
                    continue;
                }
                run.samples.push_back(s);
            }
            dataEnd = offset;
        }
        pos = box.end;
    }
    if (!haveTfhd)
        return false;
    nextBase = dataEnd >= 0 ? dataEnd : base;
    return true;
}

// The fragment whose size field is at start, read whole, or false where any of it fails.
bool readMoof(ByteReader& in, int64_t start, const std::map<uint32_t, TrackDefaults>& defaults, uint64_t budget,
              MoofRead& out) {
    const IsoBox moof = readBoxHeader(in, start, in.size());
    // The 16 bytes are the least an mfhd takes: 8 of header, 4 of version and flags, 4 of sequence
    // number. It has to be the first box inside the fragment.
    if (!moof.ok() || moof.cut || in.u32be(moof.typePos()) != fourcc("moof") || moof.end - moof.payload() < 16)
        return false;
    const IsoBox mfhd = readBoxHeader(in, moof.payload(), moof.end);
    if (!mfhd.ok() || mfhd.cut || in.u32be(mfhd.typePos()) != fourcc("mfhd") || mfhd.size < 16)
        return false;
    out.sequence = in.u32be(mfhd.payload() + 4);
    int64_t nextBase = start;
    std::set<uint32_t> seen;
    for (int64_t pos = mfhd.end; pos + 8 <= moof.end;) {
        const IsoBox box = readBoxHeader(in, pos, moof.end);
        if (!box.ok() || box.cut)
            return false;
        if (in.u32be(box.typePos()) == fourcc("traf")) {
            MoofRead::Run run;
            // All tracks of the fragment share one budget. The subtraction is clamped, since an
            // unsigned value below zero would wrap to a huge allowance.
            uint64_t used = 0;
            for (const MoofRead::Run& r : out.runs)
                used += r.samples.size();
            if (!readTraf(in, box, start, nextBase, defaults, budget - std::min(budget, used), run))
                return false;
            // A second part for the same track fails the whole fragment, so each fragment adds at
            // most one span to a track.
            if (!seen.insert(run.trackId).second || seen.size() > kMostTracks)
                return false;
            out.runs.push_back(std::move(run));
        }
        pos = box.end;
    }
    return !out.runs.empty();
}

// Appends an accepted fragment to the layout. Nothing is checked here and nothing can be taken
// back, so it must run after readMoof() and the sequence test have passed. For example, with the
// last span ending at 9000, a tfdt of 8000 starts the new one at 9000, while 12000 leaves a gap of
// 3000.
void takeMoof(Layout& layout, MoofRead& read) {
    for (MoofRead::Run& run : read.runs) {
        TrackFragments& track = layout.tracks[run.trackId];
        const uint64_t lastEnd = track.spans.empty() ? 0 : track.spans.back().end;
        Span span;
        // A decode time that goes back would play the fragment over the one before it.
        span.start = run.hasTfdt ? std::max(run.tfdt, lastEnd) : lastEnd;
        span.first = track.samples.size();
        uint64_t dts = span.start;
        for (Sample& s : run.samples) {
            s.dts = dts;
            dts += s.duration;
            track.samples.push_back(s);
        }
        span.count = run.samples.size();
        span.end = dts;
        // Samples cut off with the file's end still took their time.
        track.cutSamples += run.cut;
        track.cutBytes += run.cutBytes;
        layout.cut = layout.cut || run.cut > 0;
        // A run whose samples were all cut still leaves a span, with a count of 0.
        if (span.count > 0 || run.cut > 0)
            track.spans.push_back(span);
    }
    ++layout.moofs;
}

}  // namespace

uint64_t Layout::sampleCount() const {
    uint64_t n = 0;
    for (const auto& t : tracks)
        n += t.second.samples.size();
    return n;
}

// Stops at the first child that does not read and returns what it had by then. An empty map can
// mean no mvex, or one without a usable trex.
std::map<uint32_t, TrackDefaults> readTrex(ByteReader& in, int64_t moov, int64_t moovEnd) {
    std::map<uint32_t, TrackDefaults> out;
    const IsoBox box = readBoxHeader(in, moov, moovEnd);
    if (!box.ok())
        return out;
    for (int64_t pos = box.payload(); pos + 8 <= box.end && !stopFlag;) {
        const IsoBox child = readBoxHeader(in, pos, box.end);
        if (!child.ok())
            break;
        if (in.u32be(child.typePos()) == fourcc("mvex")) {
            for (int64_t q = child.payload(); q + 8 <= child.end;) {
                const IsoBox trex = readBoxHeader(in, q, child.end);
                if (!trex.ok())
                    break;
                // The 24 bytes are version and flags, then five fields of 4: the track number and
                // the four defaults.
                if (in.u32be(trex.typePos()) == fourcc("trex") && trex.end - trex.payload() >= 24 &&
                    out.size() < kMostTracks) {
                    const int64_t p = trex.payload() + 4;
                    // Filled by position, so the order of the fields in TrackDefaults must stay
                    // that of the box.
                    TrackDefaults d{in.u32be(p + 4), in.u32be(p + 8), in.u32be(p + 12), in.u32be(p + 16)};
                    out[in.u32be(p)] = d;
                }
                q = trex.end;
            }
        }
        pos = child.end;
    }
    return out;
}

Layout read(ByteReader& in, const std::map<uint32_t, TrackDefaults>& defaultsGiven) {
    Layout layout;
    std::map<uint32_t, TrackDefaults> defaults = defaultsGiven;
    const int64_t size = in.size();
    bool sequenceKnown = false;
    uint32_t lastSequence = 0;
    int64_t pos = 0;
    // Tries the fragment at start; true when it was read and taken.
    // Candidates overlap where damage repeats the code: the bytes their reading may cost in
    // all are bounded, so a hostile file cannot make the search quadratic.
    uint64_t work = 0;
    // A 1 GiB file allows 16 GiB + 64 MiB of candidate bytes. Once this is passed, takeAt()
    // refuses every fragment and the search below ends too.
    const uint64_t mostWork = 16 * uint64_t(size) + (uint64_t(64) << 20);
    auto takeAt = [&](int64_t start, uint64_t passed) {
        const IsoBox candidate = readBoxHeader(in, start, size);
        work += candidate.ok() ? uint64_t(candidate.end - start) : 8;
        if (work > mostWork)
            return false;
        MoofRead m;
        const uint64_t budget = kMostSamples - std::min(kMostSamples, layout.sampleCount());
        if (!readMoof(in, start, defaults, budget, m))
            return false;
        // Numbers must rise strictly, so a repeated or older fragment is refused. A box takes at
        // least 8 bytes, hence passed / 8: after 800,000 damaged bytes a jump of up to 65,536 +
        // 100,000 is accepted. The first fragment may carry any number.
        if (sequenceKnown && (m.sequence <= lastSequence ||
                              uint64_t(m.sequence - lastSequence) > kSequenceJump + passed / 8))
            return false;
        sequenceKnown = true;
        lastSequence = m.sequence;
        takeMoof(layout, m);
        return true;
    };
    // A rest of fewer than 8 bytes cannot hold a box header; it ends the walk and is not counted
    // as damage.
    while (pos + 8 <= size && !stopFlag) {
        const IsoBox box = readBoxHeader(in, pos, size);
        const uint32_t type = box.ok() ? in.u32be(box.typePos()) : 0;
        bool whole = box.ok() && topLevelType(type) && !box.toEnd;
        if (whole && box.cut)
            layout.cut = true;
        if (whole && box.cut && type != fourcc("mdat"))
            whole = false;  // only media data runs on past a cut file's end
        if (whole && type == fourcc("moov") && layout.moov < 0) {
            layout.moov = pos;
            layout.moovEnd = box.end;
            const auto own = readTrex(in, pos, box.end);
            // Defaults from the file's own movie box replace the given ones entirely, never mixing
            // with them. If it has none, the given ones stay in use.
            layout.hasMvex = !own.empty();
            if (!own.empty())
                defaults = own;
        }
        // A good header is not enough for a fragment: one that fails inside, or is out of
        // sequence, is handled as damage and the search starts from it.
        if (whole && type == fourcc("moof"))
            whole = takeAt(pos, 0);
        if (whole || (box.ok() && box.toEnd && type == fourcc("mdat"))) {
            pos = box.toEnd ? size : box.end;
            continue;
        }
        // Damage: the next fragment that reads whole, and a movie box where none was met.
        int64_t from = pos + 4;
        int64_t found = -1;
        while (from < size && !stopFlag && work <= mostWork) {
            int which = 0;
            const int64_t typePos = samplewalk::findEitherCode(in, from, "moof", "moov", &which, size);
            if (typePos < 0)
                break;
            const int64_t start = typePos - 4;
            if (start >= pos) {
                if (which == 0 && takeAt(start, uint64_t(start - pos))) {
                    found = start;
                    break;
                }
                if (which == 1 && layout.moov < 0) {
                    const IsoBox moov = readBoxHeader(in, start, size);
                    // The four letters can turn up by chance in media data, so the first box
                    // inside must be an mvhd as well.
                    if (moov.ok() && !moov.cut && in.fourccAt(moov.payload() + 4, "mvhd")) {
                        found = start;
                        break;
                    }
                }
            }
            from = typePos + 1;
        }
        if (found < 0) {
            layout.damagedBytes += uint64_t(size - pos);
            break;
        }
        layout.damagedBytes += uint64_t(found - pos);
        if (in.fourccAt(found + 4, "moof")) {
            // takeAt() has already added this fragment's samples, so the walk goes on behind it.
            const IsoBox moof = readBoxHeader(in, found, size);
            pos = moof.end;
        } else {
            pos = found;  // the movie box, read as the walk meets it
        }
    }
    return layout;
}

bool isFragmented(ByteReader& in) {
    const int64_t moov = samplewalk::locateMoov(in);
    if (moov >= 0)
        return !readTrex(in, moov - 4, in.size()).empty();
    // Limits where the type code may stand, not how far the fragment reaches.
    const int64_t end = std::min(in.size(), kFragmentSearchWindow);
    for (int64_t from = 0; from < end && !stopFlag;) {
        const int64_t typePos = samplewalk::findCode(in, from, "moof");
        if (typePos < 4 || typePos >= end)
            return false;
        MoofRead m;
        // Empty defaults let any track number pass, as no movie box is there to name them.
        if (readMoof(in, typePos - 4, {}, kMostSamples, m))
            return true;
        from = typePos + 1;
    }
    return false;
}

MediaCounts listedCounts(ByteReader& in) {
    const Layout layout = read(in);
    if (layout.moov < 0 || layout.damagedBytes > 0 || layout.moofs == 0 || stopFlag)
        return {};
    const sampletracks::Movie movie = sampletracks::read(in, layout.moov + 4);
    MediaCounts counts;
    // A file without a sound track thus reports 0 sound frames, a known count, instead of an
    // unknown one.
    counts.soundFrames = 0;
    bool pictures = false, sound = false;
    for (const sampletracks::Track& track : movie.tracks) {
        const bool video = track.kind == sampletracks::Kind::Video;
        // Takes the first track of each kind that has fragments: one without them is passed over
        // without setting its flag, so a later track of that kind can still count.
        if ((video && pictures) || (!video && (sound || track.kind != sampletracks::Kind::Sound)) || track.tkhd <= 0)
            continue;
        const int64_t payload = track.tkhd + 4;
        // The track number follows version and flags and two times, of 4 bytes each in version 0
        // (4 + 4 + 4 = 12) and 8 in version 1 (4 + 8 + 8 = 20).
        const auto it = layout.tracks.find(in.u32be(payload + (in.u8(payload) == 1 ? 20 : 12)));
        if (it == layout.tracks.end())
            continue;
        if (it->second.cutSamples > 0)
            return {};
        (video ? counts.pictures : counts.soundFrames) = int64_t(it->second.samples.size());
        (video ? pictures : sound) = true;
    }
    return counts;
}

}  // namespace fragments
