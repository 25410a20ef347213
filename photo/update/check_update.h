#pragma once
// The update check: a dialog that is never shown itself. Its constructor starts one
// asynchronous check (the program stays responsive, also at start-up); the outcome is
// the update notice, the "No update available." message (a check the user asked for)
// or nothing.
#include "update/version_compare.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QMessageBox;
class QNetworkAccessManager;
class QProgressBar;
class QShowUpdate;
namespace update {
class UpdateCheck;
}

class Ui_CheckUpdate {
public:
    QProgressBar* progressBar = nullptr;
    QLabel* label = nullptr;
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};

class QCheckUpdate;

namespace brimlow_update {
// Starts one check as the Update command (manual) or start-up (silent) does: the
// checker is a hidden child of the main window, placed on rect so that what it shows
// appears over the window. A checker that ends showing nothing deletes itself.
QCheckUpdate* startCheck(QWidget* mainWindow, const QRect& rect, bool manual);
}  // namespace brimlow_update

class QCheckUpdate : public QDialog, public Ui_CheckUpdate {
    Q_OBJECT
public:
    explicit QCheckUpdate(QWidget* parent = nullptr);
    ~QCheckUpdate() override;

    void InitUpdatePaths();
    void CheckForUpdate();

    bool checking() const { return checking_; }
    QShowUpdate* notice() const { return notice_; }

signals:
    // The outcome has been shown (or, for a silent check without an update, not).
    void checkEnded();

private:
    void onChecked(update::UpdateKind kind);
    void reportNoUpdate();

    QNetworkAccessManager* network_;
    update::UpdateCheck* check_ = nullptr;
    QPointer<QShowUpdate> notice_;
    bool checking_ = false;
};
