// The results page: switching to it, previewing outputs, the thumbnail toggle, the
// select-all box, Back and the completion message.
#include "tests/support/hang_guard.h"
#include "photo/app/batch_rows.h"
#include "photo/app/tests/batch_fixture.h"
#include "photo/ui/message_dialog.h"
#include "platform/work_base.h"
#include "tests/support/run_tool.h"
#include "ui/pictures.h"
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"

#include <QCheckBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QLabel>
#include <QPainter>
#include <QScrollBar>

using namespace brimtest;

namespace {

// A picture of w x h written the way a repair leaves one, in the work folder.
QString writeOutput(const QString& relative, int w, int h) {
    // Callers set gState.workFolderPath first, since the picture is placed under it. The relative
    // name may hold a folder, as "Thumbnail Repaired/x_[T1].jpg" does, and QImage::save makes no
    // folders, so mkpath has to run before it.
    const QString path = gState.workFolderPath + "/" + relative;
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    // The yellow quarter marks the stored top-left corner (200x150 of a 400x300 picture), so a
    // test can tell which way round the picture is shown. The temporary painter is gone by the end
    // of this statement, before save reads the image.
    QPainter(&image).fillRect(0, 0, w / 2, h / 2, Qt::yellow);
    // EXPECT rather than ASSERT, because a gtest ASSERT cannot be used in a function that returns
    // a value.
    EXPECT_TRUE(image.save(path, "JPEG"));
    return path;
}

// A results row as a finished run leaves it: status, and output children {name, status, resolution}.
struct Child {
    const char* name;
    const char* status;
    const char* resolution;
};
// Builds the row straight into the window's results tree, which owns it. Rows carry name, path,
// status, id and a "1" in columns 0, 2, 4, 5 and 6; children carry name, resolution and status in
// 0, 3 and 4.
QTreeWidgetItem* addRow(BrowseRepairDlg* w, const QString& name, const QString& status,
                        std::initializer_list<Child> children = {}) {
    auto* r = new QTreeWidgetItem(w->resultsTree);
    r->setText(0, name);
    r->setText(2, "/photos/" + name);
    r->setText(4, status);
    // The constructor above has already added the row to the tree, so the count is one ahead: the
    // first row gets 10000, the second 10001.
    r->setText(5, QString::number(10000 + w->resultsTree->topLevelItemCount() - 1));
    r->setText(6, "1");
    auto* b = new CustomButton(w->resultsTree);
    // The button carries the same number as column 5, which ties it to its row. It is appended as
    // its row is made, so rowButtons[i] belongs to row i, and the completion test relies on that.
    b->ID = r->text(5).toUInt();
    w->resultsTree->setItemWidget(r, 1, b);
    w->rowButtons.append(b);
    for (const Child& c : children) {
        auto* k = new QTreeWidgetItem(r);
        k->setText(0, c.name);
        k->setText(3, c.resolution);
        k->setText(4, c.status);
        // Outputs start out ticked, while the row itself gets no check state here and so has no
        // box.
        k->setCheckState(0, Qt::Checked);
    }
    return r;
}

// Sets the global folder that writeOutput builds its paths on. It returns void because ASSERT
// needs that, and a failed ASSERT leaves this helper, not the test that called it.
void useWorkFolder() {
    gState.workFolderName = "RepairedFiles";
    gState.workFolderPath = platform::workFolder("RepairedFiles");
    ASSERT_FALSE(gState.workFolderPath.isEmpty());
}

// A label without a picture gives an invalid QSize, for which isEmpty() is true, so callers need
// no separate null check.
QSize labelPictureSize(QLabel* l) {
    const QPixmap shown = l->pixmap(Qt::ReturnByValue);
    return shown.isNull() ? QSize() : shown.size();
}

}  // namespace

TEST(ResultsPlaceholders, NamesFollowScaleLanguageAndFamily) {
    using brimlow::Placeholder;
    // The table pins the irregular parts of the rule: 1.25 ends the not-supported name in 125
    // while 1.5 and 2.0 end it in 100, 2.0 shares the 144-DPI folder with 1.5, and Korean has a
    // folder of its own. A scale of 0.75 or no language gives an empty path.
    struct Case {
        Placeholder family;
        float scale;
        ui::Lang lang;
        const char* path;
    } cases[] = {
        {Placeholder::NoPreview, 1.0f, ui::Lang::EN, ":/images/96-DPI/previewen.png"},
        {Placeholder::NotSupported, 1.25f, ui::Lang::EN, ":/images/120-DPI/notSupporteden125.png"},
        {Placeholder::NotSupported, 1.5f, ui::Lang::JA, ":/images/144-DPI/notSupportedja100.png"},
        {Placeholder::NotSupported, 2.0f, ui::Lang::KO, ":/images/Korean/144-DPI/notSupportedko100.png"},
        {Placeholder::ClickToPreview, 1.0f, ui::Lang::DU, ":/images/96-DPI/preview1du.png"},
        {Placeholder::NoPreview, 0.75f, ui::Lang::EN, ""},
        {Placeholder::NoPreview, 1.0f, ui::Lang::None, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(brimlow::placeholderPath(c.family, c.scale, c.lang), c.path) << c.path;
    // Every name the rule can give is a picture we ship.
    for (ui::Lang lang : {ui::Lang::EN, ui::Lang::DE, ui::Lang::FR, ui::Lang::IT, ui::Lang::ES, ui::Lang::JA,
                          ui::Lang::CN, ui::Lang::KO, ui::Lang::DU, ui::Lang::BR, ui::Lang::HI})
        for (float scale : {1.0f, 1.25f, 1.5f})
            for (Placeholder f : {Placeholder::NoPreview, Placeholder::NotSupported, Placeholder::ClickToPreview}) {
                // Eleven languages, three scales and three families make 99 names. The paths begin
                // with ":/", so they are looked up among the Qt resources linked into the test,
                // and an empty path would fail here too.
                const QString path = brimlow::placeholderPath(f, scale, lang);
                EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
            }
}

TEST(ResultsPage, ClickPreviewsOutputsFromTheirFolders) {
    auto w = makeWindow();
    w->show();
    auto& f = w->form();
    useWorkFolder();
    // The small picture fits the 420x310 preview as it is; the wide and tall ones each pass the
    // box on both sides and have to be scaled down.
    writeOutput("small.jpg", 400, 300);
    writeOutput("wide.jpg", 4000, 1000);
    writeOutput("tall.jpg", 1000, 4000);
    // The row lists this output by its bare name, so the preview has to find the folder by itself.
    writeOutput("Thumbnail Repaired/x_[T1].jpg", 160, 120);
    QTreeWidgetItem* jpeg = addRow(w.get(), "x.jpg", "5",
                                   {{"small.jpg", "4", "400x300"}, {"wide.jpg", "4", "4000x1000"},
                                    {"x_[T1].jpg", "4", "160x120"}, {"tall.jpg", "4", "1000x4000"}});
    // No file is written for h.heic: the expected answer is the not-supported picture, not a
    // decoded one.
    QTreeWidgetItem* heic = addRow(w.get(), "h.heic", "5", {{"h.heic", "4", ""}});
    // The pages are swapped by hand because no run takes place. isVisible() is true only when the
    // parents are shown as well, so the results page has to be up before the checks below.
    f.frame->hide();
    f.frame2->show();

    // Anything but exactly one item in the scene gives an invalid size, which matches no expected
    // size. A picture left over from the previous preview therefore fails the check.
    auto pixmapSize = [&] {
        const auto items = f.graphicsView->scene()->items();
        return items.size() == 1 ? qgraphicsitem_cast<QGraphicsPixmapItem*>(items[0])->pixmap().size() : QSize();
    };
    // Emitting the signal stands in for the mouse click. The checks follow without a wait, so the
    // preview has to be in place when emit returns.
    emit w->resultsTree->itemClicked(jpeg->child(0), 0);
    EXPECT_TRUE(f.Preview_Label->isHidden());
    EXPECT_TRUE(f.graphicsView->isVisible());
    EXPECT_EQ(f.graphicsView->size(), QSize(420, 310));
    EXPECT_EQ(pixmapSize(), QSize(400, 300));
    // Kept for its address alone: the next preview must come in another scene, and this pointer is
    // not followed afterwards.
    QGraphicsScene* first = f.graphicsView->scene();

    // Wide and tall photos keep their shape in the box: scaled alike both ways, the whole
    // picture in view, and as large as the box lets it be one way.
    const QRect box = f.graphicsView->viewport()->rect();
    // Gives the picture's place in viewport pixels, after the view's scaling and scrolling.
    // mapFromScene turns a rectangle into a polygon, hence the outer boundingRect.
    auto shownRect = [&] {
        return f.graphicsView->mapFromScene(f.graphicsView->scene()->itemsBoundingRect()).boundingRect();
    };
    emit w->resultsTree->itemClicked(jpeg->child(1), 0);
    // The width decides: 420/4000 is 0.105 and 310/1000 is 0.31, and the smaller factor gives
    // 420x105.
    EXPECT_EQ(pixmapSize(), QSize(420, 105));
    EXPECT_NE(f.graphicsView->scene(), first);
    // The portrait photo comes last on purpose, since the check after the loop measures whatever
    // preview is still showing.
    for (QTreeWidgetItem* photo : {jpeg->child(1), jpeg->child(3)}) {
        emit w->resultsTree->itemClicked(photo, 0);
        SCOPED_TRACE(photo->text(0).toStdString());
        const QTransform t = f.graphicsView->transform();
        // m11 and m22 are the horizontal and vertical scale factors; if they differed by more than
        // one percent the photo would look stretched.
        EXPECT_NEAR(t.m11(), t.m22(), 0.01 * t.m11());
        const QRect shown = shownRect();
        // The two pixels on each side allow for rounding when scene coordinates become whole
        // pixels.
        EXPECT_TRUE(box.adjusted(-2, -2, 2, 2).contains(shown)) << shown.width() << "x" << shown.height();
        // One matching side is enough, because a photo of another shape than the box can fill it
        // one way only.
        EXPECT_TRUE(std::abs(shown.width() - box.width()) <= 3 || std::abs(shown.height() - box.height()) <= 3)
            << shown.width() << "x" << shown.height();
    }
    // The portrait one stands upright: taller than wide, as the photo is.
    const QRect tall = shownRect();
    // The photo is 1:4, so at a height of about 310 it is some 77 wide. Asking for three times
    // rather than four leaves room for rounding.
    EXPECT_GT(tall.height(), 3 * tall.width());

    emit w->resultsTree->itemClicked(jpeg->child(2), 0);  // from "Thumbnail Repaired"
    // The output is smaller than the box, and its pixmap keeps its own size instead of being
    // enlarged.
    EXPECT_EQ(pixmapSize(), QSize(160, 120));

    // Rows themselves expand and show a placeholder.
    const bool expanded = jpeg->isExpanded();
    // The bare signal does not make the tree expand anything by itself, so a changed state shows
    // that the click handler toggled the row.
    emit w->resultsTree->itemClicked(jpeg, 0);
    EXPECT_NE(jpeg->isExpanded(), expanded);
    EXPECT_TRUE(f.Preview_Label->isVisible());
    // Pixmaps have no equality operator, so both sides are compared as images. The path holds for
    // English at 96 DPI.
    EXPECT_EQ(f.Preview_Label->pixmap(Qt::ReturnByValue).toImage(), ui::picture(":/images/96-DPI/previewen.png").toImage());
    emit w->resultsTree->itemClicked(heic->child(0), 0);
    EXPECT_EQ(f.Preview_Label->pixmap(Qt::ReturnByValue).toImage(),
              ui::picture(":/images/96-DPI/notSupporteden100.png").toImage());
    // Two null images compare equal, so the checks above would also pass if neither picture had
    // loaded; this rules that out.
    EXPECT_FALSE(labelPictureSize(f.Preview_Label).isEmpty());

    // With more rows than fit, the placeholder leaves the tree's scroll bar in sight.
    for (int i = 0; i < 30; ++i)
        addRow(w.get(), QString("r%1.jpg").arg(i), "3", {});
    QScrollBar* bar = w->resultsTree->verticalScrollBar();
    // The scroll bar appears only once the tree has laid out its new rows, which needs the event
    // loop to run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return bar->isVisible(); }, testsupport::kHangGuardMs));
    emit w->resultsTree->itemClicked(jpeg, 0);
    ASSERT_TRUE(f.Preview_Label->isVisible());
    // childAt returns the topmost visible widget at a point, so a label lying over the bar would
    // be found in its place.
    const QPoint middle = bar->mapTo(f.frame2, bar->rect().center());
    EXPECT_EQ(f.frame2->childAt(middle), bar);
}

// A photo whose Exif says the camera was held turned is previewed as the saved file shows
// in a viewer: upright, its stored top-left corner at the top right.
TEST(ResultsPage, ATurnedPhotoIsPreviewedAsItsExifShowsIt) {
    auto w = makeWindow();
    w->show();
    auto& f = w->form();
    useWorkFolder();
    const QString path = writeOutput("turned.jpg", 400, 300);
    // Orientation 6 asks a viewer to turn the picture 90 degrees clockwise: the stored 400x300 is
    // shown 300x400 and its top-left corner lands at the top right. With -n the 6 is taken as the
    // raw tag value. Without the tag the rest would prove nothing, hence the ASSERT.
    ASSERT_EQ(testsupport::runTool("exiftool", {"-q", "-n", "-overwrite_original", "-Orientation=6", path}, 60000).exitCode,
              0);
    QTreeWidgetItem* row = addRow(w.get(), "turned.jpg", "5", {{"turned.jpg", "4", "400x300"}});
    f.frame->hide();
    f.frame2->show();
    emit w->resultsTree->itemClicked(row->child(0), 0);
    const auto items = f.graphicsView->scene()->items();
    ASSERT_EQ(items.size(), 1);
    const QImage shown = qgraphicsitem_cast<QGraphicsPixmapItem*>(items[0])->pixmap().toImage();
    ASSERT_GT(shown.height(), shown.width());
    // JPEG is lossy, so the colour is matched loosely. The dark cyan around the mark has no red
    // and fails the test clearly.
    auto yellow = [&](int x, int y) {
        const QColor c = shown.pixelColor(x, y);
        return c.red() > 200 && c.green() > 200 && c.blue() < 80;
    };
    // The points sampled are the middles of the two upper quarters, well away from the blurred
    // colour edge. The second one would be yellow if the photo were shown as stored.
    EXPECT_TRUE(yellow(shown.width() * 3 / 4, shown.height() / 4));
    EXPECT_FALSE(yellow(shown.width() / 4, shown.height() / 4));
}

TEST(ResultsPage, OutputsClaimingHugeFramesAreNotDecoded) {
    auto w = makeWindow();
    w->show();
    useWorkFolder();
    // A header claiming 400 megapixels is refused before the decoder allocates for it.
    const QString liar = writeOutput("liar.jpg", 64, 48);
    QByteArray bytes = testsupport::readAll(liar);
    // FF C0 starts the baseline frame header. After the marker come two bytes of length and one of
    // precision, so the height lies at +5 and the width at +7, high byte first. The explicit
    // length 2 keeps the search to these two bytes.
    const int sof = bytes.indexOf(QByteArray("\xFF\xC0", 2));
    ASSERT_GT(sof, 0);
    // 0x4E20 is 20000, and 20000 x 20000 makes the 400 megapixels. The picture data itself stays
    // that of a 64x48 image.
    bytes[sof + 5] = char(0x4E), bytes[sof + 6] = char(0x20);  // height 20000
    bytes[sof + 7] = char(0x4E), bytes[sof + 8] = char(0x20);  // width 20000
    ASSERT_TRUE(testsupport::writeAll(liar, bytes));
    EXPECT_TRUE(brimlow::loadOutputImage(liar).isNull());
    // Under the absolute cap but far beyond what a few kilobytes can describe: a RAW
    // preview claiming 14000 square is neither decoded nor listed with that size.
    bytes[sof + 5] = char(0x36), bytes[sof + 6] = char(0xB0);
    // 0x36B0 is 14000, so the claim is now 196 megapixels. The same buffer is patched again and
    // replaces the file.
    bytes[sof + 7] = char(0x36), bytes[sof + 8] = char(0xB0);
    ASSERT_TRUE(testsupport::writeAll(liar, bytes));
    EXPECT_TRUE(brimlow::loadOutputImage(liar).isNull());
    EXPECT_FALSE(brimlow::outputImageSize(liar).isValid());
    QTreeWidgetItem* r = addRow(w.get(), "liar.jpg", "5", {{"liar.jpg", "4", "64x48"}});
    const QString fine = writeOutput("fine.jpg", 64, 48);
    // The same picture with an honest header loads and reports its size, so the refusals above
    // come from the claimed size alone.
    EXPECT_EQ(brimlow::loadOutputImage(fine).size(), QSize(64, 48));
    EXPECT_EQ(brimlow::outputImageSize(fine), QSize(64, 48));
    // The preview is decoded no larger than it is shown.
    EXPECT_EQ(brimlow::loadOutputImage(fine, QSize(32, 32)).size(), QSize(32, 24));
    emit w->resultsTree->itemClicked(r->child(0), 0);
    // isHidden() tells whether the label itself was hidden. This test does not bring up the
    // results page, so isVisible() would not be a fair question.
    EXPECT_FALSE(w->form().Preview_Label->isHidden());
    EXPECT_EQ(w->form().Preview_Label->pixmap(Qt::ReturnByValue).toImage(), ui::picture(":/images/96-DPI/previewen.png").toImage());
}

TEST(ResultsPage, TicksDecideSaveAndTheSelectAllBox) {
    auto w = makeWindow();
    auto& f = w->form();
    QTreeWidgetItem* done = addRow(w.get(), "a.jpg", "5", {{"a.jpg", "4", "1x1"}, {"a_[T1].jpg", "4", "1x1"}});
    QTreeWidgetItem* failed = addRow(w.get(), "b.jpg", "2");
    QTreeWidgetItem* waiting = addRow(w.get(), "c.jpg", "6");
    for (QTreeWidgetItem* r : {done, failed, waiting})
        r->setData(0, Qt::CheckStateRole, QVariant());
    // gState is global, so a folder set earlier is dropped here; these outputs exist as rows
    // without files.
    gState.workFolderPath.clear();

    // Changing a tick in code is followed by the itemClicked that a real click would send, and the
    // Save button and select-all box are checked after it.
    done->child(0)->setCheckState(0, Qt::Unchecked);
    done->child(1)->setCheckState(0, Qt::Unchecked);
    emit w->resultsTree->itemClicked(done->child(1), 0);
    EXPECT_FALSE(f.SaveRepairBtn->isEnabled());
    EXPECT_EQ(f.checkBox1_2->checkState(), Qt::Unchecked);

    // Select-all ticks outputs and leaves rows at 2, 5 and 6 without boxes, either way.
    for (bool state : {true, false, true}) {
        // Puts the box in the opposite state first, so that click() lands on the wanted one. The
        // user's path is the click; setChecked does not send clicked().
        f.checkBox1_2->setChecked(!state);
        f.checkBox1_2->click();
        EXPECT_EQ(f.checkBox1_2->isChecked(), state);
        // The raw role is read because checkState() answers Unchecked both for an empty box and
        // for no box at all.
        for (QTreeWidgetItem* r : {done, failed, waiting})
            EXPECT_FALSE(r->data(0, Qt::CheckStateRole).isValid());
        EXPECT_EQ(done->child(0)->checkState(0), state ? Qt::Checked : Qt::Unchecked);
        EXPECT_EQ(f.SaveRepairBtn->isEnabled(), state);
    }
    // Clicking a row to preview it counts only rows with a box: a failed file row has none.
    emit w->resultsTree->itemClicked(done->child(0), 0);
    EXPECT_TRUE(f.SaveRepairBtn->isEnabled());
    EXPECT_EQ(f.checkBox1_2->checkState(), Qt::Checked);
    // One of two outputs is still ticked: enough for Save to stay enabled, while the select-all
    // box shows the in-between state.
    done->child(1)->setCheckState(0, Qt::Unchecked);
    emit w->resultsTree->itemClicked(done->child(1), 0);
    EXPECT_TRUE(f.SaveRepairBtn->isEnabled());
    EXPECT_EQ(f.checkBox1_2->checkState(), Qt::PartiallyChecked);
}

TEST(ResultsPage, ShowThumbnailHidesFurtherOutputs) {
    auto w = makeWindow();
    QTreeWidgetItem* r = addRow(w.get(), "a.cr3", "5",
                                {{"a.jpg", "4", "1620x1080"}, {"b.jpg", "4", "160x120"}, {"c.jpg", "4", "80x60"}});
    QTreeWidgetItem* single = addRow(w.get(), "b.jpg", "5", {{"b.jpg", "4", "640x480"}});
    w->form().ThumbChkbx->setEnabled(true);  // as the completion leaves it
    w->form().ThumbChkbx->setChecked(true);
    // The box was ticked just above, so this click clears it and the further outputs go. click()
    // does nothing on a disabled button, which is why it was enabled first.
    w->form().ThumbChkbx->click();
    EXPECT_FALSE(r->child(0)->isHidden());
    EXPECT_TRUE(r->child(1)->isHidden());
    EXPECT_TRUE(r->child(2)->isHidden());
    // A row's first output stays in view, so a row with a single output still has something to
    // show.
    EXPECT_FALSE(single->child(0)->isHidden());
    w->form().ThumbChkbx->click();
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(r->child(i)->isHidden());
}

TEST(ResultsPage, BackResetsOnlyOnAYesInThisShowing) {
    auto w = makeWindow();
    w->show();
    auto& f = w->form();
    const QString dir = testsupport::scratchDir() + "/back";
    // The fixture is copied before it is damaged, so other tests still find it whole.
    const QString photo = garbageInScan(copyOf("camera-jpeg/konica-q-m100.jpg", dir, "a.jpg"));
    ASSERT_TRUE(runBatch(w.get(), {photo}).ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 1);
    // The last check of this test expects an empty folder, which means something only if the run
    // left files there.
    ASSERT_FALSE(QDir(gState.workFolderPath).entryList(QDir::Files).isEmpty());
    {
        testsupport::ModalAutoCloser closer(5000);
        // The answer is queued before the click, because click() does not return until the modal
        // question is closed.
        closer.clickButton("NoBtn");
        f.BackBtn->click();
        EXPECT_EQ(w->resultsTree->topLevelItemCount(), 1);
    }
    {
        // Escape closes the question without pressing a button. A name left from an earlier dialog
        // must not be taken for this answer, so the stale Yes has to have no effect.
        gState.clickedButtonName = "YesBtn";  // an earlier Yes elsewhere
        testsupport::ModalAutoCloser closer(5000);
        closer.pressEscape();
        f.BackBtn->click();
        EXPECT_EQ(w->resultsTree->topLevelItemCount(), 1);
        EXPECT_TRUE(f.frame2->isVisible());
    }
    {
        testsupport::ModalAutoCloser closer(5000);
        closer.clickButton("YesBtn");
        f.BackBtn->click();
    }
    EXPECT_EQ(w->resultsTree->topLevelItemCount(), 0);
    // The tree owns the buttons set on its rows, so pointers kept here after the rows are gone
    // would dangle.
    EXPECT_TRUE(w->rowButtons.isEmpty());
    EXPECT_TRUE(f.frame->isVisible());
    EXPECT_FALSE(f.frame2->isVisible());
    // The list of chosen photos outlives the reset; just the results and their files are dropped.
    EXPECT_EQ(w->fileListTree->topLevelItemCount(), 1);
    EXPECT_TRUE(QDir(gState.workFolderPath).entryList(QDir::Files).isEmpty());
}

TEST(ResultsPage, JobStartShowsTheRunningPage) {
    auto w = makeWindow();
    w->show();
    auto& f = w->form();
    emit w->displayItem();
    // Turns the event loop once, so the page is switched even if the signal is delivered through
    // the queue.
    QTest::qWait(1);
    EXPECT_TRUE(f.frame->isHidden());
    EXPECT_TRUE(f.frame2->isVisible());
    EXPECT_TRUE(f.SaveRepairBtn->isHidden());
    EXPECT_TRUE(f.StopRepairProcessBtn->isVisible());
    EXPECT_TRUE(f.StopRepairProcessBtn->isEnabled());
}

TEST(CompletionMessage, PictureTextsButtonsAndSaveFollowTheRows) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, const char*>> rows;  // name, status
        // The picture depends on the set of rows, not their order: HEIC alone gives the
        // not-supported one, HEIC with a JPEG gives the click-to-preview one either way round.
        const char* picture;
        bool save;
        const char* text;  // the message's start and, after it, its counts
        const char* counts;
    } cases[] = {
        {"three repaired", {{"a.jpg", "5"}, {"b.JPG", "5"}, {"c.jpeg", "5"}}, "preview1en.png", true,
         "Repair process completed.\n\nThumbnails are listed", "large JPEGs.\n\nRepaired: 3 of 3\n\n1 Invalid File"},
        {"only HEIC", {{"a.heic", "5"}}, "notSupporteden100.png", true, "Repair process completed.\n\nThumbnails",
         "Repaired: 1 of 1\n\n1 Invalid File"},
        {"HEIC then JPEG", {{"a.heic", "5"}, {"b.jpg", "5"}}, "preview1en.png", true, "Repair process completed.",
         "Repaired: 2 of 2"},
        {"JPEG then HEIC", {{"b.jpg", "5"}, {"a.heic", "5"}}, "preview1en.png", true, "Repair process completed.",
         "Repaired: 2 of 2"},
        {"failed and stopped", {{"a.jpg", "2"}, {"b.jpg", "1"}, {"c.jpg", "1"}}, "preview1en.png", false,
         "No photo could be repaired yet.", "Repaired: 0 of 3\nNeed Advance Repair: 1\n\n1 Invalid File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto w = makeWindow();
        w->show();
        auto& f = w->form();
        for (const auto& [name, status] : c.rows) {
            QTreeWidgetItem* r = addRow(w.get(), name, status);
            // A repaired row needs an output beneath it, with status 4, for Save to have something
            // to offer. Rows at 1 and 2 get none, and their case expects Save to be disabled.
            if (QString(status) == "5")
                (new QTreeWidgetItem(r))->setText(4, "4");
        }
        // This text is handed over ahead of the message and must turn up after the counts.
        emit w->msgShow("\n1 Invalid File");
        QTest::qWait(1);
        // Has to exist before OnCompletionMsgBox, which waits in the modal message until OK is
        // pressed.
        testsupport::ModalAutoCloser closer(5000);
        closer.clickButton("OkBtn");
        w->OnCompletionMsgBox();
        // ASSERT, because the lines below index the first entry.
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].answered);
        EXPECT_TRUE(closer.seen()[0].text.contains(c.text)) << closer.seen()[0].text.toStdString();
        EXPECT_TRUE(closer.seen()[0].text.contains(c.counts)) << closer.seen()[0].text.toStdString();
        EXPECT_EQ(f.Preview_Label->pixmap(Qt::ReturnByValue).toImage(),
                  ui::picture(QString(":/images/96-DPI/") + c.picture).toImage());
        EXPECT_EQ(f.label->text(), "Repair process completed.");
        EXPECT_EQ(f.SaveRepairBtn->isEnabled(), c.save);
        EXPECT_EQ(f.checkBox1_2->checkState(), Qt::Checked);
        EXPECT_TRUE(f.StopRepairProcessBtn->isHidden());
        for (int i = 0; i < w->resultsTree->topLevelItemCount(); ++i) {
            auto* b = w->rowButtons[i];
            const QString status = row(w.get(), i)->text(4);
            // Status 5 hides the button, 2 turns it into a blue underlined link that can be
            // pressed, and 1 leaves a red, disabled "Aborted". In the last case one row needs
            // advanced repair and two were stopped, so the counts read 0 of 3 and 1.
            if (status == "5") {
                EXPECT_TRUE(b->isHidden());
            } else if (status == "2") {
                EXPECT_EQ(b->text(), "Advance Repair");
                EXPECT_TRUE(b->isEnabled());
                EXPECT_EQ(b->palette().color(QPalette::ButtonText), QColor(Qt::blue));
                EXPECT_TRUE(b->font().underline());
            } else {
                EXPECT_EQ(b->text(), "Aborted");
                EXPECT_FALSE(b->isEnabled());
                EXPECT_EQ(b->palette().color(QPalette::ButtonText), QColor(Qt::red));
            }
        }
    }
}

TEST(CompletionMessage, AClosedWindowIsNotToldOfTheEnd) {
    auto w = makeWindow();  // never shown, as after an accepted close
    addRow(w.get(), "a.jpg", "1");
    testsupport::ModalAutoCloser closer(2000);
    // Queued in case a message does open, so that a failure ends rather than hangs. The click
    // still pending at the end confirms that no dialog took it.
    closer.clickButton("OkBtn");
    w->OnCompletionMsgBox();
    EXPECT_TRUE(closer.seen().empty());
    EXPECT_EQ(closer.pending(), 1);
}

// The finish box's heading and picture follow what the rows hold: the form's tick only when
// every photo is whole, the warning when some or all lost part of their picture.
TEST(CompletionMessage, HeadingAndPictureSayHowWholeThePhotosAre) {
    // The expected paths are those for 96 DPI, so the screen's DPI and the scale are fixed before
    // the first dialog is built.
    ui::ScopedDpiOverride dpi(96);
    gState.uiScale = 1.0f;
    // The tick is read from an untouched dialog, so the test need not know which picture the form
    // holds.
    const QImage tick = [] {
        std::unique_ptr<repairFinishDialog> plain(new repairFinishDialog(nullptr));
        return plain->label_2->pixmap(Qt::ReturnByValue).toImage();
    }();
    const struct {
        const char* what;
        // Partly repaired photos are counted apart from repaired ones: 2 whole and 1 partly make 3
        // files, and "repaired" stays at 2.
        BrowseRepairDlg::RunCounts counts;  // repaired, need sample, failed, files, partly
        const char* heading;
        QImage picture;
    } cases[] = {
        {"all whole", {6, 0, 0, 6, 0}, "", tick},
        {"all partly", {0, 0, 0, 216, 216}, "Repair Incomplete", ui::picture(":/images/96-DPI/Warning.png").toImage()},
        {"whole and partly", {2, 0, 0, 3, 1}, "Repair Incomplete", ui::picture(":/images/96-DPI/Warning.png").toImage()},
        {"partly and failed", {0, 0, 1, 2, 1}, "Repair Incomplete", ui::picture(":/images/96-DPI/Warning.png").toImage()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The message has no parent to delete it, so the test owns it.
        std::unique_ptr<repairFinishDialog> box(
            BrowseRepairDlg::MakeCompletionMessage(nullptr, BrowseRepairDlg::RunEnd::Completed, QString(), c.counts));
        // An empty heading in the table means that the heading is not checked for that case.
        if (*c.heading) {
            EXPECT_EQ(box->label_8->text(), c.heading);
        }
        EXPECT_EQ(box->label_2->pixmap(Qt::ReturnByValue).toImage(), c.picture);
        // "completed" must appear exactly when no photo is partly repaired and the repaired count
        // equals the files: 6 of 6 has it, 2 of 3 with 1 partly does not.
        EXPECT_EQ(box->repairedLabl->text().contains("completed"), c.counts.partly == 0 && c.counts.repaired == c.counts.files);
    }
}
