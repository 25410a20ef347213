#include "tests/support/gui_harness.h"
#include "ui/list_columns.h"
#include "ui/my_tree_widget.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QFile>
#include <QFontMetrics>
#include <QImage>
#include <QPixmap>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionHeader>
#include <QStyleOptionViewItem>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QWidget>
#include <QXmlStreamReader>

namespace testsupport {

namespace {
const char* const kSchemes[] = {"http", "https", "file", "mailto"};
}

ModalAutoCloser::ModalAutoCloser(int deadlineMs) : deadlineMs_(deadlineMs) {
    timer_.setInterval(10);
    connect(&timer_, &QTimer::timeout, this, &ModalAutoCloser::poll);
    timer_.start();
}

ModalAutoCloser::~ModalAutoCloser() { timer_.stop(); }

ModalAutoCloser& ModalAutoCloser::clickButton(const QString& objectName) {
    answers_.push_back({Answer::Button, objectName, QMessageBox::NoButton, {}});
    return *this;
}

ModalAutoCloser& ModalAutoCloser::clickStandard(QMessageBox::StandardButton button) {
    answers_.push_back({Answer::Standard, QString(), button, {}});
    return *this;
}

ModalAutoCloser& ModalAutoCloser::pressEscape() {
    answers_.push_back({Answer::Escape, QString(), QMessageBox::NoButton, {}});
    return *this;
}

ModalAutoCloser& ModalAutoCloser::act(std::function<void(QWidget*)> f) {
    answers_.push_back({Answer::Act, QString(), QMessageBox::NoButton, std::move(f)});
    return *this;
}

void answerWhenModal(QWidget* dialog, std::function<void(QWidget*)> answer) {
    auto* poll = new QTimer(dialog);
    auto sightings = std::make_shared<int>(0);
    poll->setInterval(10);
    QObject::connect(poll, &QTimer::timeout, dialog, [poll, dialog, answer, sightings] {
        *sightings = dialog->isVisible() && dialog->isModal() ? *sightings + 1 : 0;
        if (*sightings < 2)
            return;
        poll->stop();
        poll->deleteLater();
        answer(dialog);
    });
    poll->start();
}

void ModalAutoCloser::poll() {
    if (actionQueued_)
        return;
    QWidget* modal = QApplication::activeModalWidget();
    // Offscreen, a dialog that was shown before without activation may run its exec()
    // without being listed as the active modal: take the newest visible modal top level.
    if (!modal) {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && w->isModal())
                modal = w;
    }
    if (!modal || !modal->isVisible()) {
        current_ = nullptr;
        return;
    }
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    if (modal != current_) {
        // Never answer on the tick that first sees a modal. Showing a splash-screen window
        // while QApplication::exec() is not running (as in every test) spins the event
        // loop inside show(), before QDialog::exec() has entered its own loop and before
        // the dialog chose its default button: an answer given there hides the dialog
        // while exec() still waits for it, and Return finds no default button. One event
        // spin fires this timer once, so a second sighting is always inside the loop.
        current_ = modal;
        currentSince_ = now;
        return;
    }
    ModalSeen seen;
    seen.objectName = modal->objectName();
    seen.title = modal->windowTitle();
    if (auto* box = qobject_cast<QMessageBox*>(modal)) {
        seen.text = box->text();
    } else {
        QStringList texts;
        for (QLabel* label : modal->findChildren<QLabel*>())
            if (label->isVisibleTo(modal) && !label->text().isEmpty())
                texts << label->text();
        seen.text = texts.join(QLatin1Char('\n'));
    }

    if (!answers_.empty()) {
        Answer answer = answers_.front();
        QAbstractButton* button = nullptr;
        if (answer.kind == Answer::Button) {
            button = modal->findChild<QAbstractButton*>(answer.name);
        } else if (answer.kind == Answer::Standard) {
            if (auto* box = qobject_cast<QMessageBox*>(modal))
                button = box->button(answer.standard);
        }
        const bool fits = answer.kind == Answer::Escape || answer.kind == Answer::Act || button;
        if (fits) {
            answers_.erase(answers_.begin());
            seen.answered = true;
            seen_.push_back(seen);
            current_ = nullptr;
            // Answered from the event loop rather than from this timer's slot: an answer
            // that opens another modal runs that modal's exec() inside it, and a timer is
            // never fired again while its own slot runs.
            actionQueued_ = true;
            QPointer<QWidget> target(modal);
            QPointer<QAbstractButton> pressed(button);
            QMetaObject::invokeMethod(
                this,
                [this, target, pressed, answer] {
                    actionQueued_ = false;
                    if (!target)
                        return;
                    if (answer.kind == Answer::Act) {
                        answer.action(target);
                    } else if (answer.kind == Answer::Escape) {
                        QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                        QApplication::sendEvent(target, &press);
                    } else if (pressed) {
                        pressed->click();
                    }
                },
                Qt::QueuedConnection);
            return;
        }
    }
    if (now - currentSince_ >= deadlineMs_) {
        seen.answered = false;
        seen_.push_back(seen);
        current_ = nullptr;
        modal->close();
    }
}

static void sendMouse(QWidget* w, QEvent::Type type, QPoint local, Qt::MouseButton button,
                      Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(local), QPointF(local), QPointF(w->mapToGlobal(local)), button, held,
                  Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void mousePress(QWidget* w, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
    sendMouse(w, QEvent::MouseButtonPress, local, button, held | button);
}

void mouseMove(QWidget* w, QPoint local, Qt::MouseButtons held) {
    sendMouse(w, QEvent::MouseMove, local, Qt::NoButton, held);
}

void mouseRelease(QWidget* w, QPoint local, Qt::MouseButton button, Qt::MouseButtons held) {
    sendMouse(w, QEvent::MouseButtonRelease, local, button, held & ~Qt::MouseButtons(button));
}

void drag(QWidget* w, QPoint from, QPoint to, Qt::MouseButton button) {
    mousePress(w, from, button);
    // The window follows the cursor, so later local positions are taken against the
    // global path the cursor takes, not the moving window.
    const QPoint globalFrom = w->mapToGlobal(from);
    const int steps = 4;
    for (int i = 1; i <= steps; ++i) {
        const QPoint global = globalFrom + (to - from) * i / steps;
        sendMouse(w, QEvent::MouseMove, w->mapFromGlobal(global), Qt::NoButton, button);
    }
    const QPoint globalTo = globalFrom + (to - from);
    mouseRelease(w, w->mapFromGlobal(globalTo), button);
}

QSet<QPair<QString, QString>> catalogueTexts(Catalogue catalogue) {
    const QString path = QStringLiteral(CORVESSA_SOURCE_DIR "/resources/translations/%1/LANG_EN.ts")
                             .arg(catalogue == Catalogue::Photo ? "photo" : "video");
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing catalogue %s", qPrintable(path));
    QSet<QPair<QString, QString>> texts;
    QXmlStreamReader xml(&file);
    QString context;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name"))
            context = xml.readElementText();
        else if (xml.name() == QLatin1String("source"))
            texts.insert({context, xml.readElementText()});
    }
    if (xml.hasError() || texts.isEmpty())
        qFatal("unreadable catalogue %s", qPrintable(path));
    return texts;
}

QString catalogueTranslation(Catalogue catalogue, const QString& code, const QString& context,
                             const QString& source) {
    const QString path = QStringLiteral(CORVESSA_SOURCE_DIR "/resources/translations/%1/LANG_%2.ts")
                             .arg(catalogue == Catalogue::Photo ? "photo" : "video", code);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("missing catalogue %s", qPrintable(path));
    QXmlStreamReader xml(&file);
    QString currentContext, currentSource;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement)
            continue;
        if (xml.name() == QLatin1String("name")) {
            currentContext = xml.readElementText();
        } else if (xml.name() == QLatin1String("source")) {
            currentSource = xml.readElementText();
        } else if (xml.name() == QLatin1String("translation") && currentContext == context && currentSource == source) {
            const bool finished = xml.attributes().value(QLatin1String("type")).isEmpty();
            const QString text = xml.readElementText();
            return finished ? text : QString();
        }
    }
    return QString();
}

TagTranslator::TagTranslator(Catalogue catalogue, const QString& tag) : tag_(tag), texts_(catalogueTexts(catalogue)) {
    for (const auto& t : texts_)
        contexts_.insert(t.first);
}

QString TagTranslator::translate(const char* context, const char* sourceText, const char*, int) const {
    if (!sourceText || !*sourceText)
        return QString();
    const QString ctx = QString::fromUtf8(context);
    const QString source = QString::fromUtf8(sourceText);
    if (texts_.contains({ctx, source}))
        return QStringLiteral("[") + tag_ + QStringLiteral("]") + source;
    if (contexts_.contains(ctx) || !ctx.startsWith(QLatin1Char('Q')))
        misses_.insert(ctx + QStringLiteral(": ") + source);
    return QString();
}

QStringList TagTranslator::misses() const {
    QStringList list = misses_.values();
    list.sort();
    return list;
}

UrlRecorder::UrlRecorder() {
    for (const char* scheme : kSchemes)
        QDesktopServices::setUrlHandler(QString::fromLatin1(scheme), this, "open");
}

UrlRecorder::~UrlRecorder() {
    for (const char* scheme : kSchemes)
        QDesktopServices::unsetUrlHandler(QString::fromLatin1(scheme));
}

namespace {

struct OptionProbe : QStyledItemDelegate {
    using QStyledItemDelegate::initStyleOption;
};

}  // namespace

QString shownText(QTreeWidget* tree, QTreeWidgetItem* row, int column) {
    const QModelIndex cell = ui::cellIndex(tree, row, column);
    QStyleOptionViewItem opt;
    opt.initFrom(tree);
    opt.font = tree->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.decorationSize = ui::cellIconSize(tree);
    opt.widget = tree;
    OptionProbe().initStyleOption(&opt, cell);
    // The view's own rectangle of the cell: the first column starts after the branch lines.
    const QRect cellRect = tree->visualRect(cell);
    opt.rect = QRect(0, 0, cellRect.width(), cellRect.height());
    const QRect text = tree->style()->subElementRect(QStyle::SE_ItemViewItemText, &opt, tree);
    const int margin = tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1;
    const auto* wrapping = qobject_cast<const MyTreeWidget*>(tree);
    if (wrapping && wrapping->wrapsColumn(column)) {
        // A wrapping column shows the lines that fit in the cell's height; past them it is cut.
        const std::vector<ui::WrappedLine> lines = ui::wrappedLines(opt, tree);
        QString shown;
        for (const ui::WrappedLine& line : lines) {
            if (line.y + line.height > cellRect.height() + 0.5) {
                shown += QChar(0x2026);
                break;
            }
            shown += opt.text.mid(line.start, line.length);
        }
        if (lines.size() > 1)
            return shown;
    }
    return QFontMetrics(opt.font).elidedText(opt.text, tree->textElideMode(), text.width() - 2 * margin);
}

namespace {

// The part of a painting that differs from its row's ground (each row's pixel at the far
// right of the wider painting b), so a text aligned right or centred compares too.
QImage inkOf(const QImage& image, const QImage& b) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        const QRgb ground = b.pixel(b.width() - 1, y);
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != ground)
                ink |= QRect(x, y, 1, 1);
    }
    return image.copy(ink);
}

// Whether b, the same painting given more room, shows anything a does not.
bool paintsMoreWithRoom(const QImage& a, const QImage& b) {
    return inkOf(a, b) != inkOf(b, b);
}

// What a list paints in the rectangle of its viewport, without its row widgets: those of
// the next columns stand where they were until the view lays them out again.
QImage cellsPainted(QWidget* view, const QRect& rect) {
    QImage image(rect.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    view->render(&image, QPoint(), QRegion(rect), QWidget::DrawWindowBackground);
    return image;
}

}  // namespace

QStringList cutTexts(QTreeWidget* tree) {
    constexpr int kMore = 60;
    QStringList cut;
    QWidget* view = tree->viewport();
    // The focus frame around the current cell would move with its edge.
    const bool focused = tree->hasFocus();
    tree->clearFocus();
    const auto* wrapping = qobject_cast<const MyTreeWidget*>(tree);
    for (int column = 0; column < tree->columnCount(); ++column) {
        if (tree->isColumnHidden(column))
            continue;
        const QString where = QStringLiteral(" (column %1)").arg(column);
        // A list that scrolls sideways shows each column scrolled to it.
        const int end = tree->header()->sectionViewportPosition(column) + tree->columnWidth(column);
        if (tree->header()->sectionPosition(column) + tree->columnWidth(column) >
            view->width() + tree->horizontalScrollBar()->maximum())
            cut << tree->headerItem()->text(column) + QStringLiteral(" out of view") + where;
        if (wrapping && wrapping->wrapsColumn(column))
            continue;
        for (QTreeWidgetItemIterator it(tree); *it; ++it) {
            QTreeWidgetItem* row = *it;
            const QRect cell = tree->visualRect(ui::cellIndex(tree, row, column));
            if (cell.isEmpty())
                continue;
            if (auto* link = qobject_cast<QAbstractButton*>(tree->itemWidget(row, column))) {
                if (link->isHidden() || link->text().isEmpty())
                    continue;
                const QImage a = link->grab().toImage();
                const QRect place = link->geometry();
                const QSize least = link->minimumSize(), most = link->maximumSize();
                link->setMinimumWidth(0);
                link->setMaximumWidth(QWIDGETSIZE_MAX);
                link->resize(place.width() + kMore, place.height());
                const QImage b = link->grab().toImage();
                link->setMinimumSize(least);
                link->setMaximumSize(most);
                link->setGeometry(place);
                if (paintsMoreWithRoom(a, b) || place.left() + link->fontMetrics().horizontalAdvance(link->text()) > end)
                    cut << link->text() + where;
                continue;
            }
            if (row->text(column).isEmpty())
                continue;
            const QImage a = cellsPainted(view, cell);
            const int width = tree->columnWidth(column);
            tree->setColumnWidth(column, width + kMore);
            const QImage b = cellsPainted(view, QRect(cell.topLeft(), QSize(cell.width() + kMore, cell.height())));
            tree->setColumnWidth(column, width);
            if (paintsMoreWithRoom(a, b))
                cut << row->text(column) + where;
        }
    }
    if (focused)
        tree->setFocus();
    return cut;
}

QString shownHeader(QTreeWidget* tree, int column) {
    QHeaderView* header = tree->header();
    QStyleOptionHeader opt;
    opt.initFrom(header);
    opt.section = column;
    opt.text = tree->headerItem()->text(column);
    opt.rect = QRect(0, 0, header->sectionSize(column), header->height());
    const QRect text = header->style()->subElementRect(QStyle::SE_HeaderLabel, &opt, header);
    return QFontMetrics(ui::headerPaintFont(tree, column)).elidedText(opt.text, Qt::ElideRight, text.width());
}

}  // namespace testsupport
