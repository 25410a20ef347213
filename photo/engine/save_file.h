#pragma once
// The photo engine's save object: grades and rebuilds the images of a scanned JPEG,
// writes them into the work folder, records what it produced, and resolves where a
// result goes when the user saves. Made per file (or per save step) on the stack.
#include "common/output_file.h"

#include <QObject>
#include <QString>

// The two questions of the Save step. Each call shows its prompt modally and records the
// user's answer in gState the way the prompt's buttons do; a prompt closed without an
// answer records nothing.
class SavePrompts {
public:
    virtual ~SavePrompts() = default;
    // An output folder exists already: sets renameFolder (+ outputFolderName),
    // overwriteFolder or cancelFolder.
    virtual void AskFolderExists() = 0;
    // existingFileName exists already: sets overwriteFile, overwriteAllFiles, renameFile
    // (+ renameToName), renameAllFiles, skipFile or skipAllFiles (with skipFile).
    virtual void AskFileExists() = 0;
};

class SaveFile : public QObject {
    Q_OBJECT
public:
    explicit SaveFile(QObject* parent = nullptr) : QObject(parent) {}

    // Records name in repairedFiles when something exists at path.
    void AppendResult(QString path, QString name);

    // Output paths for saving. The prompts are the Save step's; without them an existing
    // folder is used as it is and an existing file is skipped.
    void SetPrompts(SavePrompts* prompts) { prompts_ = prompts; }
    bool EnsureOutputFolder(QString folderPath);
    // The path to copy the current result (existingFileName, fileSuffix) to, or empty to skip it.
    QString ResolveOutputPath(QString targetPath);
    // Folder of saveFolderPath that receives a result of this name.
    static QString TargetFolder(const QString& name);

    // Rebuilt JPEG writer: a clean image from the main list (image 1 = the image after the
    // first complete one), from the alternate list, or a copy of rebuiltFilePath.
    void WriteRebuiltJpeg(OutputFile& out, int imageNumber);
    void WriteRebuiltJpegAlt(OutputFile& out);
    void CopyRebuiltFile(OutputFile& out);

    // Output position of the first SOS the last writing call wrote.
    int64_t sosOutputOffset = 0;

signals:
    void showMsg(QString text);

private:
    SavePrompts* prompts_ = nullptr;
};
