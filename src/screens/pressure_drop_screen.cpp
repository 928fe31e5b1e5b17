/*
 * Builds the pressure drop window, where the caught flow, the chart flow and the chart pressure
 * are typed in. Calculate hands the three texts and the decimal separator to PressureDrop. The
 * outcome then goes through applyOutcome, and its success branch writes the actual nozzle
 * pressure. The four fields are kept as members only so that calculate can read and write them
 * after construction.
 */
#include "screens/pressure_drop_screen.h"

#include "core/pressure_drop.h"
#include "kit/logo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelk {

PressureDropScreen::PressureDropScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("pressdrop"));
    setWindowTitle(tr("Pressure Drop - Metric"));

    auto* heading = makeLabel(QStringLiteral("Label5"),
                              tr("Calculate Actual Pressure Drop at the Sprayer Nozzles."));
    QFont headingFont = heading->font();
    headingFont.setBold(true);
    // Scales the inherited point size rather than setting a fixed one, so a 10 pt default becomes
    // 12 pt and the heading follows the screen's base font.
    headingFont.setPointSizeF(headingFont.pointSizeF() * 1.2);
    heading->setFont(headingFont);
    heading->setWordWrap(true);

    const auto catchFlow =
        makeCaptionedEntry(QStringLiteral("Label2"), tr("Actual Catch in l/min"),
                           QStringLiteral("Text2"), tr("Enter Actual Nozzle Catch in l/min"));
    const auto pressure = makeCaptionedResult(
        QStringLiteral("Label4"), tr("Actual Nozzle Pressure"), QStringLiteral("Text4"));
    const auto chartFlow =
        makeCaptionedEntry(QStringLiteral("Label3"), tr("Nozzle Chart Flow in l/min"),
                           QStringLiteral("Text3"), tr("Enter Nozzle Chart Flow In l/min"));
    const auto chartPressure =
        makeCaptionedEntry(QStringLiteral("Label1"), tr("Pressure from Nozzle Chart"),
                           QStringLiteral("Text1"), tr("Enter Pressure From Nozzle Chart"));
    auto* calculateButton = makeDefaultButton(QStringLiteral("Command1"), tr("Calculate"));
    // Only the three typed entries are passed to bindInputs; the actual pressure result field is
    // not among them.
    bindInputs({{"chart pressure", chartPressure.field},
                {"catch", catchFlow.field},
                {"chart flow", chartFlow.field}});
    chartPressureField_ = chartPressure.field;
    catchField_ = catchFlow.field;
    chartFlowField_ = chartFlow.field;
    pressureField_ = pressure.field;

    auto* top = new QHBoxLayout;
    top->addWidget(new Logo(this));
    top->addWidget(heading, 1);

    // Columns 0 and 1 hold a caption and its entry, and column 2 is an empty gap of at least 30
    // px. Columns 3 and 4 hold a field with its caption to the right, so each row pairs a
    // left-hand figure with a right-hand one.
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(14);
    grid->addWidget(catchFlow.caption, 0, 0);
    grid->addWidget(catchField_, 0, 1);
    grid->addWidget(pressureField_, 0, 3);
    grid->addWidget(pressure.caption, 0, 4);
    grid->addWidget(chartFlow.caption, 1, 0);
    grid->addWidget(chartFlowField_, 1, 1);
    grid->addWidget(chartPressureField_, 1, 3);
    grid->addWidget(chartPressure.caption, 1, 4);
    grid->setColumnMinimumWidth(2, 30);
    for (QLineEdit* field : {chartPressureField_, catchField_, chartFlowField_, pressureField_})
        field->setMinimumWidth(ui::px(1455));

    auto* layout = makeScreenLayout(top, grid);
    layout->addSpacing(12);
    layout->addLayout(makeCentredRow({calculateButton}));
    layout->addStretch();

    // The wrapped heading makes the layout's height depend on the width,
    // and Qt then holds a window to no minimum height: with a large font the
    // fields would be squeezed below a line. The window opens at its own
    // width and is held to the height that width needs.
    adjustSize();
    setMinimumSize(width(), layout->totalHeightForWidth(width()));
    resize(minimumSize());

    // Tab runs chart pressure, chart flow, catch, then Calculate, which is not the grid's reading
    // order. Focus starts on the chart pressure field, at the right of the second row.
    setTabOrder(chartPressureField_, chartFlowField_);
    setTabOrder(chartFlowField_, catchField_);
    setTabOrder(catchField_, calculateButton);
    chartPressureField_->setFocus();

    connect(calculateButton, &QPushButton::clicked, this, &PressureDropScreen::calculate);
}

void PressureDropScreen::calculate() {
    // The arguments go in as chart pressure, catch, chart flow, an order unlike the screen layout;
    // swapping two of them would hand PressureDrop the wrong figure.
    applyOutcome(PressureDrop(text(chartPressureField_), text(catchField_), text(chartFlowField_),
                              decimalSeparator()),
                 [this](const std::string& pressure) { setText(pressureField_, pressure); });
}

} // namespace zelk
