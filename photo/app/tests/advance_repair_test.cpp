// Advance Repair from a results row: the two dialogs, the sample chosen, and the sample
// jobs on the repair worker rebuilding real camera photos whose header was wiped.
#include "tests/support/hang_guard.h"
#include "photo/app/batch_rows.h"
#include "photo/app/tests/wait_for.h"
#include "photo/app/tests/window_fixture.h"
#include "tests/support/heic_state.h"
#include "photo/state/global_state.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "tests/support/damage.h"
#include "tests/support/gui_harness.h"
#include "tests/support/media.h"
#include "tests/support/scripted_file_picker.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"

#include <QApplication>
#include <QCheckBox>
#include <QTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>
#include <QTreeWidgetItem>
#include <functional>
#include <gtest/gtest.h>

using namespace testsupport;

namespace {

constexpr int kDeadlineMs = 20000;

bool waitFor(const std::function<bool()>& pred, int ms = testsupport::kHangGuardMs) { return brimtest::waitFor(pred, ms); }

int lastScanMarker(const QByteArray& b) { return b.lastIndexOf(QByteArray("\xFF\xDA", 2)); }

// A copy whose header (everything before the last scan) is zeroed: only a sample rebuilds it.
QString headerZeroedCopy(const QString& src, const QString& path) {
    QDir().mkpath(QFileInfo(path).path());
    EXPECT_TRUE(copyFile(src, path));
    EXPECT_TRUE(zeroRange(path, 0, lastScanMarker(readAll(path))));
    return path;
}

// Answers a dialog once its modal loop runs. The sample dialog follows the introduction,
// so both are answered from one chain.
void later(QWidget* dialog, std::function<void(QWidget*)> answer) { answerWhenModal(dialog, std::move(answer)); }

void clickLater(QWidget* dialog, const char* button) {
    later(dialog, [button](QWidget* w) { w->findChild<QPushButton*>(button)->click(); });
}

bool samePixels(const QImage& a, const QImage& b) {
    return !a.isNull() && a.size() == b.size() &&
           a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32);
}

const char* const kCanon = "camera-jpeg/canon-digital-ixus.jpg";
const char* const kSamsung = "camera-jpeg/samsung-gt-i9000-galaxy-s.jpg";

class WindowAdvanceRepair : public ::testing::Test {
protected:
    void SetUp() override {
        window = brimtest::makeWindow();
        gState.workFolderPath = scratchDir() + "/RepairedFiles";
        ASSERT_TRUE(QDir().mkpath(gState.workFolderPath));
        gState.stopRequested = 1;  // the request must clear it
        gState.jpegSampleMode = 0;
        gState.heicSampleMode = 0;
        gState.applySampleToAll = 0;
        gState.helpTopicAdvancedRepair = 0;
        in = scratchDir();
    }
    void TearDown() override {
        window.reset();
        gState.jpegSampleMode = 0;
        gState.heicSampleMode = 0;
    }
    // A results row as a run leaves it: name, path, status, id and its link button.
    QTreeWidgetItem* row(const QString& path, int status) {
        const int id = 10000 + window->resultsTree->topLevelItemCount();
        auto* item = new QTreeWidgetItem(window->resultsTree);
        item->setText(0, QFileInfo(path).fileName());
        item->setText(2, path);
        item->setText(4, QString::number(status));
        item->setText(5, QString::number(id));
        item->setText(6, "1");
        item->setCheckState(0, Qt::Checked);
        auto* button = new CustomButton(window->resultsTree);
        button->ID = unsigned(id);
        window->resultsTree->setItemWidget(item, 1, button);
        window->rowButtons.append(button);
        QObject::connect(button, &CustomButton::MousePressed, window.get(), &BrowseRepairDlg::OnClickAddReference);
        return item;
    }
    static int idOf(QTreeWidgetItem* item) { return item->text(5).toInt(); }
    static int status(QTreeWidgetItem* item) { return item->text(4).toInt(); }

    // Answers the introduction with Next and the sample dialog with a chosen sample (and
    // the apply-to-all box), then Repair; the job's end is awaited.
    void requestWithSample(QTreeWidgetItem* item, const QString& sample, bool applyToAll, QString* explanation) {
        picker.answer({sample});
        ModalAutoCloser closer(kDeadlineMs);
        closer.act([&](QWidget* w) {
            if (explanation)
                *explanation = w->findChild<QLabel*>("label")->text();
            // Next, then the sample dialog once it runs.
            later(w, [applyToAll](QWidget* intro) {
                intro->findChild<QPushButton*>("NextBtn")->click();
                later(gState.referenceFileDlg, [applyToAll](QWidget* w) {
                    w->findChild<QPushButton*>("RefBrowse_Btn")->click();
                    EXPECT_TRUE(w->findChild<QPushButton*>("RefRepairBtn")->isEnabled());
                    if (applyToAll)
                        w->findChild<QCheckBox*>("refe_CheckBox")->click();
                    w->findChild<QPushButton*>("RefRepairBtn")->click();
                });
            });
        });
        // A shown window ends the job with its message, answered with OK.
        const bool shown = window->isVisible();
        if (shown)
            closer.clickButton("OkBtn");
        QSignalSpy done(&window->repairThread, &QRepairThread::ProcessCompleted);
        QSignalSpy aborted(&window->repairThread, &QRepairThread::AbortProcess);
        QSignalSpy completion(window.get(), &BrowseRepairDlg::CompletionMsgBox);
        // Any mouse button on the link starts the request.
        auto* link = qobject_cast<CustomButton*>(window->resultsTree->itemWidget(item, 1));
        ASSERT_NE(link, nullptr);
        mousePress(link, QPoint(2, 2), Qt::RightButton);
        EXPECT_EQ(closer.pending(), shown ? 1 : 0) << "a dialog did not show";
        ASSERT_TRUE(waitFor([&] { return done.count() + aborted.count() == 1; })) << "the sample job never ended";
        QCoreApplication::processEvents();
        EXPECT_EQ(completion.count(), 1);
        EXPECT_TRUE(waitFor([&] { return closer.pending() == 0 && !QApplication::activeModalWidget(); }));
        modals = closer.seen();
    }
    std::vector<ModalSeen> modals;

    std::unique_ptr<BrowseRepairDlg> window;
    QString in;
    ScriptedFilePicker picker;
};

}  // namespace

// Two failed rows share a name; the second one's link is pressed: its own file is rebuilt.
TEST_F(WindowAdvanceRepair, OneTargetIsThePressedRowAndComesBackRepaired) {
    const QString sample = fixture(kSamsung);
    ASSERT_FALSE(sample.isEmpty()) << kSamsung;
    const QByteArray sampleHash = fileHash(sample);
    QTreeWidgetItem* first = row(headerZeroedCopy(fixture(kCanon), in + "/a/IMG.Jpg"), 2);
    QTreeWidgetItem* second = row(headerZeroedCopy(sample, in + "/b/IMG.Jpg"), 2);
    QString explanation;
    QSignalSpy progress(window.get(), &BrowseRepairDlg::ShowProgressLabel);
    requestWithSample(second, sample, false, &explanation);

    EXPECT_TRUE(explanation.contains("severely damaged JPEG")) << explanation.toStdString();
    EXPECT_EQ(gState.stopRequested, 0);
    EXPECT_EQ(gState.helpTopicAdvancedRepair, 1);
    EXPECT_EQ(gState.advanceRepairRowId, idOf(second));
    EXPECT_EQ(status(first), 2);
    EXPECT_EQ(first->childCount(), 0);
    ASSERT_TRUE(waitFor([&] { return status(second) == 5; })) << "status " << status(second);
    ASSERT_EQ(second->childCount(), 1);
    QTreeWidgetItem* child = second->child(0);
    EXPECT_EQ(child->text(0), "IMG.Jpg");
    EXPECT_EQ(child->text(1), "Repaired");
    EXPECT_EQ(child->text(4), "4");
    EXPECT_EQ(child->checkState(0), Qt::Checked);
    const QImage rebuilt(gState.workFolderPath + "/IMG.Jpg");
    EXPECT_TRUE(samePixels(rebuilt, QImage(sample))) << "the other row's file was rebuilt";
    EXPECT_EQ(child->text(3), QString("%1x%2").arg(rebuilt.width()).arg(rebuilt.height()));
    EXPECT_FALSE(second->data(0, Qt::CheckStateRole).isValid()) << "the row's tick moves to its result";
    EXPECT_EQ(fileHash(sample), sampleHash);
    ASSERT_EQ(progress.count(), 1);
    EXPECT_EQ(progress[0][0].toString(), "Repairing file 1 of 1");
    EXPECT_EQ(progress[0][1].toString(), "100 %");
    EXPECT_TRUE(window->sampleRepairSucceeded);
}

// A photo cut short, its header whole: the sample repair keeps its whole rows, as the plain
// repair does, and the row says that rows were lost.
TEST_F(WindowAdvanceRepair, ACutPhotoComesBackPartlyRepairedWithItsLostRows) {
    const QString sample = fixture(kCanon);
    ASSERT_FALSE(sample.isEmpty()) << kCanon;
    const QString cut = in + "/cut/IMG.jpg";
    QDir().mkpath(QFileInfo(cut).path());
    const QByteArray whole = readAll(sample);
    ASSERT_TRUE(writeAll(cut, whole.left(whole.size() * 7 / 10)));
    QTreeWidgetItem* item = row(cut, 2);
    requestWithSample(item, sample, false, nullptr);

    ASSERT_TRUE(waitFor([&] { return status(item) == 5; })) << "status " << status(item);
    ASSERT_EQ(item->childCount(), 1);
    QTreeWidgetItem* child = item->child(0);
    EXPECT_EQ(child->text(1), "Partly repaired");
    const int lost = gState.rowsLost.value("IMG.jpg");
    EXPECT_GT(lost, 0);
    EXPECT_EQ(child->toolTip(1), QString("%1 rows of the photo could not be recovered.").arg(lost));
    EXPECT_FALSE(child->icon(1).isNull());
    // The run's summary counts it as the row says.
    const BrowseRepairDlg::RunCounts counts = BrowseRepairDlg::countRows(window->resultsTree);
    EXPECT_EQ(counts.partly, 1);
    EXPECT_EQ(counts.repaired, 0);
}

// Apply to all: every failed JPEG row, whatever its failed status; others keep theirs.
TEST_F(WindowAdvanceRepair, ApplyToAllRebuildsEveryFailedJpegOnly) {
    const QString sample = fixture(kCanon);
    ASSERT_FALSE(sample.isEmpty()) << kCanon;
    QTreeWidgetItem* rows[] = {row(headerZeroedCopy(sample, in + "/one.jpg"), 2),
                               row(headerZeroedCopy(sample, in + "/two.JPEG"), 7),
                               row(headerZeroedCopy(sample, in + "/three.jpg"), 6)};
    QTreeWidgetItem* repaired = row(in + "/done.jpg", 5);
    QTreeWidgetItem* heic = row(in + "/phone.heic", 2);
    QSignalSpy progress(window.get(), &BrowseRepairDlg::ShowProgressLabel);
    QSignalSpy steps(window.get(), &BrowseRepairDlg::SetOverAllProgressOne);
    requestWithSample(rows[1], sample, true, nullptr);

    ASSERT_TRUE(waitFor([&] { return status(rows[2]) == 5; }));
    for (QTreeWidgetItem* r : rows) {
        EXPECT_EQ(status(r), 5) << r->text(0).toStdString();
        EXPECT_EQ(r->childCount(), 1);
    }
    EXPECT_EQ(status(repaired), 5);
    EXPECT_EQ(status(heic), 2) << "a HEIC needs a HEIC sample";
    EXPECT_EQ(heic->childCount(), 0);
    ASSERT_EQ(progress.count(), 3);
    const char* percents[] = {"33 %", "66 %", "100 %"};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(progress[k][0].toString(), QString("Repairing file %1 of 3").arg(k + 1));
        EXPECT_EQ(progress[k][1].toString(), percents[k]);
        EXPECT_EQ(steps[k][0].toUInt(), unsigned(k + 1));
    }
}

// A sample that cannot rebuild, or whose tables would wash the photo out or blow it out
// (another camera's, of another quality): the row stays tried (7) with its link and gets
// no child, and the sample is said not to have helped.
TEST_F(WindowAdvanceRepair, FailedRebuildLeavesTheRowTriedWithoutProgress) {
    window->show();
    const QString notAPhoto = in + "/sample.jpg";
    ASSERT_TRUE(writeAll(notAPhoto, QByteArray(4096, 'x')));
    // The values of every quantization table before the photo's scan zeroed, their
    // segments and ids kept.
    const QString tablesLost = in + "/tables/IMG.jpg";
    {
        QDir().mkpath(QFileInfo(tablesLost).path());
        QByteArray b = readAll(fixture(kCanon));
        for (int at = b.indexOf("\xFF\xDB"); at > 0 && at < lastScanMarker(b); at = b.indexOf("\xFF\xDB", at + 2))
            for (int t = at + 4; t + 65 <= at + 2 + (uint8_t(b[at + 2]) << 8 | uint8_t(b[at + 3])); t += 65)
                b.replace(t + 1, 64, QByteArray(64, '\0'));
        ASSERT_TRUE(writeAll(tablesLost, b));
    }
    const QString tablesNote = "The sample was not used: with its tables the photo does not read as one whole picture.";
    const struct {
        const char* what;
        QString damaged;
        QString sample;
        QString why;  // the row's tool tip
    } cases[] = {
        {"no photo", headerZeroedCopy(fixture(kCanon), in + "/IMG.jpg"), notAPhoto, ""},
        {"another camera's coarser tables", tablesLost, fixture("camera-jpeg/fujifilm-ds-7-2.jpg"), tablesNote},
        {"another picture size", headerZeroedCopy(media("wide_photo.jpg"), in + "/wide/IMG.jpg"),
         media("tall_sample.jpg"), "The sample was not used: its picture size is not this photo's."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTreeWidgetItem* item = row(c.damaged, 2);
        QSignalSpy progress(window.get(), &BrowseRepairDlg::ShowProgressLabel);
        requestWithSample(item, c.sample, false, nullptr);
        EXPECT_TRUE(waitFor([&] { return status(item) == 7; }));
        EXPECT_EQ(item->toolTip(0), c.why);
        EXPECT_EQ(window->resultsTree->itemWidget(item, 1)->toolTip(), c.why);
        EXPECT_EQ(item->childCount(), 0);
        EXPECT_EQ(progress.count(), 0);
        EXPECT_FALSE(window->sampleRepairSucceeded);
        EXPECT_EQ(window->form().label->text().toStdString(), "The sample file did not help.");
    }
}

// A photo whose file ends inside the colour profile that fills most of its header (a CMYK
// file's, in many chunks), before any byte of its scan, given its own original as the
// sample: no sample can help, so the row says the photo's data is gone, loses its link and
// ends as nothing made, and the message does not send the user after another sample.
TEST_F(WindowAdvanceRepair, APhotoWithNoScanLeftIsNotSentForAnotherSample) {
    window->show();
    const QByteArray photo = readAll(fixture(kSamsung));
    ASSERT_FALSE(photo.isEmpty()) << "missing " << kSamsung;
    int tables = 2;  // the photo's own tables, past its Exif and the thumbnail there
    while (tables + 4 < photo.size() && uint8_t(photo[tables + 1]) != 0xDB)
        tables += 2 + (uint8_t(photo[tables + 2]) << 8 | uint8_t(photo[tables + 3]));
    QByteArray profile;
    for (int k = 1; k <= 8; ++k) {
        QByteArray seg("\xFF\xE2\xFD\xEA" "ICC_PROFILE", 15);
        seg += '\0';
        seg += char(k);
        seg += char(8);
        seg += QByteArray(65000 - 14, char('a' + k));
        profile += seg;
    }
    const QByteArray file = photo.left(tables) + profile + photo.mid(tables);
    const QString cut = in + "/cut/IMG.jpg";
    QDir().mkpath(QFileInfo(cut).path());
    ASSERT_TRUE(writeAll(cut, file.left(tables + profile.size() * 85 / 100)));
    QTreeWidgetItem* item = row(cut, 2);
    requestWithSample(item, fixture(kSamsung), false, nullptr);
    EXPECT_TRUE(waitFor([&] { return status(item) == 3; })) << status(item);
    EXPECT_EQ(item->toolTip(0), brimlow::noScanReason());
    EXPECT_EQ(item->childCount(), 0);
    auto* link = qobject_cast<CustomButton*>(window->resultsTree->itemWidget(item, 1));
    ASSERT_NE(link, nullptr);
    EXPECT_FALSE(link->isEnabled() && link->text() == "Advance Repair") << "Advance Repair still offered";
    EXPECT_NE(window->form().label->text().toStdString(), "The sample file did not help.");
    EXPECT_FALSE(QFileInfo::exists(gState.workFolderPath + "/IMG.jpg"));
}

// A JPEG request given up after Browse leaves no JPEG job behind: the next, a HEIC
// request, runs the HEIC job, and a HEIC rebuild that writes nothing changes no row.
TEST_F(WindowAdvanceRepair, GivenUpJpegRequestThenHeicJobThatFails) {
    window->show();
    QTreeWidgetItem* jpeg = row(headerZeroedCopy(fixture(kCanon), in + "/IMG.jpg"), 2);
    const QString brokenHeic = in + "/phone.HEIC";
    ASSERT_TRUE(writeAll(brokenHeic, QByteArray(2048, '\0')));
    QTreeWidgetItem* heic = row(brokenHeic, 2);

    picker.answer({fixture(kCanon)});
    {
        ModalAutoCloser closer(kDeadlineMs);
        closer.act([](QWidget* w) {
            later(w, [](QWidget* intro) {
                intro->findChild<QPushButton*>("NextBtn")->click();
                later(gState.referenceFileDlg, [](QWidget* w) {
                    w->findChild<QPushButton*>("RefBrowse_Btn")->click();
                    w->findChild<QPushButton*>("cancle")->click();
                });
            });
        });
        window->OnClickAddReference(unsigned(idOf(jpeg)));
        EXPECT_EQ(closer.pending(), 0);
    }
    EXPECT_EQ(gState.jpegSampleMode, 0);
    EXPECT_EQ(gState.helpTopicAdvancedRepair, 1) << "cancel in the sample dialog keeps the topic";

    const QString heicSample = in + "/sample.heic";
    ASSERT_TRUE(writeAll(heicSample, QByteArray(2048, '\0')));
    QString explanation;
    QSignalSpy bar(window.get(), &BrowseRepairDlg::SetProgressBarValue);
    requestWithSample(heic, heicSample, false, &explanation);
    EXPECT_TRUE(explanation.contains("sample HEIC image of the same format. The sample")) << explanation.toStdString();
    EXPECT_EQ(bar.count(), 0) << "the JPEG job ran";
    QTest::qWait(50);
    EXPECT_EQ(status(heic), 2);
    EXPECT_EQ(heic->childCount(), 0);
    EXPECT_EQ(status(jpeg), 2);
    // Said as it is: the sample did not help, nothing was completed.
    EXPECT_EQ(window->form().label->text().toStdString(), "The sample file did not help.");
    ASSERT_FALSE(modals.empty());
    EXPECT_TRUE(modals.back().text.contains("No repaired photo could be made with this sample file."))
        << modals.back().text.toStdString();
}

TEST_F(WindowAdvanceRepair, OtherSuffixGetsNoExplanationAndCancelClearsTheTopic) {
    QTreeWidgetItem* item = row(in + "/scan.png", 2);
    gState.helpTopicAdvancedRepair = 1;
    ModalAutoCloser closer(kDeadlineMs);
    QString explanation;
    closer.act([&](QWidget* w) {
        explanation = w->findChild<QLabel*>("label")->text();
        clickLater(w, "cancle");
    });
    window->OnClickAddReference(unsigned(idOf(item)));
    EXPECT_EQ(closer.pending(), 0);
    EXPECT_FALSE(explanation.contains("Advance Repair")) << explanation.toStdString();
    EXPECT_EQ(gState.helpTopicAdvancedRepair, 0);
}

// Stop seen after the first file's progress: the job ends there and still reports completion.
TEST_F(WindowAdvanceRepair, StopEndsTheJobAtTheNextCheck) {
    const QString sample = fixture(kCanon);
    QTreeWidgetItem* rows[] = {row(headerZeroedCopy(sample, in + "/one.jpg"), 2),
                               row(headerZeroedCopy(sample, in + "/two.jpg"), 2)};
    QSignalSpy aborted(&window->repairThread, &QRepairThread::AbortProcess);
    QSignalSpy progress(window.get(), &BrowseRepairDlg::ShowProgressLabel);
    // Pressed on the worker, the moment the first progress text goes out.
    QObject::connect(window.get(), &BrowseRepairDlg::ShowProgressLabel, window.get(),
                     [] { gState.stopRequested = 1; }, Qt::DirectConnection);
    requestWithSample(rows[0], sample, true, nullptr);
    EXPECT_EQ(aborted.count(), 1);
    EXPECT_EQ(progress.count(), 1);
    QTest::qWait(50);
    // Tried (7), then the abort hands every tried or failed row back to waiting (6).
    EXPECT_EQ(status(rows[0]), 6);
    EXPECT_EQ(rows[0]->childCount(), 0);
    EXPECT_EQ(status(rows[1]), 6) << "never reached";
    gState.stopRequested = 0;
}

// A phone HEIC whose header boxes were wiped, rebuilt from the undamaged original; cut
// short too, it keeps its top rows and says so.
TEST_F(WindowAdvanceRepair, HeicRowIsRebuiltWithItsLayoutAndGetsItsChild) {
  for (const bool cut : {false, true}) {
    SCOPED_TRACE(cut ? "cut short" : "whole");
    heictest::resetHeicState();
    const QString original = heictest::phoneFile(heictest::kIphone8);
    const QString damaged = in + (cut ? "/IMG_0043.HEIC" : "/IMG_0042.HEIC");
    ASSERT_TRUE(copyFile(original, damaged));
    if (cut) {
        ASSERT_TRUE(QFile::resize(damaged, QFileInfo(original).size() * 9 / 10));
    }
    const BoxSpan boxes[] = {findTopLevelBox(damaged, "ftyp"), findTopLevelBox(damaged, "meta")};
    for (const BoxSpan& span : boxes) {
        ASSERT_GE(span.offset, 0);
        ASSERT_TRUE(zeroRange(damaged, span.offset, span.size));
    }
    const QByteArray originalHash = fileHash(original);
    QTreeWidgetItem* item = row(damaged, 2);
    QString explanation;
    requestWithSample(item, original, false, &explanation);
    // A cut file's tiles name no layout.
    if (!cut) {
        EXPECT_TRUE(explanation.contains("sample HEIC image ('standard photo') of the same format. The sample"))
            << explanation.toStdString();
    }
    ASSERT_TRUE(waitFor([&] { return status(item) == 5; })) << "status " << status(item);
    ASSERT_EQ(item->childCount(), 1);
    EXPECT_EQ(item->child(0)->text(0), QFileInfo(damaged).fileName());
    EXPECT_EQ(item->child(0)->text(1), cut ? "Partly repaired" : "Repaired");
    EXPECT_EQ(item->child(0)->icon(1).isNull(), !cut) << "the warning mark";
    EXPECT_EQ(item->child(0)->text(4), "4");
    EXPECT_EQ(item->child(0)->checkState(0), Qt::Checked);
    EXPECT_GT(QFileInfo(gState.workFolderPath + "/HEIC_Repaired/" + QFileInfo(damaged).fileName()).size(), 0);
    EXPECT_EQ(fileHash(original), originalHash);
    heictest::resetHeicState();
  }
  // The run's summary counts the cut one as partly repaired.
  const BrowseRepairDlg::RunCounts counts = BrowseRepairDlg::countRows(window->resultsTree);
  EXPECT_EQ(counts.repaired, 1);
  EXPECT_EQ(counts.partly, 1);
}

// A phone that stores its portrait photos turned (irot 270), cut at 70 %: the rows of tiles
// the cut took are the right-hand side of the photo as it is shown, and its note counts
// them as columns.
TEST_F(WindowAdvanceRepair, HeicShownTurnedCountsTheColumnsItLost) {
    window->show();
    heictest::resetHeicState();
    const QString original = heictest::phoneFile(heictest::kMdatFirst);
    const QString damaged = in + "/20200101_120000.heic";
    ASSERT_TRUE(copyFile(original, damaged));
    ASSERT_TRUE(QFile::resize(damaged, QFileInfo(original).size() * 7 / 10));
    QTreeWidgetItem* item = row(damaged, 2);
    requestWithSample(item, original, false, nullptr);
    ASSERT_TRUE(waitFor([&] { return status(item) == 5; })) << "status " << status(item);
    ASSERT_EQ(item->childCount(), 1);
    EXPECT_EQ(item->child(0)->text(1), "Partly repaired");
    const QStringList shown = item->child(0)->text(3).split('x');
    ASSERT_EQ(shown.size(), 2);
    EXPECT_EQ(shown[1], "4032") << "shown turned: every row of the photo is there";
    const int width = shown[0].toInt();
    EXPECT_EQ(width % 512, 0);
    ASSERT_GT(width, 0);
    ASSERT_LT(width, 3024);
    EXPECT_EQ(item->child(0)->toolTip(1), QString("%1 columns of the photo could not be recovered.").arg(3024 - width));
    heictest::resetHeicState();
}

// A sample of the same phone held the other way (its irot turns the picture a quarter)
// would save the photo sideways, also where the photo's Exif block keeps no Orientation
// tag: the row is not repaired, nothing is left behind, and the message says the sample
// did not help.
TEST_F(WindowAdvanceRepair, HeicSampleHeldTheOtherWayIsRefused) {
    window->show();
    heictest::resetHeicState();
    const QString original = heictest::phoneFile(heictest::kIphone8);
    QByteArray turned = readAll(original);
    const int irot = turned.indexOf("irot");
    ASSERT_GT(irot, 0);
    turned[irot + 4] = char(3);
    const QString sample = in + "/upright.heic";
    ASSERT_TRUE(writeAll(sample, turned));
    // The photo's Exif block without its Orientation tag (its number changed): the block
    // then says the picture shows as stored.
    QByteArray photo = readAll(original);
    const int tiff = photo.indexOf(QByteArray("Exif\0\0MM\0*", 10));
    const int tag = photo.indexOf(QByteArray("\x01\x12\0\x03\0\0\0\x01", 8), tiff);
    ASSERT_GT(tiff, 0);
    ASSERT_GT(tag, tiff);
    photo[tag] = char(0x99);
    const QString damaged = in + "/IMG_0045.HEIC";
    ASSERT_TRUE(writeAll(damaged, photo));
    const BoxSpan boxes[] = {findTopLevelBox(damaged, "ftyp"), findTopLevelBox(damaged, "meta")};
    for (const BoxSpan& span : boxes) {
        ASSERT_GE(span.offset, 0);
        ASSERT_TRUE(zeroRange(damaged, span.offset, span.size));
    }
    QTreeWidgetItem* item = row(damaged, 2);
    requestWithSample(item, sample, false, nullptr);
    QTest::qWait(50);
    EXPECT_NE(status(item), 5);
    EXPECT_EQ(item->childCount(), 0);
    EXPECT_TRUE(QDir(gState.workFolderPath + "/HEIC_Repaired").entryList(QDir::Files).isEmpty());
    ASSERT_FALSE(modals.empty());
    EXPECT_TRUE(modals.back().text.contains("No repaired photo could be made with this sample file."))
        << modals.back().text.toStdString();
    heictest::resetHeicState();
}
