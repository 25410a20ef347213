#pragma once
// Per-language rectangle tables (96-DPI units) written by tools/gen_layout_table.py,
// and placing a window's widgets from one language's row.
#include "platform/lang.h"

#include <QRect>

class QWidget;

namespace ui {

struct LayoutRect {
    int x, y, w, h;
    QRect rect() const { return QRect(x, y, w, h); }
};

// Places each named child of window with applyRect at scale; returns how many names
// found no widget (a renamed form widget shows up here instead of staying unplaced).
int applyLayout(QWidget* window, const char* const* names, const LayoutRect* rects, int count, float scale);

}  // namespace ui
