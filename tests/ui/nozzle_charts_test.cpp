// The two charts on screen: the nozzle chart panel of the nozzle selection
// screen (pressures for the flow, the recommended size, its entries and
// their errors) and the catch test chart (bars, band, marks, the wear check
// and the copy to the clipboard), read back from the widgets and the model
// the chart paints from.
#include "core/nozzle_chart.h"
#include "core/nozzle_selection.h"
#include "screens/catch_chart_view.h"
#include "screens/catch_test_screen.h"
#include "screens/nozzle_selection_screen.h"
#include "ui_support.h"

#include <QAccessible>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>

using namespace zelk;
using namespace zelk::test;

namespace {

// The names of the focusable controls in tab order, starting at `first`.
QStringList tabOrder(QWidget* first, int count) {
    // Records `count` object names, starting with `first` itself even if it cannot take Tab focus.
    // It follows nextInFocusChain and skips widgets without Tab focus, disabled or hidden ones. A
    // count one past the number of controls shows the chain wrapping back to the start.
    QStringList order;
    QWidget* w = first;
    for (int i = 0; i < count; ++i) {
        order << w->objectName();
        do
            w = w->nextInFocusChain();
        while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible());
    }
    return order;
}

// Row n of the chart table matches entry n of kNozzleSizes. The name is copied with its explicit
// length, so no terminator is needed.
QString sizeName(int row) {
    const NozzleSize& size = kNozzleSizes[std::size_t(row)];
    return QString::fromLatin1(size.name.data(), qsizetype(size.name.size()));
}

QString colourName(int row) {
    const NozzleSize& size = kNozzleSizes[std::size_t(row)];
    return QString::fromLatin1(size.colour.data(), qsizetype(size.colour.size()));
}

QString labelText(QWidget* screen, const char* name) {
    auto* label = child<QLabel>(screen, name);
    // Returns a "<missing name>" marker instead of dereferencing null, so an absent label fails a
    // comparison with readable text.
    return label ? label->text() : QStringLiteral("<missing %1>").arg(QLatin1String(name));
}

// A whole boom at 10 %, 30 s, 3 bar: nozzles 4 and 11 flow like worn ones
// against a new 03 (600 ml in 30 s), nozzle 7 like a blocked one.
const QStringList kBoom = {"600", "605", "595", "670", "610", "590", "520", "600", "605",
                           "598", "680", "602", "596", "607", "600", "594", "603", "599"};

} // namespace

// Each test opens a single screen of a new Session and reads results back from widgets by object
// name and from the catch chart's model. Messages and clipboard images are read from the session's
// platform record.
class NozzleChartsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;

    // Returns null when the window is never exposed, so a caller's one QVERIFY(screen) covers both
    // a missing screen and one that never appeared.
    template <class T> T* open() {
        T* screen = &s->screens().show<T>();
        return QTest::qWaitForWindowExposed(screen) ? screen : nullptr;
    }

    // Sends a real left mouse click through QTest, so the press goes through normal event
    // delivery. A missing button fails with its name as the message.
    static void press(QWidget* screen, const char* button) {
        auto* b = child<QPushButton>(screen, button);
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Typed and confirmed with Return, as the operator finishes an entry.
    static void enter(QWidget* screen, const char* name, const QString& text) {
        typeInto(screen, name, text);
        auto* field = child<QLineEdit>(screen, name);
        QVERIFY2(field, name);
        field->setFocus();
        QTest::keyClick(field, Qt::Key_Return);
    }

    static QTableWidget* table(QWidget* screen) {
        return child<QTableWidget>(screen, "chartTable");
    }

    // The pressure column, sizes 01 to 08.
    static QStringList pressures(QWidget* screen) {
        // Reads column 2 of every row. It is empty before any calculation; otherwise it holds a
        // pressure or an "above range" / "below range" note.
        QStringList column;
        for (int row = 0; row < table(screen)->rowCount(); ++row)
            column << table(screen)->item(row, 2)->text();
        return column;
    }

    // The rows drawn bold: the recommended size.
    static QList<int> boldRows(QWidget* screen) {
        // The recommended size is the row whose column 1 item is drawn bold; the tests expect at
        // most one such row.
        QList<int> rows;
        for (int row = 0; row < table(screen)->rowCount(); ++row)
            if (table(screen)->item(row, 1)->font().bold())
                rows << row;
        return rows;
    }

    // Text1, Text2 and Text3 take rate, speed and spacing, in the order of the prompts in the
    // negative-entry test; Command1 is Calculate.
    static void selectNozzle(QWidget* screen, const QString& rate, const QString& speed,
                             const QString& spacing) {
        typeInto(screen, "Text1", rate);
        typeInto(screen, "Text2", speed);
        typeInto(screen, "Text3", spacing);
        press(screen, "Command1");
    }

    // A function-local static stands in when the chart view is missing. Callers then see an empty
    // model, and the returned reference stays valid.
    static const CatchChartModel& chartModel(QWidget* screen) {
        static const CatchChartModel missing;
        auto* chart = child<CatchChartView>(screen, "catchChart");
        return chart ? chart->model() : missing;
    }

    // Fixes variation 10, catch time 30 and pressure 3, then types each catch into the field named
    // for nozzle i + 1, counting from 1. Empty strings are typed too, leaving those nozzles blank.
    static void catchTest(QWidget* screen, const QStringList& nozzles) {
        typeInto(screen, "Text16", "10");
        typeInto(screen, "Text17(0)", "30");
        typeInto(screen, "Text17(1)", "3");
        for (int i = 0; i < nozzles.size(); ++i)
            typeInto(screen, qPrintable(nozzleName(i + 1)), nozzles[i]);
        press(screen, "Command1");
    }

    // The wear marks of the bars, "4:Worn" and "7:Check".
    static QStringList wearMarks(QWidget* screen) {
        // Bars marked with any other wear value are skipped. Marks keep the order of model.bars.
        QStringList marks;
        for (const CatchBar& bar : chartModel(screen).bars)
            if (bar.wear == Wear::Worn || bar.wear == Wear::Check)
                marks << QStringLiteral("%1:%2")
                             .arg(bar.nozzle)
                             .arg(bar.wear == Wear::Worn ? "Worn" : "Check");
        return marks;
    }

private slots:
    // A new Session per test function, torn down in cleanup below.
    void init() { s = std::make_unique<Session>(); }

    // Dropping the session and then delivering deferred deletes must leave no top-level widget
    // behind; otherwise a screen would leak into the next test.
    void cleanup() {
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    // --- nozzle selection: the chart panel -----------------------------------

    void thePanelOpensWithItsEntriesAndAnEmptyTable() {
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        auto* panel = child<QGroupBox>(screen, "nozzleChart");
        QVERIFY(panel);
        QCOMPARE(panel->title(), QStringLiteral("Nozzle chart"));
        QCOMPARE(textOf(screen, "densityEntry"), QStringLiteral("1.0"));
        QCOMPARE(textOf(screen, "lowestPressureEntry"), QStringLiteral("1.5"));
        QCOMPARE(textOf(screen, "highestPressureEntry"), QStringLiteral("5.0"));
        QCOMPARE(child<QLineEdit>(screen, "densityEntry")->accessibleName(),
                 QStringLiteral("Liquid density (kg/L)"));
        QVERIFY(table(screen));
        QCOMPARE(table(screen)->rowCount(), 9);
        QCOMPARE(table(screen)->columnCount(), 3);
        // Rows follow kNozzleSizes: the colour name with an icon in column 0, the size name in
        // column 1.
        for (int row = 0; row < 9; ++row) {
            QCOMPARE(table(screen)->item(row, 0)->text(), colourName(row));
            QVERIFY(!table(screen)->item(row, 0)->icon().isNull());
            QCOMPARE(table(screen)->item(row, 1)->text(), sizeName(row));
        }
        // Nine empty pressures and an empty recommendation line before any calculation.
        QCOMPARE(pressures(screen), QStringList(9, QString()));
        QCOMPARE(labelText(screen, "recommendation"), QString());
        // Every size's row shows whole, with no scrolling.
        QCOMPARE(table(screen)->verticalScrollBar()->maximum(), 0);
        QCOMPARE(table(screen)->horizontalScrollBar()->maximum(), 0);
    }

    void theNewControlsComeLastInTheFocusOrder() {
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        // Ten stops from Text1 cover the nine controls and come back to Text1, which shows the
        // panel's entries and table sit after Command2 and the chain closes.
        QCOMPARE(
            tabOrder(child(screen, "Text1"), 10),
            (QStringList{"Text1", "Text2", "Text3", "Command1", "Command2", "densityEntry",
                         "lowestPressureEntry", "highestPressureEntry", "chartTable", "Text1"}));
    }

    void calculateDrawsTheChart_data() {
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("speed");
        QTest::addColumn<QString>("spacing");
        QTest::addColumn<QString>("density");
        QTest::addColumn<QStringList>("pressures");
        QTest::addColumn<int>("recommended");
        QTest::addColumn<QString>("line");
        // Each row lists the expected pressure column for every size, the index of the bold row
        // (-1 for none) and the recommendation line.
        const QString b = QStringLiteral("below range"), a = QStringLiteral("above range");
        QTest::newRow("one_litre_water")
            << "200"
            << "6"
            << "50"
            << "1.0" << QStringList{a, a, "4.69", "3.00", "2.08", b, b, b, b} << 3
            << "Recommended: 025 (lilac) at 3.00 bar";
        QTest::newRow("point_88_water")
            << "150"
            << "7"
            << "50"
            << "1.0" << QStringList{a, a, "3.63", "2.32", "1.61", b, b, b, b} << 2
            << "Recommended: 02 (yellow) at 3.63 bar";
        // At density 1.2 each pressure is 1.2 times its value for water: 3.00 becomes 3.60 and
        // 2.08 becomes 2.50. Row 2's 4.69 would become about 5.63, above the default highest of
        // 5.0, so it turns "above range". The recommendation moves to row 4.
        QTest::newRow("one_litre_density_1_2")
            << "200"
            << "6"
            << "50"
            << "1.2" << QStringList{a, a, a, "3.60", "2.50", b, b, b, b} << 4
            << "Recommended: 03 (blue) at 2.50 bar";
        // At 1000 L/ha and 20 km/h every size would need more than the highest pressure, so no row
        // is bold.
        QTest::newRow("larger_size_needed")
            << "1000"
            << "20"
            << "50"
            << "1.0" << QStringList(9, a) << -1
            << "No size fits the pressure range: a larger size than 08 is needed.";
        QTest::newRow("smaller_size_needed")
            << "10"
            << "6"
            << "50"
            << "1.0" << QStringList(9, b) << -1
            << "No size fits the pressure range: a smaller size than 01 is needed.";
    }

    void calculateDrawsTheChart() {
        QFETCH(QString, rate);
        QFETCH(QString, speed);
        QFETCH(QString, spacing);
        QFETCH(QString, density);
        QFETCH(QStringList, pressures);
        QFETCH(int, recommended);
        QFETCH(QString, line);
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        // Density is typed without Return, so it reaches the chart only through Calculate.
        typeInto(screen, "densityEntry", density);
        selectNozzle(screen, rate, speed, spacing);
        // A good calculation shows no message at all.
        QVERIFY(s->platform.shown.isEmpty());
        QCOMPARE(this->pressures(screen), pressures);
        QCOMPARE(boldRows(screen), recommended < 0 ? QList<int>() : QList<int>{recommended});
        QCOMPARE(labelText(screen, "recommendation"), line);
    }

    // A finished entry redraws the chart for the flow shown, no Calculate.
    void aChangedEntryRedrawsTheChart() {
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        selectNozzle(screen, "200", "6", "50");
        QCOMPARE(boldRows(screen), QList<int>{3});
        // Return after 1.2 redraws at once: the bold row moves from 3 to 4, as in the
        // one_litre_density_1_2 row.
        enter(screen, "densityEntry", "1.2");
        QCOMPARE(boldRows(screen), QList<int>{4});
        QCOMPARE(labelText(screen, "recommendation"),
                 QStringLiteral("Recommended: 03 (blue) at 2.50 bar"));
        enter(screen, "densityEntry", "1.0");
        // With the lowest at 3.01, row 3's 3.00 falls below range and row 2's 4.69 is recommended.
        // A highest of 4.5 then drops 4.69 as well, which leaves the flow between two sizes.
        enter(screen, "lowestPressureEntry", "3.01");
        QCOMPARE(pressures(screen).mid(2, 2), (QStringList{"4.69", QStringLiteral("below range")}));
        QCOMPARE(boldRows(screen), QList<int>{2});
        enter(screen, "highestPressureEntry", "4.5");
        QCOMPARE(boldRows(screen), QList<int>());
        QCOMPARE(labelText(screen, "recommendation"),
                 QStringLiteral("No size fits the pressure range: the flow lies between two "
                                "sizes, widen the range."));
        QVERIFY(s->platform.shown.isEmpty());
    }

    void resetEmptiesTheTableButKeepsTheEntries() {
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        typeInto(screen, "densityEntry", "1.2");
        typeInto(screen, "highestPressureEntry", "4");
        selectNozzle(screen, "200", "6", "50");
        QCOMPARE(boldRows(screen), QList<int>{4});
        // Command2 is Reset. It clears the table, the recommendation and the result Text4(0), but
        // the density and pressure entries keep what was typed.
        press(screen, "Command2");
        QCOMPARE(pressures(screen), QStringList(9, QString()));
        QCOMPARE(boldRows(screen), QList<int>());
        QCOMPARE(labelText(screen, "recommendation"), QString());
        QCOMPARE(textOf(screen, "densityEntry"), QStringLiteral("1.2"));
        QCOMPARE(textOf(screen, "lowestPressureEntry"), QStringLiteral("1.5"));
        QCOMPARE(textOf(screen, "highestPressureEntry"), QStringLiteral("4"));
        QCOMPARE(textOf(screen, "Text4(0)"), QString());
        // A finished entry after Reset has no flow to chart.
        enter(screen, "densityEntry", "1.0");
        QCOMPARE(pressures(screen), QStringList(9, QString()));
    }

    void anEntryErrorNamesTheEntry_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("byCalculate");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("focus");
        // Each prompt begins with the entry's accessible name.
        const QString density = "Liquid density (kg/L): enter a number above 0.";
        const QString lowest = "Lowest pressure (bar): enter a number above 0.";
        const QString highest = "Highest pressure (bar): enter a number above 0.";
        QTest::newRow("density_zero_calculate") << "densityEntry"
                                                << "0" << true << density << "densityEntry";
        QTest::newRow("density_letters_return") << "densityEntry"
                                                << "abc" << false << density << "densityEntry";
        QTest::newRow("density_empty_return") << "densityEntry"
                                              << "" << false << density << "densityEntry";
        QTest::newRow("lowest_negative_calculate")
            << "lowestPressureEntry"
            << "-1" << true << lowest << "lowestPressureEntry";
        QTest::newRow("highest_letters_return")
            << "highestPressureEntry"
            << "x" << false << highest << "highestPressureEntry";
        // Both ordering rows name the lowest pressure and put focus on lowestPressureEntry, even
        // when the highest was the entry changed.
        QTest::newRow("lowest_above_highest_return")
            << "lowestPressureEntry"
            << "6" << false << "Lowest pressure (bar): it is above the highest pressure; lower it."
            << "lowestPressureEntry";
        QTest::newRow("highest_below_lowest_calculate")
            << "highestPressureEntry"
            << "1" << true << "Lowest pressure (bar): it is above the highest pressure; lower it."
            << "lowestPressureEntry";
    }

    // One "Error" message, the focus on the entry, the table emptied; the
    // calculation's own results stay.
    void anEntryErrorNamesTheEntry() {
        QFETCH(QString, field);
        QFETCH(QString, text);
        QFETCH(bool, byCalculate);
        QFETCH(QString, prompt);
        QFETCH(QString, focus);
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        // A good calculation comes first (row 3 bold), so the test can show the bad entry empties
        // a chart that was drawn.
        selectNozzle(screen, "200", "6", "50");
        QCOMPARE(boldRows(screen), QList<int>{3});
        // Holds the Latin-1 bytes so one pointer serves both branches.
        const QByteArray name = field.toLatin1();
        if (byCalculate) {
            typeInto(screen, name.constData(), text);
            // Focus is moved to Text1 before Calculate, so the focus check proves the screen moved
            // it to the entry.
            child(screen, "Text1")->setFocus();
            press(screen, "Command1");
        } else {
            enter(screen, name.constData(), text);
        }
        QCOMPARE(s->platform.messageTexts(), QStringList{prompt});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(screen->focusWidget()->objectName(), focus);
        QCOMPARE(pressures(screen), QStringList(9, QString()));
        QCOMPARE(labelText(screen, "recommendation"), QString());
        // Text4(0) "1" and Text4(1) "1.05" are the calculation's results for 200, 6 and 50; the
        // entry error does not clear them.
        QCOMPARE(textOf(screen, "Text4(0)"), QStringLiteral("1"));
        QCOMPARE(textOf(screen, "Text4(1)"), QStringLiteral("1.05"));
    }

    // The panel stores nothing: the close step writes the six lines alone.
    void thePanelLeavesTheJobRecordAlone() {
        auto* screen = open<NozzleSelectionScreen>();
        QVERIFY(screen);
        enter(screen, "densityEntry", "1.2");
        // The density of 1.2 is set first, yet the record must equal one built from the six plain
        // results alone.
        selectNozzle(screen, "200", "6", "50");
        // Only four fields are compared.
        closeWindow(screen);
        JobRecord expected;
        StoreNozzleSelection(expected, {"200", "6", "50", "1", "1.05", "0.95"});
        const JobRecord& r = s->record();
        QCOMPARE(r.selRate, expected.selRate);
        QCOMPARE(r.selFlow, expected.selFlow);
        QCOMPARE(r.selMinFlow, expected.selMinFlow);
        QCOMPARE(r.selMaxFlow, expected.selMaxFlow);
    }

    // --- catch test: the chart --------------------------------------------

    void theChartOpensEmptyWithTheWearControls() {
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        auto* chart = child<CatchChartView>(screen, "catchChart");
        QVERIFY(chart);
        // An empty model and the "No catch test drawn." description mark a chart before any
        // Calculate.
        QVERIFY(chart->model().bars.empty());
        QCOMPARE(chart->accessibleDescription(), QStringLiteral("No catch test drawn."));
        auto* sizes = child<QComboBox>(screen, "nozzleSize");
        QVERIFY(sizes);
        QStringList items;
        for (int i = 0; i < sizes->count(); ++i)
            items << sizes->itemText(i);
        // Item 0 is "Not set", and item n + 1 names size row n as "name colour". So item 5 is "03
        // blue" and item 6 is "04", the indexes the wear tests use.
        QStringList expected{"Not set"};
        for (int row = 0; row < 9; ++row)
            expected << sizeName(row) + ' ' + colourName(row);
        QCOMPARE(items, expected);
        QCOMPARE(items.at(1), QStringLiteral("01 orange"));
        QCOMPARE(items.at(9), QStringLiteral("08 white"));
        QCOMPARE(sizes->currentIndex(), 0);
        QCOMPARE(textOf(screen, "wearLimit"), QStringLiteral("10"));
        QCOMPARE(labelText(screen, "wearSummary"), QString());
        QVERIFY(child<QPushButton>(screen, "copyChart"));
    }

    void theNewControlsComeAfterReset() {
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        // Eight stops from Command1 end back at Text16, so the wear and copy controls come after
        // Reset and before the history and export buttons.
        QCOMPARE(tabOrder(child(screen, "Command1"), 8),
                 (QStringList{"Command1", "Command2", "nozzleSize", "wearLimit", "copyChart",
                              "historyButton", "exportCsvButton", "Text16"}));
    }

    // The worked example: a bar per nozzle that caught anything, the band
    // 451.8 to 552.2 round the average 502, nozzles 4 and 5 in red like their
    // marks.
    void calculateDrawsBarsBandAndMarks() {
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        // Nozzle 2 is blank and nozzle 6 caught 0; neither gets a bar. The average is 2520 / 5 =
        // 504. Each deviation is taken against 504: 450 is 10.7 % under and shows "-11 %", 560 is
        // 11.1 % over and shows "+11 %". Only nozzles 4 and 5 are more than the variation of 10 %
        // away, and only they are red.
        catchTest(screen, {"500", "", "480", "450", "560", "0", "530"});
        const CatchChartModel& model = chartModel(screen);
        QList<int> nozzles;
        QStringList deviations;
        QList<int> red;
        for (const CatchBar& bar : model.bars) {
            nozzles << bar.nozzle;
            deviations << QString::fromStdString(bar.deviation);
            if (CatchChartView::barColour(bar) == QColor(Qt::red))
                red << bar.nozzle;
            // Bar nozzles count from 1 and mark widgets from 0, so nozzle 4's marks are Low1(3)
            // and High1(3).
            const QByteArray index = QByteArray::number(bar.nozzle - 1);
            QCOMPARE(bar.low, child(screen, "Low1(" + index + ")")->isVisibleTo(screen));
            QCOMPARE(bar.high, child(screen, "High1(" + index + ")")->isVisibleTo(screen));
        }
        QCOMPARE(nozzles, (QList<int>{1, 3, 4, 5, 7}));
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("504"));
        QCOMPARE(model.average, 504.0);
        // The band ends are checked against what Text14 and Text15 display, not against fixed
        // numbers.
        QCOMPARE(model.minimum, textOf(screen, "Text14").toDouble());
        QCOMPARE(model.maximum, textOf(screen, "Text15").toDouble());
        QCOMPARE(deviations, (QStringList{"-1 %", "-5 %", "-11 %", "+11 %", "+5 %"}));
        QCOMPARE(red, (QList<int>{4, 5}));
        // The size is left at "Not set", so no wear check runs and the wear line stays empty.
        QVERIFY(!model.wearChecked);
        QCOMPARE(child(screen, "catchChart")->accessibleDescription(),
                 QStringLiteral("Outside the allowed band: 4 (low), 5 (high)."));
        QCOMPARE(labelText(screen, "wearSummary"), QString());
    }

    void theWearLineSaysWhatToReplace_data() {
        QTest::addColumn<QStringList>("nozzles");
        QTest::addColumn<int>("size"); // item of nozzleSize
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QStringList>("marks");
        QTest::addColumn<QString>("summary");
        // Against a new 03's 600 ml with a 10 % limit, 670 is 11.7 % over and marked Worn, 650
        // passes, and 520 is 13.3 % under and marked Check. With 15 % all three pass.
        QTest::newRow("size_03_worn_fine_check")
            << QStringList{"670", "650", "520"} << 5 << "10" << QStringList{"1:Worn", "3:Check"}
            << "Worn, replace: 1. Check for blockage: 3.";
        QTest::newRow("size_03_boom")
            << kBoom << 5 << "10" << QStringList{"4:Worn", "7:Check", "11:Worn"}
            << "Worn, replace: 4, 11. Check for blockage: 7.";
        QTest::newRow("size_03_wider_limit")
            << QStringList{"670", "650", "520"} << 5 << "15" << QStringList{}
            << "Every nozzle is within the wear limit of a new one.";
        // A new 04 gives 1.6 l/min, 800 ml in 30 s: all three fall short.
        QTest::newRow("size_04_all_short")
            << QStringList{"670", "650", "520"} << 6 << "10"
            << QStringList{"1:Check", "2:Check", "3:Check"} << "Check for blockage: 1, 2, 3.";
        // "Not set" gives no marks and an empty summary, whatever the catches.
        QTest::newRow("not_set") << kBoom << 0 << "10" << QStringList{} << "";
    }

    void theWearLineSaysWhatToReplace() {
        QFETCH(QStringList, nozzles);
        QFETCH(int, size);
        QFETCH(QString, limit);
        QFETCH(QStringList, marks);
        QFETCH(QString, summary);
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        // The size and limit are set before Calculate, so that one Calculate runs the wear check.
        child<QComboBox>(screen, "nozzleSize")->setCurrentIndex(size);
        typeInto(screen, "wearLimit", limit);
        catchTest(screen, nozzles);
        QVERIFY(s->platform.shown.isEmpty());
        QCOMPARE(wearMarks(screen), marks);
        QCOMPARE(labelText(screen, "wearSummary"), summary);
        QCOMPARE(chartModel(screen).wearChecked, size > 0);
        if (!summary.isEmpty())
            QVERIFY2(child(screen, "catchChart")->accessibleDescription().endsWith(summary),
                     qPrintable(child(screen, "catchChart")->accessibleDescription()));
    }

    // A new size or limit redraws the last chart, no Calculate needed.
    void choosingASizeRedrawsTheChart() {
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        catchTest(screen, kBoom);
        QCOMPARE(labelText(screen, "wearSummary"), QString());
        auto* sizes = child<QComboBox>(screen, "nozzleSize");
        sizes->setFocus();
        // Five Down presses from "Not set" reach item 5, "03 blue". A size change alone brings in
        // the wear line.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(sizes, Qt::Key_Down);
        QCOMPARE(sizes->currentText(), QStringLiteral("03 blue"));
        QCOMPARE(labelText(screen, "wearSummary"),
                 QStringLiteral("Worn, replace: 4, 11. Check for blockage: 7."));
        // At 12 % nozzle 4 (11.7 % over) passes; 11 (13.3 % over) does not.
        enter(screen, "wearLimit", "12");
        QCOMPARE(wearMarks(screen), (QStringList{"7:Check", "11:Worn"}));
        // Going back to "Not set" removes every mark, while all 18 bars of kBoom stay drawn.
        sizes->setCurrentIndex(0);
        QCOMPARE(wearMarks(screen), QStringList());
        QCOMPARE(labelText(screen, "wearSummary"), QString());
        QCOMPARE(chartModel(screen).bars.size(), std::size_t(18));
        QVERIFY(s->platform.shown.isEmpty());
    }

    void aBadWearLimitIsNamed_data() {
        QTest::addColumn<QString>("limit");
        QTest::addColumn<QString>("pressure");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("focus");
        QTest::newRow("limit_zero") << "0"
                                    << "3"
                                    << "Wear limit (%): enter a number above 0."
                                    << "wearLimit";
        QTest::newRow("limit_letters") << "ten"
                                       << "3"
                                       << "Wear limit (%): enter a number above 0."
                                       << "wearLimit";
        // A negative pressure the evaluation refuses itself; zero it takes.
        QTest::newRow("pressure_zero")
            << "10"
            << "0.0"
            << "Enter a pressure above 0 bar to compare with a new nozzle."
            << "Text17(1)";
    }

    // The results and the chart are there; only the wear check is left out.
    void aBadWearLimitIsNamed() {
        QFETCH(QString, limit);
        QFETCH(QString, pressure);
        QFETCH(QString, prompt);
        QFETCH(QString, focus);
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        child<QComboBox>(screen, "nozzleSize")->setCurrentIndex(5);
        typeInto(screen, "wearLimit", limit);
        typeInto(screen, "Text16", "10");
        typeInto(screen, "Text17(0)", "30");
        typeInto(screen, "Text17(1)", pressure);
        for (int i = 0; i < kBoom.size(); ++i)
            typeInto(screen, qPrintable(nozzleName(i + 1)), kBoom[i]);
        press(screen, "Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{prompt});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(screen->focusWidget()->objectName(), focus);
        // The 18 catches of kBoom sum to 10874, and 10874 / 18 shows as 604.1111. Results and bars
        // are there even though the wear check failed.
        QCOMPARE(textOf(screen, "Text13"), QStringLiteral("604.1111"));
        QCOMPARE(chartModel(screen).bars.size(), std::size_t(18));
        QVERIFY(!chartModel(screen).wearChecked);
        QCOMPARE(labelText(screen, "wearSummary"), QString());
    }

    // A failed Calculate draws nothing new; Reset empties the chart and the
    // wear line, and keeps the size and the limit.
    void failuresKeepTheChartAndResetEmptiesIt() {
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        child<QComboBox>(screen, "nozzleSize")->setCurrentIndex(5);
        catchTest(screen, kBoom);
        // A bad catch for nozzle 3 makes the next Calculate fail. The bars and marks from the last
        // good run stay.
        typeInto(screen, "Text3(0)", "abc");
        press(screen, "Command1");
        QCOMPARE(s->platform.messageTexts(), QStringList{"Please Enter a Number for Nozzle 3"});
        QCOMPARE(chartModel(screen).bars.size(), std::size_t(18));
        QCOMPARE(wearMarks(screen), (QStringList{"4:Worn", "7:Check", "11:Worn"}));

        // Reset clears the bars, the wear line and the description, and leaves the size and the
        // limit as they were.
        press(screen, "Command2");
        QVERIFY(chartModel(screen).bars.empty());
        QCOMPARE(labelText(screen, "wearSummary"), QString());
        QCOMPARE(child(screen, "catchChart")->accessibleDescription(),
                 QStringLiteral("No catch test drawn."));
        QCOMPARE(child<QComboBox>(screen, "nozzleSize")->currentIndex(), 5);
        QCOMPARE(textOf(screen, "wearLimit"), QStringLiteral("10"));
    }

    void copyChartPutsThePictureOnTheClipboard() {
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        // With nothing drawn, copying shows a message and leaves the clipboard image null.
        press(screen, "copyChart");
        QCOMPARE(s->platform.messageTexts(),
                 QStringList{"Press Calculate first: the chart is empty."});
        QVERIFY(s->platform.clipboardImage.isNull());

        // The message list is emptied, so the later isEmpty check covers only the second copy.
        s->platform.shown.clear();
        catchTest(screen, kBoom);
        press(screen, "copyChart");
        QVERIFY(s->platform.shown.isEmpty());
        const QImage& image = s->platform.clipboardImage;
        QVERIFY(!image.isNull());
        auto* chart = child(screen, "catchChart");
        // The image is the widget's size scaled by its device pixel ratio, so the copy is drawn at
        // physical pixels.
        QCOMPARE(image.size(), chart->size() * chart->devicePixelRatioF());
        // The picture is the chart drawn, not an empty square.
        QVERIFY(image.pixelColor(0, 0) != image.pixelColor(image.width() / 2, image.height() / 2) ||
                image.pixelColor(image.width() / 3, image.height() / 2) !=
                    image.pixelColor(image.width() / 2, image.height() / 2));
    }

    // The wear check stores nothing: the close step writes the usual group.
    void theWearCheckLeavesTheJobRecordAlone() {
        auto* screen = open<CatchTestScreen>();
        QVERIFY(screen);
        child<QComboBox>(screen, "nozzleSize")->setCurrentIndex(5);
        typeInto(screen, "wearLimit", "12");
        catchTest(screen, {"670", "650", "520"});
        const CatchEntries entries{"10", "30", "3", {"670", "650", "520"}};
        // The summary is built from the shown values of Text13, Text14, Text15 and Text18. The
        // average is (670 + 650 + 520) / 3 = 613.3333.
        const CatchSummary summary{toStd(textOf(screen, "Text13")), toStd(textOf(screen, "Text14")),
                                   toStd(textOf(screen, "Text15")),
                                   toStd(textOf(screen, "Text18"))};
        QCOMPARE(summary.average, std::string("613.3333"));
        closeWindow(screen);
        JobRecord expected;
        // The expected record comes from the plain entries and summary, so a size of 03 and a
        // limit of 12 must leave no trace in the four fields compared.
        StoreNozzleGroup(expected, entries, summary, '.');
        const JobRecord& r = s->record();
        QCOMPARE(r.nozzleAverage, expected.nozzleAverage);
        QCOMPARE(r.nozzleMaximum, expected.nozzleMaximum);
        QCOMPARE(r.nozzlePressure, expected.nozzlePressure);
        QCOMPARE(r.nozzleCatch, expected.nozzleCatch);
    }
};

QTEST_MAIN(NozzleChartsTest)
#include "nozzle_charts_test.moc"
