#pragma once
// Runs files through the engine's per-file entry the way the batch job does: an empty
// work folder under the private base, the result list and counters cleared per run.
#include "engine_test_util.h"
#include "photo/engine/temp_wiper.h"
#include "platform/work_base.h"

#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <gtest/gtest.h>

#include <ostream>

// Readable names in failure messages.
inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace enginetest {

// Below this a photo is not the one the camera took: the washed-out or blown-out pictures
// of another quality's tables give 12 to 26 dB. A photo listed as repaired reaches it.
constexpr double kRepairedPsnr = 30;

class PipelineRun : public ::testing::Test {
protected:
    void SetUp() override {
        work = platform::workFolder("RepairedFiles");
        ASSERT_FALSE(work.isEmpty());
        TempWiper().WipeTempFolder("RepairedFiles");
        resetEngine();
        gState.repairedFiles.clear();
        gState.invalidFileCount = 0;
        gState.outputImageCount = 0;
        gState.workFolderPath = work;
    }

    // One file of the batch: the job sets the path and name, then calls the entry.
    void repair(const QString& path) {
        gState.selectedFilePath = path;
        gState.selectedFileName = "/" + QFileInfo(path).fileName();
        jpg_repair().RepairFile(path);
    }

    // Where a recorded name lies in the work folder.
    QString outputPath(const QString& name) const {
        return name.contains("_[T") ? work + "/Thumbnail Repaired" + name : work + name;
    }

    // Files of the work tree, relative to it.
    QStringList workFiles() const {
        QStringList out;
        listFiles(work, QString(), out);
        out.sort();
        return out;
    }

    static void listFiles(const QString& root, const QString& rel, QStringList& out) {
        for (const QFileInfo& e : QDir(root + rel).entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (e.isDir())
                listFiles(root, rel + "/" + e.fileName(), out);
            else
                out << rel + "/" + e.fileName();
        }
    }

    QString work;
};

}  // namespace enginetest
