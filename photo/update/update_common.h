#pragma once
// What Brimlow's update dialogs share: the program's update names, its language and
// scale, its settings, the flag the draggable windows share, and the two acts that
// reach outside the program (starting the installer, ending the program), which
// tests replace.
#include "platform/lang.h"
#include "update/update_state.h"

#include <QString>
#include <functional>
#include <memory>

class QKeyEvent;
class QSettings;

// Set while one of the program's windows is being dragged by its title band.
extern bool gDragActive;

namespace brimlow_update {

struct Hooks {
    int timeoutMs;
    // Starts the verified installer; false when it could not be started.
    std::function<bool(const QString&)> launch;
    std::function<void()> quit;
};
// The hooks in force (the real ones unless a test replaced them).
Hooks& hooks();
void resetHooks();

const UpdateProfile& profile();
float scale();
ui::Lang language();
std::unique_ptr<QSettings> settings();

// The update windows answer no key: Escape must not close them mid-update.
void ignoreKeys(QKeyEvent* event);

// Rich text in the style font, with no paragraph margins. Sizes are given in points
// and written in pixels for the screen's DPI, as ui::uiFont does, so rich text grows
// with the scale like every other text.
QString richText(const QString& body, int pointSize, int weight = 400);
// "font-size:<n>px;" for a point size.
QString fontSize(int pointSize);

}  // namespace brimlow_update
