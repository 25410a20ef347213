#pragma once
// The style layer's one font: free sans families that Debian ships, so layouts and
// screenshots look the same on every machine. DejaVu Sans (fonts-dejavu-core) sets Latin
// text; the Noto faces (fonts-noto-cjk, fonts-noto-core) give the Japanese, Chinese,
// Korean and Hindi glyphs it lacks. Windows ask for a point
// size and weight; the pixel size follows the screen DPI (or its test override), as
// the point size would on the screen the layout tables were made for.
#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

extern const QString kUiFontFamily;     // the first of kUiFontFamilies
extern const QStringList kUiFontFamilies;

QFont uiFont(int pointSize, int weight = QFont::Normal, bool italic = false);

// The layout tables were drawn for a narrower face than our one font, so a text that
// overflows its widget is set a little smaller, never below three quarters of the size
// asked for. Call it after every layout: each fit starts again from the asked size, so a
// wider rectangle in another language gets the full size back.
void fitText(QWidget* w);

}  // namespace ui
