// Which picture of a file is the photo, and what every rebuild carries of it: small photos
// made by cjpeg and ImageMagick from a camera's picture, damaged as cards damage them, run
// through the engine's per-file entry and the batch job's second chance, and looked at as a
// viewer shows them.
#include "pipeline_test_util.h"
#include "tests/support/builders.h"
#include "tests/support/run_tool.h"

#include <QImage>
#include <cmath>

using namespace enginetest;
using testsupport::fixture;
using testsupport::readAll;

namespace {

void tool(const QString& program, const QStringList& args) {
    const testsupport::ToolResult r = testsupport::runTool(program, args, 120 * 1000);
    ASSERT_EQ(r.exitCode, 0) << program.toStdString() << ": " << r.err.toStdString();
}

// A camera's picture at the size, as a PPM in the scratch folder.
QString picture(const QString& camera, const QString& size, const QString& name) {
    const QString ppm = scratch() + "/" + name + ".ppm", full = scratch() + "/" + name + "-full.ppm";
    tool("djpeg", {"-pnm", "-scale", "1/2", "-outfile", full, fixture("camera-jpeg/" + camera + ".jpg")});
    tool("convert", {full, "-resize", size + "!", ppm});
    return ppm;
}

QByteArray cjpeg(const QString& ppm, const QStringList& options, const QString& name) {
    const QString out = scratch() + "/" + name + ".jpg";
    tool("cjpeg", options + QStringList{"-outfile", out, ppm});
    const QByteArray b = readAll(out);
    EXPECT_FALSE(b.isEmpty()) << "cjpeg wrote nothing for " << name.toStdString();
    return b;
}

// A picture as a viewer shows it, in the samples psnr compares.
QImage shown(const QString& path) { return QImage(path).convertToFormat(QImage::Format_RGB888); }
QImage shown(const QByteArray& jpeg) { return QImage::fromData(jpeg, "JPEG").convertToFormat(QImage::Format_RGB888); }

// Every Huffman segment of the file's leading header zeroed: with its marker and length,
// or only what follows its length.
QByteArray huffmanZeroed(const QByteArray& jpeg, bool withMarker) {
    QByteArray out = jpeg;
    for (int n = 0, at; (at = segmentOffset(jpeg, 0xC4, n)) > 0; ++n) {
        const int length = uint8_t(jpeg[at + 2]) << 8 | uint8_t(jpeg[at + 3]);
        const int from = withMarker ? at : at + 4;
        out.replace(from, at + 2 + length - from, QByteArray(at + 2 + length - from, '\0'));
    }
    return out;
}

// Repairs the file as the batch job does, its second chance for a photo that did not come
// back included; returns the name the photo is listed under.
class PhotoStructure : public PipelineRun {
protected:
    QString repairAsTheBatch(const QByteArray& file, const char* name) {
        SetUp();
        const QString path = writeTemp(file, QString(name) + ".jpg");
        repair(path);
        if (gState.invalidFileCount == 1)
            jpg_repair().RepairByDroppingAppSegment(path);
        return QString("/") + name + ".jpg";
    }
};

// A file holding more than its photo (a gain map or second eye listed by a multi-picture
// index, the next photo of a joined file, an EXIF thumbnail larger than the photo) whose
// photo lost its Huffman tables or its header: whatever comes out under the photo's name
// is the photo, at its size, and never the other picture, whatever that one's size and
// sampling.
TEST_F(PhotoStructure, NoOtherPictureOfTheFileIsListedAsThePhoto) {
    const QString photo = picture("canon-digital-ixus", "400x300", "structure-photo");
    const QString other = picture("fujifilm-ds-7-2", "400x300", "structure-other");
    const QByteArray main = cjpeg(photo, {"-quality", "90"}, "structure-main");
    // Larger in its bytes than the photo, as a gain map or a finer second photo may be.
    const QByteArray second444 = cjpeg(other, {"-quality", "98", "-sample", "1x1"}, "structure-second-444");
    const QByteArray second420 = cjpeg(other, {"-quality", "98"}, "structure-second-420");
    const QByteArray thumb = cjpeg(picture("sony-mavica", "160x120", "structure-thumb"), {"-quality", "80"}, "structure-thumb");

    // A progressive 500x375 photo whose EXIF thumbnail is 512x384, its EXIF header zeroed.
    const QString prog = scratch() + "/structure-progressive.jpg";
    const QString big = picture("canon-powershot-s40", "500x375", "structure-big");
    const QByteArray progressive = cjpeg(big, {"-quality", "90", "-progressive"}, "structure-progressive");
    cjpeg(picture("canon-powershot-s40", "512x384", "structure-large-thumb"), {"-quality", "60"}, "structure-large-thumb");
    tool("exiftool", {"-q", "-overwrite_original", "-ThumbnailImage<=" + scratch() + "/structure-large-thumb.jpg", prog});
    QByteArray withThumb = readAll(prog);
    const int thumbAt = withThumb.indexOf("\xFF\xD8\xFF", 2);
    ASSERT_GT(thumbAt, 2);
    withThumb.replace(2, thumbAt - 2, QByteArray(thumbAt - 2, '\0'));

    struct Case {
        const char* name;
        QByteArray file;
        QByteArray photo;   // what the photo's name may show
        QByteArray other;   // what it must never show
        bool photoBack;
    };
    const Case cases[] = {
        {"mpf-444-tables-wiped", huffmanZeroed(testsupport::withSecondPicture(main, second444), true), main, second444, false},
        {"mpf-420-tables-wiped", huffmanZeroed(testsupport::withSecondPicture(main, second420), true), main, second420, false},
        {"mpf-420-tables-zeroed", huffmanZeroed(testsupport::withSecondPicture(main, second420), false), main, second420, true},
        {"joined-tables-wiped", huffmanZeroed(main, true) + thumb + second420, main, second420, false},
        {"joined-tables-zeroed", huffmanZeroed(main, false) + thumb + second420, main, second420, true},
        {"larger-thumbnail", withThumb, progressive, readAll(scratch() + "/structure-large-thumb.jpg"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = repairAsTheBatch(c.file, c.name);
        const QImage listed = shown(work + name);
        EXPECT_EQ(gState.repairedFiles.contains(name), c.photoBack);
        if (gState.repairedFiles.contains(name)) {
            EXPECT_EQ(listed.size(), shown(c.photo).size());
            EXPECT_EQ(psnr(listed, shown(c.photo)), 99.0);
        }
        EXPECT_LT(psnr(listed, shown(c.other)), 20);
    }
}

// Adobe (APP14) photos in four components, as ImageMagick writes them (YCCK) and the same
// declared CMYK: every rebuild keeps the segment and its colour transform, so an undamaged
// one comes back identical as a viewer shows it, a damaged one in the photo's colours, and
// one whose tables cannot come back is not listed.
TEST_F(PhotoStructure, AdobeColourTransformIsCarriedThroughEveryRebuild) {
    const QString rgb = scratch() + "/adobe-rgb.jpg";
    ASSERT_TRUE(testsupport::writeAll(rgb, cjpeg(picture("canon-digital-ixus", "400x300", "adobe"), {"-quality", "90"}, "adobe-rgb")));
    auto cmykOf = [&](const QStringList& options, const QString& name) {
        const QString out = scratch() + "/" + name + ".jpg";
        tool("convert", QStringList{rgb, "-colorspace", "CMYK"} + options + QStringList{out});
        return readAll(out);
    };
    // Standard Huffman tables, which come back when lost; optimised ones, which cannot.
    const QByteArray ycck = cmykOf({"-define", "jpeg:optimize-coding=false"}, "adobe-ycck");
    const QByteArray optimised = cmykOf({}, "adobe-ycck-optimised");
    const int adobe = segmentOffset(ycck, 0xEE);
    ASSERT_GT(adobe, 0);
    ASSERT_EQ(ycck.mid(adobe + 4, 5), QByteArray("Adobe"));
    ASSERT_EQ(int(ycck[adobe + 15]), 2) << "ImageMagick wrote no YCCK";
    QByteArray cmyk = ycck;
    cmyk[adobe + 15] = 0;  // the same coefficients, declared CMYK
    QByteArray hole = ycck;
    const int scan = segmentOffset(ycck, 0xDA);
    hole.replace(scan + 2000, 800, QByteArray(800, '\0'));

    struct Case {
        const char* name;
        QByteArray file;
        QByteArray original;
        double psnr;  // at least, against the original as shown; 0: not listed
    };
    const Case cases[] = {
        {"ycck", ycck, ycck, 99},
        {"cmyk", cmyk, cmyk, 99},
        {"ycck-tables-zeroed", huffmanZeroed(ycck, false), ycck, 99},
        {"cmyk-tables-zeroed", huffmanZeroed(cmyk, false), cmyk, 99},
        {"ycck-hole", hole, ycck, 30},
        {"ycck-optimised-tables-zeroed", huffmanZeroed(optimised, false), optimised, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        repair(writeTemp(c.file, QString(c.name) + ".jpg"));
        const QString name = QString("/") + c.name + ".jpg";
        EXPECT_EQ(gState.repairedFiles.contains(name), c.psnr > 0);
        if (c.psnr > 0) {
            EXPECT_GE(psnr(shown(work + name), shown(c.original)), c.psnr);
        }
    }
}

// Marker pairs inserted into a scan, as a transfer inserts them: after every `every` bytes
// of coded data (a stuffed zero kept whole), the pair `code` + k % cycle.
QByteArray withInsertedPairs(const QByteArray& jpeg, int every, int code, int cycle) {
    const int sos = segmentOffset(jpeg, 0xDA);
    const int data = sos + 2 + (uint8_t(jpeg[sos + 2]) << 8 | uint8_t(jpeg[sos + 3]));
    const int end = jpeg.size() - 2;
    QByteArray out = jpeg.left(data);
    for (int at = data, k = 0; at < end; ++k) {
        int next = std::min(at + every, end);
        if (uint8_t(jpeg[next - 1]) == 0xFF && next < end)
            ++next;
        out += jpeg.mid(at, next - at);
        if (next < end)
            out += testsupport::bytes({0xFF, code + k % cycle});
        at = next;
    }
    return out + jpeg.right(2);
}

// From the first scan's marker to the end.
QByteArray scanOf(const QByteArray& jpeg) { return jpeg.mid(segmentOffset(jpeg, 0xDA)); }

// Bytes and markers in a scan that no restart interval explains are dropped, and the scan
// comes back byte for byte; real restarts stay. Headers written again after a scan whose
// end of image was lost are no pictures of their own, and every picture written ends with
// an end of image. A photo libjpeg cannot decode (12 bits) is not listed.
TEST_F(PhotoStructure, WhatNoImageExplainsIsNotTakenIntoThePhoto) {
    const QString ppm = picture("canon-digital-ixus", "400x300", "inserted");
    const QByteArray clean = cjpeg(ppm, {"-quality", "90"}, "inserted-clean");
    const QByteArray restarts = cjpeg(ppm, {"-quality", "90", "-restart", "1"}, "inserted-restarts");
    const QByteArray progressiveRestarts =
        cjpeg(ppm, {"-quality", "90", "-progressive", "-restart", "1"}, "inserted-progressive-restarts");
    const int sos = segmentOffset(clean, 0xDA);
    QByteArray repeated = clean.left(clean.size() - 2);
    for (int k = 0; k < 230; ++k)
        repeated += clean.left(sos);
    // The same scan declared 12-bit, its tables written in 16 bits as such files hold them.
    QByteArray twelve = clean.left(2);
    for (int at = 2; at < sos;) {
        const int length = uint8_t(clean[at + 2]) << 8 | uint8_t(clean[at + 3]);
        QByteArray seg = clean.mid(at, length + 2);
        if (uint8_t(seg[1]) == 0xDB) {
            QByteArray wide;
            for (int t = 4; t + 65 <= seg.size(); t += 65) {
                wide += char(0x10 | (seg[t] & 0x0F));
                for (int i = 1; i <= 64; ++i)
                    wide += testsupport::bytes({0, uint8_t(seg[t + i])});
            }
            seg = seg.left(2);
            testsupport::put_u16_be(seg, uint16_t(wide.size() + 2));
            seg += wide;
        } else if (uint8_t(seg[1]) == 0xC0) {
            seg[1] = char(0xC1);
            seg[4] = 12;
        }
        twelve += seg;
        at += length + 2;
    }
    twelve += clean.mid(sos);

    struct Case {
        const char* name;
        QByteArray file;
        QByteArray original;  // empty: not listed
    };
    const Case cases[] = {
        {"restarts-without-interval", withInsertedPairs(clean, 16, 0xD0, 8), clean},
        {"inserted-starts", withInsertedPairs(clean, 64, 0xD8, 1), clean},
        {"restarts-with-interval", restarts, restarts},
        {"progressive-restarts-with-interval", progressiveRestarts, progressiveRestarts},
        {"header-repeated", repeated, clean},
        {"twelve-bit", twelve, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = repairAsTheBatch(c.file, c.name);
        EXPECT_EQ(gState.repairedFiles, c.original.isEmpty() ? QStringList() : QStringList{name});
        if (c.original.isEmpty())
            continue;
        const QByteArray out = readAll(work + name);
        EXPECT_EQ(scanOf(out), scanOf(c.original));
        EXPECT_EQ(psnr(shown(out), shown(c.original)), 99.0);
        EXPECT_TRUE(out.endsWith("\xFF\xD9"));
    }
}

// The first picture nested in a file after its start, from its start of image through
// its first end of image: an EXIF thumbnail.
QByteArray firstNestedPicture(const QByteArray& jpeg) {
    const int from = jpeg.indexOf(QByteArray("\xFF\xD8", 2), 2);
    const int to = jpeg.indexOf(QByteArray("\xFF\xD9", 2), from);
    return from > 0 && to > from ? jpeg.mid(from, to + 2 - from) : QByteArray();
}

// A multi-picture file whose index gives the second picture's offset as `offset`.
QByteArray withSecondPictureAt(const QByteArray& photo, const QByteArray& second, uint32_t offset) {
    QByteArray file = testsupport::withSecondPicture(photo, second);
    // The entry list follows the index's byte-order mark, its three entries and the next
    // directory's offset; the second entry's offset is 8 bytes into it.
    const int base = file.indexOf(QByteArray("MPF\0", 4)) + 4;
    QByteArray field;
    testsupport::put_u32_be(field, offset);
    file.replace(base + 8 + 2 + 3 * 12 + 4 + 16 + 8, 4, field);
    return file;
}

// Each embedded picture is listed once: a header written again and again after the scan
// or its end (its EXIF thumbnail with it) gives one thumbnail, and the photo comes back
// under its own name, closed by its end of image and decoding without a warning. A
// multi-picture file, with or without an EXIF thumbnail, lists its photo under its own
// name only, never again as an embedded picture, and each picture its index lists behind
// the photo as one, after the thumbnail; an index entry that points past the file lists
// nothing.
TEST_F(PhotoStructure, EachEmbeddedPictureIsListedOnce) {
    const QByteArray main = readAll(testsupport::media("exif_thumb.jpg"));
    const QByteArray thumb = firstNestedPicture(main);
    const int scan = main.lastIndexOf(QByteArray("\xFF\xDA", 2));
    ASSERT_GT(scan, 0);
    QByteArray repeated = main;
    for (int k = 0; k < 230; ++k)
        repeated += main.mid(2, scan - 2);
    // A camera's photo (its maker data holds a start of image right before its tables),
    // its header segments written 230 times after its end of image, or where it should be.
    const QByteArray camera = readAll(testsupport::fixture("camera-jpeg/canon-digital-ixus.jpg"));
    ASSERT_FALSE(camera.isEmpty()) << "missing camera-jpeg/canon-digital-ixus.jpg";
    const QByteArray cameraThumb = firstNestedPicture(camera);
    const int cameraScan = camera.lastIndexOf(QByteArray("\xFF\xDA", 2));
    QByteArray afterEnd = camera, afterScan = camera.left(camera.size() - 2);
    for (int k = 0; k < 230; ++k) {
        afterEnd += camera.mid(2, cameraScan - 2);
        afterScan += camera.mid(2, cameraScan - 2);
    }
    // A gain map as phones write one: the photo's own picture, grey and at a quarter size,
    // with an XMP segment of its own.
    const QString grey = scratch() + "/gain-map.pgm", gainMapPath = scratch() + "/gain-map.jpg";
    tool("djpeg", {"-grayscale", "-scale", "1/4", "-outfile", grey, testsupport::fixture("camera-jpeg/canon-digital-ixus.jpg")});
    tool("cjpeg", {"-quality", "85", "-outfile", gainMapPath, grey});
    tool("exiftool", {"-q", "-overwrite_original", "-XMP-dc:Description=gain map", gainMapPath});
    const QByteArray gainMap = readAll(gainMapPath);
    const QByteArray second = readAll(testsupport::media("baseline.jpg"));
    struct Case {
        const char* name;
        QByteArray file;
        QList<QByteArray> embedded;  // what _[T1], _[T2] ... show, in order
    };
    const Case cases[] = {
        {"repeated-headers", repeated, {thumb}},
        {"camera-repeated-after-end", afterEnd, {cameraThumb}},
        {"camera-repeated-after-scan", afterScan, {cameraThumb}},
        {"multi-picture", testsupport::withSecondPicture(main, second), {thumb, second}},
        {"multi-picture-without-thumbnail", testsupport::withSecondPicture(second, gainMap), {gainMap}},
        {"camera-gain-map", testsupport::withSecondPicture(camera, gainMap), {cameraThumb, gainMap}},
        {"index-past-the-end", withSecondPictureAt(main, second, 0x7FFFFFF0u), {thumb}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        repair(writeTemp(c.file, QString(c.name) + ".jpg"));
        QStringList thumbnails;
        for (const QString& name : gState.repairedFiles)
            if (name.contains("_[T"))
                thumbnails << name;
        EXPECT_EQ(thumbnails.size(), c.embedded.size()) << thumbnails.join(' ').toStdString();
        for (int k = 0; k < std::min(thumbnails.size(), c.embedded.size()); ++k) {
            EXPECT_EQ(thumbnails[k], QString("/%1_[T%2].jpg").arg(c.name).arg(k + 1));
            EXPECT_EQ(psnr(shown(outputPath(thumbnails[k])), shown(c.embedded[k])), 99.0) << k;
        }
        EXPECT_EQ(int(workFiles().size()), int(gState.repairedFiles.size())) << "an output that is not listed";
        const QString photo = work + "/" + c.name + ".jpg";
        const bool listed = gState.repairedFiles.contains(QString("/") + c.name + ".jpg");
        EXPECT_TRUE(listed);
        if (!listed)
            continue;
        EXPECT_TRUE(readAll(photo).endsWith("\xFF\xD9"));
        const testsupport::ToolResult decoded = testsupport::runTool("djpeg", {"-outfile", "/dev/null", photo}, 60 * 1000);
        EXPECT_EQ(decoded.exitCode, 0);
        EXPECT_EQ(decoded.err, QString());
        // The photo again, whatever header it was written with, is no embedded picture.
        for (const QString& name : thumbnails)
            EXPECT_NE(shown(outputPath(name)), shown(photo)) << name.toStdString();
    }
}

}  // namespace
