#pragma once
// What the batch job and the results page decide from file names and image sizes alone:
// which outputs become which child rows with which labels, where an output lives in the
// work folder, how a file size and a resolution read, and which placeholder picture the
// preview panel shows. Pure functions, so the worker thread can call them; the last two
// helpers are for the GUI thread.
#include "photo/ui/window_columns.h"
#include "platform/lang.h"

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QSize>
#include <QList>
#include <QString>
#include <QStringList>
#include <cstdint>

class QPushButton;
class QTreeWidgetItem;

namespace brimlow {

// A results row's status. The tree keeps it in the hidden column 4 as these decimal
// digits (None as empty text); only rowStatus and setRowStatus read and write it there.
enum class RowStatus : unsigned {
    None = 0,            // made, not processed yet
    Stopped = 1,         // not processed: the run stopped at this item or before it
    Failed = 2,          // the engine could not repair the file; Advance Repair is offered
    NoOutput = 3,        // processed, nothing made
    Output = 4,          // a child row: one output file
    Repaired = 5,        // processed, at least one main, extracted or HEIC output
    AwaitingSample = 6,  // failed and still offered Advance Repair: after a stop, or queued by apply to all
    SampleTried = 7,     // a sample rebuild was started on it and has not succeeded (yet)
};

// The suffixes (upper case) the JPEG engine takes: JPEG, TIFF and the RAW families.
bool isEngineSuffix(const QString& upperSuffix);
// HEIC and the other suffixes of the same format (HEIF, and HIF of cameras).
bool isHeifSuffix(const QString& upperSuffix);
// The suffixes the file list accepts (the engine's and HEIF's).
bool isListableSuffix(const QString& upperSuffix);

// Why a listed file cannot be repaired at all, before any engine opens it: it cannot be
// read as a regular file (a FIFO, a dangling link), it is empty, or it holds nothing of a
// photo for its suffix. Empty when the engine should try. Never blocks on a FIFO.
QString unrepairableReason(const QString& path, const QString& upperSuffix);
// The tool tip of a row that ended without any output for another reason.
QString noOutputReason();
// The tool tip of a JPEG row whose file ends before any byte of its photo's scan: nothing is
// left that a repair or a sample could bring back.
QString noScanReason();

// "3397" style size text: the whole KB (1024 bytes) of the size, rounded down.
QString formatSizeKB(int64_t size);
// Width first: "4000x3000" for an image 4000 wide and 3000 high.
QString resolutionText(int width, int height);

// An embedded thumbnail the engine put in "Thumbnail Repaired" (_[T1] to _[T3]).
bool isThumbnailName(const QString& name, Qt::CaseSensitivity cs = Qt::CaseSensitive);
// The order the job lists a file's outputs in: last first when the engine recorded the
// thumbnails before the main image.
QStringList listingOrder(const QStringList& repairedFiles);
// Where the job opens an output of a row whose name has the upper-case suffix rowSuffix.
QString outputImagePath(const QString& workFolder, const QString& rowSuffix, const QString& name);
// names without the embedded images of a JPEG row that are its main output's picture byte
// for byte, metadata aside (some cameras store the whole picture again as an "embedded"
// image, and the photo keeps its Exif where the copy may not); their files are
// deleted from the work folder, so a save never copies them either.
// Where a HEIC output of that name lies in the work folder.
QString heicOutputPath(const QString& workFolder, const QString& name);

QStringList withoutCopiesOfMain(const QString& workFolder, const QString& rowSuffix, const QStringList& names);

// An image no larger than bound (kept in its proportions), turned as its Exif orientation
// says, or a null one when it does not
// decode, claims more than PhotoLimits::kMaxPixels, or claims more pixels than its bytes can
// describe (a damaged or hostile header).
QImage loadOutputImage(const QString& path, const QSize& bound = QSize(1024, 1024));
// The frame size an output's header gives, once a small decode proved it is a picture;
// invalid when loadOutputImage would refuse it. The list shows only this size.
QSize outputImageSize(const QString& path);
// The size an output's header gives, without decoding it: for outputs the engine has
// already decoded once. Invalid when the header cannot be read or claims too much.
QSize outputHeaderSize(const QString& path);

// The tool tip of a picture that lost `lost` rows to damage (grey, or cut off).
QString lostRowsNote(int lost);
// The same for a picture shown turned a quarter, whose lost stored rows are columns as the
// photo is seen (its left or right side).
QString lostColumnsNote(int lost);
// The same for a HEIC whose output lacks `lost` of the pictures it held besides its main one.
QString lostPicturesNote(int lost);
// The same for a HEIC taken as it was whose tiles could not be checked for damage.
QString notCheckedNote();
// The warning mark a row with lost rows carries, for the window's scale.
QIcon lostRowsMark(float scale);

struct OutputImage {
    QString name;  // as the engine recorded it
    int width = 0;  // 0x0 when it did not load
    int height = 0;
    int lostRows = 0;  // rows of the picture the damage took
    // A HEIC shown turned a quarter: the rows it lost are columns as the photo is seen.
    bool turned = false;
    // A HEIC libheif showed as it was: taken whole, nothing repaired.
    bool undamaged = false;
    // Pictures a HEIC held besides its main one (a pair's other eye, a depth or gain map)
    // that the output lacks.
    int lostPictures = 0;
    // A HEIC taken as it was whose tiles the check could not read: not called undamaged.
    bool notChecked = false;
};

// What a child row holds: the file's picture (whole, or with rows lost) or a lesser one.
enum class OutputKind { Other, MainWhole, MainPartly, MainUndamaged };

struct OutputChild {
    QString name;        // every "/" removed
    QString kind;        // Repaired, Thumbnail, Extracted or empty
    QString resolution;  // width first, or empty
    RowStatus status = RowStatus::None;  // Output for an output row
    bool checked = false;  // ticked when made (thumbnails and HEIC/RAW outputs)
    // A picture with lost rows: what its warning mark's tool tip says; empty when whole.
    QString lostNote;
    OutputKind output = OutputKind::Other;
    bool thumbnail = false;  // listed "Thumbnail": saved with the thumbnails, whatever its name
};

struct RowListing {
    QList<OutputChild> children;
    // The row got its first main, extracted or HEIC output: Repaired, button hidden.
    bool repaired = false;
    // A RAW row whose every output failed to decode: it found nothing (NoOutput).
    bool undecodable = false;
};

// The child rows of one results row, from its outputs in listing order. rowSuffix is
// the upper-case suffix of the row's file name. Labels are the window's translations.
RowListing labelOutputs(const QString& rowSuffix, const QList<OutputImage>& outputs);

enum class Placeholder { NoPreview, NotSupported, ClickToPreview };
// ":/images/96-DPI/previewen.png" style path for the scale and language; empty for a
// scale without a picture folder or no language.
QString placeholderPath(Placeholder family, float scale, ui::Lang lang);

// A results row's status; empty text reads as None.
RowStatus rowStatus(const QTreeWidgetItem* item);
void setRowStatus(QTreeWidgetItem* item, RowStatus status);
// The text the tree keeps for a status.
QString statusText(RowStatus status);
// A child row's output kind, kept in the row (Other when never set).
void setOutputKind(QTreeWidgetItem* child, OutputKind kind);
// A repaired row whose every picture of the file lost rows to damage: partly repaired.
bool onlyPartlyRepaired(const QTreeWidgetItem* row);
// A row whose file showed as it was: its picture was found undamaged, not repaired.
bool foundUndamaged(const QTreeWidgetItem* row);
// Failed rows that Advance Repair may still try.
bool awaitsSample(RowStatus status);
// The button's text colour in every colour group.
void setButtonTextColour(QPushButton* button, const QColor& colour);

}  // namespace brimlow
