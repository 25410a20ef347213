#pragma once
// What every Quorrin dialog shares: the title band, the black-text buttons, the form
// palette, pictures from the folder of the current scale, and placing a layout table.
#include "ui/layout_table.h"

#include <QFont>
#include <QString>

class QDialog;
class QLabel;
class QPushButton;
class QTextEdit;
class QWidget;

namespace videoui {

// How a question dialog ended.
enum class Answer { Yes, No, Dismissed };

// The bold title font and the plain form fonts of the dialogs.
QFont boldFont();
QFont lightFont();

// Base and Window rgb(250, 250, 250) in every colour group.
void setFormPalette(QWidget* dialog);
// White band, bold font, centred text.
void styleTitle(QLabel* title, const QString& text);
// Solid black ButtonText in all groups, the bold font and the text.
void styleButton(QPushButton* button, const QString& text);

// The sheet (written for "96-DPI") with the folder of the current scale in its place, or
// empty when the scale has no folder.
QString scaledSheet(const QString& sheet96);
// Sets scaledSheet(sheet96) when the scale has a folder; otherwise leaves the widget as it is.
void setScaledSheet(QWidget* widget, const QString& sheet96);
// The separator picture for the current scale (nothing at a scale without folder).
void setLinePixmap(QLabel* line);

// Shows a path on the box's one line, elided in the middle where it is longer (its start
// and its file name stay), whole in the tooltip; kept so after every resize of the box.
void showPath(QTextEdit* box, const QString& path);
// The path showPath was given, or empty after the box was cleared.
QString shownPath(const QTextEdit* box);

// Fixed size base * scale, then every widget of the row at the current scale.
void applyTable(QDialog* dialog, int baseWidth, int baseHeight, const char* const* names,
                const ui::LayoutRect* row, int count);

}  // namespace videoui
