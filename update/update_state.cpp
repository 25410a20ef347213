/*
 * Holds each program's update names and the one shared UpdateState, and works out where downloads
 * go. initUpdatePaths() puts both files into the folder that downloadFolder() prepares, so it must
 * succeed before either path is used.
 */
#include "update/update_state.h"

#include "platform/work_base.h"

#include <QDir>

const UpdateProfile kBrimlowUpdateProfile{QStringLiteral("Brimlow"), QStringLiteral("Brimlow.txt"),
                                          QStringLiteral("Brimlow.exe"), QString::fromLatin1(BRIMLOW_VERSION)};
const UpdateProfile kQuorrinUpdateProfile{QStringLiteral("Quorrin"), QStringLiteral("Quorrin.txt"),
                                          QStringLiteral("Quorrin.exe"), QString::fromLatin1(QUORRIN_VERSION)};

UpdateState& updateState() {
    // Created on first use and kept until the program exits, so references to it may be held.
    static UpdateState state;
    return state;
}

namespace update {

QString downloadFolder(const UpdateProfile& profile, QString* error) {
    const QString parent = platform::userFolder(QStringLiteral("updatetmp"), error);
    if (parent.isEmpty())
        return QString();
    // One subfolder per program keeps emptying one program's folder from touching the other's
    // files.
    const QString folder = parent + QLatin1Char('/') + profile.program;
    return platform::ensurePrivateFolder(folder, error) ? folder : QString();
}

bool initUpdatePaths(UpdateState& state, const UpdateProfile& profile) {
    const QString folder = downloadFolder(profile);
    if (folder.isEmpty()) {
        // Clearing both keeps paths from an earlier successful call from being used after a
        // refusal.
        state.versionFilePath.clear();
        state.installerPath.clear();
        return false;
    }
    state.versionFilePath = folder + QLatin1Char('/') + profile.versionFileName;
    state.installerPath = folder + QLatin1Char('/') + profile.installerFileName;
    return true;
}

}  // namespace update
