/*
 * Ties the update dialogs to the program's global state: scale, language and settings key are read
 * from gState at each call, so a change there shows at the next one. The hooks are a single object
 * handed out by reference, which callers may alter until resetHooks() assigns the real ones again.
 */
#include "photo/update/update_common.h"

#include "photo/state/global_state.h"
#include "platform/settings_store.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "update/transfer.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QSettings>

bool gDragActive = false;

namespace brimlow_update {

namespace {

Hooks realHooks() {
    return Hooks{update::kDefaultTimeoutMs, update::launchInstaller, [] { QCoreApplication::quit(); }};
}

}  // namespace

Hooks& hooks() {
    static Hooks h = realHooks();
    return h;
}

void resetHooks() { hooks() = realHooks(); }

const UpdateProfile& profile() { return kBrimlowUpdateProfile; }

float scale() { return gState.uiScale; }

ui::Lang language() { return ui::firstSetFlag(gState.languageFlags, ui::kBrimlowFlagOrder); }

std::unique_ptr<QSettings> settings() { return platform::openSettings(gState.settingsKey); }

void ignoreKeys(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape)
        event->ignore();
    else
        event->accept();
}

QString fontSize(int pointSize) {
    // A point is 1/72 inch, so 9 points at 96 DPI give 9 * 96 / 72 = 12 px; the lower bound keeps
    // a tiny size from becoming 0px.
    return QStringLiteral("font-size:%1px;").arg(qMax(1, qRound(pointSize * ui::screenDpi() / 72.0)));
}

QString richText(const QString& body, int pointSize, int weight) {
    // The body is filled in last, so a marker such as %1 inside it is not taken for a placeholder.
    return QStringLiteral("<html><body style=\"font-family:'%1'; %2 font-weight:%3;\">"
                          "<p style=\"margin:0px;\">%4</p></body></html>")
        .arg(ui::kUiFontFamily, fontSize(pointSize))
        .arg(weight)
        .arg(body);
}

}  // namespace brimlow_update
