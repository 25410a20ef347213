// Brimlow's batch job in the offscreen main window against a plain loop of the engine
// with one image load per output, on copies of a damaged camera JPEG.
// The two take turns (median of 5), and the window's longest time away from its events is
// reported: the window must stay live through the run. The window's run ends when it has
// shown everything the worker sent it.
// Usage: photo_batch_bench [copies, default 200]
// Target: the window's run <= 1.1 x the plain loop.
#include "photo/app/browse_repair_dlg.h"
#include "photo/engine/jpg_repair.h"
#include "photo/engine/temp_wiper.h"
#include "photo/state/global_state.h"
#include "platform/work_base.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"
#include "ui/file_picker.h"
#include "ui/scale.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFileInfo>
#include <QImage>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// Processor time this thread (or the whole process) has used, in seconds.
double cpuSeconds(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}
double threadSeconds() { return cpuSeconds(CLOCK_THREAD_CPUTIME_ID); }
double processSeconds() { return cpuSeconds(CLOCK_PROCESS_CPUTIME_ID); }

class ListPicker : public ui::FilePicker {
public:
    explicit ListPicker(QStringList paths) : paths_(std::move(paths)) {}
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
    QStringList openFiles(QWidget*, const QString&, const QString&, const QString&) override { return paths_; }
    QString pickFolder(QWidget*, const QString&, const QString&) override { return {}; }

private:
    QStringList paths_;
};

double plainLoop(const QStringList& files) {
    GlobalState& s = gState;
    s.workFolderName = QStringLiteral("RepairedFiles");
    s.workFolderPath = platform::workFolder(s.workFolderName);
    TempWiper().WipeTempFolder(s.workFolderName);
    s.thumbnailNamingMode = 2;
    s.batchRunning = 1;  // as during a run: the scanner stops early otherwise
    s.stopRequested = 0;  // the window closed after the turn before says stop
    QElapsedTimer t;
    t.start();
    int outputs = 0;
    for (const QString& path : files) {
        s.repairedFiles.clear();
        s.selectedFilePath = path;
        s.selectedFileName = QLatin1Char('/') + QFileInfo(path).fileName();
        jpg_repair().RepairFile(path);
        outputs += s.repairedFiles.size();
        for (const QString& name : s.repairedFiles) {
            const QString out = name.contains(QLatin1String("_[T")) ? s.workFolderPath + "/Thumbnail Repaired/" + name
                                                                    : s.workFolderPath + "/" + name;
            const QImage image(out);
            (void)image.width();
        }
        s.invalidFileCount = 0;
    }
    const double seconds = t.elapsed() / 1000.0;
    s.batchRunning = 0;
    std::printf("plain loop: %d outputs\n", outputs);
    return seconds;
}

double windowRun(const QStringList& files, double* longestStall, double* guiSeconds, double* workerSeconds) {
    BrowseRepairDlg w;
    w.show();
    ListPicker picker(files);
    ui::setFilePicker(&picker);
    w.AddFilesProcess();
    ui::setFilePicker(nullptr);
    // The completion message is answered as soon as it shows.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* m = QApplication::activeModalWidget())
            m->close();
    });
    closer.start(5);
    // The window's events are served as the program's own loop serves them, asleep while
    // there are none; a spinning loop here would take the worker's core. The run ends when
    // the window has taken in everything the worker sent it.
    QEventLoop loop;
    QObject::connect(&w.repairThread, &QRepairThread::ProcessCompleted, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer::singleShot(600000, &loop, &QEventLoop::quit);
    // The longest gap between two turns of a 5 ms timer: the window's longest time away
    // from its events.
    QElapsedTimer beat;
    qint64 stall = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&] { stall = std::max(stall, beat.restart()); });
    QElapsedTimer t;
    t.start();
    const double gui = threadSeconds();
    const double all = processSeconds();
    beat.start();
    tick.start(5);
    w.form().StartRepairFilesBtnN->click();
    loop.exec();
    tick.stop();
    const double seconds = t.elapsed() / 1000.0;
    *guiSeconds = threadSeconds() - gui;
    *workerSeconds = processSeconds() - all - *guiSeconds;
    *longestStall = static_cast<double>(stall);
    w.repairThread.wait();
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int copies = argc > 1 ? std::max(1, atoi(argv[1])) : 200;
    QTemporaryDir tmp;
    platform::setWorkBase(tmp.path() + "/work");
    gState.uiScale = ui::measureUiScale();
    const QString source = testsupport::fixture("camera-jpeg/ricoh-rdc-5300.jpg");
    QStringList files;
    for (int i = 0; i < copies; ++i) {
        const QString path = tmp.path() + QString("/in/%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
        QDir().mkpath(QFileInfo(path).absolutePath());
        testsupport::copyFile(source, path);
        const QByteArray bytes = testsupport::readAll(path);
        const int sos = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2));
        testsupport::insertBytes(path, sos + (bytes.size() - sos) / 2, testsupport::garbage(64, 3));
        files << path;
    }
    constexpr int kRounds = 5;
    std::vector<double> plain, window, stalls, gui, worker;
    for (int i = 0; i < kRounds; ++i) {
        plain.push_back(plainLoop(files));
        double stall = 0, guiSeconds = 0, workerSeconds = 0;
        window.push_back(windowRun(files, &stall, &guiSeconds, &workerSeconds));
        stalls.push_back(stall);
        gui.push_back(guiSeconds);
        worker.push_back(workerSeconds);
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v[v.size() / 2];
    };
    std::printf("files %d  plain loop %.2f s  window batch %.2f s  ratio %.3f (medians of %d, taking turns; target <= "
                "1.1)\n",
                copies, median(plain), median(window), median(window) / median(plain), kRounds);
    std::printf("window: GUI thread processor time %.2f s (median), %.2f of the plain loop's time; the worker's "
                "%.2f s\n",
                median(gui), median(gui) / median(plain), median(worker));
    std::printf("window: longest time between its events %.0f ms (median over the runs), %.0f ms at worst\n",
                median(stalls), *std::max_element(stalls.begin(), stalls.end()));
    return 0;
}
