// Brimlow's screenshot catalogue: the main window's two screens and its dialogs.
#include "photo/app/batch_rows.h"
#include "photo/app/browse_repair_dlg.h"
#include "photo/app/startup.h"
#include "photo/state/global_state.h"
#include "photo/ui/about_dlg.h"
#include "photo/ui/advance_repair_dialogs.h"
#include "photo/ui/already_exist_file_dlg.h"
#include "photo/ui/confirm_dialogs.h"
#include "photo/ui/folder_exist.h"
#include "photo/ui/message_dialog.h"
#include "platform/work_base.h"
#include "ui/custom_button.h"
#include "ui/file_picker.h"
#include "ui/installed_docs.h"
#include "ui/my_tree_widget.h"
#include "photo/ui/saving_finish_dlg.h"
#include "photo/ui/save_prompt_dialogs.h"
#include "photo/update/update_screens.h"
#include "platform/settings_store.h"
#include "ui/pictures.h"
#include "ui/screenshots.h"
#include "ui/scale.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPixmap>
#include <QStandardPaths>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTranslator>
#include <QTreeWidgetItem>

namespace {

// Switches the whole catalogue to one language, as start-up would have set it. The static list
// remembers the translators put in by the previous call, and they are taken out first. Without
// that, texts missing in the new language would fall through to the old one.
void setLanguage(ui::Lang lang) {
    static QList<QTranslator*> installed;
    for (QTranslator* t : installed)
        QCoreApplication::removeTranslator(t);
    installed.clear();
    // The array is cleared before one flag is set, so at most one language is ever marked.
    // installStartTranslations() in startup.cpp counts on the same rule when it looks for the
    // first set flag.
    gState.languageFlags.fill(0);
    gState.languageFlags[size_t(ui::flagIndex(lang, ui::kBrimlowFlagOrder))] = 1;
    const brimlow::TranslatorPair pair = brimlow::translators(lang);
    pair.qtTranslator->load(brimlow::qtTranslationFile(lang), brimlow::translationFolder(lang));
    pair.programTranslator->load(brimlow::programTranslationFile(lang), brimlow::translationFolder(lang));
    // Qt asks the translator installed last first, so this order lets the program's own texts win
    // over Qt's where both translate the same source text.
    for (QTranslator* t : {pair.qtTranslator, pair.programTranslator}) {
        QCoreApplication::installTranslator(t);
        installed.append(t);
    }
}

// Builder for dialogs whose constructor needs nothing but a parent. Each instantiation is a plain
// function that can go straight into the catalogue, as dialog<StopDlg> does in main(). The scale
// is measured before the dialog is constructed, so the constructor already finds the current value
// in gState.
template <typename Dialog>
QWidget* dialog() {
    gState.uiScale = ui::measureUiScale();
    return new Dialog(nullptr);
}

// Answers the file chooser with a fixed list, so the file list can be shown filled.
class ListPicker : public ui::FilePicker {
public:
    explicit ListPicker(QStringList paths) : paths_(std::move(paths)) {}
    // value(0) gives an empty string for an empty list, where indexing would be out of range.
    QString openFile(QWidget*, const QString&, const QString&, const QString&) override { return paths_.value(0); }
    QStringList openFiles(QWidget*, const QString&, const QString&, const QString&) override { return paths_; }
    // An empty path means the user backed out, which is how SaveImage() reads it.
    QString pickFolder(QWidget*, const QString&, const QString&) override { return QString(); }

private:
    QStringList paths_;
};

// A picture of our own, written as a JPEG.
QString writePicture(const QString& path, int w, int h) {
    // Creates the parent folders too, so the first picture written also makes the sample folder.
    // Later runs overwrite the same files.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(40, 110, 160));
    QPainter p(&image);
    // The band scales with the picture: at 640 x 480 it starts at x 80, y 240 and is 480 wide and
    // 160 high.
    p.fillRect(w / 8, h / 2, w * 3 / 4, h / 3, QColor(230, 190, 60));
    // The painter has to let go of the image before the image is saved.
    p.end();
    // The format is named outright, so the content does not depend on how the file's extension is
    // spelled.
    image.save(path, "JPEG");
    return path;
}

QString sampleFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::TempLocation) + QStringLiteral("/brimlow-screens");
}

BrowseRepairDlg* withFiles() {
    auto* w = new BrowseRepairDlg(nullptr);
    const QString dir = sampleFolder();
    // writePicture() returns the path it wrote, so every file is on disk before the picker can
    // hand its name to the window.
    ListPicker picker({writePicture(dir + "/IMG_0412.jpg", 640, 480), writePicture(dir + "/IMG_0413.jpg", 800, 600),
                       writePicture(dir + "/DSC_1001.JPG", 320, 240),
                       // a long name wraps in its cell
                       writePicture(dir + "/Beach at sunset with the family on our summer holiday.jpg", 640, 480)});
    ui::setFilePicker(&picker);
    w->AddFilesProcess();
    // The picker is a local object: the global pointer must be dropped before this function
    // returns, or it would dangle.
    ui::setFilePicker(nullptr);
    w->fileListTree->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
    // Changing the check state from code does not send itemClicked, so the signal is sent by hand
    // to make the window react as it does to a user's click.
    emit w->fileListTree->itemClicked(w->fileListTree->topLevelItem(2), 0);
    return w;
}

// Results rows as a run makes them; the first photo is repaired, with its thumbnail.
struct ResultRow {
    const char* name;
    brimlow::RowStatus status;
};
// Needs at least one row, because the first one is given the child rows whatever its status.
// Callers put the repaired photo first for that reason.
void addResultRows(BrowseRepairDlg* w, std::initializer_list<ResultRow> rows) {
    // The work base is moved before the work folder's path is asked for, and the picture is then
    // written under the name the first child row carries.
    platform::setWorkBase(sampleFolder() + QStringLiteral("/work"));
    gState.workFolderName = QStringLiteral("RepairedFiles");
    gState.workFolderPath = platform::workFolder(gState.workFolderName);
    writePicture(gState.workFolderPath + "/IMG_0412.jpg", 640, 480);
    for (const ResultRow& r : rows) {
        auto* item = new QTreeWidgetItem(w->resultsTree);
        item->setText(brimlow::kResName, QLatin1String(r.name));
        item->setText(brimlow::kResSource, sampleFolder() + "/" + r.name);
        brimlow::setRowStatus(item, r.status);
        // The id is taken before the row's button joins rowButtons, so ids differ from row to row:
        // with no buttons yet, the rows get 10000, 10001, 10002. The button below reads its ID
        // back from this cell, which keeps the two equal.
        item->setText(brimlow::kResRowId, QString::number(10000 + w->rowButtons.size()));
        item->setText(brimlow::kResFileRow, QStringLiteral("1"));
        auto* b = new CustomButton(w->resultsTree);
        b->ID = item->text(brimlow::kResRowId).toUInt();
        b->setFlat(true);
        // The tree takes ownership of the button here, while rowButtons only keeps a pointer to
        // it.
        w->resultsTree->setItemWidget(item, brimlow::kResType, b);
        w->rowButtons.append(b);
    }
    QTreeWidgetItem* done = w->resultsTree->topLevelItem(0);
    // The photo lost rows to damage, as a camera's full frame: its longest kind and size.
    const char* const children[2][3] = {{"IMG_0412.jpg", "Partly repaired", "3264x2448"},
                                        {"IMG_0412_[T1].jpg", "Thumbnail", "160x120"}};
    for (const auto& c : children) {
        auto* child = new QTreeWidgetItem(done);
        child->setText(brimlow::kResName, QLatin1String(c[0]));
        // The kind is looked up in the BrowseRepairDlg context, so it follows the chosen language.
        // The name and the size are shown as they stand.
        child->setText(brimlow::kResType, BrowseRepairDlg::tr(c[1]));
        child->setText(brimlow::kResResolution, QLatin1String(c[2]));
        brimlow::setRowStatus(child, brimlow::RowStatus::Output);
        child->setCheckState(0, Qt::Checked);
    }
    // Only the first child, the partly repaired photo, gets the mark and its note; the thumbnail
    // stays plain.
    done->child(0)->setIcon(brimlow::kResType, brimlow::lostRowsMark(gState.uiScale));
    done->child(0)->setToolTip(brimlow::kResName, brimlow::lostRowsNote(40));
    // Called last, when both child rows are in place.
    w->OnExpandThumb(done);
}

// The results page while a run goes on: the first photo done, the second being repaired.
BrowseRepairDlg* whileRunning() {
    auto* w = new BrowseRepairDlg(nullptr);
    w->CreateLanguageMenu2();  // as every run start does
    w->form().frame->hide();
    w->form().frame2->show();
    w->form().SaveRepairBtn->hide();
    using brimlow::RowStatus;
    // Rows the run has not finished carry the Stopped status here, including the one shown as
    // being repaired.
    addResultRows(w, {{"IMG_0412.jpg", RowStatus::Repaired},
                      {"IMG_0413.jpg", RowStatus::Stopped},
                      {"DSC_1001.JPG", RowStatus::Stopped}});
    w->OnShowString();
    w->OnShowProgress();
    w->OnShowlabel();
    // The percentage is typed by hand to fit the text: 2 of 3 is 66.7, cut to 66. Change the two
    // together, along with the overall progress below.
    w->OnShowProgresslabel(BrowseRepairDlg::repairingText(2, 3), QStringLiteral("66 %"));
    w->OnSetProgressBarValue(3);
    w->OnEnableProgressBar();
    w->OnSetOverAllProgressOne(2);
    return w;
}

// The results page as a finished run leaves it: a repaired photo with its thumbnail, a
// failed one, one the stop left and one with nothing to repair, the first output previewed.
BrowseRepairDlg* withResults(BrowseRepairDlg::RunEnd end = BrowseRepairDlg::RunEnd::Completed) {
    auto* w = new BrowseRepairDlg(nullptr);
    // Has to be set before finishedHeading() is asked for its text further down, since that call
    // is given no argument to tell a completed run from a stopped one.
    w->runEnd = end;
    w->CreateLanguageMenu2();  // as every run start does
    using brimlow::RowStatus;
    addResultRows(w, {{"IMG_0412.jpg", RowStatus::Repaired},
                      {"IMG_0413.jpg", RowStatus::Failed},
                      {"DSC_1001.JPG", RowStatus::Stopped},
                      {"notes.jpg", RowStatus::NoOutput}});
    QTreeWidgetItem* done = w->resultsTree->topLevelItem(0);
    // Index 3 is notes.jpg, the row with nothing to repair; it must follow any change to the list
    // above.
    w->resultsTree->topLevelItem(3)->setToolTip(brimlow::kResName, brimlow::noOutputReason());
    emit w->displayItem();
    w->SwitchToOriginalState();
    // Walks the top-level rows only; the outputs below the first photo are not passed on.
    for (int i = 0; i < w->resultsTree->topLevelItemCount(); ++i)
        w->ShowRowOutcome(w->resultsTree->topLevelItem(i));
    w->form().label->setText(w->finishedHeading());
    w->form().label_7->setText(BrowseRepairDlg::tr(
        "Click on the 'Save Repaired Files' to save all your repaired photos. Click the file to preview it. "));
    // The list's type is spelled out because pointers to different widget classes do not deduce to
    // one element type.
    for (QWidget* c : std::initializer_list<QWidget*>{w->form().ShowLabl, w->form().ThumbChkbx,
                                                     w->form().SelectAll_labl, w->form().checkBox1_2})
        c->setEnabled(true);
    w->show();
    w->fitListColumns();  // as the run's end does
    // Stands in for a click on the first output, which addResultRows() has made under the first
    // row.
    emit w->resultsTree->itemClicked(done->child(0), 0);
    return w;
}

// The same step dialog<>() takes, for builders that pass more arguments or set the dialog up
// afterwards. Call it before constructing the dialog.
void scaleNow() { gState.uiScale = ui::measureUiScale(); }

// A menu is a window of its own, so a grab of the main window never shows it open: the
// menu's own grab is painted over the window where it opened.
QWidget* withMenuOpen(BrowseRepairDlg* w, QPushButton* button) {
    // Takes over the window and deletes it: the caller gets a label holding only the finished
    // picture and must not use the window again. The button must already have a menu. The window
    // is shown and its events handled first, so that it has its place on the screen when the
    // menu's position is worked out.
    w->show();
    QApplication::processEvents();
    QMenu* menu = button->menu();
    // popup() returns at once, where exec() would wait here for a choice.
    menu->popup(button->mapToGlobal(QPoint(0, button->height())));
    QApplication::processEvents();
    QPixmap shot = w->grab();
    QPainter painter(&shot);
    // Both corners are taken in screen coordinates and subtracted. With the window at (100, 50)
    // and the menu at (130, 90), the menu is painted at (30, 40). Whatever reaches past the
    // window's edge is cut off.
    painter.drawPixmap(menu->mapToGlobal(QPoint(0, 0)) - w->mapToGlobal(QPoint(0, 0)), menu->grab());
    painter.end();
    menu->hide();
    auto* picture = new QLabel;
    picture->setPixmap(shot);
    picture->setFixedSize(shot.size());
    delete w;
    return picture;
}

// The save prompts, the saving-finished dialog and the not-saved message.
void addSaveScreens(ui::ScreenshotCatalogue& catalogue) {
    // The prompts below are built without being told names or folders, so the global state is
    // filled once, here, when the screens are registered. A builder that changes one of these
    // values has to put it back.
    gState.outputFolderName = QStringLiteral("RepairedFiles");
    gState.destinationFolder = QDir::homePath();
    gState.existingFileName = QStringLiteral("IMG_0001.jpg");
    gState.saveFolderPath = QDir::homePath() + QLatin1Char('/');
    gState.outputImageCount = 2;
    catalogue.add(QStringLiteral("folder-exists"), [] {
        scaleNow();
        return static_cast<QWidget*>(new FolderExist());
    });
    // Six buttons while more than one photo is saved, three for a single one.
    for (const int count : {2, 1}) {
        // The count is captured by value, as the loop variable is gone when the builder runs. A
        // count of 2 gives "file-exists" and 1 gives "file-exists-three".
        catalogue.add(QLatin1String(count == 1 ? "file-exists-three" : "file-exists"), [count] {
            scaleNow();
            gState.outputImageCount = count;
            auto* d = new AlreadyExistFileDlg(nullptr);
            d->InitFileNames();
            // Back to the value set at the top, so the order in which screens are built makes no
            // difference to the others.
            gState.outputImageCount = 2;
            return static_cast<QWidget*>(d);
        });
    }
    catalogue.add(QStringLiteral("saving-finished"), [] {
        scaleNow();
        return static_cast<QWidget*>(new SavingFinishDlg(nullptr, QDir::homePath() + QStringLiteral("/RepairedFiles")));
    });
    catalogue.add(QStringLiteral("saving-nothing-saved"), [] {
        scaleNow();
        auto* d = new SavingFinishDlg(nullptr, QDir::homePath() + QStringLiteral("/RepairedFiles"));
        // Saved first, then skipped, in the order SaveImage() passes them: nothing saved and 17
        // files skipped.
        d->setCounts(0, 17);
        return static_cast<QWidget*>(d);
    });
    catalogue.add(QStringLiteral("save-not-saved"), [] {
        scaleNow();
        // Three names are the most that namesForMessage() lists in full; a fourth would add the
        // "... and 1 more" line.
        return static_cast<QWidget*>(BrowseRepairDlg::MakeNotSavedMessage(
            nullptr, {QStringLiteral("IMG_0001.jpg"), QStringLiteral("IMG_0002.jpg"), QStringLiteral("IMG_0003.jpg")},
            photoui::writeFailureReason(QStringLiteral("/media/card/DCIM/RepairedFiles"))));
    });
}

// The Advance Repair introduction (JPEG and HEIC) and the sample dialog.
void addAdvanceRepairScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add(QStringLiteral("advance-repair-jpeg"), [] {
        scaleNow();
        auto* d = new AdvancedRepairDlg(nullptr, QString(), nullptr);
        d->label->setText(photoui::advanceRepairText(QStringLiteral("jpg"), 0));
        return static_cast<QWidget*>(d);
    });
    catalogue.add(QStringLiteral("advance-repair-heic"), [] {
        scaleNow();
        auto* d = new AdvancedRepairDlg(nullptr, QString(), nullptr);
        // The layout with the longest words.
        d->label->setText(photoui::advanceRepairText(QStringLiteral("heic"), 25));
        return static_cast<QWidget*>(d);
    });
    for (const char* suffix : {"jpg", "heic"}) {
        const QString name = QLatin1String(qstrcmp(suffix, "jpg") == 0 ? "sample-file-jpeg" : "sample-file-heic");
        // Only the pointer is captured, which is enough because a string literal lasts as long as
        // the program.
        catalogue.add(name, [suffix] {
            scaleNow();
            auto* ref = new ReferenceFileDlg(nullptr, QString());
            // The suffix is set before the Next step runs, so that step already finds the kind of
            // photo this screen is for.
            gState.fileSuffix = QLatin1String(suffix);
            // Set up as Next leaves it, then as a chosen file leaves it.
            AdvancedRepairDlg intro(nullptr, QString(), ref);
            // The introduction exists only to run its Next step on the sample dialog. It ends with
            // this builder, while the sample dialog, made without a parent, is handed back.
            intro.OnclickedNextDialog();
            ref->showSamplePath(QStringLiteral("/home/user/Pictures/Phone samples/apple-iphone-11-pro-img-2927.") +
                                QLatin1String(suffix));
            ref->refe_CheckBox->setEnabled(true);
            ref->RefRepairBtn->setEnabled(true);
            return static_cast<QWidget*>(ref);
        });
    }
}

}  // namespace

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    // Comes after the QApplication, because it asks Qt for the program's folder, and before the
    // screens, because it also sets the settings key.
    brimlow::setProcessValues();
    // The update screens write their links to the settings: never the user's own.
    QTemporaryDir settingsHome;
    // From here on settings go to a temporary folder, which is removed when main() ends. This must
    // stay ahead of everything that opens the settings.
    platform::setSettingsRoot(settingsHome.path());
    ui::ScreenshotCatalogue catalogue;
    catalogue.add(QStringLiteral("main-files"), [] { return new BrowseRepairDlg(nullptr); });
    catalogue.add(QStringLiteral("main-results"), [] { return whileRunning(); });
    catalogue.add(QStringLiteral("main-file-list"), [] { return withFiles(); });
    catalogue.add(QStringLiteral("main-results-done"), [] { return withResults(); });
    catalogue.add(QStringLiteral("main-results-stopped"), [] { return withResults(BrowseRepairDlg::RunEnd::Stopped); });
    catalogue.add(QStringLiteral("main-results-no-thumbnails"), [] {
        BrowseRepairDlg* w = withResults();
        // click() toggles the box and sends its signals as a user's click would; setting the check
        // state would not send clicked.
        w->form().ThumbChkbx->click();
        return w;
    });
    catalogue.add(QStringLiteral("main-more-tools-menu"), [] {
        auto* w = new BrowseRepairDlg(nullptr);
        return withMenuOpen(w, w->moreToolsButton);
    });
    catalogue.add(QStringLiteral("main-language-menu"), [] {
        auto* w = new BrowseRepairDlg(nullptr);
        w->CheckLanguageMenu();
        return withMenuOpen(w, w->languageButton);
    });
    catalogue.add(QStringLiteral("duplicate-message"), [] {
        scaleNow();
        return static_cast<QWidget*>(
            BrowseRepairDlg::MakeDuplicateMessage(nullptr, sampleFolder() + QStringLiteral("/IMG_0412.jpg")));
    });
    using RunEnd = BrowseRepairDlg::RunEnd;
    using Counts = BrowseRepairDlg::RunCounts;
    // In the completed runs with four numbers, the first three add up to the fourth: 1 + 22 + 1 =
    // 24. The stopped run has 2 + 1 + 0 = 3 of 6, the rest never reached. The all-partly case
    // needs the fifth number, which the other rows leave at its default.
    const struct {
        const char* name;
        RunEnd end;
        Counts counts;
    } ends[] = {{"message", RunEnd::Completed, {6, 0, 0, 6}},
                {"message-all-failed", RunEnd::Completed, {0, 0, 6, 6}},
                {"message-need-sample", RunEnd::Completed, {0, 24, 0, 24}},
                {"message-mixed", RunEnd::Completed, {1, 22, 1, 24}},
                {"message-all-partly", RunEnd::Completed, {0, 0, 0, 216, 216}},
                {"message-stopped", RunEnd::Stopped, {2, 1, 0, 6}},
                {"message-sample-did-not-help", RunEnd::SampleDidNotHelp, {0, 1, 0, 1}}};
    for (const auto& e : ends) {
        // The end and the counts are copied into the builder, so it does not depend on the loop's
        // reference or the local table.
        catalogue.add(QLatin1String(e.name), [end = e.end, counts = e.counts] {
            scaleNow();
            return static_cast<QWidget*>(BrowseRepairDlg::MakeCompletionMessage(nullptr, end, QString(), counts));
        });
    }
    catalogue.add(QStringLiteral("missing-guide"), [] {
        scaleNow();
        // main() is outside the class, so the translation context is named by hand to find the
        // window's own title.
        return static_cast<QWidget*>(repairFinishDialog::makeMessage(
            nullptr, QCoreApplication::translate("BrowseRepairDlg", "Brimlow"), ui::missingGuideText()));
    });
    catalogue.add(QStringLiteral("exit"), dialog<CloseApplicationDlg>);
    catalogue.add(QStringLiteral("back"), dialog<BackApplicationDlg>);
    catalogue.add(QStringLiteral("stop"), dialog<StopDlg>);
    catalogue.add(QStringLiteral("about"), dialog<AboutDlg>);
    addSaveScreens(catalogue);
    addAdvanceRepairScreens(catalogue);
    brimlow_update::addUpdateScreens(catalogue);
    QStringList args = app.arguments();
    // setLanguage is handed over as a callback, so the language can be changed without this
    // function stepping in.
    const int rc = ui::screenshotMain(args, catalogue, setLanguage);
    // Asked after the screens have been made, when the pictures they requested are known.
    const QStringList missing = ui::missingPictures(ui::requestedPictures());
    for (const QString& m : missing)
        qWarning("missing picture %s", qPrintable(m));
    // A single missing picture makes the program end with 1, even if the screenshots themselves
    // went well.
    return missing.isEmpty() ? rc : 1;
}
