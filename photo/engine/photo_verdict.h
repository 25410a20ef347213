#pragma once
// The verdict on a rebuilt JPEG: whether it is the photo at all, which file holds what of it
// can be kept (the rebuild itself, its scan recovered, or its whole rows), and how many of
// its rows are not the photo's. The rebuild's writer asks once, then stores what it is told.
#include "photo/engine/image_grading.h"
#include "photo/engine/scan_check.h"
#include "photo/engine/scan_faults.h"

#include <QString>
#include <optional>
#include <vector>

namespace photoverdict {

// A rebuilt file and what its writer knows that the file's bytes do not say.
struct Rebuild {
    QString path;
    // Its scan ran to the end of its source without an end of image: it may be cut.
    bool scanRanToEnd = false;
    // A quantization table had lost every value: a guess gives another brightness and
    // contrast, so the rebuild is not the photo.
    bool tableLostWhole = false;
    // A Huffman table known by its length and class alone: the scan has to confirm it.
    bool huffmanGuessed = false;
    std::vector<picturegrade::DcGuess> guessedDc;
    std::vector<scanrecovery::DoubtfulPair> doubtfulPairs;
    // The scan's decode, where the caller already made it of the file as it stands.
    std::optional<scancheck::Result> decoded;
};

struct Verdict {
    // Not the photo: offered as a picture that did not load, for Advance Repair to take the
    // tables from a sample. Nothing is stored.
    bool offered = false;
    // The picture loads; false for one kept that does not.
    bool loads = false;
    // The file that holds the picture to store: the rebuild or a work file made beside it.
    QString output;
    // Pixel rows that are not the photo's; 0 for a whole photo.
    int lostRows = 0;
};

// Judges the rebuild, settling on the way what it can (guessed DC values, doubtful marker
// pairs) in the rebuilt file itself.
Verdict judge(const Rebuild& rebuild);

// Removes the rebuild and the work files its verdict made beside it.
void dropWorkFiles(const QString& rebuilt);

}  // namespace photoverdict
