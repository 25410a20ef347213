/*
 * Supplies the callbacks through which libjpeg reads from a ByteReader, writes to an OutputFile
 * and reports trouble, and ties them together in Job. A Job opens its input and prepares the error
 * handlers first; start and startOutput then create the decompressor and compressor and attach
 * their buffers. Errors are logged and jump to err.jump, so that jump must be set before start.
 * Warnings let the decode go on, but the first ones leave notes in ErrorManager about where the
 * data went wrong. The job ends through closeOutput, or through the destructor, which drops an
 * unfinished output.
 */
#include "photo/engine/libjpeg_glue.h"

#include "photo/engine/decoder_log.h"
#include "photo/state/jpeg_limits.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstring>

#include <jerror.h>

namespace jpegglue {

int64_t wholeFrameBudget(int64_t fileSize) {
    // The two limits meet at a 1 MiB file: a 2 MiB file gets 128 MiB, and a negative size counts
    // as zero.
    return std::max<int64_t>(PhotoLimits::kBaseFrameBytes, PhotoLimits::kFrameBytesPerByte * std::max<int64_t>(fileSize, 0));
}

void capWholeFrameMemory(j_common_ptr cinfo, int64_t fileSize) {
    cinfo->mem->max_memory_to_use = long(wholeFrameBudget(fileSize));
}

void keepHeaderSegments(j_decompress_ptr cinfo) {
    // Each is at most a segment's length, and only segments the file holds are kept.
    jpeg_save_markers(cinfo, JPEG_COM, 0xFFFF);
    for (int m = 0; m < 16; ++m)
        jpeg_save_markers(cinfo, JPEG_APP0 + m, 0xFFFF);
}

void writeKeptSegments(j_decompress_ptr cinfo, j_compress_ptr dinfo) {
    for (jpeg_saved_marker_ptr m = cinfo->marker_list; m; m = m->next) {
        auto startsWith = [m](const char* id, unsigned n) {
            return m->data_length >= n && std::memcmp(m->data, id, n) == 0;
        };
        // Five bytes take in the zero that ends the JFIF identifier. An APP0 segment with another
        // identifier, such as JFXX, is still copied.
        if (dinfo->write_JFIF_header && m->marker == JPEG_APP0 && startsWith("JFIF", 5))
            continue;
        if (dinfo->write_Adobe_marker && m->marker == JPEG_APP0 + 14 && startsWith("Adobe", 5))
            continue;
        jpeg_write_marker(dinfo, m->marker, m->data, m->data_length);
    }
}

namespace {

constexpr int kLoggedWarnings = 3;  // per file: the first few say what went wrong

bool endsTheData(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor)
        return false;
    const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
    // Tells data that ran out from data that is damaged: meeting an end-of-image marker counts as
    // an end, while meeting another marker, such as a restart out of turn, does not.
    switch (cinfo->err->msg_code) {
    case JWRN_JPEG_EOF:
        return true;
    case JWRN_HIT_MARKER:
        return d->unread_marker == JPEG_EOI;
    case JWRN_MUST_RESYNC:
        return cinfo->err->msg_parm.i[0] == JPEG_EOI;
    default:
        return false;
    }
}

void logMessage(j_common_ptr cinfo) {
    char text[JMSG_LENGTH_MAX];
    (*cinfo->err->format_message)(cinfo, text);
    // The cast holds because pub is the first member of ErrorManager; Source and Destination are
    // recovered from their pub in the same way, so it must stay first.
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    decoderlog::write(err->name + QStringLiteral(": ") + QString::fromLocal8Bit(text));
}

[[noreturn]] void onError(j_common_ptr cinfo) {
    logMessage(cinfo);
    // libjpeg does not expect error_exit to return, so the message has to be logged before the
    // jump.
    std::longjmp(reinterpret_cast<ErrorManager*>(cinfo->err)->jump, 1);
}

void onMessage(j_common_ptr cinfo, int level) {
    // libjpeg passes -1 for a warning and 0 or more for trace messages.
    if (level >= 0)
        return;  // trace output
    auto* err = reinterpret_cast<ErrorManager*>(cinfo->err);
    // Only the first end is noted, so a later one cannot overwrite the row. With input_iMCU_row at
    // 12, rows 0 to 11 were read before the data ended.
    if (!err->endedEarly && endsTheData(cinfo)) {
        const auto* d = reinterpret_cast<j_decompress_ptr>(cinfo);
        err->endedEarly = true;
        err->endedInAllComponents = d->comps_in_scan == d->num_components;
        err->rowsBeforeEnd = d->input_iMCU_row;
    }
    // Relies on the counter still being 0 here, so this must come before the increment below. A
    // file that ran out sets both flags; an early end-of-image marker sets only endBeforeAnyFault.
    if (err->warnings == 0 && cinfo->is_decompressor) {
        err->firstWarningRow = reinterpret_cast<j_decompress_ptr>(cinfo)->input_iMCU_row;
        err->cutBeforeAnyFault = cinfo->err->msg_code == JWRN_JPEG_EOF;
        err->endBeforeAnyFault = endsTheData(cinfo);
    }
    if (err->warnings++ < kLoggedWarnings)
        logMessage(cinfo);
}

// Nothing to prepare: attachSource leaves the buffer empty, so libjpeg's first read calls
// fillInput.
void initSource(j_decompress_ptr) {}

boolean fillInput(j_decompress_ptr cinfo) {
    auto* src = reinterpret_cast<Source*>(cinfo->src);
    const int64_t n = std::min<int64_t>(int64_t(src->buf.size()), src->in->remaining(src->pos));
    if (n <= 0) {
        // As libjpeg's own readers do: the data ended early, which is a warning, and a
        // fake end of image lets the decoder finish.
        WARNMS(cinfo, JWRN_JPEG_EOF);
        src->buf[0] = 0xFF;
        src->buf[1] = JPEG_EOI;
        src->pub.next_input_byte = src->buf.data();
        src->pub.bytes_in_buffer = 2;
        return TRUE;
    }
    src->in->readAt(src->pos, src->buf.data(), size_t(n));
    // pos runs ahead of libjpeg by what is still in the buffer, which Source::position() takes off
    // again.
    src->pos += n;
    src->pub.next_input_byte = src->buf.data();
    src->pub.bytes_in_buffer = size_t(n);
    // TRUE promises that bytes are ready; FALSE would suspend the decoder.
    return TRUE;
}

void skipInput(j_decompress_ptr cinfo, long count) {
    auto* src = reinterpret_cast<Source*>(cinfo->src);
    if (count <= 0)
        return;
    if (size_t(count) <= src->pub.bytes_in_buffer) {
        src->pub.next_input_byte += count;
        src->pub.bytes_in_buffer -= size_t(count);
        return;
    }
    // The buffered bytes are already counted in pos. With pos 1000, 200 bytes buffered and a skip
    // of 500, libjpeg stands at 800 and must go on at 1300, which is 1000 + 500 - 200.
    src->pos += count - long(src->pub.bytes_in_buffer);
    src->pub.bytes_in_buffer = 0;
}

void termSource(j_decompress_ptr) {}

void initDestination(j_compress_ptr cinfo) {
    auto* dst = reinterpret_cast<Destination*>(cinfo->dest);
    dst->pub.next_output_byte = dst->buf.data();
    dst->pub.free_in_buffer = dst->buf.size();
}

boolean emptyOutput(j_compress_ptr cinfo) {
    auto* dst = reinterpret_cast<Destination*>(cinfo->dest);
    // The whole buffer is written without looking at free_in_buffer, which libjpeg does not keep
    // current when it makes this call.
    if (!dst->out->write(dst->buf.data(), dst->buf.size()))
        ERREXIT(cinfo, JERR_FILE_WRITE);
    initDestination(cinfo);
    return TRUE;
}

void termDestination(j_compress_ptr cinfo) {
    auto* dst = reinterpret_cast<Destination*>(cinfo->dest);
    // Here the count is current, and only the filled part of the last piece goes out.
    if (!dst->out->write(dst->buf.data(), dst->buf.size() - dst->pub.free_in_buffer))
        ERREXIT(cinfo, JERR_FILE_WRITE);
}

// libjpeg calls this progress monitor as it works, which bounds the time a file with endless scans
// can take. error_exit leads to onError, so the decode does not resume.
void limitScans(j_common_ptr cinfo) {
    if (!cinfo->is_decompressor)
        return;
    const int scan = reinterpret_cast<j_decompress_ptr>(cinfo)->input_scan_number;
    if (scan > PhotoLimits::kMaxScans) {
        cinfo->err->msg_code = JERR_BAD_SCAN_SCRIPT;
        cinfo->err->msg_parm.i[0] = scan;
        (*cinfo->err->error_exit)(cinfo);
    }
}

}  // namespace

void prepareErrors(ErrorManager& err, const QString& path) {
    // Fills the whole table with libjpeg's defaults, so the engine's handlers must be set after
    // it.
    jpeg_std_error(&err.pub);
    err.pub.error_exit = onError;
    err.pub.emit_message = onMessage;
    err.pub.output_message = logMessage;
    err.name = QFileInfo(path).fileName();
}

// Keeps pointers to src and in, so both must outlive the decompressor's use of them.
void attachSource(j_decompress_ptr cinfo, Source& src, ByteReader& in) {
    src.in = &in;
    src.buf.resize(kReadPiece);
    src.pub.init_source = initSource;
    src.pub.fill_input_buffer = fillInput;
    src.pub.skip_input_data = skipInput;
    src.pub.resync_to_restart = jpeg_resync_to_restart;
    src.pub.term_source = termSource;
    src.pub.bytes_in_buffer = 0;
    src.pub.next_input_byte = nullptr;
    cinfo->src = &src.pub;
    src.progress.progress_monitor = limitScans;
    cinfo->progress = &src.progress;
}

void attachDestination(j_compress_ptr cinfo, Destination& dst, OutputFile& out) {
    dst.out = &out;
    dst.buf.resize(kReadPiece);
    dst.pub.init_destination = initDestination;
    dst.pub.empty_output_buffer = emptyOutput;
    dst.pub.term_destination = termDestination;
    cinfo->dest = &dst.pub;
}

// An empty file counts as not opened. The error handlers are set even then, and before either
// libjpeg struct is created, because creation can already report an error.
Job::Job(const QString& path, size_t window) {
    opened_ = in_.open(path, window) && in_.size() > 0;
    prepareErrors(err, path);
    cinfo.err = &err.pub;
    dinfo.err = &err.pub;
}

Job::~Job() {
    if (compressing_)
        jpeg_destroy_compress(&dinfo);
    if (decompressing_)
        jpeg_destroy_decompress(&cinfo);
    // Still open means closeOutput was not reached. The file is closed before it is removed.
    if (out_.isOpen()) {
        out_.close();
        QFile::remove(outPath_);
    }
}

void Job::start() {
    // Set before the creation, which may itself jump out; destroying a struct that is still zeroed
    // does no harm.
    decompressing_ = true;
    jpeg_create_decompress(&cinfo);
    // The cap and the source have to follow the creation, which sets up cinfo.mem and clears the
    // other fields except err and client_data.
    capWholeFrameMemory(reinterpret_cast<j_common_ptr>(&cinfo), in_.size());
    attachSource(&cinfo, src_, in_);
}

bool Job::startOutput(const QString& outPath) {
    if (!out_.open(outPath))
        return false;
    outPath_ = outPath;
    // Set only once the file is open, so a failed open leaves the destructor no compressor to
    // destroy.
    compressing_ = true;
    jpeg_create_compress(&dinfo);
    attachDestination(&dinfo, dst_, out_);
    return true;
}

bool Job::closeOutput() {
    // The compression must be finished by now, since destroying the compressor does not write out
    // what is still in its buffer. Clearing the flags keeps the destructor from destroying either
    // end again.
    jpeg_destroy_compress(&dinfo);
    compressing_ = false;
    jpeg_destroy_decompress(&cinfo);
    decompressing_ = false;
    return out_.close();
}

}  // namespace jpegglue
