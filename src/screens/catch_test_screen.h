// The nozzle uniformity screen: a catch test over up to 18 nozzles, with red
// Low and High marks beside the nozzles outside the allowed band, and the
// flow per nozzle handed to the calibration rate screen.
#pragma once

#include "core/catch_history.h"
#include "core/catch_test.h"
#include "kit/screen_window.h"

#include <array>
#include <optional>

class QComboBox;

namespace zelk {

class CatchChartView;

class CatchTestScreen : public ScreenWindow {
    Q_OBJECT

public:
    explicit CatchTestScreen(Services& services);
    ~CatchTestScreen() override;

    void clearRecordGroup() override;
    void storeRecordGroup(JobRecord& record) const override;
    // Beside the fields and marks, the entries the chart was drawn from.
    ShownTexts shownTexts() const override;
    void showTexts(const ShownTexts& texts) override;

    // The test the chart shows, for the history (nothing before Calculate),
    // and the wear limit and size it is checked with.
    std::optional<HistoryTest> historyTest() const;
    HistorySettings historySettings() const;

public slots:
    void calculate();
    void reset();
    // The chart on the clipboard as a picture.
    void copyChart();
    // The evaluation shown, nozzle by nozzle, into a CSV file.
    void exportCsv();

signals:
    // The l/min per nozzle just shown, for the calibration rate screen.
    void flowCalculated(const QString& litersPerMinute);
    // History… pressed: the history window shows this screen's test.
    void historyRequested();
    // The chart was drawn again (or emptied): an open history follows it.
    void chartChanged();

private:
    CatchEntries entries() const;
    CatchSummary summary() const;
    void showNozzleTexts(const NozzleTexts& texts);
    // The chart of the last evaluation, checked for wear when a size is
    // chosen; an entry error of the wear check is shown and the chart drawn
    // without it.
    void drawChart();
    void drawOrEmptyChart();

    // Indexed by nozzle: element k - 1 is nozzle k.
    std::array<QLineEdit*, kNozzleCount> nozzleFields_{}; // Text1(0) ... Text12(6)
    std::array<QLabel*, kNozzleCount> lowMarks_{};        // Low1(0) ... Low1(17)
    std::array<QLabel*, kNozzleCount> highMarks_{};       // High1(0) ... High1(17)

    QLineEdit* variationField_ = nullptr; // percent
    QLineEdit* catchTimeField_ = nullptr; // seconds
    QLineEdit* pressureField_ = nullptr;  // bar
    QLineEdit* averageField_ = nullptr;   // average output, ml
    QLineEdit* minimumField_ = nullptr;   // minimum allowable, ml
    QLineEdit* maximumField_ = nullptr;   // maximum allowable, ml
    QLineEdit* flowField_ = nullptr;      // l/min per nozzle

    CatchChartView* chart_ = nullptr;     // catchChart
    QComboBox* sizeBox_ = nullptr;        // nozzleSize: "Not set", then the nine sizes
    QLineEdit* wearLimitField_ = nullptr; // wearLimit, per cent
    QLabel* wearSummary_ = nullptr;       // wearSummary
    // The last evaluation drawn and the entries it ran with, so a new size
    // or limit redraws it; empty after Reset.
    std::optional<CatchResults> drawn_;
    CatchEntries drawnEntries_;
};

} // namespace zelk
