// Quorrin's main window with files listed, during a repair run and with its results.
#include "platform/settings_store.h"
#include "ui/file_picker.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"
#include "video/screenshots/screens.h"
#include "video/ui/repair_finish_dialog.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Answers the window's Add request with the files given.
class ListPicker : public ui::FilePicker {
public:
    explicit ListPicker(QStringList files) : files_(std::move(files)) { ui::setFilePicker(this); }
    ~ListPicker() override { ui::setFilePicker(nullptr); }
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QStringList openFiles(QWidget*, const QString&, const QString&, const QString&) override { return files_; }
    QString pickFolder(QWidget*, const QString&, const QString&) override { return {}; }

private:
    QStringList files_;
};

const char* const kNames[] = {"Birthday party.mp4", "Beach at sunset with the whole family, summer holiday.MOV",
                              "Wedding speech.avi"};

QStringList sampleFiles() {
    static QTemporaryDir dir;
    QStringList paths;
    qint64 size = 180000;
    for (const char* name : kNames) {
        const QString path = dir.path() + QLatin1Char('/') + QString::fromUtf8(name);
        QFile f(path);
        if (f.open(QIODevice::WriteOnly)) {
            f.write(QByteArray(int(size), '\0'));  // binary: a text file is no video
            size = size * 7 + 12345;
        }
        paths << path;
    }
    return paths;
}

VideoRepairWin* listed() {
    const ui::Lang lang = ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder);
    platform::openSettings(settingsKey)->setValue(QStringLiteral("LanguageType"), ui::langType(lang));
    auto* w = new VideoRepairWin;
    ListPicker picker(sampleFiles());
    w->OnAddMOVFile();
    return w;
}

// The run is started for real, but the window hears only what is sent below, so the
// picture shows a fixed moment of it.
VideoRepairWin* running() {
    VideoRepairWin* w = listed();
    QObject::disconnect(&w->repairThread, nullptr, w, nullptr);
    w->OnRepairMOVFiles();
    w->repairThread.wait();
    w->OnShowOverAllProgressBar();
    w->OnOverAllProgressBarMax(3);
    w->OnWriteProcessingStatus(kNames[0]);
    w->OnWriteLeftOut(kNames[0], 12400000, 180000, 310, 85, 10333, 1813);  // the end of the recording was cut off
    w->OnWriteStatus(true, false, kNames[0], false);
    w->OnOverAllProgressValue(1, 33);
    w->OnWriteProcessingStatus(kNames[1]);
    w->OnShowProgressBar();
    w->OnFileNameLabel(kNames[1]);
    w->OnSetProgressBarRange(500000);
    w->OnsetProgressvalue(210000);
    return w;
}

VideoRepairWin* results() {
    VideoRepairWin* w = running();
    w->OnWriteStatus(false, false, kNames[1], false);
    w->OnOverAllProgressValue(2, 66);
    w->OnWriteProcessingStatus(kNames[2]);
    w->OnWriteAVIFileStatus(true, kNames[2]);
    w->OnOverAllProgressValue(3, 100);
    // The end-of-run notice has its own picture; here it closes at once.
    QTimer::singleShot(0, w->finishDialog, &QDialog::accept);
    w->OnRepairFinish();
    return w;
}

}  // namespace

void addRunScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add("main-list", [] { return listed(); });
    catalogue.add("main-running", [] { return running(); });
    catalogue.add("main-results", [] { return results(); });
    catalogue.add("main-results-maximised", [] {
        VideoRepairWin* w = results();
        w->MaximiseWin();
        return w;
    });
}
