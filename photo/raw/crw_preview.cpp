// CRW: a little-endian heap after a 26-byte header; the heap table, found through the last
// four bytes of the file, has a record (0x2007) for the embedded JPEG.
#include "photo/engine/jpg_repair.h"
#include "photo/raw/preview_frame.h"

using namespace rawpreview;

namespace {

constexpr int64_t kHeap = 26;  // heap start; record offsets count from here
constexpr uint16_t kJpegRecord = 0x2007;
constexpr int64_t kRecordSize = 10;

struct Record {
    bool found = false;
    int64_t start = 0;
    int64_t length = 0;
};

Record jpegRecord(RawFile& f) {
    Record r;
    const int64_t table = kHeap + f.u32le(f.size() - 4);
    const uint32_t n = f.u16le(table);
    if (n == 0 || n > 76)
        return r;
    for (uint32_t i = 0; i < n && !RawFile::stopped(); ++i) {
        const int64_t rec = table + 2 + kRecordSize * i;
        if (f.u16le(rec) == kJpegRecord) {
            r.found = true;
            r.length = f.u32le(rec + 2);
            r.start = kHeap + f.u32le(rec + 6);
            break;
        }
    }
    return r;
}

}  // namespace

void jpg_repair::ExtractCrwPreview(QString path) {
    RawFile f(path);
    if (!f.isOpen())
        return;
    PreviewWriter w(f, path);
    if (f.has(0, {0x49, 0x49, 0x1A, 0x00})) {
        const Record r = jpegRecord(f);
        if (r.found && f.startsJpeg(r.start)) {
            if (r.length != 0)
                w.write(1, r.start, r.length);
            return;
        }
    }
    w.write(1, firstJpegBeforeTail(f, {0xDB, 0xC4}));
}
