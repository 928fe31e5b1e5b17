// Under a locale that writes the decimal comma (CTest runs this program with
// LC_ALL=de_DE.UTF-8): the texts the screens write by themselves read back
// as numbers, and a chart entry is checked once, when it is finished.
#include "screens/catch_test_screen.h"
#include "screens/nozzle_selection_screen.h"
#include "ui_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QTableWidget>

using namespace zelk;
using namespace zelk::test;

class DecimalCommaTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;

    // Shows the screen through the session and waits until it is exposed and then the active
    // window, so focus changes behave as they do for the operator. Returns null when either wait
    // times out, and each caller checks for that.
    template <class T> T* open() {
        T* screen = &s->screens().show<T>();
        if (!QTest::qWaitForWindowExposed(screen))
            return nullptr;
        screen->activateWindow();
        return QTest::qWaitForWindowActive(screen) ? screen : nullptr;
    }

    // Text of the third column of the chart table at `row`. The cell must exist, since item() is
    // used without a check.
    static QString pressure(QWidget* screen, int row) {
        return child<QTableWidget>(screen, "chartTable")->item(row, 2)->text();
    }

private slots:
    // Every check here needs the system locale to write the decimal comma, so the run stops at
    // once when it does not.
    void initTestCase() { QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(",")); }

    // A fresh session for each test, so no screen or message carries over from the test before.
    void init() { s = std::make_unique<Session>(); }

    void cleanup() {
        // The session goes first, then the deferred deletes are delivered, so every closed window
        // is really gone before the check that none is left.
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void theNozzleChartWorksWithItsOwnDefaults() {
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        // The defaults are written with the comma, so the screen formats them in the locale.
        QCOMPARE(textOf(screen, "densityEntry"), QStringLiteral("1,0"));
        QCOMPARE(textOf(screen, "lowestPressureEntry"), QStringLiteral("1,5"));
        QCOMPARE(textOf(screen, "highestPressureEntry"), QStringLiteral("5,0"));
        typeInto(screen, "Text1", "200");
        typeInto(screen, "Text2", "6");
        typeInto(screen, "Text3", "50");
        press(screen, "Command1");
        // No message: the texts the screen wrote itself were read back as numbers.
        QCOMPARE(s->platform.messageTexts(), QStringList());
        QCOMPARE(textOf(screen, "Text4(1)"), QStringLiteral("1,05"));
        QCOMPARE(pressure(screen, 2), QStringLiteral("4,69"));
        QCOMPARE(pressure(screen, 3), QStringLiteral("3,00"));
        QCOMPARE(captionOf(screen, "recommendation"),
                 QStringLiteral("Recommended: 025 (lilac) at 3,00 bar"));

        // A density typed with the comma, finished with Return.
        typeInto(screen, "densityEntry", "1,2");
        // The entry takes the focus first, so Return goes to it and finishes it.
        child(screen, "densityEntry")->setFocus();
        QTest::keyClick(child(screen, "densityEntry"), Qt::Key_Return);
        QCOMPARE(s->platform.messageTexts(), QStringList());
        QCOMPARE(pressure(screen, 3), QStringLiteral("3,60"));
        QCOMPARE(pressure(screen, 4), QStringLiteral("2,50"));
    }

    // One bad entry, one message: when the entry is left for another control
    // of the window, not when another window takes the focus, and not again
    // for the focus the message gives back.
    void aBadChartEntryGivesOneMessageWhenFinished() {
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        auto* density = child<QLineEdit>(screen, "densityEntry");
        density->setFocus();
        QTest::keyClicks(density, QStringLiteral("x"));

        // A second top-level window takes the focus away from the whole screen.
        QWidget other;
        other.setWindowTitle(QStringLiteral("Another window"));
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QCOMPARE(s->platform.messageTexts(), QStringList());
        other.close();
        screen->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(screen));
        // The focus comes back to the density entry itself, and still with no message.
        QCOMPARE(QApplication::focusWidget(), density);
        QCOMPARE(s->platform.messageTexts(), QStringList());

        // The highest pressure is wrong too; only the density is named.
        typeInto(screen, "highestPressureEntry", "y");
        // A tab move to another control of the same window finishes the density entry.
        child(screen, "lowestPressureEntry")->setFocus(Qt::TabFocusReason);
        QCOMPARE(s->platform.messageTexts(),
                 QStringList{"Liquid density (kg/L): enter a number above 0."});
        // After the message the focus is back on the faulty entry.
        QCOMPARE(QApplication::focusWidget(), density);

        typeInto(screen, "densityEntry", "0,9");
        typeInto(screen, "highestPressureEntry", "5,0");
        child(screen, "Text1")->setFocus(Qt::TabFocusReason);
        // Still one message: the corrected entries, left again, add none.
        QCOMPARE(s->platform.messageTexts().size(), 1);
    }

    void theWearCheckWorksWithItsDefaultLimit() {
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        typeInto(screen, "Text16", "10");
        typeInto(screen, "Text17(0)", "30");
        typeInto(screen, "Text17(1)", "2,5");
        // Their mean is 617,5 (2470 / 4), which is what Text13 must show.
        const QStringList nozzles = {"600", "605", "595", "670"};
        for (int i = 0; i < nozzles.size(); ++i)
            typeInto(screen, qPrintable(nozzleName(i + 1)), nozzles[i]);
        press(screen, "Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList());
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("617,5"));

        auto* sizes = child<QComboBox>(screen, "nozzleSize");
        // Choosing another size must raise no message and must fill in the wear line.
        sizes->setCurrentIndex(5);
        QCOMPARE(s->platform.messageTexts(), QStringList());
        QVERIFY2(!captionOf(screen, "wearSummary").isEmpty(), "no wear line");
    }
};

// Creates the application and runs each private slot as a test, with init and cleanup around it.
QTEST_MAIN(DecimalCommaTest)
#include "decimal_comma_test.moc"
