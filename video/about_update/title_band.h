#pragma once
// The drawn title band of the frameless update dialogs: program picture, title, end
// pieces and the separator line, as grids placed at the top of the window's frame; and
// the frames the band and the panel stand in.
#include <QString>

class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QWidget;

namespace videoupdate {

// iconFile: the picture of the band's program icon. Returns the band's grid; *title is
// the title label (text set by the caller).
QGridLayout* buildTitleBand(const QString& iconFile, QLabel** title);
// The panel below the band and the outer grid that stacks band and panel in frame.
void stackBandAndPanel(QWidget* frame, QGridLayout* band, QWidget* panel);
// The update forms' common start: the dialog's object name (unless it has one), its
// modality and design size, the outer frame with its grey one-pixel border on the light
// window, and the raised central panel in it, which is returned.
QFrame* beginUpdateForm(QDialog* dialog, const char* name, QFrame** frame);
// Black text, grey when disabled.
void setLabelPalette(QWidget* label);

}  // namespace videoupdate
