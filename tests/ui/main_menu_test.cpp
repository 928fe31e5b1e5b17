/*
 * Drives the real program's main menu through a Session in each test: clicks and keys on the List1
 * entries, the Help, About and License actions, and closing the last window. It checks which
 * screen opens, that an open screen is raised rather than duplicated, and that a closed screen's
 * fields come back. init starts the program and finds the menu and its list; cleanup destroys the
 * session and requires that no top-level window is left.
 */
#include "app/license_window.h"
#include "app/main_menu.h"
#include "editor/text_editor.h"
#include "screens/pressure_drop_screen.h"
#include "screens/speed_screen.h"
#include "ui_support.h"

#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <QTimer>

using namespace zelk;
using namespace zelk::test;

class MainMenuTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;
    // Set by init for each test and left pointing into the session destroyed in cleanup.
    MainMenu* menu = nullptr;
    QListWidget* list = nullptr;

    // The list takes mouse events on its viewport, so the click goes to the viewport at the centre
    // of the row's rectangle.
    void clickEntry(int row) {
        QListWidgetItem* item = list->item(row);
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

private slots:
    void init() {
        s = std::make_unique<Session>();
        s->program->start();
        menu = s->screens().find<MainMenu>();
        QVERIFY2(menu, "the main menu was not created");
        list = child<QListWidget>(menu, "List1");
        QVERIFY2(list, "List1 missing");
        QVERIFY(QTest::qWaitForWindowExposed(menu));
    }

    void cleanup() {
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // A window left over here means something outlived the session that made it.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void startsOnTheMenuAlone() {
        QCOMPARE(menu->objectName(), QStringLiteral("SprayMenu"));
        QCOMPARE(menu->windowTitle(), QStringLiteral("Menu - Metric"));
        QCOMPARE(s->screens().windows().size(), std::size_t(1));
        QCOMPARE(child<QLabel>(menu, "Label1")->text(),
                 QStringLiteral("Zelk Sprayer Calibration Tool"));
        QCOMPARE(child<QLabel>(menu, "Label2")->text(), QStringLiteral("Select Desired Function"));
        QCOMPARE(child<QLabel>(menu, "Label4")->text(), QStringLiteral("Metric Version"));
        QVERIFY(child(menu, "Image1"));
    }

    // Sorting off and single selection keep the row numbers the other tests use fixed: 2 for Speed
    // Calculator, 7 for Nozzle Pressure Drop, 8 for Print Report.
    void listsTheNineEntriesInOrder() {
        const QStringList expected = {
            "Enter Information",     "Nozzle Uniformity",    "Speed Calculator",
            "Area Calculator",       "Application Rate",     "Tank Mixing",
            "Select Correct Nozzle", "Nozzle Pressure Drop", "Print Report"};
        QStringList shown;
        for (int i = 0; i < list->count(); ++i)
            shown << list->item(i)->text();
        QCOMPARE(shown, expected);
        QVERIFY(!list->isSortingEnabled());
        QCOMPARE(list->selectionMode(), QAbstractItemView::SingleSelection);
    }

    void aSecondClickRaisesTheSameScreenWithItsFields() {
        clickEntry(7);
        auto* screen = s->screens().find<PressureDropScreen>();
        QVERIFY2(screen, "Nozzle Pressure Drop did not open pressdrop");
        QVERIFY(screen->isVisible());
        typeInto(screen, "Text1", "3");

        clickEntry(7);
        // The same pointer means the second click raised the existing window rather than creating
        // another one.
        QCOMPARE(s->screens().find<PressureDropScreen>(), screen);
        QCOMPARE(textOf(screen, "Text1"), QStringLiteral("3"));
        QVERIFY(list->item(7)->isSelected());
    }

    // The window is destroyed on closing (the QPointer turns null), yet "3" comes back, so the
    // field is kept outside the window.
    void closingAndReopeningShowsTheFieldsAgain() {
        clickEntry(7);
        QPointer<PressureDropScreen> first = s->screens().find<PressureDropScreen>();
        QVERIFY(first);
        typeInto(first, "Text1", "3");
        closeWindow(first);
        QVERIFY(first.isNull());
        QVERIFY(!s->screens().find<PressureDropScreen>());

        clickEntry(7);
        auto* second = s->screens().find<PressureDropScreen>();
        QVERIFY(second);
        QCOMPARE(textOf(second, "Text1"), QStringLiteral("3"));
    }

    // Down, Home and Up all land on row 0, Enter Information, whose window is FrmInfo. End lands
    // on row 8, Print Report, which opens the editor frmTxtEditor.
    void theFirstKeyPressChoosesFromNothing_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("window");
        QTest::newRow("down") << int(Qt::Key_Down) << 0 << "FrmInfo";
        QTest::newRow("home") << int(Qt::Key_Home) << 0 << "FrmInfo";
        QTest::newRow("up") << int(Qt::Key_Up) << 0 << "FrmInfo";
        QTest::newRow("end") << int(Qt::Key_End) << 8 << "frmTxtEditor";
    }

    // At start no entry is current or selected, so the first key lands on an
    // end of the list rather than next to an entry nobody chose.
    void theFirstKeyPressChoosesFromNothing() {
        QFETCH(int, key);
        QFETCH(int, row);
        QFETCH(QString, window);
        menu->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(menu));
        // Focus arrives through the window system after activation, so the check polls instead of
        // testing once.
        QTRY_VERIFY(list->hasFocus());
        QCOMPARE(list->currentRow(), -1);
        QVERIFY(list->selectedItems().isEmpty());
        QTest::keyClick(list, Qt::Key(key));
        QCOMPARE(list->currentRow(), row);
        QVERIFY(list->item(row)->isSelected());
        QWidget* opened = nullptr;
        // Matched by object name because the expected window's class differs from row to row.
        for (QWidget* w : s->screens().windows())
            if (w->objectName() == window)
                opened = w;
        QVERIFY2(opened && opened->isVisible(), qPrintable(window + " did not open"));
    }

    void theDownKeyOpensTheNextEntry() {
        list->setFocus();
        // Row 6 is made current before the key press, so Down moves to row 7 and must open Nozzle
        // Pressure Drop.
        list->setCurrentRow(6);
        QVERIFY(!s->screens().find<PressureDropScreen>());
        QTest::keyClick(list, Qt::Key_Down);
        QCOMPARE(list->currentRow(), 7);
        auto* screen = s->screens().find<PressureDropScreen>();
        QVERIFY2(screen, "moving down onto Nozzle Pressure Drop did not open it");
        QVERIFY(screen->isVisible());
    }

    void helpAndAboutShowTheirNotices() {
        auto* help = menu->menuBar()->findChild<QAction*>("Contact");
        auto* about = menu->menuBar()->findChild<QAction*>("Zelk");
        auto* license = menu->menuBar()->findChild<QAction*>("Licensetxt");
        QVERIFY(help && about && license);
        QCOMPARE(help->text(), QStringLiteral("Help"));
        QCOMPARE(about->text(), QStringLiteral("About"));
        QCOMPARE(license->text(), QStringLiteral("License"));
        // None of the three has a submenu; each runs on its own when triggered from the menu bar.
        QVERIFY(!help->menu() && !about->menu() && !license->menu());

        help->trigger();
        about->trigger();
        // Help and About each record one message with the platform, in the order they were
        // triggered.
        QCOMPARE(s->platform.shown.size(), 2);
        const auto& helpShown = s->platform.shown[0];
        QCOMPARE(helpShown.text,
                 QStringLiteral("Report Software Problems to: support@zelk.example"));
        QCOMPARE(helpShown.title, QStringLiteral("Program Information"));
        QCOMPARE(helpShown.icon, Platform::Icon::None);
        const auto& aboutShown = s->platform.shown[1];
        QVERIFY(aboutShown.text.contains("2026") && aboutShown.text.contains("Zelk"));
        QVERIFY(!aboutShown.text.contains('\n'));
        QCOMPARE(aboutShown.title, QStringLiteral("Program Information"));
        // The version from the build's project version.
        QVERIFY2(aboutShown.text.contains(QLatin1String(" " ZELK_EXPECTED_VERSION ",")),
                 qPrintable(aboutShown.text));
    }

    void enterRunsTheEntryUnderTheCursor_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("return") << int(Qt::Key_Return);
        QTest::newRow("enter") << int(Qt::Key_Enter);
    }

    // The cursor on "Speed Calculator" without selecting it (Ctrl+Down
    // moves only the cursor): Enter selects and opens it; Enter on an open
    // screen's entry keeps the one window.
    void enterRunsTheEntryUnderTheCursor() {
        QFETCH(int, key);
        // Enter from the keypad carries KeypadModifier, as a real keypad press does.
        const auto modifiers = key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier;
        list->setFocus();
        // NoUpdate moves the current row without selecting it, the state that Ctrl+Down leaves.
        list->setCurrentRow(2, QItemSelectionModel::NoUpdate);
        QVERIFY(!list->item(2)->isSelected());
        QVERIFY(!s->screens().find<SpeedScreen>());
        QTest::keyClick(list, Qt::Key(key), modifiers);
        auto* speed = s->screens().find<SpeedScreen>();
        QVERIFY2(speed && speed->isVisible(), "Enter did not open the speed screen");
        QVERIFY(list->item(2)->isSelected());
        typeInto(speed, "Text1", "50");
        // A second Enter while the screen is open must raise it, keeping the same window and the
        // typed 50.
        QTest::keyClick(list, Qt::Key(key), modifiers);
        QCOMPARE(s->screens().find<SpeedScreen>(), speed);
        QCOMPARE(textOf(speed, "Text1"), QStringLiteral("50"));
    }

    // As the window system delivers a double-click: press, release, then the
    // second press as a double-click, and its release.
    void doubleClick(const QPoint& at) {
        QWidget* viewport = list->viewport();
        QTest::mouseClick(viewport, Qt::LeftButton, {}, at);
        // The double-click event reports the left button held; the release that follows reports no
        // button held, as a real release does.
        QMouseEvent second(QEvent::MouseButtonDblClick, at, viewport->mapToGlobal(at),
                           Qt::LeftButton, Qt::LeftButton, {});
        QApplication::sendEvent(viewport, &second);
        QMouseEvent release(QEvent::MouseButtonRelease, at, viewport->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, {});
        QApplication::sendEvent(viewport, &release);
    }

    // A double-click is a click and then a second press: the entry runs
    // once, one window, and one report in the editor for Print Report.
    void aDoubleClickRunsTheEntryOnce() {
        QListWidgetItem* speedItem = list->item(2);
        const QPoint speedAt = list->visualItemRect(speedItem).center();
        doubleClick(speedAt);
        auto* speed = s->screens().find<SpeedScreen>();
        QVERIFY2(speed && speed->isVisible(), "a double-click did not open the speed screen");
        QCOMPARE(s->screens().windows().size(), std::size_t(2));

        const QPoint reportAt = list->visualItemRect(list->item(8)).center();
        doubleClick(reportAt);
        auto* editor = s->screens().find<TextEditor>();
        QVERIFY2(editor && editor->isVisible(), "a double-click did not print the report");
        auto* document = child<QTextEdit>(editor, "rtf");
        QVERIFY(document);
        const QString once = document->toPlainText();
        QVERIFY(!once.isEmpty());
        const QString firstLine = once.section('\n', 0, 0);
        // The report's first line appearing once shows the double-click printed a single report.
        QCOMPARE(once.count(firstLine), 1);
        // A single click afterwards prints it again, as the list always did.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, reportAt);
        // After the single click the editor holds two reports, so the first line now appears
        // twice.
        QCOMPARE(document->toPlainText().count(firstLine), 2);
    }

    void theLicenceWindowFollowsItsResizeRule() {
        menu->findChild<QAction*>("Licensetxt")->trigger();
        auto* window = s->screens().find<LicenseWindow>();
        QVERIFY(window && window->isVisible());
        QCOMPARE(window->windowTitle(), QStringLiteral("End User License"));
        auto* rtf = child<QPlainTextEdit>(window, "rtf");
        QVERIFY(rtf);
        QVERIFY2(rtf->toPlainText().size() > 5000, "the licence text is missing");
        // The text box starts 16 px from the left and 48 px from the top of the window.
        QCOMPARE(rtf->pos(), QPoint(16, 48));

        window->resize(600, 500);
        // The box follows the window, 30 px narrower and 100 px lower: 600x500 gives 570x400.
        QCOMPARE(rtf->size(), QSize(600 - 30, 500 - 100));
        // Under 1500 twips of height nothing changes, not even the width.
        window->resize(300, 90);
        QCOMPARE(rtf->size(), QSize(600 - 30, 500 - 100));
        window->resize(500, 400);
        QCOMPARE(rtf->size(), QSize(500 - 30, 400 - 100));
        // A width under 450 twips: the height follows, the width stays.
        window->resize(20, 300);
        QCOMPARE(rtf->size(), QSize(500 - 30, 300 - 100));

        // What the operator types is not kept for the next window.
        rtf->setPlainText("scribbled");
        closeWindow(window);
        menu->findChild<QAction*>("Licensetxt")->trigger();
        window = s->screens().find<LicenseWindow>();
        QVERIFY(window);
        // The reopened window shows licenseText() again, not "scribbled".
        QCOMPARE(child<QPlainTextEdit>(window, "rtf")->toPlainText(), LicenseWindow::licenseText());
    }

    void hiddenScreensDoNotKeepTheProgramAlive() {
        // get creates the screen without showing it, so the only visible window is the menu.
        s->screens().get<PressureDropScreen>(); // created hidden, as a hand-off would
        bool timedOut = false;
        // The menu is the timer's context, so the close runs only while the menu still exists, and
        // only once exec has started the event loop.
        QTimer::singleShot(0, menu, [this] { menu->close(); });
        QTimer::singleShot(5000, qApp, [&timedOut] {
            timedOut = true;
            // exit(1) makes exec return 1, so a hang shows up as a failed comparison instead of a
            // test that never ends.
            QCoreApplication::exit(1);
        });
        QCOMPARE(QApplication::exec(), 0);
        QVERIFY2(!timedOut, "the program kept running with only a hidden screen");
    }
};

QTEST_MAIN(MainMenuTest)
#include "main_menu_test.moc"
