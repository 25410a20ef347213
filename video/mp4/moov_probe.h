#pragma once
// The two moov probes: what codec, frame size and timing the sample (or the damaged
// file's own moov) describes. Byte walks over the moov area that compare four-character
// codes at every position; the results steer the choice of frame scanner and feed the
// track writers.
class QVideoRepairThread;

// Who asked: the driver continues its box walk where the probe ends; a frame scanner
// that met a moov box wants its own position back.
enum class ProbeCaller { Driver, FrameScanner };

// Reads the damaged file's moov (damagedFile, from scanPos on the "mvhd" type field).
void ProbeMovCodec(QVideoRepairThread& t, ProbeCaller caller = ProbeCaller::Driver);
// Reads the sample's moov (referenceFile, from scanPos on its "mvhd" type field),
// writes the frame size lines to the scan log and closes the sample.
void ReadReferenceParameters(QVideoRepairThread& t);
