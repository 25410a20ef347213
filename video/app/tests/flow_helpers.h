#pragma once
// Scripted answers for the window's dialogs and a clean slate of the process-wide values,
// shared by the tests that drive whole flows.
#include "tests/support/video_stop_reset.h"
#include "video/app_state/app_state.h"
#include "video/engine/video_repair_thread.h"
#include "video/engine/video_state.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <vector>

namespace videoapptest {

// Runs an event loop until done() or the deadline; true when done.
inline bool waitFor(const std::function<bool()>& done, int ms) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

// Answers the dialogs one after another, each only once its own modal loop runs:
// offscreen, a dialog is listed as modal while it is still being shown, and a button
// pressed then is lost before its loop starts. A dialog that no step fits is closed at
// the deadline.
class ModalSteps : public QObject {
public:
    explicit ModalSteps(int deadlineMs = 5000) : deadline_(deadlineMs) {
        connect(&timer_, &QTimer::timeout, this, &ModalSteps::poll);
        timer_.start(10);
    }
    template <class T>
    ModalSteps& on(std::function<void(T*)> f) {
        steps_.push_back([f](QWidget* w) {
            auto* t = qobject_cast<T*>(w);
            if (t)
                f(t);
            return t != nullptr;
        });
        return *this;
    }
    int pending() const { return int(steps_.size()); }
    // Dialogs closed at the deadline because no step fitted them.
    int unanswered() const { return unanswered_; }

private:
    void poll() {
        if (QThread::currentThread()->loopLevel() == 0)
            return;
        QWidget* modal = nullptr;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal())
                modal = w;
        if (!modal) {
            seen_ = nullptr;
            return;
        }
        if (modal != seen_) {
            seen_ = modal;
            clock_.start();
        }
        if (!steps_.empty() && steps_.front()(modal)) {
            steps_.erase(steps_.begin());
            seen_ = nullptr;
        } else if (clock_.elapsed() > deadline_) {
            ++unanswered_;
            modal->close();
        }
    }
    std::vector<std::function<bool(QWidget*)>> steps_;
    QTimer timer_;
    QPointer<QWidget> seen_;
    QElapsedTimer clock_;
    int deadline_;
    int unanswered_ = 0;
};

// The process-wide values as a fresh start leaves them; at the end, the work folders the
// program made are removed, as its exit does.
struct CleanState {
    CleanState() { reset(); }
    ~CleanState() {
        reset();
        QVideoRepairThread::RemoveCreatedWorkFolders();
    }
    static void reset() {
        busyFlag = false;
        stopFlag = false;
        advanceRepairMode = false;
        resultsShown = false;
        resultsSaved = false;
        repairFinished = false;
        applySampleToAll = false;
        chosenSamplePath.clear();
        advanceRepairFile.clear();
        sameFormatFiles.clear();
        playerPath.clear();
        mediaToolPathUsed = false;
    }
};

}  // namespace videoapptest
