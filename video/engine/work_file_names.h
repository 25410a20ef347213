#pragma once
// The fixed names of the work files the repair writes beside its output in "Repaired".
// Each producer takes its name from here, and the clean-up removes every name of the list,
// so a new work file cannot be forgotten by one of them.
#include <QString>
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
constexpr std::array<const char*, 7> kStreamWork{kRawH264,   kRawHevc,         kAdtsSound,      kVideoList,
                                                 kSoundList, kVideoSignatures, kSoundSignatures};
// Every one of them; gone when a file is done.
constexpr std::array<const char*, 9> kAll{kRawH264,   kRawHevc,         kAdtsSound, kVideoList,
                                          kSoundList, kVideoSignatures, kSoundSignatures, kScanLog,
                                          kAviIndex};

// folder + "/" + name
inline QString in(const QString& folder, const char* name) {
    return folder + QLatin1Char('/') + QLatin1String(name);
}

}  // namespace workfiles
