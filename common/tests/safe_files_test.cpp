// Opening, creating and removing files where someone may have planted a link, a hard
// link or a FIFO: the target of a link and the other name of a hard link keep their data.
#include "common/byte_reader.h"
#include "common/output_file.h"
#include "common/safe_files.h"
#include "tests/support/media.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

using namespace testsupport;

namespace {

// The folder is asked for once and kept, so every path a test builds through at() lies in the same
// one.
struct Folder {
    QString dir = scratchDir();
    QString at(const char* name) const { return dir + "/" + name; }
};

TEST(SafeFiles, OnlyRegularFilesAreOpenedForReading) {
    Folder f;
    ASSERT_TRUE(writeAll(f.at("photo.jpg"), "data"));
    // Nobody opens the other end, so a plain blocking open for reading would hang the test instead
    // of failing it.
    ASSERT_EQ(::mkfifo(QFile::encodeName(f.at("pipe.jpg")).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(f.at("photo.jpg"), f.at("link.jpg")));
    ASSERT_TRUE(QFile::link(f.at("pipe.jpg"), f.at("link-to-pipe.jpg")));
    const std::pair<QString, bool> cases[] = {
        {f.at("photo.jpg"), true},  {f.at("link.jpg"), true},   // a user may hand over a link to a photo
        {f.at("pipe.jpg"), false},  {f.at("link-to-pipe.jpg"), false},
        {f.dir, false},             {QStringLiteral("/dev/null"), false},
        {f.at("missing.jpg"), false},
    };
    // The opener, the check and the reader class must agree on each path, so that a file one
    // accepts is not refused by another.
    for (const auto& [path, readable] : cases) {
        SCOPED_TRACE(path.toStdString());
        const int fd = safefiles::openRegularForReading(path);  // never blocks on the FIFO
        EXPECT_EQ(fd >= 0, readable);
        if (fd >= 0)
            ::close(fd);
        EXPECT_EQ(safefiles::isRegularFile(path), readable);
        ByteReader reader;
        EXPECT_EQ(reader.open(path), readable);
    }
}

TEST(SafeFiles, CreatingNeverWritesThroughALinkOrAHardLink) {
    Folder f;
    ASSERT_TRUE(writeAll(f.at("victim"), "keep me"));
    ASSERT_TRUE(QFile::link(f.at("victim"), f.at("soft")));
    // A hard link shares the victim's data, so truncating the file in place would wipe the victim;
    // the name has to be given a new file instead.
    ASSERT_EQ(::link(QFile::encodeName(f.at("victim")).constData(), QFile::encodeName(f.at("hard")).constData()), 0);
    // A create that followed this link would make the file "nowhere", which the loop checks is
    // still absent.
    ASSERT_TRUE(QFile::link(f.at("nowhere"), f.at("dangling")));
    for (const char* name : {"soft", "hard", "dangling"}) {
        SCOPED_TRACE(name);
        {
            // The block ends before the checks so that the file is closed and its bytes are
            // written out when they read it.
            OutputFile out(f.at(name));
            ASSERT_TRUE(out.isOpen());
            out.write(QByteArray("work"));
        }
        EXPECT_EQ(readAll(f.at(name)), QByteArray("work"));
        EXPECT_FALSE(QFileInfo(f.at(name)).isSymLink());
        EXPECT_EQ(readAll(f.at("victim")), QByteArray("keep me"));
        EXPECT_FALSE(QFileInfo::exists(f.at("nowhere")));
    }
    // Without leave to replace, a name that exists is an error, whatever it is.
    EXPECT_LT(safefiles::createNewFile(f.at("victim"), false), 0);
    EXPECT_EQ(readAll(f.at("victim")), QByteArray("keep me"));
    // A folder is never replaced.
    QDir(f.dir).mkdir("sub");
    EXPECT_FALSE(OutputFile(f.at("sub")).isOpen());
    EXPECT_TRUE(QFileInfo(f.at("sub")).isDir());
}

TEST(SafeFiles, ReopeningRefusesLinks) {
    Folder f;
    ASSERT_TRUE(writeAll(f.at("victim"), "keep me"));
    ASSERT_TRUE(QFile::link(f.at("victim"), f.at("soft")));
    // These modes work on the file that is already there, so the link cannot simply be replaced as
    // in creation; opening through it would expose the victim to writes, so the open must fail.
    EXPECT_FALSE(OutputFile(f.at("soft"), OutputFile::Mode::ReadWrite).isOpen());
    EXPECT_FALSE(OutputFile(f.at("soft"), OutputFile::Mode::Append).isOpen());
    EXPECT_EQ(readAll(f.at("victim")), QByteArray("keep me"));
    // A FIFO is refused without waiting for a reader; a regular file is reopened as it is.
    ASSERT_EQ(::mkfifo(QFile::encodeName(f.at("pipe")).constData(), 0600), 0);
    EXPECT_FALSE(OutputFile(f.at("pipe"), OutputFile::Mode::ReadWrite).isOpen());
    EXPECT_FALSE(OutputFile(f.at("pipe"), OutputFile::Mode::Append).isOpen());
    {
        OutputFile out(f.at("victim"), OutputFile::Mode::Append);
        ASSERT_TRUE(out.isOpen());
        out.write(QByteArray("!"));
    }
    EXPECT_EQ(readAll(f.at("victim")), QByteArray("keep me!"));
}

TEST(SafeFiles, TreesAreRemovedWithoutFollowingLinks) {
    Decoy decoy;
    // Taken before any link leads into the decoy, so an equal digest at the end shows that removal
    // did not reach through them.
    const QByteArray before = decoy.digest();
    Folder f;
    const QString tree = f.at("Repaired");
    ASSERT_TRUE(QDir().mkpath(tree + "/Thumbnail Repaired"));
    ASSERT_TRUE(writeAll(tree + "/out.mp4", "ours"));
    ASSERT_TRUE(QFile::link(decoy.dir, tree + "/folder-link"));
    // One level down, so the rule is tested inside subfolders too, not just at the top of the
    // tree.
    ASSERT_TRUE(QFile::link(decoy.victim(), tree + "/Thumbnail Repaired/file-link"));
    ASSERT_TRUE(QFile::link(decoy.dir, f.at("top-link")));

    EXPECT_FALSE(safefiles::removeTreeNoFollow(f.at("top-link"))) << "a link in the folder's place is refused";
    EXPECT_TRUE(QFileInfo(f.at("top-link")).isSymLink());
    EXPECT_TRUE(safefiles::removeTreeNoFollow(tree));
    EXPECT_FALSE(QFileInfo::exists(tree));
    EXPECT_TRUE(safefiles::removeTreeNoFollow(tree)) << "nothing there is success";
    EXPECT_EQ(decoy.digest(), before);
}

// An ordinary POSIX rename replaces an existing file without an error, so the refusal has to be
// asked for. A symlink at the target counts as occupied too, and the source must survive each
// refusal so that no output is lost.
TEST(SafeFiles, MovingNeverReplacesWhatStandsAtTheTarget) {
    Folder f;
    ASSERT_TRUE(writeAll(f.at("victim"), "keep me"));
    ASSERT_TRUE(writeAll(f.at("made"), "output"));
    ASSERT_TRUE(QFile::link(f.at("victim"), f.at("soft")));
    EXPECT_FALSE(safefiles::moveNoReplace(f.at("made"), f.at("victim")));
    EXPECT_FALSE(safefiles::moveNoReplace(f.at("made"), f.at("soft")));
    EXPECT_EQ(readAll(f.at("victim")), QByteArray("keep me"));
    EXPECT_TRUE(QFileInfo::exists(f.at("made")));
    EXPECT_TRUE(safefiles::moveNoReplace(f.at("made"), f.at("moved")));
    EXPECT_EQ(readAll(f.at("moved")), QByteArray("output"));
    EXPECT_FALSE(QFileInfo::exists(f.at("made")));
}

TEST(ByteReader, EmptyReadsTouchNothing) {
    Folder f;
    ASSERT_TRUE(writeAll(f.at("empty"), QByteArray()));
    ByteReader r(f.at("empty"));
    ASSERT_TRUE(r.isOpen());
    EXPECT_TRUE(r.bytesAt(0, 0).empty());
    // A null buffer is allowed when zero bytes are asked for.
    EXPECT_EQ(r.readAt(0, nullptr, 0), 0u);
}

}  // namespace
