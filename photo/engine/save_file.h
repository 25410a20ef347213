#pragma once
// The photo engine's save object: grades and rebuilds the images of a scanned JPEG,
// writes them into the work folder, records what it produced, and resolves where a
// result goes when the user saves. Made per file (or per save step) on the stack.
#include <QObject>
#include <QString>

class SaveFile : public QObject {
    Q_OBJECT
public:
    explicit SaveFile(QObject* parent = nullptr) : QObject(parent) {}

signals:
    void showMsg(QString text);
};
