// Quorrin's small dialogs, built as the main window builds them and driven with real
// clicks, keys and drags under the offscreen platform.
#include "tests/support/gui_harness.h"
#include "ui/pictures.h"
#include "ui/scale.h"
#include "video/app_state/app_state.h"
#include "video/ui/close_application_dlg.h"
#include "video/ui/message_dlg.h"
#include "video/ui/question_dlg.h"
#include "video/ui/repair_finish_dialog.h"
#include "video/ui/repair_success_dlg.h"
#include "video/ui/stop_dlg.h"

#include <QApplication>
#include <QBitmap>
#include <QRegion>
#include <QTest>
#include <gtest/gtest.h>
#include <functional>
#include <memory>

using testsupport::ModalAutoCloser;

namespace {

// Every test starts in English; each sets its own DPI.
struct Language {
    // The constructor writes program-wide language flags and the destructor sets them to 0 instead
    // of restoring the earlier value. The guard must exist before a dialog is built, because the
    // dialogs choose texts and label rectangles from these flags.
    explicit Language(ui::Lang lang) { videoapp::setLanguageFlags(ui::langType(lang)); }
    ~Language() { videoapp::setLanguageFlags(0); }
};

// Position and size relative to the widget's parent, so the expected rectangles in the tests below
// are in dialog coordinates for widgets placed directly on the dialog.
QRect geo(QWidget* w) { return QRect(w->pos(), w->size()); }

// One dialog kind with its expected window size at three DPI settings. Each call of make returns a
// new dialog without a parent, so the caller owns it and must delete it.
struct Maker {
    const char* name;
    std::function<QDialog*()> make;
    QSize at96, at120, at144;
};

// The sizes are the 96-DPI size times the scale, with the fraction dropped: 498 x 174 at 1.25 is
// 622.5 x 217.5 and becomes 622 x 217. The lambdas only run inside a test, so no widget is created
// during static initialisation, before a QApplication exists.
const Maker kMakers[] = {
    {"message", [] { return new MessageDlg; }, {498, 174}, {622, 217}, {747, 261}},
    {"finish", [] { return new repairFinishDialog; }, {498, 174}, {622, 217}, {747, 261}},
    {"success", [] { return new RepairSuccessDlg; }, {498, 174}, {622, 217}, {747, 261}},
    {"stop", [] { return new StopDlg; }, {498, 174}, {622, 217}, {747, 261}},
    {"exit", [] { return new CloseApplicationDlg; }, {494, 176}, {617, 220}, {741, 264}},
    {"question", [] { return new QuestionDlg; }, {494, 176}, {617, 220}, {741, 264}},
};

}  // namespace

// Builds each dialog at each DPI and checks its size, that construction alone doesn't show it, and
// that the pictures it requests exist and come from the folder for that scale.
TEST(QuorrinDialogs, SizeFollowsScaleAndEveryPictureExists) {
    Language en(ui::Lang::EN);
    for (const auto& m : kMakers) {
        // 110 DPI is a scale of about 1.15, which has no size of its own: the dialog must take the
        // 120-DPI size and pictures.
        for (auto [dpi, expected] : {std::pair{96, m.at96}, {120, m.at120}, {144, m.at144}, {110, m.at120}}) {
            SCOPED_TRACE(QString("%1 at %2 DPI").arg(m.name).arg(dpi).toStdString());
            ui::ScopedDpiOverride o(dpi);
            // The record of requested pictures is shared by all dialogs, so it is emptied before
            // construction; otherwise the list would include those of the previous round.
            ui::clearRequestedPictures();
            std::unique_ptr<QDialog> d(m.make());
            EXPECT_EQ(d->size(), expected);
            EXPECT_FALSE(d->isVisible());
            const QStringList asked = ui::requestedPictures();
            // An empty list would pass both the missing-picture check and the folder loop, so a
            // minimum count is required first.
            EXPECT_GE(asked.size(), 3);
            EXPECT_EQ(ui::missingPictures(asked), QStringList());
            const QString folder = dpi == 144 ? "144-DPI" : dpi == 96 ? "96-DPI" : "125-DPI";
            for (const QString& p : asked)
                EXPECT_TRUE(p.contains(folder)) << p.toStdString();
        }
    }
}

// At 72 DPI the scale is 0.75. The dialogs must then request no pictures at all and rely on button
// text, since a button with neither picture nor text would be blank.
TEST(QuorrinDialogs, BelowOneScaleHasNoPicturesAndTextButtons) {
    Language en(ui::Lang::EN);
    ui::ScopedDpiOverride o(72);
    for (const auto& m : kMakers) {
        SCOPED_TRACE(m.name);
        ui::clearRequestedPictures();
        std::unique_ptr<QDialog> d(m.make());
        // Integer arithmetic, multiplying before dividing: 498 * 3 / 4 gives 373, whereas 3 / 4 on
        // its own would be 0.
        EXPECT_EQ(d->width(), m.at96.width() * 3 / 4);
        EXPECT_EQ(d->height(), m.at96.height() * 3 / 4);
        EXPECT_EQ(ui::requestedPictures(), QStringList());
        for (auto* b : d->findChildren<QPushButton*>()) {
            EXPECT_FALSE(b->styleSheet().contains("border-image")) << b->objectName().toStdString();
            // The dialog was never shown, so isVisible() would be false for every button.
            // isVisibleTo() tells whether the button would appear once the dialog is shown, which
            // leaves deliberately hidden buttons out of the text check.
            if (b->isVisibleTo(d.get())) {
                EXPECT_FALSE(b->text().isEmpty()) << b->objectName().toStdString();
            }
        }
    }
    // The same size as literal numbers, independent of the division used in the loop.
    MessageDlg message;
    EXPECT_EQ(message.size(), QSize(373, 130));
}

// Checks single widgets whose rectangle depends on both language and scale. A row names the widget
// by its object name, so renaming it in the form breaks the lookup here.
TEST(QuorrinDialogs, GeometryTables) {
    struct Case {
        const char* what;
        ui::Lang lang;
        int dpi;
        std::function<QDialog*()> make;
        const char* widget;
        QRect expected;
    };
    auto finish = [] { return new repairFinishDialog; };
    auto exitDlg = [] { return new CloseApplicationDlg; };
    auto message = [] { return new MessageDlg; };
    auto stop = [] { return new StopDlg; };
    // The 1.25 rows are the 96-DPI numbers scaled with the fraction dropped: the English exit
    // question at 102, 55, 280, 41 becomes 127, 68, 350, 51. Some languages have their own
    // rectangles, as with the message text, which starts at y 53 in English and German but at 55
    // in Japanese, Korean and Hindi.
    const Case cases[] = {
        {"finish OK at 1.25", ui::Lang::EN, 120, finish, "OkBtn", {501, 175, 112, 32}},
        {"exit question at 1.25", ui::Lang::EN, 120, exitDlg, "label_2", {127, 68, 350, 51}},
        {"exit Yes at 1.25", ui::Lang::EN, 120, exitDlg, "YesBtn", {363, 170, 110, 31}},
        {"exit No at 1.25", ui::Lang::EN, 120, exitDlg, "NoBtn", {488, 170, 110, 31}},
        {"exit question French", ui::Lang::FR, 96, exitDlg, "label_2", {102, 56, 350, 55}},
        {"exit question Chinese at 1.5", ui::Lang::CN, 144, exitDlg, "label_2", {157, 82, 457, 75}},
        {"message English", ui::Lang::EN, 96, message, "label_2", {120, 53, 321, 61}},
        {"message Japanese", ui::Lang::JA, 96, message, "label_2", {120, 55, 321, 61}},
        {"message Korean", ui::Lang::KO, 96, message, "label_2", {120, 55, 321, 61}},
        {"message Hindi", ui::Lang::HI, 96, message, "label_2", {120, 55, 321, 61}},
        {"message German", ui::Lang::DE, 96, message, "label_2", {120, 53, 321, 61}},
        {"finish French", ui::Lang::FR, 96, finish, "repairedLabl", {107, 65, 330, 65}},
        {"finish Japanese", ui::Lang::JA, 96, finish, "repairedLabl", {107, 67, 261, 45}},
        {"finish Dutch", ui::Lang::DU, 96, finish, "repairedLabl", {107, 65, 261, 45}},
        {"stop Japanese question", ui::Lang::JA, 96, stop, "label_2", {107, 41, 301, 41}},
        {"stop Japanese warning", ui::Lang::JA, 96, stop, "label_6", {107, 75, 350, 41}},
        {"stop Korean question", ui::Lang::KO, 96, stop, "label_2", {107, 41, 301, 41}},
        {"stop Korean warning", ui::Lang::KO, 96, stop, "label_6", {107, 75, 341, 41}},
        {"stop English Yes left of No", ui::Lang::EN, 96, stop, "OkBtn_2", {296, 135, 90, 26}},
        {"no language flag: English", ui::Lang::None, 96, exitDlg, "label_2", {102, 55, 280, 41}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Language and DPI are set before the dialog is made, and being declared first they are
        // also undone after it is destroyed. Each round therefore starts with the flags at 0.
        Language lang(c.lang);
        ui::ScopedDpiOverride o(c.dpi);
        std::unique_ptr<QDialog> d(c.make());
        auto* w = d->findChild<QWidget*>(c.widget);
        // A failed ASSERT leaves the whole test, so a wrong widget name also skips the remaining
        // rows instead of dereferencing null.
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(geo(w), c.expected);
    }
}

TEST(QuorrinDialogs, FormsKeepTheirNamesAndTexts) {
    Language en(ui::Lang::EN);
    ui::ScopedDpiOverride o(96);
    repairFinishDialog finish;
    EXPECT_EQ(finish.objectName(), "repairFinishDialog");
    // Only the two named bits are compared; other window flags may be set without failing the
    // test.
    EXPECT_EQ(finish.windowFlags() & (Qt::Window | Qt::FramelessWindowHint), Qt::Window | Qt::FramelessWindowHint);
    EXPECT_FALSE(finish.form.referenceBtn->isVisibleTo(&finish));
    // The leading space belongs to the source text, which is also the key for looking up its
    // translation.
    EXPECT_EQ(finish.form.repairedLabl->text(), " Repair process completed.");
    RepairSuccessDlg success;
    EXPECT_EQ(success.objectName(), "RefDialog");
    EXPECT_EQ(success.form.label_2->text(), "Video file repaired successfully!");
    EXPECT_EQ(success.form.label_8->text(), "Quorrin");
    CloseApplicationDlg exitDlg;
    EXPECT_EQ(exitDlg.objectName(), "CloseDlg");
    EXPECT_EQ(exitDlg.form.label_8->text(), "Exit");
    EXPECT_EQ(exitDlg.form.label_2->text(), "Are you sure you want to exit?");
    StopDlg stop;
    EXPECT_EQ(stop.objectName(), "StopDialog");
    // On this dialog the button named OkBtn means No and OkBtn_2 means Yes, so code handling its
    // clicks can't go by the object names.
    EXPECT_EQ(stop.form.OkBtn->text(), "No");
    EXPECT_EQ(stop.form.OkBtn_2->text(), "Yes");
    // The buttons stand above the white band, so both can be seen and clicked.
    EXPECT_EQ(stop.childAt(stop.form.OkBtn->geometry().center()), stop.form.OkBtn);
    // childAt() returns the topmost child at that point, so a label lying over the button would be
    // returned in its place.
    EXPECT_EQ(stop.childAt(stop.form.OkBtn_2->geometry().center()), stop.form.OkBtn_2);
    MessageDlg message;
    EXPECT_EQ(message.childAt(message.form.OkBtn->geometry().center()), message.form.OkBtn);
    EXPECT_EQ(exitDlg.childAt(exitDlg.form.NoBtn->geometry().center()), exitDlg.form.NoBtn);
    EXPECT_EQ(finish.childAt(finish.form.OkBtn->geometry().center()), finish.form.OkBtn);
}

// The same two dialog objects are asked again and again, so an answer left over from one call
// would show up in the next.
TEST(QuorrinDialogs, ExitAndQuestionTellYesNoAndDismissedApart) {
    Language en(ui::Lang::EN);
    ui::ScopedDpiOverride o(96);
    CloseApplicationDlg exitDlg;
    QuestionDlg question;
    // The field how is either the object name of the button to click or the word Escape.
    struct Step {
        const char* how;
        videoui::Answer expected;
        const char* name;  // what closeDialogAnswer holds afterwards
    };
    const Step steps[] = {{"YesBtn", videoui::Answer::Yes, "YesBtn"},
                          {"NoBtn", videoui::Answer::No, "NoBtn"},
                          {"Escape", videoui::Answer::Dismissed, ""}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.how);
        for (int which = 0; which < 2; ++which) {
            // An earlier Yes must not leak into this answer.
            {
                // The closer is set up before ask(), which does not return until the dialog has
                // been answered. The inner block destroys it before the next closer is created, so
                // the two never overlap.
                ModalAutoCloser first(3000);
                first.clickButton("YesBtn");
                ASSERT_EQ(which == 0 ? exitDlg.ask("First?") : question.ask("First?"), videoui::Answer::Yes);
            }
            ModalAutoCloser closer(3000);
            // Wrapped in a QString to compare characters; comparing two plain C strings with ==
            // would compare their addresses.
            if (QString(s.how) == "Escape")
                closer.pressEscape();
            else
                closer.clickButton(s.how);
            const auto answer = which == 0 ? exitDlg.ask("Really?") : question.ask("Really?");
            EXPECT_EQ(answer, s.expected) << (which == 0 ? "exit" : "question");
            // Exactly one dialog must have appeared. This also has to hold before element 0 is
            // read below.
            ASSERT_EQ(closer.seen().size(), 1u);
            EXPECT_TRUE(closer.seen()[0].answered);
            EXPECT_TRUE(closer.seen()[0].text.contains("Really?"));
            // The global is checked for the exit dialog only, straight after its ask(). In the
            // Escape step the preceding Yes must have been replaced by an empty string.
            if (which == 0) {
                EXPECT_EQ(closeDialogAnswer, QString(s.name));
            }
        }
    }
    EXPECT_EQ(question.windowTitle(), "Quorrin");
    EXPECT_EQ(question.form.label_8->text(), "Quorrin");
}

// A taskbar shows every dialog's title: the program's name, never a placeholder.
TEST(QuorrinDialogs, TitlesNameTheProgram) {
    MessageDlg message;
    RepairSuccessDlg success;
    CloseApplicationDlg exitDlg;
    StopDlg stop;
    QuestionDlg question;
    // The list type is spelled out because the elements are pointers to different classes, from
    // which no common type could be deduced.
    for (QDialog* d : std::initializer_list<QDialog*>{&message, &success, &exitDlg, &stop, &question})
        EXPECT_EQ(d->windowTitle(), "Quorrin") << d->metaObject()->className();
}

TEST(QuorrinDialogs, MessageInformShowsOneDialogAndFreesIt) {
    Language en(ui::Lang::EN);
    ui::ScopedDpiOverride o(96);
    // Counted before the call so that the comparison at the end can reveal a leftover window.
    const int before = QApplication::topLevelWidgets().size();
    ModalAutoCloser closer(3000);
    closer.clickButton("OkBtn");
    MessageDlg::inform("No update available.");
    ASSERT_EQ(closer.seen().size(), 1u);
    EXPECT_TRUE(closer.seen()[0].answered);
    EXPECT_TRUE(closer.seen()[0].text.contains("No update available."));
    // The dialog must already be destroyed when inform() returns. One that was merely hidden, or
    // still waiting for a deferred deletion, would be counted here.
    EXPECT_EQ(QApplication::topLevelWidgets().size(), before);
}

// Switches the language while the dialogs exist. Texts come from the installed translator and
// rectangles from the language flags, so both are changed and both are checked.
TEST(QuorrinDialogs, LanguageChangeRewritesTexts) {
    Language en(ui::Lang::EN);
    ui::ScopedDpiOverride o(96);
    MessageDlg message;
    RepairSuccessDlg success;
    CloseApplicationDlg exitDlg;
    StopDlg stop;
    repairFinishDialog finish;
    QuestionDlg question;
    // Texts set by a caller, different from the built-in ones, so that the checks below prove the
    // labels were really rewritten.
    message.form.label_2->setText("Old message");
    success.form.label_2->setText("Repaired files saved successfully.");
    exitDlg.form.label_2->setText("Leave advance repair?");
    stop.form.label_2->setText("This process will stop after processing the current file.");

    ui::clearRequestedPictures();
    testsupport::TagTranslator tagger(testsupport::Catalogue::Video, "fr");
    // The flags must be French before the event is delivered, since the dialogs lay themselves out
    // again while handling it. Tagged texts with English rectangles would be the result otherwise.
    Language fr(ui::Lang::FR);
    QCoreApplication::installTranslator(&tagger);  // posts the language change to every window
    // The posted events would otherwise wait for an event loop, which this test doesn't run. A
    // null receiver delivers them to every object, restricted to this event type.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    // The message text has no built-in default, so a language change clears it. The success, exit
    // and stop dialogs go back to their standard sentences instead.
    EXPECT_EQ(message.form.label_2->text(), "");
    EXPECT_EQ(message.form.label_8->text(), "[fr]Quorrin");
    EXPECT_EQ(message.form.OkBtn->text(), "[fr]OK");
    EXPECT_EQ(message.windowTitle(), "[fr]Quorrin");
    EXPECT_EQ(success.form.label_2->text(), "[fr]Video file repaired successfully!");
    // After a language change the caption ends with a space, while a newly built dialog reads Exit
    // without one. The two texts are separate translation keys.
    EXPECT_EQ(exitDlg.form.label_8->text(), "[fr]Exit ");
    EXPECT_EQ(exitDlg.form.label_2->text(), "[fr]Are you sure you want to exit?");
    EXPECT_EQ(exitDlg.form.YesBtn->text(), "[fr]Yes");
    EXPECT_EQ(stop.form.label_2->text(), "[fr]Do you want to stop the current process?");
    EXPECT_EQ(stop.form.OkBtn->text(), "[fr]No");
    EXPECT_EQ(finish.form.repairedLabl->text(), "[fr] Repair process completed.");
    EXPECT_EQ(geo(finish.form.repairedLabl), QRect(107, 65, 330, 65)) << "the French table";
    // Rewriting the texts must not bring back the button that was hidden at construction.
    EXPECT_FALSE(finish.form.referenceBtn->isVisibleTo(&finish));
    EXPECT_EQ(question.form.label_8->text(), "[fr]Quorrin");
    EXPECT_EQ(geo(exitDlg.form.label_2), QRect(102, 56, 350, 55));
    // The saved-files notice sets its pictures again, still from the 96-DPI folder.
    const QStringList asked = ui::requestedPictures();
    EXPECT_TRUE(asked.contains(":/images/96-DPI/Mark.png")) << asked.join(", ").toStdString();
    EXPECT_EQ(tagger.misses(), QStringList()) << "asked under a context the catalogue lacks";
    // Removing the translator posts the language change once more. The flags are still French at
    // this point, yet the text returns to its untranslated source because it depends on the
    // translator alone.
    QCoreApplication::removeTranslator(&tagger);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange);
    EXPECT_EQ(exitDlg.form.label_8->text(), "Exit ");
}

TEST(QuorrinDialogs, DragMovesFromLabelsWithTheLeftButtonOnly) {
    Language en(ui::Lang::EN);
    ui::ScopedDpiOverride o(96);
    MessageDlg message;
    repairFinishDialog finish;
    // The casts give both elements the same type, which the braced list needs.
    for (QDialog* d : {static_cast<QDialog*>(&message), static_cast<QDialog*>(&finish)}) {
        SCOPED_TRACE(d->objectName().toStdString());
        d->move(100, 100);
        d->show();
        QLabel* title = d->findChild<QLabel*>("label_8");
        QPushButton* ok = d->findChild<QPushButton*>("OkBtn");
        // Read after show() and not assumed to be 100, 100, so the check holds wherever the window
        // was actually placed.
        const QPoint start = d->pos();
        testsupport::drag(title, QPoint(10, 10), QPoint(60, 40));
        // The window moves by the distance between press and release: 60 - 10 and 40 - 10 give 50,
        // 30.
        EXPECT_EQ(d->pos(), start + QPoint(50, 30));
        const QPoint moved = d->pos();
        testsupport::drag(title, QPoint(10, 10), QPoint(80, 50), Qt::RightButton);
        EXPECT_EQ(d->pos(), moved);
        // A left-button drag that begins on a button belongs to the button and must leave the
        // window where it is.
        testsupport::drag(ok, QPoint(5, 5), QPoint(70, 40));
        EXPECT_EQ(d->pos(), moved);
        d->hide();
    }
}

// A window mask clips everything outside it, so it has to grow with the window. Left at 498 x 174,
// it would cut off the right and bottom of the 747 x 261 window.
TEST(QuorrinDialogs, FinishMaskCoversTheWholeWindowAfterResize) {
    Language en(ui::Lang::EN);
    ui::ScopedDpiOverride o(96);
    repairFinishDialog finish;
    finish.show();
    EXPECT_EQ(finish.mask(), QRegion(finish.rect()));
    {
        ui::ScopedDpiOverride bigger(144);
        // The shared scale is measured again while the override is active, because changing the
        // DPI doesn't update the stored value by itself. SetLayout() then has to run before the
        // block ends.
        uiScale = ui::measureUiScale();
        finish.SetLayout();
    }
    // Lets pending resize events reach the shown window before its size and mask are compared.
    QApplication::processEvents();
    EXPECT_EQ(finish.size(), QSize(747, 261));
    EXPECT_EQ(finish.mask(), QRegion(finish.rect()));
    finish.hide();
}
