#include "photo/state/global_state.h"
#include "photo/engine/save_file.h"
#include "common/free_name.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <climits>

namespace {

// Anything at the path counts, a dangling link included: copying onto it would write
// wherever it points.
using freename::PathTaken;

void clearFileDecisions() {
    gState.overwriteFile = 0;
    gState.renameFile = 0;
    gState.skipFile = 0;
}

}  // namespace

bool SaveFile::IsThumbnailName(const QString& name) {
    static const QRegularExpression thumbnail(QStringLiteral("_\\[T\\d+\\]"),
                                              QRegularExpression::CaseInsensitiveOption);
    return thumbnail.match(name).hasMatch();
}

QString SaveFile::TargetFolder(const QString& name) {
    // Every embedded image ("_[T1]", "_[T2]", ... "_[T12]") was written to the thumbnail folder.
    if (IsThumbnailName(name))
        return gState.saveFolderPath + QStringLiteral("Thumbnail Repaired/");
    if (gState.fileSuffix.toUpper() == QLatin1String("HEIC"))
        return gState.saveFolderPath + QStringLiteral("HEIC_Repaired/");
    return gState.saveFolderPath;
}

bool SaveFile::EnsureOutputFolder(QString folderPath) {
    if (QFileInfo(folderPath).isDir()) {
        gState.cancelFolder = 0;
        gState.renameFolder = 0;
        gState.overwriteFolder = 0;
        if (prompts_)
            prompts_->AskFolderExists();
        if (gState.cancelFolder != 1) {
            // Overwrite keeps the folder and its files; Rename names a new one.
            gState.saveFolderPath = gState.destinationFolder + QLatin1Char('/') + gState.outputFolderName + QLatin1Char('/');
            QDir().mkpath(gState.saveFolderPath);
        }
    } else {
        QDir().mkpath(folderPath);
    }
    return true;
}

QString SaveFile::CopyName(int n, const QString& name) {
    // The prefix is a word the user reads in the clash prompts and in the folder: theirs.
    return QCoreApplication::translate("SaveFile", "Copy(%1)_").arg(n) + name;
}

QString SaveFile::NextCopyName(const QString& name) {
    const QString folder = TargetFolder(name);
    return freename::FreeName(
        name, [&](int n) { return CopyName(n, name); }, gState.copyNameCounter + 1, INT_MAX,
        [&](const QString& n) { return PathTaken(folder + n); }, &gState.copyNameCounter);
}

QString SaveFile::ResolveOutputPath(QString targetPath) {
    GlobalState& s = gState;
    QString target = targetPath;
    // Loops only when a name typed into the prompt is itself taken: that name is asked about in turn.
    while (PathTaken(target)) {
        if (!s.overwriteAllFiles && !s.renameAllFiles) {
            if (s.skipAllFiles)
                return {};
            // A decision belongs to one file; last file's answer must not decide this one.
            clearFileDecisions();
            if (prompts_)
                prompts_->AskFileExists();
        }
        if (s.skipAllFiles || s.skipFile)
            return {};
        if (s.renameFile) {
            s.existingFileName = s.renameToName;
            target = TargetFolder(s.renameToName) + s.renameToName;
            continue;
        }
        if (s.overwriteFile || s.overwriteAllFiles)
            return TargetFolder(s.existingFileName) + s.existingFileName;
        if (s.renameAllFiles) {
            // `target` is the target folder + the existing name, and taken: the counter moves on.
            const QString name = NextCopyName(s.existingFileName);
            if (name.isEmpty())
                return {};
            s.existingFileName = name;
            return TargetFolder(name) + name;
        }
        // The prompt was closed without an answer: keep what is there.
        return {};
    }
    return target;
}
