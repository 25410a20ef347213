#pragma once
// The update check: a dialog that is never shown itself. Its constructor starts one
// asynchronous check (the program stays responsive, also at start-up); the outcome is
// the update notice, and for a check the user asked for, "No update available." when a
// version was compared or why the check could not be done; the start-up check shows
// only a notice.
#include "update/update_check.h"
#include "update/version_compare.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QNetworkAccessManager;
class QProgressBar;
class QShowUpdate;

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
    // The main window's rectangle when the check began; its messages are centred on the
    // parent's rectangle as it is when they open (the window may have moved since), this
    // one only when the parent is not shown.
    void setWindowRect(const QRect& rect) { windowRect_ = rect; }
    QShowUpdate* notice() const { return notice_; }

signals:
    // The outcome has been shown (or, for a silent check without an update, not).
    void checkEnded();

private:
    void onChecked(update::UpdateKind kind);
    void reportNoUpdate(update::CheckFailure failure);
    QRect mainRect() const;

    QNetworkAccessManager* network_;
    update::UpdateCheck* check_ = nullptr;
    QPointer<QShowUpdate> notice_;
    bool checking_ = false;
    QRect windowRect_;
};
