#pragma once
// Frame scanners for H.264 + AAC media data whose index is lost: they walk the
// length-prefixed NAL units and raw AAC frames and write one scan-log line per access
// unit (or run of NAL units) and per audio frame, for the moov rebuild.
#include <QString>

class QVideoRepairThread;

// Chooses the mode from the file's first megabytes (access unit delimiters, the fixed
// SEI marker, or neither) and scans the whole file. Opens the damaged file on
// damagedPath unless the thread already has it open; the driver closes it.
// True when at least one video line was logged.
bool ScanMdatSamples(QVideoRepairThread& t, const QString& damagedPath);

// Marker mode: access units that each begin with the same SEI message. Expects the
// damaged file open and scanPos on the first marker. True when a video line was logged.
bool ScanAvcAacByPattern(QVideoRepairThread& t);
