#pragma once
// The per-file engine object of the photo repair. Its state lives in gState; the object
// itself carries the first scan's notes of where data may end, the HEIC walk's members and
// the byte-order flag that the HEIC and RAW code share.
#include "common/byte_reader.h"
#include "photo/engine/data_end_index.h"
#include "photo/state/jpeg_limits.h"
#include "photo/state/global_state.h"

#include <QObject>
#include <QString>
#include <array>
#include <cstdint>
#include <deque>
#include <vector>

class jpg_repair : public QObject {
    Q_OBJECT
public:
    jpg_repair() : QObject(nullptr) {}

    // Per-file entry and the second-chance and sample rebuilds.
    void RepairFile(QString path);
    bool RepairByDroppingAppSegment(QString path);
    // The last RepairByDroppingAppSegment found the file cut inside its header, before any
    // byte of the photo's scan: no sample can bring the photo back.
    bool cutBeforeScan = false;
    bool RebuildJpegFromSample(QString samplePath, QString damagedPath);
    // The file ends before the first byte of its photo's scan data: its leading segments,
    // walked by their lengths, reach the file's end (inside one of them, between two, or at
    // the scan's own segment) and no scan segment stands further on. However large the Exif,
    // XMP or colour profile the cut fell in, no sample brings back a scan that is not there.
    // A chain broken by damage proves nothing, and answers false.
    static bool CutBeforeScanData(ByteReader& in);
    // Why the last sample rebuild made nothing, where the sample itself does not fit the
    // photo: its picture size is not the photo's, or its tables do not make the scan read
    // as one whole photo.
    // NoScan: the photo holds no byte of its scan, so nothing is left for any sample to read.
    enum class SampleMisfit { None, Size, Tables, NoScan };
    SampleMisfit sampleMisfit = SampleMisfit::None;

    // Engine state helpers.
    int ResetState();
    int FreeAltSegmentList();
    static int64_t FileSize(ByteReader& f);
    static int ReadUInt16(const uint8_t* p, int swap);
    static int ReadAt(ByteReader& f, uint64_t offset, void* buf, uint32_t len);
    // Index of the node after the list's first complete image (SOI, then SOS, then EOI),
    // or the list's size when there is none: where "image 1" starts.
    static size_t AfterFirstImage(const std::deque<JpegSegmentNode>& list);

    // Marker scanner: the first scan of a file, and the walks over the temporary copy of
    // one image into the main or the alternate list. `file` is gState.currentFile. The
    // first scan notes in dataEnds where data may end in the file.
    void ScanJpegFile(QString name, ByteReader& file, int64_t start);
    void RescanSegments(QString name, ByteReader& file, int64_t start);
    void RescanSegmentsAlt(QString name, ByteReader& file, int64_t start);
    // The first scan's normal walk of the whole file into the alternate list, for the main
    // image of a file that the first scan took for many images.
    void ScanMainImageAlt(ByteReader& file);
    // List writers. `header` is the header block: kHeaderBlockSize bytes from the marker.
    int RecordSegment(std::deque<JpegSegmentNode>& list, const uint8_t* header, int64_t markerOffset);
    int RecordSegmentAlt(std::deque<JpegSegmentNode>& list, const uint8_t* header, int64_t markerOffset);
    int AppendStrayOffset(std::deque<StrayOffsetNode>& list, int64_t offset);
    // count strays from offset on, joined to the last run where they touch it.
    int AppendStrayRun(std::deque<StrayOffsetNode>& list, int64_t offset, int64_t count);

    static constexpr int kHeaderBlockSize = 71;
    // The window the engine reads its input through: its walks take pieces of up to 16 KiB,
    // and a window many times that serves most of them without reading a byte again.
    static constexpr size_t kReadWindow = 256 * 1024;

    // HEIC repair (photo/heic). AnalyseHeic answers 1 when the file can be rebuilt from the
    // built-in templates; a rebuild returns the output's name (empty when nothing could be
    // written) and CopyHeicTiles finishes the file, true when it was recorded as repaired.
    int AnalyseHeic(QString path);
    int CountSampleTiles(QString path);
    void CountHeicTiles(QString path);
    int ScanSampleHeicBoxes(QString path);
    QString RebuildHeicFromTemplate(QString path);
    QString RebuildHeicFromSample(QString damagedPath, QString samplePath);
    bool CopyHeicTiles(QString name);
    // A HEIF file that libheif already shows, whatever its maker's layout, is taken as it
    // is: copied to the HEIC output folder under its own name and recorded, with the rows of
    // any tile that is not whole as lost (heicTakenWhole tells which). False when it does
    // not decode (or cannot be copied).
    bool TakeWholeHeic(QString path);
    bool heicTakenWhole = false;  // the file TakeWholeHeic took had every tile read, and whole
    // The file TakeWholeHeic took has tiles (or a layout) the check could not read, and none
    // it read is hurt: it is neither called whole nor damaged.
    bool heicNotChecked = false;

    // RAW preview extractors, one per family; RepairFile dispatches to them by suffix. Each
    // opens the file itself and appends its outputs to repairedFiles.
    void ExtractCr2Preview(QString path);
    void ExtractCr3Preview(QString path);
    void ExtractNrwPreview(QString path);
    void ExtractArwPreview(QString path);
    void ExtractNefPreview(QString path);
    void ExtractSr2Preview(QString path);
    void ExtractSrfPreview(QString path);
    void ExtractTiffPreview(QString path);
    void ExtractCrwPreview(QString path);
    void ExtractPefPreview(QString path);
    void ExtractOrfPreview(QString path);
    void ExtractRafPreview(QString path);
    void ExtractRw2Preview(QString path);
    void ExtractDngPreview(QString path);
    void ExtractErfPreview(QString path);
    void ExtractMrwPreview(QString path);
    void ExtractSrwPreview(QString path);
    void ExtractRawPreview(QString path);
    void ExtractBayPreview(QString path);

    // The exact suffixes the JPEG path takes ("Jpg" is not one of them).
    static bool IsJpegSuffix(const QString& suffix);

    // The data-ending marker pairs of the file ScanJpegFile walked, for the steps after it
    // (the main frame's search, the rebuild): ResetState clears them.
    DataEndIndex dataEnds;

    // Members the HEIC and RAW code use.
    int32_t dhtLengthOk = 0;
    int32_t dqtSeen = 0;
    int32_t secondImageFound = 0;
    int64_t heicFileSize = 0;  // size of the HEIC being walked (scanSize)
    int64_t heicOffset = 0;    // position of the HEIC walk (scanPos)
    int32_t byteSwap = 1;
    // Bytes each HEVC tile occupies in the file, its 4-byte length field included
    // (NAL length L + 4): the extent lengths of the rebuilt item locations. Only the
    // first PhotoLimits::kHeicTiles tiles are kept. (tileLengths)
    std::array<int32_t, PhotoLimits::kHeicTiles> tileOffsets{};
    QString fileName;  // name of the HEIC being walked (currentFileName)
    int64_t copyPos = 0;           // first tile's length field, found by the tile copy
    int32_t heicTileEntries = 0;   // tile entries of the item locations the rebuild wrote
    // What the finished HEIC is checked against: its tiles' size when a sample gave the
    // header (0 otherwise), and the rows of the picture a cut took.
    int32_t heicSampleTileWidth = 0;
    int32_t heicSampleTileHeight = 0;
    // A sample's grid that the photo no longer names: the columns of that grid turned, in
    // which the photo's tiles must not join as well (0 otherwise).
    int32_t heicTurnedColumns = 0;
    int32_t heicLostRows = 0;
    int32_t heicMendedTiles = 0;  // tiles the sample rebuild wrote behind a mended header
    int32_t heicLostPictures = 0;  // the photo's other pictures (a pair's eye, a map) the damage took
    bool heicOutputComplete = false;  // the sample rebuild wrote the whole file, tiles and all
    // The damaged file's Exif block and XMP packet that a header rebuilt around the tiles
    // names as items of their own; the tile copy writes them ahead of the tiles.
    struct HeicMetadataBlock {
        int64_t at = 0, length = 0;
        bool xmp = false;
    };
    std::vector<HeicMetadataBlock> heicMetadata;

signals:
    void JpgSlotCall(QString text);

public slots:
    void jpgSlot(QString ss) { emit JpgSlotCall(ss); }
};
