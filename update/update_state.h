#pragma once
// The record through which a program's update check, notice and download hand their
// results to each other, and the names and folder the update uses for one program.
#include <QString>

// Names per program: "Brimlow.txt"/"Brimlow.exe", "Quorrin.txt"/"Quorrin.exe", and the
// version this build of the program is (four numbers, as the version file lists them).
struct UpdateProfile {
    QString program;
    QString versionFileName;
    QString installerFileName;
    QString version;
};

extern const UpdateProfile kBrimlowUpdateProfile;
extern const UpdateProfile kQuorrinUpdateProfile;

struct UpdateState {
    bool manualUpdateCheck = false;
    bool majorUpdateFound = false;
    bool minorUpdateFound = false;
    QString minorVersionText;
    QString majorVersionText;
    QString versionFilePath;
    QString installerPath;
};

// The program's one record (each program is its own process and binary).
UpdateState& updateState();

namespace update {

// <per-user private base>/updatetmp/<program> (one per program, not per instance),
// created mode 0700 (and never through a link); empty with *error set when it cannot be made private.
QString downloadFolder(const UpdateProfile& profile, QString* error = nullptr);
// Sets versionFilePath and installerPath inside the download folder; false when the
// folder is refused (both paths are then left empty).
bool initUpdatePaths(UpdateState& state, const UpdateProfile& profile);

}  // namespace update
