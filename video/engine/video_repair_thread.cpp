/*
 * Keeps the requests, shared paths, work-folder record, hold and progress of a repair run.
 * StartProcess stores the list and mode under the object's mutex before the worker is signalled,
 * while the sample and destination paths sit outside the object under a mutex of their own.
 * Clean-up goes through one record that all thread objects share: its folder and output entries
 * carry an owner, and removeWrittenWork deletes by that owner while its caller holds the record's
 * lock.
 */
#include "video/engine/video_repair_thread.h"

#include "common/safe_files.h"
#include "video/engine/shared_paths.h"
#include "video/engine/video_limits.h"
#include "video/engine/work_file_names.h"
#include "video/engine/worker_control.h"

#include <QDir>
#include <QFileInfo>
#include <algorithm>

QVideoRepairThread::QVideoRepairThread(QObject* parent) : QThread(parent) { stopFlag = false; }

QVideoRepairThread::~QVideoRepairThread() {
    // The worker has to be finished here: the members it uses are destroyed next, and QThread
    // aborts the program if it is destroyed while still running.
    stopAndJoinWorker(*this, waitCondition);
}

void QVideoRepairThread::StartProcess(QStringList files, int mode) {
    QMutexLocker lock(&mutex);
    fileList = std::move(files);
    runMode = static_cast<uint8_t>(mode);
    startOrStopWorker(*this, waitCondition);
}

// The path is not a member, so setting it through one thread object sets it for the others too;
// that is why the shared mutex guards it and not this object's.
void QVideoRepairThread::SetReferenceFile(QString path) {
    QMutexLocker lock(&sharedPathsMutex());
    referenceFilePath = std::move(path);
}

void QVideoRepairThread::SetDestinationPath(QString path) {
    QMutexLocker lock(&sharedPathsMutex());
    destinationPath = std::move(path);
}

namespace {

using RecordEntry = CreatedWorkFolderRecord::Entry;

// A null owner on either side stands for any thread.
bool ownedBy(const RecordEntry& e, const void* owner) { return !owner || !e.owner || e.owner == owner; }

// Works on the text of the path only and resolves no links: "/v/Repaired/" and "/v/./Repaired"
// both become "/v/Repaired".
QString cleanAbsolute(const QString& path) { return QDir::cleanPath(QFileInfo(path).absoluteFilePath()); }

// Compares the direct parent only, so a file in a subfolder does not count as inside.
bool inFolder(const QString& file, const QString& folder) {
    return cleanAbsolute(QFileInfo(file).absolutePath()) == cleanAbsolute(folder);
}

// Removes what owner (null: any thread) wrote into the folders it made, and each such
// folder that is empty afterwards; the record forgets what it no longer holds. With
// emptyOnly, nothing but empty folders goes. Called with the record locked.
void removeWrittenWork(CreatedWorkFolderRecord& record, const void* owner, bool emptyOnly) {
    QVector<RecordEntry> folders;
    for (const RecordEntry& folder : std::as_const(record.folders)) {
        if (!ownedBy(folder, owner)) {
            folders << folder;
            continue;
        }
        // A link put in the folder's place is not ours, and none inside is followed.
        if (!emptyOnly && !safefiles::isLink(folder.path)) {
            // Outputs are matched with the folder's owner, not the caller's: a file another thread
            // wrote here is left, and it keeps the folder from being removed below.
            QStringList work = workfiles::fixedIn(folder.path);
            for (const RecordEntry& output : std::as_const(record.outputs))
                if (ownedBy(output, folder.owner) && inFolder(output.path, folder.path)) {
                    safefiles::removeEntry(output.path);
                    work << workfiles::besideOutput(output.path);
                }
            for (const QString& path : std::as_const(work))
                safefiles::removeEntry(path);
        }
        // rmdir takes only an empty folder, so the files had to go first. A folder that no longer
        // exists counts as gone; a link never does, even a dangling one, for which exists() would
        // return false.
        const bool gone = !safefiles::isLink(folder.path) && (QDir().rmdir(folder.path) || !QFileInfo::exists(folder.path));
        // After a full removal a folder that stays is forgotten, since what is left in it is not
        // ours. With emptyOnly it stays recorded, so that a later clean-up can still find it.
        if (!gone && emptyOnly)
            folders << folder;
    }
    record.folders = folders;
    QVector<RecordEntry> outputs;
    for (const RecordEntry& output : std::as_const(record.outputs)) {
        // An output is remembered only as long as a recorded folder of a matching owner directly
        // holds it.
        const bool underKept = std::any_of(folders.begin(), folders.end(), [&](const RecordEntry& f) {
            return ownedBy(output, f.owner) && inFolder(output.path, f.path);
        });
        if (underKept)
            outputs << output;
    }
    record.outputs = outputs;
}

}  // namespace

// Two threads may have recorded the same folder, so each path is listed once.
QStringList QVideoRepairThread::CreatedWorkFolders() {
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    QStringList folders;
    for (const RecordEntry& f : std::as_const(record.folders))
        if (!folders.contains(f.path))
            folders << f.path;
    return folders;
}

QStringList QVideoRepairThread::OwnWorkFolders() const {
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    QStringList folders;
    for (const RecordEntry& f : std::as_const(record.folders))
        if (ownedBy(f, this))
            folders << f.path;
    return folders;
}

void QVideoRepairThread::RemoveCreatedWorkFolders() {
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    removeWrittenWork(record, nullptr, false);
    record.folders.clear();
    record.outputs.clear();
}

void QVideoRepairThread::RemoveOwnWork() {
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    removeWrittenWork(record, this, false);
}

void QVideoRepairThread::RemoveOwnEmptyWorkFolders() {
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    removeWrittenWork(record, this, true);
}

void QVideoRepairThread::HoldBeforeNextFile(bool hold) {
    QMutexLocker lock(&holdMutex);
    held = hold;
    holdChanged.wakeAll();
}

void QVideoRepairThread::waitWhileHeld() {
    QMutexLocker lock(&holdMutex);
    // A stop set without a release (the window closing) ends the wait too.
    while (held && !stopFlag)
        holdChanged.wait(&holdMutex, 100);
}

// Entries go whatever their owner, and the outputs directly inside go with the folder, so no later
// clean-up can reach them through the record.
void QVideoRepairThread::KeepCreatedWorkFolder(const QString& path) {
    const QString kept = cleanAbsolute(path);
    CreatedWorkFolderRecord& record = createdWorkFolderRecord();
    QMutexLocker lock(&record.mutex);
    const auto isKept = [&](const RecordEntry& f) { return cleanAbsolute(f.path) == kept; };
    record.folders.erase(std::remove_if(record.folders.begin(), record.folders.end(), isKept), record.folders.end());
    record.outputs.erase(std::remove_if(record.outputs.begin(), record.outputs.end(),
                                        [&](const RecordEntry& o) { return inFolder(o.path, kept); }),
                         record.outputs.end());
}

// Must come before the stage's first reportProgress, whose values the throttle judges after this
// reset.
void QVideoRepairThread::setStageRange(unsigned long range) {
    progress.reset(range);
    emit SetProgressBarRange(range);
}

void QVideoRepairThread::reportProgress(unsigned long value) {
    if (progress.shouldReport(value))
        emit setProgressvalue(value);
}

// Only a repeat of the last place is dropped: 5, 5, 9, 5 is kept as 5, 9, 5. Once 256 places are
// held, later ones are ignored.
void QVideoRepairThread::noteOutputByte(int64_t pos) {
    std::vector<int64_t>& at = outputPlaces.bytes;
    if (pos >= 0 && at.size() < size_t(VideoLimits::kReadMostPlaces) && (at.empty() || at.back() != pos))
        at.push_back(pos);
}

void QVideoRepairThread::noteOutputPicture(int64_t picture) {
    std::vector<int64_t>& at = outputPlaces.pictures;
    if (picture >= 0 && at.size() < size_t(VideoLimits::kReadMostPlaces) && (at.empty() || at.back() != picture))
        at.push_back(picture);
}
