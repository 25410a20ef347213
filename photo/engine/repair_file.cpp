// The engine's entry for one file of the batch, and the second chance for a JPEG whose
// rebuild came out invalid.
#include "photo/engine/image_check.h"
#include "photo/engine/header_metadata.h"
#include "common/copy_range.h"
#include "photo/state/jpeg_limits.h"
#include "photo/engine/jpeg_markers.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/photo_suffixes.h"
#include "photo/engine/save_file.h"
#include "photo/engine/scan_check.h"

#include <QDebug>
#include <QFileInfo>
#include <algorithm>
#include <vector>

using namespace jpegmarker;

namespace {

// Writes FF D8, the intact metadata segments the input holds before `from`, and the input
// from `from` on into the output, closed by an end of image when the input has none; false
// when it cannot be made.
bool writeFrom(ByteReader& in, int64_t from, const QString& outPath) {
    OutputFile out(outPath);
    if (!out.isOpen())
        return false;
    out.write("\xFF\xD8", 2);
    headermeta::write(in, headermeta::intactSegments(in, 0, from), out);
    appendRange(in, from, uint64_t(in.remaining(from)), out);
    if (in.size() < 2 || in.u16le(in.size() - 2) != EOI)
        out.write("\xFF\xD9", 2);
    if (out.close())
        return true;
    QFile::remove(outPath);  // ours, and incomplete
    return false;
}


// Nothing here mends a scan: where a decode of the picture meets damage, the rows from there
// on are the damaged photo's as they were, and are counted lost. 0 for a whole picture.
int rowsLeftDamaged(const QString& path) {
    const scancheck::Result check = scancheck::decode(path, imagecheck::pixelBudget(path));
    return check.clean() ? 0 : std::max(1, check.frame.height - check.rowsBeforeDamage);
}

}  // namespace

bool jpg_repair::IsJpegSuffix(const QString& suffix) {
    // Only all capitals or all lower case: a JPEG named otherwise is not scanned.
    const photosuffix::Entry* e = photosuffix::find(suffix);
    return e && e->kind == photosuffix::Kind::Jpeg && (suffix == suffix.toUpper() || suffix == suffix.toLower());
}

void jpg_repair::RepairFile(QString) {
    GlobalState& s = gState;
    s.segmentList.clear();
    s.strayOffsetList.clear();

    const bool opened = s.readTempImage == 1 ? s.currentFile.open(s.tempImagePath, kReadWindow)
                                              : s.currentFile.open(s.selectedFilePath, kReadWindow);
    if (!opened && s.readTempImage != 1)
        qDebug() << "error";
    if (opened) {
        if (s.readTempImage != 1)
            s.fileSuffix = QFileInfo(s.selectedFilePath).suffix();
        s.fileSize = FileSize(s.currentFile);

        if (IsJpegSuffix(s.fileSuffix) && !PhotoLimits::sizeSupported(s.fileSize)) {
            // Beyond what the engine addresses: said once, plainly, and nothing else is
            // tried (the fallback refuses it too).
            qDebug() << "error: file too large" << s.selectedFilePath;
            s.repairedFiles.append(s.selectedFileName + QLatin1String(PhotoLimits::kTooLargeNote));
        } else if (IsJpegSuffix(s.fileSuffix)) {
            ScanJpegFile(s.selectedFilePath, s.currentFile, 0);
            s.currentFile.close();
            SaveFile save;
            save.SetDataEnds(&dataEnds);
            connect(&save, &SaveFile::showMsg, this, &jpg_repair::jpgSlot);
            save.SaveRepairedJpeg();
        }
        // The batch job runs the HEIC repair itself; the analysis's answer is not needed here.
        if (const photosuffix::Entry* e = photosuffix::find(s.fileSuffix)) {
            if (e->kind == photosuffix::Kind::Heif)
                AnalyseHeic(s.selectedFilePath);
            else if (e->extract)
                (this->*e->extract)(s.selectedFilePath);
        }
    }

    s.segmentList.clear();
    s.strayOffsetList.clear();
    ResetState();
    s.embeddedImageFound = 0;
    s.readTempImage = 0;
    s.selectedFilePath.clear();
    s.selectedFileName.clear();
    s.mainOutputPath.clear();
    s.tempImagePath.clear();
}

bool jpg_repair::RepairByDroppingAppSegment(QString path) {
    GlobalState& s = gState;
    cutBeforeScan = false;
    // Our own reader: it is closed on every way out of here.
    ByteReader in;
    if (!in.open(path))
        return false;
    const int64_t size = in.size();
    s.selectedFileName = QLatin1Char('/') + QFileInfo(path).fileName();
    if (s.workFolderPath.isEmpty() || !PhotoLimits::sizeSupported(size))
        return false;
    // An earlier input of the run with the same name keeps its output.
    const QString name = SaveFile::FreeOutputName(s.workFolderPath, s.selectedFileName, false);
    if (name.isEmpty())
        return false;
    s.rebuiltFilePath = s.workFolderPath + name;

    // Only the file's own main picture may come out under its name: a thumbnail or a
    // phone's second picture that also decodes from a later start is no repair of it.
    int64_t mainHeader = -1, mainScan = -1;
    scancheck::HeaderCut cut;
    const std::optional<scancheck::Frame> main = scancheck::mainFrame(in, &mainHeader, &mainScan, nullptr, &cut);
    cutBeforeScan = cut.cut() || CutBeforeScanData(in);
    if (!main || cutBeforeScan)
        return false;
    auto keepIfMain = [&](int64_t from) {
        if (!writeFrom(in, from, s.rebuiltFilePath))
            return false;
        const std::optional<scancheck::Frame> got = scancheck::firstFrame(s.rebuiltFilePath);
        if (!got || *got != *main || !scancheck::startsWithScan(s.rebuiltFilePath, in, mainScan) ||
            !scancheck::quantTablesWhole(s.rebuiltFilePath) ||
            !imagecheck::loadsForItsSize(s.rebuiltFilePath)) {
            // Ours, and not the picture: nothing of it may stay among the outputs.
            QFile::remove(s.rebuiltFilePath);
            return false;
        }
        s.repairedFiles.append(name);
        if (const int lost = rowsLeftDamaged(s.rebuiltFilePath))
            s.rowsLost.insert(name, lost);
        return true;
    };

    // First choice: drop the first application segment that a table or APP0 follows.
    bool appMet = false;
    for (int64_t p = 2; p < size; ++p) {
        if (p % int64_t(PhotoLimits::kChunk) == 0 && s.stopRequested != 0)
            return false;
        if (in.u8(p) != 0xFF)
            continue;
        const uint16_t w = in.u16le(p);
        if (w != APP0 && w != APP1 && w != APP2 && w != word(0xEC) && w != APP13)
            continue;
        appMet = true;
        const int64_t length = in.u16be(p + 2);
        if (length >= size)
            continue;
        const int64_t next = p + length + 2;
        const uint16_t after = in.u16le(next);
        if (after == DQT || after == DHT || after == APP0) {
            if (keepIfMain(next))
                return true;
            continue;  // another picture's tables: the main one's may lie within
        }
        p = next - 2;  // the loop's step lands just before the next marker
    }
    // No application segment at all: start from the last quantization table.
    if (!appMet) {
        const int64_t dqt = lastMarkerPair(in, 0xDB);
        if (dqt >= 1 && keepIfMain(dqt))
            return true;
    }
    // The walks above went astray in what was left of a damaged header: the main
    // picture's own tables and frame are where its scan says.
    return mainHeader >= 2 && keepIfMain(mainHeader);
}
