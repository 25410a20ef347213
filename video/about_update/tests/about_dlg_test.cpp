// Quorrin's about box: the per-language table at each scale, pictures, licence and
// support link, the copyright line, and its drag, on real widgets offscreen.
#include "platform/settings_store.h"
#include "tests/support/gui_harness.h"
#include "ui/installed_docs.h"
#include "ui/scale.h"
#include "video/about_update/about_dlg.h"
#include "video/app_state/app_state.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <utility>
#include <gtest/gtest.h>

namespace {

// Opens an about box at a given DPI and language and undoes both afterwards. dpiOverride is
// declared before box, so it is in force when the dialog is built and ends only after the dialog
// is destroyed. The language flag is set in the constructor body, before the dialog is made,
// because the dialog is expected to pick its texts and table from it.
struct Box {
    Box(int dpi, int languageType) : dpiOverride(dpi) {
        videoapp::setLanguageFlags(languageType);
        box = std::make_unique<AboutDlg>();
    }
    ~Box() { videoapp::setLanguageFlags(0); }
    AboutDlg* operator->() { return box.get(); }
    ui::ScopedDpiOverride dpiOverride;
    std::unique_ptr<AboutDlg> box;
};

}  // namespace

TEST(AboutBox, SizeAndRowsFollowTheScale) {
    struct Case {
        int dpi;
        QSize size;
        QRect license;
        QRect line1;
        bool pictures;
    };
    // The 96 DPI row is the base and the others are scaled from it with the fraction dropped. At
    // 120 DPI the width is 602 * 1.25 = 752.5, so 752; at 72 DPI it is 602 * 0.75 = 451.5, so 451,
    // and the line of height 1 becomes 0.75, so 0.
    const Case cases[] = {
        {96, {602, 368}, {24, 281, 160, 26}, {162, 80, 200, 1}, true},
        {120, {752, 460}, {30, 351, 200, 32}, {202, 100, 250, 1}, true},
        {144, {903, 552}, {36, 421, 240, 39}, {243, 120, 300, 1}, true},
        {72, {451, 276}, {18, 210, 120, 19}, {121, 60, 150, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        Box b(c.dpi, 0);
        EXPECT_EQ(b->size(), c.size);
        EXPECT_EQ(b->LicenseButton->geometry(), c.license);
        EXPECT_EQ(b->line1->geometry(), c.line1);
        // Comparing with c.pictures checks both directions: the 72 DPI case must have no style
        // sheets and no pixmap, the others must have them.
        EXPECT_EQ(!b->LicenseButton->styleSheet().isEmpty(), c.pictures);
        EXPECT_EQ(!b->CloseButton->styleSheet().isEmpty(), c.pictures);
        EXPECT_EQ(!b->LabelPixmap->pixmap(Qt::ReturnByValue).isNull(), c.pictures);
        EXPECT_EQ(b->CloseButton->text(), QStringLiteral("Close"));
        EXPECT_TRUE(b->windowFlags() & Qt::FramelessWindowHint);
    }
}

TEST(AboutBox, LanguagesWidenTheirEntriesAndKeepTheRows) {
    {
        Box b(96, 2);  // French
        EXPECT_EQ(b->label_20->width(), 400);
        EXPECT_EQ(b->label_16->width(), 453);
        EXPECT_EQ(b->label_16->y(), 160);
    }
    {
        Box b(96, 1);  // German
        // The button row stays at y = 281 as in English, while the licence button grows from 160
        // to 170.
        EXPECT_EQ(b->CloseButton->x(), 210);
        EXPECT_EQ(b->CloseButton->y(), 281);
        EXPECT_EQ(b->LicenseButton->width(), 170);
    }
}

// In every language's own catalogue and at every scale, each row's caption shows whole
// with its colon and the values start in one column past it.
TEST(AboutBox, CaptionsAndValuesLineUpInEveryLanguage) {
    for (int type = 0; type < ui::kLanguageCount; ++type) {
        const ui::Lang lang = ui::langFromType(type);
        QTranslator catalogue;
        // English is the language of the source strings, so it is tested without a catalogue.
        if (lang != ui::Lang::EN) {
            const QString qm = QCoreApplication::applicationDirPath() + "/VideoTranslation/" + ui::langCode(lang) +
                               "/LANG_" + ui::langCode(lang) + ".qm";
            ASSERT_TRUE(catalogue.load(qm)) << qm.toStdString();
            // Installed before the Box below is made, so that its captions are already translated
            // when their widths are measured.
            QCoreApplication::installTranslator(&catalogue);
        }
        for (int dpi : {96, 120, 144}) {
            SCOPED_TRACE(ui::langCode(lang).toStdString() + " " + std::to_string(dpi));
            Box b(dpi, type);
            const std::pair<QLabel*, QLabel*> rows[] = {{b->label_6, b->label_17},
                                                        {b->label_19, b->UserLabel},
                                                        {b->label_22, b->OSLabel},
                                                        {b->label_15, b->VersionLabel}};
            for (const auto& [caption, value] : rows) {
                // sizeHint() is the width the translated text needs, so a narrower label would cut
                // the caption off.
                EXPECT_GE(caption->width(), caption->sizeHint().width()) << caption->objectName().toStdString();
                EXPECT_GE(value->x(), caption->x() + caption->sizeHint().width()) << value->objectName().toStdString();
                // UserLabel serves as the reference column; its own row passes trivially and the
                // other three must match it.
                EXPECT_EQ(value->x(), b->UserLabel->x()) << value->objectName().toStdString();
                EXPECT_LE(value->x() + value->width(), b->frame->width()) << value->objectName().toStdString();
            }
        }
        QCoreApplication::removeTranslator(&catalogue);
    }
}

TEST(AboutBox, LicenceSupportLinkAndCopyrightFollowTheLanguage) {
    const auto settings = platform::openSettings(platform::kQuorrinKey);
    // The name and the link carry markup on purpose. Put into the link text unescaped, the quote
    // and bracket in the address would end the attribute and the b tag would take effect.
    settings->setValue(QStringLiteral("KO/SupportName"), QStringLiteral("Help <desk>"));
    settings->setValue(QStringLiteral("KO/SupportLink"), QStringLiteral("mailto:help@example.test\"><b>x"));
    settings->setValue(QStringLiteral("CopyrightText"), QStringLiteral("Line from settings"));
    settings->sync();
    testsupport::UrlRecorder urls;
    QTemporaryDir folder;
    ui::setDocumentFolder(folder.path());
    // Both documents exist, so opening the Korean one shows a choice by language and not a
    // fallback. Opening for writing is enough to create the empty files.
    for (const char* name : {"/Eula_KO.pdf", "/Eula_EN.pdf"}) {
        QFile licence(folder.path() + name);
        ASSERT_TRUE(licence.open(QIODevice::WriteOnly));
    }
    {
        Box b(96, 7);  // Korean
        b->LicenseButton->click();
        ASSERT_EQ(urls.urls.size(), 1);
        EXPECT_TRUE(urls.urls.first().toString().endsWith("/Eula_KO.pdf")) << urls.urls.first().toString().toStdString();
        // Whatever the settings hold stays one link with literal text.
        EXPECT_TRUE(b->SupportBtn->text().contains("Help &lt;desk&gt;"));
        EXPECT_FALSE(b->SupportBtn->text().contains("<b>"));
        // The box is never shown here, so isVisible() would be false whatever its state;
        // isVisibleTo() tells whether the button itself was hidden.
        EXPECT_FALSE(b->SupportLinkBtn->isVisibleTo(b.box.get()));
        EXPECT_FALSE(b->label_12->text().contains("Line from settings"));
        QEvent change(QEvent::LanguageChange);
        QApplication::sendEvent(b.box.get(), &change);
        EXPECT_EQ(b->label_12->text(), QStringLiteral("Line from settings"));
        EXPECT_EQ(b->windowTitle(), QStringLiteral("Quorrin"));
        EXPECT_EQ(b->label_18->y(), 15);
    }
    {
        Box b(96, 11);  // no flag: the English document
        b->LicenseButton->click();
        EXPECT_TRUE(urls.urls.last().toString().endsWith("/Eula_EN.pdf"));
        // Without the document the box says so instead of opening nothing.
        QFile::remove(folder.path() + "/Eula_EN.pdf");
        // The closer has to exist before the click, because the message is modal and click() does
        // not return until it is closed.
        testsupport::ModalAutoCloser closer(3000);
        closer.clickButton("OkBtn");
        b->LicenseButton->click();
        // Still the two addresses from the Korean and the English click; the third click opened
        // none.
        EXPECT_EQ(urls.urls.size(), 2);
        ASSERT_EQ(closer.seen().size(), 1u);
        EXPECT_TRUE(closer.seen()[0].text.contains("The user license is not installed."));
    }
    // The document folder and the settings outlive this test, so they are put back for the tests
    // that follow.
    ui::setDocumentFolder(QString());
    settings->remove(QStringLiteral("KO"));
    settings->remove(QStringLiteral("CopyrightText"));
}

TEST(AboutBox, DragsFromThePanelWithTheLeftButtonOnly) {
    Box b(96, 0);
    b->move(100, 100);
    b->show();
    const QPoint start = b->pos();
    testsupport::drag(b->frame, QPoint(50, 150), QPoint(90, 170), Qt::RightButton);
    EXPECT_EQ(b->pos(), start);
    // The pointer goes from (50, 150) to (90, 170), so the window must move by (40, 20).
    testsupport::drag(b->frame, QPoint(50, 150), QPoint(90, 170));
    EXPECT_EQ(b->pos(), start + QPoint(40, 20));
}
