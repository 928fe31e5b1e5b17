// A negative distance, time, speed, spacing, flow, rate, area, length,
// capacity or pressure is refused on every screen as an empty one is: that
// field's own prompt, the focus back on it, the result left as it was.
#include "every_screen.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace zelk;
using namespace zelk::test;

namespace {

// A screen with good entries, the button that calculates and the result it
// writes.
struct Form {
    QWidget* (*open)(Session&);
    QStringList fields; // object name, good text, object name, good text, ...
    // Object name of the push button that runs the calculation; the test gives it focus and then
    // clicks it.
    const char* button;
    // Object name of the field the result is written to. An empty string marks an area screen,
    // whose empty result is read from the label "txtArea" instead.
    const char* result;
};

// Every Form lives at namespace scope, so the pointers stored in the data rows stay valid for the
// whole run.
const Form kSpeed{openScreen<SpeedScreen>, {"Text1", "50", "Text2", "15"}, "Command1", "Text3"};
const Form kRate{
    openScreen<RateScreen>, {"Text1", "1.5", "Text2", "7", "Text3", "50"}, "Command1", "Text4"};
const Form kPressureDrop{openScreen<PressureDropScreen>,
                         {"Text1", "3", "Text2", "1.2", "Text3", "1.39"},
                         "Command1",
                         "Text4"};
const Form kCatchTest{openScreen<CatchTestScreen>,
                      {"Text16", "10", "Text17(0)", "30", "Text17(1)", "3", "Text1(0)", "500"},
                      "Command1",
                      "Text13"};
const Form kTankMix{openScreen<TankMixScreen>,
                    {"Text1", "1000", "Text2", "300", "Text8", "2"},
                    "Command1",
                    "Text5"};
const Form kMultipleTank{openScreen<MultipleTankScreen>, {"Tank", "500"}, "Command1", "Text1(0)"};
const Form kNozzleSelection{openScreen<NozzleSelectionScreen>,
                            {"Text1", "200", "Text2", "6", "Text3", "50"},
                            "Command1",
                            "Text4(0)"};
// Rectangle and trapezoid come from the same area screen opened with different template arguments.
// Neither has a result field, so the check falls to "txtArea".
const Form kRectangle{openAreaWithShape<3>, {"txt1", "20", "txt2", "5"}, "Command1", ""};
const Form kTrapezoid{
    openAreaWithShape<5>, {"txt1", "10", "txt2", "20", "txt3", "5"}, "Command1", ""};

} // namespace

// Registers const Form* with the meta-type system so a pointer can serve as a QTest data column.
Q_DECLARE_METATYPE(const Form*)

class NegativeEntriesTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;

private slots:
    // Each data row starts with a new Session, so no messages or entries carry over from the row
    // before.
    void init() { s = std::make_unique<Session>(); }

    // Deferred deletes are delivered after the session is dropped, so windows closed with
    // deleteLater are really gone before the check that no top-level widget is left.
    void cleanup() {
        s.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void aNegativeEntryIsRefusedOnItsField_data() {
        QTest::addColumn<const Form*>("form");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("prompt");
        // Each row stores the address of a shared Form plus the field under test and the exact
        // prompt text expected for it.
        const auto row = [](const char* name, const Form& form, const char* field,
                            const char* prompt) {
            QTest::newRow(name) << &form << QString::fromLatin1(field)
                                << QString::fromLatin1(prompt);
        };
        row("speed_distance", kSpeed, "Text1", "Please Enter Distance");
        row("speed_time", kSpeed, "Text2", "Enter Timd");
        row("rate_flow", kRate, "Text1", "Please Enter L/ha");
        row("rate_speed", kRate, "Text2", "Please Enter km/h");
        row("rate_spacing", kRate, "Text3", "Please Enter Nozzle Spacing");
        row("pressure_drop_chart_pressure", kPressureDrop, "Text1",
            "Please Enter Nozzle Chart Pressure");
        row("pressure_drop_catch", kPressureDrop, "Text2", "Please Enter Actual Catch in l/min");
        row("pressure_drop_chart_flow", kPressureDrop, "Text3",
            "Please Enter Nozzle Chart Flow in l/min.");
        row("catch_test_variation", kCatchTest, "Text16", "Please Enter Variation Percentage");
        row("catch_test_time", kCatchTest, "Text17(0)", "Please Enter Catch Time");
        row("catch_test_pressure", kCatchTest, "Text17(1)", "Please Enter Pressure");
        row("catch_test_nozzle_1", kCatchTest, "Text1(0)", "Please Enter a Number for Nozzle 1");
        row("tank_mix_product_rate", kTankMix, "Text1", "Please Enter Product Rate");
        row("tank_mix_sprayer_rate", kTankMix, "Text2", "Please Enter Sprayer Calibration Rate");
        row("tank_mix_area", kTankMix, "Text8", "Please Enter Area to be sprayed");
        row("multiple_tank_capacity", kMultipleTank, "Tank",
            "Please Enter Tank Capacity in Liters");
        row("nozzle_selection_rate", kNozzleSelection, "Text1",
            "Please Enter Desired Application Rate");
        row("nozzle_selection_speed", kNozzleSelection, "Text2", "Please Enter km/h");
        row("nozzle_selection_spacing", kNozzleSelection, "Text3", "Please Enter Nozzle Spacing");
        row("area_rectangle_length", kRectangle, "txt1", "Please Enter Length in Meters");
        row("area_rectangle_width", kRectangle, "txt2", "Please Enter Width in Meters");
        row("area_trapezoid_b1", kTrapezoid, "txt1", "Please Enter B1 in Meters");
        row("area_trapezoid_b2", kTrapezoid, "txt2", "Please Enter B2 in Meters");
        row("area_trapezoid_height", kTrapezoid, "txt3", "Please Enter Height in Meters");
    }

    void aNegativeEntryIsRefusedOnItsField() {
        QFETCH(const Form*, form);
        QFETCH(QString, field);
        QFETCH(QString, prompt);
        QWidget* screen = form->open(*s);
        QVERIFY(screen && QTest::qWaitForWindowExposed(screen));
        // Fills the form's (name, text) pairs in order. Only the field under test gets a leading
        // "-"; for speed_time, Text1 gets "50" and Text2 gets "-15". The i + 1 bound stops at the
        // last complete pair.
        for (qsizetype i = 0; i + 1 < form->fields.size(); i += 2)
            typeInto(screen, qPrintable(form->fields[i]),
                     form->fields[i] == field ? QStringLiteral("-") + form->fields[i + 1]
                                              : form->fields[i + 1]);
        auto* button = child<QPushButton>(screen, form->button);
        QVERIFY(button);
        // The button takes focus before the click, so the focus check below proves the screen
        // moved focus back to the field rather than leaving it there.
        button->setFocus();
        button->click();

        // Comparing whole lists demands exactly one message, so any second prompt fails the row.
        // Once this passes, shown[0] below is in range.
        QCOMPARE(s->platform.messageTexts(), QStringList{prompt});
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(QApplication::focusWidget(), child(screen, qPrintable(field)));
        // If the form names a result field, that field must still be empty; otherwise the area
        // label must be.
        if (*form->result)
            QCOMPARE(textOf(screen, form->result), QString());
        else
            QCOMPARE(child<QLabel>(screen, "txtArea")->text(), QString());
    }
};

QTEST_MAIN(NegativeEntriesTest)
#include "negative_entries_test.moc"
