#pragma once
// Quorrin's one-button message box. The caller writes the message into form.label_2
// and runs exec().
#include "ui_message_dlg.h"

#include <QDialog>

class QUrl;

class MessageDlg : public QDialog {
    Q_OBJECT
public:
    explicit MessageDlg(QWidget* parent = nullptr);

    // The table for the UI language at the scale measured by the constructor.
    void SetLayout();
    // Shows message in a dialog of its own without parent, modally, and frees it after
    // exec() returns.
    static void inform(const QString& message);
    // Opens url with the desktop's handler; when none takes it (no web browser), says so
    // in this dialog rather than doing nothing visible.
    static void openPage(const QUrl& url);

    Ui_MessageDlg form;

public slots:
    void OnOk();

protected:
    void changeEvent(QEvent* event) override;

private:
    void writeTexts();

    int baseHeight_ = 174;
    int baseWidth_ = 498;
};
