// Hostile surroundings of a real photo repair: links planted at the scratch folder and
// its fixed-name files, a FIFO named like a photo, and awkward names. Nothing outside the
// work folders changes, the input stays as it was, and the result is clear.
#include "pipeline_test_util.h"
#include "photo/state/jpeg_limits.h"

#include <QFile>
#include <QThread>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace enginetest;
using testsupport::Decoy;
using testsupport::fileHash;
using testsupport::media;
using testsupport::readAll;

namespace {

using PhotoHostileInputs = PipelineRun;

QString scratchFolder() { return platform::workBase() + "/Vantrel"; }

// A JPEG with one Exif thumbnail: the pipeline writes "temp.jpg", the rebuilt main image
// and the rebuilt thumbnail in the scratch folder.
TEST_F(PhotoHostileInputs, LinksAtTheScratchFilesAreNeverFollowed) {
    Decoy decoy;
    const QString input = writeTemp(readAll(media("exif_thumb.jpg")), "photo.jpg");
    const QByteArray inputHash = fileHash(input);
    ASSERT_TRUE(QDir().mkpath(scratchFolder()));
    for (const char* name : {"temp.jpg", "photo.jpg", "photo_[T1].jpg"})
        ASSERT_TRUE(QFile::link(decoy.victim(), scratchFolder() + "/" + name)) << name;
    const QByteArray before = decoy.digest();
    repair(input);
    EXPECT_EQ(gState.repairedFiles.size(), 2);
    EXPECT_EQ(decoy.digest(), before);
    EXPECT_EQ(fileHash(input), inputHash);
    EXPECT_TRUE(QDir(scratchFolder()).isEmpty()) << "the scratch files are removed, links included";
}

TEST_F(PhotoHostileInputs, AScratchFolderThatIsALinkIsNotUsed) {
    Decoy decoy;
    const QString input = writeTemp(readAll(media("exif_thumb.jpg")), "photo.jpg");
    QDir(scratchFolder()).removeRecursively();
    ASSERT_TRUE(QFile::link(decoy.dir, scratchFolder()));
    const QByteArray before = decoy.digest();
    repair(input);
    QFile::remove(scratchFolder());
    EXPECT_TRUE(gState.repairedFiles.isEmpty());
    EXPECT_EQ(decoy.digest(), before);
}

// RepairFile runs on its own thread here, so that a blocking open fails the test instead
// of hanging it; the FIFO gets a writer at the deadline to release such a run.
TEST_F(PhotoHostileInputs, AFifoNamedLikeAPhotoIsRefusedWithoutBlocking) {
    const QString fifo = scratch() + "/pipe.jpg";
    QFile::remove(fifo);
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QThread* worker = QThread::create([this, fifo] { repair(fifo); });
    worker->start();
    const bool finished = worker->wait(20000);
    if (!finished) {
        const int fd = ::open(QFile::encodeName(fifo).constData(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0)
            ::close(fd);
        worker->wait();
    }
    delete worker;
    EXPECT_TRUE(finished) << "the repair blocked on a FIFO";
    EXPECT_TRUE(gState.repairedFiles.isEmpty());
    EXPECT_TRUE(workFiles().isEmpty());
}

TEST_F(PhotoHostileInputs, AwkwardNamesAreRepairedUnderTheirOwnNames) {
    const QByteArray photo = readAll(media("exif_thumb.jpg"));
    for (const QString& name : {QStringLiteral("it's \"quoted\".jpg"), QStringLiteral("-rf --output.jpg"),
                                QStringLiteral("line\nbreak.jpg"), QStringLiteral("写真 фото.jpg")}) {
        SCOPED_TRACE(name.toStdString());
        gState.repairedFiles.clear();
        const QString input = writeTemp(photo, name);
        const QByteArray hash = fileHash(input);
        repair(input);
        EXPECT_EQ(gState.repairedFiles.size(), 2);
        EXPECT_TRUE(QFileInfo(work + "/" + name).size() > 0);
        EXPECT_EQ(fileHash(input), hash);
    }
}

}  // namespace

// A progressive photo whose last refinement scan is repeated hundreds of times: each pass
// of a decoder goes over every one of them, and viewers that cap scans refuse it. Nothing
// is offered for it, not even the input copied under its name.
TEST_F(PhotoHostileInputs, APhotoOfEndlessScansIsRefusedNotCopied) {
    const QByteArray clean = readAll(media("progressive.jpg"));
    // The scan refining every component's first value: no tables, one bit a block.
    int refine = -1;
    for (int at = clean.indexOf("\xFF\xDA"); at > 0 && refine < 0; at = clean.indexOf("\xFF\xDA", at + 2)) {
        const int n = uint8_t(clean[at + 4]);
        const int spectral = at + 5 + 2 * n;
        if (n == 3 && clean[spectral] == 0 && clean[spectral + 1] == 0 && uint8_t(clean[spectral + 2]) == 0x10)
            refine = at;
    }
    ASSERT_GT(refine, 0);
    auto endsData = [](uint8_t code) { return code != 0 && (code < 0xD0 || code > 0xD7); };
    int end = refine + 2;
    while (!(uint8_t(clean[end]) == 0xFF && endsData(uint8_t(clean[end + 1]))))
        ++end;
    const int eoi = clean.lastIndexOf("\xFF\xD9");
    const QByteArray hostile = clean.left(eoi) + clean.mid(refine, end - refine).repeated(PhotoLimits::kMaxScans) +
                               clean.mid(eoi);
    const QString path = writeTemp(hostile, "scans.jpg");

    repair(path);
    EXPECT_EQ(gState.invalidFileCount, 1);
    EXPECT_FALSE(jpg_repair().RepairByDroppingAppSegment(path));
    EXPECT_TRUE(gState.repairedFiles.isEmpty()) << gState.repairedFiles.join(' ').toStdString();
    EXPECT_TRUE(workFiles().isEmpty()) << workFiles().join(' ').toStdString();
}
