#pragma once
// Advance Repair: the introduction (Next, Cancel, Learn More) and the sample dialog
// (Browse, apply to all files of the same format, Repair, Cancel). The sample dialog
// owns no engine object: it hands the chosen sample to whoever set sampleChosen.
#include <QDialog>
#include <QString>
#include <functional>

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
    QLabel* label_5 = nullptr;
    QPushButton* LearnMoreLink = nullptr;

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
    // parent only keeps the dialog's lifetime; it is a window of its own.
    explicit ReferenceFileDlg(QWidget* parent = nullptr, const QString& file = QString());

    void SetLayout();
    // Empty path, box unticked and disabled, Repair disabled.
    void ResetSample();

    // Receives each sample Browse accepts (the window hands it to its repair worker).
    std::function<void(const QString&)> sampleChosen;

    // Every suffix the repair engine takes, in both letter cases.
    static QString videoFilter();

signals:
    void RepairFile();

public slots:
    void OnBrowseRefrenceFile();
    void OnHideDialog();
    void OnCancle();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();
    void setPictures();

    int baseHeight_ = 232;
    int baseWidth_ = 514;
};

class AdvancedRepairDlg : public QDialog, public Ui_AdvancedRepair {
    Q_OBJECT
public:
    // file: the damaged video of the request. sampleDialog: the program's one sample
    // dialog, which Next prepares.
    AdvancedRepairDlg(QWidget* parent, const QString& file, ReferenceFileDlg* sampleDialog);

    void SetLayout();

    // True once Next was pressed: the caller then runs sampleDialog() modally. The sample
    // dialog never runs inside this dialog's own modal loop.
    bool nextChosen() const { return nextChosen_; }
    ReferenceFileDlg* sampleDialog() const { return sampleDialog_; }

public slots:
    void OnCancle();
    void OnclickedNextDialog();
    void onlearnmorelinkclicked();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();
    void setPictures();
    void keepLinkOffText();

    ReferenceFileDlg* sampleDialog_;
    bool nextChosen_ = false;
    int baseHeight_ = 275;
    int baseWidth_ = 510;
};
