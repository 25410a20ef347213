#pragma once
// The fixed names of the work files the repair writes beside its output in "Repaired".
// Each producer takes its name from here, and the clean-up removes every name of the list
// (fixedIn, besideOutput), so a new work file cannot be forgotten by one of them.
#include <QString>
#include <QStringList>
#include <array>

namespace workfiles {

constexpr const char kScanLog[] = "logFile.txt";
constexpr const char kRawH264[] = "video.h264";
constexpr const char kRawHevc[] = "video.hevc";
constexpr const char kAdtsSound[] = "audio.aac";
constexpr const char kVideoList[] = "videotext.txt";
constexpr const char kVideoSignatures[] = "VideoUNIQUEfile.txt";
constexpr const char kSoundList[] = "audio.txt";
constexpr const char kSoundSignatures[] = "AudioUNIQUEfile.txt";
constexpr const char kAviIndex[] = "Index.avi";

// What the stream paths leave for the mux; gone once a mux has run.
constexpr std::array kStreamWork{kRawH264, kRawHevc, kAdtsSound, kVideoList,
                                 kSoundList, kVideoSignatures, kSoundSignatures};
// Every one of them; gone when a file is done.
constexpr std::array kAll{kRawH264, kRawHevc, kAdtsSound, kVideoList, kSoundList,
                          kVideoSignatures, kSoundSignatures, kScanLog, kAviIndex};

constexpr bool removedWhenDone(const char* name) {
    for (const char* n : kAll)
        if (n == name)
            return true;
    return false;
}
constexpr bool streamWorkRemovedWhenDone() {
    for (const char* n : kStreamWork)
        if (!removedWhenDone(n))
            return false;
    return true;
}
static_assert(streamWorkRemovedWhenDone(), "a stream path's work file is left behind when a file is done");

// The output of one pass set aside while another pass of the same file is weighed against
// it: beside the output, under its name with this added.
constexpr const char kSetAsideSuffix[] = ".sample";
// Every name made from an output's by adding a suffix; left over only when a run is cut
// short, and gone when a file is done too.
constexpr std::array kBesideOutput{kSetAsideSuffix};

// folder + "/" + name
inline QString in(const QString& folder, const char* name) {
    return folder + QLatin1Char('/') + QLatin1String(name);
}

// What the clean-up removes: each fixed name in folder, and each name beside an output.
inline QStringList fixedIn(const QString& folder) {
    QStringList paths;
    for (const char* name : kAll)
        paths << in(folder, name);
    return paths;
}
inline QStringList besideOutput(const QString& output) {
    QStringList paths;
    for (const char* suffix : kBesideOutput)
        paths << output + QLatin1String(suffix);
    return paths;
}

}  // namespace workfiles
