/*
 * Gives the dialogs their language, scale and picture paths from gState, and makes their titles,
 * buttons and name fields look alike.
 */
#include "photo/ui/dialog_support.h"

#include "photo/state/global_state.h"
#include "ui/scale.h"
#include "ui/style.h"

#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace photoui {

ui::Lang currentLang() {
    const ui::Lang lang = ui::firstSetFlag(gState.languageFlags, ui::kBrimlowFlagOrder);
    // Callers may use the result as a table index, as the folder prompt does, so None must not get
    // through.
    return lang == ui::Lang::None ? ui::Lang::EN : lang;
}

float currentScale() { return gState.uiScale; }

QString imageFor(const QString& file) { return ui::imagePath(gState.uiScale, ui::kBrimlowFolders, file); }

void dressTitle(QLabel* title, const QString& text) {
    title->setStyleSheet(QStringLiteral("background-color:white;"));
    title->setFont(ui::uiFont(10, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    title->setText(text);
}

QPushButton* makeButton(QWidget* parent, const char* name, int points) {
    auto* b = new QPushButton(parent);
    b->setObjectName(QLatin1String(name));
    b->setFont(ui::uiFont(points));
    b->setFocusPolicy(Qt::NoFocus);
    return b;
}

QLineEdit* makeNameField(QWidget* parent, const char* name) {
    auto* e = new QLineEdit(parent);
    e->setObjectName(QLatin1String(name));
    e->setFont(ui::uiFont(8, QFont::Bold));
    // The user can select the name but not edit it, so a prompt that reads it back gets the name
    // it put there.
    e->setReadOnly(true);
    return e;
}

}  // namespace photoui
