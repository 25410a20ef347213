/*
 * Answers file and folder questions through one replaceable picker. filePicker returns the
 * installed one, or else the static picker that opens Qt's dialogs; the pointer is shared by the
 * whole program.
 */
#include "ui/file_picker.h"

#include <QFileDialog>

namespace ui {

namespace {

class DialogFilePicker : public FilePicker {
public:
    QString openFile(QWidget* parent, const QString& caption, const QString& folder,
                     const QString& filter) override {
        return QFileDialog::getOpenFileName(parent, caption, folder, filter);
    }
    QStringList openFiles(QWidget* parent, const QString& caption, const QString& folder,
                          const QString& filter) override {
        return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
    }
    QString pickFolder(QWidget* parent, const QString& caption, const QString& folder) override {
        return QFileDialog::getExistingDirectory(parent, caption, folder);
    }
};

DialogFilePicker dialogPicker;
FilePicker* installed = nullptr;

}  // namespace

FilePicker& filePicker() { return installed ? *installed : dialogPicker; }

// The pointer is kept as given, so reset it with nullptr before the picker is destroyed.
void setFilePicker(FilePicker* picker) { installed = picker; }

}  // namespace ui
