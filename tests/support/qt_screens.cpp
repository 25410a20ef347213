/*
 * Runs one window test under several screen settings by starting the test binary again for each.
 * The same function serves both sides: a variable in the environment tells a copy which screen it
 * stands for, and without a known name there the caller acts as the parent and starts the copies
 * one after another.
 */
#include "tests/support/qt_screens.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <gtest/gtest.h>
#include <string>

namespace testsupport {

namespace {
// Scale 2 from the DPI, 1.5 from the DPI, 2 from Qt's own factor, and both at once.
const QtScreen kScreens[] = {
    {"dpi192", "192", ""}, {"dpi144", "144", ""}, {"factor2", "", "2"}, {"dpi192factor2", "192", "2"}};
constexpr const char* kScreenVariable = "CORVESSA_QT_SCREEN";
}  // namespace

const QtScreen* qtScreenOrRunCopies(const char* test) {
    const QByteArray wanted = qgetenv(kScreenVariable);
    for (const QtScreen& s : kScreens)
        if (wanted == s.name)
            return &s;
    for (const QtScreen& s : kScreens) {
        SCOPED_TRACE(s.name);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kScreenVariable, s.name);
        // Values inherited from the parent's environment go first, so an empty field in kScreens
        // really means unset.
        env.remove("QT_FONT_DPI");
        env.remove("QT_SCALE_FACTOR");
        if (*s.fontDpi)
            env.insert("QT_FONT_DPI", s.fontDpi);
        if (*s.scaleFactor)
            env.insert("QT_SCALE_FACTOR", s.scaleFactor);
        QProcess copy;
        copy.setProcessEnvironment(env);
        copy.setProcessChannelMode(QProcess::MergedChannels);
        copy.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--gtest_filter=") + test});
        if (!copy.waitForFinished(4 * 60 * 1000)) {
            ADD_FAILURE() << "the copy did not end";
            copy.kill();
            copy.waitForFinished();
            continue;
        }
        const std::string out = QString::fromLocal8Bit(copy.readAll()).toStdString();
        EXPECT_EQ(copy.exitCode(), 0) << out;
        // A filter that matches no test can also exit with 0, so the summary has to show that one
        // test ran and passed.
        EXPECT_NE(out.find("[  PASSED  ] 1 test"), std::string::npos) << out;
    }
    return nullptr;
}

}  // namespace testsupport
