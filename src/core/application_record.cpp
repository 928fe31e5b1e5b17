/*
 * Turns the information screen's weather and record texts into Delta T, a one-line spraying
 * verdict and the application record's report lines. DeltaT parses and range-checks the
 * temperature and the humidity, subtracts the wet-bulb temperature and rounds the result to one
 * decimal. CheckConditions builds on DeltaT and the wind speed and returns the first rule that
 * matches, worst first. StoreApplicationRecord writes each line through StoreLine and reuses both
 * calculations, so the record matches what the screen shows. Messages are only marked with
 * ZELK_TR_NOOP and are kept untranslated.
 */
#include "core/application_record.h"
#include "core/texts.h"

#include "core/job_record.h"
#include "core/numeric.h"

#include <charconv>
#include <cmath>
#include <utility>
#include <variant>

namespace zelk {
namespace {

// Delta T limits in tenths of a degree, the precision it is shown with.
constexpr long kDeltaTLowTenths = 20;
// Comparing whole tenths of the rounded Delta T avoids floating-point edges: a shown 10.0 becomes
// 100, which is not above the marginal limit, and 8.1 becomes 81, which is above 80 and counts as
// marginal.
constexpr long kDeltaTHighTenths = 80;
constexpr long kDeltaTMarginalTenths = 100;
// The wind is compared as a double, as typed, with strict comparisons: exactly 20 km/h is not
// drift and exactly 3 km/h is not calm.
constexpr double kCalmBelowKmh = 3.0;
constexpr double kDriftAboveKmh = 20.0;

// Each error pairs the entry's name with its prompt; only the prompt reaches the verdict, through
// ToFix.
EntryError TemperatureError() {
    return {"temperature", ZELK_TR_NOOP("Entry", "Enter an air temperature from -20 to 50 °C")};
}

EntryError HumidityError() {
    return {"humidity", ZELK_TR_NOOP("Entry", "Enter a relative humidity from 5 to 99 %")};
}

EntryError WindSpeedError() {
    return {"wind speed", ZELK_TR_NOOP("Entry", "Enter a wind speed of 0 km/h or more")};
}

// A number within [lowest, highest], or nothing.
std::optional<double> NumberWithin(std::string_view text, double lowest, double highest,
                                   char decimalSeparator) {
    // The text must pass the numeric check for the given separator before it is converted; both
    // ends of the range are accepted.
    if (!numeric::IsNumeric(text, decimalSeparator))
        return std::nullopt;
    const std::optional<double> value = numeric::ToDouble(text, decimalSeparator);
    if (!value || *value < lowest || *value > highest)
        return std::nullopt;
    return value;
}

std::optional<double> WindSpeed(std::string_view text, char decimalSeparator) {
    // The upper bound HUGE_VAL leaves 0 as the only real limit, so any non-negative speed passes.
    return NumberWithin(text, 0.0, HUGE_VAL, decimalSeparator);
}

std::string OneDecimal(double value, char decimalSeparator) {
    char buffer[64];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
    // When the conversion fails, the end pointer is replaced by the start of the buffer and the
    // result is an empty string.
    std::string text(buffer, result.ec == std::errc{} ? result.ptr : buffer);
    // Swapping the point afterwards gives a result such as "6,0" for 6.0 with a comma separator.
    for (char& c : text)
        if (c == '.')
            c = decimalSeparator;
    return text;
}

// The verdict's fields are the text, the do-not-spray flag and the entry-to-fix flag, in that
// order.
ConditionsVerdict DoNotSpray(std::string text) {
    return {std::move(text), true, false};
}

ConditionsVerdict Advice(std::string text) {
    return {std::move(text), false, false};
}

ConditionsVerdict ToFix(const EntryError& error) {
    return {error.prompt, false, true};
}

// "8 km/h from NW", "8 km/h", "from NW", "Calm", "2 km/h, Calm"; empty when
// neither is entered.
std::string WindText(std::string_view speed, std::string_view direction) {
    std::string text;
    if (!speed.empty())
        text.append(speed).append(" km/h");
    if (direction.empty())
        return text;
    // Compared with the untranslated kCalm because the record keeps directions as they are in the
    // list: a speed of "2" with Calm gives "2 km/h, Calm", and "8" with NW gives "8 km/h from NW".
    if (direction == kCalm)
        return text.empty() ? std::string(kCalm) : text.append(", ").append(kCalm);
    if (!text.empty())
        text += ' ';
    return text.append("from ").append(direction);
}

} // namespace

// DeltaT calls this only after both inputs have passed the range checks.
double WetBulbTemperature(double t, double rh) {
    return t * std::atan(0.151977 * std::sqrt(rh + 8.313659)) + std::atan(t + rh) -
           std::atan(rh - 1.676331) + 0.00391838 * std::pow(rh, 1.5) * std::atan(0.023101 * rh) -
           4.686035;
}

Outcome<std::optional<DeltaTReading>> DeltaT(std::string_view temperatureText,
                                             std::string_view humidityText, char decimalSeparator) {
    const std::optional<double> temperature =
        NumberWithin(temperatureText, kLowestTemperature, kHighestTemperature, decimalSeparator);
    // Only text that has been entered can be wrong; an empty entry is not an error. The
    // temperature is checked first, so when both entries are wrong the temperature error is the
    // one returned.
    if (!temperatureText.empty() && !temperature)
        return TemperatureError();
    const std::optional<double> humidity =
        NumberWithin(humidityText, kLowestHumidity, kHighestHumidity, decimalSeparator);
    if (!humidityText.empty() && !humidity)
        return HumidityError();
    // One valid entry and one empty entry give "nothing yet", which is not an error.
    if (!temperature || !humidity)
        return std::optional<DeltaTReading>{};

    double shown =
        numeric::RoundHalfEven(*temperature - WetBulbTemperature(*temperature, *humidity), 1);
    // Near saturation the fit can dip just below 0; a "-0.0" would only puzzle.
    if (shown == 0.0)
        shown = 0.0;
    return std::optional<DeltaTReading>{DeltaTReading{shown, OneDecimal(shown, decimalSeparator)}};
}

ConditionsVerdict CheckConditions(const ApplicationTexts& texts, char decimalSeparator) {
    const auto deltaT = DeltaT(texts.temperature, texts.humidity, decimalSeparator);
    if (const auto* error = std::get_if<EntryError>(&deltaT))
        return ToFix(*error);
    const std::optional<double> wind = WindSpeed(texts.windSpeed, decimalSeparator);
    if (!texts.windSpeed.empty() && !wind)
        return ToFix(WindSpeedError());

    const std::optional<DeltaTReading>& reading = std::get<std::optional<DeltaTReading>>(deltaT);
    // A plain value beside a flag: g++ 12 at -O2 takes an optional<long> here
    // for possibly uninitialised.
    const bool deltaTKnown = reading.has_value();
    // The product of the rounded value and 10 lies within a hair of an integer, and lround
    // restores it exactly; the 0 is never used while deltaTKnown is false.
    const long tenths = deltaTKnown ? std::lround(reading->celsius * 10.0) : 0;
    const bool calm = texts.windDirection == kCalm;

    if (deltaTKnown && tenths > kDeltaTMarginalTenths)
        return DoNotSpray(
            ZELK_TR_NOOP("Core", "Delta T above 10: do not spray, droplets evaporate"));
    if (wind && *wind > kDriftAboveKmh)
        return DoNotSpray(ZELK_TR_NOOP("Core", "Wind above 20 km/h: drift risk, do not spray"));
    // A Calm choice counts even when no speed is typed, and it outranks every Delta T advice below
    // it.
    if (calm || (wind && *wind < kCalmBelowKmh))
        return DoNotSpray(
            ZELK_TR_NOOP("Core", "Wind below 3 km/h: risk of an inversion, do not spray"));
    if (deltaTKnown && tenths < kDeltaTLowTenths)
        return Advice(ZELK_TR_NOOP("Core", "Delta T below 2: droplets persist, drift risk"));
    if (deltaTKnown && tenths > kDeltaTHighTenths)
        return Advice(ZELK_TR_NOOP("Core", "Delta T 8 to 10: marginal, use a coarser spray"));
    // For example, Delta T 5.0 and a wind of 10 km/h match no earlier rule, so the verdict is
    // suitable.
    if (deltaTKnown && wind)
        return Advice(ZELK_TR_NOOP("Core", "Conditions suitable for spraying"));
    // An empty verdict: nothing applies yet, for example when only the temperature has been
    // entered.
    return {};
}

void ClearApplicationRecord(JobRecord& record) {
    record.appSprayer.clear();
    record.appInspectionDate.clear();
    record.appSite.clear();
    record.appRegistration.clear();
    record.appStartTime.clear();
    record.appFinishTime.clear();
    record.appWind.clear();
    record.appTemperature.clear();
    record.appHumidity.clear();
    record.appDeltaT.clear();
    record.appConditions.clear();
}

void StoreApplicationRecord(JobRecord& record, const ApplicationTexts& texts,
                            char decimalSeparator) {
    StoreLine(record.appSprayer, ZELK_TR_NOOP("Report", "Sprayer - "), texts.sprayer);
    StoreLine(record.appInspectionDate, ZELK_TR_NOOP("Report", "Last Sprayer Inspection - "),
              texts.inspectionDate);
    StoreLine(record.appSite, ZELK_TR_NOOP("Report", "Crop or Site - "), texts.site);
    StoreLine(record.appRegistration, ZELK_TR_NOOP("Report", "Product Registration No - "),
              texts.registration);
    StoreLine(record.appStartTime, ZELK_TR_NOOP("Report", "Start Time - "), texts.startTime);
    StoreLine(record.appFinishTime, ZELK_TR_NOOP("Report", "Finish Time - "), texts.finishTime);
    // When neither the speed nor the direction is entered the text is empty, so the wind field
    // keeps what it held.
    StoreLine(record.appWind, kWindLabel, WindText(texts.windSpeed, texts.windDirection));
    StoreLine(record.appTemperature, ZELK_TR_NOOP("Report", "Air Temperature - "),
              texts.temperature, " °C");
    StoreLine(record.appHumidity, ZELK_TR_NOOP("Report", "Relative Humidity - "), texts.humidity,
              " %");

    // DeltaT is worked out again, not passed in. After an entry error or an incomplete pair, no
    // Delta T line is written and the field keeps its old line.
    const auto deltaT = DeltaT(texts.temperature, texts.humidity, decimalSeparator);
    const auto* reading = std::get_if<std::optional<DeltaTReading>>(&deltaT);
    if (reading && *reading)
        StoreLine(record.appDeltaT, ZELK_TR_NOOP("Report", "Delta T - "), (*reading)->text, " °C");

    // An entry to fix is a prompt, not a finding, so the record does not keep it.
    const ConditionsVerdict verdict = CheckConditions(texts, decimalSeparator);
    // An empty label stores the verdict on a line of its own; an empty verdict text leaves the
    // field as it was.
    if (!verdict.entryToFix)
        StoreLine(record.appConditions, "", verdict.text);
}

} // namespace zelk
