// Quorrin's update notice and download dialog.
#include "update/update_state.h"
#include "video/about_update/download_app.h"
#include "video/about_update/show_update.h"
#include "video/screenshots/screens.h"

void addUpdateScreens(ui::ScreenshotCatalogue& catalogue) {
    catalogue.add("update-notice", [] {
        updateState().minorUpdateFound = true;
        updateState().minorVersionText = "6.5.1.0";
        return new QShowUpdate;
    });
    // Without an update link the dialog shows its error state at once.
    catalogue.add("update-download-error", [] { return new QDownloadApp; });
}
