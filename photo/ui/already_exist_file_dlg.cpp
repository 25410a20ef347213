/*
 * Asks what to do when a file being saved already exists, and leaves the answer as flags in
 * gState. InitFileNames prepares the dialog for one file from gState: it clears the three per-file
 * answers and proposes a free name. A button then sets its flag and closes the window, and the
 * saving code reads the flags. The "all" answers are cleared only in the constructor, so they
 * carry over from one file to the next. The layout starts from a table row for the language,
 * adjusted in code and scaled when applied.
 */
#include "photo/ui/already_exist_file_dlg.h"

#include "photo/state/global_state.h"
#include "photo/engine/save_file.h"
#include "photo/ui/dialog_support.h"
#include "ui/chrome.h"
#include "ui/layout_table.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "photo/ui/already_exist_layout.inc"

// Null until someone assigns a dialog. Neither the constructor nor the destructor touches it, so
// whoever creates and deletes the dialog keeps it up to date.
AlreadyExistFileDlg* gAlreadyExistFileDlg = nullptr;

namespace {

using Row = std::array<ui::LayoutRect, kAlreadyExistLayout_count>;

// Returns a reference into the row, so callers change the rectangle in place. The name must be one
// from the layout table: there is no "not found" result, and running past the loop is undefined
// behaviour.
ui::LayoutRect& at(Row& row, const char* name) {
    for (int i = 0; i < kAlreadyExistLayout_count; ++i)
        if (qstrcmp(kAlreadyExistLayout_names[i], name) == 0)
            return row[i];
    Q_UNREACHABLE();
}

// Makes a copy, because rowFor edits the row and the shared table has to stay as it is.
Row tableRow(ui::Lang lang) {
    Row row{};
    for (int i = 0; i < kAlreadyExistLayout_count; ++i)
        row[i] = kAlreadyExistLayout_rects[int(lang)][i];
    return row;
}

// The table gives English, German and Japanese; the other languages are small changes
// to the English row.
Row rowFor(ui::Lang lang) {
    using ui::Lang;
    if (lang == Lang::DE || lang == Lang::JA)
        return tableRow(lang);
    Row row = tableRow(Lang::EN);
    // These six languages get wider captions and fields moved right: label_2 ends at 20 + 130 =
    // 150 and its field starts at 155. French needs nothing more, while the others are refined
    // below.
    const bool likeFrench = lang == Lang::FR || lang == Lang::IT || lang == Lang::ES || lang == Lang::HI ||
                            lang == Lang::BR || lang == Lang::DU;
    if (likeFrench) {
        at(row, "label_2") = {20, 45, 130, 20};
        at(row, "FileNameText").x = 155;
        at(row, "label_4") = {20, 85, 110, 20};
        at(row, "RenameFileText").x = 155;
    }
    // Runs after the shared step because it overrides parts of it; for Italian the fields go to
    // 155 first and then to 140.
    switch (lang) {
    case Lang::IT:
        at(row, "FileNameText").x = 140;
        at(row, "RenameFileText").x = 140;
        at(row, "OverwriteAllBtn") = {200, 190, 120, 27};
        break;
    case Lang::ES:
        at(row, "RenameAllBtn").w = 130;
        at(row, "OverwriteAllBtn") = {200, 190, 130, 27};
        break;
    case Lang::CN:
    case Lang::KO: at(row, "RenameFileText").x = 143; break;
    case Lang::HI:
        at(row, "RenameAllBtn").w = 140;
        at(row, "OverwriteAllBtn").w = 140;
        // Moves the button as well as sizing it: it ends at 340 + 120 = 460, inside the 476 wide
        // dialog.
        at(row, "SkipAllBtn") = {340, 190, 120, 27};
        break;
    case Lang::BR:
    case Lang::DU:
        at(row, "RenameAllBtn").w = 120;
        at(row, "OverwriteAllBtn").w = 130;
        at(row, "SkipAllBtn").w = 120;
        break;
    // English keeps its table row unchanged and French keeps just the shared changes.
    default: break;
    }
    return row;
}

QLabel* makeLabel(QWidget* parent, const char* name, int pt) {
    auto* l = new QLabel(parent);
    l->setObjectName(QLatin1String(name));
    // A size of 0 means no font of its own, so the label keeps the inherited one.
    if (pt)
        l->setFont(ui::uiFont(pt));
    return l;
}

}  // namespace

void Ui_AlreadyExistFileDlg::setupUi(QDialog* dialog) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("AlreadyExistFileDlg"));
    dialog->resize(476, 259);
    dialog->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    lower_barlabel = makeLabel(dialog, "lower_barlabel", 0);
    frame = new QFrame(dialog);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Plain);
    label_8 = makeLabel(frame, "label_8", 10);
    label_3 = makeLabel(frame, "label_3", 0);
    FileNameText = photoui::makeNameField(dialog, "FileNameText");
    RenameFileText = photoui::makeNameField(dialog, "RenameFileText");
    RenameBtn = photoui::makeButton(dialog, "RenameBtn", 9);
    SkipAllBtn = photoui::makeButton(dialog, "SkipAllBtn", 9);
    label_2 = makeLabel(dialog, "label_2", 10);
    RenameAllBtn = photoui::makeButton(dialog, "RenameAllBtn", 9);
    OverwriteBtn = photoui::makeButton(dialog, "OverwriteBtn", 9);
    label_4 = makeLabel(dialog, "label_4", 10);
    OverwriteAllBtn = photoui::makeButton(dialog, "OverwriteAllBtn", 9);
    SkipBtn = photoui::makeButton(dialog, "SkipBtn", 9);
    // Raised from bottom to top: the frame first, then the lower bar, then the fields and buttons,
    // which would otherwise be covered by those two.
    for (QWidget* w : std::initializer_list<QWidget*>{frame, lower_barlabel, FileNameText, RenameFileText, RenameBtn,
                                                      SkipAllBtn, label_2, RenameAllBtn, OverwriteBtn, label_4,
                                                      OverwriteAllBtn, SkipBtn})
        w->raise();
    retranslateUi(dialog);
}

// Leaves out the title in label_8, so both the constructor and changeEvent set that themselves.
void Ui_AlreadyExistFileDlg::retranslateUi(QDialog* dialog) {
    dialog->setWindowTitle(QCoreApplication::translate("AlreadyExistFileDlg", "Brimlow"));
    RenameBtn->setText(QCoreApplication::translate("AlreadyExistFileDlg", "Rename"));
    SkipAllBtn->setText(QCoreApplication::translate("AlreadyExistFileDlg", "Skip All"));
    label_2->setText(QCoreApplication::translate("AlreadyExistFileDlg", "File Name :"));
    RenameAllBtn->setText(QCoreApplication::translate("AlreadyExistFileDlg", "Rename All"));
    OverwriteBtn->setText(QCoreApplication::translate("AlreadyExistFileDlg", "Overwrite"));
    label_4->setText(QCoreApplication::translate("AlreadyExistFileDlg", "Rename to :"));
    OverwriteAllBtn->setText(QCoreApplication::translate("AlreadyExistFileDlg", "Overwrite All"));
    SkipBtn->setText(QCoreApplication::translate("AlreadyExistFileDlg", "Skip"));
    lower_barlabel->clear();
    label_3->clear();
}

AlreadyExistFileDlg::AlreadyExistFileDlg(QWidget* parent) : QDialog(parent), ui(new Ui_AlreadyExistFileDlg) {
    ui->setupUi(this);
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    // The window has no system frame, so dragging works from its whole surface. In this class ui->
    // is the member and ui:: the namespace; the lookup before :: ignores variables, so the two do
    // not clash.
    ui::WindowDrag::wholeWindow(this, true);
    SetLayout();
    photoui::dressTitle(ui->label_8, tr("File Exists"));
    ui->lower_barlabel->setStyleSheet(QStringLiteral("background-color:white;"));
    const QString icon = photoui::imageFor(QStringLiteral("24.png"));
    if (!icon.isEmpty())
        ui->label_3->setStyleSheet(ui::pictureStyle(QStringLiteral("border-image:url(%1);").arg(icon)));
    // The per-file answers are cleared again by InitFileNames, the "all" answers below only here.
    // A new dialog object therefore starts a new round of questions.
    gState.overwriteFile = gState.renameFile = gState.skipFile = 0;
    gState.overwriteAllFiles = gState.renameAllFiles = gState.skipAllFiles = 0;
    connect(ui->RenameBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnRenameButton);
    connect(ui->OverwriteBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnWriteButton);
    connect(ui->SkipBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnSkipButton);
    connect(ui->RenameAllBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnRenameAllButton);
    connect(ui->OverwriteAllBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnOverwriteAllButton);
    connect(ui->SkipAllBtn, &QPushButton::clicked, this, &AlreadyExistFileDlg::OnSkipAllButton);
}

// Frees only the struct of pointers; the widgets are children of the dialog and Qt deletes them
// with it.
AlreadyExistFileDlg::~AlreadyExistFileDlg() { delete ui; }

// The renamed copy's prefix, translated where the save names the copy (SaveFile::CopyName);
// listed here, where the catalogue's sources are read.
[[maybe_unused]] static const char* const kCopyPrefix = QT_TRANSLATE_NOOP("SaveFile", "Copy(%1)_");

// Call before each showing, with existingFileName and outputImageCount already set in gState. With
// the per-file flags at 0, a window closed without a button leaves no answer for this file.
void AlreadyExistFileDlg::InitFileNames() {
    gState.overwriteFile = 0;
    gState.renameFile = 0;
    gState.skipFile = 0;
    const QString name = gState.existingFileName;
    ui->FileNameText->setText(name);
    // The proposal must be free: a taken "Copy(n)_" name moves the counter on.
    const QString proposal = SaveFile::NextCopyName(name);
    // An empty proposal falls back to the existing name, so the field is not left blank.
    ui->RenameFileText->setText(proposal.isEmpty() ? name : proposal);
    // With a single output image there are no later files, so the three "all" buttons have no use.
    const bool one = gState.outputImageCount == 1;
    for (QPushButton* b : {ui->RenameBtn, ui->OverwriteBtn, ui->SkipBtn, ui->RenameAllBtn, ui->OverwriteAllBtn,
                           ui->SkipAllBtn}) {
        // The size goes back to 10 each time, so fitText starts from the same font whatever the
        // previous language needed.
        b->setFont(ui::uiFont(10));
        ui::fitText(b);  // the buttons keep their width in every language
    }
    // Set in both directions, because the dialog can be reused: a save of several images has to
    // bring back what a single one has hidden.
    ui->RenameAllBtn->setVisible(!one);
    ui->OverwriteAllBtn->setVisible(!one);
    ui->SkipAllBtn->setVisible(!one);
}

void AlreadyExistFileDlg::SetLayout() {
    const float s = photoui::currentScale();
    setFixedSize(ui::S(476, s), ui::S(259, s));
    // rowFor works in unscaled units and applyLayout receives the scale. The local copy keeps the
    // data behind row.data() alive during that call.
    const auto row = rowFor(photoui::currentLang());
    ui::applyLayout(this, kAlreadyExistLayout_names, row.data(), kAlreadyExistLayout_count, s);
}

// Sets the lasting flag alone, not overwriteFile, so readers must check both.
void AlreadyExistFileDlg::OnOverwriteAllButton() {
    gState.overwriteAllFiles = 1;
    close();
}

// The name in the field is not stored, since one name could not serve several files.
void AlreadyExistFileDlg::OnRenameAllButton() {
    gState.renameAllFiles = 1;
    close();
}

// Takes the field's text at the moment of the click, so renameToName is valid only together with
// renameFile.
void AlreadyExistFileDlg::OnRenameButton() {
    gState.renameToName = ui->RenameFileText->text();
    gState.renameFile = 1;
    close();
}

// Sets both flags: skipFile answers for the present file and skipAllFiles for those that follow,
// as InitFileNames clears only the first.
void AlreadyExistFileDlg::OnSkipAllButton() {
    gState.skipAllFiles = 1;
    gState.skipFile = 1;
    close();
}

void AlreadyExistFileDlg::OnSkipButton() {
    gState.skipFile = 1;
    close();
}

void AlreadyExistFileDlg::OnWriteButton() {
    gState.overwriteFile = 1;
    close();
}

// Closes just this dialog and withdraws overwriteFolder; the six answer flags keep their values.
void AlreadyExistFileDlg::CloseApplication() {
    gState.overwriteFolder = 0;
    close();
}

// The title is set separately because retranslateUi does not cover it, and SetLayout comes last to
// take the new language's rectangles. The file names in the fields stay as they are.
void AlreadyExistFileDlg::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        ui->retranslateUi(this);
        photoui::dressTitle(ui->label_8, tr("File Exists"));
        SetLayout();
    }
    QDialog::changeEvent(event);
}
