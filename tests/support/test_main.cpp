// GoogleTest main for every test binary: a QApplication (offscreen unless a platform is
// set) so widget tests drive real widgets, with the settings store and the private work
// base pointed at a temporary folder that goes away with the run.
#include "platform/settings_store.h"
#include "platform/work_base.h"

#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir home;
    platform::setSettingsRoot(home.path() + QStringLiteral("/settings"));
    platform::setWorkBase(home.path() + QStringLiteral("/work"));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
