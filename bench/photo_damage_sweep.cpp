// Every camera JPEG and phone HEIC of the shared fixtures, whole and damaged as cards damage
// them, through the engine as the main window runs a row, then each row held to what a
// user's own tools show: djpeg / heif-convert for the pictures, exiftool for the metadata.
// One line per case; a line that starts with "BREACH" names what the row says untruly.
// Usage: photo_damage_sweep [name filter]   (fixtures from CORVESSA_FIXTURES or /work/shared/fixtures)
#include "photo/app/batch_rows.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/temp_wiper.h"
#include "photo/heic/heic_decode_check.h"
#include "photo/state/global_state.h"
#include "platform/work_base.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"

#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMap>
#include <QString>
#include <QStringList>
#include <QTransform>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

namespace {

using testsupport::readAll;
using testsupport::runTool;
using testsupport::writeAll;

// Folder for the damaged copies and the decoders' pictures, set by main before the first case. A
// case goes from a damage function through startCase to the engine, then listRow gathers what the
// row would show and judge compares it with the decoders' readings. The file names in here are
// reused and the engine works through gState, so cases have to run one after another.
QString scratch;

// Big-endian, as JPEG stores its lengths: bytes 01 10 give 272. The casts keep a byte above 0x7F
// from being taken as negative. The caller makes sure that at + 1 lies inside the data.
int u16(const QByteArray& b, int at) { return uint8_t(b[at]) << 8 | uint8_t(b[at + 1]); }

// Offset of the n-th top-level segment with this marker before the first scan, or -1.
int segmentAt(const QByteArray& f, uint8_t marker, int nth = 0) {
    // Starts behind the two bytes of the start-of-image marker, which has no length field.
    int p = 2;
    // A marker and its length take four bytes, so both can be read once this holds. Anything but
    // 0xFF here means the chain of segments is broken, and the walk ends with -1.
    while (p + 4 <= f.size() && uint8_t(f[p]) == 0xFF) {
        const uint8_t code = uint8_t(f[p + 1]);
        // The count goes down on matching segments only, since the right side is not evaluated for
        // the others. This test stands before the one for 0xDA so that the scan itself can be
        // asked for.
        if (code == marker && nth-- == 0)
            return p;
        if (code == 0xDA)
            return -1;
        // The length counts its own two bytes but not the marker's two: a length of 16 moves p on
        // by 18.
        p += u16(f, p + 2) + 2;
    }
    return -1;
}

// The picture as djpeg reads it (stored orientation), null when djpeg gives nothing.
QImage djpeg(const QString& path) {
    const QString out = scratch + "/djpeg.pnm";
    // Without this, a run in which the tool writes nothing would be read as the picture of the
    // call before.
    QFile::remove(out);
    runTool("djpeg", {"-pnm", "-outfile", out, path}, 120000);
    // With -pnm djpeg writes PPM for colour and PGM for grey, so the second format is tried when
    // the first gives nothing. Both end as RGB888, the three bytes a sample that the comparisons
    // below step through.
    QImage img(out, "PPM");
    if (img.isNull())
        img = QImage(out, "PGM");
    return img.convertToFormat(QImage::Format_RGB888);
}

// Works as djpeg above does, but heif-convert applies the turn stored in the file, so this is the
// picture as shown. That is why a turned photo's lost rows appear as columns in it.
QImage heifConvert(const QString& path) {
    const QString out = scratch + "/heif.png";
    QFile::remove(out);
    runTool("heif-convert", {path, out}, 120000);
    return QImage(out).convertToFormat(QImage::Format_RGB888);
}

// Returns 0 for pictures that cannot be compared (one missing, or sizes differ) and 99 for
// identical ones, where the formula would divide by zero. If every sample is off by 1 the mean
// square is 1 and the result about 48.1 dB.
double psnr(const QImage& a, const QImage& b) {
    if (a.isNull() || b.isNull() || a.size() != b.size())
        return 0;
    double sum = 0;
    for (int y = 0; y < a.height(); ++y) {
        const uint8_t *p = a.constScanLine(y), *q = b.constScanLine(y);
        for (int x = 0; x < a.width() * 3; ++x)
            sum += (double(p[x]) - q[x]) * (double(p[x]) - q[x]);
    }
    const double mse = sum / (double(a.height()) * a.width() * 3);
    return mse == 0 ? 99 : 10 * std::log10(255.0 * 255.0 / mse);
}

// Rows (or columns) of a whose samples differ from b's by more than 2 on average.
int differingLines(const QImage& a, const QImage& b, bool columns) {
    // Has to come first: the loops read both pictures at the same places.
    if (a.size() != b.size())
        return -1;
    // For columns the two directions swap, and x and y swap with them in the inner loop.
    const int lines = columns ? a.width() : a.height(), along = columns ? a.height() : a.width();
    int n = 0;
    for (int l = 0; l < lines; ++l) {
        double sum = 0;
        for (int k = 0; k < along; ++k) {
            const int x = columns ? l : k, y = columns ? k : l;
            const uint8_t *p = a.constScanLine(y) + 3 * x, *q = b.constScanLine(y) + 3 * x;
            sum += std::abs(p[0] - q[0]) + std::abs(p[1] - q[1]) + std::abs(p[2] - q[2]);
        }
        // The comparison adds 1 or 0. A row of 1600 pixels has 4800 samples, so it counts once its
        // differences sum to more than 9600.
        n += sum / (3.0 * along) > 2;
    }
    return n;
}

// exiftool's camera, date, turn and colour profile, "Tag=value" each.
QMap<QString, QString> shownTags(const QString& path) {
    // Tags the file lacks get no entry, so judge asks an output only for what the damaged file
    // still shows.
    QMap<QString, QString> tags;
    const QString out = runTool("exiftool", {"-s", "-n", "-Make", "-Model", "-DateTimeOriginal", "-Orientation",
                                             "-ProfileDescription", "-MPF:NumberOfImages", path},
                                60000)
                            .out;
    // Only the first colon separates tag and value; a date has colons of its own, and section(':',
    // 1) keeps all that follows the first.
    for (const QString& line : out.split('\n', Qt::SkipEmptyParts))
        tags[line.section(':', 0, 0).trimmed()] = line.section(':', 1).trimmed();
    return tags;
}

// Running counts for the last line of output. startCase counts the cases, so a second try with a
// sample adds breaches but no case of its own.
struct Totals {
    int cases = 0;
    QMap<QString, int> breaches;
} totals;

// Counts and prints, and does not stop the sweep: one case can report several breaches.
void breach(const QString& file, const QString& damage, const QString& kind, const QString& what) {
    ++totals.breaches[kind];
    std::printf("BREACH %-10s %s | %s | %s\n", qPrintable(kind), qPrintable(file), qPrintable(damage), qPrintable(what));
}

// Brings the engine's shared state back to its start, so that no lost rows, outputs or HEIC layout
// of one case leak into the next. It also runs between the attempts with samples, where the
// damaged input has to survive: that lies in the scratch folder, not in the work folder wiped
// here.
void resetState() {
    GlobalState& s = gState;
    jpg_repair engine;
    engine.ResetState();
    engine.FreeAltSegmentList();
    s.damagedFlag = 0;
    s.embeddedImageFound = 0;
    s.readTempImage = 0;
    s.altRescanOfOriginal = 0;
    s.stopRequested = 0;
    // Set as during a batch, because the scanner stops early otherwise.
    s.batchRunning = 1;
    s.invalidFileCount = 0;
    s.repairedFiles.clear();
    s.rowsLost.clear();
    s.picturesLost.clear();
    s.heicTileCount = 0;
    s.heicLayoutFlags.fill(0);
    s.heicBoxOrderA = 0;
    s.heicBoxOrderB = 0;
    s.heicIinfOffset = 0;
    s.heicSampleIinfOffset = 0;
    // Both files are closed before the work folder is wiped.
    s.heicSourceFile.close();
    s.heicOutputFile.close();
    TempWiper().WipeTempFolder(s.workFolderName);
    s.workFolderPath = platform::workFolder(s.workFolderName);
}

// One damaged copy to repair, the engine clean and pointed at it as the window does; kept
// beside the others where SWEEP_KEEP names a folder.
QString startCase(const QString& scratch, const QString& file, const QString& damage, const QByteArray& bytes) {
    // Counted here, once for each damaged copy that is really tried; damages that do not apply to
    // a file have been skipped before.
    ++totals.cases;
    resetState();
    // The copy keeps the fixture's own name whatever the damage, so the next damage of the same
    // photo takes its place.
    const QString input = scratch + "/in/" + file;
    writeAll(input, bytes);
    if (!qEnvironmentVariable("SWEEP_KEEP").isEmpty())
        writeAll(qEnvironmentVariable("SWEEP_KEEP") + "/" + damage + "-in-" + file, bytes);
    gState.selectedFilePath = input;
    gState.selectedFileName = "/" + file;
    return input;
}

// What a row ends as.
struct Row {
    QString status;  // Repaired, Failed, NoOutput, NoScan
    // Runs parallel to listing.children: entry i of one belongs to entry i of the other.
    QList<brimlow::OutputImage> images;
    brimlow::RowListing listing;
    QString mainPath;  // the main picture's output, empty when none is listed
    int mainLost = 0;
    // The lost rows are stored rows; when this is set they show as columns.
    bool mainTurned = false;
    QString mainKind;
};

// Builds the row from what the engine left in gState: the output names are ordered, measured and
// labelled, and the first one not labelled Other becomes the main picture. It has to run before
// the next resetState, which clears those lists.
Row listRow(const QString& suffix, bool failed, bool noPhoto, bool undamaged, bool notChecked) {
    GlobalState& s = gState;
    Row r;
    const bool heif = brimlow::isHeifSuffix(suffix);
    const QStringList order = brimlow::withoutCopiesOfMain(s.workFolderPath, suffix, brimlow::listingOrder(s.repairedFiles));
    for (const QString& name : order) {
        const QString output = brimlow::outputImagePath(s.workFolderPath, suffix, name);
        const QSize size = heif ? heic::primaryImageSize(brimlow::heicOutputPath(s.workFolderPath, name))
                                : brimlow::outputHeaderSize(output);
        const int lost = s.rowsLost.value(name);
        // A size that could not be read is -1 x -1 in Qt, hence the floor of 0. The turn is looked
        // up only for a HEIF with lost rows, where it decides between rows and columns.
        r.images.append({name, std::max(0, size.width()), std::max(0, size.height()), lost,
                         heif && lost > 0 && heic::shownQuarterTurned(brimlow::heicOutputPath(s.workFolderPath, name)),
                         heif && undamaged, s.picturesLost.value(name), heif && notChecked});
    }
    r.listing = brimlow::labelOutputs(suffix, r.images);
    // The order matters: a failure outranks a missing scan, and only when neither is set do the
    // listed outputs decide between Repaired and NoOutput.
    r.status = failed ? "Failed" : noPhoto ? "NoScan" : r.listing.repaired ? "Repaired" : "NoOutput";
    for (int i = 0; i < r.listing.children.size(); ++i) {
        const brimlow::OutputChild& c = r.listing.children[i];
        if (c.output == brimlow::OutputKind::Other)
            continue;
        const QString name = r.images[i].name;
        r.mainPath = heif ? brimlow::heicOutputPath(s.workFolderPath, name)
                          : brimlow::outputImagePath(s.workFolderPath, suffix, name);
        r.mainLost = r.images[i].lostRows;
        r.mainTurned = r.images[i].turned;
        r.mainKind = c.kind;
        break;
    }
    return r;
}

// One text for the printed line and for breaches: the status, then name[kind resolution] for each
// child, then lost=N when the main picture lost rows.
QString describe(const Row& r) {
    QStringList parts{r.status};
    for (const brimlow::OutputChild& c : r.listing.children)
        parts << QString("%1[%2 %3]").arg(c.name, c.kind, c.resolution);
    if (r.mainLost)
        parts << QString("lost=%1").arg(r.mainLost);
    return parts.join(' ');
}

// The rule over one row: the picture listed as the photo, its lost rows, its quality against
// what the user's decoder makes of the damaged file, and the metadata the damaged file shows.
void judge(const QString& file, const QString& damage, const Row& r, const QImage& original, const QImage& damagedRead,
           const QImage& output, const QMap<QString, QString>& damagedTags, bool whole, bool heif, bool print = true,
           int heldRows = 0) {
    // False when judge calls itself with a reshaped picture, so that a case prints one line and is
    // kept once.
    if (print) {
        std::printf("%-44s %-14s %s\n", qPrintable(file), qPrintable(damage), qPrintable(describe(r)));
        // SWEEP_KEEP=<folder> keeps each case's input and main output there to look at.
        const QString keep = qEnvironmentVariable("SWEEP_KEEP");
        if (!keep.isEmpty() && !r.mainPath.isEmpty())
            QFile::copy(r.mainPath, keep + "/" + damage + "-out-" + file);
    }
    // With no main picture there is nothing to compare, so only the absence is judged. A whole
    // photo that the decoder reads is reported twice here: as whole-lost, and as no-output because
    // its reading equals the original.
    if (r.mainPath.isEmpty()) {
        if (whole)
            breach(file, damage, "whole-lost", "a whole photo got no repaired row: " + describe(r));
        // A photo the user's decoder still reads well deserves an output.
        const double read = psnr(damagedRead, original);
        // psnr gives 0 when the decoder read nothing or a picture of another size, so such a file
        // is excused.
        if (read >= 30)
            breach(file, damage, "no-output", QString("no output, the damaged file reads at %1 dB").arg(read, 0, 'f', 1));
        return;
    }
    // A cut photo keeps its whole rows at the photo's width, the rest counted lost: its rows
    // are counted against the photo as a decoder shows it, grey below the cut, and its
    // quality is weighed over the rows it holds only, as is the decoder's reading of the
    // damaged file (which fills below the cut with a colour of its own choosing).
    const bool trimmed = !r.mainTurned && output.width() == original.width() && output.height() < original.height() &&
                         r.mainLost >= original.height() - output.height();
    // The missing rows must be admitted as lost: for a photo of 1200 rows, an output of 800 gets
    // through only with at least 400 counted lost. Otherwise it goes on to the size check and is a
    // breach.
    if (trimmed) {
        QImage padded(original.size(), QImage::Format_RGB888);
        padded.fill(QColor(128, 128, 128));
        // Copied row by row, because QImage may pad its scan lines.
        for (int y = 0; y < output.height(); ++y)
            std::memcpy(padded.scanLine(y), output.constScanLine(y), size_t(output.width()) * 3);
        // The padded picture has the photo's full height, so the second call cannot take this
        // branch again. It gets the height before padding as heldRows, which limits the quality
        // check to the real rows.
        judge(file, damage, r, original, damagedRead, padded, damagedTags, whole, heif, false, output.height());
        return;
    }
    // A turned photo's cut takes its stored rows, which show as columns: turned back so they
    // are rows again (whichever way brings the kept band on top), it is weighed as above.
    if (r.mainTurned && output.height() == original.height() && output.width() < original.width() &&
        r.mainLost >= original.width() - output.width()) {
        QImage bestOriginal, bestOutput, bestRead;
        double best = -1;
        // One of the two turns puts the kept band at the top and the other at the bottom; the
        // better match with the top of the turned original tells which.
        for (int angle : {90, 270}) {
            const QTransform turn = QTransform().rotate(angle);
            const QImage o = original.transformed(turn).convertToFormat(QImage::Format_RGB888),
                         out = output.transformed(turn).convertToFormat(QImage::Format_RGB888);
            // The original is cropped to the output's height, since psnr gives 0 for unequal
            // sizes.
            const double match = psnr(out, o.copy(0, 0, o.width(), out.height()));
            // As best starts at -1, the first angle is taken even at 0 dB and the pictures are
            // never left empty.
            if (match > best) {
                best = match;
                bestOriginal = o;
                bestOutput = out;
                bestRead = damagedRead.isNull() ? damagedRead
                                                : damagedRead.transformed(turn).convertToFormat(QImage::Format_RGB888);
            }
        }
        // Once turned back, the losses are rows. With the flag cleared the next call takes the
        // trimmed branch above, pads the picture and weighs it there.
        Row stored = r;
        stored.mainTurned = false;
        judge(file, damage, stored, bestOriginal, bestRead, bestOutput, damagedTags, whole, heif, false);
        return;
    }
    if (output.size() != original.size()) {
        breach(file, damage, "size", QString("%1 over a %2x%3 picture, the photo is %4x%5")
                                         .arg(r.mainKind)
                                         .arg(output.width()).arg(output.height())
                                         .arg(original.width()).arg(original.height()));
        return;
    }
    // The sizes are equal from here on, so differingLines cannot return -1.
    const int differ = differingLines(output, original, r.mainTurned);
    const int lines = r.mainTurned ? original.width() : original.height();
    // At most one of these three is reported. The last allows the count to be off by a twentieth
    // of the lines but by no less than 16: 60 for a photo of 1200 rows, 16 for one of 200.
    if (whole && r.mainLost > 0)
        breach(file, damage, "whole-damaged", QString("a whole photo with %1 rows lost").arg(r.mainLost));
    else if (r.mainLost == 0 && differ > 0)
        breach(file, damage, "unmended", QString("listed %1 with %2 rows not the photo's").arg(r.mainKind).arg(differ));
    else if (std::abs(r.mainLost - differ) > std::max(16, lines / 20))
        breach(file, damage, "rows-off", QString("%1 rows counted lost, %2 differ").arg(r.mainLost).arg(differ));
    // With heldRows at 0 the whole picture is weighed; otherwise only the rows the output holds,
    // so that the grey padding has no say.
    const auto top = [heldRows](const QImage& img) {
        return heldRows > 0 && !img.isNull() ? img.copy(0, 0, img.width(), std::min(heldRows, img.height())) : img;
    };
    // A damaged file the decoder cannot read scores 0, and no output can be worse than that.
    const double got = psnr(top(output), top(original)), read = psnr(top(damagedRead), top(original));
    // Rows that match the decoder's own reading of them to 45 dB are that reading: what is
    // left is the edge of a shorter frame (the chroma of its last rows drawn without the
    // rows below), no picture a user could tell apart.
    if (got + 0.05 < read && psnr(top(output), top(damagedRead)) < 45)
        breach(file, damage, "worse", QString("output %1 dB, %2 reads the damaged file at %3 dB")
                                          .arg(got, 0, 'f', 2).arg(heif ? "heif-convert" : "djpeg").arg(read, 0, 'f', 2));
    const QMap<QString, QString> kept = shownTags(r.mainPath);
    // Only tags the damaged file still shows are held against the output. One missing there reads
    // as an empty value and is reported as a difference.
    for (auto it = damagedTags.begin(); it != damagedTags.end(); ++it)
        if (kept.value(it.key()) != it.value())
            breach(file, damage, "metadata",
                   QString("%1: damaged file shows '%2', output '%3'").arg(it.key(), it.value(), kept.value(it.key())));
}

// One way to damage a file. The function gets the clean bytes and returns the damaged ones; an
// empty result means the damage does not apply, and the sweep skips the case.
struct Damage {
    QString name;
    std::function<QByteArray(const QByteArray&)> make;
    bool sampleToo = false;  // a failed row is given the file's own original as the sample
};

// Overwrites without changing the size, so all later offsets stay valid. The range is clamped to
// the data: 4096 bytes from the start of a file of 3000 zero just those 3000.
QByteArray zeroed(QByteArray b, int from, int length) {
    from = std::clamp(from, 0, int(b.size()));
    length = std::clamp(length, 0, int(b.size()) - from);
    b.replace(from, length, QByteArray(length, '\0'));
    return b;
}

// The main picture's scan: from its SOS to its end of image.
std::pair<int, int> scanSpan(const QByteArray& f) {
    // segmentAt steps over whole segments, so a thumbnail's scan inside an APP segment is not
    // mistaken for the main one.
    const int sos = segmentAt(f, 0xDA);
    // Inside scan data a 0xFF value is followed by a stuffed zero, so the first FF D9 after the
    // SOS is the end of the image. Without one, the span runs to the end of the file.
    int end = sos < 0 ? -1 : f.indexOf("\xFF\xD9", sos);
    if (end < 0)
        end = f.size();
    return {sos, end};
}

// Clears the payload of every segment with this marker before the first scan. Marker and length
// stay, so segmentAt can still walk the chain and find the next one: a length of 418 zeroes 416
// bytes from the fifth byte on.
QByteArray zeroSegments(QByteArray f, uint8_t marker) {
    for (int n = 0;; ++n) {
        const int at = segmentAt(f, marker, n);
        if (at < 0)
            return f;
        f = zeroed(f, at + 4, u16(f, at + 2) - 2);
    }
}

// The damages marked true at the end also get a try with a sample when the plain repair fails.
std::vector<Damage> jpegDamages() {
    std::vector<Damage> d;
    d.push_back({"whole", [](const QByteArray& f) { return f; }});
    // The product is formed in 64 bits: at 90 percent it would leave the range of int for files
    // above some 23.8 million bytes.
    for (int p : {50, 70, 90})
        d.push_back({QString("cut%1").arg(p), [p](const QByteArray& f) { return f.left(int(int64_t(f.size()) * p / 100)); }});
    for (int kib : {8, 64})
        d.push_back({QString("hole%1k").arg(kib), [kib](const QByteArray& f) {
                         const auto [sos, end] = scanSpan(f);
                         const int mid = (sos + end) / 2;
                         // Half the hole lies before the middle: 4096 bytes for 8 KiB. In a short
                         // scan it starts 16 bytes after the SOS at the earliest, which spares the
                         // 14 bytes of a three-component scan header, and it stops two bytes short
                         // of the end.
                         const int from = std::max(sos + 16, mid - kib * 512);
                         return zeroed(f, from, std::min(kib * 1024, end - from - 2));
                     }});
    d.push_back({"flips16", [](QByteArray f) {
                     const auto [sos, end] = scanSpan(f);
                     // Leaves 32 bytes untouched at both ends of the scan, so its header and the
                     // end marker are spared.
                     const int span = end - sos - 64;
                     for (int i = 0; i < 16; ++i) {
                         // The multiplication wraps in 32 bits and scatters the places over the
                         // span without a random generator, so every run damages the same bytes.
                         // The flipped bit moves on by one each time.
                         const int at = sos + 32 + int(uint32_t(i) * 2654435761u % uint32_t(span));
                         f[at] = char(uint8_t(f[at]) ^ (1 << (i % 8)));
                     }
                     return f;
                 }});
    d.push_back({"zero-dht", [](const QByteArray& f) { return zeroSegments(f, 0xC4); }, true});
    d.push_back({"zero-dqt", [](const QByteArray& f) { return zeroSegments(f, 0xDB); }, true});
    d.push_back({"zero-head", [](const QByteArray& f) { return zeroed(f, 0, 4096); }, true});
    d.push_back({"stuffed16", [](QByteArray f) {
                     const auto [sos, end] = scanSpan(f);
                     // Skips the scan header by its own length, then goes 2 KiB into the data.
                     int at = sos + u16(f, sos + 2) + 2 + 2048;
                     for (int k = 0; k < 16 && at < end; ++k, at += 2048 + 2) {
                         // Moves on while the byte before is 0xFF, so that the new pair does not
                         // split a stuffed byte or a marker.
                         while (uint8_t(f[at - 1]) == 0xFF)
                             ++at;
                         // FF 00 stands for a plain 0xFF data byte, so this puts surplus data into
                         // the stream but no marker.
                         f.insert(at, QByteArray("\xFF\x00", 2));
                     }
                     return f;
                 }});
    d.push_back({"cut-exif", [](const QByteArray& f) {
                     const int app1 = segmentAt(f, 0xE1);
                     // Keeps 70 percent of the APP1 payload and nothing after it: 7000 of 10000
                     // bytes. The file then ends before its scan. A photo without APP1 returns
                     // empty and is skipped.
                     return app1 < 0 ? QByteArray() : f.left(app1 + 4 + (u16(f, app1 + 2) - 2) * 7 / 10);
                 }});
    return d;
}

// Runs one photo through all the JPEG damages, and where the repair fails, through a sample that
// must be refused and one that must work. The otherShape photo has to differ in size from this
// one, or the refusal expected below would not come.
void sweepJpeg(const QString& path, const QString& otherShape) {
    const QString file = QFileInfo(path).fileName();
    const QByteArray clean = readAll(path);
    // The yardstick is djpeg's own reading of the clean file, so original, damaged file and output
    // all pass through the same decoder.
    const QImage original = djpeg(path);
    for (const Damage& d : jpegDamages()) {
        const QByteArray bytes = d.make(clean);
        if (bytes.isEmpty())
            continue;
        const QString input = startCase(scratch, file, d.name, bytes);
        GlobalState& s = gState;
        jpg_repair engine;
        engine.RepairFile(input);
        bool failed = false, noPhoto = false;
        // A count of 1 says the first pass rejected the file; dropping an APP segment is then the
        // second try. If that fails too, cutBeforeScan separates a file without a scan from a real
        // failure.
        if (s.invalidFileCount == 1 && !engine.RepairByDroppingAppSegment(input)) {
            noPhoto = engine.cutBeforeScan;
            failed = !noPhoto;
        }
        s.invalidFileCount = 0;
        Row r = listRow("JPG", failed, noPhoto, false, false);
        const QImage damagedRead = djpeg(input);
        const QMap<QString, QString> damagedTags = shownTags(input);
        judge(file, d.name, r, original, damagedRead, r.mainPath.isEmpty() ? QImage() : djpeg(r.mainPath), damagedTags,
              d.name == "whole", false);
        // This damage always removes the scan, so any other answer than NoScan is a breach.
        if (d.name == "cut-exif" && !noPhoto)
            breach(file, d.name, "no-scan", "a file cut before its scan does not say so: " + describe(r));
        if (!failed || !d.sampleToo)
            continue;
        // Advance Repair with a sample of another size: refused for its size; with the
        // file's own original: the photo.
        resetState();
        jpg_repair refused;
        const bool used = refused.RebuildJpegFromSample(otherShape, input);
        if (used && !qEnvironmentVariable("SWEEP_KEEP").isEmpty())
            QFile::copy(s.rebuiltFilePath, qEnvironmentVariable("SWEEP_KEEP") + "/" + d.name + "-other-" + file);
        // Being refused is not enough: the reason given has to be the size.
        if (used || refused.sampleMisfit != jpg_repair::SampleMisfit::Size)
            breach(file, d.name + "+other", "sample", QString("a sample of another size was %1 (misfit %2)")
                                                          .arg(s.repairedFiles.isEmpty() ? "refused" : "used")
                                                          .arg(int(refused.sampleMisfit)));
        // Clears what the refused attempt left behind before the real one starts on a new engine.
        resetState();
        jpg_repair job;
        const bool ok = job.RebuildJpegFromSample(path, input);
        Row sr = listRow("JPG", !ok, false, false, false);
        if (!ok)
            breach(file, d.name + "+sample", "own-sample", QString("its own original as the sample made nothing (misfit %1)")
                                                               .arg(int(job.sampleMisfit)));
        // Passed as not whole, since the input is the damaged copy; the output still has to match
        // the original.
        judge(file, d.name + "+sample", sr, original, damagedRead, sr.mainPath.isEmpty() ? QImage() : djpeg(sr.mainPath),
              damagedTags, false, false);
    }
}

// Offset of a box's payload found by its type, and its size, or -1.
std::pair<int, int> box(const QByteArray& f, const char* type) {
    // Takes the first place where the four letters occur, without walking the box tree. The test
    // below covers both a type not found and one with no room for the size before it.
    const int at = f.indexOf(type);
    if (at < 4)
        return {-1, 0};
    const int size = int(uint32_t(uint8_t(f[at - 4])) << 24 | uint8_t(f[at - 3]) << 16 | uint8_t(f[at - 2]) << 8 |
                         uint8_t(f[at - 1]));
    // The size counts the eight bytes of size and type as well: a box of 40 bytes has a payload of
    // 32.
    return {at + 4, size - 8};
}

// The HEIC counterpart of sweepJpeg, with the same order of plain repair, refused sample and own
// sample. Here the cuts are tried with samples too.
void sweepHeic(const QString& path, const QString& otherShape) {
    const QString file = QFileInfo(path).fileName();
    const QByteArray clean = readAll(path);
    const QImage original = heifConvert(path);
    std::vector<Damage> damages;
    damages.push_back({"whole", [](const QByteArray& f) { return f; }});
    for (int p : {50, 70, 90})
        damages.push_back({QString("cut%1").arg(p), [p](const QByteArray& f) { return f.left(int(int64_t(f.size()) * p / 100)); }, true});
    damages.push_back({"zero-iloc", [](const QByteArray& f) {
                           const auto [at, len] = box(f, "iloc");
                           return at < 0 ? QByteArray() : zeroed(f, at, len);
                       }, true});
    // 64 KiB in the middle of the media data, half of it where it holds less: never the
    // header or the whole picture.
    damages.push_back({"mdat-hole64k", [](const QByteArray& f) {
                           const auto [at, len] = box(f, "mdat");
                           // A payload of 100000 bytes gets a hole of 50000, from 25000 to 75000;
                           // one of 2 million gets the full 65536.
                           const int hole = std::min(65536, len / 2);
                           return at < 0 ? QByteArray() : zeroed(f, at + len / 2 - hole / 2, hole);
                       }, true});
    damages.push_back({"zero-head", [](const QByteArray& f) { return zeroed(f, 0, 4096); }, true});
    for (const Damage& d : damages) {
        const QByteArray bytes = d.make(clean);
        if (bytes.isEmpty())
            continue;
        const QString input = startCase(scratch, file, d.name, bytes);
        GlobalState& s = gState;
        jpg_repair engine;
        bool undamaged = false, notChecked = false;
        // Tries to take the file whole first, and only if that fails analyses it, rebuilds it from
        // the template and copies its tiles. The two flags are set anew on each call, so after a
        // second try they describe that try.
        auto rebuildHeic = [&] {
            const bool taken = engine.TakeWholeHeic(input);
            undamaged = taken && engine.heicTakenWhole;
            notChecked = taken && engine.heicNotChecked;
            return taken || (engine.AnalyseHeic(input) != 0 && engine.CopyHeicTiles(engine.RebuildHeicFromTemplate(input)));
        };
        bool failed = !rebuildHeic();
        // A count of 1 after the first try calls for one more with the same engine, and its result
        // replaces the first.
        if (s.invalidFileCount == 1)
            failed = !rebuildHeic();
        s.invalidFileCount = 0;
        s.heicSourceFile.close();
        const QString suffix = QFileInfo(file).suffix().toUpper();
        Row r = listRow(suffix, failed, false, undamaged, notChecked);
        const QImage damagedRead = heifConvert(input);
        const QMap<QString, QString> damagedTags = shownTags(input);
        judge(file, d.name, r, original, damagedRead, r.mainPath.isEmpty() ? QImage() : heifConvert(r.mainPath),
              damagedTags, d.name == "whole", true);
        // Stricter than for a JPEG: it is not enough that no rows are lost, the engine must have
        // recognised the file as undamaged.
        if (d.name == "whole" && !r.mainKind.isEmpty() && !undamaged)
            breach(file, d.name, "whole-damaged", "a whole HEIC not found undamaged: " + r.mainKind);
        if (!failed || !d.sampleToo)
            continue;
        resetState();
        jpg_repair prompt;
        // Comes after the reset, which sets the tile count to 0, and before the rebuild from the
        // sample.
        prompt.CountSampleTiles(input);
        jpg_repair refused;
        // The damaged file comes first here and the sample second, the other way round from
        // RebuildJpegFromSample.
        const QString refusedName = refused.RebuildHeicFromSample(input, otherShape);
        if (refused.CopyHeicTiles(refusedName) || refused.sampleMisfit != jpg_repair::SampleMisfit::Size)
            breach(file, d.name + "+other", "sample", QString("a sample of another size: misfit %1, output '%2'")
                                                          .arg(int(refused.sampleMisfit)).arg(refusedName));
        s.heicSourceFile.close();
        resetState();
        jpg_repair prompt2;
        prompt2.CountSampleTiles(input);
        jpg_repair job;
        const QString name = job.RebuildHeicFromSample(input, path);
        // An empty name means that the rebuild made nothing, so no tiles are copied.
        const bool ok = !name.isEmpty() && job.CopyHeicTiles(name);
        s.heicSourceFile.close();
        Row sr = listRow(suffix, !ok, false, false, false);
        if (!ok)
            breach(file, d.name + "+sample", "own-sample", QString("its own original as the sample made nothing (misfit %1)")
                                                               .arg(int(job.sampleMisfit)));
        judge(file, d.name + "+sample", sr, original, damagedRead,
              sr.mainPath.isEmpty() ? QImage() : heifConvert(sr.mainPath), damagedTags, false, true);
    }
}

}  // namespace

// Sets up the folders and global state, sweeps the JPEGs and then the HEICs in order of name, and
// prints the totals. The exit code is 0 even with breaches, so a caller has to read the output.
int main(int argc, char** argv) {
    // Has to be set before QApplication is made, which picks its platform then; no display is
    // needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QString filter = argc > 1 ? QString(argv[1]) : QString();
    const QString root = qEnvironmentVariableIsSet("CORVESSA_FIXTURES") ? qEnvironmentVariable("CORVESSA_FIXTURES")
                                                                         : QStringLiteral("/work/shared/fixtures");
    scratch = testsupport::scratchDir();
    QDir().mkpath(scratch + "/in");
    // Set before the first case, because resetState wipes and looks up the work folder by this
    // name.
    gState.workFolderName = QStringLiteral("RepairedFiles");
    gState.thumbnailNamingMode = 2;
    const QStringList jpegs = QDir(root + "/camera-jpeg").entryList({"*.jpg"}, QDir::Files, QDir::Name);
    const QStringList heics = QDir(root + "/heic").entryList({"*.heic", "*.heif"}, QDir::Files, QDir::Name);
    // One Nikon photo serves as the sample of another size for the rest, and a Casio photo stands
    // in when the Nikon is itself the one being swept.
    for (const QString& f : jpegs)
        if (filter.isEmpty() || f.contains(filter))
            sweepJpeg(root + "/camera-jpeg/" + f,
                      root + "/camera-jpeg/" + (f == "nikon-d70.jpg" ? "casio-qv-3000ex.jpg" : "nikon-d70.jpg"));
    // Files named malformed- are left out even if the filter matches them. The sample of another
    // size is again taken from the other camera family.
    for (const QString& f : heics)
        if (!f.startsWith("malformed-") && (filter.isEmpty() || f.contains(filter)))
            sweepHeic(root + "/heic/" + f,
                      root + "/heic/" + (f.startsWith("nokia-sample") ? "apple-iphone-8-img-1034.heic"
                                                                       : "nokia-sample-cheers-1440x960.heic"));
    std::printf("\n%d cases, breaches:", totals.cases);
    int all = 0;
    // The map is sorted by key, so the kinds come out in alphabetical order, each with its count.
    for (auto it = totals.breaches.begin(); it != totals.breaches.end(); ++it) {
        std::printf(" %s %d;", qPrintable(it.key()), it.value());
        all += it.value();
    }
    std::printf(" total %d\n", all);
    gState.batchRunning = 0;
    TempWiper().WipeTempFolder(gState.workFolderName);
    return 0;
}
