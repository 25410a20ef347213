// Quorrin's start-up and the main window as construction leaves it: scale and
// pictures per DPI, language flags and translations, and the single-instance lock
// against a real second process.
#include "tests/support/hang_guard.h"
#include "platform/app_paths.h"
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "tests/support/qt_screens.h"
#include "tests/support/media.h"
#include "ui/chrome.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "video/about_update/about_dlg.h"
#include "video/app/start_up.h"
#include "video/app/video_repair_win.h"
#include "video/app_state/app_state.h"
#include "video/ui/advance_repair_dlg.h"
#include "video/ui/message_dlg.h"
#include "video/ui/question_dlg.h"
#include "video/ui/repair_success_dlg.h"
#include "video/ui/save_dlg.h"
#include "video/ui/stop_dlg.h"

#include <QAbstractButton>
#include <QImage>
#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QFontInfo>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QTranslator>
#include <gtest/gtest.h>
#include <csignal>
#include <memory>

namespace {

void setLanguageType(const QVariant& value) {
    const auto s = platform::openSettings(platform::kQuorrinKey);
    if (value.isValid())
        s->setValue(QStringLiteral("LanguageType"), value);
    else
        s->remove(QStringLiteral("LanguageType"));
}

}  // namespace

TEST(StartUp, ScaleAndPictureSetFollowTheDpi) {
    struct Case {
        int dpi;
        float scale;
        const char* folder;  // "" = no picture set
    };
    const Case cases[] = {{72, 0.75f, ""},         {96, 1.0f, "96-DPI"},   {120, 1.25f, "125-DPI"},
                          {132, 1.5f, "144-DPI"},  {144, 1.5f, "144-DPI"}, {192, 2.0f, "144-DPI"}};
    setLanguageType(QVariant());
    for (const Case& c : cases) {
        ui::ScopedDpiOverride dpi(c.dpi);
        VideoRepairWin w;
        EXPECT_FLOAT_EQ(uiScale, c.scale) << c.dpi;
        const QString folder = QString::fromLatin1(c.folder);
        if (folder.isEmpty()) {
            EXPECT_TRUE(w.add_filebtn->styleSheet().isEmpty()) << c.dpi;
            EXPECT_TRUE(w.AddFileBtn->toolTip().isEmpty()) << c.dpi;
            EXPECT_TRUE(w.RemoveBtn->toolTip().isEmpty()) << c.dpi;
            EXPECT_TRUE(w.closeBtn->styleSheet().isEmpty()) << c.dpi;
        } else {
            EXPECT_TRUE(w.add_filebtn->styleSheet().contains(":/images/" + folder + "/Add fileEN.png")) << c.dpi;
            EXPECT_TRUE(w.closeBtn->styleSheet().contains(":/images/" + folder + "/close_2.png")) << c.dpi;
            EXPECT_TRUE(w.label_3->styleSheet().contains(":/images/" + folder + "/top ribbon.png")) << c.dpi;
            EXPECT_EQ(w.AddFileBtn->toolTip(), QStringLiteral("Add"));
            EXPECT_FALSE(w.SeperateLbl_1->pixmap(Qt::ReturnByValue).isNull()) << c.dpi;
        }
        EXPECT_EQ(w.size(), ui::scaledRect(QRect(0, 0, 850, 600), c.scale).size()) << c.dpi;
    }
    // Folder-specific sheets: the update button's .BMP pictures at 125 DPI, its
    // enabled-state form at 144.
    ui::ScopedDpiOverride dpi(120);
    VideoRepairWin w;
    EXPECT_TRUE(w.UpdateBtn_1->styleSheet().contains(":/images/125-DPI/Update -N.BMP"));
    EXPECT_TRUE(w.MenuBtn_2->styleSheet().contains(":/images/125-DPI/M-N.bmp"));
    // Every picture the window asked for is in the bundle.
    EXPECT_TRUE(ui::missingPictures(ui::requestedPictures()).isEmpty())
        << ui::missingPictures(ui::requestedPictures()).join(", ").toStdString();
}

// A screen whose free area cannot hold the window at its DPI's scale gets it at the
// largest scale step that fits, fonts with it; the window and every button of both pages
// lie inside the free area, title bar and close button included.
TEST(StartUp, TheWindowOpensWholeInsideTheScreensFreeArea) {
    struct Case {
        int dpi;
        QRect area;
        float scale;
    };
    const Case cases[] = {
        {144, {0, 0, 1366, 728}, 1.0f},      // 1366x768 with a task bar: 1.25 is 750 high
        {144, {0, 0, 1366, 768}, 1.25f},
        {120, {0, 32, 1366, 736}, 1.0f},     // a panel at the top
        {144, {0, 0, 1920, 1040}, 1.5f},
        {96, {0, 0, 1366, 728}, 1.0f},
    };
    setLanguageType(QVariant());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.dpi) + " DPI, " + std::to_string(c.area.height()) + " high");
        ui::ScopedDpiOverride dpi(c.dpi);
        ui::ScopedScreenAreaOverride area(c.area);
        std::unique_ptr<VideoRepairWin> w(videoapp::openMainWindow());
        EXPECT_FLOAT_EQ(uiScale, c.scale);
        EXPECT_EQ(w->size(), ui::scaledRect(QRect(0, 0, 850, 600), c.scale).size());
        EXPECT_TRUE(c.area.contains(w->frameGeometry())) << w->frameGeometry().y();
        // The texts are set for the window's scale, not the screen's DPI.
        EXPECT_EQ(w->label_5->font().pixelSize(), qRound(14 * 96 * c.scale / 72));
        for (QFrame* page : {w->AddFile_frame, w->frame_2})
            for (QAbstractButton* b : page->findChildren<QAbstractButton*>()) {
                if (!b->isVisibleTo(page))
                    continue;
                const QRect onScreen(b->mapTo(w.get(), QPoint(0, 0)) + w->pos(), b->size());
                EXPECT_TRUE(c.area.contains(onScreen)) << b->objectName().toStdString();
            }
    }
}

// A 1280x720 screen at every scale Qt may report, from the DPI or from its own factor: the
// window, maximised or not, every dialog and the file chooser lie inside the free area, and
// the application's font, which Qt's own parts take, is at the window's step.
TEST(StartUp, EveryWindowFitsA1280x720ScreenAtQtsScale) {
    const testsupport::QtScreen* screen =
        testsupport::qtScreenOrRunCopies("StartUp.EveryWindowFitsA1280x720ScreenAtQtsScale");
    if (!screen)
        return;
    setLanguageType(QVariant());
    const QRect area(0, 0, 1280, 720);
    ui::ScopedScreenAreaOverride onScreen(area);
    const double points = QApplication::font().pointSizeF();
    std::unique_ptr<VideoRepairWin> w(videoapp::openMainWindow());
    EXPECT_TRUE(area.contains(w->frameGeometry()));
    const int asked = qRound(points * ui::screenDpi() / 72.0);
    EXPECT_NEAR(QFontInfo(QApplication::font()).pixelSize(), asked, 1) << "the application's font at our step";
    w->MaximiseWin();
    EXPECT_EQ(w->frameGeometry(), area) << "maximised, it fills the free area";
    w->MaximiseWin();
    EXPECT_TRUE(area.contains(w->frameGeometry()));

    // Dialogs open centred on the window, wherever it stands; the file chooser, which the
    // window leaves unplaced, comes on screen too.
    w->move(area.right() - w->width() / 2, area.bottom() - w->height() / 2);
    auto* sample = new ReferenceFileDlg(w.get());
    new AdvancedRepairDlg(w.get(), QString(), sample);
    new SaveDlg(w.get());
    new AboutDlg(w.get());
    QList<QWidget*> windows;
    for (QDialog* d : w->findChildren<QDialog*>())
        windows << d;
    QFileDialog chooser(w.get(), QStringLiteral("Add Videos"));
    chooser.setOption(QFileDialog::DontUseNativeDialog);
    windows << &chooser;
    for (QWidget* d : windows) {
        if (d != &chooser)
            ui::centerWidgetOnRect(d, w->geometry());
        d->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(d->frameGeometry())) << d->metaObject()->className();
        d->hide();
    }
}

TEST(StartUp, AddFilePictureFollowsTheLanguage) {
    struct Case {
        int type;
        const char* normal;
        const char* pressed;
    };
    const Case cases[] = {{1, "Add fileGR.png", "Add filepressGR.png"},
                          {5, "Add fileJN.png", "Add filepressJN.png"},
                          {10, "Add fileHI.png", "Add filepressHI.png"}};
    ui::ScopedDpiOverride dpi(96);
    for (const Case& c : cases) {
        setLanguageType(c.type);
        VideoRepairWin w;
        const QString sheet = w.add_filebtn->styleSheet();
        EXPECT_TRUE(sheet.contains(QStringLiteral(":/images/96-DPI/") + c.normal)) << sheet.toStdString();
        EXPECT_TRUE(sheet.contains(QStringLiteral(":/images/96-DPI/") + c.pressed)) << sheet.toStdString();
        // The 200x120 picture keeps its aspect in the square button: above it is no face.
        const QImage shot = w.add_filebtn->grab().toImage();
        const QImage picture(QStringLiteral(":/images/96-DPI/") + c.normal);
        ASSERT_FALSE(picture.isNull());
        const int above = (shot.height() - picture.height()) / 4;
        EXPECT_NE(shot.pixelColor(shot.width() / 2, above), picture.pixelColor(picture.width() / 2, picture.height() / 8))
            << "the picture is stretched over the whole button";
    }
    setLanguageType(11);  // no language: no picture style
    VideoRepairWin none;
    EXPECT_TRUE(none.add_filebtn->styleSheet().isEmpty());
    setLanguageType(QVariant());
}

TEST(StartUp, ConstructionLeavesTheStartScreen) {
    ui::ScopedDpiOverride dpi(96);
    VideoRepairWin w;
    w.show();
    EXPECT_TRUE(w.add_filebtn->isVisible());
    EXPECT_TRUE(w.pushButton->isVisible());
    EXPECT_EQ(w.pushButton->text(), QStringLiteral("Add Videos"));
    EXPECT_FALSE(w.frame_2->isVisible());
    EXPECT_FALSE(w.fileListTree->isVisible());
    EXPECT_FALSE(w.resultsTree->isVisible());
    EXPECT_FALSE(w.RemoveBtn->isEnabled());
    EXPECT_FALSE(w.RepairBtn->isEnabled());
    EXPECT_FALSE(w.repairThread.isRunning());
    EXPECT_FALSE(w.saveThread.isRunning());
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(mainWindowPointer, &w);
    EXPECT_TRUE(helpTopicStart);
    EXPECT_EQ(w.PercentLabl->text(), QStringLiteral("0%"));
    ASSERT_TRUE(w.stopDialog && w.messageDialog && w.closeDialog && w.finishDialog);
    EXPECT_EQ(w.stopDialog->parent(), &w);
    EXPECT_EQ(w.successDialog->parent(), nullptr);
    EXPECT_EQ(w.questionDialog->parent(), nullptr);
    // Buttons whose features come later do nothing yet, and nothing opens.
    testsupport::ModalAutoCloser closer(2000);
    for (QPushButton* b : {w.PreviewBtn, w.maximaBtn, w.MaximiazeBtn_2, w.ChnageLoc_Btn_2})
        b->click();
    EXPECT_TRUE(closer.seen().empty());
    w.DeleteChildDialogs();
    EXPECT_EQ(w.stopDialog, nullptr);
}

TEST(StartUp, LanguageTypeSetsFlagsAndTheTranslationPair) {
    struct Case {
        QVariant type;
        ui::Lang flag;
        ui::Lang installed;
    };
    const Case cases[] = {{QVariant(), ui::Lang::EN, ui::Lang::EN},
                          {1, ui::Lang::DE, ui::Lang::DE},
                          {8, ui::Lang::DU, ui::Lang::DU},
                          {11, ui::Lang::None, ui::Lang::HI}};
    for (const Case& c : cases) {
        setLanguageType(c.type);
        videoapp::setStartValues();
        EXPECT_EQ(ui::firstSetFlag(languageFlags, ui::kQuorrinFlagOrder), c.flag);
        EXPECT_EQ(videoapp::startLanguage(), c.installed);
    }
    EXPECT_EQ(settingsKey, platform::kQuorrinKey);
    EXPECT_EQ(photoRepairExe, QStringLiteral("Brimlow.exe"));

    // German: Qt's half and ours come from the language folder beside the program.
    videoapp::installTranslations(ui::Lang::DE);
    EXPECT_FALSE(videoapp::qtTranslator(ui::Lang::DE).isEmpty());
    EXPECT_TRUE(videoapp::programTranslator(ui::Lang::DE).filePath().endsWith("VideoTranslation/DE/LANG_DE.qm"))
        << videoapp::programTranslator(ui::Lang::DE).filePath().toStdString() ;
    // Hindi has no Qt half, and no other language's catalogue stands in for it.
    EXPECT_EQ(videoapp::translatorFiles(ui::Lang::HI).qtFile, nullptr);
    // Dutch and Brazilian find Qt's catalogue under the names the build copies it to.
    for (ui::Lang l : {ui::Lang::DU, ui::Lang::BR}) {
        videoapp::installTranslations(l);
        EXPECT_FALSE(videoapp::qtTranslator(l).isEmpty()) << videoapp::translatorFiles(l).qtFile;
    }
    for (ui::Lang l : {ui::Lang::DE, ui::Lang::DU, ui::Lang::BR}) {
        QCoreApplication::removeTranslator(&videoapp::qtTranslator(l));
        QCoreApplication::removeTranslator(&videoapp::programTranslator(l));
    }
    setLanguageType(QVariant());
}

TEST(StartUp, SecondInstanceGivesWayAndAKilledHolderDoesNot) {
    const QString exe = QCoreApplication::applicationDirPath() + QStringLiteral("/quorrin");
    ASSERT_TRUE(QFileInfo::exists(exe)) << "missing program " << exe.toStdString();
    QTemporaryDir runtime;
    ASSERT_TRUE(runtime.isValid());
    QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray oldRuntime = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());

    QProcess first;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("HOME"), runtime.path());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), runtime.path() + QStringLiteral("/config"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), runtime.path() + QStringLiteral("/cache"));
    first.setProcessEnvironment(env);
    first.start(exe, QStringList());
    ASSERT_TRUE(first.waitForStarted(5000));
    const QString lockPath = runtime.path() + QStringLiteral("/quorrin-single-instance.lock");
    QElapsedTimer clock;
    clock.start();
    while (!QFileInfo::exists(lockPath) && clock.elapsed() < testsupport::kHangGuardMs)
        QTest::qWait(50);
    ASSERT_TRUE(QFileInfo::exists(lockPath)) << "the first instance never took the lock";

    // A lock that a live process holds cannot be taken (checked first, so that a
    // fault here fails instead of starting a second window below).
    ASSERT_EQ(videoapp::takeSingleInstanceLock(), nullptr);
    // The second start (in this process) shows the message and gives up with 0.
    {
        // The message is answered by its OK button when it shows; a deadline closes
        // whatever top-level window is still open, so the test cannot hang.
        QString shown;
        QElapsedTimer deadline;
        deadline.start();
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            for (QWidget* top : QApplication::topLevelWidgets()) {
                auto* dialog = qobject_cast<MessageDlg*>(top);
                if (dialog && dialog->isVisible()) {
                    for (QLabel* l : dialog->findChildren<QLabel*>())
                        shown += l->text();
                    if (auto* ok = dialog->findChild<QPushButton*>(QStringLiteral("OkBtn")))
                        ok->click();
                    dialog->close();
                    return;
                }
                if (deadline.elapsed() > 10000 && top->isVisible())
                    top->close();
            }
            if (deadline.elapsed() > 10000)
                QCoreApplication::exit(1);
        });
        answer.start(20);
        EXPECT_EQ(videoapp::run(), 0);
        EXPECT_TRUE(shown.contains(QStringLiteral("Quorrin is already running."))) << shown.toStdString();
    }
    EXPECT_EQ(first.state(), QProcess::Running) << "the first instance runs on";

    ::kill(static_cast<pid_t>(first.processId()), SIGKILL);
    ASSERT_TRUE(first.waitForFinished(5000));
    EXPECT_TRUE(QFileInfo::exists(lockPath)) << "a killed holder leaves its lock file";
    EXPECT_TRUE(videoapp::takeSingleInstanceLock()) << "a dead holder's lock must not block";

    for (ui::Lang l : {videoapp::startLanguage()}) {
        QCoreApplication::removeTranslator(&videoapp::qtTranslator(l));
        QCoreApplication::removeTranslator(&videoapp::programTranslator(l));
    }
    qputenv("XDG_RUNTIME_DIR", oldRuntime);
}

TEST(StartUp, RoutineDiagnosticsGoToTheRunLogAndWarningsToStderrToo) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath("quorrin.log");
    ASSERT_TRUE(testsupport::writeAll(log, "a line of the last run\n"));

    testing::internal::CaptureStderr();
    videoapp::installRunLog(log);
    qDebug().noquote() << "media tool: /usr/bin/ffmpeg -hide_banner";
    qInfo("saving 0 of 2");
    qWarning("audio dropped");
    qInstallMessageHandler(nullptr);
    const std::string stderrText = testing::internal::GetCapturedStderr();

    const QString text = QString::fromLocal8Bit(testsupport::readAll(log));
    EXPECT_FALSE(text.contains("the last run")) << "each run starts its own log";
    for (const char* line : {"media tool: /usr/bin/ffmpeg -hide_banner", "saving 0 of 2", "audio dropped"})
        EXPECT_TRUE(text.contains(QLatin1String(line))) << line;
    EXPECT_EQ(stderrText.find("ffmpeg"), std::string::npos);
    EXPECT_EQ(stderrText.find("saving"), std::string::npos);
    EXPECT_NE(stderrText.find("audio dropped"), std::string::npos);
}
