#pragma once
// The scale rule: every geometry value is given in 96-DPI units and placed as
// int(float(value) * scale), truncated, never rounded. The scale comes from the
// screen's logical DPI, snapped up to 1.25 or 1.5 when it falls strictly between steps.
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

class QFont;
class QWidget;

namespace ui {

// Logical DPI of the primary screen (96 without a screen), or the override when set.
int screenDpi();
// Tests (and the screenshot tool) pretend another DPI; 0 removes the override.
void setScreenDpiOverride(int dpi);

// Must run before the QApplication is built: geometry follows our own scale rule,
// so Qt's own high-DPI scaling stays off.
void prepareApplication();

float snapUiScale(int dpi);
// The scale for the current screen: snapUiScale(screenDpi()).
float measureUiScale();

inline int S(int value, float scale) { return int(float(value) * scale); }
QRect scaledRect(const QRect& base, float scale);
// setGeometry, then setFixedSize, then move, with the scaled values.
void applyRect(QWidget* widget, const QRect& base, float scale);

// Picture folder names per scale step (1, 1.25, 1.5 and above).
struct ScaleFolders {
    QString at100;
    QString at125;
    QString at150;
};
extern const ScaleFolders kBrimlowFolders;  // 96-DPI, 120-DPI, 144-DPI
extern const ScaleFolders kQuorrinFolders;  // 96-DPI, 125-DPI, 144-DPI

// The folder for a scale, or an empty string when the scale (rounded to six
// significant digits) is below 1 or between two steps: then no picture is applied.
QString imageScaleFolder(float scale, const ScaleFolders& folders);
// ":/images/<folder>/<file>", or empty when the scale has no folder.
QString imagePath(float scale, const ScaleFolders& folders, const QString& file);

// The part of the primary screen a window may take (without panels and task bars), or
// the override when set; 1920x1080 without a screen.
QRect availableScreenArea();
// Tests (and the screenshot tool) pretend another screen; an empty rectangle removes it.
void setScreenAreaOverride(const QRect& area);

// The largest of the scale steps 1.5, 1.25 and 1 that is no larger than scale and at
// which a window of designSize (96-DPI units) fits in available; scale itself when it
// fits, the smallest step when none does.
float fittingScale(float scale, const QSize& designSize, const QSize& available);
// Where a window of this size may stand so that it lies inside area: wanted, moved in as
// little as needed. A window larger than the area keeps its top-left corner (title bar and
// buttons) inside it.
QPoint placeInside(const QPoint& wanted, const QSize& size, const QRect& area);
// A window that cannot fit the screen at its design size is drawn for a smaller scale
// step: the DPI override is lowered to that step, so geometry, pictures and fonts shrink
// together into sizes their layout tables were made for. What Qt draws by itself follows the
// step too: the application's fonts (headers, tool tips, the file chooser), fonts a form gives
// in points, and the style's sizes of check boxes, scroll bars and icons. From the first call
// on, every window and dialog is kept inside the available area when it is shown (one that
// may be resized no larger than the area). The one place both programs' windows fit the
// screen: call it before the main window is built.
void fitDpiToScreen(const QSize& design);
// The pixel size a font is drawn at in our windows: its own when it has one; a point size at
// the step's DPI while a fit lowered it (as the window's widgets get it when polished), at
// what Qt renders it otherwise.
int renderedPixelSize(const QFont& font);
// Moves a top-level window so that it lies inside the available area, its title strip
// first when it is larger than the area: it never opens off screen.
void keepOnScreen(QWidget* window);

// Sets the override for the lifetime of the object.
class ScopedDpiOverride {
public:
    explicit ScopedDpiOverride(int dpi);
    ~ScopedDpiOverride();
    ScopedDpiOverride(const ScopedDpiOverride&) = delete;
    ScopedDpiOverride& operator=(const ScopedDpiOverride&) = delete;

private:
    int previous_;
};

class ScopedScreenAreaOverride {
public:
    explicit ScopedScreenAreaOverride(const QRect& area);
    ~ScopedScreenAreaOverride();
    ScopedScreenAreaOverride(const ScopedScreenAreaOverride&) = delete;
    ScopedScreenAreaOverride& operator=(const ScopedScreenAreaOverride&) = delete;

private:
    QRect previous_;
};

}  // namespace ui
