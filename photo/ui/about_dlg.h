#pragma once
// The about box: product name and version, the rights line, the computer's name and
// operating system, the support link of the UI language and its licence document.
// Frameless, dragged by its 602-wide title strip; built anew for each request.
#include <QDialog>
#include <QString>

class QFrame;
class QGridLayout;
class QLabel;
class QPushButton;

namespace ui {
class WindowDrag;
}

// Set while an about box is being dragged by its title strip.
extern bool gAboutDragActive;

class Ui_AboutDialog {
public:
    QLabel* LabelPixmap = nullptr;
    QFrame* frame = nullptr;
    QLabel* VersionLabel = nullptr;
    QLabel* label_6 = nullptr;
    QLabel* label_7 = nullptr;
    QLabel* label_12 = nullptr;
    QLabel* label_15 = nullptr;
    QLabel* label_16 = nullptr;
    QLabel* label_17 = nullptr;
    QLabel* label_18 = nullptr;
    QLabel* label_19 = nullptr;
    QLabel* label_20 = nullptr;
    QLabel* OSLabel = nullptr;
    QLabel* UserLabel = nullptr;
    QLabel* label_21 = nullptr;
    QLabel* label_22 = nullptr;
    QPushButton* LicenseButton = nullptr;
    QPushButton* CloseButton = nullptr;
    QLabel* SupportBtn = nullptr;
    QLabel* line1 = nullptr;
    QLabel* line2 = nullptr;
    QFrame* MainFrame = nullptr;
    QLabel* m_pPixmapLabel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class AboutDlg : public QDialog, public Ui_AboutDialog {
    Q_OBJECT
public:
    explicit AboutDlg(QWidget* parent);

    void SetLayout();
    void GetSystemInformation();
    void LoadDpiImages();
    void loadAboutImages();
    void InitSupportLink();
    bool IsInTitleBar(const QPoint& local) const;

    QGridLayout* titleStripLayout = nullptr;
    QGridLayout* bodyLayout = nullptr;
    QGridLayout* mainLayout = nullptr;
    QLabel* titleLabel = nullptr;
    QString computerName;

public slots:
    void OpenLicense();
    void OpenSupport();

protected:
    void changeEvent(QEvent* event) override;

private:
    ui::WindowDrag* drag_ = nullptr;
};

namespace photoui {
// "EN", "DE" ... of the UI language for the per-language settings and licence names;
// "EN" for any language without its own.
QString aboutLanguageCode();
}  // namespace photoui
