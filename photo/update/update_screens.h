#pragma once
// The update dialogs' entries of Brimlow's screenshot catalogue.
namespace ui {
class ScreenshotCatalogue;
}

namespace brimlow_update {

// Adds the checker, the notice, the download in progress and after a link error.
// Builds nothing on the network: the download shown in progress talks to a local
// listener that never answers.
void addUpdateScreens(ui::ScreenshotCatalogue& catalogue);

}  // namespace brimlow_update
