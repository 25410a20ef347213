// The test main puts back what one test leaves behind: the first test here leaves a
// quit pending, a program translator installed and a language stored, the second (run
// after it unless the order is shuffled) must see none of them.
#include "platform/settings_store.h"
#include "tests/support/test_state.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

class Shouting : public QTranslator {
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* sourceText, const char*, int) const override {
        return QString::fromLatin1(sourceText).toUpper();
    }
};

Shouting& programTranslator() {
    static Shouting t;
    return t;
}

[[maybe_unused]] const bool kRegistered =
    testsupport::removeAfterEachTest([] { return std::vector<QTranslator*>{&programTranslator()}; });

int runLoop() {
    QEventLoop loop;
    QTimer::singleShot(0, &loop, [&loop] { loop.exit(7); });
    return loop.exec();
}

}  // namespace

TEST(TestMain, ATestMayLeaveAQuitAndItsLanguageBehind) {
    QCoreApplication::installTranslator(&programTranslator());
    EXPECT_EQ(QCoreApplication::translate("TestMain", "hello"), "HELLO");
    QCoreApplication::quit();
    EXPECT_EQ(runLoop(), -1);  // what the next test would meet
    QMetaObject::invokeMethod(qApp, "quit", Qt::QueuedConnection);
    auto settings = platform::openSettings(platform::kBrimlowKey);
    settings->setValue("LanguageType", 1);
    settings->sync();
}

TEST(TestMain, TheNextTestRunsLoopsInItsOwnLanguage) {
    EXPECT_EQ(runLoop(), 7);
    EXPECT_EQ(runLoop(), 7);
    EXPECT_EQ(QCoreApplication::translate("TestMain", "hello"), "hello");
    EXPECT_FALSE(platform::openSettings(platform::kBrimlowKey)->contains("LanguageType"));
}
