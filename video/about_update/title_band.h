#pragma once
// The drawn title band of the frameless update dialogs: program picture, title, end
// pieces and the separator line, as grids placed at the top of the window's frame.
#include <QString>

class QGridLayout;
class QLabel;
class QWidget;

namespace videoupdate {

// iconFile: the picture of the band's program icon. Returns the band's grid; *title is
// the title label (text set by the caller).
QGridLayout* buildTitleBand(const QString& iconFile, QLabel** title);
// The panel below the band and the outer grid that stacks band and panel in frame.
void stackBandAndPanel(QWidget* frame, QGridLayout* band, QWidget* panel);
// Grey one-pixel border palette of the outer frame; light window palette.
void setUpdateFormPalettes(QWidget* dialog, QWidget* frame);
// Black text, grey when disabled.
void setLabelPalette(QWidget* label);

}  // namespace videoupdate
