#pragma once
// The prompt the Save step shows when a result's file exists already in the save
// folder: Rename (to a free "Copy(n)_" name), Overwrite, Skip, and the same three for
// every later clash of the save. A button records its answer in gState and closes.
#include <QDialog>

class QEvent;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class Ui_AlreadyExistFileDlg {
public:
    QLabel* lower_barlabel = nullptr;
    QFrame* frame = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_3 = nullptr;
    QLineEdit* FileNameText = nullptr;
    QLineEdit* RenameFileText = nullptr;
    QPushButton* RenameBtn = nullptr;
    QPushButton* SkipAllBtn = nullptr;
    QLabel* label_2 = nullptr;
    QPushButton* RenameAllBtn = nullptr;
    QPushButton* OverwriteBtn = nullptr;
    QLabel* label_4 = nullptr;
    QPushButton* OverwriteAllBtn = nullptr;
    QPushButton* SkipBtn = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class AlreadyExistFileDlg : public QDialog {
    Q_OBJECT
public:
    explicit AlreadyExistFileDlg(QWidget* parent = nullptr);
    ~AlreadyExistFileDlg() override;

    // Prepares the prompt for the clash on gState.existingFileName.
    void InitFileNames();
    void SetLayout();

    Ui_AlreadyExistFileDlg* ui;

public slots:
    void OnOverwriteAllButton();
    void OnRenameAllButton();
    void OnRenameButton();
    void OnSkipAllButton();
    void OnSkipButton();
    void OnWriteButton();
    void CloseApplication();

protected:
    void changeEvent(QEvent* event) override;
};

// The file prompt of the current save (owned by the save that made it).
extern AlreadyExistFileDlg* gAlreadyExistFileDlg;
