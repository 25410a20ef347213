// Advance Repair: the sample-file request from a results row and the two sample jobs.
#include "photo/app/browse_repair_dlg.h"

void BrowseRepairDlg::OnClickAddReference(unsigned int) {}
void BrowseRepairDlg::OnRefe_CheckBoxClicked() {}
void BrowseRepairDlg::ReferenceRepairProcess() {}
void BrowseRepairDlg::RepairJpegWithSample() {}
void BrowseRepairDlg::RepairHeicWithSample() {}
