/*
 * Checks that a catalogue of widgets is written out as picture files, one for each language and
 * scale, and that the pictures a style sheet names are recorded. The first test calls the writer
 * directly and reads its files back, then goes through the command line with bad and good
 * arguments. The second works on a list of requested pictures shared by the whole process.
 */
#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/screenshots.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QTemporaryDir>
#include <gtest/gtest.h>

TEST(Screenshots, OneEntryCatalogueGivesANonBlankPictureOfTheWidgetsSize) {
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    ui::ScreenshotCatalogue catalogue;
    int built = 0;
    catalogue.add("panel", [&]() -> QWidget* {
        ++built;
        auto* label = new QLabel("Repair finished");
        label->setStyleSheet("background: white; color: black;");
        // Measured inside the builder, so each build follows the scale then in force: 498 x 174 at
        // 1.0, and 747 x 261 at 1.5.
        label->setFixedSize(ui::S(498, ui::measureUiScale()), ui::S(174, ui::measureUiScale()));
        return label;
    });
    std::vector<ui::Lang> languages;
    ui::ScreenshotRun run;
    run.outDir = out.path() + "/shots";
    run.languages = {ui::Lang::EN, ui::Lang::DE};
    run.setLanguage = [&](ui::Lang l) { languages.push_back(l); };
    QStringList errors;
    const QStringList files = ui::writeScreenshots(catalogue, run, &errors);
    EXPECT_TRUE(errors.isEmpty()) << errors.join("; ").toStdString();
    // Two languages at two scales. The widget is built and the language set anew for each picture,
    // hence four calls of both callbacks.
    ASSERT_EQ(files.size(), 4);
    EXPECT_EQ(built, 4);
    EXPECT_EQ(languages.size(), 4u);

    const struct { const char* file; QSize size; } expected[] = {
        {"panel-EN-1.0.png", {498, 174}}, {"panel-DE-1.5.png", {747, 261}}};
    for (const auto& e : expected) {
        QImage image(run.outDir + "/" + e.file);
        ASSERT_FALSE(image.isNull()) << e.file;
        EXPECT_EQ(image.size(), e.size) << e.file;
        // Text drawn on white: some pixels are dark, most are white.
        int dark = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                dark += qGray(image.pixel(x, y)) < 128;
        // The lower bound catches an empty picture, the upper one a picture that came out mostly
        // dark.
        EXPECT_GT(dark, 20) << e.file << " is blank";
        EXPECT_LT(dark, image.width() * image.height() / 2) << e.file;
    }
    EXPECT_EQ(ui::scaleLabel(1.25f), "1.25");

    // The command line refuses a scale or language it cannot honour and writes nothing.
    for (const QStringList& args : {QStringList{"shots", out.path() + "/bad", "--scale", "1.0,big"},
                                    QStringList{"shots", out.path() + "/bad", "--scale", "0"},
                                    QStringList{"shots", out.path() + "/bad", "--lang", "XX"}}) {
        // The three refusals share one folder name, so a folder made by any of them would fail the
        // check that follows.
        EXPECT_EQ(ui::screenshotMain(args, catalogue, {}), 2) << args.join(' ').toStdString();
        EXPECT_FALSE(QDir(out.path() + "/bad").exists());
    }
    // The language is given in lower case, yet the file name carries it in capitals.
    EXPECT_EQ(ui::screenshotMain({"shots", out.path() + "/good", "--scale", "1.25", "--lang", "de"}, catalogue, {}), 0);
    EXPECT_TRUE(QFile::exists(out.path() + "/good/panel-DE-1.25.png"));
}

TEST(Pictures, StyleSheetUrlsAreRecordedOnce) {
    // Requests made earlier in this process would otherwise show up in the exact list compared
    // below.
    ui::clearRequestedPictures();
    const QString sheet =
        "QPushButton:enabled {border-image: url(:/images/96-DPI/Add fileEN.png);}"
        "QPushButton:hover { border-image: url(:/images/96-DPI/Add file hotEN.png);}"
        "QPushButton:pressed {border-image: url(\":/images/96-DPI/Add filepressEN.png\")}";
    // The sheet comes back unchanged; only its addresses are noted, in order, the quoted one
    // without its quotes.
    EXPECT_EQ(ui::pictureStyle(sheet), sheet);
    // Already noted from the sheet, so it adds no second entry: three from the sheet and one new
    // make four.
    ui::picture(":/images/96-DPI/Add fileEN.png");
    ui::picture(":/images/96-DPI/16.png");
    EXPECT_EQ(ui::requestedPictures(),
              (QStringList{":/images/96-DPI/Add fileEN.png", ":/images/96-DPI/Add file hotEN.png",
                           ":/images/96-DPI/Add filepressEN.png", ":/images/96-DPI/16.png"}));
    // Nothing is bundled into this test binary, so all are missing here.
    EXPECT_EQ(ui::missingPictures(ui::requestedPictures()).size(), 4);
}
