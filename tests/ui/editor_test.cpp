/*
 * Drives the text editor window through a scripted platform and checks every command's effect on
 * the text, the file store, the dialogs and the caption. Each test gets a fresh Session and a
 * shown TextEditor from init, and cleanup destroys both and checks that no top-level window is
 * left. Before a command runs, a test queues the answers the platform hands out: Yes/No/Cancel
 * answers, file names, filters, prompt answers, fonts, colours and print answers. The platform
 * records each dialog it shows in `shown`, with kind, text, title and icon, and keeps written
 * files in `files`. The tests compare those records with what the window shows. Where the scripted
 * platform cannot show a behaviour, it is swapped for real files (DiskPlatform), Qt's printer
 * dialog (PrintDialogPlatform) or QtPlatform itself. The last group checks that no paragraph or
 * document grows too tall for the layout.
 */
#include "app/main_menu.h"
#include "core/report.h"
#include "editor/paragraph_height.h"
#include "editor/text_editor.h"
#include "editor/toolbar_icons.h"
#include "ui_support.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QInputMethodEvent>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>

#include <csignal>
#include <sys/resource.h>

using namespace zelk;
using namespace zelk::test;

using Answer = Platform::Answer;

namespace {

// Caption of a document with no file, checked after New, on a first showing, and when Save As was
// cancelled.
const QString kUntitled = QStringLiteral("Document - Text Editor");

// A scripted platform whose files are real files, for the checks that need
// the disk's own behaviour (a write that fails half-way).
class DiskPlatform : public ScriptedPlatform {
public:
    // Only reads and writes go to the real disk through QtPlatform; answers, dialogs and messages
    // stay scripted, so the disk tests still queue their answers as the others do.
    std::optional<QByteArray> readFile(const QString& path, QString& error) override {
        return disk.readFile(path, error);
    }
    // A failed write returns false with the disk's own reason in `error`, so the test can check
    // the reason the operator sees.
    bool writeFile(const QString& path, const QByteArray& data, QString& error) override {
        return disk.writeFile(path, data, error);
    }

private:
    // Used only for its file access; every other call falls through to the scripted platform.
    QtPlatform disk;
};

// Reads the whole file. A file that cannot be opened gives a marker text rather than an empty
// array, so a missing file never compares equal to an empty one.
QByteArray readBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Pages of a PDF file, counted from its page objects (not the page tree).
int pdfPageCount(const QString& path) {
    // The lookahead keeps "/Type /Pages" (the page tree) and any longer name starting with "Page"
    // out of the count. Static, so the pattern is compiled only on the first call.
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![A-Za-z])"));
    // Latin-1 maps each byte to one character, so the binary streams in the PDF cannot stop the
    // scan.
    const QString content = QString::fromLatin1(readBytes(path));
    int count = 0;
    // Each global match is one page object, so the count is the number of pages.
    for (auto it = page.globalMatch(content); it.hasNext(); it.next())
        ++count;
    return count;
}

// Three lines, each on a page of its own; only the top one is in view.
void makeThreePages(TextEditor& window) {
    // The newlines make three paragraphs, one per line.
    window.insertAtCaret(QStringLiteral("page one\npage two\npage three"));
    auto* box = window.findChild<QTextEdit*>(QStringLiteral("rtf"));
    QTextBlockFormat breakBefore;
    breakBefore.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    // Starts at the second block, so "page one" keeps its place at the top and each later
    // paragraph begins a new page, giving three pages in all.
    for (QTextBlock block = box->document()->begin().next(); block.isValid(); block = block.next())
        QTextCursor(block).mergeBlockFormat(breakBefore);
    // Puts the caret back before "page one", so the first page is in view.
    box->moveCursor(QTextCursor::Start);
}

// The scripted platform with Qt's own printer dialog.
class PrintDialogPlatform : public ScriptedPlatform {
public:
    // Printing goes to Qt's own dialog and printer. The file dialogs and answers stay scripted.
    bool print(QWidget* parent, QTextDocument& document) override {
        return qt.print(parent, document);
    }

private:
    // Used only for `print`.
    QtPlatform qt;
};

// Every key the platform binds to a command; Save As, which only some
// desktops bind, has Ctrl+Shift+S where the platform gives none.
QList<QKeySequence> keysOf(QKeySequence::StandardKey command) {
    // keyBindings lists every sequence the desktop binds to the command, and it can be empty.
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    // SaveAs is the only command given a fallback. Any other command with no binding returns an
    // empty list, and the keys test fails on it with "no key for this command".
    if (keys.isEmpty() && command == QKeySequence::SaveAs)
        keys << QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S);
    return keys;
}

// Renders the icon at 16 × 16 and counts the pixels that are more than half opaque. At least 12
// such pixels count as a picture, so a blank or almost blank icon fails.
bool hasInk(const QIcon& icon) {
    // Converted to ARGB32 so that qAlpha reads a real alpha channel, whatever format the pixmap
    // had.
    const QImage image = icon.pixmap(16, 16).toImage().convertToFormat(QImage::Format_ARGB32);
    int inked = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 128)
                ++inked;
    return inked >= 12;
}

} // namespace

// The Qt Test object: each private slot is one test, and a slot ending in `_data` supplies the
// rows for the slot of the same name.
class EditorTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;
    // Set in init to the window the session showed. Tests that build their own Program use their
    // own window, not this one.
    TextEditor* editor = nullptr;
    // The editor's text box, found by its object name "rtf". Every text and format check reads
    // this box.
    QTextEdit* rtf = nullptr;

    // The queues filled here are used up by the editor's next dialogs, in order, and the records
    // of what was shown are read back from it.
    ScriptedPlatform& platform() { return s->platform; }

    // Runs a command straight from its action, found by object name, without opening a menu. When
    // the action is missing, QVERIFY2 records the failure and returns only from this helper.
    void trigger(const char* name) {
        auto* action = editor->findChild<QAction*>(QString::fromLatin1(name));
        QVERIFY2(action, name);
        action->trigger();
    }

    // Clicks the toolbar button as the operator would.
    void click(const char* key) {
        // Finds the toolbar by name first, so a button of the same name elsewhere in the window is
        // not clicked.
        auto* bar = child<QToolBar>(editor, "Toolbar1");
        QVERIFY(bar);
        auto* button = bar->findChild<QToolButton*>(QString::fromLatin1(key));
        QVERIFY2(button, key);
        // A real mouse click, so a disabled button or a button that is not wired up does nothing,
        // as it would for the operator.
        QTest::mouseClick(button, Qt::LeftButton);
    }

    // Stores the bytes under `path`, queues `path` as the Open dialog's answer, runs Open, and
    // checks that the editor took the name. A caller whose document is modified must queue the
    // answer to the save question first.
    void openFile(const QString& path, const QByteArray& bytes) {
        platform().files.insert(path, bytes);
        platform().fileNames.enqueue(path);
        trigger("mnuOpen");
        QCOMPARE(editor->currentFileName(), path);
    }

    // The anchor goes at `start` and the caret at `start + length`, so the selection runs forward.
    // For example, select(0, 2) on "first" selects "fi".
    void select(int start, int length) {
        QTextCursor cursor = rtf->textCursor();
        cursor.setPosition(start);
        cursor.setPosition(start + length, QTextCursor::KeepAnchor);
        rtf->setTextCursor(cursor);
    }

    // Format of the character at `position`: a cursor reports the format of the character before
    // it, so formatAt(0) reads a cursor at 1.
    QTextCharFormat formatAt(int position) {
        QTextCursor cursor(rtf->document());
        cursor.setPosition(position + 1); // the format of the character before
        return cursor.charFormat();
    }

    // Dialog kinds in the order they were shown. For example, {"ask", "open"} is a save question
    // followed by the Open dialog.
    QStringList shownKinds() const {
        QStringList kinds;
        for (const auto& shown : s->platform.shown)
            kinds << shown.kind;
        return kinds;
    }

    // A titled, clean document with the text "first\n" read from /jobs/a.txt.
    void startTitled() {
        // The file's "\r\n" is read back as "\n", so the box holds "first\n" and the caption names
        // /jobs/a.txt.
        openFile(QStringLiteral("/jobs/a.txt"), "first\r\n");
        QVERIFY(!editor->isModified());
        // Forgets the Open dialog, so later checks of `shown` count only what the test itself
        // causes.
        platform().shown.clear();
    }

    void makeModified() {
        rtf->moveCursor(QTextCursor::End);
        // Typed as keystrokes at the end, so the editor sees a real edit. The text becomes
        // "first\ntyped" for a titled document and "typed" for an untitled one.
        QTest::keyClicks(rtf, QStringLiteral("typed"));
        QVERIFY(editor->isModified());
    }

    // The whole document is laid out, and below the height at which the
    // layout stops coming back.
    void verifyDocumentLaidOut() {
        // On failure the message gives the height actually reached, so a test shows by how much
        // the layout went over.
        QVERIFY2(rtf->document()->documentLayout()->documentSize().height() <= kTallestDocumentPx,
                 qPrintable(
                     QString::number(rtf->document()->documentLayout()->documentSize().height())));
    }

    // Exactly one message, and it must give "too tall" as the reason.
    void verifyRefusedAsTooTall() {
        const QStringList messages = platform().messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("too tall")),
                 qPrintable(messages.first()));
    }

private slots:
    void init() {
        s = std::make_unique<Session>();
        // show<> creates the editor and shows it. The box is looked up right after, so `rtf`
        // belongs to this window.
        editor = &s->screens().show<TextEditor>();
        rtf = child<QTextEdit>(editor, "rtf");
        QVERIFY2(rtf, "rtf missing");
        // Waits until the window is on screen, since mouse clicks and key presses sent before that
        // can be lost.
        QVERIFY(QTest::qWaitForWindowExposed(editor));
    }

    void cleanup() {
        // Destroys the session first, then delivers pending deferred deletes, so windows closed
        // during the test are really gone before the check that none is left.
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // ---- the window -------------------------------------------------------

    void aFirstReferenceCreatesItHiddenEmptyUntitledAndClean() {
        // Closing the shown editor takes it out of the screen set, so find<> returns null
        // afterwards.
        closeWindow(editor);
        QVERIFY(!s->screens().find<TextEditor>());
        // get<> creates a new editor on demand but does not show it.
        TextEditor& fresh = s->screens().get<TextEditor>();
        QVERIFY(!fresh.isVisible());
        QCOMPARE(fresh.objectName(), QStringLiteral("frmTxtEditor"));
        QCOMPARE(fresh.windowTitle(), kUntitled);
        QCOMPARE(child<QTextEdit>(&fresh, "rtf")->toPlainText(), QString());
        QVERIFY(!fresh.isModified());
        QCOMPARE(fresh.currentFileName(), QString());
        // Nothing typed: it closes without asking.
        fresh.showEditor();
        closeWindow(&fresh);
        QVERIFY(platform().shown.isEmpty());
        QVERIFY(!s->screens().find<TextEditor>());
    }

    void theToolbarHasItsButtonsInOrderEachWithAPicture() {
        auto* bar = child<QToolBar>(editor, "Toolbar1");
        QVERIFY2(bar, "Toolbar1 missing");
        // Docked at the top, under the menu bar.
        QCOMPARE(editor->toolBarArea(bar), Qt::TopToolBarArea);
        QStringList keys;
        // Separators are recorded as "|", so the order and the grouping of the buttons are checked
        // as one string.
        for (QAction* action : bar->actions()) {
            if (action->isSeparator()) {
                keys << QStringLiteral("|");
                continue;
            }
            auto* button = qobject_cast<QToolButton*>(bar->widgetForAction(action));
            QVERIFY(button);
            keys << button->objectName();
            // Each button must show a picture; on failure the message names the button.
            QVERIFY2(hasInk(button->icon()), qPrintable(button->objectName()));
            QCOMPARE(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
            // No tooltip; the accessible name below gives each button a name instead.
            QCOMPARE(button->toolTip(), QString());
            QVERIFY(!button->accessibleName().isEmpty());
        }
        QCOMPARE(keys.join(' '), QStringLiteral("tlbNew tlbOpen tlbSave | tlbCut tlbCopy tlbPaste "
                                                "| tlbPrint | tlbBold tlbItalic tlbUnderline | "
                                                "tlbFind"));
        // Across the top of the inner area, the box under it; the buttons
        // keep no tip however their actions change.
        const QRect barPlace(bar->mapTo(editor, QPoint(0, 0)), bar->size());
        const QRect boxPlace(rtf->mapTo(editor, QPoint(0, 0)), rtf->size());
        // geometry().bottom() is the menu bar's last row, so the toolbar starts one pixel below it
        // and spans the full width of the window.
        QCOMPARE(barPlace.top(), editor->menuBar()->geometry().bottom() + 1);
        QCOMPARE(barPlace.width(), editor->width());
        // The box sits under the toolbar and wholly inside the window.
        QVERIFY(boxPlace.top() > barPlace.bottom());
        QVERIFY(editor->rect().contains(boxPlace));
        // Copy is clicked and Cut triggered on an empty document, so both actions are run before
        // the Cut button's tip is read again.
        click("tlbCopy");
        trigger("mnuCut");
        QCOMPARE(child<QToolButton>(editor, "tlbCut")->toolTip(), QString());
    }

    // Our own pictures stand in when the desktop has no theme; each must show.
    void everyDrawnPictureHasInkAndDiffersFromTheOthers() {
        using icons::Kind;
        // All eleven toolbar pictures, in button order.
        const Kind kinds[] = {Kind::New,    Kind::Open,      Kind::Save,  Kind::Cut,
                              Kind::Copy,   Kind::Paste,     Kind::Print, Kind::Bold,
                              Kind::Italic, Kind::Underline, Kind::Find};
        QList<QImage> seen;
        for (Kind kind : kinds) {
            const QIcon icon = icons::Drawn(kind);
            QVERIFY(hasInk(icon));
            // Asked for at 32 × 32, each picture must come back at exactly that size.
            QCOMPARE(icon.pixmap(32, 32).size(), QSize(32, 32));
            const QImage image = icon.pixmap(16, 16).toImage();
            // Compared at 16 × 16 pixel for pixel, so no two buttons can look the same.
            QVERIFY2(!seen.contains(image), "two toolbar pictures are the same");
            seen << image;
        }
    }

    // Each row names a menu, an item in it, and the outcome. The outcome is a named case the test
    // checks directly, a background colour written as "#rrggbb", or a comma-separated list of
    // dialog kinds.
    void eachMenuItemRunsItsCommand_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("effect");
        QTest::newRow("new") << "mnuFile"
                             << "mnuNew"
                             << "emptied";
        // "ask,open": the save question for the modified document, then the Open dialog.
        QTest::newRow("open") << "mnuFile"
                              << "mnuOpen"
                              << "ask,open";
        QTest::newRow("save") << "mnuFile"
                              << "mnuSave"
                              << "written";
        QTest::newRow("save_as") << "mnuFile"
                                 << "mnuSaveAs"
                                 << "save";
        QTest::newRow("export_pdf") << "mnuFile"
                                    << "mnuExportPdf"
                                    << "save";
        QTest::newRow("exit") << "mnuFile"
                              << "mnuExit"
                              << "closed";
        QTest::newRow("cut") << "mnuEdit"
                             << "mnuCut"
                             << "cut";
        QTest::newRow("copy") << "mnuEdit"
                              << "mnuCopy"
                              << "copied";
        QTest::newRow("paste") << "mnuEdit"
                               << "mnuPaste"
                               << "pasted";
        QTest::newRow("undo") << "mnuEdit"
                              << "undoItem"
                              << "undone";
        QTest::newRow("find_next") << "mnuEdit"
                                   << "findNextItem"
                                   << "prompt";
        QTest::newRow("white") << "mnuView"
                               << "mnuWhiteBackground"
                               << "#ffffff";
        QTest::newRow("red") << "mnuView"
                             << "mnuRedBackground"
                             << "#ff0000";
        QTest::newRow("blue") << "mnuView"
                              << "mnuBlueBackground"
                              << "#0000ff";
        QTest::newRow("font_size") << "mnuFont"
                                   << "mnuFontSize"
                                   << "font";
        QTest::newRow("font_color") << "mnuFont"
                                    << "mnuFontColor"
                                    << "color";
    }

    // Each item chosen with the mouse from its open menu, in a titled
    // document "first" with "typed" added at its end and "fi" selected.
    void eachMenuItemRunsItsCommand() {
        QFETCH(QString, menu);
        QFETCH(QString, item);
        QFETCH(QString, effect);
        startTitled();
        makeModified();
        select(0, 2);
        // Text on the clipboard, for the Paste row.
        platform().setClipboardText(QStringLiteral("clip"));
        // No answers any save question, so New, Open and Exit go on without writing anything.
        platform().answers.enqueue(Answer::No);
        auto* owner = editor->menuBar()->findChild<QMenu*>(menu);
        QVERIFY2(owner, qPrintable(menu));
        auto* action = editor->findChild<QAction*>(item);
        // The action must exist and belong to this menu, so an item placed in the wrong menu fails
        // here.
        QVERIFY2(action && owner->actions().contains(action), qPrintable(item));
        // Opens the menu at the window's corner and clicks the centre of the item, choosing it as
        // the mouse would.
        owner->popup(editor->mapToGlobal(QPoint(0, 0)));
        QVERIFY(QTest::qWaitForWindowExposed(owner));
        QTest::mouseClick(owner, Qt::LeftButton, {}, owner->actionGeometry(action).center());

        // Exit shows only the save question. The window may be removed after the click returns, so
        // QTRY_VERIFY waits for that.
        if (effect == QLatin1String("closed")) {
            QCOMPARE(shownKinds(), QStringList{"ask"});
            QTRY_VERIFY(!s->screens().find<TextEditor>());
            return;
        }
        const QString text = rtf->toPlainText();
        if (effect == QLatin1String("emptied")) {
            QCOMPARE(text, QString());
            QCOMPARE(shownKinds(), QStringList{"ask"});
        } else if (effect == QLatin1String("written")) {
            // Both lines, each ended by "\r\n": "first\ntyped" becomes "first\r\ntyped\r\n".
            QCOMPARE(platform().files.value("/jobs/a.txt"), QByteArray("first\r\ntyped\r\n"));
        } else if (effect == QLatin1String("cut")) {
            // Removing the selected "fi" from "first\ntyped" leaves "rst\ntyped".
            QCOMPARE(text, QStringLiteral("rst\ntyped"));
            QCOMPARE(platform().clipboardText(), QStringLiteral("fi"));
        } else if (effect == QLatin1String("copied")) {
            QCOMPARE(platform().clipboardText(), QStringLiteral("fi"));
        } else if (effect == QLatin1String("pasted")) {
            // "clip" replaces the selected "fi".
            QCOMPARE(text, QStringLiteral("cliprst\ntyped"));
        } else if (effect == QLatin1String("undone")) {
            // Undo takes back the typing only. The text read from the file is not undoable.
            QCOMPARE(text, QStringLiteral("first\n"));
        } else if (effect.startsWith(QLatin1Char('#'))) {
            // A background item sets the box's Base palette colour.
            QCOMPARE(rtf->palette().color(QPalette::Base), QColor(effect));
        } else {
            // Every other row names the dialogs it shows, for example "save" for Save As and
            // Export PDF, "prompt" for Find Next, "font" and "color".
            QCOMPARE(shownKinds(), effect.split(QLatin1Char(',')));
        }
    }

    void theMenuBarHasItsFourMenus() {
        QStringList titles;
        for (QAction* action : editor->menuBar()->actions())
            titles << action->menu()->objectName() + '=' + action->text();
        QCOMPARE(titles,
                 (QStringList{"mnuFile=&File", "mnuEdit=&Edit", "mnuView=&View", "mnuFont=&Font"}));
    }

    // ---- documents and files ----------------------------------------------

    void textChangesMarkModifiedInEitherTitleState_data() {
        QTest::addColumn<bool>("titled");
        QTest::newRow("untitled") << false;
        QTest::newRow("titled") << true;
    }

    void textChangesMarkModifiedInEitherTitleState() {
        QFETCH(bool, titled);
        // The untitled row starts from the empty document shown by init.
        if (titled)
            startTitled();
        const QString title = editor->windowTitle();
        const QString file = editor->currentFileName();
        QTest::keyClicks(rtf, QStringLiteral("x"));
        QVERIFY(editor->isModified());
        // Typing sets the modified flag only; the caption and the file name stay as they were.
        QCOMPARE(editor->windowTitle(), title);
        QCOMPARE(editor->currentFileName(), file);
    }

    // `answers` are the replies to the save question. An empty `savedTo` means no Save As dialog
    // is expected. The last row shows that a titled document answered Yes still goes through Save
    // As.
    void newCompletes_data() {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<QString>("savedTo");
        QTest::newRow("clean_titled_no_prompt") << true << false << QList<Answer>{} << QString();
        QTest::newRow("modified_answered_no")
            << true << true << QList<Answer>{Answer::No} << QString();
        // Yes on an untitled document needs a file name, so the Save As dialog takes
        // /jobs/new.txt.
        QTest::newRow("modified_untitled_answered_yes")
            << false << true << QList<Answer>{Answer::Yes} << "/jobs/new.txt";
        QTest::newRow("modified_titled_answered_yes_still_asks_where")
            << true << true << QList<Answer>{Answer::Yes} << "/jobs/other.txt";
    }

    void newCompletes() {
        QFETCH(bool, titled);
        QFETCH(bool, modified);
        QFETCH(QList<Answer>, answers);
        QFETCH(QString, savedTo);
        if (titled)
            startTitled();
        if (modified)
            makeModified();
        const QString before = rtf->toPlainText();
        const QString oldFile = editor->currentFileName();
        for (Answer a : answers)
            platform().answers.enqueue(a);
        if (!savedTo.isEmpty())
            platform().fileNames.enqueue(savedTo);

        trigger("mnuNew");

        // Every queued answer was used.
        QCOMPARE(platform().answers.size(), 0);
        // One save question for each answer queued, and none for a clean document.
        QCOMPARE(shownKinds().count("ask"), answers.size());
        if (!savedTo.isEmpty()) {
            QCOMPARE(shownKinds(), (QStringList{"ask", "save"}));
            // The Save As dialog opens preset to the current file: empty when untitled,
            // /jobs/a.txt when titled.
            QCOMPARE(platform().lastSavePreset, oldFile);
            // The box text with each "\n" made "\r\n", plus a final "\r\n".
            QCOMPARE(platform().files.value(savedTo),
                     before.toUtf8().replace("\n", "\r\n") + "\r\n");
        }
        // Whatever path New took, it ends with an empty, clean, untitled document.
        QCOMPARE(rtf->toPlainText(), QString());
        QVERIFY(!editor->isModified());
        QCOMPARE(editor->currentFileName(), QString());
        QCOMPARE(editor->windowTitle(), kUntitled);
    }

    // The question after New ends with "?", while Open and Exit ask without it.
    void thePromptsAndTheirCancel_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("new") << "mnuNew"
                             << "Do you want to save the current document?";
        QTest::newRow("open") << "mnuOpen"
                              << "Do you want to save the current document";
        QTest::newRow("exit") << "mnuExit"
                              << "Do you want to save the current document";
    }

    // Cancel stops the command: nothing of the document changes, the window stays.
    void thePromptsAndTheirCancel() {
        QFETCH(QString, command);
        QFETCH(QString, prompt);
        startTitled();
        makeModified();
        platform().answers.enqueue(Answer::Cancel);
        // trigger takes a C string, so the name from the row is converted first.
        trigger(command.toLatin1().constData());
        // One dialog only: Cancel stops the command before any file dialog.
        QCOMPARE(platform().shown.size(), 1);
        QCOMPARE(platform().shown[0].kind, QStringLiteral("ask"));
        QCOMPARE(platform().shown[0].text, prompt);
        QCOMPARE(platform().shown[0].title, QStringLiteral("Editor"));
        QCOMPARE(platform().shown[0].icon, Platform::Icon::Warning);
        QCOMPARE(rtf->toPlainText(), QStringLiteral("first\ntyped"));
        QVERIFY(editor->isModified());
        QCOMPARE(editor->currentFileName(), QStringLiteral("/jobs/a.txt"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("/jobs/a.txt - Text Editor"));
        QVERIFY(editor->isVisible());
        QCOMPARE(s->screens().find<TextEditor>(), editor);
    }

    void openReadsTheFileAsPlainTextAndTitlesTheWindow() {
        openFile(QStringLiteral("/jobs/report.txt"), "line one\r\nline two\r\n");
        // The Open dialog offers text files first, then all files.
        QCOMPARE(platform().lastFilters, (QStringList{"Text Files (*.txt)", "All Files (*)"}));
        // Each "\r\n" in the file is read as "\n", including the last one.
        QCOMPARE(rtf->toPlainText(), QStringLiteral("line one\nline two\n"));
        QVERIFY(!editor->isModified());
        QCOMPARE(editor->windowTitle(), QStringLiteral("/jobs/report.txt - Text Editor"));
        // A clean document asks no save question, so the Open dialog is the only dialog.
        QVERIFY(platform().shown.size() == 1 && platform().shown[0].kind == "open");
    }

    void openAnsweredYes_data() {
        QTest::addColumn<bool>("titled");
        // An empty optional stands for the Save As dialog being cancelled.
        QTest::addColumn<std::optional<QString>>("saveAsAnswer");
        QTest::addColumn<QStringList>("dialogs");
        QTest::addColumn<bool>("opened");
        QTest::newRow("titled_writes_without_dialog")
            << true << std::optional<QString>() << QStringList{"ask", "open"} << true;
        QTest::newRow("untitled_goes_through_save_as")
            << false << std::optional<QString>("/jobs/saved.txt")
            << QStringList{"ask", "save", "open"} << true;
        QTest::newRow("untitled_save_as_cancelled_stops")
            << false << std::optional<QString>() << QStringList{"ask", "save"} << false;
    }

    void openAnsweredYes() {
        QFETCH(bool, titled);
        QFETCH(std::optional<QString>, saveAsAnswer);
        QFETCH(QStringList, dialogs);
        QFETCH(bool, opened);
        if (titled)
            startTitled();
        makeModified();
        const QString text = rtf->toPlainText();
        platform().answers.enqueue(Answer::Yes);
        if (!titled)
            platform().fileNames.enqueue(saveAsAnswer);
        platform().files.insert(QStringLiteral("/jobs/b.txt"), "other\r\n");
        platform().fileNames.enqueue(QStringLiteral("/jobs/b.txt"));

        trigger("mnuOpen");

        QCOMPARE(shownKinds(), dialogs);
        // A titled document is written to its own file, and an untitled one to the Save As name.
        // Nothing is written when that dialog was cancelled.
        const QString writtenTo =
            titled ? QStringLiteral("/jobs/a.txt") : saveAsAnswer.value_or("");
        if (!writtenTo.isEmpty())
            QCOMPARE(platform().files.value(writtenTo),
                     text.toUtf8().replace("\n", "\r\n") + "\r\n");
        if (opened) {
            QCOMPARE(rtf->toPlainText(), QStringLiteral("other\n"));
            QCOMPARE(editor->windowTitle(), QStringLiteral("/jobs/b.txt - Text Editor"));
            QVERIFY(!editor->isModified());
        } else {
            QCOMPARE(rtf->toPlainText(), text);
            QCOMPARE(editor->windowTitle(), kUntitled);
            QVERIFY(editor->isModified());
        }
    }

    // The Open dialog cancelled: the same file stays, and Save writes to it.
    void cancellingTheOpenDialogKeepsTheFile() {
        startTitled();
        makeModified();
        platform().answers.enqueue(Answer::No);
        // The Open dialog is cancelled.
        platform().fileNames.enqueue(std::nullopt);
        trigger("mnuOpen");
        QCOMPARE(shownKinds(), (QStringList{"ask", "open"}));
        QCOMPARE(rtf->toPlainText(), QStringLiteral("first\ntyped"));
        QVERIFY(editor->isModified());
        QCOMPARE(editor->windowTitle(), QStringLiteral("/jobs/a.txt - Text Editor"));

        // Save still writes to /jobs/a.txt, with no dialog, so the cancelled Open did not drop the
        // file name.
        trigger("mnuSave");
        QCOMPARE(platform().files.value("/jobs/a.txt"), QByteArray("first\r\ntyped\r\n"));
        QVERIFY(!editor->isModified());
        QCOMPARE(editor->windowTitle(), QStringLiteral("/jobs/a.txt - Text Editor"));
        QCOMPARE(shownKinds(), (QStringList{"ask", "open"}));
    }

    // Under "Text Files" a name typed without an extension gets ".txt";
    // under "All Files" it is written as typed.
    void saveOnAnUntitledDocumentGoesThroughSaveAs_data() {
        // `filter` is the index of the filter the dialog reports as chosen: 0 for "Text Files", 1
        // for "All Files". An empty `written` goes with a cancelled dialog.
        QTest::addColumn<std::optional<QString>>("answer");
        QTest::addColumn<int>("filter");
        QTest::addColumn<QString>("written");
        QTest::newRow("text_files_add_the_extension")
            << std::optional<QString>("/jobs/report") << 0 << "/jobs/report.txt";
        QTest::newRow("text_files_keep_another_extension")
            << std::optional<QString>("/jobs/report.log") << 0 << "/jobs/report.log";
        QTest::newRow("all_files_keep_the_name_as_typed")
            << std::optional<QString>("/jobs/report") << 1 << "/jobs/report";
        QTest::newRow("cancelled") << std::optional<QString>() << 0 << QString();
    }

    void saveOnAnUntitledDocumentGoesThroughSaveAs() {
        QFETCH(std::optional<QString>, answer);
        QFETCH(int, filter);
        QFETCH(QString, written);
        makeModified();
        platform().fileNames.enqueue(answer);
        // The filter the scripted save dialog reports, which decides whether ".txt" is added.
        platform().saveFilters.enqueue(filter);
        click("tlbSave");
        QCOMPARE(shownKinds(), QStringList{"save"});
        // An untitled document gives the Save As dialog no preset name.
        QCOMPARE(platform().lastSavePreset, QString());
        QCOMPARE(platform().lastFilters, (QStringList{"Text Files (*.txt)", "All Files (*)"}));
        if (answer) {
            // Exactly one file is written, under the name with or without the added extension.
            QCOMPARE(platform().files.keys(), QStringList{written});
            // The untitled document held only "typed", written with its final "\r\n".
            QCOMPARE(platform().files.value(written), QByteArray("typed\r\n"));
            QCOMPARE(editor->currentFileName(), written);
            QCOMPARE(editor->windowTitle(), written + "- Text Editor");
            QVERIFY(!editor->isModified());
        } else {
            QVERIFY(platform().files.isEmpty());
            QCOMPARE(editor->windowTitle(), kUntitled);
            QCOMPARE(editor->currentFileName(), QString());
            QVERIFY(editor->isModified());
        }
    }

    void saveOnATitledDocumentWritesItsFileAndKeepsTheCaption() {
        startTitled();
        makeModified();
        trigger("mnuSave");
        // No dialog of any kind: a titled Save writes straight to its file.
        QVERIFY(platform().shown.isEmpty());
        QCOMPARE(platform().files.value("/jobs/a.txt"), QByteArray("first\r\ntyped\r\n"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("/jobs/a.txt - Text Editor"));
        QVERIFY(!editor->isModified());
    }

    // Captions differ in one space: after Open " - ", after Save As "- ".
    void saveAsMovesTheDocumentToTheNewFile() {
        startTitled();
        platform().fileNames.enqueue(QStringLiteral("/jobs/b.txt"));
        trigger("mnuSaveAs");
        // The dialog starts on the current file's name.
        QCOMPARE(platform().lastSavePreset, QStringLiteral("/jobs/a.txt"));
        QCOMPARE(editor->currentFileName(), QStringLiteral("/jobs/b.txt"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("/jobs/b.txt- Text Editor"));
        // The box held "first\n", so the final "\r\n" adds an empty line: "first\r\n\r\n".
        QCOMPARE(platform().files.value("/jobs/b.txt"), QByteArray("first\r\n\r\n"));
        QVERIFY(!editor->isModified());
    }

    // Every save writes the box text with "\r\n" line ends and adds one "\r\n" at the end. So an
    // empty document saves as "\r\n", and "abc\r\n" opened and saved again becomes "abc\r\n\r\n".
    // Text is saved as UTF-8, including a file that was read as Windows-1252.
    void theFileFormat_data() {
        QTest::addColumn<QByteArray>("opened"); // empty: a new document
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QByteArray>("saved");
        QTest::newRow("empty_document") << QByteArray() << "" << QByteArray("\r\n");
        QTest::newRow("abc") << QByteArray() << "abc" << QByteArray("abc\r\n");
        QTest::newRow("open_and_save_again_adds_a_line")
            << QByteArray("abc\r\n") << "" << QByteArray("abc\r\n\r\n");
        QTest::newRow("two_lines") << QByteArray() << "a\nb" << QByteArray("a\r\nb\r\n");
        QTest::newRow("non_ascii_and_no_break_space")
            << QByteArray() << QString::fromUtf8("caf\u00e9 \u20ac5\u00a0ml \u00bd")
            << QByteArray("caf\xc3\xa9 \xe2\x82\xac"
                          "5\xc2\xa0ml \xc2\xbd\r\n");
        QTest::newRow("windows_1252_file_saved_as_utf8") << QByteArray("caf\xe9 \x80"
                                                                       "5\xa0ml\r\n")
                                                         << ""
                                                         << QByteArray("caf\xc3\xa9 \xe2\x82\xac"
                                                                       "5\xc2\xa0ml\r\n\r\n");
    }

    void theFileFormat() {
        QFETCH(QByteArray, opened);
        QFETCH(QString, typed);
        QFETCH(QByteArray, saved);
        // An empty `opened` means no file is read, so the row starts from the new document.
        if (!opened.isEmpty())
            openFile(QStringLiteral("/jobs/in.txt"), opened);
        // Inserted directly rather than typed, so characters with no key on the keyboard can go
        // in.
        if (!typed.isEmpty())
            editor->insertAtCaret(typed);
        platform().fileNames.enqueue(QStringLiteral("/jobs/out.txt"));
        trigger("mnuSaveAs");
        QCOMPARE(platform().files.value("/jobs/out.txt"), saved);
    }

    void anEmptyFileOpensAsAnEmptyDocument() {
        editor->insertAtCaret(QStringLiteral("old"));
        // No answers the save question about "old".
        platform().answers.enqueue(Answer::No);
        openFile(QStringLiteral("/jobs/empty.txt"), QByteArray());
        // A file of zero bytes gives an empty box, not a lone empty line.
        QCOMPARE(rtf->toPlainText(), QString());
        QVERIFY(!editor->isModified());
    }

    void aWindows1252FileOpensWithItsCharacters() {
        openFile(QStringLiteral("/jobs/old.txt"), "Caf\xe9 \x80 \x93quoted\x94\r\n");
        // Bytes that are not valid UTF-8 are read as Windows-1252, so the euro sign and curly
        // quotes come through as characters.
        QCOMPARE(rtf->toPlainText(), QString::fromUtf8("Caf\u00e9 \u20ac \u201cquoted\u201d\n"));
    }

    // Markup in a file or a report shows as the characters it is.
    void anHtmlLookingFileOpensAsPlainText() {
        // Whatever format the caret had before, the opened text has none.
        editor->insertAtCaret(QStringLiteral("old"));
        // Bold and underline go on "old", and also onto the caret's format.
        rtf->selectAll();
        click("tlbBold");
        click("tlbUnderline");
        platform().answers.enqueue(Answer::No);
        openFile(QStringLiteral("/jobs/markup.txt"), "<b>x</b> &amp; <i>y</i>\r\n");
        QCOMPARE(rtf->toPlainText(), QStringLiteral("<b>x</b> &amp; <i>y</i>\n"));
        // All 23 characters of the markup line have normal weight and no underline, so nothing of
        // the old caret format reached them.
        for (int i = 0; i < 23; ++i) {
            QCOMPARE(formatAt(i).fontWeight(), int(QFont::Normal));
            QVERIFY(!formatAt(i).fontUnderline());
        }
        // The caret starts at the top, and undo cannot bring the old text back.
        QCOMPARE(rtf->textCursor().position(), 0);
        // Opening a file starts a new undo history.
        QVERIFY(!rtf->document()->isUndoAvailable());
        QTest::keyClicks(rtf, QStringLiteral("z"));
        // A character typed at the start gets no format from the text that was there before.
        QCOMPARE(formatAt(0).fontWeight(), int(QFont::Normal));
        QVERIFY(!rtf->currentCharFormat().fontUnderline());
        // The first undo takes away "z"; the second finds nothing more to undo.
        rtf->undo();
        QCOMPARE(rtf->toPlainText(), QStringLiteral("<b>x</b> &amp; <i>y</i>\n"));
        rtf->undo();
        QCOMPARE(rtf->toPlainText(), QStringLiteral("<b>x</b> &amp; <i>y</i>\n"));
    }

    void aFileThatCannotBeReadIsNamedWithTheReason() {
        startTitled();
        makeModified();
        platform().answers.enqueue(Answer::No);
        platform().fileNames.enqueue(QStringLiteral("/jobs/missing.txt"));
        trigger("mnuOpen");
        // No to the save question, the Open dialog, then one message about the read.
        QCOMPARE(shownKinds(), (QStringList{"ask", "open", "message"}));
        const auto& shown = platform().shown.last();
        QVERIFY2(shown.text.contains("/jobs/missing.txt"), qPrintable(shown.text));
        // /jobs/missing.txt was never put in the file store, so the read fails and the message
        // carries the reason.
        QVERIFY2(shown.text.contains("No such file or directory"), qPrintable(shown.text));
        QCOMPARE(shown.title, QStringLiteral("Editor"));
        QCOMPARE(rtf->toPlainText(), QStringLiteral("first\ntyped"));
        QVERIFY(editor->isModified());
        QCOMPARE(editor->currentFileName(), QStringLiteral("/jobs/a.txt"));
    }

    void aFailedWriteIsNamedAndChangesNothing_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("target");
        QTest::newRow("save") << "mnuSave"
                              << "/jobs/a.txt";
        QTest::newRow("save_as") << "mnuSaveAs"
                                 << "/jobs/full.txt";
    }

    void aFailedWriteIsNamedAndChangesNothing() {
        QFETCH(QString, command);
        QFETCH(QString, target);
        startTitled();
        makeModified();
        // Writes to this path fail on the scripted platform, with "No space left on device" as the
        // reason.
        platform().failingWrites << target;
        // Save As takes this name. Save does not use it and writes to the current file.
        platform().fileNames.enqueue(target);
        trigger(command.toLatin1().constData());
        const QStringList messages = platform().messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(target), qPrintable(messages[0]));
        QVERIFY2(messages[0].contains("No space left on device"), qPrintable(messages[0]));
        QCOMPARE(platform().shown.last().title, QStringLiteral("Editor"));
        // The old contents stay, so a failed write leaves the file as it was.
        QCOMPARE(platform().files.value("/jobs/a.txt"), QByteArray("first\r\n"));
        QVERIFY(editor->isModified());
        // The file name, the caption and the modified flag are all unchanged after the failure.
        QCOMPARE(editor->currentFileName(), QStringLiteral("/jobs/a.txt"));
        QCOMPARE(editor->windowTitle(), QStringLiteral("/jobs/a.txt - Text Editor"));
    }

    // On a real disk: a write that runs out of room half-way leaves the old
    // file byte for byte and no stray file beside it; the window stays open.
    void aWriteFailingHalfWayLeavesTheOldFileIntact() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("report.txt"));
        const QByteArray old("old report\r\n");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The old file is written byte for byte before the editor opens it.
            QCOMPARE(file.write(old), old.size());
        }

        DiskPlatform disk;
        // A separate Program on the disk platform. The session made by init is not used for this
        // part.
        Program program(disk);
        auto& window = program.screens().show<TextEditor>();
        disk.fileNames.enqueue(path);
        window.findChild<QAction*>(QStringLiteral("mnuOpen"))->trigger();
        QCOMPARE(window.currentFileName(), path);
        // 64 KiB of text, far more than the 4096 bytes allowed below, so the write stops part way
        // through.
        window.insertAtCaret(QString(64 * 1024, QLatin1Char('x')));

        // A file size limit stands in for a full disk.
        rlimit saved{};
        // The current limit is kept, so it can be restored after the close.
        QCOMPARE(getrlimit(RLIMIT_FSIZE, &saved), 0);
        rlimit small = saved;
        small.rlim_cur = 4096;
        // When a write passes RLIMIT_FSIZE the process gets SIGXFSZ, which would end it. Ignored,
        // the write fails with an error instead, which the editor must report.
        const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
        QCOMPARE(setrlimit(RLIMIT_FSIZE, &small), 0);
        disk.answers.enqueue(Answer::Yes);
        window.close(); // Closing answered Yes: the save fails, the window stays
        // Restored right after the close and before any check, so a failed check cannot leave the
        // limit or the signal setting in place.
        setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, oldHandler);

        QCOMPARE(readBytes(path), old);
        // Hidden files are listed too, so a temporary file left beside the report would show up
        // here.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"report.txt"});
        const QStringList messages = disk.messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].contains(path), qPrintable(messages[0]));
        QVERIFY(window.isVisible());
        QVERIFY(window.isModified());
        QCOMPARE(program.screens().find<TextEditor>(), &window);

        // With room again the same Save goes through.
        window.findChild<QAction*>(QStringLiteral("mnuSave"))->trigger();
        // "old report\r\n" is 12 bytes, read as "old report\n". With the 65536 x's and the final
        // "\r\n" the file is 12 + 65536 + 2 = 65550 bytes, wherever the caret put the x's.
        QCOMPARE(readBytes(path).size(), old.size() + 64 * 1024 + 2);
        QVERIFY(!window.isModified());
    }

    // `stays` means the window is still open afterwards. `written` names the file expected to hold
    // the saved text, and is empty when nothing may be written. `viaExit` uses the Exit item
    // instead of closing the window.
    void closing_data() {
        QTest::addColumn<bool>("titled");
        QTest::addColumn<bool>("modified");
        QTest::addColumn<QList<Answer>>("answers");
        QTest::addColumn<std::optional<QString>>("saveAs");
        QTest::addColumn<bool>("writeFails");
        QTest::addColumn<bool>("viaExit");
        QTest::addColumn<bool>("stays");
        QTest::addColumn<QString>("written");
        const std::optional<QString> none;
        const QList<Answer> no{};
        QTest::newRow("clean_closes")
            << true << false << no << none << false << false << false << QString();
        QTest::newRow("modified_no_closes_unsaved") << true << true << QList<Answer>{Answer::No}
                                                    << none << false << false << false << QString();
        QTest::newRow("modified_yes_titled_saves_and_closes")
            << true << true << QList<Answer>{Answer::Yes} << none << false << false << false
            << "/jobs/a.txt";
        QTest::newRow("modified_yes_untitled_save_as_closes")
            << false << true << QList<Answer>{Answer::Yes} << std::optional<QString>("/jobs/n.txt")
            << false << false << false << "/jobs/n.txt";
        QTest::newRow("modified_yes_untitled_save_as_cancelled_stays")
            << false << true << QList<Answer>{Answer::Yes} << none << false << false << true
            << QString();
        QTest::newRow("modified_yes_write_fails_stays")
            << true << true << QList<Answer>{Answer::Yes} << none << true << false << true
            << QString();
        QTest::newRow("modified_cancel_stays") << true << true << QList<Answer>{Answer::Cancel}
                                               << none << false << false << true << QString();
        QTest::newRow("exit_modified_no_closes") << true << true << QList<Answer>{Answer::No}
                                                 << none << false << true << false << QString();
        QTest::newRow("exit_modified_cancel_stays") << true << true << QList<Answer>{Answer::Cancel}
                                                    << none << false << true << true << QString();
    }

    void closing() {
        QFETCH(bool, titled);
        QFETCH(bool, modified);
        QFETCH(QList<Answer>, answers);
        QFETCH(std::optional<QString>, saveAs);
        QFETCH(bool, writeFails);
        QFETCH(bool, viaExit);
        QFETCH(bool, stays);
        QFETCH(QString, written);
        if (titled)
            startTitled();
        if (modified)
            makeModified();
        const QByteArray before = platform().files.value("/jobs/a.txt");
        for (Answer a : answers)
            platform().answers.enqueue(a);
        if (!titled)
            platform().fileNames.enqueue(saveAs);
        if (writeFails)
            platform().failingWrites << QStringLiteral("/jobs/a.txt");
        // A guarded pointer becomes null when the window is deleted, so the test can see whether
        // it was really destroyed.
        QPointer<TextEditor> window = editor;

        if (viaExit)
            trigger("mnuExit");
        else
            editor->close();
        // Delivers the deferred delete of a closed window before the checks.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

        // Exactly one save question per queued answer, and none for a clean document.
        QCOMPARE(shownKinds().count("ask"), answers.size());
        if (stays) {
            QVERIFY(window);
            QVERIFY(window->isVisible());
            QVERIFY(window->isModified());
            QCOMPARE(s->screens().find<TextEditor>(), window.data());
        } else {
            QVERIFY(window.isNull());
            QVERIFY(!s->screens().find<TextEditor>());
        }
        // The saved text differs because the titled document also holds the "first" line read from
        // its file.
        if (!written.isEmpty())
            QCOMPARE(platform().files.value(written),
                     QByteArray(titled ? "first\r\ntyped\r\n" : "typed\r\n"));
        else if (titled)
            QCOMPARE(platform().files.value("/jobs/a.txt"), before);
    }

    // A closed editor is gone with its document; the next one starts afresh.
    void theNextReferenceAfterClosingIsFresh() {
        editor->insertAtCaret(QStringLiteral("gone"));
        // No to the question about "gone", so it is discarded.
        platform().answers.enqueue(Answer::No);
        closeWindow(editor);
        // get<> makes a new editor, which must not carry the old text or state.
        TextEditor& next = s->screens().get<TextEditor>();
        QCOMPARE(child<QTextEdit>(&next, "rtf")->toPlainText(), QString());
        QVERIFY(!next.isModified());
        QCOMPARE(next.windowTitle(), kUntitled);
    }

    void insertAtCaretReplacesTheSelectionWithPlainText() {
        editor->insertAtCaret(QStringLiteral("one two three"));
        // On "one two three", select(4, 3) selects "two".
        select(4, 3);
        editor->insertAtCaret(QStringLiteral("<b>2</b>\n&amp;"));
        // The markup is inserted as plain characters; only the "\n" becomes a paragraph break.
        QCOMPARE(rtf->toPlainText(), QStringLiteral("one <b>2</b>\n&amp; three"));
        QCOMPARE(rtf->document()->blockCount(), 2);
        // "<b>2</b>\n&amp;" is 14 characters, so the caret ends at 4 + 14 = 18, right after them,
        // with nothing selected.
        QCOMPARE(rtf->textCursor().position(), 4 + 14);
        QVERIFY(!rtf->textCursor().hasSelection());
        QVERIFY(editor->isModified());
        // The "b" of the inserted tag is not bold, so the markup was not interpreted.
        QCOMPARE(formatAt(5).fontWeight(), int(QFont::Normal));
    }

    // ---- Print Report -----------------------------------------------------

    void printReportInsertsOneReportPerClick() {
        // The editor is closed first, so the click on Print Report must create it.
        closeWindow(editor);
        // Markup in a report value must reach the box as plain characters.
        s->record().infoCompany = ReportLine("Company Name - ", "<b>Acme</b> &amp; Sons");
        s->record().speedKmh = ReportLine("km/h - ", "12");
        const QString report = QString::fromStdString(BuildReport(s->record()));
        // Starting the program shows the main menu.
        s->program->start();
        auto* menu = s->screens().find<MainMenu>();
        QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
        auto* list = child<QListWidget>(menu, "List1");
        QVERIFY(list);
        const auto clickPrintReport = [&] {
            // Clicks the centre of the ninth item of List1, which these tests use as Print Report.
            QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                              list->visualItemRect(list->item(8)).center());
        };

        clickPrintReport();
        auto* shown = s->screens().find<TextEditor>();
        QVERIFY2(shown, "Print Report did not create the editor");
        QVERIFY(shown->isVisible());
        auto* box = child<QTextEdit>(shown, "rtf");
        // The box holds exactly the report built from the same record.
        QCOMPARE(box->toPlainText(), report);
        QVERIFY(box->toPlainText().contains("<b>Acme</b> &amp; Sons"));
        // Modified but still untitled: a report is an edit, not a file.
        QVERIFY(shown->isModified());
        QCOMPARE(shown->windowTitle(), kUntitled);

        clickPrintReport();
        // A second click reuses the same window and appends a second copy of the report.
        QCOMPARE(s->screens().find<TextEditor>(), shown);
        QCOMPARE(box->toPlainText(), report + report);
        // Building the report again gives the same text, so the click did not change the record.
        QCOMPARE(QString::fromStdString(BuildReport(s->record())), report);
    }

    void printReportKeepsASelection_data() {
        QTest::addColumn<bool>("selectAll");
        QTest::newRow("word_left_by_find") << false;
        QTest::newRow("select_all") << true;
    }

    // Print Report never replaces the selection: a word Find left selected,
    // or a document under Select All, stays, and the report follows it.
    void printReportKeepsASelection() {
        QFETCH(bool, selectAll);
        const QString document = QStringLiteral("Operator notes: tank rinsed.\nSigned off.");
        editor->insertAtCaret(document);
        if (selectAll) {
            rtf->selectAll();
        } else {
            // The answer to the Find prompt, which selects "rinsed".
            platform().promptAnswers.enqueue(QStringLiteral("rinsed"));
            click("tlbFind");
            QCOMPARE(rtf->textCursor().selectedText(), QStringLiteral("rinsed"));
        }
        // End of the selection, where the report must go.
        const int end = rtf->textCursor().selectionEnd();
        // Cleared here, so the modified flag at the end can only have been set by the report.
        rtf->document()->setModified(false);
        s->record().speedKmh = ReportLine("km/h - ", "12");
        const QString report = QString::fromStdString(BuildReport(s->record()));

        s->program->start();
        auto* menu = s->screens().find<MainMenu>();
        QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
        auto* list = child<QListWidget>(menu, "List1");
        QVERIFY(list);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(8)).center());
        QCOMPARE(s->screens().find<TextEditor>(), editor);
        // The report goes in after the selection and leaves the selected text in place.
        QCOMPARE(rtf->toPlainText(), document.left(end) + report + document.mid(end));
        QVERIFY(!rtf->textCursor().hasSelection());
        // The caret ends right after the report, with no selection.
        QCOMPARE(rtf->textCursor().position(), end + report.size());
        QVERIFY(editor->isModified());
    }

    // ---- editing ----------------------------------------------------------

    void theEditMenuFollowsSelectionAndClipboard_data() {
        QTest::addColumn<bool>("selected");
        QTest::addColumn<QString>("clipboard");
        QTest::newRow("nothing_selected_empty_clipboard") << false << "";
        QTest::newRow("nothing_selected_text_on_clipboard") << false << "abc";
        QTest::newRow("selection_empty_clipboard") << true << "";
        QTest::newRow("selection_and_clipboard") << true << "abc";
    }

    void theEditMenuFollowsSelectionAndClipboard() {
        QFETCH(bool, selected);
        QFETCH(QString, clipboard);
        editor->insertAtCaret(QStringLiteral("some text"));
        if (selected)
            select(0, 4);
        platform().setClipboardText(clipboard);
        auto* menu = editor->menuBar()->findChild<QMenu*>("mnuEdit");
        QVERIFY(menu);
        menu->popup(editor->mapToGlobal(QPoint(10, 10)));
        // Read while the Edit menu is open, when the items' state must match the selection and the
        // clipboard.
        const auto enabled = [&](const char* name) {
            return editor->findChild<QAction*>(name)->isEnabled();
        };
        // Cut and Copy are enabled only when text is selected; Paste only when the clipboard has
        // text.
        QCOMPARE(enabled("mnuCut"), selected);
        QCOMPARE(enabled("mnuCopy"), selected);
        QCOMPARE(enabled("mnuPaste"), !clipboard.isEmpty());
        menu->hide();
        // The toolbar buttons stay enabled in every case, unlike the menu items.
        for (const char* key : {"tlbCut", "tlbCopy", "tlbPaste"})
            QVERIFY2(child<QToolButton>(editor, key)->isEnabled(), key);
    }

    void toolbarCopyWithNothingSelectedLeavesAnEmptyClipboard() {
        editor->insertAtCaret(QStringLiteral("text"));
        platform().setClipboardText(QStringLiteral("old"));
        click("tlbCopy");
        // Copy with nothing selected replaces "old" with an empty clipboard.
        QCOMPARE(platform().clipboardText(), QString());
    }

    void toolbarPasteWithAnEmptyClipboardDeletesTheSelection() {
        editor->insertAtCaret(QStringLiteral("keep drop keep"));
        // On "keep drop keep", select(5, 5) selects "drop ", and an empty paste removes it.
        select(5, 5);
        platform().setClipboardText(QString());
        click("tlbPaste");
        QCOMPARE(rtf->toPlainText(), QStringLiteral("keep keep"));
    }

    void cutAndPasteMoveTextWithItsLineBreaks() {
        editor->insertAtCaret(QStringLiteral("ab\ncd\nef"));
        // On "ab\ncd\nef", select(1, 4) selects "b\ncd", across a line break.
        select(1, 4);
        click("tlbCut");
        QCOMPARE(platform().clipboardText(), QStringLiteral("b\ncd"));
        QCOMPARE(rtf->toPlainText(), QStringLiteral("a\nef"));
        rtf->moveCursor(QTextCursor::End);
        // A Windows line end on the clipboard is pasted as one line break, not two.
        platform().setClipboardText(QStringLiteral("x\r\ny"));
        trigger("mnuPaste");
        QCOMPARE(rtf->toPlainText(), QStringLiteral("a\nefx\ny"));
    }

    // Which commands set the modified flag on a document just read from its file. Copy, Find and
    // the backgrounds leave it clean.
    void whatMarksTheDocumentModified_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("modifies");
        QTest::newRow("cut") << "mnuCut" << true;
        QTest::newRow("paste") << "mnuPaste" << true;
        QTest::newRow("copy") << "mnuCopy" << false;
        QTest::newRow("find") << "tlbFind" << false;
        QTest::newRow("white_background") << "mnuWhiteBackground" << false;
        QTest::newRow("red_background") << "mnuRedBackground" << false;
        QTest::newRow("blue_background") << "mnuBlueBackground" << false;
    }

    void whatMarksTheDocumentModified() {
        QFETCH(QString, command);
        QFETCH(bool, modifies);
        openFile(QStringLiteral("/jobs/a.txt"), "some words\r\n");
        select(0, 4);
        // Ready for the Paste row.
        platform().setClipboardText(QStringLiteral("new"));
        // Ready for the Find row: "words" is in the document, so Find selects it.
        platform().promptAnswers.enqueue(QStringLiteral("words"));
        trigger(command.toLatin1().constData());
        QCOMPARE(editor->isModified(), modifies);
    }

    // The control's own keys carry plain text only, both ways.
    void keyboardCopyAndPasteCarryPlainTextOnly() {
        editor->insertAtCaret(QStringLiteral("plain"));
        rtf->selectAll();
        click("tlbBold");
        // Ctrl+C is the box's own key, not the Copy command.
        QTest::keyClick(rtf, Qt::Key_C, Qt::ControlModifier);
        const QMimeData* copied = QApplication::clipboard()->mimeData();
        QVERIFY(copied);
        // Only plain text is offered, though the text was bold.
        QCOMPARE(copied->formats(), QStringList{"text/plain"});
        QCOMPARE(copied->text(), QStringLiteral("plain"));

        // setMimeData gives the clipboard ownership of the object, so it is not deleted here.
        auto* html = new QMimeData;
        html->setHtml(QStringLiteral("<b>rich</b> <i>text</i>"));
        QApplication::clipboard()->setMimeData(html);
        rtf->moveCursor(QTextCursor::End);
        // The caret's format is reset, so any bold or italic after the paste could only have come
        // from the HTML.
        rtf->setCurrentCharFormat(QTextCharFormat());
        QTest::keyClick(rtf, Qt::Key_V, Qt::ControlModifier);
        // The HTML arrives as its text, "rich text", after "plain".
        QCOMPARE(rtf->toPlainText(), QStringLiteral("plainrich text"));
        // Position 6 is the "i" of "rich" and position 11 the "e" of "text": neither took the
        // HTML's bold or italic.
        QCOMPARE(formatAt(6).fontWeight(), int(QFont::Normal));
        QVERIFY(!formatAt(11).fontItalic());
        // Cleared so the next test starts with an empty system clipboard.
        QApplication::clipboard()->clear();
    }

    // The platform's Paste text when another program offered formatted text only.
    void theClipboardGivesFormattedTextAsPlainText() {
        QtPlatform qt;
        auto* html = new QMimeData;
        html->setHtml(QStringLiteral("<p><b>bold</b> &amp; <i>more</i></p>"));
        QApplication::clipboard()->setMimeData(html);
        // HTML is offered with no plain text, and the platform gives its text: tags dropped and
        // "&amp;" read as "&".
        QCOMPARE(qt.clipboardText(), QStringLiteral("bold & more"));
        qt.setClipboardText(QStringLiteral("plain"));
        // Setting text offers text/plain alone.
        QCOMPARE(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
        QCOMPARE(qt.clipboardText(), QStringLiteral("plain"));
        QApplication::clipboard()->clear();
        // An empty clipboard gives an empty string.
        QCOMPARE(qt.clipboardText(), QString());
    }

    // ---- find -------------------------------------------------------------

    void find_data() {
        QTest::addColumn<QString>("document");
        QTest::addColumn<QString>("answer"); // a null answer is Cancel
        QTest::addColumn<int>("start");      // -1: not found
        QTest::addColumn<int>("length");
        // "wind" begins at 10, after "Calm. The ". The search ignores case, so "WIND" finds this
        // one first, not the capital one at 23.
        const QString text = QStringLiteral("Calm. The wind is low; WIND later.");
        QTest::newRow("capitals_find_small_letters") << text << "WIND" << 10 << 4;
        QTest::newRow("small_letters_find_capitals") << text << "calm" << 0 << 4;
        QTest::newRow("absent") << text << "rain" << -1 << 0;
        // A cancelled prompt in a document leaves the caret at 0 with nothing selected.
        QTest::newRow("cancel_in_a_document_goes_to_the_start") << text << QString() << 0 << 0;
        QTest::newRow("cancel_in_an_empty_document") << "" << QString() << -1 << 0;
        // 40000 a's and a line break put "needle" at 40001; the answer's capital N still finds it.
        QTest::newRow("match_beyond_character_40000")
            << QString(40000, QLatin1Char('a')) + "\nneedle"
            << "Needle" << 40001 << 6;
    }

    void find() {
        QFETCH(QString, document);
        QFETCH(QString, answer);
        QFETCH(int, start);
        QFETCH(int, length);
        if (!document.isEmpty())
            editor->insertAtCaret(document);
        // A selection of one character at 2, so the test can see whether a miss leaves it in
        // place.
        select(2, 1);
        platform().shown.clear();
        // Two rounds with the same answer. A hit must land on the same place both times, so Find
        // does not carry on from the previous match.
        for (int round = 0; round < 2; ++round) {
            platform().promptAnswers.enqueue(answer);
            click("tlbFind");
            // A miss adds a message after each prompt, so the second prompt is at index 2. A hit
            // adds only the prompt, so it is at index 1.
            const auto& prompt = platform().shown.at(round * (start < 0 ? 2 : 1));
            QCOMPARE(prompt.kind, QStringLiteral("prompt"));
            QCOMPARE(prompt.text, QStringLiteral("Find what?"));
            QCOMPARE(prompt.title, QStringLiteral("Enter search String"));
            const QTextCursor cursor = rtf->textCursor();
            if (start < 0) {
                const auto& message = platform().shown.last();
                QCOMPARE(message.kind, QStringLiteral("message"));
                QCOMPARE(message.text, QStringLiteral("Search string not found"));
                QCOMPARE(message.title, QStringLiteral("Find Results"));
                QCOMPARE(message.icon, Platform::Icon::Information);
                // An empty document has no selection to keep.
                if (!document.isEmpty())
                    QCOMPARE(cursor.selectionStart(), 2); // the selection stays
            } else {
                QCOMPARE(platform().shown.size(), round + 1);
                QCOMPARE(cursor.selectionStart(), start);
                QCOMPARE(cursor.selectionEnd(), start + length);
            }
        }
    }

    // ---- formatting -------------------------------------------------------

    void attributesSwitchOnOnly_data() {
        QTest::addColumn<QString>("key");
        QTest::newRow("bold") << "tlbBold";
        QTest::newRow("italic") << "tlbItalic";
        QTest::newRow("underline") << "tlbUnderline";
    }

    void attributesSwitchOnOnly() {
        QFETCH(QString, key);
        const auto isOn = [&](const QTextCharFormat& f) {
            if (key == "tlbBold")
                return f.fontWeight() == QFont::Bold;
            if (key == "tlbItalic")
                return f.fontItalic();
            return f.fontUnderline();
        };
        editor->insertAtCaret(QStringLiteral("one two"));
        select(0, 3);
        click(key.toLatin1().constData());
        // The first click turns the attribute on for "one" and leaves "two" without it.
        QVERIFY(isOn(formatAt(0)) && isOn(formatAt(2)));
        QVERIFY(!isOn(formatAt(4)));
        // A second click leaves it on: the buttons only switch on, never off.
        click(key.toLatin1().constData());
        QVERIFY(isOn(formatAt(0)) && isOn(formatAt(2)));

        // With nothing selected, the text typed next gets it.
        rtf->moveCursor(QTextCursor::End);
        click(key.toLatin1().constData());
        // With no selection, the attribute goes to the caret, so the "x" typed at 7 gets it while
        // the existing text does not.
        QTest::keyClicks(rtf, QStringLiteral("x"));
        QVERIFY(isOn(formatAt(7)));
        QVERIFY(!isOn(formatAt(6)));
    }

    void theFontDialogStartsOnTheSelectionAndAppliesItsChoice() {
        editor->insertAtCaret(QStringLiteral("alpha beta"));
        select(0, 5);
        click("tlbItalic");
        click("tlbUnderline");
        // The font the scripted dialog returns: 17-point DejaVu Serif, bold, not italic.
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSizeF(17);
        chosen.setBold(true);
        chosen.setItalic(false);
        platform().fonts.enqueue(chosen);
        trigger("mnuFontSize");
        QCOMPARE(shownKinds(), QStringList{"font"});
        // The dialog opens on the selection's italic. Family and size come from the document's
        // default font, since the selection sets neither.
        QVERIFY(platform().lastInitialFont.italic());
        QCOMPARE(platform().lastInitialFont.family(), rtf->document()->defaultFont().family());
        QCOMPARE(platform().lastInitialFont.pointSizeF(),
                 rtf->document()->defaultFont().pointSizeF());
        const QTextCharFormat f = formatAt(2);
        QCOMPARE(f.fontFamilies().toStringList(), QStringList{"DejaVu Serif"});
        QCOMPARE(f.fontPointSize(), 17.0);
        QCOMPARE(f.fontWeight(), int(QFont::Bold));
        QVERIFY(!f.fontItalic());
        QVERIFY(f.fontUnderline()); // the dialog does not switch it off
        // "beta" was outside the selection; a point size of 0 means its format sets no size.
        QCOMPARE(formatAt(7).fontPointSize(), 0.0);

        // Cancel changes nothing.
        trigger("mnuFontSize");
        QCOMPARE(platform().lastInitialFont.pointSizeF(), 17.0);
        QCOMPARE(formatAt(2).fontPointSize(), 17.0);
    }

    void aMixedSelectionEndsTheFontCommandWithoutADialog_data() {
        QTest::addColumn<QString>("mix");
        QTest::newRow("bold") << "bold";
        QTest::newRow("italic") << "italic";
        QTest::newRow("size") << "size";
        QTest::newRow("family") << "family";
    }

    void aMixedSelectionEndsTheFontCommandWithoutADialog() {
        QFETCH(QString, mix);
        editor->insertAtCaret(QStringLiteral("alpha beta"));
        select(0, 3);
        QTextCharFormat f;
        if (mix == "bold")
            f.setFontWeight(QFont::Bold);
        else if (mix == "italic")
            f.setFontItalic(true);
        else if (mix == "size")
            f.setFontPointSize(30);
        else
            f.setFontFamilies(QStringList{"DejaVu Serif"});
        // mergeCurrentCharFormat applies the change to "alp" only.
        rtf->mergeCurrentCharFormat(f);
        // select(1, 5) spans changed and unchanged characters.
        select(1, 5);
        platform().fonts.enqueue(QFont(QStringLiteral("DejaVu Sans Mono")));
        trigger("mnuFontSize");
        // No dialog at all, and the queued font stays unused.
        QVERIFY(platform().shown.isEmpty());
        QCOMPARE(platform().fonts.size(), 1);
        // Within one format the dialog does open.
        select(0, 3);
        trigger("mnuFontSize");
        QCOMPARE(shownKinds(), QStringList{"font"});
    }

    // Underline differs inside this selection, but it is no part of the font.
    void underlineAloneDoesNotMakeASelectionMixed() {
        // Underline goes on "alp" only, so the selection below is mixed in underline alone.
        editor->insertAtCaret(QStringLiteral("alpha beta"));
        select(0, 3);
        click("tlbUnderline");
        select(1, 5);
        trigger("mnuFontSize");
        QCOMPARE(shownKinds(), QStringList{"font"});
    }

    void theColourDialogOpensOnTheLastColour() {
        editor->insertAtCaret(QStringLiteral("red text"));
        select(0, 3);
        platform().colors.enqueue(QColor(200, 10, 10));
        trigger("mnuFontColor");
        // The first colour dialog starts on black.
        QCOMPARE(platform().lastInitialColor, QColor(Qt::black));
        QCOMPARE(formatAt(1).foreground().color(), QColor(200, 10, 10));
        select(4, 4);
        // No colour: the dialog is cancelled.
        platform().colors.enqueue(std::nullopt);
        trigger("mnuFontColor");
        // The second dialog starts on the last colour chosen, not on the colour of the new
        // selection.
        QCOMPARE(platform().lastInitialColor, QColor(200, 10, 10));
        // The cancelled dialog leaves "text" as it was.
        QVERIFY(formatAt(5).foreground().color() != QColor(200, 10, 10));
    }

    void backgrounds_data() {
        QTest::addColumn<QString>("item");
        QTest::addColumn<int>("key");
        QTest::addColumn<QColor>("colour");
        // Each background also has a Ctrl+letter key: W for white, R for red, L for blue.
        QTest::newRow("white") << "mnuWhiteBackground" << int(Qt::Key_W) << QColor(255, 255, 255);
        QTest::newRow("red") << "mnuRedBackground" << int(Qt::Key_R) << QColor(255, 0, 0);
        QTest::newRow("blue") << "mnuBlueBackground" << int(Qt::Key_L) << QColor(0, 0, 255);
    }

    void backgrounds() {
        QFETCH(QString, item);
        QFETCH(int, key);
        QFETCH(QColor, colour);
        const QColor system = rtf->palette().color(QPalette::Base);
        // Before any command the box has the application's own base colour.
        QCOMPARE(system, QApplication::palette(rtf).color(QPalette::Base));
        trigger(item.toLatin1().constData());
        QCOMPARE(rtf->palette().color(QPalette::Base), colour);
        // A grab of the box shows the colour in the middle, so the colour is really painted.
        const QImage shot = rtf->viewport()->grab().toImage();
        QCOMPARE(QColor(shot.pixel(shot.width() / 2, shot.height() / 2)), colour);

        // The shortcut from the text box does the same.
        QPalette reset = rtf->palette();
        reset.setColor(QPalette::Base, system);
        rtf->setPalette(reset);
        editor->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(editor));
        rtf->setFocus();
        // Sent to the box, so the key is handled even while the box has the focus.
        QTest::keyClick(rtf, Qt::Key(key), Qt::ControlModifier);
        QCOMPARE(rtf->palette().color(QPalette::Base), colour);
        // The key typed no letter into the box.
        QCOMPARE(rtf->toPlainText(), QString());
    }

    void theToolbarReachesTheFileCommands() {
        platform().files.insert(QStringLiteral("/jobs/t.txt"), "from toolbar\r\n");
        platform().fileNames.enqueue(QStringLiteral("/jobs/t.txt"));
        click("tlbOpen");
        QCOMPARE(rtf->toPlainText(), QStringLiteral("from toolbar\n"));
        // The document is clean after Open, so New asks nothing.
        click("tlbNew");
        QCOMPARE(rtf->toPlainText(), QString());
        QCOMPARE(editor->windowTitle(), kUntitled);
    }

    // ---- resize and print -------------------------------------------------

    // The inner area is the window under its menu bar, the toolbar included.
    void theBoxFollowsTheWindowByTheResizeRule() {
        // The menu bar's height is taken from the inner height, so the sizes below are the area
        // under the menu bar.
        const int menuHeight = editor->menuBar()->height();
        const auto inner = [&] { return QSize(editor->width(), editor->height() - menuHeight); };
        const auto resizeInner = [&](int w, int h) {
            editor->resize(w, h + menuHeight);
            QCOMPARE(inner(), QSize(w, h));
        };
        const auto corner = [&] { return rtf->mapTo(editor, QPoint(0, -menuHeight)); };
        // At the first showing: 5580 x 4290 twips inside.
        QCOMPARE(inner(), QSize(372, 286));
        // 5580 × 4290 twips at 15 twips a pixel is 372 × 286 pixels. The box is the inner width
        // less 30 and the inner height less 133: 342 × 153.
        QCOMPARE(QRect(corner(), rtf->size()), QRect(8, 48, 342, 153));

        resizeInner(600, 500); // 9000 x 7500 twips
        // 600 − 30 = 570 and 500 − 133 = 367. The corner does not move.
        QCOMPARE(rtf->size(), QSize(570, 367));
        QCOMPARE(corner(), QPoint(8, 48));
        resizeInner(500, 120); // under 2000 twips high: nothing changes
        // 120 pixels is 1800 twips, under 2000, so the box keeps 570 × 367.
        QCOMPARE(rtf->size(), QSize(570, 367));
        resizeInner(450, 300);
        // 450 − 30 = 420 and 300 − 133 = 167.
        QCOMPARE(rtf->size(), QSize(420, 167));
        resizeInner(25, 400); // under 450 twips wide: the height follows only
        // 25 pixels is 375 twips, so the width stays 420 while the height becomes 400 − 133 = 267.
        QCOMPARE(rtf->size(), QSize(420, 267));
        QCOMPARE(corner(), QPoint(8, 48));
    }

    void printingPrintsEveryPageOfTheDocument() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        makeThreePages(*editor);

        // The scripted print writes the document to this PDF file.
        platform().printToPdf = pdf;
        // False cancels the print dialog.
        platform().printAnswers.enqueue(false);
        click("tlbPrint");
        QVERIFY(!QFile::exists(pdf)); // cancelled: nothing printed

        platform().printAnswers.enqueue(true);
        click("tlbPrint");
        // Both attempts showed the print dialog.
        QCOMPARE(shownKinds(), (QStringList{"print", "print"}));
        QVERIFY(QFile::exists(pdf));
        // The three page breaks give three pages.
        QCOMPARE(pdfPageCount(pdf), 3);
    }

    // Qt's printer dialog, answered as the operator would: no selection and
    // no page range offered, the PDF file chosen; Cancel prints nothing.
    void thePrinterDialogPrintsEveryPageToAPdfFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("dialog.pdf"));
        PrintDialogPlatform dialogs;
        Program program(dialogs);
        auto& window = program.screens().show<TextEditor>();
        makeThreePages(window);

        for (const bool accept : {false, true}) {
            bool answered = false;
            // The zero-time timer fires inside the dialog's own event loop, once it is the active
            // modal widget. If no print dialog is there, `answered` stays false and the check
            // below fails.
            QTimer::singleShot(0, [&] {
                auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
                if (!dialog)
                    return;
                answered = true;
                QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintSelection));
                QVERIFY(!dialog->testOption(QAbstractPrintDialog::PrintPageRange));
                QVERIFY(dialog->testOption(QAbstractPrintDialog::PrintToFile));
                // Qt's dialog names these children "printers" and "filename". If either is missing
                // the dialog is rejected, and the file check after the click fails.
                auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
                auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
                if (!accept || !printers || !file) {
                    dialog->reject();
                    return;
                }
                // The entry whose name contains "PDF" is chosen, so the print goes to the file set
                // next.
                printers->setCurrentIndex(
                    printers->findText(QStringLiteral("PDF"), Qt::MatchContains));
                file->setText(pdf);
                dialog->accept();
            });
            QTest::mouseClick(child<QToolButton>(&window, "tlbPrint"), Qt::LeftButton);
            QVERIFY2(answered, "no printer dialog appeared");
            // Nothing is written after Cancel, and the file exists after OK.
            QCOMPARE(QFile::exists(pdf), accept);
        }
        // The accepted round printed all three pages.
        QCOMPARE(pdfPageCount(pdf), 3);
    }

    // The report as shown, through the save dialog under "PDF Files" (a
    // name typed without an extension gets ".pdf"), read back from the disk.
    void exportPdfWritesTheDocumentToAPdfFile() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        DiskPlatform disk;
        Program program(disk);
        auto& window = program.screens().show<TextEditor>();
        // The report of an empty record is put in the box as text.
        const QString report = QString::fromStdString(BuildReport(JobRecord()));
        window.insertAtCaret(report);
        // A name without an extension; the export adds ".pdf".
        disk.fileNames.enqueue(dir.filePath(QStringLiteral("report")));
        window.findChild<QAction*>(QStringLiteral("mnuExportPdf"))->trigger();

        // The save dialog is offered only PDF files.
        QCOMPARE(disk.lastFilters.value(0), QStringLiteral("PDF Files (*.pdf)"));
        QVERIFY(disk.messageTexts().isEmpty());
        const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
        // A PDF file starts with "%PDF".
        QVERIFY2(readBytes(pdf).startsWith("%PDF"), qPrintable(pdf));
        QVERIFY(window.isModified()); // an export is not a save
        const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
        // pdftotext is optional. Without it the test stops here, after the file checks have run.
        if (pdftotext.isEmpty())
            QSKIP("pdftotext is not installed: the PDF's text is not checked");
        QProcess reader;
        // "-" sends the text to standard output.
        reader.start(pdftotext, {pdf, QStringLiteral("-")});
        QVERIFY(reader.waitForFinished());
        const QString text = QString::fromUtf8(reader.readAllStandardOutput());
        // The report's first line, trimmed of blanks, must appear in the PDF's text.
        const QString firstLine = report.section(QLatin1Char('\n'), 0, 0).trimmed();
        QVERIFY2(text.contains(firstLine), qPrintable(text.left(200)));
    }

    void aFailedExportNamesTheFileAndTheReason() {
        editor->insertAtCaret(QStringLiteral("text"));
        // The write that fails is to the name with ".pdf" added, which is the file the export
        // really writes.
        platform().failingWrites << QStringLiteral("/jobs/report.pdf");
        platform().fileNames.enqueue(QStringLiteral("/jobs/report"));
        trigger("mnuExportPdf");
        const QStringList messages = platform().messageTexts();
        QCOMPARE(messages.size(), 1);
        // The message names the full path, extension included, followed by the reason.
        QVERIFY2(messages[0].startsWith(QStringLiteral("The file /jobs/report.pdf could not be "
                                                       "saved: ")),
                 qPrintable(messages[0]));
        QVERIFY(!platform().files.contains(QStringLiteral("/jobs/report.pdf")));
        // Cancelled: nothing is written and nothing said.
        platform().shown.clear();
        trigger("mnuExportPdf");
        QCOMPARE(shownKinds(), QStringList{"save"});
    }

    // ---- keys ---------------------------------------------------------------

    void eachKeyRunsItsCommand_data() {
        // Kept as an int and cast back to a StandardKey in the test.
        QTest::addColumn<int>("command"); // a QKeySequence::StandardKey
        QTest::addColumn<QString>("effect");
        QTest::newRow("new") << int(QKeySequence::New) << "emptied";
        QTest::newRow("open") << int(QKeySequence::Open) << "open";
        QTest::newRow("save") << int(QKeySequence::Save) << "written";
        QTest::newRow("save_as") << int(QKeySequence::SaveAs) << "save";
        QTest::newRow("print") << int(QKeySequence::Print) << "print";
        QTest::newRow("find") << int(QKeySequence::Find) << "prompt";
        QTest::newRow("find_next_without_an_answer") << int(QKeySequence::FindNext) << "prompt";
        QTest::newRow("undo") << int(QKeySequence::Undo) << "undone";
        QTest::newRow("redo") << int(QKeySequence::Redo) << "redone";
        QTest::newRow("select_all") << int(QKeySequence::SelectAll) << "all selected";
        QTest::newRow("bold") << int(QKeySequence::Bold) << "bold";
        QTest::newRow("italic") << int(QKeySequence::Italic) << "italic";
        QTest::newRow("underline") << int(QKeySequence::Underline) << "underline";
    }

    // Every key the platform binds to the command, pressed in the text box
    // of a titled, clean document "first" with "fi" selected. A key bound
    // twice in the window would run neither command.
    void eachKeyRunsItsCommand() {
        QFETCH(int, command);
        QFETCH(QString, effect);
        // Every key the platform binds to the command is tried, one after the other.
        const QList<QKeySequence> keys = keysOf(QKeySequence::StandardKey(command));
        QVERIFY2(!keys.isEmpty(), "no key for this command");
        editor->activateWindow();
        // The window must be active for its shortcuts to reach the box.
        QVERIFY(QTest::qWaitForWindowActive(editor));
        for (const QKeySequence& key : keys) {
            const QByteArray which = key.toString().toUtf8();
            // Cleared so that opening the file asks no save question.
            rtf->document()->setModified(false);
            openFile(QStringLiteral("/jobs/a.txt"), "first\r\n");
            const QString opened = rtf->toPlainText();
            if (effect == QLatin1String("undone") || effect == QLatin1String("redone")) {
                rtf->moveCursor(QTextCursor::End);
                // Undo and redo need an edit after the file was read.
                QTest::keyClicks(rtf, QStringLiteral("typed"));
            }
            // For redo, the typing is undone first, so there is something to redo.
            if (effect == QLatin1String("redone"))
                rtf->undo();
            select(0, 2);
            rtf->setFocus();
            platform().shown.clear();

            // The whole key sequence goes to the box, as the operator would type it.
            QTest::keySequence(rtf, key);

            QString expectedText = opened;
            QStringList expectedShown;
            if (effect == QLatin1String("emptied")) {
                expectedText.clear();
                QCOMPARE(editor->windowTitle(), kUntitled);
            } else if (effect == QLatin1String("written")) {
                // Save writes "first\n" plus the final "\r\n".
                QCOMPARE(platform().files.value("/jobs/a.txt"), QByteArray("first\r\n\r\n"));
            } else if (effect == QLatin1String("redone")) {
                expectedText += QStringLiteral("typed");
            } else if (effect == QLatin1String("all selected")) {
                QCOMPARE(rtf->textCursor().selectionStart(), 0);
                // characterCount includes the closing paragraph separator, so the last selectable
                // position is one less.
                QCOMPARE(rtf->textCursor().selectionEnd(), rtf->document()->characterCount() - 1);
            } else if (effect == QLatin1String("bold")) {
                QCOMPARE(formatAt(0).fontWeight(), int(QFont::Bold));
            } else if (effect == QLatin1String("italic")) {
                QVERIFY2(formatAt(0).fontItalic(), which.constData());
            } else if (effect == QLatin1String("underline")) {
                QVERIFY2(formatAt(0).fontUnderline(), which.constData());
            } else if (effect != QLatin1String("undone")) {
                expectedShown << effect;
            }
            // On failure the message names the key that was pressed.
            QVERIFY2(rtf->toPlainText() == expectedText, which.constData());
            QVERIFY2(shownKinds() == expectedShown, which.constData());
        }
    }

    // ---- undo and redo ----------------------------------------------------

    void undoAndRedoAreEnabledAsTheDocumentAllows() {
        auto* undo = editor->findChild<QAction*>(QStringLiteral("undoItem"));
        auto* redo = editor->findChild<QAction*>(QStringLiteral("redoItem"));
        QVERIFY(undo && redo);
        const auto expect = [&](bool undoable, bool redoable) {
            QCOMPARE(undo->isEnabled(), undoable);
            QCOMPARE(redo->isEnabled(), redoable);
        };
        expect(false, false);
        makeModified();
        // Typing makes undo possible and leaves nothing to redo.
        expect(true, false);
        trigger("undoItem");
        QCOMPARE(rtf->toPlainText(), QString());
        // After the undo there is something to redo and nothing left to undo.
        expect(false, true);
        trigger("redoItem");
        QCOMPARE(rtf->toPlainText(), QStringLiteral("typed"));
        expect(true, false);
        // A file read, and a new document, start with nothing to undo.
        rtf->document()->setModified(false);
        openFile(QStringLiteral("/jobs/a.txt"), "first\r\n");
        expect(false, false);
        makeModified();
        expect(true, false);
        // No to New's save question, so the typing is discarded.
        platform().answers.enqueue(Answer::No);
        trigger("mnuNew");
        QCOMPARE(rtf->toPlainText(), QString());
        expect(false, false);
    }

    // ---- find next --------------------------------------------------------

    // Where Qt's own search of the document (block by block, case-insensitive)
    // finds `answer` after `from`; an independent check of our search.
    QTextCursor qtFinds(const QString& answer, const QTextCursor& from) {
        // With no flags, QTextDocument::find ignores case and returns a null cursor when there is
        // no further match.
        return rtf->document()->find(answer, from);
    }

    void findNextGoesThroughEveryMatchAndRoundOnce() {
        // Three matches over two paragraphs, in three different cases: "Tank", "tank", "TANK".
        editor->insertAtCaret(QStringLiteral("Tank one\nthe second tank, then\nthird TANK"));
        QList<QTextCursor> matches;
        // Qt's own search collects the expected places, each one found from the end of the one
        // before.
        for (QTextCursor c = qtFinds("tank", QTextCursor(rtf->document())); !c.isNull();
             c = qtFinds("tank", c))
            matches << c;
        QCOMPARE(matches.size(), 3);
        const auto expectSelected = [&](const QTextCursor& match) {
            QCOMPARE(rtf->textCursor().selectionStart(), match.selectionStart());
            QCOMPARE(rtf->textCursor().selectionEnd(), match.selectionEnd());
        };
        platform().promptAnswers.enqueue(QStringLiteral("TANK"));
        click("tlbFind");
        expectSelected(matches[0]);
        trigger("findNextItem");
        expectSelected(matches[1]);
        trigger("findNextItem");
        expectSelected(matches[2]);
        // Only the first search asked, and no message yet.
        QCOMPARE(shownKinds(), QStringList{"prompt"}); // no message yet

        // No further match: round to the first one, and say so.
        trigger("findNextItem");
        expectSelected(matches[0]);
        QCOMPARE(shownKinds(), (QStringList{"prompt", "message"}));
        const auto& message = platform().shown.last();
        QCOMPARE(message.text, QStringLiteral("No further match: found again from the start."));
        QCOMPARE(message.title, QStringLiteral("Find Results"));
        QCOMPARE(message.icon, Platform::Icon::Information);
        // And on from there, without asking again.
        trigger("findNextItem");
        expectSelected(matches[1]);
        // No new dialog after the round: the count stays at the prompt and the one message.
        QCOMPARE(platform().shown.size(), 2);
    }

    void findNextWithoutAnAnswerIsFind() {
        editor->insertAtCaret(QStringLiteral("one two one"));
        platform().promptAnswers.enqueue(QStringLiteral("one"));
        trigger("findNextItem");
        QCOMPARE(shownKinds(), QStringList{"prompt"});
        QCOMPARE(platform().shown.first().text, QStringLiteral("Find what?"));
        // Find Next with no earlier answer asks, then selects the first "one" at 0 to 3.
        QCOMPARE(rtf->textCursor().selectionStart(), 0);
        QCOMPARE(rtf->textCursor().selectionEnd(), 3);
        trigger("findNextItem");
        // The next one starts at 8 in "one two one", and no second prompt is shown.
        QCOMPARE(rtf->textCursor().selectionStart(), 8);
        QCOMPARE(shownKinds(), QStringList{"prompt"});
    }

    void findNextWhenTheAnswerIsGoneSaysNotFound() {
        editor->insertAtCaret(QStringLiteral("one tank"));
        platform().promptAnswers.enqueue(QStringLiteral("tank"));
        click("tlbFind");
        // The text is replaced, so "tank", the earlier answer, is no longer in it.
        rtf->setPlainText(QStringLiteral("nothing of the kind"));
        select(2, 3);
        platform().shown.clear();
        trigger("findNextItem");
        QCOMPARE(platform().messageTexts(), QStringList{"Search string not found"});
        QCOMPARE(rtf->textCursor().selectionStart(), 2); // the selection stays
        QCOMPARE(rtf->textCursor().selectionEnd(), 5);
    }

    // Find and Find Next search the text in memory; each place found must be
    // the document's own over paragraphs, line breaks and pictures.
    void findLandsOnTheTextOverParagraphsAndBreaks_data() {
        QTest::addColumn<QString>("answer");
        QTest::newRow("in_the_second_paragraph") << "second";
        QTest::newRow("after_a_line_break") << "soft";
        QTest::newRow("after_a_picture") << "after";
        QTest::newRow("twice") << "word";
        QTest::newRow("in_every_paragraph_but_one") << "the";
    }

    void findLandsOnTheTextOverParagraphsAndBreaks() {
        QFETCH(QString, answer);
        // Built with a cursor so that the document holds paragraphs, a line separator inside one
        // paragraph, and an image before text.
        QTextCursor cursor(rtf->document());
        cursor.insertText(QStringLiteral("First paragraph"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("second line"));
        cursor.insertText(QString(QChar::LineSeparator));
        cursor.insertText(QStringLiteral("soft break, then a word"));
        cursor.insertBlock();
        QImage picture(8, 8, QImage::Format_ARGB32);
        picture.fill(Qt::red);
        cursor.insertImage(picture);
        cursor.insertText(QStringLiteral(" after the picture"));
        cursor.insertBlock();
        cursor.insertText(QStringLiteral("and the last WORD"));

        platform().promptAnswers.enqueue(answer);
        click("tlbFind");
        int found = 0;
        // Each place comes from Qt's search. Find selects the first, and Find Next each later one
        // in turn.
        for (QTextCursor match = qtFinds(answer, QTextCursor(rtf->document())); !match.isNull();
             match = qtFinds(answer, match)) {
            if (found++ > 0)
                trigger("findNextItem");
            QCOMPARE(rtf->textCursor().selectionStart(), match.selectionStart());
            QCOMPARE(rtf->textCursor().selectionEnd(), match.selectionEnd());
            QCOMPARE(rtf->textCursor().selectedText(), match.selectedText());
        }
        // At least one match, and no message, since no round to the start was needed.
        QVERIFY(found > 0);
        QCOMPARE(platform().messageTexts(), QStringList());
    }

    // ---- the real save dialog ---------------------------------------------

    void theSaveDialogWritesAndAsksAboutTheNameWithItsExtension_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("filter");
        // An empty name means no file is made in the folder beforehand.
        QTest::addColumn<QString>("existing"); // a file already in the folder
        QTest::addColumn<QString>("written");
        QTest::addColumn<bool>("askedToReplace");
        QTest::newRow("text_files_add_the_extension") << "report" << 0 << ""
                                                      << "report.txt" << false;
        QTest::newRow("text_files_keep_another_extension") << "report.log" << 0 << ""
                                                           << "report.log" << false;
        QTest::newRow("all_files_keep_the_name") << "report" << 1 << ""
                                                 << "report" << false;
        QTest::newRow("replacing_asks_for_the_name_with_the_extension")
            << "report" << 0 << "report.txt"
            << "report.txt" << true;
        QTest::newRow("all_files_do_not_ask_about_the_txt_file") << "report" << 1 << "report.txt"
                                                                 << "report" << false;
    }

    void theSaveDialogWritesAndAsksAboutTheNameWithItsExtension() {
        QFETCH(QString, typed);
        QFETCH(int, filter);
        QFETCH(QString, existing);
        QFETCH(QString, written);
        QFETCH(bool, askedToReplace);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        if (!existing.isEmpty()) {
            QFile file(dir.filePath(existing));
            QVERIFY(file.open(QIODevice::WriteOnly));
        }
        bool answered = false;
        QString replaceQuestion;
        QTimer replaceAnswer;
        // Polls every 10 ms for the question about replacing a file, records its text and answers
        // Yes. It stops once it has answered.
        connect(&replaceAnswer, &QTimer::timeout, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            replaceAnswer.stop();
            replaceQuestion = box->text();
            box->button(QMessageBox::Yes)->click();
        });
        // Runs inside the real save dialog's event loop. A failed QVERIFY2 here returns from the
        // lambda only, and `answered` stays false.
        QTimer::singleShot(0, this, [&] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY2(dialog, "no save dialog");
            answered = true;
            // The folder is set first, so the typed name is taken within the temporary folder.
            dialog->setDirectory(dir.path());
            if (filter > 0) {
                // Picked as the operator picks it, so the dialog says so.
                auto* types = dialog->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
                QVERIFY(types);
                types->setFocus();
                // Each Down key moves one filter down the list.
                for (int i = 0; i < filter; ++i)
                    QTest::keyClick(types, Qt::Key_Down);
                QCOMPARE(types->currentIndex(), filter);
            }
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
            QVERIFY(name);
            name->setText(typed);
            // Started before the accept, since the replace question can open inside it.
            replaceAnswer.start(10);
            static_cast<QDialog*>(dialog)->accept(); // as the Save button does
            // Rejected so the call below returns even when an earlier step failed.
            if (dialog->isVisible())
                dialog->reject(); // stays open only when something above failed
        });
        QtPlatform qt;
        // Qt's own dialog, with no preset name and the same two filters as the editor.
        const std::optional<QString> chosen = qt.saveFileName(
            editor, QString(),
            {QStringLiteral("Text Files (*.txt)"), QStringLiteral("All Files (*)")});
        QVERIFY(answered);
        // The path returned carries the name as written, with ".txt" added when Text Files was
        // chosen.
        QCOMPARE(chosen, std::optional<QString>(dir.filePath(written)));
        QCOMPARE(!replaceQuestion.isEmpty(), askedToReplace);
        if (askedToReplace)
            QVERIFY2(replaceQuestion.startsWith(written + QStringLiteral(" already exists")),
                     qPrintable(replaceQuestion));
    }

    void aLongReportPrintsOnSeveralPages() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString pdf = dir.filePath(QStringLiteral("long.pdf"));
        QString text;
        // 300 short lines, each its own paragraph.
        for (int i = 1; i <= 300; ++i)
            text += QStringLiteral("line %1\n").arg(i);
        editor->insertAtCaret(text);
        platform().printToPdf = pdf;
        platform().printAnswers.enqueue(true);
        click("tlbPrint");
        // Far more than the box shows: the lines out of view are printed too.
        QVERIFY2(pdfPageCount(pdf) >= 3, "300 lines printed on fewer than three pages");
    }

    // ---- paragraphs the layout can take -------------------------------------

    // The largest size the font dialog takes, for what is typed next.
    void chooseLargestSizeForTheCaret() {
        // 512 points, for what is typed next.
        platform().fonts.enqueue(QFont(QStringLiteral("DejaVu Sans"), 512));
        trigger("mnuFontSize");
    }

    // The narrowest box the resize rule leaves: 30 twips, 2 pixels, in a
    // window 32 pixels wide (a narrower one leaves the box as it was).
    void narrowTheWindow() {
        editor->resize(32, editor->height());
        // Lets the resize reach the box before its width is read.
        QCoreApplication::processEvents();
        QCOMPARE(rtf->width(), 2);
    }

    // Every paragraph is laid out, and none is anywhere near the height at
    // which the layout stops coming back.
    void verifyLaidOut() {
        QTextDocument* document = rtf->document();
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next())
            QVERIFY(document->documentLayout()->blockBoundingRect(block).height() < 4e6);
    }

    // A paragraph the editor lays out in a wide window can be too tall for
    // the narrower lines of a page, where the layout would not come back:
    // Export PDF and Print refuse it and say why, and the document stays.
    void aParagraphTooTallForAPageIsNeitherPrintedNorExported() {
        // A very wide box fits the long paragraph in fewer lines than a page can.
        editor->resize(1900, editor->height());
        QCoreApplication::processEvents();
        platform().fonts.enqueue(QFont(QStringLiteral("DejaVu Sans"), 64));
        trigger("mnuFontSize");
        // "ab " 120,000 times is 360,000 characters in one paragraph.
        const QString words = QStringLiteral("ab ").repeated(120000);
        editor->insertAtCaret(words);
        QVERIFY2(rtf->toPlainText().size() >= words.size() - 1,
                 "the paragraph did not go into the wide window");
        // The wide window took the paragraph with no message.
        QVERIFY(platform().messageTexts().isEmpty());

        platform().fileNames.enqueue(QStringLiteral("/jobs/tall.pdf"));
        trigger("mnuExportPdf");
        QStringList messages = platform().messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("The file /jobs/tall.pdf could not be "
                                                       "saved: a paragraph is too long")),
                 qPrintable(messages[0]));
        // Refused before any file is written.
        QVERIFY(!platform().files.contains(QStringLiteral("/jobs/tall.pdf")));

        platform().shown.clear();
        // The Print key sent to the window goes to the same refusal.
        QTest::keySequence(editor, QKeySequence::Print);
        messages = platform().messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages[0].startsWith(QStringLiteral("The document cannot be printed: a "
                                                       "paragraph is too long")),
                 qPrintable(messages[0]));
        // The print dialog never opens.
        QVERIFY(!shownKinds().contains(QStringLiteral("print")));
        // The document keeps its text.
        QVERIFY(rtf->toPlainText().size() >= words.size() - 1);
    }

    void theLargestFontInTheNarrowestBoxTakesAReportInOneStep() {
        narrowTheWindow();
        chooseLargestSizeForTheCaret();
        JobRecord record;
        record.infoCompany = "Green Acres Turf";
        record.infoNotes = "Boom checked, two nozzles replaced.";
        const QString report = QString::fromStdString(BuildReport(record));
        // The same insertion the main menu's Print Report makes.
        editor->insertAfterSelection(report);
        QCOMPARE(rtf->toPlainText(), report);
        QVERIFY(platform().messageTexts().isEmpty());
        // At 512 points in a 2-pixel box the report still goes in whole and lays out.
        verifyLaidOut();
    }

    void aParagraphTooTallForTheLayoutStaysOut_data() {
        QTest::addColumn<QString>("how");
        QTest::addColumn<QString>("notes");
        // Notes typed as one paragraph of 30,000 words: some 24 million
        // pixels of lines at 512 points in a narrow box.
        const QString words = QStringLiteral("ab ").repeated(30000);
        QTest::newRow("Print Report") << "report" << words;
        QTest::newRow("Paste command") << "paste" << words;
        QTest::newRow("Ctrl+V in the box") << "keys" << words;
        QTest::newRow("an input method's text") << "input method" << words;
        QTest::newRow("Font Size on a long paragraph") << "font" << words;
        // Numbers the line-breaking rules join into a few unbreakable runs,
        // which the layout still breaks at every blank: one word to a line,
        // 4.8 million pixels.
        QTest::newRow("Print Report of numbers")
            << "report" << QStringLiteral("1E+40 ").repeated(6000);
    }

    void aParagraphTooTallForTheLayoutStaysOut() {
        QFETCH(QString, how);
        QFETCH(QString, notes);
        narrowTheWindow();
        if (how == "font") {
            // First inserted at the document's small size, where it does lay out.
            editor->insertAtCaret(notes); // in the document's own small font
            verifyLaidOut();
        }
        const QString before = rtf->toPlainText();
        if (how == "font") {
            rtf->selectAll();
            platform().fonts.enqueue(QFont(QStringLiteral("DejaVu Sans"), 512));
            trigger("mnuFontSize");
        } else {
            chooseLargestSizeForTheCaret();
            if (how == "report") {
                JobRecord record;
                record.infoNotes = notes.toStdString();
                // The notes are built into a report and inserted as Print Report does.
                editor->insertAfterSelection(QString::fromStdString(BuildReport(record)));
            } else if (how == "paste") {
                platform().setClipboardText(notes);
                trigger("mnuPaste");
            } else if (how == "input method") {
                // The text arrives as an input method's commit, not through a key or the
                // clipboard.
                QInputMethodEvent commit;
                commit.setCommitString(notes);
                QApplication::sendEvent(rtf, &commit);
            } else {
                // Put straight on the system clipboard, for the box's own Ctrl+V.
                QApplication::clipboard()->setText(notes);
                QTest::keyClick(rtf, Qt::Key_V, Qt::ControlModifier);
            }
        }
        // The text is left exactly as it was, so nothing of the refused change got in.
        QCOMPARE(rtf->toPlainText(), before);
        const QStringList messages = platform().messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("too tall")),
                 qPrintable(messages.first()));
        // And what stays is still laid out.
        verifyLaidOut();
    }

    // Many short paragraphs pass no paragraph limit, but lines past 8.4
    // million pixels from the top stop the layout all the same. 10,400
    // paragraphs of a word at 512 points are 8.3 million.
    void aDocumentTooTallForTheLayoutStaysOut_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("insert") << "insert";
        QTest::newRow("Paste command") << "paste";
        QTest::newRow("Font Size on every paragraph") << "font";
    }

    void aDocumentTooTallForTheLayoutStaysOut() {
        QFETCH(QString, how);
        // 10,400 one-word paragraphs.
        const QString text = QStringLiteral("ab\n").repeated(10400);
        if (how == "font") {
            // At the small size the same text goes in without a message.
            editor->insertAtCaret(text); // in the document's own small font
            QVERIFY(platform().messageTexts().isEmpty());
            rtf->selectAll();
        }
        const QString before = rtf->toPlainText();
        if (how == "font") {
            platform().fonts.enqueue(QFont(QStringLiteral("DejaVu Sans"), 512));
            trigger("mnuFontSize");
        } else {
            chooseLargestSizeForTheCaret();
            if (how == "insert") {
                editor->insertAtCaret(text);
            } else {
                platform().setClipboardText(text);
                trigger("mnuPaste");
            }
        }
        // Refused whole: the document is what it was before.
        QCOMPARE(rtf->toPlainText(), before);
        verifyRefusedAsTooTall();
        verifyDocumentLaidOut();
    }

    // Report after report at the largest size, as a long random walk left
    // it: each goes in whole until one would take the document too far.
    void printReportAgainAndAgainStopsBeforeTheDocumentIsTooTall() {
        chooseLargestSizeForTheCaret();
        JobRecord record;
        // 2000 numbers, which the layout breaks one to a line.
        record.infoNotes = QStringLiteral("1E+40 ").repeated(2000).toStdString();
        const QString report = QString::fromStdString(BuildReport(record));
        int printed = 0;
        // Ten tries at most; the loop ends at the first message.
        while (platform().messageTexts().isEmpty() && printed < 10) {
            editor->insertAfterSelection(report);
            if (platform().messageTexts().isEmpty())
                ++printed;
            verifyDocumentLaidOut();
        }
        QVERIFY(printed >= 1);
        QVERIFY(printed < 10);
        // Exactly the copies that went in, and no part of the refused one.
        QCOMPARE(rtf->toPlainText(), report.repeated(printed));
        verifyRefusedAsTooTall();
    }

    // Undo and redo bring back text laid out in a wider box: in the
    // narrowest box, 3,480 paragraphs of three words at 512 points would be
    // 8.3 million pixels, one line each 5.5 million.
    void undoAndRedoBringTextBackLayable_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("Undo of a cut") << "undo";
        QTest::newRow("Ctrl+Z in the box") << "keys";
        QTest::newRow("Redo of an insert") << "redo";
    }

    void undoAndRedoBringTextBackLayable() {
        QFETCH(QString, how);
        // Laid out first in a box 4000 pixels wide.
        editor->resize(4000, editor->height());
        QCoreApplication::processEvents();
        chooseLargestSizeForTheCaret();
        // 3480 paragraphs of three words.
        const QString text = QStringLiteral("ab ab ab\n").repeated(3480);
        editor->insertAtCaret(text);
        QVERIFY(platform().messageTexts().isEmpty());
        if (how == "redo") {
            trigger("undoItem");
        } else {
            rtf->selectAll();
            trigger("mnuCut");
        }
        // Emptied both ways: the cut removes everything, and the redo case undoes the insert.
        QCOMPARE(rtf->toPlainText(), QString());
        narrowTheWindow();
        // The lines still follow the box's width here.
        QCOMPARE(rtf->lineWrapMode(), QTextEdit::WidgetWidth);
        if (how == "redo") {
            trigger("redoItem");
        } else if (how == "keys") {
            rtf->setFocus();
            QTest::keyClick(rtf, Qt::Key_Z, Qt::ControlModifier);
        } else {
            trigger("undoItem");
        }
        // Undo, Ctrl+Z and Redo each bring the whole text back.
        QCOMPARE(rtf->toPlainText(), text);
        // The lines keep a width they fit at; the box scrolls.
        QCOMPARE(rtf->lineWrapMode(), QTextEdit::FixedPixelWidth);
        QVERIFY(platform().messageTexts().isEmpty());
        // The text that came back is laid out.
        verifyDocumentLaidOut();
        editor->resize(4000, editor->height());
        QCoreApplication::processEvents();
        // Widened again, the lines follow the box once more.
        QCOMPARE(rtf->lineWrapMode(), QTextEdit::WidgetWidth);
    }

    void aFileTooLongToLayOutIsNotOpened() {
        narrowTheWindow();
        startTitled();
        // 590,000 lines of a word: 8.3 million pixels in the narrowest box.
        platform().files.insert(QStringLiteral("/jobs/many-lines.txt"),
                                QByteArray("ab\r\n").repeated(590000));
        platform().fileNames.enqueue(QStringLiteral("/jobs/many-lines.txt"));
        trigger("mnuOpen");
        // The refused file does not replace the open one: its name and text stay.
        QCOMPARE(editor->currentFileName(), QStringLiteral("/jobs/a.txt"));
        QCOMPARE(rtf->toPlainText(), QStringLiteral("first\n"));
        const QStringList messages = platform().messageTexts();
        QCOMPARE(messages.size(), 1);
        // The message names the file that was refused.
        QVERIFY2(messages.first().contains(QStringLiteral("many-lines.txt")),
                 qPrintable(messages.first()));
    }

    void aFileWithAParagraphTooLongToLayOutIsNotOpened() {
        narrowTheWindow();
        startTitled();
        // One line of thirty megabytes of words.
        platform().files.insert(QStringLiteral("/jobs/one-line.txt"),
                                QByteArray("ab ").repeated(10000000));
        platform().fileNames.enqueue(QStringLiteral("/jobs/one-line.txt"));
        trigger("mnuOpen");
        // Refused: the open document is unchanged.
        QCOMPARE(editor->currentFileName(), QStringLiteral("/jobs/a.txt"));
        QCOMPARE(rtf->toPlainText(), QStringLiteral("first\n"));
        const QStringList messages = platform().messageTexts();
        QCOMPARE(messages.size(), 1);
        QVERIFY2(messages.first().contains(QStringLiteral("one-line.txt")),
                 qPrintable(messages.first()));
    }

    void narrowingTheBoxKeepsLongParagraphsLayable() {
        editor->resize(1500, editor->height());
        QCoreApplication::processEvents();
        QTextCharFormat large;
        // 200 points on the caret's format, for the text inserted next.
        large.setFontPointSize(200);
        rtf->mergeCurrentCharFormat(large);
        // 15,000 words in one paragraph, which fits in the 1500-pixel box.
        editor->insertAtCaret(QStringLiteral("ab ").repeated(15000));
        QVERIFY(platform().messageTexts().isEmpty());
        QCOMPARE(rtf->lineWrapMode(), QTextEdit::WidgetWidth);
        narrowTheWindow();
        // The lines keep a width they can be laid out at; the box scrolls.
        QCOMPARE(rtf->lineWrapMode(), QTextEdit::FixedPixelWidth);
        // After narrowing, every paragraph is still laid out.
        verifyLaidOut();
        editor->resize(1500, editor->height());
        QCoreApplication::processEvents();
        QCOMPARE(rtf->lineWrapMode(), QTextEdit::WidgetWidth);
    }
};

// QTEST_MAIN creates the application object and runs every private slot as a test, with init and
// cleanup around each.
QTEST_MAIN(EditorTest)
#include "editor_test.moc"
