// The travel speed calculation, its failures and its job record group.
#include "core/speed.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace zelk {
namespace {

// Each error row names one of these two prompts, and the text must match exactly what TravelSpeed
// reports.
constexpr const char* kDistancePrompt = "Please Enter Distance";
constexpr const char* kTimePrompt = "Enter Timd";

// One successful case: distance in metres over time in seconds gives km/h, so 50 / 15 × 3.6 = 12,
// and a whole result is shown with no decimal digits.
struct ResultRow {
    const char* name;
    const char* distance; // Text1, m
    const char* time;     // Text2, s
    // The decimal mark is used both to read the inputs and to write the result, so "30,5" with ','
    // gives 30.5 / 10 × 3.6 = "10,98".
    char separator;
    const char* expected; // Text3, km/h
};

class TravelSpeedResultTest : public testing::TestWithParam<ResultRow> {};

TEST_P(TravelSpeedResultTest, ShowsSpeed) {
    const ResultRow& row = GetParam();
    const auto outcome = TravelSpeed(row.distance, row.time, row.separator);
    // The streamed message is built only when the assertion fails, so std::get there reads the
    // error alternative and shows its prompt.
    ASSERT_TRUE(std::holds_alternative<std::string>(outcome))
        << "error: " << std::get<EntryError>(outcome).prompt;
    EXPECT_EQ(std::get<std::string>(outcome), row.expected);
}

// 100 / 27 × 3.6 = 13.333…, so the expected results are rounded to two decimals, and 1e300 m in 1
// s gives 3.6e300, which is written in exponent form.
const ResultRow kResultRows[] = {
    // The worked examples.
    {"speed_50m_15s", "50", "15", '.', "12"},
    {"speed_100m_27s", "100", "27", '.', "13.33"},
    {"speed_30_5m_10s", "30.5", "10", '.', "10.98"},
    {"distance_numerically_zero", "0.0", "10", '.', "0"},
    {"blanks_around", " 50 ", "15 ", '.', "12"},
    {"exponent", "5e1", "1.5E+1", '.', "12"},
    {"comma_separator", "30,5", "10", ',', "10,98"},
    // Exactly 0.125 km/h: half to even gives 0.12, not 0.13.
    {"half_to_even", "0.125", "3.6", '.', "0.12"},
    {"large_but_finite", "1e300", "1", '.', "3.6E+300"},
};

// The row name becomes the test name, so each name must be unique and made only of letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, TravelSpeedResultTest, testing::ValuesIn(kResultRows),
                         [](const auto& info) { return std::string(info.param.name); });

struct ErrorRow {
    const char* name;
    const char* distance;
    const char* time;
    const char* field;
    const char* prompt;
};

class TravelSpeedErrorTest : public testing::TestWithParam<ErrorRow> {};

TEST_P(TravelSpeedErrorTest, ReportsField) {
    const ErrorRow& row = GetParam();
    const auto outcome = TravelSpeed(row.distance, row.time, '.');
    ASSERT_TRUE(std::holds_alternative<EntryError>(outcome))
        << "result: " << std::get<std::string>(outcome);
    // The whole EntryError is compared, including its third member, which every row expects to be
    // "Error".
    EXPECT_EQ(std::get<EntryError>(outcome), (EntryError{row.field, row.prompt, "Error"}));
}

// Distance is checked before time, so a row with both fields bad expects the distance error.
// Overflow is blamed on the field whose step fails: 1e308 × 3.6 exceeds the largest double and
// points at distance, while 1e300 / 1e-300 points at time.
const ErrorRow kErrorRows[] = {
    // The entry check: Text1, then Text2, the first failure only.
    {"both_empty", "", "", "distance", kDistancePrompt},
    {"distance_zero", "0", "15", "distance", kDistancePrompt},
    {"distance_letters", "fifty", "15", "distance", kDistancePrompt},
    {"distance_with_unit", "50 m", "15", "distance", kDistancePrompt},
    {"time_empty", "50", "", "time", kTimePrompt},
    {"time_zero", "50", "0", "time", kTimePrompt},
    {"time_blank", "50", " ", "time", kTimePrompt},
    // Calculations that cannot produce a number.
    {"time_numerically_zero", "50", "0.0", "time", kTimePrompt},
    {"time_double_zero", "50", "00", "time", kTimePrompt},
    {"time_minus_zero", "50", "-0", "time", kTimePrompt},
    {"time_underflows", "50", "1e-400", "time", kTimePrompt},
    {"product_overflows", "1e308", "1", "distance", kDistancePrompt},
    {"quotient_overflows", "1e300", "1e-300", "time", kTimePrompt},
    {"distance_beyond_double", "1E+400", "15", "distance", kDistancePrompt},
    {"time_beyond_double", "50", "-1E+400", "time", kTimePrompt},
    // Only a positive distance and time make a speed.
    {"distance_negative", "-50", "15", "distance", kDistancePrompt},
    {"time_negative", "100", "-27", "time", kTimePrompt},
    {"both_negative", "-50", "-15", "distance", kDistancePrompt},
    {"negative_time_after_failing_distance", "0", "-15", "distance", kDistancePrompt},
};

INSTANTIATE_TEST_SUITE_P(Table, TravelSpeedErrorTest, testing::ValuesIn(kErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Each expected value is the whole stored line: a label, " - ", the text as typed and a newline,
// or empty when that text is empty.
struct CloseRow {
    const char* name;
    const char* text1;
    const char* text2;
    const char* text3;
    const char* speedDistance;
    const char* speedTime;
    const char* speedKmh;
};

class SpeedCloseTest : public testing::TestWithParam<CloseRow> {};

TEST_P(SpeedCloseTest, StoresTheNonEmptyFields) {
    const CloseRow& row = GetParam();
    JobRecord record;
    record.rateSpeed = "km/h - 8 km/h\n";
    // StoreSpeedGroup takes the three texts as they are, with no parsing, so "abc" and "0.0" are
    // stored without any check.
    StoreSpeedGroup(record, row.text1, row.text2, row.text3);
    EXPECT_EQ(record.speedDistance, row.speedDistance);
    EXPECT_EQ(record.speedTime, row.speedTime);
    EXPECT_EQ(record.speedKmh, row.speedKmh);
    EXPECT_EQ(record.rateSpeed, "km/h - 8 km/h\n"); // another group stays as it was
}

const CloseRow kCloseRows[] = {
    {"all_three", "50", "15", "12", "Distance Traveled in Meters - 50\n", "Time in Seconds - 15\n",
     "km/h - 12\n"},
    {"only_distance", "50", "", "", "Distance Traveled in Meters - 50\n", "", ""},
    {"only_time", "", "27", "", "", "Time in Seconds - 27\n", ""},
    // Typed after the last calculation: stored with the older speed, untested.
    {"letters_as_typed", "abc", "0.0", "13.33", "Distance Traveled in Meters - abc\n",
     "Time in Seconds - 0.0\n", "km/h - 13.33\n"},
    {"nothing", "", "", "", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, SpeedCloseTest, testing::ValuesIn(kCloseRows),
                         [](const auto& info) { return std::string(info.param.name); });

// ClearSpeedGroup empties the three fields that StoreSpeedGroup fills and leaves rateSpeed from
// another group unchanged.
TEST(SpeedLoad, EmptiesOnlyTheSpeedGroup) {
    JobRecord record;
    StoreSpeedGroup(record, "50", "15", "12");
    record.rateSpeed = "km/h - 12 km/h\n";
    ClearSpeedGroup(record);
    EXPECT_EQ(record.speedDistance, "");
    EXPECT_EQ(record.speedTime, "");
    EXPECT_EQ(record.speedKmh, "");
    EXPECT_EQ(record.rateSpeed, "km/h - 12 km/h\n");
}

} // namespace
} // namespace zelk
