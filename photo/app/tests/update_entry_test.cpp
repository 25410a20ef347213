// The Update command and the silent check at start-up, against a loopback server.
#include "photo/app/startup.h"
#include "photo/app/tests/wait_for.h"
#include "photo/app/tests/window_fixture.h"
#include "photo/update/check_update.h"
#include "photo/update/show_update.h"
#include "photo/update/update_common.h"
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "tests/support/http_test_server.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <gtest/gtest.h>

using testsupport::HttpTestServer;
using testsupport::ModalAutoCloser;

namespace {

constexpr int kDeadlineMs = 8000;

bool waitFor(const std::function<bool()>& pred, int ms = kDeadlineMs) { return brimtest::waitFor(pred, ms); }

class WindowUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        gState.settingsKey = platform::kBrimlowKey;
        updateState() = UpdateState{};
        auto s = platform::openSettings(platform::kBrimlowKey);
        s->setValue("Version", "8.0.0.0");
        s->setValue("AverageUpdateSize", 4096);
        s->setValue("EN/UpdateLink", server.base());
        s->remove("LanguageType");
        s->sync();
        brimlow_update::hooks().timeoutMs = 1500;
    }
    void TearDown() override { brimlow_update::resetHooks(); }
    HttpTestServer server;
};

}  // namespace

TEST_F(WindowUpdate, UpdateButtonsReportNoUpdateOnceEach) {
    server.setBody("/Brimlow.txt", "8.0.0.0\n");
    auto window = brimtest::makeWindow();
    gMainWindowRect = QRect(100, 100, 850, 600);
    for (QPushButton* button : {window->form().UpdateBtn, window->form().UpdateBtn_2}) {
        SCOPED_TRACE(button->objectName().toStdString());
        ModalAutoCloser closer(kDeadlineMs);
        closer.clickButton("OkBtn");
        button->click();
        EXPECT_TRUE(updateState().manualUpdateCheck);
        ASSERT_TRUE(waitFor([&] { return closer.seen().size() == 1; })) << "no answer to the Update command";
        EXPECT_EQ(closer.seen()[0].objectName, "NoUpdateMessage");
        EXPECT_TRUE(closer.seen()[0].text.contains("No update available."));
        // The checker itself never shows, and is gone once the message was read.
        EXPECT_TRUE(waitFor([&] { return window->findChildren<QCheckUpdate*>().isEmpty(); }));
        EXPECT_FALSE(updateState().manualUpdateCheck);
    }
}

// The start-up check runs in the background: the window is up and answers events while
// the server stalls; the check then ends at its timeout and says nothing.
TEST_F(WindowUpdate, StallingServerNeverHoldsUpStartUp) {
    server.set("/Brimlow.txt", HttpTestServer::Response{200, "9.0.0.0\n", -1, false, true});
    QTemporaryDir dir;
    brimlow::setSingleInstanceLockPath(dir.filePath("brimlow.lock"));
    gMainWindow = nullptr;
    ModalAutoCloser closer(kDeadlineMs);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    QElapsedTimer t;
    t.start();
    EXPECT_EQ(brimlow::runBrimlow(*app, false), 0);
    EXPECT_LT(t.elapsed(), 1000) << "start-up waited for the network";
    ASSERT_NE(gMainWindow, nullptr);
    EXPECT_TRUE(gMainWindow->isVisible());
    auto checkers = gMainWindow->findChildren<QCheckUpdate*>();
    ASSERT_EQ(checkers.size(), 1);
    EXPECT_TRUE(checkers[0]->checking());
    EXPECT_FALSE(checkers[0]->isVisible());
    EXPECT_FALSE(updateState().manualUpdateCheck);
    bool answered = false;
    QTimer::singleShot(0, [&] { answered = true; });
    EXPECT_TRUE(waitFor([&] { return answered; }, 1000));
    EXPECT_TRUE(waitFor([&] { return gMainWindow->findChildren<QCheckUpdate*>().isEmpty(); }))
        << "the check did not end at its timeout";
    EXPECT_EQ(server.requests, QStringList{"/Brimlow.txt"});
    EXPECT_TRUE(closer.seen().empty());
    delete gMainWindow;
    brimlow::setSingleInstanceLockPath(QString());
    for (int t = 0; t < ui::kLanguageCount; ++t) {
        const auto pair = brimlow::translators(ui::langFromType(t));
        QCoreApplication::removeTranslator(pair.qtTranslator);
        QCoreApplication::removeTranslator(pair.programTranslator);
    }
}
