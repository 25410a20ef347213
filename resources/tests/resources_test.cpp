/*
 * Checks the picture bundles, the scripts that make pictures and layout tables, and the
 * translation catalogues found beside the test binary. The bundle tests look up resource paths,
 * with the manifest saying which files must exist, and Quorrin's bundle has to be registered
 * before its paths are read. The script tests write a small input into a temporary folder, run the
 * tool as a separate process, and judge it by its exit code, its messages and the files it leaves.
 * The style sheet test relies on a list of requested pictures kept in ui, so it clears that list
 * first.
 */
#include "ui/picture_words.h"
#include "ui/pictures.h"
#include "tests/support/run_tool.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QProcess>
#include <QRegularExpression>
#include <QResource>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTranslator>
#include <gtest/gtest.h>

namespace {

// The columns are kept as raw text. The programs and folders columns can each hold several names
// separated by spaces, as in "scale korean", and drawing may carry the text to set after a
// "words:" prefix.
struct ManifestRow {
    QString file, programs, folders, size, drawing;
};

// Splits on bare commas with no quoting, so a field cannot contain a comma. A row without exactly
// five fields is reported and left out, and reading goes on. The checks are EXPECT rather than
// ASSERT because a fatal assertion needs a function that returns void.
std::vector<ManifestRow> manifest() {
    QFile f(CORVESSA_PICTURE_MANIFEST);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << CORVESSA_PICTURE_MANIFEST;
    std::vector<ManifestRow> rows;
    QTextStream in(&f);
    while (!in.atEnd()) {
        const QString line = in.readLine();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QStringList c = line.split(',');
        EXPECT_EQ(c.size(), 5) << line.toStdString();
        if (c.size() == 5)
            rows.push_back({c[0], c[1], c[2], c[3], c[4]});
    }
    return rows;
}

// The three scale folders of a program, and the root the test reads its bundle from.
struct Bundle {
    const char* program;
    QStringList folders;
    // Ends in a slash, because folder names are appended to it directly.
    QString root;
};

// Quorrin's bundle, readable under ":/quorrin/" while the object lives. (Qt also
// answers unmapped paths from a mapped bundle, so tests that look for absences
// do so without it.)
struct QuorrinBundle {
    // Registration happens on construction, so a test must check ok before it reads any
    // ":/quorrin/" path.
    const bool ok = QResource::registerResource(CORVESSA_PICTURES_DIR "/quorrin_images.rcc", "/quorrin");
    // Unregistering has to name the same file and root as the registration. Being in the
    // destructor, it also runs when an ASSERT leaves the test early.
    ~QuorrinBundle() { QResource::unregisterResource(CORVESSA_PICTURES_DIR "/quorrin_images.rcc", "/quorrin"); }
};

}  // namespace

TEST(PictureBundle, EveryManifestEntryIsInItsProgramsBundle) {
    const Bundle bundles[] = {
        {"brimlow", {"96-DPI", "120-DPI", "144-DPI"}, ":/images/"},  // linked into this binary
        {"quorrin", {"96-DPI", "125-DPI", "144-DPI"}, ":/quorrin/images/"},
    };
    const auto rows = manifest();
    // An empty or nearly empty manifest would let the loops below pass without checking anything,
    // so it ends the test here.
    ASSERT_GT(rows.size(), 100u);
    int checked = 0;
    EXPECT_FALSE(QFile::exists(":/images/125-DPI/Yes.png")) << "Brimlow has no 125-DPI folder";
    QuorrinBundle quorrin;
    ASSERT_TRUE(quorrin.ok) << CORVESSA_PICTURES_DIR "/quorrin_images.rcc";
    EXPECT_FALSE(QFile::exists(":/quorrin/images/120-DPI/Yes.png")) << "Quorrin has no 120-DPI folder";
    for (const Bundle& b : bundles) {
        for (const ManifestRow& row : rows) {
            // Comparing whole list items keeps a program name from matching as part of a longer
            // one.
            if (!row.programs.split(' ').contains(b.program))
                continue;
            for (const QString& prefix : row.folders.split(' '))
                for (const QString& folder : b.folders) {
                    // A Brimlow row "Add fileKO.png" with folders "scale korean" gives six paths:
                    // ":/images/96-DPI/Add fileKO.png" and its two sister folders, then the same
                    // three under ":/images/Korean/". Any prefix other than "korean" means no
                    // extra folder.
                    const QString path = b.root + (prefix == "korean" ? "Korean/" : "") + folder + "/" + row.file;
                    EXPECT_TRUE(QFile::exists(path)) << path.toStdString();
                    ++checked;
                }
        }
        // A folder of the other program's set is not in this bundle.
    }
    // Catches the case where the manifest has rows but too few of them name either program, for
    // instance after a renamed program column.
    EXPECT_GT(checked, 600);
}

TEST(PictureBundle, StatedSizesPerFolderAndFormatsByExtension) {
    QuorrinBundle quorrin;
    ASSERT_TRUE(quorrin.ok);
    // The sizes are written out because no single factor yields them. The 88x25 button is 112x32
    // in Brimlow's 120-DPI folder, while Quorrin's 125-DPI folder has it at 109x31.
    const struct { const char* path; QSize size; } cases[] = {
        {":/images/96-DPI/16.png", {24, 24}},
        {":/images/120-DPI/16.png", {32, 32}},
        {":/images/144-DPI/16.png", {36, 36}},
        {":/images/96-DPI/OK- Normal.png", {88, 25}},
        {":/images/120-DPI/OK- Normal.png", {112, 32}},
        {":/images/144-DPI/OK- Normal.png", {135, 39}},
        {":/quorrin/images/96-DPI/Yes.png", {88, 25}},
        {":/quorrin/images/125-DPI/Yes.png", {109, 31}},
        {":/quorrin/images/144-DPI/Yes.png", {132, 38}},
        {":/images/120-DPI/Browser 2.png", {100, 31}},  // 80x25 scaled by 1.25, truncated
        {":/images/Korean/144-DPI/Add fileKO.png", {300, 180}},
    };
    for (const auto& c : cases) {
        const QPixmap p = ui::picture(c.path);
        // Fatal, so the first picture that fails to load also skips the cases after it.
        ASSERT_FALSE(p.isNull()) << c.path;
        EXPECT_EQ(p.size(), c.size) << c.path;
    }
    // .bmp and .BMP names hold BMP data; .png names PNG data.
    for (const char* path : {":/images/96-DPI/info 1.bmp", ":/images/144-DPI/update-1.BMP"}) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << path;
        EXPECT_EQ(f.read(2), QByteArray("BM")) << path;
    }
    QFile png(":/images/96-DPI/OK- Normal.png");
    ASSERT_TRUE(png.open(QIODevice::ReadOnly));
    // The hex escape ends after 89 because P is not a hex digit, which leaves the four signature
    // bytes intact.
    EXPECT_EQ(png.read(4), QByteArray("\x89PNG"));
    // Not blank: a button face has more than one colour.
    const QImage face(":/images/96-DPI/Repair 1.png");
    // Compares a corner with a point well inside the face, so the picture must be more than 60
    // pixels wide and 12 high.
    EXPECT_NE(face.pixel(0, 0), face.pixel(60, 12));
}

TEST(PictureBundle, StyleSheetsOfTheWindowsFindTheirPictures) {
    // Sheets exactly as the windows write them, per language code and folder.
    const QStringList sheets = {
        "QPushButton:enabled {border-image: url(:/images/96-DPI/Add fileEN.png);}QPushButton:hover { "
        "border-image: url(:/images/96-DPI/Add file hotEN.png);}QPushButton:pressed {border-image: "
        "url(:/images/96-DPI/Add filepressEN.png)}",
        "QPushButton:enabled {border-image: url(:/images/Korean/120-DPI/Add fileKO.png);}QPushButton:hover { "
        "border-image: url(:/images/Korean/120-DPI/Add file hotKO.png);}QPushButton:pressed {border-image: "
        "url(:/images/Korean/120-DPI/Add filepressKO.png)}",
        "QPushButton#UpdateBtn{image: url(:/images/120-DPI/update-1.BMP);border: none;}"
        "QPushButton#UpdateBtn:disabled {image: url(:/images/120-DPI/update-3.BMP);border: none;}",
        "QCheckBox::indicator:indeterminate {image: url(:/images/144-DPI/img_PartiallyCheckBox.png);}",
        "border-image:url(:/images/144-DPI/Add fileGR.png);",
        "border-image:url(:/images/120-DPI/notSupporteden125.png);border-image:url(:/images/Korean/144-DPI/"
        "notSupportedko100.png);",
    };
    // Requests recorded by earlier tests in the same process would otherwise be counted below.
    ui::clearRequestedPictures();
    for (const QString& s : sheets)
        ui::pictureStyle(s);
    // The six sheets name 3, 3, 2, 1, 1 and 2 pictures, all different. Checking the count first
    // matters, since a parser that found no url() at all would leave nothing to report as missing.
    EXPECT_EQ(ui::requestedPictures().size(), 12);
    EXPECT_EQ(ui::missingPictures(ui::requestedPictures()), QStringList());
}

TEST(PictureGenerator, TwoRunsGiveIdenticalFiles) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sample = dir.filePath("sample.csv");
    {
        // The inner block closes the file, which flushes it to disk before the script reads it.
        QFile f(sample);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("# a few rows of each kind\n"
                "OK- Normal.png,brimlow,scale,88x25/112x32/135x39,face-light\n"
                "update-1.BMP,quorrin,scale,30x30,update\n"
                "Add fileKO.png,brimlow,scale korean,200x120,words:Add File\n");
    }
    QByteArray digests[2];
    for (int run = 0; run < 2; ++run) {
        // Each run gets a folder of its own, so the second cannot reuse or overwrite what the
        // first wrote.
        const QString out = dir.filePath(QString("run%1").arg(run));
        const auto result =
            testsupport::runTool("python3", {CORVESSA_PICTURE_SCRIPT, sample, out, CORVESSA_DRAW_WORDS}, 120000);
        ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
        QCryptographicHash all(QCryptographicHash::Sha256);
        QStringList files;
        QDirIterator it(out, QDir::Files, QDirIterator::Subdirectories);
        // Cutting off the output folder leaves paths such as "/brimlow_images.qrc", so "run0" and
        // "run1" do not enter the digest and make it differ.
        while (it.hasNext())
            files << it.next().mid(out.size());
        // QDirIterator promises no order, and the digest depends on the order in which files are
        // added.
        files.sort();
        // The first two rows give three pictures each, one per scale folder. The third gives six,
        // because it asks for the Korean folders as well.
        EXPECT_EQ(files.size(), 14) << files.join(' ').toStdString();  // 12 pictures + 2 .qrc
        for (const QString& f : files) {
            QFile file(out + f);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            // Hashing the name along with the content makes a moved or renamed file change the
            // digest too.
            all.addData(f.toUtf8());
            all.addData(file.readAll());
        }
        digests[run] = all.result();
    }
    EXPECT_EQ(digests[0], digests[1]);
}

TEST(PictureGenerator, WordsAreDrawnInThePicturesLanguage) {
    // Every worded picture's words are listed for the catalogues.
    QStringList listed;
    for (const char* w : ui::kPictureWords)
        listed << w;
    for (const ManifestRow& row : manifest())
        if (row.drawing.startsWith("words:")) {
            // mid(6) drops "words:", and section keeps what stands before the first '@', or the
            // whole text when there is none.
            EXPECT_TRUE(listed.contains(row.drawing.mid(6).section('@', 0, 0))) << row.file.toStdString();
        }

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString sample = dir.filePath("sample.csv");
    QDir().mkpath(dir.filePath("ts/photo"));
    // Each file is closed when the lambda returns, so the script sees complete content. A failed
    // ASSERT in here leaves only the lambda, not the test.
    const auto writeFile = [](const QString& path, const QByteArray& body) {
        QFile f(path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
        f.write(body);
    };
    // The translation element is passed in whole, so a caller can also set its type attribute.
    const auto catalogue = [](const char* translation) {
        return QByteArray("<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<TS version=\"2.1\"><context><name>Pictures</name>"
                          "<message><source>Add File</source>") + translation + "</message></context></TS>\n";
    };
    writeFile(dir.filePath("ts/photo/LANG_EN.ts"), catalogue("<translation type=\"unfinished\"></translation>"));
    // This entry has a text but is marked unfinished. The German picture matching the English one
    // therefore shows that the mark is respected, not just that no text was found.
    writeFile(dir.filePath("ts/photo/LANG_DE.ts"), catalogue("<translation type=\"unfinished\">Datei</translation>"));
    writeFile(dir.filePath("ts/photo/LANG_HI.ts"), catalogue("<translation>\u092b\u093c\u093e\u0907\u0932 \u091c\u094b\u0921\u093c\u0947\u0902</translation>"));
    writeFile(sample, "Add fileEN.png,brimlow,scale,200x120,words:Add File\n"
                      "Add fileGR.png,brimlow,scale,200x120,words:Add File\n"
                      "Add fileHI.png,brimlow,scale,200x120,words:Add File\n");
    const QString out = dir.filePath("out");
    const auto result = testsupport::runTool(
        "python3", {CORVESSA_PICTURE_SCRIPT, sample, out, CORVESSA_DRAW_WORDS, dir.filePath("ts")}, 120000);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    const auto image = [&](const char* name) { return QImage(out + "/images/96-DPI/" + name); };
    // Two images that failed to load would compare equal, so the English one must be known to
    // exist before it serves as the reference.
    ASSERT_FALSE(image("Add fileEN.png").isNull());
    EXPECT_EQ(image("Add fileEN.png").size(), QSize(200, 120));
    EXPECT_EQ(image("Add fileGR.png"), image("Add fileEN.png")) << "an unfinished translation draws the English words";
    EXPECT_NE(image("Add fileHI.png"), image("Add fileEN.png")) << "the Hindi words";
}

TEST(PictureGenerator, APictureNotDrawnStopsTheRunByNameAndReason) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString out = dir.path() + "/";
    QDir().mkpath(out + "images");
    // Also used further down to rebuild the plain face that a worded picture is compared with.
    const auto filled = [](QSize size, QColor fill) {
        QImage image(size, QImage::Format_ARGB32);
        image.fill(fill);
        return image;
    };
    const auto save = [&](const char* name, QSize size, QColor fill, const char* format) {
        ASSERT_TRUE(filled(size, fill).save(out + "images/" + name, format)) << name;
    };
    const QColor face(0xf4, 0xf6, 0xf8);
    save("face.png", {200, 120}, face, "PNG");
    save("unshown.png", {200, 120}, face, "PNG");
    save("clear.png", {20, 10}, Qt::transparent, "PNG");
    save("white.bmp", {20, 10}, Qt::white, "BMP");
    save("small.png", {20, 10}, face, "PNG");
    // Saved at 20x10 but listed as 30x10 below, to provoke the size message.
    save("narrow.png", {20, 10}, face, "PNG");
    // Each listed picture, and what is said of it (nothing for the pictures that are fine).
    const struct { const char* line; const char* said; } cases[] = {
        {"images/face.png\t200\t120\tEN\tAdd File", nullptr},
        {"images/small.png\t20\t10", nullptr},
        {"images/missing.png\t20\t10", "images/missing.png: was not written"},
        {"images/clear.png\t20\t10", "images/clear.png: is blank"},
        {"images/white.bmp\t20\t10", "images/white.bmp: is blank"},
        {"images/narrow.png\t30\t10", "images/narrow.png: is 20x10, not 30x10"},
        {"images/unshown.png\t200\t120\tEN\t\u0378", "images/unshown.png: no installed font has glyphs"},
    };
    QByteArray list;
    for (const auto& c : cases)
        list += QByteArray(c.line) + "\n";
    QProcess tool;
    tool.start(CORVESSA_DRAW_WORDS, {dir.path()});
    ASSERT_TRUE(tool.waitForStarted(60000));
    tool.write(list);
    // Closing the channel signals the end of the list. A tool that reads its input to the end
    // would otherwise keep waiting until the timeout.
    tool.closeWriteChannel();
    ASSERT_TRUE(tool.waitForFinished(120000));
    // Two of the seven pictures are fine, yet one bad picture is enough to fail the whole run.
    EXPECT_EQ(tool.exitCode(), 1);
    const QString said = QString::fromUtf8(tool.readAllStandardOutput());
    for (const auto& c : cases) {
        if (c.said)
            EXPECT_TRUE(said.contains(QString::fromUtf8(c.said))) << c.said << "\n" << said.toStdString();
        else
            EXPECT_FALSE(said.contains(QString::fromUtf8(c.line).section('\t', 0, 0) + ":")) << c.line;
    }
    // Image comparison takes the pixel format into account, so the loaded file is first converted
    // to the format that filled uses.
    EXPECT_NE(QImage(out + "images/face.png").convertToFormat(QImage::Format_ARGB32), filled({200, 120}, face))
        << "the words were set";

    // Through the generator, the run stops and names the picture.
    const QString sample = dir.filePath("sample.csv");
    QFile csv(sample);
    ASSERT_TRUE(csv.open(QIODevice::WriteOnly));
    csv.write("OK- Normal.png,brimlow,scale,88x25,face-light\n"
              "Add fileEN.png,brimlow,scale,200x120,words:\u0378\n");
    // Without this the rows could still sit in the write buffer when the script opens the file.
    csv.close();
    const auto result =
        testsupport::runTool("python3", {CORVESSA_PICTURE_SCRIPT, sample, dir.filePath("run"), CORVESSA_DRAW_WORDS}, 120000);
    EXPECT_NE(result.exitCode, 0);
    EXPECT_TRUE(result.err.contains("images/96-DPI/Add fileEN.png: no installed font has glyphs")) << result.err.toStdString();
    EXPECT_FALSE(QFile::exists(dir.filePath("run/brimlow_images.qrc"))) << "no bundle list after a failed run";
}

TEST(Translations, BuiltFoldersLoadAndQtsHalfTranslates) {
    const QString bin = QCoreApplication::applicationDirPath();
    const char* codes[] = {"EN", "DE", "FR", "IT", "ES", "JA", "CN", "KO", "DU", "BR", "HI"};
    // Matched to codes by index, so both arrays must keep the same order and length. Qt's own name
    // can differ from the folder code, as with CN and qt_zh_CN, and nullptr marks a language
    // without a Qt catalogue.
    const char* qtNames[] = {"qt_en", "qt_de", "qt_fr", "qt_it", "qt_es", "qt_ja", "qt_zh_CN", "qt_ko", "qt_du", "qt_br", nullptr};
    for (const char* folder : {"PhotoTranslation", "VideoTranslation"}) {
        for (int i = 0; i < 11; ++i) {
            const QString dir = QString("%1/%2/%3").arg(bin, folder, codes[i]);
            QTranslator program;
            // load adds the .qm ending itself, which is why the names here have none.
            EXPECT_TRUE(program.load(QString("LANG_%1").arg(codes[i]), dir)) << dir.toStdString() << " LANG";
            if (qtNames[i]) {
                QTranslator qt;
                EXPECT_TRUE(qt.load(qtNames[i], dir)) << dir.toStdString() << " " << qtNames[i];
            } else {
                EXPECT_FALSE(QFile::exists(dir + "/qt_hi.qm")) << "Qt ships no Hindi catalogue";
            }
        }
    }
    QTranslator german;
    ASSERT_TRUE(german.load("qt_de", bin + "/PhotoTranslation/DE"));
    // A catalogue that loads may still lack the strings, so one known text is looked up. The
    // translator is asked directly and does not need to be installed in the application.
    EXPECT_EQ(german.translate("QPlatformTheme", "Cancel"), "Abbrechen");
    QTranslator dutch;
    ASSERT_TRUE(dutch.load("qt_du", bin + "/VideoTranslation/DU"));
    EXPECT_EQ(dutch.translate("QPlatformTheme", "Cancel"), "Annuleren");
}

TEST(LayoutTableScript, BaseOverridesAndSameCells) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString md = dir.filePath("table.md");
    {
        QFile f(md);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The prose and the language table come first to show that the script skips tables that do
        // not describe widgets. Of the remaining two, the first gives the base geometry and the
        // second the changes per language, and the list line replaces all four numbers of one
        // widget.
        f.write("Some words first.\n\n"
                "| language | table |\n|---|---|\n| English | one |\n\n"
                "| # | Object name | x | y | w | h |\n|---|---|---|---|---|---|\n"
                "| 1 | `frame` | 0 | 0 | 850 | 600 |\n"
                "| 2 | `okBtn` | 15 | 510 | 101 | 32 |\n"
                "| 3 | `label_2` | 20 | 76 | 55 | 36 |\n\n"
                "| value | EN | DE | FR | IT | ES | JA | CN | KO | DU | BR | HI |\n|---|---|---|---|---|---|---|---|---|---|---|---|\n"
                "| `label_2` width | 55 | 95 | same | 90 | - | 50 | 50 | 50 | 90 | 90 | 100 |\n"
                "| `okBtn` and `frame` x, y | 15, 510 | same | same | same | same | same | 753, 37 | same | same | same | same |\n\n"
                "- Korean: `okBtn` (1, 2, 3, 4).\n");
    }
    const QString out = dir.filePath("table.h");
    const auto result = testsupport::runTool(
        "python3", {CORVESSA_TABLE_SCRIPT, md, "kSample", out}, 60000);
    ASSERT_EQ(result.exitCode, 0) << result.err.toStdString();
    QFile f(out);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(text.contains("kSample_count = 3;"));
    // Split per language block, in EN DE FR IT ES JA CN KO DU BR HI order.
    const QStringList blocks = text.split(QRegularExpression(R"(\{  // )")).mid(1);
    // Each language block opens with "{  // ", and mid(1) has dropped the text in front of the
    // first one, so the index is the language's position.
    ASSERT_EQ(blocks.size(), 11);
    auto has = [&](int lang, const char* row) { return blocks[lang].contains(row); };
    EXPECT_TRUE(has(0, "{20, 76, 55, 36},  // label_2"));
    // Only the width cell is overridden: the base 20, 76, 55, 36 becomes 20, 76, 95, 36 for
    // German.
    EXPECT_TRUE(has(1, "{20, 76, 95, 36},  // label_2"));
    EXPECT_TRUE(has(2, "{20, 76, 55, 36},  // label_2")) << "same keeps the base value";
    EXPECT_TRUE(has(4, "{20, 76, 55, 36},  // label_2")) << "- keeps the base value";
    EXPECT_TRUE(has(10, "{20, 76, 100, 36},  // label_2"));
    // One table row names two widgets and two values. For CN both move to 753, 37, while each
    // keeps its own base width and height.
    EXPECT_TRUE(has(6, "{753, 37, 101, 32},  // okBtn"));
    EXPECT_TRUE(has(6, "{753, 37, 850, 600},  // frame"));
    // The table says "same" for Korean, so these numbers can only come from the list line.
    EXPECT_TRUE(has(7, "{1, 2, 3, 4},  // okBtn")) << "list override";
    EXPECT_TRUE(has(8, "{15, 510, 101, 32},  // okBtn"));

    // A bad table fails loudly instead of writing a half table.
    QFile bad(md);
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    // The override names a widget that the base table does not have. The header from the first run
    // is still at the output path, so only the exit code is checked.
    bad.write("| widget | x | y | w | h |\n|---|---|---|---|---|\n| `a` | 1 | 2 | 3 | 4 |\n- German: `nope` (1, 2, 3, 4)\n");
    bad.close();
    EXPECT_NE(testsupport::runTool("python3", {CORVESSA_TABLE_SCRIPT, md, "kSample", out}, 60000).exitCode, 0);
}
