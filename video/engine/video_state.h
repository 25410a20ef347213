#pragma once
// Process-wide values of the video repair engine: one of each for the whole program.
// Flags the GUI thread and the workers share are atomics; the strings are written on
// the GUI thread before a run starts (the run takes copies) or on the worker during it.

#include <QString>
#include <QStringList>
#include <atomic>
#include <cstdint>
#include <cstdio>

// Run control, shared by the GUI thread and both workers.
inline std::atomic<bool> stopFlag{false};
inline std::atomic<bool> busyFlag{false};
inline std::atomic<bool> advanceRepairMode{false};

inline QString referenceFilePath;   // the sample chosen in the sample-file dialog
inline QString destinationPath;     // the folder the user chose for the results
inline QString workRootPath;        // folder that holds the work folder "Repaired" of the file in work
inline QString currentFilePath;     // damaged file in work: folder + "/" + name
inline QString currentReferencePath;
inline int64_t currentFileSize = 0;
inline bool is3gpFile = false;
inline QString ffmpegFolder;        // folder that holds the media tool
inline QStringList repairedVideoPaths;

// Shared by the handlers and the stream paths, on the worker thread.
inline bool repairResult = false;
inline bool streamPathFailed = false;
inline bool mtsRebuilt = false;
inline bool asfHeaderComplete = false;
inline bool outputWritten = false;
inline bool mediaToolPathUsed = false;
inline std::atomic<bool> mediaToolRunning{false};  // read by the stop dialog on the GUI thread
inline QString damagedFileName;
inline QString outputFilePath;
inline QStringList pendingOutputPaths;
inline bool audioTrackPresent = false;
inline int32_t audioChannelCount = 0;
inline int32_t audioSampleRate = 0;
inline uint32_t averageAudioSampleSize = 0;
inline std::FILE* aacStream = nullptr;
inline uint8_t adtsHeaderBytes[7] = {};
inline uint32_t movieTimescale = 0;
inline uint32_t movieDuration = 0;
inline uint32_t videoSampleCount = 0;

// Values only the MP4/MOV rebuild has.
inline int64_t scanBudget = 0;      // positions the probes and scanners may still consume
inline bool moovProbed = false;     // a moov probe ran to its end for the current file
inline QString streamRoot;          // where the PCM paths find the work folder
