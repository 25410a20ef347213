#include "photo/ui/save_prompt_dialogs.h"

#include "common/free_name.h"
#include "photo/engine/photo_suffixes.h"
#include "photo/state/global_state.h"
#include "photo/ui/already_exist_file_dlg.h"
#include "photo/ui/dialog_support.h"
#include "photo/ui/folder_exist.h"
#include "photo/ui/window_columns.h"
#include "ui/chrome.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStorageInfo>
#include <QSet>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace photoui {

void DialogSavePrompts::AskFolderExists() {
    if (gFolderExistDlg)
        gFolderExistDlg->exec();
}

void DialogSavePrompts::AskFileExists() {
    if (!gAlreadyExistFileDlg)
        return;
    gAlreadyExistFileDlg->InitFileNames();
    gAlreadyExistFileDlg->exec();
}

void makeSavePrompts(QWidget* window) {
    delete gFolderExistDlg;
    delete gAlreadyExistFileDlg;
    gFolderExistDlg = new FolderExist();
    gAlreadyExistFileDlg = new AlreadyExistFileDlg(nullptr);
    if (window) {
        ui::centerWidgetOnRect(gFolderExistDlg, window->geometry());
        ui::centerWidgetOnRect(gAlreadyExistFileDlg, window->geometry());
    }
}

namespace {
constexpr int kThumbnailRowRole = Qt::UserRole + 22;  // clear of the list fit's and the rows' roles
}

void markThumbnailRow(QTreeWidgetItem* row) { row->setData(brimlow::kResName, kThumbnailRowRole, true); }

bool isThumbnailRow(const QTreeWidgetItem* row) { return row->data(brimlow::kResName, kThumbnailRowRole).toBool(); }

namespace {

bool isJpegSuffix(const QString& s) { return photosuffix::is(s, photosuffix::Kind::Jpeg); }

bool isHeicSuffix(const QString& s) { return photosuffix::is(s, photosuffix::Kind::Heif); }

bool isThumbnailName(const QString& name) {
    for (const char* m : {"_[T1]", "_[T2]", "_[T3]"})
        if (name.contains(QLatin1String(m), Qt::CaseInsensitive))
            return true;
    return false;
}

// Writes S over T through a temporary file in T's folder, renamed over T only once the
// whole copy is written: a failed copy never loses the file that was there.
bool replaceWithCopy(const QString& S, const QString& T) {
    QFile in(S);
    if (!in.open(QIODevice::ReadOnly))
        return false;
    QSaveFile out(T);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    char buffer[1 << 16];
    for (;;) {
        const qint64 n = in.read(buffer, sizeof buffer);
        if (n < 0) {
            out.cancelWriting();
            break;
        }
        if (n == 0)
            break;
        if (out.write(buffer, n) != n) {
            out.cancelWriting();
            break;
        }
    }
    return out.commit();
}

}  // namespace

QString writeFailureReason(const QString& folder, qint64 needed) {
    const QString shown = QDir::toNativeSeparators(folder);
    if (!QFileInfo(folder).isDir())
        return QCoreApplication::translate("BrowseRepairDlg",
                                           "The folder %1 is gone or cannot be made. Choose another folder.")
            .arg(shown);
    // A new file of our own tells what the folder allows; O_EXCL never opens one already there.
    const QByteArray probe = QFile::encodeName(folder + QStringLiteral("/.brimlow-write-check"));
    int error = 0;
    const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
    if (fd >= 0) {
        ::close(fd);
        ::unlink(probe.constData());
    } else if (errno != EEXIST) {
        error = errno;
    }
    if (error == EROFS || error == EACCES || error == EPERM)
        return QCoreApplication::translate("BrowseRepairDlg", "The folder %1 is read-only. Choose another folder.")
            .arg(shown);
    const qint64 free = QStorageInfo(folder).bytesAvailable();
    if (error == ENOSPC || error == EDQUOT || (free >= 0 && free < needed))
        return QCoreApplication::translate("BrowseRepairDlg",
                                           "The disk of the folder %1 is full. Free some space or choose another "
                                           "folder.")
            .arg(shown);
    if (error != 0)
        return QCoreApplication::translate("BrowseRepairDlg",
                                           "Nothing can be written to the folder %1. Choose another folder.")
            .arg(shown);
    return QString();
}

namespace {

// Where a ticked row's output lies in the work folder W and where it goes under R; no
// source when the row has no output to save.
struct TickedRowPaths {
    QString source, target;
    bool untaggedThumbnail = false;
};

TickedRowPaths tickedRowPaths(const QString& W, const QString& R, QTreeWidgetItem* row, const QString& name,
                              const QString& suffix) {
    TickedRowPaths paths;
    // A tagged name was written to the thumbnail folder; an untagged thumbnail (a RAW's
    // smaller preview) lies beside the photos and is saved with the thumbnails.
    const bool tagged = isJpegSuffix(suffix) && isThumbnailName(name);
    paths.untaggedThumbnail = isJpegSuffix(suffix) && !tagged && isThumbnailRow(row);
    if (tagged) {
        paths.source = W + QStringLiteral("/Thumbnail Repaired/") + name;
        paths.target = R + QStringLiteral("/Thumbnail Repaired/") + name;
    } else if (isJpegSuffix(suffix)) {
        paths.source = W + QLatin1Char('/') + name;
        paths.target =
            R + (paths.untaggedThumbnail ? QStringLiteral("/Thumbnail Repaired/") : QStringLiteral("/")) + name;
    } else if (isHeicSuffix(suffix)) {
        paths.source = W + QStringLiteral("/HEIC_Repaired/") + name;
        paths.target = R + QStringLiteral("/HEIC_Repaired/") + name;
    }
    return paths;
}

// The rows one save did not copy, and why the output folder took none.
struct UnsavedRows {
    QStringList notSaved;
    QList<QTreeWidgetItem*> failed;  // ticked again at the end
    QList<QTreeWidgetItem*> kept;    // skipped at the clash prompt: ticked again too
    int* skipped = nullptr;
    QString* writeFailure = nullptr;

    void fail(QTreeWidgetItem* row, const QString& name, const QString& target, qint64 needed) {
        notSaved << name;
        if (target.isEmpty())
            return;
        failed << row;  // another folder may take it
        if (writeFailure && writeFailure->isEmpty())
            *writeFailure = writeFailureReason(QFileInfo(target).absolutePath(), needed);
    }
};

// Copies one ticked row's output S to T, asking at a clash; what is not copied is noted in unsaved.
void copyOneTickedRow(GlobalState& s, SaveFile& saver, bool foldersOk, QTreeWidgetItem* row, const QString& name,
                      const QString& S, QString T, QSet<QString>& copiedThisSave, UnsavedRows& unsaved) {
    if (copiedThisSave.contains(T))
        return;  // a second row naming the same output
    if (!foldersOk) {
        unsaved.fail(row, name, T, 0);
        return;
    }
    if (!QFileInfo::exists(S)) {
        unsaved.fail(row, name, QString(), 0);
        return;
    }
    bool replace = false;
    if (freename::PathTaken(T)) {
        if (!s.overwriteFolder) {
            unsaved.fail(row, name, QString(), 0);
            return;
        }
        T = saver.ResolveOutputPath(T);
        if (T.isEmpty()) {
            if (!s.skipFile && !s.skipAllFiles) {
                unsaved.fail(row, name, QString(), 0);  // the prompt was closed without an answer
            } else {
                // Not saved: it stays ticked, ready for another folder, as a failed one does.
                unsaved.kept << row;
                if (unsaved.skipped)
                    ++*unsaved.skipped;
            }
            return;
        }
        replace = freename::PathTaken(T) && (s.overwriteFile || s.overwriteAllFiles);
    }
    const bool ok = replace ? replaceWithCopy(S, T) : QFile::copy(S, T);
    if (ok) {
        ++s.savedFileCount;
        copiedThisSave.insert(T);
    } else {
        unsaved.fail(row, name, T, QFileInfo(S).size());
    }
}

}  // namespace

QStringList copyTickedRows(const QString& W, QTreeWidget* tree, QCheckBox* selectAll, int* skipped,
                           QString* writeFailure) {
    GlobalState& s = gState;
    const bool workHasHeic = QFileInfo(W + QStringLiteral("/HEIC_Repaired")).isDir();
    const QString F = QDir(W).dirName();
    const QString R = s.chosenDirectory + QLatin1Char('/') + F;
    bool foldersOk = QDir().mkpath(R + QStringLiteral("/Thumbnail Repaired"));
    if (workHasHeic)
        foldersOk = QDir().mkpath(R + QStringLiteral("/HEIC_Repaired")) && foldersOk;
    // The file prompt looks for clashes where the files go.
    s.saveFolderPath = R + QLatin1Char('/');

    SaveFile saver;
    DialogSavePrompts prompts;
    saver.SetPrompts(&prompts);
    QSet<QString> copiedThisSave;
    UnsavedRows unsaved;
    unsaved.skipped = skipped;
    unsaved.writeFailure = writeFailure;
    for (QTreeWidgetItemIterator it(tree); *it; ++it) {
        QTreeWidgetItem* row = *it;
        if (row->checkState(0) != Qt::Checked || row->isHidden())
            continue;
        const QString name = row->text(brimlow::kResName);
        const QString suffix = QFileInfo(W + QLatin1Char('/') + name).suffix();
        const TickedRowPaths paths = tickedRowPaths(W, R, row, name, suffix);
        row->setCheckState(0, Qt::Unchecked);
        if (selectAll)
            selectAll->setCheckState(Qt::Unchecked);
        if (paths.source.isEmpty())
            continue;
        // HEIF results live beside the HEIC ones, and the prompts look for them there.
        s.fileSuffix = isHeicSuffix(suffix) ? QStringLiteral("HEIC") : suffix;
        s.existingFileName = name;
        // The clash prompt and its answers look in the folder the file goes to.
        s.saveFolderPath = paths.untaggedThumbnail ? R + QStringLiteral("/Thumbnail Repaired/") : R + QLatin1Char('/');
        copyOneTickedRow(s, saver, foldersOk, row, name, paths.source, paths.target, copiedThisSave, unsaved);
    }
    // Rows still ticked (hidden ones, children of rows without outputs) are unticked too.
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        if ((*it)->checkState(0) == Qt::Checked)
            (*it)->setCheckState(0, Qt::Unchecked);
    for (QTreeWidgetItem* row : unsaved.failed + unsaved.kept)
        row->setCheckState(0, Qt::Checked);
    s.saveFolderPath = R + QLatin1Char('/');
    s.overwriteFolder = 0;
    return unsaved.notSaved;
}

SaveReport saveToDestination(QWidget* window, const QString& chosen, QTreeWidget* tree, QCheckBox* selectAll) {
    GlobalState& s = gState;
    SaveReport report;
    s.chosenDirectory = chosen;
    s.destinationFolder = chosen;
    s.overwriteFile = s.renameFile = s.skipFile = 0;
    s.overwriteAllFiles = s.renameAllFiles = s.skipAllFiles = 0;
    s.cancelFolder = s.renameFolder = 0;
    s.savedFileCount = 0;
    s.outputFolderName = s.workFolderName;
    makeSavePrompts(window);
    s.saveFolderPath = s.destinationFolder + QLatin1Char('/') + s.outputFolderName + QLatin1Char('/');

    SaveFile saver;
    DialogSavePrompts prompts;
    saver.SetPrompts(&prompts);
    saver.EnsureOutputFolder(s.saveFolderPath);
    if (s.cancelFolder) {
        report.cancelled = true;
        return report;
    }
    if (s.renameFolder)
        s.chosenDirectory += QLatin1Char('/') + s.outputFolderName;
    report.notSaved = copyTickedRows(s.workFolderPath, tree, selectAll, &report.skipped, &report.writeFailure);
    report.finishedPath = chosen + QLatin1Char('/') + s.outputFolderName;
    return report;
}

}  // namespace photoui
