// The calibration rate and travel speed screens, and the speed handed from
// one to the other.
#include "app/main_menu.h"
#include "app/print_report.h"
#include "editor/text_editor.h"
#include "screens/rate_screen.h"
#include "screens/speed_screen.h"
#include "ui_support.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTextEdit>

using namespace zelk;
using namespace zelk::test;

namespace {

// Row of the main menu's List1 that opens the speed calculator. clickEntry uses it as a list row
// index, so it depends on the order of the menu's items.
constexpr int kSpeedEntry = 2;
// Row of List1 that opens the calibration rate screen. It is clicked both before and after a
// hand-off has created the screen.
constexpr int kRateEntry = 4;

// The names of the focus chain from `first` on, skipping what Tab skips.
QStringList tabOrder(QWidget* first, int count) {
    // Walks the focus chain the way Tab does, so expected orders can be written as plain name
    // lists. `first` itself is always recorded, even if Tab would skip it.
    QStringList order;
    QWidget* w = first;
    for (int i = 0; i < count; ++i) {
        order << w->objectName();
        // Steps past every widget without Qt::TabFocus or that is disabled. This is why a disabled
        // result field such as Text4 never shows up in an expected order.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
    }
    // With `count` one more than the number of tab stops, the last name repeats the first. That
    // shows the chain wraps back round.
    return order;
}

} // namespace

// Each test slot gets a fresh Session from init(). cleanup() checks that it leaves no top-level
// window behind, so no test sees another's screens or record.
class RateSpeedTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;

    // Starts the program and returns the main menu's list, or null when no MainMenu was opened.
    // Callers QVERIFY the result before clicking.
    QListWidget* startMenu() {
        s->program->start();
        auto* menu = s->screens().find<MainMenu>();
        // The list is looked up by object name. A renamed list gives null here instead of a crash.
        return menu ? child<QListWidget>(menu, "List1") : nullptr;
    }

    // Clicks the centre of the row's visual rectangle in the viewport, so selection goes through
    // the same mouse handling an operator's click would.
    static void clickEntry(QListWidget* list, int row) {
        QListWidgetItem* item = list->item(row);
        // A failed QVERIFY returns from this helper only, but the failure is still recorded for
        // the calling test.
        QVERIFY(item);
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
    }

    // Presses a named push button with a real mouse click. The failure message names the button
    // that could not be found.
    static void press(QWidget* screen, const char* button) {
        auto* b = child<QPushButton>(screen, button);
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Shows the speed screen and fills distance and time without pressing Calculate. The caller
    // decides when the hand-off happens.
    SpeedScreen& speedWith(const QString& distance, const QString& time) {
        auto& speed = s->screens().show<SpeedScreen>();
        typeInto(&speed, "Text1", distance);
        typeInto(&speed, "Text2", time);
        return speed;
    }

private slots:
    // A new Session per test means every screen, the record and the recorded platform messages
    // start empty.
    void init() { s = std::make_unique<Session>(); }

    // Runs after each test slot, whether or not it passed.
    void cleanup() {
        s.reset();
        // Windows scheduled with deleteLater are only destroyed once deferred deletes are
        // delivered. Without this flush the check below would still see them.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Any window still open here belongs to this test and would leak into the next one.
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void theRateScreenOpensEmptyWithItsCaptionsAndOrder() {
        auto& rate = s->screens().show<RateScreen>();
        QCOMPARE(rate.objectName(), QStringLiteral("Rate"));
        QCOMPARE(rate.windowTitle(), QStringLiteral("Calibration Rate - Metric"));
        QCOMPARE(child<QLabel>(&rate, "Label1")->text(), QStringLiteral("Calibration Rate "));
        QCOMPARE(child<QLabel>(&rate, "Label2")->text(),
                 QStringLiteral("l/min (From Nozzle Uniformity Screen)"));
        QCOMPARE(child<QLabel>(&rate, "Label3")->text(),
                 QStringLiteral("km/h (From Speed Calculator)"));
        QCOMPARE(child<QLabel>(&rate, "Label4")->text(),
                 QStringLiteral("Nozzle Spacing (In Centimeters)"));
        QCOMPARE(child<QLabel>(&rate, "Label5")->text(), QStringLiteral("L/ha"));
        QCOMPARE(child<QLineEdit>(&rate, "Text1")->toolTip(), QStringLiteral("Enter l/min"));
        QCOMPARE(child<QLineEdit>(&rate, "Text2")->toolTip(), QStringLiteral("Enter km/h"));
        QCOMPARE(child<QLineEdit>(&rate, "Text3")->toolTip(),
                 QStringLiteral("Enter Nozzle Spacing"));
        QCOMPARE(child<QPushButton>(&rate, "Command1")->text(), QStringLiteral("Calculate"));
        // The result field Text4 is checked along with the three inputs, so it must start empty
        // too.
        for (const char* name : {"Text1", "Text2", "Text3", "Text4"})
            QCOMPARE(textOf(&rate, name), QString());
        // Text4 is disabled, so the operator cannot type a rate and tabOrder skips it.
        QVERIFY(!child<QLineEdit>(&rate, "Text4")->isEnabled());
        // Focus opens on the spacing field, not on the first field in the window.
        QCOMPARE(rate.focusWidget(), child(&rate, "Text3"));
        // Five steps from Text3 run Command1, Text1, Text2 and wrap back to Text3. The disabled
        // Text4 never appears.
        QCOMPARE(tabOrder(child(&rate, "Text3"), 5),
                 (QStringList{"Text3", "Command1", "Text1", "Text2", "Text3"}));
    }

    void theSpeedScreenOpensEmptyWithItsCaptionsAndOrder() {
        auto& speed = s->screens().show<SpeedScreen>();
        QCOMPARE(speed.objectName(), QStringLiteral("speedCalc"));
        QCOMPARE(speed.windowTitle(), QStringLiteral("Speed Calculator - Metric"));
        QCOMPARE(child<QLabel>(&speed, "Label4")->text(),
                 QStringLiteral("Zelk Travel Speed Calculator"));
        QCOMPARE(child<QLabel>(&speed, "Label1")->text(), QStringLiteral("Distance (In Meters)"));
        QCOMPARE(child<QLabel>(&speed, "Label2")->text(), QStringLiteral("Time (In Seconds)"));
        QCOMPARE(child<QLabel>(&speed, "Label3")->text(), QStringLiteral("km/h"));
        // None of the speed screen's three fields carries a tooltip.
        for (const char* name : {"Text1", "Text2", "Text3"}) {
            QCOMPARE(textOf(&speed, name), QString());
            QCOMPARE(child<QLineEdit>(&speed, name)->toolTip(), QString());
        }
        // Text3 holds the computed km/h and is disabled, so it is not a tab stop.
        QVERIFY(!child<QLineEdit>(&speed, "Text3")->isEnabled());
        QCOMPARE(speed.focusWidget(), child(&speed, "Text1"));
        // Four steps from Text1 cover the three tab stops and return to Text1.
        QCOMPARE(tabOrder(child(&speed, "Text1"), 4),
                 (QStringList{"Text1", "Text2", "Command1", "Text1"}));
    }

    // The expected rates agree with flow × 60000 / (speed × spacing). For example 1.5×60000/(7×50)
    // = 257.142… is shown as 257.14, 1×60000/(8×50) = 150 and 1.01×60000/(6×50) = 202.
    void rateResults_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("rate");
        QTest::newRow("rate_1_5_7_50") << "1.5"
                                       << "7"
                                       << "50"
                                       << "257.14";
        QTest::newRow("rate_1_8_50") << "1"
                                     << "8"
                                     << "50"
                                     << "150";
        // Whole results appear without a decimal part: "202", not "202.00".
        QTest::newRow("rate_1_01_6_50") << "1.01"
                                        << "6"
                                        << "50"
                                        << "202";
    }

    void rateResults() {
        QFETCH(QString, flow);
        QFETCH(QString, speed);
        QFETCH(QString, spacing);
        QFETCH(QString, rate);
        auto& screen = s->screens().show<RateScreen>();
        typeInto(&screen, "Text1", flow);
        typeInto(&screen, "Text2", speed);
        typeInto(&screen, "Text3", spacing);
        press(&screen, "Command1");
        // A successful calculation raises no message box; every message the platform showed is
        // kept in `shown`.
        QVERIFY(s->platform.shown.isEmpty());
        QCOMPARE(textOf(&screen, "Text4"), rate);
    }

    // Keyboard only, in the screen's own focus order.
    void theRateScreenWorksFromTheKeyboard() {
        auto& rate = s->screens().show<RateScreen>();
        QVERIFY(QTest::qWaitForWindowActive(&rate));
        // Focus opens on Text3 (spacing), so "50" lands there.
        QTest::keyClicks(QApplication::focusWidget(), "50");
        // Two Tabs go from Text3 past Command1 to Text1, the flow field.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "1");
        // Text2 takes the speed; a third Tab from there wraps to Text3.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QTest::keyClicks(QApplication::focusWidget(), "8");
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        // A further Tab moves from Text3 to Command1, which the next check confirms.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), child(&rate, "Command1"));
        // Space activates the focused push button, so this runs the calculation without any mouse
        // input.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(textOf(&rate, "Text1"), QStringLiteral("1"));
        QCOMPARE(textOf(&rate, "Text2"), QStringLiteral("8"));
        QCOMPARE(textOf(&rate, "Text3"), QStringLiteral("50"));
        // 1 l/min at 8 km/h with 50 cm spacing gives 1×60000/(8×50) = 150.
        QCOMPARE(textOf(&rate, "Text4"), QStringLiteral("150"));
    }

    // Calculated before the rate screen was ever opened: it is created hidden
    // and the menu entry then shows it with the speed in its km/h field.
    void theSpeedWaitsInAHiddenRateScreen() {
        QListWidget* list = startMenu();
        QVERIFY(list);
        clickEntry(list, kSpeedEntry);
        auto* speed = s->screens().find<SpeedScreen>();
        QVERIFY2(speed && speed->isVisible(), "Speed Calculator did not open speedCalc");
        // Opening the speed calculator alone does not create a rate screen.
        QVERIFY(!s->screens().find<RateScreen>());
        typeInto(speed, "Text1", "100");
        typeInto(speed, "Text2", "27");
        press(speed, "Command1");
        // 100 m in 27 s is 100/27 × 3.6 = 13.333… km/h, shown as 13.33.
        QCOMPARE(textOf(speed, "Text3"), QStringLiteral("13.33"));

        // A QPointer becomes null if the screen is deleted. The comparison after the menu click
        // then proves the menu reuses this instance and does not build a new one.
        QPointer<RateScreen> rate = s->screens().find<RateScreen>();
        QVERIFY2(rate, "the hand-off did not create the rate screen");
        // The hand-off creates the rate screen without showing it.
        QVERIFY(!rate->isVisible());
        QCOMPARE(textOf(rate, "Text2"), QStringLiteral("13.33"));

        // Opening the rate entry must show the existing hidden screen with the handed-over speed
        // still in Text2.
        clickEntry(list, kRateEntry);
        QCOMPARE(s->screens().find<RateScreen>(), rate.data());
        QVERIFY(rate->isVisible());
        QCOMPARE(textOf(rate, "Text2"), QStringLiteral("13.33"));
        // Only the km/h field was filled by the hand-off; flow and spacing stay empty.
        QCOMPARE(textOf(rate, "Text1"), QString());
        QCOMPARE(textOf(rate, "Text3"), QString());
    }

    // An open rate screen gets the new speed at once, and its rate follows.
    void theSpeedReplacesTheKmhOfAnOpenRateScreen() {
        auto& rate = s->screens().show<RateScreen>();
        typeInto(&rate, "Text1", "1");
        typeInto(&rate, "Text2", "8");
        typeInto(&rate, "Text3", "50");
        press(&rate, "Command1");
        // This first rate gives a value for the hand-off to replace.
        QCOMPARE(textOf(&rate, "Text4"), QStringLiteral("150"));

        // 50 m in 15 s is 50/15 × 3.6 = 12 km/h.
        auto& speed = speedWith("50", "15");
        press(&speed, "Command1");
        // The open screen is updated in place; no second rate screen appears.
        QCOMPARE(s->screens().find<RateScreen>(), &rate);
        QCOMPARE(textOf(&rate, "Text2"), QStringLiteral("12"));
        QCOMPARE(textOf(&rate, "Text1"), QStringLiteral("1"));
        QCOMPARE(textOf(&rate, "Text3"), QStringLiteral("50"));
        // With flow and spacing kept, the rate is recalculated at the new speed: 1×60000/(12×50) =
        // 100.
        QCOMPARE(textOf(&rate, "Text4"), QStringLiteral("100")); // 1 l/min at 12 km/h
        QVERIFY(s->platform.shown.isEmpty());

        // A second hand-off: 30.5 m in 10 s is 3.05 × 3.6 = 10.98 km/h, replacing 12.
        typeInto(&speed, "Text2", "10");
        typeInto(&speed, "Text1", "30.5");
        press(&speed, "Command1");
        QCOMPARE(textOf(&rate, "Text2"), QStringLiteral("10.98"));
    }

    // Without a spacing the rate cannot follow the new speed: the old rate
    // goes, silently, rather than stand beside figures it does not belong to.
    void aHandOffWithoutSpacingEmptiesTheRate() {
        auto& rate = s->screens().show<RateScreen>();
        typeInto(&rate, "Text1", "1");
        typeInto(&rate, "Text2", "8");
        typeInto(&rate, "Text3", "50");
        press(&rate, "Command1");
        QCOMPARE(textOf(&rate, "Text4"), QStringLiteral("150"));
        // Emptying the spacing after a good calculation leaves the old result of 150 standing
        // until the hand-off.
        typeInto(&rate, "Text3", "");

        auto& speed = speedWith("50", "15");
        press(&speed, "Command1");
        QCOMPARE(textOf(&rate, "Text2"), QStringLiteral("12"));
        // The hand-off still writes the speed, but with no spacing the rate is emptied rather than
        // recalculated.
        QCOMPARE(textOf(&rate, "Text4"), QString());
        // The missing spacing raises no error message during a hand-off, unlike pressing
        // Calculate.
        QVERIFY(s->platform.shown.isEmpty());
    }

    // The hand-off creates the rate screen again, showing what it showed;
    // its load empties the group an earlier visit stored, and Print Report
    // still finds the lines on the hidden screen.
    void aHandOffToAClosedRateScreenEmptiesItsGroup() {
        auto* rate = &s->screens().show<RateScreen>();
        typeInto(rate, "Text1", "1");
        typeInto(rate, "Text2", "8");
        typeInto(rate, "Text3", "50");
        // Closing stores one text line per non-empty input into the job record. Each line carries
        // its label, the value with its unit and a trailing newline.
        closeWindow(rate);
        QCOMPARE(s->record().rateFlow, std::string("l/min per Nozzle - 1 l/min\n"));
        QCOMPARE(s->record().rateSpeed, std::string("km/h - 8 km/h\n"));
        QCOMPARE(s->record().rateSpacing, std::string("Nozzle Spacing - 50 Centimeters\n"));

        auto& speed = speedWith("50", "15");
        press(&speed, "Command1");
        // After closing, the hand-off creates a fresh hidden rate screen. The checks below show it
        // reloads the remembered flow and spacing around the new speed of 12.
        rate = s->screens().find<RateScreen>();
        QVERIFY(rate && !rate->isVisible());
        // Creating the screen empties the three stored lines, although the screen still shows
        // their values.
        QCOMPARE(s->record().rateFlow, std::string());
        QCOMPARE(s->record().rateSpeed, std::string());
        QCOMPARE(s->record().rateSpacing, std::string());
        QCOMPARE(textOf(rate, "Text1"), QStringLiteral("1"));
        QCOMPARE(textOf(rate, "Text2"), QStringLiteral("12"));
        QCOMPARE(textOf(rate, "Text3"), QStringLiteral("50"));

        // Services bundles the record, platform and screens that PrintReport works with.
        Services services{s->record(), s->platform, s->screens()};
        PrintReport(services);
        // The report text is read from the text editor's QTextEdit named "rtf", which PrintReport
        // is expected to have opened.
        const QString report =
            s->screens().find<TextEditor>()->findChild<QTextEdit*>("rtf")->toPlainText();
        // The report shows the hidden screen's current speed of 12, not the 8 the record held
        // before the reload.
        QVERIFY2(report.contains(QStringLiteral("km/h - 12 km/h")), qPrintable(report));
        QVERIFY2(report.contains(QStringLiteral("Nozzle Spacing - 50 Centimeters")),
                 qPrintable(report));
        QCOMPARE(s->record().rateSpeed, std::string()); // the record itself is unchanged
    }

    // Closing keeps the fields, the handed-over speed included, for the next
    // opening; the group holds exactly the non-empty entries, never the rate.
    void closingAndReopeningTheRateScreenShowsItsFields() {
        // The menu is started first so both visits to the rate screen go through the real menu
        // entry.
        QListWidget* list = startMenu();
        QVERIFY(list);
        auto& speed = speedWith("50", "15");
        // The hand-off at 12 km/h creates the rate screen hidden, before the menu shows it.
        press(&speed, "Command1");
        clickEntry(list, kRateEntry);
        auto* rate = s->screens().find<RateScreen>();
        QVERIFY(rate && rate->isVisible());
        typeInto(rate, "Text3", "50");
        closeWindow(rate);
        // Closing removes the screen; it is not merely hidden.
        QVERIFY(!s->screens().find<RateScreen>());
        // Flow was never entered, so no flow line is stored. The rate result is never stored at
        // all.
        QCOMPARE(s->record().rateFlow, std::string());
        QCOMPARE(s->record().rateSpeed, std::string("km/h - 12 km/h\n"));
        QCOMPARE(s->record().rateSpacing, std::string("Nozzle Spacing - 50 Centimeters\n"));

        // The second opening creates a new screen that reloads the kept fields, the handed-over
        // speed included.
        clickEntry(list, kRateEntry);
        rate = s->screens().find<RateScreen>();
        QVERIFY(rate && rate->isVisible());
        QCOMPARE(textOf(rate, "Text1"), QString());
        QCOMPARE(textOf(rate, "Text2"), QStringLiteral("12"));
        QCOMPARE(textOf(rate, "Text3"), QStringLiteral("50"));
        // The rate result is not carried over, although speed and spacing are.
        QCOMPARE(textOf(rate, "Text4"), QString());
        QCOMPARE(s->record().rateSpeed, std::string()); // the new load emptied it
        closeWindow(rate);
        // Closing again stores the reloaded values, restoring what the load emptied.
        QCOMPARE(s->record().rateSpeed, std::string("km/h - 12 km/h\n"));
        QCOMPARE(s->record().rateSpacing, std::string("Nozzle Spacing - 50 Centimeters\n"));
    }

    void closingTheSpeedScreenStoresItsLines() {
        auto* speed = &speedWith("50", "15");
        press(speed, "Command1");
        // The distance changes after the calculation, so the stored distance is "abc" while km/h
        // still comes from the earlier 50 m in 15 s.
        typeInto(speed, "Text1", "abc"); // stored as typed, with the older speed
        closeWindow(speed);
        QCOMPARE(s->record().speedDistance, std::string("Distance Traveled in Meters - abc\n"));
        QCOMPARE(s->record().speedTime, std::string("Time in Seconds - 15\n"));
        QCOMPARE(s->record().speedKmh, std::string("km/h - 12\n"));

        // Reopening with an empty time field makes the next close store no time line.
        speed = &speedWith("30", "");
        // Showing the screen empties all three stored lines until the next close.
        QCOMPARE(s->record().speedDistance, std::string());     // emptied by the new load
        QCOMPARE(textOf(speed, "Text3"), QStringLiteral("12")); // remembered
        closeWindow(speed);
        QCOMPARE(s->record().speedDistance, std::string("Distance Traveled in Meters - 30\n"));
        QCOMPARE(s->record().speedTime, std::string());
        // The km/h field keeps 12 across the reopening, so its line is stored again.
        QCOMPARE(s->record().speedKmh, std::string("km/h - 12\n"));
    }

    // Each correction brings up the next failing field, one message at a time.
    void onlyTheFirstFailingRateFieldIsReported() {
        auto& rate = s->screens().show<RateScreen>();
        // Prompts appear in field order; each one names what its field needs.
        const QStringList prompts = {"Please Enter L/ha", "Please Enter km/h",
                                     "Please Enter Nozzle Spacing"};
        const char* fields[] = {"Text1", "Text2", "Text3"};
        // On each pass only the first empty field is reported and focused. The test then fills it
        // with 5, so the next press moves on to the following field.
        for (int i = 0; i < 3; ++i) {
            // Clearing the recorded messages keeps each pass's check to the message of its own
            // press.
            s->platform.shown.clear();
            press(&rate, "Command1");
            QCOMPARE(s->platform.messageTexts(), QStringList{prompts[i]});
            QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
            QCOMPARE(s->platform.shown[0].icon, Platform::Icon::None);
            QCOMPARE(rate.focusWidget()->objectName(), QString::fromLatin1(fields[i]));
            typeInto(&rate, fields[i], "5");
        }
        s->platform.shown.clear();
        press(&rate, "Command1");
        QVERIFY(s->platform.shown.isEmpty());
        // With 5 in every field, 5×60000/(5×5) = 12000.
        QCOMPARE(textOf(&rate, "Text4"), QStringLiteral("12000"));
    }

    // An empty speed screen reports only the distance. After the distance is filled, only the time
    // is reported, each with focus moved to its field.
    void onlyTheFirstFailingSpeedFieldIsReported() {
        auto& speed = s->screens().show<SpeedScreen>();
        press(&speed, "Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{"Please Enter Distance"});
        QCOMPARE(speed.focusWidget()->objectName(), QStringLiteral("Text1"));
        typeInto(&speed, "Text1", "50");
        s->platform.shown.clear();
        press(&speed, "Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{"Enter Timd"});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(speed.focusWidget()->objectName(), QStringLiteral("Text2"));
        // A failed speed check creates no rate screen.
        QVERIFY(!s->screens().find<RateScreen>());
    }

    // Each row breaks one field: zero, letters, a value that is zero only once parsed, zero
    // written as "00", and 1E+40, which is beyond the range of a single-precision float.
    void aFailedRateCheckKeepsTheOldResult_data() {
        QTest::addColumn<QString>("flow");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("focus");
        QTest::newRow("flow_zero") << "0"
                                   << "8"
                                   << "50"
                                   << "Please Enter L/ha"
                                   << "Text1";
        QTest::newRow("speed_letters") << "1"
                                       << "abc"
                                       << "50"
                                       << "Please Enter km/h"
                                       << "Text2";
        QTest::newRow("speed_numerically_zero") << "1"
                                                << "0.0"
                                                << "50"
                                                << "Please Enter km/h"
                                                << "Text2";
        QTest::newRow("spacing_double_zero") << "1"
                                             << "8"
                                             << "00"
                                             << "Please Enter Nozzle Spacing"
                                             << "Text3";
        QTest::newRow("flow_beyond_single") << "1E+40"
                                            << "8"
                                            << "50"
                                            << "Please Enter L/ha"
                                            << "Text1";
    }

    void aFailedRateCheckKeepsTheOldResult() {
        QFETCH(QString, flow);
        QFETCH(QString, speed);
        QFETCH(QString, spacing);
        QFETCH(QString, prompt);
        QFETCH(QString, focus);
        auto& rate = s->screens().show<RateScreen>();
        typeInto(&rate, "Text1", "1");
        typeInto(&rate, "Text2", "8");
        typeInto(&rate, "Text3", "50");
        // A valid first calculation gives 150 for the failed one to leave untouched.
        press(&rate, "Command1");
        QCOMPARE(textOf(&rate, "Text4"), QStringLiteral("150"));

        typeInto(&rate, "Text1", flow);
        typeInto(&rate, "Text2", speed);
        typeInto(&rate, "Text3", spacing);
        // Focus is put on the button first. The focus found afterwards then shows where the failed
        // check moved it, not where the typing left it.
        child(&rate, "Command1")->setFocus();
        press(&rate, "Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{prompt});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(rate.focusWidget()->objectName(), focus);
        // The old result stays, and the entries stay exactly as typed; nothing is cleared or
        // corrected.
        QCOMPARE(textOf(&rate, "Text4"), QStringLiteral("150"));
        QCOMPARE(textOf(&rate, "Text1"), flow);
        QCOMPARE(textOf(&rate, "Text2"), speed);
        QCOMPARE(textOf(&rate, "Text3"), spacing);
    }

    // Zero, zero written as 0.0 and 00, an empty distance, and a distance of 1e308, which the row
    // name says makes the product overflow.
    void aFailedSpeedCheckKeepsTheOldResultAndHandsNothingOver_data() {
        QTest::addColumn<QString>("distance");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("focus");
        QTest::newRow("time_zero") << "50"
                                   << "0"
                                   << "Enter Timd"
                                   << "Text2";
        QTest::newRow("time_numerically_zero") << "50"
                                               << "0.0"
                                               << "Enter Timd"
                                               << "Text2";
        QTest::newRow("time_double_zero") << "50"
                                          << "00"
                                          << "Enter Timd"
                                          << "Text2";
        QTest::newRow("distance_empty") << ""
                                        << "15"
                                        << "Please Enter Distance"
                                        << "Text1";
        QTest::newRow("product_overflows") << "1e308"
                                           << "1"
                                           << "Please Enter Distance"
                                           << "Text1";
    }

    void aFailedSpeedCheckKeepsTheOldResultAndHandsNothingOver() {
        QFETCH(QString, distance);
        QFETCH(QString, time);
        QFETCH(QString, prompt);
        QFETCH(QString, focus);
        // A good first calculation shows 13.33 and creates the rate screen through the hand-off.
        auto& speed = speedWith("100", "27");
        press(&speed, "Command1");
        auto* rate = s->screens().find<RateScreen>();
        QVERIFY(rate);
        // Overwriting the rate's km/h field makes any later hand-off visible: a failed check must
        // leave this text alone.
        typeInto(rate, "Text2", QStringLiteral("typed over"));

        typeInto(&speed, "Text1", distance);
        typeInto(&speed, "Text2", time);
        // The button gets focus first so the focus check reflects the failed check's own move.
        child(&speed, "Command1")->setFocus();
        press(&speed, "Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{prompt});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(speed.focusWidget()->objectName(), focus);
        QCOMPARE(textOf(&speed, "Text3"), QStringLiteral("13.33"));
        QCOMPARE(textOf(rate, "Text2"), QStringLiteral("typed over"));
    }
};

// Creates the QApplication and runs every private slot, with init and cleanup around each one.
QTEST_MAIN(RateSpeedTest)
#include "rate_speed_test.moc"
