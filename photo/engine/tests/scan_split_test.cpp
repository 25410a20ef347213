// A healthy scan read in pieces side by side says what libjpeg's decode says, to the level of
// every block; any damage, and any piece whose walk does not fall into step, is left to that
// decode, so the answer is always the decode's.
#include "engine_test_util.h"
#include "photo/engine/libjpeg_glue.h"
#include "photo/engine/scan_check.h"
#include "photo/engine/scan_split.h"
#include "photo/engine/thread_start.h"
#include "tests/support/run_tool.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <cstdio>
#include <random>

namespace {

using namespace enginetest;

constexpr int64_t kBudget = int64_t(1) << 28;

enum class Reading { Whole, Cut };

// Whether the walks in pieces answer for the file at path, set up as the check of a whole
// photo sets up its decode, or as the copy of a cut photo's whole rows sets up its own.
bool piecesAnswer(const QString& path, int pieces, Reading reading = Reading::Whole) {
    jpegglue::Job job(path);
    if (!job.opened())
        return false;
    jpeg_decompress_struct& cinfo = job.cinfo;
    if (setjmp(job.err.jump))
        return false;
    job.start();
    if (jpeg_read_header(&cinfo, TRUE) != JPEG_HEADER_OK)
        return false;
    const int64_t from = job.position();
    cinfo.scale_num = 1;
    cinfo.scale_denom = 8;
    cinfo.do_fancy_upsampling = FALSE;
    if (reading == Reading::Whole) {
        cinfo.dct_method = JDCT_IFAST;
        cinfo.out_color_space = cinfo.jpeg_color_space;
    }
    jpeg_start_decompress(&cinfo);
    if (reading == Reading::Whole)
        return scansplit::levelsInPieces(job.in(), from, cinfo, pieces, 32).has_value();
    return scansplit::wholeRowsInPieces(job.in(), from, cinfo, cinfo.MCUs_per_row, pieces, 16).has_value();
}

void expectSame(const scancheck::Result& a, const scancheck::Result& b, const QString& what) {
    SCOPED_TRACE(what.toStdString());
    EXPECT_EQ(a.decoded, b.decoded);
    EXPECT_EQ(a.warnings, b.warnings);
    EXPECT_EQ(a.rowsBeforeDamage, b.rowsBeforeDamage);
    EXPECT_EQ(a.onlyCut, b.onlyCut);
    EXPECT_EQ(a.cleanToEnd, b.cleanToEnd);
    EXPECT_EQ(a.holeFirst, b.holeFirst);
    EXPECT_TRUE(a.frame == b.frame);
    EXPECT_EQ(a.mcusAcross, b.mcusAcross);
    EXPECT_EQ(a.mcuHeight, b.mcuHeight);
    EXPECT_EQ(a.firstImplausibleRow, b.firstImplausibleRow);
    EXPECT_TRUE(a.levels == b.levels) << "levels differ (" << a.levels.size() << " and " << b.levels.size() << ")";
}

TEST(ScanSplit, EveryCameraPhotoReadsAsLibjpegDecodesIt) {
    const QDir cameras(testsupport::fixture("camera-jpeg"));
    const QStringList names = cameras.entryList({"*.jpg"}, QDir::Files, QDir::Name);
    ASSERT_GE(names.size(), 20);
    int answered = 0;
    for (const QString& name : names) {
        const QString path = cameras.filePath(name);
        const scancheck::Result alone = scancheck::decode(path, kBudget, 1);
        for (int pieces : {2, 3, 8}) {
            expectSame(alone, scancheck::decode(path, kBudget, pieces), name + " in " + QString::number(pieces));
            answered += piecesAnswer(path, pieces);
        }
    }
    // The photos the speed is measured on are read in pieces (2x1 sampling, no restart
    // markers), and so are photos with restart markers, a run of intervals to a piece, and
    // phone photos: colour sampled over 2x2 pixels, with restart markers or blocks past the
    // picture's bottom edge.
    for (const char* name : {"canon-eos-1000d.jpg", "nikon-d70.jpg", "canon-powershot-a720-is.jpg",
                             "nikon-coolpix-e950.jpg", "pentax-optio-330.jpg", "apple-iphone-5s.jpg",
                             "samsung-sm-j327t1.jpg"})
        for (int pieces : {2, 8})
            EXPECT_TRUE(piecesAnswer(cameras.filePath(name), pieces)) << name << " in " << pieces;
    EXPECT_GT(answered, names.size());
}

// A crop of a phone photo, 1011x757 (no multiple of any MCU), encoded by cjpeg at quality 95
// with the extra arguments `args` into the scratch folder as `name`; empty where it failed.
QString encodedCrop(const QStringList& args, const QString& name) {
    const QString crop = scratch() + "/split-crop.ppm";
    if (!QFile::exists(crop) &&
        testsupport::runTool("djpeg", {"-crop", "1003x757+200+300", "-outfile", crop,
                                       testsupport::fixture("camera-jpeg/pentax-optio-330.jpg")})
                .exitCode != 0)
        return {};
    const QString path = scratch() + "/" + name;
    const testsupport::ToolResult made =
        testsupport::runTool("cjpeg", QStringList{"-quality", "95", "-outfile", path} << args << crop);
    return made.exitCode == 0 ? path : QString();
}

// The JPEG at path written again from its coefficients with one of them, of component comp's
// block (x, y) at natural position k, set to value: a block as flipped bits that the code
// still reads leave it. Empty where libjpeg could not write it.
QString withCoefficient(const QString& path, int comp, int x, int y, int k, int value, const QString& name) {
    const QString out = scratch() + "/" + name;
    FILE* src = std::fopen(path.toLocal8Bit().constData(), "rb");
    FILE* dst = std::fopen(out.toLocal8Bit().constData(), "wb");
    if (!src || !dst) {
        if (src)
            std::fclose(src);
        if (dst)
            std::fclose(dst);
        return {};
    }
    jpeg_decompress_struct in{};
    jpeg_compress_struct to{};
    jpeg_error_mgr inErr{}, toErr{};
    in.err = jpeg_std_error(&inErr);
    to.err = jpeg_std_error(&toErr);
    jpeg_create_decompress(&in);
    jpeg_create_compress(&to);
    jpeg_stdio_src(&in, src);
    jpeg_read_header(&in, TRUE);
    jvirt_barray_ptr* coefficients = jpeg_read_coefficients(&in);
    JBLOCKARRAY row = (*in.mem->access_virt_barray)(reinterpret_cast<j_common_ptr>(&in), coefficients[comp],
                                                    JDIMENSION(y), 1, TRUE);
    row[0][x][k] = JCOEF(value);
    jpeg_copy_critical_parameters(&in, &to);
    to.optimize_coding = TRUE;  // codes for the value, whatever its size
    jpeg_stdio_dest(&to, dst);
    jpeg_write_coefficients(&to, coefficients);
    jpeg_finish_compress(&to);
    jpeg_finish_decompress(&in);
    jpeg_destroy_compress(&to);
    jpeg_destroy_decompress(&in);
    std::fclose(src);
    std::fclose(dst);
    return out;
}

// A crop of a real photo of a size that is no multiple of the MCU, encoded by cjpeg with
// every sampling of 1 or 2 per component, with restart markers or without: whole, with
// flipped bits and cut, each reads in pieces as libjpeg decodes it, and where it is whole
// the pieces answer. Colour sampled at half the rate both ways reaches libjpeg's eighth size
// through its 2x2 transform, which reads AC coefficients too.
TEST(ScanSplit, EverySamplingReadsAsLibjpegDecodesIt) {
    const struct {
        const char* sampling;
        const char* restart;  // rows of MCUs, or none
    } kinds[] = {
        {"2x2,1x1,1x1", nullptr}, {"2x2,1x1,1x1", "2B"},   {"2x1,1x1,1x1", nullptr}, {"1x2,1x1,1x1", "5"},
        {"1x1,1x1,1x1", nullptr}, {"1x1,2x2,2x2", nullptr}, {"2x2,1x2,1x1", nullptr}, {"2x2,2x1,2x2", "3"},
        {"1x2,2x1,1x1", nullptr}, {"grey", nullptr},
    };
    std::mt19937 random(420);
    for (const auto& kind : kinds) {
        const QString name = QString("split-%1-%2.jpg").arg(kind.sampling).arg(kind.restart ? kind.restart : "none");
        QStringList args = QString(kind.sampling) == "grey" ? QStringList{"-grayscale"}
                                                           : QStringList{"-sample", kind.sampling};
        if (kind.restart)
            args << "-restart" << kind.restart;
        const QString path = encodedCrop(args, name);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        const scancheck::Result alone = scancheck::decode(path, kBudget, 1);
        ASSERT_TRUE(alone.clean()) << name.toStdString();
        for (int pieces : {2, 5}) {
            expectSame(alone, scancheck::decode(path, kBudget, pieces), name + " in " + QString::number(pieces));
            EXPECT_TRUE(piecesAnswer(path, pieces)) << name.toStdString() << " in " << pieces;
        }
        const QByteArray original = testsupport::readAll(path);
        const int scan = int(original.indexOf("\xFF\xDA"));
        for (int round = 0; round < 6; ++round) {
            QByteArray b = original;
            const int span = int(b.size()) - scan - 16;
            if (round < 4) {
                for (int i = 0, n = 1 + round * 3; i < n; ++i) {
                    const int p = scan + 16 + int(random() % uint32_t(span));
                    b[p] = char(uint8_t(b[p]) ^ (1 << (random() % 8)));
                }
            } else {
                b.truncate(scan + 16 + int(random() % uint32_t(span)));
            }
            const QString damaged = writeTemp(b, QStringLiteral("split-sampling-damaged.jpg"));
            const scancheck::Result damagedAlone = scancheck::decode(damaged, kBudget, 1);
            expectSame(damagedAlone, scancheck::decode(damaged, kBudget, 3),
                       QString("%1 round %2").arg(name).arg(round));
        }
        if (HasFailure())
            return;
    }
}

// Threads the system refuses (as it does when it has none to give) end no program: the
// readings in pieces answer nothing and the decode reads the scan alone, as it would on one
// core.
TEST(ScanSplit, ThreadsTheSystemRefusesLeaveTheScanToTheDecode) {
    struct Refuse {
        ~Refuse() { threadstart::refuseStarts(0); }
    } refuse;
    for (const char* restart : {static_cast<const char*>(nullptr), "2B"}) {
        QStringList args{"-sample", "2x2,1x1,1x1"};
        if (restart)
            args << "-restart" << restart;
        const QString name = QString("split-refused-%1.jpg").arg(restart ? restart : "none");
        const QString path = encodedCrop(args, name);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        const scancheck::Result alone = scancheck::decode(path, kBudget, 1);
        ASSERT_TRUE(alone.clean()) << name.toStdString();
        ASSERT_TRUE(piecesAnswer(path, 3)) << name.toStdString();
        for (const Reading reading : {Reading::Whole, Reading::Cut}) {
            threadstart::refuseStarts(1000);
            EXPECT_FALSE(piecesAnswer(path, 3, reading)) << name.toStdString();
            EXPECT_GE(threadstart::refusals(), 1) << name.toStdString();
        }
        threadstart::refuseStarts(1000);
        expectSame(alone, scancheck::decode(path, kBudget, 3), name + " with no thread to be had");
        threadstart::refuseStarts(0);
    }
}

// A block holding a coefficient no encoder writes, where the decode's transform sees it, is
// placed by the decode alone: a brightness at the right and bottom edges of a 4:2:0 photo
// whose MCUs reach past them, a colour coefficient the 2x2 transform reads and one it does
// not (libjpeg checks every coefficient of a colour block it transforms so).
TEST(ScanSplit, ACoefficientBeyondItsRangeIsLeftToTheDecode) {
    const QString photo = encodedCrop({"-sample", "2x2,1x1,1x1"}, "split-range.jpg");
    ASSERT_FALSE(photo.isEmpty());
    // 1011x757: 127 columns and 95 rows of brightness blocks in MCUs of 2x2, 64 by 48.
    const struct {
        int comp, x, y, k, value;
    } cases[] = {
        {0, 126, 20, 0, 900}, {0, 40, 94, 0, -900}, {1, 30, 20, 1, 1000}, {2, 12, 40, 2, -1000}, {0, 125, 93, 0, 0},
    };
    for (const auto& c : cases) {
        const QString name = QString("split-range-%1-%2-%3-%4.jpg").arg(c.comp).arg(c.x).arg(c.y).arg(c.k);
        const QString path = withCoefficient(photo, c.comp, c.x, c.y, c.k, c.value, name);
        ASSERT_FALSE(path.isEmpty()) << name.toStdString();
        const scancheck::Result alone = scancheck::decode(path, kBudget, 1);
        ASSERT_TRUE(alone.clean()) << name.toStdString();
        EXPECT_EQ(alone.firstImplausibleRow >= 0, c.value != 0) << name.toStdString();
        for (int pieces : {2, 4}) {
            expectSame(alone, scancheck::decode(path, kBudget, pieces), name + " in " + QString::number(pieces));
            EXPECT_EQ(piecesAnswer(path, pieces), c.value == 0) << name.toStdString() << " in " << pieces;
        }
    }
}

// Damage as a card or a transfer leaves it: flipped bits, a zeroed or 0xFF-filled stretch,
// bytes lost or doubled, a cut; on photos sampled 2x1, 2x2 and 1x1, with restart markers or
// without (the Konica's 2x2 with both, and MCUs past its bottom edge). Whatever the pieces
// make of it, the answer is the decode's, within bounded time and memory.
TEST(ScanSplit, DamagedScansReadAsLibjpegDecodesThem) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    std::mt19937 random(111);
    int answered = 0, tried = 0;
    for (const char* name : {"canon-powershot-a720-is.jpg", "canon-digital-ixus.jpg", "kodak-dc3400-zoom.jpg",
                             "nikon-coolpix-e950.jpg", "konica-q-m100.jpg"}) {
        QFile f(cameras + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray original = f.readAll();
        const int scan = int(original.indexOf("\xFF\xDA"));
        ASSERT_GT(scan, 0);
        for (int round = 0; round < 40; ++round) {
            QByteArray b = original;
            const int span = int(b.size()) - scan - 16;
            const int at = scan + 16 + int(random() % uint32_t(span));
            switch (round % 6) {
            case 0:  // a few flipped bits
            case 1:
                for (int i = 0, n = 1 + int(random() % 16); i < n; ++i) {
                    const int p = scan + 16 + int(random() % uint32_t(span));
                    b[p] = char(uint8_t(b[p]) ^ (1 << (random() % 8)));
                }
                break;
            case 2:  // a zeroed or erased stretch
                b.replace(at, std::min(4096, int(b.size()) - at), QByteArray(std::min(4096, int(b.size()) - at),
                                                                              round % 4 ? '\0' : char(0xFF)));
                break;
            case 3:  // bytes lost
                b.remove(at, 1 + int(random() % 64));
                break;
            case 4:  // bytes doubled
                b.insert(at, b.mid(at, 1 + int(random() % 64)));
                break;
            default:  // cut
                b.truncate(at);
                break;
            }
            const QString path = writeTemp(b, QStringLiteral("split-damaged.jpg"));
            const scancheck::Result alone = scancheck::decode(path, kBudget, 1);
            for (int pieces : {2, 5}) {
                expectSame(alone, scancheck::decode(path, kBudget, pieces),
                           QString("%1 round %2 in %3").arg(name).arg(round).arg(pieces));
                ++tried;
                answered += piecesAnswer(path, pieces);
            }
            if (HasFailure())
                return;
        }
    }
    // A zeroed stretch the decode takes for damage, or not, by one byte: a stuffed zero
    // counts towards its 32 zeros.
    QFile f(cameras + "canon-powershot-a720-is.jpg");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray photo = f.readAll();
    const int stuffed = int(photo.indexOf(QByteArray("\xFF\x00", 2), photo.size() / 2));
    ASSERT_GT(stuffed, 0);
    for (int zeroed : {30, 31, 32}) {
        QByteArray b = photo;
        b.replace(stuffed + 2, zeroed, QByteArray(zeroed, '\0'));
        const QString path = writeTemp(b, QStringLiteral("split-zeros.jpg"));
        const scancheck::Result alone = scancheck::decode(path, kBudget, 1);
        expectSame(alone, scancheck::decode(path, kBudget, 4), QString("%1 zeros after a stuffed one").arg(zeroed));
        EXPECT_EQ(alone.rowsBeforeDamage < alone.frame.height, zeroed >= 31) << zeroed;
    }
    // Flipped bits often leave a scan that decodes clean: those are read in pieces too.
    EXPECT_GT(answered, 0);
    EXPECT_LT(answered, tried);
}

// A photo cut anywhere in its scan keeps the same whole rows, copied byte for byte the same,
// whether its code is walked alone or in pieces; flipped bits ahead of the cut too. Photos
// with restart markers are read a run of intervals to a piece.
TEST(ScanSplit, ACutPhotoKeepsTheSameRowsInPieces) {
    const QString cameras = testsupport::fixture("camera-jpeg") + "/";
    std::mt19937 random(80);
    int answered = 0;
    for (const char* name : {"canon-powershot-a720-is.jpg", "nikon-d70.jpg", "canon-digital-ixus.jpg",
                             "kodak-dc3400-zoom.jpg", "apple-iphone-5s.jpg", "olympus-c720uz.jpg"}) {
        QFile f(cameras + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
        const QByteArray original = f.readAll();
        const int scan = int(original.indexOf("\xFF\xDA"));
        ASSERT_GT(scan, 0);
        int answeredHere = 0;
        std::vector<int> cuts = {int(original.size()) * 8 / 10, int(original.size()) - 2, int(original.size()) - 1};
        // Right behind a stuffed 0xFF and between it and its zero.
        const int stuffed = int(original.indexOf(QByteArray("\xFF\x00", 2), original.size() * 6 / 10));
        ASSERT_GT(stuffed, 0);
        cuts.push_back(stuffed + 1);
        cuts.push_back(stuffed + 2);
        // Around a restart marker: before it, inside it, right after it, and one byte on.
        for (int at = int(original.size()) * 6 / 10; at + 1 < original.size(); ++at)
            if (uint8_t(original[at]) == 0xFF && (uint8_t(original[at + 1]) & 0xF8) == 0xD0) {
                for (int cut : {at - 1, at, at + 1, at + 2, at + 3})
                    cuts.push_back(cut);
                break;
            }
        for (int i = 0; i < 12; ++i)
            cuts.push_back(scan + 16 + int(random() % uint32_t(original.size() - scan - 16)));
        // Runs a plain cut may not hold, one short of that and at it: zero bytes, the first
        // of them a stuffed one's, and stuffed bytes in a row.
        const int runsFrom = int(cuts.size());
        for (int n = 0; n < 4; ++n)
            cuts.push_back(int(original.size()) * 8 / 10);
        for (size_t i = 0; i < cuts.size(); ++i) {
            QByteArray b = original.left(cuts[i]);
            if (int(i) >= runsFrom) {
                const int run = int(i) - runsFrom < 2 ? 15 : 16;
                const bool zeros = (int(i) - runsFrom) % 2 == 0;
                const QByteArray bytes = zeros ? QByteArray(run + 1, '\0') : QByteArray("\xFF\x00", 2).repeated(run);
                b.replace(zeros ? stuffed + 1 : stuffed, bytes.size(), bytes);
            } else if (i % 3 == 2) {
                for (int n = 0; n < 4; ++n) {
                    const int p = scan + 16 + int(random() % uint32_t(b.size() - scan - 16));
                    b[p] = char(uint8_t(b[p]) ^ (1 << (random() % 8)));
                }
            }
            const QString path = writeTemp(b, QStringLiteral("split-cut.jpg"));
            const QString alonePath = scratch() + "/split-cut-alone.jpg";
            const QString piecesPath = scratch() + "/split-cut-pieces.jpg";
            QFile::remove(alonePath);
            QFile::remove(piecesPath);
            const std::optional<scancheck::CutRows> alone = scancheck::copyPlainCut(path, alonePath, kBudget, 1);
            if (int(i) >= runsFrom + 2) {
                EXPECT_FALSE(alone) << name << ": a run of 16 passed for a plain cut";
            }
            for (int pieces : {2, 6}) {
                SCOPED_TRACE(QString("%1 cut at %2 in %3").arg(name).arg(cuts[i]).arg(pieces).toStdString());
                const std::optional<scancheck::CutRows> split =
                    scancheck::copyPlainCut(path, piecesPath, kBudget, pieces);
                ASSERT_EQ(alone.has_value(), split.has_value());
                if (alone) {
                    EXPECT_EQ(alone->height, split->height);
                    EXPECT_EQ(alone->kept, split->kept);
                    EXPECT_TRUE(testsupport::readAll(alonePath) == testsupport::readAll(piecesPath));
                }
                const bool answers = piecesAnswer(path, pieces, Reading::Cut);
                answered += answers;
                answeredHere += answers;
            }
        }
        EXPECT_GT(answeredHere, 0) << name << " answered " << answeredHere;
    }
    EXPECT_GT(answered, 40);
}

}  // namespace
