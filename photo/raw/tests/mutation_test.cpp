// Damaged RAW files: random mutations of the real fixtures never crash or hang an extractor,
// and nothing it writes is larger than its input.
#include "photo/engine/photo_suffixes.h"
#include "photo/raw/tests/raw_test_util.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <random>

using namespace rawtest;

namespace {

// Makes one to six random edits to its own copy of the file: a byte overwritten, a token laid over
// existing bytes, a cut, or a token inserted. The generator comes by reference, so each call
// continues the caller's sequence.
QByteArray mutate(QByteArray b, std::mt19937& rng) {
    // Gives 0 to n - 1; the max keeps an n of 0 from becoming a modulo by zero.
    auto pick = [&](int n) { return int(rng() % uint32_t(std::max(n, 1))); };
    static const QByteArray tokens[] = {
        QByteArray("\xFF\xD8\xFF\xDB", 4), QByteArray("\xFF\xD9", 2), QByteArray("\xFF\xFF\xFF\xFF", 4),
        QByteArray(4, '\0'), QByteArray("\x01\x02\x04\x00", 4), QByteArray("\x11\x01", 2),
        QByteArray("\x00\x00\x00\x01", 4), QByteArray("\xFF\xD8\xFF\xE1", 4),
    };
    const int edits = 1 + pick(6);
    // A cut can leave no bytes, and then no index is valid for the next edit, so the loop ends
    // early.
    for (int i = 0; i < edits && !b.isEmpty(); ++i) {
        switch (pick(4)) {
        case 0:
            b[pick(b.size())] = char(rng());
            break;
        case 1: {
            const QByteArray& t = tokens[pick(int(std::size(tokens)))];
            const int at = pick(b.size());
            // Clipped at the end to keep the size: a 4-byte token placed 2 bytes before the end
            // writes only its first 2.
            b.replace(at, std::min(t.size(), b.size() - at), t.left(b.size() - at));
            break;
        }
        case 2:
            b.truncate(pick(b.size()));
            break;
        default:
            // Shifts everything after it, so offsets stored in the file no longer match their
            // data.
            b.insert(pick(b.size()), tokens[pick(int(std::size(tokens)))]);
            break;
        }
    }
    return b;
}

TEST(RawMutation, MutatedFixturesNeverCrashHangOrGrow) {
    const QString dir = testsupport::fixture(QStringLiteral("raw"));
    QStringList files = QDir(dir).entryList({"*.cr2", "*.cr3", "*.crw", "*.dng", "*.nef", "*.raf", "*.mrw", "*.rw2"},
                                            QDir::Files, QDir::Name);
    ASSERT_FALSE(files.isEmpty()) << "missing fixtures in " << dir.toStdString();
    // Every suffix the extractors take, so each member sees every kind of file.
    const QStringList suffixes = photosuffix::suffixes(photosuffix::Kind::Raw);
    // The fixed seed makes a failure repeatable. All files share one sequence, so adding a fixture
    // changes the mutations of those sorted after it.
    std::mt19937 rng(20261214);
    for (const QString& name : files) {
        const QByteArray original = testsupport::readAll(dir + "/" + name);
        ASSERT_FALSE(original.isEmpty()) << name.toStdString();
        for (int round = 0; round < 64; ++round) {
            const QByteArray damaged = mutate(original, rng);
            const QString suffix = suffixes[int(rng() % uint32_t(suffixes.size()))];
            newRun();
            gState.selectedFilePath = writeInput(damaged, QStringLiteral("m.") + suffix);
            QElapsedTimer timer;
            timer.start();
            jpg_repair engine;
            engine.RepairFile(gState.selectedFilePath);
            // A hang guard, far above a loaded machine's time for one file, not a speed test.
            EXPECT_LT(timer.elapsed(), 60000) << name.toStdString() << " as " << suffix.toStdString();
            // A damaged file may yield no output at all; that passes.
            for (const QString& out : gState.repairedFiles) {
                const qint64 size = QFileInfo(outPath(out)).size();
                EXPECT_GT(size, 0) << out.toStdString();
                // Measured against the damaged bytes, since insertions can outgrow the original.
                // The extra byte allows for an FF put before a copied range, as with ERF and MRW
                // previews.
                EXPECT_LE(size, damaged.size() + 1) << name.toStdString() << " as " << suffix.toStdString();
            }
        }
    }
}

}  // namespace
