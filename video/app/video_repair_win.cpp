#include "video/app/video_repair_win.h"

#include "platform/settings_store.h"
#include "ui/chrome.h"
#include "ui/custom_button.h"
#include "ui/lang.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app/main_window_layout.h"
#include "video/app_state/app_state.h"

#include <QApplication>
#include <QDesktopWidget>
#include <QIcon>
#include <QKeyEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QTimer>

static_assert(kMainWindowLayout_count == VideoRepairWin::kLayoutEntries, "one rectangle per laid-out widget");

namespace {

// The form names its fonts in points; the style layer turns them into the pixel size
// the screen's DPI gives, so the layout looks the same on every machine.
void applyStyleFonts(QWidget* root) {
    for (QWidget* w : root->findChildren<QWidget*>()) {
        const QFont f = w->font();
        if (f.family() != ui::kUiFontFamily || f.pointSize() <= 0)
            continue;
        QFont scaled = ui::uiFont(f.pointSize(), f.weight(), f.italic());
        scaled.setUnderline(f.underline());
        w->setFont(scaled);
    }
}

QString settingsRegistryKey() { return settingsKey.isEmpty() ? platform::kQuorrinKey : settingsKey; }

}  // namespace

VideoRepairWin::VideoRepairWin(QWidget* parent) : QWidget(parent) {
    setupUi(this);
    applyStyleFonts(this);
    windowHeight = 600;
    windowWidth = 850;
    videoapp::measureUiScale();

    moreToolsButton = new QPushButton(AddFile_frame);
    resultsTree = new MyTreeWidget(frame_2);
    resultsTree->hide();
    languageButton = new QPushButton(AddFile_frame);
    languageButton->setObjectName(QStringLiteral("languageButton"));
    languageButton2 = new QPushButton(frame_2);
    languageButton2->setObjectName(QStringLiteral("languageButton2"));
    // The language buttons belong to the side toolbars, which stay out of sight
    // until the menu button slides them in.
    languageButton->hide();
    languageButton2->hide();
    SetLayout();

    // The ribbons come from the picture bundle at the window's scale (the form's
    // text reset clears a pixmap); other scales keep the form's look.
    const QString ribbon = ui::imagePath(uiScale, ui::kQuorrinFolders, QStringLiteral("top ribbon.png"));
    if (!ribbon.isEmpty()) {
        const QString sheet = ui::pictureStyle(QStringLiteral("border-image:url(%1);").arg(ribbon));
        label_3->setStyleSheet(sheet);
        label_4->setStyleSheet(sheet);
    }

    setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::CustomizeWindowHint);
    fadeTimer = nullptr;

    fileListTree = new MyTreeWidget(AddFile_frame);
    fileListTree->hide();
    fileListTree->setGeometry(ui::scaledRect(QRect(22, 200, 805, 300), uiScale));
    frame_2->hide();

    drag = ui::WindowDrag::titleStrip(this, 602, &dragActive, [] { return uiScale; }, true);
}

VideoRepairWin::~VideoRepairWin() = default;

QPoint VideoRepairWin::dragOffset() const { return drag->dragOffset(); }

void VideoRepairWin::fillLayout(ui::Lang lang) {
    const int row = static_cast<int>(lang);
    std::copy(kMainWindowLayout_rects[row], kMainWindowLayout_rects[row] + kLayoutEntries, layoutTable.begin());
}

void VideoRepairWin::SetEnglishGeometry() { fillLayout(ui::Lang::EN); }
void VideoRepairWin::SetGermanGeometry() { fillLayout(ui::Lang::DE); }
void VideoRepairWin::SetFrenchGeometry() { fillLayout(ui::Lang::FR); }
void VideoRepairWin::SetItalianGeometry() { fillLayout(ui::Lang::IT); }
void VideoRepairWin::SetSpanishGeometry() { fillLayout(ui::Lang::ES); }
void VideoRepairWin::SetJapaneseGeometry() { fillLayout(ui::Lang::JA); }
void VideoRepairWin::SetChineseGeometry() { fillLayout(ui::Lang::CN); }
void VideoRepairWin::SetKoreanGeometry() { fillLayout(ui::Lang::KO); }
void VideoRepairWin::SetDutchGeometry() { fillLayout(ui::Lang::DU); }
void VideoRepairWin::SetBrazilGeometry() { fillLayout(ui::Lang::BR); }
void VideoRepairWin::SetHindiGeometry() { fillLayout(ui::Lang::HI); }

QWidget* VideoRepairWin::layoutWidget(int entry) const {
    const QString name = QString::fromLatin1(kMainWindowLayout_names[entry]);
    if (name == QLatin1String("moreToolsButton"))
        return moreToolsButton;  // made in code, without an object name
    if (name == QLatin1String("AddFile_frame"))
        return AddFile_frame;
    if (name == QLatin1String("frame_2"))
        return frame_2;
    return findChild<QWidget*>(name);
}

void VideoRepairWin::SetLayout() {
    const auto settings = platform::openSettings(settingsRegistryKey());
    const int languageType = settings->value(QStringLiteral("LanguageType")).toInt();
    videoapp::setLanguageFlags(languageType);
    const ui::Lang lang = ui::langFromType(languageType);
    switch (lang) {
    case ui::Lang::EN: SetEnglishGeometry(); break;
    case ui::Lang::DE: SetGermanGeometry(); break;
    case ui::Lang::FR: SetFrenchGeometry(); break;
    case ui::Lang::IT: SetItalianGeometry(); break;
    case ui::Lang::ES: SetSpanishGeometry(); break;
    case ui::Lang::JA: SetJapaneseGeometry(); break;
    case ui::Lang::CN: SetChineseGeometry(); break;
    case ui::Lang::DU: SetDutchGeometry(); break;
    case ui::Lang::BR: SetBrazilGeometry(); break;
    case ui::Lang::HI: SetHindiGeometry(); break;
    default: SetKoreanGeometry(); break;  // Korean, and any code outside 0..10
    }
    setFixedSize(ui::S(windowWidth, uiScale), ui::S(windowHeight, uiScale));
    for (int i = 0; i < kLayoutEntries; ++i)
        if (QWidget* w = layoutWidget(i))
            ui::applyRect(w, layoutTable[i].rect(), uiScale);
}

QPoint VideoRepairWin::centeredPosition(const QSize& desktop, const QSize& window) {
    return QPoint((desktop.width() - window.width()) / 2, (desktop.height() - window.height()) / 2 - 25);
}

void VideoRepairWin::CenterOnScreen() {
    const QWidget* desktop = QApplication::desktop();
    move(centeredPosition(QSize(desktop->width(), desktop->height()), size()));
}

void VideoRepairWin::StartFadeIn() {
    fadeOpacity = 0.0f;
    setWindowOpacity(0.0);
    const QString icon = ui::imagePath(1.0f, ui::kQuorrinFolders, QStringLiteral("img_Product.png"));
    setWindowIcon(QIcon(ui::picture(icon)));
    delete fadeTimer;
    fadeTimer = new QTimer(this);
    connect(fadeTimer, &QTimer::timeout, this, &VideoRepairWin::OnTimerSlot);
    fadeTimer->start(30);
}

void VideoRepairWin::OnTimerSlot() {
    setWindowOpacity(fadeOpacity);
    fadeOpacity = float(double(fadeOpacity) + 0.1);
    if (fadeOpacity >= 1.0f) {
        setWindowOpacity(1.0);
        if (fadeTimer) {
            fadeTimer->stop();
            fadeTimer->deleteLater();
        }
        fadeTimer = nullptr;
        fadeOpacity = 1.0f;
    }
}

void VideoRepairWin::ShowWithFadeIn(bool maximised) {
    fileListTree->clear();
    StartFadeIn();
    if (maximised) {
        showMaximized();
        return;
    }
    const auto settings = platform::openSettings(settingsRegistryKey());
    restoreGeometry(settings->value(QStringLiteral("Vantrel/geometry")).toByteArray());
    show();
}

void VideoRepairWin::resizeEvent(QResizeEvent*) {
    const auto settings = platform::openSettings(settingsRegistryKey());
    settings->setValue(QStringLiteral("Vantrel/geometry"), saveGeometry());
}

void VideoRepairWin::keyPressEvent(QKeyEvent* event) { event->accept(); }
