// The toolbar's Update command.
#include "photo/app/browse_repair_dlg.h"

#include "photo/update/check_update.h"
#include "photo/update/show_update.h"

void BrowseRepairDlg::onUpdateWizard() {
    // A manual check: the user hears "No update available." when nothing is newer.
    brimlow_update::startCheck(this, geometry(), true);
}
