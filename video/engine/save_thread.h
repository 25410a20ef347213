#pragma once
// Copies repaired videos from their work folders to the folder the user chose for
// saving, on a worker thread, reporting progress and each file's result by queued signal.
#include <QMutex>
#include <QStringList>
#include <QThread>
#include <QWaitCondition>

class QSaveThread : public QThread {
    Q_OBJECT
public:
    explicit QSaveThread(QObject* parent = nullptr);
    ~QSaveThread() override;

    void StartProcess(QStringList files, QString destination);

signals:
    void ProgressValue(unsigned int index);
    void ProgressFinish();
    // One per file: saved is true only when the copy now stands at target.
    void FileSaveResult(QString source, QString target, bool saved);

protected:
    void run() override;

private:
    QStringList fileList;
    QString destination;
    QMutex mutex;
    QWaitCondition waitCondition;
};
