#include "editor/document_box.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocumentFragment>

#include <algorithm>
#include <cmath>
#include <memory>

namespace zelk {

namespace {

// Above this many characters an insert or a format change may take a
// noticeable time, and says so with the busy cursor.
constexpr qsizetype kLongChange = 100'000;

class BusyCursor {
public:
    explicit BusyCursor(bool busy) : busy_(busy) {
        if (busy_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
    }
    ~BusyCursor() {
        if (busy_)
            QApplication::restoreOverrideCursor();
    }
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;

private:
    const bool busy_;
};

} // namespace

DocumentBox::DocumentBox(QWidget* parent) : QTextEdit(parent), guard_(*document()) {
    setAcceptRichText(false);
    // Lines break between words only. Qt's default, which also breaks
    // inside a word too long for the line, lays out a long run without a
    // blank in time that grows with its square: a 200,000-character run
    // took ten seconds, a megabyte of NUL bytes several minutes.
    setWordWrapMode(QTextOption::WordWrap);
}

QString DocumentBox::withLineFeeds(QString text) {
    text.replace(QChar::ParagraphSeparator, QLatin1Char('\n'));
    text.replace(QChar::LineSeparator, QLatin1Char('\n'));
    return text;
}

bool DocumentBox::allows(DocumentHeightGuard::Verdict verdict) {
    if (verdict == DocumentHeightGuard::Verdict::Fits)
        return true;
    emit refused(verdict);
    return false;
}

void DocumentBox::replaceSelection(QTextCursor cursor, const QString& text) {
    if (!allows(guard_.insert(cursor, text)))
        return;
    const BusyCursor busy(text.size() > kLongChange);
    if (text.isEmpty())
        cursor.removeSelectedText();
    else
        cursor.insertText(WithoutCarriageReturns(text));
    setTextCursor(cursor);
}

void DocumentBox::mergeFormat(const QTextCharFormat& format) {
    if (!allows(guard_.formatChange(textCursor(), format)))
        return;
    const BusyCursor busy(textCursor().selectedText().size() > kLongChange);
    mergeCurrentCharFormat(format);
}

void DocumentBox::undoStep() {
    stepHistory(&QTextEdit::undo);
}

void DocumentBox::redoStep() {
    stepHistory(&QTextEdit::redo);
}

// Undo and redo bring a text back as it was, which the checks let in at
// every width its lines had: at the widest of those widths it still fits.
// A narrower box takes the step at that width, and its lines follow the
// box again only where the guard lets them.
void DocumentBox::stepHistory(void (QTextEdit::*step)()) {
    guard_.recordWidth(document()->textWidth());
    const double widest = guard_.widestHistoryWidth();
    if (document()->textWidth() < widest) {
        setLineWrapColumnOrWidth(static_cast<int>(std::ceil(widest)));
        setLineWrapMode(QTextEdit::FixedPixelWidth);
    }
    (this->*step)();
    keepLinesLayable(width());
}

void DocumentBox::keepLinesLayable(int boxWidth) {
    const double frame = width() - viewport()->width();
    const double margins = 2.0 * document()->documentMargin();
    const double lineWidth = double(boxWidth) - frame - margins;
    if (guard_.fitsAt(lineWidth)) {
        setLineWrapMode(QTextEdit::WidgetWidth);
        guard_.recordWidth(lineWidth);
    } else if (lineWrapMode() == QTextEdit::WidgetWidth) {
        setLineWrapColumnOrWidth(static_cast<int>(std::ceil(document()->textWidth())));
        setLineWrapMode(QTextEdit::FixedPixelWidth);
    }
}

void DocumentBox::keyPressEvent(QKeyEvent* event) {
    if (event->matches(QKeySequence::Undo)) {
        undoStep();
        event->accept();
        return;
    }
    if (event->matches(QKeySequence::Redo)) {
        redoStep();
        event->accept();
        return;
    }
    const QString text = event->text();
    const bool typing = !text.isEmpty() && std::all_of(text.begin(), text.end(), [](QChar c) {
        return c.isPrint() || c == QLatin1Char('\t');
    });
    if (typing && !allows(guard_.insert(textCursor(), text))) {
        event->accept();
        return;
    }
    QTextEdit::keyPressEvent(event);
}

void DocumentBox::contextMenuEvent(QContextMenuEvent* event) {
    // The position in the document, as the box's own menu takes it.
    const QPoint position =
        event->pos() + QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
    const std::unique_ptr<QMenu> menu(createStandardContextMenu(position));
    for (QAction* action : menu->actions()) {
        const bool undo = action->objectName() == QLatin1String("edit-undo");
        if (!undo && action->objectName() != QLatin1String("edit-redo"))
            continue;
        disconnect(action, &QAction::triggered, nullptr, nullptr);
        connect(action, &QAction::triggered, this,
                undo ? &DocumentBox::undoStep : &DocumentBox::redoStep);
    }
    menu->exec(event->globalPos());
}

void DocumentBox::inputMethodEvent(QInputMethodEvent* event) {
    if (!event->commitString().isEmpty() &&
        !allows(guard_.insert(textCursor(), event->commitString()))) {
        event->accept();
        return;
    }
    QTextEdit::inputMethodEvent(event);
}

QMimeData* DocumentBox::createMimeDataFromSelection() const {
    auto* data = new QMimeData;
    data->setText(withLineFeeds(textCursor().selectedText()));
    return data;
}

bool DocumentBox::canInsertFromMimeData(const QMimeData* source) const {
    return source->hasText() || source->hasHtml();
}

void DocumentBox::insertFromMimeData(const QMimeData* source) {
    QString text = source->text();
    if (text.isEmpty() && source->hasHtml())
        text = QTextDocumentFragment::fromHtml(source->html()).toPlainText();
    text = WithoutCarriageReturns(text);
    if (!allows(guard_.insert(textCursor(), text)))
        return;
    QMimeData plain;
    plain.setText(text);
    QTextEdit::insertFromMimeData(&plain);
}

} // namespace zelk
