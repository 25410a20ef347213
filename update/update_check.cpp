/*
 * Runs one update check from the link to a recorded result. start() resets the shared UpdateState,
 * prepares the paths and validates version and link, then leaves the download to fetch_, whose
 * finished() signal leads to applyVersionLines(). Early exits and download results alike go
 * through end(), which stores error and failure and then emits finished() from the event loop. A
 * kind of None has two meanings, nothing newer or no comparison made, and failure() tells them
 * apart.
 */
#include "update/update_check.h"

#include "update/update_link.h"

#include <QCoreApplication>
#include <QFile>
#include <QTimer>

namespace update {

namespace {

// Without a default case the compiler can warn when a FetchFailure value is added but not mapped
// here.
CheckFailure fromFetch(FetchFailure failure) {
    switch (failure) {
    case FetchFailure::None: return CheckFailure::None;
    case FetchFailure::NotFound: return CheckFailure::NotFound;
    case FetchFailure::Refused: return CheckFailure::Refused;
    case FetchFailure::TimedOut: return CheckFailure::TimedOut;
    case FetchFailure::BadAnswer: return CheckFailure::BadAnswer;
    case FetchFailure::Other: break;
    }
    return CheckFailure::Other;
}

}  // namespace

QString checkFailureText(CheckFailure failure) {
    // The sentences are only marked for translation in the switch and translated once at the end.
    // A new CheckFailure needs its own case, or text stays null.
    const char* text = nullptr;
    switch (failure) {
    case CheckFailure::None: return QString();
    case CheckFailure::NoSource:
        text = QT_TRANSLATE_NOOP("UpdateCheck", "Updates cannot be checked: no update address is set up.");
        break;
    case CheckFailure::Insecure:
        text = QT_TRANSLATE_NOOP("UpdateCheck",
                                 "Updates cannot be checked: the update address is refused because it is not secure "
                                 "(it must start with https://).");
        break;
    case CheckFailure::NotFound:
        text = QT_TRANSLATE_NOOP("UpdateCheck", "Could not check for updates: the update server was not found.");
        break;
    case CheckFailure::Refused:
        text = QT_TRANSLATE_NOOP("UpdateCheck",
                                 "Could not check for updates: the update server refused the connection.");
        break;
    case CheckFailure::TimedOut:
        text = QT_TRANSLATE_NOOP("UpdateCheck",
                                 "Could not check for updates: the update server did not answer in time.");
        break;
    case CheckFailure::BadAnswer:
        text = QT_TRANSLATE_NOOP("UpdateCheck",
                                 "Could not check for updates: the update server's answer was not understood.");
        break;
    case CheckFailure::Other: text = QT_TRANSLATE_NOOP("UpdateCheck", "Could not check for updates."); break;
    }
    return QCoreApplication::translate("UpdateCheck", text);
}

// state is kept by reference and must outlive this object, while the profile is copied. fetch_ is
// a member, so its signal cannot arrive after the check is gone.
UpdateCheck::UpdateCheck(QNetworkAccessManager* network, UpdateState& state, const UpdateProfile& profile,
                         QObject* parent)
    : QObject(parent), state_(state), profile_(profile), fetch_(network, this) {
    // Lets the kind travel through queued connections, which need the type registered.
    qRegisterMetaType<update::UpdateKind>();
    connect(&fetch_, &VersionFileFetch::finished, this,
            [this](bool ok, const QStringList& lines, const QString& error) {
                if (!ok) {
                    end(UpdateKind::None, fromFetch(fetch_.failure()), error);
                    return;
                }
                // A file with no version in its first two lines compared nothing.
                if (parseVersion(lines.value(0)).isNull() && parseVersion(lines.value(1)).isNull()) {
                    end(UpdateKind::None, CheckFailure::BadAnswer, QStringLiteral("no version in the version file"));
                    return;
                }
                // None here means the program is up to date: a version was compared, so the
                // failure is None as well.
                end(applyVersionLines(state_, lines, installed_), CheckFailure::None, QString());
            });
}

void UpdateCheck::start(const QString& link, const QString& installed, int timeoutMs) {
    // Comes first, so that a check ending early does not leave the flags of a previous one set.
    beginCheck(state_);
    error_.clear();
    failure_ = CheckFailure::None;
    installed_ = installed;
    if (!initUpdatePaths(state_, profile_)) {
        end(UpdateKind::None, CheckFailure::Other, QStringLiteral("no private download folder"));
        return;
    }
    // Done ahead of the exits below, which never reach the fetch that would replace the file.
    QFile::remove(state_.versionFilePath);
    if (parseVersion(installed).isNull()) {
        end(UpdateKind::None, CheckFailure::Other, QStringLiteral("no installed version"));
        return;
    }
    QUrl url;
    const UrlVerdict verdict = updateUrl(link, profile_.versionFileName, &url);
    // A refused address is reported apart from a missing or malformed one because the user gets a
    // different sentence for it.
    if (verdict == UrlVerdict::Refused) {
        end(UpdateKind::None, CheckFailure::Insecure, QStringLiteral("update link refused: not https"));
        return;
    }
    if (verdict != UrlVerdict::Ok) {
        end(UpdateKind::None, CheckFailure::NoSource, QStringLiteral("no usable update link"));
        return;
    }
    fetch_.start(url, state_.versionFilePath, timeoutMs);
}

// error_ and failure_ are set at once, the signal follows in a later turn of the event loop. Using
// this as the timer's context drops the signal if the check is destroyed in between.
void UpdateCheck::end(UpdateKind kind, CheckFailure failure, const QString& error) {
    error_ = error;
    failure_ = failure;
    // Always after start() has returned, so a caller may connect either way round.
    QTimer::singleShot(0, this, [this, kind] { emit finished(kind); });
}

}  // namespace update
