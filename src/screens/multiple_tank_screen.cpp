/*
 * Splits one job's water and product over full tank loads and a last, partly filled load. The
 * constructor builds a typed capacity entry, the received job water with a hidden
 * millilitres-per-litre field, two read-only load counts and four result rows, each with a
 * full-load and a last-load field. Both solve() and receiveTankMix() take a snapshot with texts(),
 * pass it to SolveMultipleTank, and write the answer back with showTexts(). Both of those walk the
 * same solvedFields() table of field and member pairs, so every solved field is read and written
 * in one place. Whether the over-capacity note is shown travels in the same texts.
 */
#include "screens/multiple_tank_screen.h"

#include "kit/logo.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace zelk {

MultipleTankScreen::MultipleTankScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("Multtank"));
    setWindowTitle(tr("Multiple Tank Mixing - Metric"));

    // The capacity caption is made bold to head the screen; capacity is the only value the
    // operator types here.
    const auto capacity =
        makeCaptionedEntry(QStringLiteral("Label1"), tr("Enter Sprayer Tank Capacity (In Liters)"),
                           QStringLiteral("Tank"));
    QFont headingFont = capacity.caption->font();
    headingFont.setBold(true);
    capacity.caption->setFont(headingFont);
    capacityField_ = capacity.field;

    const auto jobWater = makeCaptionedResult(QStringLiteral("Label2(0)"),
                                              tr("Total Water Required For Area to Be Sprayed"),
                                              QStringLiteral("Water(0)"));
    jobWaterField_ = jobWater.field;
    // Never shown: it holds the value receiveTankMix() writes, so texts() can hand it to the
    // solver beside the job water.
    jobMlPerLiterField_ = makeResult(QStringLiteral("OzPer(0)"));
    jobMlPerLiterField_->setVisible(false);

    // The load counts are written by Solve, enabled and not yellow like the
    // results; read-only, as a count typed there would mean nothing.
    const auto fullLoads = makeCaptionedEntry(QStringLiteral("Label7(0)"), tr("Tank 1 to"),
                                              QStringLiteral("Text1(0)"));
    const auto lastLoad =
        makeCaptionedEntry(QStringLiteral("Label7(1)"), tr("Tank"), QStringLiteral("Text1(1)"));
    fullLoadsField_ = fullLoads.field;
    lastLoadField_ = lastLoad.field;
    // Only these three fields go to bindInputs; the counts and results are filled through
    // showTexts().
    bindInputs({{"capacity", capacityField_},
                {"job water", jobWaterField_},
                {"job ml per litre", jobMlPerLiterField_}});
    for (QLineEdit* count : {fullLoadsField_, lastLoadField_}) {
        count->setReadOnly(true);
        count->setFocusPolicy(Qt::ClickFocus);
        // Wide enough for five digits in the field's own font, plus 12 pixels of room.
        count->setFixedWidth(count->fontMetrics().horizontalAdvance(QStringLiteral("00000")) + 12);
    }

    // Each result row: its caption, then a field for a full load and one for the last.
    struct ResultSpec {
        const char* captionName;
        const char* caption;
        const char* field; // indexed (1) full load, (2) last load
        QLineEdit** full;
        QLineEdit** last;
    };
    // Captions are only marked here with QT_TR_NOOP and translated by tr(spec.caption) in the loop
    // below. The double pointers let the loop store each new field in its member.
    const ResultSpec specs[] = {{"Label8", QT_TR_NOOP("Total Water Per Tank"), "Water",
                                 &fullLoadWaterField_, &lastLoadWaterField_},
                                {"Label4(0)", QT_TR_NOOP("Milliliters per Liter (Product)"),
                                 "OzPer", &fullLoadMlPerLiterField_, &lastLoadMlPerLiterField_},
                                {"Label5(0)", QT_TR_NOOP("Product  (in Milliliters) Per Tank"),
                                 "ProductOZ", &fullLoadProductMlField_, &lastLoadProductMlField_},
                                {"Label6(0)", QT_TR_NOOP("Product (In liters) Per Tank"),
                                 "ProductGal", &fullLoadProductLitersField_,
                                 &lastLoadProductLitersField_}};
    // Each result row as laid out: its caption, the full-load field, the last-load field.
    struct ResultRow {
        QLabel* label;
        QLineEdit* full;
        QLineEdit* last;
    };
    std::vector<ResultRow> resultRows;
    for (const ResultSpec& spec : specs) {
        // A spec's field name gets "(1)" for the full load and "(2)" for the last, so "Water"
        // makes "Water(1)" and "Water(2)". The last-load field has no caption of its own, so its
        // accessible name borrows the row's caption with ", last tank" added.
        const QString field = QLatin1String(spec.field);
        const auto full =
            makeCaptionedResult(QLatin1String(spec.captionName), tr(spec.caption), field + "(1)");
        *spec.full = full.field;
        *spec.last = makeResult(field + "(2)");
        (*spec.last)->setAccessibleName(tr("%1, last tank").arg(full.caption->text()));
        // Kept so the grid below can place each caption and its two fields once all rows exist.
        resultRows.push_back({full.caption, *spec.full, *spec.last});
    }

    // Starts with no text; showSourceText gives it the note from its source string and this
    // class's context.
    beyondCapacityNote_ = makeLabel(QStringLiteral("Label3"), QString());
    // Remembered in English, so a job opened in another language shows it in that one.
    showSourceText(beyondCapacityNote_, "zelk::MultipleTankScreen",
                   QT_TR_NOOP("\"Err\"  Indicates Over Available Number of Tanks for "
                              "Calculation (Program Capacity 52 Tanks)"));
    QFont noteFont = beyondCapacityNote_->font();
    noteFont.setFamily(QStringLiteral("Sans Serif"));
    noteFont.setStyleHint(QFont::SansSerif);
    noteFont.setBold(true);
    // The note is drawn smaller than the screen's font, at 0.85 of its point size.
    noteFont.setPointSizeF(noteFont.pointSizeF() * 0.85);
    beyondCapacityNote_->setFont(noteFont);
    QPalette notePalette = beyondCapacityNote_->palette();
    notePalette.setColor(QPalette::WindowText, Qt::red);
    beyondCapacityNote_->setPalette(notePalette);
    // The note comes and goes with each Solve; its room stays so the window
    // does not jump.
    QSizePolicy notePolicy = beyondCapacityNote_->sizePolicy();
    notePolicy.setRetainSizeWhenHidden(true);
    beyondCapacityNote_->setSizePolicy(notePolicy);
    beyondCapacityNote_->setVisible(false);
    rememberLabels({beyondCapacityNote_});

    auto* solveButton = makeDefaultButton(QStringLiteral("Command1"), tr("Solve"));

    auto* top = new QHBoxLayout;
    auto* capacityColumn = new QVBoxLayout;
    capacityColumn->addWidget(capacity.caption);
    capacityColumn->addWidget(capacityField_);
    capacityField_->setMaximumWidth(ui::px(1800));
    top->addLayout(capacityColumn);
    top->addStretch();
    top->addWidget(new Logo(this));

    auto* headingFull = new QHBoxLayout;
    headingFull->setSpacing(6);
    headingFull->addWidget(fullLoads.caption);
    headingFull->addWidget(fullLoadsField_);
    headingFull->addStretch();
    auto* headingLast = new QHBoxLayout;
    headingLast->setSpacing(6);
    headingLast->addWidget(lastLoad.caption);
    headingLast->addWidget(lastLoadField_);
    headingLast->addStretch();

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(8);
    // Grid rows: 0 holds the job water, 1 is an 8-pixel gap, 2 holds the two count headings over
    // columns 1 and 2, and 3 to 6 hold the four results, full load in column 1 and last load in
    // column 2.
    grid->addWidget(jobWater.caption, 0, 0);
    grid->addWidget(jobWaterField_, 0, 1);
    grid->setRowMinimumHeight(1, 8);
    grid->addLayout(headingFull, 2, 1);
    grid->addLayout(headingLast, 2, 2);
    int row = 3;
    for (const ResultRow& r : resultRows) {
        grid->addWidget(r.label, row, 0);
        grid->addWidget(r.full, row, 1);
        grid->addWidget(r.last, row, 2);
        ++row;
    }
    // One minimum width for every result field keeps the two columns lined up.
    for (QLineEdit* field :
         {jobWaterField_, fullLoadWaterField_, lastLoadWaterField_, fullLoadMlPerLiterField_,
          lastLoadMlPerLiterField_, fullLoadProductMlField_, lastLoadProductMlField_,
          fullLoadProductLitersField_, lastLoadProductLitersField_})
        field->setMinimumWidth(ui::px(1500));

    auto* layout = makeScreenLayout(top, grid);
    layout->addSpacing(8);
    layout->addWidget(beyondCapacityNote_);
    layout->addSpacing(8);
    layout->addLayout(makeCentredRow({solveButton}));
    layout->addStretch();

    // Tab goes from capacity straight to Solve; the counts take focus only on a click.
    setTabOrder(capacityField_, solveButton);
    capacityField_->setFocus();

    connect(solveButton, &QPushButton::clicked, this, &MultipleTankScreen::solve);
}

// Clears this screen's group in the shared services_.record, not the fields on screen.
void MultipleTankScreen::clearRecordGroup() {
    ClearMultipleTank(services_.record);
}

// Stores what the fields show now, including whether the note is visible.
void MultipleTankScreen::storeRecordGroup(JobRecord& record) const {
    StoreMultipleTank(texts(), record);
}

// Writes both received values and solves at once. On success the solved fields and the note are
// shown. On error nothing is reported: every solved field is emptied and the note hidden. solve(),
// by contrast, shows the solution's texts and then the error.
void MultipleTankScreen::receiveTankMix(const QString& water, const QString& mlPerLiter) {
    jobWaterField_->setText(water);
    jobMlPerLiterField_->setText(mlPerLiter);
    // Loads split from the old total would be misread: split the new one
    // without a word, or show none.
    const MultipleTankSolution solution = SolveMultipleTank(texts(), decimalSeparator());
    if (!solution.error) {
        showTexts(solution.texts);
        return;
    }
    for (const auto& [field, member] : solvedFields())
        field->clear();
    beyondCapacityNote_->hide();
}

void MultipleTankScreen::solve() {
    // The snapshot includes the solved fields as they stand and the note's state.
    const MultipleTankSolution solution = SolveMultipleTank(texts(), decimalSeparator());
    // A refused Solve has still emptied the last-load column: show that first.
    showTexts(solution.texts);
    if (solution.error)
        showEntryError(*solution.error);
}

// Each field Solve writes, beside its text. The entry and the received
// values are read, never written.
std::vector<std::pair<QLineEdit*, std::string MultipleTankTexts::*>>
MultipleTankScreen::solvedFields() const {
    // Adding a solved field needs an entry here and a matching MultipleTankTexts member; texts()
    // and showTexts() then pick it up.
    return {{fullLoadsField_, &MultipleTankTexts::fullLoads},
            {lastLoadField_, &MultipleTankTexts::lastLoad},
            {fullLoadWaterField_, &MultipleTankTexts::fullLoadWater},
            {lastLoadWaterField_, &MultipleTankTexts::lastLoadWater},
            {fullLoadMlPerLiterField_, &MultipleTankTexts::fullLoadMlPerLiter},
            {lastLoadMlPerLiterField_, &MultipleTankTexts::lastLoadMlPerLiter},
            {fullLoadProductMlField_, &MultipleTankTexts::fullLoadProductMl},
            {lastLoadProductMlField_, &MultipleTankTexts::lastLoadProductMl},
            {fullLoadProductLitersField_, &MultipleTankTexts::fullLoadProductLiters},
            {lastLoadProductLitersField_, &MultipleTankTexts::lastLoadProductLiters}};
}

// Reads the three inputs, then every solved field through the shared table.
MultipleTankTexts MultipleTankScreen::texts() const {
    MultipleTankTexts t;
    t.capacity = text(capacityField_);
    t.jobWater = text(jobWaterField_);
    t.jobMlPerLiter = text(jobMlPerLiterField_);
    for (const auto& [field, member] : solvedFields())
        t.*member = text(field);
    // isHidden reflects only the note's own hide or show, so the snapshot is right even while the
    // window itself is not on screen, where isVisible would be false.
    t.beyondCapacityNoteShown = !beyondCapacityNote_->isHidden();
    return t;
}

// Writes only the solved fields and the note; capacity and the received values are left as they
// are.
void MultipleTankScreen::showTexts(const MultipleTankTexts& t) {
    for (const auto& [field, member] : solvedFields())
        setText(field, t.*member);
    beyondCapacityNote_->setVisible(t.beyondCapacityNoteShown);
}

} // namespace zelk
