// The whole of a user's session in one run: the real main window and the real photo
// engines on real camera files damaged in copies, driven with clicks from adding the
// files to closing the program. Only the file chooser is scripted.
#include "photo/app/batch_rows.h"
#include "photo/app/tests/batch_fixture.h"
#include "photo/app/tests/wait_for.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "platform/settings_store.h"
#include "platform/work_base.h"
#include "tests/support/run_tool.h"
#include "ui/custom_button.h"
#include "ui/pictures.h"

#include <QCheckBox>
#include <QDirIterator>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QLabel>
#include <QMap>
#include <QTemporaryDir>
#include <QTimer>

using namespace testsupport;
using brimtest::childTexts;
using brimtest::row;
using brimtest::childOfKind;

namespace {

constexpr int kRunDeadlineMs = 240000;

// Every file and folder below root with a digest of each file, so anything written,
// changed or removed shows.
QMap<QString, QByteArray> tree(const QString& root) {
    QMap<QString, QByteArray> entries;
    QDirIterator it(root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info = it.fileInfo();
        entries.insert(path.mid(root.size()), info.isFile() && !info.isSymLink() ? fileHash(path) : QByteArray("dir"));
    }
    return entries;
}

QMap<QString, QByteArray> without(QMap<QString, QByteArray> entries, const QStringList& prefixes) {
    for (auto it = entries.begin(); it != entries.end();) {
        bool skip = false;
        for (const QString& p : prefixes)
            skip = skip || it.key() == p || it.key().startsWith(p + "/");
        it = skip ? entries.erase(it) : std::next(it);
    }
    return entries;
}

void clickItem(QTreeWidget* tree, QTreeWidgetItem* item) {
    tree->scrollToItem(item);
    const QRect r = tree->visualItemRect(item);
    QTest::mouseClick(tree->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(r.left() + 60, r.center().y()));
}

// A copy with a junk application segment right after the start of image.
QString junkSegment(const QString& path) {
    QByteArray segment("\xFF\xEB\x00\x42", 4);
    segment += garbage(0x40, 11);
    EXPECT_TRUE(insertBytes(path, 2, segment));
    return path;
}

// Garbage written over the scan where it hits the zero after a 0xFF data byte: the
// stray markers this leaves are what a repair must mend back.
QString garbageOverStuffedZeros(const QString& path) {
    QByteArray bytes = readAll(path);
    const QByteArray garbage("\x37\x5C\x9A\x21", 4);
    int at = bytes.lastIndexOf(QByteArray("\xFF\xDA", 2)) + 20;
    for (const char g : garbage) {
        at = bytes.indexOf(QByteArray("\xFF\x00", 2), at);
        while (at > 0 && uint8_t(bytes[at + 2]) == 0xFF)
            at = bytes.indexOf(QByteArray("\xFF\x00", 2), at + 2);
        EXPECT_GT(at, 0) << "too few stuffed zeros in " << path.toStdString();
        if (at < 0)
            break;
        bytes[at + 1] = g;
        at += bytes.size() / 8;
    }
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size());
    return path;
}

// A copy whose whole header, up to its scan, is zeroed: only a sample can rebuild it.
QString headerZeroed(const QString& path) {
    const QByteArray bytes = readAll(path);
    EXPECT_TRUE(zeroRange(path, 0, bytes.lastIndexOf(QByteArray("\xFF\xDA", 2))));
    return path;
}

}  // namespace

TEST(brimlow, EndToEndDamagedPhotosAreRepairedPreviewedSavedTwiceAndTheWorkFolderGoes) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const QString base = root.path();
    platform::setWorkBase(base + "/work");
    platform::setSettingsRoot(base + "/settings");
    const QString in = base + "/in", dest = base + "/dest";
    ASSERT_TRUE(QDir().mkpath(dest));

    const QString scan = garbageOverStuffedZeros(brimtest::copyOf("camera-jpeg/ricoh-rdc-5300.jpg", in, "scan.jpg"));
    const QString junk = junkSegment(brimtest::copyOf("camera-jpeg/nikon-d70.jpg", in, "junk.jpg"));
    const QString zeroed = headerZeroed(brimtest::copyOf("camera-jpeg/konica-q-m100.jpg", in, "zeroed.jpg"));
    const QString whole = brimtest::copyOf("camera-jpeg/canon-digital-ixus.jpg", in, "whole.jpg");
    const QString raw = brimtest::copyOf("raw/exiftool-nikon-d70-stub.nef", in, "stub.nef");
    const QString heic = brimtest::copyOf("heic/apple-iphone-8-img-1034.heic", in, "phone.heic");
    const QString sample = brimtest::copyOf("camera-jpeg/konica-q-m100.jpg", in + "/sample", "konica.jpg");
    const QStringList inputs{scan, junk, zeroed, whole, raw, heic};
    ASSERT_NE(runTool("djpeg", {"-outfile", "/dev/null", scan}, 60000).exitCode, 0) << "the damage did not take";
    const QMap<QString, QSize> mainSizes{
        {"scan.jpg", {896, 600}}, {"junk.jpg", {3008, 2000}}, {"zeroed.jpg", {576, 436}}, {"whole.jpg", {640, 480}}};
    const auto before = tree(base);

    auto w = brimtest::makeWindow();
    w->show();
    auto& f = w->form();

    // The window moves with the drag helper on its title bar.
    const QPoint at = w->pos();
    drag(w.get(), QPoint(300, 12), QPoint(340, 42));
    EXPECT_EQ(w->pos(), at + QPoint(40, 30));

    // Add every file, then one of them again: one row each, one duplicate message.
    ScriptedFilePicker picker;
    picker.answer(inputs);
    picker.answer({scan});
    {
        ModalAutoCloser closer(10000);
        closer.clickButton("OkBtn");
        QTest::mouseClick(f.AddFilesBtnN, Qt::LeftButton);
        EXPECT_TRUE(closer.seen().empty());
        QTest::mouseClick(f.AddFilesBtnN, Qt::LeftButton);
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].text.contains("scan.jpg\nFile name already added to list."));
    }
    ASSERT_EQ(w->fileListTree->topLevelItemCount(), inputs.size());
    for (int i = 0; i < inputs.size(); ++i) {
        QTreeWidgetItem* r = w->fileListTree->topLevelItem(i);
        EXPECT_EQ(r->text(1), inputs[i]);
        EXPECT_EQ(r->text(2), BrowseRepairDlg::FormatSizeKB(QFileInfo(inputs[i]).size()));
    }

    // Repair; the completion message is answered.
    const brimtest::RunResult run = brimtest::runBatch(w.get(), {}, kRunDeadlineMs);
    ASSERT_TRUE(run.ended) << "the run did not end in time";
    EXPECT_EQ(run.completed, 1);
    ASSERT_EQ(run.modals.size(), 1u);
    EXPECT_TRUE(run.modals[0].answered);
    // Not every input can be repaired without a sample: the box says so, with the counts.
    // The undamaged HEIC is counted apart from the repairs.
    EXPECT_TRUE(run.modals[0].text.contains("Some photos could not be repaired."))
        << run.modals[0].text.toStdString();
    EXPECT_TRUE(run.modals[0].text.contains("Repaired: 3 of 6\nNo damage found: 1\nNeed Advance Repair: 1\nFailed: 1"))
        << run.modals[0].text.toStdString();
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), inputs.size());
    const QString work = gState.workFolderPath;
    ASSERT_TRUE(work.startsWith(base + "/work/")) << work.toStdString();

    for (int i : {0, 1, 3}) {
        QTreeWidgetItem* r = row(w.get(), i);
        SCOPED_TRACE(r->text(0).toStdString());
        EXPECT_EQ(r->text(4), "5");
        const QStringList kinds = childTexts(r, 1);
        EXPECT_TRUE(kinds.contains("Repaired")) << kinds.join(",").toStdString();
        EXPECT_TRUE(kinds.contains("Thumbnail")) << kinds.join(",").toStdString();
        QTreeWidgetItem* repaired = childOfKind(r, "Repaired");
        ASSERT_NE(repaired, nullptr);
        const QSize size = mainSizes.value(r->text(0));
        EXPECT_EQ(repaired->text(3), QString("%1x%2").arg(size.width()).arg(size.height()));  // width first
    }
    QTreeWidgetItem* failed = row(w.get(), 2);
    EXPECT_EQ(failed->text(4), "2");
    EXPECT_EQ(failed->childCount(), 0);
    auto* link = qobject_cast<CustomButton*>(w->resultsTree->itemWidget(failed, 1));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->text(), "Advance Repair");
    EXPECT_EQ(row(w.get(), 4)->text(4), "3");
    EXPECT_EQ(row(w.get(), 4)->childCount(), 0);
    // The HEIC row claims an output only when one exists.
    QTreeWidgetItem* heicRow = row(w.get(), 5);
    const QString heicStatus = heicRow->text(4);
    EXPECT_TRUE(heicStatus == "2" || heicStatus == "5") << heicStatus.toStdString();
    EXPECT_EQ(heicStatus == "5", heicRow->childCount() > 0);
    if (heicRow->childCount() > 0) {
        const QString out = work + "/HEIC_Repaired/" + heicRow->child(0)->text(0);
        const ToolResult info = runTool("heif-info", {out}, 60000);
        EXPECT_EQ(info.exitCode, 0) << out.toStdString() << "\n" << info.err.toStdString();
    }

    // Preview: a repaired photo shows as a picture; a HEIC output as "not supported".
    QTreeWidgetItem* scanOut = childOfKind(row(w.get(), 0), "Repaired");
    ASSERT_NE(scanOut, nullptr);
    clickItem(w->resultsTree, scanOut);
    ASSERT_TRUE(brimtest::waitFor([&] { return f.graphicsView->isVisible(); }, 5000));
    const auto items = f.graphicsView->scene()->items();
    ASSERT_EQ(items.size(), 1);
    EXPECT_FALSE(qgraphicsitem_cast<QGraphicsPixmapItem*>(items[0])->pixmap().isNull());
    if (heicRow->childCount() > 0) {
        clickItem(w->resultsTree, heicRow->child(0));
        EXPECT_TRUE(f.Preview_Label->isVisible());
        EXPECT_EQ(f.Preview_Label->pixmap(Qt::ReturnByValue).toImage(),
                  ui::picture(brimlow::placeholderPath(brimlow::Placeholder::NotSupported, 1.0f, ui::Lang::EN))
                      .toImage());
    }

    // Show Thumbnail off hides the thumbnail rows, on shows them again.
    QTreeWidgetItem* thumb = childOfKind(row(w.get(), 0), "Thumbnail");
    ASSERT_NE(thumb, nullptr);
    ASSERT_TRUE(f.ThumbChkbx->isChecked());
    f.ThumbChkbx->click();
    EXPECT_TRUE(thumb->isHidden());
    EXPECT_FALSE(scanOut->isHidden());
    f.ThumbChkbx->click();
    EXPECT_FALSE(thumb->isHidden());

    // Advance Repair on the failed row, with its own undamaged original as the sample.
    {
        picker.answer({sample});
        ModalAutoCloser closer(60000);
        brimtest::answerSampleDialogs(closer);
        closer.clickButton("OkBtn");  // the completion message of the sample job
        QSignalSpy done(&w->repairThread, &QRepairThread::ProcessCompleted);
        mousePress(link, QPoint(4, 4));
        mouseRelease(link, QPoint(4, 4));
        ASSERT_TRUE(brimtest::waitFor([&] { return done.count() == 1 && failed->text(4) == "5"; }, 60000))
            << "status " << failed->text(4).toStdString();
        ASSERT_TRUE(w->repairThread.wait(5000));
        brimtest::waitFor([&] { return closer.pending() == 0; }, 10000);
    }
    ASSERT_EQ(failed->childCount(), 1);
    EXPECT_EQ(failed->child(0)->text(1), "Repaired");
    EXPECT_EQ(failed->child(0)->text(3), "576x436");

    // Save into a folder of the user's.
    QStringList expected;
    for (QTreeWidgetItemIterator it(w->resultsTree); *it; ++it)
        if ((*it)->parent() && (*it)->checkState(0) == Qt::Checked && (*it)->text(0).endsWith(".jpg", Qt::CaseInsensitive))
            expected << (*it)->text(0);
    {
        picker.answer({dest});
        ModalAutoCloser closer(60000);
        closer.clickButton("OkBtn");
        QTest::mouseClick(f.SaveRepairBtn, Qt::LeftButton);
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_EQ(closer.seen()[0].objectName, "SavingFinishDlg");
    }
    const QString saved = dest + "/RepairedFiles";
    QStringList savedFiles;
    for (QDirIterator files(saved, {"*.jpg", "*.JPG", "*.jpeg"}, QDir::Files, QDirIterator::Subdirectories);
         files.hasNext();)
        savedFiles << files.next();
    EXPECT_EQ(savedFiles.size(), expected.size()) << savedFiles.join("\n").toStdString();
    EXPECT_FALSE(QDir(saved + "/Thumbnail Repaired").entryList(QDir::Files).isEmpty());
    for (const QString& file : savedFiles) {
        SCOPED_TRACE(file.toStdString());
        const ToolResult djpeg = runTool("djpeg", {"-outfile", "/dev/null", file}, 60000);
        EXPECT_EQ(djpeg.exitCode, 0) << djpeg.err.toStdString();
        const QImage image(file);
        EXPECT_FALSE(image.isNull());
        if (QFileInfo(file).path() == saved && mainSizes.contains(QFileInfo(file).fileName())) {
            EXPECT_EQ(image.size(), mainSizes.value(QFileInfo(file).fileName()));
        }
    }

    // Saving again into the same folder: Rename puts it beside the first.
    {
        f.checkBox1_2->click();  // tick everything again
        ASSERT_TRUE(f.SaveRepairBtn->isEnabled());
        picker.answer({dest});
        ModalAutoCloser closer(60000);
        closer.clickButton("RenameBtn").clickButton("OkBtn");
        QTest::mouseClick(f.SaveRepairBtn, Qt::LeftButton);
        ASSERT_EQ(closer.seen().size(), 2u);
        EXPECT_EQ(closer.seen()[1].objectName, "SavingFinishDlg");
    }
    const QString copy = dest + "/Copy(1)_RepairedFiles/RepairedFiles";
    EXPECT_TRUE(QFileInfo(copy).isDir()) << QDir(dest).entryList().join(",").toStdString();
    for (const QString& file : savedFiles) {
        const QString twin = copy + file.mid(saved.size());
        EXPECT_EQ(fileHash(twin), fileHash(file)) << twin.toStdString();
    }

    // Back with Yes, then close with Yes: nothing of the work is left.
    {
        ModalAutoCloser closer(10000);
        closer.clickButton("YesBtn");
        QTest::mouseClick(f.BackBtn, Qt::LeftButton);
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].answered);
    }
    EXPECT_TRUE(f.frame->isVisible());
    EXPECT_TRUE(QDir(work).entryList(QDir::Files).isEmpty()) << QDir(work).entryList().join(",").toStdString();
    {
        ModalAutoCloser closer(10000);
        closer.clickButton("YesBtn");
        QTest::mouseClick(f.CloseBtn, Qt::LeftButton);
        ASSERT_EQ(closer.seen().size(), 1u);
    }
    EXPECT_FALSE(w->isVisible());
    EXPECT_TRUE(!QFileInfo::exists(work) || QDir(work).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << tree(work).keys().join(",").toStdString();
    w.reset();
    platform::setWorkBase(scratchDir() + "/work");
    platform::setSettingsRoot(scratchDir() + "/settings");

    // The inputs and the sample are untouched, and nothing appeared outside the work
    // folder and the destination.
    const auto after = tree(base);
    EXPECT_EQ(without(after, {"/work", "/dest", "/settings"}), without(before, {"/work", "/dest", "/settings"}));
    for (const QString& name : after.keys())
        EXPECT_FALSE(name.startsWith("/dest/") && !name.startsWith("/dest/RepairedFiles") &&
                     !name.startsWith("/dest/Copy(1)_RepairedFiles"))
            << name.toStdString();
}
