#pragma once
// Why a repaired video could not be written where it belongs, found after the file failed:
// the repair itself is not to blame when its folder cannot take the file.
#include <QString>
#include <QtGlobal>

enum class WriteFailure { None, ReadOnly, Full, Gone, NotFolder };

// Why the folder at path cannot take a file of sourceSize bytes. Each question is one
// system call, so a folder removed while this looks reads as gone, never as something else.
WriteFailure folderWriteFailure(const QString& path, qint64 sourceSize);

// The output goes to <root>/Repaired/<name>, which the repair makes when missing. A disk
// with less room than the damaged file takes could not hold its repaired copy. The worker
// removes a Repaired folder it made and left empty as its run ends, maybe while this
// looks: a folder gone that way is no failure, and its parent answers. folder receives the
// folder the answer is about.
WriteFailure writeFailureFor(const QString& outputPath, qint64 sourceSize, QString* folder);
