/*
 * Drives the update check, the update notice and the installer download against a local HTTP
 * server, with a real event loop and real widgets. The fixture writes the installed version, the
 * size limit and the update link into the settings, and replaces the launch and quit hooks with
 * recorders so that a successful download doesn't end the test process. The tests then follow the
 * program's path: a version file decides between a message and a notice, the notice opens the
 * download, and the download's size and hash decide whether the installer is launched. Update
 * state, language flags and scale are process-wide, so they are set before a dialog is
 * constructed.
 */
#include "tests/support/hang_guard.h"
#include "photo/update/check_update.h"
#include "photo/update/download_app.h"
#include "photo/update/show_update.h"
#include "photo/update/update_common.h"

#include "photo/state/global_state.h"
#include "photo/ui/message_dialog.h"
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "tests/support/http_test_server.h"
#include "ui/pictures.h"
#include "ui/scale.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <gtest/gtest.h>
#include <functional>
#include <iterator>
#include <memory>

using testsupport::HttpTestServer;
using testsupport::ModalAutoCloser;

namespace {

// Passed to each ModalAutoCloser, which has to be armed before the code that may open a message.
constexpr int kDeadlineMs = 8000;
// Ends the minor and the major sentence alike; the leading space separates it from the version
// number placed in front.
const QString kMinorSentence = QStringLiteral(" is available. Click Update to proceed further.");

// Runs the event loop until pred holds or the deadline passes.
bool waitFor(const std::function<bool()>& pred, int ms = testsupport::kHangGuardMs) {
    // Returns true as soon as pred holds and false on timeout, so callers assert on the result.
    // Events keep being processed in between, which lets timers and network replies arrive.
    return QTest::qWaitFor(pred, ms);
}

// Fills the body with a repeating a to z pattern, so truncated or altered content differs from the
// expected bytes. With size 4096 the last index is 4095, and 4095 % 26 is 13, so the body ends in
// 'n'.
QByteArray installerBody(int size) {
    QByteArray body(size, '\0');
    for (int i = 0; i < size; ++i)
        body[i] = char('a' + i % 26);
    return body;
}

// Builds a line as sha256sum prints it: lower-case hex digest, two spaces, file name, newline. The
// digest is taken from the body passed in, so a test gets a mismatch by hashing other bytes than
// it serves.
QByteArray sha256Text(const QByteArray& body) {
    return QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex() + "  Brimlow.exe\n";
}

// What the check's message showed, read from the program's message dialog.
struct Shown {
    // Filled in by reader() while the dialog is open; the fields keep their defaults if no message
    // appears.
    QString title, text;
    bool hasIcon = false;
    QPoint centre;
    // The returned function captures this object by pointer, so the Shown must still exist when
    // the dialog opens. It reads the labels and the position first and clicks OK last, because the
    // click ends the dialog.
    std::function<void(QWidget*)> reader() {
        return [this](QWidget* w) {
            // A failed assertion returns from the lambda before the click, so a dialog of another
            // type is reported and not read through a null pointer.
            auto* box = qobject_cast<repairFinishDialog*>(w);
            ASSERT_NE(box, nullptr) << "not the program's message dialog";
            title = box->label_8->text();
            text = box->repairedLabl->text();
            hasIcon = !box->label_2->pixmap(Qt::ReturnByValue).isNull();
            centre = box->geometry().center();
            box->OkBtn->click();
        };
    }
};

// Where a window was put (move() places the frame's corner).
QPoint placed(QWidget* w) { return QRect(w->pos(), w->size()).center(); }

// What Qt delivers to each window when the program's translators change.
void sendLanguageChange(QWidget* w) {
    // sendEvent delivers synchronously, so the event can live on the stack and the window has
    // already reacted when this returns.
    QEvent change(QEvent::LanguageChange);
    QCoreApplication::sendEvent(w, &change);
}

// Clears the flags before setting one, so at most one language is active. A negative index, for a
// language outside the flag order, leaves them all at zero.
void setLanguage(ui::Lang lang) {
    gState.languageFlags.fill(0);
    const int i = ui::flagIndex(lang, ui::kBrimlowFlagOrder);
    if (i >= 0)
        gState.languageFlags[i] = 1;
}

class UpdateDialogs : public ::testing::Test {
protected:
    // The settings key must be in place before the dialogs read their settings. A fatal failure
    // here makes gtest skip the test body but still run TearDown.
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        gState.settingsKey = platform::kBrimlowKey;
        gState.uiScale = 1.0f;
        setLanguage(ui::Lang::EN);
        // The state outlives a single test, so a version found by an earlier one would otherwise
        // leak into this one.
        updateState() = UpdateState{};
        auto s = settings();
        s->clear();
        s->setValue("Version", "8.0.0.0");
        // The smallest installer size the download accepts, which is also the progress bar's
        // maximum. Installer bodies in these tests are 4096 bytes to match it.
        s->setValue("AverageUpdateSize", 4096);
        s->setValue("EN/UpdateLink", server.base());
        s->sync();
        auto& h = brimlow_update::hooks();
        h.timeoutMs = 1500;
        // Records the path instead of running anything. launchResult is read at call time, so a
        // test can change it after SetUp.
        h.launch = [this](const QString& path) {
            launched << path;
            return launchResult;
        };
        h.quit = [this] { ++quits; };
        // Never shown; it owns the dialogs and gives the centring checks a known rectangle, whose
        // centre is (549, 399) by QRect's integer arithmetic.
        parent = std::make_unique<QWidget>();
        parent->setGeometry(100, 100, 900, 600);
    }
    // Destroys the windows first, while the hooks they may call are still in place. The hooks
    // capture this fixture, so they have to be reset before it goes away.
    void TearDown() override {
        parent.reset();
        brimlow_update::resetHooks();
    }
    std::unique_ptr<QSettings> settings() { return platform::openSettings(platform::kBrimlowKey); }
    // Writes only the EN link; an empty string stands for an update source that was not
    // configured.
    void setLink(const QString& link) {
        auto s = settings();
        s->setValue("EN/UpdateLink", link);
        s->sync();
    }

    // A check as the Update command or start-up makes it, run to its end.
    QCheckUpdate* runCheck(bool manual) {
        // Set before construction, because the constructor already starts the check.
        updateState().manualUpdateCheck = manual;
        auto* checker = new QCheckUpdate(parent.get());
        // The spy is attached after the constructor has returned, so this relies on checkEnded
        // being emitted later from the event loop, even when the link is unusable and nothing is
        // fetched.
        QSignalSpy ended(checker, &QCheckUpdate::checkEnded);
        EXPECT_TRUE(ended.wait(testsupport::kHangGuardMs)) << "the check never ended";
        // The caller deletes the checker; if an assertion leaves the test early, the parent widget
        // still does so in TearDown.
        return checker;
    }

    void serveInstaller(const QByteArray& body, const QByteArray& hash) {
        server.setBody("/Brimlow.exe", body);
        server.setBody("/Brimlow.exe.sha256", hash);
    }

    // Declared before parent, so it is destroyed after it and outlives the windows that talk to
    // it.
    HttpTestServer server;
    std::unique_ptr<QWidget> parent;
    QStringList launched;
    // What the launch hook reports back; false plays an installer that could not be started.
    bool launchResult = true;
    int quits = 0;
};

// ---------- the check

TEST_F(UpdateDialogs, CheckOutcomeFollowsTheVersionFile) {
    const QString noUpdate = QStringLiteral("No update available.");
    const QString badAnswer = update::checkFailureText(update::CheckFailure::BadAnswer);
    // One served version file with its expected result. notice and message are both empty for a
    // silent check that has nothing to offer.
    struct Case {
        const char* name;
        QByteArray body;  // empty: the server answers 404
        bool manual;
        QString notice;   // the notice's sentence, or empty for a message
        QString message;  // what a manual check says without a notice
    };
    // Beyond the plain comparisons, the rows fix the parsing rules: a CRLF ending is accepted, a
    // major version on the second line wins over an unchanged first line, and markup, the three
    // bytes "8.1" and a 404 all count as a bad answer. Only a manual check reports that; a silent
    // one stays quiet.
    const Case cases[] = {
        {"same, manual", "8.0.0.0\n", true, {}, noUpdate},
        {"same, silent", "8.0.0.0\n", false, {}, {}},
        {"newer minor", "8.0.1.0\n", true, "A new minor update 8.0.1.0" + kMinorSentence, {}},
        {"newer major, silent", "9.0.0.0\r\n", false, "A new major release 9.0.0.0" + kMinorSentence, {}},
        {"major on the second line", "8.0.0.0\n9.0.0.0\n", true, "A new major release 9.0.0.0" + kMinorSentence, {}},
        {"older", "7.9.9.9\n", true, {}, noUpdate},
        {"garbage", "<html>oops</html>\n", true, {}, badAnswer},
        {"garbage, silent", "<html>oops</html>\n", false, {}, {}},
        {"three bytes", "8.1", true, {}, badAnswer},
        {"404", {}, true, {}, badAnswer},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.body.isEmpty())
            server.set("/Brimlow.txt", HttpTestServer::Response{404, "gone"});
        else
            server.setBody("/Brimlow.txt", c.body);
        // Armed before the check, because a message opens while runCheck is still waiting and
        // nothing after that call could close it.
        ModalAutoCloser closer(kDeadlineMs);
        Shown shown;
        closer.act(shown.reader());
        QCheckUpdate* checker = runCheck(c.manual);
        EXPECT_FALSE(checker->isVisible());
        // The manual flag is used up by one check, so a later silent check cannot inherit it and
        // speak.
        EXPECT_FALSE(updateState().manualUpdateCheck);
        if (c.notice.isEmpty()) {
            EXPECT_EQ(checker->notice(), nullptr);
            if (c.manual) {
                ASSERT_EQ(closer.seen().size(), 1u);
                EXPECT_EQ(shown.text, c.message);
                EXPECT_EQ(shown.title, "Brimlow");
                EXPECT_TRUE(shown.hasIcon);
                // The program's own message, centred on the window the check belongs to.
                EXPECT_LE((shown.centre - parent->geometry().center()).manhattanLength(), 2);
            } else {
                EXPECT_TRUE(closer.seen().empty());
            }
        } else {
            // The notice is not a blocking message: the closer saw nothing, and the notice is
            // still open once the check has ended.
            EXPECT_TRUE(closer.seen().empty());
            ASSERT_NE(checker->notice(), nullptr);
            EXPECT_TRUE(checker->notice()->isVisible());
            EXPECT_EQ(checker->notice()->textEdit->toPlainText().trimmed(), c.notice);
            // Centred on the window the check belongs to.
            EXPECT_LE((checker->notice()->geometry().center() - parent->geometry().center()).manhattanLength(), 4);
        }
        // The parent lives for the whole test, so checkers left undeleted would pile up from case
        // to case.
        delete checker;
    }
}

// "No update available." only after a version was compared: a check that could not be
// done says why, each reason in its own words, and the start-up check says nothing.
TEST_F(UpdateDialogs, ACheckThatCouldNotBeDoneSaysWhy) {
    // Shorter than the fixture's 1500 ms, since the stalled case has to wait out the full timeout
    // twice, once manual and once silent.
    brimlow_update::hooks().timeoutMs = 400;
    const QString refusedLink = HttpTestServer::refusedBase();
    struct Case {
        const char* name;
        QString link;
        HttpTestServer::Response response;
        QString message;
    };
    const Case cases[] = {
        {"a version answer", server.base(), {200, "8.0.0.0\n"}, QStringLiteral("No update available.")},
        {"no source configured", QString(), {}, update::checkFailureText(update::CheckFailure::NoSource)},
        {"refused port", refusedLink, {}, update::checkFailureText(update::CheckFailure::Refused)},
        {"stall past the timeout", server.base(), {200, "9.0.0.0\n", -1, true, false},
         update::checkFailureText(update::CheckFailure::TimedOut)},
    };
    // Collects the text of each manual check, to compare them with one another after the loop.
    QStringList messages;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        setLink(c.link);
        server.set("/Brimlow.txt", c.response);
        for (bool manual : {true, false}) {
            ModalAutoCloser closer(kDeadlineMs);
            Shown shown;
            closer.act(shown.reader());
            QCheckUpdate* checker = runCheck(manual);
            EXPECT_EQ(checker->notice(), nullptr);
            if (manual) {
                ASSERT_EQ(closer.seen().size(), 1u);
                EXPECT_EQ(shown.text, c.message);
                messages << shown.text;
            } else {
                EXPECT_TRUE(closer.seen().empty()) << "the start-up check spoke";
            }
            delete checker;
        }
    }
    messages.removeDuplicates();
    // Four cases must leave four different texts; two reasons sharing one wording would shrink the
    // list.
    EXPECT_EQ(messages.size(), int(std::size(cases)));
}

TEST_F(UpdateDialogs, UnusableLinksSayWhy) {
    using update::CheckFailure;
    // An unclosed IPv6 bracket makes the second link an invalid URL, which is treated like a
    // missing one. The last two are well formed but refused for their scheme and host.
    const std::pair<QString, CheckFailure> links[] = {{QString(), CheckFailure::NoSource},
                                                      {QStringLiteral("http://[::1"), CheckFailure::NoSource},
                                                      {QStringLiteral("ftp://example.com/"), CheckFailure::Insecure},
                                                      {QStringLiteral("http://example.com/"), CheckFailure::Insecure}};
    for (const auto& [link, failure] : links) {
        SCOPED_TRACE(link.toStdString());
        setLink(link);
        ModalAutoCloser closer(kDeadlineMs);
        closer.clickButton("OkBtn");
        delete runCheck(true);
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_EQ(closer.seen()[0].objectName, "UpdateCheckFailed");
        EXPECT_TRUE(closer.seen()[0].text.contains(update::checkFailureText(failure)));
        // The link is rejected before any request goes out, so the test server has seen nothing.
        EXPECT_TRUE(server.requests.isEmpty());
    }
}

TEST_F(UpdateDialogs, StallingServerNeverBlocksTheProgram) {
    // Offers a newer version but stalls before the answer is complete, so only the timeout can end
    // this check.
    server.set("/Brimlow.txt", HttpTestServer::Response{200, "9.0.0.0\n", -1, false, true});
    auto* checker = new QCheckUpdate(parent.get());
    EXPECT_TRUE(checker->checking()) << "the constructor waited for the network";
    // The program keeps answering events while the version file hangs.
    bool answered = false;
    // A zero timer fires on the next pass of the event loop, so it runs only if the loop is free
    // while the request hangs.
    QTimer::singleShot(0, [&] { answered = true; });
    EXPECT_TRUE(waitFor([&] { return answered; }, 1000));
    EXPECT_TRUE(checker->checking());
    // Attaching the spy this late loses nothing, because the line above has just confirmed that
    // the check is still running.
    QSignalSpy ended(checker, &QCheckUpdate::checkEnded);
    ASSERT_TRUE(ended.wait(testsupport::kHangGuardMs));
    EXPECT_EQ(checker->notice(), nullptr);
    // A timed-out check must leave no result behind, even though the answer under way named a
    // major version.
    EXPECT_FALSE(updateState().majorUpdateFound);
    delete checker;
}

TEST_F(UpdateDialogs, StartedChecksLandOnTheWindowAndTidyUp) {
    const QRect windowRect(100, 100, 900, 600);
    struct Case {
        QByteArray body;
        bool manual;
        int messages;
        bool notice;
    };
    // The three ways a started check can end: a message, silence or a notice.
    const Case cases[] = {{"8.0.0.0\n", true, 1, false}, {"8.0.0.0\n", false, 0, false}, {"8.2.0.0\n", false, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body.toStdString() + (c.manual ? " manual" : " silent"));
        server.setBody("/Brimlow.txt", c.body);
        ModalAutoCloser closer(kDeadlineMs);
        closer.clickButton("OkBtn");
        // Unlike runCheck, this leaves it to startCheck to set the manual flag and place the
        // checker. The QPointer turns null when the checker deletes itself.
        QPointer<QCheckUpdate> checker = brimlow_update::startCheck(parent.get(), windowRect, c.manual);
        EXPECT_EQ(updateState().manualUpdateCheck, c.manual);
        // Centred twice (checker, then what it shows), so a pixel or two of truncation.
        EXPECT_LE((placed(checker) - windowRect.center()).manhattanLength(), 2);
        EXPECT_FALSE(checker->isVisible());
        // With a notice open the checker stays alive and the test deletes it; without one it
        // removes itself once it is done.
        if (c.notice) {
            ASSERT_TRUE(waitFor([&] { return checker->notice() && checker->notice()->isVisible(); }));
            EXPECT_LE((placed(checker->notice()) - windowRect.center()).manhattanLength(), 3);
            delete checker;
        } else {
            EXPECT_TRUE(waitFor([&] { return checker.isNull(); })) << "the checker stayed behind";
        }
        // Counted only after the checker has finished, so a late message cannot be missed.
        EXPECT_EQ(int(closer.seen().size()), c.messages);
        EXPECT_FALSE(updateState().manualUpdateCheck);
    }
}

// ---------- the notice

TEST_F(UpdateDialogs, NoticeGeometryAndPictureFollowTheScale) {
    struct Case {
        float scale;
        QSize size;
        const char* picture;
    };
    // Scaled sizes are truncated, not rounded: 491 * 1.25 = 613.75 gives 613 and 366 * 1.25 =
    // 457.5 gives 457. Below scale 1 the picture comes from the folder without a DPI name.
    const Case cases[] = {
        {1.0f, {491, 366}, ":/images/96-DPI/img_SoftwareUpdate.png"},
        {1.25f, {613, 457}, ":/images/120-DPI/img_SoftwareUpdate.png"},
        {1.5f, {736, 549}, ":/images/144-DPI/img_SoftwareUpdate.png"},
        {0.75f, {368, 274}, ":/images/img_SoftwareUpdate.png"},
    };
    updateState().minorUpdateFound = true;
    updateState().minorVersionText = "8.0.1.0";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scale);
        gState.uiScale = c.scale;
        // Emptied for each scale, so that last() names a picture this notice asked for.
        ui::clearRequestedPictures();
        QShowUpdate notice(parent.get());
        EXPECT_EQ(notice.size(), c.size);
        EXPECT_EQ(ui::requestedPictures().last(), c.picture);
        EXPECT_TRUE(ui::missingPictures(ui::requestedPictures()).isEmpty());
        EXPECT_FALSE(notice.label_2->pixmap(Qt::ReturnByValue).isNull());
    }
}

TEST_F(UpdateDialogs, NoticeLayoutPerLanguage) {
    struct Case {
        ui::Lang lang;
        float scale;
        QRect update, cancel, label4;
    };
    // Italian has a wider Update button that starts further left, with Cancel moved to 372 to keep
    // clear of it. Scaling truncates: 265 * 1.5 = 397.5 gives 397. The Brazilian label_4 has its
    // own width, 256 at 1.25, where the common 165 would give 206.
    const Case cases[] = {
        {ui::Lang::EN, 1.0f, {276, 315, 91, 31}, {384, 315, 91, 31}, {27, 314, 165, 35}},
        {ui::Lang::IT, 1.0f, {265, 315, 100, 31}, {372, 315, 91, 31}, {27, 314, 165, 35}},
        {ui::Lang::IT, 1.5f, {397, 472, 150, 46}, {558, 472, 136, 46}, {40, 471, 247, 52}},
        {ui::Lang::BR, 1.25f, {345, 393, 113, 38}, {480, 393, 113, 38}, {33, 392, 256, 43}},
        {ui::Lang::DE, 1.0f, {276, 315, 91, 31}, {384, 315, 91, 31}, {27, 314, 165, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ui::langCode(c.lang).toStdString() + " " + std::to_string(c.scale));
        setLanguage(c.lang);
        gState.uiScale = c.scale;
        QShowUpdate notice(parent.get());
        EXPECT_EQ(notice.UpdateButton->geometry(), c.update);
        EXPECT_EQ(notice.CancelButton->geometry(), c.cancel);
        EXPECT_EQ(notice.label_4->geometry(), c.label4);
        // The trailing space belongs to the source text of the title, and so to its translation
        // key.
        EXPECT_EQ(notice.windowTitle(), "Brimlow ");
    }
}

TEST_F(UpdateDialogs, NoticeKeepsItsSentenceThroughEscapeAndLanguageChange) {
    // Set before the notice is constructed, since its sentence is built from this state.
    updateState().majorUpdateFound = true;
    updateState().majorVersionText = "9.0.0.0";
    QShowUpdate notice(parent.get());
    notice.show();
    // A QDialog closes on Escape by default; the notice has to swallow the key, leaving its
    // buttons to decide.
    QTest::keyClick(&notice, Qt::Key_Escape);
    EXPECT_TRUE(notice.isVisible());

    testsupport::TagTranslator tag(testsupport::Catalogue::Photo, "it");
    QApplication::installTranslator(&tag);
    // The flag must change before the event is sent, because the handler lays the buttons out
    // again for the current language.
    setLanguage(ui::Lang::IT);
    sendLanguageChange(&notice);
    EXPECT_EQ(notice.UpdateButton->text(), "[it]Update");
    EXPECT_EQ(notice.CancelButton->text(), "[it]Cancel");
    EXPECT_EQ(notice.windowTitle(), "[it]Brimlow ");
    EXPECT_EQ(notice.UpdateButton->geometry(), QRect(265, 315, 100, 31));
    // The sentence carries no [it] tag: the language change renews the buttons and title but
    // leaves the text with its version as it was.
    EXPECT_EQ(notice.textEdit->toPlainText().trimmed(), "A new major release 9.0.0.0" + kMinorSentence);
    EXPECT_EQ(tag.misses(), QStringList()) << "asked under a context the catalogue lacks";
    QApplication::removeTranslator(&tag);
}

TEST_F(UpdateDialogs, NoticeCancelRemovesTheVersionFile) {
    // Fills in versionFilePath, which both this test and the Cancel button rely on.
    ASSERT_TRUE(update::initUpdatePaths(updateState(), kBrimlowUpdateProfile));
    const QString path = updateState().versionFilePath;
    // The second round cancels when the file is already gone, which must close the notice just the
    // same.
    for (bool present : {true, false}) {
        SCOPED_TRACE(present);
        if (present) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("8.0.1.0\n");
        }
        QShowUpdate notice(parent.get());
        notice.show();
        QTest::mouseClick(notice.CancelButton, Qt::LeftButton);
        EXPECT_FALSE(notice.isVisible());
        EXPECT_FALSE(QFile::exists(path));
        EXPECT_EQ(notice.downloadDialog(), nullptr);
    }
}

TEST_F(UpdateDialogs, DragsOnlyFromTheTitleBand) {
    setLink(QString());  // the download dialog stays in its link-error state
    updateState().minorUpdateFound = true;
    QShowUpdate notice(parent.get());
    QDownloadApp download(parent.get());
    for (QDialog* w : std::initializer_list<QDialog*>{&notice, &download}) {
        SCOPED_TRACE(w->objectName().toStdString());
        w->move(200, 200);
        w->show();
        // The pointer moves by (50, 40), which takes the window from (200, 200) to (250, 240).
        testsupport::drag(w, {5, 29}, {55, 69});
        EXPECT_EQ(w->pos(), QPoint(250, 240));
        EXPECT_FALSE(gDragActive);
        // Row 30 is the first one below the band, so the same movement leaves the window where the
        // first drag put it.
        testsupport::drag(w, {5, 30}, {55, 70});
        EXPECT_EQ(w->pos(), QPoint(250, 240));
    }
    // At scale 1 the band covers rows 0 to 29. Its width is not tied to the 491 pixel window: x =
    // 799 still counts.
    EXPECT_TRUE(notice.IsInTitleBar({799, 0}));
    EXPECT_FALSE(notice.IsInTitleBar({0, 30}));
}

// ---------- the download

TEST_F(UpdateDialogs, DownloadDialogGeometryPerScaleAndLanguage) {
    // Without a link no transfer starts, so only the layout is exercised.
    setLink(QString());
    struct Case {
        ui::Lang lang;
        float scale;
        QSize size;
        int infoHeight;
    };
    // French and Italian get a taller info label, while Japanese keeps the English height. Scaling
    // truncates here too: 31 * 1.25 = 38.75 gives 38.
    const Case cases[] = {
        {ui::Lang::EN, 1.0f, {491, 367}, 31},  {ui::Lang::EN, 1.25f, {613, 458}, 38},
        {ui::Lang::EN, 1.5f, {736, 550}, 46},  {ui::Lang::FR, 1.0f, {491, 367}, 45},
        {ui::Lang::IT, 1.0f, {491, 367}, 40},  {ui::Lang::JA, 1.0f, {491, 367}, 31},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ui::langCode(c.lang).toStdString() + " " + std::to_string(c.scale));
        setLanguage(c.lang);
        gState.uiScale = c.scale;
        QDownloadApp d(parent.get());
        EXPECT_EQ(d.size(), c.size);
        EXPECT_EQ(d.InfoLabel->height(), c.infoHeight);
        EXPECT_EQ(d.OkButton->geometry(), ui::scaledRect({406, 330, 71, 26}, c.scale));
    }
}

TEST_F(UpdateDialogs, DownloadOutcomes) {
    const QByteArray good = installerBody(4096);
    // launched, quit and fileKept are separate because a failing launcher is called and keeps the
    // file, yet must not make the program quit.
    struct Case {
        const char* name;
        std::function<void()> serve;
        bool launcherWorks;
        const char* message;  // nullptr: no message
        bool launched, quit, fileKept;
    };
    const char* partial = "Update failed \n\n Update failed due to partial download.";
    const char* unverified = "could not be verified";
    // The short body comes with a hash that matches it, so its rejection rests on the size alone:
    // 4095 is below the minimum of 4096. A missing hash file fails like a wrong one, and an
    // installer that fails either test is neither launched nor kept.
    const Case cases[] = {
        {"right size and hash", [&] { serveInstaller(good, sha256Text(good)); }, true, nullptr, true, true, true},
        {"one byte short", [&] { serveInstaller(good.left(4095), sha256Text(good.left(4095))); }, true, partial,
         false, false, false},
        {"connection drops at half",
         [&] {
             // Announces 4096 bytes but sends 2048, so the connection ends in the middle of the
             // body.
             server.set("/Brimlow.exe", HttpTestServer::Response{200, good.left(2048), 4096});
             server.setBody("/Brimlow.exe.sha256", sha256Text(good));
         },
         true, partial, false, false, false},
        {"404", [&] { server.set("/Brimlow.exe", HttpTestServer::Response{404, "no"}); }, true, partial, false,
         false, false},
        {"wrong hash", [&] { serveInstaller(good, sha256Text("something else")); }, true, unverified, false, false,
         false},
        {"no hash file",
         [&] {
             server.setBody("/Brimlow.exe", good);
             server.set("/Brimlow.exe.sha256", HttpTestServer::Response{404, "no"});
         },
         true, unverified, false, false, false},
        {"launcher fails", [&] { serveInstaller(good, sha256Text(good)); }, false, "could not be started", true,
         false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        c.serve();
        // The recorders belong to the fixture and would otherwise carry counts over from the
        // previous case.
        launched.clear();
        quits = 0;
        launchResult = c.launcherWorks;
        updateState().minorUpdateFound = true;
        updateState().minorVersionText = "8.0.1.0";
        ASSERT_TRUE(update::initUpdatePaths(updateState(), kBrimlowUpdateProfile));
        const QString installer = updateState().installerPath;

        ModalAutoCloser closer(kDeadlineMs);
        closer.clickStandard(QMessageBox::Ok);
        auto* notice = new QShowUpdate(parent.get());
        notice->show();
        QTest::mouseClick(notice->UpdateButton, Qt::LeftButton);
        EXPECT_FALSE(notice->isVisible());
        // The click creates the download dialog synchronously, so it can be fetched without
        // waiting.
        QDownloadApp* d = notice->downloadDialog();
        ASSERT_NE(d, nullptr);
        EXPECT_EQ(d->minFileSize(), 4096);
        ASSERT_TRUE(waitFor([&] {
            return d->stage() == QDownloadApp::Stage::Failed || d->stage() == QDownloadApp::Stage::Finished;
        })) << "the download never ended";
        // The stage can be final while the message is still open, so wait for the closer to
        // finish; with no message expected the condition holds at once.
        ASSERT_TRUE(waitFor([&] { return closer.pending() == 0 || !c.message; }, 2000));
        EXPECT_FALSE(d->isVisible());
        if (c.message) {
            ASSERT_EQ(closer.seen().size(), 1u);
            EXPECT_TRUE(closer.seen()[0].text.contains(c.message)) << closer.seen()[0].text.toStdString();
        } else {
            EXPECT_TRUE(closer.seen().empty());
        }
        EXPECT_EQ(launched.size(), c.launched ? 1 : 0);
        if (c.launched) {
            EXPECT_EQ(launched[0], installer);
        }
        EXPECT_EQ(quits, c.quit ? 1 : 0);
        EXPECT_EQ(QFile::exists(installer), c.fileKept);
        if (c.fileKept) {
            QFile f(installer);
            ASSERT_TRUE(f.open(QIODevice::ReadOnly));
            EXPECT_EQ(f.readAll(), good);
        }
        // The transfer goes to a .part file beside the installer path, and no outcome may leave it
        // behind.
        EXPECT_FALSE(QFile::exists(installer + ".part"));
        delete notice;
    }
}

TEST_F(UpdateDialogs, LinkErrorsOfferOkAndEscape) {
    struct Case {
        QString link;
        QString expected;
        bool escape;
    };
    // An empty link gives an empty file name, hence the two spaces before the colon. The other row
    // shows the name Brimlow.exe being appended to the link.
    const Case cases[] = {
        {QString(), "Unable to save the file  : the update link is empty", false},
        {QString(), "Unable to save the file  : the update link is empty", true},
        {"http://example.com/", "Unable to save the file http://example.com/Brimlow.exe : only secure (https)",
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        setLink(c.link);
        QDownloadApp d(parent.get());
        d.show();
        EXPECT_EQ(d.stage(), QDownloadApp::Stage::LinkError);
        EXPECT_TRUE(d.DownLoadProgressLabel->text().startsWith(c.expected)) << d.DownLoadProgressLabel->text().toStdString();
        EXPECT_FALSE(d.ExeDownLoadProgressBar->isVisible());
        EXPECT_FALSE(d.RestartLabel->isVisible());
        ASSERT_TRUE(d.OkButton->isVisible());
        // Escape closes the dialog in this state, whereas a running transfer ignores it.
        if (c.escape)
            QTest::keyClick(&d, Qt::Key_Escape);
        else
            QTest::mouseClick(d.OkButton, Qt::LeftButton);
        EXPECT_FALSE(d.isVisible());
        EXPECT_TRUE(server.requests.isEmpty());
        EXPECT_TRUE(launched.isEmpty());
    }
}

TEST_F(UpdateDialogs, TransferShowsProgressSurvivesLanguageChangeAndAbortsWhenDestroyed) {
    // The server stops halfway, which holds the dialog in the Transferring stage at 2048 of 4096
    // bytes.
    server.set("/Brimlow.exe", HttpTestServer::Response{200, installerBody(4096), -1, false, true});
    // Long enough that the stalled transfer does not time out while its labels are being examined.
    brimlow_update::hooks().timeoutMs = 30000;
    ASSERT_TRUE(update::initUpdatePaths(updateState(), kBrimlowUpdateProfile));
    // A stale folder from an earlier attempt is cleared before the new transfer.
    QFile stale(QFileInfo(updateState().installerPath).absolutePath() + "/leftover.bin");
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.close();

    auto* d = new QDownloadApp(parent.get());
    d->show();
    // Checked before the event loop runs again, so the folder must be cleared while the dialog is
    // being set up and not when data arrives.
    EXPECT_FALSE(stale.exists());
    EXPECT_EQ(d->stage(), QDownloadApp::Stage::Transferring);
    EXPECT_EQ(d->ExeDownLoadProgressBar->maximum(), 4096);
    // 2048 bytes are about 0.002 MB, which two decimals show as 0.00; the bar's value is what
    // proves that half the file arrived.
    ASSERT_TRUE(waitFor([&] { return d->TimeElapsedLabel->text().contains("(0.00 MB copied)") &&
                                     d->ExeDownLoadProgressBar->value() == 2048; }))
        << d->TimeElapsedLabel->text().toStdString();
    EXPECT_TRUE(d->TimeElapsedLabel->text().startsWith("Time Elapsed: "));

    QTest::keyClick(d, Qt::Key_Escape);
    EXPECT_TRUE(d->isVisible());

    testsupport::TagTranslator tag(testsupport::Catalogue::Photo, "fr");
    QApplication::installTranslator(&tag);
    sendLanguageChange(d);
    EXPECT_TRUE(d->DownLoadProgressLabel->text().contains("[fr]Downloading under progress..."));
    // The language change empties the label and a later update fills it in the new language, so
    // the empty state has to be checked before events are processed.
    EXPECT_TRUE(d->TimeElapsedLabel->text().isEmpty());
    EXPECT_TRUE(waitFor([&] { return d->TimeElapsedLabel->text().startsWith("[fr]Time Elapsed: "); }));
    EXPECT_EQ(tag.misses(), QStringList()) << "asked under a context the catalogue lacks";
    QApplication::removeTranslator(&tag);

    const QString part = updateState().installerPath + ".part";
    EXPECT_TRUE(QFile::exists(part));
    // Destroying the dialog in mid-transfer must abort it and remove the partial file; nothing may
    // be launched from it.
    delete d;
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_TRUE(launched.isEmpty());
}

TEST_F(UpdateDialogs, RealScriptInstallerRunsAndTheProgramQuits) {
    QTemporaryDir dir;
    const QString marker = dir.filePath("installer-ran");
    // The closing # opens a shell comment, so the padding added next is ignored when the script
    // runs.
    QByteArray body = "#!/bin/sh\necho ran > '" + marker.toUtf8() + "'\n#";
    // Pads to exactly 4096 bytes, counting the final newline, because anything shorter would be
    // rejected as a partial download.
    body += QByteArray(4096 - body.size() - 1, 'x') + "\n";
    serveInstaller(body, sha256Text(body));
    // Puts the real launcher in place of the recorder; the quit hook still only counts, so the
    // test process survives.
    brimlow_update::hooks().launch = update::launchInstaller;
    ASSERT_TRUE(update::initUpdatePaths(updateState(), kBrimlowUpdateProfile));

    auto* d = new QDownloadApp(parent.get());
    d->show();
    ASSERT_TRUE(waitFor([&] { return d->stage() == QDownloadApp::Stage::Finished; }));
    EXPECT_EQ(quits, 1);
    // The script runs as its own process and may write the marker after the dialog has finished.
    // Waiting here also keeps the temporary folder alive until it has done so.
    EXPECT_TRUE(waitFor([&] { return QFile::exists(marker); })) << "the installer did not run";
    delete d;
}

}  // namespace
