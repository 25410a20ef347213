#pragma once
// The prompt the Save step shows when the output folder exists already: Rename (into a
// free "Copy(n)_" folder), Overwrite (into the existing folder) or Cancel. A button
// records its answer in gState and closes the prompt.
#include <QDialog>

class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class Ui_Dialog {
public:
    QLabel* lower_barlabel = nullptr;
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_3 = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* CancelBtn = nullptr;
    QLineEdit* FolderNameTxt = nullptr;
    QLineEdit* RenameToText = nullptr;
    QLabel* label_4 = nullptr;
    QPushButton* RenameBtn = nullptr;
    QPushButton* OverwriteBtn = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class FolderExist : public QDialog, public Ui_Dialog {
    Q_OBJECT
public:
    FolderExist();

    void ProposeFolderName();
    void SetLayout();

public slots:
    void RenameProc();
    void OverWriteProc();
    void CancelProc();
    void CloseApplication();

protected:
    void changeEvent(QEvent* event) override;
};

// The folder prompt of the current save (owned by the save that made it).
extern FolderExist* gFolderExistDlg;
