#pragma once
// The words drawn on pictures ("words:..." in resources/pictures.csv). Listed here so that
// lupdate files them in both programs' catalogues under "Pictures"; the picture generator
// reads each language's translation from there at build time.
#include <QtGlobal>

namespace ui {

constexpr const char* kPictureWords[] = {
    QT_TRANSLATE_NOOP("Pictures", "Add File"),
    QT_TRANSLATE_NOOP("Pictures", "Click the File to Preview"),
    QT_TRANSLATE_NOOP("Pictures", "No Preview Available"),
    QT_TRANSLATE_NOOP("Pictures", "Preview Not Supported"),
};

}  // namespace ui
