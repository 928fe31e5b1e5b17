// Nozzle selection: the flow one nozzle must deliver for a desired rate, and
// the acceptable range 5 % either side of the flow shown.
#pragma once

#include "core/nozzle_chart.h"
#include "core/outcome.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace zelk {

// The record's line of the recommended nozzle ("025 lilac at 3.00 bar"),
// which the report prints with its words translated.
inline constexpr std::string_view kRecommendedNozzleLabel =
    ZELK_TR_NOOP("Report", "Recommended Nozzle - ");

struct JobRecord;

// The two ends of the acceptable range.
struct NozzleRange {
    std::string upper; // marked "+"
    std::string lower; // marked "-"
    bool operator==(const NozzleRange&) const = default;
};

// The flow is shown first; the range can still fail after it (a flow too
// large to be read back), and then the range fields keep their texts.
struct NozzleFlows {
    std::string flow; // l/min per nozzle
    Outcome<NozzleRange> range;
};

// The desired rate in L/ha, the speed in km/h and the nozzle spacing in cm,
// each read in single precision.
Outcome<NozzleFlows> NozzleSelection(std::string_view rateText, std::string_view speedText,
                                     std::string_view spacingText, char decimalSeparator);

// The six field texts the close step stores, as shown.
struct NozzleSelectionTexts {
    std::string rate;    // L/ha
    std::string speed;   // km/h
    std::string spacing; // cm
    std::string flow;    // l/min, the flow found
    std::string upper;   // its range, + 5 %
    std::string lower;   // its range, - 5 %
};

// The load step: empties the screen's job record group, the findings below too.
void ClearNozzleSelection(JobRecord& record);
// The close step: one report line for each field that is not empty.
void StoreNozzleSelection(JobRecord& record, const NozzleSelectionTexts& texts);

// The chart's finding as the report names it: "Recommended Nozzle - 025 lilac
// at 3.00 bar", or after the same label the panel's line when no size fits
// ("No size fits the pressure range: a larger size than 08 is needed.").
std::string RecommendedNozzleLine(const NozzleChart& chart);

// Also at close, only while the panel shows a chart (the chart that
// NozzleChartFor gives for the texts shown): the recommendation, and the
// liquid density as typed, "Liquid Density - 1.25 kg/L", when it is not 1.
void StoreSelectionFindings(JobRecord& record, const std::optional<NozzleChart>& chart,
                            std::string_view densityText, char decimalSeparator);

} // namespace zelk
