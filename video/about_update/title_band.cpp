/*
 * Lays out the top of a frameless update dialog by hand: a band with icon, centred title and a
 * one-pixel line, and the panel below it. beginUpdateForm makes the outer frame and the panel,
 * buildTitleBand makes the band, and stackBandAndPanel puts both into the frame. The band's
 * widgets are created without a parent; they get one when stackBandAndPanel installs the outer
 * grid, so a band that is built must also be stacked. Band sizes follow uiScale, while the dialog
 * starts at a fixed 490 by 400.
 */
#include "video/about_update/title_band.h"

#include "ui/pictures.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"

#include <QDialog>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>

namespace videoupdate {

namespace {

// An empty path leaves the label without a picture but still usable as a spacer. Scaled contents
// stretch the picture to whatever fixed size the caller sets afterwards.
QLabel* pictureLabel(const QString& file) {
    auto* label = new QLabel;
    const QString path = ui::imagePath(uiScale, ui::kQuorrinFolders, file);
    if (!path.isEmpty())
        label->setPixmap(ui::picture(path));
    label->setScaledContents(true);
    return label;
}

// Without the zero margins and spacing the style's default gaps would show between the pieces of
// the band.
QGridLayout* bareGrid() {
    auto* grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    return grid;
}

}  // namespace

QGridLayout* buildTitleBand(const QString& iconFile, QLabel** title) {
    const float s = uiScale;
    auto* icon = pictureLabel(iconFile);
    icon->setFixedSize(ui::S(16, s), ui::S(16, s));

    // The sum is cut to whole pixels once: at scale 1.25 it is 18.75 + 20 = 38.75, so 38.
    const int endWidth = int(15.0f * s + 16.0f * s);
    auto* left = pictureLabel(QStringLiteral("img_BlankTitle.png"));
    left->setFixedSize(endWidth, ui::S(30, s));
    left->setFixedHeight(ui::S(30, s));
    auto* leftGrid = bareGrid();
    // Column 0 holds no widget; its minimum width keeps the icon away from the window's edge.
    leftGrid->setColumnMinimumWidth(0, ui::S(15, s));
    leftGrid->setColumnStretch(0, 0);
    leftGrid->addWidget(icon, 0, 1, Qt::AlignLeft | Qt::AlignVCenter);
    left->setLayout(leftGrid);

    auto* label = new QLabel;
    label->setFixedHeight(ui::S(30, s));
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui::uiFont(10, QFont::DemiBold));
    QPalette p = label->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::WindowText, group == QPalette::Disabled ? QColor(120, 120, 120) : QColor(Qt::black));
        p.setColor(group, QPalette::Base, Qt::white);
        p.setColor(group, QPalette::Window, Qt::white);
    }
    label->setPalette(p);
    // A QLabel does not paint its Window colour by itself, so the white set above would not show
    // without this.
    label->setAutoFillBackground(true);
    *title = label;

    auto* line = pictureLabel(QStringLiteral("img_Line.png"));
    line->setFixedHeight(1);
    auto* lineGrid = bareGrid();
    lineGrid->addWidget(line, 0, 0);

    auto* right = pictureLabel(QStringLiteral("img_BlankTitle.png"));
    // As wide as the left piece, which keeps the centred title in the middle of the whole band.
    right->setFixedSize(endWidth, ui::S(30, s));

    auto* row = bareGrid();
    row->addWidget(left, 0, 0);
    row->addWidget(label, 0, 1);
    row->setColumnStretch(1, 1);
    row->addWidget(right, 0, 2);

    auto* band = bareGrid();
    band->addLayout(row, 0, 0);
    band->addLayout(lineGrid, 1, 0);
    return band;
}

void stackBandAndPanel(QWidget* frame, QGridLayout* band, QWidget* panel) {
    auto* central = bareGrid();
    central->addWidget(panel, 0, 0);
    // The empty row 1 takes the spare height, so the panel stays directly under the band.
    central->setRowStretch(1, 1);
    auto* outer = bareGrid();
    outer->addLayout(band, 0, 0);
    outer->addLayout(central, 1, 0);
    frame->setLayout(outer);
}

QFrame* beginUpdateForm(QDialog* dialog, const char* name, QFrame** frame) {
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QLatin1String(name));
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->resize(490, 400);
    *frame = new QFrame(dialog);
    (*frame)->setObjectName(QStringLiteral("frame"));
    (*frame)->setFrameShape(QFrame::Box);
    (*frame)->setFrameShadow(QFrame::Plain);
    QPalette p = dialog->palette();
    for (auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
        p.setColor(group, QPalette::Base, QColor(254, 254, 254));
        p.setColor(group, QPalette::Window, QColor(254, 254, 254));
    }
    dialog->setPalette(p);
    // Read after the dialog's palette is set, so the copy already carries the light window colour.
    // A plain box frame draws its border in WindowText.
    QPalette f = (*frame)->palette();
    f.setColor(QPalette::Active, QPalette::WindowText, QColor(150, 150, 150));
    f.setColor(QPalette::Inactive, QPalette::WindowText, QColor(150, 150, 150));
    f.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    (*frame)->setPalette(f);
    auto* central = new QFrame(*frame);
    central->setObjectName(QStringLiteral("CentralFrame"));
    central->setFrameShape(QFrame::StyledPanel);
    central->setFrameShadow(QFrame::Raised);
    return central;
}

void setLabelPalette(QWidget* label) {
    QPalette p = label->palette();
    p.setColor(QPalette::Active, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Inactive, QPalette::WindowText, Qt::black);
    p.setColor(QPalette::Disabled, QPalette::WindowText, QColor(118, 116, 108));
    label->setPalette(p);
}

}  // namespace videoupdate
