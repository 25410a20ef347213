/*
 * Looks up each named child and places it by the rectangle at the same index, so names and rects
 * must both hold count entries.
 */
#include "ui/layout_table.h"

#include "ui/scale.h"

#include <QWidget>

namespace ui {

int applyLayout(QWidget* window, const char* const* names, const LayoutRect* rects, int count, float scale) {
    int missing = 0;
    for (int i = 0; i < count; ++i) {
        auto* w = window->findChild<QWidget*>(QString::fromLatin1(names[i]));
        if (!w) {
            ++missing;
            continue;
        }
        applyRect(w, rects[i].rect(), scale);
    }
    return missing;
}

}  // namespace ui
