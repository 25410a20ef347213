#pragma once
// Where a program finds its own files: its folder, the per-language translation
// folders beside it, and the media tool (Libmp4/ffmpeg beside the executable first,
// then ffmpeg on PATH).
#include <QString>

namespace platform {

QString applicationFolder();
// Folder of one UI language's translations ("EN", "DE" ...).
QString translationFolder(const QString& languageCode);
// Folder the programs ship the media tool in: <application folder>/Libmp4.
QString mediaToolFolder();
// Absolute path of the media tool, or empty when none is found.
QString mediaToolPath();
// Absolute path of the media tool's prober: beside the tool, else on PATH; empty when none.
QString mediaProbePath();

}  // namespace platform
