/*
 * Drives the tank mix screen and the multiple tank screen through a fresh Session per test, and
 * checks the texts, focus, layout, messages and job record that result. Buttons are clicked and
 * fields are typed into by object name. Each test slot starts from init, which shows only the tank
 * mix, and ends in cleanup, which destroys the session and requires no top-level widget to outlive
 * it. The helpers calculate and handOff stand for the Calculate and Multiple Tank Mix buttons.
 * Most tests calculate first, because the multiple tank screen splits the job the tank mix last
 * produced. Two free helpers report controls that are cut off and save screenshots on request.
 */
#include "app/main_menu.h"
#include "screens/multiple_tank_screen.h"
#include "screens/tank_mix_screen.h"
#include "ui_support.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

using namespace zelk;
using namespace zelk::test;

namespace {

// Every caption, button and field of a window that is cut off: outside the
// window, or smaller than it needs to show its text.
QStringList clippedControls(QWidget* window) {
    QStringList problems;
    // findChildren searches recursively, so nested widgets are judged too; widgets without an
    // object name, or hidden relative to the window, are skipped, so only named, shown controls
    // are reported.
    for (QWidget* w : window->findChildren<QWidget*>()) {
        if (w->objectName().isEmpty() || !w->isVisibleTo(window))
            continue;
        // The position is mapped into window coordinates, so a nested widget is compared against
        // the window's own rect and not against its parent's.
        const QRect where(w->mapTo(window, QPoint(0, 0)), w->size());
        if (!window->rect().contains(where))
            problems << w->objectName() + QStringLiteral(" lies outside the window");
        // A default QSize is -1 by -1, so a widget of any type not listed below is never reported
        // as too small, only as lying outside the window.
        QSize needed;
        // A word-wrapped label can trade width for height, so its height is judged for the width
        // it has now, while its width only has to reach the minimum hint.
        if (auto* label = qobject_cast<QLabel*>(w); label && label->wordWrap())
            needed = QSize(label->minimumSizeHint().width(), label->heightForWidth(label->width()));
        else if (qobject_cast<QLabel*>(w) || qobject_cast<QPushButton*>(w))
            needed = w->sizeHint();
        else if (qobject_cast<QLineEdit*>(w))
            needed = w->minimumSizeHint();
        if (w->width() < needed.width() || w->height() < needed.height())
            problems << QStringLiteral("%1 is %2x%3, needs %4x%5")
                            .arg(w->objectName())
                            .arg(w->width())
                            .arg(w->height())
                            .arg(needed.width())
                            .arg(needed.height());
    }
    return problems;
}

// Kept for a person to look at when ZELK_SCREENSHOT_DIR names a folder.
void keepScreenshot(QWidget* window, const QString& name) {
    // An unset or empty variable saves nothing; the result of save is ignored, so the test passes
    // whether or not a file gets written.
    const QString folder = qEnvironmentVariable("ZELK_SCREENSHOT_DIR");
    if (!folder.isEmpty())
        window->grab().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
}

} // namespace

// Qt Test fixture: every private slot other than init, cleanup and the _data tables runs as a
// test, and each _data slot feeds its rows to the slot of the same name without the suffix.
class TankTest : public QObject {
    Q_OBJECT

    std::unique_ptr<Session> s;
    // Points into the current session's screens, so it is only valid between init and cleanup.
    TankMixScreen* mix = nullptr;

    // A missing button fails the test with its name as the message; QVERIFY2 returns only from
    // this helper, so the calling test carries on and may report further failures.
    static void click(QWidget* window, const char* button) {
        auto* b = child<QPushButton>(window, button);
        QVERIFY2(b, button);
        QTest::mouseClick(b, Qt::LeftButton);
    }

    // Fills in product rate, sprayer rate and area, in that order, then presses Calculate.
    void calculate(const QString& product, const QString& sprayer, const QString& area) {
        typeInto(mix, "Text1", product);
        typeInto(mix, "Text2", sprayer);
        typeInto(mix, "Text8", area);
        click(mix, "Command1");
    }

    // "Multiple Tank Mix", and the multiple tank screen it showed.
    MultipleTankScreen* handOff() {
        // Command4 is the Multiple Tank Mix button.
        click(mix, "Command4");
        // find looks the screen up without creating it, so null here means the button showed
        // nothing.
        auto* multi = s->screens().find<MultipleTankScreen>();
        // A screen that exists but is never exposed also counts as a failed hand-off.
        if (multi && !QTest::qWaitForWindowExposed(multi))
            return nullptr;
        return multi;
    }

    // Lists the object names of count widgets reached by Tab from first. The first widget is taken
    // as given, and each step skips widgets that take no tab focus, are disabled or are hidden, as
    // Tab itself would.
    static QStringList focusOrder(QWidget* first, int count) {
        QWidget* w = first;
        QStringList order;
        for (int i = 0; i < count; ++i) {
            order << w->objectName();
            // The do-while moves at least once, so no widget is listed twice in a row; the focus
            // chain is circular, so the walk wraps round after the last widget.
            do
                w = w->nextInFocusChain();
            while (!(w->focusPolicy() & Qt::TabFocus) || !w->isEnabled() || !w->isVisible());
        }
        return order;
    }

private slots:
    // A new Session per test keeps records and screens from leaking between tests; waiting for
    // exposure lets focus and geometry checks see a window that is really shown.
    void init() {
        s = std::make_unique<Session>();
        mix = &s->screens().show<TankMixScreen>();
        QVERIFY(QTest::qWaitForWindowExposed(mix));
    }

    void cleanup() {
        s.reset();
        // Runs pending deleteLater calls now, so the check below sees only widgets that truly
        // outlived the session.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(QApplication::topLevelWidgets().isEmpty());
    }

    void theMainMenuOpensTheTankMix() {
        // The tank mix from init is closed first, so the find below can only return the screen
        // that the menu opens.
        closeWindow(mix);
        // Starting the program is expected to show the main menu.
        s->program->start();
        auto* menu = s->screens().find<MainMenu>();
        QVERIFY(menu && QTest::qWaitForWindowExposed(menu));
        auto* list = child<QListWidget>(menu, "List1");
        QVERIFY2(list, "List1 missing");
        // Index 5 is the sixth entry; the text check below guards that index.
        QListWidgetItem* entry = list->item(5);
        QCOMPARE(entry->text(), QStringLiteral("Tank Mixing"));
        // A list takes its mouse events on the viewport, so the click goes there, at the centre of
        // the entry's rectangle in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(entry).center());
        auto* opened = s->screens().find<TankMixScreen>();
        QVERIFY2(opened, "Tank Mixing did not open Calibrate");
        QVERIFY(opened->isVisible());
        QCOMPARE(opened->windowTitle(), QStringLiteral("Sprayer Calibration Tank Mix - Metric"));
        // Opening the tank mix must not also create the multiple tank screen.
        QVERIFY(!s->screens().find<MultipleTankScreen>());
    }

    void tankMixOpensEmptyWithTheCursorInTheProductRate() {
        // Calibrate is the object name of the tank mix window.
        QCOMPARE(mix->objectName(), QStringLiteral("Calibrate"));
        for (const char* name : {"Text1", "Text2", "Text8", "Text3", "Text5", "Text6", "Text7"})
            QCOMPARE(textOf(mix, name), QString());
        // The four result fields are disabled, so only the three inputs accept typing.
        for (const char* name : {"Text3", "Text5", "Text6", "Text7"})
            QVERIFY2(!child(mix, name)->isEnabled(), name);
        QCOMPARE(mix->focusWidget(), child(mix, "Text1"));
        QCOMPARE(child<QLineEdit>(mix, "Text1")->toolTip(),
                 QStringLiteral("Enter Product Rate in m/ha"));
        QCOMPARE(child<QLineEdit>(mix, "Text2")->toolTip(),
                 QStringLiteral("Enter Actual Sprayer Output"));
        QCOMPARE(child<QLabel>(mix, "Label2")->text(),
                 QStringLiteral("Sprayer Calibration Rate -l/ha  Liters per hectare, Per "
                                "Manufacturers Recomendation."));
        QCOMPARE(child<QLabel>(mix, "Label5(1)")->text(),
                 QStringLiteral("Total Product required for Area to be sprayed "));
        for (const char* line : {"Line1(0)", "Line1(1)", "Line2(0)", "Line2(1)"})
            QVERIFY2(child(mix, line), line);
        // Six stops from Text1 cover the three inputs and then the three buttons; the result
        // fields are passed over because they are disabled.
        QCOMPARE(focusOrder(child(mix, "Text1"), 6),
                 (QStringList{"Text1", "Text2", "Text8", "Command1", "Command2", "Command4"}));
    }

    // The three buttons in one row, left to right, under the box of results.
    void theButtonsStandInOneRowUnderTheBox() {
        QWidget* calc = child(mix, "Command1");
        QWidget* reset = child(mix, "Command2");
        QWidget* multiple = child(mix, "Command4");
        // The same y for all three means one row, and the x order runs Calculate, Reset, Multiple
        // Tank Mix.
        QCOMPARE(reset->y(), calc->y());
        QCOMPARE(multiple->y(), calc->y());
        QVERIFY(calc->x() < reset->x() && reset->x() < multiple->x());
        QVERIFY(child(mix, "Line1(1)")->y() < calc->y());
        // The box encloses the result fields.
        const QRect box(child(mix, "Line2(0)")->geometry().topLeft(),
                        child(mix, "Line2(1)")->geometry().bottomRight());
        for (const char* name : {"Text3", "Text5", "Text6", "Text7"})
            QVERIFY2(box.contains(child(mix, name)->geometry()), name);
        // Text8 is an input, so it must lie outside the box of results.
        QVERIFY(!box.intersects(child(mix, "Text8")->geometry()));
    }

    // Each row gives the inputs, the single expected message and the field that should take focus.
    // In each row the first bad input comes after valid ones, so the message names that field.
    void calculateFailures_data() {
        QTest::addColumn<QString>("product");
        QTest::addColumn<QString>("sprayer");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("prompt");
        QTest::addColumn<QString>("focus");
        QTest::newRow("all_empty") << ""
                                   << ""
                                   << ""
                                   << "Please Enter Product Rate"
                                   << "Text1";
        // 0.0 rather than 0 checks that zero is refused by its value and not by its spelling.
        QTest::newRow("sprayer_zero_point_zero") << "1000"
                                                 << "0.0"
                                                 << "2"
                                                 << "Please Enter Sprayer Calibration Rate"
                                                 << "Text2";
        QTest::newRow("area_zero") << "1000"
                                   << "300"
                                   << "0"
                                   << "Please Enter Area to be sprayed"
                                   << "Text8";
    }

    // One message, the focus in the field, the earlier results kept.
    void calculateFailures() {
        QFETCH(QString, product);
        QFETCH(QString, sprayer);
        QFETCH(QString, area);
        QFETCH(QString, prompt);
        QFETCH(QString, focus);
        // A valid first run sets the baseline: 1000 / 300 shows as 3.333, 300 × 2 = 600 in Text5,
        // 1000 × 2 = 2000 in Text6 and 2000 / 1000 = 2 in Text7.
        calculate("1000", "300", "2");
        QCOMPARE(textOf(mix, "Text3"), QStringLiteral("3.333"));
        calculate(product, sprayer, area);
        // The bad run must show exactly one message, so checking stops at the first bad field.
        QCOMPARE(s->platform.shown.size(), 1);
        QCOMPARE(s->platform.shown[0].text, prompt);
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        QCOMPARE(mix->focusWidget()->objectName(), focus);
        QCOMPARE(textOf(mix, "Text3"), QStringLiteral("3.333"));
        QCOMPARE(textOf(mix, "Text5"), QStringLiteral("600"));
        QCOMPARE(textOf(mix, "Text6"), QStringLiteral("2000"));
        QCOMPARE(textOf(mix, "Text7"), QStringLiteral("2"));
    }

    void resetEmptiesTheSevenFieldsAndClosingThenStoresNothing() {
        // 500 × 2.5 / 1000 gives the 1.25 expected in Text7.
        calculate("500", "200", "2.5");
        QCOMPARE(textOf(mix, "Text7"), QStringLiteral("1.25"));
        // Focus is put on Text8 to show that Reset leaves the focus where it was.
        child(mix, "Text8")->setFocus();
        // click() is used instead of a mouse click, because a mouse press could move the focus
        // onto the button.
        child<QPushButton>(mix, "Command2")->click();
        for (const char* name : {"Text1", "Text2", "Text8", "Text3", "Text5", "Text6", "Text7"})
            QCOMPARE(textOf(mix, name), QString());
        QCOMPARE(mix->focusWidget(), child(mix, "Text8"));
        // Closing after a reset must write empty strings to all seven tank mix fields of the
        // record.
        closeWindow(mix);
        const JobRecord& r = s->record();
        for (const std::string* field :
             {&r.mixProductRate, &r.mixSprayerRate, &r.mixArea, &r.mixProductPerLiter, &r.mixWater,
              &r.mixProductMl, &r.mixProductLiters})
            QCOMPARE(QString::fromStdString(*field), QString());
    }

    // The first hand-off creates the screen, its load emptying its group.
    void handOffCreatesTheMultipleTankScreen() {
        // Stale values go into the record first, so the test can tell that loading the new screen
        // empties them.
        s->record().multiTanks = "13";
        s->record().multiLastWater = "Total Water per Tank - 100 Liters\n";
        calculate("1000", "300", "2");
        // Calculate alone must not create the multiple tank screen.
        QVERIFY(!s->screens().find<MultipleTankScreen>());

        MultipleTankScreen* multi = handOff();
        QVERIFY2(multi, "Multiple Tank Mix did not show Multtank");
        QCOMPARE(multi->windowTitle(), QStringLiteral("Multiple Tank Mixing - Metric"));
        // The tank mix stays open beside the new screen.
        QVERIFY(mix->isVisible());
        QCOMPARE(textOf(multi, "Water(0)"), QStringLiteral("600"));
        QCOMPARE(textOf(multi, "OzPer(0)"), QStringLiteral("3.333"));
        // OzPer(0) carries the product per litre even while it is hidden.
        QVERIFY(child(multi, "OzPer(0)")->isHidden());
        QVERIFY(child(multi, "Label3")->isHidden());
        for (const char* name :
             {"Tank", "Text1(0)", "Text1(1)", "Water(1)", "Water(2)", "OzPer(1)", "OzPer(2)",
              "ProductOZ(1)", "ProductOZ(2)", "ProductGal(1)", "ProductGal(2)"})
            QCOMPARE(textOf(multi, name), QString());
        QCOMPARE(s->record().multiTanks, std::string());
        QCOMPARE(s->record().multiLastWater, std::string());
        // Focus starts in the capacity field, Tank, and Tab goes straight on to Command1.
        QCOMPARE(multi->focusWidget(), child(multi, "Tank"));
        QCOMPARE(focusOrder(child(multi, "Tank"), 2), (QStringList{"Tank", "Command1"}));
    }

    void multipleTankControls() {
        calculate("1000", "300", "2");
        MultipleTankScreen* multi = handOff();
        QVERIFY(multi);
        for (const char* name :
             {"Water(0)", "Water(1)", "Water(2)", "OzPer(0)", "OzPer(1)", "OzPer(2)",
              "ProductOZ(1)", "ProductOZ(2)", "ProductGal(1)", "ProductGal(2)"}) {
            // Results: disabled, yet light yellow with black text.
            auto* result = child<QLineEdit>(multi, name);
            QVERIFY2(result && !result->isEnabled(), name);
            QCOMPARE(result->palette().color(QPalette::Disabled, QPalette::Base),
                     QColor::fromRgb(ui::kResultBackground));
            QCOMPARE(result->palette().color(QPalette::Disabled, QPalette::Text),
                     QColor(Qt::black));
        }
        for (const char* name : {"Text1(0)", "Text1(1)"}) {
            auto* count = child<QLineEdit>(multi, name);
            QVERIFY2(count && count->isEnabled(), name);
            // Counts are editable and must not use the result colour, so they look different from
            // the results.
            QVERIFY2(count->palette().color(QPalette::Base) !=
                         QColor::fromRgb(ui::kResultBackground),
                     name);
        }
        auto* note = child<QLabel>(multi, "Label3");
        QCOMPARE(note->text(), QStringLiteral("\"Err\"  Indicates Over Available Number of Tanks "
                                              "for Calculation (Program Capacity 52 Tanks)"));
        QVERIFY(note->font().bold());
        QVERIFY(note->font().pointSizeF() < child<QLabel>(multi, "Label8")->font().pointSizeF());
        QCOMPARE(note->palette().color(QPalette::WindowText), QColor(Qt::red));
        QCOMPARE(child<QLabel>(multi, "Label5(0)")->text(),
                 QStringLiteral("Product  (in Milliliters) Per Tank"));
    }

    // A result longer than its field shows its first characters, and the
    // whole of it in the tool tip; one that fits has no tip.
    void aLongResultShowsItsStart() {
        // An 18-digit product rate over 3 ha gives a product total too wide for Text6, while 7 × 3
        // = 21 litres of water fits in Text5.
        calculate("123456789012345678", "7", "3");
        auto* product = child<QLineEdit>(mix, "Text6");
        QVERIFY(product);
        const QString shown = product->text();
        // Proves that the case really overflows; otherwise the cursor and tool tip checks would
        // prove nothing.
        QVERIFY2(product->fontMetrics().horizontalAdvance(shown) > product->contentsRect().width(),
                 qPrintable("the result fits its field: " + shown));
        // A cursor at position 0 means the field is scrolled to show the start of the text.
        QCOMPARE(product->cursorPosition(), 0);
        QCOMPARE(product->toolTip(), shown);
        QCOMPARE(child<QLineEdit>(mix, "Text5")->toolTip(), QString());
        QCOMPARE(child<QLineEdit>(mix, "Text5")->text(), QStringLiteral("21"));
    }

    // An open screen gets the two new values and splits the new job at once,
    // without a message; the capacity stays, the job record waits for the close.
    void handOffOverwritesOnlyTheTwoFieldsWhenOpen() {
        // First job: 600 litres in 500-litre loads gives 1 full load and a last load of 100
        // litres.
        calculate("1000", "300", "2");
        MultipleTankScreen* multi = handOff();
        QVERIFY(multi);
        typeInto(multi, "Tank", "500");
        click(multi, "Command1");
        QCOMPARE(textOf(multi, "Text1(0)"), QStringLiteral("1"));
        QCOMPARE(textOf(multi, "Water(2)"), QStringLiteral("100"));
        // A marker in the record shows that a later hand-off does not write the record while the
        // screen is open.
        s->record().multiTanks = "kept";

        // Second job: 300 × 22 = 6600 litres of water, and 750 / 300 = 2.5 ml of product per
        // litre.
        calculate("750", "300", "22");
        QCOMPARE(textOf(mix, "Text5"), QStringLiteral("6600"));
        // The same screen is reused, not replaced.
        QCOMPARE(handOff(), multi);
        QCOMPARE(textOf(multi, "Water(0)"), QStringLiteral("6600"));
        QCOMPARE(textOf(multi, "OzPer(0)"), QStringLiteral("2.5"));
        QCOMPARE(textOf(multi, "Tank"), QStringLiteral("500"));
        QVERIFY(s->platform.shown.isEmpty());
        // 6600 / 500 = 13.2, so 13 full loads; the 14th is a last load of 6600 − 13 × 500 = 100
        // litres, holding 100 × 2.5 = 250 ml, shown as 0.25 litres.
        QCOMPARE(textOf(multi, "Text1(0)"), QStringLiteral("13"));
        QCOMPARE(textOf(multi, "Text1(1)"), QStringLiteral("14"));
        QCOMPARE(textOf(multi, "Water(1)"), QStringLiteral("500"));
        QCOMPARE(textOf(multi, "Water(2)"), QStringLiteral("100"));
        QCOMPARE(textOf(multi, "OzPer(1)"), QStringLiteral("2.5"));
        QCOMPARE(textOf(multi, "ProductGal(2)"), QStringLiteral("0.25"));
        QCOMPARE(s->record().multiTanks, std::string("kept"));

        // A hand-off the split cannot use (the tank mix was reset) leaves no
        // loads of the old job on the screen, and says nothing either.
        child<QPushButton>(mix, "Command2")->click();
        QCOMPARE(handOff(), multi);
        QVERIFY(s->platform.shown.isEmpty());
        for (const char* name :
             {"Text1(0)", "Text1(1)", "Water(1)", "Water(2)", "OzPer(1)", "OzPer(2)",
              "ProductOZ(1)", "ProductOZ(2)", "ProductGal(1)", "ProductGal(2)"})
            QCOMPARE(textOf(multi, name), QString());

        // Calculating again and pressing Command1 rebuilds the split from the capacity of 500 that
        // was kept.
        calculate("750", "300", "22");
        QCOMPARE(handOff(), multi);
        click(multi, "Command1");
        QCOMPARE(textOf(multi, "Text1(0)"), QStringLiteral("13"));
        QCOMPARE(textOf(multi, "Text1(1)"), QStringLiteral("14"));
        QCOMPARE(textOf(multi, "Water(2)"), QStringLiteral("100"));
        QCOMPARE(textOf(multi, "ProductGal(2)"), QStringLiteral("0.25"));
    }

    // An open split follows every successful Calculate without the button;
    // a failed one leaves it alone, and a closed one stays closed.
    void anOpenSplitFollowsEveryNewTankMix_data() {
        // Runs once with a screen shown by the hand-off, and once with a screen created hidden
        // through get.
        QTest::addColumn<bool>("shown");
        QTest::newRow("shown") << true;
        QTest::newRow("created_hidden") << false;
    }

    void anOpenSplitFollowsEveryNewTankMix() {
        QFETCH(bool, shown);
        // Created hidden, as a hand-off creates one, it takes the first mix too.
        MultipleTankScreen* multi = shown ? nullptr : &s->screens().get<MultipleTankScreen>();
        calculate("1000", "300", "2");
        if (shown)
            multi = handOff();
        QVERIFY(multi);
        typeInto(multi, "Tank", "500");
        child<QPushButton>(multi, "Command1")->click(); // hidden: no mouse reaches it
        // The first job's 600 litres make 1 full load of 500.
        QCOMPARE(textOf(multi, "Text1(0)"), QStringLiteral("1"));

        // There is no hand-off here: the screen must follow the new mix on its own.
        calculate("750", "300", "22");
        QCOMPARE(textOf(multi, "Water(0)"), QStringLiteral("6600"));
        QCOMPARE(textOf(multi, "OzPer(0)"), QStringLiteral("2.5"));
        QCOMPARE(textOf(multi, "Text1(0)"), QStringLiteral("13"));
        QCOMPARE(textOf(multi, "Water(2)"), QStringLiteral("100"));
        // Following the mix never shows a hidden screen.
        QCOMPARE(multi->isVisible(), shown);

        // Area 0 makes Calculate fail, with one message, and leaves the split as it was.
        typeInto(mix, "Text8", "0");
        click(mix, "Command1");
        QCOMPARE(s->platform.shown.size(), qsizetype(1));
        QCOMPARE(textOf(multi, "Water(0)"), QStringLiteral("6600"));
        QCOMPARE(textOf(multi, "Text1(0)"), QStringLiteral("13"));

        // Once the screen is closed, a new Calculate must not recreate it.
        closeWindow(multi);
        calculate("1000", "300", "2");
        QVERIFY(!s->screens().find<MultipleTankScreen>());
    }

    // 6000 litres in 100 litre loads: the last-load column shows Err, and
    // the close lines carry it where the numbers would stand.
    void overCapacityCloseLines() {
        // 300 × 20 = 6000 litres in 100-litre loads would need 60 loads, more than the 52 that the
        // note names as capacity.
        calculate("750", "300", "20");
        MultipleTankScreen* multi = handOff();
        QVERIFY(multi);
        typeInto(multi, "Tank", "100");
        click(multi, "Command1");
        QVERIFY(s->platform.shown.isEmpty());
        for (const char* name : {"Water(2)", "OzPer(2)", "ProductOZ(2)", "ProductGal(2)"})
            QCOMPARE(textOf(multi, name), QStringLiteral("Err"));
        QVERIFY(child(multi, "Label3")->isVisible());

        closeWindow(multi);
        QVERIFY(!s->screens().find<MultipleTankScreen>());
        const JobRecord& r = s->record();
        // The record keeps 52 full loads and 53 as the number of the last load, with Err in place
        // of that load's amounts.
        QCOMPARE(r.multiTanks, std::string("52"));
        QCOMPARE(r.multiCapacity, std::string("Sprayer Tank Capacity - 100 Liters\n"));
        QCOMPARE(r.multiWaterTotal, std::string("Total Water required - 6000 Liters\n"));
        QCOMPARE(r.multiWaterPerTank, std::string("Total Water per Tank - 100 Liters\n"));
        QCOMPARE(r.multiMlPerLiter, std::string("Milliliters per Liter - 2.5 Milliliters\n"));
        QCOMPARE(r.multiProductMlPerTank,
                 std::string("Milliliters of Product per Tank - 250 Milliliters\n"));
        QCOMPARE(r.multiProductLitersPerTank,
                 std::string("Liters of Product per Tank - 0.25 Liters\n"));
        QCOMPARE(r.multiLastTank, std::string("53"));
        QCOMPARE(r.multiLastWater, std::string("Total Water per Tank - Err Liters\n"));
        QCOMPARE(r.multiLastProductMl,
                 std::string("Milliliters of Product per Tank - Err Milliliters\n"));
        QCOMPARE(r.multiLastProductLiters,
                 std::string("Liters of Product per Tank - Err Liters\n"));

        // The tank mix writes its own lines to the record only when it closes.
        closeWindow(mix);
        QCOMPARE(r.mixProductRate,
                 std::string("Product Label Rate (Millileters per hectar) - 750 Millileters\n"));
        QCOMPARE(r.mixSprayerRate,
                 std::string("Actual Sprayer Calibration rate (Liters per Hectar) - 300 Liters\n"));
        QCOMPARE(r.mixArea, std::string("Area to be Sprayed (in Hectars) - 20 Hectars\n"));
        QCOMPARE(r.mixProductPerLiter,
                 std::string("Millileters of Product per Liter of water - 2.5 Milliliters\n"));
        QCOMPARE(r.mixWater, std::string("Total Water Required - 6000 Liters\n"));
        QCOMPARE(r.mixProductMl,
                 std::string("Total Product Required (In Millileters) - 15000 Milliliters\n"));
        QCOMPARE(r.mixProductLiters,
                 std::string("Total Product Required (In Liters) - 15 Liters\n"));
    }

    // The rows are a capacity written as 0.0, a negative capacity, and a valid capacity after the
    // tank mix was reset.
    void solveRefusals_data() {
        QTest::addColumn<bool>("calculated");
        QTest::addColumn<QString>("tank");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("capacity_zero_point_zero") << true << "0.0"
                                                  << "Please Enter Tank Capacity in Liters";
        QTest::newRow("capacity_negative") << true << "-500"
                                           << "Please Enter Tank Capacity in Liters";
        QTest::newRow("tank_mix_not_calculated") << false << "500"
                                                 << "Please Calculate the Tank Mix First";
    }

    // After an over-capacity solve: the message, the last-load column emptied
    // and the note hidden, the full-load column kept.
    void solveRefusals() {
        QFETCH(bool, calculated);
        QFETCH(QString, tank);
        QFETCH(QString, prompt);
        calculate("750", "300", "20");
        MultipleTankScreen* multi = handOff();
        QVERIFY(multi);
        typeInto(multi, "Tank", "100");
        click(multi, "Command1");
        QVERIFY(child(multi, "Label3")->isVisible());

        // Resetting the mix and handing it off leaves the screen without a job, so the solve must
        // be refused for that reason.
        if (!calculated) {
            child<QPushButton>(mix, "Command2")->click();
            QCOMPARE(handOff(), multi);
        }
        typeInto(multi, "Tank", tank);
        click(multi, "Command1");
        QCOMPARE(s->platform.shown.size(), 1);
        QCOMPARE(s->platform.shown[0].text, prompt);
        QCOMPARE(s->platform.shown[0].title, QStringLiteral("Error"));
        // Focus is checked only in the capacity rows, where Tank is the field at fault.
        if (calculated)
            QCOMPARE(multi->focusWidget(), child(multi, "Tank"));
        QVERIFY(child(multi, "Label3")->isHidden());
        for (const char* name :
             {"Text1(1)", "Water(2)", "OzPer(2)", "ProductOZ(2)", "ProductGal(2)"})
            QCOMPARE(textOf(multi, name), QString());
        // The reset tank mix's hand-off already emptied the full-load column.
        QCOMPARE(textOf(multi, "Text1(0)"), calculated ? QStringLiteral("52") : QString());
        QCOMPARE(textOf(multi, "Water(1)"), calculated ? QStringLiteral("100") : QString());
        QCOMPARE(textOf(multi, "ProductGal(1)"), calculated ? QStringLiteral("0.25") : QString());
    }

    // Both layouts at the system font, the note shown: nothing cut off.
    void nothingIsClipped() {
        calculate("1000", "300", "2");
        keepScreenshot(mix, QStringLiteral("tank_mix"));
        QStringList problems = clippedControls(mix);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));

        // The multiple tank screen is judged after an over-capacity solve, so the red note Label3
        // is visible and included in the check.
        calculate("750", "300", "20");
        MultipleTankScreen* multi = handOff();
        QVERIFY(multi);
        typeInto(multi, "Tank", "100");
        click(multi, "Command1");
        QVERIFY(child(multi, "Label3")->isVisible());
        keepScreenshot(multi, QStringLiteral("multtank"));
        problems = clippedControls(multi);
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QStringLiteral("; "))));
    }
};

// QTEST_MAIN supplies main, which builds the application object and runs every test slot; the moc
// include is needed because Q_OBJECT is declared in this source file.
QTEST_MAIN(TankTest)
#include "tank_test.moc"
