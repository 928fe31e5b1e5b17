/*
 * Draws the catch test chart: one bar per nozzle showing its millilitres against an allowed band,
 * the deviation above each bar, the nozzle number and any wear mark below, and the average as a
 * line across. CatchChartView holds the model and keeps its accessible description in step with
 * it. It paints through PaintCatchChart, which takes any painter, area, font and palette, so the
 * same drawing can go to a printed page. AxisOf picks the millilitre scale from the band and the
 * bars. AxisLabelsOf and AxisLabelRoomOf derive the axis texts and their room from that scale, and
 * the painter reuses both so gridlines and labels agree.
 */
#include "screens/catch_chart_view.h"

#include "kit/core_text.h"

#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace zelk {

namespace {

constexpr QRgb kInsideBar = 0xFF4A7FB5;
constexpr QRgb kOutsideBar = 0xFFFF0000; // the red of the Low and High marks
constexpr QRgb kBand = 0xFFD9EFD3;
constexpr QRgb kBandEdge = 0xFF5E9C50;
constexpr QRgb kWearMark = 0xFF9C4A00;

QString Qs(const std::string& s) {
    return QString::fromStdString(s);
}

// Returns the untranslated source text, marked under the view's translation context so that
// tr(wear) translates it at drawing time. Bars with no mark get an empty string, which the painter
// checks before drawing.
const char* WearText(Wear wear) {
    switch (wear) {
    case Wear::Worn:
        return QT_TRANSLATE_NOOP("zelk::CatchChartView", "Worn");
    case Wear::Check:
        return QT_TRANSLATE_NOOP("zelk::CatchChartView", "Check");
    case Wear::NotChecked:
    case Wear::Fine:
        break;
    }
    return "";
}

} // namespace

CatchChartView::CatchChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("catchChart"));
    setAccessibleName(tr("Catch test chart"));
    // Built from the default model, so the chart is described before any model arrives.
    setAccessibleDescription(Qs(ChartDescription(model_, ui::TranslateCore)));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // The paint fills the whole rectangle with the base colour, so Qt need not clear the
    // background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CatchChartView::setModel(CatchChartModel model) {
    model_ = std::move(model);
    setAccessibleDescription(Qs(ChartDescription(model_, ui::TranslateCore)));
    update();
}

QColor CatchChartView::barColour(const CatchBar& bar) {
    // Red for a bar flagged low or high, blue for the others.
    return QColor::fromRgb(bar.low || bar.high ? kOutsideBar : kInsideBar);
}

QColor CatchChartView::bandColour() {
    return QColor::fromRgb(kBand);
}

QSize CatchChartView::sizeHint() const {
    const QFontMetrics fm(font());
    // Room for the axis labels plus 18 bar slots, the fewest the painter divides the plot into,
    // each as wide as a deviation like -88 %, and 16 lines of height.
    return {fm.horizontalAdvance(QStringLiteral("8888 ml")) + 18 * fm.horizontalAdvance("-88 %") +
                24,
            fm.height() * 16};
}

QSize CatchChartView::minimumSizeHint() const {
    const QFontMetrics fm(font());
    // Like the size hint, but each slot is only three digits wide and the chart 13 lines tall.
    return {fm.horizontalAdvance(QStringLiteral("8888 ml")) + 18 * fm.horizontalAdvance("888") + 24,
            fm.height() * 13};
}

namespace {

struct Axis {
    // bottom and top are in millilitres, and step is the gap between gridlines.
    double bottom = 0, top = 1, step = 1;
};

// The axis spans the bars and the band with some room.
Axis AxisOf(const CatchChartModel& model) {
    // Not from 0: the differences between nozzles are what the chart is
    // for, and each bar carries its deviation in figures.
    const double bandLow = std::min(model.minimum, model.maximum);
    const double bandHigh = std::max(model.minimum, model.maximum);
    double lowest = bandLow, highest = bandHigh;
    for (const CatchBar& bar : model.bars) {
        lowest = std::min(lowest, bar.millilitres);
        highest = std::max(highest, bar.millilitres);
    }
    // The floor of 5% of the highest value, or of 1, keeps the span above zero when every bar and
    // both band edges are equal.
    const double span = std::max(highest - lowest, std::max(highest, 1.0) * 0.05);
    const double step = NiceAxisStep(span * 1.5, 4);
    // Leaves 0.3 span of room below and 0.2 span above, rounded out to whole steps and never below
    // 0. For example, a band of 90 to 110 with bars inside gives a span of 20. If the step came
    // out 10, then bottom = floor(84/10)*10 = 80 and top = ceil(114/10)*10 = 120.
    return {std::max(0.0, std::floor((lowest - span * 0.3) / step) * step),
            std::ceil((highest + span * 0.2) / step) * step, step};
}

QStringList AxisLabelsOf(const CatchChartModel& model) {
    QStringList labels;
    if (model.bars.empty())
        return labels;
    // Whole figures in the user's decimal separator, never in exponent form.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const Axis scale = AxisOf(model);
    // The half step absorbs rounding in the sum, so the top label is not lost. An axis from 80 to
    // 120 in steps of 10 gives five labels.
    for (int i = 0; scale.bottom + i * scale.step <= scale.top + scale.step / 2; ++i)
        labels << CatchChartView::tr("%1 ml").arg(
            locale.toString(scale.bottom + i * scale.step, 'g', 10));
    return labels;
}

int AxisLabelRoomOf(const CatchChartModel& model, const QFontMetrics& fm) {
    int widest = fm.horizontalAdvance(QStringLiteral("8888 ml"));
    for (const QString& label : AxisLabelsOf(model))
        widest = std::max(widest, fm.horizontalAdvance(label));
    // Never narrower than 8888 ml, so the plot does not shift for short labels.
    return widest + 2;
}

} // namespace

QStringList CatchChartView::axisLabels() const {
    return AxisLabelsOf(model_);
}

int CatchChartView::axisLabelRoom() const {
    return AxisLabelRoomOf(model_, fontMetrics());
}

void CatchChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintCatchChart(painter, rect(), model_, font(), palette());
}

void PaintCatchChart(QPainter& painter, const QRect& area, const CatchChartModel& model,
                     const QFont& font, const QPalette& palette) {
    // Saved and translated so the chart draws from 0,0 within area. Each return below restores
    // first.
    painter.save();
    painter.translate(area.topLeft());
    painter.setFont(font);
    const QRect rect(0, 0, area.width(), area.height());
    const auto width = [&rect] { return rect.width(); };
    const auto height = [&rect] { return rect.height(); };
    painter.fillRect(rect, palette.color(QPalette::Base));
    // With antialiasing off, the one-pixel lines and the fills stay sharp.
    painter.setRenderHint(QPainter::Antialiasing, false);
    // The painter's own metrics: a PDF page measures text otherwise than a screen.
    const QFontMetrics fm = painter.fontMetrics();
    const int line = fm.height();
    const QColor text = palette.color(QPalette::Text);

    painter.setPen(palette.color(QPalette::Mid));
    // Shrunk by one so the right and bottom edges fall inside the rectangle.
    painter.drawRect(rect.adjusted(0, 0, -1, -1));
    if (model.bars.empty()) {
        painter.setPen(palette.color(QPalette::PlaceholderText));
        painter.drawText(rect, Qt::AlignCenter,
                         CatchChartView::tr("Press Calculate to draw the catch test."));
        painter.restore();
        return;
    }

    // The legend row, then the plot, then two rows for numbers and marks.
    const int labelRoom = AxisLabelRoomOf(model, fm);
    const int axisWidth = labelRoom + 6;
    // The legend takes two lines plus 4 pixels at the top, and two rows for numbers and marks lie
    // below. For example, a height of 320 with 20-pixel lines gives a plot starting at 44 that is
    // 320-80-8-10 = 222 high.
    const QRect plot(axisWidth, line * 2 + 4, width() - axisWidth - 12,
                     height() - line * 4 - 8 - line / 2);
    // When the plot would be too small, only the frame shows.
    if (plot.width() < 10 || plot.height() < 10) {
        painter.restore();
        return;
    }

    const double bandLow = std::min(model.minimum, model.maximum);
    const double bandHigh = std::max(model.minimum, model.maximum);
    const auto [bottom, top, step] = AxisOf(model);
    const auto y = [&plot, bottom, top](double ml) {
        // Clamped so a value off the axis sits on the plot edge. With bottom 80 and top 120, 100
        // ml gives a share of 0.5, which is 111 pixels above the bottom of a 222-high plot.
        const double share = std::clamp((ml - bottom) / (top - bottom), 0.0, 1.0);
        return plot.bottom() - static_cast<int>(std::lround(share * plot.height()));
    };

    // The legend.
    int x = plot.left();
    const int legendY = 4;
    const int swatch = line - 4;
    const auto legend = [&](const QColor& fill, const QString& caption, bool asLine = false) {
        // The average's swatch is a two-pixel line, matching the line drawn across the bars.
        if (asLine)
            painter.fillRect(QRect(x, legendY + line / 2 - 1, swatch, 2), fill);
        else
            painter.fillRect(QRect(x, legendY + 2, swatch, swatch), fill);
        painter.setPen(text);
        painter.drawText(QRect(x + swatch + 4, legendY, fm.horizontalAdvance(caption) + 2, line),
                         Qt::AlignVCenter, caption);
        x += swatch + 4 + fm.horizontalAdvance(caption) + 16;
    };
    legend(CatchChartView::bandColour(), CatchChartView::tr("Allowed %1 to %2 ml")
                                             .arg(Qs(model.minimumText), Qs(model.maximumText)));
    legend(text, CatchChartView::tr("Average %1 ml").arg(Qs(model.averageText)), true);
    legend(QColor::fromRgb(kOutsideBar), CatchChartView::tr("Outside the band"));

    // The band, under everything else.
    const QRect band(QPoint(plot.left(), y(bandHigh)), QPoint(plot.right(), y(bandLow)));
    painter.fillRect(band, CatchChartView::bandColour());
    painter.setPen(QPen(QColor::fromRgb(kBandEdge), 1, Qt::DashLine));
    painter.drawLine(band.topLeft(), band.topRight());
    painter.drawLine(band.bottomLeft(), band.bottomRight());

    // The ml axis: gridlines at round steps.
    painter.setPen(text);
    const QStringList labels = AxisLabelsOf(model);
    for (qsizetype i = 0; i < labels.size(); ++i) {
        // Uses the same values as AxisLabelsOf, so each label sits on its gridline.
        const int at = y(bottom + double(i) * step);
        painter.setPen(palette.color(QPalette::Midlight));
        painter.drawLine(plot.left(), at, plot.right(), at);
        painter.setPen(text);
        painter.drawText(QRect(0, at - line / 2, labelRoom, line),
                         Qt::AlignRight | Qt::AlignVCenter, labels[i]);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    // The bars, with their deviation above and their number and mark below.
    const int slot = plot.width() / static_cast<int>(std::max<std::size_t>(model.bars.size(), 18));
    const int barWidth = std::max(4, slot * 3 / 5);
    QFont small = font;
    int widest = 0;
    for (const CatchBar& bar : model.bars)
        widest = std::max(widest, fm.horizontalAdvance(Qs(bar.deviation)));
    // When the deviation figures are wider than their slot, the small font shrinks in proportion,
    // to no less than 4 pt. For example, widest 40 and slot 30 scale 10 pt down to 7 pt.
    if (widest > slot - 2 && widest > 0)
        small.setPointSizeF(std::max(4.0, small.pointSizeF() * (slot - 2) / widest));
    // Measured on the painter's device, so the patch fits the text as it is drawn there.
    const QFontMetrics smallMetrics(small, painter.device());
    for (std::size_t i = 0; i < model.bars.size(); ++i) {
        const CatchBar& bar = model.bars[i];
        const int left = plot.left() + static_cast<int>(i) * slot;
        const int barTop = y(bar.millilitres);
        painter.fillRect(
            QRect(left + (slot - barWidth) / 2, barTop, barWidth, plot.bottom() - barTop),
            CatchChartView::barColour(bar));
        painter.setFont(small);
        painter.setPen(text);
        // On a light patch, so the band's edges and the average line do not
        // run through the figures.
        const QString deviation = Qs(bar.deviation);
        const int labelWidth = smallMetrics.horizontalAdvance(deviation) + 2;
        const QRect label(left + (slot - labelWidth) / 2, barTop - smallMetrics.height() - 1,
                          labelWidth, smallMetrics.height());
        QColor patch = palette.color(QPalette::Base);
        patch.setAlpha(200);
        painter.fillRect(label, patch);
        painter.drawText(label, Qt::AlignCenter, deviation);
        painter.setFont(font);
        painter.drawText(QRect(left, plot.bottom() + 2, slot, line), Qt::AlignHCenter,
                         QString::number(bar.nozzle));
        if (const char* wear = WearText(bar.wear); *wear) {
            QFont bold = small;
            bold.setBold(true);
            painter.setFont(bold);
            painter.setPen(QColor::fromRgb(kWearMark));
            // The wear mark may spread a quarter slot to either side, wider than its bar.
            painter.drawText(
                QRect(left - slot / 4, plot.bottom() + 2 + line, slot + slot / 2, line),
                Qt::AlignHCenter, CatchChartView::tr(wear));
            painter.setFont(font);
        }
    }

    // The average over the bars, so it reads across all of them.
    painter.setPen(QPen(text, 2));
    painter.drawLine(plot.left(), y(model.average), plot.right(), y(model.average));
    painter.restore();
}

} // namespace zelk
