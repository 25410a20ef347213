#pragma once
// Answers the programs' open-file and pick-folder requests from a script instead of a
// modal dialog, and records what was asked. Installs itself for its lifetime; a request
// with no scripted answer is answered as a cancel. Tests that use it link the ui library.
#include "ui/file_picker.h"

#include <QStringList>
#include <deque>

namespace testsupport {

class ScriptedFilePicker : public ui::FilePicker {
public:
    ScriptedFilePicker() { ui::setFilePicker(this); }
    ~ScriptedFilePicker() override { ui::setFilePicker(nullptr); }
    ScriptedFilePicker(const ScriptedFilePicker&) = delete;
    ScriptedFilePicker& operator=(const ScriptedFilePicker&) = delete;

    // Answers, used in order by whichever request comes next.
    void answer(const QStringList& paths) { answers_.push_back(paths); }
    void cancel() { answers_.push_back({}); }

    QStringList captions;  // one per request
    QStringList filters;

    QString openFile(QWidget*, const QString& caption, const QString&, const QString& filter) override {
        return next(caption, filter).value(0);
    }
    QStringList openFiles(QWidget*, const QString& caption, const QString&, const QString& filter) override {
        return next(caption, filter);
    }
    QString pickFolder(QWidget*, const QString& caption, const QString&) override {
        return next(caption, QString()).value(0);
    }

private:
    QStringList next(const QString& caption, const QString& filter) {
        captions.append(caption);
        filters.append(filter);
        if (answers_.empty())
            return {};
        QStringList a = answers_.front();
        answers_.pop_front();
        return a;
    }
    std::deque<QStringList> answers_;
};

}  // namespace testsupport
