#pragma once
// The exit dialog's form serves the exit and the question dialog alike.
#include "ui_close_dlg.h"

#include <QString>

class QDialog;

namespace videoui {

void setCloseFormPictures(Ui_CloseDlg& form);
void layoutCloseForm(QDialog* dialog, int baseWidth, int baseHeight);
void styleCloseForm(Ui_CloseDlg& form, const QString& title, const QString& yes, const QString& no);

}  // namespace videoui
