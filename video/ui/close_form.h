#pragma once
// The exit dialog's form serves the exit and the question dialog alike.
#include "ui_close_dlg.h"

#include <QString>

class QDialog;

namespace videoui {

void setCloseFormPictures(Ui_CloseDlg& form);
void layoutCloseForm(QDialog* dialog, int baseWidth, int baseHeight);
// After the table's layout: a question longer than form.label_2's rectangle widens it to
// the form's right margin, then lets it reach down to the button band, and only then is
// its font set smaller.
void fitCloseQuestion(QDialog* dialog, Ui_CloseDlg& form);
void styleCloseForm(Ui_CloseDlg& form, const QString& title, const QString& yes, const QString& no);

}  // namespace videoui
