#pragma once
// The one font of the main window's picture-button captions and its labels beside them,
// as first shown and after every language switch.
#include "ui/style.h"

#include <QFont>

inline QFont captionFont() { return ui::uiFont(10, QFont::Bold); }
