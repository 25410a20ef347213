#pragma once
// The engine's proof that an output is a picture: Qt decodes it. The frame size comes
// from a header that may be damaged, so a claimed size beyond maxPixels is refused
// before the decoder allocates for it.
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <cstdint>

namespace imagecheck {

// Well beyond any camera's frame.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

inline bool loads(const QString& path, int64_t maxPixels = kMaxPixels) {
    QImageReader reader(path);
    const QSize frame = reader.size();
    if (frame.isValid() && int64_t(frame.width()) * frame.height() > maxPixels)
        return false;
    QImage image;
    return reader.read(&image) && !image.isNull();
}

}  // namespace imagecheck
