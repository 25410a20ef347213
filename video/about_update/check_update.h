#pragma once
// Quorrin's update check. The window makes one for its Update command (manual: "No
// update available." when a version was compared, otherwise why the check could not
// be done) and one at start-up (silent: only an update is shown). The check runs in the background; the notice opens modally when a newer
// version is found.
#include <QDialog>

class QLabel;
class QNetworkAccessManager;

namespace update {
class UpdateCheck;
}

class QCheckUpdate : public QDialog {
    Q_OBJECT
public:
    // Starts the check at once; the checker stays hidden (the Update command shows it while
    // the check runs).
    explicit QCheckUpdate(QWidget* parent = nullptr, int timeoutMs = 30000);

    bool finished() const { return finished_; }
    // The notice shown for a found update, if any.
    QDialog* notice() const { return notice_; }

signals:
    void checkFinished();

private:
    void onChecked(int kind);

    QLabel* label_ = nullptr;
    QNetworkAccessManager* network_;
    update::UpdateCheck* check_;
    QDialog* notice_ = nullptr;
    bool finished_ = false;
    bool manual_ = false;
};

namespace videoupdate {

// What the main window calls: the Update command (manual = true; sets
// manualUpdateCheck) and start-up (manual = false). The checker is a hidden child of
// window, centred over it.
QCheckUpdate* startUpdateCheck(QWidget* window, bool manual, int timeoutMs = 30000);

}  // namespace videoupdate
