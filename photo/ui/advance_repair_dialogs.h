#pragma once
// Advance Repair: the introduction (Next / Cancel) and the sample dialog (Browse,
// apply to all, Repair / Cancel). Their answers are left in gState for the sample jobs.
#include <QDialog>
#include <QString>

class QCheckBox;
class QEvent;
class QFrame;
class QLabel;
class QPushButton;
class QTextEdit;

class Ui_AdvancedRepair {
public:
    QLabel* String_label = nullptr;
    QPushButton* NextBtn = nullptr;
    QPushButton* cancle = nullptr;
    QLabel* label = nullptr;
    QFrame* frame = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_2 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class Ui_ReferenceFileDlg {
public:
    QLabel* String_label = nullptr;
    QPushButton* RefBrowse_Btn = nullptr;
    QPushButton* RefRepairBtn = nullptr;
    QPushButton* cancle = nullptr;
    QLabel* label = nullptr;
    QFrame* frame = nullptr;
    QLabel* label_3 = nullptr;
    QTextEdit* RefPath_Edit = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_4 = nullptr;
    QCheckBox* refe_CheckBox = nullptr;
    QLabel* label_2 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class ReferenceFileDlg : public QDialog, public Ui_ReferenceFileDlg {
    Q_OBJECT
public:
    ReferenceFileDlg(QWidget* mainWindow, QString text);
    void SetLayout();
    // Empty path, box unticked and disabled, Repair disabled.
    void ResetSample();
    // The chosen sample in its field: elided in the middle so its file name stays in
    // view, the whole path in the tool tip.
    void showSamplePath(const QString& path);

signals:
    void RepairFile();

public slots:
    void OnBrowseRefrenceFile();
    void OnHideDialog();
    void OnCancle();

protected:
    void changeEvent(QEvent* event) override;

private:
    void dress();
    QString shownPath_;
};

class AdvancedRepairDlg : public QDialog, public Ui_AdvancedRepair {
    Q_OBJECT
public:
    AdvancedRepairDlg(QWidget* mainWindow, QString text, ReferenceFileDlg* sampleDialog);
    void SetLayout();

public slots:
    void OnCancle();
    // Sets up the sample dialog for gState.fileSuffix and ends as accepted; the caller
    // then runs the sample dialog.
    void OnclickedNextDialog();

protected:
    void changeEvent(QEvent* event) override;

private:
    void dress();
    ReferenceFileDlg* sampleDialog_;
};

namespace photoui {

bool isJpegName(const QString& suffix);  // JPG or JPEG in any letter case
bool isHeicName(const QString& suffix);  // HEIC, HEIF or HIF in any letter case
// The camera layout named by a HEIC's tile count; empty for a count not in the table.
QString heicLayoutName(int tileCount);
// What the user calls that layout ("3:4 selfie"), in the user's language; empty likewise.
QString heicLayoutWords(int tileCount);
// The introduction's explanation for a failed file of this suffix (tileCount only for
// HEIC), translated in the main window's context; empty for other suffixes.
QString advanceRepairText(const QString& suffix, int tileCount);

}  // namespace photoui
