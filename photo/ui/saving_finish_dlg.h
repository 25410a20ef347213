#pragma once
// Tells the user the repaired files were saved, with a link that opens the folder.
// The folder's path lives in gState.dialogText; OK restarts the copy-name numbering.
#include <QDialog>

class QEvent;
class QFrame;
class QLabel;
class QPushButton;

class Ui_SavingFinishDlg {
public:
    QLabel* lower_barlabel = nullptr;
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_3 = nullptr;
    QPushButton* OkBtn = nullptr;
    QPushButton* ViewSavedFiles = nullptr;
    QLabel* label_4 = nullptr;
    QLabel* label_5 = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class SavingFinishDlg : public QDialog, public Ui_SavingFinishDlg {
    Q_OBJECT
public:
    SavingFinishDlg(QWidget* parent, QString destPath);

    void SetLayout();
    // When the user skipped files at the file-exists prompt: how many were saved and skipped.
    void setCounts(int saved, int skipped);

    int baseWidth = 498;
    int baseHeight = 174;

public slots:
    void ShowDestPath();
    void OnOK();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void dress();
    void placeLink();
    int saved_ = 0;
    int skipped_ = 0;
};
