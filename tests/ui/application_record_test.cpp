// The application record on the information screen (Delta T and the check of
// the weather as the operator types), and the results that the rate, catch
// test and nozzle selection screens add to the report when they close.
#include "app/print_report.h"
#include "editor/text_editor.h"
#include "screens/catch_test_screen.h"
#include "screens/info_screen.h"
#include "screens/nozzle_selection_screen.h"
#include "screens/rate_screen.h"
#include "ui_support.h"

#include <QComboBox>
#include <QLabel>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTime>

using namespace zelk;
using namespace zelk::test;

namespace {

// The names of the focus chain from `first` on, skipping what Tab skips.
QStringList tabOrder(QWidget* first, int count) {
    // Starts at first itself and collects count names. Each later name is the next widget in the
    // focus chain that accepts Tab and is enabled, so a disabled result such as deltaTResult is
    // passed over, as Tab passes over it.
    QStringList order;
    QWidget* w = first;
    for (int i = 0; i < count; ++i) {
        order << w->objectName();
        // The do-while steps at least once before testing, so a run of widgets without Tab focus,
        // or disabled ones, is skipped together, and first is never counted twice in a row.
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled());
    }
    return order;
}

// A number as this locale shows it: "4.2" becomes "4,2" where the comma is
// the separator.
QString localised(QString number) {
    // Every point is replaced, so "2.50" becomes "2,50" under a comma locale and stays "2.50"
    // under a point locale. Expected values are written here with points and passed through this
    // function.
    return number.replace(QLatin1Char('.'), QLocale::system().decimalPoint());
}

// Types as the operator does, key by key, over what the field held.
void typeKeys(QWidget* window, const char* name, const QString& text) {
    // Each character arrives as its own key press, so whatever the screen recomputes as the
    // operator types runs after every key, not once for the whole text.
    auto* field = child<QLineEdit>(window, name);
    QVERIFY2(field, name);
    field->setFocus();
    // Selecting all and pressing Delete empties the field first. An empty text therefore leaves
    // the field empty, and the last step of typingUpdatesDeltaTAndTheVerdict relies on that.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

// The example record, every field filled.
void fillTheExample(QWidget* info) {
    // These are the values exampleSection expects. The temperature 18 and humidity 65 give the
    // Delta T of 4.2 that the 18C_65pc_suitable row also expects.
    typeInto(info, "sprayerEntry", "Boom 2");
    typeInto(info, "inspectionDateEntry", "14.03.2026");
    typeInto(info, "siteEntry", "Fairways 1 to 9");
    typeInto(info, "registrationEntry", "12345");
    typeInto(info, "startTimeEntry", "06:10");
    typeInto(info, "finishTimeEntry", "07:45");
    typeInto(info, "windSpeedEntry", "8");
    // The direction is set through the box's text, so "NW" must be one of its items for the choice
    // to take.
    child<QComboBox>(info, "windDirectionBox")->setCurrentText(QStringLiteral("NW"));
    typeInto(info, "temperatureEntry", "18");
    typeInto(info, "humidityEntry", "65");
}

QString exampleSection() {
    // This is the section as the report holds it. It follows a line break, with the heading
    // indented two spaces and each entry indented three as "Label - value". Delta T goes through
    // localised so the match also holds in a comma locale, and the verdict line ends the section.
    return QString::fromUtf8("\n  Application Record\n"
                             "   Sprayer - Boom 2\n"
                             "   Last Sprayer Inspection - 14.03.2026\n"
                             "   Crop or Site - Fairways 1 to 9\n"
                             "   Product Registration No - 12345\n"
                             "   Start Time - 06:10\n"
                             "   Finish Time - 07:45\n"
                             "   Wind - 8 km/h from NW\n"
                             "   Air Temperature - 18 °C\n"
                             "   Relative Humidity - 65 %\n"
                             "   Delta T - ") +
           localised(QStringLiteral("4.2")) +
           QString::fromUtf8(" °C\n"
                             "   Conditions suitable for spraying\n");
}

} // namespace

// Each test gets a fresh Session whose scripted platform records what is shown. Screens are
// reached through the Session, and their fields are found by object name.
class ApplicationRecordTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;

    template <class T> T* open() {
        T* screen = &s->screens().show<T>();
        // Returns null when the window is not exposed in time, so the caller's QVERIFY fails
        // before anything is typed into a screen that is not on view.
        return QTest::qWaitForWindowExposed(screen) ? screen : nullptr;
    }

    // The report as Print Report puts it into the editor.
    QString printedReport() {
        // Print Report runs directly on the session's record, platform and screens. Its result is
        // read back from the editor it opens. "<no editor>" makes every contains check fail with a
        // readable value when no editor appears. Callers close the editor once they have read it.
        Services services{s->record(), s->platform, s->screens()};
        PrintReport(services);
        auto* editor = s->screens().find<TextEditor>();
        auto* rtf = editor ? editor->findChild<QTextEdit*>(QStringLiteral("rtf")) : nullptr;
        return rtf ? rtf->toPlainText() : QStringLiteral("<no editor>");
    }

private slots:
    void init() { s = std::make_unique<Session>(); }

    void cleanup() {
        // The session goes first, and flushing deferred deletes then lets windows scheduled with
        // deleteLater really disappear. After that, the check that no top-level widget remains
        // catches a window that would leak into the next test.
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // After the notes, the last of the specified fields, Tab walks the record
    // in the order it is filled in; every caption names its field.
    void theGroupFollowsTheSpecifiedFields() {
        auto* info = open<InfoScreen>();
        QVERIFY(info);
        auto* group = child(info, "applicationRecord");
        QVERIFY2(group, "applicationRecord missing");
        // The bottom edge of the notes must lie above the group's top, mapped into the screen's
        // coordinates, so the group sits below the notes.
        QVERIFY(child<QPlainTextEdit>(info, "Text1")->geometry().bottom() <
                group->mapTo(info, QPoint(0, 0)).y());
        // The fifteen stops run from fldProduct to FldCoName. Each Now button sits in the chain
        // right after its time field, and deltaTResult is missing because it is disabled.
        QCOMPARE(
            tabOrder(child(info, "fldProduct"), 15),
            (QStringList{"fldProduct", "Text1", "sprayerEntry", "inspectionDateEntry", "siteEntry",
                         "registrationEntry", "startTimeEntry", "startTimeNow", "finishTimeEntry",
                         "finishTimeNow", "windSpeedEntry", "windDirectionBox", "temperatureEntry",
                         "humidityEntry", "FldCoName"}));
        // Each accessible name must equal the visible caption exactly, units such as "(km/h)" and
        // "(°C)" included.
        const std::pair<const char*, const char*> captions[] = {
            {"sprayerEntry", "Sprayer"},
            {"inspectionDateEntry", "Last sprayer inspection"},
            {"siteEntry", "Crop or site"},
            {"registrationEntry", "Product registration no."},
            {"startTimeEntry", "Start time"},
            {"finishTimeEntry", "Finish time"},
            {"windSpeedEntry", "Wind speed (km/h)"},
            {"windDirectionBox", "Wind from"},
            {"temperatureEntry", "Air temperature (°C)"},
            {"humidityEntry", "Relative humidity (%)"},
            {"deltaTResult", "Delta T (°C)"},
        };
        for (const auto& [name, caption] : captions) {
            QWidget* field = child(info, name);
            QVERIFY2(field, name);
            QCOMPARE(field->accessibleName(), QString::fromUtf8(caption));
        }
        auto* deltaT = child<QLineEdit>(info, "deltaTResult");
        // Delta T is a computed result, so it is disabled: the operator cannot type into it, and
        // tabOrder skips it.
        QVERIFY(!deltaT->isEnabled());
        auto* directions = child<QComboBox>(info, "windDirectionBox");
        // There are 18 items: a blank first, so no direction is preset, then N, and Calm last,
        // which leaves 16 items between them.
        QCOMPARE(directions->count(), 18);
        QCOMPARE(directions->itemText(0), QString());
        QCOMPARE(directions->itemText(1), QStringLiteral("N"));
        QCOMPARE(directions->itemText(17), QStringLiteral("Calm"));
        // Before anything is typed, the verdict line is empty.
        QCOMPARE(child<QLabel>(info, "conditionsVerdict")->text(), QString());
    }

    void typingUpdatesDeltaTAndTheVerdict_data() {
        QTest::addColumn<QString>("temperature");
        QTest::addColumn<QString>("humidity");
        QTest::addColumn<QString>("wind");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("deltaT"); // with a point; shown with the locale's separator
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<bool>("red");
        // Each row gives the wind speed, the direction, the temperature and the humidity to type,
        // then the Delta T and the verdict expected. red marks a verdict drawn in red.
        QTest::newRow("20C_50pc_suitable") << "20"
                                           << "50"
                                           << "8"
                                           << ""
                                           << "6.3"
                                           << "Conditions suitable for spraying" << false;
        QTest::newRow("18C_65pc_suitable") << "18"
                                           << "65"
                                           << "8"
                                           << "NW"
                                           << "4.2"
                                           << "Conditions suitable for spraying" << false;
        // With neither a wind speed nor a direction, Delta T is still worked out, but the verdict
        // stays empty.
        QTest::newRow("18C_65pc_no_wind_yet") << "18"
                                              << "65"
                                              << ""
                                              << ""
                                              << "4.2"
                                              << "" << false;
        // 8.6 lies between 8 and 10, so this verdict warns but is not red.
        QTest::newRow("25C_40pc_marginal")
            << "25"
            << "40"
            << "8"
            << ""
            << "8.6"
            << "Delta T 8 to 10: marginal, use a coarser spray" << false;
        // 0.6 is below 2, so this verdict warns but is not red.
        QTest::newRow("10C_95pc_persist")
            << "10"
            << "95"
            << "8"
            << ""
            << "0.6"
            << "Delta T below 2: droplets persist, drift risk" << false;
        // 14.1 is above 10, so the verdict forbids spraying and is drawn in red.
        QTest::newRow("30C_20pc_above_10")
            << "30"
            << "20"
            << "8"
            << ""
            << "14.1"
            << "Delta T above 10: do not spray, droplets evaporate" << true;
        // Delta T is 4.2, within the suitable range, yet a wind of 25, above 20, decides the
        // verdict, which is red.
        QTest::newRow("wind_above_20") << "18"
                                       << "65"
                                       << "25"
                                       << ""
                                       << "4.2"
                                       << "Wind above 20 km/h: drift risk, do not spray" << true;
        // No speed is typed here, but choosing Calm alone gives the low-wind verdict, in red.
        QTest::newRow("calm") << "18"
                              << "65"
                              << ""
                              << "Calm"
                              << "4.2"
                              << "Wind below 3 km/h: risk of an inversion, do not spray" << true;
        // 51 is just outside the range of -20 to 50, so no Delta T is shown and the line asks for
        // a valid temperature, not in red.
        QTest::newRow("temperature_out_of_range")
            << "51"
            << "65"
            << "8"
            << ""
            << "" << QString::fromUtf8("Enter an air temperature from -20 to 50 °C") << false;
        // A humidity that is not a number gives no Delta T and gets the same prompt as a humidity
        // out of range.
        QTest::newRow("humidity_not_a_number")
            << "18"
            << "damp"
            << "8"
            << ""
            << ""
            << "Enter a relative humidity from 5 to 99 %" << false;
    }

    // Each key updates the result and the line under it; nothing is asked.
    void typingUpdatesDeltaTAndTheVerdict() {
        QFETCH(QString, temperature);
        QFETCH(QString, humidity);
        QFETCH(QString, wind);
        QFETCH(QString, from);
        QFETCH(QString, deltaT);
        QFETCH(QString, verdict);
        QFETCH(bool, red);
        auto* info = open<InfoScreen>();
        QVERIFY(info);
        auto* verdictLine = child<QLabel>(info, "conditionsVerdict");
        QVERIFY(verdictLine);
        // The direction is chosen before any typing, so the verdict read after the humidity
        // already takes it into account.
        child<QComboBox>(info, "windDirectionBox")->setCurrentText(from);
        typeKeys(info, "windSpeedEntry", wind);
        typeKeys(info, "temperatureEntry", temperature);
        // With a temperature alone, Delta T stays empty; it needs both the temperature and the
        // humidity.
        QCOMPARE(textOf(info, "deltaTResult"), QString()); // no humidity yet
        typeKeys(info, "humidityEntry", humidity);
        QCOMPARE(textOf(info, "deltaTResult"), localised(deltaT));
        QCOMPARE(verdictLine->text(), verdict);
        // The line counts as red only when its palette's WindowText colour equals pure red.
        QCOMPARE(verdictLine->palette().color(QPalette::WindowText) == QColor(Qt::red), red);
        // Nothing went through the platform's message or dialog calls: the checks update silently
        // as the keys are typed.
        QVERIFY(s->platform.shown.isEmpty());

        // One key more and both follow at once.
        typeKeys(info, "humidityEntry", QString());
        // Emptying the humidity clears Delta T at once, without another field being touched.
        QCOMPARE(textOf(info, "deltaTResult"), QString());
    }

    // "Now" fills the time beside it, 24-hour, to the minute.
    void nowFillsTheTimeBesideIt() {
        auto* info = open<InfoScreen>();
        QVERIFY(info);
        const QRegularExpression clock(QStringLiteral("^([01][0-9]|2[0-3]):[0-5][0-9]$"));
        for (const auto& [button, field] : {std::pair{"startTimeNow", "startTimeEntry"},
                                            std::pair{"finishTimeNow", "finishTimeEntry"}}) {
            // The clock is read both before and after the press, so a minute that turns over
            // during the press still matches one of the two readings.
            const QString before = QTime::currentTime().toString(QStringLiteral("HH:mm"));
            press(info, button);
            const QString after = QTime::currentTime().toString(QStringLiteral("HH:mm"));
            const QString shown = textOf(info, field);
            QVERIFY2(clock.match(shown).hasMatch(), qPrintable(shown));
            QVERIFY2(shown == before || shown == after, qPrintable(shown));
            // The button keeps its caption "Now" after it has filled in the time.
            QCOMPARE(child<QPushButton>(info, button)->text(), QStringLiteral("Now"));
        }
    }

    // Print Report shows the section while the screen is open, the close
    // keeps it in the record, and reopening shows every field again.
    void printAndCloseShowTheSection() {
        auto* info = open<InfoScreen>();
        QVERIFY(info);
        // Before anything is typed, the report has no Application Record section at all.
        QVERIFY(!printedReport().contains(QStringLiteral("Application Record")));
        fillTheExample(info);
        const QString printed = printedReport();
        QVERIFY2(printed.contains(exampleSection()), qPrintable(printed));
        // The report already held the section while the record was still empty, so Print Report
        // took it from the open screen's fields.
        QCOMPARE(s->record().appSprayer, std::string()); // only the copy was filled
        s->screens().find<TextEditor>()->close();

        // Closing writes each entry into the record as its labelled report line, ending in a
        // newline.
        closeWindow(info);
        QCOMPARE(s->record().appSprayer, std::string("Sprayer - Boom 2\n"));
        QCOMPARE(s->record().appWind, std::string("Wind - 8 km/h from NW\n"));
        QCOMPARE(QString::fromStdString(s->record().appDeltaT),
                 QString::fromUtf8("Delta T - ") + localised(QStringLiteral("4.2")) +
                     QString::fromUtf8(" °C\n"));
        QCOMPARE(s->record().appConditions, std::string("Conditions suitable for spraying\n"));
        const QString report = printedReport();
        // A position above zero means the section was found, and not at the very start of the
        // report.
        const qsizetype section = report.indexOf(exampleSection());
        QVERIFY2(section > 0, qPrintable(report));
        // The section comes after the company information.
        QVERIFY(report.indexOf(QStringLiteral("  Company Information")) < section);
        s->screens().find<TextEditor>()->close();

        auto* again = open<InfoScreen>();
        QVERIFY(again);
        // Reopening loads the record's lines back into the screen and empties the group in the
        // record, yet the fields, Delta T and the verdict all reappear.
        QCOMPARE(s->record().appSprayer, std::string()); // the load emptied the group
        QCOMPARE(textOf(again, "sprayerEntry"), QStringLiteral("Boom 2"));
        QCOMPARE(textOf(again, "finishTimeEntry"), QStringLiteral("07:45"));
        QCOMPARE(child<QComboBox>(again, "windDirectionBox")->currentText(), QStringLiteral("NW"));
        QCOMPARE(textOf(again, "deltaTResult"), localised(QStringLiteral("4.2")));
        QCOMPARE(child<QLabel>(again, "conditionsVerdict")->text(),
                 QStringLiteral("Conditions suitable for spraying"));
        closeWindow(again);
        // Once the screen closes again, the record holds the section again.
        QVERIFY(printedReport().contains(exampleSection()));
    }

    // An entry to fix is a prompt on screen, not part of the record.
    void aPromptIsNotKept() {
        auto* info = open<InfoScreen>();
        QVERIFY(info);
        // 80 lies outside the range of -20 to 50, so the verdict line holds the prompt to fix the
        // temperature rather than a verdict.
        typeInto(info, "temperatureEntry", "80");
        typeInto(info, "humidityEntry", "65");
        QVERIFY(!child<QLabel>(info, "conditionsVerdict")->text().isEmpty());
        closeWindow(info);
        // On close, the temperature is kept as typed, but Delta T and the verdict line, which held
        // only a prompt, are stored empty.
        QCOMPARE(s->record().appTemperature, std::string("Air Temperature - 80 °C\n"));
        QCOMPARE(s->record().appDeltaT, std::string());
        QCOMPARE(s->record().appConditions, std::string());
    }

    // The rate the calibration gives, in its section of the report.
    void theRateScreenStoresTheCalibratedRate() {
        auto* rate = open<RateScreen>();
        QVERIFY(rate);
        typeInto(rate, "Text1", localised(QStringLiteral("1.2")));
        typeInto(rate, "Text2", "5");
        typeInto(rate, "Text3", "50");
        // Before the calculation runs, the report has no rate, so the line checked later comes
        // only from this screen.
        QVERIFY(!printedReport().contains(QStringLiteral("Calibrated Rate")));
        s->screens().find<TextEditor>()->close();
        // Command1 works out the rate, and Text4 shows it as 288 for these three entries.
        press(rate, "Command1");
        QCOMPARE(textOf(rate, "Text4"), QStringLiteral("288"));
        closeWindow(rate);
        // The rate reaches the record only when the screen closes, as a labelled line.
        QCOMPARE(s->record().rateCalibratedRate, std::string("Calibrated Rate - 288 L/ha\n"));
        const QString report = printedReport();
        QVERIFY2(report.contains(QStringLiteral("Calibrated Rate - 288 L/ha")), qPrintable(report));
    }

    // The marks, the size chosen and the wear line as the screen shows them.
    void theCatchTestStoresItsFindings() {
        auto* nozzles = open<CatchTestScreen>();
        QVERIFY(nozzles);
        // Index 5 is the size the record later names "03 blue".
        child<QComboBox>(nozzles, "nozzleSize")->setCurrentIndex(5);
        typeInto(nozzles, "Text16", "10");
        typeInto(nozzles, "Text17(0)", "30");
        typeInto(nozzles, "Text17(1)", "3");
        const QStringList catches = {"670", "650", "520", "720"};
        // The catch fields are named by nozzleName, counted from 1.
        for (int i = 0; i < catches.size(); ++i)
            typeInto(nozzles, qPrintable(nozzleName(i + 1)), catches[i]);
        press(nozzles, "Command1");
        const QString wear = child<QLabel>(nozzles, "wearSummary")->text();
        QVERIFY(!wear.isEmpty());
        closeWindow(nozzles);
        // For the catches 670, 650, 520 and 720, the record is expected to read Low 3 and High 4.
        QCOMPARE(s->record().nozzleLow, std::string("Nozzles Low - 3\n"));
        QCOMPARE(s->record().nozzleHigh, std::string("Nozzles High - 4\n"));
        QCOMPARE(s->record().nozzleSize, std::string("Nozzle Size - 03 blue\n"));
        // The wear line is stored exactly as the label shows it, with a newline added.
        QCOMPARE(QString::fromStdString(s->record().nozzleWear), wear + QLatin1Char('\n'));
        const QString report = printedReport();
        for (const QString& line :
             {QStringLiteral("Nozzles Low - 3"), QStringLiteral("Nozzles High - 4"),
              QStringLiteral("Nozzle Size - 03 blue"), wear})
            QVERIFY2(report.contains(line), qPrintable(line + QStringLiteral(" in\n") + report));
    }

    // Only a chart on the panel gives a recommendation.
    void theNozzleSelectionStoresTheRecommendation() {
        auto* selection = open<NozzleSelectionScreen>();
        QVERIFY(selection);
        typeInto(selection, "densityEntry", localised(QStringLiteral("1.2")));
        typeInto(selection, "lowestPressureEntry", localised(QStringLiteral("1.5")));
        typeInto(selection, "highestPressureEntry", "5");
        typeInto(selection, "Text1", "200");
        typeInto(selection, "Text2", "6");
        typeInto(selection, "Text3", "50");
        // Before Command1 is pressed there is no recommendation, so the line checked later comes
        // only from this calculation.
        QVERIFY(!printedReport().contains(QStringLiteral("Recommended Nozzle")));
        s->screens().find<TextEditor>()->close();
        press(selection, "Command1");
        closeWindow(selection);
        // The pressure is written with two decimals and the locale's separator.
        QCOMPARE(s->record().selRecommended, std::string("Recommended Nozzle - 03 blue at ") +
                                                 toStd(localised(QStringLiteral("2.50"))) +
                                                 " bar\n");
        // The density entered is stored with its unit next to the recommendation.
        QCOMPARE(s->record().selDensity,
                 "Liquid Density - " + toStd(localised(QStringLiteral("1.2"))) + " kg/L\n");
        const QString report = printedReport();
        QVERIFY2(report.contains(QStringLiteral("Recommended Nozzle - 03 blue at ")),
                 qPrintable(report));
    }
};

// QTEST_MAIN creates the application object the widgets need and runs each private slot as a test,
// with init and cleanup around each one.
QTEST_MAIN(ApplicationRecordTest)
#include "application_record_test.moc"
