#pragma once
// Quorrin's main window: a frameless window with two pages, the start page with the
// file list (AddFile_frame) and the repair page with the results (frame_2). Every
// widget is placed from the per-language rectangle table at the UI scale.
#include "platform/lang.h"
#include "ui/layout_table.h"
#include "ui_video_repair_win.h"
#include "video/engine/save_thread.h"
#include "video/engine/video_repair_thread.h"
#include "video/ui/repair_success_dlg.h"

#include <QList>
#include <QSet>
#include <QPoint>
#include <QString>
#include <QWidget>
#include <array>
#include <optional>

class AdvancedRepairDlg;
namespace resultsrows {
enum class RowState;
}
class CloseApplicationDlg;
class QCloseEvent;
class QProcess;
class ReferenceFileDlg;
class SaveDlg;
class CustomButton;
class MessageDlg;
class MyTreeWidget;
class QAction;
class QMenu;
class PopupMenu;
class QPushButton;
class QTimer;
class QTreeWidgetItem;
class QuestionDlg;
class RepairSuccessDlg;
class StopDlg;
class repairFinishDialog;
namespace ui {
class WindowDrag;
}

// One results row: the index of its source row in the file list, the source path and
// the row's link button (none for a file no repair can help). Kept in row order; a
// row's button is found by its index.
struct RowButton {
    unsigned int id = 0;
    QString sourcePath;
    CustomButton* button = nullptr;
};

class VideoRepairWin : public QWidget, public Ui_VideoRepairWin {
    Q_OBJECT
public:
    explicit VideoRepairWin(QWidget* parent = nullptr);
    ~VideoRepairWin() override;

    static constexpr int kLayoutEntries = 64;
    using LayoutTable = std::array<ui::LayoutRect, kLayoutEntries>;

    // Reads "LanguageType", sets the language flags, fills layoutTable with that
    // language's rectangles and places the window and its widgets at uiScale.
    void SetLayout();
    // Each fills layoutTable with one language's rectangles and touches no widget.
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

    // Centres the window in the screen's free area (without panels), 25 pixels above the
    // middle, moved in where that would put part of it outside.
    void CenterOnScreen();
    // The window's size at scale 1, in 96-DPI units.
    static constexpr int kDesignWidth = 850;
    static constexpr int kDesignHeight = 600;
    // Where CenterOnScreen puts a window of this size on a desktop of that size.
    static QPoint centeredPosition(const QSize& desktop, const QSize& window);
    // Fully transparent now, opaque after ten 30 ms ticks.
    void StartFadeIn();

    const LayoutTable& layout() const { return layoutTable; }
    QPoint dragOffset() const;
    bool isDragActive() const { return dragActive; }

    // Creates the child dialogs and makes the window's connections; run once by the
    // constructor.
    void Init();
    // Deletes the dialogs Init made (the close path's last step).
    void DeleteChildDialogs();
    // The Add-file picture style of the current language at the current scale, or an
    // empty sheet when the scale has no picture folder or no language is set.
    QString addFileStyle() const;

public slots:
    void OnTimerSlot();
    void ShowWithFadeIn(bool maximised);

    // Files.
    void OnAddMOVFile();
    void OnRemoveMOVFile();
    void OnItemClicked(QTreeWidgetItem* item, int column);
    void OnCheckBoxbtnClicked(bool checked);
    void OnSelectAllClicked(bool checked);
    void ChangeDestPath();
    // Repair run.
    void OnRepairMOVFiles();
    void OnRepairItemClicked(QTreeWidgetItem* item, int column);
    void OnRepairRefrenceFile();
    void OnRefe_CheckBoxClicked();
    void OnStop();
    void OnStopProcess();
    void OnRunProcess();
    void OnBackBtnClicked();
    // Progress and results from the repair worker.
    void OnWriteProcessingStatus(QString name);
    void OnFileNameLabel(QString name);
    void OnWriteStatus(bool repaired, bool secondFlag, QString name, bool streamPathReport);
    void OnTimingGuessed(QString name);
    void OnNotChecked(QString name);
    void OnCutAmountUnknown(QString name, bool atHead);
    void OnWhatChanged(QString name, int changes);
    void OnNotRepairedReason(QString name, int why, QString codec);
    void OnWriteLeftOut(QString name, quint64 pictureBytes, quint64 soundBytes, quint64 pictures,
                        quint64 soundFrames, quint64 pictureMs, quint64 soundMs, bool soundLost = false);
    void OnWriteAVIFileStatus(bool repaired, QString name);
    void OnOutputPathChosen(QString source, QString output);
    void OnShowProgressBar();
    void OnSetProgressBarRange(unsigned long maximum);
    void OnsetProgressvalue(unsigned long value);
    void OnShowOverAllProgressBar();
    void OnOverAllProgressBarMax(unsigned int files);
    void OnOverAllProgressValue(unsigned int done, unsigned int percent);
    void OndisableAddReferenceBtn();
    void OnRepairFinish();
    void OnProcessAborted();
    // Saving.
    void OnClickedSaveButton();
    void OnCustomLocation(QString folder);
    void OnSavedMsg();
    void OnProgressValue(unsigned int index);
    void OnProgressFinish();
    void UnhideRepairedFolders();
    // Preview.
    void OnClickPreviewBtn(unsigned int id);
    void OnDoubleClicked(QTreeWidgetItem* item, int column);
    // Window chrome.
    void CloseProcess();
    void MinimiseWin();
    // Fills the screen's free area, so long names and paths show whole; again, back to the
    // design size where the window stood.
    void MaximiseWin();
    void OnClickedReferenceLinkBtn();
    // Side toolbar and More Tools.
    void OnMenuProduct();
    void OnSecondMenuProduct();
    void LaunchDataRecovery();
    void LaunchDriveMonitor();
    void LaunchPhotoRepair();
    void LaunchPhotoRecovery();
    // Help, update and about.
    void OpenHelp();
    void onUpdateWizard();
    void OnAboutBtnClicked();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void applyImageStyles();
    void fillLayout(ui::Lang lang);
    QWidget* layoutWidget(int entry) const;

    bool dragActive = false;
    ui::WindowDrag* drag = nullptr;

public:
    bool fileListPrepared = false;
    QPushButton* languageButton = nullptr;
    QPushButton* languageButton2 = nullptr;
    QPushButton* moreToolsButton = nullptr;
    MyTreeWidget* fileListTree = nullptr;
    MyTreeWidget* resultsTree = nullptr;
    QTimer* fadeTimer = nullptr;
    float fadeOpacity = 1.0f;
    QList<RowButton> rowButtons;
    QAction* monitorDriveAction = nullptr;
    QAction* recoverDataAction = nullptr;
    QAction* repairPhotoAction = nullptr;
    QAction* recoverPhotoAction = nullptr;
    PopupMenu* moreToolsMenu = nullptr;
    QTimer* toolBarTimer = nullptr;
    float slidePosition = 0.0f;
    float slideStep = 0.05f;
    int slideInterval = 15;
    int fileIdCounter = 2;
    QVideoRepairThread repairThread;
    RepairSuccessDlg* successDialog = nullptr;
    QuestionDlg* questionDialog = nullptr;
    MessageDlg* messageDialog = nullptr;
    CloseApplicationDlg* closeDialog = nullptr;
    QSaveThread saveThread;
    repairFinishDialog* finishDialog = nullptr;
    StopDlg* stopDialog = nullptr;
    QStringList repairFiles;
    QDialog* aboutBox = nullptr;
    int windowHeight = 600;
    int windowWidth = 850;
    bool maximisedLayout = false;  // filling the screen's free area (MaximiseWin)
    QPoint restoredPosition;       // where the window stood before it filled the screen
    // The design size at the scale, or the screen's free area where that is larger and the
    // window fills it.
    QSize layoutSize() const;
    // Lays the widgets out for the window's present size: the lists grow with it.
    void stretchToWindow();

    // File list, repair run, progress and results.
    // Size text of a byte count, in MiB: eight significant digits cut to at most two
    // decimals ("0", "5", "1.5", "1.17", "0.00" for a few kilobytes).
    static QString FormatFileSize(qint64 bytes);
    // Where the engine writes the repaired copy of source: root + "/Repaired/" + name when
    // root names an existing folder, else beside the source.
    static QString ExpectedOutputPath(const QString& source, const QString& root);
    // Hands files to the worker and remembers them in order, so each result goes to the
    // row of the file the worker is on (names alone can be shared by two files).
    void StartRepairRun(const QStringList& files, int mode);
    // Fit the lists' columns to their texts at the window's width (after rows, texts or
    // the language changed).
    void fitResultsColumns();
    void fitFileListColumns();
    // The steps of a repair run's start: the repair page in place of the file list, the
    // results list emptied and laid out for lang, then a row for each ticked file. The
    // rows' step returns the files left out because another file is repaired to their name.
    void showRepairPage();
    void prepareResultsTree(ui::Lang lang);
    QStringList listRunRows(ui::Lang lang);
    void addRunRow(const QTreeWidgetItem* source, unsigned int id, const QString& expected, ui::Lang lang);
    QStringList runSources;   // source paths of the run in work, in the worker's order
    int runPosition = -1;     // index in runSources of the file the worker is on
    int shownPercent = 0;     // the overall percent shown; it never goes back within a run
    bool runStopped = false;  // the last run ended by a stop
    // What the worker said the file in work lacks, kept until the file's result names its row.
    struct LeftOut {
        QString name;
        quint64 pictures = 0;
        quint64 soundFrames = 0;
        quint64 pictureMs = 0;
        quint64 soundMs = 0;
        bool soundLost = false;
    };
    std::optional<LeftOut> pendingLeftOut;
    QString pendingTimingGuessed;  // the file in work whose pace the worker had to guess
    QString pendingNotChecked;     // ... and the one whose output was kept without a finished check
    QString pendingCutAmountUnknown;  // ... and the one cut where nothing told how much its end lacks
    QString pendingHeadAmountUnknown;  // ... or its head
    QString pendingChangedName;    // ... and the one a player sees changed, as pendingChanges says
    int pendingChanges = 0;        // outputchange flags
    // Why the worker did not repair the file in work, kept until the file's result names its row.
    struct NotRepairedNote {
        QString name;
        int why = 0;  // a NotRepairedWhy
        QString codec;
    };
    std::optional<NotRepairedNote> pendingNotRepaired;
    // Which stop the open stop question offers, and a stop promised after the file in work.
    enum class StopAsked { None, Now, AfterCurrentFile };
    StopAsked stopAsked = StopAsked::None;
    bool stopAfterCurrentFile = false;

private:
    LayoutTable layoutTable{};

    // Languages, side toolbar, More Tools and Help.
public slots:
    void CreateLanguageMenu();
    void LoadEnglishLanguages();
    void LoadGermanLanguages();
    void LoadFrenchLanguages();
    void LoadItalianLanguages();
    void LoadSpanishLanguages();
    void LoadChineseLanguages();
    void LoadJapaneseLanguages();
    void LoadKoreanLanguages();
    void LoadDutchLanguages();
    void LoadBrazilLanguages();
    void LoadHindiLanguages();
    void LoadEnglishLanguages2();
    void LoadGermanLanguages2();
    void LoadFrenchLanguages2();
    void LoadItalianLanguages2();
    void LoadSpanishLanguages2();
    void LoadChineseLanguages2();
    void LoadJapaneseLanguages2();
    void LoadKoreanLanguages2();
    void LoadDutchLanguages2();
    void LoadBrazilLanguages2();
    void LoadHindiLanguages2();
    void CreateToolBarTimers();
    void OnToolBarTimerSlot();
    void OnToolBarTimerSlot2();
    void CreateMoreToolsMenu();

public:
    // Builds the repair page's language menu anew; a repair run calls it as it starts.
    void CreateLanguageMenu2();
    // Re-marks one menu by the language flags and fills the layout table for them.
    void CheckLanguageMenu();
    void CheckLanguageMenu2();
    // Brimlow starts in the language chosen here.
    static void SetLanguageInSiblingProducts(int languageType);
    // The help page of the current topic and language, or empty without a help site.
    static QString helpPageAddress();
    // One action per language in ui::Lang order, for each menu.
    std::array<QAction*, 11> languageActions{};
    std::array<QAction*, 11> languageActions2{};
    QMenu* languageMenu = nullptr;
    QMenu* languageMenu2 = nullptr;

protected:
    void changeEvent(QEvent* event) override;

private:
    void switchLanguage(ui::Lang lang, bool secondMenu);
    void markLanguageMenu(const std::array<QAction*, 11>& actions);
    void launchSibling(const QString& windowsName);
    void retranslateResultRows();
    // A repaired row whose video lacks pictures or sound says how much in the tooltips of
    // its name and status and shows a warning mark before its name, where the name's
    // eliding makes room, so no column grows. A row not repaired for a reason the worker
    // gave says why in the same tooltips.
    void showLeftOut(QTreeWidgetItem* row);
    // A row whose video could not be written: its status and the reason with the folder.
    void showWriteFailure(QTreeWidgetItem* row);
    // The file list's set-up, its rows and its controls, as files are added.
    void prepareFileList();
    void addFileRows(const QStringList& chosen);
    void showFileListControls();
    // The end of a run: the rows' final states, and what the notice says.
    void showFinishedRows();
    QString finishWarning() const;
    // The repair page's heading and hint once a run has ended: stopped, nothing repaired,
    // or done.
    void writeEndHeading();
    // The status column's words for a row state (empty where the row says more itself).
    static QString statusText(resultsrows::RowState state);
    // The end of a run closes a stop question still open and forgets a promised stop.
    void closeStopQuestion();
    void slideTick(QPushButton* menuButton, bool repairPage);
    void startSlide(bool repairPage);
    // --- Advance Repair, preview, saving, Back and exit
public:
    // Starts the preview player on a file (argument list by player, never through a shell).
    void PlayFile(QString file);
    // True while the repair or the save worker runs: nothing may start or remove files then.
    bool workerBusy();
    ReferenceFileDlg* referenceFileDialog = nullptr;
    AdvancedRepairDlg* advancedRepairDialog = nullptr;
    SaveDlg* saveDialog = nullptr;
    QProcess* playerProcess = nullptr;
    // Outcome of the last copy to another folder: the files that were not saved.
    QStringList unsavedFiles;
    QStringList savedFiles;
    QString saveFolder;  // where the last copy went

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void ensureAdvanceRepairDialogs();
    void ensureSaveDialog();
    void restyleRows();
    void showNotice(const QString& text, RepairSuccessDlg::Tone tone = RepairSuccessDlg::Tone::Success);
    void startPlayer(const QStringList& arguments);
    bool exitDone = false;
    bool finishAfterSampleDialog = false;
    // The files of the Advance Repair in work, to tell at its end which the sample did not help.
    QStringList advanceJob;
    // Repaired videos the user saved (kept in their folder or copied elsewhere).
    QSet<QString> keptOutputs;
    // Repaired videos that leaving would delete, and the line that says so before the
    // question to leave (empty when there are none).
    bool unsavedOutputs() const;
    QString unsavedWarning() const;
    // Whether a results row still waits for Advance Repair.
    bool awaitingAdvanceRepair() const;
    // What every way out does last: the folders the program made go, and the player.
    void leaveCleanly();
};
