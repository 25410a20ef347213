#pragma once
// Every open-file and pick-folder dialog goes through this seam, so that tests answer
// it instead of a modal native dialog.
#include <QString>
#include <QStringList>

class QWidget;

namespace ui {

class FilePicker {
public:
    virtual ~FilePicker() = default;
    // Empty when the user cancels.
    virtual QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                             const QString& filter) = 0;
    virtual QStringList openFiles(QWidget* parent, const QString& caption, const QString& folder,
                                  const QString& filter) = 0;
    virtual QString pickFolder(QWidget* parent, const QString& caption, const QString& folder) = 0;
};

// The picker in use: the real dialogs unless a test installed its own.
FilePicker& filePicker();
// Installs a picker (not owned); nullptr restores the real dialogs.
void setFilePicker(FilePicker* picker);

}  // namespace ui
