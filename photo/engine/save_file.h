#pragma once
// The photo engine's save object: grades and rebuilds the images of a scanned JPEG,
// writes them into the work folder, records what it produced, and resolves where a
// result goes when the user saves. Made per file (or per save step) on the stack.
#include "common/output_file.h"

#include <QObject>
#include <QString>

class SaveFile : public QObject {
    Q_OBJECT
public:
    explicit SaveFile(QObject* parent = nullptr) : QObject(parent) {}

    // Rebuilt JPEG writer: a clean image from the main list (image 1 = the image after the
    // first complete one), from the alternate list, or a copy of rebuiltFilePath.
    void WriteRebuiltJpeg(OutputFile& out, int imageNumber);
    void WriteRebuiltJpegAlt(OutputFile& out);
    void CopyRebuiltFile(OutputFile& out);

    // Output position of the first SOS the last writing call wrote.
    int64_t sosOutputOffset = 0;

signals:
    void showMsg(QString text);
};
