// The tank mix: product per litre of water, total water and total product
// for one spray job.
#pragma once

#include "core/outcome.h"

#include <string>
#include <string_view>

namespace zelk {

struct JobRecord;

// The result texts.
struct TankMixResults {
    std::string mlPerLiter;    // ml of product per litre of water
    std::string water;         // total water, litres
    std::string productMl;     // total product, ml
    std::string productLiters; // total product, litres
    bool operator==(const TankMixResults&) const = default;
};

// The product's label rate in ml/ha, the sprayer's rate in l/ha, the area in ha.
Outcome<TankMixResults> TankMix(std::string_view productRateText, std::string_view sprayerRateText,
                                std::string_view areaText, char decimalSeparator);

// The seven fields as the screen shows them when it closes.
struct TankMixTexts {
    std::string productRate; // ml/ha
    std::string sprayerRate; // l/ha
    std::string area;        // ha
    std::string mlPerLiter;
    std::string water;
    std::string productMl;
    std::string productLiters;
};

// The load step: empties the group of the job record.
void ClearTankMix(JobRecord& record);
// The close step: the report line of every non-empty field.
void StoreTankMix(const TankMixTexts& texts, JobRecord& record);

} // namespace zelk
