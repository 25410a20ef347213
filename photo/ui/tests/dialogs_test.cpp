// The message box and the Yes/No confirmations: layout per language and scale, pictures,
// defaults, and which key or button leaves which answer.
#include "photo/state/global_state.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/message_dialog.h"
#include "tests/support/gui_harness.h"
#include "platform/lang.h"
#include "ui/pictures.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// Dialogs take the language from these flags when they are built and again on a language change
// event, so call this before either. At most one flag ends up set, and none for a language that
// the flag order lacks.
void setLang(ui::Lang lang) {
    gState.languageFlags.fill(0);
    const int i = ui::flagIndex(lang, ui::kBrimlowFlagOrder);
    if (i >= 0)
        gState.languageFlags[size_t(i)] = 1;
}

}  // namespace

TEST(MessageDialog, LayoutAndPicturesByLanguageAndScale) {
    setLang(ui::Lang::DU);
    gState.uiScale = 1.25f;
    {
        // Each dialog lives in a block of its own, so it is gone before the scale or language is
        // changed for the next one.
        repairFinishDialog d(nullptr);
        EXPECT_EQ(d.size(), QSize(650, 230));
        EXPECT_EQ(d.OkBtn->geometry(), QRect(493, 181, 125, 32));
        // The picture folder follows the scale: 96 * 1.25 is 120, hence 120-DPI. The tests further
        // down expect 96-DPI at 1.0 and 144-DPI at 1.5 in the same way.
        EXPECT_TRUE(d.label_3->styleSheet().contains("url(:/images/120-DPI/16.png)"));
    }
    setLang(ui::Lang::EN);
    gState.uiScale = 0.75f;
    {
        repairFinishDialog d(nullptr);
        // At 0.75 the dialog goes without pictures: the label has no pixmap and the button no
        // border image, while the size is still scaled.
        EXPECT_TRUE(d.label_2->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_FALSE(d.OkBtn->styleSheet().contains("border-image"));
        EXPECT_EQ(d.size(), QSize(373, 130));
    }
    gState.uiScale = 1.0f;
    {
        repairFinishDialog d(nullptr);
        EXPECT_EQ(d.label_8->text(), "Repair Complete");
        EXPECT_EQ(d.OkBtn->text(), "OK");
        ASSERT_FALSE(d.label_2->pixmap(Qt::ReturnByValue).isNull());
        EXPECT_EQ(d.repairedLabl->geometry(), QRect(150, 38, 349, 89));
        // Each picture named in the style sheet must exist, since Qt would otherwise draw the
        // button without it and no call would fail.
        EXPECT_TRUE(ui::missingPictures(ui::styleSheetUrls(d.OkBtn->styleSheet())).isEmpty());
    }
}

TEST(MessageDialog, TheWholeMessageShowsAboveTheButtonBar) {
    // Six lines, as the completion summary has: the tables of these languages give the
    // message a rectangle that runs into the bar.
    const QString text = QStringLiteral("Reparaci\u00f3n completada.\n\nLas miniaturas, si las hay, aparecen como "
                                        "\u00abnombre_Tx\u00bb.\nLas miniaturas son im\u00e1genes peque\u00f1as de "
                                        "archivos JPEG grandes.\n\nReparadas: 6 de 6");
    for (ui::Lang lang : {ui::Lang::EN, ui::Lang::ES, ui::Lang::DU, ui::Lang::BR, ui::Lang::HI}) {
        for (float scale : {1.0f, 1.5f}) {
            SCOPED_TRACE(ui::langCode(lang).toStdString() + " " + std::to_string(scale));
            setLang(lang);
            gState.uiScale = scale;
            // The message is made without a parent, so nothing else would delete it and the test
            // has to own it.
            std::unique_ptr<repairFinishDialog> d(repairFinishDialog::makeMessage(nullptr, "Brimlow", text));
            // QRect::bottom() is y + height - 1: a label at y 38 with height 89 ends at 126, so
            // the bar may start no higher than that.
            EXPECT_LE(d->repairedLabl->geometry().bottom(), d->lower_barlabel->y());
            // heightForWidth gives the height that the wrapped text needs at the label's width. A
            // lower label would cut off the last lines.
            EXPECT_LE(d->repairedLabl->heightForWidth(d->repairedLabl->width()), d->repairedLabl->height());
            EXPECT_LE(d->lower_barlabel->geometry().bottom(), d->height());
        }
    }
    // No guard object restores these here, so the defaults are put back by hand for the tests that
    // follow.
    gState.uiScale = 1.0f;
    setLang(ui::Lang::EN);
}

TEST(MessageDialog, OkCloses) {
    gState.uiScale = 1.0f;
    repairFinishDialog d(nullptr);
    // A zero timer fires only once the event loop of exec is running. A direct click here would
    // come before the box is open.
    QTimer::singleShot(0, [&] { d.OkBtn->click(); });
    bool deadlineClosedIt = false;
    // Keeps a failing test from hanging, because exec returns only when the box closes. The flag
    // tells this way of closing from the OK button, and passing the dialog as context drops the
    // timer once the dialog is destroyed.
    QTimer::singleShot(3000, &d, [&] {
        deadlineClosedIt = true;
        d.reject();
    });
    d.exec();
    EXPECT_FALSE(deadlineClosedIt) << "OK did not close the box";
}

TEST(ConfirmDialogs, ButtonsLeaveTheirNameAndEscapeLeavesNone) {
    setLang(ui::Lang::EN);
    gState.uiScale = 1.0f;
    CloseApplicationDlg exitDlg(nullptr);
    BackApplicationDlg backDlg(nullptr);
    // The same two dialog objects go through all three steps, so an answer from one showing must
    // not carry over into the next.
    for (QDialog* d : {static_cast<QDialog*>(&exitDlg), static_cast<QDialog*>(&backDlg)}) {
        struct Step {
            const char* answer;  // button name or nullptr for Escape
            const char* left;
        } steps[] = {{"YesBtn", "YesBtn"}, {"NoBtn", "NoBtn"}, {nullptr, ""}};
        for (const Step& s : steps) {
            gState.clickedButtonName = "YesBtn";  // an earlier Yes...
            gState.clickedButtonName.clear();     // ...cleared before the showing, as every caller does
            testsupport::ModalAutoCloser closer;
            if (s.answer)
                closer.clickButton(s.answer);
            else
                closer.pressEscape();
            d->exec();
            // Has to stop the test on failure, because the next line reads the first entry.
            ASSERT_EQ(closer.seen().size(), 1u);
            EXPECT_TRUE(closer.seen()[0].answered);
            EXPECT_EQ(gState.clickedButtonName, s.left) << d->objectName().toStdString();
        }
    }
}

TEST(ConfirmDialogs, EnterOnFirstShowPressesNo) {
    gState.uiScale = 1.0f;
    CloseApplicationDlg d(nullptr);
    gState.clickedButtonName.clear();
    testsupport::ModalAutoCloser closer;
    // Return is not aimed at a button by name, so the answer depends on which button the dialog
    // ties to Enter. It must be No, so that a stray Enter does not end the program.
    closer.act([](QWidget* w) { QTest::keyClick(w, Qt::Key_Return); });
    // Rejecting leaves the name empty, as Escape does, so if Enter does nothing the check below
    // fails instead of the test hanging.
    QTimer::singleShot(3000, &d, &QDialog::reject);  // deadline
    d.exec();
    EXPECT_EQ(gState.clickedButtonName, "NoBtn");
}

TEST(ConfirmDialogs, LayoutTextsAndPictures) {
    setLang(ui::Lang::DE);
    gState.uiScale = 1.0f;
    {
        StopDlg stop(nullptr);
        EXPECT_EQ(stop.label_2->geometry(), QRect(130, 40, 301, 55));
        EXPECT_EQ(stop.label_6->geometry(), QRect(130, 80, 341, 41));
        EXPECT_EQ(stop.label_8->text(), "Stop Repair");
        // In this dialog OkBtn_2 answers Yes and OkBtn answers No, so the click on OkBtn further
        // down declines the stop.
        EXPECT_EQ(stop.OkBtn_2->text(), "Yes");
        EXPECT_EQ(stop.OkBtn->text(), "No");
        EXPECT_TRUE(stop.OkBtn->styleSheet().contains("url(:/images/96-DPI/No_select.png)"));
        // No closes it by itself.
        testsupport::ModalAutoCloser closer;
        closer.clickButton("OkBtn");
        stop.exec();
        EXPECT_TRUE(closer.seen()[0].answered);
    }
    setLang(ui::Lang::EN);
    {
        StopDlg stop(nullptr);
        // English places this label 10 pixels higher than German and makes it 41 high instead of
        // 55.
        EXPECT_EQ(stop.label_2->geometry(), QRect(130, 30, 301, 41));
    }
    gState.uiScale = 1.5f;
    {
        CloseApplicationDlg exitDlg(nullptr);
        // This size and the 370 by 132 of the back dialog at 0.75 both fit a base of 494 by 176:
        // 494 * 1.5 is 741, and 494 * 0.75 is 370.5 with the fraction dropped.
        EXPECT_EQ(exitDlg.size(), QSize(741, 264));
        EXPECT_EQ(exitDlg.label_8->text(), "Exit");
        EXPECT_EQ(exitDlg.label_2->text(), "Are you sure you want to exit?");
        EXPECT_TRUE(exitDlg.label_3->styleSheet().contains("url(:/images/144-DPI/16.png)"));
        EXPECT_TRUE(ui::missingPictures(ui::styleSheetUrls(exitDlg.YesBtn->styleSheet() +
                                                           exitDlg.NoBtn->styleSheet() +
                                                           exitDlg.label_5->styleSheet()))
                        .isEmpty());
        BackApplicationDlg backDlg(nullptr);
        EXPECT_EQ(backDlg.label_8->text(), "Back");
        EXPECT_EQ(backDlg.label_2->geometry(), QRect(180, 63, 496, 91));
    }
    gState.uiScale = 0.75f;
    {
        BackApplicationDlg backDlg(nullptr);
        EXPECT_TRUE(backDlg.YesBtn->styleSheet().isEmpty());
        EXPECT_EQ(backDlg.size(), QSize(370, 132));
    }
}

TEST(ConfirmDialogs, LanguageChangeRetranslates) {
    setLang(ui::Lang::EN);
    gState.uiScale = 1.0f;
    StopDlg stop(nullptr);
    CloseApplicationDlg exitDlg(nullptr);
    testsupport::TagTranslator tag(testsupport::Catalogue::Photo, "de");
    // The flags must change before the translator is installed. Installing it triggers the
    // language change events, and the dialogs read the flags for their layout when those events
    // are handled in processEvents.
    setLang(ui::Lang::DE);
    QCoreApplication::installTranslator(&tag);
    QCoreApplication::processEvents();
    // The translator puts its tag in front of the source text, so the tag proves that the text was
    // asked for again after construction.
    EXPECT_EQ(stop.label_8->text(), "[de]Stop Repair");
    EXPECT_EQ(stop.label_2->geometry(), QRect(130, 40, 301, 55));
    EXPECT_EQ(exitDlg.YesBtn->text(), "[de]Yes");
    EXPECT_EQ(tag.misses(), QStringList()) << "asked under a context the catalogue lacks";
    QCoreApplication::removeTranslator(&tag);
    // Removing the translator triggers language change events as well, so English is set before
    // processEvents delivers them to the dialogs.
    setLang(ui::Lang::EN);
    QCoreApplication::processEvents();
    EXPECT_EQ(stop.label_8->text(), "Stop Repair");
}
