// The text editor that receives the job report: one document with its file
// (New, Open, Save, Save As, Export PDF and the prompt that protects unsaved
// changes), plain-text editing through the clipboard, undo and redo, find
// and find next, character formatting, backgrounds and printing. Each
// command is one action, shown on the menu, the toolbar or both.
#pragma once

#include "editor/document_height_guard.h"
#include "kit/screen_registry.h"

#include <QColor>
#include <QMainWindow>

class QAction;
class QMenu;
class QTextCharFormat;
class QToolBar;

class QPrinter;

namespace zelk {

class DocumentBox;

class TextEditor : public QMainWindow {
    Q_OBJECT

public:
    explicit TextEditor(Services& services);

    // Replaces the selection (or inserts at the caret) with plain text and
    // leaves the caret after it; a line feed becomes a line break.
    void insertAtCaret(const QString& text);
    // Inserts plain text just after the selection, which is given up first:
    // nothing of the document is replaced. The caret ends after the text.
    void insertAfterSelection(const QString& text);
    // Shows the window modeless and brings it to the front.
    void showEditor();

    bool isModified() const;
    // The file the document was last read from or written to; empty while untitled.
    const QString& currentFileName() const { return currentFileName_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void setupFileActions();
    void setupEditActions();
    void setupViewActions();
    void setupFontActions();
    void setupToolbar();
    template <typename Slot> QAction* makeAction(const char* name, const QString& text, Slot slot);

    void newDocument();
    void openDocument();
    // Each returns whether the document was written.
    bool save();
    bool saveAs();
    void exportPdf();
    void cut();
    void copy();
    void paste();
    void chooseFont();
    void chooseFontColor();
    void makeBold();
    void makeItalic();
    void makeUnderline();
    void find();
    // The last Find answer again after the selection, once round from the
    // start; with no answer yet it is Find.
    void findNext();
    // Shows the printer dialog and prints the document.
    void print();
    bool fitsOnPage(const QPrinter& printer);
    static QString tooLongForAPage();

    enum class SaveTo { CurrentFile, NewFile };
    // Offers to save unsaved changes first; false when the operator
    // cancelled or the save failed, and the caller must stop.
    bool maybeSave(const QString& question, SaveTo target);
    // The file the document now belongs to (empty: untitled) and the title
    // that says so; the document is then unmodified.
    void setCurrentFile(const QString& path, const QString& titleSuffix);
    // The Edit menu's items as its opening finds the selection and clipboard.
    void updateEditItems();
    void enableEditItems();

    // The document's text with its line breaks as line feeds, every other
    // character as it is (no blank for a no-break space).
    QString documentText() const;
    // Selects `length` characters of the document from `position`, a
    // position in documentText(), which counts as the document does.
    void selectFound(qsizetype position, qsizetype length);
    void notFound();
    // Each names the file and the reason when the write fails.
    bool writeTo(const QString& path, const QByteArray& bytes);
    bool writeDocument(const QString& path);
    void fileError(const QString& path, const QString& sentence, const QString& reason);
    void setBackground(const QColor& color);
    void refuseTall(DocumentHeightGuard::Verdict verdict);

    Services& services_;
    DocumentBox* documentBox_;
    QToolBar* toolbar_ = nullptr;
    QAction* newAction_ = nullptr;
    QAction* openAction_ = nullptr;
    QAction* saveAction_ = nullptr;
    QAction* cutAction_ = nullptr;
    QAction* copyAction_ = nullptr;
    QAction* pasteAction_ = nullptr;

    QString currentFileName_;
    QColor lastColor_ = Qt::black;
    QString lastFindAnswer_;
};

} // namespace zelk
