#pragma once
// The per-user private folder under which the programs keep their temporary work
// folders ("RepairedFiles", "Vantrel", "Repaired"). Other users can neither read the
// work files nor plant a link in their place: the base is mode 0700, owned by this
// user, and never reached through a symbolic link.
#include <QString>

namespace platform {

// The base folder, created if missing. Empty (and *error set) when it is a link, not a
// folder, owned by someone else or cannot be made private.
QString workBase(QString* error = nullptr);
// A named work folder directly below the base, created private if missing; empty on refusal.
QString workFolder(const QString& name, QString* error = nullptr);
// Tests point the base at a temporary folder; an empty path restores the default.
void setWorkBase(const QString& folder);

// Creates dir (one level) with mode 0700 or accepts an existing one that is a real
// folder owned by this user (tightening its mode). Refuses links and foreign folders.
bool ensurePrivateFolder(const QString& dir, QString* error = nullptr);

}  // namespace platform
