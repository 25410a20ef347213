// Cuts the damaged media data into raw streams by the signatures learned from the
// sample: video units (4-byte length prefix + a known first bytes) go behind start codes
// into the Annex-B file, AAC frames (known first bytes) behind ADTS headers into
// "audio.aac"; then the media tool muxes both.
//
// Every probe goes through one cached window of the shared reader, so the byte-wise
// parts of the scan cost a memory access, and whole units are copied block-wise.
#include "common/byte_reader.h"
#include "common/output_file.h"
#include "video/engine/adts.h"
#include "video/engine/sample_walk.h"
#include "video/engine/stream_path.h"
#include "video/engine/video_repair_thread.h"

#include <QFileInfo>
#include <algorithm>
#include <array>
#include <limits>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

constexpr int64_t kFirstSearchPadding = 512;
constexpr int64_t kFollowUpPadding = 128;
constexpr size_t kView = 512 * 1024;  // units are copied in blocks of half of it
static_assert(kView <= ByteReader::kDefaultWindow);

// A signature table compared record by record from a moving index, as the scan expects:
// a match leaves the index on the matching record, a miss sends it back to record 0.
// A hashed bitmap of every record's first three bytes answers most misses without the walk.
class SignatureTable {
public:
    void load(const QString& path, int recordSize) {
        recordSize_ = recordSize;
        ByteReader in;
        if (!QFileInfo(path).isFile() || !in.open(path, samplewalk::windowFor(path)))
            return;
        count_ = static_cast<size_t>(in.size() / recordSize);
        records_ = in.bytesAt(0, count_ * static_cast<size_t>(recordSize));
        bits_.assign(kBitmapBits / 64, 0);
        for (size_t k = 0; k < count_; ++k) {
            const uint32_t slot = slotOf(&records_[k * static_cast<size_t>(recordSize)]);
            bits_[slot >> 6] |= uint64_t(1) << (slot & 63);
        }
    }
    bool empty() const { return count_ == 0; }
    uint8_t firstByte() const { return count_ ? records_[0] : 0; }
    size_t index = 0;

    // Matches the bytes at b against the records from the index on (width 3 or 4 bytes).
    bool match(const uint8_t* b, int width = 3) {
        if (count_ == 0)
            return false;
        const uint32_t slot = slotOf(b);
        if (!(bits_[slot >> 6] >> (slot & 63) & 1)) {
            index = 0;
            return false;
        }
        for (size_t k = index; k < count_; ++k) {
            if (std::memcmp(&records_[k * static_cast<size_t>(recordSize_)], b, static_cast<size_t>(width)) == 0) {
                index = k;
                return true;
            }
        }
        index = 0;
        return false;
    }
    size_t size() const { return count_; }
    // Whether any record matches, leaving the index alone (a look ahead, not a step).
    bool holds(const uint8_t* b, int width = 3) const {
        if (count_ == 0)
            return false;
        const uint32_t slot = slotOf(b);
        if (!(bits_[slot >> 6] >> (slot & 63) & 1))
            return false;
        for (size_t k = 0; k < count_; ++k)
            if (std::memcmp(&records_[k * static_cast<size_t>(recordSize_)], b, static_cast<size_t>(width)) == 0)
                return true;
        return false;
    }

private:
    static constexpr uint32_t kBitmapBits = 1u << 20;
    static uint32_t slotOf(const uint8_t* b) {
        const uint32_t key = uint32_t(b[0]) << 16 | uint32_t(b[1]) << 8 | b[2];
        return (key * 2654435761u) >> 12;
    }
    int recordSize_ = 4;
    size_t count_ = 0;
    std::vector<uint8_t> records_;
    std::vector<uint64_t> bits_;
};

struct HeaderSets {
    std::array<bool, 256> delimiter{};
    std::array<bool, 256> plain{};
    bool zeroOneHeader = false;  // HEVC: a header byte 00 followed by 01 (TRAIL_N)
};

HeaderSets headerSets(bool hevc) {
    HeaderSets s;
    const std::vector<uint8_t> delimiter =
        hevc ? std::vector<uint8_t>{0x01, 0x02, 0x06, 0x21, 0x25, 0x26, 0x27, 0x28, 0x41, 0x46, 0x61, 0x65, 0x67, 0x68}
             : std::vector<uint8_t>{0x01, 0x06, 0x21, 0x25, 0x27, 0x28, 0x41, 0x61, 0x65, 0x67, 0x68};
    const std::vector<uint8_t> plain =
        hevc ? std::vector<uint8_t>{0x01, 0x02, 0x06, 0x21, 0x25, 0x26, 0x27, 0x28, 0x40, 0x41, 0x42, 0x44, 0x46,
                                    0x61, 0x65, 0x68}
             : std::vector<uint8_t>{0x01, 0x06, 0x21, 0x25, 0x27, 0x28, 0x41, 0x61, 0x65, 0x68};
    for (uint8_t v : delimiter)
        s.delimiter[v] = true;
    for (uint8_t v : plain)
        s.plain[v] = true;
    s.zeroOneHeader = hevc;
    return s;
}

class Extractor {
public:
    Extractor(QVideoRepairThread& t, ByteReader& in, OutputFile* video, bool hevc, bool audio)
        : t_(t), in_(in), video_(video), hevc_(hevc), audio_(audio), sets_(headerSets(hevc)), end_(in.size()) {}

    SignatureTable videoTable;
    SignatureTable audioTable;
    uint64_t audioBytesWritten = 0;
    bool stopped = false;

    void run() {
        t_.setStageRange(static_cast<unsigned long>(end_));
        if (videoTable.empty())
            return;  // without video signatures nothing can be cut
        if (videoTable.firstByte() == 0x09)
            delimiterMode();
        else
            plainMode();
    }

private:
    enum class Step { Search, VideoRun, FollowUp, AudioRun, Done };

    // --- Byte access through one cached view of the reader
    const uint8_t* at(int64_t pos, size_t n) {
        if (pos < 0)
            return beforeStart(pos, n);
        if (pos < viewStart_ || pos + static_cast<int64_t>(n) > viewStart_ + static_cast<int64_t>(viewLength_)) {
            viewStart_ = pos;
            view_ = in_.window(pos, viewLength_);
        }
        return view_ + (pos - viewStart_);
    }
    // Probes just before the first byte (the length prefix of a unit at 0..3) read zeros
    // there; the view itself never starts before the file.
    const uint8_t* beforeStart(int64_t pos, size_t n) {
        const size_t zeros = static_cast<size_t>(std::min<int64_t>(-pos, static_cast<int64_t>(n)));
        head_.assign(n, 0);
        if (n > zeros)
            std::memcpy(head_.data() + zeros, at(0, n - zeros), n - zeros);
        return head_.data();
    }
    uint8_t byteAt(int64_t pos) { return *at(pos, 1); }
    uint32_t be32(int64_t pos) {
        const uint8_t* b = at(pos, 4);
        return uint32_t(b[0]) << 24 | uint32_t(b[1]) << 16 | uint32_t(b[2]) << 8 | b[3];
    }
    bool past(int64_t pos) {
        if ((++ticks_ & 0xFFFF) == 0 && stopFlag)
            stopped = true;
        return pos > end_ - 1 || stopped;
    }
    bool videoAt(int64_t pos, int width = 3) { return videoTable.match(at(pos, 4), width); }
    bool audioAt(int64_t pos) { return audio_ && audioTable.match(at(pos, 3)); }
    bool padding(int64_t pos, int64_t k, bool zerosCount = true) {
        const uint8_t* b = at(pos, static_cast<size_t>(k));
        const uint8_t first = b[0];
        if (first != 0xFF && !(zerosCount && first == 0))
            return false;
        return std::all_of(b, b + k, [first](uint8_t v) { return v == first; });
    }
    bool headerIn(const std::array<bool, 256>& set, const uint8_t* h) {
        return set[h[0]] || (sets_.zeroOneHeader && h[0] == 0 && h[1] == 1);
    }
    // The length prefix expected at q belongs to a unit of the set, or to an access unit delimiter.
    bool plausibleFollower(int64_t q, const std::array<bool, 256>& set) {
        const uint8_t* f = at(q, 6);
        if (f[0] == 0 && headerIn(set, f + 4))
            return true;
        return f[0] == 0 && f[1] == 0 && f[2] == 0 && f[3] == 2 && f[4] == 0x09;
    }
    bool moovAt(int64_t q) { return std::memcmp(at(q, 4), "moov", 4) == 0; }
    bool delimiterAt(int64_t p) {
        static const uint8_t aud[5] = {0, 0, 0, 2, 0x09};
        return std::memcmp(at(p - 4, 5), aud, 5) == 0;
    }
    bool unitAt(int64_t p) {
        const uint8_t* x = at(p, 5);
        return x[0] == 0 && headerIn(sets_.delimiter, x + 4);
    }

    // --- Writers
    void copy(std::FILE* f, OutputFile* out, int64_t from, uint64_t count) {
        while (count > 0) {
            const size_t n = static_cast<size_t>(std::min<uint64_t>(count, viewLength_ / 2));
            const uint8_t* b = at(from, n);
            if (out)
                out->write(b, n);
            else if (f)
                std::fwrite(b, 1, n, f);
            from += static_cast<int64_t>(n);
            count -= n;
        }
    }
    void writeUnit(int64_t from, uint64_t length) {
        static const uint8_t kStartCode[4] = {0, 0, 0, 1};
        if (video_) {
            video_->write(kStartCode, 4);
            copy(nullptr, video_, from, length);
        }
        progress(length);
    }
    void writeAudio(int64_t s, int64_t e) {
        if (e <= s)
            return;
        uint64_t n = static_cast<uint64_t>(e - s);
        if (n > kMaxAdtsPayload)
            n = std::min<uint64_t>(averageAudioSampleSize, kMaxAdtsPayload);  // a frame cut too long
        if (n == 0 || !aacStream || !BuildAdtsHeader(static_cast<uint32_t>(n)))
            return;
        std::fwrite(adtsHeaderBytes, 1, 7, aacStream);
        copy(aacStream, nullptr, s, n);
        audioBytesWritten += 7 + n;
        progress(n);
    }
    void progress(uint64_t n) {
        progress_ += n;
        t_.reportProgress(static_cast<unsigned long>(progress_));
    }

    // --- Plain mode: units walked by their length prefixes, picked up again by signature.
    void plainMode() {
        Step step = Step::Search;
        int64_t p = 0, r = 0, s = 0, pendPos = 0;
        uint64_t pendLen = 0;
        bool pending = false, testPrefix = true;
        while (step != Step::Done) {
            switch (step) {
            case Step::Search:
                if (past(p)) {
                    step = Step::Done;
                } else if (videoAt(p)) {
                    if (!audio_ && byteAt(p - 4) != 0) {
                        videoTable.index = 0;
                        ++p;
                    } else {
                        step = Step::VideoRun;
                    }
                } else if (audio_ && padding(p, kFirstSearchPadding)) {
                    p += kFirstSearchPadding;
                } else if (audioAt(p)) {
                    s = p;
                    step = Step::AudioRun;
                } else {
                    ++p;
                }
                break;
            case Step::VideoRun: {
                if (past(p)) {
                    step = Step::Done;
                    break;
                }
                const uint8_t* b = at(p - 4, 4);
                if (b[0] != 0) {
                    if (!audio_)
                        videoTable.index = 0;
                    ++p;
                    step = Step::Search;
                    break;
                }
                const uint64_t length = uint64_t(b[1]) << 16 | uint64_t(b[2]) << 8 | b[3];
                if (length == 0) {
                    ++p;
                    break;
                }
                const int64_t q = p + static_cast<int64_t>(length);
                if (plausibleFollower(q, sets_.plain)) {
                    writeUnit(p, length);
                    p = q + 4;
                } else if (moovAt(q)) {
                    writeUnit(p, length);
                    p = q + 4;  // the moov's own bytes are searched through
                    step = Step::Search;
                } else {
                    pendPos = p;
                    pendLen = length;
                    pending = true;
                    testPrefix = true;
                    r = q;
                    step = Step::FollowUp;
                }
                break;
            }
            case Step::FollowUp:
                if (past(r)) {
                    step = Step::Done;
                } else if (!audio_) {
                    if (!videoAt(r)) {
                        ++r;
                    } else if (byteAt(r - 4) == 0) {
                        writeUnit(pendPos, pendLen);
                        p = r;
                        step = Step::Search;
                    } else if (++videoTable.index >= videoTable.size()) {
                        videoTable.index = 0;  // no further record: on to the next position
                        ++r;
                    }
                } else if (audioAt(r)) {
                    if (pending)
                        writeUnit(pendPos, pendLen);
                    s = r;
                    step = Step::AudioRun;
                } else if (!videoAt(r)) {
                    if (padding(r, kFollowUpPadding)) {
                        r += kFollowUpPadding;
                    } else if (moovAt(r + 4)) {
                        t_.moovSize = be32(r);
                        r += std::max<int64_t>(t_.moovSize, 1);
                    } else {
                        ++r;
                    }
                } else if (testPrefix && byteAt(r - 4) != 0) {
                    videoTable.index = 0;
                    ++r;
                } else {
                    if (pending)
                        writeUnit(pendPos, pendLen);
                    p = r;
                    step = Step::VideoRun;
                }
                break;
            case Step::AudioRun: {
                audioTable.index = 0;
                for (p = s + 1;; ++p) {
                    if (past(p)) {
                        step = Step::Done;
                        break;
                    }
                    if (audioAt(p)) {
                        writeAudio(s, p);
                        s = p;
                        audioTable.index = 0;
                        continue;
                    }
                    if (hevc_ && at(p, 2)[0] == 0x47 && at(p, 2)[1] == 0x50) {
                        // A marker that only ends the frame: pick up at the next signature of either kind.
                        writeAudio(s, p);
                        audioTable.index = 0;
                        r = p + 1;
                        pending = false;
                        testPrefix = false;
                        step = Step::FollowUp;
                        break;
                    }
                    if (videoAt(p)) {
                        if (byteAt(p - 4) != 0) {
                            videoTable.index = 0;
                            continue;
                        }
                        writeAudio(s, p - 4);  // the unit's length prefix is not audio
                        step = Step::VideoRun;
                        break;
                    }
                }
                break;
            }
            case Step::Done:
                break;
            }
        }
    }

    // --- Delimiter mode: access units walked from their delimiters; after a unit that had
    // to be cut the stream is picked up only at the next delimiter.
    void delimiterMode() {
        int64_t p = 0;
        // First search
        for (;; ++p) {
            if (past(p))
                return;
            if (videoAt(p, audio_ ? 3 : 4))
                break;
            if (audio_ && padding(p, kFirstSearchPadding) && !hevc_) {
                p += kFirstSearchPadding - 1;
                continue;
            }
            if (audioAt(p)) {
                p = audioRun(p);
                break;
            }
        }
        uint64_t last = 0;
        while (p >= 0 && !past(p)) {
            bool afterDelimiter = false;
            if (delimiterAt(p)) {
                writeUnit(p, 2);
                p += 2;
                last = 0;
                afterDelimiter = true;
            } else if (last != 0) {
                ++p;
                continue;
            }
            if (past(p))
                return;
            if (!unitAt(p)) {
                ++p;
                continue;
            }
            const uint64_t length = be32(p);
            const int64_t q = p + static_cast<int64_t>(length) + 4;
            if (length == 2) {
                p = q + 1;
                continue;
            }
            if (past(q))
                return;
            if (plausibleFollower(q, sets_.delimiter)) {
                writeUnit(p + 4, length);
                last = 0;
                p = q;
            } else if (moovAt(q)) {
                writeUnit(p + 4, length);
                p = q + 4;
            } else {
                p = followUp(p + 4, length, q, afterDelimiter, &last);
            }
        }
    }

    // Follow-up search of the delimiter mode for the unit at unitPos whose follower did
    // not fit. Returns where the video loop goes on, or -1 at the end.
    int64_t followUp(int64_t unitPos, uint64_t length, int64_t r, bool afterDelimiter, uint64_t* last) {
        for (;; ++r) {
            if (past(r))
                return -1;
            const bool audioMatch = audioAt(r);
            if (audioMatch || videoAt(r)) {
                writeUnit(unitPos, length + 3);
                *last = length + 3;
                return audioMatch ? audioRun(r) : r;
            }
            if (audio_ && !afterDelimiter && padding(r, kFollowUpPadding, !hevc_))
                r += kFollowUpPadding - 1;
        }
    }

    // Audio run of the delimiter mode from a frame start s: frames end at the next audio
    // signature; a video signature ends the last one before its length prefix. Returns
    // where the video loop goes on, or -1 at the end.
    int64_t audioRun(int64_t s) {
        audioTable.index = 0;
        bool open = true;  // a frame runs from s
        for (int64_t p = s + 1;; ++p) {
            if (past(p))
                return -1;
            if (audioAt(p)) {
                if (open)
                    writeAudio(s, p);
                s = p;
                open = true;
                audioTable.index = 0;
            } else if (open && telemetryRecordAt(p)) {
                // Action cameras put 16-byte records (47 50 ...) between sound frames: the
                // frame ends where one begins, and the record is nobody's data.
                writeAudio(s, p);
                open = false;
                p += kTelemetryRecord - 1;
            } else if (videoAt(p)) {
                if (open)
                    writeAudio(s, p - 4);
                return p;
            }
        }
    }

    // A telemetry record is only taken as one when it has the record's shape (the camera
    // files carry zero bytes at 4-5, 8-9 and 12-15) or a sound or video frame follows it,
    // so the two bytes turning up inside a sound frame do not cut it.
    bool telemetryRecordAt(int64_t p) {
        const uint8_t* b = at(p, kTelemetryRecord);
        if (b[0] != 0x47 || b[1] != 0x50)
            return false;
        if ((b[4] | b[5] | b[8] | b[9] | b[12] | b[13] | b[14] | b[15]) == 0)
            return true;
        const uint8_t* next = at(p + kTelemetryRecord, 4);
        return audioTable.holds(next) || videoTable.holds(next);
    }
    static constexpr int64_t kTelemetryRecord = 16;

    QVideoRepairThread& t_;
    ByteReader& in_;
    OutputFile* video_;
    const bool hevc_;
    const bool audio_;
    const HeaderSets sets_;
    const int64_t end_;
    int64_t viewStart_ = std::numeric_limits<int64_t>::min() / 2;  // no view yet: the first access fills it
    const uint8_t* view_ = nullptr;
    std::vector<uint8_t> head_;
    // A small file gets a small window; the view never asks for more than the window holds.
    const size_t viewLength_ = std::min(kView, std::max<size_t>(samplewalk::windowFor(in_.path()), 4096));
    uint64_t progress_ = 0;
    uint64_t ticks_ = 0;
};

bool extract(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioTablePath,
             const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
             const QString& damagedPath, bool hevc) {
    outputWritten = true;
    mediaToolPathUsed = true;
    const bool audio = audioTrackPresent;
    bool stopped = false;
    {
        ByteReader in;  // read-only
        if (in.open(damagedPath, samplewalk::windowFor(damagedPath))) {
            t.damagedFileSize = static_cast<uint64_t>(in.size());
            currentFileSize = in.size();
            Extractor x(t, in, videoStream, hevc, audio);
            x.videoTable.load(videoTablePath, 4);
            if (audio)
                x.audioTable.load(audioTablePath, 3);
            x.run();
            stopped = x.stopped;
            if (audio && x.audioBytesWritten == 0 && aacStream) {
                static const uint8_t kNothing[7] = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
                std::fwrite(kNothing, 1, 7, aacStream);
            }
        }
    }
    if (videoStream)
        videoStream->close();
    if (aacStream) {
        std::fclose(aacStream);
        aacStream = nullptr;
    }
    if (stopped || stopFlag)
        return false;  // the user stopped the run: no mux of a half-cut stream
    if (audio) {
        audioTrackPresent = false;
        return hevc ? t.handlers.MuxHevcWithAac(t, videoStreamPath, aacPath, damagedPath, currentReferencePath)
                    : t.handlers.MuxH264WithAac(t, videoStreamPath, aacPath, damagedPath, currentReferencePath);
    }
    return hevc ? t.handlers.MuxHevcOnly(t, videoStreamPath, damagedPath, currentReferencePath)
                : t.handlers.MuxH264Only(t, videoStreamPath, damagedPath, currentReferencePath);
}

}  // namespace

bool ExtractH264Streams(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioTablePath,
                        const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
                        const QString& damagedPath) {
    return extract(t, videoStream, audioTablePath, videoTablePath, videoStreamPath, aacPath, damagedPath, false);
}

bool ExtractHevcStreams(QVideoRepairThread& t, OutputFile* videoStream, const QString& audioTablePath,
                        const QString& videoTablePath, const QString& videoStreamPath, const QString& aacPath,
                        const QString& damagedPath) {
    return extract(t, videoStream, audioTablePath, videoTablePath, videoStreamPath, aacPath, damagedPath, true);
}
