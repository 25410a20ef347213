// Saving the ticked results to a folder of the user's choice.
#include "photo/app/browse_repair_dlg.h"

void BrowseRepairDlg::SaveImage() {}
