#pragma once
// Whether the scan of a rebuilt JPEG reads as one photo, judged on its coefficients: a
// guessed frame or table that is wrong still decodes, but into sheared rows, blocks that
// do not join up, or colours blown out of range. Real photos give none of these.
#include "photo/engine/scan_check.h"

class QImage;

namespace picturegrade {

struct Grade {
    // How much worse the blocks' brightness joins from one block row to the next than
    // along a row: a frame of the wrong width or orientation shears its rows apart.
    double shear = 0;
    // Steps across block edges against the steps inside blocks, the local slope allowed
    // for: wrong tables scale what each block adds and the blocks stop joining.
    double roughness = 0;
    // Share of the picture whose colour lies far outside what a display can show.
    double clipped = 0;
    // Spread of the blocks' brightness (levels between the darkest and the brightest
    // fiftieth): tables much finer than the file's flatten a photo to grey.
    double contrast = 0;
    // How far the darkest or the brightest two-hundredth of the blocks lie from mid-grey.
    double reach = 0;
    // Whether the scan reads as one photo. Where the frame and tables are known to be the
    // photo's, how its blocks join tells nothing more: coarse tables leave less detail
    // inside the blocks against the same steps across their edges, and the right frame of
    // a photo at cjpeg's quality 78 scores up to 5.5 where a camera's finer tables give 2.7.
    bool onePhoto(bool frameKnown = false) const;
    // Whether the rows shear apart as no photo's do in its own frame, whatever its tables.
    bool sheared() const;
    // Lower is more like a photo: how candidates for one file are ranked.
    double score() const { return shear * roughness; }
};

Grade grade(const scancheck::Coefficients& c, const scancheck::QuantTables& quant);

// How the blocks join under `quant` (steps across block edges against the steps inside
// them); lower joins better. The tables the scan was coded with join best among those of
// one encoder's quality settings, which all scale the detail alike.
double roughness(const scancheck::Coefficients& c, const scancheck::QuantTables& quant);

// Whether quantization tables taken from another photo (a sample) fit this scan as its
// own would, `g` being its grade under them: its colours stay within what a display can
// show, and each table's first value is near the one its blocks join up best with. Tables
// of another camera or of another quality setting brighten or wash the photo out while
// every edge still lines up, which the grade alone lets through. `dcKnown`: the tables'
// first values are told otherwise, and only the colours are weighed: the estimate strays
// on wide flat colour and on a dim, flat photo.
bool takenTablesFit(const scancheck::Coefficients& c, const scancheck::QuantTables& quant, const Grade& g,
                    bool dcKnown = false);

// Whether quantization tables taken from another photo, with nothing of this photo's own
// left to confirm them, leave it as a camera exposes a photo: tables finer than the
// camera's pull every block towards mid-grey, which no blocks joining up can show.
bool blindTablesFit(const Grade& g);

// Whether the photo reaches as far from mid-grey as every camera photo measured does with its
// own tables: a finer quality's tables, which the join may still favour, pull it in.
bool reachesAsOwnTables(const Grade& g);

// Whether the rebuilt picture at path has the spread of brightness and colour of the
// photo's own embedded thumbnail: the photo's tables scaled finer or coarser wash it out
// or blow it up against the thumbnail, which keeps its own tables. Where either picture
// does not load, nothing contradicts the rebuild.
bool agreesWithThumbnail(const QString& path, const QImage& thumbnail);

// The first (DC) value of table `table` that makes the blocks' brightness join up best
// across block edges, with the table's other values as given; 0 when the picture cannot
// tell (no component uses the table, or no block differs from its neighbour).
int joiningDcValue(const scancheck::Coefficients& c, const scancheck::QuantTables& quant, int table);

// A first (DC) table value that a rebuild had to guess: where its byte stands in the
// rebuilt file, its table's id, and whether a built-in table gave it whole.
struct DcGuess {
    int64_t offset = 0;
    int table = 0;
    bool fromTemplate = false;
};

// Sets each guessed DC value of the rebuilt JPEG at path to the one its blocks join up
// best with. A built-in table's own value stays where the picture agrees with it within
// what the estimate can tell. False when the file could not be read or written.
bool settleGuessedDc(const QString& path, const std::vector<DcGuess>& guesses);

}  // namespace picturegrade
