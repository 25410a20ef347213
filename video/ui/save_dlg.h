#pragma once
// Where the repaired videos go: kept where the repair wrote them, or copied into a
// folder the user picks. The dialog only announces the choice (SavedMsg or
// CustomLocation); the main window does the work and closes it. A radio click or
// Cancel changes nothing outside the dialog.
#include <QDialog>
#include <QString>

class QEvent;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTextEdit;

class Ui_SaveDlg {
public:
    QPushButton* LocBrowse_Btn = nullptr;
    QPushButton* cancle = nullptr;
    QFrame* frame = nullptr;
    QLabel* label_3 = nullptr;
    QTextEdit* RefPath_Edit = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_4 = nullptr;
    QRadioButton* defaultLoc = nullptr;
    QRadioButton* customLoc = nullptr;
    QPushButton* Save = nullptr;
    QLabel* label = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class SaveDlg : public QDialog, public Ui_SaveDlg {
    Q_OBJECT
public:
    explicit SaveDlg(QWidget* parent = nullptr);

    void SetLayout();
    // The state every showing starts from: source location, Browse disabled, empty
    // path, Save enabled.
    void Reset();
    QString chosenFolder() const { return customFolder; }

signals:
    void CustomLocation(QString folder);
    void SavedMsg();

public slots:
    void OnCancle();
    void OnBrowseBtn();
    void OnChnageLocOfRepairedFiles();
    void OnSaveFiles();
    void OnDefaultLoc();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();
    void setPictures();

    QString customFolder;
    int baseHeight_ = 177;
    int baseWidth_ = 494;
};
