#pragma once
// libjpeg's ends tied to the engine's own: files read through ByteReader and written
// through OutputFile a piece at a time, errors that jump back to the caller, and warnings
// counted and sent to the run log, never to the terminal.
#include "common/byte_reader.h"
#include "common/output_file.h"
#include "photo/state/jpeg_limits.h"

#include <QString>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>

namespace jpegglue {

constexpr size_t kReadPiece = PhotoLimits::kChunk;

// libjpeg keeps a whole frame's coefficients where a scan is progressive and where a scan
// is read as coefficients. A damaged or hostile frame header may claim a frame that its
// bytes could never fill, so that memory is capped by the file's size (64 MiB, or 64 bytes
// per byte of a larger file); without a backing store, libjpeg then stops with an error
// instead of allocating past the cap.
int64_t wholeFrameBudget(int64_t fileSize);
void capWholeFrameMemory(j_common_ptr cinfo, int64_t fileSize);

struct ErrorManager {
    jpeg_error_mgr pub;
    std::jmp_buf jump;
    int warnings = 0;
    QString name;
    // The scan's data ended (the file's end, or its end-of-image marker) before its last
    // row: the rows above the one being read then are whole.
    bool endedEarly = false;
    bool endedInAllComponents = false;  // in a scan that holds every component
    JDIMENSION rowsBeforeEnd = 0;       // iMCU rows
    bool cutBeforeAnyFault = false;     // the first warning: the file ended inside the data
    bool endBeforeAnyFault = false;     // the first warning: the data ended (file or end of image)
    // The iMCU row being read at the first warning: the rows above it decoded cleanly.
    JDIMENSION firstWarningRow = 0;
};

// The file is read through the engine's reader, a piece at a time, and a decode ends with
// an error at a scan past PhotoLimits::kMaxScans.
struct Source {
    jpeg_source_mgr pub;
    ByteReader* in;
    int64_t pos = 0;
    std::vector<JOCTET> buf;
    // Stops the decode at the scan after PhotoLimits::kMaxScans.
    jpeg_progress_mgr progress{};
    // The file position of the next byte libjpeg will take.
    int64_t position() const { return pos - int64_t(pub.bytes_in_buffer); }
};

// The re-encoded file goes out through the engine's writer, a piece at a time.
struct Destination {
    jpeg_destination_mgr pub;
    OutputFile* out;
    std::vector<JOCTET> buf;
};

// A re-encoding keeps what the source's header carries beyond the picture (Exif, colour
// profile, XMP, comments): its application and comment segments are kept as the header is
// read (call before jpeg_read_header) and written behind the new file's own header (call
// after jpeg_write_coefficients). The JFIF and Adobe segments libjpeg writes itself are not
// written twice.
void keepHeaderSegments(j_decompress_ptr cinfo);
void writeKeptSegments(j_decompress_ptr cinfo, j_compress_ptr dinfo);

// Errors jump to err.jump; messages are logged under the file name of path.
void prepareErrors(ErrorManager& err, const QString& path);
void attachSource(j_decompress_ptr cinfo, Source& src, ByteReader& in);
void attachDestination(j_compress_ptr cinfo, Destination& dst, OutputFile& out);

// One run of libjpeg over a file: the decompressor reading it through the engine's reader
// and, for a re-encoding, the compressor writing the output, with their clean-up in one
// place. libjpeg reports an error by jumping back to the caller, so the caller makes the
// job, sets the jump, and only then starts it:
//
//     Job job(path);
//     if (!job.opened())
//         return ...;
//     if (setjmp(job.err.jump))
//         return ...;  // the job, going out of scope, cleans up
//     job.start();
//
// Whatever was started is destroyed with the job, and an output it did not close is
// removed: it is ours, and incomplete.
class Job {
public:
    // Opens path, read a window of `window` bytes at a time; errors are logged under its
    // file name.
    explicit Job(const QString& path, size_t window = kReadPiece);
    ~Job();
    Job(const Job&) = delete;
    Job& operator=(const Job&) = delete;

    // The file could be read, and it is not empty.
    bool opened() const { return opened_; }
    ByteReader& in() { return in_; }
    // The file position of the next byte the decompressor takes.
    int64_t position() const { return src_.position(); }

    // Creates the decompressor over the file, its whole-frame memory capped by the file's size.
    void start();
    // Creates the output file at outPath and the compressor writing it; false when the file
    // cannot be made.
    bool startOutput(const QString& outPath);
    // After the compression finished: destroys both ends and closes the output; false when
    // it did not all reach the disk (the caller decides what becomes of it).
    bool closeOutput();

    jpeg_decompress_struct cinfo{};
    jpeg_compress_struct dinfo{};
    ErrorManager err;

private:
    ByteReader in_;
    Source src_;
    Destination dst_;
    OutputFile out_;
    QString outPath_;
    bool opened_ = false;
    bool decompressing_ = false;
    bool compressing_ = false;
};

}  // namespace jpegglue
