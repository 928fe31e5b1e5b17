/*
 * Builds the tank mix window, where product rate, sprayer rate and area are typed in. Calculate
 * passes them with the decimal separator to TankMix, and its results fill four boxed fields:
 * product per litre, total water, and total product in millilitres and in litres. Each calculation
 * that applyOutcome reports as done emits tankMixCalculated with water and mix. The Multiple Tank
 * Mix button emits multipleTankRequested with the same two texts, so other screens receive the
 * figures through signals. Reset empties every field, and the record methods copy all seven texts
 * into a JobRecord.
 */
#include "screens/tank_mix_screen.h"

#include "core/tank_mix.h"
#include "kit/logo.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelk {

namespace {

// Makes a plain one-pixel rule; four of them, placed in grid cells, draw the box around the result
// rows.
QFrame* makeLine(QWidget* parent, const QString& name, QFrame::Shape shape) {
    auto* line = new QFrame(parent);
    line->setObjectName(name);
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    // One pixel thick, so the lines meet at the corners of the box.
    if (shape == QFrame::HLine)
        line->setFixedHeight(1);
    else
        line->setFixedWidth(1);
    return line;
}

} // namespace

TankMixScreen::TankMixScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("Calibrate"));
    setWindowTitle(tr("Sprayer Calibration Tank Mix - Metric"));

    auto* title = makeHeading(QStringLiteral("Label6"), tr("Zelk Sprayer Calibration Tool"));
    auto* subtitle = makeLabel(QStringLiteral("Label8"), tr("(Tank Mixing)"));
    QFont subtitleFont = subtitle->font();
    subtitleFont.setBold(true);
    subtitle->setFont(subtitleFont);

    const auto productRate =
        makeCaptionedEntry(QStringLiteral("Label1"),
                           tr("Product Label Rate - m/ha Millileters per hectare. "
                              "Manufacturers recommended Rate."),
                           QStringLiteral("Text1"), tr("Enter Product Rate in m/ha"));
    const auto sprayerRate =
        makeCaptionedEntry(QStringLiteral("Label2"),
                           tr("Sprayer Calibration Rate -l/ha  Liters per hectare, "
                              "Per Manufacturers Recomendation."),
                           QStringLiteral("Text2"), tr("Enter Actual Sprayer Output"));
    const auto area =
        makeCaptionedEntry(QStringLiteral("Label4(1)"), tr("Area to be sprayed (in Hectares)"),
                           QStringLiteral("Text8"));

    const auto mlPerLiter = makeCaptionedResult(QStringLiteral("Label3"),
                                                tr("Milliliters of Product per Liter of Water"),
                                                QStringLiteral("Text3"));
    auto* unit3 = makeLabel(QStringLiteral("Label7(3)"), tr("(Millileters)"));
    const auto water = makeCaptionedResult(QStringLiteral("Label5(0)"),
                                           tr("Total Water required for Area to be sprayed"),
                                           QStringLiteral("Text5"));
    auto* unit2 = makeLabel(QStringLiteral("Label7(2)"), tr("(Liters)"));
    const auto productMl = makeCaptionedResult(QStringLiteral("Label5(1)"),
                                               tr("Total Product required for Area to be sprayed "),
                                               QStringLiteral("Text6"));
    auto* unit1 = makeLabel(QStringLiteral("Label7(1)"), tr("(Millileters)"));
    // The litres total has no caption of its own; it sits under the millilitre total and shares
    // that caption.
    productLitersField_ = makeResult(QStringLiteral("Text7"));
    auto* unit0 = makeLabel(QStringLiteral("Label7(0)"), tr("(Liters)"));
    productRateField_ = productRate.field;
    sprayerRateField_ = sprayerRate.field;
    areaField_ = area.field;
    mlPerLiterField_ = mlPerLiter.field;
    waterField_ = water.field;
    productMlField_ = productMl.field;
    bindInputs({{"product rate", productRateField_},
                {"sprayer rate", sprayerRateField_},
                {"area", areaField_}});

    auto* calculateButton = makeDefaultButton(QStringLiteral("Command1"), tr("Calculate"));
    auto* resetButton = makeButton(QStringLiteral("Command2"), tr("Reset"));
    auto* multipleButton = makeButton(QStringLiteral("Command4"), tr("Multiple Tank Mix"));

    // Two result rows share one caption; the unit tells them apart.
    auto captionWithUnit = [](const QLabel* caption, const QLabel* unit) {
        return caption->text().trimmed() + QLatin1Char(' ') + unit->text();
    };
    mlPerLiterField_->setAccessibleName(captionWithUnit(mlPerLiter.caption, unit3));
    waterField_->setAccessibleName(captionWithUnit(water.caption, unit2));
    productMlField_->setAccessibleName(captionWithUnit(productMl.caption, unit1));
    productLitersField_->setAccessibleName(captionWithUnit(productMl.caption, unit0));

    auto* heading = new QVBoxLayout;
    heading->addWidget(title, 0, Qt::AlignHCenter);
    heading->addWidget(subtitle, 0, Qt::AlignHCenter);
    auto* top = new QHBoxLayout;
    top->addWidget(new Logo(this));
    top->addLayout(heading, 1);

    // Columns: left line, caption, field, unit, right line. The entry rows
    // share the caption and field columns with the boxed result rows.
    enum { LeftLine, Caption, Field, Unit, RightLine, Columns };
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(10);
    grid->addWidget(productRate.caption, 0, Caption);
    grid->addWidget(productRateField_, 0, Field);
    grid->addWidget(sprayerRate.caption, 1, Caption);
    grid->addWidget(sprayerRateField_, 1, Field);
    grid->addWidget(area.caption, 2, Caption);
    grid->addWidget(areaField_, 2, Field);
    // Row 3 is an empty gap of at least 6 px between the entries and the box.
    grid->setRowMinimumHeight(3, 6);

    // The top rule sits on row 4 across all five columns, the two side rules run from row 4 down
    // six rows to row 9, and the bottom rule sits on row 9. Together they frame result rows 5 to
    // 8, so a result row moved outside that range would fall outside the box.
    grid->addWidget(makeLine(this, QStringLiteral("Line1(0)"), QFrame::HLine), 4, LeftLine, 1,
                    Columns);
    grid->addWidget(makeLine(this, QStringLiteral("Line2(0)"), QFrame::VLine), 4, LeftLine, 6, 1);
    grid->addWidget(makeLine(this, QStringLiteral("Line2(1)"), QFrame::VLine), 4, RightLine, 6, 1);
    grid->addWidget(makeLine(this, QStringLiteral("Line1(1)"), QFrame::HLine), 9, LeftLine, 1,
                    Columns);
    grid->addWidget(mlPerLiter.caption, 5, Caption);
    grid->addWidget(mlPerLiterField_, 5, Field);
    grid->addWidget(unit3, 5, Unit);
    grid->addWidget(water.caption, 6, Caption);
    grid->addWidget(waterField_, 6, Field);
    grid->addWidget(unit2, 6, Unit);
    grid->addWidget(productMl.caption, 7, Caption);
    grid->addWidget(productMlField_, 7, Field);
    grid->addWidget(unit1, 7, Unit);
    grid->addWidget(productLitersField_, 8, Field);
    grid->addWidget(unit0, 8, Unit);
    for (QLineEdit* field : {productRateField_, sprayerRateField_, areaField_, mlPerLiterField_,
                             waterField_, productMlField_, productLitersField_})
        field->setMinimumWidth(ui::px(1500));

    // The three buttons sit centred in one row, 16 px apart.
    auto* buttons = makeCentredRow({calculateButton, resetButton, multipleButton});
    buttons->setSpacing(16);

    auto* layout = makeScreenLayout(top, grid);
    layout->addSpacing(16);
    layout->addLayout(buttons);
    layout->addStretch();

    // Tab order follows the entries from top to bottom, then the three buttons from left to right;
    // focus starts on the product rate.
    setTabOrder(productRateField_, sprayerRateField_);
    setTabOrder(sprayerRateField_, areaField_);
    setTabOrder(areaField_, calculateButton);
    setTabOrder(calculateButton, resetButton);
    setTabOrder(resetButton, multipleButton);
    productRateField_->setFocus();

    connect(calculateButton, &QPushButton::clicked, this, &TankMixScreen::calculate);
    connect(resetButton, &QPushButton::clicked, this, &TankMixScreen::reset);
    connect(multipleButton, &QPushButton::clicked, this, &TankMixScreen::openMultipleTank);
}

void TankMixScreen::clearRecordGroup() {
    ClearTankMix(services_.record);
}

void TankMixScreen::storeRecordGroup(JobRecord& record) const {
    // The braced list is filled by position: the three inputs, then ml per litre, water, product
    // ml and product litres. This order must match what StoreTankMix expects, or values land in
    // the wrong slots.
    StoreTankMix({text(productRateField_), text(sprayerRateField_), text(areaField_),
                  text(mlPerLiterField_), text(waterField_), text(productMlField_),
                  text(productLitersField_)},
                 record);
}

void TankMixScreen::calculate() {
    const bool calculated = applyOutcome(TankMix(text(productRateField_), text(sprayerRateField_),
                                                 text(areaField_), decimalSeparator()),
                                         [this](const TankMixResults& results) {
                                             setText(mlPerLiterField_, results.mlPerLiter);
                                             setText(waterField_, results.water);
                                             setText(productMlField_, results.productMl);
                                             setText(productLitersField_, results.productLiters);
                                         });
    // Sent only when applyOutcome returns true. It carries the field texts as just set, so
    // listeners get the figures the screen shows.
    if (calculated)
        emit tankMixCalculated(waterField_->text(), mlPerLiterField_->text());
}

void TankMixScreen::reset() {
    // Clears inputs and results alike, and sends no signal.
    for (QLineEdit* field : {productRateField_, sprayerRateField_, mlPerLiterField_, waterField_,
                             productMlField_, productLitersField_, areaField_})
        field->clear();
}

// A multiple tank screen that is not open yet is created by the hand-off,
// its load running before the values arrive; an open one keeps its other
// fields.
void TankMixScreen::openMultipleTank() {
    // Sends the two fields' current texts, which are empty after Reset or before any Calculate.
    emit multipleTankRequested(waterField_->text(), mlPerLiterField_->text());
}

} // namespace zelk
