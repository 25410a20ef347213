// Quantization tables through the real rebuild: intact tables are kept byte for byte,
// damaged ones come back from the templates, and the repaired picture decodes.
#include "pipeline_test_util.h"
#include "photo/quantization/dqt_mend.h"
#include "photo/quantization/dqt_templates.h"
#include "tests/support/damage.h"
#include "tests/support/dqt_forms.h"
#include "tests/support/run_tool.h"

#include <QDir>
#include <csetjmp>
#include <cstdio>
#include <vector>

#include <jpeglib.h>
#include <cmath>
#include <cstring>
#include <functional>
#include <iostream>

using namespace enginetest;
using testsupport::cjpegAt;
using testsupport::dqtSegments;
using testsupport::dqtTables;

namespace {

QByteArray dqtBytes(const QByteArray& jpeg) {
    QByteArray out;
    for (const auto& s : dqtSegments(jpeg))
        out += s.bytes;
    return out;
}

// Values 26..64 of table `table` of the first image overwritten with garbage.
QByteArray scrambleTail(QByteArray jpeg, int table, uint32_t seed) {
    int seen = 0;
    for (const auto& s : dqtSegments(jpeg)) {
        for (int q = 4; q + 65 <= s.bytes.size(); q += 65, ++seen) {
            if (seen == table) {
                QByteArray tail = testsupport::garbage(39, seed);
                for (char& c : tail)
                    c = char(std::max(1, int(uint8_t(c))));
                jpeg.replace(s.offset + q + 1 + 25, 39, tail);
                return jpeg;
            }
        }
    }
    return {};
}

QByteArray zeroFirstValue(QByteArray jpeg) {
    const auto segs = dqtSegments(jpeg);
    if (!segs.empty())
        jpeg[segs[0].offset + 5] = 0;
    return jpeg;
}

// The decoded pixels, or empty when djpeg fails.
QByteArray decode(const QString& path) {
    const QString out = testsupport::scratchDir() + "/decoded.ppm";
    const testsupport::ToolResult r = testsupport::runTool("djpeg", {"-pnm", "-outfile", out, path}, 60 * 1000);
    return r.exitCode == 0 ? testsupport::readAll(out) : QByteArray();
}

// One picture decoded a row at a time by libjpeg, the library djpeg is: a decode with any
// corrupt-data warning counts as failed, as djpeg's exit code says.
class RowDecoder {
public:
    explicit RowDecoder(const QString& path) : bytes_(testsupport::readAll(path)) {
        info_.err = jpeg_std_error(&err_.pub);
        err_.pub.error_exit = [](j_common_ptr c) { std::longjmp(reinterpret_cast<Errors*>(c->err)->jump, 1); };
        err_.pub.emit_message = [](j_common_ptr c, int level) {
            if (level < 0)
                ++reinterpret_cast<Errors*>(c->err)->warnings;
        };
        jpeg_create_decompress(&info_);
        if (bytes_.isEmpty() || setjmp(err_.jump))
            return;
        jpeg_mem_src(&info_, reinterpret_cast<const unsigned char*>(bytes_.constData()), (unsigned long)bytes_.size());
        jpeg_read_header(&info_, TRUE);
        jpeg_start_decompress(&info_);
        row_.resize(size_t(info_.output_width) * size_t(info_.output_components));
        ok_ = true;
    }
    ~RowDecoder() { jpeg_destroy_decompress(&info_); }
    bool ok() const { return ok_ && err_.warnings == 0; }
    size_t rowBytes() const { return row_.size(); }
    JDIMENSION rows() const { return ok_ ? info_.output_height : 0; }
    // The next row, or null once the decode failed.
    const uint8_t* next() {
        if (!ok_ || setjmp(err_.jump)) {
            ok_ = false;
            return nullptr;
        }
        JSAMPROW out[1] = {row_.data()};
        jpeg_read_scanlines(&info_, out, 1);
        if (info_.output_scanline == info_.output_height)
            jpeg_finish_decompress(&info_);
        return row_.data();
    }

private:
    struct Errors {
        jpeg_error_mgr pub;
        std::jmp_buf jump;
        int warnings = 0;
    };
    QByteArray bytes_;
    jpeg_decompress_struct info_{};
    Errors err_{};
    std::vector<uint8_t> row_;
    bool ok_ = false;
};

// The decoded pixels of a picture, kept to compare several repairs with; empty when it does
// not decode cleanly. Each camera original is decoded once, not once per comparison.
struct Pixels {
    size_t rowBytes = 0;
    JDIMENSION rows = 0;
    std::vector<uint8_t> data;
};

Pixels pixelsOf(const QString& path) {
    RowDecoder d(path);
    Pixels p;
    p.data.reserve(d.rowBytes() * d.rows());
    for (JDIMENSION r = 0; r < d.rows(); ++r) {
        const uint8_t* row = d.next();
        if (!row)
            return {};
        p.data.insert(p.data.end(), row, row + d.rowBytes());
    }
    if (!d.ok())
        return {};
    p.rowBytes = d.rowBytes();
    p.rows = d.rows();
    return p;
}

// Peak signal-to-noise ratio of a JPEG file's picture against decoded pixels; -1 when either
// fails to decode cleanly or they differ in size.
double psnr(const QString& a, const Pixels& ref) {
    const Pixels x = pixelsOf(a);
    if (x.data.empty() || ref.data.empty() || x.rows != ref.rows || x.rowBytes != ref.rowBytes)
        return -1;
    auto row = [](const Pixels& p) { return [&p](int64_t y) { return p.data.data() + size_t(y) * p.rowBytes; }; };
    return psnrOfRows(x.rows, x.rowBytes, row(x), row(ref));
}

double psnr(const QString& a, const QString& b) { return psnr(a, pixelsOf(b)); }

const dqt::Family* const kFamilies[] = {&dqt::kStandardTables, &dqt::kStandard02, &dqt::kStandardHigher,
                                        &dqt::kStandard345, &dqt::kStandard6To18};

bool sameTable(const uint8_t* segment, int t, const QByteArray& values) {
    return std::memcmp(segment + 5 + 65 * t, values.constData(), 64) == 0;
}

// The file's tables stand in the lists of the group their first value selects: as one
// candidate segment when the file keeps them in one segment, each on its own otherwise.
bool isListed(const QByteArray& jpeg) {
    const auto segs = dqtSegments(jpeg);
    const auto tables = dqtTables(jpeg);
    if (tables.empty())
        return false;
    const bool oneSegment = segs.size() == 1 && tables.size() >= 2;
    auto inGroup = [&](const dqt::Group& g, const QByteArray& table) {
        for (int i = 0; i < g.pairCount; ++i)
            for (int t = 0; t < 2; ++t)
                if (sameTable(g.pairs[i].data(), t, table))
                    return true;
        for (int i = 0; i < g.tripleCount; ++i)
            for (int t = 0; t < 3; ++t)
                if (sameTable(g.triples[i].data(), t, table))
                    return true;
        return false;
    };
    for (const dqt::Family* f : kFamilies) {
        for (int gi = 0; gi < f->groupCount; ++gi) {
            const dqt::Group& g = f->groups[gi];
            const int first = g.first != 0 ? g.first : uint8_t(g.pairs[0][5]);
            if (first != uint8_t(tables[0][0]))
                continue;
            if (!oneSegment)
                return std::all_of(tables.begin(), tables.end(), [&](const QByteArray& t) { return inGroup(g, t); });
            for (int i = 0; tables.size() == 2 && i < g.pairCount; ++i)
                if (sameTable(g.pairs[i].data(), 0, tables[0]) && sameTable(g.pairs[i].data(), 1, tables[1]))
                    return true;
            for (int i = 0; tables.size() == 3 && i < g.tripleCount; ++i)
                if (sameTable(g.triples[i].data(), 0, tables[0]) && sameTable(g.triples[i].data(), 1, tables[1]) &&
                    sameTable(g.triples[i].data(), 2, tables[2]))
                    return true;
        }
    }
    return false;
}

// Readable table comparisons: which tables differ, and where.
std::string diff(const std::vector<QByteArray>& got, const std::vector<QByteArray>& want) {
    std::string out;
    for (size_t t = 0; t < std::max(got.size(), want.size()); ++t) {
        const QByteArray g = t < got.size() ? got[t] : QByteArray(), w = t < want.size() ? want[t] : QByteArray();
        if (g == w)
            continue;
        int i = 0;
        while (i < g.size() && i < w.size() && g[i] == w[i])
            ++i;
        out += "table " + std::to_string(t) + " differs from value " + std::to_string(i + 1) + "; ";
    }
    return out;
}

class DqtRepair : public PipelineRun {
protected:
    // Repairs the bytes as a file of that name; the main output's bytes (empty if none).
    QByteArray repairBytes(const QByteArray& bytes, const QString& name) {
        const QString dir = testsupport::scratchDir();
        inputPath = dir + "/" + name;
        testsupport::writeAll(inputPath, bytes);
        gState.repairedFiles.clear();
        repair(inputPath);
        for (const QString& n : gState.repairedFiles) {
            if (!n.contains("_[T")) {
                mainPath = outputPath(n);
                return testsupport::readAll(mainPath);
            }
        }
        mainPath.clear();
        return {};
    }
    QString inputPath, mainPath;
};

struct QualityCase {
    int quality;
    int listForm;  // 132 or 197: the form of the list that holds the quality
};

const QualityCase kQualities[] = {
    {100, 132}, {99, 132}, {98, 132}, {97, 132}, {96, 132}, {95, 132}, {94, 132}, {93, 132}, {92, 197},
    {91, 197},  {90, 132}, {88, 132}, {87, 132}, {85, 132}, {80, 132}, {78, 197}, {77, 197}, {76, 197},
    {75, 132},  {73, 197}, {72, 132}, {70, 132}, {67, 197}, {65, 132}, {61, 197}, {60, 132}, {50, 132},
    {44, 132},  {16, 132}, {10, 132},
};

QByteArray cjpegInForm(int quality, int form) {
    if (form == 67)
        return cjpegAt(quality);
    return cjpegAt(quality, form == 197 ? 3 : 2, true);
}

TEST_F(DqtRepair, IntactCjpegTablesAreKeptAndDamagedTailsComeBack) {
    for (const QualityCase& c : kQualities) {
        for (int form : {67, c.listForm}) {
            SCOPED_TRACE(testing::Message() << "quality " << c.quality << " form " << form);
            const QByteArray clean = cjpegInForm(c.quality, form);
            ASSERT_FALSE(clean.isEmpty());
            ASSERT_EQ(dqtSegments(clean).size(), form == 67 ? 2u : 1u);
            const QByteArray kept = repairBytes(clean, "clean.jpg");
            ASSERT_FALSE(kept.isEmpty());
            EXPECT_EQ(dqtBytes(kept), dqtBytes(clean));

            const QByteArray reference = decode(inputPath);
            // One table's high frequencies are garbage: luminance in the one-table form,
            // chrominance in the list's form.
            const int table = form == 67 ? 0 : 1;
            const QByteArray damaged = scrambleTail(clean, table, uint32_t(c.quality));
            const QByteArray repaired = repairBytes(damaged, "damaged.jpg");
            ASSERT_FALSE(repaired.isEmpty());
            std::vector<QByteArray> want = dqtTables(clean);
            // Quality 99's luminance table begins with 25 ones, like quality 100's, which
            // comes first: alone in its segment it can only be told by its first values.
            if (c.quality == 99 && form == 67)
                want[0] = QByteArray(64, 1);
            EXPECT_EQ(diff(dqtTables(repaired), want), "");
            const QByteArray pixels = decode(mainPath);
            ASSERT_FALSE(pixels.isEmpty()) << "djpeg failed on the repaired file";
            if (want == dqtTables(clean)) {
                EXPECT_EQ(pixels, reference);
            }
        }
    }
}

// The first value gone, the other 63 still say which listed tables these are: a template
// that merely shares the other table's first value (quality 75's chrominance begins with
// 9, whose group starts with a camera's pair) is no longer taken.
TEST_F(DqtRepair, MissingFirstValueBringsBackTheFilesOwnTables) {
    for (int quality : {90, 75}) {
        SCOPED_TRACE(testing::Message() << "quality " << quality);
        const QByteArray clean = cjpegInForm(quality, 132);
        const QByteArray repaired = repairBytes(zeroFirstValue(clean), "zeroed.jpg");
        ASSERT_FALSE(repaired.isEmpty());
        EXPECT_EQ(diff(dqtTables(repaired), dqtTables(clean)), "");
        const QByteArray pixels = decode(mainPath);
        ASSERT_FALSE(pixels.isEmpty()) << "djpeg failed on the repaired file";
        EXPECT_EQ(pixels, decode(writeTemp(clean, "q.jpg")));
    }
}

QStringList cameraFixtures() {
    QStringList out;
    const QString dir = testsupport::fixture("camera-jpeg");
    for (const QString& name : QDir(dir).entryList({"*.jpg"}, QDir::Files, QDir::Name))
        out << dir + "/" + name;
    return out;
}

TEST_F(DqtRepair, IntactFilesKeepEveryTable) {
    QStringList files = cameraFixtures();
    ASSERT_GE(files.size(), 30) << "camera fixtures missing under " << testsupport::fixture("camera-jpeg").toStdString();
    for (const char* recipe : {"baseline.jpg", "exif_thumb.jpg", "tiny_exif_thumb.jpg", "progressive.jpg"})
        files << testsupport::media(recipe);
    for (const QString& path : files) {
        SCOPED_TRACE(path.toStdString());
        const QByteArray original = testsupport::readAll(path);
        const QByteArray sourceHash = testsupport::fileHash(path);
        const QByteArray out = repairBytes(original, "intact.jpg");
        ASSERT_FALSE(out.isEmpty());
        EXPECT_EQ(dqtBytes(out), dqtBytes(original));
        // Its rows all join: nothing of a healthy photo is marked as not the photo's.
        EXPECT_EQ(gState.rowsLost.value("/" + QFileInfo(mainPath).fileName()), 0);
        EXPECT_EQ(testsupport::fileHash(path), sourceHash);  // source untouched
    }
}

TEST_F(DqtRepair, ListedCameraTablesComeBackPixelForPixel) {
    QStringList listed;
    for (const QString& path : cameraFixtures()) {
        const QByteArray original = testsupport::readAll(path);
        const auto tables = dqtTables(original);
        if (!isListed(original))
            continue;
        listed << QFileInfo(path).fileName();
        SCOPED_TRACE(path.toStdString());
        const QByteArray repaired = repairBytes(scrambleTail(original, 0, 7), "camera.jpg");
        ASSERT_FALSE(repaired.isEmpty());
        EXPECT_EQ(diff(dqtTables(repaired), tables), "");
        EXPECT_EQ(psnr(mainPath, path), 99.0) << "the pixels differ, or the repair does not decode";
    }
    EXPECT_EQ(listed, QStringList({"apple-iphone-5s.jpg", "canon-eos-20d-1.jpg", "canon-powershot-a720-is.jpg",
                                   "canon-powershot-g2-raw-converted-1-portrait.jpg",
                                   "canon-powershot-g2-raw-converted-3.jpg", "canon-powershot-s40.jpg",
                                   "casio-exilim-ex-z3.jpg", "casio-qv-3000ex.jpg", "hp-photosmart-c812.jpg",
                                   "htc-tytn-ii.jpg", "kodak-dx4900-zoom.jpg", "konica-q-m100.jpg",
                                   "minolta-dimage-5.jpg", "nikon-coolpix-e950.jpg", "nikon-coolpix-e990.jpg",
                                   "nikon-d70.jpg", "olympus-mju-760.jpg", "panasonic-lumix-dmc-lc33.jpg",
                                   "panasonic-nv-gx7.jpg", "ricoh-rdc-5300.jpg", "samsung-sm-j327t1.jpg",
                                   "sony-mavica.jpg"}));
}

// This camera's main tables are a listed pair (first value 1) and so are its thumbnail's
// (first value 9, the pair that begins that group): damaged in the thumbnail, they come
// back in the thumbnail's output.
TEST_F(DqtRepair, ThumbnailTablesComeBackInTheThumbnail) {
    const QString path = testsupport::fixture("camera-jpeg/canon-powershot-a720-is.jpg");
    const QByteArray original = testsupport::readAll(path);
    ASSERT_FALSE(original.isEmpty()) << "fixture missing: " << path.toStdString();
    const int dqt = original.indexOf(QByteArray::fromHex("FFDB0084"));  // the thumbnail's, inside APP1
    ASSERT_GT(dqt, 0);
    ASSERT_LT(dqt, dqtSegments(original).at(0).offset);
    const QByteArray pair = original.mid(dqt, 134);

    auto thumbnail = [&](const QByteArray& bytes) {
        repairBytes(bytes, "a720.jpg");
        for (const QString& n : gState.repairedFiles)
            if (n.contains("_[T1]"))
                return outputPath(n);
        return QString();
    };
    const QString clean = thumbnail(original);
    ASSERT_FALSE(clean.isEmpty());
    const QByteArray reference = decode(clean);
    const QString kept = writeTemp(testsupport::readAll(clean), "thumb-clean.jpg");

    QByteArray damaged = original;
    damaged.replace(dqt + 5 + 25, 39, testsupport::garbage(39, 4).replace('\0', '\x01'));
    const QString mended = thumbnail(damaged);
    ASSERT_FALSE(mended.isEmpty());
    const QByteArray out = testsupport::readAll(mended);
    EXPECT_TRUE(out.contains(pair)) << "the thumbnail's own pair is not back";
    EXPECT_EQ(decode(mended), reference);
    EXPECT_FALSE(reference.isEmpty());
    EXPECT_EQ(dqtBytes(out), dqtBytes(testsupport::readAll(kept)));
}

// Every camera of the fixtures, its tables damaged the two ways cards and transfers do it:
// the repaired picture is never further from the undamaged one than the damaged file
// itself, and the intact values of each table are kept.
TEST_F(DqtRepair, NoRepairIsFurtherFromTheOriginalThanTheDamagedFile) {
    const QStringList files = cameraFixtures();
    ASSERT_GE(files.size(), 30) << "camera fixtures missing under " << testsupport::fixture("camera-jpeg").toStdString();
    struct Damage {
        const char* what;
        std::function<QByteArray(const QByteArray&)> apply;
    };
    const Damage damages[] = {
        {"first value zeroed", zeroFirstValue},
        {"values 26-64 of the luminance scrambled", [](const QByteArray& b) { return scrambleTail(b, 0, 26); }},
        {"values 26-64 of the chrominance scrambled", [](const QByteArray& b) { return scrambleTail(b, 1, 64); }},
    };
    double worstGain = 1e9, lowest = 1e9;
    std::string worst;
    for (const QString& path : files) {
        const QByteArray original = testsupport::readAll(path);
        const Pixels reference = pixelsOf(path);
        ASSERT_FALSE(reference.data.empty()) << path.toStdString();
        for (const Damage& d : damages) {
            SCOPED_TRACE(QFileInfo(path).fileName().toStdString() + ", " + d.what);
            const QByteArray damaged = d.apply(original);
            ASSERT_FALSE(damaged.isEmpty());
            const double before = psnr(writeTemp(damaged, "damaged-input.jpg"), reference);
            const QByteArray repaired = repairBytes(damaged, "damaged.jpg");
            ASSERT_FALSE(repaired.isEmpty());
            const double after = psnr(mainPath, reference);
            EXPECT_GE(after, before);
            EXPECT_GT(after, 0) << "djpeg failed on the repaired file";
            // Every value the damage left is still there.
            const auto was = dqtTables(damaged), now = dqtTables(repaired);
            ASSERT_EQ(was.size(), now.size());
            for (size_t t = 0; t < was.size(); ++t) {
                const auto intact = dqt::IntactValues(reinterpret_cast<const uint8_t*>(was[t].constData()));
                int changed = 0;
                for (int i = 0; i < 64; ++i)
                    changed += intact[size_t(i)] && now[t][i] != was[t][i];
                EXPECT_EQ(changed, 0) << "intact values changed in table " << t;
            }
            lowest = std::min(lowest, after);
            if (after - before < worstGain) {
                worstGain = after - before;
                worst = QFileInfo(path).fileName().toStdString() + ", " + d.what;
            }
        }
    }
    std::cout << "smallest gain " << worstGain << " dB (" << worst << "), lowest PSNR " << lowest << " dB\n";
}

// Every value of the photo's tables lost (zeroed, their ids kept), and no sample: nothing
// of the file's own tables is left to scale a guess by, and a guess at another scale
// washes the photo out or blows it out (11 to 22 dB on these cameras). Run as the batch
// runs a photo, its fallback included, the photo is never listed below the grade; the
// embedded pictures, whose tables are whole, still come out.
TEST_F(DqtRepair, TablesLostWholeAreNeverListedAsThePhotoBelowTheGrade) {
    const QStringList files = cameraFixtures();
    ASSERT_GE(files.size(), 30) << "camera fixtures missing under " << testsupport::fixture("camera-jpeg").toStdString();
    int thumbnails = 0;
    for (const QString& path : files) {
        const std::string name = QFileInfo(path).fileName().toStdString();
        SCOPED_TRACE(name);
        SetUp();
        const QByteArray damaged = testsupport::withTablesZeroed(testsupport::readAll(path));
        ASSERT_NE(damaged, testsupport::readAll(path));
        const QString input = writeTemp(damaged, "lost.jpg");
        repair(input);
        if (gState.invalidFileCount == 1)
            jpg_repair().RepairByDroppingAppSegment(input);
        const bool listed = gState.repairedFiles.contains("/lost.jpg");
        const double db = listed ? psnr(work + "/lost.jpg", path) : 0;
        if (listed) {
            EXPECT_GE(db, kRepairedPsnr) << "listed as the photo";
        }
        for (const QString& n : gState.repairedFiles) {
            EXPECT_FALSE(QImage(outputPath(n)).isNull()) << n.toStdString();
            thumbnails += n.contains("_[T");
        }
        std::cout << "[ tables   ] " << name << ": " << (listed ? std::to_string(db) + " dB" : "not listed") << ", "
                  << gState.repairedFiles.size() - (listed ? 1 : 0) << " embedded\n";
    }
    EXPECT_GT(thumbnails, 20) << "the embedded pictures went with the photo";
}

// The first value of the luminance table lost: the built-in table that agrees with the
// other 63 values need not agree on it, and a wrong one gives the whole picture the wrong
// brightness. Chosen by how the blocks' brightness joins up, it is the camera's own.
// The first three cameras got a template's value (2, 2 and 1 for 1, 1 and 4); the others
// have luminance and chrominance values that differ, or a value of 8.
TEST_F(DqtRepair, LostFirstValueComesBackFromHowTheBlocksJoin) {
    QStringList wrong;
    for (const char* camera : {"canon-digital-ixus", "canon-powershot-a80", "fujifilm-finepix-s5500",
                               "nikon-coolpix-e950", "ricoh-rdc-5300", "fujifilm-ds-7-2"}) {
        const QString path = testsupport::fixture(QString("camera-jpeg/") + camera + ".jpg");
        const QByteArray original = testsupport::readAll(path);
        ASSERT_FALSE(original.isEmpty()) << "missing fixture " << path.toStdString();
        const QByteArray repaired = repairBytes(zeroFirstValue(original), "first-value.jpg");
        ASSERT_FALSE(repaired.isEmpty()) << path.toStdString();
        const auto want = dqtTables(original), got = dqtTables(repaired);
        ASSERT_FALSE(got.empty());
        if (got[0][0] != want[0][0])
            wrong << QFileInfo(path).fileName() + ": " + QString::number(uint8_t(got[0][0])) + " for " +
                         QString::number(uint8_t(want[0][0]));
    }
    EXPECT_EQ(wrong, QStringList());
}

// Random damage to the table segments of real files (values, ids, lengths): the rebuild
// never crashes or hangs, and what it records as repaired loads.
TEST_F(DqtRepair, RandomlyDamagedTablesNeverBreakTheRebuild) {
    const QByteArray inputs[] = {cjpegInForm(75, 132), cjpegInForm(92, 197), cjpegAt(85),
                                 testsupport::readAll(testsupport::fixture("camera-jpeg/konica-q-m100.jpg"))};
    uint32_t seed = 1;
    auto next = [&seed]() { return seed = seed * 1664525u + 1013904223u; };
    for (const QByteArray& input : inputs) {
        ASSERT_FALSE(input.isEmpty());
        const auto segs = dqtSegments(input);
        ASSERT_FALSE(segs.empty());
        const int from = segs.front().offset;
        const int to = segs.back().offset + segs.back().bytes.size();
        for (int round = 0; round < 60; ++round) {
            QByteArray damaged = input;
            const int hits = 1 + int(next() % 8);
            for (int h = 0; h < hits; ++h)
                damaged[from + int(next() % uint32_t(to - from))] = char(next() >> 24);
            // Every fourth round also loses a first value, which the picture then decides.
            if (round % 4 == 0)
                damaged = zeroFirstValue(damaged);
            repairBytes(damaged, "fuzz.jpg");
            for (const QString& n : gState.repairedFiles)
                EXPECT_FALSE(QImage(outputPath(n)).isNull()) << "round " << round << ": " << n.toStdString();
        }
    }
}

}  // namespace
