#pragma once
// Brimlow's main window: a frameless dialog with two screens on one form, the file list
// (frame) and the run's results with the preview (frame2). The job bodies run on the
// repair worker and reach the widgets only through this window's signals, delivered
// queued to the GUI thread.
#include "photo/engine/repair_thread.h"
#include "ui/layout_table.h"
#include "ui_main_form.h"

#include <QDialog>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>

class QAction;
class QFileIconProvider;
class QMenu;
class QPushButton;
class QTimer;
class QTreeWidget;
class QTreeWidgetItem;
class QUrl;
class MyTreeWidget;
class CustomButton;
class CloseApplicationDlg;
class BackApplicationDlg;
class StopDlg;
class AdvancedRepairDlg;
class repairFinishDialog;

class BrowseRepairDlg : public QDialog, private Ui::Q_Dialog, public PhotoRepairJobs {
    Q_OBJECT
public:
    explicit BrowseRepairDlg(QWidget* parent = nullptr);
    ~BrowseRepairDlg() override;

    // The form's widgets, for the dialogs that reach into the window and for tests.
    Ui::Q_Dialog& form() { return *this; }

    void InitState();
    void ConnectSignals();
    void SetStyleSheets();
    void SetLayout();
    // Fits both lists' columns to their texts: names keep their start and extension, and
    // sizes, dates, links and headers show whole.
    void fitListColumns(bool fileListToo = true);
    // The steps of adding chosen files: the list laid out on its first use, a row for a
    // file the list takes, then the list's buttons and its select-all box for what it holds.
    void prepareFileList();
    void addFileRow(const QString& path, const QFileIconProvider& icons);
    void showFileListControls();
    void SetAddFileButtonStyle();
    void InitResultsTree();
    void CreateMoreToolsMenu();
    void CreateLanguageMenu();
    void CreateLanguageMenu2();

    void SetEnglishGeometry();
    void SetGermanGeometry();
    void SetFrenchGeometry();
    void SetItalianGeometry();
    void SetSpanishGeometry();
    void SetJapaneseGeometry();
    void SetChineseGeometry();
    void SetKoreanGeometry();
    void SetDutchGeometry();
    void SetBrazilGeometry();
    void SetHindiGeometry();

    // Job bodies, run on the repair worker.
    void RepairProcess() override;
    void RepairJpegWithSample() override;
    void RepairHeicWithSample() override;

    QRepairThread repairThread;
    QPushButton* languageButton = nullptr;
    QPushButton* languageButton2 = nullptr;
    QPushButton* moreToolsButton = nullptr;
    QPushButton* moreToolsButton2 = nullptr;
    MyTreeWidget* resultsTree = nullptr;
    MyTreeWidget* fileListTree = nullptr;
    QTimer* toolbarTimer = nullptr;
    bool columnFitPending = false;  // a fit of the results list is due during a run
    static constexpr int kRunColumnFitMs = 1000;
    float toolbarRevealProgress = 0.0f;
    int baseWidth = 850;
    int baseHeight = 600;
    QPushButton* addFileButton = nullptr;
    StopDlg* stopDialog = nullptr;
    CloseApplicationDlg* closeDialog = nullptr;
    BackApplicationDlg* backDialog = nullptr;

    // File list and run members.
    QStringList chosenFiles;
    bool fileListReady = false;
    int fileRowCount = 0;
    int nextFileId = 0;
    int resultsRowCount = 0;
    int nextRowId = 0;
    QList<CustomButton*> rowButtons;
    bool hasSelectableResults = false;
    bool sampleRepairSucceeded = false;
    QList<int> previewWidths;
    QStringList sampleTargetPaths;
    QList<QAction*> languageActions;
    QList<QAction*> languageActions2;
    // The count summary of the last run (carried by msgShow).
    QString runSummary;
    // Why the last run's work folder took no file, naming it; empty when it took them.
    QString runWriteFailure;
    // How the last run ended, as its job saw it: set on the GUI thread just before the
    // completion handling, so the heading and message tell what really happened.
    enum class RunEnd { Completed, Stopped, SampleDidNotHelp };
    RunEnd runEnd = RunEnd::Completed;
    // The results page's heading for the way the last run ended.
    QString finishedHeading() const;
    // Posted by a job just before CompletionMsgBox.
    void reportRunEnd(RunEnd end);
    // A file row's link or status word, from its status, as the end of a run shows it.
    void ShowRowOutcome(QTreeWidgetItem* item);
    // What the results list holds at the end of a run, one count per file row.
    struct RunCounts {
        int repaired = 0;
        int needSample = 0;  // rows offering Advance Repair
        int failed = 0;      // rows that gave nothing and offer nothing
        int files = 0;       // every file row, aborted ones included
        int partly = 0;      // processed rows whose every picture lost rows to damage
        int undamaged = 0;   // rows whose file showed as it was: nothing to repair
    };
    static RunCounts countRows(QTreeWidget* tree);
    // The message that ends a run, for the way it ended and what it repaired, with the
    // run's other counts (summary) under it.
    static repairFinishDialog* MakeCompletionMessage(QWidget* parent, RunEnd end, const QString& summary,
                                                     const RunCounts& counts);
    // The summary msgShow carries: a line for each count that is not 0. A stopped run's
    // summary has its own wording (no break before the first line, "Files", "Thumbnail").
    static QString countSummary(int invalidFiles, int absentThumbnails, bool stopped);
    // The progress text while file `file` of `total` is repaired.
    static QString repairingText(int file, int total);

    // --- File list, repair run and results page
    bool IsFileAlreadyAdded(const QString& path);
    static QString FormatSizeKB(qint64 size);
    // The batch job's copy of the results rows, taken on the GUI thread before the start:
    // the job never reads the tree itself.
    struct BatchRow {
        QTreeWidgetItem* item = nullptr;
        QString name;
        QString path;
        bool checked = false;
    };
    QList<BatchRow> batchRows;
    // The batch job's steps for one ticked row (file `count` of `total`): its progress and
    // engines, then its outputs as child rows. Each returns false when a stop ended the
    // run at the row, which stopAtRow then marks.
    bool repairBatchRow(int p, const BatchRow& row, unsigned count, unsigned total);
    // True when a stop came while the engines ran; failed tells whether the file failed.
    // `undamaged`: the file showed as it was and was taken whole.
    // noPhoto: the file ends before the photo's scan, so no sample can bring it back; what it
    // still shows (a preview, a thumbnail) is listed under a row that says so.
    bool runRowEngines(const QString& path, const QString& upperSuffix, bool& failed, bool& undamaged, bool& notChecked,
                       bool& noPhoto);
    bool listRowOutputs(int p, const BatchRow& row, bool failed, bool undamaged, bool notChecked,
                        bool noPhoto);
    void stopAtRow(QTreeWidgetItem* item);
    // Starts the worker for the job the sample flags choose, after a finishing run has ended.
    void StartRepairWorker();
    // Queued to the GUI thread: the row's tool tips say why its sample was refused.
    void showSampleRefusal(int id, const QString& note);
    // Hands a change of the widgets to the GUI thread, queued in order with this window's
    // signals; the worker never waits for it.
    void postToGui(std::function<void()> change);
    // While a run goes on, the results list takes its changes in bursts: held still from the
    // first change of a burst until the next tick, then placed and painted once.
    void startRunPainting();
    void endRunPainting();
    QTimer* runPaintTimer = nullptr;
    static constexpr int kRunPaintMs = 100;

signals:
    void showMainDlg();
    void msgShow(QString summary);
    void ShowProgressLabel(QString name, QString text);
    void displayItem();
    void ImageShow();
    void Showlabel();
    void ShowProgress();
    void SetProgressBarValue(unsigned int value);
    void SetOverAllProgress(unsigned int value);
    void SetOverAllProgressOne(unsigned int value);
    void EnableProgressBar();
    void EnableOriginalState();
    void SetCheckBoxEnabled();
    void ShowThumblabl();
    void ThumbChbox();
    void SelectAllLable();
    void CompletionMsgBox();
    void ExpandThumb(QTreeWidgetItem* item);
    void setCustomButton(unsigned int id);
    void setStatus(QTreeWidgetItem* item);
    void ShowString();
    void showCustomButton(unsigned int id);

public slots:
    void OnAbortProcess();
    void OnExpandThumb(QTreeWidgetItem* item);
    void OnStopProcess();
    void OnRunProcess();
    void AddFilesProcess();
    void Init();
    void onUpdateWizard();
    void onMailVantrelSupport();
    void DisplaySavedItems();
    void OnHelp();
    void OnCheckBoxbtnClicked(bool checked);
    void MinimiseWin();
    void CloseProcess();
    void OnClickedBackBtn();
    void onAbtDlg();
    void StopProcess();
    void OnMenuProduct();
    void OnSecondMenuProduct();
    void RepairFilesProcess();
    void OnSaveWindow();
    void OnItemClicked(QTreeWidgetItem* item, int column);
    void OnRepairItemClicked(QTreeWidgetItem* item, int column);
    void SwitchToOriginalState();
    void OnClickAddReference(unsigned int id);
    void OnShowProgresslabel(QString name, QString text);
    void OnShowlabel();
    void OnShowProgress();
    void OnSetProgressBarValue(unsigned int value);
    void OnSetOverAllProgress(unsigned int value);
    void OnSetOverAllProgressOne(unsigned int value);
    void OnEnableProgressBar();
    void SaveImage();
    void OnSaveCheckBoxbtnClicked(bool checked);
    void RemoveFrmListProcess();
    void OnSetCheckBoxEnabled();
    void OnThumbnailHideChkBox(bool checked);
    void OnShowThumblabl();
    void OnThumbChbox();
    void OnSelectAllLable();
    void OnCompletionMsgBox();
    void OnsetCustomButton(unsigned int id);
    void OnRefe_CheckBoxClicked();
    void ReferenceRepairProcess();
    void OnShowString();
    void OnshowCustomButton(unsigned int id);
    void OnToolBarTimerSlot();
    void OnToolBarTimerSlot2();
    void OnMsgShow(QString summary);

    void LoadEnglishLanguages();
    void LoadGermanLanguages();
    void LoadFrenchLanguages();
    void LoadItalianLanguages();
    void LoadSpanishLanguages();
    void LoadChineseLanguages();
    void LoadJapaneseLanguages();
    void LoadKoreanLanguages();
    void LoadDutchLanguages();
    void LoadDutchLanguages2();
    void LoadHindiLanguages();
    void LoadHindiLanguages2();
    void LoadBrazilLanguages();
    void LoadBrazilLanguages2();
    void LoadEnglishLanguages2();
    void LoadGermanLanguages2();
    void LoadFrenchLanguages2();
    void LoadItalianLanguages2();
    void LoadSpanishLanguages2();
    void LoadChineseLanguages2();
    void LoadJapaneseLanguages2();
    void LoadKoreanLanguages2();

    void LaunchDriveMonitor();
    void LaunchVideoRepair();
    void LaunchDataRecovery();
    void LaunchPhotoRecovery();

    // Removes what the program made under the private base: the run's work folder with its
    // files, and the scratch and update folders once they are empty. Every way out calls it.
    void RemoveWorkFolders();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // The rectangles the language table filled, in the table's widget order.
    void fillGeometry(ui::Lang lang);
    void startToolbarReveal(bool secondScreen);
    void checkStartLanguage();
    std::array<ui::LayoutRect, 51> widgetRects_{};

    // --- Language switching, More Tools launches, help and about (language_help.cpp)
public:
    void CheckLanguageMenu();
    void CheckLanguageMenu2();
    void SetLanguageInSiblingProducts(int languageType);
    // The help page chosen last; empty until Help found one.
    QString helpPageUrl;
    // Opens a help page in the web browser, or says that none was found.
    void openHelpPage(const QUrl& url);

protected:
    void changeEvent(QEvent* event) override;

private:
    void switchLanguage(ui::Lang lang, bool secondMenu);
    void setToolbarTips();  // the toolbar buttons' tool tips, in the current language
    void launchSibling(size_t flag, const QString& exe);
public:
    // --- Advance Repair: the sample-file dialog, the request from a row, the sample jobs.
    // Makes the sample-file dialog (gState.referenceFileDlg) and wires its Repair button
    // and apply-to-all box to this window.
    void MakeSampleDialog();
    // The introduction of the latest request (the previous one is deleted by the next).
    AdvancedRepairDlg* advancedRepairDlg = nullptr;
    // Row ids (column 5) of sampleTargetPaths, entry by entry: the jobs change exactly the
    // rows the paths were taken from, even when two rows share a name.
    QList<int> sampleTargetRows;

    // --- Saving: the message naming the ticked results that could not be saved, and why
    // when the folder took no file.
    static repairFinishDialog* MakeNotSavedMessage(QWidget* parent, const QStringList& names,
                                                   const QString& reason = QString());
    // Select All as the ticks of the rows that can be ticked stand; returns how many outputs are ticked.
    int refreshSelectAll();
    // --- File list: the message for a file that is listed already.
    static repairFinishDialog* MakeDuplicateMessage(QWidget* parent, const QString& path);
};

// The main window, once built (read by the popup menu's placement).
extern BrowseRepairDlg* gMainWindow;
// The main window's geometry as the start-up took it, before it was shown.
extern QRect gMainWindowRect;

namespace brimlow {
// The tree style sheet of the file list and results tree for the scale: one per picture
// folder, empty for any other scale.
QString treeStyleSheet(float scale);
// The language button's sheet for the scale (empty for scales without a folder).
QString languageButtonStyleSheet(float scale);
}  // namespace brimlow
