// The Update command and the silent check at start-up, against a loopback server.
#include "tests/support/hang_guard.h"
#include "photo/app/startup.h"
#include "photo/app/tests/wait_for.h"
#include "photo/app/tests/window_fixture.h"
#include "photo/update/check_update.h"
#include "photo/update/show_update.h"
#include "photo/update/update_common.h"
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "tests/support/http_test_server.h"
#include "update/update_check.h"
#include "update/update_state.h"

#include <QApplication>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

using testsupport::HttpTestServer;
using testsupport::ModalAutoCloser;

namespace {

constexpr int kDeadlineMs = 8000;

bool waitFor(const std::function<bool()>& pred, int ms = testsupport::kHangGuardMs) { return brimtest::waitFor(pred, ms); }

class WindowUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        gState.settingsKey = platform::kBrimlowKey;
        updateState() = UpdateState{};
        auto s = platform::openSettings(platform::kBrimlowKey);
        // The program's version comes from the build; nothing has to write it.
        s->remove("Version");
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
    server.setBody("/Brimlow.txt", kBrimlowUpdateProfile.version.toLatin1() + "\n");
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
    EXPECT_EQ(brimlow::runBrimlow(*app, false), 0);
    ASSERT_NE(gMainWindow, nullptr);
    EXPECT_TRUE(gMainWindow->isVisible());
    // Start-up is over while the server still stalls: the window did not wait for it.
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

// With only an address set up, the check asks the server with the program's built version
// (one that is newer gets the notice), and the notice and every message open centred on
// the window where it is now, not where it was when the program started.
TEST_F(WindowUpdate, CheckUsesTheBuiltVersionAndCentresOnTheMovedWindow) {
    const QStringList parts = kBrimlowUpdateProfile.version.split('.');
    ASSERT_EQ(parts.size(), 4);
    const QByteArray newer = QByteArray::number(parts[0].toInt() + 1) + ".0.0.0\n";
    server.setBody("/Brimlow.txt", newer);
    auto window = brimtest::makeWindow();
    window->show();
    gMainWindowRect = window->geometry();
    window->move(window->x() + 300, window->y() + 170);
    ASSERT_TRUE(waitFor([&] { return window->geometry() != gMainWindowRect; }));
    const QPoint centre = window->geometry().center();

    window->form().UpdateBtn->click();
    QShowUpdate* notice = nullptr;
    ASSERT_TRUE(waitFor([&] {
        const auto found = window->findChildren<QShowUpdate*>();
        notice = found.isEmpty() ? nullptr : found[0];
        return notice && notice->isVisible();
    })) << "no update notice";
    EXPECT_EQ(server.requests, QStringList{"/Brimlow.txt"});
    EXPECT_LE((notice->geometry().center() - centre).manhattanLength(), 4);
    notice->close();

    server.setBody("/Brimlow.txt", kBrimlowUpdateProfile.version.toLatin1() + "\n");
    QPoint messageCentre;
    ModalAutoCloser closer(kDeadlineMs);
    closer.act([&](QWidget* message) {
        messageCentre = message->geometry().center();
        QTimer::singleShot(0, message, [message] { message->close(); });
    });
    window->form().UpdateBtn->click();
    ASSERT_TRUE(waitFor([&] { return closer.seen().size() == 1; }));
    EXPECT_EQ(closer.seen()[0].objectName, "NoUpdateMessage");
    EXPECT_LE((messageCentre - centre).manhattanLength(), 4);
}

// An address the update will not use is not reported as no address at all.
TEST_F(WindowUpdate, PlainHttpAddressIsRefusedAsNotSecure) {
    struct Case {
        const char* what;
        QString link;
        update::CheckFailure failure;
    } cases[] = {{"plain http", "http://updates.example.com/brimlow/", update::CheckFailure::Insecure},
                 {"no address", QString(), update::CheckFailure::NoSource}};
    auto window = brimtest::makeWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        {
            auto s = platform::openSettings(platform::kBrimlowKey);
            s->setValue("EN/UpdateLink", c.link);
            s->sync();
        }
        ModalAutoCloser closer(kDeadlineMs);
        closer.clickButton("OkBtn");
        window->form().UpdateBtn->click();
        ASSERT_TRUE(waitFor([&] { return closer.seen().size() == 1; }));
        EXPECT_EQ(closer.seen()[0].objectName, "UpdateCheckFailed");
        EXPECT_TRUE(closer.seen()[0].text.contains(update::checkFailureText(c.failure)))
            << closer.seen()[0].text.toStdString();
    }
    EXPECT_TRUE(update::checkFailureText(update::CheckFailure::Insecure).contains("not secure"));
    EXPECT_TRUE(server.requests.isEmpty());
}
