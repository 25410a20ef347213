/*
 * Puts whole photos through the fixture's repair() and compares the names recorded in
 * gState.repairedFiles, the files found in the work folder and the sizes of the decoded pictures.
 * A main image lands in the work folder itself, and nested images go under Thumbnail Repaired with
 * _[T1], _[T2] and so on. The recorded names pile up in gState from one repair() to the next, so a
 * test that runs several photos clears them or calls SetUp() again. The last tests call SaveFile
 * directly to pin down its naming and its stop flag.
 */
#include "pipeline_test_util.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"

#include <QDebug>
#include <fcntl.h>
#include <linux/fs.h>
#include <sys/inotify.h>
#include <sys/ioctl.h>
#include <unistd.h>

using namespace enginetest;
using testsupport::fixture;
using testsupport::media;
using testsupport::readAll;
using testsupport::runTool;

namespace {

// The pixel size as exiftool reports it, an opinion independent of the engine. With -s3 it prints
// bare values, one per line. Anything but two lines gives QSize(), which is (-1, -1) and so never
// equals the (0, 0) of a picture that failed to load.
QSize exiftoolSize(const QString& path) {
    const auto r = runTool("exiftool", {"-s3", "-ImageWidth", "-ImageHeight", path});
    const QStringList v = r.out.split('\n', Qt::SkipEmptyParts);
    return v.size() == 2 ? QSize(v[0].trimmed().toInt(), v[1].trimmed().toInt()) : QSize();
}

// The size of the EXIF thumbnail as exiftool extracts it.
QSize exiftoolThumbnailSize(const QString& path) {
    const QString dir = scratch() + "/exif-thumbs";
    // exiftool puts the file's base name in place of %f, so the path read back below has to be
    // built from the same base name.
    QDir().mkpath(dir);
    runTool("exiftool", {"-q", "-b", "-ThumbnailImage", "-w", dir + "/%f_thumb.jpg", "-overwrite_original", path});
    // Without a thumbnail this is the (0, 0) of a null image, so a caller must also check that its
    // own picture loaded.
    return QImage(dir + "/" + QFileInfo(path).completeBaseName() + "_thumb.jpg").size();
}

using RealCameras = PipelineRun;

TEST_F(RealCameras, GiveTheMainImageAndItsExifThumbnailAtTheirOwnSizes) {
    // Different makers, tables, sampling and restart intervals; one with an APP13 preview.
    const char* cameras[] = {"canon-digital-ixus", "konica-q-m100", "samsung-gt-i9000-galaxy-s", "nikon-coolpix-e950"};
    for (const char* camera : cameras) {
        SCOPED_TRACE(camera);
        // Wipes the work folder and the counters again for each camera. Otherwise entries 0 and 1
        // of the list would still be the first camera's.
        SetUp();
        const QString path = fixture(QString("camera-jpeg/") + camera + ".jpg");
        const QByteArray before = testsupport::fileHash(path);
        repair(path);

        const QString name = QString("/") + camera;
        // At least two, not exactly two, because the Nikon photo also yields a _[T2]. It has to be
        // an ASSERT, as the next lines index the list.
        ASSERT_GE(gState.repairedFiles.size(), 2);
        EXPECT_EQ(gState.repairedFiles[0], name + ".jpg");
        EXPECT_EQ(gState.repairedFiles[1], name + "_[T1].jpg");
        EXPECT_EQ(gState.invalidFileCount, 0);
        EXPECT_EQ(QImage(work + name + ".jpg").size(), exiftoolSize(path));
        EXPECT_EQ(QImage(work + "/Thumbnail Repaired" + name + "_[T1].jpg").size(), exiftoolThumbnailSize(path));
        // Also covers the size check above, which two null images would pass with (0, 0) on both
        // sides.
        for (const QString& recorded : gState.repairedFiles)
            EXPECT_FALSE(QImage(outputPath(recorded)).isNull()) << recorded.toStdString();
        EXPECT_EQ(testsupport::fileHash(path), before);
        // The run leaves the scratch folder in place and empty, and the engine clean.
        const QString scratchFolder = platform::workFolder("Vantrel");
        EXPECT_TRUE(QDir(scratchFolder).entryList(QDir::Files | QDir::Hidden).isEmpty());
        EXPECT_TRUE(gState.selectedFilePath.isEmpty());
        EXPECT_TRUE(gState.segmentList.empty());
    }
}

// On a nearly full disk every scratch byte counts: the main image's scratch copy is gone
// (deleted, or moved into place as the output) before the thumbnails' scratch files are
// made, not kept until the photo is done.
TEST_F(PipelineRun, TheMainImagesScratchCopyGoesBeforeTheThumbnailsAreMade) {
    const QString scratchFolder = platform::workFolder("Vantrel");
    ASSERT_FALSE(scratchFolder.isEmpty());
    // Non-blocking, so that the read loop below ends once the queue is drained instead of waiting
    // for an event that never comes.
    const int watcher = inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watcher, 0);
    // The watch has to be in place before repair() runs, since inotify reports nothing from before
    // it. IN_MOVED_FROM catches a scratch copy that leaves by rename rather than by deletion.
    ASSERT_GE(inotify_add_watch(watcher, QFile::encodeName(scratchFolder).constData(), IN_CREATE | IN_DELETE | IN_MOVED_FROM), 0);
    repair(fixture("camera-jpeg/canon-digital-ixus.jpg"));
    ASSERT_EQ(gState.repairedFiles.size(), 2);
    QStringList events;
    alignas(inotify_event) char buffer[64 * 1024];
    for (ssize_t n; (n = ::read(watcher, buffer, sizeof buffer)) > 0;) {
        for (char* p = buffer; p < buffer + n;) {
            const auto* e = reinterpret_cast<const inotify_event*>(p);
            // A delete and a move out of the folder both become "-", as either one frees the
            // scratch name.
            events << QString((e->mask & IN_CREATE) ? "+" : "-") + QString::fromUtf8(e->len ? e->name : "");
            // Records vary in length: a fixed header, then a name padded with zero bytes that len
            // counts. For canon-digital-ixus.jpg, 22 characters and a terminator are padded to 32,
            // so the step is 16 + 32 = 48 bytes.
            p += sizeof(inotify_event) + e->len;
        }
    }
    ::close(watcher);
    const int mainGone = int(events.indexOf("-canon-digital-ixus.jpg"));
    const int thumbMade = int(events.indexOf("+canon-digital-ixus_[T1].jpg"));
    // indexOf gives -1 for an event that never happened, and -1 would pass the "less than" check
    // below, so both positions are checked first.
    ASSERT_GE(mainGone, 0) << events.join(' ').toStdString();
    ASSERT_GE(thumbMade, 0) << events.join(' ').toStdString();
    EXPECT_LT(mainGone, thumbMade) << events.join(' ').toStdString();
}

TEST_F(PipelineRun, TheSecondThumbnailOfAnotherCarrierGoesToTheSecondSlot) {
    // This camera keeps a second, smaller preview in its APP13 segment.
    repair(fixture("camera-jpeg/nikon-coolpix-e950.jpg"));
    // Comparing the whole list also fixes the order: main image, EXIF thumbnail, then the APP13
    // preview.
    EXPECT_EQ(gState.repairedFiles,
              QStringList({"/nikon-coolpix-e950.jpg", "/nikon-coolpix-e950_[T1].jpg", "/nikon-coolpix-e950_[T2].jpg"}));
    EXPECT_EQ(QImage(work + "/Thumbnail Repaired/nikon-coolpix-e950_[T2].jpg").size(), QSize(112, 84));
    // Thumbnails count as output images too: one main image and two previews make 3.
    EXPECT_EQ(gState.outputImageCount, 3);
}

TEST_F(PipelineRun, ManyImagesModeRebuildsTheMainImageAndNumbersEveryNestedImage) {
    const QString path = scratch() + "/three.jpeg";
    // Copied under a .jpeg name, so the checks below also show that the outputs keep that spelling
    // of the suffix.
    ASSERT_TRUE(testsupport::copyFile(media("three_images.jpg"), path));
    repair(path);

    // The file's own image is rebuilt as a main image; each image after it comes out
    // once, in file order, at its own size.
    EXPECT_EQ(gState.invalidFileCount, 0);
    EXPECT_EQ(gState.repairedFiles, QStringList({"/three.jpeg", "/three_[T1].jpeg", "/three_[T2].jpeg"}));
    // The list is sorted by character code, which puts the capital T of the thumbnail folder
    // before the small t of three.jpeg.
    EXPECT_EQ(workFiles(), QStringList({"/Thumbnail Repaired/three_[T1].jpeg", "/Thumbnail Repaired/three_[T2].jpeg",
                                        "/three.jpeg"}));
    EXPECT_EQ(QImage(work + "/three.jpeg").size(), QImage(path).size());
    // The two nested images differ in size, so a swapped order or the same image written twice
    // would fail here.
    EXPECT_EQ(QImage(work + "/Thumbnail Repaired/three_[T1].jpeg").size(), QSize(96, 64));
    EXPECT_EQ(QImage(work + "/Thumbnail Repaired/three_[T2].jpeg").size(), QSize(144, 96));
}

TEST_F(PipelineRun, AnInvalidMainImageIsNotWrittenButItsThumbnailIsKept) {
    QByteArray bytes = readAll(media("exif_thumb.jpg"));
    // A third one-table DQT where the frame's components use two: the main image grades 0.
    const int dqt = segmentOffset(bytes, 0xDB, 1);
    ASSERT_GT(dqt, 0);
    // Repeats the table segment right behind itself. 69 bytes are the whole of it: marker 2,
    // length 2, table id 1 and 64 values.
    bytes.insert(dqt, bytes.mid(dqt, 69));
    repair(writeTemp(bytes, "extra-dqt.jpg"));
    EXPECT_EQ(gState.invalidFileCount, 1);
    // The thumbnail keeps its _[T1] name although no main image was written beside it.
    EXPECT_EQ(gState.repairedFiles, QStringList({"/extra-dqt_[T1].jpg"}));
    EXPECT_EQ(workFiles(), QStringList({"/Thumbnail Repaired/extra-dqt_[T1].jpg"}));
    EXPECT_EQ(QImage(work + "/Thumbnail Repaired/extra-dqt_[T1].jpg").size(), QSize(160, 120));
}

TEST_F(PipelineRun, SameNameFromAnotherFolderGetsItsOwnOutputs) {
    const QString a = scratch() + "/card-a", b = scratch() + "/card-b";
    QDir().mkpath(a);
    QDir().mkpath(b);
    ASSERT_TRUE(testsupport::copyFile(fixture("camera-jpeg/konica-q-m100.jpg"), a + "/photo.jpg"));
    ASSERT_TRUE(testsupport::copyFile(fixture("camera-jpeg/ricoh-rdc-5300.jpg"), b + "/photo.jpg"));
    QByteArray noDht = readAll(media("baseline.jpg"));
    // Turns each Huffman table marker into a comment marker. The lengths stay valid, so the
    // segments can still be stepped over, and every pass removes one match, which ends the loop.
    for (int dht; (dht = segmentOffset(noDht, 0xC4)) > 0;)
        noDht[dht + 1] = char(0xFE);
    const QString c = scratch() + "/card-c";
    QDir().mkpath(c);
    ASSERT_TRUE(testsupport::writeAll(c + "/photo.jpg", noDht));

    repair(a + "/photo.jpg");
    EXPECT_EQ(gState.repairedFiles, QStringList({"/photo.jpg", "/photo_[T1].jpg"}));
    const QByteArray firstMain = readAll(work + "/photo.jpg");
    const QByteArray firstThumb = readAll(work + "/Thumbnail Repaired/photo_[T1].jpg");

    // Only the list is cleared. The first photo's files stay in the work folder, so the second has
    // a name to collide with.
    gState.repairedFiles.clear();
    repair(b + "/photo.jpg");
    // The number goes before the suffix, and the thumbnail is named after the renamed main image,
    // so the pair stays together.
    EXPECT_EQ(gState.repairedFiles, QStringList({"/photo (2).jpg", "/photo (2)_[T1].jpg"}));
    EXPECT_EQ(QImage(work + "/photo (2).jpg").size(), QSize(896, 600));
    EXPECT_EQ(readAll(work + "/photo.jpg"), firstMain);
    EXPECT_EQ(readAll(work + "/Thumbnail Repaired/photo_[T1].jpg"), firstThumb);
    EXPECT_EQ(QImage(work + "/photo.jpg").size(), QSize(576, 436));

    // An invalid third one must not claim the first one's picture as its own.
    gState.repairedFiles.clear();
    repair(c + "/photo.jpg");
    EXPECT_EQ(gState.invalidFileCount, 1);
    EXPECT_TRUE(gState.repairedFiles.isEmpty()) << gState.repairedFiles.join(',').toStdString();
}

// Sets or clears the immutable flag, which stops even root from replacing a file.
bool setImmutable(const QString& path, bool on) {
    // Read-only is enough for the flag calls, and an immutable file could not be opened for
    // writing when the flag is to be cleared.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    int flags = 0;
    bool ok = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
    if (ok) {
        // Changes one bit of the flags just read, so the file's other attributes survive.
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        ok = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
    }
    ::close(fd);
    return ok;
}

TEST_F(PipelineRun, AThumbnailWhoseCopyCannotBeMadeIsSkippedNotTakenFromAStaleCopy) {
    // A leftover copy that a rescan would take for a picture of this very file.
    const QString photo = fixture("camera-jpeg/canon-digital-ixus.jpg");
    // Sits in the engine's scratch folder. Being a full copy of the photo, it would yield a
    // believable _[T1] if the engine read it after failing to replace it.
    const QString stale = platform::workFolder("Vantrel") + "/temp.jpg";
    ASSERT_TRUE(testsupport::copyFile(photo, stale));
    if (!setImmutable(stale, true)) {
        QFile::remove(stale);
        GTEST_SKIP() << "the file system cannot make a file immutable";
    }
    repair(photo);
    // The flag has to go first, as an immutable file cannot be deleted. Both steps come before the
    // checks, so the file is gone whatever they find.
    setImmutable(stale, false);
    QFile::remove(stale);

    EXPECT_EQ(gState.repairedFiles, QStringList({"/canon-digital-ixus.jpg"}));
    EXPECT_EQ(workFiles(), QStringList({"/canon-digital-ixus.jpg"}));
}

TEST(OutputNames, FollowTheSuffixSpelling) {
    // Any capitals in the listed suffixes come out as lower case. The mixed spelling JpEg and the
    // short name /j show the edge: the expected names are what is left after cutting four
    // characters, "/photo." and nothing, plus _[T1].jpg.
    const std::pair<const char*, const char*> cases[] = {
        {"/photo.JPG", "/photo_[T1].jpg"},   {"/photo.jpg", "/photo_[T1].jpg"},
        {"/photo.jpeg", "/photo_[T1].jpeg"}, {"/photo.JPEG", "/photo_[T1].jpeg"},
        {"/photo.Jpeg", "/photo_[T1].jpeg"}, {"/photo.JpEg", "/photo._[T1].jpg"},
        {"/a.b.jpg", "/a.b_[T1].jpg"},       {"/j", "_[T1].jpg"},
    };
    for (const auto& [name, thumb] : cases)
        EXPECT_EQ(SaveFile::ThumbnailName(name, 1), thumb) << name;
    EXPECT_EQ(SaveFile::ThumbnailName("/photo.jpg", 12), "/photo_[T12].jpg");
}

TEST_F(PipelineRun, FreeOutputNamesSkipEveryTakenCandidate) {
    EXPECT_EQ(SaveFile::FreeOutputName(work, "/x.jpg", true), "/x.jpg");
    ASSERT_TRUE(testsupport::writeAll(work + "/x.jpg", "a"));
    ASSERT_TRUE(testsupport::writeAll(work + "/x (2).jpg", "b"));
    ASSERT_TRUE(QDir().mkpath(work + "/Thumbnail Repaired"));
    ASSERT_TRUE(testsupport::writeAll(work + "/Thumbnail Repaired/x (3)_[T1].jpg", "c"));
    // x.jpg and x (2).jpg exist as main images, and number 3 is taken by its thumbnail alone, so 4
    // is the first free one. With false in the next call thumbnails are not looked at, and 3 is
    // free.
    EXPECT_EQ(SaveFile::FreeOutputName(work, "/x.jpg", true), "/x (4).jpg");
    EXPECT_EQ(SaveFile::FreeOutputName(work, "/x.jpg", false), "/x (3).jpg");
}

TEST_F(PipelineRun, AStopBeforeTheSaveStepLeavesEverythingAsItWas) {
    // Scans directly instead of calling repair(), so the save step can be run by itself with the
    // stop already requested.
    scanFile(fixture("camera-jpeg/canon-digital-ixus.jpg"));
    gState.currentFile.close();
    gState.selectedFileName = "/canon-digital-ixus.jpg";
    gState.stopRequested = 1;
    SaveFile().SaveRepairedJpeg();
    // gState outlives this test, so the request is withdrawn before anything else runs.
    gState.stopRequested = 0;
    EXPECT_TRUE(gState.repairedFiles.isEmpty());
    EXPECT_EQ(gState.outputImageCount, 0);
    EXPECT_TRUE(workFiles().isEmpty());
}

}  // namespace
