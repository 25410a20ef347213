/*
 * Tests the update path from end to end: comparing version lines, choosing a link, fetching the
 * version file, downloading the installer and launching it. The comparison and link tests work on
 * values and settings alone, while the UpdateTransfer tests run real transfers against a local
 * HTTP server and then look at the files left on disk. Version lines end up as flags and texts in
 * an UpdateState, which beginCheck must reset before applyVersionLines fills it. Transfers report
 * through Qt signals, so those tests attach a spy, call start and then run the event loop until an
 * outcome or a deadline.
 */
#include "tests/support/hang_guard.h"
#include "update/transfer.h"
#include "update/update_check.h"
#include "update/update_link.h"
#include "update/update_state.h"
#include "update/version_compare.h"

#include "platform/settings_store.h"
#include "tests/support/http_test_server.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QNetworkAccessManager>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>
#include <sys/stat.h>

using update::UpdateKind;
using testsupport::HttpTestServer;

namespace {

const char* kindName(UpdateKind k) {
    return k == UpdateKind::Major ? "major" : k == UpdateKind::Minor ? "minor" : "none";
}

// Returns only the permission bits, since the mask drops the file type that stat also reports. A
// missing path gives -1, which equals no real mode, so comparing with 0700 also proves that the
// path exists.
int mode(const QString& path) {
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

}  // namespace

TEST(VersionCompare, NumericFourPartsNeverADowngrade) {
    const struct { const char* installed; const char* listed; UpdateKind kind; } cases[] = {
        {"8.0.0.0", "8.0.0.0", UpdateKind::None},
        {"8.0.0.0", "8.0.1.0", UpdateKind::Minor},
        {"8.0.0.0", "9.0.0.0", UpdateKind::Major},
        {"8.0.0.0", "10.0.0.0", UpdateKind::Major},
        {"8.0.0.0", "7.1.0.0", UpdateKind::None},
        {"8.0.0.0", "8.0.0.12", UpdateKind::Minor},
        {"8.0.0.0", "8.10.0.0", UpdateKind::Minor},
        {"8.0.0.0", " 8.0.1.0 ", UpdateKind::Minor},
        {"8.0.0.0", "100.0.0.0", UpdateKind::Major},
        {"8.0.0.0", "8.0.1", UpdateKind::None},
        {"8.0.0.0", "8.a.0.0", UpdateKind::None},
        {"8.0.0.0", "8.0.1.0.0", UpdateKind::None},
        {"8.0.0.0", "", UpdateKind::None},
        {"10.0.0.0", "9.5.0.0", UpdateKind::None},
        {"8.0.9.0", "8.0.10.0", UpdateKind::Minor},
        {"", "9.0.0.0", UpdateKind::None},  // no installed version: nothing to compare
    };
    for (const auto& c : cases) {
        UpdateState state;
        // The leftover text must be gone after beginCheck. The None rows depend on this, as they
        // expect an empty minor text below.
        state.minorVersionText = "stale";
        update::beginCheck(state);
        const UpdateKind kind = update::applyVersionLines(state, {c.listed}, c.installed);
        EXPECT_EQ(kind, c.kind) << c.listed << " against " << c.installed << ": " << kindName(kind);
        EXPECT_EQ(state.minorUpdateFound, c.kind == UpdateKind::Minor) << c.listed;
        EXPECT_EQ(state.majorUpdateFound, c.kind == UpdateKind::Major) << c.listed;
        // For None this picks the minor text, the one seeded with "stale", so an empty result
        // shows that it was cleared and not filled again. For the other kinds the stored text is
        // the listed one without its outer spaces.
        const QString& text = c.kind == UpdateKind::Major ? state.majorVersionText : state.minorVersionText;
        EXPECT_EQ(text, c.kind == UpdateKind::None ? QString() : QString(c.listed).trimmed()) << c.listed;
    }
}

TEST(VersionCompare, HighestNewerLineDecidesAndCheckStartClearsTexts) {
    UpdateState state;
    update::beginCheck(state);
    EXPECT_EQ(update::applyVersionLines(state, {"8.0.1.0", "9.0.0.0"}, "8.0.0.0"), UpdateKind::Major);
    EXPECT_TRUE(state.majorUpdateFound);
    EXPECT_FALSE(state.minorUpdateFound);
    EXPECT_EQ(state.majorVersionText, "9.0.0.0");
    EXPECT_TRUE(state.minorVersionText.isEmpty());

    update::beginCheck(state);
    EXPECT_TRUE(state.majorVersionText.isEmpty()) << "a new check forgets the last one";
    // A blank first line does not end the reading; the second line is still compared.
    EXPECT_EQ(update::applyVersionLines(state, {"", "9.0.0.0"}, "8.0.0.0"), UpdateKind::Major);
    EXPECT_EQ(state.majorVersionText, "9.0.0.0");

    // A major release listed on the first line is stored as a major.
    update::beginCheck(state);
    EXPECT_EQ(update::applyVersionLines(state, {"9.1.0.0", "8.5.0.0"}, "8.0.0.0"), UpdateKind::Major);
    EXPECT_EQ(state.majorVersionText, "9.1.0.0");
    EXPECT_TRUE(state.minorVersionText.isEmpty());
    // Lines after the second are not read.
    update::beginCheck(state);
    EXPECT_EQ(update::applyVersionLines(state, {"1.0.0.0", "2.0.0.0", "9.0.0.0"}, "8.0.0.0"), UpdateKind::None);
}

TEST(UpdateLink, KeyPerLanguageNoFallbackAndUrlRules) {
    EXPECT_EQ(update::updateLinkKey(ui::Lang::DE), "DE/UpdateLink");
    EXPECT_EQ(update::updateLinkKey(ui::Lang::CN), "CN/UpdateLink");
    // Lang::None maps to the English key. That is a choice of key, unlike a fallback from a blank
    // link in another language, which does not happen.
    EXPECT_EQ(update::updateLinkKey(ui::Lang::None), "EN/UpdateLink");

    auto settings = platform::openSettings(platform::kBrimlowKey);
    settings->setValue("EN/UpdateLink", "https://example.test/en/");
    settings->setValue("DE/UpdateLink", "");
    EXPECT_EQ(update::updateLink(*settings, ui::Lang::None), "https://example.test/en/");
    EXPECT_TRUE(update::updateLink(*settings, ui::Lang::DE).isEmpty()) << "no fallback to English";
    QUrl url;
    EXPECT_EQ(update::updateUrl(update::updateLink(*settings, ui::Lang::DE), "Brimlow.txt", &url),
              update::UrlVerdict::Invalid);
    EXPECT_TRUE(url.isEmpty());

    const struct { const char* link; update::UrlVerdict verdict; } urls[] = {
        {"http://[bad", update::UrlVerdict::Invalid},
        {"http://example.test/", update::UrlVerdict::Refused},
        {"ftp://example.test/", update::UrlVerdict::Refused},
        {"https://example.test/", update::UrlVerdict::Ok},
        {"http://127.0.0.1:8080/", update::UrlVerdict::Ok},
        {"http://localhost/", update::UrlVerdict::Ok},
        {"http://[::1]/", update::UrlVerdict::Ok},
    };
    for (const auto& u : urls)
        EXPECT_EQ(update::updateUrl(u.link, "Brimlow.txt", &url), u.verdict) << u.link;
    // The file name runs on: no separator is added.
    ASSERT_EQ(update::updateUrl("https://example.test/dl", "Brimlow.txt", &url), update::UrlVerdict::Ok);
    EXPECT_EQ(url.toString(), "https://example.test/dlBrimlow.txt");

    // A size that is absent, zero or not a number gives the default of 10485760 bytes, which is 10
    // * 1024 * 1024. A number stored as text, such as "2048", is accepted.
    const struct { QVariant value; qint64 size; } sizes[] = {
        {QVariant(), 10485760}, {QVariant(0), 10485760}, {QVariant("lots"), 10485760}, {QVariant("2048"), 2048}};
    for (const auto& s : sizes) {
        // An invalid QVariant stands for a key that is not there, so the key is removed rather
        // than stored with an empty value.
        if (s.value.isValid())
            settings->setValue("AverageUpdateSize", s.value);
        else
            settings->remove("AverageUpdateSize");
        EXPECT_EQ(update::averageUpdateSize(*settings), s.size) << s.value.toString().toStdString();
    }
}

TEST(UpdateState, PathsPerProgramInPrivateFolders) {
    UpdateState brimlow, quorrin;
    ASSERT_TRUE(update::initUpdatePaths(brimlow, kBrimlowUpdateProfile));
    ASSERT_TRUE(update::initUpdatePaths(quorrin, kQuorrinUpdateProfile));
    EXPECT_TRUE(brimlow.versionFilePath.endsWith("/updatetmp/Brimlow/Brimlow.txt"));
    EXPECT_TRUE(brimlow.installerPath.endsWith("/updatetmp/Brimlow/Brimlow.exe"));
    EXPECT_TRUE(quorrin.installerPath.endsWith("/updatetmp/Quorrin/Quorrin.exe"));
    // initUpdatePaths must create the folder as well as name it, with access for the owner alone.
    EXPECT_EQ(mode(QFileInfo(brimlow.installerPath).absolutePath()), 0700);
}

// Googletest builds a new fixture for each test, so served paths and state do not carry over
// between tests. They do carry over between the rows of a table inside one test, and several tests
// rely on that.
class UpdateTransfer : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(server.listening());
        ASSERT_TRUE(update::initUpdatePaths(state, kBrimlowUpdateProfile));
        folder = QFileInfo(state.installerPath).absolutePath();
    }

    // Serves an installer of n bytes with its checksum file (or a given one).
    QByteArray serveInstaller(int n, const QByteArray& hash = QByteArray()) {
        QByteArray body(n, '\0');
        // Gives a body whose neighbouring bytes differ: 7, 38, 69 and so on, cut to eight bits and
        // repeating every 256 bytes. Lost or misplaced data then shows in the comparison, which a
        // body of one repeated byte could hide.
        for (int i = 0; i < n; ++i)
            body[i] = char(i * 31 + 7);
        server.setBody("/dl/Brimlow.exe", body);
        const QByteArray hex = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
        // isNull separates "no hash given" from a given one, so a test can serve any text in its
        // place. The default is the digest in hex, two spaces, the file name and a newline, as
        // sha256sum prints it.
        server.setBody("/dl/Brimlow.exe.sha256", hash.isNull() ? hex + "  Brimlow.exe\n" : hash);
        return body;
    }

    // Runs a download to its end; true on success.
    bool download(qint64 minSize, QString* reason = nullptr, int timeoutMs = 5000) {
        update::InstallerDownload d(&network);
        // Both spies are attached before start, so an outcome signalled during that call is
        // counted too.
        QSignalSpy ok(&d, &update::InstallerDownload::finished);
        QSignalSpy failed(&d, &update::InstallerDownload::failed);
        d.start(server.url("/dl/Brimlow.exe"), state.installerPath, minSize, timeoutMs);
        QElapsedTimer t;
        t.start();
        // QSignalSpy::wait watches a single signal, but either of two can end a download, so the
        // loop polls both. qWait runs the event loop, without which the transfer could not
        // advance.
        while (ok.isEmpty() && failed.isEmpty() && t.elapsed() < testsupport::kHangGuardMs)
            QTest::qWait(10);
        EXPECT_EQ(ok.size() + failed.size(), 1) << "one outcome, within the deadline";
        if (reason && !failed.isEmpty())
            *reason = failed.first().at(0).toString();
        // d is still alive here, so the temporary file must have been removed on reaching the
        // outcome, not by the destructor.
        EXPECT_FALSE(QFile::exists(d.partialPath())) << "no temporary file left";
        return !ok.isEmpty();
    }

    HttpTestServer server;
    QNetworkAccessManager network;
    UpdateState state;
    QString folder;
};

TEST_F(UpdateTransfer, VersionFileOutcomes) {
    // The carriage return and the spaces must be trimmed, and the third line dropped, to give the
    // two lines expected below.
    server.setBody("/v/Brimlow.txt", "8.0.1.0\r\n 9.0.0.0 \n10.0.0.0\n");
    server.setBody("/short/Brimlow.txt", "8.0");
    // Eight bytes of valid version line plus kVersionFileLimit newlines make the file eight bytes
    // too long. The whole answer must be rejected, not cut down to its valid first line.
    server.setBody("/big/Brimlow.txt", "8.0.1.0\n" + QByteArray(update::kVersionFileLimit, '\n'));
    server.set("/stall/Brimlow.txt", {200, "8.0.1.0\n", -1, true});
    using update::FetchFailure;
    const struct {
        const char* path;
        bool ok;
        QStringList lines;
        FetchFailure failure;  // what the user is told
    } cases[] = {
        {"/v/Brimlow.txt", true, {"8.0.1.0", "9.0.0.0"}, FetchFailure::None},
        {"/short/Brimlow.txt", false, {}, FetchFailure::BadAnswer},
        {"/missing/Brimlow.txt", false, {}, FetchFailure::BadAnswer},
        {"/big/Brimlow.txt", false, {}, FetchFailure::BadAnswer},
    };
    for (const auto& c : cases) {
        // Something else left in the folder shows whether the short file empties it.
        QFile other(folder + "/left-over");
        ASSERT_TRUE(other.open(QIODevice::WriteOnly));
        other.close();
        update::VersionFileFetch fetch(&network);
        QSignalSpy done(&fetch, &update::VersionFileFetch::finished);
        fetch.start(server.url(c.path), state.versionFilePath, 3000);
        // wait counts only signals that arrive after it is called, so finished must not be emitted
        // inside start. Its 5000 ms exceed the 3000 ms given to the fetch, which leaves the fetch
        // time to report its own timeout.
        ASSERT_TRUE(done.wait(5000)) << c.path;
        EXPECT_EQ(done.first().at(0).toBool(), c.ok) << c.path;
        EXPECT_EQ(done.first().at(1).toStringList(), c.lines) << c.path;
        // Row order matters: the first row leaves a version file behind, so the failing row after
        // it also shows that an old file does not survive.
        EXPECT_EQ(QFile::exists(state.versionFilePath), c.ok) << c.path;
        EXPECT_EQ(fetch.failure(), c.failure) << c.path;
        if (QString(c.path).startsWith("/short")) {
            EXPECT_TRUE(QDir(folder).isEmpty()) << "a too-short file empties the folder";
        }
        QFile::remove(folder + "/left-over");
    }

    update::VersionFileFetch fetch(&network);
    QSignalSpy done(&fetch, &update::VersionFileFetch::finished);
    fetch.start(server.url("/stall/Brimlow.txt"), state.versionFilePath, 300);
    ASSERT_TRUE(done.wait(5000)) << "a stalled server must not hang the check";
    EXPECT_FALSE(done.first().at(0).toBool());
    EXPECT_EQ(fetch.failure(), update::FetchFailure::TimedOut) << "the transfer's own timeout ended it";
}

// The minimum size is inclusive: 4096 bytes pass a threshold of 4096, while the failure table
// below shows 4095 being rejected. The installed file must also be executable by its owner alone.
TEST_F(UpdateTransfer, InstallerOfExactlyTheThresholdWithRightHashIsInstalled) {
    const QByteArray body = serveInstaller(4096);
    ASSERT_TRUE(download(4096));
    QFile f(state.installerPath);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), body);
    EXPECT_EQ(mode(state.installerPath), 0700);
    EXPECT_EQ(mode(folder), 0700);
}

TEST_F(UpdateTransfer, EveryFailureLeavesNoInstaller) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        qint64 minSize;
    };
    // Each arrange step calls serveInstaller first, so a row does not depend on what the one
    // before it served. Apart from the first row, the minimum is 1 byte, which keeps the size
    // threshold from being the cause of the failure. The row of 64 letters "a" is well-formed hex,
    // so it has to fail on comparison rather than on format.
    const Case cases[] = {
        {"one byte below the threshold", [&] { serveInstaller(4095); }, 4096},
        {"half the declared length",
         [&] {
             serveInstaller(4096);
             QByteArray body(2048, 'x');
             server.set("/dl/Brimlow.exe", {200, body, 4096});
         },
         1},
        {"installer 404", [&] { serveInstaller(4096); server.set("/dl/Brimlow.exe", {404, "gone"}); }, 1},
        {"checksum missing", [&] { serveInstaller(4096); server.set("/dl/Brimlow.exe.sha256", {404, ""}); }, 1},
        {"checksum wrong", [&] { serveInstaller(4096, QByteArray(64, 'a')); }, 1},
        {"checksum not hex", [&] { serveInstaller(4096, "not a checksum"); }, 1},
        {"checksum file too large",
         [&] {
             const QByteArray body = serveInstaller(4096);
             const QByteArray hex = QCryptographicHash::hash(body, QCryptographicHash::Sha256).toHex();
             // The digest is correct and only padding follows it, so the size of the checksum file
             // is the sole ground for rejecting it.
             server.setBody("/dl/Brimlow.exe.sha256", hex + QByteArray(update::kHashFileLimit, ' '));
         },
         1},
        {"stalled mid-body", [&] { serveInstaller(4096); server.set("/dl/Brimlow.exe", {200, QByteArray(4096, 'x'), -1, false, true}); }, 1},
    };
    for (const Case& c : cases) {
        c.arrange();
        // A stale installer from an earlier run must not survive as a success.
        QFile stale(state.installerPath);
        ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
        // At 8192 bytes the old file is larger than any minimum in the table, so its size alone
        // would not give it away.
        stale.write(QByteArray(8192, 's'));
        stale.close();
        QString reason;
        // The stalled row can end only by timeout, so 400 ms replaces the default 5000 to keep the
        // test short.
        EXPECT_FALSE(download(c.minSize, &reason, 400)) << c.what;
        EXPECT_FALSE(reason.isEmpty()) << c.what;
        EXPECT_FALSE(QFile::exists(state.installerPath)) << c.what;
    }
}

TEST_F(UpdateTransfer, DestroyedMidTransferLeavesNoTemporaryFile) {
    server.set("/dl/Brimlow.exe", {200, QByteArray(100000, 'x'), -1, false, true});
    QString part;
    {
        update::InstallerDownload d(&network);
        QSignalSpy progress(&d, &update::InstallerDownload::progress);
        d.start(server.url("/dl/Brimlow.exe"), state.installerPath, 1, 5000);
        // The path is copied because d is gone by the time the file is looked for again.
        part = d.partialPath();
        ASSERT_TRUE(progress.wait(5000)) << "the first half arrives";
        // Shows that there really was a temporary file. Without this, the check after the scope
        // would also pass if none had ever been written.
        EXPECT_TRUE(QFile::exists(part));
    }
    EXPECT_FALSE(QFile::exists(part));
    EXPECT_FALSE(QFile::exists(state.installerPath));
}

TEST_F(UpdateTransfer, CheckAgainstTheServerFillsTheState) {
    using update::CheckFailure;
    server.setBody("/v/Brimlow.txt", "8.0.1.0\n");
    server.setBody("/same/Brimlow.txt", "8.0.0.0\n");
    server.setBody("/page/Brimlow.txt", "<html>\n<body>moved</body>\n");
    const struct {
        const char* link;  // a path on the server, or a whole link; nullptr: no link at all
        const char* installed;
        UpdateKind kind;
        CheckFailure failure;  // None: a version was compared
    } cases[] = {
        {"/v/", "8.0.0.0", UpdateKind::Minor, CheckFailure::None},
        {"/same/", "8.0.0.0", UpdateKind::None, CheckFailure::None},
        {"/page/", "8.0.0.0", UpdateKind::None, CheckFailure::BadAnswer},
        {"/v/", "", UpdateKind::None, CheckFailure::Other},
        {"/none/", "8.0.0.0", UpdateKind::None, CheckFailure::BadAnswer},
        {nullptr, "8.0.0.0", UpdateKind::None, CheckFailure::NoSource},
        // Plain http to a host other than this machine is never fetched, and says why.
        {"http://updates.example.com/", "8.0.0.0", UpdateKind::None, CheckFailure::Insecure},
        // A name that never resolves (a reserved top-level domain).
        {"https://update.invalid/", "8.0.0.0", UpdateKind::None, CheckFailure::NotFound},
    };
    // All rows share one state, so "/same/" after a Minor result also checks that a new
    // UpdateCheck resets the flag.
    for (const auto& c : cases) {
        // A null link stays empty and a full link is used as it is. A path loses its leading slash
        // before joining, so "/v/" becomes the server base followed by "v/".
        const QString link = !c.link                          ? QString()
                             : QString(c.link).startsWith("http") ? QString(c.link)
                                                                  : server.base() + QString(c.link).mid(1);
        SCOPED_TRACE(link.toStdString() + " " + c.installed);
        update::UpdateCheck check(&network, state, kBrimlowUpdateProfile);
        QSignalSpy done(&check, &update::UpdateCheck::finished);
        check.start(link, c.installed, 5000);
        // The rows that need no transfer, such as the one with no link, must also signal finished
        // after start has returned, or this wait would run out.
        ASSERT_TRUE(done.wait(8000));
        EXPECT_EQ(done.first().at(0).value<UpdateKind>(), c.kind);
        EXPECT_EQ(check.failure(), c.failure);
        EXPECT_EQ(state.minorUpdateFound, c.kind == UpdateKind::Minor);
    }
    // Two rows use "/v/", but the one with no installed version must stop before sending a
    // request, which leaves one.
    EXPECT_EQ(server.requests.count("/v/Brimlow.txt"), 1) << "no fetch without an installed version";
}

// Each program is a version of its own, set in the build, in the layout of a version line.
TEST(UpdateProfiles, EachProgramHasItsBuiltVersion) {
    for (const UpdateProfile* p : {&kBrimlowUpdateProfile, &kQuorrinUpdateProfile}) {
        SCOPED_TRACE(p->program.toStdString());
        EXPECT_FALSE(update::parseVersion(p->version).isNull()) << p->version.toStdString();
    }
    // A program offered the very version it was built as must see no update.
    EXPECT_EQ(update::applyVersionLines(updateState(), {kBrimlowUpdateProfile.version}, kBrimlowUpdateProfile.version),
              UpdateKind::None);
}

TEST(LaunchInstaller, StartsAnExecutableAndReportsFailure) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString script = dir.filePath("Brimlow.exe");
    QFile f(script);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The shell script stands in for an installer. "$0" is its own path, so running it creates
    // Brimlow.exe.ran beside it, which proves that it was really executed.
    f.write("#!/bin/sh\ntouch \"$0.ran\"\n");
    // Closing first writes out the buffered text, and the system can refuse to run a file that is
    // still open for writing.
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    ASSERT_TRUE(update::launchInstaller(script));
    QElapsedTimer t;
    t.start();
    // A true result says only that the program was started, so the marker file may appear a little
    // later and has to be polled for.
    while (!QFile::exists(script + ".ran") && t.elapsed() < testsupport::kHangGuardMs)
        QTest::qWait(20);
    EXPECT_TRUE(QFile::exists(script + ".ran"));
    EXPECT_FALSE(update::launchInstaller(dir.filePath("missing.exe")));
}
