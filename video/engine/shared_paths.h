#pragma once
// Guards the process-wide path strings that the GUI thread sets and a run reads
// (`referenceFilePath`, `destinationPath`): a run copies them under this lock once.
#include <QMutex>
#include <QStringList>

inline QMutex& sharedPathsMutex() {
    static QMutex mutex;
    return mutex;
}

// The work folders this process made, for every repair thread of the program.
struct CreatedWorkFolderRecord {
    QMutex mutex;
    QStringList folders;
};
inline CreatedWorkFolderRecord& createdWorkFolderRecord() {
    static CreatedWorkFolderRecord record;
    return record;
}
