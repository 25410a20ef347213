// What a phone's photo file holds behind the photo: the pictures a multi-picture index
// lists there and a maker's trailer. A repaired photo carries each one the damage left whole
// byte for byte, its index re-pointed, and counts a listed picture the damage reached
// instead of carrying it broken.
#include "pipeline_test_util.h"
#include "tests/support/builders.h"
#include "tests/support/damage.h"
#include "tests/support/run_tool.h"

using namespace enginetest;
using testsupport::fixture;
using testsupport::readAll;

namespace {

QByteArray le32(uint32_t v) {
    QByteArray b;
    testsupport::put_u32_le(b, v);
    return b;
}

// A phone's tagged trailer: a time stamp and a country code, then the directory of the two
// ("SEFH", each entry's offset counted back from it) and its length before "SEFT".
QByteArray phoneTrailer() {
    auto block = [](uint16_t type, const QByteArray& name, const QByteArray& value) {
        QByteArray b("\0\0", 2);
        b += char(type & 0xFF);
        b += char(type >> 8);
        return b + le32(uint32_t(name.size())) + name + value;
    };
    const QByteArray time = block(0x0A01, "Image_UTC_Data", "1701234567890");
    const QByteArray country = block(0x0AA1, "MCC_Data", "262");
    QByteArray dir = QByteArray("SEFH") + le32(106) + le32(2);
    const QByteArray blocks = time + country;
    dir += QByteArray("\0\0\x01\x0A", 4) + le32(uint32_t(blocks.size())) + le32(uint32_t(time.size()));
    dir += QByteArray("\0\0\xA1\x0A", 4) + le32(uint32_t(country.size())) + le32(uint32_t(country.size()));
    return blocks + dir + le32(uint32_t(dir.size())) + "SEFT";
}

int scanData(const QByteArray& jpeg) {
    const int sos = jpeg.indexOf("\xFF\xDA");
    return sos < 0 ? -1 : sos + 2 + (uint8_t(jpeg[sos + 2]) << 8 | uint8_t(jpeg[sos + 3]));
}

// Three stuffed zeros of the scan whose zero a card damaged (FF 00 -> FF 37): mended exactly.
QByteArray stuffedZerosHit(QByteArray jpeg) {
    const int from = scanData(jpeg);
    for (int k = 1; k <= 3; ++k) {
        const int at = jpeg.indexOf(QByteArray("\xFF\0", 2), from + (jpeg.size() - from) * k / 4);
        if (at > 0)
            jpeg[at + 1] = char(0x37);
    }
    return jpeg;
}

// A stretch of the scan written over (a bad sector): the photo comes back with rows lost.
QByteArray sectorHit(QByteArray jpeg) {
    const int from = scanData(jpeg) + (jpeg.size() - scanData(jpeg)) / 2;
    jpeg.replace(from, 512, testsupport::garbage(512, 7));
    return jpeg;
}

QString exiftool(const QStringList& args) {
    const testsupport::ToolResult r = testsupport::runTool("exiftool", args, 60 * 1000);
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    return r.out;
}

QByteArray exiftoolBinary(const QString& tag, const QString& path) {
    const QString out = scratch() + "/behind-extracted.bin";
    QFile::remove(out);
    testsupport::runTool("sh", {"-c", "exiftool -b -" + tag + " '" + path + "' > '" + out + "'"}, 60 * 1000);
    return readAll(out);
}

// What exiftool reads of a file's trailer, without the file's own names.
QString trailerReading(const QString& path) { return exiftool({"-a", "-G1", "-s", "-Samsung:all", path}); }

class BehindPhoto : public PipelineRun {};

TEST_F(BehindPhoto, WholePicturesAndTrailersAreCarriedBrokenOnesCounted) {
    const QByteArray main = readAll(fixture("camera-jpeg/samsung-gt-i9000-galaxy-s.jpg"));
    const QByteArray second = readAll(fixture("camera-jpeg/canon-powershot-g2-raw-converted-1-portrait.jpg"));
    ASSERT_FALSE(main.isEmpty()) << "missing camera-jpeg/samsung-gt-i9000-galaxy-s.jpg";
    ASSERT_FALSE(second.isEmpty()) << "missing camera-jpeg/canon-powershot-g2-raw-converted-1-portrait.jpg";
    const QByteArray trailer = phoneTrailer();
    const QByteArray withSecond = testsupport::withSecondPicture(stuffedZerosHit(main), second);

    struct Case {
        const char* name;
        QByteArray file;
        QByteArray carried;  // what the output ends with, as the file held it
        QByteArray listed;   // the picture exiftool extracts as MPImage2 (none: not listed)
        int lost;            // listed pictures left out
        bool rowsLost;
    };
    const Case cases[] = {
        {"mpf-strays", withSecond, second, second, 0, false},
        {"mpf-sector", testsupport::withSecondPicture(sectorHit(main), second), second, second, 0, true},
        {"mpf-second-hit", testsupport::withSecondPicture(stuffedZerosHit(main), sectorHit(second)), {}, {}, 1, false},
        {"mpf-cut-in-second", withSecond.left(withSecond.size() - second.size() / 2), {}, {}, 1, false},
        {"trailer-strays", stuffedZerosHit(main) + trailer, trailer, {}, 0, false},
        {"trailer-sector", sectorHit(main) + trailer, trailer, {}, 0, true},
        {"mpf-and-trailer", withSecond + trailer, second + trailer, second, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        const QString source = writeTemp(c.file, QString(c.name) + ".jpg");
        repair(source);
        const QString name = QString("/") + c.name + ".jpg";
        ASSERT_TRUE(gState.repairedFiles.contains(name));
        const QString photo = work + name;
        const QByteArray out = readAll(photo);
        EXPECT_EQ(readAll(source), c.file) << "the user's file was written to";
        const testsupport::ToolResult decoded = testsupport::runTool("djpeg", {"-outfile", "/dev/null", photo}, 60 * 1000);
        // A photo with rows lost ends its data early, which djpeg warns about (exit 2).
        EXPECT_EQ(decoded.exitCode, c.rowsLost ? 2 : 0) << decoded.err.toStdString();
        EXPECT_EQ(gState.rowsLost.value(name) > 0, c.rowsLost);
        EXPECT_EQ(gState.picturesLost.value(name), c.lost);
        // The photo itself, closed by its end of image, then what followed it in the file.
        EXPECT_TRUE(out.endsWith(c.carried));
        const int photoEnd = out.size() - c.carried.size();
        EXPECT_EQ(out.mid(photoEnd - 2, 2), QByteArray("\xFF\xD9"));
        EXPECT_EQ(exiftoolBinary("MPImage2:PreviewImage", photo), c.listed);
        if (!c.listed.isEmpty()) {
            // The index gives the photo's own new length.
            EXPECT_EQ(exiftool({"-s3", "-MPImage1:MPImageLength", photo}).trimmed().toInt(), photoEnd);
        } else {
            EXPECT_EQ(exiftool({"-s3", "-MPF:all", photo}).trimmed(), QString()) << "an index left pointing at nothing";
        }
        if (c.carried.endsWith(trailer)) {
            EXPECT_FALSE(trailerReading(source).isEmpty());
            EXPECT_EQ(trailerReading(photo), trailerReading(source));
        }
    }
}

}  // namespace
