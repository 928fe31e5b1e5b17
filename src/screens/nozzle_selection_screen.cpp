/*
 * Works out the flow per nozzle and an acceptable range from the rate, speed and spacing, then
 * shows a chart of the pressure each nozzle size needs for that flow. Calculate runs
 * NozzleSelection, shows the flow and range, and on success redraws the chart. The chart is also
 * redrawn when the panel's density or pressure entries finish editing, and when restored texts
 * bring back a recommendation. updateChart() always clears the table first, then fills it from
 * NozzleChartFor. Storing the record recomputes the chart only while a recommendation is shown.
 */
#include "screens/nozzle_selection_screen.h"

#include "core/nozzle_chart.h"
#include "core/nozzle_selection.h"
#include "kit/core_text.h"
#include "kit/logo.h"
#include "kit/nozzle_swatch.h"

#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <optional>
#include <tuple>
#include <variant>

namespace zelk {

namespace {

// One side of the frame round the range column.
QFrame* frameLine(QWidget* parent, const char* name, QFrame::Shape shape) {
    // A plain line one pixel wide, carrying the given object name.
    auto* line = new QFrame(parent);
    line->setObjectName(QLatin1String(name));
    line->setFrameShape(shape);
    line->setFrameShadow(QFrame::Plain);
    line->setLineWidth(1);
    return line;
}

QString Latin1(std::string_view text) {
    // Built from the data and the size, so the view need not end in a null character.
    return QLatin1String(text.data(), static_cast<qsizetype>(text.size()));
}

// Column indexes of the chart table, in the order of its headers.
enum ChartColumn { kColourColumn, kSizeColumn, kPressureColumn };

} // namespace

// The heading centred over the window; under it three columns: the entries
// with Calculate, the flow and Reset; the framed range column; the chart.
NozzleSelectionScreen::NozzleSelectionScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("Nozzleoutput"));
    setWindowTitle(tr("Nozzle Selection - Metric"));
    // A single width, scaled by the font, for the three entries, the flow and the two range
    // fields.
    const int fieldWidth = ui::px(1455, ui::FontScale(font()));

    auto* heading = makeHeading(QStringLiteral("Label5(2)"), tr("Nozzle Selection"));

    const auto rate =
        makeCaptionedEntry(QStringLiteral("Label1"), tr("Enter Desired Application Rate in L/ha"),
                           QStringLiteral("Text1"), tr("Enter Application Rate"));
    const auto speed =
        makeCaptionedEntry(QStringLiteral("Label2"), tr("Enter Application Speed in km/h"),
                           QStringLiteral("Text2"), tr("Enter km/h"));
    const auto spacing =
        makeCaptionedEntry(QStringLiteral("Label3"), tr("Enter Nozzle Spacing in Centimeters."),
                           QStringLiteral("Text3"), tr("Enter Nozzle Spacing in cm"));
    rateField_ = rate.field;
    speedField_ = speed.field;
    spacingField_ = spacing.field;
    bindInputs({{"rate", rateField_}, {"speed", speedField_}, {"spacing", spacingField_}});

    auto* calculateButton = makeDefaultButton(QStringLiteral("Command1"), tr("Calculate"));
    auto* resetButton = makeButton(QStringLiteral("Command2"), tr("Reset"));
    const auto flow = makeCaptionedResult(QStringLiteral("Label4"), tr("l/min. per Nozzle"),
                                          QStringLiteral("Text4(0)"));
    flowField_ = flow.field;

    auto* entries = new QGridLayout;
    entries->setHorizontalSpacing(8);
    entries->setVerticalSpacing(24);
    int row = 0;
    // Each entry puts its caption in column 0 and its field in column 1, filling rows 0 to 2.
    for (const Captioned& entry : {rate, speed, spacing}) {
        entry.field->setFixedWidth(fieldWidth);
        entries->addWidget(entry.caption, row, 0);
        entries->addWidget(entry.field, row++, 1);
    }
    flowField_->setFixedWidth(fieldWidth);
    for (QPushButton* button : {calculateButton, resetButton})
        button->setMinimumWidth(ui::px(1215));
    // Row 3 holds Calculate beside the flow field, and row 4 holds Reset with the flow caption
    // under the flow. The stretch after them keeps the block at the top.
    entries->addWidget(calculateButton, row, 0, Qt::AlignLeft);
    entries->addWidget(flowField_, row++, 1);
    entries->addWidget(resetButton, row, 0, Qt::AlignLeft);
    entries->addWidget(flow.caption, row, 1, Qt::AlignLeft | Qt::AlignTop);
    entries->setRowStretch(row + 1, 1);

    // The range column, framed by four lines.
    auto* rangeHeading = makeLabel(QStringLiteral("Label6(1)"), tr("Acceptable Range"));
    upperField_ = makeResult(QStringLiteral("Text4(1)"));
    lowerField_ = makeResult(QStringLiteral("Text4(2)"));
    auto* plus = makeLabel(QStringLiteral("Label5(0)"), QStringLiteral("+"));
    auto* minus = makeLabel(QStringLiteral("Label5(1)"), QStringLiteral("-"));
    auto* note =
        makeLabel(QStringLiteral("Label6(0)"), tr("Refer to Nozzle Chart (Nozzle l/min Column)"));
    note->setWordWrap(true);
    // The width is fixed first, so heightForWidth can give the height the wrapped text needs and
    // it does not clip.
    note->setFixedWidth(ui::px(7680 - 5760, ui::FontScale(font())));
    note->setMinimumHeight(note->heightForWidth(note->width()));
    auto* range = new QGridLayout;
    range->setContentsMargins(0, 0, 0, 0);
    range->setHorizontalSpacing(8);
    range->setVerticalSpacing(14);
    // The range grid is 5 columns by 7 rows. The lines run along row 0 and row 6 and down columns
    // 0 and 4, and the content sits inside, in rows 1 to 4 and columns 1 to 3.
    range->addWidget(frameLine(this, "Line1", QFrame::HLine), 0, 0, 1, 5);
    range->addWidget(frameLine(this, "Line4", QFrame::VLine), 0, 0, 7, 1);
    range->addWidget(frameLine(this, "Line2", QFrame::VLine), 0, 4, 7, 1);
    range->addWidget(frameLine(this, "Line3", QFrame::HLine), 6, 0, 1, 5);
    range->addWidget(rangeHeading, 1, 1, 1, 2);
    // The upper field goes in row 2 and the lower in row 3, each with its bold mark to its right
    // in column 2. setBuddy ties each mark to its field.
    for (auto [mark, field, at] :
         {std::tuple{plus, upperField_, 2}, std::tuple{minus, lowerField_, 3}}) {
        QFont markFont = mark->font();
        markFont.setBold(true);
        mark->setFont(markFont);
        mark->setBuddy(field);
        field->setFixedWidth(fieldWidth);
        range->addWidget(field, at, 1);
        range->addWidget(mark, at, 2);
    }
    range->addWidget(note, 4, 1, 1, 3);
    // Keeps a small gap between the content and the right-hand line.
    range->setColumnMinimumWidth(3, 4);
    upperField_->setAccessibleName(tr("Acceptable Range +"));
    lowerField_->setAccessibleName(tr("Acceptable Range -"));

    QGroupBox* panel = buildChartPanel();

    auto* columns = new QHBoxLayout;
    columns->addLayout(entries);
    columns->addSpacing(16);
    // The frame closes under the note, not at the foot of the window.
    auto* rangeColumn = new QVBoxLayout;
    rangeColumn->addSpacing(16);
    rangeColumn->addLayout(range);
    rangeColumn->addStretch(1);
    columns->addLayout(rangeColumn);
    columns->addSpacing(16);
    columns->addWidget(panel, 0, Qt::AlignTop);

    auto* top = new QGridLayout;
    // Logo and heading share cell (0, 0), so the heading is centred over the whole width whatever
    // the logo's size.
    top->addWidget(new Logo(this, 56), 0, 0, Qt::AlignLeft | Qt::AlignTop);
    top->addWidget(heading, 0, 0, Qt::AlignHCenter | Qt::AlignBottom);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(top);
    layout->addSpacing(12);
    layout->addLayout(columns);

    setTabOrder(rateField_, speedField_);
    setTabOrder(speedField_, spacingField_);
    setTabOrder(spacingField_, calculateButton);
    setTabOrder(calculateButton, resetButton);
    // After the buttons, tab moves into the chart panel's entries and then the table.
    setTabOrder(resetButton, densityField_);
    setTabOrder(densityField_, lowestField_);
    setTabOrder(lowestField_, highestField_);
    setTabOrder(highestField_, chartTable_);
    rateField_->setFocus();

    connect(calculateButton, &QPushButton::clicked, this, &NozzleSelectionScreen::calculate);
    connect(resetButton, &QPushButton::clicked, this, &NozzleSelectionScreen::reset);
    // Changing density or pressure redraws the chart without pressing Calculate.
    checkWhenFinished({densityField_, lowestField_, highestField_}, [this] { updateChart(); });
}

QGroupBox* NozzleSelectionScreen::buildChartPanel() {
    auto* panel = new QGroupBox(tr("Nozzle chart"), this);
    panel->setObjectName(QStringLiteral("nozzleChart"));

    const auto density = makeCaptionedEntry(
        QStringLiteral("densityCaption"), tr("Liquid density (kg/L)"),
        QStringLiteral("densityEntry"), tr("Water is %1").arg(localDecimal(QStringLiteral("1.0"))));
    const auto lowest =
        makeCaptionedEntry(QStringLiteral("lowestPressureCaption"), tr("Lowest pressure (bar)"),
                           QStringLiteral("lowestPressureEntry"));
    const auto highest =
        makeCaptionedEntry(QStringLiteral("highestPressureCaption"), tr("Highest pressure (bar)"),
                           QStringLiteral("highestPressureEntry"));
    densityField_ = density.field;
    lowestField_ = lowest.field;
    highestField_ = highest.field;
    bindInputs({{"density", densityField_},
                {"lowest pressure", lowestField_},
                {"highest pressure", highestField_}});
    // The defaults go through localDecimal so they parse with decimalSeparator().
    densityField_->setText(localDecimal(QStringLiteral("1.0")));
    lowestField_->setText(localDecimal(QStringLiteral("1.5")));
    highestField_->setText(localDecimal(QStringLiteral("5.0")));

    auto* entries = new QFormLayout;
    entries->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    for (const Captioned& entry : {density, lowest, highest}) {
        entry.field->setFixedWidth(ui::px(1095, ui::FontScale(font())));
        entries->addRow(entry.caption, entry.field);
    }

    // One row for each entry of kNozzleSizes. The table is not editable or selectable and has no
    // scroll bars, as it is sized below to show every row.
    chartTable_ = new QTableWidget(int(kNozzleSizeCount), 3, this);
    chartTable_->setObjectName(QStringLiteral("chartTable"));
    chartTable_->setAccessibleName(tr("Pressure for the flow, by nozzle size"));
    chartTable_->setHorizontalHeaderLabels({tr("Colour"), tr("Size"), tr("Pressure (bar)")});
    chartTable_->verticalHeader()->hide();
    chartTable_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    chartTable_->setSelectionMode(QAbstractItemView::NoSelection);
    chartTable_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    chartTable_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const int swatch = fontMetrics().height() - 4;
    chartTable_->setIconSize(QSize(swatch, swatch));
    // Every cell gets its item here, so clearChart() and updateChart() can use item() without
    // checking for null. The pressure cell starts empty.
    for (int row = 0; row < int(kNozzleSizeCount); ++row) {
        const NozzleSize& size = kNozzleSizes[std::size_t(row)];
        auto* colour = new QTableWidgetItem(ui::NozzleSwatch(std::size_t(row), swatch),
                                            ui::fromCore("Core", size.colour));
        auto* name = new QTableWidgetItem(Latin1(size.name));
        auto* pressure = new QTableWidgetItem;
        name->setTextAlignment(Qt::AlignCenter);
        pressure->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        chartTable_->setItem(row, kColourColumn, colour);
        chartTable_->setItem(row, kSizeColumn, name);
        chartTable_->setItem(row, kPressureColumn, pressure);
    }
    // Sized from the font rather than by measuring every cell: the widest
    // text of each column, bold as the recommended row shows it.
    QFont boldFont = chartTable_->font();
    boldFont.setBold(true);
    const QFontMetrics boldMetrics(boldFont);
    // Widths start from the bold header texts. The colour column also allows for the swatch and a
    // 6-pixel gap.
    int widths[3] = {boldMetrics.horizontalAdvance(tr("Colour")),
                     boldMetrics.horizontalAdvance(tr("Size")),
                     boldMetrics.horizontalAdvance(tr("Pressure (bar)"))};
    for (const NozzleSize& size : kNozzleSizes) {
        widths[kColourColumn] =
            std::max(widths[kColourColumn],
                     swatch + 6 + boldMetrics.horizontalAdvance(ui::fromCore("Core", size.colour)));
        widths[kSizeColumn] =
            std::max(widths[kSizeColumn], boldMetrics.horizontalAdvance(Latin1(size.name)));
    }
    widths[kPressureColumn] =
        std::max({widths[kPressureColumn], boldMetrics.horizontalAdvance(tr("above range")),
                  boldMetrics.horizontalAdvance(tr("below range"))});
    QHeaderView* rows = chartTable_->verticalHeader();
    // A row is never lower than the header's minimum section size.
    const int rowHeight = std::max(rows->minimumSectionSize(), boldMetrics.height() + 8);
    rows->setSectionResizeMode(QHeaderView::Fixed);
    rows->setDefaultSectionSize(rowHeight);
    // Width is both frame edges plus each column with 24 pixels of padding. Height is the frames,
    // the header and one fixed row for each size. Fixing the size shows every row.
    const int margins = 2 * chartTable_->frameWidth();
    int tableWidth = margins;
    for (int column = 0; column < 3; ++column) {
        chartTable_->setColumnWidth(column, widths[column] + 24);
        tableWidth += widths[column] + 24;
    }
    const int tableHeight = margins + chartTable_->horizontalHeader()->sizeHint().height() +
                            rowHeight * int(kNozzleSizeCount);
    chartTable_->setFixedSize(tableWidth, tableHeight);
    chartTable_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);

    recommendation_ = makeLabel(QStringLiteral("recommendation"), QString());
    recommendation_->setWordWrap(true);
    QFont bold = recommendation_->font();
    bold.setBold(true);
    recommendation_->setFont(bold);
    // Matches the table's width, so the wrapped text lines up under it.
    recommendation_->setFixedWidth(tableWidth);
    // Room for the longest line, wrapped, so nothing clips when it comes.
    recommendation_->setMinimumHeight(recommendation_->fontMetrics().lineSpacing() * 3 + 2);
    recommendation_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    rememberLabels({recommendation_});

    auto* layout = new QVBoxLayout(panel);
    layout->addLayout(entries);
    layout->addSpacing(6);
    layout->addWidget(chartTable_);
    layout->addWidget(recommendation_);
    // Cleared here so every cell starts plain before any chart is drawn.
    clearChart();
    return panel;
}

// Resets the font and background of every cell, and empties each pressure text and its tooltip;
// colour and size texts stay.
void NozzleSelectionScreen::clearChart() {
    for (int row = 0; row < int(kNozzleSizeCount); ++row) {
        for (int column = 0; column < 3; ++column) {
            QTableWidgetItem* item = chartTable_->item(row, column);
            item->setFont(chartTable_->font());
            item->setData(Qt::BackgroundRole, QVariant());
        }
        QTableWidgetItem* pressure = chartTable_->item(row, kPressureColumn);
        pressure->setText(QString());
        pressure->setToolTip(QString());
    }
    recommendation_->clear();
}

// Reads the flow and the panel's entries. Clearing first means a failed outcome, or an outcome
// without a chart, leaves the table empty.
void NozzleSelectionScreen::updateChart() {
    const std::string flow = text(flowField_), density = text(densityField_),
                      lowest = text(lowestField_), highest = text(highestField_);
    const auto outcome = NozzleChartFor({flow, density, lowest, highest}, decimalSeparator());
    clearChart();
    applyOutcome(outcome, [this](const std::optional<NozzleChart>& chart) {
        if (!chart)
            return;
        for (int row = 0; row < int(kNozzleSizeCount); ++row) {
            const ChartRow& shown = chart->rows[std::size_t(row)];
            QTableWidgetItem* pressure = chartTable_->item(row, kPressureColumn);
            // Inside the range the formatted pressure is shown; outside it, only which side it
            // falls on.
            pressure->setText(shown.fit == ChartFit::Below ? tr("below range")
                              : shown.fit == ChartFit::Above
                                  ? tr("above range")
                                  : QString::fromStdString(shown.pressure));
            // Out of range the pressure is still there to read, on hovering.
            if (shown.fit != ChartFit::Inside)
                pressure->setToolTip(tr("%1 bar").arg(QString::fromStdString(
                    FormatTwoDecimals(shown.pressureBar, decimalSeparator()))));
        }
        // The recommended row is marked across all three columns with the bold font and a
        // background.
        if (chart->recommended) {
            const int row = int(*chart->recommended);
            QFont bold = chartTable_->font();
            bold.setBold(true);
            for (int column = 0; column < 3; ++column) {
                QTableWidgetItem* item = chartTable_->item(row, column);
                item->setFont(bold);
                item->setBackground(QColor::fromRgb(0xFFD9EFD3));
            }
        }
        // With a recommendation the label reads, for example, "Recommended: size (colour) at
        // pressure bar", using that row's pressure text. Without one, it shows chart->line
        // translated through fromCore.
        if (chart->recommended) {
            const NozzleSize& size = kNozzleSizes[*chart->recommended];
            showComposedText(
                recommendation_, chart->line,
                tr("Recommended: %1 (%2) at %3 bar")
                    .arg(QString::fromLatin1(size.name.data(), qsizetype(size.name.size())),
                         ui::fromCore("Core", size.colour),
                         QString::fromStdString(chart->rows[*chart->recommended].pressure)));
        } else {
            showComposedText(recommendation_, chart->line, ui::fromCore("Core", chart->line));
        }
    });
}

void NozzleSelectionScreen::clearRecordGroup() {
    ClearNozzleSelection(services_.record);
}

void NozzleSelectionScreen::storeRecordGroup(JobRecord& record) const {
    // Six texts stored in this order: rate, speed, spacing, flow, upper and lower.
    StoreNozzleSelection(record, {text(rateField_), text(speedField_), text(spacingField_),
                                  text(flowField_), text(upperField_), text(lowerField_)});
    // The recommendation is the chart's only while the panel shows one.
    std::optional<NozzleChart> shown;
    // A non-empty recommendation is taken to mean a chart is shown, and the chart is worked out
    // again from the fields. If the outcome holds no chart, shown stays empty.
    if (!recommendation_->text().isEmpty()) {
        const auto outcome = NozzleChartFor(
            {text(flowField_), text(densityField_), text(lowestField_), text(highestField_)},
            decimalSeparator());
        if (const auto* chart = std::get_if<std::optional<NozzleChart>>(&outcome))
            shown = *chart;
    }
    StoreSelectionFindings(record, shown, text(densityField_), decimalSeparator());
}

// The base class restores the texts first. A restored, non-empty recommendation then redraws the
// chart from the restored fields, so the table matches the label.
void NozzleSelectionScreen::showTexts(const ShownTexts& texts) {
    ScreenWindow::showTexts(texts);
    const auto drawn = texts.find(recommendation_->objectName().toStdString());
    if (drawn != texts.end() && !drawn->second.empty())
        updateChart();
}

// The chart is redrawn only when applyOutcome reports the selection succeeded.
void NozzleSelectionScreen::calculate() {
    const bool calculated =
        applyOutcome(NozzleSelection(text(rateField_), text(speedField_), text(spacingField_),
                                     decimalSeparator()),
                     [this](const NozzleFlows& flows) {
                         // The flow is written before the range is tried, so a failed range still
                         // leaves the flow on screen.
                         setText(flowField_, flows.flow);
                         // The range can still fail after the flow is shown.
                         applyOutcome(flows.range, [this](const NozzleRange& range) {
                             setText(lowerField_, range.lower);
                             setText(upperField_, range.upper);
                         });
                     });
    if (calculated)
        updateChart();
}

// Clears the six record fields and the chart. The panel's density and pressure entries keep their
// values.
void NozzleSelectionScreen::reset() {
    for (QLineEdit* field :
         {rateField_, speedField_, spacingField_, flowField_, upperField_, lowerField_})
        field->clear();
    clearChart();
}

} // namespace zelk
