#pragma once
// Every picture a window uses goes through here, so the resource tests can check that
// each path asked for (directly or inside a style sheet) exists in the bundle.
#include <QPixmap>
#include <QString>
#include <QStringList>

namespace ui {

// Loads a picture from the bundle and records its path.
QPixmap picture(const QString& path);
// Records every url(...) of a style sheet and returns the sheet unchanged, for
// widget->setStyleSheet(ui::pictureStyle(...)).
QString pictureStyle(const QString& sheet);
// The url(...) paths of a style sheet, in order.
QStringList styleSheetUrls(const QString& sheet);

// Paths recorded since the last clear, each once, in first-use order.
QStringList requestedPictures();
void clearRequestedPictures();
// The paths of the list that do not exist.
QStringList missingPictures(const QStringList& paths);

}  // namespace ui
