// GoogleTest main for every test binary: a QApplication (offscreen unless a platform is
// set) so widget tests drive real widgets, with the settings store and the private work
// base pointed at a temporary folder that goes away with the run.
#include "platform/settings_store.h"
#include "platform/work_base.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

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

private:
    QString root_;
    int count_ = 0;
};

}  // namespace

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
