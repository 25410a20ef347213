#include "photo/state/global_state.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/save_file.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <vector>

namespace {

// Whether the files at a and b hold the same bytes.
bool sameBytes(const QString& a, const QString& b) {
    QFile fa(a), fb(b);
    if (fa.size() != fb.size() || !fa.open(QIODevice::ReadOnly) || !fb.open(QIODevice::ReadOnly))
        return false;
    constexpr qint64 kPiece = qint64(PhotoLimits::kChunk);
    std::vector<char> pa(static_cast<size_t>(kPiece)), pb(static_cast<size_t>(kPiece));
    for (;;) {
        const qint64 na = fa.read(pa.data(), kPiece), nb = fb.read(pb.data(), kPiece);
        if (na != nb || na < 0)
            return false;
        if (na == 0)
            return true;
        if (!std::equal(pa.begin(), pa.begin() + na, pb.begin()))
            return false;
    }
}

// Whether the embedded picture at path repeats the photo's output or an embedded picture
// of the same output listed before it (they share its folder and stem).
bool repeatsListed(const QString& path, const QString& name, const QString& mainOutput) {
    if (!mainOutput.isEmpty() && QFileInfo(mainOutput).isFile() && sameBytes(path, mainOutput))
        return true;
    const QString folder = QFileInfo(path).absolutePath();
    const QString stem = name.left(name.lastIndexOf(QStringLiteral("_[")) + 2);
    for (const QString& listed : gState.repairedFiles)
        if (listed != name && listed.startsWith(stem) && SaveFile::IsThumbnailName(listed) &&
            sameBytes(path, folder + listed))
            return true;
    return false;
}

}  // namespace

void SaveFile::AppendResult(QString path, QString name) {
    // Only what stands on disk is offered to the user.
    if (path.isEmpty() || !QFileInfo::exists(path))
        return;
    // A header written again and again after the scan, or a multi-picture index that names
    // the photo itself, gives the same picture more than once: it is listed once.
    if (IsThumbnailName(name) && repeatsListed(path, name, gState.mainOutputPath)) {
        QFile::remove(path);
        --gState.outputImageCount;
        return;
    }
    gState.repairedFiles.append(name);
}
