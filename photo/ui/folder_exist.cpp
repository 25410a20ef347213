/*
 * Asks what to do about an output folder that exists and offers a free name for it. The
 * constructor builds and places the form, resets the cancel and rename answers and then fills in
 * both folder names. A button writes its answer to gState and closes; renaming also replaces
 * gState.outputFolderName with the offered name. Closing the window in another way records
 * nothing, so the cancel and rename answers stay 0.
 */
#include "photo/ui/folder_exist.h"

#include "common/free_name.h"
#include "photo/engine/save_file.h"
#include "photo/state/global_state.h"
#include "photo/ui/dialog_support.h"
#include "ui/chrome.h"
#include "ui/layout_table.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "photo/ui/folder_exist_layout.inc"

// Starts null; the constructor doesn't register itself here.
FolderExist* gFolderExistDlg = nullptr;

namespace {

// The table gives English, German and Japanese; the other languages borrow a row.
std::array<ui::LayoutRect, kFolderExistLayout_count> folderExistRows(ui::Lang lang) {
    using ui::Lang;
    // A copy of the row, so label_4 can be exchanged without touching the shared table.
    std::array<ui::LayoutRect, kFolderExistLayout_count> row{};
    Lang from = Lang::EN;
    bool narrowLabel4 = false;
    // German and French share the German row. Spanish, HI, BR and DU take the Japanese one with
    // the German label_4, and the rest, such as Italian, stay with English.
    switch (lang) {
    case Lang::DE:
    case Lang::FR: from = Lang::DE; break;
    case Lang::JA: from = Lang::JA; break;
    case Lang::ES:
    case Lang::HI:
    case Lang::BR:
    case Lang::DU: from = Lang::JA; narrowLabel4 = true; break;
    default: break;
    }
    for (int i = 0; i < kFolderExistLayout_count; ++i) {
        // The language's enumerator value is the row index, so the order of the table's rows is
        // tied to the order of ui::Lang.
        row[i] = kFolderExistLayout_rects[int(from)][i];
        if (narrowLabel4 && qstrcmp(kFolderExistLayout_names[i], "label_4") == 0)
            row[i] = kFolderExistLayout_rects[int(Lang::DE)][i];  // 20, 80, 115, 20
    }
    return row;
}

}  // namespace

void Ui_Dialog::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("Dialog"));
    // This size and the geometries below are unscaled starting values; SetLayout() replaces the
    // size with the scaled one.
    dialog->resize(500, 212);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lower_barlabel = new QLabel(dialog);
    lower_barlabel->setObjectName(QStringLiteral("lower_barlabel"));
    lower_barlabel->setGeometry(2, 180, 494, 29);
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setGeometry(1, 0, 497, 211);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    label->setFont(ui::uiFont(10, QFont::Bold));
    label->setWordWrap(true);
    label_8 = new QLabel(frame);
    label_8->setObjectName(QStringLiteral("label_8"));
    label_8->setFont(ui::uiFont(10));
    label_3 = new QLabel(frame);
    label_3->setObjectName(QStringLiteral("label_3"));
    label_2 = new QLabel(frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setFont(ui::uiFont(10));
    // The widget names must match those in the layout table, through which SetLayout() places the
    // form.
    CancelBtn = photoui::makeButton(frame, "CancelBtn", 10);
    FolderNameTxt = photoui::makeNameField(frame, "FolderNameTxt");
    RenameToText = photoui::makeNameField(frame, "RenameToText");
    label_4 = new QLabel(frame);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setFont(ui::uiFont(10));
    RenameBtn = photoui::makeButton(frame, "RenameBtn", 10);
    OverwriteBtn = photoui::makeButton(frame, "OverwriteBtn", 10);
    frame->raise();
    // The bar and the frame are overlapping siblings, so the bar is raised last or the frame would
    // cover it.
    lower_barlabel->raise();
    retranslateUi(dialog);
}

// Doesn't touch the title label_8 or the two name fields: the title is dressed separately, and the
// offered name survives a language change.
void Ui_Dialog::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("Dialog", "Brimlow"));
    lower_barlabel->clear();
    label->clear();
    label_3->clear();
    label_2->setText(QCoreApplication::translate("Dialog", "Folder Name : "));
    CancelBtn->setText(QCoreApplication::translate("Dialog", "Cancel"));
    label_4->setText(QCoreApplication::translate("Dialog", "Rename to : "));
    RenameBtn->setText(QCoreApplication::translate("Dialog", "Rename"));
    OverwriteBtn->setText(QCoreApplication::translate("Dialog", "Overwrite"));
}

FolderExist::FolderExist() : QDialog(nullptr) {
    setupUi(this);
    // There is no native title bar, so the whole window serves as the drag handle.
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    ui::WindowDrag::wholeWindow(this, true);
    SetLayout();
    photoui::dressTitle(label_8, tr("Folder Exists"));
    lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
    const QString icon = photoui::imageFor(QStringLiteral("24.png"));
    if (!icon.isEmpty())
        label_3->setStyleSheet(ui::pictureStyle(QStringLiteral("border-image:url(%1);").arg(icon)));
    // Clears answers left by an earlier prompt, so that closing without a button isn't taken for
    // Cancel or Rename.
    gState.cancelFolder = 0;
    gState.renameFolder = 0;
    setFixedSize(size());
    ProposeFolderName();
    connect(RenameBtn, &QPushButton::clicked, this, &FolderExist::RenameProc);
    connect(OverwriteBtn, &QPushButton::clicked, this, &FolderExist::OverWriteProc);
    connect(CancelBtn, &QPushButton::clicked, this, &FolderExist::CancelProc);
}

void FolderExist::ProposeFolderName() {
    FolderNameTxt->setText(gState.outputFolderName);
    // The free name depends on the destination alone, so it is searched even when the
    // work folder is gone. Anything at the path (a file too) makes a name taken.
    const QString name = gState.outputFolderName;
    const auto copy = [&](int n) { return SaveFile::CopyName(n, name); };
    // Tries copy 1 first, then counts up from 2. The bound 0x10000 is exclusive, so the last
    // number tried is 0xFFFF, or 65535, the same one the fallback below uses. If copies 1 and 2
    // are taken, copy 3 is offered.
    const QString candidate = freename::FreeName(
        copy(1), copy, 2, 0x10000,
        [](const QString& n) { return freename::PathTaken(gState.destinationFolder + QLatin1Char('/') + n); });
    // Every one taken: the last one tried stands.
    RenameToText->setText(candidate.isEmpty() ? copy(0xFFFF) : candidate);
}

void FolderExist::SetLayout() {
    const float s = photoui::currentScale();
    setFixedSize(ui::S(500, s), ui::S(212, s));
    const auto row = folderExistRows(photoui::currentLang());
    ui::applyLayout(this, kFolderExistLayout_names, row.data(), kFolderExistLayout_count, s);
}

void FolderExist::RenameProc() {
    gState.renameFolder = 1;
    // From here on the save's folder name is the offered one. It was free when the prompt was
    // built; it isn't looked up again here.
    gState.outputFolderName = RenameToText->text();
    close();
}

void FolderExist::OverWriteProc() {
    // Overwrite and rename exclude each other, so the rename answer is cleared along with setting
    // this one.
    gState.renameFolder = 0;
    gState.overwriteFolder = 1;
    close();
}

void FolderExist::CancelProc() {
    gState.cancelFolder = 1;
    close();
}

// Closes without recording an answer, unlike CancelProc().
void FolderExist::CloseApplication() { close(); }

void FolderExist::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        retranslateUi(this);
        // retranslateUi() skips the title, so it is translated here.
        photoui::dressTitle(label_8, tr("Folder Exists"));
        SetLayout();
    }
    QDialog::changeEvent(event);
}
