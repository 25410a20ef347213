// Camera files through the real batch job: each extracted picture is labelled by its own
// decoded size, and files of one base name never overwrite each other's outputs.
#include "photo/app/tests/batch_fixture.h"

#include <QImage>

using namespace brimtest;

namespace {

QString scratch(const char* name) {
    const QString dir = testsupport::scratchDir() + "/" + name;
    QDir().mkpath(dir);
    return dir;
}

// "name|kind|resolution" of every output row, with the resolution the file itself decodes
// to checked against the one the row shows.
QStringList outputRows(QTreeWidgetItem* item) {
    QStringList out;
    for (int i = 0; i < item->childCount(); ++i) {
        const QTreeWidgetItem* c = item->child(i);
        const QImage image(gState.workFolderPath + "/" + c->text(0));
        EXPECT_FALSE(image.isNull()) << c->text(0).toStdString();
        EXPECT_EQ(c->text(3), QString("%1x%2").arg(image.height()).arg(image.width())) << c->text(0).toStdString();
        out << c->text(0) + "|" + c->text(1) + "|" + c->text(3);
    }
    return out;
}

TEST(RawBatch, EachOutputIsLabelledByItsOwnSize) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("raw-labels");
    // A JPEG export named .nef: the thumbnail (106x160) comes first, the preview (425x640)
    // second. An Olympus photo named .pef: the thumbnail, then the whole picture.
    const QString nef = copyOf("raw/nikon-d70s-jpeg-named-nef-1.nef", dir, "d70s.nef");
    const QString pef = copyOf("camera-jpeg/olympus-mju-760.jpg", dir, "olympus.pef");
    const RunResult r = runBatch(w.get(), {nef, pef});
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
    EXPECT_EQ(row(w.get(), 0)->text(4), "5");
    EXPECT_EQ(outputRows(row(w.get(), 0)),
              QStringList({"d70s_1.jpg|Thumbnail|160x106", "d70s_2.jpg|Extracted|640x425"}));
    EXPECT_EQ(row(w.get(), 1)->text(4), "5");
    EXPECT_EQ(outputRows(row(w.get(), 1)),
              QStringList({"olympus_1.jpeg|Thumbnail|120x160", "olympus_2.jpeg|Extracted|2304x3072"}));
}

TEST(RawBatch, FilesOfOneBaseNameKeepTheirOwnOutputs) {
    auto w = makeWindow();
    w->show();
    const QString dir = scratch("raw-names");
    const QString nef = copyOf("raw/nikon-d70s-jpeg-named-nef-1.nef", dir, "x.NEF");
    const QString crw = copyOf("raw/canon-powershot-s40.crw", dir, "x.CRW");
    const RunResult r = runBatch(w.get(), {nef, crw});
    ASSERT_TRUE(r.ended);
    ASSERT_EQ(w->resultsTree->topLevelItemCount(), 2);
    // The second file's thumbnail takes a name of its own; the first file's outputs are
    // still the pictures its row shows.
    EXPECT_EQ(outputRows(row(w.get(), 0)), QStringList({"x_1.jpg|Thumbnail|160x106", "x_2.jpg|Extracted|640x425"}));
    EXPECT_EQ(outputRows(row(w.get(), 1)), QStringList({"x_1(1).jpg|Extracted|120x160"}));
}

}  // namespace
