// The extraction frame, the plain TIFF members (ARW, SR2, NRW, SRF) and CR2.
#include "photo/raw/tests/raw_test_util.h"

#include <QFile>

using namespace rawtest;
using testsupport::TiffBuilder;

namespace {

struct Layout {
    QByteArray magic = QByteArray("II\x2A\x00", 4);
    uint32_t headerIfd0 = 8;
    int ifd0Count = -1;  // stated count, -1 = the entries written; above 76 pads IFD0 to it
    bool ifd0Length = true;
    int64_t length0 = -1, length1 = -1;  // -1 = the JPEG's size
    int start0Shift = 0, start1Shift = 0;
    bool ifd1 = true;
    bool lone513First = false;  // IFD0 opens with a 513 whose next entry is not 514
};

// Header, IFD0 (a width entry, [lone 513, width,] 513, 514), IFD1 (513, 514), A, B, tail.
QByteArray twoIfdTiff(const QByteArray& a, const QByteArray& b, const Layout& l) {
    TiffBuilder t;
    t.append(l.magic);
    t.u32(l.headerIfd0);
    std::vector<TiffBuilder::Entry> e0{{256, 3, 1, 64}};
    while (int(e0.size()) + 2 < l.ifd0Count)
        e0.push_back({254, 4, 1, 0});
    if (l.lone513First) {
        e0.push_back({513, 4, 1, 0});
        e0.push_back({257, 3, 1, 48});
    }
    const int startIndex = int(e0.size());
    e0.push_back({513, 4, 1, 0});
    if (l.ifd0Length)
        e0.push_back({514, 4, 1, uint32_t(l.length0 < 0 ? a.size() : l.length0)});
    const int ifd0 = t.ifdWithCount(e0, uint16_t(l.ifd0Count < 0 ? int(e0.size()) : l.ifd0Count));
    int ifd1 = 0;
    if (l.ifd1) {
        ifd1 = t.ifd({{513, 4, 1, 0}, {514, 4, 1, uint32_t(l.length1 < 0 ? b.size() : l.length1)}});
        t.setNext(ifd0, int(e0.size()), uint32_t(ifd1));
    }
    t.zeros(10);
    const int posA = t.append(a);
    t.zeros(10);
    const int posB = t.append(b);
    t.zeros(16);
    if (l.lone513First)
        t.setValue(ifd0, 1, uint32_t(posA + 1));
    t.setValue(ifd0, startIndex, uint32_t(posA + l.start0Shift));
    if (l.ifd1)
        t.setValue(ifd1, 0, uint32_t(posB + l.start1Shift));
    return t.bytes();
}

TEST(RawFrame, ArwDirectoryCasesAndFallback) {
    const QByteArray a = previewA(), b = thumbB();
    ASSERT_TRUE(a.startsWith("\xFF\xD8\xFF\xDB") && b.startsWith("\xFF\xD8\xFF\xC4"));
    const QByteArray mm("MM\x00\x2A", 4);
    struct Case {
        const char* name;
        Layout layout;
        Expected expected;
    };
    // Wrong lengths in the directories show when the byte scan, which ignores them, ran.
    const std::vector<Case> cases = {
        {"IFD0 and IFD1 pairs", {}, {{"x_1.jpg", a}, {"x_2.jpg", b}}},
        {"IFD0 513 without 514: no slot 1, no fallback", {[] { Layout l; l.ifd0Length = false; return l; }()},
         {{"x_2.jpg", b}}},
        // The member skips the long IFD0; the walk of every directory still finds its preview.
        {"IFD0 count 77: both still read", {[] { Layout l; l.ifd0Count = 77; return l; }()},
         {{"x_1.jpg", a}, {"x_2.jpg", b}}},
        {"IFD0 count 0: fallback", {[] { Layout l; l.ifd0Count = 0; l.length0 = 50; l.length1 = 50; return l; }()},
         {{"x_1.jpg", a}, {"x_2.jpg", b}}},
        {"514 past the end of the file", {[] { Layout l; l.length0 = 0xFFFFFF; return l; }()}, {{"x_2.jpg", b}}},
        {"slot 1 start not FF D8", {[] { Layout l; l.start0Shift = 1; return l; }()}, {{"x_2.jpg", b}}},
        {"neither start FF D8: fallback",
         {[] { Layout l; l.start0Shift = 1; l.start1Shift = 2; l.length0 = 50; l.length1 = 50; return l; }()},
         {{"x_1.jpg", a}, {"x_2.jpg", b}}},
        {"big-endian header: fallback",
         {[&] { Layout l; l.magic = mm; l.length0 = 50; l.length1 = 50; return l; }()},
         {{"x_1.jpg", a}, {"x_2.jpg", b}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOutputs(extract(&jpg_repair::ExtractArwPreview, twoIfdTiff(a, b, c.layout), "x.ARW"), c.expected);
    }
}

TEST(RawFrame, Sr2NrwAndSrfMembers) {
    const QByteArray a = previewA(), b = thumbB();
    // SR2: IFD0 is read at 8 whatever the header says, and a lone 513 does not end its walk.
    Layout sr2;
    sr2.headerIfd0 = 16;
    sr2.lone513First = true;
    expectOutputs(extract(&jpg_repair::ExtractSr2Preview, twoIfdTiff(a, b, sr2), "s.SR2"),
                  {{"s_1.jpg", a}, {"s_2.jpg", b}});
    // ARW ends its IFD0 walk at that lone 513 (start not FF D8), SRF reads IFD1 only: the
    // walk of every directory still finds IFD0's preview.
    sr2.headerIfd0 = 8;
    expectOutputs(extract(&jpg_repair::ExtractArwPreview, twoIfdTiff(a, b, sr2), "s.ARW"),
                  {{"s_1.jpg", a}, {"s_2.jpg", b}});
    expectOutputs(extract(&jpg_repair::ExtractSrfPreview, twoIfdTiff(a, b, {}), "f.SRF"),
                  {{"f_1.jpg", a}, {"f_2.jpg", b}});

    // SRF: a 513 in IFD1 without 514 writes nothing and no fallback.
    {
        TiffBuilder t;
        t.header(8);
        const int ifd0 = t.ifd({{256, 3, 1, 64}});
        const int ifd1 = t.ifd({{513, 4, 1, 0}, {257, 3, 1, 1}});
        t.setNext(ifd0, 1, uint32_t(ifd1));
        t.setValue(ifd1, 0, uint32_t(t.append(b)));
        t.zeros(16);
        expectOutputs(extract(&jpg_repair::ExtractSrfPreview, t.bytes(), "g.SRF"), {});
    }
    // SRF without a directory: the first scanned JPEG only.
    expectOutputs(extract(&jpg_repair::ExtractSrfPreview, QByteArray(20, 'z') + a + b + QByteArray(9, 'z'), "h.SRF"),
                  {{"h_1.jpg", a}});

    // NRW: slot 1 after the SubIFDs entry of IFD0, slot 2 from the first SubIFD.
    {
        TiffBuilder t;
        t.header(8);
        const int ifd0 =
            t.ifd({{256, 3, 1, 64}, {330, 4, 2, 0}, {513, 4, 1, 0}, {514, 4, 1, uint32_t(a.size())}});
        const int list = t.pos();
        t.u32(0);
        t.u32(0);
        const int sub = t.ifd({{254, 4, 1, 1}, {513, 4, 1, 0}, {514, 4, 1, uint32_t(b.size())}});
        t.setValue(ifd0, 1, uint32_t(list));
        t.set32(list, uint32_t(sub));
        t.setValue(ifd0, 2, uint32_t(t.append(a)));
        t.setValue(sub, 1, uint32_t(t.append(b)));
        t.zeros(16);
        expectOutputs(extract(&jpg_repair::ExtractNrwPreview, t.bytes(), "n.NRW"), {{"n_1.jpg", a}, {"n_2.jpg", b}});
    }
    // NRW without SubIFDs: the directory gives nothing and the fallback runs; it takes only
    // starts whose first segment is followed by a table, so a DQT-then-SOF fake is skipped.
    {
        const QByteArray fake = testsupport::JpegBuilder()
                                    .soi()
                                    .segment(0xDB, QByteArray(65, '\x01'))
                                    .segment(0xC0, QByteArray(15, '\x02'))
                                    .eoi()
                                    .bytes();
        Layout noSub;
        noSub.length0 = 50;
        noSub.length1 = 50;
        const QByteArray file = twoIfdTiff(fake + QByteArray(4, 'z') + a, b, noSub);
        expectOutputs(extract(&jpg_repair::ExtractNrwPreview, file, "m.NRW"), {{"m_1.jpg", a}, {"m_2.jpg", b}});
    }
}

TEST(RawFrame, ThreeJpegFallback) {
    const QByteArray a = previewA(), b = thumbB(), c = jpeg(QStringLiteral("raw_bare_large.jpg"));
    const QByteArray gap(12, 'z');
    struct Case {
        const char* name;
        QByteArray file;
        Expected expected;
    };
    QByteArray cutEnd = gap + a + gap + b;
    cutEnd.append("zzz");  // b's FF D9 lies within the last six bytes
    QByteArray noEnd = gap + a + gap + b;
    noEnd.chop(2);
    noEnd.append(gap);
    const std::vector<Case> cases = {
        {"two JPEGs", gap + a + gap + b + gap, {{"x_1.jpg", a}, {"x_2.jpg", b}}},
        {"three JPEGs: the third in slot 2", gap + a + gap + b + gap + c + gap, {{"x_1.jpg", a}, {"x_2.jpg", c}}},
        {"FF D9 in the last six bytes", cutEnd, {{"x_1.jpg", a}}},
        {"a start whose FF D9 never comes", noEnd, {{"x_1.jpg", a}}},
        {"JFIF JPEGs are not starts", gap + jpeg(QStringLiteral("raw_jfif.jpg")) + gap, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOutputs(extract(&jpg_repair::ExtractArwPreview, c.file, "x.ARW"), c.expected);
    }
}

// A CR2 laid out as the camera writes it: IFD0 at 16 with the strip preview, IFD1 with the
// 513/514 thumbnail. `ifd1Count` other than -1 overrides IFD1's stated count.
QByteArray cr2(const QByteArray& strip, const QByteArray& thumb, int ifd1Count = -1, bool earlyStripTag = false) {
    TiffBuilder t;
    t.header(16);
    t.append(QByteArray("CR\x02\x00\x00\x00\x00\x00", 8));
    const int ifd0 = t.ifd({{256, 3, 1, 64}, {273, 4, 1, 0}, {279, 4, 1, uint32_t(strip.size())}});
    const std::vector<TiffBuilder::Entry> e1{{513, 4, 1, 0}, {514, 4, 1, uint32_t(thumb.size())}};
    const int ifd1 = t.ifdWithCount(e1, uint16_t(ifd1Count < 0 ? 2 : ifd1Count));
    t.setNext(ifd0, 3, uint32_t(ifd1));
    if (earlyStripTag)  // the bytes 11 01 inside IFD0's width value, before the real entry
        t.setValue(ifd0, 0, 0x0111);
    t.zeros(8);
    t.setValue(ifd0, 1, uint32_t(t.append(strip)));
    t.zeros(8);
    t.setValue(ifd1, 0, uint32_t(t.append(thumb)));
    t.zeros(16);
    return t.bytes();
}

TEST(RawFrame, Cr2Searches) {
    const QByteArray a = previewA(), b = thumbB();
    const QByteArray gap(12, 'z');
    QByteArray plainTiff = gap + a + gap + b + gap;
    plainTiff.replace(0, 8, QByteArray("II\x2A\x00\x08\x00\x00\x00", 8));
    struct Case {
        const char* name;
        QByteArray file;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"strip preview and IFD1 thumbnail", cr2(a, b), {{"c_1.jpg", a}, {"c_2.jpg", b}}},
        {"IFD1 count 55: the member's strip, the walk's thumbnail", cr2(a, b, 55), {{"c_1.jpg", a}, {"c_2.jpg", b}}},
        {"IFD1 count 0: two-JPEG scan, reversed", cr2(a, b, 0), {{"c_1.jpg", b}, {"c_2.jpg", a}}},
        {"an earlier 11 01 taken as the strip: the walk finds the real one", cr2(a, b, -1, true),
         {{"c_1.jpg", a}, {"c_2.jpg", b}}},
        {"no CR mark: two-JPEG scan, reversed", plainTiff, {{"c_1.jpg", b}, {"c_2.jpg", a}}},
        {"only a JFIF JPEG", gap + jpeg(QStringLiteral("raw_jfif.jpg")) + gap, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOutputs(extract(&jpg_repair::ExtractCr2Preview, c.file, "c.CR2"), c.expected);
    }
    // exiftool reads the standard layout's strip as PreviewImage and IFD1's as ThumbnailImage.
    const QString path = writeInput(cr2(a, b), "e.CR2");
    newRun();
    EXPECT_EQ(runOn(&jpg_repair::ExtractCr2Preview, path), QStringList({"e_1.jpg", "e_2.jpg"}));
    EXPECT_EQ(output("e_1.jpg"), exiftoolImage(path, "PreviewImage"));
    EXPECT_EQ(output("e_2.jpg"), exiftoolImage(path, "ThumbnailImage"));
}

TEST(RawFrame, Cr2StubWithPlaceholdersGivesNothing) {
    newRun();
    EXPECT_TRUE(runOn(&jpg_repair::ExtractCr2Preview, rawFixture("exiftool-canon-350d-stub.cr2")).isEmpty());
    EXPECT_FALSE(QDir(gState.workFolderPath).exists() && !QDir(gState.workFolderPath).isEmpty());
}

TEST(RawFrame, APreviewCutShortIsNotWritten) {
    const QByteArray a = previewA(), b = thumbB();
    // Slot 2 (IFD1) points at the JPEG that ends the file; the file is cut 300 bytes into it.
    QByteArray file = twoIfdTiff(b, a, {});
    file.chop(16 + 300);
    expectOutputs(extract(&jpg_repair::ExtractArwPreview, file, "t.ARW"), {{"t_1.jpg", b}});
    // Inside the file by its length, but zeros after its first 64 bytes: no picture either.
    QByteArray zeroed = twoIfdTiff(b, a, {});
    const int at = zeroed.indexOf(a);
    zeroed.replace(at + 64, a.size() - 64, QByteArray(a.size() - 64, '\0'));
    expectOutputs(extract(&jpg_repair::ExtractArwPreview, zeroed, "z.ARW"), {{"z_1.jpg", b}});
}

TEST(RawFrame, FrameNamingAndFailures) {
    const QByteArray a = previewA(), b = thumbB();
    const QByteArray arw = twoIfdTiff(a, b, {});

    // A raised stop flag ends the walks and scans before anything is found.
    newRun();
    gState.stopRequested = 1;
    EXPECT_TRUE(runOn(&jpg_repair::ExtractArwPreview, writeInput(QByteArray(9, 'z') + a + b + QByteArray(9, 'z'), "s.ARW"))
                    .isEmpty());
    gState.stopRequested = 0;

    // Unreadable and empty files.
    newRun();
    EXPECT_TRUE(runOn(&jpg_repair::ExtractArwPreview, scratch() + "/in/missing.ARW").isEmpty());
    EXPECT_TRUE(extract(&jpg_repair::ExtractCr2Preview, QByteArray(), "empty.CR2").isEmpty());

    // Only the extension leaves the base name: two names that share their first piece keep
    // outputs of their own.
    EXPECT_EQ(extract(&jpg_repair::ExtractArwPreview, arw, "a.b.c.ARW"),
              QStringList({"a.b.c_1.jpg", "a.b.c_2.jpg"}));
    newRun();
    EXPECT_EQ(runOn(&jpg_repair::ExtractArwPreview, writeInput(arw, "a.trunc-70.ARW")),
              QStringList({"a.trunc-70_1.jpg", "a.trunc-70_2.jpg"}));
    EXPECT_EQ(runOn(&jpg_repair::ExtractArwPreview, writeInput(arw, "a.zero-head.ARW")),
              QStringList({"a.zero-head_1.jpg", "a.zero-head_2.jpg"}));
    EXPECT_EQ(extract(&jpg_repair::ExtractArwPreview, arw, ".ARW"), QStringList({"ARW_1.jpg", "ARW_2.jpg"}));

    // Two inputs with one base name in a run keep both outputs.
    newRun();
    const QStringList first = runOn(&jpg_repair::ExtractArwPreview, writeInput(arw, "x.ARW"));
    const QStringList second = runOn(&jpg_repair::ExtractCr2Preview, writeInput(cr2(b, a), "x.CR2"));
    EXPECT_EQ(first, QStringList({"x_1.jpg", "x_2.jpg"}));
    EXPECT_EQ(second, QStringList({"x_1(1).jpg", "x_2(1).jpg"}));
    EXPECT_EQ(output("x_1.jpg"), a);
    EXPECT_EQ(output("x_2(1).jpg"), b);  // the CR2's strip is its smaller picture

    // Anything at an output's name holds it, a folder or a dangling link too: the output
    // takes the next free name and nothing is written through the link.
    newRun();
    QDir().mkpath(outPath("r_1.jpg"));
    ASSERT_TRUE(QFile::link(outPath("gone.jpg"), outPath("r_2.jpg")));
    EXPECT_EQ(runOn(&jpg_repair::ExtractArwPreview, writeInput(arw, "r.ARW")),
              QStringList({"r_1(1).jpg", "r_2(1).jpg"}));
    EXPECT_FALSE(QFile::exists(outPath("gone.jpg")));
    // An output that cannot be created (a name too long for the folder) is not listed.
    newRun();
    EXPECT_TRUE(runOn(&jpg_repair::ExtractArwPreview, writeInput(arw, QString(250, 'n') + ".ARW")).isEmpty());
    // A work folder that cannot be made (a file in its place): nothing listed.
    newRun();
    testsupport::writeAll(gState.workFolderPath, "not a folder");
    EXPECT_TRUE(runOn(&jpg_repair::ExtractArwPreview, writeInput(arw, "r.ARW")).isEmpty());
}

}  // namespace
