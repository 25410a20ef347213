// Hostile surroundings of a real repair, through the driver and the build's own handlers:
// links planted where the engine keeps its work folder and work files, FIFOs in place of
// a video or a sample, and names a shell or a command line would trip over. Whatever is
// planted, nothing outside the work folders changes, the inputs stay as they were, and
// every file gets one clear result.
#include "video/engine/video_repair_thread.h"

#include "platform/work_base.h"
#include "tests/support/damage.h"
#include "tests/support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

const char* const kWorkFiles[] = {"logFile.txt", "video.h264", "video.hevc", "audio.aac", "videotext.txt",
                                  "VideoUNIQUEfile.txt", "audio.txt", "AudioUNIQUEfile.txt", "Index.avi"};

struct Result {
    int reports = 0;
    bool repaired = false;
    bool finished = false;  // the run ended within its deadline
};

// Runs the list on the worker thread with a deadline. A FIFO that the run blocked on is
// given a writer afterwards, so a failing test still ends.
Result runFiles(const QStringList& files, const QString& sample = QString(), const QStringList& fifos = {}) {
    {
        QVideoRepairThread dialogs;
        dialogs.SetReferenceFile(sample);
    }
    stopFlag = false;
    advanceRepairMode = !sample.isEmpty();
    Result r;
    {
        QVideoRepairThread t;
        QObject::connect(&t, &QVideoRepairThread::WriteStatus, [&r](bool ok, bool, QString, bool) {
            ++r.reports;
            r.repaired = r.repaired || ok;
        });
        QObject::connect(&t, &QVideoRepairThread::WriteAVIFileStatus, [&r](bool ok, QString) {
            ++r.reports;
            r.repaired = r.repaired || ok;
        });
        t.StartProcess(files, advanceRepairMode ? 1 : 0);
        r.finished = t.wait(60000);
        if (!r.finished) {
            for (const QString& f : fifos) {
                const int fd = ::open(QFile::encodeName(f).constData(), O_WRONLY | O_NONBLOCK);
                if (fd >= 0)
                    ::close(fd);
            }
            t.wait();
        }
    }
    advanceRepairMode = false;
    QVideoRepairThread::SetDestinationPath(QString());
    {
        QVideoRepairThread dialogs;
        dialogs.SetReferenceFile(QString());
    }
    stopFlag = false;
    return r;
}

QString copyAs(const QString& source, const QString& folder, const QString& name) {
    const QString path = folder + "/" + name;
    EXPECT_TRUE(copyFile(source, path)) << name.toStdString();
    return path;
}

// A transport stream cut at 70 %: a damaged recording whose rebuild a player sees (its
// broken last picture taken out), kept apart from the folders the tests look into.
QString mtsSource() {
    static QTemporaryDir apart;
    const QString whole = media("h264_ac3.m2ts");
    const QString cut = apart.filePath(QStringLiteral("cut.m2ts"));
    if (whole.isEmpty() || !apart.isValid())
        return {};
    if (!QFileInfo::exists(cut) && !(copyFile(whole, cut) && truncateFile(cut, QFileInfo(whole).size() * 7 / 10)))
        return {};
    return cut;
}

bool isLinkTo(const QString& path, const QString& target) {
    const QFileInfo fi(path);
    return fi.isSymLink() && fi.symLinkTarget() == QFileInfo(target).absoluteFilePath();
}

// Where the links are planted.
enum class Plant {
    UsersFolderWorkFiles,   // the user's own "Repaired", links at every work-file name
    UsersFolderOutputName,  // the user's own "Repaired", a link at the output's name
    OwnFolderWorkFiles,     // a "Repaired" this program made, links at every work-file name and the output
    FolderIsLink,           // "Repaired" itself is a link to the decoy
};

// A planting and what the run must then give.
struct PlantCase {
    const char* what;
    Plant plant;
    bool repaired;
};
std::ostream& operator<<(std::ostream& os, const PlantCase& c) { return os << c.what; }

class PlantedLinks : public ::testing::TestWithParam<PlantCase> {};

TEST_P(PlantedLinks, NeverReachOutsideTheWorkFolders) {
    const PlantCase& c = GetParam();
    Decoy decoy;
    const QString dir = scratchDir();
    const QString repaired = dir + "/Repaired";
    const QString name = "clip.mts";
    const QString input = copyAs(mtsSource(), dir, name);
    const QByteArray inputHash = fileHash(input);

    if (c.plant == Plant::OwnFolderWorkFiles) {
        ASSERT_TRUE(runFiles({input}).repaired);  // the program makes (and records) the folder
        ASSERT_TRUE(QVideoRepairThread::CreatedWorkFolders().contains(repaired));
        for (const char* w : kWorkFiles)
            EXPECT_FALSE(QFileInfo(repaired + "/" + w).exists()) << w << " is removed when the file is done";
        QFile::remove(repaired + "/" + name);
    } else if (c.plant != Plant::FolderIsLink) {
        ASSERT_TRUE(QDir(dir).mkdir("Repaired"));
    }
    QStringList planted;
    switch (c.plant) {
    case Plant::UsersFolderWorkFiles:
    case Plant::OwnFolderWorkFiles:
        for (const char* w : kWorkFiles)
            planted << repaired + "/" + w;
        if (c.plant == Plant::OwnFolderWorkFiles)
            planted << repaired + "/" + name;
        break;
    case Plant::UsersFolderOutputName: planted << repaired + "/" + name; break;
    case Plant::FolderIsLink: break;
    }
    for (const QString& p : planted)
        ASSERT_TRUE(QFile::link(decoy.victim(), p)) << p.toStdString();
    if (c.plant == Plant::FolderIsLink) {
        ASSERT_TRUE(QFile::link(decoy.dir, repaired));
    }
    const QByteArray before = decoy.digest();

    const Result r = runFiles({input});
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.reports, 1);
    EXPECT_EQ(r.repaired, c.repaired);
    EXPECT_EQ(decoy.digest(), before);
    EXPECT_EQ(fileHash(input), inputHash);
    // A name the user's folder already holds stays as it is: the output takes the next free one.
    const QString outName = c.plant == Plant::UsersFolderOutputName ? QStringLiteral("clip (2).mts") : name;
    const QFileInfo out(repaired + "/" + outName);
    if (c.repaired) {
        EXPECT_TRUE(out.isFile() && !out.isSymLink() && out.size() > 0);
        EXPECT_TRUE(repairedVideoPaths.contains(out.filePath())) << "the output is listed where it stands";
    }
    if (c.plant == Plant::UsersFolderWorkFiles || c.plant == Plant::UsersFolderOutputName) {
        // The user's folder keeps what it had: the links stay links, nothing is made beside them.
        for (const QString& p : planted)
            EXPECT_TRUE(isLinkTo(p, decoy.victim())) << p.toStdString();
        QStringList names = QDir(repaired).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System);
        names.removeAll(outName);
        EXPECT_EQ(names.size(), planted.size());
    }
    QVideoRepairThread::RemoveCreatedWorkFolders();
    EXPECT_EQ(decoy.digest(), before) << "cleaning up follows no link";
}

INSTANTIATE_TEST_SUITE_P(
    Driver, PlantedLinks,
    ::testing::Values(
        PlantCase{"links at the work files in the user's own folder", Plant::UsersFolderWorkFiles, true},
        PlantCase{"a link at the output name in the user's own folder", Plant::UsersFolderOutputName, true},
        PlantCase{"links at the work files in the program's own folder", Plant::OwnFolderWorkFiles, true},
        PlantCase{"the work folder is a link", Plant::FolderIsLink, false}));

// The stream path's work files ("video.h264", "audio.aac", the lists) of a real repair
// with a sample, with links planted at their names in the user's own folder. The name
// reaches the media tool's command line too.
TEST(HostileInputs, StreamPathWorkFilesNeverGoThroughPlantedLinks) {
    Decoy decoy;
    const QString dir = scratchDir();
    const QString name = QStringLiteral("-y it's \"clip\"\n видео.mp4");
    const QString damaged = copyAs(media("sp_h264_aac_a.mp4"), dir, name);
    ASSERT_TRUE(truncateBeforeBox(damaged, "moov"));
    const QString sample = media("sp_h264_aac_b.mp4");
    ASSERT_TRUE(QDir(dir).mkdir("Repaired"));
    for (const char* w : kWorkFiles)
        ASSERT_TRUE(QFile::link(decoy.victim(), dir + "/Repaired/" + w));
    const QByteArray before = decoy.digest(), damagedHash = fileHash(damaged), sampleHash = fileHash(sample);
    const Result r = runFiles({damaged}, sample);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.reports, 1);
    EXPECT_TRUE(r.repaired);
    EXPECT_TRUE(QFileInfo(dir + "/Repaired/" + name).size() > 0);
    EXPECT_EQ(decoy.digest(), before);
    EXPECT_EQ(fileHash(damaged), damagedHash);
    EXPECT_EQ(fileHash(sample), sampleHash);
    // And nothing of the work stays in the private stand-in for the user's folder.
    EXPECT_TRUE(QDir(platform::workBase() + "/Repaired").isEmpty());
}

TEST(HostileInputs, ALinkInPlaceOfThePrivateWorkFolderRefusesTheRun) {
    Decoy decoy;
    const QString dir = scratchDir();
    const QString temp = platform::workBase() + "/Repaired";
    QDir(temp).removeRecursively();
    ASSERT_TRUE(QFile::link(decoy.dir, temp));
    const QByteArray before = decoy.digest();
    const QStringList files = {copyAs(mtsSource(), dir, "a.mts"), copyAs(mtsSource(), dir, "b.mts")};
    const Result r = runFiles(files);
    QFile::remove(temp);
    ASSERT_TRUE(r.finished);
    EXPECT_EQ(r.reports, 2);
    EXPECT_FALSE(r.repaired);
    EXPECT_EQ(decoy.digest(), before);
    EXPECT_FALSE(QFileInfo::exists(dir + "/Repaired"));
}

// A FIFO named like a video, or given as the sample, is refused at once instead of
// blocking the run (and Stop) for good.
TEST(HostileInputs, FifosAreRefusedWithoutBlocking) {
    const QString dir = scratchDir();
    const QString fifoVideo = dir + "/pipe.mp4", fifoMts = dir + "/pipe.mts", fifoSample = dir + "/sample.mp4";
    for (const QString& f : {fifoVideo, fifoMts, fifoSample})
        ASSERT_EQ(::mkfifo(QFile::encodeName(f).constData(), 0600), 0) << f.toStdString();
    const QString video = copyAs(fixture("video/with-gps.mp4"), dir, "real.mp4");
    ASSERT_FALSE(video.isEmpty());
    struct Row {
        const char* what;
        QStringList files;
        QString sample;
    };
    const Row rows[] = {
        {"FIFO videos", {fifoVideo, fifoMts}, QString()},
        {"a FIFO sample", {video}, fifoSample},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        const Result r = runFiles(row.files, row.sample, {fifoVideo, fifoMts, fifoSample});
        EXPECT_TRUE(r.finished) << "the run blocked on a FIFO";
        EXPECT_EQ(r.reports, row.files.size());
        EXPECT_FALSE(r.repaired);
    }
}

// Names with quotes, a leading dash, a line break and non-Latin letters are repaired like
// any other, under their own names.
TEST(HostileInputs, AwkwardNamesAreRepairedUnderTheirOwnNames) {
    const QString names[] = {
        QStringLiteral("it's \"quoted\".mts"),
        QStringLiteral("-rf --output.mts"),
        QStringLiteral("line\nbreak.mts"),
        QStringLiteral("видео 写真 ビデオ.mts"),
    };
    const QString dir = scratchDir();
    for (const QString& name : names) {
        SCOPED_TRACE(name.toStdString());
        const QString input = copyAs(mtsSource(), dir, name);
        const QByteArray hash = fileHash(input);
        const Result r = runFiles({input});
        ASSERT_TRUE(r.finished);
        EXPECT_EQ(r.reports, 1);
        EXPECT_TRUE(r.repaired);
        EXPECT_TRUE(QFileInfo(dir + "/Repaired/" + name).size() > 0);
        EXPECT_EQ(fileHash(input), hash);
    }
    QStringList left = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
    left.sort();
    QStringList expected = {QStringLiteral("Repaired")};
    for (const QString& n : names)
        expected << n;
    expected.sort();
    EXPECT_EQ(left, expected) << "nothing else appears beside the inputs";
}

}  // namespace
