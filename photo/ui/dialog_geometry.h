#pragma once
// Small helpers the photo dialogs share: their widgets placed from a base rectangle at
// the UI scale, and the picture folder of the current scale.
#include "ui/layout_table.h"

#include <QRect>
#include <QString>

class QWidget;

namespace photoui {

struct NamedRect {
    QWidget* widget;
    QRect base;
};

// setFixedSize(W*s, H*s), then every widget placed with the scale rule.
void applyDialogLayout(QWidget* dialog, QSize base, std::initializer_list<NamedRect> rects);
// ":/images/96-DPI/" style folder prefix for gState.uiScale, empty below 1 or between steps.
QString scaleFolderPrefix();
// The language whose flag is set (English when none of the other ten is).
ui::Lang currentLanguageOrEnglish();
// The language whose flag is set, or None.
ui::Lang currentLanguage();

}  // namespace photoui
