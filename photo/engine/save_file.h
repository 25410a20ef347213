#pragma once
// The photo engine's save object: grades and rebuilds the images of a scanned JPEG,
// writes them into the work folder, records what it produced, and resolves where a
// result goes when the user saves. Made per file (or per save step) on the stack.
#include "common/output_file.h"
#include "photo/engine/data_end_index.h"
#include "photo/engine/image_grading.h"
#include "photo/engine/image_tail.h"
#include "photo/engine/scan_faults.h"

#include <QObject>
#include <QString>

// The two questions of the Save step. Each call shows its prompt modally and records the
// user's answer in gState the way the prompt's buttons do; a prompt closed without an
// answer records nothing.
class SavePrompts {
public:
    virtual ~SavePrompts() = default;
    // An output folder exists already: sets renameFolder (+ outputFolderName),
    // overwriteFolder or cancelFolder.
    virtual void AskFolderExists() = 0;
    // existingFileName exists already: sets overwriteFile, overwriteAllFiles, renameFile
    // (+ renameToName), renameAllFiles, skipFile or skipAllFiles (with skipFile).
    virtual void AskFileExists() = 0;
};

class SaveFile : public QObject {
    Q_OBJECT
public:
    explicit SaveFile(QObject* parent = nullptr) : QObject(parent) {}

    // Records name in repairedFiles when something exists at path. An embedded picture
    // that repeats the photo's output or one listed before it, byte for byte, is the same
    // picture: it is removed and not listed.
    void AppendResult(QString path, QString name);

    // Grading and rebuild of the scanned file's images into the work folder: the main
    // image under its own name, embedded images as "_[T1]", "_[T2]" ... in "Thumbnail Repaired".
    void SaveRepairedJpeg();
    int RepairImageAndThumbnails();
    int RepairImageAndThumbnailsAlt();
    // 1 when the image's segment list holds what a rebuild needs (tables, frame, scan).
    int CheckImageMarkers(int imageNumber);
    int CheckImageMarkersAlt(int imageNumber);
    // Copies one embedded image of the user's file into out (a fresh temporary file).
    void CopyEmbeddedImage(OutputFile& out, int index);
    void CopyEmbeddedImageAlt(OutputFile& out, int index);

    // Output names derived from a main-image name ("/photo.jpg"): "/photo_[T<k>].jpg".
    static QString ThumbnailName(const QString& mainName, int k);
    // mainName, or "/stem (n).ext" when an earlier input of the run already left outputs
    // under mainName in folder (thumbnails too when withThumbnails).
    static QString FreeOutputName(const QString& folder, const QString& mainName, bool withThumbnails);
    // The n-th renamed copy of a file or folder name: "Copy(n)_name".
    static QString CopyName(int n, const QString& name);
    // name when nothing holds it in its target folder, else the first free CopyName past the
    // run's copyNameCounter, which moves on to it; empty when every one is taken.
    static QString NextCopyName(const QString& name);

    // Output paths for saving. The prompts are the Save step's; without them an existing
    // folder is used as it is and an existing file is skipped.
    void SetPrompts(SavePrompts* prompts) { prompts_ = prompts; }
    // The scanner's notes of where data may end in the scanned file (jpg_repair::dataEnds),
    // which spare the rebuild walks over its scans; without them the file is walked. They
    // must outlive the calls that use them.
    void SetDataEnds(const DataEndIndex* ends) { dataEnds_ = ends; }
    bool EnsureOutputFolder(QString folderPath);
    // The path to copy the current result (existingFileName, fileSuffix) to, or empty to skip it.
    QString ResolveOutputPath(QString targetPath);
    // Folder of saveFolderPath that receives a result of this name.
    static QString TargetFolder(const QString& name);
    // Whether a listed name is an embedded picture's ("_[T1]", "_[T2]" ...).
    static bool IsThumbnailName(const QString& name);

    // Rebuilt JPEG writer: a clean image from the main list (image 1 = the image after the
    // first complete one), from the alternate list, or a copy of rebuiltFilePath.
    void WriteRebuiltJpeg(OutputFile& out, int imageNumber);
    // mainImage: the list is the file's main picture, which carries what stands behind it.
    void WriteRebuiltJpegAlt(OutputFile& out, bool mainImage = false);
    void CopyRebuiltFile(OutputFile& out);

    // Output position of the first SOS the last writing call wrote.
    int64_t sosOutputOffset = 0;
    // The last writing call's scan ran to the end of its source without an end of image:
    // the file may be cut inside the scan.
    bool scanRanToEnd = false;
    // First (DC) values of quantization tables that the last writing call had to guess.
    std::vector<picturegrade::DcGuess> guessedDc;
    // Marker pairs in the last writing call's first scan that it dropped or mended on a
    // reading another reading may beat, at their output positions.
    std::vector<scanrecovery::DoubtfulPair> doubtfulPairs;
    // The last writing call wrote a quantization table that had lost every value: nothing
    // of the file's own is left to scale a guess by, and a guess gives the photo another
    // brightness and contrast, so that rebuild is not the photo.
    bool tableLostWhole = false;
    // The last writing call wrote a Huffman table whose counts were lost: it is known by
    // its length and class alone, a guess the scan has to confirm.
    bool huffmanGuessed = false;
    // What of the user's file behind the main picture the last writing call's output is to
    // carry once it is stored (its header kept the index where a listed picture is carried).
    imagetail::Plan carried;

    // Embedded-image bookkeeping of SaveRepairedJpeg: totals are twice the complete images
    // of each carrier kind; the copy steps consume the remainders.
    int32_t app1Total = 0;
    int32_t app13Total = 0;
    int32_t app2Total = 0;
    int32_t soiTotal = 0;
    int32_t app1Remaining = 0;
    int32_t app13Remaining = 0;
    int32_t app2Remaining = 0;
    int32_t soiRemaining = 0;
    int32_t thumbnailCount = 0;
    // Output names of this file ("/photo.jpg" or its renamed form) and of its slots.
    QString outputName;
    QString thumb1Name;
    QString thumb1Path;
    QString thumb2Name;
    QString thumb2Path;

signals:
    void showMsg(QString text);

private:
    bool StoreRebuilt(const QString& dest, const QString& name);
    // The rebuilt image at path shows the scanned file's own main picture: its frame is
    // the one the file's main scan was written with.
    bool IsMainPicture(const QString& path) const;
    // A rebuilt "main" image that is another picture of the file (the thumbnail a lost
    // header left first) goes among the thumbnails when none were found, else nowhere.
    void StoreAsThumbnail();
    void CountMainImageInvalid(const QString& blanks);
    // The file ends inside an application segment before the photo's scan: what is left of
    // the preview nested there goes among the thumbnails, with what the cut left of the Exif.
    void StoreCutPreview(const QString& scratch);
    bool RebuildMainImageAlt(const QString& scratch);

    SavePrompts* prompts_ = nullptr;
    const DataEndIndex* dataEnds_ = nullptr;
    std::optional<scancheck::Frame> mainFrame_;
    // The file the main picture was found in, and where its first scan segment starts there.
    QString mainSource_;
    int64_t mainScan_ = -1;
    // Where the file ends inside its header, when it does.
    scancheck::HeaderCut headerCut_;
    // The file ends before its photo's scan data (jpg_repair::CutBeforeScanData): whatever a
    // rebuild of the main list gives is a picture nested in the header, or no picture.
    bool scanGone_ = false;
    // Where the segments of the embedded image copied behind the main list begin: image 1
    // is never written from further on, as a main image whose header was lost is no
    // complete first image to step over.
    size_t embeddedFrom_ = SIZE_MAX;
};
