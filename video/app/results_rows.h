#pragma once
// The results rows' columns and the look of their status texts and link buttons, shared
// by the window's feature files.
#include "ui/list_columns.h"
#include "ui/style.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPushButton>

namespace resultsrows {

// Columns of the results list; 10, 11 and 13 hold the row's state as digit texts.
enum ResultColumn {
    kResName = 0,        // file name and check box
    kResPath = 1,        // where the repaired video is
    kResSize = 2,
    kResModified = 6,
    kResCreated = 7,
    kResStatus = 8,
    kResAction = 9,
    kResProgress = 10,   // "0" queued, "1" being processed, "2" completed by the first run
    kResRepaired = 11,   // "1" repaired, "0" waits for Advance Repair
    kResSource = 12,
    kResQueue = 13,      // "4" queued, "5" processing started, "-1" aborted, or a refusal
};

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

// A link the user may press, in the link font.
inline void showLink(QPushButton* b, const QColor& colour) {
    setCaption(b, colour);
    b->setFont(linkFont());
    b->show();
    b->setEnabled(true);
}

// A link as wide as its text: a wider button would take the list's room, a narrower one
// would cut it.
inline void fitLinkToText(QPushButton* b) {
    b->setFixedWidth(ui::linkWidthNeeded(b));
}

}  // namespace resultsrows
