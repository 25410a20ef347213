#pragma once
// The engine's proof that an output is a picture: Qt decodes it. The frame size comes
// from a header that may be damaged, so a claimed size beyond maxPixels is refused
// before the decoder allocates for it.
#include "common/safe_files.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QSize>
#include <QString>
#include <cstdint>

namespace imagecheck {

// Well beyond any camera's frame.
constexpr int64_t kMaxPixels = int64_t(1) << 28;

inline bool loads(const QString& path, int64_t maxPixels = kMaxPixels) {
    // Decoded from memory: on a cut-off scan the decoder asks for more data again and
    // again, and each ask on a file would be one more system call.
    QFile file(path);
    if (!safefiles::isRegularFile(path) || !file.open(QIODevice::ReadOnly))
        return false;
    QByteArray bytes = file.readAll();
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    const QSize frame = reader.size();
    if (frame.isValid() && int64_t(frame.width()) * frame.height() > maxPixels)
        return false;
    QImage image;
    return reader.read(&image) && !image.isNull();
}

// A picture much larger than its bytes could describe comes from a damaged frame header;
// decoding it would only fill a plane of grey. The budget is generous: 256 pixels per
// byte of file, where real photos carry a few pixels per byte, so even a photo that lost
// most of its scan data still loads.
inline bool loadsForItsSize(const QString& path) {
    const int64_t budget = (int64_t(1) << 16) + 256 * QFileInfo(path).size();
    return loads(path, budget < kMaxPixels ? budget : kMaxPixels);
}

}  // namespace imagecheck
