#pragma once
// Builds the repaired ISO media file from the scan log: the logged frames copied back
// to back into one mdat, then a new moov whose video and sound tracks describe them,
// with the codec description the moov probe took from the sample.
#include <QString>

class QVideoRepairThread;

// True when the file was written (or already stood there from a stream path). On
// failure or stop no partial output is left and nothing is recorded.
bool RebuildMoovFromLog(QVideoRepairThread& t, const QString& logPath);
