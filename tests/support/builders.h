#pragma once
// Small in-memory builders for byte-level test cases.
#include <QByteArray>
#include <cstdint>
#include <initializer_list>
#include <vector>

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

// TIFF-structured files laid out in order: a header, IFDs of 12-byte entries, data blocks.
// Offsets that are only known later are patched: setValue(ifd, index, v), setNext(ifd, v).
//   TiffBuilder t; t.header(8);
//   int ifd0 = t.ifd({{513, 4, 1, 0}, {514, 4, 1, jpeg.size()}});
//   t.setValue(ifd0, 0, t.append(jpeg));
class TiffBuilder {
public:
    struct Entry {
        uint16_t tag;
        uint16_t type;
        uint32_t count;
        uint32_t value;
    };
    explicit TiffBuilder(bool bigEndian = false) : big_(bigEndian) {}

    // "II"/"MM", 42 and the IFD0 offset, at the current position (an embedded header when
    // something precedes it). Returns where it starts.
    int header(uint32_t ifd0Offset = 8) {
        const int at = pos();
        data_.append(big_ ? "MM" : "II", 2);
        u16(42);
        u32(ifd0Offset);
        return at;
    }
    // Count, entries and next-IFD offset; returns the IFD's position.
    int ifd(const std::vector<Entry>& entries, uint32_t next = 0) { return ifdWithCount(entries, uint16_t(entries.size()), next); }
    // An IFD whose count field says something other than the entries it holds.
    int ifdWithCount(const std::vector<Entry>& entries, uint16_t count, uint32_t next = 0) {
        const int at = pos();
        u16(count);
        for (const Entry& e : entries) {
            u16(e.tag);
            u16(e.type);
            u32(e.count);
            u32(e.value);
        }
        u32(next);
        return at;
    }
    // Value field of entry `index` of the IFD at ifdPos.
    void setValue(int ifdPos, int index, uint32_t v) { set32(ifdPos + 2 + 12 * index + 8, v); }
    void setNext(int ifdPos, int entries, uint32_t v) { set32(ifdPos + 2 + 12 * entries, v); }
    int append(const QByteArray& b) { const int at = pos(); data_.append(b); return at; }
    int zeros(int n) { const int at = pos(); data_.append(QByteArray(n, '\0')); return at; }
    void u16(uint16_t v) { big_ ? put_u16_be(data_, v) : put_u16_le(data_, v); }
    void u32(uint32_t v) { big_ ? put_u32_be(data_, v) : put_u32_le(data_, v); }
    void set16(int at, uint16_t v) {
        QByteArray b;
        big_ ? put_u16_be(b, v) : put_u16_le(b, v);
        data_.replace(at, 2, b);
    }
    void set32(int at, uint32_t v) {
        QByteArray b;
        big_ ? put_u32_be(b, v) : put_u32_le(b, v);
        data_.replace(at, 4, b);
    }
    void setBigEndian(bool big) { big_ = big; }
    int pos() const { return data_.size(); }
    QByteArray& bytes() { return data_; }

private:
    bool big_;
    QByteArray data_;
};

// A phone's multi-picture file: `photo` with an index segment (APP2 "MPF") after its
// leading APP0/APP1 segments and `second` right after the photo's end, where the index
// says it is.
inline QByteArray withSecondPicture(const QByteArray& photo, const QByteArray& second) {
    int at = 2;
    while (at + 4 <= photo.size() && (uint8_t(photo[at + 1]) == 0xE0 || uint8_t(photo[at + 1]) == 0xE1))
        at += 2 + (uint8_t(photo[at + 2]) << 8 | uint8_t(photo[at + 3]));
    auto segment = [&](uint32_t photoSize, uint32_t secondOffset) {
        QByteArray index("MM\0\x2A", 4);
        put_u32_be(index, 8);
        put_u16_be(index, 3);
        const uint32_t entries = 8 + 2 + 3 * 12 + 4;
        put_u16_be(index, 0xB000), put_u16_be(index, 7), put_u32_be(index, 4), index += "0100";
        put_u16_be(index, 0xB001), put_u16_be(index, 4), put_u32_be(index, 1), put_u32_be(index, 2);
        put_u16_be(index, 0xB002), put_u16_be(index, 7), put_u32_be(index, 32), put_u32_be(index, entries);
        put_u32_be(index, 0);
        put_u32_be(index, 0x20030000), put_u32_be(index, photoSize), put_u32_be(index, 0), put_u32_be(index, 0);
        put_u32_be(index, 0x00010001), put_u32_be(index, uint32_t(second.size())), put_u32_be(index, secondOffset);
        put_u32_be(index, 0);
        QByteArray seg = bytes({0xFF, 0xE2});
        put_u16_be(seg, uint16_t(2 + 4 + index.size()));
        return seg + QByteArray("MPF\0", 4) + index;
    };
    const uint32_t size = uint32_t(photo.size() + segment(0, 0).size());
    // The index's offsets count from its byte-order mark.
    const QByteArray seg = segment(size, size - uint32_t(at + 8));
    return photo.left(at) + seg + photo.mid(at) + second;
}

}  // namespace testsupport
