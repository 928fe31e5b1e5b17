// The nozzle uniformity screen: the catch test on screen, its marks, Reset,
// the flow handed to the rate screen, and the job record group.
#include "app/main_menu.h"
#include "screens/catch_chart_view.h"
#include "screens/catch_test_screen.h"
#include "screens/rate_screen.h"
#include "ui_support.h"

#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>

using namespace zelk;
using namespace zelk::test;

namespace {

// The 25 fields in the order Reset empties them.
const QStringList& allFields() {
    // The 18 nozzle fields come first, then the seven entry and result fields, 25 names in all.
    static const QStringList names = [] {
        QStringList list;
        for (int nozzle = 1; nozzle <= kNozzleCount; ++nozzle)
            list << nozzleName(nozzle);
        list << "Text13"
             << "Text14"
             << "Text15"
             << "Text16"
             << "Text17(0)"
             << "Text17(1)"
             << "Text18";
        return list;
    }();
    return names;
}

QByteArray fieldName(int nozzle) {
    // Latin-1 bytes, because the child lookups take the object name as a char pointer.
    return nozzleName(nozzle).toLatin1();
}

} // namespace

class NozzleTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;
    // Set in init() and set again whenever a test closes and reopens the screen.
    CatchTestScreen* screen = nullptr;

    void press(const char* button) {
        auto* b = child<QPushButton>(screen, button);
        QVERIFY2(b, button);
        // A real mouse click gives the button the focus, so the focus checks below show where a
        // refused entry moves it.
        QTest::mouseClick(b, Qt::LeftButton);
    }

    void typeNozzles(const QStringList& values) {
        // Only the first values.size() nozzles are typed into; the rest keep whatever they held.
        for (int i = 0; i < values.size(); ++i)
            typeInto(screen, fieldName(i + 1).constData(), values[i]);
    }

    void typeEntries(const QString& variation, const QString& time, const QString& pressure) {
        typeInto(screen, "Text16", variation);
        typeInto(screen, "Text17(0)", time);
        typeInto(screen, "Text17(1)", pressure);
    }

    // The worked example: 500, 520, 480, 450, 560 at 10 %, 30 s, 3 bar.
    void calculateTheWorkedExample() {
        typeEntries("10", "30", "3");
        typeNozzles({"500", "520", "480", "450", "560"});
        press("Command1");
    }

    QLabel* mark(const char* kind, int nozzle) {
        // Mark labels are named by kind and a 0-based index, so nozzle 4's low mark is "Low1(3)".
        return child<QLabel>(screen, indexedName(kind, nozzle - 1).constData());
    }

    static QByteArray indexedName(const char* name, int index) {
        return QByteArray(name) + '(' + QByteArray::number(index) + ')';
    }

    // The nozzles whose mark of that kind is shown.
    QList<int> marked(const char* kind) {
        QList<int> nozzles;
        for (int nozzle = 1; nozzle <= kNozzleCount; ++nozzle) {
            QLabel* label = mark(kind, nozzle);
            // A missing label returns a list with the nozzle negated, a value no real result can
            // equal, so the comparison fails and names the nozzle.
            if (!label)
                return {-nozzle}; // missing mark: shows up in the comparison
            // isVisibleTo asks whether the label would show inside the screen, so a mark hidden on
            // its own counts as unmarked.
            if (label->isVisibleTo(screen))
                nozzles << nozzle;
        }
        return nozzles;
    }

private slots:
    void init() {
        s = std::make_unique<Session>();
        screen = &s->screens().show<CatchTestScreen>();
        // Waiting for exposure lets the focus and visibility checks run against a screen that is
        // really shown.
        QVERIFY(QTest::qWaitForWindowExposed(screen));
    }

    void cleanup() {
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void opensEmptyWithNoMarks() {
        QCOMPARE(screen->windowTitle(), QStringLiteral("Nozzle Uniformity Calculator - Metric"));
        for (const QString& name : allFields())
            QCOMPARE(textOf(screen, name.toLatin1().constData()), QString());
        // The four result fields are disabled, so they cannot be typed into.
        for (const char* result : {"Text13", "Text14", "Text15", "Text18"})
            QVERIFY2(!child<QLineEdit>(screen, result)->isEnabled(), result);
        QCOMPARE(marked("Low1"), QList<int>());
        QCOMPARE(marked("High1"), QList<int>());
    }

    // A screen reader reads each field by the caption beside it, and a
    // caption's key moves to its field; the nozzle fields read as their
    // nozzles. Both red marks of a nozzle lie on one spot.
    void everyFieldIsNamedByItsCaption() {
        for (auto* caption : screen->findChildren<QLabel*>()) {
            if (auto* field = qobject_cast<QLineEdit*>(caption->buddy()))
                QCOMPARE(field->accessibleName(), caption->text());
        }
        // Every line edit must have some accessible name, not only those with a buddy caption.
        for (auto* field : screen->findChildren<QLineEdit*>())
            QVERIFY2(!field->accessibleName().isEmpty(), qPrintable(field->objectName()));
        for (int nozzle = 1; nozzle <= kNozzleCount; ++nozzle) {
            auto* field = child<QLineEdit>(screen, fieldName(nozzle).constData());
            QVERIFY2(field, fieldName(nozzle).constData());
            QCOMPARE(field->accessibleName(), QStringLiteral("Nozzle %1").arg(nozzle));
            // The low and high marks of a nozzle share one parent, which places them on the same
            // spot.
            QCOMPARE(mark("Low1", nozzle)->parentWidget(), mark("High1", nozzle)->parentWidget());
            for (const char* kind : {"Low1", "High1"})
                QCOMPARE(mark(kind, nozzle)->palette().color(QPalette::WindowText),
                         QColor(Qt::red));
        }
    }

    // Blanks a tidy-up would take out are part of these captions.
    void captionsKeepTheirBlanks() {
        QCOMPARE(child<QLabel>(screen, "Label2(1)")->text(),
                 QStringLiteral("Enter Variation  Percentage"));
        QCOMPARE(child<QLabel>(screen, "Label2(0)")->text(),
                 QStringLiteral("Average Output  (In Milliliters)"));
        QCOMPARE(child<QLabel>(screen, "Label3(1)")->text(), QStringLiteral("Enter Pressure "));
        QCOMPARE(child<QLabel>(screen, "Label7")->text(),
                 QStringLiteral("Enter amount For Each Nozzle from Nozzle Catch Test "));
    }

    void theCursorStartsInTheVariationAndTabsThroughTheNozzles() {
        // The variation field holds the focus as soon as the screen is shown.
        QCOMPARE(screen->focusWidget(), child(screen, "Text16"));
        QStringList expected = {"Text16", "Text17(0)", "Text17(1)"};
        for (int nozzle = 1; nozzle <= kNozzleCount; ++nozzle)
            expected << QString::fromLatin1(fieldName(nozzle));
        // What the chart added comes after the two buttons.
        expected << "Command1"
                 << "Command2"
                 << "nozzleSize"
                 << "wearLimit"
                 << "copyChart"
                 << "historyButton"
                 << "exportCsvButton"
                 << "Text16";
        QStringList order;
        // The walk follows the focus chain from Text16, skipping widgets without tab focus and
        // disabled ones such as the result fields; ending on Text16 again shows that the chain
        // wraps round.
        QWidget* w = child(screen, "Text16");
        for (qsizetype i = 0; i < expected.size(); ++i) {
            order << w->objectName();
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
        }
        QCOMPARE(order, expected);
    }

    void theWorkedExampleShowsOnScreen() {
        calculateTheWorkedExample();
        // A successful Calculate shows no message box.
        QVERIFY(s->platform.shown.isEmpty());
        // Average: (500 + 520 + 480 + 450 + 560) / 5 = 502. At 10 % the band runs from 451.8 to
        // 552.2, so 450 marks nozzle 4 low and 560 marks nozzle 5 high. The flow is 502 / 30 × 60
        // / 1000 = 1.004, shown as "1".
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("502"));
        QCOMPARE(textOf(screen, "Text18"), QStringLiteral("1"));
        QCOMPARE(textOf(screen, "Text14"), QStringLiteral("451.8"));
        QCOMPARE(textOf(screen, "Text15"), QStringLiteral("552.2"));
        QCOMPARE(marked("Low1"), QList<int>{4});
        QCOMPARE(marked("High1"), QList<int>{5});
        QCOMPARE(textOf(screen, "Text1(0)"), QStringLiteral("500"));
        // Calculate writes "0" into every nozzle left empty.
        for (int nozzle = 6; nozzle <= kNozzleCount; ++nozzle)
            QCOMPARE(textOf(screen, fieldName(nozzle).constData()), QStringLiteral("0"));
    }

    void aSecondRunMarksEveryNozzleAfresh() {
        calculateTheWorkedExample();
        QCOMPARE(marked("Low1"), QList<int>{4});
        QCOMPARE(marked("High1"), QList<int>{5});

        // Nozzles 4 and 5 move into the band (420 to 513.3), nozzle 12 falls
        // below it, nozzle 2 is now above it.
        typeNozzles({"500", "520", "480", "500", "500"});
        typeInto(screen, "Text12(0)", "300");
        press("Command1");
        // The zeros the first run wrote are not counted: (500 + 520 + 480 + 500 + 500 + 300) / 6 =
        // 466.6667.
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("466.6667"));
        QCOMPARE(marked("Low1"), QList<int>{12});
        QCOMPARE(marked("High1"), QList<int>{2});

        // A negative variation would turn the band round; it is refused and
        // the screen keeps the last evaluation, marks and all.
        typeInto(screen, "Text16", "-10");
        press("Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{"Please Enter Variation Percentage"});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        // The refused field takes the focus.
        QCOMPARE(screen->focusWidget()->objectName(), QStringLiteral("Text16"));
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("466.6667"));
        QCOMPARE(marked("Low1"), QList<int>{12});
        QCOMPARE(marked("High1"), QList<int>{2});
    }

    void resetEmptiesTheScreenAndTouchesNothingElse() {
        calculateTheWorkedExample();
        // The first Calculate hands its flow to the rate screen and so creates it.
        auto* rate = s->screens().find<RateScreen>();
        QVERIFY(rate);
        s->record().nozzleAverage = "Average Output - 1 ml\n"; // as if from an earlier close
        // The focus is moved away first, so the check after Reset shows that Reset puts it back in
        // Text16.
        child(screen, "Command1")->setFocus();
        press("Command2");
        for (const QString& name : allFields())
            QCOMPARE(textOf(screen, name.toLatin1().constData()), QString());
        QCOMPARE(marked("Low1"), QList<int>());
        QCOMPARE(marked("High1"), QList<int>());
        QCOMPARE(screen->focusWidget(), child(screen, "Text16"));
        // Reset leaves the rate screen's flow from the worked example as it was.
        QCOMPARE(textOf(rate, "Text1"), QStringLiteral("1"));
        QCOMPARE(s->record().nozzleAverage, std::string("Average Output - 1 ml\n"));
        QVERIFY(s->platform.shown.isEmpty());

        // Closing right after stores nothing.
        closeWindow(screen);
        QCOMPARE(s->record().nozzleVariation, std::string());
        QCOMPARE(s->record().nozzleFlow, std::string());
        // Eighteen zeros: nothing from the reset screen reaches the record.
        QCOMPARE(s->record().nozzleCatch, (std::array<std::int16_t, 18>{}));
    }

    // Closed before: created hidden showing what it showed, its group
    // emptied while it exists, the flow in Text1.
    void theFlowGoesToAClosedRateScreen() {
        auto* rate = &s->screens().show<RateScreen>();
        typeInto(rate, "Text3", "50");
        closeWindow(rate);
        // Closing the rate screen stores its spacing in the record.
        QCOMPARE(s->record().rateSpacing, std::string("Nozzle Spacing - 50 Centimeters\n"));

        calculateTheWorkedExample();
        rate = s->screens().find<RateScreen>();
        QVERIFY2(rate, "the hand-off did not create the rate screen");
        // The hand-off creates the rate screen without showing it.
        QVERIFY(!rate->isVisible());
        QCOMPARE(textOf(rate, "Text1"), QStringLiteral("1"));
        QCOMPARE(textOf(rate, "Text3"), QStringLiteral("50"));
        // While the rate screen exists, its spacing group in the record is empty.
        QCOMPARE(s->record().rateSpacing, std::string());
    }

    // Open: only its Text1 changes, whatever it held.
    void theFlowReplacesTheFlowOfAnOpenRateScreen() {
        auto& rate = s->screens().show<RateScreen>();
        typeInto(&rate, "Text1", "9");
        typeInto(&rate, "Text2", "8");
        typeInto(&rate, "Text3", "50");
        typeEntries("10", "30", "3");
        typeNozzles({"500", "505", "512"});
        press("Command1");
        QCOMPARE(s->screens().find<RateScreen>(), &rate);
        QVERIFY(rate.isVisible());
        // Average (500 + 505 + 512) / 3 = 505.6667 gives 505.6667 / 30 × 60 / 1000 = 1.0113, shown
        // as 1.01.
        QCOMPARE(textOf(&rate, "Text1"), QStringLiteral("1.01"));
        QCOMPARE(textOf(&rate, "Text2"), QStringLiteral("8"));
        QCOMPARE(textOf(&rate, "Text3"), QStringLiteral("50"));
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("505.6667"));
        QCOMPARE(textOf(screen, "Text14"), QStringLiteral("455.1"));
        // 556.2334 is the rounded average widened: 505.6667 × 1.1 = 556.23337, where the unrounded
        // average would give 556.2333.
        QCOMPARE(textOf(screen, "Text15"), QStringLiteral("556.2334"));
    }

    void closingStoresTheGroupAndReopeningShowsItAgain() {
        // Starting the program brings up the main menu, whose List1 reopens the screen further
        // down.
        s->program->start();
        auto* list = child<QListWidget>(s->screens().find<MainMenu>(), "List1");
        QVERIFY(list);
        calculateTheWorkedExample();
        typeInto(screen, "Text12(0)", "2.5");
        // Nozzles 12 and 13 get a fraction and a value beyond 32767, the largest int16.
        typeInto(screen, "Text12(1)", "40000");
        closeWindow(screen);
        QVERIFY(!s->screens().find<CatchTestScreen>());
        const JobRecord& record = s->record();
        QCOMPARE(record.nozzleVariation, std::string("Variation Percentage - 10 %\n"));
        QCOMPARE(record.nozzleCatchTime, std::string("Catch Time - 30 Seconds\n"));
        QCOMPARE(record.nozzlePressure, std::string("Pressure - 3 bar\n"));
        QCOMPARE(record.nozzleAverage, std::string("Average Output - 502 ml\n"));
        QCOMPARE(record.nozzleMinimum, std::string("Minimin Allowable - 451.8 ml\n"));
        QCOMPARE(record.nozzleMaximum, std::string("Maximum Allowable - 552.2 ml\n"));
        QCOMPARE(record.nozzleFlow, std::string("l/min per Nozzle - 1 l/min\n"));
        const std::array<std::int16_t, 18> volumes = {500, 520, 480, 450, 560, 0, 0, 0, 0,
                                                      0,   0,   2,   0,   0,   0, 0, 0, 0};
        QCOMPARE(record.nozzleCatch, volumes);
        QVERIFY(s->platform.shown.isEmpty());
        // A copy, since record is a reference whose groups change when the screen reopens.
        const JobRecord stored = record;

        QListWidgetItem* item = list->item(1);
        // Clicking the centre of item 1 picks Nozzle Uniformity from the main menu.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(item).center());
        screen = s->screens().find<CatchTestScreen>();
        QVERIFY2(screen && screen->isVisible(), "Nozzle Uniformity did not open the screen");
        // Every text as it was, the marks and the chart too; the group is
        // empty while the screen is open, and its close stores it again.
        QCOMPARE(textOf(screen, "Text16"), QStringLiteral("10"));
        QCOMPARE(textOf(screen, "Text12(0)"), QStringLiteral("2.5"));
        QCOMPARE(textOf(screen, "Text12(1)"), QStringLiteral("40000"));
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("502"));
        QCOMPARE(textOf(screen, "Text18"), QStringLiteral("1"));
        // Nozzle 4 shows its low mark only, and nozzle 5 its high mark.
        QVERIFY(!mark("Low1", 4)->isHidden());
        QVERIFY(mark("High1", 4)->isHidden());
        QVERIFY(!mark("High1", 5)->isHidden());
        QVERIFY(!child<CatchChartView>(screen, "catchChart")->model().bars.empty());
        // The record reference now shows the group emptied while the screen is open.
        QCOMPARE(record.nozzleVariation, std::string());
        QCOMPARE(record.nozzleAverage, std::string());
        QCOMPARE(record.nozzleFlow, std::string());
        QCOMPARE(record.nozzleCatch, (std::array<std::int16_t, 18>{}));
        QVERIFY(s->platform.shown.isEmpty());

        closeWindow(screen);
        // Closing again stores the same texts and catches that the first close stored.
        QCOMPARE(record.nozzleVariation, stored.nozzleVariation);
        QCOMPARE(record.nozzleAverage, stored.nozzleAverage);
        QCOMPARE(record.nozzleFlow, stored.nozzleFlow);
        QCOMPARE(record.nozzleCatch, stored.nozzleCatch);
    }

    void failures_data() {
        QTest::addColumn<QString>("variation");
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("nozzle3");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("focus");
        QTest::newRow("variation_empty") << ""
                                         << "30"
                                         << "3"
                                         << "480"
                                         << "Please Enter Variation Percentage"
                                         << "Text16";
        QTest::newRow("time_zero") << "10"
                                   << "0"
                                   << "3"
                                   << "480"
                                   << "Please Enter Catch Time"
                                   << "Text17(0)";
        // "0.0" is refused like "0": the catch time is judged by its value, not its text.
        QTest::newRow("time_numerically_zero") << "10"
                                               << "0.0"
                                               << "3"
                                               << "480"
                                               << "Please Enter Catch Time"
                                               << "Text17(0)";
        QTest::newRow("pressure_letters") << "10"
                                          << "30"
                                          << "abc"
                                          << "480"
                                          << "Please Enter Pressure"
                                          << "Text17(1)";
        QTest::newRow("nozzle_3_letters") << "10"
                                          << "30"
                                          << "3"
                                          << "abc"
                                          << "Please Enter a Number for Nozzle 3"
                                          << "Text3(0)";
        QTest::newRow("nozzle_3_with_unit") << "10"
                                            << "30"
                                            << "3"
                                            << "5 ml"
                                            << "Please Enter a Number for Nozzle 3"
                                            << "Text3(0)";
        // 1E+40 lies beyond the float maximum of about 3.4E+38.
        QTest::newRow("nozzle_3_beyond_single") << "10"
                                                << "30"
                                                << "3"
                                                << "1E+40"
                                                << "Please Enter a Number for Nozzle 3"
                                                << "Text3(0)";
    }

    // One "Error" message, the focus in the field, and nothing written: the
    // empty nozzle fields stay empty, the earlier results and marks stay.
    void failures() {
        QFETCH(QString, variation);
        QFETCH(QString, time);
        QFETCH(QString, pressure);
        QFETCH(QString, nozzle3);
        QFETCH(QString, prompt);
        QFETCH(QString, focus);
        calculateTheWorkedExample();
        // Nozzle 18 is emptied after the first run filled it with "0", to show that a refused
        // Calculate does not fill it again.
        typeInto(screen, "Text12(6)", ""); // nozzle 18 empty again

        typeEntries(variation, time, pressure);
        typeInto(screen, "Text3(0)", nozzle3);
        // The focus starts on Command2, and the press then moves it to Command1; the check below
        // needs it to end in the refused field.
        child(screen, "Command2")->setFocus();
        press("Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{prompt});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(screen->focusWidget()->objectName(), focus);
        QCOMPARE(textOf(screen, "Text12(6)"), QString());
        QCOMPARE(textOf(screen, "Text3(0)"), nozzle3);
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("502"));
        QCOMPARE(textOf(screen, "Text15"), QStringLiteral("552.2"));
        QCOMPARE(marked("Low1"), QList<int>{4});
        QCOMPARE(marked("High1"), QList<int>{5});
    }

    void aNegativeEntryIsRefusedAndChangesNothing_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("nozzle_3") << "Text3(0)"
                                  << "Please Enter a Number for Nozzle 3";
        QTest::newRow("catch_time") << "Text17(0)"
                                    << "Please Enter Catch Time";
        QTest::newRow("pressure") << "Text17(1)"
                                  << "Please Enter Pressure";
        QTest::newRow("variation") << "Text16"
                                   << "Please Enter Variation Percentage";
    }

    void aNegativeEntryIsRefusedAndChangesNothing() {
        QFETCH(QString, field);
        QFETCH(QString, prompt);
        calculateTheWorkedExample();
        // Text6(0) is emptied to show that the refusal writes no "0" into it.
        typeInto(screen, "Text6(0)", "");
        typeInto(screen, qPrintable(field), "-30");
        // The focus starts away from the refused field, so landing there is the screen's doing.
        child(screen, "Text1(0)")->setFocus();
        press("Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{prompt});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(screen->focusWidget()->objectName(), field);
        // Nothing written: the results stay, an empty nozzle is not made "0".
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("502"));
        QCOMPARE(textOf(screen, "Text6(0)"), QString());
        QCOMPARE(textOf(screen, qPrintable(field)), QStringLiteral("-30"));
        QCOMPARE(marked("Low1"), QList<int>{4});
    }

    void noCatchAsksForCatchInformation() {
        calculateTheWorkedExample();
        // With nozzles 1 to 5 empty or 0 and the rest still "0" from the first run, no nozzle has
        // a catch.
        typeNozzles({"", "0", "", "0", ""});
        // Clicked without the button taking the focus, so a move would show.
        child(screen, "Text17(1)")->setFocus();
        child<QPushButton>(screen, "Command1")->click();
        QCOMPARE(s->platform.messageTexts(), QStringList{"Enter Nozzle Catch Information"});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error!"));
        // This refusal leaves the focus where it was.
        QCOMPARE(screen->focusWidget()->objectName(), QStringLiteral("Text17(1)"));
        // Unlike the other refusals, this one writes "0" into the emptied nozzle fields, while the
        // earlier results and marks stay.
        QCOMPARE(textOf(screen, "Text1(0)"), QStringLiteral("0"));
        QCOMPARE(textOf(screen, "Text2(0)"), QStringLiteral("0"));
        QCOMPARE(textOf(screen, "Text5(0)"), QStringLiteral("0"));
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("502"));
        QCOMPARE(marked("Low1"), QList<int>{4});
        QCOMPARE(marked("High1"), QList<int>{5});
    }
};

QTEST_MAIN(NozzleTest)
#include "catch_test_screen_test.moc"
