#pragma once
// Guards the process-wide path strings that the GUI thread sets and a run reads
// (`referenceFilePath`, `destinationPath`): a run copies them under this lock once.
#include <QMutex>
#include <QString>
#include <QStringList>
#include <QVector>

inline QMutex& sharedPathsMutex() {
    static QMutex mutex;
    return mutex;
}

// The "Repaired" folders the repair threads of this process made in a user's folders, and
// the outputs each wrote into them. Clean-up removes only what one thread wrote there, and
// a folder only when that leaves it empty: another program (or window) may have put its
// own videos beside ours.
struct CreatedWorkFolderRecord {
    struct Entry {
        QString path;
        const void* owner = nullptr;  // the repair thread that made or wrote it; null: any
    };
    QMutex mutex;
    QVector<Entry> folders;
    QVector<Entry> outputs;
};
inline CreatedWorkFolderRecord& createdWorkFolderRecord() {
    static CreatedWorkFolderRecord record;
    return record;
}
