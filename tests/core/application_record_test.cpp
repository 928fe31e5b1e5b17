/*
 * Checks the application record helpers against worked cases. DeltaT turns a typed temperature and
 * humidity into a Delta T text, an entry to fix, or nothing yet. CheckConditions ranks Delta T and
 * wind into one spraying verdict. StoreApplicationRecord writes one labelled line per filled text
 * into the eleven application fields of a JobRecord, and ClearApplicationRecord empties those
 * fields. Each parameterized suite reads a table whose name field becomes the test name and,
 * through PrintTo, the text gtest prints for a case. The store tests read the record through the
 * member-pointer array kGroup, so its order must match the expected-line arrays index for index.
 */
#include "core/application_record.h"

#include "core/job_record.h"

#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <string>
#include <variant>

namespace zelk {
namespace {

// The Delta T table below agrees with this wet-bulb value: 20 °C at 50 % gives 13.7 °C, and 20 −
// 13.7 = 6.3 is the first reading in the table.
TEST(WetBulbTest, StullsOwnCheckValue) {
    // Stull gives 13.7 °C for 20 °C air at 50 % humidity.
    EXPECT_NEAR(WetBulbTemperature(20.0, 50.0), 13.7, 0.01);
}

// One DeltaT case: the two typed entries, the decimal separator they are read with, and the
// expected result. A non-empty errorFor is checked before shown is looked at.
struct DeltaTCase {
    const char* name;
    const char* temperature;
    const char* humidity;
    char separator;
    std::string shown;    // the Delta T text, or empty
    std::string errorFor; // the entry to fix, or empty; both empty: nothing yet
};

// Lets gtest name a failing case by its name field instead of printing the struct's raw bytes.
void PrintTo(const DeltaTCase& c, std::ostream* os) {
    *os << c.name;
}

class DeltaTTest : public testing::TestWithParam<DeltaTCase> {};

TEST_P(DeltaTTest, GivesTheReadingTheEntryToFixOrNothingYet) {
    const DeltaTCase& c = GetParam();
    const auto outcome = DeltaT(c.temperature, c.humidity, c.separator);
    // An expected error ends the case here, and only the entry the EntryError names is compared,
    // not its prompt.
    if (!c.errorFor.empty()) {
        const auto* error = std::get_if<EntryError>(&outcome);
        ASSERT_NE(error, nullptr);
        EXPECT_EQ(error->input, c.errorFor);
        return;
    }
    const auto* reading = std::get_if<std::optional<DeltaTReading>>(&outcome);
    // The streamed message is built only when the assertion fails, and then the outcome holds the
    // EntryError, so std::get cannot throw here. The prompt shows why a reading was refused.
    ASSERT_NE(reading, nullptr) << std::get<EntryError>(outcome).prompt;
    // An empty shown means an entry is missing, so the outcome is an empty reading rather than an
    // error.
    if (c.shown.empty()) {
        EXPECT_FALSE(reading->has_value());
        return;
    }
    ASSERT_TRUE(reading->has_value());
    EXPECT_EQ((*reading)->text, c.shown);
}

// The cases set the ranges: temperature from -20 to 50 and humidity from 5 to 99, both ends
// included, with 0.1 past either end refused. A bad temperature is named before the humidity, even
// when the humidity is empty or also bad. Missing entries give nothing yet. Under a comma
// separator a point is refused and surrounding blanks are accepted. The reading keeps one decimal,
// written with the same separator.
INSTANTIATE_TEST_SUITE_P(
    Readings, DeltaTTest,
    testing::Values(
        DeltaTCase{"example_20c_50pc", "20", "50", '.', "6.3", ""},
        DeltaTCase{"example_18c_65pc", "18", "65", '.', "4.2", ""},
        DeltaTCase{"example_25c_40pc", "25", "40", '.', "8.6", ""},
        DeltaTCase{"example_10c_95pc", "10", "95", '.', "0.6", ""},
        DeltaTCase{"example_30c_20pc", "30", "20", '.', "14.1", ""},
        DeltaTCase{"whole_number_keeps_its_decimal", "8", "10", '.', "8.0", ""},
        DeltaTCase{"comma_separator", "18,0", " 65 ", ',', "4,2", ""},
        DeltaTCase{"zero_degrees_is_a_temperature", "0", "76", '.', "2.0", ""},
        DeltaTCase{"lowest_temperature", "-20", "50", '.', "0.7", ""},
        DeltaTCase{"highest_temperature_lowest_humidity", "50", "5", '.', "29.1", ""},
        DeltaTCase{"saturated_never_shows_minus_zero", "50", "99", '.', "0.0", ""},
        DeltaTCase{"below_lowest_temperature", "-20.1", "50", '.', "", "temperature"},
        DeltaTCase{"above_highest_temperature", "50.1", "50", '.', "", "temperature"},
        DeltaTCase{"below_lowest_humidity", "20", "4.9", '.', "", "humidity"},
        DeltaTCase{"above_highest_humidity", "20", "99.1", '.', "", "humidity"},
        DeltaTCase{"temperature_not_a_number", "warm", "50", '.', "", "temperature"},
        DeltaTCase{"humidity_not_a_number", "20", "5o", '.', "", "humidity"},
        DeltaTCase{"point_under_comma_separator", "18.0", "65", ',', "", "temperature"},
        DeltaTCase{"temperature_named_before_humidity", "99", "100", '.', "", "temperature"},
        DeltaTCase{"bad_temperature_named_while_humidity_empty", "abc", "", '.', "", "temperature"},
        DeltaTCase{"humidity_missing", "20", "", '.', "", ""},
        DeltaTCase{"temperature_missing", "", "50", '.', "", ""},
        DeltaTCase{"both_missing", "", "", '.', "", ""}),
    [](const testing::TestParamInfo<DeltaTCase>& info) { return std::string(info.param.name); });

// These are the six verdict texts CheckConditions gives besides an entry prompt or an empty text.
// The store tests reuse kCalmAir for the expected conditions line.
constexpr const char* kAboveTen = "Delta T above 10: do not spray, droplets evaporate";
constexpr const char* kWindy = "Wind above 20 km/h: drift risk, do not spray";
constexpr const char* kCalmAir = "Wind below 3 km/h: risk of an inversion, do not spray";
constexpr const char* kBelowTwo = "Delta T below 2: droplets persist, drift risk";
constexpr const char* kMarginal = "Delta T 8 to 10: marginal, use a coarser spray";
constexpr const char* kSuitable = "Conditions suitable for spraying";

// Maps a case to the two verdict flags: Advice sets neither, DoNotSpray sets doNotSpray, and Fix
// sets entryToFix.
enum class Kind { Advice, DoNotSpray, Fix };

// Kind and separator default to plain advice read with a point, so most rows give only the entries
// and the expected text.
struct VerdictCase {
    const char* name;
    const char* temperature;
    const char* humidity;
    const char* windSpeed;
    const char* windDirection;
    std::string text;
    Kind kind = Kind::Advice;
    char separator = '.';
};

void PrintTo(const VerdictCase& c, std::ostream* os) {
    *os << c.name;
}

class ConditionsTest : public testing::TestWithParam<VerdictCase> {};

// Precedence, as the cases show it: an entry to fix comes first, even a wind entry while Delta T
// is above 10. Then come Delta T above 10, wind above 20, and calm air, which is wind below 3 or
// the direction Calm and beats any moderate speed. After that come Delta T below 2, then Delta T
// above 8 up to 10, and last suitable, which needs both Delta T and wind. The limits apply to
// Delta T as shown, so a raw 1.95 shown as 2.0 is suitable.
TEST_P(ConditionsTest, GivesTheWorstVerdictThatApplies) {
    const VerdictCase& c = GetParam();
    ApplicationTexts texts;
    texts.temperature = c.temperature;
    texts.humidity = c.humidity;
    texts.windSpeed = c.windSpeed;
    texts.windDirection = c.windDirection;
    const ConditionsVerdict verdict = CheckConditions(texts, c.separator);
    EXPECT_EQ(verdict.text, c.text);
    // Both flags are compared on every case, so each advice row also shows that neither flag is
    // set.
    EXPECT_EQ(verdict.doNotSpray, c.kind == Kind::DoNotSpray);
    EXPECT_EQ(verdict.entryToFix, c.kind == Kind::Fix);
}

// Delta T as shown, with the raw value on the other side of the limit where
// that shows the rounding: 1/77 gives 1.9, 0/76 2.0 (1.95), 10/17 8.0
// (8.03), 8/9 8.1, 14/13 10.0 (10.02), 12/7 10.1; 18/65 gives 4.2.
INSTANTIATE_TEST_SUITE_P(
    Verdicts, ConditionsTest,
    testing::Values(
        VerdictCase{"suitable", "18", "65", "8", "NW", kSuitable},
        VerdictCase{"delta_t_1_9_below_two", "1", "77", "8", "", kBelowTwo},
        VerdictCase{"delta_t_2_0_as_shown_is_suitable", "0", "76", "8", "", kSuitable},
        VerdictCase{"delta_t_8_0_as_shown_is_suitable", "10", "17", "8", "", kSuitable},
        VerdictCase{"delta_t_8_1_marginal", "8", "9", "8", "", kMarginal},
        VerdictCase{"delta_t_10_0_as_shown_is_marginal", "14", "13", "8", "", kMarginal},
        VerdictCase{"delta_t_10_1_do_not_spray", "12", "7", "8", "", kAboveTen, Kind::DoNotSpray},
        VerdictCase{"wind_3_suitable", "18", "65", "3", "", kSuitable},
        VerdictCase{"wind_2_9_inversion", "18", "65", "2.9", "", kCalmAir, Kind::DoNotSpray},
        VerdictCase{"wind_0_is_a_speed", "18", "65", "0", "", kCalmAir, Kind::DoNotSpray},
        VerdictCase{"wind_20_suitable", "18", "65", "20", "", kSuitable},
        VerdictCase{"wind_20_1_drift", "18", "65", "20.1", "", kWindy, Kind::DoNotSpray},
        VerdictCase{"calm_without_speed", "18", "65", "", "Calm", kCalmAir, Kind::DoNotSpray},
        VerdictCase{"calm_overrides_a_moderate_speed", "18", "65", "8", "Calm", kCalmAir,
                    Kind::DoNotSpray},
        VerdictCase{"calm_alone", "", "", "", "Calm", kCalmAir, Kind::DoNotSpray},
        VerdictCase{"above_ten_before_drift", "30", "20", "25", "", kAboveTen, Kind::DoNotSpray},
        VerdictCase{"drift_before_calm", "18", "65", "25", "Calm", kWindy, Kind::DoNotSpray},
        VerdictCase{"drift_before_below_two", "10", "95", "25", "", kWindy, Kind::DoNotSpray},
        VerdictCase{"drift_before_marginal", "25", "40", "25", "", kWindy, Kind::DoNotSpray},
        VerdictCase{"inversion_before_below_two", "10", "95", "2", "", kCalmAir, Kind::DoNotSpray},
        VerdictCase{"inversion_before_marginal", "25", "40", "1", "", kCalmAir, Kind::DoNotSpray},
        VerdictCase{"marginal_without_wind", "25", "40", "", "", kMarginal},
        VerdictCase{"below_two_without_wind", "10", "95", "", "", kBelowTwo},
        VerdictCase{"suitable_delta_t_needs_the_wind", "18", "65", "", "N", ""},
        VerdictCase{"suitable_wind_needs_delta_t", "", "", "8", "SW", ""},
        VerdictCase{"nothing_entered", "", "", "", "", ""},
        VerdictCase{"comma_separator", "18,0", "65", "8,5", "", kSuitable, Kind::Advice, ','},
        VerdictCase{"temperature_to_fix_comes_first", "51", "65", "25", "",
                    "Enter an air temperature from -20 to 50 °C", Kind::Fix},
        VerdictCase{"humidity_to_fix", "18", "much", "8", "",
                    "Enter a relative humidity from 5 to 99 %", Kind::Fix},
        VerdictCase{"wind_not_a_number", "30", "20", "fast", "",
                    "Enter a wind speed of 0 km/h or more", Kind::Fix},
        VerdictCase{"wind_below_zero", "18", "65", "-1", "", "Enter a wind speed of 0 km/h or more",
                    Kind::Fix}),
    [](const testing::TestParamInfo<VerdictCase>& info) { return std::string(info.param.name); });

// The eleven fields of the group in the report's order.
constexpr std::array kGroup = {
    &JobRecord::appSprayer,      &JobRecord::appInspectionDate, &JobRecord::appSite,
    &JobRecord::appRegistration, &JobRecord::appStartTime,      &JobRecord::appFinishTime,
    &JobRecord::appWind,         &JobRecord::appTemperature,    &JobRecord::appHumidity,
    &JobRecord::appDeltaT,       &JobRecord::appConditions};

using GroupTexts = std::array<std::string, kGroup.size()>;

// One store case: the typed texts and, in kGroup order, the line expected in each of the eleven
// fields afterwards, empty where nothing is written.
struct StoreCase {
    const char* name;
    ApplicationTexts texts;
    GroupTexts expected;
};

void PrintTo(const StoreCase& c, std::ostream* os) {
    *os << c.name;
}

// Sets one field through a member pointer and leaves the rest empty, so a case exercises a single
// line on its own.
ApplicationTexts Texts(std::string ApplicationTexts::*field, std::string text) {
    ApplicationTexts texts;
    texts.*field = std::move(text);
    return texts;
}

// Expected lines with only one kGroup index filled. Index 6 is the wind line, 7 temperature, 8
// humidity, 9 Delta T and 10 conditions.
GroupTexts Only(std::size_t index, std::string line) {
    GroupTexts group;
    group[index] = std::move(line);
    return group;
}

// Only the wind texts are set, so the calm cases get their conditions line from wind alone, with
// no Delta T.
ApplicationTexts Weather(std::string speed, std::string direction) {
    ApplicationTexts texts;
    texts.windSpeed = std::move(speed);
    texts.windDirection = std::move(direction);
    return texts;
}

// The ten values fill ApplicationTexts in member order, sprayer through humidity, as the all case
// expects. Reordering those members would move them silently. The entries 18 °C, 65 % and 8 km/h
// give Delta T 4.2 and the suitable verdict.
ApplicationTexts FullRecord() {
    return {"Boom 2", "14.03.2026", "Fairways 1 to 9", "12345", "06:10", "07:45", "8", "NW",
            "18",     "65"};
}

class StoreApplicationTest : public testing::TestWithParam<StoreCase> {};

// Each case starts from a fresh record, so every line not written must match an empty expectation.
TEST_P(StoreApplicationTest, StoresALineForEachFilledText) {
    const StoreCase& c = GetParam();
    JobRecord record;
    StoreApplicationRecord(record, c.texts, '.');
    for (std::size_t i = 0; i < kGroup.size(); ++i)
        EXPECT_EQ(record.*kGroup[i], c.expected[i]) << "field #" << i;
}

// The wind line joins speed and direction with "from", or with a comma before Calm. Any wind text,
// even one still to fix, is stored as typed with km/h after it. The cases write no conditions line
// for an empty verdict or for an entry to fix.
INSTANTIATE_TEST_SUITE_P(
    Lines, StoreApplicationTest,
    testing::Values(
        StoreCase{"nothing", {}, {}},
        StoreCase{"sprayer", Texts(&ApplicationTexts::sprayer, "Boom 2"),
                  Only(0, "Sprayer - Boom 2\n")},
        StoreCase{"inspection_date", Texts(&ApplicationTexts::inspectionDate, "14.03.2026"),
                  Only(1, "Last Sprayer Inspection - 14.03.2026\n")},
        StoreCase{"site", Texts(&ApplicationTexts::site, "Fairways 1 to 9"),
                  Only(2, "Crop or Site - Fairways 1 to 9\n")},
        StoreCase{"registration", Texts(&ApplicationTexts::registration, "12345"),
                  Only(3, "Product Registration No - 12345\n")},
        StoreCase{"start_time", Texts(&ApplicationTexts::startTime, "06:10"),
                  Only(4, "Start Time - 06:10\n")},
        StoreCase{"finish_time", Texts(&ApplicationTexts::finishTime, "07:45"),
                  Only(5, "Finish Time - 07:45\n")},
        StoreCase{"wind_speed_and_direction", Weather("8", "NW"),
                  Only(6, "Wind - 8 km/h from NW\n")},
        StoreCase{"wind_speed_alone", Weather("8", ""), Only(6, "Wind - 8 km/h\n")},
        StoreCase{"wind_direction_alone", Weather("", "NW"), Only(6, "Wind - from NW\n")},
        StoreCase{
            "calm",
            Weather("", "Calm"),
            {"", "", "", "", "", "", "Wind - Calm\n", "", "", "", std::string(kCalmAir) + "\n"}},
        StoreCase{"speed_and_calm",
                  Weather("1", "Calm"),
                  {"", "", "", "", "", "", "Wind - 1 km/h, Calm\n", "", "", "",
                   std::string(kCalmAir) + "\n"}},
        StoreCase{"wind_to_fix_keeps_no_verdict", Weather("fast", ""),
                  Only(6, "Wind - fast km/h\n")},
        StoreCase{"temperature_alone", Texts(&ApplicationTexts::temperature, "18"),
                  Only(7, "Air Temperature - 18 °C\n")},
        StoreCase{"humidity_alone", Texts(&ApplicationTexts::humidity, "65"),
                  Only(8, "Relative Humidity - 65 %\n")},
        StoreCase{"temperature_to_fix_is_kept_as_typed",
                  [] {
                      // 60 °C is above the 50 limit, so no Delta T or conditions line is written,
                      // yet both typed lines are stored.
                      ApplicationTexts t;
                      t.temperature = "60";
                      t.humidity = "65";
                      return t;
                  }(),
                  {"", "", "", "", "", "", "", "Air Temperature - 60 °C\n",
                   "Relative Humidity - 65 %\n", "", ""}},
        StoreCase{"delta_t_without_wind_has_no_verdict",
                  [] {
                      // 18 °C and 65 % give Delta T 4.2, but with no wind the verdict text is
                      // empty, so the conditions field stays empty.
                      ApplicationTexts t;
                      t.temperature = "18";
                      t.humidity = "65";
                      return t;
                  }(),
                  {"", "", "", "", "", "", "", "Air Temperature - 18 °C\n",
                   "Relative Humidity - 65 %\n", "Delta T - 4.2 °C\n", ""}},
        StoreCase{"all",
                  FullRecord(),
                  {"Sprayer - Boom 2\n", "Last Sprayer Inspection - 14.03.2026\n",
                   "Crop or Site - Fairways 1 to 9\n", "Product Registration No - 12345\n",
                   "Start Time - 06:10\n", "Finish Time - 07:45\n", "Wind - 8 km/h from NW\n",
                   "Air Temperature - 18 °C\n", "Relative Humidity - 65 %\n", "Delta T - 4.2 °C\n",
                   "Conditions suitable for spraying\n"}}),
    [](const testing::TestParamInfo<StoreCase>& info) { return std::string(info.param.name); });

// Temperature and wind keep the comma as typed, and the computed Delta T is written with the comma
// as 4,2.
TEST(StoreApplicationTest, CommaSeparatorShapesDeltaT) {
    JobRecord record;
    ApplicationTexts texts = FullRecord();
    texts.temperature = "18,0";
    texts.windSpeed = "8,5";
    StoreApplicationRecord(record, texts, ',');
    EXPECT_EQ(record.appTemperature, "Air Temperature - 18,0 °C\n");
    EXPECT_EQ(record.appWind, "Wind - 8,5 km/h from NW\n");
    EXPECT_EQ(record.appDeltaT, "Delta T - 4,2 °C\n");
    EXPECT_EQ(record.appConditions, "Conditions suitable for spraying\n");
}

// Only fields whose text is filled are written. Here only the site is filled, so the sprayer line
// and the earlier conditions line survive, because this call gives no verdict.
TEST(StoreApplicationTest, EmptyTextKeepsWhatTheFieldHeld) {
    JobRecord record;
    record.appSprayer = "Sprayer - Boom 1\n";
    record.appConditions = "Conditions suitable for spraying\n";
    StoreApplicationRecord(record, Texts(&ApplicationTexts::site, "Green 4"), '.');
    EXPECT_EQ(record.appSprayer, "Sprayer - Boom 1\n");
    EXPECT_EQ(record.appConditions, "Conditions suitable for spraying\n");
    EXPECT_EQ(record.appSite, "Crop or Site - Green 4\n");
}

TEST(ClearApplicationTest, EmptiesTheGroupAndNothingElse) {
    JobRecord record;
    StoreApplicationRecord(record, FullRecord(), '.');
    record.infoCompany = "Company Name - Acme\n";
    record.infoLicenseNo = "License No:  A-1\n";
    record.rateCalibratedRate = "Calibrated Rate - 288 L/ha\n";
    // Fields outside the group were set after storing and must come through the clear unchanged,
    // while all eleven group fields end up empty.
    ClearApplicationRecord(record);
    for (std::size_t i = 0; i < kGroup.size(); ++i)
        EXPECT_TRUE((record.*kGroup[i]).empty()) << "field #" << i;
    EXPECT_EQ(record.infoCompany, "Company Name - Acme\n");
    EXPECT_EQ(record.infoLicenseNo, "License No:  A-1\n");
    EXPECT_EQ(record.rateCalibratedRate, "Calibrated Rate - 288 L/ha\n");
}

} // namespace
} // namespace zelk
