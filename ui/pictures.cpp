/*
 * Gathers the picture paths asked for in one process-wide list that has no lock, so calls belong
 * on the GUI thread, as QPixmap's do.
 */
#include "ui/pictures.h"

#include <QFile>
#include <QRegularExpression>

namespace ui {

namespace {
QStringList& requested() {
    static QStringList list;
    return list;
}
void record(const QString& path) {
    // An empty url() in a sheet yields an empty path, which is not worth recording.
    if (!path.isEmpty() && !requested().contains(path))
        requested().append(path);
}
}  // namespace

QPixmap picture(const QString& path) {
    record(path);
    return QPixmap(path);
}

QStringList styleSheetUrls(const QString& sheet) {
    // The quotes are optional and stay out of the capture: url( ":/a.png" ) gives :/a.png.
    static const QRegularExpression url(QStringLiteral(R"(url\(\s*["']?([^"')]*?)["']?\s*\))"));
    QStringList out;
    auto it = url.globalMatch(sheet);
    while (it.hasNext())
        out.append(it.next().captured(1));
    return out;
}

QString pictureStyle(const QString& sheet) {
    for (const QString& path : styleSheetUrls(sheet))
        record(path);
    return sheet;
}

QStringList requestedPictures() { return requested(); }

void clearRequestedPictures() { requested().clear(); }

QStringList missingPictures(const QStringList& paths) {
    QStringList missing;
    for (const QString& p : paths)
        if (!QFile::exists(p))
            missing.append(p);
    return missing;
}

}  // namespace ui
