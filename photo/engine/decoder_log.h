#pragma once
// Brimlow's run log: what the image decoders say about damaged data ("Corrupt JPEG data:
// ..."). Proving a repair means decoding broken pictures, and each one can say hundreds
// of such lines; they are diagnostics of the run, not messages for the terminal.
//
// The log is "brimlow.log" in the private work base, made new by the first line of a
// session and held to PhotoLimits::kLogBytes.
#include <QString>

namespace decoderlog {

// Appends one line; safe from any thread.
void write(const QString& line);

// Routes the image decoders' own warnings (Qt's image readers) to the log, every other
// message to the handler that was there before.
void install();

// Where the log is; tests point it elsewhere (an empty path restores the default) and
// the next line starts a new file.
QString path();
void setPath(const QString& path);

}  // namespace decoderlog
