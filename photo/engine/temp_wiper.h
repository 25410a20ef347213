#pragma once
// Empties a work-folder tree: every listed file is cut to zero bytes and deleted, the
// folders stay. Only paths below the per-user private work base are touched, and no
// link is ever followed: a link is removed, never truncated through or walked.
#include <QString>

class TempWiper {
public:
    TempWiper() = default;

    // Wipes <work base>/<name>/; an empty name, or one that leaves the base, does nothing.
    void WipeTempFolder(QString name);
    // Wipes a folder tree or a single file below the work base; returns 1.
    int WipeDir(QString path);
    // Truncates and deletes one file (a link or other non-regular entry is only removed); returns 1.
    int WipeFile(QString path);
};
