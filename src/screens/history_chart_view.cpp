/*
 * Paints a catch test history. The drawn tests are those whose note is empty, and each nozzle row
 * with at least one flow becomes a group holding one bar per drawn test. Each bar is shaded by
 * testColour according to its place among the drawn tests. HistoryChartView only stores the
 * history and calls PaintHistoryChart on each paint, so the same drawing can go into a rectangle
 * of another painter. The legend is painted first because its wrapped height decides where the
 * plot starts; then come the flow axis, the bars, the nozzle numbers and the new nozzle line.
 */
#include "screens/history_chart_view.h"

#include <QLocale>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace zelk {

namespace {

constexpr QRgb kOldest = 0xFFB9D3EA;
constexpr QRgb kNewest = 0xFF0B3A75;
constexpr QRgb kNewNozzle = 0xFFB03A00;

// The tests that have a flow, by index: only they get a bar in each group.
std::vector<std::size_t> DrawnTests(const CatchHistory& history) {
    // Holds indices into history.tests; legend entry i and bar i of every group both refer to
    // drawn[i], so their shades match.
    std::vector<std::size_t> drawn;
    for (std::size_t t = 0; t < history.tests.size(); ++t)
        if (history.tests[t].note.empty())
            drawn.push_back(t);
    return drawn;
}

// A row with no flow in any test gets no group and no nozzle number.
bool HasFlow(const HistoryRow& row) {
    return std::any_of(row.flows.begin(), row.flows.end(),
                       [](const std::optional<double>& flow) { return flow.has_value(); });
}

} // namespace

HistoryChartView::HistoryChartView(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("historyChart"));
    setAccessibleName(tr("Catch test history chart"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Opaque painting holds because PaintHistoryChart fills the whole rectangle with the Base
    // colour before drawing anything else.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void HistoryChartView::setHistory(CatchHistory history) {
    history_ = std::move(history);
    setAccessibleDescription(QString::fromStdString(history_.summary));
    update();
}

QColor HistoryChartView::testColour(std::size_t test, std::size_t count) {
    // With three tests the shares are 0, 0.5 and 1, so the middle test lies halfway between the
    // two end shades, channel by channel; a single test (count under 2) gets the newest shade.
    const double share = count < 2 ? 1.0 : double(test) / double(count - 1);
    const QColor oldest = QColor::fromRgb(kOldest), newest = QColor::fromRgb(kNewest);
    const auto mix = [share](int from, int to) {
        return static_cast<int>(std::lround(from + (to - from) * share));
    };
    return QColor(mix(oldest.red(), newest.red()), mix(oldest.green(), newest.green()),
                  mix(oldest.blue(), newest.blue()));
}

QSize HistoryChartView::sizeHint() const {
    const QFontMetrics fm(font());
    // Leaves room for an axis label of the sample's width plus 18 groups of four digits each; the
    // minimum allows two digits per group and two thirds of the height.
    return {fm.horizontalAdvance(QStringLiteral("8.88 l/min")) + 18 * fm.horizontalAdvance("8888"),
            fm.height() * 18};
}

QSize HistoryChartView::minimumSizeHint() const {
    const QFontMetrics fm(font());
    return {fm.horizontalAdvance(QStringLiteral("8.88 l/min")) + 18 * fm.horizontalAdvance("88"),
            fm.height() * 12};
}

void HistoryChartView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    PaintHistoryChart(painter, rect(), history_, font(), palette());
}

void PaintHistoryChart(QPainter& painter, const QRect& area, const CatchHistory& history,
                       const QFont& font, const QPalette& palette) {
    // translate makes every coordinate below relative to area, and save/restore gives the caller
    // its painter back unchanged, on both early returns as well.
    painter.save();
    painter.translate(area.topLeft());
    painter.setFont(font);
    const QRect frame(0, 0, area.width(), area.height());
    painter.fillRect(frame, palette.color(QPalette::Base));
    painter.setPen(palette.color(QPalette::Mid));
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
    const QFontMetrics fm = painter.fontMetrics();
    const int line = fm.height();
    const QColor text = palette.color(QPalette::Text);

    const std::vector<std::size_t> drawn = DrawnTests(history);
    std::vector<const HistoryRow*> nozzles;
    for (const HistoryRow& row : history.rows)
        if (HasFlow(row))
            nozzles.push_back(&row);
    // With no nozzle flow there is nothing to scale an axis to, so only a hint is drawn.
    if (nozzles.empty()) {
        painter.setPen(palette.color(QPalette::PlaceholderText));
        painter.drawText(
            frame, Qt::AlignCenter,
            HistoryChartView::tr("Add job files with a catch test to draw their history."));
        painter.restore();
        return;
    }

    // The legend: one swatch and date per test drawn, then the new nozzle,
    // wrapped onto as many rows as the width needs.
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    const int swatch = line - 4;
    struct Entry {
        QColor colour;
        QString caption;
        bool asLine;
    };
    std::vector<Entry> entries;
    for (std::size_t i = 0; i < drawn.size(); ++i)
        entries.push_back({HistoryChartView::testColour(i, drawn.size()),
                           QString::fromStdString(history.tests[drawn[i]].date), false});
    if (history.newNozzleFlow)
        entries.push_back({QColor::fromRgb(kNewNozzle),
                           HistoryChartView::tr("New nozzle %1 l/min")
                               .arg(locale.toString(*history.newNozzleFlow, 'f', 2)),
                           true});
    int x = 8, y = 4;
    for (const Entry& entry : entries) {
        const int width = swatch + 4 + fm.horizontalAdvance(entry.caption) + 14;
        // An entry wraps only when it is not the first in its row, so a caption wider than the
        // frame still gets a row of its own.
        if (x > 8 && x + width > frame.width() - 8) {
            x = 8;
            y += line;
        }
        // The new nozzle entry gets a thin bar matching its dashed line; each test gets a square
        // swatch.
        if (entry.asLine)
            painter.fillRect(QRect(x, y + line / 2 - 1, swatch, 2), entry.colour);
        else
            painter.fillRect(QRect(x, y + 2, swatch, swatch), entry.colour);
        painter.setPen(text);
        painter.drawText(QRect(x + swatch + 4, y, width, line), Qt::AlignVCenter, entry.caption);
        x += width;
    }

    // The flow axis, not from 0: the change of a nozzle is what the chart shows.
    double lowest = history.highestFlow, highest = history.highestFlow;
    for (const HistoryRow* row : nozzles)
        for (const std::optional<double>& flow : row->flows)
            if (flow)
                lowest = std::min(lowest, *flow);
    if (history.newNozzleFlow)
        lowest = std::min(lowest, *history.newNozzleFlow);
    // span has a floor of 5% of the highest flow (or of 0.1). If every flow is 2.0, span is 0.1,
    // so the axis still has height.
    const double span = std::max(highest - lowest, std::max(highest, 0.1) * 0.05);
    const double step = NiceAxisStep(span * 1.5, 4);
    // The bottom leaves 30% of span below the lowest flow and the top leaves 15% above the
    // highest, both snapped to whole steps; the bottom never goes below 0.
    const double bottom = std::max(0.0, std::floor((lowest - span * 0.3) / step) * step);
    const double top = std::ceil((highest + span * 0.15) / step) * step;
    QStringList labels;
    // The half step of slack keeps the top label when rounding puts bottom + i * step just above
    // top.
    for (int i = 0; bottom + i * step <= top + step / 2; ++i)
        labels << HistoryChartView::tr("%1 l/min").arg(locale.toString(bottom + i * step, 'g', 6));
    int labelRoom = 0;
    for (const QString& label : labels)
        labelRoom = std::max(labelRoom, fm.horizontalAdvance(label));
    labelRoom += 6;

    // The plot starts one line plus a gap below the last legend row and leaves a line at the
    // bottom for the nozzle numbers.
    const QRect plot(labelRoom + 6, y + line + 8, frame.width() - labelRoom - 18,
                     frame.height() - (y + line + 8) - line - 8);
    // A widget this small keeps its legend but gets no axis or bars.
    if (plot.width() < 10 || plot.height() < 10) {
        painter.restore();
        return;
    }
    const auto at = [&plot, bottom, top](double flow) {
        // Flows outside bottom..top are clamped onto the edge of the plot.
        const double share = std::clamp((flow - bottom) / (top - bottom), 0.0, 1.0);
        return plot.bottom() - static_cast<int>(std::lround(share * plot.height()));
    };
    for (qsizetype i = 0; i < labels.size(); ++i) {
        const int level = at(bottom + double(i) * step);
        painter.setPen(palette.color(QPalette::Midlight));
        painter.drawLine(plot.left(), level, plot.right(), level);
        painter.setPen(text);
        painter.drawText(QRect(0, level - line / 2, labelRoom, line),
                         Qt::AlignRight | Qt::AlignVCenter, labels[i]);
    }
    painter.drawLine(plot.bottomLeft(), plot.bottomRight());

    // One group per nozzle; the bars of a group touch, the groups keep a gap.
    const int slot = plot.width() / static_cast<int>(std::max<std::size_t>(nozzles.size(), 6));
    const int barWidth =
        std::max(1, (slot * 4 / 5) / static_cast<int>(std::max<std::size_t>(drawn.size(), 1)));
    const int groupWidth = barWidth * static_cast<int>(drawn.size());
    for (std::size_t n = 0; n < nozzles.size(); ++n) {
        const HistoryRow& row = *nozzles[n];
        const int left = plot.left() + static_cast<int>(n) * slot;
        const int start = left + (slot - groupWidth) / 2;
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            // row.flows is indexed like history.tests; a test with no flow for this nozzle leaves
            // its place in the group empty.
            const std::optional<double>& flow = row.flows[drawn[i]];
            if (!flow)
                continue;
            const int barTop = at(*flow);
            painter.fillRect(QRect(start + static_cast<int>(i) * barWidth, barTop, barWidth,
                                   plot.bottom() - barTop),
                             HistoryChartView::testColour(i, drawn.size()));
        }
        // Rows marked rising get a red nozzle number.
        painter.setPen(row.rising ? QColor(Qt::red) : text);
        painter.drawText(QRect(left, plot.bottom() + 2, slot, line), Qt::AlignHCenter,
                         QString::number(row.nozzle));
    }

    // Drawn last so the dashed line lies over the bars.
    if (history.newNozzleFlow) {
        painter.setPen(QPen(QColor::fromRgb(kNewNozzle), 2, Qt::DashLine));
        const int level = at(*history.newNozzleFlow);
        painter.drawLine(plot.left(), level, plot.right(), level);
    }
    painter.restore();
}

} // namespace zelk
