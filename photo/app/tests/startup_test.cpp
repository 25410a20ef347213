// Start-up: the language from the settings and its translators, and the single-instance
// lock (held by another process, or left behind by one that died).
#include "photo/app/browse_repair_dlg.h"
#include "photo/app/language_help.h"
#include "photo/app/startup.h"
#include "photo/app/tests/batch_fixture.h"
#include "photo/state/global_state.h"
#include "platform/settings_store.h"
#include "platform/work_base.h"
#include "tests/support/gui_harness.h"
#include "tests/support/qt_screens.h"
#include "ui/chrome.h"
#include "ui/style.h"
#include "ui/scale.h"

#include <QAction>
#include <QFileInfo>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLockFile>
#include <QPointer>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

void removeAllTranslators() {
    for (int t = 0; t < ui::kLanguageCount; ++t) {
        const auto pair = brimlow::translators(ui::langFromType(t));
        QCoreApplication::removeTranslator(pair.qtTranslator);
        QCoreApplication::removeTranslator(pair.programTranslator);
    }
}

int setFlagCount() {
    int n = 0;
    for (int f : gState.languageFlags)
        n += f;
    return n;
}

}  // namespace

TEST(Startup, LanguageTypeSelectsFlagAndTranslators) {
    brimlow::setProcessValues();
    EXPECT_EQ(gState.settingsKey, "HKEY_LOCAL_MACHINE\\Software\\Wow6432Node\\Corvessa\\Brimlow");
    EXPECT_EQ(gState.videoRepairExe, "Quorrin.exe");
    auto settings = platform::openSettings(gState.settingsKey);
    struct Case {
        QVariant value;  // invalid: absent
        ui::Lang lang;
    } cases[] = {{QVariant(), ui::Lang::EN}, {6, ui::Lang::CN}, {11, ui::Lang::None}, {-1, ui::Lang::None},
                 {QStringLiteral("x"), ui::Lang::EN}, {1, ui::Lang::DE}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toString().toStdString());
        if (c.value.isValid())
            settings->setValue("LanguageType", c.value);
        else
            settings->remove("LanguageType");
        settings->sync();
        gState.languageFlags.fill(1);
        EXPECT_EQ(brimlow::readStartLanguage(), c.lang);
        EXPECT_EQ(brimlow::installStartTranslations(), c.lang);
        EXPECT_EQ(setFlagCount(), c.lang == ui::Lang::None ? 0 : 1);
        if (c.lang != ui::Lang::None) {
            EXPECT_EQ(gState.languageFlags[size_t(ui::flagIndex(c.lang, ui::kBrimlowFlagOrder))], 1);
        }
        // Only the chosen language's pair is installed, none for an unknown type. (A pair
        // loaded for an earlier case keeps its catalogue: installed, not loaded, is the rule.)
        for (int t = 0; t < ui::kLanguageCount; ++t) {
            const ui::Lang lang = ui::langFromType(t);
            const auto pair = brimlow::translators(lang);
            EXPECT_EQ(QCoreApplication::removeTranslator(pair.programTranslator), lang == c.lang) << t;
            EXPECT_EQ(QCoreApplication::removeTranslator(pair.qtTranslator), lang == c.lang) << t;
        }
    }
    settings->remove("LanguageType");
    const auto cn = brimlow::translators(ui::Lang::CN);
    // The build writes the Chinese pair beside the executable.
    EXPECT_TRUE(cn.qtTranslator->filePath().endsWith("/PhotoTranslation/CN/qt_zh_CN.qm"))
        << cn.qtTranslator->filePath().toStdString();
    EXPECT_TRUE(cn.programTranslator->filePath().endsWith("/PhotoTranslation/CN/LANG_CN.qm"))
        << cn.programTranslator->filePath().toStdString();
    EXPECT_EQ(brimlow::qtTranslationFile(ui::Lang::DU), "qt_du");
    EXPECT_EQ(brimlow::programTranslationFile(ui::Lang::BR), "LANG_BR");
}

TEST(Startup, SecondInstanceIsToldAndStartsNoWindow) {
    removeAllTranslators();  // the message is read in English whatever ran before
    QTemporaryDir dir;
    const QString path = dir.filePath("brimlow.lock");
    brimlow::setSingleInstanceLockPath(path);
    QLockFile held(path);
    ASSERT_TRUE(held.tryLock(0));
    gMainWindow = nullptr;
    testsupport::ModalAutoCloser closer;
    // Every word of the box is ours, its button's too (Qt has no catalogue for Hindi).
    testsupport::TagTranslator tags(testsupport::Catalogue::Photo, "hi");
    QCoreApplication::installTranslator(&tags);
    QString button;
    closer.act([&](QWidget* box) {
        button = static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->text();
        static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
    });
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    EXPECT_EQ(brimlow::runBrimlow(*app, false), 0);
    QCoreApplication::removeTranslator(&tags);
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_EQ(button, "[hi]OK");
    EXPECT_EQ(closer.seen()[0].text, "[hi]Brimlow already running.");
    EXPECT_TRUE(closer.seen()[0].title.isEmpty());
    EXPECT_EQ(gMainWindow, nullptr);
    held.unlock();
    brimlow::setSingleInstanceLockPath(QString());
    removeAllTranslators();
}

TEST(Startup, LockOfADeadProcessIsTakenOver) {
    QTemporaryDir dir;
    const QString path = dir.filePath("brimlow.lock");
    brimlow::setSingleInstanceLockPath(path);
    // A lock file as a crashed Brimlow leaves it: the PID of a process that has ended.
    QProcess gone;
    gone.start(QStringLiteral("true"), QStringList());
    ASSERT_TRUE(gone.waitForFinished(5000));
    const qint64 pid = gone.processId() ? gone.processId() : 999999;
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray::number(pid == 0 ? 999999 : pid) + "\nbrimlow\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    file.close();
    gMainWindow = nullptr;
    testsupport::ModalAutoCloser closer(1000);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    EXPECT_EQ(brimlow::runBrimlow(*app, false), 0);
    EXPECT_TRUE(closer.seen().empty());
    ASSERT_NE(gMainWindow, nullptr);
    EXPECT_EQ(gMainWindowRect.size(), gMainWindow->size());
    EXPECT_TRUE(gMainWindow->isVisible());
    delete gMainWindow;
    brimlow::setSingleInstanceLockPath(QString());
    removeAllTranslators();
}

// Quitting for another program goes the way Exit does: nothing of ours stays in the cache.
TEST(Startup, WindowFitsTheScreenItOpensOn) {
    // A 1366x768 screen at 144 DPI, the same with a 40-pixel panel, and one large enough.
    const struct {
        int dpi;
        QRect area;
        float scale;
    } cases[] = {{144, QRect(0, 0, 1366, 768), 1.25f},
                 {144, QRect(0, 40, 1366, 728), 1.0f},
                 {120, QRect(0, 0, 1366, 728), 1.0f},
                 {144, QRect(0, 0, 1920, 1080), 1.5f}};
    QTemporaryDir dir;
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.dpi << " DPI, " << c.area.width() << "x" << c.area.height());
        brimlow::setSingleInstanceLockPath(dir.filePath("brimlow.lock"));
        ui::ScopedDpiOverride dpi(c.dpi);
        ui::setScreenAreaOverride(c.area);
        gMainWindow = nullptr;
        EXPECT_EQ(brimlow::runBrimlow(*app, false), 0);
        ASSERT_NE(gMainWindow, nullptr);
        EXPECT_FLOAT_EQ(gState.uiScale, c.scale);
        EXPECT_EQ(gMainWindow->size(), QSize(ui::S(850, c.scale), ui::S(600, c.scale)));
        EXPECT_TRUE(c.area.contains(gMainWindow->frameGeometry())) << gMainWindow->frameGeometry().y();
        EXPECT_EQ(gMainWindowRect, gMainWindow->geometry());
        // A form's point-sized font is set at the step's DPI too, as the style layer's are.
        const QFont title = gMainWindow->findChild<QLabel*>("label_3")->font();
        if (c.scale < ui::snapUiScale(c.dpi)) {
            EXPECT_EQ(title.pixelSize(), qRound(10 * 96 * c.scale / 72)) << title.toString().toStdString();
        }
        // Every button of both screens, shown now or later, lies on the screen.
        for (QPushButton* b : gMainWindow->findChildren<QPushButton*>()) {
            if (b->window() != gMainWindow)
                continue;  // a dialog's own button
            const QRect r(b->mapTo(gMainWindow, QPoint(0, 0)) + gMainWindow->pos(), b->size());
            EXPECT_TRUE(c.area.contains(r)) << b->objectName().toStdString();
        }
        delete gMainWindow;
        ui::setScreenAreaOverride(QRect());
        brimlow::setSingleInstanceLockPath(QString());
        removeAllTranslators();
    }
}

// A 1280x720 screen at every scale Qt may report, from the DPI or from its own factor: the
// window, every dialog it opens and the file chooser lie inside the free area, and Qt's own
// parts (the lists' headers, the application's font) are at the window's step.
TEST(Startup, EveryWindowFitsA1280x720ScreenAtQtsScale) {
    const testsupport::QtScreen* screen =
        testsupport::qtScreenOrRunCopies("Startup.EveryWindowFitsA1280x720ScreenAtQtsScale");
    if (!screen)
        return;
    QTemporaryDir dir;
    brimlow::setSingleInstanceLockPath(dir.filePath("brimlow.lock"));
    const QRect area(0, 0, 1280, 720);
    ui::ScopedScreenAreaOverride onScreen(area);
    gMainWindow = nullptr;
    const double points = QApplication::font().pointSizeF();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    ASSERT_EQ(brimlow::runBrimlow(*app, false), 0);
    ASSERT_NE(gMainWindow, nullptr);
    EXPECT_TRUE(area.contains(gMainWindow->frameGeometry()));
    const int asked = qRound(points * ui::screenDpi() / 72.0);
    EXPECT_NEAR(QFontInfo(QApplication::font()).pixelSize(), asked, 1) << "the application's font at our step";
    // Words a form gives in points are set for the window's step, so they fit their places.
    for (const char* name : {"SelectAll_labl", "ShowLabl"}) {
        auto* label = gMainWindow->findChild<QLabel*>(name);
        ASSERT_NE(label, nullptr) << name;
        EXPECT_LE(label->sizeHint().width(), label->width()) << name;
    }
    // The style measures headers in the application's font: as tall as the list's text needs.
    for (QTreeWidget* tree : gMainWindow->findChildren<QTreeWidget*>())
        EXPECT_LE(tree->header()->sizeHint().height(), QFontMetrics(ui::uiFont(10)).height() * 2)
            << tree->objectName().toStdString();
    // Dialogs open centred on the window; one the window leaves unplaced comes on screen too.
    gMainWindow->move(area.right() - gMainWindow->width() / 2, area.bottom() - gMainWindow->height() / 2);
    QList<QPointer<QWidget>> windows;
    for (QDialog* d : gMainWindow->findChildren<QDialog*>())
        windows << d;
    auto* chooser = new QFileDialog(gMainWindow, QStringLiteral("Add Photos"));
    chooser->setOption(QFileDialog::DontUseNativeDialog);
    windows << chooser;
    ASSERT_GT(windows.size(), 3);
    for (QWidget* w : windows) {
        if (!w)
            continue;  // one that an earlier one's showing replaced
        if (w != chooser)
            ui::centerWidgetOnRect(w, gMainWindow->geometry());
        w->show();
        QCoreApplication::processEvents();
        EXPECT_TRUE(area.contains(w->frameGeometry())) << w->metaObject()->className();
        w->hide();
    }
    delete gMainWindow;
    gMainWindow = nullptr;
    brimlow::setSingleInstanceLockPath(QString());
    removeAllTranslators();
}

TEST(Startup, MoreToolsQuitLeavesNoWorkFoldersBehind) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    brimlow::setSingleInstanceLockPath(dir.filePath("brimlow.lock"));
    const QString base = dir.filePath("work");
    platform::setWorkBase(base);
    {
        QFile script(dir.filePath("quorrin"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write("#!/bin/sh\nexit 0\n");
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    brimlow::quitAfterLaunch() = [] { QCoreApplication::quit(); };
    const QString photo = brimtest::garbageInScan(brimtest::copyOf("camera-jpeg/ricoh-rdc-5300.jpg", dir.path(), "a.jpg"));
    gMainWindow = nullptr;
    bool ran = false;
    QStringList madeByRun;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (!gMainWindow || !gMainWindow->isVisible())
            return;
        poll.stop();
        ran = brimtest::runBatch(gMainWindow, {photo}).ended;
        madeByRun = QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot) +
                    QDir(platform::workBase()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
        gState.appDirPath = dir.path();
        gState.moreToolsActions[2]->trigger();
    });
    poll.start(20);
    QTimer deadline;
    deadline.setSingleShot(true);
    QObject::connect(&deadline, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    deadline.start(120000);
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    EXPECT_EQ(brimlow::runBrimlow(*app, true), 0);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(madeByRun.contains("RepairedFiles")) << madeByRun.join(",").toStdString();
    EXPECT_TRUE(madeByRun.contains("updatetmp")) << madeByRun.join(",").toStdString();
    // Folders, that is: a log the run kept may stay for the user to read, in this instance's
    // folder, which the next start clears.
    EXPECT_EQ(QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden),
              QStringList{QFileInfo(platform::workBase()).fileName()});
    EXPECT_EQ(QDir(platform::workBase()).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden), QStringList());
    delete gMainWindow;
    gState.launchedSibling = {0, 0, 0, 0};
    brimlow::setSingleInstanceLockPath(QString());
    platform::setWorkBase(testsupport::scratchDir() + "/restored-work");
    removeAllTranslators();
}
