#pragma once
// Whether a HEIC file shows a picture: libheif opens it and decodes its primary image, as a
// user's viewer would. A rebuilt header can be well-formed and still name boxes whose
// contents were lost; only a decode tells.
#include <QString>

namespace heic {

bool decodesPrimaryImage(const QString& path);

// How far the check goes. Tests that rebuild thousands of mutated files ask for libheif's
// reading of the file and its primary item only, since each decode costs seconds of CPU;
// the program always decodes.
enum class CheckDepth { Decode, OpenOnly };
void setCheckDepth(CheckDepth depth);

}  // namespace heic
