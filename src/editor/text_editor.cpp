#include "editor/text_editor.h"

#include "core/text_file.h"
#include "editor/document_box.h"
#include "editor/toolbar_icons.h"
#include "kit/platform.h"
#include "kit/resize_rule_layout.h"
#include "kit/screen_window.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QToolBar>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

namespace {

constexpr const char* kUntitled = QT_TRANSLATE_NOOP("zelk::TextEditor", "Document - Text Editor");
// Open and Save As have always titled the window differently: a space before
// the hyphen after an opened file's name, none after a saved one.
constexpr const char* kOpenedTitleSuffix = QT_TRANSLATE_NOOP("zelk::TextEditor", " - Text Editor");
constexpr const char* kSavedAsTitleSuffix = QT_TRANSLATE_NOOP("zelk::TextEditor", "- Text Editor");
// New has always asked with a question mark, Open and closing without one.
constexpr const char* kNewSaveQuestion =
    QT_TRANSLATE_NOOP("zelk::TextEditor", "Do you want to save the current document?");
constexpr const char* kSaveQuestion =
    QT_TRANSLATE_NOOP("zelk::TextEditor", "Do you want to save the current document");
constexpr const char* kTitle = QT_TRANSLATE_NOOP("zelk::TextEditor", "Editor");
constexpr const char* kFindResults = QT_TRANSLATE_NOOP("zelk::TextEditor", "Find Results");
constexpr const char* kTextFilter = QT_TRANSLATE_NOOP("zelk::TextEditor", "Text Files (*.txt)");
constexpr const char* kAllFilesFilter = QT_TRANSLATE_NOOP("zelk::TextEditor", "All Files (*)");

QStringList TextFilters() {
    return {QCoreApplication::translate("zelk::TextEditor", kTextFilter),
            QCoreApplication::translate("zelk::TextEditor", kAllFilesFilter)};
}

// The toolbar's height; the box's corner and the resize rule count from the
// top of the window's inner area, the toolbar included.
constexpr int kToolbarTwips = 420;

// `fallback` for a command the platform binds no key to.
QList<QKeySequence> StandardKeys(QKeySequence::StandardKey key,
                                 const QKeySequence& fallback = QKeySequence()) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    if (keys.isEmpty() && !fallback.isEmpty())
        keys << fallback;
    return keys;
}

QFont Face(const QTextCharFormat& format, const QFont& documentFont) {
    return format.font().resolve(documentFont);
}

bool SameFace(const QFont& a, const QFont& b) {
    return a.family() == b.family() && a.pointSizeF() == b.pointSizeF() &&
           a.weight() == b.weight() && a.italic() == b.italic();
}

// The one font of the selection (or of the caret), or nothing when the
// selection mixes fonts, sizes, weights or slants.
std::optional<QFont> SelectionFace(const QTextEdit& box) {
    const QTextCursor cursor = box.textCursor();
    const QFont documentFont = box.document()->defaultFont();
    if (!cursor.hasSelection())
        return Face(cursor.charFormat(), documentFont);
    const int start = cursor.selectionStart();
    const int end = cursor.selectionEnd();
    std::optional<QFont> face;
    for (QTextBlock block = box.document()->findBlock(start);
         block.isValid() && block.position() < end; block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.position() + fragment.length() <= start || fragment.position() >= end)
                continue;
            const QFont f = Face(fragment.charFormat(), documentFont);
            if (!face)
                face = f;
            else if (!SameFace(*face, f))
                return std::nullopt;
        }
    }
    return face ? face : Face(cursor.charFormat(), documentFont);
}

} // namespace

TextEditor::TextEditor(Services& services) : services_(services) {
    setObjectName(QStringLiteral("frmTxtEditor"));
    setWindowTitle(tr(kUntitled));

    auto* client = new QWidget(this);
    setCentralWidget(client);
    documentBox_ = new DocumentBox(client);
    documentBox_->setObjectName(QStringLiteral("rtf"));
    documentBox_->setAccessibleName(tr("Document"));
    connect(documentBox_, &DocumentBox::refused, this, &TextEditor::refuseTall);
    // The box's corner and the rule count from under the menu bar; the
    // toolbar stands above this area.
    auto* rule =
        new ResizeRuleLayout(client, documentBox_, QPoint(120, 720 - kToolbarTwips),
                             QSize(5580 - 450, 4290 - 2000), QSize(450, 2000 - kToolbarTwips));
    // A narrower box makes every paragraph taller: the lines keep a width
    // at which they can be laid out.
    connect(rule, &ResizeRuleLayout::widthAboutToChange, documentBox_,
            &DocumentBox::keepLinesLayable);

    setupFileActions();
    setupEditActions();
    setupViewActions();
    setupFontActions();
    setupToolbar();

    // Wide enough for every menu title, which in some languages and at large
    // fonts need more than the usual width.
    resize(std::max(ui::px(5580), menuBar()->sizeHint().width()),
           ui::px(4290) + menuBar()->sizeHint().height());
    documentBox_->setFocus();
}

template <typename Slot>
QAction* TextEditor::makeAction(const char* name, const QString& text, Slot slot) {
    auto* action = new QAction(text, this);
    action->setObjectName(QString::fromLatin1(name));
    connect(action, &QAction::triggered, this, slot);
    addAction(action);
    return action;
}

void TextEditor::setupFileActions() {
    QMenu* menu = menuBar()->addMenu(tr("&File"));
    menu->setObjectName(QStringLiteral("mnuFile"));
    newAction_ = makeAction("mnuNew", tr("&New"), &TextEditor::newDocument);
    newAction_->setShortcuts(StandardKeys(QKeySequence::New));
    openAction_ = makeAction("mnuOpen", tr("&Open"), &TextEditor::openDocument);
    openAction_->setShortcuts(StandardKeys(QKeySequence::Open));
    saveAction_ = makeAction("mnuSave", tr("&Save"), &TextEditor::save);
    saveAction_->setShortcuts(StandardKeys(QKeySequence::Save));
    QAction* saveAs = makeAction("mnuSaveAs", tr("Save As"), &TextEditor::saveAs);
    // Only some desktops bind Save As; the key their programs use.
    saveAs->setShortcuts(
        StandardKeys(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    menu->addActions({newAction_, openAction_, saveAction_, saveAs,
                      makeAction("mnuExportPdf", tr("Export &PDF…"), &TextEditor::exportPdf),
                      makeAction("mnuExit", tr("&Exit"), &QWidget::close)});
}

void TextEditor::setupEditActions() {
    QMenu* menu = menuBar()->addMenu(tr("&Edit"));
    menu->setObjectName(QStringLiteral("mnuEdit"));
    // Cut, Copy and Paste take the box's own keys.
    cutAction_ = makeAction("mnuCut", tr("Cut"), &TextEditor::cut);
    copyAction_ = makeAction("mnuCopy", tr("Copy"), &TextEditor::copy);
    pasteAction_ = makeAction("mnuPaste", tr("Paste"), &TextEditor::paste);
    menu->addActions({cutAction_, copyAction_, pasteAction_});
    // The toolbar shows the same three actions and is never disabled: the
    // menu's state holds only while the menu is open.
    connect(menu, &QMenu::aboutToShow, this, &TextEditor::updateEditItems);
    connect(menu, &QMenu::aboutToHide, this, &TextEditor::enableEditItems);

    menu->addSeparator();
    QAction* undo = makeAction("undoItem", tr("Undo"), [this] { documentBox_->undoStep(); });
    undo->setShortcuts(StandardKeys(QKeySequence::Undo));
    QAction* redo = makeAction("redoItem", tr("Redo"), [this] { documentBox_->redoStep(); });
    redo->setShortcuts(StandardKeys(QKeySequence::Redo));
    const QTextDocument* document = documentBox_->document();
    undo->setEnabled(document->isUndoAvailable());
    redo->setEnabled(document->isRedoAvailable());
    connect(documentBox_, &QTextEdit::undoAvailable, undo, &QAction::setEnabled);
    connect(documentBox_, &QTextEdit::redoAvailable, redo, &QAction::setEnabled);
    menu->addActions({undo, redo});

    menu->addSeparator();
    QAction* findNext = makeAction("findNextItem", tr("Find Next"), &TextEditor::findNext);
    findNext->setShortcuts(StandardKeys(QKeySequence::FindNext));
    menu->addAction(findNext);

    // The box selects all by itself while it has the focus; this is the
    // same command from anywhere else in the window.
    makeAction("selectAllKey", QString(), [this] {
        documentBox_->selectAll();
    })->setShortcuts(StandardKeys(QKeySequence::SelectAll));
}

void TextEditor::setupViewActions() {
    QMenu* menu = menuBar()->addMenu(tr("&View"));
    menu->setObjectName(QStringLiteral("mnuView"));
    const struct {
        const char* name;
        const char* text;
        QColor color;
        Qt::Key key;
    } backgrounds[] = {
        {"mnuWhiteBackground", QT_TR_NOOP("&White Background"), QColor(255, 255, 255), Qt::Key_W},
        {"mnuRedBackground", QT_TR_NOOP("&Red Background"), QColor(255, 0, 0), Qt::Key_R},
        {"mnuBlueBackground", QT_TR_NOOP("&Blue Background"), QColor(0, 0, 255), Qt::Key_L},
    };
    for (const auto& b : backgrounds) {
        const QColor color = b.color;
        QAction* action = makeAction(b.name, tr(b.text), [this, color] { setBackground(color); });
        action->setShortcut(QKeySequence(Qt::CTRL | b.key));
        menu->addAction(action);
    }
}

void TextEditor::setupFontActions() {
    QMenu* menu = menuBar()->addMenu(tr("&Font"));
    menu->setObjectName(QStringLiteral("mnuFont"));
    menu->addActions({makeAction("mnuFontSize", tr("Font Size"), &TextEditor::chooseFont),
                      makeAction("mnuFontColor", tr("Font Color"), &TextEditor::chooseFontColor)});
}

void TextEditor::setupToolbar() {
    toolbar_ = addToolBar(tr("Toolbar"));
    toolbar_->setObjectName(QStringLiteral("Toolbar1"));
    toolbar_->setMovable(false);
    toolbar_->setFloatable(false);
    toolbar_->setIconSize(QSize(16, 16));
    toolbar_->setFixedHeight(ui::px(kToolbarTwips));
    // The window may be made as narrow as before: the buttons that do not
    // fit are left out rather than the window kept wide.
    toolbar_->setMinimumWidth(1);
    // Nothing offers to hide the toolbar.
    toolbar_->setContextMenuPolicy(Qt::PreventContextMenu);

    const auto keyed = [this](const char* name, void (TextEditor::*command)(),
                              QKeySequence::StandardKey key) {
        QAction* action = makeAction(name, QString(), command);
        action->setShortcuts(StandardKeys(key));
        return action;
    };
    const struct Button {
        QAction* action;
        const char* key;
        icons::Kind picture;
        const char* name; // for screen readers; the buttons show no caption or tip
        bool separatorAfter;
    } buttons[] = {
        {newAction_, "tlbNew", icons::Kind::New, QT_TR_NOOP("New"), false},
        {openAction_, "tlbOpen", icons::Kind::Open, QT_TR_NOOP("Open"), false},
        {saveAction_, "tlbSave", icons::Kind::Save, QT_TR_NOOP("Save"), true},
        {cutAction_, "tlbCut", icons::Kind::Cut, QT_TR_NOOP("Cut"), false},
        {copyAction_, "tlbCopy", icons::Kind::Copy, QT_TR_NOOP("Copy"), false},
        {pasteAction_, "tlbPaste", icons::Kind::Paste, QT_TR_NOOP("Paste"), true},
        {keyed("tlbPrint", &TextEditor::print, QKeySequence::Print), "tlbPrint", icons::Kind::Print,
         QT_TR_NOOP("Print"), true},
        {keyed("tlbBold", &TextEditor::makeBold, QKeySequence::Bold), "tlbBold", icons::Kind::Bold,
         QT_TR_NOOP("Bold"), false},
        {keyed("tlbItalic", &TextEditor::makeItalic, QKeySequence::Italic), "tlbItalic",
         icons::Kind::Italic, QT_TR_NOOP("Italic"), false},
        {keyed("tlbUnderline", &TextEditor::makeUnderline, QKeySequence::Underline), "tlbUnderline",
         icons::Kind::Underline, QT_TR_NOOP("Underline"), true},
        {keyed("tlbFind", &TextEditor::find, QKeySequence::Find), "tlbFind", icons::Kind::Find,
         QT_TR_NOOP("Find"), false},
    };
    for (const Button& b : buttons) {
        b.action->setIcon(icons::ForToolbar(b.picture));
        b.action->setIconVisibleInMenu(false);
        toolbar_->addAction(b.action);
        QWidget* button = toolbar_->widgetForAction(b.action);
        button->setObjectName(QString::fromLatin1(b.key));
        button->setAccessibleName(tr(b.name));
        // A button takes its action's text as its tip at every change of
        // the action; the buttons show none.
        button->setToolTip(QString());
        connect(b.action, &QAction::changed, button, [button] { button->setToolTip(QString()); });
        if (b.separatorAfter)
            toolbar_->addSeparator();
    }
}

void TextEditor::insertAtCaret(const QString& text) {
    documentBox_->replaceSelection(documentBox_->textCursor(), text);
}

void TextEditor::insertAfterSelection(const QString& text) {
    QTextCursor cursor = documentBox_->textCursor();
    cursor.setPosition(cursor.selectionEnd());
    documentBox_->replaceSelection(cursor, text);
}

void TextEditor::refuseTall(DocumentHeightGuard::Verdict verdict) {
    const QString text =
        verdict == DocumentHeightGuard::Verdict::ParagraphTooTall
            ? tr("This would make a paragraph too tall for the editor to lay out. "
                 "Choose a smaller font, widen the window or break the text into "
                 "shorter paragraphs.")
            : tr("This would make the document too tall for the editor to lay out. "
                 "Choose a smaller font, widen the window or make the document "
                 "shorter.");
    services_.platform.message(this, text, tr(kTitle), Platform::Icon::Warning);
}

void TextEditor::showEditor() {
    services_.screens.showWindow(*this);
}

bool TextEditor::isModified() const {
    return documentBox_->document()->isModified();
}

QString TextEditor::documentText() const {
    return DocumentBox::withLineFeeds(documentBox_->document()->toRawText());
}

void TextEditor::fileError(const QString& path, const QString& sentence, const QString& reason) {
    services_.platform.message(this, sentence.arg(QDir::toNativeSeparators(path), reason),
                               tr(kTitle), Platform::Icon::Warning);
}

bool TextEditor::writeTo(const QString& path, const QByteArray& bytes) {
    QString error;
    if (services_.platform.writeFile(path, bytes, error))
        return true;
    fileError(path, tr("The file %1 could not be saved: %2"), error);
    return false;
}

bool TextEditor::maybeSave(const QString& question, SaveTo target) {
    if (!isModified())
        return true;
    switch (services_.platform.askYesNoCancel(this, question, tr(kTitle))) {
    case Platform::Answer::Yes:
        return target == SaveTo::NewFile ? saveAs() : save();
    case Platform::Answer::No:
        return true;
    default:
        return false;
    }
}

void TextEditor::setCurrentFile(const QString& path, const QString& titleSuffix) {
    currentFileName_ = path;
    setWindowTitle(path.isEmpty() ? tr(kUntitled) : path + titleSuffix);
    documentBox_->document()->setModified(false);
}

void TextEditor::newDocument() {
    // New always asks where, even for a document that has a file.
    if (!maybeSave(tr(kNewSaveQuestion), SaveTo::NewFile))
        return;
    documentBox_->clear();
    documentBox_->guard().startHistory();
    documentBox_->setCurrentCharFormat(QTextCharFormat());
    setCurrentFile(QString(), QString());
}

void TextEditor::openDocument() {
    if (!maybeSave(tr(kSaveQuestion), SaveTo::CurrentFile))
        return;
    const std::optional<QString> path = services_.platform.openFileName(this, TextFilters());
    if (!path)
        return;
    QString error;
    const std::optional<QByteArray> bytes = services_.platform.readFile(*path, error);
    if (!bytes) {
        fileError(*path, tr("The file %1 could not be opened: %2"), error);
        return;
    }
    const std::string text = textfile::Decode(
        std::string_view(bytes->constData(), static_cast<std::size_t>(bytes->size())));
    const QString content = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    switch (documentBox_->guard().file(content)) {
    case DocumentHeightGuard::Verdict::ParagraphTooTall:
        fileError(*path, tr("The file %1 could not be opened: %2"),
                  tr("it has a paragraph too long for the editor to lay out at this "
                     "window's width."));
        return;
    case DocumentHeightGuard::Verdict::DocumentTooTall:
        fileError(*path, tr("The file %1 could not be opened: %2"),
                  tr("it is too long for the editor to lay out at this window's "
                     "width."));
        return;
    case DocumentHeightGuard::Verdict::Fits:
        break;
    }
    // QTextEdit gives loaded text the caret's format, and a file has none.
    // The caret is given no format before loading rather than the text
    // after it: a pass over the whole text afterwards makes Qt lay out all
    // of a large file at once, where loading alone lets it lay out the part
    // on screen first. Loading also empties the undo history, so undo
    // cannot bring the previous text back.
    documentBox_->setTextCursor(QTextCursor(documentBox_->document()));
    documentBox_->setCurrentCharFormat(QTextCharFormat());
    documentBox_->setPlainText(content);
    documentBox_->guard().startHistory();
    documentBox_->setCurrentCharFormat(QTextCharFormat());
    setCurrentFile(*path, tr(kOpenedTitleSuffix));
}

bool TextEditor::writeDocument(const QString& path) {
    const QByteArray utf8 = documentText().toUtf8();
    const std::string bytes =
        textfile::Encode(std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    return writeTo(path, QByteArray(bytes.data(), static_cast<qsizetype>(bytes.size())));
}

bool TextEditor::save() {
    if (currentFileName_.isEmpty())
        return saveAs();
    if (!writeDocument(currentFileName_))
        return false;
    // A plain save keeps the title.
    documentBox_->document()->setModified(false);
    return true;
}

bool TextEditor::saveAs() {
    const std::optional<QString> path =
        services_.platform.saveFileName(this, currentFileName_, TextFilters());
    if (!path || !writeDocument(*path))
        return false;
    setCurrentFile(*path, tr(kSavedAsTitleSuffix));
    return true;
}

// The document as shown, every page, through the printer in PDF mode. The
// printer writes a file of its own; the bytes then go where the operator
// chose as every other file does, so a failure names the file and why.
void TextEditor::exportPdf() {
    const std::optional<QString> path = services_.platform.saveFileName(
        this, QString(), {tr("PDF Files (*.pdf)"), tr("All Files (*)")});
    if (!path)
        return;
    QTemporaryDir scratch;
    const QString printed = scratch.filePath(QStringLiteral("export.pdf"));
    QPrinter printer(QPrinter::ScreenResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(printed);
    if (!fitsOnPage(printer)) {
        fileError(*path, tr("The file %1 could not be saved: %2"), tooLongForAPage());
        return;
    }
    documentBox_->document()->print(&printer);
    QFile pdf(printed);
    if (!scratch.isValid() || !pdf.open(QIODevice::ReadOnly)) {
        fileError(*path, tr("The file %1 could not be saved: %2"),
                  tr("the PDF could not be made: %1").arg(pdf.errorString()));
        return;
    }
    writeTo(*path, pdf.readAll());
}

void TextEditor::closeEvent(QCloseEvent* event) {
    if (!maybeSave(tr(kSaveQuestion), SaveTo::CurrentFile)) {
        event->ignore();
        return;
    }
    services_.screens.release(this);
    event->accept();
}

void TextEditor::updateEditItems() {
    const bool selected = documentBox_->textCursor().hasSelection();
    cutAction_->setEnabled(selected);
    copyAction_->setEnabled(selected);
    pasteAction_->setEnabled(!services_.platform.clipboardText().isEmpty());
}

void TextEditor::enableEditItems() {
    for (QAction* action : {cutAction_, copyAction_, pasteAction_})
        action->setEnabled(true);
}

void TextEditor::cut() {
    QTextCursor cursor = documentBox_->textCursor();
    services_.platform.setClipboardText(DocumentBox::withLineFeeds(cursor.selectedText()));
    cursor.removeSelectedText();
    documentBox_->setTextCursor(cursor);
}

void TextEditor::copy() {
    services_.platform.setClipboardText(
        DocumentBox::withLineFeeds(documentBox_->textCursor().selectedText()));
}

void TextEditor::paste() {
    insertAtCaret(services_.platform.clipboardText());
}

void TextEditor::setBackground(const QColor& color) {
    QPalette palette = documentBox_->palette();
    palette.setColor(QPalette::Base, color);
    documentBox_->setPalette(palette);
}

void TextEditor::chooseFont() {
    const std::optional<QFont> face = SelectionFace(*documentBox_);
    if (!face)
        return;
    QFont preset(face->family());
    preset.setPointSizeF(face->pointSizeF());
    preset.setWeight(face->weight());
    preset.setItalic(face->italic());
    const std::optional<QFont> chosen = services_.platform.font(this, preset);
    if (!chosen)
        return;
    // Name, weight, slant and size only: underline stays as it is.
    QTextCharFormat format;
    format.setFontFamilies(QStringList{chosen->family()});
    format.setFontWeight(chosen->weight());
    format.setFontItalic(chosen->italic());
    if (chosen->pointSizeF() > 0)
        format.setFontPointSize(chosen->pointSizeF());
    documentBox_->mergeFormat(format);
}

void TextEditor::chooseFontColor() {
    const std::optional<QColor> chosen = services_.platform.color(this, lastColor_);
    if (!chosen)
        return;
    lastColor_ = *chosen;
    QTextCharFormat format;
    format.setForeground(*chosen);
    documentBox_->mergeFormat(format);
}

void TextEditor::makeBold() {
    QTextCharFormat format;
    format.setFontWeight(QFont::Bold);
    documentBox_->mergeFormat(format);
}

void TextEditor::makeItalic() {
    QTextCharFormat format;
    format.setFontItalic(true);
    documentBox_->mergeFormat(format);
}

void TextEditor::makeUnderline() {
    QTextCharFormat format;
    format.setFontUnderline(true);
    documentBox_->mergeFormat(format);
}

// Both searches go over the document's text in memory: a position in it is
// the same position in the document, since every paragraph or line break
// and every embedded object is one character in both. A case-insensitive
// match is as long as the answer, so the answer's length is the selection's.
void TextEditor::find() {
    const QString answer =
        services_.platform.prompt(this, tr("Find what?"), tr("Enter search String"));
    lastFindAnswer_ = answer;
    const QString text = documentText();
    const qsizetype found = text.indexOf(answer, 0, Qt::CaseInsensitive);
    // An empty answer is found at the start of any text, but not in an empty one.
    if (found < 0 || text.isEmpty()) {
        notFound();
        return;
    }
    selectFound(found, answer.size());
}

void TextEditor::findNext() {
    if (lastFindAnswer_.isEmpty()) {
        find();
        return;
    }
    const QString text = documentText();
    const qsizetype after = documentBox_->textCursor().selectionEnd();
    qsizetype found = text.indexOf(lastFindAnswer_, after, Qt::CaseInsensitive);
    if (found >= 0) {
        selectFound(found, lastFindAnswer_.size());
        return;
    }
    found = text.indexOf(lastFindAnswer_, 0, Qt::CaseInsensitive);
    if (found < 0) {
        notFound();
        return;
    }
    selectFound(found, lastFindAnswer_.size());
    services_.platform.message(this, tr("No further match: found again from the start."),
                               tr(kFindResults), Platform::Icon::Information);
}

void TextEditor::selectFound(qsizetype position, qsizetype length) {
    QTextCursor cursor = documentBox_->textCursor();
    cursor.setPosition(static_cast<int>(position));
    cursor.setPosition(static_cast<int>(position + length), QTextCursor::KeepAnchor);
    documentBox_->setTextCursor(cursor);
    documentBox_->setFocus();
}

void TextEditor::notFound() {
    services_.platform.message(this, tr("Search string not found"), tr(kFindResults),
                               Platform::Icon::Information);
}

// The layout that prints a page stops coming back on a paragraph as tall
// as it does on screen: what the editor lets in at a wide window may not fit
// the narrower lines of a page. Pages are laid out at screen resolution, so
// the editor's own limits hold for them.
bool TextEditor::fitsOnPage(const QPrinter& printer) {
    const double width = printer.pageLayout().paintRectPixels(printer.resolution()).width() * 96.0 /
                             printer.resolution() -
                         2.0 * documentBox_->document()->documentMargin();
    return documentBox_->guard().paragraphsFitAt(width);
}

QString TextEditor::tooLongForAPage() {
    return tr("a paragraph is too long to lay out on a page; split it, or make its text "
              "smaller.");
}

void TextEditor::print() {
    // The paper is chosen in the dialog; the locale's own (A4 or Letter) is
    // what the check can know before it.
    if (!fitsOnPage(QPrinter(QPrinter::ScreenResolution))) {
        services_.platform.message(this,
                                   tr("The document cannot be printed: %1").arg(tooLongForAPage()),
                                   tr(kTitle), Platform::Icon::Warning);
        return;
    }
    services_.platform.print(this, *documentBox_->document());
}

} // namespace zelk
