// The rebuild of a scanned JPEG's images: the main image under its own name and the
// embedded images as numbered thumbnails, each rebuilt in the scratch folder, proven to
// load, then stored in the work folder and recorded.
#include "photo/state/jpeg_limits.h"
#include "photo/engine/header_metadata.h"
#include "photo/engine/image_tail.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/image_check.h"
#include "photo/engine/photo_verdict.h"
#include "photo/engine/save_file.h"
#include "photo/engine/scan_check.h"
#include "photo/engine/scan_pairs.h"
#include "photo/engine/temp_wiper.h"
#include "common/byte_reader.h"
#include "common/copy_range.h"
#include "common/free_name.h"
#include "platform/work_base.h"

#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <optional>

using namespace jpegmarker;

namespace {

const QString kScratchName = QStringLiteral("Vantrel");
const QString kThumbnailFolder = QStringLiteral("/Thumbnail Repaired");

bool holdsOneImage(int total) { return total == 2 || total == 3; }

// The scratch folder for temporary copies and rebuilt files; empty when it cannot be had
// privately, and then nothing is rebuilt.
QString scratchFolder() { return platform::workFolder(kScratchName); }

// Rebuilds into the scratch file `rebuilt`; false when that file cannot be created.
template <typename Write>
bool writeRebuilt(const QString& rebuilt, Write write) {
    gState.rebuiltFilePath = rebuilt;
    OutputFile out(rebuilt);
    if (!out.isOpen())
        return false;
    write(out);
    return out.close();
}

// Fills a fresh temporary copy at path through copy(); false when the copy could not be
// made, and then there is nothing of this image to rebuild.
template <typename Copy>
bool makeCopy(const QString& path, Copy copy) {
    OutputFile out(path);
    if (!out.isOpen())
        return false;
    gState.readTempImage = 1;
    copy(out);
    return out.close();
}

// Puts the file at from in place of whatever stands at to, as a new entry there (a link
// at to is replaced, never followed); false when the system cannot, and from is left.
bool moveOver(const QString& from, const QString& to) {
    return ::rename(QFile::encodeName(from).constData(), QFile::encodeName(to).constData()) == 0;
}

// Opens path as the engine's current file for a rescan of one copied image.
bool openCopy(const QString& path) {
    gState.currentFile.close();
    if (!gState.currentFile.open(path, jpg_repair::kReadWindow))
        return false;
    gState.fileSize = jpg_repair::FileSize(gState.currentFile);
    return true;
}

}  // namespace

QString SaveFile::ThumbnailName(const QString& mainName, int k) {
    // Exactly these two spellings keep the long suffix; "JpEg" is cut like ".jpg".
    const bool peg = mainName.endsWith(QLatin1String("PEG")) || mainName.endsWith(QLatin1String("peg"));
    const QString stem = mainName.left(std::max(0, int(mainName.size()) - (peg ? 5 : 4)));
    return stem + QStringLiteral("_[T") + QString::number(k) + QLatin1Char(']') +
           (peg ? QStringLiteral(".jpeg") : QStringLiteral(".jpg"));
}

QString SaveFile::FreeOutputName(const QString& folder, const QString& mainName, bool withThumbnails) {
    auto taken = [&](const QString& name) {
        return freename::PathTaken(folder + name) ||
               (withThumbnails && freename::PathTaken(folder + kThumbnailFolder + ThumbnailName(name, 1)));
    };
    const int dot = mainName.lastIndexOf(QLatin1Char('.'));
    const QString base = dot > 0 ? mainName.left(dot) : mainName;
    const QString ext = dot > 0 ? mainName.mid(dot) : QString();
    return freename::FreeName(
        mainName, [&](int n) { return base + QStringLiteral(" (") + QString::number(n) + QLatin1Char(')') + ext; }, 2,
        PhotoLimits::kMaxRenames, taken);
}

void SaveFile::SaveRepairedJpeg() {
    GlobalState& s = gState;
    if (stopped())
        return;
    app1Total = app13Total = app2Total = soiTotal = 0;
    app1Remaining = app13Remaining = app2Remaining = soiRemaining = 0;
    thumbnailCount = 0;
    for (const JpegSegmentNode& node : s.segmentList) {
        if (node.marker == APP1)
            app1Total += node.app1Count;
        else if (node.marker == APP2)
            app2Total += node.app2Count;
        else if (node.marker == APP13)
            app13Total += node.app13Count;
        else if (node.marker == SOI && node.nestedFlag == 1)
            soiTotal += node.soiCount;
    }
    app1Remaining = app1Total / 2;
    app2Remaining = app2Total / 2;
    app13Remaining = app13Total / 2;
    soiRemaining = soiTotal / 2;
    thumbnailCount = (app1Total + app2Total + app13Total + soiTotal) / 2;

    if (s.workFolderPath.isEmpty() || s.selectedFileName.isEmpty()) {
        qDebug() << "error: no work folder";
        return;
    }
    // An earlier input of this run with the same name keeps its outputs; this one gets its own.
    outputName = FreeOutputName(s.workFolderPath, s.selectedFileName, true);
    if (outputName.isEmpty())
        return;

    s.mainOutputPath = s.workFolderPath + outputName;
    {
        ByteReader source;
        mainFrame_.reset();
        headerCut_ = scancheck::HeaderCut();
        mainSource_ = s.readTempImage == 1 ? s.tempImagePath : s.selectedFilePath;
        mainScan_ = -1;
        scanGone_ = false;
        // The scanner's list answers where the scans end: only segment headers are read here.
        if (source.open(mainSource_, 16 * 1024)) {
            mainFrame_ = scancheck::mainFrame(source, nullptr, &mainScan_, dataEnds_, &headerCut_);
            // A file cut before its photo's scan data has no main picture to give, only
            // the pictures nested in its header.
            scanGone_ = s.readTempImage != 1 && jpg_repair::CutBeforeScanData(source);
            if (scanGone_)
                mainFrame_.reset();
        }
    }
    if (app1Remaining == 0 && app2Remaining == 0 && app13Remaining == 0 && s.damagedFlag == 1) {
        RepairImageAndThumbnailsAlt();
        return;
    }
    thumbnailCount = std::min(thumbnailCount, 2);
    if (s.embeddedImageFound == 1) {
        const QString folder = s.workFolderPath + kThumbnailFolder;
        // Never write thumbnails through a link planted in place of the folder.
        const bool folderOk = platform::ensurePrivateFolder(folder);
        thumb1Name = ThumbnailName(outputName, 1);
        thumb1Path = folderOk ? folder + thumb1Name : QString();
        if (thumbnailCount == 2) {
            thumb2Name = ThumbnailName(outputName, 2);
            thumb2Path = folderOk ? folder + thumb2Name : QString();
        }
    }
    RepairImageAndThumbnails();
}

// Stores a rebuilt file under dest when it loads; a file that does not load is offered
// and, as nothing stands at dest, not recorded. False when it did not load.
bool SaveFile::StoreRebuilt(const QString& dest, const QString& name) {
    GlobalState& s = gState;
    if (dest.isEmpty())
        return true;
    const QString scratchFile = s.rebuiltFilePath;
    // Stuffed pairs a transfer inserted into the scan put the code out of step after each:
    // taken out where the scan then reads whole with the photo's own tables. Pairs the writer
    // left in doubt are settled on the scan as written, so such a scan is not touched.
    // The walk for them costs a decode of its own: it runs only where the verdict's decode,
    // done first and handed on, finds the scan not whole.
    std::optional<scancheck::Result> decoded;
    if (!tableLostWhole && !huffmanGuessed && doubtfulPairs.empty() && guessedDc.empty() && !scanRanToEnd) {
        const int64_t budget = imagecheck::pixelBudget(scratchFile);
        decoded = scancheck::decode(scratchFile, budget);
        const bool whole = decoded->clean() && decoded->rowsBeforeDamage >= decoded->frame.height &&
                           decoded->firstRowOutOfStep < 0;
        if (!whole && !scanrecovery::dropInsertedPairs(scratchFile, budget).empty())
            decoded.reset();  // the scan changed: the verdict reads it anew
    }
    const photoverdict::Verdict verdict = photoverdict::judge(
        {scratchFile, scanRanToEnd, tableLostWhole, huffmanGuessed, guessedDc, doubtfulPairs, decoded});
    // The scratch copies go as soon as they are used: on a nearly full disk they would
    // otherwise take the room the thumbnails that follow need.
    auto dropScratch = [&] { photoverdict::dropWorkFiles(scratchFile); };
    if (verdict.offered) {
        // Offered as a picture that did not load: Advance Repair takes the tables from a sample.
        dropScratch();
        ++s.outputImageCount;
        s.rowsLost.remove(name);
        return false;
    }
    const bool loads = verdict.loads;
    s.rebuiltFilePath = verdict.output;
    // The rebuilt file itself becomes the output where it can (the work folders share a
    // file system): its bytes are written once.
    if (loads && !moveOver(s.rebuiltFilePath, dest)) {
        OutputFile out(dest);
        if (!out.isOpen()) {
            dropScratch();
            return true;
        }
        CopyRebuiltFile(out);
        if (!out.close()) {
            QFile::remove(dest);  // ours, and incomplete
            dropScratch();
            return true;
        }
    }
    dropScratch();
    // The photo carries what its file holds whole behind it; a listed picture the damage
    // reached is counted instead.
    if (loads && dest == s.mainOutputPath && !carried.empty()) {
        ByteReader src;
        if (!src.open(s.selectedFilePath, PhotoLimits::kChunk) || !imagetail::append(dest, src, carried))
            qDebug() << "error: what follows the photo was not carried";
        if (carried.lostPictures > 0)
            s.picturesLost.insert(name, carried.lostPictures);
        else
            s.picturesLost.remove(name);
    }
    carried = imagetail::Plan();
    ++s.outputImageCount;
    AppendResult(dest, name);
    if (loads && verdict.lostRows > 0)
        s.rowsLost.insert(name, verdict.lostRows);
    else
        s.rowsLost.remove(name);
    return loads;
}

bool SaveFile::IsMainPicture(const QString& path) const {
    const std::optional<scancheck::Frame> frame = scancheck::firstFrame(path);
    if (!mainFrame_ || !frame || *frame != *mainFrame_)
        return false;
    // A picture of the same size and sampling is still another one unless its scan is the
    // main picture's own.
    ByteReader source;
    return source.open(mainSource_, 4096) && scancheck::startsWithScan(path, source, mainScan_);
}

void SaveFile::StoreAsThumbnail() {
    GlobalState& s = gState;
    const QString folder = s.workFolderPath + kThumbnailFolder;
    if (s.embeddedImageFound == 1 || !platform::ensurePrivateFolder(folder)) {
        QFile::remove(s.rebuiltFilePath);
        return;
    }
    const QString name = ThumbnailName(outputName, 1);
    StoreRebuilt(folder + name, name);
}

// The main image counts as invalid when its markers grade 0 and also when its rebuild
// does not load: either way the batch job's fallback gets its turn.
void SaveFile::CountMainImageInvalid(const QString& blanks) {
    GlobalState& s = gState;
    ++s.invalidFileCount;
    ++s.outputImageCount;
    AppendResult(s.mainOutputPath, outputName + blanks + QStringLiteral("(Invalid File)"));
}

int SaveFile::RepairImageAndThumbnails() {
    GlobalState& s = gState;
    if (stopped())
        return 0;
    const QString scratch = scratchFolder();

    const QString invalid = QStringLiteral("    ");
    bool mainStored = false;
    if (CheckImageMarkers(0) == 0 || scanGone_) {
        CountMainImageInvalid(invalid);
    } else if (!scratch.isEmpty() &&
               writeRebuilt(scratch + outputName, [this](OutputFile& out) { WriteRebuiltJpeg(out, 0); })) {
        if (!IsMainPicture(s.rebuiltFilePath)) {
            // Only the file's own main picture comes out under its name.
            StoreAsThumbnail();
            CountMainImageInvalid(invalid);
        } else if (!StoreRebuilt(s.mainOutputPath, outputName)) {
            --s.outputImageCount;  // offered once, as the invalid main image
            CountMainImageInvalid(invalid);
        } else {
            mainStored = true;
        }
    }

    if (s.embeddedImageFound == 1 && thumbnailCount >= 1 && !scratch.isEmpty()) {
        jpg_repair engine;
        s.tempImagePath = scratch + QStringLiteral("/temp.jpg");
        const bool single = holdsOneImage(app1Total) || holdsOneImage(app13Total) || holdsOneImage(app2Total) ||
                            holdsOneImage(soiTotal);
        int c = 0, i = 0;
        while (!stopped()) {
            const bool copied = makeCopy(s.tempImagePath, [&](OutputFile& out) { CopyEmbeddedImage(out, c); });
            int slot;
            if (!single)
                slot = c == 0 ? 1 : 2;
            else if (i == 0)
                slot = 1;
            else if (app13Remaining <= 1 || holdsOneImage(app2Total) || holdsOneImage(soiTotal))
                slot = 2, c = 1;
            else
                slot = c == 0 ? 1 : 2;
            ++i;

            // Without a fresh copy there is nothing of this file to rebuild: a copy left
            // from an earlier image must not come out under this image's name.
            if (copied) {
                // Slot 1 appends the copy behind the main image; slot 2 starts afresh.
                if (slot == 2)
                    engine.ResetState();
                if (openCopy(s.tempImagePath)) {
                    embeddedFrom_ = slot == 1 ? s.segmentList.size() : SIZE_MAX;
                    engine.RescanSegments(s.tempImagePath, s.currentFile, 0);
                    s.currentFile.close();
                    const QString& name = slot == 1 ? thumb1Name : thumb2Name;
                    if (!name.isEmpty() && writeRebuilt(scratch + name, [&](OutputFile& out) {
                            WriteRebuiltJpeg(out, slot);
                        })) {
                        const bool main = IsMainPicture(s.rebuiltFilePath);
                        if (main && mainStored) {
                            // The photo once more (a start of image before its header that
                            // made it look nested): it is listed under its own name only.
                            QFile::remove(s.rebuiltFilePath);
                        } else if (main) {
                            // The file's own picture, taken for an embedded one where its
                            // header was lost: it is the main output after all.
                            --s.outputImageCount;
                            mainStored = StoreRebuilt(s.mainOutputPath, outputName);
                            s.invalidFileCount -= mainStored ? 1 : 0;
                        } else {
                            StoreRebuilt(slot == 1 ? thumb1Path : thumb2Path, name);
                        }
                    }
                }
            }
            if (!single)
                ++c;
            if (--thumbnailCount <= 0)
                break;
        }
    }
    if (!mainStored && s.embeddedImageFound != 1 && headerCut_.preview >= 0 && !stopped())
        StoreCutPreview(scratch);
    TempWiper().WipeTempFolder(kScratchName);
    return 1;
}

void SaveFile::StoreCutPreview(const QString& scratch) {
    GlobalState& s = gState;
    const QString folder = s.workFolderPath + kThumbnailFolder;
    if (scratch.isEmpty() || !platform::ensurePrivateFolder(folder))
        return;
    // The preview on its own, behind what the cut left of the Exif around it: the camera,
    // the date and the orientation are the photo's.
    s.tempImagePath = scratch + QStringLiteral("/temp.jpg");
    const bool copied = makeCopy(s.tempImagePath, [&](OutputFile& out) {
        ByteReader src;
        if (!src.open(mainSource_, 64 * 1024))
            return;
        const std::vector<uint8_t> exif = headermeta::survivingExif(src, headerCut_.segment, headerCut_.preview);
        out.write("\xFF\xD8", 2);
        if (!exif.empty())
            out.write(exif.data(), exif.size());
        const int64_t from = headerCut_.preview + 2;
        appendRange(src, from, uint64_t(src.remaining(from)), out);
    });
    jpg_repair engine;
    engine.ResetState();
    if (!copied || !openCopy(s.tempImagePath))
        return;
    embeddedFrom_ = SIZE_MAX;
    engine.RescanSegments(s.tempImagePath, s.currentFile, 0);
    s.currentFile.close();
    const QString name = ThumbnailName(outputName, 1);
    if (CheckImageMarkers(0) == 1 &&
        writeRebuilt(scratch + name, [this](OutputFile& out) { WriteRebuiltJpeg(out, 0); }))
        StoreRebuilt(folder + name, name);
}

// A file taken for many images still starts with its main image: it is walked as a
// first scan would walk it, into the alternate list, and rebuilt like any main image.
// False when it gave no picture: nothing to rebuild, or a rebuild that does not load.
bool SaveFile::RebuildMainImageAlt(const QString& scratch) {
    GlobalState& s = gState;
    if (scratch.isEmpty() || stopped() || scanGone_)
        return false;
    s.readTempImage = 0;
    s.currentFile.close();
    if (!s.currentFile.open(s.selectedFilePath, jpg_repair::kReadWindow))
        return false;
    s.fileSize = jpg_repair::FileSize(s.currentFile);
    s.dqtNoMatch = 1;
    s.dqtSingleTableCount = 0;
    jpg_repair().ScanMainImageAlt(s.currentFile);
    s.currentFile.close();
    bool stored = false;
    if (CheckImageMarkersAlt(0) == 1 &&
        writeRebuilt(scratch + outputName, [this](OutputFile& out) { WriteRebuiltJpegAlt(out, true); })) {
        if (!IsMainPicture(s.rebuiltFilePath)) {
            QFile::remove(s.rebuiltFilePath);  // a nested picture: it gets its own turn
        } else {
            stored = StoreRebuilt(s.mainOutputPath, outputName);
            if (!stored)
                --s.outputImageCount;  // offered once, as the invalid main image
        }
    }
    // The nested images start from empty lists and counters of their own.
    jpg_repair().FreeAltSegmentList();
    s.strayOffsetList.clear();
    s.oneTableDqtCount = 0;
    s.dhtSegmentCount = 0;
    s.dqtSingleTableCount = 0;
    return stored;
}

int SaveFile::RepairImageAndThumbnailsAlt() {
    GlobalState& s = gState;
    const QString scratch = scratchFolder();
    bool mainStored = RebuildMainImageAlt(scratch);
    // The file's own image heads the list and is counted with the nested ones, but it is
    // no embedded image: it was handled just now, and a turn for it would only make a
    // copy from nothing.
    if (!s.segmentList.empty()) {
        const JpegSegmentNode& head = s.segmentList.front();
        if (head.marker == SOI && head.offset == 2 && head.nestedFlag == 1 && head.nestedStart[0] == 0 &&
            head.nestedLength[0] > 0)
            --thumbnailCount;
    }
    if (s.embeddedImageFound == 1 && !scratch.isEmpty()) {
        jpg_repair engine;
        const QString folder = s.workFolderPath + kThumbnailFolder;
        s.tempImagePath = scratch + QStringLiteral("/temp.jpg");
        for (int k = 1, i = 0; thumbnailCount >= 1 && !stopped(); ++k, ++i) {
            thumb1Name = ThumbnailName(outputName, k);
            thumb1Path = platform::ensurePrivateFolder(folder) ? folder + thumb1Name : QString();
            const bool copied = makeCopy(s.tempImagePath, [&](OutputFile& out) { CopyEmbeddedImageAlt(out, i); });
            if (copied && openCopy(s.tempImagePath)) {
                engine.RescanSegmentsAlt(s.tempImagePath, s.currentFile, 0);
                s.currentFile.close();
                if (writeRebuilt(scratch + thumb1Name, [this](OutputFile& out) { WriteRebuiltJpegAlt(out); })) {
                    const bool main = IsMainPicture(s.rebuiltFilePath);
                    if (main && mainStored) {
                        // The photo once more (a start of image before its header that made
                        // it look nested): listed under its own name only, and the
                        // thumbnails keep their numbers.
                        QFile::remove(s.rebuiltFilePath);
                        --k;
                    } else if (main) {
                        // The file's own picture, found among the nested ones: it is the
                        // main output, and the thumbnails keep their numbers.
                        mainStored = StoreRebuilt(s.mainOutputPath, outputName);
                        if (!mainStored)
                            --s.outputImageCount;
                        --k;
                    } else {
                        StoreRebuilt(thumb1Path, thumb1Name);
                    }
                }
            }
            engine.FreeAltSegmentList();
            --thumbnailCount;
        }
    }
    if (!mainStored)
        CountMainImageInvalid(QStringLiteral("     "));
    TempWiper().WipeTempFolder(kScratchName);
    return 1;
}
