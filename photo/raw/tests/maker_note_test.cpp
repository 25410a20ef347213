// Previews reached through maker notes, DNG private data and content scans: NEF, ERF, DNG,
// SRW and TIFF.
#include "photo/raw/tests/raw_test_util.h"

using namespace rawtest;
using testsupport::TiffBuilder;

namespace {

// IFD0 -> Exif IFD (longer than IFD0, MakerNote last) -> maker note with its own TIFF header
// -> preview IFD (513 relative to that header) -> `thumb`; then `preview` after the note.
QByteArray nef(bool big, const QByteArray& thumb, const QByteArray& preview, const QByteArray& signature = "Nikon",
               int startShift = 0) {
    TiffBuilder t(big);
    t.header(8);
    const int ifd0 = t.ifd({{256, 3, 1, 64}, {34665, 4, 1, 0}});
    const int exif =
        t.ifd({{33434, 5, 1, 0}, {33437, 5, 1, 0}, {34850, 3, 1, 2}, {36867, 2, 20, 0}, {37377, 10, 1, 0}, {37500, 7, 0, 0}});
    t.setValue(ifd0, 1, uint32_t(exif));
    const int m = t.append(signature + QByteArray("\x00\x02\x10\x00\x00", 5));
    const int base = t.header(8);
    const int noteIfd = t.ifd({{1, 7, 4, 0}, {17, 13, 1, 0}});
    const int previewIfd = t.ifd({{513, 4, 1, 0}, {514, 4, 1, uint32_t(thumb.size())}});
    t.setValue(noteIfd, 1, uint32_t(previewIfd - base));
    t.zeros(4);
    t.setValue(previewIfd, 0, uint32_t(t.append(thumb) - base + startShift));
    t.setValue(exif, 5, uint32_t(m));
    t.set32(exif + 2 + 12 * 5 + 4, uint32_t(t.pos() - m));
    t.zeros(8);
    t.append(preview);
    t.zeros(16);
    return t.bytes();
}

TEST(RawMakerNote, NefMakerNotePreviewAndTheJpegAfterIt) {
    const QByteArray a = previewA(), b = thumbB();
    struct Case {
        const char* name;
        QByteArray file;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"little-endian", nef(false, b, a), {{"n_1.jpg", a}, {"n_2.jpg", b}}},
        {"big-endian", nef(true, b, a), {{"n_1.jpg", a}, {"n_2.jpg", b}}},
        // The three-JPEG fallback takes them in file order.
        {"maker note without its signature", nef(false, b, a, "Nikom"), {{"n_1.jpg", b}, {"n_2.jpg", a}}},
        {"preview start not FF D8: the JPEG after it still found", nef(true, b, a, "Nikon", -1), {{"n_1.jpg", a}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOutputs(extract(&jpg_repair::ExtractNefPreview, c.file, "n.NEF"), c.expected);
    }
}

TEST(RawMakerNote, NefFixtures) {
    // JPEG files named .nef: the fallback finds the Exif thumbnail, then the maker-note preview.
    for (const char* name : {"nikon-d70s-jpeg-named-nef-1.nef", "nikon-d70s-jpeg-named-nef-2.nef"}) {
        SCOPED_TRACE(name);
        const QString path = rawFixture(name);
        newRun();
        const QStringList listed = runOn(&jpg_repair::ExtractNefPreview, path);
        const QString stem = QString(name).section('.', 0, 0);
        expectOutputs(listed, {{stem + "_1.jpg", exiftoolImage(path, "ThumbnailImage")},
                               {stem + "_2.jpg", exiftoolImage(path, "PreviewImage")}});
        EXPECT_FALSE(output(stem + "_1.jpg").isEmpty());
    }
    newRun();
    EXPECT_TRUE(runOn(&jpg_repair::ExtractNefPreview, rawFixture("exiftool-nikon-d70-stub.nef")).isEmpty());
}

// IFD0 -> Exif -> "EPSON" maker note whose tag 640 holds `stored` (length field `length`).
QByteArray erf(const QByteArray& stored, uint32_t length, const QByteArray& signature = QByteArray("EPSON\0\1\0", 8)) {
    TiffBuilder t;
    t.header(8);
    const int ifd0 = t.ifd({{256, 3, 1, 64}, {34665, 4, 1, 0}});
    const int exif = t.ifd({{37500, 7, 0, 0}});
    t.setValue(ifd0, 1, uint32_t(exif));
    const int m = t.append(signature);
    t.setValue(exif, 0, uint32_t(m));
    const int note = t.ifd({{640, 7, length, 0}});
    t.zeros(4);
    t.setValue(note, 0, uint32_t(t.append(stored)));
    t.zeros(16);
    return t.bytes();
}

TEST(RawMakerNote, ErfPreviewWithItsFirstByteRestored) {
    const QByteArray a = previewA();
    QByteArray stored = a;
    stored[0] = '\xEE';
    // Through the maker note: FF, then the stated length from the byte after the altered one
    // (one byte past the stored JPEG's end, which decoders ignore).
    expectOutputs(extract(&jpg_repair::ExtractErfPreview, erf(stored, uint32_t(a.size())), "e.ERF"),
                  {{"e_1.jpg", a + QByteArray(1, '\0')}});
    // Without the maker note: the EE D8 FF DB scan.
    const QStringList scanned = extract(&jpg_repair::ExtractErfPreview, erf(stored, 0, "EPSOM\0\1\0"), "e.ERF");
    expectOutputs(scanned, {{"e_1.jpg", a}});
    EXPECT_TRUE(output("e_1.jpg").startsWith("\xFF\xD8\xFF\xDB"));
    // A maker-note entry with length 0 at a valid start writes nothing, and no scan follows.
    expectOutputs(extract(&jpg_repair::ExtractErfPreview, erf(stored, 0), "e.ERF"), {});
}

// Big-endian DNG: private data at P, an embedded TIFF header `headerAt` bytes into it (in
// its own order) with the maker-note preview IFD; then an APP14 JPEG.
QByteArray dngBig(const QByteArray& thumb, const QByteArray& rgb, int headerAt, bool innerBig = true) {
    TiffBuilder t(true);
    t.header(8);
    const int ifd0 = t.ifd({{256, 3, 1, 64}, {50740, 1, 200, 0}});
    const int p = t.append(QByteArray("Adobe\0MakN", 10).leftJustified(headerAt, 'x', true));
    t.setValue(ifd0, 1, uint32_t(p));
    t.setBigEndian(innerBig);
    const int base = t.header(8);
    const int noteIfd = t.ifd({{1, 7, 4, 0}, {17, 13, 1, 0}});
    const int previewIfd = t.ifd({{513, 4, 1, 0}, {514, 4, 1, uint32_t(thumb.size())}});
    t.setValue(noteIfd, 1, uint32_t(previewIfd - base));
    t.setValue(previewIfd, 0, uint32_t(t.append(thumb) - base));
    t.setBigEndian(true);
    t.zeros(8);
    t.append(rgb);
    t.zeros(16);
    return t.bytes();
}

TEST(RawMakerNote, DngModes) {
    const QByteArray a = previewA(), b = thumbB(), rgb = jpeg("raw_rgb.jpg");
    const QByteArray j1 = jpeg("raw_jfif.jpg"), j2 = jpeg("raw_jfif_small.jpg");
    ASSERT_TRUE(rgb.startsWith("\xFF\xD8\xFF\xEE") && j1.startsWith("\xFF\xD8\xFF\xE0"));
    const QByteArray gap(12, 'z');
    auto le = [&](const QByteArray& body, const QByteArray& tail) {
        TiffBuilder t;
        t.header(8);
        t.ifd({{256, 3, 1, 64}});
        return t.bytes() + gap + body + tail;
    };
    auto at18 = [&](const QByteArray& first, const QByteArray& second) {
        TiffBuilder t(true);
        t.append(QByteArray("MM\x00\x2A\x00\x00\x00\x12", 8));
        t.zeros(10);
        const int ifd0 = t.ifd({{256, 3, 1, 64}, {273, 4, 1, 0}});
        t.zeros(4);
        t.setValue(ifd0, 1, uint32_t(t.append(first)));
        t.append(second);
        t.zeros(16);
        return t.bytes();
    };
    // A converter's layout: IFD0's JPEG strip is the small preview; the raw picture and the
    // large preview are SubIFDs.
    auto subIfds = [&](const QByteArray& small, const QByteArray& large) {
        TiffBuilder t;
        t.header(8);
        const int ifd0 = t.ifd({{254, 4, 1, 1}, {259, 3, 1, 7}, {273, 4, 1, 0}, {279, 4, 1, uint32_t(small.size())},
                                {330, 4, 2, 0}});
        const int subs = t.zeros(8);
        t.setValue(ifd0, 4, uint32_t(subs));
        const int raw = t.ifd({{254, 4, 1, 0}, {259, 3, 1, 1}});
        const int preview = t.ifd({{254, 4, 1, 1}, {259, 3, 1, 7}, {273, 4, 1, 0}, {279, 4, 1, uint32_t(large.size())}});
        t.set32(subs, uint32_t(raw));
        t.set32(subs + 4, uint32_t(preview));
        t.setValue(ifd0, 2, uint32_t(t.append(small)));
        t.zeros(8);
        t.setValue(preview, 2, uint32_t(t.append(large)));
        t.zeros(16);
        return t.bytes();
    };
    const QByteArray large = jpeg("raw_bare_large.jpg");
    // A phone's layout: IFD0's strip is a camera JPEG whose Exif holds a thumbnail, which
    // the table-led search meets first inside the preview's bytes.
    const QByteArray camera = testsupport::readAll(testsupport::fixture("camera-jpeg/canon-digital-ixus.jpg"));
    ASSERT_FALSE(camera.isEmpty()) << "missing camera-jpeg/canon-digital-ixus.jpg";
    auto phone = [&](const QByteArray& preview) {
        TiffBuilder t;
        t.header(8);
        const int ifd0 = t.ifd({{254, 4, 1, 1}, {259, 3, 1, 7}, {273, 4, 1, 0}, {279, 4, 1, uint32_t(preview.size())}});
        t.zeros(8);
        t.setValue(ifd0, 2, uint32_t(t.append(preview)));
        t.zeros(16);
        return t.bytes();
    };
    struct Case {
        const char* name;
        QByteArray file;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"little-endian with SubIFDs: every directory's preview, the largest first", subIfds(a, large),
         {{"d_1.jpg", large}, {"d_2.jpg", a}}},
        {"little-endian: the APP14 JPEG", le(a + gap + rgb, gap), {{"d_1.jpg", rgb}}},
        {"little-endian: a preview's own thumbnail is no second preview", phone(camera), {{"d_1.jpg", camera}}},
        {"little-endian without APP14: the first table-led JPEG", le(a, gap), {{"d_1.jpg", a}}},
        {"little-endian, its FF D9 in the last six bytes", le(a, "zz"), {}},
        {"big-endian: maker-note preview and the APP14 JPEG after it", dngBig(b, rgb, 10),
         {{"d_1.jpg", rgb}, {"d_2.jpg", b}}},
        {"big-endian, little-endian embedded header", dngBig(b, rgb, 10, false), {{"d_1.jpg", rgb}, {"d_2.jpg", b}}},
        {"big-endian, embedded header at P + 49", dngBig(b, rgb, 49), {{"d_1.jpg", rgb}, {"d_2.jpg", b}}},
        {"big-endian, embedded header at P + 50: fallback", dngBig(b, rgb, 50), {{"d_1.jpg", b}, {"d_2.jpg", rgb}}},
        {"IFD0 at 18: strip JPEG and the JFIF JPEG right after it", at18(j1, j2), {{"d_1.jpg", j1}, {"d_2.jpg", j2}}},
        {"a JPEG with an appended JFIF JPEG", j1 + j2, {{"d_1.jpg", j1}, {"d_2.jpg", j2}}},
        {"a JPEG with an appended non-JFIF JPEG: no slot 2", j1 + a, {{"d_1.jpg", j1}}},
        {"other layout, a JFIF JPEG", gap + j1 + gap, {{"d_1.jpg", j1}}},
        {"other layout, only an APP1 JPEG without an image inside", gap + jpeg("raw_app1_plain.jpg") + gap, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOutputs(extract(&jpg_repair::ExtractDngPreview, c.file, "d.DNG"), c.expected);
    }
}

TEST(RawMakerNote, DngFixturesWithoutUsablePreviews) {
    // The phone DNG's preview offset is its end of file; the stub holds placeholders.
    for (const char* name : {"apple-iphone-12-pro-img-1361.dng", "exiftool-canon-350d-stub.dng"}) {
        SCOPED_TRACE(name);
        newRun();
        EXPECT_TRUE(runOn(&jpg_repair::ExtractDngPreview, rawFixture(name)).isEmpty());
    }
}

TEST(RawMakerNote, SrwPairs) {
    const QByteArray a = previewA(), b = thumbB();
    const QByteArray j1 = jpeg("raw_bare_large.jpg"), j3 = jpeg("raw_bare_small.jpg");
    const QByteArray gap(12, 'z');
    TiffBuilder t(true);
    t.header(8);
    const int ifd0 = t.ifd({{256, 3, 1, 64}});
    t.setNext(ifd0, 1, uint32_t(t.ifd({{259, 3, 1, 6}})));
    t.append(b);
    t.zeros(8);
    t.append(a);
    t.zeros(16);
    expectOutputs(extract(&jpg_repair::ExtractSrwPreview, t.bytes(), "s.SRW"), {{"s_1.jpg", a}, {"s_2.jpg", b}});
    // Without the big-endian header: past the first FF D8 FF DB JPEG's start, the next two.
    const QByteArray three = gap + j1 + gap + a + gap + j3 + gap;
    expectOutputs(extract(&jpg_repair::ExtractSrwPreview, three, "s.SRW"), {{"s_1.jpg", j3}, {"s_2.jpg", a}});
    expectOutputs(extract(&jpg_repair::ExtractSrwPreview, three + j1 + gap, "s.SRW"),
                  {{"s_1.jpg", j3}, {"s_2.jpg", a}});
}

TEST(RawMakerNote, TiffImageResourceThumbnail) {
    const QString tif = testsupport::media("raw_ps_thumb.tif");
    const QByteArray file = testsupport::readAll(tif);
    const QByteArray thumb = exiftoolImage(tif, "PhotoshopThumbnail");
    ASSERT_TRUE(thumb.startsWith("\xFF\xD8"));
    const int s = file.indexOf(QByteArray("8BIM\x04\x0C", 6)) + 40;
    ASSERT_EQ(file.mid(s, thumb.size()), thumb);
    // The recipe's pixels hold FF D9 after the thumbnail: the output runs to the last one.
    const int last = file.lastIndexOf(QByteArray("\xFF\xD9", 2));
    ASSERT_GT(last, s + thumb.size());
    expectOutputs(extract(&jpg_repair::ExtractTiffPreview, file, "p.tif"), {{"p_1.jpg", file.mid(s, last + 2 - s)}});

    // A named resource moves the thumbnail off R + 40: the first-JPEG scan finds it alone.
    QByteArray named = file;
    named.replace(s - 40 + 6, 2, QByteArray("\x02" "ab\x00", 4));
    expectOutputs(extract(&jpg_repair::ExtractTiffPreview, named, "p.TIFF"), {{"p_1.jpg", thumb}});

    // No resources, only a JFIF JPEG: nothing.
    TiffBuilder t;
    t.header(8);
    t.ifd({{256, 3, 1, 64}});
    expectOutputs(extract(&jpg_repair::ExtractTiffPreview, t.bytes() + jpeg("raw_jfif.jpg") + QByteArray(16, 'z'), "j.tif"),
                  {});
}

}  // namespace
