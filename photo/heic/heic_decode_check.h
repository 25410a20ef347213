#pragma once
// Whether a HEIC file shows a picture: libheif opens it and decodes its primary image, as a
// user's viewer would. A rebuilt header can be well-formed and still name boxes whose
// contents were lost; only a decode tells.
#include <QSize>
#include <QString>
#include <cstddef>
#include <vector>

namespace heic {

// With a tile size, the stored picture's tiles must also join where they meet as well as
// its pixels join inside them: the grid of a sample of another shape (held the other way,
// another size) lays the photo's tiles out where their edges do not match.
bool decodesPrimaryImage(const QString& path, int tileWidth = 0, int tileHeight = 0);

// The same check for a grid a sample gave, which may be of another shape than the photo's:
// where its tiles do not join, it is refused only when they join laid out in some other
// number of columns. Tiles that join in no layout (a picture of many hurt tiles, or of
// tiles whose edges never meet) tell nothing of the grid's shape.
// The tiles at the grid places `broken` (TileHealth::broken) are left out of the weighing:
// what libheif shows of them is not the same from one run to the next.
bool decodesInSampleGrid(const QString& path, int tileWidth, int tileHeight,
                         const std::vector<size_t>& broken = {});

// The check for a sample's grid that the photo itself no longer names: laid out
// `otherColumns` across (the grid turned) its tiles must not join, and in the grid they must
// join clearly better; else nothing tells the two apart and the grid is no more than a guess.
// The tiles at the grid places `broken` are left out here too.
bool tilesTellGrid(const QString& path, int tileWidth, int tileHeight, int otherColumns,
                   const std::vector<size_t>& broken = {});

// The primary picture's size as a viewer shows it (after the turn the file asks for), read
// from its header without decoding; invalid when libheif cannot read the file.
QSize primaryImageSize(const QString& path);

// Whether the primary picture is shown turned a quarter (90 or 270 degrees): the rows it
// stores are then the columns a viewer sees. False when the file cannot be read.
bool shownQuarterTurned(const QString& path);

// The primary picture is a grid of tiles of that size: the shift k (0, 1 or tiles - 1) for
// which the tile shown at slot (s + k) mod tiles, moved to slot s, joins its neighbours
// best (0 when no shift joins better). -1 when the picture does not decode.
int bestTileShift(const QString& path, int tileWidth, int tileHeight);

// Whether the primary picture looks like its thumbnail, scaled down: a file whose pictures
// were given to the wrong items decodes to noise that is not. True when it has none.
bool thumbnailAgrees(const QString& path);

// How far the check goes. Tests that rebuild thousands of mutated files ask for libheif's
// reading of the file and its primary item only, since each decode costs seconds of CPU;
// the program always decodes.
enum class CheckDepth { Decode, OpenOnly };
void setCheckDepth(CheckDepth depth);
CheckDepth checkDepth();

}  // namespace heic
