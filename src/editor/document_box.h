// The editor's text box: only plain text goes in or out through the
// clipboard and drag and drop, including the box's own keys (Ctrl+C,
// Ctrl+V, ...), and nothing goes in that its height guard refuses. Undo and
// redo, from the box's keys, its context menu or the window, step at a
// width at which every text of the history lays out.
#pragma once

#include "editor/document_height_guard.h"

#include <QTextEdit>

namespace zelk {

class DocumentBox : public QTextEdit {
    Q_OBJECT

public:
    explicit DocumentBox(QWidget* parent);

    DocumentHeightGuard& guard() { return guard_; }

    // Puts plain text in place of the cursor's selection and makes the
    // cursor, after the text, the box's; nothing when the guard refuses.
    void replaceSelection(QTextCursor cursor, const QString& text);
    // Merged into the selection, or into what is typed next when nothing is
    // selected; nothing when the guard refuses.
    void mergeFormat(const QTextCharFormat& format);
    void undoStep();
    void redoStep();
    // The lines follow a box this wide where every paragraph can be laid
    // out at that width; otherwise they keep the width they have and the
    // box scrolls sideways.
    void keepLinesLayable(int boxWidth);

    // The box's text with line breaks as line feeds.
    static QString withLineFeeds(QString text);

signals:
    // A change was refused: the document would have grown too tall.
    void refused(zelk::DocumentHeightGuard::Verdict verdict);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    // Text an input method commits comes in as typed text does.
    void inputMethodEvent(QInputMethodEvent* event) override;
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;

private:
    // Whether the verdict lets the change in; says so when it does not.
    bool allows(DocumentHeightGuard::Verdict verdict);
    void stepHistory(void (QTextEdit::*step)());

    DocumentHeightGuard guard_;
};

} // namespace zelk
