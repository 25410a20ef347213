// Previews found after a thumbnail or at fixed maker-note positions: ORF, RW2, RAW, PEF, BAY.
#include "photo/raw/tests/raw_test_util.h"

using namespace rawtest;
using testsupport::TiffBuilder;

namespace {

struct Case {
    const char* name;
    QByteArray file;
    Expected expected;
};

void runCases(Extractor fn, const QString& fileName, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOutputs(extract(fn, c.file, fileName), c.expected);
    }
}

const QByteArray kGap(12, 'z');

// The Exif JPEG (FF D8 FF E1) of the recipes and the thumbnail inside it.
QByteArray exifJpeg() { return jpeg("raw_app1_thumb.jpg"); }
QByteArray exifThumb() { return exiftoolImage(testsupport::media("raw_app1_thumb.jpg"), "ThumbnailImage"); }

// `prefix`, a TIFF header, IFD0 (a width entry), IFD1 (513 [+ 514] -> thumb, offsets from
// the header), then thumb and the rest of the body.
QByteArray ifd1Thumbnail(bool big, const QByteArray& prefix, const QByteArray& thumb, const QByteArray& after,
                         bool with514 = true) {
    TiffBuilder t(big);
    t.append(prefix);
    const int base = t.header(8);
    const int ifd0 = t.ifd({{256, 3, 1, 64}});
    std::vector<TiffBuilder::Entry> e1{{513, 4, 1, 0}};
    e1.push_back(with514 ? TiffBuilder::Entry{514, 4, 1, uint32_t(thumb.size())} : TiffBuilder::Entry{257, 3, 1, 48});
    const int ifd1 = t.ifd(e1);
    t.setNext(ifd0, 1, uint32_t(ifd1 - base));
    t.zeros(8);
    t.setValue(ifd1, 0, uint32_t(t.append(thumb) - base));
    t.append(after);
    return t.bytes();
}

TEST(RawThumbnailFirst, OrfAndRw2) {
    const QByteArray a = previewA(), b = thumbB(), c = jpeg("raw_bare_large.jpg");
    QByteArray orf = ifd1Thumbnail(false, {}, b, kGap + a + kGap);
    orf.replace(0, 4, "IIRO");
    runCases(&jpg_repair::ExtractOrfPreview, "o.ORF",
             {
                 {"IFD1 thumbnail, then the next JPEG", orf, {{"o_1.jpg", a}, {"o_2.jpg", b}}},
                 {"no IIRO: the first two FF D8 FF DB JPEGs", kGap + c + kGap + a + kGap,
                  {{"o_1.jpg", a}, {"o_2.jpg", c}}},
             });

    const QByteArray exif = exifJpeg(), thumb = exifThumb();
    ASSERT_TRUE(exif.startsWith("\xFF\xD8\xFF\xE1") && thumb.startsWith("\xFF\xD8\xFF\xDB"));
    auto emptyIfd1 = [&](const QByteArray& body) {
        TiffBuilder t;
        t.header(8);
        const int ifd0 = t.ifd({{256, 3, 1, 64}});
        t.setNext(ifd0, 1, uint32_t(t.ifdWithCount({}, 0)));
        return t.bytes() + body;
    };
    runCases(&jpg_repair::ExtractRw2Preview, "w.RW2",
             {
                 {"IFD1 count 0: the Exif JPEG's thumbnail, then the next JPEG", emptyIfd1(kGap + exif + kGap + a + kGap),
                  {{"w_1.jpg", a}, {"w_2.jpg", thumb}}},
                 {"a later Exif JPEG replaces the first's results",
                  emptyIfd1(kGap + exif + kGap + a + kGap + exif + kGap + c + kGap), {{"w_1.jpg", c}, {"w_2.jpg", thumb}}},
                 {"big-endian structure after other bytes, tag 513 as 02 01",
                  ifd1Thumbnail(true, QByteArray(16, 'p'), b, kGap + a + kGap), {{"w_1.jpg", a}, {"w_2.jpg", b}}},
             });
    // exiftool finds an 8x8 JpgFromRaw, but the stub's only JPEG starts with APP1 and its
    // thumbnail is a text placeholder: nothing to write.
    newRun();
    EXPECT_TRUE(runOn(&jpg_repair::ExtractRw2Preview, rawFixture("exiftool-panasonic-lx3-stub.rw2")).isEmpty());
    EXPECT_TRUE(gState.repairedFiles.isEmpty());
}

TEST(RawThumbnailFirst, RawTag46ExifJpeg) {
    const QByteArray a = previewA(), c = jpeg("raw_bare_large.jpg");
    const QByteArray exif = exifJpeg(), thumb = exifThumb();
    // "IIU", IFD0 at 8 whose second entry (tag field at 22) is tag 46.
    auto iiu = [&](const QByteArray& atP, const QByteArray& after) {
        TiffBuilder t;
        t.append(QByteArray("IIU\x00\x08\x00\x00\x00", 8));
        const int ifd0 = t.ifd({{256, 3, 1, 64}, {46, 7, uint32_t(atP.size()), 0}});
        t.zeros(8);
        t.setValue(ifd0, 1, uint32_t(t.append(atP)));
        t.append(after);
        return t.bytes();
    };
    ASSERT_EQ(iiu(exif, {}).mid(22, 2), QByteArray("\x2E\x00", 2));
    runCases(&jpg_repair::ExtractRawPreview, "r.RAW",
             {
                 {"tag 46 as IFD0's second entry", iiu(exif, kGap + a + kGap), {{"r_1.jpg", a}, {"r_2.jpg", thumb}}},
                 {"tag 46 not at an Exif JPEG: fallback", iiu(a, kGap + c + kGap), {{"r_1.jpg", a}, {"r_2.jpg", c}}},
             });
}

// PEF: IFD0 (width, Exif), IFD1 (513/514 -> thumb), Exif (MakerNote), an "AOC" maker note
// with tag 3 at `tagAt` offsets and the preview length/start at the matching positions,
// then the preview and a decoy JPEG.
QByteArray pef(bool big, const QByteArray& thumb, const QByteArray& preview, const QByteArray& decoy,
               const std::vector<int>& tagAt) {
    TiffBuilder t(big);
    t.header(8);
    const int ifd0 = t.ifd({{256, 3, 1, 64}, {34665, 4, 1, 0}});
    const int ifd1 = t.ifd({{513, 4, 1, 0}, {514, 4, 1, uint32_t(thumb.size())}});
    t.setNext(ifd0, 2, uint32_t(ifd1));
    const int exif = t.ifd({{37500, 7, 96, 0}});
    t.setValue(ifd0, 1, uint32_t(exif));
    const int m = t.append(QByteArray("AOC\x00MM", 6));
    t.zeros(90);
    t.setValue(exif, 0, uint32_t(m));
    t.zeros(8);
    t.setValue(ifd1, 0, uint32_t(t.append(thumb)));
    t.zeros(8);
    const int previewAt = t.append(preview);
    t.zeros(8);
    const int decoyAt = t.append(decoy);
    t.zeros(16);
    // Every layout's positions point at the decoy unless its tag 3 is the one that counts.
    const std::vector<std::pair<int, int>> layouts{{40, 52}, {72, 84}, {52, 64}};
    for (const auto& l : layouts) {
        t.set32(m + l.first, uint32_t(decoy.size()));
        t.set32(m + l.second, uint32_t(decoyAt));
    }
    for (int at : tagAt)
        t.bytes().replace(m + at, 2, QByteArray("\x00\x03", 2));
    const std::pair<int, int> chosen = tagAt.back() == 64 ? layouts[1] : tagAt.back() == 44 ? layouts[2] : layouts[0];
    t.set32(m + chosen.first, uint32_t(preview.size()));
    t.set32(m + chosen.second, uint32_t(previewAt));
    return t.bytes();
}

TEST(RawThumbnailFirst, PefMakerNoteLayoutsAndFallback) {
    const QByteArray a = previewA(), b = thumbB(), c = jpeg("raw_bare_large.jpg");
    const QByteArray fake = testsupport::JpegBuilder()
                                .soi()
                                .segment(0xDB, QByteArray(65, '\x01'))
                                .segment(0xC4, QByteArray(30, '\x02'))
                                .eoi()
                                .bytes();
    runCases(&jpg_repair::ExtractPefPreview, "p.PEF",
             {
                 {"little-endian, tag 3 at M + 32", pef(false, b, a, c, {32}), {{"p_1.jpeg", a}, {"p_2.jpeg", b}}},
                 {"big-endian (513 as 02 01), M + 32 then M + 64", pef(true, b, a, c, {32, 64}),
                  {{"p_1.jpeg", a}, {"p_2.jpeg", b}}},
                 {"tag 3 at M + 44", pef(true, b, a, c, {44}), {{"p_1.jpeg", a}, {"p_2.jpeg", b}}},
                 // The maker note names a copy of the thumbnail: one picture, listed once.
                 {"preview equal to the thumbnail", pef(false, b, b, c, {32}), {{"p_1.jpeg", b}}},
                 // A first segment not followed by SOF0 or DQT is no start; an end close to the
                 // end of the file still counts.
                 {"fallback", kGap + fake + kGap + a + kGap + c + "zz", {{"p_1.jpeg", a}, {"p_2.jpeg", c}}},
             });
}

TEST(RawThumbnailFirst, BayOneSlotAndItsByteOrder) {
    const QByteArray a = previewA();
    runCases(&jpg_repair::ExtractBayPreview, "b.BAY",
             {
                 {"little-endian", ifd1Thumbnail(false, QByteArray(16, 'p'), a, kGap), {{"b_1.jpg", a}}},
                 {"big-endian", ifd1Thumbnail(true, QByteArray(16, 'p'), a, kGap), {{"b_1.jpg", a}}},
                 {"513 without 514: nothing, no fallback", ifd1Thumbnail(false, {}, a, kGap, false), {}},
                 {"no header, the JPEG in the last five bytes", QByteArray(30, 'z') + a + "zzz", {}},
                 {"no header, five bytes after the JPEG", QByteArray(30, 'z') + a + "zzzzz", {{"b_1.jpg", a}}},
             });
    // The byte order stays in the engine object that read the file; the next file's object
    // starts big-endian again.
    newRun();
    jpg_repair first;
    EXPECT_EQ(first.byteSwap, 1);
    first.ExtractBayPreview(writeInput(ifd1Thumbnail(false, {}, a, kGap), "le.BAY"));
    EXPECT_EQ(first.byteSwap, 0);
    jpg_repair next;
    EXPECT_EQ(next.byteSwap, 1);
    next.ExtractBayPreview(writeInput(ifd1Thumbnail(true, {}, a, kGap), "be.BAY"));
    EXPECT_EQ(next.byteSwap, 1);
    EXPECT_EQ(gState.repairedFiles, QStringList({"le_1.jpg", "be_1.jpg"}));
}

}  // namespace
