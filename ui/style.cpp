/*
 * Turns point sizes into pixel sizes for the current DPI, and shrinks text that overflows its
 * widget. The fitting keeps the asked and the fitted size as dynamic properties on the widget
 * itself. Comparing them with the widget's font lets a later call tell its own result from a size
 * set since.
 */
#include "ui/style.h"

#include "ui/scale.h"

#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <QtMath>

namespace ui {

const QStringList kUiFontFamilies{QStringLiteral("DejaVu Sans"), QStringLiteral("Noto Sans CJK JP"),
                                  QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Sans CJK KR"),
                                  QStringLiteral("Noto Sans Devanagari")};
// Must stay below the list, since globals in one file are initialised in order.
const QString kUiFontFamily = kUiFontFamilies.first();

QFont uiFont(int pointSize, int weight, bool italic) {
    // Forms and rich texts name the first family alone; the substitutions give them the
    // rest of the list too.
    static const bool substituted = [] {
        QFont::insertSubstitutions(kUiFontFamily, kUiFontFamilies.mid(1));
        return true;
    }();
    Q_UNUSED(substituted);
    QFont font(kUiFontFamily);
    font.setFamilies(kUiFontFamilies);
    // 10 points give 20 pixels at 144 DPI and 13 (from 13.3) at 96. Qt rejects a pixel size of
    // zero or less, hence the floor.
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
        f.setPixelSize(renderedPixelSize(f));
        w->setFont(f);
    }
    // A size that differs from the last fitted one was set from outside and becomes the new asked
    // size. Without this test a shrunken size would count as asked, and each call could shrink it
    // further.
    if (!w->property(kAskedSize).isValid() || w->property("fittedPixelSize").toInt() != f.pixelSize())
        w->setProperty(kAskedSize, f.pixelSize());
    const int asked = w->property(kAskedSize).toInt();
    if (asked <= 0)
        return;
    auto* label = qobject_cast<QLabel*>(w);
    auto fits = [&] {
        // A wrapping label has its width given, so only the height its lines need can overflow.
        if (label && label->wordWrap())
            return label->heightForWidth(label->width()) <= label->height();
        return w->sizeHint().width() <= w->width();
    };
    f.setPixelSize(asked);
    w->setFont(f);
    // Asked 20 tries 19 down to 15, as 15 * 4 still reaches 20 * 3; text too long even at 15 stays
    // there.
    for (int px = asked - 1; !fits() && px * 4 >= asked * 3; --px) {
        f.setPixelSize(px);
        w->setFont(f);
    }
    w->setProperty("fittedPixelSize", w->font().pixelSize());
}

}  // namespace ui
