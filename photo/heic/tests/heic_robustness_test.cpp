// Damaged phone files of every kind through the whole HEIC path: nothing may crash, hang
// or allocate by a field read from the file.
#include "tests/support/heic_state.h"
#include "grid_heic.h"
#include "photo/heic/heic_decode_check.h"
#include "photo/heic/heic_tile_check.h"

#include <QDir>
#include <chrono>
#include <future>
#include <random>

using namespace heictest;
using namespace testsupport;

namespace {

const char* const kTypes[] = {"ftyp", "meta", "hdlr", "dinf", "pitm", "iinf", "infe", "iref", "dimg", "thmb",
                              "cdsc", "iprp", "ipco", "ipma", "idat", "iloc", "mdat", "hvcC"};

// One mutation of a healthy file: bytes flipped (mostly in the header boxes), a box size
// or a tile length replaced by a hostile value, or a cut.
QByteArray mutate(QByteArray b, std::mt19937& rng) {
    auto pick = [&](int64_t n) { return int(std::uniform_int_distribution<int64_t>(0, std::max<int64_t>(n - 1, 0))(rng)); };
    const uint32_t hostile[] = {0, 1, 7, 8, 0x7FFFFFFF, 0x80000000, 0xFFFFFFF8, 0xFFFFFFFC, 0xFFFFFFFF, uint32_t(b.size())};
    switch (pick(4)) {
    case 0: {  // a size field before a box type
        const char* type = kTypes[pick(std::size(kTypes))];
        int at = b.indexOf(type);
        for (int skip = pick(4); skip > 0 && at >= 0; --skip)
            at = b.indexOf(type, at + 1);
        if (at >= 4) {
            const uint32_t v = pick(3) == 0 ? uint32_t(rng()) : hostile[pick(std::size(hostile))];
            for (int i = 0; i < 4; ++i)
                b[at - 4 + i] = char(v >> (24 - 8 * i));
        }
        break;
    }
    case 1: {  // a tile length: the 4 bytes before a slice header
        int at = b.indexOf(QByteArray("\x28\x01", 2), pick(b.size()));
        if (at >= 4) {
            const uint32_t v = hostile[pick(std::size(hostile))];
            for (int i = 0; i < 4; ++i)
                b[at - 4 + i] = char(v >> (24 - 8 * i));
        }
        break;
    }
    case 2:
        b.truncate(pick(b.size()));
        break;
    default: {
        const int n = 1 + pick(32);
        for (int i = 0; i < n; ++i) {
            // Headers sit in the first and last few kilobytes of these files.
            const int region = pick(3);
            const int pos = region == 0 ? pick(std::min(b.size(), 8192))
                                        : region == 1 ? b.size() - 1 - pick(std::min(b.size(), 8192)) : pick(b.size());
            if (pos >= 0 && pos < b.size())
                b[pos] = char(rng());
        }
    }
    }
    return b;
}

// The file with the payload of its first box of `type` zeroed (its size and type kept).
QByteArray withoutPayload(QByteArray b, const char* type) {
    const int at = b.indexOf(type);
    if (at < 4)
        return b;
    const int size =
        int(uint8_t(b[at - 4])) << 24 | uint8_t(b[at - 3]) << 16 | uint8_t(b[at - 2]) << 8 | uint8_t(b[at - 1]);
    for (int i = at + 4; i < at - 4 + size && i < b.size(); ++i)
        b[i] = 0;
    return b;
}

// Everything a run does with one damaged file: the check that takes a whole file as it is,
// the batch's analysis and template rebuild
// (also when the analysis said no), the prompt's count and the sample rebuilds, with the
// file as the damaged one and as the sample.
void runAll(const QString& path, const QString& sample, const QString& headerless) {
    jpg_repair whole;  // libheif's reading, then each tile's on its own
    whole.TakeWholeHeic(path);
    jpg_repair batch;
    batch.AnalyseHeic(path);
    batch.CopyHeicTiles(batch.RebuildHeicFromTemplate(path));
    jpg_repair prompt;
    prompt.CountSampleTiles(path);
    jpg_repair job;
    job.CopyHeicTiles(job.RebuildHeicFromSample(path, sample));
    jpg_repair reverse;
    reverse.CountSampleTiles(headerless);
    reverse.CopyHeicTiles(reverse.RebuildHeicFromSample(headerless, path));
    gState.repairedFiles.clear();
}

TEST(HeicRobustness, MutatedPhoneFilesNeverCrashOrHang) {
    resetHeicState();
    // Hundreds of outputs: libheif reads each one, without decoding 12 megapixels apiece.
    heic::setCheckDepth(heic::CheckDepth::OpenOnly);
    struct Restore {
        ~Restore() { heic::setCheckDepth(heic::CheckDepth::Decode); }
    } restore;
    const QString dir = scratchDir();
    std::vector<QString> sources;
    // With the other makers' layouts, which the sample rebuild takes from the sample itself.
    for (const char* f : {kIphone8, kIphone11, kMdatFirst, kMalformed[0], kMalformed[1], "hmd-nokia-8.3-5g-hdr.heif",
                          "nokia-sample-cheers-1440x960.heic"})
        sources.push_back(phoneFile(f));
    const QString sample = phoneFile(kIphone8);
    // The phone file without its ftyp and meta boxes: what the sample rebuilds repair.
    QByteArray noHeader = readAll(sample);
    const int headerSize = noHeader.indexOf("mdat") - 4;
    noHeader.replace(0, headerSize, QByteArray(headerSize, '\0'));
    const QString headerless = dir + QStringLiteral("/headerless.heic");
    ASSERT_TRUE(writeAll(headerless, noHeader));
    gState.workFolderPath = dir + QStringLiteral("/RepairedFiles");

    // The deadline is far beyond what the work takes (about a minute of one core, several on a
    // machine busy with the other tests); a walk that loops for ever fails here instead of
    // stalling the run.
    auto work = std::async(std::launch::async, [&] {
        std::mt19937 rng(20261214);
        for (const QString& src : sources) {
            const QByteArray healthy = readAll(src);
            // Another maker's file is rebuilt from its own original.
            const QString own = src.endsWith(".heif") || src.contains("nokia-sample") ? src : sample;
            runAll(src, own, headerless);
            for (int i = 0; i < 100; ++i) {
                const QString path = dir + QStringLiteral("/m%1.heic").arg(i);
                writeAll(path, mutate(healthy, rng));
                runAll(path, own, headerless);
                resetHeicState();
            }
            // Its item locations wiped as well: the file's own layout is read back from
            // what the mutation left; and its primary item too: the header is rebuilt around
            // the tiles, with the Exif and XMP its media data holds.
            const QByteArray lost = withoutPayload(healthy, "iloc");
            const QByteArray aroundTiles = withoutPayload(lost, "pitm");
            for (int i = 0; i < 60 && lost != healthy; ++i) {
                const QString path = dir + QStringLiteral("/l%1.heic").arg(i);
                const QByteArray& base = i % 3 == 2 ? aroundTiles : lost;
                writeAll(path, i == 0 || i == 2 ? base : mutate(base, rng));
                runAll(path, own, headerless);
                resetHeicState();
            }
        }
    });
    if (work.wait_for(std::chrono::minutes(12)) != std::future_status::ready) {
        gState.stopRequested = 1;
        work.wait();
        FAIL() << "a HEIC walk did not end within its deadline";
    }
    work.get();
}

// Metadata blocks whose fields point anywhere: a header rebuilt around the tiles leaves them
// out (whole ones it keeps), and the photo still comes back.
TEST(HeicRobustness, HostileMetadataBlocksAreLeftOut) {
    auto be = [](uint32_t v) {
        QByteArray b;
        for (int i = 0; i < 4; ++i)
            b.append(char(v >> (24 - 8 * i)));
        return b;
    };
    const QByteArray tiff("MM\0*", 4);
    const QByteArray oneEntry = QByteArray("\0\x01", 2) + QByteArray(12, '\x11') + be(0);
    struct Case {
        const char* what;
        QByteArray exif, xmp;
        bool kept = false;
    };
    const Case cases[] = {
        {"whole", be(0) + tiff + be(8) + oneEntry,
         QByteArray("<?xpacket begin=\"\"?><x:xmpmeta></x:xmpmeta><?xpacket end=\"w\"?>"), true},
        {"Exif offset past the end", be(0xFFFFFFFF) + tiff + be(8) + oneEntry, {}},
        {"first directory past the end", be(0) + tiff + be(0xFFFFFFF0) + oneEntry, {}},
        {"more entries than the block holds", be(0) + tiff + be(8) + QByteArray("\xFF\xFF", 2) + QByteArray(12, 1), {}},
        {"XMP that never closes", {}, QByteArray("<?xpacket begin=\"\"?><x:xmpmeta>") + QByteArray(300, 'x')},
        {"XMP trailer without its end", {},
         QByteArray("<?xpacket begin=\"\"?><x:xmpmeta></x:xmpmeta><?xpacket end=\"w\"")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        resetHeicState();
        const QString dir = scratchDir();
        gState.workFolderPath = dir + QStringLiteral("/RepairedFiles");
        gridheic::Spec spec;
        spec.tiles = 6;
        spec.exif = c.exif;
        spec.xmp = c.xmp;
        const QByteArray damaged = withoutPayload(withoutPayload(gridheic::build(spec), "iloc"), "pitm");
        const QString path = dir + QStringLiteral("/IMG_0042.HEIC");
        ASSERT_TRUE(writeAll(path, damaged));
        jpg_repair batch;
        ASSERT_EQ(batch.AnalyseHeic(path), 1);
        const QString name = batch.RebuildHeicFromTemplate(path);
        ASSERT_TRUE(batch.CopyHeicTiles(name));
        const QByteArray out = readAll(gState.workFolderPath + QStringLiteral("/HEIC_Repaired/") + name);
        EXPECT_EQ(out.contains("Exif"), c.kept && !c.exif.isEmpty());
        EXPECT_EQ(out.contains("mime"), c.kept && !c.xmp.isEmpty());
        resetHeicState();
    }
}

// Each tile read on its own, decoded in full, from mutated files small enough to decode
// hundreds of: the phones' single picture with its thumbnail, and a grid of six tiles.
TEST(HeicRobustness, MutatedTilesAreReadWithoutCrashOrHang) {
    resetHeicState();
    gridheic::Spec six;
    six.tiles = 6;
    const QByteArray files[] = {readAll(phoneFile("nokia-sample-cheers-1440x960.heic")), gridheic::build(six)};
    const QString dir = scratchDir();
    auto work = std::async(std::launch::async, [&] {
        std::mt19937 rng(20261217);
        for (const QByteArray& healthy : files) {
            for (int i = 0; i < 150; ++i) {
                const QString path = dir + QStringLiteral("/t%1.heic").arg(i);
                writeAll(path, mutate(healthy, rng));
                heic::checkTiles(path);
            }
        }
    });
    if (work.wait_for(std::chrono::minutes(5)) != std::future_status::ready) {
        gState.stopRequested = 1;
        work.wait();
        FAIL() << "a tile reading did not end within its deadline";
    }
    work.get();
}

}  // namespace
