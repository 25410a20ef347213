#pragma once
// A window laid out by fixed rectangles for one size, shown larger (maximised): its lists
// and the strips that span it grow, what stands right of or below the middle moves with
// the right and bottom edges, and what is centred stays centred.
#include <QSize>

class QWidget;

namespace ui {

// Places the children of window (and of the panels that fill it) for the window's present
// size, from the rectangles the layout last gave them at the design size. Calling it again
// at any size, after the layout has set some rectangles anew or not, gives the same places.
void stretchLayout(QWidget* window, const QSize& design);

}  // namespace ui
