/*
 * Shows a frameless one-button notice whose text and picture both depend on warning_: empty gives
 * the completion line and the mark, anything else the warning itself and its picture. The
 * constructor places the widgets from the table of the current language, then fills in texts and
 * pictures. setWarning repeats those steps and afterwards makes room for a long text. A language
 * change writes the texts again from warning_, so a warning in force is kept.
 */
#include "video/ui/repair_finish_dialog.h"

#include "ui/chrome.h"
#include "ui/scale.h"
#include "ui/style.h"
#include "video/app_state/app_state.h"
#include "video/ui/dialog_frame.h"
#include "video/ui/repair_finish_dialog_layout.h"

#include <QEvent>
#include <QLabel>

using namespace videoui;

repairFinishDialog::repairFinishDialog(QWidget* parent) : QDialog(parent) {
    form.setupUi(this);
    setFormPalette(this);
    form.repairedLabl->setFont(boldFont());
    form.label->setFont(boldFont());
    setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    uiScale = ui::measureUiScale();
    SetLayout();
    writeTexts();
    setScaledSheet(form.label_3, "border-image:url(:/images/96-DPI/24.png);");
    setScaledSheet(form.OkBtn,
                   "QPushButton{min-height: 20px;min-width: 20px; border-image: url(:/images/96-DPI/OK- Normal.png)}"
                   "QPushButton:hover { border-image: url(:/images/96-DPI/OK- Hot.png);}"
                   "QPushButton:pressed { border-image: url(:/images/96-DPI/OK _select.png);}");
    setMark();
    setLinePixmap(form.label_4);
    form.referenceBtn->hide();
    connect(form.OkBtn, SIGNAL(clicked()), this, SLOT(OnOK()));
    ui::WindowDrag::wholeWindow(this, false);
}

void repairFinishDialog::writeTexts() {
    styleTitle(form.label_8, tr("Quorrin"));
    form.lower_barlabel->setStyleSheet("background-color:white;");
    form.repairedLabl->setText(warning_.isEmpty() ? tr(" Repair process completed.") : warning_);
    styleButton(form.OkBtn, tr("OK"));
}

// SetLayout comes first so that the room for this text is worked out from the table's places. Word
// wrap goes on before the fit is measured, because the height needed depends on it.
void repairFinishDialog::setWarning(const QString& text) {
    warning_ = text;
    SetLayout();
    QLabel* l = form.repairedLabl;
    l->setWordWrap(!text.isEmpty());
    writeTexts();
    setMark();
    if (text.isEmpty())
        return;
    // A warning is longer than the completion line: it takes the form's width beside the
    // picture and the height above the button band before its font is set smaller.
    const auto fits = [l] { return l->heightForWidth(l->width()) <= l->height(); };
    // Leaves the same margin on the right as the picture has on the left: in a form 498 wide with
    // the picture at x 20, the text may reach x 478.
    const int right = width() - form.label_2->x();
    if (!fits() && right > l->x() + l->width())
        l->setFixedWidth(right - l->x());
    const int top = form.label_4->y() + ui::S(8, uiScale);
    const int bottom = form.lower_barlabel->y() - ui::S(4, uiScale);
    // fits reads the label's present size, so this step is taken only if widening was not enough,
    // and only where the band is taller than the label.
    if (!fits() && bottom - top > l->height()) {
        l->move(l->x(), top);
        l->setFixedHeight(bottom - top);
    }
    ui::fitText(l);
}

void repairFinishDialog::setMark() {
    setScaledSheet(form.label_2, warning_.isEmpty() ? "border-image:url(:/images/96-DPI/Mark.png);"
                                                    : "border-image:url(:/images/96-DPI/Warning.png);");
}

void repairFinishDialog::SetLayout() {
    const int lang = int(videoapp::layoutLanguage());
    applyTable(this, baseWidth_, baseHeight_, repairFinishLayout_names, repairFinishLayout_rects[lang],
               repairFinishLayout_count);
}

void repairFinishDialog::OnOK() { close(); }

void repairFinishDialog::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    ui::setFullWindowMask(this);
}

void repairFinishDialog::changeEvent(QEvent* event) {
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own strings back, so writeTexts has to follow it.
        form.retranslateUi(this);
        writeTexts();
        SetLayout();
        setLinePixmap(form.label_4);
    }
    QWidget::changeEvent(event);
}
