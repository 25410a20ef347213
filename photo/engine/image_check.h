#pragma once
// The engine's proof that an output is a picture: Qt decodes it. The frame size comes
// from a header that may be damaged, so a claimed size beyond maxPixels is refused
// before the decoder allocates for it.
#include "common/byte_reader.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/scan_check.h"

#include <QIODevice>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <algorithm>
#include <cstdint>

namespace imagecheck {

// The decoder's view of a file: read through the engine's reader, a window at a time,
// never whole. Past the end it answers at once: a decoder that skips a long segment at
// the end of a cut file asks again and again, and each ask must not cost a system call.
class ReaderDevice : public QIODevice {
public:
    explicit ReaderDevice(const QString& path) { reader_.open(path, PhotoLimits::kChunk); }
    bool isSequential() const override { return false; }
    qint64 size() const override { return reader_.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        const int64_t n = std::min<int64_t>(maxSize, reader_.remaining(pos()));
        if (n <= 0)
            return 0;
        reader_.readAt(pos(), data, size_t(n));
        return n;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    ByteReader reader_;
};

inline bool loads(const QString& path, int64_t maxPixels = PhotoLimits::kMaxPixels) {
    ReaderDevice file(path);
    if (file.size() <= 0 || !file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    QImageReader reader(&file);
    const QSize frame = reader.size();
    if (frame.isValid() && int64_t(frame.width()) * frame.height() > maxPixels)
        return false;
    // Even at an eighth, a progressive decode holds every coefficient of the frame.
    if (reader.format() == "jpeg" && !scancheck::wholeFrameFits(path))
        return false;
    // An eighth of the size: the decoder still reads every entropy-coded byte and fails
    // where the full decode fails, but skips most of the transform and the pixels.
    if (frame.isValid())
        reader.setScaledSize(QSize(std::max(1, frame.width() / 8), std::max(1, frame.height() / 8)));
    QImage image;
    return reader.read(&image) && !image.isNull();
}

// A picture much larger than its bytes could describe comes from a damaged frame header;
// decoding it would only fill a plane of grey.
inline int64_t pixelBudget(const QString& path) {
    const int64_t budget = PhotoLimits::kBasePixels + PhotoLimits::kPixelsPerByte * QFileInfo(path).size();
    return budget < PhotoLimits::kMaxPixels ? budget : PhotoLimits::kMaxPixels;
}

inline bool loadsForItsSize(const QString& path) { return loads(path, pixelBudget(path)); }

}  // namespace imagecheck
