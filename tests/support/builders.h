#pragma once
// Small in-memory builders for byte-level test cases.
#include <QByteArray>
#include <cstdint>
#include <initializer_list>

namespace testsupport {

inline void put_u8(QByteArray& b, uint8_t v) { b.append(static_cast<char>(v)); }
inline void put_u16_be(QByteArray& b, uint16_t v) { put_u8(b, uint8_t(v >> 8)); put_u8(b, uint8_t(v)); }
inline void put_u32_be(QByteArray& b, uint32_t v) { put_u16_be(b, uint16_t(v >> 16)); put_u16_be(b, uint16_t(v)); }
inline void put_u64_be(QByteArray& b, uint64_t v) { put_u32_be(b, uint32_t(v >> 32)); put_u32_be(b, uint32_t(v)); }
inline void put_u16_le(QByteArray& b, uint16_t v) { put_u8(b, uint8_t(v)); put_u8(b, uint8_t(v >> 8)); }
inline void put_u32_le(QByteArray& b, uint32_t v) { put_u16_le(b, uint16_t(v)); put_u16_le(b, uint16_t(v >> 16)); }
inline QByteArray bytes(std::initializer_list<int> list) {
    QByteArray b;
    for (int v : list)
        put_u8(b, uint8_t(v));
    return b;
}

// ISO base media boxes: make_box("moov", children).
inline QByteArray make_box(const char* fourcc, const QByteArray& payload) {
    QByteArray b;
    put_u32_be(b, uint32_t(8 + payload.size()));
    b.append(fourcc, 4);
    b.append(payload);
    return b;
}
inline QByteArray make_full_box(const char* fourcc, uint8_t version, uint32_t flags, const QByteArray& payload) {
    QByteArray p;
    put_u32_be(p, uint32_t(version) << 24 | (flags & 0xFFFFFF));
    p.append(payload);
    return make_box(fourcc, p);
}
// A box with a 64-bit size field ("size" 1 + largesize).
inline QByteArray make_large_box(const char* fourcc, const QByteArray& payload) {
    QByteArray b;
    put_u32_be(b, 1);
    b.append(fourcc, 4);
    put_u64_be(b, uint64_t(16 + payload.size()));
    b.append(payload);
    return b;
}

// JPEG marker segments: JpegBuilder().soi().segment(0xDB, dqt).sos(...).eoi().bytes().
class JpegBuilder {
public:
    JpegBuilder& soi() { return marker(0xD8); }
    JpegBuilder& eoi() { return marker(0xD9); }
    JpegBuilder& marker(uint8_t code) { put_u8(data_, 0xFF); put_u8(data_, code); return *this; }
    // Marker, big-endian length (payload + 2), payload.
    JpegBuilder& segment(uint8_t code, const QByteArray& payload) {
        marker(code);
        put_u16_be(data_, uint16_t(payload.size() + 2));
        data_.append(payload);
        return *this;
    }
    // Marker with an explicit (possibly wrong) length word.
    JpegBuilder& segmentWithLength(uint8_t code, uint16_t length, const QByteArray& payload) {
        marker(code);
        put_u16_be(data_, length);
        data_.append(payload);
        return *this;
    }
    JpegBuilder& raw(const QByteArray& b) { data_.append(b); return *this; }
    const QByteArray& bytes() const { return data_; }
    int size() const { return data_.size(); }

private:
    QByteArray data_;
};

}  // namespace testsupport
