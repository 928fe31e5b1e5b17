// What the catch test chart shows: one bar per nozzle that caught anything,
// the average and the allowed band, each bar's deviation from the average,
// and, against a chosen nozzle size, which nozzles flow like worn ones or
// like blocked ones. The chart widget paints from this and nothing else.
#pragma once

#include "core/catch_test.h"
#include "core/nozzle_chart.h"
#include "core/outcome.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zelk {

// The record's line of the nozzle size checked against ("03 blue"), which the
// report prints with the colour translated.
inline constexpr std::string_view kNozzleSizeLabel = ZELK_TR_NOOP("Report", "Nozzle Size - ");

// Against the flow of a new nozzle: Fine within the limit either side, Worn
// above it (a worn orifice lets more through), Check below it (a partly
// blocked one).
enum class Wear { NotChecked, Fine, Worn, Check };

struct CatchBar {
    int nozzle = 0;              // 1 to 18
    double millilitres = 0;      // as caught
    double deviationPercent = 0; // from the average
    std::string deviation;       // "+12 %", "-3 %", "0 %"
    bool low = false;            // marked Low
    bool high = false;           // marked High
    Wear wear = Wear::NotChecked;
    bool operator==(const CatchBar&) const = default;
};

struct CatchChartModel {
    std::vector<CatchBar> bars; // in nozzle order; empty: nothing drawn
    double average = 0;         // ml, as shown
    double minimum = 0;         // ml, as shown
    double maximum = 0;         // ml, as shown
    std::string averageText;    // the three as their fields show them
    std::string minimumText;
    std::string maximumText;
    bool wearChecked = false;
};

// Comparing one nozzle's flow with a new nozzle's: more than limitPercent
// above it is Worn, more than limitPercent below it Check.
Wear ClassifyWear(double flowLpm, double newFlowLpm, double limitPercent);

// Millilitres caught in a number of seconds, as l/min.
double CatchFlow(double millilitres, double seconds);

// One nozzle's catch as the chart and the wear check read it: the text in
// single precision, kept only when above 0 (a nozzle that caught nothing has
// no bar and no flow).
std::optional<double> CaughtMillilitres(std::string_view text, char decimalSeparator);

// The catch time as the wear check reads it: a finite number above 0.
std::optional<double> CatchSeconds(std::string_view text, char decimalSeparator);

// The flow of one nozzle as the wear check compares it: its catch read as
// above, in a catch time read by CatchSeconds, through CatchFlow. Nothing
// when the catch does not read, or the flow is not a finite number above 0.
std::optional<double> NozzleFlow(std::string_view caught, double seconds, char decimalSeparator);

// The wear limit in per cent, a finite number above 0, or the error to show.
Outcome<double> ReadWearLimit(std::string_view text, char decimalSeparator);

// The deviation as the chart writes it above a bar: whole per cent, rounded
// half to even, with its sign ("+12 %", "-3 %", "0 %").
std::string DeviationText(double percent);

// The wear check's texts: which size, the limit, and the catch time and
// pressure the evaluation ran with.
struct WearEntries {
    std::size_t size;           // index into kNozzleSizes
    std::string_view limit;     // per cent; its errors name "wear limit"
    std::string_view catchTime; // seconds; "catch time"
    std::string_view pressure;  // bar; "pressure"
};

// The chart of an evaluation's results, with the wear check when wear is
// given. The wear check fails on a limit that is not a number above 0, or on
// a catch time or pressure that gives no new-nozzle flow to compare with.
Outcome<CatchChartModel> ChartOfCatchTest(const CatchResults& results,
                                          const std::optional<WearEntries>& wear,
                                          char decimalSeparator);

// "Worn, replace: 4, 11. Check for blockage: 7.", or that all are within the
// limit; empty when the wear was not checked or nothing is drawn.
std::string WearSummary(const CatchChartModel& model, const Translate& language = Untranslated);

// The nozzles whose mark is shown, in nozzle order: "4, 11"; empty when none.
std::string NozzleNumbersLine(const NozzleMarks& marks);

// What the screen shows beyond its fields, for the record.
struct CatchFindings {
    NozzleMarks low{};               // the "Low" marks shown
    NozzleMarks high{};              // the "High" marks shown
    std::optional<std::size_t> size; // the size chosen for the wear check, into kNozzleSizes
    std::string wear;                // the wear line under the chart, as shown
};

// Also at close: "Nozzles Low - 4, 11" and "Nozzles High - 5" when any mark
// is shown; with a size chosen, "Nozzle Size - 03 blue" and the wear line as
// it stands. A finding the screen does not show keeps what the field held.
void StoreCatchFindings(JobRecord& record, const CatchFindings& findings);

// What a screen reader says of the chart: the nozzles outside the band, and
// those worn or to check.
std::string ChartDescription(const CatchChartModel& model,
                             const Translate& language = Untranslated);

// A round step for a chart's axis over a range, with about that many ticks:
// 1, 2 or 5 times a power of ten.
double NiceAxisStep(double range, int ticks);

} // namespace zelk
