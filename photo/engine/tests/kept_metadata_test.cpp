// A repaired photo is still the user's photo: upright, dated, with its camera and its
// colours. Whatever path its repair takes, the intact Exif, colour profile and Adobe
// segments of the damaged file are in the output; a segment that is itself damaged is not.
#include "pipeline_test_util.h"
#include "photo/engine/header_metadata.h"
#include "tests/support/media.h"
#include "tests/support/run_tool.h"

#include <QImageReader>

using namespace enginetest;
using testsupport::readAll;

namespace {

QByteArray segment(uint8_t code, const QByteArray& body) {
    QByteArray s;
    s += char(0xFF);
    s += char(code);
    s += char((body.size() + 2) >> 8);
    s += char((body.size() + 2) & 0xFF);
    return s + body;
}

// A little-endian TIFF header and one directory of one entry (Orientation 6).
QByteArray exifBody() {
    return QByteArray("Exif\0\0II*\0\x08\0\0\0\x01\0\x12\x01\x03\0\x01\0\0\0\x06\0\0\0\0\0\0\0", 32);
}

QByteArray iccChunk(int part, int parts) {
    QByteArray b("ICC_PROFILE\0", 12);
    b += char(part);
    b += char(parts);
    return b + QByteArray(40, char('a' + part));
}

// The identifiers of the segments intactSegments keeps of header, in the order given.
QStringList keptOf(const QByteArray& header) {
    const QString path = writeTemp(header, "meta-header.jpg");
    ByteReader in;
    if (!in.open(path))
        return {"unreadable"};
    QStringList ids;
    for (const headermeta::Span& s : headermeta::intactSegments(in, 0, header.lastIndexOf("\xFF\xDA"))) {
        const QByteArray seg = header.mid(int(s.pos), int(s.size));
        if (seg.mid(4, 11) == "ICC_PROFILE")
            ids << "ICC" + QString::number(int(seg[16]));
        else
            ids << QString::fromLatin1(seg.mid(4, 4));
    }
    return ids;
}

const QByteArray kTables = segment(0xDB, QByteArray(65, '\x01'));
const QByteArray kScan = QByteArray("\xFF\xDA\x00\x08\x01\x01\x00\x00\x3F\x00", 10) + QByteArray(32, '\x11');

TEST(KeptMetadata, OnlyIntactSegmentsAreKeptAndAProfileOnlyWhole) {
    const QByteArray jfif = segment(0xE0, QByteArray("JFIF\0\x01\x01\0\0\x01\0\x01\0\0", 14));
    const QByteArray exif = segment(0xE1, exifBody());
    const QByteArray adobe = segment(0xEE, QByteArray("Adobe\0\x64\0\0\0\0\x02", 12));
    const QByteArray comment = segment(0xFE, "made here");
    QByteArray brokenTiff = exif;
    brokenTiff[12] = 'X';
    QByteArray longExif = exif;
    longExif[3] = char(longExif[3] + 5);  // runs into the next segment
    QByteArray mpf = segment(0xE2, QByteArray("MPF\0MM\0*\0\0\0\x08", 12));
    auto file = [&](const QList<QByteArray>& parts) {
        QByteArray f("\xFF\xD8", 2);
        for (const QByteArray& p : parts)
            f += p;
        return f + kTables + kScan;
    };
    QByteArray zeroedStart = file({jfif, exif, adobe});
    zeroedStart.replace(0, 24, QByteArray(24, '\0'));  // SOI, JFIF and the Exif's head
    // What is left of a maker note holds a scan marker pair that heads no scan.
    const QByteArray strayScanPair =
        QByteArray(24, '\0') + QByteArray("\xFF\xDA\x12\x34\x56", 5) + QByteArray(20, '\x07') + adobe + kTables + kScan;

    const struct {
        const char* what;
        QByteArray header;
        QStringList kept;
    } cases[] = {
        {"all intact", file({jfif, exif, segment(0xE2, iccChunk(1, 1)), adobe, comment}),
         {"JFIF", "Exif", "ICC1", "Adob", "made"}},
        {"Exif TIFF header broken", file({jfif, brokenTiff, adobe}), {"JFIF", "Adob"}},
        {"Exif length past the next marker", file({longExif, adobe, comment}), {"Adob", "made"}},
        {"profile chunk missing", file({segment(0xE2, iccChunk(1, 2)), adobe}), {"Adob"}},
        {"profile chunks out of order",
         file({segment(0xE2, iccChunk(2, 2)), exif, segment(0xE2, iccChunk(1, 2))}),
         {"ICC1", "ICC2", "Exif"}},
        {"multi-picture index", file({exif, mpf}), {"Exif"}},
        {"zeroed start", zeroedStart, {"Adob"}},
        {"stray scan pair in a damaged segment", strayScanPair, {"Adob"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(keptOf(c.header), c.kept);
    }
}

// Segments of a JPEG up to its scan: the Adobe segment moved behind the Exif, where
// Photoshop writes it, so that a damaged Exif start lies before it.
QByteArray adobeBehindExif(const QByteArray& jpeg) {
    QByteArray head("\xFF\xD8", 2), adobe, rest;
    int p = 2;
    while (p + 4 <= jpeg.size() && uint8_t(jpeg[p + 1]) != 0xDA) {
        const int len = (uint8_t(jpeg[p + 2]) << 8 | uint8_t(jpeg[p + 3])) + 2;
        const QByteArray seg = jpeg.mid(p, len);
        const uint8_t code = uint8_t(jpeg[p + 1]);
        (code == 0xEE ? adobe : code >= 0xE0 && code <= 0xEF ? head : rest) += seg;
        p += len;
    }
    return head + adobe + rest + jpeg.mid(p);
}


// The values exiftool shows for the tags, "-" for one the file lacks.
QStringList tags(const QString& path, const QStringList& names) {
    QStringList args{"-f", "-s3"};
    for (const QString& n : names)
        args << "-" + n;
    return testsupport::runTool("exiftool", args << path, 60 * 1000).out.trimmed().split('\n');
}

// As decoded, without the turn its Exif asks for.
QImage rgb(const QString& path) {
    QImageReader r(path);
    r.setAutoTransform(false);
    return r.read().convertToFormat(QImage::Format_RGB888);
}

class KeptMetadataRun : public PipelineRun {};

// Every repair path: a cut (the whole rows copied), a hole in the scan (the blocks after it
// put back and re-encoded), flipped bits, a quantization table mended from the templates,
// an Exif whose start was zeroed (that segment alone is lost).
TEST_F(KeptMetadataRun, EveryRepairPathKeepsTheIntactSegments) {
    const QString upright = testsupport::media("upright_phone_icc.jpg");
    const QString cmyk = testsupport::media("cmyk_exif.jpg");
    ASSERT_FALSE(upright.isEmpty());
    ASSERT_FALSE(cmyk.isEmpty());
    struct Damage {
        const char* what;
        std::function<QByteArray(const QByteArray&)> apply;
        bool exifLost;
        // Flipped bits the recovery cannot place: kept as the damaged picture that still loads.
        int djpegExit = 0;
    };
    const Damage damages[] = {
        {"cut at 80 %", [](const QByteArray& b) { return b.left(b.size() * 8 / 10); }, false},
        {"4 KiB hole mid-scan",
         [](const QByteArray& b) { return QByteArray(b).replace(b.size() * 6 / 10, 4096, QByteArray(4096, '\0')); },
         false},
        {"16 flipped bits", [](const QByteArray& b) { return flipBits(b, 16); }, false, 2},
        {"first table value zeroed",
         [](const QByteArray& b) {
             QByteArray d = b;
             d[d.indexOf("\xFF\xDB") + 5] = 0;
             return d;
         },
         false},
        {"Exif start zeroed",
         [](const QByteArray& b) {
             return QByteArray(b).replace(b.indexOf("\xFF\xE1"), 16, QByteArray(16, '\0'));
         },
         true},
    };
    for (const QString& source : {upright, cmyk}) {
        const bool isCmyk = source == cmyk;
        const QByteArray original = isCmyk ? adobeBehindExif(readAll(source)) : readAll(source);
        const QImage reference = rgb(writeTemp(original, "meta-original.jpg"));
        ASSERT_FALSE(reference.isNull());
        for (const Damage& d : damages) {
            SCOPED_TRACE(std::string(isCmyk ? "CMYK, " : "upright, ") + d.what);
            SetUp();
            const QString input = writeTemp(d.apply(original), "meta.jpg");
            repair(input);
            if (gState.invalidFileCount == 1)
                jpg_repair().RepairByDroppingAppSegment(input);
            ASSERT_TRUE(gState.repairedFiles.contains("/meta.jpg")) << gState.repairedFiles.join(", ").toStdString();
            const QString out = work + "/meta.jpg";
            EXPECT_EQ(testsupport::runTool("djpeg", {"-outfile", "/dev/null", out}, 60 * 1000).exitCode, d.djpegExit);
            const QStringList exif = d.exifLost ? QStringList{"-", "-", "-"}
                                                : QStringList{"SAMSUNG", "2011:04:02 18:30:10", "Rotate 90 CW"};
            EXPECT_EQ(tags(out, {"Make", "DateTimeOriginal", "Orientation", isCmyk ? "ColorTransform" : "ProfileDescription"}),
                      exif + QStringList{isCmyk ? "YCCK" : "sRGB (Minolta Co.,Ltd.)"});
            // In its own colours (the inks read as they were coded) where no damage reached:
            // its top quarter. Read with another colour transform it gives 12 dB.
            const int rows = reference.height() / 4;
            EXPECT_GT(psnr(rgb(out).copy(0, 0, reference.width(), rows), reference.copy(0, 0, reference.width(), rows)),
                      30);
        }
    }
}

}  // namespace

namespace {

// The segments of a JPEG ahead of its first table, frame or scan, whole, in file order.
QList<QByteArray> leadingSegments(const QByteArray& jpeg) {
    QList<QByteArray> out;
    for (int p = 2; p + 4 <= jpeg.size() && uint8_t(jpeg[p]) == 0xFF;) {
        const uint8_t code = uint8_t(jpeg[p + 1]);
        if (!(code >= 0xE0 && code <= 0xEF) && code != 0xFE)
            break;
        const int len = (uint8_t(jpeg[p + 2]) << 8 | uint8_t(jpeg[p + 3])) + 2;
        out << jpeg.mid(p, len);
        p += len;
    }
    return out;
}

QByteArray joined(const QList<QByteArray>& parts) {
    QByteArray b;
    for (const QByteArray& p : parts)
        b += p;
    return b;
}

// A colour profile segment cut into n chunks, as a profile too big for one is stored.
QByteArray inChunks(const QByteArray& icc, int n) {
    const QByteArray profile = icc.mid(18);
    const int step = (profile.size() + n - 1) / n;
    QByteArray out;
    for (int i = 0; i < n; ++i) {
        QByteArray body("ICC_PROFILE\0", 12);
        body += char(i + 1);
        body += char(n);
        out += segment(0xE2, body + profile.mid(i * step, step));
    }
    return out;
}

}  // namespace

// However the damage falls, every segment still whole in the file comes back in its order:
// a vendor's blocks (a thermal camera keeps its raw picture in APP1 blocks), a profile in
// chunks, segments behind fill bytes or a TEM marker or ahead of zeroed tables, and what
// lies behind a zeroed head. Both with and without a sample of the same camera.
TEST_F(KeptMetadataRun, EverySegmentStillWholeIsKeptInItsOrder) {
    const QString tagged = testsupport::media("tagged_phone.jpg");
    ASSERT_FALSE(tagged.isEmpty());
    const QString sample = testsupport::fixture("camera-jpeg/samsung-gt-i9000-galaxy-s.jpg");
    const QByteArray original = readAll(tagged);
    const QList<QByteArray> meta = leadingSegments(original);  // Exif, IPTC, XMP, ICC
    ASSERT_EQ(meta.size(), 4);
    ASSERT_EQ(meta[0].mid(4, 4), "Exif");
    const QByteArray rest = original.mid(2 + joined(meta).size());
    // Real vendor blocks: a photo printer-camera's two APP4 blocks and a Kodak's APP3, and
    // the same blocks as APP1, where a thermal camera keeps its own.
    QByteArray vendor;
    for (const QByteArray& s : leadingSegments(readAll(testsupport::fixture("camera-jpeg/hp-photosmart-c812.jpg"))))
        vendor += uint8_t(s[1]) == 0xE4 ? QByteArray(s).replace(1, 1, "\xE1") + s : QByteArray();
    for (const QByteArray& s : leadingSegments(readAll(testsupport::fixture("camera-jpeg/kodak-dc3400-zoom.jpg"))))
        vendor += uint8_t(s[1]) == 0xE3 ? s : QByteArray();
    ASSERT_GT(vendor.size(), 200000);
    const QByteArray soi("\xFF\xD8", 2);
    const int thumbnail = original.indexOf(soi, 2);
    ASSERT_GT(thumbnail, 0);
    auto zeroed = [](QByteArray b, int from, int n) { return b.replace(from, n, QByteArray(n, '\0')); };
    const int tables = 2 + joined(meta).size();

    const struct {
        const char* what;
        QByteArray damaged;
        QByteArray kept;  // the segments ahead of the tables in the output
        bool exifLost = false;
        bool needsSample = false;
    } cases[] = {
        {"vendor blocks", soi + meta[0] + vendor + meta[1] + meta[2] + meta[3] + rest,
         meta[0] + vendor + meta[1] + meta[2] + meta[3]},
        {"profile in three chunks", soi + meta[0] + meta[1] + meta[2] + inChunks(meta[3], 3) + rest,
         meta[0] + meta[1] + meta[2] + inChunks(meta[3], 3)},
        {"five fill bytes", soi + meta[0] + QByteArray(5, '\xFF') + meta[1] + meta[2] + meta[3] + rest, joined(meta)},
        {"TEM marker", soi + meta[0] + "\xFF\x01" + meta[1] + meta[2] + meta[3] + rest, joined(meta)},
        {"tables zeroed behind the profile", zeroed(original, tables, original.indexOf("\xFF\xDA", tables) - tables),
         joined(meta), false, true},
        {"first 4 KiB zeroed", zeroed(original, 0, 4096), meta[1] + meta[2] + meta[3], true},
        {"zeroed into the Exif thumbnail's header", zeroed(original, 0, thumbnail + 4), meta[1] + meta[2] + meta[3],
         true},
    };
    for (const auto& c : cases) {
        for (const bool withSample : {false, true}) {
            if (c.needsSample && !withSample)
                continue;
            SCOPED_TRACE(std::string(c.what) + (withSample ? ", with a sample" : ""));
            SetUp();
            const QString input = writeTemp(c.damaged, "kept.jpg");
            if (withSample) {
                ASSERT_TRUE(jpg_repair().RebuildJpegFromSample(sample, input));
            } else {
                repair(input);
                if (gState.invalidFileCount == 1)
                    jpg_repair().RepairByDroppingAppSegment(input);
            }
            const QString out = work + "/kept.jpg";
            ASSERT_TRUE(QFileInfo::exists(out)) << gState.repairedFiles.join(", ").toStdString();
            EXPECT_EQ(testsupport::runTool("djpeg", {"-outfile", "/dev/null", out}, 60 * 1000).exitCode, 0);
            EXPECT_TRUE(joined(leadingSegments(readAll(out))) == c.kept);
            const QStringList exif = c.exifLost ? QStringList{"-", "-", "-"}
                                                : QStringList{"SAMSUNG", "2011:04:02 18:30:10.42+02:00", "Rotate 90 CW"};
            const QStringList shown =
                tags(out, {"Make", "SubSecDateTimeOriginal", "Orientation", "ProfileDescription", "Title", "Keywords"});
            EXPECT_EQ(shown, exif + QStringList({"sRGB (Minolta Co.,Ltd.)", "Harbour", "boats"}));
        }
    }
}
