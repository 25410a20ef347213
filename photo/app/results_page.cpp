// The results page: preview, thumbnail toggle, select-all, Back and the completion message.
#include "photo/app/browse_repair_dlg.h"

void BrowseRepairDlg::DisplaySavedItems() {}
void BrowseRepairDlg::OnClickedBackBtn() {}
void BrowseRepairDlg::OnItemClicked(QTreeWidgetItem*, int) {}
void BrowseRepairDlg::OnSaveCheckBoxbtnClicked(bool) {}
void BrowseRepairDlg::OnThumbnailHideChkBox(bool) {}
void BrowseRepairDlg::OnCompletionMsgBox() {}
