#include "ui/scale.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace ui {

namespace {
int dpiOverride = 0;
QRect areaOverride;
}

const ScaleFolders kBrimlowFolders{QStringLiteral("96-DPI"), QStringLiteral("120-DPI"), QStringLiteral("144-DPI")};
const ScaleFolders kQuorrinFolders{QStringLiteral("96-DPI"), QStringLiteral("125-DPI"), QStringLiteral("144-DPI")};

int screenDpi() {
    if (dpiOverride > 0)
        return dpiOverride;
    const QScreen* screen = qobject_cast<QGuiApplication*>(QCoreApplication::instance())
                                ? QGuiApplication::primaryScreen()
                                : nullptr;
    return screen ? qRound(screen->logicalDotsPerInchX()) : 96;
}

void setScreenDpiOverride(int dpi) { dpiOverride = dpi > 0 ? dpi : 0; }

namespace {
// A font a form asks for in points renders at the screen's DPI; a window drawn for a smaller
// scale step wants it at the step's, like every font the style layer gives in pixels.
class PointFontsAtOverride : public QObject {
public:
    using QObject::QObject;
    int dpi = 0;  // acts only while the override is this step's
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Polish && watched->isWidgetType() && dpiOverride == dpi) {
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
}  // namespace

void fitDpiToScreen(const QSize& design) {
    const float scale = measureUiScale();
    const float fit = fittingScale(scale, design, availableScreenArea().size());
    if (fit >= scale)
        return;
    setScreenDpiOverride(qRound(96.0f * fit));
    static PointFontsAtOverride* pinner = nullptr;
    if (!pinner && QCoreApplication::instance()) {
        pinner = new PointFontsAtOverride(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(pinner);
    }
    if (pinner)
        pinner->dpi = dpiOverride;
}

void keepOnScreen(QWidget* window) {
    const QRect frame = window->frameGeometry();
    window->move(placeInside(frame.topLeft(), frame.size(), availableScreenArea()));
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
