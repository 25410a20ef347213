#pragma once
// Frame scanners for the codecs whose frames carry their own markers: Motion-JPEG,
// MPEG-4 Visual / H.263 (with the AMR sound between pictures) and ProRes (with the PCM
// runs after its zero fill). Each walks the damaged file (damagedFile) from its first
// byte and writes one scan-log line per frame for RebuildMoovFromLog; nothing is
// learned from the sample. Each returns true when it logged at least one video frame.
class QVideoRepairThread;

bool ScanMjpegFrames(QVideoRepairThread& t);
bool ScanMpeg4Frames(QVideoRepairThread& t);
bool ScanProResFrames(QVideoRepairThread& t);
