// The travel speed: km/h from a timed run, and the screen's job record group.
#pragma once

#include "core/job_record.h"
#include "core/outcome.h"

#include <string>
#include <string_view>

namespace zelk {

// The distance in metres and the time in seconds, both read in double
// precision. The result is the speed in km/h, also handed to the rate screen.
Outcome<std::string> TravelSpeed(std::string_view distanceText, std::string_view timeText,
                                 char decimalSeparator);

// The load step: empties speedDistance, speedTime and speedKmh.
void ClearSpeedGroup(JobRecord& record);

// The close step: distance, time and speed as shown; the units are in the labels.
void StoreSpeedGroup(JobRecord& record, std::string_view distanceText, std::string_view timeText,
                     std::string_view speedText);

} // namespace zelk
