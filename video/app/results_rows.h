#pragma once
// The results rows' columns and the look of their status texts and link buttons, shared
// by the window's feature files.
#include "ui/style.h"

#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QPalette>
#include <QPushButton>

namespace resultsrows {

constexpr int kName = 0;      // file name and check box
constexpr int kOutput = 1;    // where the repaired video is
constexpr int kStatus = 8;
constexpr int kOutcome = 11;  // "1" repaired, "0" waits for Advance Repair
constexpr int kSource = 12;

inline QFont linkFont() {
    QFont f = ui::uiFont(10, QFont::DemiBold);
    f.setUnderline(true);
    return f;
}

inline void setCaption(QPushButton* b, const QColor& colour) {
    QPalette p = b->palette();
    p.setBrush(QPalette::All, QPalette::ButtonText, QBrush(colour, Qt::SolidPattern));
    b->setPalette(p);
}

// A link as wide as its text: a wider button would take the list's room, a narrower one
// would cut it.
inline void fitLinkToText(QPushButton* b) {
    b->setFixedWidth(QFontMetrics(b->font()).horizontalAdvance(b->text()) + 8);
}

}  // namespace resultsrows
