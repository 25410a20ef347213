#include "common/iso_box_writer.h"

#include "common/output_file.h"

bool writeBoxHeader(OutputFile& out, const char* type, uint64_t size, bool wide) {
    if (!wide && size > UINT32_MAX)
        return false;
    return out.put32be(wide ? 1 : uint32_t(size)) && out.write(type, 4) && (!wide || out.put64be(size));
}

OpenBox beginBox(OutputFile& out, const char* type, bool wide) {
    OpenBox box;
    const int64_t at = out.tell();
    if (at >= 0 && writeBoxHeader(out, type, 0, wide)) {
        box.start = at;
        box.wide = wide;
    }
    return box;
}

bool endBox(OutputFile& out, OpenBox box) {
    const int64_t end = out.tell();
    if (box.start < 0 || end < box.start)
        return false;
    const uint64_t size = uint64_t(end - box.start);
    if (box.wide)
        return out.patch64be(box.start + 8, size);
    return size <= UINT32_MAX && out.patch32be(box.start, uint32_t(size));
}
