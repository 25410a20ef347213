// The file list, the repair run's control on the GUI thread and the batch job.
#include "photo/app/browse_repair_dlg.h"

void BrowseRepairDlg::OnAbortProcess() {}
void BrowseRepairDlg::OnExpandThumb(QTreeWidgetItem*) {}
void BrowseRepairDlg::OnStopProcess() {}
void BrowseRepairDlg::OnRunProcess() {}
void BrowseRepairDlg::AddFilesProcess() {}
void BrowseRepairDlg::OnCheckBoxbtnClicked(bool) {}
void BrowseRepairDlg::StopProcess() {}
void BrowseRepairDlg::RepairFilesProcess() {}
void BrowseRepairDlg::OnSaveWindow() {}
void BrowseRepairDlg::OnRepairItemClicked(QTreeWidgetItem*, int) {}
void BrowseRepairDlg::SwitchToOriginalState() {}
void BrowseRepairDlg::OnShowProgresslabel(QString, QString) {}
void BrowseRepairDlg::OnShowlabel() {}
void BrowseRepairDlg::OnShowProgress() {}
void BrowseRepairDlg::OnSetProgressBarValue(unsigned int) {}
void BrowseRepairDlg::OnSetOverAllProgress(unsigned int) {}
void BrowseRepairDlg::OnSetOverAllProgressOne(unsigned int) {}
void BrowseRepairDlg::OnEnableProgressBar() {}
void BrowseRepairDlg::RemoveFrmListProcess() {}
void BrowseRepairDlg::OnSetCheckBoxEnabled() {}
void BrowseRepairDlg::OnShowThumblabl() {}
void BrowseRepairDlg::OnThumbChbox() {}
void BrowseRepairDlg::OnSelectAllLable() {}
void BrowseRepairDlg::OnsetCustomButton(unsigned int) {}
void BrowseRepairDlg::OnShowString() {}
void BrowseRepairDlg::OnshowCustomButton(unsigned int) {}
void BrowseRepairDlg::RepairProcess() {}
