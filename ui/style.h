#pragma once
// The style layer's one font: a free sans family that Debian ships (fonts-dejavu-core),
// so layouts and screenshots look the same on every machine. Windows ask for a point
// size and weight; the pixel size follows the screen DPI (or its test override), as
// the point size would on the screen the layout tables were made for.
#include <QFont>
#include <QString>

namespace ui {

extern const QString kUiFontFamily;

QFont uiFont(int pointSize, int weight = QFont::Normal, bool italic = false);

}  // namespace ui
