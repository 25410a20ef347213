#pragma once
// How the engines open, create and remove files so that a planted link, a FIFO or a
// device named like a photo or video can neither block a run nor aim it at another file.
//
// - Inputs and samples: only regular files are read. They are opened non-blocking (a
//   FIFO would otherwise wait for a writer forever) and checked on the open descriptor.
// - Work files and outputs: created new, never through a link and never by truncating
//   what stands at the name; an older entry of the same name (the engine's own, in a
//   folder it made) is unlinked first, so a hard link to someone's file keeps its data.
// - Work folders: removed without following any link inside or at the top.
#include <QString>
#include <cstdint>
#include <cstdio>

namespace safefiles {

// True when path names a regular file (following links, which a user may use for an
// input). Never opens it, so a FIFO cannot block the check.
bool isRegularFile(const QString& path);
// True when path itself is a symbolic link.
bool isLink(const QString& path);

// Opens a regular file with the open(2) flags given (O_CREAT takes mode 0666). Returns
// the descriptor (blocking again once checked), or -1 for anything else: missing, a
// folder, a FIFO, a device, a socket. size, when given, receives the file's size as the
// check saw it.
int openRegular(const QString& path, int flags, int64_t* size = nullptr);
// The same, read-only.
int openRegularForReading(const QString& path, int64_t* size = nullptr);

// Creates path as a new regular file for reading and writing, with the permissions any
// new file gets (the umask decides; work files are kept private by their folder, and a
// repaired file is the user's to share). An entry already at the name that is not a
// folder is unlinked first when replace is set; otherwise the call fails on it. The last
// component is never followed. Returns the descriptor or -1.
int createNewFile(const QString& path, bool replace = true);
// The same as a buffered C stream opened "wb+"; nullptr on failure.
std::FILE* createNewStream(const QString& path, bool replace = true);

// Removes a file entry without following it (a link goes, its target stays). True when
// nothing stands at the name afterwards. Refuses folders.
bool removeEntry(const QString& path);

// Moves the regular file from into the new name to: a link when both lie on one file
// system, else a copy; never replaces or follows anything at to. from is removed only
// once to holds all of it. True on success.
bool moveNoReplace(const QString& from, const QString& to);

// Removes the folder tree at dir without following links: a link inside is removed as a
// link, and when dir itself is a link nothing is removed and false is returned. True when
// dir is gone (or was never there).
bool removeTreeNoFollow(const QString& dir);

}  // namespace safefiles
