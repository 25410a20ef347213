// Crafted headers whose offsets and lengths point past the end of the file or back into
// their own directories: every extractor must return with its work bounded by the bytes
// that exist, whatever size a field claims. Work is counted in positions examined, so the
// test does not depend on the machine's speed.
#include "photo/engine/photo_suffixes.h"
#include "photo/raw/preview_frame.h"
#include "photo/raw/tests/raw_test_util.h"

using namespace rawtest;
using testsupport::TiffBuilder;

namespace {

// Every suffix the engine hands to an extractor.
const QStringList kSuffixes = photosuffix::suffixes(photosuffix::Kind::Raw);

// Examined positions allowed per byte of the file: a few linear scans each.
constexpr int64_t kPerByte = 16;
constexpr int64_t kFixed = 4096;

// A CR3 whose movie box claims 4 GiB and whose first track claims 0xF0000000 bytes, in 532.
QByteArray cr3WithHugeTrack() {
    QByteArray b(532, '\0');
    auto put32 = [&](int at, uint32_t v) {
        for (int i = 0; i < 4; ++i)
            b[at + i] = char(v >> (24 - 8 * i));
    };
    put32(0, 24);
    b.replace(4, 8, "ftypcrx ");
    put32(24, 0xFFFFFFFF);
    b.replace(28, 4, "moov");
    put32(32, 64);  // the Canon uuid box, moov's first child
    b.replace(36, 4, "uuid");
    b.replace(64, 8, "CanonCR3");
    const int trak = 28 + 64 + 116;  // where the walk expects the first track's type
    put32(trak - 4, 0xF0000000);
    b.replace(trak, 4, "trak");
    return b;
}

// One IFD whose every pointer leads back to itself, with a preview past the end and a
// 4 GiB length; the next-IFD offset loops too. Padded with JPEG starts that never end.
QByteArray loopingTiff(bool bigEndian) {
    TiffBuilder t(bigEndian);
    t.header(8);
    const uint32_t self = 8;
    t.ifd({{34665, 4, 1, self},
           {37500, 7, 1, self},
           {330, 4, 1, self},
           {17, 4, 1, self},
           {46, 4, 1, self},
           {50740, 1, 1, self},
           {34377, 1, 1, self},
           {513, 4, 1, 0xFFFFFF00},
           {514, 4, 1, 0xFFFFFFFF},
           {273, 4, 1, 0xFFFFFFF0},
           {279, 4, 1, 0xFFFFFFFF}},
          self);
    while (t.pos() < 2048)
        t.append(QByteArray("\xFF\xD8\xFF\xDB\x01\x02", 6));
    return t.bytes();
}

// A CIFF heap whose table (found through the last four bytes) names a JPEG past the end.
QByteArray crwPastTheEnd() {
    QByteArray b("II\x1A\x00\x00\x00HEAPCCDR", 14);
    b.append(QByteArray(26 - b.size(), '\0'));
    const int table = b.size();
    testsupport::put_u16_le(b, 76);
    for (int i = 0; i < 76; ++i) {
        testsupport::put_u16_le(b, 0x2007);
        testsupport::put_u32_le(b, 0xFFFFFFFF);
        testsupport::put_u32_le(b, 0xFFFFFFF0);
    }
    testsupport::put_u32_le(b, uint32_t(table - 26));
    return b;
}

QByteArray rafPastTheEnd() {
    QByteArray b("FUJIFILMCCD-RAW 0201FF383501", 28);
    b.append(QByteArray(84 - 28, '\0'));
    testsupport::put_u32_be(b, 0xFFFFFFF0);
    testsupport::put_u32_be(b, 0xFFFFFFFF);
    b.append(QByteArray(512, '\xFF'));
    return b;
}

// JPEG starts of every kind, each with its thumbnail and end, back to back: the byte scans
// meet thousands of candidates.
QByteArray jpegSea() {
    QByteArray b;
    while (b.size() < 8192)
        b.append(QByteArray("\xFF\xD8\xFF\xE1\x00\x04\xFF\xD8\xFF\xDB\x00\x04\xFF\xD9\xFF\xD8\xFF\xC4", 18));
    return b;
}

// A file of 256 KiB whose only JPEG bytes are the first 64 of a real one, in its last 64
// bytes, and whose headers say a preview starts there and runs on for the rest of the file
// (size - 1 bytes): in TIFF directories of either order (IFD0 and IFD1 pairs, a strip), in
// the ORF and RW2 heads, in a CR2's strip, in a RAF header and in a CIFF heap record.
QByteArray previewPastTheEnd(const char* layout) {
    constexpr int kSize = 256 * 1024;
    const int at = kSize - 64;
    const QByteArray head = jpeg(QStringLiteral("raw_bare.jpg")).left(64);
    const QByteArray name(layout);
    QByteArray b;
    if (name == "raf") {
        b = QByteArray("FUJIFILMCCD-RAW 0201FF383501", 28).leftJustified(84, '\0');
        testsupport::put_u32_be(b, uint32_t(at));
        testsupport::put_u32_be(b, uint32_t(kSize - 1));
    } else if (name == "crw") {
        // The heap's table right at its start, as the file's last four bytes (zeros) say.
        b = QByteArray("II\x1A\x00\x00\x00HEAPCCDR", 14).leftJustified(26, '\0');
        testsupport::put_u16_le(b, 1);
        testsupport::put_u16_le(b, 0x2007);
        testsupport::put_u32_le(b, uint32_t(kSize - 1));
        testsupport::put_u32_le(b, uint32_t(at - 26));
    } else if (name == "cr2") {
        TiffBuilder t;
        t.header(16);
        t.append(QByteArray("CR\x02\x00\x00\x00\x00\x00", 8));
        const int ifd0 = t.ifd({{256, 3, 1, 64}, {273, 4, 1, uint32_t(at)}, {279, 4, 1, uint32_t(kSize - 1)}});
        t.setNext(ifd0, 3, uint32_t(t.ifd({{513, 4, 1, uint32_t(at)}, {514, 4, 1, uint32_t(kSize - 1)}})));
        b = t.bytes();
    } else {
        TiffBuilder t(name == "mm");
        t.header(8);
        const int ifd0 = t.ifd({{513, 4, 1, uint32_t(at)}, {514, 4, 1, uint32_t(kSize - 1)},
                                {273, 4, 1, uint32_t(at)}, {279, 4, 1, uint32_t(kSize - 1)}, {259, 3, 1, 6}});
        t.setNext(ifd0, 5, uint32_t(t.ifd({{513, 4, 1, uint32_t(at)}, {514, 4, 1, uint32_t(kSize - 1)}})));
        b = t.bytes();
        if (name == "orf")
            b.replace(0, 4, "IIRO");
        if (name == "rw2")
            b.replace(0, 4, QByteArray("IIU\0", 4));
    }
    b = b.leftJustified(at, '\0', true) + head;
    if (name == "crw")
        b.replace(kSize - 4, 4, QByteArray(4, '\0'));
    return b;
}

// A preview that runs past the end of the file is no picture: nothing listed anywhere
// would make a viewer complain, whatever the extractor.
TEST(RawHostileHeaders, NothingListedThatDoesNotDecodeCleanly) {
    for (const char* layout : {"ii", "mm", "orf", "rw2", "cr2", "raf", "crw"}) {
        const QByteArray bytes = previewPastTheEnd(layout);
        ASSERT_EQ(bytes.size(), 256 * 1024);
        for (const QString& suffix : kSuffixes) {
            SCOPED_TRACE(std::string(layout) + " as " + suffix.toStdString());
            newRun();
            gState.selectedFilePath = writeInput(bytes, QStringLiteral("tail.") + suffix);
            jpg_repair engine;
            engine.RepairFile(gState.selectedFilePath);
            for (const QString& out : gState.repairedFiles)
                EXPECT_EQ(djpegExit(outPath(out)), 0) << out.toStdString();
            // Nothing half-written is left behind either.
            EXPECT_EQ(QDir(gState.workFolderPath).entryList(QDir::Files | QDir::Hidden).size(),
                      gState.repairedFiles.size());
        }
    }
}

TEST(RawHostileHeaders, WorkStaysBoundedByTheFileSize) {
    struct Case {
        const char* what;
        QByteArray bytes;
    };
    const Case cases[] = {
        {"CR3 track of 0xF0000000 bytes", cr3WithHugeTrack()},
        {"little-endian IFD pointing at itself", loopingTiff(false)},
        {"big-endian IFD pointing at itself", loopingTiff(true)},
        {"CRW records past the end", crwPastTheEnd()},
        {"RAF JPEG past the end", rafPastTheEnd()},
        {"JPEG starts back to back", jpegSea()},
    };
    for (const Case& c : cases) {
        for (const QString& suffix : kSuffixes) {
            SCOPED_TRACE(std::string(c.what) + " as " + suffix.toStdString());
            newRun();
            gState.selectedFilePath = writeInput(c.bytes, QStringLiteral("hostile.") + suffix);
            rawpreview::RawFile::positionsVisited() = 0;
            jpg_repair engine;
            engine.RepairFile(gState.selectedFilePath);
            const int64_t visited = rawpreview::RawFile::positionsVisited();
            EXPECT_LE(visited, kPerByte * c.bytes.size() + kFixed);
            for (const QString& out : gState.repairedFiles)
                EXPECT_LE(QFileInfo(outPath(out)).size(), c.bytes.size()) << out.toStdString();
        }
    }
}

}  // namespace
