// The toolkit's screenshot catalogue: a message panel, a file list and the More Tools
// menu, styled with the Brimlow picture bundle at the scale of the run.
#include "ui/custom_button.h"
#include "ui/my_tree_widget.h"
#include "ui/pictures.h"
#include "ui/popup_menu.h"
#include "ui/scale.h"
#include "ui/screenshots.h"
#include "ui/style.h"

#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidgetItem>

namespace {

// Asks for the scale by the same function the builders below size their widgets with, so pictures
// and layout agree.
QString img(const QString& file) { return ui::imagePath(ui::measureUiScale(), ui::kBrimlowFolders, file); }

// The labels and the button are children of the dialog and are deleted with it; the dialog itself
// has no parent, so it belongs to whoever called. Rectangles are written in unscaled units and
// applyRect gets the scale.
QWidget* messagePanel() {
    const float s = ui::measureUiScale();
    // The window has no frame of its own, so the first labels draw a title bar: 27 units of white,
    // then a line one unit high at y 27.
    auto* d = new QDialog(nullptr, Qt::Window | Qt::FramelessWindowHint);
    d->setFixedSize(ui::S(498, s), ui::S(174, s));
    d->setStyleSheet("QDialog { background: rgb(249,249,249); }");
    auto* title = new QLabel(QObject::tr("Brimlow"), d);
    title->setStyleSheet("background-color:white;");
    title->setFont(ui::uiFont(10, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    ui::applyRect(title, QRect(0, 0, 498, 27), s);
    // Created after the title because later siblings are stacked on top; the other way round the
    // title's white background would cover the icon.
    auto* icon = new QLabel(d);
    ui::applyRect(icon, QRect(6, 4, 18, 18), s);
    icon->setStyleSheet(ui::pictureStyle("border-image:url(" + img("16.png") + ");"));
    auto* line = new QLabel(d);
    ui::applyRect(line, QRect(0, 27, 498, 1), s);
    line->setPixmap(ui::picture(img("img_Line.png")));
    auto* info = new QLabel(d);
    ui::applyRect(info, QRect(20, 50, 24, 24), s);
    info->setStyleSheet(ui::pictureStyle("border-image:url(" + img("Info.png") + ");"));
    auto* text = new QLabel(QObject::tr("Repair process completed successfully."), d);
    text->setFont(ui::uiFont(9));
    text->setWordWrap(true);
    ui::applyRect(text, QRect(60, 45, 420, 40), s);
    // The band runs from y 124 to the panel's bottom edge at 174. The OK button lies inside it,
    // from 136 to 161, so it has to be created after the band to stay visible.
    auto* band = new QLabel(d);
    band->setStyleSheet("background-color:white;");
    ui::applyRect(band, QRect(0, 124, 498, 50), s);
    auto* ok = new QPushButton(QObject::tr("OK"), d);
    ok->setFont(ui::uiFont(10, QFont::Bold));
    ui::applyRect(ok, QRect(390, 136, 88, 25), s);
    ok->setStyleSheet(ui::pictureStyle("QPushButton{min-height: 20px;min-width: 20px; border-image: url(" +
                                       img("OK- Normal.png") + ")}QPushButton:hover{border-image: url(" +
                                       img("OK- Hot.png") + ")}"));
    return d;
}

QWidget* fileList() {
    const float s = ui::measureUiScale();
    auto* tree = new MyTreeWidget;
    tree->setFixedSize(ui::S(500, s), ui::S(180, s));
    tree->setFont(ui::uiFont(9));
    // The fourth header is empty because that column holds only the buttons set with
    // setItemWidget. The three widths below add up to 410 of the list's 500 units, and the button
    // column gets its room from what is left.
    tree->setHeaderLabels({QObject::tr("File Name"), QObject::tr("Size"), QObject::tr("Status"), QString()});
    tree->header()->resizeSection(0, ui::S(220, s));
    tree->header()->resizeSection(1, ui::S(80, s));
    tree->header()->resizeSection(2, ui::S(110, s));
    tree->setStyleSheet(ui::pictureStyle(
        "QTreeView::indicator:checked {image: url(" + img("img_SelectCheckBox.png") + ");}"
        "QTreeView::indicator:unchecked {image: url(" + img("img_UnSelectCheckBox.png") + ");}"
        "QScrollBar:vertical {width: 16px; border-image: url(" + img("ScrollBar/Track.png") + ");}"
        "QScrollBar::handle:vertical {border-image: url(" + img("ScrollBar/Handle.png") + "); min-height: 20px;}"
        "QScrollBar::sub-line:vertical {height: 16px; subcontrol-position: top; border-image: url(" +
        img("ScrollBar/ArrowUp.png") + ");}"
        "QScrollBar::add-line:vertical {height: 16px; subcontrol-position: bottom; border-image: url(" +
        img("ScrollBar/ArrowDown.png") + ");}"));
    // The row number picks each state. Rows 0, 3, 6 and 9 are invalid and get a button, and rows
    // 0, 4 and 8 are unchecked, so row 0 shows both cases at once. The names run from IMG_4100.JPG
    // to IMG_4111.JPG.
    for (int i = 0; i < 12; ++i) {
        // Passing the tree to the constructor adds the row to it at once, which setItemWidget
        // below relies on.
        auto* item = new QTreeWidgetItem(tree, {QString("IMG_%1.JPG").arg(4100 + i), "2.4 MB",
                                                i % 3 ? QObject::tr("Repaired") : QObject::tr("Invalid File")});
        item->setCheckState(0, i % 4 ? Qt::Checked : Qt::Unchecked);
        if (i % 3 == 0) {
            auto* b = new CustomButton;
            b->ID = 10000 + i;
            b->setFixedSize(ui::S(20, s), ui::S(20, s));
            b->setStyleSheet(ui::pictureStyle("border-image:url(" + img("Mark.png") + ");"));
            // The tree takes ownership of the button, which is why it was created without a
            // parent.
            tree->setItemWidget(item, 3, b);
        }
    }
    return tree;
}

QWidget* toolbar() {
    const float s = ui::measureUiScale();
    auto* bar = new QWidget;
    bar->setFixedSize(ui::S(850, s), ui::S(70, s));
    // The rule has no selector, so it reaches the bar's children too, except where their own
    // sheets override it.
    bar->setStyleSheet("background: white;");
    auto* ribbon = new QLabel(bar);
    ui::applyRect(ribbon, QRect(0, 30, 850, 40), s);
    ribbon->setPixmap(ui::picture(img("top ribbon.png")));
    // Each entry holds an object name, the normal picture and the hover picture. The name also
    // goes into the sheet's QPushButton#name selector, so a button whose object name differed
    // would show neither picture.
    const char* faces[][3] = {{"MenuBtn", "img_Menu.png", "img_MenuHover.png"},
                              {"AbutBtn", "info 1.bmp", "info 2.bmp"},
                              {"HelpBtn", "img_Help.bmp", "img_HelpHover.bmp"},
                              {"UpdateBtn", "update-1.BMP", "update-2.BMP"}};
    int x = 22;
    for (const auto& f : faces) {
        auto* b = new QPushButton(bar);
        b->setObjectName(f[0]);
        ui::applyRect(b, QRect(x, 40, 20, 20), s);
        // The ribbon covers y 30 to 70 and the buttons of both loops lie within that height, so
        // they are raised to stay above it.
        b->raise();
        // The three-argument arg fills the markers in one pass, so a percent sign in a picture
        // path is not taken for a marker.
        b->setStyleSheet(ui::pictureStyle(QString("QPushButton#%1{image: url(%2);border: none;}"
                                                  "QPushButton#%1:hover{image: url(%3);border: none;}")
                                              .arg(f[0], img(f[1]), img(f[2]))));
        x += 35;
    }
    const char* buttons[][2] = {{"add 1.png", "Add Files"}, {"Repair 1.png", "Repair"}, {"stop-1.png", "Stop"},
                                {"save 1.png", "Save"}};
    auto* title = new QLabel(QObject::tr("Brimlow"), bar);
    title->setFont(ui::uiFont(10, QFont::Bold));
    title->setAlignment(Qt::AlignCenter);
    ui::applyRect(title, QRect(320, 2, 210, 25), s);
    // Four buttons 117 wide at steps of 130 leave gaps of 13: they start at 300, 430, 560 and 690,
    // and the last ends at 807, inside the bar's 850.
    x = 300;
    for (const auto& b : buttons) {
        auto* button = new QPushButton(QObject::tr(b[1]), bar);
        button->setFont(ui::uiFont(10, QFont::Bold));
        ui::applyRect(button, QRect(x, 36, 117, 30), s);
        button->raise();
        // Only the Add Files picture has a name starting with "add", so that button gets black
        // text and the other three get white.
        const bool light = QString(b[0]).startsWith("add");
        button->setStyleSheet(ui::pictureStyle(QString("QPushButton{border-image: url(%1); color: %2;}")
                                                   .arg(img(b[0]), light ? "black" : "white")));
        x += 130;
    }
    return bar;
}

}  // namespace

int main(int argc, char** argv) {
    ui::prepareApplication();
    QApplication app(argc, argv);
    ui::ScreenshotCatalogue catalogue;
    // The catalogue receives the builder functions, not finished widgets, so adding an entry
    // builds nothing yet.
    catalogue.add("message", messagePanel);
    catalogue.add("file-list", fileList);
    catalogue.add("toolbar", toolbar);
    const int rc = ui::screenshotMain(app.arguments(), catalogue, nullptr);
    // Read after screenshotMain so that it covers the pictures asked for during the run. One
    // missing picture makes the exit code 1, whatever screenshotMain returned.
    const QStringList missing = ui::missingPictures(ui::requestedPictures());
    for (const QString& m : missing)
        qWarning("missing picture %s", qPrintable(m));
    return missing.isEmpty() ? rc : 1;
}
