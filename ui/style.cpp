#include "ui/style.h"

#include "ui/scale.h"

#include <QtMath>

namespace ui {

const QString kUiFontFamily = QStringLiteral("DejaVu Sans");

QFont uiFont(int pointSize, int weight, bool italic) {
    QFont font(kUiFontFamily);
    font.setPixelSize(qMax(1, qRound(pointSize * screenDpi() / 72.0)));
    font.setWeight(weight);
    font.setItalic(italic);
    return font;
}

}  // namespace ui
