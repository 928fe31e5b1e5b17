/*
 * Builds the travel speed window, where a distance in metres and a time in seconds go to
 * TravelSpeed with the decimal separator. The km/h result fills the speed field. After a
 * calculation that applyOutcome reports as done, the field's text is emitted as speedCalculated
 * for the calibration rate screen. The record methods store distance, time and speed as their
 * texts.
 */
#include "screens/speed_screen.h"

#include "core/speed.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelk {

SpeedScreen::SpeedScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("speedCalc"));
    setWindowTitle(tr("Speed Calculator - Metric"));

    auto* heading = makeHeading(QStringLiteral("Label4"), tr("Zelk Travel Speed Calculator"));
    const auto distance = makeCaptionedEntry(QStringLiteral("Label1"), tr("Distance (In Meters)"),
                                             QStringLiteral("Text1"));
    const auto time = makeCaptionedEntry(QStringLiteral("Label2"), tr("Time (In Seconds)"),
                                         QStringLiteral("Text2"));
    auto* calculateButton = makeDefaultButton(QStringLiteral("Command1"), tr("Calculate"));
    const auto speed =
        makeCaptionedResult(QStringLiteral("Label3"), tr("km/h"), QStringLiteral("Text3"));
    distanceField_ = distance.field;
    timeField_ = time.field;
    speedField_ = speed.field;
    bindInputs({{"distance", distanceField_}, {"time", timeField_}});

    auto* grid = makeFormGrid();
    grid->addWidget(distance.caption, 0, 0);
    grid->addWidget(distanceField_, 0, 1);
    grid->addWidget(time.caption, 1, 0);
    grid->addWidget(timeField_, 1, 1);
    // Row 2 is an empty spacer of at least 8 px; Calculate and the result share row 3, with the
    // km/h caption under the result.
    grid->setRowMinimumHeight(2, 8);
    grid->addWidget(calculateButton, 3, 0, Qt::AlignRight);
    grid->addWidget(speedField_, 3, 1);
    grid->addWidget(speed.caption, 4, 1, Qt::AlignHCenter | Qt::AlignTop);
    // Column 2 takes the spare width, so widening the window does not widen the caption and field
    // columns.
    grid->setColumnStretch(2, 1);
    for (QLineEdit* field : {distanceField_, timeField_, speedField_})
        field->setMinimumWidth(ui::px(1695));

    makeScreenLayout(makeHeadingRow(heading), grid)->addStretch();

    // Tab runs distance, time, Calculate, and focus starts on distance.
    setTabOrder(distanceField_, timeField_);
    setTabOrder(timeField_, calculateButton);
    distanceField_->setFocus();

    connect(calculateButton, &QPushButton::clicked, this, &SpeedScreen::calculate);

    // Sized last, after the layout is in place, to a fixed starting size.
    resize(ui::px(8370), ui::px(4935));
}

void SpeedScreen::clearRecordGroup() {
    ClearSpeedGroup(services_.record);
}

void SpeedScreen::storeRecordGroup(JobRecord& record) const {
    StoreSpeedGroup(record, text(distanceField_), text(timeField_), text(speedField_));
}

void SpeedScreen::calculate() {
    const bool done =
        applyOutcome(TravelSpeed(text(distanceField_), text(timeField_), decimalSeparator()),
                     [this](const std::string& kmh) { setText(speedField_, kmh); });
    // Only when applyOutcome returns true is speedCalculated sent. It carries the field's text
    // after setText, not the raw result string.
    if (done)
        emit speedCalculated(speedField_->text());
}

} // namespace zelk
