// The toolbar's Update command.
#include "photo/app/browse_repair_dlg.h"

void BrowseRepairDlg::onUpdateWizard() {}
