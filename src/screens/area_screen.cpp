/*
 * Builds and runs the area calculator's window: a list of shapes, up to three measurement entries
 * whose captions come from the chosen shape's row in ShapeLayout, two result captions, a formula
 * box and a stage of shape drawings. The constructor lays all of these out on one grid and ends in
 * showNoShape, which fills the list and hides the entries until a shape is chosen. Choosing a
 * shape, or restoring shown texts through choicesShown, runs showShape. It reveals that row's
 * captions, entries, formula and drawings and empties the results. Calculate passes the shape
 * index, the three entry texts and the decimal separator to AreaCalculation, then shows its
 * results or its entry error.
 */
#include "screens/area_screen.h"

#include "core/area.h"
#include "kit/core_text.h"
#include "kit/logo.h"
#include "screens/shape_drawing.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>

namespace zelk {

namespace {

// The formula box is the one control given a size in twips.
constexpr int kFormulaWidth = 3255, kFormulaHeight = 1935;

// Pairs a drawing's kind with the object name that showShape later finds it by, so the names must
// match those the ShapeLayout rows list in their drawings.
struct Drawing {
    ShapeDrawing::Kind kind;
    const char* name;
};

// The constructor reads kDrawings[i] for drawings_[i], so this table and drawings_ must keep the
// same order and the same count of seven.
const Drawing kDrawings[] = {
    {ShapeDrawing::Kind::Circle, "ImgCircle"},
    {ShapeDrawing::Kind::Triangle, "imgTriangle"},
    {ShapeDrawing::Kind::RightTriangle, "imgTriangle2"},
    {ShapeDrawing::Kind::Square, "imgSquare"},
    {ShapeDrawing::Kind::Rectangle, "imgRect"},
    {ShapeDrawing::Kind::Parallelogram, "ImgParrel"},
    {ShapeDrawing::Kind::Trapezoid, "ImgTrapez"},
};

// The results wear the system's tool-tip colours, so they read as output, not entry.
void styleResult(QLabel* result) {
    // Without auto-fill a label paints no background, so the tool-tip base colour set below would
    // not show.
    result->setAutoFillBackground(true);
    QPalette palette = result->palette();
    palette.setColor(QPalette::Window, palette.color(QPalette::ToolTipBase));
    palette.setColor(QPalette::WindowText, palette.color(QPalette::ToolTipText));
    result->setPalette(palette);
    result->setFrameShape(QFrame::Panel);
    result->setFrameShadow(QFrame::Sunken);
    result->setMargin(2);
    // Selectable but not editable, so a result can be copied.
    result->setTextInteractionFlags(Qt::TextSelectableByMouse);
}

} // namespace

// Top to bottom as the table places them: the logo, the shape list, the three
// measurements with their captions right-aligned against them, the two
// results under their captions with Calculate beside the first, then the
// formula box with the drawings to its right.
AreaScreen::AreaScreen(Services& services) : ScreenWindow(services) {
    setObjectName(QStringLiteral("frmArea"));
    setWindowTitle(tr("Area - Metric"));
    // The growth for the current font. Only the formula box is sized through at, so at a scale of
    // 1 it is 3255/15 = 217 by 1935/15 = 129 pixels.
    const double scale = ui::FontScale(font());
    const auto at = [scale](int twips) { return ui::px(twips, scale); };

    shapeList_ = new QComboBox(this);
    shapeList_->setObjectName(QStringLiteral("DropShape"));
    shapeList_->setAccessibleName(tr("Shape"));
    shapeList_->setPlaceholderText(tr("Select Shape"));
    shapeList_->setSizeAdjustPolicy(QComboBox::AdjustToContents);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(8);
    // The left column holds the logo, list, button and formula, then come the captions and the
    // fields and results, and last a column that takes any spare width.
    enum Column { kLeft, kCaption, kField, kRest };
    grid->addWidget(new Logo(this, 56), 0, kLeft, Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(shapeList_, 1, kLeft, 1, 2, Qt::AlignLeft);
    for (int i = 0; i < 3; ++i) {
        const QString n = QString::number(i + 1);
        dimensionFields_[i] = makeEntry(QStringLiteral("txt") + n);
        dimensionFields_[i]->setFixedWidth(ui::px(1455));
        // Registers the field under the name the calculation uses for this input, so
        // showEntryError can put the focus into the right entry.
        bindInputs({{"dimension " + std::to_string(i + 1), dimensionFields_[i]}});
        dimensionCaptions_[i] = makeLabel(QStringLiteral("lbl") + n, QString());
        dimensionCaptions_[i]->setBuddy(dimensionFields_[i]);
        grid->addWidget(dimensionCaptions_[i], 2 + i, kCaption, Qt::AlignRight | Qt::AlignVCenter);
        grid->addWidget(dimensionFields_[i], 2 + i, kField);
        // A hidden measurement keeps its row, so nothing below moves.
        grid->setRowMinimumHeight(2 + i, dimensionFields_[i]->sizeHint().height());
    }

    auto* label2 = makeLabel(QStringLiteral("Label2"), tr("Area in Sq meters"));
    squareMetersResult_ = makeLabel(QStringLiteral("txtArea"), QString());
    auto* label3 = makeLabel(QStringLiteral("Label3"), tr("Area in hectares"));
    hectaresResult_ = makeLabel(QStringLiteral("txtAcres"), QString());
    for (QLabel* result : {squareMetersResult_, hectaresResult_}) {
        styleResult(result);
        // At least 129 pixels wide and a text line tall plus room for the margin and frame, so an
        // empty result keeps its size.
        result->setMinimumSize(ui::px(1935), result->fontMetrics().height() + 8);
    }
    label2->setBuddy(squareMetersResult_);
    label3->setBuddy(hectaresResult_);
    squareMetersResult_->setAccessibleName(label2->text());
    hectaresResult_->setAccessibleName(label3->text());
    // The result texts become part of the shown texts, so a restored screen shows them again.
    rememberLabels({squareMetersResult_, hectaresResult_});

    auto* calculate = makeDefaultButton(QStringLiteral("Command1"), tr("Calculate"));
    calculate->setMinimumWidth(ui::px(1215));

    // Row 5 stays empty as an 8-pixel gap between the entries and the results.
    grid->setRowMinimumHeight(5, 8);
    grid->addWidget(label2, 6, kField);
    grid->addWidget(calculate, 7, kLeft, Qt::AlignCenter);
    grid->addWidget(squareMetersResult_, 7, kField);
    grid->addWidget(label3, 8, kField);
    grid->addWidget(hectaresResult_, 9, kField);

    formula_ = makeLabel(QStringLiteral("TxtFormula"), QString());
    formula_->setWordWrap(true);
    formula_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    formula_->setFrameShape(QFrame::Box);
    formula_->setMargin(4);
    formula_->setFixedSize(at(kFormulaWidth), at(kFormulaHeight));
    // Spans rows 9 and 10, so it sits beside the hectares result and the stage.
    grid->addWidget(formula_, 9, kLeft, 2, 1, Qt::AlignLeft | Qt::AlignTop);

    // The drawings share one stage as large as the largest of them, so the
    // window keeps its size from shape to shape; the triangle's two stand
    // side by side, the right triangle first.
    auto* stage = new QWidget(this);
    auto* stageGrid = new QGridLayout(stage);
    stageGrid->setContentsMargins(0, 0, 0, 0);
    QSize largest;
    // The two triangle drawings stand side by side, so their row needs both widths plus the
    // spacing between them. For example, hints of 100 and 120 with spacing 6 give 226, which beats
    // a largest single width of 180.
    int triangles = stageGrid->horizontalSpacing();
    for (std::size_t i = 0; i < drawings_.size(); ++i) {
        const Drawing& drawing = kDrawings[i];
        drawings_[i] = new ShapeDrawing(drawing.kind, QLatin1String(drawing.name), stage);
        drawings_[i]->hide();
        largest = largest.expandedTo(drawings_[i]->sizeHint());
        const bool triangle = drawing.kind == ShapeDrawing::Kind::Triangle ||
                              drawing.kind == ShapeDrawing::Kind::RightTriangle;
        if (triangle)
            triangles += drawings_[i]->sizeHint().width();
        if (drawing.kind == ShapeDrawing::Kind::Triangle)
            stageGrid->addWidget(drawings_[i], 0, 1, Qt::AlignCenter);
        else if (drawing.kind == ShapeDrawing::Kind::RightTriangle)
            stageGrid->addWidget(drawings_[i], 0, 0, Qt::AlignCenter);
        else
            stageGrid->addWidget(drawings_[i], 0, 0, 1, 2, Qt::AlignCenter);
    }
    stage->setMinimumSize(std::max(largest.width(), triangles), largest.height());
    // The stage spans the caption, field and stretch columns of the last row, and that row takes
    // any spare height.
    grid->addWidget(stage, 10, kCaption, 1, 3, Qt::AlignLeft | Qt::AlignBottom);
    grid->setColumnStretch(kRest, 1);
    grid->setRowStretch(10, 1);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 16);
    layout->addLayout(grid);

    // Tab runs from the list through the three measurements to Calculate. Hidden entries cannot
    // take the focus, so they are passed over.
    setTabOrder(shapeList_, dimensionFields_[0]);
    setTabOrder(dimensionFields_[0], dimensionFields_[1]);
    setTabOrder(dimensionFields_[1], dimensionFields_[2]);
    setTabOrder(dimensionFields_[2], calculate);
    shapeList_->setFocus();

    // activated fires only on a user's choice, not on the index set in showNoShape, so the screen
    // opens with no shape shown.
    connect(shapeList_, &QComboBox::activated, this, &AreaScreen::showShape);
    connect(calculate, &QPushButton::clicked, this, &AreaScreen::calculate);
    showNoShape();
}

// Adds every ShapeLayout row again on each call, so it runs once, from the constructor. Index -1
// leaves the placeholder showing.
void AreaScreen::showNoShape() {
    for (const ShapeRow& row : ShapeLayout)
        shapeList_->addItem(ui::fromCore("Core", row.item));
    shapeList_->setCurrentIndex(-1);
    for (int i = 0; i < 3; ++i) {
        dimensionCaptions_[i]->hide();
        dimensionFields_[i]->hide();
    }
}

void AreaScreen::showShape() {
    // The index is -1 while nothing is chosen, so no row is read then.
    const int index = shapeList_->currentIndex();
    if (index < 0 || index >= kShapeCount)
        return;
    const ShapeRow& row = ShapeLayout[static_cast<std::size_t>(index)];
    const auto toQt = [](std::string_view s) { return ui::fromCore("Core", s); };

    for (ShapeDrawing* drawing : drawings_)
        drawing->hide();
    for (std::size_t i = 0; i < 3; ++i) {
        // An empty caption marks a measurement the shape does not use. Its row keeps the minimum
        // height the constructor gave it, so nothing below moves.
        const bool shown = !row.captions[i].empty();
        if (shown) {
            const QString caption = toQt(row.captions[i]);
            dimensionCaptions_[i]->setText(caption);
            dimensionFields_[i]->setAccessibleName(caption);
        }
        dimensionCaptions_[i]->setVisible(shown);
        dimensionFields_[i]->setVisible(shown);
    }
    // The row says which entries to empty when switching to this shape; the others keep their
    // text.
    for (std::size_t i = 0; i < 3; ++i) {
        if (row.emptied[i])
            dimensionFields_[i]->clear();
    }
    // The results of the previous shape no longer apply.
    squareMetersResult_->clear();
    hectaresResult_->clear();
    formula_->setText(toQt(row.formula));
    // Drawings are found by object name among the window's children, so a name that matches no
    // kDrawings entry shows nothing. Empty names fill unused places.
    for (std::string_view name : row.drawings) {
        if (name.empty())
            continue;
        if (auto* drawing =
                findChild<ShapeDrawing*>(QString::fromUtf8(name.data(), qsizetype(name.size()))))
            drawing->show();
    }
}

// The raw entry texts go to the calculation, which parses and checks them.
void AreaScreen::calculate() {
    const auto outcome =
        AreaCalculation(shapeList_->currentIndex(), text(dimensionFields_[0]),
                        text(dimensionFields_[1]), text(dimensionFields_[2]), decimalSeparator());
    // With no outcome the screen stays as it is. An entry error brings its message and puts the
    // focus in the bound field; success fills both results.
    if (!outcome)
        return;
    applyOutcome(*outcome, [this](const AreaTexts& texts) {
        squareMetersResult_->setText(QString::fromStdString(texts.squareMeters));
        hectaresResult_->setText(QString::fromStdString(texts.hectares));
    });
}

} // namespace zelk
