#pragma once
// The Save step's questions answered by the two prompts of the current save, and the
// copy of the ticked results from the work folder into the user's folder.
#include "photo/engine/save_file.h"

#include <QString>
#include <QStringList>

class QCheckBox;
class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace photoui {

// Shows gFolderExistDlg / gAlreadyExistFileDlg modally; without a prompt nothing is asked.
class DialogSavePrompts : public SavePrompts {
public:
    void AskFolderExists() override;
    void AskFileExists() override;
};

struct SaveReport {
    bool cancelled = false;     // Cancel at the folder prompt: nothing copied, rows untouched
    QStringList notSaved;       // names of ticked results that could not be saved
    QString finishedPath;       // the folder the finishing dialog names
    int skipped = 0;            // results the user chose not to save over a file of their name
    QString writeFailure;       // why the folder took no file (read-only, full, gone), or empty
};

// Why nothing can be written into folder, naming it, in the user's language: it is gone
// (or a file stands in its path), read-only, or its disk has less than needed bytes free.
// Empty when a file can be made there.
QString writeFailureReason(const QString& folder, qint64 needed = 0);

// An output row whose picture is a thumbnail though its name has no "_[T" tag (a RAW's
// smaller preview): the save puts it in "Thumbnail Repaired" with the others.
void markThumbnailRow(QTreeWidgetItem* row);
bool isThumbnailRow(const QTreeWidgetItem* row);

// Makes this save's prompts (replacing and deleting the previous save's), centred on
// window's geometry. The state of the folder prompt must be set before.
void makeSavePrompts(QWidget* window);

// What follows the destination chooser: the output folder (with the folder prompt), the
// copy of the ticked rows of tree (unticking them and selectAll), gState.savedFileCount.
SaveReport saveToDestination(QWidget* window, const QString& chosen, QTreeWidget* tree, QCheckBox* selectAll);

// Copies the outputs of the ticked, visible rows (pre-order) from the work folder W into
// the output folder; each row saved or skipped is unticked, a row that could not be saved
// stays ticked for another try. Returns the names not saved.
// skipped, when given, receives how many the user chose to skip at the file-exists prompt;
// writeFailure, why the output folder took no file when that was the cause.
QStringList copyTickedRows(const QString& W, QTreeWidget* tree, QCheckBox* selectAll, int* skipped = nullptr,
                           QString* writeFailure = nullptr);

}  // namespace photoui
