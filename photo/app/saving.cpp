// Saving the ticked results to a folder of the user's choice.
#include "photo/app/browse_repair_dlg.h"

#include "photo/state/global_state.h"
#include "photo/ui/dialog_geometry.h"
#include "photo/ui/message_dialog.h"
#include "photo/ui/save_prompt_dialogs.h"
#include "photo/ui/saving_finish_dlg.h"
#include "ui/chrome.h"
#include "ui/file_picker.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"

#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <memory>

namespace {

// A long list would run off the message box: the first few names stand for the rest.
QString namesForMessage(const QStringList& names) {
    const int shown = 3;
    QStringList lines = names.mid(0, shown);
    if (names.size() > shown)
        lines << BrowseRepairDlg::tr("... and %1 more").arg(names.size() - shown);
    return lines.join(QLatin1Char('\n'));
}

}  // namespace

repairFinishDialog* BrowseRepairDlg::MakeNotSavedMessage(QWidget* parent, const QStringList& names,
                                                         const QString& reason) {
    auto* message = new repairFinishDialog(parent);
    message->setObjectName(QStringLiteral("NotSavedMessage"));
    message->label_8->setText(tr("Save Repaired Files"));
    message->repairedLabl->setWordWrap(true);
    QString text = tr("These files could not be saved:") + QLatin1Char('\n') + namesForMessage(names);
    if (!reason.isEmpty())
        text += QStringLiteral("\n\n") + reason;
    message->repairedLabl->setText(text);
    message->fitMessage();  // the names and the reason grow the box, never run under its bar
    // A failure, never the form's tick.
    if (const QString folder = photoui::scaleFolderPrefix(); !folder.isEmpty())
        message->label_2->setPixmap(ui::picture(folder + QStringLiteral("Error.png")));
    return message;
}

void BrowseRepairDlg::SaveImage() {
    const QString chosen = ui::filePicker().pickFolder(this, tr("Select Folder"), QDir::homePath());
    if (chosen.isEmpty())
        return;
    const photoui::SaveReport report = photoui::saveToDestination(this, chosen, resultsTree, checkBox1_2);
    if (report.cancelled)
        return;
    // A second save needs rows ticked again; ticking a row enables the button. Rows the
    // folder did not take stay ticked, ready for another folder.
    SaveRepairBtn->show();
    SaveRepairBtn->setEnabled(refreshSelectAll() > 0);

    if (!report.notSaved.isEmpty()) {
        std::unique_ptr<repairFinishDialog> message(MakeNotSavedMessage(this, report.notSaved, report.writeFailure));
        ui::centerWidgetOnRect(message.get(), geometry());
        message->exec();
    }
    // Skipping every clash still ends the save with a word on what happened.
    if (gState.savedFileCount > 0 || report.skipped > 0) {
        SavingFinishDlg finished(this, report.finishedPath);
        finished.setCounts(gState.savedFileCount, report.skipped);
        ui::centerWidgetOnRect(&finished, geometry());
        finished.exec();
    }
}
