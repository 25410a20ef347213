// Previews of files that are not plain TIFF: CR3 boxes, the CRW heap, RAF and MRW headers.
#include "photo/raw/tests/raw_test_util.h"

using namespace rawtest;
using testsupport::bytes;
using testsupport::make_box;
using testsupport::put_u16_be;
using testsupport::put_u32_be;
using testsupport::put_u64_be;
using testsupport::TiffBuilder;

namespace {

QByteArray be32(uint32_t v) {
    QByteArray b;
    put_u32_be(b, v);
    return b;
}

struct Cr3Parts {
    QByteArray thumb, preview, track;
    const char* mark = "CanonCR3";
    bool stsz = true;
    int paddingBeforeCmt1 = 0;  // bytes in the moov uuid before CMT1
    bool largeSizes = false;    // moov and the preview's uuid with 64-bit sizes
};

// ftyp (mark at its type + 60), moov [uuid [CMT1..4, THMB], mvhd, trak [stsz, co64]],
// uuid [.. PRVW], mdat (64-bit size) holding the track JPEG, and a trailing free box.
QByteArray cr3(const Cr3Parts& c) {
    QByteArray ftypBody("crx ");
    ftypBody.append(QByteArray(52, '\0'));
    ftypBody.append(c.mark, 8);
    const QByteArray ftyp = make_box("ftyp", ftypBody);  // 72 bytes

    QByteArray thmbBody = bytes({0, 0, 0, 0});
    put_u16_be(thmbBody, 160);
    put_u16_be(thmbBody, 120);
    put_u32_be(thmbBody, uint32_t(c.thumb.size()));
    thmbBody.append(QByteArray(4, '\0'));
    thmbBody.append(c.thumb);
    thmbBody.append(QByteArray(3, '\0'));  // padding after the JPEG, as cameras write it
    QByteArray meta(16, '\x85');           // extended type
    if (c.paddingBeforeCmt1)
        meta.append(make_box("free", QByteArray(c.paddingBeforeCmt1, '\0')));
    for (const char* cmt : {"CMT1", "CMT2", "CMT3", "CMT4"})
        meta.append(make_box(cmt, QByteArray(40, 'm')));
    meta.append(make_box("THMB", thmbBody));
    const QByteArray metaUuid = make_box("uuid", meta);
    const QByteArray mvhd = make_box("mvhd", QByteArray(100, '\0'));  // 108 bytes

    // The track's stsz and co64; the chunk offset is patched once the layout is known.
    QByteArray stszBody(4, '\0');
    put_u32_be(stszBody, uint32_t(c.track.size()));
    put_u32_be(stszBody, 1);
    QByteArray co64Body(4, '\0');
    put_u32_be(co64Body, 1);
    put_u64_be(co64Body, 0);
    const QByteArray trak = make_box(
        "trak", make_box("tkhd", QByteArray(84, '\0')) + make_box(c.stsz ? "stsz" : "stsx", stszBody) +
                    make_box("co64", co64Body));
    const QByteArray moov = (c.largeSizes ? testsupport::make_large_box : make_box)("moov", metaUuid + mvhd + trak);

    QByteArray prvwBody(12, '\0');  // then the length at the type + 16
    put_u32_be(prvwBody, uint32_t(c.preview.size()));
    prvwBody.append(c.preview);
    prvwBody.append(QByteArray(6, '\0'));
    const QByteArray prvwUuid = (c.largeSizes ? testsupport::make_large_box : make_box)(
        "uuid", QByteArray(16, '\xEA') + QByteArray(8, '\0') + make_box("PRVW", prvwBody));

    QByteArray file = ftyp + moov + prvwUuid;
    const int trackAt = file.size() + 16;
    file.append(testsupport::make_large_box("mdat", c.track));
    file.append(make_box("free", QByteArray(16, '\0')));
    const int co64 = file.indexOf("co64");
    file.replace(co64 + 16, 4, be32(uint32_t(trackAt)));
    return file;
}

TEST(RawOwnHeader, Cr3BoxesAndByteScan) {
    const QByteArray j1 = jpeg("raw_bare_large.jpg"), j2 = previewA(), j3 = thumbB();
    struct Case {
        const char* name;
        Cr3Parts parts;
        QStringList listed;  // in listing order
        Expected expected;
    };
    Cr3Parts full{j3, j2, j1};
    Cr3Parts noStsz = full;
    noStsz.stsz = false;
    Cr3Parts farCmt1 = full;
    farCmt1.paddingBeforeCmt1 = 500;
    Cr3Parts noMark = full;
    noMark.mark = "CanonCR4";
    Cr3Parts largeSizes = full;
    largeSizes.largeSizes = true;
    Cr3Parts textThumb = full;
    textThumb.thumb = QByteArray("placeholder thumbnail");
    const std::vector<Case> cases = {
        {"all three", full, {"IMG_0001_1.jpg", "IMG_0001_2.jpg", "IMG_0001_3.jpg"},
         {{"IMG_0001_1.jpg", j1}, {"IMG_0001_2.jpg", j2}, {"IMG_0001_3.jpg", j3}}},
        {"64-bit box sizes", largeSizes, {"IMG_0001_1.jpg", "IMG_0001_2.jpg", "IMG_0001_3.jpg"},
         {{"IMG_0001_1.jpg", j1}, {"IMG_0001_2.jpg", j2}, {"IMG_0001_3.jpg", j3}}},
        {"no stsz: slots 3 and 2, no byte scan", noStsz, {"IMG_0001_1.jpg", "IMG_0001_2.jpg"},
         {{"IMG_0001_2.jpg", j2}, {"IMG_0001_3.jpg", j3}}},
        {"CMT1 past byte 512: no thumbnail", farCmt1, {"IMG_0001_1.jpg", "IMG_0001_2.jpg"},
         {{"IMG_0001_1.jpg", j1}, {"IMG_0001_2.jpg", j2}}},
        {"no CR3 mark: byte scan into slots 3, 2, 1", noMark, {"IMG_0001_1.jpg", "IMG_0001_2.jpg", "IMG_0001_3.jpg"},
         {{"IMG_0001_3.jpg", j3}, {"IMG_0001_2.jpg", j2}, {"IMG_0001_1.jpg", j1}}},
        {"a thumbnail that is not a JPEG is not written", textThumb, {"IMG_0001_1.jpg", "IMG_0001_2.jpg"},
         {{"IMG_0001_1.jpg", j1}, {"IMG_0001_2.jpg", j2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList listed = extract(&jpg_repair::ExtractCr3Preview, cr3(c.parts), "IMG_0001.CR3");
        EXPECT_EQ(listed, c.listed);
        expectOutputs(listed, c.expected);
    }
    // A file that starts with a JPEG: that one is not written (start 0), the next is "_2".
    expectOutputs(extract(&jpg_repair::ExtractCr3Preview, jpeg("raw_jfif.jpg") + j2 + QByteArray(8, 'z'), "j.CR3"),
                  {{"j_2.jpg", j2}});
    // A JPEG ending with the file is not written by the byte scan.
    expectOutputs(extract(&jpg_repair::ExtractCr3Preview, QByteArray(8, 'z') + j2, "k.CR3"), {});
}

TEST(RawOwnHeader, Cr3Fixture) {
    const QString path = rawFixture("canon-eos-r6-pruned.cr3");
    const QByteArray file = testsupport::readAll(path);
    ASSERT_FALSE(file.isEmpty());
    const QByteArray thumb = exiftoolImage(path, "ThumbnailImage"), preview = exiftoolImage(path, "PreviewImage");
    ASSERT_EQ(thumb.size(), 16008);
    ASSERT_EQ(preview.size(), 389456);

    // The box lengths leave out exiftool's padding; no track JPEG (sample size 0), no scan.
    newRun();
    const QStringList listed = runOn(&jpg_repair::ExtractCr3Preview, path);
    EXPECT_EQ(listed, QStringList({"canon-eos-r6-pruned_1.jpg", "canon-eos-r6-pruned_2.jpg"}));
    expectOutputs(listed, {{"canon-eos-r6-pruned_2.jpg", preview.left(389450)},
                           {"canon-eos-r6-pruned_3.jpg", thumb.left(16005)}});

    // Cut inside the preview or before its data: a preview that is not whole is no picture,
    // the thumbnail is.
    const int prvwData = file.indexOf("PRVW") + 20;
    for (const int cut : {480000, prvwData}) {
        SCOPED_TRACE(cut);
        expectOutputs(extract(&jpg_repair::ExtractCr3Preview, file.left(cut), "cut.CR3"),
                      {{"cut_3.jpg", thumb.left(16005)}});
    }
}

// "II", header length 26, the heap: data, then the table, then the table's position.
QByteArray crw(const QByteArray& jpeg, uint32_t recordLength, int records = 2, bool damageEnd = false) {
    QByteArray f("II\x1A\x00\x00\x00HEAPCCDR", 14);
    f.append(QByteArray(26 - f.size(), '\0'));
    const int dataAt = f.size();
    f.append(jpeg);
    f.append(QByteArray(6, '\0'));
    const int table = f.size() - 26;
    testsupport::put_u16_le(f, uint16_t(records));
    for (int i = 0; i < records; ++i) {
        const bool jpegRecord = i == records - 1;
        testsupport::put_u16_le(f, jpegRecord ? 0x2007 : 0x0032);
        testsupport::put_u32_le(f, jpegRecord ? recordLength : 4);
        testsupport::put_u32_le(f, jpegRecord ? uint32_t(dataAt - 26) : 0);
    }
    testsupport::put_u32_le(f, damageEnd ? 0xFFFFFF00 : uint32_t(table));
    return f;
}

TEST(RawOwnHeader, CrwHeapAndFirstJpeg) {
    const QByteArray a = previewA();
    struct Case {
        const char* name;
        QByteArray file;
        Expected expected;
    };
    // A wrong record length shows when the byte scan (which ignores it) ran.
    const std::vector<Case> cases = {
        {"0x2007 record", crw(a, uint32_t(a.size())), {{"c_1.jpg", a}}},
        {"damaged last four bytes: byte scan", crw(a, 100, 2, true), {{"c_1.jpg", a}}},
        {"77 records: byte scan", crw(a, 100, 77), {{"c_1.jpg", a}}},
        {"record with length 0: nothing, no scan", crw(a, 0), {}},
        {"the only JPEG ends in the last six bytes", QByteArray(30, 'z') + a + "zz", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        expectOutputs(extract(&jpg_repair::ExtractCrwPreview, c.file, "c.CRW"), c.expected);
    }
    // The camera file holds its JPEG as a 0x2008 record: the scan takes it up to its FF D9,
    // exiftool's record has one byte more.
    const QString path = rawFixture("canon-powershot-s40.crw");
    const QByteArray record = exiftoolImage(path, "ThumbnailImage");
    ASSERT_EQ(record.size(), 4418);
    newRun();
    expectOutputs(runOn(&jpg_repair::ExtractCrwPreview, path), {{"canon-powershot-s40_1.jpg", record.left(4417)}});
}

// "FUJIFILM", the JPEG's start and length at +84/+88 (big-endian), the JPEG, a tail.
QByteArray raf(const QByteArray& jpeg, int lengthOverride = -1) {
    QByteArray f("FUJIFILMCCD-RAW 0201FF383501");
    f.append(QByteArray(84 - f.size(), '\0'));
    f.append(be32(100));
    f.append(be32(uint32_t(lengthOverride < 0 ? jpeg.size() : lengthOverride)));
    f.append(QByteArray(100 - f.size(), '\0'));
    return f + jpeg + QByteArray(16, '\0');
}

TEST(RawOwnHeader, RafHeaderJpegAndExifThumbnail) {
    const QString stub = rawFixture("exiftool-fujifilm-s5pro-stub.raf");
    newRun();
    expectOutputs(runOn(&jpg_repair::ExtractRafPreview, stub),
                  {{"exiftool-fujifilm-s5pro-stub_1.jpg", exiftoolImage(stub, "PreviewImage")},
                   {"exiftool-fujifilm-s5pro-stub_2.jpg", exiftoolImage(stub, "ThumbnailImage")}});

    // exiftool writes the Exif block big-endian: tag 513 is stored as 02 01.
    const QByteArray app1 = jpeg("raw_app1_thumb.jpg");
    ASSERT_GE(app1.indexOf(QByteArray("MM\x00\x2A", 4)), 0);
    const QByteArray thumb = exiftoolImage(testsupport::media("raw_app1_thumb.jpg"), "ThumbnailImage");
    ASSERT_TRUE(thumb.startsWith("\xFF\xD8"));
    const QByteArray a = previewA(), b = thumbB(), c = jpeg("raw_bare_large.jpg");
    const QByteArray gap(12, 'z');
    struct Case {
        const char* name;
        QByteArray file;
        Expected expected;
    };
    const std::vector<Case> cases = {
        {"big-endian Exif", raf(app1), {{"r_1.jpg", app1}, {"r_2.jpg", thumb}}},
        {"header length 0: no slot 1, no scan", raf(app1, 0), {{"r_2.jpg", thumb}}},
        {"both structures destroyed: first and third JPEG", gap + a + gap + b + gap + c + gap,
         {{"r_1.jpg", a}, {"r_2.jpg", c}}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        expectOutputs(extract(&jpg_repair::ExtractRafPreview, k.file, "r.RAF"), k.expected);
    }
}

// An MRW-like block, then a TIFF structure whose maker note names the stored preview
// (first byte altered) at `stored`.
QByteArray mrw(const QByteArray& stored, uint32_t length) {
    TiffBuilder t(true);
    t.append(QByteArray("\x00MRM\x00\x00\x00\x40\x00PRD", 12));
    t.zeros(20);
    const int tiff = t.header(8);
    const int ifd0 = t.ifd({{271, 2, 8, 0}, {34665, 4, 1, 0}});
    const int exif = t.ifd({{37500, 7, 0, 0}});
    t.setValue(ifd0, 1, uint32_t(exif - tiff));
    const int note = t.ifd({{0x0081, 7, 4, 0}, {0x0088, 4, 1, 0}, {0x0089, 4, 1, length}});
    t.setValue(exif, 0, uint32_t(note - tiff));
    t.zeros(4);
    t.setValue(note, 1, uint32_t(t.append(stored) - tiff));
    t.zeros(16);
    return t.bytes();
}

TEST(RawOwnHeader, MrwPreviewWithItsOwnFirstByte) {
    const QByteArray a = previewA();
    QByteArray stored = a;
    stored[0] = '\0';
    // The maker note's start is one byte into the stored JPEG; the length counts from there.
    expectOutputs(extract(&jpg_repair::ExtractMrwPreview, mrw(stored, uint32_t(a.size() - 1)), "PICT0001.MRW"),
                  {{"PICT0001.MRW_1.jpg", a}});
    // Found by the scan only (no TIFF structure), stored as 00 D8 FF DB.
    const QStringList scanned =
        extract(&jpg_repair::ExtractMrwPreview, QByteArray(40, 'z') + stored + QByteArray(8, 'z'), "PICT0002.MRW");
    expectOutputs(scanned, {{"PICT0002.MRW_1.jpg", a}});
    EXPECT_TRUE(output("PICT0002.MRW_1.jpg").startsWith("\xFF\xD8\xFF\xDB"));
    // D8 FF DB without an FF D9 after it: nothing.
    QByteArray open = QByteArray(40, 'z') + stored;
    open.chop(2);
    expectOutputs(extract(&jpg_repair::ExtractMrwPreview, open + QByteArray(8, 'z'), "PICT0003.MRW"), {});
    // The stub's preview is a text placeholder.
    newRun();
    EXPECT_TRUE(runOn(&jpg_repair::ExtractMrwPreview, rawFixture("exiftool-minolta-a2-stub.mrw")).isEmpty());
}

}  // namespace
