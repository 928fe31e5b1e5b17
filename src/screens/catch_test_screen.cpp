/*
 * Builds the nozzle uniformity screen: three entries, four results, a field per nozzle with hidden
 * Low and High marks, a chart, a wear check from the size box and the wear limit, and the buttons.
 * calculate evaluates the entries in the core, fills the results and marks, and keeps the results
 * and the entries they came from in drawn_ and drawnEntries_. drawChart draws from those kept
 * values, not from the live fields, so editing a field after Calculate leaves the chart as it was
 * until the next Calculate. shownTexts and showTexts save and restore the kept entries under keys
 * of their own and evaluate them again on restore. storeRecordGroup writes the entries, results,
 * marks, chosen size and wear line into the job record.
 */
#include "screens/catch_test_screen.h"

#include "core/catch_chart.h"
#include "core/csv.h"
#include "core/nozzle_chart.h"
#include "kit/core_text.h"
#include "kit/logo.h"
#include "kit/nozzle_swatch.h"
#include "kit/platform.h"
#include "screens/catch_chart_view.h"

#include <QComboBox>
#include <QDir>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelk {

namespace {

// Nozzle index i goes in grid row i % 9 and column group i / 9. Index 11 (nozzle 12), for example,
// lands in row 2 of the right half.
constexpr int kRowsPerColumn = 9;

// indexed("Label1", 3) gives "Label1(3)".
QString indexed(const char* name, int index) {
    return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// A red mark, bold so it reads at a glance, hidden until an evaluation shows it.
QLabel* makeMark(QWidget* spot, const QString& name, const QString& caption) {
    auto* mark = new QLabel(caption, spot);
    mark->setObjectName(name);
    // Palette and font rather than a style sheet: 36 styled labels made the
    // screen slow to open.
    QPalette palette = mark->palette();
    palette.setColor(QPalette::WindowText, Qt::red);
    mark->setPalette(palette);
    QFont font = mark->font();
    font.setBold(true);
    mark->setFont(font);
    mark->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    mark->hide();
    return mark;
}

// The object name of nozzle k's field: Text1(0) to Text11(0) for nozzles 1
// to 11, Text12(0) to Text12(6) for nozzles 12 to 18.
QString NozzleFieldName(int nozzle) {
    if (nozzle <= 11)
        return QStringLiteral("Text%1(0)").arg(nozzle);
    // Nozzle 14, for example, gives "Text12(2)".
    return QStringLiteral("Text12(%1)").arg(nozzle - 12);
}

} // namespace

CatchTestScreen::CatchTestScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("Nozzle"));
    setWindowTitle(tr("Nozzle Uniformity Calculator - Metric"));

    // The three entries, each a caption with its hint under it.
    const auto variation = makeCaptionedEntry(
        QStringLiteral("Label2(1)"), tr("Enter Variation  Percentage"), QStringLiteral("Text16"));
    auto* variationHint = makeLabel(QStringLiteral("Label6(0)"), tr("(Standard: 5 to 10 Percent)"));
    const auto catchTime =
        makeCaptionedEntry(QStringLiteral("Label3(0)"), tr("Enter Catch Time In Seconds"),
                           QStringLiteral("Text17(0)"));
    auto* timeHint = makeLabel(QStringLiteral("Label6(1)"), tr("(Standard: 20 to 60 Seconds)"));
    const auto pressure = makeCaptionedEntry(QStringLiteral("Label3(1)"), tr("Enter Pressure "),
                                             QStringLiteral("Text17(1)"));
    auto* pressureHint = makeLabel(QStringLiteral("Label6(3)"), tr("(From Nozzle Spec Sheet)"));

    // The order matters: index 0 is the average, 1 the minimum, 2 the maximum and 3 the flow, and
    // the fields are taken out by these indexes below.
    const Captioned results[] = {
        makeCaptionedResult(QStringLiteral("Label2(0)"), tr("Average Output  (In Milliliters)"),
                            QStringLiteral("Text13")),
        makeCaptionedResult(QStringLiteral("Label4"), tr("Minimum Allowable"),
                            QStringLiteral("Text14")),
        makeCaptionedResult(QStringLiteral("Label5"), tr("Maximum Allowable"),
                            QStringLiteral("Text15")),
        makeCaptionedResult(QStringLiteral("Label8"), tr("l/min Per Nozzle"),
                            QStringLiteral("Text18"))};
    variationField_ = variation.field;
    catchTimeField_ = catchTime.field;
    pressureField_ = pressure.field;
    averageField_ = results[0].field;
    minimumField_ = results[1].field;
    maximumField_ = results[2].field;
    flowField_ = results[3].field;
    bindInputs({{"variation", variationField_},
                {"catch time", catchTimeField_},
                {"pressure", pressureField_}});

    auto* gridHeading = makeLabel(QStringLiteral("Label7"),
                                  tr("Enter amount For Each Nozzle from Nozzle Catch Test "));
    QFont headingFont = gridHeading->font();
    headingFont.setBold(true);
    gridHeading->setFont(headingFont);
    auto* gridHint = makeLabel(QStringLiteral("Label6(2)"), tr("(Milliliters Caught per Nozzle)"));

    auto* entriesGrid = new QGridLayout;
    entriesGrid->setHorizontalSpacing(12);
    entriesGrid->setVerticalSpacing(0);
    const std::pair<Captioned, QLabel*> entries[] = {
        {variation, variationHint}, {catchTime, timeHint}, {pressure, pressureHint}};
    // Each entry takes three grid rows: caption, hint, then a 10-pixel gap. The field spans the
    // caption and hint rows. For example, i = 1 uses rows 3 and 4, with the gap in row 5. The last
    // entry has no gap after it.
    for (int i = 0; i < 3; ++i) {
        const int row = i * 3;
        entriesGrid->addWidget(entries[i].first.caption, row, 0);
        entriesGrid->addWidget(entries[i].second, row + 1, 0);
        entriesGrid->addWidget(entries[i].first.field, row, 1, 2, 1, Qt::AlignVCenter);
        if (i < 2)
            entriesGrid->setRowMinimumHeight(row + 2, 10);
    }

    auto* resultsGrid = new QGridLayout;
    resultsGrid->setHorizontalSpacing(12);
    resultsGrid->setVerticalSpacing(8);
    // Captions are right-aligned so they end next to their fields.
    for (int i = 0; i < 4; ++i) {
        resultsGrid->addWidget(results[i].caption, i, 0, Qt::AlignRight);
        resultsGrid->addWidget(results[i].field, i, 1);
    }

    for (QLineEdit* field : {variationField_, catchTimeField_, pressureField_, averageField_,
                             minimumField_, maximumField_, flowField_})
        field->setFixedWidth(ui::px(1215));

    auto* top = new QHBoxLayout;
    top->addWidget(new Logo(this), 0, Qt::AlignTop);
    top->addSpacing(16);
    top->addLayout(entriesGrid);
    top->addStretch(1);
    top->addSpacing(24);
    top->addLayout(resultsGrid);

    // The nozzle grid: 1 to 9 on the left, 10 to 18 on the right. Each row is
    // caption, field and one spot on which both marks lie.
    auto* nozzleGrid = new QGridLayout;
    nozzleGrid->setHorizontalSpacing(8);
    nozzleGrid->setVerticalSpacing(4);
    for (int i = 0; i < kNozzleCount; ++i) {
        const int nozzle = i + 1;
        const auto entry = makeCaptionedEntry(indexed("Label1", i), tr("Nozzle %1").arg(nozzle),
                                              NozzleFieldName(nozzle));
        nozzleFields_[i] = entry.field;
        bindInputs({{"nozzle " + std::to_string(nozzle), entry.field}});
        nozzleFields_[i]->setFixedWidth(ui::px(1095));

        auto* spot = new QWidget(this);
        auto* stack = new QGridLayout(spot);
        stack->setContentsMargins(0, 0, 0, 0);
        // Both marks are created with no text and set through showSourceText just below.
        lowMarks_[i] = makeMark(spot, indexed("Low1", i), QString());
        highMarks_[i] = makeMark(spot, indexed("High1", i), QString());
        showSourceText(lowMarks_[i], "zelk::CatchTestScreen", QT_TR_NOOP("Low"));
        showSourceText(highMarks_[i], "zelk::CatchTestScreen", QT_TR_NOOP("High"));
        rememberLabels({lowMarks_[i], highMarks_[i]});
        stack->addWidget(lowMarks_[i], 0, 0);
        stack->addWidget(highMarks_[i], 0, 0);
        // Hidden marks take no room in a layout; the spot keeps it for them.
        spot->setMinimumSize(lowMarks_[i]->sizeHint().expandedTo(highMarks_[i]->sizeHint()));

        const int row = i % kRowsPerColumn;
        // Each half takes four columns: caption, field, mark spot and a spare. Column 3 keeps at
        // least 40 pixels between the halves, and column 7 takes any extra width so the grid stays
        // on the left.
        const int column = (i / kRowsPerColumn) * 4;
        nozzleGrid->addWidget(entry.caption, row, column);
        nozzleGrid->addWidget(nozzleFields_[i], row, column + 1);
        nozzleGrid->addWidget(spot, row, column + 2);
    }
    nozzleGrid->setColumnMinimumWidth(3, 40);
    nozzleGrid->setColumnStretch(7, 1);

    auto* calculateButton = makeDefaultButton(QStringLiteral("Command1"), tr("Calculate"));
    auto* resetButton = makeButton(QStringLiteral("Command2"), tr("Reset"));
    // The chart under the nozzles; the wear check beside the two buttons,
    // where the focus goes after them.
    chart_ = new CatchChartView(this);
    wearSummary_ = makeLabel(QStringLiteral("wearSummary"), QString());
    wearSummary_->setWordWrap(true);
    rememberLabels({wearSummary_});
    auto* sizeCaption = makeLabel(QStringLiteral("nozzleSizeCaption"), tr("Nozzle size"));
    sizeBox_ = new QComboBox(this);
    sizeBox_->setObjectName(QStringLiteral("nozzleSize"));
    sizeBox_->setAccessibleName(sizeCaption->text());
    sizeBox_->addItem(tr("Not set"));
    // The swatch is square, 2 pixels less than the font height.
    const int swatch = sizeBox_->fontMetrics().height() - 2;
    // The box is as wide as its widest item only when it knows how large
    // the swatches are.
    sizeBox_->setIconSize(QSize(swatch, swatch));
    // Index 0 is "Not set" and index k + 1 is kNozzleSizes[k]. Every reader of the box subtracts 1
    // and treats index 0 as no size.
    for (std::size_t i = 0; i < kNozzleSizeCount; ++i)
        sizeBox_->addItem(
            ui::NozzleSwatch(i, swatch),
            QStringLiteral("%1 %2").arg(
                QLatin1String(kNozzleSizes[i].name.data(), kNozzleSizes[i].name.size()),
                ui::fromCore("Core", kNozzleSizes[i].colour)));
    sizeCaption->setBuddy(sizeBox_);
    const auto wearLimit = makeCaptionedEntry(QStringLiteral("wearLimitCaption"),
                                              tr("Wear limit (%)"), QStringLiteral("wearLimit"),
                                              tr("How far a nozzle may flow from a new one"));
    wearLimitField_ = wearLimit.field;
    bindInputs({{"wear limit", wearLimitField_}});
    // Starts at 10, the same wear limit the history window starts with.
    wearLimitField_->setText(QStringLiteral("10"));
    // Room for a few digits at any font size.
    wearLimitField_->setFixedWidth(
        wearLimitField_->minimumSizeHint().width() +
        wearLimitField_->fontMetrics().horizontalAdvance(QStringLiteral("00.0")));
    auto* copyButton = makeButton(QStringLiteral("copyChart"), tr("Copy Chart"));
    auto* historyButton = makeButton(QStringLiteral("historyButton"), tr("History…"));
    auto* exportButton = makeButton(QStringLiteral("exportCsvButton"), tr("Export CSV…"));

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(calculateButton);
    buttons->addSpacing(12);
    buttons->addWidget(resetButton);
    buttons->addStretch(1);
    buttons->addSpacing(24);
    buttons->addWidget(sizeCaption);
    buttons->addWidget(sizeBox_);
    buttons->addSpacing(12);
    buttons->addWidget(wearLimit.caption);
    buttons->addWidget(wearLimitField_);
    buttons->addSpacing(12);
    buttons->addWidget(copyButton);
    buttons->addWidget(historyButton);
    buttons->addWidget(exportButton);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(top);
    layout->addSpacing(16);
    layout->addWidget(gridHeading);
    layout->addWidget(gridHint);
    layout->addSpacing(8);
    layout->addLayout(nozzleGrid);
    layout->addSpacing(12);
    layout->addWidget(chart_, 1);
    layout->addWidget(wearSummary_);
    layout->addSpacing(12);
    layout->addLayout(buttons);

    // The tab order runs from the entries through every nozzle field in index order, then the
    // buttons, the size box and the wear limit, then the remaining buttons.
    QWidget* previous = variationField_;
    auto chain = [&previous](QWidget* next) {
        setTabOrder(previous, next);
        previous = next;
    };
    chain(catchTimeField_);
    chain(pressureField_);
    for (QLineEdit* field : nozzleFields_)
        chain(field);
    chain(calculateButton);
    chain(resetButton);
    chain(sizeBox_);
    chain(wearLimitField_);
    chain(copyButton);
    chain(historyButton);
    chain(exportButton);
    variationField_->setFocus();

    connect(calculateButton, &QPushButton::clicked, this, &CatchTestScreen::calculate);
    connect(resetButton, &QPushButton::clicked, this, &CatchTestScreen::reset);
    connect(copyButton, &QPushButton::clicked, this, &CatchTestScreen::copyChart);
    connect(historyButton, &QPushButton::clicked, this, &CatchTestScreen::historyRequested);
    connect(exportButton, &QPushButton::clicked, this, &CatchTestScreen::exportCsv);
    // Choosing a size draws the chart again with the current wear limit.
    connect(sizeBox_, &QComboBox::currentIndexChanged, this, &CatchTestScreen::drawChart);
    checkWhenFinished({wearLimitField_}, [this] { drawChart(); });
}

CatchTestScreen::~CatchTestScreen() {
    // The size box's children go after this screen's members.
    sizeBox_->disconnect(this);
}

void CatchTestScreen::clearRecordGroup() {
    ClearNozzleGroup(services_.record);
}

void CatchTestScreen::storeRecordGroup(JobRecord& record) const {
    StoreNozzleGroup(record, entries(), summary(), decimalSeparator());
    // What the screen shows beyond its fields: the marks, the size chosen and
    // the wear line, whether or not the window is on screen.
    CatchFindings findings;
    for (int i = 0; i < kNozzleCount; ++i) {
        // isHidden rather than isVisible: isVisible is false for every mark while the window is
        // hidden, but isHidden reflects only whether the mark was hidden itself.
        findings.low[i] = !lowMarks_[i]->isHidden();
        findings.high[i] = !highMarks_[i]->isHidden();
    }
    // "Not set" (index 0) leaves the findings' size empty.
    if (sizeBox_->currentIndex() > 0)
        findings.size = std::size_t(sizeBox_->currentIndex() - 1);
    findings.wear = sourceText(wearSummary_);
    StoreCatchFindings(record, findings);
}

CatchEntries CatchTestScreen::entries() const {
    CatchEntries entries{text(variationField_), text(catchTimeField_), text(pressureField_), {}};
    for (int i = 0; i < kNozzleCount; ++i)
        entries.nozzles[i] = text(nozzleFields_[i]);
    return entries;
}

CatchSummary CatchTestScreen::summary() const {
    return CatchSummary{text(averageField_), text(minimumField_), text(maximumField_),
                        text(flowField_)};
}

namespace {
// The entries of the chart drawn, under names no control has.
const std::string kDrawnVariation = "catchChart.variation";
const std::string kDrawnCatchTime = "catchChart.catchTime";
const std::string kDrawnPressure = "catchChart.pressure";
// Index 0 gives "catchChart.nozzle1".
std::string DrawnNozzleKey(int index) {
    return "catchChart.nozzle" + std::to_string(index + 1);
}
} // namespace

ScreenWindow::ShownTexts CatchTestScreen::shownTexts() const {
    ShownTexts texts = ScreenWindow::shownTexts();
    // The drawn entries are saved only when a chart is drawn, so a screen with no chart saves none
    // of these keys.
    if (drawn_) {
        texts[kDrawnVariation] = drawnEntries_.variation;
        texts[kDrawnCatchTime] = drawnEntries_.catchTime;
        texts[kDrawnPressure] = drawnEntries_.pressure;
        for (int i = 0; i < kNozzleCount; ++i)
            texts[DrawnNozzleKey(i)] = drawnEntries_.nozzles[i];
    }
    return texts;
}

void CatchTestScreen::showTexts(const ShownTexts& texts) {
    ScreenWindow::showTexts(texts);
    // The catch time key marks a saved chart. A missing key reads as empty text. If the evaluation
    // gives an entry error or no catch, drawn_ stays empty and the chart is drawn empty.
    drawn_.reset();
    if (texts.contains(kDrawnCatchTime)) {
        const auto value = [&texts](const std::string& key) {
            const auto it = texts.find(key);
            return it == texts.end() ? std::string() : it->second;
        };
        CatchEntries drawn{
            value(kDrawnVariation), value(kDrawnCatchTime), value(kDrawnPressure), {}};
        for (int i = 0; i < kNozzleCount; ++i)
            drawn.nozzles[i] = value(DrawnNozzleKey(i));
        // The same entries give the same evaluation they gave when drawn.
        CatchOutcome outcome = EvaluateCatchTest(drawn, decimalSeparator());
        if (auto* results = std::get_if<CatchResults>(&outcome)) {
            drawn_ = std::move(*results);
            drawnEntries_ = std::move(drawn);
        }
    }
    drawChart();
}

void CatchTestScreen::showNozzleTexts(const NozzleTexts& texts) {
    for (int i = 0; i < kNozzleCount; ++i)
        setText(nozzleFields_[i], texts[i]);
}

void CatchTestScreen::calculate() {
    // On an entry error only the error is shown, and the previous chart and marks stay as they
    // were.
    const CatchOutcome outcome = EvaluateCatchTest(entries(), decimalSeparator());
    if (const auto* error = std::get_if<EntryError>(&outcome)) {
        showEntryError(*error);
        return;
    }
    if (const auto* noCatch = std::get_if<NoCatch>(&outcome)) {
        // With no catch, the nozzle fields are rewritten and a message is shown, but drawn_ and
        // the chart are left unchanged.
        showNozzleTexts(noCatch->nozzles);
        services_.platform.message(this, ui::fromCore("Entry", noCatch->prompt),
                                   ui::fromCore("Entry", noCatch->title));
        return;
    }
    const auto& results = std::get<CatchResults>(outcome);
    showNozzleTexts(results.nozzles);
    setText(averageField_, results.summary.average);
    setText(flowField_, results.summary.flow);
    // The flow is emitted before the minimum and maximum fields are filled.
    emit flowCalculated(flowField_->text());
    setText(minimumField_, results.summary.minimum);
    setText(maximumField_, results.summary.maximum);
    for (int i = 0; i < kNozzleCount; ++i) {
        lowMarks_[i]->setVisible(results.low[i]);
        highMarks_[i]->setVisible(results.high[i]);
    }
    drawn_ = results;
    // entries() is read after showNozzleTexts, so the kept nozzle entries are the texts the
    // evaluation wrote back into the fields.
    drawnEntries_ = entries();
    drawChart();
}

void CatchTestScreen::drawChart() {
    drawOrEmptyChart();
    emit chartChanged();
}

// With nothing calculated, the chart and wear line are emptied. Otherwise the wear check runs only
// when a size is chosen. It uses the live wear limit, but the catch time and pressure come from
// the kept entries.
void CatchTestScreen::drawOrEmptyChart() {
    if (!drawn_) {
        chart_->setModel({});
        wearSummary_->clear();
        return;
    }
    const std::string limit = text(wearLimitField_);
    std::optional<WearEntries> wear;
    if (sizeBox_->currentIndex() > 0)
        wear = WearEntries{std::size_t(sizeBox_->currentIndex() - 1), limit,
                           drawnEntries_.catchTime, drawnEntries_.pressure};
    Outcome<CatchChartModel> outcome = ChartOfCatchTest(*drawn_, wear, decimalSeparator());
    if (const auto* error = std::get_if<EntryError>(&outcome)) {
        // The error is copied before outcome is reassigned, because the pointer points into
        // outcome. The chart is then drawn without the wear check, so the bars still show beside
        // the error.
        const EntryError shown = *error;
        outcome = ChartOfCatchTest(*drawn_, std::nullopt, decimalSeparator());
        chart_->setModel(std::get<CatchChartModel>(std::move(outcome)));
        wearSummary_->clear();
        showEntryError(shown);
        return;
    }
    auto& model = std::get<CatchChartModel>(outcome);
    showComposedText(wearSummary_, WearSummary(model),
                     QString::fromStdString(WearSummary(model, ui::TranslateCore)));
    chart_->setModel(std::move(model));
}

void CatchTestScreen::copyChart() {
    // A chart with no bars means nothing has been calculated, or the calculation caught nothing to
    // draw.
    if (chart_->model().bars.empty()) {
        services_.platform.message(this, tr("Press Calculate first: the chart is empty."),
                                   tr("Copy Chart"));
        return;
    }
    // grab copies the chart as it is drawn on screen, at its current size.
    services_.platform.setClipboardImage(chart_->grab().toImage());
}

std::optional<HistoryTest> CatchTestScreen::historyTest() const {
    // With nothing calculated there is no current test. Otherwise it is named after the record's
    // sprayer, when there is one, and it takes its flows from the kept results, not from the live
    // fields.
    if (!drawn_)
        return std::nullopt;
    const std::string sprayer = SprayerOfRecord(services_.record);
    return HistoryTest{tr("now").toStdString(),
                       sprayer.empty()
                           ? tr("this job").toStdString()
                           : tr("%1 - this job").arg(QString::fromStdString(sprayer)).toStdString(),
                       HistorySource::CatchTest,
                       drawn_->nozzles,
                       drawnEntries_.catchTime,
                       drawnEntries_.pressure};
}

HistorySettings CatchTestScreen::historySettings() const {
    // The limit is the live field's text. The size follows the same index minus 1 mapping as the
    // size box, with "Not set" giving none.
    HistorySettings settings{text(wearLimitField_), std::nullopt};
    if (sizeBox_->currentIndex() > 0)
        settings.size = std::size_t(sizeBox_->currentIndex() - 1);
    return settings;
}

void CatchTestScreen::exportCsv() {
    const QString title = tr("Export CSV");
    if (!drawn_) {
        services_.platform.message(this, tr("Press Calculate first: there is nothing to export."),
                                   title);
        return;
    }
    const std::optional<QString> path = services_.platform.saveFileName(
        this, QString(), {tr("CSV Files (*.csv)"), tr("All Files (*)")});
    if (!path)
        return;
    // Built from the kept results, the model the chart shows now (which includes the wear check)
    // and the kept catch time.
    const std::string csv =
        CatchTestCsv(*drawn_, chart_->model(), drawnEntries_.catchTime, decimalSeparator());
    QString error;
    if (!services_.platform.writeFile(*path, QByteArray::fromStdString(csv), error))
        services_.platform.message(
            this,
            tr("The file %1 could not be saved: %2").arg(QDir::toNativeSeparators(*path), error),
            title, Platform::Icon::Warning);
}

// Clears the entries, results and marks and drops the kept results, so drawChart empties the chart
// and wear line. The size box and wear limit keep their values.
void CatchTestScreen::reset() {
    for (QLineEdit* field : nozzleFields_)
        field->clear();
    for (QLineEdit* field : {averageField_, minimumField_, maximumField_, variationField_,
                             catchTimeField_, pressureField_, flowField_})
        field->clear();
    for (QLabel* mark : highMarks_)
        mark->hide();
    for (QLabel* mark : lowMarks_)
        mark->hide();
    drawn_.reset();
    drawChart();
    variationField_->setFocus();
}

} // namespace zelk
