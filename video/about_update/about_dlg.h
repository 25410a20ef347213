#pragma once
// Quorrin's about box: program name and version, computer and system, copyright, the
// support link and the licence document of the UI language. Frameless; dragged from
// anywhere; every rectangle from the per-language table at the UI scale.
#include "platform/lang.h"
#include "ui/layout_table.h"

#include <QDialog>
#include <QString>
#include <array>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;
namespace ui {
class WindowDrag;
}

// The computer name the about box shows; rewritten each time the box reads the system.
inline QString computerName;

class Ui_AboutDialog {
public:
    QLabel* LabelPixmap = nullptr;
    QFrame* frame = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_12 = nullptr;
    QLabel* label_15 = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* label_17 = nullptr;
    QLabel* label_18 = nullptr;
    QLabel* label_19 = nullptr;
    QLabel* label_20 = nullptr;
    QLabel* OSLabel = nullptr;
    QLabel* UserLabel = nullptr;
    QLabel* label_22 = nullptr;
    QPushButton* LicenseButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* SupportBtn = nullptr;
    QLabel* line1 = nullptr;
    QLabel* line2 = nullptr;
    QPushButton* SupportLinkBtn = nullptr;
    QFrame* MainFrame = nullptr;
    QLabel* m_pPixmapLabel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class AboutDlg : public QDialog, public Ui_AboutDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent = nullptr);

    static constexpr int kLayoutEntries = 21;

    // "DE", "FR", ... for the set language flag; "EN" for English or no flag.
    static QString languageCode();
    // <program folder>/Eula_XX.pdf of the UI language.
    static QString licensePath();

    void LoadDpiImages();
    // Fills and applies the table of the UI language, then reads the system and the
    // support link again.
    void SetLayout();
    void SetButtonStyles();
    // Puts every row's value in one column past the widest caption.
    void alignRows();
    void GetSystemInformation();
    void InitSupportLink();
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

    QLabel* titleLabel = nullptr;
    QLabel* titleSeparator = nullptr;

public slots:
    void OpenLicense();
    void OpenSupport();

protected:
    void changeEvent(QEvent* event) override;

private:
    void fillLayout(ui::Lang lang);

    QGridLayout* titleBandLayout = nullptr;
    QGridLayout* contentLayout = nullptr;
    QGridLayout* outerLayout = nullptr;
    ui::WindowDrag* drag = nullptr;
    std::array<ui::LayoutRect, kLayoutEntries> layoutTable{};
};
