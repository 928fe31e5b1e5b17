// The calibration rate: litres per hectare from the flow of one nozzle, the
// travel speed and the nozzle spacing, and the screen's job record group.
#pragma once

#include "core/job_record.h"
#include "core/outcome.h"

#include <string>
#include <string_view>

namespace zelk {

// The flow of one nozzle in l/min, the speed in km/h and the nozzle spacing in
// cm, each read in single precision. The result is the rate in L/ha.
Outcome<std::string> CalibrationRate(std::string_view flowText, std::string_view speedText,
                                     std::string_view spacingText, char decimalSeparator);

// The load step: empties rateFlow, rateSpeed, rateSpacing and the calibrated rate.
void ClearRateGroup(JobRecord& record);

// The close step: the three entries as shown (the rate itself is not kept).
void StoreRateGroup(JobRecord& record, std::string_view flowText, std::string_view speedText,
                    std::string_view spacingText);

// Also at close: the rate the result field shows, "Calibrated Rate - 288 L/ha";
// nothing while it is empty.
void StoreRateResult(JobRecord& record, std::string_view rateText);

} // namespace zelk
