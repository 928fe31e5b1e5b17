// The catch test history as a chart: for each nozzle a small group of bars,
// one per test in its own shade from the oldest (light) to the newest
// (dark), the new nozzle's flow as a dashed line across them, and a legend
// of the dates. It paints from its model alone, which tests read back.
#pragma once

#include "core/catch_chart.h"
#include "core/catch_history.h"

#include <QWidget>

class QPainter;

namespace zelk {

class HistoryChartView : public QWidget {
    Q_OBJECT

public:
    explicit HistoryChartView(QWidget* parent = nullptr);

    void setHistory(CatchHistory history);
    const CatchHistory& history() const { return history_; }

    // The shade of the test at index test of count tests.
    static QColor testColour(std::size_t test, std::size_t count);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CatchHistory history_;
};

// The chart of a history into a rectangle of any painter.
void PaintHistoryChart(QPainter& painter, const QRect& area, const CatchHistory& history,
                       const QFont& font, const QPalette& palette);

} // namespace zelk
