#pragma once
// What Brimlow's dialogs share: the UI language of the set flag, the scale, the
// image folder of the scale and the title-strip dressing.
#include "platform/lang.h"

#include <QString>

class QLabel;

class QLineEdit;
class QPushButton;
class QWidget;

namespace photoui {

// The language whose flag is set; English when none is.
ui::Lang currentLang();
float currentScale();
// ":/images/<scale folder>/<file>", empty when the scale has no folder.
QString imageFor(const QString& file);
// White title text, bold, centred.
void dressTitle(QLabel* title, const QString& text);

// The save prompts' buttons and read-only name fields: named for the answer they give,
// never taking focus from the prompt.
QPushButton* makeButton(QWidget* parent, const char* name, int points);
QLineEdit* makeNameField(QWidget* parent, const char* name);

}  // namespace photoui
