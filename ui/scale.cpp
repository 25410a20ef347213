#include "ui/scale.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QGuiApplication>
#include <QProxyStyle>
#include <QScreen>
#include <QWidget>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

namespace ui {

namespace {
int dpiOverride = 0;
QRect areaOverride;
}

const ScaleFolders kBrimlowFolders{QStringLiteral("96-DPI"), QStringLiteral("120-DPI"), QStringLiteral("144-DPI")};
const ScaleFolders kQuorrinFolders{QStringLiteral("96-DPI"), QStringLiteral("125-DPI"), QStringLiteral("144-DPI")};

namespace {
// The screen's own logical DPI: what Qt lays out its fonts and style metrics at.
int platformDpi() {
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}
}  // namespace

int screenDpi() { return dpiOverride > 0 ? dpiOverride : platformDpi(); }

void setScreenDpiOverride(int dpi) { dpiOverride = dpi > 0 ? dpi : 0; }

namespace {

// The override fitDpiToScreen chose; the parts Qt draws follow it only while it is in force.
int fittedDpi = 0;
bool fitActive() { return fittedDpi > 0 && dpiOverride == fittedDpi; }

// A font a form asks for in points renders at the screen's DPI; a window drawn for a smaller
// scale step wants it at the step's, like every font the style layer gives in pixels.
class PointFontsAtOverride : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType() && fitActive()) {
            auto* widget = static_cast<QWidget*>(watched);
            QFont font = widget->font();
            if (widget->testAttribute(Qt::WA_SetFont) && font.pixelSize() <= 0 && font.pointSizeF() > 0) {
                font.setPixelSize(qMax(1, qRound(font.pointSizeF() * screenDpi() / 72.0)));
                widget->setFont(font);
            }
        }
        return false;
    }
};

// Qt's style sizes check boxes, scroll bars, header margins and icons for the screen's DPI;
// a window drawn for a smaller step wants them at the step's, or they stand out of its layout.
class MetricsAtOverride : public QProxyStyle {
public:
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override {
        const int value = QProxyStyle::pixelMetric(metric, option, widget);
        if (!fitActive() || value <= 1 || metric == PM_MaximumDragDistance)
            return value;
        return qMax(1, qRound(double(value) * fittedDpi / platformDpi()));
    }
};

// The widget classes a platform theme may give a font of their own.
const char* const kThemedFontClasses[] = {
    "QMenu",          "QMenuBar",        "QMenuItem",     "QMessageBox",       "QLabel",
    "QTipLabel",      "QStatusBar",      "QPushButton",   "QCheckBox",         "QRadioButton",
    "QToolButton",    "QAbstractItemView", "QListView",   "QHeaderView",       "QListBox",
    "QComboMenuItem", "QComboLineEdit",  "QSmallFont",    "QMiniFont",         "QDockWidgetTitle",
    "QMdiSubWindowTitleBar"};

QFont atDpi(QFont font, int dpi) {
    if (font.pixelSize() <= 0 && font.pointSizeF() > 0)
        font.setPixelSize(qMax(1, qRound(font.pointSizeF() * dpi / 72.0)));
    return font;
}

// The application's fonts as the platform gave them, before a fit set them in pixels.
struct PlatformFonts {
    QFont base;
    std::vector<std::pair<const char*, QFont>> themed;
};
std::unique_ptr<PlatformFonts> platformFonts;

// Headers, tool tips, the file chooser and every text no form sets take the application's
// fonts, given in points: set them in pixels at the fitted step's DPI, or back as they were.
void setApplicationFonts(int dpi) {
    if (!platformFonts) {
        if (dpi <= 0)
            return;
        platformFonts = std::make_unique<PlatformFonts>();
        platformFonts->base = QApplication::font();
        for (const char* name : kThemedFontClasses) {
            const QFont own = QApplication::font(name);
            if (own != platformFonts->base)
                platformFonts->themed.emplace_back(name, own);
        }
    }
    QApplication::setFont(dpi > 0 ? atDpi(platformFonts->base, dpi) : platformFonts->base);
    for (const auto& [name, font] : platformFonts->themed)
        QApplication::setFont(dpi > 0 ? atDpi(font, dpi) : font, name);
    if (dpi <= 0)
        platformFonts.reset();
}

// Every window and dialog, the file chooser included, opens inside the available area:
// one that may be resized is made no larger than the area, and any is moved in.
class KeepWindowsOnScreen : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::Show || !watched->isWidgetType())
            return false;
        auto* window = static_cast<QWidget*>(watched);
        const Qt::WindowType type = window->windowType();
        // Menus and tool tips place themselves; the dialogs are splash-screen windows.
        if (!window->isWindow() || type == Qt::Popup || type == Qt::ToolTip)
            return false;
        const QRect area = availableScreenArea();
        const QRect frame = window->frameGeometry();
        const QSize margins = frame.size() - window->size();
        const QSize room = (area.size() - margins).expandedTo(window->minimumSize());
        if (window->width() > room.width() || window->height() > room.height())
            window->resize(window->size().boundedTo(room));
        // A dialog no one placed is still to be centred by its own show event, inside the screen.
        const bool placed = window->testAttribute(Qt::WA_Moved);
        keepOnScreen(window);
        window->setAttribute(Qt::WA_Moved, placed);
        return false;
    }
};

QObject* screenKeeper = nullptr;

}  // namespace

void fitDpiToScreen(const QSize& design) {
    const float scale = measureUiScale();
    const float fit = fittingScale(scale, design, availableScreenArea().size());
    const bool widgets = qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
    if (widgets && !screenKeeper) {
        screenKeeper = new KeepWindowsOnScreen(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(screenKeeper);
        QCoreApplication::instance()->installEventFilter(new PointFontsAtOverride(QCoreApplication::instance()));
        QApplication::setStyle(new MetricsAtOverride);
    }
    if (fit < scale) {
        setScreenDpiOverride(qRound(96.0f * fit));
        fittedDpi = dpiOverride;
    } else if (!fitActive()) {
        fittedDpi = 0;  // drawn at the screen's own scale, as Qt draws its parts
    }
    if (widgets)
        setApplicationFonts(fitActive() && fittedDpi != platformDpi() ? fittedDpi : 0);
}

int renderedPixelSize(const QFont& font) {
    if (font.pixelSize() > 0)
        return font.pixelSize();
    if (fitActive() && font.pointSizeF() > 0)
        return qMax(1, qRound(font.pointSizeF() * screenDpi() / 72.0));
    return QFontInfo(font).pixelSize();
}

void keepOnScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    const QPoint inside = placeInside(frame.topLeft(), frame.size(), availableScreenArea());
    if (inside != frame.topLeft())
        window->move(inside);
}

void prepareApplication() {
    QCoreApplication::setAttribute(Qt::AA_DisableHighDpiScaling);
}

float snapUiScale(int dpi) {
    const float s = float(dpi) / 96.0f;
    if (s > 1.0f && s < 1.25f)
        return 1.25f;
    if (s > 1.25f && s < 1.5f)
        return 1.5f;
    return s;
}

float measureUiScale() { return snapUiScale(screenDpi()); }

QRect scaledRect(const QRect& base, float scale) {
    return QRect(S(base.x(), scale), S(base.y(), scale), S(base.width(), scale), S(base.height(), scale));
}

void applyRect(QWidget* widget, const QRect& base, float scale) {
    const QRect r = scaledRect(base, scale);
    widget->setGeometry(r);
    widget->setFixedSize(r.size());
    widget->move(r.topLeft());
}

QString imageScaleFolder(float scale, const ScaleFolders& folders) {
    // The scale goes through its six-digit text form so that a float such as
    // 1.2500001 still counts as 1.25.
    const float rounded = QString::number(double(scale), 'g', 6).toFloat();
    if (rounded == 1.0f)
        return folders.at100;
    if (rounded == 1.25f)
        return folders.at125;
    if (rounded >= 1.5f)
        return folders.at150;
    return QString();
}

QString imagePath(float scale, const ScaleFolders& folders, const QString& file) {
    const QString folder = imageScaleFolder(scale, folders);
    return folder.isEmpty() ? QString() : QStringLiteral(":/images/") + folder + QLatin1Char('/') + file;
}

QRect availableScreenArea() {
    if (!areaOverride.isEmpty())
        return areaOverride;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? screen->availableGeometry() : QRect(0, 0, 1920, 1080);
}

void setScreenAreaOverride(const QRect& area) { areaOverride = area; }

float fittingScale(float scale, const QSize& designSize, const QSize& available) {
    const auto fits = [&](float s) {
        return S(designSize.width(), s) <= available.width() && S(designSize.height(), s) <= available.height();
    };
    if (fits(scale))
        return scale;
    float smallest = scale;
    for (float step : {1.5f, 1.25f, 1.0f}) {
        if (step >= scale)
            continue;
        if (fits(step))
            return step;
        smallest = step;
    }
    return smallest;
}

QPoint placeInside(const QPoint& wanted, const QSize& size, const QRect& area) {
    const auto axis = [](int want, int length, int start, int room) {
        return std::max(start, std::min(want, start + room - length));
    };
    return QPoint(axis(wanted.x(), size.width(), area.x(), area.width()),
                  axis(wanted.y(), size.height(), area.y(), area.height()));
}

ScopedDpiOverride::ScopedDpiOverride(int dpi) : previous_(dpiOverride) { setScreenDpiOverride(dpi); }
ScopedDpiOverride::~ScopedDpiOverride() { setScreenDpiOverride(previous_); }

ScopedScreenAreaOverride::ScopedScreenAreaOverride(const QRect& area) : previous_(areaOverride) {
    setScreenAreaOverride(area);
}
ScopedScreenAreaOverride::~ScopedScreenAreaOverride() { setScreenAreaOverride(previous_); }

}  // namespace ui
