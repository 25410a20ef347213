#pragma once
// Helpers for driving real widgets under the offscreen platform: answering modal
// dialogs so no test can hang, dragging with held buttons, a translator that tags
// every text its program's catalogue holds, and a recorder for URLs the programs ask the desktop to open.
// Windows are moved by the code under test; assert on pos().
#include <QMessageBox>
#include <QObject>
#include <QPair>
#include <QPoint>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QTranslator>
#include <QUrl>
#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class QWidget;

namespace testsupport {

// What a list cell paints at its column's width: the view's text rectangle (after the
// branch lines, check box and icon, inside the style's margins) and the list's elision, or
// for a wrapping column the lines that fit in the row's height.
QString shownText(QTreeWidget* tree, QTreeWidgetItem* row, int column);
// What a header section paints at its width.
QString shownHeader(QTreeWidget* tree, int column);
// The texts a list paints cut, found in its pixels rather than by its font metrics: each
// cell of a column that does not wrap, and each row's link, painted again with more room,
// must paint the same and nothing past its width; and every column ends in view. Each
// entry names the text and its column.
QStringList cutTexts(QTreeWidget* tree);

// What a modal looked like when it was answered.
struct ModalSeen {
    QString objectName;
    QString title;
    QString text;  // a message box's text, else every visible label's text joined by '\n'
    bool answered = false;  // false: nothing matched and the deadline closed it
};

// Polls QApplication::activeModalWidget() and answers each modal that appears with the
// next scripted answer, once its exec() runs its own event loop (a modal is answered on
// a later poll than the one that first saw it, from the event loop, so an answer may
// open another modal that is answered in turn). A modal that is still open at the
// deadline (or that no answer fits) is closed, and the test sees answered == false.
class ModalAutoCloser : public QObject {
    Q_OBJECT
public:
    explicit ModalAutoCloser(int deadlineMs = 5000);
    ~ModalAutoCloser() override;

    // Answers, used in order, one per modal.
    ModalAutoCloser& clickButton(const QString& objectName);
    ModalAutoCloser& clickStandard(QMessageBox::StandardButton button);
    ModalAutoCloser& pressEscape();
    // Runs f on the modal (e.g. to fill a field) and then closes nothing itself.
    ModalAutoCloser& act(std::function<void(QWidget*)> f);

    const std::vector<ModalSeen>& seen() const { return seen_; }
    int pending() const { return int(answers_.size()); }

private:
    void poll();
    struct Answer {
        enum Kind { Button, Standard, Escape, Act } kind;
        QString name;
        QMessageBox::StandardButton standard = QMessageBox::NoButton;
        std::function<void(QWidget*)> action;
    };
    std::vector<Answer> answers_;
    std::vector<ModalSeen> seen_;
    QTimer timer_;
    QWidget* current_ = nullptr;
    qint64 currentSince_ = 0;
    bool actionQueued_ = false;
    int deadlineMs_;
};

// Answers a dialog once its own exec() loop runs: it must be the visible modal on two ticks
// in a row, as the auto-closer waits for. An answer given before exec() waits (a fixed delay
// runs out first on a loaded machine) hides the dialog and leaves exec() waiting for ever.
void answerWhenModal(QWidget* dialog, std::function<void(QWidget*)> answer);

// Mouse events through QApplication::sendEvent with the held buttons a real drag has.
// Positions are in the widget's coordinates; global positions follow from them.
void mousePress(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton,
                Qt::MouseButtons held = Qt::NoButton);
void mouseMove(QWidget* w, QPoint local, Qt::MouseButtons held);
void mouseRelease(QWidget* w, QPoint local, Qt::MouseButton button = Qt::LeftButton,
                  Qt::MouseButtons held = Qt::NoButton);
// Left press at from, moves to to (in steps), left release at to.
void drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button = Qt::LeftButton);

// Which program's catalogue (resources/translations/<photo|video>) a translator answers from.
enum class Catalogue { Photo, Video };

// (context, source) of every text in a program's catalogue, read from its English .ts.
QSet<QPair<QString, QString>> catalogueTexts(Catalogue catalogue);

// A language's finished translation of a text in the program's LANG_<code>.ts, or an empty
// string while it is unfinished: what the built LANG_<code>.qm must show.
QString catalogueTranslation(Catalogue catalogue, const QString& code, const QString& context,
                             const QString& source);

// Translates to "[xx]" + source only the texts the program's catalogue holds, under the
// context it holds them in, so a text asked for under any other context stays English and
// a test sees it. Asks under a catalogue context, or under one not named like Qt's own
// (Q...), that find nothing are kept in misses().
class TagTranslator : public QTranslator {
public:
    TagTranslator(Catalogue catalogue, const QString& tag);
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* sourceText, const char* disambiguation = nullptr,
                      int n = -1) const override;
    QStringList misses() const;  // "context: source", sorted

private:
    QString tag_;
    QSet<QPair<QString, QString>> texts_;
    QSet<QString> contexts_;
    mutable QSet<QString> misses_;
};

// Captures what QDesktopServices::openUrl is asked to open for the usual schemes.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    UrlRecorder();
    ~UrlRecorder() override;
    QList<QUrl> urls;

public slots:
    void open(const QUrl& url) { urls.append(url); }
};

}  // namespace testsupport
