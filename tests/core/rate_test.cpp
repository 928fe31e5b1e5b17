// The calibration rate calculation, its failures and its job record group.
#include "core/rate.h"

#include <gtest/gtest.h>

#include <string>
#include <variant>

namespace zelk {
namespace {

// One prompt per rate field; each refused row expects the prompt of the field its error names.
constexpr const char* kFlowPrompt = "Please Enter L/ha";
constexpr const char* kSpeedPrompt = "Please Enter km/h";
constexpr const char* kSpacingPrompt = "Please Enter Nozzle Spacing";

// One rate the calculation must show: flow per nozzle, speed and spacing as typed, their
// separator, and the exact L/ha text expected.
struct ResultRow {
    const char* name;
    const char* flow;    // Text1, l/min
    const char* speed;   // Text2, km/h
    const char* spacing; // Text3, cm
    // Used both for reading the entries and for showing the rate, as "1,5" giving "257,14" in the
    // comma row shows.
    char separator;
    const char* expected; // Text4, L/ha
};

class CalibrationRateResultTest : public testing::TestWithParam<ResultRow> {};

TEST_P(CalibrationRateResultTest, ShowsRate) {
    const ResultRow& row = GetParam();
    // CalibrationRate returns a variant with either the shown text or an EntryError; this test
    // needs the text.
    const auto outcome = CalibrationRate(row.flow, row.speed, row.spacing, row.separator);
    ASSERT_TRUE(std::holds_alternative<std::string>(outcome))
        << "error: " << std::get<EntryError>(outcome).prompt;
    EXPECT_EQ(std::get<std::string>(outcome), row.expected);
}

// The rows follow flow × 60000 ÷ (speed × spacing): 1.5 × 60000 ÷ (7 × 50) = 257.142..., shown as
// 257.14, and 1 × 60000 ÷ (8 × 50) = 150, shown with no decimals. Entries are read in single
// precision and rounded half to even, which the 1.01, 1000.1 and 0.125 rows pin down.
const ResultRow kResultRows[] = {
    // The worked examples.
    {"rate_1_5_7_50", "1.5", "7", "50", '.', "257.14"},
    {"rate_1_8_50", "1", "8", "50", '.', "150"},
    // 1.01 read in single precision computes 201.9999981 before rounding.
    {"rate_1_01_6_50", "1.01", "6", "50", '.', "202"},
    // Single precision shows at 2 decimals: 1000.1 is read as 1000.0999755859375
    // (a double reading would give 60006000).
    {"single_reading_1000_1", "1000.1", "1", "1", '.', "60005998.54"},
    {"flow_numerically_zero", "0.0", "7", "50", '.', "0"},
    {"flow_double_zero", "00", "7", "50", '.', "0"},
    {"blanks_around", " 1.5 ", " 7", "50 ", '.', "257.14"},
    {"exponent", "15e-1", "7E0", "5e1", '.', "257.14"},
    {"comma_separator", "1,5", "7", "50", ',', "257,14"},
    // 0.125 is exactly halfway at 2 decimals: half to even gives 0.12.
    {"half_to_even", "0.125", "60000", "1", '.', "0.12"},
    // The smallest single spacing and speed still give a finite quotient.
    {"smallest_divisors", "1e38", "1e-45", "1e-45", '.', "3.0555538668113E+132"},
};

INSTANTIATE_TEST_SUITE_P(Table, CalibrationRateResultTest, testing::ValuesIn(kResultRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One refused case: the entries, the field the error must name and its prompt; these rows always
// read with '.'.
struct ErrorRow {
    const char* name;
    const char* flow;
    const char* speed;
    const char* spacing;
    const char* field;
    const char* prompt;
};

class CalibrationRateErrorTest : public testing::TestWithParam<ErrorRow> {};

TEST_P(CalibrationRateErrorTest, ReportsField) {
    const ErrorRow& row = GetParam();
    // With '.' fixed as separator, "5,0" cannot be read and is refused on the spacing.
    const auto outcome = CalibrationRate(row.flow, row.speed, row.spacing, '.');
    ASSERT_TRUE(std::holds_alternative<EntryError>(outcome))
        << "result: " << std::get<std::string>(outcome);
    // The whole EntryError is compared, its third member always expected to be "Error".
    EXPECT_EQ(std::get<EntryError>(outcome), (EntryError{row.field, row.prompt, "Error"}));
}

// With two bad fields the first in order wins: both_numerically_zero names the speed before the
// spacing, and "-1E+39" is both negative and beyond single range yet still names only the speed.
const ErrorRow kErrorRows[] = {
    // The entry check: Text1, Text2, Text3 in order, the first failure only.
    {"all_empty", "", "", "", "flow", kFlowPrompt},
    {"flow_zero", "0", "7", "50", "flow", kFlowPrompt},
    {"flow_blank", " ", "7", "50", "flow", kFlowPrompt},
    {"flow_letters", "abc", "7", "50", "flow", kFlowPrompt},
    {"speed_and_spacing_empty", "1.5", "", "", "speed", kSpeedPrompt},
    {"speed_zero", "1.5", "0", "50", "speed", kSpeedPrompt},
    {"speed_with_unit", "1.5", "7 km/h", "50", "speed", kSpeedPrompt},
    {"spacing_empty", "1.5", "7", "", "spacing", kSpacingPrompt},
    {"spacing_zero", "1.5", "7", "0", "spacing", kSpacingPrompt},
    {"spacing_comma_in_point_locale", "1.5", "7", "5,0", "spacing", kSpacingPrompt},
    // Calculations that cannot produce a number.
    {"speed_numerically_zero", "1.5", "0.0", "50", "speed", kSpeedPrompt},
    {"spacing_numerically_zero", "1.5", "7", "00", "spacing", kSpacingPrompt},
    {"spacing_minus_zero", "1.5", "7", "-0", "spacing", kSpacingPrompt},
    {"both_numerically_zero", "1.5", "0.0", "0.0", "speed", kSpeedPrompt},
    // Below the smallest single: read as zero.
    {"spacing_underflows", "1.5", "7", "1e-50", "spacing", kSpacingPrompt},
    {"flow_beyond_single", "1E+40", "7", "50", "flow", kFlowPrompt},
    {"speed_beyond_single", "1.5", "-1E+39", "50", "speed", kSpeedPrompt},
    {"spacing_beyond_single", "1.5", "7", "1E+40", "spacing", kSpacingPrompt},
    // A negative flow, speed or spacing is refused, each on its own field.
    {"flow_negative", "-1.5", "7", "50", "flow", kFlowPrompt},
    {"speed_negative", "1.5", "-7", "50", "speed", kSpeedPrompt},
    {"spacing_negative", "1.5", "7", "-50", "spacing", kSpacingPrompt},
    {"speed_and_spacing_negative", "1.5", "-7", "-50", "speed", kSpeedPrompt},
};

INSTANTIATE_TEST_SUITE_P(Table, CalibrationRateErrorTest, testing::ValuesIn(kErrorRows),
                         [](const auto& info) { return std::string(info.param.name); });

// One close step: the three entries as typed and the three job record lines expected from them.
struct CloseRow {
    const char* name;
    const char* text1;
    const char* text2;
    const char* text3;
    // The lines expected in rateFlow, rateSpeed and rateSpacing; an empty string means that line
    // stays empty.
    const char* rateFlow;
    const char* rateSpeed;
    const char* rateSpacing;
};

class RateCloseTest : public testing::TestWithParam<CloseRow> {};

TEST_P(RateCloseTest, StoresTheNonEmptyEntries) {
    const CloseRow& row = GetParam();
    JobRecord record;
    // A line of the speed group, set first so the test can see that storing the rate group leaves
    // it alone.
    record.speedKmh = "km/h - 12\n";
    // Each non-empty entry becomes label, entry and unit on one line ending in a newline; the
    // entry is copied as typed, letters and blanks included, so " 7 " keeps its blanks inside the
    // spacing line.
    StoreRateGroup(record, row.text1, row.text2, row.text3);
    EXPECT_EQ(record.rateFlow, row.rateFlow);
    EXPECT_EQ(record.rateSpeed, row.rateSpeed);
    EXPECT_EQ(record.rateSpacing, row.rateSpacing);
    EXPECT_EQ(record.speedKmh, "km/h - 12\n"); // another group stays as it was
}

// Rows cover all three entries, one, two and none, plus entries that are not numbers at all.
const CloseRow kCloseRows[] = {
    {"all_three", "1", "8", "50", "l/min per Nozzle - 1 l/min\n", "km/h - 8 km/h\n",
     "Nozzle Spacing - 50 Centimeters\n"},
    {"only_spacing", "", "", "50", "", "", "Nozzle Spacing - 50 Centimeters\n"},
    {"only_handed_over", "1.01", "13.33", "", "l/min per Nozzle - 1.01 l/min\n",
     "km/h - 13.33 km/h\n", ""},
    {"letters_as_typed", "abc", "0", " 7 ", "l/min per Nozzle - abc l/min\n", "km/h - 0 km/h\n",
     "Nozzle Spacing -  7  Centimeters\n"},
    {"nothing", "", "", "", "", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Table, RateCloseTest, testing::ValuesIn(kCloseRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Calls are made in sequence on one record: a non-empty result replaces the stored line, an empty
// one keeps the last line, and a comma result is stored as shown.
TEST(RateResult, StoresTheRateShownAndKeepsItWhileNoneIsShown) {
    JobRecord record;
    StoreRateResult(record, "");
    EXPECT_EQ(record.rateCalibratedRate, "");
    StoreRateResult(record, "288");
    EXPECT_EQ(record.rateCalibratedRate, "Calibrated Rate - 288 L/ha\n");
    StoreRateResult(record, "");
    EXPECT_EQ(record.rateCalibratedRate, "Calibrated Rate - 288 L/ha\n");
    StoreRateResult(record, "257,14");
    EXPECT_EQ(record.rateCalibratedRate, "Calibrated Rate - 257,14 L/ha\n");
    EXPECT_EQ(record.rateFlow, ""); // the entries are the group's other step
}

// ClearRateGroup empties the four rate lines written by both store steps and leaves lines of the
// speed and nozzle groups as they were.
TEST(RateLoad, EmptiesOnlyTheRateGroup) {
    JobRecord record;
    StoreRateGroup(record, "1", "8", "50");
    StoreRateResult(record, "150");
    // Lines of other groups, set by hand so the test can see that they survive the clear.
    record.speedKmh = "km/h - 12\n";
    record.nozzleFlow = "l/min per Nozzle - 1 l/min\n";
    ClearRateGroup(record);
    EXPECT_EQ(record.rateFlow, "");
    EXPECT_EQ(record.rateSpeed, "");
    EXPECT_EQ(record.rateSpacing, "");
    EXPECT_EQ(record.rateCalibratedRate, "");
    EXPECT_EQ(record.speedKmh, "km/h - 12\n");
    EXPECT_EQ(record.nozzleFlow, "l/min per Nozzle - 1 l/min\n");
}

} // namespace
} // namespace zelk
