// GoogleTest main for every test binary: a QApplication (offscreen unless a platform is
// set) so widget tests drive real widgets, with the settings store and the private work
// base pointed at a temporary folder that goes away with the run.
#include "tests/support/test_state.h"
#include "platform/settings_store.h"
#include "platform/work_base.h"

#include <QApplication>
#include <QEventLoop>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

std::vector<std::function<std::vector<QTranslator*>()>>& programTranslators() {
    static std::vector<std::function<std::vector<QTranslator*>()>> lists;
    return lists;
}

std::vector<std::function<void()>>& programResets() {
    static std::vector<std::function<void()>> resets;
    return resets;
}

// A quit or exit the test asked for outside the application's own loop stays pending:
// every event loop entered later, a modal dialog's included, would return at once. This
// drops quits still queued for the application, then clears one already made.
void dropPendingQuit() {
    QCoreApplication::removePostedEvents(qApp, QEvent::Quit);
    QCoreApplication::removePostedEvents(qApp, QEvent::MetaCall);
    QEventLoop probe;
    QTimer::singleShot(0, &probe, [&probe] { probe.exit(1); });
    if (probe.exec() == 1)
        return;  // the loop ran to its own end: no quit is pending
    // Only the application's own loop starts by clearing a pending quit; it stops again at once.
    QObject stopper;  // its timer goes with it, should the loop end before the timer fires
    QTimer::singleShot(0, &stopper, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
}

// Each test starts from a program's first start: settings of its own (a language or
// choice one test stored must not steer the next, whatever the order) and the run's
// work base, which a test may have pointed elsewhere.
class FreshStateEachTest : public ::testing::EmptyTestEventListener {
public:
    explicit FreshStateEachTest(QString root) : root_(std::move(root)) {}
    void OnTestStart(const ::testing::TestInfo&) override {
        platform::setSettingsRoot(QStringLiteral("%1/settings/%2").arg(root_).arg(++count_));
        platform::setWorkBase(root_ + QStringLiteral("/work"));
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        for (const auto& list : programTranslators())
            for (QTranslator* t : list())
                QCoreApplication::removeTranslator(t);
        for (const auto& reset : programResets())
            reset();
        dropPendingQuit();
    }

private:
    QString root_;
    int count_ = 0;
};

}  // namespace

namespace testsupport {

bool removeAfterEachTest(std::function<std::vector<QTranslator*>()> translators) {
    programTranslators().push_back(std::move(translators));
    return true;
}

bool resetAfterEachTest(std::function<void()> reset) {
    programResets().push_back(std::move(reset));
    return true;
}

}  // namespace testsupport

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    platform::setSettingsRoot(home.path() + QStringLiteral("/settings/0"));
    platform::setWorkBase(home.path() + QStringLiteral("/work"));
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStateEachTest(home.path()));
    return RUN_ALL_TESTS();
}
