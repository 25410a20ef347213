#pragma once
// FLV rebuild: the audio and video tags still intact in the damaged data are logged
// through the scan log, then copied behind a fresh header and onMetaData script tag
// that carries the stream description of the file's own surviving script tag.
#include <QString>

class QVideoRepairThread;

// Repairs thread.damagedFile into thread.workFolder/fileName. True when the file was
// written with at least one tag.
bool RebuildFlv(QVideoRepairThread& thread, const QString& fileName);
