#include "ui/style.h"

#include "ui/scale.h"

#include <QFontInfo>
#include <QLabel>
#include <QVariant>
#include <QWidget>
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

void fitText(QWidget* w) {
    static const char* const kAskedSize = "askedPixelSize";
    QFont f = w->font();
    if (f.pixelSize() <= 0) {
        // A form's point size: work in the pixels it renders at.
        f.setPixelSize(QFontInfo(f).pixelSize());
        w->setFont(f);
    }
    if (!w->property(kAskedSize).isValid() || w->property("fittedPixelSize").toInt() != f.pixelSize())
        w->setProperty(kAskedSize, f.pixelSize());
    const int asked = w->property(kAskedSize).toInt();
    if (asked <= 0)
        return;
    auto* label = qobject_cast<QLabel*>(w);
    auto fits = [&] {
        if (label && label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return w->sizeHint().width() <= w->width();
    };
    f.setPixelSize(asked);
    w->setFont(f);
    for (int px = asked - 1; !fits() && px * 4 >= asked * 3; --px) {
        f.setPixelSize(px);
        w->setFont(f);
    }
    w->setProperty("fittedPixelSize", w->font().pixelSize());
}

}  // namespace ui
