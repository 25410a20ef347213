#pragma once
// Brimlow's process-wide state: one record, one instance (gState), built before main
// and read and written by name by the window, the dialogs, the update code and the
// JPEG repair engine. Flags that cross threads are atomics.
//
// Other parts of the program have used other names for some engine members; they are
// these: dqtSingleSegmentCount -> oneTableDqtCount, dqtSegmentOrdinal and
// dqtSegmentsWritten -> dqtSingleTableCount, dqtTwoTablePrefixFilled ->
// dqtPairPrefixFilled, dqtThreeTablePrefixFilled -> dqtTriplePrefixFilled.
#include "common/byte_reader.h"
#include "common/output_file.h"
#include "photo/state/jpeg_limits.h"

#include <QIcon>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <thread>

class QAction;
class PopupMenu;
class ReferenceFileDlg;

// One recorded marker segment of a scanned JPEG. Marker words are the two file bytes
// (0xFF, code) read as a little-endian word, so SOI is 0xD8FF.
struct JpegSegmentNode {
    uint16_t marker = 0;
    uint16_t length = 0;   // host order; 0 when it reaches past the file, and for SOI/EOI
    int64_t offset = 0;    // file offset of the length word (marker offset + 2)
    // SOI offsets of images nested in this segment, and the SOI..EOI length of each (0 while
    // unterminated).
    std::array<int32_t, PhotoLimits::kNestedEntries> nestedStart{};
    std::array<int32_t, PhotoLimits::kNestedEntries> nestedLength{};
    uint16_t app1Count = 0;
    uint16_t app2Count = 0;
    uint16_t app13Count = 0;
    uint16_t soiCount = 0;
    uint16_t nestedFlag = 0;
};

// A run of stray 0xFF bytes inside entropy-coded data: the first one's position
// relative to the SOS marker that starts the data, and how many positions the run spans.
struct StrayOffsetNode {
    int64_t offset = 0;
    int64_t count = 1;
};

// Replacement DQT segments filled by the quantization templates.
struct DqtReplacement {
    std::array<uint8_t, 69> oneTable{};
    std::array<uint8_t, 134> twoTable{};
    std::array<uint8_t, 199> threeTable{};
};

// Replacement DHT segment filled by the Huffman table matcher; length 0 = no match.
struct DhtReplacement {
    std::array<uint8_t, 2 + PhotoLimits::kLongestDhtLength> bytes{};  // marker, then the longest table set
    int length = 0;
};

struct GlobalState {
    // --- Job parameters and paths
    QString selectedFilePath;
    QString mainOutputPath;
    QString selectedFileName;
    QString chosenDirectory;
    QString workFolderPath;
    QString workFolderName;
    QString outputFolderName;
    QString tempImagePath;
    QString fileSuffix;
    QString saveFolderPath;
    QString settingsKey;
    QString existingFileName;
    QString destinationFolder;
    QString renameToName;
    QString appDirPath;
    QString supportMailAddress;
    QString sampleFilePath;
    QString dialogText;
    QString clickedButtonName;
    QString driveMonitorExe;
    QString videoRepairExe;
    QString dataRecoveryExe;
    QString photoRecoveryExe;
    std::array<int, 4> launchedSibling{};
    float uiScale = 0.0f;

    // --- Run flags (the GUI thread sets them while the worker polls)
    std::atomic<int> stopRequested{0};
    // The stop question is open: the worker holds at its next check until it is answered.
    std::atomic<int> pauseRequested{0};
    std::atomic<int> jpegSampleMode{0};
    int readTempImage = 0;
    int helpTopicAddFiles = 0;
    std::atomic<int> heicSampleMode{0};
    int applySampleToAll = 0;
    ReferenceFileDlg* referenceFileDlg = nullptr;
    int helpTopicStart = 0;
    int helpTopicRepair = 0;
    int helpTopicPreviewSave = 0;
    int helpTopicAdvancedRepair = 0;
    std::atomic<int> batchRunning{0};

    // --- Answers of the file-exists and folder-exists prompts
    int overwriteFile = 0;
    int renameFile = 0;
    int overwriteFolder = 0;
    int skipFile = 0;
    int overwriteAllFiles = 0;
    int renameAllFiles = 0;
    int skipAllFiles = 0;
    int cancelFolder = 0;
    int renameFolder = 0;

    int resultsPageShown = 0;
    // English, German, French, Italian, Spanish, Chinese, Korean, Japanese, Hindi,
    // Brazilian Portuguese, Dutch.
    std::array<int, 11> languageFlags{};
    std::array<QAction*, 4> moreToolsActions{};  // Monitor Drive, Recover Data, Repair Video, Recover Photo
    PopupMenu* moreToolsMenu = nullptr;
    int copyNameCounter = 0;
    int advanceRepairRowId = 0;
    int thumbnailNamingMode = 0;
    int invalidFileCount = 0;
    int absentThumbnailCount = 0;
    float toolbarRevealStep = 0.0f;
    int toolbarTimerInterval = 0;
    int64_t fileSize = 0;
    QStringList repairedFiles;
    // Outputs in repairedFiles that are pictures with rows the damage took: name -> rows.
    QMap<QString, int> rowsLost;
    // Outputs that lack pictures the photo held besides its main one (the other eye of a
    // pair, a depth or gain map): name -> how many.
    QMap<QString, int> picturesLost;
    std::array<QIcon, 3> fileIcons;  // JPEG, HEIC, other
    uint16_t outputImageCount = 0;
    int16_t savedFileCount = 0;

    // --- JPEG engine: per-file inputs and scan state
    QString rebuiltFilePath;
    ByteReader currentFile;           // the open file the engine reads through
    int64_t savedFileSize = 0;
    int altRescanOfOriginal = 0;
    // The three engine lists (the design's head/tail pairs): appended at the end,
    // owned until the engine resets them.
    std::deque<JpegSegmentNode> segmentList;
    std::deque<JpegSegmentNode> altSegmentList;
    std::deque<StrayOffsetNode> strayOffsetList;
    int64_t scanDataStart = 0;
    int damagedFlag = 0;
    int embeddedImageFound = 0;

    // --- JPEG engine: table match state
    std::array<std::array<uint8_t, 25>, 3> dqtPrefixes{};
    int oneTableDqtCount = 0;
    int dhtSegmentCount = 0;
    uint8_t sofThirdComponentTq = 0;
    int dqtNoMatch = 1;
    int dqtSegmentLength = 0;
    int dqtSingleTableCount = 0;
    int dqtPairPrefixFilled = 0;
    int dqtTriplePrefixFilled = 0;
    DqtReplacement dqtReplacement;
    std::array<int, 3> dhtTableOffsets{};
    std::array<std::array<uint8_t, 17>, 3> dhtTablePrefixes{};
    DhtReplacement dhtReplacement;

    // --- HEIC repair state
    int heicTileCount = 0;
    std::array<int, 16> heicLayoutFlags{};
    uint8_t heicBoxOrderA = 0;
    uint8_t heicBoxOrderB = 0;
    int heicIinfOffset = 0;
    int heicSampleIinfOffset = 0;
    ByteReader heicSourceFile;
    OutputFile heicOutputFile;
};

extern GlobalState gState;

// Whether the user asked the run in work to stop; the workers ask between steps. While the
// user is asked whether to stop, the worker waits here for the answer.
inline bool stopped() {
    while (gState.pauseRequested.load() != 0 && gState.stopRequested.load() == 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    return gState.stopRequested.load(std::memory_order_relaxed) != 0;
}
