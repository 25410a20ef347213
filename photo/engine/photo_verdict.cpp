// The verdict on a rebuilt JPEG, from the rebuild as written: one decode proves it, and only
// a picture that decode finds damaged is worked on further.
#include "photo/engine/photo_verdict.h"

#include "photo/engine/image_check.h"
#include "photo/engine/scan_check.h"
#include "photo/engine/scan_recovery.h"

#include <QFile>
#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace photoverdict {

namespace {

QString recoveredPath(const QString& rebuilt) { return rebuilt + QStringLiteral(".recovered"); }
QString rowsPath(const QString& rebuilt) { return rebuilt + QStringLiteral(".rows"); }

// The first row from which the decoded blocks stop joining the row above; -1 where every row
// joins. A decode that warned is read the same way above its first warning: the bits that put
// its code out of step often lie rows above where it broke.
int firstRowAstray(const scancheck::Result& check) {
    if (!check.decoded || check.levels.empty())
        return -1;
    size_t count = check.levels.size();
    if (!check.clean()) {
        const size_t perRow = size_t(check.frame.components) * size_t(check.mcusAcross);
        const size_t whole = size_t(check.rowsBeforeDamage / std::max(1, check.mcuHeight));
        count = std::min(count, whole * perRow);
    }
    return scanrecovery::firstAstrayRow(check.levels, count, size_t(check.frame.components), check.mcusAcross,
                                        check.mcuHeight, check.frame.height);
}

// Pixel rows of the decode that are not the photo's, as its blocks show them: rows read out of
// step or carried off in brightness, every row from the decode's first warning on, and in a
// scan without restart markers every row that shows from the first block read out of step
// (garbled, -1 for none); above the first row astray (-1 for none) rows that join badly or step
// are the photo's own detail. None where the decode kept no levels for the whole picture.
std::optional<int> rowsShownWrong(const scancheck::Result& check, int garbled, int astray) {
    const size_t comps = size_t(check.frame.components);
    const size_t perRow = comps * size_t(std::max<int64_t>(0, check.mcusAcross));
    const int64_t mcuRows = (int64_t(check.frame.height) + check.mcuHeight - 1) / std::max(1, check.mcuHeight);
    if (!check.decoded || perRow == 0 || check.levels.size() != perRow * size_t(mcuRows))
        return std::nullopt;
    std::vector<bool> off = scanrecovery::rowsNotThePhotos(check.levels, comps, check.mcusAcross, check.mcuHeight,
                                                           check.frame.height, check.restarts ? -1 : garbled, astray);
    if (off.empty())
        return std::nullopt;
    const int warned = check.clean() ? check.frame.height : std::max(0, check.rowsBeforeDamage);
    for (int y = warned; y < check.frame.height; ++y)
        off[size_t(y)] = true;
    return int(std::count(off.begin(), off.end(), true));
}

// The first row of a block the decode found no encoder writes, above its first warning (what
// the code reads after that is the damage itself); -1 for none.
int garbledBeforeDamage(const scancheck::Result& check) {
    return check.firstImplausibleRow < (check.clean() ? check.frame.height : check.rowsBeforeDamage)
               ? check.firstImplausibleRow
               : -1;
}

}  // namespace

void dropWorkFiles(const QString& rebuilt) {
    QFile::remove(rebuilt);
    QFile::remove(recoveredPath(rebuilt));
    QFile::remove(rowsPath(rebuilt));
}

Verdict judge(const Rebuild& rebuild) {
    Verdict v;
    const QString& scratchFile = rebuild.path;
    const bool scanRanToEnd = rebuild.scanRanToEnd;
    picturegrade::settleGuessedDc(scratchFile, rebuild.guessedDc);
    const int64_t budget = imagecheck::pixelBudget(scratchFile);
    int64_t breakAt = -1;
    scanrecovery::settleDoubtfulPairs(scratchFile, rebuild.doubtfulPairs, budget, &breakAt);
    const QString recovered = recoveredPath(scratchFile);
    const QString rows = rowsPath(scratchFile);
    if (rebuild.tableLostWhole) {
        v.offered = true;
        return v;
    }
    // A photo only cut short needs no decode: the walk over its code that finds its whole
    // rows is the one reading of its scan.
    const std::optional<scancheck::CutRows> cut =
        scanRanToEnd ? scancheck::copyPlainCut(scratchFile, rows, budget) : std::nullopt;
    const scancheck::Result check =
        cut ? scancheck::Result() : rebuild.decoded ? *rebuild.decoded : scancheck::decode(scratchFile, budget);
    // A Huffman table known by its length and class alone is the photo's only where the scan
    // reads with it without a fault up to where its data ends: another encoder's table of
    // that length reads it as noise that still loads.
    if (rebuild.huffmanGuessed && !cut && !check.clean() && !check.onlyCut && !(scanRanToEnd && check.cleanToEnd)) {
        v.offered = true;
        return v;
    }
    // A zeroed stretch that decodes without a warning is damage all the same.
    const bool holeReadPast = !cut && check.clean() && check.rowsBeforeDamage < check.frame.height;
    bool loads = cut || (check.clean() && !holeReadPast);
    QString output = scratchFile;
    // Where the rebuild's decode can be wrong without a fault: one walk over its scan answers
    // both questions below.
    std::optional<scanrecovery::FaultRows> faults;
    auto faultRows = [&] {
        if (!faults)
            faults = scanrecovery::faultRows(scratchFile, budget);
        return *faults;
    };
    int lost = cut ? std::max(0, cut->height - cut->kept) : 0;
    if (cut) {
        output = rows;
    } else if (!loads) {
        int kept = 0;
        // Neither rebuild below is decoded again: the recovery is libjpeg's own encoding of
        // whole coefficient arrays, and the trim writes only rows that decode.
        // The rebuild closes a scan that ran to the file's end with an end of image there: a
        // decode that met nothing wrong before it read a photo that was only cut short.
        const bool onlyCut = check.onlyCut || (scanRanToEnd && check.cleanToEnd);
        const scanrecovery::Outcome r = scanrecovery::recover(scratchFile, recovered, budget, onlyCut);
        if (r.written) {
            // Damage inside the scan: every block after it that decodes, back in its place.
            output = recovered;
            lost = r.lostRows;
            loads = true;
            // Bits flipped above the break that the code read without a fault carried the
            // brightness off there already, and the blocks after the break take theirs from
            // the blocks above: without restart markers they keep that offset too.
            if (!check.restarts && !check.holeFirst) {
                const int garbled = garbledBeforeDamage(check), astray = firstRowAstray(check);
                if (garbled >= 0 || astray >= 0)
                    if (const std::optional<int> wrong = rowsShownWrong(check, garbled, astray))
                        lost = std::max(lost, *wrong);
            }
        } else if (scanRanToEnd && scancheck::writeSurvivingRows(scratchFile, rows, budget, &kept)) {
            // A scan cut short gives its whole rows and a proper end, not a picture every
            // viewer warns about.
            output = rows;
            lost = scancheck::rowsLostAfterTrim(check, kept);
            loads = true;
        } else {
            // A partly damaged picture is still worth keeping when it loads; it is not whole.
            loads = imagecheck::loadsForItsSize(scratchFile);
            lost = std::max(1, check.frame.height - check.rowsBeforeDamage);
            // A scan whose code does not end with its data (a decode warns only at its end,
            // or the data ends first) went out of step somewhere: from where the blocks went
            // astray on, no row is the photo's. Where a zeroed stretch read as the blocks
            // above carried down, from the rows its displaced code held.
            if (loads && faultRows().zeroed >= 0)
                lost = std::max(lost, check.frame.height - faultRows().zeroed);
            else if (loads && faultRows().astray >= 0)
                lost = std::max(lost, check.frame.height - faultRows().astray);
        }
    }
    // Flipped bits that the code reads as other blocks show in no decode fault: the first
    // block no encoder writes places them. A clean decode watched every block itself; only a
    // scan it warned about is walked again. Bits that put the code out of step and back
    // without a single such block show where the rows stop joining the row above. Either way
    // the rows that are not the photo's are those the blocks show read out of step or carried
    // off in brightness (at least the row of blocks where it shows); where the decode kept no
    // levels to tell them, every row from there.
    if (loads && output == scratchFile) {
        int garbled = check.clean() ? check.firstImplausibleRow : faultRows().implausible;
        // The decode watched the blocks above its first warning itself.
        if (const int seen = garbledBeforeDamage(check); seen >= 0)
            garbled = garbled < 0 ? seen : std::min(garbled, seen);
        const int astray = holeReadPast ? -1 : firstRowAstray(check);
        if (check.firstRowOutOfStep >= 0) {
            // Intervals of a scan with restart markers that read bits the encoder never wrote
            // as their blocks, without a warning: each restart sets the code and the
            // brightness it carries right again, so their rows are the rows not the photo's.
            lost = std::max(lost, check.rowsOutOfStep);
        } else if (garbled >= 0 || astray >= 0) {
            const int first = garbled < 0 ? astray : astray < 0 ? garbled : std::min(garbled, astray);
            const std::optional<int> wrong = rowsShownWrong(check, garbled, astray);
            lost = std::max(lost, wrong ? std::max(*wrong, std::min(check.mcuHeight, check.frame.height - first))
                                        : check.frame.height - first);
        }
        // Where the code breaks behind a pair that a decoder of the damaged file stops at, it
        // reads on as other blocks: that reading is kept, with the decoder's grey after it.
        if (garbled >= 0 && breakAt >= 0 && scanrecovery::endDataAt(scratchFile, breakAt)) {
            loads = imagecheck::loadsForItsSize(scratchFile);
            const int astray = scanrecovery::faultRows(scratchFile, budget).astray;
            if (astray >= 0)
                lost = std::max(lost, check.frame.height - astray);
        }
    }
    v.loads = loads;
    v.output = output;
    v.lostRows = lost;
    return v;
}

}  // namespace photoverdict
