#include "video/engine/media_reader.h"

#include "video/engine/video_limits.h"
#include "video/engine/video_state.h"

#include <QFile>
#include <QThread>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <limits>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/avutil.h>
#include <libavutil/imgutils.h>
#include <libavutil/log.h>
#include <libavutil/pixdesc.h>
}

namespace {

using Clock = std::chrono::steady_clock;

// The complaints of one reading. The library logs from its own threads too (frame threads
// decode on copies of the decoder's context): a line finds its reading through the opaque
// pointer of the context that logged it, else through the thread that reads.
// A line said again and again right after itself is printed once, then once more as "Last
// message repeated N times", as the tool does.
struct PicturePools;

struct Complaints {
    std::atomic<int64_t> lines{0};
    PicturePools* pictures = nullptr;  // where its decoders take their picture buffers, if anywhere
    std::mutex mutex;
    void* lastContext = nullptr;
    char last[256] = {};
    bool repeating = false;

    void add(void* context, const char* fmt, va_list vl) {
        char line[sizeof last];
        va_list copy;
        va_copy(copy, vl);
        std::vsnprintf(line, sizeof line, fmt, copy);
        va_end(copy);
        std::lock_guard<std::mutex> lock(mutex);
        if (context == lastContext && std::strcmp(line, last) == 0) {
            lines += !repeating;  // the note of the repeats
            repeating = true;
            return;
        }
        lastContext = context;
        std::memcpy(last, line, sizeof last);
        repeating = false;
        ++lines;
    }
};

thread_local Complaints* readingOnThisThread = nullptr;

// The lines this thread logs without a context of its own go to one reading while this
// lives, and to the reading before it after. Declared before what logs (the contexts of
// the reading, its decoders) and after the complaints, so that nothing closes while the
// lines go to complaints already gone.
class RouteComplaints {
public:
    explicit RouteComplaints(Complaints* to) : outer_(std::exchange(readingOnThisThread, to)) {}
    ~RouteComplaints() { readingOnThisThread = outer_; }
    RouteComplaints(const RouteComplaints&) = delete;
    RouteComplaints& operator=(const RouteComplaints&) = delete;

private:
    Complaints* const outer_;
};

// Picture buffers shared by every decoder of one reading, kept between them. The library's
// own buffers are new and zeroed for each new decoder, and a reading sets up hundreds of
// decoders: the zeroing alone cost a tenth of the reading. The pictures are only counted,
// never shown, so what a buffer held before does not matter.
struct PicturePools {
    std::mutex mutex;
    std::vector<std::pair<size_t, AVBufferPool*>> pools;  // by buffer size; few sizes a file

    PicturePools() = default;
    PicturePools(const PicturePools&) = delete;
    PicturePools& operator=(const PicturePools&) = delete;
    ~PicturePools() {
        for (auto& [size, pool] : pools)
            av_buffer_pool_uninit(&pool);
    }
    AVBufferRef* take(size_t size) {
        std::lock_guard<std::mutex> lock(mutex);
        for (auto& [each, pool] : pools)
            if (each == size)
                return av_buffer_pool_get(pool);
        if (pools.size() >= 16 || size > size_t(std::numeric_limits<int>::max()))
            return nullptr;
        AVBufferPool* pool = av_buffer_pool_init(size, av_buffer_alloc);
        if (!pool)
            return nullptr;
        pools.push_back({size, pool});
        return av_buffer_pool_get(pool);
    }
};

// Lays a picture out as the library's own buffers do (its alignment of sizes and rows), on
// buffers from the reading's pools. Anything unusual is left to the library.
int pooledPictureBuffer(AVCodecContext* c, AVFrame* frame, int flags) {
    const Complaints* owner = static_cast<const Complaints*>(c->opaque);
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    if (!owner || !owner->pictures || !desc || c->codec_type != AVMEDIA_TYPE_VIDEO || frame->format != c->pix_fmt ||
        !(c->codec->capabilities & AV_CODEC_CAP_DR1) ||
        (desc->flags & (AV_PIX_FMT_FLAG_HWACCEL | AV_PIX_FMT_FLAG_PAL | AV_PIX_FMT_FLAG_BITSTREAM)) ||
        frame->width <= 0 || frame->height <= 0)
        return avcodec_default_get_buffer2(c, frame, flags);
    int w = frame->width, h = frame->height;
    int align[AV_NUM_DATA_POINTERS] = {};
    avcodec_align_dimensions2(c, &w, &h, align);
    int linesize[4] = {};
    for (bool unaligned = true; unaligned;) {
        if (av_image_fill_linesizes(linesize, AVPixelFormat(frame->format), w) < 0)
            return avcodec_default_get_buffer2(c, frame, flags);
        w += w & ~(w - 1);
        unaligned = false;
        for (int i = 0; i < 4; ++i)
            unaligned = unaligned || (align[i] > 0 && linesize[i] % align[i] != 0);
    }
    const ptrdiff_t lines[4] = {linesize[0], linesize[1], linesize[2], linesize[3]};
    size_t sizes[4] = {};
    if (av_image_fill_plane_sizes(sizes, AVPixelFormat(frame->format), h, lines) < 0)
        return avcodec_default_get_buffer2(c, frame, flags);
    std::memset(frame->data, 0, sizeof frame->data);
    std::memset(frame->linesize, 0, sizeof frame->linesize);
    frame->extended_data = frame->data;
    constexpr size_t kSpare = 16 + 64 - 1;  // room the library's decoders may read past a plane
    for (int i = 0; i < 4 && sizes[i] > 0; ++i) {
        frame->buf[i] = owner->pictures->take(sizes[i] + kSpare);
        if (!frame->buf[i]) {
            for (AVBufferRef*& b : frame->buf)
                av_buffer_unref(&b);
            std::memset(frame->data, 0, sizeof frame->data);
            return AVERROR(ENOMEM);
        }
        frame->data[i] = frame->buf[i]->data;
        frame->linesize[i] = linesize[i];
    }
    return 0;
}

Complaints* ownerOf(void* avcl) {
    if (avcl) {
        const AVClass* cls = *static_cast<const AVClass* const*>(avcl);
        if (cls == avformat_get_class())
            return static_cast<Complaints*>(static_cast<AVFormatContext*>(avcl)->opaque);
        // The probe's own decoders carry no owner: they decode on the thread that probes.
        if (cls == avcodec_get_class())
            if (void* owner = static_cast<AVCodecContext*>(avcl)->opaque)
                return static_cast<Complaints*>(owner);
    }
    return readingOnThisThread;
}

void countComplaint(void* avcl, int level, const char* fmt, va_list vl) {
    if (level > AV_LOG_ERROR || !fmt)
        return;
    // A line may be logged in pieces: it counts once, at its end.
    const size_t n = std::strlen(fmt);
    if (n == 0 || fmt[n - 1] != '\n')
        return;
    if (Complaints* c = ownerOf(avcl))
        c->add(avcl, fmt, vl);
}

void installComplaintCounter() {
    static std::once_flag once;
    std::call_once(once, [] { av_log_set_callback(countComplaint); });
}

struct Deadline {
    Clock::time_point at;
    bool passed() const { return stopFlag || Clock::now() > at; }
};

int interrupted(void* opaque) { return static_cast<const Deadline*>(opaque)->passed() ? 1 : 0; }

struct FormatCloser {
    void operator()(AVFormatContext* f) const { avformat_close_input(&f); }
};
struct CodecCloser {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct PacketFreer {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
struct FrameFreer {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using Format = std::unique_ptr<AVFormatContext, FormatCloser>;
using Codec = std::unique_ptr<AVCodecContext, CodecCloser>;
using Packet = std::unique_ptr<AVPacket, PacketFreer>;
using Frame = std::unique_ptr<AVFrame, FrameFreer>;

// Opens the file for one pass; the error code on failure.
Format openFormat(const QByteArray& name, Complaints& complaints, Deadline& deadline, int* error) {
    AVFormatContext* f = avformat_alloc_context();
    if (!f) {
        *error = AVERROR(ENOMEM);
        return {};
    }
    f->opaque = &complaints;
    f->interrupt_callback = {interrupted, &deadline};
    // Only local files: no name turns into a protocol the user did not mean.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    *error = avformat_open_input(&f, name.constData(), nullptr, &options);
    av_dict_free(&options);
    if (*error < 0)
        return {};  // the library freed it
    return Format(f);
}

// Streams a file may bring into being while it is read (a transport stream, an FLV whose
// tags change codec), or declare in its header: past this many the rest are not read.
constexpr int kMostStreams = 32;

// The streams' parameters, found as a player finds them, for the first kMostStreams
// streams alone. The library sets up a decoder for every stream it probes, a megabyte or
// more each, whether or not the stream holds a packet: a header declaring a thousand
// tracks would cost gigabytes. A stream past them is no stream of the reading: it is not
// probed and its packets are dropped.
void probeStreams(AVFormatContext* f) {
    for (unsigned k = kMostStreams; k < f->nb_streams; ++k) {
        f->streams[k]->discard = AVDISCARD_ALL;
        f->streams[k]->codecpar->codec_id = AV_CODEC_ID_NONE;
    }
    avformat_find_stream_info(f, nullptr);
}

// One picture of the listing: where it lies and whether it starts a run a decoder can enter.
struct Listed {
    int64_t time;  // stream ticks: pts, else dts (INT64_MIN: none)
    int64_t pos;   // byte position, -1 when not known
    bool key;
};

// The packets of one stream as the listing tallies them.
struct Tally {
    int index = -1;
    AVMediaType type = AVMEDIA_TYPE_UNKNOWN;
    AVRational timeBase{0, 1};
    bool amr = false;
    int64_t packets = 0, durations = 0, timed = 0;  // timed: packets that state their length
    int64_t first = AV_NOPTS_VALUE, lastEnd = AV_NOPTS_VALUE;
    int64_t lastDts = AV_NOPTS_VALUE;
    int64_t backwards = 0, repeats = 0;
    double start = std::numeric_limits<double>::infinity(), end = -std::numeric_limits<double>::infinity();
    std::vector<Listed> pictures;  // video only
    std::vector<int64_t> odd;      // pictures whose times go back or repeat
    double seconds(int64_t ticks) const { return double(ticks) * av_q2d(timeBase); }
};

// A stretch of pictures to decode, by their number: from a key picture to a little past a
// place. keyOnly: the key picture alone.
struct Window {
    int64_t first, last;
    bool keyOnly;
};

int defaultThreads() { return std::clamp(QThread::idealThreadCount(), 1, 8); }

// Whether the machine's other work leaves fewer than half its cores idle, over the last
// minute: a stretch decoded beside the listing then only slows the listing, which the rest
// of the reading waits for.
bool machineBusy() {
    double load = 0;
    return getloadavg(&load, 1) == 1 && load > QThread::idealThreadCount() / 2.0;
}

Codec openDecoder(const AVStream* st, Complaints& complaints, int threads) {
    const AVCodec* codec = avcodec_find_decoder(st->codecpar->codec_id);
    if (!codec)
        return {};
    Codec c(avcodec_alloc_context3(codec));
    if (!c || avcodec_parameters_to_context(c.get(), st->codecpar) < 0)
        return {};
    c->opaque = &complaints;
    c->pkt_timebase = st->time_base;
    c->thread_count = threads;
    c->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
    if (avcodec_open2(c.get(), codec, nullptr) < 0)
        return {};
    return c;
}

// What the decode of runs found.
struct RunTally {
    int64_t picturesRead = 0, picturesDecoded = 0, soundsRead = 0, soundsDecoded = 0;
    int64_t pixels = 0, errorLines = 0, cleanPlaces = 0;
};

// A run sent early, as its decoder keeps it.
struct EarlyRun {
    int64_t first = -1, last = -1;
    size_t packets = 0;
    std::atomic<bool> dropped{false};
    bool ended = false, whole = false;  // under the decoder's lock
    RunTally tally;
};

// A run of pictures from a key picture, and the sound read beside them, in reading order.
struct Run {
    std::vector<AVPacket*> packets;
    int64_t pictures = 0;
    int64_t bytes = 0;
    int share = 0;  // the cores its decode may take (0: as its length and pictures' size say)
    int64_t first = -1, last = -1;  // its pictures, by number
    EarlyRun* early = nullptr;  // sent while the listing still runs
    Run() = default;
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;
    ~Run() {
        for (AVPacket*& p : packets)
            av_packet_free(&p);
    }
};

// The pictures of a run worth one frame thread, and the pixels of a picture worth one. A
// frame thread sets up a decoder of its own, its tables and pictures all fresh memory: for
// fewer pictures than this the setting up costs more than the thread saves, and the runs
// decoded side by side keep the cores busy as well.
constexpr int64_t kPicturesPerThread = 32;
constexpr int64_t kPixelsPerThread = int64_t(1) << 17;
// The pictures of the budget worth one worker decoding beside the others: each sets up
// decoders of its own, as much fresh memory as a few pictures' decode costs, and the
// decoders set up at once are what a reading holds.
constexpr int64_t kPicturesPerWorker = 8;

// Decodes runs side by side, each on a worker with decoders of its own (one thread each but
// for long runs: the runs are the parallel work), until the pixel budget is spent or the
// deadline passes. The runs waiting are bounded, so the reading waits for the workers
// instead of holding the file.
// A run sent early, while the listing still runs, is told apart: what it found counts only
// once the plan made from the whole listing asks for the very same run (taken), and not at
// all where it does not (dropped).
class RunDecoder {
public:
    using Tally = RunTally;

    RunDecoder(int threads, const AVStream* picture, const AVStream* sound, int64_t pixelBudget,
               const Deadline& deadline)
        : pictureIndex_(picture->index), soundIndex_(sound ? sound->index : -1), budget_(pixelBudget),
          deadline_(deadline), picture_(avcodec_parameters_alloc()), sound_(sound ? avcodec_parameters_alloc() : nullptr) {
        pictureBase_ = picture->time_base;
        ready_ = picture_ && avcodec_parameters_copy(picture_, picture->codecpar) >= 0;
        if (sound) {
            soundBase_ = sound->time_base;
            ready_ = ready_ && sound_ && avcodec_parameters_copy(sound_, sound->codecpar) >= 0;
        }
        coresFree_ = threads;
        const int64_t pixels = int64_t(std::max(picture->codecpar->width, 16)) * std::max(picture->codecpar->height, 16);
        const int64_t workers = std::clamp<int64_t>(pixelBudget / pixels / kPicturesPerWorker, 1, std::max(threads, 1));
        for (int64_t k = 0; ready_ && k < workers; ++k)
            workers_.emplace_back([this] { work(); });
    }
    ~RunDecoder() {
        dropEarly();
        finish();
        avcodec_parameters_free(&picture_);
        avcodec_parameters_free(&sound_);
    }
    RunDecoder(const RunDecoder&) = delete;
    RunDecoder& operator=(const RunDecoder&) = delete;

    bool ready() const { return ready_; }
    bool spent() const { return pixels_.load() > budget_; }
    // Whether its decoders are set up for these streams as they stand now.
    bool decodes(const AVStream* picture, const AVStream* sound) const {
        const auto same = [](const AVCodecParameters* a, AVRational aBase, const AVStream* b) {
            if (!a || !b)
                return !a && !b;
            const AVCodecParameters* p = b->codecpar;
            return av_cmp_q(aBase, b->time_base) == 0 && a->codec_type == p->codec_type && a->codec_id == p->codec_id &&
                   a->codec_tag == p->codec_tag && a->format == p->format && a->width == p->width &&
                   a->height == p->height && a->sample_rate == p->sample_rate &&
                   a->ch_layout.nb_channels == p->ch_layout.nb_channels && a->profile == p->profile &&
                   a->level == p->level && a->extradata_size == p->extradata_size &&
                   (a->extradata_size == 0 || std::memcmp(a->extradata, p->extradata, size_t(a->extradata_size)) == 0);
        };
        return picture && picture->index == pictureIndex_ && (sound ? sound->index : -1) == soundIndex_ &&
               same(picture_, pictureBase_, picture) && same(sound_, soundBase_, sound);
    }
    // Whether an early run of pictures [first, last] in `packets` packets is still wanted.
    bool hasEarly(int64_t first, int64_t last, size_t packets) {
        std::lock_guard<std::mutex> lock(mutex_);
        return std::any_of(early_.begin(), early_.end(), [&](const EarlyRun& e) {
            return !e.dropped && e.first == first && e.last == last && e.packets == packets;
        });
    }
    // Every early run but those the plan asks for stops: the cores go to the plan's own.
    void keepEarly(const std::vector<std::pair<int64_t, int64_t>>& wanted) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (EarlyRun& e : early_)
                if (std::find(wanted.begin(), wanted.end(), std::make_pair(e.first, e.last)) == wanted.end())
                    e.dropped = true;
        }
        work_.notify_all();
    }

    void add(std::unique_ptr<Run> run) {
        std::unique_lock<std::mutex> lock(mutex_);
        roomLeft_.wait(lock, [&] { return queue_.size() < 2 * workers_.size() + 2 || workers_.empty(); });
        if (workers_.empty())
            return;
        queue_.push_back(std::move(run));
        work_.notify_one();
    }
    // A run sent while the listing runs, which never waits for room; false where it found none.
    bool addEarly(std::unique_ptr<Run>& run) {
        std::lock_guard<std::mutex> lock(mutex_);
        if (workers_.empty() || queue_.size() >= 2 * workers_.size() + 2)
            return false;
        EarlyRun& e = early_.emplace_back();
        e.first = run->first;
        e.last = run->last;
        e.packets = run->packets.size();
        run->early = &e;
        queue_.push_back(std::move(run));
        work_.notify_one();
        return true;
    }
    // The early run whose pictures are [first, last] in `packets` packets, once decoded
    // whole, counted as the plan's own; false where there is none such.
    bool takeEarly(int64_t first, int64_t last, size_t packets) {
        std::unique_lock<std::mutex> lock(mutex_);
        const auto it = std::find_if(early_.begin(), early_.end(), [&](const EarlyRun& e) {
            return !e.dropped && e.first == first && e.last == last && e.packets == packets;
        });
        if (it == early_.end())
            return false;
        earlyDone_.wait(lock, [&] { return it->ended; });
        if (!it->whole)
            return false;
        it->dropped = true;  // counted once
        const Tally& t = it->tally;
        pixels_ += t.pixels;
        picturesRead_ += t.picturesRead;
        picturesDecoded_ += t.picturesDecoded;
        soundsRead_ += t.soundsRead;
        soundsDecoded_ += t.soundsDecoded;
        errorLines_ += t.errorLines;
        cleanPlaces_ += t.cleanPlaces;
        return true;
    }
    // Cores kept from the runs (the listing's own, while it runs), or given back.
    void keepCores(int n) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            coresFree_ -= n;
        }
        work_.notify_all();
    }
    // Every early run not taken: those waiting are skipped, those decoding stop.
    void dropEarly() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            for (EarlyRun& e : early_)
                e.dropped = true;
        }
        work_.notify_all();
    }
    void finish() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            closing_ = true;
        }
        work_.notify_all();
        for (std::thread& t : workers_)
            t.join();
        workers_.clear();
        roomLeft_.notify_all();
    }
    Tally tally() const {
        Tally t;
        t.picturesRead = picturesRead_;
        t.picturesDecoded = picturesDecoded_;
        t.soundsRead = soundsRead_;
        t.soundsDecoded = soundsDecoded_;
        t.pixels = pixels_;
        t.errorLines = errorLines_;
        t.cleanPlaces = cleanPlaces_;
        return t;
    }

private:
    Codec open(const AVCodecParameters* par, AVRational timeBase, Complaints& complaints, int threads) {
        const AVCodec* codec = avcodec_find_decoder(par->codec_id);
        Codec c(codec ? avcodec_alloc_context3(codec) : nullptr);
        if (!c || avcodec_parameters_to_context(c.get(), par) < 0)
            return {};
        c->opaque = &complaints;
        c->get_buffer2 = pooledPictureBuffer;
        c->pkt_timebase = timeBase;
        c->thread_count = threads;
        c->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
        // The picture is never shown: its smoothing across block edges, which finds no fault,
        // is left out.
        if (par->codec_type == AVMEDIA_TYPE_VIDEO) {
            c->skip_loop_filter = AVDISCARD_ALL;
            c->flags2 |= AV_CODEC_FLAG2_FAST;
        }
        if (avcodec_open2(c.get(), codec, nullptr) < 0)
            return {};
        return c;
    }

    void decode(Run& run) {
        EarlyRun* const early = run.early;
        const auto ended = [&](bool whole, const Tally& t) {
            if (!early)
                return;
            {
                std::lock_guard<std::mutex> lock(mutex_);
                early->ended = true;
                early->whole = whole;
                early->tally = t;
            }
            earlyDone_.notify_all();
        };
        Tally mine;  // an early run's own
        Complaints complaints;
        complaints.pictures = &pools_;
        const RouteComplaints route(&complaints);
        Codec picture = open(picture_, pictureBase_, complaints, threadsFor(run));
        // A run of a key picture alone holds no sound: no decoder is set up for it.
        const bool heard = std::any_of(run.packets.begin(), run.packets.end(),
                                       [this](const AVPacket* p) { return p->stream_index == soundIndex_; });
        Codec sound = sound_ && heard ? open(sound_, soundBase_, complaints, 1) : Codec();
        Frame frame(av_frame_alloc());
        if (!picture || !frame) {
            if (early) {
                mine.errorLines = 1;
                ended(true, mine);
            } else {
                ++errorLines_;
            }
            return;
        }
        int64_t decoded = 0, failures = 0;
        const auto receive = [&](AVCodecContext* c) {
            while (avcodec_receive_frame(c, frame.get()) == 0) {
                if (c == picture.get()) {
                    ++decoded;
                    const int64_t each = int64_t(frame->width) * frame->height;
                    mine.pixels += each;
                    if (!early)
                        pixels_ += each;
                } else {
                    ++mine.soundsDecoded;
                }
                av_frame_unref(frame.get());
            }
        };
        const auto send = [&](AVCodecContext* c, const AVPacket* p) {
            int e = avcodec_send_packet(c, p);
            if (e == AVERROR(EAGAIN)) {
                receive(c);
                e = avcodec_send_packet(c, p);
            }
            if (e < 0 && e != AVERROR_EOF && e != AVERROR(EAGAIN))
                ++failures;  // the tool says so in a line of its own
            receive(c);
        };
        bool whole = true;
        for (const AVPacket* p : run.packets) {
            if ((early ? bool(early->dropped) : spent()) || deadline_.passed()) {
                whole = false;
                break;
            }
            if (p->stream_index == pictureIndex_) {
                ++mine.picturesRead;
                if (!early)
                    ++picturesRead_;
                send(picture.get(), p);
            } else if (p->stream_index == soundIndex_ && sound) {
                ++mine.soundsRead;
                if (!early)
                    ++soundsRead_;
                send(sound.get(), p);
            }
        }
        for (AVCodecContext* c : {picture.get(), sound.get()}) {
            if (!c)
                continue;
            avcodec_send_packet(c, nullptr);
            receive(c);
        }
        // The decoders close before the run counts as ended: their threads still log.
        picture.reset();
        sound.reset();
        mine.picturesDecoded = decoded;
        mine.errorLines = complaints.lines.load() + failures;
        mine.cleanPlaces = decoded > 0 && mine.errorLines == 0;
        if (early) {
            ended(whole, mine);
            return;
        }
        soundsDecoded_ += mine.soundsDecoded;
        picturesDecoded_ += decoded;
        errorLines_ += mine.errorLines;
        cleanPlaces_ += mine.cleanPlaces;
    }

    // A long run (the end, a stretch from a key picture far back) is the slowest of the
    // reading: its pictures depend on each other, so frame threads share it, as many as its
    // length and its pictures' size are worth (each thread sets up buffers of its own) and
    // its share allows.
    int threadsFor(const Run& run) const {
        const int64_t size = int64_t(std::max(picture_->width, 1)) * std::max(picture_->height, 1);
        const int64_t most = std::clamp<int64_t>(
            std::min(size / kPixelsPerThread, run.pictures / kPicturesPerThread), 1, int64_t(workers_.size()));
        return int(run.share > 0 ? std::min<int64_t>(run.share, most) : most);
    }

    // Each run takes as many cores as its decoder has threads, and waits until they are free:
    // a frame thread that waits for a core holds up every picture after it.
    void work() {
        for (;;) {
            std::unique_ptr<Run> run;
            int taken = 0;
            {
                std::unique_lock<std::mutex> lock(mutex_);
                // A dropped run waits for no core: it is only let go.
                const auto droppedRun = [](const Run& r) { return r.early && r.early->dropped; };
                work_.wait(lock, [&] {
                    if (queue_.empty())
                        return closing_;
                    return droppedRun(*queue_.front()) || coresFree_ >= threadsFor(*queue_.front());
                });
                if (queue_.empty())
                    return;
                run = std::move(queue_.front());
                queue_.pop_front();
                taken = droppedRun(*run) ? 0 : threadsFor(*run);
                coresFree_ -= taken;
            }
            roomLeft_.notify_one();
            if (!(run->early ? bool(run->early->dropped) : spent()) && !deadline_.passed()) {
                decode(*run);
            } else if (run->early) {
                {
                    std::lock_guard<std::mutex> lock(mutex_);
                    run->early->ended = true;
                }
                earlyDone_.notify_all();
            }
            {
                std::lock_guard<std::mutex> lock(mutex_);
                coresFree_ += taken;
            }
            work_.notify_all();
        }
    }

    const int pictureIndex_, soundIndex_;
    const int64_t budget_;
    const Deadline& deadline_;
    AVCodecParameters* picture_;
    AVCodecParameters* sound_;
    AVRational pictureBase_{0, 1}, soundBase_{0, 1};
    bool ready_ = false;
    PicturePools pools_;  // outlives the workers' decoders: declared before them
    std::mutex mutex_;
    std::condition_variable work_, roomLeft_;
    std::deque<std::unique_ptr<Run>> queue_;
    std::deque<EarlyRun> early_;  // a deque: a worker holds one while more are sent
    std::condition_variable earlyDone_;
    int coresFree_ = 0;
    bool closing_ = false;
    std::vector<std::thread> workers_;
    std::atomic<int64_t> picturesRead_{0}, picturesDecoded_{0}, soundsRead_{0}, soundsDecoded_{0};
    std::atomic<int64_t> pixels_{0}, errorLines_{0}, cleanPlaces_{0};
};

// Whether a key picture of the file decodes without a complaint: its key pictures tried in
// reading order, each alone, until one does. The question needs no listing of the whole file.
void tryKeyPictures(AVFormatContext* f, int64_t pixelBudget, const Deadline& deadline, MediaReading& r) {
    int index = -1;
    int64_t most = -1;
    for (unsigned k = 0; k < f->nb_streams; ++k) {
        const AVStream* st = f->streams[k];
        if (st->codecpar->codec_type != AVMEDIA_TYPE_VIDEO || (st->disposition & AV_DISPOSITION_ATTACHED_PIC) ||
            st->discard == AVDISCARD_ALL)
            continue;
        const int64_t weight = st->nb_frames > 0 ? st->nb_frames : int64_t(st->codecpar->width) * st->codecpar->height;
        if (weight > most) {
            most = weight;
            index = int(k);
        }
    }
    r.read = MediaReading::Read::Done;
    if (index < 0)
        return;
    const AVStream* st = f->streams[index];
    const AVCodecDescriptor* codec = avcodec_descriptor_get(st->codecpar->codec_id);
    const bool intraOnly = codec && (codec->props & AV_CODEC_PROP_INTRA_ONLY);
    Packet pkt(av_packet_alloc());
    Frame frame(av_frame_alloc());
    if (!pkt || !frame)
        return;
    int64_t pictures = 0, marked = 0, tried = 0;
    while (tried < VideoLimits::kReadMostPlaces && r.pixels <= pixelBudget && !deadline.passed() &&
           av_read_frame(f, pkt.get()) >= 0) {
        const bool key = pkt->stream_index == index && (pkt->flags & AV_PKT_FLAG_KEY);
        pictures += pkt->stream_index == index;
        marked += key;
        if (key) {
            ++tried;
            Complaints complaints;
            const RouteComplaints route(&complaints);
            Codec decoder = openDecoder(st, complaints, 1);
            int64_t decoded = 0, failures = 0;
            if (decoder) {
                ++r.picturesRead;
                failures += avcodec_send_packet(decoder.get(), pkt.get()) < 0;
                avcodec_send_packet(decoder.get(), nullptr);
                while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
                    ++decoded;
                    r.pixels += int64_t(frame->width) * frame->height;
                    av_frame_unref(frame.get());
                }
                decoder.reset();
            }
            r.picturesDecoded += decoded;
            r.errorLines += complaints.lines.load() + failures;
            if (decoded > 0 && complaints.lines.load() + failures == 0) {
                r.cleanPlaces = 1;
                r.keysTold = true;
                av_packet_unref(pkt.get());
                return;
            }
        }
        av_packet_unref(pkt.get());
    }
    r.keysTold = intraOnly || pictures <= 2 || marked * 2 <= pictures;
}

// The size of a picture, decoded alone; what the decode says is not this reading's to count.
void sizeByPicture(const AVStream* st, const AVPacket* pkt, int* width, int* height) {
    Complaints quiet;
    const RouteComplaints route(&quiet);
    Codec c = openDecoder(st, quiet, 1);
    Frame frame(av_frame_alloc());
    if (c && frame && avcodec_send_packet(c.get(), pkt) >= 0 && avcodec_send_packet(c.get(), nullptr) >= 0 &&
        avcodec_receive_frame(c.get(), frame.get()) == 0 && frame->width > 0 && frame->height > 0) {
        *width = frame->width;
        *height = frame->height;
    }
}

// A file of sound alone: its sound decoded whole (sound costs little to decode). False when
// the deadline or the stop came first.
bool decodeSoundAlone(AVFormatContext* g, const AVStream* st, Complaints& complaints, const Deadline& deadline,
                      MediaReading& r) {
    const int index = st->index;
    Codec decoder = openDecoder(st, complaints, 1);
    Packet pkt(av_packet_alloc());
    Frame frame(av_frame_alloc());
    if (!decoder || !pkt || !frame)
        return true;  // no decoder: the listing is all there is to tell
    const auto receive = [&] {
        while (avcodec_receive_frame(decoder.get(), frame.get()) == 0) {
            ++r.soundsDecoded;
            av_frame_unref(frame.get());
        }
    };
    while (av_read_frame(g, pkt.get()) >= 0) {
        if (deadline.passed())
            return false;
        if (pkt->stream_index == index) {
            ++r.soundsRead;
            if (avcodec_send_packet(decoder.get(), pkt.get()) < 0)
                ++r.errorLines;
            receive();
        }
        av_packet_unref(pkt.get());
    }
    avcodec_send_packet(decoder.get(), nullptr);
    receive();
    return !deadline.passed();
}

// The packets of the picture stream the decode may want, kept from the listing so the file
// is read once: every key picture, and each stretch from a key picture on that a place asks
// for (the opening, a place named, times gone back, the stretch still open at the end). A
// file whose pictures all fit the budget is kept whole. The packets are the demuxer's own,
// referenced, not copied. Past kReadMostHeldBytes kept at once nothing is kept and the
// decode reads the file again.
class Held {
public:
    struct Picture {
        int64_t k;
        bool key;
        AVPacket* packet;
        std::vector<AVPacket*> after;  // sound read after it, before the next picture
    };

    Held() = default;
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { drop(); }

    bool off() const { return off_; }
    // Until `whole` pictures are listed every one is kept: the file may be decoded whole.
    void keepWhole(int64_t whole) { whole_ = whole; }
    // Picture k needs the stretch from its key picture through picture `until`.
    void mark(int64_t until) { keepThrough_ = std::max(keepThrough_, until); }

    void addPicture(int64_t k, bool key, AVPacket* pkt) {
        if (off_)
            return;
        if (key)
            closeGop(k);
        if (key || gops_.empty())
            gops_.push_back({pictures_.size(), -1});
        AVPacket* own = take(pkt);
        if (own)
            pictures_.push_back({k, key, own, {}});
        if (k + 1 > whole_ && !pruned_) {
            pruned_ = true;
            compact();
        }
    }
    void addSound(AVPacket* pkt) {
        if (off_ || pictures_.empty())
            return;
        if (AVPacket* own = take(pkt))
            pictures_.back().after.push_back(own);
    }
    // A stretch of one group of pictures from its key picture, closed and pruned: what it keeps
    // is all the decode will want of it, unless the plan is cut to the budget.
    struct Closed {
        int64_t first, last;  // the pictures it keeps, by number
        int64_t next;         // the key picture after it
    };
    // Those closed since asked last.
    std::vector<Closed> takeClosed() { return std::exchange(closed_, {}); }
    // The kept pictures k in [first, last], each in place; null when one of them is not kept.
    Picture* stretch(int64_t first, int64_t last) {
        if (off_)
            return nullptr;
        const auto it = std::lower_bound(pictures_.begin(), pictures_.end(), first,
                                         [](const Picture& p, int64_t k) { return p.k < k; });
        const size_t at = size_t(it - pictures_.begin());
        if (it == pictures_.end() || it->k != first || at + size_t(last - first) >= pictures_.size() ||
            pictures_[at + size_t(last - first)].k != last)
            return nullptr;
        return &pictures_[at];
    }

private:
    struct Gop {
        size_t first;  // its key picture's place in pictures_
        int64_t keep;  // the last picture it keeps, once closed
    };

    AVPacket* take(AVPacket* pkt) {
        bytes_ += pkt->size;
        if (bytes_ > VideoLimits::kReadMostHeldBytes) {
            drop();
            off_ = true;
            return nullptr;
        }
        AVPacket* own = av_packet_alloc();
        if (!own) {
            drop();
            off_ = true;
            return nullptr;
        }
        av_packet_move_ref(own, pkt);
        return own;
    }
    void closeGop(int64_t next) {
        if (gops_.empty() || gops_.back().keep >= 0)
            return;
        gops_.back().keep = keepThrough_;
        if (pruned_) {
            prune(gops_.back().first, gops_.back().keep);
            if (gops_.back().first < pictures_.size())
                closed_.push_back({pictures_[gops_.back().first].k, pictures_.back().k, next});
        }
    }
    // The pictures of the stretch from `from` on past `keep`, but its key picture.
    void prune(size_t from, int64_t keep) {
        size_t to = from;
        for (size_t i = from; i < pictures_.size(); ++i) {
            if (pictures_[i].key || pictures_[i].k <= keep) {
                if (to != i)
                    pictures_[to] = std::move(pictures_[i]);
                ++to;
            } else {
                release(pictures_[i]);
            }
        }
        pictures_.resize(to);
    }
    // Leaving the whole file behind: every stretch closed so far keeps only what it needs.
    void compact() {
        std::vector<Picture> kept;
        kept.reserve(pictures_.size());
        size_t g = 0;
        int64_t keep = std::numeric_limits<int64_t>::max();
        std::vector<Gop> gops;
        for (size_t i = 0; i < pictures_.size(); ++i) {
            while (g < gops_.size() && gops_[g].first == i) {
                keep = gops_[g].keep >= 0 ? gops_[g].keep : std::numeric_limits<int64_t>::max();
                gops.push_back({kept.size(), gops_[g].keep});
                ++g;
            }
            if (pictures_[i].key || pictures_[i].k <= keep)
                kept.push_back(std::move(pictures_[i]));
            else
                release(pictures_[i]);
        }
        pictures_.swap(kept);
        gops_.swap(gops);
        for (size_t g = 0; g + 1 < gops_.size(); ++g)
            if (gops_[g].keep >= 0 && gops_[g].first < gops_[g + 1].first)
                closed_.push_back({pictures_[gops_[g].first].k, pictures_[gops_[g + 1].first - 1].k,
                                   pictures_[gops_[g + 1].first].k});
    }
    void release(Picture& p) {
        const auto free = [this](AVPacket*& a) {
            bytes_ -= a ? a->size : 0;
            av_packet_free(&a);
        };
        free(p.packet);
        for (AVPacket*& a : p.after)
            free(a);
        p.after.clear();
    }
    void drop() {
        for (Picture& p : pictures_)
            release(p);
        pictures_.clear();
        closed_.clear();
        gops_.clear();
        bytes_ = 0;
    }

    std::vector<Picture> pictures_;
    std::vector<Gop> gops_;
    std::vector<Closed> closed_;
    int64_t keepThrough_ = -1;
    int64_t whole_ = 0;
    int64_t bytes_ = 0;
    bool pruned_ = false;
    bool off_ = false;
};

// What the listing keeps for the plan and the decode, beyond what it tells the reading.
struct Listing {
    Tally video, sound;  // the picture and the sound stream: those of each kind with the most packets
    Held held;           // packets of stream heldIndex the decode will want
    int heldIndex = -1;
    std::unique_ptr<RunDecoder> runs;  // decoding the stretches sent while the listing ran, if any
};

// The listing: every packet of the whole file, once, tallied by stream into r (its counts,
// times, backward steps and the picture stream's codec and size). What the decode will want
// is kept as the listing passes it, and stretches the plan will want are decoded on the
// cores it leaves idle. Null when it read to the end; else why not ("": the deadline or the
// stop came first).
const char* listPackets(AVFormatContext* f, const ReadPlaces& places, const ReadBudget& budget, int cores,
                        const Deadline& deadline, Listing& listing, MediaReading& r) {
    std::vector<Tally> streams;
    int64_t listedPictures = 0;
    Packet pkt(av_packet_alloc());
    if (!pkt)
        return "the library failed";
    // What the decode will want is kept as the listing passes it: the places known before
    // the reading, in the order the pictures come.
    const bool named = places.onlyNamed;
    const int64_t tail = VideoLimits::kReadPlaceTail;
    Held& held = listing.held;
    int& heldIndex = listing.heldIndex;
    // Each group of pictures, once the listing has passed it and it is pruned to what the
    // places want, is decoded at once on the cores the listing leaves idle, where the plan
    // made from the whole listing will want it as it stands: not where it runs on into the
    // next group, and of the key pictures alone only those the budget will let the plan keep,
    // as far as the part of the file listed tells. What the plan does not want is dropped
    // uncounted; a bounded share of the budget is so spent at most.
    std::unique_ptr<RunDecoder>& runs = listing.runs;
    // A caller that names the threads has the cores to itself.
    // One core is the listing's own: nothing could decode beside it.
    bool earlyOff = named || places.listOnly || cores < 2 || (budget.threads <= 0 && machineBusy());
    int earlySound = -1;
    int64_t earlyPixels = 0, lonesSeen = 0, windowPictures = 0, longestGroup = 0;
    const int64_t fileSize = f->pb ? avio_size(f->pb) : -1;
    const auto sendEarly = [&](const std::vector<Tally>& tallies, int64_t pos) {
        for (const Held::Closed& c : held.takeClosed()) {
            const AVCodecParameters* par = f->streams[heldIndex]->codecpar;
            const int64_t each = std::max<int64_t>(int64_t(std::max(par->width, 16)) * std::max(par->height, 16), 256);
            const int64_t length = c.last - c.first + 1;
            const std::vector<Listed>& listed = tallies[size_t(heldIndex)].pictures;
            const bool lone = length == 1 && size_t(c.first) < listed.size() && listed[size_t(c.first)].key;
            longestGroup = std::max(longestGroup, c.next - c.first);
            const int64_t lone_ = lone ? lonesSeen++ : -1;
            windowPictures += lone ? 0 : length;
            if (earlyOff || held.off() || c.last + 1 >= c.next || earlyPixels + length * each > budget.pixels / 2)
                continue;
            if (lone) {
                // The plan keeps every other key picture alone, again and again, while the
                // places outgrow the budget.
                const double listedShare = fileSize > 0 && pos > 0 ? double(pos) / double(fileSize) : 0;
                if (listedShare <= 0)
                    continue;
                int64_t left = int64_t(double(lonesSeen) / std::min(listedShare, 1.0));
                int64_t cost = windowPictures + longestGroup + left;
                int halvings = 0;
                while (cost > budget.pixels / each && left > 0 && halvings < 30) {
                    const int64_t keep = left == 1 ? 0 : (left + 1) / 2;
                    cost -= left - keep;
                    left = keep;
                    ++halvings;
                }
                if (left == 0 || lone_ % (int64_t(1) << halvings) != 0)
                    continue;
            }
            Held::Picture* p = held.stretch(c.first, c.last);
            if (!p)
                continue;
            if (!runs) {
                const AVStream* picture = f->streams[heldIndex];
                const Tally* heard = nullptr;
                for (const Tally& t : tallies)
                    if (t.index >= 0 && t.type == AVMEDIA_TYPE_AUDIO && (!heard || t.packets > heard->packets))
                        heard = &t;
                earlySound = heard ? heard->index : -1;
                if (avcodec_find_decoder(picture->codecpar->codec_id))
                    runs = std::make_unique<RunDecoder>(cores, picture, heard ? f->streams[heard->index] : nullptr,
                                                        budget.pixels, deadline);
                if (!runs || !runs->ready()) {
                    runs.reset();
                    earlyOff = true;
                    continue;
                }
                runs->keepCores(1);
            }
            auto run = std::make_unique<Run>();
            bool whole = true;
            for (int64_t k = c.first; whole && k <= c.last; ++k, ++p) {
                AVPacket* copy = av_packet_clone(p->packet);
                whole = copy != nullptr;
                if (!copy)
                    break;
                run->packets.push_back(copy);
                run->bytes += copy->size;
                ++run->pictures;
                if (k == c.last)
                    break;
                for (const AVPacket* a : p->after) {
                    if (a->stream_index != earlySound)
                        continue;
                    AVPacket* sound = av_packet_clone(a);
                    whole = whole && sound != nullptr;
                    if (sound)
                        run->packets.push_back(sound);
                }
            }
            if (!whole || run->bytes > VideoLimits::kReadMostRunBytes)
                continue;
            run->first = c.first;
            run->last = c.last;
            // Beside the listing and the key pictures, a long early run gains little from
            // more frame threads than two.
            run->share = 2;
            if (runs->addEarly(run))
                earlyPixels += length * each;
        }
    };
    std::vector<int64_t> placeBytes = places.bytes, placePictures = places.pictures;
    std::sort(placeBytes.begin(), placeBytes.end());
    std::sort(placePictures.begin(), placePictures.end());
    size_t nextByte = 0, nextPicture = 0;
    for (;;) {
        const int got = av_read_frame(f, pkt.get());
        if (got < 0) {
            if (got == AVERROR_EXIT || deadline.passed())
                return "";
            if (got != AVERROR_EOF && got != AVERROR(EAGAIN) && got != AVERROR_INVALIDDATA)
                ++r.errorLines;  // a read that failed inside the file is a complaint
            break;
        }
        const int index = pkt->stream_index;
        if (index >= 0 && index < kMostStreams && unsigned(index) < f->nb_streams) {
            if (streams.size() <= size_t(index))
                streams.resize(size_t(index) + 1);
            Tally& t = streams[size_t(index)];
            if (t.index < 0) {
                const AVStream* st = f->streams[index];
                t.index = index;
                t.type = (st->disposition & AV_DISPOSITION_ATTACHED_PIC) ? AVMEDIA_TYPE_ATTACHMENT
                                                                         : st->codecpar->codec_type;
                t.timeBase = st->time_base;
                t.amr = st->codecpar->codec_id == AV_CODEC_ID_AMR_NB || st->codecpar->codec_id == AV_CODEC_ID_AMR_WB;
            }
            const int64_t time = pkt->pts != AV_NOPTS_VALUE ? pkt->pts : pkt->dts;
            bool oddHere = false, listed = false;
            if (pkt->dts != AV_NOPTS_VALUE && t.lastDts != AV_NOPTS_VALUE) {
                const bool back = pkt->dts < t.lastDts, same = pkt->dts == t.lastDts;
                t.backwards += back;
                t.repeats += same;
                if ((back || same) && t.type == AVMEDIA_TYPE_VIDEO && t.odd.size() < size_t(VideoLimits::kReadMostPlaces)) {
                    t.odd.push_back(t.packets);
                    oddHere = true;
                }
            }
            if (pkt->dts != AV_NOPTS_VALUE)
                t.lastDts = pkt->dts;
            if (t.type == AVMEDIA_TYPE_VIDEO && listedPictures < VideoLimits::kReadMostListedPictures) {
                ++listedPictures;
                t.pictures.push_back({time != AV_NOPTS_VALUE ? time : std::numeric_limits<int64_t>::min(), pkt->pos,
                                      (pkt->flags & AV_PKT_FLAG_KEY) != 0});
                listed = true;
            }
            ++t.packets;
            if (time != AV_NOPTS_VALUE) {
                const int64_t duration = std::max<int64_t>(pkt->duration, 0);
                t.durations += duration;
                t.timed += duration > 0;
                if (t.first == AV_NOPTS_VALUE || time < t.first)
                    t.first = time;
                if (t.lastEnd == AV_NOPTS_VALUE || time + duration > t.lastEnd)
                    t.lastEnd = time + duration;
                const double at = t.seconds(time);
                t.start = std::min(t.start, pkt->dts != AV_NOPTS_VALUE ? std::min(at, t.seconds(pkt->dts)) : at);
                t.end = std::max(t.end, t.seconds(time + duration));
            }
            // A listing alone decodes nothing: it keeps no packets.
            if (listed && heldIndex < 0 && !places.listOnly) {
                heldIndex = index;
                const AVCodecParameters* par = f->streams[index]->codecpar;
                const int64_t each = std::max<int64_t>(int64_t(std::max(par->width, 16)) * std::max(par->height, 16), 256);
                held.keepWhole(named ? 0 : budget.pixels / each);
            }
            if (listed && index == heldIndex) {
                const int64_t k = int64_t(t.pictures.size()) - 1;
                const int64_t pos = pkt->pos;
                held.addPicture(k, t.pictures.back().key, pkt.get());
                if (!named && k == 0)
                    held.mark(VideoLimits::kReadOpeningPictures - 1);
                if (!named && oddHere)
                    held.mark(k + tail);
                for (; nextByte < placeBytes.size() && pos >= 0 && placeBytes[nextByte] <= pos; ++nextByte)
                    held.mark(k + tail);
                for (; nextPicture < placePictures.size() && placePictures[nextPicture] <= k; ++nextPicture)
                    held.mark(k + tail);
                const double at = time != AV_NOPTS_VALUE ? t.seconds(time) : std::numeric_limits<double>::quiet_NaN();
                for (const auto& [from, to] : places.spans)
                    if (at >= from && at <= to)
                        held.mark(k);
                sendEarly(streams, pos);
            } else if (t.type == AVMEDIA_TYPE_AUDIO && heldIndex >= 0) {
                held.addSound(pkt.get());
            }
        }
        av_packet_unref(pkt.get());
    }
    // The picture and the sound stream are those of each kind with the most packets: a cover
    // picture is none, and a stream a damaged stretch brought into being holds few.
    const auto most = [&](AVMediaType type) {
        Tally* found = nullptr;
        for (Tally& t : streams)
            if (t.index >= 0 && t.type == type && (!found || t.packets > found->packets))
                found = &t;
        return found;
    };
    if (Tally* t = most(AVMEDIA_TYPE_VIDEO))
        listing.video = std::move(*t);
    if (Tally* t = most(AVMEDIA_TYPE_AUDIO))
        listing.sound = std::move(*t);
    const Tally& video = listing.video;
    const Tally& sound = listing.sound;
    if (video.index >= 0) {
        const AVStream* st = f->streams[video.index];
        r.videoCodec = QString::fromLatin1(avcodec_get_name(st->codecpar->codec_id));
        r.width = st->codecpar->width;
        r.height = st->codecpar->height;
    }
    double start = std::numeric_limits<double>::infinity(), end = -start;
    for (const Tally* t : {static_cast<const Tally*>(&video), &sound}) {
        r.backwards += t->backwards;
        r.repeats += t->repeats;
        start = std::min(start, t->start);
        end = std::max(end, t->end);
    }
    if (end < start)
        start = end = 0;
    r.start = start;
    r.end = end;
    r.counts.pictures = r.counts.soundFrames = 0;
    for (const Tally* t : {static_cast<const Tally*>(&video), &sound}) {
        if (t->index < 0 || t->packets == 0)
            continue;
        // The packets' own lengths (of those that state one), else the span their times cover.
        const int64_t span = t->durations > 0 ? t->durations : t->lastEnd - t->first;
        const double each = t->durations > 0 ? t->seconds(t->durations) / double(t->timed)
                            : span > 0       ? t->seconds(span) / double(t->packets)
                                             : 0;
        const double first = t->first != AV_NOPTS_VALUE ? t->seconds(t->first) : 0;
        // A last packet that states no length plays one packet's time.
        const double last = t->lastEnd != AV_NOPTS_VALUE ? t->seconds(t->lastEnd) + (t->durations > 0 ? 0 : each) : 0;
        if (t == &video) {
            r.counts.pictures = t->packets;
            r.counts.pictureSeconds = each;
            r.counts.pictureStart = first;
            r.counts.pictureEnd = last;
        } else if (t->amr) {
            // As a damaged file's index counts it, however many frames a packet holds.
            constexpr double kAmrFrameSeconds = 0.02;
            r.counts.soundFrames = span > 0 ? int64_t(t->seconds(span) / kAmrFrameSeconds + 0.5) : t->packets;
            r.counts.soundFrameSeconds = kAmrFrameSeconds;
            r.counts.soundStart = first;
            r.counts.soundEnd = last;
        } else {
            r.counts.soundFrames = t->packets;
            r.counts.soundFrameSeconds = each;
            r.counts.soundStart = first;
            r.counts.soundEnd = last;
        }
    }
    return nullptr;
}

// The plan: the places to decode, each a window from the key picture before it, merged,
// beside each key picture alone, cut to the pixel budget; the stretches they cover go to
// r.spans. Whether the container's key pictures are believed goes to r.keysTold; where they
// are not, the pictures are read from the first on.
std::vector<Window> planPlaces(Listing& listing, const AVStream* st, const ReadPlaces& places,
                               const ReadBudget& budget, MediaReading& r) {
    const Tally& video = listing.video;
    std::vector<Listed>& pictures = listing.video.pictures;
    const std::vector<int64_t>& oddPictures = video.odd;
    const int64_t n = int64_t(pictures.size());
    const bool named = places.onlyNamed;
    const int64_t tail = VideoLimits::kReadPlaceTail;
    // A container that marks most pictures of a codec that predicts them as key pictures
    // (an MP4 without a sync table marks every one) tells nothing of where a decoder may
    // start: the pictures are read from the first on.
    const AVCodecDescriptor* codec = avcodec_descriptor_get(st->codecpar->codec_id);
    const bool intraOnly = codec && (codec->props & AV_CODEC_PROP_INTRA_ONLY);
    int64_t marked = 0;
    for (const Listed& p : pictures)
        marked += p.key;
    r.keysTold = intraOnly || n <= 2 || marked * 2 <= n;
    if (!r.keysTold)
        for (int64_t k = 0; k < n; ++k)
            pictures[size_t(k)].key = k == 0;
    std::vector<int64_t> keys;
    for (int64_t k = 0; k < n; ++k)
        if (pictures[size_t(k)].key)
            keys.push_back(k);
    const auto keyBefore = [&](int64_t k) {
        const auto it = std::upper_bound(keys.begin(), keys.end(), k);
        return it == keys.begin() ? int64_t(0) : *(it - 1);
    };
    std::vector<Window> windows;
    const auto place = [&](int64_t k, int64_t past) {
        if (k < 0 || k >= n || windows.size() >= size_t(VideoLimits::kReadMostPlaces))
            return;
        windows.push_back({keyBefore(k), std::min(n - 1, k + past), false});
    };
    const auto seconds = [&](int64_t k) {
        const int64_t t = pictures[size_t(k)].time;
        return t == std::numeric_limits<int64_t>::min() ? std::numeric_limits<double>::quiet_NaN() : video.seconds(t);
    };
    // A stream that states no picture size (the library found none where it looked) is sized
    // by its first key picture, decoded alone: planned as tiny pictures, the places would
    // outgrow the budget, which the opening would spend before the end was reached.
    int planWidth = r.width, planHeight = r.height;
    if ((planWidth <= 0 || planHeight <= 0) && !keys.empty() && video.index == listing.heldIndex)
        if (const Held::Picture* p = listing.held.stretch(keys.front(), keys.front()); p && p->packet)
            sizeByPicture(st, p->packet, &planWidth, &planHeight);
    const int64_t statedPixels =
        std::max<int64_t>(int64_t(std::max(planWidth, 16)) * std::max(planHeight, 16), 256);
    // A file whose every picture fits the budget is decoded whole, as a player meets it.
    if (!named && n <= budget.pixels / statedPixels)
        windows.push_back({0, n - 1, false});
    if (!named) {
        place(0, VideoLimits::kReadOpeningPictures - 1);
        place(n - 1, 0);
    }
    if (!places.bytes.empty()) {
        std::vector<std::pair<int64_t, int64_t>> byPos;  // position, picture
        for (int64_t k = 0; k < n; ++k)
            if (pictures[size_t(k)].pos >= 0)
                byPos.push_back({pictures[size_t(k)].pos, k});
        std::sort(byPos.begin(), byPos.end());
        for (const int64_t at : places.bytes) {
            const auto it = std::lower_bound(byPos.begin(), byPos.end(), std::make_pair(at, int64_t(-1)));
            place(it == byPos.end() ? n - 1 : it->second, tail);
        }
    }
    for (const int64_t k : places.pictures)
        place(std::min(k, n - 1), tail);
    for (const auto& [from, to] : places.spans) {
        int64_t first = -1, last = -1;
        for (int64_t k = 0; k < n; ++k) {
            const double at = seconds(k);
            if (!(at >= from && at <= to))
                continue;
            first = first < 0 ? k : std::min(first, k);
            last = std::max(last, k);
        }
        if (first >= 0 && windows.size() < size_t(VideoLimits::kReadMostPlaces))
            windows.push_back({keyBefore(first), last, false});
    }
    if (!named)
        for (const int64_t k : oddPictures)
            place(k, tail);
    // Overlapping windows are one.
    std::sort(windows.begin(), windows.end(), [](const Window& a, const Window& b) { return a.first < b.first; });
    std::vector<Window> merged;
    for (const Window& w : windows) {
        if (!merged.empty() && w.first <= merged.back().last + 1)
            merged.back().last = std::max(merged.back().last, w.last);
        else
            merged.push_back(w);
    }
    // Each key picture outside them on its own: a damaged one anywhere shows.
    if (!places.onlyNamed) {
        std::vector<Window> all;
        size_t m = 0;
        for (const int64_t k : keys) {
            while (m < merged.size() && merged[m].last < k)
                all.push_back(merged[m++]);
            if (m < merged.size() && merged[m].first <= k)
                continue;
            all.push_back({k, k, true});
        }
        all.insert(all.end(), merged.begin() + std::ptrdiff_t(m), merged.end());
        merged.swap(all);
    }
    // The budget spread over the places: when the pictures as the stream states them would
    // cost more, every other key picture goes first, then windows are cut to their share.
    const auto cost = [&] {
        int64_t c = 0;
        for (const Window& w : merged)
            c += (w.last - w.first + 1) * statedPixels;
        return c;
    };
    while (cost() > budget.pixels) {
        const size_t lone = size_t(std::count_if(merged.begin(), merged.end(), [](const Window& w) { return w.keyOnly; }));
        if (lone == 0)
            break;
        std::vector<Window> thinned;
        size_t seen = 0;
        for (const Window& w : merged)
            if (!w.keyOnly || seen++ % 2 == 0)
                thinned.push_back(w);
        if (lone == 1)
            thinned.erase(std::remove_if(thinned.begin(), thinned.end(), [](const Window& w) { return w.keyOnly; }),
                          thinned.end());
        merged.swap(thinned);
    }
    if (cost() > budget.pixels && !merged.empty()) {
        const int64_t share = std::max<int64_t>(budget.pixels / int64_t(merged.size()) / statedPixels, 1);
        for (Window& w : merged)
            w.last = std::min(w.last, w.first + share - 1);
    }
    // The stretches read, on the time line: one that holds the first or the last picture runs
    // on to that end of any other file set beside this one, whose own head or tail may be
    // what this one mended.
    constexpr double kEver = std::numeric_limits<double>::max();
    for (const Window& w : merged) {
        const double a = seconds(w.first), b = seconds(w.last);
        if (!std::isnan(a) && !std::isnan(b))
            r.spans.push_back({w.first == 0 ? -kEver : std::min(a, b), w.last == n - 1 ? kEver : std::max(a, b)});
    }
    return merged;
}

// The decode of the plan's windows: each is cut into runs from a key picture, and the runs
// are decoded side by side, each by decoders of its own, into r's decode tallies. The
// packets come from what the listing kept, else from a second reading of the file. Null
// when it ended; else why not ("": the deadline or the stop came first).
const char* decodePlaces(AVFormatContext* f, const QByteArray& name, Listing& listing,
                         const std::vector<Window>& merged, const ReadBudget& budget, int cores,
                         Deadline& deadline, MediaReading& r) {
    const Tally& video = listing.video;
    const Tally& sound = listing.sound;
    const std::vector<Listed>& pictures = video.pictures;
    Held& held = listing.held;
    const int heldIndex = listing.heldIndex;
    std::unique_ptr<RunDecoder>& runs = listing.runs;
    if (!avcodec_find_decoder(f->streams[video.index]->codecpar->codec_id))
        return "no decoder for its pictures";
    std::vector<Held::Picture*> kept(merged.size(), nullptr);
    bool fromHeld = video.index == heldIndex && !held.off();
    for (size_t i = 0; fromHeld && i < merged.size(); ++i)
        fromHeld = (kept[i] = held.stretch(merged[i].first, merged[i].last)) != nullptr;
    // The early runs count only for the streams the listing ended with, decoded as it
    // now describes them.
    const AVStream* const soundStream = sound.index >= 0 ? f->streams[sound.index] : nullptr;
    if (runs)
        runs->keepCores(-1);
    if (runs && !(fromHeld && r.keysTold && runs->decodes(f->streams[video.index], soundStream)))
        runs.reset();
    if (!runs)
        runs = std::make_unique<RunDecoder>(cores, f->streams[video.index], soundStream, budget.pixels, deadline);
    if (!runs->ready())
        return "the library failed";
    size_t w = 0;
    std::unique_ptr<Run> run;
    bool failed = false;
    // A run held whole before its decode is bounded: one that grows past it ends its window
    // there.
    if (fromHeld) {
        std::vector<std::unique_ptr<Run>> ready;
        for (; w < merged.size() && !deadline.passed(); ++w) {
            const Window& win = merged[w];
            Held::Picture* p = kept[w];
            for (int64_t k = win.first; k <= win.last; ++k, ++p) {
                if (run && pictures[size_t(k)].key)
                    ready.push_back(std::move(run));
                if (!run) {
                    run = std::make_unique<Run>();
                    run->first = k;
                }
                run->last = k;
                run->bytes += p->packet->size;
                run->packets.push_back(std::exchange(p->packet, nullptr));
                ++run->pictures;
                if (k == win.last || run->bytes > VideoLimits::kReadMostRunBytes)
                    break;
                for (AVPacket*& s : p->after)
                    if (s->stream_index == sound.index)
                        run->packets.push_back(std::exchange(s, nullptr));
            }
            ready.push_back(std::move(run));
        }
        // The longest runs first: their pictures wait on each other, so they set the
        // reading's end, while lone key pictures fill the cores around them.
        std::stable_sort(ready.begin(), ready.end(),
                         [](const std::unique_ptr<Run>& a, const std::unique_ptr<Run>& b) {
                             return a->pictures > b->pictures;
                         });
        // Those decoded early are counted as they are; the rest stop.
        std::vector<std::pair<int64_t, int64_t>> wanted;
        std::vector<bool> early(ready.size(), false);
        for (size_t i = 0; i < ready.size(); ++i) {
            early[i] = runs->hasEarly(ready[i]->first, ready[i]->last, ready[i]->packets.size());
            if (early[i])
                wanted.push_back({ready[i]->first, ready[i]->last});
        }
        runs->keepEarly(wanted);
        // Each run left may take the share of the cores its pictures are of all those left.
        int64_t all = 0;
        for (size_t i = 0; i < ready.size(); ++i)
            all += early[i] ? 0 : ready[i]->pictures;
        for (std::unique_ptr<Run>& each : ready)
            each->share =
                int(std::max<int64_t>(1, (int64_t(cores) * each->pictures + all / 2) / std::max<int64_t>(all, 1)));
        for (size_t i = 0; i < ready.size(); ++i) {
            if (runs->spent() || deadline.passed())
                break;
            if (!early[i])
                runs->add(std::move(ready[i]));
        }
        for (size_t i = 0; i < ready.size(); ++i) {
            if (!early[i] || runs->takeEarly(ready[i]->first, ready[i]->last, ready[i]->packets.size()))
                continue;
            if (runs->spent() || deadline.passed())
                break;
            runs->add(std::move(ready[i]));
        }
        // An early run the plan kept by its pictures but took with other packets is no
        // run of the plan's: it stops rather than hold the reading to its end.
        runs->dropEarly();
    } else {
        // The second reading's demuxer says again what the listing heard.
        Complaints again;
        const RouteComplaints routeAgain(&again);
        // Opened as the listing was (a demuxer reads its packets otherwise when its streams
        // were not probed), so it numbers and cuts them the same way.
        int error = 0;
        Format g = openFormat(name, again, deadline, &error);
        Packet pkt(av_packet_alloc());
        if (!g || !pkt)
            return "the library failed";
        probeStreams(g.get());
        int64_t k = -1;
        const auto ref = [&]() -> bool {
            AVPacket* copy = av_packet_clone(pkt.get());
            if (!copy)
                return false;
            run->packets.push_back(copy);
            run->bytes += copy->size;
            return true;
        };
        while (w < merged.size() && !runs->spent()) {
            if (deadline.passed())
                break;
            const int got = av_read_frame(g.get(), pkt.get());
            if (got < 0)
                break;
            if (pkt->stream_index == video.index) {
                ++k;
                const Window& win = merged[w];
                if (k >= win.first && k <= win.last) {
                    if (run && pictures[size_t(k)].key)
                        runs->add(std::move(run));
                    if (!run)
                        run = std::make_unique<Run>();
                    failed = failed || !ref();
                    ++run->pictures;
                    if (k == win.last || run->bytes > VideoLimits::kReadMostRunBytes) {
                        runs->add(std::move(run));
                        ++w;
                    }
                }
            } else if (pkt->stream_index == sound.index && run) {
                failed = failed || !ref();
            }
            av_packet_unref(pkt.get());
        }
    }
    if (run)
        runs->add(std::move(run));
    runs->finish();
    if (failed)
        return "the library failed";
    if (deadline.passed())
        return "";
    const RunDecoder::Tally t = runs->tally();
    r.picturesRead = t.picturesRead;
    r.picturesDecoded = t.picturesDecoded;
    r.soundsRead = t.soundsRead;
    r.soundsDecoded = t.soundsDecoded;
    r.pixels = t.pixels;
    r.cleanPlaces = t.cleanPlaces;
    r.errorLines += t.errorLines;
    return nullptr;
}

}  // namespace

ReadBudget defaultReadBudget() { return {VideoLimits::kReadPixels, VideoLimits::kReadWallMs, 0}; }

MediaReading readMedia(const QString& path, const ReadPlaces& places) {
    return readMedia(path, places, defaultReadBudget());
}

MediaReading readMedia(const QString& path, const ReadPlaces& places, const ReadBudget& budget) {
    installComplaintCounter();
    MediaReading r;
    Complaints complaints;
    const RouteComplaints route(&complaints);
    Deadline deadline{Clock::now() + std::chrono::milliseconds(budget.wallMs)};
    const auto unfinished = [&](const char* why) {
        r.read = MediaReading::Read::Unfinished;
        r.why = QString::fromLatin1(stopFlag ? "stopped" : deadline.passed() ? "out of time" : why);
        return r;
    };
    const QByteArray name = QFile::encodeName(path);
    if (name.isEmpty() || !QFile::exists(path)) {
        r.read = MediaReading::Read::Unreadable;
        return r;
    }

    // --- The listing: every packet of the whole file, once.
    int error = 0;
    Format f = openFormat(name, complaints, deadline, &error);
    if (!f) {
        if (error == AVERROR(ENOMEM) || error == AVERROR_EXIT || deadline.passed())
            return unfinished("the library failed");
        r.read = MediaReading::Read::Unreadable;
        return r;
    }
    probeStreams(f.get());
    if (deadline.passed())
        return unfinished("");
    if (f->duration != AV_NOPTS_VALUE && f->duration > 0)
        r.stated = double(f->duration) / AV_TIME_BASE;
    if (places.keyPicturesOnly) {
        tryKeyPictures(f.get(), budget.pixels, deadline, r);
        return deadline.passed() ? unfinished("") : r;
    }

    const int cores = budget.threads > 0 ? budget.threads : defaultThreads();
    Listing listing;
    if (const char* why = listPackets(f.get(), places, budget, cores, deadline, listing, r))
        return unfinished(why);
    const int64_t listingComplaints = complaints.lines.load();
    if (places.listOnly) {
        r.errorLines += listingComplaints;
        r.read = MediaReading::Read::Done;
        return r;
    }
    // Pictures that name no codec the library knows no player shows: the file is refused as
    // a player refuses it, not left unread.
    if (!listing.video.pictures.empty() && f->streams[listing.video.index]->codecpar->codec_id == AV_CODEC_ID_NONE) {
        r.read = MediaReading::Read::Unreadable;
        r.why = QStringLiteral("its pictures name no codec a player knows");
        return r;
    }
    // The listing's context stays open: its streams, read to the end, describe them best.
    if (listing.video.pictures.empty()) {
        const Tally& sound = listing.sound;
        if (sound.index >= 0 && !places.onlyNamed) {
            // The second reading's demuxer says again what the listing heard.
            Complaints again;
            const RouteComplaints routeAgain(&again);
            Format g = openFormat(name, again, deadline, &error);
            if (g)
                probeStreams(g.get());
            if (!g || !decodeSoundAlone(g.get(), f->streams[sound.index], complaints, deadline, r))
                return unfinished("the library failed");
        }
        r.errorLines += complaints.lines.load();
        r.read = MediaReading::Read::Done;
        return r;
    }
    const std::vector<Window> plan = planPlaces(listing, f->streams[listing.video.index], places, budget, r);
    if (const char* why = decodePlaces(f.get(), name, listing, plan, budget, cores, deadline, r))
        return unfinished(why);
    r.errorLines += listingComplaints;
    r.read = MediaReading::Read::Done;
    return r;
}
