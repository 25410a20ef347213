#pragma once
// Quorrin's main window: a frameless window with two pages, the start page with the
// file list (AddFile_frame) and the repair page with the results (frame_2). Every
// widget is placed from the per-language rectangle table at the UI scale.
#include "ui/layout_table.h"
#include "ui_video_repair_win.h"

#include <QList>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>

class CustomButton;
class MyTreeWidget;
class QPushButton;
class QTimer;
namespace ui {
class WindowDrag;
}

// One results row: the index of its source row in the file list, the source path and
// the row's link button. Kept in row order; a row's button is found by its index.
struct RowButton {
    unsigned int id = 0;
    QString sourcePath;
    CustomButton* button = nullptr;
};

class VideoRepairWin : public QWidget, public Ui_VideoRepairWin {
    Q_OBJECT
public:
    explicit VideoRepairWin(QWidget* parent = nullptr);
    ~VideoRepairWin() override;

    static constexpr int kLayoutEntries = 64;
    using LayoutTable = std::array<ui::LayoutRect, kLayoutEntries>;

    // Reads "LanguageType", sets the language flags, fills layoutTable with that
    // language's rectangles and places the window and its widgets at uiScale.
    void SetLayout();
    // Each fills layoutTable with one language's rectangles and touches no widget.
    void SetEnglishGeometry();
    void SetGermanGeometry();
    void SetFrenchGeometry();
    void SetItalianGeometry();
    void SetSpanishGeometry();
    void SetJapaneseGeometry();
    void SetChineseGeometry();
    void SetKoreanGeometry();
    void SetDutchGeometry();
    void SetBrazilGeometry();
    void SetHindiGeometry();

    // Centres the window on the desktop, 25 pixels above the middle.
    void CenterOnScreen();
    // Where CenterOnScreen puts a window of this size on a desktop of that size.
    static QPoint centeredPosition(const QSize& desktop, const QSize& window);
    // Fully transparent now, opaque after ten 30 ms ticks.
    void StartFadeIn();

    const LayoutTable& layout() const { return layoutTable; }
    QPoint dragOffset() const;
    bool isDragActive() const { return dragActive; }

public slots:
    void OnTimerSlot();
    void ShowWithFadeIn(bool maximised);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void fillLayout(ui::Lang lang);
    QWidget* layoutWidget(int entry) const;

    bool dragActive = false;
    ui::WindowDrag* drag = nullptr;

public:
    bool fileListPrepared = false;
    QPushButton* languageButton = nullptr;
    QPushButton* languageButton2 = nullptr;
    QPushButton* moreToolsButton = nullptr;
    MyTreeWidget* fileListTree = nullptr;
    MyTreeWidget* resultsTree = nullptr;
    QTimer* fadeTimer = nullptr;
    float fadeOpacity = 1.0f;
    QList<RowButton> rowButtons;
    int windowHeight = 600;
    int windowWidth = 850;

private:
    LayoutTable layoutTable{};
};
