/*
 * Turns the scale and language flags in gState into widget sizes, a picture folder and a language,
 * read afresh at each call so that a later change takes effect on the next one.
 */
#include "photo/ui/dialog_geometry.h"

#include "photo/state/global_state.h"
#include "platform/lang.h"
#include "ui/scale.h"

#include <QWidget>

namespace photoui {

void applyDialogLayout(QWidget* dialog, QSize base, std::initializer_list<NamedRect> rects) {
    const float s = gState.uiScale;
    dialog->setFixedSize(ui::S(base.width(), s), ui::S(base.height(), s));
    for (const NamedRect& r : rects)
        ui::applyRect(r.widget, r.base, s);
}

QString scaleFolderPrefix() {
    const QString folder = ui::imageScaleFolder(gState.uiScale, ui::kBrimlowFolders);
    // No folder gives an empty prefix rather than ":/images//", so callers can test it with
    // isEmpty().
    return folder.isEmpty() ? QString() : QStringLiteral(":/images/") + folder + QLatin1Char('/');
}

ui::Lang currentLanguage() {
    return ui::firstSetFlag(gState.languageFlags, ui::kBrimlowFlagOrder);
}

ui::Lang currentLanguageOrEnglish() {
    const ui::Lang lang = currentLanguage();
    return lang == ui::Lang::None ? ui::Lang::EN : lang;
}

}  // namespace photoui
