#include "common/iso_box_writer.h"

#include "common/output_file.h"

namespace {

// The header of a box of size bytes into h (16 bytes of room); its length, 0 when a 32-bit
// size cannot state size.
size_t boxHeader(uint8_t* h, const char* type, uint64_t size, bool wide) {
    if (!wide && size > UINT32_MAX)
        return 0;
    const uint32_t first = wide ? 1 : uint32_t(size);
    for (int i = 0; i < 4; ++i) {
        h[i] = uint8_t(first >> (24 - 8 * i));
        h[4 + i] = uint8_t(type[i]);
    }
    if (!wide)
        return 8;
    for (int i = 0; i < 8; ++i)
        h[8 + i] = uint8_t(size >> (56 - 8 * i));
    return 16;
}

// The size to fill in for a box from start to end; false when its header cannot state it.
bool closedSize(OpenBox box, int64_t end, uint64_t& size) {
    if (box.start < 0 || end < box.start)
        return false;
    size = uint64_t(end - box.start);
    return box.wide || size <= UINT32_MAX;
}

}  // namespace

bool writeBoxHeader(OutputFile& out, const char* type, uint64_t size, bool wide) {
    uint8_t h[16];
    const size_t n = boxHeader(h, type, size, wide);
    return n != 0 && out.write(h, n);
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
    uint64_t size = 0;
    if (!closedSize(box, out.tell(), size))
        return false;
    return box.wide ? out.patch64be(box.start + 8, size) : out.patch32be(box.start, uint32_t(size));
}

OpenBox BoxBuffer::beginBox(const char* type, bool wide) {
    uint8_t h[16];
    const OpenBox box{int64_t(bytes.size()), wide};
    raw(h, boxHeader(h, type, 0, wide));
    return box;
}

OpenBox BoxBuffer::beginFullBox(const char* type, uint8_t version, uint32_t flags) {
    const OpenBox box = beginBox(type);
    u32(uint32_t(version) << 24 | (flags & 0xFFFFFF));
    return box;
}

bool BoxBuffer::endBox(OpenBox box) {
    uint64_t size = 0;
    if (!closedSize(box, int64_t(bytes.size()), size))
        return false;
    // The 32-bit size field, or the 64-bit one after the type.
    const size_t at = size_t(box.start) + (box.wide ? 8 : 0);
    const int width = box.wide ? 8 : 4;
    for (int i = 0; i < width; ++i)
        bytes[at + size_t(i)] = uint8_t(size >> (8 * (width - 1 - i)));
    return true;
}

void BoxBuffer::raw(const void* data, size_t n) {
    const auto* b = static_cast<const uint8_t*>(data);
    bytes.insert(bytes.end(), b, b + n);
}

void BoxBuffer::u16(uint16_t v) {
    bytes.push_back(uint8_t(v >> 8));
    bytes.push_back(uint8_t(v));
}

void BoxBuffer::u32(uint32_t v) {
    for (int i = 0; i < 4; ++i)
        bytes.push_back(uint8_t(v >> (24 - 8 * i)));
}

void BoxBuffer::u64(uint64_t v) {
    u32(uint32_t(v >> 32));
    u32(uint32_t(v));
}
