/*
 * Gives the dialogs their common fonts, colours, scaled pictures, table layout and elided path
 * boxes. Pictures and layout read the shared uiScale at the moment of the call, so a dialog has to
 * measure it first and repeat these calls if it changes. A path box keeps its full path in a
 * dynamic property, while its visible text may be a shortened form that is computed anew on resize
 * or font change.
 */
#include "video/ui/dialog_frame.h"

#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"

#include <QDialog>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QEvent>
#include <QFontMetrics>
#include <QTextEdit>

namespace videoui {

QFont boldFont() { return ui::uiFont(10, QFont::Bold); }
QFont lightFont() { return ui::uiFont(10, QFont::Light); }

void setFormPalette(QWidget* dialog) {
    QPalette p = dialog->palette();
    const QColor c(250, 250, 250);
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, c);
        p.setColor(group, QPalette::Window, c);
    }
    dialog->setPalette(p);
}

void styleTitle(QLabel* title, const QString& text) {
    title->setStyleSheet(QStringLiteral("background-color:white;"));
    title->setFont(boldFont());
    title->setAlignment(Qt::AlignCenter);
    title->setText(text);
}

void styleButton(QPushButton* button, const QString& text) {
    QPalette p = button->palette();
    // Covers the disabled group as well, so the palette does not grey the text of a disabled
    // button.
    p.setBrush(QPalette::All, QPalette::ButtonText, QBrush(Qt::black, Qt::SolidPattern));
    button->setPalette(p);
    button->setFont(boldFont());
    button->setText(text);
}

QString scaledSheet(const QString& sheet96) {
    const QString folder = ui::imageScaleFolder(uiScale, ui::kQuorrinFolders);
    if (folder.isEmpty())
        return QString();
    QString sheet = sheet96;
    // Replaces every occurrence, since one sheet may name several pictures for the normal and
    // pressed states. If the folder were "144-DPI", ":/images/96-DPI/Yes.png" would become
    // ":/images/144-DPI/Yes.png".
    return sheet.replace(QStringLiteral("96-DPI"), folder);
}

void setScaledSheet(QWidget* widget, const QString& sheet96) {
    const QString sheet = scaledSheet(sheet96);
    // Setting an empty sheet would wipe the style the widget already has.
    if (!sheet.isEmpty())
        widget->setStyleSheet(ui::pictureStyle(sheet));
}

namespace {

constexpr const char* kFullPath = "fullPath";

void elidePath(QTextEdit* box) {
    const QString path = box->property(kFullPath).toString();
    if (path.isEmpty() || box->toPlainText().isEmpty())
        return;  // nothing shown, or cleared since
    // A contents width of 300 with a document margin of 4 leaves 300 - 8 - 4 = 288 pixels for the
    // text. Eliding starts from the stored path, so a widened box regains characters it had lost.
    const int room = box->contentsRect().width() - 2 * int(box->document()->documentMargin()) - 4;
    box->setPlainText(QFontMetrics(box->font()).elidedText(path, Qt::ElideMiddle, room));
}

// A box's width follows the language's table: the path is elided again for each.
class PathElider : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Resize || event->type() == QEvent::FontChange)
            elidePath(static_cast<QTextEdit*>(watched));
        // The event goes on to the box, which still has to handle it itself.
        return false;
    }
};

}  // namespace

void showPath(QTextEdit* box, const QString& path) {
    // The property is missing only before the first call, so the filter is installed once per box.
    // The box is the filter's parent and deletes it.
    if (!box->property(kFullPath).isValid()) {
        box->setLineWrapMode(QTextEdit::NoWrap);
        box->installEventFilter(new PathElider(box));
    }
    box->setProperty(kFullPath, path);
    box->setToolTip(path);
    // elidePath() takes an empty box for a cleared one and returns, so the text must be in place
    // first.
    box->setPlainText(path);
    elidePath(box);
}

QString shownPath(const QTextEdit* box) {
    // Clearing the box leaves the property set, so the visible text decides whether a path still
    // counts.
    return box->toPlainText().isEmpty() ? QString() : box->property(kFullPath).toString();
}

void setLinePixmap(QLabel* line) {
    const QString path = ui::imagePath(uiScale, ui::kQuorrinFolders, QStringLiteral("img_Line.png"));
    if (!path.isEmpty())
        line->setPixmap(ui::picture(path));
}

void applyTable(QDialog* dialog, int baseWidth, int baseHeight, const char* const* names,
                const ui::LayoutRect* row, int count) {
    dialog->setFixedSize(ui::S(baseWidth, uiScale), ui::S(baseHeight, uiScale));
    ui::applyLayout(dialog, names, row, count, uiScale);
}

}  // namespace videoui
