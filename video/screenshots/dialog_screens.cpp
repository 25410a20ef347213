// Quorrin's small dialogs, each as the main window would show it.
#include "video/screenshots/screens.h"
#include "ui/installed_docs.h"
#include "ui/scale.h"

#include <QCoreApplication>
#include "video/app_state/app_state.h"
#include "video/ui/advance_repair_dlg.h"
#include "video/ui/close_application_dlg.h"
#include "video/ui/close_form.h"
#include "video/ui/message_dlg.h"
#include "video/ui/question_dlg.h"
#include "video/ui/repair_finish_dialog.h"
#include "video/ui/repair_success_dlg.h"
#include "video/ui/save_dlg.h"
#include "video/ui/stop_dlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>

namespace {

// What a run or a button tells the user, with an OK to close it.
void addNoticeScreens(ui::ScreenshotCatalogue& catalogue) {
    // Only lambdas are registered here. A dialog is built, and its text translated, when its
    // lambda runs, so the words follow the translator installed at that moment.
    catalogue.add("message", [] {
        auto* d = new MessageDlg;
        // The context is the main window's, not this function's: Qt finds a translation by context
        // and exact source text, and falls back to the English when either differs.
        d->form.label_2->setText(QCoreApplication::translate("VideoRepairWin", "Files already added to list will be skipped."));
        return d;
    });
    catalogue.add("missing-guide", [] {
        auto* d = new MessageDlg;
        // The same text that the Learn More link of AdvancedRepairDlg reports when no guide is
        // found.
        d->form.label_2->setText(ui::missingGuideText());
        return d;
    });
    catalogue.add("no-browser", [] {
        auto* d = new MessageDlg;
        // Looked up through MessageDlg's own tr, unlike the texts that name VideoRepairWin as
        // their context.
        d->form.label_2->setText(MessageDlg::tr("The page could not be opened: no web browser was found."));
        return d;
    });
    catalogue.add("repair-finished", [] { return new repairFinishDialog; });
    catalogue.add("saved", [] {
        auto* d = new RepairSuccessDlg;
        d->form.label_2->clear();
        // The folder goes in after translation, so a translator can place %1 anywhere in the
        // sentence.
        d->form.label_2->setText(QCoreApplication::translate("VideoRepairWin", "The repaired videos were saved in %1.")
                                     .arg(QStringLiteral("/home/user/Videos/Saved")));
        return d;
    });
    catalogue.add("write-failed", [] {
        auto* d = new repairFinishDialog;
        // The adjacent literals join into one source text, so the line breaks in the code may move
        // but the words and spaces may not.
        d->setWarning(QCoreApplication::translate("VideoRepairWin",
                                                  "The repaired video could not be written: the disk that holds %1 "
                                                  "is full. Free some space or choose another folder.")
                          .arg(QStringLiteral("/media/user/CAMERA/DCIM/100MEDIA")));
        return d;
    });
    catalogue.add("severely-damaged", [] {
        auto* d = new RepairSuccessDlg;
        d->form.label_2->clear();
        d->form.label_2->setFont(videoui::boldFont());
        d->form.label_2->setText(QCoreApplication::translate(
            "VideoRepairWin", "This video is severely damaged. Run advance repair option to repair it before saving."));
        // The tone is what sets this screen apart from not-a-video, which uses the same dialog
        // class with Error.
        d->setTone(RepairSuccessDlg::Tone::Warning);
        return d;
    });
    catalogue.add("not-a-video", [] {
        auto* d = new RepairSuccessDlg;
        d->form.label_2->clear();
        d->form.label_2->setFont(videoui::boldFont());
        d->form.label_2->setText(
            QCoreApplication::translate("VideoRepairWin", "This file is not a video, so it cannot be repaired."));
        d->setTone(RepairSuccessDlg::Tone::Error);
        return d;
    });
    catalogue.add("sample-did-not-help", [] {
        auto* d = new repairFinishDialog;
        // Each arg call fills the lowest marker still left, so 2 goes to %1 and 3 to %2, giving "2
        // of the 3 videos". Swapping the calls would swap the numbers.
        d->setWarning(QCoreApplication::translate(
            "VideoRepairWin", "The sample did not help repair %1 of the %2 videos. Try another sample from the same "
                              "camera.")
                          .arg(2)
                          .arg(3));
        return d;
    });
}

// The questions of Stop, exit and Back.
void addQuestionScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add("stop", [] {
        auto* d = new StopDlg;
        d->form.label_2->setText(QCoreApplication::translate("VideoRepairWin", "Do you want to stop the current process?"));
        return d;
    });
    catalogue.add("exit", [] { return new CloseApplicationDlg; });
    catalogue.add("exit-unsaved", [] {
        // The longest exit question: unsaved results and a file still waiting.
        auto* d = new CloseApplicationDlg;
        // The two sentences are translated apart and joined by a newline that belongs to neither,
        // so each keeps its own entry in the catalogue.
        d->setQuestion(QCoreApplication::translate("VideoRepairWin",
                                                   "Repaired videos have not been saved and will be deleted.") +
                       QLatin1Char('\n') +
                       QCoreApplication::translate("VideoRepairWin", "Do you want to run advance repair on the "
                                                                     "severely corrupted files before exiting?"));
        return d;
    });
    catalogue.add("busy", [] {
        // As an exit during a run or a save shows it.
        auto* d = new repairFinishDialog;
        // Here the newline, and the space before it, are part of the source text. Tidying either
        // would lose the translation.
        d->form.repairedLabl->setText(
            QCoreApplication::translate("VideoRepairWin", "Application Running! \nPlease halt the current process to Exit."));
        // An empty path leaves the label with the style the dialog's constructor gave it.
        const QString info = ui::imagePath(uiScale, ui::kQuorrinFolders, QStringLiteral("Info.png"));
        if (!info.isEmpty())
            d->form.label_2->setStyleSheet(QStringLiteral("border-image:url(%1);").arg(info));
        return d;
    });
    catalogue.add("question", [] {
        auto* d = new QuestionDlg;
        d->form.label_2->setText(QCoreApplication::translate(
            "VideoRepairWin", "Do you want to run advance repair on the severely corrupted video before leaving this page?"));
        return d;
    });
    catalogue.add("question-unsaved", [] {
        // Back's longest question: unsaved results and a file still waiting.
        auto* d = new QuestionDlg;
        // The second text carries a newline of its own, so the question takes three lines where
        // exit-unsaved takes two.
        d->form.label_2->setText(
            QCoreApplication::translate("VideoRepairWin", "Repaired videos have not been saved and will be deleted.") +
            QLatin1Char('\n') +
            QCoreApplication::translate("VideoRepairWin",
                                        "Some videos still wait for Advance Repair.\nDo you want to go back anyway?"));
        // Runs after setText, so that it works on the question as it will be shown.
        videoui::fitCloseQuestion(d, d->form);
        return d;
    });
}

// Advance Repair's steps and the save location.
void addSampleAndSaveScreens(ui::ScreenshotCatalogue& catalogue) {
    // With no sample dialog given, pressing Next would only hide this one; OnclickedNextDialog
    // returns early on null.
    catalogue.add("advance-repair", [] { return new AdvancedRepairDlg(nullptr, QString(), nullptr); });
    catalogue.add("sample-file", [] {
        // As Next leaves it, with a sample chosen.
        auto* sample = new ReferenceFileDlg;
        // Needed only for its Next handler, which dresses the sample dialog's Repair button. It
        // goes at the end of the lambda, and the sample dialog, which is not its child, is
        // returned.
        AdvancedRepairDlg intro(nullptr, QString(), sample);
        // Must come before the lines below: it clears the path, unticks the box and disables it.
        intro.OnclickedNextDialog();
        // From here on the lines do by hand what OnBrowseRefrenceFile does after a pick, without
        // opening a file picker, calling sampleChosen or setting chosenSamplePath.
        sample->RefPath_Edit->setText(QStringLiteral("/home/user/Videos/sample.mp4"));
        sample->RefRepairBtn->setEnabled(true);
        sample->refe_CheckBox->setEnabled(true);
        sample->refe_CheckBox->setChecked(true);
        return sample;
    });
    catalogue.add("save-location", [] {
        auto* d = new SaveDlg;
        d->Reset();
        return d;
    });
    catalogue.add("save-location-custom", [] {
        auto* d = new SaveDlg;
        d->Reset();
        // A click rather than setChecked, because only a click emits the clicked signal and so
        // runs the slots connected to it.
        d->customLoc->click();
        d->RefPath_Edit->setText(QStringLiteral("/home/user/Videos/Saved"));
        // No folder is picked through the dialog here, so Save is enabled directly.
        d->Save->setEnabled(true);
        return d;
    });
}

}  // namespace

void addDialogScreens(ui::ScreenshotCatalogue& catalogue) {
    addNoticeScreens(catalogue);
    addQuestionScreens(catalogue);
    addSampleAndSaveScreens(catalogue);
}
