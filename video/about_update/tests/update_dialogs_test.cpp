// Quorrin's update check, notice and download against the loopback server: real
// widgets offscreen, the installer launch and the quit recorded.
#include "tests/support/hang_guard.h"
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "tests/support/http_test_server.h"
#include "ui/scale.h"
#include "update/update_check.h"
#include "update/update_state.h"
#include "video/about_update/check_update.h"
#include "video/about_update/download_app.h"
#include "video/about_update/show_update.h"
#include "video/app_state/app_state.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QEventLoop>
#include <QElapsedTimer>
#include <QTimer>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>

using testsupport::HttpTestServer;
using testsupport::ModalAutoCloser;

namespace {

class QuorrinUpdate : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without a
        // server.
        ASSERT_TRUE(server.listening());
        settings = platform::openSettings(platform::kQuorrinKey);
        settings->clear();
        settings->setValue("Version", "6.5.0.0");
        settings->sync();
        videoapp::setLanguageFlags(0);
        updateState() = UpdateState{};
        // The launcher and quit hooks are static and capture this fixture, so they have to be set
        // again for each test. The launcher records the path even when launchResult makes it
        // report failure.
        QDownloadApp::installerLauncher() = [this](const QString& path) {
            launched << path;
            return launchResult;
        };
        QDownloadApp::applicationQuit() = [this] { ++quits; };
        // Short enough that a stalled download fails well within the wait of a test.
        QDownloadApp::setTimeoutMs(500);
    }
    void TearDown() override {
        settings->clear();
        settings->sync();
        videoapp::setLanguageFlags(0);
        updateState().manualUpdateCheck = false;
    }
    // The path has to end in a slash, since the file name is added to the link: "ok/" leads to
    // /ok/Quorrin.exe.
    void setLink(const QString& key, const QString& path) {
        settings->setValue(key, server.base() + path);
        settings->sync();
    }
    // Publishes an installer of n bytes and its checksum file under one folder. With rightHash
    // false the checksum is 64 letters a, which has the length of a SHA-256 in hex but does not
    // match the body, so the file arrives whole and fails only on its hash.
    QByteArray serveInstaller(const QString& folder, int n, bool rightHash) {
        QByteArray body(n, '\0');
        // Gives varied contents that are the same on each run: 5, 18, 31 and so on, wrapping at
        // 256, so i = 20 gives 265 - 256 = 9.
        for (int i = 0; i < n; ++i)
            body[i] = char(i * 13 + 5);
        server.setBody("/" + folder + "/Quorrin.exe", body);
        const QByteArray hex = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
        server.setBody("/" + folder + "/Quorrin.exe.sha256", rightHash ? hex + "  Quorrin.exe\n" : QByteArray(64, 'a'));
        return body;
    }

    HttpTestServer server;
    std::unique_ptr<QSettings> settings;
    QStringList launched;
    bool launchResult = true;
    int quits = 0;
};

// Runs a nested event loop in slices of about 10 ms until the condition holds or the time is up.
// Network replies and timers need that loop, so a plain sleep would keep the awaited result from
// ever arriving. A condition that already holds returns at once, and the last call to done() still
// counts a result that came in during the final slice.
bool waitFor(const std::function<bool()>& done, int ms = testsupport::kHangGuardMs) {
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < ms) {
        QEventLoop loop;
        QTimer::singleShot(10, &loop, &QEventLoop::quit);
        loop.exec();
    }
    return done();
}

}  // namespace

// "No update available." only after a version was compared: a check that could not be
// done says why, each reason in its own words, and the start-up check says nothing.
TEST_F(QuorrinUpdate, ManualCheckSaysWhatHappenedSilentCheckShowsNothing) {
    ui::ScopedDpiOverride dpi(96);
    const QString refusedLink = HttpTestServer::refusedBase();
    const QString noUpdate = QStringLiteral("No update available.");
    struct Case {
        const char* name;
        QString link;
        HttpTestServer::Response response;
        QString message;
    };
    const Case cases[] = {
        {"a version answer", server.base(), {200, "6.5.0.0\n"}, noUpdate},
        {"no source configured", QString(), {}, update::checkFailureText(update::CheckFailure::NoSource)},
        {"refused port", refusedLink, {}, update::checkFailureText(update::CheckFailure::Refused)},
        {"stall past the timeout", server.base(), {200, "7.0.0.0\n", -1, true, false},
         update::checkFailureText(update::CheckFailure::TimedOut)},
        {"not a version file", server.base(), {200, "<html>moved</html>\n"},
         update::checkFailureText(update::CheckFailure::BadAnswer)},
    };
    // Collects the message of each case, so that the end of the test can show that no two are the
    // same.
    QStringList messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings->setValue("EN/UpdateLink", c.link);
        settings->sync();
        server.set("/Quorrin.txt", c.response);
        {
            // The closer must be there before the check starts, since the check ends in a modal
            // message. The inner scope destroys it before the silent check gets a closer of its
            // own with an empty record.
            ModalAutoCloser closer(3000);
            closer.clickButton("OkBtn");
            // Set before the check is constructed, because this flag is what makes it a manual
            // one. It must be cleared again by the end, so the silent check below starts without
            // it.
            updateState().manualUpdateCheck = true;
            QCheckUpdate check(nullptr, 500);
            // Answered and closed, so that the next case cannot meet this message.
            ASSERT_TRUE(waitFor([&] {
                return check.finished() && closer.pending() == 0 && !QApplication::activeModalWidget();
            }));
            ASSERT_EQ(closer.seen().size(), 1u);
            EXPECT_EQ(closer.seen()[0].objectName, "MessageDlg");
            EXPECT_TRUE(closer.seen()[0].text.contains(c.message)) << closer.seen()[0].text.toStdString();
            // Both sides are compared as booleans: the sentence must appear in the first case and
            // must be absent from the failures.
            EXPECT_EQ(closer.seen()[0].text.contains(noUpdate), c.message == noUpdate);
            EXPECT_FALSE(updateState().manualUpdateCheck);
            messages << c.message;
        }
        ModalAutoCloser closer(3000);
        QCheckUpdate silent(nullptr, 500);
        ASSERT_TRUE(waitFor([&] { return silent.finished(); }));
        // Leaves time for a message that might come after finished() turns true; without it the
        // empty record would prove little.
        QTest::qWait(100);
        EXPECT_TRUE(closer.seen().empty());
        EXPECT_EQ(silent.notice(), nullptr);
    }
    // Five cases must leave five different messages; two failures sharing a text would make the
    // list shorter.
    messages.removeDuplicates();
    EXPECT_EQ(messages.size(), int(std::size(cases)));
}

TEST_F(QuorrinUpdate, LanguageLinkAndVersionDecideTheNotice) {
    ui::ScopedDpiOverride dpi(96);
    const struct {
        const char* what;
        int languageType;  // -1: no flag
        const char* key;
        const char* listed;
        const char* sentence;  // empty: no notice
    } cases[] = {
        {"Brazilian minor", 9, "BR/UpdateLink", "6.5.1.0", "A new minor update 6.5.1.0 is available."},
        {"no flag major", -1, "EN/UpdateLink", "7.0.0.0", "A new major release 7.0.0.0 is available."},
        {"German same version", 1, "DE/UpdateLink", "6.5.0.0", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clearing also removes the link of the case before, so a check that read the wrong
        // language key would find no address.
        settings->clear();
        settings->setValue("Version", "6.5.0.0");
        // The two letters of the key become the server folder: "BR/UpdateLink" gives "br", so the
        // only request expected is /br/Quorrin.txt.
        const QString folder = QString(c.key).left(2).toLower();
        setLink(c.key, folder + "/");
        server.setBody("/" + folder + "/Quorrin.txt", QByteArray(c.listed) + "\n");
        server.requests.clear();
        videoapp::setLanguageFlags(c.languageType);
        QString noticeText;
        ModalAutoCloser closer(3000);
        // The text is copied before Cancel is clicked, while the notice is still open. The action
        // is registered before the check exists, because the notice may appear as soon as events
        // run.
        closer.act([&](QWidget* w) {
            noticeText = w->findChild<QTextEdit*>("textEdit")->toPlainText();
            QTest::mouseClick(w->findChild<QPushButton*>("CancelButton"), Qt::LeftButton);
        });
        QCheckUpdate check(nullptr, 2000);
        ASSERT_TRUE(waitFor([&] { return check.finished(); }));
        QTest::qWait(50);
        // The record was emptied for this case, so equality proves a single request to the folder
        // of this language and none to another.
        EXPECT_EQ(server.requests, QStringList{"/" + folder + "/Quorrin.txt"});
        // Tests the first character, so an empty sentence means that no notice is expected.
        if (*c.sentence) {
            ASSERT_NE(check.notice(), nullptr);
            EXPECT_TRUE(noticeText.contains(c.sentence)) << noticeText.toStdString();
            EXPECT_FALSE(QFile::exists(updateState().versionFilePath)) << "Cancel removes the version file";
        } else {
            EXPECT_EQ(check.notice(), nullptr);
            EXPECT_TRUE(closer.seen().empty());
        }
    }
}

TEST_F(QuorrinUpdate, NoticeGeometryPerScaleAndLanguage) {
    // The state is filled in by hand, so the notice has a text to show without a check having run.
    updateState().minorUpdateFound = true;
    updateState().minorVersionText = "6.5.1.0";
    const struct {
        int dpi;
        int languageType;
        QSize size;
        const char* widget;
        QRect rect;
    } cases[] = {
        {96, 0, {490, 400}, "UpdateButton", {276, 300, 91, 31}},
        {120, 0, {612, 500}, "CancelButton", {475, 375, 113, 38}},
        {96, 1, {490, 400}, "label_4", {30, 288, 151, 51}},
        {96, 3, {490, 400}, "UpdateButton", {246, 300, 121, 31}},
        {96, 3, {490, 400}, "label_4", {30, 286, 151, 51}},
    };
    const QRect desktop = QApplication::primaryScreen()->geometry();
    for (const auto& c : cases) {
        SCOPED_TRACE(QString("%1 DPI, language %2, %3").arg(c.dpi).arg(c.languageType).arg(c.widget).toStdString());
        ui::ScopedDpiOverride dpi(c.dpi);
        videoapp::setLanguageFlags(c.languageType);
        // The notice reads the global uiScale while it is being built, so the scale is measured
        // after the DPI override and before the constructor.
        uiScale = ui::measureUiScale();
        QShowUpdate notice;
        EXPECT_EQ(notice.size(), c.size);
        // Repeats the centring of the constructor, including the 50 pixels upwards that do not
        // grow with the scale.
        EXPECT_EQ(notice.pos(), QPoint((desktop.width() - c.size.width()) / 2, (desktop.height() - c.size.height()) / 2 - 50));
        auto* w = notice.findChild<QWidget*>(c.widget);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(QRect(w->pos(), w->size()), c.rect);
    }
    // Escape leaves the notice open.
    ui::ScopedDpiOverride dpi(96);
    uiScale = ui::measureUiScale();
    QShowUpdate notice;
    notice.show();
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_TRUE(notice.isVisible());
}

TEST_F(QuorrinUpdate, DownloadOutcomes) {
    ui::ScopedDpiOverride dpi(96);
    uiScale = ui::measureUiScale();
    settings->setValue("AverageUpdateSize", 1000);
    serveInstaller("ok", 4000, true);
    // The server has nothing under "missing", so with "bad" and "stall" the failures cover a wrong
    // hash, an absent file and a transfer that does not complete.
    serveInstaller("bad", 4000, false);
    server.set("/stall/Quorrin.exe", {200, QByteArray(4000, 'x'), -1, false, true});
    const struct {
        const char* folder;
        bool launches;
    } cases[] = {{"ok", true}, {"bad", false}, {"missing", false}, {"stall", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.folder);
        launched.clear();
        quits = 0;
        setLink("EN/UpdateLink", QString(c.folder) + "/");
        auto* dialog = new QDownloadApp;
        dialog->show();
        // The wait runs the event loop, in which the dialog could be deleted; the guard then turns
        // null and the condition does not touch a dead object.
        QPointer<QDownloadApp> guard(dialog);
        // Either outcome ends the wait: the launcher was called, or the OK button appeared with an
        // error.
        ASSERT_TRUE(waitFor([&] { return !launched.isEmpty() || (guard && guard->OkButton->isVisible()); }))
            << "an outcome within the deadline";
        const QString installer = updateState().installerPath;
        if (c.launches) {
            EXPECT_EQ(launched, QStringList{installer});
            EXPECT_EQ(quits, 1);
            EXPECT_FALSE(dialog->isVisible());
        } else {
            EXPECT_TRUE(launched.isEmpty());
            EXPECT_EQ(quits, 0);
            // A failed download must leave no installer behind, whether it was rejected for its
            // hash or never completed.
            EXPECT_FALSE(QFile::exists(installer));
            EXPECT_TRUE(dialog->DownLoadProgressLabel->text().startsWith("Unable to save the file "))
                << dialog->DownLoadProgressLabel->text().toStdString();
            QTest::keyClick(dialog, Qt::Key_Escape);
            EXPECT_FALSE(dialog->isVisible()) << "Escape closes it after an error";
        }
        delete dialog;
    }

    // A verified installer that does not start: message, file kept, no quit.
    launched.clear();
    // The hook now records the path and reports that nothing started, which is why one launch and
    // no quit are expected together.
    launchResult = false;
    setLink("EN/UpdateLink", "ok/");
    QDownloadApp dialog;
    // This dialog is not shown, so isVisible() on the button would stay false and the wait would
    // run out; isVisibleTo() sees that the button was revealed.
    ASSERT_TRUE(waitFor([&] { return dialog.OkButton->isVisibleTo(&dialog); }));
    EXPECT_EQ(launched.size(), 1);
    EXPECT_EQ(quits, 0);
    EXPECT_TRUE(QFile::exists(updateState().installerPath));
    QTest::mouseClick(dialog.OkButton, Qt::LeftButton);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(QuorrinUpdate, DownloadDialogSizeAndTitleBandDrag) {
    setLink("EN/UpdateLink", "stall/");
    // The held answer keeps the download running during the drags. Once a download has failed,
    // Escape closes the dialog, and the last check would no longer be about a running one.
    server.set("/stall/Quorrin.exe", {200, QByteArray(4000, 'x'), -1, true});
    for (auto [dpi, size] : {std::pair{96, QSize(490, 400)}, {144, QSize(735, 600)}}) {
        SCOPED_TRACE(dpi);
        ui::ScopedDpiOverride o(dpi);
        uiScale = ui::measureUiScale();
        QDownloadApp dialog;
        EXPECT_EQ(dialog.size(), size);
        EXPECT_FALSE(dialog.ExeDownLoadProgressBar->isTextVisible());
        dialog.move(100, 100);
        dialog.show();
        const QPoint start = dialog.pos();
        // Five pixels under the scaled 30 pixel band, so the first drag starts just outside it; at
        // 144 DPI that is 45 + 5 = 50.
        const int below = ui::S(30, uiScale) + 5;  // 35 at 96 DPI
        testsupport::drag(&dialog, QPoint(40, below), QPoint(90, below + 45));
        EXPECT_EQ(dialog.pos(), start) << "below the band";
        testsupport::drag(&dialog, QPoint(40, 10), QPoint(90, 60), Qt::RightButton);
        EXPECT_EQ(dialog.pos(), start) << "right button";
        // The same path as with the right button, now with the left: from (40, 10) to (90, 60) the
        // window moves by (50, 50).
        testsupport::drag(&dialog, QPoint(40, 10), QPoint(90, 60));
        EXPECT_EQ(dialog.pos(), start + QPoint(50, 50));
        QTest::keyClick(&dialog, Qt::Key_Escape);
        EXPECT_TRUE(dialog.isVisible()) << "Escape does not end a running download";
    }
}

TEST_F(QuorrinUpdate, SilentCheckNeverHoldsTheWindow) {
    ui::ScopedDpiOverride dpi(96);
    setLink("EN/UpdateLink", "stall/");
    server.set("/stall/Quorrin.txt", {200, "7.0.0.0\n", -1, true});
    QWidget window;
    auto* button = new QPushButton("Go", &window);
    int clicks = 0;
    QObject::connect(button, &QPushButton::clicked, [&] { ++clicks; });
    window.show();
    // Order of events, not the clock: the check has started and start-up has the window
    // back while the server still holds the answer (its time-out is long enough that a
    // loaded machine cannot end it before the click below).
    QCheckUpdate* check = videoupdate::startUpdateCheck(&window, false, 3000);
    EXPECT_FALSE(check->finished()) << "start-up goes on at once";
    // Runs the event loop for a moment so that the request is under way when the button is
    // clicked.
    QTest::qWait(50);
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(clicks, 1) << "the window answers while the check waits";
    // Checked after the click, to show that the click was handled during the wait and not after
    // it.
    EXPECT_FALSE(check->finished());
    ModalAutoCloser closer(3000);
    // The stalled check ends by its timeout and, being silent, shows nothing.
    ASSERT_TRUE(waitFor([&] { return check->finished(); }, testsupport::kHangGuardMs));
    EXPECT_TRUE(closer.seen().empty());
}

// The Update command shows that it is checking while the server keeps it waiting, and a
// check that runs out of time says so in its own words.
TEST_F(QuorrinUpdate, ManualCheckShowsItIsCheckingUntilItEnds) {
    ui::ScopedDpiOverride dpi(96);
    setLink("EN/UpdateLink", "stall/");
    server.set("/stall/Quorrin.txt", {200, "7.0.0.0\n", -1, true});
    QWidget window;
    window.show();
    // Set up before the check starts, because the time-out message is modal and has to be answered
    // for the wait below to end.
    ModalAutoCloser closer(3000);
    closer.clickButton("OkBtn");
    QCheckUpdate* check = videoupdate::startUpdateCheck(&window, true, 800);
    // Checked without running the event loop first, so the window must already be visible when
    // startUpdateCheck returns.
    EXPECT_TRUE(check->isVisible()) << "the check says it runs";
    const QLabel* label = check->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "Checking For Update ...");
    EXPECT_FALSE(check->windowTitle().trimmed().isEmpty());
    // Waiting for the closer as well makes sure the message was answered before the record is
    // read.
    ASSERT_TRUE(waitFor([&] { return check->finished() && closer.pending() == 0; }, testsupport::kHangGuardMs));
    EXPECT_FALSE(check->isVisible());
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].text.contains(update::checkFailureText(update::CheckFailure::TimedOut)))
        << closer.seen()[0].text.toStdString();
}
