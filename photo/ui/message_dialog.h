#pragma once
// The one-button message box: a title, an icon, a word-wrapped message and OK. Callers
// set label_8 (title), repairedLabl (message) and label_2 (icon), then exec().
#include <QDialog>

class QFrame;
class QLabel;
class QPushButton;

namespace Ui {
struct repairFinishDialog {
    QLabel* repairedLabl = nullptr;
    QLabel* lower_barlabel = nullptr;
    QFrame* frame = nullptr;
    QLabel* label = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* label_8 = nullptr;
    QLabel* label_3 = nullptr;
    QPushButton* OkBtn = nullptr;
    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
}  // namespace Ui

class repairFinishDialog : public QDialog, public Ui::repairFinishDialog {
    Q_OBJECT
public:
    explicit repairFinishDialog(QWidget* parent);
    // A message with a title and the info mark, not yet shown.
    static repairFinishDialog* makeMessage(QWidget* parent, const QString& title, const QString& text,
                                           const QString& objectName = QString());
    // Tells the user something in such a message, centred on over; waits for OK and
    // frees the dialog.
    static void inform(QWidget* parent, const QRect& over, const QString& title, const QString& text,
                       const QString& objectName = QString());
    void SetLayout();
    // Makes the box taller when the message needs more lines than its table gives it.
    void fitMessage();
    int baseWidth = 498;
    int baseHeight = 174;

public slots:
    void OnOK();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    // Once more on screen, where the message's font has its final size.
    void showEvent(QShowEvent* event) override;

private:
    void setTitleAndButton();
};
