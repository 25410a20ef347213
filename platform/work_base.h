#pragma once
// The per-user private folder under which the programs keep their temporary work, and
// below it each running instance's own folder, which holds its work folders
// ("RepairedFiles", "Vantrel", "Repaired") and its run log. Two instances (two sessions
// of one user, or Brimlow beside Quorrin) never share a work file: what one run, Back
// or exit empties is its own. Other users can neither read the work files nor plant a
// link in their place: every folder is mode 0700, owned by this user, and never reached
// through a symbolic link.
#include <QString>

namespace platform {

// The per-user base (~/.cache/Corvessa/work unless setWorkBase named another), created if
// missing. Empty (and *error set) when it is a link, not a folder, owned by someone else
// or cannot be made private. Shared by every instance: only the update download lives
// here directly.
QString userBase(QString* error = nullptr);
// A named folder directly below the user base, created private if missing; empty on refusal.
QString userFolder(const QString& name, QString* error = nullptr);

// This instance's own folder below the user base, under which all its work lives. Made on
// first use and held by a lock file beside it for as long as the process runs. Its first
// use under a base removes first what instances that are gone left there (see
// removeLeftInstances). Empty (and *error set) on refusal.
QString workBase(QString* error = nullptr);
// A named work folder directly below this instance's folder, created private if missing;
// empty on refusal.
QString workFolder(const QString& name, QString* error = nullptr);
// Names the user base; tests point it at a temporary folder. An empty path restores the
// default. Each base gets its own instance folder, kept while the process runs.
void setWorkBase(const QString& folder);

// Removes, below the user base, every instance folder whose lock no running instance
// holds (one that crashed or ended), with its lock file; a live one's stays. Nothing is
// followed through a link, and nothing but instance folders is touched. Returns how many
// went.
int removeLeftInstances();

// Creates dir (one level) with mode 0700 or accepts an existing one that is a real
// folder owned by this user (tightening its mode). Refuses links and foreign folders.
bool ensurePrivateFolder(const QString& dir, QString* error = nullptr);

}  // namespace platform
