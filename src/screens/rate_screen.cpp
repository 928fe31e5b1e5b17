/*
 * Builds the calibration rate window and computes litres per hectare from flow, speed and spacing
 * through CalibrationRate. The figures are either typed or handed off: receiveFlow and
 * receiveSpeed fill their field and call refresh, which recomputes without a message, while
 * Calculate sends the same rate() outcome through applyOutcome. The record methods write the three
 * inputs and the result into a JobRecord.
 */
#include "screens/rate_screen.h"

#include "core/rate.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelk {

RateScreen::RateScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("Rate"));
    setWindowTitle(tr("Calibration Rate - Metric"));

    auto* heading = makeHeading(QStringLiteral("Label1"), tr("Calibration Rate "));
    const auto flow =
        makeCaptionedEntry(QStringLiteral("Label2"), tr("l/min (From Nozzle Uniformity Screen)"),
                           QStringLiteral("Text1"), tr("Enter l/min"));
    const auto speed =
        makeCaptionedEntry(QStringLiteral("Label3"), tr("km/h (From Speed Calculator)"),
                           QStringLiteral("Text2"), tr("Enter km/h"));
    const auto spacing =
        makeCaptionedEntry(QStringLiteral("Label4"), tr("Nozzle Spacing (In Centimeters)"),
                           QStringLiteral("Text3"), tr("Enter Nozzle Spacing"));
    auto* calculateButton = makeDefaultButton(QStringLiteral("Command1"), tr("Calculate"));
    const auto rate =
        makeCaptionedResult(QStringLiteral("Label5"), tr("L/ha"), QStringLiteral("Text4"));
    flowField_ = flow.field;
    speedField_ = speed.field;
    spacingField_ = spacing.field;
    rateField_ = rate.field;
    bindInputs({{"flow", flowField_}, {"speed", speedField_}, {"spacing", spacingField_}});

    auto* grid = makeFormGrid();
    int row = 0;
    for (const Captioned& entry : {flow, speed, spacing}) {
        grid->addWidget(entry.caption, row, 0);
        grid->addWidget(entry.field, row, 1);
        ++row;
    }
    // Row 3 is an empty spacer of at least 8 px between the entries and the Calculate row; row 5
    // puts the L/ha caption under the result.
    grid->setRowMinimumHeight(3, 8);
    grid->addWidget(calculateButton, 4, 0, Qt::AlignRight);
    grid->addWidget(rateField_, 4, 1);
    grid->addWidget(rate.caption, 5, 1, Qt::AlignHCenter | Qt::AlignTop);
    for (QLineEdit* field : {flowField_, speedField_, spacingField_, rateField_})
        field->setMinimumWidth(ui::px(1695));

    makeScreenLayout(makeHeadingRow(heading), grid)->addStretch();

    // Tab order is spacing, Calculate, flow, speed. Focus starts on spacing, the one entry that
    // neither receiveFlow nor receiveSpeed fills.
    setTabOrder(spacingField_, calculateButton);
    setTabOrder(calculateButton, flowField_);
    setTabOrder(flowField_, speedField_);
    spacingField_->setFocus();

    connect(calculateButton, &QPushButton::clicked, this, &RateScreen::calculate);
}

void RateScreen::clearRecordGroup() {
    ClearRateGroup(services_.record);
}

void RateScreen::storeRecordGroup(JobRecord& record) const {
    // Inputs and result go in by two separate calls; the result is stored as the field's text and
    // is not recomputed here.
    StoreRateGroup(record, text(flowField_), text(speedField_), text(spacingField_));
    StoreRateResult(record, text(rateField_));
}

void RateScreen::receiveFlow(const QString& litersPerMinute) {
    flowField_->setText(litersPerMinute);
    refresh();
}

void RateScreen::receiveSpeed(const QString& kmh) {
    speedField_->setText(kmh);
    refresh();
}

// Shared by calculate and refresh, so both read the three fields and the decimal separator in the
// same way.
Outcome<std::string> RateScreen::rate() const {
    return CalibrationRate(text(flowField_), text(speedField_), text(spacingField_),
                           decimalSeparator());
}

void RateScreen::calculate() {
    applyOutcome(rate(), [this](const std::string& rate) { setText(rateField_, rate); });
}

// A rate shown beside figures it was not computed from would be misread: a
// hand-off recalculates without a word, or empties the rate.
void RateScreen::refresh() {
    const auto outcome = rate();
    // Unlike calculate, a failure here does not go through applyOutcome; the result field is
    // simply emptied.
    if (const auto* value = std::get_if<std::string>(&outcome))
        setText(rateField_, *value);
    else
        rateField_->clear();
}

} // namespace zelk
