// The application record: what a spray record holds beyond the report's
// heading (the sprayer, its last inspection, the crop or site, the product's
// registration number, the times and the weather), Delta T worked out from
// the air temperature and humidity, and a one-line check of the weather
// before spraying. The information screen shows these beside its own fields;
// its load empties the record's group and its close stores it.
#pragma once

#include "core/outcome.h"
#include "core/texts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace zelk {

struct JobRecord;

// The wind directions offered, in the drop-down's order: none chosen, the
// sixteen points of the compass, and calm air.
// Marked for the screen's list and the report, which show them in the
// program's language; the record keeps them as they are here.
inline constexpr std::string_view kCalm = ZELK_TR_NOOP("Wind", "Calm");
// The wind's line of the record: "8 km/h from NW" and its like.
inline constexpr std::string_view kWindLabel = ZELK_TR_NOOP("Report", "Wind - ");
inline constexpr std::array<std::string_view, 18> kWindDirections = {"",
                                                                     ZELK_TR_NOOP("Wind", "N"),
                                                                     ZELK_TR_NOOP("Wind", "NNE"),
                                                                     ZELK_TR_NOOP("Wind", "NE"),
                                                                     ZELK_TR_NOOP("Wind", "ENE"),
                                                                     ZELK_TR_NOOP("Wind", "E"),
                                                                     ZELK_TR_NOOP("Wind", "ESE"),
                                                                     ZELK_TR_NOOP("Wind", "SE"),
                                                                     ZELK_TR_NOOP("Wind", "SSE"),
                                                                     ZELK_TR_NOOP("Wind", "S"),
                                                                     ZELK_TR_NOOP("Wind", "SSW"),
                                                                     ZELK_TR_NOOP("Wind", "SW"),
                                                                     ZELK_TR_NOOP("Wind", "WSW"),
                                                                     ZELK_TR_NOOP("Wind", "W"),
                                                                     ZELK_TR_NOOP("Wind", "WNW"),
                                                                     ZELK_TR_NOOP("Wind", "NW"),
                                                                     ZELK_TR_NOOP("Wind", "NNW"),
                                                                     kCalm};

// The screen's texts as shown. Every one is optional: the record is kept
// whatever it holds, and nothing is refused.
struct ApplicationTexts {
    std::string sprayer;        // a name or number
    std::string inspectionDate; // as typed, no date check
    std::string site;           // crop or site
    std::string registration;   // product registration number
    std::string startTime;      // HH:MM, as typed
    std::string finishTime;     // HH:MM, as typed
    std::string windSpeed;      // km/h
    std::string windDirection;  // one of kWindDirections
    std::string temperature;    // air temperature, °C
    std::string humidity;       // relative humidity, %
};

// The ranges within which Delta T is worked out (both ends inside); Stull's
// fit of the wet-bulb temperature holds there.
inline constexpr double kLowestTemperature = -20.0; // °C
inline constexpr double kHighestTemperature = 50.0;
inline constexpr double kLowestHumidity = 5.0; // %
inline constexpr double kHighestHumidity = 99.0;

// The wet-bulb temperature in °C by Stull's formula (2011), from the air
// temperature in °C and the relative humidity in %; angles in radians.
double WetBulbTemperature(double celsius, double humidityPercent);

// Delta T as shown: the difference between the air and the wet-bulb
// temperature, rounded half to even to one decimal.
struct DeltaTReading {
    double celsius = 0;
    std::string text; // always one decimal, with the separator: "4.2", "6,0"
    bool operator==(const DeltaTReading&) const = default;
};

// Delta T from the two texts. An entry that holds text is checked first
// (temperature, then humidity): not a number or out of range, and the error
// names it ("temperature", "humidity") with the line that says how to fix it
// as its prompt. Nothing yet (an empty optional) while either is empty.
Outcome<std::optional<DeltaTReading>> DeltaT(std::string_view temperatureText,
                                             std::string_view humidityText, char decimalSeparator);

// The one line under the weather entries.
struct ConditionsVerdict {
    std::string text;        // empty when nothing applies yet
    bool doNotSpray = false; // shown in red
    bool entryToFix = false; // the text says which entry to mend, not how to spray
    bool operator==(const ConditionsVerdict&) const = default;
};

// The check of the weather, worst first:
//   an entry to fix (temperature, humidity, then wind speed: not a number,
//     out of range or, for the wind, below 0), since the check is not
//     complete without it;
//   Delta T above 10, do not spray;
//   wind above 20 km/h, do not spray;
//   wind below 3 km/h or "Calm", do not spray;
//   Delta T below 2;
//   Delta T above 8 (up to 10), marginal;
//   suitable, once both the wind and Delta T are known.
// Delta T is compared as shown (one decimal), the wind speed as typed. A
// rule whose value is not known yet does not apply.
ConditionsVerdict CheckConditions(const ApplicationTexts& texts, char decimalSeparator);

// The load step: empties the application record's eleven fields.
void ClearApplicationRecord(JobRecord& record);

// The close step: one report line for each filled text, the wind's speed and
// direction on one line, and Delta T and the verdict as the screen shows them
// (an entry to fix is a prompt, not part of the record, and is not stored).
// A field whose text is empty keeps what it held, as the other fields do.
void StoreApplicationRecord(JobRecord& record, const ApplicationTexts& texts,
                            char decimalSeparator);

} // namespace zelk
